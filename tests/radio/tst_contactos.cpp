/*
 * Tests the contact-entry code: checking a typed contact, storing it as a new log row, changing a
 * stored row, deleting it, and filling the DXCC, entry and award controls. Before each test, init
 * opens config.mdb, tablas.mdb and log.mdb in a new program folder, loads the band and DXCC
 * tables, and sets short entry lists and automatic DXCC values. It then builds two windows,
 * WPrincipal and WDatosLog, each holding a complete contact that passes every check. A test
 * changes some fields and runs the code under test on one window chosen by name. It then reads
 * back the controls, the captured message boxes, or the Log, locators and EntidadesDXCC tables.
 * The window name steers validation and storage, so any other name is given to WDatosLog.
 */
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>
#include <utility>

#include "ProgramFolder.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Recordset.h"
#include "entry/ControlesEntrada.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "radio/FormularioRegistro.h"
#include "radio/Validacion.h"
#include "reports/Diplomas.h"

namespace {

// A contact window as the main and the one-contact windows build theirs.
class Ventana : public vb::Form {
public:
    // Builds the entry controls on a form of fixed size. The name passed in is what Elegir uses to
    // tell the windows apart.
    explicit Ventana(const QString& nombre) : vb::Form(nombre) {
        SetSize(5800, 5200);
        CrearControlesEntrada(*this);
    }
};

using Campos = QList<QPair<QString, QString>>;
using Columnas = QVariantMap;

void Poner(vb::Form& v, const Campos& campos) {
    // Each pair names a control, with indexed ones written as CBDXCC(2), and gives the text
    // vb::SetText puts in it. Pairs apply in order, so for the same control the later one wins.
    for (const auto& [nombre, texto] : campos) vb::SetText(v.Control<QWidget>(nombre), texto);
}

// A complete contact that passes every check.
void Rellenar(vb::Form& v) {
    // MEHoraFin holds the empty mask text, TBFrecDown stays empty, and the two zones equal
    // ZonaCQAuto and ZonaITUAuto from init. So the contact has no end time and shows the looked-up
    // zones unchanged.
    Poner(v, {{"MEFecha", "05/06/1999"},
              {"MEHora", "10:00"},
              {"MEHoraFin", "__:__"},
              {"TBIndicativo", "EA3XYZ"},
              {"TBControlEnv", "59"},
              {"TBControlRec", "57"},
              {"TBFrecuencia", "14.2"},
              {"TBFrecDown", ""},
              {"CModo", "SSB"},
              {"CQSLE", "B"},
              {"CQSLR", ""},
              {"CTipoPropa", "ES"},
              {"TBLocator", "JN11"},
              {"TBNombre", "Pere"},
              {"TBPoblacion", "Girona"},
              {"TBObservaciones", "Primer contacte"},
              {"CQSOCompleto", "SI"},
              {"TBMiIndicativo", "EA3AAA"},
              {"TBMiLocator", "JN01AB"},
              {"TBQSLManager", "EA3MGR"},
              {"TBOutPwr", "100"},
              {"TBRig", "FT-817"},
              {"CBDXCC(2)", "14"},
              {"CBDXCC(3)", "27"}});
}

vb::ComboBox* DXCC(vb::Form& v, int i) { return v.Control<vb::ComboBox>(QStringLiteral("CBDXCC"), i); }

void ElegirEntidad(vb::Form& v, int codigo) {
    vb::ComboBox* c = DXCC(v, 0);
    // The selection is cleared first, so an unmatched code such as -1 leaves nothing selected. If
    // several items carry the code, the last one stays selected.
    c->SetListIndex(-1);
    for (int i = 0; i < c->ListCount(); ++i)
        if (c->ItemData(i) == codigo) c->SetListIndex(i);
}

// A value read back as the tables of expected values write it.
QString Legible(const QVariant& valor) {
    // Date-times use db::kDateFormat and booleans become 1 or 0, the forms the Columnas tables are
    // written in.
    if (valor.typeId() == QMetaType::QDateTime)
        return valor.toDateTime().toString(QString::fromLatin1(db::kDateFormat));
    if (valor.typeId() == QMetaType::Bool) return valor.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return valor.toString();
}

void Comparar(const Columnas& esperadas, qint64 fila) {
    for (auto it = esperadas.begin(); it != esperadas.end(); ++it) {
        // One query per expected column: the key is pasted in as the column name and the row
        // number is bound. A null expected value demands SQL NULL; anything else is compared as
        // text through Legible.
        const QVariant real =
            BDLog.scalar(QStringLiteral("SELECT %1 FROM Log WHERE NroRegistro = ?").arg(it.key()), {fila});
        if (it.value().isNull())
            QVERIFY2(real.isNull(), qPrintable(it.key() + QStringLiteral(" = ") + real.toString()));
        else
            QCOMPARE(Legible(real), it.value().toString());
    }
}

QString Contadores() {
    QStringList filas;
    // Each row folds band, locator or entity, propagation type, and the QSO and confirmation
    // counts into one text; for example, 20 m.JN11T1/0 is one QSO with no confirmation. Rows of
    // both tables are joined with ';', so empty tables give an empty string.
    for (const char* sql : {"SELECT Banda || Locator || TipoPropa || NroQSOs || '/' || NroConfirmaciones FROM locators",
                            "SELECT Banda || DXCC || TipoPropa || NroQSOs || '/' || NroConfirmaciones FROM "
                            "EntidadesDXCC"}) {
        db::Recordset rs = BDLog.openRecordset(QString::fromLatin1(sql) + QStringLiteral(" ORDER BY 1"));
        for (; !rs.eof(); rs.moveNext()) filas << rs.field(0).toString();
    }
    return filas.join(QLatin1Char(';'));
}

QString Log() {
    QStringList filas;
    // Every field of every row in record order, joined by '|', so the whole log can be compared
    // before and after a refused store.
    db::Recordset rs = BDLog.openRecordset(ColumnasContacto() + QStringLiteral(" FROM log ORDER BY NroRegistro"));
    for (; !rs.eof(); rs.moveNext())
        for (int i = 0; i < rs.fieldCount(); ++i) filas << rs.field(i).toString();
    return filas.join(QLatin1Char('|'));
}

db::Recordset AbrirFila(qint64 fila) {
    // Opens one stored row with the contact columns; ModificarContacto and BorrarContacto work on
    // this recordset.
    return BDLog.openRecordset(ColumnasContacto() + QStringLiteral(" FROM log WHERE NroRegistro = ?"), {fila});
}

}  // namespace

