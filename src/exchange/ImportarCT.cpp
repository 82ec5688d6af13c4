#include "exchange/ImportarCT.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include "core/Estado.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "exchange/Importacion.h"
#include "exchange/ImportacionADIF.h"
#include "platform/Error.h"
#include "platform/MsgBox.h"
#include "platform/Process.h"

EsperaConversor& LimitesConversorCT() {
    static EsperaConversor limites;
    return limites;
}

namespace {

qint64 Tamanyo(const QString& fichero) {
    const QFileInfo info(fichero);
    return info.exists() ? info.size() : -1;
}

}  // namespace

bool EsperarFicheroConvertido(const vb::KeptProcess& conversor, const QString& fichero, const EsperaConversor& limites,
                              const std::function<void()>& esperando) {
    if (esperando) esperando();
    QThread::msleep(limites.pausaInicialMs);
    qint64 ultimo = Tamanyo(fichero);
    QElapsedTimer quieto;
    quieto.start();
    for (;;) {
        const qint64 tamanyo = Tamanyo(fichero);
        // Held is asked of the converter's whole group: a converter may hand
        // the writing to a program it starts and end before it.
        if (tamanyo > 0 && !conversor.HoldsFile(fichero)) return true;
        // A converter that has ended without writing anything will not.
        if (tamanyo <= 0 && !conversor.Running()) return false;
        if (tamanyo != ultimo) {
            ultimo = tamanyo;
            quieto.restart();
        } else if (quieto.elapsed() >= limites.sinCrecerMs) {
            return false;
        }
        if (esperando) esperando();
        QThread::msleep(limites.intervaloMs);
    }
}

QString FicheroConvertidoCT(const QString& elegido, const QString& carpeta) {
    QString nombre = QFileInfo(elegido).fileName();
    const qsizetype punto = nombre.lastIndexOf(QLatin1Char('.'));
    if (punto >= 0) nombre.truncate(punto);
    return carpeta + QLatin1Char('/') + nombre + QStringLiteral(".ADI");
}

void ImportarCT_Click() {
    // There is no converter for this system: one the user put in the
    // program folder is used, and without it the log is not even asked for.
    const QString conversor = QDir(CarpetaPrograma()).filePath(QStringLiteral("c2a.exe"));
    const QFileInfo info(conversor);
    if (!info.isFile() || !info.isExecutable()) {
        vb::MsgBox(ObtenerTexto(QStringLiteral("C2ANoDisponible")).arg(QDir::toNativeSeparators(conversor)),
                   vb::vbCritical, ObtenerTexto(QStringLiteral("Atencion")));
        return;
    }

    importacion::Importador imp;
    imp.habitual = QStringLiteral("\\CT\\ct.exe");
    imp.extension = QStringLiteral("bin");
    imp.claveFiltro = QStringLiteral("FicherosBin");
    imp.programa = QStringLiteral("CT");
    const QString elegido = importacion::ElegirFichero(imp);
    if (elegido.isEmpty()) return;

    // The converter writes into a folder of ours, never beside the chosen
    // file, where a file of that name may be the user's own.
    QTemporaryDir carpeta;
    if (!carpeta.isValid()) throw vb::Error(vb::ErrUnexpected, carpeta.errorString());
    const QString convertido = FicheroConvertidoCT(elegido, carpeta.path());
    vb::KeptProcess proceso;
    if (!proceso.Start(conversor, {elegido, convertido}, carpeta.path())) {
        vb::MsgBox(ObtenerTexto(QStringLiteral("C2ANoDisponible")).arg(QDir::toNativeSeparators(conversor)),
                   vb::vbCritical, ObtenerTexto(QStringLiteral("Atencion")));
        return;
    }
    bool listo = false;
    {
        CierreEstado cierre;
        EstadoMostrar(QStringLiteral("EsperandoC2A"));
        listo = EsperarFicheroConvertido(proceso, convertido, LimitesConversorCT(),
                                         [] { WEstado::Instancia().Refresh(); });
    }
    proceso.End();
    if (!listo) {
        vb::MsgBox(ObtenerTexto(QStringLiteral("ErrorC2A")), vb::vbCritical, ObtenerTexto(QStringLiteral("Atencion")));
        return;
    }
    ImportarFicheroADIF(convertido);
}
