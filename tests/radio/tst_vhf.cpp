/*
 * Tests the VHF station list: importing a dBase file into vhf.mdb through ActualizarListaVHF and
 * the WActBd window, searching it in WAccesoVHFDB, browsing it in WHojearVHFDB and showing one
 * entry in WDatosVHFDB. init opens tablas, log and vhf exclusively in a new ProgramFolder and
 * routes message boxes, file dialogs, modal forms and beeps through vb hooks. Those hooks record
 * into mensajes_, dialogos_ and pitidos_, answer dialogs with respuesta_, and run the modales_
 * callback named after a form. cleanup frees form instances and clears every hook before closing
 * the databases. List files are built with EscritorDbf, and the stored table is read back with
 * LeerLista.
 */
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <functional>
#include <map>
#include <memory>

#include "EscritorDbf.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "core/WEstado.h"
#include "db/Database.h"
#include "db/Recordset.h"
#include "entry/WPrincipal.h"
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "radio/ListaVHF.h"
#include "radio/WAccesoVHFDB.h"
#include "radio/WActBd.h"
#include "radio/WDatosVHFDB.h"
#include "radio/WHojearVHFDB.h"

namespace {

// The thirteen field names in the order that ListaDbf writes and Fila fills. actualizarRechaza
// relies on CALL being first and DXCC_WAE second.
const QStringList kCampos = {"CALL",    "DXCC_WAE",   "LOCATOR", "NEW_OLD_CA", "PR_ADRESSE", "PR_CLUSTER", "E_MAIL",
                             "VORNAME", "AKTIVIT_TE", "RIG",     "NOF_CW_LPM", "NOF_SSB",    "UP_DATE"};

// A list file with the usual fields; each row gives CALL, LOCATOR, VORNAME
// and AKTIVIT_TE, the others are filled with fixed texts or left absent.
EscritorDbf ListaDbf(const QStringList& campos = kCampos) {
    EscritorDbf w;
    for (const QString& c : campos) w.campo(c, 'C', 20);
    return w;
}

// Returns thirteen values in kCampos order. DXCC_WAE carries surrounding blanks, NEW_OLD_CA is
// null and NOF_SSB is an empty text, so the import's trimming and null handling are exercised.
QVariantList Fila(const QVariant& call, const QVariant& locator, const QVariant& nombre = QVariant(),
                  const QVariant& actividad = QVariant()) {
    return {call, " DL ", locator, QVariant(), "pr", "cl", "a@b.de", nombre, actividad, "rig", "144.300", "", "2001"};
}

struct Entrada {
    QString call, locator, vorname;
};

// Reads all thirteen columns in insertion (rowid) order, so two calls can be compared to show that
// a refused or cancelled update left the list as it was.
QList<QStringList> LeerLista() {
    QList<QStringList> filas;
    db::Recordset rs = BDVhf.openRecordset(QStringLiteral(
        "SELECT Call, Dxcc_Wae, Locator, NewOldCa, PrAdresse, PrCluster, EMail, Vorname, AktivitTe, Rig, "
        "NofCwLpm, NofSSB, [UpDate] FROM vhf ORDER BY rowid"));
    for (; !rs.eof(); rs.moveNext()) {
        QStringList f;
        for (int i = 0; i < 13; ++i) {
            // Null would read as a null variant: keep it apart from an empty text.
            f << (rs.field(i).isNull() ? QStringLiteral("<NULL>") : rs.field(i).toString());
        }
        filas << f;
    }
    return filas;
}

}  // namespace

class TestVhf : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void actualizarConvierte_data();
    void actualizarConvierte();
    void actualizarVentana();
    void actualizarRechaza_data();
    void actualizarRechaza();
    void actualizarCancelado();

    void buscar_data();
    void buscar();
    void buscarUnaEntradaYVaciar();
    void cuadriculaNoValida_data();
    void cuadriculaNoValida();
    void hojearDesdeConsulta_data();
    void hojearDesdeConsulta();
    void hojearVuelveAlMiembro();
    void entradaVentana();
    void pitidos_data();
    void pitidos();
    void menuEntradaEnPantalla();

private:
    QString Fichero(const EscritorDbf& w, const QString& nombre = QStringLiteral("VHF.DBF"));
    void ListaInicial();
    void Buscar(const QString& tipo, const QString& texto);

    std::unique_ptr<ProgramFolder> carpeta_;
    // Each message box shown; the responder answers every one with vbOK.
    QList<vb::MessageRecord> mensajes_;
    QList<vb::DialogRecord> dialogos_;
    // The answer the dialog hook gives to every file dialog: a path or Cancel.
    vb::DialogAnswer respuesta_;
    // Callbacks keyed by form Name, run while the form is shown modally.
    std::map<QString, std::function<void(vb::Form&)>> modales_;
    int pitidos_ = 0;
};

