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

    // The VHF call-sign list.
    QMenu* BDVHF;
    QAction* VHFDBAccQSO;
    QAction* AcIndicativo;
    QAction* AcLocator;
    QAction* HojearIndicativoBDVHF;
    QAction* HojearCuadriculaBDVHF;
    QAction* ActBd;

    void Salir_Click();
    void OpcIdioma_Click();
    void VHFDBAccQSO_Click();
    void AcIndicativo_Click();
    void AcLocator_Click();
    void HojearIndicativoBDVHF_Click();
    void HojearCuadriculaBDVHF_Click();
    void ActBd_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void AplicarTextosPrincipal();
    void CrearMenuBDVHF();
    void AplicarTextosBDVHF();
};

// The main window's caption: the text of "WPrincipal" and the own main call
// sign as stored now.
void ActualizarTituloPrincipal();
