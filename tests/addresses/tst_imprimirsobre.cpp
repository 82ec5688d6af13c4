/*
 * Tests envelope printing. A stored address is composed into a sample as the windows do, then
 * printed to a recording printer or to a PDF, and the test checks the page, the positions, colours
 * and fonts of each printed text, and the handling of a failed job. Helpers build a format, turn a
 * six-character flag string into print flags, make the sample, and read word boxes back from a
 * PDF. The PDF tests call pdfinfo and pdftotext; Run returns an empty string when a tool fails, so
 * a missing tool shows up as failed checks. cleanup clears the printer that RecordPrinting or
 * PrintToPdf set.
 */
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "PruebaPrincipal.h"
#include "addresses/AjusteTexto.h"
#include "addresses/ImprimirSobre.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "platform/MsgBox.h"

using namespace direcc;

namespace {

// Every element is printed in Arial 12; only the call sign's size and bold and the name's size
// vary, which is what decides the relative placement of the first row.
FormatoDireccion Formato(int tamIndicativo, int tamNombre) {
    FormatoDireccion f;
    for (int e = 0; e < kElementos; ++e) {
        f[e].YdImpr = true;
        f[e].FontName = QStringLiteral("Arial");
        f[e].FontSize = 12;
    }
    f[EIndicativo].FontSize = qint16(tamIndicativo);
    f[EIndicativo].FontBold = true;
    f[ENombre].FontSize = qint16(tamNombre);
    return f;
}

// Character i sets element i's flag, so "101111" prints everything but the name; the string needs
// at least kElementos characters.
std::array<bool, kElementos> Flags(const QString& unos) {
    std::array<bool, kElementos> f{};
    for (int i = 0; i < kElementos; ++i) f[size_t(i)] = unos[i] == QLatin1Char('1');
    return f;
}

// The sample of a stored address, laid out as the windows do before printing.
MuestraDireccion Muestra(const FormatoDireccion& f, const std::array<bool, kElementos>& imprimir) {
    MuestraDireccion m = MuestraInicial();
    // Indexed by element; the call sign's entry stays empty because its text comes from
    // in.indicativo, and the loop starts at ENombre.
    const char* textos[] = {"", "Ana", "Mayor", "Madrid", "Apartado", "Spain"};
    for (int e = ENombre; e <= EPais; ++e) PonerTexto(m[e], QString::fromLatin1(textos[e]));
    EntradaMuestra in;
    in.imprimir = imprimir;
    in.indicativo = QStringLiteral("EA4XYZ");
    ComponerMuestraDireccion(m, f, in);
    return m;
}

// Returns the first printed text equal to t, or nullptr when nothing matched; a text printed twice
// is found only once.
const vb::RecordingPrinter::PrintedText* Texto(const vb::RecordingPrinter& p, const QString& t) {
    for (const auto& x : p.texts)
        if (x.text == t) return &x;
    return nullptr;
}

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A run longer than 30 seconds or with a non-zero exit yields an empty string instead of
    // partial output.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct Caja {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points
};

// Reads the output of pdftotext -bbox one line per word, in points, with yMin as the word's top as
// the tests use it; the map is keyed by word, so a repeated word keeps its last box.
QMap<QString, Caja> PalabrasPdf(const QString& pdf) {
    QMap<QString, Caja> words;
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (const QString& line : Run("pdftotext", {"-bbox", pdf, "-"}).split('\n')) {
        const auto m = word.match(line);
        if (m.hasMatch())
            words[m.captured(5)] = {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                                    m.captured(4).toDouble()};
    }
    return words;
}

}  // namespace

class TestImprimirSobre : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> carpeta_;
    QList<vb::MessageRecord> mensajes_;

