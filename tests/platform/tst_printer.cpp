/*
 * Checks the vb::Printer surface in two forms: a RecordingPrinter that keeps every text, line,
 * picture and page as data, and the program's printer, which can be pointed at a PDF file. The
 * tests cover font mapping and measuring, how Print and PrintOnLine move the position, paper sizes
 * in twips, refused settings, page and document numbering, and which target a job picks from the
 * printer list. The PDF tests print one sequence into both the PDF printer and a recording. They
 * then read the file back with pdftotext, pdffonts and pdfinfo and compare its point values, times
 * 20, with the recorded twips. init and cleanup reset the global printer, list provider, dialog
 * responder and chosen printer so that each test starts from the defaults.
 */
#include <QFontInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "BasesDePrueba.h"
#include "platform/Dialogs.h"
#include "platform/Impresoras.h"
#include "platform/Printer.h"

namespace {

// Only name, size and bold are set; italic, underline and strikethru keep the PrinterFont
// defaults.
vb::PrinterFont Fuente(const QString& name, double size, bool bold = false) {
    vb::PrinterFont f;
    f.Name = name;
    f.Size = size;
    f.Bold = bold;
    return f;
}

// One page of texts in four faces, a line and a second landscape page,
// printed the same way on every surface that is compared.
void ImprimirPrueba(vb::Printer& p) {
    // Positions are in twips, 1440 to the inch and 20 to the point, so 1440 is one inch from the
    // left and top edges.
    p.SetPaperSize(vb::vbPRPSA4);
    p.SetFont(Fuente("Courier New", 10));
    p.SetCurrentX(1440);
    p.SetCurrentY(1440);
    p.PrintOnLine("MONOSPACED");
    p.SetFont(Fuente("Times New Roman", 14));
    p.PrintOnLine(" Serif");
    p.SetFont(Fuente("MS Sans Serif", 8));
    p.SetCurrentX(2880);
    p.SetCurrentY(4320);
    // Print draws at the current position and then drops a line, so "Nextline" lands one line
    // lower at X 0.
    p.Print("Sansline");
    p.Print("Nextline");
    p.SetFont(Fuente("Impact", 20));
    p.SetTextColor(QColor(200, 0, 0));
    p.SetCurrentX(720);
    p.SetCurrentY(7200);
    p.PrintOnLine("HEAVY");
    p.Line(720, 8000, 5000, 8000);
    // Orientation is set before NewPage so the second page comes out landscape; pdfinfo later
    // expects page 2 to measure 842 x 595 points.
    p.SetOrientation(vb::vbPRORLandscape);
    p.NewPage();
    p.SetFont(Fuente("Courier New", 12));
    p.SetCurrentX(10000);
    p.SetCurrentY(2000);
    p.PrintOnLine("WIDE");
    p.EndDoc();
}

// Gives an empty string when the program cannot start, runs past 30 s or exits with a non-zero
// code, so callers then find no words instead of failing here.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Page counted from 1 and the top-left corner of a word's box, in PDF points.
struct Palabra {
    int page = 0;
    double xMin = 0, yMin = 0;
};

// Words of a PDF with their boxes in points, through pdftotext -bbox.
QMap<QString, Palabra> PalabrasPdf(const QString& pdf) {
    // Keyed by the word's text, so a repeated word keeps only its last box; ImprimirPrueba prints
    // six different words for this reason.
    QMap<QString, Palabra> words;
    const QString html = Run("pdftotext", {"-bbox", pdf, "-"});
    const QRegularExpression page("<page ");
    // Expects xMin before yMin in each word tag, as pdftotext -bbox writes them.
    const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
    int pageNo = 0;
    for (const QString& line : html.split('\n')) {
        // Each page tag raises the count, so words of the first page get page 1.
        if (line.contains(page)) ++pageNo;
        const auto m = word.match(line);
        if (m.hasMatch()) words[m.captured(3)] = {pageNo, m.captured(1).toDouble(), m.captured(2).toDouble()};
    }
    return words;
}

}  // namespace

