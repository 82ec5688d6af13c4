/*
 * Tests the look-up that turns a call sign into its entity, zones, continent and coordinates by
 * scoring the patterns in the Paises table of tablas.mdb. A Tablas object opens the table, fills
 * it with hand-made Fila rows built by Patron and empties the look-up cache. Most tests then read
 * the DatosPais that ObtenerDatosPais or BuscarEnPaises fills. BusquedaLineal scores every row of
 * the first character with PuntuarPatron as a reference, and both the random tables and the
 * shipped table must give the same record through the indexed search. The rest fix the scoring,
 * the text taken from a call with strokes, equivalence rewriting, the per-character cache and
 * squares from coordinates.
 */
#include <QRandomGenerator>
#include <QtTest>

#include <memory>
#include <optional>

#include "ProgramFolder.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "radio/DatosPais.h"
#include "radio/Locators.h"

namespace {

// One Paises row in column order; QVariant lets a test store NULL as well as text or numbers.
struct Fila {
    QVariant indicat;
    QVariant equiv;
    QVariant dxcc;
    QVariant cq;
    QVariant contin;
    QVariant latitud;
    QVariant longitud;
    QVariant itu;
    QVariant nomArea;
    QVariant codigo;
};

// A row that names itself by its entity code.
Fila Patron(const QString& indicat, int codigo, const QString& equiv = QString()) {
    return {indicat,
            equiv.isEmpty() ? QVariant() : QVariant(equiv),
            QStringLiteral("D%1").arg(codigo),
            QString::number(codigo % 40 + 1),
            QStringLiteral("EU"),
            40.5,
            -3.25,
            QString::number(codigo % 75 + 1),
            QStringLiteral("Area %1").arg(codigo),
            codigo};
}

// A program folder whose tablas.mdb is open in BDTablas, its table Paises
// holding the given rows in the given order; the cache starts empty.
class Tablas {
public:
    // Opens tablas.mdb from a new ProgramFolder in exclusive mode. With vaciar false the shipped
    // rows stay, which the tests on real data rely on. The cache is emptied after loading, so no
    // character read from an earlier table survives.
    explicit Tablas(const QList<Fila>& filas = {}, bool vaciar = true) {
        BDTablas = db::Database::open(carpeta_.file(QStringLiteral("tablas.mdb")), db::OpenMode::Exclusive);
        if (vaciar) BDTablas.execute(QStringLiteral("DELETE FROM Paises"));
        Anyadir(filas);
        VaciarCachePaises();
    }
    // Emptying the cache before closing keeps later look-ups from using this table's rows.
    ~Tablas() {
        VaciarCachePaises();
        BDTablas.close();
    }
    // Inserts in one transaction, in list order. Order matters, because on equal scores the row
    // read first wins.
    static void Anyadir(const QList<Fila>& filas) {
        db::Transaction tx(BDTablas);
        for (const Fila& f : filas)
            BDTablas.execute(
                QStringLiteral("INSERT INTO Paises (Indicat, Equiv, DXCC, CQ, Contin, Latitud, Longitud, "
                               "ITU, NomArea, Codigo) VALUES (?,?,?,?,?,?,?,?,?,?)"),
                {f.indicat, f.equiv, f.dxcc, f.cq, f.contin, f.latitud, f.longitud, f.itu, f.nomArea, f.codigo});
        tx.commit();
    }

private:
    // Members are destroyed after the destructor body, so the folder still exists while BDTablas
    // closes.
    ProgramFolder carpeta_;
};

// ObtenerDatosPais is the full look-up, with call parsing and equivalences; this returns its
// record as a value.
DatosPais Buscar(const QString& indicativo) {
    DatosPais d;
    ObtenerDatosPais(indicativo, d);
    return d;
}

// Only trailing spaces go; leading blanks stay.
QString SinBlancosFinales(QString t) {
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    return t;
}

// The look-up as the plain scan of every cached row in order: the reference
// the indexed search must agree with.
class BusquedaLineal {
public:
    // A row as the reference holds it: texts trimmed at the end, NULL read as empty text or zero.
    struct FilaLeida {
        QString indicat, equiv, dxcc, cq, contin, itu, nomArea;
        double latitud, longitud;
        qint16 codigo;
    };

    // Loads once per character the rows whose first character matches, in rowid order, and keeps
    // them. Later calls return the stored vector, and std::map keeps earlier references valid as
    // characters are added. SQLite's NOCASE folds only ASCII letters, so an upper-case E also
    // loads rows starting with e.
    const std::vector<FilaLeida>& Filas(QChar letra) {
        auto it = filas_.find(letra);
        if (it != filas_.end()) return it->second;
        std::vector<FilaLeida>& v = filas_[letra];
        db::Statement st(BDTablas.connection(),
                         QStringLiteral("SELECT Indicat, Equiv, DXCC, CQ, Contin, Latitud, Longitud, ITU, NomArea, "
                                        "Codigo FROM Paises WHERE substr(Indicat, 1, 1) = ? COLLATE NOCASE "
                                        "ORDER BY rowid"));
        // The character is bound as a value, so quotes and LIKE or GLOB wildcards need no
        // escaping.
        st.bind(1, QString(letra));
        while (st.step())
            v.push_back({SinBlancosFinales(st.value(0).toString()), SinBlancosFinales(st.value(1).toString()),
                         SinBlancosFinales(st.value(2).toString()), SinBlancosFinales(st.value(3).toString()),
                         SinBlancosFinales(st.value(4).toString()), SinBlancosFinales(st.value(7).toString()),
                         SinBlancosFinales(st.value(8).toString()), st.value(5).toDouble(), st.value(6).toDouble(),
                         static_cast<qint16>(st.value(9).toInt())});
        return v;
    }

