// The commands on the databases as a whole: emptying the log, repairing and
// compacting every file, renumbering the log, emptying the address book;
// and printing the window's image.

#include <QImage>

#include <algorithm>

#include "core/Globales.h"
#include "core/Mantenimiento.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "db/Error.h"
#include "entry/WPrincipal.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "radio/FormularioRegistro.h"
#include "radio/Indicativos.h"
#include "radio/Registros.h"

namespace {

QString T(const char* clave) { return ObtenerTexto(QString::fromLatin1(clave)); }

// A yes/no question titled "Atencion"; the destructive commands default to No.
bool Confirmar(const char* clave, bool porDefectoNo) {
    const int estilo = vb::vbYesNo | vb::vbQuestion | (porDefectoNo ? vb::vbDefaultButton2 : vb::vbDefaultButton1);
    return vb::MsgBox(T(clave), estilo, T("Atencion")) == vb::vbYes;
}

void Informar(const char* clave) { vb::MsgBox(T(clave), vb::vbInformation | vb::vbOKOnly, T("Atencion")); }

}  // namespace

void WPrincipal::Inicializar_Click() {
    if (!Confirmar("SeguroInicializar?", true)) return;
    if (!Confirmar("SeguroInicializar2?", true)) return;
    {
        // The log and its counters go together; the QSL print queue stays.
        db::Transaction tx(BDLog);
        BDLog.execute(QStringLiteral("DELETE FROM Log"));
        BDLog.execute(QStringLiteral("DELETE FROM locators"));
        BDLog.execute(QStringLiteral("DELETE FROM EntidadesDXCC"));
        tx.commit();
    }
    RepararYCompactarLog();
    LimpiarPanelInformacion();
    CargarEstadoRelojYPestanya();
    LlenarListasEntrada(*this);
    UltimoNroRegistro = 0;
    MostrarSiguienteRegistro();
    LimpiarTodosLosCampos();
    Informar("LogInicializado");
}

void WPrincipal::CompactarBD_Click() {
    if (!Confirmar("SeguroCompactar?", false)) return;
    RepararYCompactarTodo();
    Informar("CompactacionFinalizada");
}

void WPrincipal::RecalcularRegistros_Click() {
    if (!Confirmar("SeguroCompactar?", false)) return;
    RenumerarYRepararTodo();
    UltimoNroRegistro = 0;
    MostrarSiguienteRegistro();
    // The earlier contacts on screen keep the record number of each row:
    // listed again, a double click opens the contact the row shows.
    if (!Texto("TBIndicativo").isEmpty()) {
        ActualizandoPanel = true;
        ListarQSOsAnteriores(NormalizarIndicativo(Texto("TBIndicativo")));
        ActualizandoPanel = false;
    }
    Informar("RecalculoFinalizado");
}

void WPrincipal::DirInicializar_Click() {
    if (!Confirmar("SeguroInicializarDirecc?", true)) return;
    if (!Confirmar("SeguroInicializarDirecc2?", true)) return;
    BDDirecc.execute(QStringLiteral("DELETE FROM Direcc WHERE Indicativo <> ?"), {QStringLiteral("XX9XX")});
    RepararYCompactarDirecc();
    // The address shown for the station on screen may be gone.
    MostrarDatosDireccion();
    Informar("DireccInicializado");
}

void WPrincipal::Imprimir_Click() {
    const QImage imagen = grab().toImage();
    vb::Printer& impresora = vb::printer();
    try {
        // The window at its size on the screen, a pixel to 15 twips, made
        // smaller only where the page within half-inch margins is smaller.
        constexpr double kMargen = 720;
        const double ancho = imagen.width() * 15.0;
        const double alto = imagen.height() * 15.0;
        const double escala = std::min(
            {1.0, (impresora.ScaleWidth() - 2 * kMargen) / ancho, (impresora.ScaleHeight() - 2 * kMargen) / alto});
        impresora.PaintPicture(imagen, kMargen, kMargen, ancho * escala, alto * escala);
        impresora.EndDoc();
    } catch (const db::Error& e) {
        if (impresora.Printing()) impresora.KillDoc();
        // The user cancelled (the PDF file's dialog): nothing to tell.
        if (e.number() == vb::kErrPrintCancelled) return;
        vb::MsgBox(T("ErrorImprimirVentana") + QStringLiteral("\n\n") + e.description(), vb::vbCritical | vb::vbOKOnly,
                   T("Atencion"));
    }
}
