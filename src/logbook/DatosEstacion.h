#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// What the log, the VHF list, CallBook and the address book know about one
// station: the look-ups behind the station information window, written as
// plain functions of their inputs so that the main window's information
// panel can share them.

struct ContactoEstacion {
    QDateTime FechaHora;
    QString Estacion;
    double Frecuencia = 0;
    QString Modo, TipoPropa, Locator, QSLE, QSLR;
    qint32 NroRegistro = 0;
};

struct QSOsEstacion {
    // Every contact of the base call, oldest first.
    std::vector<ContactoEstacion> Contactos;
    // The latest non-empty name and town among them.
    QString Nombre, Poblacion;
    // The locator most often logged with exactly the station's call; else
    // the VHF list's, else CallBook's (each asked only when the ones before
    // are empty).
    QString LocatorLog, LocatorVHF, LocatorCallBook;
    // The latest entity data stored with a contact; 0 or empty when none.
    qint16 CodDXCCLog = 0;
    QString ContinenteLog;
    qint16 ZonaCQLog = 0;
    qint16 ZonaITULog = 0;
};

// The most frequent locator of the list, the first seen winning a tie;
// 100 different locators are counted at most, a later new one is ignored.
QString VotarLocator(const QStringList& locators);

// The contacts of a base call (any portable form) and the locators known
// for the exact call.
QSOsEstacion BuscarQSOsEstacion(const QString& indicativo, const QString& soloIndicativo);

struct DistanciaEstacion {
    bool Hay = false;
    QString Origen, Destino;                        // the destination is the call when the entity's position stands in
    QString Distancia, RumboDirecto, RumboInverso;  // formatted, each followed by a blank and the mark
};

// Distance and bearings from the own locator to the station: the contact's
// locator when it is a square, else the estimated ones, else (no locator
// given at all) the entity's position. A locator that is given but is no
// square, or an own locator that is no square, shows nothing.
DistanciaEstacion CalcularDistanciaEstacion(const QString& indicativo, const QString& locatorContacto,
                                            const QString& miLocatorContacto, const QSOsEstacion& qsos);

struct DireccionEstacion {
    QString Nombre, QSQ, Linea1, Linea2, Linea3, Pais, Telefono, Fax, EMail, URL;
};

// The address-book entry of a base call (its empty columns included); when
// there is none, the name and town given (from the log) and nothing else.
// The VHF list fills a still empty name and e-mail.
DireccionEstacion BuscarDireccionEstacion(const QString& soloIndicativo, const QString& nombre,
                                          const QString& poblacion);
