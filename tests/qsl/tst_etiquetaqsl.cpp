/*
 * Checks the QSL label routines: splitting a report from its serial number, frequency and date
 * texts, filling the label sample from a queued contact, when the optional locator lines print,
 * where formats 1 and 2 draw on a recording printer, and how the sample composes its column
 * widths. MarcoFijo gives every element a known size so that printed places can be worked out by
 * hand in twips. Contacto and Ajustes supply one standard contact and settings that turn every
 * optional line on. The print cases compare the lines and texts recorded by RecordingPrinter
 * against those hand-worked coordinates.
 */
#include <QtTest>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "platform/Printer.h"
#include "qsl/EtiquetaQSL.h"

using namespace qsl;

namespace {

// A frame whose every element is 195 twips high and as wide as its text has
// letters times 100 twips, for checking places by hand.
MarcoEtiqueta MarcoFijo() {
    MuestraQSL m;
    // Starts from the first-format frame of a default sample, so each element keeps its own
    // default text unless that text is empty.
    MarcoEtiqueta f = m.marco[0];
    for (int i = 0; i < kElementos; ++i) {
        ElementoEtiqueta& e = f.e[i];
        // An element with no text is given a unique name such as e7 so that Texto can find it in
        // the printer record.
        if (e.texto.isEmpty()) e.texto = QStringLiteral("e%1").arg(i);
        e.width = 100.0 * e.texto.size();
        e.height = 195;
    }
    // The date keeps a fixed width of 435, so its centred place can be worked by hand: 217.5 each
    // side of the midpoint.
    f.e[LDate].texto = QStringLiteral("DATE");
    f.e[LDate].width = 435;
    return f;
}

// Returns the first printed text equal to t, or nullptr when nothing with that text was printed.
const vb::RecordingPrinter::PrintedText* Texto(const vb::RecordingPrinter& p, const QString& t) {
    for (const auto& x : p.texts)
        if (x.text == t) return &x;
    return nullptr;
}

DatosCola Contacto() {
    DatosCola d;
    d.Indicativo = QStringLiteral("EA3XYZ");
    // The end time 18 minutes after the start gives the second time 11:23. The report 599 001
    // splits into the report 599 and the serial 001.
    d.FechaHora = QDateTime(QDate(2000, 8, 23), QTime(11, 5), Qt::UTC);
    d.FechaHoraFin = QDateTime(QDate(2000, 8, 23), QTime(11, 23), Qt::UTC);
    d.RST = QStringLiteral("599 001");
    d.Frecuencia = 144.3;
    d.Modo = QStringLiteral("SSB");
    d.SuLocator = QStringLiteral("JN11CK");
    d.MiLocator = QStringLiteral("JN01AA");
    d.Propa = QStringLiteral("TR");
    d.Observaciones = QStringLiteral("Tnx");
    return d;
}

ConfigQSL Ajustes() {
    ConfigQSL a;
    a.AdicionalesYdImpr = true;
    a.ImprLocPropio = 1;
    a.ImprLocCorr = 1;
    a.ImprPropa = 1;
    a.ComentarioYdImpr = true;
    a.TextoUsuarioYdImpr = true;
    a.TextoUsuario = QStringLiteral("73 de EA3AAA");
    // Codes of 1 turn on every optional line. These widths match the ones used in
    // format1PlacesOfTheWorkedExample.
    a.PosLinea = {0, 1875, 3225, 3870, 4290, 5220, 5850};
    return a;
}

}  // namespace

class TestEtiquetaQSL : public QObject {
    Q_OBJECT

private slots:
    void reportSplits_data() {
        QTest::addColumn<QString>("rst");
        QTest::addColumn<QString>("reporte");
        QTest::addColumn<QString>("serie");
        // Trimmed of blanks at both ends, a report is split at a blank, a dash or a slash. A blank
        // takes precedence over an earlier slash. Five characters with no separator keep their
        // first three as the report and no serial. A four-character report with a slash is kept
        // whole.
        QTest::newRow("plain report") << "599"
                                      << "599"
                                      << "";
        QTest::newRow("blank") << "599 001"
                               << "599"
                               << "001";
        QTest::newRow("dash") << "5NN-12"
                              << "5NN"
                              << "12";
        QTest::newRow("slash") << "59/123"
                               << "59"
                               << "123";
        QTest::newRow("blanks at both ends") << "  599 001 "
                                             << "599"
                                             << "001";
        QTest::newRow("five characters without separator") << "59912"
                                                           << "599"
                                                           << "";
        QTest::newRow("a blank wins over an earlier slash") << "5/9 01"
                                                            << "5/9"
                                                            << "01";
        QTest::newRow("four characters keep a slash") << "59/1"
                                                      << "59/1"
                                                      << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }

