// The folder dialog of the logbooks and address books kept as dBase tables
// (the earlier version, URELIB, HAM, XX5XD): each source's rules from a
// table of cases, the look-up of the first rows, the address books, the
// dialog's checks of the folder, and spoilt files.

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>

#include "BasesDePrueba.h"
#include "EscritorDbf.h"
#include "ImportacionDePrueba.h"
#include "ImportacionMatada.h"
#include "ProgramFolder.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "db/Statement.h"
#include "exchange/ImportacionesDbf.h"
#include "exchange/WImportMarel.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/DriveList.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "core/Arranque.h"
#include "core/Configuracion.h"
#include "core/WEstado.h"
#include "radio/Contadores.h"
#include "reports/Diplomas.h"

namespace {

// One dBase field: name, type letter, length, decimals, and the value it holds in a plain, valid
// row.
struct Campo {
    // A bare pointer; Formatos points it into QByteArray buffers, which must outlive every use of
    // the field.
    const char* nombre;
    char tipo;
    int largo;
    int decimales;
    QVariant valor;  // of a plain, valid row
};

// The tables of the sources, each with the fields in file order and the
// values of a plain row.
const QMap<QString, QList<Campo>>& Tablas() {
    // Built once and shared; the field order is the order written into the file, which the format
    // checks in Formatos depend on.
    static const QMap<QString, QList<Campo>> tablas{
        {"Marel log",
         {{"QSL_E", 'C', 1, 0, {}}, {"QSL_R", 'C', 1, 0, {}}, {"FECHA", 'D', 8, 0, QDate(2001, 6, 2)},
          {"HORA", 'N', 4, 0, 930}, {"HORA_FIN", 'N', 4, 0, {}}, {"ESTACION", 'C', 15, 0, "EA3AAA"},
          {"SU_RST", 'C', 3, 0, "59"}, {"MI_RST", 'C', 3, 0, "57"}, {"FRECUENCIA", 'N', 10, 4, 14.2},
          {"MODO", 'C', 4, 0, "SSB"}, {"TIPO_PROPA", 'C', 3, 0, {}}, {"LOCATOR", 'C', 6, 0, {}},
          {"NOMBRE", 'C', 20, 0, {}}, {"POBLACION", 'C', 20, 0, {}}, {"OBSERVACIO", 'C', 40, 0, {}},
          {"COMPLETADO", 'C', 2, 0, {}}, {"IND_USADO", 'C', 12, 0, {}}, {"MI_LOCATOR", 'C', 6, 0, {}}}},
        {"Marel direcc",
         {{"INDICATI", 'C', 15, 0, "EA3AAA"}, {"WHO_IS_WHO", 'C', 20, 0, {}}, {"NOMBRE", 'C', 30, 0, "Pere"},
          {"DIREC_L1", 'C', 30, 0, "Carrer 1"}, {"DIREC_L2", 'C', 30, 0, {}}, {"DIREC_L3", 'C', 30, 0, {}},
          {"PAIS", 'C', 20, 0, {}}, {"NOTA", 'C', 40, 0, {}}, {"TELEFONO", 'C', 15, 0, {}}, {"FAX", 'C', 15, 0, {}}}},
        {"URELIB log",
         {{"Indicativo", 'C', 15, 0, "EA3AAA"}, {"Fecha", 'D', 8, 0, QDate(2001, 6, 2)}, {"Hora", 'C', 5, 0, "10:30"},
          {"Banda", 'N', 2, 0, 5}, {"Modo", 'N', 1, 0, 1}, {"Tx", 'C', 3, 0, "59"}, {"Rx", 'C', 3, 0, "57"},
          {"QSLE", 'L', 1, 0, false}, {"QSLR", 'L', 1, 0, false}, {"Observa", 'C', 30, 0, {}},
          {"Via", 'C', 12, 0, {}}, {"Nombre", 'C', 20, 0, {}}, {"Locator", 'C', 6, 0, {}},
          {"Zona", 'C', 2, 0, {}}, {"Conti", 'C', 2, 0, {}}, {"Estado", 'C', 6, 0, {}},
          {"Numero", 'N', 6, 0, 1}, {"Pais", 'C', 20, 0, {}}, {"Iota", 'C', 6, 0, {}}}},
        {"URELIB agenda",
         {{"Age1", 'C', 15, 0, "EA3AAA"}, {"Age2", 'C', 30, 0, "Pere"}, {"Age3", 'C', 30, 0, "Carrer 1"},
          {"Age4", 'C', 10, 0, {}}, {"Age5", 'C', 30, 0, {}}, {"Age6", 'C', 20, 0, {}}, {"Age7", 'C', 15, 0, {}},
          {"Age8", 'C', 40, 0, {}}, {"Age9", 'C', 30, 0, {}}, {"Age10", 'C', 5, 0, {}}}},
        {"HAM log",
         {{"INDICATIVO", 'C', 15, 0, "EA3AAA"}, {"OBSERVA", 'C', 30, 0, {}}, {"FECHA", 'D', 8, 0, QDate(2001, 6, 2)},
          {"HORA", 'C', 5, 0, "10:30"}, {"TX", 'C', 3, 0, "59"}, {"RX", 'C', 3, 0, "57"},
          {"BANDA", 'C', 10, 0, "14.2"}, {"MODO", 'C', 5, 0, "SSB"}, {"QSL_S", 'L', 1, 0, false},
          {"QSL_R", 'L', 1, 0, false}, {"VIA", 'C', 12, 0, {}}, {"PROPA", 'C', 5, 0, {}},
          {"LOCATOR", 'C', 6, 0, {}}}},
        {"HAM agenda",
         {{"AGE1", 'C', 15, 0, "EA3AAA"}, {"AGE2", 'C', 30, 0, "Pere"}, {"AGE3", 'C', 30, 0, "Carrer 1"},
          {"AGE4", 'C', 30, 0, {}}, {"AGE5", 'C', 30, 0, {}}, {"AGE6", 'C', 20, 0, {}}, {"AGE7", 'C', 15, 0, {}},
          {"AGE8", 'C', 40, 0, {}}}},
        {"2m dat",
         {{"WAE", 'C', 4, 0, "DL"}, {"CALL", 'C', 15, 0, "DL1ABC"}, {"Datum", 'D', 8, 0, QDate(2001, 6, 2)},
          {"Time", 'N', 4, 0, 930}, {"Mode", 'C', 4, 0, "SSB"}, {"QSL", 'C', 3, 0, {}}, {"Prop", 'C', 3, 0, {}},
          {"Loc", 'C', 6, 0, "JO31AB"}, {"Name", 'C', 20, 0, {}}, {"Dok", 'C', 5, 0, {}}}},
        {"2m qso",
         {{"Call", 'C', 15, 0, "DL2XYZ"}, {"Datum", 'D', 8, 0, QDate(2001, 6, 3)}, {"Time", 'N', 4, 0, 1415},
          {"Mode", 'C', 4, 0, "CW"}, {"Prop", 'C', 3, 0, {}}}},
        {"6m dat",
         {{"DXCC", 'C', 4, 0, "DL"}, {"CALL", 'C', 15, 0, "DL1ABC"}, {"Datum", 'D', 8, 0, QDate(2001, 6, 2)},
          {"Time", 'N', 4, 0, 930}, {"Mode", 'C', 4, 0, "SSB"}, {"QSL", 'C', 3, 0, {}}, {"Prop", 'C', 3, 0, {}},
          {"Loc", 'C', 6, 0, "JO31AB"}}},
        {"6m qso",
         {{"Call", 'C', 15, 0, "DL2XYZ"}, {"Datum", 'D', 8, 0, QDate(2001, 6, 3)}, {"Time", 'N', 4, 0, 1415},
          {"Mode", 'C', 4, 0, "CW"}, {"Prop", 'C', 3, 0, {}}}},
    };
    return tablas;
}

// Where each table lives in the source's folder, and the source's code.
struct Sitio {
    // File name inside the source's folder; "Marel log", "URELIB log" and "HAM log" all write
    // log.dbf, so in one folder they replace each other.
    const char* fichero;
    // The source code Aceptar uses to pick the menu command.
    const char* programa;
};
Sitio SitioDe(const QString& tabla) {
    // Built once; value() for a name not listed gives a Sitio whose two pointers are null.
    static const QMap<QString, Sitio> sitios{
        {"Marel log", {"log.dbf", "Marel"}},         {"Marel direcc", {"direcc.dbf", "Marel"}},
        {"URELIB log", {"log.dbf", "URELIB"}},       {"URELIB agenda", {"agenda.dbf", "URELIB"}},
        {"HAM log", {"log.dbf", "HAM"}},             {"HAM agenda", {"agenda.dbf", "HAM"}},
        {"2m dat", {"calls.dat", "XX5XD"}},          {"2m qso", {"calls.qso", "XX5XD"}},
        {"6m dat", {"6mcalls.dat", "XX5XD"}},        {"6m qso", {"6mcalls.qso", "XX5XD"}},
    };
    return sitios.value(tabla);
}

// A table with one row per map of values (the plain row's where a map says
// nothing); `campos` may rename or drop fields.
EscritorDbf Tabla(const QString& nombre, const QList<QVariantMap>& filas, QList<Campo> campos = {}) {
    // Without a field list the table's own list is used; passing one lets a test rename, reorder,
    // widen or add fields.
    if (campos.isEmpty()) campos = Tablas()[nombre];
    EscritorDbf t;
    // Fields are declared in list order, so a swapped list gives a file whose layout differs from
    // the plain one.
    for (const Campo& c : campos) t.campo(QLatin1String(c.nombre), c.tipo, c.largo, c.decimales);
    for (const QVariantMap& fila : filas) {
        QVariantList valores;
        // A key present in the row map wins even when its value is null: {"HORA", nada} writes an
        // empty HORA where the plain row has 930, while keys naming no field are ignored.
        for (const Campo& c : campos) valores << fila.value(QLatin1String(c.nombre), c.valor);
        t.registro(valores);
    }
    return t;
}

// n empty maps, each of which becomes a plain row.
QList<QVariantMap> Filas(int n) {
    QList<QVariantMap> filas;
    for (int i = 0; i < n; ++i) filas << QVariantMap{};
    return filas;
}

// Looks up a message text by key in the current language.
QString T(const char* clave) { return ObtenerTexto(QLatin1String(clave)); }

// Every row of the log, of the counters and of the address book, to show
// that a run changed nothing.
QString Volcado() {
    // Concatenates every column of every row of four queries, each with a fixed order, so
    // comparing two dumps shows whether a run changed the log, its locator and entity counters, or
    // the address book.
    QString v;
    for (auto [base, consulta] :
         {std::pair{&BDLog, "SELECT * FROM Log ORDER BY NroRegistro"},
          std::pair{&BDLog, "SELECT * FROM locators ORDER BY 1, 2, 3"},
          std::pair{&BDLog, "SELECT * FROM EntidadesDXCC ORDER BY 1, 2, 3"},
          std::pair{&BDDirecc, "SELECT rowid, * FROM Direcc ORDER BY rowid"}}) {
        // The address book is queried with its rowid, so two rows whose values are equal still
        // show as separate rows.
        db::Statement st(base->connection(), QLatin1String(consulta));
        while (st.step()) {
            // Values are joined with '|' and rows end with a newline.
            for (int i = 0; i < st.columnCount(); ++i) v += st.value(i).toString() + QLatin1Char('|');
            v += QLatin1Char('\n');
        }
    }
    return v;
}

// Counts every address row, the built-in XX9XX entry included.
int Direcciones() { return BDDirecc.scalar(QStringLiteral("SELECT COUNT(*) FROM Direcc")).toInt(); }

// Returns the nth address after XX9XX is left out, in insertion order, as twelve texts; a null
// column reads "<null>", which keeps it apart from an empty text.
QStringList Direccion(int n) {
    db::Statement st(BDDirecc.connection(), QStringLiteral("SELECT Indicativo, Nombre, QSQ, Linea1, Linea2, Linea3, "
                                                           "Pais, Nota, Telefono, Fax, CorreoE, URL FROM Direcc "
                                                           "WHERE Indicativo <> 'XX9XX' ORDER BY rowid LIMIT 1 OFFSET ?"));
    st.bind(1, n);
    QStringList c;
    // An n past the last row gives an empty list.
    if (st.step())
        for (int i = 0; i < 12; ++i) c << (st.value(i).isNull() ? QStringLiteral("<null>") : st.value(i).toString());
    return c;
}


}  // namespace

