#include "core/Mantenimiento.h"

#include <QFile>
#include <QFileInfo>

#include "core/Estado.h"
#include "core/Globales.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "db/Database.h"
#include "db/Recordset.h"
#include "platform/MsgBox.h"
#include "radio/Contadores.h"

namespace {

struct Fichero {
    const char* nombre;
    const char* temporal;
    const char* claveReparando;
    const char* claveCompactando;
};

// How much of the log file the renumbering reads through a mapping (the
// engine maps no more than its own limit).
constexpr qint64 kMapaDelLog = qint64(1) << 31;

const Fichero kLog{"log.mdb", "Wlog.mdb", "ReparandoLog", "CompactandoLog"};
const Fichero kConfig{"config.mdb", "Wconfig.mdb", "ReparandoConfig", "CompactandoConfig"};
const Fichero kTablas{"tablas.mdb", "Wtablas.mdb", "ReparandoTablas", "CompactandoTablas"};
const Fichero kDirecc{"direcc.mdb", "Wdirecc.mdb", "ReparandoDirecc", "CompactandoDirecc"};
const Fichero kWork{"work.mdb", "WWork.mdb", "ReparandoWork", "CompactandoWork"};

// A scratch copy left by an interrupted compaction of an older version
// holds the only data when the file itself is gone: it becomes the file.
bool RecuperarTemporal(const QString& ruta, const QString& temporal) {
    if (QFileInfo::exists(ruta) || !QFileInfo::exists(temporal)) return false;
    try {
        db::Database copia = db::Database::open(temporal, db::OpenMode::ReadOnly);
        if (!copia.integrityProblems().isEmpty()) return false;
    } catch (const db::Error&) {
        // An unreadable scratch copy is no better than none; it is removed
        // before the compaction.
        return false;
    }
    return QFile::rename(temporal, ruta);
}

bool& recuentoPendiente() {
    static bool pendiente = false;
    return pendiente;
}

// Tells the user what a repair kept and lost, and where the damaged file is.
void InformarReparacion(const QString& nombre, const db::RepairReport& informe, const QString& titulo) {
    QString texto = TextoOPorDefecto(QStringLiteral("InformeReparacion"),
                                     QStringLiteral("%1 was damaged and has been repaired: %2 rows recovered, %3 could "
                                                    "not be read.\nThe damaged file is kept as %4."));
    texto = texto.arg(nombre).arg(informe.rowsRecovered).arg(informe.rowsLost).arg(informe.keptAs);
    vb::MsgBox(texto, vb::vbExclamation | vb::vbOKOnly, titulo);
}

// The common road of the five procedures; `bd` is null for work.mdb, which
// is not held open.
bool RepararYCompactar(const Fichero& f, db::Database* bd, db::RepairCheck comprobacion = db::RepairCheck::Full) {
    EstadoMostrar(QLatin1String(f.claveReparando));
    // Texts come from tablas.mdb, which may be the file being closed.
    const QString titulo = TextoOPorDefecto(QStringLiteral("Atencion"), QStringLiteral("Attention"));
    TextoOPorDefecto(QLatin1String(f.claveCompactando), QString());
    const bool abierta = bd && bd->isOpen();
    if (bd) bd->close();
    const QString ruta = FicheroPrograma(QLatin1String(f.nombre));
    const QString temporal = FicheroPrograma(QLatin1String(f.temporal));
    bool cambiado = false;
    db::RepairReport informe;
    try {
        cambiado = RecuperarTemporal(ruta, temporal);
        QFile::remove(temporal);
        if (QFileInfo::exists(ruta)) {
            informe = db::repairFile(ruta, comprobacion);
            EstadoTexto(QLatin1String(f.claveCompactando));
            db::compactFile(ruta, temporal);
        }
    } catch (const db::Error& e) {
        vb::MsgBox(e.description(), vb::vbCritical | vb::vbOKOnly, titulo);
        TerminarPrograma();
    }
    if (abierta) *bd = db::Database::open(ruta, db::OpenMode::Exclusive);
    EstadoCerrar();
    if (informe.repaired) InformarReparacion(QLatin1String(f.nombre), informe, titulo);
    return cambiado || informe.repaired;
}

// Every file present must at least be readable before any is changed.
void ComprobarLegibles() {
    for (const Fichero* f : {&kDirecc, &kLog, &kConfig, &kTablas, &kWork}) {
        const QString ruta = FicheroPrograma(QLatin1String(f->nombre));
        if (!QFileInfo::exists(ruta)) continue;
        try {
            db::Database bd = db::Database::open(ruta, db::OpenMode::ReadOnly);
            bd.tableNames();
        } catch (const db::Error& e) {
            if (e.number() == db::ErrDatabaseInUse) continue;  // one of ours, held open: readable
            const QString texto =
                TextoOPorDefecto(QStringLiteral("FicheroIlegible"),
                                 QStringLiteral("%1 cannot be read at all. It has been left as it is, and no file "
                                                "has been changed.\n%2"))
                    .arg(ruta, e.description());
            vb::MsgBox(texto, vb::vbCritical | vb::vbOKOnly,
                       TextoOPorDefecto(QStringLiteral("Atencion"), QStringLiteral("Attention")));
            TerminarPrograma();
        }
    }
}

}  // namespace

