// The contest list window: which selected lines are imported, in which
// order, when the run stops, and when the window closes with its message.

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "ImportacionDePrueba.h"
#include "ListaConcursosDePrueba.h"
#include "PruebaPrincipal.h"
#include "core/Textos.h"
#include "exchange/WImport2.h"
#include "platform/Beep.h"
#include "platform/Error.h"

namespace {

// The program the window serves in these tests: four lines, each with its
// per-line values, and an importer that answers as the running case says.
// 'V' imported (go on), 'v' nothing imported (go on), 'F' stop, 'X' a failure.
QString respuestas;
QStringList importados;  // the IdConcurso values the importer was given, in call order
int lineas = 4;

void Listar(WImport2& w) {
    for (int i = 0; i < lineas; ++i)
        w.AnyadirLinea(QStringLiteral("Concurso %1").arg(i), QStringLiteral("id%1").arg(i),
                       QStringLiteral("EA%1XX").arg(i), QStringLiteral("part%1").arg(i));
}

void ListarConFallo(WImport2&) { throw vb::Error(53, QStringLiteral("carpeta perdida")); }

bool Importar(WImport2& w, int i) {
    importados << w.IdConcurso[i] + QLatin1Char('/') + w.IndicativoConcurso[i] + QLatin1Char('/') +
                      w.TablaParticipantes[i];
    switch (respuestas.at(i).toLatin1()) {
    case 'V': w.HayImportacion = true; return true;
    case 'v': return true;
    case 'X': throw vb::Error(3021, QStringLiteral("registro roto"));
    default: return false;
    }
}

const QString kPrograma = QStringLiteral("TCC");

}  // namespace

class TstWImport2 : public QObject {
    Q_OBJECT

    EntornoImportacion e_;
    int pitidos_ = 0;

    WImport2& Abrir(const QString& programa = kPrograma, const QString& path = QStringLiteral("/tmp")) {
        return VentanaConcursos(e_, programa, path);
    }

    // A click on the box itself, as the user gives it.
    static void Marcar(WImport2& w) {
        QTest::mouseClick(w.CBTodos, Qt::LeftButton, {}, QPoint(8, w.CBTodos->height() / 2));
    }

    static QList<int> Seleccionadas(const WImport2& w) {
        QList<int> s;
        for (int i = 0; i < w.LBConcursos->count(); ++i)
            if (w.LBConcursos->item(i)->isSelected()) s << i;
        return s;
    }

private slots:
    void init() {
        e_.Abrir();
        lineas = 4;
        importados.clear();
        SustituirProgramaConcursos(kPrograma, Listar, Importar);
        pitidos_ = 0;
        vb::SetBeepHook([this] { ++pitidos_; });
        SenyalAcustica = 2;
    }
    void cleanup() {
        SustituirProgramaConcursos(kPrograma, nullptr, nullptr);
        vb::SetBeepHook(nullptr);
        e_.Cerrar();
    }

    void aceptar_data() {
        QTest::addColumn<QList<int>>("seleccion");  // in the order they are selected
        QTest::addColumn<QString>("respuestas");
        QTest::addColumn<QStringList>("esperados");  // the lines imported, in order
        QTest::addColumn<bool>("cierra");            // with one success message
        QTest::addColumn<QString>("fallo");          // the entry named by a failure message

        const QStringList tres{"id0/EA0XX/part0", "id1/EA1XX/part1", "id2/EA2XX/part2"};
        QTest::newRow("list order, not selection order")
            << QList<int>{2, 0, 1} << "VVVV" << tres << true << QString();
        QTest::newRow("a false before any import keeps the window open")
            << QList<int>{0, 1} << "FVVV" << tres.mid(0, 1) << false << QString();
        QTest::newRow("a false after one import stops the run and closes")
            << QList<int>{0, 1, 2} << "VFVV" << tres.mid(0, 2) << true << QString();
        QTest::newRow("every line skipped: nothing said, window open")
            << QList<int>{1, 2} << "vvvv" << tres.mid(1, 2) << false << QString();
        QTest::newRow("unselected lines are passed over") << QList<int>{3} << "FFFV"
                                                         << QStringList{"id3/EA3XX/part3"} << true << QString();
        QTest::newRow("no line selected") << QList<int>{} << "VVVV" << QStringList{} << false << QString();
        QTest::newRow("a failure inside an entry names it and stops the run")
            << QList<int>{0, 1, 2} << "VXVV" << tres.mid(0, 2) << true << "Concurso 1";
        QTest::newRow("a failure in the first entry: its message alone")
            << QList<int>{0, 1} << "XVVV" << tres.mid(0, 1) << false << "Concurso 0";
    }
    void aceptar() {
        QFETCH(QList<int>, seleccion);
        QFETCH(QString, respuestas);
        QFETCH(QStringList, esperados);
        QFETCH(bool, cierra);
        QFETCH(QString, fallo);
        ::respuestas = respuestas;

        WImport2& w = Abrir();
        QCOMPARE(w.LBConcursos->count(), 4);
        QVERIFY(e_.mensajes.isEmpty());
        for (int i : seleccion) w.LBConcursos->item(i)->setSelected(true);
        const QList<int> antes = Seleccionadas(w);
        w.BAceptar->click();

        QCOMPARE(importados, esperados);
        QCOMPARE(pitidos_, 1);
        QStringList vistos = e_.Textos();
        if (!fallo.isEmpty()) {
            QVERIFY(!vistos.isEmpty());
            const QString mensaje = vistos.takeFirst();
            QVERIFY2(mensaje.contains(fallo) && mensaje.contains(QStringLiteral("registro roto")), qPrintable(mensaje));
        }
        if (cierra) {
            QCOMPARE(vistos, QStringList{ObtenerTexto(QStringLiteral("ImportOK"))});
            QVERIFY(!w.Loaded());
        } else {
            QCOMPARE(vistos, QStringList{});
            QVERIFY(w.Loaded() && w.isVisible());
            QCOMPARE(Seleccionadas(w), antes);
        }
    }