    void reportSplits() {
        QFETCH(QString, rst);
        QFETCH(QString, reporte);
        QFETCH(QString, serie);
        QCOMPARE(ObtenerReporte(rst), reporte);
        QCOMPARE(ObtenerNroSerie(rst), serie);
    }

    void frequencies_data() {
        QTest::addColumn<double>("mhz");
        QTest::addColumn<bool>("soloMHz");
        QTest::addColumn<QString>("texto");
        // Frequencies print with three decimals, rounded, so 28.9996 gives 29.000. With whole MHz
        // the decimals are cut off instead, so it gives 28.
        QTest::newRow("2 m with decimals") << 144.3 << false << "144.300";
        QTest::newRow("2 m whole MHz") << 144.3 << true << "144";
        QTest::newRow("rounds up across a whole MHz") << 28.9996 << false << "29.000";
        QTest::newRow("whole MHz never rounds up") << 28.9996 << true << "28";
        QTest::newRow("below 1 MHz") << 0.1357 << false << "0.136";
        QTest::newRow("microwaves") << 10368.1 << false << "10368.100";
    }

    void frequencies() {
        QFETCH(double, mhz);
        QFETCH(bool, soloMHz);
        QFETCH(QString, texto);
        QCOMPARE(TextoFrecuencia(mhz, soloMHz), texto);
    }

    void labelDate_data() {
        QTest::addColumn<QDate>("fecha");
        QTest::addColumn<bool>("ingles");
        QTest::addColumn<QString>("texto");
        // Dates print as day/month/year with a three-letter month in English or Spanish. A null
        // date and 1899-12-30 both print nothing.
        QTest::newRow("English") << QDate(2000, 8, 23) << true << "23/Aug/2000";
        QTest::newRow("Spanish") << QDate(2000, 8, 23) << false << "23/Ago/2000";
        QTest::newRow("January in Spanish") << QDate(2021, 1, 5) << false << "05/Ene/2021";
        QTest::newRow("December in Spanish") << QDate(1999, 12, 31) << false << "31/Dic/1999";
        // Deliberate mend: a missing date has no month to name.
        QTest::newRow("no date") << QDate() << true << "";
        QTest::newRow("the empty date") << QDate(1899, 12, 30) << false << "";
    }

    void labelDate() {
        QFETCH(QDate, fecha);
        QFETCH(bool, ingles);
        QFETCH(QString, texto);
        QCOMPARE(FormatearFechaEtiqueta(QDateTime(fecha, QTime(10, 0), Qt::UTC), ingles), texto);
    }

    void fillFromQueuedContact() {
        MuestraQSL m;
        DatosCola d = Contacto();
        CargarMuestraCola(m, d, Ajustes(), QStringList{"ETIQUETA EN BLANCO"}, "JN01AA", 5783.4, 1360.8);
        const auto& e = m.marco[0].e;
        // Format 0 shows only the first frame; format 1, further on, shows only the second.
        QVERIFY(m.marco[0].visible && !m.marco[1].visible);
        QCOMPARE(e[Lindicativo].texto, QString("EA3XYZ"));
        QCOMPARE(e[LFecha].texto, QString("23/Aug/2000"));
        QCOMPARE(e[LHora].texto, QString("11:05"));
        QCOMPARE(e[LHora2].texto, QString("11:23"));
        QCOMPARE(e[LControl].texto, QString("599"));
        QCOMPARE(e[LControl2].texto, QString("001"));
        QCOMPARE(e[LFrecuencia].texto, QString("144.300"));
        QVERIFY(!e[LFrecuencia2].visible);
        // The correspondent's locator is wrapped as (In ...) in English and (En ...) in Spanish.
        QCOMPARE(e[LSuLocator].texto, QString("(In JN11CK)"));
        // Named as in the dialog's sample (a deliberate departure: the
        // printed label left the name out).
        QCOMPARE(e[LMiLocator].texto, QString("My Loc: JN01AA"));
        QCOMPARE(e[LInfo].texto, QString("QSO via: TR"));
        QCOMPARE(e[LTextoUsuario].texto, QString("73 de EA3AAA"));
        // The frame height is the given height plus 250.
        QCOMPARE(m.marco[0].alto, 1360.8 + 250);
        // The grid follows the stored measures from the fixed first line.
        QCOMPARE(m.marco[0].linea[kLineaV1 + 6].x1, 5850.0);
        QCOMPARE(m.marco[0].linea[kLineaV1].x1, 45.0);

        // An EME report of "O" prints as it stands, between quotes.
        d.Propa = "EME";
        d.RST = "O";
        // With no end time, the second time is hidden and left empty.
        d.FechaHoraFin.reset();
        // A downlink frequency fills the second frequency element, shown in whole MHz as 432
        // because SoloMHz is set.
        d.FrecDown = 432.1;
        ConfigQSL a = Ajustes();
        a.Ingles = false;
        a.SoloMHz = true;
        a.FmtoEtiq = 1;
        CargarMuestraCola(m, d, a, QStringList{"ETIQUETA EN BLANCO"}, "JN01AA", 5783.4, 1360.8);
        const auto& e2 = m.marco[1].e;
        QVERIFY(m.marco[1].visible && !m.marco[0].visible);
        QCOMPARE(e2[LControl].texto, QString("\"O\""));
        QCOMPARE(e2[LControl2].texto, QString());
        QVERIFY(!e2[LHora2].visible);
        QCOMPARE(e2[LHora2].texto, QString());
        QCOMPARE(e2[LFrecuencia2].texto, QString("432"));
        QCOMPARE(e2[LFecha].texto, QString("23/Ago/2000"));
        // The own locator is checked only when shown, since its visibility depends on rules tested
        // elsewhere.
        if (e2[LMiLocator].visible) QCOMPARE(e2[LMiLocator].texto, QString("Mi Loc: JN01AA"));
        QCOMPARE(e2[LToRadio].texto, QString("A Radio:"));
        QCOMPARE(e2[LSuLocator].texto, QString("(En JN11CK)"));
        // The same report on another propagation is only a report.
        d.Propa = "TR";
        CargarMuestraCola(m, d, a, QStringList{"ETIQUETA EN BLANCO"}, "JN01AA", 5783.4, 1360.8);
        QCOMPARE(m.marco[1].e[LControl].texto, QString("O"));
    }

