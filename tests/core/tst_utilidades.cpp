/*
 * Tests the shared helpers of the core layer: reading and writing dates and times, yes/no text in
 * the language held by the global Idioma, path and text helpers, field extraction, serial numbers
 * and list sorting. initTestCase sets TZ to a zone with a summer-time gap, opens BDTablas in a
 * ProgramFolder and installs a message responder that records each message box and answers vbOK,
 * so failures shown as boxes can be checked without a user; cleanupTestCase undoes these steps in
 * reverse. init and cleanup reset Idioma, the recorded messages and the locale around each test
 * function. Most data tables start rows with FILA, which supplies the locale column, and the test
 * functions apply it with PonerLocale before calling the helper.
 */
#include <QtTest>

#include <algorithm>
#include <ctime>
#include <random>

#include "LocalesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/Utilidades.h"
#include "db/Database.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"

class TestUtilidades : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void cdateint_data();
    void cdateint();
    void cdateintFalla_data();
    void cdateintFalla();
    void cdateintTituloEnCadaIdioma_data();
    void cdateintTituloEnCadaIdioma();
    void fechaATexto_data();
    void fechaATexto();
    void completarFecha_data();
    void completarFecha();
    void completarAnyo_data();
    void completarAnyo();
    void fechaValida_data();
    void fechaValida();
    void horaValida_data();
    void horaValida();
    void siAIdioma_data();
    void siAIdioma();
    void yesASi_data();
    void yesASi();
    void textos_data();
    void textos();
    void soloLetras_data();
    void soloLetras();
    void extraerCampo_data();
    void extraerCampo();
    void formatearNroSerie_data();
    void formatearNroSerie();
    void ordenarLista_data();
    void ordenarLista();
    void ordenarTramo_data();
    void ordenarTramo();
    void ordenarListaComoOrdenBinario_data();
    void ordenarListaComoOrdenBinario();

private:
    // Owns the folder that holds tablas.mdb; cleanupTestCase resets it only after BDTablas is
    // closed.
    std::unique_ptr<ProgramFolder> carpeta_;
    // Each message box shown during the current test function, added by the responder and emptied
    // by init.
    QList<vb::MessageRecord> mensajes_;
    // TZ as it was before the tests; a null value means it was unset, so cleanupTestCase removes
    // it instead of setting it to empty text.
    QByteArray tzAnterior_;
};

void TestUtilidades::initTestCase() {
    // A zone with a spring-forward gap: a day-first reading of a time inside
    // the gap (a UTC log does hold such times) must still give that time.
    tzAnterior_ = qgetenv("TZ");
    qputenv("TZ", "Europe/Madrid");
    // tzset makes the C library read TZ again; without it local-time conversions could keep using
    // the old zone.
    tzset();
    carpeta_ = std::make_unique<ProgramFolder>();
    // Opened exclusive into the global BDTablas; it has to be closed before carpeta_ goes, which
    // is the order cleanupTestCase keeps.
    BDTablas = db::Database::open(carpeta_->file(QStringLiteral("tablas.mdb")), db::OpenMode::Exclusive);
    // Answering vbOK stands for a user pressing OK, so a helper that shows a box carries on at
    // once.
    vb::SetMessageResponder([this](const vb::MessageRecord& m) {
        mensajes_ << m;
        return int(vb::vbOK);
    });
}

