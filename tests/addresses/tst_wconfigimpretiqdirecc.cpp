/*
 * Exercises the label address-format window: the stored label type and last-row box, the sample
 * frame sized from the sheet geometry, the question and dialog for the user-defined sheet, and
 * printing of a sample sheet. AgendaDePrueba supplies the environment. It records messages and
 * answers them by their text through respuestas, tracks opened windows in abiertas and runs
 * modales callbacks while a modal form is shown. init also writes an empty user geometry for the
 * address family, so the user sheet counts as undefined unless a test writes one.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "AgendaDePrueba.h"
#include "PruebaPrincipal.h"
#include "addresses/FormatoDireccion.h"
#include "addresses/MarcoMuestraDireccion.h"
#include "addresses/WConfigImprEtiqDirecc.h"
#include "core/Textos.h"
#include "platform/Controls.h"
#include "platform/Printer.h"
#include "qsl/GeometriaEtiquetas.h"
#include "qsl/WConfigEtiqUsuario.h"

using namespace direcc;

namespace {


// Reads and copies the stored label format (Prefijo::Etiqueta), so each call sees what the
// database holds at that moment.
FilaFormato Guardada() { return *LeerFormatoDireccion(Prefijo::Etiqueta, true); }

// Builds a user sheet with fixed margins of 5 and 10; across and down are label counts, and alto
// and ancho are the label size, which the sample converts at 56.7 twips per unit (60 gives 3402).
GeometriaUsuario HojaUsuario(qint16 across, qint16 down, float alto, float ancho) {
    GeometriaUsuario u;
    u.MargenIzq = 5;
    u.MargenSup = 10;
    u.NroEtiqH = across;
    u.NroEtiqV = down;
    u.Alto = alto;
    u.Ancho = ancho;
    return u;
}

}  // namespace

class TestWConfigImprEtiqDirecc : public QObject {
    Q_OBJECT

    std::unique_ptr<AgendaDePrueba> a_;

    WConfigImprEtiqDirecc& Abrir() {
        WConfigImprEtiqDirecc& w = vb::Instance<WConfigImprEtiqDirecc>();
        w.Show();
        return w;
    }

    // Counts the recorded messages whose text is the translation of clave, telling how often a
    // given question was asked.
    int Veces(const char* clave) const {
        int n = 0;
        for (const auto& m : a_->mensajes) n += m.text == ObtenerTexto(clave);
        return n;
    }

private slots:
    void init() {
        a_ = std::make_unique<AgendaDePrueba>();
        EscribirGeometriaUsuario(FamiliaEtiquetas::Direccion, GeometriaUsuario{});
    }
    // The printer is reset before the environment that the window ran in is dropped.
    void cleanup() {
        vb::SetPrinter(nullptr);
        a_.reset();
    }

    // The stored type selects its text; Aceptar stores the type of the text
    // then shown, and the last-row rule of the box.
    void storedAndSavedTypes_data() {
        QTest::addColumn<int>("guardado");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("elegido");
        QTest::addColumn<int>("escrito");
        // elegido is a list index: index 3 is the user sheet, stored as 999, and indexes 0 to 2
        // store types 1 to 3.
        QTest::newRow("1, then 3") << 1 << "TipoEtiq1" << 2 << 3;
        QTest::newRow("2, then the user sheet") << 2 << "TipoEtiq2" << 3 << 999;
        QTest::newRow("3, then 1") << 3 << "TipoEtiq3" << 0 << 1;
        QTest::newRow("999, then 2") << 999 << "TipoEtiqUsuario" << 1 << 2;
    }

    void storedAndSavedTypes() {
        QFETCH(int, guardado);
        QFETCH(QString, texto);
        QFETCH(int, elegido);
        QFETCH(int, escrito);
        // A defined user sheet is written so that picking index 3 raises no question.
        EscribirGeometriaUsuario(FamiliaEtiquetas::Direccion, HojaUsuario(2, 5, 30, 60));
        PonerAjuste("CIEDTipoEtiq", guardado);
        PonerAjuste("CIEDUltimaLinea", 0);
        WConfigImprEtiqDirecc& w = Abrir();
        QCOMPARE(w.Caption(), ObtenerTexto("WConfigImprEtiqDirecc"));
        QCOMPARE(w.HelpContextID(), 10);
        QCOMPARE(w.CTipoEtiq->ListCount(), 4);
        QCOMPARE(w.CTipoEtiq->Text(), ObtenerTexto(texto));
        QCOMPARE(w.CBUltimaLinea->Value(), 0);
        QVERIFY(!w.Modificado());
        w.CTipoEtiq->SetListIndex(elegido);
        w.CBUltimaLinea->click();
        QVERIFY(w.Modificado());
        w.BAceptar->click();
        QVERIFY(!w.isVisible());
        // The single click on a box loaded clear makes UltimaLinea set; the type stored is the one
        // mapped from the picked index.
        QCOMPARE(int(Guardada().TipoEtiq), escrito);
        QVERIFY(Guardada().UltimaLinea);
        QVERIFY(a_->mensajes.isEmpty());
    }

    // With no change, Cancelar neither asks nor writes, so the Null label font name is left Null.
    void closingWithoutAChangeAsksNothingAndWritesNothing() {
        PonerAjuste("CIEDTipoEtiq", 2);
        PonerAjuste("CIEDPaisFontName", QVariant());
        WConfigImprEtiqDirecc& w = Abrir();
        w.BCancelar->click();
        QVERIFY(!w.isVisible());
        QVERIFY(a_->mensajes.isEmpty());
        QVERIFY(BDConfig.scalar("SELECT CIEDPaisFontName FROM Configuracion").isNull());
    }

    // A change undone by hand still asks; Yes stores what Aceptar would, and
    // the envelope columns stay as they were.
    void changesUndoneStillAsk_data() {
        QTest::addColumn<bool>("tipo");
        QTest::newRow("a type picked and picked back") << true;
        QTest::newRow("the last-row box clicked twice") << false;
    }

    // Each row undoes its own change, then clears EPais; vbCancel keeps the window and vbYes
    // stores the cleared EPais with the type and last-row rule as loaded, while the envelope EPais
    // stays ticked.
    void changesUndoneStillAsk() {
        QFETCH(bool, tipo);
        PonerAjuste("CIEDTipoEtiq", 2);
        PonerAjuste("CIEDUltimaLinea", 1);
        PonerAjuste("CIDPaisYdImpr", 1);
        WConfigImprEtiqDirecc& w = Abrir();
        if (tipo) {
            w.CTipoEtiq->SetListIndex(0);
            w.CTipoEtiq->SetListIndex(1);
        } else {
            w.CBUltimaLinea->click();
            w.CBUltimaLinea->click();
        }
        w.CB[EPais]->click();
        // respuestas maps a message text to its answer, so only this question gets vbCancel.
        a_->respuestas[ObtenerTexto("DatosModificados")] = vb::vbCancel;
        w.BCancelar->click();
        QVERIFY(w.isVisible());
        a_->respuestas[ObtenerTexto("DatosModificados")] = vb::vbYes;
        w.BCancelar->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(Veces("DatosModificados"), 2);
        const FilaFormato f = Guardada();
        QVERIFY(!f.formato[EPais].YdImpr);
        QCOMPARE(int(f.TipoEtiq), 2);
        QVERIFY(f.UltimaLinea);
        QVERIFY(LeerFormatoDireccion(Prefijo::Sobre, true)->formato[EPais].YdImpr);
    }

    // The sample frame is the label and 500 twips each way.
    void theSampleFollowsTheLabel() {
        PonerAjuste("CIEDTipoEtiq", 2);
        WConfigImprEtiqDirecc& w = Abrir();
        // Type 2's label is 3969 by 1984.5 twips, so the frame is 4469 by 2484.5.
        QCOMPARE(w.Muestra().ancho, 3969 + 500.0);
        QCOMPARE(w.Muestra().alto, 1984.5 + 500);
        QCOMPARE(w.FMuestra->Muestra().ancho, 3969 + 500.0);
        // Index 2 selects type 3, and the window takes its fixed geometry from GeometriaFija(3).
        w.CTipoEtiq->SetListIndex(2);
        QCOMPARE(w.Hoja(), *GeometriaFija(3));
        QCOMPARE(w.Muestra().ancho, 5953.5 + 500);
        QCOMPARE(w.Muestra().alto, 1440.18 + 500);
    }

    // The user-sheet question: never at the load, asked when the empty user
    // sheet is picked, and again after the user-sheet dialog left it empty.
    void theUserSheetQuestion() {
        // At the load, the empty user sheet gives a frame of the 500 margin alone, and no question
        // is asked.
        PonerAjuste("CIEDTipoEtiq", 999);
        WConfigImprEtiqDirecc& w = Abrir();
        QCOMPARE(Veces("ConfigEtiqUsuario?"), 0);
        QCOMPARE(w.Muestra().ancho, 500.0);
        // Picking a fixed type asks nothing; only picking the undefined user sheet does.
        w.CTipoEtiq->SetListIndex(0);
        QCOMPARE(Veces("ConfigEtiqUsuario?"), 0);
        // No: nothing opens.
        a_->respuestas[ObtenerTexto("ConfigEtiqUsuario?")] = vb::vbNo;
        w.CTipoEtiq->SetListIndex(3);
        QCOMPARE(Veces("ConfigEtiqUsuario?"), 1);
        QVERIFY(a_->abiertas.isEmpty());
        // The user-sheet button with the dialog left empty asks again; Yes opens the
        // dialog, which now stores a sheet.
        a_->respuestas[ObtenerTexto("ConfigEtiqUsuario?")] = vb::vbYes;
        int veces = 0;
        // Runs each time the user-sheet dialog is shown: the first run stores nothing, so the
        // question comes back, and the second stores a 70 by 35 sheet, giving 4469 by 2484.5
        // twips.
        a_->modales["WConfigEtiqUsuario"] = [&veces](vb::Form&) {
            if (++veces == 2) EscribirGeometriaUsuario(FamiliaEtiquetas::Direccion, HojaUsuario(2, 7, 35, 70));
        };
        // The button opens the dialog directly; the question it raises after the empty first run
        // is the second one counted, and Yes opens the dialog again.
        w.BEtiqUsu->click();
        QCOMPARE(Veces("ConfigEtiqUsuario?"), 2);
        QCOMPARE(veces, 2);
        QCOMPARE(w.Muestra().ancho, 70 * 56.7 + 500);
        QCOMPARE(w.Muestra().alto, 35 * 56.7 + 500);
        QCOMPARE(w.CTipoEtiq->Text(), ObtenerTexto("TipoEtiqUsuario"));
        // Picking the user sheet back from another type: no question, it is defined.
        w.CTipoEtiq->SetListIndex(1);
        w.CTipoEtiq->SetListIndex(3);
        QCOMPARE(Veces("ConfigEtiqUsuario?"), 2);
        w.BAceptar->click();
        QCOMPARE(int(Guardada().TipoEtiq), 999);
    }

    // The user-sheet dialog stores its own columns: the window is not marked.
    void theUserSheetButtonNeverMarks() {
        PonerAjuste("CIEDTipoEtiq", 999);
        EscribirGeometriaUsuario(FamiliaEtiquetas::Direccion, HojaUsuario(2, 5, 30, 60));
        WConfigImprEtiqDirecc& w = Abrir();
        QCOMPARE(w.Muestra().ancho, 60 * 56.7 + 500);
        // The dialog is told its family through Tipo and writes its own geometry; the window only
        // rereads it, so the sheet changes from 3902 to 3335 twips wide without marking the
        // window.
        a_->modales["WConfigEtiqUsuario"] = [](vb::Form& f) {
            QCOMPARE(static_cast<WConfigEtiqUsuario&>(f).Tipo, QString("Direccion"));
            EscribirGeometriaUsuario(FamiliaEtiquetas::Direccion, HojaUsuario(3, 8, 20, 50));
        };
        w.BEtiqUsu->click();
        QVERIFY(!w.Modificado());
        QCOMPARE(w.Muestra().ancho, 50 * 56.7 + 500);
        QCOMPARE(w.Hoja().NroEtiqH, qint16(3));
        w.BCancelar->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(Veces("DatosModificados"), 0);
        QCOMPARE(Veces("ConfigEtiqUsuario?"), 0);
    }

    // The sample sheet prints the unsaved boxes, type and last-row rule.
    void theSampleSheetUsesTheUnsavedChoice() {
        PonerAjuste("IndicativoPrincipal", "EA4XYZ");
        PonerAjuste("CIEDTipoEtiq", 2);
        PonerAjuste("CIEDUltimaLinea", 1);
        WConfigImprEtiqDirecc& w = Abrir();
        w.CB[ENombre]->click();
        w.CBUltimaLinea->click();
        w.CTipoEtiq->SetListIndex(2);
        vb::RecordingPrinter& p = vb::RecordPrinting();
        // The answer to the PaginaCompleta? question is set to vbYes before the sample is printed.
        a_->respuestas[ObtenerTexto("PaginaCompleta?")] = vb::vbYes;
        w.BImprMuestra->click();
        QCOMPARE(p.documentsEnded, 1);
        int llamadas = 0;
        QStringList impresos;
        // Counts how many labels printed the call sign, one per label.
        for (const auto& t : p.texts) {
            llamadas += t.text == "EA4XYZ";
            impresos << t.text;
        }
        // Type 3 is 2 across and 11 down; without the last row, 20 labels.
        QCOMPARE(llamadas, 20);
        QVERIFY(!impresos.contains(ObtenerTexto("WConfigImprDireccLNombre")));
        QVERIFY(w.isVisible());
        // Nothing was stored: the type and the ticked name stay as loaded.
        const FilaFormato f = Guardada();
        QCOMPARE(int(f.TipoEtiq), 2);
        QVERIFY(f.formato[ENombre].YdImpr);
    }
};

MAREL_TEST_MAIN(TestWConfigImprEtiqDirecc)
#include "tst_wconfigimpretiqdirecc.moc"
