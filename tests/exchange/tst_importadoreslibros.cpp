// The three logbooks imported from the main menu on one chosen file: a
// LogVRR dBase table, an XX6XE file of 78-byte records and a VisuaLog
// Access database (its rows given here in memory, behind the Access
// reader's interface, since no Access file can be written here).

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "ImportacionDePrueba.h"
#include "ImportacionMatada.h"
#include "EscritorDbf.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "exchange/ImportarLogVRR.h"
#include "exchange/ImportarVisuaLog.h"
#include "exchange/ImportarXX6XE.h"
#include "exchange/LectorAccess.h"
#include "reports/Diplomas.h"

namespace {

// ---- LogVRR: a dBase table -----------------------------------------------------

struct CampoDbf {
    // Points at text the caller keeps alive. Rechazos points it into a list of lower-cased names
    // that outlives the table built from it.
    const char* nombre;
    // The dBase type letter and the width, passed to EscritorDbf::campo in TablaLogVRR.
    char tipo;
    int largo;
    QVariant valor;  // of the plain row
};

// The field order is the layout the importer checks: Rechazos swaps the first two fields and
// removes index 13, PROV. TIME holds start and end as "HHMM-HHMM", and the plain values make one
// complete contact.
const QList<CampoDbf>& CamposLogVRR() {
    static const QList<CampoDbf> campos{
        {"CALL", 'C', 15, "EA3AAA"},    {"DATE", 'D', 8, QDate(2004, 3, 2)}, {"TIME", 'C', 9, "1230-1245"},
        {"FREQ", 'C', 10, "144.300"},   {"DX_RST", 'C', 3, "59"},           {"MY_RST", 'C', 3, "57"},
        {"MODE", 'C', 4, "SSB"},        {"QSL_TX", 'C', 1, {}},             {"QSL_RX", 'C', 1, {}},
        {"LOCATOR", 'C', 8, "JN11CK"},  {"NAME", 'C', 20, "Pere"},          {"CITY", 'C', 20, "Reus"},
        {"COMMENT", 'C', 40, {}},       {"PROV", 'C', 10, {}},              {"MANAGER", 'C', 12, {}}};
    return campos;
}

// Fields are declared in the given order. Each record takes one value per field from its map and
// falls back to the plain value only when the key is absent. A key mapped to a null QVariant
// therefore blanks the field, e.g. {"CALL", QVariant()} for a row without a call. campos is taken
// by value so callers can pass a reordered, shortened or renamed list.
EscritorDbf TablaLogVRR(const QList<QVariantMap>& filas, QList<CampoDbf> campos = CamposLogVRR()) {
    EscritorDbf t;
    for (const CampoDbf& c : campos) t.campo(QLatin1String(c.nombre), c.tipo, c.largo);
    for (const QVariantMap& fila : filas) {
        QVariantList valores;
        for (const CampoDbf& c : campos) valores << fila.value(QLatin1String(c.nombre), c.valor);
        t.registro(valores);
    }
    return t;
}

// ---- XX6XE: 78-byte records --------------------------------------------------------

const QMap<QString, std::pair<int, int>>& CamposXX6XE() {
    // Each name maps to {offset, width} in one record. The ranges run back to back (0+6, 6+4,
    // 10+12 … 39+38, 77+1) and cover all 78 bytes.
    static const QMap<QString, std::pair<int, int>> campos{
        {"fecha", {0, 6}},  {"hora", {6, 4}},  {"indicativo", {10, 12}}, {"rsts", {22, 3}}, {"rstr", {25, 3}},
        {"frec", {28, 7}}, {"modo", {35, 4}}, {"nota", {39, 38}},       {"qsl", {77, 1}}};
    return campos;
}

// Starts from kLargo blanks and applies the overrides on top of the plain values. Each value is
// then written left-justified and cut or blank-padded to its width, so "59" in the 3-byte rsts
// field becomes "59 "; that is why the plain record expects SuRST "59 ". A QByteArray value is
// written as raw bytes, skipping CodificarCp1252. A name missing from CamposXX6XE maps to {0, 0}
// and writes nothing.
QByteArray Registro(const QVariantMap& campos = {}) {
    static const QVariantMap plano{{"fecha", "990305"}, {"hora", "1230"},    {"indicativo", "EA3AAA"},
                                   {"rsts", "59"},      {"rstr", "57"},      {"frec", "144MHZ"},
                                   {"modo", "SSB"},     {"nota", "tnx QSO"}, {"qsl", "0"}};
    QByteArray r(RegistroXX6XE::kLargo, ' ');
    QVariantMap valores = plano;
    for (auto it = campos.cbegin(); it != campos.cend(); ++it) valores.insert(it.key(), it.value());
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
        const auto [desde, ancho] = CamposXX6XE().value(it.key());
        const QByteArray v = it.value().typeId() == QMetaType::QByteArray ? it.value().toByteArray()
                                                                          : CodificarCp1252(it.value().toString());
        r.replace(desde, ancho, v.leftJustified(ancho, ' ', true));
    }
    return r;
}

// Records of n different contacts.
QByteArray RegistrosXX6XE(int n, int desde = 0) {
    QByteArray b;
    for (int i = desde; i < desde + n; ++i)
        b += Registro({{"indicativo", QStringLiteral("EA%1A%2").arg(1 + i % 9).arg(i)},
                            {"fecha", QDate(2000, 1, 1).addDays(i / 100).toString(QStringLiteral("yyMMdd"))},
                            {"hora", QStringLiteral("%1%2").arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'))},
                            {"frec", i % 3 ? "14MHZ" : "1.2GHZ"},
                            {"modo", i % 2 ? "CW" : "SSB"},
                            {"nota", i % 4 ? "JN11CK" : ""},
                            {"qsl", i % 5 ? "0" : "3"}});
    return b;
}

// ---- VisuaLog: rows of table Libro ---------------------------------------------------

const QStringList& ColumnasVisuaLog() {
    // The column order of the in-memory Libro table; Rechazos swaps, drops and lower-cases these
    // names.
    static const QStringList columnas{"QSONU", "FECHA",  "UTC",      "INDICATIVO", "QRG",           "KHZ",       "RSTE",
                                      "RSTR",  "MODO",   "QSLE",     "QSLR",       "PROPA",         "LOCATOR",   "NOMBRE",
                                      "POBLACION", "OBSERVACIONES", "PROVINCIA", "IOTA",       "QMANAGER"};
    return columnas;
}

// Gives one value per column, in the order of columnas. A key present in cambios wins even with a
// null value, so nada blanks a column. OBSERVACIONES, PROVINCIA, IOTA and QMANAGER have no plain
// value and come out null unless given.
std::vector<QVariant> FilaVisuaLog(const QVariantMap& cambios = {}, const QStringList& columnas = ColumnasVisuaLog()) {
    static const QVariantMap plana{{"QSONU", 1},        {"FECHA", Momento(2004, 3, 2)}, {"UTC", "10:30"},
                                   {"INDICATIVO", "EA3AAA"}, {"QRG", "144"},        {"KHZ", ".300"},
                                   {"RSTE", "59"},       {"RSTR", "57"},                {"MODO", "SSB"},
                                   {"QSLE", ""},         {"QSLR", ""},                  {"PROPA", "TR"},
                                   {"LOCATOR", "JN11CK"}, {"NOMBRE", "Pere"},           {"POBLACION", "Reus"}};
    std::vector<QVariant> fila;
    for (const QString& c : columnas) fila.push_back(cambios.contains(c) ? cambios.value(c) : plana.value(c));
    return fila;
}

// The rows the VisuaLog command reads next, whatever file it chose.
struct LibroEnMemoria {
    // The opener reads columnas and filas at each opening, so a test may change them between
    // imports without installing again.
    QStringList columnas = ColumnasVisuaLog();
    std::vector<std::vector<QVariant>> filas;
    QStringList abiertas;  // "file|table" of each opening

    void Instalar() {
        // The opener captures this, so it serves whatever libro_ holds when the command opens its
        // file, and every opening gets those same rows whatever file was chosen. cleanup removes
        // the opener after each test.
        EstablecerAbridorAccess([this](const QString& fichero, const QString& tabla) -> std::unique_ptr<FilasAccess> {
            abiertas << fichero + QLatin1Char('|') + tabla;
            return std::make_unique<FilasEnMemoria>(columnas, filas);
        });
    }
};


}  // namespace

