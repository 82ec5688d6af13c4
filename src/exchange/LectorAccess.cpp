/*
 * Reads Microsoft Access tables with mdbtools in a forked child, so everything the library does
 * runs in a separate process. The parent TablaAccess starts a Hijo, which runs LeerEnHijo and
 * streams typed frames over a pipe; the parent decodes them one row at a time. Calls must follow
 * this order: Empezar takes the 'C' frame, then 'N', then the first row; Siguiente takes each next
 * 'R' until 'F'; Primera starts a new child. FilasAccess adds name lookup over any row source.
 * AbrirTablaAccess returns a TablaAccess unless an opener was installed with
 * EstablecerAbridorAccess.
 */
#include "exchange/LectorAccess.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mdbtools.h>

#include "db/Error.h"
#include "platform/Error.h"

// ---- any table ---------------------------------------------------------------

int FilasAccess::Indice(const QString& nombre) const {
    // The match ignores case and returns the first column that matches, or -1 when none does.
    const QStringList& columnas = Columnas();
    for (int i = 0; i < columnas.size(); ++i)
        if (columnas[i].compare(nombre, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant FilasAccess::Valor(const QString& nombre) const {
    const int i = Indice(nombre);
    // An unknown name throws ErrItemNotFound instead of returning Null.
    if (i < 0) throw db::Error::FromText(db::ErrItemNotFound, QStringLiteral("TablaSinCampo"), {nombre});
    return Valor(i);
}

QVariant FilasEnMemoria::Valor(int columna) const {
    // Reading past the last row throws. A column index out of range gives a Null QVariant.
    if (Fin()) throw db::Error::FromText(db::ErrNoCurrentRecord, QStringLiteral("TablaSinRegistro"));
    const std::vector<QVariant>& fila = filas_[actual_];
    return columna >= 0 && size_t(columna) < fila.size() ? fila[size_t(columna)] : QVariant();
}

namespace {

AbridorAccess& Abridor() {
    // There is one opener for the whole program, empty until EstablecerAbridorAccess sets one.
    static AbridorAccess abridor;
    return abridor;
}

}  // namespace

std::unique_ptr<FilasAccess> AbrirTablaAccess(const QString& fichero, const QString& tabla) {
    // When an opener is installed, every table is opened through it instead of a child process.
    if (Abridor()) return Abridor()(fichero, tabla);
    return std::make_unique<TablaAccess>(fichero, tabla);
}

// Installing an empty opener brings back the child-process reader.
void EstablecerAbridorAccess(AbridorAccess abridor) { Abridor() = std::move(abridor); }

namespace importacion {

bool FuenteAccess::Vacia() {
    // This rewinds the cursor, so asking whether the source is empty moves it to the first row.
    filas_.Primera();
    return filas_.Fin();
}

}  // namespace importacion

// ---- what the reading child sends ----------------------------------------------
//
// Frames of one kind byte, a 32-bit length and that many bytes:
//   'C' the columns: their count, then per column its type byte and name
//   'N' the rows the table says it holds (64 bits)
//   'R' one row: per column a byte 0 (Null) or 1 and the value, in the form
//       of its type (below)
//   'T' the name of one user table (for Tablas)
//   'E' the file could not be read: a byte 1 (no database), 2 (no such
//       table) or 3 (spoilt)
//   'F' the end

namespace {

// Sets how a column's value travels in an 'R' frame; both sides derive it from the raw type byte
// with FormaDeTipo.
enum class Forma : uint8_t { Texto, Entero, Simple, Doble, SiNo, Fecha, Nada };

// Whole numbers of every width travel as 32 bits, and money travels as a double. OLE and complex
// values are never sent. Any type not listed here travels as text.
Forma FormaDeTipo(int tipo) {
    switch (tipo) {
    case MDB_BOOL: return Forma::SiNo;
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT: return Forma::Entero;
    case MDB_FLOAT: return Forma::Simple;
    case MDB_DOUBLE:
    case MDB_MONEY: return Forma::Doble;
    case MDB_DATETIME: return Forma::Fecha;
    case MDB_OLE:
    case MDB_COMPLEX: return Forma::Nada;
    default: return Forma::Texto;
    }
}

// The text a value bound by the library holds, at most this long.
constexpr size_t kLargoTexto = 65536;
// The parent parses dates with the matching pattern "yyyy-MM-dd HH:mm:ss".
constexpr const char* kFormatoFecha = "%Y-%m-%d %H:%M:%S";

// Buffers frames in the child and writes them to the pipe.
class Salida {
public:
    explicit Salida(int fd) : fd_(fd) {}
    // Each frame is a kind byte, then a 32-bit length in host byte order, then the data. The
    // buffer is flushed only once it passes 64 KiB, so small row frames go out together.
    void Trama(char tipo, const QByteArray& datos) {
        buffer_ += tipo;
        Numero(uint32_t(datos.size()));
        buffer_ += datos;
        if (buffer_.size() > 65536) Vaciar();
    }
    // Partial writes are resumed and EINTR is retried. Any other failed or zero write ends the
    // child with status 1.
    void Vaciar() {
        const char* p = buffer_.constData();
        qsizetype queda = buffer_.size();
        while (queda > 0) {
            const ssize_t n = ::write(fd_, p, size_t(queda));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) _exit(1);
            p += n;
            queda -= n;
        }
        buffer_.clear();
    }

private:
    // Host byte order is enough because the reader is the same program on the same machine.
    void Numero(uint32_t n) { buffer_.append(reinterpret_cast<const char*>(&n), 4); }
    int fd_;
    QByteArray buffer_;
};

template <typename T>
void Anyadir(QByteArray& b, T valor) {
    b.append(reinterpret_cast<const char*>(&valor), sizeof valor);
}

template <typename T>
T LeerDePagina(const unsigned char* p) {
    T valor;
    std::memcpy(&valor, p, sizeof valor);
    return valor;
}

// Sends the 'E' code first, then flushes, so the parent sees the reason before the pipe closes.
[[noreturn]] void Fallo(Salida& salida, uint8_t codigo) {
    salida.Trama('E', QByteArray(1, char(codigo)));
    salida.Vaciar();
    _exit(0);
}

// The child: everything the library does happens here, and nothing of the
// program is touched (no database, no window); it ends with _exit.
[[noreturn]] void LeerEnHijo(int fd, const QByteArray& fichero, const QString& buscada, bool soloTablas) {
    // Output from the library goes to /dev/null instead of the program's terminal.
    const int nulo = ::open("/dev/null", O_WRONLY);
    if (nulo >= 0) {
        ::dup2(nulo, STDOUT_FILENO);
        ::dup2(nulo, STDERR_FILENO);
    }
    ::signal(SIGPIPE, SIG_DFL);
#if !defined(__SANITIZE_ADDRESS__)
    // A spoilt file can make the library ask for any amount of memory: the
    // child may take 1 GiB more than it inherited, and fails past it.
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        // The first number in statm is the process size in pages. For example, 50000 pages × 4096
        // bytes + 1 GiB gives a cap of 1278541824 bytes.
        unsigned long paginas = 0;
        if (std::fscanf(statm, "%lu", &paginas) == 1) {
            const rlim_t limite = rlim_t(paginas) * rlim_t(::sysconf(_SC_PAGESIZE)) + (rlim_t(1) << 30);
            const rlimit r{limite, limite};
            ::setrlimit(RLIMIT_AS, &r);
        }
        std::fclose(statm);
    }
#endif
    // Jet 3 files carry no code page: theirs is Windows-1252. Texts come out
    // as UTF-8.
    ::setenv("MDB_JET3_CHARSET", "CP1252", 1);
    ::setenv("MDB_ICONV", "UTF-8", 1);
    Salida salida(fd);

    // Read-only: the file is never opened for writing.
    MdbHandle* mdb = mdb_open(fichero.constData(), MDB_NOFLAGS);
    // Code 1 means the file opened as no database; a catalog that cannot be read at 876 also gives
    // code 1.
    if (!mdb) Fallo(salida, 1);
    mdb_set_date_fmt(mdb, kFormatoFecha);
    mdb_set_shortdate_fmt(mdb, kFormatoFecha);
    // The bind size matches the 64 KiB buffers allocated for text and date columns below.
    mdb_set_bind_size(mdb, kLargoTexto);
    if (!mdb_read_catalog(mdb, MDB_TABLE)) Fallo(salida, 1);

    MdbCatalogEntry* entrada = nullptr;
    // In list mode each user table sends its name. Otherwise the first name matching without
    // regard to case is taken.
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (!e || e->object_type != MDB_TABLE || !mdb_is_user_table(e)) continue;
        const QString nombre = QString::fromUtf8(e->object_name);
        if (soloTablas) {
            salida.Trama('T', nombre.toUtf8());
        } else if (nombre.compare(buscada, Qt::CaseInsensitive) == 0) {
            entrada = e;
            break;
        }
    }
    // List mode ends here with 'F' and never reads any table.
    if (soloTablas) {
        salida.Trama('F', {});
        salida.Vaciar();
        _exit(0);
    }
    // Code 2 means no such table, and code 3 means the table definition cannot be read.
    if (!entrada) Fallo(salida, 2);
    MdbTableDef* tabla = mdb_read_table(entrada);
    if (!tabla || !mdb_read_columns(tabla)) Fallo(salida, 3);
    const unsigned int n = tabla->num_cols;

    // The 'C' frame holds a 32-bit count, then for each column a type byte, a 32-bit name length
    // and the name.
    QByteArray columnas;
    Anyadir(columnas, uint32_t(n));
    std::vector<Forma> formas(n);
    std::vector<char*> ligados(n, nullptr);
    std::vector<int> largos(n, 0);
    for (unsigned int i = 0; i < n; ++i) {
        auto* c = static_cast<MdbColumn*>(g_ptr_array_index(tabla->columns, i));
        formas[i] = FormaDeTipo(c->col_type);
        Anyadir(columnas, uint8_t(c->col_type));
        const QByteArray nombre(c->name);
        Anyadir(columnas, uint32_t(nombre.size()));
        columnas += nombre;
        // Only text and date columns get bound buffers, zeroed 64 KiB each; mdb_bind_column
        // numbers columns from 1.
        if (formas[i] == Forma::Texto || formas[i] == Forma::Fecha) {
            ligados[i] = static_cast<char*>(g_malloc0(kLargoTexto));
            mdb_bind_column(tabla, int(i) + 1, ligados[i], &largos[i]);
        }
    }
    salida.Trama('C', columnas);
    QByteArray filas;
    // The row count is taken as the table declares it; the parent clamps a negative one to 0.
    Anyadir(filas, qint64(tabla->num_rows));
    salida.Trama('N', filas);

    // The value of a field is taken from the page where the row lies, as
    // the row's own layout tells: Null flags and fixed-width numbers from
    // there, texts and dates as the library turned them.
    std::vector<MdbField> campos(n);
    // The page size bounds each field so that numbers are never read past their page.
    const int pagina = int(mdb->fmt->pg_size);
    mdb_rewind_table(tabla);
    while (mdb_fetch_row(tabla)) {
        int inicio = 0;
        size_t largo = 0;
        int leidos = -1;
        // The row just fetched is found again by index cur_row - 1 and cracked from its page. If
        // it cannot be found or cracked, leidos stays -1 and the file counts as spoilt.
        if (tabla->cur_row > 0 && mdb_find_row(mdb, int(tabla->cur_row) - 1, &inicio, &largo) == 0)
            leidos = mdb_crack_row(tabla, inicio & 0x1fff, largo, campos.data());
        // Every column gets its field, also those a row older than them
        // does not hold (they read as Null).
        if (leidos < 0) Fallo(salida, 3);
        QByteArray fila;
        for (unsigned int i = 0; i < n; ++i) {
            const MdbField& f = campos[i];
            // A Yes/No column is always sent as present, with 1 for Yes and 0 for No.
            if (formas[i] == Forma::SiNo) {
                // A Yes/No value is its Null flag: set means No.
                fila += char(1);
                fila += char(f.is_null ? 0 : 1);
                continue;
            }
            // A Null value and any OLE or complex column are sent as one byte 0 with no value.
            if (f.is_null || formas[i] == Forma::Nada) {
                fila += char(0);
                continue;
            }
            const auto* p = static_cast<const unsigned char*>(f.value);
            // Every fixed-width number must lie whole within its page; otherwise the child reports
            // code 3.
            const bool dentro = f.start >= 0 && f.siz >= 0 && f.start + f.siz <= pagina;
            auto* c = static_cast<MdbColumn*>(g_ptr_array_index(tabla->columns, i));
            switch (formas[i]) {
            case Forma::Entero: {
                if (!dentro || !p) Fallo(salida, 3);
                // The width follows the type: BYTE is 1 byte, INT 2, LONGINT 4. Each is sent as a
                // 32-bit integer.
                const int ancho = c->col_type == MDB_BYTE ? 1 : c->col_type == MDB_INT ? 2 : 4;
                if (f.siz < ancho) Fallo(salida, 3);
                const int32_t v = ancho == 1   ? int32_t(p[0])
                                  : ancho == 2 ? int32_t(LeerDePagina<int16_t>(p))
                                               : LeerDePagina<int32_t>(p);
                fila += char(1);
                Anyadir(fila, v);
                break;
            }
            case Forma::Simple:
                if (!dentro || !p || f.siz < 4) Fallo(salida, 3);
                fila += char(1);
                Anyadir(fila, LeerDePagina<float>(p));
                break;
            case Forma::Doble: {
                if (!dentro || !p || f.siz < 8) Fallo(salida, 3);
                // Money is stored as a 64-bit count of ten-thousandths. For example, 123450000
                // becomes 12345.0.
                const double v = c->col_type == MDB_MONEY ? double(LeerDePagina<int64_t>(p)) / 10000.0
                                                          : LeerDePagina<double>(p);
                fila += char(1);
                Anyadir(fila, v);
                break;
            }
            default: {
                // The text is as much of the bound buffer as lies before a zero byte, at most 64
                // KiB, with its 32-bit length before it.
                const QByteArray texto(ligados[i], qsizetype(strnlen(ligados[i], kLargoTexto)));
                fila += char(1);
                Anyadir(fila, uint32_t(texto.size()));
                fila += texto;
                break;
            }
            }
        }
        salida.Trama('R', fila);
    }
    salida.Trama('F', {});
    salida.Vaciar();
    _exit(0);
}

}  // namespace

