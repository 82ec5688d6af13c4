/*
 * Drives the program's help window through its entry points (ShowHelp, ShowHelpContents,
 * ShowHelpSearch, ShowHelpOnHelp) and checks what it shows by finding the window among the
 * top-level widgets by object name and reading its child widgets. initTestCase builds a program
 * folder, opens its tables database and copies the staged help pages into it, replacing the page
 * of context 88 with a small English fixture, so every later slot depends on it running first. The
 * slots share global state (Idioma, FicheroAyuda and the help window itself), and most of them set
 * the language and help folder they need rather than relying on the slot before. Hooks for
 * requests, contexts and modal dialogs are installed and cleared within the slot that uses them.
 */
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtTest>

#include "ProgramFolder.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "platform/Form.h"
#include "platform/Help.h"

// The program's own help window, shown when no test hook stands in.
class TestHelp : public QObject {
    Q_OBJECT

private:
    // Returns the first visible top-level widget named VentanaAyuda, or null; hidden help windows
    // are passed over, so null means no help is on screen.
    static QWidget* HelpWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("VentanaAyuda") && w->isVisible()) return w;
        return nullptr;
    }

    // Both helpers read the first QTextBrowser under the window and use the result directly, so
    // callers must pass a non-null help window.
    static QString Shown(QWidget* window) { return window->findChild<QTextBrowser*>()->toPlainText(); }
    static QString Title(QWidget* window) { return window->findChild<QTextBrowser*>()->documentTitle(); }
    // Collects the item texts in row order, so whole lists can be compared with QStringList
    // equality.
    static QStringList Items(QListWidget* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        return items;
    }

    // A small folder of pages whose words the search must rank.
    static QString SearchFixture(const QTemporaryDir& dir) {
        // A page that fails to open is simply not written, which would surface later as a wrong
        // result count.
        auto write = [&](const char* name, const char* html) {
            QFile f(dir.filePath(QLatin1String(name)));
            if (f.open(QIODevice::WriteOnly)) f.write(html);
        };
        // Four pages in all, which is why a search with no keyword expects 4 results.
        write("index.html", "<html><head><title>Contenido</title></head><body>Todas las p&aacute;ginas</body></html>");
        // This page and the next match the search word through their titles; 7.html uses the word
        // most but only in its body, and the expected order puts it last.
        write("5.html", "<html><head><title>Uso del mapa</title></head><body><p>Un mapa, otro mapa.</p></body></html>");
        // The literal is split so that the hex escape ends before the letters that follow it
        // instead of absorbing them.
        write("6.html",
              "<html><head><title>Mapas</title></head><body><p>Cuadr\xc3\xad"
              "culas del locator.</p></body></html>");
        // Holds both words of the later two-word search, so with 6.html it makes up the two
        // results of that search.
        write("7.html",
              "<html><head><title>Banderas</title></head><body><p>Los mapas del mundo y sus cuadr\xc3\xad"
              "culas; "
              "m&aacute;s mapas: mapa, mapa, mapa.</p></body></html>");
        // The pages exist only while the QTemporaryDir held by the caller lives.
        return dir.path();
    }

