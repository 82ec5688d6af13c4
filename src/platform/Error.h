#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

// The program's one error family. Every error the program raises is a
// vb::Error (or derives from it): the database layer's, the conversions',
// the locator maths', the controls'. It carries a number that callers test
// and a description the user can read in the current language.
//
// How windows use it: nothing special. Every event reaches a window through
// the program's application object (vb::Application), whose guard catches
// whatever a handler lets escape -- a vb::Error, any std::exception,
// std::bad_alloc, anything else -- shows it in a translated message box
// through vb::MsgBox, closes the progress window and leaves the window
// usable. A handler that must undo something on failure uses RAII
// (db::Transaction rolls back when it is not committed), so nothing
// half-written is stored. A handler catches an error itself only where it
// has something better to say or to do than the guard.
namespace vb {

enum ErrorNumber : int {
    ErrInvalidCall = 5,
    ErrOverflow = 6,
    ErrOutOfMemory = 7,
    ErrSubscriptOutOfRange = 9,
    ErrTypeMismatch = 13,
    // An error that came from outside the family (a library's exception).
    ErrUnexpected = 51,
};

class Error : public std::runtime_error {
public:
    // `description` is shown as it stands: an engine's message, a file
    // name, a text already translated.
    Error(int number, const QString& description);

    // An error whose description is the text of `textKey` in the language
    // of the moment it is shown, with %1, %2, ... replaced by `args`.
    static Error FromText(int number, const QString& textKey, const QStringList& args = {});

    int number() const { return number_; }
    // The description in the current language for an error made from a
    // text key; as given otherwise.
    QString description() const;
    const QString& textKey() const { return textKey_; }

private:
    int number_;
    QString description_;
    QString textKey_;
    QStringList args_;
};

}  // namespace vb