// ---- the parent's side -----------------------------------------------------------

struct TablaAccess::Hijo {
    // The pid stays -1 until the fork succeeds; the destructor only signals a positive one.
    pid_t pid = -1;
    int fd = -1;
    // Bytes already received from the child; leido marks how many of them earlier frames have
    // consumed.
    QByteArray buffer;
    qsizetype leido = 0;

    Hijo(const QString& fichero, const QString& tabla, bool soloTablas) {
        int tubo[2];
        // O_CLOEXEC keeps the pipe ends out of any program that a process later execs.
        if (::pipe2(tubo, O_CLOEXEC) != 0) throw vb::Error(vb::ErrUnexpected, QString::fromLocal8Bit(std::strerror(errno)));
        // The path is encoded before the fork, so the child needs no conversion of its own.
        const QByteArray ruta = QFile::encodeName(fichero);
        pid = ::fork();
        if (pid < 0) {
            ::close(tubo[0]);
            ::close(tubo[1]);
            throw vb::Error(vb::ErrUnexpected, QString::fromLocal8Bit(std::strerror(errno)));
        }
        if (pid == 0) {
            ::close(tubo[0]);
            // LeerEnHijo never returns, so the child never reaches the parent's code below.
            LeerEnHijo(tubo[1], ruta, tabla, soloTablas);
        }
        ::close(tubo[1]);
        // The parent keeps only the read end. Once the child's write end closes, reads see end of
        // file.
        fd = tubo[0];
    }
    ~Hijo() {
        if (fd >= 0) ::close(fd);
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
    }

