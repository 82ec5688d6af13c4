/*
 * Lists and imports URELOC contests. kConcursos gives, for each contest URELOC knows, its
 * participant table and one QSO table per band. ListarConcursosURELOC adds one window line per
 * band for each contest whose participant table exists and has a row. It stores the QSO and
 * participant table names with the line, and ImportarConcursoURELOC reads them back through
 * IdConcurso and TablaParticipantes. The import takes the own call and locator from the
 * participant table's first row and the frequency from the QSO table's name. It maps each QSO row
 * through a lambda given to ImportarFuente, then turns the result into whether the run goes on.
 */
#include "exchange/ImportarURELOC.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <cmath>

#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/LectorDbf.h"
#include "exchange/WImport2.h"
#include "platform/VB.h"
#include "radio/Indicativos.h"

namespace {

// One band of a contest: the label inserted between the list line's head and its date, and the
// table holding that band's contacts.
struct Entrada {
    const char* etiqueta;  // the band as the list shows it
    const char* tabla;     // its QSO table
    bool soloSiExiste;     // listed only when its file exists
};

// A contest: the table whose first row holds the own entry, the name shown in the list, and its
// bands in list order.
struct ConcursoURELOC {
    const char* participantes;
    const char* nombre;
    std::vector<Entrada> entradas;
};

// The contests URELOC knows, in the order they are listed, each with its
// bands.
const ConcursoURELOC kConcursos[] = {
    {"MarPart", "Combinado de Marzo",
     {{" [VHF] (", "MarVhfFo", false}, {" [UHF] (", "MarUhfFo", false}, {" [SHF] (", "MarShfFo", false}}},
    {"TacPart", "Tacita de plata", {{" [VHF] (", "TacVhfFo", false}}},
    {"MemPar", "Memorial XX4XL",
     {{" [VHF] (", "MemVhfFo", false},
      {" [UHF] (", "MemUhfFo", false},
      {" [SHF] (", "MemShfFo", false},
      {" [50Mhz] (", "Mem50", true}}},
    {"MedPart", "Mediterraneo",
     {{" [VHF] (", "MedVhfFo", false}, {" [UHF] (", "MedUhfFo", false}, {" [SHF] (", "MedShfFo", false}}},
    {"NacPart", "Nacional V-UHF",
     {{" [VHF] (", "NacVhfFo", false}, {" [UHF] (", "NacUhfFo", false}, {" [SHF] (", "NacShfFo", false}}},
    {"IarVhfPa", "IARU Reg.1", {{" [VHF] (", "IarVhfFo", false}}},
    {"IarUhfPa", "IARU Reg.1", {{" [UHF] (", "IarUhfFo", false}, {" [SHF] (", "IarShfFo", false}}},
    {"QslVhfPa", "QSL VHF", {{" (", "QslVhfFo", false}, {" [FM] (", "QslVhfFm", false}}},
    {"AtlPar", "Atl\u00e1ntico",
     {{" [VHF] (", "AtlVhfFo", false}, {" [UHF] (", "AtlUhfFo", false}, {" [SHF] (", "AtlShfFo", false}}},
    {"CavaPar", "Pais del cava", {{" [VHF] (", "CavVhfFo", false}}},
    {"ZzzPart", "Otros",
     {{" [VHF] (", "ZzzVhfFo", false},
      {" [VHF-FM] (", "ZzzvhfFm", false},
      {" [UHF] (", "ZzzUhfFo", false},
      {" [SHF] (", "ZzzShfFo", false},
      {" [50Mhz] (", "Zzz50", true}}},
};

// The file of a table of the folder, in whatever letter case it is stored;
// empty when there is none.
QString Fichero(const WImport2& w, const QString& tabla) {
    // BuscarFichero yields no value when no file matches, and that becomes the empty text.
    return BuscarFichero(QDir(w.Path).filePath(tabla + QStringLiteral(".dbf"))).value_or(QString());
}

QString Texto(const QVariant& v) {
    // Dates are shown as dd/MM/yyyy. Any other value is shown as trimmed text.
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return vb::Trim(importacion::ComoTexto(v).toString());
}

// An exchange number as number text: a blank before a number of zero or
// more, a minus sign before a negative one. A value that is no number is
// kept as it reads; an empty one stays empty.
QVariant NumeroTexto(const QVariant& v) {
    // A null field gives an invalid QVariant, so the log field gets no value at all.
    if (v.isNull()) return {};
    // A double field is used directly. Any other type is parsed from its trimmed text: "59"
    // becomes the number 59 and then " 59", while "5A" fails and is kept as "5A".
    bool numero = v.typeId() == QMetaType::Double;
    double n = v.toDouble();
    if (!numero) {
        const QString t = vb::Trim(v.toString());
        n = t.toDouble(&numero);
        if (!numero) return t;
    }
    return vb::Str(n);
}

// The start of a contact: the time is hours times 100 plus minutes (930 is
// 09:30); a time that is no time of day gives the day's midnight.
QDateTime Inicio(const QDate& fecha, const QVariant& hora) {
    // "930" gives n = 930, hours 9 and minutes 30. "2460" gives QTime(24, 60), which is invalid,
    // so the start falls back to midnight; a negative value does the same.
    const long long n = std::llround(vb::Val(importacion::ComoTexto(hora).toString()));
    const QTime t = n >= 0 ? QTime(int(n / 100), int(n % 100)) : QTime();
    return QDateTime(fecha, t.isValid() ? t : QTime(0, 0), Qt::UTC);
}

}  // namespace