// Each test function gets a fresh environment and a fresh in-memory Libro with its opener
// installed; the opener and the status observer are removed afterwards. Inside Rechazos and
// YaImportado the expected counts build up step by step, because the log is not emptied between
// steps.
class TstImportadoresLibros : public QObject {
    Q_OBJECT

    EntornoImportacion e_;
    QTemporaryDir ficheros_;
    LibroEnMemoria libro_;

    // All three helpers store the chosen path in e_.elegido before running the command. The fixed
    // file names make later imports in a test overwrite the same file.
    void ImportarLogVRR(const EscritorDbf& t) {
        e_.elegido = ficheros_.filePath(QStringLiteral("logvrr.dbf"));
        t.guardar(e_.elegido);
        e_.Ejecutar(ImportLogVRR_Click);
    }
    // XX6XE files have no dBase structure, so the bytes are written as they are.
    void ImportarXX6XE(const QByteArray& bytes) {
        e_.elegido = ficheros_.filePath(QStringLiteral("xx6xe.log"));
        EscritorDbf::guardar(e_.elegido, bytes);
        e_.Ejecutar(ImportXX6XE_Click);
    }
    // No file is written: the installed opener supplies libro_'s rows for whatever path was
    // chosen.
    void ImportarVisuaLog(std::vector<std::vector<QVariant>> filas) {
        libro_.filas = std::move(filas);
        e_.elegido = ficheros_.filePath(QStringLiteral("visualog.mdb"));
        e_.Ejecutar(ImportVisuaLog_Click);
    }
    // One contact of a format, built from the plain one and `campos`.
    void ImportarUno(const QString& formato, const QVariantMap& campos) {
        if (formato == QLatin1String("LogVRR")) ImportarLogVRR(TablaLogVRR({campos}));
        else if (formato == QLatin1String("XX6XE")) ImportarXX6XE(Registro(campos));
        else ImportarVisuaLog({FilaVisuaLog(campos)});
    }
    QStringList Textos() const { return e_.Textos(); }
    QString T(const char* clave) const { return ObtenerTexto(QLatin1String(clave)); }

private slots:
    // libro_ is replaced before Instalar, so each test starts with the default columns, no rows
    // and no recorded openings.
    void init() {
        e_.Abrir();
        libro_ = LibroEnMemoria();
        libro_.Instalar();
    }
    void cleanup() {
        // Both hooks are cleared before the environment closes, so neither reaches the next test.
        // Clearing the opener brings back the real reader, which LectorReal relies on.
        EstablecerAbridorAccess({});
        WEstado::SetObserver({});
        e_.Cerrar();
    }

