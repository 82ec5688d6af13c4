/*
 * Brings the tables of the program's databases up to their current layout at start-up. Each
 * ActualizarTabla function first lets RecuperarTablaWork settle a TablaWork left by an interrupted
 * run, then reads the table's definition and decides from marker columns or rows whether the
 * layout is old. It changes the table only when it is old. Layout changes go through
 * ReconstruirTabla, which builds the new layout as TablaWork, copies the rows, drops the old table
 * and renames TablaWork in its place. The log.mdb and work.mdb upgrades open connections of their
 * own, the settings upgrades use the open BDConfig, and the DXCC upgrade works through the global
 * BDLog.
 */
#include "core/Actualizaciones.h"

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

// One scratch name is shared by every rebuild and every recovery in each database file;
// RecuperarTablaWork tells whose it is by a column.
const QString kTablaWork = QStringLiteral("TablaWork");

db::FieldDef Texto(const char* nombre, int ancho) {
    return db::FieldDef{QLatin1String(nombre), db::FieldType::Text, ancho};
}
db::FieldDef Campo(const char* nombre, db::FieldType tipo) { return db::FieldDef{QLatin1String(nombre), tipo, 0}; }

// Looks up a column that an upgrade relies on as a marker of the layout. A missing column throws
// ErrItemNotFound, naming both the column and the table, and the start-up step reports that error.
const db::FieldDef& CampoMarcador(const db::TableDef& def, const QString& nombre) {
    const db::FieldDef* f = def.field(nombre);
    if (!f)
        throw db::Error(
            db::ErrItemNotFound,
            QStringLiteral("Item not found in this collection: field '%1' of table '%2'.").arg(nombre, def.name));
    return *f;
}

// Gives the declared width of a marker column; it throws through CampoMarcador when the column is
// absent.
int Ancho(const db::TableDef& def, const char* nombre) { return CampoMarcador(def, QLatin1String(nombre)).size; }

// Counts a table's rows, with the table name quoted as an identifier.
qint64 Filas(db::Database& bd, const QString& tabla) {
    return bd.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(db::quoteIdentifier(tabla))).toLongLong();
}

// The upgrades of log.mdb and work.mdb work on a connection of their own,
// closed when they end.
db::Database AbrirPropia(const char* fichero) {
    return db::Database::open(FicheroPrograma(QLatin1String(fichero)), db::OpenMode::Shared);
}

// Shows the upgrade notice and rebuilds only when the caller found the old layout; a current table
// is left untouched.
void ActualizarSiAntigua(db::Database& bd, const Reconstruccion& r, bool antigua) {
    if (!antigua) return;
    EstadoMostrar(QStringLiteral("ActualizandoA20i"));
    ReconstruirTabla(bd, r);
}

}  // namespace

void RecuperarTablaWork(db::Database& bd, const QString& tabla, const QString& columnaPropia) {
    if (!bd.hasTable(kTablaWork)) return;
    // A TablaWork of another table of the same file is that table's business.
    if (!bd.tableDef(kTablaWork).hasField(columnaPropia)) return;
    const bool hayTabla = bd.hasTable(tabla);
    // Example: Log is present with 0 rows and a TablaWork holds 120 rows. Log is dropped and
    // TablaWork takes its name, both in one transaction. If Log has rows, or TablaWork has none,
    // the code falls through to the drop below.
    if ((!hayTabla || Filas(bd, tabla) == 0) && Filas(bd, kTablaWork) > 0) {
        db::Transaction tx(bd);
        if (hayTabla) bd.dropTable(tabla);
        bd.renameTable(kTablaWork, tabla);
        tx.commit();
        return;
    }
    // This is also reached when both tables are empty, so a TablaWork carrying this table's column
    // never survives this call.
    bd.dropTable(kTablaWork);
}