// Drives WImportMarel for each dBase source through its menu command, with HOME, WINEPREFIX and
// the drive list pointed into a temporary folder.
class TstImportMarel : public QObject {
    Q_OBJECT

    EntornoImportacion e_;
    // Rebuilt in init and deleted in cleanup, so each test and data row starts with empty folders.
    std::unique_ptr<QTemporaryDir> ficheros_;
    // The caller's HOME and WINEPREFIX, saved by init and put back by cleanup.
    QByteArray home_, wine_;

    // Creates the subfolder if it is missing; the default name means repeated calls in one test
    // share one folder.
    QString Carpeta(const QString& nombre = QStringLiteral("fuente")) {
        const QString c = ficheros_->filePath(nombre);
        QDir().mkpath(c);
        return c;
    }
    // Writes the table under the file name the source expects, replacing any file already there.
    void Poner(const QString& carpeta, const QString& tabla, const EscritorDbf& t) {
        t.guardar(QDir(carpeta).filePath(QLatin1String(SitioDe(tabla).fichero)));
    }
    void Quitar(const QString& carpeta, const char* fichero) { QFile::remove(QDir(carpeta).filePath(fichero)); }

    // Opens the dialog for the source through its menu command, points it at
    // the folder, lets `antes` work it and presses Aceptar under the guard.
    WImportMarel& Aceptar(const QString& programa, const QString& carpeta,
                          const std::function<void(WImportMarel&)>& antes = {}) {
        // Maps each source code to its menu handler, so every test opens the dialog the way the
        // menu does.
        static const QMap<QString, void (*)()> comandos{{"Marel", ImportXX9XXLOG_Click},
                                                        {"URELIB", ImportURELIB_Click},
                                                        {"HAM", ImportHAM_Click},
                                                        {"XX5XD", ImportXX5XD_Click}};
        // The handler opens the dialog and picks its default folder, which the next line then
        // replaces.
        comandos[programa]();
        WImportMarel& w = vb::Instance<WImportMarel>();
        w.DLB->SetPath(carpeta);
        // Runs before Aceptar, e.g. to untick a box in Ficheros.
        if (antes) antes(w);
        // Cleared here so Textos returns only what the press of Aceptar raises.
        e_.mensajes.clear();
        vb::RunGuarded([&w] { w.BAceptar_Click(); });
        return w;
    }
    QStringList Textos() const { return e_.Textos(); }
    static QStringList OK() { return {T("ImportOK")}; }

private slots:
    void init() {
        ficheros_ = std::make_unique<QTemporaryDir>();
        // The user's own folders are out of reach.
        home_ = qgetenv("HOME");
        wine_ = qgetenv("WINEPREFIX");
        // With HOME moved into the temporary folder, Dialogo's folder search under the home folder
        // sees only folders the test made.
        qputenv("HOME", Carpeta(QStringLiteral("casa")).toLocal8Bit());
        qputenv("WINEPREFIX", Carpeta(QStringLiteral("wine")).toLocal8Bit());
        // The drive list holds the temporary folder and the redirected home folder.
        vb::SetDriveProvider([this] { return QStringList{ficheros_->path(), QDir::homePath()}; });
        e_.Abrir();
        CargarListasTablas();
    }
    void cleanup() {
        e_.Cerrar();
        vb::SetDriveProvider({});
        qputenv("HOME", home_);
        // qgetenv gives an empty array for an unset variable, so an empty saved value restores
        // WINEPREFIX as unset.
        if (wine_.isEmpty())
            qunsetenv("WINEPREFIX");
        else
            qputenv("WINEPREFIX", wine_);
        // Deleting the folder last removes every table the test wrote.
        ficheros_.reset();
    }

