#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "ProgramFolder.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "core/WArranque.h"
#include "core/WIdioma.h"
#include "db/Database.h"
#include "entry/WPrincipal.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"

namespace {

// A click on an option button's circle, where the button takes it.
void Elegir(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

void CerrarTodo() {
    for (db::Database* d : {&BDConfig, &BDTablas, &BDLog, &BDVhf, &BDDirecc}) d->close();
}

void Modificar(const ProgramFolder& f, const QString& fichero, const QString& sql) {
    db::Database d = db::Database::open(f.file(fichero), db::OpenMode::Shared);
    d.executeScript(sql);
}

}  // namespace

class TestArranque : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFolder> carpeta;
    QList<vb::MessageRecord> mensajes;
    QList<int> respuestas;
    std::function<void(const vb::MessageRecord&)> alPreguntar;

    bool termina(const std::function<void()>& f) {
        try {
            f();
        } catch (const ProgramaTerminado&) {
            return true;
        }
        return false;
    }

private slots:
    void init() {
        carpeta = std::make_unique<ProgramFolder>();
        EstablecerCarpetaPrograma(carpeta->path());
        mensajes.clear();
        respuestas.clear();
        alPreguntar = nullptr;
        vb::SetMessageResponder([this](const vb::MessageRecord& m) {
            mensajes << m;
            if (alPreguntar) alPreguntar(m);
            return respuestas.isEmpty() ? int(vb::vbOK) : respuestas.takeFirst();
        });
        EstablecerFinPrograma([] { throw ProgramaTerminado(); });
        Idioma = 1;
    }

    void cleanup() {
        vb::SetModalHook(nullptr);
        vb::FreeInstances();
        CerrarTodo();
        carpeta.reset();
    }

    void startsToTheMainWindow() {
        Modificar(*carpeta, "config.mdb",
                  "UPDATE Configuracion SET IndicativoPrincipal = 'EA3QQQ', Locator = 'JN11CK'");
        Modificar(*carpeta, "log.mdb", "INSERT INTO Log (NroRegistro, Estacion) VALUES (41, 'DL1ABC')");
        WArranque& arranque = vb::Instance<WArranque>();
        arranque.Load();
        arranque.Show();
        QVERIFY(arranque.isVisible());
        QCOMPARE(arranque.TextoArranque->text(), ObtenerTexto("ArranqueTextoArranque"));
        QVERIFY(arranque.Timer1->Enabled());
        QVERIFY(BDConfig.isOpen() && BDTablas.isOpen() && BDDirecc.isOpen() && BDLog.isOpen() && BDVhf.isOpen());
        // The bands in order of their lower edge, with one empty element after them.
        QCOMPARE(BandaNombre.last(), QString());
        QCOMPARE(BandaNombre.first(), QString("2200 m."));
        QCOMPARE(BandaQRGFin.last(), 0.0);
        QCOMPARE(DXCCEntity[281], QString("Spain"));

        QTRY_VERIFY_WITH_TIMEOUT(vb::Instance<WPrincipal>().isVisible(), 5000);
        QVERIFY(!arranque.isVisible());
        QVERIFY(!arranque.Timer2->Enabled());
        QCOMPARE(vb::Instance<WPrincipal>().Caption(), ObtenerTexto("WPrincipal") + " EA3QQQ");
        QCOMPARE(LocatorHabitual, QString("JN11CK"));
        QCOMPARE(UltimoNroRegistro, 41);
        QCOMPARE(CuadriculaSupIzq[0], QString("HQ71"));
        QCOMPARE(CuadriculaInfDer[4], QString("SD07"));
        QCOMPARE(ListaModos.first(), QString());
        QVERIFY(ListaModos.contains("CW"));
        // A contact with no card sent and ordinary propagation passes the lists.
        QCOMPARE(ListaYdQSL, QStringList({"", "", "B", "D"}));
        QCOMPARE(ListaTiposPropa.value(1), QString());
        QVERIFY(ListaTiposPropa.contains("SAT") && ListaTiposPropa.contains("EME"));
        QVERIFY(FicheroAyuda.endsWith("Marel.hlp"));
        QVERIFY(mensajes.isEmpty());
    }

