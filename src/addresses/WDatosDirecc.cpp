/*
 * The record window for one address-book entry, in one of four modes chosen by the shared
 * AccionDirecc. Form_Load looks up its Modo, resets the results, sets the texts, and fills the
 * twelve boxes either from the caller (add) or from LeerEntradaDirecc. Every box edit sets
 * Modificado. Aceptar, or a close with changes, goes through GuardarDireccion, which deletes, adds
 * or modifies by mode and leaves Guardado, IdGuardado and the stored call sign and name for
 * WAccesoDirecc to read.
 */
#include "addresses/WDatosDirecc.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "addresses/SitioEtiquetas.h"
#include "addresses/TraspasoDirecc.h"
#include "core/DatosModificados.h"
#include "core/Textos.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/LimiteCaracteres.h"
#include "platform/Events.h"
#include "platform/MsgBox.h"
#include "platform/ReadOnly.h"

namespace {

QString T(const char* clave) { return ObtenerTexto(QString::fromLatin1(clave)); }

struct Modo {
    const char* accion;
    const char* caption;
    int ayuda;
    const char* consejoAceptar;
    const char* consejoCancelar;
    bool editable;
};

// Each mode gives its caption key, help context, tooltip keys for both buttons and whether the
// boxes can be edited. Only "Modificar" and "Anyadir" are editable.
constexpr Modo kModos[] = {
    {"Consultar", "ConsultarDirecc", 109, "TTTBAceptarSolo", "TTTBCancelarSolo", false},
    {"Modificar", "ModificarDirecc", 110, "TTTBAceptar", "TTTBCancelar", true},
    {"Borrar", "BorrarDirecc", 111, "TTTBAceptarBorrar", "TTTBCancelarBorrar", false},
    {"Anyadir", "AnyadirDirecc", 58, "TTTBAceptarAnyadir", "TTTBCancelarAnyadir", true},
};

// An action no caller sets shows the entry read-only.
const Modo& ModoDe(const QString& accion) {
    // Linear match on the action name, with a fallback to the first row.
    for (const Modo& m : kModos)
        if (accion == QLatin1String(m.accion)) return m;
    return kModos[0];
}

void Aviso(const QString& texto, int icono) {
    vb::MsgBox(texto, icono | vb::vbOKOnly, ObtenerTexto(QStringLiteral("Atencion")));
}

}  // namespace

WDatosDirecc::WDatosDirecc() : vb::Form(QStringLiteral("WDatosDirecc")) {
    SetSize(7380, 6045);
    SetBorderStyle(Border::Fixed);
    SetStartUpPosition(StartUp::CenterOwner);

    const auto etiqueta = [this](const char* nombre, double x, double y, double ancho) {
        return Add<QLabel>(QString::fromLatin1(nombre), x, y, ancho, 240);
    };
    const auto caja = [this](const char* nombre, double x, double y, double ancho) {
        return Add<QLineEdit>(QString::fromLatin1(nombre), x, y, ancho, 285);
    };
    LIndicativo = etiqueta("LIndicativo", 120, 240, 825);
    TBIndicativo = caja("TBIndicativo", 960, 240, 1095);
    LNombre = etiqueta("LNombre", 2280, 240, 795);
    TBNombre = caja("TBNombre", 3000, 240, 4215);
    LQSQ = etiqueta("LQSQ", 120, 750, 1185);
    TBQSQ = caja("TBQSQ", 1320, 720, 5865);
    LDireccion = etiqueta("LDireccion", 135, 1230, 705);
    TBLinea1 = caja("TBLinea1", 960, 1200, 6225);
    TBLinea2 = caja("TBLinea2", 960, 1680, 6225);
    TBLinea3 = caja("TBLinea3", 960, 2160, 6225);
    LPais = etiqueta("LPais", 120, 2640, 705);
    TBPais = caja("TBPais", 960, 2640, 2295);
    LNota = etiqueta("LNota", 120, 3120, 705);
    TBNota = caja("TBNota", 960, 3120, 6255);
    LTelefono = etiqueta("LTelefono", 120, 3600, 825);
    TBTelefono = caja("TBTelefono", 960, 3600, 2655);
    LFax = etiqueta("LFax", 4200, 3600, 465);
    TBFax = caja("TBFax", 4680, 3600, 2535);
    LEMail = etiqueta("LEMail", 120, 4080, 705);
    TBEMail = caja("TBEMail", 960, 4080, 6255);
    LURL = etiqueta("LURL", 120, 4560, 705);
    TBURL = caja("TBURL", 960, 4560, 6255);
    BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), 1665, 5160, 1515, 675);
    BCancelar = Add<QPushButton>(QStringLiteral("BCancelar"), 4320, 5175, 1545, 660);
    SetDefaultButton(BAceptar);
    SetCancelButton(BCancelar);

    // Box i takes its maximum length from kLongitudesDirecc[i], so Cajas must keep the column
    // order.
    const std::array<QLineEdit*, kCamposDirecc> cajas = Cajas();
    for (int i = 0; i < kCamposDirecc; ++i) {
        QLineEdit* c = cajas[i];
        vb::SetMaxChars(c, kLongitudesDirecc[i]);
        // Every box's Change sets the flag, and its GotFocus selects its text.
        vb::OnChange(c, [this] { Modificado = true; });
        // Each lambda holds its own box pointer, so every box selects only its own text.
        vb::OnGotFocus(c, [c] { vb::SelectAllText(c); });
    }
    connect(BAceptar, &QPushButton::clicked, this, &WDatosDirecc::BAceptar_Click);
    connect(BCancelar, &QPushButton::clicked, this, &WDatosDirecc::BCancelar_Click);
}

