// The ADIF commands: the save and open dialogs, the progress window while
// the log is written and read, and the messages that close them.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "Capturas.h"
#include "core/Globales.h"
#include "core/WEstado.h"
#include "db/Database.h"
#include "entry/WPrincipal.h"
#include "exchange/ExportacionADIF.h"
#include "exchange/ImportacionADIF.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

namespace {

// Photographs the progress window once, when its bar has passed half way.
void FotoProgreso(capturas::Escenario& e, const QString& nombre) {
    auto hecha = std::make_shared<bool>(false);
    WEstado::SetObserver([&e, nombre, hecha](const WEstado& estado) {
        const int maximo = estado.ProgressBar1->maximum();
        if (*hecha || !estado.ProgressBar1->isVisible() || maximo <= 0 || estado.Value() < maximo / 2) return;
        *hecha = true;
        e.Foto(const_cast<WEstado*>(&estado), nombre);
        e.FotoPantalla(nombre + QStringLiteral("-pantalla"));
    });
}

}  // namespace

ESCENA(adif) {
    QTemporaryDir dir;
    const QString fichero = dir.filePath(QStringLiteral("log.adi"));
    e.LogDeEjemplo(20000);
    WPrincipal& w = vb::Instance<WPrincipal>();
    w.Show();
    e.Esperar(300);

    // Both file dialogs as they open, cancelled.
    e.FotoModal(QStringLiteral("adif-exportar-dialogo"), [] { ExportarADIF_Click(); });
    e.FotoModal(QStringLiteral("adif-importar-dialogo"), [] { ImportADIF_Click(); });

    QString elegido = fichero;
    vb::SetDialogResponder([&elegido](const vb::DialogRecord&) { return vb::DialogAnswer::Path(elegido); });
    FotoProgreso(e, QStringLiteral("adif-exportar-progreso"));
    e.FotoModal(QStringLiteral("adif-exportar-terminado"), [] { vb::RunGuarded([] { ExportarADIF_Click(); }); });

    BDLog.execute(QStringLiteral("DELETE FROM Log"));
    FotoProgreso(e, QStringLiteral("adif-importar-progreso"));
    e.FotoModal(QStringLiteral("adif-importar-terminado"), [] { vb::RunGuarded([] { ImportADIF_Click(); }); });
    WEstado::SetObserver({});

    // A record whose date names no day stops the import with one message.
    elegido = dir.filePath(QStringLiteral("mal.adi"));
    QFile mal(elegido);
    mal.open(QIODevice::WriteOnly);
    mal.write("<EOH>\r\n<CALL:5>EA1AA <QSO_DATE:8>20231332 <TIME_ON:4>1200 <EOR>\r\n");
    mal.close();
    e.FotoModal(QStringLiteral("adif-importar-fecha-mal"), [] { vb::RunGuarded([] { ImportADIF_Click(); }); });

    // A folder that cannot be written: the export says so.
    elegido = dir.filePath(QStringLiteral("no-existe/log.adi"));
    e.FotoModal(QStringLiteral("adif-exportar-fallo"), [] { vb::RunGuarded([] { ExportarADIF_Click(); }); });
    vb::SetDialogResponder({});
}