void ReconstruirTabla(db::Database& bd, const Reconstruccion& r) {
    const db::TableDef viejo = bd.tableDef(r.tabla);
    db::TableDef nuevo = viejo;
    nuevo.name = kTablaWork;
    // The new table starts without indexes; the old table's indexes are created again at the end,
    // on the renamed table.
    nuevo.indexes.clear();
    for (const auto& [nombre, ancho] : r.ensanchar) {
        db::FieldDef* f = nuevo.field(nombre);
        // Widening only: a column that is already wider keeps its size, and a name absent from the
        // table is ignored.
        if (f && f->size < ancho) f->size = ancho;
    }
    for (const auto& [nombre, ancho] : r.fijar) {
        // Sets the exact width, narrower or wider than before; an absent name is ignored here as
        // well.
        if (db::FieldDef* f = nuevo.field(nombre)) f->size = ancho;
    }
    QStringList destino;
    QStringList origen;
    // The copy lists come from the old columns only, so columns appended later by anyadir get no
    // value from the copy. Each fijar column, matched without regard to case, is read through
    // substr. Example: SoloIndicativo fixed at 15 is copied as substr("SoloIndicativo", 1, 15), so
    // a 20-character value keeps its first 15.
    for (const db::FieldDef& f : viejo.fields) {
        destino << db::quoteIdentifier(f.name);
        bool cortar = false;
        for (const auto& fijo : r.fijar) cortar = cortar || fijo.first.compare(f.name, Qt::CaseInsensitive) == 0;
        origen << (cortar ? QStringLiteral("substr(%1, 1, %2)")
                                .arg(db::quoteIdentifier(f.name))
                                .arg(nuevo.field(f.name)->size)
                          : db::quoteIdentifier(f.name));
    }
    // Columns are appended after the copy lists are built; a column already present by that name
    // is not added twice.
    for (const db::FieldDef& f : r.anyadir)
        if (!nuevo.hasField(f.name)) nuevo.fields << f;

    db::Transaction tx(bd);
    // A TablaWork still present here is dropped inside the same transaction, before the new layout
    // is created under that name.
    bd.dropTableIfExists(kTablaWork);
    bd.createTable(nuevo);
    if (r.copiarFilas) {
        bd.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                       .arg(db::quoteIdentifier(kTablaWork), destino.join(QStringLiteral(", ")),
                            origen.join(QStringLiteral(", ")), db::quoteIdentifier(viejo.name)));
        // Both counts are taken inside the transaction. A mismatch throws before the old table is
        // dropped, and the transaction is never committed.
        const qint64 antes = Filas(bd, viejo.name);
        const qint64 despues = Filas(bd, kTablaWork);
        if (antes != despues)
            throw db::Error(db::ErrGeneric, QStringLiteral("The new layout of table %1 holds %2 of its %3 rows.")
                                                .arg(viejo.name)
                                                .arg(despues)
                                                .arg(antes));
    }
    // Drop, rename and index creation run in this order within the transaction, so the table's
    // name is never held by two tables.
    bd.dropTable(viejo.name);
    bd.renameTable(kTablaWork, viejo.name);
    for (const db::IndexDef& indice : viejo.indexes) bd.createIndex(viejo.name, indice);
    tx.commit();
}

