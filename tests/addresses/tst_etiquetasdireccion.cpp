/*
 * Tests address-label printing. It covers the geometry of the label sheets, which are either a
 * fixed type or the user's sheet stored in millimetres and turned into twips, along with the
 * default label count and corner rounding. It also runs print jobs against a recording printer,
 * shrinks and cuts text that is too wide, and checks real PDF output through the word boxes that
 * pdftotext reports. Each test gets a fresh program folder in init() and loses it in cleanup();
 * message boxes are answered with respuesta_ and logged in mensajes_. Hojas() builds a job that
 * prints only the call sign, so each label leaves exactly one recorded text, placed at that
 * label's corner.
 */
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <set>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "PruebaPrincipal.h"
#include "addresses/AjusteTexto.h"
#include "addresses/EtiquetasDireccion.h"
#include "core/Textos.h"
#include "platform/MsgBox.h"

using namespace direcc;

// Registers the metatype so GeometriaHoja can be a QTest data column, as
// longAddressesStayInsideTheirLabels_data uses it.
Q_DECLARE_METATYPE(GeometriaHoja)

namespace {

// Character i of unos set to '1' prints element i, and anything else leaves it off. The test rows
// show that the first character is the call sign and the second the name; for example "011111"
// prints everything but the call sign.
std::array<bool, kElementos> Flags(const QString& unos) {
    std::array<bool, kElementos> f{};
    for (int i = 0; i < kElementos; ++i) f[size_t(i)] = unos[i] == QLatin1Char('1');
    return f;
}

FormatoDireccion Formato(int tamIndicativo, int tamNombre) {
    FormatoDireccion f;
    for (int e = 0; e < kElementos; ++e) {
        f[e].YdImpr = true;
        f[e].FontName = QStringLiteral("Arial");
        f[e].FontSize = 10;
    }
    f[EIndicativo].FontSize = qint16(tamIndicativo);
    f[EIndicativo].FontBold = true;
    f[ENombre].FontSize = qint16(tamNombre);
    f[ELinea2].FontSize = 16;
    return f;
}

// The call sign is not among textos, whose entry 0 is empty; it reaches the sample only through
// in.indicativo. Name through country get fixed short texts that the later tests search for by
// value.
MuestraDireccion Muestra(const FormatoDireccion& f, const std::array<bool, kElementos>& imprimir,
                         const QString& indicativo = QStringLiteral("EA4XYZ")) {
    MuestraDireccion m = MuestraInicial();
    const char* textos[] = {"", "Ana", "Mayor", "Madrid", "Apartado", "Spain"};
    for (int e = ENombre; e <= EPais; ++e) PonerTexto(m[e], QString::fromLatin1(textos[e]));
    EntradaMuestra in;
    in.imprimir = imprimir;
    in.indicativo = indicativo;
    ComponerMuestraDireccion(m, f, in);
    return m;
}

// Returns the first recorded text equal to t, or nullptr. With duplicates only the first is found,
// so the tests look up texts that are printed once.
const vb::RecordingPrinter::PrintedText* Texto(const vb::RecordingPrinter& p, const QString& t) {
    for (const auto& x : p.texts)
        if (x.text == t) return &x;
    return nullptr;
}

// The built-in geometry of a fixed sheet type; the tests only call it with types 1, 2 and 3.
GeometriaHoja Fija(int tipo) { return *GeometriaFija(tipo); }

// Keeps type 2's measures but replaces the label counts, so that zero or negative counts can be
// tried on a sheet that is otherwise usable.
GeometriaHoja Rejilla(qint16 across, qint16 down) {
    GeometriaHoja h = Fija(2);
    h.NroEtiqH = across;
    h.NroEtiqV = down;
    return h;
}

// Waits up to 30 seconds. A timeout, a failed start or a nonzero exit code all give an empty
// string, so the caller sees no words rather than an error.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A word box as pdftotext gives it, in points (twips / 20). y is measured downward, which is how
// the tests compare it with the label corners in twips.
struct Caja {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points
};

// Every word of the PDF with its box, page by page (from 1).
QList<QPair<QString, Caja>> PalabrasPdf(const QString& pdf, int pagina) {
    // Each line of pdftotext's -bbox output that holds one word element becomes a pair: capture 5
    // is the text and captures 1 to 4 are the box. The -f and -l options limit the output to page
    // n, and "-" sends it to standard output.
    QList<QPair<QString, Caja>> words;
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    const QString n = QString::number(pagina);
    for (const QString& line : Run("pdftotext", {"-bbox", "-f", n, "-l", n, pdf, "-"}).split('\n')) {
        const auto m = word.match(line);
        if (m.hasMatch())
            words.append({m.captured(5), {m.captured(1).toDouble(), m.captured(2).toDouble(),
                                          m.captured(3).toDouble(), m.captured(4).toDouble()}});
    }
    return words;
}

// Where a recorded text landed. operator< orders by page, then x, then y, so a std::set can count
// distinct places, and two labels at the same spot on different pages still count as two.
struct Corner {
    int page;
    double x, y;
    bool operator<(const Corner& o) const { return std::tie(page, x, y) < std::tie(o.page, o.x, o.y); }
};

}  // namespace

// Fixture state shared across one test: mensajes_ and respuesta_ are used by the responder that
// init() installs, and formato_ and muestra_ belong to the fixture because HojasEtiquetas keeps a
// pointer to the sample.
class TestEtiquetasDireccion : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> carpeta_;
    QList<vb::MessageRecord> mensajes_;
    int respuesta_ = vb::vbOK;
    FormatoDireccion formato_;
    MuestraDireccion muestra_;

    // Labels that print the call sign alone: one text per label, at its corner.
    HojasEtiquetas Hojas(const GeometriaHoja& hoja, bool ultimaLinea) {
        // Every call rebuilds formato_ and muestra_. The returned job points at muestra_, so it
        // stays valid for the fixture's lifetime and sees whatever sample the latest call built;
        // in these tests that sample is always the same.
        formato_ = Formato(12, 10);
        muestra_ = Muestra(formato_, Flags("100000"));
        HojasEtiquetas h;
        h.muestra = &muestra_;
        h.formato = formato_;
        // These flags must match the ones the sample was composed with. With the call sign alone,
        // p.texts.size() counts labels exactly.
        h.imprimir = Flags("100000");
        h.hoja = hoja;
        h.ultimaLinea = ultimaLinea;
        return h;
    }

    // The corners in print order, so index k is the k-th label printed.
    static std::vector<Corner> Corners(const vb::RecordingPrinter& p) {
        std::vector<Corner> c;
        for (const auto& t : p.texts) c.push_back({t.page, t.x, t.y});
        return c;
    }

    // Counts how many recorded boxes showed the text looked up for clave, which is the number of
    // times that question was asked during the test.
    int Preguntas(const QString& clave) const {
        int n = 0;
        for (const auto& m : mensajes_) n += m.text == ObtenerTexto(clave);
        return n;
    }

