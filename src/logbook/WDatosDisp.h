#pragma once

#include "platform/Form.h"

class QLabel;
class QPushButton;
namespace vb {
class FlexGrid;
class SSTab;
}  // namespace vb

// Everything known about one station on four tabs: distance and bearings,
// its entity, the earlier contacts and its personal data. Read only; it
// remembers the tab last shown.
class WDatosDisp : public vb::Form {
    Q_OBJECT
public:
    WDatosDisp();

    // "Registro": the station of contact NroRegistro; any other value: the
    // call sign Indicativo.
    QString TipoAcceso;
    qint32 NroRegistro = 0;
    QString Indicativo;

    vb::SSTab* SSTab1;
    vb::FlexGrid* FGQSOs;
    QPushButton* BAceptar;

    void SSTab1_Click(int previousTab);
    void BAceptar_Click();

protected:
    void Form_Load() override;

private:
    QLabel* Etiqueta(const QString& nombre) const;
    void LimpiarDatosEstacion();
    void LeerPestanyaDatosDisp();
    void GuardarPestanyaDatosDisp();

    bool leyendoPestanya_ = false;
};
