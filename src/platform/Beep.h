#pragma once

#include <functional>

// The beep of the windows' buttons, after the beep level SenyalAcustica:
// 0 every button, 1 Aceptar and Cancelar, 2 Aceptar only, 3 never.
namespace vb {

enum class Boton { Aceptar, Cancelar, Otro };

// Whether a button of this kind beeps at this level: Aceptar unless the
// level is 3, Cancelar at 0 and 1, any other button at 0 only.
bool DebePitar(int nivel, Boton boton);

// Beeps for a pressed button when the current level says so.
void Pitido(Boton boton);

// One beep, whatever the level (the notices of the main window).
void Beep();

// Tests count beeps with a hook in place of the sound.
using BeepHook = std::function<void()>;
void SetBeepHook(BeepHook hook);

}  // namespace vb
