#pragma once

// Maidenhead locators: validity, locators inside free text, the centre of a
// subsquare, and great-circle distance and bearings between two locators.
// Pure functions: no state, no database, no message.

#include <QByteArrayView>
#include <QString>

// A well-formed 4- or 6-character locator (letter case and surrounding
// blanks do not matter).
bool EsLocatorValido(const QString& texto);
// The same of a stored text (UTF-8), read without making a QString of it.
bool EsLocatorValidoUtf8(QByteArrayView locatorUtf8);
// A well-formed 6-character locator.
bool EsLocator6Valido(const QString& texto);
// The first four characters, as they stand, form a well-formed square.
bool EsCuadriculaValida(const QString& texto);
// A list of 6-character locators, each followed by any one character and
// optionally more blanks; an empty or all-blank text is a valid list.
bool EsListaLocatorsValida(const QString& texto);
// The leftmost 6-character locator or square inside the text (upper case),
// or the empty text.
QString BuscarLocatorEnTexto(const QString& texto);

// Great-circle distance in km between the centres of two locators. Both
// must pass EsCuadriculaValida; a text shorter than a square is an
// ErrInvalidCall.
float CalcularDistancia(const QString& locatorA, const QString& locatorB);
// Initial great-circle bearing at A towards B, degrees from 0 up to but not
// including 360. Same conditions as CalcularDistancia.
float CalcularRumbo(const QString& locatorA, const QString& locatorB);
// The opposite bearing.
double CalcularRumboInverso(double rumbo);

// A locator brought to 6 characters: a square stands for its subsquare
// "MM", a missing or unknown ("?" or blank) subsquare letter for "M".
QString CompletarLocator(const QString& texto);
// Centre of the subsquare of a 6-character locator, in degrees (north and
// east positive). A text shorter than 6 is an ErrInvalidCall.
double ObtenerLatitud(const QString& locator6);
double ObtenerLongitud(const QString& locator6);

// The 6-character locator of a position in degrees.
QString CoordenadasALocator(double latitud, double longitud);

// Distances from one own locator to the locators of many contacts, read as
// their stored UTF-8 bytes: the pass over a log works out the own position
// once and reads each contact's locator without making a text of it. Every
// figure is the one CalcularDistancia gives for the trimmed upper-case
// locators, bit for bit.
class DistanciasDesde {
public:
    explicit DistanciasDesde(const QString& miLocator);
    // The own locator passes EsLocatorValido.
    bool Valido() const { return valido_; }
    // The distance in km (CalcularDistancia of both locators trimmed and in
    // upper case), 0 unless both pass EsLocatorValido.
    float Distancia(QByteArrayView locatorUtf8) const;
    // The same in whole km, halves to the even number.
    qint32 Kilometros(QByteArrayView locatorUtf8) const;

private:
    float DistanciaDeTexto(QByteArrayView locatorUtf8) const;

    bool valido_ = false;
    QString miLocator_;  // trimmed, upper case
    char completo_[6] = {};
    double latitud_ = 0;   // radians
    double longitud_ = 0;  // radians
    double senoLatitud_ = 0;
    double cosenoLatitud_ = 0;
};
