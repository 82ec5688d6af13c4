#pragma once

#include "platform/Form.h"

// A window of settings: Aceptar stores them and closes, Cancelar closes;
// closing it with changes not stored asks whether to store them first
// ("DatosModificados").
class DialogoAjustes : public vb::Form {
    Q_OBJECT
public:
    using vb::Form::Form;

    bool Modificado() const { return modificado_; }

    void BAceptar_Click();
    void BCancelar_Click();

protected:
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

    // Stores the window's values; false when they were refused or could not
    // be stored (said already), and the window stays open.
    virtual bool GuardarAjustes() = 0;

    bool modificado_ = false;
};
