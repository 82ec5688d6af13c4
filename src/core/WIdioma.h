/*
 * Declares the language dialog, whose controls are public and whose change flag decides whether
 * closing asks.
 */
#pragma once

#include "platform/Form.h"

class QPushButton;
class QRadioButton;

// The language dialog: Spanish, English or Catalan.
class WIdioma : public vb::Form {
    Q_OBJECT
public:
    WIdioma();

    QRadioButton* OBEspanyol;
    QRadioButton* OBIngles;
    QRadioButton* OBCatalan;
    QPushButton* BAceptar;
    QPushButton* BCancelar;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    void OB_Click(int idioma);
    void BAceptar_Click();
    void BCancelar_Click();
    void GuardarIdioma();

    // Set by an option click that differs from Idioma; cleared by a load, a save or a Yes or No
    // answer.
    bool modificado_ = false;
};
