// The main window's menu tree: every item under its name, with its
// shortcut and the key of its caption, and the commands the items run.
// An item runs the command given to it by ConectarMenu; until then it is
// disabled, so that no item does nothing when chosen.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>

#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Statement.h"
#include "entry/WPrincipal.h"
#include "platform/Menus.h"
#include "platform/Names.h"
#include "platform/VB.h"
#include "reports/Diplomas.h"

namespace {

// The caption text stored under the key clave.
QString T(const char* clave) { return ObtenerTexto(QString::fromLatin1(clave)); }

// The name of element indice of the control array arreglo.
QString Elemento(const char* arreglo, int indice) { return vb::ElementName(QString::fromLatin1(arreglo), indice); }

// The commands on the station on screen: the call box and the locators
// enable them, once they have their command.
bool EsComandoEstacion(const QString& nombre) {
    // For these names, ConectarMenu does not enable the item. It leaves that to
    // HabilitarComandosEstacion and HabilitarMapaQSO, which depend on the call box.
    return nombre == QLatin1String("MapaQSO") || nombre == QLatin1String("DirAccQSO") ||
           nombre == QLatin1String("VHFDBAccQSO") || nombre == QLatin1String("MImpresiones(1)");
}

// A menu bar whose titles sit closer together than the desktop's style
// puts them, so that the ten menus share the window's designed width in
// every language.
class EstiloBarraMenus : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // Sets each non-empty title's width to its contents plus 10 pixels, replacing the style's
    // padding. Empty contents keep the base size.
    QSize sizeFromContents(ContentsType tipo, const QStyleOption* opcion, const QSize& contenido,
                           const QWidget* control) const override {
        QSize tamanyo = QProxyStyle::sizeFromContents(tipo, opcion, contenido, control);
        if (tipo == CT_MenuBarItem && !contenido.isEmpty()) tamanyo.setWidth(contenido.width() + 10);
        return tamanyo;
    }
    int pixelMetric(PixelMetric medida, const QStyleOption* opcion, const QWidget* control) const override {
        // No gap between titles at all; every other metric comes from the base style.
        if (medida == PM_MenuBarItemSpacing) return 0;
        return QProxyStyle::pixelMetric(medida, opcion, control);
    }
};

// Builds the menus, keeping the key of every caption in menu order.
class Constructor {
public:
    // claves is held by reference and filled as items are made, so the vector must outlive the
    // builder. ejecutar receives the name of the item chosen.
    Constructor(WPrincipal& ventana, QMenuBar* barra, std::vector<std::pair<QAction*, const char*>>& claves,
                std::function<void(const QString&)> ejecutar)
        : ventana_(ventana), barra_(barra), claves_(claves), ejecutar_(std::move(ejecutar)) {}

    QMenu* Menu(const char* nombre, const char* clave) {
        // Named until the texts come, so that the bar has its height from the start.
        QMenu* m = barra_->addMenu(QString::fromLatin1(nombre));
        m->setObjectName(QString::fromLatin1(nombre));
        if (clave) claves_.emplace_back(m->menuAction(), clave);
        return m;
    }

    QMenu* Submenu(QMenu* padre, const QString& nombre, const char* clave) {
        // Submenus start with no title; their caption comes only from their key.
        QMenu* m = padre->addMenu(QString());
        vb::SetControlName(m, nombre);
        if (clave) claves_.emplace_back(m->menuAction(), clave);
        return m;
    }

    QAction* Item(QMenu* menu, const QString& nombre, const char* clave, const QKeySequence& atajo = {}) {
        QAction* a = menu->addAction(QString());
        vb::SetControlName(a, nombre);
        a->setShortcut(atajo);
        // Disabled until ConectarMenu gives the name a command.
        a->setEnabled(false);
        // The lambda copies the function and the name because the builder is a local of CrearMenus
        // and is gone by the time an item is chosen. Tying the connection to the window ends it
        // with the window.
        QObject::connect(a, &QAction::triggered, &ventana_, [ejecutar = ejecutar_, nombre] { ejecutar(nombre); });
        if (clave) claves_.emplace_back(a, clave);
        return a;
    }
    QAction* Item(QMenu* menu, const char* nombre, const char* clave, const QKeySequence& atajo = {}) {
        return Item(menu, QString::fromLatin1(nombre), clave, atajo);
    }

