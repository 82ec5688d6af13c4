#include "radio/DatosPais.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/Globales.h"
#include "db/Statement.h"
#include "radio/Indicativos.h"
#include "radio/Locators.h"
#include "radio/PatronesPaises.h"

namespace {

// A chain of equivalences longer than this is taken for a loop in the data.
constexpr int kMaxEquivalencias = 16;

// A row of Paises: its pattern read with its first character's rows, the
// rest only when a look-up chooses it (most rows are never chosen, and
// reading them all made the first look-ups of an import slow).
struct FilaPaises {
    qint64 rowid = 0;
    bool completa = false;
    QString Indicat;
    QString Equiv;
    QString DXCC;
    QString CQ;
    QString Contin;
    double Latitud = 0;
    double Longitud = 0;
    QString ITU;
    QString NomArea;
    qint16 Codigo = 0;
};

// The rows of one first character, in the order read.
struct EntradaPaises {
    QString letra;
    std::vector<FilaPaises> filas;
    IndicePatrones indice;
};

struct CachePaises {
    std::vector<EntradaPaises> entradas;  // entry k is entradas[k - 1]
    std::array<int, 128> ascii{};         // k of a cached ASCII character
};

CachePaises& Cache() {
    static CachePaises cache;
    return cache;
}

// Stored values come back as the fixed-width cache held them: without
// trailing blanks, Null as the empty text or 0.
QString TextoColumna(const db::Statement& st, int i) {
    QString t = st.value(i).toString();
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == QLatin1Char(' ')) --n;
    t.truncate(n);
    return t;
}

QString PrimerCaracter(const QString& s) {
    const qsizetype n = s.size() > 1 && s[0].isHighSurrogate() && s[1].isLowSurrogate() ? 2 : 1;
    return s.left(n);
}

// Reads the patterns of the rows that begin with the character (letter
// case ignored, as in every query), in stored order; returns k, or 0 when
// there is none.
int CargarLetra(const QString& letra) {
    db::Statement* st = nullptr;
    const char16_t c = letra.size() == 1 ? letra[0].unicode() : 0;
    if (c > 0 && c < 0x7F) {
        // The index on Indicat holds all that is read; the range is the one
        // of the character under the case-blind collation.
        const QChar bajo = QChar(c).toLower();
        st = &BDTablas.cached(
            QStringLiteral("SELECT rowid, Indicat FROM Paises "
                           "WHERE Indicat >= ?1 AND Indicat < ?2 AND substr(Indicat, 1, 1) = ?3 COLLATE NOCASE"));
        st->bind(1, QString(bajo)).bind(2, QString(QChar(bajo.unicode() + 1))).bind(3, letra);
    } else {
        st = &BDTablas.cached(
            QStringLiteral("SELECT rowid, Indicat FROM Paises WHERE substr(Indicat, 1, 1) = ?1 COLLATE NOCASE"));
        st->bind(1, letra);
    }
    EntradaPaises entrada;
    entrada.letra = letra;
    while (st->step()) {
        FilaPaises f;
        f.rowid = st->raw(0).toLongLong();
        f.Indicat = TextoColumna(*st, 1);
        entrada.filas.push_back(std::move(f));
    }
    st->reset();
    // Among patterns of the same score the first stored one wins.
    std::sort(entrada.filas.begin(), entrada.filas.end(),
              [](const FilaPaises& a, const FilaPaises& b) { return a.rowid < b.rowid; });
    for (size_t i = 0; i < entrada.filas.size(); ++i)
        entrada.indice.Anyadir(entrada.filas[i].Indicat, static_cast<int>(i));
    if (entrada.filas.empty()) return 0;
    CachePaises& cache = Cache();
    cache.entradas.push_back(std::move(entrada));
    const int k = static_cast<int>(cache.entradas.size());
    if (c > 0 && c < 0x80) cache.ascii[c] = k;
    return k;
}

int LetraCargada(const QString& s) {
    const char16_t c = s[0].unicode();
    if (c < 0x80) return Cache().ascii[c];
    return BuscarLetraCargada(PrimerCaracter(s));
}

bool EmpiezaPorError(const QString& t) { return t.startsWith(QLatin1String("Error")); }