void TestUtilidades::cleanupTestCase() {
    // Removed first, since the lambda captures this and must not be called once the test object
    // ends.
    vb::SetMessageResponder({});
    BDTablas.close();
    carpeta_.reset();
    // A null value means TZ was unset before, so it is removed instead of being set to empty.
    if (tzAnterior_.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", tzAnterior_);
    tzset();
}

void TestUtilidades::init() {
    mensajes_.clear();
    // Idioma 1 is Spanish, as the title rows show; rows that need another language set it
    // themselves.
    Idioma = 1;
}

void TestUtilidades::cleanup() {
    // Test functions set the locale from their rows, so it goes back to C before the next one.
    PonerLocale("C");
    Idioma = 1;
}

void TestUtilidades::cdateint_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QDate>("fecha");
    QTest::addColumn<QTime>("hora");
    // Text is read day first, DD/MM/YYYY, with an optional time of HH:MM or HH:MM:SS.
    FILA("last minute of 1999") << "31/12/1999 23:59" << QDate(1999, 12, 31) << QTime(23, 59);
    FILA("day first, not month first") << "05/06/1999 14:30" << QDate(1999, 6, 5) << QTime(14, 30);
    FILA("day that could be a month") << "12/06/1999" << QDate(1999, 6, 12) << QTime(0, 0);
    FILA("with seconds") << "05/06/1999 14:30:15" << QDate(1999, 6, 5) << QTime(14, 30, 15);
    FILA("leap day") << "29/02/2000 00:00:00" << QDate(2000, 2, 29) << QTime(0, 0);
    // 01/01/0001 is the empty-date text and reads as 30 December 1899, which cdateint checks
    // prints as db::kEmptyDate.
    FILA("empty date") << "01/01/0001 00:00:00" << QDate(1899, 12, 30) << QTime(0, 0);
    FILA("empty date without time") << "01/01/0001" << QDate(1899, 12, 30) << QTime(0, 0);
    // 02:30 on this day falls in the Europe/Madrid gap set by initTestCase; the row proves the
    // reading keeps that wall-clock time instead of moving it an hour.
    FILA("hour skipped by summer time") << "26/03/2023 02:30:00" << QDate(2023, 3, 26) << QTime(2, 30);
    // Two-digit years split between 29 and 30: 29 reads as 2029, 30 as 1930.
    FILA("two-digit year 29") << "05/06/29" << QDate(2029, 6, 5) << QTime(0, 0);
    FILA("two-digit year 30") << "05/06/30" << QDate(1930, 6, 5) << QTime(0, 0);
}

void TestUtilidades::cdateint() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, texto);
    QFETCH(QDate, fecha);
    QFETCH(QTime, hora);
    PonerLocale(locale);
    const QDateTime valor = CDateInt(texto);
    QVERIFY(valor.isValid());
    QCOMPARE(valor.date(), fecha);
    QCOMPARE(valor.time(), hora);
    // The responder would have recorded any box, so a good date must show none.
    QVERIFY(mensajes_.isEmpty());
    // What the database layer stores is the same wall-clock text.
    QCOMPARE(valor.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
             QDateTime(fecha, hora, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // Only for the empty-date rows: the printed text must equal db::kEmptyDate, so storing the
    // value writes the database's empty date.
    if (fecha == QDate(1899, 12, 30))
        QCOMPARE(valor.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), QString::fromLatin1(db::kEmptyDate));
}

void TestUtilidades::cdateintFalla_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("campos");  // what the message shows, empty when there is no message
    // Rows with a message show the day and month fields taken from the text; rows with empty
    // campos must throw without any box.
    FILA("day zero") << "00/05/1999"
                     << "(00/05)";
    FILA("month thirteen") << "05/13/1999"
                           << "(05/13)";
    // Fields are cut at fixed places, characters 1–2 and 4–5: from "5/6/1999" the day is "5/" and
    // the month "/1", shown as (5///1).
    FILA("one-digit day") << "5/6/1999"
                          << "(5///1)";
    FILA("day 32") << "32/01/1999"
                   << "(32/01)";
    FILA("letters") << "ab/cd/efgh"
                    << "(ab/cd)";
    // Empty text gives two empty fields, shown as (/).
    FILA("empty text") << ""
                       << "(/)";
    // From here on the day and month are in range but the date or time is not, so the text is
    // refused without a box.
    FILA("31 February") << "31/02/1999"
                        << "";
    FILA("31 April with time") << "31/04/2000 10:00"
                               << "";
    FILA("29 February of a common year") << "29/02/1999"
                                         << "";
    FILA("hour 24") << "05/06/1999 24:00"
                    << "";
    FILA("minute 60") << "05/06/1999 12:60"
                      << "";
    // The fields "05" and "06" are fine, so dashes are refused later and without a box.
    FILA("dashes") << "05-06-1999"
                   << "";
    FILA("trailing rubbish") << "05/06/1999 14:30x"
                             << "";
    FILA("no year") << "05/06/"
                    << "";
}

