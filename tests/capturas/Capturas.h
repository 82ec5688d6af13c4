#pragma once

// Pictures of the program's windows for a person to look at: each scene
// opens windows on a fresh program folder and takes their pictures into an
// output folder. Run under Xvfb with a window manager (scripts/capturas) to
// see the windows as a desktop draws them, or offscreen to check that every
// scene runs to its end.

#include <QString>

#include <functional>
#include <memory>

class QWidget;
class ProgramFolder;
class QPixmap;

namespace capturas {

class Escenario {
public:
    Escenario(const QString& salida, int idioma);
    ~Escenario();
    Escenario(const Escenario&) = delete;
    Escenario& operator=(const Escenario&) = delete;

    // 1 Spanish, 2 English, 3 Catalan.
    int Idioma() const { return idioma_; }
    // "es", "en" or "ca": the prefix of every picture's file name.
    QString Sufijo() const;
    ProgramFolder& Carpeta() { return *carpeta_; }

    // Fills the log with `contactos` generated contacts (the same ones on
    // every run).
    void LogDeEjemplo(int contactos);

    // The picture of the window holding `w`, as the window draws itself.
    QString Foto(QWidget* w, const QString& nombre);
    // The whole screen, so that a picture shows what lies above what
    // (meaningful under a window manager; offscreen it is the window list
    // painted in stacking order).
    QString FotoPantalla(const QString& nombre);
    // Runs `abrir`, which opens a modal window, message box or file
    // dialog; once it is up, `antes` may work it, then its picture and the
    // screen's are taken and it is closed as its cancel button would.
    void FotoModal(const QString& nombre, const std::function<void()>& abrir,
                   const std::function<void(QWidget*)>& antes = {});
    // Lets the windows draw and their timers run for `ms` milliseconds.
    void Esperar(int ms);

private:
    QString Guardar(const QPixmap& imagen, const QString& nombre);

    QString salida_;
    int idioma_;
    std::unique_ptr<ProgramFolder> carpeta_;
};

// While off, a modal window nobody photographs is left alone: for a scene
// that works its modal windows itself.
void VigilarModales(bool si);

using Escena = std::function<void(Escenario&)>;
bool Registrar(const char* nombre, Escena escena);

}  // namespace capturas

// ESCENA(nombre) { ... } defines a scene run by the capture program.
#define ESCENA(nombre)                                                                              \
    static void escena_##nombre(capturas::Escenario&);                                              \
    [[maybe_unused]] static const bool registrada_##nombre = capturas::Registrar(#nombre, escena_##nombre); \
    static void escena_##nombre(capturas::Escenario& e)
