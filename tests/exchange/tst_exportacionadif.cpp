/*
 * Tests the ADIF export: number and field formatting, the header and the record order, every field
 * of one full contact, the condition under which each field is written or left out, the command
 * with its save dialog, progress and closing message, and a write that fails half-way. Every test
 * starts from a fresh LogDePrueba with awards 1 to 3 named WAS, IOTA and dme, so Diploma1 to
 * Diploma3 come out as the STATE, IOTA and dme fields. Exportar writes salida.adi in the log's
 * folder and reads it back. Registros then strips the two header lines and the CRs, so each record
 * can be checked as one line.
 */
#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>

#include "../logbook/LogDePrueba.h"
#include "LogGenerado.h"
#include "PruebaPrincipal.h"
#include "core/Estado.h"
#include "core/Texto8Bits.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "exchange/ExportacionADIF.h"
#include "exchange/FormatoADIF.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "reports/Diplomas.h"

namespace {

QDateTime Momento(int anyo, int mes, int dia, int hora, int minuto) {
    // Stored times are built in UTC, so TIME_ON and TIME_OFF carry exactly the hour and minute
    // given.
    return QDateTime(QDate(anyo, mes, dia), QTime(hora, minuto), Qt::UTC);
}

QByteArray Leer(const QString& fichero) {
    QFile f(fichero);
    // An empty array when the file cannot be opened, so a missing export compares as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The record lines of a file the export wrote (its two header lines aside).
QList<QByteArray> Registros(const QByteArray& contenido) {
    // Example: "H\r\n<EOH>\r\nR1\r\nR2\r\n" splits into "H\r", "<EOH>\r", "R1\r", "R2\r" and "".
    // The trailing empty piece is removed, the first two are skipped and each CR is chopped, which
    // leaves R1 and R2.
    QList<QByteArray> lineas = contenido.split('\n');
    if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
    lineas = lineas.mid(2);
    for (QByteArray& l : lineas) l.chop(1);  // CR
    return lineas;
}

}  // namespace

class TstExportacionADIF : public QObject {
    Q_OBJECT

    std::unique_ptr<LogDePrueba> log_;

    // The one output path shared by Exportar and the dialog responders in orden and
    // escrituraFallida.
    QString Fichero() const { return QDir(log_->carpeta()).filePath(QStringLiteral("salida.adi")); }

    QByteArray Exportar() {
        // Calls the export with the path directly, so no dialog is involved.
        ExportarFicheroADIF(Fichero());
        return Leer(Fichero());
    }

private slots:
    void init() {
        log_ = std::make_unique<LogDePrueba>();
        NombrarDiploma(1, QStringLiteral("WAS"), QString());
        NombrarDiploma(2, QStringLiteral("IOTA"), QString());
        NombrarDiploma(3, QStringLiteral("dme"), QString());
        CargarDiplomas();
    }
    void cleanup() {
        // The responder set in orden captures that test's locals by reference, so it is cleared
        // before they go out of scope.
        vb::SetDialogResponder({});
        log_.reset();
    }

    void numero_data() {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("a short wave frequency") << 14.025 << "14.025";
        // NumeroADIF writes no leading zero and no exponent, drops trailing zeros and keeps at
        // most 15 significant digits. For example, 1234567890123456 rounds to 123456789012346 and
        // is written with a trailing 0.
        QTest::newRow("136 kHz has no leading zero") << 0.136 << ".136";
        QTest::newRow("whole number") << 144.0 << "144";
        QTest::newRow("binary fraction noise is rounded away") << 144.3 << "144.3";
        QTest::newRow("a third keeps 15 digits") << 1.0 / 3 << ".333333333333333";
        QTest::newRow("large value, no exponent") << 1e20 << "100000000000000000000";
        QTest::newRow("small value, no exponent") << 1.5e-7 << ".00000015";
        QTest::newRow("16 digits are rounded to 15") << 1234567890123456.0 << "1234567890123460";
    }
    void numero() {
        QFETCH(double, valor);
        QFETCH(QString, texto);
        QCOMPARE(NumeroADIF(valor), texto);
    }

