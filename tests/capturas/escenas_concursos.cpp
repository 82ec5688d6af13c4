// The imports of the contest programs chosen by their folder: the folder
// dialog for two programs and the contest list of a TCC and a URELOC folder.

#include <QDate>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>

#include "Capturas.h"
#include "EscritorDbf.h"
#include "entry/WPrincipal.h"
#include "exchange/WImport.h"
#include "exchange/WImport2.h"
#include "platform/Form.h"

namespace {

// Writes three dBase tables into carpeta. dlog and clog get one row per entry of concursos, and
// log gets a single contact carrying the CQWWSSB key.
void CarpetaTCC(const QString& carpeta) {
    EscritorDbf dlog, clog, log;
    dlog.campo("DLOG1", 'C', 10).campo("DLOG2", 'D', 8).campo("DLOG3", 'C', 4).campo("DLOG4", 'D', 8);
    dlog.campo("DLOG5", 'C', 4).campo("DLOG6", 'C', 12);
    clog.campo("CLOG1", 'C', 10).campo("CLOG2", 'C', 30).campo("CLOG3", 'N', 10, 3).campo("CLOG4", 'C', 6);
    clog.campo("CLOG12", 'C', 12);
    const struct {
        const char *clave, *nombre, *indicativo;
        QDate dia;
        double mhz;
    } concursos[] = {
        {"CQWWSSB", "CQ WW DX SSB", "EA3AAA", QDate(2001, 10, 27), 14.2},
        {"CQWWCW", "CQ WW DX CW", "EA3AAA", QDate(2001, 11, 24), 7.01},
        {"IARU", "IARU HF Championship", "EH3A", QDate(2002, 7, 13), 21.3},
        {"SPDX", "", "EA3AAA", QDate(2003, 4, 5), 3.7},
    };
    for (const auto& c : concursos) {
        // Values follow the field order above. The second date is the day after, for example
        // 2001-10-27 gives 2001-10-28.
        dlog.registro({c.clave, c.dia, "", c.dia.addDays(1), "", c.indicativo});
        clog.registro({c.clave, c.nombre, c.mhz, "JN11CK", c.indicativo});
    }
    log.campo("LOG1", 'D', 8).campo("LOG2", 'N', 6, 2).campo("LOG3", 'C', 12).campo("LOG4", 'C', 3);
    log.campo("LOG6", 'C', 3).campo("LOG8", 'C', 6).campo("LOG9", 'C', 4).campo("LOG12", 'C', 10);
    log.campo("LOG13", 'C', 12).campo("LOG15", 'C', 4);
    log.registro({QDate(2001, 10, 27), 9.05, "W1AW", "59", "59", "", "SSB", "CQWWSSB", "EA3AAA", ""});
    dlog.guardar(carpeta + QStringLiteral("/dlog.dbf"));
    clog.guardar(carpeta + QStringLiteral("/clog.dbf"));
    log.guardar(carpeta + QStringLiteral("/log.dbf"));
}

void CarpetaURELOC(const QString& carpeta) {
    // Three tables with one record each. ZZZ50.DBF gets its fields but no records.
    for (const char* p : {"MARPART.DBF", "IARVHFPA.DBF", "ZZZPART.DBF"}) {
        EscritorDbf t;
        t.campo("INDICATIVO", 'C', 12).campo("FECHA", 'D', 8).campo("LOCATOR", 'C', 6);
        t.registro({"EA3AAA", QDate(2002, 3, 2), "JN11CK"});
        t.guardar(carpeta + QLatin1Char('/') + QLatin1String(p));
    }
    EscritorDbf qso;
    qso.campo("C_FECHA", 'D', 8).campo("C_HORA", 'N', 5).campo("C_INDI", 'C', 12);
    qso.guardar(carpeta + QStringLiteral("/ZZZ50.DBF"));
}

void Lista(capturas::Escenario& e, const QString& programa, const QString& carpeta, const QString& nombre) {
    WImport2& w = vb::Instance<WImport2>();
    w.Programa = programa;
    w.Path = carpeta;
    w.Show();
    // With more than one line, the first and last are selected, so the picture shows selection at
    // both ends of the list.
    if (w.LBConcursos->count() > 1) {
        w.LBConcursos->item(0)->setSelected(true);
        w.LBConcursos->item(w.LBConcursos->count() - 1)->setSelected(true);
    }
    e.Esperar(300);
    e.Foto(&w, nombre);
    w.Unload();
}

}  // namespace

ESCENA(concursos_carpeta) {
    QTemporaryDir casa;
    // HOME is saved and pointed at a temporary folder holding RADIO/TCC with its tables and StnMst
    // with an empty StnMst.exe. It is restored at the end.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", casa.path().toUtf8());
    QDir(casa.path()).mkpath(QStringLiteral("RADIO/TCC"));
    CarpetaTCC(casa.path() + QStringLiteral("/RADIO/TCC"));
    QDir(casa.path()).mkpath(QStringLiteral("StnMst"));
    // Opening the file for writing creates it empty. The temporary QFile closes it when it is
    // destroyed.
    QFile(casa.path() + QStringLiteral("/StnMst/StnMst.exe")).open(QIODevice::WriteOnly);
    WPrincipal& p = vb::Instance<WPrincipal>();
    p.Show();
    e.Esperar(300);
    for (const char* programa : {"TCC", "StnMst"}) {
        // Each program's window is photographed and unloaded before the next one opens.
        MostrarWImport(QLatin1String(programa));
        WImport& w = vb::Instance<WImport>();
        e.Esperar(300);
        e.Foto(&w, QStringLiteral("concursos-carpeta-") + QLatin1String(programa));
        w.Unload();
    }
    qputenv("HOME", home);
}

ESCENA(concursos_lista) {
    QTemporaryDir tcc, ureloc;
    CarpetaTCC(tcc.path());
    CarpetaURELOC(ureloc.path());
    WPrincipal& p = vb::Instance<WPrincipal>();
    p.Show();
    e.Esperar(300);
    Lista(e, QStringLiteral("TCC"), tcc.path(), QStringLiteral("concursos-lista-tcc"));
    Lista(e, QStringLiteral("URELOC"), ureloc.path(), QStringLiteral("concursos-lista-ureloc"));
}