private slots:
    // Points the program at a fresh folder and opens its tables database exclusively before any
    // help is shown.
    void initTestCase() {
        folder_ = std::make_unique<ProgramFolder>();
        EstablecerCarpetaPrograma(folder_->path());
        BDTablas = db::Database::open(folder_->file(QStringLiteral("tablas.mdb")), db::OpenMode::Exclusive);
        VaciarCacheTextos();
        // The pages the program ships; the one of context 88 is a fixture.
        QDirIterator pages(QDir(StagingFolder()).filePath(QStringLiteral("ayuda")), QDir::Files,
                           QDirIterator::Subdirectories);
        const QDir staged(StagingFolder());
        // Copies each staged file to the same relative path in the program folder, creating
        // subfolders first; QFile::copy returns false when the target already exists, which fails
        // the case.
        while (pages.hasNext()) {
            const QString from = pages.next();
            const QString to = QDir(folder_->path()).filePath(staged.relativeFilePath(from));
            QDir().mkpath(QFileInfo(to).path());
            QVERIFY(QFile::copy(from, to));
        }
        // Removing the copied page first makes the fixture a new file rather than the staged page
        // rewritten in place.
        QFile::remove(vb::HelpPage(folder_->path(), 2, 88));
        QFile page(vb::HelpPage(folder_->path(), 2, 88));
        QVERIFY(page.open(QIODevice::WriteOnly));
        // Later slots look for this body text to know the page of context 88 was shown.
        page.write("<html><head><title>Language</title></head><body><p>Choosing the language</p></body></html>");
    }

    // Closes every help window, visible or not, releases the database by assigning an empty one,
    // and puts Idioma back to 1.
    void cleanupTestCase() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("VentanaAyuda")) w->close();
        BDTablas = db::Database();
        Idioma = 1;
    }

    void showsThePageOfTheContext() {
        // EstablecerFicheroAyuda derives the help folder from Idioma; language 2 gives ayuda/en.
        Idioma = 2;
        EstablecerFicheroAyuda();
        QCOMPARE(FicheroAyuda, QDir(folder_->path()).filePath("ayuda/en"));
        vb::ShowHelp(88);
        QWidget* window = HelpWindow();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Marel help"));
        QVERIFY(Shown(window).contains(QStringLiteral("Choosing the language")));
    }

    // Deliberate mend: the pages come from the help folder set for the
    // language, not from a second reading of the language.
    void pagesComeFromTheHelpFolder() {
        // Idioma says 1, yet the folder is forced to the English one and the English page appears,
        // so ShowHelp reads FicheroAyuda rather than deriving the folder again from Idioma.
        Idioma = 1;
        FicheroAyuda = QDir(folder_->path()).filePath("ayuda/en");
        vb::ShowHelp(88);
        QWidget* window = HelpWindow();
        QVERIFY(window);
        QVERIFY(Shown(window).contains(QStringLiteral("Choosing the language")));
        // With no folder set, context 88 is not found, and the message comes in the language that
        // Idioma still names.
        FicheroAyuda.clear();
        vb::ShowHelp(88);
        QCOMPARE(Shown(HelpWindow()), QStringLiteral("No hay ayuda para esta ventana."));
    }

    void missingPageSaysSo() {
        // Language 3 has no folder of its own and is pointed at ayuda/es, yet the missing-page
        // message is given in language 3's own text.
        Idioma = 3;
        EstablecerFicheroAyuda();
        QCOMPARE(FicheroAyuda, QDir(folder_->path()).filePath("ayuda/es"));
        vb::ShowHelp(4711);
        QWidget* window = HelpWindow();
        QVERIFY(window);
        QCOMPARE(Shown(window), QStringLiteral("No hi ha ajuda per a aquesta finestra."));
    }

    // Context 34 opens under the same Spanish title for languages 1 and 3, since language 3 reads
    // the Spanish folder.
    void opensAtTheContextInTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("Spanish") << 1 << "Datos de la estación";
        QTest::newRow("English") << 2 << "Station data";
        QTest::newRow("Catalan reads the Spanish page") << 3 << "Datos de la estación";
    }

    void opensAtTheContextInTheLanguage() {
        QFETCH(int, language);
        QFETCH(QString, title);
        Idioma = language;
        EstablecerFicheroAyuda();
        vb::ShowHelp(34);
        QWidget* window = HelpWindow();
        QVERIFY(window);
        QCOMPARE(Title(window), title);
        // The page is marked in the contents beside it.
        auto* contents = window->findChild<QListWidget*>(QStringLiteral("AyudaContenido"));
        QVERIFY(contents->currentItem());
        QCOMPARE(contents->currentItem()->text(), title);
    }

    // The contents list every page of the language, the contents page first.
    void contentsListEveryPage() {
        // ShowHelpContents opens the first tab on the contents page; the list holds one entry per
        // .html file in FicheroAyuda, so its count follows the shipped pages, with the contents
        // page at row 0.
        Idioma = 2;
        EstablecerFicheroAyuda();
        vb::ShowHelpContents();
        QWidget* window = HelpWindow();
        QVERIFY(window);
        QCOMPARE(window->findChild<QTabWidget*>(QStringLiteral("AyudaPestanas"))->currentIndex(), 0);
        QCOMPARE(Title(window), QStringLiteral("Contents"));
        auto* contents = window->findChild<QListWidget*>(QStringLiteral("AyudaContenido"));
        QCOMPARE(contents->count(), QDir(FicheroAyuda).entryList({QStringLiteral("*.html")}, QDir::Files).size());
        QCOMPARE(contents->item(0)->text(), QStringLiteral("Contents"));
        QVERIFY(Items(contents).contains(QStringLiteral("Station data")));
        // A click on an entry opens its page.
        const int row = int(Items(contents).indexOf(QStringLiteral("Language")));
        QVERIFY(row > 0);
        // Clicks the centre of the item's rectangle in viewport coordinates, where a user's click
        // would land.
        QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                          contents->visualItemRect(contents->item(row)).center());
        QVERIFY(Shown(window).contains(QStringLiteral("Choosing the language")));
    }

    void searchFindsPagesByTheirWords() {
        QTemporaryDir dir;
        // Searches the fixture folder with Idioma 1, so the status texts are Spanish.
        FicheroAyuda = SearchFixture(dir);
        Idioma = 1;
        vb::ShowHelpSearch();
        QWidget* window = HelpWindow();
        QVERIFY(window);
        QCOMPARE(window->findChild<QTabWidget*>(QStringLiteral("AyudaPestanas"))->currentIndex(), 1);
        auto* keyword = window->findChild<QLineEdit*>(QStringLiteral("AyudaPalabras"));
        auto* results = window->findChild<QListWidget*>(QStringLiteral("AyudaResultados"));
        auto* status = window->findChild<QLabel*>(QStringLiteral("AyudaEstado"));
        // No keyword yet: every page is offered.
        QVERIFY(keyword->text().isEmpty());
        QCOMPARE(results->count(), 4);

        // Titles come first, then the pages that use the word most; case and
        // accents do not matter.
        QTest::keyClicks(keyword, QStringLiteral("MAPÁ"));
        QCOMPARE(Items(results), (QStringList{"Uso del mapa", "Mapas", "Banderas"}));
        QCOMPARE(status->text(), QStringLiteral("3 páginas contienen estas palabras."));

        // Every word must be there.
        keyword->clear();
        // Only pages holding both words remain: 5.html lacks the first word and the contents page
        // has neither.
        QTest::keyClicks(keyword, QStringLiteral("cuadricula mapa"));
        QCOMPARE(Items(results), (QStringList{"Mapas", "Banderas"}));
        // Return opens the first result, the page titled Mapas.
        QTest::keyClick(keyword, Qt::Key_Return);
        QCOMPARE(Title(window), QStringLiteral("Mapas"));
        // The word sought is marked in the page.
        QCOMPARE(window->findChild<QTextBrowser*>()->textCursor().selectedText(), QStringLiteral("Cuadrícula"));

        keyword->clear();
        QTest::keyClicks(keyword, QStringLiteral("antena"));
        QCOMPARE(results->count(), 0);
        QCOMPARE(status->text(), QStringLiteral("Ninguna página contiene estas palabras."));

        // A new search starts with an empty keyword.
        vb::ShowHelpSearch();
        QVERIFY(keyword->text().isEmpty());
        QCOMPARE(results->count(), 4);
    }

    // The search over the pages the program ships, in English.
    void searchOverTheShippedPages() {
        // Runs against the shipped English pages; the page whose title holds both words must come
        // first.
        Idioma = 2;
        EstablecerFicheroAyuda();
        vb::ShowHelpSearch();
        QWidget* window = HelpWindow();
        auto* keyword = window->findChild<QLineEdit*>(QStringLiteral("AyudaPalabras"));
        auto* results = window->findChild<QListWidget*>(QStringLiteral("AyudaResultados"));
        QTest::keyClicks(keyword, QStringLiteral("record number"));
        QVERIFY(Items(results).contains(QStringLiteral("Log look-up by record number")));
        QCOMPARE(results->item(0)->text(), QStringLiteral("Log look-up by record number"));
    }

    // Help on help needs nothing shown or set before.
    void helpOnHelpWorksFirst() {
        // Closes every help window and runs pending deferred deletions, then clears FicheroAyuda,
        // so ShowHelpOnHelp has to find its page with nothing set up before it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("VentanaAyuda")) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FicheroAyuda.clear();
        Idioma = 2;
        vb::ShowHelpOnHelp();
        QWidget* window = HelpWindow();
        QVERIFY(window);
        QCOMPARE(Title(window), QStringLiteral("How to use the help"));
        // A second call retitles the same window; language 3 reads the Spanish page, but the tab
        // captions come in language 3's own text.
        Idioma = 3;
        vb::ShowHelpOnHelp();
        QCOMPARE(Title(window), QStringLiteral("Cómo usar la ayuda"));
        QCOMPARE(window->findChild<QTabWidget*>(QStringLiteral("AyudaPestanas"))->tabText(1), QStringLiteral("Cerca"));
    }

    // Tests see which help was asked for; a context hook sees the contexts
    // only, and nothing opens while it is installed.
    void hooksSeeTheRequests() {
        QList<std::pair<int, int>> requests;
        // The request hook records the kind and context of all four entry points; those without a
        // context report 0.
        vb::SetHelpRequestHook([&](const vb::HelpRequest& r) { requests << std::pair{int(r.kind), r.context}; });
        vb::ShowHelp(24);
        vb::ShowHelpContents();
        vb::ShowHelpSearch();
        vb::ShowHelpOnHelp();
        QCOMPARE(requests, (QList<std::pair<int, int>>{{vb::HelpRequest::Context, 24},
                                                       {vb::HelpRequest::Contents, 0},
                                                       {vb::HelpRequest::Search, 0},
                                                       {vb::HelpRequest::HelpOnHelp, 0}}));
        // Closing the help windows here means the final check for no visible window reflects only
        // what happened under the context hook.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("VentanaAyuda")) w->close();
        QList<int> contexts;
        // Only ShowHelp reaches the context hook; the contents, search and help-on-help calls are
        // dropped, and no window opens while it is set.
        vb::SetHelpHook([&](int context) { contexts << context; });
        vb::ShowHelpContents();
        vb::ShowHelpSearch();
        vb::ShowHelpOnHelp();
        vb::ShowHelp(88);
        // An empty function removes the hook, so later slots open real windows again.
        vb::SetHelpHook({});
        QCOMPARE(contexts, QList<int>{88});
        QVERIFY(!HelpWindow());
    }

    void usableOverAModalWindow() {
        Idioma = 2;
        EstablecerFicheroAyuda();
        vb::Form dialog(QStringLiteral("WModal"));
        bool ownedByTheModal = false;
        // The hook runs once the dialog is shown modally; from inside it, help is asked for and
        // its window must have the modal form as parent.
        vb::SetModalHook([&](vb::Form& f) {
            vb::ShowHelp(88);
            QWidget* window = HelpWindow();
            // Qt blocks every window but the modal one's own.
            ownedByTheModal = window && window->parentWidget() == &f;
            // Unloading the form ends the modal wait so that ShowModal returns and the test can go
            // on.
            f.Unload();
        });
        dialog.ShowModal();
        vb::SetModalHook({});
        QVERIFY(ownedByTheModal);
    }

private:
    // Created in initTestCase and held to the end, so the folder outlives every slot.
    std::unique_ptr<ProgramFolder> folder_;
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
