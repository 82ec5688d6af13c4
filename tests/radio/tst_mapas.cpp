/*
 * Exercises the map, square and province look-ups of radio/Mapas against a fresh tablas.mdb for
 * each test. init sets the five map corner squares in the globals CuadriculaSupIzq and
 * CuadriculaInfDer, creates a ProgramFolder and opens its tablas.mdb exclusively into BDTablas.
 * cleanup closes RSTPEA before BDTablas, then drops the folder. Data-driven cases check which of
 * the four EstaEnMapa* functions accept a square, how ObtenerCuadriculaEste steps east, and how
 * ObtenerProvincia and ObtenerProvinciaTPEA answer. Other cases check that the Provincias and TPEA
 * tables agree and that the Europe square tables expand to the expected squares.
 */
#include <QtTest>

#include <QSet>

#include <memory>

#include "ProgramFolder.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "db/Recordset.h"
#include "radio/Locators.h"
#include "radio/Mapas.h"

namespace {

// Corner squares of the five map areas as the start-up sets them.
void EstablecerMapas() {
    // Each index here pairs with the same index in CuadriculaInfDer. As the enMapa rows show,
    // index 0 is the Europe map (HQ71 to LL47), index 2 North America (CP43 to GK19), index 3 Asia
    // (ending at QK55) and index 4 Australia (OI35 to SD07).
    CuadriculaSupIzq = {QStringLiteral("HQ71"), QStringLiteral("AR09"), QStringLiteral("CP43"), QStringLiteral("MO89"),
                        QStringLiteral("OI35")};
    CuadriculaInfDer = {QStringLiteral("LL47"), QStringLiteral("RA90"), QStringLiteral("GK19"), QStringLiteral("QK55"),
                        QStringLiteral("SD07")};
}

// Expands each Desde/Hasta row of a table into the squares from Desde, stepping east with
// ObtenerCuadriculaEste up to Hasta inclusive. For example, Desde IN80 and Hasta JN00 give IN80,
// IN90 and JN00.
QSet<QString> CuadriculasDeTabla(const QString& tabla) {
    QSet<QString> cuadriculas;
    db::Recordset rs = BDTablas.openRecordset(QStringLiteral("SELECT Desde, Hasta FROM %1 ORDER BY rowid").arg(tabla));
    for (; !rs.eof(); rs.moveNext()) {
        QString c = rs.text(QStringLiteral("Desde"));
        const QString hasta = rs.text(QStringLiteral("Hasta"));
        // A row of Maidenhead fields holds 18 × 10 = 180 squares east to west, so 180 steps go
        // once round the globe. A Hasta that is never met cannot loop forever.
        for (int paso = 0; paso < 180; ++paso) {
            cuadriculas.insert(c);
            if (c == hasta) break;
            c = ObtenerCuadriculaEste(c);
        }
        // A run that never reached Hasta empties the whole result, so the size checks in
        // cuadriculasEuropa fail instead of counting a wrong set.
        if (c != hasta) return {};
    }
    return cuadriculas;
}

}  // namespace

class TestMapas : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enMapa_data();
    void enMapa();
    void esquinasLeidasEnCadaLlamada();
    void cuadriculaEste_data();
    void cuadriculaEste();

    void provincia_data();
    void provincia();
    void provinciaTPEA_data();
    void provinciaTPEA();
    void provinciaTPEAGuardaLaFila();
    void poblaciones_data();
    void poblaciones();
    void datosTPEACoherentes();

    void cuadriculasEuropa();

private:
    // Owns the folder holding tablas.mdb. cleanup resets it only after every database handle on
    // that file is closed.
    std::unique_ptr<ProgramFolder> carpeta_;
};

void TestMapas::init() {
    EstablecerMapas();
    carpeta_ = std::make_unique<ProgramFolder>();
    BDTablas = db::Database::open(carpeta_->file(QStringLiteral("tablas.mdb")), db::OpenMode::Exclusive);
}

