/*
 * Reads the records of a dBase-family table file through a cursor. The constructor locates the
 * file without regard to letter case, checks the header and field descriptors, requires the file
 * size to match the counted records, and then stands on the first live record. registro keeps a
 * block of records in buffer_. moveFirst and moveNext skip records flagged as deleted, and field
 * decodes a field of the current record according to its type letter. recordCount scans the file
 * through a handle of its own and caches the number of live records.
 */
#include "exchange/LectorDbf.h"

#include "core/Texto8Bits.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "db/Error.h"

namespace {

// fromRawData wraps the bytes without copying them, so p only needs to stay valid during the
// conversion call.
QString DecodificarCp1252(const char* p, int n) { return Texto8BitsAUnicode(QByteArray::fromRawData(p, n)); }

// Little-endian: bytes 0x10 0x02 give 0x0210 = 528. The casts to unsigned char stop bytes above
// 0x7F from sign-extending.
quint16 Leer16(const char* p) {
    return static_cast<quint16>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
}

// The low half comes from p and the high half from p + 2, which makes a four-byte little-endian
// value.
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

// The field is trimmed at both ends and a leading '+' is dropped, because from_chars does not
// accept it. For example, " +12.50" reads as 12.5. Every number comes back as a double, even one
// without decimals.
QVariant LeerNumero(const char* p, int n) {
    std::tie(p, n) = Recortar(p, n, true);
    if (n > 0 && *p == '+') {
        ++p;
        --n;
    }
    // A blank field is null, not zero.
    if (n == 0) return {};
    double valor = 0;
    const auto [fin, ec] = std::from_chars(p, p + n, valor);
    // Overflow stars ("****") and other unreadable text hold no number.
    if (ec != std::errc() || fin != p + n || !std::isfinite(valor)) return {};
    return valor;
}

// The text must be eight digits, split into widths 4, 2 and 2 for year, month and day. Anything
// else comes back as its raw text rather than null, so the caller still sees what was stored.
QVariant LeerFecha(const char* p, int n) {
    std::tie(p, n) = Recortar(p, n, true);
    // all_of holds on an empty range, so a blank field is null as well as one of only zeros.
    if (std::all_of(p, p + n, [](char c) { return c == '0'; })) return {};
    const QVariant ilegible = DecodificarCp1252(p, n);
    if (n != 8) return ilegible;
    int partes[3] = {0, 0, 0};
    const int anchos[3] = {4, 2, 2};
    const char* q = p;
    for (int k = 0; k < 3; ++k) {
        const auto [fin, ec] = std::from_chars(q, q + anchos[k], partes[k]);
        if (ec != std::errc() || fin != q + anchos[k]) return ilegible;
        q = fin;
    }
    // A month of 13 or a day of 31 in a 30-day month fails isValid and returns the raw text.
    const QDate fecha(partes[0], partes[1], partes[2]);
    if (!fecha.isValid()) return ilegible;
    return fecha;
}

// Only the first non-blank byte decides the value. Any byte other than the eight listed letters,
// such as '?', reads as null.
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

QString Nativo(const QString& path) { return QDir::toNativeSeparators(path); }

// These helpers never return. The path is shown with the platform's native separators.
[[noreturn]] void NoEsTabla(const QString& path) { throw ErrorDbf(QStringLiteral("DbfNoEsTabla"), {Nativo(path)}); }

[[noreturn]] void Cortado(const QString& path, qint64 anunciados, qint64 presentes) {
    throw ErrorDbf(QStringLiteral("DbfCortado"),
                   {Nativo(path), QString::number(anunciados), QString::number(presentes)});
}

[[noreturn]] void NoSeAbre(const QString& path) {
    throw db::Error::FromText(db::ErrFileNotFound, QStringLiteral("DbfNoSeAbre"), {Nativo(path)});
}

[[noreturn]] void SinCampo(const QString& path, const QString& campo) {
    throw db::Error::FromText(db::ErrItemNotFound, QStringLiteral("DbfSinCampo"), {Nativo(path), campo});
}

[[noreturn]] void SinRegistro(const QString& path) {
    throw db::Error::FromText(db::ErrNoCurrentRecord, QStringLiteral("DbfSinRegistro"), {Nativo(path)});
}

// The header and each field descriptor are 32 bytes. The descriptor list ends with 0x0D, and the
// data may end with 0x1A. Every record starts with a flag byte: ' ' for live, '*' for deleted.
constexpr int kCabecera = 32;
constexpr int kDescriptor = 32;
constexpr char kFinDescriptores = 0x0D;
constexpr char kFinDatos = 0x1A;
constexpr char kBorrado = '*';
constexpr char kVivo = ' ';
// The records are read in blocks of about this size.
constexpr qint64 kBloque = 256 * 1024;

}  // namespace

