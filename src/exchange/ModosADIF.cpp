/*
 * Translates between the modes the log keeps and the MODE and SUBMODE of ADIF files. The table of
 * ADIF modes, one line per mode with its submodes after it, is parsed on first use into a list of
 * modes and a map from each submode to its mode. ModoDeADIF turns a record's MODE and SUBMODE into
 * a mode of the log's list: it tries the submode first, then alias tables for names spelt
 * differently, then the parent mode. ModoAADIF goes the other way. It tries an alias, then an
 * exact ADIF name, then a unique prefix match for names cut to the column's four characters. A
 * stored text that matches none of these comes back in `propio`.
 */
#include "exchange/ModosADIF.h"

#include <QHash>
#include <QStringList>

#include "core/Globales.h"
#include "platform/VB.h"

namespace {

// The width of the log's mode column, where imports cut longer names.
constexpr int kAnchoModo = 4;

// The modes of the ADIF enumeration, each with its submodes.
constexpr const char* kModosADIF[] = {
    "AM",
    "ARDOP",
    "ATV",
    "CHIP|CHIP64|CHIP128",
    "CLO",
    "CONTESTI",
    "CW|PCW",
    "DIGITALVOICE|C4FM|DMR|DSTAR|FREEDV|M17",
    "DOMINO|DOM-M|DOM4|DOM5|DOM8|DOM11|DOM16|DOM22|DOM44|DOM88|DOMINOEX|DOMINOF",
    "DYNAMIC|VARA HF|VARA SATELLITE|VARA FM 1200|VARA FM 9600",
    "FAX",
    "FM",
    "FSK441",
    "FT8",
    "HELL|FMHELL|FSKHELL|HELL80|HELLX5|HELLX9|HFSK|PSKHELL|SLOWHELL",
    "ISCAT|ISCAT-A|ISCAT-B",
    "JT4|JT4A|JT4B|JT4C|JT4D|JT4E|JT4F|JT4G",
    "JT44",
    "JT65|JT65A|JT65B|JT65B2|JT65C|JT65C2",
    "JT6M",
    "JT9|JT9-1|JT9-2|JT9-5|JT9-10|JT9-30|JT9A|JT9B|JT9C|JT9D|JT9E|JT9E FAST|JT9F|JT9F FAST|JT9G|JT9G FAST|JT9H|"
    "JT9H FAST",
    "MFSK|FSQCALL|FST4|FST4W|FT4|JS8|JTMS|MFSK4|MFSK8|MFSK11|MFSK16|MFSK22|MFSK31|MFSK32|MFSK64|MFSK64L|MFSK128|"
    "MFSK128L|Q65",
    "MSK144",
    "MT63",
    "OLIVIA|OLIVIA 4/125|OLIVIA 4/250|OLIVIA 8/250|OLIVIA 8/500|OLIVIA 16/500|OLIVIA 16/1000|OLIVIA 32/1000",
    "OPERA|OPERA-BEACON|OPERA-QSO",
    "PAC|PAC2|PAC3|PAC4",
    "PAX|PAX2",
    "PKT",
    "PSK|8PSK125|8PSK125F|8PSK125FL|8PSK250|8PSK250F|8PSK250FL|8PSK500|8PSK500F|8PSK1000|8PSK1000F|8PSK1200F|"
    "FSK31|PSK10|PSK31|PSK63|PSK63F|PSK63RC4|PSK63RC5|PSK63RC10|PSK63RC20|PSK63RC32|PSK125|PSK125RC4|"
    "PSK125RC5|PSK125RC10|PSK125RC12|PSK125RC16|PSK250|PSK250RC2|PSK250RC3|PSK250RC5|PSK250RC6|PSK250RC7|"
    "PSK500|PSK500RC2|PSK500RC3|PSK500RC4|PSK800RC2|PSK1000|PSK1000RC2|PSKAM10|PSKAM31|PSKAM50|PSKFEC31|"
    "QPSK31|QPSK63|QPSK125|QPSK250|QPSK500|SIM31",
    "PSK2K",
    "Q15",
    "QRA64|QRA64A|QRA64B|QRA64C|QRA64D|QRA64E",
    "ROS|ROS-EME|ROS-HF|ROS-MF",
    "RTTY|ASCI",
    "RTTYM",
    "SSB|LSB|USB",
    "SSTV",
    "T10",
    "THOR|THOR-M|THOR4|THOR5|THOR8|THOR11|THOR16|THOR22|THOR25X4|THOR50X1|THOR50X2|THOR100",
    "THRB|THRBX|THRBX1|THRBX2|THRBX4|THROB1|THROB2|THROB4",
    "TOR|AMTORFEC|GTOR|NAVTEX|SITORB",
    "V4",
    "VOI",
    "WINMOR",
    "WSPR",
};

// The modes of the list whose ADIF name is another, and names other
// programs write for them.
struct Nombre {
    const char* lista;
    const char* adif;
};
// Pairs used both ways: ModoAADIF writes "OLIV" as "OLIVIA", and ModoDeLista reads "OLIVIA" back
// as "OLIV".
constexpr Nombre kNombresADIF[] = {{"OLIV", "OLIVIA"}, {"MSK", "MSK144"}};
// Used on import only, so "BPSK31" is read as PSK but PSK is never written as "BPSK31".
constexpr Nombre kOtrosNombres[] = {{"PKT", "PACKET"}, {"PSK", "BPSK31"}, {"PSK", "BPSK63"}};

// Built once from kModosADIF: for "SSB|LSB|USB", SSB joins `modos` and both LSB and USB map to
// SSB. A name listed under two modes would keep the last one, since QHash::insert replaces.
struct Enumeracion {
    QStringList modos;
    QHash<QString, QString> modoDeSubmodo;
    Enumeracion() {
        for (const char* linea : kModosADIF) {
            const QStringList nombres = QString::fromLatin1(linea).split(QLatin1Char('|'));
            modos << nombres[0];
            for (qsizetype i = 1; i < nombres.size(); ++i) modoDeSubmodo.insert(nombres[i], nombres[0]);
        }
    }
};

// A function-local static, so the table is parsed on the first call only, and C++ guarantees that
// this happens once.
const Enumeracion& ADIF() {
    static const Enumeracion e;
    return e;
}

// Starts at index 1, so entry 0 of ListaModos is never matched. Entries are trimmed before
// comparing, but the case must already match.
bool EnLista(const QString& modo) {
    for (qsizetype i = 1; i < ListaModos.size(); ++i)
        if (vb::Trim(ListaModos[i]) == modo) return true;
    return false;
}

// The mode of the list a name of a file gives, the empty text for none.
QString ModoDeLista(const QString& nombre) {
    // An empty name gives empty, so that ModoDeADIF falls back from an empty submode to the mode.
    if (nombre.isEmpty()) return {};
    if (EnLista(nombre)) return nombre;
    for (const Nombre& n : kNombresADIF)
        if (nombre == QLatin1String(n.adif)) return QString::fromLatin1(n.lista);
    for (const Nombre& n : kOtrosNombres)
        if (nombre == QLatin1String(n.adif)) return QString::fromLatin1(n.lista);
    // A submode is tried again as its ADIF mode: "USB" looks up SSB and gives it when the list
    // holds SSB. The inequality check keeps a name mapped to itself from recursing without end.
    const auto padre = ADIF().modoDeSubmodo.constFind(nombre);
    if (padre != ADIF().modoDeSubmodo.constEnd() && *padre != nombre) return ModoDeLista(*padre);
    return {};
}

// An ADIF mode comes back alone, and a submode comes back under its mode: "FT4" gives MFSK with
// submode FT4. Any other name gives all three fields empty.
ModoEnADIF DeNombreADIF(const QString& nombre) {
    if (ADIF().modos.contains(nombre)) return {nombre, {}, {}};
    const auto padre = ADIF().modoDeSubmodo.constFind(nombre);
    if (padre != ADIF().modoDeSubmodo.constEnd()) return {*padre, nombre, {}};
    return {};
}

}  // namespace

