#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "../entry/VentanaPrincipalDePrueba.h"
#include "addresses/TraspasoDirecc.h"
#include "addresses/WAccesoDirecc.h"
#include "addresses/WDatosDirecc.h"

// The main window's address-book commands and the record and search
// windows they open.
class TestAgendaPrincipal : public QObject {
    Q_OBJECT

    EntornoPrincipal e_;
    QStringList abiertas_;
    std::function<void(vb::Form&)> trabajo_;

    WPrincipal& Abrir() {
        e_.Abrir();
        BDDirecc.execute(
            "INSERT INTO Direcc (Indicativo, Nombre, QSQ, Linea1, Linea2, Linea3, Pais, Nota, Telefono, "
            "Fax, CorreoE, URL) VALUES ('EA3XYZ', 'Pere', '', 'Girona', '', '', 'Spain', '', '', '', "
            "'', '')");
        abiertas_.clear();
        trabajo_ = {};
        // As at program start.
        AccionDirecc.clear();
        IndicativoDirecc.clear();
        NombreDirecc.clear();
        IdDirecc = 0;
        // Every window opened is recorded with what it shows, then closed.
        vb::SetModalHook([this](vb::Form& f) {
            QString visto = f.Name();
            if (auto* d = qobject_cast<WDatosDirecc*>(&f))
                visto += QStringLiteral(" %1 %2|%3").arg(AccionDirecc, d->TBIndicativo->text(), d->TBNombre->text());
            if (qobject_cast<WAccesoDirecc*>(&f)) visto += DirAccPorIndicativo ? " by call" : " by name";
            abiertas_ << visto;
            if (trabajo_) trabajo_(f);
            if (f.isVisible()) f.Unload();
        });
        return e_.Mostrar();
    }

    static void Salir(WPrincipal& w, const QString& indicativo) {
        auto* caja = w.Control<QLineEdit>("TBIndicativo");
        caja->setFocus();
        caja->clear();
        QTest::keyClicks(caja, indicativo);
        Campo(w, "TBControlEnv")->setFocus();
    }

private slots:
    void cleanup() { e_.Cerrar(); }

    // The address command of the station on screen opens the entry of its
    // base call for modifying, the built-in entry for viewing, and a call
    // without an entry for adding as typed.
    void direccionDeLaEstacion_data() {
        QTest::addColumn<QString>("indicativo");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("abierta");
        QTest::newRow("portable call with an entry") << "EA3XYZ/P"
                                                     << ""
                                                     << "WDatosDirecc Modificar EA3XYZ|Pere";
        QTest::newRow("built-in entry") << "XX9XX/M"
                                        << ""
                                        << "WDatosDirecc Consultar XX9XX|Marel";
        QTest::newRow("no entry") << "F6ZZZ/P"
                                  << "Jean"
                                  << "WDatosDirecc Anyadir F6ZZZ/P|Jean";
    }
    void direccionDeLaEstacion() {
        QFETCH(QString, indicativo);
        QFETCH(QString, nombre);
        QFETCH(QString, abierta);
        WPrincipal& w = Abrir();
        Salir(w, indicativo);
        Poner(w, "TBNombre", nombre);
        QVERIFY(w.Boton("Direccion")->isEnabled());
        QTest::mouseClick(w.Boton("Direccion"), Qt::LeftButton);
        QCOMPARE(abiertas_, QStringList{abierta});
    }

    void busquedasDesdeLaBarra() {
        WPrincipal& w = Abrir();
        for (const char* clave : {"DireccIndic", "DireccNom"}) {
            QVERIFY2(w.Boton(clave)->isEnabled(), clave);
            QTest::mouseClick(w.Boton(clave), Qt::LeftButton);
        }
        w.Item("DirAccNombre")->trigger();
        QCOMPARE(abiertas_, (QStringList{"WAccesoDirecc by call", "WAccesoDirecc by name", "WAccesoDirecc by name"}));
    }

    // The add command starts with the call sign and name last handed over.
    void anyadirDesdeElMenu() {
        WPrincipal& w = Abrir();
        w.Item("DirAnyadir")->trigger();
        Salir(w, "EA3XYZ");
        w.DirAccQSO->trigger();
        w.Item("DirAnyadir")->trigger();
        QCOMPARE(abiertas_, (QStringList{"WDatosDirecc Anyadir |", "WDatosDirecc Modificar EA3XYZ|Pere",
                                         "WDatosDirecc Anyadir EA3XYZ|Pere"}));
    }

    // Once the record window closes the information panel shows what it
    // stored, or that the entry is gone.
    void panelRefrescado() {
        WPrincipal& w = Abrir();
        Salir(w, "EA3XYZ");
        QCOMPARE(Leer(w, "LPVLinea1"), QStringLiteral("Girona"));
        trabajo_ = [](vb::Form& f) {
            auto& d = static_cast<WDatosDirecc&>(f);
            d.TBLinea1->setText("Figueres");
            d.TBTelefono->setText("972 000 000");
            d.BAceptar->click();
        };
        w.DirAccQSO->trigger();
        QCOMPARE(Leer(w, "LPVLinea1"), QStringLiteral("Figueres"));
        QCOMPARE(Leer(w, "LPVTelefono"), QStringLiteral("972 000 000"));
        // Deleted from the search window: the panel empties.
        trabajo_ = [](vb::Form& f) {
            if (auto* s = qobject_cast<WAccesoDirecc*>(&f)) {
                s->TBIndicNom->setText("EA3");
                s->BAceptar->click();
                s->BBorrar->click();
            } else if (auto* d = qobject_cast<WDatosDirecc*>(&f)) {
                d->BAceptar->click();
            }
        };
        w.Item("DirAccIndicativo")->trigger();
        QCOMPARE(BDDirecc.scalar("SELECT count(*) FROM Direcc WHERE Indicativo = 'EA3XYZ'").toInt(), 0);
        QCOMPARE(Leer(w, "LPVLinea1"), QString());
        QCOMPARE(Leer(w, "LPVTelefono"), QString());
    }
};

QTEST_MAIN(TestAgendaPrincipal)
#include "tst_agendaprincipal.moc"