bool RepararYCompactarLog() { return RepararYCompactar(kLog, &BDLog); }
bool RepararYCompactarConfig() { return RepararYCompactar(kConfig, &BDConfig); }
bool RepararYCompactarTablas() { return RepararYCompactar(kTablas, &BDTablas); }
bool RepararYCompactarDirecc() { return RepararYCompactar(kDirecc, &BDDirecc); }
bool RepararYCompactarWork() { return RepararYCompactar(kWork, nullptr); }

namespace {

// RenumerarLog; with `rellenar` the empty columns are filled on the way.
void Renumerar(bool rellenar);

// RepararYCompactarTodo, with the log checked for damage as closely as
// `comprobacionLog` says.
bool RepararTodo(db::RepairCheck comprobacionLog) {
    ComprobarLegibles();
    bool cambiado = RepararYCompactarDirecc();
    bool recontado = false;
    if (BDLog.isOpen()) {
        try {
            RecalcularContadores();
            recontado = true;
        } catch (const db::Error&) {
            // A damaged log is counted once its repair below has run.
        }
    }
    cambiado = RepararYCompactar(kLog, &BDLog, comprobacionLog) || cambiado;
    if (!recontado) {
        if (BDLog.isOpen())
            RecalcularContadores();
        else
            recuentoPendiente() = true;
    }
    cambiado = RepararYCompactarConfig() || cambiado;
    cambiado = RepararYCompactarTablas() || cambiado;
    cambiado = RepararYCompactarWork() || cambiado;
    VaciarCacheTextos();
    return cambiado;
}

}  // namespace

bool RepararYCompactarTodo() { return RepararTodo(db::RepairCheck::Full); }

void RenumerarYRepararTodo() {
    Renumerar(true);
    RepararTodo(db::RepairCheck::Quick);
}

void RecontarSiPendiente() {
    if (!recuentoPendiente()) return;
    RecalcularContadores();
    recuentoPendiente() = false;
}

void RenumerarLog() { Renumerar(false); }

