#include "core/FiltroNumerico.h"

#include <QLineEdit>

#include "platform/MsgBox.h"
#include "platform/VB.h"

TipoCajasNumericas CajasNumericas;

namespace {

int PosicionPrimerPunto(const QString& texto) { return int(texto.indexOf(QLatin1Char('.')) + 1); }

// The box's name qualified by its window's, so that "TBFrecuencia" of the
// main window and of the contact window are two boxes.
QString NombreCompleto(const QLineEdit* caja) {
    const QWidget* ventana = caja->window();
    if (ventana == nullptr || ventana == caja) return caja->objectName();
    QString nombreVentana = ventana->objectName();
    if (nombreVentana.isEmpty()) nombreVentana = QString::fromLatin1(ventana->metaObject()->className());
    return nombreVentana + QLatin1Char('.') + caja->objectName();
}

// The box's slot, a new one for a name not seen yet; 0 when all are taken.
int BuscarSlot(TipoCajasNumericas& cajas, const QString& nombre) {
    for (int i = 1; i <= cajas.NroCajas; ++i)
        if (cajas.NombreCaja[i] == nombre) return i;
    if (cajas.NroCajas >= TipoCajasNumericas::kMaxCajas) return 0;
    const int slot = ++cajas.NroCajas;
    cajas.NombreCaja[slot] = nombre;
    return slot;
}

}  // namespace

void RecordarTextoNumerico(QLineEdit* caja) {
    TipoCajasNumericas& cajas = CajasNumericas;
    const int slot = BuscarSlot(cajas, NombreCompleto(caja));
    if (slot == 0) return;
    cajas.UltimoTextoValido[slot] = caja->text();
    cajas.PosicionPunto[slot] = qint16(PosicionPrimerPunto(caja->text()));
}

void FiltrarCajaNumerica(QLineEdit* caja, int MaxEnteros, int MaxDecimales) {
    TipoCajasNumericas& cajas = CajasNumericas;
    const int previas = cajas.NroCajas;
    const int slot = BuscarSlot(cajas, NombreCompleto(caja));
    if (slot == 0) {
        vb::MsgBox(QStringLiteral("Too many numeric text-boxes"), vb::vbOKOnly);
        return;
    }
    const int puntoAnterior = slot > previas ? 0 : cajas.PosicionPunto[slot];

    // The change follows one keystroke: the character typed stands just
    // before the caret, a deleted one stood just after it.
    int pos = caja->hasSelectedText() ? caja->selectionStart() : caja->cursorPosition();
    const QString tecleado = vb::Trim(caja->text());
    QString nuevo;
    bool coma = false;
    for (const QChar c : tecleado) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            nuevo += c;
        } else if (c == QLatin1Char('.') && MaxDecimales > 0) {
            nuevo += c;
        } else if (c == QLatin1Char(',') && MaxDecimales > 0) {
            nuevo += QLatin1Char('.');
            coma = true;
        }
    }

    const qsizetype puntos = nuevo.count(QLatin1Char('.'));
    if (puntos >= 2 && pos >= 1 && pos <= nuevo.size() && nuevo[pos - 1] == QLatin1Char('.')) {
        nuevo.remove(pos - 1, 1);
        if (coma) --pos;
    }

    int posicionPunto = PosicionPrimerPunto(nuevo);
    if (posicionPunto == 0) posicionPunto = int(nuevo.size()) + 1;
    const int enteros = posicionPunto - 1;
    const int decimales = int(nuevo.size()) - posicionPunto;
    if (enteros > MaxEnteros || decimales > MaxDecimales) {
        nuevo = cajas.UltimoTextoValido[slot];
        if (puntoAnterior != 0 && puntos == 0) ++pos;
    }

    // Writing the text calls this filter again through the change signal; that
    // call finds a text within the limits and writes nothing.
    if (nuevo != caja->text()) caja->setText(nuevo);

    if (nuevo != tecleado) {
        if (coma)
            caja->setCursorPosition(pos);
        else if (pos > 0)
            caja->setCursorPosition(pos - 1);
    }

    cajas.PosicionPunto[slot] = qint16(PosicionPrimerPunto(nuevo));
    cajas.UltimoTextoValido[slot] = caja->text();
}