void TestUtilidades::cdateintFalla() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, texto);
    QFETCH(QString, campos);
    PonerLocale(locale);
    try {
        const QDateTime valor = CDateInt(texto);
        // QFAIL ends the test if a value comes back, printing what was read.
        QFAIL(qPrintable(QStringLiteral("read as ") + valor.toString()));
    } catch (const vb::Error& e) {
        // Every refused text throws ErrTypeMismatch, with or without a box.
        QCOMPARE(e.number(), int(vb::ErrTypeMismatch));
    }
    if (campos.isEmpty()) {
        QVERIFY(mensajes_.isEmpty());
        return;
    }
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_[0].text, QStringLiteral("Wrong Day/Month received in function CDateInt ") + campos +
                                    QStringLiteral(" . Please report this to the author."));
    QCOMPARE(mensajes_[0].style, int(vb::vbCritical));
    // The title follows Idioma, which init sets to 1; cdateintTituloEnCadaIdioma checks the other
    // languages.
    QCOMPARE(mensajes_[0].title, QString::fromUtf8("Atención"));
}

void TestUtilidades::cdateintTituloEnCadaIdioma_data() {
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QString>("titulo");
    QTest::addRow("Spanish") << 1 << QString::fromUtf8("Atención");
    QTest::addRow("English") << 2 << QStringLiteral("Attention");
    QTest::addRow("Catalan") << 3 << QString::fromUtf8("Atenció");
}

void TestUtilidades::cdateintTituloEnCadaIdioma() {
    QFETCH(int, idioma);
    QFETCH(QString, titulo);
    Idioma = idioma;
    // Day zero always takes the path that shows a box, so only Idioma decides the title.
    QVERIFY_THROWS_EXCEPTION(vb::Error, CDateInt(QStringLiteral("00/00/2000")));
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_[0].title, titulo);
}

void TestUtilidades::fechaATexto_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QDateTime>("fecha");
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QString>("texto");
    // A fixed UTC value, so only the format decides the text.
    const QDateTime f(QDate(1999, 6, 5), QTime(14, 30, 0), Qt::UTC);
    FILA("display date") << f << "DD/MM/YYYY"
                         << "05/06/1999";
    FILA("query date month first") << f << "MM/DD/YYYY"
                                   << "06/05/1999";
    // After an hour, MM gives minutes (30), not the month, and each ':' in the format comes out as
    // '/'.
    FILA("time separators become slashes") << f << "HH:MM:SS"
                                           << "14/30/00";
    // The blank between date and time also comes out as '/'.
    FILA("date and time all slashes") << f << "DD/MM/YYYY HH:MM"
                                      << "05/06/1999/14/30";
    FILA("year only") << f << "YYYY"
                      << "1999";
    // A value read by CDateInt prints back as the same date, joining the reading and writing
    // paths.
    FILA("date read back") << CDateInt(QStringLiteral("31/12/1999 23:59")) << "DD/MM/YYYY"
                           << "31/12/1999";
}

void TestUtilidades::fechaATexto() {
    QFETCH(QByteArray, locale);
    QFETCH(QDateTime, fecha);
    QFETCH(QString, formato);
    QFETCH(QString, texto);
    PonerLocale(locale);
    QCOMPARE(FechaATexto(fecha, formato), texto);
}

void TestUtilidades::completarFecha_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("completa");
    // A year of one or two digits padded with '_' is completed, as 98__ gives 1998 and 5___ gives
    // 2005; four digits, all '_', or three digits and a '_' come back unchanged.
    FILA("two digits of the last century") << "05/06/98__"
                                           << "05/06/1998";
    FILA("two digits 29") << "05/06/29__"
                          << "05/06/2029";
    FILA("two digits 30") << "05/06/30__"
                          << "05/06/1930";
    FILA("one digit") << "05/06/5___"
                      << "05/06/2005";
    FILA("one digit zero") << "05/06/0___"
                           << "05/06/2000";
    FILA("complete year") << "05/06/1998"
                          << "05/06/1998";
    FILA("empty year") << "05/06/____"
                       << "05/06/____";
    FILA("last digit missing") << "05/06/199_"
                               << "05/06/199_";
    FILA("empty box") << "__/__/____"
                      << "__/__/____";
}

