/*
 * Moves a contact between a contact window and its Log recordset, and stores it.
 * FormularioARegistro writes the window's fields into the pending row: the first 21 by the
 * positions of ColumnasContacto, the rest by name. EscribirEleccionDXCC adds the entity, continent
 * and zones only where they differ from what the window found itself. AnyadirContacto,
 * ModificarContacto and BorrarContacto run their steps through EnTransaccion, so the row and the
 * counters change together. The list fillers prepare the choice boxes that these steps read back.
 */
#include "radio/FormularioRegistro.h"

#include <QLineEdit>

#include "core/Globales.h"
#include "core/Utilidades.h"
#include "db/Recordset.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/VB.h"
#include "radio/Contadores.h"
#include "radio/Indicativos.h"
#include "radio/Registros.h"

qint16 CodDXCCAuto = 0;
QString ContinenteAuto;
QString ZonaCQAuto;
QString ZonaITUAuto;
std::array<QString, 4> TextosDXCCOriginales;

namespace {

// SoloIndicativo is cut to this many characters before it is stored.
constexpr int kAnchoSoloIndicativo = 15;
// The text of an emptied end-time field; FormularioARegistro stores Null when it sees it.
const QString kHoraVacia = QStringLiteral("__:__");

QString Texto(const vb::Form& ventana, const char* nombre) {
    return vb::Text(ventana.Control<QWidget>(QString::fromLatin1(nombre)));
}

// Index 0 is the entity box, 1 the continent, 2 the CQ zone and 3 the ITU zone.
vb::ComboBox* CajaDXCC(const vb::Form& ventana, int indice) {
    return ventana.Control<vb::ComboBox>(QStringLiteral("CBDXCC"), indice);
}

// The operator's entity, continent and zones, each only where it differs
// from what the window found by itself.
void EscribirEleccionDXCC(db::Recordset& rs, const vb::Form& ventana) {
    // Any other window leaves these four columns alone. The main window compares with what it
    // found for the call on screen, and the one-contact window with the texts shown when its row
    // was loaded. Slot 0 of automaticos stays unused because the entity is compared by its code or
    // text below.
    const bool principal = ventana.Name() == QLatin1String("WPrincipal");
    if (!principal && ventana.Name() != QLatin1String("WDatosLog")) return;
    const QString automaticos[4] = {QString(), principal ? ContinenteAuto : TextosDXCCOriginales[1],
                                    principal ? ZonaCQAuto : TextosDXCCOriginales[2],
                                    principal ? ZonaITUAuto : TextosDXCCOriginales[3]};

    vb::ComboBox* entidad = CajaDXCC(ventana, 0);
    if (entidad->ListIndex() >= 0) {
        // The item data is the entity code that LlenarListasDXCC stored with each item.
        const qint32 codigo = entidad->ItemData(entidad->ListIndex());
        const bool cambiada = principal ? codigo != CodDXCCAuto : entidad->Text() != TextosDXCCOriginales[0];
        if (cambiada) rs.setField(QStringLiteral("CodDXCC"), codigo);
    }
    vb::ComboBox* continente = CajaDXCC(ventana, 1);
    if (continente->ListIndex() >= 0 && continente->Text() != automaticos[1])
        rs.setField(QStringLiteral("Continente"), continente->Text());
    // A zone with a fraction goes into its whole-number column rounded as the engine did, half to even.
    const QString zonaCQ = CajaDXCC(ventana, 2)->Text();
    // An unchanged zone writes nothing, so the column keeps whatever the row already holds.
    if (zonaCQ != automaticos[2]) rs.setField(QStringLiteral("ZonaCQ"), vb::CInt(vb::Val(zonaCQ)));
    const QString zonaITU = CajaDXCC(ventana, 3)->Text();
    if (zonaITU != automaticos[3]) rs.setField(QStringLiteral("ZonaITU"), vb::CInt(vb::Val(zonaITU)));
}

// Committed only when the whole store got through; otherwise the pending
// row is dropped and the transaction rolls back the counters with it.
template <class Paso>
void EnTransaccion(db::Recordset& rs, Paso paso) {
    db::Transaction tx(BDLog);
    try {
        paso();
    } catch (...) {
        // The pending row is cancelled before the rethrow, so it is dropped before tx leaves
        // scope.
        if (rs.editing()) rs.cancelUpdate();
        throw;
    }
    tx.commit();
}

}  // namespace

