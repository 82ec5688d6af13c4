/*
 * Gathers what the stored data say about one station. BuscarQSOsEstacion reads every contact of
 * the base call from the log and derives the name, the town, the entity data and a voted locator,
 * falling back to the VHF list and then to CallBook. CalcularDistanciaEstacion takes that result
 * and the typed locators and formats the distance and the bearings, marking estimated or
 * approximate ones. BuscarDireccionEstacion merges the address book with the VHF list. Each cached
 * statement is reset after stepping it so that the next call can bind it again.
 */
#include "logbook/DatosEstacion.h"

#include <array>

#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Statement.h"
#include "entry/ReglasEntrada.h"
#include "platform/VB.h"
#include "radio/DatosPais.h"
#include "radio/Locators.h"

namespace {

// The blank is appended even when the mark is empty.
QString Marcado(const QString& valor, const QString& marca) { return valor + QLatin1Char(' ') + marca; }

}  // namespace

QString VotarLocator(const QStringList& locators) {
    // The fixed pool caps the number of distinct locators tracked; a locator already in the pool
    // keeps counting after the pool is full.
    constexpr int kCandidatos = 100;
    std::array<QString, kCandidatos> textos;
    std::array<int, kCandidatos> cuentas{};
    int usados = 0;
    for (const QString& l : locators) {
        int i = 0;
        while (i < usados && textos[i] != l) ++i;
        if (i < usados) {
            ++cuentas[i];
        } else if (usados < kCandidatos) {
            textos[usados] = l;
            cuentas[usados++] = 1;
        }
    }
    int mejor = -1;
    for (int i = 0; i < usados; ++i)
        if (mejor < 0 || cuentas[i] > cuentas[mejor]) mejor = i;
    return mejor < 0 ? QString() : textos[mejor];
}

QSOsEstacion BuscarQSOsEstacion(const QString& indicativo, const QString& soloIndicativo) {
    QSOsEstacion r;
    QStringList votos;
    // Rows come oldest first, so each later row overwrites the name, the town and the entity
    // fields, leaving the latest non-empty values.
    db::Statement& st = BDLog.cached(QStringLiteral(
        "SELECT FechaHora, Estacion, Frecuencia, Modo, TipoPropa, Locator, QSLE, QSLR, NroRegistro, Nombre, "
        "Poblacion, CodDXCC, Continente, ZonaCQ, ZonaITU FROM Log WHERE SoloIndicativo = ? "
        "ORDER BY FechaHora, NroRegistro"));
    st.bind(1, soloIndicativo);
    while (st.step()) {
        ContactoEstacion c;
        c.FechaHora = st.value(0).toDateTime();
        c.Estacion = vb::NzText(st.value(1));
        c.Frecuencia = vb::NzNumber(st.value(2));
        c.Modo = vb::NzText(st.value(3));
        c.TipoPropa = vb::NzText(st.value(4));
        c.Locator = vb::NzText(st.value(5));
        c.QSLE = vb::NzText(st.value(6));
        c.QSLR = vb::NzText(st.value(7));
        c.NroRegistro = static_cast<qint32>(st.value(8).toLongLong());
        // Letter case counts here, as the stored call is compared with the typed one.
        if (c.Estacion.compare(indicativo, Qt::CaseSensitive) == 0 && EsLocatorValido(c.Locator)) votos << c.Locator;
        const QString nombre = vb::NzText(st.value(9));
        const QString poblacion = vb::NzText(st.value(10));
        if (!nombre.isEmpty()) r.Nombre = nombre;
        if (!poblacion.isEmpty()) r.Poblacion = poblacion;
        // A zero code or zone reads as none and never overwrites an earlier nonzero one.
        if (const auto codigo = static_cast<qint16>(vb::NzNumber(st.value(11)))) r.CodDXCCLog = codigo;
        if (const QString continente = vb::NzText(st.value(12)); !continente.isEmpty()) r.ContinenteLog = continente;
        if (const auto cq = static_cast<qint16>(vb::NzNumber(st.value(13)))) r.ZonaCQLog = cq;
        if (const auto itu = static_cast<qint16>(vb::NzNumber(st.value(14)))) r.ZonaITULog = itu;
        r.Contactos.push_back(std::move(c));
    }
    // Reset so that the cached statement can be bound again on the next call.
    st.reset();
    r.LocatorLog = VotarLocator(votos);

    if (r.LocatorLog.isEmpty()) {
        // The VHF list is asked by the exact call, not by the base call.
        db::Statement& vhf = BDVhf.cached(QStringLiteral("SELECT Locator FROM vhf WHERE Call = ? LIMIT 1"));
        vhf.bind(1, indicativo);
        if (vhf.step()) r.LocatorVHF = vb::NzText(vhf.value(0));
        vhf.reset();
    }
    if (r.LocatorLog.isEmpty() && r.LocatorVHF.isEmpty()) {
        db::Statement& cb =
            BDTablas.cached(QStringLiteral("SELECT Locator FROM CallBook WHERE Indicativo = ? LIMIT 1"));
        cb.bind(1, indicativo);
        if (cb.step()) r.LocatorCallBook = vb::NzText(cb.value(0));
        cb.reset();
    }
    return r;
}