    // The length counts the bytes the value takes in the file.
    void campo() {
        QCOMPARE(FormatearCampoADIF("CALL", QStringLiteral("EA3X")), QByteArray("<CALL:4>EA3X"));
        // An empty value gives no field at all, not a zero length.
        QCOMPARE(FormatearCampoADIF("CALL", QString()), QByteArray());
        // Values are written in Windows-1252: é becomes E9 and € becomes 80, so "José €" takes 6
        // bytes. Ł has no byte in that code page and becomes '?'. The emoji, two UTF-16 units,
        // becomes a single '?', giving length 3.
        QCOMPARE(FormatearCampoADIF("NAME", QStringLiteral(u"José €")), QByteArray("<NAME:6>Jos\xE9 \x80"));
        QCOMPARE(FormatearCampoADIF("NAME", QStringLiteral(u"Łukasz")), QByteArray("<NAME:6>?ukasz"));
        QCOMPARE(FormatearCampoADIF("NAME", QStringLiteral(u"a\U0001F600b")), QByteArray("<NAME:3>a?b"));
    }

    void cabeceraYOrden() {
        // EA3AAA is entered second but is the earliest, so the export puts it first. EA3BBB and
        // EA3CCC share a moment, so they keep their order of entry.
        log_->Contacto(QStringLiteral("EA3BBB"), {{"FechaHora", Momento(2024, 5, 2, 10, 0)}});
        log_->Contacto(QStringLiteral("EA3AAA"), {{"FechaHora", Momento(2024, 5, 1, 10, 0)}});
        log_->Contacto(QStringLiteral("EA3CCC"), {{"FechaHora", Momento(2024, 5, 2, 10, 0)}});
        const QByteArray contenido = Exportar();
        QVERIFY(contenido.startsWith(UnicodeATexto8Bits(CabeceraADIF()) + "\r\n<EOH>\r\n"));
        QVERIFY(CabeceraADIF().startsWith(QLatin1String("Generated with Marel by XX9XX (")));
        // The file ends on the last <EOR> and CRLF with no blank line, and every LF in it is
        // preceded by a CR.
        QVERIFY(contenido.endsWith("<EOR>\r\n"));
        QVERIFY(!contenido.endsWith("\r\n\r\n"));
        QCOMPARE(contenido.count('\n'), contenido.count("\r\n"));
        const QList<QByteArray> r = Registros(contenido);
        QCOMPARE(r.size(), 3);
        // Same moment: the order of entry.
        QVERIFY(r[0].contains("<CALL:6>EA3AAA"));
        QVERIFY(r[1].contains("<CALL:6>EA3BBB"));
        QVERIFY(r[2].contains("<CALL:6>EA3CCC"));
    }

    // Every field of the format in its place, for one full contact.
    void registroCompleto() {
        // RST, locator, own call and own locator are not given here, so the expected line takes
        // them from the contact LogDePrueba stores by default: 59, 57, JN11AB, EA3QQQ and JN11CK.
        log_->Contacto(QStringLiteral("EA3XYZ/P"), {{"FechaHora", Momento(2023, 12, 31, 23, 50)},
                                                    {"HoraFin", Momento(2023, 12, 31, 0, 1)},
                                                    {"FrecDown", 145.9},
                                                    {"Frecuencia", 435.1},
                                                    {"Modo", "FM"},
                                                    {"QSLE", "D"},
                                                    {"QSLR", "D"},
                                                    {"TipoPropa", "SAT"},
                                                    {"Nombre", "Jose"},
                                                    {"Poblacion", "Reus"},
                                                    {"Observacio", "tnx  "},
                                                    {"Completado", "SI"},
                                                    {"Random", true},
                                                    {"CodDXCC", 281},
                                                    {"ZonaCQ", 14},
                                                    {"ZonaITU", 37},
                                                    {"Continente", "EU"},
                                                    {"QSLManager", "EA3MGR"},
                                                    {"OutPwr", "100W"},
                                                    {"Rig", "FT-817"},
                                                    {"Diploma1", " NY "},
                                                    {"Diploma2", "EU-004"},
                                                    {"Diploma3", "08001"}});
        const QList<QByteArray> r = Registros(Exportar());
        QCOMPARE(r.size(), 1);
        // Traced in this line: the 00:01 end is written even though its date is earlier. 435.1
        // gives BAND 70cm and 145.9 gives BAND_RX 2m. "tnx  " loses its trailing blanks, becoming
        // COMMENT:3. SI becomes YES and true becomes Y. "100W" keeps only its number. " NY " is
        // trimmed to STATE:2. QSL_VIA appears twice, first as the sent route D and then as the
        // manager.
        QCOMPARE(r[0], QByteArray("<QSO_DATE:8>20231231<TIME_ON:4>2350<TIME_OFF:4>0001<CALL:8>EA3XYZ/P"
                                  "<RST_SENT:2>59<RST_RCVD:2>57<BAND:4>70cm<FREQ:5>435.1<BAND_RX:2>2m"
                                  "<FREQ_RX:5>145.9<MODE:2>FM<SWL:1>N<QSL_SENT:1>Y<QSL_VIA:1>D<QSL_RCVD:1>Y"
                                  "<PROP_MODE:3>SAT<GRIDSQUARE:6>JN11AB<NAME:4>Jose<QTH:4>Reus<COMMENT:3>tnx"
                                  "<QSO_COMPL:3>YES<OPERATOR:6>EA3QQQ<STATION_CALLSIGN:6>EA3QQQ<OWN_GRIDSQ:6>JN11CK"
                                  "<MY_GRIDSQUARE:6>JN11CK<RANDOM:1>Y<DXCC:3>281"
                                  "<CQZ:2>14<ITUZ:2>37<CONT:2>EU<QSL_VIA:6>EA3MGR<TX_PWR:3>100<RIG:6>FT-817"
                                  "<STATE:2>NY<IOTA:6>EU-004<dme:5>08001<EOR>"));
    }

