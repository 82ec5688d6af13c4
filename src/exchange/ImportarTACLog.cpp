/*
 * Reads TACLog contest files into the target through importacion::ImportarFuente. FuenteTACLog
 * walks one file's contact lines in a single pass. MapearLineaTACLog turns the source's current
 * line into fields, adding the contest-wide values that LeerContestTACLog reads from the file's
 * "TACLog Data" section. ListarConcursosTACLog walks the group folders and their contest folders
 * to fill the window's list, with each file's path as the line's id. ImportarConcursoTACLog
 * imports the file of a chosen line. The mapping reads fuente.Linea(), so it only sees a contact
 * after Primera or Siguiente has read one.
 */
#include "exchange/ImportarTACLog.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>

#include "core/Texto8Bits.h"
#include "core/Textos.h"
#include "core/Utilidades.h"
#include "db/Error.h"
#include "exchange/CarpetasImportacion.h"
#include "exchange/DestinoImportacion.h"
#include "exchange/WImport2.h"
#include "platform/Error.h"
#include "platform/IniFile.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"

// Code "0" guesses the mode from the sent report: "599" (three characters) gives CW, while "59" or
// an empty report gives SSB. An unlisted code such as "3" gives the empty text.
QString ModoTACLog(const QString& codigo, const QString& rstEnviado) {
    if (codigo == QLatin1String("0")) return rstEnviado.size() == 3 ? QStringLiteral("CW") : QStringLiteral("SSB");
    if (codigo == QLatin1String("1")) return QStringLiteral("SSB");
    if (codigo == QLatin1String("2")) return QStringLiteral("CW");
    if (codigo == QLatin1String("6")) return QStringLiteral("FM");
    return QString("");
}

// ---- the contact lines -----------------------------------------------------

FuenteTACLog::FuenteTACLog(const QString& fichero) : fichero_(std::make_unique<QFile>(fichero)) {
    // The file stays open for the source's whole life. One that cannot be opened throws with its
    // native path and the system's reason before anything is read.
    if (!fichero_->open(QIODevice::ReadOnly))
        throw vb::Error::FromText(db::ErrFileNotFound, QStringLiteral("ImportacionFicheroIlegible"),
                                  {QDir::toNativeSeparators(fichero), fichero_->errorString()});
}

FuenteTACLog::~FuenteTACLog() = default;

namespace {

// Tests the raw first byte. An empty line counts as no digit, so a blank line also ends the
// contacts.
bool EmpiezaPorCifra(const QByteArray& linea) { return !linea.isEmpty() && linea[0] >= '0' && linea[0] <= '9'; }

}  // namespace

// Works by rewinding through Primera, so afterwards the source stands on the first contact and any
// earlier position is lost.
bool FuenteTACLog::Vacia() {
    Primera();
    return fin_;
}

// numero_ counts every line read, header lines included, and it is the progress position. Without
// a "[QSORecords]" line, fin_ stays true and no contact is read. When the line is found, Siguiente
// reads the first contact at once.
void FuenteTACLog::Primera() {
    fichero_->seek(0);
    numero_ = 0;
    QByteArray linea;
    fin_ = true;
    while (LeerLinea(*fichero_, linea)) {
        ++numero_;
        if (linea.startsWith("[QSORecords]")) {
            fin_ = false;
            break;
        }
    }
    if (!fin_) Siguiente();
}

// A failed read at end of file, or a line not starting with a digit, ends the run for good: a
// digit line after a blank one is never reached. Only a line that is taken is counted and decoded
// from 8-bit text. At the end, linea_ keeps the last contact.
void FuenteTACLog::Siguiente() {
    QByteArray linea;
    fin_ = !LeerLinea(*fichero_, linea) || !EmpiezaPorCifra(linea);
    if (fin_) return;
    ++numero_;
    linea_ = Texto8BitsAUnicode(linea);
}

// ---- one contact -----------------------------------------------------------

