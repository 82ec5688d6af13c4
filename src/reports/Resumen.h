#pragma once

// The machinery every summary of the summary window is built on. A summary
// supplies only its own query columns, per-row rules and lines; everything
// else comes from here:
//
//   bool ResumenX(const OpcionesResumen& o, const QString& destino, QStringList& cuadriculas) {
//       CierreEstado cierre;
//       EstadoMostrar("ResumenEnCurso");
//       Condicion donde = CondicionFechas(FechaDesde(o), FechaHasta(o));
//       donde += CondicionModo(o);
//       donde += CondicionBanda(o.Banda);
//       ...
//       ConsultaResumen q("FechaHora, Estacion, ...", donde, "FechaHora");
//       if (q.Filas() == 0) return AvisarSinRegistros();
//       AvanceResumen avance(q.Filas());
//       SalidaResumen salida(o, destino);
//       int pagina = 1;
//       int lineas = salida.CabeceraPagina(pagina);
//       while (q.Siguiente()) {
//           if (lineas == 61) { salida.NuevaPagina(); lineas = salida.CabeceraPagina(pagina); }
//           salida.EscribirLinea(...); ++lineas;
//           avance.Avanzar();
//       }
//       salida.CerrarSalida();
//       return true;
//   }
//
// Selection: the options of the window (OpcionesResumen) become pieces of a
// WHERE text (Condicion), each starting with "AND " and ending with a blank,
// joined in the order a summary needs. Every value a piece tests is bound,
// never written into the SQL: dates as the stored ISO text, band edges as
// numbers, the own locator as a literal beginning (its pattern characters
// match themselves). A column that holds Null reads as the empty text.
//
// Output: SalidaResumen writes fixed-width lines to one destination: the
// screen copy kDestinoPantalla (a file in the program folder, shown in the
// desktop's text editor afterwards), a chosen file, the printer, or the map
// (no text: the summary fills the list of squares). Files are written in
// Windows-1252, each line ended by CR LF, a page break as a line holding only
// a form feed. The printer prints "Courier New" 10 on A4 (Liberation Mono),
// the page header in bold, six blanks before each line when MargenPapel is
// set, and gets its settings back at the end. A file or printer failure
// throws vb::Error, also for a line the printer lost; the window reports it
// and the summary counts as not produced.
//
// Keys: Claves is the key set of the summaries that count per key (a prefix,
// a reference, a square): index 1 to n in the order the keys came, found by
// hash.

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace db {
class Statement;
}
namespace vb {
class Printer;
}

// The destinations of a summary.
inline const QString kDestinoPantalla = QStringLiteral("MarelWK.txt");
inline const QString kDestinoImpresora = QStringLiteral("Impresora");
inline const QString kDestinoMapa = QStringLiteral("Mapa");

// The options of the summary window as they stand when an output command
// runs (the window's controls, its kind and its private texts).
struct OpcionesResumen {
    QString Resumen;    // the kind ("QSOs", "DXCC", "Diploma03", ...)
    int Diploma = 0;    // 0 summary mode, -1 award-status mode
    QString Desde;      // "DD/MM/YYYY"
    QString Hasta;      // "DD/MM/YYYY"
    QString Distancia;  // the minimum distance box, digits
    QString Locator;    // own locator filter, trimmed; empty for all
    QString Modo;
    QString Banda;
    QString Propa;
    QChar Trabajadas = QLatin1Char('T');   // 'T' worked, 'C' confirmed, 'P' pending confirmation
    QChar MarcarQSL = QLatin1Char('N');    // 'B', 'D', 'N'
    QChar ImprimirQSL = QLatin1Char('T');  // 'N' not sent, 'P' pending an answer, 'T' all
    bool Avisar = false;
    QString Anyo;
    bool Rango1000 = true;  // most-wanted squares: 1000 km, else 2200 km

    QString TextoFonia, TextoMixto, TextoTodoModo, TextoTerrestre, TextoTerrestreEME;

    int NroDiplomaResumen = 0;  // award slot of the kinds "Diploma01" to "Diploma10"
    QString DescCortaResumen;   // its short name
};

// The award kinds: "Prefijos", "DXCC", "ZonasCQ", "Continentes" and every
// kind that begins with "Diploma".
bool EsResumenDiploma(const QString& resumen);
bool EsTipoDiploma(const QString& resumen);