    // An item whose caption is the same in every language.
    QAction* ItemFijo(QMenu* menu, const QString& nombre, const QString& texto) {
        // Given no key, so AplicarTextosMenus never replaces this text.
        QAction* a = Item(menu, nombre, nullptr);
        a->setText(texto);
        return a;
    }

    // Separators named as elements of a menu array keep their index.
    void Separador(QMenu* menu, const QString& nombre = QString()) {
        QAction* s = menu->addSeparator();
        // Unnamed separators are left without a control name.
        if (!nombre.isEmpty()) vb::SetControlName(s, nombre);
    }

private:
    WPrincipal& ventana_;
    QMenuBar* barra_;
    std::vector<std::pair<QAction*, const char*>>& claves_;
    std::function<void(const QString&)> ejecutar_;
};

// The four fixed award reports, the separator and the ten award slots of
// one award menu (RDiplomas or MRDiplomas).
void ItemsDiplomas(Constructor& c, QMenu* menu, const char* arreglo, bool conClaves) {
    // Captions of the four fixed reports. The award menu passes conClaves as false and takes these
    // captions from the summaries' submenu in AplicarTextosMenus.
    const char* claves[] = {"PrincipalMenuResumenesResumenPrefijos", "PrincipalMenuResumenesResumenPaises",
                            "PrincipalMenuResumenesResumenZonas", "PrincipalMenuResumenesResumenContinentes"};
    for (int i = 0; i < 4; ++i) c.Item(menu, Elemento(arreglo, i), conClaves ? claves[i] : nullptr);
    // The separator takes index 50 so that award number n of the Diplomas table lands on element
    // 50 + n. The ten slots stay hidden until AplicarMenusDiplomas finds a description for them.
    c.Separador(menu, Elemento(arreglo, 50));
    for (int i = 51; i <= 60; ++i) c.Item(menu, Elemento(arreglo, i), nullptr)->setVisible(false);
}

}  // namespace

