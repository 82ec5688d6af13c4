// The address book: the search window with a list, by call sign and by
// name, and the record window in each of its modes.

#include <QLineEdit>
#include <QPushButton>

#include "Capturas.h"
#include "addresses/Direcciones.h"
#include "addresses/TraspasoDirecc.h"
#include "addresses/WAccesoDirecc.h"
#include "addresses/WDatosDirecc.h"
#include "core/Globales.h"
#include "platform/Form.h"

namespace {

// Passes seven entries one by one to AnyadirEntradaDirecc; EA3XYZ appears twice with the same name
// and two different addresses, and ea5qq is written in lower case.
void AgendaDeEjemplo() {
    const CamposDirecc entradas[] = {
        {"EA3XYZ", "Pere Puig i Vila", "Ex-EA3ZZZ; activo en 6 m", "Carrer Major, 12", "17001 Girona", "", "España",
         "QSL directa con sobre", "+34 972 000 000", "", "ea3xyz@example.org", "https://ea3xyz.example"},
        {"EA3XY", "Montse Ferrer", "", "Rambla 4, 2n 1a", "08002 Barcelona", "", "España", "", "", "", "", ""},
        {"EA3XYZ", "Pere Puig i Vila", "", "Apartat 55", "17080 Girona", "", "España", "", "", "", "", ""},
        {"EI2ABC", "Pat O'Neil", "", "5 Main Street", "Cork", "", "Ireland", "", "", "", "", ""},
        {"VP2EXYZ/QRP", "Ana Richardson", "", "PO Box 12", "The Valley", "", "Anguilla", "", "", "", "", ""},
        {"F6ZZZ", "Jean Martin", "", "3 rue de la Gare", "66000 Perpignan", "", "France", "", "", "", "", ""},
        {"ea5qq", "Joan Llopis", "", "Av. del Port 20", "03001 Alacant", "", "España", "", "", "", "", ""},
    };
    for (const CamposDirecc& c : entradas) AnyadirEntradaDirecc(c);
}

// Casts the window to WAccesoDirecc, so it must only be given that window, then types the text
// into TBIndicNom and clicks BAceptar, as a user searching by hand would.
void Buscar(QWidget* w, const QString& texto) {
    auto& s = static_cast<WAccesoDirecc&>(*w);
    s.TBIndicNom->setText(texto);
    s.BAceptar->click();
}

}  // namespace

ESCENA(direcciones) {
    AgendaDeEjemplo();
    e.FotoModal(
        QStringLiteral("agenda-indicativo"),
        [] {
            // The flag is set before ShowModal so the window opens in call-sign mode; the text
            // "ea" is typed only once the window is up.
            DirAccPorIndicativo = true;
            vb::Instance<WAccesoDirecc>().ShowModal();
        },
        [](QWidget* w) { Buscar(w, QStringLiteral("ea")); });
    e.FotoModal(
        QStringLiteral("agenda-nombre"),
        [] {
            // Name mode, searched with an empty text.
            DirAccPorIndicativo = false;
            vb::Instance<WAccesoDirecc>().ShowModal();
        },
        [](QWidget* w) { Buscar(w, QString()); });

    // Each action string is paired with its picture name; the action goes into AccionDirecc before
    // WDatosDirecc opens.
    const struct {
        const char* accion;
        const char* foto;
    } modos[] = {{"Consultar", "agenda-consultar"},
                 {"Modificar", "agenda-modificar"},
                 {"Borrar", "agenda-borrar"},
                 {"Anyadir", "agenda-anyadir"}};
    for (const auto& m : modos) {
        e.FotoModal(QString::fromLatin1(m.foto), [&m] {
            AccionDirecc = QString::fromLatin1(m.accion);
            // Only Anyadir gets the new call sign OH2NEW and an empty name; the other three modes
            // open the EA3XYZ entry. IdDirecc is reset to 0 on every pass.
            const bool anyadir = AccionDirecc == QLatin1String("Anyadir");
            IndicativoDirecc = anyadir ? QStringLiteral("OH2NEW") : QStringLiteral("EA3XYZ");
            NombreDirecc = anyadir ? QString() : QStringLiteral("Pere Puig i Vila");
            IdDirecc = 0;
            vb::Instance<WDatosDirecc>().ShowModal();
        });
    }
}
