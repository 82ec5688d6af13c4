// The main window's commands that open the windows of the log, the QSL
// labels, the maps and the summaries, and the hooks through which the
// commands on the station on screen reach those windows.

#include "entry/WPrincipal.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "addresses/TraspasoDirecc.h"
#include "addresses/WAccesoDirecc.h"
#include "addresses/WConfigImprDirecc.h"
#include "addresses/WConfigImprEtiqDirecc.h"
#include "addresses/WDatosDirecc.h"
#include "addresses/WImprDirecc.h"
#include "addresses/WImprDireccLibre.h"
#include "addresses/WImprEtiqDirecc.h"
#include "addresses/WImprEtiqDireccLibre.h"
#include "core/Textos.h"
#include "exchange/ExportacionADIF.h"
#include "exchange/ImportacionADIF.h"
#include "exchange/ImportarCT.h"
#include "exchange/ImportarEALog.h"
#include "exchange/ImportarKingWin.h"
#include "exchange/ImportarKonVHF.h"
#include "exchange/ImportarLog40.h"
#include "exchange/ImportarLogIt.h"
#include "exchange/ImportarLogPlus.h"
#include "exchange/ImportarLogEQF.h"
#include "exchange/ImportarXX1XH.h"
#include "exchange/ImportarXX7XF.h"
#include "exchange/ImportarXX8XG.h"
#include "exchange/WImport.h"
#include "exchange/WImport2.h"
#include "logbook/ServiciosLog.h"
#include "maps/AbrirMapa.h"
#include "maps/WMapaLocators.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/FlexGrid.h"
#include "platform/VB.h"
#include "qsl/ColaQSL.h"
#include "qsl/WColaQSLs.h"
#include "qsl/WConfigImprEtiqQSL.h"
#include "qsl/WEtiqQSLVacias.h"
#include "radio/Registros.h"
#include "radio/Validacion.h"
#include "reports/Diplomas.h"
#include "reports/Resumenes.h"
#include "reports/WDiplomas.h"
#include "reports/WEstadisticas.h"
#include "reports/WResumenes.h"
#include "settings/OrdenCampos.h"
#include "settings/WAcercaDe.h"
#include "settings/WCopiaSeguridad.h"
#include "settings/WOpcionesImpresion.h"
#include "settings/WOpcionesPrograma.h"
#include "settings/WOrdenEntrada.h"
#include "settings/WSelecImpresora.h"

namespace {

// Connects the main window's menu items to the windows and routines they open, and installs the
// callbacks through which other windows reach back for maps, the QSL queue and the address book.
// ConectarVentanas does the wiring and calls ConectarResumenes, which connects a summary item only
// when ProcedimientoDe has a procedure for its kind. Items without one get no handler. Several
// commands assign shared values such as AccionDirecc, ImprDirPcpal, DirAccPorIndicativo and the
// other Direcc fields just before ShowModal. When an address window closes, the information panel
// is refreshed through TBIndicativo_LostFocus if a call sign is present.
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
    // Sets Opcion on the instance from vb::Instance and then shows it modally; each caller passes
    // its own option, so the value set last is the one in place when the window opens.
    auto& ventana = vb::Instance<WMapaLocators>();
    ventana.Opcion = opcion;
    ventana.ShowModal();
}

// Whether the summary window can produce a kind: only a kind whose
// procedure exists has a command.
bool HayResumen(const QString& resumen) {
    const ProcedimientoResumen p = ProcedimientoDe(resumen);
    // True when either variant of the procedure exists, the one with a destination or the one
    // without.
    return p.conDestino || p.sinDestino;
}

// What each award item opens: the four fixed reports, then the ten slots.
QString ResumenDiploma(int indice) {
    const char* fijos[] = {"Prefijos", "DXCC", "ZonasCQ", "Continentes"};
    if (indice >= 0 && indice < 4) return QString::fromLatin1(fijos[indice]);
    // For example, index 51 gives "Diploma01" and 60 gives "Diploma10", with the number padded to
    // two digits; any index outside 0 to 3 and 51 to 60 gives an empty string.
    if (indice >= 51 && indice <= 60) return QStringLiteral("Diploma%1").arg(indice - 50, 2, 10, QLatin1Char('0'));
    return {};
}

