// The about window: its texts and title, the antenna animation at the
// timer's pace, the buttons and the system-information program.

#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"
#include "platform/Process.h"
#include "settings/WAcercaDe.h"

namespace {

// Compares pixel content through QImage, so two pixmaps with the same pixels match even when they
// are different objects. A null first pixmap always gives false, so an empty icon never counts as
// showing a frame.
bool MismaImagen(const QPixmap& a, const QPixmap& b) { return !a.isNull() && a.toImage() == b.toImage(); }

}  // namespace

// Each slot opens the shared about window. init installs hooks that record message boxes, program
// starts and beeps instead of showing or running them. cleanup removes the hooks and puts PATH
// back, so every test and data row starts fresh.
class TestAcercaDe : public QObject {
    Q_OBJECT

private:
    // Holds the test databases. It is rebuilt in init and dropped last in cleanup, after the
    // databases are closed.
    std::unique_ptr<ProgramFolder> carpeta_;
    // Every box the window asked for, in order. Each one is answered OK.
    QList<vb::MessageRecord> mensajes_;
    // Every program start the window asked for, in order.
    QList<vb::ProcessRecord> programas_;
    // Returned by the process responder, so 0 makes the start fail, as in the "will not start"
    // row.
    int arrancan_ = 1;  // what starting a program gives
    // Counts calls that reach the beep hook.
    int pitidos_ = 0;
    // PATH as it was before any test. Path() replaces it, so each test's cleanup restores this
    // value.
    QByteArray path_;

