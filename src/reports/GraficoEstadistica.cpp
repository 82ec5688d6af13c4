#include "reports/GraficoEstadistica.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBrush>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Colours that stay apart from each other on screen and in grey on paper.
constexpr QRgb kColores[] = {0x4e79a7, 0xf28e2b, 0x59a14f, 0xe15759, 0x76b7b2, 0xedc948, 0xb07aa1, 0xff9da7,
                             0x9c755f, 0xbab0ac, 0x2f4b7c, 0xd45087, 0x8cd17d, 0x665191, 0xff7c43, 0x003f5c};

// The share of the whole, in per cent, a slice needs for its own label.
constexpr double kPartePastelConRotulo = 4;

// Over everything the chart draws itself.
constexpr qreal kZEncima = 20;

// Part of a category's width the bars of the one category take together.
constexpr qreal kAnchoBarras = 0.8;

// The top of the value axis and its step: a round step (1, 2 or 5 times a
// power of ten) giving at most six intervals, with room above the highest
// bar for its count.
std::pair<qint64, qint64> EscalaValores(qint64 maximo) {
    const double alto = std::max<double>(1, maximo * 1.12);
    qint64 paso = 1;
    for (qint64 base = 1;; base *= 10) {
        const qint64 pasos[] = {base, 2 * base, 5 * base};
        bool hallado = false;
        for (qint64 p : pasos) {
            if (std::ceil(alto / p) <= 6) {
                paso = p;
                hallado = true;
                break;
            }
        }
        if (hallado) break;
    }
    return {static_cast<qint64>(std::ceil(alto / paso)) * paso, paso};
}

QFont FuenteGrafico(int puntos, bool negrita = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(puntos);
    f.setBold(negrita);
    return f;
}

}  // namespace

QColor ColorFila(int i) { return QColor(kColores[i % std::size(kColores)]); }

GraficoEstadistica::GraficoEstadistica() {
    setAnimationOptions(QChart::NoAnimation);
    setBackgroundRoundness(0);
    setMargins(QMargins(6, 6, 6, 6));
    // The chart lays out its own legend, in as many columns as the rows need.
    legend()->setVisible(false);
    // The margins hold the legend; they must not set the chart's size.
    setMinimumSize(QSizeF(50, 50));
    vacio_ = new QGraphicsSimpleTextItem(this);
    vacio_->setFont(FuenteGrafico(10));
    vacio_->setBrush(QColor(90, 90, 90));
    vacio_->setVisible(false);
    connect(this, &QChart::plotAreaChanged, this, [this] { Colocar(); });
    connect(this, &QGraphicsWidget::geometryChanged, this, [this] { ColocarLeyenda(); });
}

GraficoEstadistica::~GraficoEstadistica() = default;

void GraficoEstadistica::SetTextoVacio(const QString& texto) {
    vacio_->setText(texto);
    Colocar();
}

