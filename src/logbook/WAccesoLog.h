#pragma once

#include <QVector>

#include "platform/Form.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
namespace vb {
class ComboBox;
class FlexGrid;
class MaskedBox;
}  // namespace vb

// Finds stored contacts by call or prefix, date and time, record number or
// square, and hands the one chosen on to the contact, station-information
// and browse windows or to the QSL print queue.
class WAccesoLog : public vb::Form {
    Q_OBJECT
public:
    WAccesoLog();

    // "Indicativo", "Fecha", "Registro" or "Cuadricula"; set before the
    // window is shown.
    QString TipoAcceso;

    QLabel* LEtiq1;
    QLineEdit* TBIndicativo;
    vb::MaskedBox* MEFecha;
    QCheckBox* CBSoloEstacion;
    QLabel* LDesdeLas;
    vb::MaskedBox* MEHoraInic;
    QLabel* LALas;
    vb::MaskedBox* MEHoraFin;
    QLabel* LBanda;
    vb::ComboBox* CBanda;
    QProgressBar* BarraProgreso;
    vb::FlexGrid* FGQSOs;
    QPushButton* BConsultar;
    QPushButton* BModificar;
    QPushButton* BBorrar;
    QPushButton* BHojear;
    QPushButton* BDatosDisp;
    QPushButton* BEtiqueta;
    QPushButton* BAceptar;
    QPushButton* BCancelar;

    // The record number of each listed row, by grid row (row 0 is the header).
    QVector<qint32> NrosRegistro;

    void BAceptar_Click();
    void BCancelar_Click();
    void CBanda_Click();
    void CBSoloEstacion_Click();
    void TBIndicativo_Change();
    void BConsultar_Click();
    void BModificar_Click();
    void BBorrar_Click();
    void FGQSOs_DblClick();
    void BDatosDisp_Click();
    void BHojear_Click();
    void BEtiqueta_Click();

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;

private:
    bool EsRegistro() const { return TipoAcceso == QLatin1String("Registro"); }
    void BuscarQSOs();
    void VaciarRejilla();
    void HabilitarBotones();
    void LeerOpcionesAcceso();
    void GuardarOpcionesAcceso();
    // The record the actions work on; 0 (after its message) when there is none.
    qint32 ElegirRegistro();
    void AbrirDatosLog(const QString& accion);
    void PonerFocoEntrada();

    bool CargandoOpciones = false;
    QList<QWidget*> soloFecha_;
    QList<QWidget*> banda_;
};