void TestUtilidades::completarFecha() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, texto);
    QFETCH(QString, completa);
    PonerLocale(locale);
    QCOMPARE(CompletarFecha(texto), completa);
}

void TestUtilidades::completarAnyo_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("completo");
    // Years 0 to 29 give 2000 to 2029 and 30 to 99 give 1930 to 1999; three or more digits come
    // back as written, so 100 stays 100.
    FILA("98") << "98"
               << "1998";
    FILA("99") << "99"
               << "1999";
    FILA("30") << "30"
               << "1930";
    FILA("29") << "29"
               << "2029";
    FILA("15") << "15"
               << "2015";
    FILA("10") << "10"
               << "2010";
    FILA("5") << "5"
              << "2005";
    // A leading zero does not change the year: 09 gives the same as 9.
    FILA("09 written with its zero") << "09"
                                     << "2009";
    FILA("0") << "0"
              << "2000";
    // Empty text counts as year 0 and gives 2000.
    FILA("empty") << ""
                  << "2000";
    FILA("four digits") << "1998"
                        << "1998";
    FILA("100") << "100"
                << "100";
}

void TestUtilidades::completarAnyo() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, texto);
    QFETCH(QString, completo);
    PonerLocale(locale);
    QCOMPARE(CompletarAnyo(texto), completo);
}

void TestUtilidades::fechaValida_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valida");
    // Exactly ten characters, DD/MM/YYYY with slashes, and a real calendar date.
    FILA("ordinary date") << "31/12/1999" << true;
    FILA("29 February of a leap year") << "29/02/2000" << true;
    FILA("29 February of 2004") << "29/02/2004" << true;
    FILA("29 February of a common year") << "29/02/2001" << false;
    // 1900 divides by 100 but not by 400, so it has no 29 February.
    FILA("29 February of 1900") << "29/02/1900" << false;
    FILA("28 February of a common year") << "28/02/2001" << true;
    FILA("31 April") << "31/04/2000" << false;
    FILA("30 April") << "30/04/2000" << true;
    FILA("day zero") << "00/01/2000" << false;
    FILA("day 32") << "32/01/2000" << false;
    FILA("month zero") << "01/00/2000" << false;
    FILA("month 13") << "01/13/2000" << false;
    // Length is checked first: a one-digit day gives 9 characters and a five-digit year 11, and
    // both fail.
    FILA("length 9") << "1/01/2000" << false;
    FILA("length 11") << "01/01/20000" << false;
    FILA("dashes") << "01-01-2000" << false;
    FILA("empty masked box") << "__/__/____" << false;
    FILA("year not complete") << "05/06/199_" << false;
    FILA("empty") << "" << false;
    // Deliberate mend: the empty date's text and years before the engine's
    // first are refused.
    FILA("the empty date's text") << "01/01/0001" << false;
    FILA("year 99") << "31/12/0099" << false;
    FILA("year 100") << "01/01/0100" << true;
}

void TestUtilidades::fechaValida() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, texto);
    QFETCH(bool, valida);
    PonerLocale(locale);
    QCOMPARE(FechaValida(texto), valida);
}

void TestUtilidades::horaValida_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valida");
    // Exactly HH:MM with ':', both parts two digits, hours 00 to 23 and minutes 00 to 59.
    FILA("midnight") << "00:00" << true;
    FILA("last minute") << "23:59" << true;
    FILA("hour 24") << "24:00" << false;
    FILA("minute 60") << "12:60" << false;
    FILA("one-digit hour") << "9:30" << false;
    FILA("minute not complete") << "12:3_" << false;
    FILA("empty masked box") << "__:__" << false;
    FILA("point as separator") << "12.30" << false;
    FILA("empty") << "" << false;
}

void TestUtilidades::horaValida() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, texto);
    QFETCH(bool, valida);
    PonerLocale(locale);
    QCOMPARE(HoraValida(texto), valida);
}

