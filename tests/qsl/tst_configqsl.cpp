/*
 * Checks how the QSL settings row in the configuration database is read and written, using a fresh
 * set of test databases for each test. init opens those databases in a new program folder, records
 * every message box in mensajes_ and answers it with OK, and makes program termination throw
 * ProgramaTerminado so the fatal path can be caught. The cases cover the shipped row's defaults, a
 * full save and read back, a Null user text, how the queue order is stored, the mapping between
 * the lists' texts and their stored codes, and a missing row.
 */
#include <QtTest>

#include <memory>

#include "BasesDePrueba.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "core/Programa.h"
#include "core/Textos.h"
#include "platform/MsgBox.h"
#include "qsl/ConfigQSL.h"

class TstConfigQSL : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void filaDeUnaBaseNueva();
    void guardarYLeer();
    void textoUsuarioNulo();
    void ordenCola_data();
    void ordenCola();
    void codigosDeLasListas_data();
    void codigosDeLasListas();
    void clavesDeLosCodigos();
    void sinFila();

private:
    // Owns the folder that holds the test databases; cleanup releases it only after the databases
    // are closed.
    std::unique_ptr<ProgramFolder> carpeta_;
    // Every message box raised during one test, in order; sinFila expects exactly one.
    QList<vb::MessageRecord> mensajes_;
};

void TstConfigQSL::init() {
    carpeta_ = std::make_unique<ProgramFolder>();
    AbrirBasesDePrueba(*carpeta_);
    mensajes_.clear();
    // Answering OK at once keeps any message box from waiting for a user in this GUI-less run.
    vb::SetMessageResponder([this](const vb::MessageRecord& m) {
        mensajes_ << m;
        return int(vb::vbOK);
    });
    // Throwing instead of ending the process lets sinFila catch the termination with
    // QVERIFY_THROWS_EXCEPTION.
    EstablecerFinPrograma([] { throw ProgramaTerminado(); });
}

void TstConfigQSL::cleanup() {
    // The databases close before the folder that holds them is released.
    CerrarBasesDePrueba();
    carpeta_.reset();
}

// The shipped row: labels print before the settings dialog was ever saved.
void TstConfigQSL::filaDeUnaBaseNueva() {
    // The table must have exactly 64 columns, so adding or removing one fails here first.
    QCOMPARE(BDConfig.tableDef(QStringLiteral("ConfigQSL")).fields.size(), 64);
    const std::optional<ConfigQSL> c = LeerConfigQSL();
    QVERIFY(c);
    const FuenteGrupo& ind = c->Fuente(GrupoFuente::Indicativo);
    QCOMPARE(ind.FontName, QStringLiteral("Arial"));
    QCOMPARE(ind.FontSize, qint16(12));
    QVERIFY(ind.FontBold);
    QCOMPARE(c->Fuente(GrupoFuente::DatosQSO).FontName, QStringLiteral("Courier New"));
    QCOMPARE(c->TipoEtiq, qint16(1));
    QCOMPARE(c->FmtoEtiq, kFormatoRejilla);
    QVERIFY(c->Ingles);
    QVERIFY(!c->SoloMHz);
    QVERIFY(c->AdicionalesYdImpr);
    QCOMPARE(c->ImprLocPropio, kImprSoloVHF);
    QCOMPARE(c->Orden, QStringLiteral("F"));
    QCOMPARE(c->TextoUsuario, QString());
    // The grid's seven vertical lines as the sample composes them with the
    // shipped fonts and the English sample texts.
    const std::array<double, 7> posiciones{0, 2292.1875, 3356.1875, 3916.1875, 4308.1875, 5204.1875, 5680.1875};
    QCOMPARE(c->PosLinea, posiciones);
}

void TstConfigQSL::guardarYLeer() {
    // Dereferencing assumes the shipped row exists; sinFila covers the empty case.
    ConfigQSL c = *LeerConfigQSL();
    c.Fuente(GrupoFuente::Cabecera) = {QStringLiteral("Times New Roman"), 9, true, true, true, true, 0x0000FF};
    c.Fuente(GrupoFuente::Adicionales).FontName.clear();
    c.TextoUsuarioYdImpr = true;
    c.AdicionalesYdImpr = false;
    // 999 is not a known label type, yet the comparison below expects it to read back unchanged.
    c.TipoEtiq = 999;
    c.UltimaLinea = false;
    c.Ingles = false;
    c.SoloMHz = true;
    // A 70-character user text must also survive the round trip whole.
    c.TextoUsuario = QString(70, QLatin1Char('x'));
    c.ComentarioYdImpr = true;
    c.ImprLocPropio = 3;
    c.ImprLocCorr = 1;
    c.ImprPropa = 3;
    c.FmtoEtiq = kFormatoLibre;
    c.PosLinea = {900.5, 400, 1200.25, 500, 300, 0, 0};
    c.Orden = QStringLiteral("I");
    EscribirConfigQSL(c);

    ConfigQSL esperado = c;
    esperado.Orden = QStringLiteral("F");  // the queue order is the queue window's own
    QCOMPARE(*LeerConfigQSL(), esperado);
    // Nothing is stored as Null, and the user sheet is left alone.
    QCOMPARE(BDConfig.scalar("SELECT COUNT(*) FROM ConfigQSL WHERE CIEQAdicionalesFontName = ''").toInt(), 1);
    // Saving the settings leaves the CIEQNroEtiqHU column at 0.
    QCOMPARE(BDConfig.scalar("SELECT CIEQNroEtiqHU FROM ConfigQSL").toInt(), 0);
}

