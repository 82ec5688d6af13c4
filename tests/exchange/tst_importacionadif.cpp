/*
 * Tests the ADIF import through the program's own entry points: each test writes bytes to a file
 * in the test log's folder, runs ImportarFicheroADIF or the menu command, and reads the stored
 * rows back from the Log table with the helpers below. init builds a fresh LogDePrueba and names
 * award slots 1 to 3 before loading them, so award fields in the files have slots to land in.
 * cleanup clears the dialog, help and status hooks and resets the language, since these are global
 * and would carry into the next test. Round-trip tests export with ExportarFicheroADIF, empty the
 * tables, import again and compare rows after ComoVuelven has applied what the format changes.
 */
#include <QDir>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QtTest>

#include "../logbook/LogDePrueba.h"
#include "LogGenerado.h"
#include "PruebaPrincipal.h"
#include "core/Estado.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "db/Statement.h"
#include "exchange/ExportacionADIF.h"
#include "exchange/ImportacionADIF.h"
#include "logbook/WDatosLog.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/Names.h"
#include "radio/Contadores.h"
#include "reports/Diplomas.h"

namespace {

// Every column of every row of the log but its record number, as stored,
// in the order of the record numbers.
QList<QVariantMap> Filas() {
    // Each row is a map keyed by column name, so later comparisons look columns up by name and do
    // not depend on their order in the table.
    QList<QVariantMap> filas;
    // The ORDER BY makes the list the same between calls, so index 0 is always the row with the
    // lowest record number.
    db::Statement st(BDLog.connection(), QStringLiteral("SELECT * FROM Log ORDER BY NroRegistro"));
    while (st.step()) {
        QVariantMap fila;
        for (int i = 0; i < st.columnCount(); ++i)
            if (st.columnName(i) != QLatin1String("NroRegistro")) fila[st.columnName(i)] = st.raw(i);
        filas << fila;
    }
    return filas;
}

// A null shows as the marker "<Null>" rather than as an empty text, so a null and an empty string
// never compare equal; an expectation such as "QSLR=" therefore means an empty string, not a
// missing value.
QString Texto(const QVariant& v) { return v.isNull() ? QStringLiteral("<Null>") : v.toString(); }

// The rows of a query, each as its columns joined by blanks, joined by ", ".
QString Resumen(const QString& consulta) {
    QStringList filas;
    db::Statement st(BDLog.connection(), consulta);
    while (st.step()) {
        QStringList columnas;
        // Unlike Filas, values go through toString, so a count prints as plain digits and a null
        // column as an empty text.
        for (int i = 0; i < st.columnCount(); ++i) columnas << st.value(i).toString();
        filas << columnas.join(QLatin1Char(' '));
    }
    // Example: rows ("CW", 251) and ("FT4", 10) give "CW 251, FT4 10"; no rows give an empty
    // string. An empty first column leaves a leading blank, as in " EN11WF 6".
    return filas.join(QStringLiteral(", "));
}

// The real files other programs wrote, in the shared test files.
QString FicheroReal(const QString& nombre) {
    // MAREL_SHARED_DIR is pasted as a string literal at build time; the path is returned whether
    // or not the file exists, and ficherosReales checks that itself.
    return QDir(QStringLiteral(MAREL_SHARED_DIR "/fixtures/adif")).absoluteFilePath(nombre);
}

// What the format changes by design in a contact written and read back:
// an end of 00:00 (or none) is not written and comes back as the start's
// day at 00:00, a remark loses its trailing blanks, and the rows come back
// in date order.
void ComoVuelven(QList<QVariantMap>& filas) {
    // The rows are changed in place, so callers pass a copy of the rows taken before the export.
    for (QVariantMap& f : filas) {
        // Any end at midnight is caught by its text. Example: start "2023-06-01 12:00:00", end
        // "2023-06-02 00:00:00" becomes "2023-06-01 00:00:00", left(10) taking the date part of
        // the start.
        if (f["HoraFin"].toString().endsWith(QLatin1String("00:00:00")))
            f["HoraFin"] = f["FechaHora"].toString().left(10) + QStringLiteral(" 00:00:00");
        QString observaciones = f["Observacio"].toString();
        while (observaciones.endsWith(QLatin1Char(' '))) observaciones.chop(1);
        f["Observacio"] = observaciones;
    }
    // The stable sort keeps record-number order among rows of equal start, which must match the
    // order the import stores them in; comparing texts sorts by time because the layout is fixed
    // width, year first.
    std::stable_sort(filas.begin(), filas.end(), [](const QVariantMap& a, const QVariantMap& b) {
        return a["FechaHora"].toString() < b["FechaHora"].toString();
    });
}

// The size is compared first so the loop never indexes past despues. Each column of each earlier
// row is compared by its Texto form; a column absent from despues reads as a null and shows as
// "<Null>", while columns found only in despues are not checked. The failure names the row, the
// column, and both values.
void CompararFilas(const QList<QVariantMap>& antes, const QList<QVariantMap>& despues) {
    QCOMPARE(despues.size(), antes.size());
    for (int i = 0; i < antes.size(); ++i)
        for (auto it = antes[i].begin(); it != antes[i].end(); ++it)
            QVERIFY2(Texto(it.value()) == Texto(despues[i][it.key()]),
                     qPrintable(QStringLiteral("row %1 %2: %3 became %4")
                                    .arg(i)
                                    .arg(it.key(), Texto(it.value()), Texto(despues[i][it.key()]))));
}

}  // namespace

// Each private slot is a test run by QtTest between init and cleanup, so every test starts on an
// empty log in its own folder owned by log_.
class TstImportacionADIF : public QObject {
    Q_OBJECT

    std::unique_ptr<LogDePrueba> log_;

    // The path lies in log_'s folder, so this may only be called while log_ exists, between init
    // and cleanup.
    QString Fichero(const QString& nombre = QStringLiteral("entrada.adi")) const {
        return QDir(log_->carpeta()).filePath(nombre);
    }

    // WriteOnly truncates an existing file, so tests can write "entrada.adi" again; on failure to
    // open, the returned path is empty.
    QString Escribir(const QByteArray& contenido, const QString& nombre = QStringLiteral("entrada.adi")) {
        QFile f(Fichero(nombre));
        if (!f.open(QIODevice::WriteOnly)) return {};
        // The QFile closes when it leaves scope, which flushes the bytes before the path reaches
        // the importer.
        f.write(contenido);
        return f.fileName();
    }

    // Each call replaces the same file, but the rows it imports add to those already in the log:
    // mensajeFinal ends with 4 rows from two imports.
    void Importar(const QByteArray& contenido) { ImportarFicheroADIF(Escribir(contenido)); }

private slots:
    // The slot names are set before CargarDiplomas loads them; they decide where award tags go,
    // e.g. IOTA to Diploma2, STATE to the slot named WAS, DME to Diploma3 whatever the letter
    // case.
    void init() {
        log_ = std::make_unique<LogDePrueba>();
        NombrarDiploma(1, QStringLiteral("WAS"), QString());
        NombrarDiploma(2, QStringLiteral("IOTA"), QString());
        NombrarDiploma(3, QStringLiteral("dme"), QString());
        CargarDiplomas();
    }
    void cleanup() {
        // Empty functions remove hooks set by orden and dialogosReales, whose lambdas capture
        // locals of those tests that no longer exist.
        vb::SetDialogResponder({});
        vb::SetHelpHook({});
        WEstado::SetObserver({});
        log_.reset();
        // Tests that change the language set it back to 1 here, so the next test starts from the
        // same language.
        Idioma = 1;
    }

