#pragma once

#include "platform/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The print options: whether printed pages keep a margin for punching holes
// (MargenPapel, read by every printout through the settings mirror) and the
// number of lines per page of the printed logbook listing (NroLineasLog).
class WOpcionesImpresion : public vb::Form {
    Q_OBJECT
public:
    WOpcionesImpresion();

    QGroupBox* Frame1;
    QLabel* LMargen;
    QRadioButton* OBSi;
    QRadioButton* OBNo;
    QGroupBox* FListadoLog;
    QLabel* LNroLineas;
    QLineEdit* TBNroLineas;
    QPushButton* BAceptar;
    QPushButton* BCancelar;

    bool Modificado() const { return modificado_; }

    void BAceptar_Click();
    void BCancelar_Click();
    void OBsi_Click();
    void OBno_Click();
    void TBNroLineas_Change();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    // False when the row could not be written (reported already).
    bool GuardarOpcionesImpresion();

    bool modificado_ = false;
};
