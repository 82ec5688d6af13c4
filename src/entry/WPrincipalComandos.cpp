// The commands on the station on screen: its address-book record, the map
// of the contact and its record in the VHF call-sign list.

#include <QLabel>

#include "core/Configuracion.h"
#include "core/Globales.h"
#include "db/Statement.h"
#include "entry/WPrincipal.h"
#include "platform/Events.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"
#include "radio/ListaVHF.h"
#include "radio/Locators.h"

// Opens the address-book dialog for the station in the call box. If the book already has that
// call, the dialog edits the stored call and name. If not, it adds a new entry with the typed call
// and name. Nothing happens when no dialog handler is set.
void WPrincipal::DirAccQSO_Click() {
    if (!MostrarDatosDirecc) return;
    QString indicativo = Texto("TBIndicativo");
    QString nombre = Texto("TBNombre");
    QString accion = QStringLiteral("Anyadir");
    db::Statement& st =
        BDDirecc.cached(QStringLiteral("SELECT Indicativo, Nombre FROM Direcc WHERE Indicativo = ? ORDER BY rowid"));
    // The lookup uses the ObtenerSoloIndicativo form of the typed call, while an add keeps the
    // typed text as it is. With several matching rows, the lowest rowid wins.
    st.bind(1, ObtenerSoloIndicativo(indicativo));
    if (st.step()) {
        indicativo = st.value(0).toString();
        nombre = st.value(1).toString();
        // The built-in entry is for viewing only.
        accion = indicativo == QLatin1String("XX9XX") ? QStringLiteral("Consultar") : QStringLiteral("Modificar");
    }
    // Resets the cached statement so the next click can bind and step it again.
    st.reset();
    MostrarDatosDirecc(accion, indicativo, nombre);
}

// Shows the map only when both ends of the path have a valid locator. The station's locator is the
// first valid one, in this order: the typed locator, the log's, the VHF list's, then the call
// book's. The own locator is the typed own locator, or else the usual one. A blank call box labels
// the station "?".
void WPrincipal::MapaQSO_Click() {
    if (!MostrarMapaQSO) return;
    const QString indicativo = Texto("TBIndicativo");
    const QString estacion = vb::Trim(indicativo).isEmpty() ? QStringLiteral("?") : indicativo;
    QString otro;
    for (const QString& l : {Texto("TBLocator"), LocatorLog, LocatorVHF, LocatorCallBook}) {
        if (EsCuadriculaValida(l)) {
            otro = l;
            break;
        }
    }
    if (otro.isEmpty()) return;
    QString propio = Texto("TBMiLocator");
    if (!EsCuadriculaValida(propio)) propio = LeerLocatorHabitual();
    if (!EsCuadriculaValida(propio)) return;
    MostrarMapaQSO(estacion, otro, propio);
}

void WPrincipal::VHFDBAccQSO_Click() { MostrarEntradaVHF(Texto("TBIndicativo")); }

void WPrincipal::ConectarPanel() {
    // A double click on any value of the address page runs the same command as the menu item.
    for (const char* nombre : {"LPVNombre", "LPVQSQ", "LPVLinea1", "LPVLinea2", "LPVLinea3", "LPVPais", "LPVTelefono",
                               "LPVFax", "LPVEMail", "LPVURL"})
        vb::OnDblClick(Control<QWidget>(QString::fromLatin1(nombre)), [this] { DirAccQSO_Click(); });
}