// The kinds of Resumenes(4) to Resumenes(9).
QString ResumenDeIndice(int indice) {
    const char* tipos[] = {"QSOs", "ActivityDX", "MWS", "Iniciales", "Cuadriculas", "Aperturas"};
    // For example, 4 gives "QSOs" and 9 gives "Aperturas"; any other index gives an empty string.
    return indice >= 4 && indice <= 9 ? QString::fromLatin1(tipos[indice - 4]) : QString();
}

}  // namespace

void WPrincipal::Resumenes_Click(int indice) {
    // Indices 1 and 2 open the locator map instead. They fall outside 4 to 9, so ResumenDeIndice
    // returns empty and no summary window opens as well; index 3 opens nothing.
    if (indice == 1) AbrirMapaLocators(QStringLiteral("Resumen"));
    if (indice == 2) AbrirMapaLocators(QStringLiteral("ResumenDXCC"));
    const QString resumen = ResumenDeIndice(indice);
    if (!resumen.isEmpty()) WResumenes::Abrir(resumen, 0);
}

void WPrincipal::RDiplomas_Click(int indice) {
    const QString resumen = ResumenDiploma(indice);
    // Opens with 0 as the second argument, where MRDiplomas_Click passes -1; both items share the
    // same index-to-kind mapping.
    if (!resumen.isEmpty()) WResumenes::Abrir(resumen, 0);
}

void WPrincipal::MRDiplomas_Click(int indice) {
    const QString resumen = ResumenDiploma(indice);
    if (!resumen.isEmpty()) WResumenes::Abrir(resumen, -1);
}

void WPrincipal::ConectarResumenes() {
    auto conectar = [this](const QString& nombre, const QString& resumen, std::function<void()> orden) {
        // Items whose kind has no procedure are never connected, so their menu entries do nothing
        // when chosen.
        if (HayResumen(resumen)) ConectarMenu(nombre.toLatin1().constData(), std::move(orden));
    };
    // The two map items are connected without the HayResumen check, since they do not go through a
    // summary procedure.
    ConectarMenu("Resumenes(1)", [this] { Resumenes_Click(1); });
    ConectarMenu("Resumenes(2)", [this] { Resumenes_Click(2); });
    for (int i = 4; i <= 9; ++i)
        conectar(vb::ElementName(QStringLiteral("Resumenes"), i), ResumenDeIndice(i),
                 [this, i] { Resumenes_Click(i); });
    // The same indices that ResumenDiploma accepts; each is tried for both the RDiplomas and
    // MRDiplomas menus.
    for (int i : {0, 1, 2, 3, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60}) {
        conectar(vb::ElementName(QStringLiteral("RDiplomas"), i), ResumenDiploma(i), [this, i] { RDiplomas_Click(i); });
        conectar(vb::ElementName(QStringLiteral("MRDiplomas"), i), ResumenDiploma(i),
                 [this, i] { MRDiplomas_Click(i); });
    }
    // Here the menu name and the summary kind are the same string. The lambda captures a pointer
    // to a string literal, which lives for the whole program.
    for (const char* resumen : {"EstadisticasPropa", "EstadisticasBanda"})
        conectar(QString::fromLatin1(resumen), QString::fromLatin1(resumen),
                 [resumen] { WResumenes::Abrir(QString::fromLatin1(resumen), 0); });
    // The ListarLibro item opens the kind Listado, so the item name and the kind differ here.
    conectar(QStringLiteral("ListarLibro"), QStringLiteral("Listado"),
             [] { WResumenes::Abrir(QStringLiteral("Listado"), 0); });
    conectar(QStringLiteral("MImpresiones(2)"), QStringLiteral("Etiquetas"),
             [] { WResumenes::Abrir(QStringLiteral("Etiquetas"), 0); });
}