    // Whether `n` more bytes could be had within the waiting time.
    bool Asegurar(qsizetype n) {
        // One timer covers the whole call, so EsperaMaximaMs (30000 by default) bounds the total
        // wait for these n bytes, not each read.
        QElapsedTimer reloj;
        reloj.start();
        while (buffer.size() - leido < n) {
            // Consumed bytes are dropped only when more must be read, which keeps the buffer from
            // growing row after row.
            if (leido > 0) {
                buffer.remove(0, leido);
                leido = 0;
            }
            const qint64 queda = EsperaMaximaMs() - reloj.elapsed();
            if (queda <= 0) return false;
            pollfd p{fd, POLLIN, 0};
            const int r = ::poll(&p, 1, int(queda));
            if (r < 0 && errno == EINTR) continue;
            // A timeout or a poll error gives false; EINTR goes round again with the time left.
            if (r <= 0) return false;
            char trozo[65536];
            const ssize_t k = ::read(fd, trozo, sizeof trozo);
            if (k < 0 && errno == EINTR) continue;
            // End of file, meaning the child ended, or a read error gives false.
            if (k <= 0) return false;
            buffer.append(trozo, k);
        }
        return true;
    }

    // The next frame; false when the child ended or stalled before it.
    bool Trama(char& tipo, QByteArray& datos) {
        // The 5-byte head gives the kind and length. leido advances only once the whole frame is
        // in the buffer, so a failed call takes nothing.
        if (!Asegurar(5)) return false;
        tipo = buffer[leido];
        uint32_t largo;
        std::memcpy(&largo, buffer.constData() + leido + 1, 4);
        if (!Asegurar(5 + qsizetype(largo))) return false;
        // Asegurar may have compacted the buffer and reset leido, so the offset is read again
        // here.
        datos = buffer.mid(leido + 5, qsizetype(largo));
        leido += 5 + qsizetype(largo);
        return true;
    }
};

