#pragma once

// The patterns of one first character arranged as a tree of their
// characters, so that a look-up follows the call through the few branches
// that can score instead of scoring every pattern. The result is the one of
// scoring every pattern in order with PuntuarPatron: the highest score, the
// first row among equal scores, nothing below 1 point.

#include <QString>
#include <QStringView>

#include <climits>
#include <utility>
#include <vector>

class IndicePatrones {
public:
    IndicePatrones();

    // Rows are added in the order they were read, numbered from 0.
    void Anyadir(QStringView patron, int fila);
    // The best row for the call, -1 when no pattern scores.
    int MejorFila(QStringView indicativo) const;

private:
    static constexpr int kNinguna = INT_MAX;

    struct Nodo {
        std::vector<std::pair<char16_t, int>> literales;
        int digito = -1;      // "#"
        int letra = -1;       // "@"
        int cualquiera = -1;  // "?"
        int puntos = 0;       // score of a call that reaches this node
        int primeraFila = kNinguna;
        int filaFin = kNinguna;                              // patterns that end here
        int filaEstrella = kNinguna;                         // patterns that end in "*" here
        std::vector<std::pair<QString, int>> estrellaBarra;  // "*/X" here
    };

    struct Mejor {
        int puntos = 0;
        int fila = kNinguna;
        void Considerar(int p, int f) {
            if (f == kNinguna) return;
            if (p > puntos || (p == puntos && p > 0 && f < fila)) {
                puntos = p;
                fila = f;
            }
        }
    };

    int Hijo(int nodo, QChar caracter);
    void Recorrer(int nodo, int pos, QStringView s, bool hayBarra, QStringView sufijo, Mejor& mejor) const;

    std::vector<Nodo> nodos_;
};