// QtTest runs each private slot as one test, with init before it and cleanup after it.
class TestPrinter : public QObject {
    Q_OBJECT

private slots:
    // Drops any printer a previous test installed, so vb::printer() starts again from its default.
    void init() { vb::SetPrinter(nullptr); }
    // Also clears the list provider, dialog responder and chosen printer, which the job-target
    // tests replace.
    void cleanup() {
        vb::SetPrinter(nullptr);
        vb::SetPrinterListProvider({});
        vb::SetDialogResponder({});
        vb::EstablecerImpresoraActual(QString());
    }

    // Each row gives the requested name, the prefix the resolved family must have, and whether the
    // resolved face is bold.
    void fontsMapToInstalledFaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans" << false;
        QTest::newRow("letter case does not matter") << "Courier new"
                                                     << "Liberation Mono" << false;
        QTest::newRow("Courier New") << "Courier New"
                                     << "Liberation Mono" << false;
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif" << false;
        // Impact has no installed match of its own and must come out as bold DejaVu Sans; pdffonts
        // later expects DejaVuSansCondensed-Bold.
        QTest::newRow("Impact is a bold condensed sans") << "Impact"
                                                         << "DejaVu Sans" << true;
        QTest::newRow("an empty name prints in the sans face") << ""
                                                               << "Liberation Sans" << false;
    }

    // QFontInfo reports the face the system actually resolved, so this test needs the Liberation
    // and DejaVu fonts installed.
    void fontsMapToInstalledFaces() {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(bool, bold);
        const QFont font = vb::QtFont(Fuente(name, 12));
        const QFontInfo info(font);
        // startsWith accepts a family name that carries a suffix after the expected prefix.
        QVERIFY2(info.family().startsWith(family), qPrintable(info.family()));
        QCOMPARE(info.bold(), bold);
        QCOMPARE(font.pointSizeF(), 12.0);
    }

    // Measures are kept per font: each change of a property measures anew,
    // and going back to a font gives its first measures again.
    void measuresFollowEveryFontChange_data() {
        // cambio picks the single property that differs from the base font: 0 size 10 to 20, 1
        // bold, 2 size 10 to 10.5, 3 the name.
        QTest::addColumn<int>("cambio");
        QTest::newRow("size") << 0;
        QTest::newRow("bold") << 1;
        // A measure store keyed on whole points would treat 10 and 10.5 as one font and fail this
        // row.
        QTest::newRow("half a point") << 2;
        QTest::newRow("name") << 3;
    }

    void measuresFollowEveryFontChange() {
        QFETCH(int, cambio);
        const vb::PrinterFont base = Fuente("MS Sans Serif", 10);
        vb::PrinterFont otra = base;
        switch (cambio) {
            case 0:
                otra.Size = 20;
                break;
            case 1:
                otra.Bold = true;
                break;
            case 2:
                otra.Size = 10.5;
                break;
            default:
                otra.Name = QStringLiteral("Courier New");
                break;
        }
        const QString texto = QStringLiteral("Wm 12:34 jn11");
        vb::RecordingPrinter p;
        p.SetFont(base);
        // Both measuring paths are checked: the printer's TextWidth for its current font and the
        // free TextSizeTwips for any font.
        const double ancho = p.TextWidth(texto);
        const QSizeF suelto = vb::TextSizeTwips(base, texto);
        p.SetFont(otra);
        QVERIFY(p.TextWidth(texto) != ancho);
        QVERIFY(vb::TextSizeTwips(otra, texto) != suelto);
        // Doubling the size from 10 to 20 points must raise the line height above 1.5 times that
        // of the base font.
        if (cambio == 0) QVERIFY(p.TextHeight() > 1.5 * vb::TextSizeTwips(base, QStringLiteral("x")).height());
        // Many other texts measured in between do not change the first ones.
        for (int i = 0; i < 10000; ++i) (void)p.TextWidth(QString::number(i));
        p.SetFont(base);
        QCOMPARE(p.TextWidth(texto), ancho);
        QCOMPARE(vb::TextSizeTwips(base, texto), suelto);
        // The extra line "W" is narrower than the first line, so the width stays that of the
        // widest line.
        QCOMPARE(p.TextWidth(texto + QStringLiteral("\nW")), ancho);
    }

    void printOnLineAndPrintMoveThePosition() {
        vb::RecordingPrinter p;
        p.SetFont(Fuente("Courier New", 10));
        p.SetCurrentX(500);
        p.SetCurrentY(700);
        const double w = p.TextWidth("ABC");
        const double h = p.TextHeight();
        // A monospaced face of 10 points: 6 points (120 twips) a letter, a line a little over 10 points.
        QVERIFY(std::abs(w - 360) < 2);
        QVERIFY(h > 200 && h < 260);

        p.PrintOnLine("ABC");
        // PrintOnLine moves X on by the text's width and leaves Y where it was.
        QCOMPARE(p.CurrentX(), 500 + w);
        QCOMPARE(p.CurrentY(), 700.0);
        // An empty text records nothing and does not move the position.
        p.PrintOnLine("");
        QCOMPARE(p.CurrentX(), 500 + w);
        QCOMPARE(int(p.texts.size()), 1);

        // Print draws at X 500 + w, then returns X to 0 and moves Y down by one line height.
        p.Print("DE");
        QCOMPARE(p.CurrentX(), 0.0);
        QCOMPARE(p.CurrentY(), 700 + h);
        // Print with no text only moves down one line.
        p.Print();
        QCOMPARE(p.CurrentY(), 700 + 2 * h);
        QCOMPARE(p.TextHeight("one\ntwo"), 2 * h);

        QCOMPARE(int(p.texts.size()), 2);
        QCOMPARE(p.texts[0].x, 500.0);
        QCOMPARE(p.texts[0].y, 700.0);
        QCOMPARE(p.texts[1].x, 500 + w);
        QCOMPARE(p.texts[1].text, QString("DE"));
        QCOMPARE(p.texts[1].font.Name, QString("Courier New"));
    }

    void textsKeepTheirFontAndColourLinesTheirs() {
        vb::RecordingPrinter p;
        p.SetFontName("Times New Roman");
        p.SetFontSize(9.75);
        p.SetFontBold(true);
        p.SetFontItalic(true);
        p.SetFontUnderline(true);
        p.SetFontStrikethru(true);
        // SetTextColor gives back the previous colour, which is black by default.
        const QColor before = p.SetTextColor(QColor(0, 0, 255));
        QCOMPARE(before, QColor(Qt::black));
        p.PrintOnLine("x");
        // A line leaves the current position at its end point, here (300, 20).
        p.Line(10, 20, 300, 20, QColor(Qt::red));
        QCOMPARE(p.CurrentX(), 300.0);
        QCOMPARE(p.CurrentY(), 20.0);

        const auto& t = p.texts.at(0);
        QCOMPARE(t.font.Size, 9.75);
        QVERIFY(t.font.Bold && t.font.Italic && t.font.Underline && t.font.Strikethru);
        QCOMPARE(t.color, QColor(0, 0, 255));
        const auto& l = p.lines.at(0);
        // Comparing as rectangles checks all four coordinates in a single compare.
        QCOMPARE(QRectF(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2)), QRectF(QPointF(10, 20), QPointF(300, 20)));
        QCOMPARE(l.color, QColor(Qt::red));
        // A size of zero is refused with kErrInvalidPropertyValue.
        QCOMPARE(NumeroDeError([&] { p.SetFontSize(0); }), vb::kErrInvalidPropertyValue);
    }

    void paperSizes_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        // A4 is 210 x 297 mm: 210 / 25.4 * 1440 = 11905.5 twips and 297 / 25.4 * 1440 = 16837.8
        // twips; landscape swaps them.
        QTest::newRow("A4 portrait") << vb::vbPRPSA4 << vb::vbPRORPortrait << 11905.5 << 16837.8;
        QTest::newRow("A4 landscape") << vb::vbPRPSA4 << vb::vbPRORLandscape << 16837.8 << 11905.5;
        // 8.5 in * 1440 = 12240 and 12 in * 1440 = 17280 twips.
        QTest::newRow("German fanfold 8.5 x 12 in")
            << vb::vbPRPSFanfoldStdGerman << vb::vbPRORPortrait << 12240.0 << 17280.0;
        // Letter is 8.5 x 11 in, giving 11 * 1440 = 15840 twips high.
        QTest::newRow("Letter") << vb::vbPRPSLetter << vb::vbPRORPortrait << 12240.0 << 15840.0;
    }

    void paperSizes() {
        QFETCH(int, code);
        QFETCH(int, orientation);
        QFETCH(double, width);
        QFETCH(double, height);
        vb::RecordingPrinter p;
        p.SetPaperSize(code);
        p.SetOrientation(orientation);
        QCOMPARE(p.PaperSize(), code);
        QVERIFY2(std::abs(p.Width() - width) < 1, qPrintable(QString::number(p.Width())));
        QVERIFY2(std::abs(p.Height() - height) < 1, qPrintable(QString::number(p.Height())));
        // ScaleWidth equals Width, so the default scale is twips.
        QCOMPARE(p.ScaleWidth(), p.Width());
    }

    void refusedSettingsKeepWhatWasThere() {
        vb::RecordingPrinter p;
        // refusedPapers makes the recording reject that paper the way a printer could, and the
        // Letter set before must stay.
        p.refusedPapers = {vb::vbPRPSFanfoldStdGerman};
        p.SetPaperSize(vb::vbPRPSLetter);
        QCOMPARE(NumeroDeError([&] { p.SetPaperSize(vb::vbPRPSFanfoldStdGerman); }), vb::kErrInvalidPropertyValue);
        QCOMPARE(p.PaperSize(), vb::vbPRPSLetter);
        QCOMPARE(NumeroDeError([&] { p.SetPaperSize(12345); }), vb::kErrInvalidPropertyValue);
        // vbPRPSUser cannot be set by code; it only follows from setting a width or height, as
        // pageOfItsOwnSize shows.
        QCOMPARE(NumeroDeError([&] { p.SetPaperSize(vb::vbPRPSUser); }), vb::kErrInvalidPropertyValue);
        // Colour mode 3 and orientation 0 are out of range; the defaults, colour and portrait,
        // stay in place.
        QCOMPARE(NumeroDeError([&] { p.SetColorMode(3); }), vb::kErrInvalidPropertyValue);
        QCOMPARE(NumeroDeError([&] { p.SetOrientation(0); }), vb::kErrInvalidPropertyValue);
        QCOMPARE(p.ColorMode(), vb::vbPRCMColor);
        QCOMPARE(p.Orientation(), vb::vbPRORPortrait);
    }

    void pageOfItsOwnSize() {
        vb::RecordingPrinter p;
        // Setting a height and a width of its own switches the paper to vbPRPSUser, and each page
        // is recorded at that size.
        p.SetHeight(6840);
        p.SetWidth(9975);
        QCOMPARE(p.PaperSize(), vb::vbPRPSUser);
        QCOMPARE(p.Width(), 9975.0);
        QCOMPARE(p.Height(), 6840.0);
        p.PrintOnLine("envelope");
        p.EndDoc();
        QCOMPARE(p.pages.at(0).size, QSizeF(9975, 6840));
        // A width of 100 twips is refused.
        QCOMPARE(NumeroDeError([&] { p.SetWidth(100); }), vb::kErrInvalidPropertyValue);
    }

    void pagesAndDocuments() {
        vb::RecordingPrinter p;
        p.EndDoc();  // nothing printed: no document
        QCOMPARE(p.documentsEnded, 0);
        QCOMPARE(p.Page(), 0);

        p.SetColorMode(vb::vbPRCMMonochrome);
        // The first output opens a document and page 1.
        p.PrintOnLine("one");
        QCOMPARE(p.Page(), 1);
        p.SetPaperSize(vb::vbPRPSFanfoldStdGerman);  // applies from the next page
        p.NewPage();
        // NewPage returns X to 0.
        QCOMPARE(p.CurrentX(), 0.0);
        p.PrintOnLine("two");
        p.EndDoc();
        QCOMPARE(p.documentsEnded, 1);
        // Once the document ends, Page() is 0 again until the next output.
        QCOMPARE(p.Page(), 0);
        QCOMPARE(int(p.pages.size()), 2);
        // The first page keeps the default A4 and the monochrome mode set before printing began.
        QCOMPARE(p.pages[0].paperSize, vb::vbPRPSA4);
        QCOMPARE(p.pages[0].colorMode, vb::vbPRCMMonochrome);
        QCOMPARE(p.pages[1].paperSize, vb::vbPRPSFanfoldStdGerman);
        QCOMPARE(p.texts[1].page, 2);

        p.PrintOnLine("thrown away");
        // KillDoc counts as killed, not ended; the text was still recorded, with document number
        // 2.
        p.KillDoc();
        QCOMPARE(p.documentsKilled, 1);
        QCOMPARE(p.documentsEnded, 1);
        QCOMPARE(p.texts.back().document, 2);

        p.PrintOnLine("fails");
        // failEndDocWith makes the next EndDoc raise that error.
        p.failEndDocWith = vb::kErrPrinter;
        QCOMPARE(NumeroDeError([&] { p.EndDoc(); }), vb::kErrPrinter);
        QVERIFY(!p.Printing());  // the failed job is closed, the next one starts anew
        p.PrintOnLine("again");
        // Every job that started is numbered: 1 ended, 2 killed, 3 failed, so the new one is 4.
        QCOMPARE(p.texts.back().document, 4);
        QCOMPARE(p.texts.back().page, 1);
    }

    void aLinePastTheFootGoesToTheNextPage() {
        vb::RecordingPrinter p;
        p.SetFont(Fuente("Courier New", 10));
        const double h = p.TextHeight();
        // Half a line above the foot leaves no room for a whole line, so Print puts "last" at Y 0
        // on page 2, since no margins are set.
        p.SetCurrentY(p.Height() - h / 2);
        p.Print("last");
        QCOMPARE(p.texts.back().page, 2);
        QCOMPARE(p.texts.back().y, 0.0);
    }

    void pictures() {
        vb::RecordingPrinter p;
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::green);
        // With no size given, 40 x 20 pixels become 600 x 300 twips, 15 twips a pixel (1440 / 96).
        p.PaintPicture(picture, 0, 400);
        // A size that is given is kept as it is.
        p.PaintPicture(picture, 100, 200, 3000, 1500);
        QCOMPARE(p.pictures.at(0).width, 600.0);
        QCOMPARE(p.pictures.at(0).height, 300.0);
        QCOMPARE(p.pictures.at(0).y, 400.0);
        QCOMPARE(p.pictures.at(1).width, 3000.0);
        QCOMPARE(p.pictures.at(0).pixels, QSize(40, 20));
        // An empty image is refused.
        QCOMPARE(NumeroDeError([&] { p.PaintPicture(QImage(), 0, 0); }), vb::kErrInvalidPropertyValue);
    }

    void theProgramsPrinterCanBePointedElsewhere() {
        // RecordPrinting installs a recording as the program's printer and returns it, so
        // vb::printer() is that same object.
        vb::RecordingPrinter& recording = vb::RecordPrinting();
        QCOMPARE(&vb::printer(), static_cast<vb::Printer*>(&recording));
        vb::printer().PrintOnLine("through the program's printer");
        QCOMPARE(recording.texts.size(), size_t(1));
        // Clearing the printer makes vb::printer() give a different object again.
        vb::SetPrinter(nullptr);
        QVERIFY(&vb::printer() != static_cast<vb::Printer*>(&recording));
    }

    // A text that comes again is drawn again in the font and at the place of
    // its own call, not those of its first drawing.
    void pdfRepeatedTextsKeepTheirFontAndPlace() {
        // Skipped when pdftotext is missing, since the file cannot be read back.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("poppler-utils is not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath("repetido.pdf");
        // One drawing of the word: its font, its position in twips and whether a new page starts
        // before it.
        struct Vez {
            vb::PrinterFont font;
            double x, y;
            bool nuevaPagina;
        };
        vb::PrinterFont subrayada = Fuente("Courier New", 10);
        subrayada.Underline = true;
        // Each font twice or more, the fonts taking turns (a text is drawn
        // from its glyphs from its second time on), each word below the one
        // before, as the words of the PDF are read.
        const std::vector<Vez> veces = {{Fuente("Courier New", 10), 1440, 1440, false},
                                        {Fuente("Times New Roman", 20), 1440, 3000, false},
                                        {Fuente("Courier New", 10), 5000, 5000, false},
                                        {Fuente("Times New Roman", 20), 6000, 7000, false},
                                        {Fuente("Courier New", 10, true), 2000, 9000, false},
                                        {Fuente("Courier New", 10), 1440, 11000, false},
                                        {subrayada, 3000, 2000, true},
                                        {subrayada, 3000, 4000, false}};
        // From here vb::printer() writes into the PDF file.
        vb::PrintToPdf(pdf);
        vb::RecordingPrinter recording;
        // The same drawings go to the PDF and to the recording; the recording supplies the
        // expected position and width of each.
        for (vb::Printer* p : {&vb::printer(), static_cast<vb::Printer*>(&recording)}) {
            for (const Vez& v : veces) {
                if (v.nuevaPagina) p->NewPage();
                p->SetFont(v.font);
                p->SetCurrentX(v.x);
                p->SetCurrentY(v.y);
                p->PrintOnLine("Repeat");
            }
            p->EndDoc();
        }
        vb::SetPrinter(nullptr);
        const QString html = Run("pdftotext", {"-bbox", pdf, "-"});
        // Only the "Repeat" boxes are taken; their point values times 20 give twips.
        const QRegularExpression word(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">Repeat</word>)re");
        std::vector<QRectF> cajas;
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            cajas.push_back(QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) * 20,
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()) * 20));
        }
        // The n-th box pairs with the n-th recorded text because each word lies below the one
        // before on its page.
        QCOMPARE(cajas.size(), veces.size());
        for (size_t i = 0; i < veces.size(); ++i) {
            const auto& t = recording.texts.at(i);
            // The left edge may differ by 30 twips (1.5 points); the top may sit 40 twips above
            // the position and up to half the text height below it.
            QVERIFY2(std::abs(cajas[i].left() - t.x) < 30, qPrintable(QString::number(i)));
            QVERIFY2(cajas[i].top() >= t.y - 40 && cajas[i].top() < t.y + t.height / 2, qPrintable(QString::number(i)));
            QVERIFY2(std::abs(cajas[i].width() - t.width) < 40,
                     qPrintable(QString("%1: %2 against %3").arg(i).arg(cajas[i].width()).arg(t.width)));
        }
    }

    void pdfHoldsTheTextsInTheirFontsWhereTheRecordingPutsThem() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("poppler-utils is not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath("prueba.pdf");
        vb::PrintToPdf(pdf);
        // Pointing at a PDF file makes the device name "PDF".
        QCOMPARE(vb::printer().DeviceName(), QString("PDF"));
        ImprimirPrueba(vb::printer());
        vb::RecordingPrinter recording;
        ImprimirPrueba(recording);

        const QString fonts = Run("pdffonts", {pdf});
        // The four faces the font mapping resolves for Courier New, Times New Roman, MS Sans Serif
        // and Impact.
        for (const char* face : {"LiberationMono", "LiberationSerif", "LiberationSans", "DejaVuSansCondensed-Bold"})
            QVERIFY2(fonts.contains(face), qPrintable(fonts));

        const QString info = Run("pdfinfo", {"-f", "1", "-l", "2", pdf});
        // A4 is about 595.3 x 841.9 points, so a height of either 841 or 842 is accepted.
        QVERIFY2(info.contains(QRegularExpression(R"(Page\s+1 size:\s+595(\.\d+)? x 84[12])")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(R"(Page\s+2 size:\s+84[12](\.\d+)? x 595)")), qPrintable(info));

        const auto words = PalabrasPdf(pdf);
        // Six texts: MONOSPACED, " Serif", Sansline, Nextline, HEAVY and WIDE.
        QCOMPARE(int(recording.texts.size()), 6);
        for (const auto& t : recording.texts) {
            // Trimmed because " Serif" begins with a blank, which pdftotext does not report as
            // part of the word.
            const QString first = t.text.trimmed();
            QVERIFY2(words.contains(first), qPrintable(first));
            const Palabra& w = words[first];
            QCOMPARE(w.page, t.page);
            // The left edge: the PDF counts points, the recording twips; a leading blank shifts the word.
            vb::RecordingPrinter measure;
            measure.SetFont(t.font);
            const double x = t.x + (t.text.startsWith(' ') ? measure.TextWidth(" ") : 0);
            QVERIFY2(std::abs(w.xMin * 20 - x) < 30,
                     qPrintable(QString("%1: %2 against %3").arg(first).arg(w.xMin * 20).arg(x)));
            // The top: the text's top edge stands at the position, the word's box starts a little below it.
            QVERIFY2(w.yMin * 20 >= t.y - 40 && w.yMin * 20 < t.y + t.height / 2,
                     qPrintable(QString("%1: %2 against %3").arg(first).arg(w.yMin * 20).arg(t.y)));
        }
        vb::SetPrinter(nullptr);
    }

    // Where a job goes is decided from the printer list read as it starts.
    void aJobGoesWhereThePrinterListSaysWhenItStarts_data() {
        // Each row gives the installed printers, the chosen name and the target the job must take.
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("target");
        // kImpresoraPdf names the PDF-file target, both as a choice and as a result.
        const QString pdf = vb::kImpresoraPdf;
        QTest::newRow("no printer") << QStringList{} << "" << pdf;
        QTest::newRow("the chosen one gone, none left") << QStringList{} << "Laser" << pdf;
        QTest::newRow("the chosen one") << QStringList{"Laser", "Tinta"} << "Tinta"
                                        << "Tinta";
        // A chosen printer that is no longer listed falls back to the first printer in the list.
        QTest::newRow("the chosen one gone: the first") << QStringList{"Laser", "Tinta"} << "Vieja"
                                                        << "Laser";
        // No choice at all also gives the first printer listed.
        QTest::newRow("the system's default") << QStringList{"Laser"} << ""
                                              << "Laser";
        QTest::newRow("the PDF file chosen") << QStringList{"Laser"} << pdf << pdf;
    }
    void aJobGoesWhereThePrinterListSaysWhenItStarts() {
        QFETCH(QStringList, installed);
        QFETCH(QString, chosen);
        QStringList list;
        // The provider captures the list by reference, so each call reads its current contents;
        // with it still empty the job goes to the PDF file.
        vb::SetPrinterListProvider([&list] { return list; });
        QCOMPARE(vb::ImpresoraDelTrabajo(chosen), vb::kImpresoraPdf);
        // A printer installed while the program runs is seen at once.
        list = installed;
        // QTEST compares against the row's "target" column.
        QTEST(vb::ImpresoraDelTrabajo(chosen), "target");
    }

    // With no printer installed, or the PDF file chosen, the job asks for a
    // PDF file as it starts and prints into it.
    void withoutAPrinterTheJobGoesIntoAPdfFile_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("no printer installed") << QStringList{} << "";
        QTest::newRow("the chosen printer removed") << QStringList{} << "Laser";
        QTest::newRow("the PDF file chosen") << QStringList{"Laser"} << vb::kImpresoraPdf;
    }
    void withoutAPrinterTheJobGoesIntoAPdfFile() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("poppler-utils is not installed");
        QFETCH(QStringList, installed);
        QFETCH(QString, chosen);
        // The provider captures the installed list by value for the whole test.
        vb::SetPrinterListProvider([installed] { return installed; });
        vb::EstablecerImpresoraActual(chosen);
        QTemporaryDir dir;
        QList<vb::DialogRecord> asked;
        // Each dialog is recorded and answered with job1.pdf, then job2.pdf, by the count of
        // dialogs asked.
        vb::SetDialogResponder([&](const vb::DialogRecord& r) {
            asked << r;
            return vb::DialogAnswer::Path(dir.filePath(QString("job%1.pdf").arg(asked.size())));
        });
        for (int job = 1; job <= 2; ++job) {
            vb::Printer& p = vb::printer();
            p.SetPaperSize(vb::vbPRPSA4);
            p.SetFont(Fuente("Courier New", 10));
            p.Print(QString("Resumen %1").arg(job));
            // Checked after the first Print, because the file is asked for as the job starts.
            QCOMPARE(p.DeviceName(), QString("PDF"));
            p.Print("EA3XYZ");
            p.EndDoc();
            // One question a job, none while it prints.
            QCOMPARE(asked.size(), job);
            QCOMPARE(asked.back().kind, vb::DialogKind::Save);
            QCOMPARE(asked.back().defaultExt, QString("pdf"));
            QVERIFY(asked.back().overwritePrompt);
            // Reads back the file named after this job's number.
            const QString text = Run("pdftotext", {dir.filePath(QString("job%1.pdf").arg(job)), "-"});
            QVERIFY2(text.contains(QString("Resumen %1").arg(job)) && text.contains("EA3XYZ"), qPrintable(text));
        }
    }

    // Cancelling the file's dialog cancels the job: nothing is written, the
    // rest of its output asks nothing, and the next job asks again.
    void cancellingThePdfFileCancelsTheJob() {
        // An empty printer list sends every job to the PDF file.
        vb::SetPrinterListProvider([] { return QStringList{}; });
        int asked = 0;
        vb::SetDialogResponder([&](const vb::DialogRecord&) {
            ++asked;
            return vb::DialogAnswer::Cancel();
        });
        vb::Printer& p = vb::printer();
        // The first output asks once and is cancelled; later outputs of the same job raise the
        // same error without asking.
        QCOMPARE(NumeroDeError([&] { p.Print("first line"); }), vb::kErrPrintCancelled);
        QCOMPARE(NumeroDeError([&] { p.Print("second line"); }), vb::kErrPrintCancelled);
        QCOMPARE(NumeroDeError([&] { p.NewPage(); }), vb::kErrPrintCancelled);
        QCOMPARE(asked, 1);
        QVERIFY(!p.Printing());
        // EndDoc on the cancelled job raises nothing and closes it, so the next output starts a
        // new job that asks again.
        p.EndDoc();
        QCOMPARE(NumeroDeError([&] { p.Print("next job"); }), vb::kErrPrintCancelled);
        QCOMPARE(asked, 2);
        // Closes the second cancelled job.
        p.KillDoc();
    }

    // A listing's margins: lines start at the left one, pages at the top
    // one, and no line runs into the bottom one.
    void linesKeepTheMarginsSet() {
        vb::RecordingPrinter p;
        p.SetFont(Fuente("Courier New", 10));
        // Left margin 400 and top margin 600 twips; the bottom check below uses 600 as well.
        p.SetMargins(400, 600);
        p.SetCurrentX(400);
        p.SetCurrentY(600);
        const double h = p.TextHeight();
        // Lines that fit between the top and bottom margins: the page height less 600 + 600,
        // divided by the line height.
        const int perPage = int((p.Height() - 1200) / h);
        for (int i = 0; i < perPage + 1; ++i) p.Print(QString("line %1").arg(i));
        // Every line, including those after a page break, starts at the left margin and not at X
        // 0.
        for (const auto& t : p.texts) QCOMPARE(t.x, 400.0);
        QCOMPARE(p.texts[perPage - 1].page, 1);
        QVERIFY(p.texts[perPage - 1].y + h <= p.Height() - 600);
        // The line that no longer fits opens page 2 at the top margin.
        QCOMPARE(p.texts[perPage].page, 2);
        QCOMPARE(p.texts[perPage].y, 600.0);
    }

    void aJobThatCannotStartIsAPrinterError() {
        QTemporaryDir dir;
        // The folder does not exist, so the file cannot be created when the job starts.
        vb::PrintToPdf(dir.filePath("no/such/folder/x.pdf"));
        // The first output raises kErrPrinter, and no job stays open afterwards.
        QCOMPARE(NumeroDeError([] { vb::printer().PrintOnLine("lost"); }), vb::kErrPrinter);
        QVERIFY(!vb::printer().Printing());
        vb::SetPrinter(nullptr);
    }
};

// Creates the application the font tests need and runs every slot.
QTEST_MAIN(TestPrinter)
#include "tst_printer.moc"
