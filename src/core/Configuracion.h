#pragma once

#include <QString>
#include <QStringList>

// Fills the settings mirror (core/Globales.h) from the settings row.
void CargarConfiguracion();
// Fills ListaModos, ListaYdQSL, ListaTiposPropa and ListaYdQSOCompleto.
void CargarListasTablas();
// Items of a comma list: a trailing comma adds none.
int ContarElementos(const QString& lista);
// The list split into elements 1..n, element 0 empty.
QStringList DividirLista(const QString& lista);

// The own station as stored now; end the program when there is no settings row.
QString LeerIndicativoPrincipal();
QString LeerIndicativo50();
QString LeerLocatorHabitual();

// Makes the stored printer the current one, when it is installed.
void EstablecerImpresora();
