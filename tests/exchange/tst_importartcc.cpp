// Contest logs of TCC through the contest list window: the list its three
// tables give, the contacts of each contest log, the question when they are
// in the log already, and what a damaged folder does.

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "BasesDePrueba.h"
#include "EscritorDbf.h"
#include "ImportacionDePrueba.h"
#include "ImportacionMatada.h"
#include "PruebaPrincipal.h"
#include "core/Arranque.h"
#include "core/Textos.h"
#include "exchange/ImportarTCC.h"
#include "exchange/WImport2.h"
#include "radio/Indicativos.h"

namespace {

// A TCC folder: the three tables, written when saved.
struct CarpetaTCC {
    // The three tables: dlog gives one list line per row, clog gives that contest's name,
    // frequency, locator and own call, and log holds the contacts. A contact belongs to a contest
    // log through its key (LOG12) and own call (LOG13), which match dlog's DLOG1 and DLOG6 and
    // clog's CLOG1 and CLOG12.
    EscritorDbf dlog, clog, log;

    // With minusculas the first two dlog column names change letter case, and the reader must
    // still accept them. With septima dlog gets a seventh column, which the reader refuses as a
    // bad layout ("FormatoTCCMal").
    explicit CarpetaTCC(bool minusculas = false, bool septima = false) {
        dlog.campo(minusculas ? "dlog1" : "DLOG1", 'C', 10)
            .campo(minusculas ? "Dlog2" : "DLOG2", 'D', 8)
            .campo("DLOG3", 'C', 4)
            .campo("DLOG4", 'D', 8)
            .campo("DLOG5", 'C', 4)
            .campo("DLOG6", 'C', 12);
        // A caller that asks for the seventh column must also set dlogCampos to 7 so that concurso
        // pads each row to the table's width; listaSinConcursos does this before it adds a row.
        if (septima) dlog.campo("DLOG7", 'C', 4);
        // CLOG3 is numeric with three decimals, so a frequency such as 144.3 is stored as written
        // and shown as "[144.3]".
        clog.campo("CLOG1", 'C', 10).campo("CLOG2", 'C', 30).campo("CLOG3", 'N', 10, 3).campo("CLOG4", 'C', 6);
        clog.campo("CLOG12", 'C', 12);
        // LOG2 holds the time as hours.minutes in one number, so 14.3 is read as 14:30 and 9.05 as
        // 9:05. LOG4 and LOG6 are the two reports and LOG8 is the other station's locator.
        log.campo("LOG1", 'D', 8).campo("LOG2", 'N', 6, 2).campo("LOG3", 'C', 12).campo("LOG4", 'C', 3);
        // LOG9 is the mode; entradaEstropeada writes a log without it to get a damaged table.
        log.campo("LOG6", 'C', 3).campo("LOG8", 'C', 6).campo("LOG9", 'C', 4).campo("LOG12", 'C', 10);
        log.campo("LOG13", 'C', 12).campo("LOG15", 'C', 4);
    }
    // The period always runs from desde to the next day, which gives list lines such as
    // "(27/10/2001-28/10/2001)". Missing trailing dlog fields are padded with null QVariants up to
    // dlogCampos.
    CarpetaTCC& concurso(const QString& clave, const QString& indicativo, const QDate& desde, const QVariant& nombre,
                         double mhz, const QString& locator = QStringLiteral("JN11CK")) {
        QVariantList fila{clave, desde, "x", desde.addDays(1), "y", indicativo};
        while (fila.size() < dlogCampos) fila << QVariant();
        dlog.registro(fila);
        clog.registro({clave, nombre, mhz, locator, indicativo});
        return *this;
    }
    // Each contact gets the fixed reports 59 and 57 and locator IN80AA, so contactos can compare
    // those columns on every row; only the date, time, call and mode vary.
    CarpetaTCC& contacto(const QString& clave, const QString& indicativo, const QDate& dia, double hora,
                         const QString& call, const QString& modo = QStringLiteral("SSB")) {
        log.registro({dia, hora, call, "59", "57", "IN80AA", modo, clave, indicativo, "z"});
        return *this;
    }
    // The three file names differ in letter case, and the tests still expect every table to be
    // found.
    void guardar(const QString& carpeta) const {
        dlog.guardar(carpeta + QStringLiteral("/DLOG.DBF"));
        clog.guardar(carpeta + QStringLiteral("/clog.dbf"));
        log.guardar(carpeta + QStringLiteral("/Log.dbf"));
    }
    // Width of a dlog row in fields; concurso pads up to it.
    int dlogCampos = 6;
};

// Three contest logs: two own calls under one key, and one without a name.
CarpetaTCC Tres() {
    CarpetaTCC t;
    t.concurso("CQWW", "EA3AAA", QDate(2001, 10, 27), "CQ WW DX SSB", 14.2);
    // The blank name makes the list line show the key "IARU" in its place.
    t.concurso("IARU", "EA3ZZZ", QDate(2001, 7, 14), "   ", 144.3, "JN01AA");
    // Same key and date as the first contest but another own call, so it becomes a separate line
    // with its own contacts.
    t.concurso("CQWW", "EH3AAA", QDate(2001, 10, 27), "CQ WW DX SSB", 21.2);
    t.contacto("CQWW", "EA3AAA", QDate(2001, 10, 27), 9.05, "W1AW");
    t.contacto("CQWW", "EA3AAA", QDate(2001, 10, 27), 14.3, "K1-ABC");
    // Key and own call are in small letters, yet a Yes in segundaImportacion imports this contact
    // with the EH3AAA line (3 + 3 + 1), so the match ignores letter case. The 0.5 is 00:50.
    t.contacto("cqww", "eh3aaa", QDate(2001, 10, 28), 0.5, "JA1XYZ", "CW");
    // A time of 24 is stored as midnight of the next day, 2000-01-01 00:00, while HoraFin stays at
    // midnight of 31/12/1999.
    t.contacto("IARU", "EA3ZZZ", QDate(1999, 12, 31), 24, "F6ABC");
    // 75 minutes is no valid time, so the contact keeps only midnight of its date.
    t.contacto("IARU", "EA3ZZZ", QDate(1999, 12, 31), 12.75, "G4XYZ");
    // This contact falls on the contest's second day and is still taken: the key and own call
    // decide, not the date.
    t.contacto("CQWW", "EA3AAA", QDate(2001, 10, 28), 23.59, "VE3AA");
    return t;
}

}  // namespace

