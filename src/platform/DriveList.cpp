/*
 * Builds the list of drive roots and the two widgets of a folder picker from it. Drives() gathers
 * the root, the home folder, the Wine drive_c folders that exist and the sorted mounted volumes,
 * or whatever a test provider returns. DriveListBox stores each root as item data and shows it
 * with native separators. DirListBox keeps the current folder in path_ and rebuilds all its lines
 * on each SetPath, tagging each line with its folder path and a depth that the Indented delegate
 * turns into a left shift. FollowDriveChange ties the two together: it moves the folder list to
 * the selected drive and, on an Error, asks whether to retry or returns to the previous index.
 */
#include "platform/DriveList.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStorageInfo>
#include <QStyle>
#include <QStyledItemDelegate>

#include <dirent.h>

#include <cerrno>
#include <cstring>

#include "core/Textos.h"
#include "platform/Error.h"
#include "platform/MsgBox.h"

namespace vb {

namespace {

// The test provider lives in a function-local static, so it exists before its first use; an empty
// function means the real drives are read.
std::function<QStringList()>& provider() {
    static std::function<QStringList()> p;
    return p;
}

// The error number SetPath throws when a folder cannot be listed.
constexpr int kErrPathNotFound = 76;

// Both paths arrive cleaned. The slash check keeps "/mnt/usb" from holding "/mnt/usb2" while it
// still holds "/mnt/usb/docs". "/" is handled apart because adding a slash to it would give "//".
bool Holds(const QString& root, const QString& path) {
    if (root == QLatin1String("/")) return path.startsWith(QLatin1Char('/'));
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

// Why a folder cannot be listed, in the system's words; empty when it can.
QString ListingFailure(const QString& path) {
    // Opening the folder is what tells a missing, non-folder or unreadable path apart. errno is
    // read at once, before another call can change it, and the handle is closed again because only
    // the failure matters.
    DIR* dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir) return QString::fromLocal8Bit(std::strerror(errno));
    ::closedir(dir);
    return {};
}

// The item role holding a line's depth in the folder list; Qt::UserRole itself holds the line's
// folder path.
constexpr int kDepthRole = Qt::UserRole + 1;

// Each line of the folder list drawn indented by its depth, icon and all.
class Indented : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The cell's rectangle is shifted right by depth times one step before the base painting, so
    // the icon and the text move together.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem shifted(option);
        shifted.rect.adjust(Step(option) * index.data(kDepthRole).toInt(), 0, 0, 0);
        QStyledItemDelegate::paint(painter, shifted, index);
    }
    // The width grows by the same shift, so that scrolling reaches the end of the indented text.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        return {size.width() + Step(option) * index.data(kDepthRole).toInt(), size.height()};
    }

private:
    // One indentation step is the font's line height, so the indentation scales with the font.
    static int Step(const QStyleOptionViewItem& option) { return option.fontMetrics.height(); }
};

}  // namespace

// The prefix path is made absolute and cleaned, so that removeDuplicates can drop it when
// WINEPREFIX names ~/.wine itself.
QStringList WineDrives() {
    QStringList drives;
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (!prefix.isEmpty()) drives << QDir::cleanPath(QDir(prefix).absoluteFilePath(QStringLiteral("drive_c")));
    drives << QDir::home().filePath(QStringLiteral(".wine/drive_c"));
    drives.removeDuplicates();
    return drives;
}

// A provider, when set, replaces the whole list. Otherwise the root and home come first, then the
// Wine drives that are folders, then the mounted volumes; a duplicate, such as a volume equal to
// home, keeps its first place.
QStringList Drives() {
    if (provider()) return provider()();
    QStringList drives{QStringLiteral("/"), QDir::homePath()};
    for (const QString& wine : WineDrives())
        if (QFileInfo(wine).isDir()) drives << wine;
    QStringList mounted;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // The three places cannot overlap ("/run/media/x" does not start with "/media/"), so each
        // volume is added at most once; volumes elsewhere, "/" included, are skipped.
        for (const char* place : {"/media/", "/run/media/", "/mnt/"})
            if (root.startsWith(QLatin1String(place)) && volume.isValid()) mounted << root;
    }
    // Only the mounted part is sorted, so the root, home and Wine drives stay in front.
    mounted.sort(Qt::CaseInsensitive);
    drives << mounted;
    drives.removeDuplicates();
    return drives;
}

void SetDriveProvider(std::function<QStringList()> p) { provider() = std::move(p); }

// Refresh runs before the connection is made, so filling the list at construction emits no Change;
// the lambda drops the index so that Change carries no argument.
DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    Refresh();
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) { emit Change(); });
}