    // The reading rules, one file per row: how many contacts it gives, and
    // what the first of them holds ("Column=value", as stored).
    void lectura_data() {
        // The raw bytes of one file, written as they stand.
        QTest::addColumn<QByteArray>("contenido");
        // The number of rows the file must give.
        QTest::addColumn<int>("filas");
        // Columns of the first row as "Column=value"; only the columns a case concerns are listed.
        QTest::addColumn<QStringList>("esperado");

        // r is the smallest complete record; base holds the two columns every row built from r
        // must have.
        const QByteArray r = "<QSO_DATE:8>20240105<TIME_ON:4>1030<CALL:4>EA3X<EOR>";
        const QStringList base{"Estacion=EA3X", "FechaHora=2024-01-05 10:30:00"};
        QTest::newRow("no header, one line") << r << 1 << base;
        // A header line, the end of header, then two copies of r: two rows.
        QTest::newRow("as the export writes it")
            << QByteArray("Generated with X (y)\r\n<EOH>\r\n") + r + "\r\n" + r + "\r\n"
            << 2 << base;
        QTest::newRow("header fields on their own lines")
            << QByteArray("Log of EA3X\r\n<ADIF_VER:5>3.1.0\r\n<PROGRAMID:4>Test\r\n<EOH>\r\n") + r << 1 << base;
        QTest::newRow("header text, fields and data on one line")
            << QByteArray("Made by a program <ADIF_VER:3>3.1 <eoh> ") + r << 1 << base;
        QTest::newRow("lower-case tags, end of header and record")
            << QByteArray("x\n<eoh>\n<qso_date:8>20240105<Time_On:4>1030<call:4>EA3X<eor>") << 1 << base;
        QTest::newRow("LF only") << QByteArray("x\n<EOH>\n<CALL:4>EA3X\n<QSO_DATE:8>20240105\n<EOR>\n") << 1
                                 << QStringList{"Estacion=EA3X", "FechaHora=2024-01-05 00:00:00"};
        QTest::newRow("CR only") << QByteArray("x\r<EOH>\r<CALL:4>EA3X\r<QSO_DATE:8>20240105\r<EOR>\r") << 1
                                 << QStringList{"Estacion=EA3X", "FechaHora=2024-01-05 00:00:00"};
        QTest::newRow("type indicators") << QByteArray("<QSO_DATE:8:D>20240105<TIME_ON:4:T>1030<CALL:4:S>EA3X<EOR>")
                                         << 1 << base;
        QTest::newRow("unknown and application fields are passed over")
            << QByteArray("<APP_LOTW_RXQSL:19>2024-01-06 11:00:00<MY_SIG:3>WWF") + r << 1 << base;
        QTest::newRow("text between fields, as confirmation services write it")
            << QByteArray("<CALL:4>EA3X // a note <QSO_DATE:8>20240105 // another\r\n<TIME_ON:4>1030 <EOR>") << 1
            << base;
        // Departure: a tag holds no "<", so a lone "<" in a comment does not
        // swallow the field after it.
        QTest::newRow("a lone < in the text between fields")
            << QByteArray("<CALL:4>EA3X a < b <QSO_DATE:8>20240105<TIME_ON:4>1030<EOR>") << 1 << base;
        // The trailing CALL has no <EOR>, so no second row is made.
        QTest::newRow("a last record without <EOR> is lost") << r + "<CALL:4>EA3Y" << 1 << base;
        // With esperado empty, lectura only checks that no row was stored and never reads f[0].
        QTest::newRow("no < at all") << QByteArray("just some text\r\nand more\r\n") << 0 << QStringList{};
        QTest::newRow("seconds of the start are dropped")
            << QByteArray("<QSO_DATE:8>20240105<TIME_ON:6>103059<CALL:4>EA3X<EOR>") << 1 << base;
        // Without QSO_DATE the TIME_ON of 10:30 is dropped too: the start is fixed and the end
        // follows it as the start's day at 00:00.
        QTest::newRow("no date: 1 January 2000 at 00:00, the start time unused")
            << QByteArray("<TIME_ON:4>1030<CALL:4>EA3X<EOR>") << 1
            << QStringList{"FechaHora=2000-01-01 00:00:00", "HoraFin=2000-01-01 00:00:00"};
        QTest::newRow("no end: the start's day at 00:00") << r << 1 << QStringList{"HoraFin=2024-01-05 00:00:00"};
        QTest::newRow("an end after the start")
            << QByteArray("<TIME_OFF:4>1045") + r << 1 << QStringList{"HoraFin=2024-01-05 10:45:00"};
        // Deliberate mend: an end read earlier than the start is the next day's.
        QTest::newRow("an end earlier than the start is on the next day")
            << QByteArray("<QSO_DATE:8>20001231<TIME_ON:4>2350<TIME_OFF:4>0115<CALL:4>EA3X<EOR>") << 1
            << QStringList{"FechaHora=2000-12-31 23:50:00", "HoraFin=2001-01-01 01:15:00"};
        // 20M gives 14, the band's lower edge as stored.
        QTest::newRow("band without frequency: its lower edge")
            << QByteArray("<BAND:3>20M<CALL:4>EA3X<EOR>") << 1 << QStringList{"Frecuencia=14"};
        // A FREQ of 0 counts as none, so the band fills it: 20m gives 14 and BAND_RX 2m gives 144
        // in FrecDown.
        QTest::newRow("band with frequency 0 too") << QByteArray("<FREQ:1>0<BAND:3>20m<BAND_RX:2>2m<EOR>") << 1
                                                   << QStringList{"Frecuencia=14", "FrecDown=144"};
        QTest::newRow("a band nobody has") << QByteArray("<BAND:4>99XX<EOR>") << 1 << QStringList{"Frecuencia=0"};
        // "14,025" reads as 14; the 40m band is not used because the frequency read is not 0.
        QTest::newRow("a frequency with a comma stops at it")
            << QByteArray("<FREQ:6>14,025<BAND:3>40m<EOR>") << 1 << QStringList{"Frecuencia=14"};
        QTest::newRow("frequencies") << QByteArray("<FREQ:7>435.100<FREQ_RX:6>145.90<EOR>") << 1
                                     << QStringList{"Frecuencia=435.1", "FrecDown=145.9"};
        // Y with no route gives B; with no QSL_RCVD the received card stays empty.
        QTest::newRow("card sent, no route: bureau")
            << QByteArray("<QSL_SENT:1>Y<EOR>") << 1 << QStringList{"QSLE=B", "QSLR="};
        QTest::newRow("a date of sending alone")
            << QByteArray("<QSLSDATE:8>20240101<EOR>") << 1 << QStringList{"QSLE=B"};
        QTest::newRow("card not sent") << QByteArray("<QSL_SENT:1>N<QSL_RCVD:1>N<EOR>") << 1
                                       << QStringList{"QSLE=", "QSLR="};
        QTest::newRow("a later N does not take the card back")
            << QByteArray("<QSL_SENT:1>Y<QSL_SENT:1>N<EOR>") << 1 << QStringList{"QSLE=B"};
        // QSL_VIA sets both routes although it comes before the Y flags.
        QTest::newRow("one route for both cards")
            << QByteArray("<QSL_VIA:1>D<QSL_RCVD:1>Y<QSL_SENT:1>Y<EOR>") << 1 << QStringList{"QSLE=D", "QSLR=D"};
        // A one-letter QSL_VIA is a route, a longer one a manager; both tags are taken.
        QTest::newRow("route and manager") << QByteArray("<QSL_SENT:1>Y<QSL_VIA:1>D<QSL_VIA:6>EA3MGR<EOR>") << 1
                                           << QStringList{"QSLE=D", "QSLManager=EA3MGR"};
        QTest::newRow("each card's own route")
            << QByteArray("<QSL_SENT:1>Y<QSL_VIA:1>B<QSL_RCVD:1>Y<QSL_RCVD_VIA:1>D<EOR>") << 1
            << QStringList{"QSLE=B", "QSLR=D"};
        QTest::newRow("the sent card's route")
            << QByteArray("<QSL_SENT:1>Y<QSL_SENT_VIA:1>D<QSL_RCVD:1>Y<EOR>") << 1 << QStringList{"QSLE=D", "QSLR=B"};
        // The unknown route E is ignored and the received card falls back to B.
        QTest::newRow("a route other than B or D is not taken")
            << QByteArray("<QSL_RCVD:1>Y<QSL_RCVD_VIA:1>E<EOR>") << 1 << QStringList{"QSLR=B"};
        // The square is copied to Locator while the comment stays whole in Observacio.
        QTest::newRow("a square in the comment")
            << QByteArray("<COMMENT:11>tnx JN11 73<EOR>") << 1 << QStringList{"Locator=JN11", "Observacio=tnx JN11 73"};
        // A locator found in text is stored upper-cased.
        QTest::newRow("a locator in the comment")
            << QByteArray("<COMMENT:9>in jn11ab<EOR>") << 1 << QStringList{"Locator=JN11AB"};
        QTest::newRow("a square in the town")
            << QByteArray("<QTH:9>Reus JN01<EOR>") << 1 << QStringList{"Locator=JN01", "Poblacion=Reus JN01"};
        // GRIDSQUARE replaces the square taken from the comment read before it.
        QTest::newRow("the file's square wins, after the comment")
            << QByteArray("<COMMENT:9>in JN11AB<GRIDSQUARE:6>in80xa<EOR>") << 1 << QStringList{"Locator=IN80XA"};
        // The WWL read first is not replaced by the square in a later comment.
        QTest::newRow("the file's square wins, before the comment")
            << QByteArray("<WWL:4>IN80<COMMENT:9>in JN11AB<EOR>") << 1 << QStringList{"Locator=IN80"};
        // Deliberate mend: remarks are joined by one blank, with none after
        // the last.
        QTest::newRow("two comments and a county") << QByteArray("<COMMENT:3>abc<CNTY:5>MA,Xy<COMMENT:3>def<EOR>") << 1
                                                   << QStringList{"Observacio=abc MA,Xy def"};
        // Trace: 60 a's, a blank and 9 b's are 70 characters, so the satellite name added to the
        // remark is cut after 9 of its 20 b's.
        QTest::newRow("a remark cut to its column")
            << QByteArray("<COMMENT:60>") + QByteArray(60, 'a') + "<SAT_NAME:20>" + QByteArray(20, 'b') + "<EOR>" << 1
            << QStringList{"Observacio=" + QString(60, 'a') + ' ' + QString(9, 'b')};
        // Deliberate mend: a value runs its declared length across a line end.
        QTest::newRow("a comment over two lines") << QByteArray("<COMMENT:8>tnx\r\nfer<CALL:4>EA3X<EOR>") << 1
                                                  << QStringList{"Observacio=tnx\r\nfer", "Estacion=EA3X"};
        // Only slot 2 gets a value; the others are empty strings.
        QTest::newRow("an award reference")
            << QByteArray("<IOTA:6>EU-004<EOR>") << 1 << QStringList{"Diploma2=EU-004", "Diploma1=", "Diploma3="};
        // Deliberate mend: award tags find their slot whatever the letter
        // case of either.
        QTest::newRow("award tags in any letter case")
            << QByteArray("<iota:6>EU-004<DME:5>08001<EOR>") << 1 << QStringList{"Diploma2=EU-004", "Diploma3=08001"};
        QTest::newRow("a state goes to the slot named WAS")
            << QByteArray("<STATE:2>NY<EOR>") << 1 << QStringList{"Diploma1=NY"};
        QTest::newRow("a slot's last reference wins")
            << QByteArray("<IOTA:6>EU-004<IOTA:6>EU-005<EOR>") << 1 << QStringList{"Diploma2=EU-005"};
        // No slot bears that name, since init named only WAS, IOTA and dme.
        QTest::newRow("references of no slot are dropped")
            << QByteArray("<SOTA_REF:9>EA3/BC-01<EOR>") << 1 << QStringList{"Diploma1=", "Diploma2=", "Diploma3="};
        // A blank inside a call becomes "/": "ea3x p" gives "EA3X/P"; SoloIndicativo keeps the
        // base call and OPERATOR goes to IndUsado, both upper-cased.
        QTest::newRow("calls upper-cased and in the stored form")
            << QByteArray("<CALL:6>ea3x p<OPERATOR:6>ea3aaa<EOR>") << 1
            << QStringList{"Estacion=EA3X/P", "SoloIndicativo=EA3X", "IndUsado=EA3AAA"};
        // The stored base call reads EA for EH: F/EH3XX gives EA3XX.
        QTest::newRow("a base call beginning EH")
            << QByteArray("<CALL:7>F/EH3XX<EOR>") << 1 << QStringList{"SoloIndicativo=EA3XX"};
        // MODE_SENT, read after MODE, replaces it, and "mfsk16" becomes the list mode MFSK.
        QTest::newRow("modes upper-cased, the later one wins")
            << QByteArray("<MODE:3>ssb<MODE_SENT:6>mfsk16<EOR>") << 1 << QStringList{"Modo=MFSK"};
        // Modes as other programs write them become the modes of the list;
        // what fits none keeps its first four letters.
        QTest::newRow("FT4 as a submode of MFSK")
            << QByteArray("<MODE:4>MFSK<SUBMODE:3>FT4<EOR>") << 1 << QStringList{"Modo=FT4"};
        QTest::newRow("the submode first, in any order")
            << QByteArray("<SUBMODE:3>q65<MODE:4>MFSK<EOR>") << 1 << QStringList{"Modo=Q65"};
        // JS8 matches no list mode, so the mode MFSK is kept.
        QTest::newRow("a submode of no list mode: the mode's")
            << QByteArray("<MODE:4>MFSK<SUBMODE:3>JS8<EOR>") << 1 << QStringList{"Modo=MFSK"};
        QTest::newRow("SSB with USB") << QByteArray("<MODE:3>SSB<SUBMODE:3>USB<EOR>") << 1 << QStringList{"Modo=SSB"};
        QTest::newRow("PSK31 written as the mode")
            << QByteArray("<MODE:5>PSK31<EOR>") << 1 << QStringList{"Modo=PSK"};
        QTest::newRow("PSK63 as a submode") << QByteArray("<MODE:3>PSK<SUBMODE:5>PSK63<EOR>") << 1
                                            << QStringList{"Modo=PSK"};
        QTest::newRow("OLIVIA") << QByteArray("<MODE:6>OLIVIA<SUBMODE:12>OLIVIA 8/500<EOR>") << 1
                                << QStringList{"Modo=OLIV"};
        QTest::newRow("PACKET") << QByteArray("<MODE:6>PACKET<EOR>") << 1 << QStringList{"Modo=PKT"};
        QTest::newRow("MSK144") << QByteArray("<MODE:6>MSK144<EOR>") << 1 << QStringList{"Modo=MSK"};
        QTest::newRow("JT65 with its submode")
            << QByteArray("<MODE:4>JT65<SUBMODE:5>JT65B<EOR>") << 1 << QStringList{"Modo=JT65"};
        // CONTESTI matches no list mode and keeps its first four letters.
        QTest::newRow("a mode of no list mode is cut")
            << QByteArray("<MODE:8>CONTESTI<EOR>") << 1 << QStringList{"Modo=CONT"};
        QTest::newRow("DIGITALVOICE with a submode of its own")
            << QByteArray("<MODE:12>DIGITALVOICE<SUBMODE:4>DSTAR<EOR>") << 1 << QStringList{"Modo=DIGI"};
        // The own field is kept as written, without upper-casing.
        QTest::newRow("the program's own mode field")
            << QByteArray("<APP_MAREL_MODE:3>Xyz<EOR>") << 1 << QStringList{"Modo=Xyz"};
        QTest::newRow("a mode of the file wins over the own field")
            << QByteArray("<APP_MAREL_MODE:3>Xyz<MODE:2>CW<EOR>") << 1 << QStringList{"Modo=CW"};
        // The own call and locator under the names of ADIF 3.
        QTest::newRow("the station's call wins over the operator")
            << QByteArray("<OPERATOR:6>EA3AAA<STATION_CALLSIGN:6>ea3bbb<EOR>") << 1 << QStringList{"IndUsado=EA3BBB"};
        // Deliberate mend: an operator that is a person's name is no call.
        QTest::newRow("an operator's first name is no call")
            << QByteArray("<OPERATOR:4>Greg<EOR>") << 1 << QStringList{"IndUsado="};
        QTest::newRow("an operator's call without the station's")
            << QByteArray("<OPERATOR:8>ea3aaa/p<EOR>") << 1 << QStringList{"IndUsado=EA3AAA/P"};
        // Trace: "EN34qu65" keeps its first six characters, "EN34qu", letter case included.
        QTest::newRow("the own locator as MY_GRIDSQUARE")
            << QByteArray("<MY_GRIDSQUARE:8>EN34qu65<EOR>") << 1 << QStringList{"MiLocator=EN34qu"};
        QTest::newRow("flags") << QByteArray("<SWL:1>Y<RANDOM:1>Y<EOR>") << 1 << QStringList{"SWL=1", "Random=1"};
        // Only a single upper-case Y sets a flag; "y" and "YES" give 0.
        QTest::newRow("flags other than Y")
            << QByteArray("<SWL:1>y<RANDOM:3>YES<EOR>") << 1 << QStringList{"SWL=0", "Random=0"};
        QTest::newRow("complete YES is SI") << QByteArray("<QSO_COMPL:3>YES<EOR>") << 1 << QStringList{"Completado=SI"};
        QTest::newRow("complete as read") << QByteArray("<QSO_COMPL:1>?<EOR>") << 1 << QStringList{"Completado=?"};
        // A record with no fields still stores a row: empty texts and 0 for the entity.
        QTest::newRow("no answer: empty")
            << QByteArray("<EOR>") << 1 << QStringList{"Completado=", "Estacion=", "CodDXCC=0", "Continente="};
        // ITUZ 37.4 is stored as the whole number 37.
        QTest::newRow("numbers and continent")
            << QByteArray("<DXCC:3>281<CQZ:2>14<ITUZ:4>37.4<CONT:2>EU<EOR>") << 1
            << QStringList{"CodDXCC=281", "ZonaCQ=14", "ZonaITU=37", "Continente=EU"};
        // Texts keep their blanks and case, as "57 " and "jn11ck" show; only PROP_MODE is
        // upper-cased.
        QTest::newRow("texts as read") << QByteArray(
                                              "<RST_SENT:3>599<RST_RCVD:3>57 <NAME:4>jose<OWN_GRIDSQ:6>jn11ck"
                                              "<PROP_MODE:3>sat<TX_PWR:4>100W<RIG:6>FT-817<EOR>")
                                       << 1
                                       << QStringList{"SuRST=599",     "MiRST=57 ",   "Nombre=jose", "MiLocator=jn11ck",
                                                      "TipoPropa=SAT", "OutPwr=100W", "Rig=FT-817"};
        QTest::newRow("a name of blanks") << QByteArray("<NAME:2>  <EOR>") << 1 << QStringList{"Nombre=  "};
        QTest::newRow("Windows-1252") << QByteArray("<NAME:4>Jos\xE9<QTH:6>\x80 Cam\xED<EOR>") << 1
                                      << QStringList{QString::fromUtf8("Nombre=José"),
                                                     QString::fromUtf8("Poblacion=€ Camí")};
        // Lengths count bytes: é is two, so NAME:5 is "Jos" plus 2; QTH:9 is € as 3, a blank,
        // "Cam" and í as 2.
        QTest::newRow("UTF-8, the length in bytes")
            << QByteArray("<NAME:5>Jos\xC3\xA9<QTH:9>\xE2\x82\xAC Cam\xC3\xAD<EOR>") << 1
            << QStringList{QString::fromUtf8("Nombre=José"), QString::fromUtf8("Poblacion=€ Camí")};
        // One broken UTF-8 sequence makes the whole value read as Windows-1252, giving the three
        // characters expected.
        QTest::newRow("bytes that are no UTF-8 read as Windows-1252")
            << QByteArray("<NAME:3>\xC3\x28z<EOR>") << 1 << QStringList{QString::fromUtf8("Nombre=Ã(z")};
        // Deliberate mend: texts are cut to their columns, continent, power
        // and award references too.
        QTest::newRow("texts cut to their columns")
            << QByteArray(
                   "<CALL:17>EA3XYZ/ABCDEFGHIJ<CONT:3>EUR<TX_PWR:12>100 W and up<IOTA:12>EU-004-ABCDE"
                   "<NAME:40>") +
                   QByteArray(40, 'n') + "<EOR>"
            << 1
            << QStringList{"Estacion=EA3XYZ/ABCDEFGH", "Continente=EU", "OutPwr=100 W and ", "Diploma2=EU-004-ABC",
                           "Nombre=" + QString(32, 'n')};
        // A tag with no length gives an empty value, which as the later CALL replaces EA3X.
        QTest::newRow("a field without length is empty")
            << QByteArray("<CALL:4>EA3X<CALL><EOR>") << 1 << QStringList{"Estacion="};
        // The length -3 reads as 0, so "EA3X" becomes text between fields.
        QTest::newRow("a negative length is 0") << QByteArray("<CALL:-3>EA3X<EOR>") << 1 << QStringList{"Estacion="};
        // Deliberate mend: past a name no field bears, the value is passed
        // over by its length, and an "<EOR>" inside it closes nothing.
        QTest::newRow("a field name past the reader's limit")
            << QByteArray("<") + QByteArray(300, 'X') + ":13>a <EOR> b <c>" + "<CALL:4>EA3X<EOR>" << 1
            << QStringList{"Estacion=EA3X"};
        // The declared length runs past the end of the file, so the second record is lost without
        // an error.
        QTest::newRow("a length past the end of the file")
            << QByteArray("<CALL:4>EA3X<EOR><CALL:2000000000>EA3Y<EOR>") << 1 << QStringList{"Estacion=EA3X"};
        // The 12 bytes "a<b>:c <EOR>" are taken as the value, syntax signs and all, and the CALL
        // record after them still gives one row.
        QTest::newRow("a value holding the signs of the syntax")
            << QByteArray("<COMMENT:12>a<b>:c <EOR><CALL:4>EA3X<EOR>") << 1
            << QStringList{"Observacio=a<b>:c <EOR>", "Estacion=EA3X"};
        // Each number is the double nearest to the decimal written, however
        // many digits it has.
        QTest::newRow("numbers of many digits")
            << QByteArray("<FREQ:17>1296.123456789012<FREQ_RX:17>0.100000000000001<DXCC:4>0291<CQZ:3>14.<EOR>")
            << 1 << QStringList{"Frecuencia=1296.123456789012", "FrecDown=0.100000000000001", "CodDXCC=291",
                                "ZonaCQ=14"};
        // The last digits are lost to rounding: 9007199254740993.5 has no exact double, and the
        // nearest one prints as 9007199254740994.
        QTest::newRow("numbers past the digits a double holds")
            << QByteArray("<FREQ:20>14.20000000000000017<FREQ_RX:18>9007199254740993.5<EOR>") << 1
            << QStringList{"Frecuencia=14.2", "FrecDown=9007199254740994"};
        QTest::newRow("the date 00010101 is the empty date")
            << QByteArray("<QSO_DATE:8>00010101<EOR>") << 1 << QStringList{"FechaHora=1899-12-30 00:00:00"};
    }
    void lectura() {
        QFETCH(QByteArray, contenido);
        QFETCH(int, filas);
        QFETCH(QStringList, esperado);
        Importar(contenido);
        const QList<QVariantMap> f = Filas();
        QCOMPARE(f.size(), filas);
        for (const QString& e : esperado) {
            // The text before the first '=' names the column; the contains check fails naming a
            // missing column, and QCOMPARE then shows the whole "Column=value" on a mismatch.
            const QString columna = e.section(QLatin1Char('='), 0, 0);
            QVERIFY2(f[0].contains(columna), qPrintable(columna));
            QCOMPARE(columna + '=' + Texto(f[0][columna]), e);
        }
    }