    // Each source's rules, one row each: the table and the fields that
    // differ from its plain row, and the columns of the contact it gives.
    void Reglas_data() {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QVariantMap>("campos");
        QTest::addColumn<QVariantMap>("esperado");
        // A null value: in a row map it writes an empty field, and in an expected map it stands
        // for a null column.
        const QVariant nada;
        auto fila = [](const char* nombre, const char* tabla, const QVariantMap& c, const QVariantMap& e) {
            QTest::newRow(nombre) << QString(tabla) << c << e;
        };
        // The earlier version.
        fila("Marel plain", "Marel log", {},
             {{"FechaHora", Momento(2001, 6, 2, 9, 30)}, {"HoraFin", Momento(2001, 6, 2)}, {"Estacion", "EA3AAA"},
              {"SuRST", "59"}, {"MiRST", "57"}, {"Frecuencia", 14.2}, {"Modo", "SSB"}, {"SWL", false},
              {"FrecDown", 0.0}, {"Random", false}, {"CodDXCC", 0}, {"QSLManager", ""}, {"Diploma1", nada},
              {"Completado", ""}});
        // 2400 on 31 December gives midnight of 1 January of the next year.
        fila("Marel 2400 on new year's eve", "Marel log", {{"HORA", 2400}, {"FECHA", QDate(1999, 12, 31)}},
             {{"FechaHora", Momento(2000, 1, 1)}});
        fila("Marel hora 0", "Marel log", {{"HORA", 0}}, {{"FechaHora", Momento(2001, 6, 2)}});
        // 2575 has 75 minutes, so the start falls back to midnight of the row's date.
        fila("Marel time that is no time", "Marel log", {{"HORA", 2575}}, {{"FechaHora", Momento(2001, 6, 2)}});
        fila("Marel no time", "Marel log", {{"HORA", nada}}, {{"FechaHora", Momento(2001, 6, 2)}});
        // With no date the start is 2000-01-01 at midnight, its HORA of 1200 left out, while the
        // end keeps 13:00 on that day.
        fila("Marel empty date", "Marel log", {{"FECHA", nada}, {"HORA", 1200}, {"HORA_FIN", 1300}},
             {{"FechaHora", Momento(2000, 1, 1)}, {"HoraFin", Momento(2000, 1, 1, 13, 0)}});
        fila("Marel end", "Marel log", {{"HORA_FIN", 945}}, {{"HoraFin", Momento(2001, 6, 2, 9, 45)}});
        // An end of 2400 gives midnight of the next day.
        fila("Marel end 2400", "Marel log", {{"HORA_FIN", 2400}}, {{"HoraFin", Momento(2001, 6, 3)}});
        fila("Marel end that is no time", "Marel log", {{"HORA_FIN", 1990}}, {{"HoraFin", Momento(2001, 6, 2)}});
        // deliberate mend: a valid end earlier than the start lies on the next day
        fila("Marel end past midnight", "Marel log", {{"HORA", 2350}, {"HORA_FIN", 10}},
             {{"FechaHora", Momento(2001, 6, 2, 23, 50)}, {"HoraFin", Momento(2001, 6, 3, 0, 10)}});
        // Only the upper-case SWL sets the SWL flag and empties the mode; "swl" stays the mode.
        fila("Marel SWL", "Marel log", {{"MODO", "SWL"}}, {{"Modo", ""}, {"SWL", true}});
        fila("Marel swl in lower case", "Marel log", {{"MODO", "swl"}}, {{"Modo", "swl"}, {"SWL", false}});
        // Y and S both give SI and N gives NO; any other value, lower case included, is stored as
        // it stands.
        fila("Marel completed Y", "Marel log", {{"COMPLETADO", "Y"}}, {{"Completado", "SI"}});
        fila("Marel completed S", "Marel log", {{"COMPLETADO", "S"}}, {{"Completado", "SI"}});
        fila("Marel completed N", "Marel log", {{"COMPLETADO", "N"}}, {{"Completado", "NO"}});
        fila("Marel completed n kept", "Marel log", {{"COMPLETADO", "n"}}, {{"Completado", "n"}});
        fila("Marel completed ? kept", "Marel log", {{"COMPLETADO", "?"}}, {{"Completado", "?"}});
        fila("Marel texts", "Marel log",
             {{"QSL_E", "B"}, {"QSL_R", "D"}, {"TIPO_PROPA", "ES"}, {"LOCATOR", "JN11CK"}, {"NOMBRE", "Pere"},
              {"POBLACION", "Reus"}, {"OBSERVACIO", "nice"}, {"IND_USADO", "EA3ZZZ"}, {"MI_LOCATOR", "JN01AA"}},
             {{"QSLE", "B"}, {"QSLR", "D"}, {"TipoPropa", "ES"}, {"Locator", "JN11CK"}, {"Nombre", "Pere"},
              {"Poblacion", "Reus"}, {"Observacio", "nice"}, {"IndUsado", "EA3ZZZ"}, {"MiLocator", "JN01AA"}});
        // The base call is that of the normalised call.
        fila("Marel portable call", "Marel log", {{"ESTACION", "ea3aaa p"}},
             {{"Estacion", "ea3aaa/p"}, {"SoloIndicativo", "ea3aaa"}});
        // URELIB
        fila("URELIB plain", "URELIB log", {},
             {{"FechaHora", Momento(2001, 6, 2, 10, 30)}, {"HoraFin", Momento(2001, 6, 2)}, {"Frecuencia", 14.0},
              {"Modo", "SSB"}, {"TipoPropa", ""}, {"QSLE", ""}, {"IndUsado", ""}, {"ZonaCQ", 0}, {"Continente", ""},
              {"Diploma1", ""}, {"ZonaITU", nada}});
        // "24:00" moves the start to midnight of the next day, while HoraFin stays at midnight of
        // the row's date.
        fila("URELIB 24:00 on new year's eve", "URELIB log", {{"Hora", "24:00"}, {"Fecha", QDate(1999, 12, 31)}},
             {{"FechaHora", Momento(2000, 1, 1)}, {"HoraFin", Momento(1999, 12, 31)}});
        // A time with hour 25 and minute 70 falls back to midnight of the date.
        fila("URELIB impossible time", "URELIB log", {{"Hora", "25:70"}}, {{"FechaHora", Momento(2001, 6, 2)}});
        fila("URELIB empty time", "URELIB log", {{"Hora", nada}}, {{"FechaHora", Momento(2001, 6, 2)}});
        // Band code 13 gives 1296 MHz and code 8 gives 3.7 MHz.
        fila("URELIB band 13", "URELIB log", {{"Banda", 13}}, {{"Frecuencia", 1296.0}});
        fila("URELIB band 8", "URELIB log", {{"Banda", 8}}, {{"Frecuencia", 3.7}});
        // deliberate mend: codes outside the tables read no memory past them
        fila("URELIB band 14", "URELIB log", {{"Banda", 14}}, {{"Frecuencia", 0.0}});
        fila("URELIB band 99", "URELIB log", {{"Banda", 99}}, {{"Frecuencia", 0.0}});
        // Mode code 9 gives no mode and no propagation.
        fila("URELIB mode 9", "URELIB log", {{"Modo", 9}}, {{"Modo", ""}, {"TipoPropa", ""}});
        fila("URELIB mode 6", "URELIB log", {{"Modo", 6}}, {{"Modo", "SSTV"}});
        // Mode code 7 is satellite: its propagation is SAT and its mode depends on the sent
        // report, "599" and "591" giving CW, "59", "5/9" and "059" giving SSB.
        fila("URELIB satellite CW", "URELIB log", {{"Modo", 7}, {"Tx", "599"}}, {{"Modo", "CW"}, {"TipoPropa", "SAT"}});
        fila("URELIB satellite 59", "URELIB log", {{"Modo", 7}, {"Tx", "59"}}, {{"Modo", "SSB"}, {"TipoPropa", "SAT"}});
        fila("URELIB satellite 5/9", "URELIB log", {{"Modo", 7}, {"Tx", "5/9"}}, {{"Modo", "SSB"}, {"TipoPropa", "SAT"}});
        fila("URELIB satellite 059", "URELIB log", {{"Modo", 7}, {"Tx", "059"}}, {{"Modo", "SSB"}});
        fila("URELIB satellite 591", "URELIB log", {{"Modo", 7}, {"Tx", "591"}}, {{"Modo", "CW"}});
        // A sent card with Via URE gives B, and the route is added to the note after a blank: "ok
        // (QSL via URE)".
        fila("URELIB card via the bureau", "URELIB log", {{"QSLE", true}, {"Via", "URE"}, {"Observa", "ok"}},
             {{"QSLE", "B"}, {"QSLR", ""}, {"Observacio", "ok (QSL via URE)"}});
        // A received card via any other route gives D, and with an empty note the text starts at
        // the parenthesis.
        fila("URELIB card direct", "URELIB log", {{"QSLR", true}, {"Via", "EA3XX"}},
             {{"QSLE", ""}, {"QSLR", "D"}, {"Observacio", "(QSL via EA3XX)"}});
        // A card with no route gives D and adds nothing to the note.
        fila("URELIB card without route", "URELIB log", {{"QSLE", true}}, {{"QSLE", "D"}, {"Observacio", ""}});
        fila("URELIB zone", "URELIB log", {{"Zona", "14"}, {"Conti", "EU"}}, {{"ZonaCQ", 14}, {"Continente", "EU"}});
        // A zone that is no number gives CQ zone 0.
        fila("URELIB zone not a number", "URELIB log", {{"Zona", "X4"}}, {{"ZonaCQ", 0}});
        // With slot 4 named TPEA, the Estado of an EH or AO call goes to Diploma4; with slot 5
        // named WAS, that of an AL, KH or W call goes to Diploma5.
        fila("URELIB province of EH", "URELIB log", {{"Indicativo", "EH3AAA"}, {"Estado", "B"}},
             {{"Diploma4", "B"}, {"Diploma5", ""}});
        fila("URELIB province of AO", "URELIB log", {{"Indicativo", "AO3AAA"}, {"Estado", "B"}}, {{"Diploma4", "B"}});
        fila("URELIB state of AL", "URELIB log", {{"Indicativo", "AL7X"}, {"Estado", "AK"}},
             {{"Diploma5", "AK"}, {"Diploma4", ""}});
        fila("URELIB state of KH", "URELIB log", {{"Indicativo", "KH6XX"}, {"Estado", "HI"}}, {{"Diploma5", "HI"}});
        fila("URELIB state of W", "URELIB log", {{"Indicativo", "W1AW"}, {"Estado", "CT"}}, {{"Diploma5", "CT"}});
        // An AP call fills neither slot.
        fila("URELIB nothing for AP", "URELIB log", {{"Indicativo", "AP2XX"}, {"Estado", "PB"}},
             {{"Diploma4", ""}, {"Diploma5", ""}});
        // A lower-case call fills neither slot, even with an Estado.
        fila("URELIB lower-case call", "URELIB log", {{"Indicativo", "ea3aaa"}, {"Estado", "B"}},
             {{"Diploma4", ""}, {"Diploma5", ""}});
        // HAM
        fila("HAM plain", "HAM log", {},
             {{"FechaHora", Momento(2001, 6, 2, 10, 30)}, {"HoraFin", Momento(2001, 6, 2)}, {"Frecuencia", 14.2},
              {"Modo", "SSB"}, {"Nombre", ""}, {"Continente", nada}});
        // HAM treats "24:00" as URELIB does: start on the next day, end on the row's date.
        fila("HAM 24:00", "HAM log", {{"HORA", "24:00"}, {"FECHA", QDate(1999, 12, 31)}},
             {{"FechaHora", Momento(2000, 1, 1)}, {"HoraFin", Momento(1999, 12, 31)}});
        // A time without a colon falls back to midnight.
        fila("HAM time without colon", "HAM log", {{"HORA", "1230"}}, {{"FechaHora", Momento(2001, 6, 2)}});
        fila("HAM empty time", "HAM log", {{"HORA", nada}}, {{"FechaHora", Momento(2001, 6, 2)}});
        // AMTOR becomes AMTO and PR becomes PKT; the lower-case "pr" is kept as it is.
        fila("HAM AMTOR", "HAM log", {{"MODO", "AMTOR"}}, {{"Modo", "AMTO"}});
        fila("HAM PR", "HAM log", {{"MODO", "PR"}}, {{"Modo", "PKT"}});
        fila("HAM pr kept", "HAM log", {{"MODO", "pr"}}, {{"Modo", "pr"}});
        fila("HAM band 144", "HAM log", {{"BANDA", "144"}}, {{"Frecuencia", 144.0}});
        // The leading number of the band text is taken, "14.025 SSB" giving 14.025; text with no
        // number gives 0.
        fila("HAM band with text", "HAM log", {{"BANDA", "14.025 SSB"}}, {{"Frecuencia", 14.025}});
        fila("HAM band no number", "HAM log", {{"BANDA", "VHF"}}, {{"Frecuencia", 0.0}});
        // Sent and received cards via URE both give B.
        fila("HAM card via the bureau", "HAM log", {{"QSL_S", true}, {"QSL_R", true}, {"VIA", "URE"}},
             {{"QSLE", "B"}, {"QSLR", "B"}});
        // Via "ure" in lower case counts as direct, giving D.
        fila("HAM card direct", "HAM log", {{"QSL_S", true}, {"VIA", "ure"}}, {{"QSLE", "D"}, {"QSLR", ""}});
        // An unsent card leaves QSLE empty whatever the route.
        fila("HAM card not sent", "HAM log", {{"QSL_S", false}, {"VIA", "URE"}}, {{"QSLE", ""}});
        // The code is trimmed and matched in upper case only, so " AU  " gives AUR and "au" gives
        // nothing.
        fila("HAM AU with blanks", "HAM log", {{"PROPA", " AU  "}}, {{"TipoPropa", "AUR"}});
        fila("HAM au in lower case", "HAM log", {{"PROPA", "au"}}, {{"TipoPropa", ""}});
        fila("HAM TRO", "HAM log", {{"PROPA", "TRO"}}, {{"TipoPropa", "TR"}});
        fila("HAM RL", "HAM log", {{"PROPA", "RL"}}, {{"TipoPropa", "EME"}});
        fila("HAM SA", "HAM log", {{"PROPA", "SA"}}, {{"TipoPropa", "SAT"}});
        // RS and ES come through unchanged, while an unknown code such as XY gives nothing.
        fila("HAM RS of the program's list", "HAM log", {{"PROPA", "RS"}}, {{"TipoPropa", "RS"}});
        fila("HAM code of the program's list", "HAM log", {{"PROPA", "ES"}}, {{"TipoPropa", "ES"}});
        fila("HAM unknown code", "HAM log", {{"PROPA", "XY"}}, {{"TipoPropa", ""}});
        fila("HAM texts", "HAM log", {{"OBSERVA", "hello"}, {"LOCATOR", "JN11CK"}, {"TX", "599"}},
             {{"Observacio", "hello"}, {"Locator", "JN11CK"}, {"SuRST", "599"}});
        // XX5XD, first tables
        fila("2m plain", "2m dat", {},
             {{"FechaHora", Momento(2001, 6, 2)}, {"HoraFin", Momento(2001, 6, 2)}, {"Frecuencia", 144.0},
              {"Modo", "SSB"}, {"Locator", "JO31AB"}, {"QSLE", ""}, {"Observacio", ""}, {"SuRST", ""}});
        // Only "QSL" in upper case marks both cards B.
        fila("2m card", "2m dat", {{"QSL", "QSL"}}, {{"QSLE", "B"}, {"QSLR", "B"}});
        fila("2m card in lower case", "2m dat", {{"QSL", "qsl"}}, {{"QSLE", ""}, {"QSLR", ""}});
        // AE, AU and EM become AUE, AUR and EME; "em" and TR are kept as they stand.
        fila("2m AE", "2m dat", {{"Prop", "AE"}}, {{"TipoPropa", "AUE"}});
        fila("2m AU", "2m dat", {{"Prop", "AU"}}, {{"TipoPropa", "AUR"}});
        fila("2m EM", "2m dat", {{"Prop", "EM"}}, {{"TipoPropa", "EME"}});
        fila("2m em kept", "2m dat", {{"Prop", "em"}}, {{"TipoPropa", "em"}});
        fila("2m TR kept", "2m dat", {{"Prop", "TR"}}, {{"TipoPropa", "TR"}});
        // A district goes into the note as "DOK: " and its code; a blank district leaves the note
        // empty.
        fila("2m district", "2m dat", {{"Dok", "B12"}, {"Name", "Hans"}}, {{"Observacio", "DOK: B12"}, {"Nombre", "Hans"}});
        fila("2m blank district", "2m dat", {{"Dok", "   "}}, {{"Observacio", ""}});
        // A row with no date is stored on 2000-01-01.
        fila("2m no date", "2m dat", {{"Datum", nada}}, {{"FechaHora", Momento(2000, 1, 1)}});
        // The call is cut at its first slash, "DL1ABC///P" becoming "DL1ABC".
        fila("2m call cut", "2m dat", {{"CALL", "DL1ABC///P"}}, {{"Estacion", "DL1ABC"}, {"SoloIndicativo", "DL1ABC"}});
        fila("6m plain", "6m dat", {},
             {{"FechaHora", Momento(2001, 6, 2, 9, 30)}, {"HoraFin", Momento(2001, 6, 2)}, {"Frecuencia", 50.0},
              {"Locator", "JO31AB"}, {"Nombre", ""}, {"Observacio", ""}});
        // Unlike the 2 m table, the 6 m first table's time is used: 1415 gives 14:15.
        fila("6m time 1415", "6m dat", {{"Time", 1415}}, {{"FechaHora", Momento(2001, 6, 2, 14, 15)}});
        fila("6m no time", "6m dat", {{"Time", nada}}, {{"FechaHora", Momento(2001, 6, 2)}});
        fila("6m no date nor time", "6m dat", {{"Time", nada}, {"Datum", nada}}, {{"FechaHora", Momento(2000, 1, 1)}});
        // XX5XD, second tables: call, date, time, mode and propagation only.
        fila("2m second table", "2m qso", {{"Prop", "AU"}},
             {{"Estacion", "DL2XYZ"}, {"FechaHora", Momento(2001, 6, 3)}, {"Frecuencia", 144.0}, {"Modo", "CW"},
              {"TipoPropa", "AUR"}, {"Locator", ""}, {"QSLE", ""}, {"Observacio", ""}, {"Nombre", ""}});
        // The 6 m second table does use its time, 1415 giving 14:15, at 50 MHz.
        fila("6m second table", "6m qso", {},
             {{"FechaHora", Momento(2001, 6, 3, 14, 15)}, {"Frecuencia", 50.0}, {"Locator", ""}});
    }
    void Reglas() {
        QFETCH(QString, tabla);
        QFETCH(QVariantMap, campos);
        QFETCH(QVariantMap, esperado);
        // Slot 4 is "TPEA" and slot 5 "WAS", the others free.
        BDConfig.execute(QStringLiteral(
            "UPDATE Diplomas SET DescCorta = CASE Numero WHEN 4 THEN 'TPEA' WHEN 5 THEN 'WAS' ELSE '' END"));
        // The new slot names only take effect after the awards are loaded again.
        CargarDiplomas();
        const QString carpeta = Carpeta();
        const bool segunda = tabla.endsWith(QLatin1String("qso"));
        const QString banda = tabla.left(2);
        // A first-table row under test gets an empty partner table, because XX5XD needs both
        // tables of its pair.
        if (tabla.endsWith(QLatin1String("dat"))) {
            Poner(carpeta, tabla, Tabla(tabla, {campos}));
            Poner(carpeta, banda + QStringLiteral(" qso"), Tabla(banda + QStringLiteral(" qso"), {}));
        } else if (segunda) {
            Poner(carpeta, banda + QStringLiteral(" dat"), Tabla(banda + QStringLiteral(" dat"), {{}}));
            Poner(carpeta, tabla, Tabla(tabla, {campos}));
        } else {
            Poner(carpeta, tabla, Tabla(tabla, {campos}));
        }
        Aceptar(QLatin1String(SitioDe(tabla).programa), carpeta);
        QCOMPARE(Textos(), OK());
        QCOMPARE(Contactos(), segunda ? 2 : 1);
        CompararContacto(Contacto(segunda ? 1 : 0), esperado);
        // The counters after the run must match a recount.
        QCOMPARE(Recuento(), Contadores());
    }