void ActualizarTablaLog() {
    CierreEstado cierre;
    db::Database bd = AbrirPropia("log.mdb");
    RecuperarTablaWork(bd, QStringLiteral("Log"), QStringLiteral("SoloIndicativo"));
    const db::TableDef def = bd.tableDef(QStringLiteral("Log"));
    // The || stops at the first true test. A Log without CodDXCC is therefore old even if SuRST or
    // MiRST is absent. With CodDXCC present, a missing RST column throws through Ancho.
    const bool antigua = !def.hasField(QStringLiteral("CodDXCC")) || Ancho(def, "SuRST") < 8 || Ancho(def, "MiRST") < 8;
    Reconstruccion r;
    r.tabla = QStringLiteral("Log");
    r.ensanchar = {{QStringLiteral("SuRST"), 8}, {QStringLiteral("MiRST"), 8}};
    r.fijar = {{QStringLiteral("SoloIndicativo"), 15}};
    r.anyadir = {Campo("CodDXCC", db::FieldType::Integer),
                 Texto("Continente", 2),
                 Campo("ZonaCQ", db::FieldType::Integer),
                 Campo("ZonaITU", db::FieldType::Integer),
                 Texto("OutPwr", 10),
                 Texto("Rig", 32),
                 Texto("QSLManager", 15)};
    // Adds Diploma1 to Diploma10 as text of width 10, matching the award numbers 1 to 10 that
    // ActualizarTablaDiplomas writes.
    for (int i = 1; i <= 10; ++i)
        r.anyadir << db::FieldDef{QStringLiteral("Diploma%1").arg(i), db::FieldType::Text, 10};
    ActualizarSiAntigua(bd, r, antigua);
}

// The rebuilds that only widen columns: the table is old when one of them is
// narrower than its new width.
static void EnsancharSiEstrecha(const char* fichero, const QString& tabla, const QString& columnaPropia,
                                const QList<QPair<QString, int>>& anchos) {
    CierreEstado cierre;
    db::Database bd = AbrirPropia(fichero);
    RecuperarTablaWork(bd, tabla, columnaPropia);
    const db::TableDef def = bd.tableDef(tabla);
    bool antigua = false;
    // Every listed column must exist, or CampoMarcador throws. The table is old as soon as one
    // column is narrower than its width. Example: TPEA with a 20-wide Prefijo is old against 35,
    // and the rebuild widens Prefijo to 35.
    for (const auto& [columna, ancho] : anchos) antigua = antigua || CampoMarcador(def, columna).size < ancho;
    Reconstruccion r;
    r.tabla = tabla;
    r.ensanchar = anchos;
    ActualizarSiAntigua(bd, r, antigua);
}

void ActualizarTablaColaQSLs() {
    EnsancharSiEstrecha("log.mdb", QStringLiteral("ColaQSLs"), QStringLiteral("RST"), {{QStringLiteral("RST"), 8}});
}

void ActualizarTablaIniciales() {
    EnsancharSiEstrecha("work.mdb", QStringLiteral("Iniciales"), QStringLiteral("RSTE"),
                        {{QStringLiteral("RSTE"), 8}, {QStringLiteral("RSTR"), 8}});
}

void ActualizarTablaTPEA() {
    EnsancharSiEstrecha("work.mdb", QStringLiteral("TPEA"), QStringLiteral("Prefijo"),
                        {{QStringLiteral("Prefijo"), 35}});
}

void ActualizarTablaEntidadesDXCC() {
    CierreEstado cierre;
    // Opens log.mdb into the global BDLog. The local CierreLog closes it when the function leaves,
    // whether by the early return, the end or a throw. This happens before the later start-up step
    // opens log.mdb again, this time exclusively.
    BDLog = AbrirPropia("log.mdb");
    struct CierreLog {
        ~CierreLog() { BDLog.close(); }
    } cierreLog;
    RecuperarTablaWork(BDLog, QStringLiteral("EntidadesDXCC"), QStringLiteral("DXCC"));
    const db::TableDef def = BDLog.tableDef(QStringLiteral("EntidadesDXCC"));
    // A DXCC column of width 4 or less is the current layout; any greater width marks the old one.
    if (Ancho(def, "DXCC") <= 4) return;
    EstadoMostrar(QStringLiteral("ActualizandoA20i"));
    // The notice comes before the work, and the rebuild and the recount are
    // one transaction: a program stopped at the notice or during the recount,
    // or a recount that fails, leaves the old table, whose width makes the
    // next start upgrade and recount again.
    vb::MsgBox(ObtenerTexto(QStringLiteral("AhoraRecalcular")), vb::vbInformation | vb::vbOKOnly,
               ObtenerTexto(QStringLiteral("Atencion")));
    Reconstruccion r;
    r.tabla = QStringLiteral("EntidadesDXCC");
    r.fijar = {{QStringLiteral("DXCC"), 4}};
    // The counts are made again from the log right after, so the old rows
    // (whose codes may not fit the new width) are not carried over.
    r.copiarFilas = false;
    db::Transaction tx(BDLog);
    ReconstruirTabla(BDLog, r);
    RecalcularContadores();
    tx.commit();
}

