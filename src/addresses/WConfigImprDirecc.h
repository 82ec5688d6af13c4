#pragma once

#include "addresses/WFormatoDireccion.h"

class QPushButton;

// The envelope format: for each element of the address block whether it is
// printed and in which font, on a sample with the own main address; a
// sample envelope prints what the window shows, saved or not.
class WConfigImprDirecc : public direcc::WFormatoDireccion {
    Q_OBJECT
public:
    WConfigImprDirecc();

    QPushButton* BImprMuestra;
    QPushButton* BAceptar;
    QPushButton* BCancelar;

protected:
    void Form_Load() override;

private:
    void BImprMuestra_Click();
    void BCancelar_Click();
};
