// The importers of three stations' personal dBase logbooks, each from a
// table of its own rules, and what the engine does for all three alike.

#include <QDate>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "BasesDePrueba.h"
#include "FormatosDbfDePrueba.h"
#include "FormatosPersonalesDePrueba.h"
#include "ImportacionDePrueba.h"
#include "EscritorDbf.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "exchange/ImportarXX1XH.h"
#include "exchange/ImportarXX7XF.h"
#include "exchange/ImportarXX8XG.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "radio/Contadores.h"

// The slots below are run by QTest in the order they are declared. Each test works on one import
// environment and one temporary folder. The tests count contacts from an empty log at every start;
// Reglas, for example, expects exactly one.
class TstImportadoresPersonales : public QObject {
    Q_OBJECT

    EntornoImportacion e_;
    // The folder the tables are written into. Each call to Importar overwrites log.dbf unless
    // another name is given, so a run only ever sees the table written just before it.
    QTemporaryDir ficheros_;

    // Writes the table first and points elegido at it, then runs the format's import. The path is
    // set before Ejecutar so that the import picks up this file; the file is saved before it so
    // that it exists when read.
    void Importar(const Formato& f, const EscritorDbf& t, const QString& nombre = QStringLiteral("log.dbf")) {
        e_.elegido = ficheros_.filePath(nombre);
        t.guardar(e_.elegido);
        e_.Ejecutar(f.importar);
    }

    // The tests read this after each Importar as the messages of that run alone. In Comun, the
    // LogYaImport check right after an ImportOK run only passes because the earlier text is no
    // longer there.
    QStringList Textos() const { return e_.Textos(); }

private slots:
    // This runs before every test function and before every data row, so each row of Reglas and
    // FilaMala starts with its own freshly opened environment.
    void init() { e_.Abrir(); }
    void cleanup() { e_.Cerrar(); }

