/*
 * Builds the per-key status summaries (DXCC entities, prefixes, CQ zones, continents). Each
 * selected contact that passes the filters gets a key. EstadosDeClaves tallies the contacts,
 * confirmations and first contact of each key. The tallies go into scratch table TPEA and are read
 * back sorted by key, then written as a paged listing followed by a totals line. Contacts whose
 * key cannot be found are reported in a block of their own before the listing when o.Avisar is
 * set.
 */
#include "reports/EstadoDiplomas.h"

#include "core/Estado.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "platform/VB.h"
#include "radio/Contadores.h"
#include "radio/DatosPais.h"
#include "radio/Indicativos.h"

namespace {

enum Columna { cFechaHora, cEstacion, cSWL, cQSLR, cCompletado, cMiLocator, cCodDXCC, cContinente, cZonaCQ };

QString T(const QString& clave) { return ObtenerTexto(clave); }

// The key of a contact for the kind: the entity, zone or continent stored
// with the contact when there is one, else looked up from the call.
QString ClaveDeContacto(const QString& resumen, const ConsultaResumen& q) {
    const QString estacion = q.Texto(cEstacion);
    if (resumen == QLatin1String("DXCC")) {
        const int codigo = static_cast<int>(q.Numero(cCodDXCC));
        // A stored code of 0 means none was stored, so the code is looked up from the call.
        return QString::number(codigo != 0 ? codigo : ObtenerCodigoDXCC(estacion));
    }
    if (resumen == QLatin1String("Prefijos")) return ObtenerPrefijo(estacion, false);
    if (resumen == QLatin1String("ZonasCQ")) {
        const int zona = static_cast<int>(q.Numero(cZonaCQ));
        const QString clave = zona != 0 ? QString::number(zona) : vb::Trim(ObtenerZonaCQ(estacion));
        // Zones 1 to 9 sort before 10 to 40.
        return clave.size() == 1 ? QLatin1Char(' ') + clave : clave;
    }
    const QString continente = vb::Trim(q.Texto(cContinente));
    // A blank stored continent falls back to a look-up from the call.
    return continente.isEmpty() ? vb::Trim(ObtenerContinente(estacion)) : continente;
}

bool EsClaveErronea(const QString& resumen, const QString& clave) {
    // A DXCC code of "0" counts as an error, along with empty keys and any key starting with
    // "Error".
    return clave.isEmpty() || clave.startsWith(QLatin1String("Error")) ||
           (resumen == QLatin1String("DXCC") && clave == QLatin1String("0"));
}

QString CabeceraDeErrores(const QString& resumen) {
    if (resumen == QLatin1String("DXCC")) return QStringLiteral("PaisIndeterminado");
    if (resumen == QLatin1String("Prefijos")) return QStringLiteral("PrefijoIndeterminado");
    if (resumen == QLatin1String("ZonasCQ")) return QStringLiteral("ZonaCQIndeterminada");
    return QStringLiteral("ContinenteIndeterminado");
}

QStringList LineasDeError(const QString& resumen, const QString& estacion, const QString& clave) {
    const QString flecha = QStringLiteral(" -> ");
    if (resumen == QLatin1String("DXCC") && clave == QLatin1String("0"))
        return {estacion + flecha + T(QStringLiteral("Entidad")) + QLatin1Char(' ') +
                T(QStringLiteral("NoExisteEnBD"))};
    // The text after the six-character "ErrorZ" prefix is shown as the possible zones. It sits on
    // a second line indented by 16 blanks.
    if (clave.startsWith(QLatin1String("ErrorZ")))
        return {estacion + QStringLiteral(" -> (") + T(QStringLiteral("VariasZonasCQ")),
                QString(16, QLatin1Char(' ')) + T(QStringLiteral("EstaPodriaSer")) + QLatin1Char(' ') + clave.mid(6) +
                    QLatin1Char(')')};
    // Other error keys are text keys themselves. An empty key yields an empty text after the
    // arrow.
    QString texto = clave.isEmpty() ? QString() : T(clave);
    // The entity look-up names the text it could not place after its code.
    if (texto.isEmpty() && clave.startsWith(QLatin1String("ErrorP"))) texto = T(QStringLiteral("ErrorP"));
    return {estacion + flecha + texto};
}

void EscribirEnTPEA(TablaDeTrabajo& tabla, const QString& columna, const EstadosDeClaves& estados,
                    const std::function<QString(const QString&)>& etiqueta) {
    db::Statement insertar(
        tabla.Base().connection(),
        QStringLiteral("INSERT INTO TPEA (") + db::quoteIdentifier(columna) +
            QStringLiteral(", NroQSOs, NroConfirmados, Estacion, FechaHora) VALUES (?, ?, ?, ?, ?)"));
    // Keys and calls longer than the scratch columns (values from other
    // programs' files) are cut to them: one row never stops the summary.
    const int anchoClave = columna.compare(QLatin1String("Matricula"), Qt::CaseInsensitive) == 0 ? 4 : 35;
    const Claves& claves = estados.Lista();
    for (int i = 1; i <= claves.Cuenta(); ++i) {
        const EstadoDeClave& e = estados.Estado(i);
        insertar.reset();
        // The label is applied before the cut. A DXCC label is at most 13 + 2 + 18 + 1 = 34
        // characters, which fits in 35.
        insertar.bind(1, etiqueta(claves.Clave(i)).left(anchoClave));
        insertar.bind(2, e.contactos);
        insertar.bind(3, e.confirmaciones);
        insertar.bind(4, db::nonNullText(e.estacion.left(15)));
        // A missing date is stored as the empty-date marker, and FechaYHoraDePrimero turns that
        // marker back into blanks.
        insertar.bind(5, e.fechaHora.isEmpty() ? QString::fromLatin1(db::kEmptyDate) : e.fechaHora);
        insertar.run();
    }
}

void LeerDeTPEA(TablaDeTrabajo& tabla, const QString& columna,
                const std::function<void(const QString&, const EstadoDeClave&)>& listar) {
    const QString c = db::quoteIdentifier(columna);
    db::Statement leer(tabla.Base().connection(), QStringLiteral("SELECT ") + c +
                                                      QStringLiteral(", NroQSOs, NroConfirmados, Estacion, FechaHora "
                                                                     "FROM TPEA ORDER BY ") +
                                                      c + QStringLiteral(", rowid"));
    while (leer.step()) {
        EstadoDeClave e;
        e.contactos = leer.raw(1).toInt();
        e.confirmaciones = leer.raw(2).toInt();
        e.estacion = leer.raw(3).toString();
        e.fechaHora = leer.raw(4).toString();
        listar(leer.raw(0).toString(), e);
    }
}

// The lines of a summary with its page control: the page header of the
// kind on page 1, and a page break and a new header whenever a page holds
// 61 lines.
class PaginasResumen {
public:
    // Page 1's header is written on construction, and the line count starts at the value the
    // header reports.
    explicit PaginasResumen(SalidaResumen& salida) : salida_(salida) { lineas_ = salida_.CabeceraPagina(pagina_); }
    void Escribir(const QString& linea);

private:
    SalidaResumen& salida_;
    int pagina_ = 1;
    int lineas_ = 0;
};

void PaginasResumen::Escribir(const QString& linea) {
    // A full page of 61 lines gets a page break and a fresh header before the next line.
    if (lineas_ == 61) {
        salida_.NuevaPagina();
        lineas_ = salida_.CabeceraPagina(pagina_);
    }
    salida_.EscribirLinea(linea);
    ++lineas_;
}

}  // namespace

