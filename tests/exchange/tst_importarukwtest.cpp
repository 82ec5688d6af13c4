// UKWTest's contests: the settings area with the own call, locator and
// version, then the contact records the tests write field by field.

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ImportacionDePrueba.h"
#include "ListaConcursosDePrueba.h"
#include "PruebaPrincipal.h"
#include "RegistrosDePrueba.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "exchange/WImport.h"
#include "exchange/WImport2.h"
#include "platform/DriveList.h"
#include "exchange/ImportarUKWTest.h"
#include "platform/Error.h"

namespace {

const std::array<double, 8> kQRG{144, 432, 1296, 2300, 3400, 5700, 10000, 24000};

const FormatoRegistro& Ajustes() {
    static const FormatoRegistro f{1144, {{"indicativo", {0, 12}}, {"locator", {13, 6}}, {"version", {23, 4}}},
                                   {{"indicativo", "EA3XYZ"}, {"locator", "JN01AB"}, {"version", "4.07"}}, '\0'};
    return f;
}

const FormatoRegistro& Contacto() {
    static const FormatoRegistro f{
        60,
        {{"segundos", {0, 4}}, {"indicativo", {4, 12}}, {"rsts", {17, 3}}, {"rstr", {23, 6}}, {"locator", {30, 6}},
         {"banda", {39, 1}}},
        {{"segundos", 894201900}, {"indicativo", "F6ABC"}, {"rsts", "599"}, {"rstr", "579012"}, {"locator", "JN12KL"},
         {"banda", 8}},
        '\0'};
    return f;
}

// Contacts with calls of their own, a minute apart.
QByteArray Contactos(int n, int desde = 0) {
    QByteArray b;
    for (int i = desde; i < desde + n; ++i)
        b += Contacto().Registro({{"indicativo", QStringLiteral("EA%1U%2").arg(1 + i % 9).arg(i)},
                                  {"segundos", 894201900 + 60 * i}});
    return b;
}

}  // namespace

class TstImportarUKWTest : public QObject {
    Q_OBJECT

    EntornoImportacion e_;
    QTemporaryDir carpeta_;

    QString Guardar(const QByteArray& bytes, const QString& nombre = QStringLiteral("cq.bin")) {
        const QString ruta = carpeta_.filePath(nombre);
        GuardarFichero(ruta, bytes);
        return ruta;
    }
    importacion::Resultado Importar(const QString& fichero) {
        e_.mensajes.clear();
        return ImportarFicheroUKWTest(fichero, kQRG);
    }

private slots:
    void init() { e_.Abrir(); }
    void cleanup() {
        e_.Cerrar();
    }

    // The four conversions on their own.
    void Conversiones() {
        QCOMPARE(FechaHoraUKWTest(0), Momento(1970, 1, 1, 1));
        QCOMPARE(FechaHoraUKWTest(3600), Momento(1970, 1, 1, 2));
        QCOMPARE(FechaHoraUKWTest(2147483647), Momento(2038, 1, 19, 4, 14, 7));
        // deliberate mend: a time past a signed 32-bit number is no time
        QVERIFY(!FechaHoraUKWTest(2147483648u).isValid());
        QCOMPARE(ModoUKWTest(QStringLiteral(" 59")), QStringLiteral("SSB"));
        QCOMPARE(ModoUKWTest(QStringLiteral("5")), QStringLiteral("SSB"));
        QCOMPARE(RSTUKWTest(QStringLiteral("599012"), QStringLiteral("SSB")), QStringLiteral("59"));
        QCOMPARE(RSTUKWTest(QStringLiteral("599012"), QStringLiteral("CW")), QStringLiteral("599"));
    }

