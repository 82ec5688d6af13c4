#pragma once

#include <QString>

#include <array>
#include <memory>

#include "exchange/Importacion.h"

class WImport2;

class DestinoImportacion;
class QFile;

// TACLog keeps each contest in a file of its own, in a folder tree below its
// program folder: group folders "TL_x_..." holding contest folders
// "TLYYMMDD", each with the file "TLYYMMDD.dat". The file's settings are an
// INI section "TACLog Data"; its contacts follow the line "[QSORecords]",
// one line each, fields separated by ";".

// The mode of a contact from its mode code and the report sent: "0" is CW
// for a report of three characters and SSB otherwise, "1" SSB, "2" CW, "6"
// FM; any other code gives the empty text.
QString ModoTACLog(const QString& codigo, const QString& rstEnviado);

// The contact lines of a contest file: the unbroken run of lines after the
// one that begins with "[QSORecords]" whose first character is a digit.
// The lines are not counted beforehand, so the progress window shows its
// label alone.
class FuenteTACLog : public importacion::Fuente {
public:
    explicit FuenteTACLog(const QString& fichero);
    ~FuenteTACLog() override;
    // The current contact line.
    const QString& Linea() const { return linea_; }
    bool Vacia() override;
    void Primera() override;
    bool Fin() const override { return fin_; }
    void Siguiente() override;
    bool Contada() const override { return false; }
    double Maximo() override { return 0; }
    double Posicion() const override { return double(numero_); }

private:
    std::unique_ptr<QFile> fichero_;
    QString linea_;
    qint64 numero_ = 0;
    bool fin_ = true;
};

// What a contest file's settings give every contact of it.
struct ContestTACLog {
    QString comentario;  // the remark of every contact
    QString indicativo;  // own call
    QString locator;     // own locator
    double frecuencia = 0;
};

// The contact on the source's current line, into the target.
void MapearLineaTACLog(const FuenteTACLog& fuente, const ContestTACLog& concurso, DestinoImportacion& d);

// The slot of a band value in the band tables (its first letter, "A" to
// "Q"); -1 for any other value, which names no band.
int LetraBandaTACLog(const QString& banda);

// The band frequencies by letter, as the selection window holds them.
using QRGsTACLog = std::array<double, 17>;

// The settings of a contest file as the import reads them: the remark, own
// call and locator empty when missing, the frequency 0 without a band.
ContestTACLog LeerContestTACLog(const QString& fichero, const QRGsTACLog& qrg);

// Imports one contest file, asking with Yes, No and Cancel ("  (" and the
// contest's remark, else its folder's name) before a second import of it.
importacion::Resultado ImportarFicheroTACLog(const QString& fichero, const QRGsTACLog& qrg);

// Whether a name in the program's folder names a group folder: "TL_", a
// "_" as fifth character and no ".".
bool EsCarpetaDeGrupoTACLog(const QString& nombre);

// The line of a contest: own call, comment (the folder's name without one),
// the band's name in brackets and the date of the contest folder's name
// "TLYYMMDD" as DD/MM/YY.
QString LineaConcursoTACLog(const QString& indicativo, const QString& comentario, const QString& banda,
                            const QString& carpeta);

// The contests of the window's folder tree, one line each with its file's
// path as the line's id.
void ListarConcursosTACLog(WImport2& w);
// Imports the contest file of line i; false when the run stops (Cancel).
bool ImportarConcursoTACLog(WImport2& w, int linea);
