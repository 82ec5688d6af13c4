#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <QStringList>

#include <functional>

// The drive list and the folder list of the folder pickers. A drive here is
// a place the user keeps files in: the system's root, the home folder, the
// C: drive of a Wine prefix (where programs of that other system keep their
// files), and the volumes mounted under /media, /run/media and /mnt.
namespace vb {

// The drives as the drive lists show them, in that order.
QStringList Drives();
// The C: drives of the Wine prefixes, whether they exist or not: drive_c of
// $WINEPREFIX when it is set, then of ~/.wine.
QStringList WineDrives();
// Tests give their own drives (any folders, or paths that cannot be read).
void SetDriveProvider(std::function<QStringList()> provider);

// A drop-down list of the drives. Change follows every new selection, by
// the user or by code.
class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveListBox(QWidget* parent = nullptr);

    // Reads the drives again.
    void Refresh();
    int ListCount() const { return count(); }
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int index) { setCurrentIndex(index); }
    // The selected drive's root; empty when none is selected.
    QString Drive() const;
    // Selects the drive that holds `path`: the one whose root is the
    // longest leading part of it. False, and nothing selected anew, when no
    // drive holds it (an empty or relative path).
    bool SelectDriveOf(const QString& path);
    // The root of the drive that holds `path`; empty when none does.
    QString DriveOf(const QString& path) const;

signals:
    void Change();
};

class DirListBox;

// The drive change of a folder picker: the folder list moves to the drive
// now selected, and `previous` becomes its index. While the drive cannot be
// read it asks whether to try again; No selects the drive of `previous`
// again (which runs the change for it).
void FollowDriveChange(DriveListBox& drives, DirListBox& folders, int& previous);

// A folder list: the folders from the root down to the current one, each on
// its own line and indented by its depth, then the current folder's
// subfolders. Activating a line (double click, Enter) makes it the current
// folder. Change follows every new current folder.
class DirListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent = nullptr);

    // The current folder, absolute, without a trailing separator but for
    // the root.
    QString Path() const { return path_; }
    // Makes `path` the current folder. A folder that cannot be listed (it
    // is missing, no folder, or not readable) throws vb::Error with the
    // system's description of the failure and leaves the list as it was.
    void SetPath(const QString& path);
    // The folder of a line of the list.
    QString FolderAt(int row) const;

signals:
    void Change();

private:
    QString path_;
};

}  // namespace vb