void WPrincipal::ConectarVentanas() {
    ConectarMenu("ExportarADIF", [] { ExportarADIF_Click(); });
    ConectarMenu("ImportADIF", [] { ImportADIF_Click(); });
    ConectarMenu("Inicializar", [this] { Inicializar_Click(); });
    ConectarMenu("CompactarBD", [this] { CompactarBD_Click(); });
    ConectarMenu("RecalcularRegistros", [this] { RecalcularRegistros_Click(); });
    ConectarMenu("AccesoPorIndicativo", [] { AccederAlLog(QStringLiteral("Indicativo")); });
    ConectarMenu("AccesoPorFecha", [] { AccederAlLog(QStringLiteral("Fecha")); });
    ConectarMenu("AccesoPorRegistro", [] { AccederAlLog(QStringLiteral("Registro")); });
    ConectarMenu("AccesoPorCuadricula", [] { AccederAlLog(QStringLiteral("Cuadricula")); });
    ConectarMenu("HojearLog", [] { HojearLog(0); });
    ConectarMenu("HojearLogFinal", [] { HojearLogFinal(); });
    ConectarMenu("Imprimir", [this] { Imprimir_Click(); });
    ConectarMenu("Salir", [this] { Salir_Click(); });
    ConectarMenu("ImportarEALog", [] { ImportarEALog_Click(); });
    ConectarMenu("ImportarCT", [] { ImportarCT_Click(); });
    ConectarMenu("ImportarLogPlus", [] { ImportarLogPlus_Click(); });
    ConectarMenu("ImportLogIt", [] { ImportLogIt_Click(); });
    ConectarMenu("ImportKingWin", [] { ImportKingWin_Click(); });
    ConectarMenu("ImportKonXX5XD", [] { ImportKonXX5XD_Click(); });
    ConectarMenu("ImportarLog40", [] { Importarlog40_Click(); });
    ConectarMenu("ImportLogEQF", [] { ImportLogEQF_Click(); });
    ConectarMenu("ImportXX7XF", [] { ImportXX7XF_Click(); });
    ConectarMenu("ImportXX8XG", [] { ImportXX8XG_Click(); });
    ConectarMenu("ImportXX1XH", [] { ImportXX1XH_Click(); });
    // The programs whose folder the import dialog asks for, each once its
    // import is there.
    for (const ItemWImport& i : ItemsWImport())
        if (ProgramaDisponible(QLatin1String(i.programa))) ConectarMenu(i.item, i.click);

    ConectarMenu("BorrarDatos", [this] { BorrarDatos_Click(); });
    ConectarMenu("DeshacerCambios", [this] { DeshacerCambios_Click(); });
    ConectarMenu("EditarAnterior", [this] {
        // The next record is shown only when EditarAnterior returns true.
        if (EditarAnterior()) MostrarSiguienteRegistro();
    });

    ConectarMenu("DatosEstacion", [this] { DatosEstacion_Click(); });
    ConectarMenu("ImpresionEtiqQSL", [] { vb::Instance<WConfigImprEtiqQSL>().ShowModal(); });
    ConectarMenu("Diplomas", [] { ConfigurarDiplomas(); });
    // The award slots dialog tells what changed once it closes; the window
    // may be gone by then in a run without it.
    EstablecerAlCambiarDiplomas([ventana = QPointer<WPrincipal>(this)] {
        // The QPointer reads as null once the window has been deleted.
        if (ventana) ventana->AplicarCambiosDiplomas();
    });
    ConectarMenu("OpcIdioma", [this] { OpcIdioma_Click(); });
    ConectarMenu("FechaHoraAuto", [this] { FechaHoraAuto_Click(); });
    // What the options save is read by entry as it goes; the entry order is
    // applied again however its dialog closed.
    ConectarMenu("OpcionesPrograma", [] { vb::Instance<WOpcionesPrograma>().ShowModal(); });
    ConectarMenu("OrdenEntrada", [this] {
        vb::Instance<WOrdenEntrada>().ShowModal();
        // ShowModal returns only once the dialog is closed, so the order is applied with whatever
        // the dialog left.
        AplicarOrdenCampos(*this);
    });

    // Printing settings and the about window are modal; the backup leaves
    // the main window in use while it is open.
    ConectarMenu("OpcionesImpresion", [] { vb::Instance<WOpcionesImpresion>().ShowModal(); });
    ConectarMenu("SelecImpresora", [] { vb::Instance<WSelecImpresora>().ShowModal(); });
    ConectarMenu("CopiaSeguridad", [] { vb::Instance<WCopiaSeguridad>().Show(); });
    ConectarMenu("AcercaDe", [] { vb::Instance<WAcercaDe>().ShowModal(); });

    ConectarMenu("MapaQSO", [this] { MapaQSO_Click(); });
    ConectarMenu("MapaCuadriculas", [] { AbrirMapaLocators(QStringLiteral("Mapa")); });

    ConectarResumenes();

    ConectarMenu("MImpresiones(1)", [this] {
        // MostrarEtiquetaQSO is assigned further down in this method, so it is already set by the
        // time the item can be clicked; the check covers it being empty.
        if (MostrarEtiquetaQSO) MostrarEtiquetaQSO();
    });
    ConectarMenu("MImpresiones(3)", [] { vb::Instance<WEtiqQSLVacias>().Show(); });
    ConectarMenu("MImpresiones(5)", [] { AbrirColaQSLs(); });

    ConectarMenu("DirAccQSO", [this] { DirAccQSO_Click(); });
    ConectarMenu("DirInicializar", [this] { DirInicializar_Click(); });
    // The address-book windows. Once one closes, the information panel is
    // read again as when the call box is left, so that it shows what was
    // stored (or that the entry is gone).
    const auto refrescarPanel = [this] {
        // Runs only when the call box holds something other than blanks; an empty call box skips
        // the lookup.
        if (!vb::Trim(Texto("TBIndicativo")).isEmpty()) TBIndicativo_LostFocus();
    };
    const auto buscarDirecc = [refrescarPanel](bool porIndicativo) {
        // True for the search by call sign and false for the search by name, matching the two menu
        // items below.
        DirAccPorIndicativo = porIndicativo;
        vb::Instance<WAccesoDirecc>().ShowModal();
        refrescarPanel();
    };
    ConectarMenu("DirAccIndicativo", [buscarDirecc] { buscarDirecc(true); });
    ConectarMenu("DirAccNombre", [buscarDirecc] { buscarDirecc(false); });
    // The new entry starts with the call sign and name last handed over.
    ConectarMenu("DirAnyadir", [refrescarPanel] {
        // The action is set before the window is shown.
        AccionDirecc = QStringLiteral("Anyadir");
        vb::Instance<WDatosDirecc>().ShowModal();
        refrescarPanel();
    });
    // Other code calls this hook with an action, a call sign and a name; IdDirecc is reset to 0 on
    // every call.
    MostrarDatosDirecc = [refrescarPanel](const QString& accion, const QString& indicativo, const QString& nombre) {
        AccionDirecc = accion;
        IndicativoDirecc = indicativo;
        NombreDirecc = nombre;
        IdDirecc = 0;
        vb::Instance<WDatosDirecc>().ShowModal();
        refrescarPanel();
    };
    // Envelopes: the own main and secondary address, a typed address, the
    // envelope layout, and the search window's envelope for the entry chosen.
    const auto sobrePropio = [](bool principal) {
        // True picks the main own address and false the secondary one. AccionDirecc is emptied
        // here, whereas AbrirSobre below leaves it as it is.
        ImprDirPcpal = principal;
        AccionDirecc.clear();
        vb::Instance<WImprDirecc>().ShowModal();
    };
    ConectarMenu("MImpresiones(7)", [sobrePropio] { sobrePropio(true); });
    ConectarMenu("MImpresiones(8)", [sobrePropio] { sobrePropio(false); });
    ConectarMenu("MImpresiones(9)", [] { vb::Instance<WImprDireccLibre>().ShowModal(); });
    ConectarMenu("ImprDirecc", [] { vb::Instance<WConfigImprDirecc>().ShowModal(); });
    // A hook held by WAccesoDirecc. Unlike the menu items, it sets neither ImprDirPcpal nor
    // AccionDirecc, so both keep their last values.
    WAccesoDirecc::AbrirSobre = [] { vb::Instance<WImprDirecc>().ShowModal(); };
    // Address labels, the same way.
    const auto etiquetasPropias = [](bool principal) {
        ImprDirPcpal = principal;
        AccionDirecc.clear();
        vb::Instance<WImprEtiqDirecc>().ShowModal();
    };
    ConectarMenu("MImpresiones(11)", [etiquetasPropias] { etiquetasPropias(true); });
    ConectarMenu("MImpresiones(12)", [etiquetasPropias] { etiquetasPropias(false); });
    ConectarMenu("MImpresiones(13)", [] { vb::Instance<WImprEtiqDireccLibre>().ShowModal(); });
    ConectarMenu("ImprEtiqDirecc", [] { vb::Instance<WConfigImprEtiqDirecc>().ShowModal(); });
    // Like AbrirSobre, this leaves ImprDirPcpal and AccionDirecc as they are.
    WAccesoDirecc::AbrirEtiqueta = [] { vb::Instance<WImprEtiqDirecc>().ShowModal(); };

    ConectarMenu("VHFDBAccQSO", [this] { VHFDBAccQSO_Click(); });
    ConectarMenu("AcIndicativo", [this] { AcIndicativo_Click(); });
    ConectarMenu("AcLocator", [this] { AcLocator_Click(); });
    ConectarMenu("HojearIndicativoBDVHF", [this] { HojearIndicativoBDVHF_Click(); });
    ConectarMenu("HojearCuadriculaBDVHF", [this] { HojearCuadriculaBDVHF_Click(); });
    ConectarMenu("ActBd", [this] { ActBd_Click(); });

    ConectarMenu("IndiceAyuda", [this] { IndiceAyuda_Click(); });
    ConectarMenu("BuscarAyuda", [this] { BuscarAyuda_Click(); });
    ConectarMenu("ComoUsarLaAyuda", [this] { ComoUsarLaAyuda_Click(); });
    ConectarMenu("SitioWeb", [this] { SitioWeb_Click(); });
    ConectarMenu("ComunidadUsuarios", [this] { ComunidadUsuarios_Click(); });
    ConectarMenu("SitioWebXX9XX", [this] { SitioWebXX9XX_Click(); });

    // Both map hooks pass an empty third argument to ::MostrarMapaQSO.
    MostrarMapaQSO = [](const QString& estacion, const QString& locator, const QString& miLocator) {
        ::MostrarMapaQSO(estacion, locator, {}, miLocator);
    };
    EstablecerAbrirMapaQSO([](const QString& estacion, const QString& locator, const QString& miLocator) {
        ::MostrarMapaQSO(estacion, locator, {}, miLocator);
    });
    MostrarEtiquetaQSO = [this] {
        // Nothing is queued when the entered data fail validation.
        if (!ValidarDatosQSO(*this)) return;
        EtiquetaQSL e;
        e.Indicativo = Texto("TBIndicativo");
        // Date and times come from the masked boxes' Text(); the other fields come through Texto.
        e.Fecha = Control<vb::MaskedBox>(QStringLiteral("MEFecha"))->Text();
        e.Hora = Control<vb::MaskedBox>(QStringLiteral("MEHora"))->Text();
        e.HoraFin = Control<vb::MaskedBox>(QStringLiteral("MEHoraFin"))->Text();
        // The RST stored for the label is the sent report, from TBControlEnv.
        e.RST = Texto("TBControlEnv");
        e.Frecuencia = Texto("TBFrecuencia");
        e.FrecDown = Texto("TBFrecDown");
        e.Modo = Texto("CModo");
        e.Locator = Texto("TBLocator");
        e.MiLocator = Texto("TBMiLocator");
        e.TipoPropa = Texto("CTipoPropa");
        e.Observaciones = Texto("TBObservaciones");
        const ContactoCola c = AContactoCola(e);
        // A span of one element over the local c, valid for the length of the call.
        AnyadirAColaQSLsYAvisar(std::span<const ContactoCola>(&c, 1));
    };
    EstablecerAnyadirEtiquetaQSL([](const EtiquetaQSL& e) {
        // Labels handed in from elsewhere go through the same conversion and the same queue as the
        // label for the station on screen.
        const ContactoCola c = AContactoCola(e);
        AnyadirAColaQSLsYAvisar(std::span<const ContactoCola>(&c, 1));
    });
    InstalarMapaEnResumenes();
    InstalarGraficoEnResumenes();

    auto* rejilla = Control<vb::FlexGrid>(QStringLiteral("FGQSOs"));
    vb::OnDblClick(rejilla, [this, rejilla] {
        const int fila = rejilla->Row();
        // Ignores a grid that has only its header row, a click on the header, a row beyond
        // NroRegistroFila, and a row mapped to record 0.
        if (rejilla->Rows() <= 1 || fila < 1 || fila >= NroRegistroFila().size() || NroRegistroFila().at(fila) == 0)
            return;
        // The panel is refreshed only when ConsultarContacto succeeds; focus goes back to the last
        // field either way.
        if (ConsultarContacto(NroRegistroFila().at(fila))) TBIndicativo_LostFocus();
        DevolverFocoUltimoCampo();
    });
}
