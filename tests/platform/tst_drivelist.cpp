// The drive list and the folder list of the folder pickers.

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include "platform/DriveList.h"
#include "platform/Error.h"

// Tests DriveListBox, Drives and WineDrives against a drive provider, and DirListBox against real
// folders in a temporary tree.
class TestDriveList : public QObject {
    Q_OBJECT

private:
    // Made once with the test object and shared by every test. init recreates its folders with
    // mkpath, which also succeeds when they already exist.
    QTemporaryDir raiz_;

private slots:
    void init() {
        QVERIFY(QDir(raiz_.path()).mkpath("Radio/logs"));
        QVERIFY(QDir(raiz_.path()).mkpath("copias"));
        QVERIFY(QDir(raiz_.path()).mkpath("Beta"));
    }
    // An empty provider sends later tests back to the system's own drive list.
    void cleanup() { vb::SetDriveProvider({}); }

    void theDriveOfAPath_data() {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<int>("unidad");  // -1: no drive holds it
        // "/media/ana/USB/copias" starts with "/media/ana/USB" followed by '/', so the longer root
        // wins over "/" and index 1 is chosen.
        QTest::newRow("below the second drive") << "/media/ana/USB/copias" << 1;
        QTest::newRow("the drive's root itself") << "/media/ana/USB" << 1;
        // The prefix "/media/ana/USB" matches only up to a character, not a folder boundary, so
        // the path belongs to "/" (index 0).
        QTest::newRow("a longer name is not below it") << "/media/ana/USB2/x" << 0;
        QTest::newRow("anything else on the system's root") << "/home/ana" << 0;
        // With no drive found, SelectDriveOf returns false, the index stays at -1 and Change is
        // not emitted.
        QTest::newRow("an empty path") << "" << -1;
        QTest::newRow("a relative path") << "copias/hoy" << -1;
    }

    void theDriveOfAPath() {
        QFETCH(QString, ruta);
        QFETCH(int, unidad);
        // Two fixed drives, so ListCount is 2 and nothing is selected until SelectDriveOf runs.
        vb::SetDriveProvider([] { return QStringList{"/", "/media/ana/USB"}; });
        vb::DriveListBox drives;
        QCOMPARE(drives.ListCount(), 2);
        QCOMPARE(drives.ListIndex(), -1);
        QSignalSpy cambios(&drives, &vb::DriveListBox::Change);
        QCOMPARE(drives.SelectDriveOf(ruta), unidad >= 0);
        QCOMPARE(drives.ListIndex(), unidad);
        QCOMPARE(cambios.size(), unidad >= 0 ? 1 : 0);
        if (unidad >= 0) QCOMPARE(drives.Drive(), unidad == 0 ? QString("/") : QString("/media/ana/USB"));
    }

    void theSystemsDrivesStartWithItsRoot() {
        const QStringList drives = vb::Drives();
        QCOMPARE(drives.value(0), QString("/"));
        QVERIFY(drives.contains(QDir::homePath()));
    }

    // The C: drive of a Wine prefix is a drive where it exists, after the
    // home folder; a prefix without one adds nothing.
    void wineDriveCWhereItExists_data() {
        QTest::addColumn<bool>("existe");
        QTest::newRow("prefix with drive_c") << true;
        QTest::newRow("prefix without drive_c") << false;
    }
    void wineDriveCWhereItExists() {
        QFETCH(bool, existe);
        // The previous WINEPREFIX is restored before any QCOMPARE. A failing compare returns from
        // the test, and the changed environment would otherwise leak into later tests.
        const QByteArray antes = qgetenv("WINEPREFIX");
        const QString prefijo = raiz_.path() + "/prefijo";
        QVERIFY(QDir().mkpath(existe ? prefijo + "/drive_c" : prefijo));
        qputenv("WINEPREFIX", prefijo.toUtf8());
        const QStringList drives = vb::Drives();
        const QStringList wine = vb::WineDrives();
        if (antes.isEmpty())
            qunsetenv("WINEPREFIX");
        else
            qputenv("WINEPREFIX", antes);
        // WineDrives names the prefix's drive_c whether it exists or not; Drives lists it only
        // when the folder is there.
        QCOMPARE(wine.value(0), prefijo + "/drive_c");
        QCOMPARE(drives.contains(prefijo + "/drive_c"), existe);
        if (existe) QVERIFY(drives.indexOf(prefijo + "/drive_c") > drives.indexOf(QDir::homePath()));
        QCOMPARE(drives.value(0), QString("/"));
        // Both data rows use the same prefix path. Removing it keeps drive_c from the first row
        // from showing up in the second.
        QDir(prefijo).removeRecursively();
    }

    void folderListShowsTheWayDownAndTheSubfolders() {
        vb::DirListBox lista;
        QSignalSpy cambios(&lista, &vb::DirListBox::Change);
        // The trailing slash is dropped from Path, and Change fires once.
        lista.SetPath(raiz_.path() + "/Radio/");
        QCOMPARE(lista.Path(), raiz_.path() + "/Radio");
        QCOMPARE(cambios.size(), 1);
        const QStringList partes = raiz_.path().split('/', Qt::SkipEmptyParts);
        // "/", each folder down to Radio, then Radio's one subfolder.
        QCOMPARE(lista.count(), int(partes.size()) + 3);
        QCOMPARE(lista.FolderAt(0), QString("/"));
        QCOMPARE(lista.FolderAt(lista.count() - 2), raiz_.path() + "/Radio");
        QCOMPARE(lista.currentRow(), lista.count() - 2);
        QCOMPARE(lista.FolderAt(lista.count() - 1), raiz_.path() + "/Radio/logs");

        // Activating a line goes there; the parent's subfolders in name order, letter case aside.
        emit lista.itemActivated(lista.item(lista.count() - 3));
        QCOMPARE(lista.Path(), raiz_.path());
        // Beta, copias, Radio: ordered B < c < R when case is ignored.
        QCOMPARE(lista.FolderAt(lista.count() - 3), raiz_.path() + "/Beta");
        QCOMPARE(lista.FolderAt(lista.count() - 2), raiz_.path() + "/copias");
        QCOMPARE(lista.FolderAt(lista.count() - 1), raiz_.path() + "/Radio");
        QCOMPARE(cambios.size(), 2);
        // The same folder again is no change.
        lista.SetPath(raiz_.path());
        QCOMPARE(cambios.size(), 2);
    }

    void aFolderThatCannotBeListed_data() {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<int>("error");
        // The expected error texts are strerror(ENOENT) and strerror(ENOTDIR).
        QTest::newRow("missing") << "no-esta" << ENOENT;
        QTest::newRow("a plain file") << "fichero" << ENOTDIR;
    }

    void aFolderThatCannotBeListed() {
        QFETCH(QString, ruta);
        QFETCH(int, error);
        QFile f(raiz_.filePath("fichero"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        vb::DirListBox lista;
        lista.SetPath(raiz_.path());
        const int lineas = lista.count();
        // SetPath throws vb::Error and leaves the list on its previous folder with the same lines.
        try {
            lista.SetPath(raiz_.filePath(ruta));
            QFAIL("no error");
        } catch (const vb::Error& e) {
            QCOMPARE(e.description(), QString::fromLocal8Bit(std::strerror(error)));
        }
        QCOMPARE(lista.Path(), raiz_.path());
        QCOMPARE(lista.count(), lineas);
    }
};

QTEST_MAIN(TestDriveList)
#include "tst_drivelist.moc"
