/*
 * A modal search window with four modes, chosen by TipoAcceso. Form_Load resets which controls
 * show for the mode, because the instance is shared and keeps the state of its last use. It then
 * fills the band list and restores the saved options. Aceptar, the band list and the station check
 * box run BuscarQSOs, which builds a WHERE clause with bound values, reads every matching row and
 * loads the rows into the grid. It records each row's number in NrosRegistro. The action buttons
 * get their record through ElegirRegistro and open the contact, station-data or browse window, or
 * queue a label. CargandoOpciones stops searching and saving while the options are being set by
 * code.
 */
#include "logbook/WAccesoLog.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "core/FiltroNumerico.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/Utilidades.h"
#include "db/CaseBlind.h"
#include "db/Statement.h"
#include "logbook/FormatosLog.h"
#include "logbook/ServiciosLog.h"
#include "logbook/WDatosDisp.h"
#include "logbook/WDatosLog.h"
#include "logbook/WHojearLog.h"
#include "platform/Beep.h"
#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/FlexGrid.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "radio/Bandas.h"
#include "radio/Indicativos.h"
#include "radio/Locators.h"
#include "radio/Registros.h"

namespace {

// One width per grid column, in the order of the headers in BuscarQSOs. kColumnas must also match
// the nine cells each Fila holds.
constexpr int kColumnas = 9;
const double kAnchos[kColumnas] = {1000, 500, 1975, 675, 600, 500, 750, 720, 720};

QString T(const char* clave) { return ObtenerTexto(QString::fromLatin1(clave)); }

// The caption keys end in a colon; the window draws its own after the dots.
QString SinDosPuntos(const QString& texto) {
    // The text is right-trimmed first, so "Fecha: " loses both its space and its colon.
    QString t = vb::RTrim(texto);
    if (t.endsWith(QLatin1Char(':'))) t.chop(1);
    return t;
}

// vbOKOnly is always added to the given style, so callers pass only the icon.
void Mensaje(const char* clave, int estilo) { vb::MsgBox(T(clave), estilo | vb::vbOKOnly, T("Atencion")); }

// "Column begins with the typed text", with the text taken literally: a
// range of the column's own case-blind order, which an index can serve.
QString CondicionPrefijo(const QString& columna, const QString& texto, QVariantList& valores) {
    // When caseBlindPrefixEnd gives an upper bound, the prefix becomes a half-open range of the
    // column, for example Estacion >= "EA4" AND Estacion < bound. When it gives a null string, the
    // code falls back to comparing the first N characters without case. N counts UCS-4 code
    // points, so a character outside the BMP counts as one character.
    const QString tope = db::caseBlindPrefixEnd(texto);
    if (tope.isNull()) {
        valores << texto;
        return QStringLiteral("substr(%1, 1, %2) = ? COLLATE NOCASE").arg(columna).arg(texto.toUcs4().size());
    }
    valores << texto << tope;
    return QStringLiteral("%1 >= ? AND %1 < ?").arg(columna);
}

// A dotted leader from a caption to its colon.
QLabel* Puntos(QWidget* padre, double desde, double hasta, double y) {
    // The line is 30 units high and centred on y. lower() puts it behind the captions, whose
    // filled background hides its start.
    auto* linea = new QLabel(padre);
    vb::Place(linea, desde, y - 15, hasta - desde, 30);
    linea->setStyleSheet(QStringLiteral("border: none; border-bottom: 1px dotted palette(mid);"));
    linea->lower();
    return linea;
}

}  // namespace