void TestUtilidades::siAIdioma_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("resultado");
    // Only plain "si" in any case is changed: to YES when Idioma is 2, to SI for 1 and 3; other
    // text, even "sí" with an accent, comes back as given.
    FILA("English shows YES") << 2 << "si"
                              << "YES";
    FILA("English upper case") << 2 << "SI"
                               << "YES";
    FILA("Spanish shows SI") << 1 << "si"
                             << "SI";
    FILA("Catalan shows SI") << 3 << "Si"
                             << "SI";
    FILA("NO unchanged") << 2 << "NO"
                         << "NO";
    FILA("question mark unchanged") << 2 << "?"
                                    << "?";
    FILA("accented si is another text") << 2 << QString::fromUtf8("sí") << QString::fromUtf8("sí");
}

void TestUtilidades::siAIdioma() {
    QFETCH(QByteArray, locale);
    QFETCH(int, idioma);
    QFETCH(QString, texto);
    QFETCH(QString, resultado);
    PonerLocale(locale);
    Idioma = idioma;
    QCOMPARE(SiAIdioma(texto), resultado);
}

void TestUtilidades::yesASi_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("resultado");
    // "yes" in any case becomes SI whatever Idioma is; other text comes back unchanged.
    FILA("lower case in English") << 2 << "yes"
                                  << "SI";
    FILA("lower case in Spanish") << 1 << "yes"
                                  << "SI";
    FILA("mixed case") << 3 << "Yes"
                       << "SI";
    FILA("NO unchanged") << 2 << "NO"
                         << "NO";
    FILA("SI unchanged") << 2 << "SI"
                         << "SI";
}

void TestUtilidades::yesASi() {
    QFETCH(QByteArray, locale);
    QFETCH(int, idioma);
    QFETCH(QString, texto);
    QFETCH(QString, resultado);
    PonerLocale(locale);
    Idioma = idioma;
    QCOMPARE(YesASi(texto), resultado);
}

