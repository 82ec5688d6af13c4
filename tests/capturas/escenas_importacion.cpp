// The import commands: the menus, the file dialog, the progress window and
// every message a user meets.

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "Capturas.h"
#include "EscritorDbf.h"
#include "ProgramFolder.h"
#include "core/WEstado.h"
#include "entry/WPrincipal.h"
#include "exchange/ImportarEALog.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

namespace {

// Writes a dBase table of filas records into carpeta and returns its path; with buena false the
// first field is CALL instead of INDICATIVO and the file is Otro.dbf, so both tables can sit in
// one folder.
QString TablaEALog(const QString& carpeta, int filas, bool buena = true) {
    EscritorDbf t;
    t.campo(buena ? "INDICATIVO" : "CALL", 'C', 15).campo("FECHA", 'D', 8).campo("HORA", 'C', 5);
    t.campo("BANDA", 'N', 2).campo("MODO", 'N', 2).campo("TX", 'C', 3).campo("RX", 'C', 3).campo("QSL_S", 'C', 1);
    t.campo("QSL_R", 'C', 1).campo("VIA", 'C', 12).campo("OBSERVA", 'C', 40).campo("ESTADO", 'C', 4);
    // Record i: call EA(1+i%9)AB(i), the date one day later every 40 records, hour i%24 and minute
    // i%60. For example i=45 gives EA1AB45, 2003-04-06, "21:45", band 7, mode 1.
    for (int i = 0; i < filas; ++i)
        t.registro({QStringLiteral("EA%1AB%2").arg(1 + i % 9).arg(i), QDate(2003, 4, 5).addDays(i / 40),
                    QStringLiteral("%1:%2").arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')),
                    1 + i % 13, 1 + i % 9, "59", "59", "X", QVariant(), "URE", QVariant(), QVariant()});
    const QString ruta = QDir(carpeta).filePath(buena ? QStringLiteral("Log.dbf") : QStringLiteral("Otro.dbf"));
    t.guardar(ruta);
    return ruta;
}

}  // namespace

ESCENA(importacion_menus) {
    WPrincipal& w = vb::Instance<WPrincipal>();
    w.Show();
    e.Esperar(300);
    QAction* importar = w.Item(QStringLiteral("ImportarEALog"));
    QMenu* libros = qobject_cast<QMenu*>(importar->parent());
    // The menu is shown only when the item's parent is a QMenu; otherwise the scene takes no
    // picture.
    if (libros) {
        libros->popup(w.mapToGlobal(QPoint(40, 40)));
        e.Esperar(300);
        e.FotoPantalla(QStringLiteral("importar-menu-libros"));
        libros->hide();
    }
}

ESCENA(importacion_ealog) {
    QTemporaryDir dir;
    const QString buena = TablaEALog(dir.path(), 3000);
    const QString mala = TablaEALog(dir.path(), 5, false);
    WPrincipal& w = vb::Instance<WPrincipal>();
    w.Show();
    e.Esperar(300);
    // The file dialog as it opens, cancelled.
    e.FotoModal(QStringLiteral("importar-dialogo"), [] { ImportarEALog_Click(); });

    QString elegido = mala;
    // From here every file dialog answers with the path held in elegido at the moment it asks, so
    // the reassignments below change the answer for the later clicks.
    vb::SetDialogResponder([&elegido](const vb::DialogRecord&) { return vb::DialogAnswer::Path(elegido); });
    e.FotoModal(QStringLiteral("importar-formato-mal"), [] { ImportarEALog_Click(); });

    elegido = buena;
    bool fotografiado = false;
    WEstado::SetObserver([&](const WEstado& estado) {
        // The pictures are taken the first time the value reaches half the bar's maximum; the flag
        // makes every later update return at once.
        if (fotografiado || estado.Value() < estado.ProgressBar1->maximum() / 2) return;
        fotografiado = true;
        e.Foto(const_cast<WEstado*>(&estado), QStringLiteral("importar-progreso"));
        e.FotoPantalla(QStringLiteral("importar-progreso-pantalla"));
    });
    e.FotoModal(QStringLiteral("importar-terminado"), [] { ImportarEALog_Click(); });
    // Observer cleared before the repeat import, so no progress picture is taken of it.
    WEstado::SetObserver({});
    // The same good table a second time, after it has already been imported once.
    e.FotoModal(QStringLiteral("importar-ya-importado"), [] { ImportarEALog_Click(); });
    // Responder reset to empty at the end of the scene.
    vb::SetDialogResponder({});
}

