// The whole road of the URECON, TACLog and EasyLog imports as the user takes
// it: the folder dialog on the program's folder, the contest list window
// with its lines, every line selected and imported, the final message.

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include "EscritorDbf.h"
#include "ImportacionDePrueba.h"
#include "ListaConcursosDePrueba.h"
#include "core/Textos.h"
#include "exchange/WImport.h"
#include "exchange/WImport2.h"
#include "platform/DriveList.h"

namespace {

// Parent folders are made first so that nested paths can be written; a file that cannot be opened
// stops the whole test run through qFatal, and an existing file is truncated.
void Escribir(const QString& ruta, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(ruta));
    f.write(bytes);
}

// The folders of each program, with two entries of one contact each.
void Carpeta(const QString& programa, const QString& raiz) {
    // The root is created up front because only Escribir makes its own parent folders before a
    // file is written.
    QDir().mkpath(raiz);
    if (programa == QLatin1String("TACLog")) {
        // Each TACLog contest sits in TL_V_1999/<name>/<name>.dat, and its one contact takes its
        // digit from the name's last character, so TL990523 gives DL3XX and TL990524 gives DL4XX.
        for (const char* c : {"TL990523", "TL990524"})
            Escribir(QStringLiteral("%1/TL_V_1999/%2/%2.dat").arg(raiz, QLatin1String(c)),
                     QByteArray("[TACLog Data]\r\nOwnCall=EA1ABC\r\nComment=") + c + "\r\nBand=C\r\n[QSORecords]\r\n" +
                         "19990523;1425;DL" + QByteArray(c).right(1) + "XX;2;599;1;579;2;x;JO31AB;;;;;;;;X\r\n");
    } else if (programa == QLatin1String("URECON")) {
        for (const char* c : {"C98", "C99"}) {
            EscritorDbf t;
            t.campo("FECHA", 'D', 8).campo("HORA", 'C', 5).campo("INDICATIVO", 'C', 15).campo("TX", 'C', 3);
            t.campo("RX", 'C', 3).campo("BANDA", 'C', 3).campo("MODO", 'C', 4).campo("PROVINCIA", 'C', 3);
            // The two URECON contacts differ only in time: 14:05 for C98 and 15:05 for C99.
            t.registro({QDate(1998, 11, 14), QString::fromLatin1(c) == "C98" ? "14:05" : "15:05", "EA4XYZ", "599",
                        "579", "80", "CW", "M"});
            t.guardar(QStringLiteral("%1/%2.DBF").arg(raiz, QLatin1String(c)));
            Escribir(QStringLiteral("%1/%2.CFG").arg(raiz, QLatin1String(c)),
                     "INDICATIVO       EA1ABC\r\nCONCURSO         NACIONAL\r\n");
        }
        // DAT0.DBF has one field and no records, and road_data lists only C98.DBF and C99.DBF, so
        // the list must leave this table out.
        EscritorDbf().campo("X", 'C', 1).guardar(raiz + QStringLiteral("/DAT0.DBF"));
    } else {
        // Each EasyLog contest is a folder named "<name>.log" that holds "<name>.dbf" with 24
        // fields; DATE is a date of width 8, and every other field is text of width 12.
        for (const char* c : {"Diario", "Field Day"}) {
            EscritorDbf t;
            for (const char* n :
                 {"DATE",    "TIME_INI", "TIME_END", "FREQUENCY", "BAND", "CALL", "MODE",    "RST_SND",
                  "RST_RCV", "SWL",      "QSL_SND",  "QSL_RCV",   "VIA",  "NOTE", "LOCATOR", "NAME",
                  "QTH",     "SAT",      "IOTA_ISL", "POWER",     "WAC",  "WAZ",  "ITU",     "IOTA_REF"})
                t.campo(QLatin1String(n), QByteArray(n) == "DATE" ? 'D' : 'C', QByteArray(n) == "DATE" ? 8 : 12);
            // Only the first nine fields get values; the loop below pads the row with null
            // QVariants up to the 24 declared fields.
            QVariantList fila{QDate(2003, 7, 12),
                              QString::fromLatin1(c) == "Diario" ? "10:00" : "11:00",
                              "10:10",
                              "14195",
                              "20m",
                              "DL1XX",
                              "SSB",
                              "59",
                              "57"};
            while (fila.size() < 24) fila << QVariant();
            t.registro(fila);
            // The ".log" folder must exist before the table is saved inside it.
            QDir().mkpath(QStringLiteral("%1/%2.log").arg(raiz, QLatin1String(c)));
            t.guardar(QStringLiteral("%1/%2.log/%2.dbf").arg(raiz, QLatin1String(c)));
        }
    }
}

}  // namespace

class TstImportarCarpetas : public QObject {
    Q_OBJECT

    EntornoImportacion e_;

private slots:
    void init() { e_.Abrir(); }
    void cleanup() { e_.Cerrar(); }

    // Each row pairs a program with the exact lines, in order, that its contest list must show.
    void road_data() {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QStringList>("lineas");
        QTest::newRow("TACLog") << "TACLog"
                                << QStringList{"EA1ABC - TL990523 [144 MHz] (23/05/99)",
                                               "EA1ABC - TL990524 [144 MHz] (24/05/99)"};
        QTest::newRow("URECON") << "URECON" << QStringList{"C98.DBF", "C99.DBF"};
        QTest::newRow("EasyLog") << "EasyLog" << QStringList{"Diario", "Field Day"};
    }

    void road() {
        QFETCH(QString, programa);
        QFETCH(QStringList, lineas);
        QTemporaryDir dir;
        const QString raiz = dir.filePath(programa);
        Carpeta(programa, raiz);
        // The drive list returns only the temporary folder, so the program's folder is reached
        // through it; the lambda captures dir by reference.
        vb::SetDriveProvider([&dir] { return QStringList{dir.path()}; });

        MostrarWImport(programa);
        WImport& carpeta = vb::Instance<WImport>();
        carpeta.DLB->SetPath(raiz);
        // Messages are cleared so that the check below sees only what BAceptar_Click raised, and
        // any texts are printed if it fails.
        e_.mensajes.clear();
        carpeta.BAceptar_Click();
        QVERIFY2(e_.mensajes.isEmpty(), qPrintable(e_.Textos().join('\n')));
        WImport2& w = vb::Instance<WImport2>();
        QVERIFY(w.isVisible());
        QCOMPARE(w.Programa, programa);
        const QStringList vistas = LineasConcursos(w);
        QCOMPARE(vistas, lineas);

        // Checking CBTodos selects every contest line before the import.
        w.CBTodos->click();
        w.BAceptar_Click();
        QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("ImportOK")});
        QVERIFY(!w.isVisible());
        // Two contests with one contact each give two contacts in all.
        QCOMPARE(Contactos(), 2);
        QCOMPARE(Contadores(), Recuento());
        vb::SetDriveProvider({});
    }
};

QTEST_MAIN(TstImportarCarpetas)
#include "tst_importarcarpetas.moc"
