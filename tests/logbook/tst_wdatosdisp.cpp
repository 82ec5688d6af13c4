/*
 * Drives the station-information window through the modal hook: each test seeds the test log, the
 * configuration table or the VHF station table, sets the access kind, record number and call on
 * the shared form instance, and checks labels, the contacts grid and the tab control from a
 * callback that runs while the window is shown. The kind "Registro" opens on a logged contact by
 * its number, while "Indicativo" opens on a call with record number 0. Each test gets a fresh
 * LogDePrueba in init, which cleanup releases, so hooks set by one test are not seen by the next.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "LogDePrueba.h"
#include "core/Textos.h"
#include "logbook/DatosEstacion.h"
#include "logbook/WDatosDisp.h"
#include "platform/FlexGrid.h"
#include "platform/SSTab.h"
#include "radio/WAccesoVHFDB.h"

namespace {

// Reads a label by object name; the name is taken as Latin-1 so plain C string literals can be
// passed from the checks.
QString Etiqueta(vb::Form& f, const char* nombre) { return f.Control<QLabel>(QString::fromLatin1(nombre))->text(); }

}  // namespace

class TestWDatosDisp : public QObject {
    Q_OBJECT

    std::unique_ptr<LogDePrueba> log_;

    // The callback goes into the hook map under the form's name before ShowModal, so the checks
    // run while the window is open; it captures trabajo by value because the map entry outlives
    // this call. The three properties are the window's input and must be in place before
    // ShowModal.
    void Abrir(const QString& tipo, qint32 nro, const QString& indicativo, std::function<void(WDatosDisp&)> trabajo) {
        log_->modales[QStringLiteral("WDatosDisp")] = [trabajo](vb::Form& f) { trabajo(static_cast<WDatosDisp&>(f)); };
        WDatosDisp& w = vb::Instance<WDatosDisp>();
        w.TipoAcceso = tipo;
        w.NroRegistro = nro;
        w.Indicativo = indicativo;
        w.ShowModal();
    }

private slots:
    void init() { log_ = std::make_unique<LogDePrueba>(); }
    void cleanup() { log_.reset(); }

    // The mark column is the text key expected after the distance: empty when both locators have
    // six characters, "Aprox." when the worked locator stops at four, and "-" as a flag for no
    // distance at all, because the own locator is too short to name a square.
    void porRegistro_data() {
        QTest::addColumn<QString>("locator");
        QTest::addColumn<QString>("miLocator");
        QTest::addColumn<QString>("marca");
        QTest::newRow("both six characters") << "JN12AB"
                                             << "JN11CK"
                                             << "";
        QTest::newRow("four characters") << "JN12"
                                         << "JN11CK"
                                         << "Aprox.";
        QTest::newRow("own locator no square") << "JN12AB"
                                               << "JN1"
                                               << "-";
        QTest::newRow("equal") << "JN11CK"
                               << "JN11CK"
                               << "";
    }
    void porRegistro() {
        QFETCH(QString, locator);
        QFETCH(QString, miLocator);
        QFETCH(QString, marca);
        // A first contact under the portable form of the same call makes the grid hold a header
        // and two contacts, three rows; the name label then shows the name given on that portable
        // contact, since the opened record has none.
        log_->Contacto(QStringLiteral("EA3XYZ/P"), {{"Locator", "IN80"}, {"Nombre", "Joan"}});
        const qint32 n = log_->Contacto(QStringLiteral("EA3XYZ"), {{"Locator", locator}, {"MiLocator", miLocator}});
        Abrir(QStringLiteral("Registro"), n, QString(), [&](WDatosDisp& w) {
            // The caption is the localized window title, a space, and the base call of the opened
            // record.
            QCOMPARE(w.Caption(), ObtenerTexto(QStringLiteral("WDatosDisp")) + QStringLiteral(" EA3XYZ"));
            QCOMPARE(w.FGQSOs->Rows(), 3);
            QCOMPARE(w.FGQSOs->TextMatrix(1, 2), QStringLiteral("EA3XYZ/P"));
            QCOMPARE(Etiqueta(w, "LPVNombre"), QStringLiteral("Joan"));
            QVERIFY(Etiqueta(w, "LVEntDXCC").startsWith(QStringLiteral("EA (")));
            const QString distancia = Etiqueta(w, "LVDistancia");
            // With no usable own locator the distance is empty and the arrow label is hidden;
            // returning here skips the locator labels, which this case does not define.
            if (marca == QLatin1String("-")) {
                QCOMPARE(distancia, QString());
                QVERIFY(!w.Control<QLabel>(QStringLiteral("LFlecha"))->isVisibleTo(&w));
                return;
            }
            QCOMPARE(Etiqueta(w, "LLocDest"), locator);
            QCOMPARE(Etiqueta(w, "LLocOrig"), miLocator);
            // The expected ending is a space followed by the localized mark, or a lone trailing
            // space when the mark is empty; for the "equal" row that gives "0.0 ".
            QVERIFY2(distancia.endsWith(QLatin1Char(' ') + (marca.isEmpty() ? QString() : ObtenerTexto(marca))),
                     qPrintable(distancia));
            // Identical locators give zero distance and zero bearing, both with one decimal, the
            // bearing followed by a degree sign.
            if (locator == miLocator) {
                QCOMPARE(distancia, QStringLiteral("0.0 "));
                QCOMPARE(Etiqueta(w, "LVRumboD"), QStringLiteral("0.0\u00BA "));
            }
        });
    }

    // A station of the VHF list that was never worked.
    void indicativoNuncaTrabajado() {
        // The own locator comes from the configuration here, because no logged contact supplies
        // one.
        BDConfig.execute(QStringLiteral("UPDATE Configuracion SET Locator = 'JN11CK'"));
        BDVhf.execute(
            QStringLiteral("INSERT INTO vhf (Call, Locator, Vorname, EMail) VALUES "
                           "('DL1ABC', 'JO62QM', 'Hans', 'hans@example.org')"));
        // With record number 0 the grid holds a single row whose first cell reads the localized
        // no-contact text; the destination locator, name and mail come from the VHF row, and the
        // distance ends with the "Estim." mark.
        Abrir(QStringLiteral("Indicativo"), 0, QStringLiteral("DL1ABC"), [&](WDatosDisp& w) {
            QCOMPARE(w.FGQSOs->Rows(), 1);
            QCOMPARE(w.FGQSOs->TextMatrix(0, 0), ObtenerTexto(QStringLiteral("NingunQSO")));
            QCOMPARE(Etiqueta(w, "LLocDest"), QStringLiteral("JO62QM"));
            QVERIFY(Etiqueta(w, "LVDistancia").endsWith(ObtenerTexto(QStringLiteral("Estim."))));
            QCOMPARE(Etiqueta(w, "LPVNombre"), QStringLiteral("Hans"));
            QCOMPARE(Etiqueta(w, "LPVEMail"), QStringLiteral("hans@example.org"));
            QCOMPARE(Etiqueta(w, "LVContinente"), QStringLiteral("EU"));
        });
        // No locator known at all: the entity's position, with the call as destination.
        Abrir(QStringLiteral("Indicativo"), 0, QStringLiteral("JA1XYZ"), [&](WDatosDisp& w) {
            QCOMPARE(Etiqueta(w, "LLocDest"), QStringLiteral("JA1XYZ"));
            QVERIFY(Etiqueta(w, "LVDistancia").endsWith(ObtenerTexto(QStringLiteral("Estim."))));
        });
        // Deliberate mend: without a usual own locator there is no distance, and no failure.
        BDConfig.execute(QStringLiteral("UPDATE Configuracion SET Locator = ''"));
        // The name still comes from the VHF row, so the station lookup does not depend on a
        // distance being computed.
        Abrir(QStringLiteral("Indicativo"), 0, QStringLiteral("DL1ABC"), [&](WDatosDisp& w) {
            QCOMPARE(Etiqueta(w, "LVDistancia"), QString());
            QCOMPARE(Etiqueta(w, "LPVNombre"), QStringLiteral("Hans"));
        });
    }

    // Deliberate mend: a label shows its text as it is; "&" is no mnemonic there.
    void ampersandEnLasEtiquetas() {
        // The entity is taken from the call alone, with nothing logged or stored; the ampersand
        // must appear unchanged in both the entity label and the zone label.
        Abrir(QStringLiteral("Indicativo"), 0, QStringLiteral("9Y4AA"), [&](WDatosDisp& w) {
            QCOMPARE(Etiqueta(w, "LVEntDXCC"), QStringLiteral("9Y (Trinidad & Tobago)"));
            QCOMPARE(Etiqueta(w, "LVZona"), QStringLiteral("Trinidad & Tobago"));
        });
    }

    // The tab chosen while the window is open has been written to PestDatosDisp by the time
    // ShowModal returns, and the next opening starts on it; a first opening starts on tab 0.
    void pestanyaRecordada() {
        const qint32 n = log_->Contacto(QStringLiteral("EA3XYZ"));
        Abrir(QStringLiteral("Registro"), n, QString(), [](WDatosDisp& w) {
            QCOMPARE(w.SSTab1->Tab(), 0);
            w.SSTab1->SetTab(2);
        });
        QCOMPARE(BDConfig.scalar(QStringLiteral("SELECT PestDatosDisp FROM Configuracion")).toInt(), 2);
        int vista = -1;
        Abrir(QStringLiteral("Registro"), n, QString(), [&](WDatosDisp& w) { vista = w.SSTab1->Tab(); });
        QCOMPARE(vista, 2);
    }

    // Reaches the window from the VHF database browser instead of directly: with the one inserted
    // row, searching by the prefix and pressing the details button must open this window with kind
    // "Indicativo" and the full call. The hook only records what the window was given.
    void desdeLaBaseVHF() {
        BDVhf.execute(QStringLiteral("INSERT INTO vhf (Call, Locator) VALUES ('DL1ABC', 'JO62QM')"));
        QString abierto;
        log_->modales[QStringLiteral("WDatosDisp")] = [&](vb::Form& f) {
            auto& w = static_cast<WDatosDisp&>(f);
            abierto = w.TipoAcceso + QLatin1Char(' ') + w.Indicativo;
        };
        WAccesoVHFDB& v = vb::Instance<WAccesoVHFDB>();
        v.TipoAcceso = QStringLiteral("Indicativo");
        v.Show();
        v.TBIndicativo->setText(QStringLiteral("DL1"));
        v.BAceptar->click();
        v.BDatosDisp->click();
        // The browser was shown with Show rather than modally, so it is unloaded explicitly before
        // checking.
        v.Unload();
        QCOMPARE(abierto, QStringLiteral("Indicativo DL1ABC"));
    }
};

QTEST_MAIN(TestWDatosDisp)
#include "tst_wdatosdisp.moc"
