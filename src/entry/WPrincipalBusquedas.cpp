// What the main window knows about the call on screen: the earlier
// contacts of its base call, its guessed locator, entity and zones,
// distance and bearings, and its address-book entry.

#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include "core/Configuracion.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/Utilidades.h"
#include "db/Statement.h"
#include "entry/WPrincipal.h"
#include "logbook/DatosEstacion.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/VB.h"
#include "radio/DatosPais.h"
#include "radio/FormularioRegistro.h"
#include "radio/Indicativos.h"
#include "radio/Locators.h"

namespace {

QString T(const char* clave) { return ObtenerTexto(QString::fromLatin1(clave)); }

// The six distance labels, in the order MostrarDistanciaYRumbos fills them: short path, long path,
// then each bearing followed by its inverse.
constexpr const char* kValoresDistancia[] = {"LVDistancia", "LVDistanciaPL", "LVRumboD",
                                             "LVRumboDPL",  "LVRumboI",      "LVRumboIPL"};
// The ten address labels, in the order of the DireccionEstacion fields that MostrarDatosDireccion
// copies into them.
constexpr const char* kDireccion[] = {"LPVNombre", "LPVQSQ",      "LPVLinea1", "LPVLinea2", "LPVLinea3",
                                      "LPVPais",   "LPVTelefono", "LPVFax",    "LPVEMail",  "LPVURL"};

}  // namespace

void WPrincipal::TBIndicativo_Change() {
    // A call sign made only of spaces counts as empty.
    const bool hay = !vb::Trim(Texto("TBIndicativo")).isEmpty();
    HabilitarComandosEstacion(hay);
    // Emptying the call sign runs the lost-focus path at once, so the panel is refreshed for no
    // call.
    if (!hay) TBIndicativo_LostFocus();
    // A locator, name or town that was filled in automatically belonged to the previous call sign,
    // so it is emptied; values the user typed are kept.
    if (!LocatorAsumido.isEmpty()) {
        LocatorLog.clear();
        LocatorVHF.clear();
        LocatorCallBook.clear();
        LocatorAsumido.clear();
        PonerTexto("TBLocator", QString());
    }
    if (!NombreAsumido.isEmpty()) {
        NombreAsumido.clear();
        PonerTexto("TBNombre", QString());
    }
    if (!PoblacionAsumida.isEmpty()) {
        PoblacionAsumida.clear();
        PonerTexto("TBPoblacion", QString());
    }
}

void WPrincipal::HabilitarComandosEstacion(bool hayIndicativo) {
    // The toolbar's buttons "Direccion", "Etiqueta" and "BDVHF" are these items.
    DirAccQSO->setEnabled(hayIndicativo && MostrarDatosDirecc);
    MImpresiones1->setEnabled(hayIndicativo && MostrarEtiquetaQSO);
    VHFDBAccQSO->setEnabled(hayIndicativo);
}

void WPrincipal::TBIndicativo_LostFocus() {
    const QString indicativo = NormalizarIndicativo(Texto("TBIndicativo"));
    // The box is rewritten only when normalization changed its text.
    if (indicativo != Texto("TBIndicativo")) PonerTexto("TBIndicativo", indicativo);
    // The guessed locators are cleared before the listing refills them. The name and first address
    // line are cleared because the listing sets them and MostrarDatosDireccion reads them.
    LocatorLog.clear();
    LocatorVHF.clear();
    LocatorCallBook.clear();
    PonerTexto("LPVNombre", QString());
    PonerTexto("LPVLinea1", QString());
    ListarQSOsAnteriores(indicativo);

    // Order matters: the listing supplies the locators that the map button and the distance use,
    // and MostrarDatosDXCC sets CodDXCCAuto before ComprobarDXCCNuevo compares against it.
    ActualizandoPanel = true;
    HabilitarMapaQSO();
    MostrarDatosDXCC();
    MostrarDistanciaYRumbos();
    MostrarDatosDireccion();
    ComprobarDXCCNuevo();
    ActualizandoPanel = false;
}

