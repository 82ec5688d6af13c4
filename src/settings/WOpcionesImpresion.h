#pragma once

#include "settings/DialogoAjustes.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The print options: whether printed pages keep a margin for punching holes
// (MargenPapel, read by every printout through the settings mirror) and the
// number of lines per page of the printed logbook listing (NroLineasLog).
class WOpcionesImpresion : public DialogoAjustes {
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


    void OBsi_Click();
    void OBno_Click();
    void TBNroLineas_Change();

protected:
    void Form_Load() override;

private:
    // False when the row could not be written (reported already).
    bool GuardarOpcionesImpresion();
    bool GuardarAjustes() override { return GuardarOpcionesImpresion(); }
};
