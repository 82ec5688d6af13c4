#pragma once

// Bands from the band table loaded at start (BandaNombre, BandaQRGInicio,
// BandaQRGFin), the band condition of the look-up and summary queries, and
// the mode and satellite codes of foreign logs.

#include <QString>

// The band of a frequency in MHz, edges included; the lower band wins where
// two bands touch. The empty text when no band holds it.
QString ObtenerBanda(double frecuencia);
// The place in the band table of that band, or -1.
qsizetype PosicionBanda(double frecuencia);
// Edges of a band by its exact name (letter case counts); 0 when unknown.
double ObtenerQRGInicio(const QString& banda);
double ObtenerQRGFin(const QString& banda);

// The ADIF name of the band of a frequency, or the empty text.
QString ObtenerBandaADIF(double frecuencia);
// The band whose ADIF name this is (letter case ignored), or the empty text.
QString ObtenerBandaDeADIF(const QString& bandaADIF);

// The condition a query on Log appends for a band choice: a pseudo-band
// text (TextoTodas, TextoTodasMenos50Mhz, TextoNoWarc, TextoSatelite) or a
// band name. It holds only fixed words and band edges, never the choice
// itself, and its numbers always use a point.
QString ConstruirFiltroBanda(const QString& eleccion);

// The band of a heading in words: "en la banda 2 m.", or "en todas las
// bandas" for TextoTodas, in the current language.
QString EnLaBanda(const QString& eleccion);

// The mode of an emission designator ("J3E" is "SSB"); any other text comes
// back unchanged.
QString EmisionAModo(const QString& emision);

// Uplink and downlink frequencies in MHz of a satellite mode or band code,
// or of a plain number (uplink only). An unknown code gives 0; the uplink
// look-up then tells the user, or sets `desconocido` when the caller passes
// it (an import says it once for all its rows).
double ObtenerFrecuenciaSat(const QString& modo, bool* desconocido = nullptr);
double ObtenerFrecDownSat(const QString& modo);
