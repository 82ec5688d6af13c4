#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

#include <cstdio>

#include "../entry/VentanaPrincipalDePrueba.h"
#include "PruebaPrincipal.h"
#include "core/Textos.h"
#include "logbook/WDatosLog.h"
#include "settings/OrdenCampos.h"
#include "settings/WOrdenEntrada.h"

namespace {

// A whole order, not the list order: field n takes place kPermutacion[n].
constexpr std::array<int, 24> kPermutacion = {5, 12, 1,  24, 7,  2,  19, 8, 3,  10, 11, 4,
                                              6, 13, 14, 23, 16, 17, 18, 9, 20, 21, 22, 15};
constexpr std::array<int, 24> kListaEnOrden = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                               13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

QString Orden() {
    return BDConfig
        .scalar(
            "SELECT group_concat(coalesce(NroOrden, 'N'), ',') FROM (SELECT NroOrden FROM OrdenCampos "
            "ORDER BY rowid)")
        .toString();
}

QString Texto(const std::array<int, 24>& valores) {
    QStringList t;
    for (int v : valores) t << QString::number(v);
    return t.join(',');
}

void GuardarEnTabla(const std::array<int, 24>& valores) {
    for (int n = 0; n < 24; ++n)
        BDConfig.execute(
            "UPDATE OrdenCampos SET NroOrden = ? WHERE rowid = (SELECT rowid FROM OrdenCampos ORDER BY "
            "rowid LIMIT 1 OFFSET ?)",
            {valores[n], n});
}

// The control names the Tab key visits from `inicio` until it comes back.
QStringList Recorrido(QWidget* inicio) {
    inicio->setFocus(Qt::TabFocusReason);
    QStringList visitados;
    for (int i = 0; i < 400; ++i) {
        QWidget* foco = QApplication::focusWidget();
        if (!foco || (i > 0 && foco == inicio)) break;
        visitados << foco->objectName();
        QTest::keyClick(foco, Qt::Key_Tab);
    }
    return visitados;
}

// The fields in the order the places give them.
QStringList CamposEnOrden(const std::array<int, 24>& lugares) {
    QStringList campos;
    for (int k = 1; k <= 24; ++k)
        for (int n = 0; n < 24; ++n)
            if (lugares[n] == k) campos << QString::fromLatin1(kControlesOrden[n]);
    return campos;
}

// The child of the kill test: saves two orders in turn, without end.
int GuardarSinParar(const QString& carpeta) {
    BDConfig = db::Database::open(carpeta + QStringLiteral("/config.mdb"), db::OpenMode::Exclusive);
    std::fputs("GO\n", stdout);
    std::fflush(stdout);
    for (;;) {
        GuardarOrdenCampos(kListaEnOrden);
        GuardarOrdenCampos(kPermutacion);
    }
}

}  // namespace

class TestOrdenEntrada : public QObject {
    Q_OBJECT

    EntornoPrincipal e_;

    WOrdenEntrada& Abrir() {
        WOrdenEntrada& w = vb::Instance<WOrdenEntrada>();
        w.Show();
        return w;
    }

private slots:
    void init() { e_.Abrir(); }
    void cleanup() { e_.Cerrar(); }

    // Which field each place gets from what the table holds.
    void camposPorLugar_data() {
        QTest::addColumn<QList<int>>("guardado");  // -1 for a Null or a missing row
        QTest::addColumn<QList<int>>("campos");    // by place, -1 for none
        QList<int> lista, identidad;
        for (int i = 0; i < 24; ++i) lista << i + 1, identidad << i;
        QTest::newRow("list order") << lista << identidad;
        QList<int> doble = lista;
        doble[9] = 3;  // field 9 also claims place 3; place 10 is nobody's
        QList<int> camposDoble = identidad;
        camposDoble[9] = -1;
        QTest::newRow("equal values: the first field in list order") << doble << camposDoble;
        QList<int> fuera = lista;
        fuera[0] = 0;
        fuera[1] = 25;
        fuera[2] = -1;
        QList<int> camposFuera = identidad;
        camposFuera[0] = camposFuera[1] = camposFuera[2] = -1;
        QTest::newRow("0, 25 and Null never placed") << fuera << camposFuera;
    }
    void camposPorLugar() {
        QFETCH(QList<int>, guardado);
        QFETCH(QList<int>, campos);
        OrdenDeCampos orden;
        for (int i = 0; i < 24; ++i)
            if (guardado[i] >= 0) orden[i] = guardado[i];
        const auto lugares = CamposPorLugar(orden);
        QCOMPARE(QList<int>(lugares.begin(), lugares.end()), campos);
    }

