/*
 * A four-tab modal window showing what is known of one station: the path to its square, its entity
 * data, earlier contacts in a grid, and its address and personal details. Its labels are built
 * from the kRotulos table. Labels with a caption key receive translated text on load; the others
 * receive values. Form_Load takes the station from Indicativo, or from log record NroRegistro when
 * TipoAcceso is "Registro". It clears the old values, then fills the grid from BuscarQSOsEstacion,
 * the entity fields, the distance and bearings, and the address. The chosen tab is restored from
 * Configuracion and saved back on each tab click; a missing configuration row ends the program.
 */
#include "logbook/WDatosDisp.h"

#include <QLabel>
#include <QPushButton>

#include "core/Globales.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "core/Utilidades.h"
#include "db/Statement.h"
#include "logbook/DatosEstacion.h"
#include "logbook/FormatosLog.h"
#include "platform/Beep.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBox.h"
#include "platform/SSTab.h"
#include "platform/Twips.h"
#include "platform/VB.h"
#include "radio/DatosPais.h"
#include "radio/Indicativos.h"

namespace {

// pestanya is a tab index from 0 to 3. Tab 2 has no labels and holds the contacts grid.
struct Rotulo {
    const char* nombre;
    int pestanya;
    double izquierda, arriba, ancho;
    const char* clave;  // caption key; null for a value label
};

constexpr double kAlto = 255;
constexpr double kValores = 2040;  // where the value labels start

// Names must be unique because Etiqueta finds labels by name. Entries with a key get their
// captions in Form_Load, and entries without one are cleared by LimpiarDatosEstacion.
constexpr Rotulo kRotulos[] = {
    {"LAvisoLocator", 0, 120, 480, 6945, nullptr},
    {"LLocOrig", 0, kValores, 900, 1500, nullptr},
    {"LFlecha", 0, kValores + 1560, 900, 480, nullptr},
    {"LLocDest", 0, kValores + 2100, 900, 3000, nullptr},
    {"LDistancia", 0, 240, 1440, 1500, "LDistancia"},
    {"LVDistancia", 0, kValores, 1440, 3000, nullptr},
    {"LRumboD", 0, 240, 1800, 1500, "LRumboD"},
    {"LVRumboD", 0, kValores, 1800, 3000, nullptr},
    {"LRumboI", 0, 240, 2160, 1500, "LRumboI"},
    {"LVRumboI", 0, kValores, 2160, 3000, nullptr},

    {"LAvisoDXCC", 1, 120, 480, 6945, nullptr},
    {"LZona", 1, 240, 900, 1500, "LZona"},
    {"LVZona", 1, kValores, 900, 4980, nullptr},
    {"LEntDXCC", 1, 240, 1260, 1500, "LEntDXCC"},
    {"LVEntDXCC", 1, kValores, 1260, 4980, nullptr},
    {"LContinente", 1, 240, 1620, 1500, "LContinente"},
    {"LVContinente", 1, kValores, 1620, 3000, nullptr},
    {"LZonaCQ", 1, 240, 1980, 1500, "LZonaCQ"},
    {"LVZonaCQ", 1, kValores, 1980, 3000, nullptr},
    {"LZonaITU", 1, 240, 2340, 1500, "LZonaITU"},
    {"LVZonaITU", 1, kValores, 2340, 3000, nullptr},

    {"LPNombre", 3, 240, 480, 1500, "Nombre:"},
    {"LPVNombre", 3, kValores, 480, 4980, nullptr},
    {"LPQSQ", 3, 240, 780, 1500, "LQSQ"},
    {"LPVQSQ", 3, kValores, 780, 4980, nullptr},
    {"LPDireccion", 3, 240, 1080, 1500, "Direccion:"},
    {"LPVLinea1", 3, kValores, 1080, 4980, nullptr},
    {"LPVLinea2", 3, kValores, 1335, 4980, nullptr},
    {"LPVLinea3", 3, kValores, 1590, 4980, nullptr},
    {"LPPais", 3, 240, 1890, 1500, "WDatosEstacionPais"},
    {"LPVPais", 3, kValores, 1890, 4980, nullptr},
    {"LPTelefono", 3, 240, 2190, 1500, "LPTelefono"},
    {"LPVTelefono", 3, kValores, 2190, 2000, nullptr},
    {"LPFax", 3, 4200, 2190, 700, "Fax:"},
    {"LPVFax", 3, 4920, 2190, 2100, nullptr},
    {"LPEMail", 3, 240, 2490, 1500, "CorreoE:"},
    {"LPVEMail", 3, kValores, 2490, 4980, nullptr},
    {"LPURL", 3, 240, 2790, 1500, "URL:"},
    {"LPVURL", 3, kValores, 2790, 4980, nullptr},
};

QString T(const char* clave) { return ObtenerTexto(QString::fromLatin1(clave)); }

// Nine headers and nine widths, matching the fixed count of 9 in Form_Load. The call column is
// narrower than in the access window's grid.
constexpr const char* kCabeceras[] = {"Fecha",     "Hora",    "Indicativo", "Frecuencia", "Modo",
                                      "TipoPropa", "Locator", "QSL En.",    "QSL Re."};
constexpr double kAnchos[] = {1000, 500, 1050, 675, 600, 500, 750, 720, 720};

// The text is fixed rather than looked up with ObtenerTexto. Being [[noreturn]], TerminarPrograma
// must not come back here.
[[noreturn]] void FaltaConfiguracion() {
    vb::MsgBox(QStringLiteral("Configuration data record not found"), vb::vbCritical,
               QStringLiteral("Configuration error"));
    TerminarPrograma();
}

}  // namespace

