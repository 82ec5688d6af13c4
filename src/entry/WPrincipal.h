#pragma once

#include "platform/Form.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;

// The main window.
class WPrincipal : public vb::Form {
    Q_OBJECT
public:
    WPrincipal();

    QMenuBar* Menu;
    QMenu* Archivo;
    QMenu* Configuracion;
    QAction* Salir;
    QAction* OpcIdioma;

    void Salir_Click();
    void OpcIdioma_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void AplicarTextosPrincipal();
};

// The main window's caption: the text of "WPrincipal" and the own main call
// sign as stored now.
void ActualizarTituloPrincipal();
