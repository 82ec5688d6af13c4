// StnMst, SwissLog and CLog logbooks imported through the contest list
// window: a folder of the program's files, lines selected, Aceptar. StnMst's
// rows are given in memory behind the Access reader's interface; SwissLog
// records and CLog lines are written here, byte by byte and column by column.

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "ImportacionDePrueba.h"
#include "ImportacionMatada.h"
#include "EscritorDbf.h"
#include "core/Arranque.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "exchange/ImportarCLog.h"
#include "exchange/ImportarStnMst.h"
#include "exchange/ImportarSwissLog.h"
#include "exchange/LectorAccess.h"
#include "exchange/WImport2.h"
#include "reports/Diplomas.h"

namespace {

// Writes the given bytes to the path through the static EscritorDbf::guardar. The tests use it for
// SwissLog, CLog and ini files and for the placeholder .mdb.
void Escribir(const QString& ruta, const QByteArray& bytes) { EscritorDbf::guardar(ruta, bytes); }

// ---- StnMst: rows of table LogFile ---------------------------------------------------

const QStringList& ColumnasStnMst() {
    // Column names in the order of each row's values. FilaStnMst fills a row position by position
    // in this order, and Reglas finds a column's slot with indexOf, so the two must agree. Bordes
    // swaps or removes names in its copy to make the header disagree with the rows.
    static const QStringList c{"DATE",     "START",    "END",      "CALLSIGN", "MODE",     "FREQUENCY",
                               "RST_SENT", "RST_RECEIVED", "QSL_SENT", "QSL_RECEIVED", "LOCATOR", "NAME/QTH",
                               "COMMENT",  "SPECIAL1", "SPECIAL2", "SPECIAL3", "SPECIAL4", "POWER"};
    return c;
}

// Builds one StnMst row in column order, taking each column's value from cambios when given and
// from the plain contact otherwise. DATE 990215 gives 1999-02-15 and START 1432 gives 14:32, as
// the plain-row expectations in Reglas_data show. Columns absent from the map, such as COMMENT and
// the four SPECIAL columns, get a null QVariant.
std::vector<QVariant> FilaStnMst(const QVariantMap& cambios = {}) {
    static const QVariantMap plana{{"DATE", 990215},       {"START", 1432},        {"END", 1440},
                                   {"CALLSIGN", "EA3AAA"}, {"MODE", "SSB"},        {"FREQUENCY", QVariant(14.2f)},
                                   {"RST_SENT", "5/9"},    {"RST_RECEIVED", "5/7"}, {"QSL_SENT", ""},
                                   {"QSL_RECEIVED", ""},   {"LOCATOR", "JN11CK"},  {"NAME/QTH", "JUAN DE MADRID"},
                                   {"POWER", 100}};
    std::vector<QVariant> fila;
    // A key in cambios that is not a column name is never looked up, so it changes nothing.
    for (const QString& c : ColumnasStnMst()) fila.push_back(cambios.contains(c) ? cambios.value(c) : plana.value(c));
    return fila;
}

// ---- SwissLog: 128-byte records -------------------------------------------------------

// A length-prefixed field: its length byte and its area, the text at the
// start of the area.
void Campo(QByteArray& r, int desde, int ancho, const QByteArray& texto, int longitud = -1) {
    // The length byte is the text's size unless longitud is given, which lets a test write a
    // length that differs from the text. leftJustified with truncation pads or cuts the text to
    // exactly ancho bytes, so replace swaps equal lengths and the record stays 128 bytes.
    r[desde] = char(longitud < 0 ? texto.size() : longitud);
    r.replace(desde + 1, ancho, texto.leftJustified(ancho, ' ', true));
}

// A contact record: the plain contact, with `cambios` applied (raw bytes by
// offset "@n", or fields by name).
QByteArray RegistroSwissLog(const QVariantMap& cambios = {}) {
    // Starts from 128 zero bytes, so any byte not set below, such as 20 and 21, stays zero.
    QByteArray r(128, '\0');
    auto fecha = [&r](int anyo, int mes, int dia) {
        // Packs the date as year * 512 + month * 32 + day, low byte first at 14 and 15. The plain
        // 99, 3, 5 gives 50688 + 96 + 5 = 50789, so byte 14 is 101 and byte 15 is 198.
        const int w = anyo * 512 + mes * 32 + dia;
        r[14] = char(w & 0xff);
        r[15] = char(w >> 8);
    };
    fecha(99, 3, 5);
    // Bytes 16 and 17 are the start's minute and hour, and 18 and 19 the end's, so 30 followed by
    // 12 is 12:30.
    r[16] = char(30);  // 12:30
    r[17] = char(12);
    r[18] = char(45);  // 12:45
    r[19] = char(12);
    Campo(r, 0, 13, "EA3AAA");
    Campo(r, 22, 25, "Pere");
    Campo(r, 48, 7, "599");
    Campo(r, 56, 7, "579");
    Campo(r, 64, 5, "14.2");
    Campo(r, 70, 5, "CW");
    // Bytes 76 and 77 are the sent and received card marks. 'N' and a blank both leave QSLE and
    // QSLR empty, as the row "SwissLog cards blank and N" expects.
    r[76] = 'N';
    r[77] = ' ';
    Campo(r, 78, 6, "JN11CK");
    // An empty SP field has length byte 0, so the plain contact's remark is just tnx, with no SP
    // part added.
    Campo(r, 85, 3, "");
    Campo(r, 89, 38, "tnx");
    // Changes are applied after the plain record, in the map's key order. '@' sorts before the
    // lowercase names, so raw bytes go in first and a named field written later over the same
    // bytes wins.
    for (auto it = cambios.cbegin(); it != cambios.cend(); ++it) {
        const QString k = it.key();
        if (k == QLatin1String("fecha")) {
            const QList<QVariant> v = it.value().toList();
            // "fecha" takes a list of year, month and day, packed as above. The year may exceed
            // 99, as the rows for years 100 and 105 need.
            fecha(v[0].toInt(), v[1].toInt(), v[2].toInt());
        } else if (k.startsWith(QLatin1Char('@'))) {
            const QByteArray b = it.value().toByteArray();
            // "@n" writes the bytes from offset n on, over the same number of bytes, so the record
            // keeps its size.
            r.replace(k.mid(1).toInt(), b.size(), b);
        } else {
            // The offset of each field's length byte and the width of its area, the same pairs as
            // the Campo calls above.
            static const QMap<QString, std::pair<int, int>> campos{
                {"call", {0, 13}}, {"nombre", {22, 25}}, {"rst1", {48, 7}}, {"rst2", {56, 7}}, {"mhz", {64, 5}},
                {"modo", {70, 5}}, {"locator", {78, 6}}, {"sp", {85, 3}},   {"nota", {89, 38}}};
            const auto [desde, ancho] = campos.value(k);
            Campo(r, desde, ancho, it.value().toByteArray());
        }
    }
    return r;
}

// The first 128 bytes of a SwissLog file, all 'H'. Bordes expects a file holding only this header
// to store nothing and show no message.
QByteArray CabeceraSwissLog() { return QByteArray(128, 'H'); }

// n contacts numbered from desde, each with a unique call: record i gets EA{1 + i % 9}A{i}, so i =
// 0 gives EA1A0 and i = 20 gives EA3A20, the calls Ejecucion looks for. The date moves on one day
// every 100 records, the start is minute i % 60 of hour i % 24, even records are USB and odd ones
// CW, and every third record is on 7.05 MHz.
QByteArray RegistrosSwissLog(int n, int desde = 0) {
    QByteArray b;
    for (int i = desde; i < desde + n; ++i) {
        const QDate d = QDate(2000, 1, 1).addDays(i / 100);
        b += RegistroSwissLog({{"call", QStringLiteral("EA%1A%2").arg(1 + i % 9).arg(i).toLatin1()},
                               {"fecha", QVariantList{d.year() - 2000, d.month(), d.day()}},
                               {"@16", QByteArray{char(i % 60), char(i % 24)}},
                               {"modo", i % 2 ? QByteArray("CW") : QByteArray("USB")},
                               {"mhz", i % 3 ? QByteArray("14.2") : QByteArray("7.05")}});
    }
    return b;
}

// ---- CLog: text lines ------------------------------------------------------------------

// A contact line: year, month, day, hour and minute characters, then the
// band, the mode, the call, reports, locator and remark at their columns.
QByteArray LineaCLog(const QVariantMap& cambios = {}) {
    // 53 blank characters. Each field sits at a fixed 1-based column, and columns 43 to 47 stay
    // blank.
    QByteArray l(53, ' ');
    // poner takes a 1-based column, hence columna - 1, and pads or cuts the value to its width so
    // the line stays 53 characters.
    auto poner = [&l](int columna, int ancho, const QByteArray& v) { l.replace(columna - 1, ancho, v.leftJustified(ancho, ' ', true)); };
    // Each date character is '0' plus its value, as LineasCLog builds them: year digit '8', month
    // '3', day '5', hour '<' (48 + 12) and minute '0'.
    poner(1, 5, "835<0");  // 1998-03-05 12:00
    // Reglas expects band letter B to read as 144 MHz, and mode 1, on the next line, to read as
    // CW.
    poner(7, 1, "B");
    poner(8, 1, "1");
    poner(9, 14, "EA3AAA");
    // Each report field holds the report followed by a serial number, and the importer keeps only
    // the report: 599 here, 579 received.
    poner(23, 7, "599001");
    poner(30, 7, "579002");
    poner(37, 6, "JN11CK");
    // The 1-based column and width of each field. nota is the remark at columns 48 to 53.
    static const QMap<QString, std::pair<int, int>> campos{{"fecha", {1, 5}},  {"banda", {7, 1}}, {"modo", {8, 1}},
                                                          {"call", {9, 14}},  {"rst1", {23, 7}}, {"rst2", {30, 7}},
                                                          {"locator", {37, 6}}, {"nota", {48, 6}}};
    for (auto it = cambios.cbegin(); it != cambios.cend(); ++it) {
        const auto [columna, ancho] = campos.value(it.key());
        poner(columna, ancho, it.value().toByteArray());
    }
    return l;
}

// A header line holds an eight-character marker, the own call in columns 9 to 22 and the own
// locator in 37 to 42. Bordes checks that each header sets IndUsado and MiLocator for the contact
// lines below it.
QByteArray CabeceraCLog(const QByteArray& indicativo, const QByteArray& locator) {
    QByteArray l(42, ' ');
    l.replace(0, 8, "XX0XAAAm");
    l.replace(8, 14, indicativo.leftJustified(14, ' '));
    l.replace(36, 6, locator.leftJustified(6, ' '));
    return l;
}

QByteArray LineasCLog(int n, int desde = 0) {
    QByteArray b;
    for (int i = desde; i < desde + n; ++i) {
        // Dates stay within 900 days of 2000-01-01, so even at 100,000 lines the one-digit year is
        // 0, 1 or 2. Month, day, hour and minute are '0' plus the value, so October is written
        // ':'.
        const QDate d = QDate(2000, 1, 1).addDays(i / 100 % 900);
        QByteArray f(5, ' ');
        f[0] = char('0' + d.year() % 10);
        f[1] = char(48 + d.month());
        f[2] = char(48 + d.day());
        f[3] = char(48 + i % 24);
        f[4] = char(48 + i % 60);
        // Band letters cycle from A to K over eleven lines. The mode is '2' on even lines and '1'
        // on odd ones, and each line ends in CR LF.
        b += LineaCLog({{"fecha", f}, {"call", QStringLiteral("EA%1A%2").arg(1 + i % 9).arg(i).toLatin1()},
                        {"banda", QByteArray(1, char('A' + i % 11))}, {"modo", i % 2 ? "1" : "2"}}) + "\r\n";
    }
    return b;
}


}  // namespace