// The submode is tried first, so MFSK with submode FT4 gives FT4 when the list holds it, rather
// than MFSK. With neither known, the mode as written wins, and the submode is used only when the
// mode is empty.
QString ModoDeADIF(const QString& modo, const QString& submodo) {
    const QString m = vb::Trim(modo).toUpper();
    const QString s = vb::Trim(submodo).toUpper();
    if (const QString deSubmodo = ModoDeLista(s); !deSubmodo.isEmpty()) return deSubmodo;
    if (const QString deModo = ModoDeLista(m); !deModo.isEmpty()) return deModo;
    return m.isEmpty() ? s : m;
}

// The alias table is checked before the ADIF names so that "OLIV" becomes OLIVIA. An unmatched
// text is returned as `guardado` was given, untrimmed and in its own case, not as `g`.
ModoEnADIF ModoAADIF(const QString& guardado) {
    const QString g = vb::Trim(guardado).toUpper();
    if (g.isEmpty()) return {};
    for (const Nombre& n : kNombresADIF)
        if (g == QLatin1String(n.lista)) return {QString::fromLatin1(n.adif), {}, {}};
    if (ModoEnADIF m = DeNombreADIF(g); !m.modo.isEmpty()) return m;
    // A mode the log's column cut to its first four characters: the one
    // ADIF mode, else the one ADIF mode of the submodes, that begins so.
    if (g.size() != kAnchoModo) return {{}, {}, guardado};
    QStringList modos, submodos;
    // For example, "DOMI" matches only the mode DOMINO, because DOMINOEX and DOMINOF are submodes,
    // not modes.
    for (const QString& m : ADIF().modos)
        if (m.startsWith(g)) modos << m;
    if (modos.size() == 1) return {modos[0], {}, {}};
    // Submodes are tried only when no mode begins with the text. Two or more matching modes make
    // the name ambiguous, and it goes to `propio`.
    if (modos.isEmpty()) {
        QString padre;
        bool unico = true;
        // Hash order does not matter: `unico` turns false as soon as two matches have different
        // parents. For "THRO", THROB1, THROB2 and THROB4 all lead to THRB.
        for (auto it = ADIF().modoDeSubmodo.constBegin(); it != ADIF().modoDeSubmodo.constEnd(); ++it) {
            if (!it.key().startsWith(g)) continue;
            if (!padre.isEmpty() && padre != *it) unico = false;
            padre = *it;
            submodos << it.key();
        }
        // The submode is named only when a single one matched. "THRO" gives THRB with no submode
        // (three matched), while "FSQC" gives MFSK with submode FSQCALL.
        if (!padre.isEmpty() && unico) return {padre, submodos.size() == 1 ? submodos[0] : QString(), {}};
    }
    return {{}, {}, guardado};
}
