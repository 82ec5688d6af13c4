/*
 * Guesses a contact's propagation code from the blank-separated words of a remark, and a satellite
 * mode can override the guess.
 */
#include "exchange/PropagacionDeComentario.h"

#include <QStringList>

#include <array>

#include "platform/VB.h"

bool ContienePalabra(const QString& texto, const QString& palabra) {
    if (texto.size() < palabra.size()) return false;
    // Without this case, a remark made of the word alone would fail, since each test below needs a
    // blank beside the word.
    if (texto.size() == palabra.size()) return texto == palabra;
    const QString blanco = QStringLiteral(" ");
    return texto.startsWith(palabra + blanco) || texto.contains(blanco + palabra + blanco) ||
           texto.endsWith(blanco + palabra);
}

QString TipoPropaDeComentario(const QString& comentario, const QString& modoSatelite) {
    struct Grupo {
        const char* codigo;
        QStringList palabras;
    };
    // In the order they are tried: an earlier group wins whatever the order
    // of the words in the remark.
    static const std::array<Grupo, 11> grupos{{
        {"ES", {"=E", "ES", "ESPORADICA", "ESPORADICO", "ESPORADIC", "ES-E", "E-ES", "ESPORADIC-E"}},
        {"MS", {"=M", "MS", "MS-QSO"}},
        {"TR", {"=T", "TR", "TROPO"}},
        {"FAI", {"=F", "FAI"}},
        {"AUR", {"=A", "AUR", "AURORA", "AU"}},
        {"ION", {"=I", "ION", "IONO"}},
        {"SAT", {"=S", "SATELITE", "SATELLITE", "OSCAR"}},
        {"AUE", {"AUE", "AUR-E", "AURORA-E", "AUR-ES", "AURORA-ES", "AURORA/ES"}},
        {"EME", {"EME"}},
        {"F2", {"F2"}},
        {"TEP", {"TEP"}},
    }};
    // Every word in the groups is upper case, so the remark is upper-cased to match. Inner blanks
    // are kept as they are.
    const QString texto = vb::UCase(vb::Trim(comentario));
    QString tipo;
    for (const Grupo& g : grupos) {
        bool hallado = false;
        for (const QString& p : g.palabras)
            if (ContienePalabra(texto, p)) {
                hallado = true;
                break;
            }
        // The first group with any matching word decides. "TROPO ES" gives ES, because the ES
        // group is tried before TR.
        if (hallado) {
            tipo = QString::fromLatin1(g.codigo);
            break;
        }
    }
    // A plain comparison of texts: "AO" and "K" lie in the range, "LA" not.
    const QString modo = vb::UCase(vb::Trim(modoSatelite));
    // An empty mode sorts before "A", so it never overrides the remark's code.
    if (modo >= QLatin1String("A") && modo <= QLatin1String("L")) tipo = QStringLiteral("SAT");
    return tipo;
}
