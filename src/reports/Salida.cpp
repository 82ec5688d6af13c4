/*
 * Sends a summary's lines to a file, to the screen copy (a file in the program folder) or to the
 * printer, and sends nothing for the map. A SalidaResumen opens its output when built, writes a
 * header per page through CabeceraPagina, and must end with CerrarSalida. CerrarSalida throws when
 * the output failed, and an object destroyed while still open drops its partial output. File text
 * is buffered as 8-bit bytes with CRLF line ends. Printer settings are saved on opening and
 * restored on closing or aborting. The file also holds the small key, format and square
 * collections the summaries share.
 */
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Texto8Bits.h"
#include "core/Textos.h"
#include "core/Utilidades.h"
#include "db/Error.h"
#include "platform/Printer.h"
#include "platform/VB.h"
#include "radio/Bandas.h"
#include "reports/Resumen.h"
#include "reports/ResumenQSOs.h"

namespace {

// The error number of an output that could not be produced (a file that
// cannot be written, a printer that fails).
constexpr int kErrorSalida = 75;

// The least margin of a printed summary, in twips (a quarter of an inch).
constexpr double kMargenListados = 360;

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

// Chooses the feminine word forms in the title for these kinds.
bool EsFemenino(const QString& resumen) {
    return resumen == QLatin1String("Provincias") || resumen == QLatin1String("ZonasCQ") ||
           resumen == QLatin1String("DXCC") || resumen == QLatin1String("Cuadriculas") || EsTipoDiploma(resumen);
}

// The column header lines of a kind, after the title block.
QStringList CabeceraColumnas(const QString& resumen) {
    const QString fechaHora = T("FECHA HORA");
    const QString estacion = T("ESTACION");
    // The widths match the line built in ResumenQSOs: 17 for date and time (10 + 1 + 5 + 1), then
    // 16, 8, 9, 9, 5. "COMENT" is padded to 13 so that "QRB" sits over the last three of the 11 +
    // 5 columns of comment and distance.
    if (resumen == QLatin1String("QSOs"))
        return {Rellenar(fechaHora, 17) + Rellenar(estacion, 16) + QStringLiteral("LOCATOR TX       RX       ") +
                    Rellenar(T("MODOUC"), 5) + Rellenar(T("COMENT"), 13) + QStringLiteral("QRB"),
                Guiones(kAnchoListadoQSOs)};
    if (resumen == QLatin1String("Iniciales"))
        return {T("NRO.") + QLatin1Char(' ') + Rellenar(fechaHora, 17) + Rellenar(estacion, 16) +
                    QStringLiteral("LOCAT. ") + QStringLiteral("TX       RX       ") + Rellenar(T("ER"), 4) +
                    Rellenar(T("COMENT"), 10) + QStringLiteral("QRB"),
                Guiones(80)};
    if (resumen == QLatin1String("Cuadriculas"))
        return {QString(), QString(24, QLatin1Char(' ')) + Centrar(T("DATOS1rQSO"), 53),
                QString(24, QLatin1Char(' ')) + Guiones(53),
                Rellenar(T("LOCATORUC"), 8) + QStringLiteral("QSOs  Conf.     ") + Rellenar(estacion, 16) +
                    Rellenar(fechaHora, 19) + Rellenar(T("LOCATORUC"), 9) + T("DISTANCIA"),
                Guiones(80)};
    if (resumen == QLatin1String("Aperturas")) {
        const QString hora = T("HORAUC");
        const QString centrada = Centrar(hora, 13);
        // The same number of blanks that Centrar put before the hour, so the hour column keeps its
        // 13 characters plus that padding.
        const QString detras(centrada.size() - hora.size(), QLatin1Char(' '));
        return {QString(),
                QString(11, QLatin1Char(' ')) + centrada + detras + QString(24, QLatin1Char(' ')) +
                    Centrar(T("MEJORDX"), 30),
                QString(11, QLatin1Char(' ')) + Guiones(13) + QString(23, QLatin1Char(' ')) + Guiones(30),
                Rellenar(T("FECHAUC"), 10) + AlinearDerecha(T("INICIOUC"), 7) + AlinearDerecha(T("FINALUC"), 7) +
                    QString(6, QLatin1Char(' ')) + QStringLiteral("QSOs    ") + Rellenar(T("CUADR."), 9) +
                    QStringLiteral("KMS.  ") + Rellenar(estacion, 17) + T("LOCATORUC"),
                Guiones(80)};
    }
    // Takes the prefix, DXCC, CQ zone and continent kinds, and the diploma kinds whose names fall
    // between "Diploma01" and "Diploma10" in text order.
    if (EsResumenDiploma(resumen) &&
        (!EsTipoDiploma(resumen) || (resumen >= QLatin1String("Diploma01") && resumen <= QLatin1String("Diploma10")))) {
        QString primera;
        if (resumen == QLatin1String("DXCC"))
            primera = QStringLiteral("DXCC");
        else if (resumen == QLatin1String("ZonasCQ"))
            primera = T("ZONA-CQ");
        else if (resumen == QLatin1String("Continentes"))
            primera = T("CONTIN");
        else if (resumen == QLatin1String("Prefijos"))
            primera = T("PREFIJO");
        else
            primera = T("REFERENCIA");
        return {QString(), QString(48, QLatin1Char(' ')) + Centrar(T("DATOS1rQSO"), 32),
                QString(48, QLatin1Char(' ')) + Guiones(32),
                Rellenar(primera, 37) + QStringLiteral("QSOs CONF. ") + Rellenar(estacion, 16) + fechaHora,
                Guiones(80)};
    }
    // Other kinds get no column lines; only the title block and its rule are printed.
    return {};
}

}  // namespace

