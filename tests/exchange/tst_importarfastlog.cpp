// FastLog's logbooks: 64-byte records of text fields that the tests write
// field by field, and what each becomes in the log.

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ImportacionDePrueba.h"
#include "PruebaPrincipal.h"
#include "RegistrosDePrueba.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "exchange/WImport.h"
#include "exchange/WImport2.h"
#include "platform/DriveList.h"
#include "exchange/ImportarFastLog.h"
#include "platform/Error.h"

namespace {

// Tests the FastLog importer: first its mode and report helpers, then whole files of fixed 64-byte
// records. Records are built from the layout below, where each named field sits at a fixed offset
// and width, and the defaults form a plain record. Each test writes bytes into carpeta_ with
// Guardar and imports them through Importar, which clears the captured messages first. The stored
// rows, the message texts and the progress bar's maximum are then checked. The cases cover field
// rules, unknown satellite modes, stray bytes, dates or times that do not exist, the
// already-imported question, and the folder and list windows. init opens the environment before
// every test and cleanup closes it.
const FormatoRegistro& Contacto() {
    static const FormatoRegistro f{
        64,
        {{"fecha", {0, 8}},      {"hora", {8, 4}},     {"banda", {12, 3}},    {"modo", {15, 3}},
         {"indicativo", {18, 10}}, {"rsts", {28, 6}}, {"rstr", {34, 6}},     {"locator", {40, 6}},
         {"nota", {46, 12}},     {"qsle", {58, 1}},    {"qslr", {59, 1}}},
        {{"fecha", "05/03/99"}, {"hora", "1230"}, {"banda", "144"}, {"modo", "SSB"}, {"indicativo", "EA3AAA"},
         {"rsts", "59"}, {"rstr", "57"}, {"locator", "JN11CK"}, {"nota", "tnx"}}};
    return f;
}

// Contacts with calls of their own, a minute apart.
QByteArray Contactos(int n, int desde = 0) {
    QByteArray b;
    for (int i = desde; i < desde + n; ++i)
        b += Contacto().Registro({{"indicativo", QStringLiteral("EA%1F%2").arg(1 + i % 9).arg(i)},
                                  {"hora", QStringLiteral("%1%2").arg(i / 60 % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'))}});
    return b;
}

}  // namespace

class TstImportarFastLog : public QObject {
    Q_OBJECT

    EntornoImportacion e_;
    // A single folder serves the whole test object, so a file name used again, such as the default
    // dx.log, is overwritten.
    QTemporaryDir carpeta_;

    // Returns the full path, which both the import and the message checks use.
    QString Guardar(const QByteArray& bytes, const QString& nombre = QStringLiteral("dx.log")) {
        const QString ruta = carpeta_.filePath(nombre);
        GuardarFichero(ruta, bytes);
        return ruta;
    }
    importacion::Resultado Importar(const QString& fichero) {
        e_.mensajes.clear();
        return ImportarFicheroFastLog(fichero);
    }

private slots:
    void init() { e_.Abrir(); }
    void cleanup() {
        e_.Cerrar();
    }

    void Conversiones() {
        QCOMPARE(ModoFastLog("RTY"), QStringLiteral("RTTY"));
        QCOMPARE(ModoFastLog("STV"), QStringLiteral("SSTV"));
        QCOMPARE(ModoFastLog("rty"), QStringLiteral("rty"));
        QCOMPARE(ModoFastLog("CW "), QStringLiteral("CW "));
        // A report field of six dashes means no report. Otherwise leading blanks are dropped, the
        // report stops at a blank and is cut to three characters: "59901 " gives 599, "59 001"
        // gives 59, and "----- " gives "---".
        const std::pair<const char*, const char*> informes[] = {
            {"599   ", "599"}, {"59 001", "59"}, {"59901 ", "599"}, {"5     ", "5"},
            {"------", ""},    {" 59   ", "59"}, {"      ", ""},    {"----- ", "---"}};
        for (const auto& [campo, informe] : informes)
            QCOMPARE(RSTFastLog(QString::fromLatin1(campo)), QString::fromLatin1(informe));
    }

    // One record, field by field.
    void Reglas_data() {
        QTest::addColumn<QVariantMap>("campos");
        QTest::addColumn<QVariantMap>("esperado");
        auto fila = [](const char* n, const QVariantMap& c, const QVariantMap& e) { QTest::newRow(n) << c << e; };
        // fecha dd/mm/yy and hora HHMM give FechaHora. HoraFin is the same date at midnight. banda
        // 144 becomes 144.0 MHz. The note keeps its padding to twelve characters. Columns FastLog
        // has no field for are left empty, false or 0.
        fila("plain record", {},
             {{"FechaHora", Momento(1999, 3, 5, 12, 30)}, {"HoraFin", Momento(1999, 3, 5)}, {"Estacion", "EA3AAA"},
              {"SoloIndicativo", "EA3AAA"}, {"SuRST", "59"}, {"MiRST", "57"}, {"Frecuencia", 144.0},
              {"FrecDown", 0.0}, {"Modo", "SSB"}, {"SWL", false}, {"QSLE", ""}, {"QSLR", ""}, {"TipoPropa", ""},
              {"Locator", "JN11CK"}, {"Nombre", ""}, {"Poblacion", ""}, {"Observacio", "tnx         "},
              {"Completado", ""}, {"IndUsado", ""}, {"MiLocator", ""}, {"Random", false}, {"CodDXCC", 0},
              {"QSLManager", ""}, {"OutPwr", ""}, {"Rig", ""}});
        // Two-digit years pivot between 29 and 30: 29 gives 2029 and 30 gives 1930.
        fila("year 29", {{"fecha", "05/03/29"}}, {{"FechaHora", Momento(2029, 3, 5, 12, 30)}});
        fila("year 30", {{"fecha", "05/03/30"}}, {{"FechaHora", Momento(1930, 3, 5, 12, 30)}});
        // Dots separate the date as well as slashes do. 00 is 2000, so 29 February is valid.
        fila("year 00", {{"fecha", "29.02.00"}}, {{"FechaHora", Momento(2000, 2, 29, 12, 30)}});
        fila("last minute", {{"fecha", "31/12/99"}, {"hora", "2359"}},
             {{"FechaHora", Momento(1999, 12, 31, 23, 59)}, {"HoraFin", Momento(1999, 12, 31)}});
        fila("first minute", {{"fecha", "01/01/00"}, {"hora", "0000"}}, {{"FechaHora", Momento(2000, 1, 1)}});
        // Blank hours read as 0. Minutes that are above 59 or blank read as 0, and the hour is
        // kept.
        fila("blank hours", {{"hora", "  15"}}, {{"FechaHora", Momento(1999, 3, 5, 0, 15)}});
        fila("minutes past 59", {{"hora", "1275"}}, {{"FechaHora", Momento(1999, 3, 5, 12, 0)}});
        fila("blank minutes", {{"hora", "12  "}}, {{"FechaHora", Momento(1999, 3, 5, 12, 0)}});
        fila("mode RTY", {{"modo", "RTY"}}, {{"Modo", "RTTY"}});
        fila("mode STV", {{"modo", "STV"}}, {{"Modo", "SSTV"}});
        fila("mode rty", {{"modo", "rty"}}, {{"Modo", "rty"}});
        fila("mode with its blank", {{"modo", "CW "}}, {{"Modo", "CW "}});
        // A report of six dashes on either side is stored empty and sets Completado to NO. 59901
        // is cut to 599.
        fila("no report received", {{"rsts", "59901"}, {"rstr", "------"}},
             {{"SuRST", "599"}, {"MiRST", ""}, {"Completado", "NO"}});
        fila("no report sent", {{"rsts", "------"}}, {{"SuRST", ""}, {"MiRST", "57"}, {"Completado", "NO"}});
        fila("reports with blanks", {{"rsts", "59    "}, {"rstr", "59 001"}}, {{"SuRST", "59"}, {"MiRST", "59"}, {"Completado", ""}});
        // A letter code is a satellite mode. It gives the uplink in Frecuencia and the downlink in
        // FrecDown, and sets TipoPropa to SAT, which overrides TROPO in the note. Blanks are
        // trimmed and case is ignored, as " a " shows.
        fila("satellite mode B", {{"banda", "B  "}, {"nota", "via TROPO"}},
             {{"Frecuencia", 435.0}, {"FrecDown", 145.0}, {"TipoPropa", "SAT"}});
        fila("satellite mode a", {{"banda", " a "}}, {{"Frecuencia", 145.0}, {"FrecDown", 29.0}, {"TipoPropa", "SAT"}});
        fila("satellite mode J", {{"banda", "J"}}, {{"Frecuencia", 145.0}, {"FrecDown", 435.0}, {"TipoPropa", "SAT"}});
        fila("satellite mode L", {{"banda", "L"}}, {{"Frecuencia", 1269.0}, {"FrecDown", 435.0}, {"TipoPropa", "SAT"}});
        // A code containing K, such as 1K3 (1296 MHz) or 10K (10000 MHz), is a microwave band, not
        // a satellite.
        fila("microwave code", {{"banda", "1K3"}}, {{"Frecuencia", 1296.0}, {"FrecDown", 0.0}, {"TipoPropa", ""}});
        fila("10 GHz code", {{"banda", "10K"}}, {{"Frecuencia", 10000.0}, {"FrecDown", 0.0}});
        // A numeric band takes its propagation from the note: TROPO gives TR and ES gives ES.
        fila("number and the remark's propagation", {{"banda", "144"}, {"nota", "via TROPO"}},
             {{"Frecuencia", 144.0}, {"FrecDown", 0.0}, {"TipoPropa", "TR"}});
        fila("number with blanks", {{"banda", " 28"}, {"nota", "ES"}}, {{"Frecuencia", 28.0}, {"TipoPropa", "ES"}});
        // Six dashes mean no locator. Any other value is stored as read, with its case and its
        // blank padding.
        fila("no locator", {{"locator", "------"}}, {{"Locator", ""}});
        fila("locator as read", {{"locator", "jn11"}}, {{"Locator", "jn11  "}});
        fila("no remark", {{"nota", "------------"}}, {{"Observacio", ""}});
        // Only an upper-case S in qsle or an upper-case R in qslr counts, and each gives B.
        fila("cards sent and received", {{"qsle", "S"}, {"qslr", "R"}}, {{"QSLE", "B"}, {"QSLR", "B"}});
        fila("card letters in lower case", {{"qsle", "s"}, {"qslr", "r"}}, {{"QSLE", ""}, {"QSLR", ""}});
        fila("card letters swapped", {{"qsle", "R"}, {"qslr", "S"}}, {{"QSLE", ""}, {"QSLR", ""}});
        // deliberate mend: the base call comes from the normalised call
        fila("call normalised", {{"indicativo", " ea3aaa-p"}}, {{"Estacion", "ea3aaa/p"}, {"SoloIndicativo", "ea3aaa"}});
        fila("Windows-1252 remark", {{"nota", QByteArray("Jos\xe9 \x80")}}, {{"Observacio", QString::fromUtf8("José €      ")}});
    }
    void Reglas() {
        QFETCH(QVariantMap, campos);
        QFETCH(QVariantMap, esperado);
        // Each row writes a file holding just that one record. DiferenciaColumnas reports every
        // expected column whose stored value differs.
        QCOMPARE(Importar(Guardar(Contacto().Registro(campos))), importacion::Resultado::Importado);
        QVERIFY2(e_.mensajes.isEmpty(), qPrintable(e_.Textos().join('|')));
        QCOMPARE(::Contactos(), 1);
        const QString diferencia = DiferenciaColumnas(::Contacto(0), esperado);
        QVERIFY2(diferencia.isEmpty(), qPrintable(diferencia));
        const QString contados = Contadores();
        QCOMPARE(Recuento(), contados);
    }

    // An unknown satellite mode: the contacts stored without frequencies and
    // one notice for the file, with how many records had one (deliberate
    // mend: not one message per conversion).
    void ModoDeSateliteDesconocido() {
        QCOMPARE(Importar(Guardar(Contacto().Registro({{"banda", "23C"}}) + Contactos(1, 1) +
                                  Contacto().Registro({{"banda", "x"}, {"indicativo", "F5X"}}) +
                                  Contacto().Registro({{"banda", "23c"}, {"indicativo", "F5Y"}}))),
                 importacion::Resultado::Importado);
        QCOMPARE(::Contactos(), 4);
        // The records coded 23C, x and 23c are stored with both frequencies at zero. The plain
        // record between them is not.
        QCOMPARE(BDLog.scalar("SELECT COUNT(*) FROM Log WHERE Frecuencia = 0 AND FrecDown = 0").toInt(), 3);
        // The notice names only the first unknown code, 23C, and then counts all three records.
        QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("ModoSatFastLogNoOK") + QStringLiteral(" (Mode=23C)\n\n") +
                                          ObtenerTexto("AvisoImportacionVeces").arg(3)});
    }

    // A file of 100 records and 20 stray bytes: 100 contacts, the bar's
    // maximum 100.3125 records.
    void BytesSobrantes() {
        double maximo = 0;
        WEstado::SetObserver([&](const WEstado& e) { maximo = e.ProgressBar1->maximum(); });
        const QString fichero = Guardar(Contactos(100) + QByteArray(20, 'x'));
        // The 20 stray bytes make 20/64 = 0.3125 of a record, so the source reports 100.3125.
        QCOMPARE(importacion::FuenteRegistros(fichero, 64).Maximo(), 100.3125);
        QCOMPARE(Importar(fichero), importacion::Resultado::Importado);
        QCOMPARE(::Contactos(), 100);
        // The observer keeps the last maximum it saw, and the bar ends at 100, whole records only.
        QCOMPARE(maximo, 100.0);
    }

    // Files without a contact: silent when empty, a message for bytes that
    // make no whole record (deliberate mend). A date or time that names no
    // moment stops the file, with a message naming it, nothing stored.
    void FicherosSinContactos() {
        QCOMPARE(Importar(Guardar(QByteArray())), importacion::Resultado::Vacio);
        QVERIFY(e_.mensajes.isEmpty());
        // 63 bytes are one short of a record, so this file gives Vacio along with a message naming
        // the file.
        const QString corto = Guardar(Contactos(1).left(63));
        QCOMPARE(Importar(corto), importacion::Resultado::Vacio);
        QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("ImportacionSinRegistros").arg(QDir::toNativeSeparators(corto))});
        // Dates and times that do not exist: 29 February of a non-leap year, day 32, month 13, a
        // one-digit year, hour 24, a blank inside the time, and a date of zero bytes.
        for (const QVariantMap& malo :
             {QVariantMap{{"fecha", "29/02/01"}}, QVariantMap{{"fecha", "32/01/99"}}, QVariantMap{{"fecha", "05/13/99"}},
              QVariantMap{{"fecha", "05/03/9"}}, QVariantMap{{"hora", "2400"}}, QVariantMap{{"hora", "1 30"}},
              QVariantMap{{"fecha", QByteArray(8, '\0')}}}) {
            // Two valid records come before the bad one, yet none of the three may be stored.
            const QString fichero = Guardar(Contactos(2) + Contacto().Registro(malo));
            bool fallo = false;
            try {
                Importar(fichero);
            } catch (const vb::Error& e) {
                fallo = true;
                QVERIFY2(e.description().contains(QStringLiteral("dx.log")), qPrintable(e.description()));
            }
            QVERIFY2(fallo, qPrintable(malo.first().toString()));
            QCOMPARE(::Contactos(), 0);
        }
    }

