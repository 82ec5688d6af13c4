#pragma once

#include <array>

#include "settings/DialogoAjustes.h"
#include "settings/OrdenCampos.h"

class QPushButton;

namespace vb {
class CheckBox;
}

// The choice of the fields that the custom carry-over mode keeps for the
// next contact: one box per entry field, saved by the dialog itself.
class WSelecArrastre : public DialogoAjustes {
    Q_OBJECT
public:
    WSelecArrastre();

    // The boxes in field-list order (CBFecha ... CBRig).
    vb::CheckBox* Casilla(int indice) const { return casillas_[indice]; }
    QPushButton* BAceptar;
    QPushButton* BCancelar;

protected:
    void Form_Load() override;

private:
    void CB_Click(int indice);
    bool GuardarCamposArrastre();
    bool GuardarAjustes() override { return GuardarCamposArrastre(); }

    std::array<vb::CheckBox*, kNroCamposOrden> casillas_{};
};
