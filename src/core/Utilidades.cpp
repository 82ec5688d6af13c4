/*
 * Date, time, path and text helpers that give the same result whatever the system's regional
 * settings. Date texts go through a private day-first reader built on a regular expression, and
 * CDateInt puts a day and month check in front of it. FechaValida and HoraValida check the fixed
 * masked forms field by field. Lists are sorted by a private quicksort on a copy, so the caller's
 * list stays as it was. vb::Mid, Left and Right count positions from 1.
 */
#include "core/Utilidades.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"

namespace {

bool EsSeparador(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

// Scans from the end; -1 when there is none, so ExtraerNombreFichero's "+ 1" starts at 0 and
// returns the whole text.
qsizetype UltimoSeparador(const QString& ruta) {
    for (qsizetype i = ruta.size() - 1; i >= 0; --i)
        if (EsSeparador(ruta[i])) return i;
    return -1;
}

// The program's own date reader: day first, "/" between the date's fields,
// then optionally blanks and a time with ":" between its fields. Two-digit
// years follow the year window; "01/01/0001" is the empty date.
std::optional<QDateTime> LeerFechaDiaPrimero(const QString& texto) {
    // Compiled once; groups 1 to 3 take day, month and year, and groups 4 to 6 take hour, minute
    // and the optional seconds.
    static const QRegularExpression patron(
        QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})/([0-9]{1,4})(?: +([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2}))?)?$"));
    const QRegularExpressionMatch m = patron.match(vb::Trim(texto));
    if (!m.hasMatch()) return std::nullopt;
    const int dia = m.captured(1).toInt();
    const int mes = m.captured(2).toInt();
    const QString textoAnyo = m.captured(3);
    int anyo = textoAnyo.toInt();
    // Only one- or two-digit years go through the window; a four-digit "0098" stays 98 and is
    // refused further down, because it is below 100.
    if (textoAnyo.size() <= 2) anyo = vb::FourDigitYear(anyo);
    const int hora = m.captured(4).toInt();
    const int minuto = m.captured(5).toInt();
    const int segundo = m.captured(6).toInt();

    // Time groups that did not match capture empty text, which toInt reads as 0, so a date alone
    // gives midnight; "25:00" makes the time invalid.
    const QTime t(hora, minuto, segundo);
    if (!t.isValid()) return std::nullopt;
    QDate d;
    // Year 1 survives to this test only when it was written with three or four digits, because
    // shorter years have already passed through the window.
    if (anyo == 1 && dia == 1 && mes == 1)
        d = QDate::fromString(QString::fromLatin1(db::kEmptyDate).left(10), Qt::ISODate);
    else if (anyo >= 100)
        d = QDate(anyo, mes, dia);
    // A default QDate is invalid, so years 2 to 99 fail here, and so does an impossible day such
    // as 31/04.
    if (!d.isValid()) return std::nullopt;
    // UTC, so no daylight-saving rule can shift the time that was read.
    return QDateTime(d, t, Qt::UTC);
}

// Gregorian rule: 1900 is not a leap year, 2000 is.
bool EsBisiesto(int anyo) { return (anyo % 4 == 0 && anyo % 100 != 0) || anyo % 400 == 0; }

// Swapping the operands lets one comparison serve both orders; QString's "<" compares UTF-16 code
// units.
bool Antes(const QString& a, const QString& b, bool descendente) { return descendente ? b < a : a < b; }

// The quicksort of OrdenarTramo, on the caller's copy. It recurses into the
// shorter part and loops over the longer, which sorts the same ranges as the
// plain two-call form but keeps the stack shallow.
void OrdenarEnSitio(QStringList& v, int lo, int hi, bool descendente) {
    while (lo < hi) {
        // The pivot is copied because the swaps move the elements. nearbyint rounds half to even
        // by default: lo 0 and hi 3 give index 2.
        const QString pivote = v[int(std::nearbyint((lo + hi) / 2.0))];
        int i = lo;
        int j = hi;
        // Hoare partition: the inner loops stop at elements equal to the pivot, which keeps i and
        // j inside lo to hi.
        while (i <= j) {
            while (Antes(v[i], pivote, descendente)) ++i;
            while (Antes(pivote, v[j], descendente)) --j;
            if (i <= j) {
                v.swapItemsAt(i, j);
                ++i;
                --j;
            }
        }
        // Recursing only into the smaller part bounds the stack depth by about log2 of the range
        // length.
        if (j - lo < hi - i) {
            if (lo < j) OrdenarEnSitio(v, lo, j, descendente);
            lo = i;
        } else {
            if (i < hi) OrdenarEnSitio(v, i, hi, descendente);
            hi = j;
        }
    }
}

}  // namespace

