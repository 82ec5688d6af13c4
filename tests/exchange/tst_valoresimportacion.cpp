/*
 * QtTest cases for the import helpers: reading a frequency from text, appending to remarks,
 * choosing the import dialog's starting folder, and name matching inside a folder. CarpetaInicial
 * points HOME and WINEPREFIX at a temporary folder and adds files step by step, so each check sees
 * every file created before it.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "exchange/CarpetasImportacion.h"
#include "exchange/ValoresImportacion.h"

namespace {

// Creates the parent folders and an empty file. These checks only look at names, never at content.
void Crear(const QString& ruta) {
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
}

}  // namespace

class TstValoresImportacion : public QObject {
    Q_OBJECT
private slots:
    void Frecuencias_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("mhz");
        QTest::addColumn<bool>("ilegible");
        QTest::newRow("MHz") << "144.300 MHZ" << 144.3 << false;
        QTest::newRow("GHz, blanks around") << "  10 ghz  " << 10000.0 << false;
        QTest::newRow("blanks between digits") << "1 296 MHz" << 1296.0 << false;
        QTest::newRow("satellite") << "AO-40" << 0.0 << false;
        QTest::newRow("RS within a word") << "2 METERS" << 0.0 << false;
        QTest::newRow("bare number") << "144.300" << 0.0 << true;
        QTest::newRow("empty") << "" << 0.0 << true;
    }
    void Frecuencias() {
        QFETCH(QString, texto);
        QFETCH(double, mhz);
        QFETCH(bool, ilegible);
        // mal starts opposite to the expected flag, so the check proves the function sets it
        // rather than leaving it untouched.
        bool mal = !ilegible;
        QCOMPARE(ObtenerFrecuenciaDeTexto(texto, &mal), mhz);
        QCOMPARE(mal, ilegible);
    }

    void Observaciones() {
        QString o;
        // Blank text adds nothing, not even the label. A later addition is joined with ' / ', and
        // its text is kept untrimmed.
        AnyadirAObservaciones(o, QStringLiteral("WAS-TPEA: "), QStringLiteral("   "));
        QCOMPARE(o, QString());
        AnyadirAObservaciones(o, QStringLiteral("QSL Via: "), QStringLiteral("MANAGE"));
        QCOMPARE(o, QStringLiteral("QSL Via: MANAGE"));
        AnyadirAObservaciones(o, QString(), QStringLiteral(" EA3XX "));
        QCOMPARE(o, QStringLiteral("QSL Via: MANAGE /  EA3XX "));
    }

    // The dialog starts where the other program keeps its file: a folder of
    // the drive's root before the same below RADIO, any letter case, the
    // program's own folder when neither has it.
    void CarpetaInicial() {
        QTemporaryDir casa;
        qputenv("HOME", casa.path().toUtf8());
        qputenv("WINEPREFIX", QDir(casa.path()).filePath(QStringLiteral("prefijo")).toUtf8());
        ProgramFolder programa;
        EstablecerCarpetaPrograma(programa.path());
        const QString c = QDir(casa.path()).filePath(QStringLiteral("prefijo/drive_c"));

        // Before any matching file exists, the program folder is the answer.
        QCOMPARE(CarpetaInicialImportacion(QStringLiteral("\\EALog\\Log.dbf")), programa.path());
        Crear(c + QStringLiteral("/radio/ealog/LOG.DBF"));
        QCOMPARE(CarpetaInicialImportacion(QStringLiteral("\\EALog\\Log.dbf")), c + QStringLiteral("/radio/ealog"));
        Crear(c + QStringLiteral("/EALOG/log.dbf"));
        QCOMPARE(CarpetaInicialImportacion(QStringLiteral("\\EALog\\Log.dbf")), c + QStringLiteral("/EALOG"));
        // A folder of that name without the file does not count.
        QDir().mkpath(casa.path() + QStringLiteral("/KingWin"));
        QCOMPARE(CarpetaInicialImportacion(QStringLiteral("\\KingWin\\*.dbf")), programa.path());
        // Files copied into the home folder count too; a pattern matches in any case.
        Crear(casa.path() + QStringLiteral("/KingWin/LIBRO.DBF"));
        QCOMPARE(CarpetaInicialImportacion(QStringLiteral("\\KingWin\\*.dbf")), casa.path() + QStringLiteral("/KingWin"));
    }

    void Coincidencias() {
        QTemporaryDir d;
        QDir(d.path()).mkdir(QStringLiteral("TL_2024"));
        QVERIFY(!HayCoincidencia(d.path(), QStringLiteral("TL_*")));
        QVERIFY(HayCoincidencia(d.path(), QStringLiteral("tl_*"), true));
        // A folder that does not exist gives no match, even for '*'.
        QVERIFY(!HayCoincidencia(d.filePath(QStringLiteral("falta")), QStringLiteral("*")));
        QCOMPARE(BuscarSinMayusculas(d.path(), QStringLiteral("tl_2024")), d.filePath(QStringLiteral("TL_2024")));
        // A name containing a backslash finds nothing, even though its first part exists.
        QCOMPARE(BuscarSinMayusculas(d.path(), QStringLiteral("tl_2024\\x")), QString());
    }
};

QTEST_GUILESS_MAIN(TstValoresImportacion)
#include "tst_valoresimportacion.moc"
