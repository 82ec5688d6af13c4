#pragma once

#include "addresses/WFormatoDireccion.h"
#include "qsl/GeometriaEtiquetas.h"

class QLabel;
class QPushButton;

namespace vb {
class ComboBox;
}

// The address-label format: the envelope format window's elements on the
// label columns, plus the sheet type, whether the last row of a sheet is
// printed, and the user's own sheet. The sample is one label of the chosen
// sheet; a sample sheet prints what the window shows, saved or not.
class WConfigImprEtiqDirecc : public direcc::WFormatoDireccion {
    Q_OBJECT
public:
    WConfigImprEtiqDirecc();

    QLabel* LTipoEtiq;
    vb::ComboBox* CTipoEtiq;
    vb::CheckBox* CBUltimaLinea;
    QPushButton* BEtiqUsu;
    QPushButton* BImprMuestra;
    QPushButton* BAceptar;
    QPushButton* BCancelar;

    // The sheet the sample follows.
    const GeometriaHoja& Hoja() const { return hoja_; }

protected:
    void Form_Load() override;
    direcc::EntradaMuestra Entrada() const override;
    void GuardarFormatoDireccion() override;

private:
    void CTipoEtiq_Click();
    void CBUltimaLinea_Click();
    void BEtiqUsu_Click();
    void BImprMuestra_Click();
    void BCancelar_Click();
    void CargarGeometriaEtiqueta();

    bool cargando_ = false;
    QString tipoCargado_;
    bool ultimaLineaCargada_ = false;
    GeometriaUsuario usuario_;
    GeometriaHoja hoja_;
};
