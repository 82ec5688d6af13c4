/*
 * The dialog in which the user picks the folder of another program's files before its contests are
 * listed. For each program, kProgramas holds its caption and label keys, its help page, the places
 * it usually keeps its files, and the files the chosen folder must hold. Form_Load reads
 * `Programa`, so `Programa` must be set before the window loads. Form_Load sets the texts,
 * refreshes the drives and places the lists on a proposed folder. Accepting checks the folder
 * against the program's requirements, hands the program and the folder to WImport2, and closes
 * this dialog. The menu commands reach the dialog through MostrarWImport.
 */
#include "exchange/WImport.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "core/Textos.h"
#include "exchange/CarpetasImportacion.h"
#include "exchange/WImport2.h"
#include "platform/Beep.h"
#include "platform/DriveList.h"
#include "platform/Error.h"
#include "platform/MsgBox.h"

namespace {

// Shorthand for a text in the user's language, looked up by its key.
QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

struct ProgramaImport {
    const char* codigo;
    const char* claveTitulo;
    const char* claveRotulo;
    // The help context of the program's page, passed to SetHelpContextID.
    int ayuda;
    // Where the program usually keeps its files, from a drive's root, in
    // the order they are tried (each also below a folder RADIO); whether a
    // folder of a matching name counts there.
    std::vector<const char*> habituales;
    bool habitualCarpetas;
    // What the chosen folder must hold, one of them at least; whether a
    // folder of a matching name counts.
    std::vector<const char*> requisitos;
    bool requisitoCarpetas;
    // Text key of the warning shown when the chosen folder holds none of `requisitos`.
    const char* claveNoHay;
};

// The programs the dialog serves.
const ProgramaImport kProgramas[] = {
    {"TCC", "WImportTCC", "SeleccioneDirTCC", 29, {"\\AURO2\\CLOG.DBF", "\\TCC\\CLOG.DBF"}, false,
     {"clog.dbf", "log.dbf", "dlog.dbf"}, false, "NoHayTCC"},
    {"TACLog", "WImportTACLog", "SeleccioneDirTACLog", 93, {"\\TACLOG\\TACLOG.EXE"}, false, {"TL_*"}, true,
     "NoHayTACLog"},
    {"URELOC", "WImportURELOC", "SeleccioneDirURELOC", 87, {"\\URELOC\\URELOC.EXE"}, false,
     {"zzzpart.dbf", "marpart.dbf", "medpart.dbf"}, false, "NoHayURELOC"},
    {"URECON", "WImportURECON", "SeleccioneDirURECON", 136, {"\\URECON\\URECON.EXE"}, false, {"*.dbf"}, false,
     "NoHayURECON"},
    {"FastLog", "WImportFASTLOG", "SeleccioneDirFASTLOG", 115, {"\\FASTLOG\\FASTLOG.EXE"}, false, {"*.log"}, false,
     "NoHayFastLog"},
    {"SwissLog", "WImportSwissLog", "SeleccioneDirSwissLog", 118, {"\\SWISDATA\\*.DAT"}, false, {"*.dat"}, false,
     "NoHaySwissLog"},
    {"CLog", "WImportCLog", "SeleccioneDirCLog", 119, {"\\C-Log\\*.CLG", "\\K-Log\\*.CLG"}, false, {"*.clg", "*.klg"},
     false, "NoHayCLog"},
    {"EasyLog", "WImportEasyLog", "SeleccioneDirEasyLog", 122, {"\\EL4\\LOG\\*.LOG"}, true, {"*.log"}, true,
     "NoHayEasyLog"},
    {"UKWTest", "WImportUKWTest", "SeleccioneDirUKWTest", 123, {"\\UKWTest\\UKWTEST.EXE"}, false, {"*.bin"}, false,
     "NoHayUKWTest"},
    {"StnMst", "WImportStnMst", "SeleccioneDirStnMst", 131, {"\\StnMst\\StnMst.EXE"}, false, {"*.mdb"}, false,
     "NoHayStnMst"},
    {"HamIII", "WImportHamIII", "SeleccioneDirHamIII", 148, {"\\HAM3\\LOGVHF\\V*.log"}, false, {"V*.Log"}, true,
     "NoHayHamIII"},
};

// Codes are compared exactly, with case. An unknown code gives nullptr: Form_Load then leaves the
// caption and label alone and uses help context 0, and accepting does nothing.
const ProgramaImport* Buscar(const QString& codigo) {
    for (const ProgramaImport& p : kProgramas)
        if (codigo == QLatin1String(p.codigo)) return &p;
    return nullptr;
}

// The folder the dialog proposes: the program's usual folder on the first
// drive that has it, else the root of the first drive that exists.
QString CarpetaPropuesta(const ProgramaImport* p) {
    // Each usual place is tried in table order, with the program's folder flag, and the first
    // folder that CarpetaHabitual finds wins.
    if (p)
        for (const char* habitual : p->habituales) {
            const QString carpeta = CarpetaHabitual(QString::fromLatin1(habitual), p->habitualCarpetas);
            if (!carpeta.isEmpty()) return carpeta;
        }
    // If no listed drive root is a directory, the system root is proposed.
    for (const QString& raiz : RaicesDeUnidad())
        if (QFileInfo(raiz).isDir()) return raiz;
    return QDir::rootPath();
}

// Form width, also used to centre the buttons: 7065 / 2 = 3532.5, so the left button starts at
// 1837.5 and ends 180 before the centre, and the right one starts at 3712.5.
constexpr double kAncho = 7065;

}  // namespace

