/*
 * Tests the program's start-up: opening the databases and loading the in-memory tables, the splash
 * window and its timers, fatal settings errors, the retry after a failed step, damaged and
 * unwritable files, refusal of a second running copy, and the language dialog. init points the
 * program at a fresh folder and installs a message responder that records each box, runs
 * alPreguntar if set, and answers from respuestas or with OK. The program's end throws
 * ProgramaTerminado, which termina turns into true. SecuenciaCargaArranque does the loading and
 * SecuenciaFinalArranque the rest, so tests that need the main window run both in that order.
 * cleanup removes the modal hook and form instances and closes every global database before the
 * folder goes.
 */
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

#include <sys/stat.h>
#include <unistd.h>

#include "BasesDePrueba.h"
#include "LogGenerado.h"
#include "ProgramFolder.h"
#include "core/Arranque.h"
#include "core/Estado.h"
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

// Closes the five global databases; tests call it before reading the files directly.
void CerrarTodo() {
    for (db::Database* d : {&BDConfig, &BDTablas, &BDLog, &BDVhf, &BDDirecc}) d->close();
}

// The change is written and the file closed when d leaves scope, before the start-up opens it.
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
    // Answers given to message boxes in order; once the list is empty, each box gets OK.
    QList<int> respuestas;
    // Runs as each box appears, before it is answered, so a test can mend files while a retry
    // question is open.
    std::function<void(const vb::MessageRecord&)> alPreguntar;

    // True only when f ended the program through ProgramaTerminado; any other exception passes
    // through.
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
        // Load opens the databases and loads the tables; Timer1 later hands over to the main
        // window.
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

        // The main window is reached through the timers, so the test waits up to 5 seconds instead
        // of calling the final step itself.
        QTRY_VERIFY_WITH_TIMEOUT(vb::Instance<WPrincipal>().isVisible(), 5000);
        QVERIFY(!arranque.isVisible());
        QVERIFY(!arranque.Timer2->Enabled());
        QCOMPARE(vb::Instance<WPrincipal>().Caption(), ObtenerTexto("WPrincipal") + " EA3QQQ");
        QCOMPARE(LocatorHabitual, QString("JN11CK"));
        // 41 is the only contact number put in the log beforehand.
        QCOMPARE(UltimoNroRegistro, 41);
        QCOMPARE(CuadriculaSupIzq[0], QString("HQ71"));
        QCOMPARE(CuadriculaInfDer[4], QString("SD07"));
        QCOMPARE(ListaModos.first(), QString());
        QVERIFY(ListaModos.contains("CW"));
        // A contact with no card sent and ordinary propagation passes the lists.
        QCOMPARE(ListaYdQSL, QStringList({"", "", "B", "D"}));
        QCOMPARE(ListaTiposPropa.value(1), QString());
        QVERIFY(ListaTiposPropa.contains("SAT") && ListaTiposPropa.contains("EME"));
        QCOMPARE(FicheroAyuda, QDir(carpeta->path()).filePath("ayuda/es"));
        QVERIFY(mensajes.isEmpty());
    }

    // Each tick sets the next interval; nine ticks give the sequence below, which rises, falls and
    // starts rising again.
    void splashAnimationTimes() {
        WArranque& arranque = vb::Instance<WArranque>();
        QList<int> intervalos;
        for (int k = 0; k < 9; ++k) {
            emit arranque.Timer2->Elapsed();
            intervalos << arranque.Timer2->Interval();
        }
        QCOMPARE(intervalos, QList<int>({110, 121, 133, 146, 133, 121, 110, 100, 110}));
    }

    // Each row damages one file and gives the exact fatal text, which is in English because no
    // texts are loaded yet.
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
        // The start-up must end the program after a single critical box and leave the settings
        // database closed.
        QVERIFY(termina([] { SecuenciaCargaArranque([](const QString&) {}); }));
        QCOMPARE(mensajes.size(), 1);
        QCOMPARE(mensajes.first().text, texto);
        QCOMPARE(mensajes.first().title, QString("Configuration error"));
        // Only the icon bits of the style are compared, so the buttons chosen do not matter.
        QCOMPARE(mensajes.first().style & 0x70, int(vb::vbCritical));
        QVERIFY(!BDConfig.isOpen());
    }

    // Deliberate mend: the retry rebuilds the counters through the one
    // repair road, with the progress window, and stops asking once a
    // repair has nothing left to change.
    void failedStepAsksToRetry() {
        {
            // A log of 300 contacts with emptied counters, and vhf.mdb moved aside so opening it
            // fails with error 3024.
            db::Database log = db::Database::open(carpeta->file("log.mdb"), db::OpenMode::Shared);
            GenerarLog(log, 300);
            log.execute("DELETE FROM locators");
            log.execute("DELETE FROM EntidadesDXCC");
        }
        QFile::rename(carpeta->file("vhf.mdb"), carpeta->file("vhf.aparte"));
        EstadoClavesMostradas();
        // Yes to the retry; the repair cannot bring vhf.mdb back, so a second message ends the
        // program.
        respuestas = {vb::vbYes};
        QVERIFY(termina([] { SecuenciaCargaArranque([](const QString&) {}); }));
        QCOMPARE(mensajes.size(), 2);
        QVERIFY(mensajes[0].text.startsWith("Error 3024 Opening VHF database "));
        QVERIFY(mensajes[0].text.endsWith("\r\n Do you want to retry?"));
        QCOMPARE(mensajes[0].title, QString("Warning !"));
        QCOMPARE(mensajes[0].style, int(vb::vbYesNo | vb::vbCritical));
        QVERIFY(mensajes[1].text.startsWith("Error 3024 Opening VHF database "));
        QVERIFY(mensajes[1].text.endsWith("The repair could not change anything. Marel ends."));
        const QStringList claves = EstadoClavesMostradas();
        // The retry ran the log repair and the locator recount, which refilled the emptied
        // counters and kept all 300 contacts.
        QVERIFY(claves.contains("ReparandoLog"));
        QVERIFY(claves.contains("ActualizLocators"));
        CerrarTodo();
        db::Database log = db::Database::open(carpeta->file("log.mdb"), db::OpenMode::Shared);
        QCOMPARE(log.scalar("SELECT count(*) FROM Log").toInt(), 300);
        QVERIFY(log.scalar("SELECT count(*) FROM locators").toInt() > 0);
        QVERIFY(log.scalar("SELECT count(*) FROM EntidadesDXCC").toInt() > 0);
    }

    // Deliberate mend: damage a user really meets gives a clear message and
    // no crash, and leaves the files it does not repair byte for byte.
    void damagedFilesAtStart_data() {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<int>("dano");  // 0 empty, 1 random bytes, 2 spoiled newest page
        QTest::addColumn<QString>("texto");
        // tablas.mdb is not open yet: the message is the English one.
        QTest::newRow("empty config.mdb") << "config.mdb" << 0 << "%1 cannot be read at all";
        QTest::newRow("random-bytes log") << "log.mdb" << 1 << "No se puede leer nada de %1";
        QTest::newRow("spoiled newest page") << "log.mdb" << 2 << "log.mdb estaba dañado y se ha reparado";
    }
    void damagedFilesAtStart() {
        QFETCH(QString, fichero);
        QFETCH(int, dano);
        QFETCH(QString, texto);
        const QString ruta = carpeta->file(fichero);
        // Only the texts with a placeholder name the file, by its full path.
        if (texto.contains("%1")) texto = texto.arg(ruta);
        if (dano == 2) {
            db::Database log = db::Database::open(ruta, db::OpenMode::Shared);
            // 3000 contacts so that the log spans many pages and spoiling the newest one loses
            // only a few.
            GenerarLog(log, 3000);
        }
        QFile f(ruta);
        if (dano == 2) {
            // EstropearPagina reports a positive result only when it really spoiled something.
            QVERIFY(EstropearPagina(ruta, "Log", 1.0) > 0);
        } else {
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            if (dano == 1)
                for (int i = 0; i < 8192; ++i) f.write(QByteArray(1, char((i * 7919 + 13) % 251)));
            f.close();
        }
        // The other files as an earlier run leaves them: opened once for
        // writing, which marks a file as keeping a write-ahead log.
        for (const QString& otro : QDir(carpeta->path()).entryList({"*.mdb"}, QDir::Files))
            if (otro != fichero) db::Database::open(carpeta->file(otro), db::OpenMode::Exclusive).close();
        // Every file's bytes before the start, to show later that files not repaired stay
        // identical.
        const QHash<QString, QByteArray> antes = ContenidoCarpeta(carpeta->path());
        // Yes to the first question, then OK to the next two.
        respuestas = {vb::vbYes, vb::vbOK, vb::vbOK};
        const bool terminado = termina([] {
            SecuenciaCargaArranque([](const QString&) {});
            // The final step runs only when loading did not end the program.
            SecuenciaFinalArranque();
        });
        QStringList textos;
        for (const vb::MessageRecord& m : mensajes) textos << m.text;
        // On failure the assertion prints every message text.
        QVERIFY2(textos.join('\n').contains(texto), qPrintable(textos.join('\n')));
        CerrarTodo();
        const QHash<QString, QByteArray> despues = ContenidoCarpeta(carpeta->path());
        // The index a reading connection leaves beside a file holds no data.
        for (auto it = antes.begin(); it != antes.end(); ++it)
            if ((it.key() != fichero || dano != 2) && !it.key().endsWith("-shm"))
                QVERIFY2(despues.value(it.key()) == it.value(), qPrintable(it.key()));
        if (dano == 2) {
            // The start-up went on with every readable contact and the
            // damaged file kept beside the log.
            QVERIFY(!terminado);
            // More than 2900 of the 3000 contacts were recovered.
            QVERIFY(UltimoNroRegistro > 2900);
            QCOMPARE(QDir(carpeta->path()).entryList({"log-damaged-*.mdb"}).size(), 1);
        } else {
            QVERIFY(terminado);
        }
    }

    // Deliberate mend: a folder or file the program cannot write is named
    // at start, before any file is touched.
    void unwritableFolderOrFile_data() {
        QTest::addColumn<QString>("fichero");
        QTest::newRow("folder") << QString();
        QTest::newRow("config.mdb") << "config.mdb";
    }
    void unwritableFolderOrFile() {
        QFETCH(QString, fichero);
        // An empty name means the folder itself is made read-only; otherwise only that file is.
        const QString objetivo = fichero.isEmpty() ? carpeta->path() : carpeta->file(fichero);
        const QHash<QString, QByteArray> antes = ContenidoCarpeta(carpeta->path());
        // The test may run as root, who writes anywhere: it drops to an
        // ordinary user for the start.
        ::chmod(QFile::encodeName(carpeta->path()).constData(), fichero.isEmpty() ? 0555 : 0777);
        for (const QString& n : antes.keys())
            ::chmod(QFile::encodeName(carpeta->file(n)).constData(), n == fichero ? 0444 : 0666);
        const bool root = ::geteuid() == 0;
        if (root) QVERIFY(::seteuid(65534) == 0);
        const bool terminado = termina([] { SecuenciaCargaArranque([](const QString&) {}); });
        // Root is taken back right after the start, before the permissions are restored.
        if (root) QVERIFY(::seteuid(0) == 0);
        ::chmod(QFile::encodeName(carpeta->path()).constData(), 0700);
        QVERIFY(terminado);
        QCOMPARE(mensajes.size(), 1);
        QVERIFY2(mensajes[0].text.contains(QDir::toNativeSeparators(objetivo)), qPrintable(mensajes[0].text));
        QVERIFY(mensajes[0].text.contains("cannot be written"));
        // No file changed, which shows the check ran before anything was written.
        QCOMPARE(ContenidoCarpeta(carpeta->path()), antes);
    }

    void retryAfterMendingGoesOn() {
        QFile::rename(carpeta->file("vhf.mdb"), carpeta->file("vhf.aparte"));
        respuestas = {vb::vbYes};
        // The file is put back while the retry question is open, so the retry succeeds and
        // start-up goes on after a single message.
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
        // The offscreen platform lets the first copy run without a display.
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
                // Lists the child's open descriptors under /proc and resolves each link; the check
                // passes once one of them points at vhf.mdb.
                const QDir fds(QStringLiteral("/proc/%1/fd").arg(primero.processId()));
                for (const QString& fd : fds.entryList(QDir::Files | QDir::System))
                    if (QFileInfo(fds.filePath(fd)).symLinkTarget() == vhf) return true;
                return false;
            }(),
            10000);
        // The second start must end after one warning and leave the first copy running.
        QVERIFY(termina([] { SecuenciaCargaArranque([](const QString&) {}); }));
        QCOMPARE(mensajes.size(), 1);
        QCOMPARE(mensajes.first().text, QString("DataBase already open. May be Marel was already started"));
        QCOMPARE(mensajes.first().title, QString("Warning !"));
        QCOMPARE(primero.state(), QProcess::Running);
        primero.kill();
        primero.waitForFinished();
    }

    void languageDialog_data() {
        // Each row gives the answer to the save question, the language expected afterwards, and
        // how many questions are asked; with Cancel the question comes twice.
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
        // The second answer, No, is used only by the Cancel row's second question.
        respuestas = {respuesta, vb::vbNo};
        int vueltas = 0;
        // Runs when the dialog opens: it checks that Spanish is chosen, picks English and presses
        // Cancel, which asks whether to save the change.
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
        // LeerIdioma reads the stored language, so Yes must have saved 2 and the other answers
        // must have left 1.
        QCOMPARE(LeerIdioma(), idiomaFinal);
    }

    void acceptWithoutChangeAsksNothing() {
        SecuenciaCargaArranque([](const QString&) {});
        // Accepting with the language unchanged must store nothing and ask nothing.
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
        // The menu action opens the dialog; the hook picks Catalan and accepts, and the menus and
        // texts switch at once.
        principal.OpcIdioma->trigger();
        QCOMPARE(Idioma, 3);
        QCOMPARE(principal.Archivo->title(), QString("&Fitxer"));
        QCOMPARE(principal.Caption(), ObtenerTexto("WPrincipal") + " EA3QQQ");
        QCOMPARE(TextoTodas, QString("Totes"));
        // The help folder stays the Spanish one when Catalan is chosen.
        QCOMPARE(FicheroAyuda, QDir(carpeta->path()).filePath("ayuda/es"));
    }
};

QTEST_MAIN(TestArranque)
#include "tst_arranque.moc"
