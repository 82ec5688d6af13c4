/*
 * Tests the record-number look-ups and RellenarCamposNulos of radio/Registros on test databases
 * that AbrirBasesDePrueba opens in a new ProgramFolder for each test. init clears the global
 * UltimoNroRegistro, so every case starts with no known last number.
 */
#include <QtTest>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "db/Recordset.h"
#include "radio/Registros.h"

// The record-number look-ups and the filler of empty fields, on a real log.
class TestRegistros : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFolder> carpeta;

    // Leaves the numbers 7, 12 and 3 in that stored order. Number 20 is inserted and then deleted,
    // so the highest remaining number is 12.
    void tresContactos() {
        BDLog.execute(
            "INSERT INTO Log (NroRegistro, Estacion) VALUES (7, 'EA3AAA'), (12, 'EA3BBB'), (3, 'EA3CCC'), "
            "(20, 'EA3DDD')");
        BDLog.execute("DELETE FROM Log WHERE NroRegistro = 20");
    }

private slots:
    void init() {
        carpeta = std::make_unique<ProgramFolder>();
        AbrirBasesDePrueba(*carpeta);
        UltimoNroRegistro = 0;
    }
    void cleanup() {
        CerrarBasesDePrueba();
        carpeta.reset();
    }

    // The trace is 0 on the empty log, then 12 read from the log. With the global set to 57, the
    // answer is 57 even though 80 is stored. With the global cleared again, the answer is 80.
    void ultimoRegistro() {
        QCOMPARE(ObtenerUltimoRegistro(), 0);
        tresContactos();
        QCOMPARE(ObtenerUltimoRegistro(), 12);
        // The answer read from the log is not kept.
        QCOMPARE(UltimoNroRegistro, 0);
        // A known number is taken as it stands, whatever the log now holds.
        UltimoNroRegistro = 57;
        BDLog.execute("INSERT INTO Log (NroRegistro, Estacion) VALUES (80, 'EA3EEE')");
        QCOMPARE(ObtenerUltimoRegistro(), 57);
        UltimoNroRegistro = 0;
        QCOMPARE(ObtenerUltimoRegistro(), 80);
    }

    void existeRegistro_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("existe");
        QTest::newRow("stored") << 12 << true;
        QTest::newRow("lowest") << 3 << true;
        QTest::newRow("deleted") << 20 << false;
        QTest::newRow("never used") << 5 << false;
        QTest::newRow("zero") << 0 << false;
        QTest::newRow("negative") << -7 << false;
    }

    void existeRegistro() {
        QFETCH(int, numero);
        QFETCH(bool, existe);
        tresContactos();
        QCOMPARE(ExisteRegistro(numero), existe);
    }

    // Only three fields are set on the new record. The checks show that RellenarCamposNulos gives
    // a single blank to Estacion, an empty text to Nombre, false to SWL and 0 to ZonaCQ, and
    // leaves the three set fields as they were.
    void rellenarCamposNulos() {
        db::Recordset rs = BDLog.openRecordset("SELECT * FROM Log");
        rs.addNew();
        rs.setField("Frecuencia", 7.05);
        rs.setField("Observacio", "keep");
        rs.setField("Random", true);
        RellenarCamposNulos(rs);
        QCOMPARE(rs.field("Estacion").toString(), QString(" "));
        QCOMPARE(rs.field("Nombre").toString(), QString(""));
        QVERIFY(!rs.field("Nombre").isNull());
        QCOMPARE(rs.field("SWL").toBool(), false);
        QVERIFY(!rs.field("SWL").isNull());
        QCOMPARE(rs.field("ZonaCQ").toInt(), 0);
        QVERIFY(!rs.field("ZonaCQ").isNull());
        QCOMPARE(rs.field("Frecuencia").toDouble(), 7.05);
        QCOMPARE(rs.field("Observacio").toString(), QString("keep"));
        QCOMPARE(rs.field("Random").toBool(), true);
        rs.update();

        // Stored, every column holds a value; the record number comes from the engine.
        db::Recordset leido = BDLog.openRecordset("SELECT * FROM Log");
        QVERIFY(!leido.eof());
        for (int i = 0; i < leido.fieldCount(); ++i) QVERIFY2(!leido.field(i).isNull(), qPrintable(leido.fieldName(i)));
        // Appending '' reads the stored date back as text, which must equal db::kEmptyDate.
        QCOMPARE(BDLog.scalar("SELECT HoraFin || '' FROM Log").toString(), QString(db::kEmptyDate));
        QCOMPARE(BDLog.scalar("SELECT FechaHora || '' FROM Log").toString(), QString(db::kEmptyDate));
        QCOMPARE(BDLog.scalar("SELECT NroRegistro FROM Log").toInt(), 1);
    }
};

QTEST_MAIN(TestRegistros)
#include "tst_registros.moc"