void ActualizarTablaDiplomas() {
    try {
        // Only the existence of Diplomas is tested. An error while testing shows its number and
        // ends the program, instead of going back to the start-up step's retry.
        if (BDConfig.hasTable(QStringLiteral("Diplomas"))) return;
    } catch (const db::Error& e) {
        vb::MsgBox(QStringLiteral("Error %1 accessing table DIPLOMAS. %2").arg(e.number()).arg(e.description()),
                   vb::vbCritical | vb::vbOKOnly, ObtenerTexto(QStringLiteral("Atencion")));
        TerminarPrograma();
    }
    CierreEstado cierre;
    EstadoMostrar(QStringLiteral("ActualizandoA20i"));
    db::TableDef def;
    def.name = QStringLiteral("Diplomas");
    def.fields = {Campo("Numero", db::FieldType::Integer), Texto("DescCorta", 10), Texto("DescLarga", 32)};
    db::Transaction tx(BDConfig);
    BDConfig.createTable(def);
    const QStringList cortas = {QStringLiteral("WAS"), QStringLiteral("IOTA"), QStringLiteral("TPEA"),
                                QStringLiteral("DIE")};
    const QStringList largas = {QStringLiteral("Worked All States"), QStringLiteral("Islands On The Air"),
                                QStringLiteral("Trabajadas provincias de EA"),
                                QString::fromUtf8("Diploma Islas de España")};
    // Rows 1 to 10 are always written. Rows 1 to 4 take the names at index n - 1, and rows 5 to 10
    // get empty QString values for both names.
    for (int n = 1; n <= 10; ++n)
        BDConfig.execute(QStringLiteral("INSERT INTO Diplomas (Numero, DescCorta, DescLarga) VALUES (?, ?, ?)"),
                         {n, n <= 4 ? cortas[n - 1] : QString(), n <= 4 ? largas[n - 1] : QString()});
    tx.commit();
}

void ActualizarTablaOrdenCampos() {
    // Any row numbered above 21 marks the current layout. Only when there is none are rows 22, 23
    // and 24 inserted, with no other column set.
    const qint64 altos =
        BDConfig.scalar(QStringLiteral("SELECT count(*) FROM OrdenCampos WHERE NroOrden > 21")).toLongLong();
    if (altos > 0) return;
    EstadoMostrar(QStringLiteral("ActualizandoA20i"));
    db::Transaction tx(BDConfig);
    for (int n : {22, 23, 24}) BDConfig.execute(QStringLiteral("INSERT INTO OrdenCampos (NroOrden) VALUES (?)"), {n});
    tx.commit();
    EstadoCerrar();
}

void ActualizarTablaConfiguracion() {
    CierreEstado cierre;
    RecuperarTablaWork(BDConfig, QStringLiteral("Configuracion"), QStringLiteral("IndicativoPrincipal"));
    const db::TableDef def = BDConfig.tableDef(QStringLiteral("Configuracion"));
    Reconstruccion r;
    r.tabla = QStringLiteral("Configuracion");
    r.anyadir = {Campo("ArrQSLManager", db::FieldType::YesNo), Campo("ArrOutPwr", db::FieldType::YesNo),
                 Campo("ArrRig", db::FieldType::YesNo)};
    // The table is old when ArrQSLManager is missing. The three YesNo columns appended here are
    // the ones CargarConfiguracion reads by name.
    ActualizarSiAntigua(BDConfig, r, !def.hasField(QStringLiteral("ArrQSLManager")));
}
