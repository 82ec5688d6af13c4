#include "exchange/WImport.h"

#include <QLabel>

#include "core/Textos.h"

namespace {

struct ProgramaImport {
    const char* codigo;
    const char* claveTitulo;
    const char* claveRotulo;
    int ayuda;
};

// The programs the dialog serves: the keys of the window's caption and of
// its prompt, and its help page.
constexpr ProgramaImport kProgramas[] = {
    {"TCC", "WImportTCC", "SeleccioneDirTCC", 29},
    {"TACLog", "WImportTACLog", "SeleccioneDirTACLog", 93},
    {"URELOC", "WImportURELOC", "SeleccioneDirURELOC", 87},
    {"URECON", "WImportURECON", "SeleccioneDirURECON", 136},
    {"FastLog", "WImportFASTLOG", "SeleccioneDirFASTLOG", 115},
    {"SwissLog", "WImportSwissLog", "SeleccioneDirSwissLog", 118},
    {"CLog", "WImportCLog", "SeleccioneDirCLog", 119},
    {"EasyLog", "WImportEasyLog", "SeleccioneDirEasyLog", 122},
    {"UKWTest", "WImportUKWTest", "SeleccioneDirUKWTest", 123},
    {"StnMst", "WImportStnMst", "SeleccioneDirStnMst", 131},
    {"HamIII", "WImportHamIII", "SeleccioneDirHamIII", 148},
};

}  // namespace

WImport::WImport() : vb::Form(QStringLiteral("WImport")) {
    SetSize(7065, 6075);
    LSeleccione = Add<QLabel>(QStringLiteral("LSeleccione"), 240, 120, 6585, 615);
    LSeleccione->setWordWrap(true);
}

void WImport::Form_Load() {
    for (const ProgramaImport& p : kProgramas)
        if (Programa == QLatin1String(p.codigo)) {
            SetCaption(ObtenerTexto(QLatin1String(p.claveTitulo)));
            LSeleccione->setText(ObtenerTexto(QLatin1String(p.claveRotulo)));
            SetHelpContextID(p.ayuda);
            return;
        }
}

void MostrarWImport(const QString& programa) {
    WImport& w = vb::Instance<WImport>();
    w.Programa = programa;
    w.Show();
}

void ImportCLog_Click() { MostrarWImport(QStringLiteral("CLog")); }
void ImportarUKWTest_Click() { MostrarWImport(QStringLiteral("UKWTest")); }
void ImportarHamIII_Click() { MostrarWImport(QStringLiteral("HamIII")); }
void ImportFASTLOG_Click() { MostrarWImport(QStringLiteral("FastLog")); }
void ImportarEasyLog_Click() { MostrarWImport(QStringLiteral("EasyLog")); }
void ImportarStnMst_Click() { MostrarWImport(QStringLiteral("StnMst")); }
