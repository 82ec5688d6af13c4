#pragma once

#include <QString>

#include "exchange/ImportacionesDbf.h"
#include "platform/Form.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace vb {
class CheckBox;
class DirListBox;
class DriveListBox;
}  // namespace vb

// The folder dialog of the logbooks and address books kept as dBase tables:
// those of the earlier version of this program ("Marel"), of URELIB, of HAM
// and of the VHF logging program XX5XD (a logbook alone). The caller names
// the source in `Programa` and shows the window modeless; Aceptar imports
// the log and then the address book found in the chosen folder.
class WImportMarel : public vb::Form {
    Q_OBJECT
public:
    WImportMarel();

    QString Programa;

    QLabel* LSeleccione;
    vb::DriveListBox* DRLB;
    vb::DirListBox* DLB;
    QGroupBox* Frame1;
    vb::CheckBox* CBLog;
    vb::CheckBox* CBAgenda;
    QPushButton* BAceptar;
    QPushButton* BCancelar;

    void DRLB_Change();
    void BAceptar_Click();
    void BCancelar_Click();

    // The code tables of the URELIB log, filled when the dialog loads for
    // that source.
    const TablasURELIB& TablasCargadas() const { return tablas_; }

protected:
    void Form_Load() override;

private:
    // The imports, each true to go on (`guardado` set when it stored rows).
    bool ImportarLog(bool& guardado);
    bool ImportarAgendaDeFuente(bool& guardado);
    void CarpetaPorDefecto();

    int IndiceUnidadAnterior = 0;
    TablasURELIB tablas_;
};

// Shows the dialog for a source; a dialog open for another source loads
// again for this one.
void MostrarWImportMarel(const QString& programa);

// File > Import: the earlier version, URELIB, HAM and XX5XD.
void ImportXX9XXLOG_Click();
void ImportURELIB_Click();
void ImportHAM_Click();
void ImportXX5XD_Click();