    // Every rule of the three mappings, one row each: the values that
    // differ from the plain contact and the columns they give.
    void Reglas_data() {
        // formato selects the mapping, campos overrides the plain contact, and esperado lists
        // stored columns with their values; nada stands for a null column.
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QVariantMap>("campos");
        QTest::addColumn<QVariantMap>("esperado");
        const QVariant nada;
        auto fila = [](const char* nombre, const char* formato, const QVariantMap& c, const QVariantMap& e) {
            QTest::newRow(nombre) << QString::fromLatin1(formato) << c << e;
        };
        // LogVRR
        fila("LogVRR plain row", "LogVRR", {},
             {{"FechaHora", Momento(2004, 3, 2, 12, 30)}, {"HoraFin", Momento(2004, 3, 2, 12, 45)},
              {"Estacion", "EA3AAA"}, {"SoloIndicativo", "EA3AAA"}, {"SuRST", "59"}, {"MiRST", "57"},
              {"Frecuencia", 144.3}, {"FrecDown", 0.0}, {"Modo", "SSB"}, {"SWL", false}, {"QSLE", ""}, {"QSLR", ""},
              {"TipoPropa", ""}, {"Locator", "JN11CK"}, {"Nombre", "Pere"}, {"Poblacion", "Reus"},
              {"Observacio", ""}, {"Completado", ""}, {"IndUsado", ""}, {"MiLocator", ""}, {"Random", false},
              {"CodDXCC", 0}, {"QSLManager", ""}, {"OutPwr", ""}, {"Rig", ""}, {"Diploma1", ""}, {"Diploma10", ""},
              {"Continente", nada}, {"ZonaCQ", nada}});
        // deliberate mend: an end before the start lies on the next day
        fila("LogVRR across midnight", "LogVRR", {{"TIME", "2350-0010"}},
             {{"FechaHora", Momento(2004, 3, 2, 23, 50)}, {"HoraFin", Momento(2004, 3, 3, 0, 10)}});
        // An hour above 23 at the start puts the end time in its place, so both read 12:34.
        fila("LogVRR hour above 23", "LogVRR", {{"TIME", "9912-1234"}},
             {{"FechaHora", Momento(2004, 3, 2, 12, 34)}, {"HoraFin", Momento(2004, 3, 2, 12, 34)}});
        // A bare hour gives HH:00. With a colon the minutes are not read, so "12:30" also gives
        // 12:00 for start and end.
        fila("LogVRR hour alone", "LogVRR", {{"TIME", "12"}},
             {{"FechaHora", Momento(2004, 3, 2, 12, 0)}, {"HoraFin", Momento(2004, 3, 2, 12, 0)}});
        fila("LogVRR hour and colon", "LogVRR", {{"TIME", "12:30"}},
             {{"FechaHora", Momento(2004, 3, 2, 12, 0)}, {"HoraFin", Momento(2004, 3, 2, 12, 0)}});
        // OSCR marks a satellite contact whose mode comes from the report: two figures give SSB
        // and three give CW.
        fila("LogVRR OSCR with 59", "LogVRR", {{"MODE", "OSCR"}, {"DX_RST", "59"}}, {{"Modo", "SSB"}, {"TipoPropa", "SAT"}});
        // A leading blank still counts as two figures, and SuRST keeps the blank.
        fila("LogVRR OSCR with 59 between blanks", "LogVRR", {{"MODE", "OSCR"}, {"DX_RST", " 59"}},
             {{"Modo", "SSB"}, {"TipoPropa", "SAT"}, {"SuRST", " 59"}});
        fila("LogVRR OSCR with 599", "LogVRR", {{"MODE", "OSCR"}, {"DX_RST", "599"}}, {{"Modo", "CW"}, {"TipoPropa", "SAT"}});
        // EME sets both the mode CW and the propagation EME.
        fila("LogVRR EME", "LogVRR", {{"MODE", "EME"}}, {{"Modo", "CW"}, {"TipoPropa", "EME"}});
        // Mode names are matched case-sensitively: PACK becomes PKT, "pack" is kept as typed, and
        // other modes pass unchanged.
        fila("LogVRR PACK", "LogVRR", {{"MODE", "PACK"}}, {{"Modo", "PKT"}, {"TipoPropa", ""}});
        fila("LogVRR pack in small letters", "LogVRR", {{"MODE", "pack"}}, {{"Modo", "pack"}, {"TipoPropa", ""}});
        fila("LogVRR RTTY", "LogVRR", {{"MODE", "RTTY"}}, {{"Modo", "RTTY"}, {"TipoPropa", ""}});
        fila("LogVRR no mode", "LogVRR", {{"MODE", nada}}, {{"Modo", ""}, {"TipoPropa", ""}});
        // Y, S, B and J mark a bureau card and D a direct one. A lower-case y, N or a null mark
        // give nothing (see QSLLogVRR in Procedimientos).
        fila("LogVRR cards Y and D", "LogVRR", {{"QSL_TX", "Y"}, {"QSL_RX", "D"}}, {{"QSLE", "B"}, {"QSLR", "D"}});
        fila("LogVRR cards S and J", "LogVRR", {{"QSL_TX", "S"}, {"QSL_RX", "J"}}, {{"QSLE", "B"}, {"QSLR", "B"}});
        fila("LogVRR cards B and N", "LogVRR", {{"QSL_TX", "B"}, {"QSL_RX", "N"}}, {{"QSLE", "B"}, {"QSLR", ""}});
        fila("LogVRR cards y and none", "LogVRR", {{"QSL_TX", "y"}, {"QSL_RX", nada}}, {{"QSLE", ""}, {"QSLR", ""}});
        // A four-character square is kept as it is.
        fila("LogVRR square", "LogVRR", {{"LOCATOR", "AB12"}}, {{"Locator", "AB12"}});
        // deliberate mend: a valid locator is stored trimmed, in capitals
        fila("LogVRR locator in small letters", "LogVRR", {{"LOCATOR", "ab12xw"}}, {{"Locator", "AB12XW"}});
        // A leading blank is trimmed before the locator is checked.
        fila("LogVRR locator between blanks", "LogVRR", {{"LOCATOR", " jn11ck"}}, {{"Locator", "JN11CK"}});
        // A three-character locator is dropped, and so is one whose subsquare letters lie past X.
        fila("LogVRR short locator", "LogVRR", {{"LOCATOR", "AB1"}}, {{"Locator", ""}});
        fila("LogVRR locator out of range", "LogVRR", {{"LOCATOR", "AB12ZZ"}}, {{"Locator", ""}});
        // The trimmed COMMENT and "Prov: " with PROV are joined with " / ". A blank PROV adds
        // nothing.
        fila("LogVRR comment and province", "LogVRR", {{"COMMENT", "good"}, {"PROV", "MU"}}, {{"Observacio", "good / Prov: MU"}});
        fila("LogVRR province alone", "LogVRR", {{"PROV", "MU"}}, {{"Observacio", "Prov: MU"}});
        fila("LogVRR blank province", "LogVRR", {{"COMMENT", "  good "}, {"PROV", "   "}}, {{"Observacio", "good"}});
        // A decimal comma keeps only the whole megahertz, 144.0, and letters give 0.
        fila("LogVRR frequency with a comma", "LogVRR", {{"FREQ", "144,300"}}, {{"Frecuencia", 144.0}});
        fila("LogVRR frequency of letters", "LogVRR", {{"FREQ", "abc"}}, {{"Frecuencia", 0.0}});
        fila("LogVRR manager", "LogVRR", {{"MANAGER", "EA3XX"}}, {{"QSLManager", "EA3XX"}});
        // The hyphen before the suffix becomes a slash and the letter case is kept; SoloIndicativo
        // drops the suffix.
        fila("LogVRR call normalised", "LogVRR", {{"CALL", "ea3aaa-p"}}, {{"Estacion", "ea3aaa/p"}, {"SoloIndicativo", "ea3aaa"}});
        // XX6XE
        fila("XX6XE plain record", "XX6XE", {},
             {{"FechaHora", Momento(1999, 3, 5, 12, 30)}, {"HoraFin", Momento(1999, 3, 5)}, {"Estacion", "EA3AAA"},
              {"SoloIndicativo", "EA3AAA"}, {"SuRST", "59 "}, {"MiRST", "57 "}, {"Frecuencia", 144.0},
              {"FrecDown", 0.0}, {"Modo", "SSB"}, {"SWL", false}, {"QSLE", ""}, {"QSLR", ""}, {"TipoPropa", ""},
              {"Locator", ""}, {"Nombre", ""}, {"Poblacion", ""}, {"Observacio", "tnx QSO"}, {"Completado", ""},
              {"IndUsado", ""}, {"MiLocator", ""}, {"Random", false}, {"CodDXCC", 0}, {"QSLManager", ""},
              {"OutPwr", ""}, {"Rig", ""}, {"Diploma1", ""}, {"Continente", nada}});
        // fecha is yyMMdd, so the plain "990305" gives 1999-03-05. Two-figure years up to 29 fall
        // in the 2000s and those from 30 in the 1900s: 29 gives 2029, 30 gives 1930 and 35 gives
        // 1935.
        fila("XX6XE year 29", "XX6XE", {{"fecha", "290101"}}, {{"FechaHora", Momento(2029, 1, 1, 12, 30)}});
        fila("XX6XE year 30", "XX6XE", {{"fecha", "300101"}}, {{"FechaHora", Momento(1930, 1, 1, 12, 30)}});
        fila("XX6XE year 35", "XX6XE", {{"fecha", "351231"}}, {{"HoraFin", Momento(1935, 12, 31)}});
        // The frequency carries its unit: "1.2GHZ" gives 1200.0 MHz, and "432 mhz", in small
        // letters and with a blank, is still read as 432.
        fila("XX6XE gigahertz", "XX6XE", {{"frec", "1.2GHZ"}}, {{"Frecuencia", 1200.0}});
        fila("XX6XE small letters", "XX6XE", {{"frec", "432 mhz"}}, {{"Frecuencia", 432.0}});
        // The satellite name "AO-13" in capitals sets propagation SAT with frequency 0, while the
        // same name in small letters sets nothing. Neither draws a warning, since Reglas expects
        // ImportOK alone.
        fila("XX6XE satellite", "XX6XE", {{"frec", "AO-13"}}, {{"Frecuencia", 0.0}, {"TipoPropa", "SAT"}});
        fila("XX6XE satellite in small letters", "XX6XE", {{"frec", "ao-13"}}, {{"Frecuencia", 0.0}, {"TipoPropa", ""}});
        // As in LogVRR, only PACK in capitals becomes PKT.
        fila("XX6XE PACK", "XX6XE", {{"modo", "PACK"}}, {{"Modo", "PKT"}});
        fila("XX6XE pack in small letters", "XX6XE", {{"modo", "pack"}}, {{"Modo", "pack"}});
        // One QSL figure per record: 1 is sent, 2 received, 3 both and 4 neither, all without a
        // warning. A code such as 7 draws one, as AvisosXX6XE shows.
        fila("XX6XE QSL 1", "XX6XE", {{"qsl", "1"}}, {{"QSLE", "B"}, {"QSLR", ""}});
        fila("XX6XE QSL 2", "XX6XE", {{"qsl", "2"}}, {{"QSLE", ""}, {"QSLR", "B"}});
        fila("XX6XE QSL 3", "XX6XE", {{"qsl", "3"}}, {{"QSLE", "B"}, {"QSLR", "B"}});
        fila("XX6XE QSL 4", "XX6XE", {{"qsl", "4"}}, {{"QSLE", ""}, {"QSLR", ""}});
        // The locator is looked for in the remark; with "EE33FF" ahead of "JN11AB", none is
        // stored.
        fila("XX6XE EE33FF before a locator", "XX6XE", {{"nota", "EE33FF then JN11AB"}}, {{"Locator", ""}});
        // A square in small letters is found and stored in capitals.
        fila("XX6XE square in the remark", "XX6XE", {{"nota", "op in jn11 today"}}, {{"Locator", "JN11"}});
        // A locator inside a word is still found, and the remark is kept whole.
        fila("XX6XE locator inside a word", "XX6XE", {{"nota", "xJN11ABx"}},
             {{"Locator", "JN11AB"}, {"Observacio", "xJN11ABx"}});
        // The bytes skip CodificarCp1252 in Registro, so what gets checked is the importer's own
        // Windows-1252 reading of the remark.
        fila("XX6XE Windows-1252 remark", "XX6XE", {{"nota", QByteArray("Jos\xe9 \x80")}}, {{"Observacio", QString::fromUtf8("José €")}});
        // VisuaLog
        fila("VisuaLog plain row", "VisuaLog", {},
             {{"FechaHora", Momento(2004, 3, 2, 10, 30)}, {"HoraFin", Momento(2004, 3, 2)}, {"Estacion", "EA3AAA"},
              {"SoloIndicativo", "EA3AAA"}, {"SuRST", "59"}, {"MiRST", "57"}, {"Frecuencia", 144.3}, {"FrecDown", 0.0},
              {"Modo", "SSB"}, {"SWL", false}, {"QSLE", ""}, {"QSLR", ""}, {"TipoPropa", "TR"}, {"Locator", "JN11CK"},
              {"Nombre", "Pere"}, {"Poblacion", "Reus"}, {"Observacio", ""}, {"Completado", ""}, {"IndUsado", ""},
              {"MiLocator", ""}, {"Random", false}, {"CodDXCC", 0}, {"QSLManager", ""}, {"OutPwr", ""}, {"Rig", ""},
              {"Diploma1", nada}, {"Continente", nada}});
        // The date comes from FECHA and the time from UTC. HoraFin stays at midnight even at
        // 23:59.
        fila("VisuaLog 23:59", "VisuaLog", {{"UTC", "23:59"}},
             {{"FechaHora", Momento(2004, 3, 2, 23, 59)}, {"HoraFin", Momento(2004, 3, 2)}});
        // A time held in FECHA itself is set aside in favour of UTC.
        fila("VisuaLog time part of the date", "VisuaLog", {{"FECHA", Momento(2004, 3, 2, 17, 45)}},
             {{"FechaHora", Momento(2004, 3, 2, 10, 30)}});
        // S in capitals marks a bureau card in QSLE or QSLR, while a lower-case s and N give
        // nothing.
        fila("VisuaLog cards", "VisuaLog", {{"QSLE", "S"}, {"QSLR", "s"}}, {{"QSLE", "B"}, {"QSLR", ""}});
        fila("VisuaLog card N", "VisuaLog", {{"QSLE", "N"}, {"QSLR", nada}}, {{"QSLE", ""}, {"QSLR", ""}});
        // Mode and propagation are cut to four and two characters, and the cut PACK is not turned
        // into PKT.
        fila("VisuaLog long mode and propagation", "VisuaLog", {{"MODO", "PACKET"}, {"PROPA", "EME"}},
             {{"Modo", "PACK"}, {"TipoPropa", "EM"}});
        // The province goes in as "TPEA: " and IOTA as "IOTA: ", after the trimmed OBSERVACIONES,
        // all joined with " / ". Blank parts are left out.
        fila("VisuaLog remark parts", "VisuaLog", {{"PROVINCIA", "MU"}, {"IOTA", "EU-004"}},
             {{"Observacio", "TPEA: MU / IOTA: EU-004"}});
        fila("VisuaLog all remark parts", "VisuaLog", {{"OBSERVACIONES", " tnx "}, {"PROVINCIA", "MU"}, {"IOTA", "EU-004"}},
             {{"Observacio", "tnx / TPEA: MU / IOTA: EU-004"}});
        fila("VisuaLog blanks only", "VisuaLog", {{"OBSERVACIONES", "   "}, {"PROVINCIA", "  "}, {"IOTA", "EU-004"}},
             {{"Observacio", "IOTA: EU-004"}});
        // QRG gives the megahertz and KHZ the fraction as text, so 7.0 and ".05" make 7.05. Both
        // null give 0.
        fila("VisuaLog no frequency", "VisuaLog", {{"QRG", nada}, {"KHZ", nada}}, {{"Frecuencia", 0.0}});
        fila("VisuaLog numeric frequency", "VisuaLog", {{"QRG", 7.0}, {"KHZ", ".05"}}, {{"Frecuencia", 7.05}});
        // A numeric report is stored as its text, so 599 becomes "599".
        fila("VisuaLog numeric reports", "VisuaLog", {{"RSTE", 599}, {"RSTR", nada}}, {{"SuRST", "599"}, {"MiRST", ""}});
        fila("VisuaLog manager trimmed", "VisuaLog", {{"QMANAGER", " EA3XX "}}, {{"QSLManager", "EA3XX"}});
        // deliberate mend: a valid locator is stored trimmed, in capitals
        fila("VisuaLog locator in small letters", "VisuaLog", {{"LOCATOR", " jn11ck "}}, {{"Locator", "JN11CK"}});
        // Unlike LogVRR, text that is no locator is kept as it stands.
        fila("VisuaLog other locator text kept", "VisuaLog", {{"LOCATOR", "?"}}, {{"Locator", "?"}});
    }
    // Besides the contact's columns, the counters after one import must match a recount.
    void Reglas() {
        QFETCH(QString, formato);
        QFETCH(QVariantMap, campos);
        QFETCH(QVariantMap, esperado);
        ImportarUno(formato, campos);
        QCOMPARE(Textos(), QStringList{T("ImportOK")});
        QCOMPARE(Contactos(), 1);
        CompararContacto(Contacto(0), esperado);
        const QString contados = Contadores();
        QCOMPARE(Recuento(), contados);
    }