class TstLibrosConcursos : public QObject {
    Q_OBJECT

    EntornoImportacion e_;
    // Replaced by a fresh folder before each new set of files, so the window lists only the
    // current case's files.
    std::unique_ptr<QTemporaryDir> carpeta_;
    // The StnMst rows of each logbook file, by file name.
    std::map<QString, std::vector<std::vector<QVariant>>> libros_;
    // The column names the in-memory table reports. It is a member copy so Bordes can spoil it for
    // one import; init resets it.
    QStringList columnasStnMst_ = ColumnasStnMst();

    QString Ruta(const QString& nombre) const { return carpeta_->filePath(nombre); }

    // Opens the window on the folder, selects the lines (all when none is
    // named) and presses Aceptar; the window as it is then.
    WImport2& Importar(const QString& programa, const QList<int>& lineas = {}) {
        // Uses the single WImport2 instance. The program and folder are set before Show, after
        // which LBConcursos holds one line per file. Messages are cleared first, so each check
        // sees only this run's.
        WImport2& w = vb::Instance<WImport2>();
        w.Programa = programa;
        w.Path = carpeta_->path();
        e_.mensajes.clear();
        w.Show();
        if (lineas.isEmpty())
            for (int i = 0; i < w.LBConcursos->count(); ++i) w.LBConcursos->item(i)->setSelected(true);
        // Lines are selected by index; the order they are listed in here does not set the import
        // order, as Ejecucion checks.
        for (int i : lineas) w.LBConcursos->item(i)->setSelected(true);
        // Returns the window so callers can see whether it stayed loaded: it closes after a good
        // import and stays open when the user declines.
        w.BAceptar_Click();
        return w;
    }
    // One file in a fresh folder, imported.
    void ImportarUno(const QString& programa, const QByteArray& bytes) {
        // Writes into a new folder under the name this program's files carry here: log.dat for
        // SwissLog, cq.clg for CLog and log.mdb otherwise. The window is unloaded afterwards, so
        // the next Importar starts from a closed window.
        carpeta_ = std::make_unique<QTemporaryDir>();
        const QString nombre = programa == QLatin1String("SwissLog") ? "log.dat" : programa == QLatin1String("CLog") ? "cq.clg" : "log.mdb";
        Escribir(Ruta(nombre), bytes);
        Importar(programa);
        if (vb::Instance<WImport2>().Loaded()) vb::Instance<WImport2>().Unload();
    }
    // Stores the rows under the file name, then writes an empty log.mdb so the window lists it.
    // The opener set in init hands back these rows instead of reading the file.
    void ImportarStnMst(const std::vector<std::vector<QVariant>>& filas, const QString& nombre = QStringLiteral("log.mdb")) {
        libros_[nombre] = filas;
        ImportarUno(QStringLiteral("StnMst"), QByteArray());
    }
    // Looks up a message text by key in the current language, for comparing with what the window
    // showed.
    QString T(const char* clave) const { return ObtenerTexto(QLatin1String(clave)); }

private slots:
    void init() {
        // Runs before each test. It opens the test environment and installs an Access opener that
        // serves libros_ by file name.
        e_.Abrir();
        carpeta_ = std::make_unique<QTemporaryDir>();
        libros_.clear();
        columnasStnMst_ = ColumnasStnMst();
        EstablecerAbridorAccess([this](const QString& fichero, const QString& tabla) -> std::unique_ptr<FilasAccess> {
            // Any table other than LogFile raises error 3265. operator[] on libros_ gives an .mdb
            // that was never registered an empty table.
            if (tabla != QLatin1String("LogFile")) throw vb::Error(3265, QStringLiteral("no such table"));
            return std::make_unique<FilasEnMemoria>(columnasStnMst_, libros_[QFileInfo(fichero).fileName()]);
        });
    }
    void cleanup() {
        // Clearing the opener makes later code use the real Access reader. The window left open by
        // a refused import is unloaded.
        EstablecerAbridorAccess({});
        if (vb::Instance<WImport2>().Loaded()) vb::Instance<WImport2>().Unload();
        e_.Cerrar();
    }

