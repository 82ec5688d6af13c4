#pragma once

#include <QDateTime>
#include <QIcon>
#include <QPointer>
#include <QVector>

#include <functional>
#include <map>
#include <vector>

#include "platform/Form.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;
class QToolButton;

namespace vb {
class ComboBox;
class FlexGrid;
class MaskedBox;
class SSTab;
class Timer;
}  // namespace vb

// The main window: the entry frame of one contact with its UTC clock, the
// information panel about the station on screen, the menus and the
// toolbar. Its work is split by concern over WPrincipal*.cpp: life (this
// file's .cpp), the menus and toolbar, the design of its controls and their
// layout on resizing, its texts, the entry fields and clock, storing a
// contact, the look-ups of the typed call, the notices, the commands on the
// station on screen, the windows the menus open, and the maintenance, print
// and help commands.
class WPrincipal : public vb::Form {
    Q_OBJECT
public:
    WPrincipal();

    QMenuBar* Menu;
    QMenu* Archivo;
    QAction* Salir;
    QMenu* Edicion;
    QAction* BorrarDatos;
    QAction* DeshacerCambios;
    QMenu* Configuracion;
    QAction* DatosEstacion;
    QAction* OpcIdioma;
    QAction* FechaHoraAuto;
    QMenu* Mapa;
    QAction* MapaQSO;
    QMenu* Direcciones;
    QAction* DirAccQSO;
    QMenu* TextoResumenes;
    QMenu* MDiplomas;
    QMenu* Impresiones;
    // MImpresiones(1): the QSL label of the contact on screen.
    QAction* MImpresiones1;
    QMenu* Ayuda;

    // The VHF call-sign list.
    QMenu* BDVHF;
    QAction* VHFDBAccQSO;
    QAction* AcIndicativo;
    QAction* AcLocator;
    QAction* HojearIndicativoBDVHF;
    QAction* HojearCuadriculaBDVHF;
    QAction* ActBd;

    // The sixteen buttons, each running the menu item its key stands for.
    QToolBar* Toolbar1;

    // A menu item by its name ("Inicializar", "MImpresiones(5)",
    // "RDiplomas(51)"); throws for a name the menus lack.
    QAction* Item(const QString& nombre) const;
    // Every menu item, separators and submenus left out, in menu order.
    QList<QAction*> Items() const;
    // Gives a menu item its command and enables it (the commands on the
    // station on screen stay as the call box enables them). The toolbar
    // button of the item runs the same command. An item without a command
    // stays disabled.
    void ConectarMenu(const char* nombre, std::function<void()> accion);
    bool TieneOrden(const QString& nombre) const;
    // The toolbar button of a key ("AccIndic", "Reloj").
    QToolButton* Boton(const QString& clave) const;
    // Runs the command of a toolbar key, as a click on its button does; a
    // key that names no button does nothing.
    void Toolbar1_ButtonClick(const QString& clave);

    // After the award slots changed: the award boxes of the entry form and
    // their captions, then the award items of the two award menus.
    void AplicarCambiosDiplomas();

    // Windows of other parts of the program that the commands on the
    // station on screen open. Each stays disabled until the part that owns
    // the window sets its entry here (then calls HabilitarComandosEstacion).
    // The address-book record: the mode ("Anyadir", "Modificar",
    // "Consultar"), then the call and name of the record.
    std::function<void(const QString& accion, const QString& indicativo, const QString& nombre)> MostrarDatosDirecc;
    // The map of one contact: station, its locator, the own locator.
    std::function<void(const QString& estacion, const QString& locator, const QString& miLocator)> MostrarMapaQSO;
    // The QSL label of the contact on screen.
    std::function<void()> MostrarEtiquetaQSO;

    // The system clock the UTC clock reads; tests put a fixed time here.
    std::function<QDateTime()> RelojSistema;

    // Window state shared by the entry, look-up and notice handlers.
    QPointer<QWidget> UltimoCampo;
    bool ActualizandoPanel = false;

    // Menu and toolbar commands.
    void Salir_Click();
    void OpcIdioma_Click();
    void DatosEstacion_Click();
    void FechaHoraAuto_Click();
    void BorrarDatos_Click();
    void DeshacerCambios_Click();
    void DirAccQSO_Click();
    void MapaQSO_Click();
    void VHFDBAccQSO_Click();
    void AcIndicativo_Click();
    void AcLocator_Click();
    void HojearIndicativoBDVHF_Click();
    void HojearCuadriculaBDVHF_Click();
    void ActBd_Click();
    void Imprimir_Click();
    // Maintenance of the log and the address book.
    void Inicializar_Click();
    void CompactarBD_Click();
    void RecalcularRegistros_Click();
    void DirInicializar_Click();
    // Summaries: Resumenes(1..9), and the award summaries of the submenu
    // (with all filters) and of the top-level menu (award status).
    void Resumenes_Click(int indice);
    void RDiplomas_Click(int indice);
    void MRDiplomas_Click(int indice);
    // Help and web pages.
    void IndiceAyuda_Click();
    void BuscarAyuda_Click();
    void ComoUsarLaAyuda_Click();
    void SitioWeb_Click();
    void ComunidadUsuarios_Click();
    void SitioWebXX9XX_Click();

