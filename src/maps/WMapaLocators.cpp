/*
 * Lets the user choose worked, confirmed or pending, a propagation class and a band, storing each
 * change in Configuracion at once and reading it back on load. Every map or summary button first
 * fills ListaCuadriculas through SeleccionarLocators: the map buttons then open a list map through
 * MostrarMapaLista, and the summary buttons compose a summary of the same choice for a file shown
 * on screen, a chosen file or the printer. When Entidades() is true the map buttons are hidden.
 * Each of these buttons closes the dialog only when the choice matched something.
 */
#include "maps/WMapaLocators.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/TextosGuardados.h"
#include "core/WTextoPantalla.h"
#include "db/Recordset.h"
#include "maps/AbrirMapa.h"
#include "maps/IconosMapa.h"
#include "maps/ListaCuadriculas.h"
#include "maps/ResumenRapido.h"
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/MsgBox.h"
#include "platform/Names.h"
#include "platform/Printer.h"
#include "platform/Process.h"
#include "platform/VB.h"
#include "radio/Bandas.h"
#include "radio/Mapas.h"

namespace {

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

// Resumir sends the summary to the printer for this exact text and treats any other destination as
// a file name.
const QString kDestinoImpresora = QStringLiteral("Impresora");

// The band shown when the stored one cannot be.
QString BandaPorDefecto() { return ObtenerBanda(144.3); }

}  // namespace

// Positions are in twips. Each group box is the parent of its radio buttons, so the buttons of one
// box exclude each other; the checked defaults stand until CargarOpcionesLocators puts back the
// stored choice.
WMapaLocators::WMapaLocators() : vb::Form(QStringLiteral("WMapaLocators")) {
    SetSize(8400, 4440);
    Frame1 = Add<QGroupBox>(QStringLiteral("Frame1"), 120, 60, 5880, 1260);
    RBTrabajadas = Add<QRadioButton>(QStringLiteral("RBTrabajadas"), 180, 240, 5580, 300, Frame1);
    RBConfirmadas = Add<QRadioButton>(QStringLiteral("RBConfirmadas"), 180, 570, 5580, 300, Frame1);
    RBPdtesConfirmar = Add<QRadioButton>(QStringLiteral("RBPdtesConfirmar"), 180, 900, 5580, 300, Frame1);
    RBTrabajadas->setChecked(true);
    FTipoPropa = Add<QGroupBox>(QStringLiteral("FTipoPropa"), 120, 1440, 5880, 1260);
    RBTerrestre = Add<QRadioButton>(QStringLiteral("RBTerrestre"), 180, 300, 2250, 300, FTipoPropa);
    RBEME = Add<QRadioButton>(QStringLiteral("RBEME"), 2460, 300, 2250, 300, FTipoPropa);
    RBTerrEME = Add<QRadioButton>(QStringLiteral("RBTerrEME"), 180, 780, 2250, 300, FTipoPropa);
    RBSatelite = Add<QRadioButton>(QStringLiteral("RBSatelite"), 2460, 780, 2250, 300, FTipoPropa);
    RBTerrestre->setChecked(true);
    LBanda = Add<QLabel>(QStringLiteral("LBanda"), 180, 2940, 1200, 300);
    CBanda = Add<vb::ComboBox>(QStringLiteral("CBanda"), 1440, 2880, 2400, 360);
    CBanda->SetStyle(vb::ComboBox::DropdownList);
    LBanda->setBuddy(CBanda);
    BAPantalla = Add<QPushButton>(QStringLiteral("BAPantalla"), 6180, 120, 1980, 420);
    BAFichero = Add<QPushButton>(QStringLiteral("BAFichero"), 6180, 600, 1980, 420);
    BImprimir = Add<QPushButton>(QStringLiteral("BImprimir"), 6180, 1080, 1980, 420);
    BMapaEuropa = Add<QPushButton>(QStringLiteral("BMapaEuropa"), 6180, 1680, 1980, 420);
    BMapaMundo = Add<QPushButton>(QStringLiteral("BMapaMundo"), 6180, 2160, 1980, 420);
    BCancelar = Add<QPushButton>(QStringLiteral("BCancelar"), 6180, 3840, 1980, 420);
    BMapaMundo->setIcon(IconoBotonMapa(QStringLiteral("MapaMundo")));
    SetCancelButton(BCancelar);

    vb::OnClick(RBTrabajadas, [this] { RBTrabajadas_Click(); });
    vb::OnClick(RBConfirmadas, [this] { RBConfirmadas_Click(); });
    vb::OnClick(RBPdtesConfirmar, [this] { RBPdtesConfirmar_Click(); });
    vb::OnClick(CBanda, [this] { CBanda_Click(); });
    vb::OnClick(RBTerrestre, [this] { RBTerrestre_Click(); });
    vb::OnClick(RBEME, [this] { RBEME_Click(); });
    vb::OnClick(RBTerrEME, [this] { RBTerrEME_Click(); });
    vb::OnClick(RBSatelite, [this] { RBSatelite_Click(); });
    vb::OnClick(BMapaEuropa, [this] { BMapaEuropa_Click(); });
    vb::OnClick(BMapaMundo, [this] { BMapaMundo_Click(); });
    vb::OnClick(BCancelar, [this] { BCancelar_Click(); });
    vb::OnClick(BAPantalla, [this] { BAPantalla_Click(); });
    vb::OnClick(BAFichero, [this] { BAFichero_Click(); });
    vb::OnClick(BImprimir, [this] { BImprimir_Click(); });
}

