/*
 * Counts and times the disk flushes of database files with a file layer that copies the engine's
 * default layer, replaces only its open routine, and is registered as the new default. Each file
 * it opens is a Fichero followed, in the same allocation, by the default layer's own file, and
 * every file method forwards to that inner file; only Sync also records the call. The counters sit
 * behind one mutex, so connections on any thread can add to them, and the read functions take the
 * same mutex. Empezar must run before the connections to be measured are opened.
 */
#include "ContadorSincronizaciones.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>

#include <sqlite3.h>

#include <cstring>

namespace contador_sinc {

namespace {

QMutex cerrojo;
long total = 0;
qint64 nanosegundos = 0;
// Per-file counts are keyed by the name the engine passed to Open.
QHash<QString, long> porFichero;
// This is the default layer as found at the first Empezar; it stays null until then, which is also
// what stops the layer from being registered twice.
sqlite3_vfs* real = nullptr;
sqlite3_vfs capa;

// The engine's file, followed in the same block by the real layer's own.
struct Fichero {
    sqlite3_file base;
    sqlite3_file* real;
    QString nombre;
};

// The inner file sits just after the Fichero, so the engine's file pointer is cast back to reach
// it.
sqlite3_file* R(sqlite3_file* f) { return reinterpret_cast<Fichero*>(f)->real; }

int Close(sqlite3_file* f) {
    Fichero* p = reinterpret_cast<Fichero*>(f);
    const int rc = p->real->pMethods ? p->real->pMethods->xClose(p->real) : SQLITE_OK;
    // nombre was built with placement new in Open, because the engine hands over raw memory, so it
    // must be destroyed by hand here.
    p->nombre.~QString();
    return rc;
}
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return R(f)->pMethods->xRead(R(f), b, n, o); }
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) { return R(f)->pMethods->xWrite(R(f), b, n, o); }
int Truncate(sqlite3_file* f, sqlite3_int64 n) { return R(f)->pMethods->xTruncate(R(f), n); }
int Sync(sqlite3_file* f, int flags) {
    QElapsedTimer reloj;
    reloj.start();
    // Only the inner flush is timed, and the lock is taken after it, so a slow flush never holds
    // up other threads.
    const int rc = R(f)->pMethods->xSync(R(f), flags);
    QMutexLocker l(&cerrojo);
    ++total;
    ++porFichero[reinterpret_cast<Fichero*>(f)->nombre];
    nanosegundos += reloj.nsecsElapsed();
    return rc;
}
int FileSize(sqlite3_file* f, sqlite3_int64* n) { return R(f)->pMethods->xFileSize(R(f), n); }
int Lock(sqlite3_file* f, int l) { return R(f)->pMethods->xLock(R(f), l); }
int Unlock(sqlite3_file* f, int l) { return R(f)->pMethods->xUnlock(R(f), l); }
int CheckReservedLock(sqlite3_file* f, int* r) { return R(f)->pMethods->xCheckReservedLock(R(f), r); }
int FileControl(sqlite3_file* f, int op, void* a) { return R(f)->pMethods->xFileControl(R(f), op, a); }
int SectorSize(sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); }
int ShmMap(sqlite3_file* f, int i, int sz, int w, void volatile** p) {
    return R(f)->pMethods->xShmMap(R(f), i, sz, w, p);
}
int ShmLock(sqlite3_file* f, int o, int n, int fl) { return R(f)->pMethods->xShmLock(R(f), o, n, fl); }
void ShmBarrier(sqlite3_file* f) { R(f)->pMethods->xShmBarrier(R(f)); }
int ShmUnmap(sqlite3_file* f, int d) { return R(f)->pMethods->xShmUnmap(R(f), d); }
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return R(f)->pMethods->xFetch(R(f), o, n, p); }
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return R(f)->pMethods->xUnfetch(R(f), o, p); }

// Version 3 of the method table, so the shared-memory and memory-map calls are offered and
// forwarded as well.
const sqlite3_io_methods kMetodos = {3,        Close,       Read,   Write,    Truncate,    Sync,
                                     FileSize, Lock,        Unlock, CheckReservedLock,     FileControl,
                                     SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier,
                                     ShmUnmap, Fetch,       Unfetch};

int Open(sqlite3_vfs*, const char* nombre, sqlite3_file* f, int flags, int* salida) {
    Fichero* p = reinterpret_cast<Fichero*>(f);
    p->real = reinterpret_cast<sqlite3_file*>(p + 1);
    // The inner file is zeroed so that its method pointer stays null unless the inner open sets
    // it.
    std::memset(p->real, 0, static_cast<size_t>(real->szOsFile));
    const int rc = real->xOpen(real, nombre, p->real, flags, salida);
    // The engine calls Close only on a file whose methods are set.
    if (rc != SQLITE_OK || !p->real->pMethods) {
        // A null method pointer marks the file as not open, so the engine skips Close and nombre
        // is never built for it.
        p->base.pMethods = nullptr;
        return rc;
    }
    // Files opened without a name are counted under the empty string.
    new (&p->nombre) QString(QString::fromUtf8(nombre ? nombre : ""));
    p->base.pMethods = &kMetodos;
    return rc;
}

}  // namespace

void Empezar() {
    {
        QMutexLocker l(&cerrojo);
        total = 0;
        nanosegundos = 0;
        porFichero.clear();
    }
    // A second call only resets the counters.
    if (real) return;
    real = sqlite3_vfs_find(nullptr);
    capa = *real;
    capa.zName = "contador";
    // The engine allocates this many bytes for each file: room for the Fichero and for the inner
    // file after it.
    capa.szOsFile = static_cast<int>(sizeof(Fichero)) + real->szOsFile;
    capa.xOpen = Open;
    // The second argument 1 makes this the default layer, so connections opened from now on use
    // it, while those already open keep their old layer.
    sqlite3_vfs_register(&capa, 1);
}

long Sincronizaciones() {
    QMutexLocker l(&cerrojo);
    return total;
}

double MsSincronizando() {
    QMutexLocker l(&cerrojo);
    // For example, 2,500,000 ns reads as 2.5 ms.
    return nanosegundos / 1e6;
}

long SincronizacionesDe(const QString& final) {
    QMutexLocker l(&cerrojo);
    long n = 0;
    // Every file whose name ends in final is summed, so "-wal" adds up the flushes of all WAL
    // files.
    for (auto it = porFichero.cbegin(); it != porFichero.cend(); ++it)
        if (it.key().endsWith(final)) n += it.value();
    return n;
}

}  // namespace contador_sinc
