#pragma once

#include <QPointF>

#include <array>
#include <optional>

#include "addresses/FormatoDireccion.h"
#include "addresses/MuestraDireccion.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

class QGroupBox;
class QPushButton;

namespace vb {
class CheckBox;
}

namespace direcc {

class MarcoMuestraDireccion;

// What the two address format windows (envelopes and address labels) share:
// a frame per element with its print box and font button, the sample block
// with the own main address, the working format whose print flags keep the
// loaded values, the modified flag and the closing question. Each window
// adds its own buttons and whatever else it stores.
class WFormatoDireccion : public vb::Form {
    Q_OBJECT
public:
    std::array<QGroupBox*, kElementos> F{};
    std::array<vb::CheckBox*, kElementos> CB{};
    std::array<QPushButton*, kElementos> B{};
    MarcoMuestraDireccion* FMuestra = nullptr;

    QString TextoIndicativo;
    qint16 TopIndicativo = 0;

    // For tests and the print windows: the working format, the sample as
    // laid out, the print flags the boxes hold.
    const FormatoDireccion& Formato() const { return formato_; }
    const MuestraDireccion& Muestra() const { return muestra_; }
    std::array<bool, kElementos> Cajas() const;
    bool Modificado() const { return modificado_; }

protected:
    WFormatoDireccion(const QString& name, Prefijo prefijo);

    // Builds the six frames at their places (left, top), 3135 x 615 each,
    // and the sample frame.
    void CrearElementos(const std::array<QPointF, kElementos>& marcos, const QRectF& muestra);
    // Texts of the frames, boxes, buttons and sample placeholders.
    void TextosElementos();
    // Loads the format (prefix, own main address), the boxes after the
    // flags; ends the program without a settings row. Answers the row.
    FilaFormato CargarFormato();
    // The sample from the boxes, the working fonts and the texts loaded.
    virtual EntradaMuestra Entrada() const;
    void ComponerMuestraDireccion();
    // Saves the boxes and the working fonts; the address-label window adds
    // its own columns.
    virtual void GuardarFormatoDireccion();

    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Aceptar();

    FormatoDireccion formato_;
    MuestraDireccion muestra_;
    bool modificado_ = false;

private:
    void CB_Click(int elemento);
    void CambiarFuente(int elemento);

    Prefijo prefijo_;
    // The font dialog of the window opens on what it showed last.
    std::optional<vb::FontEffects> dialogo_;
};

// The frame title of the format windows: bold, dark red.
void TituloMarcoFormato(QGroupBox* marco);

}  // namespace direcc
