/*
 * Tests for the locator-map options window, run against fresh test databases in a temporary
 * program folder. Each test seeds the log's locators table with four rows, opens the single shared
 * window through Abrir, clicks its controls, and then checks the options it stored in
 * Configuracion, the map it hands to WMapa, or the summary it writes to a file, the screen or a
 * printer. Message boxes, file dialogs, opened processes, modal windows and the printer are all
 * replaced by recording hooks. cleanup removes every hook and frees the instances, so each test
 * starts with a new window.
 */
#include <QtTest>

#include <QPushButton>
#include <QRadioButton>

#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "maps/ListaCuadriculas.h"
#include "maps/WMapa.h"
#include "maps/WMapaLocators.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/Process.h"

namespace {

// Reads one stored option from the Configuracion row. The column name is pasted into the SQL text
// rather than bound, so only fixed column literals are passed to it.
QString Guardado(const char* columna) {
    return BDConfig.scalar(QStringLiteral("SELECT %1 FROM Configuracion").arg(columna)).toString();
}

}  // namespace

class TestWMapaLocators : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opcionesGuardadas();
    void bandaGuardadaQueNoEsta();
    void bandaElegidaAlVolverAAbrir();
    void sateliteDeshabilitaLaBanda();
    void entidadesSinMapa();
    void mapaDeLasPendientes();
    void resumenAFichero();
    void resumenAPantalla();
    void resumenImpreso();
    void seleccionVaciaNoCierra();

private:
    // Hands back the shared instance rather than a new object; after an Unload the next call loads
    // it again. Opcion must be set before Load, because Load chooses the caption, help id, default
    // button and buttons shown from it.
    WMapaLocators& Abrir(const QString& opcion);
    std::unique_ptr<ProgramFolder> carpeta_;
    QList<vb::MessageRecord> mensajes_;
};

void TestWMapaLocators::init() {
    carpeta_ = std::make_unique<ProgramFolder>();
    AbrirBasesDePrueba(*carpeta_);
    CuadriculaSupIzq = {QStringLiteral("HQ71"), QStringLiteral("AR09"), QStringLiteral("CP43"), QStringLiteral("MO89"),
                        QStringLiteral("OI35")};
    CuadriculaInfDer = {QStringLiteral("LL47"), QStringLiteral("RA90"), QStringLiteral("GK19"), QStringLiteral("QK55"),
                        QStringLiteral("SD07")};
    // The last two band entries are compared against these two texts, and tests choose those
    // entries by them.
    TextoTodas = ObtenerTexto(QStringLiteral("Todas"));
    TextoNoWarc = ObtenerTexto(QStringLiteral("NoWarc"));
    // The callsign set here is the one that must appear in the station line of the map test.
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET IndicativoPrincipal = 'EA3XYZ', Locator = 'JN11CK'"));
    BDLog.execute(QStringLiteral("DELETE FROM locators"));
    // Fields are band, locator, propagation, confirmations. Pending on 2 m. terrestrial gives IN80
    // and JN12; confirmed over all bands gives JN11 and JN12, so 2 squares; worked over all bands
    // gives JN11, JN12 and IN80, so 3, because JN12 on two bands counts once.
    for (const char* fila : {"2 m.|JN11|T|1", "2 m.|JN12|T|0", "20 m.|JN12|T|1", "2 m.|IN80|T|0"}) {
        const QStringList c = QString::fromLatin1(fila).split('|');
        BDLog.execute(QStringLiteral("INSERT INTO locators (Banda, Locator, TipoPropa, NroQSOs, NroConfirmaciones) "
                                     "VALUES (?, ?, ?, 1, ?)"),
                      {c[0], c[1], c[2], c[3].toInt()});
    }
    // The square list is global and is filled by the map button, so it is emptied here to keep one
    // test's list out of the next.
    ListaCuadriculas.clear();
    mensajes_.clear();
    // Every box is recorded and answered OK, so no test blocks on a modal message.
    vb::SetMessageResponder([this](const vb::MessageRecord& m) {
        mensajes_ << m;
        return int(vb::vbOK);
    });
}

