/*
 * Reads and writes the Direcc table through BDDirecc with SQL built from kColumnasDirecc. That
 * column order also fixes the order of the selected fields and of the bound values. Leer runs the
 * one-row select behind LeerEntradaDirecc. Adding and modifying bind all twelve columns from a
 * CamposDirecc. The search adds a JETLIKE filter on one column unless the pattern is only stars.
 */
#include "addresses/Direcciones.h"

#include <QStringList>

#include <algorithm>

#include "core/Globales.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "platform/VB.h"

// Both tables follow the column order, so CamposDirecc[i], kColumnasDirecc[i] and
// kLongitudesDirecc[i] all name the same column.
const std::array<const char*, kCamposDirecc> kColumnasDirecc = {
    "Indicativo", "Nombre", "QSQ", "Linea1", "Linea2", "Linea3", "Pais", "Nota", "Telefono", "Fax", "CorreoE", "URL"};
const std::array<int, kCamposDirecc> kLongitudesDirecc = {50, 50, 50, 100, 100, 100, 50, 100, 50, 50, 50, 50};

namespace {

QString ListaColumnas() {
    QStringList c;
    for (const char* n : kColumnasDirecc) c << QString::fromLatin1(n);
    return c.join(QStringLiteral(", "));
}

// Column 0 of the result is rowid, so field i is read from column i + 1. When several rows match,
// the lowest rowid wins.
std::optional<EntradaDirecc> Leer(const QString& condicion, const QVariantList& valores) {
    db::Statement st(
        BDDirecc.connection(),
        QStringLiteral("SELECT rowid, %1 FROM Direcc WHERE %2 ORDER BY rowid LIMIT 1").arg(ListaColumnas(), condicion));
    st.bindAll(valores);
    if (!st.step()) return std::nullopt;
    EntradaDirecc e;
    e.Id = st.value(0).toLongLong();
    for (int i = 0; i < kCamposDirecc; ++i) e.Campos[i] = vb::NzText(st.value(i + 1));
    return e;
}

QVariantList Valores(const CamposDirecc& campos) {
    QVariantList v;
    for (const QString& c : campos) v << db::nonNullText(c);
    return v;
}

}  // namespace

std::optional<EntradaDirecc> LeerEntradaDirecc(qint64 id, const QString& indicativo, const QString& nombre) {
    // The list shows a Null column as the empty text, so the empty text
    // finds it again. The column stays bare on the left so that its own
    // collation (letter case aside) decides the comparison.
    const QString identidad = QStringLiteral(
        "(Indicativo = ?1 OR (Indicativo IS NULL AND ?1 = '')) AND (Nombre = ?2 OR (Nombre IS NULL AND ?2 = ''))");
    const QVariantList valores{db::nonNullText(indicativo), db::nonNullText(nombre)};
    // With a row given, that exact row is tried first. If it is gone or now carries another call
    // sign or name, the lookup falls back to the first row with that call sign and name.
    if (id > 0) {
        if (auto e = Leer(identidad + QStringLiteral(" AND rowid = ?3"), valores + QVariantList{id})) return e;
    }
    return Leer(identidad, valores);
}

qint64 AnyadirEntradaDirecc(const CamposDirecc& campos) {
    BDDirecc.execute(
        QStringLiteral("INSERT INTO Direcc (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(ListaColumnas()),
        Valores(campos));
    // The new row's rowid is what later lookups and edits pass as id.
    return BDDirecc.lastInsertId();
}

bool ModificarEntradaDirecc(qint64 id, const CamposDirecc& campos) {
    QStringList asignaciones;
    for (const char* n : kColumnasDirecc) asignaciones << QString::fromLatin1(n) + QStringLiteral(" = ?");
    // The id is appended after the twelve values, so it binds to the final placeholder in the
    // rowid test.
    return BDDirecc.execute(
               QStringLiteral("UPDATE Direcc SET %1 WHERE rowid = ?").arg(asignaciones.join(QStringLiteral(", "))),
               Valores(campos) << id) > 0;
}

bool BorrarEntradaDirecc(qint64 id) {
    return BDDirecc.execute(QStringLiteral("DELETE FROM Direcc WHERE rowid = ?"), {id}) > 0;
}

// Example: "  EA4 " becomes "*EA4*".
QString PatronBusquedaDirecc(const QString& texto) { return QLatin1Char('*') + vb::Trim(texto) + QLatin1Char('*'); }

std::vector<FilaBusquedaDirecc> BuscarEntradasDirecc(const QString& patron, bool porIndicativo) {
    const QString columna = porIndicativo ? QStringLiteral("Indicativo") : QStringLiteral("Nombre");
    // A pattern of stars alone matches every entry: no test per row.
    const bool todas = std::all_of(patron.begin(), patron.end(), [](QChar c) { return c == QLatin1Char('*'); });
    db::Statement st(
        BDDirecc.connection(),
        QStringLiteral("SELECT rowid, Indicativo, Nombre FROM Direcc %1 ORDER BY %2, rowid")
            .arg(todas ? QString() : QStringLiteral("WHERE JETLIKE(IFNULL(%1, ''), ?)").arg(columna), columna));
    // Parameter 1 exists only when the WHERE clause was added.
    if (!todas) st.bind(1, patron);
    std::vector<FilaBusquedaDirecc> filas;
    while (st.step()) filas.push_back({st.value(0).toLongLong(), vb::NzText(st.value(1)), vb::NzText(st.value(2))});
    return filas;
}
