#pragma once

#include <array>
#include <optional>
#include <vector>

class QWidget;

namespace vb {
class Form;
}

// The 24 entry fields of a contact, in list order: row n of table
// OrdenCampos, box n - 1 of the entry order dialog and the control of that
// name on both entry windows.
inline constexpr int kNroCamposOrden = 24;
extern const std::array<const char*, kNroCamposOrden> kControlesOrden;

// What OrdenCampos holds per field: row n's NroOrden, in stored order; a
// row the table lacks, or a Null, holds no value. An empty table is a
// configuration error that ends the program.
using OrdenDeCampos = std::array<std::optional<int>, kNroCamposOrden>;
OrdenDeCampos LeerOrdenCampos();

// Writes the 24 places in one transaction, adding the rows a short table
// lacks: a failure (db::Error) leaves the table as it was.
void GuardarOrdenCampos(const std::array<int, kNroCamposOrden>& orden);

// Which field takes each tab place 0 to 23: of the fields holding place
// k + 1, the first in list order; -1 when none holds it. Values outside 1
// to 24 take no place.
std::array<int, kNroCamposOrden> CamposPorLugar(const OrdenDeCampos& orden);

// The tab-order rule of a control given place `lugar`: it leaves its place
// in `orden` and goes in at `lugar` (counted from 0; the end when the list
// is shorter), and the controls from that place on move one later.
void MoverALugar(std::vector<QWidget*>& orden, QWidget* control, int lugar);

// Gives the 24 entry fields of a contact window the tab order stored in
// table OrdenCampos, place by place in ascending order, so that a complete
// order leaves them at the first 24 places and every other control that
// takes the focus after them in its earlier order.
void AplicarOrdenCampos(vb::Form& ventana);