// Every test starts from a fresh import environment (e_) and a new temporary TCC folder.
class TstImportarTCC : public QObject {
    Q_OBJECT

    EntornoImportacion e_;
    // Held by pointer so that init can create a new folder for each test and cleanup can delete
    // it.
    std::unique_ptr<QTemporaryDir> dir_;

    QString Carpeta() const { return dir_->path(); }

    // Unloads the single window first so that Show lists the folder just written again, and clears
    // the messages so that only those from the listing remain.
    WImport2& Abrir() {
        WImport2& w = vb::Instance<WImport2>();
        if (w.Loaded()) w.Unload();
        w.Programa = QStringLiteral("TCC");
        w.Path = Carpeta();
        e_.mensajes.clear();
        w.Show();
        return w;
    }

    // Selects the lines and presses Aceptar; the messages it brought.
    QStringList Importar(WImport2& w, const QList<int>& lineas) {
        // Clears any earlier selection so that only the given line numbers are imported.
        w.LBConcursos->clearSelection();
        for (int i : lineas) w.LBConcursos->item(i)->setSelected(true);
        // Messages from the listing are dropped here, so the return value holds only what Aceptar
        // produced.
        e_.mensajes.clear();
        QTest::mouseClick(w.BAceptar, Qt::LeftButton);
        return e_.Textos();
    }

    static QString Linea(const WImport2& w, int i) { return w.LBConcursos->item(i)->text(); }

private slots:
    void init() {
        e_.Abrir();
        dir_ = std::make_unique<QTemporaryDir>();
    }
    void cleanup() {
        e_.Cerrar();
        dir_.reset();
    }

