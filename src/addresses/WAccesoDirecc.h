#pragma once

#include <QVector>

#include <functional>

#include "platform/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace vb {
class FlexGrid;
}

// Lists the address-book entries whose call sign (DirAccPorIndicativo) or
// name contains a typed text, and opens the record window or a print window
// for the entry chosen.
class WAccesoDirecc : public vb::Form {
    Q_OBJECT
public:
    WAccesoDirecc();

    // The print windows of an address-book entry, for BSobre and BEtiqueta:
    // whoever owns them sets these; each is called with AccionDirecc
    // "Agenda" and the chosen entry handed over. A button whose window is
    // not set stays disabled.
    static std::function<void()> AbrirSobre;
    static std::function<void()> AbrirEtiqueta;

    QLabel* LIndicNom;
    QLineEdit* TBIndicNom;
    vb::FlexGrid* FGLista;
    QPushButton* BAnyadir;
    QPushButton* BConsultar;
    QPushButton* BModificar;
    QPushButton* BBorrar;
    QPushButton* BSobre;
    QPushButton* BEtiqueta;
    QPushButton* BAceptar;
    QPushButton* BCancelar;

    // The row of each listed entry, by grid row (row 0 is the header).
    QVector<qint64> IdsFila;

    void BAceptar_Click();
    void BCancelar_Click();
    void BConsultar_Click();
    void BModificar_Click();
    void BBorrar_Click();
    void BAnyadir_Click();
    void BSobre_Click();
    void BEtiqueta_Click();
    void FGLista_DblClick();
    void TBIndicNom_GotFocus();
    void HabilitarBotones();

protected:
    void Form_Load() override;

private:
    // The search; `elegir` is the row to make current when it is listed.
    void Buscar(qint64 elegir = 0);
    void VaciarLista();
    // Hands the chosen entry over with an action; false when no entry is
    // chosen.
    bool Entregar(const QString& accion);
    // Modificar and Borrar: refused for the built-in entry, else the record
    // window and then the search again.
    void CambiarEntrada(const QString& accion, const char* claveNegativa);
    void AbrirDatosDirecc();
};
