#pragma once

#include "platform/Form.h"

class QPushButton;

namespace vb {
class ComboBox;
}

// The choice of the printer that all of the program's printing uses, among
// the installed ones: stored in the settings row (Impresora) and made the
// current printer at once.
class WSelecImpresora : public vb::Form {
    Q_OBJECT
public:
    WSelecImpresora();

    vb::ComboBox* CSeleImpresora;
    QPushButton* BAceptar;
    QPushButton* BCancelar;

    bool Modificado() const { return modificado_; }

    void BAceptar_Click();
    void BCancelar_Click();
    void CSeleImpresora_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    // The printer name the list's selection stands for (vb::kImpresoraPdf
    // for its last entry, the PDF file).
    QString Elegida() const;
    // False when the choice could not be stored (reported already).
    bool GuardarImpresora();

    bool modificado_ = false;
};