    // One line per dlog row in date order: own call, name (the key when the
    // name is blank), frequency and period; the line's key and call go with it.
    void lista() {
        // Lines are ordered by start date: IARU, on 14/07/2001, comes before both CQWW lines. The
        // two lines that share a date keep dlog's order.
        Tres().guardar(Carpeta());
        WImport2& w = Abrir();
        QVERIFY(e_.mensajes.isEmpty());
        QCOMPARE(w.LBConcursos->count(), 3);
        QCOMPARE(Linea(w, 0), QStringLiteral("EA3ZZZ - IARU [144.3] (14/07/2001-15/07/2001)"));
        QCOMPARE(Linea(w, 1), QStringLiteral("EA3AAA - CQ WW DX SSB [14.2] (27/10/2001-28/10/2001)"));
        QCOMPARE(Linea(w, 2), QStringLiteral("EH3AAA - CQ WW DX SSB [21.2] (27/10/2001-28/10/2001)"));
        // IdConcurso and IndicativoConcurso run parallel to the list lines. Only their first three
        // entries are compared.
        QCOMPARE(w.IdConcurso.mid(0, 3), (QStringList{"IARU", "CQWW", "CQWW"}));
        QCOMPARE(w.IndicativoConcurso.mid(0, 3), (QStringList{"EA3ZZZ", "EA3AAA", "EH3AAA"}));
        QCOMPARE(w.Caption(), ObtenerTexto(QStringLiteral("WImportTCC")));
        QCOMPARE(w.HelpContextID(), 29);
        QCOMPARE(w.LSeleccione->text(), ObtenerTexto(QStringLiteral("SeleccioneConcursosTCC")));
    }

    // The layout check of dlog and an empty dlog: one message, only Cancelar.
    void listaSinConcursos_data() {
        QTest::addColumn<bool>("minusculas");
        QTest::addColumn<bool>("septima");
        QTest::addColumn<bool>("vacia");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("names in small letters are accepted") << true << false << false << QString();
        QTest::newRow("a seventh column") << false << true << false << "FormatoTCCMal";
        QTest::newRow("no contest log") << false << false << true << "NoConcursosTCC";
    }
    void listaSinConcursos() {
        QFETCH(bool, minusculas);
        QFETCH(bool, septima);
        QFETCH(bool, vacia);
        QFETCH(QString, mensaje);
        CarpetaTCC t(minusculas, septima);
        // Pads the row to seven fields when the seventh column exists.
        t.dlogCampos = septima ? 7 : 6;
        if (!vacia) t.concurso("CQWW", "EA3AAA", QDate(2001, 10, 27), "CQ WW", 14.2);
        t.guardar(Carpeta());
        WImport2& w = Abrir();
        // The case with small-letter names must give no message and one line; the other two cases
        // must give exactly their one message.
        QCOMPARE(e_.Textos(), mensaje.isEmpty() ? QStringList{} : QStringList{ObtenerTexto(mensaje)});
        if (!mensaje.isEmpty())
            QCOMPARE(e_.mensajes[0].style & 0x70, int(septima ? vb::vbExclamation : vb::vbInformation));
        QCOMPARE(w.BAceptar->isEnabled(), mensaje.isEmpty());
        QCOMPARE(w.LBConcursos->count(), mensaje.isEmpty() ? 1 : 0);
    }

