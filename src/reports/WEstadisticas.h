#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QStringList>

#include "platform/Form.h"

class GraficoEstadistica;
class QAction;
class QChartView;
class QLabel;
class QMenu;
class QMenuBar;
class QToolBar;

// The statistics chart window: the counts of a statistics run
// (CuentasEstadistica, RotulosEstadistica) as bars, 3-D bars or a pie under
// the run's three title lines, to copy, save as a picture or print. Modal
// over the summary window; the chart type is a setting, stored as soon as
// it is chosen. The caller fills the counts and the members below, then
// shows the window.
class WEstadisticas : public vb::Form {
    Q_OBJECT
public:
    WEstadisticas();

    // "EstadisticasPropa" or "EstadisticasBanda".
    QString TipoEstadistica;
    // The title lines of the run.
    QString Cabecera1, Cabecera2, Cabecera3;

    QMenuBar* Menu;
    QMenu* Archivo;
    QAction* Imprimir;
    QAction* GuardarComo;
    QAction* Salir;
    QMenu* Edicion;
    QAction* CopiarAPortapapeles;
    QMenu* Diagrama;
    QAction* DiagramaBarras;
    QAction* DiagramaBarras3D;
    QAction* DiagramaPastel;
    QToolBar* TB;
    QLabel* LCabecera1;
    QLabel* LCabecera2;
    QLabel* LCabecera3;
    QChartView* MSChart1;

    void Imprimir_Click();
    void GuardarComo_Click();
    void Salir_Click();
    void CopiarAPortapapeles_Click();
    void DiagramaBarras_Click();
    void DiagramaBarras3D_Click();
    void DiagramaPastel_Click();
    void TB_ButtonClick(const QString& clave);

    // The chart type shown: 1 bars, 0 3-D bars, 14 pie.
    int ChartType() const { return tipo_; }
    // The rows the chart shows.
    int Filas() const;
    QAction* Boton(const QString& clave) const;
    // A toolbar key's state: 1 pressed, 0 not.
    int ValorBoton(const QString& clave) const;
    // The chart as a picture, `escala` times its size on screen, and as SVG.
    QImage ImagenGrafico(double escala = 1) const;
    QByteArray SvgGrafico() const;

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Resize() override;

private:
    void CrearMenus();
    void CrearBarra();
    void PonerTextos();
    void CargarTipoDiagrama();
    void RellenarDiagrama();
    void GuardarTipoDiagrama();
    void MarcarBotonesDiagrama();
    void ElegirTipo(int tipo);
    void Copiar();

    GraficoEstadistica* grafico_;
    int tipo_ = 1;
    QStringList rotulos_;
    QList<qint32> cuentas_;
};

// Lets the summary window show its statistics on this window; called once
// at start.
void InstalarGraficoEnResumenes();
