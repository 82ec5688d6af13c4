#pragma once

#include <array>

#include "settings/DialogoAjustes.h"
#include "settings/OrdenCampos.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The entry order dialog: one box per entry field (TBOrden(0) to
// TBOrden(23), in list order) with the field's place in the Tab order of
// the entry windows.
class WOrdenEntrada : public DialogoAjustes {
    Q_OBJECT
public:
    WOrdenEntrada();

    QLineEdit* TBOrden(int indice) const { return cajas_[indice]; }
    QPushButton* BAceptar;
    QPushButton* BCancelar;

protected:
    void Form_Load() override;

private:
    void TBOrden_Change(int indice);
    bool ValidarYGuardarOrden();
    bool GuardarAjustes() override { return ValidarYGuardarOrden(); }

    std::array<QLineEdit*, kNroCamposOrden> cajas_{};
    std::array<qint16, kNroCamposOrden> OrdenInicial{};
};
