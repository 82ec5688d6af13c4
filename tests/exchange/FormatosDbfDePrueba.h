#pragma once

// The other programs' dBase logbooks as the import tests write them: each
// format's fields with the values of a plain, valid row, tables built from
// rows that say only what differs, the checks of a stored contact against
// what a rule gives, and the spoilt copies of a table.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QRandomGenerator>
#include <QTest>
#include <QVariantMap>

#include <algorithm>

#include "EscritorDbf.h"
#include "ImportacionDePrueba.h"
#include "core/Textos.h"
#include "db/Database.h"

struct Campo {
    const char* nombre;
    char tipo;
    int largo;
    int decimales;
    QVariant valor;  // of a plain, valid row
};

// A format: its command, its table's fields in file order and its message.
struct Formato {
    void (*importar)();
    QList<Campo> campos;
    const char* claveFormato;
};

// A table of the format with one row per map of values (the plain row's
// values where a map says nothing); `campos` may rename or drop fields.
inline EscritorDbf Tabla(const Formato& f, const QList<QVariantMap>& filas, QList<Campo> campos = {}) {
    if (campos.isEmpty()) campos = f.campos;
    EscritorDbf t;
    for (const Campo& c : campos) t.campo(QLatin1String(c.nombre), c.tipo, c.largo, c.decimales);
    for (const QVariantMap& fila : filas) {
        QVariantList valores;
        for (const Campo& c : campos) valores << fila.value(QLatin1String(c.nombre), c.valor);
        t.registro(valores);
    }
    return t;
}

// The format's fields with their names in lower case.
inline QList<Campo> EnMinusculas(const QList<Campo>& campos) {
    static QList<QByteArray> nombres;  // the names must outlive the fields
    QList<Campo> minusculas = campos;
    for (Campo& c : minusculas) {
        nombres << QByteArray(c.nombre).toLower();
        c.nombre = nombres.last().constData();
    }
    return minusculas;
}

// A spoilt copy of a table of `campos` fields, one of four ways by `vuelta`:
// cut short, bytes of the header (types, widths, names) or of the records
// (times, calls, numbers) changed, or a run of zero bytes as a disk leaves it.
inline QByteArray Estropear(QByteArray b, QRandomGenerator& azar, int vuelta, int campos) {
    switch (vuelta % 4) {
    case 0: b.truncate(azar.bounded(b.size())); break;
    case 1:
        for (int k = 0; k < 1 + azar.bounded(4); ++k)
            b[32 + azar.bounded(std::min(32 * campos, int(b.size()) - 32))] = char(azar.bounded(256));
        break;
    case 2:
        for (int k = 0; k < 1 + azar.bounded(8); ++k)
            b[int(b.size() / 2) + azar.bounded(int(b.size() / 2))] = char(azar.bounded(256));
        break;
    default: {
        const int desde = azar.bounded(b.size());
        for (int k = desde; k < std::min(int(b.size()), desde + azar.bounded(1, 80)); ++k) b[k] = '\0';
        break;
    }
    }
    return b;
}

// Imports `vueltas` spoilt copies of a table of 20 plain rows of the format
// (fixed seed) from `ruta`: each brings the rows it holds, counted as a
// recount counts them, or a message and the log and counters unchanged.
inline void ImportarEstropeados(EntornoImportacion& e, const Formato& f, const QString& ruta, quint32 semilla,
                                int vueltas) {
    QRandomGenerator azar(semilla);
    const QByteArray bueno = Tabla(f, QList<QVariantMap>(20)).bytes();
    for (int vuelta = 0; vuelta < vueltas; ++vuelta) {
        const QString contados = Contadores();
        const int antes = Contactos();
        e.elegido = ruta;
        EscritorDbf::guardar(ruta, Estropear(bueno, azar, vuelta, f.campos.size()));
        e.Ejecutar(f.importar);
        const QString contexto = QStringLiteral("%1 %2: %3").arg(QLatin1String(f.claveFormato)).arg(vuelta).arg(e.Textos().join('|'));
        if (e.Textos().contains(ObtenerTexto(QStringLiteral("ImportOK")))) {
            QVERIFY2(Contactos() > antes, qPrintable(contexto));
            const QString importados = Contadores();
            QCOMPARE(Recuento(), importados);
            BDLog.execute(QStringLiteral("DELETE FROM Log"));
            RecalcularContadores();
        } else {
            QVERIFY2(Contactos() == antes, qPrintable(contexto));
            QCOMPARE(Contadores(), contados);
        }
    }
    QCOMPARE(BDLog.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}