    // The window is a shared instance: calling this again returns the same object and shows it
    // anew, which the reopening checks rely on.
    WAcercaDe& Abrir() {
        WAcercaDe& w = vb::Instance<WAcercaDe>();
        w.Show();
        return w;
    }
    // A PATH of one folder, holding the programs named.
    std::unique_ptr<QTemporaryDir> Path(const QStringList& programas) {
        // The caller must keep the returned folder alive: destroying it removes the folder and its
        // programs, while PATH still names it until cleanup.
        auto dir = std::make_unique<QTemporaryDir>();
        for (const QString& p : programas) {
            QFile f(dir->filePath(p));
            f.open(QIODevice::WriteOnly);
            // A shell-script first line plus owner execute permission makes each file an
            // executable program that can be looked up by name.
            f.write("#!/bin/sh\n");
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // PATH becomes this one folder, so an empty list leaves no program findable by name.
        qputenv("PATH", dir->path().toLocal8Bit());
        return dir;
    }

private slots:
    void initTestCase() { path_ = qgetenv("PATH"); }

    // SenyalAcustica is reset to 0, the level at which the pitidos rows expect both buttons to
    // beep.
    void init() {
        carpeta_ = std::make_unique<ProgramFolder>();
        AbrirBasesDePrueba(*carpeta_);
        mensajes_.clear();
        programas_.clear();
        arrancan_ = 1;
        pitidos_ = 0;
        SenyalAcustica = 0;
        // No box is shown: each is recorded and answered OK, so a click returns at once.
        vb::SetMessageResponder([this](const vb::MessageRecord& m) {
            mensajes_ << m;
            return int(vb::vbOK);
        });
        // No process runs: each request is recorded, and arrancan_ is given back as the outcome of
        // the start.
        vb::SetProcessResponder([this](const vb::ProcessRecord& r) {
            programas_ << r;
            return arrancan_;
        });
        vb::SetBeepHook([this] { ++pitidos_; });
    }

    // Hooks are cleared and instances freed before the databases close; the program folder goes
    // last.
    void cleanup() {
        qputenv("PATH", path_);
        vb::FreeInstances();
        vb::SetBeepHook({});
        vb::SetProcessResponder({});
        vb::SetMessageResponder({});
        CerrarBasesDePrueba();
        carpeta_.reset();
    }

    // One row for each value of Idioma: 1 Spanish, 2 English, 3 Catalan.
    void textosYTitulo_data() {
        QTest::addColumn<int>("idioma");
        QTest::newRow("Spanish") << 1;
        QTest::newRow("English") << 2;
        QTest::newRow("Catalan") << 3;
    }

    void textosYTitulo() {
        QFETCH(int, idioma);
        // Idioma is set before the window opens, so its texts are read in that language.
        Idioma = idioma;
        WAcercaDe& w = Abrir();
        QCOMPARE(w.Caption(), ObtenerTexto("AcercaDe"));
        QVERIFY(!w.Caption().isEmpty());
        // Each label is paired with its text key; the key also serves as the failure message
        // naming the label.
        const std::pair<QLabel*, const char*> etiquetas[] = {
            {w.LDescripcion, "WAcercaDeLDescripcion"}, {w.LAutor, "WAcercaDeLAutor"},
            {w.LFecha, "WAcercaDeLFecha"},             {w.LLeyenda, "WAcercaDeLLeyenda"},
            {w.LDireccion, "WAcercaDeLDireccion"},     {w.LCorreoE, "WAcercaDeLCorreoE"},
            {w.LPaginaWeb, "WAcercaDeLPaginaWeb"}};
        for (const auto& [etiqueta, clave] : etiquetas) {
            QVERIFY2(!etiqueta->text().isEmpty(), clave);
            QCOMPARE(etiqueta->text(), ObtenerTexto(clave));
        }
        QCOMPARE(w.BSystemInfo->text(), ObtenerTexto("BSystemInfo"));
        QCOMPARE(w.BAceptar->text(), ObtenerTexto("BAceptar"));
        // Without a system-information program the message is in the
        // window's language.
        const auto sinProgramas = Path({});
        // With PATH emptied, this click must ask for exactly one box.
        w.BSystemInfo->click();
        QCOMPARE(mensajes_.size(), 1);
        // The expected wording is written out per language, so the text itself is checked, not
        // only the key lookup.
        const QMap<int, QString> avisos{
            {1, QString::fromUtf8("La información del sistema no está disponible en este momento.")},
            {2, "System information is unavailable at this time."},
            {3, QString::fromUtf8("La informació del sistema no està disponible en aquest moment.")}};
        QCOMPARE(mensajes_[0].text, avisos[idioma]);
        QCOMPARE(w.BSystemInfo->toolTip(), ObtenerTexto("TTTBSystemInfo"));
        QCOMPARE(w.BAceptar->toolTip(), ObtenerTexto("TTTBAceptarSolo"));
        QCOMPARE(w.HelpContextID(), 106);
        // The title is the same in every language.
        QCOMPARE(w.Label1->text(), QString("Marel 2.1a"));
        const QFont f = w.Label1->font();
        QCOMPARE(f.family(), QString("Impact"));
        QCOMPARE(f.pointSizeF(), 36.0);
        QVERIFY(f.bold());
        QVERIFY(f.italic());
        QVERIFY(w.Label1->styleSheet().contains("rgb(128, 0, 0)"));
        // The frames wait out of sight; the band spans the window.
        for (QLabel* frame : w.Image1) QVERIFY(frame->y() >= w.height());
        QCOMPARE(w.ImagenFondo->width(), w.width());
        QCOMPARE(w.picIcon->size(), QSize(32, 32));
    }

    // Timer1_Timer is called by hand, so each tick is checked without waiting on the clock.
    void laAnimacionSigueAlTemporizador() {
        WAcercaDe& w = Abrir();
        QVERIFY(w.Timer1->Enabled());
        QCOMPARE(w.Timer1->Interval(), 100);
        QVERIFY(w.picIcon->pixmap().isNull());
        // Tick by tick: frame k on show, then the interval before the next.
        const int intervalos[] = {110, 121, 133, 146, 133, 121, 110, 100};
        // Two full rounds show that the frames wrap after frame 7 and the interval pattern
        // repeats.
        for (int vuelta = 0; vuelta < 2; ++vuelta)
            for (int k = 0; k < 8; ++k) {
                w.Timer1_Timer();
                QVERIFY(MismaImagen(w.picIcon->pixmap(), w.Image1[k]->pixmap()));
                QCOMPARE(w.Timer1->Interval(), intervalos[k]);
                // SiguienteFrame is the frame the next tick will show: after frame 7 it is (7 + 1)
                // % 8 = 0.
                QCOMPARE(w.SiguienteFrame(), (k + 1) % 8);
            }
        // The frames differ from one another.
        QVERIFY(!MismaImagen(w.Image1[0]->pixmap(), w.Image1[3]->pixmap()));
        // Opened again, it starts over at the first frame.
        w.BAceptar->click();
        QVERIFY(!w.Timer1->Enabled());
        // A stray tick while the window is hidden must not carry into the next opening.
        w.Timer1_Timer();
        Abrir();
        QCOMPARE(w.SiguienteFrame(), 0);
        QCOMPARE(w.Timer1->Interval(), 100);
        QVERIFY(w.picIcon->pixmap().isNull());
    }

    void losFramesAlRitmoDelReloj() {
        WAcercaDe& w = Abrir();
        QList<qint64> tiempos;
        QElapsedTimer reloj;
        reloj.start();
        // Each firing of the real timer is stamped with the time since just after the window was
        // shown.
        connect(w.Timer1, &vb::Timer::Elapsed, &w, [&] { tiempos << reloj.elapsed(); });
        // Nine firings are needed: the first at 100 ms, then the eight frame intervals. The wait
        // polls for up to 5 s.
        QTRY_VERIFY_WITH_TIMEOUT(tiempos.size() >= 9, 5000);
        // The first frame 100 ms after the load, then each frame its time;
        // a coarse timer may fire a little early, never much.
        const int esperado[] = {100, 110, 121, 133, 146, 133, 121, 110, 100};
        qint64 antes = 0;
        for (int i = 0; i < 9; ++i) {
            // Each gap may be at most 6% short. For example, 146 * 94 / 100 gives 137 ms, the
            // least gap accepted for the 146 ms frame.
            QVERIFY2(tiempos[i] - antes >= esperado[i] * 94 / 100, qPrintable(QString::number(i)));
            antes = tiempos[i];
        }
        QVERIFY(!w.picIcon->pixmap().isNull());
    }

    // nivel is the SenyalAcustica level; aceptar and info are the beeps expected from Aceptar and
    // from the system-information button.
    void pitidos_data() {
        QTest::addColumn<int>("nivel");
        QTest::addColumn<int>("aceptar");
        QTest::addColumn<int>("info");
        QTest::newRow("0: both") << 0 << 1 << 1;
        QTest::newRow("1: Aceptar only") << 1 << 1 << 0;
        QTest::newRow("2: Aceptar only") << 2 << 1 << 0;
        QTest::newRow("3: neither") << 3 << 0 << 0;
    }

    void pitidos() {
        QFETCH(int, nivel);
        QFETCH(int, aceptar);
        QFETCH(int, info);
        SenyalAcustica = nivel;
        // With hardinfo on PATH, the info button finds a program, so any beep comes from the
        // button itself.
        const auto dir = Path({"hardinfo"});
        WAcercaDe& w = Abrir();
        w.BSystemInfo->click();
        QCOMPARE(pitidos_, info);
        QVERIFY(w.isVisible());
        // Enter and Esc both close through Aceptar, with its beep.
        for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Escape}) {
            // The count is reset for each key, so each key's beep is counted on its own.
            pitidos_ = 0;
            Abrir();
            // The key goes to the focused widget, or to the window if nothing has focus.
            QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, tecla);
            QVERIFY(!w.isVisible());
            QCOMPARE(pitidos_, aceptar);
        }
    }

    // A window just opened has the focus on Aceptar: Enter closes it and
    // starts nothing.
    void enterAlAbrir() {
        // With hardinfo present, pressing the info button would start a program, so an empty
        // programas_ shows that Enter reached Aceptar.
        const auto dir = Path({"hardinfo"});
        WAcercaDe& w = Abrir();
        // Which widget has focus is only known once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.BAceptar));
        QTest::keyClick(w.focusWidget(), Qt::Key_Return);
        QVERIFY(!w.isVisible());
        QVERIFY(programas_.isEmpty());
        QVERIFY(mensajes_.isEmpty());
    }

    // instalados are the programs put on PATH; arranca is the outcome of any start.
    void informacionDelSistema_data() {
        QTest::addColumn<QStringList>("instalados");
        QTest::addColumn<int>("arranca");
        QTest::addColumn<QString>("programa");  // "" when the message is shown
        QTest::newRow("one installed") << QStringList{"hardinfo"} << 1 << "hardinfo";
        // With both installed, kinfocenter is expected, so the window's own order of candidates
        // decides, not this list's order.
        QTest::newRow("the first of those installed")
            << QStringList{"xfce4-about", "kinfocenter"} << 1 << "kinfocenter";
        QTest::newRow("none installed") << QStringList{"otro"} << 1 << "";
        // The program is found, but its start returns 0: one attempt, then the message.
        QTest::newRow("installed but will not start") << QStringList{"hardinfo2"} << 0 << "";
    }

    void informacionDelSistema() {
        QFETCH(QStringList, instalados);
        QFETCH(int, arranca);
        QFETCH(QString, programa);
        const auto dir = Path(instalados);
        arrancan_ = arranca;
        WAcercaDe& w = Abrir();
        w.BSystemInfo->click();
        QVERIFY(w.isVisible());
        // A start is attempted whenever a program is found, including a failed one. The "none
        // installed" row has arranca 1 and an empty programa, so it tries nothing.
        const bool probado = arranca == 0 || !programa.isEmpty();
        QCOMPARE(programas_.size(), probado ? 1 : 0);
        if (probado) {
            QCOMPARE(programas_[0].kind, vb::ProcessRecord::Start);
            QVERIFY(programas_[0].arguments.isEmpty());
        }
        if (!programa.isEmpty()) {
            // The program is started by its full path in the PATH folder, not by bare name.
            QCOMPARE(programas_[0].program, dir->filePath(programa));
            QVERIFY(mensajes_.isEmpty());
        } else {
            QCOMPARE(mensajes_.size(), 1);
            // deliberate mend: the message is the program's text in the user's language
            QCOMPARE(mensajes_[0].text, ObtenerTexto("InformacionSistemaNoDisponible"));
            // A plain OK box with the default title.
            QCOMPARE(mensajes_[0].style, int(vb::vbOKOnly));
            QCOMPARE(mensajes_[0].title, QString(vb::kDefaultTitle));
        }
    }
};

// The class is declared in this .cpp with Q_OBJECT, so the moc output included below is needed for
// its slots to run.
QTEST_MAIN(TestAcercaDe)
#include "tst_acercade.moc"
