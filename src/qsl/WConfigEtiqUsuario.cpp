/*
 * Edits the user-defined sheet geometry of one label family: the top and left margins, the labels
 * across and down, the label width and height, the gaps between labels, and continuous paper.
 * Form_Load reads the stored geometry for Tipo's family into eight numeric boxes and a check box,
 * then clears Modificado. Typing in a box filters its text and sets Modificado; the check box sets
 * it only when its state differs from the loaded one. Aceptar, and the save offered when a
 * modified form closes, both go through GuardarGeometriaUsuario. That method checks the values,
 * sends the focus to the box to correct, and writes only a sheet that passes the checks.
 */
#include "qsl/WConfigEtiqUsuario.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "core/DatosModificados.h"

#include "core/FiltroNumerico.h"
#include "core/Textos.h"
#include "db/Error.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "qsl/ConfigQSL.h"
#include "qsl/GeometriaEtiquetas.h"

namespace {

QGroupBox* Marco(QGroupBox* marco) {
    // Gives the four measure frames bold, reddish titles; Frame1, which holds the paper check box,
    // keeps the default style.
    marco->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; color: rgb(128, 64, 64); }"));
    return marco;
}

// A stored length in its box: at most two decimals, without trailing zeros.
QString TextoLongitud(float mm) {
    // For example, 12.5 becomes "12.50" and then "12.5", and 10 becomes "10.00", then "10.", then
    // "10". The decimal point stops the zero stripping, so integer digits are never lost.
    QString t = QString::number(static_cast<double>(mm), 'f', 2);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t;
}

QString Atencion() { return ObtenerTexto(QStringLiteral("Atencion")); }

}  // namespace

WConfigEtiqUsuario::WConfigEtiqUsuario() : vb::Form(QStringLiteral("WConfigEtiqUsuario")) {
    SetSize(5895, 5715);
    SetBorderStyle(Border::Fixed);
    SetStartUpPosition(StartUp::CenterOwner);
    FMargen = Marco(Add<QGroupBox>(QStringLiteral("FMargen"), 120, 120, 5655, 810));
    FNroEtiq = Marco(Add<QGroupBox>(QStringLiteral("FNroEtiq"), 120, 1035, 5655, 810));
    FTamanyo = Marco(Add<QGroupBox>(QStringLiteral("FTamanyo"), 120, 2010, 5655, 810));
    FSeparacion = Marco(Add<QGroupBox>(QStringLiteral("FSeparacion"), 120, 2955, 5655, 810));
    Frame1 = Add<QGroupBox>(QStringLiteral("Frame1"), 120, 3900, 5655, 810);
    const auto par = [this](QGroupBox* marco, const QString& izq, const QString& der, QLabel*& lIzq, QLineEdit*& tIzq,
                            QLabel*& lDer, QLineEdit*& tDer) {
        // The labels get more room than the original drawing gave them:
        // "Horizontal:" and "Izquierdo:" were cut in our fonts.
        lIzq = Add<QLabel>(QLatin1Char('L') + izq, 240, 360, 1260, 240, marco);
        // Names come from the suffix, so "MargenSup" gives LMargenSup and TBMargenSup; Form_Load
        // builds text keys from these object names.
        tIzq = Add<QLineEdit>(QStringLiteral("TB") + izq, 1560, 330, 1050, 285, marco);
        lDer = Add<QLabel>(QLatin1Char('L') + der, 2850, 360, 1260, 240, marco);
        tDer = Add<QLineEdit>(QStringLiteral("TB") + der, 4170, 330, 1050, 285, marco);
    };
    par(FMargen, QStringLiteral("MargenSup"), QStringLiteral("MargenIzq"), LMargenSup, TBMargenSup, LMargenIzq,
        TBMargenIzq);
    par(FNroEtiq, QStringLiteral("NroEtiqH"), QStringLiteral("NroEtiqV"), LNroEtiqH, TBNroEtiqH, LNroEtiqV, TBNroEtiqV);
    par(FTamanyo, QStringLiteral("Ancho"), QStringLiteral("Alto"), LAncho, TBAncho, LAlto, TBAlto);
    par(FSeparacion, QStringLiteral("SepH"), QStringLiteral("SepV"), LSepH, TBSepH, LSepV, TBSepV);
    CBPapelContinuo = Add<vb::CheckBox>(QStringLiteral("CBPapelContinuo"), 240, 300, 5200, 285, Frame1);
    BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), 795, 4905, 1695, 615);
    BCancelar = Add<QPushButton>(QStringLiteral("BCancelar"), 3435, 4905, 1695, 615);
    SetDefaultButton(BAceptar);
    SetCancelButton(BCancelar);
    for (const Caja& c : Cajas()) {
        QLineEdit* caja = c.caja;
        // Lengths allow 3 integer digits and 2 decimals, while label counts allow 2 digits and no
        // decimals.
        const int enteros = c.enteros;
        const int decimales = c.decimales;
        vb::OnChange(caja, [this, caja, enteros, decimales] {
            FiltrarCajaNumerica(caja, enteros, decimales);
            // Form_Load fills the boxes before it clears Modificado, so loading by itself leaves
            // the form unmodified.
            Modificado = true;
        });
        // Selecting the whole text on focus means typing replaces the old value.
        vb::OnGotFocus(caja, [caja] { vb::SelectAllText(caja); });
    }
    vb::OnClick(CBPapelContinuo, [this] { CBPapelContinuo_Click(); });
    connect(BAceptar, &QPushButton::clicked, this, &WConfigEtiqUsuario::BAceptar_Click);
    connect(BCancelar, &QPushButton::clicked, this, &WConfigEtiqUsuario::BCancelar_Click);
}