    // The conditions of the fields, one contact per row: what its line
    // holds and what it does not.
    void condiciones_data() {
        // Each row's map replaces those columns of the default contact. Every fragment in contiene
        // must appear in its line, and none in noContiene may.
        QTest::addColumn<QVariantMap>("columnas");
        QTest::addColumn<QByteArrayList>("contiene");
        QTest::addColumn<QByteArrayList>("noContiene");
        const QByteArrayList nada;
        QTest::newRow("direct card and a manager")
            << QVariantMap{{"QSLE", "D"}, {"QSLManager", "W1AW"}}
            << QByteArrayList{"<QSL_SENT:1>Y<QSL_VIA:1>D<QSL_RCVD:1>N", "<QSL_VIA:4>W1AW"} << nada;
        QTest::newRow("no card sent") << QVariantMap{{"QSLE", ""}} << QByteArrayList{"<QSL_SENT:1>N<QSL_RCVD:1>N"}
                                      << QByteArrayList{"QSL_VIA", "QSL_RCVD_VIA"};
        // Only an upper-case B or D counts as a card, so "b" and "?" both give N.
        QTest::newRow("a route other than B or D is no card")
            << QVariantMap{{"QSLE", "b"}, {"QSLR", "?"}} << QByteArrayList{"<QSL_SENT:1>N", "<QSL_RCVD:1>N"}
            << QByteArrayList{"QSL_VIA"};
        QTest::newRow("received direct, sent by bureau")
            << QVariantMap{{"QSLE", "B"}, {"QSLR", "D"}} << QByteArrayList{"<QSL_VIA:1>B<QSL_RCVD:1>Y<QSL_RCVD_VIA:1>D"}
            << nada;
        QTest::newRow("received direct, none sent")
            << QVariantMap{{"QSLR", "D"}} << QByteArrayList{"<QSL_RCVD:1>Y<QSL_RCVD_VIA:1>D"} << nada;
        QTest::newRow("received by bureau, none sent: the reader's own default")
            << QVariantMap{{"QSLR", "B"}} << QByteArrayList{"<QSL_RCVD:1>Y"} << QByteArrayList{"QSL_RCVD_VIA"};
        QTest::newRow("frequency 0: no band")
            << QVariantMap{{"Frecuencia", 0.0}} << QByteArrayList{"<FREQ:1>0"} << QByteArrayList{"<BAND", "FREQ_RX"};
        QTest::newRow("14.025 MHz") << QVariantMap{{"Frecuencia", 14.025}}
                                    << QByteArrayList{"<BAND:3>20m<FREQ:6>14.025"} << nada;
        QTest::newRow("136 kHz") << QVariantMap{{"Frecuencia", 0.136}} << QByteArrayList{"<FREQ:4>.136"} << nada;
        QTest::newRow("a frequency outside every band")
            << QVariantMap{{"Frecuencia", 15.0}} << QByteArrayList{"<FREQ:2>15"} << QByteArrayList{"<BAND"};
        // An end at exactly 00:00 is treated like a contact with no end.
        QTest::newRow("end at 00:00 is not written")
            << QVariantMap{{"HoraFin", Momento(2024, 5, 1, 0, 0)}} << nada << QByteArrayList{"TIME_OFF"};
        QTest::newRow("no end") << QVariantMap{{"HoraFin", QVariant()}} << nada << QByteArrayList{"TIME_OFF"};
        QTest::newRow("end at 00:01") << QVariantMap{{"HoraFin", Momento(2024, 5, 1, 0, 1)}}
                                      << QByteArrayList{"<TIME_OFF:4>0001"} << nada;
        QTest::newRow("complete ?") << QVariantMap{{"Completado", "?"}} << QByteArrayList{"<QSO_COMPL:1>?"} << nada;
        QTest::newRow("complete NO") << QVariantMap{{"Completado", "NO"}} << QByteArrayList{"<QSO_COMPL:2>NO"} << nada;
        // Only SI is translated, to YES. Any other value, even "si", is written as stored.
        QTest::newRow("complete si is not SI")
            << QVariantMap{{"Completado", "si"}} << QByteArrayList{"<QSO_COMPL:2>si"} << nada;
        // TX_PWR keeps the number at the start of OutPwr ("2.5 W" gives 2.5, "100W" gives 100). A
        // value with no number, such as QRP, leaves the field out.
        QTest::newRow("power of QRP") << QVariantMap{{"OutPwr", "QRP"}} << nada << QByteArrayList{"TX_PWR"};
        QTest::newRow("power of 2.5 W") << QVariantMap{{"OutPwr", "2.5 W"}} << QByteArrayList{"<TX_PWR:3>2.5"} << nada;
        // The comment is trimmed only at its end, so blanks alone leave it empty and unwritten.
        // The name is not trimmed, so two blanks give NAME:2.
        QTest::newRow("comment of blanks") << QVariantMap{{"Observacio", "   "}} << nada << QByteArrayList{"COMMENT"};
        QTest::newRow("comment keeps its leading blanks")
            << QVariantMap{{"Observacio", "  ok "}} << QByteArrayList{"<COMMENT:4>  ok"} << nada;
        QTest::newRow("name of two blanks")
            << QVariantMap{{"Nombre", "  "}} << QByteArrayList{"<NAME:2>  <QSO_COMPL"} << nada;
        QTest::newRow("zones and entity of 0 or none")
            << QVariantMap{{"CodDXCC", 0}, {"ZonaCQ", QVariant()}, {"ZonaITU", 0}, {"Continente", QVariant()}} << nada
            << QByteArrayList{"DXCC", "CQZ", "ITUZ", "CONT"};
        // Values are written as they stand, and the length tells a reader where each one ends:
        // "a<b>:c <EOR>" is 12 characters, "<x:3>" is 5.
        QTest::newRow("signs of the syntax inside values")
            << QVariantMap{{"Observacio", "a<b>:c <EOR>"}, {"Nombre", "<x:3>"}}
            << QByteArrayList{"<COMMENT:12>a<b>:c <EOR>", "<NAME:5><x:3>"} << nada;
        QTest::newRow("accents in the code page") << QVariantMap{{"Poblacion", QString::fromUtf8("Lleida · Camí")}}
                                                  << QByteArrayList{"<QTH:13>Lleida \xB7 Cam\xED"} << nada;
        // SWL is always written, as Y or N (N in the full record). RANDOM appears only when true,
        // never as N.
        QTest::newRow("SWL and random") << QVariantMap{{"SWL", true}, {"Random", false}} << QByteArrayList{"<SWL:1>Y"}
                                        << QByteArrayList{"RANDOM"};
        // Modes by the ADIF enumeration, with the submode where ADIF puts a
        // mode under another.
        QTest::newRow("FT4 under MFSK") << QVariantMap{{"Modo", "FT4"}}
                                        << QByteArrayList{"<MODE:4>MFSK<SUBMODE:3>FT4<SWL"} << nada;
        QTest::newRow("OLIV as OLIVIA") << QVariantMap{{"Modo", "OLIV"}} << QByteArrayList{"<MODE:6>OLIVIA<SWL"}
                                        << nada;
        QTest::newRow("MSK as MSK144") << QVariantMap{{"Modo", "MSK"}} << QByteArrayList{"<MODE:6>MSK144<SWL"} << nada;
        QTest::newRow("PSK as it is") << QVariantMap{{"Modo", "PSK"}} << QByteArrayList{"<MODE:3>PSK<SWL"}
                                      << QByteArrayList{"SUBMODE"};
        QTest::newRow("a mode another import cut, whole again")
            << QVariantMap{{"Modo", "CONT"}} << QByteArrayList{"<MODE:8>CONTESTI<SWL"} << nada;
        QTest::newRow("a cut submode: its mode, and the submode when only one begins so")
            << QVariantMap{{"Modo", "PSK3"}} << QByteArrayList{"<MODE:3>PSK<SUBMODE:5>PSK31<SWL"} << nada;
        // PSK6 is the start of more than one submode, so only the mode PSK can be told and SUBMODE
        // is left out.
        QTest::newRow("a cut submode of several")
            << QVariantMap{{"Modo", "PSK6"}} << QByteArrayList{"<MODE:3>PSK<SWL"} << QByteArrayList{"SUBMODE"};
        QTest::newRow("a submode stored as the mode, in lower case")
            << QVariantMap{{"Modo", "usb"}} << QByteArrayList{"<MODE:3>SSB<SUBMODE:3>USB<SWL"} << nada;
        // A mode outside the enumeration goes only to APP_MAREL_MODE, and no MODE field is
        // written.
        QTest::newRow("a mode ADIF does not know: the program's own field")
            << QVariantMap{{"Modo", "XY"}} << QByteArrayList{"<APP_MAREL_MODE:2>XY<SWL"} << QByteArrayList{"<MODE"};
        QTest::newRow("no mode") << QVariantMap{{"Modo", ""}} << nada << QByteArrayList{"<MODE:", "APP_MAREL"};
        QTest::newRow("no own call or locator")
            << QVariantMap{{"IndUsado", ""}, {"MiLocator", ""}} << nada
            << QByteArrayList{"OPERATOR", "STATION_CALLSIGN", "OWN_GRIDSQ", "MY_GRIDSQUARE"};
        QTest::newRow("award references: blanks trimmed, empty ones left out")
            << QVariantMap{{"Diploma1", "   "}, {"Diploma2", QVariant()}, {"Diploma3", " 28001"}}
            << QByteArrayList{"<dme:5>28001<EOR>"} << QByteArrayList{"STATE", "IOTA"};
    }
    void condiciones() {
        QFETCH(QVariantMap, columnas);
        QFETCH(QByteArrayList, contiene);
        QFETCH(QByteArrayList, noContiene);
        // One contact per row, so the export has exactly one record line to search.
        log_->Contacto(QStringLiteral("EA3XYZ"), columnas);
        const QList<QByteArray> r = Registros(Exportar());
        QCOMPARE(r.size(), 1);
        // Each failure message shows the whole exported line.
        for (const QByteArray& c : contiene) QVERIFY2(r[0].contains(c), r[0] + " lacks " + c);
        for (const QByteArray& c : noContiene) QVERIFY2(!r[0].contains(c), r[0] + " holds " + c);
    }