WDatosDisp::WDatosDisp() : vb::Form(QStringLiteral("WDatosDisp")) {
    SetSize(7440, 4530);
    SetStartUpPosition(StartUp::CenterOwner);
    SSTab1 = Add<vb::SSTab>(QStringLiteral("SSTab1"), 135, 165, 7185, 3300);
    SSTab1->SetTabs(4);
    for (const Rotulo& r : kRotulos) {
        auto* l =
            Add<QLabel>(QString::fromLatin1(r.nombre), r.izquierda, r.arriba, r.ancho, kAlto, SSTab1->Page(r.pestanya));
        // Value labels are drawn in navy; caption labels keep the default colour.
        if (!r.clave) vb::SetForeColor(l, vb::RGB(0, 0, 128));
    }
    for (const char* aviso : {"LAvisoLocator", "LAvisoDXCC"}) {
        QLabel* l = Etiqueta(QString::fromLatin1(aviso));
        vb::SetForeColor(l, vb::RGB(255, 0, 0));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
    }
    // The arrow's text is set once, here. LimpiarDatosEstacion only hides it, and Form_Load shows
    // it again only when a distance exists.
    QLabel* flecha = Etiqueta(QStringLiteral("LFlecha"));
    flecha->setText(QStringLiteral("-->"));
    vb::SetForeColor(flecha, vb::RGB(0, 0, 0));
    flecha->setAlignment(Qt::AlignCenter);
    // Origin is right-aligned and destination left-aligned, so both sit against the arrow between
    // them.
    Etiqueta(QStringLiteral("LLocDest"))->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Etiqueta(QStringLiteral("LLocOrig"))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FGQSOs = Add<vb::FlexGrid>(QStringLiteral("FGQSOs"), 135, 420, 6915, 2760, SSTab1->Page(2));
    BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), 2610, 3660, 1515, 675);
    SetDefaultButton(BAceptar);
    // Aceptar is both the default and the cancel button, so Enter and Esc both close the window.
    SetCancelButton(BAceptar);
    connect(BAceptar, &QPushButton::clicked, this, &WDatosDisp::BAceptar_Click);
    connect(SSTab1, &vb::SSTab::Click, this, &WDatosDisp::SSTab1_Click);
}

QLabel* WDatosDisp::Etiqueta(const QString& nombre) const { return Control<QLabel>(nombre); }

