/*
 * Builds a grid of labelled two-digit boxes, one per entry field, placed by the shared row table,
 * in which the user sets each field's place in the Tab order. Form_Load fills in the captions and
 * the stored order, and keeps that order in OrdenInicial. Each edit compares the box with its
 * load-time value to mark the dialog modified. Saving accepts only values from 1 to
 * kNroCamposOrden with no two alike, then writes them through GuardarOrdenCampos and reports a
 * database error instead of saving.
 */
#include "settings/WOrdenEntrada.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/DatosModificados.h"
#include "core/FiltroNumerico.h"
#include "core/Textos.h"
#include "db/Error.h"
#include "platform/Beep.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "settings/FilasCampos.h"

namespace {

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

// A field's label: its name and caption key; the downlink box has an arrow.
struct Rotulo {
    const char* nombre;
    const char* clave;
};
constexpr Rotulo kRotulos[kNroCamposOrden] = {
    {"LFecha", "LFecha"},
    {"LHora", "LHora"},
    {"LIndicativo", "LIndicativo"},
    {"LControlEnv", "LControlEnv"},
    {"LControlRec", "LControlRec"},
    {"LFrecuencia", "LFrecuencia"},
    {"LFlechaAbajo", nullptr},
    {"LModo", "LModo"},
    {"LSWL", "CBSWL"},
    {"LQSLE", "LQSLE"},
    {"LQSLR", "LQSLR"},
    {"LTipoPropa", "LTipoPropa"},
    {"LLocator", "LLocator"},
    {"LNombre", "LNombre"},
    {"LPoblacion", "LPoblacion"},
    {"LObservaciones", "LObservaciones"},
    {"LQSOCompleto", "LQSOCompleto"},
    {"LHoraFin", "LHoraFin"},
    {"LRandom", "CBRandom"},
    {"LMiIndicativo", "LMiIndicativo"},
    {"LMiLocator", "LMiLocator"},
    {"LQSLManager", "LQSLManager"},
    {"LOutPwr", "LOutPwr"},
    {"LRig", "LRig"},
};

constexpr double kIzquierda = 240;
constexpr double kAnchoColumna = 2520;
constexpr double kAnchoRotulo = 1860;
constexpr double kAnchoCaja = 435;
constexpr double kArriba = 240;
constexpr double kAltoFila = 390;
constexpr double kAltoCaja = 315;

}  // namespace

WOrdenEntrada::WOrdenEntrada() : DialogoAjustes(QStringLiteral("WOrdenEntrada")) {
    const int nroFilas = kNroFilasCampos;
    const double botones = kArriba + nroFilas * kAltoFila + 165;
    // Three columns, where the last has no column gap after it: 480 + 5040 + 1860 + 435 = 7815.
    // The third box starts at 240 + 5040 + 1860 = 7140, so it ends 240 short of the right edge.
    const double ancho = kIzquierda * 2 + 2 * kAnchoColumna + kAnchoRotulo + kAnchoCaja;
    // The height is the button top, plus the 675 of a button, plus a bottom margin of 240.
    SetSize(ancho, botones + 675 + 240);
    for (int f = 0; f < nroFilas; ++f) {
        // A negative entry ends a row early, so short rows hold fewer than three fields.
        for (int c = 0; c < 3 && kFilasCampos[f][c] >= 0; ++c) {
            const int i = kFilasCampos[f][c];
            const double x = kIzquierda + c * kAnchoColumna;
            const double y = kArriba + f * kAltoFila;
            // Each label sits 45 lower than its box and is 60 narrower than its column slot, which
            // leaves a gap before the box.
            auto* rotulo = Add<QLabel>(QString::fromLatin1(kRotulos[i].nombre), x, y + 45, kAnchoRotulo - 60, 255);
            // The downlink label has no caption key, so it shows a right-aligned arrow beside its
            // box, and Form_Load leaves its text alone.
            if (!kRotulos[i].clave) {
                rotulo->setText(QStringLiteral("\u2193"));
                rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            QLineEdit* caja = Add<QLineEdit>(vb::ElementName(QStringLiteral("TBOrden"), i), x + kAnchoRotulo, y,
                                             kAnchoCaja, kAltoCaja);
            caja->setMaxLength(2);
            caja->setAlignment(Qt::AlignRight);
            cajas_[i] = caja;
            connect(caja, &QLineEdit::textChanged, this, [this, i] { TBOrden_Change(i); });
        }
    }
    // Each button is 1515 wide with 360 between the two, centred: the left one starts at ancho/2 −
    // 1695 and the right one at ancho/2 + 180.
    BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), ancho / 2 - 1515 - 180, botones, 1515, 675);
    BCancelar = Add<QPushButton>(QStringLiteral("BCancelar"), ancho / 2 + 180, botones, 1515, 675);
    SetOkCancelButtons(BAceptar, BCancelar);
    SetStartUpPosition(StartUp::CenterOwner);
    connect(BAceptar, &QPushButton::clicked, this, &WOrdenEntrada::BAceptar_Click);
    connect(BCancelar, &QPushButton::clicked, this, &WOrdenEntrada::BCancelar_Click);
}

