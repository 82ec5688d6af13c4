// The CT import through a converter the user provides: stand-in converters
// written by the test show how the command waits, imports and cleans up.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "PruebaPrincipal.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "exchange/ImportarCT.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"

namespace {

// Two contacts in ADIF, as a converter writes them.
const QByteArray kAdif =
    "Converted contest log <EOH>\r\n"
    "<CALL:6>EA3AAA<QSO_DATE:8>20240101<TIME_ON:4>1000<FREQ:6>14.200<MODE:3>SSB<EOR>\r\n"
    "<CALL:5>F6ABC<QSO_DATE:8>20240101<TIME_ON:4>1005<FREQ:6>14.210<MODE:3>SSB<EOR>\r\n";

QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Escribir(const QString& ruta, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Running and not a zombie waiting to be reaped.
bool Vive(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray stat = f.readAll();
    const qsizetype fin = stat.lastIndexOf(')');
    return fin > 0 && stat.mid(fin + 2, 1) != "Z";
}

}  // namespace


class TstImportarCT : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> carpeta_;
    QTemporaryDir usuario_;
    QString elegido_;
    QStringList mensajes_;

    QString Conversor() const { return carpeta_->file(QStringLiteral("c2a.exe")); }
    QString Pids() const { return usuario_.filePath(QStringLiteral("pids")); }

    // A stand-in converter: a shell script that writes its process numbers
    // (its own and those of what it starts) to the pid file first.
    void Guion(const QByteArray& cuerpo) {
        Escribir(Conversor(), "#!/bin/sh\necho $$ >> '" + Pids().toUtf8() + "'\n" + cuerpo);
        QFile(Conversor()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void Importar() {
        mensajes_.clear();
        vb::RunGuarded(ImportarCT_Click);
    }

    int Contactos() const { return BDLog.scalar(QStringLiteral("SELECT COUNT(*) FROM Log")).toInt(); }

    void NingunConversorVivo() {
        for (const QByteArray& linea : Leer(Pids()).split('\n'))
            if (!linea.trimmed().isEmpty()) QTRY_VERIFY_WITH_TIMEOUT(!Vive(linea.trimmed().toLongLong()), 3000);
    }

private slots:
    void init() {
        carpeta_ = std::make_unique<ProgramFolder>();
        AbrirBasesDePrueba(*carpeta_);
        QFile::remove(Pids());
        LimitesConversorCT() = {50, 100, 1500};
        elegido_ = usuario_.filePath(QStringLiteral("con blancos/CQ WW.bin"));
        Escribir(elegido_, "CT binary log");
        // A file of the user's with the converted file's name, beside the log.
        Escribir(usuario_.filePath(QStringLiteral("con blancos/CQ WW.ADI")), "the user's own ADIF");
        vb::SetDialogResponder([this](const vb::DialogRecord&) {
            return elegido_.isEmpty() ? vb::DialogAnswer::Cancel() : vb::DialogAnswer::Path(elegido_);
        });
        vb::SetMessageResponder([this](const vb::MessageRecord& m) {
            mensajes_ << m.text;
            return int(vb::vbOK);
        });
    }
    void cleanup() {
        NingunConversorVivo();
        // The chosen log and the user's file beside it are never touched.
        QCOMPARE(Leer(usuario_.filePath(QStringLiteral("con blancos/CQ WW.bin"))), QByteArray("CT binary log"));
        QCOMPARE(Leer(usuario_.filePath(QStringLiteral("con blancos/CQ WW.ADI"))), QByteArray("the user's own ADIF"));
        vb::SetDialogResponder({});
        vb::SetMessageResponder({});
        vb::FreeInstances();
        CerrarBasesDePrueba();
        carpeta_.reset();
    }

    void SinConversor() {
        Importar();
        QCOMPARE(mensajes_.size(), 1);
        QVERIFY(mensajes_[0].contains(Conversor()));
        QCOMPARE(Contactos(), 0);
        // Cancelling the dialog asks nothing more.
        elegido_.clear();
        Guion("exit 0\n");
        Importar();
        QVERIFY(mensajes_.isEmpty());
        QVERIFY(!QFile::exists(Pids()));
    }

    // The converter gets the chosen file and a file of ours to write, with
    // blanks in the paths as they stand; a file still held open is waited
    // for, then read, and the converter ended.
    void EscrituraLenta() {
        const QString argumentos = usuario_.filePath(QStringLiteral("argumentos"));
        Guion("printf '%s\\n' \"$1\" \"$2\" > '" + argumentos.toUtf8() +
              "'\n"
              "( exec 3>\"$2\"; printf 'Converted contest log <EOH>\\r\\n' >&3; sleep 1; cat <<'FIN' >&3\n" +
              kAdif.mid(kAdif.indexOf('\n') + 1) +
              "FIN\n"
              "exec 3>&-; sleep 60 ) &\n"
              "echo $! >> '" + Pids().toUtf8() + "'\nwait\n");
        Importar();
        QCOMPARE(Contactos(), 2);
        QCOMPARE(mensajes_, QStringList{ObtenerTexto(QStringLiteral("ImportADIFOK")).arg(2)});
        const QList<QByteArray> args = Leer(argumentos).split('\n');
        QCOMPARE(QString::fromUtf8(args.value(0)), elegido_);
        QVERIFY(args.value(1).endsWith("/CQ WW.ADI"));
        QVERIFY(!args.value(1).startsWith(usuario_.path().toUtf8()));
        // The converted file went with our folder.
        QVERIFY(!QFile::exists(QString::fromUtf8(args.value(1))));
    }

    // A converter that writes nothing, at once or never: "ErrorC2A" (the
    // second at the waiting limit), nothing imported, no converter left.
    void SinFichero_data() {
        QTest::addColumn<QByteArray>("cuerpo");
        QTest::newRow("exits at once") << QByteArray("exit 0\n");
        QTest::newRow("never ends") << QByteArray("sleep 600 &\necho $! >> '%PIDS%'\nwait\n");
        QTest::newRow("empty file held open") << QByteArray("exec 3>\"$2\"\nsleep 600\n");
        QTest::newRow("empty file, converter ended") << QByteArray(": > \"$2\"\n");
    }
    void SinFichero() {
        QFETCH(QByteArray, cuerpo);
        Guion(cuerpo.replace("%PIDS%", Pids().toUtf8()));
        Importar();
        QCOMPARE(mensajes_, QStringList{ObtenerTexto(QStringLiteral("ErrorC2A"))});
        QCOMPARE(Contactos(), 0);
    }
};

MAREL_TEST_MAIN(TstImportarCT)
#include "tst_importarct.moc"