void GraficoEstadistica::Dibujar(int tipo, const QStringList& rotulos, const QList<qint32>& cuentas) {
    qDeleteAll(caras_);
    caras_.clear();
    removeAllSeries();
    rotulos_ = rotulos.mid(0, std::min(rotulos.size(), cuentas.size()));
    for (QAbstractAxis* eje : axes()) {
        removeAxis(eje);
        delete eje;
    }
    tipo_ = tipo == kDiagramaPastel || tipo == kDiagramaBarras3D ? tipo : kDiagramaBarras;
    filas_ = static_cast<int>(std::min(rotulos.size(), cuentas.size()));
    vacio_->setVisible(filas_ == 0);
    ColocarLeyenda();
    if (filas_ == 0) {
        Colocar();
        return;
    }

    if (tipo_ == kDiagramaPastel) {
        auto* pastel = new QPieSeries;
        qint64 total = 0;
        for (int i = 0; i < filas_; ++i) total += cuentas.at(i);
        for (int i = 0; i < filas_; ++i) {
            // The slices too thin to carry a label leave it to the legend.
            const double parte = total > 0 ? 100.0 * cuentas.at(i) / total : 0;
            QPieSlice* porcion = pastel->append(
                QStringLiteral("%1 (%2 %)").arg(cuentas.at(i)).arg(parte, 0, 'f', parte < 10 ? 1 : 0), cuentas.at(i));
            porcion->setColor(ColorFila(i));
            // A whole pie has no edge between slices to show.
            porcion->setBorderColor(filas_ == 1 ? ColorFila(i) : QColor(Qt::white));
            porcion->setLabelVisible(parte >= kPartePastelConRotulo);
            porcion->setLabelFont(FuenteGrafico(8));
            porcion->setLabelArmLengthFactor(0.12);
        }
        pastel->setPieSize(0.66);
        addSeries(pastel);
        Colocar();
        return;
    }

    auto* barras = new QBarSeries;
    qint64 maximo = 0;
    for (int i = 0; i < filas_; ++i) {
        auto* fila = new QBarSet(rotulos.at(i));
        *fila << cuentas.at(i);
        fila->setColor(ColorFila(i));
        fila->setBorderColor(ColorFila(i).darker(130));
        fila->setLabelColor(QColor(40, 40, 40));
        fila->setLabelFont(FuenteGrafico(8));
        barras->append(fila);
        maximo = std::max<qint64>(maximo, cuentas.at(i));
    }
    barras->setBarWidth(kAnchoBarras);
    // The 3-D bars write their counts above their top faces instead.
    barras->setLabelsVisible(tipo_ == kDiagramaBarras);
    barras->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    barras->setLabelsFormat(QStringLiteral("@value"));
    addSeries(barras);

    auto* categorias = new QBarCategoryAxis;
    categorias->append(QStringLiteral(" "));
    categorias->setGridLineVisible(false);
    categorias->setLabelsVisible(false);
    addAxis(categorias, Qt::AlignBottom);
    barras->attachAxis(categorias);
    auto* valores = new QValueAxis;
    const auto [tope, paso] = EscalaValores(maximo);
    valores->setRange(0, static_cast<qreal>(tope));
    valores->setTickCount(static_cast<int>(tope / paso) + 1);
    valores->setLabelFormat(QStringLiteral("%d"));
    valores->setLabelsFont(FuenteGrafico(8));
    valores->setGridLineColor(QColor(215, 215, 215));
    addAxis(valores, Qt::AlignLeft);
    barras->attachAxis(valores);
    Colocar();
}

QStringList GraficoEstadistica::Leyenda() const { return rotulos_; }

// At the right: a coloured mark and the label of each row, down the first
// column and on into the next when the chart's height is full; the plot
// gives up the room the columns take.
void GraficoEstadistica::ColocarLeyenda() {
    qDeleteAll(leyenda_);
    leyenda_.clear();
    const QFont fuente = FuenteGrafico(8);
    const QFontMetricsF medidas(fuente);
    const qreal alto = medidas.height() + 4;
    const qreal lado = medidas.height() * 0.75;
    const QRectF zona = rect().adjusted(6, 10, -6, -10);
    // Not laid out yet: the legend waits for the chart's real size.
    if (zona.height() < 2 * alto || zona.width() < 100) return;
    const int porColumna = std::max(1, static_cast<int>(zona.height() / alto));
    qreal ancho = 0;
    for (const QString& r : rotulos_) ancho = std::max(ancho, medidas.horizontalAdvance(r));
    const qreal anchoColumna = lado + 6 + ancho + 12;
    const int columnas = rotulos_.isEmpty() ? 0 : (static_cast<int>(rotulos_.size()) + porColumna - 1) / porColumna;
    const int filasPorColumna = columnas == 0 ? 0 : (static_cast<int>(rotulos_.size()) + columnas - 1) / columnas;
    const qreal izquierda = zona.right() - columnas * anchoColumna;
    const qreal arriba = zona.top() + std::max<qreal>(0, (zona.height() - filasPorColumna * alto) / 2);
    for (int i = 0; i < rotulos_.size(); ++i) {
        const qreal x = izquierda + (i / filasPorColumna) * anchoColumna;
        const qreal y = arriba + (i % filasPorColumna) * alto;
        auto* marca = new QGraphicsRectItem(x, y + (alto - lado) / 2, lado, lado, this);
        marca->setBrush(ColorFila(i));
        marca->setPen(QPen(ColorFila(i).darker(130), 0.8));
        auto* texto = new QGraphicsSimpleTextItem(rotulos_.at(i), this);
        texto->setFont(fuente);
        texto->setBrush(QColor(40, 40, 40));
        texto->setPos(x + lado + 6, y + (alto - medidas.height()) / 2);
        marca->setZValue(kZEncima);
        texto->setZValue(kZEncima);
        leyenda_ << marca << texto;
    }
    const int derecha = 6 + static_cast<int>(std::ceil(columnas * anchoColumna));
    if (margins().right() != derecha) setMargins(QMargins(6, 6, derecha, 6));
}

