/*
 * Checks a contact window's entry boxes and writes back their trimmed texts. The list checks and
 * the report check share EnLista and EsRSTValido, which trim the caller's string in place.
 * ValidarDatosQSO first asks `sinTocar` which boxes still show what was loaded, then trims the
 * boxes, then runs every check in a fixed order. It stops at the first failure through FallaCon,
 * which shows the message, focuses the box and returns false. The zone checks compare against the
 * reference texts of WPrincipal or WDatosLog.
 */
#include "radio/Validacion.h"

#include <QWidget>

#include <algorithm>
#include <set>
#include <string_view>

#include "core/Globales.h"
#include "core/Textos.h"
#include "core/Utilidades.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "radio/FormularioRegistro.h"
#include "radio/Locators.h"

namespace {

// Matching starts at index 1, so item 0 of a list never makes a text valid. For example, with the
// list {"x", "CW", "SSB"}, " CW " becomes "CW" and passes.
bool EnLista(QString& texto, const QStringList& lista) {
    texto = vb::Trim(texto);
    for (int i = 1; i < lista.size(); ++i)
        if (texto == vb::Trim(lista[i])) return true;
    return false;
}

QWidget* Caja(const vb::Form& ventana, const QString& nombre) { return ventana.Control<QWidget>(nombre); }

// The box is written only when trimming changed its text, so a box that is already trimmed is left
// untouched.
QString Recortar(QWidget* caja) {
    const QString texto = vb::Text(caja);
    const QString recortado = vb::Trim(texto);
    if (recortado != texto) vb::SetText(caja, recortado);
    return recortado;
}

// Always returns false, so a check can end with `return FallaCon(...)`.
bool FallaCon(QWidget* caja, const char* clave) {
    vb::MsgBox(ObtenerTexto(QString::fromLatin1(clave)), vb::vbExclamation | vb::vbOKOnly,
               ObtenerTexto(QStringLiteral("Atencion")));
    caja->setFocus();
    return false;
}

// A zone passes unchanged from what the window found, else inside 1..maximo.
bool ZonaValida(const QString& texto, const QString* automatica, int maximo) {
    if (automatica && texto == *automatica) return true;
    const double valor = vb::Val(texto);
    // Example: "41" against a maximum of 40 fails. An empty text gives 0 and also fails, unless it
    // equals the reference text.
    return valor >= 1 && valor <= maximo;
}

// A call sign of separators or invisible characters alone ("/", "//", a
// zero-width space) names no station.
bool TieneLetraODigito(const QString& texto) {
    return std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

}  // namespace

bool EsModoValido(QString& texto) { return EnLista(texto, ListaModos); }
bool EsYdQSLValido(QString& texto) { return EnLista(texto, ListaYdQSL); }
bool EsTipoPropaValido(QString& texto) { return EnLista(texto, ListaTiposPropa); }
bool EsYdQSOCompletoValido(QString& texto) { return EnLista(texto, ListaYdQSOCompleto); }

bool EsRSTValido(QString& texto) {
    texto = vb::Trim(texto);
    // Example: "599" passes by length, "59 +20" passes because of its blank, and "59+20dB" fails.
    if (texto.size() <= 4) return true;
    return texto.contains(QLatin1Char(' ')) || texto.contains(QLatin1Char('/')) || texto.contains(QLatin1Char('-'));
}

bool ValidarDatosQSO(vb::Form& ventana, const std::function<bool(const char* control)>& sinTocar) {
    const bool principal = ventana.Name() == QLatin1String("WPrincipal");
    const bool datosLog = ventana.Name() == QLatin1String("WDatosLog");
    // Looked at before the trimming below changes what the boxes show.
    std::set<std::string_view> intactas;
    if (sinTocar)
        for (const char* nombre : {"TBControlEnv", "TBControlRec", "CModo", "CQSLE", "CQSLR", "CTipoPropa",
                                   "TBLocator", "CQSOCompleto", "TBMiLocator"})
            if (sinTocar(nombre)) intactas.insert(nombre);
    // An empty `sinTocar` leaves the set empty, so every box is checked.
    const auto intacta = [&](const char* nombre) { return intactas.count(nombre) > 0; };

    for (const char* nombre : {"TBIndicativo", "TBControlEnv", "TBControlRec", "CModo", "CQSLE", "CQSLR", "CTipoPropa",
                               "TBLocator", "CQSOCompleto", "TBMiIndicativo", "TBMiLocator"})
        Recortar(Caja(ventana, QString::fromLatin1(nombre)));
    // The CQ and ITU zones are items 2 and 3 of the CBDXCC control array.
    QWidget* zonaCQ = ventana.Control<QWidget>(QStringLiteral("CBDXCC"), 2);
    QWidget* zonaITU = ventana.Control<QWidget>(QStringLiteral("CBDXCC"), 3);
    // The one-contact window compares its zones with what it loaded, blanks included.
    if (principal) {
        Recortar(zonaCQ);
        Recortar(zonaITU);
    }

    auto texto = [&](const char* nombre) { return vb::Text(Caja(ventana, QString::fromLatin1(nombre))); };
    auto caja = [&](const char* nombre) { return Caja(ventana, QString::fromLatin1(nombre)); };

    // Date, time and call are checked even when `sinTocar` marks boxes, because they are not in
    // its list.
    if (!FechaValida(texto("MEFecha"))) return FallaCon(caja("MEFecha"), "FechaNoOK");
    if (!HoraValida(texto("MEHora"))) return FallaCon(caja("MEHora"), "HoraNoOK");
    if (!TieneLetraODigito(texto("TBIndicativo"))) return FallaCon(caja("TBIndicativo"), "NoEntradoIndicativo");

    struct Lista {
        const char* control;
        bool (*prueba)(QString&);
        const char* clave;
    };
    const Lista listas[] = {
        {"TBControlEnv", EsRSTValido, "RSTNoOK"}, {"TBControlRec", EsRSTValido, "RSTNoOK"},
        {"CModo", EsModoValido, "ModoNoOK"},      {"CQSLE", EsYdQSLValido, "YdQSLNoOK"},
        {"CQSLR", EsYdQSLValido, "YdQSLNoOK"},    {"CTipoPropa", EsTipoPropaValido, "TipoPropaNoOK"}};
    for (const Lista& l : listas) {
        // A copy is tested, so the trimming inside the test writes nothing back; the boxes were
        // already trimmed above.
        QString t = texto(l.control);
        if (!intacta(l.control) && !l.prueba(t)) return FallaCon(caja(l.control), l.clave);
    }

    const QString locator = texto("TBLocator");
    // An empty locator passes; only a given one must be valid.
    if (!intacta("TBLocator") && !locator.isEmpty() && !EsLocatorValido(locator))
        return FallaCon(caja("TBLocator"), "Locator4NoOK");
    QString completo = texto("CQSOCompleto");
    if (!intacta("CQSOCompleto") && !EsYdQSOCompletoValido(completo))
        return FallaCon(caja("CQSOCompleto"), "YdQSOCompletoNoOK");
    const QString horaFin = texto("MEHoraFin");
    // An end time left as the mask's "__:__" counts as not given and passes.
    if (horaFin != QLatin1String("__:__") && !HoraValida(horaFin)) return FallaCon(caja("MEHoraFin"), "HoraNoOK");
    const QString miLocator = texto("TBMiLocator");
    if (!intacta("TBMiLocator") && !miLocator.isEmpty() && !EsLocator6Valido(miLocator))
        return FallaCon(caja("TBMiLocator"), "LocatorNoOK");

    // Any other window gets no reference text, so its zones must lie within the range.
    const QString* cqAuto = principal ? &ZonaCQAuto : datosLog ? &TextosDXCCOriginales[2] : nullptr;
    const QString* ituAuto = principal ? &ZonaITUAuto : datosLog ? &TextosDXCCOriginales[3] : nullptr;
    // CQ zones run from 1 to 40 and ITU zones from 1 to 75; CQ is checked first.
    if (!ZonaValida(vb::Text(zonaCQ), cqAuto, 40)) return FallaCon(zonaCQ, "ZonaCQNoOK");
    if (!ZonaValida(vb::Text(zonaITU), ituAuto, 75)) return FallaCon(zonaITU, "ZonaITUNoOK");
    return true;
}
