#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "db/Error.h"
#include "db/Statement.h"
#include "qsl/EtiquetaQSL.h"

// The QSL print queue: table ColaQSLs of log.mdb, one row per label to
// print. A queued row is a copy of the contact's texts at the moment of
// queueing; nothing links it back to the log.

// What a caller queues for one label: the texts of its entry controls or of
// a stored contact, in the forms they are shown.
struct ContactoCola {
    QString Indicativo;
    QString Fecha;    // "DD/MM/YYYY"
    QString Hora;     // "HH:MM"
    QString HoraFin;  // "HH:MM"; empty or "__:__" for none
    QString RST;
    QString Frecuencia;  // MHz, "." or "," as the decimal mark
    QString FrecDown;
    QString Modo;
    QString SuLocator;
    QString MiLocator;
    QString Propa;
    QString Observaciones;
};

// Adds one row per contact, all in one transaction: either every contact is
// queued or, when one fails, none. Texts are stored as they come; the start
// date with each time gives FechaHora and FechaHoraFin (no day is added when
// the end is earlier), an end time holding no digit leaves FechaHoraFin Null,
// and a frequency is the number its text begins with, "," read as ".".
// Throws the database or conversion error of a contact that cannot be stored.
void AnyadirAColaQSLs(const ContactoCola& contacto);
void AnyadirAColaQSLs(std::span<const ContactoCola> contactos);

// A contact as the log stores it, for a label: each text as its UTF-8
// bytes, the dates as stored ("YYYY-MM-DD HH:MM:SS"), the frequencies in
// MHz.
struct ContactoGuardadoCola {
    QByteArrayView Estacion, FechaHora, HoraFin, SuRST;
    double Frecuencia = 0, FrecDown = 0;
    QByteArrayView Modo, Locator, MiLocator, TipoPropa, Observacio;
};

// Queues contacts, one row each, inside the caller's transaction on BDLog.
class EscritorCola {
public:
    EscritorCola();
    void Anyadir(const ContactoCola& c);
    // The row of a stored contact's label (texts cut to the queue's widths:
    // call sign 50, RST 8, mode 4, locators 6, propagation 3, remarks 70;
    // the start to the minute; the end time on the start's day, none when
    // the empty date or no time is stored; frequencies with three
    // decimals), written straight from the stored bytes: making the twelve
    // texts of a label costs more than its row. False, with nothing
    // written, when a value is not in the stored form or must be cut: the
    // caller then queues the ContactoCola it makes of the contact.
    bool AnyadirGuardado(const ContactoGuardadoCola& g);

private:
    double Frecuencia(int cual, double mhz);
    db::Statement& insertar_;
    // The last frequency of each column and its stored value: labels in
    // date order mostly repeat the frequency of the one before.
    double ultimaFrecuencia_[2] = {0, 0};
    double ultimoValor_[2] = {0, 0};
};

// A blank label: the text of "EtiquetaEnBlanco" in the current language, the
// empty date at 00:00 to 00:00, and nothing else.
ContactoCola EtiquetaEnBlancoCola();

// Tells the operator that the data went into the queue, in the notice
// WAvisoCola, unless the notice has been switched off (SacarAvisoCola).
// Callers call it once after each queueing call, however many contacts it
// queued. A missing settings row is fatal.
void MostrarAvisoCola();

// What a window does to queue: the contacts in one call, then the notice
// once. A contact that cannot be stored is reported in a message box and
// nothing is queued; returns whether the contacts were queued.
bool AnyadirAColaQSLsYAvisar(std::span<const ContactoCola> contactos);
// The message of a queueing that failed.
void InformarErrorCola(const db::Error& error);

// The three orders of the queue (CICQOrden): by date and time, by call sign,
// by band, which is by frequency. The queue window lists the queue in its
// order and the sheet printers take the contacts in the same order.
enum class OrdenCola { Fecha, Indicativo, Banda };
// "F" date, "I" call sign; any other code, empty included, is the band.
OrdenCola OrdenDeCodigo(const QString& codigo);
QString CodigoDeOrden(OrdenCola orden);

// One queued label as stored: its queue id and the columns the label uses.
struct FilaCola {
    qint64 NroRegistro = 0;
    qsl::DatosCola datos;
};

// The whole queue in the order given. Rows with equal keys keep the order
// in which they were queued, so that the list and the printers agree.
std::vector<FilaCola> LeerColaQSLs(OrdenCola orden);
// The same rows one at a time, for a job that goes through a long queue
// without holding it whole. The queue must not change while it is read.
class LectorColaQSLs {
public:
    explicit LectorColaQSLs(OrdenCola orden);
    ~LectorColaQSLs();
    // The next row; false after the last.
    bool Siguiente(FilaCola& fila);

private:
    std::unique_ptr<db::Statement> st_;
};
// How many rows the queue holds.
int CuentaColaQSLs();
// One queued row; no value when the queue has no row with that id.
std::optional<qsl::DatosCola> LeerFilaCola(qint64 nroRegistro);
// Removes these rows, all in one transaction; ids not in the queue are
// passed over.
void BorrarDeColaQSLs(std::span<const qint64> nrosRegistro);
// Removes every row.
void VaciarColaQSLs();
