#pragma once

#include "platform/Form.h"

class QLineEdit;

// The own station's data: call signs, name, locators and the two postal
// addresses, kept in the settings row. While no main call sign is stored it
// cannot be closed without storing a valid one.
class WDatosEstacion : public vb::Form {
    Q_OBJECT
public:
    WDatosEstacion();

    void BAceptar_Click();
    void BCancelar_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    bool ValidarDatosEstacion();
    void GuardarDatosEstacion();
    QLineEdit* Caja(const char* nombre) const;

    bool DatosCambiados = false;
};
