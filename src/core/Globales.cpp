/*
 * Defines the shared state declared in the header, with its values before the settings are loaded:
 * flags false, numbers zero, language 1, strings and lists empty. The program folder is kept in a
 * function-local static and filled from the executable's folder on first use, unless
 * EstablecerCarpetaPrograma has set it first.
 */
#include "core/Globales.h"

#include <QCoreApplication>
#include <QDir>

db::Database BDConfig;
db::Database BDTablas;
db::Database BDDirecc;
db::Database BDLog;
db::Database BDVhf;

namespace {

QString& carpeta() {
    static QString c;
    return c;
}

}  // namespace

QString CarpetaPrograma() {
    // An empty value, including one set empty, is replaced by the executable's folder on the next
    // call.
    if (carpeta().isEmpty()) carpeta() = QCoreApplication::applicationDirPath();
    return carpeta();
}

void EstablecerCarpetaPrograma(const QString& c) { carpeta() = c; }

// QDir::filePath joins the name to the folder with a separator; an absolute name comes back
// unchanged.
QString FicheroPrograma(const QString& nombre) { return QDir(CarpetaPrograma()).filePath(nombre); }

int Idioma = 1;

int SenyalAcustica = 0;
bool ConfirmacionAlAnyadir = false;
bool ConfirmacionAlModificar = false;
bool ConfirmacionAlBorrar = false;
int CamposAArrastrar = 0;
bool ArrFecha = false, ArrHora = false, ArrIndic = false, ArrRST_E = false, ArrRST_R = false, ArrFrec = false,
     ArrFrecDown = false, ArrModo = false, ArrSWL = false, ArrQSL_E = false, ArrQSL_R = false, ArrPropa = false,
     ArrLoc = false, ArrNom = false, ArrPob = false, ArrObs = false, ArrQSO_C = false, ArrHoraFin = false,
     ArrRnd = false, ArrMiIndic = false, ArrMiLoc = false, ArrQSLManager = false, ArrOutPwr = false, ArrRig = false;
bool MargenPapel = false;
bool HoraUTC = false;
bool HorarioVerano = false;
int DiferenciaUTC = 0;
bool AsumirNombre = false, AsumirPoblacion = false, AsumirLocator = false, AsumirMiIndicativo = false,
     AsumirMiLocator = false, AsumirHora = false;
QString Impresora;
QString IndicativoPrincipal;
QString Indicativo50;
QString LocatorHabitual;

QString FicheroAyuda;

QVector<QString> BandaNombre;
QVector<double> BandaQRGInicio;
QVector<double> BandaQRGFin;

std::array<QString, kMaxDXCC + 1> DXCCPrefix;
std::array<QString, kMaxDXCC + 1> DXCCEntity;
// The braces value-initialise the flags, so no entity starts deleted.
std::array<bool, kMaxDXCC + 1> DXCCDeleted{};

QStringList ListaModos;
QStringList ListaYdQSL;
QStringList ListaTiposPropa;
QStringList ListaYdQSOCompleto;

std::array<QString, 11> DiplomaDescCorta;

QString TextoTodas;
QString TextoTodasMenos50Mhz;
QString TextoNoWarc;
QString TextoSatelite;

std::array<QString, 5> CuadriculaSupIzq;
std::array<QString, 5> CuadriculaInfDer;

qint32 UltimoNroRegistro = 0;
