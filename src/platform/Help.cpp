/*
 * Shows the program's HTML help in one window of its own, or hands each request to a hook when one
 * is installed. The public ShowHelp functions build a HelpRequest and pass it to Show, which
 * either calls the hook or gets the window from OpenHelpWindow and acts on the request's kind. The
 * window reads the language's help folder through PageIndex, which loads every page once, strips
 * its tags and folds its text for the search, and reads the folder again only when its name or its
 * modification time changes. Prepare runs before a page is opened or a search is prepared; it
 * resets the window's texts for the current language and refills the contents list from the index.
 */
#include "platform/Help.h"

#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "core/Globales.h"
#include "core/Textos.h"
#include "platform/Twips.h"

namespace vb {

namespace {

// The one slot both SetHelpHook and SetHelpRequestHook write; while it is empty, requests go to
// the help window.
HelpRequestHook& hook() {
    static HelpRequestHook h;
    return h;
}

const QString kContentsPage = QStringLiteral("index.html");
const QString kHelpOnHelpPage = QStringLiteral("uso.html");

// Context 0 is the contents page; any other number n gives "n.html", e.g. 120 gives "120.html".
QString PageName(int context) { return context == 0 ? kContentsPage : QStringLiteral("%1.html").arg(context); }

// Text as the search compares it: lower case and without accents, so that
// "cuadricula" finds "Cuadrícula".
QString Folded(const QString& text) {
    // Form D splits an accented letter into its base letter and a non-spacing mark, e.g. "í" into
    // "i" plus a combining accent, so dropping the marks keeps the bare letter.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing) folded += c.toLower();
    return folded;
}

QString DecodeEntities(QString text) {
    // References are replaced one at a time and the text is scanned again from the start after
    // each, e.g. "&#233;" becomes "é".
    static const QRegularExpression numeric(QStringLiteral("&#(\\d+);"));
    QRegularExpressionMatch m;
    while ((m = numeric.match(text)).hasMatch())
        text.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toInt()));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    // "&amp;" goes last: decoding it first would turn "&amp;lt;" into "<" instead of the literal
    // "&lt;".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// Search compares against the folded title and the folded, tag-free text; lists show the plain
// title.
struct Page {
    QString file;  // the file name in the folder
    QString title;
    QString foldedTitle;
    QString foldedText;
};

// Every page of one help folder, read once; the search runs over the folded
// texts in memory.
class PageIndex {
public:
    // The stamp is the folder's own modification time, not its pages'; with the same folder and
    // stamp as the last load nothing is read again.
    void Load(const QString& folder) {
        QFileInfo info(folder);
        const QDateTime stamp = info.lastModified();
        if (folder == folder_ && stamp == stamp_) return;
        folder_ = folder;
        stamp_ = stamp;
        pages_.clear();
        // An empty folder name leaves the index with no pages.
        if (folder.isEmpty()) return;
        // The match is lazy and crosses lines, so the first title element counts even when it
        // spans several lines.
        static const QRegularExpression title(
            QStringLiteral("<title>(.*?)</title>"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression head(
            QStringLiteral("<head>.*?</head>"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files);
        for (const QString& file : files) {
            QFile f(QDir(folder).filePath(file));
            if (!f.open(QIODevice::ReadOnly)) continue;
            QString html = QString::fromUtf8(f.readAll());
            Page page;
            page.file = file;
            page.title = DecodeEntities(title.match(html).captured(1).simplified());
            // A missing or empty title falls back to the file name without its extension, e.g.
            // "120.html" is listed as "120".
            if (page.title.isEmpty()) page.title = QFileInfo(file).completeBaseName();
            // The head is removed only after the title is read, so nothing in the head counts as
            // page text.
            html.remove(head);
            page.foldedTitle = Folded(page.title);
            // Tags become spaces before decoding, so words on either side of a tag stay apart and
            // a decoded "<" is not taken for a tag; simplified then collapses the runs of spaces.
            page.foldedText = Folded(DecodeEntities(html.replace(tag, QStringLiteral(" ")))).simplified();
            pages_.push_back(std::move(page));
        }
        // The contents page first, the others by title as a reader sorts.
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // A stable sort keeps the directory order of titles the collator finds equal.
        std::stable_sort(pages_.begin(), pages_.end(), [&](const Page& a, const Page& b) {
            // When just one of the two is the contents page, that alone decides the order.
            if ((a.file == kContentsPage) != (b.file == kContentsPage)) return a.file == kContentsPage;
            return collator.compare(a.title, b.title) < 0;
        });
    }

    const std::vector<Page>& Pages() const { return pages_; }

    // The pages holding every word of the keyword, those with the words in
    // their title first, then those that use them most; every page for no
    // keyword.
    std::vector<int> Search(const QString& keyword) const {
        const QStringList words = Words(keyword);
        std::vector<std::pair<int, int>> found;  // score, page
        for (int i = 0; i < int(pages_.size()); ++i) {
            const Page& page = pages_[i];
            int score = 0;
            for (const QString& word : words) {
                // Words match as substrings, so "grid" also finds "gridline".
                const bool inTitle = page.foldedTitle.contains(word);
                // Text hits count at most 50 per word and a title hit adds 1000, so a title match
                // outranks any text count. For "grid print", a page titled "Grid" with 3 and 7
                // hits scores 1003 + 7 = 1010; a page with 50 of each in its text only, 100.
                const int inText = std::min<int>(page.foldedText.count(word), 50);
                // A word found neither in the title nor in the text rules the page out; score -1
                // marks that.
                if (!inTitle && inText == 0) {
                    score = -1;
                    break;
                }
                score += (inTitle ? 1000 : 0) + inText;
            }
            // With no words the loop never runs, so every page scores 0 and the result is the
            // index order.
            if (score >= 0) found.emplace_back(score, i);
        }
        // Descending score; equal scores keep the index order, contents page first.
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<int> result;
        result.reserve(found.size());
        for (const auto& f : found) result.push_back(f.second);
        return result;
    }

    static QStringList Words(const QString& keyword) {
        // Anything but a letter, digit or underscore separates words, e.g. "Ventana, modal" gives
        // "ventana" and "modal".
        static const QRegularExpression separators(QStringLiteral("[^\\w]+"),
                                                   QRegularExpression::UseUnicodePropertiesOption);
        return Folded(keyword).split(separators, Qt::SkipEmptyParts);
    }

private:
    QString folder_;
    QDateTime stamp_;
    std::vector<Page> pages_;
};

class HelpWindow : public QWidget {
public:
    // A top-level window that still has the owner as parent, so it is deleted with its owner.
    explicit HelpWindow(QWidget* owner)
        : QWidget(owner, Qt::Window),
          back_(new QToolButton(this)),
          forward_(new QToolButton(this)),
          contentsButton_(new QToolButton(this)),
          searchButton_(new QToolButton(this)),
          helpButton_(new QToolButton(this)),
          tabs_(new QTabWidget(this)),
          contents_(new QListWidget(this)),
          keywordLabel_(new QLabel(this)),
          keyword_(new QLineEdit(this)),
          results_(new QListWidget(this)),
          status_(new QLabel(this)),
          browser_(new QTextBrowser(this)) {
        // Closing deletes the window, which is why OpenHelpWindow holds it in a QPointer.
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(QStringLiteral("VentanaAyuda"));
        tabs_->setObjectName(QStringLiteral("AyudaPestanas"));
        contents_->setObjectName(QStringLiteral("AyudaContenido"));
        keyword_->setObjectName(QStringLiteral("AyudaPalabras"));
        results_->setObjectName(QStringLiteral("AyudaResultados"));
        status_->setObjectName(QStringLiteral("AyudaEstado"));

        back_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
        forward_->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
        contentsButton_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        searchButton_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        helpButton_->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
        auto* buttons = new QHBoxLayout;
        buttons->setContentsMargins(6, 4, 6, 0);
        for (QToolButton* b : {back_, forward_, contentsButton_, searchButton_, helpButton_}) {
            b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            b->setAutoRaise(true);
            buttons->addWidget(b);
        }
        buttons->addStretch();
        // The platform's standard back and forward keys.
        back_->setShortcut(QKeySequence::Back);
        forward_->setShortcut(QKeySequence::Forward);

        auto* searchPage = new QWidget(this);
        auto* searchLayout = new QVBoxLayout(searchPage);
        searchLayout->addWidget(keywordLabel_);
        searchLayout->addWidget(keyword_);
        searchLayout->addWidget(results_, 1);
        searchLayout->addWidget(status_);
        keywordLabel_->setBuddy(keyword_);
        keyword_->setClearButtonEnabled(true);
        status_->setWordWrap(true);
        // Tab, button and label texts stay empty here; Prepare fills them in the current language
        // before a page is shown.
        tabs_->addTab(contents_, QString());
        tabs_->addTab(searchPage, QString());

        auto* splitter = new QSplitter(Qt::Horizontal, this);
        splitter->addWidget(tabs_);
        splitter->addWidget(browser_);
        // Extra width goes to the page, not to the lists.
        splitter->setStretchFactor(1, 1);
        splitter->setSizes({TwipsToPixels(4800), TwipsToPixels(10200)});
        splitter->setChildrenCollapsible(false);

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        layout->addLayout(buttons);
        layout->addWidget(splitter, 1);
        resize(TwipsToPixels(15000), TwipsToPixels(10500));

        // Links outside the help open in the desktop's own handler instead of in this browser.
        browser_->setOpenExternalLinks(true);
        connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
        connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
        connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
        connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
        // Every change of page, by link, back or forward, moves the contents selection along.
        connect(browser_, &QTextBrowser::sourceChanged, this, [this] { MarkInContents(); });
        connect(contentsButton_, &QToolButton::clicked, this, [this] { ShowContents(); });
        connect(searchButton_, &QToolButton::clicked, this, [this] { ShowSearch(); });
        connect(helpButton_, &QToolButton::clicked, this, [this] { ShowHelpOnHelp(); });
        connect(contents_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { OpenItem(item); });
        connect(contents_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { OpenItem(item); });
        connect(results_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { OpenItem(item); });
        connect(results_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { OpenItem(item); });
        // Each edit searches again, so the results follow the typing.
        connect(keyword_, &QLineEdit::textChanged, this, [this] { Search(); });
        connect(keyword_, &QLineEdit::returnPressed, this, [this] {
            // Enter opens the selected result, or the first when none is selected.
            if (results_->count() > 0) OpenItem(results_->currentItem() ? results_->currentItem() : results_->item(0));
        });
        // The history is empty at first; backwardAvailable and forwardAvailable enable the buttons
        // later.
        back_->setEnabled(false);
        forward_->setEnabled(false);
    }

    // Shows a page of the help folder of the language, FicheroAyuda, or says
    // it is not there.
    void Open(const QString& file) { OpenIn(FicheroAyuda, file); }

    void ShowContents() {
        Open(kContentsPage);
        tabs_->setCurrentIndex(0);
        contents_->setFocus();
    }

    void ShowSearch() {
        Prepare(FicheroAyuda);
        // Prepare comes first so the search runs over the current folder's index; a page already
        // shown stays.
        if (browser_->source().isEmpty()) Open(kContentsPage);
        tabs_->setCurrentIndex(1);
        keyword_->clear();
        // Clearing an empty field emits no textChanged, so the search runs explicitly as well.
        Search();
        keyword_->setFocus();
    }

    // The page on the help itself comes from the language's folder even
    // before the help folder is set.
    void ShowHelpOnHelp() {
        // HelpFolder picks the language's folder under the program folder.
        OpenIn(FicheroAyuda.isEmpty() ? HelpFolder(CarpetaPrograma(), Idioma) : FicheroAyuda, kHelpOnHelpPage);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // F1 here explains the help itself; Esc closes and so deletes the window.
        if (event->key() == Qt::Key_F1) {
            ShowHelpOnHelp();
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    // Texts of the language in force and the pages of its folder, both of
    // which a change of language between two calls may have changed.
    void OpenIn(const QString& folder, const QString& file) {
        // Prepare runs even for a missing page, so the window's texts follow the language in
        // force.
        Prepare(folder);
        // An empty folder gives no page, so the not-available text shows instead of a path
        // relative to the working folder.
        const QString page = folder.isEmpty() ? QString() : QDir(folder).filePath(file);
        if (!page.isEmpty() && QFileInfo::exists(page))
            browser_->setSource(QUrl::fromLocalFile(page));
        else
            browser_->setHtml(QStringLiteral("<p>%1</p>").arg(ObtenerTexto(QStringLiteral("AyudaNoDisponible"))));
        MarkInContents();
    }

    void Prepare(const QString& folder) {
        setWindowTitle(ObtenerTexto(QStringLiteral("VentanaAyuda")));
        back_->setText(ObtenerTexto(QStringLiteral("AyudaAtras")));
        forward_->setText(ObtenerTexto(QStringLiteral("AyudaAdelante")));
        contentsButton_->setText(ObtenerTexto(QStringLiteral("AyudaContenido")));
        searchButton_->setText(ObtenerTexto(QStringLiteral("AyudaBuscar")));
        helpButton_->setText(ObtenerTexto(QStringLiteral("AyudaComoUsar")));
        tabs_->setTabText(0, ObtenerTexto(QStringLiteral("AyudaContenido")));
        tabs_->setTabText(1, ObtenerTexto(QStringLiteral("AyudaBuscar")));
        keywordLabel_->setText(ObtenerTexto(QStringLiteral("AyudaPalabras")));

        const bool changed = folder != folder_;
        folder_ = folder;
        index_.Load(folder_);
        // The list is refilled when the folder changed or the index's page count no longer matches
        // the list, e.g. after pages were added to the folder.
        if (changed || contents_->count() != int(index_.Pages().size())) {
            contents_->clear();
            for (int i = 0; i < int(index_.Pages().size()); ++i) contents_->addItem(Item(i));
            // A search in progress is run again so its results come from the new index.
            if (!keyword_->text().isEmpty()) Search();
        }
    }

    QListWidgetItem* Item(int page) const {
        auto* item = new QListWidgetItem(index_.Pages()[page].title);
        // The file name rides in UserRole; OpenItem and MarkInContents read it back.
        item->setData(Qt::UserRole, index_.Pages()[page].file);
        return item;
    }

    void Search() {
        const std::vector<int> found = index_.Search(keyword_->text());
        results_->clear();
        for (int page : found) results_->addItem(Item(page));
        // The first result is preselected so Enter in the keyword field opens it.
        if (!found.empty()) results_->setCurrentRow(0);
        // No words clears the status even though every page is listed; otherwise the text tells
        // none, one or, with its %1 filled with the count, several.
        if (PageIndex::Words(keyword_->text()).isEmpty())
            status_->clear();
        else if (found.empty())
            status_->setText(ObtenerTexto(QStringLiteral("AyudaNingunaPagina")));
        else if (found.size() == 1)
            status_->setText(ObtenerTexto(QStringLiteral("AyudaUnaPagina")));
        else
            status_->setText(ObtenerTexto(QStringLiteral("AyudaPaginas")).arg(found.size()));
    }

    void OpenItem(QListWidgetItem* item) {
        if (!item) return;
        Open(item->data(Qt::UserRole).toString());
        // From the search, the first place of a word sought is marked.
        if (item->listWidget() != results_) return;
        // The words are tried in order; only the first one found in the shown page is marked.
        for (const QString& word : PageIndex::Words(keyword_->text()))
            if (Mark(word)) break;
    }

    // Selects the first place of a folded word in the page shown, matched as
    // the search matches it.
    bool Mark(const QString& word) {
        QTextDocument* document = browser_->document();
        const QString plain = document->toPlainText();
        QString folded;
        // Folding one character can give several characters or none (a lone combining mark), so
        // origin maps each folded character back to its plain-text position.
        std::vector<int> origin;  // the position in the page of each folded character
        folded.reserve(plain.size());
        origin.reserve(plain.size());
        for (int i = 0; i < plain.size(); ++i) {
            // E.g. "Día" folds to "dia" with origins 0, 1, 2.
            for (const QChar c : Folded(QString(plain[i]))) {
                folded += c;
                origin.push_back(i);
            }
        }
        const int at = int(folded.indexOf(word));
        // A word absent from the shown page, e.g. one that matched only inside a tag's attribute,
        // returns false so the next word is tried.
        if (at < 0) return false;
        QTextCursor cursor(document);
        cursor.setPosition(origin[at]);
        // The end is one past the source position of the last matched character, so for "dia" in
        // "Día" the selection runs from 0 to 3 and takes the accented letter whole.
        cursor.setPosition(origin[at + word.size() - 1] + 1, QTextCursor::KeepAnchor);
        browser_->setTextCursor(cursor);
        browser_->ensureCursorVisible();
        return true;
    }

    // The page shown is the one marked in the contents.
    void MarkInContents() {
        // Only a local file has a name to look up; a page set through setHtml gives an empty name,
        // so the selection is cleared.
        const QString file =
            browser_->source().isLocalFile() ? QFileInfo(browser_->source().toLocalFile()).fileName() : QString();
        for (int i = 0; i < contents_->count(); ++i) {
            if (contents_->item(i)->data(Qt::UserRole).toString() == file) {
                contents_->setCurrentRow(i);
                return;
            }
        }
        contents_->clearSelection();
    }

    QToolButton* back_;
    QToolButton* forward_;
    QToolButton* contentsButton_;
    QToolButton* searchButton_;
    QToolButton* helpButton_;
    QTabWidget* tabs_;
    QListWidget* contents_;
    QLabel* keywordLabel_;
    QLineEdit* keyword_;
    QListWidget* results_;
    QLabel* status_;
    QTextBrowser* browser_;
    QString folder_;
    PageIndex index_;
};

// One help window at a time, owned by the window that is modal now, if any.
HelpWindow* OpenHelpWindow() {
    static QPointer<HelpWindow> window;
    // A help window of the window in front, so that a modal window does not
    // block it.
    QWidget* owner = QApplication::activeModalWidget();
    // The modal state changed since the window was made, so a window with the right owner is
    // needed.
    if (window && window->parentWidget() != owner) {
        // The closed window goes later; this call needs a new one now.
        window->close();
        // The old object lives until its deferred deletion, so the pointer is cleared by hand to
        // force a new window.
        window.clear();
    }
    if (!window) window = new HelpWindow(owner);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void Show(const HelpRequest& request) {
    // An installed hook takes every request and no window opens.
    if (hook()) {
        hook()(request);
        return;
    }
    HelpWindow* window = OpenHelpWindow();
    switch (request.kind) {
        case HelpRequest::Context:
            // Context 0 opens the contents page but leaves the tab as it is, unlike ShowContents.
            window->Open(PageName(request.context));
            break;
        case HelpRequest::Contents:
            window->ShowContents();
            break;
        case HelpRequest::Search:
            window->ShowSearch();
            break;
        case HelpRequest::HelpOnHelp:
            window->ShowHelpOnHelp();
            break;
    }
}

}  // namespace

QString HelpFolder(const QString& programFolder, int language) {
    // Language 2 picks the English folder, any other value the Spanish one, e.g. ("prog", 2) gives
    // "prog/ayuda/en".
    return QDir(programFolder).filePath(language == 2 ? QStringLiteral("ayuda/en") : QStringLiteral("ayuda/es"));
}

// Context 0 gives the folder's index.html.
QString HelpPageIn(const QString& helpFolder, int context) { return QDir(helpFolder).filePath(PageName(context)); }

QString HelpPage(const QString& programFolder, int language, int context) {
    return HelpPageIn(HelpFolder(programFolder, language), context);
}

void ShowHelp(int context) { Show({HelpRequest::Context, context}); }
void ShowHelpContents() { Show({HelpRequest::Contents, 0}); }
void ShowHelpSearch() { Show({HelpRequest::Search, 0}); }
void ShowHelpOnHelp() { Show({HelpRequest::HelpOnHelp, 0}); }

void SetHelpHook(HelpHook h) {
    // An empty hook clears the slot, so requests reach the help window again.
    if (!h) {
        hook() = {};
        return;
    }
    // A context-only hook sees just Context requests; Contents, Search and HelpOnHelp requests
    // then do nothing and no window opens.
    hook() = [h = std::move(h)](const HelpRequest& request) {
        if (request.kind == HelpRequest::Context) h(request.context);
    };
}

// Shares the slot with SetHelpHook; the last call wins.
void SetHelpRequestHook(HelpRequestHook h) { hook() = std::move(h); }

}  // namespace vb
