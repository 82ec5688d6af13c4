#pragma once

#include <QWidget>

#include <array>
#include <functional>

#include "addresses/MuestraDireccion.h"

namespace direcc {

// The on-screen frame of the sample address block: its title and the seven
// labels as the layout left them, at true size. What runs past the frame is
// cut off. A click on a shown element label reports it; each label shows the
// tool tip its window gives it.
class MarcoMuestraDireccion : public QWidget {
    Q_OBJECT
public:
    explicit MarcoMuestraDireccion(QWidget* parent = nullptr);

    void SetTitulo(const QString& titulo);
    QString Titulo() const { return titulo_; }
    // Shows the sample as laid out: the frame's size (no wider than the
    // window leaves room for, no taller than the height set below), the
    // labels' texts, fonts, colours and places.
    void Mostrar(const MuestraDireccion& muestra);
    const MuestraDireccion& Muestra() const { return muestra_; }
    void SetToolTipEtiqueta(int etiqueta, const QString& texto) { tips_[size_t(etiqueta)] = texto; }
    // The most the frame may take down the window, twips: a label taller than
    // the room above the buttons shows what fits. 0: no limit.
    void SetAltoMaximo(double twips) { altoMaximo_ = twips; }

    // The shown label at a point of the widget, if any.
    std::optional<int> EtiquetaEn(const QPoint& punto) const;
    QRect Rectangulo(int etiqueta) const;

    std::function<void(int)> Click;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QString titulo_;
    MuestraDireccion muestra_;
    std::array<QString, kEtiquetasMuestra> tips_;
    double altoMaximo_ = 0;
};

}  // namespace direcc