// Every ErrorDbf carries the ErrCorrupt code.
ErrorDbf::ErrorDbf(const QString& clave, const QStringList& argumentos)
    : db::Error(db::Error::FromText(db::ErrCorrupt, clave, argumentos)) {}

// An existing path is used as given. Otherwise the folder is listed by name and the first entry
// whose name matches without regard to case is returned. Only the last part of the path is matched
// this way. A path with no file name gives nullopt.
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
    if (!encontrado) throw db::Error::FromText(db::ErrFileNotFound, QStringLiteral("DbfNoEncontrado"), {Nativo(path)});
    path_ = *encontrado;

    // The file stays open for the reader's whole life, because registro reads from it.
    fichero_ = std::make_unique<QFile>(path_);
    if (!fichero_->open(QIODevice::ReadOnly)) NoSeAbre(path_);
    const qint64 tamanyo = fichero_->size();

    QByteArray cabecera = fichero_->read(kCabecera);
    if (cabecera.size() < kCabecera) NoEsTabla(path_);
    const char* d = cabecera.constData();
    if (!VersionConocida(static_cast<unsigned char>(d[0]))) NoEsTabla(path_);

    // The record count sits at byte 4, the header length at byte 8 and the record length at byte
    // 10.
    total_ = Leer32(d + 4);
    largoCabecera_ = Leer16(d + 8);
    largoRegistro_ = Leer16(d + 10);
    // The header must hold at least one descriptor plus the end mark: 32 + 32 + 1 = 65 bytes.
    if (largoCabecera_ < kCabecera + kDescriptor + 1) NoEsTabla(path_);
    if (largoCabecera_ > tamanyo) Cortado(path_, total_, 0);
    // A record needs the flag byte plus at least one byte of field data.
    if (largoRegistro_ < 2) NoEsTabla(path_);

    // The rest of the header is appended to the first 32 bytes, so descriptor positions count from
    // the start of the file.
    cabecera += fichero_->read(largoCabecera_ - kCabecera);
    if (cabecera.size() < largoCabecera_) Cortado(path_, total_, 0);
    d = cabecera.constData();
    int desplazamiento = 1;  // the deletion flag comes first
    int pos = kCabecera;
    // The loop stops at the end mark, or when a further full descriptor would not fit in the
    // header.
    for (; pos + kDescriptor <= largoCabecera_ && d[pos] != kFinDescriptores; pos += kDescriptor) {
        const char* descriptor = d + pos;
        int largoNombre = 0;
        while (largoNombre < 11 && descriptor[largoNombre] != '\0') ++largoNombre;
        CampoDbf campo;
        campo.nombre = DecodificarCp1252(descriptor, largoNombre).trimmed();
        campo.tipo = descriptor[11];
        campo.longitud = static_cast<unsigned char>(descriptor[16]);
        campo.decimales = static_cast<unsigned char>(descriptor[17]);
        if (campo.nombre.isEmpty()) NoEsTabla(path_);
        if (campo.longitud == 0) NoEsTabla(path_);
        // Offsets accumulate after the flag byte. Fields of length 10 and 8 sit at offsets 1 and
        // 11, and the total becomes 19.
        desplazamientos_.push_back(desplazamiento);
        desplazamiento += campo.longitud;
        campos_.append(campo);
    }
    if (campos_.isEmpty()) NoEsTabla(path_);
    // The descriptors end with their mark inside the header; what follows the
    // mark (Visual FoxPro's back link) is the writer's business.
    if (pos >= largoCabecera_ || d[pos] != kFinDescriptores)
        throw ErrorDbf(QStringLiteral("DbfCabecera"), {Nativo(path_), QString::number(largoCabecera_)});
    // The flag byte plus all field lengths must equal the stated record length (19 in the example
    // above).
    if (desplazamiento != largoRegistro_)
        throw ErrorDbf(QStringLiteral("DbfLargoRegistro"),
                       {Nativo(path_), QString::number(largoRegistro_), QString::number(desplazamiento)});

    // The file holds exactly the records its header counts, and at most an
    // end mark after them: a cut file or one with more behind its records
    // is refused rather than read in part.
    const qint64 datos = tamanyo - largoCabecera_;
    // With 100 records of 19 bytes, 1900 data bytes are expected. A shortfall to 1890 reports 99
    // whole records. Exactly 1901 bytes is accepted only when the last byte is 0x1A.
    const qint64 esperados = total_ * largoRegistro_;
    if (datos < esperados) Cortado(path_, total_, datos / largoRegistro_);
    bool conMarca = false;
    if (datos == esperados + 1) {
        fichero_->seek(tamanyo - 1);
        conMarca = fichero_->read(1) == QByteArray(1, kFinDatos);
    }
    if (datos > esperados && !conMarca)
        throw ErrorDbf(QStringLiteral("DbfAlargado"),
                       {Nativo(path_), QString::number(total_), QString::number(datos - esperados)});

    // This reads the first block. When every record is deleted or there are none, the cursor is
    // left at total_.
    moveFirst();
}