int& TablaAccess::EsperaMaximaMs() {
    // This is a shared setting: a change applies to every child started afterwards and to every
    // wait in progress.
    static int espera = 30000;
    return espera;
}

namespace {

[[noreturn]] void NoAbre(const QString& fichero) {
    throw vb::Error::FromText(db::ErrFileNotFound, QStringLiteral("AccessNoAbre"), {QDir::toNativeSeparators(fichero)});
}

[[noreturn]] void Danyado(const QString& fichero, qint64 fila) {
    // The message carries the number of the row that failed, or 0 for the columns and the count.
    throw vb::Error::FromText(db::ErrCorrupt, QStringLiteral("AccessDanyado"),
                              {QDir::toNativeSeparators(fichero), QString::number(fila)});
}

// Reads what a frame holds, refusing to go past its end.
class Lectura {
public:
    // Keeps a reference to the frame, so the frame must outlive the Lectura.
    explicit Lectura(const QByteArray& datos) : datos_(datos) {}
    template <typename T>
    bool Leer(T& valor) {
        // A read that would pass the end gives false and leaves the position unchanged.
        if (pos_ + qsizetype(sizeof valor) > datos_.size()) return false;
        std::memcpy(&valor, datos_.constData() + pos_, sizeof valor);
        pos_ += sizeof valor;
        return true;
    }
    bool Bytes(qsizetype n, QByteArray& b) {
        if (n < 0 || pos_ + n > datos_.size()) return false;
        b = datos_.mid(pos_, n);
        pos_ += n;
        return true;
    }

private:
    const QByteArray& datos_;
    qsizetype pos_ = 0;
};

}  // namespace

