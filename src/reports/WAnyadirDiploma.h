#pragma once

#include "platform/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the short name and the description of one free award slot. The
// caller sets NroDiploma, shows the window modally and reads NomDiploma and
// DescDiploma back; an empty NomDiploma means that nothing is to be stored.
// Aceptar takes only a name the slot can have (ComprobarNombreDiploma).
class WAnyadirDiploma : public vb::Form {
    Q_OBJECT
public:
    WAnyadirDiploma();

    int NroDiploma = 0;
    QString NomDiploma;
    QString DescDiploma;

    QLabel* LTNroDiploma;
    QLabel* LVNroDiploma;
    QLabel* LTNombre;
    QLineEdit* TBNombre;
    QLabel* LTDesc;
    QLineEdit* TBDesc;
    QPushButton* BAceptar;
    QPushButton* BCancelar;

    void BAceptar_Click();
    void BCancelar_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_Unload(bool& cancel) override;

private:
    // Shows why the typed name cannot be taken and puts the focus on it;
    // false then.
    bool NombreAceptable();
};