void WDatosDisp::Form_Load() {
    // By record, the station, base call and both squares come from the log row. Otherwise only
    // Indicativo is known and both squares stay empty.
    const bool porRegistro = TipoAcceso == QLatin1String("Registro");
    QString estacion = Indicativo;
    QString soloIndicativo = ObtenerSoloIndicativo(Indicativo);
    QString locator;
    QString miLocator;
    if (porRegistro) {
        db::Statement st(BDLog.connection(),
                         QStringLiteral("SELECT Estacion, SoloIndicativo, Locator, MiLocator FROM Log "
                                        "WHERE NroRegistro = ?"));
        st.bind(1, NroRegistro);
        // A number that names no contact opens nothing.
        if (!st.step()) {
            vb::MsgBox(T("NoRegistros"), vb::vbInformation | vb::vbOKOnly, T("Atencion"));
            Unload();
            return;
        }
        estacion = vb::NzText(st.value(0));
        soloIndicativo = vb::NzText(st.value(1));
        locator = vb::NzText(st.value(2));
        miLocator = vb::NzText(st.value(3));
    }
    // The base call heads the caption and keys the address look-up.
    const QString baseDireccion = ObtenerSoloIndicativo(estacion);
    SetCaption(T("WDatosDisp") + QLatin1Char(' ') + baseDireccion);

    BAceptar->setText(T("BAceptar"));
    BAceptar->setToolTip(T("TTTBAceptarSolo"));
    SSTab1->setToolTip(T("TTTSSTab1"));
    const char* const pestanyas[4] = {"SSTDireccion", "SSTDXCC", "SSTQSOs", "SSTPersonal"};
    for (int i = 0; i < 4; ++i) SSTab1->SetTabCaption(i, T(pestanyas[i]));
    for (const Rotulo& r : kRotulos)
        if (r.clave) Etiqueta(QString::fromLatin1(r.nombre))->setText(T(r.clave));

    // The instance is shared, so values left from the previous station are cleared before anything
    // is filled.
    LimpiarDatosEstacion();

    // Earlier contacts.
    const QSOsEstacion qsos = BuscarQSOsEstacion(estacion, soloIndicativo);
    // With no contacts, the grid becomes a single centred cell as wide as its viewport. The pixel
    // width is converted to the grid's units.
    if (qsos.Contactos.empty()) {
        FGQSOs->SetCols(1);
        FGQSOs->SetColWidth(0, vb::PixelsToTwips(FGQSOs->viewport()->width()));
        FGQSOs->AddItem(T("NingunQSO"));
        FGQSOs->SetCellAlignment(0, 0, Qt::AlignCenter);
        FGQSOs->SetRow(0);
        FGQSOs->SetCol(0);
    } else {
        FGQSOs->SetCols(9);
        QStringList cabecera;
        for (const char* c : kCabeceras) cabecera << T(c);
        FGQSOs->AddItem(cabecera.join(QLatin1Char('\t')));
        for (int c = 0; c < 9; ++c) {
            FGQSOs->SetColWidth(c, kAnchos[c]);
            FGQSOs->SetCellAlignment(0, c, Qt::AlignCenter);
        }
        for (const ContactoEstacion& q : qsos.Contactos) {
            const int fila = FGQSOs->Rows();
            FGQSOs->SetRows(fila + 1);
            const QString celdas[9] = {FechaATexto(q.FechaHora, QStringLiteral("DD/MM/YYYY")),
                                       vb::Format(q.FechaHora, QStringLiteral("HH:MM")),
                                       q.Estacion,
                                       vb::Format(q.Frecuencia, QStringLiteral("####0.0")),
                                       q.Modo,
                                       q.TipoPropa,
                                       q.Locator,
                                       q.QSLE,
                                       q.QSLR};
            for (int c = 0; c < 9; ++c) FGQSOs->SetTextMatrix(fila, c, celdas[c]);
            // The header row is made fixed once a data row exists under it.
            if (FGQSOs->Rows() == 2) FGQSOs->SetFixedRows(1);
        }
        EnsancharColumnas(FGQSOs);
    }

    // Entity: the latest stored with a contact, else the prefix look-up's.
    DatosPais datos;
    ObtenerDatosPais(estacion, datos);
    // An entity code stored with a contact wins over the prefix look-up; 0 means none was stored.
    // The bounds check keeps DXCCPrefix and DXCCEntity from being indexed outside 0..kMaxDXCC, and
    // an out-of-range code leaves the label empty.
    const int codigo = qsos.CodDXCCLog != 0 ? qsos.CodDXCCLog : datos.Codigo;
    if (codigo >= 0 && codigo <= kMaxDXCC)
        Etiqueta(QStringLiteral("LVEntDXCC"))
            ->setText(DXCCPrefix[codigo] + QStringLiteral(" (") + DXCCEntity[codigo] + QLatin1Char(')'));
    // The area name comes from the prefix look-up, so it is shown only when the entity came from
    // that look-up too.
    Etiqueta(QStringLiteral("LVZona"))->setText(qsos.CodDXCCLog != 0 ? QString() : datos.NomArea);
    Etiqueta(QStringLiteral("LVContinente"))
        ->setText(!qsos.ContinenteLog.isEmpty() ? qsos.ContinenteLog : datos.Contin);
    // A stored zone of 0 means none, and the look-up's zone is used.
    Etiqueta(QStringLiteral("LVZonaCQ"))->setText(qsos.ZonaCQLog != 0 ? QString::number(qsos.ZonaCQLog) : datos.CQ);
    Etiqueta(QStringLiteral("LVZonaITU"))->setText(qsos.ZonaITULog != 0 ? QString::number(qsos.ZonaITULog) : datos.ITU);

    const DistanciaEstacion distancia = CalcularDistanciaEstacion(estacion, locator, miLocator, qsos);
    // Without a distance, the path fields stay cleared and the arrow stays hidden.
    if (distancia.Hay) {
        Etiqueta(QStringLiteral("LLocOrig"))->setText(distancia.Origen);
        Etiqueta(QStringLiteral("LLocDest"))->setText(distancia.Destino);
        Etiqueta(QStringLiteral("LFlecha"))->setVisible(true);
        Etiqueta(QStringLiteral("LVDistancia"))->setText(distancia.Distancia);
        Etiqueta(QStringLiteral("LVRumboD"))->setText(distancia.RumboDirecto);
        Etiqueta(QStringLiteral("LVRumboI"))->setText(distancia.RumboInverso);
    }

    const DireccionEstacion d = BuscarDireccionEstacion(baseDireccion, qsos.Nombre, qsos.Poblacion);
    // Each pair holds a label name and a pointer into d, which lives until the loop ends.
    const std::pair<const char*, const QString*> direccion[] = {
        {"LPVNombre", &d.Nombre}, {"LPVQSQ", &d.QSQ},   {"LPVLinea1", &d.Linea1},     {"LPVLinea2", &d.Linea2},
        {"LPVLinea3", &d.Linea3}, {"LPVPais", &d.Pais}, {"LPVTelefono", &d.Telefono}, {"LPVFax", &d.Fax},
        {"LPVEMail", &d.EMail},   {"LPVURL", &d.URL}};
    for (const auto& [nombre, valor] : direccion) Etiqueta(QString::fromLatin1(nombre))->setText(*valor);

    // The tab is restored last, after every page has been filled.
    LeerPestanyaDatosDisp();
}

