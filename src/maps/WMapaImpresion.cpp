#include <QAction>

#include <algorithm>

#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Error.h"
#include "maps/WMapa.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"

namespace {

// Puts back what printing a map changed on the printer, also when the print
// fails; a printer that refuses a setting keeps what it has.
class AjustesImpresora {
public:
    explicit AjustesImpresora(vb::Printer& p) : p_(p) {
        try {
            color_ = p.ColorMode();
            orientacion_ = p.Orientation();
            tamanyo_ = p.FontSize();
            legibles_ = true;
        } catch (const db::Error&) {
            legibles_ = false;
        }
    }
    ~AjustesImpresora() {
        if (!legibles_) return;
        if (color_ == vb::vbPRCMMonochrome || color_ == vb::vbPRCMColor) Intentar([&] { p_.SetColorMode(color_); });
        Intentar([&] { p_.SetOrientation(orientacion_); });
        Intentar([&] { p_.SetFontSize(tamanyo_); });
    }
    AjustesImpresora(const AjustesImpresora&) = delete;
    AjustesImpresora& operator=(const AjustesImpresora&) = delete;

    bool Legibles() const { return legibles_; }

    template <class F>
    static void Intentar(F f) {
        try {
            f();
        } catch (const db::Error&) {
            // Putting a setting back runs from a destructor, after the map
            // printed or failed: a printer that refuses it keeps its own,
            // and the next print sets what it needs again.
        }
    }

private:
    vb::Printer& p_;
    bool legibles_ = false;
    int color_ = 0;
    int orientacion_ = 0;
    double tamanyo_ = 0;
};

}  // namespace

void WMapa::ImprimirMapa(const QString& parte) {
    vb::Printer& impresora = vb::printer();
    AjustesImpresora ajustes(impresora);
    int respuesta = vb::vbNo;
    if (ajustes.Legibles())
        respuesta = vb::MsgBox(ObtenerTexto(QStringLiteral("En color?")),
                               vb::vbYesNoCancel | vb::vbQuestion | vb::vbDefaultButton2,
                               ObtenerTexto(QStringLiteral("Atencion")));
    if (respuesta == vb::vbCancel) return;
    const int modo = respuesta == vb::vbYes ? vb::vbPRCMColor : vb::vbPRCMMonochrome;
    AjustesImpresora::Intentar([&] { impresora.SetColorMode(modo); });
    AjustesImpresora::Intentar([&] { impresora.SetOrientation(vb::vbPRORLandscape); });
    AjustesImpresora::Intentar([&] { impresora.SetFontSize(16); });
    const QImage imagen = parte == QLatin1String("Todo") ? PictureIn() : Vista().toImage();
    try {
        if (MargenPapel) {
            impresora.Print();
            impresora.Print();
        }
        impresora.Print(Caption());
        // At its own size when it fits, else made smaller, keeping its shape,
        // to stand whole on the page.
        const double arriba = MargenPapel ? 1200 : 400;
        const double ancho = imagen.width() * 15.0;
        const double alto = imagen.height() * 15.0;
        const double escala = std::min({1.0, impresora.Width() / ancho, (impresora.Height() - arriba) / alto});
        impresora.PaintPicture(imagen, 0, arriba, ancho * escala, alto * escala);
        impresora.EndDoc();
    } catch (...) {
        // Nothing of a failed map stays queued for the next print.
        if (impresora.Printing()) impresora.KillDoc();
        throw;
    }
}
