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

// The locator most often given among the earlier contacts, in date order
// (each already a valid locator). Up to 100 different texts are counted,
// compared exactly; a tie goes to the one that came first. "" when none.
QString VotarLocator(const QStringList& locators);

