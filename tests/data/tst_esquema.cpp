// The shipped database files: every table and column the program reads or
// writes is there with its type and width, and the settings rows hold values
// a first start can work with.

#include <QSet>
#include <QtTest>

#include <memory>

#include "ProgramFolder.h"
#include "db/Database.h"
#include "db/Statement.h"

using db::FieldType;

// Registers FieldType with the meta-type system, so it can serve as a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(db::FieldType)

namespace {

// Opens the file read-only, so no test can change the shipped files it checks.
db::Database abrir(const ProgramFolder& carpeta, const QString& fichero) {
    return db::Database::open(carpeta.file(fichero), db::OpenMode::ReadOnly);
}

// The one row of a settings table, field by field.
QVariant valorUnico(db::Database& bd, const QString& tabla, const QString& columna) {
    // Names are quoted as identifiers. Only the first row is read, and a table with no row gives
    // an empty QVariant, which columnas reports as "<null>".
    db::Statement st(bd.connection(),
                     QStringLiteral("SELECT %1 FROM %2").arg(db::quoteIdentifier(columna), db::quoteIdentifier(tabla)));
    if (!st.step()) return {};
    return st.value(0);
}

}  // namespace

class TstEsquema : public QObject {
    Q_OBJECT

private slots:
    // One program folder serves every test; the files are only read, so no test needs a fresh
    // copy.
    void initTestCase() { carpeta_ = std::make_unique<ProgramFolder>(); }

    void tablas_data();
    void tablas();
    void columnasLog_data();
    void columnasLog();
    void numeroColumnas_data();
    void numeroColumnas();
    void columnas_data();
    void columnas();
    void filaUnicaSinNulos_data();
    void filaUnicaSinNulos();
    void medidasEtiquetaCabenEnLaHoja();
    void ordenCampos();
    void direccionIncorporada();

private:
    std::unique_ptr<ProgramFolder> carpeta_;
};

void TstEsquema::tablas_data() {
    QTest::addColumn<QString>("fichero");
    QTest::addColumn<QStringList>("tablas");
    // Each row lists tables that one shipped file must hold; any further tables in the file are
    // not checked.
    QTest::newRow("config") << "config.mdb" << QStringList{"Configuracion", "ConfigQSL", "OrdenCampos", "Diplomas"};
    QTest::newRow("tablas") << "tablas.mdb"
                            << QStringList{"Espanyol",   "Ingles", "Catalan", "Bandas",   "DXCC",        "Paises",
                                           "Provincias", "TPEA",   "Tablas",  "CallBook", "CuadEurTerr", "CuadEurMar"};
    QTest::newRow("log") << "log.mdb" << QStringList{"Log", "ColaQSLs", "locators", "EntidadesDXCC"};
    QTest::newRow("direcc") << "direcc.mdb" << QStringList{"Direcc"};
    QTest::newRow("vhf") << "vhf.mdb" << QStringList{"vhf"};
    QTest::newRow("work") << "work.mdb" << QStringList{"TPEA", "Iniciales", "ActivityDX"};
}

// Opens the file once per data row and checks every listed table.
void TstEsquema::tablas() {
    QFETCH(QString, fichero);
    QFETCH(QStringList, tablas);
    db::Database bd = abrir(*carpeta_, fichero);
    // The failure message names the file and the missing table.
    for (const QString& t : tablas) QVERIFY2(bd.hasTable(t), qPrintable(fichero + QLatin1Char(' ') + t));
}