WAccesoLog::WAccesoLog() : vb::Form(QStringLiteral("WAccesoLog")) {
    SetSize(8160, 5895);
    SetStartUpPosition(StartUp::CenterOwner);
    SetKeyPreview(true);

    LEtiq1 = Add<QLabel>(QStringLiteral("LEtiq1"), 180, 150, 2100, 225);
    auto* dosPuntos1 = Add<QLabel>(QStringLiteral("Label2"), 2310, 135, 135, 270);
    TBIndicativo = Add<QLineEdit>(QStringLiteral("TBIndicativo"), 2475, 90, 1560, 285);
    // The date box sits where TBIndicativo sits. Only one of the two is visible in any mode.
    MEFecha = Add<vb::MaskedBox>(QStringLiteral("MEFecha"), 2475, 105, 1215, 285);
    MEFecha->SetMask(QStringLiteral("##/##/####"));
    CBSoloEstacion = Add<QCheckBox>(QStringLiteral("CBSoloEstacion"), 4470, 0, 3150, 465);
    LDesdeLas = Add<QLabel>(QStringLiteral("LDesdeLas"), 4230, 150, 900, 225);
    auto* dosPuntos3 = Add<QLabel>(QStringLiteral("Label3"), 5190, 135, 135, 270);
    MEHoraInic = Add<vb::MaskedBox>(QStringLiteral("MEHoraInic"), 5280, 90, 615, 285);
    MEHoraInic->SetMask(QStringLiteral("##:##"));
    LALas = Add<QLabel>(QStringLiteral("LALas"), 6090, 150, 900, 225);
    auto* dosPuntos4 = Add<QLabel>(QStringLiteral("Label4"), 7050, 135, 135, 270);
    MEHoraFin = Add<vb::MaskedBox>(QStringLiteral("MEHoraFin"), 7140, 105, 615, 285);
    MEHoraFin->SetMask(QStringLiteral("##:##"));
    LBanda = Add<QLabel>(QStringLiteral("LBanda"), 165, 630, 2100, 225);
    auto* dosPuntos1b = Add<QLabel>(QStringLiteral("Label1"), 2310, 615, 135, 270);
    CBanda = Add<vb::ComboBox>(QStringLiteral("CBanda"), 2475, 585, 1560, 315);
    CBanda->SetStyle(vb::ComboBox::DropdownList);
    BarraProgreso = Add<QProgressBar>(QStringLiteral("BarraProgreso"), 4440, 645, 3480, 210);
    BarraProgreso->setTextVisible(false);
    FGQSOs = Add<vb::FlexGrid>(QStringLiteral("FGQSOs"), 180, 1005, 7785, 3000);
    BConsultar = Add<QPushButton>(QStringLiteral("BConsultar"), 240, 4200, 1515, 675);
    BModificar = Add<QPushButton>(QStringLiteral("BModificar"), 2280, 4200, 1515, 675);
    BBorrar = Add<QPushButton>(QStringLiteral("BBorrar"), 4320, 4200, 1515, 675);
    BHojear = Add<QPushButton>(QStringLiteral("BHojear"), 6360, 4200, 1515, 675);
    BDatosDisp = Add<QPushButton>(QStringLiteral("BDatosDisp"), 240, 5040, 1515, 675);
    BEtiqueta = Add<QPushButton>(QStringLiteral("BEtiqueta"), 2280, 5040, 1515, 675);
    BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), 4320, 5040, 1515, 675);
    BCancelar = Add<QPushButton>(QStringLiteral("BCancelar"), 6360, 5040, 1545, 660);
    SetCancelButton(BCancelar);

    for (QLabel* l : {dosPuntos1, dosPuntos3, dosPuntos4, dosPuntos1b}) l->setText(QStringLiteral(":"));
    // The captions cover the start of their leaders.
    QLabel* linea2 = Puntos(this, 4665, 5205, 300);
    QLabel* linea3 = Puntos(this, 6525, 7065, 300);
    QLabel* linea4 = Puntos(this, 615, 2310, 780);
    Puntos(this, 615, 2310, 300);
    // autoFillBackground gives the captions their own background, which hides the leaders under
    // them.
    for (QLabel* l : {LEtiq1, LDesdeLas, LALas, LBanda}) {
        l->setAutoFillBackground(true);
        l->adjustSize();
    }
    // soloFecha_ is shown only in Fecha mode. banda_, which also holds the grid, is hidden only in
    // Registro mode.
    soloFecha_ = {LDesdeLas, LALas, MEFecha, MEHoraInic, MEHoraFin, linea2, linea3, dosPuntos3, dosPuntos4};
    banda_ = {FGQSOs, LBanda, CBanda, linea4, dosPuntos1b};

    connect(TBIndicativo, &QLineEdit::textChanged, this, &WAccesoLog::TBIndicativo_Change);
    vb::OnGotFocus(TBIndicativo, [this] { TBIndicativo->selectAll(); });
    // Leaving the box normalizes the call, so the search sees the same text as BAceptar_Click
    // produces.
    vb::OnLostFocus(TBIndicativo, [this] { TBIndicativo->setText(NormalizarIndicativo(TBIndicativo->text())); });
    for (vb::MaskedBox* m : {MEFecha, MEHoraInic, MEHoraFin}) vb::OnGotFocus(m, [m] { m->selectAll(); });
    vb::OnLostFocus(MEFecha, [this] { MEFecha->SetText(CompletarFecha(MEFecha->Text())); });
    vb::OnClick(CBanda, [this] { CBanda_Click(); });
    connect(CBSoloEstacion, &QCheckBox::clicked, this, &WAccesoLog::CBSoloEstacion_Click);
    connect(BAceptar, &QPushButton::clicked, this, &WAccesoLog::BAceptar_Click);
    connect(BCancelar, &QPushButton::clicked, this, &WAccesoLog::BCancelar_Click);
    connect(BConsultar, &QPushButton::clicked, this, &WAccesoLog::BConsultar_Click);
    connect(BModificar, &QPushButton::clicked, this, &WAccesoLog::BModificar_Click);
    connect(BBorrar, &QPushButton::clicked, this, &WAccesoLog::BBorrar_Click);
    connect(BDatosDisp, &QPushButton::clicked, this, &WAccesoLog::BDatosDisp_Click);
    connect(BHojear, &QPushButton::clicked, this, &WAccesoLog::BHojear_Click);
    connect(BEtiqueta, &QPushButton::clicked, this, &WAccesoLog::BEtiqueta_Click);
    connect(FGQSOs, &vb::FlexGrid::DblClick, this, &WAccesoLog::FGQSOs_DblClick);
}

