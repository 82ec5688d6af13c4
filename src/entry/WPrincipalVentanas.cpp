// The main window's commands that open the windows of the log, the QSL
// labels, the maps and the summaries, and the hooks through which the
// commands on the station on screen reach those windows.

#include "entry/WPrincipal.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "core/Textos.h"
#include "logbook/ServiciosLog.h"
#include "maps/AbrirMapa.h"
#include "maps/WMapaLocators.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/FlexGrid.h"
#include "qsl/ColaQSL.h"
#include "qsl/WConfigImprEtiqQSL.h"
#include "qsl/WEtiqQSLVacias.h"
#include "radio/Registros.h"
#include "radio/Validacion.h"
#include "reports/WResumenes.h"

namespace {

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

ContactoCola AContactoCola(const EtiquetaQSL& e) {
    ContactoCola c;
    c.Indicativo = e.Indicativo;
    c.Fecha = e.Fecha;
    c.Hora = e.Hora;
    c.HoraFin = e.HoraFin;
    c.RST = e.RST;
    c.Frecuencia = e.Frecuencia;
    c.FrecDown = e.FrecDown;
    c.Modo = e.Modo;
    c.SuLocator = e.Locator;
    c.MiLocator = e.MiLocator;
    c.Propa = e.TipoPropa;
    c.Observaciones = e.Observaciones;
    return c;
}

void AbrirMapaLocators(const QString& opcion) {
    auto& ventana = vb::Instance<WMapaLocators>();
    ventana.Opcion = opcion;
    ventana.ShowModal();
}

// The menu items this file adds, with the key of each caption.
struct ItemVentana {
    const char* nombre;
    const char* clave;
};
constexpr ItemVentana kItems[] = {
    {"AccesoPorIndicativo", "PrincipalMenuArchivoAccesoPorIndicativo"},
    {"AccesoPorFecha", "PrincipalMenuArchivoAccesoPorFecha"},
    {"AccesoPorRegistro", "PrincipalMenuArchivoAccesoPorRegistro"},
    {"AccesoPorCuadricula", "PrincipalMenuArchivoAccesoPorCuadricula"},
    {"HojearLog", "PrincipalMenuArchivoHojearLog"},
    {"HojearLogFinal", "PrincipalMenuArchivoHojearLogFinal"},
    {"EditarAnterior", "PrincipalMenuEdicionEditarAnterior"},
    {"ImpresionEtiqQSL", "PrincipalMenuConfiguracionImpresionEtiqQSL"},
    {"MapaCuadriculas", "PrincipalMenuMapaCuadriculas"},
    {"Resumenes(1)", "PrincipalMenuResumenesCuadriculas"},
    {"Resumenes(2)", "PrincipalMenuResumenesDXCC"},
    {"Resumenes(4)", "PrincipalMenuResumenesQSOs"},
    {"Resumenes(7)", "PrincipalMenuResumenesIniciales"},
    {"Resumenes(8)", "PrincipalMenuResumenesCuadriculasTrabajadas"},
    {"MImpresiones(3)", "PrincipalMenuImpresionesEtiqQSLVacias"},
};

}  // namespace

