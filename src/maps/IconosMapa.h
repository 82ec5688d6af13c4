#pragma once

#include <QIcon>
#include <QString>

// The pictures of the map window's toolbar keys, drawn by the program: the
// map keys show their own map, the others a small sign of their command.
QIcon IconoBotonMapa(const QString& clave);
