#pragma once

#include <QString>

#include <array>
#include <functional>

namespace db {
class Recordset;
}
namespace vb {
class Form;
}

// What the main window found for the call on screen: entity code (0 when
// none), continent and zones. A contact stores its own values only where
// the operator's choice differs from these.
extern qint16 CodDXCCAuto;
extern QString ContinenteAuto;
extern QString ZonaCQAuto;
extern QString ZonaITUAuto;
// The texts of CBDXCC(0) to CBDXCC(3) as the one-contact window showed them
// right after loading its row.
extern std::array<QString, 4> TextosDXCCOriginales;

// The column list both contact windows open their Log recordset with; the
// first 21 columns are reached by position. Append " FROM log " and the
// window's condition.
QString ColumnasContacto();

// Fills the entity, continent and zone choice boxes of a contact window.
void LlenarListasDXCC(vb::Form& ventana);
// Fills the mode, QSL, propagation and QSO-complete lists afresh.
void LlenarListasEntrada(vb::Form& ventana);
// Copies a contact window's fields into the pending row of a recordset
// opened with ColumnasContacto().
void FormularioARegistro(db::Recordset& rs, vb::Form& ventana);

// The three stores of a contact, each one transaction on the log with its
// counters, so that a failure leaves neither the row nor the counters half
// done. The recordset is opened with ColumnasContacto(); the window has
// been validated.
void AnyadirContacto(db::Recordset& rs, vb::Form& ventana);
// The recordset stands on the stored row. `conservar`, when given, runs
// after the form was written into the row and before the counters count it:
// it puts back what the window knows the operator did not touch.
void ModificarContacto(db::Recordset& rs, vb::Form& ventana, const std::function<void(db::Recordset&)>& conservar = {});
void BorrarContacto(db::Recordset& rs, qint32 NroRegistro);