// The rest of a chosen row, read once.
const FilaPaises& Completar(FilaPaises& f) {
    if (f.completa) return f;
    db::Statement& st = BDTablas.cached(QStringLiteral(
        "SELECT Equiv, DXCC, CQ, Contin, Latitud, Longitud, ITU, NomArea, Codigo FROM Paises WHERE rowid = ?1"));
    st.bind(1, f.rowid);
    if (st.step()) {
        f.Equiv = TextoColumna(st, 0);
        f.DXCC = TextoColumna(st, 1);
        f.CQ = TextoColumna(st, 2);
        f.Contin = TextoColumna(st, 3);
        f.Latitud = st.value(4).toDouble();
        f.Longitud = st.value(5).toDouble();
        f.ITU = TextoColumna(st, 6);
        f.NomArea = TextoColumna(st, 7);
        f.Codigo = static_cast<qint16>(st.value(8).toInt());
    }
    st.reset();
    f.completa = true;
    return f;
}

}  // namespace

void VaciarCachePaises() { Cache() = CachePaises(); }

int BuscarLetraCargada(const QString& letra) {
    const std::vector<EntradaPaises>& entradas = Cache().entradas;
    for (size_t k = 0; k < entradas.size(); ++k)
        if (entradas[k].letra == letra) return static_cast<int>(k + 1);
    return 0;
}

void BuscarEnPaises(const QString& indicativo, DatosPais& datos) {
    if (indicativo.isEmpty()) {
        datos.DXCC = QStringLiteral("ErrorP");
        return;
    }
    int k = LetraCargada(indicativo);
    if (k == 0) {
        // A character without rows is not cached: the next look-up asks again.
        k = CargarLetra(PrimerCaracter(indicativo));
        if (k == 0) {
            datos.DXCC = QStringLiteral("ErrorP") + indicativo;
            return;
        }
    }
    EntradaPaises& entrada = Cache().entradas[k - 1];
    const int n = entrada.indice.MejorFila(indicativo);
    if (n < 0) {
        datos.DXCC = QStringLiteral("ErrorP") + indicativo;
        datos.Equiv.clear();
        return;
    }
    const FilaPaises& fila = Completar(entrada.filas[size_t(n)]);
    if (!fila.Equiv.isEmpty()) {
        datos.DXCC = fila.Indicat;
        datos.Equiv = fila.Equiv;
        return;
    }
    datos.DXCC = fila.DXCC;
    datos.CQ = fila.CQ;
    datos.Contin = fila.Contin;
    datos.Latitud = fila.Latitud;
    datos.Longitud = fila.Longitud;
    datos.ITU = fila.ITU;
    datos.NomArea = fila.NomArea;
    datos.Codigo = fila.Codigo;
    datos.Equiv.clear();
}

int PosicionComodin(const QString& texto) {
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == QLatin1Char('*') || c == QLatin1Char('#') || c == QLatin1Char('?') || c == QLatin1Char('@'))
            return static_cast<int>(i + 1);
    }
    return 0;
}

QString AplicarEquivalencia(const QString& indicativo, const DatosPais& datos, const QString& equivalencia) {
    const int w = PosicionComodin(equivalencia);
    if (w == 0) return equivalencia;
    const QString& patron = datos.DXCC;
    QString resultado = equivalencia.left(w - 1);
    for (qsizetype j = w - 1; j < equivalencia.size(); ++j) {
        const QChar c = equivalencia[j];
        if (c == QLatin1Char('#') || c == QLatin1Char('@') || c == QLatin1Char('?')) {
            const qsizetype pos = patron.indexOf(c);
            if (pos >= 0 && pos < indicativo.size()) resultado += indicativo[pos];
        } else if (c == QLatin1Char('*')) {
            if (j + 1 == equivalencia.size() || equivalencia[j + 1] == QLatin1Char(' ')) {
                const qsizetype pos = patron.indexOf(QLatin1Char('*'));
                if (pos >= 0) resultado += indicativo.mid(pos);
                break;
            }
            resultado += indicativo.mid(j);
        } else {
            resultado += c;
        }
    }
    return resultado;
}