// The printer's settings while a summary prints, and those it gets back.
struct SalidaResumen::Impresion {
    // The settings the printer had before the summary, put back by RestaurarImpresora.
    vb::Printer& impresora;
    vb::PrinterFont fuente;
    int papel = vb::vbPRPSA4;
    double izquierda = 0;
    double arriba = 0;
    int orientacion = vb::vbPRORPortrait;
    // The first line the printer refused: the output is then incomplete.
    std::optional<vb::Error> fallo;
};

namespace {

// A setting the printer refuses leaves it as it was; the summary prints on.
template <class F>
void SinFallo(F&& f) {
    try {
        f();
    } catch (const vb::Error&) {
        // Paper size, orientation and fonts are wishes: a printer without
        // them prints the lines as it can, and a line it cannot print is
        // reported by the writing itself.
    }
}

}  // namespace

void SalidaResumen::AbrirImpresora() {
    vb::Printer& p = vb::printer();
    // The current settings are captured before any of them changes.
    impresion_.reset(new Impresion{p, p.Font(), p.PaperSize(), p.LeftMargin(), p.TopMargin(), p.Orientation(), {}});
    const bool listado = o_.Resumen == QLatin1String("Listado");
    SinFallo([&] { p.SetOrientation(listado ? vb::vbPRORLandscape : vb::vbPRORPortrait); });
    // The whole font: what an earlier job left (a label's bold italic) does
    // not reach the summary.
    vb::PrinterFont courier;
    courier.Name = QStringLiteral("Courier new");
    courier.Size = 10;
    p.SetFont(courier);
    SinFallo([&] { p.SetPaperSize(vb::vbPRPSA4); });
    // The lines start where the printer can print, and never at the very
    // edge of the paper (a PDF file has no margin of its own).
    const double margen = std::max(p.UnprintableMargin(), kMargenListados);
    p.SetMargins(margen, margen);
    // The start position is set only when the printer reports it is not yet printing.
    if (!p.Printing()) {
        p.SetCurrentX(margen);
        p.SetCurrentY(margen);
    }
}

void SalidaResumen::ImprimirLinea(const QString& linea) {
    // After the first refused line, later lines are skipped; the error waits in fallo for
    // CerrarImpresora.
    if (impresion_->fallo) return;
    try {
        // With MargenPapel, six blanks go before each non-empty line; empty lines are printed as
        // they are.
        impresion_->impresora.Print(MargenPapel && !linea.isEmpty() ? QStringLiteral("      ") + linea : linea);
    } catch (const vb::Error& e) {
        impresion_->fallo = e;
    }
}

void SalidaResumen::PaginaImpresora() {
    if (impresion_->fallo) return;
    try {
        impresion_->impresora.NewPage();
    } catch (const vb::Error& e) {
        impresion_->fallo = e;
    }
}

void SalidaResumen::NegritaImpresora(bool negrita) { impresion_->impresora.SetFontBold(negrita); }

