#include "exchange/ImportarCLog.h"

#include "exchange/CarpetasImportacion.h"
#include "exchange/WImport2.h"

QStringList ConcursosCLog(const QString& carpeta) {
    return FicherosCoincidentes(carpeta, QStringLiteral("*.clg")) + FicherosCoincidentes(carpeta, QStringLiteral("*.klg"));
}

void ListarConcursosCLog(WImport2& w) {
    for (const QString& f : ConcursosCLog(w.Path)) w.AnyadirLinea(f);
}
