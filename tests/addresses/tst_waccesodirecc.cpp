/*
 * Tests the address search window WAccesoDirecc against the small address book set up by
 * AgendaDePrueba. Each test opens the window modally through Abrir, with a callback stored under
 * the window's name in a_->modales. The callback drives the window while it is shown: Buscar types
 * a text and clicks Aceptar, and Elegir moves the current cell. It copies results into locals that
 * are checked after ShowModal returns. Nested windows such as WDatosDirecc get their own callbacks
 * in the same map. a_ also collects the windows opened, the message boxes and the beep count, and
 * the tests compare these afterwards.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "AgendaDePrueba.h"
#include "addresses/WAccesoDirecc.h"
#include "addresses/WDatosDirecc.h"
#include "addresses/WImprDirecc.h"
#include "addresses/WImprEtiqDirecc.h"
#include "core/Textos.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"

namespace {

// Looks up a text key given as a Latin-1 literal; used for the expected headers and messages.
QString T(const char* clave) { return ObtenerTexto(QString::fromLatin1(clave)); }

// The list as the user reads it: "call|name" per row, the header first.
QStringList Lista(const WAccesoDirecc& w) {
    // Row 0 is the header, so a grid with results yields the header plus one string per entry, and
    // an empty grid (0 rows) yields an empty list.
    QStringList filas;
    for (int f = 0; f < w.FGLista->Rows(); ++f)
        filas << w.FGLista->TextMatrix(f, 0) + QLatin1Char('|') + w.FGLista->TextMatrix(f, 1);
    return filas;
}

// True if any of the five buttons that act on a listed entry is enabled; BAnyadir is left out
// because adding needs no entry.
bool BotonesDeEntrada(const WAccesoDirecc& w) {
    return w.BConsultar->isEnabled() || w.BModificar->isEnabled() || w.BBorrar->isEnabled() || w.BSobre->isEnabled() ||
           w.BEtiqueta->isEnabled();
}

}  // namespace

class TestWAccesoDirecc : public QObject {
    Q_OBJECT

    std::unique_ptr<AgendaDePrueba> a_;

    // Opens the search window by call sign or by name; `trabajo` works it
    // while it is shown.
    void Abrir(bool porIndicativo, std::function<void(WAccesoDirecc&)> trabajo) {
        // Each call replaces the callback stored under this name, so a second Abrir in the same
        // test runs only its own work.
        a_->modales[QStringLiteral("WAccesoDirecc")] = [trabajo](vb::Form& f) {
            trabajo(static_cast<WAccesoDirecc&>(f));
        };
        // The mode is a global read by the window, so it must be set before the instance is shown.
        DirAccPorIndicativo = porIndicativo;
        vb::Instance<WAccesoDirecc>().ShowModal();
    }

    static void Buscar(WAccesoDirecc& w, const QString& texto) {
        // The search runs only when Aceptar is clicked; setting the text alone does nothing here.
        w.TBIndicNom->setText(texto);
        w.BAceptar->click();
    }

    static void Elegir(WAccesoDirecc& w, int fila) {
        // Row numbers count the header, so row 2 is the second entry.
        w.FGLista->SetRow(fila);
        w.FGLista->SetCol(0);
    }

private slots:
    // Each test gets a fresh book, so rows added or changed in one test never reach the next.
    void init() {
        a_ = std::make_unique<AgendaDePrueba>();
        a_->LibroPequenyo();
        // With both hooks empty, the envelope and label buttons have no window to open, which
        // sobreYEtiqueta checks as disabled buttons.
        WAccesoDirecc::AbrirSobre = {};
        WAccesoDirecc::AbrirEtiqueta = {};
    }
    void cleanup() { a_.reset(); }

    void textosPorTipo_data() {
        QTest::addColumn<bool>("porIndicativo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("consejo");
        QTest::addColumn<int>("ayuda");
        QTest::newRow("by call sign") << true << "WAccesoDireccIndicativo"
                                      << "Indicativo:"
                                      << "TTTIndicativoPGen" << 56;
        QTest::newRow("by name") << false << "WAccesoDireccNombre"
                                 << "Nombre:"
                                 << "TTTNombreGen" << 57;
    }
    // Before any search the grid has no rows and only BAnyadir is enabled; captions, tooltip and
    // help id follow the mode.
    void textosPorTipo() {
        QFETCH(bool, porIndicativo);
        QFETCH(QString, titulo);
        QFETCH(QString, etiqueta);
        QFETCH(QString, consejo);
        QFETCH(int, ayuda);
        // Proves that the callback ran at all, since a failing check inside the lambda returns
        // only from the lambda.
        bool visto = false;
        Abrir(porIndicativo, [&](WAccesoDirecc& w) {
            visto = true;
            QCOMPARE(w.Caption(), ObtenerTexto(titulo));
            QVERIFY(!w.Caption().isEmpty());
            QCOMPARE(w.LIndicNom->text(), ObtenerTexto(etiqueta));
            QCOMPARE(w.TBIndicNom->toolTip(), ObtenerTexto(consejo));
            QCOMPARE(w.HelpContextID(), ayuda);
            QCOMPARE(w.TBIndicNom->maxLength(), 50);
            // Every button must have a caption and a tooltip; its objectName names the one that
            // fails.
            for (QPushButton* b : w.findChildren<QPushButton*>()) {
                QVERIFY2(!b->text().isEmpty(), qPrintable(b->objectName()));
                QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->objectName()));
            }
            QCOMPARE(w.FGLista->Rows(), 0);
            QVERIFY(w.BAnyadir->isEnabled());
            QVERIFY(!BotonesDeEntrada(w));
        });
        QVERIFY(visto);
    }

    // Contains matches, letter case ignored, spaces around the text
    // ignored, ordered by the searched column (then by row).
    void busqueda_data() {
        QTest::addColumn<bool>("porIndicativo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("lista");
        const QString cab = T("Indicativo") + QLatin1Char('|') + T("Nombre");
        // The two "EA3XYZ|Pere" rows are the twins; "ea" also matches "ea5qq", and that row sorts
        // between them and the later call signs.
        QTest::newRow("call sign, start, lower case")
            << true << "ea" << QStringList{cab, "EA3XYZ|Pere", "EA3XYZ|Pere", "ea5qq|Joan"};
        QTest::newRow("call sign in lower case found in upper case")
            << true << " EA5QQ " << QStringList{cab, "ea5qq|Joan"};
        QTest::newRow("call sign, middle") << true << "3x" << QStringList{cab, "EA3XYZ|Pere", "EA3XYZ|Pere"};
        QTest::newRow("call sign, end") << true << "/qrp" << QStringList{cab, "VP2EXYZ/QRP|Ana"};
        // Text made only of spaces counts as empty and lists every entry.
        QTest::newRow("empty text lists all by call sign")
            << true << "   " << QStringList{cab,          "EA3XYZ|Pere",       "EA3XYZ|Pere",
                                            "ea5qq|Joan", "EI2ABC|Pat O'Neil", "VP2EXYZ/QRP|Ana",
                                            "XX9XX|Marel"};
        QTest::newRow("name with apostrophe") << false << "o'neil" << QStringList{cab, "EI2ABC|Pat O'Neil"};
        QTest::newRow("name, middle, ordered by name")
            << false << "a" << QStringList{cab, "VP2EXYZ/QRP|Ana", "ea5qq|Joan", "XX9XX|Marel", "EI2ABC|Pat O'Neil"};
        QTest::newRow("inner space takes part") << false << "t o" << QStringList{cab, "EI2ABC|Pat O'Neil"};
        // "EA#X" finds EA3XYZ, so "#" matches the "3" as a pattern character and is not searched
        // for literally.
        QTest::newRow("pattern characters keep their meaning")
            << true << "EA#X" << QStringList{cab, "EA3XYZ|Pere", "EA3XYZ|Pere"};
        // Each bracket set matches one character: "ea5qq" passes as e, a, 5 and "XX9XX" as X, X,
        // 9.
        QTest::newRow("character set") << true << "[EX][AX][59]" << QStringList{cab, "ea5qq|Joan", "XX9XX|Marel"};
    }
    void busqueda() {
        QFETCH(bool, porIndicativo);
        QFETCH(QString, texto);
        QFETCH(QStringList, lista);
        QStringList vista;
        bool botones = false;
        Abrir(porIndicativo, [&](WAccesoDirecc& w) {
            Buscar(w, texto);
            vista = Lista(w);
            // After a search with hits the first entry (row 1, under the one fixed header row) is
            // current and view, modify and delete are enabled.
            botones = w.BConsultar->isEnabled() && w.BModificar->isEnabled() && w.BBorrar->isEnabled();
            QCOMPARE(w.FGLista->FixedRows(), 1);
            QCOMPARE(w.FGLista->Row(), 1);
        });
        QCOMPARE(vista, lista);
        QVERIFY(botones);
        // A search with hits shows no message box.
        QVERIFY(a_->mensajes.isEmpty());
    }

    // Names in three alphabets, listed as a reader orders them: each name
    // beside its other spellings of case, whatever the alphabet.
    void nombresEnTresAlfabetos_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("lista");
        const QString cab = T("Indicativo") + QLatin1Char('|') + T("Nombre");
        // "puig" matches all three entries, and the two case spellings of Ángel Puig sit side by
        // side before Èric Puig.
        QTest::newRow("Latin with accents")
            << "puig" << QStringList{cab, "EA3AAA|Ángel Puig", "EA3CCC|ángel puig", "EA3BBB|Èric Puig"};
        QTest::newRow("Cyrillic") << "ИВАН" << QStringList{cab, "UA3BBB|иван", "UA3CCC|Иван"};
        QTest::newRow("Greek") << "σοφ" << QStringList{cab, "SV1BBB|σοφια", "SV1AAA|ΣΟΦΙΑ"};
        QTest::newRow("every name") << ""
                                    << QStringList{cab,
                                                   "VP2EXYZ/QRP|Ana",
                                                   "ea5qq|Joan",
                                                   "XX9XX|Marel",
                                                   "EI2ABC|Pat O'Neil",
                                                   "EA3XYZ|Pere",
                                                   "EA3XYZ|Pere",
                                                   "EA3DDD|Zoe",
                                                   "EA3AAA|Ángel Puig",
                                                   "EA3CCC|ángel puig",
                                                   "EA3BBB|Èric Puig",
                                                   "EA3EEE|Óscar",
                                                   "SV1BBB|σοφια",
                                                   "SV1AAA|ΣΟΦΙΑ",
                                                   "UA3BBB|иван",
                                                   "UA3CCC|Иван",
                                                   "UA3AAA|ЮРИЙ"};
    }
    void nombresEnTresAlfabetos() {
        QFETCH(QString, texto);
        QFETCH(QStringList, lista);
        // These entries are added before the window opens, so every search in this test sees them.
        for (const auto& [indicativo, nombre] : {std::pair{"EA3AAA", "Ángel Puig"},
                                                 {"EA3BBB", "Èric Puig"},
                                                 {"EA3CCC", "ángel puig"},
                                                 {"UA3AAA", "ЮРИЙ"},
                                                 {"SV1BBB", "σοφια"},
                                                 {"UA3BBB", "иван"},
                                                 {"UA3CCC", "Иван"},
                                                 {"SV1AAA", "ΣΟΦΙΑ"},
                                                 {"EA3DDD", "Zoe"},
                                                 {"EA3EEE", "Óscar"}})
            AgendaDePrueba::Entrada(QString::fromUtf8(indicativo), QString::fromUtf8(nombre));
        QStringList vista;
        QString abierta;
        // Captures the name shown by the record window that Consultar opens.
        a_->modales[QStringLiteral("WDatosDirecc")] = [&](vb::Form& f) {
            abierta = static_cast<WDatosDirecc&>(f).TBNombre->text();
        };
        Abrir(false, [&](WAccesoDirecc& w) {
            Buscar(w, texto);
            vista = Lista(w);
            // The second spelling opens its own entry.
            Elegir(w, 2);
            w.BConsultar->click();
        });
        QCOMPARE(vista, lista);
        // lista[2] is the row chosen with Elegir(w, 2), so the record that opens is that
        // spelling's own entry and not its case twin.
        QCOMPARE(abierta, lista[2].section(QLatin1Char('|'), 1));
        QVERIFY(a_->mensajes.isEmpty());
    }

    // No match after a list: the list empties and the five buttons go grey.
    void sinCoincidencias() {
        // The second search, which matches nothing, must empty the grid that the first one filled.
        Abrir(true, [&](WAccesoDirecc& w) {
            Buscar(w, "EA");
            QVERIFY(w.FGLista->Rows() > 1);
            Buscar(w, "ZZ");
            QCOMPARE(w.FGLista->Rows(), 0);
            QVERIFY(!BotonesDeEntrada(w));
            QVERIFY(w.BAnyadir->isEnabled());
            // A double-click on the empty list opens nothing.
            w.FGLista_DblClick();
        });
        // Only the failed search gives a message: the double-click on the empty grid adds none.
        QCOMPARE(a_->Textos(), QStringList{T("NoRegistros")});
        QCOMPARE(a_->mensajes.first().style, vb::vbOKOnly | vb::vbInformation);
        QCOMPARE(a_->mensajes.first().title, T("Atencion"));
        // Only the search window itself was opened; its entry has an empty second part.
        QCOMPARE(a_->abiertas, QStringList{"WAccesoDirecc "});
    }

    // An unclosed "[" is answered with its own message instead of a search
    // for the bracket itself.
    void corcheteSinCerrar() {
        // "EA[3" gives PatronDireccNoOK and keeps the earlier list, while "[[]" is a valid set
        // holding "[" and gives NoRegistros, in that order.
        QStringList antes, despues;
        Abrir(true, [&](WAccesoDirecc& w) {
            Buscar(w, "EA");
            antes = Lista(w);
            Buscar(w, "EA[3");
            despues = Lista(w);
            Buscar(w, "[[]");
        });
        QCOMPARE(a_->Textos(), (QStringList{T("PatronDireccNoOK"), T("NoRegistros")}));
        QCOMPARE(despues, antes);
    }

    // The row picked is the one handed over, so the second twin opens the
    // second twin.
    void consultarElSegundoGemelo() {
        // The twins share a call sign; only the second one has Figueres as its first line.
        QString linea1;
        a_->modales[QStringLiteral("WDatosDirecc")] = [&](vb::Form& f) {
            linea1 = static_cast<WDatosDirecc&>(f).TBLinea1->text();
        };
        Abrir(true, [&](WAccesoDirecc& w) {
            Buscar(w, "EA3");
            Elegir(w, 2);
            w.FGLista_DblClick();
        });
        QCOMPARE(a_->abiertas.last(), QStringLiteral("WDatosDirecc Consultar"));
        // The id handed over is the second twin's, which shows that the chosen row decides the
        // entry and not the call sign.
        QCOMPARE(IdDirecc, a_->gemeloB);
        QCOMPARE(linea1, QStringLiteral("Figueres"));
    }

    // Renaming the second twin must leave the first twin's name untouched in the table.
    void modificarElSegundoGemelo() {
        a_->modales[QStringLiteral("WDatosDirecc")] = [](vb::Form& f) {
            auto& d = static_cast<WDatosDirecc&>(f);
            d.TBNombre->setText("Pere Vila");
            d.BAceptar->click();
        };
        QStringList lista;
        int fila = 0;
        Abrir(false, [&](WAccesoDirecc& w) {
            Buscar(w, "pere");
            Elegir(w, 2);
            w.BModificar->click();
            lista = Lista(w);
            fila = w.FGLista->Row();
        });
        QCOMPARE(BDDirecc.scalar("SELECT Nombre FROM Direcc WHERE rowid = ?", {a_->gemeloB}).toString(),
                 QStringLiteral("Pere Vila"));
        QCOMPARE(BDDirecc.scalar("SELECT Nombre FROM Direcc WHERE rowid = ?", {a_->gemeloA}).toString(),
                 QStringLiteral("Pere"));
        // The repeated search still lists it, ordered by name, and keeps it current.
        QCOMPARE(lista.mid(1), (QStringList{"EA3XYZ|Pere", "EA3XYZ|Pere Vila"}));
        // The renamed entry stays the current row (row 2) after the search is repeated.
        QCOMPARE(fila, 2);
    }

    // A modify that takes the entry out of the search: the repeated search
    // no longer lists it; and a cancelled modify still repeats the search.
    void busquedaRepetida() {
        // Searching "ea3" makes the first twin current, and changing its call sign to EB3XYZ drops
        // it from the repeated search.
        a_->modales[QStringLiteral("WDatosDirecc")] = [](vb::Form& f) {
            auto& d = static_cast<WDatosDirecc&>(f);
            d.TBIndicativo->setText("EB3XYZ");
            d.BAceptar->click();
        };
        QStringList lista, despues;
        Abrir(true, [&](WAccesoDirecc& w) {
            Buscar(w, "ea3");
            w.BModificar->click();
            lista = Lista(w);
            a_->modales[QStringLiteral("WDatosDirecc")] = [](vb::Form& f) {
                static_cast<WDatosDirecc&>(f).BCancelar->click();
            };
            // What changed meanwhile shows once the cancelled modify has repeated the search.
            BDDirecc.execute("UPDATE Direcc SET Indicativo = 'EA3QQ' WHERE rowid = ?", {a_->minusculas});
            w.BModificar->click();
            despues = Lista(w);
        });
        QCOMPARE(lista.mid(1), QStringList{"EA3XYZ|Pere"});
        QCOMPARE(despues.mid(1), (QStringList{"EA3QQ|Joan", "EA3XYZ|Pere"}));
        QVERIFY(a_->mensajes.isEmpty());
    }

    void borrarLaUnicaEntrada() {
        // Aceptar in the record window confirms the deletion.
        a_->modales[QStringLiteral("WDatosDirecc")] = [](vb::Form& f) {
            static_cast<WDatosDirecc&>(f).BAceptar->click();
        };
        const QStringList antes = AgendaDePrueba::Filas();
        bool vacia = false;
        Abrir(true, [&](WAccesoDirecc& w) {
            Buscar(w, "ea5");
            w.BBorrar->click();
            // "ea5" matches only one entry, so after the deletion the repeated search finds
            // nothing, empties the grid and shows NoRegistros.
            vacia = w.FGLista->Rows() == 0 && !BotonesDeEntrada(w);
        });
        QCOMPARE(a_->abiertas.last(), QStringLiteral("WDatosDirecc Borrar"));
        QCOMPARE(AgendaDePrueba::Filas().size(), antes.size() - 1);
        // -1 means that no table row with that rowid remains.
        QCOMPARE(AgendaDePrueba::IndiceFila(AgendaDePrueba::Filas(), a_->minusculas), -1);
        QVERIFY(vacia);
        QCOMPARE(a_->Textos(), QStringList{T("NoRegistros")});
    }

    // The built-in entry is viewed, but refused for modify and delete: the
    // record window stays closed and the list unchanged.
    void entradaIncorporada() {
        // XX9XX is the built-in entry: modify and delete are refused with exclamation messages,
        // but viewing opens the record window.
        QStringList antes, despues;
        Abrir(true, [&](WAccesoDirecc& w) {
            Buscar(w, "XX9");
            antes = Lista(w);
            w.BModificar->click();
            w.BBorrar->click();
            despues = Lista(w);
            w.BConsultar->click();
        });
        QCOMPARE(a_->Textos(), (QStringList{T("NoModificable"), T("NoBorrable")}));
        QCOMPARE(a_->mensajes.first().style, vb::vbOKOnly | vb::vbExclamation);
        QCOMPARE(despues, antes);
        QCOMPARE(a_->abiertas, (QStringList{"WAccesoDirecc ", "WDatosDirecc Consultar"}));
        // Viewing still hands over the entry's call sign through IndicativoDirecc.
        QCOMPARE(IndicativoDirecc, QStringLiteral("XX9XX"));
    }

    // An entry stored with a Null name (by another program) is listed with
    // an empty name and opens like any other: viewed, on an envelope and on
    // labels.
    void entradaSinNombre_data() {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("ventana");
        QTest::newRow("view") << "BConsultar"
                              << "WDatosDirecc Consultar";
        QTest::newRow("envelope") << "BSobre"
                                  << "WImprDirecc Agenda";
        QTest::newRow("labels") << "BEtiqueta"
                                << "WImprEtiqDirecc Agenda";
    }
    void entradaSinNombre() {
        QFETCH(QString, boton);
        QFETCH(QString, ventana);
        // Inserting straight into the table stores a real NULL name.
        BDDirecc.execute("INSERT INTO Direcc (Indicativo, Nombre, Linea1) VALUES ('ZZ1NUL', NULL, 'Calle Nula 3')");
        // Setting both hooks to open the real print windows enables the envelope and label
        // buttons.
        WAccesoDirecc::AbrirSobre = [] { vb::Instance<WImprDirecc>().ShowModal(); };
        WAccesoDirecc::AbrirEtiqueta = [] { vb::Instance<WImprEtiqDirecc>().ShowModal(); };
        QString linea1;
        a_->modales[QStringLiteral("WDatosDirecc")] = [&](vb::Form& f) {
            linea1 = static_cast<WDatosDirecc&>(f).TBLinea1->text();
        };
        // Reads the first line from the print sample, so all three rows check the same field
        // through linea1.
        const auto muestra = [&](vb::Form& f) {
            linea1 = static_cast<direcc::WSobre&>(f).Muestra()[direcc::LLinea1].caption;
        };
        a_->modales[QStringLiteral("WImprDirecc")] = muestra;
        a_->modales[QStringLiteral("WImprEtiqDirecc")] = muestra;
        QStringList lista;
        Abrir(true, [&](WAccesoDirecc& w) {
            Buscar(w, "ZZ1");
            lista = Lista(w);
            w.findChild<QPushButton*>(boton)->click();
        });
        QCOMPARE(lista.mid(1), QStringList{"ZZ1NUL|"});
        QCOMPARE(a_->abiertas.last(), ventana);
        QCOMPARE(a_->Textos(), QStringList{});
        QCOMPARE(linea1, QStringLiteral("Calle Nula 3"));
    }

    // After an add that stored an entry the list shows it, current; a
    // cancelled add leaves the box and list as they were.
    void anyadir() {
        // A stored add puts the new call sign in the box and repeats the search, so only the new
        // entry is listed and current.
        a_->modales[QStringLiteral("WDatosDirecc")] = [](vb::Form& f) {
            auto& d = static_cast<WDatosDirecc&>(f);
            d.TBIndicativo->setText("OH2NEW");
            d.TBNombre->setText("Aino");
            d.BAceptar->click();
        };
        QStringList lista, cancelada;
        QString caja, cajaCancelada;
        int fila = 0;
        Abrir(true, [&](WAccesoDirecc& w) {
            Buscar(w, "EA");
            w.BAnyadir->click();
            lista = Lista(w);
            caja = w.TBIndicNom->text();
            fila = w.FGLista->Row();
            a_->modales[QStringLiteral("WDatosDirecc")] = [](vb::Form& f) {
                static_cast<WDatosDirecc&>(f).BCancelar->click();
            };
            // A cancelled add must leave the list and the box as the stored add left them.
            w.BAnyadir->click();
            cancelada = Lista(w);
            cajaCancelada = w.TBIndicNom->text();
        });
        // Index 1 is the first record window, after the search window itself.
        QCOMPARE(a_->abiertas.mid(1, 1), QStringList{"WDatosDirecc Anyadir"});
        QCOMPARE(caja, QStringLiteral("OH2NEW"));
        QCOMPARE(lista.mid(1), QStringList{"OH2NEW|Aino"});
        QCOMPARE(fila, 1);
        QCOMPARE(cancelada, lista);
        QCOMPARE(cajaCancelada, caja);
        // Both globals are empty once the window has closed.
        QVERIFY(IndicativoDirecc.isEmpty() && NombreDirecc.isEmpty());
    }

    // Column 0 widens to the widest call sign and never narrows within one
    // opening; column 1 takes the rest.
    void anchoDeColumnas() {
        // A search for "ea5" lists one short call sign; an empty search lists all, including the
        // long VP2EXYZ/QRP, which widens column 0.
        double corto = 0, largo = 0, despues = 0, resto = 0, total = 0;
        Abrir(true, [&](WAccesoDirecc& w) {
            total = vb::Width(w.FGLista);
            Buscar(w, "ea5");
            corto = w.FGLista->ColWidth(0);
            Buscar(w, "");
            largo = w.FGLista->ColWidth(0);
            Buscar(w, "ea5");
            despues = w.FGLista->ColWidth(0);
            resto = w.FGLista->ColWidth(1);
        });
        QVERIFY(largo > corto);
        // Searching the short one again keeps the wider column 0 in the same opening.
        QCOMPARE(despues, largo);
        QVERIFY(resto > 0 && largo + resto <= total - 100 + 15);
        // A new opening starts narrow again.
        Abrir(true, [&](WAccesoDirecc& w) {
            Buscar(w, "ea5");
            QCOMPARE(w.FGLista->ColWidth(0), corto);
        });
    }

    // The print buttons light up only when their windows are there, and
    // hand over the chosen entry with "Agenda".
    void sobreYEtiqueta() {
        // Without hooks the print buttons stay grey even with a current entry.
        QStringList llamadas;
        Abrir(true, [&](WAccesoDirecc& w) {
            Buscar(w, "EA3");
            QVERIFY(!w.BSobre->isEnabled() && !w.BEtiqueta->isEnabled());
        });
        // Each hook records the hand-over word together with the name or call sign that is current
        // when it runs.
        WAccesoDirecc::AbrirSobre = [&] { llamadas << "sobre " + AccionDirecc + " " + NombreDirecc; };
        WAccesoDirecc::AbrirEtiqueta = [&] { llamadas << "etiqueta " + AccionDirecc + " " + IndicativoDirecc; };
        qint64 id = 0;
        Abrir(true, [&](WAccesoDirecc& w) {
            // With hooks set the buttons still need a listed entry, so they are grey before the
            // search.
            QVERIFY(!w.BSobre->isEnabled());
            Buscar(w, "XX9");
            QVERIFY(w.BSobre->isEnabled() && w.BEtiqueta->isEnabled());
            w.BSobre->click();
            w.BEtiqueta->click();
            id = IdDirecc;
        });
        QCOMPARE(llamadas, (QStringList{"sobre Agenda Marel", "etiqueta Agenda XX9XX"}));
        QVERIFY(id > 0);
    }

    // Beeps: Aceptar by its rule, the other buttons at level 0 only, and a
    // modify beeps again for the search it repeats.
    void pitidos_data() {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<int>("buscar");
        QTest::addColumn<int>("modificar");
        QTest::addColumn<int>("cancelar");
        // At level 0 a modify beeps twice, once for the button and once for the search it repeats;
        // from level 1 on only the repeated search beeps, Cancelar stops beeping at level 2, and
        // level 3 beeps for none of them.
        QTest::newRow("level 0") << 0 << 1 << 2 << 1;
        QTest::newRow("level 1") << 1 << 1 << 1 << 1;
        QTest::newRow("level 2") << 2 << 1 << 1 << 0;
        QTest::newRow("level 3") << 3 << 0 << 0 << 0;
    }
    void pitidos() {
        QFETCH(int, nivel);
        QFETCH(int, buscar);
        QFETCH(int, modificar);
        QFETCH(int, cancelar);
        // The beep level is a global read by the window, so it is set before opening.
        SenyalAcustica = nivel;
        int trasBuscar = 0, trasModificar = 0, trasCancelar = 0;
        // The record window unloads itself at once, so Modificar returns without storing anything.
        a_->modales[QStringLiteral("WDatosDirecc")] = [](vb::Form& f) { f.Unload(); };
        Abrir(true, [&](WAccesoDirecc& w) {
            Buscar(w, "EA3");
            trasBuscar = a_->pitidos;
            w.BModificar->click();
            // a_->pitidos is a running total, so subtracting the earlier counts gives the beeps of
            // each step alone.
            trasModificar = a_->pitidos - trasBuscar;
            w.BCancelar->click();
            trasCancelar = a_->pitidos - trasBuscar - trasModificar;
        });
        QCOMPARE(trasBuscar, buscar);
        QCOMPARE(trasModificar, modificar);
        QCOMPARE(trasCancelar, cancelar);
    }
};

QTEST_MAIN(TestWAccesoDirecc)
#include "tst_waccesodirecc.moc"
