#pragma once

#include <QChart>
#include <QList>
#include <QStringList>

class QGraphicsItem;
class QGraphicsSimpleTextItem;

// The chart types of the statistics window, by the codes stored in
// Configuracion.TipoDiagrama.
inline constexpr int kDiagramaBarras = 1;
inline constexpr int kDiagramaBarras3D = 0;
inline constexpr int kDiagramaPastel = 14;

// The chart of a statistics: one bar (or slice) per row, each in a colour of
// its own and named in a legend at the right, with its count on it. The
// 3-D bars are the 2-D bars given depth by faces drawn behind them, so that
// the chart looks the same on screen, on paper and in a picture file
// whether or not the display offers OpenGL.
class GraficoEstadistica : public QChart {
public:
    GraficoEstadistica();
    ~GraficoEstadistica() override;

    // Draws the rows with the chart type; a type that is not one of the
    // three draws bars. With no rows the chart says so in its middle.
    void Dibujar(int tipo, const QStringList& rotulos, const QList<qint32>& cuentas);
    void SetTextoVacio(const QString& texto);
    // The labels the legend shows, in order.
    QStringList Leyenda() const;

private:
    void Colocar();
    void ColocarProfundidad();
    void ColocarLeyenda();

    int tipo_ = kDiagramaBarras;
    int filas_ = 0;
    QStringList rotulos_;
    QList<QGraphicsItem*> caras_;
    QList<QGraphicsItem*> leyenda_;
    QGraphicsSimpleTextItem* vacio_ = nullptr;
};

// The colour of row i of a chart.
QColor ColorFila(int i);