// The band list is filled before the stored choice is read, because a band text the list lacks
// leaves ListIndex below 0 and falls back to the default; an Opcion other than "Mapa" or "Resumen"
// gets a caption only in entity mode.
void WMapaLocators::Form_Load() {
    CargandoOpcionesLocators = false;
    if (Opcion == QLatin1String("Mapa"))
        SetCaption(T("WMapaLocators"));
    else if (Opcion == QLatin1String("Resumen"))
        SetCaption(T("WResumenLocators"));
    else if (Entidades())
        SetCaption(T("WResumenDXCC"));
    for (QWidget* c :
         std::initializer_list<QWidget*>{RBTrabajadas, RBConfirmadas, RBPdtesConfirmar, RBTerrestre, RBEME, RBTerrEME,
                                         RBSatelite, LBanda, BImprimir, BAFichero, BAPantalla, BCancelar})
        vb::SetText(c, ObtenerTexto(c->objectName()));
    FTipoPropa->setTitle(T("TipoDePropagacion"));
    BMapaEuropa->setText(T("BMapaEuropa"));
    BMapaMundo->setText(T("BMapaMundo"));
    BMapaEuropa->setVisible(!Entidades());
    BMapaMundo->setVisible(!Entidades());
    for (QWidget* c :
         std::initializer_list<QWidget*>{RBTrabajadas, RBConfirmadas, RBPdtesConfirmar, RBTerrestre, RBEME, RBTerrEME,
                                         RBSatelite, CBanda, BImprimir, BAFichero, BAPantalla, BMapaEuropa, BMapaMundo})
        c->setToolTip(ObtenerTexto(QStringLiteral("TTT") + c->objectName()));
    BCancelar->setToolTip(T("TTTBCancelarSolo"));
    SetHelpContextID(Entidades() ? 44 : 38);

    CBanda->Clear();
    // Every name of BandaNombre but the last, then the non-WARC and all-bands entries, whose texts
    // are what the choice's Banda carries for them.
    for (int i = 0; i + 1 < BandaNombre.size(); ++i) CBanda->AddItem(BandaNombre[i]);
    CBanda->AddItem(TextoNoWarc);
    CBanda->AddItem(TextoTodas);
    CargarOpcionesLocators();
    HabilitarBanda();
    SetDefaultButton(Opcion == QLatin1String("Mapa") ? BMapaEuropa : BAPantalla);

    // The regional button opens the map of the usual own locator.
    const QString tipo = TipoDeMapaRegional(LeerLocatorHabitual());
    // Europe is the fallback: any regional type other than the three below keeps these keys.
    const char* texto = "BMapaEuropa";
    const char* ayuda = "TTTBMapaEuropa";
    const char* icono = "MapaEuropa";
    if (tipo == QLatin1String("USA")) {
        texto = "BMapaUSA";
        ayuda = "TTTBMapaUSA";
        icono = "MapaUSA";
    } else if (tipo == QLatin1String("Asia")) {
        texto = "MenuMapaAsia";
        ayuda = "TTTBotonMapaAsia";
        icono = "MapaAsia";
    } else if (tipo == QLatin1String("Australia")) {
        texto = "MenuMapaAustralia";
        ayuda = "TTTBotonMapaAustralia";
        icono = "MapaAustralia";
    }
    BMapaEuropa->setText(T(texto));
    BMapaEuropa->setToolTip(T(ayuda));
    BMapaEuropa->setIcon(IconoBotonMapa(QLatin1String(icono)));
}

