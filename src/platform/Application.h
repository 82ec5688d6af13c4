#pragma once

#include <QApplication>

#include <exception>
#include <functional>

// The top-level guard of every window event. All events (clicks, keys,
// timers, a window's load and close, queued calls) reach the windows
// through the application object's notify; an error that escapes a handler
// stops there, is shown in a translated message box (vb::MsgBox), the
// progress window is closed and the event loop goes on, so the window that
// failed stays usable. Windows need nothing for it: they let errors go (see
// platform/Error.h) and keep their stored data whole with transactions.
namespace vb {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the error `error` in the translated message box of the guard:
// its number and description for the program's own errors, a plain text
// for running out of memory and for errors from elsewhere.
void ReportError(std::exception_ptr error);

// Runs `work` under the same guard outside an event (a start-up step, a
// test); false when it failed and the failure was reported.
bool RunGuarded(const std::function<void()>& work);

// Qt's own texts (standard buttons, file and print dialogs) in the language
// of this code ("es", "ca"; "en" is Qt's own), from the translations the
// system installs with Qt. Does nothing when that language is in force
// already; a language the system has no translations for leaves Qt's texts
// in English.
void SetQtLanguage(const QString& code);
QString QtLanguage();

}  // namespace vb