void WPrincipal::CrearMenus() {
    // Parenting the style to the bar deletes it with the bar; QWidget::setStyle does not take
    // ownership.
    Menu = vb::NewMenuBar(this);
    auto* estilo = new EstiloBarraMenus();
    estilo->setParent(Menu);
    Menu->setStyle(estilo);
    std::vector<std::pair<QAction*, const char*>> claves;
    // Every item's choice goes through EjecutarOrden, so an item only ever runs what ConectarMenu
    // registered under its name.
    Constructor c(*this, Menu, claves, [this](const QString& nombre) { EjecutarOrden(nombre); });
    using K = QKeySequence;

    Archivo = c.Menu("Archivo", "PrincipalMenuArchivo");
    c.Item(Archivo, "Inicializar", "PrincipalMenuArchivoInicializar");
    c.Item(Archivo, "CompactarBD", "PrincipalMenuArchivoCompactarBD");
    c.Item(Archivo, "RecalcularRegistros", "PrincipalMenuArchivoRecalcularRegistros");
    c.Item(Archivo, "CopiaSeguridad", "PrincipalMenuArchivoCopiaSeguridad");
    c.Separador(Archivo);
    c.Item(Archivo, "AccesoPorIndicativo", "PrincipalMenuArchivoAccesoPorIndicativo", K(Qt::Key_F5));
    c.Item(Archivo, "AccesoPorFecha", "PrincipalMenuArchivoAccesoPorFecha", K(Qt::Key_F6));
    c.Item(Archivo, "AccesoPorRegistro", "PrincipalMenuArchivoAccesoPorRegistro", K(Qt::Key_F7));
    c.Item(Archivo, "AccesoPorCuadricula", "PrincipalMenuArchivoAccesoPorCuadricula", K(Qt::Key_F8));
    c.Item(Archivo, "HojearLog", "PrincipalMenuArchivoHojearLog", K(Qt::CTRL | Qt::Key_F));
    c.Item(Archivo, "HojearLogFinal", "PrincipalMenuArchivoHojearLogFinal", K(Qt::CTRL | Qt::Key_L));
    c.Separador(Archivo);
    QMenu* importar = c.Submenu(Archivo, QStringLiteral("Importar"), "PrincipalMenuArchivoImportar");
    QMenu* concursos =
        c.Submenu(importar, QStringLiteral("ImportarConcursos"), "PrincipalMenuArchivoImportarConcursos");
    c.Item(concursos, "ImportTCC", "PrincipalMenuArchivoImportTCC");
    c.Item(concursos, "ImportTacLog", "PrincipalMenuArchivoImportTacLog");
    c.Item(concursos, "ImportURELOC", "PrincipalMenuArchivoImportURELOC");
    c.Item(concursos, "ImportURECON", "PrincipalMenuArchivoImportURECON");
    c.Item(concursos, "ImportKonXX5XD", "PrincipalMenuArchivoImportKonXX5XD");
    c.Item(concursos, "ImportCLog", "PrincipalMenuArchivoImportCLog");
    c.Item(concursos, "ImportarUKWTest", "PrincipalMenuArchivoImportUKWTest");
    c.Item(concursos, "ImportarCT", "PrincipalMenuArchivoImportCT");
    c.Item(concursos, "ImportarHamIII", "PrincipalMenuArchivoImportHamIII");
    QMenu* libros = c.Submenu(importar, QStringLiteral("ImportarLibros"), "PrincipalMenuArchivoImportarLibros");
    c.Item(libros, "ImportXX9XXLOG", "PrincipalMenuArchivoImportXX9XXLOG");
    c.Item(libros, "ImportURELIB", "PrincipalMenuArchivoImportURELIB");
    c.Item(libros, "ImportHAM", "PrincipalMenuArchivoImportHAM");
    c.Item(libros, "ImportXX5XD", "PrincipalMenuArchivoImportXX5XD");
    c.Item(libros, "ImportFASTLOG", "PrincipalMenuArchivoImportFASTLOG");
    c.Item(libros, "ImportSwissLog", "PrincipalMenuArchivoImportSwissLog");
    c.Item(libros, "ImportarEasyLog", "PrincipalMenuArchivoImportEasyLog");
    c.Item(libros, "ImportarStnMst", "PrincipalMenuArchivoImportStnMst");
    c.Item(libros, "ImportarLog40", "PrincipalMenuArchivoImportLog40");
    c.Item(libros, "ImportarLogPlus", "PrincipalMenuArchivoImportLogPlus");
    c.Item(libros, "ImportarEALog", "PrincipalMenuArchivoImportEALog");
    c.Item(libros, "ImportLogEQF", "PrincipalMenuArchivoImportLogEQF");
    c.Item(libros, "ImportVisuaLog", "PrincipalMenuArchivoImportVisuaLog");
    c.Item(libros, "ImportKingWin", "PrincipalMenuArchivoImportKingWin");
    c.Item(libros, "ImportLogIt", "PrincipalMenuArchivoImportLogIt");
    c.Item(libros, "ImportLogVRR", "PrincipalMenuArchivoImportLogVRR");
    c.Item(libros, "ImportXX6XE", "PrincipalMenuArchivoImportXX6XE");
    c.Item(importar, "ImportADIF", "PrincipalMenuArchivoImportADIF");
    QMenu* personal = c.Submenu(importar, QStringLiteral("ImportPersonal"), "PrincipalMenuArchivoImportPersonal");
    // The personal imports carry fixed captions instead of keys.
    c.ItemFijo(personal, QStringLiteral("ImportXX7XF"), QStringLiteral("XX7XF"));
    c.ItemFijo(personal, QStringLiteral("ImportXX8XG"), QStringLiteral("XX8XG"));
    c.ItemFijo(personal, QStringLiteral("ImportXX1XH"), QStringLiteral("&XX1XH"));
    QMenu* exportar = c.Submenu(Archivo, QStringLiteral("Exportar"), "PrincipalMenuArchivoExportar");
    c.Item(exportar, "ExportarADIF", "PrincipalMenuArchivoExportADIF");
    c.Separador(Archivo);
    c.Item(Archivo, "Imprimir", "PrincipalMenuArchivoImprimir", K(Qt::CTRL | Qt::Key_P));
    c.Item(Archivo, "ListarLibro", "PrincipalMenuArchivoListarLibro");
    c.Item(Archivo, "SelecImpresora", "PrincipalMenuArchivoSelecImpresora");
    c.Separador(Archivo);
    Salir = c.Item(Archivo, "Salir", "PrincipalMenuArchivoSalir", K(Qt::Key_F3));

    Edicion = c.Menu("Edicion", "PrincipalMenuEdicion");
    // These shortcuts reach the window even with a text box focused, because each box's
    // AtajosDeVentana filter declines the ShortcutOverride for Ctrl+X and Ctrl+Z.
    BorrarDatos = c.Item(Edicion, "BorrarDatos", "PrincipalMenuEdicionBorrarDatos", K(Qt::CTRL | Qt::Key_X));
    DeshacerCambios =
        c.Item(Edicion, "DeshacerCambios", "PrincipalMenuEdicionDeshacerCambios", K(Qt::CTRL | Qt::Key_Z));
    c.Separador(Edicion);
    c.Item(Edicion, "EditarAnterior", "PrincipalMenuEdicionEditarAnterior", K(Qt::CTRL | Qt::Key_E));

    Configuracion = c.Menu("Configuracion", "PrincipalMenuConfiguracion");
    DatosEstacion = c.Item(Configuracion, "DatosEstacion", "PrincipalMenuConfiguracionDatosEstacion");
    c.Separador(Configuracion);
    c.Item(Configuracion, "OpcionesPrograma", "PrincipalMenuConfiguracionOpcionesPrograma", K(Qt::CTRL | Qt::Key_O));
    c.Item(Configuracion, "OrdenEntrada", "PrincipalMenuConfiguracionOrdenEntrada");
    c.Item(Configuracion, "Diplomas", "PrincipalMenuConfiguracionDiplomas");
    c.Separador(Configuracion);
    c.Item(Configuracion, "OpcionesImpresion", "PrincipalMenuConfiguracionOpcionesImpresion");
    c.Item(Configuracion, "ImprDirecc", "PrincipalMenuConfiguracionImprDirecc");
    c.Item(Configuracion, "ImprEtiqDirecc", "PrincipalMenuConfiguracionImprEtiqDirecc");
    c.Item(Configuracion, "ImpresionEtiqQSL", "PrincipalMenuConfiguracionImprEtiqQSL");
    c.Separador(Configuracion);
    OpcIdioma = c.Item(Configuracion, "OpcIdioma", "PrincipalMenuConfiguracionIdioma");
    c.Separador(Configuracion);
    FechaHoraAuto = c.Item(Configuracion, "FechaHoraAuto", "PrincipalMenuConfiguracionFechaHoraAuto", K(Qt::Key_F4));
    // Checkable, so the item shows whether the automatic date and time is on.
    FechaHoraAuto->setCheckable(true);

    Mapa = c.Menu("Mapa", "PrincipalMenuMapa");
    MapaQSO = c.Item(Mapa, "MapaQSO", "PrincipalMenuMapaMapaQSO", K(Qt::Key_F9));
    c.Item(Mapa, "MapaCuadriculas", "PrincipalMenuMapaMapaCuadriculas");

    TextoResumenes = c.Menu("TextoResumenes", "PrincipalMenuResumenes");
    c.Item(TextoResumenes, Elemento("Resumenes", 1), "PrincipalMenuResumenesResumenRapido");
    c.Item(TextoResumenes, Elemento("Resumenes", 2), "PrincipalMenuResumenesResumenRapidoDXCC");
    // The separator is named as element 3 so that elements 4 to 10 keep their indices.
    c.Separador(TextoResumenes, Elemento("Resumenes", 3));
    c.Item(TextoResumenes, Elemento("Resumenes", 4), "PrincipalMenuResumenesResumenQSOs");
    // These two reports keep their captions in every language.
    c.ItemFijo(TextoResumenes, Elemento("Resumenes", 5), QStringLiteral("&Activity DX contest"));
    c.ItemFijo(TextoResumenes, Elemento("Resumenes", 6), QStringLiteral("&MWS (Most Wanted Squares)"));
    c.Item(TextoResumenes, Elemento("Resumenes", 7), "PrincipalMenuResumenesResumenIniciales");
    c.Item(TextoResumenes, Elemento("Resumenes", 8), "PrincipalMenuResumenesResumenCuadriculas");
    c.Item(TextoResumenes, Elemento("Resumenes", 9), "PrincipalMenuResumenesResumenAperturas");
    QMenu* rDiplomas = c.Submenu(TextoResumenes, Elemento("Resumenes", 10), "MenuDiplomas");
    ItemsDiplomas(c, rDiplomas, "RDiplomas", true);
    c.Separador(TextoResumenes);
    c.Item(TextoResumenes, "EstadisticasPropa", "PrincipalMenuResumenesEstadisticasPropa");
    c.Item(TextoResumenes, "EstadisticasBanda", "PrincipalMenuResumenesEstadisticasBanda");

    // The award status menu takes its captions from the summaries' award submenu.
    MDiplomas = c.Menu("MDiplomas", nullptr);
    ItemsDiplomas(c, MDiplomas, "MRDiplomas", false);

    Impresiones = c.Menu("Impresiones", "PrincipalMenuImpresiones");
    // Indexed by element number; index 0 is never read. A null entry becomes a named separator
    // (elements 4, 6 and 10), so item i is always MImpresiones element i.
    const char* impresiones[] = {
        nullptr,
        "PrincipalMenuImpresionesEtiqQSLQSO",
        "PrincipalMenuImpresionesEtiqQSL",
        "PrincipalMenuImpresionesEtiqQSLVacias",
        nullptr,
        "PrincipalMenuImpresionesColaQSLs",
        nullptr,
        "PrincipalMenuImpresionesImprDirPcpal",
        "PrincipalMenuImpresionesImprDirSec",
        "PrincipalMenuImpresionesDireccionFormatoLibre",
        nullptr,
        "PrincipalMenuImpresionesEtiqDirPcpal",
        "PrincipalMenuImpresionesEtiqDirSec",
        "PrincipalMenuImpresionesEtiquetasFormatoLibre",
    };
    for (int i = 1; i <= 13; ++i) {
        if (!impresiones[i]) {
            c.Separador(Impresiones, Elemento("MImpresiones", i));
            continue;
        }
        QKeySequence atajo;
        // F12 goes to the first label item and Ctrl+Q to element 5, the QSL queue.
        if (i == 1) atajo = K(Qt::Key_F12);
        if (i == 5) atajo = K(Qt::CTRL | Qt::Key_Q);
        c.Item(Impresiones, Elemento("MImpresiones", i), impresiones[i], atajo);
    }
    // Looked up by name after the loop, since the builder does not return it.
    MImpresiones1 = Item(Elemento("MImpresiones", 1));

    Direcciones = c.Menu("Direcciones", "PrincipalMenuDirecciones");
    DirAccQSO = c.Item(Direcciones, "DirAccQSO", "PrincipalMenuDireccionesDirAccQSO", K(Qt::Key_F11));
    c.Item(Direcciones, "DirAccIndicativo", "PrincipalMenuDireccionesDirAccIndicativo");
    c.Item(Direcciones, "DirAccNombre", "PrincipalMenuDireccionesDirAccNombre");
    c.Separador(Direcciones);
    c.Item(Direcciones, "DirAnyadir", "PrincipalMenuDireccionesAnyadir");
    c.Separador(Direcciones);
    c.Item(Direcciones, "DirInicializar", "PrincipalMenuDireccionesBorrar");

    BDVHF = c.Menu("BDVHF", "PrincipalMenuBDVHF");
    // These items reuse the caption keys of the matching commands in other menus.
    VHFDBAccQSO = c.Item(BDVHF, "VHFDBAccQSO", "PrincipalMenuDireccionesDirAccQSO", K(Qt::CTRL | Qt::Key_F11));
    AcIndicativo = c.Item(BDVHF, "AcIndicativo", "PrincipalMenuArchivoAccesoPorIndicativo", K(Qt::CTRL | Qt::Key_F5));
    AcLocator = c.Item(BDVHF, "AcLocator", "PrincipalMenuArchivoAccesoPorCuadricula", K(Qt::CTRL | Qt::Key_F8));
    c.Separador(BDVHF);
    HojearIndicativoBDVHF = c.Item(BDVHF, "HojearIndicativoBDVHF", "PrincipalMenuArchivoAccesoBDVHFHojearIndicativo");
    HojearCuadriculaBDVHF = c.Item(BDVHF, "HojearCuadriculaBDVHF", "PrincipalMenuArchivoAccesoBDVHFHojearCuadricula");
    c.Separador(BDVHF);
    ActBd = c.Item(BDVHF, "ActBd", "PrincipalMenuBDVHFActBd");

    Ayuda = c.Menu("Ayuda", "PrincipalMenuAyuda");
    c.Item(Ayuda, "IndiceAyuda", "PrincipalMenuAyudaIndiceAyuda", K(Qt::Key_F1));
    c.Item(Ayuda, "BuscarAyuda", "PrincipalMenuAyudaBuscarAyuda");
    c.Item(Ayuda, "ComoUsarLaAyuda", "PrincipalMenuAyudaComoUsarLaAyuda");
    c.Separador(Ayuda);
    c.Item(Ayuda, "SitioWeb", "PrincipalMenuAyudaSitioWeb");
    c.Item(Ayuda, "ComunidadUsuarios", "PrincipalMenuAyudaComunidadUsuarios");
    c.Item(Ayuda, "SitioWebXX9XX", "PrincipalMenuAyudaSitioWebXX9XX");
    c.Separador(Ayuda);
    c.Item(Ayuda, "AcercaDe", "PrincipalMenuAyudaAcercaDe");

    // Kept in menu order for AplicarTextosMenus.
    for (const auto& [item, clave] : claves) clavesMenu_.push_back({item, clave});
}

