#pragma once

#include "addresses/WSobre.h"
#include "qsl/GeometriaEtiquetas.h"

class QLabel;
class QLineEdit;

namespace direcc {

// What the two address-label print windows add to the envelope ones: the
// stored sheet type, shown by its text, the count of labels (one sheet's
// worth after every load), the label's size for the sample, and sheets of
// labels for the print button.
class WEtiquetas : public WSobre {
    Q_OBJECT
public:
    QLabel* LTipoEtiq = nullptr;
    QLineEdit* TBTipoEtiq = nullptr;
    QLabel* LNroEtiq = nullptr;
    QLineEdit* TBNroEtiq = nullptr;

    const GeometriaHoja& Hoja() const { return hoja_; }
    bool UltimaLinea() const { return ultimaLinea_; }

protected:
    using WSobre::WSobre;

    // The type and count boxes with their captions, in `contenedor` (the
    // window when none).
    void CrearHoja(const QPointF& lTipo, const QRectF& tbTipo, const QPointF& lNro, const QPointF& tbNro,
                   QWidget* contenedor = nullptr);
    void TextosHoja();
    // The type text and the last-row rule of the row just loaded.
    void CargarHoja(const FilaFormato& fila);
    // The user sheet read again, the geometry of the shown type, and one
    // sheet's count in the count box.
    void CargarGeometria();
    // The sample frame follows the label.
    EntradaMuestra ConEtiqueta(EntradaMuestra entrada) const;

    void Imprimir() override;
    void AbrirFormato() override;

private:
    double izqTipo_ = 0, izqNro_ = 0;  // the boxes' design lefts
    GeometriaUsuario usuario_;
    GeometriaHoja hoja_;
    bool ultimaLinea_ = false;
};

}  // namespace direcc
