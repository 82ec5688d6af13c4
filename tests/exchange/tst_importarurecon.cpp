// URECON contest tables with their settings files: the settings reader, the
// band codes and the rows an import stores.

#include <QDate>
#include <QTemporaryDir>
#include <QTest>

#include <QListWidget>
#include <QPushButton>

#include "EscritorDbf.h"
#include "ImportacionDePrueba.h"
#include "ListaConcursosDePrueba.h"
#include "core/Textos.h"
#include "exchange/Importacion.h"
#include "exchange/ImportarURECON.h"
#include "exchange/WImport2.h"

// Lets importacion::Resultado be a column of test data, as in yaImportado_data.
Q_DECLARE_METATYPE(importacion::Resultado)

namespace {

// Selects every line directly in the list instead of through the window's "all" box.
void CBTodosMarcar(WImport2& w) {
    for (int i = 0; i < w.LBConcursos->count(); ++i) w.LBConcursos->item(i)->setSelected(true);
}

// A settings line: the key padded to 17 characters, then the value.
QByteArray Linea(const char* clave, const char* valor) {
    // The value starts at the 18th character: "INDICATIVO" (10 characters) plus 7 blanks. A key of
    // 17 or more characters is not cut, so its value follows it directly. Each line ends in CR LF.
    return QByteArray(clave).leftJustified(17, ' ') + valor + "\r\n";
}

// A file that cannot be opened stops the whole run with qFatal, so no test goes on with a stale
// file.
void Escribir(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(ruta));
    f.write(bytes);
}

// A contest table: one row per map, the plain row's values where a map says
// nothing.
EscritorDbf Tabla(const QList<QVariantMap>& filas) {
    // Name, dBASE type, width and the plain row's value of one column.
    struct C {
        const char* nombre;
        char tipo;
        int largo;
        QVariant valor;
    };
    // The plain row: 14:05 on 14/11/1998, call "EA4-XYZ", reports 599/579, band 80, CW, province
    // M.
    static const QList<C> campos{{"FECHA", 'D', 8, QDate(1998, 11, 14)},
                                 {"HORA", 'C', 5, "14:05"},
                                 {"INDICATIVO", 'C', 15, "EA4-XYZ"},
                                 {"TX", 'C', 3, "599"},
                                 {"RX", 'C', 3, "579"},
                                 {"BANDA", 'C', 3, "80"},
                                 {"MODO", 'C', 4, "CW"},
                                 {"PROVINCIA", 'C', 3, "M"}};
    EscritorDbf t;
    for (const C& c : campos) t.campo(QLatin1String(c.nombre), c.tipo, c.largo);
    for (const QVariantMap& fila : filas) {
        QVariantList valores;
        // QVariantMap::value returns a stored entry even when it is a null QVariant, so a map can
        // empty a column, as the "no province" row does.
        for (const C& c : campos) valores << fila.value(QLatin1String(c.nombre), c.valor);
        t.registro(valores);
    }
    return t;
}

}  // namespace

class TstImportarURECON : public QObject {
    Q_OBJECT

    EntornoImportacion e_;
    std::unique_ptr<QTemporaryDir> dir_;

    QString Ruta(const QString& nombre) const { return dir_->filePath(nombre); }

    // Imports one table file of the temporary folder, "C98.DBF" unless named, after clearing the
    // messages.
    importacion::Resultado Importar(const QString& nombre = QStringLiteral("C98.DBF")) {
        e_.mensajes.clear();
        return ImportarFicheroURECON(Ruta(nombre));
    }

    // Opens the contest list window for the program "URECON" on the temporary folder.
    WImport2& Ventana() { return VentanaConcursos(e_, QStringLiteral("URECON"), dir_->path()); }

private slots:
    void init() {
        e_.Abrir();
        dir_ = std::make_unique<QTemporaryDir>();
    }
    void cleanup() {
        dir_.reset();
        e_.Cerrar();
    }