    void splashAnimationTimes() {
        WArranque& arranque = vb::Instance<WArranque>();
        QList<int> intervalos;
        for (int k = 0; k < 9; ++k) {
            emit arranque.Timer2->Elapsed();
            intervalos << arranque.Timer2->Interval();
        }
        QCOMPARE(intervalos, QList<int>({110, 121, 133, 146, 133, 121, 110, 100, 110}));
    }

    void fatalConditions_data() {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("texto");
        QTest::newRow("no settings row") << "config.mdb"
                                         << "DELETE FROM Configuracion"
                                         << "Languaje not found";
        QTest::newRow("no bands") << "tablas.mdb"
                                  << "DELETE FROM Bandas"
                                  << "Table of bands not available";
        QTest::newRow("no entities") << "tablas.mdb"
                                     << "DELETE FROM DXCC"
                                     << "Table of DXCC not available";
        QTest::newRow("language 4") << "config.mdb"
                                    << "UPDATE Configuracion SET Idioma = 4"
                                    << "Language Nr. 4 not supported for Text-Key = ArranqueTextoArranque";
        QTest::newRow("language -1") << "config.mdb"
                                     << "UPDATE Configuracion SET Idioma = -1"
                                     << "Language Nr.-1 not supported for Text-Key = ArranqueTextoArranque";
    }

    void fatalConditions() {
        QFETCH(QString, fichero);
        QFETCH(QString, sql);
        QFETCH(QString, texto);
        Modificar(*carpeta, fichero, sql);
        QVERIFY(termina([] { SecuenciaCargaArranque([](const QString&) {}); }));
        QCOMPARE(mensajes.size(), 1);
        QCOMPARE(mensajes.first().text, texto);
        QCOMPARE(mensajes.first().title, QString("Configuration error"));
        QCOMPARE(mensajes.first().style & 0x70, int(vb::vbCritical));
        QVERIFY(!BDConfig.isOpen());
    }

    void failedStepAsksToRetry() {
        QFile::rename(carpeta->file("vhf.mdb"), carpeta->file("vhf.aparte"));
        respuestas = {vb::vbYes, vb::vbNo};
        QVERIFY(termina([] { SecuenciaCargaArranque([](const QString&) {}); }));
        QCOMPARE(mensajes.size(), 2);
        QVERIFY(mensajes[0].text.startsWith("Error 3024 Opening VHF database "));
        QVERIFY(mensajes[0].text.endsWith("\r\n Do you want to retry?"));
        QCOMPARE(mensajes[0].title, QString("Warning !"));
        QCOMPARE(mensajes[0].style, int(vb::vbYesNo | vb::vbCritical));
        // The repair kept everything that was there.
        db::Database log = db::Database::open(carpeta->file("log.mdb"), db::OpenMode::Shared);
        QVERIFY(log.hasTable("Log"));
    }

    void retryAfterMendingGoesOn() {
        QFile::rename(carpeta->file("vhf.mdb"), carpeta->file("vhf.aparte"));
        respuestas = {vb::vbYes};
        alPreguntar = [this](const vb::MessageRecord&) {
            QFile::rename(carpeta->file("vhf.aparte"), carpeta->file("vhf.mdb"));
        };
        SecuenciaCargaArranque([](const QString&) {});
        QCOMPARE(mensajes.size(), 1);
        QVERIFY(BDConfig.isOpen() && BDTablas.isOpen() && BDDirecc.isOpen() && BDLog.isOpen() && BDVhf.isOpen());
        QVERIFY(!ObtenerTexto("Atencion").isEmpty());
    }