std::array<QLineEdit*, kCamposDirecc> WDatosDirecc::Cajas() const {
    return {TBIndicativo, TBNombre, TBQSQ,      TBLinea1, TBLinea2, TBLinea3,
            TBPais,       TBNota,   TBTelefono, TBFax,    TBEMail,  TBURL};
}

void WDatosDirecc::Form_Load() {
    const Modo& modo = ModoDe(AccionDirecc);
    // Results are reset at every opening, so the caller never reads what an earlier opening
    // stored.
    Guardado = false;
    IdGuardado = 0;
    IndicativoGuardado.clear();
    NombreGuardado.clear();
    id_ = 0;

    SetCaption(T(modo.caption));
    SetHelpContextID(modo.ayuda);
    BAceptar->setText(T("BAceptar"));
    BCancelar->setText(T("BCancelar"));
    BAceptar->setToolTip(T(modo.consejoAceptar));
    BCancelar->setToolTip(T(modo.consejoCancelar));
    const std::pair<QLabel*, const char*> etiquetas[] = {
        {LIndicativo, "Indicativo:"},   {LNombre, "Nombre:"}, {LQSQ, "QSQ:"},           {LDireccion, "Direccion:"},
        {LPais, "WDatosEstacionLPais"}, {LNota, "Nota:"},     {LTelefono, "Telefono:"}, {LFax, "Fax:"},
        {LEMail, "CorreoE:"},           {LURL, "URL:"}};
    for (const auto& [l, clave] : etiquetas) l->setText(T(clave));
    HacerSitioAEtiquetas({LIndicativo, LDireccion, LPais, LNota, LTelefono, LEMail, LURL}, 960,
                         {TBIndicativo, TBPais, TBTelefono}, {TBLinea1, TBLinea2, TBLinea3, TBNota, TBEMail, TBURL});
    HacerSitioAEtiquetas({LNombre}, 3000, {}, {TBNombre});
    HacerSitioAEtiquetas({LQSQ}, 1320, {}, {TBQSQ});
    const char* const consejos[kCamposDirecc] = {"TTTIndicativoPGen", "TTTNombreGen", "TTTQSQ",     "TTTLinea1Gen",
                                                 "TTTLinea2Gen",      "TTTLinea3Gen", "TTTPaisGen", "TTTNota",
                                                 "TTTTelefono",       "TTTFax",       "TTTCorreoE", "TTTURL"};
    const std::array<QLineEdit*, kCamposDirecc> cajas = Cajas();
    for (int i = 0; i < kCamposDirecc; ++i) {
        cajas[i]->setToolTip(T(consejos[i]));
        // Filling the boxes fires their Change handlers and sets Modificado, which is why it is
        // cleared at the end.
        cajas[i]->clear();
        // Boxes are read-only in the Consultar and Borrar modes.
        vb::SetEnabledReadable(cajas[i], modo.editable);
    }

    if (QLatin1String(modo.accion) == QLatin1String("Anyadir")) {
        // In add mode, whatever call sign and name the caller handed over become the starting
        // text.
        TBIndicativo->setText(IndicativoDirecc);
        TBNombre->setText(NombreDirecc);
    } else {
        // The row is found by id together with the call sign and name handed over.
        const std::optional<EntradaDirecc> e = LeerEntradaDirecc(IdDirecc, IndicativoDirecc, NombreDirecc);
        if (!e) {
            // The entry went missing since it was listed: nothing to show.
            Modificado = false;
            Aviso(T("NoRegistros"), vb::vbInformation);
            Unload();
            return;
        }
        id_ = e->Id;
        for (int i = 0; i < kCamposDirecc; ++i) cajas[i]->setText(e->Campos[i]);
    }
    if (modo.editable) TBIndicativo->setFocus();
    Modificado = false;
}

