/*
 * Drives the one shared WEstado progress window: every function fetches its instance, sets its
 * text, bar maximum or value, and refreshes it. EstadoTexto also appends each key to a static list
 * that EstadoClavesMostradas hands over and empties.
 */
#include "core/Estado.h"

#include <QStringList>

#include "core/Textos.h"
#include "core/WEstado.h"

namespace {

QStringList& claves() {
    static QStringList c;
    return c;
}

}  // namespace

void EstadoMostrar(const QString& claveTexto) {
    WEstado& estado = WEstado::Instancia();
    estado.Show();
    EstadoTexto(claveTexto);
}

void EstadoTexto(const QString& claveTexto) {
    claves() << claveTexto;
    WEstado& estado = WEstado::Instancia();
    // A repair at start-up may run before any text can be read.
    estado.SetLabel1(TextoOPorDefecto(claveTexto, QString()));
    estado.Refresh();
}

void EstadoBarra(int maximo) {
    WEstado& estado = WEstado::Instancia();
    estado.SetMaximum(maximo);
    estado.Refresh();
}

void EstadoAvanzar(int pasos) {
    // Zero or negative steps change nothing and skip the refresh.
    if (pasos <= 0) return;
    WEstado& estado = WEstado::Instancia();
    estado.SetValue(estado.Value() + pasos);
    estado.Refresh();
}

void EstadoCerrar() {
    WEstado& estado = WEstado::Instancia();
    if (estado.Loaded()) estado.Unload();
}

bool EstadoVisible() { return WEstado::Instancia().isVisible(); }

QStringList EstadoClavesMostradas() {
    // Copied before clearing, so each key is returned once.
    const QStringList c = claves();
    claves().clear();
    return c;
}