    // Each contest log brings its own contacts only, with the contest's
    // frequency, name, own call and locator, and the time rules.
    void contactos() {
        Tres().guardar(Carpeta());
        WImport2& w = Abrir();
        QCOMPARE(Importar(w, {0, 1}), QStringList{ObtenerTexto(QStringLiteral("ImportOK"))});
        QVERIFY(!w.Loaded());
        // Five contacts: two from IARU and three from EA3AAA. JA1XYZ belongs to the EH3AAA line,
        // which is not selected.
        QCOMPARE(Contactos(), 5);
        struct Esperado {
            const char* estacion;
            QDateTime inicio;
            QDateTime fin;
            double mhz;
            const char* indUsado;
            const char* observacio;
            const char* miLocator;
        };
        const QDate d27(2001, 10, 27), d28(2001, 10, 28), d31(1999, 12, 31);
        auto h = [](const QDate& d, int hh, int mm) { return QDateTime(d, QTime(hh, mm), Qt::UTC); };
        const Esperado esperados[] = {
            // LOG2 24: the next day's midnight; 12.75 is no time: midnight.
            {"F6ABC", h(QDate(2000, 1, 1), 0, 0), h(d31, 0, 0), 144.3, "EA3ZZZ", "   ", "JN01AA"},
            {"G4XYZ", h(d31, 0, 0), h(d31, 0, 0), 144.3, "EA3ZZZ", "   ", "JN01AA"},
            {"W1AW", h(d27, 9, 5), h(d27, 0, 0), 14.2, "EA3AAA", "CQ WW DX SSB", "JN11CK"},
            {"K1/ABC", h(d27, 14, 30), h(d27, 0, 0), 14.2, "EA3AAA", "CQ WW DX SSB", "JN11CK"},
            {"VE3AA", h(d28, 23, 59), h(d28, 0, 0), 14.2, "EA3AAA", "CQ WW DX SSB", "JN11CK"},
        };
        for (int i = 0; i < 5; ++i) {
            const QVariantMap c = Contacto(i);
            const Esperado& e = esperados[i];
            QCOMPARE(c["Estacion"].toString(), QString::fromLatin1(e.estacion));
            QCOMPARE(c["FechaHora"].toDateTime(), e.inicio);
            QCOMPARE(c["HoraFin"].toDateTime(), e.fin);
            QCOMPARE(c["Frecuencia"].toDouble(), e.mhz);
            QCOMPARE(c["IndUsado"].toString(), QString::fromLatin1(e.indUsado));
            // Trimmed on both sides because the IARU name is blank and may come back with or
            // without its blanks.
            QCOMPARE(c["Observacio"].toString().trimmed(), QString::fromLatin1(e.observacio).trimmed());
            QCOMPARE(c["MiLocator"].toString(), QString::fromLatin1(e.miLocator));
            QCOMPARE(c["SuRST"].toString(), QStringLiteral("59"));
            QCOMPARE(c["MiRST"].toString(), QStringLiteral("57"));
            QCOMPARE(c["Locator"].toString(), QStringLiteral("IN80AA"));
            QCOMPARE(c["Modo"].toString(), QStringLiteral("SSB"));
            // Deliberate mend: the base call of the stored call, so that a
            // call written with a hyphen still has one.
            QCOMPARE(c["SoloIndicativo"].toString(), ObtenerSoloIndicativo(QString::fromLatin1(e.estacion)));
            // The base call must not be empty even for "K1/ABC", which was read as "K1-ABC".
            QVERIFY(!c["SoloIndicativo"].toString().trimmed().isEmpty());
        }
        const QString contados = Contadores();
        // Contadores is read first, so it can be compared with a full recount of the log after the
        // import.
        QCOMPARE(Recuento(), contados);
    }

    // A contest log imported already asks; for TCC both No and Cancel end
    // the run at that line, Yes imports it again.
    void segundaImportacion_data() {
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<int>("contactos");
        QTest::newRow("Yes") << int(vb::vbYes) << 3 + 3 + 1;
        QTest::newRow("No") << int(vb::vbNo) << 3;
        QTest::newRow("Cancel") << int(vb::vbCancel) << 3;
    }
    void segundaImportacion() {
        QFETCH(int, respuesta);
        QFETCH(int, contactos);
        Tres().guardar(Carpeta());
        Importar(Abrir(), {1});
        QCOMPARE(Contactos(), 3);
        WImport2& w = Abrir();
        e_.respuesta = respuesta;
        const QStringList mensajes = Importar(w, {1, 2});
        // The question ends with the contest's name in brackets.
        QCOMPARE(mensajes.value(0), ObtenerTexto(QStringLiteral("LogYaImport")) + QStringLiteral("(CQ WW DX SSB)"));
        QCOMPARE(e_.mensajes[0].style & 7, int(vb::vbYesNoCancel));
        QCOMPARE(Contactos(), contactos);
        // After No or Cancel the window stays loaded; after Yes the run finishes and the window
        // unloads.
        QCOMPARE(w.Loaded(), respuesta != vb::vbYes);
        // Yes leaves the question plus the closing message; No or Cancel leave the question alone.
        QCOMPARE(mensajes.size(), respuesta == vb::vbYes ? 2 : 1);
        const QString contados = Contadores();
        QCOMPARE(Recuento(), contados);
    }

