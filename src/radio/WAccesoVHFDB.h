#pragma once

#include "platform/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
namespace vb {
class FlexGrid;
}

// The look-up of the VHF call-sign list by the beginning of a call or by a
// square.
class WAccesoVHFDB : public vb::Form {
    Q_OBJECT
public:
    WAccesoVHFDB();

    // "Indicativo": by call; any other value: by square.
    QString TipoAcceso;

    QGroupBox* Frame1;
    QLabel* LInfo;
    QPushButton* BActualizar;
    QLabel* LEtiq1;
    QLineEdit* TBIndicativo;
    QProgressBar* BarraProgreso;
    vb::FlexGrid* FGQSOs;
    QPushButton* BConsultar;
    QPushButton* BDatosDisp;
    QPushButton* BHojear;
    QPushButton* BAceptar;
    QPushButton* BCancelar;

    void TBIndicativo_Change();
    void BAceptar_Click();
    void BConsultar_Click();
    void FGQSOs_DblClick();
    void BDatosDisp_Click();
    void BHojear_Click();
    void BActualizar_Click();
    void BCancelar_Click();

protected:
    void Form_Load() override;

private:
    bool PorIndicativo() const { return TipoAcceso == QLatin1String("Indicativo"); }
    void HabilitarBotones();
    void VaciarRejilla();
    void EnfocarIndicativo();
    void BuscarEnVHFDB();
    void Consultar();
    QString Celda(int columna) const;
};
