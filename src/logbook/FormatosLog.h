#pragma once

#include <QString>
#include <QVariant>

// How the log windows show stored values.

// A frequency in MHz as the shortest decimal text that reads back as the
// same number: a point as decimal sign, no trailing zeros, no "0" before
// the point of a value below 1 (0.1357 gives ".1357").
QString TextoFrecuenciaGuardada(double mhz);

// A stored frequency as the entry boxes show it for the next contact: at
// least three decimals (21.3 gives "21.300"), more when more were stored;
// 0 (nothing typed, no downlink) gives the empty box.
QString TextoFrecuenciaEntrada(double mhz);

// A stored end time as "HH:MM"; "__:__" (the empty time box) when there is
// none: Null or the empty date. A real end at midnight shows "00:00".
QString HoraFinATexto(const QVariant& horaFin);

// A stored date-time as "DD/MM/YYYY HH:MM"; empty for Null or the empty date.
QString FechaHoraATexto(const QVariant& fechaHora);

// The entity as the entity lists show it: prefix and name in brackets,
// "[Del.] " in front of a deleted one; empty for a code outside the list.
QString TextoEntidad(int codigo);

class QTableView;
// Widens the columns of a grid whose texts do not fit their set widths, so
// that dates, times and locators are never cut.
void EnsancharColumnas(QTableView* rejilla);
