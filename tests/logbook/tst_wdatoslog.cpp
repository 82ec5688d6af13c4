/*
 * Exercises the contact window over the test log: each test adds contacts, opens the window on a
 * record number with an action ("Consultar", "Modificar" or "Borrar") through the modal hook,
 * works its controls from the callback, and then checks the Log row, the band and square counters
 * reported by LogDePrueba::Contadores, the shared UltimoNroRegistro and the messages raised.
 * Message-box answers are preset in respuestas, keyed by localized text, and the texts shown are
 * read back through Textos(). Interface language is switched with Idioma followed by
 * CargarListasTablas; rotulosCaben and vistaDeConsulta put it back to 1 before asserting, so a
 * failing check there cannot leave another language behind.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "LogDePrueba.h"
#include "RotulosDePrueba.h"
#include "core/Textos.h"
#include "logbook/ServiciosLog.h"
#include "logbook/WDatosLog.h"
#include "platform/Controls.h"
#include "platform/Names.h"
#include "radio/Registros.h"

namespace {

// Used for line edits, masked edits and combo boxes alike, since every read goes through vb::Text
// on a plain QWidget.
QString Texto(vb::Form& f, const QString& control) { return vb::Text(f.Control<QWidget>(control)); }

// Writes through vb::SetText on a plain QWidget, so one helper serves every kind of box the tests
// edit.
void Poner(vb::Form& f, const QString& control, const QString& texto) {
    vb::SetText(f.Control<QWidget>(control), texto);
}

// The column name is spliced into the SQL and the record number bound as a parameter; the deletion
// tests rely on it giving a null value once the row is gone.
QVariant Columna(qint32 nro, const QString& columna) {
    return BDLog.scalar(QStringLiteral("SELECT %1 FROM Log WHERE NroRegistro = ?").arg(columna), {nro});
}

}  // namespace

class TestWDatosLog : public QObject {
    Q_OBJECT

    std::unique_ptr<LogDePrueba> log_;

    // Opens the contact window on a record with an action; `trabajo` runs
    // while it is shown.
    WDatosLog& Abrir(qint32 nro, const QString& accion, std::function<void(WDatosLog&)> trabajo = {}) {
        // trabajo may be empty, as in registroInexistente, so the hook checks it before calling.
        log_->modales[QStringLiteral("WDatosLog")] = [trabajo](vb::Form& f) {
            if (trabajo) trabajo(static_cast<WDatosLog&>(f));
        };
        // The same instance is returned afterwards, so flags such as Modificacion can be read once
        // the window has closed.
        WDatosLog& w = vb::Instance<WDatosLog>();
        w.Accion = accion;
        w.NroRegistro = nro;
        w.ShowModal();
        return w;
    }

private slots:
    void init() { log_ = std::make_unique<LogDePrueba>(); }
    void cleanup() { log_.reset(); }

    // Each row stores one column on a fresh contact and expects the control's text in the given
    // language. For example, a null end time or the zero date shows the empty mask "__:__", a
    // downlink of 0 shows nothing, 0.1357 loses its leading zero, 144.3 gets no padding zeros, and
    // a stored "SI" reads "YES" in language 2.
    void cargaCampos_data() {
        QTest::addColumn<QString>("columna");
        QTest::addColumn<QVariant>("guardado");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<int>("idioma");
        const QDate dia(2024, 5, 1);
        QTest::newRow("no end time") << "HoraFin" << QVariant() << "MEHoraFin"
                                     << "__:__" << 1;
        QTest::newRow("empty date as end time")
            << "HoraFin" << QVariant(QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC)) << "MEHoraFin"
            << "__:__" << 1;
        // Deliberate mend: a contact that really ended at midnight keeps its end time.
        QTest::newRow("end at midnight") << "HoraFin" << QVariant(QDateTime(dia.addDays(1), QTime(0, 0), Qt::UTC))
                                         << "MEHoraFin"
                                         << "00:00" << 1;
        QTest::newRow("end time") << "HoraFin" << QVariant(QDateTime(dia, QTime(10, 25), Qt::UTC)) << "MEHoraFin"
                                  << "10:25" << 1;
        QTest::newRow("downlink 0 is empty") << "FrecDown" << QVariant(0.0) << "TBFrecDown"
                                             << "" << 1;
        QTest::newRow("below 1 MHz") << "Frecuencia" << QVariant(0.1357) << "TBFrecuencia"
                                     << ".1357" << 1;
        QTest::newRow("no trailing zeros") << "Frecuencia" << QVariant(144.3) << "TBFrecuencia"
                                           << "144.3" << 1;
        // Deliberate mend: digits beyond the typing limits are shown, not replaced.
        QTest::newRow("more decimals than typed") << "Frecuencia" << QVariant(14.0745678) << "TBFrecuencia"
                                                  << "14.0745678" << 1;
        QTest::newRow("more whole digits") << "FrecDown" << QVariant(1296000.25) << "TBFrecDown"
                                           << "1296000.25" << 1;
        QTest::newRow("SI in English") << "Completado" << QVariant("SI") << "CQSOCompleto"
                                       << "YES" << 2;
        QTest::newRow("SI in Spanish") << "Completado" << QVariant("SI") << "CQSOCompleto"
                                       << "SI" << 1;
        QTest::newRow("remarks Null") << "Observacio" << QVariant() << "TBObservaciones"
                                      << "" << 1;
    }
    void cargaCampos() {
        QFETCH(QString, columna);
        QFETCH(QVariant, guardado);
        QFETCH(QString, control);
        QFETCH(QString, mostrado);
        QFETCH(int, idioma);
        // The language is set and the lists reloaded before the contact is opened, so translated
        // list entries such as "YES" exist when the boxes fill.
        Idioma = idioma;
        CargarListasTablas();
        const qint32 n = log_->Contacto(QStringLiteral("EA3XYZ"), {{columna, guardado}});
        QString visto;
        Abrir(n, QStringLiteral("Consultar"), [&](WDatosLog& w) { visto = Texto(w, control); });
        QCOMPARE(visto, mostrado);
    }

    // Deliberate mend: "Propagación", "QSO completo" and "Aleatorio" were cut.
    void rotulosCaben_data() {
        QTest::addColumn<int>("idioma");
        QTest::newRow("es") << 1;
        QTest::newRow("en") << 2;
        QTest::newRow("ca") << 3;
    }
    void rotulosCaben() {
        QFETCH(int, idioma);
        Idioma = idioma;
        CargarListasTablas();
        // Opened in "Modificar" so the labels are laid out as for editing; the list collected from
        // the open window must be empty, and its entries are joined into the failure message.
        const qint32 n = log_->Contacto(QStringLiteral("EA3XYZ"), {});
        QStringList cortados;
        Abrir(n, QStringLiteral("Modificar"), [&](WDatosLog& w) { cortados = RotulosCortados(&w); });
        Idioma = 1;
        CargarListasTablas();
        QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(", ")));
    }

    // Each row expects the four CBDXCC boxes in index order: entity, continent, CQ zone and ITU
    // zone. An unknown call with nothing stored leaves all four empty; a stored entity code wins
    // over the call, even when it is a deleted entity shown with its marker; zones stored as 0 are
    // taken from the call, while stored zones and continent are shown as stored.
    void cargaDXCC_data() {
        QTest::addColumn<QString>("estacion");
        QTest::addColumn<QVariantMap>("columnas");
        QTest::addColumn<QStringList>("cajas");
        QTest::newRow("unknown call, nothing stored") << "QQ" << QVariantMap{} << QStringList{"", "", "", ""};
        QTest::newRow("stored deleted entity") << "EA3XYZ" << QVariantMap{{"CodDXCC", 2}}
                                               << QStringList{"[Del.] A1 (Abu Ail, Jabal at Tair)", "EU", "14", "37"};
        QTest::newRow("zones 0 come from the call")
            << "EA3XYZ" << QVariantMap{{"ZonaCQ", 0}, {"ZonaITU", 0}} << QStringList{"EA (Spain)", "EU", "14", "37"};
        QTest::newRow("stored zones") << "EA3XYZ" << QVariantMap{{"ZonaCQ", 33}, {"ZonaITU", 36}, {"Continente", "AF"}}
                                      << QStringList{"EA (Spain)", "AF", "33", "36"};
    }
    void cargaDXCC() {
        QFETCH(QString, estacion);
        QFETCH(QVariantMap, columnas);
        QFETCH(QStringList, cajas);
        const qint32 n = log_->Contacto(estacion, columnas);
        QStringList vistas;
        Abrir(n, QStringLiteral("Consultar"), [&](WDatosLog& w) {
            // CBDXCC is a control array; index i picks its i-th box.
            for (int i = 0; i < 4; ++i) vistas << w.Control<vb::ComboBox>(QStringLiteral("CBDXCC"), i)->Text();
        });
        QCOMPARE(vistas, cajas);
    }

    // The window as it opens to view a contact, in each language: its
    // texts, its lists filled, and values that stay readable in boxes that
    // take no input.
    void vistaDeConsulta_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QStringList>("textos");  // caption, buttons, a label, the completion answer
        QTest::newRow("es") << 1
                            << QStringList{"Consulta de un contacto", "&Modificar", "&Borrar", "QSO completo", "SI"};
        QTest::newRow("en") << 2 << QStringList{"View a contact", "&Modify", "&Delete", "QSO complete", "YES"};
        QTest::newRow("ca") << 3
                            << QStringList{"Consulta d'un contacte", "&Modificar", "&Esborrar", "QSO complet", "SI"};
    }
    void vistaDeConsulta() {
        QFETCH(int, idioma);
        QFETCH(QStringList, textos);
        Idioma = idioma;
        CargarListasTablas();
        const qint32 n = log_->Contacto(QStringLiteral("EA3XYZ"), {{"Nombre", "Pere"}, {"Random", true}});
        QStringList vistos;
        QStringList ilegibles;
        // The mode box must hold one entry fewer than ListaModos.
        int modos = 0;
        Abrir(n, QStringLiteral("Consultar"), [&](WDatosLog& w) {
            vistos << w.windowTitle() << w.BModificar->text() << w.BBorrar->text()
                   << vb::Text(w.Control<QWidget>(QStringLiteral("LQSOCompleto")))
                   << Texto(w, QStringLiteral("CQSOCompleto"));
            modos = w.Control<vb::ComboBox>(QStringLiteral("CModo"))->ListCount();
            for (const char* nombre : {"TBIndicativo", "TBNombre", "CModo", "MEFecha", "CBRandom", "TB(0)"}) {
                QWidget* caja = w.Control<QWidget>(QString::fromLatin1(nombre));
                const QPalette& p = caja->palette();
                // A box counts as unreadable if it is enabled in view mode, or if its disabled
                // Text, WindowText or ButtonText colour differs from the active one; the view must
                // disable each box yet keep its text colours as when active.
                if (caja->isEnabled() ||
                    p.color(QPalette::Disabled, QPalette::Text) != p.color(QPalette::Active, QPalette::Text) ||
                    p.color(QPalette::Disabled, QPalette::WindowText) !=
                        p.color(QPalette::Active, QPalette::WindowText) ||
                    p.color(QPalette::Disabled, QPalette::ButtonText) !=
                        p.color(QPalette::Active, QPalette::ButtonText))
                    ilegibles << QString::fromLatin1(nombre);
            }
        });
        // Restored before the assertions, which return on failure.
        Idioma = 1;
        CargarListasTablas();
        QCOMPARE(vistos, textos);
        QCOMPARE(modos, ListaModos.size() - 1);
        QVERIFY2(ilegibles.isEmpty(), qPrintable(ilegibles.join(", ")));
    }

    // View mode has the boxes disabled, Modificar and Borrar shown and the ConsultarLog caption;
    // Modificar switches the same window to edit mode with boxes enabled, both buttons hidden and
    // the ModificarLog caption. Cancelar with nothing changed then closes with no message and
    // leaves Modificacion false.
    void modosDeLaVentana() {
        const qint32 n = log_->Contacto(QStringLiteral("EA3XYZ"));
        Abrir(n, QStringLiteral("Consultar"), [&](WDatosLog& w) {
            QVERIFY(!w.Control<QWidget>(QStringLiteral("TBIndicativo"))->isEnabled());
            QVERIFY(!w.Control<QWidget>(QStringLiteral("TB(0)"))->isEnabled());
            QVERIFY(vb::Visible(w.BModificar) && vb::Visible(w.BBorrar));
            QCOMPARE(w.Caption(), ObtenerTexto(QStringLiteral("ConsultarLog")));
            w.BModificar->click();
            QVERIFY(w.Control<QWidget>(QStringLiteral("TBIndicativo"))->isEnabled());
            QVERIFY(!vb::Visible(w.BModificar) && !vb::Visible(w.BBorrar));
            QCOMPARE(w.Caption(), ObtenerTexto(QStringLiteral("ModificarLog")));
            w.BCancelar->click();
        });
        QVERIFY(log_->Textos().isEmpty());
        QVERIFY(!vb::Instance<WDatosLog>().Modificacion);
    }

    // The only contact of its band and square moves to another band: its
    // counts move with it, in one store.
    void modificarMueveContadores_data() {
        // The expected string is what Contadores reports after saving. Starting from one entry
        // pair at 20 m. with 1/0: a frequency of 7.05 moves both to 40 m., an incomplete or SWL
        // contact leaves no entry, a "B" in CQSLR turns 1/0 into 1/1, and accepting untouched
        // keeps the start.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("contadores");
        QTest::newRow("band") << "TBFrecuencia"
                              << "7.05"
                              << "L 40 m. JN11 T 1/0; E 40 m. 281 T 1/0";
        QTest::newRow("not complete") << "CQSOCompleto"
                                      << "NO"
                                      << "";
        QTest::newRow("SWL") << "CBSWL"
                             << "1"
                             << "";
        QTest::newRow("confirmed") << "CQSLR"
                                   << "B"
                                   << "L 20 m. JN11 T 1/1; E 20 m. 281 T 1/1";
        QTest::newRow("unchanged") << ""
                                   << ""
                                   << "L 20 m. JN11 T 1/0; E 20 m. 281 T 1/0";
    }
    void modificarMueveContadores() {
        QFETCH(QString, control);
        QFETCH(QString, texto);
        QFETCH(QString, contadores);
        const qint32 n = log_->Contacto(QStringLiteral("EA3XYZ"));
        // Pins the starting counters so each row's expectation is measured from a known state.
        QCOMPARE(LogDePrueba::Contadores(), QStringLiteral("L 20 m. JN11 T 1/0; E 20 m. 281 T 1/0"));
        WDatosLog& w = Abrir(n, QStringLiteral("Modificar"), [&](WDatosLog& w) {
            // The SWL box is ticked through SetValue; the other rows set a control's text, and the
            // empty control accepts with nothing changed.
            if (control == QLatin1String("CBSWL"))
                w.Control<vb::CheckBox>(control)->SetValue(1);
            else if (!control.isEmpty())
                Poner(w, control, texto);
            w.BAceptar->click();
        });
        QVERIFY2(log_->Textos().isEmpty(), qPrintable(log_->Textos().join('|')));
        QVERIFY(w.Modificacion);
        QCOMPARE(LogDePrueba::Contadores(), contadores);
    }

    void borrarQuitaContadores() {
        log_->Contacto(QStringLiteral("EA3AAA"));
        // A second contact on another band and locator is the one deleted, so afterwards only the
        // first contact's counters remain.
        const qint32 n = log_->Contacto(QStringLiteral("EA3XYZ"), {{"Locator", "IN80"}, {"Frecuencia", 3.65}});
        // The cached last number is made to point at the contact about to be deleted, so the
        // deletion must step it back to n - 1.
        UltimoNroRegistro = n;
        // Deleting from view mode takes two clicks: Borrar, then Aceptar.
        WDatosLog& w = Abrir(n, QStringLiteral("Consultar"), [](WDatosLog& w) {
            w.BBorrar->click();
            w.BAceptar->click();
        });
        QVERIFY(w.Modificacion);
        QVERIFY(Columna(n, QStringLiteral("Estacion")).isNull());
        QCOMPARE(LogDePrueba::Contadores(), QStringLiteral("L 20 m. JN11 T 1/0; E 20 m. 281 T 1/0"));
        QCOMPARE(UltimoNroRegistro, n - 1);
    }

    // Deliberate mend: the number shown for the next contact is the number
    // the engine gives it, also after the last two contacts were deleted.
    void siguienteNumeroTrasBorrarLosUltimos_data() {
        // Five contacts are numbered 1 to 5. Deleting 5 and 4 in either order makes the next
        // number 4; deleting 3 leaves the highest at 5, so the next is 6; deleting all gives 1.
        // Both ObtenerUltimoRegistro() + 1 and the number the log actually assigns must match.
        QTest::addColumn<QList<int>>("borrados");
        QTest::addColumn<int>("siguiente");
        QTest::newRow("the last two, last first") << QList<int>{5, 4} << 4;
        QTest::newRow("the last two, last second") << QList<int>{4, 5} << 4;
        QTest::newRow("one in the middle") << QList<int>{3} << 6;
        QTest::newRow("all") << QList<int>{1, 2, 3, 4, 5} << 1;
    }
    void siguienteNumeroTrasBorrarLosUltimos() {
        QFETCH(QList<int>, borrados);
        QFETCH(int, siguiente);
        // The calls run from EA3XB to EA3XF, one per record.
        for (int i = 1; i <= 5; ++i) log_->Contacto(QStringLiteral("EA3X%1").arg(QChar('A' + i)));
        // Primed to 5 so the cached number matches the five contacts just added.
        UltimoNroRegistro = 5;
        // Opening with "Borrar" needs only Aceptar to delete.
        for (const int n : borrados) Abrir(n, QStringLiteral("Borrar"), [](WDatosLog& w) { w.BAceptar->click(); });
        QCOMPARE(ObtenerUltimoRegistro() + 1, siguiente);
        QCOMPARE(log_->Contacto(QStringLiteral("EA3XYZ")), siguiente);
    }

    void confirmarBorrado() {
        const qint32 n = log_->Contacto(QStringLiteral("EA3XYZ"));
        // With confirmation on and the question answered No, Aceptar must leave the window open,
        // raise exactly one message and keep the row.
        ConfirmacionAlBorrar = true;
        log_->respuestas[ObtenerTexto(QStringLiteral("SeguroBorrar?"))] = vb::vbNo;
        bool abierta = false;
        WDatosLog& w = Abrir(n, QStringLiteral("Borrar"), [&](WDatosLog& w) {
            w.BAceptar->click();
            abierta = w.isVisible();
            // Nothing was changed, so Cancelar closes without a question.
            w.BCancelar->click();
        });
        QVERIFY(abierta);
        QVERIFY(!w.Modificacion);
        QCOMPARE(log_->mensajes.size(), 1);
        QCOMPARE(Columna(n, QStringLiteral("Estacion")).toString(), QStringLiteral("EA3XYZ"));
    }

    // A store that fails halfway leaves the row and its counters as they were.
    void modificacionInterrumpida() {
        const qint32 n = log_->Contacto(QStringLiteral("EA3XYZ"));
        const QString antes = LogDePrueba::Contadores();
        // The trigger aborts every update on Log, so the save fails partway through.
        BDLog.execute(
            QStringLiteral("CREATE TRIGGER falla BEFORE UPDATE ON Log BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        bool abierta = false;
        WDatosLog& w = Abrir(n, QStringLiteral("Modificar"), [&](WDatosLog& w) {
            Poner(w, QStringLiteral("TBFrecuencia"), QStringLiteral("7.05"));
            w.BAceptar->click();
            abierta = w.isVisible();
            // Set only after the failed accept, so that Cancelar on the edited window is answered
            // No and closes without another attempt.
            log_->respuestas[ObtenerTexto(QStringLiteral("DatosModificados"))] = vb::vbNo;
            w.BCancelar->click();
        });
        QVERIFY(abierta);
        QVERIFY(!w.Modificacion);
        // The row keeps the default frequency of 14.2 and the counters match the snapshot taken
        // before the trigger existed.
        QVERIFY(log_->Textos().first().startsWith(ObtenerTexto(QStringLiteral("ErrorLog"))));
        QCOMPARE(LogDePrueba::Contadores(), antes);
        QCOMPARE(Columna(n, QStringLiteral("Frecuencia")).toDouble(), 14.2);
    }

    // Deliberate mend: what the operator did not touch is stored as it was.
    void modificarConservaLoNoEditado() {
        // Award 1 gets a short description and award 2 an empty one; the reference stored under
        // Diploma2 must still survive the save.
        BDConfig.execute(QStringLiteral("UPDATE Diplomas SET DescCorta = 'WAS' WHERE Numero = 1"));
        BDConfig.execute(QStringLiteral("UPDATE Diplomas SET DescCorta = '' WHERE Numero = 2"));
        const QDateTime fin(QDate(2024, 5, 2), QTime(0, 0), Qt::UTC);
        // The contact starts at 23:30 and ends at midnight on the next day, and its frequencies
        // carry more decimals than the boxes accept; after editing only the name, each of these
        // must come back unchanged.
        const qint32 n = log_->Contacto(QStringLiteral("EA3XYZ"),
                                        {{"FechaHora", QDateTime(QDate(2024, 5, 1), QTime(23, 30), Qt::UTC)},
                                         {"Frecuencia", 14.0745678},
                                         {"FrecDown", 435.123456},
                                         {"HoraFin", fin},
                                         {"Diploma1", "TX"},
                                         {"Diploma2", "REF2"}});
        Abrir(n, QStringLiteral("Modificar"), [&](WDatosLog& w) {
            Poner(w, QStringLiteral("TBNombre"), QStringLiteral("Pere"));
            w.BAceptar->click();
        });
        QVERIFY2(log_->Textos().isEmpty(), qPrintable(log_->Textos().join('|')));
        QCOMPARE(Columna(n, QStringLiteral("Nombre")).toString(), QStringLiteral("Pere"));
        QCOMPARE(Columna(n, QStringLiteral("Frecuencia")).toDouble(), 14.0745678);
        QCOMPARE(Columna(n, QStringLiteral("FrecDown")).toDouble(), 435.123456);
        QCOMPARE(Columna(n, QStringLiteral("HoraFin")).toDateTime(), fin);
        QCOMPARE(Columna(n, QStringLiteral("Diploma2")).toString(), QStringLiteral("REF2"));
    }

    // Deliberate mend: a modification that touches nothing writes back every
    // stored value byte for byte, also those the boxes cannot show as stored.
    void modificarSinTocarNadaDejaLaFila_data() {
        // Each row stores values the boxes cannot show or check as they are: extreme magnitudes,
        // 17 significant digits, seconds in the times, lower-case calls, a five-digit entity code,
        // a mode outside the list or none, a four-character own square, a three-character locator,
        // no completion answer, an unknown propagation type and a five-digit report.
        QTest::addColumn<QVariantMap>("columnas");
        QTest::newRow("frequency above 1e31") << QVariantMap{{"Frecuencia", 1.25e32}};
        QTest::newRow("frequency below 1e-30") << QVariantMap{{"Frecuencia", 1.5e-31}};
        QTest::newRow("downlink with 17 digits") << QVariantMap{{"FrecDown", 435.12345678901234}};
        QTest::newRow("seconds in the times")
            << QVariantMap{{"FechaHora", QDateTime(QDate(2024, 5, 1), QTime(10, 0, 37), Qt::UTC)},
                           {"HoraFin", QDateTime(QDate(2024, 5, 1), QTime(10, 20, 45), Qt::UTC)}};
        QTest::newRow("lower-case texts") << QVariantMap{{"Estacion", "ea3xyz"}, {"IndUsado", "ea3qqq"}};
        // Deliberate mend: a code wider than the counters' column, from another
        // program's file, no longer stops the modification.
        QTest::newRow("entity code of five digits") << QVariantMap{{"CodDXCC", 10000}};
        // Deliberate mend: what other programs' files bring in, outside the
        // window's lists, passes as long as its box is not touched.
        QTest::newRow("a mode of no list") << QVariantMap{{"Modo", "CONT"}};
        QTest::newRow("no mode") << QVariantMap{{"Modo", ""}};
        QTest::newRow("an own square of four characters") << QVariantMap{{"MiLocator", "EN34"}};
        QTest::newRow("a locator of three characters") << QVariantMap{{"Locator", "JN1"}};
        QTest::newRow("no answer to QSO complete") << QVariantMap{{"Completado", ""}};
        QTest::newRow("another program's propagation") << QVariantMap{{"TipoPropa", "INT"}};
        QTest::newRow("a report of five digits") << QVariantMap{{"SuRST", "59913"}};
    }

    // A list box that was touched is checked as for a new contact.
    void cajaTocadaSeComprueba_data() {
        // The same mode and own locator that pass untouched in modificarSinTocarNadaDejaLaFila
        // must raise ModoNoOK or LocatorNoOK once their box is given another value, and the stored
        // mode stays as it was.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("clave");
        QTest::newRow("mode") << "CModo" << "CONX" << "ModoNoOK";
        QTest::newRow("own locator") << "TBMiLocator" << "EN35" << "LocatorNoOK";
    }
    void cajaTocadaSeComprueba() {
        QFETCH(QString, control);
        QFETCH(QString, texto);
        QFETCH(QString, clave);
        const qint32 n = log_->Contacto(QStringLiteral("EA3XYZ"), {{"Modo", "CONT"}, {"MiLocator", "EN34"}});
        Abrir(n, QStringLiteral("Modificar"), [&](WDatosLog& w) {
            Poner(w, control, texto);
            w.BAceptar->click();
            w.BCancelar->click();
        });
        QVERIFY(log_->Textos().contains(ObtenerTexto(clave)));
        QCOMPARE(Columna(n, QStringLiteral("Modo")).toString(), QStringLiteral("CONT"));
    }
    void modificarSinTocarNadaDejaLaFila() {
        QFETCH(QVariantMap, columnas);
        const qint32 n = log_->Contacto(QStringLiteral("EA3XYZ"), columnas);
        // Each column is rendered as name=type:value, so a value that keeps its text but changes
        // type also counts as a change.
        auto fila = [n] {
            QStringList valores;
            db::Recordset rs = BDLog.openRecordset(QStringLiteral("SELECT * FROM Log WHERE NroRegistro = ?"), {n});
            for (int i = 0; i < rs.fieldCount(); ++i)
                valores << rs.fieldName(i) + '=' + rs.field(i).typeName() + ':' + rs.field(i).toString();
            return valores;
        };
        const QStringList antes = fila();
        const QString contadores = LogDePrueba::Contadores();
        // Accepting straight away is a modification with nothing touched; it must raise no
        // message, set Modificacion, and leave both the row and the counters as they were.
        WDatosLog& w = Abrir(n, QStringLiteral("Modificar"), [](WDatosLog& w) { w.BAceptar->click(); });
        QVERIFY2(log_->Textos().isEmpty(), qPrintable(log_->Textos().join('|')));
        QVERIFY(w.Modificacion);
        QCOMPARE(fila(), antes);
        QCOMPARE(LogDePrueba::Contadores(), contadores);
    }

    // An edited frequency goes through the typing filter, which falls back
    // on the loaded value, never on another window's.
    void frecuenciaEditada() {
        const qint32 n = log_->Contacto(QStringLiteral("EA3XYZ"), {{"Frecuencia", 14.0745678}});
        // A parentless line edit outside the window with the same object name and another value,
        // so a lookup by name not limited to the window would pick it; it is deleted by hand after
        // the window closes.
        auto* otra = new QLineEdit;
        otra->setObjectName(QStringLiteral("TBFrecuencia"));
        otra->setText(QStringLiteral("3.5"));
        QString tras;
        Abrir(n, QStringLiteral("Modificar"), [&](WDatosLog& w) {
            auto* caja = w.Control<QLineEdit>(QStringLiteral("TBFrecuencia"));
            caja->setFocus();
            caja->setCursorPosition(caja->text().size());
            // Appending a digit to the loaded 14.0745678 is not accepted, and the box must show
            // the loaded value again rather than 3.5.
            QTest::keyClick(caja, Qt::Key_1);
            tras = caja->text();
            caja->selectAll();
            // Typed after select-all, "7.0123" is stored as 7.012, so the last digit typed does
            // not get through.
            QTest::keyClicks(caja, QStringLiteral("7.0123"));
            w.BAceptar->click();
        });
        delete otra;
        QCOMPARE(tras, QStringLiteral("14.0745678"));
        QCOMPARE(Columna(n, QStringLiteral("Frecuencia")).toDouble(), 7.012);
    }

    // Deliberate mend: a number that names no contact opens nothing.
    void registroInexistente() {
        log_->Contacto(QStringLiteral("EA3XYZ"));
        // No callback is given because the window is never expected to show.
        WDatosLog& w = Abrir(99, QStringLiteral("Consultar"));
        QVERIFY(!log_->abiertas.contains(QStringLiteral("WDatosLog")));
        QCOMPARE(log_->Textos(), QStringList{ObtenerTexto(QStringLiteral("NoRegistros"))});
        QVERIFY(!w.isVisible());
    }

    void preguntaAlCerrar_data() {
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QString>("locator");
        QTest::addColumn<bool>("sigueAbierta");
        QTest::addColumn<QString>("guardado");
        // The window starts from the default locator JN11AB. Cancelar after editing it asks
        // DatosModificados: Cancel keeps the window open, No closes without storing, Yes stores
        // JN12, and Yes with the three-character JN1 fails validation and stays open.
        QTest::newRow("cancel stays") << int(vb::vbCancel) << "JN12" << true << "JN11AB";
        QTest::newRow("no closes") << int(vb::vbNo) << "JN12" << false << "JN11AB";
        QTest::newRow("yes stores") << int(vb::vbYes) << "JN12" << false << "JN12";
        QTest::newRow("yes with an invalid field stays") << int(vb::vbYes) << "JN1" << true << "JN11AB";
    }
    void preguntaAlCerrar() {
        QFETCH(int, respuesta);
        QFETCH(QString, locator);
        QFETCH(bool, sigueAbierta);
        QFETCH(QString, guardado);
        const qint32 n = log_->Contacto(QStringLiteral("EA3XYZ"));
        log_->respuestas[ObtenerTexto(QStringLiteral("DatosModificados"))] = respuesta;
        bool abierta = false;
        Abrir(n, QStringLiteral("Modificar"), [&](WDatosLog& w) {
            Poner(w, QStringLiteral("TBLocator"), locator);
            w.BCancelar->click();
            abierta = w.isVisible();
            // Any later instance of the question is answered No, so the rows that stay open still
            // end without storing.
            log_->respuestas[ObtenerTexto(QStringLiteral("DatosModificados"))] = vb::vbNo;
        });
        QCOMPARE(abierta, sigueAbierta);
        QCOMPARE(log_->Textos().first(), ObtenerTexto(QStringLiteral("DatosModificados")));
        QCOMPARE(Columna(n, QStringLiteral("Locator")).toString(), guardado);
    }

    void fechaSinCambiosNoPregunta() {
        const qint32 n = log_->Contacto(QStringLiteral("EA3XYZ"));
        Abrir(n, QStringLiteral("Modificar"), [&](WDatosLog& w) {
            // Focus only passes into the date box and out to the time box; that must not count as
            // a change, so Cancelar closes without a question.
            auto* fecha = w.Control<QWidget>(QStringLiteral("MEFecha"));
            fecha->setFocus();
            w.Control<QWidget>(QStringLiteral("MEHora"))->setFocus();
            w.BCancelar->click();
        });
        QVERIFY(log_->Textos().isEmpty());
    }

    // The last contacts were deleted while the cached number was still theirs.
    void editarAnteriorTrasBorrar() {
        for (int i = 1; i <= 5; ++i) log_->Contacto(QStringLiteral("EA3X%1").arg(QChar('A' + i)));
        UltimoNroRegistro = 5;
        // Rows 4 and 5 go straight through SQL while the cached number still says 5.
        BDLog.execute(QStringLiteral("DELETE FROM Log WHERE NroRegistro >= 4"));
        qint32 abierto = 0;
        QString accion;
        log_->modales[QStringLiteral("WDatosLog")] = [&](vb::Form& f) {
            auto& w = static_cast<WDatosLog&>(f);
            abierto = w.NroRegistro;
            accion = w.Accion;
            QCOMPARE(Texto(w, QStringLiteral("TBIndicativo")), QStringLiteral("EA3XD"));
        };
        // EditarAnterior must open record 3, the highest one left, whose call is EA3XD, in
        // "Modificar", and bring the cached number down to 3.
        QVERIFY(!EditarAnterior());
        QCOMPARE(abierto, 3);
        QCOMPARE(accion, QStringLiteral("Modificar"));
        QCOMPARE(UltimoNroRegistro, 3);
    }

    void editarAnteriorLogVacio() {
        // On an empty log it opens no window and shows only the NoRegistros message.
        QVERIFY(!EditarAnterior());
        QVERIFY(log_->abiertas.isEmpty());
        QCOMPARE(log_->Textos(), QStringList{ObtenerTexto(QStringLiteral("NoRegistros"))});
    }
};

QTEST_MAIN(TestWDatosLog)
#include "tst_wdatoslog.moc"