void SalidaResumen::CerrarImpresora() {
    Impresion& i = *impresion_;
    // A copy, because RestaurarImpresora destroys the Impresion that i refers to.
    std::optional<vb::Error> fallo = i.fallo;
    if (fallo) {
        // A failed job is cancelled rather than ended.
        SinFallo([&] { i.impresora.KillDoc(); });
    } else {
        try {
            i.impresora.EndDoc();
        } catch (const vb::Error& e) {
            fallo = e;
        }
    }
    RestaurarImpresora();
    // Thrown only after the settings are restored, so the printer gets them back on success and on
    // failure.
    if (fallo) throw *fallo;
}

void SalidaResumen::AbortarImpresora() {
    // Nothing to undo when the printer was never opened.
    if (!impresion_) return;
    SinFallo([&] { impresion_->impresora.KillDoc(); });
    RestaurarImpresora();
}

void SalidaResumen::RestaurarImpresora() {
    Impresion& i = *impresion_;
    SinFallo([&] { i.impresora.SetOrientation(i.orientacion); });
    i.impresora.SetFont(i.fuente);
    i.impresora.SetMargins(i.izquierda, i.arriba);
    SinFallo([&] { i.impresora.SetPaperSize(i.papel); });
    // Later printer calls need a new AbrirImpresora.
    impresion_.reset();
}

QString FicheroDeDestino(const QString& destino) {
    // The screen destination is a file of that name in the program folder; any other destination
    // is a path used as given.
    if (destino == kDestinoPantalla) return QDir(CarpetaPrograma()).filePath(kDestinoPantalla);
    return destino;
}

namespace {

// The title lines but for the page number; `numerada` tells whether the
// third line takes one.
LineasDeTitulo TituloSinPagina(const OpcionesResumen& o, bool& numerada) {
    const QString& r = o.Resumen;
    LineasDeTitulo t;
    // Diploma kinds open with "Referencias"; other kinds with the text under "Resumen" followed by
    // the kind's name.
    QString l1 = ObtenerTexto(EsTipoDiploma(r) ? QStringLiteral("Referencias") : QStringLiteral("Resumen") + r) +
                 QLatin1Char(' ');
    // Iniciales and Aperturas skip the worked, confirmed or pending wording.
    if (r != QLatin1String("Iniciales") && r != QLatin1String("Aperturas")) {
        const bool femenino = EsFemenino(r);
        if (o.Trabajadas == QLatin1Char('T'))
            l1 += femenino ? T("Trabajadas") : T("Trabajados");
        else if (o.Trabajadas == QLatin1Char('C'))
            l1 += femenino ? T("Confirmadas") : T("Confirmados");
        else
            l1 += T("PendientesConfirmacion");
        if (EsTipoDiploma(r))
            l1 += QLatin1Char(' ') + T("ParaDiploma") + QLatin1Char(' ') + o.DescCortaResumen + QLatin1Char(' ') +
                  T("ParaDiploma2");
        l1 += QLatin1Char(' ') + T("Por") + QLatin1Char(' ');
    }
    // On 6 m. the 50 MHz call is used when one is stored, and the main call otherwise.
    const QString indicativo50 = o.Banda == QLatin1String("6 m.") ? LeerIndicativo50() : QString();
    l1 += indicativo50.isEmpty() ? LeerIndicativoPrincipal() : indicativo50;
    if (!o.Locator.isEmpty()) l1 += QStringLiteral(" (") + o.Locator + QLatin1Char(')');
    l1 += QLatin1Char(' ') + EnLaBanda(o.Banda);
    t.linea1 = l1;

    // In award mode (Diploma not 0) the propagation and the date range are left out of the title.
    const bool modoDiploma = o.Diploma != 0;
    t.linea2 = (modoDiploma ? QString() : Rellenar(T("TipoDePropagacion:") + QLatin1Char(' ') + o.Propa, 40)) +
               T("Modo") + QStringLiteral(": ") + o.Modo;

    QString l3;
    if (!modoDiploma)
        l3 = T("DesdeEl") + QLatin1Char(' ') + o.Desde + QLatin1Char(' ') + T("Al") + QLatin1Char(' ') + o.Hasta;
    const bool estadistica = r.startsWith(QLatin1String("Estadisticas"));
    // The distance clause appears only for these kinds, and only when the minimum distance is
    // above 0.
    if (estadistica || r == QLatin1String("Aperturas") || r == QLatin1String("Cuadriculas") ||
        r == QLatin1String("QSOs"))
        if (vb::Val(o.Distancia) > 0)
            l3 = Rellenar(l3, 40) + T("DistanciaMayor:") + QLatin1Char(' ') + o.Distancia + QStringLiteral(" Kms.");
    // Statistics pages carry no number; other kinds pad the line to 72 and end it with "Pag.:".
    numerada = !estadistica;
    if (numerada) l3 = Rellenar(l3, 72) + T("Pag.:");
    t.linea3 = l3;
    return t;
}

// Whether two sets of options give the same page header.
bool MismaCabecera(const OpcionesResumen& a, const OpcionesResumen& b) {
    // Must compare every field the title and column lines read; a field left out would let an
    // outdated cached header be reused.
    return a.Resumen == b.Resumen && a.Diploma == b.Diploma && a.Trabajadas == b.Trabajadas &&
           a.DescCortaResumen == b.DescCortaResumen && a.Banda == b.Banda && a.Locator == b.Locator &&
           a.Propa == b.Propa && a.Modo == b.Modo && a.Desde == b.Desde && a.Hasta == b.Hasta &&
           a.Distancia == b.Distancia;
}

}  // namespace

