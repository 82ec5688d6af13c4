/*
 * Checks the program's case-blind text order against the engine's own. That order is
 * db::compareCaseBlind and the NOCASE collation built on it. ASCII must agree byte for byte,
 * Latin, Greek and Cyrillic letters must fold their case, and malformed UTF-8 must still sort.
 * Motor opens a bare sqlite3 connection that stands for another tool; with the program's collation
 * put on it, it shows how indexes written in the engine's order mislead lookups, while Columna
 * reads through the program's own Database. A file written by Motor gets rebuilt by the program's
 * first Shared opening, which sets user_version to 1, while a ReadOnly opening leaves it at 0. The
 * last case checks that caseBlindPrefixEnd bounds a half-open range holding exactly the texts that
 * begin with a prefix.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <algorithm>

#include "db/CaseBlind.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "db/Statement.h"

using db::Database;
using db::OpenMode;

namespace {

// Reduces any comparison result to -1, 0 or 1, so a comparator returning, say, -32 can be matched
// against the engine's (a > b) - (a < b), which only yields those three values.
int Signo(int r) { return r < 0 ? -1 : (r > 0 ? 1 : 0); }

// A connection of the engine alone, as another tool opens the file: the
// built-in NOCASE, unless the program's is put on it.
class Motor {
public:
    explicit Motor(const QString& path, bool nuestraColacion = false) {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // With nuestraColacion the program's collation replaces the built-in NOCASE for every
        // statement on this connection, while indexes already in the file keep the order they were
        // written in.
        if (nuestraColacion) db::detail::registerCollation(db_);
    }
    ~Motor() { sqlite3_close_v2(db_); }
    Motor(const Motor&) = delete;
    Motor& operator=(const Motor&) = delete;

    bool exec(const QString& sql) {
        // sqlite3_exec runs a semicolon-separated script statement by statement and stops at the
        // first failure, so true means every statement ran.
        return sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // The first column of the first row, values bound as UTF-8 bytes.
    QVariant scalar(const char* sql, const QList<QByteArray>& valores = {}) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
        // Parameter i + 1 takes valores[i], so ?1 is the first value; the byte count is passed so
        // texts with an embedded NUL, such as "a\0b", are bound whole rather than cut at the zero.
        for (int i = 0; i < valores.size(); ++i)
            sqlite3_bind_text(st, i + 1, valores[i].constData(), int(valores[i].size()), SQLITE_TRANSIENT);
        // Stays a null QVariant when no row comes back; otherwise the column is read as text, so
        // counts and flags arrive as strings that callers turn into numbers with toInt.
        QVariant v;
        if (sqlite3_step(st) == SQLITE_ROW)
            v = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return v;
    }

private:
    sqlite3* db_ = nullptr;
};

QStringList Columna(Database& d, const QString& sql, const QVariantList& valores = {}) {
    // Goes through the program's Statement on the Database's own connection, so comparisons use
    // the program's NOCASE; the result is column 0 of every row, in step order.
    db::Statement st(d.connection(), sql);
    st.bindAll(valores);
    QStringList l;
    while (st.step()) l << st.text(0);
    return l;
}

// A small address book as another tool writes it: names in three
// alphabets, one of them in two spellings of case, under one call sign.
void LibretaDeOtraHerramienta(const QString& path) {
    // No program collation here: the COLLATE NOCASE columns and their indexes are laid out in the
    // engine's built-in order.
    Motor m(path);
    QVERIFY(
        m.exec("CREATE TABLE Direcc (Indicativo TEXT COLLATE NOCASE, Nombre TEXT COLLATE NOCASE);"
               "CREATE INDEX DireccClave ON Direcc (Indicativo, Nombre);"
               "CREATE TABLE Claves (Clave TEXT COLLATE NOCASE UNIQUE);"
               "CREATE TABLE Log (Estacion TEXT COLLATE NOCASE);"
               "CREATE INDEX LogEstacion ON Log (Estacion);"));
    // Rows get rowids 1 to 8 in this order, so "Ángel Puig" (1) precedes "ángel puig" (3) and
    // "иван" (5) precedes "Иван" (6) wherever equal names fall back on rowid.
    for (const char* nombre : {"Ángel Puig", "Èric Puig", "ángel puig", "ЮРИЙ", "иван", "Иван", "ΣΟΦΙΑ", "Zoe"})
        QVERIFY(m.exec(QStringLiteral("INSERT INTO Direcc VALUES ('EA3AAA', '%1')").arg(QString::fromUtf8(nombre))));
    // Two keys the engine's NOCASE holds apart and the program's takes for one.
    QVERIFY(m.exec(QString::fromUtf8("INSERT INTO Claves VALUES ('ÁNGEL'), ('ángel')")));
    // 'F/EA3XYZ' holds the same call but does not begin with it, so a range search for calls
    // starting with EA3 must leave it out.
    QVERIFY(m.exec("INSERT INTO Log VALUES ('EA3XYZ'), ('ea3abc'), ('F/EA3XYZ')"));
}

// The order DireccClave must give once rebuilt: ASCII first, then accented Latin, Greek and
// Cyrillic, with equal names in the rowid order set above.
const QStringList kOrdenSinCaso = {"Zoe", "Ángel Puig", "ángel puig", "Èric Puig", "ΣΟΦΙΑ", "иван", "Иван", "ЮРИЙ"};

}  // namespace

class TestOrdenSinCaso : public QObject {
    Q_OBJECT

private slots:
    void asciiComoElMotor();
    void ordenSinCaso_data();
    void ordenSinCaso();
    void laBaseOrdenaSinCaso();
    void indicesDeOtraHerramienta();
    void ficherosGenerados();
    void finDePrefijo_data();
    void finDePrefijo();
};

// For ASCII the order must be the engine's own to the byte: call signs and
// other keys stay where an older file and every other tool keep them.
void TestOrdenSinCaso::asciiComoElMotor() {
    // Includes the ASCII punctuation around the letters (@ [ _ ` {), control bytes, the empty text
    // and texts with embedded NUL; all 37 are compared with each other, 1369 pairs. The engine
    // folds only A–Z to small letters, so "_" (0x5F) is compared with "A" as with "a" (0x61) and
    // sorts first; folding to capitals would put it after "A" (0x41).
    const QList<QByteArray> textos = {"",
                                      "a",
                                      "A",
                                      "ab",
                                      "AB",
                                      "abc",
                                      "_",
                                      "@",
                                      "[",
                                      "`",
                                      "{",
                                      "~",
                                      "Z",
                                      "z",
                                      "0",
                                      "9",
                                      "\x7f",
                                      "\x01",
                                      " ",
                                      "EA3XYZ",
                                      "ea3xyz",
                                      "EA3XY",
                                      "EA@1",
                                      "EA[1",
                                      "EA^1",
                                      "EA_1",
                                      "EA`1",
                                      "EAA1",
                                      "EAZ1",
                                      "EA{1",
                                      "ea3xyz/p",
                                      "EA3XYZ/P",
                                      QByteArray("a\0b", 3),
                                      QByteArray("a\0c", 3),
                                      QByteArray("a\0", 2),
                                      QByteArray("A\0bc", 4),
                                      "a\x01"};
    QTemporaryDir dir;
    Motor motor(dir.filePath("motor.db"));
    for (const QByteArray& a : textos)
        for (const QByteArray& b : textos) {
            const int delMotor =
                motor.scalar("SELECT (?1 > ?2 COLLATE NOCASE) - (?1 < ?2 COLLATE NOCASE)", {a, b}).toInt();
            // The failing pair is shown in hex because several texts hold control bytes or NUL.
            QVERIFY2(Signo(db::compareCaseBlind(a, b)) == delMotor,
                     qPrintable(QStringLiteral("'%1' and '%2'")
                                    .arg(QString::fromLatin1(a.toHex()), QString::fromLatin1(b.toHex()))));
        }
}

// Every letter compared without its case, in UTF-8 and as QString alike.
void TestOrdenSinCaso::ordenSinCaso_data() {
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("orden");
    QTest::newRow("accented capital and small") << QByteArray("Ángel Puig") << QByteArray("ángel puig") << 0;
    // "ángel puig" equals "Ángel Puig" yet must still sort before "Èric Puig", so both spellings
    // of the first name land on the same side of the second.
    QTest::newRow("a name between the two spellings of another")
        << QByteArray("ángel puig") << QByteArray("Èric Puig") << -1;
    QTest::newRow("grave accent") << QByteArray("Èric Puig") << QByteArray("èric puig") << 0;
    QTest::newRow("a name in capitals and one in small letters") << QByteArray("Ángel") << QByteArray("ÉRIC") << -1;
    QTest::newRow("Cyrillic capitals and small") << QByteArray("ИВАН") << QByteArray("иван") << 0;
    QTest::newRow("Cyrillic capital after small") << QByteArray("иван") << QByteArray("ЮРИЙ") << -1;
    QTest::newRow("Greek") << QByteArray("ΣΟΦΙΑ") << QByteArray("σοφια") << 0;
    QTest::newRow("Greek final sigma") << QByteArray("ΟΔΥΣΣΕΥΣ") << QByteArray("οδυσσευς") << 0;
    QTest::newRow("capital sharp s") << QByteArray("ẞ") << QByteArray("ß") << 0;
    QTest::newRow("enye") << QByteArray("Ñandú") << QByteArray("ñu") << -1;
    QTest::newRow("a text before the longer ones it begins") << QByteArray("Ángel") << QByteArray("ángel puig") << -1;
    QTest::newRow("accented letters after the ASCII ones") << QByteArray("Zoe") << QByteArray("Álvarez") << -1;
    // Accents are kept: "Angel" and "Ángel" are different texts, and the plain one sorts first.
    QTest::newRow("accent is no other letter") << QByteArray("Angel") << QByteArray("Ángel") << -1;
    // These characters take two UTF-16 units each in a QString, so the QString check below must
    // fold them as whole characters too.
    QTest::newRow("beyond the first 65,536 characters") << QByteArray("𐐀") << QByteArray("𐐨") << 0;
    // Malformed input still gets a strict order: here it sorts after the whole characters, orden
    // 1.
    QTest::newRow("a byte that is no UTF-8 after every character")
        << QByteArray("\xc3") << QByteArray("\xf4\x8f\xbf\xbf") << 1;
    QTest::newRow("a cut character after every character")
        << QByteArray("a\xe2\x82") << QByteArray("a\xe2\x82\xac") << 1;
}

void TestOrdenSinCaso::ordenSinCaso() {
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, orden);
    QCOMPARE(Signo(db::compareCaseBlind(a, b)), orden);
    // Swapping the arguments must flip the sign, so the order is antisymmetric; for equal rows -0
    // is still 0.
    QCOMPARE(Signo(db::compareCaseBlind(b, a)), -orden);
    // The QString overload is checked only when the bytes survive a UTF-8 round trip; the
    // malformed rows do not, since QString replaces invalid bytes.
    if (QString::fromUtf8(a).toUtf8() == a && QString::fromUtf8(b).toUtf8() == b)
        QCOMPARE(Signo(db::compareCaseBlind(QString::fromUtf8(a), QString::fromUtf8(b))), orden);
}

// The program's NOCASE replaces the engine's on its connections: in a
// column's order, an index's order and a query's COLLATE NOCASE.
void TestOrdenSinCaso::laBaseOrdenaSinCaso() {
    QTemporaryDir dir;
    // A new file in an empty temporary folder, so its index is built by the program's own
    // collation from the start.
    Database d = Database::open(dir.filePath("a.mdb"), OpenMode::Create);
    d.createTable(db::parseSchema(QStringLiteral("TABLE Direcc\n  Indicativo TEXT(50)\n  Nombre TEXT(50)\n"
                                                 "INDEX DireccNombre (Nombre)\n"))
                      .first());
    QStringList guardados = {"Иван", "ángel puig", "Zoe", "ЮРИЙ", "Èric Puig", "ΣΟΦΙΑ", "Ángel Puig", "иван"};
    for (const QString& n : guardados) d.execute("INSERT INTO Direcc (Indicativo, Nombre) VALUES ('EA3AAA', ?)", {n});
    // Equal names keep their stored order.
    std::stable_sort(guardados.begin(), guardados.end(),
                     [](const QString& a, const QString& b) { return db::compareCaseBlind(a, b) < 0; });
    QCOMPARE(guardados, (QStringList{"Zoe", "ángel puig", "Ángel Puig", "Èric Puig", "ΣΟΦΙΑ", "Иван", "иван", "ЮРИЙ"}));
    // Adding rowid to ORDER BY reproduces the stable sort's tie order.
    QCOMPARE(Columna(d, "SELECT Nombre FROM Direcc ORDER BY Nombre, rowid"), guardados);
    // INDEXED BY forces the index, whose entries for equal names already follow rowid, so no
    // tie-breaker is needed.
    QCOMPARE(Columna(d, "SELECT Nombre FROM Direcc INDEXED BY DireccNombre ORDER BY Nombre"), guardados);
    // An all-capital key looked up through the index reaches both spellings, returned in rowid
    // order 2 and 7.
    QCOMPARE(
        Columna(d, "SELECT Nombre FROM Direcc INDEXED BY DireccNombre WHERE Nombre = ? ORDER BY rowid", {"ÁNGEL PUIG"}),
        (QStringList{"ángel puig", "Ángel Puig"}));
    QCOMPARE(d.scalar("SELECT ? = ? COLLATE NOCASE", {"ИВАН", "иван"}).toInt(), 1);
    QCOMPARE(d.scalar("SELECT ? < ? COLLATE NOCASE", {"иван", "ЮРИЙ"}).toInt(), 1);
    QVERIFY(d.integrityProblems().isEmpty());
}

// A file whose indexes another tool wrote in the engine's order: looked up
// in the program's order they miss rows, until its first opening by the
// program rebuilds them (once: the file records it).
void TestOrdenSinCaso::indicesDeOtraHerramienta() {
    QTemporaryDir dir;
    const QString path = dir.filePath("direcc.mdb");
    LibretaDeOtraHerramienta(path);
    // Binds both key columns of DireccClave, and INDEXED BY forces the lookup through that index.
    const char* busca = "SELECT count(*) FROM Direcc INDEXED BY DireccClave WHERE Indicativo = ? AND Nombre = ?";
    {
        Motor conNuestraColacion(path, true);
        // Compared row by row, the program's NOCASE finds both spellings.
        QCOMPARE(conNuestraColacion.scalar("SELECT count(*) FROM Direcc WHERE Nombre = 'ÁNGEL PUIG'").toInt(), 2);
        // The forced lookup walks keys laid out in the engine's order using the program's
        // comparisons, and so finds fewer than the two rows.
        QVERIFY(conNuestraColacion.scalar(busca, {"EA3AAA", "ángel puig"}).toInt() < 2);
        QVERIFY(conNuestraColacion.scalar("PRAGMA integrity_check").toString() != QLatin1String("ok"));
    }
    {
        // Reading only changes nothing.
        Database leida = Database::open(path, OpenMode::ReadOnly);
        QCOMPARE(leida.scalar("PRAGMA user_version").toInt(), 0);
    }
    Database d = Database::open(path, OpenMode::Shared);
    // 1 after the Shared opening, and the lookups below use the rebuilt index.
    QCOMPARE(d.scalar("PRAGMA user_version").toInt(), 1);
    QCOMPARE(d.scalar(busca, {"EA3AAA", "ángel puig"}).toInt(), 2);
    // Lower-case call and capital Cyrillic name: both key columns compare case-blind, so both
    // "иван" rows match.
    QCOMPARE(d.scalar(busca, {"ea3aaa", "ИВАН"}).toInt(), 2);
    // ORDER BY follows the index columns, so rows come out in index order, ties by rowid.
    QCOMPARE(Columna(d,
                     "SELECT Nombre FROM Direcc INDEXED BY DireccClave WHERE Indicativo = 'EA3AAA' "
                     "ORDER BY Indicativo, Nombre"),
             kOrdenSinCaso);
    // The unique index whose two keys became one keeps both rows.
    QCOMPARE(d.scalar("SELECT count(*) FROM Claves").toInt(), 2);
    // The range from 'ea3' to 'ea4' is case-blind: it takes both EA3 calls, "ea3abc" first, and
    // leaves out 'F/EA3XYZ'.
    QCOMPARE(Columna(d, "SELECT Estacion FROM Log INDEXED BY LogEstacion WHERE Estacion >= 'ea3' AND Estacion < 'ea4'"),
             (QStringList{"ea3abc", "EA3XYZ"}));
    // Only reports naming DireccClave must be gone; reports on other indexes may remain.
    QVERIFY(d.integrityProblems().filter(QStringLiteral("DireccClave")).isEmpty());
}

// The files the build makes from data/ come in the program's order.
void TestOrdenSinCaso::ficherosGenerados() {
    const QDir carpeta(QStringLiteral(MAREL_STAGING_DIR));
    const QStringList ficheros = carpeta.entryList({QStringLiteral("*.mdb")}, QDir::Files);
    // Exactly six generated files are expected; adding or dropping one changes this count.
    QCOMPARE(ficheros.size(), 6);
    for (const QString& f : ficheros) {
        Database d = Database::open(carpeta.filePath(f), OpenMode::ReadOnly);
        // A ReadOnly opening does not set user_version, as indicesDeOtraHerramienta shows, so the
        // 1 must already be in each file; the file name is the failure message.
        QVERIFY2(d.scalar("PRAGMA user_version").toInt() == 1, qPrintable(f));
    }
}

// "Begins with" as a range of the order: the range holds exactly the texts
// that begin with the prefix, whatever its last letter.
void TestOrdenSinCaso::finDePrefijo_data() {
    QTest::addColumn<QString>("prefijo");
    // empiezan lists the texts beginning with prefijo, ignoring case, in the order they have in
    // textos.
    QTest::addColumn<QStringList>("empiezan");
    QTest::newRow("ASCII capital") << "EAZ" << QStringList{"EAZ1", "eaz2"};
    // "@" directly precedes "A" in code, but capitals sort as small letters. An end made by
    // raising the last code, "EAA", would therefore also take in "EA[1", since '[' (0x5B) sorts
    // below 'a' (0x61).
    QTest::newRow("at sign, before the capitals") << "EA@" << QStringList{"EA@1"};
    QTest::newRow("back-quote, before the small letters") << "EA`" << QStringList{"EA`1"};
    QTest::newRow("accented small") << "ánge" << QStringList{"ÁNGEL", "ángel puig", "Ángela"};
    QTest::newRow("last Cyrillic capital") << "Я" << QStringList{"ЯКОВ", "яков"};
    QTest::newRow("Cyrillic, in the middle") << "ива" << QStringList{"ИВАН", "иванов"};
    QTest::newRow("Latin capital thorn") << "Þ" << QStringList{"ÞÓR", "þór"};
    // "Ăba" and "ăbb", which start with the following letter, must stay out.
    QTest::newRow("letter whose next code is a capital") << "Ā" << QStringList{"Āba", "ābb"};
    // The capital, title and small forms count as one letter, while "Ǉ", "ǈ" and "ǉ" stay out.
    QTest::newRow("title case") << "ǅ" << QStringList{"Ǆa", "ǆb", "ǅc"};
}

void TestOrdenSinCaso::finDePrefijo() {
    QFETCH(QString, prefijo);
    QFETCH(QStringList, empiezan);
    const QStringList textos = {"EA@1",       "EA[1",   "EAA1",  "EAZ1",   "eaz2", "EA{1", "EA`1", "ÁNGEL",
                                "ángel puig", "Ángela", "Angel", "Ánfora", "ЯКОВ", "яков", "ѐ",    "ИВАН",
                                "иванов",     "ИВБ",    "ÞÓR",   "þór",    "ß",    "Āba",  "ābb",  "Ăba",
                                "ăbb",        "Ǆa",     "ǆb",    "ǅc",     "Ǉ",    "ǈ",    "ǉ"};
    const QString fin = db::caseBlindPrefixEnd(prefijo);
    QVERIFY(!fin.isNull());
    QStringList enRango;
    for (const QString& t : textos)
        if (db::compareCaseBlind(t, prefijo) >= 0 && db::compareCaseBlind(t, fin) < 0) enRango << t;
    QCOMPARE(enRango, empiezan);
}

QTEST_GUILESS_MAIN(TestOrdenSinCaso)
#include "tst_ordensincaso.moc"
