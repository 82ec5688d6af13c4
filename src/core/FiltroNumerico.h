#pragma once

#include <QString>

#include <array>

class QLineEdit;

// What the numeric filter remembers of each box it has seen, by the box's
// window and control name ("WPrincipal.TBFrecuencia"); slots 1 to 100, slot 0
// unused. Boxes of the same name on different windows keep their own slots, so
// a refused keystroke never brings back another window's text.
struct TipoCajasNumericas {
    static constexpr int kMaxCajas = 100;
    std::array<QString, kMaxCajas + 1> NombreCaja;
    std::array<qint16, kMaxCajas + 1> PosicionPunto{};
    std::array<QString, kMaxCajas + 1> UltimoTextoValido;
    qint16 NroCajas = 0;
};

extern TipoCajasNumericas CajasNumericas;

// The change filter of a numeric text box: keeps digits and, when MaxDecimales
// is above 0, one decimal point ("," taken as "."), and puts back the box's
// last good text when the whole or the decimal part grows beyond its limit.
// Called after every change of the box's text (connect textChanged).
void FiltrarCajaNumerica(QLineEdit* caja, int MaxEnteros, int MaxDecimales);

// Takes the box's present text, written by the program, as its last accepted
// text (a loaded contact's value), so that a refused keystroke puts it back.
void RecordarTextoNumerico(QLineEdit* caja);