// Every control whose state depends on the mode is reset here before the mode branch, so a window
// last used for Fecha does not keep its date boxes when it opens for Indicativo.
void WAccesoLog::Form_Load() {
    CargandoOpciones = false;
    for (QWidget* w : soloFecha_) w->setVisible(false);
    for (QWidget* w : banda_) w->setVisible(true);
    TBIndicativo->setVisible(true);
    CBSoloEstacion->setVisible(false);
    BarraProgreso->setVisible(false);
    // The limit is reset to 20 on each load because Cuadricula mode lowers it to 6.
    TBIndicativo->setMaxLength(20);
    TBIndicativo->clear();
    VaciarRejilla();
    SetDefaultButton(BAceptar);

    if (TipoAcceso == QLatin1String("Indicativo")) {
        SetCaption(T("WAccesoLogIndicativo"));
        LEtiq1->setText(SinDosPuntos(T("IndicativoOPrefijo:")));
        CBSoloEstacion->setText(T("SoloEstacion"));
        CBSoloEstacion->setVisible(true);
        TBIndicativo->setToolTip(T("TTTIndicativoPGen"));
        CBSoloEstacion->setToolTip(T("TTTSoloEstacion"));
        SetHelpContextID(24);
    } else if (TipoAcceso == QLatin1String("Fecha")) {
        SetCaption(T("WAccesoLogFecha"));
        LEtiq1->setText(SinDosPuntos(T("Fecha:")));
        LDesdeLas->setText(SinDosPuntos(T("DesdeLas:")));
        LALas->setText(SinDosPuntos(T("ALas:")));
        for (QWidget* w : soloFecha_) w->setVisible(true);
        TBIndicativo->setVisible(false);
        MEFecha->SetText(FechaATexto(QDateTime(QDate::currentDate(), QTime(0, 0)), QStringLiteral("DD/MM/YYYY")));
        MEHoraInic->SetText(QStringLiteral("00:00"));
        MEHoraFin->SetText(QStringLiteral("23:59"));
        MEFecha->setToolTip(T("TTTFechaGen"));
        MEHoraInic->setToolTip(T("TTTHoraInic"));
        MEHoraFin->setToolTip(T("TTTHoraFin"));
        SetHelpContextID(26);
    } else if (EsRegistro()) {
        SetCaption(T("WAccesoLogRegistro"));
        LEtiq1->setText(SinDosPuntos(T("Registro:")));
        for (QWidget* w : banda_) w->setVisible(false);
        SetDefaultButton(BConsultar);
        TBIndicativo->setToolTip(T("TTTNroRegGen"));
        SetHelpContextID(27);
    } else {
        SetCaption(T("WAccesoLogCuadricula"));
        LEtiq1->setText(SinDosPuntos(T("Cuadricula:")));
        TBIndicativo->setMaxLength(6);
        TBIndicativo->setToolTip(T("TTTCuadriculaGen"));
        SetHelpContextID(28);
    }
    if (!EsRegistro()) LBanda->setText(SinDosPuntos(T("LAccLogBanda")));
    for (QLabel* l : {LEtiq1, LDesdeLas, LALas, LBanda}) l->adjustSize();

    // Each button's text key is its own object name.
    for (QPushButton* b : {BAceptar, BCancelar, BConsultar, BModificar, BBorrar, BEtiqueta, BDatosDisp, BHojear})
        b->setText(ObtenerTexto(b->objectName()));
    BAceptar->setToolTip(T("TTTBAceptarSolamente"));
    BCancelar->setToolTip(T("TTTBCancelarSolo"));
    BConsultar->setToolTip(T("TTTBConsultar"));
    BModificar->setToolTip(T("TTTBModificar"));
    BBorrar->setToolTip(T("TTTBBorrar"));
    BEtiqueta->setToolTip(T("TTTBEtiqueta"));
    BDatosDisp->setToolTip(T("TTTBDatosDisp"));
    BHojear->setToolTip(T("TTTBHojear"));
    FGQSOs->setToolTip(T("TTTFGQSOs"));
    CBanda->setToolTip(T("TTTCBanda"));

    // The grid has just been emptied and the entry box cleared, so this disables the action
    // buttons.
    HabilitarBotones();

    // While the list is filled, CargandoOpciones is true, so any click raised by the combo returns
    // early in BuscarQSOs and GuardarOpcionesAcceso.
    CargandoOpciones = true;
    CBanda->Clear();
    CBanda->AddItem(T("Todas"));
    // Empty slots in BandaNombre are skipped, so list index 0 is always "Todas".
    for (const QString& banda : BandaNombre)
        if (!banda.isEmpty()) CBanda->AddItem(banda);
    CargandoOpciones = false;
    LeerOpcionesAcceso();
    // The window opens with the focus in its entry box, also when it was
    // opened before for another kind and left the focus elsewhere.
    if (TipoAcceso == QLatin1String("Fecha"))
        MEFecha->setFocus();
    else
        TBIndicativo->setFocus();
}

