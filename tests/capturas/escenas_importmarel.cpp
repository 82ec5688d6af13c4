// The folder dialog of the dBase logbooks and address books, opened from
// its menu item for each source, with the source's usual folder found.

#include <QAction>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include "Capturas.h"
#include "EscritorDbf.h"
#include "entry/WPrincipal.h"
#include "exchange/WImportMarel.h"
#include "platform/DriveList.h"
#include "platform/Form.h"

ESCENA(importmarel) {
    // A home folder of a user who kept the other programs' folders.
    QTemporaryDir casa;
    // HOME is saved and pointed at the temporary folder, then restored at the end of the scene.
    const QByteArray homeAntes = qgetenv("HOME");
    qputenv("HOME", casa.path().toLocal8Bit());
    // The dialog's drive list: the root, the temporary home and /media/usb.
    vb::SetDriveProvider([&casa] { return QStringList{QStringLiteral("/"), casa.path(), QStringLiteral("/media/usb")}; });
    const std::pair<const char*, const char*> carpetas[] = {
        {"Radio/XX9XXLOG", "log.dbf"}, {"URELIB", "LOG.DBF"}, {"Radio/Ham", "log.dbf"}, {"VHF", "6MCALLS.DAT"}};
    // Each folder is made under the home with one file inside; every file is the same dBase table
    // with a single CALL field, whatever its extension.
    for (const auto& [carpeta, fichero] : carpetas) {
        QDir(casa.path()).mkpath(QLatin1String(carpeta));
        EscritorDbf t;
        t.campo("CALL", 'C', 10);
        t.guardar(QDir(casa.path()).filePath(QLatin1String(carpeta) + QLatin1Char('/') + QLatin1String(fichero)));
    }
    WPrincipal& w = vb::Instance<WPrincipal>();
    w.Show();
    e.Esperar(300);
    const std::pair<const char*, const char*> fuentes[] = {{"ImportXX9XXLOG", "importmarel-marel"},
                                                           {"ImportURELIB", "importmarel-urelib"},
                                                           {"ImportHAM", "importmarel-ham"},
                                                           {"ImportXX5XD", "importmarel-xx5xd"}};
    // For each menu item the dialog is triggered, photographed and unloaded before the next one;
    // only the first source also gets a full-screen picture.
    for (const auto& [item, foto] : fuentes) {
        w.Item(QLatin1String(item))->trigger();
        WImportMarel& d = vb::Instance<WImportMarel>();
        e.Esperar(300);
        e.Foto(&d, QLatin1String(foto));
        if (QByteArray(item) == "ImportXX9XXLOG") e.FotoPantalla(QStringLiteral("importmarel-pantalla"));
        d.Unload();
    }
    // The provider is cleared and HOME restored while casa still exists.
    vb::SetDriveProvider({});
    qputenv("HOME", homeAntes);
}