// For example, with no typed locator, a LocatorLog of JN11 and a typed own IN80: otro is JN11 and
// estimado stays true, so all three values carry the Estim. mark.
DistanciaEstacion CalcularDistanciaEstacion(const QString& indicativo, const QString& locatorContacto,
                                            const QString& miLocatorContacto, const QSOsEstacion& qsos) {
    DistanciaEstacion r;
    QString otro;
    bool estimado = true;
    if (EsCuadriculaValida(locatorContacto)) {
        otro = locatorContacto;
        estimado = false;
    } else {
        for (const QString* l : {&qsos.LocatorLog, &qsos.LocatorVHF, &qsos.LocatorCallBook})
            if (otro.isEmpty() && EsCuadriculaValida(*l)) otro = *l;
    }
    QString destino = otro;
    if (otro.isEmpty()) {
        // A typed locator that is no square shows nothing, rather than falling back to the
        // estimates or the entity.
        if (!locatorContacto.isEmpty()) return r;
        // The entity code from the log gives a position; without one, the position is estimated
        // from the call. The call then names the destination.
        otro = qsos.CodDXCCLog != 0 ? ObtenerLocatorEntidad(qsos.CodDXCCLog) : EstimarLocator(indicativo);
        if (otro.isEmpty()) return r;
        destino = indicativo;
    }

    QString propio;
    // A typed own locator wins; only an empty one falls back to the usual locator.
    if (EsCuadriculaValida(miLocatorContacto))
        propio = miLocatorContacto;
    else if (!miLocatorContacto.isEmpty())
        return r;
    else
        propio = LeerLocatorHabitual();
    // An own usual locator that is not set, or no square, gives no distance.
    if (!EsCuadriculaValida(propio)) return r;

    QString marca;
    if (estimado)
        marca = ObtenerTexto(QStringLiteral("Estim."));
    else if (!(EsLocator6Valido(otro) && EsLocator6Valido(propio)))
        marca = ObtenerTexto(QStringLiteral("Aprox."));
    const QString grados = QStringLiteral("\u00BA");
    r.Hay = true;
    r.Origen = propio;
    r.Destino = destino;
    // The distance runs from otro to propio; the direct bearing runs from propio to otro, and the
    // inverse bearing the other way.
    r.Distancia = Marcado(vb::Format(CalcularDistancia(otro, propio), QStringLiteral("####0.0")), marca);
    r.RumboDirecto = Marcado(vb::Format(CalcularRumbo(propio, otro), QStringLiteral("##0.0")) + grados, marca);
    r.RumboInverso = Marcado(vb::Format(CalcularRumbo(otro, propio), QStringLiteral("##0.0")) + grados, marca);
    return r;
}

DireccionEstacion BuscarDireccionEstacion(const QString& soloIndicativo, const QString& nombre,
                                          const QString& poblacion) {
    // The log's name and town are only defaults; an address-book row overwrites them, even when
    // its columns are empty.
    DireccionEstacion d;
    d.Nombre = nombre;
    d.Linea1 = poblacion;
    db::Statement& dir = BDDirecc.cached(
        QStringLiteral("SELECT Nombre, QSQ, Linea1, Linea2, Linea3, Pais, Telefono, Fax, CorreoE, URL FROM Direcc "
                       "WHERE Indicativo = ? ORDER BY rowid LIMIT 1"));
    dir.bind(1, soloIndicativo);
    if (dir.step()) {
        // The pointer order matches the SELECT's column order, so changing one needs the other
        // changed too.
        QString* campos[] = {&d.Nombre, &d.QSQ,      &d.Linea1, &d.Linea2, &d.Linea3,
                             &d.Pais,   &d.Telefono, &d.Fax,    &d.EMail,  &d.URL};
        for (int i = 0; i < 10; ++i) *campos[i] = vb::NzText(dir.value(i));
    }
    dir.reset();
    // Asked by the base call, unlike the VHF locator look-up in BuscarQSOsEstacion.
    db::Statement& vhf = BDVhf.cached(QStringLiteral("SELECT Vorname, EMail FROM vhf WHERE Call = ? LIMIT 1"));
    vhf.bind(1, soloIndicativo);
    if (vhf.step()) {
        if (d.Nombre.isEmpty()) d.Nombre = vb::NzText(vhf.value(0));
        if (d.EMail.isEmpty()) d.EMail = vb::NzText(vhf.value(1));
    }
    vhf.reset();
    return d;
}
