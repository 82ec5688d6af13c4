// Start-up to a shown main window: the load of the splash (opening and
// checking the six databases, bands and entities) and the finishing
// sequence, without the splash's fixed two-second wait.

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

#include "LogGenerado.h"
#include "ProgramFolder.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "entry/WPrincipal.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vb::SetMessageResponder([](const vb::MessageRecord& m) {
        std::printf("message: %s\n", qPrintable(m.text));
        return int(vb::vbNo);
    });
    ProgramFolder carpeta;
    EstablecerCarpetaPrograma(carpeta.path());
    {
        db::Database log = db::Database::open(carpeta.file("log.mdb"), db::OpenMode::Exclusive);
        GenerarLog(log, 100000);
        // A station already set up: a fresh program folder would open the
        // first-run station dialog, which waits for a person.
        db::Database config = db::Database::open(carpeta.file("config.mdb"), db::OpenMode::Exclusive);
        config.execute("UPDATE Configuracion SET IndicativoPrincipal = 'EA3QQQ', Locator = 'JN11CK'");
    }
    // Any other window shown modally is closed at once, so the run never waits.
    vb::SetModalHook([](vb::Form& f) {
        std::printf("window: %s\n", qPrintable(f.Name()));
        f.Unload();
    });
    QElapsedTimer t;
    t.start();
    SecuenciaCargaArranque([](const QString&) {});
    const qint64 carga = t.elapsed();
    SecuenciaFinalArranque();
    vb::Instance<WPrincipal>().Show();
    app.processEvents();
    std::printf(
        "start-up with a 100,000-contact log: load %lld ms, to the main window shown %lld ms "
        "(plus the splash's 2000 ms wait)\n",
        carga, t.elapsed());
    std::fflush(stdout);
    std::_Exit(0);
}
