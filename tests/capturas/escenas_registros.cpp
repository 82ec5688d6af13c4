// The imports of record files from their programs' folders: the list window
// with HamIII's logs by band and day, and UKWTest's question about a file of
// another version.

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "Capturas.h"
#include "entry/WPrincipal.h"
#include "exchange/WImport2.h"
#include "platform/Form.h"

namespace {

// Writes bytes to ruta, truncating any file already there.
void Guardar(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// A HamIII log: its header and one contact.
QByteArray LogHamIII() {
    // Two zero-filled blocks of 94 bytes: the header starts with a call sign, and the contact with
    // a call padded with zeros to 15 bytes followed by 12 digits, 27 bytes in all.
    QByteArray cabecera(94, '\0');
    cabecera.replace(0, 6, "EA3XYZ");
    QByteArray contacto(94, '\0');
    contacto.replace(0, 27, QByteArray("F6ABC").leftJustified(15, '\0') + "199805031425");
    return cabecera + contacto;
}

// Sets the program and the folder on the shared WImport2 instance before Show, and returns that
// instance.
WImport2& Lista(const QString& programa, const QString& carpeta) {
    WImport2& w = vb::Instance<WImport2>();
    w.Programa = programa;
    w.Path = carpeta;
    w.Show();
    return w;
}

}  // namespace

ESCENA(registros_hamiii) {
    QTemporaryDir dir;
    // Eight file names, each written with the same contents.
    for (const char* nombre : {"VB98123.Log", "VD98123.Log", "VF98124.Log", "Vj99032.Log", "VA99182.Log",
                               "VB99244.Log", "VK00305.Log", "VB01001.Log"})
        Guardar(QDir(dir.path()).filePath(QLatin1String(nombre)), LogHamIII());
    vb::Instance<WPrincipal>().Show();
    e.Esperar(300);
    WImport2& w = Lista(QStringLiteral("HamIII"), dir.path());
    // Items 1 and 3 are selected, so the list must have at least four entries.
    w.LBConcursos->item(1)->setSelected(true);
    w.LBConcursos->item(3)->setSelected(true);
    e.Esperar(300);
    e.Foto(&w, QStringLiteral("registros-hamiii-lista"));
    e.FotoPantalla(QStringLiteral("registros-hamiii-lista-pantalla"));
    w.Unload();
}

ESCENA(registros_ukwtest_version) {
    QTemporaryDir dir;
    // A zero-filled block of 1144 bytes with a call sign at 0 and "4.06" at 23, followed by a
    // 60-byte contact with a call at offset 4; both files get the same bytes.
    QByteArray ajustes(1144, '\0');
    ajustes.replace(0, 6, "EA3XYZ");
    ajustes.replace(23, 4, "4.06");
    QByteArray contacto(60, '\0');
    contacto.replace(4, 5, "F6ABC");
    Guardar(QDir(dir.path()).filePath(QStringLiteral("IARU-2001.bin")), ajustes + contacto);
    Guardar(QDir(dir.path()).filePath(QStringLiteral("Marconi-2002.bin")), ajustes + contacto);
    vb::Instance<WPrincipal>().Show();
    e.Esperar(300);
    WImport2& w = Lista(QStringLiteral("UKWTest"), dir.path());
    // The list must have at least one entry.
    w.LBConcursos->item(0)->setSelected(true);
    e.Esperar(300);
    e.Foto(&w, QStringLiteral("registros-ukwtest-lista"));
    // Clicking BAceptar raises the box photographed as registros-ukwtest-version.
    e.FotoModal(QStringLiteral("registros-ukwtest-version"), [&w] { w.BAceptar->click(); });
    w.Unload();
}