void TestVhf::init() {
    carpeta_ = std::make_unique<ProgramFolder>();
    EstablecerCarpetaPrograma(carpeta_->path());
    BDTablas = db::Database::open(carpeta_->file(QStringLiteral("tablas.mdb")), db::OpenMode::Exclusive);
    BDLog = db::Database::open(carpeta_->file(QStringLiteral("log.mdb")), db::OpenMode::Exclusive);
    BDVhf = db::Database::open(carpeta_->file(QStringLiteral("vhf.mdb")), db::OpenMode::Exclusive);
    VaciarCacheTextos();
    Idioma = 2;
    // Beep level 0 is the starting point; the pitidos test sets other levels.
    SenyalAcustica = 0;
    mensajes_.clear();
    dialogos_.clear();
    modales_.clear();
    pitidos_ = 0;
    vb::SetMessageResponder([this](const vb::MessageRecord& m) {
        mensajes_ << m;
        return int(vb::vbOK);
    });
    vb::SetDialogResponder([this](const vb::DialogRecord& d) {
        dialogos_ << d;
        return respuesta_;
    });
    vb::SetModalHook([this](vb::Form& f) {
        auto it = modales_.find(f.Name());
        if (it != modales_.end()) it->second(f);
        // Unloading a form the callback left open lets ShowModal return, so no test waits on a
        // modal window.
        if (f.isVisible()) f.Unload();
    });
    vb::SetBeepHook([this] { ++pitidos_; });
}

void TestVhf::cleanup() {
    // Form instances are freed while the hooks and databases they may use still exist.
    vb::FreeInstances();
    vb::SetMessageResponder({});
    vb::SetDialogResponder({});
    vb::SetModalHook({});
    vb::SetBeepHook({});
    WEstado::SetObserver({});
    BDVhf.close();
    BDLog.close();
    BDTablas.close();
    carpeta_.reset();
}

QString TestVhf::Fichero(const EscritorDbf& w, const QString& nombre) {
    const QString ruta = carpeta_->path() + QLatin1Char('/') + nombre;
    w.guardar(ruta);
    return ruta;
}

// Entries in an order that is neither that of the calls nor of the locators.
void TestVhf::ListaInicial() {
    // Six rows, with DL1ABC twice under different locators. The direct insert below makes seven,
    // whose call and locator orders are listed in hojearDesdeConsulta_data.
    EscritorDbf w = ListaDbf();
    w.registro(Fila("DL1ZZZ", "JO31AA", "Udo", "EME"))
        .registro(Fila("PA3QQQ", "JO22XX", "Piet", "MS"))
        .registro(Fila("DL1ABC", "JO62KK", "Hans", "Tropo"))
        .registro(Fila("ON4AAA", "JO31ZZ", "Jan", "ES"))
        .registro(Fila("DL1ABC", "JO31BB", "Hans", "Portable"))
        .registro(Fila("DL2XYZ", "JO31CC", "Eva", "SSB"));
    QCOMPARE(ActualizarListaVHF(Fichero(w)), ResultadoActualizacionVHF::Actualizada);
    // A stored call holding a LIKE wildcard, to show the look-up takes it literally.
    BDVhf.execute(
        QStringLiteral("INSERT INTO vhf (Call, Dxcc_Wae, Locator, NewOldCa, PrAdresse, PrCluster, EMail, "
                       "Vorname, AktivitTe, Rig, NofCwLpm, NofSSB, [UpDate]) "
                       "VALUES ('DL_X','','JO40AA','','','','','','','','','','')"));
}

void TestVhf::actualizarConvierte_data() {
    QTest::addColumn<QVariantList>("fila");
    QTest::addColumn<QStringList>("esperada");
    const QStringList resto = {"pr", "cl", "a@b.de"};
    // The locator is trimmed, cut to six characters and upper-cased, DXCC_WAE " DL " is trimmed to
    // DL, and the null NEW_OLD_CA is stored as an empty text.
    QTest::newRow("locator trimmed, cut and upper-cased") << Fila("DL1ABC", " jo31ab12 ", "Hans", "EME")
                                                          << (QStringList{"DL1ABC", "DL", "JO31AB", ""} + resto +
                                                              QStringList{"Hans", "EME", "rig", "144.300", "", "2001"});
    // A blank inside the call turns into a stroke, and a four-character locator is kept as it is.
    QTest::newRow("blank in call becomes a stroke") << Fila("PA3QQQ P", "JO22", "Piet", "MS")
                                                    << (QStringList{"PA3QQQ/P", "DL", "JO22", ""} + resto +
                                                        QStringList{"Piet", "MS", "rig", "144.300", "", "2001"});
    QTest::newRow("apostrophe dropped") << Fila("G4'ABC", "IO91", "Bob", "FM")
                                        << (QStringList{"G4ABC", "DL", "IO91", ""} + resto +
                                            QStringList{"Bob", "FM", "rig", "144.300", "", "2001"});
    // Every absent value is stored as an empty text rather than null, so LeerLista never shows
    // <NULL>.
    QTest::newRow("absent values stored as empty texts")
        << QVariantList{"OK1AB",    QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                        QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}
        << QStringList{"OK1AB", "", "", "", "", "", "", "", "", "", "", "", ""};
}