void MapearLineaTACLog(const FuenteTACLog& fuente, const ContestTACLog& concurso, DestinoImportacion& d) {
    const QString& linea = fuente.Linea();
    const auto campo = [&linea](int n) { return ExtraerCampo(n, linea); };
    const QString fecha = campo(1);
    const QString hora = campo(2);
    // YYYYMMDD and HHMM, read by their places as the other program wrote them.
    const QDate dia =
        QDate::fromString(vb::Left(fecha, 4) + vb::Mid(fecha, 5, 2) + vb::Right(fecha, 2), QStringLiteral("yyyyMMdd"));
    // "1435" becomes "14:35" for InicioContacto. An invalid start is passed to ValorNoValido with
    // date and time joined by ";", and is still put into FechaHora below.
    const QDateTime inicio =
        importacion::InicioContacto(dia, vb::Left(hora, 2) + QLatin1Char(':') + vb::Right(hora, 2));
    if (!inicio.isValid())
        d.ValorNoValido(ObtenerTexto(QStringLiteral("TACLogCampoInicio")), fecha + QLatin1Char(';') + hora);
    const QString enviado = campo(5);
    const QString qsl = campo(18);
    // QSL state "S" is sent, "R" or a single backslash is received, and "X" is both. Any other
    // value, empty included, marks neither. Each mark is stored as "B" or the empty text.
    const bool enviada = qsl == QLatin1String("S") || qsl == QLatin1String("X");
    const bool recibida = qsl == QLatin1String("R") || qsl == QLatin1String("X") || qsl == QLatin1String("\\");
    const QString b = QStringLiteral("B");
    const QString vacio("");

    d.Poner(QStringLiteral("FechaHora"), inicio);
    d.Poner(QStringLiteral("Estacion"), NormalizarIndicativo(campo(3)));
    d.Poner(QStringLiteral("SuRST"), enviado);
    d.Poner(QStringLiteral("MiRST"), campo(7));
    // Frequency, remark, own call and own locator are the same for every line of a contest.
    // Locators are cut to six characters.
    d.Poner(QStringLiteral("Frecuencia"), concurso.frecuencia);
    d.Poner(QStringLiteral("FrecDown"), 0.0);
    d.Poner(QStringLiteral("Modo"), ModoTACLog(campo(4), enviado));
    d.Poner(QStringLiteral("SWL"), false);
    d.Poner(QStringLiteral("QSLE"), enviada ? b : vacio);
    d.Poner(QStringLiteral("QSLR"), recibida ? b : vacio);
    d.Poner(QStringLiteral("TipoPropa"), vacio);
    d.Poner(QStringLiteral("Locator"), vb::Left(campo(10), 6));
    d.Poner(QStringLiteral("Observacio"), concurso.comentario);
    d.Poner(QStringLiteral("IndUsado"), concurso.indicativo);
    d.Poner(QStringLiteral("MiLocator"), vb::Left(concurso.locator, 6));
    // HoraFin is the contact day's midnight, not an end time taken from the line.
    d.Poner(QStringLiteral("HoraFin"), QDateTime(dia, QTime(0, 0), Qt::UTC));
    d.Poner(QStringLiteral("Random"), false);
}

// ---- one contest file ------------------------------------------------------

int LetraBandaTACLog(const QString& banda) {
    // Only the first character counts, so "B" and "Bx" both give 1. Characters below "A", and
    // lower-case letters (which fall 32 or more above it), give -1. The 17 slots match QRGsTACLog.
    if (banda.isEmpty()) return -1;
    const int i = banda[0].unicode() - 'A';
    return i >= 0 && i < 17 ? i : -1;
}

// A missing Band gets "?", which is two code points below "A", so the slot is -1 and the frequency
// 0.
ContestTACLog LeerContestTACLog(const QString& fichero, const QRGsTACLog& qrg) {
    const QString seccion = QStringLiteral("TACLog Data");
    const QString vacio("");
    ContestTACLog c;
    c.comentario = vb::GetPrivateProfileString(seccion, QStringLiteral("Comment"), vacio, fichero);
    c.indicativo = vb::GetPrivateProfileString(seccion, QStringLiteral("OwnCall"), vacio, fichero);
    c.locator = vb::GetPrivateProfileString(seccion, QStringLiteral("OwnWWL"), vacio, fichero);
    const int letra =
        LetraBandaTACLog(vb::GetPrivateProfileString(seccion, QStringLiteral("Band"), QStringLiteral("?"), fichero));
    c.frecuencia = letra < 0 ? 0 : qrg[size_t(letra)];
    return c;
}

