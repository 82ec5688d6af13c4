#pragma once

#include "platform/Form.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace vb {
class CheckBox;
}

// The notice that the data went into the QSL print queue, with the choice of
// never showing it again.
class WAvisoCola : public vb::Form {
    Q_OBJECT
public:
    WAvisoCola();

    QGroupBox* Frame1;
    QLabel* LTexto;
    vb::CheckBox* CBNoVerMas;
    QPushButton* BAceptar;

    void BAceptar_Click();

protected:
    void Form_Load() override;
};