    // The record one look-up of the text fills.
    DatosPais Buscar(const QString& s) {
        DatosPais d;
        // s[0] needs a non-empty text; every caller here skips or never builds an empty one.
        const std::vector<FilaLeida>& filas = Filas(s[0]);
        int mejor = 0;
        const FilaLeida* elegida = nullptr;
        for (const FilaLeida& f : filas) {
            const int p = PuntuarPatron(s, f.indicat);
            if (p > mejor) {
                mejor = p;
                elegida = &f;
            }
        }
        if (elegida == nullptr) {
            d.DXCC = QStringLiteral("ErrorP") + s;
        } else if (!elegida->equiv.isEmpty()) {
            d.DXCC = elegida->indicat;
            d.Equiv = elegida->equiv;
        } else {
            d.DXCC = elegida->dxcc;
            d.CQ = elegida->cq;
            d.Contin = elegida->contin;
            d.ITU = elegida->itu;
            d.NomArea = elegida->nomArea;
            d.Latitud = elegida->latitud;
            d.Longitud = elegida->longitud;
            d.Codigo = elegida->codigo;
        }
        return d;
    }

private:
    // Rows per first character, kept for the object's lifetime; rows added to the table afterwards
    // are not seen.
    std::map<QChar, std::vector<FilaLeida>> filas_;
};

// Joins every DatosPais field into one text, so a single QCOMPARE shows any difference between two
// results.
QString Describir(const DatosPais& d) {
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
        .arg(d.DXCC, d.Equiv, d.CQ, d.Contin, d.ITU, d.NomArea)
        .arg(d.Latitud)
        .arg(d.Longitud)
        .arg(d.Codigo);
}

}  // namespace

class TstDatosPais : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void puntuarPatron_data();
    void puntuarPatron();
    void busquedaIndexadaIgualALineal();
    void mejorPuntuacion_data();
    void mejorPuntuacion();
    void textoBuscado_data();
    void textoBuscado();
    void posicionComodin_data();
    void posicionComodin();
    void aplicarEquivalencia_data();
    void aplicarEquivalencia();
    void equivalencias_data();
    void equivalencias();
    void primerCaracterLiteral_data();
    void primerCaracterLiteral();
    void caracterSinFilasNoSeGuarda();
    void cacheHastaVaciarla();
    void nulosYBlancos();
    void zonasYContinente_data();
    void zonasYContinente();
    void coordenadasALocator_data();
    void coordenadasALocator();
    void locatorEntidad();
    void esContinenteValido_data();
    void esContinenteValido();

    void datosReales_data();
    void datosReales();
    void datosRealesIndiceIgualALineal();
    void datosRealesLocatorEntidad();
};

// Emptying the cache here as well as in ~Tablas clears it after every test, whether or not the
// test built a Tablas.
void TstDatosPais::cleanup() { VaciarCachePaises(); }

// The rows fix the scale: 3 for each matching literal and 1 for each matching #, @, ? or *, so EA8
// gives 9 and EA#* gives 3+3+1+1 = 8. A differing literal scores 0, while a missed digit or letter
// stops the scoring and keeps the points so far. Only the first 16 places count, so 16 matching
// literals give 48.
void TstDatosPais::puntuarPatron_data() {
    QTest::addColumn<QString>("indicativo");
    QTest::addColumn<QString>("patron");
    QTest::addColumn<int>("puntos");
    QTest::newRow("literals") << "EA8QQQ"
                              << "EA8" << 9;
    QTest::newRow("digit then star") << "EA8QQQ"
                                     << "EA#*" << 8;
    QTest::newRow("digit") << "EA8QQQ"
                           << "EA#" << 7;
    QTest::newRow("star") << "EA8QQQ"
                          << "EA*" << 7;
    QTest::newRow("two literals") << "EA8QQQ"
                                  << "EA" << 6;
    QTest::newRow("letter and digit") << "EA8QQQ"
                                      << "E@#" << 5;
    QTest::newRow("literal differs") << "EA8QQQ"
                                     << "EB" << 0;
    QTest::newRow("digit misses: stops, not rejected") << "EAQQQ"
                                                       << "EA#" << 6;
    QTest::newRow("digit misses before a differing literal") << "EAQQQ"
                                                             << "EA#Z" << 6;
    QTest::newRow("letter misses") << "E8QQQ"
                                   << "E@" << 3;
    QTest::newRow("lower case is no letter") << "EaQQQ"
                                             << "E@" << 3;
    // The call is read as if a blank followed its end: ? matches that blank, # misses it, and a
    // literal against it rejects the pattern.
    QTest::newRow("any matches the blank beyond the end") << "K"
                                                          << "K?" << 4;
    QTest::newRow("digit misses the blank beyond the end") << "K"
                                                           << "K#" << 3;
    QTest::newRow("literal against the blank beyond the end") << "K"
                                                              << "KA" << 0;
    QTest::newRow("stroke suffix") << "VP8QQQ/G"
                                   << "VP8*/G" << 19;
    QTest::newRow("other stroke suffix") << "VP8QQQ/S"
                                         << "VP8*/G" << 9;
    QTest::newRow("stroke suffix, no stroke") << "VP8QQQG"
                                              << "VP8*/G" << 9;
    QTest::newRow("stroke suffix after the last stroke") << "VP8QQQ/G/P"
                                                         << "VP8*/G" << 9;
    QTest::newRow("empty stroke suffix") << "EA1QQQ/"
                                         << "EA*/" << 16;
    // A blank ends the pattern, so X is never compared, and a leading blank leaves nothing to
    // score.
    QTest::newRow("blank ends the pattern") << "EA8QQQ"
                                            << "EA8 X" << 9;
    QTest::newRow("leading blank") << "EA8QQQ"
                                   << " EA8" << 0;
    QTest::newRow("empty pattern") << "EA8QQQ"
                                   << "" << 0;
    QTest::newRow("star alone") << "EA8QQQ"
                                << "*" << 1;
    QTest::newRow("empty call") << ""
                                << "?" << 1;
    QTest::newRow("16 places at most") << "EAAAAAAAAAAAAAAAAAAA"
                                       << "EAAAAAAAAAAAAAAAAAAB" << 48;
    QTest::newRow("no star bonus past 16 places") << "EAAAAAAAAAAAAAAAAAAA"
                                                  << "EAAAAAAAAAAAAAAA*" << 48;
}

void TstDatosPais::puntuarPatron() {
    QFETCH(QString, indicativo);
    QFETCH(QString, patron);
    QFETCH(int, puntos);
    QCOMPARE(PuntuarPatron(indicativo, patron), puntos);
}

