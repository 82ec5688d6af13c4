#pragma once

#include "platform/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Puts a number of blank labels into the QSL print queue, to be filled in by
// hand once printed with the rest of the queue.
class WEtiqQSLVacias : public vb::Form {
    Q_OBJECT
public:
    WEtiqQSLVacias();

    QLabel* LNroEtiq;
    QLineEdit* TBNroEtiq;
    QPushButton* BImprimir;
    QPushButton* BCancelar;

    void TBNroEtiq_Change();
    void TBNroEtiq_GotFocus();
    void BImprimir_Click();
    void BCancelar_Click();

protected:
    void Form_Load() override;
};