void TestVhf::actualizarConvierte() {
    QFETCH(QVariantList, fila);
    QFETCH(QStringList, esperada);
    EscritorDbf w = ListaDbf();
    // Fields in another order after the first two, and one more the list ignores.
    w.campo("EXTRA", 'C', 5);
    // Gives the EXTRA column its value so the row matches the fourteen fields.
    fila << "x";
    w.registro(fila).registro(fila);
    QCOMPARE(ActualizarListaVHF(Fichero(w)), ResultadoActualizacionVHF::Actualizada);
    const QList<QStringList> filas = LeerLista();
    // The same call twice gives two rows.
    QCOMPARE(filas.size(), 2);
    QCOMPARE(filas[0], esperada);
    QCOMPARE(filas[1], esperada);
}

void TestVhf::actualizarVentana() {
    ListaInicial();
    EscritorDbf w;
    // A first field named in lower case passes the format check.
    w.campo("call", 'C', 15).campo("dxcc_wae", 'C', 6);
    // The remaining fields keep kCampos order with width 20, unlike the first two, which have
    // widths 15 and 6.
    for (int i = 2; i < kCampos.size(); ++i) w.campo(kCampos[i], 'C', 20);
    const int n = 7;
    for (int i = 0; i < n; ++i) w.registro(Fila(QStringLiteral("EA3X%1").arg(i), "JN11"));
    respuesta_ = vb::DialogAnswer::Path(Fichero(w, QStringLiteral("nueva.dbf")));
    double ultimo = -1;
    int maximo = -1;
    WEstado::SetObserver([&](const WEstado& e) {
        ultimo = e.ProgressBar1->value();
        maximo = e.ProgressBar1->maximum();
    });
    // Set to a non-zero value so the end of the test can show that a completed import clears it.
    UltimoNroRegistro = 55;

    WActBd& v = vb::Instance<WActBd>();
    v.Show();
    QCOMPARE(v.Caption(), ObtenerTexto("WActBD"));
    QCOMPARE(v.LInfo->text(), ObtenerTexto("VHFDBLinfo") + ObtenerTexto("VHFDBLinfo2") + ObtenerTexto("VHFDBLinfo3"));
    QCOMPARE(v.HelpContextID(), 130);
    QTest::keyClick(&v, Qt::Key_Return);  // the default button

    QCOMPARE(dialogos_.size(), 1);
    QCOMPARE(dialogos_[0].filter, ObtenerTexto("FicherosDBF") + " (*.dbf)|*.dbf");
    QCOMPARE(dialogos_[0].initialFolder, CarpetaInicialVHF());
    const QList<QStringList> filas = LeerLista();
    QCOMPARE(filas.size(), n);
    QCOMPARE(filas[0][0], QStringLiteral("EA3X0"));
    QCOMPARE(filas[6][0], QStringLiteral("EA3X6"));
    QCOMPARE(maximo, n);
    // The observer's last view is taken when the progress window was refreshed, while its value
    // was still 0. The bar's final value is n.
    QCOMPARE(ultimo, 0.0);  // seen when the window was refreshed
    QCOMPARE(WEstado::Instancia().ProgressBar1->value(), n);
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_[0].text, ObtenerTexto("ImportOK"));
    QCOMPARE(mensajes_[0].title, ObtenerTexto("Atencion"));
    QCOMPARE(mensajes_[0].style, int(vb::vbExclamation));
    QCOMPARE(UltimoNroRegistro, 0);
    QVERIFY(!WEstado::Instancia().isVisible());
    QVERIFY(v.isVisible());
    QCOMPARE(pitidos_, 0);  // the update button never beeps
}