// Twelve rounds each load 150 random patterns starting with E, or with e in one case of twenty,
// and look up 600 random calls. Each call has up to 8 characters after the E, and every fiftieth
// call up to 19. The fixed seed makes every run the same.
void TstDatosPais::busquedaIndexadaIgualALineal() {
    // Random tables of patterns with wildcards anywhere, ties and blanks,
    // scored both ways on random calls.
    QRandomGenerator azar(20240501);
    const QString alfabetoPatron = QStringLiteral("EA18##@@??*/ Q");
    const QString alfabetoLlamada = QStringLiteral("EA18Q/ ");
    for (int ronda = 0; ronda < 12; ++ronda) {
        QList<Fila> filas;
        for (int n = 0; n < 150; ++n) {
            QString p = azar.bounded(20) == 0 ? QStringLiteral("e") : QStringLiteral("E");
            const int largo = static_cast<int>(azar.bounded(7));
            for (int i = 0; i < largo; ++i) p += alfabetoPatron[azar.bounded(alfabetoPatron.size())];
            // Codes 1 to 150, in insertion order, make each row recognisable in the result.
            filas << Patron(p, n + 1);
        }
        Tablas tablas(filas);
        BusquedaLineal lineal;
        for (int n = 0; n < 600; ++n) {
            QString s = QStringLiteral("E");
            const int largo = static_cast<int>(azar.bounded(n % 50 == 0 ? 20 : 9));
            for (int i = 0; i < largo; ++i) s += alfabetoLlamada[azar.bounded(alfabetoLlamada.size())];
            DatosPais indexada;
            // The reference takes the text raw, so BuscarEnPaises must score the text exactly as
            // given, with no call parsing.
            BuscarEnPaises(s, indexada);
            QCOMPARE(Describir(indexada), Describir(lineal.Buscar(s)));
        }
    }
}

// Patterns are inserted in the order listed with codes 1, 2, and so on; the expected code names
// the winner.
void TstDatosPais::mejorPuntuacion_data() {
    QTest::addColumn<QStringList>("patrones");
    QTest::addColumn<QString>("indicativo");
    QTest::addColumn<int>("codigo");
    QTest::newRow("more literals win") << QStringList{"EA#", "EA8"} << "EA8QQQ" << 2;
    QTest::newRow("more literals win, read first") << QStringList{"EA8", "EA#"} << "EA8QQQ" << 1;
    // EA? and EA# both score 7, so the row inserted first wins in either order.
    QTest::newRow("equal scores: first read") << QStringList{"EA?", "EA#"} << "EA8QQQ" << 1;
    QTest::newRow("equal scores: first read, other order") << QStringList{"EA#", "EA?"} << "EA8QQQ" << 1;
    QTest::newRow("star bonus") << QStringList{"EA#", "EA#*"} << "EA8QQQ" << 2;
    // EB is rejected at its second literal, while EA#Z keeps 6 from EA before the missed digit.
    QTest::newRow("digit miss keeps its score") << QStringList{"EB", "EA#Z"} << "EAQQQ" << 2;
    QTest::newRow("stroke suffix") << QStringList{"VP8", "VP8*/G"} << "VP8QQQ/G" << 2;
    QTest::newRow("stroke suffix missing: tie, first read") << QStringList{"VP8", "VP8*/G"} << "VP8QQQ/S" << 1;
}

// Checking both Codigo and the D-prefixed DXCC shows that the winning row's data was copied, not
// only its code.
void TstDatosPais::mejorPuntuacion() {
    QFETCH(QStringList, patrones);
    QFETCH(QString, indicativo);
    QFETCH(int, codigo);
    QList<Fila> filas;
    for (int i = 0; i < patrones.size(); ++i) filas << Patron(patrones[i], i + 1);
    Tablas tablas(filas);
    const DatosPais d = Buscar(indicativo);
    QCOMPARE(d.Codigo, codigo);
    QCOMPARE(d.DXCC, QStringLiteral("D%1").arg(codigo));
}

void TstDatosPais::textoBuscado_data() {
    // Each row tells by its code which text reached the table.
    QTest::addColumn<QString>("indicativo");
    QTest::addColumn<QString>("dxcc");
    // Against the table in textoBuscado, a trailing /P is dropped and EA1 matches; case and outer
    // blanks make no difference.
    QTest::newRow("suffix dropped") << "EA1QQQ/P"
                                    << "D1";
    QTest::newRow("lower case") << " ea1qqq/p "
                                << "D1";
    // The part before the stroke, F, is what the table sees.
    QTest::newRow("foreign prefix") << "F/EA1QQQ"
                                    << "D2";
    // A lone digit after the stroke takes the place of the call's digit, giving EA8 and code 3.
    QTest::newRow("call-area digit") << "EA1QQQ/8"
                                     << "D3";
    // R with the digit is read as UA1, code 4, and R1 alone likewise.
    QTest::newRow("Russian area digit reads UA") << "R3QQQ/1"
                                                 << "D4";
    QTest::newRow("Russian two characters") << "R1"
                                            << "D4";
    // U5 becomes UA5, which no row fits, so the error names the rewritten text.
    QTest::newRow("U and digit reads UA") << "U5"
                                          << "ErrorPUA5";
    // A bare EA before the stroke is looked up as EA itself, code 6, not as the call after it.
    QTest::newRow("bare Spanish prefix reads EA") << "EA/F5QQQ"
                                                  << "D6";
    QTest::newRow("VP8 with /G whole") << "VP8QQQ/G"
                                       << "D7";
    QTest::newRow("VP8 with /S whole") << "VP8QQQ/S"
                                       << "D18";
    QTest::newRow("FO with /M whole") << "FO5QQQ/M"
                                      << "D9";
    QTest::newRow("FO with /A whole") << "FO5QQQ/A"
                                      << "D10";
    QTest::newRow("SV with /A whole") << "SV2QQQ/A"
                                      << "D12";
    QTest::newRow("GM with /S whole") << "GM4QQQ/S"
                                      << "D14";
    QTest::newRow("FR with /T whole") << "FR5QQQ/T"
                                      << "D16";
    QTest::newRow("FR with any one character whole") << "FR5QQQ/X"
                                                     << "D17";
    // A two-character suffix goes through the prefix step instead: AB itself is looked up and
    // fails.
    QTest::newRow("SV with /AB through the prefix step") << "SV2QQQ/AB"
                                                         << "ErrorPAB";
    QTest::newRow("GM with /SX through the prefix step") << "GM4QQQ/SX"
                                                         << "ErrorPSX";
    QTest::newRow("FR with two characters through the prefix step") << "FR5QQQ/XY"
                                                                    << "ErrorPXY";
    // 4XQQQ0 needs a 0 where the call has only the blank past its end, so that literal rejects the
    // pattern.
    QTest::newRow("no stroke: looked up whole") << "4XQQQ"
                                                << "ErrorP4XQQQ";
    // Maritime and aeronautical mobile suffixes give ErrorQ, whatever the call's prefix.
    QTest::newRow("maritime mobile") << "EA1QQQ/MM"
                                     << "ErrorQ";
    QTest::newRow("aeronautical mobile") << "EA1QQQ/MA"
                                         << "ErrorQ";
    // Deliberate mend: "/AM" is aeronautical mobile too and must not fall
    // through to the Spanish prefix.
    QTest::newRow("aeronautical mobile, /AM") << "K1QQ/AM"
                                              << "ErrorQ";
    // MM1 is not exactly MM, so it is treated as a prefix and fails.
    QTest::newRow("MM1 is no maritime suffix") << "EA1QQQ/MM1"
                                               << "ErrorPMM1";
    // Malformed calls give numbered errors: digits in two places, an inner blank, and two strokes
    // left after the prefix step.
    QTest::newRow("digits far apart") << "EA1QQ2/P"
                                      << "Error1";
    QTest::newRow("inner blank") << "EA1 QQQ/P"
                                 << "Error2";
    QTest::newRow("two strokes left") << "F/EA1QQQ/8"
                                      << "Error3";
    // A stroke at either end, an empty text or only blanks leaves nothing to look up: ErrorP with
    // nothing after it.
    QTest::newRow("trailing stroke") << "EA1QQQ/"
                                     << "ErrorP";
    QTest::newRow("leading stroke") << "/EA1QQQ"
                                    << "ErrorP";
    QTest::newRow("empty") << ""
                           << "ErrorP";
    QTest::newRow("blanks") << "   "
                            << "ErrorP";
}