// The window is laid out once in the constructor. Texts depend on the program, so they are set in
// Form_Load at each loading.
WImport::WImport() : vb::Form(QStringLiteral("WImport")) {
    SetSize(kAncho, 6075);
    LSeleccione = Add<QLabel>(QStringLiteral("LSeleccione"), 240, 120, 6585, 615);
    LSeleccione->setWordWrap(true);
    DRLB = Add<vb::DriveListBox>(QStringLiteral("DRLB"), 240, 840, 6585, 315);
    DLB = Add<vb::DirListBox>(QStringLiteral("DLB"), 240, 1275, 6585, 3675);
    BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), kAncho / 2 - 1515 - 180, 5160, 1515, 675);
    BCancelar = Add<QPushButton>(QStringLiteral("BCancelar"), kAncho / 2 + 180, 5160, 1515, 675);
    SetOkCancelButtons(BAceptar, BCancelar);
    SetBorderStyle(Border::Fixed);
    SetStartUpPosition(StartUp::CenterOwner);
    // A drive change goes through DRLB_Change, which relies on UnidadAnterior.
    connect(DRLB, &vb::DriveListBox::Change, this, [this] { DRLB_Change(); });
    connect(BAceptar, &QPushButton::clicked, this, &WImport::BAceptar_Click);
    connect(BCancelar, &QPushButton::clicked, this, &WImport::BCancelar_Click);
}

// Runs at each loading, so a dialog opened again for another program takes that program's texts,
// help page and folder.
void WImport::Form_Load() {
    const ProgramaImport* p = Buscar(Programa);
    if (p) {
        SetCaption(ObtenerTexto(QLatin1String(p->claveTitulo)));
        LSeleccione->setText(ObtenerTexto(QLatin1String(p->claveRotulo)));
    }
    BAceptar->setText(T("BAceptar"));
    BCancelar->setText(T("BCancelar"));
    DLB->setToolTip(LSeleccione->text());
    DRLB->setToolTip(LSeleccione->text());
    BAceptar->setToolTip(T("TTTBAceptarImport"));
    BCancelar->setToolTip(T("TTTBCancelarSolo"));
    SetHelpContextID(p ? p->ayuda : 0);

    // Volumes come and go between two openings. Selecting the drive moves
    // the folder list to its root (asking again while it cannot be read).
    DRLB->Refresh();
    // UnidadAnterior stays at -1 while the proposed drive is selected. It takes the selected index
    // only after the folder list has been placed.
    UnidadAnterior = -1;
    const QString carpeta = CarpetaPropuesta(p);
    // If the drive of the proposed folder is not listed, the first drive is selected, when there
    // is any.
    if (!DRLB->SelectDriveOf(carpeta) && DRLB->ListCount() > 0) DRLB->SetListIndex(0);
    try {
        // The folder is set after the drive, because selecting the drive moves the folder list to
        // that drive's root.
        DLB->SetPath(carpeta);
    } catch (const vb::Error&) {
        // A folder gone since it was found: the list stays at its drive.
    }
    UnidadAnterior = DRLB->ListIndex();
}

