/*
 * Runs the capture scenes registered with ESCENA and saves pictures of the program's windows. main
 * reads the output folder, the language and the scene names, then builds one Escenario per scene.
 * Each Escenario opens the test databases, writes fixed settings and runs the program's startup.
 * Scenes call Foto, FotoPantalla and FotoModal, and every picture goes through Guardar. While a
 * scene runs, a polling timer photographs and closes any modal window that FotoModal is not
 * already handling. A program end inside a scene throws FinDeEscena, which main counts as a
 * failure.
 */
#include "Capturas.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <cstdio>
#include <map>

#include "BasesDePrueba.h"
#include "LogGenerado.h"
#include "ProgramFolder.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "entry/DisenyoPrincipal.h"
#include "platform/Application.h"
#include "platform/Form.h"

namespace capturas {
namespace {

// A function-local static is built on first use, so Registrar calls from other files' static
// initializers always find it. std::map keeps the scenes sorted by name, which is the order for
// --lista and for running them.
std::map<std::string, Escena>& Escenas() {
    static std::map<std::string, Escena> escenas;
    return escenas;
}

// Thrown by the end hook the constructor installs, so that a program end unwinds out of the scene
// into main's catch.
struct FinDeEscena {};

// Closes a modal window the way its cancel button or close box would.
void CerrarModal(QWidget* w) {
    // If a Form is still visible after Unload, it is hidden as well.
    if (auto* form = qobject_cast<vb::Form*>(w)) {
        form->Unload();
        if (form->isVisible()) form->Hide();
    } else if (auto* dialogo = qobject_cast<QDialog*>(w)) {
        dialogo->reject();
    } else {
        w->close();
    }
}

// Set by main only while a scene body runs. The watcher does nothing while it is null.
Escenario* actual = nullptr;
// True while FotoModal polls, or after VigilarModales(false). Either way the watcher leaves modal
// windows alone.
bool enFotoModal = false;

// A modal box nobody asked a picture of would wait for a person for ever:
// it is photographed, reported and closed.
void VigilarModalesInesperados() {
    // Parented to qApp, so it lasts the whole run. main starts it once, before the first scene.
    auto* timer = new QTimer(qApp);
    timer->setInterval(1500);
    QObject::connect(timer, &QTimer::timeout, [] {
        // The counter is never reset between scenes, so names stay unique over a run:
        // inesperado-1, inesperado-2, and with the language prefix, for example
        // "es-inesperado-1.png".
        static int n = 0;
        QWidget* w = QApplication::activeModalWidget();
        if (!w || enFotoModal || !actual) return;
        const QString nombre = QStringLiteral("inesperado-%1").arg(++n);
        std::fprintf(stderr, "unexpected modal window \"%s\" (%s)\n", qPrintable(w->windowTitle()),
                     qPrintable(actual->Foto(w, nombre)));
        CerrarModal(w);
    });
    timer->start();
}

}  // namespace

// The flag is the inverse of si. FotoModal also sets it back to false when it ends, which turns
// watching on again.
void VigilarModales(bool si) { enFotoModal = !si; }

bool Registrar(const char* nombre, Escena escena) {
    // A second registration under the same name replaces the first. It returns true only so that
    // it can initialize the macro's static bool.
    Escenas()[nombre] = std::move(escena);
    return true;
}

Escenario::Escenario(const QString& salida, int idioma)
    : salida_(salida), idioma_(idioma), carpeta_(std::make_unique<ProgramFolder>()) {
    AbrirBasesDePrueba(*carpeta_);
    BDVhf = db::Database::open(carpeta_->file(QStringLiteral("vhf.mdb")), db::OpenMode::Exclusive);
    // Every scene starts from the same call sign, locator and window size, in the chosen language.
    BDConfig.execute(
        QStringLiteral("UPDATE Configuracion SET IndicativoPrincipal = 'EA3AAA', Locator = 'JN11CK', Idioma = ?, "
                       "AnchoVentana = ?, AltoVentana = ?"),
        {idioma, disenyo::kAnchoExterior, disenyo::kAltoExterior});
    ::Idioma = idioma;
    // Cleared after the global Idioma changes, so that texts are looked up again in the new
    // language.
    VaciarCacheTextos();
    SecuenciaFinalArranque();
    EstablecerFinPrograma([] { throw FinDeEscena{}; });
}

Escenario::~Escenario() {
    // Form instances are freed before the databases they may use are closed.
    vb::FreeInstances();
    CerrarBasesDePrueba();
}

QString Escenario::Sufijo() const {
    // Any value other than 2 or 3, including 1, gives "es".
    switch (idioma_) {
    case 2: return QStringLiteral("en");
    case 3: return QStringLiteral("ca");
    default: return QStringLiteral("es");
    }
}

void Escenario::LogDeEjemplo(int contactos) { GenerarLog(BDLog, contactos, 1); }

QString Escenario::Guardar(const QPixmap& imagen, const QString& nombre) {
    // For example, salida "out", language 2 and nombre "adif" give "out/en-adif.png". A failed
    // save is only reported, and the path is returned anyway.
    const QString fichero = QDir(salida_).filePath(Sufijo() + QLatin1Char('-') + nombre + QStringLiteral(".png"));
    if (!imagen.save(fichero)) std::fprintf(stderr, "could not write %s\n", qPrintable(fichero));
    return fichero;
}

QString Escenario::Foto(QWidget* w, const QString& nombre) {
    QWidget* ventana = w->window();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) ventana->raise();
    // The wait lets pending paint events run before the grab.
    Esperar(150);
    return Guardar(ventana->grab(), nombre);
}

