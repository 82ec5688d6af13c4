/*
 * Drives the folder dialog for the sources kept as dBase tables. A fixed table describes each
 * source, and Form_Load uses the entry named by Programa to set the texts and the help page and to
 * find a default folder by searching the drive roots for the source's usual folders. Aceptar
 * checks which of the source's files the chosen folder holds and unticks the box of a missing one.
 * It then runs the log import and the address-book import in that order, and either can stop the
 * sequence. The dialog closes only after something was stored.
 */
#include "exchange/WImportMarel.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/Globales.h"
#include "core/Textos.h"
#include "core/Utilidades.h"
#include "exchange/CarpetasImportacion.h"
#include "exchange/LectorDbf.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/DriveList.h"
#include "platform/Error.h"
#include "platform/Events.h"
#include "platform/MsgBox.h"
#include "radio/Registros.h"

namespace {

// Every caption, prompt and tooltip is looked up by key through ObtenerTexto.
QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

// The sources: the keys of the caption, the prompt and the message when the
// folder holds none of their files, the help page, the files looked for
// (the log's, then the address book's) and the usual folders, each with the
// files that mark it, from a drive's root.
struct Fuente {
    // FuenteDe matches this exactly against Programa, letter case included.
    const char* codigo;
    const char* claveTitulo;
    const char* claveRotulo;
    const char* claveNoHay;
    int ayuda;
    QStringList ficherosLog;
    // Null when the source has no address book; Aceptar then neither looks for one nor runs that
    // import.
    const char* ficheroAgenda;
    // Searched in list order, each folder on every drive root before the next folder, so an
    // earlier pair wins over a later one wherever it is found.
    QList<std::pair<const char*, QStringList>> habituales;
};

const QList<Fuente>& Fuentes() {
    // Built once on the first call; FuenteDe hands out pointers into this static list, so they
    // stay valid for the program's life.
    static const QList<Fuente> fuentes{
        {"Marel",
         "WImportMarel",
         "SeleccioneDirMarel",
         "NoHayMarel",
         91,
         {"log.dbf"},
         "direcc.dbf",
         {{"XX9XXLOG", {"LOG.DBF"}}, {"RADIO/XX9XXLOG", {"LOG.DBF"}}, {"LOG", {"LOG.DBF"}}, {"RADIO/LOG", {"LOG.DBF"}}}},
        {"URELIB",
         "WImportURELIB",
         "SeleccioneDirURELIB",
         "NoHayURELIB",
         78,
         {"log.dbf"},
         "agenda.dbf",
         {{"URELIB", {"LOG.DBF"}}, {"RADIO/URELIB", {"LOG.DBF"}}}},
        {"HAM",
         "WImportHAM",
         "SeleccioneDirHAM",
         "NoHayHAM",
         94,
         {"log.dbf"},
         "agenda.dbf",
         {{"HAM", {"LOG.DBF"}}, {"RADIO/HAM", {"LOG.DBF"}}}},
        // The caption's key swaps the last two letters of the name.
        {"XX5XD",
         "WImportXX5DX",
         "SeleccioneDirXX5XD",
         "NoHayXX5XD",
         89,
         {"calls.dat", "calls.qso", "6mcalls.dat", "6mcalls.qso"},
         nullptr,
         {{"VHF", {"CALLS.DAT", "6MCALLS.DAT"}}, {"RADIO/VHF", {"CALLS.DAT", "6MCALLS.DAT"}}}},
    };
    return fuentes;
}

// Null for a code that is not in the table; the callers then skip the texts, the help page, the
// default folder and the import.
const Fuente* FuenteDe(const QString& codigo) {
    for (const Fuente& f : Fuentes())
        if (codigo == QLatin1String(f.codigo)) return &f;
    return nullptr;
}

// A file of the folder, found in any letter case.
bool Existe(const QString& carpeta, const QString& nombre) {
    // BuscarFichero yields an empty optional when no name matches in any letter case.
    return BuscarFichero(carpeta + QLatin1Char('/') + nombre).has_value();
}

}  // namespace