void TstEsquema::columnasLog_data() {
    QTest::addColumn<QString>("columna");
    QTest::addColumn<FieldType>("tipo");
    QTest::addColumn<int>("ancho");
    // Width is compared only for text columns, so the 0 beside every other type is never read.
    const struct {
        const char* nombre;
        FieldType tipo;
        int ancho;
    } kLog[] = {
        {"FechaHora", FieldType::DateTime, 0},
        {"Estacion", FieldType::Text, 15},
        {"SuRST", FieldType::Text, 8},
        {"MiRST", FieldType::Text, 8},
        {"Frecuencia", FieldType::Double, 0},
        {"FrecDown", FieldType::Double, 0},
        {"Modo", FieldType::Text, 4},
        {"SWL", FieldType::YesNo, 0},
        {"QSLE", FieldType::Text, 1},
        {"QSLR", FieldType::Text, 1},
        {"TipoPropa", FieldType::Text, 3},
        {"Locator", FieldType::Text, 6},
        {"Nombre", FieldType::Text, 32},
        {"Poblacion", FieldType::Text, 32},
        {"Observacio", FieldType::Text, 70},
        {"Completado", FieldType::Text, 3},
        {"HoraFin", FieldType::DateTime, 0},
        {"IndUsado", FieldType::Text, 15},
        {"MiLocator", FieldType::Text, 6},
        {"Random", FieldType::YesNo, 0},
        {"SoloIndicativo", FieldType::Text, 15},
        {"CodDXCC", FieldType::Integer, 0},
        {"Continente", FieldType::Text, 2},
        {"ZonaCQ", FieldType::Integer, 0},
        {"ZonaITU", FieldType::Integer, 0},
        {"OutPwr", FieldType::Text, 10},
        {"Rig", FieldType::Text, 32},
        {"QSLManager", FieldType::Text, 15},
        {"Diploma1", FieldType::Text, 10},
        {"Diploma2", FieldType::Text, 10},
        {"Diploma3", FieldType::Text, 10},
        {"Diploma4", FieldType::Text, 10},
        {"Diploma5", FieldType::Text, 10},
        {"Diploma6", FieldType::Text, 10},
        {"Diploma7", FieldType::Text, 10},
        {"Diploma8", FieldType::Text, 10},
        {"Diploma9", FieldType::Text, 10},
        {"Diploma10", FieldType::Text, 10},
        {"NroRegistro", FieldType::Counter, 0},
    };
    // The column name doubles as the row tag, so a failure names the column.
    for (const auto& c : kLog) QTest::newRow(c.nombre) << QString::fromLatin1(c.nombre) << c.tipo << c.ancho;
}

// Every reader names the Log columns it uses, so a column is checked by name
// and the count below makes sure no other column stands beside them.
void TstEsquema::columnasLog() {
    QFETCH(QString, columna);
    QFETCH(FieldType, tipo);
    QFETCH(int, ancho);
    db::Database bd = abrir(*carpeta_, QStringLiteral("log.mdb"));
    const db::TableDef log = bd.tableDef(QStringLiteral("Log"));
    const db::FieldDef* f = log.field(columna);
    QVERIFY2(f, qPrintable(columna));
    // The stored spelling must be exactly the one asked for, not only something the lookup
    // accepts.
    QCOMPARE(f->name, columna);
    QCOMPARE(f->type, tipo);
    // Width counts only for text; numeric, date and yes/no columns are checked by type alone.
    if (tipo == FieldType::Text) QCOMPARE(f->size, ancho);
}

void TstEsquema::numeroColumnas_data() {
    QTest::addColumn<QString>("fichero");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<int>("columnas");
    // 39 is the number of entries in kLog, so if every name is found, Log holds no other column.
    QTest::newRow("Log") << "log.mdb"
                         << "Log" << 39;
    QTest::newRow("ColaQSLs") << "log.mdb"
                              << "ColaQSLs" << 12;
    QTest::newRow("ConfigQSL") << "config.mdb"
                               << "ConfigQSL" << 64;
    QTest::newRow("Direcc") << "direcc.mdb"
                            << "Direcc" << 12;
    QTest::newRow("vhf") << "vhf.mdb"
                         << "vhf" << 13;
}

void TstEsquema::numeroColumnas() {
    QFETCH(QString, fichero);
    QFETCH(QString, tabla);
    QFETCH(int, columnas);
    db::Database bd = abrir(*carpeta_, fichero);
    // Counts the fields the table definition reports, whatever their types.
    QCOMPARE(bd.tableDef(tabla).fields.size(), columnas);
}