void WPrincipal::CrearMenusVentanas() {
    auto item = [this](QMenu* menu, QAction* antes, const char* nombre, std::function<void()> orden,
                       const QKeySequence& atajo = {}) {
        auto* a = new QAction(menu);
        vb::SetControlName(a, QString::fromLatin1(nombre));
        a->setShortcut(atajo);
        menu->insertAction(antes, a);
        connect(a, &QAction::triggered, this, [orden = std::move(orden)] { orden(); });
        return a;
    };

    QAction* separador = Archivo->insertSeparator(Salir);
    item(
        Archivo, separador, "AccesoPorIndicativo", [] { AccederAlLog(QStringLiteral("Indicativo")); },
        QKeySequence(Qt::Key_F5));
    item(
        Archivo, separador, "AccesoPorFecha", [] { AccederAlLog(QStringLiteral("Fecha")); }, QKeySequence(Qt::Key_F6));
    item(
        Archivo, separador, "AccesoPorRegistro", [] { AccederAlLog(QStringLiteral("Registro")); },
        QKeySequence(Qt::Key_F7));
    item(
        Archivo, separador, "AccesoPorCuadricula", [] { AccederAlLog(QStringLiteral("Cuadricula")); },
        QKeySequence(Qt::Key_F8));
    item(
        Archivo, separador, "HojearLog", [] { HojearLog(0); }, QKeySequence(Qt::CTRL | Qt::Key_F));
    item(
        Archivo, separador, "HojearLogFinal", [] { HojearLogFinal(); }, QKeySequence(Qt::CTRL | Qt::Key_L));

    Edicion->addSeparator();
    item(
        Edicion, nullptr, "EditarAnterior",
        [this] {
            if (EditarAnterior()) MostrarSiguienteRegistro();
        },
        QKeySequence(Qt::CTRL | Qt::Key_E));

    QAction* idioma = OpcIdioma;
    QAction* sepConfig = Configuracion->insertSeparator(idioma);
    item(Configuracion, sepConfig, "ImpresionEtiqQSL", [] { vb::Instance<WConfigImprEtiqQSL>().ShowModal(); });

    item(Mapa, nullptr, "MapaCuadriculas", [] { AbrirMapaLocators(QStringLiteral("Mapa")); });

    TextoResumenes = new QMenu(Menu);
    TextoResumenes->setObjectName(QStringLiteral("TextoResumenes"));
    Menu->insertMenu(Impresiones->menuAction(), TextoResumenes);
    item(TextoResumenes, nullptr, "Resumenes(1)", [] { AbrirMapaLocators(QStringLiteral("Resumen")); });
    item(TextoResumenes, nullptr, "Resumenes(2)", [] { AbrirMapaLocators(QStringLiteral("ResumenDXCC")); });
    TextoResumenes->addSeparator();
    item(TextoResumenes, nullptr, "Resumenes(4)", [] { WResumenes::Abrir(QStringLiteral("QSOs"), 0); });
    item(TextoResumenes, nullptr, "Resumenes(7)", [] { WResumenes::Abrir(QStringLiteral("Iniciales"), 0); });
    item(TextoResumenes, nullptr, "Resumenes(8)", [] { WResumenes::Abrir(QStringLiteral("Cuadriculas"), 0); });

    item(Impresiones, nullptr, "MImpresiones(3)", [] { vb::Instance<WEtiqQSLVacias>().Show(); });
}

void WPrincipal::AplicarTextosVentanas() {
    TextoResumenes->setTitle(T("PrincipalMenuTextoResumenes"));
    for (const ItemVentana& i : kItems)
        for (QAction* a : findChildren<QAction*>(QString::fromLatin1(i.nombre))) a->setText(T(i.clave));
}

void WPrincipal::ConectarVentanas() {
    MostrarMapaQSO = [](const QString& estacion, const QString& locator, const QString& miLocator) {
        ::MostrarMapaQSO(estacion, locator, {}, miLocator);
    };
    EstablecerAbrirMapaQSO([](const QString& estacion, const QString& locator, const QString& miLocator) {
        ::MostrarMapaQSO(estacion, locator, {}, miLocator);
    });
    MostrarEtiquetaQSO = [this] {
        if (!ValidarDatosQSO(*this)) return;
        EtiquetaQSL e;
        e.Indicativo = Texto("TBIndicativo");
        e.Fecha = Control<vb::MaskedBox>(QStringLiteral("MEFecha"))->Text();
        e.Hora = Control<vb::MaskedBox>(QStringLiteral("MEHora"))->Text();
        e.HoraFin = Control<vb::MaskedBox>(QStringLiteral("MEHoraFin"))->Text();
        e.RST = Texto("TBControlEnv");
        e.Frecuencia = Texto("TBFrecuencia");
        e.FrecDown = Texto("TBFrecDown");
        e.Modo = Texto("CModo");
        e.Locator = Texto("TBLocator");
        e.MiLocator = Texto("TBMiLocator");
        e.TipoPropa = Texto("CTipoPropa");
        e.Observaciones = Texto("TBObservaciones");
        const ContactoCola c = AContactoCola(e);
        AnyadirAColaQSLsYAvisar(std::span<const ContactoCola>(&c, 1));
    };
    EstablecerAnyadirEtiquetaQSL([](const EtiquetaQSL& e) {
        const ContactoCola c = AContactoCola(e);
        AnyadirAColaQSLsYAvisar(std::span<const ContactoCola>(&c, 1));
    });
    InstalarMapaEnResumenes();

    auto* rejilla = Control<vb::FlexGrid>(QStringLiteral("FGQSOs"));
    vb::OnDblClick(rejilla, [this, rejilla] {
        const int fila = rejilla->Row();
        if (rejilla->Rows() <= 1 || fila < 1 || fila >= NroRegistroFila().size() || NroRegistroFila().at(fila) == 0)
            return;
        if (ConsultarContacto(NroRegistroFila().at(fila))) TBIndicativo_LostFocus();
        DevolverFocoUltimoCampo();
    });
}
