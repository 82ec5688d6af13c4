/*
 * Holds the main window's life cycle and its simpler commands. The constructor builds the menus,
 * toolbar, entry frame, panel, timers and animated icon. Form_Load restores the stored window
 * size, clock mode and tab, fills the lists and shows the next record. If no main call sign is
 * stored, it opens the station-data dialog modally before setting the caption. The clock mode and
 * the selected tab are written to Configuracion whenever they change. The file also defines the
 * three shared assumed values and the caption function.
 */
#include "entry/WPrincipal.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "core/Utilidades.h"
#include "core/WArranque.h"
#include "core/WIdioma.h"
#include "db/Statement.h"
#include "entry/DisenyoPrincipal.h"
#include "entry/WDatosEstacion.h"
#include "platform/Controls.h"
#include "platform/SSTab.h"
#include "platform/VB.h"
#include "radio/FormularioRegistro.h"
#include "radio/Registros.h"
#include "radio/WAccesoVHFDB.h"
#include "radio/WActBd.h"
#include "radio/WHojearVHFDB.h"
#include "reports/Diplomas.h"
#include "settings/OrdenCampos.h"

QString LocatorAsumido;
QString NombreAsumido;
QString PoblacionAsumida;

namespace {

// Frames in the window icon's animation.
constexpr int kIconos = 16;

// The window icon's frames: an antenna mast whose waves spread out frame
// by frame; the first frame, shown at rest, has all of them.
QVector<QIcon> DibujarIconos() {
    QVector<QIcon> iconos;
    for (int n = 1; n <= kIconos; ++n) {
        QPixmap imagen(32, 32);
        imagen.fill(Qt::transparent);
        QPainter p(&imagen);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(40, 40, 90), 2));
        p.drawLine(16, 12, 16, 30);
        p.drawLine(10, 30, 22, 30);
        p.drawLine(16, 18, 11, 30);
        p.drawLine(16, 18, 21, 30);
        p.setBrush(QColor(200, 30, 30));
        p.drawEllipse(QPointF(16, 10), 2.5, 2.5);
        // Frame 1 has three waves. Later frames cycle through (n-2)%4, so frame 2 has 0 waves,
        // frame 3 has 1, frame 5 has 3, frame 6 has 0 again, and frame 16 has 2.
        const int ondas = n == 1 ? 3 : (n - 2) % 4;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(200, 30, 30), 1.6));
        for (int k = 1; k <= ondas; ++k) {
            // Radii of 7, 10.5 and 14 pixels around the mast tip. The arc starts at 30 degrees and
            // spans 120, given in Qt's sixteenths of a degree.
            const double r = 3.5 + 3.5 * k;
            p.drawArc(QRectF(16 - r, 10 - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
        }
        iconos << QIcon(imagen);
    }
    return iconos;
}

}  // namespace

// The menus and toolbar come first, because the starting size adds AltoMenu to the design's client
// height. The icons are drawn last, and frame 1 is shown before any tick.
WPrincipal::WPrincipal() : vb::Form(QStringLiteral("WPrincipal")) {
    SetBorderStyle(Border::Sizable);
    SetStartUpPosition(StartUp::CenterScreen);
    SetKeyPreview(true);
    // By default the UTC clock reads the local system time. The header lets tests replace it.
    RelojSistema = [] { return QDateTime::currentDateTime(); };
    CrearMenus();
    CrearBarra();
    resize(disenyo::kAnchoCliente, AltoMenu() + disenyo::kAltoCliente);
    CrearEntrada();
    CrearPanel();
    ConectarEntrada();
    ConectarPanel();
    ConectarVentanas();
    Timer1 = AddTimer(QStringLiteral("Timer1"), 1000, false);
    Timer2 = AddTimer(QStringLiteral("Timer2"), 300, false);
    TimerIconos = AddTimer(QStringLiteral("TimerIconos"), 250, true);
    connect(Timer1, &vb::Timer::Elapsed, this, &WPrincipal::Timer1_Timer);
    connect(Timer2, &vb::Timer::Elapsed, this, &WPrincipal::Timer2_Timer);
    connect(TimerIconos, &vb::Timer::Elapsed, this, &WPrincipal::TimerIconos_Timer);
    connect(Control<vb::SSTab>(QStringLiteral("SSTab1")), &vb::SSTab::Click, this, &WPrincipal::SSTab1_Click);
    ILIconos = DibujarIconos();
    setWindowIcon(ILIconos.front());
}

