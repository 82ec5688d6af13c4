/*
 * Tests for the guard that wraps window event handlers. A small form, WFallos, runs a swappable
 * fallo function from a button click, a text change, a timer tick or a close request. The tests
 * check that whatever fallo throws ends in one recorded box in the current language while the
 * window stays open and working. Further tests cover translated text and English fallback,
 * rollback and a closed progress window after a failed command, the program-end signal passing
 * through the guard, and Qt's own buttons and file dialog following the program's language. init
 * opens fresh databases and sets Idioma to 2, whose texts the English rows expect.
 */
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <new>
#include <stdexcept>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "PruebaPrincipal.h"
#include "core/Estado.h"
#include "core/Globales.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "db/Database.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "radio/Locators.h"

namespace {

// A window whose handlers fail in the ways window code can: the program's
// own errors, running out of memory, a library's exception, something that
// is no exception at all, and the locator maths on an empty locator.
class WFallos : public vb::Form {
    Q_OBJECT
public:
    // Assigned by each test before the window is shown; every failing path calls it.
    std::function<void()> fallo;
    int clicsSanos = 0;
    // Only set when a test wants closing to fail, so the window can still be freed normally at the
    // end of the other tests.
    bool fallarAlCerrar = false;

    WFallos() : vb::Form(QStringLiteral("WFallos")) {
        SetSize(3000, 1500);
        BFallar = Add<QPushButton>(QStringLiteral("BFallar"), 120, 120, 1200, 375);
        BSano = Add<QPushButton>(QStringLiteral("BSano"), 1500, 120, 1200, 375);
        TBTexto = Add<QLineEdit>(QStringLiteral("TBTexto"), 120, 600, 2500, 285);
        // Created disabled with an interval of 1. A test starts it by enabling it.
        Timer1 = AddTimer(QStringLiteral("Timer1"), 1, false);
        connect(BFallar, &QPushButton::clicked, this, [this] { fallo(); });
        connect(BSano, &QPushButton::clicked, this, [this] { ++clicsSanos; });
        vb::OnChange(TBTexto, [this] {
            if (TBTexto->text() == QLatin1String("x")) fallo();
        });
        connect(Timer1, &vb::Timer::Elapsed, this, [this] {
            // Stopped before failing so that it fails once and only one box is recorded.
            Timer1->SetEnabled(false);
            fallo();
        });
        // Lets Enter in the text box reach BFallar, which is the first road in
        // everyKindOfEventIsGuarded.
        SetDefaultButton(BFallar);
    }

    QPushButton* BFallar;
    QPushButton* BSano;
    QLineEdit* TBTexto;
    vb::Timer* Timer1;

protected:
    // Called when the window is asked to close; a failure here must not close the window.
    void Form_QueryUnload(bool&, int) override {
        if (fallarAlCerrar) fallo();
    }
};

}  // namespace

class TestApplication : public QObject {
    Q_OBJECT

    QList<vb::MessageRecord> mensajes;
    std::unique_ptr<ProgramFolder> carpeta;

    void Clic(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

private slots:
    // Boxes are recorded and answered OK so that no test waits on a modal box.
    void init() {
        mensajes.clear();
        vb::SetMessageResponder([this](const vb::MessageRecord& m) {
            mensajes << m;
            return int(vb::vbOK);
        });
        carpeta = std::make_unique<ProgramFolder>();
        AbrirBasesDePrueba(*carpeta);
        Idioma = 2;
    }

    void cleanup() {
        // Instances are freed before the databases close, since freeing a window may still use
        // them.
        vb::FreeInstances();
        CerrarBasesDePrueba();
        carpeta.reset();
        vb::SetMessageResponder(nullptr);
    }

    // Whatever a click's handler throws is shown in one translated box and
    // the window goes on answering clicks.
    void errorOfAnyTypeIsShownAndWindowStaysUsable_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("program's own") << 0 << QStringLiteral("Error 3022: duplicate");
        QTest::newRow("out of memory") << 1 << QStringLiteral("Error 7: There is not enough memory");
        QTest::newRow("library's exception") << 2 << QStringLiteral("Error 51: bad argument");
        QTest::newRow("no exception at all") << 3 << QStringLiteral("Error 51: Unknown error.");
        QTest::newRow("locator maths") << 4 << QStringLiteral("Error 5: The locator \"\" is too short");
    }
    // Each row throws a different kind of value; the fifth gets a real program error from the
    // distance maths with an empty locator.
    void errorOfAnyTypeIsShownAndWindowStaysUsable() {
        QFETCH(int, tipo);
        QFETCH(QString, esperado);
        WFallos w;
        w.fallo = [tipo] {
            switch (tipo) {
                case 0:
                    throw vb::Error(3022, QStringLiteral("duplicate"));
                case 1:
                    throw std::bad_alloc();
                case 2:
                    throw std::invalid_argument("bad argument");
                case 3:
                    throw 42;
                default:
                    CalcularDistancia(QString(), QStringLiteral("JN11"));
            }
        };
        w.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Clic(w.BFallar);
        QCOMPARE(mensajes.size(), 1);
        // The message starts with a translated lead line, then "Error n: text"; the full text is
        // printed if the check fails.
        QVERIFY2(mensajes[0].text.startsWith(QStringLiteral("The operation could not be finished.\n") + esperado),
                 qPrintable(mensajes[0].text));
        QCOMPARE(mensajes[0].title, QStringLiteral("Attention"));
        QVERIFY(mensajes[0].style & vb::vbCritical);
        QVERIFY(w.isVisible());
        // One click on the healthy button and a second failure, which gives a second box, show the
        // window still handles events after the error.
        Clic(w.BSano);
        Clic(w.BFallar);
        QCOMPARE(w.clicsSanos, 1);
        QCOMPARE(mensajes.size(), 2);
    }

