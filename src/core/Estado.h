#pragma once

#include <QString>

// The progress protocol of every long operation, over the progress window
// WEstado: show it with a status text, optionally count items on its bar,
// and unload it at the end. Each call refreshes the window.
void EstadoMostrar(const QString& claveTexto);
void EstadoTexto(const QString& claveTexto);
void EstadoBarra(int maximo);
void EstadoAvanzar(int pasos = 1);
void EstadoCerrar();

// For tests: whether the window is shown, and the status keys shown since
// the last call.
bool EstadoVisible();
QStringList EstadoClavesMostradas();