std::array<WConfigEtiqUsuario::Caja, 8> WConfigEtiqUsuario::Cajas() const {
    // The order must match the tool-tip keys in Form_Load, which indexes both arrays by position.
    return {{{TBMargenSup, 3, 2},
             {TBMargenIzq, 3, 2},
             {TBNroEtiqH, 2, 0},
             {TBNroEtiqV, 2, 0},
             {TBAncho, 3, 2},
             {TBAlto, 3, 2},
             {TBSepH, 3, 2},
             {TBSepV, 3, 2}}};
}

void WConfigEtiqUsuario::Form_Load() {
    SetCaption(ObtenerTexto(QStringLiteral("WConfigEtiqUsuario")));
    const QString prefijo = QStringLiteral("WConfigEtiqUsuario");
    for (QGroupBox* f : {FMargen, FNroEtiq, FTamanyo, FSeparacion})
        f->setTitle(ObtenerTexto(prefijo + f->objectName()));
    LMargenSup->setText(ObtenerTexto(prefijo + QStringLiteral("LMargenSup")));
    // The left-margin label's key does not match its object name, so this text is set by hand.
    LMargenIzq->setText(ObtenerTexto(prefijo + QStringLiteral("LMargenIzquierdo")));
    for (QLabel* l : {LNroEtiqH, LNroEtiqV, LAncho, LAlto}) l->setText(ObtenerTexto(prefijo + l->objectName()));
    // The gap labels reuse the across and down texts.
    LSepH->setText(LNroEtiqH->text());
    LSepV->setText(LNroEtiqV->text());
    CBPapelContinuo->setText(ObtenerTexto(prefijo + QStringLiteral("CBPapelContinuo")));
    CBPapelContinuo->setToolTip(ObtenerTexto(QStringLiteral("TTTPapelContinuo")));
    BAceptar->setText(ObtenerTexto(QStringLiteral("BAceptar")));
    BAceptar->setToolTip(ObtenerTexto(QStringLiteral("TTTBAceptar")));
    BCancelar->setText(ObtenerTexto(QStringLiteral("BCancelar")));
    BCancelar->setToolTip(ObtenerTexto(QStringLiteral("TTTBCancelar")));
    const char* const consejos[] = {"TTTMargenSup", "TTTMargenIzq", "TTTNroEtiqH", "TTTNroEtiqV",
                                    "TTTAncho",     "TTTAlto",      "TTTSepH",     "TTTSepV"};
    const std::array<Caja, 8> cajas = Cajas();
    for (int i = 0; i < 8; ++i) cajas[i].caja->setToolTip(ObtenerTexto(QLatin1String(consejos[i])));
    SetHelpContextID(108);

    const FamiliaEtiquetas familia = FamiliaDeTipo(Tipo);
    // With no stored row for the family, TerminarSinConfigQSL is called before anything is read.
    if (!HayFilaGeometriaUsuario(familia)) TerminarSinConfigQSL();
    const GeometriaUsuario g = LeerGeometriaUsuario(familia);
    TBMargenSup->setText(TextoLongitud(g.MargenSup));
    TBMargenIzq->setText(TextoLongitud(g.MargenIzq));
    TBNroEtiqH->setText(QString::number(g.NroEtiqH));
    TBNroEtiqV->setText(QString::number(g.NroEtiqV));
    TBAncho->setText(TextoLongitud(g.Ancho));
    TBAlto->setText(TextoLongitud(g.Alto));
    TBSepH->setText(TextoLongitud(g.SepH));
    TBSepV->setText(TextoLongitud(g.SepV));
    // The loaded state is kept so that setting the box back to it does not count as a change.
    PapContinuoInicial = g.PapContinuo;
    CBPapelContinuo->SetValue(g.PapContinuo ? 1 : 0);
    TBMargenSup->setFocus();
    Modificado = false;
}