void WPrincipal::ListarQSOsAnteriores(const QString& indicativo) {
    auto* rejilla = Control<vb::FlexGrid>(QStringLiteral("FGQSOs"));
    rejilla->SetFixedRows(0);
    rejilla->SetRows(0);
    rejilla->SetCols(0);
    // nroRegistroFila_ holds the record number for each grid row and is rebuilt together with the
    // grid.
    nroRegistroFila_.clear();
    // A call of one or two characters lists nothing, but the VHF list and
    // CallBook are still asked for it.
    const bool listar = indicativo.size() > 2;
    // Calls of two characters or fewer pass an empty base call to the search.
    const QSOsEstacion qsos = BuscarQSOsEstacion(indicativo, listar ? ObtenerSoloIndicativo(indicativo) : QString());
    LocatorLog = listar ? qsos.LocatorLog : QString();
    LocatorVHF = qsos.LocatorVHF;
    LocatorCallBook = qsos.LocatorCallBook;
    if (!listar) return;

    // With no earlier contacts, the grid shows one centered cell with the no-contact text, sized
    // to the grid's width less 90.
    if (qsos.Contactos.empty()) {
        rejilla->SetCols(1);
        rejilla->SetRows(1);
        rejilla->SetColWidth(0, vb::Width(rejilla) - 90);
        rejilla->SetTextMatrix(0, 0, T("NingunQSO"));
        rejilla->SetCellAlignment(0, 0, Qt::AlignCenter);
        rejilla->SetRow(0);
        rejilla->SetCol(0);
        return;
    }
    rejilla->SetCols(9);
    rejilla->SetRows(1);
    const char* cabeceras[] = {"Fecha",     "Hora",    "Indicativo", "Frecuencia", "Modo",
                               "TipoPropa", "Locator", "QSL En.",    "QSL Re."};
    const double anchos[] = {1000, 500, 1050, 675, 600, 500, 750, 720, 720};
    for (int c = 0; c < 9; ++c) {
        rejilla->SetTextMatrix(0, c, T(cabeceras[c]));
        rejilla->SetColWidth(c, anchos[c]);
    }
    // Entry 0 stands for the header row, so entry i matches grid row i.
    nroRegistroFila_ = {0};
    for (const ContactoEstacion& c : qsos.Contactos) {
        rejilla->AddItem(QStringList{FechaATexto(c.FechaHora, QStringLiteral("DD/MM/YYYY")),
                                     vb::Format(c.FechaHora, QStringLiteral("HH:NN")), c.Estacion,
                                     vb::Format(c.Frecuencia, QStringLiteral("####0.0")), c.Modo, c.TipoPropa,
                                     c.Locator, c.QSLE, c.QSLR}
                             .join(QLatin1Char('\t')));
        nroRegistroFila_.append(c.NroRegistro);
        // The header row becomes fixed once the first contact's row is added, making two rows.
        if (rejilla->Rows() == 2) {
            rejilla->SetFixedRows(1);
            for (int col = 0; col < 9; ++col) rejilla->SetCellAlignment(0, col, Qt::AlignCenter);
        }
    }
    // Two zeros are appended after the contacts: three contacts give {0, n1, n2, n3, 0, 0}.
    nroRegistroFila_.append({0, 0});
    // The designed widths are a minimum: a wider font still shows each cell whole.
    for (int c = 0; c < rejilla->Cols(); ++c) {
        const int disenyada = rejilla->columnWidth(c);
        rejilla->resizeColumnToContents(c);
        rejilla->setColumnWidth(c, qMax(disenyada, rejilla->columnWidth(c)));
    }
    // The listing's name and town go into the labels that MostrarDatosDireccion later passes to
    // the address search.
    PonerTexto("LPVNombre", qsos.Nombre);
    PonerTexto("LPVLinea1", qsos.Poblacion);
}

void WPrincipal::HabilitarMapaQSO() {
    bool hay = false;
    // A valid square in any of the three guessed locators or the typed one enables the map button,
    // and only if MostrarMapaQSO allows it.
    for (const QString& l : {LocatorLog, LocatorCallBook, LocatorVHF, Texto("TBLocator")})
        hay = hay || EsCuadriculaValida(l);
    MapaQSO->setEnabled(hay && MostrarMapaQSO);
}

void WPrincipal::MostrarDatosDXCC() {
    const QString indicativo = Texto("TBIndicativo");
    auto caja = [this](int i) { return Control<vb::ComboBox>(QStringLiteral("CBDXCC"), i); };
    DatosPais datos;
    // Calls shorter than three characters are not looked up, and a result whose DXCC text starts
    // with "Error" counts as not found.
    if (indicativo.size() >= 3) ObtenerDatosPais(indicativo, datos);
    const bool hallado = indicativo.size() >= 3 && !datos.DXCC.startsWith(QLatin1String("Error"));
    if (hallado) {
        PonerTexto("LVZona", datos.NomArea);
        int elegido = -1;
        // The entity list is searched for the code; a zero code, or one not in the list, leaves no
        // entry selected.
        if (datos.Codigo != 0)
            for (int i = 0; i < caja(0)->ListCount() && elegido < 0; ++i)
                if (caja(0)->ItemData(i) == datos.Codigo) elegido = i;
        caja(0)->SetListIndex(elegido);
        caja(1)->SetListIndex(EsContinenteValido(datos.Contin) ? caja(1)->findText(datos.Contin) : -1);
        caja(2)->SetText(datos.CQ);
        caja(3)->SetText(datos.ITU);
        // These automatic values let ComprobarDXCCNuevo, MostrarDistanciaYRumbos and CBDXCC_Click
        // tell a manual entity choice from the derived one.
        CodDXCCAuto = datos.Codigo;
        ContinenteAuto = datos.Contin;
        ZonaCQAuto = datos.CQ;
        ZonaITUAuto = datos.ITU;
    } else {
        PonerTexto("LVZona", QString());
        caja(0)->SetListIndex(-1);
        caja(1)->SetListIndex(-1);
        caja(2)->SetText(QString());
        caja(3)->SetText(QString());
        CodDXCCAuto = 0;
        ContinenteAuto.clear();
        ZonaCQAuto.clear();
        ZonaITUAuto.clear();
    }
    // The four boxes are enabled only once the call sign has at least three characters.
    for (int i = 0; i < 4; ++i) caja(i)->setEnabled(indicativo.size() >= 3);
}