void TstDatosPais::textoBuscado() {
    QFETCH(QString, indicativo);
    QFETCH(QString, dxcc);
    Tablas tablas({Patron("EA1", 1), Patron("F", 2), Patron("EA8", 3), Patron("UA1", 4), Patron("EA", 6),
                   Patron("VP8*/G", 7), Patron("VP8*/S", 18), Patron("VP8", 8), Patron("FO*/M", 9), Patron("FO*/A", 10),
                   Patron("FO", 11), Patron("SV*/A", 12), Patron("SV", 13), Patron("GM*/S", 14), Patron("GM", 15),
                   Patron("FR", 17), Patron("FR*/T", 16), Patron("4XQQQ0", 19)});
    const DatosPais d = Buscar(indicativo);
    QCOMPARE(d.DXCC, dxcc);
    QVERIFY(d.Equiv.isEmpty());
    if (dxcc.startsWith(QLatin1String("Error"))) {
        // A failure writes nothing else.
        QVERIFY(d.CQ.isEmpty() && d.Contin.isEmpty() && d.ITU.isEmpty() && d.NomArea.isEmpty());
        QCOMPARE(d.Codigo, 0);
        QCOMPARE(d.Latitud, 0.0);
    }
}

// Positions count from 1 up to the first #, @, ? or *; 0 means the text has none.
void TstDatosPais::posicionComodin_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("posicion");
    QTest::newRow("digit first") << "EA#*" << 3;
    QTest::newRow("letter") << "E@" << 2;
    QTest::newRow("any") << "?" << 1;
    QTest::newRow("star") << "VP8*/G" << 4;
    QTest::newRow("none") << "EA8" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TstDatosPais::posicionComodin() {
    QFETCH(QString, texto);
    QFETCH(int, posicion);
    QCOMPARE(PosicionComodin(texto), posicion);
}

// #, @ and ? in the equivalence take the call's character at the place where the same wildcard
// first appears in the pattern, held in DXCC. A wildcard the pattern lacks, or a place past the
// call's end, adds nothing. For example, K#@* on K5ABC puts 5 at place 2 and A at place 3, so W@#*
// begins WA5.
void TstDatosPais::aplicarEquivalencia_data() {
    QTest::addColumn<QString>("indicativo");
    QTest::addColumn<QString>("patron");
    QTest::addColumn<QString>("equivalencia");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("digit and star") << "EH7QQQ"
                                    << "EH#*"
                                    << "EA#*"
                                    << "EA7QQQ";
    // With no wildcard, the equivalence is returned as it stands.
    QTest::newRow("no wildcard: the text itself") << "ZZ1QQ"
                                                  << "ZZ"
                                                  << "EA7"
                                                  << "EA7";
    QTest::newRow("letter and digit swapped") << "K5ABC"
                                              << "K#@*"
                                              << "W@#*"
                                              << "WA5BC";
    QTest::newRow("every wildcard reads its first place") << "EH7QQ"
                                                          << "EH??"
                                                          << "EA??"
                                                          << "EA77";
    QTest::newRow("wildcard missing from the pattern") << "EH7QQQ"
                                                       << "EH*"
                                                       << "EA#"
                                                       << "EA";
    QTest::newRow("place beyond the call") << "EH"
                                           << "EHQQ#"
                                           << "EA#"
                                           << "EA";
    // A closing * adds nothing when the pattern has no star, leaving EA.
    QTest::newRow("closing star, pattern without star") << "EH7QQQ"
                                                        << "EH#"
                                                        << "EA*"
                                                        << "EA";
    // A blank after * ends the equivalence, so the star closes it and X is dropped.
    QTest::newRow("star followed by blank closes") << "EH7QQQ"
                                                   << "EH*"
                                                   << "EA* X"
                                                   << "EA7QQQ";
    // A * with more text after it copies the call from the star's own place in the equivalence,
    // place 3, giving 7QQQ before the X. Past the call's end it copies nothing.
    QTest::newRow("inner star copies from its own place") << "EH7QQQ"
                                                          << "EH*"
                                                          << "EA*X"
                                                          << "EA7QQQX";
    QTest::newRow("inner star beyond the call") << "EH"
                                                << "EH*"
                                                << "EAQQ*X"
                                                << "EAQQX";
    // Literals after a wildcard are kept as written, and with no star the call's rest is not
    // copied.
    QTest::newRow("literals after the wildcard") << "EH7QQQ"
                                                 << "EH#*"
                                                 << "EA#B"
                                                 << "EA7B";
}

