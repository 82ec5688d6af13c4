// The notices of a new or unconfirmed square and entity on the band of the
// typed frequency, and their blinking.

#include <QLabel>

#include "core/Globales.h"
#include "entry/Avisos.h"
#include "entry/WPrincipal.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/SSTab.h"
#include "platform/VB.h"
#include "radio/Bandas.h"
#include "radio/Contadores.h"
#include "radio/DatosPais.h"
#include "radio/FormularioRegistro.h"
#include "radio/Locators.h"

// Only the first four characters of the locator are looked up, against the band of the typed
// frequency and the propagation class.
void WPrincipal::ComprobarLocatorNuevo(bool alTeclear) {
    auto* aviso = Control<QLabel>(QStringLiteral("LP(19)"));
    const QString antes = aviso->text();
    const QString banda = ObtenerBanda(vb::Val(Texto("TBFrecuencia")));
    const QString locator = Texto("TBLocator");
    // If the frequency has no band or the locator is not a valid square, the notice is emptied.
    if (banda.isEmpty() || !EsCuadriculaValida(locator)) {
        aviso->clear();
        return;
    }
    // While typing, a locator longer than four characters that was not filled in automatically
    // leaves the notice as it was: "IN80" is checked, "IN80d" returns here.
    if (alTeclear && LocatorAsumido.isEmpty() && locator.size() > 4) return;
    const QString texto =
        CalcularAviso(TipoAviso::Cuadricula, locator.left(4), banda, ClasePropagacion(Texto("CTipoPropa")));
    aviso->setText(texto);
    // The notice is announced (tab 0, blink timer, beep) only when its text is new; recomputing
    // the same text stays silent.
    if (texto.isEmpty() || texto == antes) return;
    Control<vb::SSTab>(QStringLiteral("SSTab1"))->SetTab(0);
    Timer2->SetEnabled(true);
    vb::Beep();
}

void WPrincipal::ComprobarDXCCNuevo() {
    auto* aviso = Control<QLabel>(QStringLiteral("LAvisoDXCC"));
    const QString antes = aviso->text();
    const QString banda = ObtenerBanda(vb::Val(Texto("TBFrecuencia")));
    // Cleared up front, so every early return leaves no entity notice.
    aviso->clear();
    const QString indicativo = Texto("TBIndicativo");
    if (indicativo.isEmpty()) return;
    auto* entidad = Control<vb::ComboBox>(QStringLiteral("CBDXCC"), 0);
    const int elegida = entidad->ListIndex();
    qint32 codigo;
    // An entity the user picked that differs from the automatic one is used. With nothing picked
    // and no automatic code there is nothing to check. Otherwise the code is derived from the call
    // sign.
    if (elegida >= 0 && entidad->ItemData(elegida) != CodDXCCAuto)
        codigo = entidad->ItemData(elegida);
    else if (elegida < 0 && CodDXCCAuto == 0)
        return;
    else
        codigo = ObtenerCodigoDXCC(indicativo);
    if (codigo == 0 || banda.isEmpty()) return;
    const QString texto =
        CalcularAviso(TipoAviso::Entidad, QString::number(codigo), banda, ClasePropagacion(Texto("CTipoPropa")));
    aviso->setText(texto);
    if (texto.isEmpty() || texto == antes) return;
    Control<vb::SSTab>(QStringLiteral("SSTab1"))->SetTab(1);
    Timer2->SetEnabled(true);
    vb::Beep();
}

void WPrincipal::Timer2_Timer() {
    auto* cuadricula = Control<QLabel>(QStringLiteral("LP(19)"));
    auto* entidad = Control<QLabel>(QStringLiteral("LAvisoDXCC"));
    auto* destino = Control<QLabel>(QStringLiteral("LLocDest"));
    // With both notices empty, the timer stops and the labels are left shown.
    if (cuadricula->text().isEmpty() && entidad->text().isEmpty()) {
        entidad->show();
        destino->show();
        Timer2->SetEnabled(false);
        return;
    }
    // Each tick flips the entity notice. The square notice flips too, and LLocDest is hidden along
    // with it while that notice has text.
    entidad->setVisible(!vb::Visible(entidad));
    if (vb::Visible(cuadricula)) {
        cuadricula->hide();
        if (!cuadricula->text().isEmpty()) destino->hide();
    } else {
        cuadricula->show();
        destino->show();
    }
}

void WPrincipal::TBLocator_Change() {
    HabilitarMapaQSO();
    MostrarDistanciaYRumbos();
    ComprobarLocatorNuevo(true);
    // Once the text differs from the automatic locator it counts as typed, which the next
    // ComprobarLocatorNuevo(true) relies on.
    if (Texto("TBLocator") != LocatorAsumido) LocatorAsumido.clear();
}

void WPrincipal::TBFrecuencia_LostFocus() {
    // ActualizandoPanel is true only while these checks run.
    ActualizandoPanel = true;
    ComprobarLocatorNuevo();
    ComprobarDXCCNuevo();
    EstablecerMiIndicativoPorBanda();
    ActualizandoPanel = false;
}

void WPrincipal::CTipoPropa_Click() {
    ComprobarLocatorNuevo();
    ComprobarDXCCNuevo();
}

void WPrincipal::CTipoPropa_LostFocus() {
    ActualizandoPanel = true;
    ComprobarLocatorNuevo();
    ComprobarDXCCNuevo();
    ActualizandoPanel = false;
}