    // Every rule of the three formats, one row each.
    void Reglas_data() {
        // Each row names a program, the changes made to its plain contact and the stored fields to
        // check. A null QVariant expects a null field, and a plain row lists every field.
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QVariantMap>("cambios");
        QTest::addColumn<QVariantMap>("esperado");
        const QVariant nada;
        // fila turns Latin-1 literals into one QTest row with the program as a QString.
        auto fila = [](const char* nombre, const char* programa, const QVariantMap& c, const QVariantMap& e) {
            QTest::newRow(nombre) << QString::fromLatin1(programa) << c << e;
        };
        // StnMst
        fila("StnMst plain row", "StnMst", {},
             {{"FechaHora", Momento(1999, 2, 15, 14, 32)}, {"HoraFin", Momento(1999, 2, 15, 14, 40)},
              {"Estacion", "EA3AAA"}, {"SoloIndicativo", "EA3AAA"}, {"SuRST", "59"}, {"MiRST", "57"},
              {"Frecuencia", 14.2}, {"FrecDown", 0.0}, {"Modo", "SSB"}, {"SWL", false}, {"QSLE", ""}, {"QSLR", ""},
              {"TipoPropa", ""}, {"Locator", "JN11CK"}, {"Nombre", "JUAN"}, {"Poblacion", "DE MADRID"},
              {"Observacio", ""}, {"Completado", ""}, {"IndUsado", ""}, {"MiLocator", ""}, {"Random", false},
              {"CodDXCC", 0}, {"QSLManager", ""}, {"OutPwr", "100"}, {"Rig", ""}, {"Diploma1", nada},
              {"Continente", nada}});
        // DATE loses its leading zero as a number: 20315 has five digits and reads as 02-03-15, so
        // 2002-03-15. START 5 and END 10 are 00:05 and 00:10.
        fila("StnMst five-digit date", "StnMst", {{"DATE", 20315}, {"START", 5}, {"END", 10}},
             {{"FechaHora", Momento(2002, 3, 15, 0, 5)}});
        // Two-digit years up to 29 fall in the 2000s, and 30 and above in the 1900s.
        fila("StnMst year 29", "StnMst", {{"DATE", 290101}}, {{"FechaHora", Momento(2029, 1, 1, 14, 32)}});
        fila("StnMst year 30", "StnMst", {{"DATE", 300101}}, {{"FechaHora", Momento(1930, 1, 1, 14, 32)}});
        // deliberate mend: an end before the start lies on the next day
        fila("StnMst across midnight", "StnMst", {{"START", 2350}, {"END", 10}}, {{"HoraFin", Momento(1999, 2, 16, 0, 10)}});
        // With no END, HoraFin is midnight at the start of the contact's day.
        fila("StnMst no end", "StnMst", {{"END", nada}}, {{"HoraFin", Momento(1999, 2, 15)}});
        // A single-precision 14.025 must be stored as the decimal 14.025, not as the float's
        // nearest double.
        fila("StnMst single-precision frequency", "StnMst", {{"FREQUENCY", QVariant(14.025f)}}, {{"Frecuencia", 14.025}});
        fila("StnMst double frequency", "StnMst", {{"FREQUENCY", 432.1234567}}, {{"Frecuencia", 432.1234567}});
        // Modes are cut to four characters.
        fila("StnMst long mode", "StnMst", {{"MODE", "PSK31"}}, {{"Modo", "PSK3"}});
        // These four rows fix which stored QSLE and QSLR come from capital and small C, D, X,
        // blanks and no value.
        fila("StnMst card C", "StnMst", {{"QSL_SENT", "C"}, {"QSL_RECEIVED", "D"}}, {{"QSLE", "B"}, {"QSLR", "B"}});
        fila("StnMst card c", "StnMst", {{"QSL_SENT", "c"}, {"QSL_RECEIVED", "D"}}, {{"QSLE", "B"}, {"QSLR", "D"}});
        fila("StnMst card D and blanks", "StnMst", {{"QSL_SENT", "D"}, {"QSL_RECEIVED", "  "}}, {{"QSLE", "D"}, {"QSLR", ""}});
        fila("StnMst card X and none", "StnMst", {{"QSL_SENT", "X"}, {"QSL_RECEIVED", nada}}, {{"QSLE", "B"}, {"QSLR", ""}});
        // The slash is removed from reports, so 5/9A becomes 59A. As the next row shows, only a
        // capital A in the sent report sets TipoPropa to AUR.
        fila("StnMst aurora report", "StnMst", {{"RST_SENT", "5/9A"}, {"RST_RECEIVED", "5/9a"}},
             {{"SuRST", "59A"}, {"MiRST", "59A"}, {"TipoPropa", "AUR"}});
        fila("StnMst small a is no aurora", "StnMst", {{"RST_SENT", "5/9a"}}, {{"SuRST", "59A"}, {"TipoPropa", ""}});
        // A report is cut at its first blank, so "5/9 S9+10" becomes 59, while 599 stays whole.
        fila("StnMst report with a serial", "StnMst", {{"RST_SENT", "5/9 S9+10"}, {"RST_RECEIVED", "599"}},
             {{"SuRST", "59"}, {"MiRST", "599"}});
        // NAME/QTH splits at the first blank into name and town; with no blank, the town is empty.
        fila("StnMst name alone", "StnMst", {{"NAME/QTH", "JUAN"}}, {{"Nombre", "JUAN"}, {"Poblacion", ""}});
        // COMMENT is trimmed and joined to the non-blank SPECIAL fields with " / ". An empty
        // COMMENT still leaves the leading separator, as the next row expects.
        fila("StnMst remark and special", "StnMst", {{"COMMENT", " QRP "}, {"SPECIAL2", "IOTA EU-004"}, {"SPECIAL3", "  "}},
             {{"Observacio", "QRP / IOTA EU-004"}});
        fila("StnMst special alone", "StnMst", {{"SPECIAL2", "IOTA EU-004"}}, {{"Observacio", " / IOTA EU-004"}});
        fila("StnMst all specials", "StnMst", {{"COMMENT", "a"}, {"SPECIAL1", "b"}, {"SPECIAL2", "c"}, {"SPECIAL3", "d"}, {"SPECIAL4", "e"}},
             {{"Observacio", "a / b / c / d / e"}});
        // deliberate mend: a valid locator is stored trimmed, in capitals
        fila("StnMst locator", "StnMst", {{"LOCATOR", "jn11ck "}}, {{"Locator", "JN11CK"}});
        // Estacion keeps the call as written, while SoloIndicativo drops the /p and keeps the
        // case.
        fila("StnMst call normalised", "StnMst", {{"CALLSIGN", "ea3aaa/p"}}, {{"Estacion", "ea3aaa/p"}, {"SoloIndicativo", "ea3aaa"}});
        // A single-precision power is stored as text in its shortest decimal form.
        fila("StnMst power", "StnMst", {{"POWER", QVariant(12.5f)}}, {{"OutPwr", "12.5"}});
        // SwissLog
        fila("SwissLog plain record", "SwissLog", {},
             {{"FechaHora", Momento(1999, 3, 5, 12, 30)}, {"HoraFin", Momento(1999, 3, 5, 12, 45)},
              {"Estacion", "EA3AAA"}, {"SoloIndicativo", "EA3AAA"}, {"SuRST", "599"}, {"MiRST", "579"},
              {"Frecuencia", 14.2}, {"FrecDown", 0.0}, {"Modo", "CW"}, {"SWL", false}, {"QSLE", ""}, {"QSLR", ""},
              {"TipoPropa", ""}, {"Locator", "JN11CK"}, {"Nombre", "Pere"}, {"Poblacion", ""}, {"Observacio", "tnx"},
              {"Completado", ""}, {"IndUsado", ""}, {"MiLocator", ""}, {"Random", false}, {"CodDXCC", 0},
              {"QSLManager", ""}, {"OutPwr", ""}, {"Rig", ""}, {"Diploma1", nada}});
        // Raw bytes over the packed date and the start time, checked against a known start.
        fila("SwissLog example bytes", "SwissLog", {{"@14", QByteArray("\x65\xc4\xf5\xfa", 4)}},
             {{"FechaHora", Momento(1998, 3, 5, 18, 13)}});
        // The year pivot matches StnMst's: 29 is 2029 and 30 is 1930.
        fila("SwissLog year 29", "SwissLog", {{"fecha", QVariantList{29, 1, 1}}}, {{"HoraFin", Momento(2029, 1, 1, 12, 45)}});
        fila("SwissLog year 30", "SwissLog", {{"fecha", QVariantList{30, 1, 1}}}, {{"HoraFin", Momento(1930, 1, 1, 12, 45)}});
        // Years of 100 and above count from 1900, so 100 is 2000 and 105 is 2005.
        fila("SwissLog year 100", "SwissLog", {{"fecha", QVariantList{100, 1, 1}}}, {{"FechaHora", Momento(2000, 1, 1, 12, 30)}});
        fila("SwissLog year 105", "SwissLog", {{"fecha", QVariantList{105, 1, 1}}}, {{"FechaHora", Momento(2005, 1, 1, 12, 30)}});
        // deliberate mend: hour 24 written as such is the next day's 00:00 too
        fila("SwissLog hour 24", "SwissLog", {{"@16", QByteArray("\x00\x18", 2)}},
             {{"FechaHora", Momento(1999, 3, 6, 0, 0)}});
        fila("SwissLog end at hour 24", "SwissLog",
             {{"@16", QByteArray("\xe8\x00", 2)}, {"@18", QByteArray("\x00\x18", 2)}},
             {{"FechaHora", Momento(1999, 3, 5, 0, 0)}, {"HoraFin", Momento(1999, 3, 6, 0, 0)}});
        // A minute of 60 carries into the next hour, giving 11:00.
        fila("SwissLog minute 60", "SwissLog", {{"@16", QByteArray("\x3c\x0a", 2)}}, {{"FechaHora", Momento(1999, 3, 5, 11, 0)}});
        // deliberate mend: running into hour 24 is the next day's 00:00
        fila("SwissLog into hour 24", "SwissLog", {{"@16", QByteArray("\x3c\x17", 2)}, {"@18", QByteArray("\x05\x00", 2)}},
             {{"FechaHora", Momento(1999, 3, 6, 0, 0)}, {"HoraFin", Momento(1999, 3, 6, 0, 5)}});
        // deliberate mend: an end before the start lies on the next day
        fila("SwissLog across midnight", "SwissLog", {{"@16", QByteArray("\x32\x17", 2)}, {"@18", QByteArray("\x0a\x00", 2)}},
             {{"FechaHora", Momento(1999, 3, 5, 23, 50)}, {"HoraFin", Momento(1999, 3, 6, 0, 10)}});
        // A length byte of 0 gives an empty field even though text follows in the area.
        fila("SwissLog length byte 0", "SwissLog", {{"@48", QByteArray("\x00" "599", 4)}}, {{"SuRST", ""}});
        fila("SwissLog length above the area", "SwissLog", {{"@0", QByteArray("HB9ABC").leftJustified(14, ' ')}},
             {{"Estacion", "HB9ABC"}});
        // The report is kept to three characters, so 59+20dB becomes 59+.
        fila("SwissLog report cut", "SwissLog", {{"rst1", "59+20dB"}}, {{"SuRST", "59+"}});
        // Sent marks Y and D and a zero byte store B, while a blank or N leaves the card empty.
        fila("SwissLog cards", "SwissLog", {{"@76", QByteArray("YD", 2)}}, {{"QSLE", "B"}, {"QSLR", "B"}});
        fila("SwissLog cards blank and N", "SwissLog", {{"@76", QByteArray(" N", 2)}}, {{"QSLE", ""}, {"QSLR", ""}});
        fila("SwissLog card zero byte", "SwissLog", {{"@76", QByteArray("\x00" "B", 2)}}, {{"QSLE", "B"}, {"QSLR", "B"}});
        // Only the exact capitals USB and LSB become SSB. A mode in small letters or padded with a
        // blank is kept as read, and five letters are cut to four.
        fila("SwissLog USB", "SwissLog", {{"modo", "USB"}}, {{"Modo", "SSB"}});
        fila("SwissLog LSB", "SwissLog", {{"modo", "LSB"}}, {{"Modo", "SSB"}});
        fila("SwissLog usb", "SwissLog", {{"modo", "usb"}}, {{"Modo", "usb"}});
        fila("SwissLog USB and a blank", "SwissLog", {{"modo", "USB "}}, {{"Modo", "USB "}});
        fila("SwissLog five letters", "SwissLog", {{"modo", "PSK31"}}, {{"Modo", "PSK3"}});
        // The SP field is appended to the remark as (SP:...), even when it holds only blanks.
        fila("SwissLog SP text", "SwissLog", {{"sp", "MU"}}, {{"Observacio", "tnx(SP:MU)"}});
        fila("SwissLog SP of blanks", "SwissLog", {{"sp", "  "}}, {{"Observacio", "tnx(SP:  )"}});
        // A frequency that is not a number is stored as 0.
        fila("SwissLog frequency of letters", "SwissLog", {{"mhz", "abc"}}, {{"Frecuencia", 0.0}});
        fila("SwissLog Windows-1252 name", "SwissLog", {{"nombre", QByteArray("Jos\xe9")}}, {{"Nombre", QString::fromUtf8("José")}});
        // CLog
        fila("CLog plain line", "CLog", {},
             {{"FechaHora", Momento(1998, 3, 5, 12, 0)}, {"HoraFin", Momento(1998, 3, 5)}, {"Estacion", "EA3AAA"},
              {"SoloIndicativo", "EA3AAA"}, {"SuRST", "599"}, {"MiRST", "579"}, {"Frecuencia", 144.0},
              {"FrecDown", 0.0}, {"Modo", "CW"}, {"SWL", false}, {"QSLE", ""}, {"QSLR", ""}, {"TipoPropa", ""},
              {"Locator", "JN11CK"}, {"Nombre", ""}, {"Poblacion", ""}, {"Observacio", "      "}, {"Completado", ""},
              {"IndUsado", ""}, {"MiLocator", ""}, {"Random", false}, {"CodDXCC", 0}, {"QSLManager", ""},
              {"OutPwr", ""}, {"Rig", ""}, {"Diploma1", nada}});
        // Each of the five characters is '0' plus its value, so '8;BG9' is year 8, month 11, day
        // 18, hour 23 and minute 9.
        fila("CLog characters", "CLog", {{"fecha", "8;BG9"}}, {{"FechaHora", Momento(1998, 11, 18, 23, 9)}});
        // One-digit years 0 to 2 read as 2000 to 2002, while 3 reads as 1993 and the plain line's
        // 8 as 1998.
        fila("CLog year 0", "CLog", {{"fecha", "01107"}}, {{"FechaHora", Momento(2000, 1, 1, 0, 7)}});
        fila("CLog year 2", "CLog", {{"fecha", "2:O0k"}}, {{"FechaHora", Momento(2002, 10, 31, 0, 59)}});
        fila("CLog year 3", "CLog", {{"fecha", "31175"}}, {{"FechaHora", Momento(1993, 1, 1, 7, 5)}});
        // With mode 2, which is SSB, reports keep two digits: the sent " 59 001" gives 59 and the
        // plain received 579002 gives 57.
        fila("CLog SSB", "CLog", {{"modo", "2"}, {"rst1", " 59 001"}}, {{"Modo", "SSB"}, {"SuRST", "59"}, {"MiRST", "57"}});
        // Band letters map to fixed frequencies, J to 47000 and K to 76000. A small letter or a
        // blank stores 0.
        fila("CLog band K", "CLog", {{"banda", "K"}}, {{"Frecuencia", 76000.0}});
        fila("CLog band J", "CLog", {{"banda", "J"}}, {{"Frecuencia", 47000.0}});
        fila("CLog band a", "CLog", {{"banda", "a"}}, {{"Frecuencia", 0.0}});
        fila("CLog band blank", "CLog", {{"banda", " "}}, {{"Frecuencia", 0.0}});
        // The remark "QSL ok" marks the card as sent and is dropped, while "qsl   " is kept as a
        // remark with its blanks.
        fila("CLog card", "CLog", {{"nota", "QSL ok"}}, {{"QSLE", "B"}, {"Observacio", ""}});
        fila("CLog remark", "CLog", {{"nota", "qsl   "}}, {{"QSLE", ""}, {"Observacio", "qsl   "}});
        fila("CLog Windows-1252", "CLog", {{"nota", QByteArray("Jos\xe9 ")}}, {{"Observacio", QString::fromUtf8("José  ")}});
    }
    // StnMst changes go into the row by column position. SwissLog gets a header plus one record,
    // and CLog one line ending in CR LF.
    void Reglas() {
        QFETCH(QString, programa);
        QFETCH(QVariantMap, cambios);
        QFETCH(QVariantMap, esperado);
        if (programa == QLatin1String("StnMst")) {
            std::vector<QVariant> f = FilaStnMst();
            for (auto it = cambios.cbegin(); it != cambios.cend(); ++it) f[size_t(ColumnasStnMst().indexOf(it.key()))] = it.value();
            ImportarStnMst({f});
        } else if (programa == QLatin1String("SwissLog")) {
            ImportarUno(programa, CabeceraSwissLog() + RegistroSwissLog(cambios));
        } else {
            ImportarUno(programa, LineaCLog(cambios) + "\r\n");
        }
        // Every case must show only ImportOK, store a single contact matching the listed fields,
        // and leave the counters equal to a fresh recount.
        QCOMPARE(e_.Textos(), QStringList{T("ImportOK")});
        QCOMPARE(Contactos(), 1);
        CompararContacto(Contacto(0), esperado);
        const QString contados = Contadores();
        QCOMPARE(Recuento(), contados);
    }

