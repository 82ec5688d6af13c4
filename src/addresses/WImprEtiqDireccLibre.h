#pragma once

#include "addresses/CajasDireccion.h"
#include "addresses/WEtiquetas.h"

class QGroupBox;
class QLabel;
class QLineEdit;

// Address labels of an address typed for the occasion: six boxes, enabled
// by the stored print flags, and the sample laid out again at every
// keystroke; the typed lines stay when the format window closes.
class WImprEtiqDireccLibre : public direcc::WEtiquetas {
    Q_OBJECT
public:
    WImprEtiqDireccLibre();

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
    QGroupBox* Frame1;

protected:
    void Form_Load() override;
    direcc::EntradaMuestra Entrada() const override;
    void Recargar() override;

private:
    void CargarFormatoEtiquetas();
    void HabilitarCajasEtiquetas() { cajas_.Habilitar(formato_); }
    direcc::CajasDireccion cajas_;
    bool cargando_ = false;
};