    void ajustes_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("indicativo");
        QTest::addColumn<QString>("concurso");
        QTest::newRow("padded call") << Linea("INDICATIVO", "EA1ABC") << "EA1ABC"
                                     << "";
        QTest::newRow("value taken untrimmed") << Linea("INDICATIVO", " EA1ABC ") << " EA1ABC "
                                               << "";
        // Both the key and the value match whatever their letter case; "nacional" gives the full
        // contest name.
        QTest::newRow("mixed-case key, lower-case value") << Linea("Concurso", "nacional") << ""
                                                          << "C.Nacional de CW";
        QTest::newRow("SM-REY") << Linea("CONCURSO", "SM-REY") << ""
                                << "C.Su Majestad el Rey";
        // The value is compared whole, so one trailing blank means no known contest.
        QTest::newRow("a blank after the value names no contest") << Linea("CONCURSO", "NACIONAL ") << ""
                                                                  << "";
        QTest::newRow("another contest") << Linea("CONCURSO", "OTRO") << ""
                                         << "";
        // A later line with the same key, in any letter case, replaces the earlier value.
        QTest::newRow("the last line of a key wins")
            << Linea("INDICATIVO", "EA1AAA") + Linea("CONCURSO", "SM-REY") + Linea("indicativo", "EA2BBB") +
                   Linea("CONCURSO", "NACIONAL")
            << "EA2BBB"
            << "C.Nacional de CW";
        // The line is read as the call because it begins with INDICATIVO, and its value starts at
        // the 18th character. Counting "INDICATIVOCONCURSO NACIONAL" from zero, index 17 is the
        // final "O" of CONCURSO, which gives "O NACIONAL".
        QTest::newRow("a line beginning INDICATIVO is never the contest")
            << QByteArray("INDICATIVOCONCURSO NACIONAL\n") << "O NACIONAL"
            << "";
        // Both lines are shorter than 17 characters, so neither has a value.
        QTest::newRow("key shorter than the value's place") << QByteArray("INDICATIVO\nCONCURSO") << ""
                                                            << "";
        QTest::newRow("other lines ignored")
            << QByteArray("; comment\n\nCLAVE            X\n") + Linea("INDICATIVO", "EA3CCC") << "EA3CCC"
            << "";
        // The byte 0xD1 is read through an 8-bit code page as "Ñ".
        QTest::newRow("8-bit code page") << Linea("INDICATIVO", "EA\xd1X") << QString::fromUtf8("EAÑX") << "";
        // Control bytes and a key with no line end must give empty settings.
        QTest::newRow("binary bytes, no line end") << QByteArray("\x00\xff\x1a\r\rINDICATIVO", 15) << ""
                                                   << "";
    }

    void ajustes() {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, indicativo);
        QFETCH(QString, concurso);
        Escribir(Ruta("C98.CFG"), contenido);
        const AjustesURECON a = LeerAjustesURECON(Ruta("C98.CFG"));
        QCOMPARE(a.indicativo, indicativo);
        QCOMPARE(a.concurso, concurso);
    }

    void ficheroDeAjustes() {
        // Found in any letter case beside the table.
        Escribir(Ruta("c98.cfg"), Linea("INDICATIVO", "EA1ABC"));
        // The settings file is found in any letter case and returned by its name on disk.
        QCOMPARE(FicheroAjustesURECON(Ruta("C98.DBF")), Ruta("c98.cfg"));
        QCOMPARE(LeerAjustesURECON(FicheroAjustesURECON(Ruta("C98.DBF"))).indicativo, QStringLiteral("EA1ABC"));
        // deliberate mend: only the last extension goes, so a point in the
        // folder or the name still leads to the table's own settings file
        QDir(dir_->path()).mkdir(QStringLiteral("ure.con"));
        Escribir(Ruta("ure.con/C.98.CFG"), Linea("INDICATIVO", "EA2BBB"));
        QCOMPARE(LeerAjustesURECON(FicheroAjustesURECON(Ruta("ure.con/C.98.DBF"))).indicativo,
                 QStringLiteral("EA2BBB"));
        // None: empty texts.
        QCOMPARE(FicheroAjustesURECON(Ruta("X.DBF")), QString());
        // Reading an empty path must give empty settings rather than fail.
        const AjustesURECON nada = LeerAjustesURECON(FicheroAjustesURECON(Ruta("X.DBF")));
        QVERIFY(nada.indicativo.isEmpty() && nada.concurso.isEmpty());
    }

    void bandas_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<double>("mhz");
        // Codes give the lower edge of a band in MHz; "16" and "160" both mean 1.8.
        QTest::newRow("16 is 160 m.") << "16" << 1.8;
        QTest::newRow("80") << "80" << 3.5;
        QTest::newRow("2") << "2" << 144.0;
        QTest::newRow("160 names 160 m. too") << "160" << 1.8;
        QTest::newRow("no band") << "99" << 0.0;
        // The code is not trimmed, so a leading blank makes it unknown.
        QTest::newRow("blank inside") << " 80" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
    }

    void bandas() {
        QFETCH(QString, codigo);
        QFETCH(double, mhz);
        QCOMPARE(QRGBandaURECON(codigo), mhz);
    }

    void observaciones_data() {
        QTest::addColumn<QByteArray>("cfg");
        QTest::addColumn<QVariant>("provincia");
        QTest::addColumn<QString>("observacio");
        const QByteArray rey = Linea("CONCURSO", "SM-REY");
        // The contest name and "TPEA: " plus the province are joined by " / ".
        QTest::newRow("contest and province") << rey << QVariant("M") << "C.Su Majestad el Rey / TPEA: M";
        QTest::newRow("province alone") << QByteArray() << QVariant("M") << "TPEA: M";
        // A province of blanks counts as none, so only the contest name remains.
        QTest::newRow("blank province") << rey << QVariant("  ") << "C.Su Majestad el Rey";
        QTest::newRow("no province") << rey << QVariant() << "C.Su Majestad el Rey";
    }

    void observaciones() {
        QFETCH(QByteArray, cfg);
        QFETCH(QVariant, provincia);
        QFETCH(QString, observacio);
        // The "province alone" row writes no settings file, so there is no contest name.
        if (!cfg.isEmpty()) Escribir(Ruta("C98.CFG"), cfg);
        Tabla({{{"PROVINCIA", provincia}}}).guardar(Ruta("C98.DBF"));
        QCOMPARE(Importar(), importacion::Resultado::Importado);
        QCOMPARE(Contacto(0).value("Observacio").toString(), observacio);
    }

    // Every column of a stored row, and the counters equal to a recount.
    void contacto() {
        Escribir(Ruta("C98.CFG"), Linea("INDICATIVO", "EA1ABC") + Linea("CONCURSO", "NACIONAL"));
        Tabla({{},
               {{"BANDA", "16"}, {"MODO", "SSB"}, {"TX", "59"}, {"RX", "55"}, {"INDICATIVO", "ea4 xyz/p"}},
               {{"BANDA", "99"}}})
            .guardar(Ruta("C98.DBF"));
        QCOMPARE(Importar(), importacion::Resultado::Importado);
        QVERIFY(e_.mensajes.isEmpty());
        QCOMPARE(Contactos(), 3);
        const QVariantMap c = Contacto(0);
        // HORA "14:05" sets the start time; HoraFin keeps midnight of the same date.
        QCOMPARE(c.value("FechaHora").toDateTime(), QDateTime(QDate(1998, 11, 14), QTime(14, 5), Qt::UTC));
        QCOMPARE(c.value("HoraFin").toDateTime(), QDateTime(QDate(1998, 11, 14), QTime(0, 0), Qt::UTC));
        // The hyphen becomes a slash; the base call "XYZ" is then taken from "EA4/XYZ".
        QCOMPARE(c.value("Estacion").toString(), QStringLiteral("EA4/XYZ"));
        QCOMPARE(c.value("SoloIndicativo").toString(), QStringLiteral("XYZ"));
        QCOMPARE(c.value("SuRST").toString(), QStringLiteral("599"));
        QCOMPARE(c.value("MiRST").toString(), QStringLiteral("579"));
        QCOMPARE(c.value("Frecuencia").toDouble(), 3.5);
        QCOMPARE(c.value("Modo").toString(), QStringLiteral("CW"));
        QCOMPARE(c.value("IndUsado").toString(), QStringLiteral("EA1ABC"));
        QCOMPARE(c.value("Observacio").toString(), QStringLiteral("C.Nacional de CW / TPEA: M"));
        // The table has no locator column, so the stored locator is empty.
        QCOMPARE(c.value("Locator").toString(), QString());
        QCOMPARE(c.value("SWL").toInt(), 0);
        const QVariantMap d = Contacto(1);
        // A blank inside the call becomes a slash as well, and small letters are kept.
        QCOMPARE(d.value("Estacion").toString(), QStringLiteral("ea4/xyz/p"));
        // deliberate mend: the base call comes from the stored (normalised) call
        QCOMPARE(d.value("SoloIndicativo").toString(), QStringLiteral("xyz"));
        QCOMPARE(d.value("Frecuencia").toDouble(), 1.8);
        QCOMPARE(d.value("Modo").toString(), QStringLiteral("SSB"));
        // Band code 99 gives no frequency, but the row is still stored; it is the third of the
        // three contacts.
        QCOMPARE(Contacto(2).value("Frecuencia").toDouble(), 0.0);
        QCOMPARE(Contadores(), Recuento());
    }

    void sinAjustes() {
        // deliberate mend: without its settings file a contest imports with an
        // empty name and own call, and the question names the file.
        Tabla({{{"PROVINCIA", QVariant()}}}).guardar(Ruta("C98.DBF"));
        QCOMPARE(Importar(), importacion::Resultado::Importado);
        QCOMPARE(Contacto(0).value("IndUsado").toString(), QString());
        QCOMPARE(Contacto(0).value("Observacio").toString(), QString());
        // The second import finds the row in the log and asks; answering No leaves it as it was.
        e_.respuesta = vb::vbNo;
        QCOMPARE(Importar(), importacion::Resultado::No);
        QCOMPARE(e_.mensajes.size(), 1);
        // With no contest name, the question names the table file.
        QCOMPARE(e_.mensajes[0].text, ObtenerTexto("LogYaImport") + "(C98.DBF)");
    }

    // A table with columns but no rows imports nothing, reports Vacio and shows no message.
    void tablaVacia() {
        Tabla({}).guardar(Ruta("C98.DBF"));
        QCOMPARE(Importar(), importacion::Resultado::Vacio);
        QVERIFY(e_.mensajes.isEmpty());
        QCOMPARE(Contactos(), 0);
    }

    // The question after the first two rows are found: Yes, No and Cancel.
    void yaImportado_data() {
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<importacion::Resultado>("resultado");
        QTest::addColumn<int>("contactos");
        // Yes stores the row again, so it appears twice. No and Cancel leave only the first
        // import.
        QTest::newRow("Yes") << int(vb::vbYes) << importacion::Resultado::Importado << 2;
        QTest::newRow("No") << int(vb::vbNo) << importacion::Resultado::No << 1;
        QTest::newRow("Cancel") << int(vb::vbCancel) << importacion::Resultado::Cancelado << 1;
    }

    void yaImportado() {
        QFETCH(int, respuesta);
        QFETCH(importacion::Resultado, resultado);
        QFETCH(int, contactos);
        Escribir(Ruta("C98.CFG"), Linea("CONCURSO", "SM-REY"));
        Tabla({{}}).guardar(Ruta("C98.DBF"));
        QCOMPARE(Importar(), importacion::Resultado::Importado);
        e_.respuesta = respuesta;
        QCOMPARE(Importar(), resultado);
        QCOMPARE(e_.mensajes.size(), 1);
        // With a contest name from the settings, the question names the contest rather than the
        // file.
        QCOMPARE(e_.mensajes[0].text, ObtenerTexto("LogYaImport") + "(C.Su Majestad el Rey)");
        QCOMPARE(e_.mensajes[0].style & 7, int(vb::vbYesNoCancel));
        QCOMPARE(Contactos(), contactos);
    }

    void lista() {
        // DAT0 to DAT3 are left out whatever their letter case; C98.DBF and c99.dbf are listed,
        // c99 without a settings file.
        for (const char* f : {"DAT0.DBF", "dat1.dbf", "Dat2.Dbf", "DAT3.DBF", "C98.DBF", "c99.dbf"})
            Tabla({{}}).guardar(Ruta(QLatin1String(f)));
        Escribir(Ruta("C98.CFG"), Linea("INDICATIVO", "EA1ABC"));
        // A folder named like a table must not be listed.
        QDir(dir_->path()).mkdir(QStringLiteral("folder.dbf"));
        WImport2& w = Ventana();
        const QStringList lineas = LineasConcursos(w);
        QCOMPARE(lineas, (QStringList{"C98.DBF", "c99.dbf"}));
        QVERIFY(e_.mensajes.isEmpty());
        w.Unload();
    }

    void listaVacia() {
        // The program's own four tables are no contest.
        for (const char* f : {"DAT0.DBF", "dat1.dbf", "DAT2.DBF", "DAT3.DBF"})
            Tabla({{}}).guardar(Ruta(QLatin1String(f)));
        WImport2& w = Ventana();
        QCOMPARE(w.LBConcursos->count(), 0);
        // An empty list shows the same message as TCC's empty list and leaves only Cancelar
        // usable.
        QCOMPARE(e_.Textos(), QStringList{ObtenerTexto("NoConcursosTCC")});
        QVERIFY(!w.BAceptar->isEnabled());
        w.Unload();
    }

    // Through the window: No to the first contest's question ends the run,
    // the second is not imported; Yes imports both and closes.
    void ventana_data() {
        QTest::addColumn<int>("respuesta");
        QTest::addColumn<int>("contactos");
        QTest::addColumn<bool>("cierra");
        QTest::newRow("Yes") << int(vb::vbYes) << 3 << true;
        QTest::newRow("No ends the run") << int(vb::vbNo) << 1 << false;
        QTest::newRow("Cancel ends the run") << int(vb::vbCancel) << 1 << false;
    }

    void ventana() {
        QFETCH(int, respuesta);
        QFETCH(int, contactos);
        QFETCH(bool, cierra);
        Tabla({{}}).guardar(Ruta("A.DBF"));
        // Imports A.DBF alone first, so that the run through the window finds it already in the
        // log.
        QCOMPARE(Importar("A.DBF"), importacion::Resultado::Importado);
        // B.DBF has a new time, so it raises no question of its own.
        Tabla({{{"HORA", "15:00"}}}).guardar(Ruta("B.DBF"));
        WImport2& w = Ventana();
        e_.respuesta = respuesta;
        CBTodosMarcar(w);
        // Calls the handler directly; the window's "all" box is not used here.
        w.BAceptar_Click();
        QCOMPARE(Contactos(), contactos);
        QCOMPARE(w.isVisible(), !cierra);
        // In every row the first message is A.DBF's question.
        QCOMPARE(e_.mensajes.value(0).text, ObtenerTexto("LogYaImport") + "(A.DBF)");
        QCOMPARE(Contadores(), Recuento());
        if (w.isVisible()) w.Unload();
    }

    void segundaFilaNueva() {
        // The first row is in the log, the second is not: no question.
        Tabla({{}}).guardar(Ruta("C98.DBF"));
        QCOMPARE(Importar(), importacion::Resultado::Importado);
        // The same 14:05 row plus a new one at 14:06. The import stores both without asking, so
        // the 14:05 row is in the log twice, for three contacts in total.
        Tabla({{}, {{"HORA", "14:06"}}}).guardar(Ruta("C98.DBF"));
        QCOMPARE(Importar(), importacion::Resultado::Importado);
        QVERIFY(e_.mensajes.isEmpty());
        QCOMPARE(Contactos(), 3);
    }
};

QTEST_MAIN(TstImportarURECON)
#include "tst_importarurecon.moc"
