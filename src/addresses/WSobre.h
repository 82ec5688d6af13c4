#pragma once

#include "addresses/FormatoDireccion.h"
#include "addresses/MuestraDireccion.h"
#include "platform/Form.h"

class QPushButton;

namespace direcc {

class MarcoMuestraDireccion;

// What the two envelope print windows share: the sample block laid out from
// the stored envelope format, the print button (the window stays open for
// another envelope), the change-format button after which the window reads
// the format again, saved or not, and the close button.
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
    void ComponerMuestraDireccion();

    FormatoDireccion formato_;
    MuestraDireccion muestra_;

private:
    void BCambiarFormato_Click();
};

}  // namespace direcc
