#pragma once

#include <array>

#include "addresses/CajasDireccion.h"
#include "addresses/WSobre.h"

class QLabel;
class QLineEdit;

// The envelope of an address typed for the occasion: six boxes, enabled by
// the stored print flags, and the sample laid out again at every keystroke.
class WImprDireccLibre : public direcc::WSobre {
    Q_OBJECT
public:
    WImprDireccLibre();

    QLabel* LIndicativo1;
    QLineEdit* TBIndicativo;
    QLabel* LNombre1;
    QLineEdit* TBNombre;
    QLabel* LLinea11;
    QLineEdit* TBLinea1;
    QLabel* LLinea21;
    QLineEdit* TBLinea2;
    QLabel* LLinea31;
    QLineEdit* TBLinea3;
    QLabel* LPais1;
    QLineEdit* TBPais;

    // The boxes and their captions in element order.
    std::array<QLineEdit*, direcc::kElementos> Cajas() const;
    std::array<QLabel*, direcc::kElementos> Rotulos() const;

protected:
    void Form_Load() override;
    direcc::EntradaMuestra Entrada() const override;
    void Recargar() override;

private:
    void CargarFormatoSobre();
    void HabilitarCajasSobre();
    direcc::CajasDireccion cajas_;
    bool cargando_ = false;
};
