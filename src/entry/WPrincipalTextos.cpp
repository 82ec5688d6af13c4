// The main window's texts in the current language: menus, tool tips,
// captions, tabs and the panel's labels. Run at load and after every
// change of language; each run sets every text afresh.

#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "core/Textos.h"
#include "entry/DisenyoPrincipal.h"
#include "entry/WPrincipal.h"
#include "platform/SSTab.h"
#include "platform/Twips.h"
#include "platform/VB.h"

namespace {

// Sets every visible text of the main window from the current language's text table, looking each
// one up by key through T. Tool tips come from a table of control and key pairs, captions use the
// control's own name as their key, and the tabs and the numbered panel labels LP(i) follow. Some
// labels copy text already set on another label, so they must be set after it. Last of all, the
// dotted leader lines are resized to the new caption widths.
QString T(const char* clave) { return ObtenerTexto(QString::fromLatin1(clave)); }

// Name of element i of the LP label group, the form that Control looks up, like the "CBDXCC(0)"
// entries below.
QString LP(int i) { return vb::ElementName(QStringLiteral("LP"), i); }

}  // namespace

void WPrincipal::AplicarTextosPrincipal() {
    // Menus with their award items, then the toolbar's tool tips.
    AplicarTextosMenus();
    AplicarTextosBarra();

    // Tool tips.
    struct Consejo {
        const char* control;
        const char* clave;
    };
    const Consejo consejos[] = {
        {"BAceptar", "TTTBAceptarQSO"},
        {"SSTab1", "TTTSSTab1"},
        {"MEFecha", "TTTMEFecha"},
        {"MEHora", "TTTMEHora"},
        {"TBIndicativo", "TTTTBIndicativo"},
        {"TBControlEnv", "TTTTBControlEnv"},
        {"TBControlRec", "TTTTBControlRec"},
        {"TBFrecuencia", "TTTTBFrecuencia"},
        {"TBFrecDown", "TTTTBFrecDown"},
        {"CModo", "TTTCModo"},
        {"CQSLE", "TTTCQSLE"},
        {"CQSLR", "TTTCQSLR"},
        {"CTipoPropa", "TTTCTipoPropa"},
        {"TBLocator", "TTTTBLocator"},
        {"TBNombre", "TTTTBNombre"},
        {"TBPoblacion", "TTTTBPoblacion"},
        {"TBObservaciones", "TTTTBObservaciones"},
        {"CQSOCompleto", "TTTCQSOCompleto"},
        {"MEHoraFin", "TTTMEHoraFin"},
        {"TBMiIndicativo", "TTTTBMiIndicativo"},
        {"TBMiLocator", "TTTTBMiLocator"},
        {"CBSWL", "TTTCBSWL"},
        {"CBRandom", "TTTCBRandom"},
        {"FGQSOs", "TTTFGQSOs"},
        {"LPVNombre", "TTTLPV"},
        {"CBDXCC(0)", "TTTEntDXCC"},
        {"CBDXCC(1)", "TTTContin"},
        {"CBDXCC(2)", "TTTCQ"},
        {"CBDXCC(3)", "TTTITU"},
        {"TBOutPwr", "TTTOutPwr"},
        {"TBRig", "TTTRig"},
        {"TBQSLManager", "TTTQSLManager"},
    };
    // Each listed control gets the text stored under its key; CBDXCC(0) to CBDXCC(3) are elements
    // of one control group, named with their index.
    for (const Consejo& c : consejos) Control<QWidget>(QString::fromLatin1(c.control))->setToolTip(T(c.clave));
    // The other LPV fields share LPVNombre's tip. It is read back only after the loop has set it,
    // so it is already in the new language.
    const QString consejoLPV = Control<QWidget>(QStringLiteral("LPVNombre"))->toolTip();
    for (const char* nombre :
         {"LPVQSQ", "LPVLinea1", "LPVLinea2", "LPVLinea3", "LPVPais", "LPVTelefono", "LPVFax", "LPVEMail", "LPVURL"})
        Control<QWidget>(QString::fromLatin1(nombre))->setToolTip(consejoLPV);

    // Captions of the button, the check boxes, the frame and the entry labels.
    for (const char* nombre :
         {"BAceptar",      "CBSWL",       "CBRandom",    "FAltaQSOs",   "LRegNo",         "LFecha",       "LHora",
          "LIndicativo",   "LControlEnv", "LControlRec", "LFrecuencia", "LModo",          "LQSLE",        "LQSLR",
          "LTipoPropa",    "LLocator",    "LNombre",     "LPoblacion",  "LObservaciones", "LQSOCompleto", "LHoraFin",
          "LMiIndicativo", "LMiLocator",  "LOutPwr",     "LRig",        "LQSLManager"})
        vb::SetText(Control<QWidget>(QString::fromLatin1(nombre)), T(nombre));

    // Tabs.
    auto* pestanyas = Control<vb::SSTab>(QStringLiteral("SSTab1"));
    const char* claves[] = {"SSTDireccion", "SSTDXCC", "SSTQSOs", "SSTPersonal", "Diplomas"};
    // The five keys give the tab captions in order, tab 0 to tab 4.
    for (int i = 0; i < 5; ++i) pestanyas->SetTabCaption(i, T(claves[i]));

    // Panel labels; the copies follow their source in the same run.
    auto rotulo = [this](int i) { return Control<QLabel>(LP(i)); };
    rotulo(13)->setText(T("LDistancia"));
    rotulo(15)->setText(rotulo(13)->text());
    rotulo(14)->setText(T("LRumboD"));
    rotulo(16)->setText(rotulo(14)->text());
    rotulo(21)->setText(T("LPasoLargo"));
    rotulo(20)->setText(T("LPasoCorto"));
    rotulo(22)->setText(T("LRumboInverso"));
    // Labels 17 and 18 repeat the short and long path texts with a colon added; for example, if
    // LPasoCorto is "Short path", label 17 shows "Short path:".
    rotulo(17)->setText(rotulo(20)->text() + QLatin1Char(':'));
    rotulo(18)->setText(rotulo(21)->text() + QLatin1Char(':'));
    const char* panel[] = {"LZona", "LEntDXCC",   "LContinente",         "LZonaCQ",    "LZonaITU", "Nombre:",
                           "QSQ:",  "Direccion:", "WDatosEstacionLPais", "LPTelefono", "Fax:",     "CorreoE:",
                           "URL:"};
    // Pairs with panel by position: panel[5] "Nombre:" goes to LP(0), panel[10] "Fax:" to LP(7)
    // and panel[11] "CorreoE:" to LP(5). Both arrays hold the 13 entries the loop expects.
    const int indices[] = {8, 9, 10, 11, 12, 0, 1, 2, 3, 4, 7, 5, 6};
    for (int i = 0; i < 13; ++i) rotulo(indices[i])->setText(T(panel[i]));
    Control<QLabel>(QStringLiteral("LFlecha"))->setText(QStringLiteral("-->"));

    // Leader widths depend on the caption widths, so this must run after every caption above has
    // its new text.
    AjustarLineasGuia();
}

// Each leader runs from the end of its caption's text to the colon, so a
// caption of any language keeps its dots.
void WPrincipal::AjustarLineasGuia() {
    for (const disenyo::CampoFila& c : disenyo::kCamposFilas) {
        // Rows with no leader line are skipped.
        if (!c.linea) continue;
        auto* rotulo = Control<QLabel>(QString::fromLatin1(c.rotulo));
        auto* linea = Control<QWidget>(QString::fromLatin1(c.linea));
        // Pixel where the caption ends: the label's x, plus the rendered width of its text in its
        // own font, plus a 3 pixel gap.
        const int finTexto = rotulo->x() + rotulo->fontMetrics().horizontalAdvance(rotulo->text()) + 3;
        const int dosPuntos = vb::TwipsToPixels(c.dosPuntos) - 1;
        // Only x and width change. The width is clamped at 0 when the text reaches past the colon.
        // For example, a label at x 10 with text 80 pixels wide gives a finTexto of 93; with the
        // colon at 150 pixels the leader is 56 pixels wide.
        linea->setGeometry(finTexto, linea->y(), qMax(0, dosPuntos - finTexto), linea->height());
    }
}