    // The tab-place rule: the control leaves its place, the others close up
    // and the ones from the new place on move one later.
    void moverALugar() {
        QWidget a, b, c, d;
        std::vector<QWidget*> orden = {&a, &b, &c, &d};
        MoverALugar(orden, &d, 0);
        QCOMPARE(orden, (std::vector<QWidget*>{&d, &a, &b, &c}));
        MoverALugar(orden, &d, 2);
        QCOMPARE(orden, (std::vector<QWidget*>{&a, &b, &d, &c}));
        MoverALugar(orden, &a, 9);
        QCOMPARE(orden, (std::vector<QWidget*>{&b, &d, &c, &a}));
    }

    void carga() {
        GuardarEnTabla(kPermutacion);
        WOrdenEntrada& w = Abrir();
        QCOMPARE(w.Caption(), ObtenerTexto("WOrdenEntrada"));
        QCOMPARE(w.HelpContextID(), 137);
        for (int i = 0; i < 24; ++i) {
            QCOMPARE(w.TBOrden(i)->text(), QString::number(kPermutacion[i]));
            QCOMPARE(w.TBOrden(i)->toolTip(), ObtenerTexto("TTTBOrden"));
            QCOMPARE(w.TBOrden(i)->objectName(), QStringLiteral("TBOrden(%1)").arg(i));
        }
        QCOMPARE(w.Control<QLabel>("LSWL")->text(), ObtenerTexto("CBSWL"));
        QCOMPARE(w.Control<QLabel>("LFlechaAbajo")->text(), QStringLiteral("\u2193"));
        QVERIFY(!w.Modificado());
        // A letter goes at once, and a box holds two characters at most.
        w.TBOrden(4)->clear();
        QTest::keyClicks(w.TBOrden(4), "a1b23");
        QCOMPARE(w.TBOrden(4)->text(), QStringLiteral("12"));
    }

    // Each check gives its message and the focus to the box it names;
    // nothing is written and the dialog stays open.
    void validacion_data() {
        QTest::addColumn<QStringList>("cajas");  // "index=text"
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("foco");
        QTest::newRow("25") << QStringList{"3=25"} << ObtenerTexto("ValorDemasiadoGrande") + "24" << 3;
        QTest::newRow("0") << QStringList{"5=0"} << ObtenerTexto("ValorCero") << 5;
        QTest::newRow("empty") << QStringList{"2="} << ObtenerTexto("ValorCero") << 2;
        QTest::newRow("two 7s: the earlier box")
            << QStringList{"15=7"} << ObtenerTexto("DosValoresIguales") + "7)" << 6;
        QTest::newRow("too large later, empty earlier") << QStringList{"20=30", "2="} << ObtenerTexto("ValorCero") << 2;
        QTest::newRow("range checks come before equal values")
            << QStringList{"0=2", "23=99"} << ObtenerTexto("ValorDemasiadoGrande") + "24" << 23;
    }
    void validacion() {
        QFETCH(QStringList, cajas);
        QFETCH(QString, mensaje);
        QFETCH(int, foco);
        WOrdenEntrada& w = Abrir();
        for (const QString& c : cajas) w.TBOrden(c.section('=', 0, 0).toInt())->setText(c.section('=', 1));
        w.BAceptar->click();
        QCOMPARE(e_.Textos(), QStringList{mensaje});
        QCOMPARE(e_.mensajes[0].style, vb::vbExclamation | vb::vbOKOnly);
        QCOMPARE(e_.mensajes[0].title, ObtenerTexto("Atencion"));
        QCOMPARE(w.focusWidget(), w.TBOrden(foco));
        QVERIFY(w.isVisible());
        QCOMPARE(Orden(), Texto(kListaEnOrden));
    }

