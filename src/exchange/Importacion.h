#pragma once

// The one road by which another program's log comes into this one. An
// importer gives only what is its own: where the other program keeps its
// file, the file's kind, the names of its first two fields, how a source row
// becomes a contact. The engine does the rest, the same way for every
// importer: the file dialog, the format check, the question when the file's
// first rows are in the log already, the progress window, and the storing,
// in one transaction, so that a file comes in whole or not at all.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>

class DestinoImportacion;
class LectorDbf;
class QFile;

namespace importacion {

// A source read row by row in its stored order.
class Fuente {
public:
    virtual ~Fuente() = default;
    // The field names in file order (the format check reads the first two);
    // empty for sources without names.
    virtual QStringList Campos() const { return {}; }
    virtual bool Vacia() = 0;
    virtual void Primera() = 0;
    virtual bool Fin() const = 0;
    virtual void Siguiente() = 0;
    // Where the look-up of the first rows must stop: the end, or for a
    // source made of several tables, the end of the first one.
    virtual bool FinDePrueba() const { return Fin(); }
    // The progress bar's maximum, and its value while the current row is
    // being stored.
    virtual double Maximo() = 0;
    virtual double Posicion() const = 0;
    // Whether the rows are counted before they are stored: a source that is
    // not (a text file read line by line) shows the progress window's label
    // alone.
    virtual bool Contada() const { return true; }
};

// A dBase table. With a filter, only the rows it takes are read (a table
// that holds the contacts of several logs); the progress bar counts the
// table's rows all the same.
class FuenteDbf : public Fuente {
public:
    explicit FuenteDbf(const QString& fichero, std::function<bool(const LectorDbf&)> filtro = {});
    ~FuenteDbf() override;
    const LectorDbf& Lector() const { return *lector_; }
    QStringList Campos() const override;
    bool Vacia() override;
    void Primera() override;
    bool Fin() const override;
    void Siguiente() override;
    double Maximo() override;
    double Posicion() const override { return fila_; }

private:
    // Past the rows the filter does not take.
    void Saltar();

    std::unique_ptr<LectorDbf> lector_;
    std::function<bool(const LectorDbf&)> filtro_;
    int fila_ = 0;
};

// A file of fixed-length records, numbered from 1 from byte `inicio` (the
// bytes before it hold no records); the first `cabecera` records are not
// contacts. The file is read one record at a time, never whole, and only
// whole records are read: a last piece shorter than a record is not. The
// progress bar counts records of the file's length past `inicio`, fraction
// included. The field readers take a place and a width in the current
// record; bytes past its end read as zero.
class FuenteRegistros : public Fuente {
public:
    FuenteRegistros(const QString& fichero, int largo, int cabecera = 0, qint64 inicio = 0);
    ~FuenteRegistros() override;
    // The current record's bytes, and its number in the file.
    const QByteArray& Registro() const { return registro_; }
    qint64 Numero() const { return numero_; }
    // Makes record n (header records included) the current one; false when
    // the file holds no whole record n.
    bool Leer(qint64 n);
    // Whole records past the start, header records included, and the bytes
    // that form no whole record (past the last one, or before the start in a
    // file shorter than it).
    qint64 Registros() const;
    qint64 Sobrantes() const;

    // The field's bytes as stored.
    QByteArray Bytes(int desde, int ancho) const { return registro_.mid(desde, ancho); }
    // The field as text, one Windows-1252 character per byte, as stored.
    QString Texto(int desde, int ancho) const;
    // The field's text up to its first zero byte, trimmed (CortarEnNulo).
    QString TextoCortado(int desde, int ancho) const;
    // Unsigned little-endian numbers of one, two and four bytes.
    quint8 Byte(int desde) const;
    quint16 Entero16(int desde) const;
    quint32 Entero32(int desde) const;

