#pragma once

#include <QByteArray>
#include <QString>

// File > Import > Logbooks > XX6XE: the log of that station's own program,
// a file of 78-byte records, one contact each, no header.
void ImportXX6XE_Click();

// The QSL code of a record: "0" and "4" no card, "1" sent, "2" received,
// "3" both; false for any other character (no marks are set).
bool QSLXX6XE(QChar codigo, QString& enviada, QString& recibida);

// One record, its fields cut by place and decoded from Windows-1252.
struct RegistroXX6XE {
    static constexpr int kLargo = 78;
    explicit RegistroXX6XE(const QByteArray& bytes) : bytes_(bytes) {}

    QString fecha() const { return Campo(0, 6); }  // YYMMDD
    QString hora() const { return Campo(6, 4); }   // HHMM
    QString indicativo() const { return Campo(10, 12); }
    QString rstEnviado() const { return Campo(22, 3); }
    QString rstRecibido() const { return Campo(25, 3); }
    QString frecuencia() const { return Campo(28, 7); }
    QString modo() const { return Campo(35, 4); }
    QString observaciones() const { return Campo(39, 38); }
    QString qsl() const { return Campo(77, 1); }

private:
    QString Campo(int desde, int ancho) const;
    QByteArray bytes_;
};