// ---- Selection ----

// A piece of a WHERE text with its bound values, in the order of its "?".
struct Condicion {
    QString sql;
    QVariantList valores;
    // At least the number of contacts the condition lets through, -1 when
    // unknown; the date piece sets it for the progress bar.
    qint64 cota = -1;
    // Set by the date piece when its range takes in a good part of the log.
    bool ancho = false;

    Condicion& operator+=(const Condicion& otra);
    bool vacia() const { return sql.isEmpty(); }
};

// The first and last second of the date range (the whole of both days).
QDateTime FechaDesde(const OpcionesResumen& o);
QDateTime FechaHasta(const OpcionesResumen& o);
// "FechaHora >= ? AND FechaHora <= ? ": the first piece of every selection.
Condicion CondicionFechas(const QDateTime& desde, const QDateTime& hasta);
Condicion CondicionModo(const OpcionesResumen& o);
// Contacts whose own locator begins with the chosen one, and those without
// own locator (each summary places those by the usual own locator).
Condicion CondicionMiLocator(const OpcionesResumen& o);
// Only the contacts whose stored own locator begins with the chosen one.
Condicion CondicionMiLocatorGuardado(const OpcionesResumen& o);
// A band name or one of the pseudo-band texts.
Condicion CondicionBanda(const QString& eleccion);
Condicion CondicionPropagacion(const OpcionesResumen& o);
Condicion CondicionConfirmacion(const OpcionesResumen& o);
Condicion CondicionEtiquetas(const OpcionesResumen& o);
// With a minimum distance, contacts without the other station's locator
// cannot pass.
Condicion CondicionLocator(int distanciaMinima);
// The minimum distance box as a number, 0 when blank.
int DistanciaMinima(const OpcionesResumen& o);
// A contact passes a minimum distance when it lies farther than it; 0 is no
// limit.
inline bool PasaDistanciaMinima(float distancia, int minima) { return minima == 0 || distancia > minima; }

// The own locator a summary takes for a contact: its MiLocator, else the
// usual own locator when the filter is empty or the usual one begins with
// it; the empty text when the contact belongs to another own locator.
QString MiLocatorDeContacto(const QString& miLocator, const OpcionesResumen& o);

// The checks run before every output. Returns the key of the message to
// show and the field at fault, or an empty key when the options are usable.
struct FalloOpciones {
    QString clave;  // "FechaNoOK", "FechaFinMal", "Locator4NoOK"
    enum Campo { Ninguno, Desde, Hasta, Locator } campo = Ninguno;
};
FalloOpciones ComprobarOpciones(const OpcionesResumen& o);

class AlmacenDeTextos;

// The contacts of a selection: "SELECT <columnas> FROM Log WHERE <donde>
// ORDER BY <orden>" with the values bound, read row by row.
class ConsultaResumen {
public:
    ConsultaResumen(const QString& columnas, const Condicion& donde, const QString& orden);
    ~ConsultaResumen();
    // 0 when the selection is empty, else a bound of the rows it holds (for
    // the progress bar): the selection is read once, not counted first.
    int Filas() const { return filas_; }
    bool Siguiente();
    // A column of the current row as text, Null as the empty text.
    QString Texto(int columna) const;
    // The stored text (UTF-8) of a column of the current row, valid until
    // the next row; Null as no bytes, a number as Texto writes it. Read
    // without making a QString, for the summaries that write a line per
    // contact.
    QByteArrayView Utf8(int columna) const;
    // The same, valid until the selection is gone: the bytes the selection
    // keeps when it keeps them, else a copy in `almacen`.
    QByteArrayView Utf8Duradero(int columna, AlmacenDeTextos& almacen) const;
    double Numero(int columna) const;
    bool Verdadero(int columna) const;
    bool EsNulo(int columna) const;
    // A stored date-time column as "DD/MM/YYYY" and "HH:MM".
    QString Fecha(int columna) const;
    QString Hora(int columna) const;

private:
    struct Ordenadas;
    QVariant Crudo(int columna) const;

    std::unique_ptr<db::Statement> st_;
    // The rows of a wide date range in date order, when read that way.
    std::unique_ptr<Ordenadas> ordenadas_;
    mutable QByteArray numero_;  // Utf8 of a column that holds no text
    int filas_ = 0;
    bool pendiente_ = false;  // the first row, read and not yet handed out
};

