/*
 * Exercises the log browser WHojearLog and its row model ModeloLog against a test log. Each test
 * gets a fresh LogDePrueba and fills it through Contactos or direct SQL. To look at the browser, a
 * test registers a callback in log_->modales under the form's name before calling the opener, so
 * its checks run while the form is shown. Values gathered inside the callback are compared once
 * the opener returns. The gap tests drive ModeloLog directly and compare its rows and FilaDe
 * lookups with record numbers read straight from the Log table.
 */
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <algorithm>

#include "LogDePrueba.h"
#include "core/Textos.h"
#include "logbook/ServiciosLog.h"
#include "logbook/WDatosLog.h"
#include "logbook/WHojearLog.h"
#include "platform/Names.h"

class TestWHojearLog : public QObject {
    Q_OBJECT

    std::unique_ptr<LogDePrueba> log_;

    // Adds n contacts numbered from 1, with calls padded to three digits and times one minute
    // apart from midnight UTC on 2024-01-01; contact 300 is EA3300 at 05:00.
    void Contactos(int n) {
        for (int i = 1; i <= n; ++i)
            log_->Contacto(QStringLiteral("EA3%1").arg(i, 3, 10, QLatin1Char('0')),
                           {{"FechaHora", QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC).addSecs(60 * i)}});
    }

    // Opens the browser; `trabajo` runs while it is shown.
    void Abrir(std::function<void(WHojearLog&)> trabajo, std::function<void()> abrir) {
        // Replaces any earlier entry under this key, so a second Abrir in the same test overrides
        // the first; the entry must be in place before abrir() runs, and the cast relies on the
        // form being a WHojearLog.
        log_->modales[QStringLiteral("WHojearLog")] = [trabajo](vb::Form& f) { trabajo(static_cast<WHojearLog&>(f)); };
        abrir();
    }

