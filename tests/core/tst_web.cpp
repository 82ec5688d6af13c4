/*
 * Tests picture-file choosing and web-address lookup and opening, with the dialog, process and
 * message hooks replaced by recording lambdas so that no real dialog, browser or message box
 * appears. init builds a fresh program folder with the test databases and installs a dialog hook
 * that answers with respuesta as a path, or cancels when respuesta is empty. cleanup removes every
 * hook before it closes the databases and drops the folder. The picture tests read the remembered
 * folder back from the DirImagenes column through BDConfig. The address tests change the global
 * Idioma and the program folder, and shippedAddresses puts both back before it checks anything.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/Web.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/Process.h"

class TestWeb : public QObject {
    Q_OBJECT

private:
    // Recreated in init, so each test starts from its own copy of the test databases with nothing
    // remembered.
    std::unique_ptr<ProgramFolder> carpeta;
    // Every file dialog the code under test opened, in order; the tests look at the last one.
    QList<vb::DialogRecord> dialogos;
    // The path the dialog hook answers with; an empty value makes the hook cancel instead.
    QString respuesta;

private slots:
    void init() {
        carpeta = std::make_unique<ProgramFolder>();
        AbrirBasesDePrueba(*carpeta);
        dialogos.clear();
        // The lambda captures this, so cleanup must remove it before the test object's fields can
        // go away.
        vb::SetDialogResponder([this](const vb::DialogRecord& d) {
            dialogos << d;
            return respuesta.isEmpty() ? vb::DialogAnswer::Cancel() : vb::DialogAnswer::Path(respuesta);
        });
    }
    void cleanup() {
        // The hooks go first, because several tests install lambdas that capture local lists by
        // reference, and those lists die when the test returns.
        vb::SetDialogResponder(nullptr);
        vb::SetProcessResponder(nullptr);
        vb::SetMessageResponder(nullptr);
        CerrarBasesDePrueba();
        carpeta.reset();
    }

    void pictureFolderIsRemembered() {
        vb::Form ventana(QStringLiteral("WMapa"));
        QTemporaryDir mapas;
        // Creates an empty file so the folder holds a file; the last step shows that a folder with
        // no files is not offered as the start folder.
        QFile(mapas.filePath("viejo.bmp")).open(QIODevice::WriteOnly);
        // norte.bmp is only returned by the hook and is never created, so viejo.bmp stays the only
        // file in the folder.
        respuesta = mapas.filePath("norte.bmp");
        QCOMPARE(ElegirFicheroImagen(ventana, "BMP"), respuesta);
        // The fresh databases remember no folder, so the first dialog starts in the program
        // folder.
        QCOMPARE(dialogos.last().initialFolder, carpeta->path());
        QCOMPARE(dialogos.last().filter, QString("Imagenes (*.bmp)|*.bmp"));
        QVERIFY(dialogos.last().overwritePrompt);
        // The stored value is the folder of the chosen file, without the file name.
        QCOMPARE(BDConfig.scalar("SELECT DirImagenes FROM Configuracion").toString(), mapas.path());

        // The next dialog starts there; a cancel changes nothing.
        respuesta.clear();
        // With respuesta empty the hook cancels, and a cancelled choice returns a null string.
        QCOMPARE(ElegirFicheroImagen(ventana, "WMF"), QString());
        QCOMPARE(dialogos.last().initialFolder, mapas.path());
        QCOMPARE(dialogos.last().filter, QString("Imagenes (*.wmf)|*.wmf"));
        QCOMPARE(BDConfig.scalar("SELECT DirImagenes FROM Configuracion").toString(), mapas.path());

        // A folder emptied of files is no start folder.
        QFile::remove(mapas.filePath("viejo.bmp"));
        ElegirFicheroImagen(ventana, "BMP");
        QCOMPARE(dialogos.last().initialFolder, carpeta->path());
    }

    // Deliberate mend: a picture saved in the root folder must not forget
    // its folder.
    void rootFolderIsRemembered() {
        vb::Form ventana(QStringLiteral("WMapa"));
        // QDir::rootPath ends with a separator, so this names a file directly in the root, for
        // example "/norte.bmp".
        respuesta = QDir::rootPath() + "norte.bmp";
        QCOMPARE(ElegirFicheroImagen(ventana, "BMP"), respuesta);
        QCOMPARE(BDConfig.scalar("SELECT DirImagenes FROM Configuracion").toString(), QDir::rootPath());
        respuesta.clear();
        ElegirFicheroImagen(ventana, "BMP");
        // Whether the root holds any files depends on the machine, so the expected start folder
        // follows the same empty-folder rule as the last step of pictureFolderIsRemembered.
        const bool raizConFicheros = !QDir::root().entryList(QDir::Files).isEmpty();
        QCOMPARE(dialogos.last().initialFolder, raizConFicheros ? QDir::rootPath() : carpeta->path());
    }

    void webPageGoesToTheBrowserAsOneArgument() {
        QList<vb::ProcessRecord> pedidos;
        vb::SetProcessResponder([&](const vb::ProcessRecord& r) {
            pedidos << r;
            // Returning 1 lets the open succeed; webPageThatCannotOpenIsReported returns 0 to make
            // it fail.
            return 1;
        });
        // The address holds a space, a query and a semicolon, and the checks below expect one open
        // request whose URL still has example.org as its host.
        AbrirPaginaWeb("https://example.org/a page?x=1;rm -rf");
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(pedidos.first().kind, vb::ProcessRecord::Open);
        QCOMPARE(pedidos.first().url.host(), QString("example.org"));
        QCOMPARE(LeerValorRegistro("http\\shell\\open\\command", ""), QString());
    }

    // Deliberate mend: a desktop without a browser opened nothing and said
    // nothing; the user is told, with the address.
    void webPageThatCannotOpenIsReported() {
        vb::SetProcessResponder([](const vb::ProcessRecord&) { return 0; });
        QList<vb::MessageRecord> mensajes;
        vb::SetMessageResponder([&](const vb::MessageRecord& m) {
            mensajes << m;
            return int(vb::vbOK);
        });
        AbrirPaginaWeb("https://example.org/marel");
        QCOMPARE(mensajes.size(), 1);
        QVERIFY(mensajes[0].text.startsWith(ObtenerTexto("PaginaWebNoAbierta")));
        QVERIFY(mensajes[0].text.endsWith("https://example.org/marel"));
        // style is a bit mask, so the exclamation bit is isolated before it is compared.
        QCOMPARE(mensajes[0].style & vb::vbExclamation, int(vb::vbExclamation));
        // A blank address raises no message, so the count stays at one.
        AbrirPaginaWeb("  ");
        QCOMPARE(mensajes.size(), 1);
    }

    // The addresses the program ships: each a page of the help in the
    // language, found in the program folder as the build stages it.
    void shippedAddresses_data() {
        QTest::addColumn<QString>("clave");
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("pagina");
        QTest::newRow("program, Spanish") << "SitioWeb" << 1 << "ayuda/es/programa.html";
        QTest::newRow("program, English") << "SitioWeb" << 2 << "ayuda/en/programa.html";
        // Catalan, language 3, is expected to get the Spanish pages, as the makers row for Catalan
        // also shows.
        QTest::newRow("program, Catalan") << "SitioWeb" << 3 << "ayuda/es/programa.html";
        QTest::newRow("community, Spanish") << "ComunidadUsuarios" << 1 << "ayuda/es/comunidad.html";
        QTest::newRow("community, English") << "ComunidadUsuarios" << 2 << "ayuda/en/comunidad.html";
        QTest::newRow("makers, English") << "SitioWebXX9XX" << 2 << "ayuda/en/autores.html";
        QTest::newRow("makers, Catalan") << "SitioWebXX9XX" << 3 << "ayuda/es/autores.html";
    }

    void shippedAddresses() {
        QFETCH(QString, clave);
        QFETCH(int, idioma);
        QFETCH(QString, pagina);
        // The program folder and Idioma are restored before any check, because a failing QVERIFY
        // returns at once and would leave them changed for the tests that follow.
        const QString carpetaDePrueba = CarpetaPrograma();
        EstablecerCarpetaPrograma(StagingFolder());
        Idioma = idioma;
        const QString direccion = DireccionWeb(clave);
        Idioma = 1;
        EstablecerCarpetaPrograma(carpetaDePrueba);
        const QUrl url(direccion);
        QVERIFY2(url.isLocalFile(), qPrintable(direccion));
        // The address must be a file URL that points at the expected page inside the staging
        // folder.
        QCOMPARE(url.toLocalFile(), QDir(StagingFolder()).filePath(pagina));
        QVERIFY2(QFile::exists(url.toLocalFile()), qPrintable(direccion));
    }

    // A packager's file: real addresses are kept as they stand, a missing
    // English one falls back to the Spanish one, and an unknown key or a
    // missing file gives no address, which opens nothing.
    void packagersAddresses() {
        // Written into this test's own program folder, which init recreates for every test.
        QDir(carpeta->path()).mkpath("ayuda");
        QFile fichero(carpeta->file("ayuda/web.tsv"));
        QVERIFY(fichero.open(QIODevice::WriteOnly));
        // Tab-separated columns: the key, the Spanish address, then the English address; the line
        // starting with # is a comment and must be skipped.
        fichero.write(
            "# comment\n"
            "SitioWeb\thttps://marel.example/es/\thttps://marel.example/en/\n"
            "ComunidadUsuarios\thttps://foro.example/marel?a=1&b=2\n");
        fichero.close();
        Idioma = 2;
        QCOMPARE(DireccionWeb("SitioWeb"), QString("https://marel.example/en/"));
        // This row has no English column, so with Idioma 2 the Spanish address comes back, with
        // its query and & kept unchanged.
        QCOMPARE(DireccionWeb("ComunidadUsuarios"), QString("https://foro.example/marel?a=1&b=2"));
        // A key that is absent from the file gives an empty address.
        QCOMPARE(DireccionWeb("SitioWebXX9XX"), QString());
        Idioma = 3;
        // Language 3 reads the Spanish column.
        QCOMPARE(DireccionWeb("SitioWeb"), QString("https://marel.example/es/"));
        Idioma = 1;

        QList<vb::ProcessRecord> pedidos;
        vb::SetProcessResponder([&](const vb::ProcessRecord& r) {
            pedidos << r;
            return 1;
        });
        // The empty address from an unknown key must produce no process request at all.
        AbrirPaginaWeb(DireccionWeb("SitioWebXX9XX"));
        QVERIFY(pedidos.isEmpty());
        QFile::remove(carpeta->file("ayuda/web.tsv"));
        // Once the file is gone, even a key it held gives an empty address.
        QCOMPARE(DireccionWeb("SitioWeb"), QString());
    }
};

// QTEST_MAIN builds a QApplication, which the vb::Form windows in these tests need.
QTEST_MAIN(TestWeb)
#include "tst_web.moc"
