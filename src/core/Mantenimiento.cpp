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

const Fichero kLog{"log.mdb", "Wlog.mdb", "ReparandoLog", "CompactandoLog"};
const Fichero kConfig{"config.mdb", "Wconfig.mdb", "ReparandoConfig", "CompactandoConfig"};
const Fichero kTablas{"tablas.mdb", "Wtablas.mdb", "ReparandoTablas", "CompactandoTablas"};
const Fichero kDirecc{"direcc.mdb", "Wdirecc.mdb", "ReparandoDirecc", "CompactandoDirecc"};
const Fichero kWork{"work.mdb", "WWork.mdb", "ReparandoWork", "CompactandoWork"};

// A scratch copy left by an interrupted compaction of an older version
// holds the only data when the file itself is gone: it becomes the file.
void RecuperarTemporal(const QString& ruta, const QString& temporal) {
    if (QFileInfo::exists(ruta) || !QFileInfo::exists(temporal)) return;
    try {
        db::Database copia = db::Database::open(temporal, db::OpenMode::Shared);
        if (!copia.integrityProblems().isEmpty()) return;
    } catch (const db::Error&) {
        return;
    }
    QFile::rename(temporal, ruta);
}

void RepararYCompactarFichero(const Fichero& f) {
    const QString ruta = FicheroPrograma(QLatin1String(f.nombre));
    const QString temporal = FicheroPrograma(QLatin1String(f.temporal));
    RecuperarTemporal(ruta, temporal);
    QFile::remove(temporal);
    db::repairFile(ruta);
    EstadoTexto(QLatin1String(f.claveCompactando));
    db::compactFile(ruta, temporal);
}

// The common road of the five procedures; `bd` is null for work.mdb, which
// is not held open.
void RepararYCompactar(const Fichero& f, db::Database* bd) {
    EstadoMostrar(QLatin1String(f.claveReparando));
    // Texts come from tablas.mdb, which may be the file being closed.
    const QString titulo = ObtenerTexto(QStringLiteral("Atencion"));
    ObtenerTexto(QLatin1String(f.claveCompactando));
    if (bd) bd->close();
    try {
        RepararYCompactarFichero(f);
    } catch (const db::Error& e) {
        vb::MsgBox(e.description(), vb::vbCritical | vb::vbOKOnly, titulo);
        TerminarPrograma();
    }
    if (bd) *bd = db::Database::open(FicheroPrograma(QLatin1String(f.nombre)), db::OpenMode::Exclusive);
    EstadoCerrar();
}

}  // namespace

void RepararYCompactarLog() { RepararYCompactar(kLog, &BDLog); }
void RepararYCompactarConfig() { RepararYCompactar(kConfig, &BDConfig); }
void RepararYCompactarTablas() { RepararYCompactar(kTablas, &BDTablas); }
void RepararYCompactarDirecc() { RepararYCompactar(kDirecc, &BDDirecc); }
void RepararYCompactarWork() { RepararYCompactar(kWork, nullptr); }

void RepararYCompactarTodo() {
    RepararYCompactarDirecc();
    RecalcularContadores();
    RepararYCompactarLog();
    RepararYCompactarConfig();
    RepararYCompactarTablas();
    RepararYCompactarWork();
}

void RepararFicherosArranque() {
    for (const Fichero* f : {&kConfig, &kTablas, &kDirecc, &kLog, &kWork}) {
        try {
            RepararYCompactarFichero(*f);
        } catch (const db::Error&) {
            // A file that cannot be repaired is reported by the step that needs it.
        }
    }
    if (!BDLog.isOpen() && QFileInfo::exists(FicheroPrograma(QLatin1String(kLog.nombre))) && BDTablas.isOpen()) {
        try {
            BDLog = db::Database::open(FicheroPrograma(QLatin1String(kLog.nombre)), db::OpenMode::Exclusive);
            RecalcularContadores();
        } catch (const db::Error&) {
        }
        BDLog.close();
    }
}

void RenumerarLog() {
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
    copia.name = QStringLiteral("WLog");
    copia.indexes.clear();
    BDLog.createTable(copia);
    // Rows go into WLog in date order and take its numbers 1..n as they come.
    BDLog.execute(
        QStringLiteral("INSERT INTO WLog (%1) SELECT %1 FROM Log ORDER BY FechaHora, NroRegistro").arg(columnas));
    // The indexes are made again once the rows are in: sorting once is far
    // cheaper than keeping them up row by row.
    const QList<db::IndexDef> indices = BDLog.tableDef(QStringLiteral("Log")).indexes;
    for (const db::IndexDef& indice : indices) BDLog.dropIndex(indice.name);
    BDLog.execute(QStringLiteral("DELETE FROM Log"));
    BDLog.execute(
        QStringLiteral("INSERT INTO Log (%1, NroRegistro) SELECT %1, NroRegistro FROM WLog ORDER BY NroRegistro")
            .arg(columnas));
    const qlonglong despues = BDLog.scalar(QStringLiteral("SELECT count(*) FROM Log")).toLongLong();
    if (antes != despues)
        throw db::Error(db::ErrGeneric, QStringLiteral("Renumbering kept %1 of %2 contacts.").arg(despues).arg(antes));
    BDLog.dropTable(QStringLiteral("WLog"));
    for (const db::IndexDef& indice : indices) BDLog.createIndex(QStringLiteral("Log"), indice);
    tx.commit();
}