Condicion CondicionDeEstado(const OpcionesResumen& o) {
    // With an award chosen, the date range is ignored and every dated contact is taken.
    Condicion donde = o.Diploma == 0 ? CondicionFechas(FechaDesde(o), FechaHasta(o))
                                     : Condicion{QStringLiteral("FechaHora IS NOT NULL "), {}};
    donde += CondicionModo(o);
    donde += CondicionMiLocator(o);
    donde += CondicionBanda(o.Banda);
    // Under an award, satellite contacts are left out unless the band asked for is the satellite
    // one.
    if (o.Diploma == 0)
        donde += CondicionPropagacion(o);
    else if (o.Banda != TextoSatelite)
        donde += Condicion{QStringLiteral("AND IFNULL(TipoPropa, '') <> 'SAT' "), {}};
    return donde;
}

Condicion CondicionPrefijos(const QStringList& prefijos) {
    Condicion c{QStringLiteral("AND ("), {}};
    for (const QString& prefijo : prefijos) {
        if (!c.valores.isEmpty()) c.sql += QStringLiteral(" OR ");
        c.sql += QStringLiteral("Estacion LIKE ? OR Estacion LIKE ?");
        // Each prefix matches at the start of the call or after a slash. For "EA8", the patterns
        // are "EA8%" and "%/EA8%". Each prefix adds two values, so a non-empty list marks every
        // prefix after the first.
        c.valores << prefijo + QLatin1Char('%') << QStringLiteral("%/") + prefijo + QLatin1Char('%');
    }
    c.sql += QStringLiteral(") ");
    return c;
}