    // One contact record, field by field; the band and card byte as one
    // table.
    void Reglas_data() {
        QTest::addColumn<QVariantMap>("campos");
        QTest::addColumn<QVariantMap>("esperado");
        auto fila = [](const char* n, const QVariantMap& c, const QVariantMap& e) { QTest::newRow(n) << c << e; };
        fila("plain record", {},
             {{"FechaHora", Momento(1998, 5, 3, 14, 25)}, {"HoraFin", Momento(1998, 5, 3)}, {"Estacion", "F6ABC"},
              {"SoloIndicativo", "F6ABC"}, {"SuRST", "599"}, {"MiRST", "579"}, {"Frecuencia", 432.0},
              {"FrecDown", 0.0}, {"Modo", "CW"}, {"SWL", false}, {"QSLE", ""}, {"QSLR", ""}, {"TipoPropa", ""},
              {"Locator", "JN12KL"}, {"Nombre", ""}, {"Poblacion", ""}, {"Observacio", ""}, {"Completado", ""},
              {"IndUsado", "EA3XYZ"}, {"MiLocator", "JN01AB"}, {"Random", false}, {"CodDXCC", 0},
              {"QSLManager", ""}, {"OutPwr", ""}, {"Rig", ""}});
        fila("3600 seconds", {{"segundos", 3600}}, {{"FechaHora", Momento(1970, 1, 1, 2)}, {"HoraFin", Momento(1970, 1, 1)}});
        fila("seconds kept", {{"segundos", 894201900 + 59}}, {{"FechaHora", Momento(1998, 5, 3, 14, 25, 59)}});
        fila("report of two and a blank", {{"rsts", "59 "}}, {{"Modo", "SSB"}, {"SuRST", "59"}, {"MiRST", "57"}});
        fila("report of two and a zero byte", {{"rsts", QByteArray("59\0", 3)}}, {{"Modo", "CW"}, {"SuRST", "59"}, {"MiRST", "579"}});
        fila("report after a blank", {{"rsts", " 59"}}, {{"Modo", "SSB"}, {"SuRST", "59"}});
        // deliberate mend: a zero byte ends the received report
        fila("received report cut", {{"rstr", QByteArray("57\0\0\0\0", 6)}}, {{"MiRST", "57"}});
        fila("call normalised", {{"indicativo", " ea3aaa-p"}}, {{"Estacion", "ea3aaa/p"}, {"SoloIndicativo", "ea3aaa"}});
        fila("locator trimmed", {{"locator", " jn12 "}}, {{"Locator", "jn12"}});
        fila("byte 4", {{"banda", 4}}, {{"Frecuencia", 144.0}, {"QSLE", "B"}});
        fila("byte 8", {{"banda", 8}}, {{"Frecuencia", 432.0}, {"QSLE", ""}});
        fila("byte 13", {{"banda", 13}}, {{"Frecuencia", 432.0}, {"QSLE", "B"}});
        // deliberate mend: the card is bit 2, not a rounded quarter of the byte
        fila("byte 14", {{"banda", 14}}, {{"Frecuencia", 432.0}, {"QSLE", "B"}});
        fila("byte 11", {{"banda", 11}}, {{"Frecuencia", 432.0}, {"QSLE", ""}});
        fila("byte 3", {{"banda", 3}}, {{"Frecuencia", 144.0}, {"QSLE", ""}});
        fila("byte 16", {{"banda", 16}}, {{"Frecuencia", 1296.0}, {"QSLE", ""}});
        fila("byte 60", {{"banda", 60}}, {{"Frecuencia", 24000.0}, {"QSLE", "B"}});
        fila("byte 59", {{"banda", 59}}, {{"Frecuencia", 24000.0}, {"QSLE", ""}});
        // deliberate mend: a band beyond the table has no frequency
        fila("byte 64", {{"banda", 64}}, {{"Frecuencia", 0.0}, {"QSLE", ""}});
        fila("byte 255", {{"banda", 255}}, {{"Frecuencia", 0.0}, {"QSLE", "B"}});
    }
    void Reglas() {
        QFETCH(QVariantMap, campos);
        QFETCH(QVariantMap, esperado);
        QCOMPARE(Importar(Guardar(Ajustes().Registro() + Contacto().Registro(campos))), importacion::Resultado::Importado);
        QVERIFY2(e_.mensajes.isEmpty(), qPrintable(e_.Textos().join('|')));
        QCOMPARE(::Contactos(), 1);
        const QString diferencia = DiferenciaColumnas(::Contacto(0), esperado);
        QVERIFY2(diferencia.isEmpty(), qPrintable(diferencia));
        const QString contados = Contadores();
        QCOMPARE(Recuento(), contados);
    }

