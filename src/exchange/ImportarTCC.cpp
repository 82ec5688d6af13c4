/*
 * Lists and imports the TCC contest logs held in three dBase tables of the window's folder.
 * ListarConcursosTCC reads every dlog row, sorts the rows by the second column and joins each to
 * its clog row by contest key and own call, ignoring letter case, to build a line.
 * ImportarConcursoTCC takes the chosen line's key and call, looks up the clog row again, and feeds
 * through importacion::ImportarFuente only the log rows tagged with the same key and call. Each
 * call reads clog afresh through LeerClog; between listing and import, only the key and call
 * stored with the line are kept.
 */
#include "exchange/ImportarTCC.h"

#include <QDate>
#include <QDir>
#include <QHash>
#include <QListWidget>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Textos.h"
#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/LectorDbf.h"
#include "exchange/WImport2.h"
#include "platform/Error.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"

namespace {

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

QString Tabla(const WImport2& w, const char* nombre) {
    return QDir(w.Path).filePath(QLatin1String(nombre));
}

// A key or call of the three tables as text: the contest logs are matched
// by these without regard to letter case.
QString Texto(const QVariant& v) { return importacion::ComoTexto(v).toString(); }
QString Clave(const QString& concurso, const QString& indicativo) {
    // Upper-casing lets "ea1" match "EA1". The 0x1f separator keeps "A"+"BC" apart from "AB"+"C"
    // as long as neither part contains that character.
    return concurso.toUpper() + QChar(0x1f) + indicativo.toUpper();
}

// A value of dlog as the list shows it: a date day first.
QString Mostrado(const QVariant& v) {
    // A date such as 15 March 2024 shows as "15/03/2024"; any other value as trimmed text.
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return vb::Trim(Texto(v));
}

struct FilaClog {
    QString nombre;  // CLOG2 as stored
    QVariant frecuencia;
    QString locator;
};

// The clog row of each contest log: the first one of its key and call.
QHash<QString, FilaClog> LeerClog(const WImport2& w) {
    QHash<QString, FilaClog> filas;
    LectorDbf clog(Tabla(w, "clog.dbf"));
    for (clog.moveFirst(); !clog.eof(); clog.moveNext()) {
        const QString clave = Clave(Texto(clog[QStringLiteral("CLOG1")]), Texto(clog[QStringLiteral("CLOG12")]));
        // QHash::insert would replace an entry, so this check is what keeps the first row of a
        // duplicated key and call.
        if (filas.contains(clave)) continue;
        filas.insert(clave, {clog.text(QStringLiteral("CLOG2")), clog[QStringLiteral("CLOG3")],
                             clog.text(QStringLiteral("CLOG4"))});
    }
    return filas;
}

// The shown name of a contest log: its clog name, or its key when that is blank.
QString Nombre(const FilaClog* c, const QString& concurso) {
    // No clog row (null) or a blank name gives the key. A non-blank name is returned untrimmed.
    return c && !vb::Trim(c->nombre).isEmpty() ? c->nombre : concurso;
}

double Frecuencia(const QVariant& v) {
    if (v.isNull()) return 0;
    if (v.typeId() == QMetaType::Double) return v.toDouble();
    // Text goes through vb::Val, which reads its leading number: "144.3 MHz" gives 144.3, and
    // non-numeric text gives 0.
    return vb::Val(v.toString());
}

// Values that order the dlog rows as a sort of their second column would:
// empty first, then numbers, dates and texts each in their own order.
bool Antes(const QVariant& a, const QVariant& b) {
    // A null comes before any non-null value, and two nulls are equal, so stable_sort keeps their
    // table order. A date against a number, or other mixed pairs, falls to the case-insensitive
    // text compare.
    if (a.isNull() || b.isNull()) return a.isNull() && !b.isNull();
    if (a.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate) return a.toDate() < b.toDate();
    if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double) return a.toDouble() < b.toDouble();
    return Texto(a).compare(Texto(b), Qt::CaseInsensitive) < 0;
}

// The start of a contact: the time is hours, a point and minutes (14.35);
// 24 is midnight at the end of the day; a time that is no time of day gives
// the day's midnight.
QDateTime Inicio(const QDate& fecha, const QVariant& hora) {
    const double h = hora.isNull() ? 0 : Frecuencia(hora);
    if (h == 24) return QDateTime(fecha.addDays(1), QTime(0, 0), Qt::UTC);
    // 14.35 gives 1435, which is 14:35; llround keeps 14.35 × 100 = 1434.999… from becoming 1434.
    // 9.75 gives QTime(9, 75), which is invalid, so midnight. 24.30 gives hour 24, also invalid,
    // so midnight of the same day rather than the next.
    const long long n = std::llround(h * 100);
    const QTime t = n >= 0 ? QTime(int(n / 100), int(n % 100)) : QTime();
    return QDateTime(fecha, t.isValid() ? t : QTime(0, 0), Qt::UTC);
}

}  // namespace

