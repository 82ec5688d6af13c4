#include "addresses/EtiquetasDireccion.h"

#include <cmath>
#include <limits>

#include "addresses/AjusteTexto.h"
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

// Whole twips, a half to the even neighbour (the default rounding mode),
// kept inside what a corner can hold.
qint32 Redondear(double twips) {
    const double r = std::nearbyint(twips);
    constexpr double maximo = std::numeric_limits<qint32>::max();
    constexpr double minimo = std::numeric_limits<qint32>::min();
    return qint32(r > maximo ? maximo : r < minimo ? minimo : r);
}

void ImprimirFilas(vb::Printer& p, const HojasEtiquetas& h, int filas, int total) {
    const QRectF imprimible = ZonaImprimible(p);
    qsl::ImprimirHojas(p, h.hoja, filas, total, [&](int, const QPointF& esquina) {
        const qint32 x = Redondear(esquina.x()), y = Redondear(esquina.y());
        // A label wholly beyond what the printer prints keeps its place on
        // the sheet and stays blank.
        const QRectF zona = QRectF(x, y, h.hoja.Ancho - kMargenInternoEtiqueta, h.hoja.Alto - kMargenInternoEtiqueta)
                                .intersected(imprimible);
        if (!zona.isEmpty()) ImprimirEtiquetaDireccion(p, *h.muestra, h.formato, h.imprimir, x, y, zona);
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
    if (r == ResultadoHojas::HojaNoValida) vb::MsgBox(T("HojaNoValidaDirecc"), vb::vbExclamation, T("Atencion"));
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
                               const std::array<bool, kElementos>& imprimir, qint32 x, qint32 y,
                               const std::optional<QRectF>& zona) {
    const auto impr = [&](int e) { return imprimir[size_t(e)]; };
    // Without a room of its own the block may take all it needs.
    const QRectF sitio = zona ? *zona : QRectF(x, y, 1e9, 1e9);
    const double x0 = std::max(double(x), sitio.left()), y0 = std::max(double(y), sitio.top());
    const double derecha = sitio.right(), abajo = sitio.bottom();

    // A block taller than its room is shrunk as a whole, each element's
    // font in proportion down to the least size; its sample height follows.
    std::array<double, kElementos> propio{}, escala{};
    for (int e = 0; e < kElementos; ++e) {
        FuenteImpresora(p, f[e]);
        propio[size_t(e)] = p.FontSize();
        escala[size_t(e)] = 1;
    }
    const auto alto = [&](int e) { return m[e].height * escala[size_t(e)]; };
    // The first line takes the taller of call sign and name once the name
    // is printed, lowered or not.
    const auto altoPrimera = [&] {
        return impr(ENombre) ? std::max(alto(EIndicativo), alto(ENombre)) : impr(EIndicativo) ? alto(EIndicativo) : 0.0;
    };
    double necesita = altoPrimera();
    for (int e : {ELinea1, ELinea2, ELinea3, EPais})
        if (impr(e)) necesita += alto(e);
    if (necesita > abajo - y0 && necesita > 0) {
        const double s = std::max(0.0, abajo - y0) / necesita;
        for (int e = 0; e < kElementos; ++e) {
            const double tamanyo = std::max(std::min(propio[size_t(e)], kTamanyoMinimo), propio[size_t(e)] * s);
            escala[size_t(e)] = tamanyo / propio[size_t(e)];
        }
    }
    const auto fuente = [&](int e) {
        FuenteImpresora(p, f[e]);
        if (escala[size_t(e)] != 1) p.SetFontSize(propio[size_t(e)] * escala[size_t(e)]);
    };
    // A line that would reach below the room is left out; a twip absorbs
    // the rounding of the heights.
    const auto cabeDebajo = [&](double arriba, double h) { return arriba + h <= abajo + 1; };

    p.SetCurrentX(x0);
    p.SetCurrentY(y0);
    const double hInd = alto(EIndicativo), hNom = alto(ENombre);
    const bool primera = (impr(EIndicativo) || impr(ENombre)) && cabeDebajo(y0, altoPrimera());
    if (primera && impr(EIndicativo)) {
        fuente(EIndicativo);
        ImprimirAjustado(p, QString(), m[Lindicativo].caption, ColorImpresora(f[EIndicativo]), derecha - x0);
    }
    if (primera && impr(ENombre)) {
        // Bottoms level with the call sign's, printed or not.
        p.SetCurrentY(hNom < hInd ? y0 + (hInd - hNom) : y0);
        fuente(ENombre);
        if (!impr(EIndicativo)) p.SetCurrentX(x0);
        // The separator shrinks with the name, in its font.
        ImprimirAjustado(p, impr(EIndicativo) ? QStringLiteral(" - ") : QString(), m[LNombre].caption,
                         ColorImpresora(f[ENombre]), derecha - p.CurrentX());
    }
    // The next line starts under the first line's lower sample label.
    if (primera && impr(EIndicativo) && impr(ENombre)) {
        const double fondoInd = m[Lindicativo].top + m[Lindicativo].height;
        const double fondoNom = m[LNombre].top + m[LNombre].height;
        p.SetCurrentY(p.CurrentY() + (fondoInd > fondoNom ? hInd : hNom));
    } else if (primera && impr(EIndicativo)) {
        p.SetCurrentY(y0 + hInd);
    } else if (primera && impr(ENombre)) {
        p.SetCurrentY(p.CurrentY() + hNom);
    }
    for (int e : {ELinea1, ELinea2, ELinea3, EPais}) {
        if (!impr(e)) continue;
        const double linea = p.CurrentY();
        if (!cabeDebajo(linea, alto(e))) break;
        const double izquierda = e == EPais ? x0 + kSangriaPais : x0;
        fuente(e);
        p.SetCurrentX(izquierda);
        ImprimirAjustado(p, QString(), m[e].caption, ColorImpresora(f[e]), derecha - izquierda);
        if (e != EPais) p.SetCurrentY(linea + alto(e));
    }
}

int ModoColorEtiquetas(const FormatoDireccion& formato) { return ModoColorSobre(formato); }

ResultadoHojas ImprimirMuestraEtiquetas(vb::Printer& p, const HojasEtiquetas& h) {
    if (!MedidasValidas(h.hoja)) return ResultadoHojas::HojaNoValida;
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
    if (!MedidasValidas(h.hoja)) return ResultadoHojas::HojaNoValida;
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
