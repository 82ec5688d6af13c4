#pragma once

// The window that lists the contests or logs another program keeps in a
// folder, as the import tests open and read it.

#include <QListWidget>
#include <QString>
#include <QStringList>

#include "ImportacionDePrueba.h"
#include "exchange/WImport2.h"
#include "platform/Form.h"

// The window for `programa`'s files in `carpeta`, shown, with the messages
// recorded so far cleared.
inline WImport2& VentanaConcursos(EntornoImportacion& e, const QString& programa, const QString& carpeta) {
    WImport2& w = vb::Instance<WImport2>();
    w.Programa = programa;
    w.Path = carpeta;
    e.mensajes.clear();
    w.Show();
    return w;
}

// The list's lines, top to bottom.
inline QStringList LineasConcursos(const WImport2& w) {
    QStringList l;
    for (int i = 0; i < w.LBConcursos->count(); ++i) l << w.LBConcursos->item(i)->text();
    return l;
}
