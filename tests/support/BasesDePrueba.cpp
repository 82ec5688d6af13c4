/*
 * Test helpers that point the program's global database objects at a folder's files and then work
 * on those files. They open and close the files, turn a failing call into its error number,
 * overwrite a table page with junk, take a snapshot of a folder's bytes, switch off the log's
 * check constraints around a call, and set or read one settings column. The opening routine must
 * run first, because the settings helpers go through BDConfig and SinComprobarAnchos goes through
 * BDLog.
 */
#include "BasesDePrueba.h"

#include "ProgramFolder.h"
#include "core/Arranque.h"
#include "core/Globales.h"
#include "core/Textos.h"
#include "db/Database.h"
#include "db/Recordset.h"
#include "db/Schema.h"
#include "db/Statement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void AbrirBasesDePrueba(const ProgramFolder& carpeta) { AbrirBasesDeCarpeta(carpeta.path()); }

void AbrirBasesDeCarpeta(const QString& carpeta) {
    // The program folder is set before any file opens, and each file is opened exclusively. Only
    // then is the text cache emptied and the language set, and after that the band and entity
    // tables are loaded.
    EstablecerCarpetaPrograma(carpeta);
    const QDir d(carpeta);
    BDConfig = db::Database::open(d.filePath(QStringLiteral("config.mdb")), db::OpenMode::Exclusive);
    BDTablas = db::Database::open(d.filePath(QStringLiteral("tablas.mdb")), db::OpenMode::Exclusive);
    BDDirecc = db::Database::open(d.filePath(QStringLiteral("direcc.mdb")), db::OpenMode::Exclusive);
    BDLog = db::Database::open(d.filePath(QStringLiteral("log.mdb")), db::OpenMode::Exclusive);
    VaciarCacheTextos();
    Idioma = 1;
    CargarTablaBandas();
    CargarTablaDXCC();
}

void CerrarBasesDePrueba() {
    for (db::Database* d : {&BDConfig, &BDTablas, &BDLog, &BDVhf, &BDDirecc}) d->close();
}

int NumeroDeError(const std::function<void()>& f) {
    // Only db::Error is turned into its number; any other exception passes on to the caller.
    try {
        f();
    } catch (const db::Error& e) {
        return e.number();
    }
    return 0;
}

int EstropearPagina(const QString& fichero, const QString& tabla, double donde) {
    QList<int> hojas;
    int tamanyo = 0;
    {
        db::Database d = db::Database::open(fichero, db::OpenMode::ReadOnly);
        tamanyo = d.scalar("PRAGMA page_size").toInt();
        db::Statement st(d.connection(),
                         "SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY path");
        st.bind(1, tabla);
        while (st.step()) hojas << st.value(0).toInt();
    }
    // A table with no leaf pages gives 0, and so does a file that cannot be opened for writing.
    if (hojas.isEmpty()) return 0;
    // With 5 leaves and donde 0.5, qRound(0.5 * 4) = 2 picks the third leaf.
    const int pagina = hojas[qRound(donde * (hojas.size() - 1))];
    QFile f(fichero);
    if (!f.open(QIODevice::ReadWrite)) return 0;
    // Pages are numbered from 1, so with 4096-byte pages, page 3 starts at byte 8192.
    f.seek(qint64(pagina - 1) * tamanyo);
    QByteArray basura(tamanyo, '\x7f');
    // Every seventh byte gets a varying value, so the page is not one uniform run of bytes.
    for (int i = 0; i < tamanyo; i += 7) basura[i] = char(i * 31);
    f.write(basura);
    return pagina;
}

QHash<QString, QByteArray> ContenidoCarpeta(const QString& carpeta) {
    QHash<QString, QByteArray> contenido;
    // Only plain files directly in the folder are read; a file that cannot be opened is left out
    // of the map.
    for (const QFileInfo& info : QDir(carpeta).entryInfoList(QDir::Files)) {
        QFile f(info.filePath());
        if (f.open(QIODevice::ReadOnly)) contenido.insert(info.fileName(), f.readAll());
    }
    return contenido;
}

void SinComprobarAnchos(const std::function<void()>& f) {
    // The switch is a setting of the BDLog connection, and it is turned back off once f returns.
    BDLog.execute(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
    f();
    BDLog.execute(QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
}

void PonerAjuste(const QString& columna, const QVariant& valor) {
    db::Recordset rs = BDConfig.openRecordset(QStringLiteral("SELECT * FROM Configuracion"));
    // qFatal ends the test run before any edit when the name is not a column of Configuracion.
    if (rs.fieldIndex(columna) < 0) qFatal("Configuracion has no column %s", qPrintable(columna));
    rs.edit();
    rs.setField(columna, valor);
    rs.update();
}

QVariant LeerAjuste(const QString& columna) {
    db::Recordset rs = BDConfig.openRecordset(QStringLiteral("SELECT * FROM Configuracion"));
    if (rs.fieldIndex(columna) < 0) qFatal("Configuracion has no column %s", qPrintable(columna));
    return rs.field(columna);
}