// With key preview on, Enter reaches the form first and runs the search. In Registro mode that
// search returns at once.
void WAccesoLog::Form_KeyPress(int& keyAscii) {
    if (keyAscii == 13) BAceptar_Click();
}

void WAccesoLog::TBIndicativo_Change() {
    // In Registro mode the box takes digits only, and the buttons follow whether any text is left.
    if (EsRegistro()) {
        FiltrarCajaNumerica(TBIndicativo, 8, 0);
        HabilitarBotones();
        return;
    }
    const QString texto = TBIndicativo->text();
    const QString mayusculas = vb::UCase(texto);
    // setText moves the caret to the end, so the caret is saved and restored. For example, typing
    // "a" inside "EA4" leaves the caret after the new "A".
    if (mayusculas != texto) {
        const int caret = TBIndicativo->cursorPosition();
        TBIndicativo->setText(mayusculas);
        TBIndicativo->setCursorPosition(caret);
        return;  // the change of the upper-cased text runs this again
    }
    // Clearing the box also clears the old results, so the buttons cannot act on rows from an
    // earlier search.
    if (texto.isEmpty()) VaciarRejilla();
}

void WAccesoLog::BAceptar_Click() {
    vb::Pitido(vb::Boton::Aceptar);
    TBIndicativo->setText(NormalizarIndicativo(TBIndicativo->text()));
    BuscarQSOs();
}

