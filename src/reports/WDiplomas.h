#pragma once

#include "platform/Form.h"

class QPushButton;
namespace vb {
class FlexGrid;
}

// The award slots dialog: lists the ten slots, names a free one (Añadir)
// and frees a named one, emptying its references in every contact
// (Borrar). Every change is stored as it is made.
class WDiplomas : public vb::Form {
    Q_OBJECT
public:
    WDiplomas();

    vb::FlexGrid* FGLista;
    QPushButton* BAnyadir;
    QPushButton* BBorrar;
    QPushButton* BAceptar;

    void BAnyadir_Click();
    void BBorrar_Click();
    void BAceptar_Click();
    void FGLista_Click();

protected:
    void Form_Load() override;

private:
    void CargarListaDiplomas();
    void ActualizarBotonBorrar();
    QString Celda(int columna) const;
};

// The command of the main window's award settings: shows the dialog
// modally, then refreshes what shows the slot names (AvisarCambioDiplomas).
void ConfigurarDiplomas();
