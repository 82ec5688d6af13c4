#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <memory>
#include <set>
#include <vector>

class QPaintDevice;

// The printing surface every printing window of the program uses, in the
// manner of the printer object the windows were written for:
//
// - Every length is in twips (1440 to the inch), measured from the top-left
//   corner of the paper, x to the right and y downwards. Positions are
//   doubles, so fractions of a twip add up without drift.
// - The surface has a current position (CurrentX, CurrentY). A text is drawn
//   with its top-left corner at the current position. PrintOnLine leaves the
//   position right after the text on the same row; Print (with end of line)
//   moves it afterwards to x = 0 and down by one line of the font in use, and
//   Print() with no text only moves it down one line.
// - The font is set property by property (name, size, bold, italic,
//   underline, strikethrough); the text colour is set with SetTextColor. The
//   names the windows use are mapped to installed faces by QtFont().
// - Paper, orientation and colour mode apply to the page being started; a
//   change made while a page is open takes effect from the next page.
// - The job starts with the first output; NewPage ends the page, EndDoc sends
//   the whole document, KillDoc throws it away.
//
// Errors are thrown as db::Error (the program's one error family), with the
// numbers the windows test: kErrInvalidPropertyValue when the printer refuses
// a setting (a paper size it lacks, an unknown code), kErrPrinter when the
// job cannot be started or fails, kErrPrintCancelled when it was cancelled.
//
// Two surfaces exist: PaperPrinter (a system printer or a PDF file, over
// QPrinter and QPainter) and RecordingPrinter (for tests: it keeps every text,
// line, picture and page break with its place). The program prints through
// the one surface that vb::printer() returns.
namespace vb {

// Paper codes, as the printing interface numbers them.
inline constexpr int vbPRPSLetter = 1;
inline constexpr int vbPRPSLegal = 5;
inline constexpr int vbPRPSExecutive = 7;
inline constexpr int vbPRPSA3 = 8;
inline constexpr int vbPRPSA4 = 9;
inline constexpr int vbPRPSA5 = 11;
inline constexpr int vbPRPSB5 = 13;
inline constexpr int vbPRPSEnv10 = 20;
inline constexpr int vbPRPSEnvDL = 27;
inline constexpr int vbPRPSFanfoldStdGerman = 40;  // 8½ × 12 in
inline constexpr int vbPRPSFanfoldLglGerman = 41;  // 8½ × 13 in
inline constexpr int vbPRPSUser = 256;             // a size set through SetWidth/SetHeight

inline constexpr int vbPRORPortrait = 1;
inline constexpr int vbPRORLandscape = 2;

inline constexpr int vbPRCMMonochrome = 1;
inline constexpr int vbPRCMColor = 2;

// Error numbers of the printer, thrown as db::Error.
inline constexpr int kErrInvalidPropertyValue = 380;
inline constexpr int kErrPrinter = 482;
inline constexpr int kErrPrintCancelled = 32755;

// The font of the surface as the windows set it. Name is the name the window
// gave ("Courier new", "MS Sans Serif"), kept as given so that a window can
// save and restore it; Size is in points and may hold a fraction.
struct PrinterFont {
    QString Name = QStringLiteral("MS Sans Serif");
    double Size = 10;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethru = false;

    friend bool operator==(const PrinterFont&, const PrinterFont&) = default;
};

// The installed face a window's font name stands for: "MS Sans Serif" (and
// "Arial", "Small fonts", an empty name) a sans face, "Courier New" Liberation
// Mono, "Times New Roman" Liberation Serif, "Impact" a bold condensed sans.
// Any other name is passed on for the font system to match. Letter case does
// not matter. On-screen samples of printed things use the same mapping, so
// that what they measure is what the printer prints.
QFont QtFont(const PrinterFont& font);

// The size of a text in a font, in twips, as a label sized to its text
// measures it: the width of its longest line and the height of its lines (the
// font's ascent and descent each, no leading). Measured without screen
// hinting, so that the printed text takes the same room.
QSizeF TextSizeTwips(const PrinterFont& font, const QString& text);

// The paper of a code in portrait, in twips; an empty size for a code that is
// not known.
QSizeF PaperSizeTwips(int code);

class Printer {
public:
    // A font made for one device, with its metrics (defined in Printer.cpp).
    struct MeasuredFont;

    virtual ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // The printer's name as the system knows it ("PDF" for a PDF file,
    // "Recording" for the test surface).
    virtual QString DeviceName() const = 0;

    // Current position, in twips from the paper's top-left corner.
    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    void SetCurrentX(double twips) { x_ = twips; }
    void SetCurrentY(double twips) { y_ = twips; }

