#include "addresses/EtiquetasDireccion.h"

#include <cmath>
#include <limits>

#include "addresses/ImprimirSobre.h"
#include "core/Textos.h"
#include "platform/Beep.h"
#include "platform/Error.h"
#include "platform/MsgBox.h"
#include "platform/Twips.h"
#include "qsl/ImpresionEtiquetas.h"
#include "qsl/WConfigEtiqUsuario.h"

namespace direcc {

namespace {

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

// The country stands this far right of the block's left edge.
constexpr double kSangriaPais = 700;

void Color(vb::Printer& p, qint32 color) { p.SetTextColor(vb::PackedColor(quint32(color))); }

// Whole twips, a half to the even neighbour (the default rounding mode),
// kept inside what a corner can hold.
qint32 Redondear(double twips) {
    const double r = std::nearbyint(twips);
    constexpr double maximo = std::numeric_limits<qint32>::max();
    constexpr double minimo = std::numeric_limits<qint32>::min();
    return qint32(r > maximo ? maximo : r < minimo ? minimo : r);
}

void ImprimirFilas(vb::Printer& p, const HojasEtiquetas& h, int filas, int total) {
    qsl::ImprimirHojas(p, h.hoja, filas, total, [&](int, const QPointF& esquina) {
        ImprimirEtiquetaDireccion(p, *h.muestra, h.formato, h.imprimir, Redondear(esquina.x()),
                                  Redondear(esquina.y()));
    });
}

void Informar(const vb::Error& e) {
    const QString atencion = T("Atencion");
    if (e.number() == vb::kErrPrintCancelled)
        vb::MsgBox(T("ImpresionCanceladaEtiqDirecc"), vb::vbExclamation, atencion);
    else
        vb::MsgBox(T("ErrorImpresionEtiqDirecc") + QLatin1Char('\n') + e.description(), vb::vbExclamation,
                   atencion);
}

void InformarResultado(ResultadoHojas r) {
    if (r == ResultadoHojas::SinEtiquetas) vb::MsgBox(T("HojaSinEtiquetasDirecc"), vb::vbExclamation, T("Atencion"));
}

}  // namespace

GeometriaUsuario LeerEtiqUsuarioDireccion() { return LeerGeometriaUsuario(FamiliaEtiquetas::Direccion); }

GeometriaHoja EtiqUsuarioATwips(const GeometriaUsuario& usuario) { return ConvertirGeometriaUsuario(usuario); }

GeometriaHoja CargarGeometriaEtiqueta(const QString& textoTipo, const GeometriaUsuario& usuario) {
    return GeometriaDeTexto(textoTipo, usuario);
}

GeometriaHoja CargarGeometriaEtiqueta(const QString& textoTipo, bool cargando, GeometriaUsuario& usuario,
                                      const std::function<void()>& definirHoja) {
    if (const auto fija = GeometriaFija(TipoEtiqDeTexto(textoTipo))) return *fija;
    if (!cargando && usuario.Vacia() &&
        vb::MsgBox(T("ConfigEtiqUsuario?"), vb::vbYesNo | vb::vbQuestion, T("Atencion")) == vb::vbYes && definirHoja)
        definirHoja();
    usuario = LeerEtiqUsuarioDireccion();
    return EtiqUsuarioATwips(usuario);
}

void DefinirHojaUsuarioDireccion() {
    WConfigEtiqUsuario& hoja = vb::Instance<WConfigEtiqUsuario>();
    hoja.Tipo = QStringLiteral("Direccion");
    hoja.ShowModal();
}

QString NroEtiqDefecto(const GeometriaHoja& hoja, bool ultimaLinea) {
    return QString::number(qsl::EtiquetasPorHoja(hoja, ultimaLinea));
}

EsquinaTwips EsquinaRedondeada(const GeometriaHoja& hoja, int columna, int fila) {
    const QPointF e = EsquinaEtiqueta(hoja, columna, fila);
    return {Redondear(e.x()), Redondear(e.y())};
}

void ImprimirEtiquetaDireccion(vb::Printer& p, const MuestraDireccion& m, const FormatoDireccion& f,
                               const std::array<bool, kElementos>& imprimir, qint32 x, qint32 y) {
    const auto impr = [&](int e) { return imprimir[size_t(e)]; };
    p.SetCurrentX(x);
    p.SetCurrentY(y);
    if (impr(EIndicativo)) {
        FuenteImpresora(p, f[EIndicativo]);
        Color(p, f[EIndicativo].FontColor);
        p.PrintOnLine(m[Lindicativo].caption);
    }
    const double hInd = m[Lindicativo].height, hNom = m[LNombre].height;
    if (impr(ENombre)) {
        // Bottoms level with the call sign's, printed or not.
        p.SetCurrentY(hNom < hInd ? y + (hInd - hNom) : double(y));
        FuenteImpresora(p, f[ENombre]);
        if (impr(EIndicativo)) {
            Color(p, 0);
            p.PrintOnLine(QStringLiteral(" - "));
        } else {
            p.SetCurrentX(x);
        }
        Color(p, f[ENombre].FontColor);
        p.PrintOnLine(m[LNombre].caption);
    }
    // The next line starts under the first line's lower sample label.
    if (impr(EIndicativo) && impr(ENombre)) {
        const double fondoInd = m[Lindicativo].top + hInd, fondoNom = m[LNombre].top + hNom;
        p.SetCurrentY(p.CurrentY() + (fondoInd > fondoNom ? hInd : hNom));
    } else if (impr(EIndicativo)) {
        p.SetCurrentY(y + hInd);
    } else if (impr(ENombre)) {
        p.SetCurrentY(p.CurrentY() + hNom);
    }
    for (int e : {ELinea1, ELinea2, ELinea3}) {
        if (!impr(e)) continue;
        const double linea = p.CurrentY();
        p.SetCurrentX(x);
        FuenteImpresora(p, f[e]);
        Color(p, f[e].FontColor);
        p.PrintOnLine(m[e].caption);
        p.SetCurrentY(linea + m[e].height);
    }
    if (impr(EPais)) {
        p.SetCurrentX(x + kSangriaPais);
        FuenteImpresora(p, f[EPais]);
        Color(p, f[EPais].FontColor);
        p.PrintOnLine(m[LPais].caption);
    }
}

int ModoColorEtiquetas(const FormatoDireccion& formato) { return ModoColorSobre(formato); }

ResultadoHojas ImprimirMuestraEtiquetas(vb::Printer& p, const HojasEtiquetas& h) {
    const int r = vb::MsgBox(T("PaginaCompleta?"), vb::vbYesNoCancel | vb::vbQuestion, T("Atencion"));
    if (r != vb::vbYes && r != vb::vbNo) return ResultadoHojas::Cancelado;
    const int filas = r == vb::vbYes ? qsl::FilasPorHoja(h.hoja, h.ultimaLinea) : 1;
    qsl::TrabajoImpresion(p, [&] {
        qsl::PrepararImpresora(p, ModoColorEtiquetas(h.formato), h.hoja.PapContinuo, false);
        const int total = std::max(0, int(h.hoja.NroEtiqH)) * filas;
        if (total > 0) ImprimirFilas(p, h, filas, total);
    });
    return ResultadoHojas::Impreso;
}

ResultadoHojas ImprimirHojasEtiquetas(vb::Printer& p, const HojasEtiquetas& h, const QString& nroEtiq) {
    // Where the labels per sheet come to none the run would need endless
    // sheets: nothing is printed.
    if (qsl::EtiquetasPorHoja(h.hoja, h.ultimaLinea) <= 0) return ResultadoHojas::SinEtiquetas;
    const int filas = qsl::FilasPorHoja(h.hoja, h.ultimaLinea);
    // The box holds digits only, four at most; empty is none.
    const int total = nroEtiq.trimmed().toInt();
    qsl::TrabajoImpresion(p, [&] {
        qsl::PrepararImpresora(p, ModoColorEtiquetas(h.formato), h.hoja.PapContinuo, false);
        if (total > 0) ImprimirFilas(p, h, filas, total);
    });
    return ResultadoHojas::Impreso;
}

void BotonImprimirMuestraEtiquetas(const HojasEtiquetas& h) {
    vb::Pitido(vb::Boton::Otro);
    try {
        InformarResultado(ImprimirMuestraEtiquetas(vb::printer(), h));
    } catch (const vb::Error& e) {
        Informar(e);
    }
}

void BotonImprimirHojasEtiquetas(const HojasEtiquetas& h, const QString& nroEtiq) {
    vb::Pitido(vb::Boton::Otro);
    try {
        InformarResultado(ImprimirHojasEtiquetas(vb::printer(), h, nroEtiq));
    } catch (const vb::Error& e) {
        Informar(e);
    }
}

}  // namespace direcc