QString ColumnasContacto() {
    // The first 21 names are in the order of the positions 0 to 20 that FormularioARegistro
    // writes, so reordering them shifts those writes. The closing blank lets the caller append its
    // FROM clause.
    return QStringLiteral(
        "SELECT FechaHora,"
        "Estacion,SuRST,MiRST,Frecuencia,FrecDown,Modo,"
        "SWL,QSLE,QSLR,TipoPropa,Locator,Nombre,Poblacion,"
        "Observacio,Completado,HoraFin,IndUsado,MiLocator,"
        "Random,SoloIndicativo,CodDXCC,Continente,ZonaCQ,ZonaITU,"
        "Diploma1,Diploma2,Diploma3,Diploma4,Diploma5,Diploma6,Diploma7,"
        "Diploma8,Diploma9,Diploma10,QSLManager,OutPwr,Rig ");
}

void LlenarListasDXCC(vb::Form& ventana) {
    vb::ComboBox* entidades = CajaDXCC(ventana, 0);
    auto anyadir = [&](bool borradas) {
        // Current entities come first, then the deleted ones marked "[Del.] ". Codes with no
        // prefix are skipped, and each item carries its code as item data.
        for (int codigo = 1; codigo <= kMaxDXCC; ++codigo) {
            if (DXCCPrefix[codigo].isEmpty() || DXCCDeleted[codigo] != borradas) continue;
            const QString texto = (borradas ? QStringLiteral("[Del.] ") : QString()) + DXCCPrefix[codigo] +
                                  QStringLiteral(" (") + DXCCEntity[codigo] + QLatin1Char(')');
            entidades->SetItemData(entidades->AddItem(texto), codigo);
        }
    };
    anyadir(false);
    anyadir(true);
    vb::ComboBox* continentes = CajaDXCC(ventana, 1);
    for (const char* c : {"AF", "AS", "EU", "NA", "OC", "SA"}) continentes->AddItem(QString::fromLatin1(c));
    // CQ zones run from 1 to 40 and ITU zones from 1 to 75, stored as text; EscribirEleccionDXCC
    // reads them back through Val.
    for (int zona = 1; zona <= 40; ++zona) CajaDXCC(ventana, 2)->AddItem(QString::number(zona));
    for (int zona = 1; zona <= 75; ++zona) CajaDXCC(ventana, 3)->AddItem(QString::number(zona));
}

void LlenarListasEntrada(vb::Form& ventana) {
    auto caja = [&](const char* nombre) { return ventana.Control<vb::ComboBox>(QString::fromLatin1(nombre)); };
    vb::ComboBox* modo = caja("CModo");
    vb::ComboBox* qslE = caja("CQSLE");
    vb::ComboBox* qslR = caja("CQSLR");
    vb::ComboBox* propa = caja("CTipoPropa");
    vb::ComboBox* completo = caja("CQSOCompleto");
    // Each list is cleared first so the fill can be repeated; index 0 of every source list is
    // skipped.
    for (vb::ComboBox* c : {modo, qslE, qslR, propa, completo}) c->Clear();
    for (int i = 1; i < ListaModos.size(); ++i) modo->AddItem(ListaModos[i]);
    for (int i = 1; i < ListaYdQSL.size(); ++i) {
        qslE->AddItem(ListaYdQSL[i]);
        qslR->AddItem(ListaYdQSL[i]);
    }
    for (int i = 1; i < ListaTiposPropa.size(); ++i) propa->AddItem(ListaTiposPropa[i]);
    for (int i = 1; i < ListaYdQSOCompleto.size(); ++i) completo->AddItem(ListaYdQSOCompleto[i]);
}

