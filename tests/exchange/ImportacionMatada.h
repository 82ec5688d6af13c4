#pragma once

// The kill test of an importer. The test program starts itself as a child
// that imports a file into the log of a program folder, and kills it at
// chosen moments: each time the log must be as it was before, or hold every
// contact of the file, sound, with counters a recount agrees with.
//
// In main(), before the tests run:
//     int codigo;
//     if (importacion_matada::EsHijo(argc, argv, [](const QString&, const QString&) { ImportLogEQF_Click(); },
//                                    codigo))
//         return codigo;
// The child gets the file (or folder) to import and, for a test of several
// formats, the one to import it as.

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QTest>

#include <cstdio>
#include <functional>

#include "BasesDePrueba.h"
#include "ImportacionDePrueba.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"
#include "reports/Diplomas.h"

namespace importacion_matada {

// When the program was started as the child, opens the folder's databases,
// answers every file dialog with the file and every question with Yes, says
// "start" and runs `importar` on the file and the format; then returns true
// with the exit code in `codigo`.
inline bool EsHijo(int argc, char** argv,
                   const std::function<void(const QString& fichero, const QString& formato)>& importar, int& codigo) {
    if ((argc != 4 && argc != 5) || QByteArray(argv[1]) != "--importar") return false;
    const QString carpeta = QString::fromLocal8Bit(argv[2]);
    const QString fichero = QString::fromLocal8Bit(argv[3]);
    const QString formato = argc == 5 ? QString::fromLocal8Bit(argv[4]) : QString();
    AbrirBasesDeCarpeta(carpeta);
    CargarDiplomas();
    vb::SetDialogResponder([fichero](const vb::DialogRecord&) { return vb::DialogAnswer::Path(fichero); });
    vb::SetMessageResponder([](const vb::MessageRecord&) { return int(vb::vbYes); });
    std::printf("start\n");
    std::fflush(stdout);
    importar(fichero, formato);
    codigo = 0;
    return true;
}

// Imports `fichero` (of `contactos` contacts) into the log of `carpeta` in a
// child, killed `espera` ms after it started importing, once per wait; a
// negative wait lets the child finish, and the file must then be whole in
// the log. `formato` goes to the child; `ademas` checks what else the import
// writes, each time with the databases open. The test's databases are
// closed for the run and opened again after it.
inline void Comprobar(const QString& carpeta, const QString& fichero, qlonglong contactos, const QList<int>& esperas,
                      const QString& formato = {}, const std::function<void()>& ademas = {}) {
    CerrarBasesDePrueba();
    for (int espera : esperas) {
        AbrirBasesDeCarpeta(carpeta);
        const qlonglong antes = BDLog.scalar(QStringLiteral("SELECT COUNT(*) FROM Log")).toLongLong();
        CerrarBasesDePrueba();

        QProcess hijo;
        QStringList argumentos{QStringLiteral("--importar"), carpeta, fichero};
        if (!formato.isEmpty()) argumentos << formato;
        hijo.start(QCoreApplication::applicationFilePath(), argumentos);
        QVERIFY(hijo.waitForStarted());
        QVERIFY(hijo.waitForReadyRead(20000));
        if (espera >= 0) {
            QTest::qWait(espera);
            hijo.kill();
        }
        // A child that finished before the kill is done as well.
        hijo.waitForFinished(120000);
        QCOMPARE(hijo.state(), QProcess::NotRunning);

        AbrirBasesDeCarpeta(carpeta);
        const QString contexto = QStringLiteral("killed after %1 ms").arg(espera);
        QCOMPARE(BDLog.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        const qlonglong despues = BDLog.scalar(QStringLiteral("SELECT COUNT(*) FROM Log")).toLongLong();
        QVERIFY2(despues == antes || despues == antes + contactos,
                 qPrintable(QStringLiteral("%1: %2 -> %3").arg(contexto).arg(antes).arg(despues)));
        if (espera < 0) QCOMPARE(despues, antes + contactos);
        const QString contados = Contadores();
        RecalcularContadores();
        QVERIFY2(Contadores() == contados, qPrintable(contexto));
        if (ademas) ademas();
        CerrarBasesDePrueba();
    }
    AbrirBasesDeCarpeta(carpeta);
}

}  // namespace importacion_matada