    // The station's own call and locator come from StnMst.ini: the one in
    // the logbook's folder first, else the one of a StnMst folder at home.
    void Ini() {
        // HOME points at a temporary folder and WINEPREFIX is removed, so the only home ini is the
        // one written here under stnmst. Both are restored before the last checks.
        QTemporaryDir casa;
        const QByteArray home = qgetenv("HOME");
        const QByteArray prefijo = qgetenv("WINEPREFIX");
        qputenv("HOME", casa.path().toUtf8());
        qunsetenv("WINEPREFIX");
        QDir(casa.path()).mkpath(QStringLiteral("stnmst"));
        Escribir(casa.filePath(QStringLiteral("stnmst/STNMST.INI")), "[Main]\r\nCallDft=EA3HOME\r\nHomeLoc=JN11AA\r\n");
        // There is no StnMst.ini beside log.mdb yet, so the own call and locator come from the
        // home one.
        ImportarStnMst({FilaStnMst()});
        QCOMPARE(Contacto(0)["IndUsado"].toString(), QStringLiteral("EA3HOME"));
        QCOMPARE(Contacto(0)["MiLocator"].toString(), QStringLiteral("JN11AA"));
        // The second import comes from a new folder whose StnMst.ini has CallDft but no HomeLoc.
        // Its call wins, and MiLocator stays empty instead of coming from the home ini.
        libros_[QStringLiteral("log.mdb")] = {FilaStnMst({{"CALLSIGN", "EA3BBB"}})};
        carpeta_ = std::make_unique<QTemporaryDir>();
        Escribir(Ruta(QStringLiteral("log.mdb")), QByteArray());
        Escribir(Ruta(QStringLiteral("StnMst.ini")), "[Main]\r\nCallDft=EA3OWN\r\n");
        Importar(QStringLiteral("StnMst"));
        qputenv("HOME", home);
        if (!prefijo.isNull()) qputenv("WINEPREFIX", prefijo);
        QCOMPARE(Contacto(1)["IndUsado"].toString(), QStringLiteral("EA3OWN"));
        QCOMPARE(Contacto(1)["MiLocator"].toString(), QString());
        // A folder that does not exist gives an empty result.
        QCOMPARE(::IniStnMst(QStringLiteral("/no/such/folder")), QString());
    }