    // The command: the dialog as it is set up, the progress window, the
    // closing message; cancelling writes nothing.
    void orden() {
        log_->Contacto(QStringLiteral("EA3AAA"));
        log_->Contacto(QStringLiteral("EA3BBB"));
        QList<vb::DialogRecord> dialogos;
        QString respuesta;
        // Every dialog is recorded. While respuesta is empty the dialog is answered with Cancel;
        // once it is set, the answer is that path.
        vb::SetDialogResponder([&](const vb::DialogRecord& r) {
            dialogos << r;
            return respuesta.isEmpty() ? vb::DialogAnswer::Cancel() : vb::DialogAnswer::Path(respuesta);
        });
        QList<int> barras;
        // The bar's value is recorded on every status refresh while the bar is visible, so barras
        // traces the export's progress.
        WEstado::SetObserver([&](const WEstado& e) {
            if (e.ProgressBar1->isVisible()) barras << int(e.Value());
        });
        EstadoClavesMostradas();

        // This first click is cancelled: the dialog's settings are checked, and no message, status
        // key or .adi file may follow.
        ExportarADIF_Click();
        QCOMPARE(dialogos.size(), 1);
        const vb::DialogRecord& d = dialogos[0];
        QCOMPARE(d.kind, vb::DialogKind::Save);
        QCOMPARE(d.initialFolder, CarpetaPrograma());
        QCOMPARE(d.fileName, QStringLiteral("*.adi"));
        QCOMPARE(d.defaultExt, QStringLiteral("adi"));
        QVERIFY(d.overwritePrompt);
        QCOMPARE(d.filter, ObtenerTexto("FicherosADIF") + " (*.adi)|*.adi");
        QVERIFY(log_->mensajes.isEmpty());
        QVERIFY(EstadoClavesMostradas().isEmpty());
        QCOMPARE(QDir(log_->carpeta()).entryList({"*.adi"}).size(), 0);

        respuesta = Fichero();
        // The second click has a path. Both contacts are written, the last progress value 2 equals
        // the number of contacts, the status window ends hidden, and exactly one information
        // message closes the export.
        ExportarADIF_Click();
        QCOMPARE(Registros(Leer(Fichero())).size(), 2);
        QCOMPARE(EstadoClavesMostradas(), QStringList{"ExportandoLog"});
        QVERIFY(!barras.isEmpty());
        QCOMPARE(barras.last(), 2);
        QVERIFY(!EstadoVisible());
        QCOMPARE(log_->mensajes.size(), 1);
        QCOMPARE(log_->mensajes[0].text, ObtenerTexto("ExportacionOK"));
        QCOMPARE(log_->mensajes[0].style, int(vb::vbInformation));
        QCOMPARE(log_->mensajes[0].title, ObtenerTexto("Atencion"));
        // The observer captures barras by reference, so it is cleared before this test returns.
        WEstado::SetObserver({});
    }