    // The file is read in pieces of 64 KiB: a record is read the same
    // wherever a piece ends in it, in a tag, a length, a type indicator or
    // a value.
    void registroEntrePiezas() {
        // Two records: the first with mixed-case tags, a type indicator and "<eor:0>"; the second
        // with no time and no frequency.
        const QByteArray registro =
            "<qso_date:8:d>20240105<TIME_ON:4>1030<Call:6>EA3XYZ<FREQ:6>14.195<eor:0>\r\n"
            "<QSO_DATE:8>20240106<CALL:4>EA3W<EOR>";
        // The second contact's missing frequency is stored as 0.
        const QString esperado = QStringLiteral("2024-01-05 10:30:00 EA3XYZ 14.195|2024-01-06 00:00:00 EA3W 0");
        const int pieza = 64 * 1024;
        const QByteArray cabecera = "<EOH>";
        // antes is the offset where the record starts: from 64 KiB minus the record size minus 1,
        // where it ends one byte before the boundary, up to 64 KiB, where it starts on it, so the
        // boundary falls once at every byte of the record.
        for (int antes = pieza - int(registro.size()) - 1; antes <= pieza; ++antes) {
            // Emptied each pass so Filas holds only this pass's two rows.
            BDLog.execute(QStringLiteral("DELETE FROM Log"));
            // Blanks after "<EOH>" pad the header text so the record starts exactly at offset
            // antes.
            Importar(cabecera + QByteArray(antes - int(cabecera.size()), ' ') + registro);
            QStringList contactos;
            for (const QVariantMap& f : Filas())
                contactos << Texto(f["FechaHora"]) + ' ' + Texto(f["Estacion"]) + ' ' + Texto(f["Frecuencia"]);
            QCOMPARE(contactos.join('|'), esperado);
        }
    }

