/*
 * Implements the printing surfaces. Printer keeps the document state in twips: font, colour,
 * margins, paper, orientation, page counter and current position. It calls virtual steps that
 * PaperPrinter carries out on a QPrinter and that RecordingPrinter stores for tests. A job opens
 * on the first drawing call through EnsurePage and closes with EndDoc or KillDoc. Texts are
 * measured through MeasuredFont caches kept per font and device. printer() hands out one
 * program-wide surface that follows the current printer setting between jobs, unless SetPrinter
 * installed one.
 */
#include "platform/Printer.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/Textos.h"
#include "db/Error.h"
#include "platform/Dialogs.h"
#include "platform/Impresoras.h"
#include "platform/Twips.h"

namespace vb {

namespace {

// Maps the program's paper codes to Qt page ids. Any other code, vbPRPSUser among them, has none,
// and callers treat that as a user size or a refused paper.
std::optional<QPageSize::PageSizeId> PageSizeId(int code) {
    switch (code) {
        case vbPRPSLetter:
            return QPageSize::Letter;
        case vbPRPSLegal:
            return QPageSize::Legal;
        case vbPRPSExecutive:
            return QPageSize::Executive;
        case vbPRPSA3:
            return QPageSize::A3;
        case vbPRPSA4:
            return QPageSize::A4;
        case vbPRPSA5:
            return QPageSize::A5;
        case vbPRPSB5:
            return QPageSize::JisB5;
        case vbPRPSEnv10:
            return QPageSize::Envelope10;
        case vbPRPSEnvDL:
            return QPageSize::EnvelopeDL;
        case vbPRPSFanfoldStdGerman:
            return QPageSize::FanFoldGerman;
        case vbPRPSFanfoldLglGerman:
            return QPageSize::FanFoldGermanLegal;
        default:
            return std::nullopt;
    }
}

// Throws the invalid-property-value error that every rejected setting below reports.
[[noreturn]] void Refuse(const QString& what) {
    throw db::Error(kErrInvalidPropertyValue, QStringLiteral("Invalid property value (%1)").arg(what));
}

}  // namespace

QFont QtFont(const PrinterFont& font) {
    // Names are matched trimmed and in lower case, so " Arial " and "ARIAL" both map to Liberation
    // Sans, as an empty name does.
    const QString key = font.Name.trimmed().toLower();
    QFont q;
    bool bold = font.Bold;
    if (key.isEmpty() || key == QLatin1String("ms sans serif") || key == QLatin1String("arial") ||
        key == QLatin1String("small fonts")) {
        q.setFamily(QStringLiteral("Liberation Sans"));
    } else if (key == QLatin1String("courier new") || key == QLatin1String("courier")) {
        q.setFamily(QStringLiteral("Liberation Mono"));
    } else if (key == QLatin1String("times new roman") || key == QLatin1String("times")) {
        q.setFamily(QStringLiteral("Liberation Serif"));
    } else if (key == QLatin1String("impact")) {
        // A heavy, narrow display face: the condensed bold of the installed sans.
        q.setFamily(QStringLiteral("DejaVu Sans Condensed"));
        q.setStretch(QFont::Condensed);
        bold = true;
    } else {
        // Any other name goes to Qt unchanged, and Qt's font matching picks a substitute when that
        // family is missing.
        q.setFamily(font.Name);
    }
    // A size of zero or less becomes 10 points.
    q.setPointSizeF(font.Size > 0 ? font.Size : 10);
    q.setBold(bold);
    q.setItalic(font.Italic);
    q.setUnderline(font.Underline);
    q.setStrikeOut(font.Strikethru);
    return q;
}

namespace {

// Font metrics at 1440 dots to the inch come out in twips.
const QImage& TwipsDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // 1440 twips per inch over 0.0254 metres per inch gives 56693 dots per metre, so the
        // image's logical DPI reads back as 1440 and widths measured on it are twips.
        const int dotsPerMeter = int(std::lround(kTwipsPerInch / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

}  // namespace

// A font as one device draws it: the face, its metrics and the widths of
// the lines measured in it (the same texts come again and again: the words
// and numbers of a label, the columns of a listing).
struct Printer::MeasuredFont {
    // The device's logical DPI is recorded, so a change of resolution on the same device is later
    // seen as a different font.
    MeasuredFont(const PrinterFont& f, const QPaintDevice& d)
        : font(f), device(&d), dpiX(d.logicalDpiX()), dpiY(d.logicalDpiY()), face(QtFont(f)), metrics(face, &d) {}

    bool Matches(const PrinterFont& f, const QPaintDevice& d) const {
        // The device is compared by address; the font fields and both DPI values must match as
        // well.
        return device == &d && font == f && dpiX == d.logicalDpiX() && dpiY == d.logicalDpiY();
    }

    // The width of the widest line of the text, in device units.
    double Width(const QString& text) const {
        // A single-line text skips the split. "ab\ncdef" measures each line and returns the width
        // of "cdef".
        if (!text.contains(QLatin1Char('\n'))) return LineWidth(text);
        double widest = 0;
        for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, LineWidth(line));
        return widest;
    }

    double LineWidth(const QString& line) const {
        const auto it = widths.constFind(line);
        if (it != widths.constEnd()) return *it;
        // Memory stays bounded however many different texts are measured.
        if (widths.size() >= 8192) widths.clear();
        const double w = metrics.horizontalAdvance(line);
        widths.insert(line, w);
        return w;
    }

    PrinterFont font;
    const QPaintDevice* device;
    int dpiX;
    int dpiY;
    QFont face;
    QFontMetricsF metrics;
    // mutable, so the caches fill through the const references that Measured hands out.
    mutable QHash<QString, double> widths;
    // The texts drawn in it, with their glyphs once they came back (the
    // printer's fonts only).
    mutable QHash<QString, std::optional<QList<QGlyphRun>>> glyphs;
};

namespace {

// The measured font of a font on a device, from the list kept, else made and
// put first.
const Printer::MeasuredFont& Measured(std::vector<std::unique_ptr<Printer::MeasuredFont>>& kept,
                                      const PrinterFont& font, const QPaintDevice& device) {
    // A hit is swapped to the front, so fonts in steady use are found after one or two
    // comparisons.
    for (size_t i = 0; i < kept.size(); ++i) {
        if (!kept[i]->Matches(font, device)) continue;
        if (i > 0) std::swap(kept[0], kept[i]);
        return *kept[0];
    }
    // At 16 entries the last one is dropped, whichever sits there after the swaps, and the new
    // font goes first.
    if (kept.size() >= 16) kept.pop_back();
    kept.insert(kept.begin(), std::make_unique<Printer::MeasuredFont>(font, device));
    return *kept[0];
}

}  // namespace

QSizeF TextSizeTwips(const PrinterFont& font, const QString& text) {
    // One static cache on the twips device serves every caller, apart from any Printer.
    static std::vector<std::unique_ptr<Printer::MeasuredFont>> kept;
    const Printer::MeasuredFont& m = Measured(kept, font, TwipsDevice());
    const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    // The height is the line count times the font's height (ascent plus descent), without the
    // leading that Printer::TextHeight adds through lineSpacing.
    return {m.Width(text), lines * m.metrics.height()};
}

QSizeF PaperSizeTwips(int code) {
    const auto id = PageSizeId(code);
    // An unknown code, vbPRPSUser among them, gives an empty size.
    if (!id) return {};
    // From the size as the paper is defined, so that A4 is exactly 210 × 297 mm.
    const QPageSize size(*id);
    // Millimetre sizes convert at 1440/25.4 twips per mm, so A4's 210 mm gives 11905.5 twips. Inch
    // sizes multiply by 1440, so Letter's 8.5 in gives 12240.
    const double perUnit = size.definitionUnits() == QPageSize::Millimeter ? kTwipsPerInch / 25.4 : kTwipsPerInch;
    return size.definitionSize() * perUnit;
}

// ---------------------------------------------------------------- Printer

Printer::~Printer() = default;

void Printer::SetFontSize(double points) {
    // The negated test also rejects NaN; accepted sizes lie above 0 and up to 2048 points.
    if (!(points > 0 && points <= 2048)) Refuse(QStringLiteral("FontSize %1").arg(points));
    font_.Size = points;
}

QColor Printer::SetTextColor(const QColor& color) {
    // Returns the previous colour, so a caller can set it back after drawing.
    const QColor previous = textColor_;
    textColor_ = color;
    return previous;
}

void Printer::EnsurePage() {
    // page_ 0 means no job is open; the first drawing call opens one.
    if (page_ > 0) return;
    // After a cancel, every further drawing call fails the same way until EndDoc or KillDoc clears
    // the flag. The rest of the cancelled document therefore opens no new job and asks for no new
    // PDF path line by line.
    if (cancelled_) throw Error::FromText(kErrPrintCancelled, QStringLiteral("ImpresionCancelada"));
    try {
        BeginJob();
    } catch (const Error& e) {
        // Only the cancel error sticks. Any other failure leaves the next call free to try
        // BeginJob again.
        if (e.number() == kErrPrintCancelled) cancelled_ = true;
        throw;
    }
    // Set only after BeginJob succeeded, so a failed start leaves no job open.
    page_ = 1;
}

void Printer::SetMargins(double left, double top) {
    // Negative margins are clamped to zero.
    leftMargin_ = std::max(0.0, left);
    topMargin_ = std::max(0.0, top);
}

void Printer::Print(const QString& text) {
    const double line = TextHeight(text);
    // A line that would run into the foot of the page goes to the next page.
    if (y_ > topMargin_ && y_ + line > Height() - topMargin_) NewPage();
    EnsurePage();
    // An empty text still opens the page and advances one line without drawing.
    if (!text.isEmpty()) DrawText(x_, y_, text);
    // Print ends the line: x returns to the left margin and y moves down by one line per "\n" plus
    // one.
    x_ = leftMargin_;
    y_ += line;
}

void Printer::PrintOnLine(const QString& text) {
    if (text.isEmpty()) return;
    EnsurePage();
    DrawText(x_, y_, text);
    // y stays put and x moves past the text, so the next call continues on the same line.
    x_ += TextWidth(text);
}

const Printer::MeasuredFont& Printer::CurrentMeasuredFont() const {
    // Measured on the concrete surface's MeasuringDevice: the printer itself for paper output, the
    // 1440-dpi image for recordings.
    return Measured(measured_, font_, MeasuringDevice());
}

double Printer::TextWidth(const QString& text) const {
    const MeasuredFont& m = CurrentMeasuredFont();
    // Device units scaled to twips: at 1200 dpi, a text 600 units wide is 600 × 1440/1200 = 720
    // twips.
    return m.Width(text) * (kTwipsPerInch / double(m.dpiX));
}

double Printer::TextHeight(const QString& text) const {
    const MeasuredFont& m = CurrentMeasuredFont();
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    // lineSpacing includes the font's leading, so lines printed one after another do not touch.
    return lines * m.metrics.lineSpacing() * kTwipsPerInch / double(m.dpiY);
}

void Printer::Line(double x1, double y1, double x2, double y2, const QColor& color) {
    EnsurePage();
    DrawLine(x1, y1, x2, y2, color);
    // The current position moves to the line's end point.
    x_ = x2;
    y_ = y2;
}

void Printer::PaintPicture(const QImage& picture, double x, double y, double width, double height) {
    if (picture.isNull()) Refuse(QStringLiteral("PaintPicture: no picture"));
    // A missing size uses 15 twips per pixel, which is 1440/96, so a 100-pixel-wide picture
    // becomes 1500 twips.
    if (width <= 0) width = picture.width() * 15.0;
    if (height <= 0) height = picture.height() * 15.0;
    EnsurePage();
    DrawPicture(picture, x, y, width, height);
}

void Printer::SetColorMode(int mode) {
    // Only monochrome and colour are accepted.
    if (mode != vbPRCMMonochrome && mode != vbPRCMColor) Refuse(QStringLiteral("ColorMode %1").arg(mode));
    colorMode_ = mode;
}

void Printer::SetPaperSize(int code) {
    // The user size is accepted only after SetWidth or SetHeight has stored one.
    if (code == vbPRPSUser) {
        if (userPaper_.isEmpty()) Refuse(QStringLiteral("PaperSize %1").arg(code));
    } else if (!PageSizeId(code) || !HasPaper(code)) {
        Refuse(QStringLiteral("PaperSize %1").arg(code));
    }
    paperSize_ = code;
}

void Printer::SetOrientation(int orientation) {
    if (orientation != vbPRORPortrait && orientation != vbPRORLandscape)
        Refuse(QStringLiteral("Orientation %1").arg(orientation));
    orientation_ = orientation;
}

QSizeF Printer::PageSizeTwips() const {
    // userPaper_ is kept in portrait; landscape swaps width and height on the way out.
    const QSizeF portrait = paperSize_ == vbPRPSUser ? userPaper_ : PaperSizeTwips(paperSize_);
    return orientation_ == vbPRORLandscape ? portrait.transposed() : portrait;
}

double Printer::Width() const { return PageSizeTwips().width(); }
double Printer::Height() const { return PageSizeTwips().height(); }

void Printer::SetWidth(double twips) {
    // Accepts 1440 to 32767 twips, one inch up to about 22.75 inches; the negated test also
    // rejects NaN.
    if (!(twips >= kTwipsPerInch && twips <= 32767)) Refuse(QStringLiteral("Width %1").arg(twips));
    QSizeF oriented = PageSizeTwips();
    oriented.setWidth(twips);
    // The width is set on the page as it is oriented, then turned back to portrait for storage, so
    // in landscape it changes the stored height. Any new width switches the paper to vbPRPSUser.
    userPaper_ = orientation_ == vbPRORLandscape ? oriented.transposed() : oriented;
    paperSize_ = vbPRPSUser;
}

void Printer::SetHeight(double twips) {
    // Works like SetWidth: in landscape the stored portrait width is what changes.
    if (!(twips >= kTwipsPerInch && twips <= 32767)) Refuse(QStringLiteral("Height %1").arg(twips));
    QSizeF oriented = PageSizeTwips();
    oriented.setHeight(twips);
    userPaper_ = orientation_ == vbPRORLandscape ? oriented.transposed() : oriented;
    paperSize_ = vbPRPSUser;
}

void Printer::NewPage() {
    // Opens a job first when none is open, so NewPage before any output leaves a blank page 1 and
    // starts page 2.
    EnsurePage();
    ++page_;
    BeginPage();
    x_ = leftMargin_;
    // Each new page restarts at the margins.
    y_ = topMargin_;
}

void Printer::EndDoc() {
    cancelled_ = false;
    // With no job open, only the cancel state is cleared.
    if (page_ == 0) return;
    // The state is reset before FinishJob, so a finish that throws still leaves the surface ready
    // for a new job.
    page_ = 0;
    x_ = 0;
    y_ = 0;
    FinishJob();
}

void Printer::KillDoc() {
    cancelled_ = false;
    if (page_ == 0) return;
    page_ = 0;
    x_ = 0;
    y_ = 0;
    // As in EndDoc, the state is reset before the surface drops the job.
    AbortJob();
}

// ---------------------------------------------------------------- PaperPrinter

struct PaperPrinter::Impl {
    // HighResolution gives the printer's full resolution, which is the unit that Px converts into.
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    bool pdf = false;       // a surface made for one PDF file
    QString requested;      // a system surface: the printer chosen
    bool jobToPdf = false;  // the open job of a system surface goes into a PDF file
    QPageLayout layout;
    // What the painter was last given: set again only when it changes.
    std::optional<PrinterFont> painterFont;
    std::optional<QColor> painterPen;

