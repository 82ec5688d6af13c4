#include "exchange/LectorDbf.h"

#include "core/Texto8Bits.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <cmath>

#include "db/Error.h"

namespace {

QString DecodificarCp1252(const char* p, int n) { return Texto8BitsAUnicode(QByteArray::fromRawData(p, n)); }

quint16 Leer16(const char* p) {
    return static_cast<quint16>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
}

quint32 Leer32(const char* p) { return static_cast<quint32>(Leer16(p)) | static_cast<quint32>(Leer16(p + 2)) << 16; }

bool EsBlanco(char c) { return c == ' ' || c == '\0'; }

// The bytes of a field without blanks (and the NUL padding some writers use)
// at the end, and at the start too when recortarInicio is set.
std::pair<const char*, int> Recortar(const char* p, int n, bool recortarInicio) {
    while (n > 0 && EsBlanco(p[n - 1])) --n;
    if (recortarInicio)
        while (n > 0 && EsBlanco(*p)) {
            ++p;
            --n;
        }
    return {p, n};
}

QVariant LeerNumero(const char* p, int n) {
    std::tie(p, n) = Recortar(p, n, true);
    if (n > 0 && *p == '+') {
        ++p;
        --n;
    }
    if (n == 0) return {};
    double valor = 0;
    const auto [fin, ec] = std::from_chars(p, p + n, valor);
    // Overflow stars ("****") and other unreadable text hold no number.
    if (ec != std::errc() || fin != p + n || !std::isfinite(valor)) return {};
    return valor;
}

QVariant LeerFecha(const char* p, int n) {
    std::tie(p, n) = Recortar(p, n, true);
    if (n != 8) return {};
    int partes[3] = {0, 0, 0};
    const int anchos[3] = {4, 2, 2};
    const char* q = p;
    for (int k = 0; k < 3; ++k) {
        const auto [fin, ec] = std::from_chars(q, q + anchos[k], partes[k]);
        if (ec != std::errc() || fin != q + anchos[k]) return {};
        q = fin;
    }
    const QDate fecha(partes[0], partes[1], partes[2]);
    if (!fecha.isValid()) return {};
    return fecha;
}

QVariant LeerLogico(const char* p, int n) {
    std::tie(p, n) = Recortar(p, n, true);
    if (n == 0) return {};
    switch (*p) {
        case 'T':
        case 't':
        case 'Y':
        case 'y':
            return true;
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            return false;
        default:
            return {};
    }
}

// dBase III and its successors that keep the same header and 32-byte field
// descriptors: dBase III to 5 with or without memo (low bits 3), FoxPro's memo
// flag and Visual FoxPro.
bool VersionConocida(unsigned char v) { return (v & 0x07) == 0x03 || v == 0x30 || v == 0x31 || v == 0x32 || v == 0xF5; }

[[noreturn]] void Corrupto(const QString& path, const QString& motivo) {
    throw db::Error(
        db::ErrCorrupt,
        QStringLiteral("'%1' is not a readable dBase table: %2.").arg(QDir::toNativeSeparators(path), motivo));
}

constexpr int kCabecera = 32;
constexpr int kDescriptor = 32;
constexpr char kFinDescriptores = 0x0D;
constexpr char kFinDatos = 0x1A;
constexpr char kBorrado = '*';

}  // namespace

std::optional<QString> BuscarFichero(const QString& ruta) {
    const QFileInfo info(ruta);
    if (info.isFile()) return ruta;
    const QDir carpeta = info.dir();
    const QString nombre = info.fileName();
    if (nombre.isEmpty()) return std::nullopt;
    const QStringList entradas = carpeta.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entrada : entradas)
        if (entrada.compare(nombre, Qt::CaseInsensitive) == 0) return carpeta.filePath(entrada);
    return std::nullopt;
}