// The progress bar of a summary: shown with the row count, advanced per row
// and redrawn once per hundredth of the rows, since a redraw costs more than
// a row.
class AvanceResumen {
public:
    explicit AvanceResumen(int filas);
    void Avanzar() {
        if (++pendientes_ >= paso_) Mostrar();
    }

private:
    void Mostrar();
    int paso_;
    int pendientes_ = 0;
};

// Tells the user that the selection is empty; returns false for the
// summary to return.
bool AvisarSinRegistros();

// ---- Fixed-width text ----

// Followed by blanks up to n characters (a longer text stays whole).
QString Rellenar(const QString& texto, int n);
// Preceded by blanks up to n characters.
QString AlinearDerecha(const QString& texto, int n);
// Preceded by half of (w minus its length) blanks, an exact half rounded to
// the even number.
QString Centrar(const QString& texto, int w);
QString Guiones(int n);

// A column of the current row of a statement as stored text (UTF-8), valid
// until its next row; Null as no bytes, a number as Statement::text writes
// it (its bytes then kept in `aparte`).
QByteArrayView Utf8DeColumna(const db::Statement& st, int columna, QByteArray& aparte);
// The characters of a stored text, as a QString counts them.
qsizetype LargoTexto(QByteArrayView utf8);
// The first n characters of a stored text (QString::left), their bytes
// kept in `aparte` when the text is not plain ASCII.
QByteArrayView Principio(QByteArrayView utf8, qsizetype n, QByteArray& aparte);

// Stored texts (UTF-8) kept aside for the length of a summary, each with a
// terminating zero: the rows a summary reads are gone with the next one.
class AlmacenDeTextos {
public:
    QByteArrayView Copiar(QByteArrayView utf8);

private:
    std::vector<std::unique_ptr<char[]>> trozos_;
    char* libre_ = nullptr;
    std::size_t quedan_ = 0;
};

// A set of stored texts told apart by their exact bytes (a call as logged).
class LlavesDeTexto {
public:
    void Reservar(qsizetype n);
    // True when the text was not there yet: it is there from now on, as
    // the bytes `duradero()` gives (the same text), which must stay put as
    // long as the set is used.
    template <class F>
    bool AnyadirNueva(QByteArrayView utf8, F&& duradero) {
        const std::size_t hash = qHash(utf8);
        std::size_t hueco = 0;
        if (Esta(utf8, hash, hueco)) return false;
        Poner(hash, hueco, duradero());
        return true;
    }
    qsizetype Cuenta() const { return llaves_.size(); }

private:
    static constexpr quint64 kMarca = 0xFFFFFFFF00000000ull;
    // 1 + the key's place in llaves_ in the low half, the high half of its
    // hash in the other; 0 for an empty slot.
    static quint64 Hueco(std::size_t hash, std::size_t lugar) {
        return (quint64(hash) & kMarca) | quint64(lugar + 1);
    }
    void Crecer();
    // Whether the text is there; else the free slot where it goes.
    bool Esta(QByteArrayView utf8, std::size_t hash, std::size_t& hueco);
    void Poner(std::size_t hash, std::size_t hueco, QByteArrayView duradero);
    std::vector<QByteArrayView> llaves_;
    std::vector<quint64> huecos_;
    std::size_t mascara_ = 0;
};

// What a function of a text gives, worked out once per distinct stored
// text: the own locators and answers of a log repeat row after row. Null
// and numbers come as Texto gives them.
template <class T>
class MemoriaDeTextos {
public:
    explicit MemoriaDeTextos(std::function<T(const QString&)> f) : f_(std::move(f)) {}
    // Valid until the next call.
    const T& De(QByteArrayView utf8) {
        if (ultimo_ && ultimoTexto_ == utf8) return *ultimo_;
        // Memory stays bounded on a log of ever different texts.
        if (hechos_.size() > 4096) hechos_.clear();
        const QByteArray clave = utf8.toByteArray();
        auto it = hechos_.find(clave);
        if (it == hechos_.end()) it = hechos_.insert(clave, f_(QString::fromUtf8(utf8)));
        ultimoTexto_ = clave;
        ultimo_ = &it.value();
        return *ultimo_;
    }

private:
    std::function<T(const QString&)> f_;
    QHash<QByteArray, T> hechos_;
    QByteArray ultimoTexto_;
    const T* ultimo_ = nullptr;
};