    // Another version asks first, naming the file; each answer does its own.
    void Version() {
        const QString fichero = Guardar(Ajustes().Registro({{"version", "4.06"}}) + Contactos(2), "viejo.bin");
        const QString pregunta = QStringLiteral("(viejo.bin) ") + ObtenerTexto("UKWTestVersionMal");
        for (const auto& [respuesta, resultado, total] :
             {std::tuple{int(vb::vbNo), importacion::Resultado::No, 0},
              std::tuple{int(vb::vbCancel), importacion::Resultado::Cancelado, 0},
              std::tuple{int(vb::vbYes), importacion::Resultado::Importado, 2}}) {
            e_.respuesta = respuesta;
            QCOMPARE(Importar(fichero), resultado);
            QCOMPARE(e_.Textos(), QStringList{pregunta});
            QCOMPARE(e_.mensajes[0].style, int(vb::vbYesNoCancel | vb::vbQuestion));
            QCOMPARE(::Contactos(), total);
        }
        // Without the version, the own call and locator are not taken.
        QCOMPARE(BDLog.scalar("SELECT COUNT(*) FROM Log WHERE IndUsado = '' AND MiLocator = ''").toInt(), 2);
    }

    // Contacts are read in place from byte 1144: no work file anywhere, a
    // read-only folder is no obstacle, and bytes past the last whole record
    // are not read.
    void EnSuSitio() {
        double maximo = 0;
        WEstado::SetObserver([&](const WEstado& e) { maximo = e.ProgressBar1->maximum(); });
        const QString fichero = Guardar(Ajustes().Registro() + Contactos(3) + QByteArray(20, 'x'));
        QFile::setPermissions(carpeta_.path(), QFile::ReadOwner | QFile::ExeOwner);
        const importacion::Resultado r = Importar(fichero);
        QFile::setPermissions(carpeta_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(r, importacion::Resultado::Importado);
        QCOMPARE(::Contactos(), 3);
        QCOMPARE(maximo, 3.0);
        for (const QString& carpeta : {carpeta_.path(), e_.carpeta->path()})
            QVERIFY(QDir(carpeta).entryList({"*.wrk"}, QDir::Files).isEmpty());
    }

    // Files without a contact: silent when empty or of settings alone, a
    // message for bytes that make no whole record (deliberate mend); a time
    // past the 32-bit range or a record without a call stops the file.
    void FicherosSinContactos() {
        for (const QByteArray& nada : {QByteArray(), Ajustes().Registro()}) {
            QCOMPARE(Importar(Guardar(nada)), importacion::Resultado::Vacio);
            QVERIFY(e_.mensajes.isEmpty());
        }
        for (const QByteArray& cortado : {QByteArray(500, 'x'), Ajustes().Registro() + Contactos(1).left(59)}) {
            const QString fichero = Guardar(cortado);
            QCOMPARE(Importar(fichero), importacion::Resultado::Vacio);
            QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("ImportacionSinRegistros").arg(QDir::toNativeSeparators(fichero))});
        }
        for (const QVariantMap& malo : {QVariantMap{{"segundos", 0x80000000u}}, QVariantMap{{"indicativo", QByteArray(12, '\0')}}}) {
            const QString fichero = Guardar(Ajustes().Registro() + Contactos(2) + Contacto().Registro(malo));
            bool fallo = false;
            try {
                Importar(fichero);
            } catch (const vb::Error& e) {
                fallo = true;
                QVERIFY2(e.description().contains(QStringLiteral("cq.bin")), qPrintable(e.description()));
            }
            QVERIFY(fallo);
            QCOMPARE(::Contactos(), 0);
        }
    }

    // The test looks at the first two contacts (the first alone in a file of
    // one); the question names the file.
    void YaImportado() {
        const QString dos = Guardar(Ajustes().Registro() + Contactos(2));
        QCOMPARE(Importar(dos), importacion::Resultado::Importado);
        for (const auto& [respuesta, resultado, total] :
             {std::tuple{int(vb::vbNo), importacion::Resultado::No, 2},
              std::tuple{int(vb::vbCancel), importacion::Resultado::Cancelado, 2},
              std::tuple{int(vb::vbYes), importacion::Resultado::Importado, 4}}) {
            e_.respuesta = respuesta;
            QCOMPARE(Importar(dos), resultado);
            QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("LogYaImport") + QStringLiteral("  (cq.bin)")});
            QCOMPARE(::Contactos(), total);
        }
        // A file of one contact that is in the log asks on it alone.
        for (const auto& [respuesta, resultado, total] :
             {std::tuple{int(vb::vbNo), importacion::Resultado::No, 4},
              std::tuple{int(vb::vbCancel), importacion::Resultado::Cancelado, 4},
              std::tuple{int(vb::vbYes), importacion::Resultado::Importado, 5}}) {
            e_.respuesta = respuesta;
            QCOMPARE(Importar(Guardar(Ajustes().Registro() + Contactos(1), "uno.bin")), resultado);
            QCOMPARE(e_.mensajes.size(), 1);
            QCOMPARE(::Contactos(), total);
        }
        QCOMPARE(Importar(Guardar(Ajustes().Registro() + Contactos(1) + Contactos(1, 7), "otro.bin")),
                 importacion::Resultado::Importado);
        QVERIFY(e_.mensajes.isEmpty());
        QCOMPARE(::Contactos(), 7);
    }

    // Through the list window: a line per contest file by its name; the
    // version question answered Cancel stops the run after what came
    // before, which closes the window with one message.
    void Ventana() {
        QTemporaryDir dir;
        GuardarFichero(dir.filePath("a.bin"), Ajustes().Registro() + Contactos(2));
        GuardarFichero(dir.filePath("B.BIN"), Ajustes().Registro({{"version", "4.06"}}) + Contactos(2, 10));
        GuardarFichero(dir.filePath("c.bin"), Ajustes().Registro() + Contactos(2, 20));
        GuardarFichero(dir.filePath("d.txt"), Ajustes().Registro() + Contactos(2, 30));
        // The menu's command, the folder dialog on the folder, its Aceptar.
        e_.mensajes.clear();
        ImportarUKWTest_Click();
        WImport& carpeta = vb::Instance<WImport>();
        carpeta.DLB->SetPath(dir.path());
        carpeta.BAceptar->click();
        WImport2& w = vb::Instance<WImport2>();
        QVERIFY(w.isVisible());
        QCOMPARE(w.Path, dir.path());
        const QStringList lineas = LineasConcursos(w);
        QCOMPARE(lineas, (QStringList{"a.bin", "B.BIN", "c.bin"}));
        w.CBTodos->click();
        e_.respuesta = vb::vbCancel;
        w.BAceptar->click();
        QCOMPARE(e_.Textos(), (QStringList{"(B.BIN) " + ObtenerTexto("UKWTestVersionMal"), ObtenerTexto("ImportOK")}));
        QCOMPARE(::Contactos(), 2);
        QVERIFY(!w.isVisible());

        // No skips the file and goes on.
        e_.respuesta = vb::vbNo;
        BDLog.execute("DELETE FROM Log");
        RecalcularContadores();
        e_.mensajes.clear();
        w.Show();
        w.CBTodos->click();
        w.BAceptar->click();
        QCOMPARE(::Contactos(), 4);
        QCOMPARE(e_.Textos().last(), ObtenerTexto("ImportOK"));
    }
};

MAREL_TEST_MAIN(TstImportarUKWTest)
#include "tst_importarukwtest.moc"
