/*
 * Drives the program's start-up. It first checks that the program folder and its database files
 * can be written, then opens the config and tables databases and reads the language. It loads the
 * band and DXCC tables into global arrays, runs the layout upgrades and opens the remaining
 * databases. Each step goes through EjecutarPasoArranque, which turns a failure into a report
 * offering a repair and retry or the end of the program. The upgrades run after BDConfig is open
 * and the language is read, and before BDLog is opened exclusively. SecuenciaFinalArranque then
 * fills the settings mirror and the other globals from the open databases.
 */
#include "core/Arranque.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include "core/Actualizaciones.h"
#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Mantenimiento.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "core/WArranque.h"
#include "db/Statement.h"
#include "platform/MsgBox.h"
#include "radio/DatosPais.h"
#include "radio/Registros.h"
#include "reports/Diplomas.h"

namespace {

// Closes any previous connection before opening again, as a retried step does; the file is opened
// in Exclusive mode.
void Abrir(db::Database& bd, const char* fichero) {
    bd.close();
    bd = db::Database::open(FicheroPrograma(QLatin1String(fichero)), db::OpenMode::Exclusive);
}

// Shows the message and ends the program; it is marked noreturn, so callers need no path after it.
[[noreturn]] void FinPorEscritura(const QString& texto) {
    vb::MsgBox(texto, vb::vbCritical, QStringLiteral("Configuration error"));
    TerminarPrograma();
}

// The program writes its databases and their journals in its folder. The
// engine opens a file it cannot write for reading only, without a word, and
// the first change would fail much later: a folder or file that cannot be
// written is named now and the program ends before touching anything.
void ComprobarEscritura() {
    const QString carpeta = CarpetaPrograma();
    // The probe's name carries the process id, and the file is opened NewOnly, so an existing file
    // is never overwritten and two runs at once use different names. The probe is removed right
    // after.
    QFile prueba(QDir(carpeta).filePath(QStringLiteral(".marel-escritura-%1").arg(QCoreApplication::applicationPid())));
    if (!prueba.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        FinPorEscritura(QStringLiteral("The program folder '%1' cannot be written. Marel keeps its databases there "
                                       "and cannot run without writing them.")
                            .arg(QDir::toNativeSeparators(carpeta)));
    prueba.close();
    prueba.remove();
    for (const char* nombre : {"config.mdb", "tablas.mdb", "log.mdb", "direcc.mdb", "vhf.mdb", "work.mdb"}) {
        QFile fichero(FicheroPrograma(QLatin1String(nombre)));
        if (!fichero.exists()) continue;  // the step that opens it reports it
        // Opens the file ReadWrite without creating it, so a file that is present but cannot be
        // written fails here. The QFile closes when the loop body ends.
        if (!fichero.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            FinPorEscritura(QStringLiteral("The database file '%1' cannot be written. Marel cannot run without "
                                           "writing its databases.")
                                .arg(QDir::toNativeSeparators(fichero.fileName())));
    }
}

}  // namespace

void EjecutarPasoArranque(const QString& textoPaso, const std::function<void()>& paso) {
    bool reparacionSinCambios = false;
    while (true) {
        int numero = 0;
        QString descripcion;
        try {
            paso();
            return;
        } catch (const db::Error& e) {
            numero = e.number();
            descripcion = e.description();
        } catch (const std::exception& e) {
            numero = db::ErrGeneric;
            descripcion = QString::fromLocal8Bit(e.what());
        }
        // A database held by another running copy is not something the repair can change, so no
        // retry is offered.
        if (numero == db::ErrDatabaseInUse) {
            vb::MsgBox(QStringLiteral("DataBase already open. May be Marel was already started"), vb::vbCritical,
                       QStringLiteral("Warning !"));
            TerminarPrograma();
        }
        // The message joins the number, the step text and the description, in that order,
        // separated by spaces.
        const QString error = QStringLiteral("Error %1 %2 %3").arg(numero).arg(textoPaso, descripcion);
        if (reparacionSinCambios) {
            // Asking again would only run the same step on the same files.
            vb::MsgBox(error + QStringLiteral("\r\n The repair could not change anything. Marel ends."), vb::vbCritical,
                       QStringLiteral("Warning !"));
            TerminarPrograma();
        }
        if (vb::MsgBox(error + QStringLiteral("\r\n Do you want to retry?"),
                       vb::vbYesNo | vb::vbCritical | vb::vbDefaultButton1, QStringLiteral("Warning !")) != vb::vbYes)
            TerminarPrograma();
        // The one road of repair: every file present repaired and compacted,
        // the databases open so far opened again, the counters rebuilt.
        reparacionSinCambios = !RepararYCompactarTodo();
    }
}

void CargarTablaBandas() {
    db::Statement st(BDTablas.connection(),
                     QStringLiteral("SELECT Nombre, QRGInicio, QRGFin FROM Bandas ORDER BY QRGInicio"));
    QVector<QString> nombres;
    QVector<double> inicios;
    QVector<double> fines;
    // Rows arrive in ascending start frequency, so index order in the arrays is frequency order.
    while (st.step()) {
        nombres << st.value(0).toString();
        inicios << st.value(1).toDouble();
        fines << st.value(2).toDouble();
    }
    if (nombres.isEmpty()) {
        vb::MsgBox(QStringLiteral("Table of bands not available"), vb::vbCritical,
                   QStringLiteral("Configuration error"));
        TerminarPrograma();
    }
    // One empty entry with both limits at 0 follows the last band; three bands make arrays of
    // four.
    nombres << QString();
    inicios << 0.0;
    fines << 0.0;
    // The globals are replaced only after the whole read has succeeded, so a failure part way
    // through leaves the previous arrays in place for the retry.
    BandaNombre = nombres;
    BandaQRGInicio = inicios;
    BandaQRGFin = fines;
}

void CargarTablaDXCC() {
    db::Statement st(BDTablas.connection(), QStringLiteral("SELECT Codigo, PREFIX, ENTITY, DELETED FROM DXCC"));
    bool hay = false;
    // The arrays are cleared first, so a retried load keeps no entry from an earlier attempt.
    // Codes absent from the table stay empty and not deleted.
    DXCCPrefix.fill(QString());
    DXCCEntity.fill(QString());
    DXCCDeleted.fill(false);
    while (st.step()) {
        hay = true;
        const qlonglong codigo = st.value(0).toLongLong();
        // A skipped row still counts as a read row for the empty-table test below.
        if (codigo < 0 || codigo > kMaxDXCC) continue;  // not an entity the arrays can hold
        DXCCPrefix[codigo] = st.value(1).toString();
        DXCCEntity[codigo] = st.value(2).toString();
        DXCCDeleted[codigo] = st.value(3).toBool();
    }
    if (!hay) {
        vb::MsgBox(QStringLiteral("Table of DXCC not available"), vb::vbCritical,
                   QStringLiteral("Configuration error"));
        TerminarPrograma();
    }
}

void SecuenciaCargaArranque(const std::function<void(const QString&)>& mostrarTexto) {
    VaciarCachePaises();
    // The write check runs before any database is opened. It ends the program itself, outside the
    // retry of EjecutarPasoArranque.
    ComprobarEscritura();
    EjecutarPasoArranque(QStringLiteral("Creating Workspace for WRKConfig"), [] {});
    EjecutarPasoArranque(QStringLiteral("Opening CONFIG database"), [] { Abrir(BDConfig, "config.mdb"); });
    EjecutarPasoArranque(QStringLiteral("Creating Workspace for WRKTablas"), [] {});
    EjecutarPasoArranque(QStringLiteral("Opening TABLAS database"), [] { Abrir(BDTablas, "tablas.mdb"); });
    VaciarCacheTextos();
    // The texts cache is emptied just before the language is read, and the splash notice is
    // fetched in that language.
    EjecutarPasoArranque(QStringLiteral("Reading the language"), [&mostrarTexto] {
        Idioma = LeerIdioma();
        mostrarTexto(ObtenerTexto(QStringLiteral("ArranqueTextoArranque")));
    });
    EjecutarPasoArranque(QStringLiteral("Loading the band table"), CargarTablaBandas);
    EjecutarPasoArranque(QStringLiteral("Loading the DXCC table"), CargarTablaDXCC);
    // The upgrades run in this order. Each one that fails can be retried after the repair, and
    // each checks its markers again, so a repeated run changes only what is still old.
    EjecutarPasoArranque(QStringLiteral("In function ActualizarTablaLog"), ActualizarTablaLog);
    EjecutarPasoArranque(QStringLiteral("In function ActualizarTablaColaQSLs"), ActualizarTablaColaQSLs);
    EjecutarPasoArranque(QStringLiteral("In function ActualizarTablaIniciales"), ActualizarTablaIniciales);
    EjecutarPasoArranque(QStringLiteral("In function ActualizarTablaTPEA"), ActualizarTablaTPEA);
    EjecutarPasoArranque(QStringLiteral("In function ActualizarTablaEntidadesDXCC"), ActualizarTablaEntidadesDXCC);
    EjecutarPasoArranque(QStringLiteral("In function ActualizarTablaDiplomas"), ActualizarTablaDiplomas);
    EjecutarPasoArranque(QStringLiteral("In function ActualizarTablaOrdenCampos"), ActualizarTablaOrdenCampos);
    EjecutarPasoArranque(QStringLiteral("In function ActualizarTablaConfiguracion"), ActualizarTablaConfiguracion);
    EjecutarPasoArranque(QStringLiteral("Opening DIRECC database"), [] { Abrir(BDDirecc, "direcc.mdb"); });
    EjecutarPasoArranque(QStringLiteral("Opening LOG database"), [] {
        Abrir(BDLog, "log.mdb");
        // The recount runs in the same step as the exclusive open of log.mdb, so a failing recount
        // retries the open as well.
        RecontarSiPendiente();
    });
    EjecutarPasoArranque(QStringLiteral("Opening VHF database"), [] { Abrir(BDVhf, "vhf.mdb"); });
}

void SecuenciaFinalArranque() {
    EjecutarPasoArranque(QStringLiteral("Loading the settings"), [] {
        CargarConfiguracion();
        CargarListasTablas();
        CargarDiplomas();
        EstablecerFicheroAyuda();
        TextoTodas = ObtenerTexto(QStringLiteral("Todas"));
        TextoTodasMenos50Mhz = ObtenerTexto(QStringLiteral("TodasMenos50Mhz"));
        TextoNoWarc = ObtenerTexto(QStringLiteral("NoWarc"));
        TextoSatelite = ObtenerTexto(QStringLiteral("Satelite"));
        LocatorHabitual = LeerLocatorHabitual();
        Indicativo50 = LeerIndicativo50();
        IndicativoPrincipal = LeerIndicativoPrincipal();
        EstablecerImpresora();
    });
    EjecutarPasoArranque(QStringLiteral("Reading the highest record number"), [] {
        // Reset to 0 first, so a failing read leaves 0 rather than an earlier value.
        UltimoNroRegistro = 0;
        UltimoNroRegistro = ObtenerUltimoRegistro();
    });
    // The i-th upper-left square pairs with the i-th lower-right square; each list holds five.
    CuadriculaSupIzq = {QStringLiteral("HQ71"), QStringLiteral("AR09"), QStringLiteral("CP43"), QStringLiteral("MO89"),
                        QStringLiteral("OI35")};
    CuadriculaInfDer = {QStringLiteral("LL47"), QStringLiteral("RA90"), QStringLiteral("GK19"), QStringLiteral("QK55"),
                        QStringLiteral("SD07")};
}

int IniciarPrograma(QApplication& app) {
    // Only loads and shows the splash window and runs the event loop. The start-up sequences run
    // from that window, and the loop's exit code is returned.
    WArranque& arranque = vb::Instance<WArranque>();
    arranque.Load();
    arranque.Show();
    return app.exec();
}
