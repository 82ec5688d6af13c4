#include "settings/WCopiaSeguridad.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "core/Globales.h"
#include "core/Textos.h"
#include "core/Utilidades.h"
#include "core/WEstado.h"
#include "db/Backup.h"
#include "db/Error.h"
#include "db/Recordset.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/DriveList.h"
#include "platform/Error.h"
#include "platform/Events.h"
#include "platform/MsgBox.h"

namespace {

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

const QString kConsultaOpciones = QStringLiteral("SELECT PathCopia, CopiarLog, CopiarAgenda FROM Configuracion");

// The day's folder inside `carpeta`; an existing one is used as it is.
// Empty when it is there, else why it could not be made.
QString CrearCarpeta(const QString& carpeta) {
    if (::mkdir(QFile::encodeName(carpeta).constData(), 0755) == 0) return {};
    // The look at what is there would overwrite the reason.
    const int motivo = errno;
    if (QFileInfo(carpeta).isDir()) return {};
    return QString::fromLocal8Bit(std::strerror(motivo));
}

// The copy under way is noted in the program folder, so that the scratch
// file of a run that was killed is found and removed, wherever it went,
// when the window opens or the next copy starts.
QString NotaCopiaEnCurso() { return FicheroPrograma(QStringLiteral("copia-en-curso")); }

void AnotarCopiaEnCurso(const QString& destino) {
    QFile nota(NotaCopiaEnCurso());
    if (nota.open(QIODevice::WriteOnly | QIODevice::Truncate)) nota.write(destino.toUtf8());
}

void QuitarCopiaInterrumpida() {
    QFile nota(NotaCopiaEnCurso());
    if (!nota.open(QIODevice::ReadOnly)) return;
    const QString destino = QString::fromUtf8(nota.readAll());
    nota.close();
    // Only the scratch file of one of the two copies is ever removed.
    const QString nombre = QFileInfo(destino).fileName();
    if (QFileInfo(destino).isAbsolute() &&
        (nombre == QLatin1String("log.mdb") || nombre == QLatin1String("direcc.mdb")))
        db::removeBackupScratch(destino);
    QFile::remove(NotaCopiaEnCurso());
}

}  // namespace

QString NombreCarpetaCopia(const QDate& fecha, const QLocale& regional) {
    QString mes = regional.standaloneMonthName(fecha.month(), QLocale::ShortFormat);
    // A name that could not be one folder's.
    mes.remove(QLatin1Char('/'));
    mes.remove(QLatin1Char('\\'));
    return QStringLiteral("%1%2%3").arg(fecha.day(), 2, 10, QLatin1Char('0')).arg(mes).arg(fecha.year(), 4, 10,
                                                                                                 QLatin1Char('0'));
}

WCopiaSeguridad::WCopiaSeguridad() : vb::Form(QStringLiteral("WCopiaSeguridad")) {
    SetSize(4935, 5220);
    SetBorderStyle(Border::Fixed);
    SetStartUpPosition(StartUp::CenterOwner);
    LSeleccione = Add<QLabel>(QStringLiteral("LSeleccione"), 120, 90, 4695, 435);
    LSeleccione->setWordWrap(true);
    DRLB = Add<vb::DriveListBox>(QStringLiteral("DRLB"), 120, 600, 4695, 315);
    DLB = Add<vb::DirListBox>(QStringLiteral("DLB"), 120, 1005, 4695, 2265);
    Frame1 = Add<QGroupBox>(QStringLiteral("Frame1"), 120, 3345, 4695, 915);
    CBLog = Add<vb::CheckBox>(QStringLiteral("CBLog"), 240, 180, 4335, 300, Frame1);
    CBAgenda = Add<vb::CheckBox>(QStringLiteral("CBAgenda"), 240, 525, 4335, 300, Frame1);
    CBLog->SetValue(1);
    CBAgenda->SetValue(1);
    BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), 630, 4395, 1680, 675);
    BCancelar = Add<QPushButton>(QStringLiteral("BCancelar"), 2625, 4395, 1680, 675);
    BAceptar->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    BCancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    SetDefaultButton(BAceptar);
    SetCancelButton(BCancelar);

    connect(DRLB, &vb::DriveListBox::Change, this, [this] { DRLB_Change(); });
    vb::OnClick(BAceptar, [this] { BAceptar_Click(); });
    vb::OnClick(BCancelar, [this] { BCancelar_Click(); });
}

void WCopiaSeguridad::Form_Load() {
    SetCaption(T("WCopiaSeguridad"));
    LSeleccione->setText(T("SeleccioneDirCopia"));
    CBLog->setText(T("CBCopiaLog"));
    CBAgenda->setText(T("CBCopiaAgenda"));
    BAceptar->setText(T("BAceptar"));
    BCancelar->setText(T("BCancelar"));
    DLB->setToolTip(LSeleccione->text());
    DRLB->setToolTip(LSeleccione->text());
    CBLog->setToolTip(T("TTTCBCopiarLog"));
    CBAgenda->setToolTip(T("TTTCBCopiaAgenda"));
    BAceptar->setToolTip(T("TTTBAceptarCopia"));
    BCancelar->setToolTip(T("TTTBCancelarSolo"));
    SetHelpContextID(76);
    QuitarCopiaInterrumpida();
    // Volumes come and go between two openings.
    DRLB->Refresh();
    CargarOpcionesCopia();
    IndiceUnidadAnterior = DRLB->ListIndex();
}