    // Each format's rules, one row each: the fields that differ from the
    // plain row, and the columns they give. Every row is imported alone and
    // must bring the closing message and nothing else (no box per row).
    void Reglas_data() {
        // Only the fields a row overrides go in this map. Tabla fills every other field of the
        // format with the plain row's values.
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QVariantMap>("campos");
        QTest::addColumn<QVariantMap>("esperado");
        // A null value writes the field as empty, which is how the "no ..." rows are made.
        const QVariant nada;
        // Each call adds one data row. Its name shows in the test output.
        auto fila = [](const char* nombre, const QString& formato, const QVariantMap& c, const QVariantMap& e) {
            QTest::newRow(nombre) << formato << c << e;
        };
        // XX8XG
        fila("XX8XG plain row", "XX8XG", {},
             {{"FechaHora", Momento(2004, 3, 2, 14, 35)}, {"HoraFin", Momento(2004, 3, 2, 14, 50)},
              {"Estacion", "EA3AAA"}, {"SuRST", "59"}, {"MiRST", "57"}, {"Frecuencia", 14.2}, {"FrecDown", 0.0},
              {"Modo", "SSB"}, {"TipoPropa", ""}, {"Locator", ""}, {"Observacio", ""}, {"IndUsado", "XX8XG"},
              {"MiLocator", ""}, {"Completado", ""}, {"CodDXCC", 0}, {"Nombre", ""}, {"OutPwr", ""},
              {"Diploma1", nada}});
        // Three characters are not read as a time, so the contact keeps only its day, at midnight.
        fila("XX8XG start of three characters", "XX8XG", {{"START_GTM9", "143"}}, {{"FechaHora", Momento(2004, 3, 2)}});
        fila("XX8XG no start", "XX8XG", {{"START_GTM9", nada}}, {{"FechaHora", Momento(2004, 3, 2)}});
        // Only the first four digits are used, so 14359 is read as 14:35.
        fila("XX8XG start of five digits", "XX8XG", {{"START_GTM9", "14359"}},
             {{"FechaHora", Momento(2004, 3, 2, 14, 35)}});
        // With no end, HoraFin is the contact's day at midnight, not the start time.
        fila("XX8XG no end", "XX8XG", {{"END_GMTTM9", nada}}, {{"HoraFin", Momento(2004, 3, 2)}});
        // deliberate mend: an end before the start lies on the next day
        fila("XX8XG end past midnight", "XX8XG", {{"START_GTM9", "2350"}, {"END_GMTTM9", "0010"}},
             {{"HoraFin", Momento(2004, 3, 3, 0, 10)}});
        // The blank becomes a slash and the case is kept. SoloIndicativo is the part before the
        // slash.
        fila("XX8XG call with a slash", "XX8XG", {{"STATION", "ea3aaa p"}},
             {{"Estacion", "ea3aaa/p"}, {"SoloIndicativo", "ea3aaa"}});
        // xband sets no propagation type but gives a downlink of 28 MHz.
        fila("XX8XG xband", "XX8XG", {{"PROP_MODE", "xband"}}, {{"FrecDown", 28.0}, {"TipoPropa", ""}});
        // Surrounding blanks and the case do not matter for the translation; compare
        // TraducirTipoPropa in Procedimientos.
        fila("XX8XG f2+e", "XX8XG", {{"PROP_MODE", "  f2+e "}}, {{"TipoPropa", "F2"}, {"FrecDown", 0.0}});
        fila("XX8XG Sporadic E", "XX8XG", {{"PROP_MODE", "Sporadic E"}}, {{"TipoPropa", ""}});
        fila("XX8XG tropo", "XX8XG", {{"PROP_MODE", "tropo"}}, {{"TipoPropa", "TR"}});
        fila("XX8XG scat", "XX8XG", {{"PROP_MODE", "scat"}}, {{"TipoPropa", "TR"}});
        fila("XX8XG b.scat", "XX8XG", {{"PROP_MODE", "b.scat"}}, {{"TipoPropa", "BS"}});
        fila("XX8XG tep(?)", "XX8XG", {{"PROP_MODE", "TEP(?)"}}, {{"TipoPropa", "TEP"}});
        fila("XX8XG spe ?", "XX8XG", {{"PROP_MODE", "spe ?"}}, {{"TipoPropa", "ES"}});
        fila("XX8XG are", "XX8XG", {{"PROP_MODE", "ARE"}}, {{"TipoPropa", "AUE"}});
        // A route letter lands in QSLE only when SQSL holds y, in either case. QSLR stays empty
        // because RQSL is not set.
        fila("XX8XG sent direct", "XX8XG", {{"SQSL", "y"}, {"DB", "d"}}, {{"QSLE", "D"}, {"QSLR", ""}});
        fila("XX8XG received through the bureau", "XX8XG", {{"RQSL", "Y"}, {"DB", "B"}}, {{"QSLE", ""}, {"QSLR", "B"}});
        // An unknown route letter leaves both columns empty even with both flags set.
        fila("XX8XG unknown route", "XX8XG", {{"SQSL", "Y"}, {"RQSL", "Y"}, {"DB", "X"}}, {{"QSLE", ""}, {"QSLR", ""}});
        fila("XX8XG card not sent", "XX8XG", {{"SQSL", "N"}, {"DB", "B"}}, {{"QSLE", ""}});
        // Power goes into the remarks with a "PWR: " prefix, never into OutPwr. A power of 0, as
        // the next row shows, adds nothing.
        fila("XX8XG power", "XX8XG", {{"ERP_WATTS", 100}}, {{"Observacio", "PWR: 100"}, {"OutPwr", ""}});
        fila("XX8XG no power", "XX8XG", {{"ERP_WATTS", 0}}, {{"Observacio", ""}});
        // Remark parts are joined with " / ". The card day is written day/month/year, so 5 March
        // becomes 05/03/2004.
        fila("XX8XG power and card day", "XX8XG", {{"ERP_WATTS", 100}, {"DTE_SENT", QDate(2004, 3, 5)}},
             {{"Observacio", "PWR: 100 / QSL SENT ON:05/03/2004"}});
        fila("XX8XG card day alone", "XX8XG", {{"DTE_SENT", QDate(2004, 12, 25)}},
             {{"Observacio", "QSL SENT ON:25/12/2004"}});
        // The locator is stored in upper case. ZZ99 and a three-character locator both give an
        // empty one.
        fila("XX8XG six-character locator", "XX8XG", {{"LOCATOR", "jn39ab"}}, {{"Locator", "JN39AB"}});
        fila("XX8XG square", "XX8XG", {{"LOCATOR", "JN39"}}, {{"Locator", "JN39"}});
        fila("XX8XG no square", "XX8XG", {{"LOCATOR", "ZZ99"}}, {{"Locator", ""}});
        fila("XX8XG short locator", "XX8XG", {{"LOCATOR", "JN3"}}, {{"Locator", ""}});
        // A known designator is translated. An unknown one, as the next row shows, is stored as
        // written.
        fila("XX8XG designator a1a", "XX8XG", {{"MODE_TX", "a1a"}}, {{"Modo", "CW"}});
        fila("XX8XG unknown designator", "XX8XG", {{"MODE_TX", "f1b"}}, {{"Modo", "f1b"}});
        fila("XX8XG no designator", "XX8XG", {{"MODE_TX", nada}}, {{"Modo", ""}});
        fila("XX8XG no frequency", "XX8XG", {{"FREQ_MHZ", nada}}, {{"Frecuencia", 0.0}});
        // XX1XH
        fila("XX1XH plain row", "XX1XH", {},
             {{"FechaHora", Momento(2004, 3, 2, 14, 35)}, {"HoraFin", Momento(2004, 3, 2)}, {"Estacion", "EA3AAA"},
              {"SWL", false}, {"SuRST", "59"}, {"MiRST", "57"}, {"Frecuencia", 50.0}, {"FrecDown", 0.0}, {"Modo", "SSB"},
              {"QSLE", ""}, {"QSLR", ""}, {"TipoPropa", ""}, {"IndUsado", "XX1XH"}, {"MiLocator", "AA11BB"},
              {"Completado", ""}, {"CodDXCC", 0}, {"Observacio", ""}, {"Diploma1", nada}});
        // XX1XH reads only times with a colon. Both 1435 and 14.35 leave the contact at midnight.
        fila("XX1XH time without colon", "XX1XH", {{"TIMES", "1435"}}, {{"FechaHora", Momento(2004, 3, 2)}});
        fila("XX1XH time with a point", "XX1XH", {{"TIMES", "14.35"}}, {{"FechaHora", Momento(2004, 3, 2)}});
        fila("XX1XH no time", "XX1XH", {{"TIMES", nada}}, {{"FechaHora", Momento(2004, 3, 2)}});
        // Some out-of-range times are taken rather than rejected: 10:65 gives 11:05, 96:48 gives
        // 06:48 and 17:96 gives 17:06. FilaMala's 25:00 and 12:61, by contrast, stop the file.
        fila("XX1XH 10:65", "XX1XH", {{"TIMES", "10:65"}}, {{"FechaHora", Momento(2004, 3, 2, 11, 5)}});
        fila("XX1XH 96:48", "XX1XH", {{"TIMES", "96:48"}}, {{"FechaHora", Momento(2004, 3, 2, 6, 48)}});
        fila("XX1XH 17:96", "XX1XH", {{"TIMES", "17:96"}}, {{"FechaHora", Momento(2004, 3, 2, 17, 6)}});
        fila("XX1XH end 10:65", "XX1XH", {{"TIMES", "10:00"}, {"TIMEE", "10:65"}},
             {{"HoraFin", Momento(2004, 3, 2, 11, 5)}});
        fila("XX1XH end 17:96", "XX1XH", {{"TIMES", "10:00"}, {"TIMEE", "17:96"}},
             {{"HoraFin", Momento(2004, 3, 2, 17, 6)}});
        // An end time without a colon is ignored, so HoraFin stays at midnight.
        fila("XX1XH end of another form", "XX1XH", {{"TIMEE", "1500"}}, {{"HoraFin", Momento(2004, 3, 2)}});
        // deliberate mend: an end before the start lies on the next day
        fila("XX1XH end past midnight", "XX1XH", {{"TIMES", "23:50"}, {"TIMEE", "00:10"}},
             {{"HoraFin", Momento(2004, 3, 3, 0, 10)}});
        // With no call, the text Missing! is stored and the contact is marked SWL.
        fila("XX1XH no call", "XX1XH", {{"CALLSIGN", nada}},
             {{"Estacion", "Missing!"}, {"SWL", true}, {"SoloIndicativo", "Missing!"}});
        // Each blank becomes its own slash: four blanks give four slashes. SoloIndicativo takes
        // the part before them.
        fila("XX1XH own portable call, blanks", "XX1XH", {{"CALLSIGN", "OX    P"}},
             {{"Estacion", "OX////P"}, {"SoloIndicativo", "OX"}, {"SWL", false}});
        fila("XX1XH own portable call, hyphens", "XX1XH", {{"CALLSIGN", "OX----P"}},
             {{"Estacion", "OX////P"}, {"SoloIndicativo", "OX"}});
        // When the call has a prefix and a suffix, SoloIndicativo is the middle part.
        fila("XX1XH another portable call", "XX1XH", {{"CALLSIGN", "OX/EA3AAA/P"}},
             {{"Estacion", "OX/EA3AAA/P"}, {"SoloIndicativo", "EA3AAA"}});
        fila("XX1XH tro", "XX1XH", {{"PROP", " tro "}}, {{"TipoPropa", "TR"}});
        fila("XX1XH ar", "XX1XH", {{"PROP", "ar"}}, {{"TipoPropa", "AUR"}});
        // Es is stored as written, without translation, while tro and ar, in the rows just above,
        // are mapped.
        fila("XX1XH Es as it stands", "XX1XH", {{"PROP", "Es"}}, {{"TipoPropa", "Es"}});
        // Both card fields are booleans. A set flag stores B in its column.
        fila("XX1XH card sent", "XX1XH", {{"QSLTX", true}, {"QSLRX", false}}, {{"QSLE", "B"}, {"QSLR", ""}});
        fila("XX1XH card received", "XX1XH", {{"QSLRX", true}}, {{"QSLE", ""}, {"QSLR", "B"}});
        // The notes are trimmed, but the power is kept as written. The blank before 5W, in the row
        // below, gives two spaces after the colon.
        fila("XX1XH notes and power", "XX1XH", {{"NOTES", "  tnx  "}, {"PWR", "100W"}}, {{"Observacio", "tnx / PWR: 100W"}});
        fila("XX1XH power alone", "XX1XH", {{"PWR", "10"}}, {{"Observacio", "PWR: 10"}, {"OutPwr", ""}});
        fila("XX1XH power as written", "XX1XH", {{"PWR", " 5W"}}, {{"Observacio", "PWR:  5W"}});
        // A power of only blanks adds nothing, not even a separator.
        fila("XX1XH blank power", "XX1XH", {{"NOTES", "tnx"}, {"PWR", "    "}}, {{"Observacio", "tnx"}});
        fila("XX1XH locator", "XX1XH", {{"GRID", "jn39ab"}}, {{"Locator", "JN39AB"}});
        fila("XX1XH short locator", "XX1XH", {{"GRID", "JN3"}}, {{"Locator", ""}});
        fila("XX1XH no square", "XX1XH", {{"GRID", "ZZ99"}}, {{"Locator", ""}});
        fila("XX1XH no frequency", "XX1XH", {{"FREQUENCY", nada}}, {{"Frecuencia", 0.0}});
        fila("XX1XH mode as it stands", "XX1XH", {{"MODE", "RTTY"}}, {{"Modo", "RTTY"}});
        // XX7XF
        fila("XX7XF plain row", "XX7XF", {},
             {{"FechaHora", Momento(2004, 3, 2, 12, 34)}, {"HoraFin", Momento(2004, 3, 2)}, {"Estacion", "EA3AAA"},
              {"SWL", false}, {"Frecuencia", 144.3}, {"FrecDown", 0.0}, {"Modo", "SSB"}, {"TipoPropa", ""},
              {"QSLE", ""}, {"QSLR", ""}, {"Observacio", ""}, {"IndUsado", ""}, {"MiLocator", "CC22DD"},
              {"Completado", ""}, {"CodDXCC", 0}, {"Diploma1", nada}});
        // A leading upper-case O is read as a zero.
        fila("XX7XF letter O for zero", "XX7XF", {{"TIME", "O915"}}, {{"FechaHora", Momento(2004, 3, 2, 9, 15)}});
        // An hour above 23 becomes 00 and the minutes are kept. Minutes above 59, in the next row,
        // become 00 and the hour is kept.
        fila("XX7XF hours above 23", "XX7XF", {{"TIME", "2530"}}, {{"FechaHora", Momento(2004, 3, 2, 0, 30)}});
        fila("XX7XF minutes above 59", "XX7XF", {{"TIME", "1275"}}, {{"FechaHora", Momento(2004, 3, 2, 12, 0)}});
        fila("XX7XF leading zero", "XX7XF", {{"TIME", "0930"}}, {{"FechaHora", Momento(2004, 3, 2, 9, 30)}});
        // With no time, both the start and the end fall on the day at midnight.
        fila("XX7XF no time", "XX7XF", {{"TIME", nada}},
             {{"FechaHora", Momento(2004, 3, 2)}, {"HoraFin", Momento(2004, 3, 2)}});
        // An empty date does not stop the import when the time is also empty. The contact gets
        // this fixed day.
        fila("XX7XF no date, no time", "XX7XF", {{"DATE", nada}, {"TIME", nada}},
             {{"FechaHora", QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC)},
              {"HoraFin", QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC)}});
        // Without FREQ, the last letter of SAT picks the uplink and the downlink: B gives 435/145,
        // L gives 1269/435, A gives 145/29 and J gives 145/435. The SAT text goes into the remarks
        // as written, blanks included.
        fila("XX7XF satellite mode B", "XX7XF", {{"FREQ", nada}, {"SAT", " ao-10 b"}},
             {{"Frecuencia", 435.0}, {"FrecDown", 145.0}, {"TipoPropa", "SAT"}, {"Observacio", "SAT:  ao-10 b"}});
        fila("XX7XF satellite mode L", "XX7XF", {{"FREQ", nada}, {"SAT", "AO-13 L"}},
             {{"Frecuencia", 1269.0}, {"FrecDown", 435.0}, {"TipoPropa", "SAT"}});
        fila("XX7XF satellite mode A", "XX7XF", {{"FREQ", nada}, {"SAT", "RS-12 A"}},
             {{"Frecuencia", 145.0}, {"FrecDown", 29.0}, {"TipoPropa", "SAT"}});
        // A zero in place of the letter O in the satellite name is still recognised.
        fila("XX7XF satellite with a zero", "XX7XF", {{"FREQ", nada}, {"SAT", "F0-20 J"}},
             {{"Frecuencia", 145.0}, {"FrecDown", 435.0}, {"TipoPropa", "SAT"}});
        fila("XX7XF A-zero satellite", "XX7XF", {{"FREQ", nada}, {"SAT", "A0-40 B"}},
             {{"Frecuencia", 435.0}, {"TipoPropa", "SAT"}});
        // deliberate mend: another mode letter gives no frequency and no box
        fila("XX7XF satellite mode K", "XX7XF", {{"FREQ", nada}, {"SAT", "AO-13 K"}},
             {{"Frecuencia", 0.0}, {"FrecDown", 0.0}, {"TipoPropa", "SAT"}});
        // A name with no mode letter at its end gives no frequencies, though it is still counted
        // as a satellite.
        fila("XX7XF satellite ending in a digit", "XX7XF", {{"FREQ", nada}, {"SAT", "AO-7"}},
             {{"Frecuencia", 0.0}, {"FrecDown", 0.0}, {"TipoPropa", "SAT"}});
        // A FREQ that is given wins over the mode letter, and no downlink is set.
        fila("XX7XF satellite with a frequency", "XX7XF", {{"FREQ", 144.1}, {"SAT", "AO-10 B"}},
             {{"Frecuencia", 144.1}, {"FrecDown", 0.0}, {"TipoPropa", "SAT"}});
        // A SAT text that is not a satellite sets no type but still goes into the remarks.
        fila("XX7XF no frequency, no satellite", "XX7XF", {{"FREQ", nada}, {"SAT", "Tropo"}},
             {{"Frecuencia", 0.0}, {"TipoPropa", ""}, {"Observacio", "SAT: Tropo"}});
        // eme sets the type EME and, unlike a satellite, adds nothing to the remarks.
        fila("XX7XF moonbounce", "XX7XF", {{"SAT", " eme"}}, {{"TipoPropa", "EME"}, {"Observacio", ""}});
        // The remarks are built in a fixed order: the trimmed remark, then the power, then the
        // satellite.
        fila("XX7XF remark, power and satellite", "XX7XF", {{"STCON", "  hello  "}, {"POWER", 100}, {"SAT", "AO-10 B"}},
             {{"Observacio", "hello / PWR: 100 / SAT: AO-10 B"}});
        fila("XX7XF no power", "XX7XF", {{"STCON", "hello"}, {"POWER", 0}}, {{"Observacio", "hello"}});
        fila("XX7XF power alone", "XX7XF", {{"POWER", 100}}, {{"Observacio", "PWR: 100"}, {"OutPwr", ""}});
        // Only upper-case C, S and R are read. The lower-case letters below give no cards.
        fila("XX7XF both cards", "XX7XF", {{"QSL", "C"}}, {{"QSLE", "B"}, {"QSLR", "B"}});
        fila("XX7XF card sent", "XX7XF", {{"QSL", "S"}}, {{"QSLE", "B"}, {"QSLR", ""}});
        fila("XX7XF card received", "XX7XF", {{"QSL", "R"}}, {{"QSLE", ""}, {"QSLR", "B"}});
        fila("XX7XF lower-case c", "XX7XF", {{"QSL", "c"}}, {{"QSLE", ""}, {"QSLR", ""}});
        fila("XX7XF lower-case s", "XX7XF", {{"QSL", "s"}}, {{"QSLE", ""}, {"QSLR", ""}});
        fila("XX7XF locator", "XX7XF", {{"GRID", "jn39ab"}}, {{"Locator", "JN39AB"}});
        fila("XX7XF no locator", "XX7XF", {{"GRID", "ZZ99"}}, {{"Locator", ""}});
        fila("XX7XF no call", "XX7XF", {{"CALL", nada}}, {{"Estacion", "Missing!"}, {"SWL", true}});
        // Name, town and mode are stored untrimmed and in their original case.
        fila("XX7XF name and town as stored", "XX7XF", {{"NAME", " Pere"}, {"CITY", "Reus"}, {"MODE", "cw"}},
             {{"Nombre", " Pere"}, {"Poblacion", "Reus"}, {"Modo", "cw"}});
    }
    // The row's overrides form a one-row table. esperado lists only the columns a row is about, so
    // just those are checked.
    void Reglas() {
        QFETCH(QString, formato);
        QFETCH(QVariantMap, campos);
        QFETCH(QVariantMap, esperado);
        const Formato& f = FormatosPersonales()[formato];
        Importar(f, Tabla(f, {campos}));
        // Exactly one message, the closing one, and no box for the row itself.
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("ImportOK"))});
        QCOMPARE(Contactos(), 1);
        CompararContacto(Contacto(0), esperado);
    }

    // What the engine does for every format: field names in lower case
    // pass, swapped ones give the format's message, a table already
    // imported asks, a missing field is named before anything is stored.
    void Comun_data() {
        QTest::addColumn<QString>("formato");
        // One run per personal format, named after its key.
        for (const QString& n : FormatosPersonales().keys()) QTest::newRow(qPrintable(n)) << n;
    }
    void Comun() {
        QFETCH(QString, formato);
        const Formato& f = FormatosPersonales()[formato];
        // Two plain rows under lower-case field names. Both must be stored.
        Importar(f, Tabla(f, {{}, {}}, EnMinusculas(f.campos)));
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("ImportOK"))});
        QCOMPARE(Contactos(), 2);
        // Counters kept up during the import must match those rebuilt from the log. A difference
        // means the import updates them out of step with what it stores.
        const QString contados = Contadores();
        QVERIFY(!contados.isEmpty());
        RecalcularContadores();
        QCOMPARE(Contadores(), contados);

        // The same row again: asked; No stores nothing, Yes stores it again.
        e_.respuesta = vb::vbNo;
        Importar(f, Tabla(f, {{}}));
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("LogYaImport"))});
        // The question offers Yes and No, so e_.respuesta decides it without anyone at the screen.
        QCOMPARE(e_.mensajes[0].style, int(vb::vbYesNo | vb::vbQuestion));
        QCOMPARE(Contactos(), 2);
        e_.respuesta = vb::vbYes;
        Importar(f, Tabla(f, {{}}));
        // Yes brings both messages, the question and the closing one, and stores the row a third
        // time.
        QCOMPARE(Textos(), (QStringList{ObtenerTexto(QStringLiteral("LogYaImport")), ObtenerTexto(QStringLiteral("ImportOK"))}));
        QCOMPARE(Contactos(), 3);

        // Only the first two rows are looked up: a third one in the log is
        // stored again without a question.
        const QVariantMap otro{{FormatosPersonales()[formato].campos[0].nombre, QDate(2010, 1, 1)}};
        // The first two rows are not found, so no question comes. The plain third row matches
        // stored contacts but is not looked up, and all three are stored: 3 + 3 = 6.
        Importar(f, Tabla(f, {otro, otro, {}}));
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("ImportOK"))});
        QCOMPARE(Contactos(), 6);

        // Two fields swapped in the header make the file not of this format. The import gives that
        // format's own message with an exclamation and stores nothing.
        QList<Campo> cambiados = f.campos;
        cambiados.swapItemsAt(0, 1);
        Importar(f, Tabla(f, {{}}, cambiados));
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QLatin1String(f.claveFormato))});
        QCOMPARE(e_.mensajes[0].style, int(vb::vbExclamation));
        QCOMPARE(Contactos(), 6);

        // The last field is dropped. The single message must name it, and nothing is stored.
        QList<Campo> sinUno = f.campos;
        const QString falta = QLatin1String(sinUno.takeLast().nombre);
        Importar(f, Tabla(f, {{}}, sinUno));
        QCOMPARE(e_.mensajes.size(), 1);
        QVERIFY2(e_.mensajes[0].text.contains(falta), qPrintable(e_.mensajes[0].text));
        QCOMPARE(Contactos(), 6);

        // An empty table says nothing.
        Importar(f, Tabla(f, {}));
        // Not even the closing message comes.
        QVERIFY(e_.mensajes.isEmpty());
        QCOMPARE(Contactos(), 6);
    }

    // A row the log cannot take stops the file with one message naming its
    // field; nothing of the file stays, nor its counters.
    void FilaMala_data() {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QVariantMap>("campos");
        QTest::addColumn<QString>("campo");
        const QVariant nada;
        QTest::newRow("XX8XG no date") << "XX8XG" << QVariantMap{{"DATE", nada}} << "DATE";
        QTest::newRow("XX8XG start 25:00") << "XX8XG" << QVariantMap{{"START_GTM9", "2500"}} << "START_GTM9";
        QTest::newRow("XX8XG start of letters") << "XX8XG" << QVariantMap{{"START_GTM9", "ab12"}} << "START_GTM9";
        QTest::newRow("XX8XG end 14:75") << "XX8XG" << QVariantMap{{"END_GMTTM9", "1475"}} << "END_GMTTM9";
        QTest::newRow("XX1XH no date") << "XX1XH" << QVariantMap{{"DATE", nada}} << "DATE";
        QTest::newRow("XX1XH start 25:00") << "XX1XH" << QVariantMap{{"TIMES", "25:00"}} << "TIMES";
        QTest::newRow("XX1XH end 12:61") << "XX1XH" << QVariantMap{{"TIMEE", "12:61"}} << "TIMEE";
        QTest::newRow("XX7XF time, no date") << "XX7XF" << QVariantMap{{"DATE", nada}} << "DATE";
        QTest::newRow("XX7XF O with minutes 75") << "XX7XF" << QVariantMap{{"TIME", "O975"}} << "TIME";
        QTest::newRow("XX7XF hours 24, minutes 61") << "XX7XF" << QVariantMap{{"TIME", "2461"}} << "TIME";
    }
    void FilaMala() {
        QFETCH(QString, formato);
        QFETCH(QVariantMap, campos);
        QFETCH(QString, campo);
        const Formato& f = FormatosPersonales()[formato];
        const QString antes = Contadores();
        // The bad row comes third, after two good ones. Contactos of 0 shows that the good rows
        // were dropped as well.
        Importar(f, Tabla(f, {{}, {}, campos}));
        QCOMPARE(e_.mensajes.size(), 1);
        QVERIFY2(e_.mensajes[0].text.contains(campo), qPrintable(e_.mensajes[0].text));
        QCOMPARE(Contactos(), 0);
        // The counters must equal those taken before the run, so nothing the good rows added to
        // them stays.
        QCOMPARE(Contadores(), antes);
    }

    // XX8XG's rows without a real call are no contacts: passed over, but the
    // bar steps for them; a first row passed over is not in the log; a
    // table of such rows alone stores nothing and says nothing.
    void FiltroXX8XG() {
        const Formato& f = FormatosPersonales()["XX8XG"];
        const QVariant nada;
        // SWL, blanks, a null call and the mixed-case call with a blank are all passed over. Only
        // F5ABC and EA3/P are stored.
        QList<QVariantMap> filas{{{"STATION", "SWL"}}, {{"STATION", "   "}}, {{"STATION", nada}},
                                 {{"STATION", "F5ABC"}}, {{"STATION", "Ab cD"}}, {{"STATION", "EA3/P"}}};
        QList<double> valores;
        double maximo = 0;
        // The observer is called on every progress update. It records the bar's maximum and each
        // value.
        WEstado::SetObserver([&](const WEstado& e) {
            maximo = e.ProgressBar1->maximum();
            valores << e.Value();
        });
        Importar(f, Tabla(f, filas));
        // The lambda holds references to this function's locals, so it is cleared before they go
        // out of scope and before later tests update the bar.
        WEstado::SetObserver({});
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("ImportOK"))});
        QCOMPARE(Contactos(), 2);
        QCOMPARE(Contacto(0)["Estacion"].toString(), QStringLiteral("F5ABC"));
        QCOMPARE(Contacto(1)["Estacion"].toString(), QStringLiteral("EA3/P"));
        // The bar counts every row, passed over or not: a maximum of 6 for six rows, and it ends
        // at 6.
        QCOMPARE(maximo, 6.0);
        QVERIFY(!valores.isEmpty());
        QCOMPARE(valores.last(), 6.0);

        // The same table again: its first row is passed over, so it counts
        // as not found and no question comes.
        Importar(f, Tabla(f, filas));
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("ImportOK"))});
        QCOMPARE(Contactos(), 4);

        // A table of passed-over rows alone gives no message, not even the closing one.
        Importar(f, Tabla(f, {{{"STATION", "SWL"}}, {{"STATION", nada}}}));
        QVERIFY(e_.mensajes.isEmpty());
        QCOMPARE(Contactos(), 4);
    }

    // The look-up of the first rows as each format has it.
    void YaImportado() {
        // XX1XH looks for 50 MHz, whatever the row says: a contact on 50.1
        // is not found again, and comes in twice without a question.
        const Formato& xx1xh = FormatosPersonales()["XX1XH"];
        // A contact on 50.1 MHz. The look-up searches 50 MHz and so never finds it.
        const QVariantMap en501{{"FREQUENCY", 50.1}};
        Importar(xx1xh, Tabla(xx1xh, QList<QVariantMap>{en501}));
        Importar(xx1xh, Tabla(xx1xh, QList<QVariantMap>{en501}));
        // The second run asked nothing and closed normally, and the contact is stored twice.
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("ImportOK"))});
        QCOMPARE(Contactos(), 2);
        // The log is emptied directly so that the XX7XF part starts from no contacts.
        BDLog.execute(QStringLiteral("DELETE FROM Log"));

        // deliberate mend: an XX7XF satellite contact is looked for with the
        // frequency it was stored with, so its earlier import is found.
        const Formato& xx7xf = FormatosPersonales()["XX7XF"];
        // With no FREQ and mode B, the contact is stored on 435 MHz. The second look-up uses the
        // same value and finds it.
        const QVariantMap satelite{{"FREQ", QVariant()}, {"SAT", "AO-10 B"}};
        Importar(xx7xf, Tabla(xx7xf, QList<QVariantMap>{satelite}));
        // The answer No must leave the log at one contact.
        e_.respuesta = vb::vbNo;
        Importar(xx7xf, Tabla(xx7xf, QList<QVariantMap>{satelite}));
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("LogYaImport"))});
        QCOMPARE(Contactos(), 1);
    }

    // Spoilt tables of every format, fixed seed: the rows they hold or a
    // message, the log and counters unchanged when nothing came in.
    void Mutaciones() {
        // Every format is run through the same spoilt-table check, written each time to malo.dbf
        // in the test folder.
        for (const QString& n : FormatosPersonales().keys())
            ImportarEstropeados(e_, FormatosPersonales()[n], ficheros_.filePath(QStringLiteral("malo.dbf")), 33, 60);
    }

    void Procedimientos() {
        // Each pair is an input and the exact text CorregirHoraHHMM gives back. Only one part is
        // corrected per call: when the hour is changed, as in O975 and 2599, minutes out of range
        // stay, and the import later rejects O975. A lower-case o is not read as a zero.
        const std::pair<const char*, const char*> horas[] = {
            {"1234", "12:34:00"}, {"O915", "09:15:00"}, {"2530", "00:30:00"}, {"1275", "12:00:00"},
            {"0930", "09:30:00"}, {"O975", "09:75:00"}, {"2599", "00:99:00"}, {"o915", "o9:15:00"}};
        for (const auto& [entrada, salida] : horas)
            QCOMPARE(CorregirHoraHHMM(QLatin1String(entrada)), QLatin1String(salida));
        // Each pair is a propagation text and its code, with an empty string meaning no type.
        // Blanks inside the text, as in "F2 + E", and longer words such as TROPOS, give no code.
        const std::pair<const char*, const char*> propagaciones[] = {
            {"ar", "AUR"},      {"E'S+F2", "F2"}, {"f2?", "F2"},   {"spe/f2", "F2"}, {"tep+es", "TEP"},
            {"SPE/MS", "ES"},   {"iono", "ION"},  {"ms", "MS"},    {"b/s", "BS"},    {"xband", ""},
            {"", ""},           {"F2 + E", ""},   {"TROPOS", ""}};
        for (const auto& [entrada, salida] : propagaciones)
            QCOMPARE(TraducirTipoPropa(QLatin1String(entrada)), QLatin1String(salida));
    }
};

// Starts the application, then runs every private slot of the test object, calling init and
// cleanup around each one and around each data row.
int main(int argc, char* argv[]) {
    vb::Application app(argc, argv);
    // Fixes the logical resolution at 96 DPI, so that any sizes the forms use do not change with
    // the screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstImportadoresPersonales t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_importadorespersonales.moc"