    // Keys, typing, timers and the close box reach the windows by other
    // roads than a click; the guard stands on all of them.
    void everyKindOfEventIsGuarded_data() {
        QTest::addColumn<int>("camino");
        QTest::newRow("Enter on the default button") << 0;
        QTest::newRow("typing into a box") << 1;
        QTest::newRow("timer") << 2;
        QTest::newRow("close box") << 3;
    }
    void everyKindOfEventIsGuarded() {
        QFETCH(int, camino);
        WFallos w;
        w.fallo = [] { throw vb::Error(3343, QStringLiteral("damaged")); };
        w.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        switch (camino) {
            case 0:
                w.TBTexto->setFocus();
                // Enter goes to whichever child has focus, or to the form if none has.
                QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Return);
                break;
            case 1:
                QTest::keyClicks(w.TBTexto, QStringLiteral("x"));
                break;
            case 2:
                w.Timer1->SetEnabled(true);
                // The timer fires from the event loop, so the test waits for the box instead of
                // checking at once.
                QTRY_COMPARE(mensajes.size(), 1);
                break;
            case 3:
                w.fallarAlCerrar = true;
                w.close();
                break;
        }
        QCOMPARE(mensajes.size(), 1);
        QVERIFY(mensajes[0].text.contains(QStringLiteral("Error 3343: damaged")));
        // Even when the failure happens during a close request, the window must still be shown and
        // loaded afterwards.
        QVERIFY(w.isVisible());
        QVERIFY(w.Loaded());
        Clic(w.BSano);
        QCOMPARE(w.clicsSanos, 1);
    }

    // The box speaks the user's language; a text-key error is translated
    // when shown, so a language change between raising and showing counts.
    void messageIsTranslated() {
        // Idioma 1 is the language whose texts the expected Spanish title and message use. init
        // sets it back for the next test.
        Idioma = 1;
        WFallos w;
        w.fallo = [] { CalcularRumbo(QStringLiteral("IN80"), QString()); };
        w.Show();
        Clic(w.BFallar);
        QCOMPARE(mensajes.size(), 1);
        QCOMPARE(mensajes[0].title, QStringLiteral("Atención"));
        QCOMPARE(mensajes[0].text, QStringLiteral("No se ha podido terminar la operación.\nError 5: El locator \"\" es "
                                                  "demasiado corto para calcular distancias y rumbos."));
    }

    // With the texts out of reach (no language yet, tablas.mdb closed) the
    // box still says what happened, in English.
    void messageWithoutTextsFallsBackToEnglish() {
        Idioma = 0;
        WFallos w;
        // With Idioma 0 no text lookup is possible, so the box shows the key followed by its
        // arguments, separated by spaces.
        w.fallo = [] { throw vb::Error::FromText(3000, QStringLiteral("NoSuchKey"), {QStringLiteral("a.mdb")}); };
        w.Show();
        Clic(w.BFallar);
        QCOMPARE(mensajes.size(), 1);
        QCOMPARE(mensajes[0].text, QStringLiteral("The operation could not be finished.\nError 3000: NoSuchKey a.mdb"));
        QCOMPARE(mensajes[0].title, QStringLiteral("Attention"));
    }

    // A command that fails half-way leaves nothing stored and closes its
    // progress window.
    void failedCommandCommitsNothingAndClosesProgress() {
        WFallos w;
        // The count is taken before the failure so that the check afterwards shows the insert was
        // not kept.
        const qlonglong antes = BDLog.scalar(QStringLiteral("SELECT count(*) FROM Log")).toLongLong();
        w.fallo = [] {
            EstadoMostrar(QStringLiteral("ReparandoLog"));
            db::Transaction tx(BDLog);
            BDLog.execute(
                QStringLiteral("INSERT INTO Log (Estacion, FechaHora) VALUES ('EA1AA', '2024-01-01 10:00:00')"));
            // Thrown while the transaction and the progress window are both open; the guard must
            // close the progress window.
            throw std::runtime_error("disk full");
        };
        w.Show();
        Clic(w.BFallar);
        QCOMPARE(mensajes.size(), 1);
        QCOMPARE(BDLog.scalar(QStringLiteral("SELECT count(*) FROM Log")).toLongLong(), antes);
        QVERIFY(!EstadoVisible());
    }

    // The program's own end is no error: it goes through the guard.
    void programEndPassesTheGuard() {
        // The end hook throws, and the guard must let that exception out instead of showing a box.
        EstablecerFinPrograma([] { throw ProgramaTerminado(); });
        WFallos w;
        w.fallo = [] { TerminarPrograma(); };
        w.Show();
        bool terminado = false;
        try {
            Clic(w.BFallar);
        } catch (const ProgramaTerminado&) {
            terminado = true;
        }
        // Reset before the checks so that a failing QVERIFY leaves no hook set for later tests.
        EstablecerFinPrograma(nullptr);
        QVERIFY(terminado);
        QVERIFY(mensajes.isEmpty());
    }

    // Qt's own buttons speak the program's language, and follow it when it
    // changes.
    void qtButtonsInTheProgramsLanguage_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QStringList>("botones");  // Yes, No, Cancel
        QTest::newRow("es") << 1 << QStringList{"Sí", "No", "Cancelar"};
        QTest::newRow("en") << 2 << QStringList{"Yes", "No", "Cancel"};
        QTest::newRow("ca") << 3 << QStringList{"Sí", "No", "Cancel·la"};
        QTest::newRow("es again") << 1 << QStringList{"Sí", "No", "Cancelar"};
    }
    // Skipped when Qt's translation files are missing. The "es again" row checks that returning to
    // a language works after switching away.
    void qtButtonsInTheProgramsLanguage() {
        if (QLibraryInfo::path(QLibraryInfo::TranslationsPath).isEmpty() ||
            !QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_es.qm"))
            QSKIP("qt6-translations-l10n is not installed");
        QFETCH(int, idioma);
        QFETCH(QStringList, botones);
        Idioma = idioma;
        // The text lookup is what applies the new Idioma to Qt, so it follows every change.
        ObtenerTexto(QStringLiteral("Atencion"));
        QMessageBox caja;
        caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QStringList vistos;
        for (auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            vistos << caja.button(b)->text().remove(QLatin1Char('&'));
        // English is restored before the comparison so that a failing row leaves no other language
        // for the next one.
        Idioma = 2;
        ObtenerTexto(QStringLiteral("Atencion"));
        QCOMPARE(vistos, botones);
    }

    // The folder dialog as the operator sees it: the default locale is the
    // program's language, and the file list writes a folder's type and its
    // date in it, whatever the system's locale.
    void fileDialogInTheProgramsLanguage_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("carpeta");
        QTest::newRow("es") << 1 << "es_ES"
                            << "Carpeta";
        QTest::newRow("en") << 2 << "en_US"
                            << "Folder";
        QTest::newRow("ca") << 3 << "ca_ES"
                            << "Carpeta";
    }
    // The data rows give Idioma, the locale name that must follow from it, and the folder type
    // word Qt shows in that locale.
    void fileDialogInTheProgramsLanguage() {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_es.qm"))
            QSKIP("qt6-translations-l10n is not installed");
        QFETCH(int, idioma);
        QFETCH(QString, locale);
        QFETCH(QString, carpeta);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("copias"));
        Idioma = idioma;
        ObtenerTexto(QStringLiteral("Atencion"));
        const QString localeVisto = QLocale().name();
        QString tipo, fecha, titulo;
        // Queued to run once the modal loop of ChooseFolder has started; it reads the dialog and
        // then closes it.
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialogo) return;
            titulo = dialogo->windowTitle();
            auto* lista = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"));
            QAbstractItemModel* modelo = lista->model();
            const QModelIndex raiz = lista->rootIndex();
            // The file list fills in asynchronously, so the test waits for its first row, the only
            // subfolder "copias".
            QTRY_VERIFY(modelo->rowCount(raiz) > 0);
            tipo = modelo->index(0, 2, raiz).data().toString();
            fecha = modelo->index(0, 3, raiz).data().toString();
            // Rejecting the dialog is what lets ChooseFolder return.
            dialogo->reject();
        });
        vb::ChooseFolder(QStringLiteral("Copias"), dir.path());
        Idioma = 2;
        ObtenerTexto(QStringLiteral("Atencion"));
        QCOMPARE(titulo, QStringLiteral("Copias"));
        QCOMPARE(localeVisto, locale);
        QCOMPARE(tipo, carpeta);
        const QDateTime cambio = QFileInfo(dir.path() + "/copias").lastModified();
        // The date column must match the short format of the expected locale, whatever the
        // system's locale is.
        QCOMPARE(fecha, QLocale(locale).toString(cambio, QLocale::ShortFormat));
    }
};

MAREL_TEST_MAIN(TestApplication)
#include "tst_application.moc"