QAction* WPrincipal::Item(const QString& nombre) const { return Control<QAction>(nombre); }

// Walks each bar menu depth first, collecting command items. Separators and the entries that open
// submenus are left out, and so are bar actions without a menu.
QList<QAction*> WPrincipal::Items() const {
    QList<QAction*> items;
    std::function<void(const QMenu*)> recorrer = [&](const QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->menu())
                recorrer(a->menu());
            else if (!a->isSeparator())
                items << a;
        }
    };
    for (QAction* a : Menu->actions())
        if (a->menu()) recorrer(a->menu());
    return items;
}

// Stores the command, replacing any earlier one under the same name. An ordinary item is enabled
// at once. A station command instead gets its state from whether the call box holds non-blank text
// and from the locators.
void WPrincipal::ConectarMenu(const char* nombre, std::function<void()> accion) {
    const QString n = QString::fromLatin1(nombre);
    QAction* item = Item(n);
    ordenes_[n] = std::move(accion);
    if (!EsComandoEstacion(n)) {
        item->setEnabled(true);
        return;
    }
    HabilitarComandosEstacion(!vb::Trim(Texto("TBIndicativo")).isEmpty());
    HabilitarMapaQSO();
}

bool WPrincipal::TieneOrden(const QString& nombre) const { return ordenes_.count(nombre) != 0; }