void WAccesoLog::BCancelar_Click() {
    vb::Pitido(vb::Boton::Cancelar);
    Unload();
}

void WAccesoLog::CBanda_Click() {
    BuscarQSOs();
    GuardarOpcionesAcceso();
}

void WAccesoLog::CBSoloEstacion_Click() {
    BuscarQSOs();
    GuardarOpcionesAcceso();
}

void WAccesoLog::BuscarQSOs() {
    // The mode checks come before any query. An empty call or square gives no message, a bad
    // square gives Locator4NoOK, and in Fecha mode the date is completed and then checked before
    // both times.
    if (CargandoOpciones || EsRegistro()) return;
    const bool porIndicativo = TipoAcceso == QLatin1String("Indicativo");
    const bool porFecha = TipoAcceso == QLatin1String("Fecha");
    if (!porFecha && TBIndicativo->text().isEmpty()) return;
    if (!porIndicativo && !porFecha && !EsLocatorValido(TBIndicativo->text())) {
        Mensaje("Locator4NoOK", vb::vbExclamation);
        TBIndicativo->setFocus();
        return;
    }
    if (porFecha) {
        MEFecha->SetText(CompletarFecha(MEFecha->Text()));
        if (!FechaValida(MEFecha->Text())) {
            Mensaje("FechaNoOK", vb::vbExclamation);
            MEFecha->setFocus();
            return;
        }
        for (vb::MaskedBox* hora : {MEHoraInic, MEHoraFin}) {
            if (!HoraValida(hora->Text())) {
                Mensaje("HoraNoOK", vb::vbExclamation);
                hora->setFocus();
                return;
            }
        }
    }
    // The band text is compared with the translated "Todas", the same text Form_Load put at index
    // 0.
    const QString todas = T("Todas");
    const QString texto = vb::Trim(TBIndicativo->text());
    // The grid is cleared before the query, so a failed or empty search leaves no stale rows.
    VaciarRejilla();

    QString condicion;
    QVariantList valores;
    // Station check box: the call field must begin with the text. Without it: an exact match on
    // the base call that ObtenerSoloIndicativo derives. Fecha: an inclusive range, so 00:00 to
    // 23:59 covers the whole day. Cuadricula: the square must begin with the text.
    if (porIndicativo && CBSoloEstacion->isChecked()) {
        condicion = CondicionPrefijo(QStringLiteral("Estacion"), texto, valores);
    } else if (porIndicativo) {
        condicion = QStringLiteral("SoloIndicativo = ?");
        valores << ObtenerSoloIndicativo(texto);
    } else if (porFecha) {
        condicion = QStringLiteral("FechaHora >= ? AND FechaHora <= ?");
        valores << CDateInt(MEFecha->Text() + QLatin1Char(' ') + MEHoraInic->Text())
                << CDateInt(MEFecha->Text() + QLatin1Char(' ') + MEHoraFin->Text());
    } else {
        condicion = CondicionPrefijo(QStringLiteral("Locator"), texto, valores);
    }
    const QString banda = CBanda->Text();
    const bool todasLasBandas = banda == todas;
    // The SQL range uses the band's edges. Because neighbouring bands overlap, it can also return
    // contacts of the next band, which are dropped below.
    if (!todasLasBandas) {
        condicion += QStringLiteral(" AND Frecuencia >= ? AND Frecuencia <= ?");
        valores << ObtenerQRGInicio(banda) << ObtenerQRGFin(banda);
    }

    BarraProgreso->setVisible(true);
    // The frequency is kept as a number so that the band check after the query does not have to
    // parse the formatted cell.
    struct Fila {
        QStringList celdas;
        double frecuencia;
        qint32 nro;
    };
    std::vector<Fila> filas;
    // All rows are read into memory before the grid is touched. A failure therefore leaves the
    // grid empty, and the catch hides the bar and reports the error.
    try {
        db::Statement st(BDLog.connection(),
                         QStringLiteral("SELECT FechaHora, Estacion, Frecuencia, Modo, TipoPropa, Locator, QSLE, QSLR, "
                                        "NroRegistro FROM Log WHERE ") +
                             condicion + QStringLiteral(" ORDER BY FechaHora, NroRegistro"));
        st.bindAll(valores);
        while (st.step()) {
            const QDateTime fecha = st.value(0).toDateTime();
            const double frecuencia = vb::NzNumber(st.value(2));
            filas.push_back(
                {{FechaATexto(fecha, QStringLiteral("DD/MM/YYYY")), vb::Format(fecha, QStringLiteral("HH:MM")),
                  vb::NzText(st.value(1)), vb::Format(frecuencia, QStringLiteral("####0.0")), vb::NzText(st.value(3)),
                  vb::NzText(st.value(4)), vb::NzText(st.value(5)), vb::NzText(st.value(6)), vb::NzText(st.value(7))},
                 frecuencia,
                 static_cast<qint32>(st.value(8).toLongLong())});
        }
    } catch (const std::exception& error) {
        BarraProgreso->setVisible(false);
        InformarErrorLog(error);
        HabilitarBotones();
        return;
    }

    if (filas.empty()) {
        Mensaje("NoRegistros", vb::vbInformation);
    } else {
        // The grid is hidden while it is filled and shown again after the column widths are set.
        FGQSOs->setVisible(false);
        BarraProgreso->setMaximum(static_cast<int>(filas.size()));
        BarraProgreso->setValue(0);
        // One slot per fetched row plus the header slot at index 0. Rows dropped by the band check
        // leave the last slots at 0.
        NrosRegistro = QVector<qint32>(static_cast<int>(filas.size()) + 1, 0);
        FGQSOs->SetCols(kColumnas);
        const char* const cabeceras[kColumnas] = {"Fecha",     "Hora",    "Indicativo", "Frecuencia", "Modo",
                                                  "TipoPropa", "Locator", "QSL En.",    "QSL Re."};
        QStringList cabecera;
        for (const char* c : cabeceras) cabecera << T(c);
        FGQSOs->AddItem(cabecera.join(QLatin1Char('\t')));
        for (int c = 0; c < kColumnas; ++c) {
            FGQSOs->SetColWidth(c, kAnchos[c]);
            FGQSOs->SetCellAlignment(0, c, Qt::AlignCenter);
        }
        int hechas = 0;
        for (const Fila& f : filas) {
            // The band edges overlap; a row goes to the first band that holds it.
            if (todasLasBandas || banda == ObtenerBanda(f.frecuencia)) {
                // The current row count is the index of the new row, because the header is row 0.
                const int fila = FGQSOs->Rows();
                FGQSOs->SetRows(fila + 1);
                for (int c = 0; c < kColumnas; ++c) FGQSOs->SetTextMatrix(fila, c, f.celdas[c]);
                FGQSOs->SetCellAlignment(fila, 2, Qt::AlignLeft | Qt::AlignVCenter);
                NrosRegistro[fila] = f.nro;
                // The header row is made fixed once the first data row exists under it.
                if (FGQSOs->Rows() == 2) FGQSOs->SetFixedRows(1);
            }
            // Every fetched row advances the bar, including rows the band check drops, so the bar
            // reaches its maximum.
            BarraProgreso->setValue(++hechas);
        }
        EnsancharColumnas(FGQSOs);
        FGQSOs->setVisible(true);
        // The first data row is selected across all nine columns, so Consultar and the other
        // buttons act on it without a click.
        if (FGQSOs->Rows() > 1) {
            FGQSOs->SetRow(1);
            FGQSOs->SetCol(0);
            FGQSOs->SetRowSel(1);
            FGQSOs->SetColSel(kColumnas - 1);
        } else {
            VaciarRejilla();
            Mensaje("NoRegistros", vb::vbInformation);
        }
    }
    BarraProgreso->setVisible(false);
    HabilitarBotones();
}