void WDatosDisp::LimpiarDatosEstacion() {
    for (const Rotulo& r : kRotulos)
        if (!r.clave && QLatin1String(r.nombre) != QLatin1String("LFlecha"))
            Etiqueta(QString::fromLatin1(r.nombre))->clear();
    Etiqueta(QStringLiteral("LFlecha"))->setVisible(false);
    if (FGQSOs->Rows() > 0) FGQSOs->SetFixedRows(0);
    FGQSOs->SetRows(0);
}

void WDatosDisp::LeerPestanyaDatosDisp() {
    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT PestDatosDisp FROM Configuracion"));
    if (!st.step()) FaltaConfiguracion();
    // A stored tab outside 0..Tabs()-1 opens the first tab.
    const int pestanya = static_cast<int>(vb::NzNumber(st.value(0)));
    // The flag stops the Click raised by SetTab from writing the same tab straight back.
    leyendoPestanya_ = true;
    SSTab1->SetTab(pestanya >= 0 && pestanya < SSTab1->Tabs() ? pestanya : 0);
    leyendoPestanya_ = false;
}

void WDatosDisp::GuardarPestanyaDatosDisp() {
    // execute answers the number of rows changed. Zero means there is no configuration row, and
    // the program ends.
    if (BDConfig.execute(QStringLiteral("UPDATE Configuracion SET PestDatosDisp = ?"), {SSTab1->Tab()}) == 0)
        FaltaConfiguracion();
}

void WDatosDisp::SSTab1_Click(int) {
    if (!leyendoPestanya_) GuardarPestanyaDatosDisp();
}

void WDatosDisp::BAceptar_Click() {
    vb::Pitido(vb::Boton::Aceptar);
    Unload();
}
