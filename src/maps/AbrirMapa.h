#pragma once

// How the other windows open the map window: the contact map of the main
// window's and the contact window's map commands, and the list maps of the
// squares chooser and the summaries.

#include <QString>
#include <QStringList>

// The regional map of a list, by the area the usual own locator lies in:
// "USA", "Asia" or "Australia" (tested in this order), else "Europa".
QString TipoDeMapaRegional(const QString& locatorHabitual);

// Shows the contact map modally. `locator` is the call's locator box;
// `otrosLocators` the further locators known for the call, the first
// valid square of which stands in when the box holds none (the contact
// window passes none); `miLocator` the own-locator box, for which the usual
// own locator stands in. Returns false, and shows nothing, when either end
// has no valid square.
bool MostrarMapaQSO(const QString& indicativo, const QString& locator, const QStringList& otrosLocators,
                    const QString& miLocator);

// Shows the list map of ListaCuadriculas (filled by the caller) modally:
// `mapa` the list kind, `titulo` the line after the kind in the caption,
// `tipoDeMapa` "Mundo" or the regional map.
void MostrarMapaLista(const QString& mapa, const QString& titulo, const QString& tipoDeMapa);

// Lets the summary window show its squares on the map window; called once
// at start.
void InstalarMapaEnResumenes();