    // Every column the import leaves without a value gets its filler.
    void sinNulos() {
        // A record with only a call leaves almost every column unset by the file.
        Importar("<CALL:4>EA3X<EOR>");
        const QList<QVariantMap> f = Filas();
        QCOMPARE(f.size(), 1);
        // Raw values are checked, so an empty string passes while a null fails, naming its column.
        for (auto it = f[0].begin(); it != f[0].end(); ++it) QVERIFY2(!it.value().isNull(), qPrintable(it.key()));
    }

    // Deliberate mend: a date or time that names no moment, or a number
    // that overflows, stops the import with one message naming the file,
    // the record and the value; nothing of the file is stored.
    void momentoNoValido_data() {
        QTest::addColumn<QByteArray>("registro");
        QTest::addColumn<QString>("valor");
        QTest::newRow("month 13") << QByteArray("<QSO_DATE:8>20241305") << "20241305";
        QTest::newRow("30 February") << QByteArray("<QSO_DATE:8>20240230") << "20240230";
        QTest::newRow("a short date") << QByteArray("<QSO_DATE:6>202401") << "202401";
        QTest::newRow("letters") << QByteArray("<QSO_DATE:8>2024O1O5") << "2024O1O5";
        QTest::newRow("hour 25") << QByteArray("<QSO_DATE:8>20240105<TIME_ON:4>2500") << "2500";
        QTest::newRow("one digit") << QByteArray("<QSO_DATE:8>20240105<TIME_ON:1>9") << "9";
        QTest::newRow("end minute 60") << QByteArray("<QSO_DATE:8>20240105<TIME_OFF:4>1060") << "1060";
        // 23:50 to 00:10 moves the end to the next day, which would be past 9999-12-31, so the
        // date is the value named.
        QTest::newRow("a day whose next is past 9999")
            << QByteArray("<QSO_DATE:8>99991231<TIME_ON:4>2350<TIME_OFF:4>0010") << "99991231";
        // Numbers no column can hold.
        QTest::newRow("a frequency overflowing") << QByteArray("<FREQ:5>1e999") << "1e999";
        QTest::newRow("an entity overflowing") << QByteArray("<DXCC:6>2E9999") << "2E9999";
        // Here the overflowing number is the field's length, not its value.
        QTest::newRow("a length overflowing") << QByteArray("<NAME:5E999>Jose") << "5E999";
    }
    void momentoNoValido() {
        QFETCH(QByteArray, registro);
        QFETCH(QString, valor);
        // The first record is valid and the second carries the bad value, so the check that
        // nothing is stored covers a record read before the failure; " 2" in the message matches
        // record 2.
        const QString fichero =
            Escribir("<CALL:4>EA3A<QSO_DATE:8>20240101<EOR>\r\n<CALL:4>EA3B" + registro + "<EOR>\r\n");
        // A contact stored beforehand must be the only row left afterwards, with the counters
        // unchanged.
        log_->Contacto(QStringLiteral("EA3OLD"));
        const QString antes = LogDePrueba::Contadores();
        // The import is expected to end abnormally, which RunGuarded reports by returning false.
        QVERIFY(!vb::RunGuarded([&] { ImportarFicheroADIF(fichero); }));
        QCOMPARE(log_->mensajes.size(), 1);
        const QString texto = log_->mensajes[0].text;
        QVERIFY2(texto.contains(fichero) && texto.contains(valor) && texto.contains(QStringLiteral(" 2")),
                 qPrintable(texto));
        QCOMPARE(Filas().size(), 1);
        QCOMPARE(LogDePrueba::Contadores(), antes);
        // The status window must be hidden again after the failure.
        QVERIFY(!EstadoVisible());
    }

