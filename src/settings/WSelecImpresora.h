#pragma once

#include "settings/DialogoAjustes.h"

class QPushButton;

namespace vb {
class ComboBox;
}

// The choice of the printer that all of the program's printing uses, among
// the installed ones: stored in the settings row (Impresora) and made the
// current printer at once.
class WSelecImpresora : public DialogoAjustes {
    Q_OBJECT
public:
    WSelecImpresora();

    vb::ComboBox* CSeleImpresora;
    QPushButton* BAceptar;
    QPushButton* BCancelar;

    void CSeleImpresora_Click();

protected:
    void Form_Load() override;

private:
    // The printer name the list's selection stands for (vb::kImpresoraPdf
    // for its last entry, the PDF file).
    QString Elegida() const;
    // False when the choice could not be stored (reported already).
    bool GuardarImpresora();
    bool GuardarAjustes() override { return GuardarImpresora(); }

    // Whether the system listed any printer at the last load.
    bool hayImpresoras_ = false;
};