    // Font, property by property, or all at once.
    const PrinterFont& Font() const { return font_; }
    void SetFont(const PrinterFont& font) { font_ = font; }
    QString FontName() const { return font_.Name; }
    double FontSize() const { return font_.Size; }
    bool FontBold() const { return font_.Bold; }
    bool FontItalic() const { return font_.Italic; }
    bool FontUnderline() const { return font_.Underline; }
    bool FontStrikethru() const { return font_.Strikethru; }
    void SetFontName(const QString& name) { font_.Name = name; }
    // Refuses a size that is not above 0 and at most 2048 points.
    void SetFontSize(double points);
    void SetFontBold(bool on) { font_.Bold = on; }
    void SetFontItalic(bool on) { font_.Italic = on; }
    void SetFontUnderline(bool on) { font_.Underline = on; }
    void SetFontStrikethru(bool on) { font_.Strikethru = on; }

    // The colour of the texts printed from now on; answers the colour it
    // replaces. The windows hold colours as packed &H00BBGGRR& values: pass
    // them through vb::PackedColor (platform/Twips.h).
    QColor TextColor() const { return textColor_; }
    QColor SetTextColor(const QColor& color);

    // Prints the text at the current position and ends the line.
    void Print(const QString& text = QString());
    // Prints the text at the current position; the position then stands
    // right after it on the same row. An empty text prints nothing.
    void PrintOnLine(const QString& text);
    // Width and height of a text in the current font, in twips. The height
    // is that of one line of the font times the number of lines of the text.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QString()) const;

    // A plain line between two absolute points, one printer pixel wide. The
    // current position moves to its end, as it did on the original printer.
    void Line(double x1, double y1, double x2, double y2, const QColor& color = Qt::black);

    // Paints a picture with its top-left corner at (x, y). Without a size
    // (width or height 0 or less) it keeps its own size, a pixel of the
    // picture counting as 15 twips (96 dpi).
    void PaintPicture(const QImage& picture, double x, double y, double width = 0, double height = 0);

    // Colour mode: vbPRCMMonochrome or vbPRCMColor; any other value is refused.
    int ColorMode() const { return colorMode_; }
    void SetColorMode(int mode);

    // Paper code; a code the printer lacks, or one not known, is refused with
    // kErrInvalidPropertyValue and the paper stays as it was.
    int PaperSize() const { return paperSize_; }
    void SetPaperSize(int code);

    // vbPRORPortrait or vbPRORLandscape; any other value is refused.
    int Orientation() const { return orientation_; }
    void SetOrientation(int orientation);

    // The page's size in the current orientation, in twips. Setting either
    // one makes the paper a size of its own (vbPRPSUser); sizes under 1440
    // twips (one inch) or over 32767 are refused.
    double Width() const;
    double Height() const;
    void SetWidth(double twips);
    void SetHeight(double twips);
    // The drawing area: the whole page, in twips.
    double ScaleWidth() const { return Width(); }
    double ScaleHeight() const { return Height(); }

    // The margins of the lines printed with Print: a line ends at x = left,
    // a new page starts at (left, top), and a line that would run into the
    // bottom margin (as high as the top one) goes to the next page. Both are
    // 0 unless a window sets them for its listing.
    double LeftMargin() const { return leftMargin_; }
    double TopMargin() const { return topMargin_; }
    void SetMargins(double left, double top);
    // How far from the paper's edges the device cannot print, in twips (the
    // larger of its left and top margins); 0 for a PDF file.
    virtual double UnprintableMargin() const { return 0; }

    // The page being printed, from 1; 0 before the job has started.
    int Page() const { return page_; }
    // Whether a job is open (something was printed since the last EndDoc).
    bool Printing() const { return page_ > 0; }

    // Ends the current page; the next output goes to a new page, with the
    // paper, orientation and colour mode in force then. The position goes
    // back to the top-left corner.
    void NewPage();
    // Sends the document to the printer and closes the job; nothing happens
    // when nothing was printed. Throws kErrPrinter when the job failed and
    // kErrPrintCancelled when it was cancelled; the job is closed either way.
    void EndDoc();
    // Throws the open job away; nothing reaches the paper.
    void KillDoc();

protected:
    Printer() = default;

    // What each surface does. Positions and sizes are in twips; font and
    // colour are those in force when the call is made.
    virtual void BeginJob() = 0;  // throws kErrPrinter when no job can start
    virtual void BeginPage() = 0;
    virtual void DrawText(double x, double y, const QString& text) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2, const QColor& color) = 0;
    virtual void DrawPicture(const QImage& picture, double x, double y, double width, double height) = 0;
    virtual void FinishJob() = 0;  // throws as EndDoc says
    virtual void AbortJob() = 0;
    // Whether the printer has this known paper.
    virtual bool HasPaper(int code) const = 0;
    // The device whose font metrics TextWidth and TextHeight use.
    virtual const QPaintDevice& MeasuringDevice() const = 0;

    // The page's size in twips, as used for the page being started.
    QSizeF PageSizeTwips() const;