void TstConfigQSL::textoUsuarioNulo() {
    // A Null user text reads back as an empty string, and writing it stores an empty string rather
    // than Null.
    BDConfig.execute("UPDATE ConfigQSL SET CIEQTextoUsuario = NULL");
    const ConfigQSL c = *LeerConfigQSL();
    QCOMPARE(c.TextoUsuario, QString());
    EscribirConfigQSL(c);
    QCOMPARE(BDConfig.scalar("SELECT CIEQTextoUsuario IS NULL FROM ConfigQSL").toInt(), 0);
    QCOMPARE(BDConfig.scalar("SELECT CIEQTextoUsuario FROM ConfigQSL").toString(), QString());
}

void TstConfigQSL::ordenCola_data() {
    QTest::addColumn<QString>("orden");
    QTest::addColumn<QString>("guardado");
    QTest::newRow("fecha") << "F"
                           << "F";
    QTest::newRow("indicativo") << "I"
                                << "I";
    QTest::newRow("banda") << "B"
                           << "B";
    QTest::newRow("otro") << "X"
                          << "B";
    QTest::newRow("minuscula") << "f"
                               << "B";
}

void TstConfigQSL::ordenCola() {
    QFETCH(QString, orden);
    QFETCH(QString, guardado);
    // EscribirOrdenCola stores only the order; the full read shows what it wrote.
    EscribirOrdenCola(orden);
    QCOMPARE(LeerConfigQSL()->Orden, guardado);
}

void TstConfigQSL::codigosDeLasListas_data() {
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QString>("clave");
    QTest::addColumn<int>("locPropio");
    QTest::addColumn<int>("linea");
    // Each row gives a language, a text key, and the codes that key maps to in the own-locator
    // list and in the line list. Never is 4 in the first list but 3 in the second.
    QTest::newRow("siempre") << 1 << "Siempre" << 1 << 1;
    QTest::newRow("vhf") << 2 << "SoloEnV-U-SHF" << 2 << 2;
    QTest::newRow("no habitual") << 3 << "EnV-U-SHFSiNoHabitual" << 3 << 3;
    // The never text maps to the never code in both lists: 4 for the own locator and 3 for the
    // line.
    QTest::newRow("nunca") << 1 << "Nunca" << 4 << 3;
    // An empty key stands for a text outside both lists. Such a text falls to the never codes, 4
    // and 3.
    QTest::newRow("texto desconocido") << 2 << "" << 4 << 3;
}

// The lists show texts of the current language; the stored codes follow them.
void TstConfigQSL::codigosDeLasListas() {
    QFETCH(int, idioma);
    QFETCH(QString, clave);
    QFETCH(int, locPropio);
    QFETCH(int, linea);
    // Setting the global language makes ObtenerTexto return that language's text for the key.
    Idioma = idioma;
    const QString texto = clave.isEmpty() ? QStringLiteral("Sometimes") : ObtenerTexto(clave);
    QVERIFY(!texto.isEmpty());
    QCOMPARE(int(CodigoImprLocPropio(texto)), locPropio);
    QCOMPARE(int(CodigoImprLinea(texto)), linea);
}

// A stored code out of range shows the never entry, so saving gives the never code.
void TstConfigQSL::clavesDeLosCodigos() {
    // ClaveImprLocPropio knows codes 1 to 3 and gives Nunca for anything else, e.g. 0 or 7.
    // ClaveImprLinea knows only 1 and 2, so 3 and 5 both give Nunca.
    QCOMPARE(ClaveImprLocPropio(3), QStringLiteral("EnV-U-SHFSiNoHabitual"));
    QCOMPARE(ClaveImprLocPropio(0), QStringLiteral("Nunca"));
    QCOMPARE(ClaveImprLocPropio(7), QStringLiteral("Nunca"));
    QCOMPARE(ClaveImprLinea(2), QStringLiteral("SoloEnV-U-SHF"));
    QCOMPARE(ClaveImprLinea(3), QStringLiteral("Nunca"));
    // Code, then key, then text, then back to a code: an unknown code ends as the never code of
    // its own list.
    QCOMPARE(CodigoImprLinea(ObtenerTexto(ClaveImprLinea(5))), kImprNunca);
    QCOMPARE(CodigoImprLocPropio(ObtenerTexto(ClaveImprLocPropio(-1))), kImprLocPropioNunca);
}

void TstConfigQSL::sinFila() {
    BDConfig.execute("DELETE FROM ConfigQSL");
    // With no row the plain read returns an empty optional without showing anything. Only
    // LeerConfigQSLOTerminar shows the critical message and then terminates.
    QVERIFY(!LeerConfigQSL());
    QVERIFY_THROWS_EXCEPTION(ProgramaTerminado, LeerConfigQSLOTerminar());
    QCOMPARE(mensajes_.size(), 1);
    QCOMPARE(mensajes_[0].text, QStringLiteral("Configuration data record not found"));
    QCOMPARE(mensajes_[0].title, QStringLiteral("Configuration error"));
    QCOMPARE(mensajes_[0].style, int(vb::vbCritical));
}

QTEST_GUILESS_MAIN(TstConfigQSL)
#include "tst_configqsl.moc"
