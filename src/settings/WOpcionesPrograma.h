#pragma once

#include <QDateTime>

#include <functional>

#include "settings/DialogoAjustes.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vb {
class CheckBox;
class ComboBox;
class Timer;
}  // namespace vb

// The program options: button beeps, confirmations, carried fields, the
// entry clock's difference from UTC and the fields entry fills in by
// itself, with a preview of the clock as the settings on screen give it.
class WOpcionesPrograma : public DialogoAjustes {
    Q_OBJECT
public:
    WOpcionesPrograma();

    QGroupBox* FSenyal;
    QRadioButton *OBTodos, *OBAceptarCancelar, *OBAceptar, *OBNunca;
    QGroupBox* FConfirmacion;
    vb::CheckBox *CBAnyadir, *CBModificar, *CBBorrar;
    QGroupBox* FArrastrar;
    QRadioButton *OBTodosCampos, *OBTodosMenosIndicativo, *OBNinguno, *OBPersonalizado;
    QPushButton* BSeleccionar;
    QGroupBox* FHora;
    vb::CheckBox* CBUTC;
    QLabel* LHora;
    vb::ComboBox* CBMasMEnos;
    QLineEdit* TBHora;
    QLabel* Label1;
    QRadioButton *RBVerano, *RBInvierno;
    QGroupBox* FRelojes;
    QLabel *LHoraPC, *LHoraPCActual, *LHoraMarel, *LHoraMarelActual;
    QGroupBox* FAsumir;
    vb::CheckBox *CBNombre, *CBPoblacion, *CBLocator, *CBMiIndicativo, *CBMiLocator, *CBHora;
    QPushButton* BAceptar;
    QPushButton* BCancelar;
    vb::Timer* Timer1;

    // The computer's clock the preview reads; tests set their own.
    std::function<QDateTime()> RelojSistema;
    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void Crear();
    void Conectar();
    void AplicarTextos();
    void VaciarControles();
    void CargarOpciones();
    bool GuardarOpciones();
    bool GuardarAjustes() override { return GuardarOpciones(); }

    void OBSenyal_Click(int nivel);
    void OBArrastre_Click(int modo);
    void CB_Click(vb::CheckBox* casilla, bool guardado);
    void CBUTC_Click();
    void CBMasMEnos_Click();
    void TBHora_Change();
    void RBVerano_Click();
    void RBInvierno_Click();
    void BSeleccionar_Click();
};