    // Deliberate mend: the file is written under another name and renamed
    // over the chosen one at the end, so that a write that fails half-way
    // leaves an older file whole, shows a translated failure and never
    // "ExportacionOK".
    void escrituraFallida() {
        // 3,000 generated contacts make the file grow far past 64 KiB.
        GenerarLog(BDLog, 3000);
        // The chosen file already holds these bytes, so the test can check they come through the
        // failed export unchanged.
        const QByteArray antiguo = "an older file the user keeps\r\n";
        {
            QFile f(Fichero());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(antiguo);
        }
        vb::SetDialogResponder([this](const vb::DialogRecord&) { return vb::DialogAnswer::Path(Fichero()); });

        // The process may write no file past 64 KiB: the export of 3,000
        // contacts fails on its way, the log (read only) is not touched.
        std::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the
        // process. The old limit is restored right after the click, so the reads below and later
        // tests are not limited.
        rlimit antes{};
        getrlimit(RLIMIT_FSIZE, &antes);
        rlimit limite = antes;
        limite.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &limite);
        const bool bien = vb::RunGuarded([] { ExportarADIF_Click(); });
        setrlimit(RLIMIT_FSIZE, &antes);

        QVERIFY(!bien);
        QCOMPARE(Leer(Fichero()), antiguo);
        // "salida.adi" is the only file whose name contains "salida", so no file written under
        // another name is left behind.
        QCOMPARE(QDir(log_->carpeta()).entryList(QDir::Files).filter(QStringLiteral("salida")),
                 QStringList{"salida.adi"});
        QCOMPARE(log_->mensajes.size(), 1);
        QVERIFY(log_->mensajes[0].text.contains(Fichero()));
        // The failure message names the chosen path and carries the Spanish text for a failed
        // write.
        QVERIFY(log_->mensajes[0].text.contains(QStringLiteral("No se ha podido escribir")));
        QVERIFY(!EstadoVisible());

        // A folder that is not there: the same message, nothing written.
        log_->mensajes.clear();
        // The folder "falta" is never created, so the path points into a folder that does not
        // exist.
        const QString otro = QDir(log_->carpeta()).filePath(QStringLiteral("falta/salida.adi"));
        vb::SetDialogResponder([&](const vb::DialogRecord&) { return vb::DialogAnswer::Path(otro); });
        QVERIFY(!vb::RunGuarded([] { ExportarADIF_Click(); }));
        QCOMPARE(log_->mensajes.size(), 1);
        QVERIFY(log_->mensajes[0].text.contains(otro));
    }

    void logVacio() {
        const QByteArray contenido = Exportar();
        // With no contacts, the file is exactly the header and the <EOH> line, and no record
        // follows.
        QCOMPARE(contenido, UnicodeATexto8Bits(CabeceraADIF()) + "\r\n<EOH>\r\n");
    }
};

MAREL_TEST_MAIN(TstExportacionADIF)
#include "tst_exportacionadif.moc"