void WPrincipal::MostrarDistanciaYRumbos() {
    auto vaciar = [this] {
        for (const char* n : kValoresDistancia) PonerTexto(n, QString());
        PonerTexto("LLocOrig", QString());
        PonerTexto("LLocDest", QString());
        Control<QWidget>(QStringLiteral("LFlecha"))->hide();
        Control<QWidget>(QStringLiteral("LFondo"))->hide();
    };
    const QString indicativo = Texto("TBIndicativo");
    const QString tecleado = Texto("TBLocator");
    QString otro;
    bool estimado = false;
    bool porEntidad = false;
    // A valid typed locator wins. Otherwise the first valid one among the log, the VHF list and
    // CallBook is used and marked as estimated.
    if (EsCuadriculaValida(tecleado)) {
        otro = tecleado;
    } else {
        for (const QString& l : {LocatorLog, LocatorVHF, LocatorCallBook}) {
            if (!EsCuadriculaValida(l)) continue;
            otro = l;
            estimado = true;
            break;
        }
        // The estimated locator is written into TBLocator only with AsumirLocator on and when the
        // last field's text equals the call sign. LocatorAsumido records it so that a call sign
        // change can take it back.
        if (estimado && AsumirLocator && UltimoCampo && vb::Text(UltimoCampo) == indicativo) {
            LocatorAsumido = otro;
            PonerTexto("TBLocator", otro);
        }
    }
    // With no locator typed or found and a call longer than two characters, the position comes
    // from a manually chosen entity's locator, or else is estimated from the call sign.
    if (otro.isEmpty() && tecleado.isEmpty() && indicativo.size() > 2) {
        porEntidad = true;
        estimado = true;
        auto* entidad = Control<vb::ComboBox>(QStringLiteral("CBDXCC"), 0);
        if (entidad->ListIndex() >= 0 && entidad->ItemData(entidad->ListIndex()) != CodDXCCAuto)
            otro = ObtenerLocatorEntidad(static_cast<qint16>(entidad->ItemData(entidad->ListIndex())));
        if (otro.isEmpty()) otro = EstimarLocator(indicativo);
    }

    // The inverse-bearing heading names the destination when LLocDest has text. It is called on
    // every outcome, so it always follows that label.
    auto cabecera = [this] {
        const QString destino = Texto("LLocDest");
        PonerTexto("LP(22)", destino.isEmpty() ? T("LRumboInverso")
                                               : T("LRumboInverso") + QStringLiteral(" (") + T("Desde") +
                                                     QLatin1Char(' ') + destino + QLatin1Char(')'));
    };
    if (otro.isEmpty()) {
        vaciar();
        cabecera();
        return;
    }
    // A position derived from the entity is labelled with the call sign rather than a square.
    PonerTexto("LLocDest", porEntidad ? indicativo : otro);
    const QString miLocator = Texto("TBMiLocator");
    QString propio;
    // A valid typed own locator is used. An empty box falls back to the stored habitual locator. A
    // typed but invalid one leaves no own locator.
    if (EsCuadriculaValida(miLocator))
        propio = miLocator;
    else if (miLocator.isEmpty())
        propio = LeerLocatorHabitual();
    // An own locator that names no square gives no distance, whether typed
    // or stored.
    if (!EsCuadriculaValida(propio)) {
        vaciar();
        cabecera();
        return;
    }
    PonerTexto("LLocOrig", propio);

    const double d = CalcularDistancia(otro, propio);
    const double b1 = CalcularRumbo(propio, otro);
    const double b2 = CalcularRumbo(otro, propio);
    // Estimated positions are marked "Estim."; two valid six-character locators get no mark; any
    // other pair gets "Aprox.".
    const QString marca = estimado                                             ? T("Estim.")
                          : EsLocator6Valido(otro) && EsLocator6Valido(propio) ? QString()
                                                                               : T("Aprox.");
    const QString grado = QStringLiteral("\u00BA");
    // The long path is the fixed constant minus the short path: d = 1000.0 gives 39076.6.
    const QString valores[] = {vb::Format(d, QStringLiteral("####0.0")),
                               vb::Format(40076.592 - d, QStringLiteral("####0.0")),
                               vb::Format(b1, QStringLiteral("##0.0")) + grado,
                               vb::Format(CalcularRumboInverso(b1), QStringLiteral("##0.0")) + grado,
                               vb::Format(b2, QStringLiteral("##0.0")) + grado,
                               vb::Format(CalcularRumboInverso(b2), QStringLiteral("##0.0")) + grado};
    for (int i = 0; i < 6; ++i) PonerTexto(kValoresDistancia[i], valores[i] + QLatin1Char(' ') + marca);
    Control<QWidget>(QStringLiteral("LFlecha"))->show();
    Control<QWidget>(QStringLiteral("LFondo"))->show();
    cabecera();
}