QDateTime CDateInt(const QString& fecha) {
    const QString dia = vb::Left(fecha, 2);
    const QString mes = vb::Mid(fecha, 4, 2);
    // Day and month are compared as two-character text; with two digits that order matches the
    // numbers, so "01" to "31" pass and "32" fails.
    const bool diaValido = vb::IsNumeric(dia) && dia > QLatin1String("00") && dia < QLatin1String("32");
    const bool mesValido = vb::IsNumeric(mes) && mes > QLatin1String("00") && mes < QLatin1String("13");
    if (!diaValido || !mesValido) {
        vb::MsgBox(QStringLiteral("Wrong Day/Month received in function CDateInt (") + dia + QLatin1Char('/') + mes +
                       QStringLiteral(") . Please report this to the author."),
                   vb::vbCritical + vb::vbOKOnly, ObtenerTexto(QStringLiteral("Atencion")));
        // Going on would hand the caller a date other than the one meant.
        throw vb::Error(vb::ErrTypeMismatch, QStringLiteral("Type mismatch"));
    }
    // The field check lets 31/02 through; the reader refuses it through its invalid QDate, and the
    // second throw reports it.
    const std::optional<QDateTime> valor = LeerFechaDiaPrimero(fecha);
    if (!valor) throw vb::Error(vb::ErrTypeMismatch, QStringLiteral("Type mismatch"));
    return *valor;
}

QString FechaATexto(const QDateTime& fecha, const QString& formato) {
    QString texto = vb::Format(fecha, formato);
    // Any non-digit, blanks included, becomes "/": "05-06-2024" gives "05/06/2024".
    for (QChar& c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) c = QLatin1Char('/');
    return texto;
}

bool EsFechaVacia(const QDateTime& fecha) {
    // Computed once from the first ten characters of db::kEmptyDate.
    static const QDate kDiaCero = QDate::fromString(QString::fromLatin1(db::kEmptyDate).left(10), Qt::ISODate);
    return !fecha.isValid() || fecha.date() == kDiaCero;
}

QString CompletarFecha(const QString& fecha) {
    // Year positions are 7 to 10. "_" at 8 with a digit at 7 means one typed digit, so
    // "05/06/8___" gives the year "08".
    const QString anyo = (vb::Mid(fecha, 8, 1) == QLatin1String("_") && vb::Mid(fecha, 7, 1) != QLatin1String("_"))
                             ? QLatin1Char('0') + vb::Mid(fecha, 7, 1)
                             : vb::Mid(fecha, 7, 2);
    // "_" sorts after "9", so a year that was never typed ("__") fails this test and the text
    // comes back unchanged.
    if (vb::Right(fecha, 2) == QLatin1String("__") && anyo >= QLatin1String("00") && anyo <= QLatin1String("99")) {
        const int siglo = vb::FourDigitYear(int(vb::Val(anyo))) / 100;
        return vb::Left(fecha, 6) + QString::number(siglo) + anyo;
    }
    return fecha;
}

QString CompletarAnyo(const QString& anyo) {
    // Val reads the leading number: "98" gives "1998" and "30" gives "1930"; "15" gives "2015",
    // and "5" gives "2005" once Str's leading blank is trimmed.
    const double valor = vb::Val(anyo);
    if (valor >= 100) return anyo;
    if (valor >= 30) return QStringLiteral("19") + anyo;
    const QString cifras = vb::Trim(vb::Str(valor));
    if (valor >= 10) return QStringLiteral("20") + cifras;
    return QStringLiteral("200") + cifras;
}

bool FechaValida(const QString& fecha) {
    // The length check comes first so that indexes 2 and 5 are in range.
    if (fecha.size() != 10 || fecha[2] != QLatin1Char('/') || fecha[5] != QLatin1Char('/')) return false;
    const QString textoDia = vb::Mid(fecha, 1, 2);
    const QString textoMes = vb::Mid(fecha, 4, 2);
    const QString textoAnyo = vb::Mid(fecha, 7, 4);
    if (!vb::IsNumeric(textoDia) || !vb::IsNumeric(textoMes) || !vb::IsNumeric(textoAnyo)) return false;
    const double dia = vb::Val(textoDia);
    const double mes = vb::Val(textoMes);
    const double anyo = vb::Val(textoAnyo);
    // The engine's dates start in the year 100; "01/01/0001" is the text of
    // the empty date, never a contact's.
    if (anyo < 100) return false;
    double maximo = 0;
    if (mes == 1 || mes == 3 || mes == 5 || mes == 7 || mes == 8 || mes == 10 || mes == 12)
        maximo = 31;
    else if (mes == 4 || mes == 6 || mes == 9 || mes == 11)
        maximo = 30;
    else if (mes == 2)
        maximo = (anyo == std::floor(anyo) && EsBisiesto(int(anyo))) ? 29 : 28;
    else
        return false;
    return dia >= 1 && dia <= maximo;
}

