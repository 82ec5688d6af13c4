#include <QApplication>
#include <QDir>
#include <QFile>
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
    static QWidget* HelpWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("VentanaAyuda") && w->isVisible()) return w;
        return nullptr;
    }

    static QString Shown(QWidget* window) { return window->findChild<QTextBrowser*>()->toPlainText(); }

private slots:
    void initTestCase() {
        folder_ = std::make_unique<ProgramFolder>();
        EstablecerCarpetaPrograma(folder_->path());
        BDTablas = db::Database::open(folder_->file(QStringLiteral("tablas.mdb")), db::OpenMode::Exclusive);
        VaciarCacheTextos();
        QDir(folder_->path()).mkpath(QStringLiteral("ayuda/en"));
        QFile page(vb::HelpPage(folder_->path(), 2, 88));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body><p>Choosing the language</p></body></html>");
    }

    void cleanupTestCase() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("VentanaAyuda")) w->close();
        BDTablas = db::Database();
        Idioma = 1;
    }

    void showsThePageOfTheContext() {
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
        Idioma = 1;
        FicheroAyuda = QDir(folder_->path()).filePath("ayuda/en");
        vb::ShowHelp(88);
        QWidget* window = HelpWindow();
        QVERIFY(window);
        QVERIFY(Shown(window).contains(QStringLiteral("Choosing the language")));
        FicheroAyuda.clear();
        vb::ShowHelp(88);
        QCOMPARE(Shown(HelpWindow()), QStringLiteral("No hay ayuda para esta ventana."));
    }

    void missingPageSaysSo() {
        Idioma = 3;
        EstablecerFicheroAyuda();
        QCOMPARE(FicheroAyuda, QDir(folder_->path()).filePath("ayuda/es"));
        vb::ShowHelp(4711);
        QWidget* window = HelpWindow();
        QVERIFY(window);
        QCOMPARE(Shown(window), QStringLiteral("No hi ha ajuda per a aquesta finestra."));
    }

    void usableOverAModalWindow() {
        Idioma = 2;
        EstablecerFicheroAyuda();
        vb::Form dialog(QStringLiteral("WModal"));
        bool ownedByTheModal = false;
        vb::SetModalHook([&](vb::Form& f) {
            vb::ShowHelp(88);
            QWidget* window = HelpWindow();
            // Qt blocks every window but the modal one's own.
            ownedByTheModal = window && window->parentWidget() == &f;
            f.Unload();
        });
        dialog.ShowModal();
        vb::SetModalHook({});
        QVERIFY(ownedByTheModal);
    }

private:
    std::unique_ptr<ProgramFolder> folder_;
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