QString CuentaEnColumna(qint32 n, const char* patron, int ancho) {
    return AlinearDerecha(vb::Format(n, QLatin1String(patron)), ancho);
}

QString FechaYHoraDePrimero(const QString& fechaHora, int blancos) {
    if (fechaHora.isEmpty() || fechaHora == QLatin1String(db::kEmptyDate))
        return QString(10 + blancos + 5, QLatin1Char(' '));
    return FechaDeGuardada(fechaHora) + QString(blancos, QLatin1Char(' ')) + HoraDeGuardada(fechaHora);
}

// Only QSLR "B" or "D" counts as confirmed.
bool EsConfirmado(const QString& qslr) { return qslr == QLatin1String("B") || qslr == QLatin1String("D"); }

void EstadosDeClaves::Contar(const QString& clave, const QString& estacion, const QString& fechaHora,
                             const QString& qslr) {
    const bool confirmado = EsConfirmado(qslr);
    // A contact without card never stands as the first one of the confirmed.
    const bool puedeSerPrimero = !(soloConfirmadas_ && vb::Trim(qslr).isEmpty());
    const int i = claves_.BuscarClave(clave);
    if (i == 0) {
        claves_.Anyadir(clave);
        EstadoDeClave e;
        e.contactos = 1;
        e.confirmaciones = confirmado ? 1 : 0;
        if (puedeSerPrimero) {
            e.estacion = estacion;
            e.fechaHora = fechaHora;
        }
        estados_.append(e);
        return;
    }
    EstadoDeClave& e = estados_[i - 1];
    ++e.contactos;
    if (confirmado) {
        ++e.confirmaciones;
        // The first confirmed contact of a key fills the station if no earlier contact could.
        if (e.estacion.isEmpty()) {
            e.estacion = estacion;
            e.fechaHora = fechaHora;
        }
    }
    // The stored date texts are compared character by character, and an earlier text replaces the
    // first contact.
    if (puedeSerPrimero && fechaHora < e.fechaHora) {
        e.estacion = estacion;
        e.fechaHora = fechaHora;
    }
}

bool ClaveListada(const OpcionesResumen& o, qint32 confirmaciones) {
    if (o.Trabajadas == QLatin1Char('T')) return true;
    // For 'C', a key is listed when it has at least one confirmation. Any other choice lists only
    // keys with none.
    if (o.Trabajadas == QLatin1Char('C')) return confirmaciones > 0;
    return confirmaciones == 0;
}

bool ContactoConsiderado(const QString& miLocator, bool swl, const QString& completado, const OpcionesResumen& o) {
    return PasaFiltroMiLocator(MiLocatorOUsual(miLocator), o.Locator) && !swl && EsQSOCompleto(completado);
}

void AvisoDeErrores::Avisar(const QStringList& lineas) {
    // The header is written once, before the first reported contact. Every report after that is
    // preceded by a dashed line.
    if (!hubo_) {
        salida_.EscribirLinea(Guiones(80));
        salida_.EscribirLinea(T(claveCabecera_));
        hubo_ = true;
    }
    salida_.EscribirLinea(Guiones(80));
    for (const QString& l : lineas) salida_.EscribirLinea(l);
}