void GraficoEstadistica::Colocar() {
    if (vacio_->isVisible()) {
        const QRectF zona = plotArea().isEmpty() ? boundingRect() : plotArea();
        const QRectF texto = vacio_->boundingRect();
        vacio_->setPos(zona.center() - QPointF(texto.width() / 2, texto.height() / 2));
    }
    if (tipo_ == kDiagramaBarras3D) ColocarProfundidad();
}

// Behind each bar: its right side and its top, going back up to the right,
// drawn from the left so that each bar's top covers its left neighbour's
// side where the bars meet; the count above the top.
void GraficoEstadistica::ColocarProfundidad() {
    qDeleteAll(caras_);
    caras_.clear();
    const QList<QAbstractSeries*> todas = series();
    if (filas_ == 0 || todas.isEmpty()) return;
    QAbstractSeries* barras = todas.first();
    const qreal ancho = kAnchoBarras / filas_;
    const QPointF origen = mapToPosition(QPointF(-kAnchoBarras / 2, 0), barras);
    const qreal anchoPixeles = mapToPosition(QPointF(-kAnchoBarras / 2 + ancho, 0), barras).x() - origen.x();
    const qreal dx = std::clamp(anchoPixeles * 0.4, 3.0, 18.0);
    const qreal dy = dx * 0.7;
    auto* serie = static_cast<QBarSeries*>(barras);
    // Under the bars' own items, over the grid and the axes.
    constexpr qreal z = 3.5;
    for (int i = 0; i < filas_; ++i) {
        QBarSet* fila = serie->barSets().at(i);
        const qreal valor = fila->at(0);
        const qreal x0 = -kAnchoBarras / 2 + i * ancho;
        const QPointF arriba = mapToPosition(QPointF(x0, valor), barras);
        const QPointF abajo = mapToPosition(QPointF(x0 + ancho, 0), barras);
        const QColor color = fila->color();
        const QPen borde(color.darker(160), 0.8);

        auto* lado = new QGraphicsPolygonItem(
            QPolygonF({QPointF(abajo.x(), arriba.y()), QPointF(abajo.x() + dx, arriba.y() - dy),
                       QPointF(abajo.x() + dx, abajo.y() - dy), QPointF(abajo.x(), abajo.y())}),
            this);
        lado->setBrush(color.darker(145));
        lado->setPen(borde);
        lado->setZValue(z);
        auto* tapa = new QGraphicsPolygonItem(
            QPolygonF({QPointF(arriba.x(), arriba.y()), QPointF(arriba.x() + dx, arriba.y() - dy),
                       QPointF(abajo.x() + dx, arriba.y() - dy), QPointF(abajo.x(), arriba.y())}),
            this);
        tapa->setBrush(color.lighter(125));
        tapa->setPen(borde);
        tapa->setZValue(z);
        auto* cuenta = new QGraphicsSimpleTextItem(QString::number(static_cast<qint64>(valor)), this);
        cuenta->setFont(FuenteGrafico(8));
        cuenta->setBrush(QColor(40, 40, 40));
        const QRectF texto = cuenta->boundingRect();
        cuenta->setPos((arriba.x() + abajo.x() + dx) / 2 - texto.width() / 2, arriba.y() - dy - texto.height() - 1);
        // Over every bar, on a light ground, so that a low bar's count beside
        // a high one reads.
        auto* fondo = new QGraphicsRectItem(cuenta->mapRectToParent(texto).adjusted(-1, 0, 1, 0), this);
        fondo->setBrush(QColor(255, 255, 255, 210));
        fondo->setPen(Qt::NoPen);
        fondo->setZValue(kZEncima);
        cuenta->setZValue(kZEncima + 1);
        caras_ << lado << tapa << fondo << cuenta;
    }
}