    // The first two contacts looked up: one contact found asks; the first
    // found and the second not imports without asking; both answers.
    void YaImportado_data() {
        QTest::addColumn<QString>("formato");
        for (const char* f : {"LogVRR", "XX6XE", "VisuaLog"}) QTest::newRow(f) << QString::fromLatin1(f);
    }
    // The steps share one log, so the expected counts build up: one contact, still one after No,
    // and two after Yes.
    void YaImportado() {
        QFETCH(QString, formato);
        ImportarUno(formato, {});
        QCOMPARE(Contactos(), 1);
        e_.respuesta = vb::vbNo;
        ImportarUno(formato, {});
        QCOMPARE(Textos(), QStringList{T("LogYaImport")});
        // The question is asked with Yes and No buttons and the question icon.
        QCOMPARE(e_.mensajes[0].style, int(vb::vbYesNo | vb::vbQuestion));
        QCOMPARE(Contactos(), 1);
        e_.respuesta = vb::vbYes;
        ImportarUno(formato, {});
        QCOMPARE(Textos(), (QStringList{T("LogYaImport"), T("ImportOK")}));
        QCOMPARE(Contactos(), 2);

        // Two contacts, the first in the log and the second not: no question.
        const char* otro = formato == QLatin1String("XX6XE") ? "indicativo" : formato == QLatin1String("LogVRR") ? "CALL" : "INDICATIVO";
        const QVariantMap segundo{{QLatin1String(otro), "EA3ZZZ"}};
        // The first contact is already in the log and the second is not: both are stored without a
        // question, taking the count from two to four.
        if (formato == QLatin1String("LogVRR")) ImportarLogVRR(TablaLogVRR({{}, segundo}));
        else if (formato == QLatin1String("XX6XE")) ImportarXX6XE(Registro() + Registro(segundo));
        else ImportarVisuaLog({FilaVisuaLog(), FilaVisuaLog(segundo)});
        QCOMPARE(Textos(), QStringList{T("ImportOK")});
        QCOMPARE(Contactos(), 4);
        // Both in the log now: the question, and No stores nothing.
        e_.respuesta = vb::vbNo;
        // Both are in the log now, so the question comes and No leaves the count at four.
        if (formato == QLatin1String("LogVRR")) ImportarLogVRR(TablaLogVRR({{}, segundo}));
        else if (formato == QLatin1String("XX6XE")) ImportarXX6XE(Registro() + Registro(segundo));
        else ImportarVisuaLog({FilaVisuaLog(), FilaVisuaLog(segundo)});
        QCOMPARE(Textos(), QStringList{T("LogYaImport")});
        QCOMPARE(Contactos(), 4);

        // A first row that holds no contact is passed over by the look-up.
        if (formato == QLatin1String("LogVRR")) {
            // Only LogVRR is given a row without a call. After it, the first real row is found in
            // the log, so the question comes again.
            ImportarLogVRR(TablaLogVRR({{{"CALL", QVariant()}}, {}, segundo}));
            QCOMPARE(Textos(), QStringList{T("LogYaImport")});
            QCOMPARE(Contactos(), 4);
        }

        // The mode counts for XX6XE alone.
        e_.respuesta = vb::vbNo;
        // With mode FM the plain XX6XE contact is not taken as already imported, so it is stored
        // even though No is the answer. The other two formats find it and ask.
        const char* modo = formato == QLatin1String("XX6XE") ? "modo" : formato == QLatin1String("LogVRR") ? "MODE" : "MODO";
        ImportarUno(formato, {{QLatin1String(modo), "FM"}});
        if (formato == QLatin1String("XX6XE")) {
            QCOMPARE(Textos(), QStringList{T("ImportOK")});
            QCOMPARE(Contactos(), 5);
        } else {
            QCOMPARE(Textos(), QStringList{T("LogYaImport")});
            QCOMPARE(Contactos(), 4);
        }
    }