    void optionalLineRules_data() {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<double>("mhz");
        QTest::addColumn<QString>("miLocator");
        QTest::addColumn<bool>("propio");
        QTest::addColumn<bool>("corr");
        // Code 1 always prints both locators. Code 2 prints them only strictly above 30 MHz. Code
        // 4 never prints them. Code 3 prints the own locator only when the contact's locator
        // differs from the usual JN01AA, an empty one included, and it never prints the
        // correspondent's locator.
        QTest::newRow("always on HF") << 1 << 14.2 << "JN01AA" << true << true;
        QTest::newRow("above 30 MHz, at exactly 30") << 2 << 30.0 << "JN01AA" << false << false;
        QTest::newRow("above 30 MHz, at 30.001") << 2 << 30.001 << "JN01AA" << true << true;
        QTest::newRow("not the usual locator, but it is") << 3 << 144.0 << "JN01AA" << false << false;
        QTest::newRow("not the usual locator, another one") << 3 << 144.0 << "JN02BB" << true << false;
        QTest::newRow("not the usual locator, empty") << 3 << 144.0 << "" << true << false;
        QTest::newRow("never") << 4 << 144.0 << "JN02BB" << false << false;
    }

    void optionalLineRules() {
        QFETCH(int, codigo);
        QFETCH(double, mhz);
        QFETCH(QString, miLocator);
        QFETCH(bool, propio);
        QFETCH(bool, corr);
        ConfigQSL a = Ajustes();
        a.ImprLocPropio = codigo;
        a.ImprLocCorr = codigo;
        DatosCola d = Contacto();
        d.Frecuencia = mhz;
        d.MiLocator = miLocator;
        QCOMPARE(ReglaLocatorPropio(a, d, "JN01AA"), propio);
        QCOMPARE(ReglaLocatorCorr(a, d), corr);
        // A blank or empty own locator falls back to the usual one.
        QCOMPARE(ObtenerMiLocator("      ", "JN01AA"), QString("JN01AA"));
        QCOMPARE(ObtenerMiLocator("", "JN01AA"), QString("JN01AA"));
    }