TablaAccess::TablaAccess(const QString& fichero, const QString& tabla) : fichero_(fichero), tabla_(tabla) {
    // A missing file or one that cannot be read needs no child to say so.
    if (::access(QFile::encodeName(fichero).constData(), R_OK) != 0) NoAbre(fichero);
    // The constructor already reads the columns and the first row, so a bad file throws here.
    Empezar();
}

TablaAccess::~TablaAccess() = default;

void TablaAccess::Empezar() {
    // Any previous child is destroyed, and so killed, before a new one starts.
    hijo_.reset();
    hijo_ = std::make_unique<Hijo>(fichero_, tabla_, false);
    numero_ = 0;
    // fin_ stays true until a row arrives, so an empty table reads as at its end.
    fin_ = true;
    char tipo = 0;
    QByteArray datos;
    if (!hijo_->Trama(tipo, datos)) Danyado(fichero_, 0);
    if (tipo == 'E') {
        // An empty 'E' frame counts as code 3. Code 1 becomes "cannot open", code 2 becomes "no
        // such table", and any other code becomes "damaged".
        const int codigo = datos.isEmpty() ? 3 : int(datos[0]);
        if (codigo == 1) NoAbre(fichero_);
        if (codigo == 2)
            throw vb::Error::FromText(db::ErrItemNotFound, QStringLiteral("AccessSinTabla"),
                                      {QDir::toNativeSeparators(fichero_), tabla_});
        Danyado(fichero_, 0);
    }
    if (tipo != 'C') Danyado(fichero_, 0);
    Lectura l(datos);
    uint32_t n = 0;
    // A count above 4096 columns is taken as a damaged frame.
    if (!l.Leer(n) || n > 4096) Danyado(fichero_, 0);
    columnas_.clear();
    tipos_.clear();
    for (uint32_t i = 0; i < n; ++i) {
        uint8_t t = 0;
        uint32_t largo = 0;
        QByteArray nombre;
        if (!l.Leer(t) || !l.Leer(largo) || !l.Bytes(qsizetype(largo), nombre)) Danyado(fichero_, 0);
        tipos_.push_back(t);
        columnas_ << QString::fromUtf8(nombre);
    }
    if (!hijo_->Trama(tipo, datos) || tipo != 'N') Danyado(fichero_, 0);
    qint64 filas = 0;
    Lectura ln(datos);
    // A short 'N' frame leaves the count at 0; its return value is not checked.
    ln.Leer(filas);
    filas_ = std::max<qint64>(filas, 0);
    // The first row is read at once, so Valor works right after opening.
    Leer();
}

