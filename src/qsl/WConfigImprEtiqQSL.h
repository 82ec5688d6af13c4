#pragma once

#include <array>

#include "platform/Form.h"
#include "qsl/ConfigQSL.h"
#include "qsl/EtiquetaQSL.h"
#include "qsl/GeometriaEtiquetas.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vb {
class CheckBox;
class ComboBox;
class SSTab;
}  // namespace vb

namespace qsl {
class MarcoMuestra;
}

// The QSL label settings: fonts of the five groups, the optional lines, the
// label's language and frequency form, the sheet type and the format, with
// a sample label that follows every change; a sheet of sample labels can be
// printed from the unsaved state.
class WConfigImprEtiqQSL : public vb::Form {
    Q_OBJECT
public:
    WConfigImprEtiqQSL();

    QLabel* LTipoEtiq;
    vb::ComboBox* CTipoEtiq;
    vb::CheckBox* CBUltimaLinea;
    vb::SSTab* SSTab2;
    vb::SSTab* SSTab1;
    QGroupBox* FCabecera;
    QGroupBox* FIdioma;
    QGroupBox* FIndicativo;
    QGroupBox* FDatos;
    QGroupBox* FFrecuencia;
    QGroupBox* FUsuario;
    QGroupBox* FInfo;
    QGroupBox* FComentario;
    QGroupBox* FLocator;
    QGroupBox* FLocatorCorr;
    QGroupBox* FPropa;
    vb::CheckBox* CBCabecera;
    vb::CheckBox* CBIndicativo;
    vb::CheckBox* CBDatos;
    vb::CheckBox* CBUsuario;
    vb::CheckBox* CBInfo;
    QPushButton* BCabecera;
    QPushButton* BIndicativo;
    QPushButton* BDatos;
    QPushButton* BUsuario;
    QPushButton* BInfo;
    QRadioButton* OBIngles;
    QRadioButton* OBEspanyol;
    QRadioButton* OBMHz;
    QRadioButton* OBMHzKHz;
    QRadioButton* OBImprimirComentario;
    QRadioButton* OBNoImprimirComentario;
    QLineEdit* TBUsuario;
    vb::ComboBox* CLocator;
    vb::ComboBox* CLocatorCorr;
    vb::ComboBox* CPropa;
    std::array<qsl::MarcoMuestra*, 2> FMuestra;
    QPushButton* BEtiqUsu;
    QPushButton* BImprMuestra;
    QPushButton* BAceptar;
    QPushButton* BCancelar;

    // For tests and the queue window: the sample as composed and the sheet
    // of the chosen type.
    const qsl::MuestraQSL& Muestra() const { return muestra_; }
    const GeometriaHoja& Hoja() const { return hoja_; }
    bool Modificado() const { return modificado_; }

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    void ComponerMuestraQSL();
    void EstablecerGeometria();
    void GuardarConfigQSL();
    qsl::OpcionesMuestra Opciones() const;
    void ImprimirMuestraQSL(qint32 x, qint32 y);
    void CambiarFuente(qsl::Grupo grupo);
    void Cambio(bool distinto, bool componer);

    void BAceptar_Click();
    void BCancelar_Click();
    void BEtiqUsu_Click();
    void BImprMuestra_Click();
    void CTipoEtiq_Click();

    qsl::MuestraQSL muestra_;
    std::array<FuenteGrupo, kNroGruposFuente> fuentes_;
    ConfigQSL guardada_;  // the row as read, against which changes are judged
    QString textoTipo_, textoLocator_, textoLocatorCorr_, textoPropa_;
    bool modificado_ = false;
    bool cargando_ = false;
    GeometriaHoja hoja_;
    GeometriaUsuario usuario_;
    QString tipoAnterior_;
};
