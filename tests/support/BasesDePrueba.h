#pragma once

#include <QString>
#include <QVariant>
#include <functional>

class ProgramFolder;

// Opens the program's databases of a test folder into the global objects,
// as the start-up leaves them (Spanish texts, bands and entities loaded).
void AbrirBasesDePrueba(const ProgramFolder& carpeta);
// The same for a program folder given by its path (a child process's).
void AbrirBasesDeCarpeta(const QString& carpeta);
void CerrarBasesDePrueba();

// Runs `f` with the log's column widths unchecked, to store rows as another
// program's file leaves them (a call over 15 characters, a remark over 70).
void SinComprobarAnchos(const std::function<void()>& f);

// The error number a call fails with, 0 when it does not fail.
int NumeroDeError(const std::function<void()>& f);

#include <QByteArray>
#include <QString>
#include <QHash>
#include <QString>

// Spoils one leaf page of a table in a closed database file, as a failing
// disk does: the page at `donde` (0 the first in row order, 1 the last) is
// overwritten with junk. Returns the page number.
int EstropearPagina(const QString& fichero, const QString& tabla, double donde);

// The bytes of every file of a folder, by name, to show what a run changed.
QHash<QString, QByteArray> ContenidoCarpeta(const QString& carpeta);

// A column of the settings row, by name: set and read through a recordset,
// so that no statement is built from a name a test gives.
void PonerAjuste(const QString& columna, const QVariant& valor);
QVariant LeerAjuste(const QString& columna);