    // The dialog starts in the program's folder at the drive's root, then
    // below RADIO, then in the program's own folder; Cancel does nothing.
    void CarpetaInicial_data() {
        // raiz is the program's folder at the root of home and radio the same folder below RADIO.
        // patron is the dialog's file pattern, whose extension names the file placed there.
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("raiz");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("patron");
        QTest::newRow("LogVRR") << "LogVRR" << "logvrr" << "RADIO/logvrr" << "*.dbf";
        QTest::newRow("XX6XE") << "XX6XE" << "XX6XE" << "RADIO/XX6XE" << "*.log";
        // Below RADIO the program's folder is spelt with a double l.
        QTest::newRow("VisuaLog") << "VisuaLog" << "VisuaLog" << "RADIO/VisualLog" << "*.mdb";
    }
    void CarpetaInicial() {
        QFETCH(QString, formato);
        QFETCH(QString, raiz);
        QFETCH(QString, radio);
        QFETCH(QString, patron);
        QTemporaryDir casa;
        const QByteArray home = qgetenv("HOME");
        const QByteArray prefijo = qgetenv("WINEPREFIX");
        // HOME points at an empty temporary folder and WINEPREFIX is unset, so the folders
        // expected are those created below casa. Both variables are put back before any check.
        qputenv("HOME", casa.path().toUtf8());
        qunsetenv("WINEPREFIX");
        void (*comando)() = formato == QLatin1String("LogVRR") ? ImportLogVRR_Click
                            : formato == QLatin1String("XX6XE") ? ImportXX6XE_Click
                                                                 : ImportVisuaLog_Click;
        QStringList carpetas;
        // The responder records the folder each dialog opens in and cancels it, so no file is ever
        // read.
        vb::SetDialogResponder([&](const vb::DialogRecord& d) {
            carpetas << d.initialFolder;
            return vb::DialogAnswer::Cancel();
        });
        // For example, "*.dbf" gives "log.dbf", a name the pattern matches.
        const QString fichero = QStringLiteral("log") + patron.mid(1);
        // On the first run nothing exists yet, so the dialog is expected to start in
        // CarpetaPrograma().
        e_.Ejecutar(comando);
        QDir(casa.path()).mkpath(radio);
        // The QFile temporary creates an empty file and closes it at the end of the statement. The
        // second run then starts below RADIO, and the third prefers the folder at home's root.
        QFile(casa.filePath(radio + QLatin1Char('/') + fichero)).open(QIODevice::WriteOnly);
        e_.Ejecutar(comando);
        QDir(casa.path()).mkpath(raiz);
        QFile(casa.filePath(raiz + QLatin1Char('/') + fichero)).open(QIODevice::WriteOnly);
        e_.Ejecutar(comando);
        // The single-l spelling below RADIO is not VisuaLog's second place.
        qputenv("HOME", home);
        // WINEPREFIX is set again only if it had a value, since qgetenv gives a null array for an
        // unset variable.
        if (!prefijo.isNull()) qputenv("WINEPREFIX", prefijo);
        QCOMPARE(carpetas, (QStringList{CarpetaPrograma(), casa.filePath(radio), casa.filePath(raiz)}));
        // Cancel leaves no message, no contact and no Access opening.
        QVERIFY(e_.mensajes.isEmpty());
        QCOMPARE(Contactos(), 0);
        QVERIFY(libro_.abiertas.isEmpty());
    }