// Each row pairs the bytes written as mala.dbf with the text name of the expected message. An
// empty message name means no message at all.
void TestVhf::actualizarRechaza_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("mensaje");
    QStringList alReves = kCampos;
    alReves.swapItemsAt(0, 1);
    EscritorDbf w = ListaDbf(alReves);
    w.registro(Fila("DL", "EA1ZZZ"));
    // With DXCC_WAE first and CALL second, the format check refuses the file.
    QTest::newRow("DXCC_WAE first") << w.bytes() << "FormatoVHFDBMal";

    QStringList sinRig = kCampos;
    sinRig.removeAll("RIG");
    EscritorDbf w2 = ListaDbf(sinRig);
    w2.registro({"EA1ZZZ", "EA", "IN53"});
    QTest::newRow("a field missing") << w2.bytes() << "ErrorActualizarVHFDB";

    QTest::newRow("no dBase file") << QByteArray("this is no table at all") << "ErrorActualizarVHFDB";
    // The dialog lets a file name be typed that names no file.
    QTest::newRow("file missing") << QByteArray() << "ErrorActualizarVHFDB";

    EscritorDbf vacia = ListaDbf();
    // A header-only file is still written because its bytes are not empty. It produces no message
    // and leaves the list unchanged.
    QTest::newRow("no rows") << vacia.bytes() << "";

    // Deliberate mend: a file whose size or header does not add up is
    // refused before the list is touched, with the reason.
    EscritorDbf cien = ListaDbf();
    for (int r = 0; r < 100; ++r) cien.registro(Fila(QStringLiteral("DL%1AA").arg(r), "JO31AA"));
    const QByteArray entero = cien.bytes();
    // Reads a little-endian 16-bit value. For example, bytes 0x41 and 0x01 give 0x0141 = 321. In
    // the dBase header, offset 8 holds the header length and offset 10 the record length.
    const auto leer16 = [&](int pos) { return quint8(entero[pos]) | quint8(entero[pos + 1]) << 8; };
    const int cabecera = leer16(8);
    const int registro = leer16(10);
    // The header still claims 100 records, but only 49 follow.
    QTest::newRow("cut: 49 of the 100 records") << entero.left(cabecera + 49 * registro) << "DbfCortado";
    QTest::newRow("lengthened") << entero + entero.mid(cabecera, registro) << "DbfAlargado";
    QByteArray largoMal = entero;
    // Only the low byte of the record length changes, so the length no longer matches the sum of
    // the fields.
    largoMal[10] = char(registro + 1);
    QTest::newRow("record length against its fields") << largoMal << "DbfLargoRegistro";
    QByteArray danyado = entero;
    // Changes the first byte of record 60, the dBase deletion flag, to a value that is neither
    // blank nor '*'.
    danyado[cabecera + 60 * registro] = 'X';
    QTest::newRow("a damaged record") << danyado << "DbfRegistroDanyado";
}

void TestVhf::actualizarRechaza() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, mensaje);
    ListaInicial();
    const QList<QStringList> antes = LeerLista();
    const QString ruta = carpeta_->path() + "/mala.dbf";
    // Leaves no file at all for the file-missing case.
    if (!bytes.isEmpty()) EscritorDbf::guardar(ruta, bytes);
    int mostrada = 0;
    WEstado::SetObserver([&](const WEstado&) { ++mostrada; });
    respuesta_ = vb::DialogAnswer::Path(ruta);
    WActBd& v = vb::Instance<WActBd>();
    v.Show();
    QTest::mouseClick(v.BActualizar, Qt::LeftButton);
    QCOMPARE(LeerLista(), antes);
    if (mensaje.isEmpty()) {
        QVERIFY(mensajes_.isEmpty());
    } else {
        QCOMPARE(mensajes_.size(), 1);
        if (mensaje.startsWith("Dbf")) {
            // The reader's reason, in the user's language, follows the update's own text.
            QVERIFY2(mensajes_[0].text.startsWith(ObtenerTexto("ErrorActualizarVHFDB")), qPrintable(mensajes_[0].text));
            const QString motivo = ObtenerTexto(mensaje);
            QVERIFY(!motivo.isEmpty());
            // The reason text is matched up to its first % placeholder. When there is none,
            // indexOf gives -1 and left(-1) returns the whole text.
            QVERIFY2(mensajes_[0].text.contains(motivo.left(motivo.indexOf('%'))), qPrintable(mensajes_[0].text));
            QVERIFY(mensajes_[0].text.contains("mala.dbf"));
        } else {
            QVERIFY2(mensajes_[0].text.startsWith(ObtenerTexto(mensaje)), qPrintable(mensajes_[0].text));
        }
        QCOMPARE(mensajes_[0].style, int(vb::vbExclamation));
        QCOMPARE(mensajes_[0].title, ObtenerTexto("Atencion"));
    }
    // A refused file never gets as far as the progress window.
    QCOMPARE(mostrada, 0);
    QVERIFY(!WEstado::Instancia().isVisible());
    QVERIFY(v.isVisible());
}

