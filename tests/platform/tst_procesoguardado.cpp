#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/Process.h"

namespace {

// A shell script written as an executable file of the test folder.
QString Guion(const QTemporaryDir& dir, const QString& nombre, const QByteArray& cuerpo) {
    const QString ruta = dir.filePath(nombre);
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\n" + cuerpo);
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return ruta;
}

// Running and not a zombie waiting for a parent to reap it.
bool Vive(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray stat = f.readAll();
    const qsizetype fin = stat.lastIndexOf(')');
    return fin > 0 && stat.mid(fin + 2, 1) != "Z";
}

}  // namespace

class TstProcesoGuardado : public QObject {
    Q_OBJECT
private slots:
    void ProgramaQueNoArranca() {
        QTemporaryDir dir;
        vb::KeptProcess p;
        QVERIFY(!p.Start(dir.filePath(QStringLiteral("no-existe")), {}));
        QVERIFY(!p.Running());
        // A file that is not executable does not start either.
        QFile f(dir.filePath(QStringLiteral("texto")));
        f.open(QIODevice::WriteOnly);
        f.write("hola");
        f.close();
        QVERIFY(!p.Start(f.fileName(), {}));
    }

    // The file is seen as held while the program or a program it started
    // has it open, and no longer once they closed it.
    void FicheroRetenido() {
        QTemporaryDir dir;
        const QString salida = dir.filePath(QStringLiteral("con blancos.adi"));
        const QString marca = dir.filePath(QStringLiteral("cerrado"));
        const QString guion = Guion(dir, QStringLiteral("conv"),
                                    "( exec 3>\"$1\"; echo linea >&3; sleep 1; exec 3>&-; touch \"$2\"; sleep 30 ) &\n"
                                    "wait\n");
        vb::KeptProcess p;
        QVERIFY(p.Start(guion, {salida, marca}));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(salida), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(p.HoldsFile(salida), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marca), 5000);
        QVERIFY(!p.HoldsFile(salida));
        QVERIFY(p.Running());
        QVERIFY(!p.HoldsFile(dir.filePath(QStringLiteral("otro"))));
    }

    // A program that starts another and ends still runs while the other
    // does, and no longer once it has ended too.
    void GrupoSinSuPrimero() {
        QTemporaryDir dir;
        const QString marca = dir.filePath(QStringLiteral("fin"));
        const QString guion = Guion(dir, QStringLiteral("conv"), "( sleep 2; touch \"$1\" ) &\nexit 0\n");
        vb::KeptProcess p;
        QVERIFY(p.Start(guion, {marca}));
        QTest::qWait(700);
        QVERIFY(!QFile::exists(marca));
        QVERIFY(p.Running());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marca), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!p.Running(), 3000);
    }

    // Ending the program ends what it started too, and a program that has
    // ended by itself is left alone.
    void FinDelGrupo() {
        QTemporaryDir dir;
        const QString pidHijo = dir.filePath(QStringLiteral("hijo"));
        const QString guion = Guion(dir, QStringLiteral("conv"), "sleep 60 &\necho $! > \"$1\"\nwait\n");
        vb::KeptProcess p;
        QVERIFY(p.Start(guion, {pidHijo}));
        QTRY_VERIFY_WITH_TIMEOUT(QFile(pidHijo).size() > 0, 5000);
        QFile f(pidHijo);
        f.open(QIODevice::ReadOnly);
        const qint64 hijo = f.readAll().trimmed().toLongLong();
        QVERIFY(hijo > 0 && Vive(hijo));
        QElapsedTimer t;
        t.start();
        p.End();
        QVERIFY(!p.Running());
        QTRY_VERIFY_WITH_TIMEOUT(!Vive(hijo), 3000);
        QVERIFY(t.elapsed() < 3000);

        vb::KeptProcess breve;
        QVERIFY(breve.Start(Guion(dir, QStringLiteral("breve"), "exit 0\n"), {}));
        QVERIFY(breve.WaitForFinished(5000));
        QVERIFY(!breve.Running());
        breve.End();
    }
};

QTEST_GUILESS_MAIN(TstProcesoGuardado)
#include "tst_procesoguardado.moc"