    // A date that is no calendar date, junk or an impossible day, refuses
    // the file with one message naming the file, the contact, the field and
    // the value, in every source; nothing is stored. (A blank date is the
    // earlier version's and XX5XD's contact without a date.)
    void FechaIlegible_data() {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("contacto");
        // Two bad values: one has letters inside the date, the other is 30 February.
        for (const char* valor : {"2003XX10", "20030230"}) {
            auto fila = [valor](const char* tabla, const char* campo, int contacto) {
                QTest::addRow("%s %s", tabla, valor) << QString(tabla) << QString(campo) << QString(valor) << contacto;
            };
            // The bad value sits in the second of three rows, contact 2.
            fila("Marel log", "FECHA", 2);
            fila("URELIB log", "Fecha", 2);
            fila("HAM log", "FECHA", 2);
            fila("2m dat", "Datum", 2);
            // In the 2 m second table the bad row is contact 3, because the one plain row of the
            // first table is counted before it.
            fila("2m qso", "Datum", 3);
            fila("6m dat", "Datum", 2);
        }
    }
    void FechaIlegible() {
        QFETCH(QString, tabla);
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(int, contacto);
        const QString carpeta = Carpeta();
        const QString programa = QLatin1String(SitioDe(tabla).programa);
        QList<QVariantMap> filas = Filas(3);
        // The bad text is written into the date field as it stands.
        filas[1].insert(campo, valor);
        Poner(carpeta, tabla, Tabla(tabla, filas));
        // XX5XD also gets the other table of the pair with one plain row, so the run reaches the
        // date check.
        if (programa == QLatin1String("XX5XD")) {
            const QString otra = tabla.left(2) + (tabla.endsWith(QLatin1String("qso")) ? " dat" : " qso");
            Poner(carpeta, otra, Tabla(otra, Filas(1)));
        }
        const QString antes = Volcado();
        Aceptar(programa, carpeta);
        // A single message, with no question and no ImportOK.
        QCOMPARE(e_.mensajes.size(), 1);
        const QString texto = e_.mensajes[0].text;
        // The contact number must appear between blanks, so " 2 " does not match a digit inside
        // another number.
        QVERIFY2(texto.contains(QLatin1Char(' ') + QString::number(contacto) + QLatin1Char(' ')), qPrintable(texto));
        for (const QString& parte :
             {campo, valor, QString(programa == QLatin1String("XX5XD") ? "calls.dat" : "log.dbf")})
            QVERIFY2(texto.contains(parte), qPrintable(texto));
        QVERIFY(!texto.contains(T("ImportOK")));
        // The refusal keeps earlier rows of the same file out of the log too.
        QCOMPARE(Volcado(), antes);
    }

    // The look-up of the first rows, for every source: a log imported once
    // asks (No leaves the log as it was), so does a one-row log, and a log
    // whose second row is new does not ask. The rows differ where the
    // source's rules turn two values into one (a 2400 start, the cut call,
    // the renamed modes).
    void YaImportado_data() {
        QTest::addColumn<QString>("tabla");
        // The row every case repeats; it holds the value that the source's rules turn into the
        // same stored contact.
        QTest::addColumn<QVariantMap>("fila");
        // The field that holds the call, changed to make a row new.
        QTest::addColumn<QString>("campoNuevo");
        QTest::newRow("Marel") << "Marel log" << QVariantMap{} << "ESTACION";
        QTest::newRow("Marel SWL") << "Marel log" << QVariantMap{{"MODO", "SWL"}} << "ESTACION";
        QTest::newRow("Marel 2400") << "Marel log" << QVariantMap{{"HORA", 2400}} << "ESTACION";
        QTest::newRow("Marel no time") << "Marel log" << QVariantMap{{"HORA", 2575}} << "ESTACION";
        QTest::newRow("URELIB") << "URELIB log" << QVariantMap{} << "Indicativo";
        QTest::newRow("URELIB 24:00") << "URELIB log" << QVariantMap{{"Hora", "24:00"}} << "Indicativo";
        QTest::newRow("URELIB satellite") << "URELIB log" << QVariantMap{{"Modo", 7}, {"Tx", "599"}} << "Indicativo";
        QTest::newRow("HAM") << "HAM log" << QVariantMap{} << "INDICATIVO";
        QTest::newRow("HAM AMTOR") << "HAM log" << QVariantMap{{"MODO", "AMTOR"}} << "INDICATIVO";
        QTest::newRow("HAM 24:00") << "HAM log" << QVariantMap{{"HORA", "24:00"}} << "INDICATIVO";
        QTest::newRow("2m") << "2m dat" << QVariantMap{} << "CALL";
        QTest::newRow("2m cut call") << "2m dat" << QVariantMap{{"CALL", "DL1ABC///P"}} << "CALL";
        QTest::newRow("6m") << "6m dat" << QVariantMap{} << "CALL";
    }
    void YaImportado() {
        QFETCH(QString, tabla);
        QFETCH(QVariantMap, fila);
        QFETCH(QString, campoNuevo);
        const QString programa = QLatin1String(SitioDe(tabla).programa);
        const QString carpeta = Carpeta();
        const bool vhf = programa == QLatin1String("XX5XD");
        const QString segunda = tabla.left(2) + QStringLiteral(" qso");
        // Writes the log, and for XX5XD a one-row second table, whose contact adds one per run.
        auto poner = [&](const QList<QVariantMap>& filas) {
            Poner(carpeta, tabla, Tabla(tabla, filas));
            if (vhf) Poner(carpeta, segunda, Tabla(segunda, {{}}));
        };
        // For XX5XD each run also stores the second table's contact, so counts grow by one more
        // per run.
        const int porFila = vhf ? 1 : 0;  // the second table's contact
        QVariantMap otra = fila;
        otra.insert(campoNuevo, QStringLiteral("EA5ZZZ"));
        // The row and a second row with call EA5ZZZ.
        poner({fila, otra});
        Aceptar(programa, carpeta);
        QCOMPARE(Textos(), OK());
        QCOMPARE(Contactos(), 2 + porFila);

        const QString antes = Volcado();
        // The question is answered No.
        e_.respuesta = vb::vbNo;
        WImportMarel& w = Aceptar(programa, carpeta);
        QCOMPARE(Textos(), QStringList{T("LogYaImport")});
        // The question offers Yes and No and carries the question icon.
        QCOMPARE(e_.mensajes[0].style, int(vb::vbYesNo | vb::vbQuestion));
        QCOMPARE(Volcado(), antes);
        // After No the dialog stays open.
        QVERIFY(w.isVisible());

        // One row, imported already.
        poner({fila});
        Aceptar(programa, carpeta);
        QCOMPARE(Textos(), QStringList{T("LogYaImport")});
        QCOMPARE(Volcado(), antes);

        // The second row new: no question.
        e_.respuesta = vb::vbYes;
        QVariantMap nueva = fila;
        nueva.insert(campoNuevo, QStringLiteral("EA6NEW"));
        // The second row, EA6NEW, is not stored yet, so there is no question: e.g. for Marel 2 + 2
        // = 4, for XX5XD 3 + 3 = 6.
        poner({fila, nueva});
        Aceptar(programa, carpeta);
        QCOMPARE(Textos(), OK());
        QCOMPARE(Contactos(), 4 + 2 * porFila);

        // Yes stores every row again.
        Aceptar(programa, carpeta);
        QCOMPARE(Textos(), QStringList({T("LogYaImport"), T("ImportOK")}));
        QCOMPARE(Contactos(), 6 + 3 * porFila);
        QCOMPARE(Recuento(), Contadores());
    }

