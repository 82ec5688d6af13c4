#pragma once

// The program's shared state: the open databases, the settings mirror and
// the tables loaded at start. One thread reads and writes all of it.

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

#include "db/Database.h"

// The database objects, opened at start and held to the end.
extern db::Database BDConfig;
extern db::Database BDTablas;
extern db::Database BDDirecc;
extern db::Database BDLog;
extern db::Database BDVhf;

// The program folder: the executable's folder. Tests point it elsewhere.
QString CarpetaPrograma();
void EstablecerCarpetaPrograma(const QString& carpeta);
// A file of the program folder.
QString FicheroPrograma(const QString& nombre);

// Interface language: 1 Spanish, 2 English, 3 Catalan.
extern int Idioma;

// Settings mirror, loaded from the settings row.
extern int SenyalAcustica;
extern bool ConfirmacionAlAnyadir;
extern bool ConfirmacionAlModificar;
extern bool ConfirmacionAlBorrar;
extern int CamposAArrastrar;
extern bool ArrFecha, ArrHora, ArrIndic, ArrRST_E, ArrRST_R, ArrFrec, ArrFrecDown, ArrModo, ArrSWL, ArrQSL_E, ArrQSL_R,
    ArrPropa, ArrLoc, ArrNom, ArrPob, ArrObs, ArrQSO_C, ArrHoraFin, ArrRnd, ArrMiIndic, ArrMiLoc, ArrQSLManager,
    ArrOutPwr, ArrRig;
extern bool MargenPapel;
extern bool HoraUTC;
extern bool HorarioVerano;
extern int DiferenciaUTC;
extern bool AsumirNombre, AsumirPoblacion, AsumirLocator, AsumirMiIndicativo, AsumirMiLocator, AsumirHora;
extern QString Impresora;
extern QString IndicativoPrincipal;
extern QString Indicativo50;
extern QString LocatorHabitual;

// Help of the current language: the folder of its pages, which the help
// window reads.
extern QString FicheroAyuda;

// Bands in ascending order of their lower edge; element n (the count) stays
// empty.
extern QVector<QString> BandaNombre;
extern QVector<double> BandaQRGInicio;
extern QVector<double> BandaQRGFin;

// DXCC entities by code.
inline constexpr int kMaxDXCC = 600;
extern std::array<QString, kMaxDXCC + 1> DXCCPrefix;
extern std::array<QString, kMaxDXCC + 1> DXCCEntity;
extern std::array<bool, kMaxDXCC + 1> DXCCDeleted;

// Lists from table Tablas; items from element 1, element 0 empty.
extern QStringList ListaModos;
extern QStringList ListaYdQSL;
extern QStringList ListaTiposPropa;
extern QStringList ListaYdQSOCompleto;

// Award short names by slot, 1 to 10 (element 0 unused).
extern std::array<QString, 11> DiplomaDescCorta;

// Pseudo-band texts of the band choices.
extern QString TextoTodas;
extern QString TextoTodasMenos50Mhz;
extern QString TextoNoWarc;
extern QString TextoSatelite;

// Corner squares of the five map areas.
extern std::array<QString, 5> CuadriculaSupIzq;
extern std::array<QString, 5> CuadriculaInfDer;

// Cached highest record number of the log; 0 means unknown.
extern qint32 UltimoNroRegistro;