void TestMapas::cleanup() {
    // RSTPEA is the recordset ObtenerProvinciaTPEA keeps open (see provinciaTPEAGuardaLaFila), so
    // it is closed before the database it reads.
    RSTPEA.close();
    BDTablas.close();
    carpeta_.reset();
}

void TestMapas::enMapa_data() {
    QTest::addColumn<QString>("locator");
    QTest::addColumn<bool>("europa");
    QTest::addColumn<bool>("usa");
    QTest::addColumn<bool>("asia");
    QTest::addColumn<bool>("australia");

    QTest::newRow("IN80 Europe") << "IN80" << true << false << false << false;
    QTest::newRow("FN20 North America") << "FN20" << false << true << false << false;
    QTest::newRow("PM95 Asia") << "PM95" << false << false << true << false;
    QTest::newRow("QF56 Australia") << "QF56" << false << false << false << true;
    QTest::newRow("Europe north-west corner") << "HQ71" << true << false << false << false;
    QTest::newRow("Europe south-east corner") << "LL47" << true << false << false << false;
    // HQ72 lies one square north of the HQ71 corner, and HQ61 one square west, so both fall just
    // outside Europe.
    QTest::newRow("north of Europe") << "HQ72" << false << false << false << false;
    QTest::newRow("west of Europe") << "HQ61" << false << false << false << false;
    // Letters are compared as they stand, so a lower-case square belongs to no map.
    QTest::newRow("lower case") << "in80" << false << false << false << false;
    // Only the four-character square of a longer locator decides the map.
    QTest::newRow("six characters by square") << "IN80AB" << true << false << false << false;
    QTest::newRow("North America corners") << "CP43" << false << true << false << false;
    QTest::newRow("North America south-east") << "GK19" << false << true << false << false;
    QTest::newRow("east of North America") << "GK29" << false << false << false << false;
    QTest::newRow("Asia corner") << "QK55" << false << false << true << false;
    QTest::newRow("Australia to the end of field R") << "RI95" << false << false << false << true;
    QTest::newRow("Australia south-east row") << "RD07" << false << false << false << true;
    // RD06 is one square south of RD07, the Australia south-east row.
    QTest::newRow("south of Australia") << "RD06" << false << false << false << false;
    QTest::newRow("empty") << "" << false << false << false << false;
}

void TestMapas::enMapa() {
    QFETCH(QString, locator);
    QFETCH(bool, europa);
    QFETCH(bool, usa);
    QFETCH(bool, asia);
    QFETCH(bool, australia);
    QCOMPARE(EstaEnMapaEuropa(locator), europa);
    QCOMPARE(EstaEnMapaUSA(locator), usa);
    QCOMPARE(EstaEnMapaAsia(locator), asia);
    QCOMPARE(EstaEnMapaAustralia(locator), australia);
}

// Moving the Europe north-west corner from HQ71 one field north to HR71 brings HQ72 inside. This
// shows the corners are read from the global on every call. init restores them before the next
// test.
void TestMapas::esquinasLeidasEnCadaLlamada() {
    QVERIFY(!EstaEnMapaEuropa(QStringLiteral("HQ72")));
    CuadriculaSupIzq[0] = QStringLiteral("HR71");
    QVERIFY(EstaEnMapaEuropa(QStringLiteral("HQ72")));
}

void TestMapas::cuadriculaEste_data() {
    QTest::addColumn<QString>("cuadricula");
    QTest::addColumn<QString>("este");

    QTest::newRow("next digit") << "IN80"
                                << "IN90";
    QTest::newRow("next field") << "IN90"
                                << "JN00";
    // After field R the longitude field wraps back to A.
    QTest::newRow("across the date line") << "RN90"
                                          << "AN00";
    // Only the first four characters are used, and the answer is a four-character square.
    QTest::newRow("square of a locator") << "IN80AB"
                                         << "IN90";
    QTest::newRow("latitude stays") << "IN85"
                                    << "IN95";
}