void ListarConcursosTCC(WImport2& w) {
    LectorDbf dlog(Tabla(w, "dlog.dbf"));
    // An empty table gets the plain message whatever its layout. The format check, six fields with
    // DLOG1 and DLOG2 first, only applies to a table with rows.
    if (dlog.recordCount() == 0) {
        w.SinConcursos();
        return;
    }
    if (dlog.fieldCount() != 6 || dlog.fieldName(0).toUpper() != QLatin1String("DLOG1") ||
        dlog.fieldName(1).toUpper() != QLatin1String("DLOG2")) {
        w.SinConcursos(QStringLiteral("FormatoTCCMal"), vb::vbExclamation);
        return;
    }
    struct Fila {
        QString concurso, indicativo;
        QVariant orden, hasta;
    };
    std::vector<Fila> filas;
    for (dlog.moveFirst(); !dlog.eof(); dlog.moveNext())
        filas.push_back({Texto(dlog.field(0)), Texto(dlog[QStringLiteral("DLOG6")]), dlog.field(1),
                         dlog[QStringLiteral("DLOG4")]});
    // A stable sort keeps table order among equal values, such as two empty dates.
    std::stable_sort(filas.begin(), filas.end(), [](const Fila& a, const Fila& b) { return Antes(a.orden, b.orden); });

    const QHash<QString, FilaClog> clog = LeerClog(w);
    for (const Fila& f : filas) {
        const auto c = clog.constFind(Clave(f.concurso, f.indicativo));
        // Without a clog row, the key stands as the name and the brackets stay empty.
        const FilaClog* fila = c == clog.constEnd() ? nullptr : &*c;
        const QString linea = f.indicativo + QStringLiteral(" - ") + Nombre(fila, f.concurso) + QStringLiteral(" [") +
                              (fila ? vb::Trim(Texto(fila->frecuencia)) : QString()) + QStringLiteral("] (") +
                              Mostrado(f.orden) + QLatin1Char('-') + Mostrado(f.hasta) + QLatin1Char(')');
        // The key and call stored with the line are what ImportarConcursoTCC reads back for it.
        w.AnyadirLinea(linea, f.concurso, f.indicativo);
    }
}

bool ImportarConcursoTCC(WImport2& w, int linea) {
    const QString concurso = w.IdConcurso.value(linea);
    const QString indicativo = w.IndicativoConcurso.value(linea);
    const QHash<QString, FilaClog> clog = LeerClog(w);
    const auto c = clog.constFind(Clave(concurso, indicativo));
    if (c == clog.constEnd())
        throw vb::Error::FromText(vb::ErrInvalidCall, QStringLiteral("TCCSinClog"), {concurso, indicativo});
    const FilaClog datos = *c;
    const double frecuencia = Frecuencia(datos.frecuencia);

    importacion::Importador imp;
    imp.pruebaConModo = true;
    imp.columnas = importacion::ColumnasEstandar();
    imp.camposLeidos = {QStringLiteral("LOG1"), QStringLiteral("LOG2"), QStringLiteral("LOG3"), QStringLiteral("LOG4"),
                        QStringLiteral("LOG6"), QStringLiteral("LOG8"), QStringLiteral("LOG9"),
                        QStringLiteral("LOG12"), QStringLiteral("LOG13")};
    const QString fichero = Tabla(w, "log.dbf");
    const QString claveEntrada = Clave(concurso, indicativo);
    // Keeps only the log rows whose LOG12 and LOG13 give the same upper-cased key as the chosen
    // line.
    importacion::FuenteDbf fuente(fichero, [&claveEntrada](const LectorDbf& f) {
        return Clave(Texto(f[QStringLiteral("LOG12")]), Texto(f[QStringLiteral("LOG13")])) == claveEntrada;
    });
    const LectorDbf& f = fuente.Lector();
    const auto mapear = [&](DestinoImportacion& d) {
        const QVariant fecha = f[QStringLiteral("LOG1")];
        // A LOG1 that is not a valid date is passed to ValorNoValido, and the row is still mapped
        // with the null date.
        if (fecha.typeId() != QMetaType::QDate || !fecha.toDate().isValid())
            d.ValorNoValido(QStringLiteral("LOG1"), fecha.toString());
        const QDate dia = fecha.toDate();
        d.Poner(QStringLiteral("FechaHora"), Inicio(dia, f[QStringLiteral("LOG2")]));
        d.Poner(QStringLiteral("Estacion"), NormalizarIndicativo(f.text(QStringLiteral("LOG3"))));
        d.Poner(QStringLiteral("SuRST"), importacion::ComoTexto(f[QStringLiteral("LOG4")]));
        d.Poner(QStringLiteral("MiRST"), importacion::ComoTexto(f[QStringLiteral("LOG6")]));
        d.Poner(QStringLiteral("Frecuencia"), frecuencia);
        d.Poner(QStringLiteral("FrecDown"), 0.0);
        d.Poner(QStringLiteral("Modo"), f.text(QStringLiteral("LOG9")));
        d.Poner(QStringLiteral("SWL"), false);
        d.Poner(QStringLiteral("Locator"), f.text(QStringLiteral("LOG8")));
        d.Poner(QStringLiteral("Observacio"), datos.nombre);
        d.Poner(QStringLiteral("IndUsado"), indicativo);
        d.Poner(QStringLiteral("MiLocator"), datos.locator);
        d.Poner(QStringLiteral("HoraFin"), QDateTime(dia, QTime(0, 0), Qt::UTC));
        d.Poner(QStringLiteral("Random"), false);
        // The fields the log table has no value for are each set to the empty text.
        for (const char* vacio : {"QSLE", "QSLR", "TipoPropa", "Nombre", "Poblacion", "Completado", "QSLManager",
                                  "OutPwr", "Rig"})
            d.Poner(QLatin1String(vacio), QString(""));
    };
    importacion::Pregunta pregunta;
    pregunta.nombre = Nombre(&datos, concurso);
    switch (importacion::ImportarFuente(imp, fichero, fuente, mapear, pregunta, /*finalizar=*/false)) {
    // Only Importado sets HayImportacion. Vacio lets the run go on with nothing imported.
    case importacion::Resultado::Importado: w.HayImportacion = true; return true;
    case importacion::Resultado::Vacio: return true;
    default: return false;  // No ends the run too
    }
}
