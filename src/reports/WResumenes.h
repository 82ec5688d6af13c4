#pragma once

#include "platform/Form.h"
#include "reports/Resumen.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace vb {
class CheckBox;
class ComboBox;
class MaskedBox;
}  // namespace vb

// The summary window: the options of every summary, listing, award status,
// statistics chart and QSL-label selection, and the commands that send the
// chosen kind to the screen, a file, the printer or the map. Opened modeless
// by the main window's menus through Abrir; every option is stored as it
// changes, so the next opening of any kind starts from the last choices.
class WResumenes : public vb::Form {
    Q_OBJECT
public:
    WResumenes();

    // Opens the window for a kind ("QSOs", "DXCC", "Diploma03", ...) in
    // summary mode (diploma 0) or award-status mode (-1). A window open for
    // another kind is built again for this one.
    static void Abrir(const QString& resumen, int diploma = 0);

    // The kind and the mode, set before the window is shown.
    QString Resumen;
    int Diploma = 0;

    QLabel* LDesde;
    vb::MaskedBox* MEDesde;
    QLabel* LHasta;
    vb::MaskedBox* MEHasta;
    QLabel* LDistancia;
    QLineEdit* TBDistancia;
    QLabel* LKms;
    QLabel* LDesdeLoc;
    vb::ComboBox* CLocator;
    QLabel* LEnBlanco;
    QLabel* LModo;
    vb::ComboBox* CModo;
    QLabel* LBanda;
    vb::ComboBox* CBanda;
    QLabel* LPropa;
    vb::ComboBox* CPropa;
    QGroupBox* Frame1;
    QRadioButton* RBTrabajadas;
    QRadioButton* RBConfirmadas;
    QRadioButton* RBPdtesConfirmar;
    vb::CheckBox* CBAvisar;
    QGroupBox* Frame2;
    QRadioButton* RB1000;
    QRadioButton* RB2200;
    QGroupBox* Frame3;
    QRadioButton* RBBuro;
    QRadioButton* RBDirecta;
    QRadioButton* RBNoMarcar;
    QGroupBox* Frame4;
    QRadioButton* RBNoEnviadas;
    QRadioButton* RBPendientes;
    QRadioButton* RBTodas;
    QLabel* LAnyo;
    QLineEdit* TBAnyo;
    QPushButton* BImprimir;
    QPushButton* BAFichero;
    QPushButton* BAPantalla;
    QPushButton* BMapaEuropa;
    QPushButton* BMapaMundo;
    QPushButton* BCancelar;

    // The options as the controls hold them now.
    OpcionesResumen Opciones() const;
    // The squares of the last summary sent to the map.
    const ListaDeCuadriculas& ListaCuadriculas() const { return cuadriculas_; }

    void BAPantalla_Click();
    void BAFichero_Click();
    void BImprimir_Click();
    void BMapaEuropa_Click();
    void BMapaMundo_Click();
    void BCancelar_Click();

    void MEDesde_LostFocus();
    void MEHasta_LostFocus();
    void TBAnyo_Change();
    void TBAnyo_LostFocus();
    void TBDistancia_Change();
    void CLocator_Change();
    void CPropa_Click();

    void GuardarOpciones();
    void CargarOpciones();
    void HabilitarCBanda();
    bool ValidarOpciones();

protected:
    void Form_Load() override;

private:
    void EstadoDeDiseno();
    void DisponerParaResumen();
    void PonerTextos();
    void LlenarModos();
    void LlenarLocators();
    void LlenarBandas();
    void LlenarPropagaciones();
    void BotonMapa();
    // Runs an output command: the beep, the check, the kind's procedure.
    void Salida(const QString& destino);
    void Mapa(bool mundo);
    bool Ejecutar(const QString& destino);

    QString TextoFonia, TextoMixto, TextoTodoModo, TextoTerrestre, TextoTerrestreEME;
    int NroDiplomaResumen = 0;
    QString DescCortaResumen;
    // Also while the window builds itself: its controls' events store nothing then.
    bool CargandoOpciones = true;
    ListaDeCuadriculas cuadriculas_;
};
