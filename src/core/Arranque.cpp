#include "core/Arranque.h"

#include <QApplication>

int IniciarPrograma(QApplication& app) { return app.exec(); }