void TstEsquema::columnas_data() {
    QTest::addColumn<QString>("fichero");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("columna");
    QTest::addColumn<FieldType>("tipo");
    QTest::addColumn<int>("ancho");
    // The value of the one settings row, as text; a null string where no
    // value is checked, "<null>" where the row holds none.
    QTest::addColumn<QString>("inicial");

    const QString cfg = QStringLiteral("config.mdb");
    const QString conf = QStringLiteral("Configuracion");
    const QString qsl = QStringLiteral("ConfigQSL");
    auto fila = [&](const char* nombre, const QString& fichero, const QString& tabla, const char* columna,
                    FieldType tipo, int ancho, const QString& inicial) {
        // Every row also carries its file and table, so one data set can cover several databases.
        QTest::newRow(nombre) << fichero << tabla << QString::fromLatin1(columna) << tipo << ancho << inicial;
    };
    // Options and the first start: Spanish, confirmations on changes, UTC
    // clock, and no main call sign, so the station data are asked for.
    fila("idioma", cfg, conf, "Idioma", FieldType::Integer, 0, "1");
    fila("pitido", cfg, conf, "SenyalAcustica", FieldType::Integer, 0, "2");
    fila("confirmar borrar", cfg, conf, "ConfirmacionAlBorrar", FieldType::YesNo, 0, "true");
    fila("confirmar modificar", cfg, conf, "ConfirmacionAlModificar", FieldType::YesNo, 0, "true");
    // QString() skips the value check, while "" checks that the row holds an empty string: a
    // default QString is null and a literal "" is not.
    fila("arrastre rig", cfg, conf, "ArrRig", FieldType::YesNo, 0, QString());
    fila("reloj utc", cfg, conf, "HoraUTC", FieldType::YesNo, 0, "true");
    fila("diferencia utc", cfg, conf, "DiferenciaUTC", FieldType::Integer, 0, "0");
    fila("indicativo principal", cfg, conf, "IndicativoPrincipal", FieldType::Text, 20, "");
    fila("nombre propio", cfg, conf, "Nombre", FieldType::Text, 100, "");
    fila("otros locators", cfg, conf, "OtrosLocators", FieldType::Text, 255, "");
    fila("pais secundario", cfg, conf, "DirSecPais", FieldType::Text, 50, "");
    // QSOFechaHora and PathCopia are expected to be null; filaUnicaSinNulos allows null in exactly
    // these columns and DirImagenes.
    fila("ultimo qso fecha", cfg, conf, "QSOFechaHora", FieldType::DateTime, 0, "<null>");
    fila("ultimo qso frecuencia", cfg, conf, "QSOFrecuencia", FieldType::Double, 0, "0");
    fila("ancho ventana", cfg, conf, "AnchoVentana", FieldType::Single, 0, "0");
    fila("estado reloj", cfg, conf, "EstadoReloj", FieldType::Integer, 0, "1");
    fila("pestanya datos", cfg, conf, "PestDatosDisp", FieldType::Integer, 0, "0");
    fila("tipo diagrama", cfg, conf, "TipoDiagrama", FieldType::Integer, 0, "1");
    fila("aviso cola", cfg, conf, "SacarAvisoCola", FieldType::YesNo, 0, "true");
    fila("lineas log", cfg, conf, "NroLineasLog", FieldType::Integer, 0, "60");
    fila("acceso banda", cfg, conf, "AccBanda", FieldType::Text, 50, "");
    fila("copia ruta", cfg, conf, "PathCopia", FieldType::Text, 1024, "<null>");
    fila("copia agenda", cfg, conf, "CopiarAgenda", FieldType::YesNo, 0, "true");
    fila("mapa numeros mundo", cfg, conf, "MostrarNumerosM", FieldType::Integer, 0, "0");
    // Text values are compared exactly, so the trailing period and the space are part of the
    // expected value.
    fila("mapa banda", cfg, conf, "MLBanda", FieldType::Text, 100, "2 m.");
    fila("resumen desde", cfg, conf, "ReDesdeFecha", FieldType::Text, 10, "");
    fila("resumen avisar", cfg, conf, "ReAvisar", FieldType::Integer, 0, "1");
    fila("resumen imprimir qsl", cfg, conf, "ReImprimirQSL", FieldType::Text, 1, "N");
    fila("sobre indicativo fuente", cfg, conf, "CIDIndicativoFontName", FieldType::Text, 100, "Arial");
    fila("sobre pais color", cfg, conf, "CIDPaisFontColor", FieldType::Long, 0, "0");
    fila("etiqueta nombre tamanyo", cfg, conf, "CIEDNombreFontSize", FieldType::Integer, 0, "10");
    fila("etiqueta tipo", cfg, conf, "CIEDTipoEtiq", FieldType::Integer, 0, "2");
    fila("etiqueta usuario alto", cfg, conf, "CIEDAltoEtiqU", FieldType::Single, 0, "0");
    fila("etiqueta usuario continuo", cfg, conf, "CIEDPapContinuoU", FieldType::YesNo, 0, "false");
    // QSL label settings.
    fila("qsl datos fuente", cfg, qsl, "CIEQDatosQSOFontName", FieldType::Text, 100, "Courier New");
    fila("qsl indicativo negrita", cfg, qsl, "CIEQIndicativoFontBold", FieldType::YesNo, 0, "true");
    fila("qsl tipo etiqueta", cfg, qsl, "CIEQTipoEtiq", FieldType::Integer, 0, "1");
    fila("qsl texto usuario", cfg, qsl, "CIEQTextoUsuario", FieldType::Text, 70, "");
    fila("qsl locator propio", cfg, qsl, "CIEQImprLocPropio", FieldType::Integer, 0, "2");
    fila("qsl formato", cfg, qsl, "CIEQFmtoEtiq", FieldType::Integer, 0, "0");
    // Position 7 is not compared here; medidasEtiquetaCabenEnLaHoja checks it against the sheet
    // width.
    fila("qsl posicion 7", cfg, qsl, "CIEQPosLinea7", FieldType::Double, 0, QString());
    fila("qsl orden cola", cfg, qsl, "CICQOrden", FieldType::Text, 1, "F");
    fila("qsl usuario etiquetas h", cfg, qsl, "CIEQNroEtiqHU", FieldType::Integer, 0, "0");
    // Other tables, where the values written need more than the width of a
    // log column.
    fila("cola indicativo", "log.mdb", "ColaQSLs", "Indicativo", FieldType::Text, 50, QString());
    fila("cola rst", "log.mdb", "ColaQSLs", "RST", FieldType::Text, 8, QString());
    fila("iniciales comentario", "work.mdb", "Iniciales", "Comentario", FieldType::Text, 50, QString());
    fila("activity ind usado", "work.mdb", "ActivityDX", "IndUsado", FieldType::Text, 20, QString());
    fila("tpea prefijo", "work.mdb", "TPEA", "Prefijo", FieldType::Text, 35, QString());
    fila("entidades dxcc", "log.mdb", "EntidadesDXCC", "DXCC", FieldType::Text, 4, QString());
    fila("vhf locator", "vhf.mdb", "vhf", "Locator", FieldType::Text, 6, QString());
}

