// URELOC contests through the contest list window: which contests and bands
// its folder lists, how a band's contacts come in, and the question when
// they are in the log already.

#include <QDate>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "EscritorDbf.h"
#include "ImportacionDePrueba.h"
#include "PruebaPrincipal.h"
#include "core/Textos.h"
#include "exchange/ImportarURELOC.h"
#include "exchange/WImport2.h"
#include "radio/Indicativos.h"

namespace {

// The one date every participant and contact row here carries, so the expected start times and the
// "(05/03/1999)" text in lineas are derived from it.
const QDate kDia(1999, 3, 5);

// A participant table with its own row (none when `vacia`).
void Participantes(const QString& fichero, const QVariant& indicativo = "EA3AAA", const QVariant& fecha = kDia,
                   const QVariant& locator = "JN11CK", bool vacia = false) {
    // Writes a dBase table with call, date and locator columns in that file order; the importer
    // finds it by file name in the temporary folder.
    EscritorDbf t;
    t.campo("INDICATIVO", 'C', 12).campo("FECHA", 'D', 8).campo("LOCATOR", 'C', 6);
    if (!vacia) {
        // The first row takes the caller's values, and QVariant() leaves a field empty, as lineas
        // does for the call and the date.
        t.registro({indicativo, fecha, locator});
        // A second row with a different call, date and locator, so a test that finds EA3AAA and
        // JN11CK shows the importer took the first participant row and not a later one.
        t.registro({"EA9ZZZ", QDate(2000, 1, 1), "IM75AA"});
    }
    // The file replaces any table already at that path.
    t.guardar(fichero);
}

// One row of a band table, with its fields in the column order TablaQso writes; a null QVariant
// leaves that column empty.
struct Qso {
    QVariant fecha, hora, indi, env, rec, modo, locator;
};

// Builds a band's contact table with seven columns and, unless sinFrec, a numeric C_FREC column of
// width 9 with 3 decimals.
void TablaQso(const QString& fichero, const QList<Qso>& qsos, bool sinFrec = false) {
    EscritorDbf t;
    t.campo("C_FECHA", 'D', 8).campo("C_HORA", 'N', 5).campo("C_INDI", 'C', 12).campo("C_CONT_ENV", 'N', 5);
    t.campo("C_CONT_REC", 'N', 5).campo("C_MODO", 'C', 4).campo("C_LOCATOR", 'C', 6);
    // sinFrec drops C_FREC, which is how bandaEstropeada makes a table that lacks a column.
    if (!sinFrec) t.campo("C_FREC", 'N', 9, 3);
    for (const Qso& q : qsos) {
        QVariantList fila{q.fecha, q.hora, q.indi, q.env, q.rec, q.modo, q.locator};
        // Every row gets 145.5 MHz here, but contactos expects the band's own frequency, so the
        // stored frequency comes from the table's name and not from this column.
        if (!sinFrec) fila << 145.5;
        t.registro(fila);
    }
    t.guardar(fichero);
}

// Two contacts: 930 becomes 09:30, while 2460 has sixty minutes and becomes midnight of kDia for
// both start and end; the second contact's locator is null and its call "EA3-XYZ" goes through
// NormalizarIndicativo.
const QList<Qso> kDos{{kDia, 930, "F6ABC", 12, 7, "SSB", "JN03AA"}, {kDia, 2460, "EA3-XYZ", 13, 8, "CW", QVariant()}};

}  // namespace

// Each test function and each data row starts from a fresh import environment and an empty
// temporary folder, set up by init and torn down by cleanup.
class TstImportarURELOC : public QObject {
    Q_OBJECT

    EntornoImportacion e_;
    // Rebuilt in init and dropped in cleanup, which deletes the folder and every table a test
    // wrote into it.
    std::unique_ptr<QTemporaryDir> dir_;

    // Full path of a file in the current test's folder.
    QString F(const QString& nombre) const { return dir_->path() + QLatin1Char('/') + nombre; }

    // Unloads the single window first when it is loaded, so Show builds its list again from the
    // folder as it is now; Programa and Path must be set before Show, because lista reads the list
    // straight after this call.
    WImport2& Abrir() {
        WImport2& w = vb::Instance<WImport2>();
        if (w.Loaded()) w.Unload();
        w.Programa = QStringLiteral("URELOC");
        w.Path = dir_->path();
        // Clearing before Show keeps only the messages Show itself raises, such as the
        // NoConcursosTCC text that lista expects when nothing is listed.
        e_.mensajes.clear();
        w.Show();
        return w;
    }

