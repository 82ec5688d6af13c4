/*
 * Decides from the level SenyalAcustica whether a pressed button beeps, and sounds one beep
 * through the hook that SetBeepHook sets, or through Qt's system beep while no hook is set.
 */
#include "platform/Beep.h"

#include <QApplication>

#include "core/Globales.h"

namespace vb {

namespace {

BeepHook& hook() {
    static BeepHook h;
    return h;
}

}  // namespace

bool DebePitar(int nivel, Boton boton) {
    switch (boton) {
        case Boton::Aceptar:
            return nivel != 3;
        case Boton::Cancelar:
            return nivel == 0 || nivel == 1;
        case Boton::Otro:
            return nivel == 0;
    }
    return false;
}

void Pitido(Boton boton) {
    if (DebePitar(SenyalAcustica, boton)) Beep();
}

void Beep() {
    if (hook())
        hook()();
    else
        QApplication::beep();
}

void SetBeepHook(BeepHook h) { hook() = std::move(h); }

}  // namespace vb
