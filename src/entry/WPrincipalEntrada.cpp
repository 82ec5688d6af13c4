// The entry fields while the operator types: focus and selection, the
// assumed name and town, the completed year, the own call sign by band,
// and the UTC clock.

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "core/Globales.h"
#include "core/Utilidades.h"
#include "entry/ReglasEntrada.h"
#include "entry/WPrincipal.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/VB.h"
#include "radio/Bandas.h"

namespace {

// Runs a change handler of an upper-cased box once per change: the
// upper-casing sets the text again, and the lower-case text it replaced
// needs no handling of its own.
void AlCambiarMayusculas(QLineEdit* caja, const std::function<void()>& manejador) {
    QObject::connect(caja, &QLineEdit::textChanged, caja, [manejador](const QString& texto) {
        if (texto == vb::UCase(texto)) manejador();
    });
}

// Ctrl+X and Ctrl+Z are the window's commands (clear the form, undo the
// changes), as operators of the program expect, even where a text box
// would take them for cut and undo.
class AtajosDeVentana : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        const auto* tecla = static_cast<QKeyEvent*>(event);
        const bool ctrl = (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
        // Left ignored, the key goes on to the window's shortcuts.
        return ctrl && (tecla->key() == Qt::Key_X || tecla->key() == Qt::Key_Z);
    }
};

}  // namespace

void WPrincipal::ConectarEntrada() {
    auto* atajos = new AtajosDeVentana(this);
    for (QLineEdit* caja : findChildren<QLineEdit*>()) caja->installEventFilter(atajos);
    auto caja = [this](const char* nombre) { return Control<QLineEdit>(QString::fromLatin1(nombre)); };
    auto recordar = [this](QWidget* control, bool seleccionar) {
        vb::OnGotFocus(control, [this, control, seleccionar] {
            UltimoCampo = control;
            if (auto* texto = qobject_cast<QLineEdit*>(control); texto && seleccionar) texto->selectAll();
        });
    };
    for (const char* nombre : {"MEFecha", "MEHora", "TBIndicativo", "TBControlEnv", "TBControlRec", "TBFrecuencia",
                               "TBFrecDown", "TBLocator", "TBNombre", "TBPoblacion", "TBObservaciones", "MEHoraFin",
                               "TBMiIndicativo", "TBMiLocator", "TBQSLManager", "TBOutPwr", "TBRig"})
        recordar(caja(nombre), true);
    for (int k = 0; k < 10; ++k) recordar(Control<QLineEdit>(QStringLiteral("TB"), k), true);
    for (const char* nombre : {"CModo", "CQSLE", "CQSLR", "CTipoPropa", "CQSOCompleto", "CBSWL", "CBRandom"})
        recordar(Control<QWidget>(QString::fromLatin1(nombre)), false);

    QLineEdit* nombre = caja("TBNombre");
    connect(nombre, &QLineEdit::textChanged, this, [](const QString& texto) {
        if (texto != NombreAsumido) NombreAsumido.clear();
    });
    connect(caja("TBPoblacion"), &QLineEdit::textChanged, this, [](const QString& texto) {
        if (texto != PoblacionAsumida) PoblacionAsumida.clear();
    });
    QLineEdit* fecha = caja("MEFecha");
    vb::OnLostFocus(fecha, [fecha] { vb::SetText(fecha, CompletarFecha(vb::Text(fecha))); });

    AlCambiarMayusculas(caja("TBIndicativo"), [this] { TBIndicativo_Change(); });
    vb::OnLostFocus(caja("TBIndicativo"), [this] { TBIndicativo_LostFocus(); });
    AlCambiarMayusculas(caja("TBLocator"), [this] { TBLocator_Change(); });
    AlCambiarMayusculas(caja("TBMiLocator"), [this] { TBMiLocator_Change(); });
    vb::OnLostFocus(caja("TBFrecuencia"), [this] { TBFrecuencia_LostFocus(); });
    auto* propa = Control<vb::ComboBox>(QStringLiteral("CTipoPropa"));
    connect(propa, &QComboBox::activated, this, [this](int) { CTipoPropa_Click(); });
    vb::OnLostFocus(propa, [this] { CTipoPropa_LostFocus(); });
    for (int i = 0; i < 4; ++i) {
        auto* dxcc = Control<vb::ComboBox>(QStringLiteral("CBDXCC"), i);
        connect(dxcc, &QComboBox::activated, this, [this, i](int) { CBDXCC_Click(i); });
    }
    connect(Control<QAbstractButton>(QStringLiteral("BAceptar")), &QAbstractButton::clicked, this,
            &WPrincipal::BAceptar_Click);
}

void WPrincipal::PonerFocoInicial() {
    QWidget* foco = Control<QWidget>(RelojAutomatico() ? QStringLiteral("TBIndicativo") : QStringLiteral("MEFecha"));
    if (foco->isEnabled()) foco->setFocus();
}

void WPrincipal::DevolverFocoUltimoCampo() {
    if (UltimoCampo && UltimoCampo->isEnabled() && vb::Visible(UltimoCampo)) UltimoCampo->setFocus();
}

void WPrincipal::EstablecerMiIndicativoPorBanda() {
    if (AsumirMiIndicativo) {
        const QString banda = ObtenerBanda(vb::Val(Texto("TBFrecuencia")));
        const QString mio = Texto("TBMiIndicativo");
        if (banda == QLatin1String("6 m.") && !Indicativo50.isEmpty()) {
            if (mio.isEmpty() || mio == IndicativoPrincipal) PonerTexto("TBMiIndicativo", Indicativo50);
        } else if (mio.isEmpty() || mio == Indicativo50) {
            PonerTexto("TBMiIndicativo", IndicativoPrincipal);
        }
    }
    if (Texto("TBMiLocator").isEmpty() && AsumirMiLocator) PonerTexto("TBMiLocator", LocatorHabitual);
}

void WPrincipal::Timer1_Timer() {
    const QDateTime utc = HoraUTCDeReloj(RelojSistema(), HoraUTC, DiferenciaUTC, HorarioVerano);
    PonerTexto("MEFecha", FechaATexto(utc, QStringLiteral("DD/MM/YYYY")));
    const QString hora = vb::Format(utc, QStringLiteral("HH:NN"));
    PonerTexto("MEHora", hora.left(2) + QLatin1Char(':') + hora.right(2));
}