void TestVhf::actualizarCancelado() {
    ListaInicial();
    const QList<QStringList> antes = LeerLista();
    respuesta_ = vb::DialogAnswer::Cancel();
    WActBd& v = vb::Instance<WActBd>();
    v.Show();
    QTest::mouseClick(v.BActualizar, Qt::LeftButton);
    QCOMPARE(dialogos_.size(), 1);
    QCOMPARE(LeerLista(), antes);
    QVERIFY(mensajes_.isEmpty());
    QVERIFY(v.isVisible());
}

// TipoAcceso is set before Show. The text is typed key by key, so the box's own handling applies,
// such as upper-casing and turning a blank into a stroke.
void TestVhf::Buscar(const QString& tipo, const QString& texto) {
    WAccesoVHFDB& w = vb::Instance<WAccesoVHFDB>();
    w.TipoAcceso = tipo;
    w.Show();
    w.TBIndicativo->setFocus();
    QTest::keyClicks(w.TBIndicativo, texto);
    QTest::mouseClick(w.BAceptar, Qt::LeftButton);
}

void TestVhf::buscar_data() {
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QStringList>("llamadas");  // Call of rows 1..n
    // The prefix DL1 matches three rows, shown by call with DL1ABC twice.
    QTest::newRow("call typed in lower case") << "Indicativo"
                                              << "dl1"
                                              << "DL1" << QStringList{"DL1ABC", "DL1ABC", "DL1ZZZ"};
    QTest::newRow("square, ordered by call") << "Cuadricula"
                                             << "jo31"
                                             << "JO31" << QStringList{"DL1ABC", "DL1ZZZ", "DL2XYZ", "ON4AAA"};
    QTest::newRow("blank inside the call") << "Indicativo"
                                           << "PA3QQQ P"
                                           << "PA3QQQ/P" << QStringList{};
    // The underscore is matched as a character, so DL_ finds only DL_X and not the DL1 and DL2
    // calls.
    QTest::newRow("wildcard taken literally") << "Indicativo"
                                              << "DL_"
                                              << "DL_" << QStringList{"DL_X"};
    QTest::newRow("percent taken literally") << "Indicativo"
                                             << "D%"
                                             << "D%" << QStringList{};
}

void TestVhf::buscar() {
    QFETCH(QString, tipo);
    QFETCH(QString, tecleado);
    QFETCH(QString, caja);
    QFETCH(QStringList, llamadas);
    ListaInicial();
    Buscar(tipo, tecleado);
    WAccesoVHFDB& w = vb::Instance<WAccesoVHFDB>();
    QCOMPARE(w.TBIndicativo->text(), caja);
    QVERIFY(!w.BarraProgreso->isVisible());
    if (llamadas.isEmpty()) {
        QCOMPARE(mensajes_.size(), 1);
        QCOMPARE(mensajes_[0].text, ObtenerTexto("NoRegistros"));
        QCOMPARE(mensajes_[0].style, int(vb::vbInformation));
        QCOMPARE(mensajes_[0].title, ObtenerTexto("Atencion"));
        QCOMPARE(w.FGQSOs->Rows(), 0);
        QVERIFY(!w.BConsultar->isEnabled());
        return;
    }
    QVERIFY(mensajes_.isEmpty());
    // One header row plus one row per match.
    QCOMPARE(w.FGQSOs->Rows(), llamadas.size() + 1);
    QCOMPARE(w.FGQSOs->Cols(), 4);
    QCOMPARE(w.FGQSOs->FixedRows(), 1);
    QCOMPARE(w.FGQSOs->TextMatrix(0, 0), ObtenerTexto("Indicativo"));
    QCOMPARE(w.FGQSOs->TextMatrix(0, 3), ObtenerTexto("DatosActividad"));
    QCOMPARE(w.FGQSOs->ColWidth(3), 4050.0);
    QStringList vistas;
    for (int r = 1; r < w.FGQSOs->Rows(); ++r) vistas << w.FGQSOs->TextMatrix(r, 0);
    QCOMPARE(vistas, llamadas);
    if (tipo == "Cuadricula")
        for (int r = 1; r < w.FGQSOs->Rows(); ++r) QVERIFY(w.FGQSOs->TextMatrix(r, 1).startsWith("JO31"));
    QVERIFY(w.BConsultar->isEnabled() && w.BDatosDisp->isEnabled() && w.BHojear->isEnabled());
}