void WPrincipal::MostrarDatosDireccion() {
    // The address is looked up by base call, using the name and first line that the listing left
    // in the labels.
    const DireccionEstacion d =
        BuscarDireccionEstacion(ObtenerSoloIndicativo(Texto("TBIndicativo")), Texto("LPVNombre"), Texto("LPVLinea1"));
    const QString valores[] = {d.Nombre, d.QSQ,      d.Linea1, d.Linea2, d.Linea3,
                               d.Pais,   d.Telefono, d.Fax,    d.EMail,  d.URL};
    for (int i = 0; i < 10; ++i) PonerTexto(kDireccion[i], valores[i]);

    // Name and town are assumed only when the last field's text equals the call sign.
    const bool enIndicativo = UltimoCampo && vb::Text(UltimoCampo) == Texto("TBIndicativo");
    // The name is copied only into an empty box, and it is remembered so that a call sign change
    // can clear it.
    if (AsumirNombre && enIndicativo && Texto("TBNombre").isEmpty() && !Texto("LPVNombre").isEmpty()) {
        PonerTexto("TBNombre", Texto("LPVNombre"));
        NombreAsumido = Texto("TBNombre");
    }
    // The town is assumed only from an address that has nothing but its first line filled.
    if (AsumirPoblacion && enIndicativo && Texto("TBPoblacion").isEmpty() && !Texto("LPVLinea1").isEmpty() &&
        Texto("LPVLinea2").isEmpty() && Texto("LPVLinea3").isEmpty()) {
        PonerTexto("TBPoblacion", Texto("LPVLinea1"));
        PoblacionAsumida = Texto("TBPoblacion");
    }
}

void WPrincipal::TBMiLocator_Change() { MostrarDistanciaYRumbos(); }

void WPrincipal::CBDXCC_Click(int index) {
    // Only the entity box, index 0, affects the distance and the notices.
    if (index != 0) return;
    MostrarDistanciaYRumbos();
    auto* entidad = Control<vb::ComboBox>(QStringLiteral("CBDXCC"), 0);
    // A manual entity other than a known automatic one empties the zone label, which described the
    // automatic entity.
    if (entidad->ListIndex() >= 0 && entidad->ItemData(entidad->ListIndex()) != CodDXCCAuto && CodDXCCAuto != 0)
        PonerTexto("LVZona", QString());
    ComprobarDXCCNuevo();
}

// Resets the whole panel to its no-call state, including the automatic entity values, the row map
// and both notices.
void WPrincipal::LimpiarPanelInformacion() {
    PonerTexto("LLocOrig", QString());
    PonerTexto("LLocDest", QString());
    Control<QWidget>(QStringLiteral("LFlecha"))->hide();
    Control<QWidget>(QStringLiteral("LFondo"))->hide();
    for (const char* n : kValoresDistancia) PonerTexto(n, QString());
    PonerTexto("LVZona", QString());
    for (int i = 0; i < 4; ++i) {
        auto* caja = Control<vb::ComboBox>(QStringLiteral("CBDXCC"), i);
        if (i < 2)
            caja->SetListIndex(-1);
        else
            caja->SetText(QString());
        caja->setEnabled(false);
    }
    CodDXCCAuto = 0;
    ContinenteAuto.clear();
    ZonaCQAuto.clear();
    ZonaITUAuto.clear();
    for (const char* n : kDireccion) PonerTexto(n, QString());
    auto* rejilla = Control<vb::FlexGrid>(QStringLiteral("FGQSOs"));
    rejilla->SetFixedRows(0);
    rejilla->SetRows(0);
    nroRegistroFila_.clear();
    PonerTexto("LP(19)", QString());
    PonerTexto("LAvisoDXCC", QString());
}
