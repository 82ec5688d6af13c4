#include "platform/Help.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "core/Globales.h"
#include "core/Textos.h"
#include "platform/Twips.h"

namespace vb {

namespace {

HelpRequestHook& hook() {
    static HelpRequestHook h;
    return h;
}

class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window), browser_(new QTextBrowser(this)) {
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(QStringLiteral("VentanaAyuda"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser_);
        resize(TwipsToPixels(9000), TwipsToPixels(7500));
    }

    void Open(const QString& page) {
        setWindowTitle(ObtenerTexto(QStringLiteral("VentanaAyuda")));
        if (QFileInfo::exists(page))
            browser_->setSource(QUrl::fromLocalFile(page));
        else
            browser_->setHtml(QStringLiteral("<p>%1</p>").arg(ObtenerTexto(QStringLiteral("AyudaNoDisponible"))));
    }

private:
    QTextBrowser* browser_;
};

void OpenHelpWindow(const QString& page) {
    static QPointer<HelpWindow> window;
    // A help window of the window in front, so that a modal window does not
    // block it.
    QWidget* owner = QApplication::activeModalWidget();
    if (window && window->parentWidget() != owner) {
        // The closed window goes later; this call needs a new one now.
        window->close();
        window.clear();
    }
    if (!window) window = new HelpWindow(owner);
    window->Open(page);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

QString HelpFolder(const QString& programFolder, int language) {
    return QDir(programFolder).filePath(language == 2 ? QStringLiteral("ayuda/en") : QStringLiteral("ayuda/es"));
}

QString HelpPageIn(const QString& helpFolder, int context) {
    return QDir(helpFolder)
        .filePath(context == 0 ? QStringLiteral("index.html") : QStringLiteral("%1.html").arg(context));
}

QString HelpPage(const QString& programFolder, int language, int context) {
    return HelpPageIn(HelpFolder(programFolder, language), context);
}

static void Show(const HelpRequest& request) {
    if (hook()) {
        hook()(request);
        return;
    }
    switch (request.kind) {
        case HelpRequest::Context:
            OpenHelpWindow(FicheroAyuda.isEmpty() ? QString() : HelpPageIn(FicheroAyuda, request.context));
            break;
        case HelpRequest::Contents:
        case HelpRequest::Search:
            OpenHelpWindow(FicheroAyuda.isEmpty() ? QString() : HelpPageIn(FicheroAyuda, 0));
            break;
        case HelpRequest::HelpOnHelp:
            // Before any other help the folder may not be set yet: the language
            // names it too.
            OpenHelpWindow(QDir(FicheroAyuda.isEmpty() ? HelpFolder(CarpetaPrograma(), Idioma) : FicheroAyuda)
                               .filePath(QStringLiteral("uso.html")));
            break;
    }
}

void ShowHelp(int context) { Show({HelpRequest::Context, context}); }
void ShowHelpContents() { Show({HelpRequest::Contents, 0}); }
void ShowHelpSearch() { Show({HelpRequest::Search, 0}); }
void ShowHelpOnHelp() { Show({HelpRequest::HelpOnHelp, 0}); }

void SetHelpHook(HelpHook h) {
    if (!h) {
        hook() = {};
        return;
    }
    hook() = [h = std::move(h)](const HelpRequest& request) {
        if (request.kind == HelpRequest::Context) h(request.context);
    };
}

void SetHelpRequestHook(HelpRequestHook h) { hook() = std::move(h); }

}  // namespace vb
