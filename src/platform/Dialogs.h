#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The common dialogs: choosing a file to open or save, a folder, a font and
// the printer. All go through here so that tests can answer them.
namespace vb {

// The file part of the common dialog, with the settings the windows give
// it. The filter is written as the windows write it, pairs of description
// and patterns: "Text (*.txt)|*.txt|All (*.*)|*.*"; FilterIndex counts from
// 1.
struct FileDialog {
    QString DialogTitle;
    QString Filter;
    int FilterIndex = 1;
    QString InitDir;
    QString FileName;
    // Added to a chosen name that has no extension ("adi", without the dot).
    QString DefaultExt;
    bool OverwritePrompt = false;
    bool FileMustExist = false;
    // The help page F1 opens while the dialog is shown; 0 for none. The
    // dialog is then Qt's own, where the key reaches the program.
    int HelpContextID = 0;

    // The chosen file's path, empty when the user cancelled.
    QString ShowOpen(QWidget* owner = nullptr) const;
    QString ShowSave(QWidget* owner = nullptr) const;
};

// The filter as Qt's file dialog takes it: "Text (*.txt);;All (*.*)".
QString QtFilter(const QString& filter);

// The chosen folder, empty when the user cancelled.
QString ChooseFolder(const QString& title, const QString& initialFolder, QWidget* owner = nullptr);
// The chosen font, none when the user cancelled.
std::optional<QFont> ChooseFont(const QFont& initial, const QString& title = QString(), QWidget* owner = nullptr);
// The font choice with its effects, as the printed layouts use it: the font
// (underline and strikethrough included) and the colour of its text.
struct FontEffects {
    QFont font;
    QColor color = Qt::black;
};
// The chosen font and colour, none when the user cancelled. Without a preset
// the dialog opens at its own defaults.
std::optional<FontEffects> ChooseFontEffects(const std::optional<FontEffects>& preset, const QString& title = QString(),
                                             QWidget* owner = nullptr);
// The chosen printer's name, empty when the user cancelled.
QString ChoosePrinter(const QString& current, QWidget* owner = nullptr);

enum class DialogKind { Open, Save, Folder, Font, FontEffects, Printer };

// What a dialog was asked, for tests.
struct DialogRecord {
    DialogKind kind = DialogKind::Open;
    QString title;
    QString filter;  // as the window gave it
    int filterIndex = 1;
    QString initialFolder;
    QString fileName;
    QString defaultExt;
    bool overwritePrompt = false;
    bool fileMustExist = false;
    int helpContext = 0;
    QFont font;
    QString printer;
    QColor color;         // the font-with-effects choice's preset colour
    bool preset = false;  // whether that choice was preset
};

// A test's answer: accepted with a path (file, folder), a font or a printer
// name, or cancelled.
struct DialogAnswer {
    bool accepted = false;
    QString path;
    QFont font;
    QString printer;
    QColor color = Qt::black;

    static DialogAnswer Cancel() { return {}; }
    static DialogAnswer FontEffects(const QFont& font, const QColor& color) { return {true, {}, font, {}, color}; }
    static DialogAnswer Path(const QString& path) { return {true, path, {}, {}}; }
    static DialogAnswer Font(const QFont& font) { return {true, {}, font, {}}; }
    static DialogAnswer Printer(const QString& name) { return {true, {}, {}, name}; }
};

// Tests install a responder that answers every dialog instead of a person;
// an empty function brings back the real dialogs.
using DialogResponder = std::function<DialogAnswer(const DialogRecord&)>;
void SetDialogResponder(DialogResponder responder);

}  // namespace vb