    // The earlier version's look-up starts at the first row with a date; the
    // row after it is the second whatever its date.
    void PruebaMarelDesdeLaPrimeraFecha() {
        const QString carpeta = Carpeta();
        // A row whose date is empty, with its own call.
        const QVariantMap sinFecha{{"FECHA", QVariant()}, {"ESTACION", "EA1NODATE"}};
        // First run: the plain row and one with EA2BBB.
        Poner(carpeta, QStringLiteral("Marel log"), Tabla(QStringLiteral("Marel log"), {{}, {{"ESTACION", "EA2BBB"}}}));
        Aceptar(QStringLiteral("Marel"), carpeta);
        QCOMPARE(Textos(), OK());
        // Leading rows without a date are imported, and passed over by the
        // look-up.
        Poner(carpeta, QStringLiteral("Marel log"),
              Tabla(QStringLiteral("Marel log"), {sinFecha, sinFecha, {}, {{"ESTACION", "EA2BBB"}}}));
        e_.respuesta = vb::vbNo;
        Aceptar(QStringLiteral("Marel"), carpeta);
        QCOMPARE(Textos(), QStringList{T("LogYaImport")});
        // No keeps the first run's two contacts.
        QCOMPARE(Contactos(), 2);
        e_.respuesta = vb::vbYes;
        Aceptar(QStringLiteral("Marel"), carpeta);
        // Yes stores all four rows: 2 + 4 = 6.
        QCOMPARE(Contactos(), 6);
        // Contact 2 is the first undated row, stored on 2000-01-01.
        QCOMPARE(Contacto(2)["FechaHora"].toDateTime(), Momento(2000, 1, 1));
        // A log without a dated row is not in the log.
        Poner(carpeta, QStringLiteral("Marel log"), Tabla(QStringLiteral("Marel log"), {sinFecha}));
        Aceptar(QStringLiteral("Marel"), carpeta);
        QCOMPARE(Textos(), OK());
    }

    // The three address books: their rules in one table, the look-up with
    // each book's one-row rule, skipped rows.
    void Agendas_data() {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QVariantMap>("campos");
        // The twelve columns that Direccion reads, in its order.
        QTest::addColumn<QStringList>("esperado");
        // The earlier version's book: WHO_IS_WHO goes to QSQ, the address lines to Linea1 to
        // Linea3, then country, note, phone and fax.
        QTest::newRow("Marel") << "Marel direcc"
                               << QVariantMap{{"WHO_IS_WHO", "QRZ"}, {"DIREC_L2", "08001"}, {"DIREC_L3", "Barcelona"},
                                              {"PAIS", "Spain"}, {"NOTA", "n"}, {"TELEFONO", "93"}, {"FAX", "94"}}
                               << QStringList{"EA3AAA", "Pere", "QRZ", "Carrer 1", "08001", "Barcelona",
                                              "Spain", "n", "93", "94", "", ""};
        QTest::newRow("Marel without note") << "Marel direcc" << QVariantMap{}
                                            << QStringList{"EA3AAA", "Pere", "", "Carrer 1", "", "", "", "", "", "", "", ""};
        // URELIB joins Age4 and Age5 with "-" into Linea2, e.g. "1234" and "Town" give
        // "1234-Town"; Age6 is the country, Age7 the phone, Age8 the note and Age9 the e-mail.
        QTest::newRow("URELIB joined line") << "URELIB agenda"
                                            << QVariantMap{{"Age4", "1234"}, {"Age5", "Town"}, {"Age6", "Spain"},
                                                           {"Age7", "93"}, {"Age8", "n"}, {"Age9", "a@b.c"}}
                                            << QStringList{"EA3AAA", "Pere", "", "Carrer 1", "1234-Town", "",
                                                           "Spain", "n", "93", "", "a@b.c", ""};
        // With Age5 empty the joined line stays empty, Age4 alone is not kept.
        QTest::newRow("URELIB half a line") << "URELIB agenda" << QVariantMap{{"Age4", "1234"}}
                                            << QStringList{"EA3AAA", "Pere", "", "Carrer 1", "", "", "", "", "", "", "", ""};
        // HAM puts AGE4 and AGE5 on two lines, then country, phone and note.
        QTest::newRow("HAM") << "HAM agenda"
                             << QVariantMap{{"AGE4", "08001"}, {"AGE5", "Barcelona"}, {"AGE6", "Spain"},
                                            {"AGE7", "93"}, {"AGE8", "n"}}
                             << QStringList{"EA3AAA", "Pere", "", "Carrer 1", "08001", "Barcelona",
                                            "Spain", "n", "93", "", "", ""};
    }
    void Agendas() {
        QFETCH(QString, tabla);
        QFETCH(QVariantMap, campos);
        QFETCH(QStringList, esperado);
        const QString programa = QLatin1String(SitioDe(tabla).programa);
        const QString carpeta = Carpeta();
        // The count before the run, the built-in XX9XX entry included.
        const int incorporada = Direcciones();
        // The call is the table's first field in every address book; this row leaves it empty.
        const QVariantMap sinIndicativo{{QString(Tablas()[tabla][0].nombre), QVariant()}};
        const QVariantMap incorporadaFila{{QString(Tablas()[tabla][0].nombre), "XX9XX"}};
        // Four rows: the row under test, EA4BBB, a row with no call and one with XX9XX; only the
        // first two are stored, so the book grows by 2.
        Poner(carpeta, tabla,
              Tabla(tabla, {campos, {{QString(Tablas()[tabla][0].nombre), "EA4BBB"}}, sinIndicativo, incorporadaFila}));
        int maximo = 0;
        // Keeps the highest value the progress bar reaches during the run.
        WEstado::SetObserver([&maximo](const WEstado& s) { maximo = std::max(maximo, int(s.Value())); });
        Aceptar(programa, carpeta);
        // Removes the observer so the later runs do not change maximo.
        WEstado::SetObserver({});
        QCOMPARE(Textos(), OK());
        QCOMPARE(Direcciones(), incorporada + 2);
        QCOMPARE(Direccion(0), esperado);
        QCOMPARE(Direccion(1).value(0), QStringLiteral("EA4BBB"));
        // A first row without a call sign is looked up as the empty one.
        Poner(carpeta, tabla, Tabla(tabla, {sinIndicativo, {}}));
        Aceptar(programa, carpeta);
        QCOMPARE(Textos(), OK());
        QCOMPARE(Direcciones(), incorporada + 3);
        // The four-row book again, for the question test below.
        Poner(carpeta, tabla,
              Tabla(tabla, {campos, {{QString(Tablas()[tabla][0].nombre), "EA4BBB"}}, sinIndicativo, incorporadaFila}));
        // The bar went past the skipped rows.
        QCOMPARE(maximo, 4);

        // Imported once: the question; No leaves the book.
        const QString antes = Volcado();
        // No to the question leaves the book unchanged.
        e_.respuesta = vb::vbNo;
        Aceptar(programa, carpeta);
        QCOMPARE(Textos(), QStringList{T("DireccYaImport")});
        QCOMPARE(Volcado(), antes);

        // A one-row book the address book holds: asked for URELIB and HAM
        // only. The earlier version's own book starts with its built-in
        // entry, which every address book holds.
        Poner(carpeta, tabla, Tabla(tabla, {campos}));
        Aceptar(programa, carpeta);
        if (programa == QLatin1String("Marel")) {
            QCOMPARE(Textos(), OK());
            QCOMPARE(Direcciones(), incorporada + 4);
        } else {
            QCOMPARE(Textos(), QStringList{T("DireccYaImport")});
            QCOMPARE(Volcado(), antes);
        }
    }

    // The dialog: caption, prompt, help page and boxes by source; another
    // source while it is open loads it again; the default folder in any
    // letter case.
    void Dialogo() {
        // For each source: its menu command, caption key, prompt key, help id and whether the log
        // and address boxes show.
        const std::tuple<void (*)(), const char*, const char*, int, bool> fuentes[] = {
            {ImportXX9XXLOG_Click, "WImportMarel", "SeleccioneDirMarel", 91, true},
            {ImportURELIB_Click, "WImportURELIB", "SeleccioneDirURELIB", 78, true},
            {ImportHAM_Click, "WImportHAM", "SeleccioneDirHAM", 94, true},
            {ImportXX5XD_Click, "WImportXX5DX", "SeleccioneDirXX5XD", 89, false}};
        // The texts in each language; XX5XD shows neither its boxes nor their
        // frame.
        const QMap<int, QString> aceptar{{1, "&Aceptar"}, {2, "&OK"}, {3, "&Acceptar"}};
        for (int idioma : {1, 2, 3}) {
            // Language 1, then 2, then 3, and each source in turn for each language.
            Idioma = idioma;
            for (const auto& [comando, titulo, rotulo, ayuda, casillas] : fuentes) {
                // The dialog may still be open for the previous source; the command must reload it
                // for this one.
                comando();
                WImportMarel& w = vb::Instance<WImportMarel>();
                QVERIFY(w.isVisible());
                // The dialog opens as a non-modal window.
                QVERIFY(!w.Modal());
                QCOMPARE(w.Caption(), T(titulo));
                QVERIFY(!w.Caption().isEmpty());
                QCOMPARE(w.LSeleccione->text(), T(rotulo));
                QVERIFY(!w.LSeleccione->text().isEmpty());
                QCOMPARE(w.DLB->toolTip(), T(rotulo));
                QCOMPARE(w.HelpContextID(), ayuda);
                QCOMPARE(w.Frame1->isVisible(), casillas);
                QCOMPARE(w.CBLog->isVisible(), casillas);
                QCOMPARE(w.CBAgenda->isVisible(), casillas);
                QCOMPARE(w.CBLog->text(), T("CBLog"));
                QVERIFY(!w.CBLog->text().isEmpty());
                QCOMPARE(w.BAceptar->text(), aceptar[idioma]);
                QCOMPARE(w.BCancelar->text(), T("BCancelar"));
                QVERIFY(w.DLB->count() > 0);
                // Both boxes come ticked, even though the previous source left the log box
                // unticked.
                QCOMPARE(w.CBLog->Value(), 1);
                QCOMPARE(w.CBAgenda->Value(), 1);
                // Slot 7 of the loaded mode table holds SATELITE for URELIB only, and is empty for
                // the others.
                QCOMPARE(w.TablasCargadas().modos[7],
                         QLatin1String(QByteArray(titulo) == "WImportURELIB" ? "SATELITE" : ""));
                // Unticked so the next source shows the box is reset when the dialog is reloaded.
                w.CBLog->SetValue(0);
                // A source chosen while the dialog is open for another.
            }
        }
        Idioma = 1;
        // After the loop URELIB opens again with the log box ticked and band code 13 loaded as
        // 1296 MHz.
        ImportURELIB_Click();
        QCOMPARE(vb::Instance<WImportMarel>().CBLog->Value(), 1);
        QCOMPARE(vb::Instance<WImportMarel>().TablasCargadas().bandas[13], 1296.0);
        // Unloaded so the next command picks its default folder afresh.
        vb::Instance<WImportMarel>().Unload();

        // The usual folders: under the home folder in any letter case, the
        // one below RADIO after the one at the root.
        const QString casa = QDir::homePath();
        // A log under the home folder's "Radio/xx9xxlog", in mixed case, is found.
        const QString radio = casa + QStringLiteral("/Radio/xx9xxlog");
        QDir().mkpath(radio);
        Poner(radio, QStringLiteral("Marel log"), Tabla(QStringLiteral("Marel log"), {{}}));
        ImportXX9XXLOG_Click();
        QCOMPARE(vb::Instance<WImportMarel>().DLB->Path(), radio);
        vb::Instance<WImportMarel>().Unload();
        // A LOG folder at the home root is also present, and the one below Radio still wins.
        const QString raiz = casa + QStringLiteral("/LOG");
        QDir().mkpath(raiz);
        Poner(raiz, QStringLiteral("Marel log"), Tabla(QStringLiteral("Marel log"), {{}}));
        ImportXX9XXLOG_Click();
        QCOMPARE(vb::Instance<WImportMarel>().DLB->Path(), radio);
        vb::Instance<WImportMarel>().Unload();
        // None there: the drive's root.
        ImportHAM_Click();
        QCOMPARE(vb::Instance<WImportMarel>().DLB->Path(), casa);
        vb::Instance<WImportMarel>().Unload();
        // drive_c of the Wine prefix.
        const QString vhf = QString::fromLocal8Bit(qgetenv("WINEPREFIX")) + QStringLiteral("/drive_c/vhf");
        QDir().mkpath(vhf);
        Poner(vhf, QStringLiteral("6m dat"), Tabla(QStringLiteral("6m dat"), {}));
        ImportXX5XD_Click();
        QCOMPARE(vb::Instance<WImportMarel>().DLB->Path(), vhf);
    }

