#pragma once

#include <QString>

struct OpcionesResumen;

// The QSL labels for a selection: every contact that matches the options
// of the summary window gets a label in the print queue, all in one
// queueing with one notice, and is marked as sent by bureau or direct when
// asked; the queue and the marks are stored together or not at all.
// Nothing is printed here. False (after telling the user) when no contact
// matches or the queue could not take them.
bool SeleccionEtiquetas(const OpcionesResumen& o);

// The end time a label carries for a stored HoraFin: "HH:MM", or the empty
// text when the contact has no end time (Null, empty or the empty date).
QString HoraFinDeEtiqueta(const QString& horaFinGuardada);