void WOrdenEntrada::Form_Load() {
    modificado_ = false;
    SetCaption(T("WOrdenEntrada"));
    BAceptar->setText(T("BAceptar"));
    BCancelar->setText(T("BCancelar"));
    BAceptar->setToolTip(T("TTTBAceptar"));
    BCancelar->setToolTip(T("TTTBCancelar"));
    for (int i = 0; i < kNroCamposOrden; ++i) {
        if (kRotulos[i].clave) Control<QLabel>(QString::fromLatin1(kRotulos[i].nombre))->setText(T(kRotulos[i].clave));
        cajas_[i]->setToolTip(T("TTTBOrden"));
    }
    SetHelpContextID(137);

    // The load-time value goes first, so that the box's change handler
    // finds no difference. A row the table lacks, or a Null, shows an empty
    // box that the next save fills.
    const OrdenDeCampos orden = LeerOrdenCampos();
    for (int i = 0; i < kNroCamposOrden; ++i) {
        // A Null order is kept as 0, so any number typed into that box counts as a change.
        OrdenInicial[i] = static_cast<qint16>(orden[i].value_or(0));
        cajas_[i]->setText(orden[i] ? QString::number(*orden[i]).trimmed() : QString());
    }
}

void WOrdenEntrada::TBOrden_Change(int indice) {
    FiltrarCajaNumerica(cajas_[indice], 2, 0);
    // Going back to the load-time value does not clear the flag once it is set.
    if (vb::Val(cajas_[indice]->text()) != OrdenInicial[indice]) modificado_ = true;
}

bool WOrdenEntrada::ValidarYGuardarOrden() {
    auto rechazar = [this](int i, const QString& texto) {
        vb::MsgBox(texto, vb::vbExclamation | vb::vbOKOnly, T("Atencion"));
        cajas_[i]->setFocus();
        return false;
    };
    std::array<int, kNroCamposOrden> valores;
    // All the values are read before any check, so the duplicate scan sees the whole set.
    for (int i = 0; i < kNroCamposOrden; ++i) valores[i] = static_cast<int>(vb::Val(cajas_[i]->text()));
    // The first bad box in list order gets the message and the focus. For each box the too-large
    // check runs before the zero check, so 25 in a box gives the ValorDemasiadoGrande text
    // followed by 24.
    for (int i = 0; i < kNroCamposOrden; ++i) {
        if (valores[i] > kNroCamposOrden)
            return rechazar(i, T("ValorDemasiadoGrande") + QString::number(kNroCamposOrden));
        if (valores[i] == 0) return rechazar(i, T("ValorCero"));
    }
    // With 24 boxes all within 1..24 and none equal, the saved values are a permutation of 1..24.
    // On a repeat, the earlier box gets the focus and its trimmed text ends the message, as in
    // "…7)".
    for (int i = 0; i < kNroCamposOrden - 1; ++i)
        for (int j = i + 1; j < kNroCamposOrden; ++j)
            if (valores[j] == valores[i])
                return rechazar(i, T("DosValoresIguales") + vb::Trim(cajas_[i]->text()) + QLatin1Char(')'));
    // Only db::Error is caught here, and the user then stays in the dialog; any other exception
    // passes to the caller.
    try {
        GuardarOrdenCampos(valores);
    } catch (const db::Error& e) {
        vb::MsgBox(T("ErrorGuardarConfig") + QLatin1Char('\n') + e.description(), vb::vbExclamation, T("Atencion"));
        return false;
    }
    return true;
}