    // What Aceptar does with the files the folder holds.
    void Ficheros() {
        const QString carpeta = Carpeta();
        // None of the source's files.
        for (const auto& [programa, clave] : {std::pair{"Marel", "NoHayMarel"}, std::pair{"URELIB", "NoHayURELIB"},
                                              std::pair{"HAM", "NoHayHAM"}, std::pair{"XX5XD", "NoHayXX5XD"}}) {
            WImportMarel& w = Aceptar(QLatin1String(programa), carpeta);
            QCOMPARE(Textos(), QStringList{T(clave)});
            QVERIFY(w.isVisible());
        }
        // The root of a drive: its files right below it.
        Aceptar(QStringLiteral("Marel"), QStringLiteral("/"));
        QCOMPARE(Textos(), QStringList{T("NoHayMarel")});

        // Only the address file: the log's box unticked, the addresses in.
        Poner(carpeta, QStringLiteral("Marel direcc"), Tabla(QStringLiteral("Marel direcc"), {{}}));
        const int direcciones = Direcciones();
        WImportMarel* w = &Aceptar(QStringLiteral("Marel"), carpeta);
        QCOMPARE(Textos(), OK());
        QCOMPARE(Direcciones(), direcciones + 1);
        QVERIFY(!w->isVisible());

        // Both boxes unticked: nothing stored, and said so.
        Poner(carpeta, QStringLiteral("Marel log"), Tabla(QStringLiteral("Marel log"), {{}}));
        // Dump taken after the address import; the next three cases must each leave it unchanged.
        const QString antes = Volcado();
        // deliberate mend: a run that stored nothing does not say it went well
        w = &Aceptar(QStringLiteral("Marel"), carpeta, [](WImportMarel& d) {
            d.CBLog->SetValue(0);
            d.CBAgenda->SetValue(0);
        });
        QCOMPARE(Textos(), QStringList{T("ImportacionNada")});
        QCOMPARE(Volcado(), antes);
        QVERIFY(w->isVisible());
        // The dialog is still open and unloads.
        QVERIFY(w->Unload());
        // Empty tables likewise; the address import runs after an empty log.
        Poner(carpeta, QStringLiteral("Marel log"), Tabla(QStringLiteral("Marel log"), {}));
        Poner(carpeta, QStringLiteral("Marel direcc"), Tabla(QStringLiteral("Marel direcc"), {}));
        Aceptar(QStringLiteral("Marel"), carpeta);
        QCOMPARE(Textos(), QStringList{T("ImportacionNada")});
        QVERIFY(vb::Instance<WImportMarel>().Unload());

        // A log of another format: its message, no address import, the
        // dialog open.
        QList<Campo> cambiados = Tablas()["Marel log"];
        cambiados.swapItemsAt(0, 1);
        Poner(carpeta, QStringLiteral("Marel log"), Tabla(QStringLiteral("Marel log"), {{}}, cambiados));
        // The book now holds a new call, EA9NEW, which must not be stored because the log failed
        // first.
        Poner(carpeta, QStringLiteral("Marel direcc"), Tabla(QStringLiteral("Marel direcc"), {{{"INDICATI", "EA9NEW"}}}));
        w = &Aceptar(QStringLiteral("Marel"), carpeta);
        QCOMPARE(Textos(), QStringList{T("FormatoLogMal")});
        QCOMPARE(Volcado(), antes);
        QVERIFY(w->isVisible());
        // The address box stays ticked after the format error.
        QCOMPARE(w->CBAgenda->Value(), 1);
    }

    // The format checks of every table: names in lower case pass, others
    // give the table's message and store nothing.
    void Formatos() {
        // Each case: table, the message key for a wrong format, and whether that format is made by
        // an added field (1) or by swapping the first two fields (0).
        const std::tuple<const char*, const char*, int> casos[] = {
            {"Marel log", "FormatoLogMal", 0},  {"Marel direcc", "FormatoDireccMal", 0},
            {"URELIB log", "FormatoLogURELIBMal", 1}, {"URELIB agenda", "FormatoDireccURELIBMal", 1},
            {"HAM log", "FormatoLogHAMMal", 0}, {"HAM agenda", "FormatoAgendaHAMMal", 0},
            {"2m dat", "FormatoLogVHFMal", 0},  {"6m dat", "FormatoLogVHFMal", 0}};
        for (const auto& [tabla, clave, porNumero] : casos) {
            // Every address but XX9XX is removed, so each case starts with only the built-in
            // entry.
            BDDirecc.execute(QStringLiteral("DELETE FROM Direcc WHERE Indicativo <> 'XX9XX'"));
            // A folder per table, so no case reads another case's files.
            const QString carpeta = Carpeta(QLatin1String(tabla));
            const QString programa = QLatin1String(SitioDe(tabla).programa);
            QList<Campo> campos = Tablas()[tabla];
            QList<QByteArray> nombres;
            // The lower-case names are kept in nombres, whose buffers the fields point into on the
            // next line.
            for (const Campo& c : campos) nombres << QByteArray(c.nombre).toLower();
            for (int i = 0; i < campos.size(); ++i) campos[i].nombre = nombres[i].constData();
            // XX5XD gets an empty second table so the pair is complete.
            if (programa == QLatin1String("XX5XD"))
                Poner(carpeta, QString(tabla).left(2) + QStringLiteral(" qso"),
                      Tabla(QString(tabla).left(2) + QStringLiteral(" qso"), {}));
            Poner(carpeta, tabla, Tabla(tabla, {{}}, campos));
            Aceptar(programa, carpeta);
            // Names in lower case pass the format check.
            QVERIFY2(Textos() == OK(), qPrintable(QString(tabla) + QLatin1Char(':') + Textos().join('|')));
            // Another format: two fields swapped, or one field more.
            const QString antes = Volcado();
            // Starts again from the table's own names, not from the lower-case ones.
            campos = Tablas()[tabla];
            if (porNumero)
                campos << Campo{"EXTRA", 'C', 2, 0, {}};
            else
                campos.swapItemsAt(0, 1);
            Poner(carpeta, tabla, Tabla(tabla, {{}}, campos));
            Aceptar(programa, carpeta);
            // Each table gives its own message key; both 2 m and 6 m give FormatoLogVHFMal.
            QVERIFY2(Textos() == QStringList{T(clave)}, tabla);
            // Nothing is stored on a format error.
            QCOMPARE(Volcado(), antes);
            // The dialog stays open with a box unticked for a file missing
            // here: the next folder opens it afresh.
            QVERIFY(vb::Instance<WImportMarel>().Unload());
        }
        // The 2 m table's names do not make a 6 m table.
        const QString carpeta = Carpeta(QStringLiteral("6m con nombres de 2m"));
        // A 6 m first table whose first field has the 2 m table's name WAE is refused as VHF
        // format.
        QList<Campo> campos = Tablas()["6m dat"];
        campos[0].nombre = "WAE";
        Poner(carpeta, QStringLiteral("6m dat"), Tabla(QStringLiteral("6m dat"), {{}}, campos));
        Poner(carpeta, QStringLiteral("6m qso"), Tabla(QStringLiteral("6m qso"), {}));
        Aceptar(QStringLiteral("XX5XD"), carpeta);
        QCOMPARE(Textos(), QStringList{T("FormatoLogVHFMal")});
    }