    // Selects exactly the given list lines, presses Aceptar with a real mouse click and returns
    // the texts of the messages shown during that run.
    QStringList Importar(WImport2& w, const QList<int>& lineas) {
        // Without clearing, a selection left from an earlier run on the same window would add
        // lines to this import.
        w.LBConcursos->clearSelection();
        for (int i : lineas) w.LBConcursos->item(i)->setSelected(true);
        e_.mensajes.clear();
        QTest::mouseClick(w.BAceptar, Qt::LeftButton);
        return e_.Textos();
    }

private slots:
    // The environment opens before the folder is made, and cleanup closes it before the folder is
    // deleted.
    void init() {
        e_.Abrir();
        dir_ = std::make_unique<QTemporaryDir>();
    }
    void cleanup() {
        e_.Cerrar();
        dir_.reset();
    }

    // The files of a folder, and the lines they give: QSO table and
    // participant table of each, in list order.
    void lista_data() {
        // A leading "-" makes Participantes write a table that has the columns but no row.
        QTest::addColumn<QStringList>("participantes");  // "-" before a name: the table has no row
        // Band tables written with no rows, only so that their file names exist in the folder.
        QTest::addColumn<QStringList>("otros");
        // Each entry is IdConcurso and TablaParticipantes of one list line, joined by "/", in list
        // order.
        QTest::addColumn<QStringList>("entradas");  // QSO table/participant table
        // A participant table with no band file at all still gives three lines: VHF, UHF and SHF.
        QTest::newRow("March alone") << QStringList{"MARPART.DBF"} << QStringList{}
                                     << QStringList{"MarVhfFo/MarPart", "MarUhfFo/MarPart", "MarShfFo/MarPart"};
        // tac is written first, yet March comes first, and lower-case or mixed-case file names
        // give the same capitalised identifiers.
        QTest::newRow("Tacita after March, file names in any case")
            << QStringList{"tacpart.dbf", "MarPart.dbf"} << QStringList{}
            << QStringList{"MarVhfFo/MarPart", "MarUhfFo/MarPart", "MarShfFo/MarPart", "TacVhfFo/TacPart"};
        // MEM has no 50 MHz file and gets only three lines; ZZZ gets five, its FM line spelled
        // "ZzzvhfFm", and its 50 MHz line last.
        QTest::newRow("50 MHz only with its file")
            << QStringList{"MEMPAR.DBF", "ZZZPART.DBF"} << QStringList{"ZZZ50.DBF"}
            << QStringList{"MemVhfFo/MemPar", "MemUhfFo/MemPar", "MemShfFo/MemPar", "ZzzVhfFo/ZzzPart",
                           "ZzzvhfFm/ZzzPart", "ZzzUhfFo/ZzzPart", "ZzzShfFo/ZzzPart", "Zzz50/ZzzPart"};
        // An empty MEM participant table hides the contest even though MEM50.DBF exists, and CAVA
        // gives a single VHF line.
        QTest::newRow("a 50 MHz file without its contest's row")
            << QStringList{"-MEMPAR.DBF", "CAVAPAR.DBF"} << QStringList{"MEM50.DBF"}
            << QStringList{"CavVhfFo/CavaPar"};
        // Each of these two participant tables gives a contest of its own with two lines.
        QTest::newRow("IARU as two contests") << QStringList{"IARUHFPA.DBF", "QSLVHFPA.DBF"} << QStringList{}
                                             << QStringList{"IarUhfFo/IarUhfPa", "IarShfFo/IarUhfPa",
                                                            "QslVhfFo/QslVhfPa", "QslVhfFm/QslVhfPa"};
        // A band file with an empty participant table lists nothing.
        QTest::newRow("nothing to list") << QStringList{"-MARPART.DBF"} << QStringList{"MARVHFFO.DBF"}
                                         << QStringList{};
    }
    void lista() {
        QFETCH(QStringList, participantes);
        QFETCH(QStringList, otros);
        QFETCH(QStringList, entradas);
        for (const QString& p : participantes)
            Participantes(F(p.startsWith('-') ? p.mid(1) : p), "EA3AAA", kDia, "JN11CK", p.startsWith('-'));
        for (const QString& o : otros) TablaQso(F(o), {});
        WImport2& w = Abrir();
        QStringList vistas;
        // Walks the window's parallel arrays by list index, so those arrays must keep the order of
        // LBConcursos.
        for (int i = 0; i < w.LBConcursos->count(); ++i)
            vistas << w.IdConcurso[i] + QLatin1Char('/') + w.TablaParticipantes[i];
        QCOMPARE(vistas, entradas);
        // Aceptar is enabled only while the list has at least one line.
        QCOMPARE(w.BAceptar->isEnabled(), !entradas.isEmpty());
        // The NoConcursosTCC message appears only for an empty list, and no message appears
        // otherwise.
        QCOMPARE(e_.Textos(), entradas.isEmpty() ? QStringList{ObtenerTexto(QStringLiteral("NoConcursosTCC"))}
                                                 : QStringList{});
    }