// Checks type and width first and stops there when no value is given; otherwise it reads the first
// row's value.
void TstEsquema::columnas() {
    QFETCH(QString, fichero);
    QFETCH(QString, tabla);
    QFETCH(QString, columna);
    QFETCH(FieldType, tipo);
    QFETCH(int, ancho);
    QFETCH(QString, inicial);
    db::Database bd = abrir(*carpeta_, fichero);
    const db::TableDef def = bd.tableDef(tabla);
    const db::FieldDef* f = def.field(columna);
    // The message names table and column, since several files are covered by one data set.
    QVERIFY2(f, qPrintable(tabla + QLatin1Char('.') + columna));
    QCOMPARE(f->type, tipo);
    if (tipo == FieldType::Text) QCOMPARE(f->size, ancho);
    if (inicial.isNull()) return;
    const QVariant v = valorUnico(bd, tabla, columna);
    // The value's toString is compared, so a yes/no column is expected as true or false and a
    // number as its digits, for example 60 for NroLineasLog.
    QCOMPARE(v.isNull() ? QStringLiteral("<null>") : v.toString(), inicial);
}

void TstEsquema::filaUnicaSinNulos_data() {
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QStringList>("nulosPermitidos");
    // No folder chosen yet and no contact stored yet.
    QTest::newRow("Configuracion") << "Configuracion" << QStringList{"DirImagenes", "PathCopia", "QSOFechaHora"};
    // Every ConfigQSL column must hold a value.
    QTest::newRow("ConfigQSL") << "ConfigQSL" << QStringList{};
}