    // The entry frame.
    void BAceptar_Click();
    void Timer1_Timer();
    void TimerIconos_Timer();
    void Timer2_Timer();
    void SSTab1_Click(int previousTab);
    void TBIndicativo_Change();
    void TBIndicativo_LostFocus();
    void TBLocator_Change();
    void TBMiLocator_Change();
    void TBFrecuencia_LostFocus();
    void CTipoPropa_Click();
    void CTipoPropa_LostFocus();
    void CBDXCC_Click(int index);

    // Stores and applies the clock mode: 1 automatic, any other manual.
    void EstablecerEstadoReloj(int modo);
    bool RelojAutomatico() const;
    // Enables the commands on the station on screen: the address-book
    // record, the QSL label and the VHF list's record, each only where its
    // window is there.
    void HabilitarComandosEstacion(bool hayIndicativo);
    // The map command, enabled when a square of the station is known.
    void HabilitarMapaQSO();

    // The icon frame shown now (1 to 16).
    int FrameIcono() const { return frameIcono_; }
    // The record number of each row of the earlier-contacts grid.
    const QVector<qint32>& NroRegistroFila() const { return nroRegistroFila_; }
    QString LocatorLog, LocatorVHF, LocatorCallBook;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;
    // The menu bar and the toolbar span the window's width at every size.
    void resizeEvent(QResizeEvent* event) override;

private:
    // Menus and toolbar (WPrincipalMenus.cpp, WPrincipalBarra.cpp).
    void CrearMenus();
    void CrearBarra();
    void AplicarTextosMenus();
    void AplicarTextosBarra();
    void AplicarMenusDiplomas();
    void EjecutarOrden(const QString& nombre);
    // The windows the menus open (WPrincipalVentanas.cpp).
    void ConectarVentanas();
    void ConectarResumenes();

    // Design and layout (WPrincipalDiseno.cpp, WPrincipalDisposicion.cpp).
    void CrearEntrada();
    void ColocarFilas(const double (&arriba)[14]);
    int AltoMenu() const;
    void CrearPanel();
    void ConectarEntrada();
    void ConectarPanel();

    // Texts (WPrincipalTextos.cpp).
    void AplicarTextosPrincipal();
    void AjustarLineasGuia();

    // Life (WPrincipal.cpp).
    void RestaurarTamanyoVentana();
    void CargarEstadoRelojYPestanya();

    // Entry fields (WPrincipalEntrada.cpp).
    void PonerFocoInicial();
    void DevolverFocoUltimoCampo();
    void EstablecerMiIndicativoPorBanda();

    // Storing (WPrincipalAlta.cpp).
    void GuardarContacto();
    void LimpiarTodosLosCampos();
    void LimpiarCamposNoArrastrados();
    void CargarUltimoQSO();
    void OlvidarAsumidos();

    // Look-ups (WPrincipalBusquedas.cpp).
    void ListarQSOsAnteriores(const QString& indicativo);
    void MostrarDatosDXCC();
    void MostrarDistanciaYRumbos();
    void MostrarDatosDireccion();
    void LimpiarPanelInformacion();

    // Notices (WPrincipalAvisos.cpp).
    // A locator typed by hand is judged by its square: its fifth and sixth
    // keystrokes (alTeclear) leave the notice as it is.
    void ComprobarLocatorNuevo(bool alTeclear = false);
    void ComprobarDXCCNuevo();

    QString Texto(const char* nombre) const;
    void PonerTexto(const char* nombre, const QString& texto);

    vb::Timer* Timer1 = nullptr;
    vb::Timer* Timer2 = nullptr;
    vb::Timer* TimerIconos = nullptr;
    QVector<QIcon> ILIconos;
    int frameIcono_ = 0;
    QVector<qint32> nroRegistroFila_;

    // The menu items and menus whose caption has a key, in menu order.
    struct ClaveMenu {
        QAction* item;
        const char* clave;
    };
    std::vector<ClaveMenu> clavesMenu_;
    std::map<QString, std::function<void()>> ordenes_;
};

// The main window's caption: the text of "WPrincipal" and the own main call
// sign as stored now.
void ActualizarTituloPrincipal();

// The shared assumed values: what the look-ups filled into the locator,
// name and town boxes, "" once the box holds something else.
extern QString LocatorAsumido;
extern QString NombreAsumido;
extern QString PoblacionAsumida;
