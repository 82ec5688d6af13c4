#pragma once

#include <array>

#include "addresses/FormatoDireccion.h"
#include "addresses/MuestraDireccion.h"
#include "platform/Form.h"

class QPushButton;

namespace direcc {

class MarcoMuestraDireccion;

// What the envelope and address-label print windows share: the sample block
// laid out from the stored format, the print button (the window stays open
// for another print), the change-format button after which the window reads
// the format again, saved or not, and the close button. Envelopes are the
// default; the label windows print sheets and open their own format window.
class WSobre : public vb::Form {
    Q_OBJECT
public:
    MarcoMuestraDireccion* FMuestra = nullptr;
    QPushButton* BCambiarFormato = nullptr;
    QPushButton* BImprimir = nullptr;
    QPushButton* BCancelar = nullptr;

    qint16 TopIndicativo = 0;

    const FormatoDireccion& Formato() const { return formato_; }
    const MuestraDireccion& Muestra() const { return muestra_; }

protected:
    using vb::Form::Form;

    // The sample frame and the three buttons at their places, twips.
    void CrearSobre(const QRectF& muestra, const QPointF& cambiar, const QPointF& imprimir, const QPointF& cancelar);
    // The sample's frame title and the buttons' captions; the close button's
    // tool tip differs between the windows.
    void TextosSobre(const char* tipCancelar);
    virtual EntradaMuestra Entrada() const = 0;
    // Reads what the window shows again once the format window has closed.
    virtual void Recargar() = 0;
    virtual void Imprimir();
    // Shows the format window modally.
    virtual void AbrirFormato();
    void ComponerMuestraDireccion();

    // The address of a window of a stored address, from its settings row or,
    // when the hand-over names an address-book entry, from the book. False
    // when that entry is gone: it is reported and the window closes.
    bool DireccionGuardada(const FilaFormato& fila, std::array<QString, kElementos>& textos);

    FormatoDireccion formato_;
    MuestraDireccion muestra_;

private:
    void BCambiarFormato_Click();
};

}  // namespace direcc
