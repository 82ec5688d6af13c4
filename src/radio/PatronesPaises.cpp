#include "radio/PatronesPaises.h"

#include <algorithm>

#include "radio/DatosPais.h"

namespace {

// A call is scored over its first 16 places, blanks beyond its end.
constexpr int kPosiciones = 16;

bool EsDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool EsLetra(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

// Past the end of the call a blank is read, which a literal never matches but "?" does.
QChar CaracterLlamada(QStringView s, int i) { return i < s.size() ? s[i] : QLatin1Char(' '); }

QStringView SinBlancos(QStringView t) {
    while (!t.isEmpty() && t.front() == QLatin1Char(' ')) t = t.mid(1);
    while (!t.isEmpty() && t.back() == QLatin1Char(' ')) t.chop(1);
    return t;
}

// Whether the call holds a stroke, and the text after its last one.
bool SufijoBarra(QStringView s, QStringView* sufijo) {
    const qsizetype p = s.lastIndexOf(QLatin1Char('/'));
    if (p < 0) return false;
    *sufijo = SinBlancos(s.mid(p + 1));
    return true;
}

}  // namespace

int PuntuarPatron(QStringView indicativo, QStringView patron) {
    int puntos = 0;
    int i = 0;
    // A literal scores 3 and any literal mismatch returns 0; a missed "#" or "@" returns the
    // points so far. "EA#*" against "EA4XYZ" scores 3 + 3 + 1, then 1 for the star, 8 in all.
    for (; i < kPosiciones; ++i) {
        if (i >= patron.size()) break;
        const QChar pc = patron[i];
        if (pc == QLatin1Char('*') || pc == QLatin1Char(' ')) break;
        const QChar cc = CaracterLlamada(indicativo, i);
        if (pc == QLatin1Char('#')) {
            if (!EsDigito(cc)) return puntos;
            puntos += 1;
        } else if (pc == QLatin1Char('@')) {
            if (!EsLetra(cc)) return puntos;
            puntos += 1;
        } else if (pc == QLatin1Char('?')) {
            puntos += 1;
        } else if (pc == cc) {
            puntos += 3;
        } else {
            return 0;
        }
    }
    if (i < kPosiciones && i < patron.size() && patron[i] == QLatin1Char('*')) {
        if (i + 1 < patron.size() && patron[i + 1] == QLatin1Char('/')) {
            QStringView sufijo;
            if (SufijoBarra(indicativo, &sufijo) && sufijo == patron.mid(i + 2)) return puntos + 10;
            return puntos;
        }
        return puntos + 1;
    }
    return puntos;
}

IndicePatrones::IndicePatrones() { nodos_.emplace_back(); }

int IndicePatrones::Hijo(int nodo, QChar caracter) {
    int* comodin = nullptr;
    if (caracter == QLatin1Char('#'))
        comodin = &nodos_[nodo].digito;
    else if (caracter == QLatin1Char('@'))
        comodin = &nodos_[nodo].letra;
    else if (caracter == QLatin1Char('?'))
        comodin = &nodos_[nodo].cualquiera;
    // Wildcards have one child slot each, while a literal child is searched in a list and added at
    // its end. A new node scores its parent's points plus 1 for a wildcard or 3 for a literal, as
    // PuntuarPatron counts.
    if (comodin != nullptr && *comodin >= 0) return *comodin;
    if (comodin == nullptr)
        for (const auto& [c, hijo] : nodos_[nodo].literales)
            if (c == caracter.unicode()) return hijo;
    const int nuevo = static_cast<int>(nodos_.size());
    const int puntos = nodos_[nodo].puntos + (comodin != nullptr ? 1 : 3);
    nodos_.emplace_back();
    nodos_.back().puntos = puntos;
    // Taken only after emplace_back, since growing nodos_ can move its nodes.
    Nodo& padre = nodos_[nodo];
    if (caracter == QLatin1Char('#'))
        padre.digito = nuevo;
    else if (caracter == QLatin1Char('@'))
        padre.letra = nuevo;
    else if (caracter == QLatin1Char('?'))
        padre.cualquiera = nuevo;
    else
        padre.literales.emplace_back(caracter.unicode(), nuevo);
    return nuevo;
}

void IndicePatrones::Anyadir(QStringView patron, int fila) {
    int nodo = 0;
    // primeraFila is the smallest row of any pattern through a node; Recorrer gives it to the
    // patterns cut short by a missed "#" or "@".
    nodos_[0].primeraFila = std::min(nodos_[0].primeraFila, fila);
    for (int i = 0;; ++i) {
        // At the end of a pattern (its end, a blank or the 16th place) the node records the
        // smallest row ending there, so a duplicate keeps its first row.
        if (i == kPosiciones || i >= patron.size() || patron[i] == QLatin1Char(' ')) {
            nodos_[nodo].filaFin = std::min(nodos_[nodo].filaFin, fila);
            return;
        }
        if (patron[i] == QLatin1Char('*')) {
            if (i + 1 < patron.size() && patron[i + 1] == QLatin1Char('/'))
                nodos_[nodo].estrellaBarra.emplace_back(patron.mid(i + 2).toString(), fila);
            else
                nodos_[nodo].filaEstrella = std::min(nodos_[nodo].filaEstrella, fila);
            return;
        }
        nodo = Hijo(nodo, patron[i]);
        nodos_[nodo].primeraFila = std::min(nodos_[nodo].primeraFila, fila);
    }
}

void IndicePatrones::Recorrer(int nodo, int pos, QStringView s, bool hayBarra, QStringView sufijo, Mejor& mejor) const {
    const Nodo& n = nodos_[nodo];
    // Each node first offers the patterns ending at it: as they stand, with a star for 1 more, or
    // with a star and suffix for 10 more when the call's suffix equals theirs.
    mejor.Considerar(n.puntos, n.filaFin);
    if (n.filaEstrella != kNinguna) mejor.Considerar(n.puntos + 1, n.filaEstrella);
    for (const auto& [x, fila] : n.estrellaBarra)
        mejor.Considerar(hayBarra && sufijo == x ? n.puntos + 10 : n.puntos, fila);
    // Stops at 16 places, as PuntuarPatron does.
    if (pos == kPosiciones) return;
    const QChar cc = CaracterLlamada(s, pos);
    // At most one literal child matches the character.
    for (const auto& [c, hijo] : n.literales) {
        if (c == cc.unicode()) {
            Recorrer(hijo, pos + 1, s, hayBarra, sufijo, mejor);
            break;
        }
    }
    // A "#" or "@" that misses stops every pattern below it at this score.
    if (n.digito >= 0) {
        if (EsDigito(cc))
            Recorrer(n.digito, pos + 1, s, hayBarra, sufijo, mejor);
        else
            mejor.Considerar(n.puntos, nodos_[n.digito].primeraFila);
    }
    if (n.letra >= 0) {
        if (EsLetra(cc))
            Recorrer(n.letra, pos + 1, s, hayBarra, sufijo, mejor);
        else
            mejor.Considerar(n.puntos, nodos_[n.letra].primeraFila);
    }
    // "?" descends on any character, including the blank past the call's end.
    if (n.cualquiera >= 0) Recorrer(n.cualquiera, pos + 1, s, hayBarra, sufijo, mejor);
}

int IndicePatrones::MejorFila(QStringView indicativo) const {
    QStringView sufijo;
    const bool hayBarra = SufijoBarra(indicativo, &sufijo);
    Mejor mejor;
    Recorrer(0, 0, indicativo, hayBarra, sufijo, mejor);
    // -1 when no row was ever recorded.
    return mejor.fila == kNinguna ? -1 : mejor.fila;
}