TotalesEstado ListarEstados(TablaDeTrabajo& tabla, const QString& columna, const EstadosDeClaves& estados,
                            const OpcionesResumen& o, SalidaResumen& salida,
                            const std::function<QString(const QString&)>& etiqueta,
                            const std::function<QString(const QString&, const EstadoDeClave&)>& linea) {
    // The page header is written before TPEA is filled, then the rows come back sorted by key.
    PaginasResumen paginas(salida);
    EscribirEnTPEA(tabla, columna, estados, etiqueta);
    TotalesEstado t;
    LeerDeTPEA(tabla, columna, [&](const QString& clave, const EstadoDeClave& e) {
        if (!ClaveListada(o, e.confirmaciones)) return;
        paginas.Escribir(linea(clave, e));
        ++t.listadas;
        t.contactos += e.contactos;
        t.confirmaciones += e.confirmaciones;
    });
    tabla.Confirmar();
    salida.EscribirLinea(Guiones(80));
    return t;
}

QString LineaDeEstado(const QString& clave, const EstadoDeClave& e) {
    return Rellenar(clave, 34) + CuentaEnColumna(e.contactos, "#####0", 5) +
           CuentaEnColumna(e.confirmaciones, "#####0", 5) + QString(4, QLatin1Char(' ')) + Rellenar(e.estacion, 16) +
           FechaYHoraDePrimero(e.fechaHora, 1);
}

QString LineaDeTotales(const TotalesEstado& t) {
    // The totals sit under the count columns of LineaDeEstado: the key count in 5 characters, then
    // contacts padded to 28, then confirmations in 5.
    return QStringLiteral("Total:") + CuentaEnColumna(t.listadas, "#####", 5) +
           CuentaEnColumna(t.contactos, "#####0", 28) + CuentaEnColumna(t.confirmaciones, "#####0", 5);
}

QString EtiquetaEntidad(int codigo) {
    // Codes outside 0 to kMaxDXCC are shown as the bare number rather than indexing the tables.
    if (codigo < 0 || codigo > kMaxDXCC) return QString::number(codigo);
    return DXCCPrefix.at(codigo).left(13) + QStringLiteral(" (") + DXCCEntity.at(codigo).left(18) + QLatin1Char(')');
}

bool ResumenPrefijos(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas&) {
    CierreEstado cierre;
    EstadoMostrar(QStringLiteral("ResumenEnCurso"));
    const QString& resumen = o.Resumen;

    const Condicion donde = CondicionDeEstado(o);
    ConsultaResumen q(
        QStringLiteral("FechaHora, Estacion, SWL, QSLR, Completado, MiLocator, CodDXCC, Continente, ZonaCQ"), donde,
        QStringLiteral("rowid"));
    if (q.Filas() == 0) return AvisarSinRegistros();
    AvanceResumen avance(q.Filas());
    TablaDeTrabajo tabla(QStringLiteral("TPEA"));
    SalidaResumen salida(o, destino);
    AvisoDeErrores errores(salida, CabeceraDeErrores(resumen));

    EstadosDeClaves estados(o.Trabajadas == QLatin1Char('C'));
    while (q.Siguiente()) {
        avance.Avanzar();
        if (!ContactoConsiderado(q.Texto(cMiLocator), q.Verdadero(cSWL), q.Texto(cCompletado), o)) continue;
        const QString clave = ClaveDeContacto(resumen, q);
        if (EsClaveErronea(resumen, clave)) {
            if (o.Avisar) errores.Avisar(LineasDeError(resumen, q.Texto(cEstacion), clave));
            continue;
        }
        estados.Contar(clave, q.Texto(cEstacion), q.Texto(cFechaHora), q.Texto(cQSLR));
    }
    // Any error block ends its page, so the listing starts on a fresh page.
    if (errores.Hubo()) salida.NuevaPagina();

    const bool dxcc = resumen == QLatin1String("DXCC");
    const TotalesEstado t = ListarEstados(
        tabla, QStringLiteral("Prefijo"), estados, o, salida,
        [dxcc](const QString& clave) { return dxcc ? EtiquetaEntidad(clave.toInt()) : clave; }, LineaDeEstado);
    salida.EscribirLinea(LineaDeTotales(t));
    salida.CerrarSalida();
    return true;
}