class TestContactos : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolder> carpeta_;
    std::unique_ptr<Ventana> principal_;
    std::unique_ptr<Ventana> datosLog_;
    QList<vb::MessageRecord> mensajes_;

    // Any name other than the two known ones renames WDatosLog and returns it, so the WOtra rows
    // run on that window under a third name until cleanup.
    Ventana& Elegir(const QString& nombre) {
        if (nombre == QLatin1String("WDatosLog")) return *datosLog_;
        if (nombre == QLatin1String("WPrincipal")) return *principal_;
        datosLog_->setObjectName(nombre);
        return *datosLog_;
    }

    // Stores the window as a new contact and gives its record number.
    qint64 Anyadir(vb::Form& v) {
        // AnyadirContacto appends to a recordset with the contact columns, opened on NroRegistro =
        // 0. The new row is then taken to be the one with the highest NroRegistro.
        db::Recordset rs = BDLog.openRecordset(ColumnasContacto() + QStringLiteral(" FROM log WHERE NroRegistro = 0"));
        AnyadirContacto(rs, v);
        return BDLog.scalar(QStringLiteral("SELECT MAX(NroRegistro) FROM Log")).toLongLong();
    }

private slots:
    void init() {
        carpeta_ = std::make_unique<ProgramFolder>();
        BDConfig = db::Database::open(carpeta_->file(QStringLiteral("config.mdb")), db::OpenMode::Exclusive);
        BDTablas = db::Database::open(carpeta_->file(QStringLiteral("tablas.mdb")), db::OpenMode::Exclusive);
        BDLog = db::Database::open(carpeta_->file(QStringLiteral("log.mdb")), db::OpenMode::Exclusive);
        Idioma = 1;
        VaciarCacheTextos();
        CargarTablaBandas();
        CargarTablaDXCC();
        // Index 0 of each list is a null slot that LlenarListasEntrada skips, as listasEntrada
        // shows. 'FM ' carries a trailing blank to test trimmed matching. TOOLONG passes the list
        // check but is refused by the log in fallosALaMitad.
        ListaModos = {QString(), "SSB", "CW", "FM ", "TOOLONG"};
        ListaYdQSL = {QString(), " ", "B", "D"};
        ListaTiposPropa = {QString(), " ", "ES", "EME", "SAT"};
        ListaYdQSOCompleto = {QString(), "SI", "NO", "?"};
        CodDXCCAuto = 0;
        ContinenteAuto.clear();
        // The automatic zones match the CBDXCC(2) and CBDXCC(3) texts from Rellenar and the
        // entries of TextosDXCCOriginales, so an untouched window shows no zone change.
        ZonaCQAuto = QStringLiteral("14");
        ZonaITUAuto = QStringLiteral("27");
        TextosDXCCOriginales = {QString(), QString(), QStringLiteral("14"), QStringLiteral("27")};
        UltimoNroRegistro = 0;
        // Award slot 3 is free.
        BDConfig.execute(QStringLiteral("UPDATE Diplomas SET DescCorta = ' ' WHERE Numero = 3"));

        // Both windows are set up the same way and receive the same complete contact.
        for (auto* v : {&principal_, &datosLog_}) {
            *v = std::make_unique<Ventana>(v == &principal_ ? QStringLiteral("WPrincipal")
                                                            : QStringLiteral("WDatosLog"));
            LlenarListasDXCC(**v);
            LlenarListasEntrada(**v);
            MostrarCamposDiplomas(**v);
            Rellenar(**v);
        }
        mensajes_.clear();
        // Each message box is recorded and answered OK, so validation failures can be inspected
        // without a dialog waiting.
        vb::SetMessageResponder([this](const vb::MessageRecord& m) {
            mensajes_ << m;
            return int(vb::vbOK);
        });
    }

    void cleanup() {
        vb::SetMessageResponder({});
        // The windows go before the databases, and the text cache is emptied again so that no test
        // sees texts cached by another.
        principal_.reset();
        datosLog_.reset();
        BDLog.close();
        BDTablas.close();
        BDConfig.close();
        VaciarCacheTextos();
        carpeta_.reset();
    }

    void validacion_data() {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<Campos>("campos");
        QTest::addColumn<QString>("clave");  // empty: the window passes
        QTest::addColumn<QString>("foco");
        QTest::addColumn<Campos>("despues");

        const QString P = QStringLiteral("WPrincipal");
        const QString D = QStringLiteral("WDatosLog");
        // Each row changes a few fields of the complete contact. When clave is set, that message
        // must be the only one and focus must land on foco. despues lists control texts to check
        // afterwards.
        QTest::newRow("complete contact") << P << Campos{} << ""
                                          << "" << Campos{};
        // A call of blanks fails and is left trimmed to empty in the control.
        QTest::newRow("call of blanks emptied") << P << Campos{{"TBIndicativo", "   "}} << "NoEntradoIndicativo"
                                                << "TBIndicativo" << Campos{{"TBIndicativo", ""}};
        // Deliberate mend: the empty date's own text is no contact date, and
        // a call of separators or invisible characters is no call.
        QTest::newRow("year 0001") << P << Campos{{"MEFecha", "01/01/0001"}} << "FechaNoOK"
                                   << "MEFecha" << Campos{};
        QTest::newRow("year 0099") << P << Campos{{"MEFecha", "31/12/0099"}} << "FechaNoOK"
                                   << "MEFecha" << Campos{};
        const QString invisible(QChar(0x200B));
        for (const auto& [nombre, nada] : {std::pair{"slash", QStringLiteral("/")},
                                           {"two slashes", QStringLiteral("//")},
                                           {"zero-width space", invisible},
                                           {"slashes and zero-width space", "/" + invisible + "/"}})
            QTest::newRow(nombre) << P << Campos{{"TBIndicativo", nada}} << "NoEntradoIndicativo"
                                  << "TBIndicativo" << Campos{};
        // With both the date and the call wrong, only the date is reported: its check comes first,
        // and validation stops at the first failure.
        QTest::newRow("bad date before all")
            << P << Campos{{"MEFecha", "31/04/2000"}, {"TBIndicativo", ""}} << "FechaNoOK"
            << "MEFecha" << Campos{};
        QTest::newRow("bad time") << P << Campos{{"MEHora", "24:00"}} << "HoraNoOK"
                                  << "MEHora" << Campos{};
        // Reports of 2 to 4 digits pass, alone or followed by a serial after a blank, slash or
        // hyphen, and so does an empty one. 59901 without a separator fails.
        for (const char* rst : {"59", "599", "5999", "599 001", "59/001", "599-001", ""})
            QTest::addRow("report '%s' passes", rst) << P << Campos{{"TBControlEnv", rst}} << ""
                                                     << "" << Campos{};
        QTest::newRow("report 59901") << P << Campos{{"TBControlEnv", "59901"}} << "RSTNoOK"
                                      << "TBControlEnv" << Campos{};
        QTest::newRow("both reports wrong: sent first")
            << P << Campos{{"TBControlEnv", "59901"}, {"TBControlRec", "57901"}} << "RSTNoOK"
            << "TBControlEnv" << Campos{};
        // Once the sent report is valid again, the received one is the first failure.
        QTest::newRow("sent mended: received next") << P << Campos{{"TBControlRec", "57901"}} << "RSTNoOK"
                                                    << "TBControlRec" << Campos{};
        // The mode is trimmed and upper-cased in the control before the list check. List items are
        // compared trimmed, so FM matches the list's 'FM '.
        QTest::newRow("mode trimmed") << P << Campos{{"CModo", " CW "}} << ""
                                      << "" << Campos{{"CModo", "CW"}};
        QTest::newRow("mode item trimmed") << P << Campos{{"CModo", "FM"}} << ""
                                           << "" << Campos{};
        QTest::newRow("mode lower case") << P << Campos{{"CModo", "ssb"}} << ""
                                         << "" << Campos{{"CModo", "SSB"}};
        // The report and locator stay trimmed even though the mode check fails, so trimming
        // happens before that check.
        QTest::newRow("unknown mode keeps trims")
            << P << Campos{{"CModo", "PSK"}, {"TBControlEnv", " 59 "}, {"TBLocator", " JN11 "}} << "ModoNoOK"
            << "CModo" << Campos{{"TBControlEnv", "59"}, {"TBLocator", "JN11"}};
        QTest::newRow("QSL sent") << P << Campos{{"CQSLE", "X"}} << "YdQSLNoOK"
                                  << "CQSLE" << Campos{};
        QTest::newRow("QSL received") << P << Campos{{"CQSLR", "X"}} << "YdQSLNoOK"
                                      << "CQSLR" << Campos{};
        QTest::newRow("propagation") << P << Campos{{"CTipoPropa", "XX"}} << "TipoPropaNoOK"
                                     << "CTipoPropa" << Campos{};
        // Locators may be empty or have 4 or 6 characters, and 3 fails. The own locator accepts
        // only 6 characters or none.
        for (const char* loc : {"", "JN11", "JN11AA"})
            QTest::addRow("locator '%s'", loc) << P << Campos{{"TBLocator", loc}} << ""
                                               << "" << Campos{};
        QTest::newRow("locator JN1") << P << Campos{{"TBLocator", "JN1"}} << "Locator4NoOK"
                                     << "TBLocator" << Campos{};
        QTest::newRow("QSO complete") << P << Campos{{"CQSOCompleto", "X"}} << "YdQSOCompletoNoOK"
                                      << "CQSOCompleto" << Campos{};
        // An end time is checked only when typed: 24:00 and a half-filled mask fail, while 23:59
        // passes.
        QTest::newRow("end time 24:00") << P << Campos{{"MEHoraFin", "24:00"}} << "HoraNoOK"
                                        << "MEHoraFin" << Campos{};
        QTest::newRow("end time half typed") << P << Campos{{"MEHoraFin", "12:3_"}} << "HoraNoOK"
                                             << "MEHoraFin" << Campos{};
        QTest::newRow("end time 23:59") << P << Campos{{"MEHoraFin", "23:59"}} << ""
                                        << "" << Campos{};
        QTest::newRow("own locator of 4") << P << Campos{{"TBMiLocator", "JN11"}} << "LocatorNoOK"
                                          << "TBMiLocator" << Campos{};
        QTest::newRow("own locator empty") << P << Campos{{"TBMiLocator", ""}} << ""
                                           << "" << Campos{};
        // On the main window, a CQ zone that differs from the automatic 14 must lie in 1 to 40. So
        // 0, 41 and empty fail and 15 passes, while ' 14 ' is trimmed to the unchanged 14.
        for (const char* zona : {"0", "41", ""})
            QTest::addRow("CQ zone '%s' against automatic 14", zona) << P << Campos{{"CBDXCC(2)", zona}} << "ZonaCQNoOK"
                                                                     << "CBDXCC(2)" << Campos{};
        QTest::newRow("CQ zone 15") << P << Campos{{"CBDXCC(2)", "15"}} << ""
                                    << "" << Campos{};
        QTest::newRow("CQ zone blanks trimmed unchanged") << P << Campos{{"CBDXCC(2)", " 14 "}} << ""
                                                          << "" << Campos{{"CBDXCC(2)", "14"}};
        // ITU zones run up to 75, so 76 fails.
        QTest::newRow("ITU zone 75") << P << Campos{{"CBDXCC(3)", "75"}} << ""
                                     << "" << Campos{};
        QTest::newRow("ITU zone 76") << P << Campos{{"CBDXCC(3)", "76"}} << "ZonaITUNoOK"
                                     << "CBDXCC(3)" << Campos{};
        // On WDatosLog zones are not trimmed. A zone equal to TextosDXCCOriginales skips the range
        // test, but a typed 0 is still refused.
        QTest::newRow("one-contact: zone untrimmed, in range") << D << Campos{{"CBDXCC(2)", " 14 "}} << ""
                                                               << "" << Campos{{"CBDXCC(2)", " 14 "}};
        QTest::newRow("one-contact: zone as loaded, no range test")
            << D << Campos{{"CBDXCC(3)", "27"}, {"CBDXCC(2)", "14"}} << ""
            << "" << Campos{};
        QTest::newRow("one-contact: zone typed 0") << D << Campos{{"CBDXCC(2)", "0"}} << "ZonaCQNoOK"
                                                   << "CBDXCC(2)" << Campos{};
        // Under any other window name every zone is range-tested, so even an empty zone fails.
        QTest::newRow("other window: every zone range tested") << "WOtra" << Campos{{"CBDXCC(2)", ""}} << "ZonaCQNoOK"
                                                               << "CBDXCC(2)" << Campos{};
    }

    void validacion() {
        QFETCH(QString, ventana);
        QFETCH(Campos, campos);
        QFETCH(QString, clave);
        QFETCH(QString, foco);
        QFETCH(Campos, despues);

        Ventana& v = Elegir(ventana);
        Poner(v, campos);
        // The window must be shown and active for focus to move. Focus is parked on TBRig so that
        // any focus change made by validation can be seen.
        v.Show();
        v.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        v.Control<QWidget>(QStringLiteral("TBRig"))->setFocus();

        // ValidarDatosQSO returns true exactly when no message is expected.
        QCOMPARE(ValidarDatosQSO(v), clave.isEmpty());
        if (clave.isEmpty()) {
            QVERIFY(mensajes_.isEmpty());
        } else {
            QCOMPARE(mensajes_.size(), 1);
            QVERIFY(!ObtenerTexto(clave).isEmpty());
            QCOMPARE(mensajes_[0].text, ObtenerTexto(clave));
            QCOMPARE(mensajes_[0].title, ObtenerTexto(QStringLiteral("Atencion")));
            QCOMPARE(mensajes_[0].style, int(vb::vbExclamation | vb::vbOKOnly));
            QWidget* esperado = v.Control<QWidget>(foco);
            QWidget* real = QApplication::focusWidget();
            // Focus may land on a child of the expected control, such as the line edit of an
            // editable combo box.
            QVERIFY2(real == esperado || esperado->isAncestorOf(real), qPrintable(real->objectName()));
        }
        // Checked in both outcomes, so trims made before a failing check are verified too.
        for (const auto& [nombre, texto] : despues) QCOMPARE(vb::Text(v.Control<QWidget>(nombre)), texto);
    }

    void pruebasDeListas() {
        // EsModoValido and EsRSTValido trim the string they are given in place, whether or not it
        // passes.
        QString modo = QStringLiteral(" CW ");
        QVERIFY(EsModoValido(modo));
        QCOMPARE(modo, QStringLiteral("CW"));
        QString cw = QStringLiteral("cw");
        QVERIFY(!EsModoValido(cw));  // letter case counts
        QString vacio;
        QVERIFY(!EsModoValido(vacio));
        QVERIFY(EsYdQSLValido(vacio));  // the list holds a blank item
        // With only the null slot left, no mode is valid, yet the argument is still trimmed.
        ListaModos = {QString()};
        QString ssb = QStringLiteral("SSB ");
        QVERIFY(!EsModoValido(ssb));
        QCOMPARE(ssb, QStringLiteral("SSB"));
        QString rst = QStringLiteral(" 59901 ");
        QVERIFY(!EsRSTValido(rst));
        QCOMPARE(rst, QStringLiteral("59901"));
    }

    void nuevoContacto_data() {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<Campos>("campos");
        QTest::addColumn<int>("entidad");  // the code picked in CBDXCC(0), -1 none
        QTest::addColumn<QString>("continente");
        QTest::addColumn<int>("swl");
        QTest::addColumn<Columnas>("esperadas");

        const QString P = QStringLiteral("WPrincipal");
        const QVariant nulo;
        // MEHoraFin left as the empty mask stores NULL in HoraFin.
        QTest::newRow("end time untouched") << P << Campos{} << -1 << "" << 0 << Columnas{{"HoraFin", nulo}};
        // An end time earlier than the start is stored on the following day.
        QTest::newRow("across midnight: end next day")
            << P << Campos{{"MEHora", "23:50"}, {"MEHoraFin", "00:10"}} << -1 << "" << 0
            << Columnas{{"FechaHora", "1999-06-05 23:50:00"}, {"HoraFin", "1999-06-06 00:10:00"}};
        QTest::newRow("end same day") << P << Campos{{"MEHoraFin", "10:30"}} << -1 << "" << 0
                                      << Columnas{{"HoraFin", "1999-06-05 10:30:00"}};
        // An empty frequency is stored as 0, and the empty TBFrecDown also as 0.
        QTest::newRow("no frequency") << P << Campos{{"TBFrecuencia", ""}} << -1 << "" << 0
                                      << Columnas{{"Frecuencia", 0}, {"FrecDown", 0}};
        QTest::newRow("frequency 144.300")
            << P << Campos{{"TBFrecuencia", "144.300"}} << -1 << "" << 0 << Columnas{{"Frecuencia", 144.3}};
        // SWL checkbox value 2, the greyed state, stores SWL as 1, while Random stays 0.
        QTest::newRow("SWL greyed") << P << Campos{} << -1 << "" << 2 << Columnas{{"SWL", 1}, {"Random", 0}};
        // 'yes' is stored as SI, while '?' is stored as typed.
        QTest::newRow("complete yes") << P << Campos{{"CQSOCompleto", "yes"}} << -1 << "" << 0
                                      << Columnas{{"Completado", "SI"}};
        QTest::newRow("complete ?") << P << Campos{{"CQSOCompleto", "?"}} << -1 << "" << 0
                                    << Columnas{{"Completado", "?"}};
        // SoloIndicativo holds the call without its /P suffix.
        QTest::newRow("portable call") << P << Campos{{"TBIndicativo", "EA3XYZ/P"}} << -1 << "" << 0
                                       << Columnas{{"Estacion", "EA3XYZ/P"}, {"SoloIndicativo", "EA3XYZ"}};
        // Entity, continent and CQ zone are stored only when they differ from the automatic 281,
        // EU and 14; otherwise the column stays NULL.
        QTest::newRow("automatic entity kept") << P << Campos{} << 281 << "" << 0 << Columnas{{"CodDXCC", nulo}};
        QTest::newRow("another entity picked") << P << Campos{} << 230 << "" << 0 << Columnas{{"CodDXCC", 230}};
        QTest::newRow("continent not selected") << P << Campos{} << -1 << "" << 0 << Columnas{{"Continente", nulo}};
        QTest::newRow("continent as found") << P << Campos{} << -1 << "EU" << 0 << Columnas{{"Continente", nulo}};
        QTest::newRow("continent changed") << P << Campos{} << -1 << "AS" << 0 << Columnas{{"Continente", "AS"}};
        QTest::newRow("CQ zone kept") << P << Campos{} << -1 << "" << 0
                                      << Columnas{{"ZonaCQ", nulo}, {"ZonaITU", nulo}};
        QTest::newRow("CQ zone typed 15")
            << P << Campos{{"CBDXCC(2)", "15"}} << -1 << "" << 0 << Columnas{{"ZonaCQ", 15}, {"ZonaITU", nulo}};
        // Under another window name, none of these choices is written.
        QTest::newRow("other window writes no choice")
            << "WOtra" << Campos{{"CBDXCC(2)", "15"}} << 230 << "AS" << 0
            << Columnas{{"CodDXCC", nulo}, {"Continente", nulo}, {"ZonaCQ", nulo}};
        // TB(2) belongs to award 3, which init made free, so Diploma3 is stored empty. TB(1) was
        // never filled.
        QTest::newRow("awards: free slot empty") << P << Campos{{"TB(0)", "NY"}, {"TB(2)", "EU-001"}} << -1 << "" << 0
                                                 << Columnas{{"Diploma1", "NY"}, {"Diploma2", ""}, {"Diploma3", ""}};
    }

    void nuevoContacto() {
        QFETCH(QString, ventana);
        QFETCH(Campos, campos);
        QFETCH(int, entidad);
        QFETCH(QString, continente);
        QFETCH(int, swl);
        QFETCH(Columnas, esperadas);

        // Set after init, so the rows can either pick the automatic entity 281 or choose another
        // one.
        CodDXCCAuto = 281;
        ContinenteAuto = QStringLiteral("EU");
        Ventana& v = Elegir(ventana);
        Poner(v, campos);
        ElegirEntidad(v, entidad);
        DXCC(v, 1)->SetText(continente);
        v.Control<vb::CheckBox>(QStringLiteral("CBSWL"))->SetValue(swl);
        Comparar(esperadas, Anyadir(v));
    }

    void todasLasColumnas() {
        // Fills the optional fields as well, so that every column of the new row can be read back.
        principal_->Control<vb::CheckBox>(QStringLiteral("CBRandom"))->SetValue(1);
        Poner(*principal_, {{"TB(0)", "NY"}, {"TB(1)", "EU-005"}, {"MEHoraFin", "10:20"}, {"TBFrecDown", "435.1"}});
        UltimoNroRegistro = 5;
        const qint64 fila = Anyadir(*principal_);
        // AnyadirContacto advances UltimoNroRegistro by one, from 5 to 6.
        QCOMPARE(UltimoNroRegistro, 6);
        // Columnas is a QVariantMap, so the order written here does not matter.
        Comparar({{"FechaHora", "1999-06-05 10:00:00"},
                  {"Estacion", "EA3XYZ"},
                  {"SuRST", "59"},
                  {"MiRST", "57"},
                  {"Frecuencia", 14.2},
                  {"FrecDown", 435.1},
                  {"Modo", "SSB"},
                  {"SWL", 0},
                  {"QSLE", "B"},
                  {"QSLR", ""},
                  {"TipoPropa", "ES"},
                  {"Locator", "JN11"},
                  {"Nombre", "Pere"},
                  {"Poblacion", "Girona"},
                  {"Observacio", "Primer contacte"},
                  {"Completado", "SI"},
                  {"HoraFin", "1999-06-05 10:20:00"},
                  {"IndUsado", "EA3AAA"},
                  {"MiLocator", "JN01AB"},
                  {"Random", 1},
                  {"SoloIndicativo", "EA3XYZ"},
                  {"CodDXCC", QVariant()},
                  {"Continente", QVariant()},
                  {"ZonaCQ", QVariant()},
                  {"ZonaITU", QVariant()},
                  {"Diploma1", "NY"},
                  {"Diploma3", ""},
                  {"Diploma2", "EU-005"},
                  {"QSLManager", "EA3MGR"},
                  {"OutPwr", "100"},
                  {"Rig", "FT-817"}},
                 fila);
        // Each counter table gains one row for 20 m., with one QSO and no confirmation.
        QCOMPARE(Contadores(), QStringLiteral("20 m.JN11T1/0;20 m.281T1/0"));
    }

    // A stored row as the one-contact window changes it.
    void modificacion_data() {
        QTest::addColumn<Campos>("campos");
        QTest::addColumn<int>("entidad");
        QTest::addColumn<Columnas>("esperadas");

        // The stored row holds CodDXCC 0 and ZonaCQ 0. Leaving the window's entity as loaded keeps
        // those zeros instead of writing 281, while picking 230 writes it.
        QTest::newRow("entity shown from look-up, untouched")
            << Campos{} << 281 << Columnas{{"CodDXCC", 0}, {"ZonaCQ", 0}};
        QTest::newRow("another entity picked") << Campos{} << 230 << Columnas{{"CodDXCC", 230}};
        QTest::newRow("end time emptied clears it")
            << Campos{{"MEHoraFin", "__:__"}} << 281 << Columnas{{"HoraFin", QVariant()}};
        // 09:00 is earlier than the 10:00 start, so it is stored on the next day.
        QTest::newRow("end time changed")
            << Campos{{"MEHoraFin", "09:00"}} << 281 << Columnas{{"HoraFin", "1999-06-06 09:00:00"}};
        // Award 3 is free, so its column is not written and the stored reference stays.
        QTest::newRow("freed award slot keeps its reference")
            << Campos{{"TB(0)", "NJ"}} << 281 << Columnas{{"Diploma1", "NJ"}, {"Diploma3", "EU-001"}};
    }

    void modificacion() {
        QFETCH(Campos, campos);
        QFETCH(int, entidad);
        QFETCH(Columnas, esperadas);

        // Inserted by plain SQL, with a zero entity and zone, an end time and a reference in
        // Diploma3.
        BDLog.execute(
            QStringLiteral("INSERT INTO Log (FechaHora, Estacion, Modo, Frecuencia, TipoPropa, Locator, "
                           "HoraFin, CodDXCC, ZonaCQ, Diploma3) VALUES ('1999-06-05 10:00:00', 'EA3XYZ', "
                           "'SSB', 14.2, 'ES', 'JN11', '1999-06-05 10:20:00', 0, 0, 'EU-001')"));
        const qint64 fila = BDLog.lastInsertId();
        Ventana& v = *datosLog_;
        // The window is first made to look as the stored row loads, with end 10:20 and entity 281.
        // TextosDXCCOriginales then takes the four DXCC texts as the baseline for
        // ModificarContacto.
        Poner(v, {{"MEHoraFin", "10:20"}});
        ElegirEntidad(v, 281);
        for (int i = 0; i < 4; ++i) TextosDXCCOriginales[i] = DXCC(v, i)->Text();
        // The row's own changes are applied only after the baseline is taken.
        Poner(v, campos);
        ElegirEntidad(v, entidad);

        db::Recordset rs = AbrirFila(fila);
        ModificarContacto(rs, v);
        Comparar(esperadas, fila);
    }

    // A value the log refuses halfway leaves the row and the counters as
    // they were, in each of the three stores.
    void fallosALaMitad() {
        const qint64 fila = Anyadir(*principal_);
        const QString log = Log();
        const QString contadores = Contadores();
        QVERIFY(!contadores.isEmpty());
        // TOOLONG passes the mode list but the log refuses it. JN22 would add a new locator
        // counter if the store went through.
        Poner(*principal_, {{"CModo", "TOOLONG"}, {"TBLocator", "JN22"}});
        UltimoNroRegistro = 7;

        // WHERE 0 gives an empty recordset to append to.
        db::Recordset nuevo = BDLog.openRecordset(ColumnasContacto() + QStringLiteral(" FROM log WHERE 0"));
        QVERIFY_THROWS_EXCEPTION(db::Error, AnyadirContacto(nuevo, *principal_));
        QCOMPARE(Log(), log);
        QCOMPARE(Contadores(), contadores);
        // Neither the rows, the counters nor UltimoNroRegistro moved.
        QCOMPARE(UltimoNroRegistro, 7);

        db::Recordset guardado = AbrirFila(fila);
        // Changing the stored row with the same values fails the same way and also changes
        // nothing.
        QVERIFY_THROWS_EXCEPTION(db::Error, ModificarContacto(guardado, *principal_));
        QCOMPARE(Log(), log);
        QCOMPARE(Contadores(), contadores);

        // The refused store leaves the transaction closed and the log usable.
        QCOMPARE(BDLog.transactionDepth(), 0);
        db::Recordset borrar = AbrirFila(fila);
        // Deleting the only contact empties the log and removes its counter rows entirely, not
        // just their counts.
        BorrarContacto(borrar, static_cast<qint32>(fila));
        QCOMPARE(Log(), QString());
        QCOMPARE(Contadores(), QString());
    }

    void listasDXCC() {
        // The global arrays are restored right after LlenarListasDXCC, before any compare can
        // return early and leave them changed for later tests.
        const auto prefijos = DXCCPrefix;
        const auto entidades = DXCCEntity;
        const auto borradas = DXCCDeleted;
        DXCCPrefix.fill(QString());
        DXCCEntity.fill(QString());
        DXCCDeleted.fill(false);
        auto poner = [](int codigo, const char* prefijo, const char* nombre, bool borrada) {
            DXCCPrefix[codigo] = QString::fromLatin1(prefijo);
            DXCCEntity[codigo] = QString::fromLatin1(nombre);
            DXCCDeleted[codigo] = borrada;
        };
        // Code 0 and the code with an empty prefix stay out of the list, and a deleted entity is
        // shown with [Del.]. ItemData holds the code.
        poner(0, "XX", "None", false);
        poner(5, "ZZ", "Zulu", false);
        poner(7, "AA", "Alpha", true);
        poner(9, "BB", "Bravo", false);
        poner(11, "", "No prefix", false);
        poner(600, "CC", "Charlie", false);

        Ventana v(QStringLiteral("WPrincipal"));
        LlenarListasDXCC(v);
        DXCCPrefix = prefijos;
        DXCCEntity = entidades;
        DXCCDeleted = borradas;

        vb::ComboBox* c = DXCC(v, 0);
        QMap<QString, int> items;
        QStringList orden;
        for (int i = 0; i < c->ListCount(); ++i) {
            items[c->List(i)] = c->ItemData(i);
            orden << c->List(i);
        }
        QCOMPARE(items, (QMap<QString, int>{
                            {"BB (Bravo)", 9}, {"ZZ (Zulu)", 5}, {"CC (Charlie)", 600}, {"[Del.] AA (Alpha)", 7}}));
        // Items must already be in case-insensitive order.
        QStringList ordenada = orden;
        ordenada.sort(Qt::CaseInsensitive);
        QCOMPARE(orden, ordenada);
        QCOMPARE(c->GetStyle(), vb::ComboBox::DropdownList);

        QStringList continentes;
        for (int i = 0; i < DXCC(v, 1)->ListCount(); ++i) continentes << DXCC(v, 1)->List(i);
        QCOMPARE(continentes, (QStringList{"AF", "AS", "EU", "NA", "OC", "SA"}));
        // CQ zones run 1 to 40 and ITU zones 1 to 75, as text.
        QCOMPARE(DXCC(v, 2)->ListCount(), 40);
        QCOMPARE(DXCC(v, 2)->List(0), QStringLiteral("1"));
        QCOMPARE(DXCC(v, 2)->List(39), QStringLiteral("40"));
        QCOMPARE(DXCC(v, 3)->ListCount(), 75);
        QCOMPARE(DXCC(v, 3)->List(74), QStringLiteral("75"));
    }

    void listasEntrada() {
        ListaModos = {QString(), "SSB", " CW", "FM"};
        ListaYdQSL = {QString(), "B", "D"};
        vb::ComboBox* modo = principal_->Control<vb::ComboBox>(QStringLiteral("CModo"));
        // A stale item shows that the lists are rebuilt rather than appended to. The null slot 0
        // is skipped, and items keep their blanks, as ' CW' shows.
        modo->AddItem(QStringLiteral("OLD"));
        LlenarListasEntrada(*principal_);
        auto items = [](vb::ComboBox* c) {
            QStringList l;
            for (int i = 0; i < c->ListCount(); ++i) l << c->List(i);
            return l;
        };
        QCOMPARE(items(modo), (QStringList{"SSB", " CW", "FM"}));
        // Both QSL combos are filled from ListaYdQSL.
        QCOMPARE(items(principal_->Control<vb::ComboBox>(QStringLiteral("CQSLE"))), (QStringList{"B", "D"}));
        QCOMPARE(items(principal_->Control<vb::ComboBox>(QStringLiteral("CQSLR"))), (QStringList{"B", "D"}));
        QCOMPARE(items(principal_->Control<vb::ComboBox>(QStringLiteral("CQSOCompleto"))),
                 (QStringList{"SI", "NO", "?"}));
    }

    void camposDiplomas() {
        // Award 1 gets a short name while award 3 stays free from init. Label LP(23) and box TB(0)
        // belong to award 1; LP(25) and TB(2) belong to award 3.
        BDConfig.execute(QStringLiteral("UPDATE Diplomas SET DescCorta = 'WAS' WHERE Numero = 1"));
        MostrarCamposDiplomas(*principal_);
        auto* rotulo = principal_->Control<QLabel>(QStringLiteral("LP(23)"));
        auto* caja = principal_->Control<QLineEdit>(QStringLiteral("TB(0)"));
        QVERIFY(vb::Visible(rotulo) && vb::Visible(caja));
        QCOMPARE(rotulo->text(), QStringLiteral("WAS:"));
        QVERIFY(!ObtenerTexto(QStringLiteral("EntreReferencia")).isEmpty());
        // The tooltip puts the short name between the EntreReferencia and EntreReferencia2 texts.
        QCOMPARE(caja->toolTip(), ObtenerTexto(QStringLiteral("EntreReferencia")) + QStringLiteral("WAS") +
                                      ObtenerTexto(QStringLiteral("EntreReferencia2")));
        QVERIFY(!vb::Visible(principal_->Control<QLabel>(QStringLiteral("LP(25)"))));
        QVERIFY(!vb::Visible(principal_->Control<QLineEdit>(QStringLiteral("TB(2)"))));
        QCOMPARE(caja->maxLength(), 10);
    }

    // Typing upper-cases the call and keeps the caret; frequencies are
    // filtered.
    void cambiosAlTeclear() {
        Ventana& v = *principal_;
        v.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        auto* indicativo = v.Control<QLineEdit>(QStringLiteral("TBIndicativo"));
        indicativo->clear();
        // ea3 becomes EA3. Then x typed at position 1 gives EXA3, with the caret after it at 2.
        QTest::keyClicks(indicativo, QStringLiteral("ea3"));
        indicativo->setCursorPosition(1);
        QTest::keyClicks(indicativo, QStringLiteral("x"));
        QCOMPARE(indicativo->text(), QStringLiteral("EXA3"));
        QCOMPARE(indicativo->cursorPosition(), 2);
        QCOMPARE(indicativo->maxLength(), 15);

        auto* modo = v.Control<vb::ComboBox>(QStringLiteral("CModo"));
        modo->lineEdit()->clear();
        QTest::keyClicks(modo->lineEdit(), QStringLiteral("cw"));
        // The editable mode combo also upper-cases what is typed into it.
        QCOMPARE(modo->Text(), QStringLiteral("CW"));

        auto* frecuencia = v.Control<QLineEdit>(QStringLiteral("TBFrecDown"));
        // Letters are dropped and the comma becomes a dot, so 14x4,3 gives 144.3.
        QTest::keyClicks(frecuencia, QStringLiteral("14x4,3"));
        QCOMPARE(frecuencia->text(), QStringLiteral("144.3"));
        QCOMPARE(v.Control<vb::MaskedBox>(QStringLiteral("MEHoraFin"))->Mask(), QStringLiteral("99:99"));
    }
};

// A full application is needed here for the windows, focus and key events.
QTEST_MAIN(TestContactos)
#include "tst_contactos.moc"
