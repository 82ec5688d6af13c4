#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "core/Web.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Process.h"

class TestWeb : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFolder> carpeta;
    QList<vb::DialogRecord> dialogos;
    QString respuesta;

private slots:
    void init() {
        carpeta = std::make_unique<ProgramFolder>();
        AbrirBasesDePrueba(*carpeta);
        dialogos.clear();
        vb::SetDialogResponder([this](const vb::DialogRecord& d) {
            dialogos << d;
            return respuesta.isEmpty() ? vb::DialogAnswer::Cancel() : vb::DialogAnswer::Path(respuesta);
        });
    }
    void cleanup() {
        vb::SetDialogResponder(nullptr);
        vb::SetProcessResponder(nullptr);
        CerrarBasesDePrueba();
        carpeta.reset();
    }

    void pictureFolderIsRemembered() {
        vb::Form ventana(QStringLiteral("WMapa"));
        QTemporaryDir mapas;
        QFile(mapas.filePath("viejo.bmp")).open(QIODevice::WriteOnly);
        respuesta = mapas.filePath("norte.bmp");
        QCOMPARE(ElegirFicheroImagen(ventana, "BMP"), respuesta);
        QCOMPARE(dialogos.last().initialFolder, carpeta->path());
        QCOMPARE(dialogos.last().filter, QString("Imagenes (*.bmp)|*.bmp"));
        QVERIFY(dialogos.last().overwritePrompt);
        QCOMPARE(BDConfig.scalar("SELECT DirImagenes FROM Configuracion").toString(), mapas.path());

        // The next dialog starts there; a cancel changes nothing.
        respuesta.clear();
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
        respuesta = QDir::rootPath() + "norte.bmp";
        QCOMPARE(ElegirFicheroImagen(ventana, "BMP"), respuesta);
        QCOMPARE(BDConfig.scalar("SELECT DirImagenes FROM Configuracion").toString(), QDir::rootPath());
        respuesta.clear();
        ElegirFicheroImagen(ventana, "BMP");
        const bool raizConFicheros = !QDir::root().entryList(QDir::Files).isEmpty();
        QCOMPARE(dialogos.last().initialFolder, raizConFicheros ? QDir::rootPath() : carpeta->path());
    }

    void webPageGoesToTheBrowserAsOneArgument() {
        QList<vb::ProcessRecord> pedidos;
        vb::SetProcessResponder([&](const vb::ProcessRecord& r) {
            pedidos << r;
            return 1;
        });
        AbrirPaginaWeb("https://example.org/a page?x=1;rm -rf");
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(pedidos.first().kind, vb::ProcessRecord::Open);
        QCOMPARE(pedidos.first().url.host(), QString("example.org"));
        QCOMPARE(LeerValorRegistro("http\\shell\\open\\command", ""), QString());
    }
};

QTEST_MAIN(TestWeb)
#include "tst_web.moc"
