#pragma once

#include <QString>

#include <exception>
#include <functional>

// What the log windows need of windows built elsewhere (the QSL print queue,
// the contact map), reached through hooks that those windows install, and
// the log commands of the main window's menus and toolbar.

// The texts a QSL label is made of, as a contact window shows them.
struct EtiquetaQSL {
    QString Indicativo, Fecha, Hora, HoraFin, RST, Frecuencia, FrecDown, Modo, Locator, MiLocator, TipoPropa,
        Observaciones;
};

// Queues one label and shows the queue notice (AnyadirAColaQSLs, then
// MostrarAvisoCola). Until the queue installs it, the label buttons stay
// disabled.
using AnyadirEtiquetaQSL = std::function<void(const EtiquetaQSL&)>;
void EstablecerAnyadirEtiquetaQSL(AnyadirEtiquetaQSL anyadir);
bool HayColaQSLs();
void AnyadirEtiqueta(const EtiquetaQSL& etiqueta);

// Shows the map of a contact's path, modally: the station's call ("?" when
// none), its square and the own square. Until the map installs it, the map
// button stays disabled.
using AbrirMapaQSO = std::function<void(const QString& estacion, const QString& locator, const QString& miLocator)>;
void EstablecerAbrirMapaQSO(AbrirMapaQSO abrir);
bool HayMapaQSO();
void MostrarMapaQSO(const QString& estacion, const QString& locator, const QString& miLocator);

// A database failure inside a window command, in a translated message; the
// window stays as it was.
void InformarErrorLog(const std::exception& error);

// The record number of the log's last contact, 0 for an empty log. A cached
// number that names no contact any more (the last one was deleted) is asked
// of the log again and cached.
qint32 ObtenerUltimoRegistroExistente();

// The main window's log commands. Each shows its window modally; those that
// open the contact window answer whether the log changed there, so that
// the main window can run its call look-ups again.
void AccederAlLog(const QString& tipoAcceso);  // AccesoPorIndicativo/Fecha/Registro/Cuadricula
void HojearLog(qint32 nroRegistro);            // HojearLog: 0, from the first contact
void HojearLogFinal();                         // from the last contact
bool EditarAnterior();                         // the last contact, to modify
bool ConsultarContacto(qint32 nroRegistro);    // FGQSOs_DblClick: one contact, to view
