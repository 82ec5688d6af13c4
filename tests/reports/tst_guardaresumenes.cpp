// Every summary kind, the statistics and the label selection run over one
// generated log of a few thousand contacts, their whole output compared
// with a fingerprint of the output as it stands: a change in how the
// summaries read the log must not move a single byte of what they write.
//
// Set MAREL_HUELLAS=1 to print the table of fingerprints instead of
// checking it, and MAREL_HUELLAS_DIR=<folder> to keep every output there
// (to compare two builds with diff).

#include <QtTest>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <functional>
#include <memory>

#include "BasesDePrueba.h"
#include "LogGenerado.h"
#include "ProgramFolder.h"
#include "PruebaPrincipal.h"
#include "ResumenesDePrueba.h"
#include "core/Globales.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "reports/Diplomas.h"
#include "reports/Estadisticas.h"
#include "reports/Resumen.h"
#include "reports/Resumenes.h"

namespace {

constexpr int kContactos = 4000;

enum class Destino { Fichero, Mapa, Impresora, Grafico, Cola };

struct Caso {
    const char* nombre;
    const char* resumen;
    Destino destino;
    std::function<void(OpcionesResumen&)> ajustar;
    const char* huella;  // SHA-1 of the output, as written by the summaries before their reading was changed
};

void Estrecho(OpcionesResumen& o) {
    o.Desde = QStringLiteral("15/03/2001");
    o.Hasta = QStringLiteral("20/09/2002");
}

const Caso kCasos[] = {
    {"QSOs", "QSOs", Destino::Fichero, {}, "d73a0feec6b3883f3f9c7d90c5e7f1c9a236ea98"},
    {"QSOs estrecho 20 m. 500 km", "QSOs", Destino::Fichero,
     [](OpcionesResumen& o) {
         Estrecho(o);
         o.Banda = QStringLiteral("20 m.");
         o.Distancia = QStringLiteral("500");
     },
     "8e6885295f395d94fc27f5cce785d9af97928535"},
    {"QSOs confirmados CW", "QSOs", Destino::Fichero,
     [](OpcionesResumen& o) {
         o.Trabajadas = QLatin1Char('C');
         o.Modo = QStringLiteral("CW");
     },
     "06882c8a17321fb12aa877b05790e46fe4c4d718"},
    {"QSOs al mapa", "QSOs", Destino::Mapa, {}, "e89057ae03f1b61b2beb910371d275f3d983f214"},
    // The printed outputs as written since printed summaries keep a margin
    // from the paper's edges (the same lines, a quarter of an inch in).
    {"QSOs a la impresora", "QSOs", Destino::Impresora, Estrecho, "3aa6fd2e85bf5ee4bb0953f23d9ec58c2db5d496"},
    {"Iniciales", "Iniciales", Destino::Fichero, {}, "6c5910c086463986c3a2994d718b7254d7428e2c"},
    {"Iniciales confirmados", "Iniciales", Destino::Fichero,
     [](OpcionesResumen& o) { o.Trabajadas = QLatin1Char('C'); }, "f3d209b16508968d595b69fca4bf39bd2e5b9c78"},
    {"Cuadriculas", "Cuadriculas", Destino::Fichero, {}, "120bde2e1123954c64256ab40fd5bd3517dc61c2"},
    {"Cuadriculas estrecho fonia", "Cuadriculas", Destino::Fichero,
     [](OpcionesResumen& o) {
         Estrecho(o);
         o.Modo = o.TextoFonia;
     },
     "6d86cfec7a7acdb624e351891914a107ad5cd880"},
    {"Cuadriculas al mapa", "Cuadriculas", Destino::Mapa, {}, "82da18b49fd3d06e109193c3cae3fd92ad7a4af4"},
    {"Prefijos", "Prefijos", Destino::Fichero, {}, "e88bb02bbe7c15c5b05718acbcc2785a821d7aca"},
    {"DXCC", "DXCC", Destino::Fichero, {}, "1c564f0fb90f9136a08d81aa252c94b24cff42c5"},
    {"DXCC pendientes", "DXCC", Destino::Fichero, [](OpcionesResumen& o) { o.Trabajadas = QLatin1Char('P'); },
     "7eb454db375a79cfbc5a9cb9af1171eef32e839d"},
    {"ZonasCQ", "ZonasCQ", Destino::Fichero, {}, "3e17b13b1106e18bad4221e635c1585ba3a004c8"},
    {"Continentes", "Continentes", Destino::Fichero, {}, "ec9bfa148d77c2fa92b9885e587e9a62d6ab8182"},
    {"Provincias", "Provincias", Destino::Fichero, {}, "82e827a99b4b44dab2b76683e3e53bcecfc5fde2"},
    {"Diploma IOTA", "Diploma02", Destino::Fichero, {}, "ccd582915fe57ed1997d6c0ae86c973e3731120d"},
    {"Diploma TPEA", "Diploma03", Destino::Fichero, {}, "4ccf2d1143914831cc8416747564d94799ea733a"},
    {"Estado DXCC", "DXCC", Destino::Fichero, [](OpcionesResumen& o) { o.Diploma = -1; },
     "966be53fd07d0b23c8398b0ab9bfd89032ab6d68"},
    {"Estado IOTA", "Diploma02", Destino::Fichero, [](OpcionesResumen& o) { o.Diploma = -1; },
     "b88450dfb7e1dd00329cfd159c5ac37419d17517"},
    {"Listado", "Listado", Destino::Fichero, {}, "506dfb0040e7204cdd468968d31cf8ea0accbf4e"},
    {"Listado estrecho 2 m.", "Listado", Destino::Fichero,
     [](OpcionesResumen& o) {
         Estrecho(o);
         o.Banda = QStringLiteral("2 m.");
     },
     "36a97fa0c3bdc053bc7384aeb2119b713a9de713"},
    {"Listado a la impresora", "Listado", Destino::Impresora, Estrecho, "07df23f787b8f52dd1bfed5e739cf4daa30ec7a7"},
    {"Aperturas", "Aperturas", Destino::Fichero, {}, "583634c733dce69c7a3744149f44bbffeb7359e1"},
    {"Aperturas 6 m. Es", "Aperturas", Destino::Fichero,
     [](OpcionesResumen& o) {
         o.Banda = QStringLiteral("6 m.");
         o.Propa = QStringLiteral("ES");
     },
     "62952f24285c4e23610bb99c24ba508c37993e35"},
    {"ActivityDX", "ActivityDX", Destino::Fichero,
     [](OpcionesResumen& o) {
         o.Anyo = QStringLiteral("2005");
         o.Banda = QStringLiteral("2 m.");
         o.Modo = o.TextoMixto;
     },
     "3303648c1a07525776dac4e3b779ce56a41168a8"},
    {"ActivityDX al mapa", "ActivityDX", Destino::Mapa,
     [](OpcionesResumen& o) {
         o.Anyo = QStringLiteral("2005");
         o.Banda = QStringLiteral("2 m.");
         o.Modo = o.TextoMixto;
     },
     "f4b63a80ce948214403aa6c70a650e653c529db0"},
    {"MWS", "MWS", Destino::Fichero, [](OpcionesResumen& o) { o.Locator = QStringLiteral("JN11"); },
     "d01e886433ebfbfb0b2ace8aa32741a05d0d0cb6"},
    {"MWS al mapa 2200 km", "MWS", Destino::Mapa,
     [](OpcionesResumen& o) {
         o.Locator = QStringLiteral("JN11");
         o.Rango1000 = false;
     },
     "89d9b0f1bba2fdc33ee5766bdce2bafd306e30c8"},
    {"EstadisticasPropa", "EstadisticasPropa", Destino::Grafico, {}, "300914a5f70287b0b52b58db26b54f1fe7430ad8"},
    {"EstadisticasBanda", "EstadisticasBanda", Destino::Grafico, {}, "73bc92588f7b57d24377e6e8a32612801b03cd62"},
    {"EstadisticasBanda 1000 km fonia", "EstadisticasBanda", Destino::Grafico,
     [](OpcionesResumen& o) {
         o.Distancia = QStringLiteral("1000");
         o.Modo = o.TextoFonia;
     },
     "cbe086ab89be9787a24c2f6c8b4bbfb921c2d957"},
    {"Etiquetas", "Etiquetas", Destino::Cola, [](OpcionesResumen& o) { o.ImprimirQSL = QLatin1Char('N'); },
     "b99cd55059015fc77ddc4375d3fbd5c6765d2152"},
    {"Etiquetas marcadas 1000 km", "Etiquetas", Destino::Cola,
     [](OpcionesResumen& o) {
         o.ImprimirQSL = QLatin1Char('P');
         o.MarcarQSL = QLatin1Char('B');
         o.Distancia = QStringLiteral("1000");
     },
     "c1d3ebbff07703376952eb75b342b653c3c492ad"},
};

// The rows of a statement, each column as text and Null marked, one row a line.
QByteArray Volcado(const QString& sql) {
    QByteArray bytes;
    db::Statement st(BDLog.connection(), sql);
    while (st.step()) {
        for (int i = 0; i < st.columnCount(); ++i) {
            bytes += st.isNull(i) ? QByteArray("<null>") : st.raw(i).toString().toUtf8();
            bytes += '|';
        }
        bytes += '\n';
    }
    return bytes;
}

QByteArray Impreso(const vb::RecordingPrinter& p) {
    QByteArray bytes;
    for (const auto& t : p.texts)
        bytes += QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                     .arg(t.document)
                     .arg(t.page)
                     .arg(t.x)
                     .arg(t.y)
                     .arg(t.font.Bold)
                     .arg(t.font.Name, t.text)
                     .toUtf8();
    for (const auto& s : p.pages)
        bytes += QStringLiteral("pagina %1 %2 %3\n").arg(s.page).arg(s.paperSize).arg(s.orientation).toUtf8();
    bytes += QByteArray::number(p.documentsEnded);
    return bytes;
}

}  // namespace