    // The first two contacts of each format looked up (call, start,
    // frequency and mode): StnMst asks Yes/No and No stops the run; SwissLog
    // and CLog name the file and No goes on with the next one, Cancel stops.
    void YaImportado() {
        // Two contacts are stored, then the same rows are imported again with No as the answer:
        // one Yes/No question, and nothing more is stored.
        ImportarStnMst({FilaStnMst(), FilaStnMst({{"CALLSIGN", "EA3BBB"}})});
        QCOMPARE(Contactos(), 2);
        e_.respuesta = vb::vbNo;
        WImport2& w = Importar(QStringLiteral("StnMst"));
        QCOMPARE(e_.Textos(), QStringList{T("LogYaImport")});
        QCOMPARE(e_.mensajes[0].style, int(vb::vbYesNo | vb::vbQuestion));
        QVERIFY(w.Loaded());
        w.Unload();
        QCOMPARE(Contactos(), 2);
        // The first found and the second not: no question, both stored.
        e_.respuesta = vb::vbYes;
        // Only the first row is already in the log, so there is no question and both rows are
        // stored, taking the count from 2 to 4.
        ImportarStnMst({FilaStnMst(), FilaStnMst({{"CALLSIGN", "EA3CCC"}})});
        QCOMPARE(e_.Textos(), QStringList{T("ImportOK")});
        QCOMPARE(Contactos(), 4);
        // Another mode is another contact.
        e_.respuesta = vb::vbNo;
        // The same call and time in mode CW is not found in the log, so it is stored without
        // asking even though the answer is set to No.
        ImportarStnMst({FilaStnMst({{"MODE", "CW"}})});
        QCOMPARE(e_.Textos(), QStringList{T("ImportOK")});
        QCOMPARE(Contactos(), 5);

        for (const QString programa : {QStringLiteral("SwissLog"), QStringLiteral("CLog")}) {
            // The log is emptied and the counters recomputed, so each format starts from zero
            // contacts.
            BDLog.execute(QStringLiteral("DELETE FROM Log"));
            RecalcularContadores();
            const bool swiss = programa == QLatin1String("SwissLog");
            // a holds records 0 to 2 and b records 10 and 11, so no contact repeats another.
            const QByteArray a = swiss ? CabeceraSwissLog() + RegistrosSwissLog(3) : LineasCLog(3);
            const QByteArray b = swiss ? CabeceraSwissLog() + RegistrosSwissLog(2, 10) : LineasCLog(2, 10);
            const QString ext = swiss ? ".dat" : ".clg";
            carpeta_ = std::make_unique<QTemporaryDir>();
            Escribir(Ruta("a" + ext), a);
            Escribir(Ruta("b" + ext), b);
            e_.respuesta = vb::vbYes;
            Importar(programa);
            QCOMPARE(e_.Textos(), QStringList{T("ImportOK")});
            QCOMPARE(Contactos(), 5);
            // Both in the log: No skips the first, goes on and skips the
            // second; nothing stored, the window stays open.
            e_.respuesta = vb::vbNo;
            WImport2& v = Importar(programa);
            // Each message names its file in parentheses after two blanks.
            QCOMPARE(e_.Textos(), (QStringList{T("LogYaImport") + "  (a" + ext + ")", T("LogYaImport") + "  (b" + ext + ")"}));
            QCOMPARE(e_.mensajes[0].style, int(vb::vbYesNoCancel | vb::vbQuestion));
            QVERIFY(v.Loaded());
            v.Unload();
            // Cancel stops at the first.
            e_.respuesta = vb::vbCancel;
            WImport2& c = Importar(programa);
            QCOMPARE(e_.Textos(), QStringList{T("LogYaImport") + "  (a" + ext + ")"});
            c.Unload();
            QCOMPARE(Contactos(), 5);
        }
    }