bool HoraValida(const QString& hora) {
    // The length must be exactly 5, so "9:30" is refused; hours need two digits.
    if (hora.size() != 5 || hora[2] != QLatin1Char(':')) return false;
    const QString textoHora = vb::Mid(hora, 1, 2);
    const QString textoMinuto = vb::Mid(hora, 4, 2);
    if (!vb::IsNumeric(textoHora) || !vb::IsNumeric(textoMinuto)) return false;
    const double h = vb::Val(textoHora);
    const double m = vb::Val(textoMinuto);
    return h >= 0 && h <= 23 && m >= 0 && m <= 59;
}

QString SiAIdioma(const QString& respuesta) {
    // Any case of "si" is matched, and the result is upper-case; only English changes the word.
    if (vb::UCase(respuesta) == QLatin1String("SI")) return Idioma == 2 ? QStringLiteral("YES") : QStringLiteral("SI");
    return respuesta;
}

QString YesASi(const QString& respuesta) {
    if (vb::UCase(respuesta) == QLatin1String("YES")) return QStringLiteral("SI");
    return respuesta;
}

QString ComaAPunto(const QString& numero) {
    QString texto = numero;
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    return texto;
}

QString QuitarBarraFinal(const QString& ruta) {
    if (!ruta.isEmpty() && EsSeparador(ruta.back())) return ruta.left(ruta.size() - 1);
    return ruta;
}

QString ExtraerDir(const QString& ruta) {
    const qsizetype i = UltimoSeparador(ruta);
    // "i <= 0" also covers a path such as "\dir", which gives the same empty result as a path with
    // no separator.
    return i <= 0 ? QString() : ruta.left(i);
}

QString ExtraerNombreFichero(const QString& ruta) { return ruta.mid(UltimoSeparador(ruta) + 1); }

QString QuitarExtension(const QString& fichero) {
    // The first dot counts, so "a.b.txt" gives "a".
    const qsizetype i = fichero.indexOf(QLatin1Char('.'));
    return i < 0 ? fichero : fichero.left(i);
}

QString CortarEnNulo(const QString& texto) {
    const qsizetype i = texto.indexOf(QChar(0));
    return vb::Trim(i < 0 ? texto : texto.left(i));
}

QString DoblarAmpersand(const QString& texto) {
    QString doblado = texto;
    doblado.replace(QLatin1Char('&'), QLatin1String("&&"));
    return doblado;
}

bool SoloLetras(const QString& texto) {
    for (const QChar c : vb::UCase(texto))
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char(' '))) return false;
    return true;
}

QString ExtraerCampo(int n, const QString& texto) {
    // A text with no ";" comes back whole, whatever n is.
    if (!texto.contains(QLatin1Char(';'))) return texto;
    if (n < 1) return QString();
    qsizetype desde = 0;  // just after the (k-1)-th ";"
    // "a;b;c" with n = 2: the first ";" sits at 1, desde becomes 2, the next ";" sits at 3, giving
    // "b". With n = 3 no ";" is left and the tail "c" is returned; with n = 4 the result is empty.
    for (int k = 1; k <= n; ++k) {
        const qsizetype punto = texto.indexOf(QLatin1Char(';'), desde);
        if (punto < 0) return k == n ? texto.mid(desde) : QString();
        if (k == n) return texto.mid(desde, punto - desde);
        desde = punto + 1;
    }
    return QString();
}

QString FormatearNroSerie(int numero) { return vb::Format(numero, QStringLiteral("000")); }

QStringList OrdenarLista(const QStringList& lista, const QString& orden) {
    // An empty list gives hi = -1, so no sorting happens.
    return OrdenarTramo(lista, 0, int(lista.size()) - 1, orden);
}

QStringList OrdenarTramo(const QStringList& lista, int primero, int ultimo, const QString& orden) {
    QStringList copia = lista;
    // The range is clamped to the list; when primero is past ultimo the copy comes back unsorted.
    const int lo = std::max(primero, 0);
    const int hi = std::min(ultimo, int(copia.size()) - 1);
    OrdenarEnSitio(copia, lo, hi, orden == QLatin1String("Descendente"));
    return copia;
}
