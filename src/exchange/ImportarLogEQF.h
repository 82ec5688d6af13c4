#pragma once

#include <QByteArray>
#include <QString>

// File > Import > LogEQF: a LogEQF log, a file of 292-byte records, one
// contact each.
void ImportLogEQF_Click();

// The route code of a LogEQF card letter: "B" for "Y", "A", "R", "X", "B"
// and "S", "D" for "M" and "D" (either case), "" for any other.
QString TraducirQSLLogEQF(const QString& letra);

// One record of a LogEQF log: its fields cut by place and decoded from
// Windows-1252, each ending at its first zero byte, blanks kept.
struct RegistroLogEQF {
    static constexpr int kLargo = 292;
    explicit RegistroLogEQF(const QByteArray& bytes) : bytes_(bytes) {}

    QString fecha() const { return Campo(0, 8); }  // YYYYMMDD
    QString inicio() const { return Campo(8, 6); }  // HHMM, then seconds not read
    QString fin() const { return Campo(14, 6); }
    QString indicativo() const { return Campo(20, 12); }
    QString nombre() const { return Campo(32, 25); }
    QString poblacion() const { return Campo(57, 25); }
    QString was() const { return Campo(82, 5); }
    QString iota() const { return Campo(119, 6); }
    QString locator() const { return Campo(125, 6); }
    QString condado() const { return Campo(136, 20); }
    QString rstEnviado() const { return Campo(166, 10); }
    QString rstRecibido() const { return Campo(176, 10); }
    QString frecuencia() const { return Campo(186, 9); }
    QString modo() const { return Campo(195, 4); }
    QString potencia() const { return Campo(199, 4); }
    QString qslEnviada() const { return Campo(203, 1); }
    QString qslRecibida() const { return Campo(204, 1); }
    QString manager() const { return Campo(205, 15); }
    QString observaciones() const { return Campo(220, 36); }
    QString seguimiento() const { return Campo(256, 12); }
    QString operador() const { return Campo(275, 9); }

    // A record of blanks and zero bytes alone holds no contact.
    bool Vacio() const;

private:
    QString Campo(int desde, int ancho) const;
    QByteArray bytes_;
};
