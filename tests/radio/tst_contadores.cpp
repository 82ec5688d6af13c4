/*
 * Checks the contact counters that the log keeps per band, key and propagation class in the
 * locators and EntidadesDXCC tables. init gives each test freshly opened test databases in a new
 * ProgramFolder, and any message box is answered with OK. Contacts go in through
 * ActualizarContadoresAlAnyadir on a buffered row, as a writer adds them. Results are compared as
 * one flattened text of both counter tables. Table-driven cases fix which contacts count and under
 * which keys. Other tests require RecalcularContadores to rebuild the same counters from the log,
 * to fill the log's empty fields with fillers, and to leave every other value alone.
 */
#include <QApplication>
#include <QtTest>

#include "BasesDePrueba.h"
#include "LogGenerado.h"
#include "ProgramFolder.h"
#include "core/Estado.h"
#include "core/Globales.h"
#include "db/Recordset.h"
#include "platform/MsgBox.h"
#include "radio/Contadores.h"

namespace {

// Flattens both tables into one sorted, space-separated text of
// Banda/key/TipoPropa=NroQSOs:NroConfirmaciones entries, locator and entity rows alike, so a
// single comparison covers both. For example, 20 m./281/T=1:0 is one unconfirmed terrestrial
// contact with entity 281 on 20 m. With no rows, group_concat yields NULL, which converts to an
// empty QString.
QString Contadores() {
    return BDLog
        .scalar(
            "SELECT group_concat(k, ' ') FROM (SELECT Banda || '/' || Locator || '/' || TipoPropa || '=' || "
            "NroQSOs || ':' || NroConfirmaciones AS k FROM locators UNION ALL SELECT Banda || '/' || DXCC "
            "|| '/' || TipoPropa || '=' || NroQSOs || ':' || NroConfirmaciones FROM EntidadesDXCC "
            "ORDER BY 1)")
        .toString();
}

// FechaHora sits at index 0 and Anyadir never sets it, so each case's values line up with the
// columns from index 1 on.
const char* const kColumnas =
    "SELECT FechaHora, Estacion, Frecuencia, SWL, QSLR, TipoPropa, Locator, Completado, CodDXCC FROM Log";

// Adds a contact through the road every writer takes: fill, count, store.
void Anyadir(const QVariantList& valores) {
    // WHERE 0 selects nothing; the recordset only provides these columns for a new row.
    db::Recordset rs = BDLog.openRecordset(QString::fromLatin1(kColumnas) + " WHERE 0");
    rs.addNew();
    // Fields past the end of the list keep whatever addNew gave them.
    for (int i = 0; i < valores.size(); ++i) rs.setField(i + 1, valores[i]);
    // The counters read the buffered fields, so every value must be set before this call; update
    // then stores the row.
    ActualizarContadoresAlAnyadir(rs);
    rs.update();
}

}  // namespace

// Each test function, and each of its data rows, runs between init and cleanup, so no contact or
// counter carries over from one case to the next.
class TestContadores : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFolder> carpeta;

