/*
 * Checks that the main window's envelope and address-label commands, and the search window's
 * envelope and label buttons, open the expected window with the expected address. Abrir shows the
 * test main window, stores one address and the own call sign with a primary and a secondary first
 * line, and resets the shared hand-over state. It also installs a modal hook that records every
 * modal form in abiertas_, then runs the current trabajo_, then unloads the form so that the
 * triggering command returns. Each test compares abiertas_ with expected strings, translating
 * their caption keys through ObtenerTexto.
 */
#include <QPushButton>
#include <QtTest>

#include "../entry/VentanaPrincipalDePrueba.h"
#include "addresses/MuestraDireccion.h"
#include "addresses/TraspasoDirecc.h"
#include "addresses/WAccesoDirecc.h"
#include "addresses/WImprDirecc.h"
#include "addresses/WImprEtiqDirecc.h"
#include "core/Textos.h"
#include "platform/FlexGrid.h"

// The main window's envelope and address-label commands and the search
// window's envelope and label buttons, with the window each opens and what
// it shows.
class TestSobresPrincipal : public QObject {
    Q_OBJECT

    EntornoPrincipal e_;
    // One entry per modal form shown, in the order shown: the form's name, followed by caption,
    // call sign and first line for the two stored-address print windows.
    QStringList abiertas_;
    // Optional action run inside the hook while a form is modal; Abrir empties it so that one
    // test's action cannot run in the next.
    std::function<void(vb::Form&)> trabajo_;

    WPrincipal& Abrir() {
        e_.Abrir();
        // This single stored address (EA3XYZ, Girona) is what the search for "EA3" in
        // theSearchWindowsButtons finds.
        BDDirecc.execute(
            "INSERT INTO Direcc (Indicativo, Nombre, QSQ, Linea1, Linea2, Linea3, Pais, Nota, Telefono, "
            "Fax, CorreoE, URL) VALUES ('EA3XYZ', 'Pere', '', 'Girona', '', '', 'Spain', '', '', '', '', '')");
        // These settings give the "EA4XYZ Mayor 1" and "EA4XYZ Apartado 7" that the primary and
        // secondary own-address windows show.
        BDConfig.execute(
            "UPDATE Configuracion SET IndicativoPrincipal = 'EA4XYZ', DirPcpalLinea1 = 'Mayor 1', "
            "DirSecLinea1 = 'Apartado 7'");
        abiertas_.clear();
        trabajo_ = {};
        // The windows chosen and the addresses shown depend on these hand-over globals, so a value
        // left behind by an earlier test would change what opens.
        AccionDirecc.clear();
        ImprDirPcpal = false;
        vb::SetModalHook([this](vb::Form& f) {
            QString visto = f.Name();
            // The windows of a stored address show which one they print.
            const direcc::WSobre* s = qobject_cast<WImprDirecc*>(&f);
            if (!s) s = qobject_cast<WImprEtiqDirecc*>(&f);
            if (s)
                visto += QStringLiteral(" %1 %2 %3")
                             .arg(f.Caption(), s->Muestra()[direcc::Lindicativo].caption,
                                  s->Muestra()[direcc::LLinea1].caption);
            abiertas_ << visto;
            if (trabajo_) trabajo_(f);
            // Unloading lets ShowModal return so the next menu item can run; the check skips forms
            // that the work has already closed.
            if (f.isVisible()) f.Unload();
        });
        return e_.Mostrar();
    }

private slots:
    void cleanup() { e_.Cerrar(); }

    // What each command opens: the window, and for a stored address the key
    // of its caption, its call sign and first line.
    void menuCommands_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("vistas");
        QTest::newRow("envelopes") << QStringList{"MImpresiones(7)", "MImpresiones(8)", "MImpresiones(9)", "ImprDirecc"}
                                   << QStringList{"WImprDirecc|WImprDireccPcpal|EA4XYZ Mayor 1",
                                                  "WImprDirecc|WImprDireccSec|EA4XYZ Apartado 7", "WImprDireccLibre",
                                                  "WConfigImprDirecc"};
        QTest::newRow("address labels")
            << QStringList{"MImpresiones(11)", "MImpresiones(12)", "MImpresiones(13)", "ImprEtiqDirecc"}
            << QStringList{"WImprEtiqDirecc|WImprEtiqDireccPcpal|EA4XYZ Mayor 1",
                           "WImprEtiqDirecc|WImprEtiqDireccSec|EA4XYZ Apartado 7", "WImprEtiqDireccLibre",
                           "WConfigImprEtiqDirecc"};
    }

    void menuCommands() {
        QFETCH(QStringList, items);
        QFETCH(QStringList, vistas);
        WPrincipal& w = Abrir();
        for (const QString& item : items) {
            // Each item must be enabled before it is triggered; the item's own name is the failure
            // message.
            QVERIFY2(w.Item(item)->isEnabled(), qPrintable(item));
            w.Item(item)->trigger();
        }
        // Entries of the form name|caption key|text get their key translated, so the comparison
        // does not depend on the language; one-part entries such as "WImprDireccLibre" stay as
        // they are.
        for (QString& v : vistas) {
            const QStringList p = v.split('|');
            if (p.size() == 3) v = p[0] + ' ' + ObtenerTexto(p[1]) + ' ' + p[2];
        }
        QCOMPARE(abiertas_, vistas);
    }

    // The search window's envelope and labels after an own-address print of
    // the secondary address: the entry, with the help page of that address.
    void theSearchWindowsButtons_data() {
        QTest::addColumn<bool>("sobre");
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("ayuda");
        QTest::newRow("envelope") << true << "WImprDirecc" << "WImprDireccAgenda" << 52;
        QTest::newRow("labels") << false << "WImprEtiqDirecc" << "WImprEtiqDireccAgenda" << 54;
    }

    void theSearchWindowsButtons() {
        QFETCH(bool, sobre);
        QFETCH(QString, ventana);
        QFETCH(QString, titulo);
        QFETCH(int, ayuda);
        WPrincipal& w = Abrir();
        w.Item(sobre ? "MImpresiones(8)" : "MImpresiones(12)")->trigger();
        int vista_ayuda = 0;
        // The hook calls this for every modal form: in the search window it searches and clicks
        // the print button, and that opens the print window modally inside it, where the else
        // branch reads the help context id.
        trabajo_ = [&vista_ayuda, sobre](vb::Form& f) {
            if (auto* s = qobject_cast<WAccesoDirecc*>(&f)) {
                s->TBIndicNom->setText("EA3");
                s->BAceptar->click();
                QPushButton* b = sobre ? s->BSobre : s->BEtiqueta;
                QVERIFY(b->isEnabled());
                b->click();
            } else {
                vista_ayuda = f.HelpContextID();
            }
        };
        w.Item("DirAccIndicativo")->trigger();
        // The last form recorded is the print window opened from the search window, showing the
        // stored entry rather than the own address.
        QCOMPARE(abiertas_.last(), ventana + ' ' + ObtenerTexto(titulo) + " EA3XYZ Girona");
        QCOMPARE(vista_ayuda, ayuda);
        // After that print, the hand-over word is still "Agenda".
        QCOMPARE(AccionDirecc, QString("Agenda"));
        // The print menu clears the hand-over before its own use.
        w.Item(sobre ? "MImpresiones(7)" : "MImpresiones(11)")->trigger();
        // The primary own-address command must show the own address again, not the entry handed
        // over by the search.
        QVERIFY2(abiertas_.last().endsWith(" EA4XYZ Mayor 1"), qPrintable(abiertas_.last()));
    }
};

QTEST_MAIN(TestSobresPrincipal)
#include "tst_sobresprincipal.moc"