    // Lines selected out of order are imported in list order; one that
    // fails stops the run after those before it, which stay, with one
    // message naming it.
    void Ejecucion() {
        // b.dat ends with a record dated 30 February 1999, which makes that file fail.
        Escribir(Ruta(QStringLiteral("a.dat")), CabeceraSwissLog() + RegistrosSwissLog(2));
        Escribir(Ruta(QStringLiteral("b.dat")), CabeceraSwissLog() + RegistrosSwissLog(2, 10) + RegistroSwissLog({{"fecha", QVariantList{99, 2, 30}}}));
        Escribir(Ruta(QStringLiteral("c.dat")), CabeceraSwissLog() + RegistrosSwissLog(2, 20));
        WImport2& w = Importar(QStringLiteral("SwissLog"), {2, 0});
        QCOMPARE(e_.Textos(), QStringList{T("ImportOK")});
        QVERIFY(!w.Loaded());
        QCOMPARE(Contacto(0)["Estacion"].toString(), QStringLiteral("EA1A0"));
        QCOMPARE(Contacto(2)["Estacion"].toString(), QStringLiteral("EA3A20"));
        BDLog.execute(QStringLiteral("DELETE FROM Log"));
        RecalcularContadores();
        // All three files: a.dat is stored, b.dat fails with one message naming it, and the run
        // stops before c.dat. ImportOK still follows, and b's two good records are not kept.
        Importar(QStringLiteral("SwissLog"));
        QCOMPARE(e_.mensajes.size(), 2);
        QVERIFY2(e_.mensajes[0].text.contains(QLatin1String("b.dat")), qPrintable(e_.mensajes[0].text));
        QCOMPARE(e_.mensajes[1].text, T("ImportOK"));
        QCOMPARE(Contactos(), 2);
        const QString contados = Contadores();
        QCOMPARE(Recuento(), contados);
    }