    // The command: the open dialog as set up, the progress window following
    // the bytes read, the closing message only when something was stored.
    void orden() {
        QList<vb::DialogRecord> dialogos;
        QString respuesta;
        // Records each dialog the command opens; an empty respuesta answers Cancel, otherwise the
        // chosen path.
        vb::SetDialogResponder([&](const vb::DialogRecord& r) {
            dialogos << r;
            return respuesta.isEmpty() ? vb::DialogAnswer::Cancel() : vb::DialogAnswer::Path(respuesta);
        });
        QList<int> barras;
        WEstado::SetObserver([&](const WEstado& e) {
            // A value is recorded only while the progress bar is visible, each time the status
            // window notifies.
            if (e.ProgressBar1->isVisible()) barras << int(e.Value());
        });
        EstadoClavesMostradas();

        // With respuesta empty the dialog is cancelled, so no message appears and no status key is
        // shown.
        ImportADIF_Click();
        QCOMPARE(dialogos.size(), 1);
        const vb::DialogRecord& d = dialogos[0];
        QCOMPARE(d.kind, vb::DialogKind::Open);
        QCOMPARE(d.initialFolder, CarpetaPrograma());
        QCOMPARE(d.defaultExt, QStringLiteral("adi"));
        QVERIFY(!d.fileMustExist);
        // The filter is a description, a "|" and the patterns separated by ";".
        QCOMPARE(d.filter, ObtenerTexto("FicherosADIF") + " (*.adi / *.adif / *.adf / *.edi)|*.adi;*.adif;*.adf;*.edi");
        QVERIFY(log_->mensajes.isEmpty());
        QVERIFY(EstadoClavesMostradas().isEmpty());

        QByteArray contenido;
        // Each record is 86 bytes, so the 3000 make about 258,000 bytes, around four 64 KiB
        // pieces, and the bar moves more than once; the calls cycle through ten, EA3X0Y to EA3X9Y.
        for (int i = 0; i < 3000; ++i)
            contenido += "<QSO_DATE:8>20240105<TIME_ON:4>1030<CALL:6>EA3X" + QByteArray::number(i % 10) +
                         "Y<FREQ:4>14.2<GRIDSQUARE:4>JN11<EOR>\r\n";
        // The file has an upper-case name and extension and is found by the path the responder
        // returns.
        respuesta = Escribir(contenido, QStringLiteral("ENTRADA.ADI"));
        ImportADIF_Click();
        QCOMPARE(Filas().size(), 3000);
        QCOMPARE(EstadoClavesMostradas(), QStringList{"ImportandoLog"});
        QVERIFY(!barras.isEmpty());
        // The bar never moves back, and its last value is 200.
        QVERIFY(std::is_sorted(barras.begin(), barras.end()));
        QCOMPARE(barras.last(), 200);
        QVERIFY(!EstadoVisible());
        QCOMPARE(log_->mensajes.size(), 1);
        QCOMPARE(log_->mensajes[0].text, ObtenerTexto("ImportADIFOK").arg(3000));
        QCOMPARE(log_->mensajes[0].style, int(vb::vbExclamation));
        QCOMPARE(log_->mensajes[0].title, ObtenerTexto("Atencion"));
        QCOMPARE(LogDePrueba::Contadores(), QStringLiteral("L 20 m. JN11 T 3000/0; E 20 m. 281 T 3000/0"));
        // The dialog shows the file chosen last.
        ImportADIF_Click();
        // Answered again with the same path, this third call imports the file once more, hence
        // 6000 rows below.
        QCOMPARE(dialogos.last().fileName, respuesta);

        // A file with no record says nothing.
        log_->mensajes.clear();
        // The only record lacks <EOR>, so nothing is stored and no message is shown; the .edi
        // extension is accepted.
        respuesta = Escribir("<CALL:4>EA3X", QStringLiteral("sin.edi"));
        ImportADIF_Click();
        QVERIFY(log_->mensajes.isEmpty());
        QCOMPARE(Filas().size(), 6000);
    }

