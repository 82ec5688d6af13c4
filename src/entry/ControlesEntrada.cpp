/*
 * Builds the log-entry controls of a form and lays them out in twips. Each control is created as a
 * child widget and named with vb::SetControlName, and later steps find it again by that name
 * through ventana.Control. The creating overload must therefore run before the upper-casing and
 * numeric filters are attached, and before ColocarControlesEntrada. The short overload makes a
 * two-page SSTab itself and does both steps. The long one takes pages from the caller and leaves
 * the placing to it.
 */
#include "entry/ControlesEntrada.h"

#include <QLabel>
#include <QLineEdit>

#include "core/FiltroNumerico.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Form.h"
#include "platform/Names.h"
#include "platform/SSTab.h"
#include "platform/Twips.h"
#include "platform/VB.h"

namespace {

// A text box name and its maximum length in characters, applied with setMaxLength.
struct CajaTexto {
    const char* nombre;
    int longitud;
};

constexpr CajaTexto kCajasTexto[] = {
    {"TBIndicativo", 15}, {"TBControlEnv", 8},  {"TBControlRec", 8}, {"TBFrecuencia", 9},     {"TBFrecDown", 9},
    {"TBLocator", 6},     {"TBNombre", 32},     {"TBPoblacion", 32}, {"TBObservaciones", 70}, {"TBMiIndicativo", 15},
    {"TBMiLocator", 6},   {"TBQSLManager", 15}, {"TBOutPwr", 10},    {"TBRig", 32},
};

constexpr const char* kCombos[] = {"CModo", "CQSLE", "CQSLR", "CTipoPropa", "CQSOCompleto"};
constexpr const char* kMayusculas[] = {"TBIndicativo", "TBLocator", "TBMiIndicativo", "TBMiLocator"};
// Award boxes are numbered from 0 and their labels from 23, one label per box.
constexpr int kDiplomas = 10;
constexpr int kPrimerRotuloDiploma = 23;

// The new control is owned by its Qt parent, and the name given here is what ventana.Control looks
// it up by.
template <class T>
T* Crear(QWidget* contenedor, const QString& nombre) {
    T* control = new T(contenedor);
    vb::SetControlName(control, nombre);
    return control;
}

// Upper-cases a box as it is typed, leaving the caret where it was.
void Mayusculas(QLineEdit* caja) {
    // setText moves the caret to the end, so the old position is put back. setText also emits
    // textChanged again, and the equality check ends that second call.
    QObject::connect(caja, &QLineEdit::textChanged, caja, [caja](const QString& texto) {
        const QString mayusculas = vb::UCase(texto);
        if (mayusculas == texto) return;
        const int posicion = caja->cursorPosition();
        caja->setText(mayusculas);
        caja->setCursorPosition(posicion);
    });
}

}  // namespace

void CrearControlesEntrada(vb::Form& ventana, QWidget* contenedor) {
    // A null contenedor puts the controls straight on the form.
    QWidget* destino = contenedor ? contenedor : &ventana;
    auto* pestanyas = Crear<vb::SSTab>(destino, QStringLiteral("SSTab1"));
    pestanyas->SetTabs(2);
    CrearControlesEntrada(ventana, destino, pestanyas->Page(0), pestanyas->Page(1));
    ColocarControlesEntrada(ventana);
}

void CrearControlesEntrada(vb::Form& ventana, QWidget* contenedor, QWidget* paginaDXCC, QWidget* paginaDiplomas) {
    QWidget* destino = contenedor;

    Crear<vb::MaskedBox>(destino, QStringLiteral("MEFecha"))->SetMask(QStringLiteral("99/99/9999"));
    Crear<vb::MaskedBox>(destino, QStringLiteral("MEHora"))->SetMask(QStringLiteral("99:99"));
    Crear<vb::MaskedBox>(destino, QStringLiteral("MEHoraFin"))->SetMask(QStringLiteral("99:99"));
    for (const CajaTexto& c : kCajasTexto)
        Crear<QLineEdit>(destino, QString::fromLatin1(c.nombre))->setMaxLength(c.longitud);
    for (const char* nombre : kCombos) {
        auto* combo = Crear<vb::ComboBox>(destino, QString::fromLatin1(nombre));
        combo->SetStyle(vb::ComboBox::DropdownCombo);
        Mayusculas(combo->lineEdit());
    }
    Crear<vb::CheckBox>(destino, QStringLiteral("CBSWL"));
    Crear<vb::CheckBox>(destino, QStringLiteral("CBRandom"));

    // These lookups go through the form, so the boxes made above must be reachable from it by
    // name.
    for (const char* nombre : kMayusculas) Mayusculas(ventana.Control<QLineEdit>(QString::fromLatin1(nombre)));
    for (const char* nombre : {"TBFrecuencia", "TBFrecDown"}) {
        auto* caja = ventana.Control<QLineEdit>(QString::fromLatin1(nombre));
        // Every change to either frequency box runs the numeric filter on that box.
        vb::OnChange(caja, [caja] { FiltrarCajaNumerica(caja, 5, 3); });
    }

    for (int k = 0; k < kDiplomas; ++k) {
        Crear<QLabel>(paginaDiplomas, vb::ElementName(QStringLiteral("LP"), kPrimerRotuloDiploma + k));
        auto* caja = Crear<QLineEdit>(paginaDiplomas, vb::ElementName(QStringLiteral("TB"), k));
        caja->setMaxLength(10);
        Mayusculas(caja);
    }
    // Of the four DXCC combos, 0 and 1 are fixed lists and 2 and 3 accept typing. Only combo 0 is
    // sorted.
    for (int i = 0; i < 4; ++i) {
        auto* combo = Crear<vb::ComboBox>(paginaDXCC, vb::ElementName(QStringLiteral("CBDXCC"), i));
        combo->SetStyle(i < 2 ? vb::ComboBox::DropdownList : vb::ComboBox::DropdownCombo);
        combo->SetSorted(i == 0);
    }
}

