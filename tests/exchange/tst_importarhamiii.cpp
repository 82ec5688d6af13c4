// HamIII's logs: the names of the files, the header and contact records the
// tests write field by field, and what each becomes in the log.

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ImportacionDePrueba.h"
#include "ListaConcursosDePrueba.h"
#include "PruebaPrincipal.h"
#include "RegistrosDePrueba.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "exchange/WImport.h"
#include "exchange/WImport2.h"
#include "platform/DriveList.h"
#include "exchange/ImportarHamIII.h"
#include "platform/Error.h"

namespace {

const std::array<QString, 10> kModos{"", "SSB", "CW", "AM", "FM", "RTTY", "AMTO", "PKT", "FAX", "SSTV"};

const FormatoRegistro& Cabecera() {
    static const FormatoRegistro f{94, {{"indicativo", {0, 15}}, {"locator", {40, 6}}},
                                   {{"indicativo", "EA3XYZ"}, {"locator", "JN01AB"}}, '\0'};
    return f;
}

const FormatoRegistro& Contacto() {
    static const FormatoRegistro f{
        94,
        {{"indicativo", {0, 15}}, {"anyo", {15, 4}}, {"mes", {19, 2}},  {"dia", {21, 2}},  {"hora", {23, 2}},
         {"minuto", {25, 2}},     {"rsts", {27, 3}}, {"nrs", {30, 2}},  {"rstr", {32, 3}}, {"nrr", {35, 2}},
         {"modo", {39, 1}},       {"locator", {40, 6}}, {"nota", {55, 20}}},
        {{"indicativo", "F6ABC"}, {"anyo", "1998"}, {"mes", "05"}, {"dia", "03"}, {"hora", "14"}, {"minuto", "25"},
         {"rsts", "59"}, {"nrs", 12}, {"rstr", "57"}, {"nrr", 7}, {"modo", 1}, {"locator", "JN12KL"}},
        '\0'};
    return f;
}

// Contacts with calls of their own, one minute apart.
QByteArray Contactos(int n, int desde = 0) {
    QByteArray b;
    for (int i = desde; i < desde + n; ++i)
        b += Contacto().Registro({{"indicativo", QStringLiteral("EA%1Q%2").arg(1 + i % 9).arg(i)},
                                  {"hora", QStringLiteral("%1").arg(i / 60 % 24, 2, 10, QLatin1Char('0'))},
                                  {"minuto", QStringLiteral("%1").arg(i % 60, 2, 10, QLatin1Char('0'))}});
    return b;
}

}  // namespace

class TstImportarHamIII : public QObject {
    Q_OBJECT

    EntornoImportacion e_;
    QTemporaryDir carpeta_;

    QString Guardar(const QByteArray& bytes, const QString& nombre = QStringLiteral("VB98123.Log")) {
        const QString ruta = carpeta_.filePath(nombre);
        GuardarFichero(ruta, bytes);
        return ruta;
    }
    importacion::Resultado Importar(const QString& fichero) {
        e_.mensajes.clear();
        return ImportarFicheroHamIII(fichero, kModos);
    }

private slots:
    void init() { e_.Abrir(); }
    void cleanup() {
        Idioma = 1;
        e_.Cerrar();
    }