private slots:
    // A new log per test, released afterwards, keeps contacts and registered callbacks from
    // carrying into the next test.
    void init() { log_ = std::make_unique<LogDePrueba>(); }
    void cleanup() { log_.reset(); }

    void abreEnPrimeroYEnUltimo() {
        Contactos(300);
        qint32 primero = 0;
        qint32 ultimo = 0;
        // HojearLog(0) lands on record 1 and HojearLogFinal on the last; column 2 holds the call
        // and column 1 the date and time, so record 300 reads EA3300 at 300 minutes past midnight.
        Abrir([&](WHojearLog& w) { primero = w.Data1->NroRegistroDe(w.FilaActual()); }, [] { HojearLog(0); });
        Abrir(
            [&](WHojearLog& w) {
                ultimo = w.Data1->NroRegistroDe(w.FilaActual());
                QCOMPARE(w.Data1->Texto(w.FilaActual(), 2), QStringLiteral("EA3300"));
                QCOMPARE(w.Data1->Texto(w.FilaActual(), 1), QStringLiteral("01/01/2024 05:00"));
            },
            [] { HojearLogFinal(); });
        QCOMPARE(primero, 1);
        QCOMPARE(ultimo, 300);
    }

    // Deliberate mend: the browser opens maximised and stays so once shown.
    void abreMaximizada() {
        Contactos(3);
        bool maximizada = false;
        Abrir([&](WHojearLog& w) { maximizada = w.isVisible() && (w.windowState() & Qt::WindowMaximized); },
              [] { HojearLog(0); });
        QVERIFY(maximizada);
    }

    // Rows read page by page stay in record order across gaps in the numbers.
    void filasConHuecos() {
        Contactos(400);
        // Multiples of 7 and the run 120 to 140 are removed, leaving both scattered and long gaps.
        BDLog.execute(QStringLiteral("DELETE FROM Log WHERE NroRegistro % 7 = 0 OR NroRegistro BETWEEN 120 AND 140"));
        ModeloLog m;
        m.Cargar();
        const QList<qint64> esperados = [] {
            QList<qint64> l;
            db::Recordset rs = BDLog.openRecordset(QStringLiteral("SELECT NroRegistro FROM Log ORDER BY NroRegistro"));
            for (; !rs.eof(); rs.moveNext()) l << rs.field(0).toLongLong();
            return l;
        }();
        QCOMPARE(m.rowCount(), esperados.size());
        // Walking back from the last row by threes reads against load order, checking each number
        // both from the model and as column 0's text.
        for (int f = m.rowCount() - 1; f >= 0; f -= 3) {
            QCOMPARE(qint64(m.NroRegistroDe(f)), esperados[f]);
            QCOMPARE(m.Texto(f, 0).toLongLong(), esperados[f]);
        }
        // A missing number finds the next one kept: 121 lands on 141's row, 7 on 8's, and 9999,
        // beyond every record, on the last row.
        QCOMPARE(m.FilaDe(121), m.FilaDe(141));
        QCOMPARE(m.NroRegistroDe(m.FilaDe(7)), 8);
        QCOMPARE(m.FilaDe(9999), m.rowCount() - 1);
    }

    // The numbers of a log with gaps are read a block at a time, as the rows
    // are asked for: jumping about the log, each row still shows its number,
    // and a record number finds its row from either end.
    void huecosEnUnLogGrande() {
        // Made in one statement: the browser reads only the numbers here.
        BDLog.execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
            "INSERT INTO Log (NroRegistro, FechaHora, Estacion) SELECT i, '2024-01-01 00:00:00', 'EA3' || i FROM n"));
        // Multiples of 97 and the run 2000 to 2300 go, three of them overlapping, so 5000 - 51 -
        // 301 + 3 = 4651 rows remain.
        BDLog.execute(
            QStringLiteral("DELETE FROM Log WHERE NroRegistro % 97 = 0 OR NroRegistro BETWEEN 2000 AND 2300"));
        ModeloLog m;
        m.Cargar();
        QList<qint64> esperados;
        db::Recordset rs = BDLog.openRecordset(QStringLiteral("SELECT NroRegistro FROM Log ORDER BY NroRegistro"));
        for (; !rs.eof(); rs.moveNext()) esperados << rs.field(0).toLongLong();
        QCOMPARE(m.rowCount(), esperados.size());
        const int n = m.rowCount();
        // Rows are visited out of order, jumping between the ends and the middle, with pairs such
        // as 1023 and 1024 or n-1025 and n-1024 on each side of a 1024-row mark counted from
        // either end.
        for (const int f : {n - 1, n / 2, 0, n / 2 - 1, n / 2 + 1500, 1023, 1024, n - 1025, n - 1024, 3000, 2999})
            QCOMPARE(qint64(m.NroRegistroDe(f)), esperados[f]);
        for (int f = 0; f < n; f += 7) QCOMPARE(qint64(m.NroRegistroDe(f)), esperados[f]);
        // The expected row holds the first kept number not below nro, or is the last row when none
        // is: 97 is gone, so it finds 98 at row 96, 2150 finds 2301, and 6000 finds row n-1.
        for (const int nro : {1, 96, 97, 98, 1999, 2000, 2150, 2301, 2302, 4850, 4947, 5000, 6000}) {
            const auto it = std::lower_bound(esperados.begin(), esperados.end(), qint64(nro));
            const int fila = it == esperados.end() ? n - 1 : int(it - esperados.begin());
            QCOMPARE(m.FilaDe(nro), fila);
        }
    }

    void columnasDeDiplomas() {
        Contactos(2);
        const char* const nombres[] = {"WAS", "IOTA", "TPEA", "DIE"};
        // Blanking every short description first leaves only the four named diplomas with text;
        // their columns 24 to 27 must show those names and stay visible, while 28 to 33 are
        // expected hidden.
        BDConfig.execute(QStringLiteral("UPDATE Diplomas SET DescCorta = ''"));
        for (int i = 0; i < 4; ++i)
            BDConfig.execute(QStringLiteral("UPDATE Diplomas SET DescCorta = ? WHERE Numero = ?"),
                             {QString::fromLatin1(nombres[i]), i + 1});
        Abrir(
            [&](WHojearLog& w) {
                for (int i = 0; i < 4; ++i) {
                    QCOMPARE(w.Data1->headerData(24 + i, Qt::Horizontal, Qt::DisplayRole).toString(),
                             QString::fromLatin1(nombres[i]));
                    QVERIFY(!w.DBGrid1->isColumnHidden(24 + i));
                }
                for (int c = 28; c < 34; ++c) QVERIFY(w.DBGrid1->isColumnHidden(c));
                QCOMPARE(w.Data1->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
                         ObtenerTexto(QStringLiteral("DBEstacion")));
                // A widened column is back at its width once the grid gets the focus again.
                const int ancho = w.DBGrid1->columnWidth(2);
                w.DBGrid1->setColumnWidth(2, ancho * 2);
                w.DBGrid1_GotFocus();
                QCOMPARE(w.DBGrid1->columnWidth(2), ancho);
            },
            [] { HojearLog(0); });
    }

    void modificarDesdeLaRejilla() {
        Contactos(5);
        // Runs when the double click opens WDatosLog: it must open for viewing, then switches to
        // editing, changes the name and accepts.
        log_->modales[QStringLiteral("WDatosLog")] = [](vb::Form& f) {
            auto& d = static_cast<WDatosLog&>(f);
            QCOMPARE(d.Accion, QStringLiteral("Consultar"));
            d.BModificar->click();
            vb::SetText(d.Control<QWidget>(QStringLiteral("TBNombre")), QStringLiteral("Pere"));
            d.BAceptar->click();
        };
        Abrir(
            [&](WHojearLog& w) {
                // After the edit returns, the browser keeps record 3 as its current row with the
                // new name in column 12; Escape then closes it.
                w.DBGrid1->setCurrentIndex(w.Data1->index(w.Data1->FilaDe(3), 0));
                w.DBGrid1_DblClick();
                QCOMPARE(w.NroRegistro, 3);
                QCOMPARE(w.Data1->NroRegistroDe(w.FilaActual()), 3);
                QCOMPARE(w.Data1->Texto(w.FilaActual(), 12), QStringLiteral("Pere"));
                QTest::keyClick(w.DBGrid1, Qt::Key_Escape);
                QVERIFY(!w.isVisible());
            },
            [] { HojearLog(0); });
    }

    // The grid as it is read in each language: the completion answer as the
    // entry writes it, and the random flag's header translated.
    void vistaEnCadaIdioma_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("si");
        QTest::addColumn<QString>("aleatorio");
        QTest::addColumn<QString>("estacion");
        QTest::newRow("es") << 1 << "SI"
                            << "Aleatorio"
                            << "Estación";
        QTest::newRow("en") << 2 << "YES"
                            << "Random"
                            << "Station";
        QTest::newRow("ca") << 3 << "SI"
                            << "Aleatori"
                            << "Estació";
    }
    void vistaEnCadaIdioma() {
        QFETCH(int, idioma);
        QFETCH(QString, si);
        QFETCH(QString, aleatorio);
        QFETCH(QString, estacion);
        // Idioma is restored before comparing, since a failed QCOMPARE returns at once and would
        // leave the language changed for later tests.
        const int antes = Idioma;
        Idioma = idioma;
        log_->Contacto(QStringLiteral("EA3AAA"));
        log_->Contacto(QStringLiteral("EA3BBB"), {{"Completado", "NO"}});
        QStringList vistos;
        Abrir(
            [&](WHojearLog& w) {
                const auto cabecera = [&](int c) {
                    return w.DBGrid1->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
                };
                const auto celda = [&](int f, int c) {
                    return w.DBGrid1->model()->index(f, c).data(Qt::DisplayRole).toString();
                };
                // Column 2 is the call and column 22 the random flag; column 18 shows the first
                // contact, given no Completado value, as the language's yes, and the second's NO
                // unchanged.
                vistos << cabecera(2) << cabecera(22) << celda(0, 2) << celda(0, 18) << celda(1, 18);
            },
            [] { HojearLog(0); });
        Idioma = antes;
        QCOMPARE(vistos, (QStringList{estacion, aleatorio, "EA3AAA", si, "NO"}));
    }

    // On an empty log the double click must open nothing: the only form recorded as opened is the
    // browser itself.
    void logVacio() {
        Abrir(
            [&](WHojearLog& w) {
                QCOMPARE(w.Data1->rowCount(), 0);
                w.DBGrid1_DblClick();
            },
            [] { HojearLogFinal(); });
        QCOMPARE(log_->abiertas, QStringList{QStringLiteral("WHojearLog")});
    }
};

QTEST_MAIN(TestWHojearLog)
#include "tst_whojearlog.moc"
