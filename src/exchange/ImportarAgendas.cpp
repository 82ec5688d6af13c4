#include <QDir>
#include <QStringList>

#include <array>

#include "addresses/Direcciones.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/ImportacionesDbf.h"
#include "exchange/LectorDbf.h"
#include "platform/MsgBox.h"

// The address books of the earlier version (direcc.dbf) and of URELIB and
// HAM (agenda.dbf): one procedure, the books' differences in one table.

namespace {

struct Libro {
    const char* fichero;
    // The names the first two fields must have, or the number of fields
    // the table must have.
    std::array<const char*, 2> primeros;
    int campos;
    const char* claveFormato;
    const char* campoIndicativo;
    // A book of one row whose call sign the address book holds counts as
    // imported.
    bool unaFilaImportada;
    // The fields of each column of Direcc, in its order: none gives the
    // empty text, two are joined by "-" (and absent when either is).
    std::array<QStringList, kCamposDirecc> columnas;
};

const Libro& LibroDe(Agenda agenda) {
    static const Libro marel{"direcc.dbf",
                             {"INDICATI", "WHO_IS_WHO"},
                             0,
                             "FormatoDireccMal",
                             "INDICATI",
                             false,
                             {QStringList{"INDICATI"}, {"NOMBRE"}, {"WHO_IS_WHO"}, {"DIREC_L1"}, {"DIREC_L2"},
                              {"DIREC_L3"}, {"PAIS"}, {"NOTA"}, {"TELEFONO"}, {"FAX"}, {}, {}}};
    static const Libro urelib{"agenda.dbf",
                              {nullptr, nullptr},
                              10,
                              "FormatoDireccURELIBMal",
                              "AGE1",
                              true,
                              {QStringList{"AGE1"}, {"AGE2"}, {}, {"AGE3"}, {"AGE4", "AGE5"}, {}, {"AGE6"}, {"AGE8"},
                               {"AGE7"}, {}, {"AGE9"}, {}}};
    static const Libro ham{"agenda.dbf",
                           {"AGE1", "AGE2"},
                           0,
                           "FormatoAgendaHAMMal",
                           "AGE1",
                           true,
                           {QStringList{"AGE1"}, {"AGE2"}, {}, {"AGE3"}, {"AGE4"}, {"AGE5"}, {"AGE6"}, {"AGE8"},
                            {"AGE7"}, {}, {}, {}}};
    switch (agenda) {
    case Agenda::Marel: return marel;
    case Agenda::URELIB: return urelib;
    case Agenda::HAM: break;
    }
    return ham;
}

QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

bool FormatoCorrecto(const Libro& libro, const LectorDbf& f) {
    if (libro.campos > 0) return f.fieldCount() == libro.campos;
    for (int i = 0; i < 2; ++i)
        if (f.fieldName(i).toUpper() != QLatin1String(libro.primeros[size_t(i)])) return false;
    return true;
}

// The call sign of the current row as the address book stores it.
QString Indicativo(const Libro& libro, const LectorDbf& f) {
    return CortarTexto(importacion::ComoTexto(f.field(QLatin1String(libro.campoIndicativo))).toString(),
                       kLongitudesDirecc[0]);
}

bool EnLaAgenda(const QString& indicativo) {
    db::Statement st(BDDirecc.connection(), QStringLiteral("SELECT 1 FROM Direcc WHERE Indicativo = ? LIMIT 1"));
    st.bind(1, indicativo);
    return st.step();
}

// Whether the first rows are in the address book already: row 1, and row 2
// when there is one (a one-row book as the book's rule says).
bool YaImportada(const Libro& libro, LectorDbf& f) {
    f.moveFirst();
    if (!EnLaAgenda(Indicativo(libro, f))) return false;
    f.moveNext();
    if (f.eof()) return libro.unaFilaImportada;
    return EnLaAgenda(Indicativo(libro, f));
}

QVariant Columna(const LectorDbf& f, const QStringList& campos) {
    if (campos.isEmpty()) return QString("");
    QStringList partes;
    for (const QString& c : campos) {
        const QVariant v = importacion::ComoTexto(f.field(c));
        if (v.isNull()) return {};
        partes << v.toString();
    }
    return partes.join(QLatin1Char('-'));
}

}  // namespace

importacion::Resultado ImportarAgenda(Agenda agenda, const QString& carpeta) {
    const Libro& libro = LibroDe(agenda);
    LectorDbf f(QDir(carpeta).filePath(QLatin1String(libro.fichero)));
    const QString nombre = QDir::toNativeSeparators(f.path());
    if (f.recordCount() == 0) return importacion::Resultado::Vacio;
    if (!FormatoCorrecto(libro, f)) {
        vb::MsgBox(T(libro.claveFormato), vb::vbExclamation, T("Atencion"));
        return importacion::Resultado::FormatoMal;
    }
    for (const QStringList& campos : libro.columnas)
        for (const QString& c : campos)
            if (f.fieldIndex(c) < 0)
                throw vb::Error::FromText(vb::ErrTypeMismatch, QStringLiteral("ImportacionFaltaCampo"), {nombre, c});
    if (YaImportada(libro, f) &&
        vb::MsgBox(T("DireccYaImport"), vb::vbYesNo | vb::vbQuestion, T("Atencion")) != vb::vbYes)
        return importacion::Resultado::No;

    CierreEstado cierre;
    WEstado& estado = WEstado::Instancia();
    const int filas = f.recordCount();
    estado.Show();
    estado.SetLabel1(T("ImportandoDirecc"));
    estado.SetMaximum(filas);
    estado.SetValue(0);
    estado.Refresh();

    QStringList nombres, marcas;
    for (const char* c : kColumnasDirecc) {
        nombres << QLatin1String(c);
        marcas << QStringLiteral("?");
    }
    db::Transaction transaccion(BDDirecc);
    int guardadas = 0;
    {
        db::Statement insercion(BDDirecc.connection(), QStringLiteral("INSERT INTO Direcc (%1) VALUES (%2)")
                                                           .arg(nombres.join(QStringLiteral(", ")),
                                                                marcas.join(QStringLiteral(", "))));
        int fila = 0, dibujado = 0;
        for (f.moveFirst(); !f.eof(); f.moveNext()) {
            ++fila;
            const QVariant indicativo = f.field(QLatin1String(libro.campoIndicativo));
            // Rows without a call sign and the book's own built-in entry.
            if (!indicativo.isNull() && importacion::ComoTexto(indicativo).toString() != QLatin1String(kEntradaIncorporada)) {
                insercion.reset();
                for (int i = 0; i < kCamposDirecc; ++i) {
                    const QString valor = Columna(f, libro.columnas[size_t(i)]).toString();
                    insercion.bind(i + 1, db::nonNullText(CortarTexto(valor, kLongitudesDirecc[size_t(i)])));
                }
                try {
                    insercion.run();
                } catch (const vb::Error& e) {
                    throw vb::Error::FromText(e.number(), QStringLiteral("ImportacionFilaNoGuardada"),
                                              {nombre, QString::number(fila), e.description()});
                }
                ++guardadas;
            }
            estado.SetValue(fila);
            // The window is drawn again only when the bar has moved.
            if (const int paso = importacion::PasoDeProgreso(fila, filas); paso != dibujado) {
                dibujado = paso;
                estado.Refresh();
            }
        }
    }
    transaccion.commit();
    return guardadas > 0 ? importacion::Resultado::Importado : importacion::Resultado::Vacio;
}
