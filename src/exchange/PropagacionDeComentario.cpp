#include "exchange/PropagacionDeComentario.h"

#include <QStringList>

#include <array>

#include "platform/VB.h"

bool ContienePalabra(const QString& texto, const QString& palabra) {
    const qsizetype n = palabra.size();
    const qsizetype t = texto.size();
    if (t < n) return false;
    if (t == n) return texto == palabra;
    // Compared in place: the importers ask this some forty times per contact.
    const QChar blanco(u' ');
    if (texto[n] == blanco && texto.startsWith(palabra)) return true;
    if (texto[t - n - 1] == blanco && texto.endsWith(palabra)) return true;
    for (qsizetype i = texto.indexOf(palabra, 1); i > 0 && i + n < t; i = texto.indexOf(palabra, i + 1))
        if (texto[i - 1] == blanco && texto[i + n] == blanco) return true;
    return false;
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
    // The remark's words, split once: a word stands in it (ContienePalabra)
    // exactly when it is one of these.
    const QStringList palabras = vb::UCase(vb::Trim(comentario)).split(QLatin1Char(' '));
    QString tipo;
    for (const Grupo& g : grupos) {
        bool hallado = false;
        for (const QString& p : g.palabras)
            if (palabras.contains(p)) {
                hallado = true;
                break;
            }
        if (hallado) {
            tipo = QString::fromLatin1(g.codigo);
            break;
        }
    }
    // A plain comparison of texts: "AO" and "K" lie in the range, "LA" not.
    const QString modo = vb::UCase(vb::Trim(modoSatelite));
    if (modo >= QLatin1String("A") && modo <= QLatin1String("L")) tipo = QStringLiteral("SAT");
    return tipo;
}
