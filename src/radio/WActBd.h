#pragma once

#include "platform/Form.h"

class QGroupBox;
class QLabel;
class QPushButton;

// The update of the VHF call-sign list from a dBase file.
class WActBd : public vb::Form {
    Q_OBJECT
public:
    WActBd();

    QPushButton* BActualizar;
    QPushButton* BCancelar;
    QLabel* LInfo;
    QGroupBox* FDireccion;

    void BActualizar_Click();
    void BCancelar_Click();

protected:
    void Form_Load() override;
};

// The folder the file dialog of the update starts in: the usual folders of
// the list's files when one holds a VHF*.DBF file, else the program folder.
QString CarpetaInicialVHF();