void TestMapas::cuadriculaEste() {
    QFETCH(QString, cuadricula);
    QFETCH(QString, este);
    QCOMPARE(ObtenerCuadriculaEste(cuadricula), este);
}

void TestMapas::provincia_data() {
    QTest::addColumn<QString>("matricula");
    QTest::addColumn<QString>("nombre");

    QTest::newRow("Madrid") << "M"
                            << "Madrid";
    QTest::newRow("letter case ignored") << "gc"
                                         << "Las Palmas";
    QTest::newRow("Santa Cruz de Tenerife") << "TF"
                                            << "Santa Cruz de Tenerife";
    QTest::newRow("Baleares") << "PM"
                              << "Baleares";
    QTest::newRow("Ceuta") << "CE"
                           << "Ceuta";
    QTest::newRow("Melilla") << "ML"
                             << "Melilla";
    QTest::newRow("unknown code") << "XX"
                                  << "";
    QTest::newRow("empty") << ""
                           << "";
    // A text with quotes finds no province, so the code is matched as a plain value and does not
    // change the query.
    QTest::newRow("quote stays a value") << "M' OR '1'='1"
                                         << "";
}

void TestMapas::provincia() {
    QFETCH(QString, matricula);
    QFETCH(QString, nombre);
    QCOMPARE(ObtenerProvincia(matricula), nombre);
}

// The rows that provinciaTPEA stores end runs: a locator takes the first row whose TPEA_LOC is at
// or above it, and only when that row lies in the same square. For example, IN80CA reaches IN80DX
// and gives M,TO, while IN81DA passes IN81CX and reaches JN11AA, another square, so it gives "?".
// Texts other than six characters also give "?".
void TestMapas::provinciaTPEA_data() {
    QTest::addColumn<QString>("locator");
    QTest::addColumn<QString>("provincia");

    QTest::newRow("first run of a square") << "IN80AA"
                                           << "M";
    QTest::newRow("last subsquare of a run") << "IN80BX"
                                             << "M";
    QTest::newRow("run after it") << "IN80CA"
                                  << "M,TO";
    QTest::newRow("run outside Spain") << "IN80EM"
                                       << "?";
    QTest::newRow("last run of a square") << "IN80XX"
                                          << "TO";
    QTest::newRow("after the last row of its square") << "IN81DA"
                                                      << "?";
    QTest::newRow("square") << "IN81"
                            << "?";
    QTest::newRow("five characters") << "IN80A"
                                     << "?";
    QTest::newRow("lower case finds another square's row") << "in80aa"
                                                           << "?";
    QTest::newRow("longer text") << "IN80AAXX"
                                 << "M";
    QTest::newRow("beyond the last row") << "RR99XX"
                                         << "?";
    // The quote makes the text six characters long. The first row at or above it is IN80BX, so the
    // answer is M.
    QTest::newRow("quote stays a value") << "IN80A'"
                                         << "M";
}

void TestMapas::provinciaTPEA() {
    QFETCH(QString, locator);
    QFETCH(QString, provincia);
    // The table is emptied so that only the six rows below decide the answers. JN11AA is inserted
    // first, so the results hold only if the look-up goes by TPEA_LOC order rather than by
    // insertion order.
    BDTablas.execute(QStringLiteral("DELETE FROM TPEA"));
    const QList<QPair<QString, QString>> filas = {
        {"JN11AA", "B"}, {"IN80BX", "M"}, {"IN80DX", "M,TO"}, {"IN80FA", "?"}, {"IN80XX", "TO"}, {"IN81CX", "AV"},
    };
    for (const auto& [loc, pro] : filas)
        BDTablas.execute(QStringLiteral("INSERT INTO TPEA (TPEA_LOC, TPEA_PRO) VALUES (?, ?)"), {loc, pro});
    QCOMPARE(ObtenerProvinciaTPEA(locator), provincia);
}