    bool Vacia() override;
    void Primera() override;
    bool Fin() const override { return fin_; }
    void Siguiente() override;
    double Maximo() override;
    double Posicion() const override { return double(numero_); }

private:
    std::unique_ptr<QFile> fichero_;
    int largo_;
    int cabecera_;
    qint64 inicio_;
    qint64 tamanyo_ = 0;  // the file's length when it was opened
    qint64 numero_ = 0;
    bool fin_ = true;
    QByteArray registro_;
};

// A record file that holds bytes but not one whole contact record is no file
// of its kind: says so, naming it, and returns true. An empty file, or one
// of whole header records alone, says nothing and returns false.
// `clave` names the message's text.
bool AvisarSinRegistros(FuenteRegistros& fuente, const QString& fichero,
                        const QString& clave = QStringLiteral("ImportacionSinRegistros"));

// What an importer gives the engine.
struct Importador {
    // The other program's usual file from a drive's root ("\EALog\Log.dbf",
    // "\KingWin\*.dbf"): the dialog starts in its folder.
    QString habitual;
    QString extension;    // "dbf": the dialog's pattern and default
    QString claveFiltro;  // "FicherosDbf": the pattern's description
    // The other program's name as the menu writes it, for the dialog's title.
    QString programa;
    // The names the first two fields must have (letter case aside), and the
    // text of the message when they have not; none for sources without
    // field names.
    QStringList primerosCampos;
    // The number of fields the source must have, for a format known by it;
    // 0: any.
    int numeroDeCampos = 0;
    QString claveFormatoMal;
    // Every field the mapping reads: a source that lacks one is refused with
    // one message naming it before anything is read (dBase sources).
    QStringList camposLeidos;
    // Whether the look-up of the first rows also compares the mode.
    bool pruebaConModo = false;
    // The frequency the look-up compares instead of the row's, for a format
    // whose contacts the other program keeps on one band; 0: the row's.
    double frecuenciaPrueba = 0;
    // The look-up starts at the first row this accepts (the source standing
    // on it: rows without a date, for a format that has them, are passed
    // over) that becomes a contact; unset: at the first row that becomes a
    // contact. A source with no such row is not in the log. The second row
    // looked up is the one right after the first.
    std::function<bool()> filaDePrueba;
    // Whether rows that become no contact are passed over before the first
    // row looked up; a format that counts such a row as not in the log
    // clears it.
    bool pruebaSaltaOmitidas = true;
    // How a looked-up row becomes the contact searched for, where it is not
    // the contact stored; unset: the importer's mapping.
    std::function<void(DestinoImportacion&)> mapeoDePrueba;
    // The Log columns the importer fills: those it leaves without a value
    // get the empty value of their type, every other column stays Null.
    QStringList columnas;
};

// The columns most importers fill, in the order they fill them.
const QStringList& ColumnasEstandar();
// Those and the ten award slots, for the formats that carry award references.
const QStringList& ColumnasConDiplomas();

// How the question about rows already in the log is asked.
struct Pregunta {
    // Empty: "LogYaImport" alone with Yes and No. Otherwise the entry's name
    // is shown after it (`antesDelNombre` + name + ")") with Yes, No and
    // Cancel.
    QString nombre;
    QString antesDelNombre = QStringLiteral("(");
};

enum class Resultado {
    Importado,   // rows stored
    Vacio,       // a source without rows: nothing said, nothing stored
    FormatoMal,  // the format message shown, nothing stored
    No,          // the first rows are in the log, and the user said No
    Cancelado,   // the same, answered Cancel
};

// Sets the columns of one contact from the source's current row; a value the
// log cannot take goes to DestinoImportacion::ValorNoValido, a row that holds
// no contact to DestinoImportacion::Omitir. SoloIndicativo, when the mapping
// leaves it without a value, is the base call of Estacion.
using Mapeo = std::function<void(DestinoImportacion&)>;

// The file dialog of the main window, set up for the importer. Empty when
// the user cancelled.
QString ElegirFichero(const Importador& imp);
// Its title: what is asked for, the other program's name and the kind of
// file, in the user's language.
QString TituloDialogo(const Importador& imp);

// Imports one source: format check, the look-up of the first two rows, the
// progress window and every row in one transaction. FinalizarImportacion
// runs at the end when rows were stored and `finalizar` is set (a calling
// loop that imports several entries runs it once itself).
Resultado ImportarFuente(const Importador& imp, const QString& fichero, Fuente& fuente, const Mapeo& mapear,
                         const Pregunta& pregunta = {}, bool finalizar = true);

// The whole command of an importer of dBase tables: the file chosen, the
// table read, `mapear` given the reader standing on each row.
void ImportarDbf(const Importador& imp, const std::function<void(const LectorDbf&, DestinoImportacion&)>& mapear);

// Which of 200 steps of the progress bar `hecho` of `total` rows reach: the
// window is drawn again only when it changes. Exact for any count of rows a
// file can hold.
int PasoDeProgreso(double hecho, double total);

// A notice about a value that does not stop the import (a frequency that
// cannot be read): the engine says it once at the end, with how many rows
// had it. Outside an import it is shown at once.
void Avisar(const QString& clave, const QString& valor);

// The text of a field read "as stored": a number in decimal digits with "."
// and no leading blank (59 gives "59"), a date as the log writes it; a field
// without value gives a null variant.
QVariant ComoTexto(const QVariant& valor);

// The start of a contact from a date and a time "HH:MM" as the other program
// wrote them; an invalid date-time when the time is not of that form.
QDateTime InicioContacto(const QDate& fecha, const QString& horaMinutos);
// Its end from a time "HH:MM": on the start's day, or on the next one when it
// is earlier than the start. Without an end time, the start's day at 00:00.
QDateTime FinContacto(const QDateTime& inicio, const QString& horaMinutos);

}  // namespace importacion
