#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

#include "db/Error.h"

// One field of a dBase table as its header describes it.
struct CampoDbf {
    QString nombre;     // as stored, usually upper case
    char tipo = 'C';    // 'C', 'N', 'F', 'D', 'L', 'M' or another letter as stored
    int longitud = 0;   // bytes in the record
    int decimales = 0;  // digits after the point of a numeric field
};

// The path of an existing file named like the last part of ruta without
// regard to letter case, in ruta's folder: a dBase file written on a system
// that ignores case may be asked for as "log.dbf" and be stored as "LOG.DBF".
// The exact name wins over other spellings.
std::optional<QString> BuscarFichero(const QString& ruta);

// A dBase file that the reader refuses: a db::Error of number ErrCorrupt
// whose description is the text of `clave` in the user's language, naming
// the file.
class ErrorDbf : public db::Error {
public:
    ErrorDbf(const QString& clave, const QStringList& argumentos);

    QString textoTraducido() const { return description(); }
    const QString& clave() const { return textKey(); }
};

// Reads a dBase III table (a .dbf file, or any other extension) record by
// record in file order, skipping those marked deleted. The file is streamed
// through a small buffer, so its size costs no memory.
//
// Fields are reached by name (without regard to case) or by their place in
// the file, counting from 0, and read as the table's type says: a character
// field as text without its trailing blanks, a numeric field (N or F) as a
// double, a date field as a QDate, a logical field as a bool. A field that
// holds no value reads as a null QVariant: blanks, a date of blanks or zeros,
// a logical "?", a number that cannot be read. A date field holding anything
// else that is no calendar date ("2003XX10", 20030230) reads as its text,
// trimmed, so that a caller refuses it naming the value rather than taking
// it for a contact without a date. Memo fields and types other
// than these read as null, since no caller reads their contents.
// Text is decoded from Windows-1252.
//
// A file is read only when it is whole: the header, its field descriptors,
// the record length and the file's size must agree (the size being the
// header, the records the header counts and at most an end mark), and every
// record must carry a valid deletion flag. Otherwise the reader throws
// ErrorDbf, so that no caller stores the records of a cut or spoilt file.
// Other errors are db::Error: ErrFileNotFound for a missing file,
// ErrItemNotFound for an unknown field, ErrNoCurrentRecord past the last
// record. Every error names the file in the user's language.
class LectorDbf {
public:
    // Opens path, or the file that BuscarFichero finds for it, checks it and
    // stands on its first record.
    explicit LectorDbf(const QString& path);
    ~LectorDbf();
    LectorDbf(const LectorDbf&) = delete;
    LectorDbf& operator=(const LectorDbf&) = delete;

    QString path() const { return path_; }

    const QList<CampoDbf>& fields() const { return campos_; }
    int fieldCount() const { return static_cast<int>(campos_.size()); }
    QString fieldName(int i) const;
    int fieldIndex(const QString& name) const;  // -1 when absent

    // Records not marked deleted; the first call reads the file's deletion
    // flags once (and refuses a file with a damaged one).
    int recordCount() const;
    bool eof() const { return actual_ >= total_; }
    void moveFirst();
    void moveNext();

    QVariant field(int i) const;
    QVariant field(const QString& name) const;
    QVariant operator[](const QString& name) const { return field(name); }
    QString text(const QString& name) const { return field(name).toString(); }
    bool isNull(const QString& name) const { return field(name).isNull(); }

private:
    const char* fieldBytes(int i) const;
    // Brings the record r into the buffer (with those after it).
    const char* registro(qint64 r);
    // Goes from actual_ to the first record not marked deleted.
    void saltarBorrados();
    [[noreturn]] void danyado(qint64 r) const;

    QString path_;
    std::unique_ptr<QFile> fichero_;
    QList<CampoDbf> campos_;
    std::vector<int> desplazamientos_;  // offset of each field within a record
    int largoCabecera_ = 0;
    int largoRegistro_ = 0;
    qint64 total_ = 0;  // records in the file, deleted ones included
    qint64 actual_ = 0;
    QByteArray buffer_;
    qint64 primeroEnBuffer_ = 0;  // the record at the start of buffer_
    qint64 enBuffer_ = 0;         // whole records in buffer_
    mutable int vivos_ = -1;      // records not deleted, once counted
};
