// Another program's log brought in as a person does it: the import chosen
// in the main window's menus with the mouse, the file picked in the dialog,
// the questions answered; then the log browser opened from its menu item
// shows the contacts, and the counters are those of a recount.

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <tuple>

// Before the main window's helpers, whose Campo (a control) hides the
// dBase field of that name.
#include "FormatosPersonalesDePrueba.h"
#include "ImportacionDePrueba.h"
#include "LogEQFDePrueba.h"

#include "../entry/VentanaPrincipalDePrueba.h"
#include "PruebaPrincipal.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "logbook/WHojearLog.h"

namespace {

// Cells of the browser: row, column, the text shown.
using Muestras = QList<std::tuple<int, int, QString>>;

// A few hundred contacts of a satellite and VHF station: four a day, on 2 m
// and 70 cm, every fiftieth through AO-10's mode B with no frequency given.
QByteArray TablaXX7XF(int n) {
    QList<QVariantMap> filas;
    for (int i = 0; i < n; ++i) {
        QVariantMap f{{"CALL", QStringLiteral("EA%1X%2").arg(1 + i % 9).arg(i)},
                      {"DATE", QDate(2004, 3, 2).addDays(i / 4)},
                      {"TIME", QStringLiteral("%1%2").arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0'))},
                      {"FREQ", i % 2 ? 432.2 : 144.3},
                      {"MODE", i % 3 ? "SSB" : "CW"},
                      {"GRID", QStringLiteral("JN%1%2CK").arg(1 + i % 3).arg(i % 10)}};
        if (i % 50 == 49) {
            f.insert("SAT", "AO-10 B");
            f.insert("FREQ", QVariant());
        }
        filas << f;
    }
    return Tabla(FormatosPersonales()["XX7XF"], filas).bytes();
}

}  // namespace

Q_DECLARE_METATYPE(Muestras)

class TstImportarPorMenus : public QObject {
    Q_OBJECT

    EntornoPrincipal e_;
    QTemporaryDir ficheros_;
    QString elegido_;
    QList<vb::DialogRecord> dialogos_;

    // Opens the menus of `ruta` one after another with the mouse, from the
    // menu bar's title, and clicks its last item.
    static void Elegir(WPrincipal& w, const QStringList& ruta) {
        QMenu* menu = w.Control<QMenu>(ruta.first());
        QVERIFY(menu);
        QTest::mouseClick(w.Menu, Qt::LeftButton, {}, w.Menu->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        for (qsizetype i = 1; i < ruta.size(); ++i) {
            const bool ultimo = i == ruta.size() - 1;
            QAction* accion = ultimo ? w.Item(ruta[i]) : w.Control<QMenu>(ruta[i])->menuAction();
            QVERIFY2(accion && accion->isEnabled() && accion->isVisible(), qPrintable(ruta[i]));
            QVERIFY2(menu->actions().contains(accion), qPrintable(ruta[i]));
            const QPoint punto = menu->actionGeometry(accion).center();
            QTest::mouseMove(menu, punto);
            if (ultimo) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, punto);
                return;
            }
            QTest::mouseClick(menu, Qt::LeftButton, {}, punto);
            menu = accion->menu();
            QTRY_VERIFY2(menu->isVisible(), qPrintable(ruta[i]));
        }
    }

    // The browser opened from the File menu, `revisar` run while it shows.
    static void Hojear(WPrincipal& w, const std::function<void(WHojearLog&)>& revisar) {
        bool abierto = false;
        vb::SetModalHook([&](vb::Form& f) {
            if (auto* hojear = qobject_cast<WHojearLog*>(&f)) {
                abierto = true;
                revisar(*hojear);
            }
            if (f.isVisible()) f.Unload();
        });
        Elegir(w, {QStringLiteral("Archivo"), QStringLiteral("HojearLog")});
        vb::SetModalHook({});
        QVERIFY(abierto);
    }

private slots:
    void init() {
        e_.Abrir();
        dialogos_.clear();
        vb::SetDialogResponder([this](const vb::DialogRecord& r) {
            dialogos_ << r;
            return elegido_.isEmpty() ? vb::DialogAnswer::Cancel() : vb::DialogAnswer::Path(elegido_);
        });
    }
    void cleanup() {
        WEstado::SetObserver({});
        vb::SetDialogResponder({});
        e_.Cerrar();
    }