void WDatosDirecc::BAceptar_Click() {
    vb::Pitido(vb::Boton::Aceptar);
    // Consulting never stores. A store that fails returns here and leaves the window open with its
    // texts.
    if (AccionDirecc != QLatin1String("Consultar") && !GuardarDireccion()) return;
    // Cleared before Unload, so Form_QueryUnload does not ask to store a second time.
    Modificado = false;
    Unload();
}

void WDatosDirecc::BCancelar_Click() {
    vb::Pitido(vb::Boton::Cancelar);
    Unload();
}

void WDatosDirecc::Form_QueryUnload(bool& cancel, int) {
    // Only a window with changes asks on closing. GuardarDireccion is passed as the way to store
    // the changes.
    if (Modificado) PreguntarDatosModificados(cancel, [this] { return GuardarDireccion(); });
}

bool WDatosDirecc::GuardarDireccion() {
    const Modo& modo = ModoDe(AccionDirecc);
    const QString accion = QLatin1String(modo.accion);
    // An unknown action maps to Consultar through ModoDe, and it too stores nothing and succeeds.
    if (accion == QLatin1String("Consultar")) return true;
    CamposDirecc campos;
    const std::array<QLineEdit*, kCamposDirecc> cajas = Cajas();
    for (int i = 0; i < kCamposDirecc; ++i) campos[i] = cajas[i]->text();
    bool hecho = false;
    try {
        if (accion == QLatin1String("Borrar")) {
            // In Borrar mode a false result means no row was deleted.
            hecho = BorrarEntradaDirecc(id_);
        } else if (accion == QLatin1String("Anyadir")) {
            IdGuardado = AnyadirEntradaDirecc(campos);
            hecho = true;
        } else {
            hecho = ModificarEntradaDirecc(id_, campos);
            // IdGuardado is set even when nothing was modified, but Guardado stays false in that
            // case.
            IdGuardado = id_;
        }
    } catch (const std::exception& error) {
        // An exception from the store is reported with its what() text, and the window stays open.
        Aviso(T("ErrorDirecc") + QStringLiteral("\n\n") + QString::fromUtf8(error.what()), vb::vbExclamation);
        return false;
    }
    if (!hecho) {
        // The entry was deleted while the window showed it.
        Aviso(T("NoRegistros"), vb::vbInformation);
        return false;
    }
    Guardado = true;
    if (accion != QLatin1String("Borrar")) {
        // Boxes 0 and 1 hold the call sign and name as typed. BAnyadir_Click searches with one of
        // them.
        IndicativoGuardado = campos[0];
        NombreGuardado = campos[1];
    } else {
        // After a delete there is no row left to select, so the caller's search falls back to its
        // first row.
        IdGuardado = 0;
    }
    return true;
}