// Only DXCC is set, because AplicarEquivalencia takes the matched pattern from it.
void TstDatosPais::aplicarEquivalencia() {
    QFETCH(QString, indicativo);
    QFETCH(QString, patron);
    QFETCH(QString, equivalencia);
    QFETCH(QString, esperado);
    DatosPais d;
    d.DXCC = patron;
    QCOMPARE(AplicarEquivalencia(indicativo, d, equivalencia), esperado);
}

void TstDatosPais::equivalencias_data() {
    QTest::addColumn<QString>("indicativo");
    QTest::addColumn<QString>("dxcc");
    // Against the table in equivalencias, EH7QQQ becomes EA7QQQ through EA#*, and EA7 then scores
    // it as code 1.
    QTest::newRow("rewritten and looked up again") << "EH7QQQ"
                                                   << "D1";
    QTest::newRow("rewritten across first characters") << "Z7QQQ"
                                                       << "D1";
    // XX has an equivalence without wildcards, so the call is replaced by EA7 outright.
    QTest::newRow("text instead of the call") << "XX9ZZ"
                                              << "D1";
    // The quotes around an equivalence are dropped before it is used.
    QTest::newRow("quoted equivalence") << "Q1ZZ"
                                        << "D1";
    // YY rewrites to XX, and XX rewrites again to EA7.
    QTest::newRow("chain of two") << "YY9"
                                  << "D1";
    // A rewritten text that no row fits fails with that text after ErrorP.
    QTest::newRow("rewrite to a text without rows") << "WW1"
                                                    << "ErrorPNOPE";
    // QA* and QB* rewrite into each other, yet the look-up still ends, with ErrorPQA1.
    QTest::newRow("loop in the data ends") << "QA1"
                                           << "ErrorPQA1";
    // An empty equivalence, whether quoted or a lone quote, ends in ErrorP with nothing after it.
    QTest::newRow("rewrite to nothing ends") << "QC1"
                                             << "ErrorP";
    // Q alone fails because every Q pattern needs a literal where Q has only the blank past its
    // end.
    QTest::newRow("rewrite to a text no pattern fits") << "QE1"
                                                       << "ErrorPQ";
    QTest::newRow("lone quote ends") << "QD1"
                                     << "ErrorP";
}

// A rewritten look-up returns the final row's data with Equiv empty, as the code and area checks
// for D1 show.
void TstDatosPais::equivalencias() {
    QFETCH(QString, indicativo);
    QFETCH(QString, dxcc);
    Tablas tablas({Patron("EA7", 1), Patron("EH#*", 2, "EA#*"), Patron("Z#*", 3, "EA#*"), Patron("XX", 4, "EA7"),
                   Patron("Q1*", 5, "\"EA7\""), Patron("YY", 6, "XX"), Patron("WW", 7, "NOPE"), Patron("QA*", 8, "QB*"),
                   Patron("QB*", 9, "QA*"), Patron("QC", 10, "\"\""), Patron("QD", 11, "\""), Patron("QE", 12, "Q")});
    const DatosPais d = Buscar(indicativo);
    QCOMPARE(d.DXCC, dxcc);
    QVERIFY(d.Equiv.isEmpty());
    if (dxcc == QLatin1String("D1")) {
        QCOMPARE(d.Codigo, 1);
        QCOMPARE(d.NomArea, QStringLiteral("Area 1"));
    }
}

void TstDatosPais::primerCaracterLiteral_data() {
    // The first character goes into the query as a value, never as pattern
    // syntax: quotes and the wildcards of LIKE and GLOB are plain characters.
    QTest::addColumn<QString>("indicativo");
    QTest::addColumn<QString>("dxcc");
    QTest::newRow("quote") << "'A1"
                           << "D1";
    QTest::newRow("double quote") << "\"A1"
                                  << "D2";
    QTest::newRow("percent") << "%A1"
                             << "D3";
    // In LIKE or GLOB, _ and * would match any character or text; here they match only rows
    // starting with themselves, and there are none.
    QTest::newRow("underscore is not any character") << "_A1"
                                                     << "ErrorP_A1";
    QTest::newRow("star is not any text") << "*A1"
                                          << "ErrorP*A1";
    QTest::newRow("bracket") << "[A1"
                             << "D4";
    QTest::newRow("backslash") << "\\A1"
                               << "D5";
    // A first character outside ASCII is matched as itself too.
    QTest::newRow("non-ASCII") << QString::fromUtf8("ÑA1") << "D6";
}

// BuscarEnPaises receives the text raw, so these first characters reach the table query unchanged.
void TstDatosPais::primerCaracterLiteral() {
    QFETCH(QString, indicativo);
    QFETCH(QString, dxcc);
    Tablas tablas({Patron("'A", 1), Patron("\"A", 2), Patron("%A", 3), Patron("[A", 4), Patron("\\A", 5),
                   Patron(QString::fromUtf8("ÑA"), 6)});
    DatosPais d;
    BuscarEnPaises(indicativo, d);
    QCOMPARE(d.DXCC, dxcc);
}

// A character with no rows is not cached: BuscarLetraCargada gives 0 for K, and rows added later
// are found. Once K has rows it is cached as the first loaded character.
void TstDatosPais::caracterSinFilasNoSeGuarda() {
    Tablas tablas({Patron("EA", 1)});
    QCOMPARE(Buscar("K1QQ").DXCC, QStringLiteral("ErrorPK1QQ"));
    QCOMPARE(BuscarLetraCargada("K"), 0);
    // The next look-up of the character asks the database again.
    Tablas::Anyadir({Patron("K", 2)});
    QCOMPARE(Buscar("K1QQ").Codigo, 2);
    QCOMPARE(BuscarLetraCargada("K"), 1);
    // A cached character whose patterns all miss is still a failure.
    QCOMPARE(Buscar("EB1QQ").DXCC, QStringLiteral("ErrorPEB1QQ"));
}

