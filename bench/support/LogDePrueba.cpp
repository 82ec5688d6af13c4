/*
 * A benchmark's test bench: the constructors take the contact count, answer every message box with
 * OK and open the test databases in the bench's own folder. LlenarOReusar then either copies a
 * kept log from the temporary folder or generates one and keeps a copy, while Llenar always
 * generates into the open log. CargarListas sets the globals that reports read, OpcionesDeBanco
 * builds report options spanning every date, band and mode, and MedirImportacion times an import
 * by counting Log rows before and after.
 */
#include "LogDePrueba.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "BasesDePrueba.h"
#include "LogGenerado.h"
#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "platform/MsgBox.h"

// The count is the first argument, or porDefecto when there is none; std::atoi gives 0 for text
// that is not a number.
LogDePrueba::LogDePrueba(int argc, char* argv[], int porDefecto) : n(argc > 1 ? std::atoi(argv[1]) : porDefecto) {
    vb::SetMessageResponder([](const vb::MessageRecord&) { return int(vb::vbOK); });
    AbrirBasesDePrueba(carpeta);
}

LogDePrueba::LogDePrueba(int contactos) : n(contactos) {
    vb::SetMessageResponder([](const vb::MessageRecord&) { return int(vb::vbOK); });
    AbrirBasesDePrueba(carpeta);
}

// Returns the ms taken, whether the log was copied or generated; on return BDLog is open on the
// bench's log.mdb.
qint64 LogDePrueba::LlenarOReusar(const QString& clave, const std::function<void()>& preparar) {
    QElapsedTimer t;
    t.start();
    // Keyed by the fresh log's bytes, so that a changed layout makes a new one.
    QFile fresca(QDir(StagingFolder()).filePath(QStringLiteral("log.mdb")));
    if (!fresca.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read the fresh log");
    const QString huella =
        QString::fromLatin1(QCryptographicHash::hash(fresca.readAll(), QCryptographicHash::Sha1).toHex().left(12));
    // For example, n = 100000 and an empty key give marel-banco-100000-log-<first 12 hex digits of
    // the hash>.mdb.
    const QString guardada = QDir::temp().filePath(QStringLiteral("marel-banco-%1-%2-%3.mdb")
                                                       .arg(n)
                                                       .arg(clave.isEmpty() ? QStringLiteral("log") : clave, huella));
    const QString fichero = carpeta.file(QStringLiteral("log.mdb"));
    // The log is closed before its file is removed or copied over.
    BDLog.close();
    if (QFileInfo::exists(guardada)) {
        QFile::remove(fichero);
        if (!QFile::copy(guardada, fichero)) throw std::runtime_error("cannot copy the kept log");
        QFile::setPermissions(fichero, QFile::ReadOwner | QFile::WriteOwner);
        BDLog = db::Database::open(fichero, db::OpenMode::Exclusive);
        return t.elapsed();
    }
    BDLog = db::Database::open(fichero, db::OpenMode::Exclusive);
    GenerarLog(BDLog, n);
    // preparar runs before the close, so its changes are part of the kept copy.
    if (preparar) preparar();
    BDLog.close();
    // Copying under a .parcial name and renaming afterwards means an interrupted copy never sits
    // under the kept name, which a later run would otherwise reuse.
    const QString temporal = guardada + QStringLiteral(".parcial");
    QFile::remove(temporal);
    if (QFile::copy(fichero, temporal)) QFile::rename(temporal, guardada);
    BDLog = db::Database::open(fichero, db::OpenMode::Exclusive);
    return t.elapsed();
}

void LogDePrueba::CargarListas() {
    CargarListasTablas();
    TextoTodas = ObtenerTexto(QStringLiteral("Todas"));
    LocatorHabitual = QStringLiteral("JN11CK");
}

qint64 LogDePrueba::Llenar() {
    QElapsedTimer t;
    t.start();
    GenerarLog(BDLog, n);
    return t.elapsed();
}

OpcionesResumen OpcionesDeBanco(const QString& resumen) {
    OpcionesResumen o;
    o.Resumen = resumen;
    o.Desde = QStringLiteral("01/01/1990");
    o.Hasta = QStringLiteral("31/12/2030");
    o.TextoFonia = ObtenerTexto(QStringLiteral("Fonia"));
    o.TextoMixto = ObtenerTexto(QStringLiteral("Mixto"));
    o.TextoTodoModo = ObtenerTexto(QStringLiteral("TodoModo"));
    o.TextoTerrestre = ObtenerTexto(QStringLiteral("Terrestre"));
    o.TextoTerrestreEME = ObtenerTexto(QStringLiteral("Terrestre+EME"));
    o.Modo = o.TextoTodoModo;
    o.Banda = TextoTodas;
    o.Propa = TextoTodas;
    return o;
}

// Returns the rows the import added; the rate is 0 when it took 0 ms, so there is no division by
// zero.
int MedirImportacion(const char* nombre, const std::function<void()>& importar) {
    const int antes = BDLog.scalar(QStringLiteral("SELECT COUNT(*) FROM Log")).toInt();
    QElapsedTimer reloj;
    reloj.start();
    importar();
    const qint64 ms = reloj.elapsed();
    const int guardados = BDLog.scalar(QStringLiteral("SELECT COUNT(*) FROM Log")).toInt() - antes;
    std::printf("%s import of %d contacts into a log of %d, counters included: %lld ms, %.0f contacts/s\n", nombre,
                guardados, antes, ms, ms > 0 ? guardados * 1000.0 / ms : 0.0);
    std::fflush(stdout);
    return guardados;
}
