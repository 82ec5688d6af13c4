#pragma once

#include <QString>

namespace vb {
class Form;
}

// Checks the entry fields of a contact window ("WPrincipal" or "WDatosLog")
// in a fixed order, writing back the trimmed texts; the first field in
// error gets a message and the focus, and the answer is false.
bool ValidarDatosQSO(vb::Form& ventana);

// Each trims the caller's text in place, then answers whether it is an item
// of its list (items 1 to n, compared trimmed and letter case counted).
bool EsModoValido(QString& texto);
bool EsYdQSLValido(QString& texto);
bool EsTipoPropaValido(QString& texto);
bool EsYdQSOCompletoValido(QString& texto);

// Trims the report in place; up to 4 characters pass, a longer one only
// with a blank, "/" or "-" in it.
bool EsRSTValido(QString& texto);