// The readers of the settings rows expect a value in nearly every column.
void TstEsquema::filaUnicaSinNulos() {
    QFETCH(QString, tabla);
    QFETCH(QStringList, nulosPermitidos);
    db::Database bd = abrir(*carpeta_, QStringLiteral("config.mdb"));
    // Exactly one row must be there before its columns are walked; none or a second row both fail.
    QCOMPARE(bd.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla)).toInt(), 1);
    db::Statement st(bd.connection(), QStringLiteral("SELECT * FROM %1").arg(tabla));
    QVERIFY(st.step());
    // Columns are walked by index and matched by name against the allowed list, so any column
    // beyond those in the data is checked as well.
    for (int i = 0; i < st.columnCount(); ++i)
        if (!nulosPermitidos.contains(st.columnName(i))) QVERIFY2(!st.isNull(i), qPrintable(st.columnName(i)));
}

// Labels printed from the queue before the settings dialog was ever saved
// use the shipped column measures, so they must fit the shipped sheet type.
void TstEsquema::medidasEtiquetaCabenEnLaHoja() {
    // Checks the shipped ConfigQSL row on its own, with no saved settings.
    db::Database bd = abrir(*carpeta_, QStringLiteral("config.mdb"));
    const QString sql = QStringLiteral(
        "SELECT CIEQTipoEtiq, CIEQFmtoEtiq, CIEQPosLinea1, CIEQPosLinea2, CIEQPosLinea3, CIEQPosLinea4, "
        "CIEQPosLinea5, CIEQPosLinea6, CIEQPosLinea7 FROM ConfigQSL");
    db::Statement st(bd.connection(), sql);
    QVERIFY(st.step());
    // Sheet widths keyed by label type, in the units of the position columns; a shipped type
    // outside 1 to 3 fails at the next check.
    const QHash<int, double> anchoHoja{{1, 5783.4}, {2, 3969}, {3, 5953.5}};
    const int tipo = st.value(0).toInt();
    QVERIFY(anchoHoja.contains(tipo));
    QCOMPARE(st.value(1).toInt(), 0);  // the grid format, whose first line is 45 twips in
    // The first line sits at position 0.
    QCOMPARE(st.value(2).toDouble(), 0.0);
    // k runs over query columns 3 to 8, which are PosLinea2 to PosLinea7. Each must be greater
    // than the column before it, and the message gives the index of that earlier column.
    for (int k = 3; k <= 8; ++k)
        QVERIFY2(st.value(k).toDouble() > st.value(k - 1).toDouble(), qPrintable(QString::number(k - 1)));
    // The last line starts 45 past its position, so for type 2 PosLinea7 may be at most 3924, and
    // for type 1 at most 5738.4.
    QVERIFY(45 + st.value(8).toDouble() <= anchoHoja.value(tipo));
}

void TstEsquema::ordenCampos() {
    db::Database bd = abrir(*carpeta_, QStringLiteral("config.mdb"));
    // rowid order is the order in which the rows are stored.
    db::Statement st(bd.connection(), QStringLiteral("SELECT NroOrden FROM OrdenCampos ORDER BY rowid"));
    QList<int> orden;
    while (st.step()) orden << st.value(0).toInt();
    QList<int> esperado;
    for (int n = 1; n <= 24; ++n) esperado << n;
    // The list must read 1, 2, up to 24 exactly, with no gap, duplicate or reordering.
    QCOMPARE(orden, esperado);
}

// The address book's built-in entry, which emptying the book keeps.
void TstEsquema::direccionIncorporada() {
    // The call sign is bound as a parameter. A count of exactly one also fails when the entry is
    // stored twice.
    db::Database bd = abrir(*carpeta_, QStringLiteral("direcc.mdb"));
    QCOMPARE(bd.scalar(QStringLiteral("SELECT COUNT(*) FROM Direcc WHERE Indicativo = ?"), {QStringLiteral("XX9XX")})
                 .toInt(),
             1);
}

// These checks need no windows, so the GUI-less main is enough.
QTEST_GUILESS_MAIN(TstEsquema)
#include "tst_esquema.moc"