// The one-text-in, one-text-out helpers, named by the first column.
void TestUtilidades::textos_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("funcion");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("resultado");
    // ComaAPunto replaces every comma, not only a decimal one, and leaves points alone.
    FILA("ComaAPunto decimal comma") << "ComaAPunto"
                                     << "14,070"
                                     << "14.070";
    FILA("ComaAPunto every comma") << "ComaAPunto"
                                   << "1,2,3"
                                   << "1.2.3";
    FILA("ComaAPunto point stays") << "ComaAPunto"
                                   << "14.070"
                                   << "14.070";

    FILA("QuitarBarraFinal drive") << "QuitarBarraFinal"
                                   << "C:\\"
                                   << "C:";
    FILA("QuitarBarraFinal only one") << "QuitarBarraFinal"
                                      << "C:\\DIR\\\\"
                                      << "C:\\DIR\\";
    FILA("QuitarBarraFinal slash") << "QuitarBarraFinal"
                                   << "/home/op/"
                                   << "/home/op";
    FILA("QuitarBarraFinal none") << "QuitarBarraFinal"
                                  << "/home/op"
                                  << "/home/op";
    FILA("QuitarBarraFinal root") << "QuitarBarraFinal"
                                  << "/"
                                  << "";
    FILA("QuitarBarraFinal empty") << "QuitarBarraFinal"
                                   << ""
                                   << "";

    // ExtraerDir keeps what comes before the last separator, '\' or '/' alike; a separator first
    // or none at all gives empty text.
    FILA("ExtraerDir drive") << "ExtraerDir"
                             << "C:\\LOG.DBF"
                             << "C:";
    FILA("ExtraerDir separator first") << "ExtraerDir"
                                       << "\\LOG.DBF"
                                       << "";
    FILA("ExtraerDir folders") << "ExtraerDir"
                               << "C:\\DIR\\SUB\\LOG.DBF"
                               << "C:\\DIR\\SUB";
    FILA("ExtraerDir slash path") << "ExtraerDir"
                                  << "/home/op/log.adi"
                                  << "/home/op";
    FILA("ExtraerDir slash first") << "ExtraerDir"
                                   << "/log.adi"
                                   << "";
    // The last separator here is '\', so the '/' inside stays in the folder.
    FILA("ExtraerDir mixed separators") << "ExtraerDir"
                                        << "C:\\DIR/SUB\\log.adi"
                                        << "C:\\DIR/SUB";
    FILA("ExtraerDir no separator") << "ExtraerDir"
                                    << "log.adi"
                                    << "";

    // ExtraerNombreFichero keeps what follows the last separator, the whole text when there is
    // none, and empty text for a path ending in a separator.
    FILA("ExtraerNombreFichero backslashes") << "ExtraerNombreFichero"
                                             << "C:\\DIR\\LOG.DBF"
                                             << "LOG.DBF";
    FILA("ExtraerNombreFichero slashes") << "ExtraerNombreFichero"
                                         << "/home/op/log.adi"
                                         << "log.adi";
    FILA("ExtraerNombreFichero no separator") << "ExtraerNombreFichero"
                                              << "LOG.DBF"
                                              << "LOG.DBF";
    FILA("ExtraerNombreFichero separator first") << "ExtraerNombreFichero"
                                                 << "\\LOG.DBF"
                                                 << "LOG.DBF";
    FILA("ExtraerNombreFichero folder") << "ExtraerNombreFichero"
                                        << "C:\\DIR\\"
                                        << "";

    // QuitarExtension cuts at the first point, so LOG.OLD.DBF gives LOG.
    FILA("QuitarExtension first point") << "QuitarExtension"
                                        << "LOG.OLD.DBF"
                                        << "LOG";
    FILA("QuitarExtension no point") << "QuitarExtension"
                                     << "LOG"
                                     << "LOG";
    FILA("QuitarExtension lower case") << "QuitarExtension"
                                       << "log.adi"
                                       << "log";

    // CortarEnNulo drops everything from the first NUL on, then trims blanks at both ends; blanks
    // inside, as in "A B", stay.
    FILA("CortarEnNulo blanks and rubbish") << "CortarEnNulo" << QStringLiteral("  LOGBOOK") + QChar(0) + "XYZ"
                                            << "LOGBOOK";
    FILA("CortarEnNulo no NUL") << "CortarEnNulo"
                                << "  A B  "
                                << "A B";
    FILA("CortarEnNulo NUL first") << "CortarEnNulo" << QString(QChar(0)) + "ABC"
                                   << "";
    FILA("CortarEnNulo blanks before NUL") << "CortarEnNulo" << QStringLiteral("ABC  ") + QChar(0) << "ABC";

    // DoblarAmpersand doubles every '&', so "&&" becomes four.
    FILA("DoblarAmpersand one") << "DoblarAmpersand"
                                << "R&D"
                                << "R&&D";
    FILA("DoblarAmpersand two") << "DoblarAmpersand"
                                << "&&"
                                << "&&&&";
    FILA("DoblarAmpersand none") << "DoblarAmpersand"
                                 << "EA3ABC"
                                 << "EA3ABC";
}

void TestUtilidades::textos() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, funcion);
    QFETCH(QString, texto);
    QFETCH(QString, resultado);
    PonerLocale(locale);
    // The funcion column picks the function; any name not listed selects DoblarAmpersand, so a new
    // row's name must match one of these exactly.
    QString (*const f)(const QString&) = funcion == QLatin1String("ComaAPunto")             ? ComaAPunto
                                         : funcion == QLatin1String("QuitarBarraFinal")     ? QuitarBarraFinal
                                         : funcion == QLatin1String("ExtraerDir")           ? ExtraerDir
                                         : funcion == QLatin1String("ExtraerNombreFichero") ? ExtraerNombreFichero
                                         : funcion == QLatin1String("QuitarExtension")      ? QuitarExtension
                                         : funcion == QLatin1String("CortarEnNulo")         ? CortarEnNulo
                                                                                            : DoblarAmpersand;
    QCOMPARE(f(texto), resultado);
}

void TestUtilidades::soloLetras_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("letras");
    // Only unaccented letters and blanks count: ñ, ó and É make it false, while empty and
    // blank-only texts are true.
    FILA("letters and a blank") << "Casa Nueva" << true;
    FILA("Spanish letters are not letters") << QString::fromUtf8("Añón") << false;
    FILA("accented capital") << QString::fromUtf8("É") << false;
    FILA("digit") << "ABC1" << false;
    FILA("hyphen") << "A-B" << false;
    FILA("empty") << "" << true;
    FILA("blanks only") << "   " << true;
}