// Lays out the controls and wires the drive list and both buttons; texts are left to Form_Load so
// that each load can take the current source's.
WImportMarel::WImportMarel() : vb::Form(QStringLiteral("WImportMarel")) {
    SetSize(7095, 6105);
    SetBorderStyle(Border::Fixed);
    SetStartUpPosition(StartUp::CenterOwner);
    LSeleccione = Add<QLabel>(QStringLiteral("LSeleccione"), 240, 120, 6615, 255);
    DRLB = Add<vb::DriveListBox>(QStringLiteral("DRLB"), 240, 360, 6615, 315);
    DLB = Add<vb::DirListBox>(QStringLiteral("DLB"), 240, 720, 6615, 3240);
    Frame1 = Add<QGroupBox>(QStringLiteral("Frame1"), 225, 4080, 6630, 855);
    CBLog = Add<vb::CheckBox>(QStringLiteral("CBLog"), 270, 150, 5895, 255, Frame1);
    CBAgenda = Add<vb::CheckBox>(QStringLiteral("CBAgenda"), 270, 480, 6135, 255, Frame1);
    BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), 1305, 5205, 1515, 675);
    BCancelar = Add<QPushButton>(QStringLiteral("BCancelar"), 4080, 5220, 1545, 660);
    SetOkCancelButtons(BAceptar, BCancelar);

    // A drive change goes through DRLB_Change so the folder list follows the new drive.
    connect(DRLB, &vb::DriveListBox::Change, this, [this] { DRLB_Change(); });
    vb::OnClick(BAceptar, [this] { BAceptar_Click(); });
    vb::OnClick(BCancelar, [this] { BCancelar_Click(); });
}

// Runs on each load. An unknown Programa keeps whatever caption and prompt the form had and gets
// no help page or default folder.
void WImportMarel::Form_Load() {
    const Fuente* fuente = FuenteDe(Programa);
    if (fuente) {
        SetCaption(T(fuente->claveTitulo));
        LSeleccione->setText(T(fuente->claveRotulo));
    }
    // XX5XD has only a logbook, so it gets no boxes, and ImportarLog ignores CBLog for it.
    const bool conCasillas = Programa != QLatin1String("XX5XD");
    // Without its boxes the frame would stand empty.
    Frame1->setVisible(conCasillas);
    CBLog->setVisible(conCasillas);
    CBAgenda->setVisible(conCasillas);
    CBLog->setText(T("CBLog"));
    CBAgenda->setText(T("CBAgenda"));
    // Both boxes start ticked on every load; this undoes any box that Aceptar unticked for a
    // missing file during an earlier opening.
    CBLog->SetValue(1);
    CBAgenda->SetValue(1);
    BAceptar->setText(T("BAceptar"));
    BCancelar->setText(T("BCancelar"));
    // The tooltips copy the prompt, so they must follow its setText above.
    DLB->setToolTip(LSeleccione->text());
    DRLB->setToolTip(LSeleccione->text());
    CBLog->setToolTip(T("TTTCBLog"));
    CBAgenda->setToolTip(T("TTTCBAgenda"));
    BAceptar->setToolTip(T("TTTBAceptarImport"));
    BCancelar->setToolTip(T("TTTBCancelarSolo"));
    if (fuente) SetHelpContextID(fuente->ayuda);
    // Volumes come and go between two openings.
    DRLB->Refresh();
    if (fuente) CarpetaPorDefecto();
    // Only URELIB needs its code tables; other sources get empty ones, so tables from an earlier
    // URELIB opening do not stay behind.
    tablas_ = Programa == QLatin1String("URELIB") ? TablasURELIB::Cargadas() : TablasURELIB{};
    // Recorded after CarpetaPorDefecto has picked its drive, so DRLB_Change gets the drive chosen
    // here as the previous one.
    IndiceUnidadAnterior = DRLB->ListIndex();
}

void WImportMarel::CarpetaPorDefecto() {
    // Only called when FuenteDe finds Programa, so the dereference has an entry. For example, for
    // Marel an XX9XXLOG holding LOG.DBF on any root wins over RADIO/XX9XXLOG on the first drive.
    const Fuente& fuente = *FuenteDe(Programa);
    QString carpeta;
    for (const auto& [habitual, marcas] : fuente.habituales) {
        for (const QString& raiz : RaicesDeUnidad()) {
            // An empty ruta means the folder is absent on this root, and the marker test then
            // never sets carpeta.
            const QString ruta = BuscarSinMayusculas(raiz, QLatin1String(habitual));
            for (const QString& marca : marcas)
                if (!ruta.isEmpty() && Existe(ruta, marca)) carpeta = ruta;
            if (!carpeta.isEmpty()) break;
        }
        if (!carpeta.isEmpty()) break;
    }
    // None there: the root of the user's own drive.
    if (carpeta.isEmpty()) carpeta = DRLB->DriveOf(QDir::homePath());
    // When no listed drive holds the folder, the first drive is selected, as long as the list has
    // any drive.
    if (!DRLB->SelectDriveOf(carpeta) && DRLB->ListCount() > 0) DRLB->SetListIndex(0);
    // The drive's change has moved the folder list to the drive's root.
    try {
        // An empty carpeta leaves the folder list where the drive change put it.
        if (!carpeta.isEmpty()) DLB->SetPath(carpeta);
    } catch (const vb::Error&) {
        // An unreadable folder: the list stays at its drive's root.
    }
}