    // Every importer's file dialog names what it asks for: the other
    // program and the kind of file, in the user's language.
    void TitulosDeLosDialogos_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("inicio");
        QTest::newRow("Spanish") << 1 << QStringLiteral("Importar de ");
        QTest::newRow("English") << 2 << QStringLiteral("Import from ");
        QTest::newRow("Catalan") << 3 << QStringLiteral("Importar de ");
    }
    void TitulosDeLosDialogos() {
        QFETCH(int, idioma);
        QFETCH(QString, inicio);
        // The CT command asks for its log only when its converter is there.
        QFile conversor(e_.carpeta->file(QStringLiteral("c2a.exe")));
        QVERIFY(conversor.open(QIODevice::WriteOnly));
        conversor.write("#!/bin/sh\n");
        conversor.close();
        conversor.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Idioma = idioma;
        const std::tuple<const char*, const char*, const char*> comandos[] = {
            {"ImportKonXX5XD", "KonXX5XD", "FicherosDAT"}, {"ImportarCT", "CT", "FicherosBin"},
            {"ImportarLog40", "Log40", "FicherosDbf"},     {"ImportarLogPlus", "LogPlus", "FicherosDbf"},
            {"ImportarEALog", "EALog", "FicherosDbf"},     {"ImportLogEQF", "LogEQF", "FicherosLog"},
            {"ImportVisuaLog", "VisuaLog", "FicherosMdb"}, {"ImportKingWin", "KingWin", "FicherosDbf"},
            {"ImportLogIt", "LogIt", "FicherosDbf"},       {"ImportLogVRR", "LogVRR", "FicherosDbf"},
            {"ImportXX6XE", "XX6XE", "FicherosLog"},       {"ImportXX7XF", "XX7XF", "FicherosDbf"},
            {"ImportXX8XG", "XX8XG", "FicherosDbf"},       {"ImportXX1XH", "XX1XH", "FicherosDbf"}};
        WPrincipal& w = e_.Mostrar();
        for (const auto& [item, programa, tipo] : comandos) {
            dialogos_.clear();
            QAction* accion = w.Item(QLatin1String(item));
            QVERIFY2(accion, item);
            accion->trigger();
            QCOMPARE(dialogos_.size(), 1);
            const QString titulo = dialogos_[0].title;
            QCOMPARE(titulo,
                     inicio + QLatin1String(programa) + QStringLiteral(": ") + ObtenerTexto(QLatin1String(tipo)));
            QVERIFY2(!ObtenerTexto(QLatin1String(tipo)).isEmpty(), tipo);
        }
        QVERIFY(e_.mensajes.isEmpty());

        // The real dialog, as a person sees it: its title and its pattern.
        vb::SetDialogResponder({});
        QString titulo;
        QStringList patrones;
        QTimer mirar;
        connect(&mirar, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                titulo = d->windowTitle();
                patrones = d->nameFilters();
                d->reject();
            }
        });
        mirar.start(50);
        w.Item(QStringLiteral("ImportarEALog"))->trigger();
        mirar.stop();
        QCOMPARE(titulo, inicio + QStringLiteral("EALog: ") + ObtenerTexto(QStringLiteral("FicherosDbf")));
        QCOMPARE(patrones, QStringList{ObtenerTexto(QStringLiteral("FicherosDbf")) + QStringLiteral(" (*.dbf)")});
        QCOMPARE(Contactos(), 0);
        Idioma = 1;
    }

    void ImportarYHojear_data() {
        QTest::addColumn<QStringList>("ruta");
        QTest::addColumn<QString>("patron");  // the dialog's pattern
        QTest::addColumn<QByteArray>("fichero");
        QTest::addColumn<int>("contactos");
        QTest::addColumn<Muestras>("muestras");

        // 3,000 records: 30 days of LogEQF contacts, on 20 m and 40 m.
        QTest::newRow("LogEQF binary log")
            << QStringList{"Archivo", "Importar", "ImportarLibros", "ImportLogEQF"} << "*.log" << Registros(3000) << 3000
            << Muestras{{0, 1, "01/01/2000 00:00"}, {0, 2, "EA1A0"}, {0, 5, "SSB"}, {0, 9, "B"},
                        {1, 2, "EA2A1"}, {1, 5, "CW"}, {1, 9, ""},
                        {2999, 0, "3000"}, {2999, 1, "30/01/2000 23:59"}, {2999, 2, "EA3A2999"}, {2999, 5, "CW"}};
        QTest::newRow("XX7XF personal table")
            << QStringList{"Archivo", "Importar", "ImportPersonal", "ImportXX7XF"} << "*.dbf" << TablaXX7XF(400) << 400
            << Muestras{{0, 1, "02/03/2004 00:00"}, {0, 2, "EA1X0"}, {0, 5, "CW"}, {0, 11, "JN10CK"},
                        {1, 2, "EA2X1"}, {1, 5, "SSB"},
                        {49, 2, "EA5X49"}, {49, 10, "SAT"},
                        {399, 0, "400"}, {399, 1, "09/06/2004 15:39"}, {399, 2, "EA4X399"}};
    }
    void ImportarYHojear() {
        QFETCH(QStringList, ruta);
        QFETCH(QString, patron);
        QFETCH(QByteArray, fichero);
        QFETCH(int, contactos);
        QFETCH(Muestras, muestras);
        elegido_ = ficheros_.filePath(QStringLiteral("log") + patron.mid(1));
        GuardarFichero(elegido_, fichero);
        WPrincipal& w = e_.Mostrar();
        // A look at the empty log first: the browser shown again later reads
        // the log afresh.
        Hojear(w, [](WHojearLog& hojear) { QCOMPARE(hojear.Data1->rowCount(), 0); });

        // The progress window counts every contact up to the last.
        double maximo = -1, ultimo = -1;
        WEstado::SetObserver([&](const WEstado& estado) {
            maximo = estado.ProgressBar1->maximum();
            ultimo = estado.Value();
        });
        Elegir(w, ruta);
        QCOMPARE(e_.Textos(), QStringList{ObtenerTexto(QStringLiteral("ImportOK"))});
        QCOMPARE(dialogos_.size(), 1);
        QCOMPARE(dialogos_[0].kind, vb::DialogKind::Open);
        QVERIFY2(dialogos_[0].filter.contains(patron), qPrintable(dialogos_[0].filter));
        QCOMPARE(maximo, double(contactos));
        QCOMPARE(ultimo, double(contactos));
        QCOMPARE(Contactos(), contactos);
        // The entry frame offers the number after the last one imported.
        QCOMPARE(vb::Text(w.Control<QLabel>(QStringLiteral("LVRegNo"))).trimmed(), QString::number(contactos + 1));

        Hojear(w, [&](WHojearLog& hojear) {
            QCOMPARE(hojear.Data1->rowCount(), contactos);
            QCOMPARE(hojear.FilaActual(), 0);
            for (const auto& [fila, columna, texto] : muestras)
                QVERIFY2(hojear.Data1->Texto(fila, columna) == texto,
                         qPrintable(QStringLiteral("row %1, column %2: '%3' instead of '%4'")
                                        .arg(fila)
                                        .arg(columna)
                                        .arg(hojear.Data1->Texto(fila, columna), texto)));
        });

        const QString contados = Contadores();
        QVERIFY(!contados.isEmpty());
        QCOMPARE(Recuento(), contados);

        // The same file again: asked whether to import it once more, No
        // leaves the log as it is.
        e_.mensajes.clear();
        e_.respuesta = vb::vbNo;
        Elegir(w, ruta);
        QCOMPARE(e_.Textos(), QStringList{ObtenerTexto(QStringLiteral("LogYaImport"))});
        QCOMPARE(Contactos(), contactos);
        QCOMPARE(Contadores(), contados);
        Hojear(w, [&](WHojearLog& hojear) { QCOMPARE(hojear.Data1->rowCount(), contactos); });

        // Cancelled in the dialog: nothing said, nothing stored.
        e_.mensajes.clear();
        elegido_.clear();
        Elegir(w, ruta);
        QCOMPARE(e_.mensajes.size(), 0);
        QCOMPARE(Contactos(), contactos);
    }
};

MAREL_TEST_MAIN(TstImportarPorMenus)
#include "tst_importarpormenus.moc"