class TestGuardaResumenes : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void salidaEntera_data();
    void salidaEntera();

private:
    std::unique_ptr<ProgramFolder> carpeta_;
};

void TestGuardaResumenes::init() {
    carpeta_ = std::make_unique<ProgramFolder>();
    AbrirBasesParaResumenes(*carpeta_);
    LocatorHabitual = QStringLiteral("JN11CK");
    vb::SetMessageResponder([](const vb::MessageRecord&) { return int(vb::vbOK); });
    vb::SetModalHook([](vb::Form& f) {
        if (f.isVisible()) f.Unload();
    });
    BDConfig.execute(
        QStringLiteral("UPDATE Configuracion SET IndicativoPrincipal = 'EA3QQQ', Locator = 'JN11CK', "
                       "OtrosLocators = '', SacarAvisoCola = 1"));
    GenerarLog(BDLog, kContactos, 29);
    // References for two awards: one held in its column, one (the Spanish
    // provinces) mostly taken from the square.
    BDLog.execute(QStringLiteral("UPDATE Log SET Diploma2 = printf('EU-%03d', (rowid * 7) % 230) WHERE rowid % 3 = 0"));
    BDLog.execute(QStringLiteral("UPDATE Log SET Diploma3 = 'B' WHERE rowid % 97 = 0"));
    NombrarDiploma(2, QStringLiteral("IOTA"), QStringLiteral("Islands"));
    NombrarDiploma(3, QStringLiteral("TPEA"), QStringLiteral("Provincias"));
    CargarDiplomas();
}

