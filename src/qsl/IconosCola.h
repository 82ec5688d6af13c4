#pragma once

#include <QIcon>
#include <QString>

// The pictures of the queue window's toolbar buttons, by button key, drawn
// by the program itself; an unknown key gives an empty picture.
QIcon IconoBotonCola(const QString& clave);