    void format1PlacesOfTheWorkedExample() {
        const MarcoEtiqueta f = MarcoFijo();
        // The origin is (510, 1000). The top line sits 50 below it, at 1050, and runs to 510 +
        // 5850 = 6360. The headings row ends at 1050 + 25 + 195 = 1270, and the data rows end at
        // 1270 + 25 + 195 + 195 = 1685. That gives 10 lines: 3 across and 7 down.
        const Posiciones pos = {0, 1875, 3225, 3870, 4290, 5220, 5850};
        for (bool adicionales : {true, false}) {
            vb::RecordingPrinter p;
            CondicionesImpresion c{true, adicionales, true, true, true, true};
            ImprimirFormato1(p, f, 510, 1000, pos, c, {});
            QCOMPARE(int(p.lines.size()), 10);
            const auto& top = p.lines[0];
            QCOMPARE(QLineF(top.x1, top.y1, top.x2, top.y2), QLineF(510, 1050, 6360, 1050));
            QCOMPARE(p.lines[1].y1, 1270.0);
            QCOMPARE(p.lines[2].y1, 1685.0);
            for (int k = 3; k < 10; ++k) {
                QCOMPARE(p.lines[k].y1, 1050.0);
                QCOMPARE(p.lines[k].y2, 1685.0);
                // Each vertical line k is placed at the left edge plus column measure k - 3 and
                // runs from the top line to the bottom line.
                QCOMPARE(p.lines[k].x1, 510 + pos[k - 3]);
            }
            QCOMPARE(Texto(p, "DATE")->y, 1075.0);
            // DATE is centred between the columns at 2385 and 3735: the midpoint 3060 minus half
            // of 435 gives 2842.5.
            QCOMPARE(Texto(p, "DATE")->x, 2842.5);
            QCOMPARE(Texto(p, f.e[Lindicativo].texto)->y, 1295.0);
            QCOMPARE(Texto(p, f.e[LHora2].texto)->y, 1490.0);
            const auto* suLoc = Texto(p, f.e[LSuLocator].texto);
            // Text in a cell starts one 70-twip gap past the left edge.
            QCOMPARE(suLoc->x, 580.0);
            QCOMPARE(suLoc->y, 1490.0);
            const auto* usuario = Texto(p, f.e[LTextoUsuario].texto);
            QCOMPARE(usuario->x, 510.0);
            // Without the additional line, the user text takes that line's place, 25 below the
            // bottom line at 1710.
            QCOMPARE(usuario->y, adicionales ? 1901.875 : 1710.0);
            if (adicionales) {
                const auto* mi = Texto(p, f.e[LMiLocator].texto);
                QCOMPARE(mi->x, 510.0);
                QCOMPARE(mi->y, 1710.0);
                // The propagation follows the own locator as printed, three gaps on.
                QCOMPARE(Texto(p, f.e[LInfo].texto)->x, 510 + mi->width + 210);
            } else {
                // Turning the additional line off removes the own locator from the printout
                // altogether.
                QVERIFY(!Texto(p, f.e[LMiLocator].texto));
            }
            for (const auto& l : p.lines) QCOMPARE(l.color, QColor(Qt::black));
        }
    }

    void format2TitleAndCall() {
        MarcoEtiqueta f = MarcoFijo();
        // The call is 300 high and the title 200, so the title's bottom meets the call's: 2000 +
        // 300 - 200 = 2100. The call starts 70 after the title's 900-wide end.
        f.e[LToRadio].height = 200;
        f.e[LToRadio].width = 900;
        f.e[Lindicativo].height = 300;
        const Posiciones pos = {1000, 500, 800, 400, 300, 0, 0};
        vb::RecordingPrinter p;
        ImprimirFormato2(p, f, 1000, 2000, pos, {true, true, true, true, true, true}, {true, true});
        QCOMPARE(Texto(p, f.e[LToRadio].texto)->y, 2100.0);
        QCOMPARE(Texto(p, f.e[Lindicativo].texto)->y, 2000.0);
        QCOMPARE(Texto(p, f.e[Lindicativo].texto)->x, 1000 + 900 + 70.0);
        QCOMPARE(Texto(p, f.e[LSuLocator].texto)->y, 2296.875);
        QCOMPARE(p.lines.size(), size_t(5));
        // The fifth column starts three gaps after the end of the fourth.
        QCOMPARE(p.lines[4].x1, p.lines[3].x2 + 210);
        // The top grid line sits two 195-high rows and a 50 gap below the correspondent's locator
        // line.
        QCOMPARE(p.lines[0].y1, 2296.875 + 195 + 50 + 195);
    }

    void blankLabelPrintsItsFixedLayoutAlone() {
        MuestraQSL m;
        DatosCola d;
        d.Indicativo = "ETIQUETA EN BLANCO";
        d.FechaHora = QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
        ConfigQSL a = Ajustes();
        a.AdicionalesYdImpr = false;
        a.TextoUsuarioYdImpr = false;
        CargarMuestraCola(m, d, a, QStringList{"ETIQUETA EN BLANCO"}, "JN01AA", 5783.4, 1360.8);
        vb::RecordingPrinter p;
        // The call appears in the list of blank-label calls, so only the fixed headings and the 10
        // grid lines print, with no contact data.
        ImprimirFormato1(p, m.marco[0], 0, 0, a.PosLinea, CondicionesCola(a, d, "JN01AA"), {true, true});
        QStringList printed;
        for (const auto& t : p.texts) printed << t.text;
        QCOMPARE(printed, QStringList({"TO RADIO", "DATE", "UTC", "RST", "MHz", "2Way"}));
        QCOMPARE(p.lines.size(), size_t(10));
    }