    void cambioYVueltaPregunta() {
        WOrdenEntrada& w = Abrir();
        w.TBOrden(3)->setText("9");
        w.TBOrden(3)->setText("4");
        QVERIFY(w.Modificado());
        e_.respuesta = vb::vbNo;
        w.BCancelar->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("DatosModificados")});
        QCOMPARE(e_.mensajes[0].style, vb::vbYesNoCancel | vb::vbQuestion);
    }

    // Yes at the closing question saves only a valid order.
    void siConUnaCajaInvalida() {
        WOrdenEntrada& w = Abrir();
        w.TBOrden(8)->setText("0");
        e_.respuesta = vb::vbYes;
        w.BCancelar->click();
        QVERIFY(w.isVisible());
        QCOMPARE(e_.Textos(), (QStringList{ObtenerTexto("DatosModificados"), ObtenerTexto("ValorCero")}));
        QCOMPARE(w.focusWidget(), w.TBOrden(8));
        // Made valid, Yes saves and closes.
        for (int i = 0; i < 24; ++i) w.TBOrden(i)->setText(QString::number(kPermutacion[i]));
        w.close();
        QVERIFY(!w.isVisible());
        QCOMPARE(Orden(), Texto(kPermutacion));
    }

    // Aceptar writes all 24 rows even with nothing changed, and asks nothing.
    void aceptarSinCambios() {
        WOrdenEntrada& w = Abrir();
        BDConfig.execute("UPDATE OrdenCampos SET NroOrden = 0");
        e_.pitidos = 0;
        SenyalAcustica = 2;
        w.BAceptar->click();
        QVERIFY(!w.isVisible());
        QVERIFY(e_.mensajes.isEmpty());
        QCOMPARE(e_.pitidos, 1);
        QCOMPARE(Orden(), Texto(kListaEnOrden));
    }

    // Deliberate mend: a table shorter than 24 rows, or with a Null, shows
    // empty boxes, is never read past its end and is made whole by the save.
    void tablaIncompleta() {
        BDConfig.execute("DELETE FROM OrdenCampos WHERE NroOrden > 21");
        BDConfig.execute("UPDATE OrdenCampos SET NroOrden = NULL WHERE NroOrden = 2");
        QCOMPARE(Orden(), QStringLiteral("1,N,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21"));
        WPrincipal& principal = e_.Mostrar();
        AplicarOrdenCampos(principal);
        WOrdenEntrada& w = Abrir();
        for (int i : {1, 21, 22, 23}) QVERIFY(w.TBOrden(i)->text().isEmpty());
        QVERIFY(!w.Modificado());
        w.BAceptar->click();
        QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("ValorCero")});
        for (int i : {1, 21, 22, 23}) w.TBOrden(i)->setText(QString::number(i + 1));
        w.BAceptar->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(Orden(), Texto(kListaEnOrden));
    }

    // Deliberate mend: the 24 rows are one transaction; a write refused part
    // way leaves the old order whole, and the dialog open.
    void escrituraFallida() {
        BDConfig.executeScript(
            "CREATE TRIGGER lleno BEFORE UPDATE ON OrdenCampos WHEN new.NroOrden = 20 BEGIN "
            "SELECT RAISE(ABORT, 'disk full'); END");
        WOrdenEntrada& w = Abrir();
        for (int i = 0; i < 24; ++i) w.TBOrden(i)->setText(QString::number(kPermutacion[i]));
        w.BAceptar->click();
        QVERIFY(w.isVisible());
        QVERIFY(e_.Textos().value(0).startsWith(ObtenerTexto("ErrorGuardarConfig")));
        QCOMPARE(Orden(), Texto(kListaEnOrden));
        QCOMPARE(BDConfig.transactionDepth(), 0);
    }

    void sinFilas() {
        BDConfig.execute("DELETE FROM OrdenCampos");
        QVERIFY_THROWS_EXCEPTION(ProgramaTerminado, Abrir());
        QCOMPARE(e_.Textos(), QStringList{"Configuration data record not found"});
        QCOMPARE(e_.mensajes[0].title, QStringLiteral("Configuration error"));
    }

    // The Tab key walks the main window's fields in the stored order, then
    // its other controls as before; the menu command applies the order
    // however its dialog closed.
    void ordenTabPrincipal() {
        WPrincipal& w = e_.Mostrar();
        const QStringList antes = Recorrido(Campo(w, "MEFecha"));
        QCOMPARE(antes.mid(0, 24), CamposEnOrden(kListaEnOrden));
        QVERIFY(antes.size() > 30);

        GuardarEnTabla(kPermutacion);
        vb::SetModalHook([](vb::Form& f) { static_cast<WOrdenEntrada&>(f).BCancelar->click(); });
        w.Item("OrdenEntrada")->trigger();
        vb::SetModalHook({});
        QVERIFY(!vb::Instance<WOrdenEntrada>().isVisible());
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QStringList campos = CamposEnOrden(kPermutacion);
        const QStringList despues = Recorrido(Campo(w, campos[0]));
        QCOMPARE(despues.mid(0, 24), campos);
        QCOMPARE(despues.mid(24), antes.mid(24));
    }

    // The contact window takes the stored order at each load, its other
    // controls after the 24 in the order it lays them out.
    void ordenTabDatosLog() {
        WPrincipal& principal = e_.Mostrar();
        Rellenar(principal);
        principal.BAceptar_Click();
        QStringList recorrido;
        vb::SetModalHook([&](vb::Form& f) {
            // Offscreen, a window shown a second time is not made active again.
            QApplication::setActiveWindow(&f);
            // A dialog counts as active while the window it belongs to has
            // the focus: wait for the dialog itself.
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&f));
            const QStringList campos = CamposEnOrden(recorrido.isEmpty() ? kListaEnOrden : kPermutacion);
            recorrido = Recorrido(f.Control<QWidget>(campos[0]));
            f.Unload();
        });
        WDatosLog& d = vb::Instance<WDatosLog>();
        auto abrir = [&d] {
            d.Accion = QStringLiteral("Modificar");
            d.NroRegistro = static_cast<qint32>(BDLog.scalar("SELECT max(NroRegistro) FROM Log").toLongLong());
            d.ShowModal();
        };
        abrir();
        const QStringList antes = recorrido;
        QCOMPARE(antes.mid(0, 24), CamposEnOrden(kListaEnOrden));
        QVERIFY(antes.size() > 30);
        GuardarEnTabla(kPermutacion);
        abrir();
        vb::SetModalHook({});
        QCOMPARE(recorrido.mid(0, 24), CamposEnOrden(kPermutacion));
        QCOMPARE(recorrido.mid(24), antes.mid(24));
    }

    // A save killed part way leaves the old order or the new one, whole.
    void hijoMatadoAlGuardar() {
        e_.Cerrar();
        ProgramFolder carpeta;
        for (int vuelta = 0; vuelta < 6; ++vuelta) {
            QProcess hijo;
            hijo.start(QCoreApplication::applicationFilePath(), {"--guardar-sin-parar", carpeta.path()});
            QVERIFY(hijo.waitForStarted());
            QVERIFY(hijo.waitForReadyRead(20000));
            QCOMPARE(hijo.readLine().trimmed(), QByteArray("GO"));
            QTest::qSleep(20 + QRandomGenerator::global()->bounded(200));
            hijo.kill();
            QVERIFY(hijo.waitForFinished());
            BDConfig = db::Database::open(carpeta.file("config.mdb"), db::OpenMode::Exclusive);
            QVERIFY(BDConfig.integrityProblems().isEmpty());
            const QString orden = Orden();
            QVERIFY2(orden == Texto(kListaEnOrden) || orden == Texto(kPermutacion), qPrintable(orden));
            BDConfig.close();
        }
    }
};

int main(int argc, char* argv[]) {
    vb::Application app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--guardar-sin-parar")
        return GuardarSinParar(QString::fromLocal8Bit(argv[2]));
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestOrdenEntrada tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_ordenentrada.moc"
