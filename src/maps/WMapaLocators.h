#pragma once

#include "maps/SeleccionLocators.h"
#include "platform/Controls.h"
#include "platform/Form.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The squares and entities chooser: the squares (or DXCC entities) worked,
// confirmed or awaiting confirmation on a band by one propagation class,
// shown on a map or written as a quick summary. Its choices are stored as
// they change.
class WMapaLocators : public vb::Form {
    Q_OBJECT
public:
    WMapaLocators();

    // "Mapa" or "Resumen": squares; "ResumenDXCC": entities.
    QString Opcion;

    QGroupBox* Frame1;
    QRadioButton* RBTrabajadas;
    QRadioButton* RBConfirmadas;
    QRadioButton* RBPdtesConfirmar;
    QGroupBox* FTipoPropa;
    QRadioButton* RBTerrestre;
    QRadioButton* RBEME;
    QRadioButton* RBTerrEME;
    QRadioButton* RBSatelite;
    QLabel* LBanda;
    vb::ComboBox* CBanda;
    QPushButton* BAPantalla;
    QPushButton* BAFichero;
    QPushButton* BImprimir;
    QPushButton* BMapaEuropa;
    QPushButton* BMapaMundo;
    QPushButton* BCancelar;

    void RBTrabajadas_Click();
    void RBConfirmadas_Click();
    void RBPdtesConfirmar_Click();
    void CBanda_Click();
    void RBTerrestre_Click();
    void RBEME_Click();
    void RBTerrEME_Click();
    void RBSatelite_Click();
    void BMapaEuropa_Click();
    void BMapaMundo_Click();
    void BCancelar_Click();
    void BAPantalla_Click();
    void BAFichero_Click();
    void BImprimir_Click();

    // The choice the controls show.
    EleccionLocators Eleccion() const;

protected:
    void Form_Load() override;

private:
    bool SeleccionarLocators();
    void CargarOpcionesLocators();
    void GuardarOpcionesLocators();
    void HabilitarBanda();
    void PrepararMapaLocators(const QString& tipoDeMapa);
    void Resumir(const QString& destino);
    bool Entidades() const { return Opcion == QLatin1String("ResumenDXCC"); }

    bool CargandoOpcionesLocators = false;
};