// One fixed-width line, built in place from stored texts: a summary that
// writes a line per contact reuses it row after row instead of joining
// pieces of text. The stored texts come as UTF-8; those of plain ASCII (all
// but a few) are written without being converted first.
class LineaFija {
public:
    LineaFija() { texto_.reserve(200); }
    void Vaciar() { texto_.resize(0); }
    const QString& Texto() const { return texto_; }
    qsizetype Largo() const { return texto_.size(); }

    LineaFija& operator<<(QChar c) {
        texto_ += c;
        return *this;
    }
    LineaFija& operator<<(QLatin1String t) {
        texto_ += t;
        return *this;
    }
    LineaFija& operator<<(const QString& t) {
        texto_ += t;
        return *this;
    }
    LineaFija& Blancos(qsizetype n);
    // A stored text as it stands, without its blanks at both ends when
    // `recortar` (vb::Trim), cut to its first `maximo` characters when
    // `maximo` >= 0. Returns the characters written.
    qsizetype Anyadir(QByteArrayView utf8, bool recortar = false, qsizetype maximo = -1);
    // The same followed by blanks up to n characters (Rellenar).
    LineaFija& Relleno(QByteArrayView utf8, int n, bool recortar = false, qsizetype maximo = -1);
    // A text preceded by blanks up to n characters (AlinearDerecha).
    LineaFija& Derecha(QByteArrayView utf8, int n);
    LineaFija& Derecha(const QString& texto, int n);
    // A whole number as QString::number writes it, preceded by blanks.
    LineaFija& Derecha(qint64 numero, int n);
    // A stored date-time "YYYY-MM-DD HH:MM:SS" as "DD/MM/YYYY" and "HH:MM";
    // nothing for a shorter text, and `sinHora` for a text without time.
    LineaFija& Fecha(QByteArrayView guardada);
    LineaFija& Hora(QByteArrayView guardada, QLatin1String sinHora);

private:
    // Room for n more characters at the end, to be written.
    char16_t* Hueco(qsizetype n);
    QString texto_;
};

// A distance worked out in single precision as vb::Format(kms, "####0")
// writes it: the whole kilometres, halves away from zero.
QString KilometrosComoTexto(float kms);

// ---- Output ----

// The three title lines of the window's kind, with the page number.
struct LineasDeTitulo {
    QString linea1, linea2, linea3;
};
LineasDeTitulo LineasTitulo(const OpcionesResumen& o, int pagina);

class SalidaResumen {
public:
    // AbrirSalida: prepares the printer or creates (overwrites) the file.
    SalidaResumen(const OpcionesResumen& o, const QString& destino);
    // A summary that ends by an error leaves no print job running and no
    // file open.
    ~SalidaResumen();
    SalidaResumen(const SalidaResumen&) = delete;
    SalidaResumen& operator=(const SalidaResumen&) = delete;

    bool EsMapa() const { return destino_ == kDestinoMapa; }
    bool EsImpresora() const { return destino_ == kDestinoImpresora; }
    // The path of the file written; empty for the printer and the map.
    QString Fichero() const { return fichero_; }

    void EscribirLinea(const QString& linea);
    void NuevaPagina();
    // Bold print for the lines that follow, on the printer only: for the
    // summaries that write page headers of their own.
    void Negrita(bool negrita);
    // Writes the page header of the kind, advances the page number and
    // returns the number of lines written (0 for the map).
    int CabeceraPagina(int& pagina);
    // Ends the print job and restores the printer, or writes and closes the
    // file. Throws vb::Error when the output could not be produced.
    void CerrarSalida();

private:
    void AbrirSalida();
    void EscribirPendiente();
    // The printer destination.
    void AbrirImpresora();
    void ImprimirLinea(const QString& linea);
    void PaginaImpresora();
    void NegritaImpresora(bool negrita);
    void CerrarImpresora();
    void AbortarImpresora();
    void RestaurarImpresora();

