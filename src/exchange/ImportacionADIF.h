#pragma once

#include <QString>

// Reads an ADIF file of any program into the log: every record closed by
// "<EOR>" becomes a new contact, counted at once, all of the file in one
// transaction, with the progress window following the bytes read. When it
// stored a record it ends as every import ends (FinalizarImportacion); a
// file with none adds nothing and says nothing. A file that cannot be read
// (missing, empty) or a record whose date or time names no moment stops it
// with one error (vb::Error) naming the file, and the log stays as it was.
void ImportarFicheroADIF(const QString& fichero);

// File > Import > ADIF: the open dialog, then the file.
void ImportADIF_Click();

// Fills a locator that is still empty with the first 6-character locator in
// the text, else its first 4-character square; texts of 3 characters or
// fewer are not searched.
void CompletarLocatorDeTexto(const QString& texto, QString& locator);

// The tags the reader takes as fields of its own, which no award slot may
// bear (their references would fill that field or be lost).
bool EsCampoADIFPropio(const QString& tag);