    // The line: own call, contest, band and date of the first participant
    // row; an empty call or date leaves its place empty.
    void lineas() {
        Participantes(F("MARPART.DBF"));
        // The QSL contest's first row has a null call and a null date.
        Participantes(F("QSLVHFPA.DBF"), QVariant(), QVariant());
        WImport2& w = Abrir();
        // Line text is "call - contest [band] (dd/MM/yyyy)"; kDia shows as 05/03/1999.
        QCOMPARE(w.LBConcursos->item(0)->text(), QStringLiteral("EA3AAA - Combinado de Marzo [VHF] (05/03/1999)"));
        QCOMPARE(w.LBConcursos->item(3)->text(), QStringLiteral(" - QSL VHF ()"));
        // The FM line of the same contest shows the band as [FM].
        QCOMPARE(w.LBConcursos->item(4)->text(), QStringLiteral(" - QSL VHF [FM] ()"));
    }

    // A band's contacts: the band from the table's name (50 for the 6 m
    // tables), the time rule, exchange numbers as number text, own call and
    // locator from the participant row.
    void contactos_data() {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<double>("mhz");
        // Each row gives the table name to import and the frequency in MHz every contact of it
        // must carry.
        QTest::newRow("VHF") << "MarVhfFo" << 144.0;
        QTest::newRow("UHF") << "MarUhfFo" << 432.0;
        QTest::newRow("SHF") << "MarShfFo" << 1296.0;
        // The lower-case "vhf" in ZZZ's FM table still maps to 144 MHz.
        QTest::newRow("vhf in small letters") << "ZzzvhfFm" << 144.0;
        // Deliberate mend: the 6 m tables store 50, so that their contacts
        // count on a band.
        QTest::newRow("50 MHz") << "Zzz50" << 50.0;
    }
    void contactos() {
        QFETCH(QString, tabla);
        QFETCH(double, mhz);
        // March tables pair with MARPART.DBF; every other table here pairs with ZZZPART.DBF.
        const bool marzo = tabla.startsWith(QLatin1String("Mar"));
        Participantes(F(marzo ? "MARPART.DBF" : "ZZZPART.DBF"));
        // The file name is the upper-case identifier with .DBF, e.g. "MARVHFFO.DBF" for
        // "MarVhfFo".
        TablaQso(F(tabla.toUpper() + ".DBF"), kDos);
        WImport2& w = Abrir();
        int linea = -1;
        // Finds the list line whose identifier equals the table; if several matched, the last one
        // would be used.
        for (int i = 0; i < w.LBConcursos->count(); ++i)
            if (w.IdConcurso[i] == tabla) linea = i;
        QVERIFY(linea >= 0);
        // Only ImportOK is shown, so neither contact raised a question or an error.
        QCOMPARE(Importar(w, {linea}), QStringList{ObtenerTexto(QStringLiteral("ImportOK"))});
        QCOMPARE(Contactos(), 2);
        const QVariantMap a = Contacto(0), b = Contacto(1);
        // 930 read as HHMM gives 09:30, in UTC.
        QCOMPARE(a["FechaHora"].toDateTime(), QDateTime(kDia, QTime(9, 30), Qt::UTC));
        // 2460 is no valid time, so start and end both fall back to midnight of the row's date.
        QCOMPARE(b["FechaHora"].toDateTime(), QDateTime(kDia, QTime(0, 0), Qt::UTC));
        QCOMPARE(b["HoraFin"].toDateTime(), QDateTime(kDia, QTime(0, 0), Qt::UTC));
        QCOMPARE(a["Frecuencia"].toDouble(), mhz);
        QCOMPARE(b["Frecuencia"].toDouble(), mhz);
        // Exchange numbers come in as number text with a leading space, " 12" and " 7", not as
        // plain digits.
        QCOMPARE(a["SuRST"].toString(), QStringLiteral(" 12"));
        QCOMPARE(a["MiRST"].toString(), QStringLiteral(" 7"));
        // The own call and own locator come from the participant row and not from the band table.
        QCOMPARE(a["IndUsado"].toString(), QStringLiteral("EA3AAA"));
        QCOMPARE(b["MiLocator"].toString(), QStringLiteral("JN11CK"));
        QCOMPARE(a["Locator"].toString(), QStringLiteral("JN03AA"));
        QCOMPARE(b["Locator"].toString(), QString());
        QCOMPARE(b["Modo"].toString(), QStringLiteral("CW"));
        QCOMPARE(b["Estacion"].toString(), NormalizarIndicativo(QStringLiteral("EA3-XYZ")));
        // Deliberate mend: the base call of the stored call.
        QCOMPARE(b["SoloIndicativo"].toString(), ObtenerSoloIndicativo(b["Estacion"].toString()));
        // The counters as the import left them must agree with a recount of the stored log.
        const QString contados = Contadores();
        QCOMPARE(Recuento(), contados);
    }

