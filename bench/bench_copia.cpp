// The backup copy of a 1,000,000-contact log through the dialog: the
// online copy in slices, its check, flush and rename.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

#include "LogDePrueba.h"
#include "core/Globales.h"
#include "platform/Controls.h"
#include "platform/DriveList.h"
#include "settings/WCopiaSeguridad.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The log holds 1,000,000 contacts unless an argument gives another number.
    LogDePrueba banco(argc, argv, 1000000);
    std::printf("generating %d contacts: %lld ms\n", banco.n, banco.Llenar());
    QTemporaryDir unidad;
    // The temporary folder is offered as the only drive, so the dialog copies into it.
    vb::SetDriveProvider([&unidad] { return QStringList{unidad.path()}; });
    // The copy path points to that folder, with both the log and the address book to be copied.
    BDConfig.execute("UPDATE Configuracion SET PathCopia = ?, CopiarLog = 1, CopiarAgenda = 1", {unidad.path()});
    // The copied log is expected under a folder named from today's date. Its size is printed after
    // each run.
    const QString copia = QDir(unidad.path()).filePath(NombreCarpetaCopia(QDate::currentDate()) + "/log.mdb");

    // The copy is made twice, the second time into the same dated folder.
    for (int vez = 1; vez <= 2; ++vez) {
        WCopiaSeguridad& w = vb::Instance<WCopiaSeguridad>();
        w.Show();
        QElapsedTimer t;
        t.start();
        w.BAceptar->click();
        std::printf("copy %d of log.mdb (%.0f MB) and direcc.mdb: %lld ms\n", vez,
                    QFileInfo(copia).size() / 1048576.0, t.elapsed());
    }
    return 0;
}
