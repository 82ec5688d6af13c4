// LogEQF's logs: files of 292-byte records, each field at its place. The
// tests write the records themselves, field by field.

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "BasesDePrueba.h"
#include "ImportacionDePrueba.h"
#include "ImportacionMatada.h"
#include "LogEQFDePrueba.h"
#include "EscritorDbf.h"
#include "ProgramFolder.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "exchange/ImportarLogEQF.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "radio/Contadores.h"
#include "reports/Diplomas.h"

class TstImportarLogEQF : public QObject {
    Q_OBJECT

    EntornoImportacion e_;
    QTemporaryDir ficheros_;

    void Importar(const QByteArray& bytes, const QString& nombre = QStringLiteral("qso.log")) {
        e_.elegido = ficheros_.filePath(nombre);
        EscritorDbf::guardar(e_.elegido, bytes);
        ImportarElegido();
    }
    void ImportarElegido() { e_.Ejecutar(ImportLogEQF_Click); }

    QStringList Textos() const { return e_.Textos(); }

private slots:
    void init() {
        e_.Abrir();
        CargarDiplomas();
    }
    void cleanup() { e_.Cerrar(); }

    // The record's rules, one row each: the fields that differ from the
    // plain record and the columns they give.
    void Reglas_data() {
        QTest::addColumn<QVariantMap>("campos");
        QTest::addColumn<QVariantMap>("esperado");
        auto fila = [](const char* nombre, const QVariantMap& c, const QVariantMap& e) { QTest::newRow(nombre) << c << e; };
        fila("plain record", {},
             {{"FechaHora", Momento(2004, 3, 2, 10, 0)}, {"HoraFin", Momento(2004, 3, 2, 10, 15)},
              {"Estacion", "EA3AAA"}, {"SoloIndicativo", "EA3AAA"}, {"SuRST", "59      "}, {"MiRST", "57      "},
              {"Frecuencia", 14.205}, {"FrecDown", 0.0}, {"Modo", "SSB"}, {"SWL", false}, {"QSLE", ""}, {"QSLR", ""},
              {"TipoPropa", ""}, {"Locator", "JN11CK"}, {"Nombre", QStringLiteral("Pere").leftJustified(25)},
              {"Poblacion", QStringLiteral("Reus").leftJustified(25)}, {"Observacio", ""}, {"Completado", ""},
              {"IndUsado", ""}, {"MiLocator", ""}, {"Random", false}, {"CodDXCC", 0}, {"QSLManager", ""},
              {"OutPwr", ""}, {"Rig", ""}, {"Diploma3", ""}, {"Diploma10", ""}});
        fila("last minute of 2000", {{"fecha", "20001231"}, {"inicio", "2359"}, {"fin", "2359"}},
             {{"FechaHora", Momento(2000, 12, 31, 23, 59)}});
        fila("seconds not read", {{"fecha", "20001231"}, {"inicio", "235930"}, {"fin", "235945"}},
             {{"FechaHora", Momento(2000, 12, 31, 23, 59)}, {"HoraFin", Momento(2000, 12, 31, 23, 59)}});
        // deliberate mend: an end before the start lies on the next day
        fila("end past midnight", {{"inicio", "2350"}, {"fin", "0010"}}, {{"HoraFin", Momento(2004, 3, 3, 0, 10)}});
        fila("card letter y", {{"qsle", "y"}, {"qslr", "m"}}, {{"QSLE", "B"}, {"QSLR", "D"}});
        fila("card letters A and D", {{"qsle", "A"}, {"qslr", "D"}}, {{"QSLE", "B"}, {"QSLR", "D"}});
        fila("card letters R and S", {{"qsle", "R"}, {"qslr", "s"}}, {{"QSLE", "B"}, {"QSLR", "B"}});
        fila("card letters N and blank", {{"qsle", "N"}, {"qslr", " "}}, {{"QSLE", ""}, {"QSLR", ""}});
        fila("card letter zero byte", {{"qsle", QByteArray(1, '\0')}, {"qslr", "?"}}, {{"QSLE", ""}, {"QSLR", ""}});
        fila("remark and three texts", {{"nota", "tnx"}, {"cty", "K"}, {"oper", "L"}, {"trk", "T"}},
             {{"Observacio", "tnx / Cty: K / Oper: L / Trk: T"}});
        fila("county alone", {{"cty", "K"}}, {{"Observacio", "Cty: K"}});
        fila("remark trimmed", {{"nota", "   tnx fer QSO  "}}, {{"Observacio", "tnx fer QSO"}});
        fila("operator after a zero byte", {{"oper", QByteArray("\0L", 2)}}, {{"Observacio", ""}});
        fila("operator after a blank", {{"oper", " L"}}, {{"Observacio", "Oper: L"}});
        fila("over-long remark cut to its column",
             {{"nota", QString(36, 'n')}, {"cty", QString(20, 'c')}, {"oper", QString(9, 'o')}, {"trk", QString(12, 't')}},
             {{"Observacio", (QString(36, 'n') + " / Cty: " + QString(20, 'c') + " / Oper: " + QString(9, 'o')).left(70)}});
        fila("square with what follows", {{"locator", "JN11ab"}}, {{"Locator", "JN11ab"}});
        fila("square with blanks", {{"locator", "jn11"}}, {{"Locator", "jn11  "}});
        // deliberate mend: a zero byte ends a text
        fila("zero bytes end a text", {{"nombre", QByteArray("Pere\0\0\0junk", 11)}, {"locator", QByteArray("JN11\0\0", 6)}},
             {{"Nombre", "Pere"}, {"Locator", "JN11"}});
        fila("Windows-1252 text", {{"nombre", QByteArray("Jos\xe9")}, {"qth", QByteArray("Pa\xf1os \x80")}},
             {{"Nombre", QString::fromUtf8("José").leftJustified(25)}, {"Poblacion", QString::fromUtf8("Paños €").leftJustified(25)}});
        fila("report of ten characters", {{"rsts", "5999999999"}, {"rstr", "5"}},
             {{"SuRST", "59999999"}, {"MiRST", "5       "}});
        fila("manager and power trimmed", {{"manager", "  EA3XX "}, {"pwr", " 100"}},
             {{"QSLManager", "EA3XX"}, {"OutPwr", "100"}});
        fila("frequency with blanks", {{"mhz", "  7.050"}}, {{"Frecuencia", 7.05}});
        fila("frequency of letters", {{"mhz", "abc"}}, {{"Frecuencia", 0.0}});
        fila("mode trimmed", {{"modo", " CW "}}, {{"Modo", "CW"}});
        fila("call normalised", {{"indicativo", " ea3aaa-p"}}, {{"Estacion", "ea3aaa/p"}, {"SoloIndicativo", "ea3aaa"}});
        fila("references into their slots", {{"was", "CA"}, {"iota", "EU-004"}},
             {{"Diploma1", "CA"}, {"Diploma2", "EU-004"}, {"Diploma3", ""}});
        fila("blank references", {{"was", "   "}, {"iota", QByteArray(6, '\0')}}, {{"Diploma1", ""}, {"Diploma2", ""}});
    }
    void Reglas() {
        QFETCH(QVariantMap, campos);
        QFETCH(QVariantMap, esperado);
        Importar(Registro(campos));
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("ImportOK"))});
        QCOMPARE(Contactos(), 1);
        CompararContacto(Contacto(0), esperado);
        const QString contados = Contadores();
        QCOMPARE(Recuento(), contados);
    }

    // Exact, over-long, short, empty and missing files.
    void Longitudes() {
        double maximo = 0;
        QList<double> valores;
        WEstado::SetObserver([&](const WEstado& e) {
            maximo = e.ProgressBar1->maximum();
            valores << e.Value();
        });
        Importar(Registros(10));
        QCOMPARE(Contactos(), 10);
        QCOMPARE(maximo, 10.0);
        QVERIFY(valores.contains(1.0) && valores.contains(10.0));
        BDLog.execute(QStringLiteral("DELETE FROM Log"));
        // A trailing piece shorter than a record is not read.
        Importar(Registros(10) + QByteArray(80, 'x'));
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("ImportOK"))});
        QCOMPARE(Contactos(), 10);
        // The bar counts whole records: 3,000 bytes make 10 of them.
        QCOMPARE(maximo, 10.0);
        WEstado::SetObserver({});

        // deliberate mend: a file without a whole record says so
        const QString sinRegistros = ObtenerTexto(QStringLiteral("LogEQFSinRegistros"));
        for (const QByteArray& corto : {QByteArray(), Registro().left(291)}) {
            Importar(corto);
            QCOMPARE(e_.mensajes.size(), 1);
            QCOMPARE(e_.mensajes[0].text, sinRegistros.arg(QDir::toNativeSeparators(e_.elegido)));
            QCOMPARE(Contactos(), 10);
        }
        e_.elegido = ficheros_.filePath(QStringLiteral("none.log"));
        ImportarElegido();
        QCOMPARE(e_.mensajes.size(), 1);
        QVERIFY2(e_.mensajes[0].text.contains(QStringLiteral("none.log")), qPrintable(e_.mensajes[0].text));
        QCOMPARE(Contactos(), 10);
    }

    // Records of blanks or zero bytes hold no contact and are passed over
    // (deliberate mend: the file's later records are not lost); a file of
    // another kind fails at its first record and stores nothing.
    void RegistrosVacios() {
        Importar(Registros(1, 0) + QByteArray(292, ' ') + QByteArray(292, '\0') + Registros(1, 1));
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("ImportOK"))});
        QCOMPARE(Contactos(), 2);
        const QString contados = Contadores();

        QByteArray texto;
        while (texto.size() < 3 * 292) texto += "This is a text file, not a log of contacts.\r\n";
        Importar(texto);
        QCOMPARE(e_.mensajes.size(), 1);
        QVERIFY2(e_.mensajes[0].text.contains(ObtenerTexto(QStringLiteral("LogEQFCampoInicio"))), qPrintable(e_.mensajes[0].text));
        QCOMPARE(Contactos(), 2);
        QCOMPARE(Contadores(), contados);

        // A bad record after good ones: nothing of the file stays.
        Importar(Registros(3, 10) + Registro({{"inicio", "2561"}}));
        QCOMPARE(e_.mensajes.size(), 1);
        QCOMPARE(Contactos(), 2);
        Importar(Registros(3, 10) + Registro({{"fin", "    "}}));
        QCOMPARE(e_.mensajes.size(), 1);
        QVERIFY2(e_.mensajes[0].text.contains(ObtenerTexto(QStringLiteral("LogEQFCampoFin"))), qPrintable(e_.mensajes[0].text));
        QCOMPARE(Contactos(), 2);
        QCOMPARE(Contadores(), contados);
    }

    // The first records looked up with call, start, frequency and mode (the
    // mode as stored, trimmed).
    void YaImportado() {
        const QByteArray uno = Registro({{"modo", "CW  "}});
        Importar(uno);
        QCOMPARE(Contactos(), 1);
        e_.respuesta = vb::vbNo;
        Importar(uno);
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("LogYaImport"))});
        QCOMPARE(e_.mensajes[0].style, int(vb::vbYesNo | vb::vbQuestion));
        QCOMPARE(Contactos(), 1);
        e_.respuesta = vb::vbYes;
        Importar(uno);
        QCOMPARE(Textos(), (QStringList{ObtenerTexto(QStringLiteral("LogYaImport")), ObtenerTexto(QStringLiteral("ImportOK"))}));
        QCOMPARE(Contactos(), 2);
        // The same contact in another mode is another contact.
        Importar(Registro({{"modo", "SSB"}}));
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("ImportOK"))});
        QCOMPARE(Contactos(), 3);
        // Record 1 in the log, record 2 not: no question, both stored.
        Importar(uno + Registros(1, 5));
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("ImportOK"))});
        QCOMPARE(Contactos(), 5);
        // A blank first record is passed over: the file is known by the
        // records that hold contacts, and No stores nothing.
        e_.respuesta = vb::vbNo;
        Importar(QByteArray(292, ' ') + QByteArray(292, '\0') + uno);
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("LogYaImport"))});
        QCOMPARE(Contactos(), 5);
    }

    // The WAS and IOTA references go to the slots of those names (exact
    // case); without such a slot they are dropped.
    void Diplomas() {
        BDConfig.execute(QStringLiteral("UPDATE Diplomas SET DescCorta = '' WHERE DescCorta = 'WAS'"));
        BDConfig.execute(QStringLiteral("UPDATE Diplomas SET DescCorta = 'WAS' WHERE Numero = 7"));
        BDConfig.execute(QStringLiteral("UPDATE Diplomas SET DescCorta = 'iota' WHERE Numero = 2"));
        CargarDiplomas();
        Importar(Registro({{"was", " NY"}, {"iota", "EU-004"}}));
        const QVariantMap c = Contacto(0);
        QCOMPARE(c["Diploma7"].toString(), QStringLiteral("NY"));
        for (int n : {1, 2, 3, 4, 5, 6, 8, 9, 10}) QCOMPARE(c[QStringLiteral("Diploma%1").arg(n)].toString(), QString());
    }

    // Thousands of spoilt files, fixed seed: cut, bytes changed, zero runs,
    // lengths that are no multiple of a record, empty. Each comes in whole or
    // gives one message and leaves the log and counters as they were.
    void Mutaciones() {
        const QByteArray bueno = Registros(6, 100);
        QRandomGenerator azar(112);
        const QString ruta = ficheros_.filePath(QStringLiteral("malo.log"));
        e_.elegido = ruta;
        int enteros = 0, rechazados = 0;
        for (int vuelta = 0; vuelta < 1500; ++vuelta) {
            QByteArray b = bueno;
            switch (vuelta % 5) {
            case 0: b.truncate(azar.bounded(b.size() + 1)); break;
            case 1:
                for (int k = 0; k < 1 + azar.bounded(6); ++k) b[azar.bounded(b.size())] = char(azar.bounded(256));
                break;
            case 2: {
                const int desde = azar.bounded(b.size());
                for (int k = desde; k < std::min(int(b.size()), desde + azar.bounded(1, 300)); ++k) b[k] = '\0';
                break;
            }
            case 3: b.insert(azar.bounded(b.size()), QByteArray(azar.bounded(1, 291), char(azar.bounded(256)))); break;
            default: b = vuelta % 10 == 4 ? QByteArray() : b.left(azar.bounded(292)); break;
            }
            EscritorDbf::guardar(ruta, b);
            const int antes = Contactos();
            const QString contados = Contadores();
            ImportarElegido();
            const QString contexto = QStringLiteral("mutation %1: %2").arg(vuelta).arg(Textos().join(QLatin1Char('|')));
            if (Textos().contains(ObtenerTexto(QStringLiteral("ImportOK")))) {
                ++enteros;
                QVERIFY2(e_.mensajes.size() == 1 || Textos().contains(ObtenerTexto(QStringLiteral("LogYaImport"))),
                         qPrintable(contexto));
                QVERIFY2(Contactos() > antes && Contactos() - antes <= b.size() / 292, qPrintable(contexto));
                const QString importados = Contadores();
                QCOMPARE(Recuento(), importados);
                BDLog.execute(QStringLiteral("DELETE FROM Log"));
                RecalcularContadores();
            } else {
                ++rechazados;
                QVERIFY2(e_.mensajes.size() == 1, qPrintable(contexto));
                QVERIFY2(Contactos() == antes, qPrintable(contexto));
                QCOMPARE(Contadores(), contados);
            }
        }
        // Both roads were taken many times.
        QVERIFY2(enteros > 200 && rechazados > 200, qPrintable(QStringLiteral("%1 %2").arg(enteros).arg(rechazados)));
        QCOMPARE(BDLog.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }

    // A child killed while it imports 100,000 records leaves the log as it
    // was or with every record, and its counters a recount's.
    void MatadoAMitad() {
        const QString fichero = ficheros_.filePath(QStringLiteral("grande.log"));
        EscritorDbf::guardar(fichero, Registros(100000));
        importacion_matada::Comprobar(e_.carpeta->path(), fichero, 100000, {0, 400, 1200, 3000, -1});
    }

    void Procedimientos() {
        const std::pair<const char*, const char*> letras[] = {
            {"Y", "B"}, {"a", "B"}, {"r", "B"}, {"X", "B"}, {"b", "B"}, {"S", "B"}, {"M", "D"}, {"d", "D"},
            {" y ", "B"}, {"N", ""}, {"", ""},  {"YA", ""}, {"Q", ""}};
        for (const auto& [entrada, salida] : letras) QCOMPARE(TraducirQSLLogEQF(QLatin1String(entrada)), QLatin1String(salida));
        QVERIFY(RegistroLogEQF(QByteArray(292, ' ')).Vacio());
        QVERIFY(!RegistroLogEQF(Registro()).Vacio());
    }
};

int main(int argc, char* argv[]) {
    vb::Application app(argc, argv);
    int codigo;
    if (importacion_matada::EsHijo(argc, argv, [](const QString&, const QString&) { ImportLogEQF_Click(); }, codigo)) return codigo;
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstImportarLogEQF t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_importarlogeqf.moc"