    void secondCopyIsRefused() {
        // A first copy of the program runs from the folder...
        QProcess primero;
        primero.setProcessEnvironment([] {
            auto env = QProcessEnvironment::systemEnvironment();
            env.insert("QT_QPA_PLATFORM", "offscreen");
            return env;
        }());
        primero.start(carpeta->installExecutable(), {});
        QVERIFY(primero.waitForStarted());
        // ...and holds its databases once its load event has run. The files
        // it holds open are watched from outside, which takes no lock: vhf.mdb
        // is the last it opens, long after config.mdb is held exclusively.
        const QString vhf = QFileInfo(carpeta->file("vhf.mdb")).canonicalFilePath();
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QDir fds(QStringLiteral("/proc/%1/fd").arg(primero.processId()));
                for (const QString& fd : fds.entryList(QDir::Files | QDir::System))
                    if (QFileInfo(fds.filePath(fd)).symLinkTarget() == vhf) return true;
                return false;
            }(),
            10000);
        QVERIFY(termina([] { SecuenciaCargaArranque([](const QString&) {}); }));
        QCOMPARE(mensajes.size(), 1);
        QCOMPARE(mensajes.first().text, QString("DataBase already open. May be Marel was already started"));
        QCOMPARE(mensajes.first().title, QString("Warning !"));
        QCOMPARE(primero.state(), QProcess::Running);
        primero.kill();
        primero.waitForFinished();
    }

    void languageDialog_data() {
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<int>("idiomaFinal");
        QTest::addColumn<int>("preguntas");
        QTest::newRow("yes stores") << int(vb::vbYes) << 2 << 1;
        QTest::newRow("no leaves") << int(vb::vbNo) << 1 << 1;
        QTest::newRow("cancel stays open") << int(vb::vbCancel) << 1 << 2;
    }

    void languageDialog() {
        QFETCH(int, respuesta);
        QFETCH(int, idiomaFinal);
        QFETCH(int, preguntas);
        SecuenciaCargaArranque([](const QString&) {});
        respuestas = {respuesta, vb::vbNo};
        int vueltas = 0;
        vb::SetModalHook([&](vb::Form& f) {
            auto& w = static_cast<WIdioma&>(f);
            QCOMPARE(w.Caption(), ObtenerTexto("Idioma"));
            QVERIFY(w.OBEspanyol->isChecked());
            Elegir(w.OBIngles);
            QTest::mouseClick(w.BCancelar, Qt::LeftButton);
            // Cancel keeps the dialog: close it the second time round.
            if (w.isVisible() && ++vueltas == 1) QTest::mouseClick(w.BCancelar, Qt::LeftButton);
        });
        const QString pregunta = ObtenerTexto("DatosModificados");
        vb::Instance<WIdioma>().ShowModal();
        QCOMPARE(mensajes.size(), preguntas);
        QCOMPARE(mensajes.first().text, pregunta);
        QCOMPARE(mensajes.first().style, int(vb::vbYesNoCancel | vb::vbQuestion));
        QCOMPARE(Idioma, idiomaFinal);
        QCOMPARE(LeerIdioma(), idiomaFinal);
    }

    void acceptWithoutChangeAsksNothing() {
        SecuenciaCargaArranque([](const QString&) {});
        vb::SetModalHook([](vb::Form& f) { QTest::mouseClick(static_cast<WIdioma&>(f).BAceptar, Qt::LeftButton); });
        vb::Instance<WIdioma>().ShowModal();
        QVERIFY(mensajes.isEmpty());
        QCOMPARE(Idioma, 1);
    }

    void mainWindowSwitchesLanguage() {
        SecuenciaCargaArranque([](const QString&) {});
        // With a main call sign stored the station-data dialog stays closed.
        BDConfig.execute("UPDATE Configuracion SET IndicativoPrincipal = 'EA3QQQ', Locator = 'JN11CK'");
        SecuenciaFinalArranque();
        WPrincipal& principal = vb::Instance<WPrincipal>();
        principal.Show();
        QCOMPARE(principal.Archivo->title(), QString("&Archivo"));
        vb::SetModalHook([](vb::Form& f) {
            auto& w = static_cast<WIdioma&>(f);
            Elegir(w.OBCatalan);
            QTest::mouseClick(w.BAceptar, Qt::LeftButton);
        });
        principal.OpcIdioma->trigger();
        QCOMPARE(Idioma, 3);
        QCOMPARE(principal.Archivo->title(), QString("&Fitxer"));
        QCOMPARE(principal.Caption(), ObtenerTexto("WPrincipal") + " EA3QQQ");
        QCOMPARE(TextoTodas, QString("Totes"));
        QVERIFY(FicheroAyuda.endsWith("Marel.hlp"));
    }
};

QTEST_MAIN(TestArranque)
#include "tst_arranque.moc"
