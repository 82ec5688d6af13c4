// The import engine through its first dBase importer: what comes in, what
// is asked, and that a file comes in whole or not at all.

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "ImportacionDePrueba.h"
#include "ImportacionMatada.h"
#include "BasesDePrueba.h"
#include "core/Arranque.h"
#include "core/Textos.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "EscritorDbf.h"
#include "ProgramFolder.h"
#include "PruebaPrincipal.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "core/WEstado.h"
#include "exchange/DestinoImportacion.h"
#include "exchange/Importacion.h"
#include "exchange/ImportarEALog.h"
#include "platform/VB.h"
#include "platform/Dialogs.h"
#include "platform/MsgBox.h"
#include "radio/Contadores.h"

namespace {

// An EA-Log table; every row gives the fields in this order.
EscritorDbf TablaEALog(bool minusculas = false, bool cambiados = false) {
    EscritorDbf t;
    const QString indicativo = minusculas ? QStringLiteral("indicativo") : QStringLiteral("INDICATIVO");
    const QString fecha = minusculas ? QStringLiteral("fecha") : QStringLiteral("FECHA");
    if (cambiados)
        t.campo(fecha, 'D', 8).campo(indicativo, 'C', 15);
    else
        t.campo(indicativo, 'C', 15).campo(fecha, 'D', 8);
    t.campo("HORA", 'C', 5).campo("BANDA", 'N', 2).campo("MODO", 'N', 2).campo("TX", 'C', 3).campo("RX", 'C', 3);
    t.campo("QSL_S", 'C', 1).campo("QSL_R", 'C', 1).campo("VIA", 'C', 12).campo("OBSERVA", 'C', 40);
    t.campo("ESTADO", 'C', 4);
    return t;
}

QVariantList Fila(const QString& call, const QDate& fecha, const QString& hora, QVariant banda = 5,
                  QVariant modo = 1, QVariant qsls = QVariant(), QVariant qslr = QVariant(), QVariant via = QVariant(),
                  QVariant observa = QVariant(), QVariant estado = QVariant()) {
    return {call, fecha, hora, banda, modo, "59", "57", qsls, qslr, via, observa, estado};
}

// A small record-file format: a header record, then contacts of 34 bytes:
// call (10), date YYYYMMDD (8), time HHMM (4), MHz (8), mode (4).
constexpr int kLargoRegistro = 34;

QByteArray Registro(const QString& call, const QString& fecha, const QString& hora, const QString& mhz,
                    const QString& modo) {
    QByteArray r = call.toLatin1().leftJustified(10, ' ', true) + fecha.toLatin1().leftJustified(8, ' ', true) +
                   hora.toLatin1().leftJustified(4, ' ', true) + mhz.toLatin1().leftJustified(8, ' ', true) +
                   modo.toLatin1().leftJustified(4, ' ', true);
    return r;
}

importacion::Resultado ImportarRegistros(const QString& fichero, const importacion::Pregunta& pregunta = {}) {
    importacion::Importador imp;
    imp.pruebaConModo = true;
    imp.columnas = importacion::ColumnasEstandar();
    importacion::FuenteRegistros fuente(fichero, kLargoRegistro, 1);
    return importacion::ImportarFuente(imp, fichero, fuente, [&fuente](DestinoImportacion& d) {
        const QByteArray& r = fuente.Registro();
        const QString hora = QString::fromLatin1(r.mid(18, 4));
        const QDateTime inicio = importacion::InicioContacto(QDate::fromString(QString::fromLatin1(r.mid(10, 8)),
                                                                               QStringLiteral("yyyyMMdd")),
                                                             hora.left(2) + QLatin1Char(':') + hora.mid(2));
        if (!inicio.isValid()) d.ValorNoValido(QStringLiteral("date"), QString::fromLatin1(r.mid(10, 12)));
        d.Poner(QStringLiteral("FechaHora"), inicio);
        d.Poner(QStringLiteral("Estacion"), QString::fromLatin1(r.left(10)).trimmed());
        d.Poner(QStringLiteral("Frecuencia"), vb::Val(QString::fromLatin1(r.mid(22, 8))));
        d.Poner(QStringLiteral("Modo"), QString::fromLatin1(r.mid(30, 4)).trimmed());
        d.Poner(QStringLiteral("HoraFin"), importacion::FinContacto(inicio, QString()));
    }, pregunta);
}

// A source of contacts held in memory; a row without a call holds no
// contact.
struct ContactoDePrueba {
    QString call;
    QString modo = QStringLiteral("SSB");
    int minuto = 0;
};
using Contactos_ = QList<ContactoDePrueba>;

class FuenteLista : public importacion::Fuente {
public:
    explicit FuenteLista(const Contactos_& filas) : filas_(filas) {}
    bool Vacia() override { return filas_.isEmpty(); }
    void Primera() override { fila_ = 0; }
    bool Fin() const override { return fila_ >= filas_.size(); }
    void Siguiente() override { ++fila_; }
    double Maximo() override { return filas_.size(); }
    double Posicion() const override { return fila_; }
    const ContactoDePrueba& Actual() const { return filas_[fila_]; }

private:
    Contactos_ filas_;
    qsizetype fila_ = 0;
};

importacion::Resultado ImportarLista(const Contactos_& filas, bool saltaOmitidas = true) {
    importacion::Importador imp;
    imp.pruebaConModo = true;
    imp.pruebaSaltaOmitidas = saltaOmitidas;
    imp.columnas = importacion::ColumnasEstandar();
    FuenteLista fuente(filas);
    return importacion::ImportarFuente(imp, QStringLiteral("lista"), fuente, [&fuente](DestinoImportacion& d) {
        const ContactoDePrueba& c = fuente.Actual();
        if (c.call.isEmpty()) return d.Omitir();
        const QDateTime inicio(QDate(2024, 3, 1), QTime(10, c.minuto), Qt::UTC);
        d.Poner(QStringLiteral("FechaHora"), inicio);
        d.Poner(QStringLiteral("Estacion"), c.call);
        d.Poner(QStringLiteral("Frecuencia"), 14.2);
        d.Poner(QStringLiteral("Modo"), c.modo);
        d.Poner(QStringLiteral("HoraFin"), inicio);
    });
}

}  // namespace

