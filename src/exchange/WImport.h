#pragma once

#include <QString>

#include <vector>

#include "platform/Form.h"

class QLabel;
class QPushButton;

namespace vb {
class DirListBox;
class DriveListBox;
}  // namespace vb

// The import dialog of the contest and logging programs whose files are
// chosen by their folder: the caller names the program in `Programa`
// ("TCC", "CLog", "HamIII", ...) and shows the window modeless. The dialog
// proposes the folder where the program usually keeps its files, checks that
// the chosen one holds them and hands it to the contest list window.
class WImport : public vb::Form {
    Q_OBJECT
public:
    WImport();

    QString Programa;

    QLabel* LSeleccione;
    vb::DriveListBox* DRLB;
    vb::DirListBox* DLB;
    QPushButton* BAceptar;
    QPushButton* BCancelar;

    void BAceptar_Click();
    void BCancelar_Click();
    void DRLB_Change();

protected:
    void Form_Load() override;

private:
    // The index in DRLB of the last drive whose folders could be read.
    int UnidadAnterior = -1;
};

// Shows the dialog for a program, modeless: the caller goes on at once.
void MostrarWImport(const QString& programa);

// The main window's menu items that open the dialog: the item, its program
// and its command.
struct ItemWImport {
    const char* item;
    const char* programa;
    void (*click)();
};
const std::vector<ItemWImport>& ItemsWImport();

// The File > Import commands that hand their program to the dialog.
void ImportTCC_Click();
void ImportTacLog_Click();
void ImportURELOC_Click();
void ImportURECON_Click();
void ImportSwissLog_Click();
void ImportCLog_Click();
void ImportarUKWTest_Click();
void ImportarHamIII_Click();
void ImportFASTLOG_Click();
void ImportarEasyLog_Click();
void ImportarStnMst_Click();