    // The entry of a file's name: band letter in either case, the year's
    // century, the day of the year, the month's name in the language of the
    // interface.
    void Entradas_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("entrada");
        QTest::newRow("144 MHz") << 1 << "VB98123.Log" << "144 MHz. - 03/mayo/1998";
        QTest::newRow("lower-case letter") << 1 << "Vj99032.Log" << "10 GHz. - 01/febrero/1999";
        QTest::newRow("letter outside") << 1 << "VZ98001.Log" << "0 MHz. - 01/enero/1998";
        QTest::newRow("last of a leap year") << 1 << "VA00366.Log" << "50 MHz. - 31/diciembre/2000";
        QTest::newRow("29 is 2029") << 1 << "VF29059.Log" << "1296 MHz. - 28/febrero/2029";
        QTest::newRow("30 is 1930") << 1 << "VP30001.Log" << "244 GHz. - 01/enero/1930";
        QTest::newRow("digits of the day") << 1 << "VI9812x.Log" << "5760 MHz. - 12/enero/1998";
        QTest::newRow("English") << 2 << "VB98123.Log" << "144 MHz. - 03/May/1998";
        QTest::newRow("Catalan") << 3 << "VD98244.Log" << "432 MHz. - 01/setembre/1998";
    }
    void Entradas() {
        QFETCH(int, idioma);
        QFETCH(QString, nombre);
        QFETCH(QString, entrada);
        Idioma = idioma;
        QCOMPARE(EntradaHamIII(nombre), entrada);
    }

    // Every letter's frequency and band text.
    void Bandas() {
        const QString letras = QStringLiteral("ABCDEFGHIJKLMNOP");
        const QList<double> mhz{50, 144, 220, 432, 902, 1296, 2320, 3456, 5760,
                                10000, 24000, 47000, 75000, 120000, 144000, 244000};
        for (int i = 0; i < letras.size(); ++i) {
            QCOMPARE(QRGBandaHamIII(letras.mid(i, 1)), mhz[i]);
            QCOMPARE(QRGBandaHamIII(letras.mid(i, 1).toLower()), mhz[i]);
        }
        for (const QString& otra : {QString(), QStringLiteral("Q"), QStringLiteral("AB"), QStringLiteral("1")})
            QCOMPARE(QRGBandaHamIII(otra), 0.0);
        QCOMPARE(TextoBandaHamIII(2320), QStringLiteral("2320 MHz."));
        QCOMPARE(TextoBandaHamIII(75000), QStringLiteral("75 GHz."));
    }

    // One contact record, field by field.
    void Reglas_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QVariantMap>("campos");
        QTest::addColumn<QVariantMap>("esperado");
        auto fila = [](const char* n, const QString& fichero, const QVariantMap& c, const QVariantMap& e) {
            QTest::newRow(n) << fichero << c << e;
        };
        fila("plain record", "VB98123.Log", {},
             {{"FechaHora", Momento(1998, 5, 3, 14, 25)}, {"HoraFin", Momento(1998, 5, 3)}, {"Estacion", "F6ABC"},
              {"SoloIndicativo", "F6ABC"}, {"SuRST", "59 012"}, {"MiRST", "57 007"}, {"Frecuencia", 144.0},
              {"FrecDown", 0.0}, {"Modo", "SSB"}, {"SWL", false}, {"QSLE", ""}, {"QSLR", ""}, {"TipoPropa", ""},
              {"Locator", "JN12KL"}, {"Nombre", ""}, {"Poblacion", ""}, {"Observacio", ""}, {"Completado", ""},
              {"IndUsado", "EA3XYZ"}, {"MiLocator", "JN01AB"}, {"Random", false}, {"CodDXCC", 0},
              {"QSLManager", ""}, {"OutPwr", ""}, {"Rig", ""}});
        fila("band letter outside", "VZ98001.Log", {}, {{"Frecuencia", 0.0}});
        fila("lower-case band letter", "Vj99032.Log", {}, {{"Frecuencia", 10000.0}});
        fila("report cut at a zero byte", "VB98123.Log", {{"rsts", QByteArray("59\0", 3)}, {"nrs", 12}}, {{"SuRST", "59 012"}});
        fila("number of four digits", "VB98123.Log", {{"nrs", 210 + 4 * 256}}, {{"SuRST", "59 1234"}});
        fila("numbers 0 and 999", "VB98123.Log", {{"nrs", 0}, {"nrr", 999}}, {{"SuRST", "59 000"}, {"MiRST", "57 999"}});
        fila("number 1000", "VB98123.Log", {{"nrr", 1000}}, {{"MiRST", "57 1000"}});
        fila("number 32767", "VB98123.Log", {{"nrs", 32767}}, {{"SuRST", "59 32767"}});
        // deliberate mend: an exchange number is unsigned
        fila("number 32768", "VB98123.Log", {{"nrs", 32768}}, {{"SuRST", "59 32768"}});
        fila("number 65535", "VB98123.Log", {{"nrr", 65535}}, {{"MiRST", "57 65535"}});
        fila("mode 2", "VB98123.Log", {{"modo", 2}}, {{"Modo", "CW"}});
        fila("mode 9", "VB98123.Log", {{"modo", 9}}, {{"Modo", "SSTV"}});
        fila("mode 0", "VB98123.Log", {{"modo", 0}}, {{"Modo", ""}});
        // deliberate mend: a mode outside the table is empty
        fila("mode 10", "VB98123.Log", {{"modo", 10}}, {{"Modo", ""}});
        fila("mode 255", "VB98123.Log", {{"modo", 255}}, {{"Modo", ""}});
        fila("call normalised", "VB98123.Log", {{"indicativo", " ea3aaa-p "}},
             {{"Estacion", "ea3aaa/p"}, {"SoloIndicativo", "ea3aaa"}});
        fila("texts trimmed, Windows-1252", "VB98123.Log",
             {{"nota", QByteArray(" tnx Jos\xe9 \x80 ")}, {"locator", QByteArray(" jn12\0x", 6)}},
             {{"Observacio", QString::fromUtf8("tnx José €")}, {"Locator", "jn12"}});
        fila("last minute of a year", "VB98123.Log",
             {{"anyo", "1999"}, {"mes", "12"}, {"dia", "31"}, {"hora", "23"}, {"minuto", "59"}},
             {{"FechaHora", Momento(1999, 12, 31, 23, 59)}, {"HoraFin", Momento(1999, 12, 31)}});
    }
    void Reglas() {
        QFETCH(QString, nombre);
        QFETCH(QVariantMap, campos);
        QFETCH(QVariantMap, esperado);
        QCOMPARE(Importar(Guardar(Cabecera().Registro() + Contacto().Registro(campos), nombre)),
                 importacion::Resultado::Importado);
        QVERIFY2(e_.mensajes.isEmpty(), qPrintable(e_.Textos().join('|')));
        QCOMPARE(::Contactos(), 1);
        const QString diferencia = DiferenciaColumnas(::Contacto(0), esperado);
        QVERIFY2(diferencia.isEmpty(), qPrintable(diferencia));
        const QString contados = Contadores();
        QCOMPARE(Recuento(), contados);
    }

    // Every contact gets the header's call and locator; the bar counts the
    // file's records, header and fraction included; a cut last record is
    // not read.
    void FicheroEntero() {
        double maximo = 0;
        QList<double> valores;
        WEstado::SetObserver([&](const WEstado& e) {
            maximo = e.ProgressBar1->maximum();
            valores << e.Value();
        });
        const QString fichero = Guardar(Cabecera().Registro({{"indicativo", "EA3XYZ/P"}}) + Contactos(9) + QByteArray(50, 'x'));
        QCOMPARE(Importar(fichero), importacion::Resultado::Importado);
        QCOMPARE(::Contactos(), 9);
        QCOMPARE(maximo, 11.0);  // 10.53 records
        QVERIFY(valores.contains(2.0) && valores.contains(10.0));
        QCOMPARE(BDLog.scalar("SELECT COUNT(*) FROM Log WHERE IndUsado = 'EA3XYZ/P' AND MiLocator = 'JN01AB'").toInt(), 9);
        QCOMPARE(BDLog.scalar("SELECT COUNT(DISTINCT Frecuencia) FROM Log").toInt(), 1);
        QVERIFY(e_.mensajes.isEmpty());  // the run's end says it once
    }

    // Empty and header-only files hold nothing and say nothing; bytes that
    // make no whole contact are refused with a message (deliberate mend); a
    // date that names no day stops the file with a message naming it.
    void FicherosSinContactos() {
        for (const QByteArray& nada : {QByteArray(), Cabecera().Registro()}) {
            QCOMPARE(Importar(Guardar(nada)), importacion::Resultado::Vacio);
            QVERIFY(e_.mensajes.isEmpty());
        }
        for (const QByteArray& cortado : {QByteArray(50, 'x'), Cabecera().Registro() + Contactos(1).left(93)}) {
            const QString fichero = Guardar(cortado);
            QCOMPARE(Importar(fichero), importacion::Resultado::Vacio);
            QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("ImportacionSinRegistros").arg(QDir::toNativeSeparators(fichero))});
        }
        for (const QVariantMap& malo : {QVariantMap{{"mes", "13"}}, QVariantMap{{"hora", "24"}}, QVariantMap{{"dia", " 3"}},
                                        QVariantMap{{"anyo", QByteArray(4, '\0')}}}) {
            const QString fichero = Guardar(Cabecera().Registro() + Contactos(2) + Contacto().Registro(malo));
            e_.mensajes.clear();
            bool fallo = false;
            try {
                ImportarFicheroHamIII(fichero, kModos);
            } catch (const vb::Error& e) {
                fallo = true;
                QVERIFY2(e.description().contains(QStringLiteral("VB98123.Log")), qPrintable(e.description()));
            }
            QVERIFY(fallo);
            QCOMPARE(::Contactos(), 0);
            QCOMPARE(Contadores(), QString());
        }
    }

    // The test looks at records 2 and 3 (2 alone in a file of one
    // contact); the question names the entry, and each answer does its own.
    void YaImportado() {
        const QString dos = Guardar(Cabecera().Registro() + Contactos(2));
        QCOMPARE(Importar(dos), importacion::Resultado::Importado);
        const QString pregunta = ObtenerTexto("LogYaImport") + QStringLiteral("  (144 MHz. - 03/mayo/1998)");
        for (const auto& [respuesta, resultado, total] :
             {std::tuple{int(vb::vbNo), importacion::Resultado::No, 2},
              std::tuple{int(vb::vbCancel), importacion::Resultado::Cancelado, 2},
              std::tuple{int(vb::vbYes), importacion::Resultado::Importado, 4}}) {
            e_.respuesta = respuesta;
            QCOMPARE(Importar(dos), resultado);
            QCOMPARE(e_.Textos(), QStringList{pregunta});
            QCOMPARE(e_.mensajes[0].style, int(vb::vbYesNoCancel | vb::vbQuestion));
            QCOMPARE(::Contactos(), total);
        }
        // A file of one contact that is in the log asks on it alone.
        for (const auto& [respuesta, resultado, total] :
             {std::tuple{int(vb::vbNo), importacion::Resultado::No, 4},
              std::tuple{int(vb::vbCancel), importacion::Resultado::Cancelado, 4},
              std::tuple{int(vb::vbYes), importacion::Resultado::Importado, 5}}) {
            e_.respuesta = respuesta;
            QCOMPARE(Importar(Guardar(Cabecera().Registro() + Contactos(1), "VB98124.Log")), resultado);
            QCOMPARE(e_.mensajes.size(), 1);
            QCOMPARE(::Contactos(), total);
        }
        // The first in the log, the second not: no question, both stored.
        QCOMPARE(Importar(Guardar(Cabecera().Registro() + Contactos(1) + Contactos(1, 5), "VB98125.Log")),
                 importacion::Resultado::Importado);
        QVERIFY(e_.mensajes.isEmpty());
        QCOMPARE(::Contactos(), 7);
        // The same contact on another band (the file's name) is not in the log.
        QCOMPARE(Importar(Guardar(Cabecera().Registro() + Contactos(2), "VD98123.Log")), importacion::Resultado::Importado);
        QVERIFY(e_.mensajes.isEmpty());
    }

    // Through the list window: a line per log file of the folder (letter
    // case aside, by name), the run in list order, one closing message; a
    // failing entry is named and stops the run with what came before kept.
    void Ventana() {
        QTemporaryDir dir;
        GuardarFichero(dir.filePath("Vj99032.Log"), Cabecera().Registro() + Contactos(2));
        GuardarFichero(dir.filePath("VB98123.Log"), Cabecera().Registro() + Contactos(3, 10));
        GuardarFichero(dir.filePath("vz98001.LOG"), Cabecera().Registro() + Contactos(1, 20) +
                                                        Contacto().Registro({{"mes", "13"}}));
        GuardarFichero(dir.filePath("VB98124.txt"), Cabecera().Registro() + Contactos(1));
        // The menu's command, the folder dialog on the folder, its Aceptar.
        e_.mensajes.clear();
        ImportarHamIII_Click();
        WImport& carpeta = vb::Instance<WImport>();
        carpeta.DLB->SetPath(dir.path());
        carpeta.BAceptar->click();
        WImport2& w = vb::Instance<WImport2>();
        QVERIFY(w.isVisible());
        QCOMPARE(w.Path, dir.path());
        const QStringList lineas = LineasConcursos(w);
        QCOMPARE(lineas, (QStringList{"144 MHz. - 03/mayo/1998", "10 GHz. - 01/febrero/1999", "0 MHz. - 01/enero/1998"}));
        QVERIFY(e_.mensajes.isEmpty());
        w.CBTodos->click();
        w.BAceptar->click();
        QCOMPARE(e_.Textos().size(), 2);
        QVERIFY2(e_.Textos()[0].contains("0 MHz. - 01/enero/1998"), qPrintable(e_.Textos()[0]));
        QCOMPARE(e_.Textos()[1], ObtenerTexto("ImportOK"));
        QCOMPARE(::Contactos(), 5);
        QCOMPARE(BDLog.scalar("SELECT COUNT(*) FROM Log WHERE Frecuencia = 10000").toInt(), 2);
        QVERIFY(!w.isVisible());
        const QString contados = Contadores();
        QCOMPARE(Recuento(), contados);

        // A folder without logs says so and leaves only Cancel.
        QTemporaryDir vacia;
        w.Path = vacia.path();
        e_.mensajes.clear();
        w.Show();
        QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("NoConcursosTCC")});
        QVERIFY(!w.BAceptar->isEnabled());
        w.Unload();
    }
};

MAREL_TEST_MAIN(TstImportarHamIII)
#include "tst_importarhamiii.moc"
