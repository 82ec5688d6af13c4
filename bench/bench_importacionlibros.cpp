// LogVRR and XX6XE files of 100,000 contacts (or the second argument's
// number), and a VisuaLog table of as many rows given in memory, each
// imported through the import engine into a log that holds 1,000,000
// contacts already (or the first argument's number), with the entity
// look-up and the counters.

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
#include "exchange/ImportarLogVRR.h"
#include "exchange/ImportarVisuaLog.h"
#include "exchange/ImportarXX6XE.h"
#include "exchange/LectorAccess.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "radio/Contadores.h"

namespace {

// Indexed by i % 12.
const char* const kPrefijos[] = {"EA", "F", "DL", "G", "I", "K", "JA", "VK", "PY", "ZS", "UA", "OH"};

// Calls that are not in the generated log (it has no "Q" in third place).
QString Indicativo(int i) {
    // A 'Q' follows the digit, so i = 0 gives "EA1QAAA".
    return QString::fromLatin1(kPrefijos[i % 12]) + QString::number(1 + i % 9) + QLatin1Char('Q') +
           QString(QChar(u'A' + i % 26)) + QString(QChar(u'A' + (i / 26) % 26)) + QString(QChar(u'A' + (i / 676) % 26));
}

// Time without a colon; i = 75 gives "0315".
QString HoraHHMM(int i) { return QStringLiteral("%1%2").arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')); }

QByteArray Registro(int i) {
    // One XX6XE record of fixed width, blank-filled; each field is written at its fixed offset.
    QByteArray r(RegistroXX6XE::kLargo, ' ');
    auto poner = [&r](int desde, int ancho, const QString& v) {
        // leftJustified with truncation pads short values with spaces and cuts long ones to the
        // width, so a field never spills into the next.
        r.replace(desde, ancho, v.toLatin1().leftJustified(ancho, ' ', true));
    };
    static const char* const kFrecuencias[] = {"7MHZ", "14MHZ", "21MHZ", "28MHZ", "50MHZ", "144MHZ", "432MHZ", "1.2GHZ"};
    // Date as "yyMMdd", fifty records a day from 2000-01-01.
    poner(0, 6, QDate(2000, 1, 1).addDays(i / 50).toString(QStringLiteral("yyMMdd")));
    poner(6, 4, HoraHHMM(i));
    poner(10, 12, Indicativo(i));
    poner(22, 3, QStringLiteral("59"));
    poner(25, 3, QStringLiteral("57"));
    poner(28, 7, QLatin1String(kFrecuencias[i % 8]));
    poner(35, 4, i % 2 ? QStringLiteral("CW") : QStringLiteral("SSB"));
    // Two rows in three carry a locator inside the remark text, such as "op JN11AB tnx" for i = 1.
    poner(39, 38, i % 3 ? QStringLiteral("op JN%1AB tnx").arg(10 + i % 80) : QStringLiteral("tnx QSO"));
    poner(77, 1, QString::number(i % 5));
    return r;
}

// Points the import's file dialog at the file and times the import; main compares the result with
// n.
int Medir(const char* nombre, const QString& fichero, const std::function<void()>& importar) {
    vb::SetDialogResponder([fichero](const vb::DialogRecord&) { return vb::DialogAnswer::Path(fichero); });
    return MedirImportacion(nombre, importar);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LogDePrueba banco(argc, argv, 1000000);
    // The imported count comes from the second argument, while the log's own size comes from
    // banco.
    const int n = argc > 2 ? QByteArray(argv[2]).toInt() : 100000;
    // The time returned is printed with the log's size.
    const qint64 llenado = banco.LlenarOReusar();
    std::printf("log of %d contacts ready in %lld ms\n", banco.n, llenado);
    QTemporaryDir dir;

    EscritorDbf t;
    t.campo("CALL", 'C', 15).campo("DATE", 'D', 8).campo("TIME", 'C', 9).campo("FREQ", 'C', 10);
    t.campo("DX_RST", 'C', 3).campo("MY_RST", 'C', 3).campo("MODE", 'C', 4).campo("QSL_TX", 'C', 1);
    t.campo("QSL_RX", 'C', 1).campo("LOCATOR", 'C', 8).campo("NAME", 'C', 20).campo("CITY", 'C', 20);
    t.campo("COMMENT", 'C', 40).campo("PROV", 'C', 10).campo("MANAGER", 'C', 12);
    static const char* const kModos[] = {"SSB", "CW", "EME", "OSCR", "PACK", "FM"};
    // LogVRR uses rows 0 to n-1, XX6XE rows n to 2n-1 and VisuaLog rows 2n to 3n-1, so the three
    // imports into the same log bring different calls. TIME holds "HHMM-HHMM" with the end seven
    // rows later.
    for (int i = 0; i < n; ++i)
        t.registro({Indicativo(i), QDate(2000, 1, 1).addDays(i / 50), HoraHHMM(i) + QLatin1Char('-') + HoraHHMM(i + 7),
                    QStringLiteral("%1").arg(i % 2 ? 144.3 : 14.205), "59", "57", kModos[i % 6], i % 4 ? "Y" : "N",
                    i % 5 ? "" : "D", QStringLiteral("jn%1ab").arg(10 + i % 80), "Name", "Town",
                    i % 4 ? QVariant() : QVariant("tnx"), i % 7 ? QVariant() : QVariant("MU"), QVariant()});
    const QString logvrr = dir.filePath(QStringLiteral("logvrr.dbf"));
    t.guardar(logvrr);

    QByteArray registros;
    // Reserved for n records of kLargo bytes, so appending never reallocates.
    registros.reserve(qsizetype(n) * RegistroXX6XE::kLargo);
    for (int i = 0; i < n; ++i) registros += Registro(i + n);
    const QString xx6xe = dir.filePath(QStringLiteral("xx6xe.log"));
    // The static guardar writes the record bytes as they are, with no table header.
    EscritorDbf::guardar(xx6xe, registros);

    // The column order must match the value order of each row below.
    const QStringList columnas{"QSONU", "FECHA", "UTC",  "INDICATIVO", "QRG",       "KHZ",           "RSTE",
                               "RSTR",  "MODO",  "QSLE", "QSLR",       "PROPA",     "LOCATOR",       "NOMBRE",
                               "POBLACION", "OBSERVACIONES", "PROVINCIA", "IOTA", "QMANAGER"};
    std::vector<std::vector<QVariant>> filas;
    filas.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const int j = i + 2 * n;
        const QString hora = HoraHHMM(j);
        // The date is a UTC midnight date-time, and UTC is rebuilt as "HH:MM" from the HHMM text.
        filas.push_back({j, QDateTime(QDate(2000, 1, 1).addDays(j / 50), QTime(0, 0), Qt::UTC),
                         hora.left(2) + QLatin1Char(':') + hora.mid(2), Indicativo(j), i % 2 ? "144" : "14", ".300", "59",
                         "57", i % 2 ? "CW" : "SSB", i % 3 ? "S" : "", i % 4 ? "" : "S", "TR",
                         QStringLiteral("JN%1AB").arg(10 + i % 80), "Name", "Town", i % 4 ? QVariant() : QVariant("tnx"),
                         i % 7 ? QVariant() : QVariant("MU"), i % 11 ? QVariant() : QVariant("EU-004"), QVariant()});
    }
    // Any Access file the importer opens yields these rows in memory, so the libro.mdb path need
    // not exist.
    EstablecerAbridorAccess([&](const QString&, const QString&) -> std::unique_ptr<FilasAccess> {
        return std::make_unique<FilasEnMemoria>(columnas, filas);
    });

    const int a = Medir("LogVRR", logvrr, [] { ImportLogVRR_Click(); });
    const int b = Medir("XX6XE", xx6xe, [] { ImportXX6XE_Click(); });
    const int c = Medir("VisuaLog (rows in memory)", dir.filePath(QStringLiteral("libro.mdb")), [] { ImportVisuaLog_Click(); });
    // The empty function restores the opener before exit.
    EstablecerAbridorAccess({});
    std::_Exit(a == n && b == n && c == n ? 0 : 1);
}