void DriveListBox::Refresh() {
    // The blocker keeps clear() and addItem from emitting currentIndexChanged, so a refresh on its
    // own never fires Change.
    const QSignalBlocker quiet(this);
    clear();
    const QIcon icon = style()->standardIcon(QStyle::SP_DriveHDIcon);
    // The item data keeps the root with '/' separators; only the shown text uses the platform's
    // separators.
    for (const QString& drive : Drives()) addItem(icon, QDir::toNativeSeparators(drive), drive);
    // None selected, so that the first selection is a change too.
    setCurrentIndex(-1);
}

// After Refresh the index is -1, so this gives empty until something is chosen.
QString DriveListBox::Drive() const { return currentIndex() < 0 ? QString() : currentData().toString(); }

// Matching uses cleaned forms, but the stored item data is returned, so that findData in
// SelectDriveOf finds it exactly. The longest root wins: with "/" and "/home/ann", the path
// "/home/ann/x" gives "/home/ann".
QString DriveListBox::DriveOf(const QString& path) const {
    if (path.isEmpty() || QDir::isRelativePath(path)) return {};
    const QString clean = QDir::cleanPath(path);
    QString best;
    for (int i = 0; i < count(); ++i) {
        const QString root = QDir::cleanPath(itemData(i).toString());
        if (Holds(root, clean) && root.size() > best.size()) best = itemData(i).toString();
    }
    return best;
}

// setCurrentIndex emits Change only when the row differs from the current one.
bool DriveListBox::SelectDriveOf(const QString& path) {
    const QString root = DriveOf(path);
    if (root.isEmpty()) return false;
    setCurrentIndex(findData(root));
    return true;
}

// The loop repeats SetPath for as long as the user answers Yes. previous changes only after a
// success. On No the old index is set again, which emits Change and may run this again for that
// drive; the comparison avoids resetting to the index already shown.
void FollowDriveChange(DriveListBox& drives, DirListBox& folders, int& previous) {
    for (;;) {
        try {
            folders.SetPath(drives.Drive());
            previous = drives.ListIndex();
            return;
        } catch (const Error& e) {
            // The message parts are looked up by key in the translated texts.
            auto T = [](const char* key) { return ObtenerTexto(QLatin1String(key)); };
            const QString question = T("ErrorAccediendoUnidad") + QLatin1Char(' ') + drives.currentText() +
                                     QLatin1Char('\n') + e.description() + QLatin1Char('\n') + T("QuiereReintentar?");
            if (MsgBox(question, vbYesNo | vbExclamation, T("Atencion")) == vbYes) continue;
            if (previous >= 0 && previous != drives.ListIndex()) drives.SetListIndex(previous);
            return;
        }
    }
}

// itemActivated comes on double click or Enter, and SetPath then moves the list to that line's
// folder.
DirListBox::DirListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new Indented(this));
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { SetPath(item->data(Qt::UserRole).toString()); });
}

// The path is resolved against the working folder and cleaned, then tested before anything is
// touched, so a throw leaves path_ and the lines as they were.
void DirListBox::SetPath(const QString& path) {
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString failure = ListingFailure(folder);
    if (!failure.isEmpty()) throw Error(kErrPathNotFound, failure);

    // changed is taken before path_ is overwritten: setting the same folder again still rebuilds
    // the lines (picking up new subfolders) but emits no Change.
    const bool changed = folder != path_;
    path_ = folder;
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    QStringList chain;
    // Each step up is prepended, so chain runs from the root down: "/home/ann" gives "/", "/home",
    // "/home/ann". The loop stops at the root, or when cdUp fails.
    for (QDir d(folder);; ) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp()) break;
    }
    auto add = [this](const QIcon& icon, const QString& folderPath, int depth) {
        // The root has no file name, so it is shown as "/".
        const QString name = folderPath == QLatin1String("/") ? folderPath : QFileInfo(folderPath).fileName();
        auto* item = new QListWidgetItem(icon, name, this);
        item->setData(Qt::UserRole, folderPath);
        item->setData(kDepthRole, depth);
    };
    // Ancestors get depths 0 to n-1 and the open icon; the last of them is the current folder and
    // becomes the current row. Subfolders get depth n, one step deeper.
    for (int i = 0; i < chain.size(); ++i) add(open, chain[i], i);
    setCurrentRow(int(chain.size()) - 1);
    const QDir current(folder);
    // Subfolders are sorted by name ignoring case; "." and ".." are left out, and so are hidden
    // folders, since QDir::Hidden is not asked for.
    for (const QString& sub : current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        add(closed, current.filePath(sub), int(chain.size()));
    if (changed) emit Change();
}

// A row outside the list has no item and gives an empty path.
QString DirListBox::FolderAt(int row) const {
    const QListWidgetItem* it = item(row);
    return it ? it->data(Qt::UserRole).toString() : QString();
}

}  // namespace vb