void WImportMarel::DRLB_Change() { vb::FollowDriveChange(*DRLB, *DLB, IndiceUnidadAnterior); }

// Picks the log importer by source. An unticked CBLog, or an unknown source, keeps Vacio, which
// counts as going on. Any result other than Importado or Vacio stops Aceptar without the
// nothing-imported message.
bool WImportMarel::ImportarLog(bool& guardado) {
    const QString carpeta = QuitarBarraFinal(DLB->Path());
    importacion::Resultado r = importacion::Resultado::Vacio;
    if (Programa == QLatin1String("XX5XD")) {
        r = ImportarLogXX5XD(carpeta);
    } else if (CBLog->Value() == 1) {
        if (Programa == QLatin1String("Marel")) r = ImportarLogMarel(carpeta);
        if (Programa == QLatin1String("URELIB")) r = ImportarLogURELIB(carpeta, tablas_);
        if (Programa == QLatin1String("HAM")) r = ImportarLogHAM(carpeta);
    }
    if (r == importacion::Resultado::Importado) {
        guardado = true;
        // The next record number is read from the log again.
        UltimoNroRegistro = 0;
        MostrarSiguienteRegistro();
    }
    return r == importacion::Resultado::Importado || r == importacion::Resultado::Vacio;
}

// Follows the same outcome rules as ImportarLog; an unticked box returns true without touching
// guardado.
bool WImportMarel::ImportarAgendaDeFuente(bool& guardado) {
    if (CBAgenda->Value() != 1) return true;
    const QString carpeta = QuitarBarraFinal(DLB->Path());
    importacion::Resultado r = importacion::Resultado::Vacio;
    if (Programa == QLatin1String("Marel")) r = ImportarAgenda(Agenda::Marel, carpeta);
    if (Programa == QLatin1String("URELIB")) r = ImportarAgenda(Agenda::URELIB, carpeta);
    if (Programa == QLatin1String("HAM")) r = ImportarAgenda(Agenda::HAM, carpeta);
    if (r == importacion::Resultado::Importado) guardado = true;
    return r == importacion::Resultado::Importado || r == importacion::Resultado::Vacio;
}

void WImportMarel::BAceptar_Click() {
    vb::Pitido(vb::Boton::Aceptar);
    const Fuente* fuente = FuenteDe(Programa);
    if (!fuente) return;
    // The root gives "": its files are "/log.dbf".
    const QString carpeta = QuitarBarraFinal(DLB->Path());
    bool hayLog = false;
    // Any one of the listed log files counts; for XX5XD that means any of its four names.
    for (const QString& f : fuente->ficherosLog) hayLog = hayLog || Existe(carpeta, f);
    const bool hayAgenda = fuente->ficheroAgenda && Existe(carpeta, QLatin1String(fuente->ficheroAgenda));
    if (!hayLog && !hayAgenda) {
        vb::MsgBox(T(fuente->claveNoHay), vb::vbExclamation, T("Atencion"));
        return;
    }
    // Unticking the box of an absent file makes the matching import skip it. For XX5XD, which has
    // no address book, both files missing has already returned above.
    if (!hayLog) CBLog->SetValue(0);
    if (!hayAgenda) CBAgenda->SetValue(0);
    bool guardado = false;
    if (!ImportarLog(guardado)) return;
    // Sources without an address book skip this step entirely.
    if (fuente->ficheroAgenda && !ImportarAgendaDeFuente(guardado)) return;
    if (!guardado) {
        // Nothing came in: the dialog stays for another folder.
        vb::MsgBox(T("ImportacionNada"), vb::vbExclamation, T("Atencion"));
        return;
    }
    // Reached only when at least one import stored rows.
    FinalizarImportacion();
    Unload();
}

void WImportMarel::BCancelar_Click() {
    vb::Pitido(vb::Boton::Cancelar);
    Unload();
}

void MostrarWImportMarel(const QString& programa) {
    WImportMarel& w = vb::Instance<WImportMarel>();
    // Open for another source: loaded again for this one.
    if (w.Loaded() && w.Programa != programa && !w.Unload()) return;
    w.Programa = programa;
    w.Show();
}

// Each menu item names its source by the code that FuenteDe matches; the XX9XXLOG item maps to
// "Marel".
void ImportXX9XXLOG_Click() { MostrarWImportMarel(QStringLiteral("Marel")); }
void ImportURELIB_Click() { MostrarWImportMarel(QStringLiteral("URELIB")); }
void ImportHAM_Click() { MostrarWImportMarel(QStringLiteral("HAM")); }
void ImportXX5XD_Click() { MostrarWImportMarel(QStringLiteral("XX5XD")); }