void TestGuardaResumenes::cleanup() {
    vb::FreeInstances();
    vb::SetMessageResponder({});
    vb::SetModalHook({});
    vb::SetPrinter({});
    CerrarBasesDePrueba();
    carpeta_.reset();
}

void TestGuardaResumenes::salidaEntera_data() {
    QTest::addColumn<int>("caso");
    for (int i = 0; i < int(std::size(kCasos)); ++i) QTest::newRow(kCasos[i].nombre) << i;
}

void TestGuardaResumenes::salidaEntera() {
    QFETCH(int, caso);
    const Caso& c = kCasos[caso];
    OpcionesResumen o = OpcionesDePrueba(QString::fromLatin1(c.resumen));
    if (EsTipoDiploma(o.Resumen)) {
        o.NroDiplomaResumen = o.Resumen.right(2).toInt();
        o.DescCortaResumen = o.NroDiplomaResumen == 2 ? QStringLiteral("IOTA") : QStringLiteral("TPEA");
    }
    if (c.ajustar) c.ajustar(o);
    const ProcedimientoResumen p = ProcedimientoDe(o.Resumen);
    ListaDeCuadriculas l;
    QByteArray salida;
    switch (c.destino) {
        case Destino::Fichero: {
            const QString fichero = carpeta_->file(QStringLiteral("salida.txt"));
            QVERIFY(p.conDestino(o, fichero, l));
            QFile f(fichero);
            QVERIFY(f.open(QIODevice::ReadOnly));
            salida = f.readAll();
            break;
        }
        case Destino::Mapa:
            QVERIFY(p.conDestino(o, kDestinoMapa, l));
            salida = l.Lista().join(QLatin1Char('\n')).toUtf8();
            break;
        case Destino::Impresora: {
            vb::RecordingPrinter& impresora = vb::RecordPrinting();
            QVERIFY(p.conDestino(o, kDestinoImpresora, l));
            salida = Impreso(impresora);
            break;
        }
        case Destino::Grafico:
            QVERIFY(p.sinDestino(o));
            for (int i = 0; i < RotulosEstadistica.size(); ++i)
                salida += (RotulosEstadistica.at(i) + QLatin1Char(' ') + QString::number(CuentasEstadistica.value(i)) +
                           QLatin1Char('\n'))
                              .toUtf8();
            break;
        case Destino::Cola:
            QVERIFY(p.sinDestino(o));
            salida = Volcado(QStringLiteral("SELECT * FROM ColaQSLs ORDER BY rowid")) +
                     Volcado(QStringLiteral("SELECT NroRegistro, QSLE FROM Log ORDER BY NroRegistro"));
            break;
    }
    QVERIFY(salida.size() > 0);
    const QString huella = QString::fromLatin1(QCryptographicHash::hash(salida, QCryptographicHash::Sha1).toHex());
    const QString dir = qEnvironmentVariable("MAREL_HUELLAS_DIR");
    if (!dir.isEmpty()) {
        QFile f(QDir(dir).filePath(QString::fromLatin1(c.nombre) + QStringLiteral(".txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(salida);
    }
    if (qEnvironmentVariableIsSet("MAREL_HUELLAS")) {
        qInfo("HUELLA %s %s %lld", c.nombre, qPrintable(huella), static_cast<long long>(salida.size()));
        return;
    }
    QCOMPARE(huella, QString::fromLatin1(c.huella));
}

MAREL_TEST_MAIN(TestGuardaResumenes)
#include "tst_guardaresumenes.moc"
