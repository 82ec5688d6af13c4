#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <map>

#include "platform/Error.h"

// Controls are reached by name, as the windows' shared procedures do
// ("TBIndicativo"), and elements of a control array by name and index
// ("TB(3)": element 3 of the array "TB").
namespace vb {

// A name or index that no control of the window has, or a control of
// another kind: a fault in the program, reported as soon as it is asked.
class ControlNotFound : public Error {
public:
    explicit ControlNotFound(const QString& what) : Error(ErrInvalidCall, what) {}
};

// "TB(3)" for element 3 of the array "TB".
QString ElementName(const QString& array, int index);

// Names a control; a name of the form "TB(3)" makes it element 3 of the
// control array "TB".
void SetControlName(QObject* control, const QString& name);
// The array a control belongs to ("TB"), empty for a single control.
QString ArrayName(const QObject* control);
// The control's index in its array, -1 for a single control.
int Index(const QObject* control);

// The visibility a window sets on a control: false only when it was hidden
// itself. A control in a hidden frame, on another tab or on a window not
// shown yet keeps its own setting.
bool Visible(const QWidget* control);

// The text of a control as the windows read and write it: the contents of a
// text, masked or combo box, the caption of a label, button or frame.
QString Text(const QWidget* control);
void SetText(QWidget* control, const QString& text);

template <class T>
T* Control(const QObject& window, const QString& name) {
    QObject* found = window.findChild<QObject*>(name);
    if (!found) throw ControlNotFound(QStringLiteral("%1 has no control %2").arg(window.objectName(), name));
    T* control = qobject_cast<T*>(found);
    if (!control)
        throw ControlNotFound(QStringLiteral("%1.%2 is a %3, not a %4")
                                  .arg(window.objectName(), name, QLatin1String(found->metaObject()->className()),
                                       QLatin1String(T::staticMetaObject.className())));
    return control;
}

template <class T>
T* Control(const QObject& window, const QString& array, int index) {
    return Control<T>(window, ElementName(array, index));
}

// The elements of one control array, by index.
template <class T>
class ControlArray {
public:
    ControlArray(const QObject& window, const QString& name) : name_(name) {
        for (T* c : window.findChildren<T*>())
            if (ArrayName(c) == name) elements_[Index(c)] = c;
        if (elements_.empty())
            throw ControlNotFound(QStringLiteral("%1 has no control array %2").arg(window.objectName(), name));
    }

    T* operator()(int index) const {
        auto it = elements_.find(index);
        if (it == elements_.end())
            throw ControlNotFound(QStringLiteral("no element %1").arg(ElementName(name_, index)));
        return it->second;
    }
    bool Contains(int index) const { return elements_.count(index) != 0; }
    int Count() const { return static_cast<int>(elements_.size()); }
    int LBound() const { return elements_.begin()->first; }
    int UBound() const { return elements_.rbegin()->first; }

    // Iterates (index, control) pairs in index order.
    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

private:
    QString name_;
    std::map<int, T*> elements_;
};

}  // namespace vb
