// The logbooks imported from the main menu on one chosen file: an XX6XE
// log's progress and a VisuaLog database's (its rows given in memory), and
// the contest list window on StnMst, SwissLog and CLog folders.

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include "Capturas.h"
#include "EscritorDbf.h"
#include "core/WEstado.h"
#include "entry/WPrincipal.h"
#include "exchange/ImportarVisuaLog.h"
#include "exchange/ImportarXX6XE.h"
#include "exchange/LectorAccess.h"
#include "exchange/WImport2.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

namespace {

// Builds n space-filled records of RegistroXX6XE::kLargo bytes, each value at a fixed offset: date
// yyMMdd at 0, time HHMM at 6, call at 10, "59" at 22 and 25, "144MHZ" at 28, "SSB" at 35, a
// remark at 39 and "1" at 77.
QByteArray RegistrosXX6XE(int n) {
    QByteArray b;
    for (int i = 0; i < n; ++i) {
        QByteArray r(RegistroXX6XE::kLargo, ' ');
        // Writes v as Latin-1 into [desde, desde+ancho), padded with spaces and cut to ancho, so a
        // long value never spills into the next field.
        auto poner = [&r](int desde, int ancho, const QString& v) {
            r.replace(desde, ancho, v.toLatin1().leftJustified(ancho, ' ', true));
        };
        // For example i=41 gives date "010502", time "1741" and call EA6ABP (1+41%9 is 6, and
        // 'A'+41%26 is 'P').
        poner(0, 6, QDate(2001, 5, 1).addDays(i / 40).toString(QStringLiteral("yyMMdd")));
        poner(6, 4, QStringLiteral("%1%2").arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')));
        poner(10, 12, QStringLiteral("EA%1AB%2").arg(1 + i % 9).arg(QChar(u'A' + i % 26)));
        poner(22, 3, QStringLiteral("59"));
        poner(25, 3, QStringLiteral("59"));
        poner(28, 7, QStringLiteral("144MHZ"));
        poner(35, 4, QStringLiteral("SSB"));
        poner(39, 38, QStringLiteral("JN11CK tnx"));
        poner(77, 1, QStringLiteral("1"));
        b += r;
    }
    return b;
}

// Takes the progress window's picture once when it is half way.
void FotoDelProgreso(capturas::Escenario& e, const QString& nombre) {
    // The flag is held by the lambda through a shared_ptr, so it lives on after this function
    // returns; e is captured by reference and must outlive the observer.
    auto hecha = std::make_shared<bool>(false);
    WEstado::SetObserver([&e, nombre, hecha](const WEstado& estado) {
        if (*hecha || estado.Value() < estado.ProgressBar1->maximum() / 2) return;
        *hecha = true;
        e.Foto(const_cast<WEstado*>(&estado), nombre);
        e.FotoPantalla(nombre + QStringLiteral("-pantalla"));
    });
}

}  // namespace

ESCENA(libros) {
    e.LogDeEjemplo(200);
    QTemporaryDir dir;
    WPrincipal& w = vb::Instance<WPrincipal>();
    w.Show();
    e.Esperar(300);

    const QString xx6xe = dir.filePath(QStringLiteral("EA3XX.log"));
    // 4000 records are written as raw bytes to EA3XX.log, and the dialog answers with that path.
    EscritorDbf::guardar(xx6xe, RegistrosXX6XE(4000));
    vb::SetDialogResponder([&xx6xe](const vb::DialogRecord&) { return vb::DialogAnswer::Path(xx6xe); });
    // The observer is set before the click so that it sees the import's progress.
    FotoDelProgreso(e, QStringLiteral("libros-xx6xe-progreso"));
    e.FotoModal(QStringLiteral("libros-xx6xe-terminado"), [] { ImportXX6XE_Click(); });

    const QStringList columnas{"QSONU", "FECHA", "UTC",  "INDICATIVO", "QRG",       "KHZ",           "RSTE",
                               "RSTR",  "MODO",  "QSLE", "QSLR",       "PROPA",     "LOCATOR",       "NOMBRE",
                               "POBLACION", "OBSERVACIONES", "PROVINCIA", "IOTA", "QMANAGER"};
    // Each row holds one value per column, 19 in all. For example i=31 gives QSONU 32, 2003-02-02,
    // "07:31", EB5CDF.
    std::vector<std::vector<QVariant>> filas;
    for (int i = 0; i < 4000; ++i)
        filas.push_back({i + 1, QDateTime(QDate(2003, 2, 1).addDays(i / 30), QTime(0, 0), Qt::UTC),
                         QStringLiteral("%1:%2").arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')),
                         QStringLiteral("EB%1CD%2").arg(1 + i % 9).arg(QChar(u'A' + i % 26)), "14", ".205", "59", "59",
                         "SSB", "S", "", "", "JN01", "Josep", "Lleida", QVariant(), "L", QVariant(), QVariant()});
    // The Access opener is replaced so that any database yields these rows from memory; columnas
    // and filas are captured by reference and must outlive it, which holds until it is cleared
    // below.
    EstablecerAbridorAccess([&](const QString&, const QString&) -> std::unique_ptr<FilasAccess> {
        return std::make_unique<FilasEnMemoria>(columnas, filas);
    });
    const QString visualog = dir.filePath(QStringLiteral("VisuaLog.mdb"));
    vb::SetDialogResponder([&visualog](const vb::DialogRecord&) { return vb::DialogAnswer::Path(visualog); });
    // This observer replaces the XX6XE one for the VisuaLog progress.
    FotoDelProgreso(e, QStringLiteral("libros-visualog-progreso"));
    e.FotoModal(QStringLiteral("libros-visualog-terminado"), [] { ImportVisuaLog_Click(); });
    // Observer cleared before the repeat import.
    WEstado::SetObserver({});
    // The same database again: its first rows are in the log now.
    e.FotoModal(QStringLiteral("libros-visualog-ya-importado"), [] { ImportVisuaLog_Click(); });
    // The opener and the responder are reset to empty before the scene ends.
    EstablecerAbridorAccess({});
    vb::SetDialogResponder({});
}

// The contest list window on a folder of each of the three programs, some
// lines selected.
ESCENA(libros_wimport2) {
    WPrincipal& w = vb::Instance<WPrincipal>();
    w.Show();
    e.Esperar(200);
    const std::pair<const char*, QStringList> programas[] = {
        {"StnMst", {"COUNTRY.MDB", "EA3XX 1999.mdb", "EA3XX 2000.mdb", "EA3XX portable.MDB", "Concursos VHF.mdb"}},
        {"SwissLog", {"LOGBOOK.DAT", "DXPED.DAT", "contest.dat", "old 1998.dat"}},
        {"CLog", {"CQWW98.CLG", "IARU99.clg", "FD2000.klg", "marconi.KLG", "notas.txt"}},
    };
    // Each program's folder holds empty files with the names in its list; dir is removed at the
    // end of each pass, after the window is unloaded.
    for (const auto& [programa, ficheros] : programas) {
        QTemporaryDir dir;
        for (const QString& f : ficheros) QFile(dir.filePath(f)).open(QIODevice::WriteOnly);
        WImport2& v = vb::Instance<WImport2>();
        v.Programa = QLatin1String(programa);
        v.Path = dir.path();
        v.Show();
        // Items 0 and 2 are selected only when the list has more than two entries, so a shorter
        // list is shown unselected rather than indexed past its end.
        if (v.LBConcursos->count() > 2) {
            v.LBConcursos->item(0)->setSelected(true);
            v.LBConcursos->item(2)->setSelected(true);
        }
        e.Esperar(300);
        e.Foto(&v, QStringLiteral("libros-wimport2-") + QString::fromLatin1(programa).toLower());
        v.Unload();
    }
    // A folder with nothing to import: the message, then Aceptar disabled.
    QTemporaryDir vacia;
    QFile(vacia.filePath(QStringLiteral("country.mdb"))).open(QIODevice::WriteOnly);
    // Show runs inside FotoModal, which photographs the message it raises; the window from the
    // same Instance is photographed on its own afterwards.
    e.FotoModal(QStringLiteral("libros-wimport2-vacia"), [&vacia] {
        WImport2& v = vb::Instance<WImport2>();
        v.Programa = QStringLiteral("StnMst");
        v.Path = vacia.path();
        v.Show();
    });
    WImport2& v = vb::Instance<WImport2>();
    e.Foto(&v, QStringLiteral("libros-wimport2-vacia-ventana"));
    v.Unload();
}