    // Header records, part records, header lines, blank lines and closing
    // lines hold no contact; empty and short files are told apart.
    void Bordes() {
        // SwissLog: the header alone stores nothing and says nothing; a part
        // record after the last is not read.
        ImportarUno(QStringLiteral("SwissLog"), CabeceraSwissLog());
        // A header with no records is passed over without a message.
        QVERIFY(e_.mensajes.isEmpty());
        // The 100 bytes after three full records form a partial record, which is not read.
        ImportarUno(QStringLiteral("SwissLog"), CabeceraSwissLog() + RegistrosSwissLog(3) + QByteArray(100, 'x'));
        QCOMPARE(e_.Textos(), QStringList{T("ImportOK")});
        QCOMPARE(Contactos(), 3);
        // An empty file is passed over silently. 60 bytes, less than the 128-byte header, are
        // refused with one message naming log.dat.
        ImportarUno(QStringLiteral("SwissLog"), QByteArray());
        QVERIFY(e_.mensajes.isEmpty());
        ImportarUno(QStringLiteral("SwissLog"), QByteArray(60, 'x'));
        QCOMPARE(e_.mensajes.size(), 1);
        QVERIFY2(e_.mensajes[0].text.contains(QLatin1String("log.dat")), qPrintable(e_.mensajes[0].text));
        QCOMPARE(Contactos(), 3);

        // CLog: own call and locator from the header line above each
        // contact; a near-marker line is neither; blank lines and a closing
        // line are passed over, a last contact line is imported.
        BDLog.execute(QStringLiteral("DELETE FROM Log"));
        // The first contact comes before any header, so it has no own call. The blank lines, the
        // marker-like line and the closing line are skipped, and the second header, ended by LF
        // alone, sets a four-character locator.
        const QByteArray texto = LineaCLog({{"call", "EA1AAA"}}) + "\r\n" + CabeceraCLog("EA3OWN", "JN11AA") + "\r\n" +
                                 LineaCLog({{"call", "EA2AAA"}}) + "\r\n\r\n   \r\n" + QByteArray("XX-not a header\r\n") +
                                 CabeceraCLog("EA3TWO/P", "JN12") + "\n" + LineaCLog({{"call", "EA3AAA"}}) + "\r\n" +
                                 QByteArray("*** end of log ***");
        ImportarUno(QStringLiteral("CLog"), texto);
        QCOMPARE(e_.Textos(), QStringList{T("ImportOK")});
        QCOMPARE(Contactos(), 3);
        QCOMPARE(Contacto(0)["IndUsado"].toString(), QString());
        QCOMPARE(Contacto(1)["IndUsado"].toString(), QStringLiteral("EA3OWN"));
        QCOMPARE(Contacto(1)["MiLocator"].toString(), QStringLiteral("JN11AA"));
        QCOMPARE(Contacto(2)["IndUsado"].toString(), QStringLiteral("EA3TWO/P"));
        QCOMPARE(Contacto(2)["MiLocator"].toString(), QStringLiteral("JN12"));
        // The last line without a line end is a contact too.
        BDLog.execute(QStringLiteral("DELETE FROM Log"));
        // Two lines plus one without CR LF make three contacts.
        ImportarUno(QStringLiteral("CLog"), LineasCLog(2) + LineaCLog({{"call", "EA9ZZZ"}}));
        QCOMPARE(Contactos(), 3);
        // Header lines alone, or nothing: nothing said.
        ImportarUno(QStringLiteral("CLog"), CabeceraCLog("EA3OWN", "JN11AA") + "\r\n");
        // A file of only header lines, and then an empty file, store nothing and show no message.
        QVERIFY(e_.mensajes.isEmpty());
        ImportarUno(QStringLiteral("CLog"), QByteArray());
        QVERIFY(e_.mensajes.isEmpty());
        // A line in the middle that is no contact: nothing of the file.
        ImportarUno(QStringLiteral("CLog"), LineasCLog(2, 50) + "this is not a log\r\n" + LineasCLog(2, 60));
        // A bad line between good ones refuses the whole file, so nothing from the first two lines
        // is stored.
        QCOMPARE(e_.mensajes.size(), 1);
        QCOMPARE(Contactos(), 3);
        // A file of another kind without line ends is one last line, read in
        // a bounded piece, that holds no contact; one of many lines is
        // refused at its first.
        ImportarUno(QStringLiteral("CLog"), QByteArray(3 << 20, 'x'));
        // 3 MiB with no line end is a single last line that holds no contact, so there is no
        // message.
        QVERIFY(e_.mensajes.isEmpty());
        // A thousand short lines that are not contacts are refused at the first, with one message
        // naming cq.clg.
        ImportarUno(QStringLiteral("CLog"), QByteArray("<html><body>\r\n").repeated(1000));
        QCOMPARE(e_.mensajes.size(), 1);
        QVERIFY2(e_.mensajes[0].text.contains(QLatin1String("cq.clg")), qPrintable(e_.mensajes[0].text));
        QCOMPARE(Contactos(), 3);

        // StnMst: an empty table says nothing; swapped first columns and a
        // missing column are refused and stop the run.
        ImportarStnMst({});
        // An empty LogFile table stores nothing and shows no message.
        QVERIFY(e_.mensajes.isEmpty());
        // Swapping DATE and START in the header gives the FormatoStnMstMal message.
        columnasStnMst_.swapItemsAt(0, 1);
        ImportarStnMst({FilaStnMst()});
        QCOMPARE(e_.Textos(), QStringList{T("FormatoStnMstMal")});
        columnasStnMst_ = ColumnasStnMst();
        // Without a POWER column, the single message names that column.
        columnasStnMst_.removeAll(QStringLiteral("POWER"));
        ImportarStnMst({FilaStnMst()});
        QCOMPARE(e_.mensajes.size(), 1);
        QVERIFY2(e_.mensajes[0].text.contains(QLatin1String("POWER")), qPrintable(e_.mensajes[0].text));
        columnasStnMst_ = ColumnasStnMst();
        // A row dated 990230 refuses the run with one message quoting that value, and the valid
        // first row is not kept either.
        ImportarStnMst({FilaStnMst(), FilaStnMst({{"DATE", 990230}})});
        QCOMPARE(e_.mensajes.size(), 1);
        QVERIFY2(e_.mensajes[0].text.contains(QLatin1String("990230")), qPrintable(e_.mensajes[0].text));
        QCOMPARE(Contactos(), 3);
    }

    // The real Access reader behind the StnMst importer: a file that is no
    // database and one without table LogFile give one message naming the
    // file, and the file stays as it was.
    void LectorReal() {
        // With the opener cleared, a text file saved as log.mdb goes to the real Access reader and
        // is refused with one message naming it.
        EstablecerAbridorAccess({});
        ImportarUno(QStringLiteral("StnMst"), QByteArray("not a database\r\n").repeated(400));
        QCOMPARE(e_.mensajes.size(), 1);
        QVERIFY2(e_.mensajes[0].text.contains(QLatin1String("log.mdb")), qPrintable(e_.mensajes[0].text));
        // The sample database is looked for at two depths above the source folder, and a depth
        // where it is absent is skipped. After the refusal, the copy must still equal the sample
        // byte for byte.
        for (const char* arriba : {"/../shared/fixtures/mdb/", "/../../shared/fixtures/mdb/"}) {
            const QString muestra = QStringLiteral(MAREL_SOURCE_DIR) + QLatin1String(arriba) + QStringLiteral("testV1997.mdb");
            if (!QFileInfo::exists(muestra)) continue;
            carpeta_ = std::make_unique<QTemporaryDir>();
            QVERIFY(QFile::copy(muestra, Ruta(QStringLiteral("log.mdb"))));
            Importar(QStringLiteral("StnMst"));
            QCOMPARE(e_.mensajes.size(), 1);
            QVERIFY2(e_.mensajes[0].text.contains(QLatin1String("LogFile")), qPrintable(e_.mensajes[0].text));
            QFile a(muestra), b(Ruta(QStringLiteral("log.mdb")));
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            QCOMPARE(b.readAll(), a.readAll());
        }
        // Neither file stored a contact.
        QCOMPARE(Contactos(), 0);
    }