LineasDeTitulo LineasTitulo(const OpcionesResumen& o, int pagina) {
    bool numerada = false;
    LineasDeTitulo t = TituloSinPagina(o, numerada);
    if (numerada) t.linea3 += vb::Str(pagina);
    return t;
}

struct SalidaResumen::Cabecera {
    OpcionesResumen opciones;
    LineasDeTitulo titulo;
    bool numerada = false;
    QStringList columnas;
};

// The output opens at once, so building the object can throw when a file cannot be opened.
SalidaResumen::SalidaResumen(const OpcionesResumen& o, const QString& destino) : o_(o), destino_(destino) {
    AbrirSalida();
}

SalidaResumen::~SalidaResumen() {
    // CerrarSalida clears abierta_, so this only runs for an output that was left open, and it
    // drops that output.
    if (!abierta_) return;
    // Left by an error: the partial output is dropped.
    if (EsImpresora()) {
        AbortarImpresora();
    } else {
        file_.close();
        file_.remove();
    }
}

void SalidaResumen::AbrirSalida() {
    // The map opens nothing, and abierta_ stays false.
    if (EsMapa()) return;
    if (EsImpresora()) {
        AbrirImpresora();
        abierta_ = true;
        return;
    }
    fichero_ = FicheroDeDestino(destino_);
    file_.setFileName(fichero_);
    // Truncate replaces whatever the file held before.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw vb::Error(kErrorSalida, fichero_ + QStringLiteral(": ") + file_.errorString());
    abierta_ = true;
}

void SalidaResumen::EscribirPendiente() {
    // After a short write, fallo_ stays set and later text is dropped; CerrarSalida reports the
    // error.
    if (pendiente_.isEmpty() || fallo_) return;
    if (file_.write(pendiente_) != pendiente_.size()) fallo_ = true;
    pendiente_.clear();
}

void SalidaResumen::EscribirLinea(const QString& linea) {
    if (EsMapa()) return;
    if (EsImpresora()) {
        ImprimirLinea(linea);
        return;
    }
    AnyadirTexto8Bits(pendiente_, linea);
    pendiente_ += "\r\n";
    // The buffer goes to the file once it passes 65536 bytes; the rest goes on closing.
    if (pendiente_.size() > (1 << 16)) EscribirPendiente();
}

void SalidaResumen::NuevaPagina() {
    if (EsMapa()) return;
    if (EsImpresora()) {
        PaginaImpresora();
        return;
    }
    // A form feed on a line of its own; it stays buffered until a later write or the close.
    pendiente_ += "\f\r\n";
}

void SalidaResumen::Negrita(bool negrita) {
    // Only an open printer output takes the bold setting; files and the screen copy ignore it.
    if (EsImpresora() && abierta_) NegritaImpresora(negrita);
}