// The fixed header row is released before the row count goes to zero.
void WAccesoLog::VaciarRejilla() {
    if (FGQSOs->Rows() > 0) FGQSOs->SetFixedRows(0);
    FGQSOs->SetRows(0);
    HabilitarBotones();
}

void WAccesoLog::HabilitarBotones() {
    // In Registro mode the buttons need only typed text. In the other modes they need a non-empty
    // grid, which after a search always holds at least one data row. The label button also needs
    // the queue hook.
    const bool hay = EsRegistro() ? !TBIndicativo->text().isEmpty() : FGQSOs->Rows() > 0;
    for (QPushButton* b : {BModificar, BBorrar, BConsultar, BDatosDisp, BHojear}) b->setEnabled(hay);
    BEtiqueta->setEnabled(hay && HayColaQSLs());
}

// The flag keeps the SetText and SetListIndex calls from starting a search or saving the options
// back. With no configuration row, the controls keep their state.
void WAccesoLog::LeerOpcionesAcceso() {
    CargandoOpciones = true;
    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT AccPrefijo, AccBanda FROM Configuracion"));
    if (st.step()) {
        CBSoloEstacion->setChecked(vb::NzNumber(st.value(0)) != 0);
        const QString banda = vb::NzText(st.value(1));
        // A stored band that the band table no longer holds shows all bands.
        CBanda->SetText(banda);
        // SetText on a name missing from the list leaves ListIndex negative, and that case falls
        // back to "Todas".
        if (banda.isEmpty() || CBanda->ListIndex() < 0) CBanda->SetListIndex(0);
    }
    CargandoOpciones = false;
}

