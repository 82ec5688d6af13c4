#pragma once

#include <QVariant>

#include <map>
#include <vector>

#include "platform/Form.h"

namespace db {
class Recordset;
}
class QLabel;
class QPushButton;

// One stored contact, to view, modify or delete, in the fields of the main
// window's entry form.
class WDatosLog : public vb::Form {
    Q_OBJECT
public:
    WDatosLog();

    // "Consultar", "Modificar" or "Borrar"; set before the window is shown.
    QString Accion;
    qint32 NroRegistro = 0;
    // True once the contact was updated or deleted.
    bool Modificacion = false;

    QLabel* LRegNo;
    QLabel* LVRegNo;
    QPushButton* BModificar;
    QPushButton* BBorrar;
    QPushButton* BMapa;
    QPushButton* BEtiqueta;
    QPushButton* BAceptar;
    QPushButton* BCancelar;

    void BModificar_Click();
    void BBorrar_Click();
    void BMapa_Click();
    void BEtiqueta_Click();
    void BAceptar_Click();
    void BCancelar_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    void CrearRotulos();
    void Colocar();
    void ConectarEventos();
    void AplicarTextosDatosLog();
    bool CargarRegistro();
    void HabilitarCampos();
    void HabilitarBotonMapa();
    void AnyadirRegistroACola();
    void EjecutarAccion();
    void Cambio() { CambiosPendientes = true; }
    // Puts back the stored value of every column whose boxes still show
    // what the load put in them.
    void ConservarLoNoTocado(db::Recordset& rs) const;
    // Whether a box still shows what the load put in it.
    bool SinTocar(const char* nombre) const;

    bool CambiosPendientes = false;
    bool NoCerrar = false;
    bool Cargando = false;
    QString FechaCargada;
    std::vector<QVariant> valoresCargados_;
    std::map<QString, QString> estadosCargados_;
};