// The raised flag stops click handlers that run while the widgets are set from writing the choice
// back. With no row every code is empty, which reads as pending and terrestrial plus EME, and the
// band falls back to the default.
void WMapaLocators::CargarOpcionesLocators() {
    CargandoOpcionesLocators = true;
    db::Recordset rs =
        BDConfig.openRecordset(QStringLiteral("SELECT MLTrabajadas, MLTipoPropa, MLBanda FROM Configuracion"));
    const QString estado = rs.eof() ? QString() : vb::NzText(rs.field(0));
    const QString propa = rs.eof() ? QString() : vb::NzText(rs.field(1));
    // "All bands" and "non-WARC" are stored in the language they were chosen in.
    const QString banda = rs.eof() ? QString() : EleccionEnIdioma(vb::NzText(rs.field(2)), {"Todas", "NoWarc"});
    switch (ConfirmacionDeCodigo(estado)) {
        case Confirmacion::Trabajadas:
            RBTrabajadas->setChecked(true);
            break;
        case Confirmacion::Confirmadas:
            RBConfirmadas->setChecked(true);
            break;
        case Confirmacion::Pendientes:
            RBPdtesConfirmar->setChecked(true);
            break;
    }
    switch (PropaDeCodigo(propa)) {
        case ClasePropa::Terrestre:
            RBTerrestre->setChecked(true);
            break;
        case ClasePropa::EME:
            RBEME->setChecked(true);
            break;
        case ClasePropa::Satelite:
            RBSatelite->setChecked(true);
            break;
        case ClasePropa::TerrEME:
            RBTerrEME->setChecked(true);
            break;
    }
    // A stored band the list does not hold leaves ListIndex below 0 and is replaced by the
    // default.
    CBanda->SetText(banda.isEmpty() ? BandaPorDefecto() : banda);
    if (CBanda->ListIndex() < 0) CBanda->SetText(BandaPorDefecto());
    // A band list without 144 MHz still shows a band.
    if (CBanda->ListIndex() < 0 && CBanda->ListCount() > 0) CBanda->SetListIndex(0);
    CargandoOpcionesLocators = false;
}

// Stores the codes and the band as the combo shows it, in the current language, which
// CargarOpcionesLocators maps back; the UPDATE touches every Configuracion row and adds none, so
// without a row nothing is kept.
void WMapaLocators::GuardarOpcionesLocators() {
    if (CargandoOpcionesLocators) return;
    const EleccionLocators e = Eleccion();
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET MLTrabajadas = ?, MLTipoPropa = ?, MLBanda = ?"),
                     {CodigoConfirmacion(e.Estado), CodigoPropa(e.Propa), CBanda->Text()});
}

// Built from the widgets alone: with no state button checked it reads as pending, with no
// propagation button checked as terrestrial plus EME; the band text is taken even for satellite.
EleccionLocators WMapaLocators::Eleccion() const {
    EleccionLocators e;
    e.Entidades = Entidades();
    e.Estado = RBTrabajadas->isChecked()    ? Confirmacion::Trabajadas
               : RBConfirmadas->isChecked() ? Confirmacion::Confirmadas
                                            : Confirmacion::Pendientes;
    e.Propa = RBTerrestre->isChecked()  ? ClasePropa::Terrestre
              : RBEME->isChecked()      ? ClasePropa::EME
              : RBSatelite->isChecked() ? ClasePropa::Satelite
                                        : ClasePropa::TerrEME;
    e.Banda = CBanda->Text();
    return e;
}

// Satellite ignores the band, so the list is disabled while it is chosen.
void WMapaLocators::HabilitarBanda() { CBanda->setEnabled(!RBSatelite->isChecked()); }

void WMapaLocators::RBTrabajadas_Click() { GuardarOpcionesLocators(); }
void WMapaLocators::RBConfirmadas_Click() { GuardarOpcionesLocators(); }
void WMapaLocators::RBPdtesConfirmar_Click() { GuardarOpcionesLocators(); }
void WMapaLocators::CBanda_Click() { GuardarOpcionesLocators(); }