void WAccesoLog::GuardarOpcionesAcceso() {
    if (CargandoOpciones) return;
    // "Todas" is stored as an empty string rather than its translated text. LeerOpcionesAcceso
    // maps empty back to index 0, so the saved choice survives a change of language.
    const QString banda = CBanda->Text() == T("Todas") ? QString() : CBanda->Text();
    try {
        BDConfig.execute(QStringLiteral("UPDATE Configuracion SET AccPrefijo = ?, AccBanda = ?"),
                         {CBSoloEstacion->isChecked() ? 1 : 0, banda});
    } catch (const std::exception& error) {
        InformarErrorLog(error);
    }
}

// From the grid, row 0 (the header) or a row outside NrosRegistro gives 0 with no message. In
// Registro mode the typed number must name an existing record; otherwise the message is shown and
// the focus goes back to the box.
qint32 WAccesoLog::ElegirRegistro() {
    if (!EsRegistro()) {
        const int fila = FGQSOs->Row();
        return fila > 0 && fila < NrosRegistro.size() ? NrosRegistro[fila] : 0;
    }
    const qint32 n = static_cast<qint32>(vb::Val(TBIndicativo->text()));
    if (!ExisteRegistro(n)) {
        Mensaje("NoRegistros", vb::vbInformation);
        TBIndicativo->setFocus();
        return 0;
    }
    return n;
}

void WAccesoLog::PonerFocoEntrada() {
    if (TipoAcceso == QLatin1String("Fecha"))
        MEFecha->setFocus();
    else
        TBIndicativo->setFocus();
}

