#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

// Writes small dBase III tables for tests: character, numeric, date,
// logical and memo fields, records marked deleted, text in Windows-1252.
//
// A value goes into its field as its type asks: a QString as it stands
// (encoded in Windows-1252, so contents such as "?" or "****" can be written
// into any field), a QByteArray as raw bytes, a number right-aligned with the field's
// decimals, a QDate as YYYYMMDD, a bool as "T" or "F", a null QVariant as
// blanks. Text longer than the field is cut, as dBase does.
class EscritorDbf {
public:
    EscritorDbf& campo(const QString& nombre, char tipo, int longitud, int decimales = 0);
    EscritorDbf& registro(const QVariantList& valores, bool borrado = false);

    // The table as bytes, for tests that cut or spoil a file.
    QByteArray bytes() const;
    // Writes the table to path; throws std::runtime_error when it cannot.
    void guardar(const QString& path) const;
    static void guardar(const QString& path, const QByteArray& bytes);

private:
    struct Campo {
        QByteArray nombre;
        char tipo;
        int longitud;
        int decimales;
    };
    QList<Campo> campos_;
    QList<QByteArray> registros_;
};

// Windows-1252 bytes of a text; characters outside the code page become "?".
QByteArray CodificarCp1252(const QString& texto);

// The thirteen text fields of a VHF call-sign list file, in file order.
void CamposListaVHF(EscritorDbf& escritor);