// Expects every named control to exist already. All measures are in twips.
void ColocarControlesEntrada(vb::Form& ventana) {
    struct Sitio {
        const char* nombre;
        double izquierda, arriba, ancho;
    };
    // Rows of fields 360 twips apart, the tabs below them.
    constexpr double kAlto = 285;
    // Rows sit at tops 120, 480, 840, 1200, 1560, 1920 and 2280, so each field of height 285
    // leaves a 75-twip gap.
    const Sitio sitios[] = {
        {"MEFecha", 120, 120, 1215},
        {"MEHora", 1440, 120, 615},
        {"MEHoraFin", 2160, 120, 615},
        {"TBIndicativo", 3000, 120, 1815},
        {"TBControlEnv", 120, 480, 900},
        {"TBControlRec", 1140, 480, 900},
        {"TBFrecuencia", 2160, 480, 1095},
        {"TBFrecDown", 3360, 480, 1095},
        {"CModo", 4560, 480, 900},
        {"CQSLE", 120, 840, 600},
        {"CQSLR", 840, 840, 600},
        {"CTipoPropa", 1560, 840, 900},
        {"TBLocator", 2580, 840, 900},
        {"CQSOCompleto", 3600, 840, 900},
        {"CBSWL", 4620, 840, 900},
        {"TBNombre", 120, 1200, 2700},
        {"TBPoblacion", 2940, 1200, 2700},
        {"TBObservaciones", 120, 1560, 5520},
        {"TBMiIndicativo", 120, 1920, 1815},
        {"TBMiLocator", 2040, 1920, 900},
        {"CBRandom", 3060, 1920, 900},
        {"TBQSLManager", 120, 2280, 1815},
        {"TBOutPwr", 2040, 2280, 1095},
        {"TBRig", 3240, 2280, 2400},
    };
    for (const Sitio& s : sitios)
        vb::Place(ventana.Control<QWidget>(QString::fromLatin1(s.nombre)), s.izquierda, s.arriba, s.ancho, kAlto);

    auto* pestanyas = ventana.Control<vb::SSTab>(QStringLiteral("SSTab1"));
    // The tabs start at 2700, below the last row, which ends at 2565.
    vb::Place(pestanyas, 120, 2700, 5520, 2280);
    // The first DXCC combo is 2400 wide and the other three are 780, all at top 480 within their
    // page.
    const double izquierdasDXCC[4] = {120, 2640, 3540, 4440};
    for (int i = 0; i < 4; ++i)
        vb::Place(ventana.Control<QWidget>(QStringLiteral("CBDXCC"), i), izquierdasDXCC[i], 480, i == 0 ? 2400 : 780,
                  315);
    for (int k = 0; k < kDiplomas; ++k) {
        // k / 5 picks the column and k % 5 the row. For k = 7 the label goes at left 2880 and top
        // 1140, and its box sits 1260 to the right, at 4140.
        const double izquierda = 120 + 2760 * (k / 5);
        const double arriba = 480 + 330 * (k % 5);
        vb::Place(ventana.Control<QWidget>(QStringLiteral("LP"), kPrimerRotuloDiploma + k), izquierda, arriba, 1200,
                  kAlto);
        vb::Place(ventana.Control<QWidget>(QStringLiteral("TB"), k), izquierda + 1260, arriba, 1200, kAlto);
    }
}