    const OpcionesResumen& o_;
    QString destino_;
    QString fichero_;
    QFile file_;
    QByteArray pendiente_;
    bool abierta_ = false;
    bool fallo_ = false;
    struct Impresion;
    std::unique_ptr<Impresion> impresion_;
    // The page header last written, for the options it was made for: a
    // long summary writes thousands of equal headers but for the number.
    struct Cabecera;
    std::unique_ptr<Cabecera> cabecera_;
};

// The file a destination names: the screen copy lives in the program folder.
QString FicheroDeDestino(const QString& destino);

// ---- Keys ----

// The keys a summary has collected, 1 to n in the order they came; 0 means
// absent. Letter case and blanks count.
class Claves {
public:
    void Reiniciar();
    // The key's index, adding it at the end when it is new.
    int Anyadir(const QString& clave);
    // The new key's index, or 0 when the key was there already.
    int AnyadirNueva(const QString& clave);
    // The key's index, adding it at the end when it is new (`nueva` says
    // which), in one look-up.
    int AnyadirOBuscar(const QString& clave, bool& nueva);
    // Room for about n keys, so that a long run of new keys does not
    // rehash again and again.
    void Reservar(qsizetype n);
    int BuscarClave(const QString& clave) const { return indices_.value(clave, 0); }
    bool ExisteClave(const QString& clave) const { return indices_.contains(clave); }
    int Cuenta() const { return static_cast<int>(claves_.size()); }
    // Key i, from 1.
    const QString& Clave(int i) const { return claves_.at(i - 1); }

private:
    QStringList claves_;
    QHash<QString, int> indices_;
};

// vb::Format of a number with one pattern, each value formatted once: the
// frequencies of a log repeat a lot.
class FormatoRepetido {
public:
    explicit FormatoRepetido(const QString& formato) : formato_(formato) {}
    const QString& De(double valor);

private:
    QString formato_;
    QHash<double, QString> hechos_;
};

// A whole number as vb::Format writes it with a pattern of '#' and '0'
// that asks for one digit at least ("#####0").
QString EnteroComoTexto(double valor);

// ---- Squares for the map ----

// The distinct squares of a summary in the order they came; the map window
// receives them.
class ListaDeCuadriculas {
public:
    void Vaciar();
    void Anyadir(const QString& cuadricula);
    bool EstaEnListaCuadriculas(const QString& cuadricula) const { return indice_.contains(cuadricula); }
    const QStringList& Lista() const { return lista_; }

private:
    QStringList lista_;
    QHash<QString, int> indice_;
};

// Where a contact stands in the log's date order (FechaHora, then rowid):
// the squares for the map read the log unsorted and keep, per square, the
// contact that comes first, so that the list keeps the order a read in
// date order gives it. The dates compare as the engine compares them, byte
// by byte.
class PuestoEnFecha {
public:
    PuestoEnFecha() = default;
    PuestoEnFecha(QByteArrayView fechaHora, qint64 fila) : fechaHora_(fechaHora.toByteArray()), fila_(fila) {}
    // Whether a contact at that date and row comes before this one.
    bool LoPrecede(QByteArrayView fechaHora, qint64 fila) const {
        const qsizetype n = std::min(fechaHora.size(), fechaHora_.size());
        int c = n > 0 ? std::memcmp(fechaHora.data(), fechaHora_.constData(), size_t(n)) : 0;
        if (c == 0) c = fechaHora.size() < fechaHora_.size() ? -1 : (fechaHora.size() > fechaHora_.size() ? 1 : 0);
        return c < 0 || (c == 0 && fila < fila_);
    }
    bool AntesQue(const PuestoEnFecha& otro) const { return otro.LoPrecede(fechaHora_, fila_); }

private:
    QByteArray fechaHora_;
    qint64 fila_ = 0;
};

// What the map window is handed: the map ("Europa", "Mundo", "USA", "Asia",
// "Australia"), its title members Mapa and Estacion, and the squares.
struct EntregaMapa {
    QString TipoDeMapa;
    QString Mapa;
    QString Estacion;
    QStringList Cuadriculas;
};
// Sets Mapa and Estacion for the kind and the options.
void PrepararTituloMapa(const OpcionesResumen& o, EntregaMapa& e);
// Shows the map window modally on the squares; tests put their own function
// in its place.
using MostrarMapa = std::function<void(const EntregaMapa&)>;
void EstablecerMostrarMapa(MostrarMapa mostrar);
void MostrarMapaResumen(const EntregaMapa& e);
