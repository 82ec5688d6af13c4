#pragma once

#include <QString>

#include <functional>

namespace vb {
class Form;
}

// Checks the entry fields of a contact window ("WPrincipal" or "WDatosLog")
// in a fixed order, writing back the trimmed texts; the first field in
// error gets a message and the focus, and the answer is false. A window
// that edits a stored contact passes `sinTocar`, true for a box that still
// shows what it loaded: its reports, lists and locators then pass as they
// are, since the contact keeps the stored value (another program's mode,
// a 4-character own square).
bool ValidarDatosQSO(vb::Form& ventana, const std::function<bool(const char* control)>& sinTocar = {});

// Each trims the caller's text in place, then answers whether it is an item
// of its list (items 1 to n, compared trimmed and letter case counted).
bool EsModoValido(QString& texto);
bool EsYdQSLValido(QString& texto);
bool EsTipoPropaValido(QString& texto);
bool EsYdQSOCompletoValido(QString& texto);

// Trims the report in place; up to 4 characters pass, a longer one only
// with a blank, "/" or "-" in it.
bool EsRSTValido(QString& texto);
