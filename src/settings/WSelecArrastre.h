#pragma once

#include <array>

#include "platform/Form.h"
#include "settings/OrdenCampos.h"

class QPushButton;

namespace vb {
class CheckBox;
}

// The choice of the fields that the custom carry-over mode keeps for the
// next contact: one box per entry field, saved by the dialog itself.
class WSelecArrastre : public vb::Form {
    Q_OBJECT
public:
    WSelecArrastre();

    // The boxes in field-list order (CBFecha ... CBRig).
    vb::CheckBox* Casilla(int indice) const { return casillas_[indice]; }
    QPushButton* BAceptar;
    QPushButton* BCancelar;
    bool Modificado() const { return modificado_; }

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    void CB_Click(int indice);
    void BAceptar_Click();
    void BCancelar_Click();
    bool GuardarCamposArrastre();

    std::array<vb::CheckBox*, kNroCamposOrden> casillas_{};
    bool modificado_ = false;
};
