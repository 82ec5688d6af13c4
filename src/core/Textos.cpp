/*
 * Reads the program's texts from tablas.mdb, one table per language, and hands them out by key.
 * One static cache holds a hash per language, keyed by lower-cased name. Each hash is filled on
 * the first request for its language and dropped when BDTablas turns up on another connection or
 * VaciarCacheTextos is called. ObtenerTexto checks the global Idioma, switches Qt's own texts to
 * that language and looks the key up. TextosEnTodosLosIdiomas and EleccionEnIdioma read all three
 * tables to recognise a text stored in any language.
 */
#include "core/Textos.h"

#include <QHash>

#include "core/Globales.h"
#include "core/Programa.h"
#include "core/TextosGuardados.h"
#include "db/Statement.h"
#include "platform/Application.h"
#include "platform/Help.h"
#include "platform/MsgBox.h"

namespace {

// Slot i of textos and leido belongs to language i + 1; leido tells a language not yet read from
// one whose table gave no rows, so an empty table is not queried again.
struct Cache {
    const db::detail::Connection* conexion = nullptr;
    std::array<QHash<QString, QString>, 3> textos;
    std::array<bool, 3> leido{};
};

Cache& cache() {
    static Cache c;
    return c;
}

const QHash<QString, QString>& TextosIdioma(int idioma) {
    Cache& c = cache();
    // While tablas.mdb is closed for its repair the texts already read serve.
    if (!BDTablas.isOpen()) return c.textos[idioma - 1];
    // Comparing connection pointers catches a reopened tablas.mdb: texts read from the old
    // connection are dropped before any are read from the new one.
    if (c.conexion != BDTablas.connection().get()) {
        VaciarCacheTextos();
        c.conexion = BDTablas.connection().get();
    }
    // Languages 1 to 3 map to slots 0 to 2; ObtenerTexto checks the range before it gets here, and
    // TextosEnTodosLosIdiomas passes only 1 to 3.
    const int i = idioma - 1;
    if (!c.leido[i]) {
        static const char* const tablas[] = {"Espanyol", "Ingles", "Catalan"};
        db::Statement st(BDTablas.connection(),
                         QStringLiteral("SELECT Nombre, Texto FROM %1").arg(QLatin1String(tablas[i])));
        while (st.step()) c.textos[i].insert(st.value(0).toString().toLower(), st.value(1).toString());
        c.leido[i] = true;
    }
    return c.textos[i];
}

}  // namespace

void VaciarCacheTextos() {
    Cache& c = cache();
    c.conexion = nullptr;
    for (auto& t : c.textos) t.clear();
    c.leido.fill(false);
}

QString ObtenerTexto(const QString& clave) {
    if (Idioma < 1 || Idioma > 3) {
        vb::MsgBox(QStringLiteral("Language Nr.") +
                       (Idioma < 0 ? QString::number(Idioma) : QLatin1Char(' ') + QString::number(Idioma)) +
                       QStringLiteral(" not supported for Text-Key = ") + clave,
                   vb::vbCritical, QStringLiteral("Configuration error"));
        TerminarPrograma();
    }
    // Every text of the program comes through here: Qt's own (the buttons
    // of the message boxes, the file dialogs) follow the same language.
    static const char* const codigos[] = {"es", "en", "ca"};
    vb::SetQtLanguage(QLatin1String(codigos[Idioma - 1]));
    // QHash::value gives an empty QString for a key that has no row.
    return TextosIdioma(Idioma).value(clave.toLower());
}

QStringList TextosEnTodosLosIdiomas(const QString& clave) {
    QStringList textos;
    for (int idioma = 1; idioma <= 3; ++idioma) {
        const QString texto = TextosIdioma(idioma).value(clave.toLower());
        // Order is Spanish, English, Catalan; a text that two languages share appears once, and
        // empty texts are left out.
        if (!texto.isEmpty() && !textos.contains(texto)) textos << texto;
    }
    return textos;
}

QString EleccionEnIdioma(const QString& guardada, std::initializer_list<const char*> claves) {
    if (guardada.isEmpty()) return guardada;
    for (const char* clave : claves) {
        const QString k = QLatin1String(clave);
        // The first key whose texts in any language include the stored text wins, and its text in
        // the current language is returned.
        if (TextosEnTodosLosIdiomas(k).contains(guardada)) return ObtenerTexto(k);
    }
    return guardada;
}

QString TextoOPorDefecto(const QString& clave, const QString& porDefecto) {
    // Checked before ObtenerTexto so that an unset language gives the default instead of ending
    // the program; the catch covers errors thrown while reading the table.
    if (Idioma < 1 || Idioma > 3) return porDefecto;
    try {
        const QString texto = ObtenerTexto(clave);
        return texto.isEmpty() ? porDefecto : texto;
    } catch (const std::exception&) {
        return porDefecto;
    }
}

int LeerIdioma() {
    db::Statement st(BDConfig.connection(), QStringLiteral("SELECT Idioma FROM Configuracion"));
    if (!st.step()) {
        vb::MsgBox(QStringLiteral("Languaje not found"), vb::vbCritical, QStringLiteral("Configuration error"));
        TerminarPrograma();
    }
    return static_cast<int>(st.value(0).toLongLong());
}

void EstablecerFicheroAyuda() { FicheroAyuda = vb::HelpFolder(CarpetaPrograma(), Idioma); }