// Uses the stored TPEA data. After a look-up, RSTPEA stays on the row found: that row is at or
// above the locator, in its square, and further rows follow in ascending order. A look-up past the
// last row leaves RSTPEA at eof.
void TestMapas::provinciaTPEAGuardaLaFila() {
    QCOMPARE(ObtenerProvinciaTPEA(QStringLiteral("IN80DK")), QStringLiteral("M"));
    QVERIFY(!RSTPEA.eof());
    const QString fila = RSTPEA.text(QStringLiteral("TPEA_LOC"));
    QVERIFY(fila >= QStringLiteral("IN80DK") && fila.startsWith(QStringLiteral("IN80")));
    // The kept set goes on past its first row, in ascending order.
    RSTPEA.moveNext();
    QVERIFY(!RSTPEA.eof());
    QVERIFY(RSTPEA.text(QStringLiteral("TPEA_LOC")) > fila);
    QCOMPARE(ObtenerProvinciaTPEA(QStringLiteral("RR99XX")), QStringLiteral("?"));
    QVERIFY(RSTPEA.eof());

    // A set held open does not keep tablas.mdb from being closed and
    // opened again exclusively, as its repair does.
    QCOMPARE(ObtenerProvinciaTPEA(QStringLiteral("IN80DK")), QStringLiteral("M"));
    // The close and exclusive reopen must succeed while RSTPEA still holds the set from the
    // look-up just before, and later look-ups must still work.
    BDTablas.close();
    BDTablas = db::Database::open(carpeta_->file(QStringLiteral("tablas.mdb")), db::OpenMode::Exclusive);
    QCOMPARE(ObtenerProvinciaTPEA(QStringLiteral("IN80DK")), QStringLiteral("M"));
}

void TestMapas::poblaciones_data() {
    QTest::addColumn<double>("latitud");
    QTest::addColumn<double>("longitud");
    QTest::addColumn<QString>("provincia");

    QTest::newRow("Madrid") << 40.4168 << -3.7038 << "M";
    QTest::newRow("Barcelona") << 41.3874 << 2.1686 << "B";
    QTest::newRow("Valencia") << 39.4699 << -0.3763 << "V";
    QTest::newRow("Sevilla") << 37.3891 << -5.9845 << "SE";
    QTest::newRow("Zaragoza") << 41.6488 << -0.8891 << "Z";
    QTest::newRow("Bilbao") << 43.2630 << -2.9350 << "BI";
    QTest::newRow("A Coruna") << 43.3623 << -8.4115 << "C";
    QTest::newRow("Ourense") << 42.3358 << -7.8639 << "OR";
    QTest::newRow("Oviedo") << 43.3614 << -5.8494 << "O";
    QTest::newRow("Santander") << 43.4623 << -3.8099 << "S";
    QTest::newRow("Logrono") << 42.4627 << -2.4450 << "LO";
    QTest::newRow("Girona") << 41.9794 << 2.8214 << "GI";
    QTest::newRow("Toledo") << 39.8628 << -4.0273 << "TO";
    QTest::newRow("Palma") << 39.5696 << 2.6502 << "PM";
    QTest::newRow("Mahon") << 39.8885 << 4.2658 << "PM";
    QTest::newRow("Las Palmas de Gran Canaria") << 28.1235 << -15.4363 << "GC";
    QTest::newRow("Arrecife") << 28.9630 << -13.5477 << "GC";
    QTest::newRow("Santa Cruz de Tenerife") << 28.4636 << -16.2518 << "TF";
    QTest::newRow("Ceuta") << 35.8894 << -5.3213 << "CE";
    QTest::newRow("Melilla") << 35.2923 << -2.9381 << "ML";
    QTest::newRow("Llivia, enclave in France") << 42.4646 << 1.9806 << "GI";
    QTest::newRow("Isla de Alboran") << 35.9392 << -3.0347 << "AL";
    QTest::newRow("Columbretes") << 39.8967 << 0.6856 << "CS";
    QTest::newRow("La Restinga, El Hierro") << 27.6383 << -17.9833 << "TF";
    QTest::newRow("Lisboa") << 38.7223 << -9.1393 << "?";
    QTest::newRow("Andorra la Vella") << 42.5063 << 1.5218 << "?";
    QTest::newRow("Perpignan") << 42.6887 << 2.8948 << "?";
    QTest::newRow("Bay of Biscay") << 44.5 << -4.0 << "?";
}