    // Sources that are no logbook of the format, or hold nothing.
    void Rechazos() {
        // LogVRR: an empty table says nothing, whatever its fields; field
        // names in small letters pass; swapped ones and a missing field are
        // refused.
        QList<CampoDbf> cambiados = CamposLogVRR();
        // With the first two fields swapped, an empty table is still silent, while one row gives
        // FormatoLogVRRMal.
        cambiados.swapItemsAt(0, 1);
        ImportarLogVRR(TablaLogVRR({}, cambiados));
        QVERIFY(e_.mensajes.isEmpty());
        ImportarLogVRR(TablaLogVRR({{}}, cambiados));
        QCOMPARE(Textos(), QStringList{T("FormatoLogVRRMal")});
        QList<CampoDbf> minusculas = CamposLogVRR();
        QList<QByteArray> nombres;
        for (const CampoDbf& c : minusculas) nombres << QByteArray(c.nombre).toLower();
        // The pointers into nombres stay valid: nombres is complete before they are taken and
        // lives to the end of the function.
        for (int i = 0; i < minusculas.size(); ++i) minusculas[i].nombre = nombres[i].constData();
        ImportarLogVRR(TablaLogVRR({{}}, minusculas));
        QCOMPARE(Textos(), QStringList{T("ImportOK")});
        QCOMPARE(Contactos(), 1);
        QList<CampoDbf> sinProvincia = CamposLogVRR();
        // Index 13 is PROV, and the message must name the missing field.
        sinProvincia.removeAt(13);
        ImportarLogVRR(TablaLogVRR({{{"CALL", "EA3BBB"}}}, sinProvincia));
        QCOMPARE(e_.mensajes.size(), 1);
        QVERIFY2(e_.mensajes[0].text.contains(QLatin1String("PROV")), qPrintable(e_.mensajes[0].text));
        // A bad time in a later row: one message naming it, nothing stored.
        ImportarLogVRR(TablaLogVRR({{{"CALL", "EA3BBB"}}, {{"CALL", "EA3CCC"}, {"TIME", "1259-5900"}}}));
        // The second row's bad time "1259-5900" refuses the whole table: one message names it, and
        // the first row, EA3BBB, is not stored either.
        QCOMPARE(e_.mensajes.size(), 1);
        QVERIFY2(e_.mensajes[0].text.contains(QLatin1String("1259-5900")), qPrintable(e_.mensajes[0].text));
        QCOMPARE(Contactos(), 1);
        // A row without a call is no contact.
        ImportarLogVRR(TablaLogVRR({{{"CALL", QVariant()}}, {{"CALL", "EA3DDD"}}}));
        // The row without a call is skipped and EA3DDD is stored, which makes two contacts.
        QCOMPARE(Textos(), QStringList{T("ImportOK")});
        QCOMPARE(Contactos(), 2);

        // XX6XE: an empty file says nothing; bytes short of a record are
        // refused (deliberate mend); a missing file is named.
        ImportarXX6XE(QByteArray());
        QVERIFY(e_.mensajes.isEmpty());
        // 77 bytes, one short of a record, give XX6XESinRegistros with the native path.
        ImportarXX6XE(Registro().left(77));
        QCOMPARE(Textos(), QStringList{T("XX6XESinRegistros").arg(QDir::toNativeSeparators(e_.elegido))});
        // A file that does not exist is named in the single message.
        e_.elegido = ficheros_.filePath(QStringLiteral("none.log"));
        e_.Ejecutar(ImportXX6XE_Click);
        QCOMPARE(e_.mensajes.size(), 1);
        QVERIFY2(e_.mensajes[0].text.contains(QLatin1String("none.log")), qPrintable(e_.mensajes[0].text));
        // A date that does not exist, after good records: nothing stored.
        ImportarXX6XE(RegistrosXX6XE(3) + Registro({{"fecha", "990231"}}));
        // The bad date "990231" stops all four records, the three good ones included.
        QCOMPARE(e_.mensajes.size(), 1);
        QVERIFY2(e_.mensajes[0].text.contains(QLatin1String("990231")), qPrintable(e_.mensajes[0].text));
        // A blank inside the time, "12 5", is refused the same way; the log still holds only the
        // two LogVRR contacts.
        ImportarXX6XE(RegistrosXX6XE(3) + Registro({{"hora", "12 5"}}));
        QCOMPARE(e_.mensajes.size(), 1);
        QCOMPARE(Contactos(), 2);
        // A trailing piece is no record.
        ImportarXX6XE(RegistrosXX6XE(10, 100) + QByteArray(39, 'x'));
        // Ten records from index 100 plus a 39-byte tail store the ten and drop the tail, giving 2
        // + 10 = 12. Unlike the lone 77 bytes, a short tail after whole records is no error.
        QCOMPARE(Textos(), QStringList{T("ImportOK")});
        QCOMPARE(Contactos(), 12);

        // VisuaLog: an empty Libro says nothing, even with wrong columns;
        // wrong first columns and a missing column are refused.
        libro_.columnas = {"FECHA", "QSONU"};
        ImportarVisuaLog({});
        QVERIFY(e_.mensajes.isEmpty());
        // One row under those columns gives FormatoVisuaLogMal.
        ImportarVisuaLog({{Momento(2004, 3, 2), 1}});
        QCOMPARE(Textos(), QStringList{T("FormatoVisuaLogMal")});
        QStringList sinIota = ColumnasVisuaLog();
        sinIota.removeAll(QStringLiteral("IOTA"));
        libro_.columnas = sinIota;
        // Without IOTA the message names the missing column.
        ImportarVisuaLog({FilaVisuaLog({}, sinIota)});
        QCOMPARE(e_.mensajes.size(), 1);
        QVERIFY2(e_.mensajes[0].text.contains(QLatin1String("IOTA")), qPrintable(e_.mensajes[0].text));
        QStringList minusculasVisuaLog;
        for (const QString& c : ColumnasVisuaLog()) minusculasVisuaLog << c.toLower();
        libro_.columnas = minusculasVisuaLog;
        // Column names in small letters are accepted, which brings the count to 13.
        ImportarVisuaLog({FilaVisuaLog({{"INDICATIVO", "EA3VVV"}})});
        QCOMPARE(Textos(), QStringList{T("ImportOK")});
        QCOMPARE(Contactos(), 13);
        libro_.columnas = ColumnasVisuaLog();
        // A row without a date or with a time that is none: nothing stored.
        ImportarVisuaLog({FilaVisuaLog({{"INDICATIVO", "EA3WWW"}}), FilaVisuaLog({{"FECHA", QVariant()}})});
        // The second row's null FECHA refuses both rows, and the message names the column.
        QCOMPARE(e_.mensajes.size(), 1);
        QVERIFY2(e_.mensajes[0].text.contains(QLatin1String("FECHA")), qPrintable(e_.mensajes[0].text));
        // An hour of 25 is refused as well, leaving the count at 13.
        ImportarVisuaLog({FilaVisuaLog({{"UTC", "25:00"}})});
        QCOMPARE(e_.mensajes.size(), 1);
        QCOMPARE(Contactos(), 13);
        // The opener was asked for table Libro of the chosen file.
        QCOMPARE(libro_.abiertas.last(), e_.elegido + QStringLiteral("|Libro"));
    }

