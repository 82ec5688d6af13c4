/*
 * Shows a text file in the system's viewer, or, when that cannot open it, in a read-only window
 * with a fixed font and no line wrapping. Mostrar reads the whole file as Windows-1252 and shows
 * it captioned with the file's name. Escape closes the window, and a resize keeps the text filling
 * it.
 */
#include "core/WTextoPantalla.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "core/Texto8Bits.h"
#include "core/Textos.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/Process.h"

WTextoPantalla::WTextoPantalla()
    : vb::Form(QStringLiteral("WTextoPantalla")),
      TTexto(Add<QPlainTextEdit>(QStringLiteral("TTexto"), 0, 0, 12000, 8000)) {
    SetSize(12000, 8000);
    SetBorderStyle(Border::Sizable);
    SetStartUpPosition(StartUp::CenterOwner);
    SetKeyPreview(true);
    TTexto->setReadOnly(true);
    TTexto->setLineWrapMode(QPlainTextEdit::NoWrap);
    vb::PrinterFont fijo;
    fijo.Name = QStringLiteral("Courier new");
    fijo.Size = 10;
    TTexto->setFont(vb::QtFont(fijo));
}

void WTextoPantalla::Form_Load() { SetHelpContextID(0); }

bool WTextoPantalla::Mostrar(const QString& fichero) {
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // The whole file is read into memory; the 8-bit decoding gives one character per byte.
    TTexto->setPlainText(Texto8BitsAUnicode(f.readAll()));
    SetCaption(QFileInfo(fichero).fileName());
    Show();
    raise();
    activateWindow();
    return true;
}

void WTextoPantalla::Form_KeyPress(int& keyAscii) {
    if (keyAscii == 27) {
        // Setting the key to 0 consumes Escape before it is handled anywhere else.
        keyAscii = 0;
        Unload();
    }
}

void WTextoPantalla::Form_Resize() { TTexto->setGeometry(rect()); }

void MostrarFicheroEnPantalla(const QString& fichero) {
    // The window is only the fallback; when the file cannot be read either, a message names it.
    if (vb::OpenDocument(QUrl::fromLocalFile(fichero))) return;
    if (!vb::Instance<WTextoPantalla>().Mostrar(fichero))
        vb::MsgBox(ObtenerTexto(QStringLiteral("FicheroNoLeido")) + QLatin1Char('\n') + fichero, vb::vbExclamation,
                   ObtenerTexto(QStringLiteral("Atencion")));
}