// Each place is turned into a locator by CoordenadasALocator and looked up in the stored TPEA. The
// rows cover islands, enclaves and points just across the border or at sea; the last group must
// give "?".
void TestMapas::poblaciones() {
    QFETCH(double, latitud);
    QFETCH(double, longitud);
    QFETCH(QString, provincia);
    QCOMPARE(ObtenerProvinciaTPEA(CoordenadasALocator(latitud, longitud)), provincia);
}

// Provincias must hold 52 distinct codes, each with a name. TPEA keys must be valid upper-case
// six-character locators in strictly rising order, which also rules out duplicates. Each TPEA
// province must be "?" or a known code, and every known code must be used at least once.
void TestMapas::datosTPEACoherentes() {
    QSet<QString> matriculas;
    for (db::Recordset rs = BDTablas.openRecordset(QStringLiteral("SELECT Matricula, Nombre FROM Provincias"));
         !rs.eof(); rs.moveNext()) {
        QVERIFY(!rs.text(QStringLiteral("Nombre")).isEmpty());
        matriculas.insert(rs.text(QStringLiteral("Matricula")));
    }
    QCOMPARE(matriculas.size(), 52);

    QSet<QString> usadas;
    QString anterior;
    for (db::Recordset rs =
             BDTablas.openRecordset(QStringLiteral("SELECT TPEA_LOC, TPEA_PRO FROM TPEA ORDER BY TPEA_LOC"), {},
                                    db::RecordsetType::ForwardOnly);
         !rs.eof(); rs.moveNext()) {
        const QString loc = rs.text(QStringLiteral("TPEA_LOC"));
        const QString pro = rs.text(QStringLiteral("TPEA_PRO"));
        QVERIFY2(EsLocator6Valido(loc) && loc == loc.toUpper(), qPrintable(loc));
        QVERIFY2(loc > anterior, qPrintable(loc));
        QVERIFY2(pro == QLatin1String("?") || matriculas.contains(pro), qPrintable(loc + QLatin1Char(' ') + pro));
        usadas.insert(pro);
        anterior = loc;
    }
    usadas.remove(QStringLiteral("?"));
    QCOMPARE(usadas, matriculas);
}

// The Europe map from HQ71 to LL47 spans 3 + 30 + 5 = 38 squares of longitude (H7 to L4) and 2 +
// 40 + 3 = 45 squares of latitude (Q1 down to L7). So 38 × 45 = 1710 distinct squares, all inside
// the map, means the sea table covers the whole rectangle.
void TestMapas::cuadriculasEuropa() {
    const QSet<QString> mar = CuadriculasDeTabla(QStringLiteral("CuadEurMar"));
    const QSet<QString> tierra = CuadriculasDeTabla(QStringLiteral("CuadEurTerr"));
    QCOMPARE(mar.size(), 38 * 45);
    for (const QString& c : mar) QVERIFY2(EsLocatorValido(c) && EstaEnMapaEuropa(c), qPrintable(c));
    QVERIFY(tierra.size() > 1000);
    // QSet::contains with a set checks that every land square is also in the sea table.
    QVERIFY(mar.contains(tierra));
    for (const char* c : {"IN80", "JN11", "IO91", "KO85", "IL18", "HP84", "LL47"})
        QVERIFY2(tierra.contains(QLatin1String(c)), c);
    for (const char* c : {"IN35", "IO12", "HN97"})
        QVERIFY2(mar.contains(QLatin1String(c)) && !tierra.contains(QLatin1String(c)), c);
}

QTEST_GUILESS_MAIN(TestMapas)
#include "tst_mapas.moc"