    // The real reader behind the command: a file that is no database, and a
    // database without table Libro, each give one message naming the file
    // and leave the log and the file as they were.
    void LectorReal() {
        // The in-memory opener installed by init is removed, so the command reads the file itself.
        EstablecerAbridorAccess({});
        e_.elegido = ficheros_.filePath(QStringLiteral("texto.mdb"));
        // 500 copies of a 16-byte text line make 8000 bytes that are no database.
        EscritorDbf::guardar(e_.elegido, QByteArray("not a database\r\n").repeated(500));
        e_.Ejecutar(ImportVisuaLog_Click);
        QCOMPARE(e_.mensajes.size(), 1);
        QVERIFY2(e_.mensajes[0].text.contains(T("AccessNoAbre").arg(QDir::toNativeSeparators(e_.elegido))),
                 qPrintable(e_.mensajes[0].text));
        // The sample database is looked for in two places relative to MAREL_SOURCE_DIR, and this
        // step is skipped wherever it is absent.
        for (const char* arriba : {"/../shared/fixtures/mdb/", "/../../shared/fixtures/mdb/"}) {
            const QString muestra = QStringLiteral(MAREL_SOURCE_DIR) + QLatin1String(arriba) + QStringLiteral("testV1997.mdb");
            if (!QFileInfo::exists(muestra)) continue;
            // The path is made canonical so that the native path in the expected message matches
            // the one the command reports.
            e_.elegido = QFileInfo(muestra).canonicalFilePath();
            e_.Ejecutar(ImportVisuaLog_Click);
            QCOMPARE(e_.mensajes.size(), 1);
            QVERIFY2(e_.mensajes[0].text.contains(
                         T("AccessSinTabla").arg(QDir::toNativeSeparators(e_.elegido), QStringLiteral("Libro"))),
                     qPrintable(e_.mensajes[0].text));
        }
        // Neither file added a contact.
        QCOMPARE(Contactos(), 0);
    }

    // A frequency or QSL code that cannot be read is said once per import,
    // with the number of records that had it (deliberate mend: not one
    // click per record).
    void AvisosXX6XE() {
        QByteArray b;
        for (int i = 0; i < 5; ++i)
            b += Registro({{"indicativo", QStringLiteral("EA3A%1").arg(i)}, {"frec", "145.9"}, {"qsl", i < 3 ? "7" : "1"}});
        ImportarXX6XE(b);
        QCOMPARE(Contactos(), 5);
        // ImportOK comes first, then one message for the frequency counting 5 records and one for
        // the QSL code counting 3.
        QCOMPARE(e_.mensajes.size(), 3);
        QCOMPARE(e_.mensajes[0].text, T("ImportOK"));
        QVERIFY2(e_.mensajes[1].text.startsWith(T("QrgXX6XEMal") + QStringLiteral(" 145.9")), qPrintable(e_.mensajes[1].text));
        QVERIFY2(e_.mensajes[1].text.contains(T("AvisoImportacionVeces").arg(5)), qPrintable(e_.mensajes[1].text));
        QVERIFY2(e_.mensajes[2].text.startsWith(T("QslXX6XEMal") + QStringLiteral(" 7")), qPrintable(e_.mensajes[2].text));
        QVERIFY2(e_.mensajes[2].text.contains(T("AvisoImportacionVeces").arg(3)), qPrintable(e_.mensajes[2].text));
        // The unreadable code leaves QSLE empty, while record 4, with code 1, gets B.
        QCOMPARE(Contacto(0)["QSLE"].toString(), QString());
        QCOMPARE(Contacto(4)["QSLE"].toString(), QStringLiteral("B"));
    }

