#pragma once

#include <functional>

// The closing question of an editable dialog whose data changed
// ("DatosModificados"): Yes saves and closes, or stays when saving refuses
// (guardar returns false); No closes without saving; Cancel stays. Sets
// cancel for Form_QueryUnload and returns the button pressed.
int PreguntarDatosModificados(bool& cancel, const std::function<bool()>& guardar);