void WConfigEtiqUsuario::CBPapelContinuo_Click() {
    const bool marcado = CBPapelContinuo->Value() != 0;
    // Returning the box to its initial state does not clear Modificado if an earlier edit already
    // set it.
    if (marcado != PapContinuoInicial) Modificado = true;
}

GeometriaUsuario WConfigEtiqUsuario::GeometriaDeLasCajas() const {
    const auto mm = [](const QLineEdit* c) { return static_cast<float>(vb::Val(c->text())); };
    // Box texts are read with vb::Val and then cast: lengths to float, counts to qint16.
    const auto n = [](const QLineEdit* c) { return static_cast<qint16>(vb::Val(c->text())); };
    GeometriaUsuario g;
    g.MargenIzq = mm(TBMargenIzq);
    g.MargenSup = mm(TBMargenSup);
    g.NroEtiqH = n(TBNroEtiqH);
    g.NroEtiqV = n(TBNroEtiqV);
    g.Alto = mm(TBAlto);
    g.Ancho = mm(TBAncho);
    g.SepH = mm(TBSepH);
    g.SepV = mm(TBSepV);
    g.PapContinuo = CBPapelContinuo->Value() != 0;
    return g;
}

// A sheet that cannot be printed is refused here, with the box to mend in
// focus, so that it never reaches the label printers.
bool WConfigEtiqUsuario::GuardarGeometriaUsuario() {
    const FamiliaEtiquetas familia = FamiliaDeTipo(Tipo);
    const GeometriaUsuario g = GeometriaDeLasCajas();
    // Nothing is written unless ComprobarGeometriaUsuario reports no failure.
    if (const std::optional<FalloGeometria> fallo = ComprobarGeometriaUsuario(g)) {
        QString clave;
        QLineEdit* caja = nullptr;
        switch (*fallo) {
            case FalloGeometria::SinEtiquetas:
                clave = QStringLiteral("EtiqUsuarioSinEtiquetas");
                // Focus goes to the across count when it is zero or less, otherwise to the down
                // count; for example, 3 across and 0 down points at TBNroEtiqV.
                caja = g.NroEtiqH <= 0 ? TBNroEtiqH : TBNroEtiqV;
                break;
            case FalloGeometria::EtiquetaSinTamanyo:
                clave = QStringLiteral("EtiqUsuarioSinTamanyo");
                caja = g.Ancho <= 0 ? TBAncho : TBAlto;
                break;
            case FalloGeometria::NoCabeEnElPapel:
                clave =
                    g.PapContinuo ? QStringLiteral("EtiqUsuarioNoCabeContinuo") : QStringLiteral("EtiqUsuarioNoCabeA4");
                caja = TBAncho;
                break;
        }
        vb::MsgBox(ObtenerTexto(clave), vb::vbExclamation | vb::vbOKOnly, Atencion());
        caja->setFocus();
        return false;
    }
    // The stored row is checked again before writing, just as Form_Load checks it before reading.
    if (!HayFilaGeometriaUsuario(familia)) TerminarSinConfigQSL();
    try {
        EscribirGeometriaUsuario(familia, g);
    } catch (const db::Error& e) {
        vb::MsgBox(ObtenerTexto(QStringLiteral("ErrorGuardarConfig")) + QLatin1Char('\n') + e.description(),
                   vb::vbExclamation, Atencion());
        return false;
    }
    return true;
}

void WConfigEtiqUsuario::BAceptar_Click() {
    vb::Pitido(vb::Boton::Aceptar);
    if (!GuardarGeometriaUsuario()) return;
    // Cleared before Unload so that Form_QueryUnload does not ask again about data just written.
    Modificado = false;
    Unload();
}

void WConfigEtiqUsuario::BCancelar_Click() {
    vb::Pitido(vb::Boton::Cancelar);
    // Cancel unloads without saving; any pending edits still leave Modificado set for
    // Form_QueryUnload.
    Unload();
}

void WConfigEtiqUsuario::Form_QueryUnload(bool& cancel, int) {
    if (!Modificado) return;
    // The callback saves through the same checks as Aceptar and reports whether the write
    // succeeded.
    PreguntarDatosModificados(cancel, [this] { return GuardarGeometriaUsuario(); });
}