    // The test looks at the first two records (the first alone in a file of
    // one); the question names the file; the same contacts under another
    // mode or frequency are not the file.
    void YaImportado() {
        // dos holds EA1F0 at 0000 and EA2F1 at 0001. No returns No, Cancel returns Cancelado, and
        // Yes imports both again, for 4 in total.
        const QString dos = Guardar(Contactos(2));
        QCOMPARE(Importar(dos), importacion::Resultado::Importado);
        for (const auto& [respuesta, resultado, total] :
             {std::tuple{int(vb::vbNo), importacion::Resultado::No, 2},
              std::tuple{int(vb::vbCancel), importacion::Resultado::Cancelado, 2},
              std::tuple{int(vb::vbYes), importacion::Resultado::Importado, 4}}) {
            e_.respuesta = respuesta;
            QCOMPARE(Importar(dos), resultado);
            QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("LogYaImport") + QStringLiteral("  (dx.log)")});
            QCOMPARE(e_.mensajes[0].style, int(vb::vbYesNoCancel | vb::vbQuestion));
            QCOMPARE(::Contactos(), total);
        }
        // A file of one contact that is in the log asks on it alone.
        for (const auto& [respuesta, resultado, total] :
             {std::tuple{int(vb::vbNo), importacion::Resultado::No, 4},
              std::tuple{int(vb::vbCancel), importacion::Resultado::Cancelado, 4},
              std::tuple{int(vb::vbYes), importacion::Resultado::Importado, 5}}) {
            e_.respuesta = respuesta;
            // uno.log holds EA1F0 at 0000 alone, which is already in the log, so every answer
            // triggers the question again. Yes raises the total to 5.
            QCOMPARE(Importar(Guardar(Contactos(1), "uno.log")), resultado);
            QCOMPARE(e_.mensajes.size(), 1);
            QCOMPARE(::Contactos(), total);
        }
        // The first record matches, but the second, EA1F9 at 0009, does not, so the file imports
        // without a question.
        QCOMPARE(Importar(Guardar(Contactos(1) + Contactos(1, 9), "otro.log")), importacion::Resultado::Importado);
        QVERIFY(e_.mensajes.isEmpty());
        // The same call and time in CW, or on band 432, counts as a different contact. The total
        // is 4+1+2+1+1 = 9.
        QCOMPARE(Importar(Guardar(Contacto().Registro({{"indicativo", "EA1F0"}, {"hora", "0000"}, {"modo", "CW "}}), "cw.log")),
                 importacion::Resultado::Importado);
        QCOMPARE(Importar(Guardar(Contacto().Registro({{"indicativo", "EA1F0"}, {"hora", "0000"}, {"banda", "432"}}), "uhf.log")),
                 importacion::Resultado::Importado);
        QVERIFY(e_.mensajes.isEmpty());
        QCOMPARE(::Contactos(), 9);
    }

    // Through the list window: a line per logbook by its name; files that
    // store nothing leave the window open without a closing message
    // (deliberate mend: no ImportOK after storing nothing).
    void Ventana() {
        // notas.txt is not offered. The .log extension is matched regardless of case, so DX.LOG is
        // listed before vacio.log.
        QTemporaryDir dir;
        GuardarFichero(dir.filePath("vacio.log"), QByteArray());
        GuardarFichero(dir.filePath("DX.LOG"), Contactos(3));
        GuardarFichero(dir.filePath("notas.txt"), Contactos(3, 10));
        // The menu's command, the folder dialog on the folder, its Aceptar.
        e_.mensajes.clear();
        // The menu command opens the WImport folder dialog. Setting its drive list's path and
        // pressing Aceptar opens WImport2 on that folder.
        ImportFASTLOG_Click();
        WImport& carpeta = vb::Instance<WImport>();
        carpeta.DLB->SetPath(dir.path());
        carpeta.BAceptar->click();
        WImport2& w = vb::Instance<WImport2>();
        QVERIFY(w.isVisible());
        QCOMPARE(w.Path, dir.path());
        QCOMPARE(w.LBConcursos->count(), 2);
        QCOMPARE(w.LBConcursos->item(0)->text(), QStringLiteral("DX.LOG"));
        QCOMPARE(w.LBConcursos->item(1)->text(), QStringLiteral("vacio.log"));
        // Importing only the empty file stores nothing, shows no message and leaves the window
        // open.
        w.LBConcursos->item(1)->setSelected(true);
        w.BAceptar->click();
        QVERIFY(e_.mensajes.isEmpty());
        QVERIFY(w.isVisible());
        w.LBConcursos->item(0)->setSelected(true);
        w.BAceptar->click();
        QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("ImportOK")});
        QCOMPARE(::Contactos(), 3);
        QVERIFY(!w.isVisible());
    }
};

MAREL_TEST_MAIN(TstImportarFastLog)
#include "tst_importarfastlog.moc"
