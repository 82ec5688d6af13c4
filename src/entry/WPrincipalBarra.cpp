// The main window's toolbar: sixteen buttons, each the menu item its key
// stands for, so that a button and its item are one command, enabled and
// checked together.

#include <QAction>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "core/Textos.h"
#include "entry/DisenyoPrincipal.h"
#include "entry/WPrincipal.h"
#include "platform/Names.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so the resource is registered from this
// file-level function.
static void RegistrarIconosPrincipal() { Q_INIT_RESOURCE(principal); }

namespace {

struct BotonBarra {
    const char* clave;
    const char* item;          // the menu item the button runs
    const char* claveConsejo;  // the key of its tool tip
    bool separadorDespues;
};

// The entries appear on the toolbar in this order; separadorDespues puts a separator after its
// button.
constexpr BotonBarra kBotones[] = {
    {"AccIndic", "AccesoPorIndicativo", "TTTTBAccIndic", false},
    {"AccFecha", "AccesoPorFecha", "TTTTBAccFecha", false},
    {"AccReg", "AccesoPorRegistro", "TTTTBAccReg", false},
    {"AccCuad", "AccesoPorCuadricula", "TTTTBAccCuad", true},
    {"DireccIndic", "DirAccIndicativo", "TTTTBDireccIndic", false},
    {"DireccNom", "DirAccNombre", "TTTTBDireccNom", true},
    {"Borrar", "BorrarDatos", "TTTTBDeshacer", false},
    {"Deshacer", "DeshacerCambios", "TTTTBDeshacer2", false},
    {"EditarUltimo", "EditarAnterior", "TTTTBEditarUltimo", true},
    {"MapaQSO", "MapaQSO", "TTTTBMapaQSO", false},
    {"Direccion", "DirAccQSO", "TTTTBDireccion", false},
    {"BDVHF", "VHFDBAccQSO", "TTTTBVHFDB", false},
    {"Etiqueta", "MImpresiones(1)", "TTTTBEtiqueta", true},
    {"Reloj", "FechaHoraAuto", "TTTTBReloj", true},
    {"Salir", "Salir", "TTTTBSalir", false},
    {"Ayuda", "IndiceAyuda", "TTTTBAyuda", false},
};

// Linear search by key. An unknown key gives nullptr, which Boton and Toolbar1_ButtonClick treat
// as nothing to do.
const BotonBarra* BotonDeClave(const QString& clave) {
    for (const BotonBarra& b : kBotones)
        if (clave == QLatin1String(b.clave)) return &b;
    return nullptr;
}

}  // namespace

void WPrincipal::CrearBarra() {
    RegistrarIconosPrincipal();
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setIconSize(QSize(22, 22));
    Toolbar1->setContextMenuPolicy(Qt::PreventContextMenu);
    for (const BotonBarra& b : kBotones) {
        // The toolbar holds the menu's own action, so enabling or checking the item changes the
        // button too. The icon path comes from the key: "Salir" loads ":/principal/Salir.svg".
        QAction* item = Item(QString::fromLatin1(b.item));
        item->setIcon(QIcon(QStringLiteral(":/principal/%1.svg").arg(QLatin1String(b.clave))));
        Toolbar1->addAction(item);
        // The key is stored on the button widget as its "Key" property.
        Toolbar1->widgetForAction(item)->setProperty("Key", QString::fromLatin1(b.clave));
        if (b.separadorDespues) Toolbar1->addSeparator();
    }
    // The menu shows the clock mode by its check mark alone.
    FechaHoraAuto->setIconVisibleInMenu(false);
    // Placed just below the menu bar, at the designed client width and bar height.
    Toolbar1->setGeometry(0, AltoMenu(), disenyo::kAnchoCliente, disenyo::kAltoBarra);
}

void WPrincipal::AplicarTextosBarra() {
    for (const BotonBarra& b : kBotones)
        Item(QString::fromLatin1(b.item))->setToolTip(ObtenerTexto(QString::fromLatin1(b.claveConsejo)));
}

QToolButton* WPrincipal::Boton(const QString& clave) const {
    const BotonBarra* b = BotonDeClave(clave);
    if (!b) return nullptr;
    return qobject_cast<QToolButton*>(Toolbar1->widgetForAction(Item(QString::fromLatin1(b->item))));
}

void WPrincipal::Toolbar1_ButtonClick(const QString& clave) {
    const BotonBarra* b = BotonDeClave(clave);
    if (!b) return;
    QAction* item = Item(QString::fromLatin1(b->item));
    // A disabled item ignores the click, as its menu entry would.
    if (item->isEnabled()) item->trigger();
}
