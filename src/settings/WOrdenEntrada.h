#pragma once

#include <array>

#include "platform/Form.h"
#include "settings/OrdenCampos.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The entry order dialog: one box per entry field (TBOrden(0) to
// TBOrden(23), in list order) with the field's place in the Tab order of
// the entry windows.
class WOrdenEntrada : public vb::Form {
    Q_OBJECT
public:
    WOrdenEntrada();

    QLineEdit* TBOrden(int indice) const { return cajas_[indice]; }
    QPushButton* BAceptar;
    QPushButton* BCancelar;
    bool Modificado() const { return modificado_; }

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    void TBOrden_Change(int indice);
    void BAceptar_Click();
    void BCancelar_Click();
    bool ValidarYGuardarOrden();

    std::array<QLineEdit*, kNroCamposOrden> cajas_{};
    std::array<qint16, kNroCamposOrden> OrdenInicial{};
    bool modificado_ = false;
};
