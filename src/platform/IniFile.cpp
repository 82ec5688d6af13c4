#include "platform/IniFile.h"

#include <QFile>

#include "core/Texto8Bits.h"
#include "platform/Error.h"

namespace vb {

namespace {

constexpr int kLargoMaximo = 254;

bool EsBlanco(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QString SinBlancos(QStringView texto) {
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && EsBlanco(texto[inicio])) ++inicio;
    while (fin > inicio && EsBlanco(texto[fin - 1])) --fin;
    return texto.mid(inicio, fin - inicio).toString();
}

// The name of a section line ("[ Name ]" gives "Name"); a null text for any
// other line. A section line without its closing bracket still opens the
// section, as the system's reader takes it.
QString NombreDeSeccion(const QString& linea) {
    const QString t = SinBlancos(linea);
    if (!t.startsWith(QLatin1Char('['))) return {};
    qsizetype cierre = t.indexOf(QLatin1Char(']'));
    if (cierre < 0) cierre = t.size();
    QString nombre = SinBlancos(QStringView(t).mid(1, cierre - 1));
    if (nombre.isNull()) nombre = QLatin1String("");
    return nombre;
}

}  // namespace

QString GetPrivateProfileString(const QString& seccion, const QString& clave, const QString& porDefecto,
                                const QString& fichero) {
    const QString defecto = porDefecto.left(kLargoMaximo);
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly)) return defecto;
    bool dentro = false;
    QByteArray bytes;
    // A line too long to be a setting ends the reading, as anything else
    // that cannot be read: the value asked for is the default.
    while (LeerLineaDeAjustes(f, bytes)) {
        const QString linea = Texto8BitsAUnicode(bytes);
        const QString nombre = NombreDeSeccion(linea);
        if (!nombre.isNull()) {
            // Only the first section of the name is searched.
            if (dentro) break;
            dentro = nombre.compare(seccion, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!dentro) continue;
        const qsizetype igual = linea.indexOf(QLatin1Char('='));
        if (igual < 0) continue;
        if (SinBlancos(QStringView(linea).left(igual)).compare(clave, Qt::CaseInsensitive) != 0) continue;
        return SinBlancos(QStringView(linea).mid(igual + 1)).left(kLargoMaximo);
    }
    return defecto;
}

}  // namespace vb