// Hooks are removed before the instances are freed and the databases closed, so nothing unloading
// at that point reaches a hook set by the test just run.
void TestWMapaLocators::cleanup() {
    vb::SetMessageResponder({});
    vb::SetDialogResponder({});
    vb::SetProcessResponder({});
    vb::SetModalHook({});
    vb::SetPrinter(nullptr);
    vb::FreeInstances();
    CerrarBasesDePrueba();
    carpeta_.reset();
}

WMapaLocators& TestWMapaLocators::Abrir(const QString& opcion) {
    WMapaLocators& w = vb::Instance<WMapaLocators>();
    w.Opcion = opcion;
    w.Load();
    return w;
}

void TestWMapaLocators::opcionesGuardadas() {
    BDConfig.execute(
        QStringLiteral("UPDATE Configuracion SET MLTrabajadas = 'C', MLTipoPropa = 'E', MLBanda = '20 m.'"));
    // The stored values 'C', 'E' and '20 m.' must appear on the controls, while the two texts
    // added at the end of the band list stay in their places.
    WMapaLocators& w = Abrir(QStringLiteral("Mapa"));
    QCOMPARE(w.Caption(), ObtenerTexto("WMapaLocators"));
    QCOMPARE(w.HelpContextID(), 38);
    QVERIFY(w.RBConfirmadas->isChecked());
    QVERIFY(w.RBEME->isChecked());
    QCOMPARE(w.CBanda->Text(), QStringLiteral("20 m."));
    QCOMPARE(w.CBanda->List(w.CBanda->ListCount() - 1), TextoTodas);
    QCOMPARE(w.CBanda->List(w.CBanda->ListCount() - 2), TextoNoWarc);
    QCOMPARE(w.DefaultButton(), w.BMapaEuropa);
    // Loading stores nothing; every click stores at once.
    QCOMPARE(Guardado("MLTipoPropa"), QStringLiteral("E"));
    // Each click must write its letter at once, with no OK or close step.
    w.RBTerrEME->click();
    QCOMPARE(Guardado("MLTipoPropa"), QStringLiteral("+"));
    QCOMPARE(Guardado("MLTrabajadas"), QStringLiteral("C"));
    w.RBPdtesConfirmar->click();
    QCOMPARE(Guardado("MLTrabajadas"), QStringLiteral("P"));
    w.CBanda->SetText(TextoNoWarc);
    QCOMPARE(Guardado("MLBanda"), TextoNoWarc);
}

void TestWMapaLocators::bandaGuardadaQueNoEsta() {
    // An unknown letter, a NULL and a band missing from the list must each fall back to a default,
    // rather than leave a control unset.
    BDConfig.execute(
        QStringLiteral("UPDATE Configuracion SET MLTrabajadas = 'x', MLTipoPropa = NULL, MLBanda = '3 m.'"));
    WMapaLocators& w = Abrir(QStringLiteral("Resumen"));
    QCOMPARE(w.CBanda->Text(), QStringLiteral("2 m."));
    QVERIFY(w.RBPdtesConfirmar->isChecked());
    QVERIFY(w.RBTerrEME->isChecked());
    // The fallback to 2 m. is shown but never written, so the stored '3 m.' survives the load.
    QCOMPARE(Guardado("MLBanda"), QStringLiteral("3 m."));
    QCOMPARE(w.DefaultButton(), w.BAPantalla);
    w.Unload();
    // Deliberate mend: "all bands" and "non-WARC" chosen in another language
    // come back by what they mean.
    for (const char* guardada : {"All", "Totes"}) {
        BDConfig.execute(QStringLiteral("UPDATE Configuracion SET MLBanda = ?"), {QString::fromLatin1(guardada)});
        QCOMPARE(Abrir(QStringLiteral("Resumen")).CBanda->Text(), TextoTodas);
        vb::Instance<WMapaLocators>().Unload();
    }
    BDConfig.execute(QStringLiteral("UPDATE Configuracion SET MLBanda = 'Non-WARC'"));
    QCOMPARE(Abrir(QStringLiteral("Resumen")).CBanda->Text(), TextoNoWarc);
}