// Rows are read once per character and kept, so an UPDATE after loading is not seen until
// VaciarCachePaises; after that, E is unloaded and code 9 appears. BuscarLetraCargada matches one
// exact character with its case, so e and EA give 0.
void TstDatosPais::cacheHastaVaciarla() {
    Tablas tablas({Patron("EA", 1), Patron("F", 2)});
    QCOMPARE(Buscar("F5QQQ").Codigo, 2);
    QCOMPARE(Buscar("EA1QQQ").Codigo, 1);
    // Characters are numbered in the order they were first needed.
    QCOMPARE(BuscarLetraCargada("F"), 1);
    QCOMPARE(BuscarLetraCargada("E"), 2);
    QCOMPARE(BuscarLetraCargada("e"), 0);
    QCOMPARE(BuscarLetraCargada("EA"), 0);

    BDTablas.execute(QStringLiteral("UPDATE Paises SET Codigo = 9 WHERE Indicat = 'EA'"));
    QCOMPARE(Buscar("EA1QQQ").Codigo, 1);
    VaciarCachePaises();
    QCOMPARE(BuscarLetraCargada("E"), 0);
    QCOMPARE(Buscar("EA1QQQ").Codigo, 9);
}

// The first row holds NULL in every field except the pattern, a DXCC and an area with trailing
// blanks. NULLs come back as empty texts and zeros, and the blanks are trimmed. The second row's
// pattern and equivalence end in blanks only, so it acts as a plain F with no equivalence.
void TstDatosPais::nulosYBlancos() {
    Fila conNulos{QStringLiteral("EA"), QVariant(), QStringLiteral("EA  "),    QVariant(), QVariant(), QVariant(),
                  QVariant(),           QVariant(), QStringLiteral("Spain  "), QVariant()};
    Fila conBlancos = Patron("F  ", 2, QStringLiteral("   "));
    Tablas tablas({conNulos, conBlancos});
    const DatosPais d = Buscar("EA1QQQ");
    QCOMPARE(d.DXCC, QStringLiteral("EA"));
    QCOMPARE(d.NomArea, QStringLiteral("Spain"));
    QVERIFY(d.CQ.isEmpty() && d.Contin.isEmpty() && d.ITU.isEmpty() && d.Equiv.isEmpty());
    QCOMPARE(d.Latitud, 0.0);
    QCOMPARE(d.Longitud, 0.0);
    QCOMPARE(d.Codigo, 0);
    // Trailing blanks of a pattern and of an equivalence do not count.
    QCOMPARE(Buscar("F5QQQ").Codigo, 2);
}

// A one-digit zone comes back padded with a leading blank, a field listing several zones gives
// ErrorZ and the list, and an empty zone gives two blanks. A failed look-up returns its error text
// as both zone and continent, code 0 and no square.
void TstDatosPais::zonasYContinente_data() {
    QTest::addColumn<QString>("indicativo");
    QTest::addColumn<QString>("zonaCQ");
    QTest::addColumn<QString>("continente");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("locator");
    QTest::newRow("one-digit zone") << "EA1QQQ"
                                    << " 5"
                                    << "EU" << 281 << "IN80DJ";
    QTest::newRow("two-digit zone") << "F5QQQ"
                                    << "14"
                                    << "EU" << 227 << "JJ00AA";
    QTest::newRow("several zones") << "K1QQ"
                                   << "ErrorZ3,4,5"
                                   << "NA" << 291 << "AA00AA";
    QTest::newRow("empty zone") << "G4QQQ"
                                << "  "
                                << "" << 223 << "JJ00AA";
    QTest::newRow("failure text") << "EA1QQQ/MM"
                                  << "ErrorQ"
                                  << "ErrorQ" << 0 << "";
    QTest::newRow("no pattern") << "JA1QQQ"
                                << "ErrorPJA1QQQ"
                                << "ErrorPJA1QQQ" << 0 << "";
}

// EstimarLocator turns the entity's stored coordinates into a square, so F and G, both at 0 and 0,
// give JJ00AA.
void TstDatosPais::zonasYContinente() {
    QFETCH(QString, indicativo);
    QFETCH(QString, zonaCQ);
    QFETCH(QString, continente);
    QFETCH(int, codigo);
    QFETCH(QString, locator);
    Tablas tablas({{"EA", {}, "EA", "5", "EU", 40.4, -3.7, "37", "Spain", 281},
                   {"F", {}, "F", "14", "EU", 0.0, 0.0, "27", "France", 227},
                   {"K", {}, "K", "3,4,5", "NA", -90.0, -180.0, "6,7,8", "United States", 291},
                   {"G", {}, "G", {}, {}, 0.0, 0.0, {}, "England", 223}});
    QCOMPARE(ObtenerZonaCQ(indicativo), zonaCQ);
    QCOMPARE(ObtenerContinente(indicativo), continente);
    QCOMPARE(ObtenerCodigoDXCC(indicativo), codigo);
    QCOMPARE(EstimarLocator(indicativo), locator);
}

// Maidenhead squares: fields of 20 by 10 degrees from 180 W and 90 S, squares of 2 by 1 degrees,
// subsquares of 5 by 2.5 minutes. For Madrid, longitude 176.3 after the shift gives field I,
// square 8 and 18 minutes, which makes D. Latitude 130.4 gives N, 0 and 24 minutes, which makes J:
// IN80DJ.
void TstDatosPais::coordenadasALocator_data() {
    QTest::addColumn<double>("latitud");
    QTest::addColumn<double>("longitud");
    QTest::addColumn<QString>("locator");
    QTest::newRow("origin") << 0.0 << 0.0 << "JJ00AA";
    QTest::newRow("Madrid") << 40.4 << -3.7 << "IN80DJ";
    QTest::newRow("south-west corner") << -90.0 << -180.0 << "AA00AA";
    QTest::newRow("near the north-east corner") << 89.99 << 179.99 << "RR99XX";
    QTest::newRow("Fiji") << -17.78 << 177.92 << "RH82XF";
}

void TstDatosPais::coordenadasALocator() {
    QFETCH(double, latitud);
    QFETCH(double, longitud);
    QFETCH(QString, locator);
    QCOMPARE(CoordenadasALocator(latitud, longitud), locator);
}

// The EA row's coordinates give IN80DJ, and the EB row with the same code at 0 and 0 does not
// change that. An unknown or negative code gives an empty text.
void TstDatosPais::locatorEntidad() {
    Tablas tablas({{"EA", {}, "EA", "14", "EU", 40.4, -3.7, "37", "Spain", 281},
                   {"EB", {}, "EA", "14", "EU", 0.0, 0.0, "37", "Spain", 281}});
    QCOMPARE(ObtenerLocatorEntidad(281), QStringLiteral("IN80DJ"));
    QCOMPARE(ObtenerLocatorEntidad(282), QString());
    QCOMPARE(ObtenerLocatorEntidad(-1), QString());
}

