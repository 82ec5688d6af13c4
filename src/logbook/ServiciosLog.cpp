/*
 * Keeps two optional hooks, one that queues a QSL label and one that opens the contact map, and
 * runs the log commands of the main window. Each hook lives in a function-local static, is
 * replaced through its Establecer* setter, and is tested by its Hay* function. The callers run a
 * hook only when one is installed, so with none installed a label or map request does nothing.
 * Each command fills the public fields of a shared window instance and then shows it modally.
 */
#include "logbook/ServiciosLog.h"

#include "core/Globales.h"
#include "core/Textos.h"
#include "logbook/WAccesoLog.h"
#include "logbook/WDatosLog.h"
#include "logbook/WHojearLog.h"
#include "platform/MsgBox.h"
#include "radio/Registros.h"

namespace {

// Built on its first call, so a setter run during start-up finds it ready.
AnyadirEtiquetaQSL& anyadirEtiqueta() {
    static AnyadirEtiquetaQSL f;
    return f;
}

AbrirMapaQSO& abrirMapa() {
    static AbrirMapaQSO f;
    return f;
}

// The fields are set before ShowModal, and Modificacion is read only after the modal window has
// closed.
bool AbrirDatosLog(const QString& accion, qint32 nroRegistro) {
    WDatosLog& w = vb::Instance<WDatosLog>();
    w.Accion = accion;
    w.NroRegistro = nroRegistro;
    w.ShowModal();
    return w.Modificacion;
}

}  // namespace

void EstablecerAnyadirEtiquetaQSL(AnyadirEtiquetaQSL anyadir) { anyadirEtiqueta() = std::move(anyadir); }
bool HayColaQSLs() { return static_cast<bool>(anyadirEtiqueta()); }
void AnyadirEtiqueta(const EtiquetaQSL& etiqueta) {
    if (anyadirEtiqueta()) anyadirEtiqueta()(etiqueta);
}

void EstablecerAbrirMapaQSO(AbrirMapaQSO abrir) { abrirMapa() = std::move(abrir); }
bool HayMapaQSO() { return static_cast<bool>(abrirMapa()); }
void MostrarMapaQSO(const QString& estacion, const QString& locator, const QString& miLocator) {
    if (abrirMapa()) abrirMapa()(estacion, locator, miLocator);
}

void InformarErrorLog(const std::exception& error) {
    vb::MsgBox(ObtenerTexto(QStringLiteral("ErrorLog")) + QStringLiteral("\n\n") + QString::fromUtf8(error.what()),
               vb::vbExclamation | vb::vbOKOnly, ObtenerTexto(QStringLiteral("Atencion")));
}

// When the cached number names no record, UltimoNroRegistro is zeroed so that the second call does
// not hand back the same stale number. The new answer is then stored back.
qint32 ObtenerUltimoRegistroExistente() {
    qint32 n = ObtenerUltimoRegistro();
    if (!ExisteRegistro(n)) {
        UltimoNroRegistro = 0;
        n = ObtenerUltimoRegistro();
        UltimoNroRegistro = n;
    }
    return n;
}

void AccederAlLog(const QString& tipoAcceso) {
    WAccesoLog& w = vb::Instance<WAccesoLog>();
    w.TipoAcceso = tipoAcceso;
    w.ShowModal();
}

void HojearLog(qint32 nroRegistro) {
    WHojearLog& w = vb::Instance<WHojearLog>();
    w.NroRegistro = nroRegistro;
    w.ShowModal();
}

void HojearLogFinal() { HojearLog(ObtenerUltimoRegistroExistente()); }

bool EditarAnterior() { return AbrirDatosLog(QStringLiteral("Modificar"), ObtenerUltimoRegistroExistente()); }

bool ConsultarContacto(qint32 nroRegistro) { return AbrirDatosLog(QStringLiteral("Consultar"), nroRegistro); }