// Deliberate mend: opened again, the window emptied its band list at load and
// stored the empty choice, so it always came back with 144 MHz.
void TestWMapaLocators::bandaElegidaAlVolverAAbrir() {
    // It runs twice so that the second opening starts from the band stored by the first round and
    // not from the seeded configuration.
    for (int vez = 0; vez < 2; ++vez) {
        WMapaLocators& w = Abrir(QStringLiteral("Mapa"));
        w.RBConfirmadas->click();
        w.CBanda->setFocus();
        w.CBanda->SetText(QStringLiteral("2 m."));
        // Up moves to the neighbouring entry, whatever it is; the test only needs a band other
        // than 2 m.
        QTest::keyClick(w.CBanda, Qt::Key_Up);
        const QString elegida = w.CBanda->Text();
        QVERIFY(elegida != QStringLiteral("2 m."));
        QVERIFY(w.Unload());
        QCOMPARE(Guardado("MLBanda"), elegida);
        WMapaLocators& otra = Abrir(QStringLiteral("Resumen"));
        QCOMPARE(otra.CBanda->Text(), elegida);
        QVERIFY(otra.RBConfirmadas->isChecked());
        QCOMPARE(Guardado("MLBanda"), elegida);
        QVERIFY(otra.Unload());
    }
}

void TestWMapaLocators::sateliteDeshabilitaLaBanda() {
    WMapaLocators& w = Abrir(QStringLiteral("Mapa"));
    QVERIFY(w.CBanda->isEnabled());
    // Satellite contacts are not split by band, so the band list is greyed while it is chosen and
    // enabled again for terrestrial.
    w.RBSatelite->click();
    QVERIFY(!w.CBanda->isEnabled());
    QCOMPARE(Guardado("MLTipoPropa"), QStringLiteral("S"));
    w.RBTerrestre->click();
    QVERIFY(w.CBanda->isEnabled());
}

void TestWMapaLocators::entidadesSinMapa() {
    WMapaLocators& w = Abrir(QStringLiteral("ResumenDXCC"));
    // Without Show, isVisible would be false for every button, and the check on the hidden map
    // buttons would prove nothing.
    w.Show();
    QCOMPARE(w.Caption(), ObtenerTexto("WResumenDXCC"));
    QCOMPARE(w.HelpContextID(), 44);
    QVERIFY(!w.BMapaEuropa->isVisible());
    QVERIFY(!w.BMapaMundo->isVisible());
    w.Unload();
}

void TestWMapaLocators::mapaDeLasPendientes() {
    BDConfig.execute(
        QStringLiteral("UPDATE Configuracion SET MLTrabajadas = 'P', MLTipoPropa = 'T', MLBanda = '2 m.'"));
    WMapaLocators& w = Abrir(QStringLiteral("Mapa"));
    w.Show();
    QString mapa, estacion, tipo;
    QStringList lista;
    // Runs when WMapa is shown modally. It copies what the options window handed over, then
    // unloads the map so that the click returns.
    vb::SetModalHook([&](vb::Form& f) {
        if (f.Name() != QLatin1String("WMapa")) return;
        auto& m = static_cast<WMapa&>(f);
        mapa = m.Mapa;
        estacion = m.Estacion;
        tipo = m.TipoDeMapa;
        // The global list is read inside the hook, at the moment the map is open.
        lista = ListaCuadriculas;
        QCOMPARE(m.MapaActual(), kMapaEuropa);
        m.Unload();
    });
    w.BMapaEuropa->click();
    QCOMPARE(mapa, QStringLiteral("LocatorsPdtesConfirmar"));
    QCOMPARE(estacion, "EA3XYZ " + ObtenerTexto("En(Banda)") + " 2 m.");
    QCOMPARE(tipo, QStringLiteral("Europa"));
    // The two pending 2 m. squares come first, in that order, followed by one empty entry.
    QCOMPARE(lista, (QStringList{"IN80", "JN12", ""}));
    // Showing the map closes the options window.
    QVERIFY(!w.Loaded());
}

void TestWMapaLocators::resumenAFichero() {
    BDConfig.execute(
        QStringLiteral("UPDATE Configuracion SET MLTrabajadas = 'T', MLTipoPropa = 'T', MLBanda = '2 m.'"));
    const QString fichero = carpeta_->file("cuadriculas");
    QList<vb::DialogRecord> dialogos;
    // The dialog answers with a path that has no extension.
    vb::SetDialogResponder([&](const vb::DialogRecord& r) {
        dialogos << r;
        return vb::DialogAnswer::Path(fichero);
    });
    WMapaLocators& w = Abrir(QStringLiteral("Resumen"));
    w.BAFichero->click();
    QCOMPARE(dialogos.size(), 1);
    QCOMPARE(dialogos[0].filter, QStringLiteral("Text (*.txt)|*.txt"));
    QVERIFY(dialogos[0].overwritePrompt);
    // The window adds the .txt extension itself, so the file is looked for under that name.
    QFile f(fichero + ".txt");
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // With all 2 m. rows worked, IN80 takes one line and JN11,JN12 the next, with CRLF line ends
    // and a total of 3.
    QVERIFY(
        bytes.contains("\r\nIN80\r\nJN11,JN12\r\n\r\nTOTAL: 3 Cuadr\xED"
                       "culas\r\n"));
    QVERIFY(!w.Loaded());
}

