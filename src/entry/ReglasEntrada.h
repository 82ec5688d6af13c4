#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Rules of the entry frame that depend on nothing but their arguments.

// The UTC time of a system clock reading: the reading itself when the
// computer keeps UTC, else the reading less the hours local time is ahead
// of UTC, and one more hour in summer time. The reading's date and time are
// taken as they stand, without a time zone.
QDateTime HoraUTCDeReloj(const QDateTime& lectura, bool horaUTC, int diferenciaUTC, bool horarioVerano);
