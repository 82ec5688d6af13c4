/*
 * Keeps the QSL print queue, table ColaQSLs of BDLog: it adds rows from the texts of a window or
 * from the stored bytes of a contact, reads them back in one of three orders, counts them and
 * deletes them. Rows are written through EscritorCola, whose one cached INSERT takes the eleven
 * columns in a fixed order. Every change to more than one row runs inside one db::Transaction,
 * committed only after the last row. Dates are stored as "YYYY-MM-DD HH:MM:SS" text, built digit
 * by digit when the input has the usual form, and FechaDeColumna reads them back the same way. The
 * readers share kColumnasCola, and DatosDeFila depends on its column positions.
 */
#include "qsl/ColaQSL.h"

#include <QDate>

#include <initializer_list>

#include "core/Globales.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "core/Utilidades.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "qsl/WAvisoCola.h"

namespace {

// An end time is given when its text holds a digit: the empty text, an
// empty masked box ("__:__") and what a masked box reads through text()
// (":") all mean no end time, never 00:00.
bool HayHora(const QString& hora) {
    for (const QChar c : hora)
        if (c.isDigit()) return true;
    return false;
}

// A text with no number at its start, the empty text included, gives 0, so a blank frequency box
// is stored as 0.
double Numero(const QString& texto) { return vb::Val(ComaAPunto(texto)); }

// The seconds are always ":00", so "14:30" becomes "DD/MM/YYYY 14:30:00" before the general date
// reader sees it.
QDateTime FechaYHora(const QString& fecha, const QString& hora) {
    return CDateInt(fecha + QLatin1Char(' ') + hora + QStringLiteral(":00"));
}

// Each position must lie inside s. Callers check the length before calling, and this only tests
// for ASCII '0' to '9'.
bool Digitos(const QString& s, std::initializer_list<int> posiciones) {
    for (const int i : posiciones)
        if (s.at(i) < QLatin1Char('0') || s.at(i) > QLatin1Char('9')) return false;
    return true;
}

// Two ASCII digits already checked by Digitos, read as a number: "07" gives 0*10+7 = 7.
int Numero2(const QString& s, int i) { return (s.at(i).unicode() - '0') * 10 + (s.at(i + 1).unicode() - '0'); }

// The stored text of FechaYHora. A whole "DD/MM/YYYY" date of a four-digit
// year and an "HH:MM" time, the form every window queues, are turned into
// it digit by digit (reading them as dates costs more than storing the
// row); anything else goes through FechaYHora, which also refuses what is
// not a date.
QVariant FechaYHoraGuardada(const QString& fecha, const QString& hora) {
    if (fecha.size() == 10 && hora.size() == 5 && fecha.at(2) == QLatin1Char('/') && fecha.at(5) == QLatin1Char('/') &&
        hora.at(2) == QLatin1Char(':') && Digitos(fecha, {0, 1, 3, 4, 6, 7, 8, 9}) && Digitos(hora, {0, 1, 3, 4})) {
        // The year is read as two pairs: "1987" gives 19*100+87 = 1987.
        const int anyo = Numero2(fecha, 6) * 100 + Numero2(fecha, 8);
        // The year floor of 1000 keeps a year such as "0001" on the general path. QDate refuses a
        // day the month lacks, such as 31/04, and the time must be at most 23:59.
        if (anyo >= 1000 && QDate(anyo, Numero2(fecha, 3), Numero2(fecha, 0)).isValid() && Numero2(hora, 0) < 24 &&
            Numero2(hora, 3) < 60) {
            QString guardada;
            // 19 is the length of "YYYY-MM-DD HH:MM:SS".
            guardada.reserve(19);
            // The fields are reordered from day-month-year to year-month-day, so "DD/MM/YYYY" and
            // "HH:MM" give "YYYY-MM-DD HH:MM:00".
            guardada.append(QStringView(fecha).mid(6, 4))
                .append(QLatin1Char('-'))
                .append(QStringView(fecha).mid(3, 2))
                .append(QLatin1Char('-'))
                .append(QStringView(fecha).left(2))
                .append(QLatin1Char(' '))
                .append(hora)
                .append(QLatin1String(":00"));
            return guardada;
        }
    }
    return FechaYHora(fecha, hora);
}

void Anyadir(db::Statement& insertar, const ContactoCola& c) {
    // The statement is reused for every row, so the previous run must be reset before new values
    // are bound.
    insertar.reset();
    insertar.bind(1, db::nonNullText(c.Indicativo));
    insertar.bind(2, FechaYHoraGuardada(c.Fecha, c.Hora));
    // The end takes the start's date even when its time is earlier, so 23:50 to 00:10 is stored as
    // an end before the start.
    insertar.bind(3, HayHora(c.HoraFin) ? FechaYHoraGuardada(c.Fecha, c.HoraFin) : QVariant());
    insertar.bind(4, db::nonNullText(c.RST));
    // Frequencies are bound as numbers, not as texts.
    insertar.bind(5, Numero(c.Frecuencia));
    insertar.bind(6, Numero(c.FrecDown));
    insertar.bind(7, db::nonNullText(c.Modo));
    insertar.bind(8, db::nonNullText(c.SuLocator));
    insertar.bind(9, db::nonNullText(c.MiLocator));
    insertar.bind(10, db::nonNullText(c.Propa));
    insertar.bind(11, db::nonNullText(c.Observaciones));
    insertar.run();
}

}  // namespace

