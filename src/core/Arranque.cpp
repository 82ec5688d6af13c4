#include "core/Arranque.h"

#include <QApplication>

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

// The databases the start-up has opened so far, so that a retry can open
// them again after the repair.
struct Abierta {
    db::Database* bd;
    const char* fichero;
};

QList<Abierta>& abiertas() {
    static QList<Abierta> a;
    return a;
}

void Abrir(db::Database& bd, const char* fichero) {
    bd.close();
    bd = db::Database::open(FicheroPrograma(QLatin1String(fichero)), db::OpenMode::Exclusive);
    for (const Abierta& a : abiertas())
        if (a.bd == &bd) return;
    abiertas() << Abierta{&bd, fichero};
}

// After a failed step: repair what can be repaired, then open again every
// database that was open, so the step runs again on sound files.
void RepararYReabrir() {
    for (const Abierta& a : abiertas()) a.bd->close();
    RepararFicherosArranque();
    for (const Abierta& a : abiertas())
        *a.bd = db::Database::open(FicheroPrograma(QLatin1String(a.fichero)), db::OpenMode::Exclusive);
    VaciarCacheTextos();
}

}  // namespace

void EjecutarPasoArranque(const QString& textoPaso, const std::function<void()>& paso) {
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
        if (numero == db::ErrDatabaseInUse) {
            vb::MsgBox(QStringLiteral("DataBase already open. May be Marel was already started"), vb::vbCritical,
                       QStringLiteral("Warning !"));
            TerminarPrograma();
        }
        const QString texto =
            QStringLiteral("Error %1 %2 %3\r\n Do you want to retry?").arg(numero).arg(textoPaso, descripcion);
        if (vb::MsgBox(texto, vb::vbYesNo | vb::vbCritical | vb::vbDefaultButton1, QStringLiteral("Warning !")) !=
            vb::vbYes)
            TerminarPrograma();
        try {
            RepararYReabrir();
        } catch (const db::Error&) {
            // The step itself reports what is still wrong.
        }
    }
}

void CargarTablaBandas() {
    db::Statement st(BDTablas.connection(),
                     QStringLiteral("SELECT Nombre, QRGInicio, QRGFin FROM Bandas ORDER BY QRGInicio"));
    QVector<QString> nombres;
    QVector<double> inicios;
    QVector<double> fines;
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
    nombres << QString();
    inicios << 0.0;
    fines << 0.0;
    BandaNombre = nombres;
    BandaQRGInicio = inicios;
    BandaQRGFin = fines;
}

void CargarTablaDXCC() {
    db::Statement st(BDTablas.connection(), QStringLiteral("SELECT Codigo, PREFIX, ENTITY, DELETED FROM DXCC"));
    bool hay = false;
    DXCCPrefix.fill(QString());
    DXCCEntity.fill(QString());
    DXCCDeleted.fill(false);
    while (st.step()) {
        hay = true;
        const qlonglong codigo = st.value(0).toLongLong();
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
    abiertas().clear();
    VaciarCachePaises();
    EjecutarPasoArranque(QStringLiteral("Creating Workspace for WRKConfig"), [] {});
    EjecutarPasoArranque(QStringLiteral("Opening CONFIG database"), [] { Abrir(BDConfig, "config.mdb"); });
    EjecutarPasoArranque(QStringLiteral("Creating Workspace for WRKTablas"), [] {});
    EjecutarPasoArranque(QStringLiteral("Opening TABLAS database"), [] { Abrir(BDTablas, "tablas.mdb"); });
    VaciarCacheTextos();
    Idioma = LeerIdioma();
    mostrarTexto(ObtenerTexto(QStringLiteral("ArranqueTextoArranque")));
    CargarTablaBandas();
    CargarTablaDXCC();
    EjecutarPasoArranque(QStringLiteral("In function ActualizarTablaLog"), ActualizarTablaLog);
    EjecutarPasoArranque(QStringLiteral("In function ActualizarTablaColaQSLs"), ActualizarTablaColaQSLs);
    EjecutarPasoArranque(QStringLiteral("In function ActualizarTablaIniciales"), ActualizarTablaIniciales);
    EjecutarPasoArranque(QStringLiteral("In function ActualizarTablaTPEA"), ActualizarTablaTPEA);
    EjecutarPasoArranque(QStringLiteral("In function ActualizarTablaEntidadesDXCC"), ActualizarTablaEntidadesDXCC);
    EjecutarPasoArranque(QStringLiteral("In function ActualizarTablaDiplomas"), ActualizarTablaDiplomas);
    EjecutarPasoArranque(QStringLiteral("In function ActualizarTablaOrdenCampos"), ActualizarTablaOrdenCampos);
    EjecutarPasoArranque(QStringLiteral("In function ActualizarTablaConfiguracion"), ActualizarTablaConfiguracion);
    EjecutarPasoArranque(QStringLiteral("Opening DIRECC database"), [] { Abrir(BDDirecc, "direcc.mdb"); });
    EjecutarPasoArranque(QStringLiteral("Opening LOG database"), [] { Abrir(BDLog, "log.mdb"); });
    EjecutarPasoArranque(QStringLiteral("Opening VHF database"), [] { Abrir(BDVhf, "vhf.mdb"); });
}

void SecuenciaFinalArranque() {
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
    UltimoNroRegistro = 0;
    UltimoNroRegistro = ObtenerUltimoRegistro();
    CuadriculaSupIzq = {QStringLiteral("HQ71"), QStringLiteral("AR09"), QStringLiteral("CP43"), QStringLiteral("MO89"),
                        QStringLiteral("OI35")};
    CuadriculaInfDer = {QStringLiteral("LL47"), QStringLiteral("RA90"), QStringLiteral("GK19"), QStringLiteral("QK55"),
                        QStringLiteral("SD07")};
}

int IniciarPrograma(QApplication& app) {
    WArranque& arranque = vb::Instance<WArranque>();
    arranque.Load();
    arranque.Show();
    return app.exec();
}