// Propagation clicks also update whether the band can be chosen.
void WMapaLocators::RBTerrestre_Click() {
    GuardarOpcionesLocators();
    HabilitarBanda();
}
void WMapaLocators::RBEME_Click() {
    GuardarOpcionesLocators();
    HabilitarBanda();
}
void WMapaLocators::RBTerrEME_Click() {
    GuardarOpcionesLocators();
    HabilitarBanda();
}
void WMapaLocators::RBSatelite_Click() {
    GuardarOpcionesLocators();
    HabilitarBanda();
}

// On no match it shows a message, leaves ListaCuadriculas as it was and returns false, so the
// caller keeps the dialog open; otherwise the list is replaced and one empty entry appended after
// the last.
bool WMapaLocators::SeleccionarLocators() {
    const QStringList filas = ::SeleccionarLocators(BDLog, Eleccion());
    if (filas.isEmpty()) {
        vb::MsgBox(Entidades() ? T("NoHayDXCC") : T("NoHayCuadriculas"), vb::vbInformation, T("Atencion"));
        return false;
    }
    ListaCuadriculas = filas;
    ListaCuadriculas << QString();
    return true;
}

// The map kind follows the state buttons; the title line joins the main call sign, the in-band
// text and the combo's text.
void WMapaLocators::PrepararMapaLocators(const QString& tipoDeMapa) {
    const QString mapa = RBTrabajadas->isChecked()    ? QStringLiteral("LocatorsTrabajados")
                         : RBConfirmadas->isChecked() ? QStringLiteral("LocatorsConfirmados")
                                                      : QStringLiteral("LocatorsPdtesConfirmar");
    MostrarMapaLista(mapa,
                     LeerIndicativoPrincipal() + QLatin1Char(' ') + T("En(Banda)") + QLatin1Char(' ') + CBanda->Text(),
                     tipoDeMapa);
}

// Uses the same regional type as Form_Load, so the map opened matches the button's label; the
// dialog closes after the map is prepared.
void WMapaLocators::BMapaEuropa_Click() {
    vb::Pitido(vb::Boton::Otro);
    if (!SeleccionarLocators()) return;
    PrepararMapaLocators(TipoDeMapaRegional(LeerLocatorHabitual()));
    Unload();
}

void WMapaLocators::BMapaMundo_Click() {
    vb::Pitido(vb::Boton::Otro);
    if (!SeleccionarLocators()) return;
    PrepararMapaLocators(QStringLiteral("Mundo"));
    Unload();
}

void WMapaLocators::BCancelar_Click() {
    vb::Pitido(vb::Boton::Cancelar);
    Unload();
}

// Summarises the current choice with the list just filled by SeleccionarLocators, its trailing
// empty entry included.
void WMapaLocators::Resumir(const QString& destino) {
    const DocumentoResumen documento = ComponerResumenRapido(Eleccion(), ListaCuadriculas);
    if (destino == kDestinoImpresora)
        ImprimirResumen(vb::printer(), documento);
    else
        EscribirFicheroResumen(destino, documento);
}

// The file is written before the dialog unloads and shown only after it; the same file name serves
// every screen summary.
void WMapaLocators::BAPantalla_Click() {
    vb::Pitido(vb::Boton::Otro);
    if (!SeleccionarLocators()) return;
    // The screen copy lives in the program folder, as the summaries' does.
    const QString fichero = FicheroPrograma(QStringLiteral("MarelWK.txt"));
    Resumir(fichero);
    Unload();
    MostrarFicheroEnPantalla(fichero);
}

// The file is chosen before the selection, so on no match the message follows the save dialog and
// nothing is written; a cancelled dialog leaves this one open. A name without extension gets .txt:
// "resumen" becomes "resumen.txt", while "resumen.csv" stays.
void WMapaLocators::BAFichero_Click() {
    vb::Pitido(vb::Boton::Otro);
    vb::FileDialog dialogo;
    dialogo.FileName = FicheroPrograma(QStringLiteral("*.txt"));
    dialogo.Filter = QStringLiteral("Text (*.txt)|*.txt");
    dialogo.InitDir = CarpetaPrograma();
    dialogo.OverwritePrompt = true;
    QString fichero = dialogo.ShowSave(this);
    if (fichero.isEmpty()) return;
    if (QFileInfo(fichero).suffix().isEmpty()) fichero += QStringLiteral(".txt");
    if (!SeleccionarLocators()) return;
    Resumir(fichero);
    Unload();
}

void WMapaLocators::BImprimir_Click() {
    vb::Pitido(vb::Boton::Otro);
    if (!SeleccionarLocators()) return;
    Resumir(kDestinoImpresora);
    Unload();
}