// A name with no command does nothing.
void WPrincipal::EjecutarOrden(const QString& nombre) {
    auto orden = ordenes_.find(nombre);
    if (orden != ordenes_.end()) orden->second();
}

void WPrincipal::AplicarTextosMenus() {
    // Every keyed caption is set again on each call, so calling again rewrites all of them from
    // the texts.
    for (const ClaveMenu& c : clavesMenu_) c.item->setText(T(c.clave));
    // This must follow the loop above, so that the summaries' award submenu already has its title
    // when it is copied.
    MDiplomas->setTitle(Control<QMenu>(Elemento("Resumenes", 10))->title());
    // Copies the four fixed report captions to the award menu, which has no keys.
    for (int i = 0; i < 4; ++i) Item(Elemento("MRDiplomas", i))->setText(Item(Elemento("RDiplomas", i))->text());
    AplicarMenusDiplomas();
}

void WPrincipal::AplicarMenusDiplomas() {
    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT Numero, DescCorta FROM Diplomas ORDER BY Numero"));
    while (st.step()) {
        // Award number n goes to slot n + 50; for example, Numero 3 fills element 53 of both
        // menus. Numbers outside 1 to 10 are skipped.
        const int n = static_cast<int>(st.value(0).toLongLong()) + 50;
        // The table's writers keep the slots 1 to 10; any other number has no item.
        if (n < 51 || n > 60) continue;
        const QString descCorta = st.value(1).toString();
        // A blank short description hides the slot in both menus; otherwise the slot shows that
        // description. Slots without a row keep their earlier state.
        const bool libre = vb::Trim(descCorta).isEmpty();
        for (const char* arreglo : {"RDiplomas", "MRDiplomas"}) {
            QAction* item = Item(Elemento(arreglo, n));
            item->setVisible(!libre);
            if (!libre) item->setText(descCorta);
        }
    }
    // Resets the statement after stepping through every row, before CargarDiplomas runs.
    st.reset();
    CargarDiplomas();
}

// The entry fields are updated first, then the menus and the award data are reloaded.
void WPrincipal::AplicarCambiosDiplomas() {
    MostrarCamposDiplomas(*this);
    AplicarMenusDiplomas();
}
