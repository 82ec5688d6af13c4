#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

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

// Reads a dBase III table (a .dbf file, or any other extension) whole and
// walks its records in file order, skipping those marked deleted.
//
// Fields are reached by name (without regard to case) or by their place in
// the file, counting from 0, and read as the table's type says: a character
// field as text without its trailing blanks, a numeric field (N or F) as a
// double, a date field as a QDate, a logical field as a bool. A field that
// holds no value reads as a null QVariant: blanks, a date of blanks or zeros,
// a logical "?", a number that cannot be read. Memo fields and types other
// than these read as null, since no caller reads their contents.
// Text is decoded from Windows-1252.
//
// Errors are db::Error: ErrFileNotFound for a missing file, ErrCorrupt for a
// file that is no dBase table or whose header is cut short, ErrItemNotFound
// for an unknown field, ErrNoCurrentRecord past the last record. A file cut
// inside its records yields the whole records it holds.
class LectorDbf {
public:
    // Opens path, or the file that BuscarFichero finds for it.
    explicit LectorDbf(const QString& path);

    QString path() const { return path_; }

    const QList<CampoDbf>& fields() const { return campos_; }
    int fieldCount() const { return static_cast<int>(campos_.size()); }
    QString fieldName(int i) const;
    int fieldIndex(const QString& name) const;  // -1 when absent

    // Records not marked deleted.
    int recordCount() const { return static_cast<int>(registros_.size()); }
    bool eof() const { return actual_ >= registros_.size(); }
    void moveFirst() { actual_ = 0; }
    void moveNext();

    QVariant field(int i) const;
    QVariant field(const QString& name) const;
    QVariant operator[](const QString& name) const { return field(name); }
    QString text(const QString& name) const { return field(name).toString(); }
    bool isNull(const QString& name) const { return field(name).isNull(); }

private:
    const char* fieldBytes(int i) const;

    QString path_;
    QByteArray datos_;
    QList<CampoDbf> campos_;
    std::vector<int> desplazamientos_;  // offset of each field within a record
    std::vector<qsizetype> registros_;  // offset of each live record in datos_
    std::size_t actual_ = 0;
};
