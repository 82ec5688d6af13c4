// The importers of other programs' dBase logbooks, each from a table of its
// own rules, and what the engine does for all of them alike.

#include <QDate>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "FormatosDbfDePrueba.h"
#include "ImportacionDePrueba.h"
#include "BasesDePrueba.h"
#include "EscritorDbf.h"
#include "ProgramFolder.h"
#include "PruebaPrincipal.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "exchange/ImportarKingWin.h"
#include "exchange/ImportarKonVHF.h"
#include "exchange/ImportarLog40.h"
#include "exchange/ImportarLogIt.h"
#include "exchange/ImportarLogPlus.h"
#include "exchange/WImport.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "radio/Contadores.h"
#include "reports/Diplomas.h"

namespace {

// Each entry links a format name to three things: the import command to run, its dBase fields in
// the order the table is written, and the text key of the message expected when the layout does
// not match. Each field is given as name, type letter, width, decimals and value in the plain row.
// The format name is the data-row key in Reglas and the row name in Comun_data. Fields whose plain
// value is {} stay empty, so the plain row fills only the leading fields. The map is built on the
// first call and shared by every test function.
const QMap<QString, Formato>& Formatos() {
    static const QMap<QString, Formato> formatos{
        {"LogPlus",
         {ImportarLogPlus_Click,
          {{"DATE", 'D', 8, 0, QDate(2004, 3, 2)}, {"TIME", 'C', 5, 0, "10:30"}, {"CALL", 'C', 15, 0, "EA3AAA"},
           {"SENT", 'C', 8, 0, "59"}, {"RCVD", 'C', 8, 0, "57"}, {"FREQ", 'C', 10, 0, "14.205"},
           {"MODE", 'C', 6, 0, "SSB"}, {"QSL", 'C', 1, 0, {}}, {"GRID", 'C', 6, 0, {}}, {"NAME", 'C', 30, 0, {}},
           {"QTH", 'C', 30, 0, {}}, {"NOTE", 'C', 40, 0, {}}, {"STATE", 'C', 4, 0, {}}, {"IOTA", 'C', 8, 0, {}},
           {"SATELLITE", 'C', 8, 0, {}}, {"SMODE", 'C', 4, 0, {}}, {"COUNTY", 'C', 20, 0, {}},
           {"USI", 'C', 10, 0, {}}, {"CANADA", 'C', 10, 0, {}}, {"END_TIME", 'C', 5, 0, {}},
           {"QMGR", 'C', 12, 0, {}}, {"POWER", 'C', 6, 0, {}}},
          "FormatoLogPlusMal"}},
        {"Log-It",
         {ImportLogIt_Click,
          {{"DATE", 'D', 8, 0, QDate(2004, 3, 2)}, {"UTC", 'C', 4, 0, "0930"}, {"CALL", 'C', 15, 0, "EA3AAA"},
           {"SENT", 'C', 3, 0, "59"}, {"RECEIVED", 'C', 3, 0, "57"}, {"FREQ", 'N', 10, 4, 7.05},
           {"MODE", 'C', 1, 0, "L"}, {"QSL_SEND", 'C', 1, 0, {}}, {"QSL_RECEIV", 'C', 1, 0, {}},
           {"QTH_LOCA", 'C', 6, 0, {}}, {"OPERATOR", 'C', 20, 0, {}}, {"QTH", 'C', 20, 0, {}},
           {"REMARK1", 'C', 30, 0, {}}, {"REMARK2", 'C', 30, 0, {}}, {"POS", 'C', 6, 0, {}},
           {"POWER", 'C', 6, 0, {}}, {"ANTENNA", 'C', 20, 0, {}}},
          "FormatoLogItMal"}},
        {"KingWin",
         {ImportKingWin_Click,
          {{"NUMERO", 'N', 6, 0, 1}, {"FECHA", 'D', 8, 0, QDate(2004, 3, 2)}, {"HORA", 'C', 5, 0, "14:05"},
           {"ESTACION", 'C', 15, 0, "EA3AAA"}, {"S_RS", 'N', 3, 0, 59}, {"M_RS", 'N', 3, 0, 57},
           {"FREC", 'C', 6, 0, "14"}, {"MODO", 'C', 4, 0, "SSB"}, {"PSE", 'C', 1, 0, {}}, {"TNX", 'C', 1, 0, {}},
           {"QSL", 'C', 1, 0, {}}, {"OBSERVACIO", 'C', 40, 0, {}}, {"ISLA", 'C', 20, 0, {}},
           {"REFE", 'C', 8, 0, {}}, {"VIA", 'C', 15, 0, {}}},
          "FormatoKingWinMal"}},
        {"VHF contest",
         {ImportKonXX5XD_Click,
          {{"DATUM", 'D', 8, 0, QDate(2004, 3, 2)}, {"TIME", 'C', 4, 0, "1430"}, {"CALL", 'C', 15, 0, "DL1ABC"},
           {"RSTG", 'C', 3, 0, "59"}, {"RSTE", 'C', 3, 0, "57"}, {"Loc", 'C', 6, 0, "JO31AB"}},
          "FormatoKonVHFMal"}},
        {"Log 4.0",
         {Importarlog40_Click,
          {{"CALL", 'C', 15, 0, "DL1ABC"}, {"DATUM", 'D', 8, 0, QDate(2004, 3, 2)}, {"Z_VON", 'C', 5, 0, "10:00"},
           {"Z_BIS", 'C', 5, 0, " : "}, {"RPT_AB", 'C', 5, 0, "599"}, {"RPT_AN", 'C', 5, 0, "579"},
           {"FREQUENZ", 'N', 10, 4, 14.025}, {"ART", 'C', 5, 0, "A1A"}, {"QSL_AB", 'C', 1, 0, {}},
           {"QSL_AN", 'C', 1, 0, {}}, {"LOCATOR", 'C', 6, 0, {}}, {"NAME", 'C', 20, 0, {}},
           {"QTH", 'C', 20, 0, {}}, {"ANMERKUNG", 'C', 40, 0, {}}, {"QSL_VIA", 'C', 12, 0, {}},
           {"DIG", 'C', 6, 0, {}}, {"DOK", 'C', 6, 0, {}}},
          "FormatoLog40Mal"}},
    };
    return formatos;
}

}  // namespace

