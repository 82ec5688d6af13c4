/*
 * Fills the fields of the single map window and shows it modally, either for a contact's two
 * squares or for a list of squares. The summaries reach it through a callback installed at start,
 * which hands over their squares and titles.
 */
#include "maps/AbrirMapa.h"

#include "core/Configuracion.h"
#include "maps/ListaCuadriculas.h"
#include "maps/WMapa.h"
#include "platform/VB.h"
#include "radio/Locators.h"
#include "radio/Mapas.h"
#include "reports/Resumen.h"

QString TipoDeMapaRegional(const QString& locatorHabitual) {
    if (EstaEnMapaUSA(locatorHabitual)) return QStringLiteral("USA");
    if (EstaEnMapaAsia(locatorHabitual)) return QStringLiteral("Asia");
    if (EstaEnMapaAustralia(locatorHabitual)) return QStringLiteral("Australia");
    return QStringLiteral("Europa");
}

bool MostrarMapaQSO(const QString& indicativo, const QString& locator, const QStringList& otrosLocators,
                    const QString& miLocator) {
    // Each candidate is trimmed and upper-cased before testing, so the map gets the same form
    // whichever source is used.
    QString suyo = vb::UCase(vb::Trim(locator));
    if (!EsCuadriculaValida(suyo)) {
        suyo.clear();
        for (const QString& otro : otrosLocators) {
            if (EsCuadriculaValida(vb::UCase(vb::Trim(otro)))) {
                suyo = vb::UCase(vb::Trim(otro));
                break;
            }
        }
    }
    QString mio = vb::UCase(vb::Trim(miLocator));
    // The own end falls back to the usual own locator when its box holds no valid square.
    if (!EsCuadriculaValida(mio)) mio = vb::UCase(vb::Trim(LeerLocatorHabitual()));
    if (suyo.isEmpty() || !EsCuadriculaValida(mio)) return false;
    WMapa& w = vb::Instance<WMapa>();
    w.Mapa = QStringLiteral("QSO");
    // A blank call still needs a title, so it shows as a question mark.
    w.Estacion = vb::Trim(indicativo).isEmpty() ? QStringLiteral("?") : indicativo;
    w.Locator = suyo;
    w.MiLocator = mio;
    w.ShowModal();
    return true;
}

void MostrarMapaLista(const QString& mapa, const QString& titulo, const QString& tipoDeMapa) {
    WMapa& w = vb::Instance<WMapa>();
    w.Mapa = mapa;
    w.Estacion = titulo;
    w.TipoDeMapa = tipoDeMapa;
    w.ShowModal();
}

void InstalarMapaEnResumenes() {
    EstablecerMostrarMapa([](const EntregaMapa& e) {
        // The shared list is set before the window is shown, since the list map is drawn from
        // ListaCuadriculas.
        ListaCuadriculas = e.Cuadriculas;
        MostrarMapaLista(e.Mapa, e.Estacion, e.TipoDeMapa);
    });
}
