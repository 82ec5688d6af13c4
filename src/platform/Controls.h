#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QTimer>

class QLabel;
class QPushButton;
class QPixmap;

// The controls the windows are drawn with, where a Qt widget alone does not
// behave as the windows expect. The others are used as they are: text box
// QLineEdit (multi-line: QPlainTextEdit), label QLabel, frame QGroupBox,
// option button QRadioButton, button QPushButton, progress bar
// QProgressBar, picture box and image QLabel (see SetPicture).
namespace vb {

// A masked edit box for dates and times. The mask is written as the windows
// give it: "#" or "9" a digit, every other character a literal
// ("##/##/####", "99:99"). Unfilled places show the prompt "_", and Text()
// reads them: an empty date box reads "__/__/____". QLineEdit::text() would
// drop the prompts; read the box with Text() (or vb::Text).
class MaskedBox : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedBox(QWidget* parent = nullptr);

    void SetMask(const QString& mask);
    QString Mask() const { return mask_; }
    QString Text() const { return displayText(); }
    // Takes the characters that fit the mask; prompts and other characters
    // leave their place unfilled, so "__:__" empties a time box.
    void SetText(const QString& text);

private:
    QString mask_;
};

// A combo box: editable (the default, style 0) or a drop-down list (style
// 2), optionally sorted, with an integer of item data per item. ListIndex
// -1 means no item is selected. Events: Click is currentIndexChanged (also
// when code selects), Change is editTextChanged.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    enum Style { DropdownCombo = 0, DropdownList = 2 };

    explicit ComboBox(QWidget* parent = nullptr);

    // Use SetStyle instead of setEditable: an editable box must not complete
    // or add what is typed.
    void SetStyle(Style style);
    Style GetStyle() const { return isEditable() ? DropdownCombo : DropdownList; }
    void SetSorted(bool sorted) { sorted_ = sorted; }
    bool Sorted() const { return sorted_; }

    // Adds an item at its sorted place (sorted boxes), at the end or at the
    // index given; returns its index (the box's NewIndex).
    int AddItem(const QString& text, int index = -1);
    void RemoveItem(int index) { removeItem(index); }
    // Empties the list without a click: a window that fills its list again
    // at load does not see its own choice cleared as the user's. An edit
    // text that was not empty still reports its change.
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }
    qint32 ItemData(int index) const;
    void SetItemData(int index, qint32 data);
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int index) { setCurrentIndex(index); }

    // A drop-down list reads the selected item (empty when none); setting
    // its text selects the item of that text, or none. An editable box
    // reads and writes its edit text; a text equal to an item's (letter case
    // aside) selects that item.
    QString Text() const;
    void SetText(const QString& text);

private:
    bool sorted_ = false;
};

// A check box whose value is 0 clear, 1 ticked or 2 greyed. Only code sets
// the greyed value; a click moves between clear and ticked. Click is
// stateChanged (also when code sets the value).
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);
    int Value() const;
    void SetValue(int value);

protected:
    void nextCheckState() override;
};

// A timer as the windows use it: the Timer event every Interval
// milliseconds while Enabled; an interval of 0 stops it. Changing the
// interval or enabling it starts the count again.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

signals:
    // The timer's event (Timer1_Timer).
    void Elapsed();

private:
    void restart();

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
};

// Selects the box's whole text as a GotFocus handler does (start 0, the
// text's length), once the focus has settled, so that the mouse click that
// brought the focus does not undo it and typing replaces the text.
void SelectAllText(QLineEdit* box);

// Sets a picture button's caption; a caption too wide for the button beside
// its picture goes onto two lines, broken at the blank nearest its middle.
void SetButtonCaption(QPushButton* button, const QString& caption);

// A picture on a picture box or image control; a stretched image scales
// the picture to the control's size.
void SetPicture(QLabel* control, const QPixmap& picture, bool stretch = false);

}  // namespace vb
