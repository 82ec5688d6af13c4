#pragma once

#include <QImage>
#include <QPixmap>

#include <array>

#include "maps/DibujoMapa.h"
#include "maps/GeometriaMapas.h"
#include "platform/Form.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollBar;
class QToolBar;

// The map window: one of the five maps with the locator grid over it and
// either the path of one contact or a red mark on every square of
// ListaCuadriculas. Modal, maximised; the caller sets the members below
// (and the list) before every opening.
class WMapa : public vb::Form {
    Q_OBJECT
public:
    WMapa();

    // "QSO", or a list kind (see EsMapaLista).
    QString Mapa;
    // "QSO": the other station's call ("?" when none); a list: its title line.
    QString Estacion;
    // "QSO" only: the other station's locator and the own one.
    QString Locator;
    QString MiLocator;
    // Lists only: "Europa", "USA", "Asia", "Australia"; anything else is the
    // world map.
    QString TipoDeMapa;

    QMenuBar* Menu;
    QMenu* Archivo;
    QAction* ImprimirTodo;
    QAction* ImprimirArea;
    QAction* SalvarTodo;
    QAction* SalvarArea;
    QAction* Salir;
    QMenu* Edicion;
    QAction* CopiarTodo;
    QAction* CopiarArea;
    QMenu* Opciones;
    QAction* MostrarCuadriculas;
    QAction* MostrarPequenyas;
    QAction* MostrarNumeros;
    QMenu* TipoMapa;
    QAction* MapaMundi;
    QAction* MapaEuropa;
    QAction* MapaUSA;
    QAction* MapaAsia;
    QAction* MapaAustralia;
    QToolBar* TB;
    QLabel* PictureOut;
    QScrollBar* HScroll1;
    QScrollBar* VScroll1;

    void ImprimirTodo_Click();
    void ImprimirArea_Click();
    void SalvarTodo_Click();
    void SalvarArea_Click();
    void Salir_Click();
    void CopiarTodo_Click();
    void CopiarArea_Click();
    void MostrarCuadriculas_Click();
    void MostrarPequenyas_Click();
    void MostrarNumeros_Click();
    void MapaMundi_Click();
    void MapaEuropa_Click();
    void MapaUSA_Click();
    void MapaAsia_Click();
    void MapaAustralia_Click();
    void TB_ButtonClick(const QString& clave);
    void HScroll1_Change();
    void VScroll1_Change();

    // The map shown, the drawn picture of it and what the viewport shows.
    int MapaActual() const { return mapaActual_; }
    const QImage& PictureIn() const { return PictureIn_[mapaActual_]; }
    QPixmap Vista() const;
    // A toolbar key's state: 1 pressed, 0 not.
    int ValorBoton(const QString& clave) const;
    QAction* Boton(const QString& clave) const;

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Resize() override;

private:
    void EstablecerTextos();
    void SeleccionarMapa(int k);
    void DibujarMapa();
    void ActualizarVista();
    void AjustarBarras();
    void CentrarQSO();
    void MostrarArea(int x, int y);
    void CargarOpcionesMapa();
    void GuardarOpcionesMapa();
    void AplicarOpciones(const OpcionesRejilla& o);
    OpcionesRejilla OpcionesActuales() const;
    void CambiarOpciones(OpcionesRejilla (*regla)(OpcionesRejilla));
    void CambiarMapa(int k);
    void ImprimirMapa(const QString& parte);
    void GuardarImagen(const QImage& imagen);
    void CopiarImagen(const QImage& imagen);
    void CrearMenus();
    void CrearBarra();

    std::array<GeometriaMapa, kNumMapas> geometria_{};
    std::array<QImage, kNumMapas> PictureIn_;
    QPixmap PictureClip1;
    int mapaActual_ = kMapaEuropa;
};
