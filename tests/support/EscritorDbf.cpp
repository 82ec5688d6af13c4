/*
 * Builds dBase III table images in memory. Fields are declared first; then each record is
 * formatted at once into fixed-width bytes, and bytes() joins the header, the field descriptors
 * and the stored records. Text is encoded to Windows-1252, with a small table for the bytes 0x80
 * to 0x9F. All fields must be declared before the first record, because a record is laid out
 * against the fields known when it is added.
 */
#include "EscritorDbf.h"

#include <QDate>
#include <QFile>

#include <stdexcept>

namespace {

// Entry i is the code point that is written as byte 0x80 + i.
constexpr char16_t kCp1252Alto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char ByteCp1252(QChar c) {
    const char16_t u = c.unicode();
    // Code points below 0x80 and from 0xA0 to 0xFF are the same byte in Windows-1252; all others
    // are looked up in the table.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    for (int i = 0; i < 32; ++i)
        if (kCp1252Alto[i] == u) return static_cast<char>(0x80 + i);
    // Anything else becomes one '?', and that includes each half of a surrogate pair, so a
    // character outside the BMP yields two.
    return '?';
}

// Little-endian: 0x0141 is written as 0x41, then 0x01.
void Poner16(QByteArray& b, int pos, int v) {
    b[pos] = static_cast<char>(v & 0xFF);
    b[pos + 1] = static_cast<char>((v >> 8) & 0xFF);
}

}  // namespace

QByteArray CodificarCp1252(const QString& texto) {
    QByteArray b;
    b.reserve(texto.size());
    for (QChar c : texto) b.append(ByteCp1252(c));
    return b;
}

EscritorDbf& EscritorDbf::campo(const QString& nombre, char tipo, int longitud, int decimales) {
    // The name is cut to ten bytes after encoding, so the limit counts bytes, not characters.
    campos_.append({CodificarCp1252(nombre).left(10), tipo, longitud, decimales});
    return *this;
}

EscritorDbf& EscritorDbf::registro(const QVariantList& valores, bool borrado) {
    // The first byte of every record is its deletion flag.
    QByteArray r(1, borrado ? '*' : ' ');
    for (int i = 0; i < campos_.size(); ++i) {
        const Campo& c = campos_[i];
        // A record with fewer values than fields gets blanks for the rest; extra values are
        // ignored.
        const QVariant v = i < valores.size() ? valores[i] : QVariant();
        QByteArray valor;
        bool aLaDerecha = false;
        if (v.isNull()) {
        } else if (v.typeId() == QMetaType::QByteArray) {
            valor = v.toByteArray();
        } else if (v.typeId() == QMetaType::QString) {
            valor = CodificarCp1252(v.toString());
        } else if (v.typeId() == QMetaType::QDate) {
            valor = v.toDate().toString(QStringLiteral("yyyyMMdd")).toLatin1();
        } else if (v.typeId() == QMetaType::Bool) {
            valor = v.toBool() ? "T" : "F";
        } else {
            // Any other type, ints included, is written as a number with the field's decimals: 3.5
            // in a 6-wide field with 2 decimals gives "3.50", padded to "  3.50".
            valor = QByteArray::number(v.toDouble(), 'f', c.decimales);
            aLaDerecha = true;
        }
        // Every kind of value keeps its leading bytes when cut, and the cut comes before the
        // padding is measured, so the padding is never negative.
        valor.truncate(c.longitud);
        const QByteArray relleno(c.longitud - valor.size(), ' ');
        r += aLaDerecha ? relleno + valor : valor + relleno;
    }
    registros_.append(r);
    return *this;
}

QByteArray EscritorDbf::bytes() const {
    bool conMemo = false;
    int largoRegistro = 1;
    for (const Campo& c : campos_) {
        largoRegistro += c.longitud;
        conMemo = conMemo || c.tipo == 'M';
    }
    // 32 header bytes, 32 bytes per field descriptor and the 0x0D terminator, so three fields give
    // 129.
    const int largoCabecera = 32 + 32 * static_cast<int>(campos_.size()) + 1;

    QByteArray b(32, '\0');
    b[0] = static_cast<char>(conMemo ? 0x83 : 0x03);
    b[1] = 124;  // last update 2024-06-15
    b[2] = 6;
    b[3] = 15;
    const auto n = static_cast<quint32>(registros_.size());
    // The record count is stored as 32 bits, little-endian, at bytes 4 to 7.
    for (int k = 0; k < 4; ++k) b[4 + k] = static_cast<char>((n >> (8 * k)) & 0xFF);
    Poner16(b, 8, largoCabecera);
    Poner16(b, 10, largoRegistro);
    for (const Campo& c : campos_) {
        QByteArray d(32, '\0');
        // A name is at most ten bytes, so the name area of the descriptor always stays
        // zero-terminated.
        d.replace(0, c.nombre.size(), c.nombre);
        d[11] = c.tipo;
        d[16] = static_cast<char>(c.longitud);
        d[17] = static_cast<char>(c.decimales);
        b += d;
    }
    b += '\x0D';
    for (const QByteArray& r : registros_) b += r;
    // An end-of-file marker follows the last record.
    b += '\x1A';
    return b;
}

void EscritorDbf::guardar(const QString& path) const { guardar(path, bytes()); }

void EscritorDbf::guardar(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A short write is treated as a failure too.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error(("cannot write " + path).toStdString());
}

void CamposListaVHF(EscritorDbf& escritor) {
    static const struct {
        const char* nombre;
        int ancho;
    } columnas[] = {
        {"CALL", 12},       {"DXCC_WAE", 6}, {"LOCATOR", 8},  {"NEW_OLD_CA", 12}, {"PR_ADRESSE", 30},
        {"PR_CLUSTER", 30}, {"E_MAIL", 40},  {"VORNAME", 20}, {"AKTIVIT_TE", 40}, {"RIG", 60},
        {"NOF_CW_LPM", 20}, {"NOF_SSB", 20}, {"UP_DATE", 10},
    };
    // Every column is a character field; the widths add up to 308, so each record is 309 bytes.
    for (const auto& c : columnas) escritor.campo(QString::fromLatin1(c.nombre), 'C', c.ancho);
}
