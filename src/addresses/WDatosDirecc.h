#pragma once

#include <array>

#include "addresses/Direcciones.h"
#include "platform/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// One address-book entry in twelve boxes, to view, modify, delete or add as
// AccionDirecc says ("Consultar", "Modificar", "Borrar", "Anyadir"). The
// entry is the row IdDirecc when that row still carries IndicativoDirecc and
// NombreDirecc, else the first entry of that call sign and name.
class WDatosDirecc : public vb::Form {
    Q_OBJECT
public:
    WDatosDirecc();

    QLabel* LIndicativo;
    QLineEdit* TBIndicativo;
    QLabel* LNombre;
    QLineEdit* TBNombre;
    QLabel* LQSQ;
    QLineEdit* TBQSQ;
    QLabel* LDireccion;
    QLineEdit* TBLinea1;
    QLineEdit* TBLinea2;
    QLineEdit* TBLinea3;
    QLabel* LPais;
    QLineEdit* TBPais;
    QLabel* LNota;
    QLineEdit* TBNota;
    QLabel* LTelefono;
    QLineEdit* TBTelefono;
    QLabel* LFax;
    QLineEdit* TBFax;
    QLabel* LEMail;
    QLineEdit* TBEMail;
    QLabel* LURL;
    QLineEdit* TBURL;
    QPushButton* BAceptar;
    QPushButton* BCancelar;

    // Set by every change of a box's text, cleared at the end of the load
    // and by Aceptar.
    bool Modificado = false;

    // What the last opening stored, for the caller to read once the window
    // has closed: whether it stored anything, and the row, call sign and
    // name of the entry stored (added or modified).
    bool Guardado = false;
    qint64 IdGuardado = 0;
    QString IndicativoGuardado;
    QString NombreGuardado;

    // The twelve boxes in the table's column order.
    std::array<QLineEdit*, kCamposDirecc> Cajas() const;

    void BAceptar_Click();
    void BCancelar_Click();
    // Stores by mode; false (after its message) when nothing could be
    // stored, and the window then stays open with its texts.
    bool GuardarDireccion();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    // The row read at load (0 in the add mode).
    qint64 id_ = 0;
};