    // The current font made for the measuring device, with its metrics and
    // the widths of the texts measured in it so far: making them again for
    // every text costs more than drawing it.
    const MeasuredFont& CurrentMeasuredFont() const;

private:
    void EnsurePage();

    double x_ = 0;
    double y_ = 0;
    PrinterFont font_;
    QColor textColor_ = Qt::black;
    int colorMode_ = vbPRCMColor;
    int paperSize_ = vbPRPSA4;
    QSizeF userPaper_;  // portrait size for vbPRPSUser
    int orientation_ = vbPRORPortrait;
    int page_ = 0;
    double leftMargin_ = 0;
    double topMargin_ = 0;
    // The job's start was cancelled: the rest of its output is cancelled too,
    // without asking again, until EndDoc or KillDoc.
    bool cancelled_ = false;
    // The fonts measured so far (a window uses a handful), the last one first.
    mutable std::vector<std::unique_ptr<MeasuredFont>> measured_;
};

// Prints on a system printer or into a PDF file through QPrinter.
class PaperPrinter : public Printer {
public:
    // The named system printer; an empty name means the system's default.
    // Each job goes where vb::ImpresoraDelTrabajo says when it starts: with
    // no printer installed, or with kImpresoraPdf chosen, into a PDF file
    // the user names in the save dialog then (cancelling it cancels the job
    // with kErrPrintCancelled).
    static std::unique_ptr<PaperPrinter> ToPrinter(const QString& printerName);
    // A PDF file; every document printed replaces the file.
    static std::unique_ptr<PaperPrinter> ToPdf(const QString& path);
    ~PaperPrinter() override;

    QString DeviceName() const override;

protected:
    void BeginJob() override;
    void BeginPage() override;
    void DrawText(double x, double y, const QString& text) override;
    void DrawLine(double x1, double y1, double x2, double y2, const QColor& color) override;
    void DrawPicture(const QImage& picture, double x, double y, double width, double height) override;
    void FinishJob() override;
    void AbortJob() override;
    bool HasPaper(int code) const override;
    const QPaintDevice& MeasuringDevice() const override;

public:
    double UnprintableMargin() const override;

private:
    struct Impl;
    explicit PaperPrinter(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d_;
};

// Keeps what is printed, for tests. Every item carries the document (from 1)
// and the page (from 1) it was printed on.
class RecordingPrinter : public Printer {
public:
    struct PrintedText {
        int document = 0;
        int page = 0;
        double x = 0;  // top-left corner, twips
        double y = 0;
        QString text;
        PrinterFont font;
        QColor color;
        double width = 0;  // as TextWidth measured it
        double height = 0;
    };
    struct PrintedLine {
        int document = 0;
        int page = 0;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        QColor color;
    };
    struct PrintedPicture {
        int document = 0;
        int page = 0;
        double x = 0, y = 0, width = 0, height = 0;
        QSize pixels;
    };
    // The settings each page was started with.
    struct PageSetup {
        int document = 0;
        int page = 0;
        int paperSize = 0;
        int orientation = 0;
        int colorMode = 0;
        QSizeF size;  // twips, in the page's orientation
    };

    RecordingPrinter();
    ~RecordingPrinter() override;

    QString DeviceName() const override { return QStringLiteral("Recording"); }

    std::vector<PrintedText> texts;
    std::vector<PrintedLine> lines;
    std::vector<PrintedPicture> pictures;
    std::vector<PageSetup> pages;
    int documentsEnded = 0;
    int documentsKilled = 0;

    // Paper codes this printer refuses, as a printer without them would.
    std::set<int> refusedPapers;
    // Makes the next EndDoc fail with this error number (0: succeeds).
    int failEndDocWith = 0;

    // The texts of one page of one document, in the order printed.
    std::vector<PrintedText> TextsOnPage(int document, int page) const;
    void Clear();

protected:
    void BeginJob() override;
    void BeginPage() override;
    void DrawText(double x, double y, const QString& text) override;
    void DrawLine(double x1, double y1, double x2, double y2, const QColor& color) override;
    void DrawPicture(const QImage& picture, double x, double y, double width, double height) override;
    void FinishJob() override;
    void AbortJob() override;
    bool HasPaper(int code) const override;
    const QPaintDevice& MeasuringDevice() const override;

private:
    int document_ = 0;
};

// The program's printer. Unless something else was set, the first use makes
// a PaperPrinter on the printer chosen in the program's printer setting
// (vb::ImpresoraActual, the system's default when empty). Tests point it at a
// RecordingPrinter or at a PDF file.
Printer& printer();
// Replaces the program's printer; an empty pointer goes back to the chosen
// system printer (made again at the next use, so a changed printer setting
// is honoured).
void SetPrinter(std::unique_ptr<Printer> surface);
// Points the program's printer at a new recording surface and returns it.
RecordingPrinter& RecordPrinting();
// Points the program's printer at a PDF file.
void PrintToPdf(const QString& path);

}  // namespace vb