void TestWMapaLocators::resumenAPantalla() {
    QList<vb::ProcessRecord> abiertos;
    vb::SetProcessResponder([&](const vb::ProcessRecord& r) {
        abiertos << r;
        return 1;
    });
    WMapaLocators& w = Abrir(QStringLiteral("Resumen"));
    // Worked, terrestrial, over all bands: the seeded rows give the three squares traced above.
    w.RBTrabajadas->click();
    w.RBTerrestre->click();
    w.CBanda->SetText(TextoTodas);
    w.BAPantalla->click();
    QCOMPARE(abiertos.size(), 1);
    QCOMPARE(abiertos[0].kind, vb::ProcessRecord::Open);
    // The summary for the screen is written to this fixed file name in the program folder, and
    // then opened as a local-file URL.
    const QString fichero = carpeta_->file("MarelWK.txt");
    QCOMPARE(abiertos[0].url, QUrl::fromLocalFile(fichero));
    QFile f(fichero);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("TOTAL: 3 "));
}

void TestWMapaLocators::resumenImpreso() {
    // A global option, switched off again after the print so that later tests do not see it.
    MargenPapel = true;
    vb::RecordingPrinter& impresora = vb::RecordPrinting();
    // The font set here must come back once the print is done.
    impresora.SetFontName(QStringLiteral("Arial"));
    impresora.SetFontSize(12);
    WMapaLocators& w = Abrir(QStringLiteral("Resumen"));
    w.RBConfirmadas->click();
    w.RBTerrestre->click();
    w.CBanda->SetText(TextoTodas);
    w.BImprimir->click();
    MargenPapel = false;
    QCOMPARE(impresora.documentsEnded, 1);
    QStringList textos;
    for (const auto& t : impresora.texts) {
        textos << t.text;
        QCOMPARE(t.font.Name, QStringLiteral("Courier new"));
        QCOMPARE(t.font.Size, 10.0);
    }
    // Confirmed over all bands gives one line of JN11,JN12 and a total of 2, both indented by six
    // spaces.
    QCOMPARE(textos.size(), 5);  // title, propagation, dashes, one line, total
    QVERIFY(impresora.texts[0].font.Bold);
    QCOMPARE(textos[3], QStringLiteral("      JN11,JN12"));
    QVERIFY(!impresora.texts[3].font.Bold);
    QVERIFY(textos[4].startsWith(QStringLiteral("      TOTAL: 2 ")));
    QVERIFY(impresora.texts[4].font.Bold);
    // The summary prints in 10-point Courier new, bolding only the title and the total, and the
    // printer's earlier font is put back afterwards.
    QCOMPARE(impresora.FontName(), QStringLiteral("Arial"));
    QCOMPARE(impresora.FontSize(), 12.0);
    QVERIFY(!impresora.FontBold());
}

void TestWMapaLocators::seleccionVaciaNoCierra() {
    vb::RecordingPrinter& impresora = vb::RecordPrinting();
    WMapaLocators& w = Abrir(QStringLiteral("Mapa"));
    // No seeded row has EME propagation, so the selection is empty.
    w.RBEME->click();
    w.BImprimir->click();
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_[0].text, ObtenerTexto("NoHayCuadriculas"));
    QCOMPARE(mensajes_[0].style, int(vb::vbInformation));
    // An empty selection shows an information box and leaves the window open, with nothing printed
    // and no squares listed.
    QVERIFY(w.Loaded());
    QCOMPARE(impresora.pages.size(), size_t(0));
    QVERIFY(ListaCuadriculas.isEmpty());
}

QTEST_MAIN(TestWMapaLocators)
#include "tst_wmapalocators.moc"