private slots:
    void init() {
        carpeta = std::make_unique<ProgramFolder>();
        AbrirBasesDePrueba(*carpeta);
        // Answering every message with OK keeps counting and rebuilding from waiting on a dialog.
        vb::SetMessageResponder([](const vb::MessageRecord&) { return int(vb::vbOK); });
    }
    void cleanup() {
        // The databases are closed before the folder they were opened from is released.
        CerrarBasesDePrueba();
        carpeta.reset();
    }

    // Only the upper-case NO, N and ? count as incomplete here: an empty text and a lower-case no
    // count as complete, so the check is case-sensitive.
    void completeness_data() {
        QTest::addColumn<QString>("completado");
        QTest::addColumn<bool>("completo");
        QTest::newRow("SI") << "SI" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("lower-case no") << "no" << true;
        QTest::newRow("NO") << "NO" << false;
        QTest::newRow("N") << "N" << false;
        QTest::newRow("question mark") << "?" << false;
    }
    void completeness() {
        QFETCH(QString, completado);
        QFETCH(bool, completo);
        QCOMPARE(EsQSOCompleto(completado), completo);
    }

    void countingRules_data() {
        // Estacion, Frecuencia, SWL, QSLR, TipoPropa, Locator, Completado, CodDXCC -> counters
        QTest::addColumn<QVariantList>("contacto");
        QTest::addColumn<QString>("contadores");
        // 14.2 falls in 20 m. The six-character square is counted by its first four characters,
        // JN11, and EA3QQQ counts as entity 281.
        QTest::newRow("square and entity") << QVariantList{"EA3QQQ", 14.2, false, "", "", "JN11CK", "SI", QVariant()}
                                           << "20 m./281/T=1:0 20 m./JN11/T=1:0";
        // A lower-case d in QSLR still confirms, so both rows read 1:1.
        QTest::newRow("confirmed in lower case")
            << QVariantList{"EA3QQQ", 14.2, false, "d", "", "JN11", "SI", QVariant()}
            << "20 m./281/T=1:1 20 m./JN11/T=1:1";
        // EME gives class E, and the B confirmation makes 1:1. K1QQ counts as entity 291 on 2 m.
        QTest::newRow("EME and SAT classes") << QVariantList{"K1QQ", 144.1, false, "B", "EME", "FN42", "", QVariant()}
                                             << "2 m./291/E=1:1 2 m./FN42/E=1:1";
        // Only the exact upper-case EME maps to E. An empty locator adds the entity row alone.
        QTest::newRow("lower-case eme is terrestrial")
            << QVariantList{"K1QQ", 144.1, false, "", "eme", "", "", QVariant()} << "2 m./291/T=1:0";
        // 435.1 lies in 70 cm., and SAT gives class S.
        QTest::newRow("satellite") << QVariantList{"K1QQ", 435.1, false, "", "SAT", "", "", QVariant()}
                                   << "70 cm./291/S=1:0";
        // A listener report adds nothing to either table.
        QTest::newRow("listener report") << QVariantList{"EA3QQQ", 14.2, true, "", "", "JN11", "", QVariant()} << "";
        QTest::newRow("not complete") << QVariantList{"EA3QQQ", 14.2, false, "", "", "JN11", "NO", QVariant()} << "";
        // 15.0 lies outside every band, so nothing is counted.
        QTest::newRow("outside every band")
            << QVariantList{"EA3QQQ", 15.0, false, "", "", "JN11", "", QVariant()} << "";
        // JN1 is no valid square, so there is no locator row, yet the entity is still counted.
        QTest::newRow("invalid locator counts the entity")
            << QVariantList{"EA3QQQ", 7.05, false, "", "", "JN1", "", QVariant()} << "40 m./281/T=1:0";
        // The stored code 29 is used instead of 281, which the call alone would give.
        QTest::newRow("own entity code wins")
            << QVariantList{"EA3QQQ", 7.05, false, "", "", "", "", 29} << "40 m./29/T=1:0";
        // Code 0 stands for no stored code, so the entity comes from the call: EA8AAA gives 29.
        QTest::newRow("code 0 takes the call")
            << QVariantList{"EA8AAA", 7.05, false, "", "", "", "", 0} << "40 m./29/T=1:0";
        // With no stored code and a call that yields no entity, and no locator, neither table gets
        // a row.
        QTest::newRow("no entity") << QVariantList{"XXXXXX", 7.05, false, "", "", "", "", 0} << "";
        // Ño is not one of the incomplete marks, so the contact counts.
        QTest::newRow("completion mark of another alphabet")
            << QVariantList{"EA3QQQ", 14.2, false, "", "", "JN11", "Ño", QVariant()}
            << "20 m./281/T=1:0 20 m./JN11/T=1:0";
        // ḃ is no confirmation and ÉME is not EME, so the class stays T at 1:0.
        QTest::newRow("confirmation of another alphabet")
            << QVariantList{"EA3QQQ", 14.2, false, "ḃ", "ÉME", "JN11", "", QVariant()}
            << "20 m./281/T=1:0 20 m./JN11/T=1:0";
        // Deliberate mend: a stored code wider than the counter's column is
        // no entity code; the call's entity counts.
        QTest::newRow("code of five digits takes the call")
            << QVariantList{"EA3QQQ", 7.05, false, "", "", "", "", 10000} << "40 m./281/T=1:0";
    }
    // Adds this case's contact and checks the counters. It then takes the contact out through
    // ActualizarContadoresAlBorrar before deleteRow, which must remove every row that the add
    // created.
    void countingRules() {
        QFETCH(QVariantList, contacto);
        QFETCH(QString, contadores);
        Anyadir(contacto);
        QCOMPARE(Contadores(), contadores);
        // Taking it out leaves the counters empty again.
        db::Recordset rs = BDLog.openRecordset(QString::fromLatin1(kColumnas));
        ActualizarContadoresAlBorrar(rs);
        rs.deleteRow();
        QCOMPARE(Contadores(), QString());
    }

    // The recount reads the stored texts its own way; it counts by the same
    // rules.
    void rebuildFollowsTheCountingRules_data() { countingRules_data(); }
    // Adds the contact twice and wipes the locator rows only, leaving the entity rows at 2. The
    // rebuild must then give 2:2 or 2:0 in both tables, so it replaces the entity counts rather
    // than adding to them.
    void rebuildFollowsTheCountingRules() {
        QFETCH(QVariantList, contacto);
        QFETCH(QString, contadores);
        Anyadir(contacto);
        Anyadir(contacto);
        BDLog.execute("DELETE FROM locators");
        RecalcularContadores();
        QCOMPARE(Contadores(), QString(contadores).replace("=1:1", "=2:2").replace("=1:0", "=2:0"));
    }

    // Three unconfirmed JN11 contacts make one row at 3:0. Subtracting a confirmed contact leaves
    // 2:0, with the confirmations held at zero rather than going negative. Adding a confirmed
    // contact with the six-character JN11AB lands on the same JN11 row at 3:1.
    void takingOutKeepsTheOthers() {
        for (const char* qslr : {"", "", ""}) Anyadir({"EA3QQQ", 14.2, false, qslr, "", "JN11", "", QVariant()});
        // A confirmed contact taken out of a row with no confirmations.
        RestarDeLocators(14.2, "JN11", "", "B");
        QCOMPARE(BDLog.scalar("SELECT NroQSOs || ':' || NroConfirmaciones FROM locators").toString(), QString("2:0"));
        SumarEnLocators(14.2, "JN11AB", "", "B");
        QCOMPARE(BDLog.scalar("SELECT NroQSOs || ':' || NroConfirmaciones FROM locators").toString(), QString("3:1"));
    }

    // Counts a generated log of 3000 contacts row by row with the writers' function, then requires
    // the rebuild to give the same text. It also requires that the rebuild shows only the
    // ActualizLocators status key and leaves no status visible.
    void rebuildEqualsCountingOneByOne() {
        GenerarLog(BDLog, 3000, 11);
        // Count them the way the writers do.
        BDLog.execute("DELETE FROM locators");
        BDLog.execute("DELETE FROM EntidadesDXCC");
        {
            // The scope ends the recordset before RecalcularContadores works on the log.
            db::Recordset rs = BDLog.openRecordset("SELECT * FROM Log");
            for (; !rs.eof(); rs.moveNext()) ActualizarContadoresAlAnyadir(rs);
        }
        const QString unoAUno = Contadores();
        QVERIFY(!unoAUno.isEmpty());
        // The first call takes the keys shown so far, so the later call sees only those the
        // rebuild shows.
        EstadoClavesMostradas();
        RecalcularContadores();
        QCOMPARE(Contadores(), unoAUno);
        QCOMPARE(EstadoClavesMostradas(), QStringList{"ActualizLocators"});
        QVERIFY(!EstadoVisible());
        // Every empty field was written with its filler.
        QCOMPARE(
            BDLog.scalar("SELECT count(*) FROM Log WHERE CodDXCC IS NULL OR HoraFin IS NULL OR Rig IS NULL").toInt(),
            0);
        // After the rebuild every row holds the fillers: the zero date in HoraFin and an empty
        // Rig.
        QCOMPARE(BDLog.scalar("SELECT count(*) FROM Log WHERE HoraFin = '1899-12-30 00:00:00' AND Rig = ''").toInt(),
                 3000);
    }

    // Every empty field is written with its filler, whether an index holds
    // its column or not, and nothing else in the log changes.
    void rebuildFillsEveryEmptyField_data() {
        // Each row names the columns to empty and, in the same order, the filler the rebuild must
        // write into each.
        QTest::addColumn<QStringList>("columnas");
        QTest::addColumn<QStringList>("rellenos");  // as SQL literals
        QTest::newRow("date, indexed") << QStringList{"FechaHora"} << QStringList{"'1899-12-30 00:00:00'"};
        QTest::newRow("call, indexed") << QStringList{"Estacion"} << QStringList{"' '"};
        QTest::newRow("bare call, indexed") << QStringList{"SoloIndicativo"} << QStringList{"''"};
        QTest::newRow("a report") << QStringList{"SuRST"} << QStringList{"''"};
        QTest::newRow("entity code") << QStringList{"CodDXCC"} << QStringList{"0"};
        QTest::newRow("last column") << QStringList{"Diploma10"} << QStringList{"''"};
        QTest::newRow("end time and bare call")
            << QStringList{"HoraFin", "SoloIndicativo"} << QStringList{"'1899-12-30 00:00:00'", "''"};
    }
    // Builds two dumps of the whole log in NroRegistro order. One quotes every column as stored;
    // in the other, the chosen columns are wrapped in coalesce with their fillers. After the
    // rebuild the plain dump must equal the expected one, which shows that nothing else changed.
    // The database must also report no integrity problems.
    void rebuildFillsEveryEmptyField() {
        QFETCH(QStringList, columnas);
        QFETCH(QStringList, rellenos);
        GenerarLog(BDLog, 200, 7);
        RecalcularContadores();  // fills the generated log's own empty fields
        for (const QString& c : columnas)
            BDLog.execute(QString("UPDATE Log SET %1 = NULL WHERE NroRegistro % 7 = 3").arg(c));
        QStringList leidas;
        QStringList esperadas;
        // Every column of Log takes part, so a column that is not listed is compared as stored.
        for (const db::FieldDef& f : BDLog.tableDef("Log").fields) {
            const qsizetype i = columnas.indexOf(f.name);
            leidas << "quote(" + f.name + ")";
            esperadas << (i < 0 ? leidas.last() : QString("quote(coalesce(%1, %2))").arg(f.name, rellenos[i]));
        }
        // Joins each row's column expressions with | and the rows with newlines into one text for
        // the table.
        const auto volcado = [](const QStringList& columnas) {
            return BDLog
                .scalar(QString("SELECT group_concat(f, x'0a') FROM (SELECT %1 AS f FROM Log ORDER BY NroRegistro)")
                            .arg(columnas.join(" || '|' || ")))
                .toString();
        };
        const QString esperado = volcado(esperadas);
        // Makes sure the nulls were really written, so the final comparison cannot pass without
        // the rebuild doing anything.
        QVERIFY(esperado != volcado(leidas));
        RecalcularContadores();
        QCOMPARE(volcado(leidas), esperado);
        QCOMPARE(BDLog.integrityProblems(), QStringList());
    }

    // Deliberate mend: a row longer than its columns, from another program's
    // file, is counted and filled like any other; it never stops the recount.
    void rebuildWithAnOverlongCall() {
        // One normal contact and one row whose 16-character call is inserted around the width
        // checks; the normal row's Estacion is then emptied. The rebuild must count both squares
        // and fill the empty call and every Rig. The long call must stay as it is, and neither row
        // gives an entity row.
        Anyadir({"EA3QQQ", 14.2, false, "", "", "JN11", "", QVariant()});
        // SinComprobarAnchos wraps the insert so that a call wider than its column can be stored.
        SinComprobarAnchos([] {
            BDLog.execute(
                "INSERT INTO Log (FechaHora, Estacion, Frecuencia, SWL, Locator, Completado) "
                "VALUES ('2003-05-10 10:00:00', 'EA3QQQ/P/QRP/XYZ', 7.05, 0, 'JN12', 'SI')");
        });
        BDLog.execute("UPDATE Log SET Estacion = NULL WHERE Estacion = 'EA3QQQ'");
        RecalcularContadores();
        QCOMPARE(Contadores(), QString("20 m./JN11/T=1:0 40 m./JN12/T=1:0"));
        QCOMPARE(BDLog.scalar("SELECT count(*) FROM Log WHERE Rig IS NULL OR Estacion IS NULL").toInt(), 0);
        QCOMPARE(BDLog.scalar("SELECT count(*) FROM Log WHERE Estacion = 'EA3QQQ/P/QRP/XYZ'").toInt(), 1);
    }

    // Deliberate mend: two spellings of one square are one counter row, the
    // first one's, as counting one by one makes it; the recount no longer
    // stops on them.
    void rebuildWithTwoSpellingsOfASquare() {
        // Both spellings fall in one row keyed by the first, lower-case jn11, at 2:1 next to
        // entity 281 at 2:1. The rebuild must produce the same text.
        Anyadir({"EA3QQQ", 14.2, false, "", "", "jn11ck", "", QVariant()});
        Anyadir({"EA3QQQ", 14.2, false, "B", "", "JN11AB", "", QVariant()});
        const QString unoAUno = Contadores();
        QCOMPARE(unoAUno, QString("20 m./281/T=2:1 20 m./jn11/T=2:1"));
        RecalcularContadores();
        QCOMPARE(Contadores(), unoAUno);
    }

    // A locator row with no contact behind it must be gone after the rebuild, and with nothing to
    // count, no status key is shown.
    void rebuildOfAnEmptyLog() {
        BDLog.execute("INSERT INTO locators VALUES ('20 m.', 'JN11', 'T', 1, 0)");
        EstadoClavesMostradas();
        RecalcularContadores();
        QCOMPARE(Contadores(), QString());
        QCOMPARE(EstadoClavesMostradas(), QStringList());
    }
};

// QTEST_MAIN creates the application object and runs each private slot, with its data rows, in
// declaration order.
QTEST_MAIN(TestContadores)
#include "tst_contadores.moc"
