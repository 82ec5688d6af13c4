#pragma once

#include "platform/Form.h"

class QLabel;

// The import dialog of the contest and logging programs whose files are
// chosen by their folder: the caller names the program in `Programa`
// ("CLog", "HamIII", ...) and shows the window modeless.
class WImport : public vb::Form {
    Q_OBJECT
public:
    WImport();

    QString Programa;

    QLabel* LSeleccione;

protected:
    void Form_Load() override;
};

// Shows the dialog for a program, modeless: the caller goes on at once.
void MostrarWImport(const QString& programa);

// The File > Import commands that hand their program to the dialog.
void ImportCLog_Click();
void ImportarUKWTest_Click();
void ImportarHamIII_Click();
void ImportFASTLOG_Click();
void ImportarEasyLog_Click();
void ImportarStnMst_Click();
