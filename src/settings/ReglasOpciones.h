#pragma once

#include <QDateTime>
#include <QString>

// The difference from UTC that the sign ("+" or "-") and the hour box stand
// for: the box's hours (an empty box 0), negated with the sign "-".
int DiferenciaDeSigno(const QString& signo, const QString& horas);

// The program's UTC time for a computer time, from the clock settings as
// the options dialog shows them: the computer's time itself when it keeps
// UTC, else the time less the signed difference and one more hour in
// summer time.
QDateTime HoraPrograma(const QDateTime& pc, bool horaUTC, const QString& signo, const QString& horas,
                       bool horarioVerano);
