#include "platform/Application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <csignal>
#include <memory>
#include <new>

#include "core/Estado.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "platform/Error.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"

namespace vb {

namespace {

// The guard's texts in the current language; the English text when the
// texts themselves cannot be read (tablas.mdb damaged, no language yet).
QString Texto(const char* clave, const char* ingles) {
    return TextoOPorDefecto(QLatin1String(clave), QLatin1String(ingles));
}

struct Descrita {
    int numero;
    QString descripcion;
};

Descrita Describir(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Error& e) {
        return {e.number(), e.description()};
    } catch (const std::bad_alloc&) {
        return {ErrOutOfMemory, Texto("ErrorSinMemoria", "There is not enough memory to finish the operation.")};
    } catch (const std::exception& e) {
        return {ErrUnexpected, QString::fromLocal8Bit(e.what())};
    } catch (...) {
        return {ErrUnexpected, Texto("ErrorDesconocido", "Unknown error.")};
    }
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // A write past the size limit of a file then fails with its reason,
    // which the operation reports, instead of ending the program unasked.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const ProgramaTerminado&) {
        // The program's own end, in tests: it must reach the test.
        throw;
    } catch (...) {
        ReportError(std::current_exception());
        return true;
    }
}

void ReportError(std::exception_ptr error) {
    // Everything here may run short of memory or meet broken texts again;
    // nothing may escape the guard.
    try {
        const Descrita d = Describir(error);
        try {
            EstadoCerrar();
        } catch (...) {
            // A progress window that cannot close does not hide the report.
        }
        // The user cancelled a print job (the PDF file's dialog): nothing to report.
        if (d.numero == kErrPrintCancelled) return;
        const QString texto = Texto("ErrorOperacion", "The operation could not be finished.\nError %1: %2")
                                  .arg(d.numero)
                                  .arg(d.descripcion);
        MsgBox(texto, vbCritical | vbOKOnly, Texto("Atencion", "Attention"));
    } catch (const ProgramaTerminado&) {
        throw;
    } catch (...) {
        // Not even the box could be shown; the event loop goes on.
    }
}

bool RunGuarded(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const ProgramaTerminado&) {
        throw;
    } catch (...) {
        ReportError(std::current_exception());
        return false;
    }
}

namespace {

// Qt's catalogues of this release still keep some of the file dialog's
// words (the type "Folder") under the class that said them before: missing
// under the new class, they are looked for under the old one.
class TraductorQt : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        QString texto = QTranslator::translate(context, source, disambiguation, n);
        if (texto.isEmpty() && qstrcmp(context, "QAbstractFileIconProvider") == 0)
            texto = QTranslator::translate("QFileDialog", source, disambiguation, n);
        return texto;
    }
};

struct TraduccionQt {
    QString codigo;
    std::unique_ptr<QTranslator> traductor;
};

TraduccionQt& traduccionQt() {
    static TraduccionQt t;
    return t;
}

QLocale LocaleDeIdioma(const QString& code) {
    if (code == QLatin1String("es")) return QLocale(QLocale::Spanish, QLocale::Spain);
    if (code == QLatin1String("ca")) return QLocale(QLocale::Catalan, QLocale::Spain);
    return QLocale(QLocale::English);
}

}  // namespace

void SetQtLanguage(const QString& code) {
    TraduccionQt& t = traduccionQt();
    if (code == t.codigo || !QCoreApplication::instance()) return;
    if (t.traductor) QCoreApplication::removeTranslator(t.traductor.get());
    t.traductor.reset();
    t.codigo = code;
    // Dates, month names and file types in Qt's dialogs follow the default
    // locale, which is the program's language, not the system's.
    QLocale::setDefault(LocaleDeIdioma(code));
    if (code == QLatin1String("en")) return;
    auto traductor = std::make_unique<TraductorQt>();
    if (!traductor->load(QLocale(code), QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(traductor.get());
    t.traductor = std::move(traductor);
}

QString QtLanguage() {
    const QString& codigo = traduccionQt().codigo;
    return codigo.isEmpty() ? QStringLiteral("en") : codigo;
}

}  // namespace vb
