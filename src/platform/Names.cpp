/*
 * Names controls and records control-array membership in two dynamic properties, so that ArrayName
 * and Index can read it back and ControlArray can gather the elements by index. Text and SetText
 * map one text onto each kind of control. The program's MaskedBox and ComboBox are tried ahead of
 * the generic Qt classes, so their own Text methods win wherever both casts would succeed.
 * Anything unmatched uses the window title.
 */
#include "platform/Names.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

#include "platform/Controls.h"

namespace vb {

namespace {

const char* const kArrayProperty = "vbArray";
const char* const kIndexProperty = "vbIndex";

}  // namespace

QString ElementName(const QString& array, int index) { return QStringLiteral("%1(%2)").arg(array).arg(index); }

void SetControlName(QObject* control, const QString& name) {
    // Only a whole name made of a word and a decimal index in parentheses matches: "TB(3)" gives
    // array "TB" and index 3. Names such as "TB(-1)" or "TB(3) " match nothing and name a single
    // control.
    static const QRegularExpression element(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    control->setObjectName(name);
    const QRegularExpressionMatch m = element.match(name);
    if (m.hasMatch()) {
        control->setProperty(kArrayProperty, m.captured(1));
        control->setProperty(kIndexProperty, m.captured(2).toInt());
    } else {
        // Renaming a former element to a plain name clears both properties, so the control leaves
        // its array.
        control->setProperty(kArrayProperty, QVariant());
        control->setProperty(kIndexProperty, QVariant());
    }
}

QString ArrayName(const QObject* control) { return control->property(kArrayProperty).toString(); }

int Index(const QObject* control) {
    const QVariant v = control->property(kIndexProperty);
    // With no index property the control counts as single, reported as -1.
    return v.isValid() ? v.toInt() : -1;
}

bool Visible(const QWidget* control) {
    // Both attributes are needed: Hidden alone is also set on a widget that has never been shown.
    // ExplicitShowHide marks that this control itself was shown or hidden by a call.
    return !(control->testAttribute(Qt::WA_WState_ExplicitShowHide) && control->testAttribute(Qt::WA_WState_Hidden));
}

QString Text(const QWidget* control) {
    // The order matters: each program class comes before the Qt class it could also cast to, and
    // QPlainTextEdit is tried before QTextEdit.
    if (auto* m = qobject_cast<const MaskedBox*>(control)) return m->Text();
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text();
    if (auto* c = qobject_cast<const ComboBox*>(control)) return c->Text();
    if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(control)) return p->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(control)) return t->toPlainText();
    if (auto* l = qobject_cast<const QLabel*>(control)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(control)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(control)) return g->title();
    return control->windowTitle();
}

void SetText(QWidget* control, const QString& text) {
    // Uses the same order as Text, so a value written here reads back through the same member.
    if (auto* m = qobject_cast<MaskedBox*>(control))
        m->SetText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(control))
        e->setText(text);
    else if (auto* c = qobject_cast<ComboBox*>(control))
        c->SetText(text);
    else if (auto* c = qobject_cast<QComboBox*>(control))
        c->setCurrentText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(control))
        p->setPlainText(text);
    else if (auto* t = qobject_cast<QTextEdit*>(control))
        t->setPlainText(text);
    else if (auto* l = qobject_cast<QLabel*>(control))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(control))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(control))
        g->setTitle(text);
    else
        control->setWindowTitle(text);
}

}  // namespace vb
