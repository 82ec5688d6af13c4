/*
 * Adds a label-sheet part to the envelope print window: a read-only type box and a count box, each
 * with a caption. CrearHoja builds them and TextosHoja sets their captions and makes room for
 * them. CargarHoja keeps the loaded row's type text and last-row rule. CargarGeometria then reads
 * the type from the box, so it must follow CargarHoja. Imprimir hands the sample, format, sheet
 * and typed count to the sheet printer, and AbrirFormato opens the label format window instead of
 * the envelope one.
 */
#include "addresses/WEtiquetas.h"

#include <QLabel>
#include <QLineEdit>

#include "addresses/EtiquetasDireccion.h"
#include "addresses/SitioEtiquetas.h"
#include "addresses/WConfigImprEtiqDirecc.h"
#include "core/FiltroNumerico.h"
#include "core/Textos.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Twips.h"

namespace direcc {

void WEtiquetas::CrearHoja(const QPointF& lTipo, const QRectF& tbTipo, const QPointF& lNro, const QPointF& tbNro,
                           QWidget* contenedor) {
    // Design lefts are kept so that every later TextosHoja measures from them rather than from
    // wherever the boxes were last moved.
    izqTipo_ = tbTipo.x();
    izqNro_ = tbNro.x();
    LTipoEtiq = Add<QLabel>("LTipoEtiq", lTipo.x(), lTipo.y(), 1455, 255, contenedor);
    TBTipoEtiq = Add<QLineEdit>("TBTipoEtiq", tbTipo.x(), tbTipo.y(), tbTipo.width(), tbTipo.height(), contenedor);
    // The type is only shown here; it changes only through CargarHoja.
    TBTipoEtiq->setEnabled(false);
    TBTipoEtiq->setReadOnly(true);
    LNroEtiq = Add<QLabel>("LNroEtiq", lNro.x(), lNro.y(), 2415, 255, contenedor);
    TBNroEtiq = Add<QLineEdit>("TBNroEtiq", tbNro.x(), tbNro.y(), 615, 285, contenedor);
    // Every edit of the count goes through FiltrarCajaNumerica.
    vb::OnChange(TBNroEtiq, [this] { FiltrarCajaNumerica(TBNroEtiq, 4, 0); });
    // Focus selects the whole count so that typing replaces it.
    vb::OnGotFocus(TBNroEtiq, [this] { vb::SelectAllText(TBNroEtiq); });
}

void WEtiquetas::TextosHoja() {
    LTipoEtiq->setText(ObtenerTexto(QStringLiteral("TipoDeEtiqueta:")));
    LNroEtiq->setText(ObtenerTexto(QStringLiteral("NroEtiquetas:")));
    TBNroEtiq->setToolTip(ObtenerTexto(QStringLiteral("TTTNroEtiq")));
    // Left empty until CargarGeometria writes one sheet's count.
    TBNroEtiq->clear();
    // A caption wider than its design: the type box gives up its left edge,
    // the count box moves.
    HacerSitioAEtiquetas({LTipoEtiq}, izqTipo_, {}, {TBTipoEtiq});
    HacerSitioAEtiquetas({LNroEtiq}, izqNro_, {TBNroEtiq}, {});
}

void WEtiquetas::CargarHoja(const FilaFormato& fila) {
    TBTipoEtiq->setText(TextoTipoEtiq(fila.TipoEtiq));
    ultimaLinea_ = fila.UltimaLinea;
}

void WEtiquetas::CargarGeometria() {
    usuario_ = LeerEtiqUsuarioDireccion();
    // Reads the type from the box's text, so CargarHoja must have filled it first.
    hoja_ = CargarGeometriaEtiqueta(TBTipoEtiq->text(), usuario_);
    // Written through the box's filter, which takes it as the last good text.
    TBNroEtiq->setText(NroEtiqDefecto(hoja_, ultimaLinea_));
}

EntradaMuestra WEtiquetas::ConEtiqueta(EntradaMuestra entrada) const {
    // The label's width and height go into the sample input so that the sample frame takes the
    // label's shape.
    entrada.anchoEtiq = hoja_.Ancho;
    entrada.altoEtiq = hoja_.Alto;
    return entrada;
}

void WEtiquetas::Imprimir() {
    HojasEtiquetas h;
    // Points at the window's own sample, so the print uses the sample as last laid out.
    h.muestra = &muestra_;
    h.formato = formato_;
    // Print flags come from the stored format, not from any box.
    h.imprimir = formato_.Flags();
    h.hoja = hoja_;
    h.ultimaLinea = ultimaLinea_;
    // The count is passed as the text in the box.
    BotonImprimirHojasEtiquetas(h, TBNroEtiq->text());
}

void WEtiquetas::AbrirFormato() { vb::Instance<WConfigImprEtiqDirecc>().ShowModal(); }

}  // namespace direcc