    // The pairs of the VHF logging program.
    void ParejasVHF() {
        // Both pairs: the 2 m one.
        QString carpeta = Carpeta(QStringLiteral("ambas"));
        // With both pairs in one folder only the 2 m pair is imported: two contacts, the second at
        // 144 MHz.
        for (const char* t : {"2m dat", "2m qso", "6m dat", "6m qso"}) Poner(carpeta, t, Tabla(t, {{}}));
        Aceptar(QStringLiteral("XX5XD"), carpeta);
        QCOMPARE(Textos(), OK());
        QCOMPARE(Contactos(), 2);
        QCOMPARE(Contacto(1)["Frecuencia"].toDouble(), 144.0);
        // An empty first table: nothing, whatever the second holds.
        carpeta = Carpeta(QStringLiteral("primera vacia"));
        // An empty 6 m first table gives ImportacionNada, even though its second table holds a
        // row.
        Poner(carpeta, QStringLiteral("6m dat"), Tabla(QStringLiteral("6m dat"), {}));
        Poner(carpeta, QStringLiteral("6m qso"), Tabla(QStringLiteral("6m qso"), {{}}));
        Aceptar(QStringLiteral("XX5XD"), carpeta);
        QCOMPARE(Textos(), QStringList{T("ImportacionNada")});
        // deliberate mend: a missing table of the pair is named, nothing stored
        const QString antes = Volcado();
        // Each case leaves one table of a pair and names the file that is missing, e.g. a lone "2m
        // dat" names calls.qso.
        for (const auto& [dejar, falta] : {std::pair{"6m qso", "6mcalls.dat"}, std::pair{"6m dat", "6mcalls.qso"},
                                           std::pair{"2m dat", "calls.qso"}}) {
            carpeta = Carpeta(QStringLiteral("sola ") + QLatin1String(dejar));
            Poner(carpeta, dejar, Tabla(dejar, {{}}));
            WImportMarel& w = Aceptar(QStringLiteral("XX5XD"), carpeta);
            // Exactly one message, naming the missing file; nothing is stored and the dialog stays
            // open.
            QCOMPARE(e_.mensajes.size(), 1);
            QVERIFY2(e_.mensajes[0].text.contains(QLatin1String(falta)), qPrintable(e_.mensajes[0].text));
            QCOMPARE(Volcado(), antes);
            QVERIFY(w.isVisible());
        }
        // The look-up never reads the second table.
        carpeta = Carpeta(QStringLiteral("segunda ya"));
        // The first table's row is new, while the second table's plain DL2XYZ row was stored by
        // the "ambas" run.
        Poner(carpeta, QStringLiteral("2m dat"), Tabla(QStringLiteral("2m dat"), {{{"CALL", "DL7NEW"}}}));
        Poner(carpeta, QStringLiteral("2m qso"), Tabla(QStringLiteral("2m qso"), {{}}));
        Aceptar(QStringLiteral("XX5XD"), carpeta);
        // No question arises, so the look-up compares first-table rows only.
        QCOMPARE(Textos(), OK());
    }

    // A drive that cannot be read: the question, No goes back to the drive
    // before, Yes tries again.
    void UnidadIlegible() {
        // A path that is never created, listed as a drive.
        const QString ilegible = ficheros_->filePath(QStringLiteral("no-esta"));
        vb::SetDriveProvider([this, ilegible] { return QStringList{ficheros_->path(), ilegible}; });
        ImportHAM_Click();
        WImportMarel& w = vb::Instance<WImportMarel>();
        // The readable drive is selected first, so there is a drive to go back to.
        w.DRLB->SetListIndex(0);
        int preguntas = 0;
        e_.respuesta = vb::vbNo;
        // Counts the questions and records them; the first answer is Yes, which tries again, and
        // the second is No.
        vb::SetMessageResponder([&](const vb::MessageRecord& m) {
            ++preguntas;
            e_.mensajes << m;
            // Yes once, then No.
            return preguntas == 1 ? int(vb::vbYes) : int(vb::vbNo);
        });
        e_.mensajes.clear();
        // Choosing the unreadable drive asks, retries once after Yes, asks again and gets No.
        w.DRLB->SetListIndex(1);
        QCOMPARE(preguntas, 2);
        // The question starts with the access error text and a blank and ends with the retry text.
        QVERIFY(e_.mensajes[0].text.startsWith(T("ErrorAccediendoUnidad") + QLatin1Char(' ')));
        QVERIFY(e_.mensajes[0].text.endsWith(T("QuiereReintentar?")));
        QCOMPARE(e_.mensajes[0].style, int(vb::vbYesNo | vb::vbExclamation));
        // After No the drive list and the folder list are back on the readable drive.
        QCOMPARE(w.DRLB->ListIndex(), 0);
        QCOMPARE(w.DLB->Path(), ficheros_->path());
    }