int SalidaResumen::CabeceraPagina(int& pagina) {
    if (EsMapa()) return 0;
    const QString& r = o_.Resumen;
    const bool listado = r == QLatin1String("Listado");
    // The Listado header is not printed in bold.
    if (EsImpresora() && !listado) NegritaImpresora(true);
    int lineas = 0;
    auto escribir = [&](const QString& l) {
        EscribirLinea(l);
        ++lineas;
    };
    // The header lines are built once and rebuilt only when the options that shape them change.
    if (!cabecera_ || !MismaCabecera(cabecera_->opciones, o_)) {
        auto c = std::make_unique<Cabecera>();
        c->opciones = o_;
        if (!listado) c->titulo = TituloSinPagina(o_, c->numerada);
        c->columnas = CabeceraColumnas(r);
        cabecera_ = std::move(c);
    }
    const Cabecera& c = *cabecera_;
    if (listado) {
        // On paper with MargenPapel, two blank lines go above the Listado header.
        if (EsImpresora() && MargenPapel) {
            escribir(QString());
            escribir(QString());
        }
        escribir(T("Cabecera1Listado"));
        escribir(T("Cabecera2Listado"));
        escribir(Guiones(132));
    } else {
        escribir(c.titulo.linea1);
        escribir(c.titulo.linea2);
        escribir(c.numerada ? c.titulo.linea3 + vb::Str(pagina) : c.titulo.linea3);
        escribir(Guiones(r == QLatin1String("QSOs") ? kAnchoListadoQSOs : 80));
    }
    for (const QString& l : c.columnas) escribir(l);
    if (EsImpresora()) NegritaImpresora(false);
    // The caller's counter then holds the next page's number.
    ++pagina;
    // The number of lines written, for example 6 for QSOs: three title lines, a rule and two
    // column lines.
    return lineas;
}

void SalidaResumen::CerrarSalida() {
    // A second call does nothing.
    if (!abierta_) return;
    abierta_ = false;
    if (EsImpresora()) {
        CerrarImpresora();
        return;
    }
    EscribirPendiente();
    // The error text is read before close, so it still describes the failure.
    const bool bien = !fallo_ && file_.flush();
    const QString error = file_.errorString();
    file_.close();
    if (!bien) throw vb::Error(kErrorSalida, fichero_ + QStringLiteral(": ") + error);
}

void Claves::Reiniciar() {
    claves_.clear();
    indices_.clear();
}

// Keys are numbered from 1 in the order added; a key seen before keeps its number.
int Claves::Anyadir(const QString& clave) {
    const auto it = indices_.constFind(clave);
    if (it != indices_.constEnd()) return it.value();
    claves_ << clave;
    const int i = static_cast<int>(claves_.size());
    indices_.insert(clave, i);
    return i;
}

void Claves::Reservar(qsizetype n) {
    claves_.reserve(n);
    indices_.reserve(n);
}

// Returns 0 for a key already present, and its number from 1 for a new one.
int Claves::AnyadirNueva(const QString& clave) {
    bool nueva = false;
    const int indice = AnyadirOBuscar(clave, nueva);
    return nueva ? indice : 0;
}

int Claves::AnyadirOBuscar(const QString& clave, bool& nueva) {
    // One lookup: operator[] inserts 0 for an unknown key, and that 0 marks it as new.
    int& indice = indices_[clave];
    nueva = indice == 0;
    if (nueva) {
        claves_ << clave;
        indice = static_cast<int>(claves_.size());
    }
    return indice;
}

const QString& FormatoRepetido::De(double valor) {
    auto it = hechos_.constFind(valor);
    if (it != hechos_.constEnd()) return *it;
    // Memory stays bounded on a log of ever different values.
    if (hechos_.size() > 4096) hechos_.clear();
    return *hechos_.insert(valor, vb::Format(valor, formato_));
}

QString EnteroComoTexto(double valor) {
    // Whole values below 1e15 are written directly, so 42.0 gives "42"; other values go through
    // the "#0" format.
    if (valor == std::floor(valor) && std::fabs(valor) < 1e15) return QString::number(qlonglong(valor));
    return vb::Format(valor, QStringLiteral("#0"));
}

void ListaDeCuadriculas::Vaciar() {
    lista_.clear();
    indice_.clear();
}

void ListaDeCuadriculas::Anyadir(const QString& cuadricula) {
    // One look-up: a new square is added with its place in the list, from 1.
    int& lugar = indice_[cuadricula];
    // A square already listed keeps its first place.
    if (lugar != 0) return;
    lista_ << cuadricula;
    lugar = static_cast<int>(lista_.size());
}