void TestVhf::buscarUnaEntradaYVaciar() {
    ListaInicial();
    Buscar("Indicativo", "pa3");
    WAccesoVHFDB& w = vb::Instance<WAccesoVHFDB>();
    // With one match, row 1 is selected across all four columns.
    QCOMPARE(w.FGQSOs->Rows(), 2);
    QCOMPARE(w.FGQSOs->FixedRows(), 1);
    QCOMPARE(w.FGQSOs->Row(), 1);
    QCOMPARE(w.FGQSOs->RowSel(), 1);
    QCOMPARE(w.FGQSOs->Col(), 0);
    QCOMPARE(w.FGQSOs->ColSel(), 3);
    QCOMPARE(w.FGQSOs->TextMatrix(1, 0), QStringLiteral("PA3QQQ"));
    QCOMPARE(w.FGQSOs->TextMatrix(1, 1), QStringLiteral("JO22XX"));
    QCOMPARE(w.FGQSOs->TextMatrix(1, 2), QStringLiteral("Piet"));
    QCOMPARE(w.FGQSOs->TextMatrix(1, 3), QStringLiteral("MS"));

    w.TBIndicativo->selectAll();
    // Emptying the box clears the grid and disables the buttons that need a selected entry.
    QTest::keyClick(w.TBIndicativo, Qt::Key_Delete);
    QCOMPARE(w.FGQSOs->Rows(), 0);
    QVERIFY(!w.BConsultar->isEnabled());
    QVERIFY(!w.BDatosDisp->isEnabled());
    QVERIFY(!w.BHojear->isEnabled());
    // A double-click on the empty grid does nothing.
    bool abierta = false;
    modales_["WDatosVHFDB"] = [&](vb::Form&) { abierta = true; };
    w.FGQSOs_DblClick();
    QVERIFY(!abierta);
}

void TestVhf::cuadriculaNoValida_data() {
    QTest::addColumn<QString>("cuadricula");
    QTest::newRow("three characters") << "JO3";
    QTest::newRow("five characters") << "JO31A";
}

void TestVhf::cuadriculaNoValida() {
    QFETCH(QString, cuadricula);
    ListaInicial();
    Buscar("Cuadricula", "JO62");
    WAccesoVHFDB& w = vb::Instance<WAccesoVHFDB>();
    QCOMPARE(w.FGQSOs->Rows(), 2);
    // setText skips the typed-key path, so the three- and five-character texts reach the check
    // itself.
    w.TBIndicativo->setText(cuadricula);
    QTest::mouseClick(w.BAceptar, Qt::LeftButton);
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_[0].text, ObtenerTexto("Locator4NoOK"));
    QCOMPARE(mensajes_[0].style, int(vb::vbExclamation));
    // The grid keeps what it showed.
    QCOMPARE(w.FGQSOs->Rows(), 2);
    QCOMPARE(w.FGQSOs->TextMatrix(1, 0), QStringLiteral("DL1ABC"));
}

void TestVhf::hojearDesdeConsulta_data() {
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("filaResultado");
    QTest::addColumn<int>("filaGrid");
    // Ordered by call: DL1ABC, DL1ABC, DL1ZZZ, DL2XYZ, DL_X, ON4AAA, PA3QQQ.
    QTest::newRow("by call, on the first row of the call") << "Indicativo"
                                                           << "DL1" << 3 << 2;
    // Ordered by locator: JO22XX, JO31AA, JO31BB, JO31CC, JO31ZZ, JO40AA, JO62KK.
    QTest::newRow("by square, ordered by locator") << "Cuadricula"
                                                   << "JO31" << 4 << 4;
    // From the main window the browse starts at row 0, whatever Indicativo or Locator an earlier
    // browse left behind.
    QTest::newRow("from the main window, first row") << ""
                                                     << "" << 0 << 0;
}

void TestVhf::hojearDesdeConsulta() {
    QFETCH(QString, tipo);
    QFETCH(QString, texto);
    QFETCH(int, filaResultado);
    QFETCH(int, filaGrid);
    ListaInicial();
    QString call0, col2;
    int fila = -1;
    modales_["WHojearVHFDB"] = [&](vb::Form& f) {
        auto& h = static_cast<WHojearVHFDB&>(f);
        fila = h.FilaActual();
        call0 = h.Data1->Texto(0, 0);
        col2 = h.Data1->Texto(0, 2);
        QCOMPARE(h.Caption(), ObtenerTexto("WHojearVHFDB"));
        QCOMPARE(h.Data1->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), ObtenerTexto("DBEstacion"));
        // 9000 twips are turned into pixels the same way the form sizes the column.
        QCOMPARE(h.DBGrid1->columnWidth(8), vb::TwipsToPixels(9000));
        QTest::keyClick(h.DBGrid1, Qt::Key_Escape);
        QVERIFY(!h.isVisible());
    };
    if (tipo.isEmpty()) {
        vb::Instance<WHojearVHFDB>().Indicativo = "PA3QQQ";  // left over from an earlier browse
        WPrincipal& p = vb::Instance<WPrincipal>();
        p.HojearIndicativoBDVHF->trigger();
        QCOMPARE(fila, filaGrid);
        QCOMPARE(call0, QStringLiteral("DL1ABC"));
        vb::Instance<WHojearVHFDB>().Locator = "JO62KK";
        p.HojearCuadriculaBDVHF->trigger();
        QCOMPARE(fila, filaGrid);
        QCOMPARE(col2, QStringLiteral("JO22XX"));
        return;
    }
    Buscar(tipo, texto);
    WAccesoVHFDB& w = vb::Instance<WAccesoVHFDB>();
    w.FGQSOs->SetRow(filaResultado);
    QTest::mouseClick(w.BHojear, Qt::LeftButton);
    QCOMPARE(fila, filaGrid);
    WHojearVHFDB& h = vb::Instance<WHojearVHFDB>();
    if (tipo == "Indicativo") {
        QCOMPARE(h.OrdenadoPor, QStringLiteral("Indicativo"));
        QCOMPARE(h.Indicativo, w.FGQSOs->TextMatrix(filaResultado, 0));
        QCOMPARE(h.Data1->Texto(fila, 0), h.Indicativo);
    } else {
        QCOMPARE(h.OrdenadoPor, QStringLiteral("Locator"));
        QCOMPARE(h.Locator, w.FGQSOs->TextMatrix(filaResultado, 1));
        QCOMPARE(h.Data1->Texto(fila, 2), h.Locator);
    }
    // Focus goes back to the search box unless the search window is not the active one.
    QVERIFY(w.TBIndicativo->hasFocus() || !w.isActiveWindow());
}