    // Deliberate mend: a file that cannot be read gives one message naming
    // it, and nothing is stored.
    void ficheroIlegible() {
        // An empty file, a path that does not exist, and a folder: each must fail on its own.
        const QString vacio = Escribir({}, QStringLiteral("vacio.adi"));
        const QString falta = Fichero(QStringLiteral("no-esta.adi"));
        for (const QString& f : {vacio, falta, log_->carpeta()}) {
            log_->mensajes.clear();
            // Each failure is expected to stop the call, with one message naming the path.
            QVERIFY(!vb::RunGuarded([&] { ImportarFicheroADIF(f); }));
            QCOMPARE(log_->mensajes.size(), 1);
            QVERIFY2(log_->mensajes[0].text.contains(f), qPrintable(log_->mensajes[0].text));
        }
        QCOMPARE(Filas().size(), 0);
    }

    // Deliberate mend: a slot may not bear the name of a field the reader
    // takes as its own.
    void nombresDeSlot_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("clave");
        // Field names the reader takes, in any letter case and including the markers EOR and EOH,
        // are refused with this text key.
        for (const char* n : {"CALL", "NAME", "state", "Cnty", "EOR", "EOH", "QSL_RCVD_VIA", "MODE_SENT"})
            QTest::newRow(n) << n << "NombreDiplomaCampoADIF";
        // Names the reader does not take pass, with an empty key.
        for (const char* n : {"SOTA", "WAE", "POTA_REF"}) QTest::newRow(n) << n << "";
    }
    void nombresDeSlot() {
        QFETCH(QString, nombre);
        QFETCH(QString, clave);
        // The names are checked for slot 4.
        QCOMPARE(ComprobarNombreDiploma(nombre, 4), clave);
    }

    // A varied log written and read back into an empty log: the same
    // contacts and counters, but for what the format changes by design.
    void idaYVuelta() {
        // A fourth slot is named so Diploma4 values are written and read back too.
        NombrarDiploma(4, QStringLiteral("Sota"), QString());
        CargarDiplomas();
        const QDateTime t(QDate(2023, 6, 1), QTime(12, 0), Qt::UTC);
        // A name of blanks, a remark holding the syntax signs, and values in all four slots.
        log_->Contacto("EA3AAA", {{"FechaHora", t},
                                  {"HoraFin", t.addSecs(600)},
                                  {"QSLE", "B"},
                                  {"QSLR", "D"},
                                  {"Nombre", "  "},
                                  {"Observacio", "a<b>:c > <EOR> d"},
                                  {"Diploma1", "NY"},
                                  {"Diploma2", "EU-004"},
                                  {"Diploma3", "08001"},
                                  {"Diploma4", "EA3/BC-001"}});
        // The end ten minutes before the next day, a non-ASCII name and town, and a manager.
        log_->Contacto("EA3BBB/P", {{"FechaHora", t},
                                    {"HoraFin", t.addDays(1).addSecs(-600)},
                                    {"QSLR", "D"},
                                    {"Nombre", QString::fromUtf8("José Muñoz")},
                                    {"Poblacion", QString::fromUtf8("L'Hospitalet €")},
                                    {"QSLManager", "EA3MGR"},
                                    {"OutPwr", "100"},
                                    {"Rig", "IC-7300"}});
        // A small frequency with FrecDown 0, both flags set, and numeric zones and entity.
        log_->Contacto("W1AW", {{"FechaHora", t.addDays(1)},
                                {"HoraFin", t.addDays(1).addSecs(120)},
                                {"Frecuencia", 0.136},
                                {"FrecDown", 0.0},
                                {"Completado", "?"},
                                {"SWL", true},
                                {"Random", true},
                                {"CodDXCC", 291},
                                {"ZonaCQ", 5},
                                {"ZonaITU", 8},
                                {"Continente", "NA"},
                                {"TipoPropa", "EME"},
                                {"Modo", "CW"}});
        // A satellite contact with both routes and a lower-case own locator.
        log_->Contacto("OH0X", {{"FechaHora", t.addDays(2)},
                                {"HoraFin", t.addDays(2).addSecs(60)},
                                {"Frecuencia", 435.1},
                                {"FrecDown", 145.9},
                                {"TipoPropa", "SAT"},
                                {"QSLE", "D"},
                                {"QSLR", "B"},
                                {"Completado", "NO"},
                                {"Locator", "KP03"},
                                {"MiLocator", "jn11ck"}});
        // Generated rows are added to the four made by hand.
        GenerarLog(BDLog, 300, 7);
        // The rows as the program keeps them: empty columns filled, counted.
        RecalcularContadores();
        QList<QVariantMap> antes = Filas();
        const QString contadores = LogDePrueba::Contadores();

        // Written to "entrada.adi" in the log's folder, the path read back below.
        ExportarFicheroADIF(Fichero());
        BDLog.execute("DELETE FROM Log");
        // Emptied with the log so that the counters after the import come from the imported rows
        // alone.
        BDLog.execute("DELETE FROM locators");
        BDLog.execute("DELETE FROM EntidadesDXCC");
        ImportarFicheroADIF(Fichero());
        const QList<QVariantMap> despues = Filas();

        // Only the earlier rows are adjusted; the rows read back are compared as stored.
        ComoVuelven(antes);
        CompararFilas(antes, despues);
        QCOMPARE(LogDePrueba::Contadores(), contadores);
    }

    // A contact of every mode of the list written and read back keeps its
    // mode; the file names each by the ADIF enumeration.
    void modosIdaYVuelta() {
        QStringList modos;
        // Index 0 of ListaModos is skipped.
        for (qsizetype i = 1; i < ListaModos.size(); ++i) {
            modos << ListaModos[i];
            log_->Contacto(QStringLiteral("EA3X"), {{"Modo", ListaModos[i]}});
        }
        // Makes sure the list still holds the modes the file check below looks for.
        QVERIFY(modos.contains(QStringLiteral("FT4")) && modos.contains(QStringLiteral("OLIV")));
        ExportarFicheroADIF(Fichero());
        QFile f(Fichero());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray contenido = f.readAll();
        // List modes are written as ADIF names: FT4 and Q65 as submodes of MFSK, OLIV as OLIVIA,
        // MSK as MSK144.
        for (const char* campo : {"<MODE:4>MFSK<SUBMODE:3>FT4<", "<MODE:4>MFSK<SUBMODE:3>Q65<", "<MODE:6>OLIVIA<",
                                  "<MODE:6>MSK144<", "<MODE:3>PKT<"})
            QVERIFY2(contenido.contains(campo), campo);
        QVERIFY(!contenido.contains("<MODE:4>OLIV<"));
        BDLog.execute(QStringLiteral("DELETE FROM Log"));
        ImportarFicheroADIF(Fichero());
        // Each row's mode must come back in the order the list gave them.
        QCOMPARE(Resumen(QStringLiteral("SELECT Modo FROM Log ORDER BY NroRegistro")), modos.join(QStringLiteral(", ")));
    }

    // The exports of three logging programs, as their users' files are:
    // every record comes in with its mode, own call and own locator; each
    // contact is stored again unchanged from the contact window without a
    // refusal; written and read back, the contacts are the same.
    void ficherosReales_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("contactos");
        QTest::addColumn<QString>("modos");
        QTest::addColumn<QString>("propios");  // own call, own locator, contacts
        QTest::newRow("Log4OM") << "Log4OM.adi" << 122 << "FM 5, FT8 4, PKT 1, SSB 111, SSTV 1" << "K9CTS EN34qu 122";
        QTest::newRow("N3FJP") << "N3FJP-AClogAdif.adi" << 438 << "CW 251, FT4 10, FT8 44, SSB 133"
                               << " EN11WF 6,  EN34QU 430,  EN34UQ 2";
        QTest::newRow("SKCC logger") << "skcc-logger.adi" << 15 << "CW 15" << "K9CTS EN34qu 15";
    }
    void ficherosReales() {
        QFETCH(QString, nombre);
        QFETCH(int, contactos);
        QFETCH(QString, modos);
        QFETCH(QString, propios);
        const QString fichero = FicheroReal(nombre);
        // Fails naming the missing path rather than with a row count of 0.
        QVERIFY2(QFile::exists(fichero), qPrintable(QStringLiteral("the shared ADIF files are missing: ") + fichero));

        ImportarFicheroADIF(fichero);
        QCOMPARE(Filas().size(), contactos);
        QCOMPARE(Resumen(QStringLiteral("SELECT Modo, count(*) FROM Log GROUP BY Modo ORDER BY Modo")), modos);
        QCOMPARE(Resumen(QStringLiteral("SELECT IndUsado, MiLocator, count(*) FROM Log GROUP BY IndUsado, MiLocator "
                                        "ORDER BY IndUsado, MiLocator")),
                 propios);
        QCOMPARE(log_->mensajes.size(), 1);
        QCOMPARE(log_->mensajes[0].text, ObtenerTexto("ImportADIFOK").arg(contactos));

        const QList<QVariantMap> importadas = Filas();
        const QString contadores = LogDePrueba::Contadores();
        log_->mensajes.clear();
        // Record numbers are collected before the loop, so the statement is not stepping while the
        // window stores rows.
        db::Statement numeros(BDLog.connection(), QStringLiteral("SELECT NroRegistro FROM Log ORDER BY NroRegistro"));
        QList<qint32> registros;
        while (numeros.step()) registros << numeros.value(0).toInt();
        for (const qint32 n : registros) {
            // When the contact window opens modally, Accept is clicked at once, so each contact is
            // stored again unchanged.
            log_->modales[QStringLiteral("WDatosLog")] = [](vb::Form& f) { static_cast<WDatosLog&>(f).BAceptar->click(); };
            WDatosLog& w = vb::Instance<WDatosLog>();
            w.Accion = QStringLiteral("Modificar");
            w.NroRegistro = n;
            w.ShowModal();
            // Any message counts as a refusal; value(0) gives an empty text when there is none.
            QVERIFY2(log_->mensajes.isEmpty(), qPrintable(QString::number(n) + ": " + log_->mensajes.value(0).text));
        }
        // Storing through the window must change neither rows nor counters.
        CompararFilas(importadas, Filas());
        QCOMPARE(LogDePrueba::Contadores(), contadores);

        // A copy, since ComoVuelven changes it in place.
        QList<QVariantMap> antes = importadas;
        ExportarFicheroADIF(Fichero());
        BDLog.execute("DELETE FROM Log");
        BDLog.execute("DELETE FROM locators");
        BDLog.execute("DELETE FROM EntidadesDXCC");
        ImportarFicheroADIF(Fichero());
        ComoVuelven(antes);
        CompararFilas(antes, Filas());
        QCOMPARE(LogDePrueba::Contadores(), contadores);
    }

    // The closing message says what was stored, and what the end of the
    // file left out, in the program's three languages.
    void mensajeFinal_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("guardados");
        QTest::addColumn<QString>("omitidos");
        QTest::newRow("Spanish") << 1 << "Contactos guardados: 2." << "Registros pasados por alto: 1";
        QTest::newRow("English") << 2 << "Contacts stored: 2." << "Records passed over: 1";
        QTest::newRow("Catalan") << 3 << "Contactes desats: 2." << "Registres omesos: 1";
    }
    void mensajeFinal() {
        QFETCH(int, idioma);
        QFETCH(QString, guardados);
        QFETCH(QString, omitidos);
        Idioma = idioma;
        // Two complete records and nothing left over.
        Importar("<CALL:4>EA3X<EOR><CALL:4>EA3Y<EOR>\r\n");
        // The third record has no <EOR>, so it is left out and the message says so.
        Importar("<CALL:4>EA3X<EOR><CALL:4>EA3Y<EOR><CALL:4>EA3Z\r\n");
        QCOMPARE(log_->mensajes.size(), 2);
        QVERIFY2(log_->mensajes[0].text.contains(guardados), qPrintable(log_->mensajes[0].text));
        // Only the first 8 characters are looked for, so the first message lacks even the start of
        // the phrase on left-out records.
        QVERIFY2(!log_->mensajes[0].text.contains(omitidos.left(8)), qPrintable(log_->mensajes[0].text));
        QVERIFY2(log_->mensajes[1].text.contains(guardados) && log_->mensajes[1].text.contains(omitidos),
                 qPrintable(log_->mensajes[1].text));
        QCOMPARE(log_->mensajes[1].title, ObtenerTexto("Atencion"));
        // Two rows from each import.
        QCOMPARE(Filas().size(), 4);
    }

    // The two file dialogs themselves, as a person sees them: the ADIF
    // files offered in the program's language, the buttons, and F1 opening
    // the page on ADIF export and import.
    void dialogosReales_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<bool>("exportar");
        QTest::addColumn<QString>("tipo");
        QTest::newRow("import, Spanish") << 1 << false << "Ficheros ADIF (*.adi *.adif *.adf *.edi)";
        QTest::newRow("import, English") << 2 << false << "ADIF files (*.adi *.adif *.adf *.edi)";
        QTest::newRow("import, Catalan") << 3 << false << "Fitxers ADIF (*.adi *.adif *.adf *.edi)";
        QTest::newRow("export, Spanish") << 1 << true << "Ficheros ADIF (*.adi)";
        QTest::newRow("export, English") << 2 << true << "ADIF files (*.adi)";
        QTest::newRow("export, Catalan") << 3 << true << "Fitxers ADIF (*.adi)";
    }
    void dialogosReales() {
        QFETCH(int, idioma);
        QFETCH(bool, exportar);
        QFETCH(QString, tipo);
        Idioma = idioma;
        // One contact so the log is not empty for either command.
        log_->Contacto(QStringLiteral("EA3X"));
        QList<int> ayudas;
        vb::SetHelpHook([&](int contexto) { ayudas << contexto; });
        QStringList tipos;
        QStringList botones;
        bool visto = false;
        // The file dialog is modal and blocks the call below, so it is inspected from a timer
        // firing every 20 ms inside the dialog's own event loop.
        QTimer mirar;
        QElapsedTimer espera;
        espera.start();
        mirar.setInterval(20);
        QObject::connect(&mirar, &QTimer::timeout, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialogo) {
                // After 10 seconds any other modal window is closed so the test cannot hang.
                if (espera.elapsed() > 10000 && QApplication::activeModalWidget())
                    QApplication::activeModalWidget()->close();
                return;
            }
            mirar.stop();
            visto = true;
            // The type list is found by its object name.
            if (auto* combo = dialogo->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                for (int i = 0; i < combo->count(); ++i) tipos << combo->itemText(i);
            if (auto* caja = dialogo->findChild<QDialogButtonBox*>())
                for (QAbstractButton* b : caja->buttons())
                    if (b->isVisible()) botones << b->text();
            dialogo->activateWindow();
            // The dialog must be active for the F1 key to reach it.
            QTest::qWaitForWindowActive(dialogo);
            QWidget* foco = dialogo->focusWidget() ? dialogo->focusWidget() : dialogo;
            QTest::keyClick(foco, Qt::Key_F1);
            // Rejecting makes the command see a cancel: no message, no change, one row.
            dialogo->reject();
        });
        mirar.start();
        if (exportar)
            ExportarADIF_Click();
        else
            ImportADIF_Click();
        QVERIFY(visto);
        QCOMPARE(tipos, QStringList{tipo});
        QCOMPARE(botones.size(), 2);
        // The F1 press is expected to give exactly one help call, with context 155.
        QCOMPARE(ayudas, QList<int>{155});
        QVERIFY(log_->mensajes.isEmpty());
        QCOMPARE(Filas().size(), 1);
    }
};

MAREL_TEST_MAIN(TstImportacionADIF)
#include "tst_importacionadif.moc"
