// The contest list window on a TACLog folder tree, an EasyLog folder and a
// URECON folder, with some lines selected.

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include "Capturas.h"
#include "exchange/WImport2.h"
#include "platform/Form.h"

namespace {

// Parent folders are made first. If the file cannot be opened, nothing is written and nothing is
// reported.
void Escribir(const QString& ruta, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

// The window for a program's folder, its lines `marcadas` selected.
void Lista(capturas::Escenario& e, const QString& programa, const QString& carpeta, const QList<int>& marcadas,
           const QString& nombre) {
    WImport2& w = vb::Instance<WImport2>();
    w.Programa = programa;
    w.Path = carpeta;
    w.Show();
    for (int i : marcadas)
        if (QListWidgetItem* l = w.LBConcursos->item(i)) l->setSelected(true);
    e.Esperar(300);
    e.Foto(&w, nombre);
    e.FotoPantalla(nombre + QStringLiteral("-pantalla"));
    w.Unload();
}

}  // namespace

ESCENA(concursos_taclog) {
    QTemporaryDir dir;
    struct C {
        const char* grupo;
        const char* carpeta;
        const char* ajustes;
    };
    // Two group folders, each contest in a folder of its own holding a .dat of the same name, for
    // example TL_V_1999/TL990523/TL990523.dat. TL990703 has no Comment line.
    const C concursos[] = {
        {"TL_V_1999", "TL990523", "OwnCall=EA3XYZ\nComment=Concurso de primavera\nBand=C\n"},
        {"TL_V_1999", "TL990612", "OwnCall=EA3XYZ\nComment=Field Day VHF\nBand=E\n"},
        {"TL_V_1999", "TL990703", "OwnCall=EA3XYZ/P\nBand=G\n"},
        {"TL_M_2000", "TL000506", "OwnCall=EA3XYZ\nComment=Trofeo de microondas\nBand=J\n"},
        {"TL_M_2000", "TL000902", "OwnCall=EA3XYZ\nComment=Marat\xf3n 10 GHz\nBand=K\n"},
    };
    // The settings lines sit between the two section headers, and the QSO section is left empty.
    for (const C& c : concursos)
        Escribir(dir.filePath(QStringLiteral("%1/%2/%2.dat").arg(QLatin1String(c.grupo), QLatin1String(c.carpeta))),
                 QByteArray("[TACLog Data]\n") + c.ajustes + "[QSORecords]\n");
    Lista(e, QStringLiteral("TACLog"), dir.path(), {0, 3}, QStringLiteral("concursos-taclog"));
}

ESCENA(concursos_easylog) {
    QTemporaryDir dir;
    for (const char* libro : {"Diario 2003", "Expedición Menorca", "Field Day", "Satélites"})
        QDir().mkpath(dir.filePath(QString::fromUtf8(libro) + QStringLiteral(".log")));
    Lista(e, QStringLiteral("EasyLog"), dir.path(), {1, 2}, QStringLiteral("concursos-easylog"));
}

ESCENA(concursos_urecon) {
    QTemporaryDir dir;
    // Empty files: only their names are given.
    for (const char* f : {"DAT0.DBF", "DAT1.DBF", "CNCW98.DBF", "CNCW99.DBF", "REY99.DBF", "REY2000.DBF"})
        Escribir(dir.filePath(QLatin1String(f)), QByteArray());
    Lista(e, QStringLiteral("URECON"), dir.path(), {2}, QStringLiteral("concursos-urecon"));
}