void WImport::DRLB_Change() { vb::FollowDriveChange(*DRLB, *DLB, UnidadAnterior); }

// The beep sounds before anything else, even for an unknown program.
void WImport::BAceptar_Click() {
    vb::Pitido(vb::Boton::Aceptar);
    const ProgramaImport* p = Buscar(Programa);
    if (!p) return;
    const QString carpeta = DLB->Path();
    bool hay = false;
    // Any one requirement is enough. Once one matches, `||` stops calling HayCoincidencia for the
    // rest.
    for (const char* requisito : p->requisitos)
        hay = hay || HayCoincidencia(carpeta, QString::fromLatin1(requisito), p->requisitoCarpetas);
    // The dialog stays open on the same folder so that the user can choose another.
    if (!hay) {
        vb::MsgBox(ObtenerTexto(QLatin1String(p->claveNoHay)), vb::vbExclamation, T("Atencion"));
        return;
    }
    WImport2& lista = vb::Instance<WImport2>();
    // A list still open for another folder starts afresh.
    if (lista.Loaded()) lista.Unload();
    // Both values are set before Show, because WImport2's Form_Load reads them to list the folder.
    lista.Programa = Programa;
    lista.Path = carpeta;
    lista.Show();
    // The dialog closes itself once the folder has been handed over.
    Unload();
}

void WImport::BCancelar_Click() {
    vb::Pitido(vb::Boton::Cancelar);
    Unload();
}

// The same program while the dialog is loaded only shows it again, and the folder the user reached
// is kept. For another program it is unloaded so that Form_Load runs again with the new code.
void MostrarWImport(const QString& programa) {
    WImport& w = vb::Instance<WImport>();
    // Open already for another program: it starts again for this one.
    if (w.Loaded() && w.Programa != programa) w.Unload();
    w.Programa = programa;
    w.Show();
}

// Each command passes a code that must match one in kProgramas, or the dialog opens with no
// program.
void ImportTCC_Click() { MostrarWImport(QStringLiteral("TCC")); }
void ImportTacLog_Click() { MostrarWImport(QStringLiteral("TACLog")); }
void ImportURELOC_Click() { MostrarWImport(QStringLiteral("URELOC")); }
void ImportURECON_Click() { MostrarWImport(QStringLiteral("URECON")); }
void ImportSwissLog_Click() { MostrarWImport(QStringLiteral("SwissLog")); }
void ImportCLog_Click() { MostrarWImport(QStringLiteral("CLog")); }
void ImportarUKWTest_Click() { MostrarWImport(QStringLiteral("UKWTest")); }
void ImportarHamIII_Click() { MostrarWImport(QStringLiteral("HamIII")); }
void ImportFASTLOG_Click() { MostrarWImport(QStringLiteral("FastLog")); }
void ImportarEasyLog_Click() { MostrarWImport(QStringLiteral("EasyLog")); }
void ImportarStnMst_Click() { MostrarWImport(QStringLiteral("StnMst")); }

// Built once. The program codes match those of the menu commands, and the order is the table's.
const std::vector<ItemWImport>& ItemsWImport() {
    static const std::vector<ItemWImport> items{
        {"ImportTCC", "TCC", ImportTCC_Click},
        {"ImportTacLog", "TACLog", ImportTacLog_Click},
        {"ImportURELOC", "URELOC", ImportURELOC_Click},
        {"ImportURECON", "URECON", ImportURECON_Click},
        {"ImportFASTLOG", "FastLog", ImportFASTLOG_Click},
        {"ImportSwissLog", "SwissLog", ImportSwissLog_Click},
        {"ImportCLog", "CLog", ImportCLog_Click},
        {"ImportarEasyLog", "EasyLog", ImportarEasyLog_Click},
        {"ImportarUKWTest", "UKWTest", ImportarUKWTest_Click},
        {"ImportarStnMst", "StnMst", ImportarStnMst_Click},
        {"ImportarHamIII", "HamIII", ImportarHamIII_Click},
    };
    return items;
}
