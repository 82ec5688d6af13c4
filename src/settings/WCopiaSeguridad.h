#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include "platform/Form.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace db {
class Database;
}

namespace vb {
class CheckBox;
class DirListBox;
class DriveListBox;
}  // namespace vb

// The name of the day's backup folder: the day in two digits, the month's
// abbreviated name as the regional settings write it, and the year in four
// digits, with no separator (05Jan2000 in English). The regional settings
// are the system's, not the program's language: a day's copies stay in one
// folder whatever language the program is switched to.
QString NombreCarpetaCopia(const QDate& fecha, const QLocale& regional = QLocale::system());

// The backup copies of the log (log.mdb) and the address book (direcc.mdb)
// into a subfolder named after today's date in a folder the user picks.
// The databases stay open and in use while they are copied; each copy is
// whole or absent. Shown modeless.
class WCopiaSeguridad : public vb::Form {
    Q_OBJECT
public:
    WCopiaSeguridad();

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

protected:
    void Form_Load() override;

private:
    void CargarOpcionesCopia();
    void GuardarOpcionesCopia();
    // One database copied into the day's folder, asking on failure; sets the
    // run's flags and the reason of its last failure.
    void CopiarBase(db::Database& base, const QString& carpeta, const QString& nombre);

    int IndiceUnidadAnterior = 0;
    bool exito_ = true;
    bool abortado_ = false;
    QString motivo_;
};