    // A band imported already asks, naming its table: No goes on with the
    // next line, Cancel stops the run, Yes imports it again.
    void segundaImportacion_data() {
        QTest::addColumn<int>("respuesta");
        // Contacts the log must hold after the second run.
        QTest::addColumn<int>("contactos");
        // Whether the window has unloaded when the second run ends.
        QTest::addColumn<bool>("cierra");
        // Yes gives 2 from the first run, 2 more from VHF and the 1 UHF contact; No skips VHF,
        // giving 2 + 1; Cancel stops before UHF, leaving 2.
        QTest::newRow("Yes") << int(vb::vbYes) << 2 + 2 + 1 << true;
        QTest::newRow("No goes on") << int(vb::vbNo) << 2 + 1 << true;
        QTest::newRow("Cancel stops") << int(vb::vbCancel) << 2 << false;
    }
    void segundaImportacion() {
        QFETCH(int, respuesta);
        QFETCH(int, contactos);
        QFETCH(bool, cierra);
        Participantes(F("MARPART.DBF"));
        TablaQso(F("MARVHFFO.DBF"), kDos);
        // UHF gets one contact of its own, so the counts show whether the run reached that band.
        TablaQso(F("MARUHFFO.DBF"), {{kDia, 1200, "F6ABC", 1, 1, "SSB", "JN03AA"}});
        Importar(Abrir(), {0});
        QCOMPARE(Contactos(), 2);
        // The answer the environment gives to the question raised in the next run.
        e_.respuesta = respuesta;
        WImport2& w = Abrir();
        const QStringList mensajes = Importar(w, {0, 1});
        // The question is the LogYaImport text followed by the table's identifier in parentheses.
        QCOMPARE(mensajes.value(0), ObtenerTexto(QStringLiteral("LogYaImport")) + QStringLiteral("(MarVhfFo)"));
        QCOMPARE(Contactos(), contactos);
        QCOMPARE(!w.Loaded(), cierra);
        // A finished run adds ImportOK after the question; a cancelled run shows only the
        // question.
        QCOMPARE(mensajes.size(), cierra ? 2 : 1);
    }

    // The same contacts under another mode or band are no second import.
    void otraBandaNoPregunta() {
        // VHF and UHF hold the same two contacts, which differ only by band once stored.
        Participantes(F("MARPART.DBF"));
        TablaQso(F("MARVHFFO.DBF"), kDos);
        TablaQso(F("MARUHFFO.DBF"), kDos);
        // Both lines import in one run and raise no question.
        QCOMPARE(Importar(Abrir(), {0, 1}), QStringList{ObtenerTexto(QStringLiteral("ImportOK"))});
        // All four contacts are kept, two per band.
        QCOMPARE(Contactos(), 4);
    }

    // A damaged band: one message naming it, nothing of it stored, the
    // bands before it kept.
    void bandaEstropeada_data() {
        QTest::addColumn<QString>("dano");
        QTest::newRow("without C_Frec") << "column";
        QTest::newRow("cut") << "cut";
        QTest::newRow("zero bytes") << "zero";
        QTest::newRow("missing") << "missing";
    }
    void bandaEstropeada() {
        QFETCH(QString, dano);
        Participantes(F("MARPART.DBF"));
        TablaQso(F("MARVHFFO.DBF"), kDos);
        const QString uhf = F("MARUHFFO.DBF");
        // "column" writes UHF without its C_FREC column.
        TablaQso(uhf, kDos, dano == QLatin1String("column"));
        if (dano == QLatin1String("cut")) {
            QFile f(uhf);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // "cut" drops the last 30 bytes, so the file is shorter than its header says.
            QVERIFY(f.resize(f.size() - 30));
        }
        // "zero" leaves a file of zero bytes.
        if (dano == QLatin1String("zero")) EscritorDbf::guardar(uhf, QByteArray());
        // "missing" deletes the file while its line is still listed.
        if (dano == QLatin1String("missing")) QVERIFY(QFile::remove(uhf));
        WImport2& w = Abrir();
        // The UHF line's text is read before the run, because the error message must contain it.
        const QString uhfLinea = w.LBConcursos->item(1)->text();
        const QStringList mensajes = Importar(w, {0, 1, 2});
        QCOMPARE(mensajes.size(), 2);
        QVERIFY2(mensajes[0].contains(uhfLinea), qPrintable(mensajes[0]));
        QCOMPARE(mensajes[1], ObtenerTexto(QStringLiteral("ImportOK")));
        // Only VHF's two contacts remain; nothing of UHF is stored.
        QCOMPARE(Contactos(), 2);
        const QString contados = Contadores();
        // The counters must still agree with a recount after the damaged band.
        QCOMPARE(Recuento(), contados);
    }
};

MAREL_TEST_MAIN(TstImportarURELOC)
#include "tst_importarureloc.moc"