Q_DECLARE_METATYPE(Contactos_)

class TstImportacion : public QObject {
    Q_OBJECT

    EntornoImportacion e_;
    QTemporaryDir ficheros_;

    QString Guardar(const EscritorDbf& t, const QString& nombre = QStringLiteral("Log.dbf")) {
        const QString ruta = ficheros_.filePath(nombre);
        t.guardar(ruta);
        return ruta;
    }

    void Importar(const QString& fichero) {
        e_.elegido = fichero;
        e_.Ejecutar(ImportarEALog_Click);
    }

    QStringList Textos() const { return e_.Textos(); }

private slots:
    void init() { e_.Abrir(); }
    void cleanup() { e_.Cerrar(); }

    // Cancelling, an empty table and a table of another program say nothing
    // more than they must and store nothing.
    void NadaQueImportar() {
        Importar(QString());
        QVERIFY(e_.mensajes.isEmpty());
        Importar(Guardar(TablaEALog()));
        QVERIFY(e_.mensajes.isEmpty());
        QCOMPARE(Contactos(), 0);

        EscritorDbf cambiados = TablaEALog(false, true);
        cambiados.registro({QDate(2001, 1, 1), "EA3AAA", "10:00", 5, 1, "59", "57", {}, {}, {}, {}, {}});
        Importar(Guardar(cambiados));
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("FormatoEALogMal"))});
        QCOMPARE(e_.mensajes[0].style, int(vb::vbExclamation));
        QCOMPARE(Contactos(), 0);
    }

    // Field names in lower case pass; the rows come in in file order with
    // their counters, and the closing message comes once.
    void ImportaEnOrden() {
        EscritorDbf t = TablaEALog(true);
        t.registro(Fila("EA3AAA", QDate(1999, 12, 31), "23:59", 8, 5));
        t.registro(Fila("F6ABC", QDate(2000, 1, 1), "00:01", 0, 0));
        Importar(Guardar(t));
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("ImportOK"))});
        QCOMPARE(Contactos(), 2);
        const QVariantMap a = Contacto(0);
        QCOMPARE(a["Estacion"].toString(), QStringLiteral("EA3AAA"));
        QCOMPARE(a["FechaHora"].toDateTime(), QDateTime(QDate(1999, 12, 31), QTime(23, 59), Qt::UTC));
        QCOMPARE(a["HoraFin"].toDateTime(), QDateTime(QDate(1999, 12, 31), QTime(0, 0), Qt::UTC));
        QCOMPARE(a["Frecuencia"].toDouble(), 3.7);
        QCOMPARE(a["Modo"].toString(), QStringLiteral("PACT"));
        QCOMPARE(a["SoloIndicativo"].toString(), QStringLiteral("EA3AAA"));
        QCOMPARE(a["SuRST"].toString(), QStringLiteral("59"));
        QCOMPARE(a["CodDXCC"].toInt(), 0);  // the counters find the entity from the call
        // Columns no importer fills stay without a value.
        QVERIFY(a["Continente"].isNull());
        QVERIFY(a["Diploma1"].isNull());
        const QVariantMap b = Contacto(1);
        QCOMPARE(b["Frecuencia"].toDouble(), 0.0);
        QCOMPARE(b["Modo"].toString(), QString());
        QCOMPARE(b["NroRegistro"].toInt(), a["NroRegistro"].toInt() + 1);
        // The counters are a recount's.
        const QString contados = Contadores();
        QVERIFY(!contados.isEmpty());
        QCOMPARE(Recuento(), contados);
    }

    // The cards, the route and the remark as EA-Log's fields give them.
    void Mapeo_data() {
        QTest::addColumn<QVariant>("qsls");
        QTest::addColumn<QVariant>("qslr");
        QTest::addColumn<QVariant>("via");
        QTest::addColumn<QVariant>("observa");
        QTest::addColumn<QVariant>("estado");
        QTest::addColumn<QString>("qsle");
        QTest::addColumn<QString>("qslrEsperada");
        QTest::addColumn<QString>("observaciones");
        const QVariant nada;
        QTest::newRow("sent via CBA") << QVariant("X") << nada << QVariant("CBA") << nada << nada << "D" << ""
                                      << "QSL Via: CBA";
        QTest::newRow("sent via URE") << QVariant("X") << QVariant("X") << QVariant("URE") << nada << nada << "B"
                                      << "B" << "QSL Via: URE";
        QTest::newRow("sent, no route") << QVariant("X") << nada << nada << nada << nada << "B" << "" << "";
        QTest::newRow("cba in lower case") << QVariant("X") << nada << QVariant("cba") << nada << nada << "B" << ""
                                           << "cba";
        QTest::newRow("manager only") << nada << nada << QVariant("MANAGE") << QVariant("   ") << QVariant(" ") << ""
                                      << "" << "QSL Via: MANAGE";
        QTest::newRow("all three") << nada << QVariant("X") << QVariant("URE") << QVariant("  QSL OK  ")
                                   << QVariant("PM") << "" << "B" << "QSL OK / WAS-TPEA: PM / QSL Via: URE";
        QTest::newRow("another route") << nada << nada << QVariant("EA3XYZ") << nada << nada << "" << "" << "EA3XYZ";
    }
    void Mapeo() {
        QFETCH(QVariant, qsls);
        QFETCH(QVariant, qslr);
        QFETCH(QVariant, via);
        QFETCH(QVariant, observa);
        QFETCH(QVariant, estado);
        QFETCH(QString, qsle);
        QFETCH(QString, qslrEsperada);
        QFETCH(QString, observaciones);
        EscritorDbf t = TablaEALog();
        t.registro(Fila("EA3AAA", QDate(2005, 5, 5), "10:00", 5, 1, qsls, qslr, via, observa, estado));
        Importar(Guardar(t));
        const QVariantMap c = Contacto(0);
        QCOMPARE(c["QSLE"].toString(), qsle);
        QCOMPARE(c["QSLR"].toString(), qslrEsperada);
        QCOMPARE(c["Observacio"].toString(), observaciones);
    }

    // The same file again: asked; No stores nothing, Yes stores every row
    // again. A file whose first row is not in the log is never asked about.
    void YaImportado() {
        EscritorDbf t = TablaEALog();
        t.registro(Fila("EA3AAA", QDate(2005, 5, 5), "10:00"));
        const QString uno = Guardar(t, QStringLiteral("uno.dbf"));
        Importar(uno);
        QCOMPARE(Contactos(), 1);

        e_.respuesta = vb::vbNo;
        Importar(uno);
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("LogYaImport"))});
        QCOMPARE(e_.mensajes[0].style, int(vb::vbYesNo | vb::vbQuestion));
        QCOMPARE(Contactos(), 1);

        e_.respuesta = vb::vbYes;
        Importar(uno);
        QCOMPARE(Textos(), (QStringList{ObtenerTexto(QStringLiteral("LogYaImport")), ObtenerTexto(QStringLiteral("ImportOK"))}));
        QCOMPARE(Contactos(), 2);

        // Row 1 in the log, row 2 not: no question, both stored.
        EscritorDbf dos = TablaEALog();
        dos.registro(Fila("EA3AAA", QDate(2005, 5, 5), "10:00"));
        dos.registro(Fila("EA3BBB", QDate(2005, 5, 5), "11:00"));
        Importar(Guardar(dos, QStringLiteral("dos.dbf")));
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("ImportOK"))});
        QCOMPARE(Contactos(), 4);

        // Row 1 not in the log, row 2 in it: never asked.
        EscritorDbf tres = TablaEALog();
        tres.registro(Fila("EA3CCC", QDate(2005, 5, 5), "12:00"));
        tres.registro(Fila("EA3AAA", QDate(2005, 5, 5), "10:00"));
        Importar(Guardar(tres, QStringLiteral("tres.dbf")));
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("ImportOK"))});
        QCOMPARE(Contactos(), 6);
    }

    // A file imported once is known again by its first rows as they were
    // stored: a call or mode cut to its column, and rows that held no
    // contact before the first that did.
    void YaImportadoComoSeGuardo_data() {
        QTest::addColumn<Contactos_>("filas");
        const ContactoDePrueba blanco{QString()};
        const ContactoDePrueba a{QStringLiteral("EA3AAA")}, b{QStringLiteral("F6ABC"), QStringLiteral("CW"), 5};
        QTest::newRow("plain") << Contactos_{a, b};
        QTest::newRow("call longer than its column") << Contactos_{
            {QStringLiteral("EA3AAA/P/MM/QRP1")}, {QStringLiteral("EA3BBB/P/MM/QRP2"), QStringLiteral("CW"), 1}};
        QTest::newRow("mode longer than its column")
            << Contactos_{{QStringLiteral("EA3AAA"), QStringLiteral("PACKET/1200")}, b};
        QTest::newRow("a blank row first") << Contactos_{blanco, a, b};
        QTest::newRow("blank rows first") << Contactos_{blanco, blanco, blanco, a, b};
        QTest::newRow("one contact after a blank row") << Contactos_{blanco, a};
    }
    void YaImportadoComoSeGuardo() {
        QFETCH(Contactos_, filas);
        QCOMPARE(ImportarLista(filas), importacion::Resultado::Importado);
        const int una = Contactos();
        e_.mensajes.clear();
        e_.respuesta = vb::vbNo;
        QCOMPARE(ImportarLista(filas), importacion::Resultado::No);
        QCOMPARE(Textos(), QStringList{ObtenerTexto(QStringLiteral("LogYaImport"))});
        QCOMPARE(Contactos(), una);
    }

    // A format whose look-up takes the first two rows as they stand: a blank
    // first row counts as not in the log, and a blank second row too.
    void YaImportadoSinSaltarFilas() {
        const ContactoDePrueba blanco{QString()};
        const ContactoDePrueba a{QStringLiteral("EA3AAA")};
        for (const Contactos_& filas : {Contactos_{blanco, a}, Contactos_{a, blanco}}) {
            BDLog.execute(QStringLiteral("DELETE FROM Log"));
            QCOMPARE(ImportarLista(filas, false), importacion::Resultado::Importado);
            e_.mensajes.clear();
            QCOMPARE(ImportarLista(filas, false), importacion::Resultado::Importado);
            QVERIFY(!Textos().contains(ObtenerTexto(QStringLiteral("LogYaImport"))));
            QCOMPARE(Contactos(), 2);
        }
    }

    // The step of the bar that decides when the window is drawn again, for
    // counts past the range where 200 times a row number fits an int.
    void PasoDeProgreso_data() {
        QTest::addColumn<double>("hecho");
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("paso");
        QTest::newRow("start") << 0.0 << 10.0 << 0;
        QTest::newRow("half") << 5.0 << 10.0 << 100;
        QTest::newRow("end") << 10.0 << 10.0 << 200;
        QTest::newRow("no rows") << 0.0 << 0.0 << 0;
        QTest::newRow("11 million rows, the last") << 11e6 << 11e6 << 200;
        QTest::newRow("11 million rows, the middle") << 5.5e6 << 11e6 << 100;
        QTest::newRow("two thousand million rows") << 2147483647.0 << 2147483647.0 << 200;
    }
    void PasoDeProgreso() {
        QFETCH(double, hecho);
        QFETCH(double, total);
        QFETCH(int, paso);
        QCOMPARE(importacion::PasoDeProgreso(hecho, total), paso);
    }

    // One row the log cannot take stops the file with one message naming
    // the file, the row, the field and the value; none of its rows stay,
    // neither do their counters. (The frame keeps the rows before a failure,
    // so that trying again stores them twice: deliberately mended.)
    void FilaMalaDeshaceElFichero_data() {
        QTest::addColumn<QVariantList>("mala");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::newRow("band 14") << Fila("EA3CCC", QDate(2005, 5, 6), "10:00", 14) << "BANDA" << "14";
        QTest::newRow("mode 10") << Fila("EA3CCC", QDate(2005, 5, 6), "10:00", 5, 10) << "MODO" << "10";
        QTest::newRow("no band") << Fila("EA3CCC", QDate(2005, 5, 6), "10:00", QVariant()) << "BANDA" << "";
        QTest::newRow("time without colon") << Fila("EA3CCC", QDate(2005, 5, 6), "1000") << "HORA" << "1000";
        QTest::newRow("time 25:00") << Fila("EA3CCC", QDate(2005, 5, 6), "25:00") << "HORA" << "25:00";
        QTest::newRow("no date") << Fila("EA3CCC", QDate(), "10:00") << "FECHA" << "";
    }
    void FilaMalaDeshaceElFichero() {
        QFETCH(QVariantList, mala);
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        EscritorDbf t = TablaEALog();
        t.registro(Fila("EA3AAA", QDate(2005, 5, 5), "10:00"));
        t.registro(Fila("EA3BBB", QDate(2005, 5, 5), "11:00"));
        t.registro(mala);
        const QString fichero = Guardar(t);
        const QString contadoresAntes = Contadores();
        Importar(fichero);
        QCOMPARE(Contactos(), 0);
        QCOMPARE(e_.mensajes.size(), 1);
        const QString texto = e_.mensajes[0].text;
        QVERIFY2(texto.contains(QFileInfo(fichero).fileName()) && texto.contains(QLatin1String("3")) &&
                     texto.contains(campo) && texto.contains(valor),
                 qPrintable(texto));
        QCOMPARE(Contadores(), contadoresAntes);
    }

    // Records of a fixed length: the header passed over, a cut last record
    // not read, the bar counting the file's records with their fraction, the
    // mode part of the look-up, and the calling loop's three answers.
    void FicheroDeRegistros() {
        const QString fichero = ficheros_.filePath(QStringLiteral("log.rec"));
        QByteArray bytes = QByteArray(kLargoRegistro, 'H') + Registro("EA3AAA", "20240101", "1000", "14.2", "SSB") +
                           Registro("F6ABC", "20240101", "1005", "7.05", "CW") + "cut";
        EscritorDbf::guardar(fichero, bytes);
        QList<double> valores;
        double maximo = 0;
        WEstado::SetObserver([&](const WEstado& e) {
            maximo = e.ProgressBar1->maximum();
            valores << e.Value();
        });
        QCOMPARE(ImportarRegistros(fichero), importacion::Resultado::Importado);
        WEstado::SetObserver({});
        QCOMPARE(Contactos(), 2);
        QCOMPARE(Contacto(1)["Modo"].toString(), QStringLiteral("CW"));
        QVERIFY(!valores.isEmpty());
        QVERIFY(maximo >= 3);  // 3 whole records and a fraction

        // The same contacts under another mode are not the file imported.
        bytes = QByteArray(kLargoRegistro, 'H') + Registro("EA3AAA", "20240101", "1000", "14.2", "CW");
        const QString otro = ficheros_.filePath(QStringLiteral("otro.rec"));
        EscritorDbf::guardar(otro, bytes);
        e_.mensajes.clear();
        QCOMPARE(ImportarRegistros(otro), importacion::Resultado::Importado);
        QVERIFY(!Textos().contains(ObtenerTexto(QStringLiteral("LogYaImport"))));
        QCOMPARE(Contactos(), 3);

        // In a calling loop the question names the entry and can cancel.
        const importacion::Pregunta pregunta{QStringLiteral("CQWW"), QStringLiteral("  (")};
        for (const auto& [respuesta, resultado, total] :
             {std::tuple{int(vb::vbNo), importacion::Resultado::No, 3},
              std::tuple{int(vb::vbCancel), importacion::Resultado::Cancelado, 3},
              std::tuple{int(vb::vbYes), importacion::Resultado::Importado, 5}}) {
            e_.respuesta = respuesta;
            e_.mensajes.clear();
            QCOMPARE(ImportarRegistros(fichero, pregunta), resultado);
            QCOMPARE(e_.mensajes.value(0).text, ObtenerTexto(QStringLiteral("LogYaImport")) + QStringLiteral("  (CQWW)"));
            QCOMPARE(e_.mensajes.value(0).style, int(vb::vbYesNoCancel | vb::vbQuestion));
            QCOMPARE(Contactos(), total);
        }
        // A file of the header alone holds nothing.
        EscritorDbf::guardar(otro, QByteArray(kLargoRegistro + 5, 'H'));
        e_.mensajes.clear();
        QCOMPARE(ImportarRegistros(otro), importacion::Resultado::Vacio);
        QVERIFY(e_.mensajes.isEmpty());
    }

    // The record reader on files of every shape: a start offset, header
    // records, a cut last record, files shorter than their start; the records
    // it walks and the bar's maximum with its fraction.
    void LectorDeRegistros_data() {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("cabecera");
        QTest::addColumn<int>("inicio");
        QTest::addColumn<QList<int>>("leidos");  // the record numbers walked
        QTest::addColumn<int>("sobrantes");
        QTest::addColumn<double>("maximo");
        QTest::newRow("empty") << 0 << 0 << 0 << QList<int>{} << 0 << 0.0;
        QTest::newRow("whole") << 30 << 0 << 0 << QList<int>{1, 2, 3} << 0 << 3.0;
        QTest::newRow("cut last") << 35 << 0 << 0 << QList<int>{1, 2, 3} << 5 << 3.5;
        QTest::newRow("shorter than one") << 7 << 0 << 0 << QList<int>{} << 7 << 0.7;
        QTest::newRow("header alone") << 10 << 1 << 0 << QList<int>{} << 0 << 1.0;
        QTest::newRow("header and piece") << 14 << 1 << 0 << QList<int>{} << 4 << 1.4;
        QTest::newRow("header") << 30 << 1 << 0 << QList<int>{2, 3} << 0 << 3.0;
        QTest::newRow("from offset") << 27 << 0 << 4 << QList<int>{1, 2} << 3 << 2.3;
        QTest::newRow("offset only") << 4 << 0 << 4 << QList<int>{} << 0 << 0.0;
        QTest::newRow("short of offset") << 3 << 0 << 4 << QList<int>{} << 3 << 0.0;
    }
    void LectorDeRegistros() {
        QFETCH(int, bytes);
        QFETCH(int, cabecera);
        QFETCH(int, inicio);
        QFETCH(QList<int>, leidos);
        QFETCH(int, sobrantes);
        QFETCH(double, maximo);
        // Byte i of the file holds i, so each record tells where it was read.
        QByteArray contenido;
        for (int i = 0; i < bytes; ++i) contenido += char(i);
        const QString fichero = ficheros_.filePath(QStringLiteral("forma.rec"));
        EscritorDbf::guardar(fichero, contenido);
        importacion::FuenteRegistros fuente(fichero, 10, cabecera, inicio);
        QCOMPARE(fuente.Vacia(), leidos.isEmpty());
        QCOMPARE(fuente.Sobrantes(), qint64(sobrantes));
        QCOMPARE(fuente.Maximo(), maximo);
        QList<int> vistos;
        for (fuente.Primera(); !fuente.Fin(); fuente.Siguiente()) {
            QCOMPARE(fuente.Registro().size(), 10);
            QCOMPARE(fuente.Byte(0), quint8(inicio + (fuente.Numero() - 1) * 10));
            QCOMPARE(fuente.Posicion(), double(fuente.Numero()));
            vistos << int(fuente.Numero());
        }
        QCOMPARE(vistos, leidos);
        QCOMPARE(fuente.Leer(0), false);
        QCOMPARE(fuente.Leer(leidos.size() + cabecera + 1), false);
    }

    // Fields of a record: Windows-1252 text as stored or cut at its first
    // zero byte and trimmed, unsigned little-endian numbers, and zeros for
    // bytes past the record's end.
    void CamposDeRegistro() {
        QByteArray r(16, ' ');
        r.replace(0, 6, QByteArray(" \x80" "a\0b ", 6));
        r[6] = char(0xFF);
        r[7] = char(0x80);
        r.replace(8, 4, QByteArray("\x2C\x70\x4C\xB5", 4));
        const QString fichero = ficheros_.filePath(QStringLiteral("campos.rec"));
        EscritorDbf::guardar(fichero, r);
        importacion::FuenteRegistros fuente(fichero, 16);
        QVERIFY(fuente.Leer(1));
        QCOMPARE(fuente.Texto(0, 6), QStringLiteral(" \u20ACa") + QChar(0) + QStringLiteral("b "));
        QCOMPARE(fuente.TextoCortado(0, 6), QStringLiteral("\u20ACa"));
        QCOMPARE(fuente.TextoCortado(12, 4), QString());
        QCOMPARE(fuente.Byte(6), quint8(255));
        QCOMPARE(fuente.Entero16(6), quint16(0x80FF));
        QCOMPARE(fuente.Entero32(8), quint32(0xB54C702C));
        QCOMPARE(fuente.Entero16(15), quint16(0x0020));
        QCOMPARE(fuente.Byte(16), quint8(0));
        QCOMPARE(fuente.Texto(14, 8), QStringLiteral("  "));
    }

    // A child killed while it imports 100,000 rows leaves the log as it was
    // or with every row, whole, and its counters a recount's.
    void MatadoAMitad() {
        EscritorDbf t = TablaEALog();
        for (int i = 0; i < 100000; ++i)
            t.registro(Fila(QStringLiteral("EA%1A%2").arg(i % 9 + 1).arg(i), QDate(2000, 1, 1).addDays(i / 100),
                            QStringLiteral("%1:%2").arg(i % 24, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')),
                            1 + i % 13, 1 + i % 9));
        const QString fichero = Guardar(t, QStringLiteral("grande.dbf"));
        importacion_matada::Comprobar(e_.carpeta->path(), fichero, 100000, {0, 300, 900, 2500, -1});
    }

    // Cut, spoilt and empty files: a clear message or the rows they hold,
    // never part of them; a fixed-seed run of mutated files likewise.
    void FicherosEstropeados() {
        EscritorDbf t = TablaEALog();
        for (int i = 0; i < 40; ++i) t.registro(Fila(QStringLiteral("EA3A%1").arg(i), QDate(2005, 5, 5), "10:00"));
        const QByteArray bueno = t.bytes();
        const QString ruta = ficheros_.filePath(QStringLiteral("malo.dbf"));
        QRandomGenerator azar(31);
        for (int vuelta = 0; vuelta < 300; ++vuelta) {
            QByteArray b = bueno;
            switch (vuelta % 4) {
            case 0: b.truncate(azar.bounded(b.size())); break;
            case 1:
                for (int k = 0; k < 1 + azar.bounded(8); ++k) b[azar.bounded(b.size())] = char(azar.bounded(256));
                break;
            case 2: b.insert(azar.bounded(b.size()), QByteArray(azar.bounded(1, 40), char(azar.bounded(256)))); break;
            default: b.clear(); break;
            }
            EscritorDbf::guardar(ruta, b);
            const int antes = Contactos();
            e_.respuesta = vb::vbYes;
            Importar(ruta);
            const int despues = Contactos();
            const QString contexto = QStringLiteral("mutation %1: %2").arg(vuelta).arg(Textos().join(QLatin1Char('|')));
            // Whole or nothing: a file that brought no closing message left
            // the log as it was, and one that did stored rows.
            if (Textos().contains(ObtenerTexto(QStringLiteral("ImportOK")))) {
                QVERIFY2(despues > antes, qPrintable(contexto));
                const QString contados = Contadores();
                QCOMPARE(Recuento(), contados);
                BDLog.execute(QStringLiteral("DELETE FROM Log"));
                RecalcularContadores();
            } else {
                QVERIFY2(despues == antes, qPrintable(contexto));
            }
            QCOMPARE(BDLog.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        }
    }
};

int main(int argc, char* argv[]) {
    vb::Application app(argc, argv);
    int codigo;
    if (importacion_matada::EsHijo(argc, argv, [](const QString&, const QString&) { ImportarEALog_Click(); }, codigo)) return codigo;
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstImportacion t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_importacion.moc"