// The list is searched again after a change, so edits and deletions show at once. In Registro mode
// that search returns without doing anything.
void WAccesoLog::AbrirDatosLog(const QString& accion) {
    const qint32 n = ElegirRegistro();
    if (n == 0) return;
    WDatosLog& w = vb::Instance<WDatosLog>();
    w.Accion = accion;
    w.NroRegistro = n;
    w.ShowModal();
    if (w.Modificacion) BuscarQSOs();
}

void WAccesoLog::BConsultar_Click() {
    vb::Pitido(vb::Boton::Otro);
    // Outside Registro mode this needs at least one data row below the header.
    if (FGQSOs->Rows() > 1 || EsRegistro()) AbrirDatosLog(QStringLiteral("Consultar"));
    PonerFocoEntrada();
}

void WAccesoLog::BModificar_Click() {
    vb::Pitido(vb::Boton::Otro);
    AbrirDatosLog(QStringLiteral("Modificar"));
    PonerFocoEntrada();
}

void WAccesoLog::BBorrar_Click() {
    vb::Pitido(vb::Boton::Otro);
    AbrirDatosLog(QStringLiteral("Borrar"));
    PonerFocoEntrada();
}

void WAccesoLog::FGQSOs_DblClick() { BConsultar_Click(); }

void WAccesoLog::BDatosDisp_Click() {
    vb::Pitido(vb::Boton::Otro);
    if (const qint32 n = ElegirRegistro()) {
        WDatosDisp& w = vb::Instance<WDatosDisp>();
        w.NroRegistro = n;
        w.TipoAcceso = QStringLiteral("Registro");
        w.ShowModal();
    }
    PonerFocoEntrada();
}

void WAccesoLog::BHojear_Click() {
    vb::Pitido(vb::Boton::Otro);
    if (const qint32 n = ElegirRegistro()) {
        WHojearLog& w = vb::Instance<WHojearLog>();
        w.NroRegistro = n;
        w.ShowModal();
    }
    PonerFocoEntrada();
}

// The SELECT order fixes the value indices: 6 is TipoPropa, 7 Locator, 8 Observacio, 9 HoraFin and
// 10 MiLocator.
void WAccesoLog::BEtiqueta_Click() {
    if (const qint32 n = ElegirRegistro()) {
        try {
            db::Statement st(BDLog.connection(),
                             QStringLiteral("SELECT FechaHora, Estacion, SuRST, Frecuencia, FrecDown, Modo, TipoPropa, "
                                            "Locator, Observacio, HoraFin, MiLocator FROM Log WHERE NroRegistro = ?"));
            st.bind(1, n);
            if (st.step()) {
                const QDateTime fecha = st.value(0).toDateTime();
                const QString horaFin = HoraFinATexto(st.value(9));
                EtiquetaQSL e;
                e.Indicativo = vb::NzText(st.value(1));
                e.Fecha = FechaATexto(fecha, QStringLiteral("DD/MM/YYYY"));
                e.Hora = vb::Format(fecha, QStringLiteral("HH:MM"));
                // "__:__" is what HoraFinATexto returns for an empty end time, and the label gets
                // an empty field instead.
                e.HoraFin = horaFin == QLatin1String("__:__") ? QString() : horaFin;
                e.RST = vb::NzText(st.value(2));
                // Labels show frequencies to three decimals, while the grid shows one.
                e.Frecuencia = vb::Format(vb::NzNumber(st.value(3)), QStringLiteral("####0.000"));
                e.FrecDown = vb::Format(vb::NzNumber(st.value(4)), QStringLiteral("####0.000"));
                e.Modo = vb::NzText(st.value(5));
                e.Locator = vb::NzText(st.value(7));
                e.MiLocator = vb::NzText(st.value(10));
                e.TipoPropa = vb::NzText(st.value(6));
                e.Observaciones = vb::NzText(st.value(8));
                // The statement is reset before the label is handed to the queue hook, so the read
                // is finished before the hook's code runs.
                st.reset();
                AnyadirEtiqueta(e);
            }
        } catch (const std::exception& error) {
            InformarErrorLog(error);
        }
    }
    PonerFocoEntrada();
}