void TestUtilidades::soloLetras() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, texto);
    QFETCH(bool, letras);
    PonerLocale(locale);
    QCOMPARE(SoloLetras(texto), letras);
}

void TestUtilidades::extraerCampo_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("campo");
    // Fields are split on ';' and numbered from 1; a number past the last, or 0, gives empty text.
    FILA("first field") << "a;b;c" << 1 << "a";
    FILA("middle field") << "a;b;c" << 2 << "b";
    FILA("last field") << "a;b;c" << 3 << "c";
    FILA("beyond the last") << "a;b;c" << 4 << "";
    FILA("far beyond the last") << "a;b;c;d" << 6 << "";
    FILA("empty last field") << "a;b;" << 3 << "";
    FILA("field before an empty last") << "a;b;" << 2 << "b";
    FILA("empty middle field") << "a;;c" << 2 << "";
    FILA("empty first field") << ";x" << 1 << "";
    FILA("after an empty first field") << ";x" << 2 << "x";
    // Text with no ';' is returned whole for any field number from 1 up, as field 5 of "abc" gives
    // "abc".
    FILA("no separator, field 1") << "abc" << 1 << "abc";
    FILA("no separator, field 5") << "abc" << 5 << "abc";
    FILA("field number zero") << "a;b;c" << 0 << "";
}

void TestUtilidades::extraerCampo() {
    QFETCH(QByteArray, locale);
    QFETCH(QString, texto);
    QFETCH(int, n);
    QFETCH(QString, campo);
    PonerLocale(locale);
    QCOMPARE(ExtraerCampo(n, texto), campo);
}

void TestUtilidades::formatearNroSerie_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("texto");
    // Zeros pad the number to at least three digits; longer numbers are not cut, so 1000 stays
    // 1000.
    FILA("one digit") << 5 << "005";
    FILA("two digits") << 42 << "042";
    FILA("three digits") << 999 << "999";
    FILA("four digits") << 1000 << "1000";
    FILA("zero") << 0 << "000";
    // 32767 is the top of qint16, the type the function is called with.
    FILA("highest") << 32767 << "32767";
}

void TestUtilidades::formatearNroSerie() {
    QFETCH(QByteArray, locale);
    QFETCH(int, numero);
    QFETCH(QString, texto);
    PonerLocale(locale);
    QCOMPARE(FormatearNroSerie(qint16(numero)), texto);
}

void TestUtilidades::ordenarLista_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QStringList>("lista");
    QTest::addColumn<QString>("orden");
    QTest::addColumn<QStringList>("ordenada");
    // Ascending puts the empty text first and descending puts it last.
    const QStringList cuadriculas{"", "IN80", "IN70", "JN00"};
    FILA("squares ascending, empty first") << cuadriculas << "Ascendente" << QStringList{"", "IN70", "IN80", "JN00"};
    FILA("squares descending, empty last") << cuadriculas << "Descendente" << QStringList{"JN00", "IN80", "IN70", ""};
    FILA("one element") << QStringList{"x"} << "Ascendente" << QStringList{"x"};
    FILA("one element descending") << QStringList{"x"} << "Descendente" << QStringList{"x"};
    FILA("empty array") << QStringList{} << "Ascendente" << QStringList{};
    // Plain code order: capitals come before small letters, and Ñ (U+00D1) after Z, since its code
    // is above every ASCII letter.
    FILA("capitals before small letters")
        << QStringList{"b", "B", "a", "A"} << "Ascendente" << QStringList{"A", "B", "a", "b"};
    FILA("accented after Z") << QStringList{QString::fromUtf8("Ñ"), "Z", "N"} << "Ascendente"
                             << QStringList{"N", "Z", QString::fromUtf8("Ñ")};
    FILA("equal elements") << QStringList{"b", "a", "b", "a", "c"} << "Ascendente"
                           << QStringList{"a", "a", "b", "b", "c"};
    FILA("already sorted descending") << QStringList{"d", "c", "b", "a"} << "Descendente"
                                      << QStringList{"d", "c", "b", "a"};
    FILA("reversed") << QStringList{"d", "c", "b", "a"} << "Ascendente" << QStringList{"a", "b", "c", "d"};
}