namespace {

void Renumerar(bool rellenar) {
    EstadoMostrar(QStringLiteral("RecalculandoNroRegs"));
    CierreEstado cierre;
    {
        db::Recordset rs =
            BDLog.openRecordset(QStringLiteral("SELECT * FROM Log LIMIT 0"), {}, db::RecordsetType::ForwardOnly);
        if (rs.fieldCount() != 39) {
            vb::MsgBox(QStringLiteral("Wrong number of fields in log table. Contact the author"),
                       vb::vbCritical | vb::vbOKOnly, ObtenerTexto(QStringLiteral("Atencion")));
            TerminarPrograma();
        }
    }
    const QString columnas = QStringLiteral(
        "FechaHora, Estacion, SuRST, MiRST, Frecuencia, FrecDown, Modo, SWL, QSLE, QSLR, TipoPropa, Locator, Nombre, "
        "Poblacion, Observacio, Completado, IndUsado, MiLocator, HoraFin, Random, SoloIndicativo, CodDXCC, Continente, "
        "ZonaCQ, ZonaITU, OutPwr, Rig, QSLManager, Diploma1, Diploma2, Diploma3, Diploma4, Diploma5, Diploma6, "
        "Diploma7, Diploma8, Diploma9, Diploma10");

    // The index builds below sort every key of the log. The engine sorts a
    // large set fastest in pieces of a few megabytes, put aside in scratch
    // files and merged; in the connection's usual in-memory scratch store it
    // sorts the set in one piece, about twice as slowly. The scratch store
    // can change only outside a transaction.
    db::SettingFor almacen(BDLog, QStringLiteral("temp_store"), QStringLiteral("FILE"));
    db::Transaction tx(BDLog);
    // A WLog left by an interrupted run of an older version may hold the
    // only copy of the contacts: bring them back before starting.
    if (BDLog.hasTable(QStringLiteral("WLog"))) {
        if (BDLog.scalar(QStringLiteral("SELECT count(*) FROM Log")).toLongLong() == 0)
            BDLog.execute(
                QStringLiteral("INSERT INTO Log (%1, NroRegistro) SELECT %2, NroRegistro FROM WLog")
                    .arg(columnas, QString(columnas)
                                       .replace(QStringLiteral("SWL,"), QStringLiteral("coalesce(SWL, 0),"))
                                       .replace(QStringLiteral("Random,"), QStringLiteral("coalesce(Random, 0),"))));
        BDLog.dropTable(QStringLiteral("WLog"));
    }
    const qlonglong antes = BDLog.scalar(QStringLiteral("SELECT count(*) FROM Log")).toLongLong();
    db::TableDef copia = BDLog.tableDef(QStringLiteral("Log"));
    const QList<db::IndexDef> indices = copia.indexes;
    copia.name = QStringLiteral("WLog");
    copia.indexes.clear();
    BDLog.createTable(copia);
    // Rows go into WLog in date order and take its numbers 1..n as they come;
    // WLog then takes the place of the log, so the rows are copied once. The
    // indexes are made once the rows are in: sorting once is far cheaper than
    // keeping them up row by row. All of it is one transaction: a run cut
    // short leaves the log as it was.
    // The rows are the log's own, copied unchanged but for the fillers of
    // their empty columns, which always fit: their length checks are left
    // out (a fair part of the copy's cost), and a row longer than its
    // columns, from another program's file, is kept as it is instead of
    // stopping the renumbering.
    // In date order the rows are read here and there all over the file: read
    // through a mapping of the file, a page costs no call into the system.
    // Followed by the recount, the copy fills the empty columns as the
    // recount would: the recount then has no row to write again.
    {
        db::LengthChecksOff sinComprobar(BDLog);
        db::SettingFor mapa(BDLog, QStringLiteral("mmap_size"), QString::number(kMapaDelLog));
        QVariantList rellenos;
        const QString lectura =
            rellenar ? LecturaRellena(columnas.split(QStringLiteral(", ")), rellenos) : columnas;
        BDLog.execute(QStringLiteral("INSERT INTO WLog (%1) SELECT %2 FROM Log ORDER BY FechaHora, NroRegistro")
                          .arg(columnas, lectura),
                      rellenos);
    }
    const qlonglong despues = BDLog.scalar(QStringLiteral("SELECT count(*) FROM WLog")).toLongLong();
    if (antes != despues)
        throw db::Error(db::ErrGeneric, QStringLiteral("Renumbering kept %1 of %2 contacts.").arg(despues).arg(antes));
    {
        // The old log's pages are freed with their rows all in the copy:
        // overwriting them would journal and write every page once more.
        db::SettingFor sinBorrar(BDLog, QStringLiteral("secure_delete"), QStringLiteral("FAST"));
        BDLog.dropTable(QStringLiteral("Log"));
    }
    BDLog.renameTable(QStringLiteral("WLog"), QStringLiteral("Log"));
    {
        // The pieces of the sort are as large as the page cache allows.
        db::SettingFor trozos(BDLog, QStringLiteral("cache_size"), QStringLiteral("-4096"));
        for (const db::IndexDef& indice : indices) BDLog.createIndex(QStringLiteral("Log"), indice);
    }
    tx.commit();
}

}  // namespace