void TestVhf::hojearVuelveAlMiembro() {
    ListaInicial();
    QStringList vistos;
    int filaDespues = -1;
    modales_["WDatosVHFDB"] = [&](vb::Form& f) {
        auto& d = static_cast<WDatosVHFDB&>(f);
        vistos << d.TBCall->text() << d.TBLocator->text();
    };
    modales_["WHojearVHFDB"] = [&](vb::Form& f) {
        auto& h = static_cast<WHojearVHFDB&>(f);
        // In call order DL1ABC, DL1ABC, DL1ZZZ, DL2XYZ, DL_X, ON4AAA, PA3QQQ, ON4AAA is row 5. A
        // double-click on row 6 shows PA3QQQ, and afterwards the browse is back on row 5.
        QCOMPARE(h.FilaActual(), 5);  // ON4AAA
        const QRect celda = h.DBGrid1->visualRect(h.Data1->index(6, 0));
        QVERIFY(celda.isValid());
        QTest::mouseClick(h.DBGrid1->viewport(), Qt::LeftButton, {}, celda.center());
        QTest::mouseDClick(h.DBGrid1->viewport(), Qt::LeftButton, {}, celda.center());
        filaDespues = h.FilaActual();
    };
    WHojearVHFDB& h = vb::Instance<WHojearVHFDB>();
    h.OrdenadoPor = "Indicativo";
    h.Indicativo = "ON4AAA";
    h.ShowModal();
    QCOMPARE(vistos, (QStringList{"PA3QQQ", "JO22XX"}));
    QCOMPARE(filaDespues, 5);
    QCOMPARE(pitidos_, 0);
}

void TestVhf::entradaVentana() {
    ListaInicial();
    // Two entries of the same call: the locator picks the one shown.
    WDatosVHFDB& d = vb::Instance<WDatosVHFDB>();
    d.Indicativo = "DL1ABC";
    d.Locator = "JO31BB";
    // Both Return and Escape must close the entry window. The same instance is shown once for each
    // key.
    for (int tecla : {Qt::Key_Return, Qt::Key_Escape}) {
        bool comprobado = false;
        modales_["WDatosVHFDB"] = [&](vb::Form& f) {
            QCOMPARE(f.Caption(), ObtenerTexto("ConsultarVHFDB"));
            // Labels LP0 to LP12, one per field, each end in a colon.
            for (int n = 0; n < 13; ++n) QVERIFY(f.Control<QLabel>("LP", n)->text().endsWith(':'));
            QCOMPARE(f.Control<QLabel>("LP", 1)->text(), QStringLiteral("DXCC/WAE:"));
            QCOMPARE(d.TBCall->text(), QStringLiteral("DL1ABC"));
            QCOMPARE(d.TBDXCCWAE->text(), QStringLiteral("DL"));
            QCOMPARE(d.TBAktivitTe->toPlainText(), QStringLiteral("Portable"));
            QCOMPARE(d.TBNofCwLpm->text(), QStringLiteral("144.300"));
            QCOMPARE(d.TBUpDate->text(), QStringLiteral("2001"));
            QVERIFY(!d.TBCall->isEnabled());
            QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, Qt::Key(tecla));
            QVERIFY(!f.isVisible());
            comprobado = true;
        };
        d.ShowModal();
        QVERIFY(comprobado);
    }
}

