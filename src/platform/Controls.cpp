/*
 * Adapts Qt widgets to what the windows expect: a character limit counted by code point, masks
 * written with "#" and "9", a combo box whose changes from code report their events once with the
 * final state, a check box with a greyed value, and a timer run by Interval and Enabled together.
 * The free functions at the end each act on one widget.
 */
#include "platform/Controls.h"
#include "platform/LimiteCaracteres.h"
#include "platform/ReadOnly.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QValidator>

#include <algorithm>

namespace vb {

namespace {

// Keeps a box's text within a number of characters, counted by code point.
class LimiteCaracteres : public QValidator {
public:
    LimiteCaracteres(int chars, QObject* parent) : QValidator(parent), chars_(chars) {}
    int Chars() const { return chars_; }

    // With a limit of 5 and "abXYZcd" with the cursor at 1, the excess is 2: "a" goes and the
    // cursor moves to 0, then one character goes from the end, leaving "bXYZc". A step that lands
    // on the low half of a surrogate pair takes its high half too, so a pair is never split.
    State validate(QString& input, int& pos) const override {
        qsizetype excess = Characters(input) - chars_;
        if (excess <= 0) return Acceptable;
        // The characters just before the cursor are the ones just typed or
        // pasted; those go first, then the end of the text.
        qsizetype end = std::clamp<qsizetype>(pos, 0, input.size());
        qsizetype start = end;
        while (excess > 0 && start > 0) {
            --start;
            if (start > 0 && input[start].isLowSurrogate() && input[start - 1].isHighSurrogate()) --start;
            --excess;
        }
        input.remove(start, end - start);
        pos = int(start);
        qsizetype cut = input.size();
        while (excess > 0 && cut > 0) {
            --cut;
            if (cut > 0 && input[cut].isLowSurrogate() && input[cut - 1].isHighSurrogate()) --cut;
            --excess;
        }
        input.truncate(cut);
        pos = std::min<int>(pos, int(input.size()));
        return Acceptable;
    }

private:
    // A high surrogate followed by a low one counts once; a lone half counts as one character.
    static qsizetype Characters(const QString& text) {
        qsizetype n = 0;
        for (qsizetype i = 0; i < text.size(); ++i, ++n)
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        return n;
    }

    int chars_;
};

}  // namespace

// Only a previous limit of this kind is deleted, and only once the new one, parented to the box,
// is in place.
void SetMaxChars(QLineEdit* box, int chars) {
    // Two units hold any character, so the box's own limit never cuts one
    // that fits.
    box->setMaxLength(2 * chars);
    QObject* anterior = dynamic_cast<LimiteCaracteres*>(const_cast<QValidator*>(box->validator()));
    box->setValidator(new LimiteCaracteres(chars, box));
    delete anterior;
}

int MaxChars(const QLineEdit* box) {
    const auto* limite = dynamic_cast<const LimiteCaracteres*>(box->validator());
    return limite ? limite->Chars() : 0;
}

MaskedBox::MaskedBox(QWidget* parent) : QLineEdit(parent) {}

// Translates the mask into Qt's input-mask syntax: "##/##/####" becomes "99\/99\/9999;_", where
// the backslashes make the separators literal and ";_" sets the prompt. An empty mask clears Qt's
// mask.
void MaskedBox::SetMask(const QString& mask) {
    mask_ = mask;
    QString qt;
    for (const QChar c : mask) {
        if (c == QLatin1Char('#') || c == QLatin1Char('9')) {
            qt += QLatin1Char('9');
        } else {
            // Every other character stands for itself.
            qt += QLatin1Char('\\');
            qt += c;
        }
    }
    setInputMask(mask.isEmpty() ? QString() : qt + QStringLiteral(";_"));
}

void MaskedBox::SetText(const QString& text) {
    if (mask_.isEmpty()) {
        setText(text);
        return;
    }
    // Each place of the mask takes the character at the same place of the
    // text when it fits; the rest stay unfilled.
    QString filled;
    // With mask "99:99" and text "12:3x" the result is "12:3 ": the colon comes from the mask
    // whatever the text holds there, and "x" is no digit.
    for (int i = 0; i < mask_.size(); ++i) {
        const QChar m = mask_[i];
        const bool digitPlace = m == QLatin1Char('#') || m == QLatin1Char('9');
        if (!digitPlace)
            filled += m;
        else if (i < text.size() && text[i].isDigit())
            filled += text[i];
        else
            filled += QLatin1Char(' ');
    }
    setText(filled);
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) { SetStyle(DropdownCombo); }

// NoInsert keeps Enter from adding the typed text as an item; without a completer, typing never
// fills in an item's text.
void ComboBox::SetStyle(Style style) {
    setEditable(style == DropdownCombo);
    setInsertPolicy(QComboBox::NoInsert);
    if (isEditable()) setCompleter(nullptr);
}

int ComboBox::AddItem(const QString& text, int index) {
    // An index out of range means the end or, when sorted, the place after every item at or before
    // the text, letter case aside: "b" among "A", "C" goes to 1, and a selected "C" moves from 1
    // to 2.
    if (index < 0 || index > count()) {
        index = count();
        if (sorted_) {
            index = 0;
            while (index < count() && QString::compare(itemText(index), text, Qt::CaseInsensitive) <= 0) ++index;
        }
    }
    // Adding an item must not change the edit text or the selection.
    const QString edit = isEditable() ? currentText() : QString();
    const QSignalBlocker block(this);
    const int selected = currentIndex();
    insertItem(index, text);
    setCurrentIndex(selected < 0 ? -1 : (selected >= index ? selected + 1 : selected));
    if (isEditable()) setEditText(edit);
    return index;
}

void ComboBox::Clear() {
    const QString oldText = currentText();
    {
        const QSignalBlocker block(this);
        clear();
        if (isEditable()) setEditText(QString());
    }
    if (!oldText.isEmpty()) {
        emit currentTextChanged(QString());
        if (isEditable()) emit editTextChanged(QString());
    }
}

qint32 ComboBox::ItemData(int index) const { return itemData(index).toInt(); }

void ComboBox::SetItemData(int index, qint32 data) { setItemData(index, data); }

QString ComboBox::Text() const {
    if (isEditable()) return currentText();
    return currentIndex() < 0 ? QString() : itemText(currentIndex());
}

void ComboBox::SetText(const QString& text) {
    int match = -1;
    for (int i = 0; i < count() && match < 0; ++i)
        if (QString::compare(itemText(i), text, isEditable() ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0) match = i;
    const int oldIndex = currentIndex();
    const QString oldText = currentText();
    {
        // Selecting would change the edit text on its own; the events go out
        // once, with the final state.
        const QSignalBlocker block(this);
        setCurrentIndex(match);
        if (isEditable()) setEditText(text);
    }
    // Each event goes out only when its value differs from the one before, so setting the current
    // text again sends nothing.
    if (currentIndex() != oldIndex) emit currentIndexChanged(currentIndex());
    if (currentText() != oldText) {
        emit currentTextChanged(currentText());
        if (isEditable()) emit editTextChanged(currentText());
    }
}

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {}

int CheckBox::Value() const {
    switch (checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        default:
            return 0;
    }
}

// Greying switches the box to three states, and it stays so; any value other than 1 or 2 clears
// the box.
void CheckBox::SetValue(int value) {
    if (value == 2) {
        setTristate(true);
        setCheckState(Qt::PartiallyChecked);
    } else {
        setCheckState(value == 1 ? Qt::Checked : Qt::Unchecked);
    }
}

void CheckBox::nextCheckState() { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }

Timer::Timer(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::Elapsed);
}

void Timer::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    restart();
}