LectorDbf::LectorDbf(const QString& path) {
    const std::optional<QString> encontrado = BuscarFichero(path);
    if (!encontrado)
        throw db::Error(db::ErrFileNotFound,
                        QStringLiteral("Could not find file '%1'.").arg(QDir::toNativeSeparators(path)));
    path_ = *encontrado;

    QFile fichero(path_);
    if (!fichero.open(QIODevice::ReadOnly))
        throw db::Error(
            db::ErrFileNotFound,
            QStringLiteral("Cannot open file '%1': %2.").arg(QDir::toNativeSeparators(path_), fichero.errorString()));
    // The whole file is read at once: one system call, and a file that
    // another program cuts meanwhile cannot fault the reader as a mapping could.
    datos_ = fichero.readAll();
    const qsizetype tamanyo = datos_.size();
    const char* d = datos_.constData();

    if (tamanyo < kCabecera + 1) Corrupto(path_, QStringLiteral("the file is shorter than a header"));
    if (!VersionConocida(static_cast<unsigned char>(d[0])))
        Corrupto(path_,
                 QStringLiteral("unknown version byte 0x%1").arg(static_cast<unsigned char>(d[0]), 2, 16, QChar('0')));

    const quint32 registrosCabecera = Leer32(d + 4);
    const int largoCabecera = Leer16(d + 8);
    const int largoRegistro = Leer16(d + 10);
    if (largoCabecera < kCabecera + kDescriptor + 1)
        Corrupto(path_, QStringLiteral("header length %1 leaves no room for a field").arg(largoCabecera));
    if (largoCabecera > tamanyo)
        Corrupto(path_, QStringLiteral("the header is cut short (%1 of %2 bytes)").arg(tamanyo).arg(largoCabecera));
    if (largoRegistro < 2) Corrupto(path_, QStringLiteral("record length %1").arg(largoRegistro));

    int desplazamiento = 1;  // the deletion flag comes first
    for (int pos = kCabecera; pos + kDescriptor <= largoCabecera && d[pos] != kFinDescriptores; pos += kDescriptor) {
        const char* descriptor = d + pos;
        int largoNombre = 0;
        while (largoNombre < 11 && descriptor[largoNombre] != '\0') ++largoNombre;
        CampoDbf campo;
        campo.nombre = DecodificarCp1252(descriptor, largoNombre).trimmed();
        campo.tipo = descriptor[11];
        campo.longitud = static_cast<unsigned char>(descriptor[16]);
        campo.decimales = static_cast<unsigned char>(descriptor[17]);
        if (campo.nombre.isEmpty()) Corrupto(path_, QStringLiteral("field %1 has no name").arg(campos_.size() + 1));
        if (campo.longitud == 0) Corrupto(path_, QStringLiteral("field '%1' has no length").arg(campo.nombre));
        desplazamientos_.push_back(desplazamiento);
        desplazamiento += campo.longitud;
        campos_.append(campo);
    }
    if (campos_.isEmpty()) Corrupto(path_, QStringLiteral("no field descriptors"));
    if (desplazamiento > largoRegistro)
        Corrupto(path_, QStringLiteral("the fields take %1 bytes, more than the record length %2")
                            .arg(desplazamiento)
                            .arg(largoRegistro));

    // A header that promises more records than the file holds gives those
    // that are there, whole.
    const qint64 caben = (tamanyo - largoCabecera) / largoRegistro;
    const qint64 total = std::min<qint64>(registrosCabecera, caben);
    registros_.reserve(static_cast<std::size_t>(total));
    for (qint64 r = 0; r < total; ++r) {
        const qsizetype inicio = largoCabecera + r * largoRegistro;
        const char marca = d[inicio];
        if (marca == kFinDatos) break;
        if (marca != kBorrado) registros_.push_back(inicio);
    }
}

QString LectorDbf::fieldName(int i) const {
    if (i < 0 || i >= fieldCount())
        throw db::Error(db::ErrItemNotFound, QStringLiteral("Item not found in this collection: field %1.").arg(i));
    return campos_[i].nombre;
}

int LectorDbf::fieldIndex(const QString& name) const {
    // Callers mostly spell names as the file does; the exact test is much
    // cheaper than folding case on every access.
    for (int i = 0; i < fieldCount(); ++i)
        if (campos_[i].nombre == name) return i;
    for (int i = 0; i < fieldCount(); ++i)
        if (campos_[i].nombre.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void LectorDbf::moveNext() {
    if (eof()) throw db::Error(db::ErrNoCurrentRecord, QStringLiteral("No current record."));
    ++actual_;
}

const char* LectorDbf::fieldBytes(int i) const {
    if (i < 0 || i >= fieldCount())
        throw db::Error(db::ErrItemNotFound, QStringLiteral("Item not found in this collection: field %1.").arg(i));
    if (eof()) throw db::Error(db::ErrNoCurrentRecord, QStringLiteral("No current record."));
    return datos_.constData() + registros_[actual_] + desplazamientos_[i];
}

QVariant LectorDbf::field(int i) const {
    const char* p = fieldBytes(i);
    const CampoDbf& campo = campos_[i];
    switch (campo.tipo) {
        case 'C': {
            const auto [inicio, n] = Recortar(p, campo.longitud, false);
            if (n == 0) return {};
            return DecodificarCp1252(inicio, n);
        }
        case 'N':
        case 'F':
            return LeerNumero(p, campo.longitud);
        case 'D':
            return LeerFecha(p, campo.longitud);
        case 'L':
            return LeerLogico(p, campo.longitud);
        default:
            return {};
    }
}

QVariant LectorDbf::field(const QString& name) const {
    const int i = fieldIndex(name);
    if (i < 0)
        throw db::Error(db::ErrItemNotFound,
                        QStringLiteral("Item not found in this collection: field '%1'.").arg(name));
    return field(i);
}