    // The shipped settings row holds the columns its own fonts compose, so
    // that labels printed before the dialog is ever saved fit their grid.
    void shippedColumnsAreWhatTheSampleComposes() {
        ProgramFolder carpeta;
        AbrirBasesDePrueba(carpeta);
        const ConfigQSL c = *LeerConfigQSL();
        CerrarBasesDePrueba();
        MuestraQSL m;
        OpcionesMuestra o;
        o.formato = c.FmtoEtiq;
        o.ingles = c.Ingles;
        o.soloMHz = c.SoloMHz;
        // Composes the sample from the shipped fonts and options and expects exactly the seven
        // column measures the row stores.
        ComponerMuestraQSL(m, o, EstilosDe(c), 5783.4, 1360.8);
        for (int k = 0; k < 7; ++k) QCOMPARE(c.PosLinea[k], m.posiciones[k]);
    }

    void composedColumnsFollowTheSampleTexts() {
        MuestraQSL m;
        EstilosGrupos estilos;
        OpcionesMuestra o;
        ComponerMuestraQSL(m, o, estilos, 5783.4, 1360.8);
        const Posiciones ancho = m.posiciones;
        const auto& f1 = m.marco[0];
        QCOMPARE(ancho[0], 0.0);
        // Column measures are distances from the first vertical line at 45, and the top line ends
        // at the last vertical line.
        QCOMPARE(ancho[6], f1.linea[kLineaV1 + 6].x1 - 45);
        QCOMPARE(f1.linea[kLineaH1].x2, f1.linea[kLineaV1 + 6].x1);
        // A cell's text starts 70 after its column's line, and the frame height is again the given
        // height plus 250.
        QCOMPARE(f1.e[LFecha].left, f1.linea[kLineaV1 + 1].x1 + 70);
        QCOMPARE(f1.alto, 1360.8 + 250);

        o.soloMHz = true;
        ComponerMuestraQSL(m, o, estilos, 5783.4, 1360.8);
        // Whole-MHz frequencies narrow only the last column; column 4 keeps its width.
        QVERIFY(m.posiciones[6] < ancho[6]);
        QCOMPARE(m.posiciones[4], ancho[4]);

        o.formato = 1;
        ComponerMuestraQSL(m, o, estilos, 5783.4, 1360.8);
        const auto& f2 = m.marco[1];
        // In format 1 the first measure is the date width and the last two columns are 0. The
        // report starts two 70-twip gaps after the mode ends.
        QCOMPARE(m.posiciones[0], f2.e[LFecha].width);
        QCOMPARE(m.posiciones[5], 0.0);
        QCOMPARE(m.posiciones[6], 0.0);
        QCOMPARE(f2.e[LControl].left, f2.e[LModo].left + f2.e[LModo].width + 140);
        // Format 1 titles the call To Radio:, while format 0 uses TO RADIO.
        QCOMPARE(f2.e[LToRadio].texto, QString("To Radio:"));
        QCOMPARE(m.marco[0].e[LToRadio].texto, QString("TO RADIO"));

        // A group with a font of its own restyles its elements; one without leaves them.
        estilos[GIndicativo].fuente.Name = "Times New Roman";
        estilos[GIndicativo].fuente.Size = 20;
        estilos[GIndicativo].color = QColor(255, 0, 0);
        ComponerMuestraQSL(m, o, estilos, 5783.4, 1360.8);
        QCOMPARE(m.marco[0].e[Lindicativo].fuente.Size, 20.0);
        QCOMPARE(m.marco[0].e[Lindicativo].color, QColor(255, 0, 0));
        // The date keeps its default size of 8.25 because its group has no font of its own.
        QCOMPARE(m.marco[0].e[LFecha].fuente.Size, 8.25);
        // A default set of group styles prints in monochrome; once the call's group is given red,
        // the mode is colour.
        QCOMPARE(ModoColor(estilos), vb::vbPRCMColor);
        QCOMPARE(ModoColor(EstilosGrupos{}), vb::vbPRCMMonochrome);
    }
};

QTEST_MAIN(TestEtiquetaQSL)
#include "tst_etiquetaqsl.moc"