private slots:
    void init() {
        carpeta_ = std::make_unique<ProgramFolder>();
        AbrirBasesDePrueba(*carpeta_);
        mensajes_.clear();
        vb::SetMessageResponder([this](const vb::MessageRecord& m) {
            mensajes_ << m;
            return int(vb::vbOK);
        });
    }

    void cleanup() {
        vb::SetPrinter(nullptr);
        vb::SetMessageResponder({});
        CerrarBasesDePrueba();
        carpeta_.reset();
    }

    // The fixed places of every case of the first row, on the recording
    // surface. "fila" is where the name stands: "bottom" level with the
    // call's bottom, "top" on 2500.
    void places_data() {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<int>("tamIndicativo");
        QTest::addColumn<int>("tamNombre");
        QTest::addColumn<QString>("fila");
        // With a taller call sign, the name is lowered so the two bottoms meet; otherwise the name
        // starts at 2500.
        QTest::newRow("call sign taller") << "111111" << 18 << 10 << "bottom";
        QTest::newRow("name taller") << "111111" << 10 << 18 << "top";
        QTest::newRow("as tall") << "111111" << 12 << 12 << "top";
        // The name is lowered by the call sign's height even when the call sign is not printed,
        // which is why this row expects "bottom" with no call sign found.
        QTest::newRow("call sign not printed, name still follows the heights") << "011111" << 18 << 10 << "bottom";
        QTest::newRow("name not printed") << "101111" << 18 << 10 << "";
        QTest::newRow("neither: the address starts on the first row's top") << "001111" << 18 << 10 << "";
        QTest::newRow("line 2 hidden") << "110111" << 14 << 14 << "top";
        QTest::newRow("no line, no country") << "110000" << 14 << 10 << "bottom";
    }

    void places() {
        QFETCH(QString, flags);
        QFETCH(int, tamIndicativo);
        QFETCH(int, tamNombre);
        QFETCH(QString, fila);
        FormatoDireccion f = Formato(tamIndicativo, tamNombre);
        f[EIndicativo].FontColor = 0x0000FF;
        f[ENombre].FontColor = 0x00FF00;
        f[ELinea1].FontStrikethru = true;
        const auto impr = Flags(flags);
        const MuestraDireccion m = Muestra(f, impr);
        vb::RecordingPrinter& p = vb::RecordPrinting();
        // The sample m supplies the measured heights that places the name; the flags decide what
        // is printed.
        ImprimirSobre(p, m, f, impr);

        QCOMPARE(p.documentsEnded, 1);
        QCOMPARE(p.pages.size(), size_t(1));
        // The page is 9975 x 6840 twips, and the address is drawn at x 5000, starting from y 2500.
        QCOMPARE(p.pages[0].size, QSizeF(9975, 6840));
        const auto* ind = Texto(p, "EA4XYZ");
        const auto* guion = Texto(p, " - ");
        const auto* nom = Texto(p, "Ana");
        QCOMPARE(ind != nullptr, impr[EIndicativo]);
        QCOMPARE(guion != nullptr, impr[EIndicativo] && impr[ENombre]);
        QCOMPARE(nom != nullptr, impr[ENombre]);
        // Rows are laid top to bottom; each printed row advances y by its own height, and hidden
        // rows take no room.
        double y = 2500;  // where the next printed row starts
        if (ind) {
            QCOMPARE(ind->x, 5000.0);
            QCOMPARE(ind->y, 2500.0);
            // The stored 0x0000FF is printed as QColor(255, 0, 0).
            QCOMPARE(ind->color, QColor(255, 0, 0));
            y = 2500 + ind->height;
        }
        if (nom) {
            // For example, a call sign of 18 points and a name of 10 points put the name's top at
            // 2500 plus the difference of their sample label heights, measured by the sample
            // rather than the printer.
            const double top = fila == "bottom" ? 2500 + m[Lindicativo].height - m[LNombre].height : 2500.0;
            QCOMPARE(nom->y, top);
            QCOMPARE(nom->color, QColor(0, 255, 0));
            if (guion) {
                // Black, in the name's font and place, right after the call.
                QCOMPARE(guion->x, 5000 + ind->width);
                QCOMPARE(guion->y, top);
                QCOMPARE(guion->color, QColor(Qt::black));
                QCOMPARE(guion->font, nom->font);
                QCOMPARE(nom->x, guion->x + guion->width);
                // The bottoms line up, as the sample labels measure them, when the call is the taller.
                if (fila == "bottom") QCOMPARE(nom->y + m[LNombre].height, ind->y + m[Lindicativo].height);
            } else {
                // With no call sign or separator before it, the name starts at the left edge of
                // the address.
                QCOMPARE(nom->x, 5000.0);
            }
            y = top + nom->height;
        }
        const char* lineas[] = {"", "", "Mayor", "Madrid", "Apartado", "Spain"};
        for (int e = ELinea1; e <= EPais; ++e) {
            const auto* t = Texto(p, lineas[e]);
            QCOMPARE(t != nullptr, impr[size_t(e)]);
            if (!t) continue;
            // The country is indented 700 twips beyond the other lines.
            QCOMPARE(t->x, e == EPais ? 5700.0 : 5000.0);
            QCOMPARE(t->y, y);
            y += t->height;
        }
        for (const auto& t : p.texts) QVERIFY(!t.font.Strikethru);
    }

    void colourModeCountsAllSixColours_data() {
        QTest::addColumn<int>("elemento");
        QTest::addColumn<qint32>("color");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<int>("modo");
        QTest::newRow("all black") << 0 << 0 << "111111" << vb::vbPRCMMonochrome;
        QTest::newRow("a coloured line") << int(ELinea2) << 0x800000 << "111111" << vb::vbPRCMColor;
        // The page is monochrome only when all six colours are black; a coloured element that is
        // not printed still switches the page to colour.
        QTest::newRow("a coloured element not printed") << int(EPais) << 0x10 << "111110" << vb::vbPRCMColor;
    }

    void colourModeCountsAllSixColours() {
        QFETCH(int, elemento);
        QFETCH(qint32, color);
        QFETCH(QString, flags);
        QFETCH(int, modo);
        FormatoDireccion f = Formato(12, 12);
        f[elemento].FontColor = color;
        vb::RecordingPrinter& p = vb::RecordPrinting();
        ImprimirSobre(p, Muestra(f, Flags(flags)), f, Flags(flags));
        QCOMPARE(p.pages.at(0).colorMode, modo);
    }

    // Deliberate mend: a job that fails is reported and thrown away, and the
    // next envelope goes through.
    void aFailedJobIsReported_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("clave");
        QTest::newRow("failed") << vb::kErrPrinter << "ErrorImpresionSobre";
        QTest::newRow("cancelled") << vb::kErrPrintCancelled << "ImpresionCanceladaSobre";
    }

    void aFailedJobIsReported() {
        QFETCH(int, error);
        QFETCH(QString, clave);
        const FormatoDireccion f = Formato(12, 12);
        vb::RecordingPrinter& p = vb::RecordPrinting();
        // EndDoc of this job fails with the given error; the message text must start with the text
        // stored under clave.
        p.failEndDocWith = error;
        BotonImprimirSobre(Muestra(f, f.Flags()), f, f.Flags());
        QCOMPARE(mensajes_.size(), 1);
        QVERIFY(mensajes_[0].text.startsWith(ObtenerTexto(clave)));
        // After the failure, no job is left open, so the next envelope starts a fresh document.
        QVERIFY(!p.Printing());
        p.failEndDocWith = 0;
        BotonImprimirSobre(Muestra(f, f.Flags()), f, f.Flags());
        QCOMPARE(mensajes_.size(), 1);
        // The second envelope prints without a message, and only it counts as ended, so the failed
        // job was never counted.
        QCOMPARE(p.documentsEnded, 1);
    }

    void aPdfEnvelope() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("sobre.pdf");
        FormatoDireccion f = Formato(20, 10);
        f[ELinea1].FontName = "Times New Roman";
        const auto impr = Flags("111011");
        vb::PrintToPdf(pdf);
        ImprimirSobre(vb::printer(), Muestra(f, impr), f, impr);
        // 9975 x 6840 twips are 498.75 x 342 points; Qt writes whole points.
        const QString info = Run("pdfinfo", {pdf});
        QVERIFY2(info.contains(QRegularExpression(R"(Page size:\s+(498\.75|499) x 342 pts)")), qPrintable(info));
        const QMap<QString, Caja> w = PalabrasPdf(pdf);
        for (const char* s : {"EA4XYZ", "-", "Ana", "Mayor", "Apartado", "Spain"}) QVERIFY2(w.contains(s), s);
        QVERIFY(!w.contains("Madrid"));
        // 5000 twips are 250 points, the country 700 twips (35 points) further in.
        QVERIFY(qAbs(w["EA4XYZ"].xMin - 250) < 1.5);
        QVERIFY(qAbs(w["Mayor"].xMin - 250) < 1.5);
        QVERIFY(qAbs(w["Spain"].xMin - 285) < 1.5);
        // The call's top at 2500 twips (125 points); the name's bottom level with it.
        QVERIFY(w["EA4XYZ"].yMin >= 124 && w["EA4XYZ"].yMin < 130);
        // The 10-point name's top lies more than 3 points below the 20-point call sign's top while
        // their bottoms meet.
        QVERIFY(w["Ana"].yMin > w["EA4XYZ"].yMin + 3);
        QVERIFY(qAbs(w["Ana"].yMax - w["EA4XYZ"].yMax) < 1.5);
        QVERIFY(w["-"].xMin > w["EA4XYZ"].xMax && w["-"].xMax < w["Ana"].xMin);
        // Line 2 is not printed and takes no room: line 3 follows line 1.
        QVERIFY(w["Mayor"].yMin > w["Ana"].yMax);
        const double paso = w["Apartado"].yMin - w["Mayor"].yMin;
        // One row of 12-point Arial steps between 10 and 18 points down.
        QVERIFY2(paso > 10 && paso < 18, qPrintable(QString::number(paso)));
    }

    // Deliberate mend: a 46-character name and a 54-character line move the
    // whole address left, aligned as before, and a line wider than the
    // envelope is shrunk and cut: every word lies on the envelope, at least
    // 4 mm from its edges.
    void aLongAddressStaysOnTheEnvelope() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("sobre-largo.pdf");
        const FormatoDireccion f = Formato(14, 12);
        const auto impr = Flags("111111");
        MuestraDireccion m = MuestraInicial();
        const QString textos[] = {"",
                                  "Maria Dolores Fernandez Villanueva de la Sierra",
                                  "Avenida de los Descubridores del Nuevo Mundo 1234 5B-2",
                                  "Urbanizacion Los Almendros",
                                  "Poligono Industrial de las Cuarenta y Cuatro Naves del Camino Viejo, "
                                  "Parcela Numero Ciento Doce",
                                  "Espanya"};
        for (int e = ENombre; e <= EPais; ++e) PonerTexto(m[e], textos[e]);
        EntradaMuestra in;
        in.imprimir = impr;
        in.indicativo = QStringLiteral("EA4XYZ");
        ComponerMuestraDireccion(m, f, in);
        vb::PrintToPdf(pdf);
        ImprimirSobre(vb::printer(), m, f, impr);
        const QMap<QString, Caja> w = PalabrasPdf(pdf);
        for (const char* s : {"EA4XYZ", "Maria", "Sierra", "Avenida", "5B-2", "Urbanizacion", "Poligono", "Espanya"})
            QVERIFY2(w.contains(s), s);
        // kMargenMinimoPapel and the envelope sizes are in twips; dividing by 20 gives points, the
        // unit of the word boxes.
        const double margen = kMargenMinimoPapel / 20;
        for (auto it = w.begin(); it != w.end(); ++it) {
            const Caja& c = it.value();
            // Each word's box must lie inside the page less the margin, with half a point allowed
            // for rounding.
            QVERIFY2(c.xMin >= margen - 0.5 && c.xMax <= kAnchoSobre / 20 - margen + 0.5 && c.yMin >= margen - 0.5 &&
                         c.yMax <= kAltoSobre / 20 - margen + 0.5,
                     qPrintable(QString("%1 at %2-%3").arg(it.key()).arg(c.xMin).arg(c.xMax)));
        }
        // Moved left, no further than 2500 twips (125 points), still aligned.
        const double izquierda = w["EA4XYZ"].xMin;
        // The call sign, and with it the whole address, starts left of 250 points but not before
        // 125.
        QVERIFY2(izquierda < 249 && izquierda >= 124, qPrintable(QString::number(izquierda)));
        QVERIFY(qAbs(w["Avenida"].xMin - izquierda) < 1.5);
        QVERIFY(qAbs(w["Poligono"].xMin - izquierda) < 1.5);
        // The country keeps its 35-point indent from the shifted left edge.
        QVERIFY(qAbs(w["Espanya"].xMin - izquierda - 35) < 1.5);
        // The line too wide even so is printed smaller than its neighbours,
        // and the rows keep their steps.
        const double alto = w["Avenida"].yMax - w["Avenida"].yMin;
        // The shrunk line's words are more than a point shorter than those of a line printed at
        // full size.
        QVERIFY(w["Poligono"].yMax - w["Poligono"].yMin < alto - 1);
        QVERIFY(w["Urbanizacion"].yMin > w["Avenida"].yMax - 1);
        QVERIFY(w["Espanya"].yMin > w["Poligono"].yMax - 1);
    }
};

MAREL_TEST_MAIN(TestImprimirSobre)
#include "tst_imprimirsobre.moc"
