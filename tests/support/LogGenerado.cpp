/*
 * Fills a log table with pseudo-random contacts, all drawn from one Mersenne Twister seeded by the
 * caller, so the same seed and count give the same rows. Each row is built from fixed lists of
 * prefixes, frequencies, modes, QSL states and propagation kinds. The rows are inserted with one
 * cached statement inside a single transaction.
 */
#include "LogGenerado.h"

#include <QDateTime>
#include <QString>

#include <random>

#include "db/Database.h"
#include "db/Statement.h"

void GenerarLog(db::Database& log, int n, unsigned seed) {
    static const char* const prefijos[] = {"EA", "EA3", "DL", "F",  "G",  "I",  "K",   "W",  "JA", "VK", "ZS",  "PY",
                                           "LU", "OH",  "SM", "UA", "YB", "VE", "EA8", "CT", "ON", "PA", "HB9", "OE"};
    static const double frecuencias[] = {1.835, 3.65, 7.05, 10.12, 14.2, 18.1, 21.3, 24.95, 28.5, 50.15, 144.3, 432.2};
    static const char* const modos[] = {"SSB", "CW", "FM", "FT8", "RTTY"};
    static const char* const propagaciones[] = {"", "", "", "ES", "TR", "MS", "EME", "SAT"};
    static const char* const qsl[] = {"", "", "B", "D"};
    std::mt19937 rnd(seed);
    // Picks a value from 0 to size - 1 by taking the generator's output modulo size.
    auto pick = [&](int size) { return static_cast<int>(rnd() % static_cast<unsigned>(size)); };
    // Contact times are whole minutes from this start, up to 15,000,000 minutes later.
    const QDateTime inicio(QDate(1995, 1, 1), QTime(0, 0));

    db::Transaction tx(log);
    db::Statement& ins = log.cached(QStringLiteral(
        "INSERT INTO Log (FechaHora, Estacion, SuRST, MiRST, Frecuencia, FrecDown, Modo, SWL, QSLE, QSLR, TipoPropa, "
        "Locator, Nombre, Poblacion, Observacio, Completado, IndUsado, MiLocator, Random, SoloIndicativo) "
        "VALUES (?, ?, '59', '57', ?, 0, ?, 0, ?, ?, ?, ?, 'Juan', 'Barcelona', '', ?, 'EA3QQQ', 'JN11CK', 0, ?)"));
    for (int i = 0; i < n; ++i) {
        // The call is a prefix, a digit and three letters; the same text is also bound as
        // SoloIndicativo.
        const QString base = QString::fromLatin1(prefijos[pick(24)]) + QString::number(pick(10)) +
                             QChar('A' + pick(26)) + QChar('A' + pick(26)) + QChar('A' + pick(26));
        // Two field letters from A to R, two digits and, on half the rows, two subsquare letters
        // from A to X.
        const QString locator = QString(QChar('A' + pick(18))) + QChar('A' + pick(18)) + QString::number(pick(10)) +
                                QString::number(pick(10)) +
                                (pick(2) ? QString(QChar('A' + pick(24))) + QChar('A' + pick(24)) : QString());
        // The cached statement is reset before each row's values are bound.
        ins.reset();
        // The locator is empty on one row in ten and Completado is NO on one row in twenty, in
        // each case where pick returns 0.
        ins.bind(1, inicio.addSecs(60LL * pick(15'000'000)))
            .bind(2, base)
            .bind(3, frecuencias[pick(12)])
            .bind(4, QString::fromLatin1(modos[pick(5)]))
            .bind(5, QString::fromLatin1(qsl[pick(4)]))
            .bind(6, QString::fromLatin1(qsl[pick(4)]))
            .bind(7, QString::fromLatin1(propagaciones[pick(8)]))
            .bind(8, pick(10) ? locator : QString())
            .bind(9, pick(20) ? QStringLiteral("SI") : QStringLiteral("NO"))
            .bind(10, base)
            .run();
    }
    // All n rows become visible at this single commit.
    tx.commit();
}