void TestUtilidades::ordenarLista() {
    QFETCH(QByteArray, locale);
    QFETCH(QStringList, lista);
    QFETCH(QString, orden);
    QFETCH(QStringList, ordenada);
    PonerLocale(locale);
    const QStringList original = lista;
    QCOMPARE(OrdenarLista(lista, orden), ordenada);
    // The input must come back unchanged, so OrdenarLista returns a sorted copy instead of sorting
    // in place.
    QCOMPARE(lista, original);
}

void TestUtilidades::ordenarTramo_data() {
    QTest::addColumn<QStringList>("lista");
    QTest::addColumn<int>("primero");
    QTest::addColumn<int>("ultimo");
    QTest::addColumn<QString>("orden");
    QTest::addColumn<QStringList>("ordenada");
    const QStringList l{"d", "c", "b", "a", "z"};
    // primero and ultimo are zero-based and both inclusive: 1 to 3 sorts c, b, a into a, b, c and
    // leaves d and z where they are.
    QTest::addRow("middle ascending") << l << 1 << 3 << "Ascendente" << QStringList{"d", "a", "b", "c", "z"};
    QTest::addRow("head descending") << l << 0 << 2 << "Descendente" << QStringList{"d", "c", "b", "a", "z"};
    QTest::addRow("one index") << l << 2 << 2 << "Ascendente" << l;
    QTest::addRow("whole") << l << 0 << 4 << "Ascendente" << QStringList{"a", "b", "c", "d", "z"};
}

void TestUtilidades::ordenarTramo() {
    QFETCH(QStringList, lista);
    QFETCH(int, primero);
    QFETCH(int, ultimo);
    QFETCH(QString, orden);
    QFETCH(QStringList, ordenada);
    QCOMPARE(OrdenarTramo(lista, primero, ultimo, orden), ordenada);
}

void TestUtilidades::ordenarListaComoOrdenBinario_data() {
    QTest::addColumn<int>("elementos");
    QTest::addColumn<int>("distintos");
    // distintos is how many values can be drawn: 10 values for 2000 items gives many equal keys,
    // 100000 gives few.
    QTest::addRow("many repeats") << 2000 << 10;
    QTest::addRow("few repeats") << 2000 << 100000;
    // 32767 is the top of a signed 16-bit range, the size this row calls the largest array.
    QTest::addRow("largest array") << 32767 << 1000000;
}

// Random squares with repeats against the standard sort, both ways: the
// partition must neither lose nor misplace elements equal to the pivot.
void TestUtilidades::ordenarListaComoOrdenBinario() {
    QFETCH(int, elementos);
    QFETCH(int, distintos);
    // A fixed seed, so each run sorts the same lists and a failure can be repeated.
    std::mt19937 azar(12345);
    std::uniform_int_distribution<int> valor(0, distintos - 1);
    QStringList lista;
    for (int i = 0; i < elementos; ++i)
        lista << QStringLiteral("%1").arg(valor(azar), 6, 36, QLatin1Char('0')).toUpper();
    QStringList esperada = lista;
    // std::sort on QString uses code order, the order ordenarLista_data shows OrdenarLista uses
    // ascending.
    std::sort(esperada.begin(), esperada.end());
    QCOMPARE(OrdenarLista(lista, QStringLiteral("Ascendente")), esperada);
    // Equal strings cannot be told apart, so the reversed ascending list is the expected
    // descending one.
    std::reverse(esperada.begin(), esperada.end());
    QCOMPARE(OrdenarLista(lista, QStringLiteral("Descendente")), esperada);
    // Sorted input, the common case of a list read in order.
    QCOMPARE(OrdenarLista(esperada, QStringLiteral("Descendente")), esperada);
}

QTEST_GUILESS_MAIN(TestUtilidades)
#include "tst_utilidades.moc"