// Only the six upper-case codes pass; lower case, a trailing blank, empty text and AN are
// rejected.
void TstDatosPais::esContinenteValido_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valido");
    for (const char* c : {"AF", "AS", "EU", "NA", "OC", "SA"}) QTest::newRow(c) << QString::fromLatin1(c) << true;
    QTest::newRow("lower case") << "eu" << false;
    QTest::newRow("Antarctica is no code here") << "AN" << false;
    QTest::newRow("blank after") << "EU " << false;
    QTest::newRow("empty") << "" << false;
}

void TstDatosPais::esContinenteValido() {
    QFETCH(QString, texto);
    QFETCH(bool, valido);
    QCOMPARE(EsContinenteValido(texto), valido);
}

void TstDatosPais::datosReales_data() {
    // What the country file says for each call, on the shipped tablas.mdb.
    QTest::addColumn<QString>("indicativo");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("zonaCQ");
    QTest::addColumn<QString>("zonaITU");
    QTest::addColumn<QString>("continente");
    QTest::addColumn<QString>("area");
    QTest::newRow("Spain") << "EA3QQQ" << 281 << "14"
                           << "37"
                           << "EU"
                           << "Spain";
    QTest::newRow("Spain, EH series") << "EH7QQQ" << 281 << "14"
                                      << "37"
                                      << "EU"
                                      << "Spain";
    QTest::newRow("Spain, bare prefix") << "EA/F5QQQ" << 281 << "14"
                                        << "37"
                                        << "EU"
                                        << "Spain";
    // The EA8 prefix decides the entity whether it stands before or after the call.
    QTest::newRow("Canary, prefix first") << "EA8/K1QQ" << 29 << "33"
                                          << "36"
                                          << "AF"
                                          << "Canary Islands";
    QTest::newRow("Canary, prefix last") << "K1QQ/EA8" << 29 << "33"
                                         << "36"
                                         << "AF"
                                         << "Canary Islands";
    QTest::newRow("Canary, area digit") << "EA1QQQ/8" << 29 << "33"
                                        << "36"
                                        << "AF"
                                        << "Canary Islands";
    QTest::newRow("Ceuta & Melilla") << "EA9QQ" << 32 << "33"
                                     << "37"
                                     << "AF"
                                     << "Ceuta & Melilla";
    QTest::newRow("Falklands") << "VP8QQQ" << 141 << "13"
                               << "16"
                               << "SA"
                               << "Falkland Islands";
    QTest::newRow("South Georgia by call") << "VP8SGB" << 235 << "13"
                                           << "73"
                                           << "SA"
                                           << "South Georgia Island";
    QTest::newRow("South Georgia by suffix") << "VP8QQQ/G" << 235 << "13"
                                             << "73"
                                             << "SA"
                                             << "South Georgia Island";
    QTest::newRow("South Sandwich by suffix") << "VP8QQQ/S" << 240 << "13"
                                              << "73"
                                              << "SA"
                                              << "South Sandwich Islands";
    QTest::newRow("South Orkney by call") << "VP8ORK" << 238 << "13"
                                          << "73"
                                          << "SA"
                                          << "South Orkney Islands";
    QTest::newRow("South Shetland by prefix") << "CE9QQ" << 241 << "13"
                                              << "73"
                                              << "SA"
                                              << "South Shetland Islands";
    QTest::newRow("Hawaii") << "KH6QQ" << 110 << "31"
                            << "61"
                            << "OC"
                            << "Hawaii";
    QTest::newRow("Hawaii by portable prefix") << "K1QQ/KH6" << 110 << "31"
                                               << "61"
                                               << "OC"
                                               << "Hawaii";
    // A row for the exact call AA7DI fits only that call; one more character falls back to the
    // United States.
    QTest::newRow("Hawaii by exact call") << "AA7DI" << 110 << "31"
                                          << "61"
                                          << "OC"
                                          << "Hawaii";
    QTest::newRow("longer call than the exact one") << "AA7DIX" << 291 << " 3"
                                                    << "6"
                                                    << "NA"
                                                    << "United States";
    QTest::newRow("United States") << "W1AW" << 291 << " 5"
                                   << "8"
                                   << "NA"
                                   << "United States";
    QTest::newRow("Alaska") << "KL7QQ" << 6 << " 1"
                            << "1"
                            << "NA"
                            << "Alaska";
    QTest::newRow("Puerto Rico") << "NP4QQ" << 202 << " 8"
                                 << "11"
                                 << "NA"
                                 << "Puerto Rico";
    QTest::newRow("Canada") << "VE3QQ" << 1 << " 4"
                            << "4"
                            << "NA"
                            << "Canada";
    QTest::newRow("Fiji") << "3D2QQ" << 176 << "32"
                          << "56"
                          << "OC"
                          << "Fiji";
    QTest::newRow("Conway Reef") << "3D2CR" << 489 << "32"
                                 << "56"
                                 << "OC"
                                 << "Conway Reef";
    QTest::newRow("European Russia by area digit") << "R3QQQ/1" << 54 << "16"
                                                   << "29"
                                                   << "EU"
                                                   << "European Russia";
    QTest::newRow("Asiatic Russia by area digit") << "R3QQQ/9" << 15 << "17"
                                                  << "30"
                                                  << "AS"
                                                  << "Asiatic Russia";
    // Zones come from the matching row, not from the entity alone: UA0QQ and R3QQQ/9 are both
    // entity 15 with different zones.
    QTest::newRow("Asiatic Russia, zones of its oblast") << "UA0QQ" << 15 << "19"
                                                         << "23"
                                                         << "AS"
                                                         << "Asiatic Russia";
    QTest::newRow("Asiatic Russia through an equivalence") << "RZ0AA" << 15 << "18"
                                                           << "32"
                                                           << "AS"
                                                           << "Asiatic Russia";
    QTest::newRow("Kaliningrad") << "UA2FQQ" << 126 << "15"
                                 << "29"
                                 << "EU"
                                 << "Kaliningrad";
    QTest::newRow("Japan") << "JA1QQQ" << 339 << "25"
                           << "45"
                           << "AS"
                           << "Japan";
    QTest::newRow("China through an equivalence") << "BY1QQ" << 318 << "24"
                                                  << "44"
                                                  << "AS"
                                                  << "China";
    QTest::newRow("Israel") << "4X1QQ" << 336 << "20"
                            << "39"
                            << "AS"
                            << "Israel";
    QTest::newRow("Australia") << "VK2QQ" << 150 << "30"
                               << "59"
                               << "OC"
                               << "Australia";
    QTest::newRow("New Zealand") << "ZL1QQ" << 170 << "32"
                                 << "60"
                                 << "OC"
                                 << "New Zealand";
    QTest::newRow("South Africa") << "ZS6QQ" << 462 << "38"
                                  << "57"
                                  << "AF"
                                  << "South Africa";
    QTest::newRow("Kenya") << "5Z4QQ" << 430 << "37"
                           << "48"
                           << "AF"
                           << "Kenya";
    QTest::newRow("Argentina") << "LU1QQ" << 100 << "13"
                               << "14"
                               << "SA"
                               << "Argentina";
    QTest::newRow("Argentina through an equivalence") << "LW1QQ" << 100 << "13"
                                                      << "14"
                                                      << "SA"
                                                      << "Argentina";
    QTest::newRow("Brazil") << "PY2QQ" << 108 << "11"
                            << "15"
                            << "SA"
                            << "Brazil";
    QTest::newRow("Chile through an equivalence") << "CA3QQ" << 112 << "12"
                                                  << "14"
                                                  << "SA"
                                                  << "Chile";
    QTest::newRow("Germany") << "DL1QQ" << 230 << "14"
                             << "28"
                             << "EU"
                             << "Fed. Rep. of Germany";
    QTest::newRow("England") << "G4QQQ" << 223 << "14"
                             << "27"
                             << "EU"
                             << "England";
    QTest::newRow("France by portable prefix") << "F/EA1QQQ" << 227 << "14"
                                               << "27"
                                               << "EU"
                                               << "France";
    QTest::newRow("Shetland by suffix") << "GM4QQQ/S" << 279 << "14"
                                        << "27"
                                        << "EU"
                                        << "Shetland Islands";
    QTest::newRow("Scotland") << "GM4QQQ" << 279 << "14"
                              << "27"
                              << "EU"
                              << "Scotland";
    QTest::newRow("Mount Athos by suffix") << "SV2QQQ/A" << 180 << "20"
                                           << "28"
                                           << "EU"
                                           << "Mount Athos";
    QTest::newRow("Tromelin by suffix") << "FR5QQQ/T" << 276 << "39"
                                        << "53"
                                        << "AF"
                                        << "Tromelin Island";
    QTest::newRow("Reunion, other suffix") << "FR5QQQ/P" << 453 << "39"
                                           << "53"
                                           << "AF"
                                           << "Reunion Island";
    QTest::newRow("Marquesas by suffix") << "FO5QQQ/M" << 509 << "31"
                                         << "63"
                                         << "OC"
                                         << "Marquesas Islands";
    QTest::newRow("Sicily, area of Italy") << "IT9QQQ" << 248 << "15"
                                           << "28"
                                           << "EU"
                                           << "Sicily";
}

