#include "exchange/ImportarSwissLog.h"

#include "core/Texto8Bits.h"
#include "exchange/CarpetasImportacion.h"
#include "exchange/WImport2.h"

QStringList ConcursosSwissLog(const QString& carpeta) { return FicherosCoincidentes(carpeta, QStringLiteral("*.dat")); }

void ListarConcursosSwissLog(WImport2& w) {
    for (const QString& f : ConcursosSwissLog(w.Path)) w.AnyadirLinea(f);
}

QString ModoSwissLog(const QString& modo) {
    if (modo == QLatin1String("USB") || modo == QLatin1String("LSB")) return QStringLiteral("SSB");
    return modo.left(4);
}

QString TextoSwissLog(char longitud, const QByteArray& caracteres, int maximo) {
    const int n = static_cast<unsigned char>(longitud);
    if (n == 0) return QString("");
    if (n > maximo) return Texto8BitsAUnicode(QByteArray(1, longitud) + caracteres);
    return Texto8BitsAUnicode(caracteres.left(n));
}