void WCopiaSeguridad::CargarOpcionesCopia() {
    db::Recordset rs = BDConfig.openRecordset(kConsultaOpciones);
    const QString guardada = rs.eof() ? QString() : rs.field(0).toString();
    QString carpeta = guardada;
    // An empty folder names no drive either: the program's drive then.
    if (!DRLB->SelectDriveOf(carpeta)) {
        carpeta = DRLB->DriveOf(CarpetaPrograma());
        if (!DRLB->SelectDriveOf(carpeta) && DRLB->ListCount() > 0) DRLB->SetListIndex(0);
    }
    // The drive's change has moved the folder list to the drive's root.
    if (!carpeta.isEmpty() && QFileInfo(carpeta).isDir()) {
        try {
            DLB->SetPath(carpeta);
        } catch (const vb::Error&) {
            // An unreadable folder: the folder list stays at its drive's root.
        }
    }
    CBLog->SetValue(!rs.eof() && rs.field(1).toBool() ? 1 : 0);
    CBAgenda->SetValue(!rs.eof() && rs.field(2).toBool() ? 1 : 0);
}

void WCopiaSeguridad::GuardarOpcionesCopia() {
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET PathCopia = ?, CopiarLog = ?, CopiarAgenda = ?"),
                     {DLB->Path(), CBLog->Value() == 1, CBAgenda->Value() == 1});
}

void WCopiaSeguridad::DRLB_Change() { vb::FollowDriveChange(*DRLB, *DLB, IndiceUnidadAnterior); }

void WCopiaSeguridad::BCancelar_Click() {
    vb::Pitido(vb::Boton::Cancelar);
    Unload();
}

void WCopiaSeguridad::CopiarBase(db::Database& base, const QString& carpeta, const QString& nombre) {
    WEstado& estado = WEstado::Instancia();
    const QString destino = QDir(carpeta).filePath(nombre);
    for (;;) {
        try {
            // The folder is made again on a retry: what stood in its way
            // may have been moved meanwhile.
            const QString fallo = CrearCarpeta(carpeta);
            if (!fallo.isEmpty()) throw vb::Error(db::ErrGeneric, fallo);
            estado.SetMaximum(1);
            estado.Refresh();
            AnotarCopiaEnCurso(destino);
            db::backupTo(base, destino, [&estado](qint64 hechas, qint64 total) {
                estado.SetMaximum(double(total));
                estado.SetValue(double(hechas));
                estado.Refresh();
            });
            QFile::remove(NotaCopiaEnCurso());
            return;
        } catch (const vb::Error& e) {
            QFile::remove(NotaCopiaEnCurso());
            motivo_ = e.description();
            const int respuesta = vb::MsgBox(T("ErrorCopia") + QStringLiteral(" / ") + motivo_,
                                             vb::vbAbortRetryIgnore | vb::vbCritical, T("Atencion"));
            if (respuesta == vb::vbRetry) continue;
            exito_ = false;
            if (respuesta == vb::vbAbort) abortado_ = true;
            return;
        }
    }
}

void WCopiaSeguridad::BAceptar_Click() {
    vb::Pitido(vb::Boton::Aceptar);
    if (CBLog->Value() != 1 && CBAgenda->Value() != 1) return;

    exito_ = true;
    abortado_ = false;
    motivo_.clear();
    QuitarCopiaInterrumpida();
    QString carpeta;
    {
        const CierreEstado cierre;
        WEstado& estado = WEstado::Instancia();
        estado.Show();
        estado.SetLabel1(T("EfectuandoCopia"));
        estado.Refresh();

        // The folder highlighted in the list, as a folder dialog's OK takes it.
        QString destino = DLB->FolderAt(DLB->currentRow());
        destino = QuitarBarraFinal(destino.isEmpty() ? DLB->Path() : destino);
        if (destino.isEmpty()) destino = QStringLiteral("/");
        carpeta = QDir(destino).filePath(NombreCarpetaCopia(QDate::currentDate()));
        if (CBLog->Value() == 1) CopiarBase(BDLog, carpeta, QStringLiteral("log.mdb"));
        if (CBAgenda->Value() == 1 && !abortado_) CopiarBase(BDDirecc, carpeta, QStringLiteral("direcc.mdb"));

        GuardarOpcionesCopia();
    }
    if (exito_)
        vb::MsgBox(T("CopiaEfectuada") + QLatin1Char('\n') + T("CopiaEnCarpeta").arg(QDir::toNativeSeparators(carpeta)),
                   vb::vbInformation | vb::vbOKOnly, T("Atencion"));
    else
        vb::MsgBox(T("CopiaMal") + QLatin1Char('\n') + motivo_, vb::vbCritical | vb::vbOKOnly, T("Atencion"));
    Unload();
}