    // Called at each job and page start, so the next text sets its font and pen again rather than
    // trusting the cached values.
    void ForgetPainterState() {
        painterFont.reset();
        painterPen.reset();
    }

    // Points the printer at where a job of a system surface goes now.
    void Target(const QString& name) {
        if (name == kImpresoraPdf) {
            printer.setOutputFormat(QPrinter::PdfFormat);
        } else {
            printer.setOutputFormat(QPrinter::NativeFormat);
            // Only native output names a printer; PDF output keeps whatever name the printer had.
            printer.setPrinterName(name);
        }
    }

    // Twips to device pixels: at 1200 dpi, 1440 twips are 1200 pixels.
    double Px(double twips) const { return twips * printer.resolution() / double(kTwipsPerInch); }
};

// Full-page mode puts the painter's origin at the paper's corner, so twip positions count from the
// paper's edge, not from the printable area.
PaperPrinter::PaperPrinter(std::unique_ptr<Impl> impl) : d_(std::move(impl)) { d_->printer.setFullPage(true); }

PaperPrinter::~PaperPrinter() {
    // A job still open at destruction is aborted, not finished, so a half-drawn document is not
    // sent.
    if (d_->painter.isActive()) {
        d_->printer.abort();
        d_->painter.end();
    }
}

std::unique_ptr<PaperPrinter> PaperPrinter::ToPrinter(const QString& printerName) {
    auto impl = std::make_unique<Impl>();
    impl->requested = printerName;
    // Texts are measured on the device the job would go to now.
    impl->Target(ImpresoraDelTrabajo(printerName));
    return std::unique_ptr<PaperPrinter>(new PaperPrinter(std::move(impl)));
}

std::unique_ptr<PaperPrinter> PaperPrinter::ToPdf(const QString& path) {
    auto impl = std::make_unique<Impl>();
    impl->printer.setOutputFormat(QPrinter::PdfFormat);
    impl->printer.setOutputFileName(path);
    impl->pdf = true;
    return std::unique_ptr<PaperPrinter>(new PaperPrinter(std::move(impl)));
}

QString PaperPrinter::DeviceName() const {
    // A PDF surface, or a job sent to a PDF file, reports "PDF"; otherwise the system printer's
    // name is reported.
    return d_->pdf || d_->jobToPdf ? QStringLiteral("PDF") : d_->printer.printerName();
}

double PaperPrinter::UnprintableMargin() const {
    // PDF output has no unprintable edge.
    if (d_->pdf || d_->printer.outputFormat() == QPrinter::PdfFormat) return 0;
    const QPageLayout layout = d_->printer.pageLayout();
    const QMarginsF m = layout.minimumMargins();
    double perUnit = 20;  // twips per point
    switch (layout.units()) {
        case QPageLayout::Millimeter:
            perUnit = kTwipsPerInch / 25.4;
            break;
        case QPageLayout::Inch:
            perUnit = kTwipsPerInch;
            break;
        default:
            break;
    }
    // The larger of the left and top minimum margins, converted from the layout's units: 6.35 mm
    // becomes 6.35 × 1440/25.4 = 360 twips.
    return std::max(m.left(), m.top()) * perUnit;
}

namespace {

QPageLayout LayoutOf(int paper, const QSizeF& portraitTwips, int orientation) {
    const auto id = PageSizeId(paper);
    // Standard papers use Qt's id. User paper is given in inches from the portrait twips, and
    // ExactMatch keeps that exact size instead of taking a near standard one.
    const QPageSize size =
        id ? QPageSize(*id)
           : QPageSize(portraitTwips / kTwipsPerInch, QPageSize::Inch, QString(), QPageSize::ExactMatch);
    // Zero margins, in keeping with full-page mode, so positions come only from the caller's
    // twips.
    return QPageLayout(size, orientation == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

}  // namespace

void PaperPrinter::BeginJob() {
#ifdef __GLIBC__
    // The PDF and print engines take and free a buffer of a megabyte or so
    // for every page. With the allocator's defaults each one is mapped, faulted
    // in and given back to the system again, which costs more than drawing
    // the page; keeping such buffers in the heap halves the time of a long job.
    static const bool montonAjustado = [] {
        // The thresholds are 32 MB for mapping and 64 MB for trimming. They are set once, through
        // the static initializer, and hold for the whole process.
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
        return true;
    }();
    (void)montonAjustado;
#endif
    // A surface made for one PDF file keeps its path; a system surface resolves its target at
    // every job.
    if (!d_->pdf) {
        // The printer list is read as the job starts, so a printer added or
        // removed since the program started is honoured.
        const QString target = ImpresoraDelTrabajo(d_->requested);
        d_->Target(target);
        // jobToPdf stays set while the job is open, so DeviceName and HasPaper treat it as PDF
        // output. Each failure path below clears it.
        d_->jobToPdf = target == kImpresoraPdf;
        if (d_->jobToPdf) {
            FileDialog dialog;
            dialog.DialogTitle =
                TextoOPorDefecto(QStringLiteral("ImprimirEnPdf"), QStringLiteral("Print to a PDF file"));
            dialog.Filter = QStringLiteral("PDF (*.pdf)|*.pdf");
            dialog.DefaultExt = QStringLiteral("pdf");
            dialog.OverwritePrompt = true;
            const QString path = dialog.ShowSave();
            // An empty path means the dialog was cancelled. The cancel error then makes EnsurePage
            // mark the surface cancelled.
            if (path.isEmpty()) {
                d_->jobToPdf = false;
                throw Error::FromText(kErrPrintCancelled, QStringLiteral("ImpresionCancelada"));
            }
            d_->printer.setOutputFileName(path);
        } else {
            // An empty name turns printing to a file off, so a file left by an earlier PDF job is
            // not reused.
            d_->printer.setOutputFileName(QString());
        }
    }
    const QSizeF oriented = PageSizeTwips();
    // Turned back to portrait, since LayoutOf takes the portrait size and applies the orientation
    // itself.
    const QSizeF portrait = Orientation() == vbPRORLandscape ? oriented.transposed() : oriented;
    d_->layout = LayoutOf(PaperSize(), portrait, Orientation());
    d_->printer.setPageLayout(d_->layout);
    // Monochrome mode prints in grey scale.
    d_->printer.setColorMode(ColorMode() == vbPRCMColor ? QPrinter::Color : QPrinter::GrayScale);
    d_->ForgetPainterState();
    if (!d_->painter.begin(&d_->printer)) {
        d_->jobToPdf = false;
        // page_ is still 0 here, because EnsurePage sets it only after BeginJob returns. The error
        // names the device.
        throw Error::FromText(kErrPrinter, QStringLiteral("ErrorInicioImpresion"), {DeviceName()});
    }
}

void PaperPrinter::BeginPage() {
    const QSizeF oriented = PageSizeTwips();
    const QSizeF portrait = Orientation() == vbPRORLandscape ? oriented.transposed() : oriented;
    const QPageLayout layout = LayoutOf(PaperSize(), portrait, Orientation());
    // The layout is replaced only when paper or orientation changed since the last page, so a
    // setting changed mid-document applies from the next page.
    if (!layout.isEquivalentTo(d_->layout)) {
        d_->printer.setPageLayout(layout);
        d_->layout = layout;
    }
    // A page the printer refuses is reported as a printer error.
    if (!d_->printer.newPage()) throw db::Error(kErrPrinter, QStringLiteral("The printer refused a new page"));
    d_->ForgetPainterState();
}

void PaperPrinter::DrawText(double x, double y, const QString& text) {
    // Measured on the printer itself: its face and metrics are those drawn.
    const MeasuredFont& m = CurrentMeasuredFont();
    // An empty optional compares unequal to any value, so after ForgetPainterState the first text
    // sets the font and pen again.
    if (d_->painterFont != Font()) {
        d_->painter.setFont(m.face);
        d_->painterFont = Font();
    }
    if (d_->painterPen != TextColor()) {
        d_->painter.setPen(QPen(TextColor()));
        d_->painterPen = TextColor();
    }
    // A short plain one-line text of the Latin scripts that comes back (the
    // words, dates and numbers of labels repeat) is laid out the second time
    // it is drawn and drawn from those glyphs from then on; a text seen once
    // (a line of a listing) and anything else is drawn as it comes.
    const auto comoViene = [&] { d_->painter.drawText(QPointF(d_->Px(x), d_->Px(y) + m.metrics.ascent()), text); };
    constexpr qsizetype kLargoRepetido = 40;
    // "Total: 12,50" is 12 characters, all between space and U+02FF, so it takes the cached path.
    // A 41-character text, or one holding a tab or a combining mark, is drawn directly.
    if (text.size() > kLargoRepetido ||
        !std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u' ' && c < u'\u0300'; })) {
        comoViene();
        return;
    }
    auto it = m.glyphs.find(text);
    if (it == m.glyphs.end()) {
        // At 4096 texts the whole cache is cleared.
        if (m.glyphs.size() >= 4096) m.glyphs.clear();
        // A first sighting only records the text, with no glyphs; the cost of the layout is paid
        // on the second.
        m.glyphs.insert(text, std::nullopt);
        comoViene();
        return;
    }
    if (!*it) {
        // Laid out on the printer with the measured face, so glyph positions are in printer
        // pixels.
        QTextLayout layout(text, m.face, &d_->printer);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        // The runs stand with their baseline at the line's ascent; drawn
        // from the top of the text, as the font's ascent places it.
        QList<QGlyphRun> runs = layout.glyphRuns();
        // Moves the runs so their baseline sits at the metrics' ascent, where comoViene puts it.
        // If the line's ascent is 40 and the metrics' ascent 42, each glyph moves down 2 pixels.
        const double bajar = m.metrics.ascent() - line.ascent();
        if (bajar != 0)
            for (QGlyphRun& r : runs) {
                QList<QPointF> puntos = r.positions();
                for (QPointF& pt : puntos) pt.ry() += bajar;
                r.setPositions(puntos);
            }
        *it = std::move(runs);
    }
    // The runs carry their own baseline offset, so the origin is the text's top-left corner.
    const QPointF origen(d_->Px(x), d_->Px(y));
    for (const QGlyphRun& r : **it) d_->painter.drawGlyphRun(origen, r);
}

void PaperPrinter::DrawLine(double x1, double y1, double x2, double y2, const QColor& color) {
    QPen pen(color);
    // Width 0 draws a cosmetic line, one device pixel wide at any resolution.
    pen.setWidth(0);
    d_->painter.setPen(pen);
    // The pen no longer matches the cached text colour, so the cache is cleared and the next text
    // sets its pen again.
    d_->painterPen.reset();
    d_->painter.drawLine(QPointF(d_->Px(x1), d_->Px(y1)), QPointF(d_->Px(x2), d_->Px(y2)));
}

void PaperPrinter::DrawPicture(const QImage& picture, double x, double y, double width, double height) {
    d_->painter.drawImage(QRectF(d_->Px(x), d_->Px(y), d_->Px(width), d_->Px(height)), picture);
}

void PaperPrinter::FinishJob() {
    d_->painter.end();
    // The device name is read before jobToPdf is cleared, so the error of a PDF job still names
    // PDF.
    const QString device = DeviceName();
    d_->jobToPdf = false;
    // After end(), the printer's state tells a failure or an abort apart from a finished job.
    switch (d_->printer.printerState()) {
        case QPrinter::Error:
            throw Error::FromText(kErrPrinter, QStringLiteral("ErrorImpresionFallida"), {device});
        case QPrinter::Aborted:
            throw Error::FromText(kErrPrintCancelled, QStringLiteral("ImpresionCancelada"));
        default:
            break;
    }
}

void PaperPrinter::AbortJob() {
    // The printer is aborted before the painter ends, so ending the painter does not finish the
    // document.
    d_->printer.abort();
    d_->painter.end();
    d_->jobToPdf = false;
}

bool PaperPrinter::HasPaper(int code) const {
    if (d_->pdf) return true;
    // During a job, the printer the job uses is checked; between jobs, the target the next job
    // would use.
    const QString target = Printing() ? d_->printer.printerName() : ImpresoraDelTrabajo(d_->requested);
    if (d_->jobToPdf || target == kImpresoraPdf) return true;
    const QPrinterInfo info = QPrinterInfo::printerInfo(target);
    const QList<QPageSize> sizes = info.isNull() ? QList<QPageSize>() : info.supportedPageSizes();
    if (sizes.isEmpty()) return true;  // a printer that tells nothing takes what it is given
    // code is a known standard size here, because SetPaperSize checks PageSizeId before it calls
    // HasPaper.
    const QPageSize wanted(*PageSizeId(code));
    const QSizeF points = wanted.size(QPageSize::Point);
    for (const QPageSize& size : sizes) {
        if (size.id() == wanted.id()) return true;
        const QSizeF s = size.size(QPageSize::Point);
        // Sizes within 2 points in both directions count as the same paper, for a printer that
        // lists it under another id.
        if (std::abs(s.width() - points.width()) < 2 && std::abs(s.height() - points.height()) < 2) return true;
    }
    return false;
}

// Paper surfaces measure on the printer itself, so widths follow its resolution and fonts.
const QPaintDevice& PaperPrinter::MeasuringDevice() const { return d_->printer; }

// ---------------------------------------------------------------- RecordingPrinter

RecordingPrinter::RecordingPrinter() = default;

RecordingPrinter::~RecordingPrinter() = default;

// A copy filtered by document and page, in drawing order.
std::vector<RecordingPrinter::PrintedText> RecordingPrinter::TextsOnPage(int document, int page) const {
    std::vector<PrintedText> result;
    for (const PrintedText& t : texts)
        if (t.document == document && t.page == page) result.push_back(t);
    return result;
}

// The document counter is left as it is, so documents recorded later keep numbers distinct from
// earlier ones.
void RecordingPrinter::Clear() {
    texts.clear();
    lines.clear();
    pictures.clear();
    pages.clear();
    documentsEnded = 0;
    documentsKilled = 0;
}

void RecordingPrinter::BeginJob() {
    ++document_;
    // Each job takes the next document number and records page 1's paper before anything is drawn;
    // each later page adds its own entry.
    pages.push_back({document_, 1, PaperSize(), Orientation(), ColorMode(), PageSizeTwips()});
}

void RecordingPrinter::BeginPage() {
    pages.push_back({document_, Page(), PaperSize(), Orientation(), ColorMode(), PageSizeTwips()});
}

void RecordingPrinter::DrawText(double x, double y, const QString& text) {
    // Each text is stored with its width and height, measured on the 1440-dpi image, so they are
    // in twips.
    texts.push_back({document_, Page(), x, y, text, Font(), TextColor(), TextWidth(text), TextHeight(text)});
}

void RecordingPrinter::DrawLine(double x1, double y1, double x2, double y2, const QColor& color) {
    lines.push_back({document_, Page(), x1, y1, x2, y2, color});
}

void RecordingPrinter::DrawPicture(const QImage& picture, double x, double y, double width, double height) {
    pictures.push_back({document_, Page(), x, y, width, height, picture.size()});
}

void RecordingPrinter::FinishJob() {
    // A one-time failure: the number a test set is thrown once and cleared, and the document is
    // not counted as ended.
    if (failEndDocWith != 0) {
        const int number = failEndDocWith;
        failEndDocWith = 0;
        throw db::Error(number, QStringLiteral("Printing failed"));
    }
    ++documentsEnded;
}

void RecordingPrinter::AbortJob() { ++documentsKilled; }

// Every paper is offered unless a test listed it in refusedPapers.
bool RecordingPrinter::HasPaper(int code) const { return !refusedPapers.count(code); }

const QPaintDevice& RecordingPrinter::MeasuringDevice() const { return TwipsDevice(); }

// ---------------------------------------------------------------- the program's printer

namespace {

struct Current {
    std::unique_ptr<Printer> surface;
    bool chosen = false;  // set by SetPrinter: kept whatever the printer setting says
    QString systemName;   // the printer setting a system surface was made for
};

Current& current() {
    static Current c;
    return c;
}

}  // namespace

Printer& printer() {
    Current& c = current();
    // A surface is made on first use and made again when the printer setting has changed since
    // then, but never while its job is open. A chosen surface is kept whatever the setting says.
    if (!c.chosen && (!c.surface || (c.systemName != ImpresoraActual() && !c.surface->Printing()))) {
        // Assigning the new surface destroys the old one.
        c.surface = PaperPrinter::ToPrinter(ImpresoraActual());
        c.systemName = ImpresoraActual();
    }
    return *c.surface;
}

void SetPrinter(std::unique_ptr<Printer> surface) {
    Current& c = current();
    // A null surface brings back the system surface at the next printer() call.
    c.chosen = surface != nullptr;
    c.surface = std::move(surface);
    c.systemName.clear();
}

RecordingPrinter& RecordPrinting() {
    auto recording = std::make_unique<RecordingPrinter>();
    // The reference stays valid while this surface is installed; a later SetPrinter or
    // RecordPrinting destroys it.
    RecordingPrinter& result = *recording;
    SetPrinter(std::move(recording));
    return result;
}

// Every job on this surface writes to the same path.
void PrintToPdf(const QString& path) { SetPrinter(PaperPrinter::ToPdf(path)); }

}  // namespace vb
