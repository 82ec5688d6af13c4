/*
 * Finds the folder where another program's usual file lies by trying each drive root in turn.
 * CarpetaHabitual splits the usual path into a folder and a wild-card pattern. BuscarSinMayusculas
 * walks the folder's parts below a root, matching names in any letter case, and HayCoincidencia
 * checks that the folder found holds a matching entry. Roots are tried first directly, then below
 * RADIO.
 */
#include "exchange/CarpetasImportacion.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/Globales.h"
#include "platform/DriveList.h"

QStringList RaicesDeUnidad() {
    QStringList raices = vb::WineDrives();
    raices << QDir::homePath();
    // removeDuplicates keeps the first occurrence, so the home folder stays last unless it is
    // already among the Wine drives.
    raices.removeDuplicates();
    return raices;
}

// An empty relativa returns base as it is, without checking that base exists.
QString BuscarSinMayusculas(const QString& base, const QString& relativa) {
    QString ruta = base;
    const QStringList partes = relativa.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    for (const QString& parte : partes) {
        const QDir carpeta(ruta);
        if (!carpeta.exists()) return {};
        // A part that exists as spelled is taken without listing the folder; otherwise the first
        // listed entry equal in any letter case is taken.
        if (QFileInfo::exists(carpeta.filePath(parte))) {
            ruta = carpeta.filePath(parte);
            continue;
        }
        QString hallada;
        for (const QString& nombre : carpeta.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            if (nombre.compare(parte, Qt::CaseInsensitive) == 0) {
                hallada = nombre;
                break;
            }
        if (hallada.isEmpty()) return {};
        ruta = carpeta.filePath(hallada);
    }
    return ruta;
}

QStringList FicherosCoincidentes(const QString& carpeta, const QString& patron, bool carpetasTambien) {
    QDir d(carpeta);
    // The empty check matters because a QDir with an empty path stands for the current folder.
    if (carpeta.isEmpty() || !d.exists()) return {};
    QDir::Filters filtros = QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot;
    if (carpetasTambien) filtros |= QDir::Dirs;
    // Without QDir::CaseSensitive the name filters ignore letter case.
    return d.entryList({patron}, filtros, QDir::Name | QDir::IgnoreCase);
}

bool HayCoincidencia(const QString& carpeta, const QString& patron, bool carpetasTambien) {
    return !FicherosCoincidentes(carpeta, patron, carpetasTambien).isEmpty();
}

QString CarpetaHabitual(const QString& habitual, bool carpetasTambien) {
    QString relativa = habitual;
    relativa.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype barra = relativa.lastIndexOf(QLatin1Char('/'));
    const QString carpeta = relativa.left(barra);
    const QString patron = relativa.mid(barra + 1);
    // Example: "\EALog\Log.dbf" gives carpeta "/EALog" and patron "Log.dbf". The path "//EALog" is
    // tried on every root, then "RADIO//EALog" on every root; the split drops the doubled slash.
    for (const QString& encima : {QString(), QStringLiteral("RADIO")})
        for (const QString& raiz : RaicesDeUnidad()) {
            const QString ruta = BuscarSinMayusculas(raiz, encima + QLatin1Char('/') + carpeta);
            if (!ruta.isEmpty() && HayCoincidencia(ruta, patron, carpetasTambien)) return ruta;
        }
    return {};
}

QString CarpetaInicialImportacion(const QString& habitual) {
    const QString carpeta = CarpetaHabitual(habitual);
    return carpeta.isEmpty() ? CarpetaPrograma() : carpeta;
}
