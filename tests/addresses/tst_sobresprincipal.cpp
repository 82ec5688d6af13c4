#include <QPushButton>
#include <QtTest>

#include "../entry/VentanaPrincipalDePrueba.h"
#include "addresses/MuestraDireccion.h"
#include "addresses/TraspasoDirecc.h"
#include "addresses/WAccesoDirecc.h"
#include "addresses/WImprDirecc.h"
#include "core/Textos.h"
#include "platform/FlexGrid.h"

// The main window's envelope commands and the search window's envelope
// button, with the window each opens and what it shows.
class TestSobresPrincipal : public QObject {
    Q_OBJECT

    EntornoPrincipal e_;
    QStringList abiertas_;
    std::function<void(vb::Form&)> trabajo_;

    WPrincipal& Abrir() {
        e_.Abrir();
        BDDirecc.execute(
            "INSERT INTO Direcc (Indicativo, Nombre, QSQ, Linea1, Linea2, Linea3, Pais, Nota, Telefono, "
            "Fax, CorreoE, URL) VALUES ('EA3XYZ', 'Pere', '', 'Girona', '', '', 'Spain', '', '', '', '', '')");
        BDConfig.execute(
            "UPDATE Configuracion SET IndicativoPrincipal = 'EA4XYZ', DirPcpalLinea1 = 'Mayor 1', "
            "DirSecLinea1 = 'Apartado 7'");
        abiertas_.clear();
        trabajo_ = {};
        AccionDirecc.clear();
        ImprDirPcpal = false;
        vb::SetModalHook([this](vb::Form& f) {
            QString visto = f.Name();
            if (auto* s = qobject_cast<WImprDirecc*>(&f))
                visto += QStringLiteral(" %1 %2 %3")
                             .arg(f.Caption(), s->Muestra()[direcc::Lindicativo].caption,
                                  s->Muestra()[direcc::LLinea1].caption);
            abiertas_ << visto;
            if (trabajo_) trabajo_(f);
            if (f.isVisible()) f.Unload();
        });
        return e_.Mostrar();
    }

private slots:
    void cleanup() { e_.Cerrar(); }

    void menuCommands() {
        WPrincipal& w = Abrir();
        for (const char* item : {"MImpresiones(7)", "MImpresiones(8)", "MImpresiones(9)", "ImprDirecc"}) {
            QVERIFY2(w.Item(item)->isEnabled(), item);
            w.Item(item)->trigger();
        }
        QCOMPARE(abiertas_, (QStringList{"WImprDirecc " + ObtenerTexto("WImprDireccPcpal") + " EA4XYZ Mayor 1",
                                         "WImprDirecc " + ObtenerTexto("WImprDireccSec") + " EA4XYZ Apartado 7",
                                         "WImprDireccLibre", "WConfigImprDirecc"}));
    }

    // The search window's envelope after an own-address envelope of the
    // secondary address: the entry, with the help page of that address.
    void theSearchWindowsEnvelope() {
        WPrincipal& w = Abrir();
        w.Item("MImpresiones(8)")->trigger();
        int ayuda = 0;
        trabajo_ = [&ayuda](vb::Form& f) {
            if (auto* s = qobject_cast<WAccesoDirecc*>(&f)) {
                s->TBIndicNom->setText("EA3");
                s->BAceptar->click();
                QVERIFY(s->BSobre->isEnabled());
                s->BSobre->click();
            } else {
                ayuda = f.HelpContextID();
            }
        };
        w.Item("DirAccIndicativo")->trigger();
        QCOMPARE(abiertas_.last(), "WImprDirecc " + ObtenerTexto("WImprDireccAgenda") + " EA3XYZ Girona");
        QCOMPARE(ayuda, 52);
        QCOMPARE(AccionDirecc, QString("Agenda"));
        // The print menu clears the hand-over before its own use.
        w.Item("MImpresiones(7)")->trigger();
        QCOMPARE(abiertas_.last(), "WImprDirecc " + ObtenerTexto("WImprDireccPcpal") + " EA4XYZ Mayor 1");
    }
};

QTEST_MAIN(TestSobresPrincipal)
#include "tst_sobresprincipal.moc"
