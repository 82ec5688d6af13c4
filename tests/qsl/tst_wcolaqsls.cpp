/*
 * Drives the QSL print queue window through its menu actions, toolbar buttons, grid and sample
 * frames against test databases, with message boxes, the printer and modal dialogs all replaced by
 * recording hooks. Each test queues contacts, sometimes edits the ConfigQSL settings row, opens
 * the single window instance and acts on it. It then compares the grid, the stored queue, the
 * recorded boxes and the recorded printed texts. Boxes are answered from a list the test fills,
 * and Yes once the list runs out, so the order of questions matters. cleanup frees the window
 * instances and clears every hook before closing the databases.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "db/Recordset.h"
#include "db/Statement.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "qsl/ColaQSL.h"
#include "qsl/ConfigQSL.h"
#include "qsl/MarcoMuestra.h"
#include "qsl/WColaQSLs.h"
#include "qsl/WConfigImprEtiqQSL.h"

using namespace qsl;

namespace {

// Every contact shares the time 21:05, mode SSB and the remark tnx; only the call sign, date and
// frequency vary.
ContactoCola Contacto(const QString& indicativo, const QString& fecha, const QString& frecuencia) {
    return ContactoCola{indicativo, fecha, "21:05", "", "59", frecuencia, "", "SSB", "JN11", "JN01", "ES", "tnx"};
}

// n contacts EA1A00, EA1A01, ... one day apart and rising in frequency, so
// that every order lists them alike.
void Encolar(int n) {
    // Call signs are padded to two digits, so text order matches number order up to 99; dates run
    // from 01/01/2024 and frequencies from 7 upward.
    std::vector<ContactoCola> contactos;
    for (int i = 0; i < n; ++i)
        contactos.push_back(Contacto(QStringLiteral("EA1A%1").arg(i, 2, 10, QLatin1Char('0')),
                                     QDate(2024, 1, 1).addDays(i).toString("dd/MM/yyyy"), QString::number(7 + i)));
    AnyadirAColaQSLs(contactos);
}

// Sets columns of the QSL settings row, each a column of the table's own.
void Configurar(std::initializer_list<std::pair<QString, QVariant>> valores) {
    // Through a recordset: no statement is built from a column name.
    db::Recordset rs = BDConfig.openRecordset(QStringLiteral("SELECT * FROM ConfigQSL"));
    // Edits the current row and writes every value in a single update.
    rs.edit();
    for (const auto& [columna, valor] : valores) {
        // A misspelt column aborts the run rather than leaving a setting unchanged and letting a
        // test pass on defaults.
        if (rs.fieldIndex(columna) < 0) qFatal("ConfigQSL has no column %s", qPrintable(columna));
        rs.setField(columna, valor);
    }
    rs.update();
}

// The call signs of the list, top to bottom.
QStringList Indicativos(const WColaQSLs& w) {
    QStringList l;
    // Row 0 is the header, and column 2 holds the call sign.
    for (int f = 1; f < w.FGQSOs->Rows(); ++f) l << w.FGQSOs->TextMatrix(f, 2);
    return l;
}

QStringList IndicativosEnCola() {
    QStringList l;
    // Reads the stored queue by date, whatever order the window shows.
    for (const FilaCola& f : LeerColaQSLs(OrdenCola::Fecha)) l << f.datos.Indicativo;
    return l;
}

// Labels printed on each page of the first document: each label prints its
// header word once.
QList<int> EtiquetasPorPagina(const vb::RecordingPrinter& p) {
    // Recorded pages are numbered from 1, hence the -1; a page with no labels stays at 0.
    QList<int> n(int(p.pages.size()), 0);
    for (const auto& t : p.texts)
        if (t.text == QLatin1String("TO RADIO")) ++n[t.page - 1];
    return n;
}

// The call signs printed, in the order printed.
QStringList IndicativosImpresos(const vb::RecordingPrinter& p) {
    QStringList l;
    for (const auto& t : p.texts)
        if (t.text.startsWith(QLatin1String("EA1A"))) l << t.text;
    return l;
}

}  // namespace

class TestWColaQSLs : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramFolder> carpeta_;
    // Every box shown, in order, kept so tests can check its text and style.
    QList<vb::MessageRecord> mensajes_;
    QList<int> respuestas_;  // answers to the next boxes, in order; Yes when none is left

    // Returns the shared instance after showing it; tests queue contacts and edit settings first,
    // because the checks expect the window to reflect what was stored when it opened.
    WColaQSLs& Abrir() {
        WColaQSLs& w = vb::Instance<WColaQSLs>();
        w.Show();
        return w;
    }

    QList<bool> Comandos(const WColaQSLs& w) const {
        QList<bool> l;
        // Eight flags: the four menu actions, then the toolbar buttons of the same names in the
        // same order, so all-off or all-on is one list of eight.
        for (const QAction* a : {w.ImprimirTodas, w.ImprimirHoja, w.Eliminar, w.Vaciar}) l << a->isEnabled();
        for (const char* k : {"ImprimirTodas", "ImprimirHoja", "Eliminar", "Vaciar"})
            l << w.Boton(QLatin1String(k))->isEnabled();
        return l;
    }

    // Two sample frames exist, with one shown at a time; the settings test shows format 1 using
    // the second.
    bool MuestraVisible(const WColaQSLs& w) const { return w.FMuestra[0]->isVisible() || w.FMuestra[1]->isVisible(); }

private slots:
    void init() {
        carpeta_ = std::make_unique<ProgramFolder>();
        AbrirBasesDePrueba(*carpeta_);
        mensajes_.clear();
        respuestas_.clear();
        // Each box is recorded before it is answered; an empty answer list gives Yes, which after
        // printing removes the printed labels.
        vb::SetMessageResponder([this](const vb::MessageRecord& m) {
            mensajes_ << m;
            return respuestas_.isEmpty() ? int(vb::vbYes) : respuestas_.takeFirst();
        });
        // Deletion confirmation is a global, reset here because deletingOne and the emptying test
        // change it.
        ConfirmacionAlBorrar = true;
    }

    void cleanup() {
        // Instances are freed first, so the window is gone before the hooks it could call and the
        // databases it reads are taken away.
        vb::FreeInstances();
        vb::SetModalHook({});
        vb::SetPrinter(nullptr);
        vb::SetMessageResponder({});
        CerrarBasesDePrueba();
        carpeta_.reset();
    }

    void anEmptyQueueShowsNothingAndOffersNoCommand() {
        WColaQSLs& w = Abrir();
        QCOMPARE(w.Caption(), ObtenerTexto("WColaQSLs") + " (" + ObtenerTexto("NoRegsEnCola") + ")");
        // An empty queue has no rows at all, not even the header.
        QCOMPARE(w.FGQSOs->Rows(), 0);
        QCOMPARE(Comandos(w), QList<bool>(8, false));
        QVERIFY(!MuestraVisible(w));
        // Only the format command stays on; the type shown is the default type 1, and the window's
        // help context is 84.
        QVERIFY(w.FormatoEtiqueta->isEnabled());
        QCOMPARE(w.TBTipoEtiq->text(), ObtenerTexto("TipoEtiq1"));
        QCOMPARE(w.HelpContextID(), 84);
    }

    // The caption counts the queue in the singular for one entry, with one
    // blank before the bracket, in each language.
    void theCaptionCountsTheQueue_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("es, one") << 1 << 1 << "Cola de impresión de etiquetas QSL (hay actualmente 1 QSO en la cola)";
        QTest::newRow("es, two") << 1 << 2 << "Cola de impresión de etiquetas QSL (hay actualmente 2 QSOs en la cola)";
        QTest::newRow("en, one") << 2 << 1 << "QSL label print queue (currently 1 QSO in the queue)";
        QTest::newRow("en, none") << 2 << 0 << "QSL label print queue (there is no QSO in the queue)";
        QTest::newRow("ca, one") << 3 << 1 << "Cua d'impressió d'etiquetes QSL (hi ha actualment 1 QSO a la cua)";
        QTest::newRow("ca, two") << 3 << 2 << "Cua d'impressió d'etiquetes QSL (hi ha actualment 2 QSOs a la cua)";
    }
    void theCaptionCountsTheQueue() {
        QFETCH(int, idioma);
        QFETCH(int, n);
        QFETCH(QString, titulo);
        // The language is put back before comparing, because a failing QCOMPARE returns at once
        // and would leave the global changed for later tests.
        const int antes = Idioma;
        Idioma = idioma;
        Encolar(n);
        const QString visto = Abrir().windowTitle();
        Idioma = antes;
        QCOMPARE(visto, titulo);
    }

    void listsEntriesAndABlankLabelByItsCallAlone() {
        // A frequency of 14.0705 is listed as 14.1.
        AnyadirAColaQSLs(Contacto("EA3XYZ", "14/03/2024", "14.0705"));
        AnyadirAColaQSLs(EtiquetaEnBlancoCola());
        WColaQSLs& w = Abrir();
        QCOMPARE(w.Caption(), ObtenerTexto("WColaQSLs") + " (" + ObtenerTexto("HayActualmente") + " 2 " +
                                  ObtenerTexto("RegsEnLaCola") + ")");
        // Two entries plus one fixed header row give three rows.
        QCOMPARE(w.FGQSOs->Rows(), 3);
        QCOMPARE(w.FGQSOs->FixedRows(), 1);
        QCOMPARE(w.FGQSOs->TextMatrix(0, 7), ObtenerTexto("Observaciones"));
        // Header cells are centred, while data cells such as the call sign at (2, 2) are
        // left-aligned.
        QCOMPARE(w.FGQSOs->CellAlignment(0, 3), Qt::Alignment(Qt::AlignCenter));
        // By the stored order, date first: the blank label's empty date comes first.
        QStringList blanco(8);
        blanco[2] = ObtenerTexto("EtiquetaEnBlanco");
        QStringList contacto = {"14/03/2024", "21:05", "EA3XYZ", "14.1", "SSB", "ES", "JN11", "tnx"};
        for (int c = 0; c < 8; ++c) {
            QCOMPARE(w.FGQSOs->TextMatrix(1, c), blanco[c]);
            QCOMPARE(w.FGQSOs->TextMatrix(2, c), contacto[c]);
        }
        QCOMPARE(w.FGQSOs->CellAlignment(2, 2), Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        // The first entry starts selected across all eight columns, up to column 7, and every
        // command is on.
        QCOMPARE(w.FGQSOs->Row(), 1);
        QCOMPARE(w.FGQSOs->ColSel(), 7);
        QCOMPARE(Comandos(w), QList<bool>(8, true));
        // The sample follows the selected row.
        QVERIFY(w.FMuestra[0]->isVisible());
        QCOMPARE(w.Muestra().marco[0].e[Lindicativo].texto, QString());
        // Moving the selection, whether by code or by the Up key, changes the sample.
        w.FGQSOs->SetRow(2);
        QCOMPARE(w.Muestra().marco[0].e[Lindicativo].texto, QString("EA3XYZ"));
        QTest::keyClick(w.FGQSOs, Qt::Key_Up);
        QCOMPARE(w.FGQSOs->Row(), 1);
        QCOMPARE(w.Muestra().marco[0].e[Lindicativo].texto, QString());
    }

    // Deliberate mend: a blank label is blank in every language, not only in
    // the one it was queued in, and the empty date is never shown or printed
    // as a date.
    void aBlankLabelQueuedInOneLanguageIsBlankInAnother_data() {
        QTest::addColumn<int>("encolado");
        QTest::addColumn<int>("mostrado");
        QTest::newRow("Spanish, then English") << 1 << 2;
        QTest::newRow("English, then Catalan") << 2 << 3;
        QTest::newRow("Catalan, then Spanish") << 3 << 1;
    }
    void aBlankLabelQueuedInOneLanguageIsBlankInAnother() {
        QFETCH(int, encolado);
        QFETCH(int, mostrado);
        // The blank label's text is taken in the queueing language, and then the window opens in
        // another language.
        Idioma = encolado;
        AnyadirAColaQSLs(EtiquetaEnBlancoCola());
        const QString blanco = ObtenerTexto("EtiquetaEnBlanco");
        Idioma = mostrado;
        WColaQSLs& w = Abrir();
        QCOMPARE(w.FGQSOs->Rows(), 2);
        QStringList celdas(8);
        celdas[2] = blanco;
        for (int c = 0; c < 8; ++c) QCOMPARE(w.FGQSOs->TextMatrix(1, c), celdas[c]);
        // Every sample frame, not only the visible one, must leave the call, date, time and
        // frequency empty.
        for (const auto& marco : w.Muestra().marco)
            for (Elemento x : {Lindicativo, LFecha, LHora, LFrecuencia}) QCOMPARE(marco.e[x].texto, QString());

        vb::RecordingPrinter& p = vb::RecordPrinting();
        // No to the removal question keeps the queue; the recorded texts must hold no blank-label
        // text, no year 1899 or December month name from an empty date, and no zero time or
        // frequency.
        respuestas_ = {vb::vbNo};
        w.ImprimirHoja->trigger();
        QVERIFY(!p.texts.empty());
        for (const auto& t : p.texts) {
            QVERIFY2(t.text != blanco && !t.text.contains("1899") && !t.text.contains("/Dec/") &&
                         !t.text.contains("/Dic/") && t.text != "00:00" && t.text != "0.000",
                     qPrintable(t.text));
        }
    }

    // A row another program left without a date (Null, or the empty date)
    // lists and shows no date; reading the month name of a missing date must
    // stay within the names.
    void aRowWithoutADateShowsNoDate_data() {
        QTest::addColumn<QVariant>("fecha");
        QTest::newRow("Null") << QVariant();
        QTest::newRow("empty date") << QVariant("1899-12-30 00:00:00");
        QTest::newRow("not a date") << QVariant("yesterday");
    }
    void aRowWithoutADateShowsNoDate() {
        QFETCH(QVariant, fecha);
        // The row is written straight into ColaQSLs with the date bound as a parameter, bypassing
        // AnyadirAColaQSLs.
        BDLog.execute("INSERT INTO ColaQSLs (Indicativo, FechaHora, Frecuencia, Modo) VALUES ('EA3XYZ', ?, 7.05, 'CW')",
                      {fecha});
        for (bool ingles : {false, true}) {
            // Both label languages are tried, since month names differ; Unload closes the window
            // so the next Abrir reads the setting again.
            Configurar({{"CIEQIngles", ingles}});
            WColaQSLs& w = Abrir();
            QCOMPARE(w.FGQSOs->TextMatrix(1, 2), QString("EA3XYZ"));
            QCOMPARE(w.FGQSOs->TextMatrix(1, 0), QString());
            QCOMPARE(w.Muestra().marco[0].e[Lindicativo].texto, QString("EA3XYZ"));
            QCOMPARE(w.Muestra().marco[0].e[LFecha].texto, QString());
            w.Unload();
        }
    }

    void sortOrders_data() {
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QStringList>("orden");
        const QString blanco = ObtenerTexto("EtiquetaEnBlanco");
        // By date, the blank label's empty date sorts first, then 01/01, 02/02 and 03/03.
        QTest::newRow("by date") << "F" << QStringList{blanco, "DL2BBB", "OK3CCC", "EA1AAA"};
        QTest::newRow("by call sign") << "I" << QStringList{"DL2BBB", "EA1AAA", blanco, "OK3CCC"};
        // By band, the blank comes first, then 7.1, 14.2 and 144.3.
        QTest::newRow("by band, blanks first") << "B" << QStringList{blanco, "DL2BBB", "OK3CCC", "EA1AAA"};
        QTest::newRow("any other code is by band") << "X" << QStringList{blanco, "DL2BBB", "OK3CCC", "EA1AAA"};
    }

    void sortOrders() {
        QFETCH(QString, guardado);
        QFETCH(QStringList, orden);
        AnyadirAColaQSLs(Contacto("EA1AAA", "03/03/2024", "144.3"));
        AnyadirAColaQSLs(Contacto("DL2BBB", "01/01/2024", "7.1"));
        AnyadirAColaQSLs(EtiquetaEnBlancoCola());
        AnyadirAColaQSLs(Contacto("OK3CCC", "02/02/2024", "14.2"));
        Configurar({{"CICQOrden", guardado}});
        WColaQSLs& w = Abrir();
        QCOMPARE(Indicativos(w), orden);
        // Menu items and toolbar buttons must tick the same order.
        const bool fecha = guardado == "F", indicativo = guardado == "I", banda = !fecha && !indicativo;
        QCOMPARE(w.Cronologicamente->isChecked(), fecha);
        QCOMPARE(w.PorIndicativo->isChecked(), indicativo);
        QCOMPARE(w.PorBanda->isChecked(), banda);
        QCOMPARE(w.Boton("PorFecha")->isChecked(), fecha);
        QCOMPARE(w.Boton("PorBanda")->isChecked(), banda);
        // The sheet commands take the contacts in the order on screen.
        vb::RecordingPrinter& p = vb::RecordPrinting();
        // No keeps the queue; the blank label prints no call sign, so it is dropped from the
        // expected printed order.
        respuestas_ = {vb::vbNo};
        w.ImprimirHoja->trigger();
        QStringList impresos;
        for (const auto& t : p.texts)
            if (orden.contains(t.text) && !t.text.isEmpty()) impresos << t.text;
        orden.removeAll(ObtenerTexto("EtiquetaEnBlanco"));
        QCOMPARE(impresos, orden);
    }

    void changingTheOrderStoresItAndRefills() {
        Encolar(3);
        // AA1AAA has the latest date and the lowest call sign and band, 1.8, so it moves from last
        // to first.
        AnyadirAColaQSLs(Contacto("AA1AAA", "01/01/2025", "1.8"));
        WColaQSLs& w = Abrir();
        QCOMPARE(Indicativos(w).last(), QString("AA1AAA"));
        w.Boton("PorIndicativo")->trigger();
        QCOMPARE(Indicativos(w).first(), QString("AA1AAA"));
        // Each change is stored at once as the order code.
        QCOMPARE(BDConfig.scalar("SELECT CICQOrden FROM ConfigQSL").toString(), QString("I"));
        QVERIFY(w.PorIndicativo->isChecked() && !w.Cronologicamente->isChecked());
        QVERIFY(w.Boton("PorIndicativo")->isChecked() && !w.Boton("PorFecha")->isChecked());
        w.PorBanda->trigger();
        QCOMPARE(Indicativos(w).first(), QString("AA1AAA"));
        QCOMPARE(BDConfig.scalar("SELECT CICQOrden FROM ConfigQSL").toString(), QString("B"));
        // The ticked order again: still ticked, stored, and the selection back on the first entry.
        w.FGQSOs->SetRow(3);
        // Triggering the order already ticked keeps it ticked and refills the list, which puts the
        // selection back on row 1.
        w.Boton("PorBanda")->trigger();
        QVERIFY(w.PorBanda->isChecked() && w.Boton("PorBanda")->isChecked());
        QCOMPARE(w.FGQSOs->Row(), 1);
        QCOMPARE(w.Muestra().marco[0].e[Lindicativo].texto, QString("AA1AAA"));
    }

    void deletingOne_data() {
        QTest::addColumn<bool>("confirmar");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<QStringList>("quedan");
        QTest::addColumn<int>("preguntas");
        // Row 2 holds EA1A01, the entry removed on Yes or when no confirmation is asked.
        QTest::newRow("asked, yes") << true << int(vb::vbYes) << QStringList{"EA1A00", "EA1A02"} << 1;
        QTest::newRow("asked, no") << true << int(vb::vbNo) << QStringList{"EA1A00", "EA1A01", "EA1A02"} << 1;
        QTest::newRow("without confirmation") << false << int(vb::vbNo) << QStringList{"EA1A00", "EA1A02"} << 0;
    }

    void deletingOne() {
        QFETCH(bool, confirmar);
        QFETCH(int, respuesta);
        QFETCH(QStringList, quedan);
        QFETCH(int, preguntas);
        ConfirmacionAlBorrar = confirmar;
        Encolar(3);
        WColaQSLs& w = Abrir();
        w.FGQSOs->SetRow(2);
        respuestas_ = {respuesta};
        w.Boton("Eliminar")->trigger();
        QCOMPARE(mensajes_.size(), preguntas);
        // The question is a yes/no box with a question icon.
        if (preguntas) QCOMPARE(mensajes_[0].style, int(vb::vbYesNo | vb::vbQuestion));
        QCOMPARE(IndicativosEnCola(), quedan);
        QCOMPARE(Indicativos(w), quedan);
        // After a deletion the selection goes to row 1; when nothing is removed it stays on row 2.
        QCOMPARE(w.FGQSOs->Row(), quedan.size() == 3 ? 2 : 1);
    }

    void emptyingAlwaysAsksWithNoAsDefault() {
        // Emptying asks even with deletion confirmation off.
        ConfirmacionAlBorrar = false;
        Encolar(4);
        WColaQSLs& w = Abrir();
        respuestas_ = {vb::vbNo};
        w.Vaciar->trigger();
        QCOMPARE(mensajes_.size(), 1);
        QCOMPARE(mensajes_[0].text, ObtenerTexto("SeguroVaciar?"));
        // 292 is vbYesNo 4 plus vbQuestion 32 plus 256, the flag that makes the second button, No,
        // the default.
        QCOMPARE(mensajes_[0].style, 292);
        QCOMPARE(IndicativosEnCola().size(), 4);
        // The toolbar button, answered Yes by default, empties the queue and the grid and turns
        // every command off.
        w.Boton("Vaciar")->trigger();
        QVERIFY(IndicativosEnCola().isEmpty());
        QCOMPARE(w.FGQSOs->Rows(), 0);
        QCOMPARE(Comandos(w), QList<bool>(8, false));
        QVERIFY(!MuestraVisible(w));
    }

    void allSheets_data() {
        QTest::addColumn<int>("contactos");
        QTest::addColumn<bool>("ultimaFila");
        QTest::addColumn<QList<int>>("porPagina");
        // Type 3 has 2 × 11 = 22 labels a sheet, and leaving out the last row leaves 2 × 10 = 20.
        QTest::newRow("25 on 22 a sheet") << 25 << true << QList<int>{22, 3};
        QTest::newRow("22 fill one sheet exactly") << 22 << true << QList<int>{22};
        QTest::newRow("25 without the last row") << 25 << false << QList<int>{20, 5};
        QTest::newRow("45 on 20 a sheet") << 45 << false << QList<int>{20, 20, 5};
    }

    void allSheets() {
        QFETCH(int, contactos);
        QFETCH(bool, ultimaFila);
        QFETCH(QList<int>, porPagina);
        Encolar(contactos);
        Configurar({{"CIEQTipoEtiq", 3}, {"CIEQUltimaLinea", ultimaFila}});
        vb::RecordingPrinter& p = vb::RecordPrinting();
        // Landscape is set on the printer beforehand, so the portrait pages below show the job
        // sets its own orientation, along with A4 and black.
        p.SetOrientation(vb::vbPRORLandscape);
        WColaQSLs& w = Abrir();
        respuestas_ = {vb::vbNo};
        w.Boton("ImprimirTodas")->trigger();
        QCOMPARE(EtiquetasPorPagina(p), porPagina);
        // All sheets go out as a single document.
        QCOMPARE(p.documentsEnded, 1);
        for (const auto& pagina : p.pages) {
            QCOMPARE(pagina.paperSize, vb::vbPRPSA4);
            QCOMPARE(pagina.orientation, vb::vbPRORPortrait);
            QCOMPARE(pagina.colorMode, vb::vbPRCMMonochrome);
        }
        // In list order, the last page's labels row by row from the top-left corner.
        QStringList todos;
        for (int i = 0; i < contactos; ++i) todos << QStringLiteral("EA1A%1").arg(i, 2, 10, QLatin1Char('0'));
        QCOMPARE(IndicativosImpresos(p), todos);
        // The first three headers of the last page give the column step across and the row step
        // down; type 3's fractional margins and steps come out in whole twips.
        std::vector<vb::RecordingPrinter::PrintedText> cabeceras;
        for (const auto& t : p.texts)
            if (t.text == QLatin1String("TO RADIO") && t.page == int(p.pages.size())) cabeceras.push_back(t);
        if (cabeceras.size() >= 3) {
            QCOMPARE(cabeceras[1].x - cabeceras[0].x, 5954.0);  // 113 and 6067 twips
            QCOMPARE(cabeceras[1].y, cabeceras[0].y);
            QCOMPARE(cabeceras[2].x, cabeceras[0].x);
            QCOMPARE(cabeceras[2].y - cabeceras[0].y, 1440.0);  // 85 and 1525 twips
        }
        // The only box is the removal question, which counts every printed label.
        QCOMPARE(mensajes_.size(), 1);
        QCOMPARE(mensajes_[0].text, ObtenerTexto("SeHanImpreso") + QString(" %1 ").arg(contactos) +
                                        ObtenerTexto("Etiquetas") + ". " + ObtenerTexto("BorrarEtiq?"));
        QCOMPARE(mensajes_[0].style, int(vb::vbYesNo | vb::vbQuestion));
        // No keeps the queue and the list; the sample shows the selected contact again.
        QCOMPARE(IndicativosEnCola().size(), contactos);
        // The list still holds every contact plus the header.
        QCOMPARE(w.FGQSOs->Rows(), contactos + 1);
        QCOMPARE(w.Muestra().marco[0].e[Lindicativo].texto, QString("EA1A00"));
    }

    void oneSheetAtATimeWorksTheQueueOff() {
        Encolar(25);
        // With no answer queued, Yes removes each sheet's labels once they are printed.
        Configurar({{"CIEQTipoEtiq", 3}, {"CIEQUltimaLinea", 1}});
        vb::RecordingPrinter& p = vb::RecordPrinting();
        WColaQSLs& w = Abrir();
        // One sheet takes the first 22 in list order, EA1A00 to EA1A21.
        w.ImprimirHoja->trigger();
        QCOMPARE(EtiquetasPorPagina(p), QList<int>{22});
        QCOMPARE(IndicativosImpresos(p).last(), QString("EA1A21"));
        QVERIFY(mensajes_.last().text.startsWith(ObtenerTexto("SeHanImpreso") + " 22 "));
        QCOMPARE(IndicativosEnCola(), (QStringList{"EA1A22", "EA1A23", "EA1A24"}));
        QCOMPARE(Indicativos(w), IndicativosEnCola());
        QCOMPARE(w.Caption(), ObtenerTexto("WColaQSLs") + " (" + ObtenerTexto("HayActualmente") + " 3 " +
                                  ObtenerTexto("RegsEnLaCola") + ")");
        QCOMPARE(w.Muestra().marco[0].e[Lindicativo].texto, QString("EA1A22"));
        p.Clear();
        // The second sheet takes the remaining three and empties the queue, which turns every
        // command off.
        w.ImprimirHoja->trigger();
        QCOMPARE(EtiquetasPorPagina(p), QList<int>{3});
        QVERIFY(mensajes_.last().text.startsWith(ObtenerTexto("SeHanImpreso") + " 3 "));
        QVERIFY(IndicativosEnCola().isEmpty());
        QCOMPARE(Comandos(w), QList<bool>(8, false));
    }

    // Deliberate mend: a job that fails or is cancelled removes nothing and
    // says so, instead of offering to remove labels that never came out.
    void aJobThatDidNotFinishLeavesTheQueueWhole_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("clave");
        QTest::newRow("cancelled") << vb::kErrPrintCancelled << "ImpresionCanceladaCola";
        QTest::newRow("failed") << vb::kErrPrinter << "ErrorImpresionCola";
    }

    void aJobThatDidNotFinishLeavesTheQueueWhole() {
        QFETCH(int, error);
        QFETCH(QString, clave);
        Encolar(25);
        Configurar({{"CIEQTipoEtiq", 3}});
        vb::RecordingPrinter& p = vb::RecordPrinting();
        // The end of the document fails with the given code, so the labels are never confirmed as
        // printed.
        p.failEndDocWith = error;
        WColaQSLs& w = Abrir();
        w.ImprimirTodas->trigger();
        // One box reports the failure, and no removal question follows.
        QCOMPARE(mensajes_.size(), 1);
        QVERIFY(mensajes_[0].text.startsWith(ObtenerTexto(clave)));
        QCOMPARE(IndicativosEnCola().size(), 25);
        QCOMPARE(w.FGQSOs->Rows(), 26);
        QCOMPARE(w.Muestra().marco[0].e[Lindicativo].texto, QString("EA1A00"));
        // The window stays usable: the next job goes through.
        respuestas_ = {vb::vbNo};
        w.ImprimirHoja->trigger();
        // The failed document is not counted as ended, so the following sheet is the first one.
        QCOMPARE(p.documentsEnded, 1);
    }

    // Deliberate mend: a sheet without labels prints nothing and says why,
    // instead of an empty job (one sheet) or a division by zero (all sheets);
    // so does a sheet stored by another program with a size of 0 or a
    // negative margin, instead of piling the labels up or placing them off
    // the paper.
    void aSheetWithoutLabelsPrintsNothing_data() {
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("down");
        QTest::addColumn<bool>("ultimaFila");
        QTest::addColumn<bool>("todas");
        QTest::addColumn<double>("alto");
        QTest::addColumn<double>("margen");
        QTest::addColumn<QString>("clave");
        // Zero labels across leaves no labels with either command.
        QTest::newRow("no labels across, all sheets") << 0 << 5 << true << true << 30. << 0. << "HojaSinEtiquetas";
        QTest::newRow("no labels across, one sheet") << 0 << 5 << true << false << 30. << 0. << "HojaSinEtiquetas";
        // One row, with the last row left out, leaves none.
        QTest::newRow("one row without the last one") << 2 << 1 << false << true << 30. << 0. << "HojaSinEtiquetas";
        // A zero height or a negative margin is reported as an invalid sheet rather than an empty
        // one.
        QTest::newRow("no height") << 2 << 5 << true << true << 0. << 0. << "HojaNoValida";
        QTest::newRow("negative left margin") << 2 << 5 << true << false << 30. << -10. << "HojaNoValida";
    }

    void aSheetWithoutLabelsPrintsNothing() {
        QFETCH(int, across);
        QFETCH(int, down);
        QFETCH(bool, ultimaFila);
        QFETCH(bool, todas);
        QFETCH(double, alto);
        QFETCH(double, margen);
        QFETCH(QString, clave);
        Encolar(3);
        // Type 999 is the user sheet, so the counts, sizes and margin come from these columns.
        Configurar({{"CIEQTipoEtiq", 999},
                    {"CIEQUltimaLinea", ultimaFila},
                    {"CIEQNroEtiqHU", across},
                    {"CIEQNroEtiqVU", down},
                    {"CIEQAltoEtiqU", alto},
                    {"CIEQAnchoEtiqU", 70},
                    {"CIEQMargenIzqU", margen}});
        vb::RecordingPrinter& p = vb::RecordPrinting();
        WColaQSLs& w = Abrir();
        QCOMPARE(w.TBTipoEtiq->text(), ObtenerTexto("TipoEtiqUsuario"));
        (todas ? w.ImprimirTodas : w.ImprimirHoja)->trigger();
        QCOMPARE(mensajes_.size(), 1);
        QCOMPARE(mensajes_[0].text, ObtenerTexto(clave));
        // Nothing reaches the printer, no page and no document, and the queue keeps all three
        // entries.
        QVERIFY(p.pages.empty());
        QCOMPARE(p.documentsEnded, 0);
        QCOMPARE(IndicativosEnCola().size(), 3);
    }

    void printerSetup_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("color");
        QTest::addColumn<bool>("sinContinuo");
        QTest::addColumn<int>("papel");
        QTest::addColumn<int>("modo");
        QTest::newRow("fanfold, black") << 1 << "" << false << vb::vbPRPSFanfoldStdGerman << vb::vbPRCMMonochrome;
        // When the printer refuses fanfold paper, the job falls back to A4 without any extra box.
        QTest::newRow("fanfold refused gives A4") << 1 << "" << true << vb::vbPRPSA4 << vb::vbPRCMMonochrome;
        // Setting one colour column to 255 is enough to print in colour.
        QTest::newRow("one coloured group")
            << 2 << "CIEQAdicionalesFontColor" << false << vb::vbPRPSA4 << vb::vbPRCMColor;
    }

    void printerSetup() {
        QFETCH(int, tipo);
        QFETCH(QString, color);
        QFETCH(bool, sinContinuo);
        QFETCH(int, papel);
        QFETCH(int, modo);
        Encolar(2);
        Configurar({{"CIEQTipoEtiq", tipo}});
        // Only the coloured row sets a colour; the other rows keep the stored colours and print in
        // black.
        if (!color.isEmpty()) Configurar({{color, 255}});
        vb::RecordingPrinter& p = vb::RecordPrinting();
        if (sinContinuo) p.refusedPapers = {vb::vbPRPSFanfoldStdGerman};
        WColaQSLs& w = Abrir();
        respuestas_ = {vb::vbNo};
        w.ImprimirTodas->trigger();
        QCOMPARE(mensajes_.size(), 1);  // the removal question alone
        // Two contacts fit on one page.
        QCOMPARE(p.pages.size(), size_t(1));
        QCOMPARE(p.pages[0].paperSize, papel);
        QCOMPARE(p.pages[0].colorMode, modo);
    }

    void theSettingsAreReadAgainWhenTheDialogCloses_data() {
        QTest::addColumn<QString>("desde");
        QTest::newRow("toolbar") << "Formato";
        QTest::newRow("menu") << "FormatoEtiqueta";
        QTest::newRow("type caption") << "LTipoEtiq";
        QTest::newRow("sample") << "FMuestra";
    }

    void theSettingsAreReadAgainWhenTheDialogCloses() {
        QFETCH(QString, desde);
        Encolar(3);
        WColaQSLs& w = Abrir();
        w.FGQSOs->SetRow(2);
        QVERIFY(w.FMuestra[0]->isVisible());
        // The hook stands in for the modal settings dialog: it checks which form opened, stores
        // type 2 and format 1, and closes the form.
        vb::SetModalHook([](vb::Form& f) {
            QCOMPARE(f.Name(), QString("WConfigImprEtiqQSL"));
            Configurar({{"CIEQTipoEtiq", 2}, {"CIEQFmtoEtiq", 1}});
            f.Unload();
        });
        // Each of four routes opens the dialog; the sample is clicked near its top-right corner, 3
        // pixels in from each edge.
        if (desde == "Formato")
            w.Boton("Formato")->trigger();
        else if (desde == "FormatoEtiqueta")
            w.FormatoEtiqueta->trigger();
        else if (desde == "LTipoEtiq")
            QTest::mouseClick(w.LTipoEtiq, Qt::LeftButton);
        else
            QTest::mouseClick(w.FMuestra[0], Qt::LeftButton, {}, QPoint(w.FMuestra[0]->width() - 3, 3));
        // After the dialog closes, the window reads the settings again: it shows type 2's name and
        // sheet, the second sample frame in place of the first, keeps the selection on row 2 and
        // sizes the sample to type 2's width.
        QVERIFY(!vb::Instance<WConfigImprEtiqQSL>().isVisible());
        QCOMPARE(w.TBTipoEtiq->text(), ObtenerTexto("TipoEtiq2"));
        QCOMPARE(w.Hoja(), *GeometriaFija(2));
        QVERIFY(w.FMuestra[1]->isVisible());
        QVERIFY(!w.FMuestra[0]->isVisible());
        QCOMPARE(w.FGQSOs->Row(), 2);
        QCOMPARE(w.Muestra().marco[1].e[Lindicativo].texto, QString("EA1A01"));
        QCOMPARE(w.Muestra().marco[1].ancho, GeometriaFija(2)->Ancho);
    }

    void escapeCloses() {
        Encolar(1);
        WColaQSLs& w = Abrir();
        // Escape on the grid hides the window.
        QTest::keyClick(w.FGQSOs, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }
};

// Widgets need a full application, unlike the geometry tests.
QTEST_MAIN(TestWColaQSLs)
#include "tst_wcolaqsls.moc"
