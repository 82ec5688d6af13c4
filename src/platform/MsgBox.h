#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Message boxes with the buttons, icons and answers the program's windows
// use. Every box of the program goes through MsgBox, so that tests can
// answer it and read what it said.
namespace vb {

enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// The title a box gets when its caller gives none.
inline constexpr const char* kDefaultTitle = "Marel";

int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());

// What a box showed, for tests.
struct MessageRecord {
    QString text;
    int style = 0;
    QString title;
    int answer = 0;
};

// Tests install a responder that answers every box instead of a person.
// It sees the box and returns the button pressed. Removing it (an empty
// function) brings back real boxes.
using Responder = std::function<int(const MessageRecord&)>;
void SetMessageResponder(Responder responder);
bool HasMessageResponder();

}  // namespace vb
