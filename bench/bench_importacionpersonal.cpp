// A LogEQF log of 100,000 records (or the first argument's number) and an
// XX7XF table of as many rows, each imported into an empty log through the
// import engine, counters included.

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

#include "EscritorDbf.h"
#include "LogDePrueba.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "exchange/ImportarLogEQF.h"
#include "exchange/ImportarXX7XF.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "radio/Contadores.h"

namespace {

// Indexed by i % 12.
const char* const kPrefijos[] = {"EA", "F", "DL", "G", "I", "K", "JA", "VK", "PY", "ZS", "UA", "OH"};

QString Indicativo(int i) {
    // Prefix, digit and three letters, such as "EA1AAA" for i = 0.
    return QString::fromLatin1(kPrefijos[i % 12]) + QString::number(1 + i % 9) + QString(QChar(u'A' + i % 26)) +
           QString(QChar(u'A' + (i / 26) % 26)) + QString(QChar(u'A' + (i / 676) % 26));
}

// Time without a colon; i = 75 gives "0315".
QString HoraHHMM(int i) { return QStringLiteral("%1%2").arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')); }

// A LogEQF record: the fields the importer reads at their places.
QByteArray Registro(int i) {
    // Blank-filled to RegistroLogEQF::kLargo bytes, with each value padded or cut to its field's
    // width.
    QByteArray r(RegistroLogEQF::kLargo, ' ');
    auto poner = [&r](int desde, int ancho, const QString& v) {
        r.replace(desde, ancho, v.toLatin1().leftJustified(ancho, ' ', true));
    };
    static const char* const kFrecuencias[] = {"1.83", "3.65", "7.05", "14.205", "21.3", "28.5", "50.1", "144.3"};
    // Date as "yyyyMMdd", fifty records a day from 2000-01-01.
    poner(0, 8, QDate(2000, 1, 1).addDays(i / 50).toString(QStringLiteral("yyyyMMdd")));
    poner(8, 6, HoraHHMM(i));
    // The end time is taken from seven rows later, so i = 0 gives start "0000" and end "0707".
    poner(14, 6, HoraHHMM(i + 7));
    poner(20, 12, Indicativo(i));
    poner(32, 25, QStringLiteral("Name %1").arg(i));
    poner(57, 25, QStringLiteral("Town %1").arg(i % 300));
    // Province every seventh record, island reference every eleventh, county every third; other
    // fields stay blank.
    if (i % 7 == 0) poner(82, 5, QStringLiteral("CA"));
    if (i % 11 == 0) poner(119, 6, QStringLiteral("EU-004"));
    poner(125, 6, QStringLiteral("JN%1AB").arg(10 + i % 80));
    if (i % 3 == 0) poner(136, 20, QStringLiteral("County"));
    poner(166, 10, QStringLiteral("59"));
    poner(176, 10, QStringLiteral("57"));
    poner(186, 9, QLatin1String(kFrecuencias[i % 8]));
    poner(195, 4, i % 2 ? QStringLiteral("CW") : QStringLiteral("SSB"));
    // A "Y" on three records in four and an "M" on every fifth fill the two one-byte flags.
    poner(203, 1, i % 4 ? QStringLiteral("Y") : QStringLiteral(" "));
    poner(204, 1, i % 5 ? QStringLiteral(" ") : QStringLiteral("M"));
    poner(220, 36, i % 4 ? QString() : QStringLiteral("tnx QSO"));
    return r;
}

// Each import goes into an empty log.
int Medir(const char* nombre, const QString& fichero, const std::function<void()>& importar) {
    // Each import starts from an empty log with recomputed counters, so both figures cover the
    // same work.
    BDLog.execute(QStringLiteral("DELETE FROM Log"));
    RecalcularContadores();
    vb::SetDialogResponder([fichero](const vb::DialogRecord&) { return vb::DialogAnswer::Path(fichero); });
    return MedirImportacion(nombre, importar);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LogDePrueba banco(argc, argv);
    QTemporaryDir dir;

    QByteArray log;
    // Reserved for banco.n records so appending never reallocates.
    log.reserve(qsizetype(banco.n) * RegistroLogEQF::kLargo);
    for (int i = 0; i < banco.n; ++i) log += Registro(i);
    const QString eqf = dir.filePath(QStringLiteral("qso.log"));
    // The static guardar writes the records as raw bytes.
    EscritorDbf::guardar(eqf, log);

    EscritorDbf t;
    t.campo("DATE", 'D', 8).campo("TIME", 'C', 4).campo("CALL", 'C', 12).campo("SENT", 'C', 3).campo("RECD", 'C', 3);
    t.campo("SAT", 'C', 10).campo("FREQ", 'N', 10, 4).campo("MODE", 'C', 4).campo("QSL", 'C', 1);
    t.campo("GRID", 'C', 6).campo("NAME", 'C', 20).campo("CITY", 'C', 20).campo("STCON", 'C', 40);
    t.campo("POWER", 'N', 6);
    for (int i = 0; i < banco.n; ++i) {
        // Every tenth row is a satellite contact, with "AO-10 B" in SAT and no frequency; among
        // the rest, every seventeenth has "EME".
        const bool satelite = i % 10 == 0;
        // Rows divisible by 13 get a time whose first digit is replaced by 'O'; i = 13 turns
        // "1313" into "O313".
        t.registro({QDate(2000, 1, 1).addDays(i / 50), i % 13 ? HoraHHMM(i) : QStringLiteral("O%1").arg(HoraHHMM(i).mid(1)),
                    Indicativo(i), "59", "57", satelite ? QVariant("AO-10 B") : i % 17 ? QVariant() : QVariant("EME"),
                    satelite ? QVariant() : QVariant(i % 2 ? 144.3 : 432.2), i % 2 ? "SSB" : "CW",
                    i % 3 ? "C" : "S", QStringLiteral("JN%1AB").arg(10 + i % 80), "Name", "Town",
                    i % 4 ? QVariant() : QVariant("tnx"), i % 5 ? QVariant(100) : QVariant()});
    }
    const QString xx7xf = dir.filePath(QStringLiteral("xx7xf.dbf"));
    t.guardar(xx7xf);

    const int a = Medir("LogEQF", eqf, [] { ImportLogEQF_Click(); });
    const int b = Medir("XX7XF", xx7xf, [] { ImportXX7XF_Click(); });
    // Both imports must have saved every record for a zero exit status.
    std::_Exit(a == banco.n && b == banco.n ? 0 : 1);
}
