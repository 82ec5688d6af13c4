#pragma once

#include <QWidget>

#include <functional>

#include "qsl/EtiquetaQSL.h"

namespace qsl {

// The on-screen frame of a sample label: its title, and the elements and
// lines of one format as the label layout placed them, in twips from the
// frame's top-left corner. What lies beyond the frame is not seen. A click
// on a shown element reports it; each element shows its group's tool tip.
class MarcoMuestra : public QWidget {
    Q_OBJECT
public:
    MarcoMuestra(int formato, QWidget* parent = nullptr);

    int Formato() const { return formato_; }
    void SetTitulo(const QString& titulo);
    // Shows the frame as composed or filled: its size, texts and places.
    void Mostrar(const MarcoEtiqueta& marco);
    const MarcoEtiqueta& Marco() const { return marco_; }
    void SetToolTipGrupo(Grupo g, const QString& texto) { tips_[g] = texto; }

    // The shown element at a point of the widget, if any.
    std::optional<Elemento> ElementoEn(const QPoint& punto) const;
    // The element's rectangle in the widget's pixels.
    QRect Rectangulo(Elemento e) const;

    std::function<void(Elemento)> Click;
    std::function<void(Elemento)> DblClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    int formato_;
    QString titulo_;
    MarcoEtiqueta marco_;
    std::array<QString, kGrupos> tips_;
};

}  // namespace qsl