// Each test function, and each data row of one, gets the environment opened in init and closed in
// cleanup. The temporary directory lives as long as the object, so a table written under a name
// already used overwrites the earlier one.
class TstImportadoresDbf : public QObject {
    Q_OBJECT

    EntornoImportacion e_;
    QTemporaryDir ficheros_;

    // The table is written to the path stored in e_.elegido before the command runs, so the file
    // is in place when the command asks for its chosen file. The default name makes successive
    // imports reuse one file.
    void Importar(const Formato& f, const EscritorDbf& t, const QString& nombre = QStringLiteral("log.dbf")) {
        e_.elegido = ficheros_.filePath(nombre);
        t.guardar(e_.elegido);
        e_.Ejecutar(f.importar);
    }

    // Holds the messages of the latest run only: after each import the whole list is compared,
    // e.g. with exactly {ImportOK}, so an extra warning fails the row.
    QStringList Textos() const { return e_.Textos(); }

private slots:
    // Qt Test calls init and cleanup around every data row as well, so Reglas always reads the
    // single contact it has just imported as Contacto(0).
    void init() { e_.Abrir(); }
    void cleanup() { e_.Cerrar(); }

    // Each format's rules, one row each: the fields that differ from the
    // plain row, and the columns they give.
    void Reglas_data() {
        // formato picks the entry of Formatos, and campos overrides fields of the plain row.
        // esperado names stored columns and the values they must hold; a null QVariant (nada)
        // there stands for a null column, which is not the same as an empty string.
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QVariantMap>("campos");
        QTest::addColumn<QVariantMap>("esperado");
        const QVariant nada;
        auto fila = [](const char* nombre, const QString& formato, const QVariantMap& c, const QVariantMap& e) {
            QTest::newRow(nombre) << formato << c << e;
        };
        // LogPlus
        fila("LogPlus dots for zeros", "LogPlus", {{"TIME", "1.:3."}}, {{"FechaHora", Momento(2004, 3, 2, 10, 30)}});
        fila("LogPlus mode upper-cased", "LogPlus", {{"MODE", "rtty"}}, {{"Modo", "RTTY"}});
        // Only an upper-case X marks the card as sent and received via bureau. A lower-case x
        // leaves both empty, and M marks a direct card sent only.
        fila("LogPlus QSL x", "LogPlus", {{"QSL", "x"}}, {{"QSLE", ""}, {"QSLR", ""}});
        fila("LogPlus QSL X", "LogPlus", {{"QSL", "X"}}, {{"QSLE", "B"}, {"QSLR", "B"}});
        fila("LogPlus QSL M", "LogPlus", {{"QSL", "M"}}, {{"QSLE", "D"}, {"QSLR", ""}});
        fila("LogPlus state alone", "LogPlus", {{"STATE", "CA"}}, {{"Observacio", "WAS: CA"}});
        // Remark parts are joined with " / " in the order NOTE, IOTA, SATELLITE, each part after
        // the note with its own prefix. A satellite name does not set TipoPropa.
        fila("LogPlus note, IOTA and satellite", "LogPlus", {{"NOTE", "Nice"}, {"IOTA", "EU-004"}, {"SATELLITE", "AO-7"}},
             {{"Observacio", "Nice / IOTA: EU-004 / SAT: AO-7"}, {"TipoPropa", ""}});
        // The state is trimmed first, so three blanks add no "WAS:" part.
        fila("LogPlus blank state", "LogPlus", {{"STATE", "   "}}, {{"Observacio", ""}});
        // A blank end time gives the date at midnight, not the start time.
        fila("LogPlus blank end", "LogPlus", {{"END_TIME", "  "}}, {{"HoraFin", Momento(2004, 3, 2)}});
        // END_TIME "1.:45" gives 10:45 on the same day, its dots read as zeros like those in TIME.
        fila("LogPlus end", "LogPlus", {{"END_TIME", "1.:45"}}, {{"HoraFin", Momento(2004, 3, 2, 10, 45)}});
        // deliberate mend: an end before the start lies on the next day
        fila("LogPlus end past midnight", "LogPlus", {{"TIME", "23:50"}, {"END_TIME", "..:1."}},
             {{"HoraFin", Momento(2004, 3, 3, 0, 10)}});
        // With a decimal comma only the whole megahertz survive: "14,205" is stored as 14.0, not
        // 14.205.
        fila("LogPlus decimal comma", "LogPlus", {{"FREQ", "14,205"}}, {{"Frecuencia", 14.0}});
        // QMGR and POWER land in QSLManager and OutPwr. Diploma1 is expected null here, whereas
        // the Log-It rows expect an empty string.
        fila("LogPlus manager and power", "LogPlus", {{"QMGR", "EA3XX"}, {"POWER", "100"}},
             {{"QSLManager", "EA3XX"}, {"OutPwr", "100"}, {"Diploma1", nada}});
        // Log-It
        fila("Log-It start", "Log-It", {}, {{"FechaHora", Momento(2004, 3, 2, 9, 30)}, {"HoraFin", Momento(2004, 3, 2)}});
        // Mode letters are read case-sensitively: U gives SSB and S gives FSK, while a lower-case
        // u or an unmapped R give an empty mode.
        fila("Log-It U", "Log-It", {{"MODE", "U"}}, {{"Modo", "SSB"}});
        fila("Log-It S", "Log-It", {{"MODE", "S"}}, {{"Modo", "FSK"}});
        fila("Log-It u", "Log-It", {{"MODE", "u"}}, {{"Modo", ""}});
        fila("Log-It R", "Log-It", {{"MODE", "R"}}, {{"Modo", ""}});
        // As with modes, only an upper-case Y counts, here as a bureau card sent.
        fila("Log-It cards", "Log-It", {{"QSL_SEND", "Y"}, {"QSL_RECEIV", "y"}}, {{"QSLE", "B"}, {"QSLR", ""}});
        // The contact's locator is kept as given, in small letters, and POS does not fill
        // MiLocator.
        fila("Log-It locators", "Log-It", {{"QTH_LOCA", "jn11ck"}, {"POS", "XX99"}},
             {{"Locator", "jn11ck"}, {"MiLocator", ""}});
        // A "-" in OPERATOR means no name.
        fila("Log-It no name", "Log-It", {{"OPERATOR", "-"}, {"QTH", "Reus"}}, {{"Nombre", ""}, {"Poblacion", "Reus"}});
        fila("Log-It second remark alone", "Log-It", {{"REMARK2", "via EA3XX"}}, {{"Observacio", "via EA3XX"}});
        // Each remark is trimmed before the two are joined with " / ".
        fila("Log-It both remarks", "Log-It", {{"REMARK1", "  first  "}, {"REMARK2", "second"}},
             {{"Observacio", "first / second"}});
        fila("Log-It award columns empty", "Log-It", {}, {{"Diploma1", ""}, {"Diploma10", ""}, {"Rig", ""}});
        // KingWin
        fila("KingWin band 3", "KingWin", {{"FREC", " 3 "}}, {{"Frecuencia", 3.5}});
        fila("KingWin band 1", "KingWin", {{"FREC", "1"}}, {{"Frecuencia", 1.8}});
        fila("KingWin band 3.5", "KingWin", {{"FREC", "3.5"}}, {{"Frecuencia", 3.5}});
        fila("KingWin band 21", "KingWin", {{"FREC", "21"}}, {{"Frecuencia", 21.0}});
        fila("KingWin no band", "KingWin", {{"FREC", nada}}, {{"Frecuencia", 0.0}});
        // " : " is a blank time, so the contact starts at midnight of FECHA.
        fila("KingWin blank time", "KingWin", {{"HORA", " : "}}, {{"FechaHora", Momento(2004, 3, 2)}});
        fila("KingWin reports", "KingWin", {}, {{"SuRST", "59"}, {"MiRST", "57"}, {"HoraFin", Momento(2004, 3, 2)}});
        // PSE S with QSL D gives a direct card sent. A lower-case s in TNX counts for nothing, so
        // nothing is marked received.
        fila("KingWin direct card", "KingWin", {{"PSE", "S"}, {"TNX", "s"}, {"QSL", "D"}}, {{"QSLE", "D"}, {"QSLR", ""}});
        // PSE and TNX both S, with QSL empty, mark bureau cards both ways.
        fila("KingWin bureau card", "KingWin", {{"PSE", "S"}, {"TNX", "S"}}, {{"QSLE", "B"}, {"QSLR", "B"}});
        // ISLA gets its "ISLA: " prefix and follows the trimmed OBSERVACIO after " / " when both
        // are present.
        fila("KingWin island alone", "KingWin", {{"ISLA", "Mallorca"}}, {{"Observacio", "ISLA: Mallorca"}});
        fila("KingWin note and island", "KingWin", {{"OBSERVACIO", " ok "}, {"ISLA", "Ibiza"}},
             {{"Observacio", "ok / ISLA: Ibiza"}});
        fila("KingWin manager", "KingWin", {{"VIA", "  EA3XX "}}, {{"QSLManager", "EA3XX"}});
        // With a fresh configuration neither slot 1 nor slot 3 takes REFE; ConAjustes checks which
        // slot does.
        fila("KingWin IOTA without its slot", "KingWin", {{"REFE", "EU-004"}}, {{"Diploma1", ""}, {"Diploma3", ""}});
        // VHF contest
        fila("VHF contest time 1430", "VHF contest", {}, {{"FechaHora", Momento(2004, 3, 2, 14, 30)},
                                                         {"Frecuencia", 144.0}, {"Modo", "SSB"}});
        // Times of fewer than four figures are read from the right: "905" is 09:05 and "0" is
        // midnight.
        fila("VHF contest time 905", "VHF contest", {{"TIME", "905"}}, {{"FechaHora", Momento(2004, 3, 2, 9, 5)}});
        fila("VHF contest time 0", "VHF contest", {{"TIME", "0"}}, {{"FechaHora", Momento(2004, 3, 2)}});
        // A null DATUM falls back to 2000-01-01 for both start and end.
        fila("VHF contest no date", "VHF contest", {{"DATUM", nada}},
             {{"FechaHora", Momento(2000, 1, 1)}, {"HoraFin", Momento(2000, 1, 1)}});
        fila("VHF contest no time", "VHF contest", {{"TIME", nada}}, {{"FechaHora", Momento(2004, 3, 2)}});
        // A three-figure RSTG switches the mode to CW. A null RSTG gives CW too, with an empty
        // SuRST.
        fila("VHF contest CW report", "VHF contest", {{"RSTG", "599"}}, {{"Modo", "CW"}});
        fila("VHF contest no report", "VHF contest", {{"RSTG", nada}}, {{"Modo", "CW"}, {"SuRST", ""}});
        // The call is cut at its first slash in Estacion as well as in SoloIndicativo, so
        // "DL1ABC///P" leaves "DL1ABC".
        fila("VHF contest call cut", "VHF contest", {{"CALL", "DL1ABC///P"}},
             {{"Estacion", "DL1ABC"}, {"SoloIndicativo", "DL1ABC"}, {"Locator", "JO31AB"}, {"Diploma1", nada}});
        // Log 4.0
        fila("Log 4.0 a1a", "Log 4.0", {{"ART", "a1a"}}, {{"Modo", "CW"}});
        fila("Log 4.0 pr", "Log 4.0", {{"ART", "pr"}}, {{"Modo", "PKT"}});
        fila("Log 4.0 usb", "Log 4.0", {{"ART", "usb"}}, {{"Modo", "USB"}});
        fila("Log 4.0 no mode", "Log 4.0", {{"ART", nada}}, {{"Modo", ""}});
        // The plain Z_BIS " : " is a blank end time and gives midnight, while "14:05" is taken as
        // the end.
        fila("Log 4.0 blank end", "Log 4.0", {}, {{"HoraFin", Momento(2004, 3, 2)}});
        fila("Log 4.0 end", "Log 4.0", {{"Z_BIS", "14:05"}}, {{"HoraFin", Momento(2004, 3, 2, 14, 5)}});
        // Only an upper-case J counts, as a bureau card.
        fila("Log 4.0 cards", "Log 4.0", {{"QSL_AB", "J"}, {"QSL_AN", "j"}}, {{"QSLE", "B"}, {"QSLR", ""}});
        fila("Log 4.0 DOK alone", "Log 4.0", {{"DOK", "B01"}}, {{"Observacio", "DOK: B01"}});
        // After ANMERKUNG come QSL Via and then DIG, each with its prefix and joined with " / ".
        fila("Log 4.0 note, route and DIG", "Log 4.0", {{"ANMERKUNG", "Hallo"}, {"QSL_VIA", "DL0XX"}, {"DIG", "1234"}},
             {{"Observacio", "Hallo / QSL Via: DL0XX / DIG: 1234"}});
        // Reports pass through AcortarRST, so "59+10" keeps "59"; a null report stays empty.
        fila("Log 4.0 reports", "Log 4.0", {{"RPT_AB", "59+10"}, {"RPT_AN", nada}}, {{"SuRST", "59"}, {"MiRST", ""}});
        // With no main call set in the configuration, IndUsado stays empty; ConAjustes sets one.
        fila("Log 4.0 own call of others", "Log 4.0", {}, {{"IndUsado", ""}, {"QSLManager", ""}, {"Rig", ""}});
    }
    // Tabla builds a one-row table from the plain row and campos in the format's field order. The
    // run must show exactly the ImportOK message before the stored contact is compared with
    // esperado.
    void Reglas() {
        QFETCH(QString, formato);
        QFETCH(QVariantMap, campos);
        QFETCH(QVariantMap, esperado);
        const Formato& f = Formatos()[formato];
        Importar(f, Tabla(f, {campos}));
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("ImportOK"))});
        CompararContacto(Contacto(0), esperado);
    }

    // What the engine does for every format: field names in lower case
    // pass, swapped ones give the format's message, a table already
    // imported asks, a missing field is named before anything is stored.
    void Comun_data() {
        QTest::addColumn<QString>("formato");
        // There is one row per key of Formatos, so any format added to the map gets these checks
        // too.
        for (const QString& n : Formatos().keys()) QTest::newRow(qPrintable(n)) << n;
    }
    void Comun() {
        QFETCH(QString, formato);
        const Formato& f = Formatos()[formato];
        // Two plain rows under field names in small letters must both be stored.
        Importar(f, Tabla(f, {{}, {}}, EnMinusculas(f.campos)));
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("ImportOK"))});
        QCOMPARE(Contactos(), 2);
        // The counters left by the import must equal those of a full recount.
        const QString contados = Contadores();
        RecalcularContadores();
        QCOMPARE(Contadores(), contados);

        // When the same plain row comes again, answering No to the already-imported question
        // stores nothing. Yes is set again for the steps that follow.
        e_.respuesta = vb::vbNo;
        Importar(f, Tabla(f, {{}}));
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("LogYaImport"))});
        QCOMPARE(Contactos(), 2);
        e_.respuesta = vb::vbYes;

        // With the first two fields swapped, the format's own layout message is the only text and
        // nothing is stored.
        QList<Campo> cambiados = f.campos;
        cambiados.swapItemsAt(0, 1);
        Importar(f, Tabla(f, {{}}, cambiados));
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QLatin1String(f.claveFormato))});
        QCOMPARE(Contactos(), 2);

        // takeLast both drops the last field from the layout and gives its name, which the single
        // message must contain. The log still holds two contacts afterwards, so nothing of the row
        // is stored.
        QList<Campo> sinUno = f.campos;
        const QString falta = QLatin1String(sinUno.takeLast().nombre);
        Importar(f, Tabla(f, {{}}, sinUno));
        QCOMPARE(e_.mensajes.size(), 1);
        QVERIFY2(e_.mensajes[0].text.contains(falta), qPrintable(e_.mensajes[0].text));
        QCOMPARE(Contactos(), 2);

        // An empty table says nothing.
        Importar(f, Tabla(f, {}));
        QVERIFY(e_.mensajes.isEmpty());
    }

    // Spoilt tables of every format, fixed seed: the rows they hold or a
    // message, the log and counters unchanged when nothing came in.
    void Mutaciones() {
        // Every format's spoilt tables are written to the same file in turn. The two numbers are
        // passed on to ImportarEstropeados as they stand.
        for (const QString& n : Formatos().keys())
            ImportarEstropeados(e_, Formatos()[n], ficheros_.filePath(QStringLiteral("malo.dbf")), 77, 40);
    }

    // Rules that read the settings: the IOTA reference into the slot of that
    // name (exact case), the own call of one station by the contact's day.
    void ConAjustes() {
        // A fresh program names slot 2 "IOTA"; slot 5 is renamed to it as well,
        // and the lowest slot of the name takes the reference.
        BDConfig.execute(QStringLiteral("UPDATE Diplomas SET DescCorta = 'IOTA' WHERE Numero = 5"));
        // The slot names are read again after the update, so the import sees slot 5 renamed.
        CargarDiplomas();
        const Formato& kingwin = Formatos()["KingWin"];
        const QVariantMap conReferencia{{"REFE", "EU-004"}};
        Importar(kingwin, Tabla(kingwin, QList<QVariantMap>{conReferencia}));
        // Slots 2 and 5 now share the name IOTA, and only the lower one, 2, receives the
        // reference.
        QCOMPARE(Contacto(0)["Diploma2"].toString(), QStringLiteral("EU-004"));
        QCOMPARE(Contacto(0)["Diploma5"].toString(), QString());
        // The name is compared with its letter case: "iota" is no slot.
        BDConfig.execute(QStringLiteral("UPDATE Diplomas SET DescCorta = 'iota' WHERE DescCorta = 'IOTA'"));
        CargarDiplomas();
        // Emptying the log keeps the new import from being taken as already imported and leaves it
        // at index 0.
        BDLog.execute(QStringLiteral("DELETE FROM Log"));
        Importar(kingwin, Tabla(kingwin, QList<QVariantMap>{conReferencia}));
        // With the name in small letters no slot matches, so all ten stay empty.
        for (int n = 1; n <= 10; ++n) QCOMPARE(Contacto(0)[QStringLiteral("Diploma%1").arg(n)].toString(), QString());

        const Formato& log40 = Formatos()["Log 4.0"];
        // Each tuple gives the main call to set and the IndUsado expected on 19 and 20 April 1998.
        // With "XX2XJ" the 19th gets "XX3XK" and the 20th the main call. Written as "xx2xj", both
        // stay empty, so the call is compared with its letter case.
        for (const auto& [principal, antes, despues] :
             {std::tuple{"XX2XJ", "XX3XK", "XX2XJ"}, std::tuple{"xx2xj", "", ""}}) {
            BDConfig.execute(QStringLiteral("UPDATE Configuracion SET IndicativoPrincipal = ?"), {QString(principal)});
            BDLog.execute(QStringLiteral("DELETE FROM Log"));
            const QVariantMap dia19{{"DATUM", QDate(1998, 4, 19)}};
            const QVariantMap dia20{{"DATUM", QDate(1998, 4, 20)}};
            Importar(log40, Tabla(log40, QList<QVariantMap>{dia19, dia20}));
            QCOMPARE(Contacto(0)["IndUsado"].toString(), QLatin1String(antes));
            QCOMPARE(Contacto(1)["IndUsado"].toString(), QLatin1String(despues));
        }
    }

    // The contest-program commands hand their program to the folder dialog,
    // shown modeless with that program's caption and prompt.
    void DialogoDeProgramas() {
        // Each entry holds a command, the text key of its caption and the text key of its prompt.
        const std::tuple<void (*)(), const char*, const char*> comandos[] = {
            {ImportCLog_Click, "WImportCLog", "SeleccioneDirCLog"},
            {ImportarUKWTest_Click, "WImportUKWTest", "SeleccioneDirUKWTest"},
            {ImportarHamIII_Click, "WImportHamIII", "SeleccioneDirHamIII"},
            {ImportFASTLOG_Click, "WImportFASTLOG", "SeleccioneDirFASTLOG"},
            {ImportarEasyLog_Click, "WImportEasyLog", "SeleccioneDirEasyLog"},
            {ImportarStnMst_Click, "WImportStnMst", "SeleccioneDirStnMst"}};
        for (const auto& [comando, titulo, rotulo] : comandos) {
            comando();
            // vb::Instance gives the WImport form that the command has just shown.
            WImport& w = vb::Instance<WImport>();
            QVERIFY(w.isVisible());
            QVERIFY(!w.Modal());
            QCOMPARE(w.Caption(), ObtenerTexto(QLatin1String(titulo)));
            // Keeps the caption comparison meaningful: two empty captions would also compare
            // equal.
            QVERIFY(!w.Caption().isEmpty());
            QCOMPARE(w.LSeleccione->text(), ObtenerTexto(QLatin1String(rotulo)));
            // The form is unloaded before the next command, so each command must show it again for
            // isVisible to hold.
            QVERIFY(w.Unload());
        }
    }

    void Procedimientos() {
        // Each dot becomes a zero, and a null string stays null.
        QCOMPARE(CambiarPuntosPorCeros(QStringLiteral("1.:3.")), QStringLiteral("10:30"));
        QCOMPARE(CambiarPuntosPorCeros(QString()), QString());
        // "10" is read as the number 10.0, and text that is no number gives 0.
        QCOMPARE(ObtenerFrecuenciaKingWin(QStringLiteral("10")), 10.0);
        QCOMPARE(ObtenerFrecuenciaKingWin(QStringLiteral("x")), 0.0);
        // Examples: a fourth figure is dropped ("5999"), and so is a trailing blank or letter ("57
        // ", "59A"). "59+" is kept whole, yet "59+10" keeps only "59", and "5NN" keeps "5N".
        const std::pair<const char*, const char*> rst[] = {{"599", "599"}, {"59+", "59+"}, {"59A", "59"}, {"5NN", "5N"},
                                                           {"57 ", "57"},  {"59+10", "59"}, {"5999", "599"},
                                                           {"59", "59"},   {"5", "5"},     {"", ""}};
        for (const auto& [entrada, salida] : rst) QCOMPARE(AcortarRST(QLatin1String(entrada)), QLatin1String(salida));
    }
};

int main(int argc, char* argv[]) {
    vb::Application app(argc, argv);
    // AA_Use96Dpi makes Qt assume a 96 DPI screen, so form geometry does not depend on the display
    // the tests run on.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstImportadoresDbf t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_importadoresdbf.moc"
