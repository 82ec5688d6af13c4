#pragma once

#include <array>

#include "platform/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct GeometriaUsuario;
namespace vb {
class CheckBox;
}

// The user label sheet in millimetres, for QSL labels or for address labels
// (Tipo). Callers read the sheet from the database again once it closes.
class WConfigEtiqUsuario : public vb::Form {
    Q_OBJECT
public:
    WConfigEtiqUsuario();

    // "Direccion": the address labels' sheet; any other text the QSL labels'.
    QString Tipo;

    QGroupBox* FMargen;
    QGroupBox* FNroEtiq;
    QGroupBox* FTamanyo;
    QGroupBox* FSeparacion;
    QGroupBox* Frame1;
    QLabel* LMargenSup;
    QLabel* LMargenIzq;
    QLabel* LNroEtiqH;
    QLabel* LNroEtiqV;
    QLabel* LAncho;
    QLabel* LAlto;
    QLabel* LSepH;
    QLabel* LSepV;
    QLineEdit* TBMargenSup;
    QLineEdit* TBMargenIzq;
    QLineEdit* TBNroEtiqH;
    QLineEdit* TBNroEtiqV;
    QLineEdit* TBAncho;
    QLineEdit* TBAlto;
    QLineEdit* TBSepH;
    QLineEdit* TBSepV;
    vb::CheckBox* CBPapelContinuo;
    QPushButton* BAceptar;
    QPushButton* BCancelar;

    void BAceptar_Click();
    void BCancelar_Click();
    void CBPapelContinuo_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    struct Caja {
        QLineEdit* caja;
        int enteros;
        int decimales;
    };
    std::array<Caja, 8> Cajas() const;
    GeometriaUsuario GeometriaDeLasCajas() const;
    // Stores the boxes; false when the sheet was refused or could not be
    // stored, and the dialog stays open.
    bool GuardarGeometriaUsuario();

    bool Modificado = false;
    bool PapContinuoInicial = false;
};