    // Ticking the box selects every line, clearing it deselects every line,
    // those chosen by hand as well; choosing by hand leaves the box alone.
    void todos() {
        WImport2& w = Abrir();
        w.LBConcursos->item(1)->setSelected(true);
        Marcar(w);
        QVERIFY(w.CBTodos->isChecked());
        QCOMPARE(Seleccionadas(w), (QList<int>{0, 1, 2, 3}));
        w.LBConcursos->item(2)->setSelected(false);
        QVERIFY(w.CBTodos->isChecked());
        Marcar(w);
        QVERIFY(!w.CBTodos->isChecked());
        QCOMPARE(Seleccionadas(w), QList<int>{});
        w.LBConcursos->item(3)->setSelected(true);
        Marcar(w);
        Marcar(w);
        QCOMPARE(Seleccionadas(w), QList<int>{});
    }

    // Nothing to list, or a folder that cannot be read: one message, and
    // only Cancelar left.
    void sinConcursos_data() {
        QTest::addColumn<bool>("fallo");
        QTest::addColumn<int>("icono");
        QTest::newRow("nothing found") << false << int(vb::vbInformation);
        QTest::newRow("the lister fails") << true << int(vb::vbExclamation);
    }
    void sinConcursos() {
        QFETCH(bool, fallo);
        QFETCH(int, icono);
        lineas = 0;
        if (fallo) SustituirProgramaConcursos(kPrograma, ListarConFallo, Importar);
        WImport2& w = Abrir();
        QCOMPARE(e_.mensajes.size(), 1);
        QCOMPARE(e_.mensajes[0].style & 0x70, icono);
        if (fallo)
            QVERIFY(e_.mensajes[0].text.contains(QStringLiteral("carpeta perdida")));
        else
            QCOMPARE(e_.mensajes[0].text, ObtenerTexto(QStringLiteral("NoConcursosTCC")));
        QVERIFY(!w.BAceptar->isEnabled());
        QVERIFY(w.BCancelar->isEnabled());
        QTest::mouseClick(w.BCancelar, Qt::LeftButton);
        QVERIFY(!w.Loaded());
    }

    // A second showing lists afresh: no line left from the first one.
    void cargaDeNuevo() {
        WImport2& w = Abrir();
        w.BCancelar->click();
        lineas = 2;
        Abrir();
        QCOMPARE(w.LBConcursos->count(), 2);
        QCOMPARE(w.IdConcurso, (QStringList{"id0", "id1"}));
        QVERIFY(w.BAceptar->isEnabled());
    }

    void rutaLinea_data() {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("ruta");
        QTest::newRow("folder") << kPrograma << "/home/op/tcc" << "/home/op/tcc/Concurso 0";
        QTest::newRow("root") << kPrograma << "/" << "/Concurso 0";
        QTest::newRow("EasyLog puts the ending back") << "EasyLog" << "/el4/LOG" << "/el4/LOG/Concurso 0.log";
    }
    void rutaLinea() {
        QFETCH(QString, programa);
        QFETCH(QString, path);
        QFETCH(QString, ruta);
        SustituirProgramaConcursos(programa, Listar, Importar);
        WImport2& w = Abrir(programa, path);
        QCOMPARE(w.RutaLinea(0), ruta);
        SustituirProgramaConcursos(programa, nullptr, nullptr);
    }
};

MAREL_TEST_MAIN(TstWImport2)
#include "tst_wimport2.moc"
