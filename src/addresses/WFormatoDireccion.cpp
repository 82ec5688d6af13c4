/*
 * Builds the part shared by the address format windows: one frame per element, each holding a
 * print box and a font button, plus a clickable sample frame. CargarFormato first resets the
 * sample to placeholders, then lays in the stored texts, sets the boxes from the stored flags and
 * keeps the working format. Box clicks and font choices set modificado_ when they differ from the
 * working format, then lay out the sample again through the virtual Entrada. Aceptar saves and
 * closes, and Form_QueryUnload asks about unsaved changes only while modificado_ is set.
 */
#include "addresses/WFormatoDireccion.h"

#include <QCheckBox>
#include <QGroupBox>

#include <algorithm>
#include <QPushButton>

#include "addresses/MarcoMuestraDireccion.h"
#include "core/DatosModificados.h"
#include "core/Textos.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/MsgBox.h"
#include "platform/Twips.h"
#include "platform/VB.h"

namespace direcc {

namespace {

QString T(const QString& clave) { return ObtenerTexto(clave); }

// A print box whose caption needs more than its design width takes it; the
// font button beside it then starts further right, up to the frame's edge.
void SitioCasilla(QCheckBox* casilla, QPushButton* boton) {
    constexpr double kIzqCasilla = 240, kAnchoCasilla = 975, kIzqBoton = 1320, kAnchoBoton = 1575;
    constexpr double kHueco = 60, kBordeMarco = 3135 - 120;
    // The box is never narrower than its design width of 975.
    const double casillaAncho = std::max(kAnchoCasilla, vb::PixelsToTwips(casilla->sizeHint().width()));
    vb::SetWidth(casilla, casillaAncho);
    // Example: a caption measuring 1200 twips gives max(1320, 240 + 1200 + 60) = 1500 as the
    // button's left. The design caption gives 1275, so the button stays at 1320.
    const double izquierda = std::max(kIzqBoton, kIzqCasilla + casillaAncho + kHueco);
    // The right edge is at least the design right (2895) and never past 3015. For a 1400-twip
    // button starting at 1500, the right is min(3015, max(2895, 2900)) = 2900. A pushed-right
    // button can therefore end up narrower than its own hint.
    const double derecha = std::min(
        kBordeMarco, std::max(kIzqBoton + kAnchoBoton, izquierda + vb::PixelsToTwips(boton->sizeHint().width())));
    vb::SetLeft(boton, izquierda);
    vb::SetWidth(boton, derecha - izquierda);
}

}  // namespace

void TituloMarcoFormato(QGroupBox* marco) {
    marco->setStyleSheet(
        QStringLiteral("QGroupBox { color: rgb(128, 64, 64); font-weight: bold; "
                       "border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.6em; } "
                       "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; } "
                       "QCheckBox, QPushButton { font-weight: normal; color: palette(text); }"));
}

WFormatoDireccion::WFormatoDireccion(const QString& name, Prefijo prefijo)
    : vb::Form(name), muestra_(MuestraInicial()), prefijo_(prefijo) {}

std::array<bool, kElementos> WFormatoDireccion::Cajas() const {
    std::array<bool, kElementos> c{};
    // Any nonzero box value counts as ticked.
    for (int e = 0; e < kElementos; ++e) c[size_t(e)] = CB[size_t(e)]->Value() != 0;
    return c;
}

void WFormatoDireccion::CrearElementos(const std::array<QPointF, kElementos>& marcos, const QRectF& muestra) {
    for (int e = 0; e < kElementos; ++e) {
        const QString n = NombreElemento(e);
        F[size_t(e)] = Add<QGroupBox>("F" + n, marcos[size_t(e)].x(), marcos[size_t(e)].y(), 3135, 615);
        TituloMarcoFormato(F[size_t(e)]);
        // Box and button sit in frame coordinates at the same design places that SitioCasilla
        // starts from.
        CB[size_t(e)] = Add<vb::CheckBox>("CB" + n, 240, 240, 975, 255, F[size_t(e)]);
        B[size_t(e)] = Add<QPushButton>("B" + n, 1320, 240, 1575, 255, F[size_t(e)]);
        // The element index is captured by value, so each lambda serves its own frame.
        vb::OnClick(CB[size_t(e)], [this, e] { CB_Click(e); });
        vb::OnClick(B[size_t(e)], [this, e] { CambiarFuente(e); });
    }
    FMuestra = new MarcoMuestraDireccion(this);
    vb::SetControlName(FMuestra, QStringLiteral("FMuestra"));
    vb::Place(FMuestra, muestra.left(), muestra.top(), muestra.width(), muestra.height());
    // A click on an element's label is its font button; the separator does nothing.
    FMuestra->Click = [this](int etiqueta) {
        if (etiqueta < kElementos) CambiarFuente(etiqueta);
    };
}

void WFormatoDireccion::TextosElementos() {
    // Tool tip keys are listed in element order, matching the index e.
    static const char* const cb[kElementos] = {"WConfigImprDireccTTTCBIndicativo", "WConfigImprDireccTTTCBNombre",
                                               "WConfigImprDireccTTTCBLinea1",     "WConfigImprDireccTTTCBLinea2",
                                               "WConfigImprDireccTTTCBLinea3",     "WConfigImprDireccTTTCBPais"};
    for (int e = 0; e < kElementos; ++e) {
        const QString n = NombreElemento(e);
        F[size_t(e)]->setTitle(T("WConfigImprDireccF" + n));
        CB[size_t(e)]->setText(T(QStringLiteral("WConfigImprDireccCBImprimir")));
        CB[size_t(e)]->setToolTip(T(QLatin1String(cb[e])));
        B[size_t(e)]->setText(T(QStringLiteral("WConfigImprDireccBCambiarFuente")));
        // Sizing needs the caption just set, so it comes after the setText calls.
        SitioCasilla(CB[size_t(e)], B[size_t(e)]);
        const QString tip = T("WConfigImprDireccTTTB" + n);
        B[size_t(e)]->setToolTip(tip);
        // The sample's label for the element gets the same tip as its font button.
        FMuestra->SetToolTipEtiqueta(e, tip);
    }
    FMuestra->SetTitulo(T(QStringLiteral("WConfigImprDireccFMuestra")));
}

FilaFormato WFormatoDireccion::CargarFormato() {
    // Every opening starts from the design: placeholders, the window's font.
    muestra_ = MuestraInicial(muestra_.ancho, muestra_.alto);
    // Forgetting the last dialog choice makes the first font dialog after a load open on the
    // stored font or on the default.
    dialogo_.reset();
    static const char* const placeholder[kElementos] = {"WConfigImprDireccLIndicativo", "WConfigImprDireccLNombre",
                                                        "WConfigImprDireccLLinea1",     "WConfigImprDireccLLinea2",
                                                        "WConfigImprDireccLLinea3",     "WConfigImprDireccLPais"};
    // Placeholders go in first so that an element whose stored text is blank or only spaces keeps
    // its placeholder.
    for (int e = 0; e < kElementos; ++e) PonerTexto(muestra_[e], T(QLatin1String(placeholder[e])));

    const FilaFormato fila = direcc::CargarFormatoDireccion(prefijo_, true);
    for (int e = 0; e < kElementos; ++e)
        if (!fila.textos[size_t(e)].trimmed().isEmpty()) PonerTexto(muestra_[e], fila.textos[size_t(e)]);
    // This is the call sign as the sample now holds it: the stored one, or the placeholder when
    // none is stored.
    TextoIndicativo = muestra_[Lindicativo].caption;
    // The flags first, so that the boxes' reactions to the load find no change.
    for (int e = 0; e < kElementos; ++e) formato_[e].YdImpr = fila.formato[e].YdImpr;
    for (int e = 0; e < kElementos; ++e) CB[size_t(e)]->SetValue(fila.formato[e].YdImpr ? 1 : 0);
    // The whole stored format, fonts included, replaces the working one only after the boxes are
    // set.
    formato_ = fila.formato;
    return fila;
}

EntradaMuestra WFormatoDireccion::Entrada() const {
    EntradaMuestra in;
    // Flags come from the boxes, so ticking or unticking shows at once even though formato_ keeps
    // the loaded flags.
    in.imprimir = Cajas();
    in.indicativo = TextoIndicativo;
    in.topIndicativo = TopIndicativo;
    return in;
}

void WFormatoDireccion::ComponerMuestraDireccion() {
    // Qualified so it calls the free layout function, not this member.
    direcc::ComponerMuestraDireccion(muestra_, formato_, Entrada());
    FMuestra->Mostrar(muestra_);
}

void WFormatoDireccion::CB_Click(int e) {
    // Compared against the flag in formato_, which box clicks never change; once set, modificado_
    // stays set until a save or an answer clears it.
    if ((CB[size_t(e)]->Value() != 0) != formato_[e].YdImpr) modificado_ = true;
    ComponerMuestraDireccion();
}

void WFormatoDireccion::CambiarFuente(int e) {
    FormatoElemento& el = formato_[e];
    // With no stored font name, the dialog opens on the last choice in this window, if any.
    if (!el.FontName.isEmpty()) {
        QFont f(el.FontName);
        // A stored size of zero or less leaves the family's default size.
        if (el.FontSize > 0) f.setPointSizeF(el.FontSize);
        f.setBold(el.FontBold);
        f.setItalic(el.FontItalic);
        f.setUnderline(el.FontUnderline);
        f.setStrikeOut(el.FontStrikethru);
        dialogo_ = vb::FontEffects{f, vb::PackedColor(quint32(el.FontColor))};
    }
    const std::optional<vb::FontEffects> elegida = vb::ChooseFontEffects(dialogo_, Caption(), this);
    // A cancelled dialog changes neither the format nor the modified flag.
    if (!elegida) return;
    dialogo_ = elegida;
    const QFont& f = elegida->font;
    const qint32 color = qint32(vb::PackColor(elegida->color));
    // Choosing the same font, effects and colour again does not mark a change.
    if (f.pointSizeF() != double(el.FontSize) || f.family() != el.FontName || f.underline() != el.FontUnderline ||
        f.italic() != el.FontItalic || f.bold() != el.FontBold || f.strikeOut() != el.FontStrikethru ||
        color != el.FontColor)
        modificado_ = true;
    el.FontName = f.family();
    el.FontSize = RedondearTamanyo(f.pointSizeF());
    el.FontBold = f.bold();
    el.FontItalic = f.italic();
    el.FontUnderline = f.underline();
    el.FontStrikethru = f.strikeOut();
    el.FontColor = color;
    ComponerMuestraDireccion();
}

// Saves the flags the boxes hold, with the working fonts.
void WFormatoDireccion::GuardarFormatoDireccion() { direcc::GuardarFormatoDireccion(prefijo_, formato_, Cajas()); }

void WFormatoDireccion::Aceptar() {
    vb::Pitido(vb::Boton::Aceptar);
    GuardarFormatoDireccion();
    // Cleared before Unload, so the closing question is not asked after a save.
    modificado_ = false;
    Unload();
}

void WFormatoDireccion::Form_QueryUnload(bool& cancel, int) {
    if (!modificado_) return;
    // Saving from the question always reports success.
    const int respuesta = PreguntarDatosModificados(cancel, [this] {
        GuardarFormatoDireccion();
        return true;
    });
    // Yes and No both settle the matter; any other answer keeps the flag for the next closing
    // attempt.
    if (respuesta == vb::vbYes || respuesta == vb::vbNo) modificado_ = false;
}

}  // namespace direcc