double FrecuenciaTablaURELOC(const QString& tabla) {
    // Characters 4 to 6 of the name, in capitals: "MarVhfFo" gives "VHF", and "ZzzvhfFm" also
    // gives "VHF" because of toUpper.
    const QString banda = tabla.mid(3, 3).toUpper();
    if (banda == QLatin1String("VHF")) return 144;
    if (banda == QLatin1String("UHF")) return 432;
    if (banda == QLatin1String("SHF")) return 1296;
    // Memorial's and Otros' tables of the 6 m band.
    if (tabla.mid(3) == QLatin1String("50")) return 50;
    return 0;
}

void ListarConcursosURELOC(WImport2& w) {
    for (const ConcursoURELOC& c : kConcursos) {
        const QString participantes = QString::fromLatin1(c.participantes);
        const QString fichero = Fichero(w, participantes);
        // A contest with no participant table, or an empty one, gets no line at all.
        if (fichero.isEmpty()) continue;
        LectorDbf tabla(fichero);
        if (tabla.eof()) continue;
        // The head joins the participant row's call and the contest name. A line then reads like
        // "<call> - Tacita de plata [VHF] (dd/MM/yyyy)".
        const QString cabeza = tabla.text(QStringLiteral("Indicativo")) + QStringLiteral(" - ") +
                               QString::fromUtf8(c.nombre);
        const QString fecha = Texto(tabla[QStringLiteral("Fecha")]);
        for (const Entrada& e : c.entradas) {
            const QString qso = QString::fromLatin1(e.tabla);
            // The 50 MHz tables are listed only when their file exists. Every other band is listed
            // even when its QSO table is absent.
            if (e.soloSiExiste && Fichero(w, qso).isEmpty()) continue;
            w.AnyadirLinea(cabeza + QLatin1String(e.etiqueta) + fecha + QLatin1Char(')'), qso, QString(),
                           participantes);
        }
    }
}

bool ImportarConcursoURELOC(WImport2& w, int linea) {
    const QString qso = w.IdConcurso.value(linea);
    const QString participantes = w.TablaParticipantes.value(linea);

    QString indicativo, locator;
    {
        // The block closes the participant table before the QSO table is opened. An empty table
        // leaves the call and locator empty.
        LectorDbf tabla(QDir(w.Path).filePath(participantes + QStringLiteral(".dbf")));
        if (!tabla.eof()) {
            indicativo = tabla.text(QStringLiteral("Indicativo"));
            locator = tabla.text(QStringLiteral("Locator"));
        }
    }
    // The band frequency is fixed per table, so every row of the import gets the same value.
    const double frecuencia = FrecuenciaTablaURELOC(qso);

    importacion::Importador imp;
    imp.pruebaConModo = true;
    imp.columnas = importacion::ColumnasEstandar();
    imp.camposLeidos = {QStringLiteral("C_Fecha"),    QStringLiteral("C_Hora"),     QStringLiteral("C_Indi"),
                        QStringLiteral("C_Cont_Env"), QStringLiteral("C_Cont_Rec"), QStringLiteral("C_Modo"),
                        QStringLiteral("C_Locator"),  QStringLiteral("C_Frec")};
    const QString fichero = QDir(w.Path).filePath(qso + QStringLiteral(".dbf"));
    importacion::FuenteDbf fuente(fichero);
    const LectorDbf& f = fuente.Lector();
    // The lambda captures the reader, the frequency, the call and the locator by reference. All of
    // them stay alive through ImportarFuente.
    const auto mapear = [&](DestinoImportacion& d) {
        const QVariant fecha = f[QStringLiteral("C_Fecha")];
        // A field that is not a date, or an invalid date, is reported. The row is still written,
        // with that date.
        if (fecha.typeId() != QMetaType::QDate || !fecha.toDate().isValid())
            d.ValorNoValido(QStringLiteral("C_Fecha"), fecha.toString());
        const QDate dia = fecha.toDate();
        d.Poner(QStringLiteral("FechaHora"), Inicio(dia, f[QStringLiteral("C_Hora")]));
        d.Poner(QStringLiteral("Estacion"), NormalizarIndicativo(f.text(QStringLiteral("C_Indi"))));
        d.Poner(QStringLiteral("SuRST"), NumeroTexto(f[QStringLiteral("C_Cont_Env")]));
        d.Poner(QStringLiteral("MiRST"), NumeroTexto(f[QStringLiteral("C_Cont_Rec")]));
        d.Poner(QStringLiteral("Frecuencia"), frecuencia);
        d.Poner(QStringLiteral("FrecDown"), 0.0);
        d.Poner(QStringLiteral("Modo"), f[QStringLiteral("C_Modo")]);
        d.Poner(QStringLiteral("SWL"), false);
        d.Poner(QStringLiteral("Locator"), f[QStringLiteral("C_Locator")]);
        d.Poner(QStringLiteral("IndUsado"), indicativo);
        d.Poner(QStringLiteral("MiLocator"), locator);
        // The end is the contact day's midnight, not a time taken from C_Hora.
        d.Poner(QStringLiteral("HoraFin"), QDateTime(dia, QTime(0, 0), Qt::UTC));
        d.Poner(QStringLiteral("Random"), false);
        // These ten fields are written as empty text for every row.
        for (const char* vacio : {"QSLE", "QSLR", "TipoPropa", "Nombre", "Poblacion", "Observacio", "Completado",
                                  "QSLManager", "OutPwr", "Rig"})
            d.Poner(QLatin1String(vacio), QString(""));
    };
    importacion::Pregunta pregunta;
    pregunta.nombre = qso;
    // Importado marks the window as having imported something. Vacio and No let the run go on; any
    // other result stops it.
    switch (importacion::ImportarFuente(imp, fichero, fuente, mapear, pregunta, /*finalizar=*/false)) {
    case importacion::Resultado::Importado: w.HayImportacion = true; return true;
    case importacion::Resultado::Vacio:
    case importacion::Resultado::No: return true;
    default: return false;
    }
}