// Works on the shipped rows. Every call here must give one of the six valid continents and a full
// six-character square.
void TstDatosPais::datosReales() {
    QFETCH(QString, indicativo);
    QFETCH(int, codigo);
    QFETCH(QString, zonaCQ);
    QFETCH(QString, zonaITU);
    QFETCH(QString, continente);
    QFETCH(QString, area);
    Tablas tablas({}, false);
    const DatosPais d = Buscar(indicativo);
    QCOMPARE(d.Codigo, codigo);
    QCOMPARE(d.ITU, zonaITU);
    QCOMPARE(d.Contin, continente);
    QCOMPARE(d.NomArea, area);
    QVERIFY(d.Equiv.isEmpty());
    QCOMPARE(ObtenerZonaCQ(indicativo), zonaCQ);
    QVERIFY(EsContinenteValido(ObtenerContinente(indicativo)));
    QCOMPARE(EstimarLocator(indicativo).size(), 6);
}

void TstDatosPais::datosRealesIndiceIgualALineal() {
    // Every shipped pattern, its wildcards filled in, with and without a
    // tail, gets from the index what the scan of every row would give.
    Tablas tablas({}, false);
    QStringList patrones;
    {
        db::Statement st(BDTablas.connection(), QStringLiteral("SELECT Indicat FROM Paises ORDER BY rowid"));
        while (st.step()) patrones << st.value(0).toString();
    }
    // More than 10000 patterns shows that the shipped rows were loaded.
    QVERIFY(patrones.size() > 10000);
    BusquedaLineal lineal;
    int comparadas = 0;
    for (int n = 0; n < patrones.size(); ++n) {
        QString s = patrones[n];
        // Wildcards become characters that they match, so each pattern fits its own call: #
        // becomes 5, @ becomes Q, ? becomes X and * becomes 5QQ.
        s.replace(QLatin1Char('#'), QLatin1Char('5'))
            .replace(QLatin1Char('@'), QLatin1Char('Q'))
            .replace(QLatin1Char('?'), QLatin1Char('X'))
            .replace(QLatin1Char('*'), QLatin1String("5QQ"));
        // Each pattern is tried as is, with Z9 added and one character shorter, but only for
        // patterns whose index is divisible by 3.
        for (const QString& llamada : {s, s + QStringLiteral("Z9"), s.left(s.size() - 1)}) {
            if (llamada.isEmpty() || n % 3 != 0) continue;
            DatosPais indexada;
            BuscarEnPaises(llamada, indexada);
            QCOMPARE(Describir(indexada), Describir(lineal.Buscar(llamada)));
            ++comparadas;
        }
    }
    // At least 10000 comparisons must really run, so the skipping cannot leave the check nearly
    // empty.
    QVERIFY(comparadas > 10000);
}

// In the shipped rows, code 281 gives IN80GH and code 0 an empty text.
void TstDatosPais::datosRealesLocatorEntidad() {
    Tablas tablas({}, false);
    QCOMPARE(ObtenerLocatorEntidad(281), QStringLiteral("IN80GH"));
    QCOMPARE(ObtenerLocatorEntidad(0), QString());
}

// QTEST_GUILESS_MAIN runs the tests with a core application only; none of them needs a GUI.
QTEST_GUILESS_MAIN(TstDatosPais)
#include "tst_datospais.moc"