QString Escenario::FotoPantalla(const QString& nombre) {
    Esperar(150);
    QScreen* pantalla = QGuiApplication::primaryScreen();
    QPixmap imagen = pantalla->grabWindow(0);
    if (imagen.isNull() || QGuiApplication::platformName() == QLatin1String("offscreen")) {
        // Offscreen there is no frame buffer to read: paint the visible
        // windows in stacking order instead.
        imagen = QPixmap(pantalla->size());
        imagen.fill(Qt::darkGray);
        QPainter p(&imagen);
        // Later windows are drawn over earlier ones. The inner loop finds the widget behind each
        // QWindow, because only widgets are grabbed.
        for (QWindow* v : QGuiApplication::topLevelWindows()) {
            if (!v->isVisible()) continue;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->windowHandle() == v) p.drawPixmap(w->geometry().topLeft(), w->grab());
        }
    }
    return Guardar(imagen, nombre);
}

void Escenario::FotoModal(const QString& nombre, const std::function<void()>& abrir,
                          const std::function<void(QWidget*)>& antes) {
    // A modal window already up before abrir is ignored, so the poll waits for a new one. QPointer
    // becomes null if that window is destroyed.
    QPointer<QWidget> previo = QApplication::activeModalWidget();
    bool hecho = false;
    enFotoModal = true;
    // The timer fires inside the modal event loop that abrir enters. abrir returns only once
    // CerrarModal has closed the window. The lambda captures locals by reference, and sondeo is
    // deleted before they go out of scope.
    auto* sondeo = new QTimer;
    sondeo->setInterval(100);
    QObject::connect(sondeo, &QTimer::timeout, [&, sondeo] {
        QWidget* w = QApplication::activeModalWidget();
        // hecho makes the handler act once, even if the event loop spun by Esperar delivers
        // another timeout.
        if (hecho || !w || w == previo || !w->isVisible()) return;
        hecho = true;
        sondeo->stop();
        if (antes) antes(w);
        Esperar(300);
        Foto(w, nombre);
        FotoPantalla(nombre + QStringLiteral("-pantalla"));
        CerrarModal(w);
    });
    sondeo->start();
    abrir();
    delete sondeo;
    enFotoModal = false;
    // abrir returned without a new visible modal window ever being seen.
    if (!hecho) std::fprintf(stderr, "scene picture \"%s\": no modal window opened\n", qPrintable(nombre));
}

void Escenario::Esperar(int ms) { QTest::qWait(ms); }

}  // namespace capturas

// capturas OUTDIR [es|en|ca] [scene...]   (every scene when none is named)
// capturas --lista                         (the scenes' names)
int main(int argc, char* argv[]) {
    vb::Application app(argc, argv);
    // Fixed at 96 DPI, so text is laid out the same whatever the screen reports.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QStringList args = app.arguments().mid(1);
    auto& escenas = capturas::Escenas();
    if (args.value(0) == QLatin1String("--lista")) {
        for (const auto& [nombre, escena] : escenas) std::printf("%s\n", nombre.c_str());
        return 0;
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: capturas OUTDIR [es|en|ca] [scene...] | --lista\n");
        return 2;
    }
    const QString salida = args.takeFirst();
    QDir().mkpath(salida);
    // The first remaining argument is taken as the language only if it is one of these keys.
    // Otherwise the language stays 1 and that argument is checked as a scene name.
    static const QMap<QString, int> idiomas{{"es", 1}, {"en", 2}, {"ca", 3}};
    int idioma = 1;
    if (!args.isEmpty() && idiomas.contains(args.first())) idioma = idiomas.value(args.takeFirst());
    // Every name is checked before any scene runs, so one unknown name runs nothing.
    for (const QString& a : args)
        if (!escenas.count(a.toStdString())) {
            std::fprintf(stderr, "no scene named %s\n", qPrintable(a));
            return 2;
        }
    capturas::VigilarModalesInesperados();
    int fallos = 0;
    for (const auto& [nombre, escena] : escenas) {
        if (!args.isEmpty() && !args.contains(QString::fromStdString(nombre))) continue;
        std::printf("scene %s\n", nombre.c_str());
        std::fflush(stdout);
        try {
            // The Escenario lives inside the try, so its destructor closes the databases during
            // unwinding too. actual is cleared on every path so it never points at a destroyed
            // Escenario.
            capturas::Escenario e(salida, idioma);
            capturas::actual = &e;
            escena(e);
            capturas::actual = nullptr;
        } catch (const capturas::FinDeEscena&) {
            capturas::actual = nullptr;
            std::fprintf(stderr, "scene %s: the program ended\n", nombre.c_str());
            ++fallos;
        } catch (const std::exception& ex) {
            capturas::actual = nullptr;
            std::fprintf(stderr, "scene %s failed: %s\n", nombre.c_str(), ex.what());
            ++fallos;
        }
    }
    // Exit code 1 if at least one scene failed.
    return fallos == 0 ? 0 : 1;
}