    // A damaged folder: a clear message naming the contest log, nothing of
    // it stored, counters untouched, the window still usable.
    void entradaEstropeada_data() {
        QTest::addColumn<QString>("dano");
        QTest::newRow("log.dbf cut") << "cut";
        QTest::newRow("log.dbf garbage") << "garbage";
        QTest::newRow("log.dbf of zero bytes") << "zero";
        QTest::newRow("no log.dbf") << "missing";
        QTest::newRow("log.dbf without LOG9") << "column";
    }
    void entradaEstropeada() {
        QFETCH(QString, dano);
        // Kept so that its log bytes can be damaged after the folder is saved.
        CarpetaTCC t = Tres();
        t.guardar(Carpeta());
        // Imports one contest log first, so the contact count and counters that must stay
        // unchanged are not empty.
        Importar(Abrir(), {0});
        const int antes = Contactos();
        const QString contadores = Contadores();
        const QString log = Carpeta() + QStringLiteral("/Log.dbf");
        QByteArray bytes = t.log.bytes();
        // Removes the last 40 bytes, so the final records are incomplete.
        if (dano == QLatin1String("cut")) EscritorDbf::guardar(log, bytes.left(bytes.size() - 40));
        if (dano == QLatin1String("garbage")) EscritorDbf::guardar(log, QByteArray(bytes.size(), 'x'));
        if (dano == QLatin1String("zero")) EscritorDbf::guardar(log, QByteArray());
        if (dano == QLatin1String("missing")) QVERIFY(QFile::remove(log));
        // A log that lacks LOG9, LOG4, LOG6, LOG8 and LOG15 but still holds one row for
        // CQWW/EA3AAA.
        if (dano == QLatin1String("column")) {
            EscritorDbf sin;
            sin.campo("LOG1", 'D', 8).campo("LOG2", 'N', 6, 2).campo("LOG3", 'C', 12).campo("LOG12", 'C', 10);
            sin.campo("LOG13", 'C', 12).registro({QDate(2001, 10, 27), 9.0, "W1AW", "CQWW", "EA3AAA"});
            sin.guardar(log);
        }
        WImport2& w = Abrir();
        const QStringList mensajes = Importar(w, {1, 2});
        QCOMPARE(mensajes.size(), 1);
        // The message must contain the failing line's text, so the user can see which contest log
        // failed.
        QVERIFY2(mensajes[0].contains(Linea(w, 1)), qPrintable(mensajes[0]));
        QCOMPARE(Contactos(), antes);
        QCOMPARE(Contadores(), contadores);
        QVERIFY(w.isVisible());
        QVERIFY(w.BCancelar->isEnabled());
    }

    // A child killed while it imports a contest log of 60,000 contacts
    // leaves the log as it was or with the whole contest log.
    void matadoAMitad() {
        CarpetaTCC t;
        t.concurso("CQWW", "EA3AAA", QDate(2001, 10, 27), "CQ WW", 14.2);
        // i / 1440 moves to a new day every 1440 contacts, and the remainder gives hours plus
        // minutes / 100. For i = 1501: day +1, then 61 minutes, so 1 + 1 / 100 = 1.01, read as
        // 01:01. The call carries i, so each call is different.
        for (int i = 0; i < 60000; ++i)
            t.contacto("CQWW", "EA3AAA", QDate(2001, 10, 27).addDays(i / 1440), (i % 1440) / 60 + (i % 60) / 100.0,
                       QStringLiteral("EA%1A%2").arg(i % 9 + 1).arg(i));
        t.guardar(Carpeta());
        // Passes the log folder, the TCC folder, the number of contacts of a whole import and a
        // list of points to the helper, which checks the log after each killed child.
        importacion_matada::Comprobar(e_.carpeta->path(), Carpeta(), 60000, {0, 150, 500, 1200, -1});
    }
};

int main(int argc, char* argv[]) {
    vb::Application app(argc, argv);
    int codigo;
    // Every contest log of the TCC folder, through the window.
    const auto importar = [](const QString& tcc, const QString&) {
        WImport2& w = vb::Instance<WImport2>();
        w.Programa = QStringLiteral("TCC");
        w.Path = tcc;
        w.Show();
        w.LBConcursos->selectAll();
        w.BAceptar_Click();
    };
    // When started as such a child it runs importar and returns its exit code; otherwise the tests
    // run.
    if (importacion_matada::EsHijo(argc, argv, importar, codigo)) return codigo;
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstImportarTCC t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_importartcc.moc"
