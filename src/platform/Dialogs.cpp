/*
 * Opens the file, folder, font, font-and-colour and printer dialogs for the windows, owned by the
 * given window or, when none is given, by OwnerWindow. While a responder is set, each function
 * instead packs its request into a DialogRecord, shows nothing and returns what the responder
 * answers. A cancelled dialog gives an empty string or no value. File and folder dialogs are Qt's
 * own widgets rather than the system's, with their dates written through a proxy in the default
 * locale.
 */
#include "platform/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/Textos.h"
#include "platform/Help.h"
#include "platform/Ventanas.h"

namespace vb {

namespace {

DialogResponder& responder() {
    static DialogResponder r;
    return r;
}

QWidget* ownerOr(QWidget* owner) { return owner ? owner : OwnerWindow(); }

// Qt's file list writes the modification dates in the system's locale; the
// dialog shows them in the program's language, the default locale.
class FechasEnIdioma : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Column 3 of QFileSystemModel is the modification date; only its display text is rewritten,
    // in the default locale's short format, and everything else passes through.
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole && index.column() == 3)
            if (const auto* ficheros = qobject_cast<const QFileSystemModel*>(sourceModel()))
                return QLocale().toString(ficheros->lastModified(mapToSource(index)), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

// The program's own file dialog, which speaks the program's language.
void EnIdioma(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // A proxy model takes effect only in Qt's own dialog, hence the option first; the proxy is
    // parented to the dialog and goes with it.
    dialog.setProxyModel(new FechasEnIdioma(&dialog));
}

QString runFileDialog(const FileDialog& d, DialogKind kind, QWidget* owner) {
    if (responder()) {
        DialogRecord record;
        record.kind = kind;
        record.title = d.DialogTitle;
        record.filter = d.Filter;
        record.filterIndex = d.FilterIndex;
        record.initialFolder = d.InitDir;
        record.fileName = d.FileName;
        record.defaultExt = d.DefaultExt;
        record.overwritePrompt = d.OverwritePrompt;
        record.fileMustExist = d.FileMustExist;
        record.helpContext = d.HelpContextID;
        const DialogAnswer answer = responder()(record);
        return answer.accepted ? answer.path : QString();
    }
    // With InitDir "logs" and FileName "a.adi" the dialog starts at "logs/a.adi"; without InitDir,
    // FileName is used as it stands.
    const QString start = d.InitDir.isEmpty() ? d.FileName : QDir(d.InitDir).filePath(d.FileName);
    QFileDialog dialog(ownerOr(owner), d.DialogTitle, start);
    EnIdioma(dialog);
    const QStringList filters = QtFilter(d.Filter).split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(d.DefaultExt);
    // FilterIndex counts from 1; a value outside the list leaves the filter selection as Qt makes
    // it.
    if (d.FilterIndex >= 1 && d.FilterIndex <= filters.size()) dialog.selectNameFilter(filters[d.FilterIndex - 1]);
    if (kind == DialogKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Without OverwritePrompt, Qt's confirmation before replacing an existing file is switched
        // off.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !d.OverwritePrompt);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // FileMustExist limits the choice to existing files; otherwise any name may be typed.
        dialog.setFileMode(d.FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    if (d.HelpContextID > 0) {
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // F1 anywhere in the dialog's window opens help on HelpContextID; the lambda keeps its own
        // copy of the number rather than a reference to d.
        auto* ayuda = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
        ayuda->setContext(Qt::WindowShortcut);
        const int contexto = d.HelpContextID;
        QObject::connect(ayuda, &QShortcut::activated, &dialog, [contexto] { ShowHelp(contexto); });
    }
    // Cancel, or an accept with no file selected, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

}  // namespace

QString FileDialog::ShowOpen(QWidget* owner) const { return runFileDialog(*this, DialogKind::Open, owner); }

QString FileDialog::ShowSave(QWidget* owner) const { return runFileDialog(*this, DialogKind::Save, owner); }

// Turns "description|patterns" pairs into Qt's "description (patterns);;" form; a trailing part
// without its pair is dropped and an empty filter gives an empty string. "Logs
// (*.adi)|*.adi;*.adif|All (*.*)|*.*" becomes "Logs (*.adi *.adif);;All (*.*)": each description's
// own pattern list is cut because its last parentheses hold a "*", while "Text (plain)" would keep
// its parentheses.
QString QtFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        // Qt reads the patterns from the last parentheses of the
        // description: patterns the description writes there its own way
        // give way to the real ones.
        QString texto = description;
        const qsizetype abre = texto.lastIndexOf(QLatin1Char('('));
        if (texto.endsWith(QLatin1Char(')')) && abre >= 0 && texto.indexOf(QLatin1Char('*'), abre) >= 0)
            texto = texto.left(abre).trimmed();
        out << QStringLiteral("%1 (%2)").arg(texto, patterns);
    }
    return out.join(QStringLiteral(";;"));
}

QString ChooseFolder(const QString& title, const QString& initialFolder, QWidget* owner) {
    if (responder()) {
        DialogRecord record;
        record.kind = DialogKind::Folder;
        record.title = title;
        record.initialFolder = initialFolder;
        const DialogAnswer answer = responder()(record);
        return answer.accepted ? answer.path : QString();
    }
    QFileDialog dialog(ownerOr(owner), title, initialFolder);
    EnIdioma(dialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

std::optional<QFont> ChooseFont(const QFont& initial, const QString& title, QWidget* owner) {
    if (responder()) {
        DialogRecord record;
        record.kind = DialogKind::Font;
        record.title = title;
        record.font = initial;
        const DialogAnswer answer = responder()(record);
        return answer.accepted ? std::optional<QFont>(answer.font) : std::nullopt;
    }
    bool ok = false;
    // ok tells a chosen font from a cancel, since getFont returns a font either way.
    const QFont font = QFontDialog::getFont(&ok, initial, ownerOr(owner), title);
    return ok ? std::optional<QFont>(font) : std::nullopt;
}

std::optional<FontEffects> ChooseFontEffects(const std::optional<FontEffects>& preset, const QString& title,
                                             QWidget* owner) {
    if (responder()) {
        DialogRecord record;
        record.kind = DialogKind::FontEffects;
        record.title = title;
        // preset tells the responder whether a font and colour were given; without one they stay
        // default-constructed in the record.
        record.preset = preset.has_value();
        if (preset) {
            record.font = preset->font;
            record.color = preset->color;
        }
        const DialogAnswer answer = responder()(record);
        if (!answer.accepted) return std::nullopt;
        return FontEffects{answer.font, answer.color};
    }
    QDialog dialog(ownerOr(owner));
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* fonts = new QFontDialog(&dialog);
    // A dialog is a window of its own even with a parent: only as a plain
    // widget does it show its lists inside ours.
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    if (preset) fonts->setCurrentFont(preset->font);
    layout->addWidget(fonts);
    // Without a preset the colour starts black and the font is the font dialog's own.
    QColor color = preset ? preset->color : QColor(Qt::black);
    auto* colorButton = new QPushButton(ObtenerTexto(QStringLiteral("DialogoFuenteColor")), &dialog);
    const auto showColor = [&] {
        QPixmap swatch(24, 14);
        swatch.fill(color);
        colorButton->setIcon(QIcon(swatch));
    };
    showColor();
    QObject::connect(colorButton, &QPushButton::clicked, &dialog, [&] {
        const QColor chosen = QColorDialog::getColor(color, &dialog, title);
        // An invalid colour, from a cancelled colour dialog, keeps the colour chosen before.
        if (chosen.isValid()) {
            color = chosen;
            showColor();
        }
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(ObtenerTexto(QStringLiteral("BAceptar")));
    buttons->button(QDialogButtonBox::Cancel)->setText(ObtenerTexto(QStringLiteral("BCancelar")));
    // The colour button sits in the button box beside OK and Cancel as an action.
    buttons->addButton(colorButton, QDialogButtonBox::ActionRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The font is read from the embedded dialog as it stands when OK is pressed.
    return FontEffects{fonts->currentFont(), color};
}

QString ChoosePrinter(const QString& current, QWidget* owner) {
    if (responder()) {
        DialogRecord record;
        record.kind = DialogKind::Printer;
        record.printer = current;
        const DialogAnswer answer = responder()(record);
        return answer.accepted ? answer.printer : QString();
    }
    QPrinter printer;
    // An empty name leaves QPrinter's default printer selected.
    if (!current.isEmpty()) printer.setPrinterName(current);
    QPrintDialog dialog(&printer, ownerOr(owner));
    if (dialog.exec() != QDialog::Accepted) return QString();
    // Only the chosen printer's name leaves; other settings made in the dialog go with the local
    // QPrinter.
    return printer.printerName();
}

// An empty function turns the real dialogs back on, since each function tests the responder before
// using it.
void SetDialogResponder(DialogResponder r) { responder() = std::move(r); }

}  // namespace vb
