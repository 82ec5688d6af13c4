#pragma once

#include <QPlainTextEdit>

#include "platform/Form.h"

// The program's own window for a text written "to screen" (a summary, a
// quick list), used when the desktop has no program that opens the file.
// The file is read as the program writes its text files (Windows-1252) and
// shown read-only in a fixed-width face, so that its columns line up.
class WTextoPantalla : public vb::Form {
    Q_OBJECT
public:
    WTextoPantalla();

    QPlainTextEdit* const TTexto;

    // Shows the file; false when it cannot be read.
    bool Mostrar(const QString& fichero);

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Resize() override;
};

// Opens a text written to screen with the desktop's program for it, or in
// WTextoPantalla when the desktop cannot open it. An unreadable file is
// reported.
void MostrarFicheroEnPantalla(const QString& fichero);