void TablaAccess::Primera() {
    // Standing on the first row already: nothing to read again.
    if (numero_ <= 1 && hijo_) return;
    Empezar();
}

void TablaAccess::Siguiente() {
    // Calling Siguiente past the last row throws. Reaching the end by reading 'F' does not.
    if (fin_) throw db::Error::FromText(db::ErrNoCurrentRecord, QStringLiteral("TablaSinRegistro"));
    Leer();
}

QVariant TablaAccess::Valor(int columna) const {
    if (fin_) throw db::Error::FromText(db::ErrNoCurrentRecord, QStringLiteral("TablaSinRegistro"));
    return columna >= 0 && size_t(columna) < fila_.size() ? fila_[size_t(columna)] : QVariant();
}

void TablaAccess::Leer() {
    char tipo = 0;
    QByteArray datos;
    // The row number is used only in error messages, counting from 1.
    const qint64 siguiente = numero_ + 1;
    if (!hijo_ || !hijo_->Trama(tipo, datos)) Danyado(fichero_, siguiente);
    if (tipo == 'F') {
        fin_ = true;
        fila_.clear();
        // The child ends itself after 'F'; dropping it here reaps it at once.
        hijo_.reset();
        return;
    }
    if (tipo != 'R') Danyado(fichero_, siguiente);
    Lectura l(datos);
    // Every column starts as Null, and one that is marked absent keeps it.
    fila_.assign(tipos_.size(), QVariant());
    for (size_t i = 0; i < tipos_.size(); ++i) {
        uint8_t hay = 0;
        if (!l.Leer(hay)) Danyado(fichero_, siguiente);
        if (!hay) continue;
        // The type bytes from the 'C' frame decide how each value is read, using the same mapping
        // as the child.
        switch (FormaDeTipo(tipos_[i])) {
        case Forma::SiNo: {
            uint8_t v = 0;
            if (!l.Leer(v)) Danyado(fichero_, siguiente);
            fila_[i] = bool(v);
            break;
        }
        case Forma::Entero: {
            int32_t v = 0;
            if (!l.Leer(v)) Danyado(fichero_, siguiente);
            fila_[i] = int(v);
            break;
        }
        case Forma::Simple: {
            float v = 0;
            if (!l.Leer(v)) Danyado(fichero_, siguiente);
            fila_[i] = v;
            break;
        }
        case Forma::Doble: {
            double v = 0;
            if (!l.Leer(v)) Danyado(fichero_, siguiente);
            fila_[i] = v;
            break;
        }
        case Forma::Nada: break;
        case Forma::Fecha:
        case Forma::Texto: {
            uint32_t largo = 0;
            QByteArray b;
            if (!l.Leer(largo) || !l.Bytes(qsizetype(largo), b)) Danyado(fichero_, siguiente);
            const QString texto = QString::fromUtf8(b);
            if (FormaDeTipo(tipos_[i]) == Forma::Fecha) {
                QDateTime f = QDateTime::fromString(texto, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                // The library's date text carries no zone, so it is taken as UTC.
                f.setTimeSpec(Qt::UTC);
                // A date the library could not spell stays text: the
                // importer that reads it says it is no date.
                fila_[i] = f.isValid() ? QVariant(f) : QVariant(texto);
            } else {
                fila_[i] = texto;
            }
            break;
        }
        }
    }
    numero_ = siguiente;
    fin_ = false;
}

QStringList TablaAccess::Tablas(const QString& fichero) {
    if (::access(QFile::encodeName(fichero).constData(), R_OK) != 0) NoAbre(fichero);
    // This child only lists table names and reads no rows.
    Hijo hijo(fichero, QString(), true);
    QStringList tablas;
    for (;;) {
        char tipo = 0;
        QByteArray datos;
        if (!hijo.Trama(tipo, datos)) Danyado(fichero, 0);
        if (tipo == 'F') return tablas;
        // Any 'E' frame in list mode counts as a file that cannot be opened.
        if (tipo == 'E') NoAbre(fichero);
        if (tipo != 'T') Danyado(fichero, 0);
        tablas << QString::fromUtf8(datos);
    }
}
