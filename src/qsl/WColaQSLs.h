#pragma once

#include <array>
#include <vector>

#include "platform/Form.h"
#include "qsl/ColaQSL.h"
#include "qsl/ConfigQSL.h"
#include "qsl/EtiquetaQSL.h"
#include "qsl/GeometriaEtiquetas.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QToolBar;

namespace vb {
class FlexGrid;
}

namespace qsl {
class MarcoMuestra;
}

// The QSL print queue: the queued labels in a list sorted by date, call sign
// or band, the label of the selected contact as it will print, deleting one
// entry or the whole queue, the label settings, and printing the queue one
// sheet at a time or whole.
class WColaQSLs : public vb::Form {
    Q_OBJECT
public:
    WColaQSLs();

    QMenuBar* Menu;
    QMenu* Archivo;
    QAction* ImprimirTodas;
    QAction* ImprimirHoja;
    QAction* Eliminar;
    QAction* Vaciar;
    QAction* Salir;
    QMenu* Opciones;
    QAction* FormatoEtiqueta;
    QAction* Cronologicamente;
    QAction* PorIndicativo;
    QAction* PorBanda;
    QToolBar* TB;
    QLabel* LTipoEtiq;
    QLineEdit* TBTipoEtiq;
    vb::FlexGrid* FGQSOs;
    std::array<qsl::MarcoMuestra*, 2> FMuestra;

    // The toolbar button of a key ("ImprimirTodas", "PorFecha", ...).
    QAction* Boton(const QString& clave) const;

    // For tests: the sample as last filled, the settings copy, the sheet in
    // force and the queue id of each list row.
    const qsl::MuestraQSL& Muestra() const { return muestra_; }
    const ConfigQSL& Config() const { return config_; }
    const GeometriaHoja& Hoja() const { return hoja_; }
    const std::vector<qint64>& NroRegistroFila() const { return nroRegistroFila_; }

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearMenus();
    void CrearBarra();

    void PonerTextosCola();
    void Disponer();
    void AjustarColumnas();
    void CargarConfigQSLCola();
    void EstablecerGeometria();
    void ActualizarListaCola();
    void VaciarListaCola();
    void HabilitarComandosCola();
    void GuardarOrdenCola();
    void CambiarOrden(OrdenCola orden);
    OrdenCola Orden() const;

    void MostrarMuestraFila(int fila);
    void CargarMuestraCola(qint64 nroRegistro);
    void LlenarMuestra(const qsl::DatosCola& datos, const QString& locatorHabitual);
    void ImprimirEtiquetaCola(qint32 x, qint32 y, const qsl::DatosCola& datos, const QString& locatorHabitual);
    void ImprimirCola(bool todas);

    void TB_ButtonClick(const QString& clave);
    void FGQSOs_Click();
    void FormatoEtiqueta_Click();
    void Cronologicamente_Click() { CambiarOrden(OrdenCola::Fecha); }
    void PorIndicativo_Click() { CambiarOrden(OrdenCola::Indicativo); }
    void PorBanda_Click() { CambiarOrden(OrdenCola::Banda); }
    void Eliminar_Click();
    void Vaciar_Click();
    void Salir_Click();
    void ImprimirHoja_Click() { ImprimirCola(false); }
    void ImprimirTodas_Click() { ImprimirCola(true); }

    QWidget* cuerpo_;  // the client area below the menu bar
    QStringList textosEtiquetaEnBlanco_;
    std::vector<qint64> nroRegistroFila_;
    ConfigQSL config_;
    GeometriaUsuario usuario_;
    GeometriaHoja hoja_;
    qsl::MuestraQSL muestra_;
    bool llenando_ = false;  // the list is being refilled: no sample yet
};

// Opens the queue window modally, as the main window's Printing menu does.
void AbrirColaQSLs();
