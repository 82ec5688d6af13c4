// The queue window's two sheet commands: one sheet's worth of queued labels,
// or the whole queue on as many sheets as it needs, then the question that
// removes what was printed.

#include <QPointF>

#include "core/Configuracion.h"
#include "core/Textos.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/VB.h"
#include "qsl/ImpresionEtiquetas.h"
#include "qsl/WColaQSLs.h"

using namespace qsl;

namespace {

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

// A job that did not reach the printer: nothing was removed from the queue.
void InformarFalloImpresion(const vb::Error& e) {
    if (e.number() == vb::kErrPrintCancelled)
        vb::MsgBox(T("ImpresionCanceladaCola"), vb::vbExclamation, T("Atencion"));
    else
        vb::MsgBox(T("ErrorImpresionCola") + QLatin1Char('\n') + e.description(), vb::vbExclamation, T("Atencion"));
}

}  // namespace

void WColaQSLs::ImprimirEtiquetaCola(qint32 x, qint32 y, const DatosCola& datos, const QString& locatorHabitual) {
    const CondicionesImpresion c = CondicionesCola(config_, datos, locatorHabitual);
    const VarianteImpresion cola{true, true};
    if (config_.FmtoEtiq == kFormatoRejilla)
        ImprimirFormato1(vb::printer(), muestra_.marco[0], x, y, config_.PosLinea, c, cola);
    else
        ImprimirFormato2(vb::printer(), muestra_.marco[1], x, y, config_.PosLinea, c, cola);
}

void WColaQSLs::ImprimirCola(bool todas) {
    const int filas = FilasPorHoja(hoja_, config_.UltimaLinea);
    const int porHoja = EtiquetasPorHoja(hoja_, config_.UltimaLinea);
    if (porHoja <= 0) {
        vb::MsgBox(T("HojaSinEtiquetas"), vb::vbExclamation, T("Atencion"));
        return;
    }
    if (!MedidasValidas(hoja_)) {
        vb::MsgBox(T("HojaNoValida"), vb::vbExclamation, T("Atencion"));
        return;
    }
    // All sheets take the contacts the list shows; one sheet at most a sheet's worth.
    const int listados = std::max(0, FGQSOs->Rows() - 1);
    const int total = std::min(CuentaColaQSLs(), todas ? listados : porHoja);
    if (total == 0) return;

    std::vector<qint64> impresas;
    impresas.reserve(size_t(total));
    try {
        vb::Printer& p = vb::printer();
        PrepararImpresora(p, ModoColor(EstilosDe(config_)), hoja_.PapContinuo, true);
        const QString habitual = LeerLocatorHabitual();
        // The queue is read as the labels are printed, in the list's order:
        // a long queue is never held whole.
        LectorColaQSLs lector(Orden());
        FilaCola fila;
        TrabajoImpresion(p, [&] {
            ImprimirHojas(p, hoja_, filas, total, [&](int, const QPointF& esquina) {
                if (!lector.Siguiente(fila)) return;
                // The label is laid out in the sample, not shown: the window
                // shows the chosen row's again when the job ends.
                qsl::CargarMuestraCola(muestra_, fila.datos, config_, textosEtiquetaEnBlanco_, habitual, hoja_.Ancho,
                                       hoja_.Alto);
                ImprimirEtiquetaCola(vb::CLng(esquina.x()), vb::CLng(esquina.y()), fila.datos, habitual);
                impresas.push_back(fila.NroRegistro);
            });
        });
    } catch (const vb::Error& e) {
        InformarFalloImpresion(e);
        MostrarMuestraFila(FGQSOs->Row());
        return;
    }

    const QString pregunta = T("SeHanImpreso") + vb::Str(double(impresas.size())) + QLatin1Char(' ') + T("Etiquetas") +
                             QStringLiteral(". ") + T("BorrarEtiq?");
    if (vb::MsgBox(pregunta, vb::vbYesNo | vb::vbQuestion, T("Atencion")) == vb::vbYes) {
        BorrarDeColaQSLs(impresas);
        ActualizarListaCola();
    }
    MostrarMuestraFila(FGQSOs->Row());
}
