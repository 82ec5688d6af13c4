// The personal-format and LogEQF import commands: their submenu, the
// progress window, a format message and a failing file.

#include <QAction>
#include <QDate>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>

#include "Capturas.h"
#include "EscritorDbf.h"
#include "core/WEstado.h"
#include "platform/Application.h"
#include "entry/WPrincipal.h"
#include "exchange/ImportarLogEQF.h"
#include "exchange/ImportarXX7XF.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

namespace {

// Writes a dBase table of filas records in the XX7XF layout; with buena false the names DATE and
// TIME are swapped, so the D-type field is called TIME, and the file is otro.dbf.
QString TablaXX7XF(const QString& carpeta, int filas, bool buena = true) {
    EscritorDbf t;
    t.campo(buena ? "DATE" : "TIME", 'D', 8).campo(buena ? "TIME" : "DATE", 'C', 4).campo("CALL", 'C', 12);
    t.campo("SENT", 'C', 3).campo("RECD", 'C', 3).campo("SAT", 'C', 10).campo("FREQ", 'N', 10, 4);
    t.campo("MODE", 'C', 4).campo("QSL", 'C', 1).campo("GRID", 'C', 6).campo("NAME", 'C', 20).campo("CITY", 'C', 20);
    t.campo("STCON", 'C', 40).campo("POWER", 'N', 6);
    // Record i: the date one day later every 40 records, the time as HHMM with no colon, and the
    // satellite AO-10 B with no frequency when i%10 is 0, else 144.3. For example i=10 gives
    // 2003-04-05, "1010", EA2AB10, satellite set.
    for (int i = 0; i < filas; ++i)
        t.registro({QDate(2003, 4, 5).addDays(i / 40), QStringLiteral("%1%2").arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')),
                    QStringLiteral("EA%1AB%2").arg(1 + i % 9).arg(i), "59", "59", i % 10 ? QVariant() : QVariant("AO-10 B"),
                    i % 10 ? QVariant(144.3) : QVariant(), "SSB", "C", "JN11CK", "Pere", "Reus", QVariant(), 100});
    const QString ruta = QDir(carpeta).filePath(buena ? QStringLiteral("xx7xf.dbf") : QStringLiteral("otro.dbf"));
    t.guardar(ruta);
    return ruta;
}

}  // namespace

ESCENA(importacion_personal_menu) {
    WPrincipal& w = vb::Instance<WPrincipal>();
    w.Show();
    e.Esperar(300);
    QAction* item = w.Item(QStringLiteral("ImportXX7XF"));
    if (QMenu* personal = qobject_cast<QMenu*>(item->parent())) {
        personal->popup(w.mapToGlobal(QPoint(40, 40)));
        e.Esperar(300);
        e.FotoPantalla(QStringLiteral("importar-menu-personal"));
        personal->hide();
    }
}

ESCENA(importacion_personal) {
    QTemporaryDir dir;
    const QString buena = TablaXX7XF(dir.path(), 3000);
    const QString mala = TablaXX7XF(dir.path(), 5, false);
    // A text file taken for a LogEQF log: it fails at its first record.
    const QString texto = QDir(dir.path()).filePath(QStringLiteral("notas.log"));
    QByteArray b;
    while (b.size() < 3 * RegistroLogEQF::kLargo) b += "These are notes, not a log of contacts.\r\n";
    EscritorDbf::guardar(texto, b);
    WPrincipal& w = vb::Instance<WPrincipal>();
    w.Show();
    e.Esperar(300);

    QString elegido = mala;
    // Every file dialog answers with the path held in elegido when it asks: first the table with
    // the swapped columns.
    vb::SetDialogResponder([&elegido](const vb::DialogRecord&) { return vb::DialogAnswer::Path(elegido); });
    e.FotoModal(QStringLiteral("importar-xx7xf-formato-mal"), [] { ImportXX7XF_Click(); });

    elegido = buena;
    bool fotografiado = false;
    // Takes the picture once, the first time progress reaches half the bar's maximum.
    WEstado::SetObserver([&](const WEstado& estado) {
        if (fotografiado || estado.Value() < estado.ProgressBar1->maximum() / 2) return;
        fotografiado = true;
        e.Foto(const_cast<WEstado*>(&estado), QStringLiteral("importar-xx7xf-progreso"));
    });
    e.FotoModal(QStringLiteral("importar-xx7xf-terminado"), [] { ImportXX7XF_Click(); });
    // Observer cleared before the LogEQF attempt, so the failing import takes no progress picture.
    WEstado::SetObserver({});

    elegido = texto;
    // The click is run through vb::RunGuarded, with the dialog answering the text file.
    e.FotoModal(QStringLiteral("importar-logeqf-fallo"), [] { vb::RunGuarded(ImportLogEQF_Click); });
    // Responder reset to empty at the end of the scene.
    vb::SetDialogResponder({});
}
