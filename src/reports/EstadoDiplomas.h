#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "reports/Iniciales.h"
#include "reports/Resumen.h"

// Award status by prefix, DXCC entity, CQ zone or continent (the kinds
// "Prefijos", "DXCC", "ZonasCQ" and "Continentes"): per key met among the
// selected contacts its contacts, its confirmations and its first contact,
// in key order through the scratch table TPEA, 52 keys to a page, then the
// totals of the listed keys. With CBAvisar the contacts whose key cannot be
// found are reported first. In award-status mode (Diploma -1) no dates and
// no propagation apply, and satellite contacts count only for the satellite
// pseudo-band. False (after telling the user) when the selection is empty.
bool ResumenPrefijos(const OpcionesResumen& o, const QString& destino, ListaDeCuadriculas& cuadriculas);

// ---- What the award statuses share ----

// The selection every award status starts from: in summary mode the dates,
// mode, own locator, band and propagation of the window; in award-status
// mode (Diploma -1) no dates and no propagation, and satellite contacts only
// with the satellite pseudo-band.
Condicion CondicionDeEstado(const OpcionesResumen& o);

// Calls that carry one of these prefixes: at the start of the call, or after
// a stroke (a foreign operator signing from there). Only those places count:
// the same letters further on ("DL1EAB") say nothing of the country.
Condicion CondicionPrefijos(const QStringList& prefijos);

// The status of one key: its counted contacts, those confirmed by card, and
// its first contact (empty call and date for none yet).
struct EstadoDeClave {
    qint32 contactos = 0;
    qint32 confirmaciones = 0;
    QString estacion;
    QString fechaHora;  // the stored form
};

// A contact confirmed by the other station's card, by bureau or direct.
bool EsConfirmado(const QString& qslr);

// The keys of an award status with their states, 1 to n in the order met.
// Counting follows the first-contact rule: the earliest counted contact of
// the key, the one read first among equal times; with the confirmed choice
// the earliest confirmed one.
class EstadosDeClaves {
public:
    explicit EstadosDeClaves(bool soloConfirmadas) : soloConfirmadas_(soloConfirmadas) {}
    void Contar(const QString& clave, const QString& estacion, const QString& fechaHora, const QString& qslr);
    const Claves& Lista() const { return claves_; }
    // The state of key i, from 1.
    const EstadoDeClave& Estado(int i) const { return estados_.at(i - 1); }

private:
    bool soloConfirmadas_;
    Claves claves_;
    QVector<EstadoDeClave> estados_;
};

// Whether the choice of the window lists a key with these confirmations:
// every key worked, those confirmed, or those still without confirmation.
bool ClaveListada(const OpcionesResumen& o, qint32 confirmaciones);

// Whether a contact is considered: made from the chosen own locator (its
// own, else the usual one), not heard only, and complete.
bool ContactoConsiderado(const QString& miLocator, bool swl, const QString& completado, const OpcionesResumen& o);

// The report of the contacts a status cannot place, written before the
// status proper: a dash line and the heading before the first, a dash line
// before each.
class AvisoDeErrores {
public:
    AvisoDeErrores(SalidaResumen& salida, const QString& claveCabecera)
        : salida_(salida), claveCabecera_(claveCabecera) {}
    void Avisar(const QStringList& lineas);
    bool Hubo() const { return hubo_; }

private:
    SalidaResumen& salida_;
    QString claveCabecera_;
    bool hubo_ = false;
};

// The listing of a status: the states of the keys written into the scratch
// table, each key into `columna` ("Prefijo" or "Matricula") as `etiqueta`
// gives it, read back in the order of that column, and for each key the
// window's choice lists the line `linea` makes, after the page header and
// with page control; then the table is committed and the dash line before
// the totals written. Returns the totals of the listed keys.
struct TotalesEstado {
    qint32 listadas = 0;
    qint32 contactos = 0;
    qint32 confirmaciones = 0;
};
TotalesEstado ListarEstados(TablaDeTrabajo& tabla, const QString& columna, const EstadosDeClaves& estados,
                            const OpcionesResumen& o, SalidaResumen& salida,
                            const std::function<QString(const QString&)>& etiqueta,
                            const std::function<QString(const QString&, const EstadoDeClave&)>& linea);

// The line of a key in the status: the key in 34 columns, contacts and
// confirmations in 5 each, four blanks, the first contact's call in 16,
// its date and time. The totals line: "Total:", the keys listed (no digit
// for none), the contacts ending at column 39, the confirmations at 44.
QString LineaDeEstado(const QString& clave, const EstadoDeClave& e);
QString LineaDeTotales(const TotalesEstado& t);

// The label of an entity in the status: its prefix (13 characters at
// most) and its name (18 at most) in brackets.
QString EtiquetaEntidad(int codigo);

// A count formatted with a pattern ("#####0") and right-aligned in a width.
QString CuentaEnColumna(qint32 n, const char* patron, int ancho);
// The date and time of a first contact, "DD/MM/YYYY", the blanks between,
// "HH:MM"; all blanks for none.
QString FechaYHoraDePrimero(const QString& fechaHora, int blancos);
