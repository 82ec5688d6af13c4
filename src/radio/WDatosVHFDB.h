#pragma once

#include "platform/Form.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// One entry of the VHF call-sign list, read only.
class WDatosVHFDB : public vb::Form {
    Q_OBJECT
public:
    WDatosVHFDB();

    // The entry to show, by its call and locator.
    QString Indicativo;
    QString Locator;

    QLineEdit* TBCall;
    QLineEdit* TBDXCCWAE;
    QLineEdit* TBLocator;
    QLineEdit* TBNewOldCa;
    QLineEdit* TBPRaddresse;
    QLineEdit* TBCluster;
    QLineEdit* TBEMail;
    QLineEdit* TBVorname;
    QPlainTextEdit* TBAktivitTe;
    QPlainTextEdit* TBRig;
    QLineEdit* TBNofCwLpm;
    QLineEdit* TBNofSSB;
    QLineEdit* TBUpDate;
    QPushButton* BAceptar;

    void BAceptar_Click();

protected:
    void Form_Load() override;
};

// The captions of the list's 13 columns, in table order: the browse grid's
// headers and the entry window's labels.
QStringList CaptionsColumnasVHF();