importacion::Resultado ImportarFicheroTACLog(const QString& fichero, const QRGsTACLog& qrg) {
    // The source is built first, so an unreadable file throws before its settings are read.
    FuenteTACLog fuente(fichero);
    const ContestTACLog concurso = LeerContestTACLog(fichero, qrg);
    importacion::Importador imp;
    imp.pruebaConModo = true;
    imp.columnas = importacion::ColumnasEstandar();
    importacion::Pregunta pregunta;
    // Without a remark, the name is that of the folder holding the file, i.e. the contest folder
    // "TLYYMMDD".
    pregunta.nombre = concurso.comentario.isEmpty() ? QFileInfo(fichero).dir().dirName() : concurso.comentario;
    pregunta.antesDelNombre = QStringLiteral("  (");
    return importacion::ImportarFuente(
        imp, fichero, fuente, [&](DestinoImportacion& d) { MapearLineaTACLog(fuente, concurso, d); }, pregunta,
        /*finalizar=*/false);
}

// ---- the window's list -----------------------------------------------------

bool EsCarpetaDeGrupoTACLog(const QString& nombre) {
    // vb::Mid counts from 1. "TL_A_Field" passes, while "TL_AB_x" fails on the fifth character.
    // The prefix test ignores letter case.
    return vb::UCase(nombre).startsWith(QLatin1String("TL_")) && vb::Mid(nombre, 5, 1) == QLatin1String("_") &&
           !nombre.contains(QLatin1Char('.'));
}

QString LineaConcursoTACLog(const QString& indicativo, const QString& comentario, const QString& banda,
                            const QString& carpeta) {
    // The carpeta argument is the folder's bare name. For "TL240315": Right 2 gives "15", Mid(5,2)
    // "03" and Mid(3,2) "24", so the line ends "(15/03/24)".
    return indicativo + QStringLiteral(" - ") + comentario + QStringLiteral(" [") + banda + QStringLiteral("] (") +
           vb::Right(carpeta, 2) + QLatin1Char('/') + vb::Mid(carpeta, 5, 2) + QLatin1Char('/') +
           vb::Mid(carpeta, 3, 2) + QLatin1Char(')');
}

void ListarConcursosTACLog(WImport2& w) {
    // Files are accepted alongside directories, which is why EsCarpetaDeGrupoTACLog rejects names
    // holding a ".".
    const QDir::Filters entradas = QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot;
    QStringList grupos;
    for (const QString& g : QDir(w.Path).entryList({QStringLiteral("TL_*")}, entradas, QDir::Name))
        if (EsCarpetaDeGrupoTACLog(g)) grupos << g;
    const QString seccion = QStringLiteral("TACLog Data");
    const QString nada = QStringLiteral("?");
    for (const QString& g : grupos) {
        const QDir grupo(QDir(w.Path).filePath(g));
        for (const QString& c : grupo.entryList({QStringLiteral("TL*")}, entradas, QDir::Name)) {
            const QString carpeta = grupo.filePath(c);
            // The .dat name is looked up regardless of letter case. When none is found, the
            // expected path is built, so the contest is still listed with it.
            QString fichero = BuscarSinMayusculas(carpeta, c + QStringLiteral(".dat"));
            if (fichero.isEmpty()) fichero = carpeta + QLatin1Char('/') + c + QStringLiteral(".dat");
            QString comentario = vb::GetPrivateProfileString(seccion, QStringLiteral("Comment"), nada, fichero);
            // A missing comment is replaced by the folder's name, while a missing call stays "?".
            if (comentario == nada) comentario = c;
            const QString indicativo = vb::GetPrivateProfileString(seccion, QStringLiteral("OwnCall"), nada, fichero);
            QString banda = vb::GetPrivateProfileString(seccion, QStringLiteral("Band"), nada, fichero);
            if (banda != nada) {
                // A value outside the letters names no band: shown as unknown.
                const int letra = LetraBandaTACLog(banda);
                banda = letra < 0 ? nada : w.BandasTACLog[size_t(letra)];
            }
            w.AnyadirLinea(LineaConcursoTACLog(indicativo, comentario, banda, c), fichero);
        }
    }
    // Checked on the list widget only after every group and contest folder has been walked.
    if (w.LBConcursos->count() == 0) w.SinConcursos();
}

bool ImportarConcursoTACLog(WImport2& w, int linea) {
    // The line's id is the file path given to AnyadirLinea. SeguirTrasEntrada turns the import's
    // result into whether the run goes on.
    return SeguirTrasEntrada(w, ImportarFicheroTACLog(w.IdConcurso.value(linea), w.QRGTACLog));
}