// On return from the modal station dialog a main call is stored, since that dialog refuses to
// close without one. The caption and the per-band own call are set only after it.
void WPrincipal::Form_Load() {
    RestaurarTamanyoVentana();
    AplicarTextosPrincipal();
    AplicarOrdenCampos(*this);
    LimpiarPanelInformacion();
    CargarEstadoRelojYPestanya();
    LlenarListasEntrada(*this);
    LlenarListasDXCC(*this);
    MostrarCamposDiplomas(*this);
    MostrarSiguienteRegistro();
    CargarUltimoQSO();
    vb::Instance<WArranque>().Hide();
    ActualizandoPanel = false;
    OlvidarAsumidos();
    if (vb::Trim(LeerIndicativoPrincipal()).isEmpty()) vb::Instance<WDatosEstacion>().ShowModal();
    ActualizarTituloPrincipal();
    EstablecerMiIndicativoPorBanda();
}

// Closing the main window ends the whole program.
void WPrincipal::Form_Unload(bool&) { TerminarPrograma(); }

void WPrincipal::Salir_Click() { TerminarPrograma(); }

void WPrincipal::RestaurarTamanyoVentana() {
    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT AnchoVentana, AltoVentana FROM Configuracion"));
    // A missing row or a zero width or height leads to a maximized window instead.
    const double ancho = st.step() ? st.value(0).toDouble() : 0;
    const double alto = st.value(1).toDouble();
    if (ancho != 0 && alto != 0) {
        // The stored size is the outer one; the frame comes on top of the client area.
        resize(vb::TwipsToPixels(ancho - disenyo::kMarcoAncho),
               AltoMenu() + vb::TwipsToPixels(alto - disenyo::kMarcoAlto));
    } else {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

// A stored EstadoReloj of 1 means automatic, and any other value means manual. A stored tab
// outside SSTab1's range is ignored. EstablecerEstadoReloj then writes the mode back as 1 or 0.
void WPrincipal::CargarEstadoRelojYPestanya() {
    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT EstadoReloj, TabSeleccionado FROM Configuracion"));
    const int estado = st.step() ? static_cast<int>(st.value(0).toLongLong()) : 0;
    const int pestanya = static_cast<int>(st.value(1).toLongLong());
    st.reset();
    FechaHoraAuto->setChecked(estado == 1);
    auto* pestanyas = Control<vb::SSTab>(QStringLiteral("SSTab1"));
    if (pestanya >= 0 && pestanya < pestanyas->Tabs()) pestanyas->SetTab(pestanya);
    EstablecerEstadoReloj(RelojAutomatico() ? 1 : 0);
}

bool WPrincipal::RelojAutomatico() const { return FechaHoraAuto->isChecked(); }

// In automatic mode the date and time boxes are disabled, Timer1 runs, and the focus goes to the
// call box. In manual mode the boxes are enabled and the focus goes to the date box.
void WPrincipal::EstablecerEstadoReloj(int modo) {
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET EstadoReloj = ?"), {modo == 1 ? 1 : 0});
    auto* fecha = Control<QWidget>(QStringLiteral("MEFecha"));
    auto* hora = Control<QWidget>(QStringLiteral("MEHora"));
    const bool automatico = modo == 1;
    fecha->setEnabled(!automatico);
    hora->setEnabled(!automatico);
    Timer1->SetEnabled(automatico);
    // A focus the window cannot take yet (still loading, hidden) is simply not moved.
    QWidget* foco = automatico ? Control<QWidget>(QStringLiteral("TBIndicativo")) : fecha;
    if (isVisible() && foco->isEnabled()) foco->setFocus();
}

void WPrincipal::FechaHoraAuto_Click() {
    // The action has toggled its own check mark already: it is the new mode.
    EstablecerEstadoReloj(FechaHoraAuto->isChecked() ? 1 : 0);
}

// The tab is written only when it differs from the previous one. While ActualizandoPanel is set, a
// tab change leaves the focus where it is.
void WPrincipal::SSTab1_Click(int previousTab) {
    const int pestanya = Control<vb::SSTab>(QStringLiteral("SSTab1"))->Tab();
    if (pestanya != previousTab)
        BDConfig.execute(QStringLiteral("UPDATE Configuracion SET TabSeleccionado = ?"), {pestanya});
    if (!ActualizandoPanel) DevolverFocoUltimoCampo();
}

// frameIcono_ starts at 0, so the first tick shows frame 1. Frames 2 to 16 then follow every 100
// ms. After frame 16, frame 1 stays for 30 seconds before the next round.
void WPrincipal::TimerIconos_Timer() {
    if (frameIcono_ == ILIconos.size()) {
        TimerIconos->SetInterval(30000);
        frameIcono_ = 1;
    } else {
        TimerIconos->SetInterval(100);
        ++frameIcono_;
    }
    setWindowIcon(ILIconos[frameIcono_ - 1]);
}

// Nothing is redone unless the language dialog changed Idioma.
void WPrincipal::OpcIdioma_Click() {
    const int antes = Idioma;
    vb::Instance<WIdioma>().ShowModal();
    if (Idioma == antes) return;
    AplicarTextosPrincipal();
    ActualizarTituloPrincipal();
    EstablecerFicheroAyuda();
    CargarListasTablas();
    // The lists come again in the new language; what the boxes hold stays.
    const char* listas[] = {"CModo", "CQSLE", "CQSLR", "CTipoPropa", "CQSOCompleto"};
    QStringList tecleado;
    for (const char* nombre : listas) tecleado << Texto(nombre);
    LlenarListasEntrada(*this);
    // Index 4 is CQSOCompleto. Its typed text goes through YesASi and then SiAIdioma rather than
    // back as typed.
    for (int i = 0; i < 5; ++i) PonerTexto(listas[i], i == 4 ? SiAIdioma(YesASi(tecleado[i])) : tecleado[i]);
    TextoTodas = ObtenerTexto(QStringLiteral("Todas"));
    TextoTodasMenos50Mhz = ObtenerTexto(QStringLiteral("TodasMenos50Mhz"));
    TextoNoWarc = ObtenerTexto(QStringLiteral("NoWarc"));
    TextoSatelite = ObtenerTexto(QStringLiteral("Satelite"));
    // The panel's grid header and marks are texts too.
    TBIndicativo_LostFocus();
}

void WPrincipal::DatosEstacion_Click() { vb::Instance<WDatosEstacion>().ShowModal(); }

// Reads the stored main call, so a caller must update Configuracion before calling it.
void ActualizarTituloPrincipal() {
    vb::Instance<WPrincipal>().SetCaption(ObtenerTexto(QStringLiteral("WPrincipal")) + QLatin1Char(' ') +
                                          LeerIndicativoPrincipal());
}

// This and AcLocator_Click show the same WAccesoVHFDB instance non-modally. TipoAcceso must be set
// before Show.
void WPrincipal::AcIndicativo_Click() {
    vb::Instance<WAccesoVHFDB>().TipoAcceso = QStringLiteral("Indicativo");
    vb::Instance<WAccesoVHFDB>().Show();
}

void WPrincipal::AcLocator_Click() {
    vb::Instance<WAccesoVHFDB>().TipoAcceso = QStringLiteral("Cuadricula");
    vb::Instance<WAccesoVHFDB>().Show();
}

// Clears the previous call search and sets the sort column before opening the browse window
// modally. HojearCuadriculaBDVHF_Click does the same for the locator.
void WPrincipal::HojearIndicativoBDVHF_Click() {
    WHojearVHFDB& w = vb::Instance<WHojearVHFDB>();
    w.Indicativo.clear();
    w.OrdenadoPor = QStringLiteral("Indicativo");
    w.ShowModal();
}

void WPrincipal::HojearCuadriculaBDVHF_Click() {
    WHojearVHFDB& w = vb::Instance<WHojearVHFDB>();
    w.Locator.clear();
    w.OrdenadoPor = QStringLiteral("Locator");
    w.ShowModal();
}

void WPrincipal::ActBd_Click() { vb::Instance<WActBd>().Show(); }

// Reads a control by object name through vb::Text, so one call serves every control kind it
// supports.
QString WPrincipal::Texto(const char* nombre) const { return vb::Text(Control<QWidget>(QString::fromLatin1(nombre))); }

void WPrincipal::PonerTexto(const char* nombre, const QString& texto) {
    vb::SetText(Control<QWidget>(QString::fromLatin1(nombre)), texto);
}