    // Spoilt SwissLog and CLog files, fixed seed: each imported whole or
    // refused with nothing stored.
    void Mutaciones() {
        // Seed 39 makes the 600 spoilt files the same on every run.
        QRandomGenerator azar(39);
        const QByteArray swiss = CabeceraSwissLog() + RegistrosSwissLog(8);
        const QByteArray clog = CabeceraCLog("EA3OWN", "JN11AA") + "\r\n" + LineasCLog(8);
        int enteros = 0, rechazados = 0;
        for (int vuelta = 0; vuelta < 600; ++vuelta) {
            // Even rounds spoil the SwissLog file and odd rounds the CLog one.
            const bool esSwiss = vuelta % 2 == 0;
            QByteArray b = esSwiss ? swiss : clog;
            // Each kind of damage covers two rounds, one per format: a cut at a random length,
            // random bytes overwritten, a run of one repeated byte inserted, or a run zeroed. The
            // bounds of both loops are drawn again on each pass.
            switch (vuelta / 2 % 4) {
            case 0: b.truncate(azar.bounded(b.size() + 1)); break;
            case 1:
                for (int k = 0; k < 1 + azar.bounded(6); ++k) b[azar.bounded(b.size())] = char(azar.bounded(256));
                break;
            case 2: b.insert(azar.bounded(b.size()), QByteArray(azar.bounded(1, 80), char(azar.bounded(256)))); break;
            default: {
                const int desde = azar.bounded(b.size());
                for (int k = desde; k < std::min(int(b.size()), desde + azar.bounded(1, 200)); ++k) b[k] = '\0';
            }
            }
            // Counts are taken before the import, to show that a refused file changes nothing.
            const int antes = Contactos();
            const QString contados = Contadores();
            ImportarUno(esSwiss ? QStringLiteral("SwissLog") : QStringLiteral("CLog"), b);
            const QString contexto = QStringLiteral("mutation %1: %2").arg(vuelta).arg(e_.Textos().join(QLatin1Char('|')));
            // A good import must add contacts and keep the counters equal to a recount. The log is
            // then emptied so the next round starts from the same state.
            if (e_.Textos().contains(T("ImportOK"))) {
                ++enteros;
                QVERIFY2(Contactos() > antes, qPrintable(contexto));
                const QString importados = Contadores();
                QCOMPARE(Recuento(), importados);
                BDLog.execute(QStringLiteral("DELETE FROM Log"));
                RecalcularContadores();
            } else {
                // A refusal may show at most one message and must store nothing.
                ++rechazados;
                QVERIFY2(e_.mensajes.size() <= 1, qPrintable(contexto));
                QVERIFY2(Contactos() == antes, qPrintable(contexto));
                QCOMPARE(Contadores(), contados);
            }
        }
        // Each outcome must occur more than 50 times, so the damage reaches both the accepting and
        // the refusing paths.
        QVERIFY2(enteros > 50 && rechazados > 50, qPrintable(QStringLiteral("%1 %2").arg(enteros).arg(rechazados)));
    }

    // A huge sparse SwissLog file is read in bounded memory and refused at
    // its first record of zero bytes.
    void Enorme() {
        QFile f(Ruta(QStringLiteral("enorme.dat")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(CabeceraSwissLog() + RegistrosSwissLog(2));
        // resize extends the file to 3 GiB with zero bytes, so the third record, at byte 384, is
        // the first made of zeros.
        QVERIFY(f.resize(qint64(3) << 30));
        f.close();
        Importar(QStringLiteral("SwissLog"));
        QCOMPARE(e_.mensajes.size(), 1);
        // The two good records before it are not stored either.
        QCOMPARE(Contactos(), 0);
        f.remove();
    }

    // A child killed while it imports 100,000 contacts leaves the log as it
    // was or with all of them, and its counters a recount's.
    void MatadoAMitad_data() {
        QTest::addColumn<QString>("programa");
        QTest::newRow("SwissLog") << "SwissLog";
        QTest::newRow("CLog") << "CLog";
    }
    void MatadoAMitad() {
        QFETCH(QString, programa);
        const bool swiss = programa == QLatin1String("SwissLog");
        // 100,000 contacts of the chosen format go into grande.dat or grande.clg. Comprobar gets
        // the environment's folder, the logbook folder, the count, a list of values and the
        // program.
        Escribir(Ruta(swiss ? "grande.dat" : "grande.clg"), swiss ? CabeceraSwissLog() + RegistrosSwissLog(100000) : LineasCLog(100000));
        importacion_matada::Comprobar(e_.carpeta->path(), carpeta_->path(), 100000, {0, 400, 1200, 3000, -1}, programa);
    }

    void Conversiones() {
        // Band letters map to MHz, and L is outside the table, so it gives 0.
        QCOMPARE(FrecuenciaCLog(QLatin1Char('A')), 50.0);
        QCOMPARE(FrecuenciaCLog(QLatin1Char('F')), 3400.0);
        QCOMPARE(FrecuenciaCLog(QLatin1Char('L')), 0.0);
        // A date is invalid for a month or hour out of range, a year that is not a digit, or fewer
        // than five characters.
        QCOMPARE(FechaHoraCLog(QStringLiteral("8=110")), QDateTime());  // month 13
        QCOMPARE(FechaHoraCLog(QStringLiteral("811H0")), QDateTime());  // hour 24
        QCOMPARE(FechaHoraCLog(QStringLiteral("x1100")), QDateTime());
        QCOMPARE(FechaHoraCLog(QStringLiteral("811")), QDateTime());
    }
};

int main(int argc, char* argv[]) {
    // A vb::Application with the 96 DPI attribute set.
    vb::Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    int codigo;
    // Every file of the folder, through the window.
    const auto importar = [](const QString& carpeta, const QString& programa) {
        WImport2& w = vb::Instance<WImport2>();
        w.Programa = programa;
        w.Path = carpeta;
        w.Show();
        for (int i = 0; i < w.LBConcursos->count(); ++i) w.LBConcursos->item(i)->setSelected(true);
        w.BAceptar_Click();
    };
    // EsHijo receives the lambda and sets codigo. When it returns true, the process ends with that
    // code instead of running the tests.
    if (importacion_matada::EsHijo(argc, argv, importar, codigo)) return codigo;
    TstLibrosConcursos t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_librosconcursos.moc"