// Level 0 beeps on a grid double-click and on WActBd's Cancelar. Level 1 beeps only on Cancelar.
// Level 2 never beeps.
void TestVhf::pitidos_data() {
    QTest::addColumn<int>("nivel");
    QTest::addColumn<int>("dobleClic");
    QTest::addColumn<int>("cancelarActBd");
    QTest::newRow("level 0") << 0 << 1 << 1;
    QTest::newRow("level 1") << 1 << 0 << 1;
    QTest::newRow("level 2") << 2 << 0 << 0;
}

void TestVhf::pitidos() {
    QFETCH(int, nivel);
    QFETCH(int, dobleClic);
    QFETCH(int, cancelarActBd);
    ListaInicial();
    Buscar("Indicativo", "DL2");
    SenyalAcustica = nivel;
    pitidos_ = 0;
    QStringList visto;
    modales_["WDatosVHFDB"] = [&](vb::Form& f) {
        auto& d = static_cast<WDatosVHFDB&>(f);
        visto << d.TBCall->text() << d.TBVorname->text();
        d.Indicativo.clear();
    };
    WAccesoVHFDB& w = vb::Instance<WAccesoVHFDB>();
    const QRect celda = w.FGQSOs->visualItemRect(w.FGQSOs->findItems("DL2XYZ", Qt::MatchExactly).value(0));
    QVERIFY(celda.isValid());
    QTest::mouseClick(w.FGQSOs->viewport(), Qt::LeftButton, {}, celda.center());
    QTest::mouseDClick(w.FGQSOs->viewport(), Qt::LeftButton, {}, celda.center());
    QCOMPARE(visto, (QStringList{"DL2XYZ", "Eva"}));
    QCOMPARE(pitidos_, dobleClic);

    // The update window's Actualizar never beeps; its Cancelar follows the rule.
    respuesta_ = vb::DialogAnswer::Cancel();
    pitidos_ = 0;
    // Actualizar in the search window hides that window and shows WActBd.
    QTest::mouseClick(w.BActualizar, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    WActBd& a = vb::Instance<WActBd>();
    QVERIFY(a.isVisible());
    pitidos_ = 0;
    // respuesta_ cancels the file dialog, so nothing is imported.
    QTest::mouseClick(a.BActualizar, Qt::LeftButton);
    QCOMPARE(pitidos_, 0);
    QTest::mouseClick(a.BCancelar, Qt::LeftButton);
    QCOMPARE(pitidos_, cancelarActBd);
    QVERIFY(!a.isVisible());
}

void TestVhf::menuEntradaEnPantalla() {
    ListaInicial();
    WPrincipal& p = vb::Instance<WPrincipal>();
    // A line edit named TBIndicativo on the main window provides the call that VHFDBAccQSO_Click
    // reads.
    auto* caja = new QLineEdit(&p);
    caja->setObjectName("TBIndicativo");
    QStringList visto;
    modales_["WDatosVHFDB"] = [&](vb::Form& f) {
        auto& d = static_cast<WDatosVHFDB&>(f);
        visto << d.TBCall->text() << d.TBLocator->text();
    };
    p.AcLocator->trigger();
    WAccesoVHFDB& a = vb::Instance<WAccesoVHFDB>();
    // The search window opened from the menu is not modal. Searching by square allows six
    // characters and searching by call allows twelve.
    QVERIFY(a.isVisible() && !a.Modal());
    QCOMPARE(a.Caption(), ObtenerTexto("WAccesoVHFDBCuadricula"));
    QCOMPARE(a.LEtiq1->text(), ObtenerTexto("Cuadricula:"));
    QCOMPARE(a.TBIndicativo->maxLength(), 6);
    QCOMPARE(a.HelpContextID(), 129);
    a.Unload();
    p.AcIndicativo->trigger();
    QCOMPARE(a.Caption(), ObtenerTexto("WAccesoVHFDBIndicativo"));
    QCOMPARE(a.TBIndicativo->maxLength(), 12);
    QVERIFY(!a.BConsultar->isEnabled());
    p.ActBd->trigger();
    QVERIFY(vb::Instance<WActBd>().isVisible());

    // The prefix before the stroke is dropped, and the first stored row of DL1ABC, with locator
    // JO62KK, is shown.
    caja->setText("EA/DL1ABC");
    p.VHFDBAccQSO_Click();
    // The first row of the base call, in stored order.
    QCOMPARE(visto, (QStringList{"DL1ABC", "JO62KK"}));
    QVERIFY(mensajes_.isEmpty());

    caja->setText("dl1abc");  // compared as a literal text
    p.VHFDBAccQSO_Click();
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_[0].text, "[dl1abc] " + ObtenerTexto("RegVHFDBNoExiste"));
    QCOMPARE(mensajes_[0].style, int(vb::vbExclamation));
}

QTEST_MAIN(TestVhf)
#include "tst_vhf.moc"
