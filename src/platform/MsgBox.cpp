/*
 * Shows a message box built from a style number, or hands the box's record to an installed
 * responder instead. The style's three low bits choose the buttons, bits 0x70 choose the icon, and
 * 256 or 512 choose the default button. The button pressed comes back as a MsgBoxResult. The
 * responder sits in a function-local static shared by every call.
 */
#include "platform/MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/Ventanas.h"

namespace vb {

namespace {

Responder& responder() {
    static Responder r;
    return r;
}

}  // namespace

void SetMessageResponder(Responder r) { responder() = std::move(r); }

bool HasMessageResponder() { return static_cast<bool>(responder()); }

int MsgBox(const QString& text, int style, const QString& title) {
    // An empty title becomes kDefaultTitle, both in the record a responder sees and in a real box.
    MessageRecord record{text, style, title.isEmpty() ? QString::fromLatin1(kDefaultTitle) : title, 0};
    if (responder()) {
        // The responder's number is returned as it is, without checking that the style offers that
        // button.
        record.answer = responder()(record);
        return record.answer;
    }

    QMessageBox box(OwnerWindow());
    box.setWindowTitle(record.title);
    box.setText(text);
    // Mask 0x70 keeps the icon bits: vbYesNo|vbQuestion is 36, and 36 & 0x70 is 32, the question
    // icon. Any other icon value shows none.
    switch (style & 0x70) {
        case vbCritical:
            box.setIcon(QMessageBox::Critical);
            break;
        case vbQuestion:
            box.setIcon(QMessageBox::Question);
            break;
        case vbExclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case vbInformation:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
    struct Button {
        QMessageBox::StandardButton qt;
        int vb;
    };
    QList<Button> buttons;
    // Button values above vbRetryCancel in the low bits fall to a single OK button.
    switch (style & 0x7) {
        case vbOKCancel:
            buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
            break;
        case vbAbortRetryIgnore:
            buttons = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
            break;
        case vbYesNoCancel:
            buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
            break;
        case vbYesNo:
            buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
            break;
        case vbRetryCancel:
            buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
            break;
        default:
            buttons = {{QMessageBox::Ok, vbOK}};
            break;
    }
    QMessageBox::StandardButtons set;
    for (const Button& b : buttons) set |= b.qt;
    box.setStandardButtons(set);
    // vbDefaultButton3 is tested first, so a style with both bits set picks the third button.
    // Example: vbYesNo|vbDefaultButton2 is 260, giving index 1, the No button.
    const int defaultIndex = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    // A default past the last button, such as vbDefaultButton3 on a Yes/No box, is ignored and the
    // box keeps its own default.
    if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex].qt);
    const int pressed = box.exec();
    for (const Button& b : buttons)
        if (pressed == b.qt) return b.vb;
    // Closing the box counts as its cancel button, or as the only one.
    for (const Button& b : buttons)
        if (b.vb == vbCancel) return vbCancel;
    // Closing a Yes/No or Abort/Retry/Ignore box answers vbCancel, although neither box shows a
    // Cancel button; closing a lone OK box answers vbOK.
    return buttons.size() == 1 ? buttons.first().vb : vbCancel;
}

}  // namespace vb