void ObtenerDatosPais(const QString& indicativo, DatosPais& datos) {
    QString t = indicativo;
    qsizetype inicio = 0;
    qsizetype fin = t.size();
    while (inicio < fin && t[inicio] == QLatin1Char(' ')) ++inicio;
    while (fin > inicio && t[fin - 1] == QLatin1Char(' ')) --fin;
    t = t.mid(inicio, fin - inicio).toUpper();

    const qsizetype p = t.lastIndexOf(QLatin1Char('/'));
    if (p >= 0) {
        const QStringView despues = QStringView(t).mid(p + 1);
        // An aeronautical-mobile station ("/AM") is in no entity, like a maritime one.
        if (despues == QLatin1String("MM") || despues == QLatin1String("MA") || despues == QLatin1String("AM")) {
            datos.DXCC = QStringLiteral("ErrorQ");
            return;
        }
        const QChar x = despues.isEmpty() ? QChar() : despues[0];
        const QStringView dos = QStringView(t).left(2);
        // These entities are told apart only by the stroke suffix.
        const bool entero = (t.startsWith(QLatin1String("VP8")) && (x == QLatin1Char('G') || x == QLatin1Char('S'))) ||
                            (dos == QLatin1String("FO") && (x == QLatin1Char('M') || x == QLatin1Char('A'))) ||
                            (despues.size() == 1 &&
                             ((dos == QLatin1String("SV") && x == QLatin1Char('A')) ||
                              (dos == QLatin1String("GM") && x == QLatin1Char('S')) || dos == QLatin1String("FR")));
        if (!entero) {
            t = ObtenerPrefijo(t, true);
            if (t == QLatin1String("Error4")) {
                t = QStringLiteral("EA");
            } else if (EmpiezaPorError(t)) {
                datos.DXCC = t;
                return;
            }
        }
    }
    if (t.size() == 2 && (t[0] == QLatin1Char('U') || t[0] == QLatin1Char('R')) && t[1] >= QLatin1Char('0') &&
        t[1] <= QLatin1Char('9'))
        t = QStringLiteral("UA") + t[1];

    BuscarEnPaises(t, datos);
    for (int reescrituras = 0; !datos.Equiv.isEmpty(); ++reescrituras) {
        // The data decides how long a chain is; a loop must still end.
        if (reescrituras == kMaxEquivalencias) {
            datos.DXCC = QStringLiteral("ErrorP") + t;
            datos.Equiv.clear();
            return;
        }
        QString e = datos.Equiv;
        if (e.startsWith(QLatin1Char('"'))) e = e.mid(1, qMax<qsizetype>(0, e.size() - 2));
        t = AplicarEquivalencia(t, datos, e);
        if (t.isEmpty()) {
            // Nothing is left to look up; the pending rewrite would repeat forever.
            datos.DXCC = QStringLiteral("ErrorP");
            datos.Equiv.clear();
            return;
        }
        BuscarEnPaises(t, datos);
    }
}

QString ObtenerZonaCQ(const QString& indicativo) {
    DatosPais datos;
    ObtenerDatosPais(indicativo, datos);
    if (EmpiezaPorError(datos.DXCC)) return datos.DXCC;
    if (datos.CQ.size() > 2) return QStringLiteral("ErrorZ") + datos.CQ;
    return datos.CQ.rightJustified(2, QLatin1Char(' '));
}

QString ObtenerContinente(const QString& indicativo) {
    DatosPais datos;
    ObtenerDatosPais(indicativo, datos);
    if (EmpiezaPorError(datos.DXCC)) return datos.DXCC;
    return datos.Contin;
}

qint16 ObtenerCodigoDXCC(const QString& indicativo) {
    DatosPais datos;
    ObtenerDatosPais(indicativo, datos);
    return datos.Codigo;
}

bool EsContinenteValido(const QString& texto) {
    static const char* const kContinentes[] = {"AF", "AS", "EU", "NA", "OC", "SA"};
    for (const char* c : kContinentes)
        if (texto == QLatin1String(c)) return true;
    return false;
}

QString EstimarLocator(const QString& indicativo) {
    DatosPais datos;
    ObtenerDatosPais(indicativo, datos);
    if (EmpiezaPorError(datos.DXCC)) return QString();
    return CoordenadasALocator(datos.Latitud, datos.Longitud);
}

QString ObtenerLocatorEntidad(qint16 codigo) {
    db::Statement& st = BDTablas.cached(
        QStringLiteral("SELECT Latitud, Longitud, Codigo FROM Paises WHERE Codigo = ?1 ORDER BY rowid LIMIT 1"));
    st.bind(1, static_cast<int>(codigo));
    QString locator;
    if (st.step()) locator = CoordenadasALocator(st.value(0).toDouble(), st.value(1).toDouble());
    st.reset();
    return locator;
}

