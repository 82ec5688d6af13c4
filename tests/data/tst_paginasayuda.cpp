/*
 * Checks the help pages in the staging folder. Both the Spanish and English folders must hold the
 * same set of .html files. In each language, every page must declare UTF-8, carry a non-blank
 * title and an h1, and link only to files that exist. Every page other than index.html must also
 * be linked from index.html. Pages and Links list what the other checks walk over, and Read feeds
 * page text to Links.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "ProgramFolder.h"

// The help pages as the build ships them: both languages complete, every
// page reachable from the contents, and no link leading nowhere.
class TestPaginasAyuda : public QObject {
    Q_OBJECT

private:
    static QString Folder(const QString& language) {
        return QDir(StagingFolder()).filePath(QStringLiteral("ayuda/") + language);
    }
    static QStringList Pages(const QString& language) {
        return QDir(Folder(language)).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    }
    static QString Read(const QString& path) {
        QFile f(path);
        // A file that cannot be opened reads as an empty string. A missing index.html therefore
        // yields no contents links, and every other page then fails the contents check.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The local pages a page links to.
    static QStringList Links(const QString& html) {
        // A colon or '#' anywhere before the closing quote stops the match, so links with a scheme
        // (http:, mailto:) and fragment-only links such as href="#top" are skipped. For
        // href="radio.html#bandas" only "radio.html" is captured.
        static const QRegularExpression href(QStringLiteral("href=\"([^\"#:]+)(#[^\"]*)?\""));
        QStringList links;
        for (auto it = href.globalMatch(html); it.hasNext();) links << it.next().captured(1);
        return links;
    }

private slots:
    void bothLanguagesHoldTheSamePages() {
        // More than ten pages are required first, so that two empty or missing folders cannot pass
        // the comparison below.
        QVERIFY(Pages(QStringLiteral("es")).size() > 10);
        // Both lists come back sorted by name, so any file present in one language only shows up
        // as a difference.
        QCOMPARE(Pages(QStringLiteral("en")), Pages(QStringLiteral("es")));
    }

    void pagesAreWholeAndLinked_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("Spanish") << "es";
        QTest::newRow("English") << "en";
    }

    void pagesAreWholeAndLinked() {
        QFETCH(QString, language);
        static const QRegularExpression title(QStringLiteral("<title>([^<]+)</title>"));
        const QDir folder(Folder(language));
        const QStringList fromContents = Links(Read(folder.filePath(QStringLiteral("index.html"))));
        for (const QString& page : Pages(language)) {
            const QString html = Read(folder.filePath(page));
            QVERIFY2(html.contains(QLatin1String("<meta charset=\"utf-8\">")), qPrintable(page));
            // When there is no title at all, captured(1) is empty and this check fails as well.
            QVERIFY2(!title.match(html).captured(1).trimmed().isEmpty(), qPrintable(page));
            QVERIFY2(html.contains(QLatin1String("<h1>")), qPrintable(page));
            for (const QString& link : Links(html))
                QVERIFY2(folder.exists(link), qPrintable(page + QStringLiteral(" links to ") + link));
            if (page != QLatin1String("index.html"))
                QVERIFY2(fromContents.contains(page), qPrintable(page + QStringLiteral(" is not in the contents")));
        }
    }
};

QTEST_APPLESS_MAIN(TestPaginasAyuda)
#include "tst_paginasayuda.moc"