private slots:
    // Every test starts from a new folder and freshly opened databases. Every box is answered with
    // respuesta_ (OK unless a test changes it) after it is recorded.
    void init() {
        carpeta_ = std::make_unique<ProgramFolder>();
        AbrirBasesDePrueba(*carpeta_);
        mensajes_.clear();
        respuesta_ = vb::vbOK;
        vb::SetMessageResponder([this](const vb::MessageRecord& m) {
            mensajes_ << m;
            return respuesta_;
        });
    }

    // The databases are closed before the folder that holds them is removed, and the printer and
    // responder hooks are cleared so that nothing carries into the next test.
    void cleanup() {
        vb::SetPrinter(nullptr);
        vb::SetMessageResponder({});
        CerrarBasesDePrueba();
        carpeta_.reset();
    }

    // A print window's count box after the geometry of each fixed sheet.
    void defaultCountOfEachFixedSheet_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("conUltima");
        QTest::addColumn<QString>("sinUltima");
        // Each count without the last row is one row short: type 1 has one column of 12, type 2
        // three columns of 8 rows (24, or 21), and type 3 two columns of 11 rows (22, or 20).
        QTest::newRow("type 1") << 1 << "12" << "11";
        QTest::newRow("type 2") << 2 << "24" << "21";
        QTest::newRow("type 3") << 3 << "22" << "20";
    }

    void defaultCountOfEachFixedSheet() {
        QFETCH(int, tipo);
        QFETCH(QString, conUltima);
        QFETCH(QString, sinUltima);
        // A user sheet on record must not leak into a fixed type.
        GeometriaUsuario u{10, 5, 4, 4, 30, 40, 0, 0, true};
        // The two-argument overload picks the sheet by its type's text alone, with no question and
        // no dialog.
        const GeometriaHoja h = CargarGeometriaEtiqueta(TextoTipoEtiq(tipo), u);
        QCOMPARE(h, Fija(tipo));
        QCOMPARE(NroEtiqDefecto(h, true), conUltima);
        QCOMPARE(NroEtiqDefecto(h, false), sinUltima);
        QVERIFY(mensajes_.isEmpty());
    }

    // Millimetres become twips at 56.7 per millimetre: a 10 mm margin gives 567, 5 mm gives 283.5
    // and a 2.5 mm gap gives 141.75. Width and height are compared as double(float) × 56.7 so the
    // float-to-double conversion matches the code under test.
    void userSheetReadAndConvertedToTwips() {
        EscribirGeometriaUsuario(FamiliaEtiquetas::Direccion, {10, 5, 2, 7, 38.1f, 99.1f, 2.5f, 0, false});
        // The QSL family's sheet lives elsewhere and stays out of it.
        EscribirGeometriaUsuario(FamiliaEtiquetas::QSL, {1, 1, 1, 1, 1, 1, 1, 1, true});
        const GeometriaUsuario u = LeerEtiqUsuarioDireccion();
        const GeometriaHoja h = EtiqUsuarioATwips(u);
        QCOMPARE(h.MargenIzq, 567.0);
        QCOMPARE(h.MargenSup, 283.5);
        QCOMPARE(h.NroEtiqH, qint16(2));
        QCOMPARE(h.NroEtiqV, qint16(7));
        QCOMPARE(h.Ancho, double(99.1f) * 56.7);
        QCOMPARE(h.Alto, double(38.1f) * 56.7);
        QCOMPARE(h.SepH, 141.75);
        QCOMPARE(h.SepV, 0.0);
        QVERIFY(!h.PapContinuo);
        // A print window takes it by the user type's text, without a question, and offers 12 labels.
        const GeometriaHoja w = CargarGeometriaEtiqueta(TextoTipoEtiq(999), u);
        QCOMPARE(w, h);
        // A 2 × 7 sheet holds 14 labels; without the last row one row of 2 is dropped, which
        // leaves 12.
        QCOMPARE(NroEtiqDefecto(w, false), QString("12"));
        // Any text that is no fixed sheet's name is the user sheet, an empty one too.
        QCOMPARE(CargarGeometriaEtiqueta(QString(), u), h);
        QVERIFY(mensajes_.isEmpty());
    }

    // The format window's user branch: asked only for an empty user sheet
    // picked after loading.
    void userSheetQuestion_data() {
        QTest::addColumn<bool>("cargando");
        QTest::addColumn<float>("margen");
        QTest::addColumn<qint16>("across");
        QTest::addColumn<float>("alto");
        QTest::addColumn<bool>("pregunta");
        QTest::newRow("empty, picked after loading") << false << 0.f << qint16(0) << 0.f << true;
        QTest::newRow("empty, while loading") << true << 0.f << qint16(0) << 0.f << false;
        QTest::newRow("only a margin set: still empty") << false << 5.f << qint16(0) << 0.f << true;
        QTest::newRow("labels across set") << false << 0.f << qint16(2) << 0.f << false;
        QTest::newRow("height set") << false << 0.f << qint16(0) << 20.f << false;
    }

    void userSheetQuestion() {
        QFETCH(bool, cargando);
        QFETCH(float, margen);
        QFETCH(qint16, across);
        QFETCH(float, alto);
        QFETCH(bool, pregunta);
        // The margin goes into both the left margin and the horizontal gap. According to these
        // rows, a sheet stays empty until labels across or height is set.
        const GeometriaUsuario guardada{margen, 0, across, 0, alto, 0, margen, 0, false};
        EscribirGeometriaUsuario(FamiliaEtiquetas::Direccion, guardada);
        GeometriaUsuario u = LeerEtiqUsuarioDireccion();
        // Answering No means the dialog callback never runs (dialogos stays 0), u keeps the stored
        // values, and the sheet used is the stored one converted to twips.
        respuesta_ = vb::vbNo;
        int dialogos = 0;
        const GeometriaHoja h =
            CargarGeometriaEtiqueta(TextoTipoEtiq(999), cargando, u, [&] { ++dialogos; });
        QCOMPARE(Preguntas("ConfigEtiqUsuario?"), pregunta ? 1 : 0);
        if (pregunta) QCOMPARE(mensajes_[0].style, int(vb::vbYesNo | vb::vbQuestion));
        QCOMPARE(dialogos, 0);
        QCOMPARE(u, guardada);
        QCOMPARE(h, EtiqUsuarioATwips(guardada));
        // A fixed type never asks.
        CargarGeometriaEtiqueta(TextoTipoEtiq(3), false, u, [&] { ++dialogos; });
        QCOMPARE(Preguntas("ConfigEtiqUsuario?"), pregunta ? 1 : 0);
    }

    // Walks through three calls. After Yes, a dialog that stores nothing leaves zero labels
    // across. The next call asks again, and its dialog writes nueva, which u then holds. A third
    // call must not open the dialog, and the QFAIL inside the callback enforces that.
    void userSheetDefinedOnYesAndAskedAgainWhileEmpty() {
        GeometriaUsuario u = LeerEtiqUsuarioDireccion();
        QVERIFY(u.Vacia());
        respuesta_ = vb::vbYes;
        // The user-sheet dialog is left without storing anything: the sheet stays empty.
        GeometriaHoja h = CargarGeometriaEtiqueta(TextoTipoEtiq(999), false, u, [] {});
        QCOMPARE(h.NroEtiqH, qint16(0));
        QCOMPARE(Preguntas("ConfigEtiqUsuario?"), 1);
        // Still empty after the dialog: asked again at once.
        const GeometriaUsuario nueva{10, 5, 2, 7, 38.1f, 99.1f, 2.5f, 0, false};
        h = CargarGeometriaEtiqueta(TextoTipoEtiq(999), false, u,
                                    [&] { EscribirGeometriaUsuario(FamiliaEtiquetas::Direccion, nueva); });
        QCOMPARE(Preguntas("ConfigEtiqUsuario?"), 2);
        QCOMPARE(u, nueva);
        QCOMPARE(h, EtiqUsuarioATwips(nueva));
        // Defined now: no more questions.
        CargarGeometriaEtiqueta(TextoTipoEtiq(999), false, u, [] { QFAIL("dialog opened"); });
        QCOMPARE(Preguntas("ConfigEtiqUsuario?"), 2);
    }

    // Corners in whole twips, a half going to the even neighbour.
    void cornersRoundHalfToEven_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("columna");
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        // Type 2's first row lies at 283.5 twips, and row 2 at 2268 shows a row step of 1984.5.
        // Row n therefore lies at 283.5 + (n−1)·1984.5: row 5 is at 8221.5, which rounds to the
        // even 8222, and row 7 at 12190.5 rounds to 12190.
        QTest::newRow("type 2, first label: 283.5 up to 284") << 2 << 1 << 1 << 0 << 284;
        QTest::newRow("type 2, row 2: 2268 exactly") << 2 << 2 << 2 << 3969 << 2268;
        QTest::newRow("type 2, row 3: 4252.5 down to 4252") << 2 << 3 << 3 << 7938 << 4252;
        QTest::newRow("type 2, row 5: 8221.5 up to 8222") << 2 << 1 << 5 << 0 << 8222;
        QTest::newRow("type 2, row 7: 12190.5 down to 12190") << 2 << 1 << 7 << 0 << 12190;
        // Type 3 starts at 113.4, 85.05. Its second column at 6066.9 gives a column step of
        // 5953.5, and row 2 at 1525.23 gives a row step of 1440.18, so row 11 lies at 85.05 +
        // 10·1440.18 = 14486.85.
        QTest::newRow("type 3, first label: 113.4, 85.05") << 3 << 1 << 1 << 113 << 85;
        QTest::newRow("type 3, second column 6066.9, row 2 1525.23") << 3 << 2 << 2 << 6067 << 1525;
        QTest::newRow("type 3, row 11: 14486.85") << 3 << 2 << 11 << 6067 << 14487;
        QTest::newRow("type 1, row 12: 12 x 1436.4 less one") << 1 << 1 << 12 << 510 << 15800;
    }

    void cornersRoundHalfToEven() {
        QFETCH(int, tipo);
        QFETCH(int, columna);
        QFETCH(int, fila);
        QFETCH(int, x);
        QFETCH(int, y);
        // Columns and rows are counted from 1, so (1, 1) is the sheet's first label.
        QCOMPARE(EsquinaRedondeada(Fija(tipo), columna, fila), (EsquinaTwips{x, y}));
    }

    // The print run on the recording surface: how many labels, on which
    // pages, where the last one lands. Deliberate mend: a block whose label
    // lies within 4 mm of the paper's edge starts 4 mm in (type 2's first
    // column, type 3's first column and row, type 1's first row).
    void sheetRuns_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("ultima");
        QTest::addColumn<QString>("nro");
        QTest::addColumn<int>("etiquetas");
        QTest::addColumn<int>("paginas");
        QTest::addColumn<double>("ultimaX");
        QTest::addColumn<double>("ultimaY");
        // A count of "0" and an empty box both print nothing and open no page, yet the call still
        // reports Impreso.
        QTest::newRow("no label") << 2 << false << "0" << 0 << 0 << 0. << 0.;
        QTest::newRow("empty box") << 2 << false << "" << 0 << 0 << 0. << 0.;
        QTest::newRow("one label") << 2 << false << "1" << 1 << 1 << kMargenMinimoPapel << 284.;
        // Type 2 without the last row holds 21 labels, so the 22nd starts page 2 at the first
        // label's corner, with x raised from 0 to the paper minimum.
        QTest::newRow("a sheet and one more") << 2 << false << "22" << 22 << 2 << kMargenMinimoPapel << 284.;
        // 42 labels are two full sheets; the last one is column 3, row 7, at 7938, 12190.
        QTest::newRow("exactly two sheets") << 2 << false << "42" << 42 << 2 << 7938. << 12190.;
        // Label 5 is the second label of row 2, at 3969, 2268.
        QTest::newRow("a partial row") << 2 << false << "5" << 5 << 1 << 3969. << 2268.;
        // With the last row, label 24 ends row 8 at 283.5 + 7·1984.5 = 14175, an exact twip.
        QTest::newRow("with the last row") << 2 << true << "24" << 24 << 1 << 7938. << 14175.;
        // Type 3 holds 20 labels per sheet, so label 22 is the second label of page 2's first row,
        // and its y of 85 is raised to the minimum.
        QTest::newRow("type 3, a sheet and a row") << 3 << false << "22" << 22 << 2 << 6067. << kMargenMinimoPapel;
        // Type 1 holds 12 labels per sheet: 9999 labels need 834 pages, and the last one, index
        // 9998, is the third label of its page.
        QTest::newRow("four digits") << 1 << true << "9999" << 9999 << 834 << 510. << 2873.;
    }

    void sheetRuns() {
        QFETCH(int, tipo);
        QFETCH(bool, ultima);
        QFETCH(QString, nro);
        QFETCH(int, etiquetas);
        QFETCH(int, paginas);
        QFETCH(double, ultimaX);
        QFETCH(double, ultimaY);
        vb::RecordingPrinter& p = vb::RecordPrinting();
        p.SetPaperSize(vb::vbPRPSLetter);
        p.SetColorMode(vb::vbPRCMColor);
        // The third argument is the count box's text, which the code parses itself; "" and "0"
        // appear among the rows.
        QCOMPARE(ImprimirHojasEtiquetas(p, Hojas(Fija(tipo), ultima), nro), ResultadoHojas::Impreso);
        QCOMPARE(int(p.texts.size()), etiquetas);
        QCOMPARE(int(p.pages.size()), paginas);
        // Paper and colour are set even when nothing follows.
        QCOMPARE(p.PaperSize(), tipo == 1 ? vb::vbPRPSFanfoldStdGerman : vb::vbPRPSA4);
        QCOMPARE(p.ColorMode(), vb::vbPRCMMonochrome);
        QVERIFY(!p.Printing());
        QVERIFY(mensajes_.isEmpty());
        if (etiquetas == 0) return;
        QCOMPARE(p.documentsEnded, 1);
        // Every sheet starts at its first label; no label lands twice on a page.
        const int porHoja = NroEtiqDefecto(Fija(tipo), ultima).toInt();
        const std::vector<Corner> c = Corners(p);
        for (int k = 0; k < etiquetas; ++k) {
            // Label k (from 0) goes on page k / porHoja + 1; for example, with 21 per sheet, k =
            // 21 is the first label of page 2.
            QCOMPARE(c[size_t(k)].page, k / porHoja + 1);
            if (k % porHoja == 0) {
                const EsquinaTwips primera = EsquinaRedondeada(Fija(tipo), 1, 1);
                // A corner closer to the paper's edge than kMargenMinimoPapel is moved in to that
                // minimum, on each axis separately.
                QCOMPARE(c[size_t(k)].x, std::max(double(primera.x), kMargenMinimoPapel));
                QCOMPARE(c[size_t(k)].y, std::max(double(primera.y), kMargenMinimoPapel));
            }
        }
        // Corner includes the page, so the set size equals the label count only if no two labels
        // share a place on one page.
        QCOMPARE(int(std::set<Corner>(c.begin(), c.end()).size()), etiquetas);
        QCOMPARE(c.back().x, ultimaX);
        QCOMPARE(c.back().y, ultimaY);
    }

    // Deliberate mend: a sheet that holds no label would need endless sheets;
    // nothing is printed, the printer is left alone and the user is told.
    void aSheetWithoutLabelsPrintsNothing_data() {
        QTest::addColumn<qint16>("across");
        QTest::addColumn<qint16>("down");
        QTest::addColumn<bool>("ultima");
        QTest::newRow("none across") << qint16(0) << qint16(8) << true;
        QTest::newRow("none down") << qint16(3) << qint16(0) << true;
        // Three across and one down, without the last row, leaves zero usable rows.
        QTest::newRow("one row, last-row rule off") << qint16(3) << qint16(1) << false;
        QTest::newRow("negative counts") << qint16(-2) << qint16(-3) << false;
    }

    void aSheetWithoutLabelsPrintsNothing() {
        QFETCH(qint16, across);
        QFETCH(qint16, down);
        QFETCH(bool, ultima);
        vb::RecordingPrinter& p = vb::RecordPrinting();
        p.SetPaperSize(vb::vbPRPSLetter);
        // SinEtiquetas comes back before the paper size is touched, which is why Letter is still
        // set afterwards.
        QCOMPARE(ImprimirHojasEtiquetas(p, Hojas(Rejilla(across, down), ultima), "24"),
                 ResultadoHojas::SinEtiquetas);
        QVERIFY(p.texts.empty());
        QCOMPARE(p.PaperSize(), vb::vbPRPSLetter);
        QCOMPARE(NroEtiqDefecto(Rejilla(across, down), ultima), QString("0"));
        // Only the button wrapper reports, and it reports once, with the sheet-without-labels
        // text; it prints nothing and leaves no job open.
        BotonImprimirHojasEtiquetas(Hojas(Rejilla(across, down), ultima), "24");
        QCOMPARE(mensajes_.size(), 1);
        QCOMPARE(mensajes_[0].text, ObtenerTexto("HojaSinEtiquetasDirecc"));
        QVERIFY(p.texts.empty());
        QVERIFY(!p.Printing());
    }

    // Deliberate mend: a sheet whose stored measures place no label (written
    // by another program) is refused with a message before anything is
    // printed or asked, instead of piling the labels at the corner or
    // placing them at negative places.
    void aSheetWithUnusableMeasuresIsRefused_data() {
        QTest::addColumn<double>("alto");
        QTest::addColumn<double>("ancho");
        QTest::addColumn<double>("margen");
        QTest::addColumn<double>("sep");
        QTest::newRow("no height") << 0. << 3969. << 0. << 0.;
        QTest::newRow("negative width") << 1984.5 << -3969. << 0. << 0.;
        QTest::newRow("negative margin") << 1984.5 << 3969. << -567. << 0.;
        QTest::newRow("negative gap") << 1984.5 << 3969. << 0. << -100.;
    }

    void aSheetWithUnusableMeasuresIsRefused() {
        QFETCH(double, alto);
        QFETCH(double, ancho);
        QFETCH(double, margen);
        QFETCH(double, sep);
        // Type 2's sheet with one measure made unusable per row.
        GeometriaHoja hoja = Fija(2);
        hoja.Alto = alto;
        hoja.Ancho = ancho;
        hoja.MargenSup = margen;
        hoja.SepV = sep;
        vb::RecordingPrinter& p = vb::RecordPrinting();
        p.SetPaperSize(vb::vbPRPSLetter);
        QCOMPARE(ImprimirHojasEtiquetas(p, Hojas(hoja, true), "24"), ResultadoHojas::HojaNoValida);
        respuesta_ = vb::vbYes;
        // Even with Yes as the answer, the sample run is refused before its full-page question,
        // since no message is recorded.
        QCOMPARE(ImprimirMuestraEtiquetas(p, Hojas(hoja, true)), ResultadoHojas::HojaNoValida);
        QVERIFY(mensajes_.isEmpty());
        // Only the two button wrappers show the exclamation message, one each, and neither touches
        // paper, pages or texts.
        BotonImprimirHojasEtiquetas(Hojas(hoja, true), "24");
        BotonImprimirMuestraEtiquetas(Hojas(hoja, true));
        QCOMPARE(mensajes_.size(), 2);
        for (const auto& m : mensajes_) {
            QCOMPARE(m.text, ObtenerTexto("HojaNoValidaDirecc"));
            QCOMPARE(m.style, int(vb::vbExclamation));
        }
        QVERIFY(p.texts.empty());
        QVERIFY(p.pages.empty());
        QCOMPARE(p.PaperSize(), vb::vbPRPSLetter);
    }

    // A text too wide for its room: as it is when it fits, else in a smaller
    // size, else cut at the least size; the bottom kept where it stood.
    void aTextIsShrunkThenCut_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("sitio");  // times the text's own width
        QTest::addColumn<bool>("encogido");
        QTest::addColumn<bool>("cortado");
        QTest::newRow("fits") << "Calle Mayor 1" << 1.0 << false << false;
        QTest::newRow("a little too wide") << "Calle Mayor 1" << 0.8 << true << false;
        QTest::newRow("far too wide: cut") << "Calle Mayor 1" << 0.2 << true << true;
        QTest::newRow("no room at all") << "Calle Mayor 1" << 0.0 << true << true;
    }

    void aTextIsShrunkThenCut() {
        QFETCH(QString, texto);
        QFETCH(double, sitio);
        QFETCH(bool, encogido);
        QFETCH(bool, cortado);
        vb::RecordingPrinter& p = vb::RecordPrinting();
        p.SetFontName("Arial");
        p.SetFontSize(12);
        // The room is a fraction of the text's width at 12 points, and alto is the 12-point height
        // that the bottom shift is measured from.
        const double ancho = p.TextWidth(texto) * sitio, alto = p.TextHeight();
        // AjustarAncho leaves the printer at the size it chose, which the next line checks.
        const TextoAjustado t = AjustarAncho(p, texto, ancho);
        QCOMPARE(p.FontSize(), t.tamanyo);
        QVERIFY(p.TextWidth(t.texto) <= ancho);
        QCOMPARE(t.tamanyo < 12, encogido);
        QCOMPARE(t.texto != texto, cortado);
        // A cut keeps the start of the text and removes characters from the end.
        QVERIFY(texto.startsWith(t.texto));
        if (cortado) QCOMPARE(t.tamanyo, kTamanyoMinimo);
        if (encogido && !cortado) {
            // The largest half-point size that fits.
            p.SetFontSize(t.tamanyo + 0.5);
            QVERIFY(p.TextWidth(texto) > ancho);
        }
        // bajada is how far the text moves down to keep its bottom: the 12-point height minus the
        // height at the chosen size. The comma expression sets that size before measuring.
        QVERIFY(qAbs(t.bajada - (alto - (p.SetFontSize(t.tamanyo), p.TextHeight()))) < 1e-9);
    }

    // Deliberate mend: every text of a full sheet of long addresses printed
    // to PDF lies inside its own label, 2 mm clear of its right and bottom
    // edges, and at least 4 mm inside the paper, on the fixed sheets and on
    // a user sheet.
    void longAddressesStayInsideTheirLabels_data() {
        QTest::addColumn<GeometriaHoja>("hoja");
        QTest::newRow("type 1") << Fija(1);
        QTest::newRow("type 2") << Fija(2);
        QTest::newRow("type 3") << Fija(3);
        QTest::newRow("user sheet 2 x 7 of 99.1 x 38.1 mm")
            << EtiqUsuarioATwips({5, 10, 2, 7, 38.1f, 99.1f, 2.5f, 0, false});
    }

    void longAddressesStayInsideTheirLabels() {
        QFETCH(GeometriaHoja, hoja);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("largas.pdf");
        FormatoDireccion f = Formato(12, 10);
        const auto impr = Flags("111111");
        MuestraDireccion m = MuestraInicial();
        // A name of 34 characters, lines of 54 and a long country.
        const QString textos[] = {"",
                                  "Maria Dolores Fernandez Villanueva",
                                  "Avenida de los Descubridores del Nuevo Mundo 1234 5B",
                                  "Urbanizacion Los Almendros del Valle Alto, Bloque 7",
                                  "E-46001 Valencia de las Torres, Comunitat Valenciana",
                                  "Republica Federal de Tierras Lejanas"};
        for (int e = ENombre; e <= EPais; ++e) PonerTexto(m[e], textos[e]);
        EntradaMuestra in;
        in.imprimir = impr;
        in.indicativo = QStringLiteral("EA4XYZ/P");
        ComponerMuestraDireccion(m, f, in);
        HojasEtiquetas h;
        h.muestra = &m;
        h.formato = f;
        h.imprimir = impr;
        h.hoja = hoja;
        h.ultimaLinea = true;
        vb::PrintToPdf(pdf);
        // A full sheet's count with the last row, so every label position is used.
        const QString total = NroEtiqDefecto(hoja, true);
        QCOMPARE(ImprimirHojasEtiquetas(vb::printer(), h, total), ResultadoHojas::Impreso);
        // The paper in points: continuous sheets are printed on fanfold paper and the rest on A4,
        // as sheetRuns also expects.
        const QSizeF papel = vb::PaperSizeTwips(hoja.PapContinuo ? vb::vbPRPSFanfoldStdGerman : vb::vbPRPSA4) / 20;
        const double margen = kMargenMinimoPapel / 20;
        // Word boxes take the font's whole height; half a point absorbs it.
        constexpr double tol = 0.5;
        const auto palabras = PalabrasPdf(pdf, 1);
        QVERIFY(!palabras.isEmpty());
        int llamadas = 0;
        for (const auto& [t, c] : palabras) {
            const QString que = QString("%1 at %2,%3-%4,%5").arg(t).arg(c.xMin).arg(c.yMin).arg(c.xMax).arg(c.yMax);
            QVERIFY2(c.xMin >= margen - tol && c.yMin >= margen - tol && c.xMax <= papel.width() - margen + tol &&
                         c.yMax <= papel.height() - margen + tol,
                     qPrintable("off the printable paper: " + que));
            // The label the word starts in holds the whole word.
            const int col = int((c.xMin * 20 + 1 - hoja.MargenIzq) / (hoja.Ancho + hoja.SepH));
            const int fila = int((c.yMin * 20 + 1 - hoja.MargenSup) / (hoja.Alto + hoja.SepV));
            QVERIFY2(col >= 0 && col < hoja.NroEtiqH && fila >= 0 && fila < hoja.NroEtiqV, qPrintable(que));
            // The right and bottom limits are the rounded corner plus the label's size, less
            // kMargenInternoEtiqueta, with the half-point tolerance in twips.
            const EsquinaTwips e = EsquinaRedondeada(hoja, col + 1, fila + 1);
            // 2 mm kept free before the next label's edge.
            QVERIFY2(c.xMax * 20 <= e.x + hoja.Ancho - kMargenInternoEtiqueta + tol * 20 &&
                         c.yMax * 20 <= e.y + hoja.Alto - kMargenInternoEtiqueta + tol * 20,
                     qPrintable("out of its label: " + que));
            // Each label prints the call sign once as one word, so the count must equal the labels
            // printed.
            llamadas += t == "EA4XYZ/P";
        }
        QCOMPARE(llamadas, total.toInt());
    }

    // The format window's sample sheet: Yes the usable rows, No the first
    // row, Cancel nothing at all; never a page break.
    void sampleSheet_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<qint16>("down");  // 0: the type's own
        QTest::addColumn<bool>("ultima");
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<int>("etiquetas");
        // Yes prints the usable rows (21 for type 2 without the last row, 24 with it); No prints
        // one row, which is 3 labels for type 2 and 1 for type 1's single column.
        QTest::newRow("type 2, Yes") << 2 << qint16(0) << false << int(vb::vbYes) << 21;
        QTest::newRow("type 2, Yes with the last row") << 2 << qint16(0) << true << int(vb::vbYes) << 24;
        QTest::newRow("type 2, No: one row") << 2 << qint16(0) << false << int(vb::vbNo) << 3;
        QTest::newRow("type 1, No") << 1 << qint16(0) << false << int(vb::vbNo) << 1;
        QTest::newRow("type 3, Yes, last row off") << 3 << qint16(0) << false << int(vb::vbYes) << 20;
        QTest::newRow("type 2, Cancel") << 2 << qint16(0) << true << int(vb::vbCancel) << -1;
        // With one row and no last row, Yes prints nothing yet still returns Impreso with no page,
        // while No still prints that one row.
        QTest::newRow("single row, last row off, Yes") << 2 << qint16(1) << false << int(vb::vbYes) << 0;
        QTest::newRow("single row, last row off, No") << 2 << qint16(1) << false << int(vb::vbNo) << 3;
    }

    void sampleSheet() {
        QFETCH(int, tipo);
        QFETCH(qint16, down);
        QFETCH(bool, ultima);
        QFETCH(int, respuesta);
        QFETCH(int, etiquetas);
        GeometriaHoja hoja = Fija(tipo);
        if (down) hoja.NroEtiqV = down;
        vb::RecordingPrinter& p = vb::RecordPrinting();
        p.SetPaperSize(vb::vbPRPSLetter);
        respuesta_ = respuesta;
        // The sample run asks its Yes/No/Cancel question exactly once, whatever the answer.
        const ResultadoHojas r = ImprimirMuestraEtiquetas(p, Hojas(hoja, ultima));
        QCOMPARE(mensajes_.size(), 1);
        QCOMPARE(mensajes_[0].text, ObtenerTexto("PaginaCompleta?"));
        QCOMPARE(mensajes_[0].style, int(vb::vbYesNoCancel | vb::vbQuestion));
        QCOMPARE(mensajes_[0].title, ObtenerTexto("Atencion"));
        if (etiquetas < 0) {
            QCOMPARE(r, ResultadoHojas::Cancelado);
            QVERIFY(p.texts.empty());
            QCOMPARE(p.PaperSize(), vb::vbPRPSLetter);
            return;
        }
        QCOMPARE(r, ResultadoHojas::Impreso);
        QCOMPARE(int(p.texts.size()), etiquetas);
        // A run with no labels opens no page at all; any other run fills exactly one page.
        QCOMPARE(int(p.pages.size()), etiquetas ? 1 : 0);
        QCOMPARE(p.PaperSize(), tipo == 1 ? vb::vbPRPSFanfoldStdGerman : vb::vbPRPSA4);
        QVERIFY(!p.Printing());
        // Sample labels fill the page row by row: label k goes in column k % columns + 1 and row k
        // / columns + 1.
        for (size_t k = 0; k < p.texts.size(); ++k) {
            const int columnas = hoja.NroEtiqH;
            const EsquinaTwips e = EsquinaRedondeada(hoja, int(k) % columnas + 1, int(k) / columnas + 1);
            QCOMPARE(p.texts[k].x, std::max(double(e.x), kMargenMinimoPapel));
            QCOMPARE(p.texts[k].y, std::max(double(e.y), kMargenMinimoPapel));
        }
    }

    // The printer refuses fanfold paper, so the type 1 job falls back to A4 without a message; its
    // two labels in one column fit on that single page.
    void fanfoldRefusedGivesA4WithoutAMessage() {
        vb::RecordingPrinter& p = vb::RecordPrinting();
        p.refusedPapers = {vb::vbPRPSFanfoldStdGerman};
        BotonImprimirHojasEtiquetas(Hojas(Fija(1), false), "2");
        QVERIFY(mensajes_.isEmpty());
        QCOMPARE(p.pages.size(), size_t(1));
        QCOMPARE(p.pages[0].paperSize, vb::vbPRPSA4);
        QCOMPARE(p.texts.size(), size_t(2));
    }

    void colourModeCountsElementsNotPrinted_data() {
        QTest::addColumn<int>("elemento");
        QTest::addColumn<qint32>("color");
        QTest::addColumn<int>("modo");
        QTest::newRow("all black") << 0 << 0 << vb::vbPRCMMonochrome;
        // 0 counts as black. In the next row the country is coloured although Hojas prints only
        // the call sign, so the colour mode follows every element's colour, printed or not.
        QTest::newRow("the printed call sign coloured") << int(EIndicativo) << 0x0000FF << vb::vbPRCMColor;
        QTest::newRow("a country not printed, coloured") << int(EPais) << 0x10 << vb::vbPRCMColor;
    }

    void colourModeCountsElementsNotPrinted() {
        QFETCH(int, elemento);
        QFETCH(qint32, color);
        QFETCH(int, modo);
        HojasEtiquetas h = Hojas(Fija(2), false);
        h.formato[elemento].FontColor = color;
        vb::RecordingPrinter& p = vb::RecordPrinting();
        // The recorder keeps pages across runs, so the sheet run's page is pages[0] and the sample
        // run's page (one row, after No) is pages[1].
        ImprimirHojasEtiquetas(p, h, "1");
        QCOMPARE(p.pages.at(0).colorMode, modo);
        respuesta_ = vb::vbNo;
        ImprimirMuestraEtiquetas(p, h);
        QCOMPARE(p.pages.at(1).colorMode, modo);
    }

    // One block at its corner: the first-line rule, the lines one sample
    // label apart with no gap, the country indented, the separator black.
    void oneLabel_data() {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<int>("tamIndicativo");
        QTest::addColumn<int>("tamNombre");
        QTest::addColumn<QString>("indicativo");
        QTest::newRow("call sign taller") << "111111" << 18 << 10 << "EA4XYZ";
        QTest::newRow("name taller") << "111111" << 10 << 18 << "EA4XYZ";
        QTest::newRow("as tall") << "111111" << 12 << 12 << "EA4XYZ";
        QTest::newRow("name without call sign, still lowered") << "011111" << 18 << 10 << "EA4XYZ";
        QTest::newRow("call sign without name") << "101111" << 18 << 10 << "EA4XYZ";
        QTest::newRow("neither: lines from the top") << "001111" << 18 << 10 << "EA4XYZ";
        QTest::newRow("line 2 off") << "110111" << 14 << 14 << "EA4XYZ";
        QTest::newRow("no lines: country under the first line") << "110001" << 14 << 10 << "EA4XYZ";
        QTest::newRow("only the country, at the top") << "000001" << 14 << 10 << "EA4XYZ";
        QTest::newRow("empty call sign: separator at the left edge") << "111111" << 14 << 10 << "";
        QTest::newRow("nothing") << "000000" << 14 << 10 << "EA4XYZ";
    }

    void oneLabel() {
        QFETCH(QString, flags);
        QFETCH(int, tamIndicativo);
        QFETCH(int, tamNombre);
        QFETCH(QString, indicativo);
        FormatoDireccion f = Formato(tamIndicativo, tamNombre);
        // The low byte is red, as the expected QColor(255, 0, 0) for 0x0000FF shows, and 0x00FF00
        // is green.
        f[EIndicativo].FontColor = 0x0000FF;
        f[ENombre].FontColor = 0x00FF00;
        // Strikethrough is set on every element, and the last check requires that no printed text
        // carries it.
        for (int e = 0; e < kElementos; ++e) f[e].FontStrikethru = true;
        const auto impr = Flags(flags);
        const MuestraDireccion m = Muestra(f, impr, indicativo);
        vb::RecordingPrinter& p = vb::RecordPrinting();
        // Type 2's second-column, second-row corner, so the label is placed away from the page
        // origin.
        const qint32 X = 3969, Y = 2268;
        p.Print(QStringLiteral("before"));  // a page open, as the sheet loop has it
        p.SetCurrentX(0);
        ImprimirEtiquetaDireccion(p, m, f, impr, X, Y);
        // Drops the "before" text so that only the label's texts remain.
        p.texts.erase(p.texts.begin());
        // With nothing printed, the current position is left at the label corner.
        if (flags == "000000") {
            QVERIFY(p.texts.empty());
            QCOMPARE(p.CurrentX(), double(X));
            QCOMPARE(p.CurrentY(), double(Y));
            return;
        }
        const auto* ind = indicativo.isEmpty() ? nullptr : Texto(p, indicativo);
        const auto* guion = Texto(p, " - ");
        const auto* nom = Texto(p, "Ana");
        QCOMPARE(ind != nullptr, impr[EIndicativo] && !indicativo.isEmpty());
        QCOMPARE(guion != nullptr, impr[EIndicativo] && impr[ENombre]);
        QCOMPARE(nom != nullptr, impr[ENombre]);
        const double hInd = m[Lindicativo].height, hNom = m[LNombre].height;
        double y = Y;
        if (ind) {
            QCOMPARE(ind->x, double(X));
            QCOMPARE(ind->y, double(Y));
            QCOMPARE(ind->color, QColor(255, 0, 0));
        }
        if (nom) {
            // The name is lowered by the height difference only when it is shorter than the call
            // sign, so both stand on one bottom. With call sign 18 and name 10 the name starts at
            // Y + hInd − hNom, and the call sign itself always stays at Y.
            const double top = hNom < hInd ? Y + hInd - hNom : double(Y);
            QCOMPARE(nom->y, top);
            QCOMPARE(nom->color, QColor(0, 255, 0));
            if (guion) {
                // The separator follows the call sign, or starts at X when there is no call sign;
                // it is black, uses the name's font, and the name starts where it ends.
                QCOMPARE(guion->x, ind ? X + ind->width : double(X));
                QCOMPARE(guion->y, top);
                QCOMPARE(guion->color, QColor(Qt::black));
                QCOMPARE(guion->font, nom->font);
                QCOMPARE(nom->x, guion->x + guion->width);
            } else {
                QCOMPARE(nom->x, double(X));
            }
            // The address lines start below the taller of call sign and name, below the call sign
            // alone when no name is printed, or at Y when neither is printed.
            y = Y + std::max(hInd, hNom);
        } else if (impr[EIndicativo]) {
            y = Y + hInd;
        }
        const char* lineas[] = {"", "", "Mayor", "Madrid", "Apartado", "Spain"};
        for (int e = ELinea1; e <= EPais; ++e) {
            const auto* t = Texto(p, lineas[e]);
            QCOMPARE(t != nullptr, impr[size_t(e)]);
            if (!t) continue;
            // The country is indented 700 twips from the label corner, and the other lines start
            // at the corner.
            QCOMPARE(t->x, e == EPais ? X + 700.0 : double(X));
            QCOMPARE(t->y, y);
            // One sample label lower, with no gap: the sample's own heights.
            y += m[e].height;
        }
        for (const auto& t : p.texts) QVERIFY(!t.font.Strikethru);
    }

    // Deliberate mend: a failed or cancelled job is reported and thrown away
    // whole, and the next run goes through.
    void aFailedJobIsReported_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("clave");
        QTest::newRow("failed") << vb::kErrPrinter << "ErrorImpresionEtiqDirecc";
        QTest::newRow("cancelled") << vb::kErrPrintCancelled << "ImpresionCanceladaEtiqDirecc";
    }

    void aFailedJobIsReported() {
        QFETCH(int, error);
        QFETCH(QString, clave);
        vb::RecordingPrinter& p = vb::RecordPrinting();
        // The recorder makes ending the document fail with the given error, so the whole job is
        // lost.
        p.failEndDocWith = error;
        BotonImprimirHojasEtiquetas(Hojas(Fija(2), false), "30");
        QCOMPARE(mensajes_.size(), 1);
        // The report starts with the failure's or cancellation's own text, and the job is neither
        // left open nor counted as ended.
        QVERIFY(mensajes_[0].text.startsWith(ObtenerTexto(clave)));
        QVERIFY(!p.Printing());
        QCOMPARE(p.documentsEnded, 0);
        // With the failure cleared and No answered, the next sample run ends its document
        // normally, and the only new message is its question.
        p.failEndDocWith = 0;
        respuesta_ = vb::vbNo;
        BotonImprimirMuestraEtiquetas(Hojas(Fija(2), false));
        QCOMPARE(mensajes_.size(), 2);  // the question only
        QCOMPARE(p.documentsEnded, 1);
    }

    // One label and a full sheet through the PDF printer, read back by
    // their word boxes (points: twips / 20).
    void aPdfLabelAndAFullSheet() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("etiquetas.pdf");
        FormatoDireccion f = Formato(18, 10);
        f[ELinea1].FontName = "Times New Roman";
        const auto impr = Flags("111111");
        const MuestraDireccion m = Muestra(f, impr);
        HojasEtiquetas h;
        h.muestra = &m;
        h.formato = f;
        h.imprimir = impr;
        h.hoja = Fija(2);
        h.ultimaLinea = true;
        vb::PrintToPdf(pdf);
        QCOMPARE(ImprimirHojasEtiquetas(vb::printer(), h, "1"), ResultadoHojas::Impreso);
        QMap<QString, Caja> w;
        for (const auto& [t, c] : PalabrasPdf(pdf, 1)) w[t] = c;
        for (const char* s : {"EA4XYZ", "-", "Ana", "Mayor", "Madrid", "Apartado", "Spain"}) QVERIFY2(w.contains(s), s);
        // The corner of type 2's first label: x 0, y 283.5 rounded to 284 twips (14.2 points);
        // the block starts 4 mm (11.34 points) from the paper's left edge.
        const double izq = kMargenMinimoPapel / 20;
        // Within 1.5 points of the 4 mm minimum, to allow for the glyph's side bearing in the word
        // box.
        QVERIFY(qAbs(w["EA4XYZ"].xMin - izq) < 1.5);
        QVERIFY(qAbs(w["Mayor"].xMin - izq) < 1.5);
        QVERIFY2(w["EA4XYZ"].yMin >= 14 && w["EA4XYZ"].yMin < 19, qPrintable(QString::number(w["EA4XYZ"].yMin)));
        // The country 700 twips (35 points) in.
        QVERIFY(qAbs(w["Spain"].xMin - izq - 35) < 1.5);
        // Call and name stand on one bottom.
        QVERIFY(w["Ana"].yMin > w["EA4XYZ"].yMin + 3);
        QVERIFY(qAbs(w["Ana"].yMax - w["EA4XYZ"].yMax) < 1.5);
        // Each line one sample-label height below the one above, no gap.
        const double lineas[] = {w["Mayor"].yMin, w["Madrid"].yMin, w["Apartado"].yMin, w["Spain"].yMin};
        // The first address line starts one call-sign sample height below the corner of 284 twips,
        // offset by the font's own gap measured on the call sign.
        QVERIFY2(qAbs(lineas[0] - (284 + m[Lindicativo].height) / 20 - (w["EA4XYZ"].yMin - 284 / 20.)) < 1.5,
                 qPrintable(QString::number(lineas[0])));
        for (int e = ELinea1; e <= ELinea3; ++e) {
            const double paso = lineas[e - ELinea1 + 1] - lineas[e - ELinea1];
            // Word boxes start at each font's own ascent: compare with a tolerance of the larger font's.
            QVERIFY2(qAbs(paso - m[e].height / 20) < 4, qPrintable(QString("%1: %2").arg(e).arg(paso)));
        }

        // A full sheet: 24 labels on one page, each at its corner.
        QCOMPARE(ImprimirHojasEtiquetas(vb::printer(), h, "24"), ResultadoHojas::Impreso);
        // The test expects the PDF to hold only this second run: one page carrying all 24 call
        // signs.
        const QString info = Run("pdfinfo", {pdf});
        QVERIFY2(info.contains(QRegularExpression(R"(Pages:\s+1\b)")), qPrintable(info));
        std::vector<Caja> llamadas;
        for (const auto& [t, c] : PalabrasPdf(pdf, 1))
            if (t == "EA4XYZ") llamadas.push_back(c);
        QCOMPARE(llamadas.size(), size_t(24));
        // The gap between the first call sign's box top and its corner at 284 twips, which is then
        // taken off every label.
        const double dy = llamadas[0].yMin - 284 / 20.;  // the font's own offset above its box
        for (size_t k = 0; k < llamadas.size(); ++k) {
            // Type 2 has three columns, so label k sits in column k % 3 + 1 and row k / 3 + 1,
            // with x raised to the paper minimum as in the recorded runs.
            const EsquinaTwips e = EsquinaRedondeada(h.hoja, int(k) % 3 + 1, int(k) / 3 + 1);
            QVERIFY2(qAbs(llamadas[k].xMin - std::max(double(e.x), kMargenMinimoPapel) / 20.) < 1.5,
                     qPrintable(QString::number(k)));
            QVERIFY2(qAbs(llamadas[k].yMin - dy - e.y / 20.) < 1.0, qPrintable(QString::number(k)));
        }
    }
};

MAREL_TEST_MAIN(TestEtiquetasDireccion)
#include "tst_etiquetasdireccion.moc"
