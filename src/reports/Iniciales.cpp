/*
 * Helpers shared by the summary reports. TablaDeTrabajo opens work.mdb exclusively, empties the
 * given table and keeps one transaction open until Confirmar or destruction. The free functions
 * convert own locators, distances and stored date texts.
 */
#include "reports/Iniciales.h"

#include <cmath>

#include "core/Globales.h"
#include "platform/VB.h"
#include "radio/Locators.h"

TablaDeTrabajo::TablaDeTrabajo(const QString& tabla)
    : bd_(db::Database::open(FicheroPrograma(QStringLiteral("work.mdb")), db::OpenMode::Exclusive)) {
    // Scratch rows: what a crash could lose is made again by the next run,
    // so the old rows emptied need not be journalled to disk first.
    bd_.execute(QStringLiteral("PRAGMA journal_mode = MEMORY"));
    bd_.execute(QStringLiteral("PRAGMA synchronous = OFF"));
    // The DELETE runs inside the transaction, so the emptied table and the rows written afterwards
    // are committed together by Confirmar.
    transaccion_ = std::make_unique<db::Transaction>(bd_);
    bd_.execute(QStringLiteral("DELETE FROM ") + tabla);
}

TablaDeTrabajo::~TablaDeTrabajo() {
    // The transaction is ended before the connection it belongs to is closed.
    transaccion_.reset();
    bd_.close();
}

void TablaDeTrabajo::Confirmar() { transaccion_->commit(); }

// Rounds in the current rounding mode, by default to nearest with halves to even: 12.5 gives 12
// and 13.5 gives 14.
qint32 KilometrosEnteros(double kms) { return static_cast<qint32>(std::nearbyint(kms)); }

QString MiLocatorOUsual(const QString& miLocator) {
    const QString m = vb::Trim(miLocator);
    return m.isEmpty() ? LocatorHabitual : m;
}

bool PasaFiltroMiLocator(const QString& miLocator, const QString& filtro) {
    // The filter is a case-sensitive prefix: "IN80" passes "IN80AB" but not "in80ab". An empty
    // filter passes every locator.
    return filtro.isEmpty() || miLocator.startsWith(filtro, Qt::CaseSensitive);
}

qint32 KilometrosEntre(const QString& locator, const QString& miLocator) {
    if (!EsLocatorValido(locator) || !EsLocatorValido(miLocator)) return 0;
    return KilometrosEnteros(CalcularDistancia(vb::Trim(locator).toUpper(), vb::Trim(miLocator).toUpper()));
}

// A stored "YYYY-MM-DD..." text becomes "DD/MM/YYYY". A text shorter than ten characters gives the
// empty text.
QString FechaDeGuardada(const QString& g) {
    if (g.size() < 10) return QString();
    return g.mid(8, 2) + QLatin1Char('/') + g.mid(5, 2) + QLatin1Char('/') + g.left(4);
}

QString HoraDeGuardada(const QString& g) { return g.size() < 16 ? QString() : g.mid(11, 5); }