LectorDbf::~LectorDbf() = default;

// r counts from 0, and the message shows it counting from 1.
void LectorDbf::danyado(qint64 r) const {
    throw ErrorDbf(QStringLiteral("DbfRegistroDanyado"), {Nativo(path_), QString::number(r + 1)});
}

// This returns a pointer to record r, reloading buffer_ only when r lies outside it. A block holds
// kBloque / largoRegistro_ records, at least one and no more than remain. With 19-byte records,
// 262144 / 19 = 13797 records fit. Callers pass r below total_. The pointer is valid until the
// next reload.
const char* LectorDbf::registro(qint64 r) {
    if (r < primeroEnBuffer_ || r >= primeroEnBuffer_ + enBuffer_) {
        const qint64 cuantos = std::min(std::max<qint64>(1, kBloque / largoRegistro_), total_ - r);
        fichero_->seek(largoCabecera_ + r * largoRegistro_);
        buffer_.resize(cuantos * largoRegistro_);
        const qint64 leidos = fichero_->read(buffer_.data(), buffer_.size());
        // Another program may cut the file while it is read.
        if (leidos != buffer_.size()) Cortado(path_, total_, r + std::max<qint64>(0, leidos) / largoRegistro_);
        primeroEnBuffer_ = r;
        enBuffer_ = cuantos;
    }
    return buffer_.constData() + (r - primeroEnBuffer_) * largoRegistro_;
}

// actual_ advances to the first live record at or after itself, or to total_. Any flag other than
// '*' or ' ' throws with that record's number.
void LectorDbf::saltarBorrados() {
    for (; actual_ < total_; ++actual_) {
        const char marca = *registro(actual_);
        if (marca == kVivo) return;
        if (marca != kBorrado) danyado(actual_);
    }
}

void LectorDbf::moveFirst() {
    actual_ = 0;
    saltarBorrados();
}

// The count is cached in vivos_ and capped at the int maximum. It reads through its own QFile, so
// the cursor's file position and buffer are left untouched.
int LectorDbf::recordCount() const {
    if (vivos_ >= 0) return vivos_;
    QFile fichero(path_);
    if (!fichero.open(QIODevice::ReadOnly)) NoSeAbre(path_);
    // Blocks are sized the same way as in registro.
    const qint64 porBloque = std::max<qint64>(1, kBloque / largoRegistro_);
    QByteArray bloque;
    qint64 vivos = 0;
    for (qint64 r = 0; r < total_; r += porBloque) {
        const qint64 cuantos = std::min(porBloque, total_ - r);
        fichero.seek(largoCabecera_ + r * largoRegistro_);
        bloque.resize(cuantos * largoRegistro_);
        if (fichero.read(bloque.data(), bloque.size()) != bloque.size()) Cortado(path_, total_, r);
        for (qint64 k = 0; k < cuantos; ++k) {
            const char marca = bloque[k * largoRegistro_];
            if (marca == kVivo)
                ++vivos;
            else if (marca != kBorrado)
                danyado(r + k);
        }
    }
    vivos_ = static_cast<int>(std::min<qint64>(vivos, std::numeric_limits<int>::max()));
    return vivos_;
}

QString LectorDbf::fieldName(int i) const {
    // The error names the field by its number from 1.
    if (i < 0 || i >= fieldCount()) SinCampo(path_, QString::number(i + 1));
    return campos_[i].nombre;
}

int LectorDbf::fieldIndex(const QString& name) const {
    // Callers mostly spell names as the file does; the exact test is much
    // cheaper than folding case on every access.
    for (int i = 0; i < fieldCount(); ++i)
        if (campos_[i].nombre == name) return i;
    // Names that differ only in case resolve to the first one in descriptor order.
    for (int i = 0; i < fieldCount(); ++i)
        if (campos_[i].nombre.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void LectorDbf::moveNext() {
    // Moving past the end throws ErrNoCurrentRecord instead of staying at the end.
    if (eof()) SinRegistro(path_);
    ++actual_;
    saltarBorrados();
}

// This relies on buffer_ holding the current record. That holds because saltarBorrados last called
// registro(actual_) before it stopped.
const char* LectorDbf::fieldBytes(int i) const {
    if (i < 0 || i >= fieldCount()) SinCampo(path_, QString::number(i + 1));
    if (eof()) SinRegistro(path_);
    return buffer_.constData() + (actual_ - primeroEnBuffer_) * largoRegistro_ + desplazamientos_[i];
}

// C text is trimmed at the end only, and an empty result is null. N and F go through LeerNumero, D
// through LeerFecha and L through LeerLogico. Any other type letter reads as null.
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

// An unknown name throws ErrItemNotFound instead of returning null.
QVariant LectorDbf::field(const QString& name) const {
    const int i = fieldIndex(name);
    if (i < 0) SinCampo(path_, name);
    return field(i);
}