    // Spoilt files of both file formats, fixed seed: the contacts they hold
    // or one message, and then the log and counters as they were.
    void Mutaciones() {
        // The fixed seed makes the 800 rounds the same on every run.
        QRandomGenerator azar(35);
        QList<QVariantMap> filas;
        for (int i = 0; i < 12; ++i) filas << QVariantMap{{"CALL", QStringLiteral("EA3A%1").arg(i)}};
        const QByteArray dbf = TablaLogVRR(filas).bytes();
        const QByteArray registros = RegistrosXX6XE(12);
        int enteros = 0, rechazados = 0;
        for (int vuelta = 0; vuelta < 800; ++vuelta) {
            // Even rounds spoil the LogVRR table of 12 calls and odd rounds the 12 XX6XE records.
            // vuelta / 2 % 4 cycles through four kinds of damage, so each kind hits each format
            // 100 times.
            const bool esDbf = vuelta % 2 == 0;
            QByteArray b = esDbf ? dbf : registros;
            switch (vuelta / 2 % 4) {
            // Cut the bytes to a random length, anywhere from empty to whole.
            case 0: b.truncate(azar.bounded(b.size() + 1)); break;
            case 1:
                // Overwrite a few bytes at random places with random values.
                for (int k = 0; k < 1 + azar.bounded(6); ++k) b[azar.bounded(b.size())] = char(azar.bounded(256));
                break;
            // Insert a run of 1 to 79 identical bytes at a random place.
            case 2: b.insert(azar.bounded(b.size()), QByteArray(azar.bounded(1, 80), char(azar.bounded(256)))); break;
            default: {
                // Zero a stretch of 1 to 199 bytes, clipped at the end of the data.
                const int desde = azar.bounded(b.size());
                for (int k = desde; k < std::min(int(b.size()), desde + azar.bounded(1, 200)); ++k) b[k] = '\0';
            }
            }
            const int antes = Contactos();
            const QString contados = Contadores();
            e_.elegido = ficheros_.filePath(esDbf ? QStringLiteral("malo.dbf") : QStringLiteral("malo.log"));
            EscritorDbf::guardar(e_.elegido, b);
            e_.Ejecutar(esDbf ? ImportLogVRR_Click : ImportXX6XE_Click);
            const QString contexto = QStringLiteral("mutation %1: %2").arg(vuelta).arg(Textos().join(QLatin1Char('|')));
            // A run counts as an import when ImportOK shows. Contacts must then have grown and
            // counters must match a recount. The log is then emptied and the counters
            // recalculated, so the next round starts from nothing.
            if (Textos().contains(T("ImportOK"))) {
                ++enteros;
                QVERIFY2(Contactos() > antes, qPrintable(contexto));
                const QString importados = Contadores();
                QCOMPARE(Recuento(), importados);
                BDLog.execute(QStringLiteral("DELETE FROM Log"));
                RecalcularContadores();
            } else {
                ++rechazados;
                // A refused file must leave contacts and counters as they were.
                QVERIFY2(Contactos() == antes, qPrintable(contexto));
                QCOMPARE(Contadores(), contados);
            }
        }
        // Both outcomes must occur more than 100 times, so the damage reaches the import path as
        // well as the refusals.
        QVERIFY2(enteros > 100 && rechazados > 100, qPrintable(QStringLiteral("%1 %2").arg(enteros).arg(rechazados)));
    }

    // A huge sparse file in the XX6XE format is read in bounded memory and
    // refused at its first record of zero bytes.
    void Enorme() {
        const QString fichero = ficheros_.filePath(QStringLiteral("enorme.log"));
        QFile f(fichero);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Two good records are written, then the file is stretched to qint64(3) << 30 =
        // 3,221,225,472 bytes, and the added bytes read as zeros.
        f.write(RegistrosXX6XE(2));
        QVERIFY(f.resize(qint64(3) << 30));
        f.close();
        e_.elegido = fichero;
        // The third record, all zero bytes, refuses the file, so not even the first two are
        // stored.
        e_.Ejecutar(ImportXX6XE_Click);
        QCOMPARE(e_.mensajes.size(), 1);
        QCOMPARE(Contactos(), 0);
        // The file is removed at once rather than left for the temporary folder's cleanup.
        QFile::remove(fichero);
    }

    // A child killed while it imports 100,000 contacts leaves the log as it
    // was or with all of them, and its counters a recount's.
    void MatadoAMitad_data() {
        QTest::addColumn<QString>("formato");
        QTest::newRow("LogVRR") << "LogVRR";
        QTest::newRow("XX6XE") << "XX6XE";
    }
    void MatadoAMitad() {
        QFETCH(QString, formato);
        const QString fichero = ficheros_.filePath(formato == QLatin1String("LogVRR") ? "grande.dbf" : "grande.log");
        if (formato == QLatin1String("LogVRR")) {
            QList<QVariantMap> filas;
            // This gives 100,000 rows with unique calls and a date that moves one day per 100
            // rows.
            for (int i = 0; i < 100000; ++i)
                filas << QVariantMap{{"CALL", QStringLiteral("EA%1A%2").arg(i % 9 + 1).arg(i)},
                                     {"DATE", QDate(2000, 1, 1).addDays(i / 100)}};
            TablaLogVRR(filas).guardar(fichero);
        } else {
            EscritorDbf::guardar(fichero, RegistrosXX6XE(100000));
        }
        // The list of numbers is handed to Comprobar as it stands. The format name is passed along
        // too, in the same spelling main's importar lambda uses to pick the command.
        importacion_matada::Comprobar(e_.carpeta->path(), fichero, 100000, {0, 400, 1200, 3000, -1}, formato);
    }

    void Procedimientos() {
        // Only Y, S, B and J in capitals give B, and D gives D. Anything else, even "Y " with a
        // trailing blank or a lower-case d, gives an empty mark.
        const std::pair<const char*, const char*> marcas[] = {{"Y", "B"}, {"S", "B"}, {"B", "B"}, {"J", "B"}, {"D", "D"},
                                                              {"y", ""},  {"N", ""},  {"", ""},   {"Y ", ""}, {"d", ""}};
        for (const auto& [marca, valor] : marcas) QCOMPARE(QSLLogVRR(QLatin1String(marca)), QLatin1String(valor));
        // Examples: "9912-1234" has an impossible start hour and takes the end for both, while
        // "1200-5930" gives 59:30 for both. A bare "12" or "12:30" gives 12:00, and "12345", with
        // no hyphen, splits into "12:34" and ":45".
        const std::tuple<const char*, const char*, const char*> horas[] = {
            {"1230-1245", "12:30", "12:45"}, {"2350-0010", "23:50", "00:10"}, {"9912-1234", "12:34", "12:34"},
            {"1200-5930", "59:30", "59:30"}, {"12", "12:00", "12:00"},         {"12:30", "12:00", "12:00"},
            {"12345", "12:34", ":45"}};
        for (const auto& [hora, inicio, fin] : horas) {
            const HorasLogVRR h = HorasDeLogVRR(QLatin1String(hora));
            QCOMPARE(h.inicio, QLatin1String(inicio));
            QCOMPARE(h.fin, QLatin1String(fin));
        }
    }
};

int main(int argc, char* argv[]) {
    vb::Application app(argc, argv);
    int codigo;
    // The first argument is ignored: "LogVRR" runs the LogVRR command and any other name runs the
    // XX6XE one.
    const auto importar = [](const QString&, const QString& formato) {
        if (formato == QLatin1String("LogVRR")) ImportLogVRR_Click();
        else ImportXX6XE_Click();
    };
    // When the process was started as MatadoAMitad's child, EsHijo runs the import and the process
    // ends with its code before any test runs, after the application object already exists.
    if (importacion_matada::EsHijo(argc, argv, importar, codigo)) return codigo;
    // As in the dBase importers' main, Qt is told to assume a 96 DPI screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstImportadoresLibros t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_importadoreslibros.moc"
