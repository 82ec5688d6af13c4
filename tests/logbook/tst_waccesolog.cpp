/*
 * Exercises the log look-up window, opened through AccederAlLog in four kinds: Indicativo,
 * Cuadricula, Fecha and Registro. Each test gets a new LogDePrueba. The window is modal, so each
 * test's actions run inside the handler that Abrir puts in modales, and the results are copied to
 * locals and checked after it closes. LogDeEjemplo writes five contacts whose calls, bands,
 * squares and times the expected lists depend on. Windows opened from the look-up (WDatosLog,
 * WDatosDisp, WHojearLog) get handlers of their own, and QSL labels are collected into etiquetas_
 * through EstablecerAnyadirEtiquetaQSL.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "LogDePrueba.h"
#include "core/Textos.h"
#include "logbook/ServiciosLog.h"
#include "logbook/WAccesoLog.h"
#include "logbook/WDatosDisp.h"
#include "logbook/WDatosLog.h"
#include "logbook/WHojearLog.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"

namespace {

// Every test date is in 2024 and in UTC, like Contacto's default.
QDateTime Utc(int mes, int dia, int hora, int minuto) {
    return QDateTime(QDate(2024, mes, dia), QTime(hora, minuto), Qt::UTC);
}

// Row 0 is the grid header, so the calls are read from row 1 onward, in column 2.
QStringList Indicativos(const WAccesoLog& w) {
    QStringList l;
    for (int f = 1; f < w.FGQSOs->Rows(); ++f) l << w.FGQSOs->TextMatrix(f, 2);
    return l;
}

}  // namespace

class TestWAccesoLog : public QObject {
    Q_OBJECT

    std::unique_ptr<LogDePrueba> log_;
    // Labels handed to the QSL label sink, in the order they arrive. The list is cleared in init.
    QList<EtiquetaQSL> etiquetas_;

    // The tests expect these records in this order, with EA8ABC as record 4. The frequencies place
    // them on 20, 40, 2, 15 and 20 m, and the dates run from 1 March to 2 May.
    void LogDeEjemplo() {
        log_->Contacto(QStringLiteral("EA3XYZ"), {{"FechaHora", Utc(5, 1, 10, 0)}, {"Locator", "JN11AB"}});
        log_->Contacto(QStringLiteral("EA3XYZ/P"),
                       {{"FechaHora", Utc(5, 2, 9, 0)}, {"Frecuencia", 7.05}, {"Locator", "JN11CD"}});
        log_->Contacto(QStringLiteral("F/EA3XYZ"),
                       {{"FechaHora", Utc(4, 1, 12, 0)}, {"Frecuencia", 144.3}, {"Locator", "JN12"}});
        log_->Contacto(QStringLiteral("EA8ABC"),
                       {{"FechaHora", Utc(5, 1, 23, 59)}, {"Frecuencia", 21.3}, {"Locator", "IL18"}});
        // A call whose characters a pattern would take for wildcards.
        log_->Contacto(QStringLiteral("EA3%_X"), {{"FechaHora", Utc(3, 1, 8, 0)}, {"Locator", "IN80"}});
    }

    // Opens the look-up of a kind; `trabajo` runs while it is shown.
    void Abrir(const QString& tipo, std::function<void(WAccesoLog&)> trabajo) {
        // A later Abrir replaces this handler. After the handler returns, LogDePrueba unloads the
        // window if it is still shown, so each call is one complete showing.
        log_->modales[QStringLiteral("WAccesoLog")] = [trabajo](vb::Form& f) { trabajo(static_cast<WAccesoLog&>(f)); };
        AccederAlLog(tipo);
    }

private slots:
    void init() {
        log_ = std::make_unique<LogDePrueba>();
        etiquetas_.clear();
        EstablecerAnyadirEtiquetaQSL([this](const EtiquetaQSL& e) { etiquetas_ << e; });
    }
    void cleanup() {
        EstablecerAnyadirEtiquetaQSL({});
        log_.reset();
    }

    void buscar_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("entradas");  // text (or date, start, end), then the prefix box
        QTest::addColumn<QString>("banda");
        QTest::addColumn<QStringList>("lista");
        const QStringList tres = {"F/EA3XYZ", "EA3XYZ", "EA3XYZ/P"};
        // Lists come out in time order: F/EA3XYZ (1 April), then EA3XYZ (1 May), then EA3XYZ/P (2
        // May).
        QTest::newRow("base call") << "Indicativo" << QStringList{"EA3XYZ", "0"} << "" << tres;
        // The call typed in lower case with /P still finds all three forms of the base call.
        QTest::newRow("portable call") << "Indicativo" << QStringList{"ea3xyz/p", "0"} << "" << tres;
        // With the prefix box ticked, every call beginning with EA is listed, from EA3%_X on 1
        // March to EA3XYZ/P on 2 May.
        QTest::newRow("prefix") << "Indicativo" << QStringList{"EA", "1"} << ""
                                << QStringList{"EA3%_X", "EA3XYZ", "EA8ABC", "EA3XYZ/P"};
        // % is matched as a plain character, so only EA3%_X begins with EA3%.
        QTest::newRow("prefix taken literally")
            << "Indicativo" << QStringList{"EA3%", "1"} << "" << QStringList{"EA3%_X"};
        // * is not a wildcard either, and no call begins with EA*.
        QTest::newRow("wildcard finds nothing") << "Indicativo" << QStringList{"EA*", "1"} << "" << QStringList{};
        // Only EA3XYZ/P is on 7.05 MHz, the 40 m band.
        QTest::newRow("prefix on one band")
            << "Indicativo" << QStringList{"EA", "1"} << "40 m." << QStringList{"EA3XYZ/P"};
        // The square JN11 matches JN11AB and JN11CD, but not JN12.
        QTest::newRow("square") << "Cuadricula" << QStringList{"JN11"} << "" << QStringList{"EA3XYZ", "EA3XYZ/P"};
        QTest::newRow("locator") << "Cuadricula" << QStringList{"jn11ab"} << "" << QStringList{"EA3XYZ"};
        // Both JN11 contacts are on HF, so 2 m finds none.
        QTest::newRow("square on a band without it") << "Cuadricula" << QStringList{"JN11"} << "2 m." << QStringList{};
        // EA8ABC at 23:59 is listed, so the end time is inclusive.
        QTest::newRow("whole day, end included")
            << "Fecha" << QStringList{"01/05/2024", "00:00", "23:59"} << "" << QStringList{"EA3XYZ", "EA8ABC"};
        // The year 24 is read as 2024. The underscores are unfilled places of the masked entry.
        QTest::newRow("two-digit year") << "Fecha" << QStringList{"01/05/24__", "00:00", "23:59"} << ""
                                        << QStringList{"EA3XYZ", "EA8ABC"};
        // A start after the end is not refused. It gives an empty list, and the NoRegistros
        // message follows.
        QTest::newRow("start after end") << "Fecha" << QStringList{"01/05/2024", "12:00", "11:00"} << ""
                                         << QStringList{};
    }
    void buscar() {
        QFETCH(QString, tipo);
        QFETCH(QStringList, entradas);
        QFETCH(QString, banda);
        QFETCH(QStringList, lista);
        LogDeEjemplo();
        QStringList vista;
        QList<qint32> numeros;
        bool botones = false;
        // Entry and reading both happen inside the modal handler. The results are copied out,
        // because the window has closed by the time Abrir returns.
        Abrir(tipo, [&](WAccesoLog& w) {
            if (tipo == QLatin1String("Fecha")) {
                w.MEFecha->SetText(entradas[0]);
                w.MEHoraInic->SetText(entradas[1]);
                w.MEHoraFin->SetText(entradas[2]);
            } else {
                w.TBIndicativo->setText(entradas[0]);
                if (entradas.size() > 1) w.CBSoloEstacion->setChecked(entradas[1] == QLatin1String("1"));
            }
            if (!banda.isEmpty()) w.CBanda->SetText(banda);
            w.BAceptar->click();
            vista = Indicativos(w);
            // NrosRegistro is indexed by grid row, like the calls.
            for (int f = 1; f < w.FGQSOs->Rows(); ++f) numeros << w.NrosRegistro[f];
            // Both row buttons must be enabled exactly when the list has rows.
            botones = w.BConsultar->isEnabled() && w.BEtiqueta->isEnabled();
        });
        QCOMPARE(vista, lista);
        QCOMPARE(botones, !lista.isEmpty());
        for (int i = 0; i < numeros.size(); ++i)
            QCOMPARE(BDLog.scalar("SELECT Estacion FROM Log WHERE NroRegistro = ?", {numeros[i]}).toString(), lista[i]);
        const QStringList esperados =
            lista.isEmpty() ? QStringList{ObtenerTexto(QStringLiteral("NoRegistros"))} : QStringList{};
        // Only the last messages are compared, as many as expected: NoRegistros when the list is
        // empty, none otherwise.
        QCOMPARE(log_->Textos().mid(log_->Textos().size() - esperados.size()), esperados);
    }

    // Deliberate mend: the prefix look-up lists exactly the calls that begin
    // with the typed text, also when the character after its last one is a
    // letter that the case-blind order folds.
    void prefijoExacto_data() {
        QTest::addColumn<QString>("prefijo");
        QTest::addColumn<QStringList>("lista");
        QTest::newRow("ends in @") << "EA@" << QStringList{"EA@1"};
        QTest::newRow("ends in a back-quote") << "EA`" << QStringList{"EA`1"};
        QTest::newRow("ends in Z") << "EAZ" << QStringList{"EAZ1"};
        QTest::newRow("ends in z") << "eaz" << QStringList{"EAZ1"};
        QTest::newRow("ends in [") << "EA[" << QStringList{"EA[1"};
        QTest::newRow("accented letters, either case") << "éa" << QStringList{"ÉA3X", "éa3y"};
        QTest::newRow("ends in the last Cyrillic capital") << "UAЯ" << QStringList{"UAЯ1", "uaя2"};
        QTest::newRow("ends in a letter whose next code is a capital") << "EAĀ" << QStringList{"EAĀ1", "eaā2"};
    }
    void prefijoExacto() {
        QFETCH(QString, prefijo);
        QFETCH(QStringList, lista);
        int dia = 1;
        // Calls are built from each prefix's neighbouring characters. For example, EA@ must list
        // EA@1 but not EAA1 or EA[1, and UAЯ must list UAЯ1 and uaя2 but not UAѐ3. Each call gets
        // its own day, so the lists come out in the order written here.
        for (const char* indicativo : {"EA@1", "EA[1", "EA^1", "EA_1", "EA`1", "EAA1", "EAZ1", "EA{1", "ÉA3X", "éa3y",
                                       "EB3Z", "UAЯ1", "uaя2", "UAѐ3", "EAĀ1", "eaā2", "EAĂ3"})
            log_->Contacto(QString::fromUtf8(indicativo), {{"FechaHora", Utc(5, dia++, 10, 0)}});
        QStringList vista;
        Abrir(QStringLiteral("Indicativo"), [&](WAccesoLog& w) {
            w.TBIndicativo->setText(prefijo);
            // With the prefix box ticked and no band set, the list is every call that begins with
            // the typed text, in either letter case.
            w.CBSoloEstacion->setChecked(true);
            w.BAceptar->click();
            vista = Indicativos(w);
        });
        QCOMPARE(vista, lista);
    }

    void entradaRechazada_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("entradas");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        // A three-character square is refused, and the focus goes back to the text box.
        QTest::newRow("three-character square") << "Cuadricula" << QStringList{"JN1"} << "Locator4NoOK"
                                                << "TBIndicativo";
        // 31 February does not exist.
        QTest::newRow("bad date") << "Fecha" << QStringList{"31/02/2024", "00:00", "23:59"} << "FechaNoOK"
                                  << "MEFecha";
        // An end time left all underscores counts as missing.
        QTest::newRow("empty end time") << "Fecha" << QStringList{"01/05/2024", "00:00", "__:__"} << "HoraNoOK"
                                        << "MEHoraFin";
    }
    void entradaRechazada() {
        QFETCH(QString, tipo);
        QFETCH(QStringList, entradas);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        LogDeEjemplo();
        QString enfocado;
        Abrir(tipo, [&](WAccesoLog& w) {
            if (tipo == QLatin1String("Fecha")) {
                w.MEFecha->SetText(entradas[0]);
                w.MEHoraInic->SetText(entradas[1]);
                w.MEHoraFin->SetText(entradas[2]);
            } else {
                w.TBIndicativo->setText(entradas[0]);
            }
            w.BAceptar->click();
            // The focused widget is read inside the handler, while the window still exists.
            enfocado = w.focusWidget() ? w.focusWidget()->objectName() : QString();
            // A refused entry leaves the grid with no rows at all, not even the header.
            QCOMPARE(w.FGQSOs->Rows(), 0);
        });
        QCOMPARE(log_->Textos(), QStringList{ObtenerTexto(mensaje)});
        // The icon bits of the first message's style must include the exclamation.
        QCOMPARE(log_->mensajes.first().style & vb::vbExclamation, int(vb::vbExclamation));
        QCOMPARE(enfocado, foco);
    }

    // Deliberate mend: the look-up by record number (F7) opened with no
    // focus in its number box after another kind had been opened.
    void focoAlAbrir() {
        LogDeEjemplo();
        // Kinds follow one another so that each is opened right after a different kind has been
        // shown.
        const QStringList tipos = {"Fecha", "Registro", "Indicativo", "Registro", "Cuadricula", "Fecha"};
        for (const QString& tipo : tipos) {
            QString enfocado;
            Abrir(tipo, [&](WAccesoLog& w) {
                enfocado = w.focusWidget() ? w.focusWidget()->objectName() : QString();
                // The focus is moved away before closing. A window that kept its last focus would
                // then fail the next round.
                w.BCancelar->setFocus();
            });
            // Fecha starts in the date box. Every other kind, Registro included, starts in
            // TBIndicativo.
            QCOMPARE(enfocado,
                     tipo == QLatin1String("Fecha") ? QStringLiteral("MEFecha") : QStringLiteral("TBIndicativo"));
        }
    }

    void registroInexistente() {
        LogDeEjemplo();
        Abrir(QStringLiteral("Registro"), [&](WAccesoLog& w) {
            // In Registro mode the grid and the band box are hidden, and with no number yet typed
            // Consultar is off.
            QVERIFY(!vb::Visible(w.FGQSOs) && !vb::Visible(w.CBanda));
            QVERIFY(!w.BConsultar->isEnabled());
            // Any number enables the row buttons, but record 99 is not among the five.
            w.TBIndicativo->setText(QStringLiteral("99"));
            // Each of the six buttons looks the record up and shows NoRegistros, instead of
            // opening a window or adding a label.
            for (QPushButton* b : {w.BConsultar, w.BModificar, w.BBorrar, w.BDatosDisp, w.BHojear, w.BEtiqueta}) {
                QVERIFY(b->isEnabled());
                b->click();
            }
        });
        QCOMPARE(log_->Textos(), QStringList(6, ObtenerTexto(QStringLiteral("NoRegistros"))));
        // Only the look-up itself was shown modally.
        QCOMPARE(log_->abiertas, QStringList{QStringLiteral("WAccesoLog")});
        QVERIFY(etiquetas_.isEmpty());
    }

    void registroConIntro() {
        LogDeEjemplo();
        qint32 abierto = 0;
        QString accion;
        log_->modales[QStringLiteral("WDatosLog")] = [&](vb::Form& f) {
            abierto = static_cast<WDatosLog&>(f).NroRegistro;
            accion = static_cast<WDatosLog&>(f).Accion;
        };
        Abrir(QStringLiteral("Registro"), [&](WAccesoLog& w) {
            w.TBIndicativo->setFocus();
            // The number box keeps only the digit: the x is dropped.
            QTest::keyClicks(w.TBIndicativo, QStringLiteral("4x"));
            QCOMPARE(w.TBIndicativo->text(), QStringLiteral("4"));
            // Return consults the typed record, opening WDatosLog with Accion set to Consultar on
            // record 4, EA8ABC.
            QTest::keyClick(w.TBIndicativo, Qt::Key_Return);
        });
        QCOMPARE(abierto, 4);
        QCOMPARE(accion, QStringLiteral("Consultar"));
    }

    void borrarReconstruyeLista() {
        LogDeEjemplo();
        // Each WDatosLog that Borrar opens is accepted at once, so the delete goes ahead.
        log_->modales[QStringLiteral("WDatosLog")] = [](vb::Form& f) { static_cast<WDatosLog&>(f).BAceptar->click(); };
        QStringList tras;
        QStringList trasUltimo;
        Abrir(QStringLiteral("Cuadricula"), [&](WAccesoLog& w) {
            // JN11 finds EA3XYZ and EA3XYZ/P, and the first Borrar removes EA3XYZ, the first row.
            w.TBIndicativo->setText(QStringLiteral("JN11"));
            w.BAceptar->click();
            w.BBorrar->click();
            tras = Indicativos(w);
            w.BBorrar->click();
            trasUltimo = Indicativos(w);
            // With the list empty, the row buttons are off.
            QVERIFY(!w.BConsultar->isEnabled());
        });
        QCOMPARE(tras, QStringList{QStringLiteral("EA3XYZ/P")});
        QCOMPARE(trasUltimo, QStringList{});
        // NoRegistros is shown only once, after the last delete empties the list.
        QCOMPARE(log_->Textos(), QStringList{ObtenerTexto(QStringLiteral("NoRegistros"))});
        // Deleting both JN11 contacts also removes their square from the counter tables.
        QCOMPARE(LogDePrueba::Contadores().count(QStringLiteral("JN11")), 0);
    }

    void modificarSacaDeLaLista() {
        LogDeEjemplo();
        log_->modales[QStringLiteral("WDatosLog")] = [](vb::Form& f) {
            auto& w = static_cast<WDatosLog&>(f);
            // The call in WDatosLog is changed to one that the search no longer matches, then
            // accepted.
            vb::SetText(w.Control<QWidget>(QStringLiteral("TBIndicativo")), QStringLiteral("EA3QRP"));
            w.BAceptar->click();
        };
        QStringList tras;
        Abrir(QStringLiteral("Indicativo"), [&](WAccesoLog& w) {
            w.TBIndicativo->setText(QStringLiteral("EA3XYZ"));
            w.BAceptar->click();
            // Row 2 is EA3XYZ, second in time order after F/EA3XYZ.
            w.FGQSOs->SetRow(2);
            w.BModificar->click();
            tras = Indicativos(w);
        });
        // The changed record drops out of the list, and the other two keep their order.
        QCOMPARE(tras, (QStringList{QStringLiteral("F/EA3XYZ"), QStringLiteral("EA3XYZ/P")}));
    }

    void accionesDeLaFila() {
        LogDeEjemplo();
        // EA8ABC gets an uplink frequency and an end time of 00:05 the next day, so its label must
        // show 435.500 and 00:05.
        BDLog.execute("UPDATE Log SET FrecDown = 435.5, HoraFin = ? WHERE Estacion = 'EA8ABC'", {Utc(5, 2, 0, 5)});
        qint32 disp = 0;
        qint32 hojear = 0;
        log_->modales[QStringLiteral("WDatosDisp")] = [&](vb::Form& f) {
            QCOMPARE(static_cast<WDatosDisp&>(f).TipoAcceso, QStringLiteral("Registro"));
            disp = static_cast<WDatosDisp&>(f).NroRegistro;
        };
        log_->modales[QStringLiteral("WHojearLog")] = [&](vb::Form& f) {
            hojear = static_cast<WHojearLog&>(f).NroRegistro;
        };
        Abrir(QStringLiteral("Indicativo"), [&](WAccesoLog& w) {
            w.TBIndicativo->setText(QStringLiteral("EA8"));
            // EA8 with the prefix box ticked finds only EA8ABC, record 4, so every button below
            // acts on it.
            w.CBSoloEstacion->setChecked(true);
            w.BAceptar->click();
            w.BDatosDisp->click();
            w.BHojear->click();
            // Each click adds one label, so two clicks give two labels for the same record.
            w.BEtiqueta->click();
            w.BEtiqueta->click();
        });
        QCOMPARE(disp, 4);
        QCOMPARE(hojear, 4);
        QCOMPARE(etiquetas_.size(), 2);
        const EtiquetaQSL& e = etiquetas_.first();
        // The date is shown as day/month/year, times as hours:minutes, and frequencies with three
        // decimals.
        QCOMPARE((QStringList{e.Indicativo, e.Fecha, e.Hora, e.HoraFin, e.Frecuencia, e.FrecDown, e.Locator}),
                 (QStringList{"EA8ABC", "01/05/2024", "23:59", "00:05", "21.300", "435.500", "IL18"}));
        QCOMPARE(etiquetas_.last().Indicativo, QStringLiteral("EA8ABC"));
    }

    void etiquetaSinHoraFin() {
        LogDeEjemplo();
        Abrir(QStringLiteral("Registro"), [&](WAccesoLog& w) {
            // Record 1 has no end time and FrecDown 0, so its label leaves HoraFin empty and shows
            // 0.000.
            w.TBIndicativo->setText(QStringLiteral("1"));
            w.BEtiqueta->click();
        });
        QCOMPARE(etiquetas_.size(), 1);
        QCOMPARE(etiquetas_.first().HoraFin, QString());
        QCOMPARE(etiquetas_.first().FrecDown, QStringLiteral("0.000"));
    }

    void opcionesRecordadas() {
        LogDeEjemplo();
        Abrir(QStringLiteral("Indicativo"), [&](WAccesoLog& w) {
            // With the configuration as the test sets it up, the band is Todas and the prefix box
            // is clear.
            QCOMPARE(w.CBanda->Text(), ObtenerTexto(QStringLiteral("Todas")));
            QVERIFY(!w.CBSoloEstacion->isChecked());
            QVERIFY(!w.BConsultar->isEnabled());
            w.TBIndicativo->setText(QStringLiteral("EA"));
            // Clicking the box runs the search again on its own, without Aceptar: all four calls
            // beginning with EA.
            w.CBSoloEstacion->click();
            QCOMPARE(Indicativos(w).size(), 4);
            // Changing the band runs the search again too; on 20 m only EA3%_X and EA3XYZ remain.
            w.CBanda->SetText(QStringLiteral("20 m."));
            QCOMPARE(Indicativos(w), (QStringList{"EA3%_X", "EA3XYZ"}));
        });
        // Both choices are stored in Configuracion by the time the window closes.
        QCOMPARE(BDConfig.scalar("SELECT AccBanda FROM Configuracion").toString(), QStringLiteral("20 m."));
        QCOMPARE(BDConfig.scalar("SELECT AccPrefijo FROM Configuracion").toInt(), 1);
        Abrir(QStringLiteral("Cuadricula"), [&](WAccesoLog& w) {
            // The stored band carries over to another kind, which opens with an empty list.
            QCOMPARE(w.CBanda->Text(), QStringLiteral("20 m."));
            QCOMPARE(w.FGQSOs->Rows(), 0);
            // Going back to index 0 leaves AccBanda empty.
            w.CBanda->SetListIndex(0);
        });
        QCOMPARE(BDConfig.scalar("SELECT AccBanda FROM Configuracion").toString(), QString());
    }

    void vaciarEntradaVaciaLista() {
        LogDeEjemplo();
        Abrir(QStringLiteral("Indicativo"), [&](WAccesoLog& w) {
            w.TBIndicativo->setText(QStringLiteral("EA3XYZ"));
            w.BAceptar->click();
            // Four rows: the header and the three forms of EA3XYZ.
            QCOMPARE(w.FGQSOs->Rows(), 4);
            // Emptying the text box clears the list and turns the row buttons off, without
            // Aceptar.
            w.TBIndicativo->clear();
            QCOMPARE(w.FGQSOs->Rows(), 0);
            QVERIFY(!w.BModificar->isEnabled());
        });
    }
};

QTEST_MAIN(TestWAccesoLog)
#include "tst_waccesolog.moc"
