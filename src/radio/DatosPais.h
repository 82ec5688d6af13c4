#pragma once

// DXCC entity look-up: the entity, zones, continent, area and position of a
// call, scored against the prefix patterns of table Paises (BDTablas). The
// rows of one first character are read once and kept for the rest of the
// run; the start-up empties that cache before any database is opened.

#include <QString>
#include <QStringView>

#include <QtGlobal>

// The result of a look-up. A caller passes a fresh record; a failed look-up
// writes only DXCC (a text beginning with "Error"), so the rest stays empty.
struct DatosPais {
    QString DXCC;         // the row's DXCC text, or a failure text
    QString CQ;           // CQ zone(s)
    QString Contin;       // continent code
    QString Equiv;        // a rewrite pending inside the look-up; empty when handed back
    double Latitud = 0;   // degrees, north positive
    double Longitud = 0;  // degrees, east positive
    QString ITU;          // ITU zone(s)
    QString NomArea;      // geographic area
    qint16 Codigo = 0;    // DXCC entity code, 0 to 600
};

// Fills the record for a call. Failures: "ErrorQ" (maritime or aeronautical
// mobile), "Error1" to "Error3" (the prefix step refused the call), "ErrorP"
// followed by the text looked up (no pattern fits) or "ErrorP" alone (nothing
// to look up).
void ObtenerDatosPais(const QString& indicativo, DatosPais& datos);

// The CQ zone in two characters (" 5", "14"), the look-up's failure text, or
// "ErrorZ" followed by the zones when there are several.
QString ObtenerZonaCQ(const QString& indicativo);
// The continent code, or the look-up's failure text.
QString ObtenerContinente(const QString& indicativo);
// The entity code, 0 when none is found.
qint16 ObtenerCodigoDXCC(const QString& indicativo);
// "AF", "AS", "EU", "NA", "OC" or "SA", exactly.
bool EsContinenteValido(const QString& texto);
// The 6-character locator of the entity's position, or the empty text.
QString EstimarLocator(const QString& indicativo);
QString ObtenerLocatorEntidad(qint16 codigo);

// Forgets every cached row: the start-up calls it, and so must anyone who
// opens another tablas.mdb into BDTablas.
void VaciarCachePaises();

// The steps of the look-up, for its tests.

// One look-up of a text in the cache (filled from Paises on first use of its
// first character).
void BuscarEnPaises(const QString& indicativo, DatosPais& datos);
// The place (from 1) of a cached first character, 0 when not cached.
int BuscarLetraCargada(const QString& letra);
// A pattern's score against a call: 3 per literal, 1 per wildcard, 1 for a
// closing "*", 10 for a matching "*/X" suffix; 0 when a literal differs.
int PuntuarPatron(QStringView indicativo, QStringView patron);
// The call rewritten by an equivalence; datos.DXCC holds the pattern chosen.
QString AplicarEquivalencia(const QString& indicativo, const DatosPais& datos, const QString& equivalencia);
// The place of the first "*", "#", "?" or "@", 0 when none.
int PosicionComodin(const QString& texto);