    // URELIB's settings file and code tables.
    void URELIB() {
        // Each case: settings text, key, maximum length and expected value; e.g. "!JN11CK99" with
        // length 6 gives JN11CK, and "EA_1 !EA3AAA    x" with 10 gives EA3AAA, its trailing blanks
        // dropped.
        const std::tuple<const char*, const char*, int, const char*> cfg[] = {
            {"EA_1 !EA3AAA    x", "EA_1", 10, "EA3AAA"},
            {"xx EA_45 = !JN11CK99", "EA_45", 6, "JN11CK"},
            {"EA_1 no mark", "EA_1", 10, ""},
            {"", "EA_1", 10, ""},
            // deliberate mend: a longer key is not the key
            {"EA_10 !WRONG EA_1 !EA3BBB", "EA_1", 10, "EA3BBB"},
            {"EA_1X !WRONG", "EA_1", 10, ""},
            {"ea_1 !EA3AAA", "EA_1", 10, ""},
            {"EA_1 !AB", "EA_1", 10, "AB"},
        };
        for (const auto& [texto, clave, n, valor] : cfg)
            QCOMPARE(ValorUrelibCfg(QLatin1String(texto), QLatin1String(clave), n), QLatin1String(valor));

        const QString carpeta = Carpeta();
        // A folder with no settings file gives an empty call.
        QCOMPARE(LeerUrelibCfg(carpeta).indicativo, QString());
        QFile f(carpeta + QStringLiteral("/URELIB.CFG"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Writes 36 bytes holding bytes that are not text, including a NUL between the key and its
        // mark, and CRLF line ends.
        f.write("\x01\x02 EA_1 \x00\xff!EA3\xd1" "AA   \r\nEA_45!JN11CK\r\n", 36);
        f.close();
        QCOMPARE(LeerUrelibCfg(carpeta).indicativo, QStringLiteral("EA3ÑAA"));
        // The locator is read from the second line's key.
        QCOMPARE(LeerUrelibCfg(carpeta).locator, QStringLiteral("JN11CK"));
        // The own call and locator in every row.
        Poner(carpeta, QStringLiteral("URELIB log"), Tabla(QStringLiteral("URELIB log"), {{}}));
        Aceptar(QStringLiteral("URELIB"), carpeta);
        QCOMPARE(Textos(), OK());
        // The settings file's call and locator become the own call and own locator of every row.
        QCOMPARE(Contacto(0)["IndUsado"].toString(), QStringLiteral("EA3ÑAA"));
        QCOMPARE(Contacto(0)["MiLocator"].toString(), QStringLiteral("JN11CK"));
        // An oversized file is no settings file.
        QVERIFY(f.open(QIODevice::Append));
        // Appends 2 << 20 = 2,097,152 blanks, making the file too large to be read as settings, so
        // the call comes back empty.
        f.write(QByteArray(2 << 20, ' '));
        f.close();
        QCOMPARE(LeerUrelibCfg(carpeta).indicativo, QString());

        const TablasURELIB t = TablasURELIB::Cargadas();
        // Each case: mode code, sent report and expected mode; " 7" and "07" read as 7, "1.4"
        // gives SSB like code 1, and "2.5" gives CW.
        const std::tuple<const char*, const char*, const char*> modos[] = {
            {"1", "", "SSB"},  {"6", "", "SSTV"}, {"0", "", ""},    {"8", "", ""},       {"-1", "", ""},
            {"7", "599", "CW"}, {"7", "59", "SSB"}, {" 7", "599", "CW"}, {"07", "599", "CW"}, {"7", "59 ", "SSB"},
            {"", "", ""},      {"x", "", ""},     {"1.4", "", "SSB"}, {"2.5", "", "CW"}};
        for (const auto& [codigo, enviado, modo] : modos)
            QCOMPARE(ObtenerModoURELIB(t, QLatin1String(codigo), QLatin1String(enviado)), QLatin1String(modo));
        // Band codes: 1 gives 28 MHz, 9 gives 1.8 and "12.6" gives 1296 like 13; 0, 14, -3 and
        // empty give 0.
        const std::pair<const char*, double> bandas[] = {{"1", 28}, {"9", 1.8}, {"13", 1296}, {"0", 0},
                                                         {"14", 0}, {"-3", 0},  {"", 0},      {"12.6", 1296}};
        for (const auto& [codigo, mhz] : bandas) QCOMPARE(ObtenerFrecuenciaURELIB(t, QLatin1String(codigo)), mhz);
        // No slot named TPEA: the reference is not stored.
        BDConfig.execute(QStringLiteral("UPDATE Diplomas SET DescCorta = 'X' WHERE DescCorta = 'TPEA'"));
        CargarDiplomas();
        // The log is emptied so Contacto(0) is the row imported next.
        BDLog.execute(QStringLiteral("DELETE FROM Log"));
        Poner(carpeta, QStringLiteral("URELIB log"), Tabla(QStringLiteral("URELIB log"), {{{"Estado", "B"}}}));
        Aceptar(QStringLiteral("URELIB"), carpeta);
        // With no TPEA slot the province B is stored in none of the ten award fields.
        for (int n = 1; n <= 10; ++n) QCOMPARE(Contacto(0)[QStringLiteral("Diploma%1").arg(n)].toString(), QString());
    }

    void PropagacionHAM() {
        const std::pair<const char*, const char*> casos[] = {
            {" AU ", "AUR"}, {"AE", "AUE"}, {"EM", "EME"}, {"FA", "FAI"}, {"IO", "ION"}, {"ST", "SAT"},
            {"TE", "TEP"},   {"TRO", "TR"}, {"ES", "ES"},  {"au", ""},    {"", ""},      {"Q", ""}};
        // Each case: HAM propagation code and the expected type; only upper-case codes are
        // recognised, " AU " is trimmed first, and unknown or empty codes give nothing.
        for (const auto& [codigo, tipo] : casos) {
            QString c = QLatin1String(codigo);
            QCOMPARE(ObtenerTipoPropaHAM(c), QLatin1String(tipo));
            // The argument is trimmed in place, so after the call it equals the trimmed code.
            QCOMPARE(c, QString(QLatin1String(codigo)).trimmed());
        }
    }

    // Cut, lengthened, spoilt, empty, misshapen and huge tables of every
    // source, and fixed-seed mutations: whole or a clear message, the log,
    // its counters and the address book as they were.
    void Estropeados() {
        // A fixed seed, so every run makes the same damaged files.
        QRandomGenerator azar(38);
        const char* tablas[] = {"Marel log", "Marel direcc", "URELIB log", "URELIB agenda", "HAM log",
                                "HAM agenda", "2m dat", "2m qso", "6m dat"};
        for (const char* tabla : tablas) {
            const QString carpeta = Carpeta(QLatin1String(tabla));
            const QString programa = QLatin1String(SitioDe(tabla).programa);
            QList<QVariantMap> filas = Filas(12);
            // Gives each row its own call in the call field, index 1 in the first tables of XX5XD
            // and 0 elsewhere: e.g. row 10 gets "EA1X10".
            for (int i = 0; i < filas.size(); ++i)
                filas[i].insert(QString(Tablas()[tabla][programa == "XX5XD" && !QString(tabla).endsWith("qso") ? 1 : 0].nombre),
                                QStringLiteral("EA%1X%2").arg(i % 9).arg(i));
            // The intact file's bytes, which each round copies and damages.
            const QByteArray bueno = Tabla(tabla, filas).bytes();
            if (programa == QLatin1String("XX5XD")) {
                const QString otra = QString(tabla).left(2) + (QString(tabla).endsWith("qso") ? " dat" : " qso");
                // For XX5XD the other table of the pair is written intact with three rows.
                Poner(carpeta, otra, Tabla(otra, Filas(3)));
            }
            // Thirty rounds cycle through six kinds of damage, five rounds each.
            for (int vuelta = 0; vuelta < 30; ++vuelta) {
                QByteArray b = bueno;
                switch (vuelta % 6) {
                // Cuts the file to a random length shorter than it.
                case 0: b.truncate(azar.bounded(b.size())); break;
                // Appends 1 to 299 copies of one random byte.
                case 1: b.append(QByteArray(azar.bounded(1, 300), char(azar.bounded(256)))); break;
                case 2:
                    for (int k = 0; k < 1 + azar.bounded(6); ++k)
                        b[32 + azar.bounded(int(b.size()) - 32)] = char(azar.bounded(256));
                    break;
                case 3:
                    // Overwrites 1 to 6 bytes inside the fixed 32-byte header.
                    for (int k = 0; k < 1 + azar.bounded(6); ++k) b[azar.bounded(32)] = char(azar.bounded(256));
                    break;
                // Inserts 1 to 39 copies of one random byte at a random place.
                case 4: b.insert(azar.bounded(b.size()), QByteArray(azar.bounded(1, 40), char(azar.bounded(256)))); break;
                // Round 5 writes an empty file; rounds 11, 17, 23 and 29 write 1 to 63 NUL bytes.
                default: b = vuelta == 5 ? QByteArray() : QByteArray(azar.bounded(1, 64), '\0'); break;
                }
                EscritorDbf::guardar(QDir(carpeta).filePath(QLatin1String(SitioDe(tabla).fichero)), b);
                const QString antes = Volcado();
                const int contactos = Contactos(), direcciones = Direcciones();
                // Yes to any question, so the run goes on to the damaged file.
                e_.respuesta = vb::vbYes;
                Aceptar(programa, carpeta);
                const QString contexto = QStringLiteral("%1 %2: %3").arg(tabla).arg(vuelta).arg(Textos().join('|'));
                // Every run shows at least one message.
                QVERIFY2(!Textos().isEmpty(), qPrintable(contexto));
                if (Textos().contains(T("ImportOK"))) {
                    // A run that says ImportOK must have stored at least one contact or address.
                    QVERIFY2(Contactos() > contactos || Direcciones() > direcciones, qPrintable(contexto));
                    QCOMPARE(Recuento(), Contadores());
                    // Emptying the log and addresses and recounting the counters lets the next
                    // round start from the same state.
                    BDLog.execute(QStringLiteral("DELETE FROM Log"));
                    BDDirecc.execute(QStringLiteral("DELETE FROM Direcc WHERE Indicativo <> 'XX9XX'"));
                    RecalcularContadores();
                } else {
                    // A run that is not OK leaves every row as it was.
                    QVERIFY2(Volcado() == antes, qPrintable(contexto));
                }
                // The log database must stay whole after every round.
                QCOMPARE(BDLog.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
            }
        }
        // A header that announces two thousand million records of a small
        // file: refused, nothing read past its end.
        for (const char* tabla : {"Marel log", "Marel direcc", "HAM log"}) {
            const QString carpeta = Carpeta(QStringLiteral("enorme ") + QLatin1String(tabla));
            QByteArray b = Tabla(tabla, Filas(3)).bytes();
            // Bytes 4 to 7 of a dBase header hold the record count, little-endian, so this sets it
            // to 0x7FFFFFFF, 2,147,483,647.
            b[4] = char(0xff), b[5] = char(0xff), b[6] = char(0xff), b[7] = char(0x7f);
            EscritorDbf::guardar(QDir(carpeta).filePath(QLatin1String(SitioDe(tabla).fichero)), b);
            const QString antes = Volcado();
            Aceptar(QLatin1String(SitioDe(tabla).programa), carpeta);
            // One message, naming the file.
            QCOMPARE(e_.mensajes.size(), 1);
            QVERIFY2(e_.mensajes[0].text.contains(QLatin1String(SitioDe(tabla).fichero)), qPrintable(e_.mensajes[0].text));
            QCOMPARE(Volcado(), antes);
            QVERIFY(vb::Instance<WImportMarel>().Unload());
        }
        // Values the log cannot take: one message naming file, record and
        // value, nothing of the file stored.
        const QString carpeta = Carpeta(QStringLiteral("valores"));
        QList<Campo> campos = Tablas()["Marel log"];
        // FRECUENCIA becomes a text field, so a row can hold text the log cannot read as a
        // frequency.
        campos[8] = Campo{"FRECUENCIA", 'C', 10, 0, "catorce"};
        QList<QVariantMap> filas = Filas(3);
        // Rows 1 and 2 hold 14.1 and row 3 holds "catorce".
        filas[2].insert(QStringLiteral("FRECUENCIA"), QStringLiteral("catorce"));
        for (int i = 0; i < 2; ++i) filas[i].insert(QStringLiteral("FRECUENCIA"), QStringLiteral("14.1"));
        Poner(carpeta, QStringLiteral("Marel log"), Tabla(QStringLiteral("Marel log"), filas, campos));
        const QString antes = Volcado();
        Aceptar(QStringLiteral("Marel"), carpeta);
        QCOMPARE(e_.mensajes.size(), 1);
        // The message names the file, the value, the field and record 3 between blanks.
        for (const char* parte : {"log.dbf", "catorce", "FRECUENCIA", " 3 "})
            QVERIFY2(e_.mensajes[0].text.contains(QLatin1String(parte)), qPrintable(e_.mensajes[0].text));
        // Rows 1 and 2 are not kept either.
        QCOMPARE(Volcado(), antes);
        // Over-long texts are cut to their column.
        QVERIFY(vb::Instance<WImportMarel>().Unload());
        Poner(carpeta, QStringLiteral("Marel direcc"),
              Tabla(QStringLiteral("Marel direcc"), {{{"NOMBRE", QString(60, 'n')}}},
                    [] {
                        QList<Campo> c = Tablas()["Marel direcc"];
                        // NOMBRE is widened to 80 so the table can hold a 60-letter name.
                        c[2].largo = 80;
                        return c;
                    }()));
        // A log name of exactly 20 letters, the width of its own column.
        Poner(carpeta, QStringLiteral("Marel log"), Tabla(QStringLiteral("Marel log"), {{{"NOMBRE", QString(20, 'x')}}}));
        Aceptar(QStringLiteral("Marel"), carpeta);
        QCOMPARE(Textos(), OK());
        // The 60-letter name is stored cut to 50 letters.
        QCOMPARE(Direccion(0).value(1), QString(50, 'n'));
    }

    // A child killed while it imports a 100,000-row log (and the earlier
    // version's address book) leaves each as it was or whole, the counters
    // a recount's.
    void MatadoAMitad_data() {
        QTest::addColumn<QString>("tabla");
        // The second table written with the log: the address book for Marel, the 6 m second table
        // for XX5XD.
        QTest::addColumn<QString>("otra");
        QTest::newRow("Marel") << "Marel log" << "Marel direcc";
        QTest::newRow("URELIB") << "URELIB log" << "";
        QTest::newRow("HAM") << "HAM log" << "";
        QTest::newRow("XX5XD") << "6m dat" << "6m qso";
    }
    void MatadoAMitad() {
        QFETCH(QString, tabla);
        QFETCH(QString, otra);
        const QString carpeta = Carpeta();
        const QList<Campo>& campos = Tablas()[tabla];
        // Index of the call field: 1 in the first tables of XX5XD, 5 (ESTACION) in the Marel log,
        // 0 in the others.
        const int cLlamada = tabla.endsWith(QLatin1String("dat")) ? 1 : tabla == QLatin1String("Marel log") ? 5 : 0;
        int cFecha = 0;
        // Finds the date field by name, FECHA in any letter case or Datum.
        while (QByteArray(campos[cFecha].nombre).toUpper() != "FECHA" && QByteArray(campos[cFecha].nombre) != "Datum")
            ++cFecha;
        EscritorDbf t = Tabla(tabla, {});
        EscritorDbf a = Tabla(otra.isEmpty() ? tabla : otra, {});
        QVariantList v;
        // Every row starts from the plain values, and only the call and the date change.
        for (const Campo& c : campos) v << c.valor;
        QVariantList w;
        if (!otra.isEmpty())
            for (const Campo& c : Tablas()[otra]) w << c.valor;
        for (int i = 0; i < 100000; ++i) {
            // A distinct call per row, e.g. row 250 gives "EA8A250".
            v[cLlamada] = QStringLiteral("EA%1A%2").arg(i % 9 + 1).arg(i);
            // The date moves on every 100 rows: row 250 is 2000-01-03.
            v[cFecha] = QDate(2000, 1, 1).addDays(i / 100);
            t.registro(v);
            // The second table gets only the first 20,000 rows.
            if (!otra.isEmpty() && i < 20000) {
                w[0] = QStringLiteral("EA%1B%2").arg(i % 9 + 1).arg(i);
                a.registro(w);
            }
        }
        Poner(carpeta, tabla, t);
        if (!otra.isEmpty()) Poner(carpeta, otra, a);
        const int direccionesAntes = Direcciones();
        // The pair's second table comes in with the first.
        const int entera = otra.endsWith(QLatin1String("qso")) ? 120000 : 100000;
        importacion_matada::Comprobar(e_.carpeta->path(), carpeta, entera, {0, 400, 1200, 3000, -1},
                                      QLatin1String(SitioDe(tabla).programa), [direccionesAntes] {
                                          QCOMPARE(BDDirecc.scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
                                                   QStringLiteral("ok"));
                                          // The address book grows by 0 or by 20,000 rows, whole
                                          // or nothing.
                                          QVERIFY2((Direcciones() - direccionesAntes) % 20000 == 0,
                                                   qPrintable(QString::number(Direcciones())));
                                      });
    }
};

int main(int argc, char* argv[]) {
    vb::Application app(argc, argv);
    int codigo;
    // The folder's log and address book, through the dialog.
    const auto importar = [](const QString& carpeta, const QString& fuente) {
        // Opens the dialog for the source given.
        MostrarWImportMarel(fuente);
        WImportMarel& w = vb::Instance<WImportMarel>();
        w.DLB->SetPath(carpeta);
        // Presses Aceptar straight away.
        w.BAceptar_Click();
    };
    // When the arguments mark this process as the child, it imports through importar and exits
    // with that code, and no test runs.
    if (importacion_matada::EsHijo(argc, argv, importar, codigo)) return codigo;
    // Fixes the screen resolution at 96 DPI for the test windows.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstImportMarel t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_importmarel.moc"