// The single contact is viewed as a span of one, so it goes through the same transaction path.
void AnyadirAColaQSLs(const ContactoCola& contacto) { AnyadirAColaQSLs(std::span<const ContactoCola>(&contacto, 1)); }

void AnyadirAColaQSLs(std::span<const ContactoCola> contactos) {
    // The writer is made inside the transaction. When one Anyadir throws, commit is never reached,
    // so no row of the call remains, as the header states.
    db::Transaction t(BDLog);
    EscritorCola escritor;
    for (const ContactoCola& c : contactos) escritor.Anyadir(c);
    t.commit();
}

// The column order here is the parameter order 1 to 11 that both Anyadir and AnyadirGuardado bind.
EscritorCola::EscritorCola()
    : insertar_(BDLog.cached(QStringLiteral(
          "INSERT INTO ColaQSLs (Indicativo, FechaHora, FechaHoraFin, RST, Frecuencia, FrecDown, Modo, SuLocator, "
          "MiLocator, Propa, Observaciones) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))) {}

void EscritorCola::Anyadir(const ContactoCola& c) { ::Anyadir(insertar_, c); }

// cual is 0 for Frecuencia and 1 for FrecDown. The value is rounded to three decimals and read
// back through the same conversion as a window's text: 7.0251234 gives "7.025", which gives 7.025.
// The starting pair (0, 0) is already correct for 0 MHz.
double EscritorCola::Frecuencia(int cual, double mhz) {
    if (mhz != ultimaFrecuencia_[cual]) {
        ultimaFrecuencia_[cual] = mhz;
        ultimoValor_[cual] = Numero(QString::number(mhz, 'f', 3));
    }
    return ultimoValor_[cual];
}

bool EscritorCola::AnyadirGuardado(const ContactoGuardadoCola& g) {
    // The widths count bytes of UTF-8, so a text with accented letters can be refused below its
    // width in characters. It is then queued through ContactoCola.
    for (const auto& [texto, ancho] : {std::pair{g.Estacion, 50}, {g.SuRST, 8}, {g.Modo, 4}, {g.Locator, 6},
                                       {g.MiLocator, 6}, {g.TipoPropa, 3}, {g.Observacio, 70}})
        if (texto.size() > ancho) return false;
    // "YYYY-MM-DD HH:MM:SS" of a real date and time, in ASCII.
    const auto fechaGuardada = [](QByteArrayView f) {
        // Checks the fixed positions of "YYYY-MM-DD HH:MM:SS" before any digit is read.
        if (f.size() != 19 || f[4] != '-' || f[7] != '-' || f[10] != ' ' || f[13] != ':' || f[16] != ':') return false;
        for (const int i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18})
            if (f[i] < '0' || f[i] > '9') return false;
        const auto n = [&](int i, int k) { return QByteArrayView(f.data() + i, k).toInt(); };
        // This uses the same year floor and range checks as the window path, so both paths accept
        // the same dates.
        return n(0, 4) >= 1000 && QDate(n(0, 4), n(5, 2), n(8, 2)).isValid() && n(11, 2) < 24 && n(14, 2) < 60;
    };
    // Every refusal returns before reset or bind, so a refused contact leaves the statement
    // untouched.
    if (!fechaGuardada(g.FechaHora)) return false;
    // The end time stored on its own day, read as a time of the start's day.
    QByteArray fin;
    // An empty value and the database's empty date both mean no end time, and FechaHoraFin is then
    // bound as Null.
    if (!g.HoraFin.isEmpty() && g.HoraFin != QByteArrayView(db::kEmptyDate)) {
        if (!fechaGuardada(g.HoraFin)) return false;
        // The start's "YYYY-MM-DD " is joined to the end's "HH:MM": start "...-DD 10:15:42" and
        // end "... 11:20:05" give "...-DD 11:20:00".
        fin = g.FechaHora.first(11).toByteArray() + g.HoraFin.sliced(11, 5).toByteArray() + QByteArrayLiteral(":00");
    }
    // The seconds are dropped: "10:15:42" is stored as "10:15:00", the same minute precision as
    // the window path.
    const QByteArray inicio = g.FechaHora.first(16).toByteArray() + QByteArrayLiteral(":00");
    insertar_.reset();
    insertar_.bindUtf8(1, g.Estacion);
    insertar_.bindUtf8(2, inicio);
    if (fin.isEmpty())
        insertar_.bind(3, QVariant());
    else
        insertar_.bindUtf8(3, fin);
    insertar_.bindUtf8(4, g.SuRST);
    insertar_.bind(5, Frecuencia(0, g.Frecuencia));
    insertar_.bind(6, Frecuencia(1, g.FrecDown));
    insertar_.bindUtf8(7, g.Modo);
    insertar_.bindUtf8(8, g.Locator);
    insertar_.bindUtf8(9, g.MiLocator);
    insertar_.bindUtf8(10, g.TipoPropa);
    insertar_.bindUtf8(11, g.Observacio);
    insertar_.run();
    return true;
}

ContactoCola EtiquetaEnBlancoCola() {
    ContactoCola c;
    c.Indicativo = ObtenerTexto(QStringLiteral("EtiquetaEnBlanco"));
    // The year 0001 is below the fast path's floor of 1000, so this date goes through the general
    // reader.
    c.Fecha = QStringLiteral("01/01/0001");
    c.Hora = QStringLiteral("00:00");
    // "00:00" holds digits, so the blank label's end time is stored, not left Null.
    c.HoraFin = QStringLiteral("00:00");
    return c;
}

void MostrarAvisoCola() {
    bool sacarAviso = false;
    {
        db::Statement st(BDConfig.connection(), QStringLiteral("SELECT SacarAvisoCola FROM Configuracion"));
        if (!st.step()) {
            vb::MsgBox(QStringLiteral("Configuration record missing"), vb::vbCritical | vb::vbOKOnly,
                       QStringLiteral("Configuration error"));
            TerminarPrograma();
        }
        // Any nonzero value of SacarAvisoCola means the notice is shown.
        sacarAviso = st.value(0).toLongLong() != 0;
    }
    if (sacarAviso) vb::Instance<WAvisoCola>().ShowModal();
}

bool AnyadirAColaQSLsYAvisar(std::span<const ContactoCola> contactos) {
    try {
        AnyadirAColaQSLs(contactos);
    } catch (const db::Error& e) {
        InformarErrorCola(e);
        return false;
    }
    MostrarAvisoCola();
    return true;
}

void InformarErrorCola(const db::Error& error) {
    vb::MsgBox(ObtenerTexto(QStringLiteral("ErrorColaQSL")) + QLatin1Char('\n') + error.description(),
               vb::vbExclamation, ObtenerTexto(QStringLiteral("Atencion")));
}

OrdenCola OrdenDeCodigo(const QString& codigo) {
    // Codes other than "F" and "I" fall to Banda.
    if (codigo == QLatin1String("F")) return OrdenCola::Fecha;
    if (codigo == QLatin1String("I")) return OrdenCola::Indicativo;
    return OrdenCola::Banda;
}

QString CodigoDeOrden(OrdenCola orden) {
    switch (orden) {
        case OrdenCola::Fecha:
            return QStringLiteral("F");
        case OrdenCola::Indicativo:
            return QStringLiteral("I");
        case OrdenCola::Banda:
            break;
    }
    // Banda and any value outside the enum give "B", which OrdenDeCodigo reads back as Banda.
    return QStringLiteral("B");
}

namespace {

// The trailing blank lets an ORDER BY or WHERE clause be appended. NroRegistro is column 0 and the
// others are 1 to 11, as DatosDeFila reads them.
const QString kColumnasCola = QStringLiteral(
    "SELECT NroRegistro, Indicativo, FechaHora, FechaHoraFin, RST, Frecuencia, FrecDown, Modo, SuLocator, MiLocator, "
    "Propa, Observaciones FROM ColaQSLs ");

// A date-time column as the statement reads it. The form the queue stores,
// "YYYY-MM-DD HH:MM:SS", is read straight from its digits: reading every
// row's dates through the general conversion costs more than the row.
QDateTime FechaDeColumna(const db::Statement& st, int i) {
    const QString t = st.text(i);
    // A non-digit gives -1, which makes the QDate or QTime below invalid.
    const auto digitos = [&](int desde, int n) {
        int v = 0;
        for (int k = desde; k < desde + n; ++k) {
            const char16_t c = t.at(k).unicode();
            if (c < u'0' || c > u'9') return -1;
            v = v * 10 + (c - u'0');
        }
        return v;
    };
    if (t.size() == 19 && t.at(4) == QLatin1Char('-') && t.at(7) == QLatin1Char('-') && t.at(10) == QLatin1Char(' ') &&
        t.at(13) == QLatin1Char(':') && t.at(16) == QLatin1Char(':')) {
        const QDate fecha(digitos(0, 4), digitos(5, 2), digitos(8, 2));
        const QTime hora(digitos(11, 2), digitos(14, 2), digitos(17, 2));
        // The year test rejects a year field holding a non-digit, which would otherwise reach
        // QDate as -1. Any other form is left to the statement's own conversion.
        if (digitos(0, 4) > 0 && fecha.isValid() && hora.isValid()) return QDateTime(fecha, hora, Qt::UTC);
    }
    return st.value(i).toDateTime();
}

// A Null text column, which only a foreign writer leaves, reads as empty.
qsl::DatosCola DatosDeFila(const db::Statement& st) {
    qsl::DatosCola d;
    d.Indicativo = st.value(1).toString();
    d.FechaHora = FechaDeColumna(st, 2);
    // A Null end leaves FechaHoraFin as DatosCola sets it, never a converted Null.
    if (!st.isNull(3)) d.FechaHoraFin = FechaDeColumna(st, 3);
    d.RST = st.value(4).toString();
    d.Frecuencia = st.value(5).toDouble();
    d.FrecDown = st.value(6).toDouble();
    d.Modo = st.value(7).toString();
    d.SuLocator = st.value(8).toString();
    d.MiLocator = st.value(9).toString();
    d.Propa = st.value(10).toString();
    d.Observaciones = st.value(11).toString();
    return d;
}

QString OrdenSql(OrdenCola orden) {
    switch (orden) {
        case OrdenCola::Fecha:
            // NroRegistro as the second key gives rows with equal keys one fixed order, so the
            // list and the printers agree.
            return QStringLiteral("ORDER BY FechaHora, NroRegistro");
        case OrdenCola::Indicativo:
            return QStringLiteral("ORDER BY Indicativo, NroRegistro");
        case OrdenCola::Banda:
            break;
    }
    return QStringLiteral("ORDER BY Frecuencia, NroRegistro");
}

}  // namespace

std::vector<FilaCola> LeerColaQSLs(OrdenCola orden) {
    std::vector<FilaCola> filas;
    LectorColaQSLs lector(orden);
    FilaCola fila;
    while (lector.Siguiente(fila)) filas.push_back(std::move(fila));
    return filas;
}

LectorColaQSLs::LectorColaQSLs(OrdenCola orden)
    : st_(std::make_unique<db::Statement>(BDLog.connection(), kColumnasCola + OrdenSql(orden))) {}

LectorColaQSLs::~LectorColaQSLs() = default;

bool LectorColaQSLs::Siguiente(FilaCola& fila) {
    if (!st_->step()) return false;
    // Column 0 is the id, and DatosDeFila reads columns 1 to 11.
    fila = {st_->value(0).toLongLong(), DatosDeFila(*st_)};
    return true;
}

int CuentaColaQSLs() { return BDLog.scalar(QStringLiteral("SELECT COUNT(*) FROM ColaQSLs")).toInt(); }

std::optional<qsl::DatosCola> LeerFilaCola(qint64 nroRegistro) {
    db::Statement& st = BDLog.cached(kColumnasCola + QStringLiteral("WHERE NroRegistro = ?"));
    // The cached statement may be left from an earlier call, so it is reset before binding.
    st.reset();
    st.bind(1, nroRegistro);
    if (!st.step()) return std::nullopt;
    qsl::DatosCola d = DatosDeFila(st);
    // The reset after the one row ends the query, so the cached statement is not left in the
    // middle of its results.
    st.reset();
    return d;
}

void BorrarDeColaQSLs(std::span<const qint64> nrosRegistro) {
    db::Transaction t(BDLog);
    // Deleting an id with no row affects nothing, so absent ids pass silently.
    db::Statement& borrar = BDLog.cached(QStringLiteral("DELETE FROM ColaQSLs WHERE NroRegistro = ?"));
    for (const qint64 nro : nrosRegistro) {
        borrar.reset();
        borrar.bind(1, nro);
        borrar.run();
    }
    t.commit();
}

void VaciarColaQSLs() {
    db::Transaction t(BDLog);
    // The whole table is emptied inside a transaction, committed only when the DELETE succeeds.
    BDLog.execute(QStringLiteral("DELETE FROM ColaQSLs"));
    t.commit();
}