void FormularioARegistro(db::Recordset& rs, vb::Form& ventana) {
    const QString fecha = Texto(ventana, "MEFecha");
    // The start is built from the date and time fields; the end time below reuses the same date.
    const QDateTime inicio = CDateInt(fecha + QLatin1Char(' ') + Texto(ventana, "MEHora"));
    const QString indicativo = Texto(ventana, "TBIndicativo");
    auto marcada = [&](const char* nombre) {
        return ventana.Control<vb::CheckBox>(QString::fromLatin1(nombre))->Value() != 0;
    };

    rs.setField(0, inicio);
    rs.setField(1, indicativo);
    // TBControlEnv fills SuRST and TBControlRec fills MiRST, by position.
    rs.setField(2, Texto(ventana, "TBControlEnv"));
    rs.setField(3, Texto(ventana, "TBControlRec"));
    rs.setField(4, vb::Val(Texto(ventana, "TBFrecuencia")));
    rs.setField(5, vb::Val(Texto(ventana, "TBFrecDown")));
    rs.setField(6, Texto(ventana, "CModo"));
    rs.setField(7, marcada("CBSWL"));
    rs.setField(8, Texto(ventana, "CQSLE"));
    rs.setField(9, Texto(ventana, "CQSLR"));
    rs.setField(10, Texto(ventana, "CTipoPropa"));
    rs.setField(11, Texto(ventana, "TBLocator"));
    rs.setField(12, Texto(ventana, "TBNombre"));
    rs.setField(13, Texto(ventana, "TBPoblacion"));
    rs.setField(14, Texto(ventana, "TBObservaciones"));
    rs.setField(15, YesASi(Texto(ventana, "CQSOCompleto")));

    // An emptied end time clears the stored one; an end before the start
    // belongs to a contact across midnight, so it falls on the next day.
    const QString horaFin = Texto(ventana, "MEHoraFin");
    if (horaFin == kHoraVacia) {
        rs.setField(16, QVariant());
    } else {
        QDateTime fin = CDateInt(fecha + QLatin1Char(' ') + horaFin);
        // A start of 23:50 and an end of 00:10 give an end of 00:10 on the following day.
        if (fin < inicio) fin = fin.addDays(1);
        rs.setField(16, fin);
    }

    rs.setField(17, Texto(ventana, "TBMiIndicativo"));
    rs.setField(18, Texto(ventana, "TBMiLocator"));
    rs.setField(19, marcada("CBRandom"));
    rs.setField(20, ObtenerSoloIndicativo(indicativo).left(kAnchoSoloIndicativo));

    EscribirEleccionDXCC(rs, ventana);

    // A slot freed since the contact was stored keeps its references in
    // the one-contact window; only a new contact writes the empty text.
    const bool datosLog = ventana.Name() == QLatin1String("WDatosLog");
    for (int k = 0; k < 10; ++k) {
        // Boxes TB(0) to TB(9) feed Diploma1 to Diploma10.
        auto* caja = ventana.Control<QLineEdit>(QStringLiteral("TB"), k);
        const QString columna = QStringLiteral("Diploma%1").arg(k + 1);
        if (vb::Visible(caja))
            rs.setField(columna, caja->text());
        else if (!datosLog)
            rs.setField(columna, QString());
    }

    rs.setField(QStringLiteral("QSLManager"), Texto(ventana, "TBQSLManager"));
    rs.setField(QStringLiteral("OutPwr"), Texto(ventana, "TBOutPwr"));
    rs.setField(QStringLiteral("Rig"), Texto(ventana, "TBRig"));
}

void AnyadirContacto(db::Recordset& rs, vb::Form& ventana) {
    EnTransaccion(rs, [&] {
        rs.addNew();
        FormularioARegistro(rs, ventana);
        // The counters read the pending values just written, before update stores the row.
        ActualizarContadoresAlAnyadir(rs);
        rs.update();
    });
    // A zero last number is left as it is; otherwise it goes up by one with the new contact.
    if (UltimoNroRegistro != 0) ++UltimoNroRegistro;
}

void ModificarContacto(db::Recordset& rs, vb::Form& ventana, const std::function<void(db::Recordset&)>& conservar) {
    EnTransaccion(rs, [&] {
        rs.edit();
        // The stored values leave the counters before the form overwrites them. The new values are
        // counted only after conservar has put back what the operator left alone, so swapping
        // these steps would count the wrong values.
        ActualizarContadoresAlBorrar(rs);
        FormularioARegistro(rs, ventana);
        if (conservar) conservar(rs);
        ActualizarContadoresAlAnyadir(rs);
        rs.update();
    });
}

void BorrarContacto(db::Recordset& rs, qint32 NroRegistro) {
    EnTransaccion(rs, [&] {
        // The counters are reduced while the recordset still stands on the row.
        ActualizarContadoresAlBorrar(rs);
        rs.deleteRow();
    });
    // The engine numbers the next contact after the highest one left, which
    // is not one less than the deleted number when others went before it.
    if (UltimoNroRegistro != 0 && NroRegistro >= UltimoNroRegistro) {
        UltimoNroRegistro = 0;
        UltimoNroRegistro = ObtenerUltimoRegistro();
    }
}
