/*
 * Tests the address-book record window in its view, modify, delete and add modes, reading and
 * writing the Direcc table through BDDirecc. Abrir sets the globals the window reads (mode, row
 * id, call sign, name), then shows it modally. Because ShowModal blocks, each test's work runs in
 * the modales callback that AgendaDePrueba calls while the form is shown, and results are captured
 * into locals to be checked after it returns. init loads a small book with two twin entries and
 * one other; messages, beeps and opened windows are recorded, and questions are answered by their
 * text.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "AgendaDePrueba.h"
#include "addresses/WDatosDirecc.h"
#include "core/Textos.h"
#include "platform/Controls.h"
#include "platform/LimiteCaracteres.h"

namespace {

// Shortcut for the translated text of a Latin-1 key.
QString T(const char* clave) { return ObtenerTexto(QString::fromLatin1(clave)); }

// Types `texto` into a box character by character, each one key press as
// a keyboard or an input method delivers it (an emoji is one press).
void Teclear(QLineEdit* caja, const QString& texto) {
    // toUcs4 splits the text into code points, so a surrogate pair becomes a single press whose
    // text holds both UTF-16 units; each press is followed by its release, sent straight to the
    // box.
    for (const char32_t c : texto.toUcs4()) {
        const QString letra = QString::fromUcs4(&c, 1);
        QKeyEvent pulsa(QEvent::KeyPress, 0, Qt::NoModifier, letra);
        QKeyEvent suelta(QEvent::KeyRelease, 0, Qt::NoModifier, letra);
        QApplication::sendEvent(caja, &pulsa);
        QApplication::sendEvent(caja, &suelta);
    }
}

// Texts of the boxes in Cajas() order: call sign, name, QSQ, three lines, country, note, phone,
// fax, mail and URL, twelve in all.
QStringList TextosCajas(const WDatosDirecc& w) {
    QStringList t;
    for (QLineEdit* c : w.Cajas()) t << c->text();
    return t;
}

}  // namespace

class TestWDatosDirecc : public QObject {
    Q_OBJECT

    std::unique_ptr<AgendaDePrueba> a_;

    // Opens the record window with a mode and an entry; `trabajo` works the
    // window while it is shown.
    WDatosDirecc& Abrir(const QString& accion, qint64 id, const QString& indicativo, const QString& nombre,
                        std::function<void(WDatosDirecc&)> trabajo = {}) {
        // Installed before the window opens, so it runs while ShowModal blocks; with no trabajo
        // the callback does nothing.
        a_->modales[QStringLiteral("WDatosDirecc")] = [trabajo](vb::Form& f) {
            if (trabajo) trabajo(static_cast<WDatosDirecc&>(f));
        };
        // The window reads these globals when it loads, so they must be set before Instance and
        // ShowModal.
        AccionDirecc = accion;
        IdDirecc = id;
        IndicativoDirecc = indicativo;
        NombreDirecc = nombre;
        WDatosDirecc& w = vb::Instance<WDatosDirecc>();
        // Returns once the modal loop ends; the same instance stays readable, so tests can check
        // Guardado and the stored id afterwards.
        w.ShowModal();
        return w;
    }

private slots:
    // LibroPequenyo fills the book with the rows whose ids oneil, gemeloA and gemeloB hold.
    void init() {
        a_ = std::make_unique<AgendaDePrueba>();
        a_->LibroPequenyo();
    }
    void cleanup() { a_.reset(); }

    void modos_data() {
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("ayuda");
        QTest::addColumn<QString>("consejoAceptar");
        QTest::addColumn<QString>("consejoCancelar");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("indicativo");
        // Each row gives the mode's caption key, help id and tooltip keys; only modify and add
        // enable the boxes.
        QTest::newRow("view") << "Consultar"
                              << "ConsultarDirecc" << 109 << "TTTBAceptarSolo"
                              << "TTTBCancelarSolo" << false << "EI2ABC";
        QTest::newRow("modify") << "Modificar"
                                << "ModificarDirecc" << 110 << "TTTBAceptar"
                                << "TTTBCancelar" << true << "EI2ABC";
        QTest::newRow("delete") << "Borrar"
                                << "BorrarDirecc" << 111 << "TTTBAceptarBorrar"
                                << "TTTBCancelarBorrar" << false << "EI2ABC";
        QTest::newRow("add") << "Anyadir"
                             << "AnyadirDirecc" << 58 << "TTTBAceptarAnyadir"
                             << "TTTBCancelarAnyadir" << true << "EI2ABC";
    }
    void modos() {
        QFETCH(QString, accion);
        QFETCH(QString, titulo);
        QFETCH(int, ayuda);
        QFETCH(QString, consejoAceptar);
        QFETCH(QString, consejoCancelar);
        QFETCH(bool, editable);
        QFETCH(QString, indicativo);
        bool visto = false;
        // visto proves the callback ran, so a window that never showed cannot pass.
        Abrir(accion, a_->oneil, "EI2ABC", "Pat O'Neil", [&](WDatosDirecc& w) {
            visto = true;
            QCOMPARE(w.Caption(), ObtenerTexto(titulo));
            QVERIFY(!w.Caption().isEmpty());
            QCOMPARE(w.HelpContextID(), ayuda);
            QCOMPARE(w.BAceptar->toolTip(), ObtenerTexto(consejoAceptar));
            QCOMPARE(w.BCancelar->toolTip(), ObtenerTexto(consejoCancelar));
            QVERIFY(!w.BAceptar->toolTip().isEmpty() && !w.BCancelar->toolTip().isEmpty());
            for (QLineEdit* c : w.Cajas()) {
                QCOMPARE(c->isEnabled(), editable);
                QVERIFY2(!c->toolTip().isEmpty(), qPrintable(c->objectName()));
            }
            // Every label must have text in each mode; a failure names the label by its
            // objectName.
            for (QLabel* l : w.findChildren<QLabel*>()) QVERIFY2(!l->text().isEmpty(), qPrintable(l->objectName()));
            QCOMPARE(w.LPais->text(), T("WDatosEstacionLPais"));
            QCOMPARE(w.TBIndicativo->text(), indicativo);
            // Filling the boxes does not count as a change.
            QVERIFY(!w.Modificado);
            // With nothing changed, Cancelar closes at once in every mode, leaving mensajes empty.
            w.BCancelar->click();
            QVERIFY(!w.isVisible());
        });
        QVERIFY(visto);
        QVERIFY(a_->mensajes.isEmpty());
    }

    // Viewing an entry in each language: the boxes take no input, yet their
    // values keep the colours of an editable box.
    void consultaLegible_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("es") << 1 << QStringList{"Consultar una dirección", "País:", "Pat O'Neil"};
        QTest::newRow("en") << 2 << QStringList{"View an address", "Country:", "Pat O'Neil"};
        QTest::newRow("ca") << 3 << QStringList{"Consultar una adreça", "País:", "Pat O'Neil"};
    }
    // Idioma is a global, so its value is saved and put back for the tests that follow.
    void consultaLegible() {
        QFETCH(int, idioma);
        QFETCH(QStringList, textos);
        const int antes = Idioma;
        Idioma = idioma;
        QStringList vistos;
        QStringList ilegibles;
        Abrir("Consultar", a_->oneil, "EI2ABC", "Pat O'Neil", [&](WDatosDirecc& w) {
            vistos << w.windowTitle() << w.LPais->text() << w.TBNombre->text();
            for (QLineEdit* c : w.Cajas()) {
                const QPalette& p = c->palette();
                // A box counts as unreadable if it accepts input, or if its disabled text colour
                // differs from its active one.
                if (c->isEnabled() ||
                    p.color(QPalette::Disabled, QPalette::Text) != p.color(QPalette::Active, QPalette::Text))
                    ilegibles << c->objectName();
            }
            w.BCancelar->click();
        });
        Idioma = antes;
        QCOMPARE(vistos, textos);
        QVERIFY2(ilegibles.isEmpty(), qPrintable(ilegibles.join(", ")));
    }

    // The lengths of the boxes are those of the columns.
    void longitudesDeLasCajas() {
        // The twelve lengths follow the box order; 120 characters set into Linea1 are cut to 100
        // before storing, and the highest rowid is the added row.
        Abrir("Anyadir", 0, "", "", [](WDatosDirecc& w) {
            QList<int> longitudes;
            for (QLineEdit* c : w.Cajas()) longitudes << vb::MaxChars(c);
            QCOMPARE(longitudes, (QList<int>{50, 50, 50, 100, 100, 100, 50, 100, 50, 50, 50, 50}));
            w.TBLinea1->setText(QString(120, QLatin1Char('x')));
            w.BAceptar->click();
        });
        QCOMPARE(BDDirecc.scalar("SELECT length(Linea1) FROM Direcc ORDER BY rowid DESC LIMIT 1").toInt(), 100);
    }

    // The limits count characters as the columns do: one outside the basic
    // plane (an emoji, two UTF-16 units) fits in the last place, whole,
    // typed or pasted, and what comes past the limit is dropped.
    void cajasCortanPorCaracteres_data() {
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<bool>("pegado");
        QTest::addColumn<QString>("guardado");
        const QString cara = QString::fromUtf8("\xF0\x9F\x98\x80");
        const QString a49(49, QLatin1Char('a'));
        // 49 letters plus cara fill the 50 places of Nombre, so the b after them is dropped; in
        // the third row b takes place 50 and cara is dropped whole rather than split, and in the
        // last row 50 of 60 copies are kept, 100 UTF-16 units.
        QTest::newRow("typed emoji in the last place") << a49 + cara + "b" << false << a49 + cara;
        QTest::newRow("pasted emoji in the last place") << a49 + cara + "bc" << true << a49 + cara;
        QTest::newRow("emoji past the limit, pasted") << a49 + "b" + cara << true << a49 + "b";
        QTest::newRow("emojis only") << QString(cara).repeated(60) << true << QString(cara).repeated(50);
    }
    void cajasCortanPorCaracteres() {
        QFETCH(QString, escrito);
        QFETCH(bool, pegado);
        QFETCH(QString, guardado);
        // A call sign makes the added row findable; the name box is cleared and focused so both
        // typing and insert start at the beginning.
        Abrir("Anyadir", 0, "", "", [&](WDatosDirecc& w) {
            w.TBIndicativo->setText("EA3EMO");
            w.TBNombre->setFocus();
            w.TBNombre->clear();
            if (pegado)
                w.TBNombre->insert(escrito);
            else
                Teclear(w.TBNombre, escrito);
            QCOMPARE(w.TBNombre->text(), guardado);
            w.BAceptar->click();
        });
        // SQLite's length counts characters, matching the code-point count from toUcs4().size()
        // rather than the UTF-16 length.
        QCOMPARE(BDDirecc.scalar("SELECT Nombre FROM Direcc WHERE Indicativo = 'EA3EMO'").toString(), guardado);
        QCOMPARE(BDDirecc.scalar("SELECT length(Nombre) FROM Direcc WHERE Indicativo = 'EA3EMO'").toInt(),
                 int(guardado.toUcs4().size()));
    }

    // The window as a person sees it, in each language: its labels, boxes and
    // buttons with their texts.
    void textosEnCadaIdioma_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("aceptar");
        QTest::newRow("Spanish") << 1 << "&Aceptar";
        QTest::newRow("English") << 2 << "&OK";
        QTest::newRow("Catalan") << 3 << "&Acceptar";
    }
    void textosEnCadaIdioma() {
        QFETCH(int, idioma);
        QFETCH(QString, aceptar);
        Idioma = idioma;
        bool visto = false;
        Abrir("Modificar", a_->oneil, "EI2ABC", "Pat O'Neil", [&](WDatosDirecc& w) {
            visto = true;
            QVERIFY(w.isVisible());
            QCOMPARE(w.Caption(), T("ModificarDirecc"));
            QCOMPARE(w.LPais->text(), T("WDatosEstacionLPais"));
            for (QLabel* l : w.findChildren<QLabel*>()) QVERIFY2(!l->text().isEmpty(), qPrintable(l->objectName()));
            // The button text carries its & mnemonic marker and is compared with it.
            QCOMPARE(w.BAceptar->text(), aceptar);
            QCOMPARE(w.BCancelar->text(), T("BCancelar"));
            QCOMPARE(w.TBIndicativo->text(), QString("EI2ABC"));
            QCOMPARE(w.TBNombre->text(), QString("Pat O'Neil"));
            w.BCancelar->click();
        });
        Idioma = 1;
        QVERIFY(visto);
    }

    // Twin entries of one call sign and name: the window shows the row it
    // was handed, and with none (or a row of another entry) the first twin.
    void elRegistroElegido_data() {
        QTest::addColumn<int>("cual");  // 0 none, 1 first twin, 2 second twin, 3 a row of another entry
        QTest::addColumn<QString>("linea1");
        QTest::newRow("no row: the first twin") << 0 << "Girona";
        QTest::newRow("first twin") << 1 << "Girona";
        QTest::newRow("second twin") << 2 << "Figueres";
        QTest::newRow("row of another entry: by call sign and name") << 3 << "Girona";
    }
    void elRegistroElegido() {
        QFETCH(int, cual);
        QFETCH(QString, linea1);
        // ids is indexed by cual: with 0 no row is passed, and with 3 a row of another entry is,
        // and in both the window looks up by call sign and name and shows the first twin.
        const qint64 ids[] = {0, a_->gemeloA, a_->gemeloB, a_->oneil};
        QString visto;
        // Letter case plays no part in finding the entry.
        Abrir("Consultar", ids[cual], "ea3xyz", "PERE", [&](WDatosDirecc& w) { visto = w.TBLinea1->text(); });
        QCOMPARE(visto, linea1);
    }

    void columnaNulaSeLeeVacia() {
        // The third and last boxes are QSQ and URL, and their Null columns read as empty texts.
        BDDirecc.execute("UPDATE Direcc SET QSQ = NULL, URL = NULL WHERE rowid = ?", {a_->oneil});
        QStringList vistos;
        Abrir("Consultar", a_->oneil, "EI2ABC", "Pat O'Neil", [&](WDatosDirecc& w) { vistos = TextosCajas(w); });
        QCOMPARE(vistos, (QStringList{"EI2ABC", "Pat O'Neil", "", "Cork", "", "", "", "", "", "", "", ""}));
    }

    // Deliberate mend: an entry gone missing is reported and opens nothing,
    // where the program used to stop.
    void entradaDesaparecida() {
        // Id 0 with an unknown call sign finds nothing in each mode that reads a row: a single
        // NoRegistros message, no window opened or shown, and the rows unchanged.
        const QStringList antes = AgendaDePrueba::Filas();
        for (const char* accion : {"Consultar", "Modificar", "Borrar"}) {
            a_->mensajes.clear();
            a_->abiertas.clear();
            Abrir(accion, 0, "NOSUCH", "Nobody");
            QCOMPARE(a_->Textos(), QStringList{T("NoRegistros")});
            QVERIFY(a_->abiertas.isEmpty());
            QVERIFY(!vb::Instance<WDatosDirecc>().isVisible());
        }
        QCOMPARE(AgendaDePrueba::Filas(), antes);
    }

    void modificarElSegundoGemelo() {
        QStringList esperado = AgendaDePrueba::Filas();
        // Filas gives each row as its id and twelve columns joined by '|'; only gemeloB's line
        // changes, so the other twin is untouched.
        Abrir("Modificar", a_->gemeloB, "EA3XYZ", "Pere", [](WDatosDirecc& w) {
            w.TBNombre->setText("Pere Puig");
            w.TBURL->setText("https://ea3xyz.example");
            w.BAceptar->click();
        });
        const WDatosDirecc& w = vb::Instance<WDatosDirecc>();
        // Guardado, IdGuardado and NombreGuardado report what was stored and are read after
        // ShowModal returns.
        QVERIFY(w.Guardado);
        QCOMPARE(w.IdGuardado, a_->gemeloB);
        QCOMPARE(w.NombreGuardado, QStringLiteral("Pere Puig"));
        const int i = AgendaDePrueba::IndiceFila(esperado, a_->gemeloB);
        QVERIFY(i >= 0);
        esperado[i] = QStringLiteral("%1|EA3XYZ|Pere Puig||Figueres||||||||https://ea3xyz.example").arg(a_->gemeloB);
        QCOMPARE(AgendaDePrueba::Filas(), esperado);
        QVERIFY(a_->mensajes.isEmpty());
    }

    void modificarConApostrofo() {
        // Id 0 makes the window find the row by call sign and name, so the apostrophe in the name
        // has to pass through the lookup, and the accented country through the store.
        Abrir("Modificar", 0, "EI2ABC", "Pat O'Neil", [](WDatosDirecc& w) {
            w.TBPais->setText("Éire");
            w.BAceptar->click();
        });
        QCOMPARE(BDDirecc.scalar("SELECT Pais FROM Direcc WHERE Nombre = ?", {"Pat O'Neil"}).toString(),
                 QStringLiteral("Éire"));
    }

    // Delete mode removes only gemeloA's line and sets Guardado.
    void borrarUnaFila() {
        QStringList esperado = AgendaDePrueba::Filas();
        Abrir("Borrar", a_->gemeloA, "EA3XYZ", "Pere", [](WDatosDirecc& w) {
            // Nothing asks: Aceptar deletes at once.
            w.BAceptar->click();
        });
        const int i = AgendaDePrueba::IndiceFila(esperado, a_->gemeloA);
        QVERIFY(i >= 0);
        esperado.removeAt(i);
        QCOMPARE(AgendaDePrueba::Filas(), esperado);
        QVERIFY(a_->mensajes.isEmpty());
        QVERIFY(vb::Instance<WDatosDirecc>().Guardado);
    }

    // Leaving delete mode by Cancelar, or without any action, leaves every row as it was.
    void borrarCancelado() {
        const QStringList antes = AgendaDePrueba::Filas();
        Abrir("Borrar", a_->gemeloA, "EA3XYZ", "Pere", [](WDatosDirecc& w) { w.BCancelar->click(); });
        Abrir("Borrar", a_->gemeloA, "EA3XYZ", "Pere");  // the close box
        QCOMPARE(AgendaDePrueba::Filas(), antes);
        QVERIFY(a_->mensajes.isEmpty());
    }

    // Aceptar in view mode closes without storing, so Guardado stays false.
    void consultarNoGuarda() {
        const QStringList antes = AgendaDePrueba::Filas();
        Abrir("Consultar", a_->oneil, "EI2ABC", "Pat O'Neil", [](WDatosDirecc& w) { w.BAceptar->click(); });
        QCOMPARE(AgendaDePrueba::Filas(), antes);
        QVERIFY(!vb::Instance<WDatosDirecc>().Guardado);
        QVERIFY(a_->mensajes.isEmpty());
    }

    // An add with nothing typed still inserts a row: Filas gains the new id followed by twelve
    // empty fields, and every column holds an empty string, not Null.
    void anyadirSinEscribirNada() {
        const QStringList antes = AgendaDePrueba::Filas();
        bool vacias = false;
        Abrir("Anyadir", 0, "", "", [&](WDatosDirecc& w) {
            vacias = TextosCajas(w) == QStringList(12, QString());
            w.BAceptar->click();
        });
        QVERIFY(vacias);
        const QStringList despues = AgendaDePrueba::Filas();
        QCOMPARE(despues.size(), antes.size() + 1);
        const qint64 nueva = vb::Instance<WDatosDirecc>().IdGuardado;
        QCOMPARE(despues.last(), QString::number(nueva) + QString(12, QLatin1Char('|')));
        QCOMPARE(BDDirecc
                     .scalar("SELECT count(*) FROM Direcc WHERE rowid = ? AND Indicativo = '' AND Nombre = '' "
                             "AND QSQ = '' AND Linea1 = '' AND Linea2 = '' AND Linea3 = '' AND Pais = '' AND "
                             "Nota = '' AND Telefono = '' AND Fax = '' AND CorreoE = '' AND URL = ''",
                             {nueva})
                     .toInt(),
                 1);
    }

    // The caller's call sign and name start the boxes; a twin is added
    // without a question.
    void anyadirConIndicativoYNombre() {
        QStringList vistos;
        bool modificado = true;
        // Passing gemeloA's id in add mode does not load that row; only the call sign and name
        // start the boxes, and they do not mark the window.
        Abrir("Anyadir", a_->gemeloA, "EA3XYZ", "Pere", [&](WDatosDirecc& w) {
            vistos = TextosCajas(w);
            modificado = w.Modificado;
            w.BAceptar->click();
        });
        QCOMPARE(vistos, (QStringList{"EA3XYZ", "Pere", "", "", "", "", "", "", "", "", "", ""}));
        QVERIFY(!modificado);
        // Two twins already exist, so a count of three means the third went in with no question.
        QCOMPARE(BDDirecc.scalar("SELECT count(*) FROM Direcc WHERE Indicativo = 'EA3XYZ' AND Nombre = 'Pere'").toInt(),
                 3);
        QVERIFY(a_->mensajes.isEmpty());
    }

    // A box changed and changed back still counts as a change: Cancelar
    // asks, Cancel keeps the window with its texts, No writes nothing and
    // Yes stores.
    void preguntaAlCerrar_data() {
        QTest::addColumn<QString>("accion");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<int>("filasNuevas");
        QTest::addColumn<bool>("sigueAbierta");
        QTest::newRow("modify, Cancel") << "Modificar" << int(vb::vbCancel) << 0 << true;
        QTest::newRow("modify, No") << "Modificar" << int(vb::vbNo) << 0 << false;
        QTest::newRow("modify, Yes") << "Modificar" << int(vb::vbYes) << 0 << false;
        QTest::newRow("add, No") << "Anyadir" << int(vb::vbNo) << 0 << false;
        QTest::newRow("add, Yes") << "Anyadir" << int(vb::vbYes) << 1 << false;
    }
    void preguntaAlCerrar() {
        QFETCH(QString, accion);
        QFETCH(int, respuesta);
        QFETCH(int, filasNuevas);
        QFETCH(bool, sigueAbierta);
        const QStringList antes = AgendaDePrueba::Filas();
        a_->respuestas[T("DatosModificados")] = respuesta;
        bool abierta = false;
        QString texto;
        // Setting the note and clearing it still marks the window; if Cancel keeps it open, a
        // second Cancelar answered No closes it so ShowModal can return.
        Abrir(accion, a_->oneil, "EI2ABC", "Pat O'Neil", [&](WDatosDirecc& w) {
            w.TBNota->setText("QSL via bureau");
            w.TBNota->setText("");
            w.BCancelar->click();
            abierta = w.isVisible();
            texto = w.TBIndicativo->text();
            if (abierta) {
                a_->respuestas[T("DatosModificados")] = vb::vbNo;
                w.BCancelar->click();
            }
        });
        // Only the first message is checked, since a Cancel row raises the question twice.
        QCOMPARE(a_->Textos().first(), T("DatosModificados"));
        QCOMPARE(a_->mensajes.first().style, vb::vbYesNoCancel | vb::vbQuestion);
        QCOMPARE(a_->mensajes.first().title, T("Atencion"));
        QCOMPARE(abierta, sigueAbierta);
        QCOMPARE(texto, QStringLiteral("EI2ABC"));
        // The texts put back are those read, so a Yes to a modify leaves the rows as they were.
        QCOMPARE(AgendaDePrueba::Filas().size(), antes.size() + filasNuevas);
        if (filasNuevas == 0) QCOMPARE(AgendaDePrueba::Filas(), antes);
        // Guardado is set only by a Yes.
        QCOMPARE(vb::Instance<WDatosDirecc>().Guardado, respuesta == vb::vbYes);
    }

    // Neither view nor delete mode raises any message, whether left by Cancelar or without an
    // action.
    void verYBorrarNuncaPreguntan() {
        for (const char* accion : {"Consultar", "Borrar"}) {
            Abrir(accion, a_->oneil, "EI2ABC", "Pat O'Neil", [](WDatosDirecc& w) { w.BCancelar->click(); });
            Abrir(accion, a_->oneil, "EI2ABC", "Pat O'Neil");
        }
        QVERIFY(a_->mensajes.isEmpty());
    }

    // Deliberate mend: a store that fails is reported and the window stays
    // open with what was typed.
    void guardadoFallido() {
        bool abierta = false;
        QString texto;
        // Renaming the table makes the store fail; it is renamed back before the window is closed
        // with No, so Linea2 is still empty and Guardado false.
        Abrir("Modificar", a_->oneil, "EI2ABC", "Pat O'Neil", [&](WDatosDirecc& w) {
            w.TBLinea2->setText("Main Street 1");
            BDDirecc.execute("ALTER TABLE Direcc RENAME TO DireccFuera");
            w.BAceptar->click();
            abierta = w.isVisible();
            texto = w.TBLinea2->text();
            BDDirecc.execute("ALTER TABLE DireccFuera RENAME TO Direcc");
            a_->respuestas[T("DatosModificados")] = vb::vbNo;
            w.BCancelar->click();
        });
        QVERIFY(abierta);
        QCOMPARE(texto, QStringLiteral("Main Street 1"));
        // The error text begins with ErrorDirecc's text and may carry more after it.
        QVERIFY(a_->Textos().first().startsWith(T("ErrorDirecc")));
        QCOMPARE(BDDirecc.scalar("SELECT Linea2 FROM Direcc WHERE rowid = ?", {a_->oneil}).toString(), QString());
        QVERIFY(!vb::Instance<WDatosDirecc>().Guardado);
    }

    // SenyalAcustica level 0 or 1 beeps on both buttons, 2 only on Aceptar and 3 on neither;
    // pitidos counts the beeps and is reset between the two openings.
    void beeps_data() {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<int>("aceptar");
        QTest::addColumn<int>("cancelar");
        QTest::newRow("level 0") << 0 << 1 << 1;
        QTest::newRow("level 1") << 1 << 1 << 1;
        QTest::newRow("level 2") << 2 << 1 << 0;
        QTest::newRow("level 3") << 3 << 0 << 0;
    }
    void beeps() {
        QFETCH(int, nivel);
        QFETCH(int, aceptar);
        QFETCH(int, cancelar);
        SenyalAcustica = nivel;
        Abrir("Consultar", a_->oneil, "EI2ABC", "Pat O'Neil", [](WDatosDirecc& w) { w.BAceptar->click(); });
        QCOMPARE(a_->pitidos, aceptar);
        a_->pitidos = 0;
        Abrir("Consultar", a_->oneil, "EI2ABC", "Pat O'Neil", [](WDatosDirecc& w) { w.BCancelar->click(); });
        QCOMPARE(a_->pitidos, cancelar);
    }

    void entrarEnUnaCajaSeleccionaSuTexto() {
        QString seleccion;
        // The window is activated and awaited so the click focuses Linea1; processEvents lets the
        // selection made on entry take effect before selectedText is read.
        Abrir("Modificar", a_->oneil, "EI2ABC", "Pat O'Neil", [&](WDatosDirecc& w) {
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            QTest::mouseClick(w.TBLinea1, Qt::LeftButton);
            QCoreApplication::processEvents();
            seleccion = w.TBLinea1->selectedText();
            w.BCancelar->click();
        });
        QCOMPARE(seleccion, QStringLiteral("Cork"));
    }
};

QTEST_MAIN(TestWDatosDirecc)
#include "tst_wdatosdirecc.moc"
