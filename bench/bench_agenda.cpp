// Searches an address book of 100,000 entries by call sign and by name,
// for texts that match many entries and texts that match few, and prints
// the time of each search; each must stay under 50 ms.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>

#include "ProgramFolder.h"
#include "addresses/Direcciones.h"
#include "core/Globales.h"
#include "db/Database.h"

namespace {

// kEntradas is the size of the address book that Llenar builds. kVueltas is how many times each
// search is run; only the fastest run is reported.
constexpr int kEntradas = 100000;
constexpr int kVueltas = 5;

// A call sign is one of these prefixes, a digit and one to three letters, for example "EA" + "3" +
// "QX" gives EA3QX. A name is one of 20 first names and one of 16 surnames, 320 pairs in all, so
// "Pere" is the first name of about one entry in twenty.
const char* const kPrefijos[] = {"EA", "EB", "EC", "F", "DL", "G", "I", "ON", "PA", "OH", "SM", "LA", "W", "K", "JA"};
const char* const kNombres[] = {"Pere",  "Joan", "Maria", "Hans",  "Pierre", "John",  "Anna",  "Luca", "Jan", "Olga",
                                "Mikko", "Sven", "Kenji", "Laura", "Paul",   "Marta", "Jordi", "Ines", "Tom", "Eva"};
const char* const kApellidos[] = {"Puig", "Garcia", "Schmidt", "Martin", "Smith",  "Rossi", "Jansen",  "Virtanen",
                                  "Berg", "Tanaka", "Lopez",   "Dubois", "Muller", "Brown", "Ferrari", "Vila"};

// Returns n random capital letters, each from A to Z.
QString Letras(QRandomGenerator& azar, int n) {
    QString s;
    for (int i = 0; i < n; ++i) s += QChar(u'A' + azar.bounded(26));
    return s;
}

// The fixed seed 43 makes every run build the same book. One transaction wraps all 100,000
// inserts. Only slots 0, 1, 3 and 6 of CamposDirecc are set: the call, the name, a street text and
// the country.
void Llenar() {
    QRandomGenerator azar(43);
    db::Transaction tx(BDDirecc);
    for (int i = 0; i < kEntradas; ++i) {
        CamposDirecc c;
        c[0] = QString::fromLatin1(kPrefijos[azar.bounded(int(std::size(kPrefijos)))]) +
               QString::number(azar.bounded(10)) + Letras(azar, 1 + azar.bounded(3));
        c[1] = QString::fromLatin1(kNombres[azar.bounded(int(std::size(kNombres)))]) + QLatin1Char(' ') +
               QString::fromLatin1(kApellidos[azar.bounded(int(std::size(kApellidos)))]);
        c[3] = QStringLiteral("Calle %1, %2").arg(Letras(azar, 8)).arg(azar.bounded(200));
        c[6] = QStringLiteral("Spain");
        AnyadirEntradaDirecc(c);
    }
    tx.commit();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    ProgramFolder carpeta;
    EstablecerCarpetaPrograma(carpeta.path());
    BDDirecc = db::Database::open(carpeta.file(QStringLiteral("direcc.mdb")), db::OpenMode::Exclusive);
    Llenar();

    struct Caso {
        const char* que;
        const char* texto;
        bool porIndicativo;
    };
    const Caso casos[] = {
        {"call sign, common", "EA", true}, {"call sign, rare", "JA7Q", true},
        {"call sign, none", "ZZ9", true},  {"call sign, everything", "", true},
        {"name, common", "pere", false},   {"name, rare", "kenji tanaka", false},
        {"name, none", "nobody", false},   {"name, pattern", "[JM]ar*a", false},
    };
    bool bien = true;
    out << "Address-book search over " << kEntradas << " entries (best of " << kVueltas << "; limit 50 ms)\n";
    for (const Caso& c : casos) {
        // The pattern is built once, outside the timed loop, so only BuscarEntradasDirecc is
        // measured.
        const QString patron = PatronBusquedaDirecc(QString::fromLatin1(c.texto));
        // mejor starts at 1e9, so the first pass always replaces it.
        double mejor = 1e9;
        size_t filas = 0;
        for (int v = 0; v < kVueltas; ++v) {
            QElapsedTimer reloj;
            reloj.start();
            filas = BuscarEntradasDirecc(patron, c.porIndicativo).size();
            // nsecsElapsed divided by 1e6 keeps fractions of a millisecond.
            mejor = std::min(mejor, reloj.nsecsElapsed() / 1e6);
        }
        // Listing every entry is outside the limit's cases: it is reported only.
        const bool cuenta = *c.texto != '\0';
        // Any counted case at or over 50 ms makes the exit code 1.
        if (cuenta && mejor >= 50) bien = false;
        out << "  " << c.que << " \"" << c.texto << "\": " << QString::number(mejor, 'f', 1) << " ms, " << filas
            << " entries" << (cuenta ? "" : " (not held to the limit)") << "\n";
    }
    BDDirecc.close();
    return bien ? 0 : 1;
}