void Timer::SetEnabled(bool enabled) {
    // Setting the same state again does not restart a running count.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    restart();
}

// Runs only when Enabled and the interval is positive; start on a running QTimer begins its count
// again.
void Timer::restart() {
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

void SetPicture(QLabel* control, const QPixmap& picture, bool stretch) {
    control->setScaledContents(stretch);
    control->setPixmap(picture);
}

}  // namespace vb

namespace vb {

// The width is measured without the "&" access-key markers; the room left is the button's width
// less the picture with its gap and the style's margin on each side.
void SetButtonCaption(QPushButton* button, const QString& caption) {
    button->setText(caption);
    QString shown = caption;
    shown.remove(QLatin1Char('&'));
    const QFontMetrics fm(button->font());
    // What the style puts around the caption: the picture, its gap and the frame.
    const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    const int room = button->width() - picture - 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
    if (fm.horizontalAdvance(shown) <= room) return;
    // The blank nearest the middle wins, the first on a tie: "Mapa de Europa" has blanks at 4 and
    // 7 and a middle at 7, so it breaks as "Mapa de" over "Europa". With no blank the caption
    // stays on one line.
    int corte = -1;
    for (int i = 0; i < caption.size(); ++i)
        if (caption[i] == QLatin1Char(' ') &&
            (corte < 0 || qAbs(i - caption.size() / 2) < qAbs(corte - caption.size() / 2)))
            corte = i;
    if (corte < 0) return;
    QString partido = caption;
    partido[corte] = QLatin1Char('\n');
    button->setText(partido);
}

void SelectAllText(QLineEdit* box) {
    // The zero-delay call runs after the pending events, the click among them; it is dropped if
    // the box is destroyed first.
    QTimer::singleShot(0, box, [box] {
        if (box->hasFocus()) box->selectAll();
    });
}

// Copies the active text colours into the disabled group first, so a disabled control shows its
// text in the normal colours.
void SetEnabledReadable(QWidget* control, bool enabled) {
    QPalette colores = control->palette();
    for (const QPalette::ColorRole rol : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        colores.setColor(QPalette::Disabled, rol, colores.color(QPalette::Active, rol));
    control->setPalette(colores);
    control->setEnabled(enabled);
}

}  // namespace vb
