#pragma once

// What the tests of the two address-printing windows (addresses on sheets
// and on labels) share: the station's own two addresses, the captions of a
// sample, and a window shown.

#include <QStringList>

#include "BasesDePrueba.h"
#include "addresses/FormatoDireccion.h"
#include "addresses/MuestraDireccion.h"
#include "platform/Form.h"

// The main and the second address of the station, the main one without a
// third line.
inline void DireccionesPropias() {
    PonerAjuste("IndicativoPrincipal", "EA4XYZ");
    PonerAjuste("Nombre", "Luis");
    PonerAjuste("DirPcpalLinea1", "Calle Mayor 1");
    PonerAjuste("DirPcpalLinea2", "28001 Madrid");
    PonerAjuste("DirPcpalLinea3", "");
    PonerAjuste("DirPcpalPais", "Spain");
    PonerAjuste("DirSecLinea1", "Apartado 7");
    PonerAjuste("DirSecLinea2", "44001 Teruel");
    PonerAjuste("DirSecLinea3", "Aragon");
    PonerAjuste("DirSecPais", "Espana");
}

// The sample's elements' captions, in element order.
inline QStringList Captions(const direcc::MuestraDireccion& m) {
    QStringList c;
    for (int e = 0; e < direcc::kElementos; ++e) c << m[e].caption;
    return c;
}

// The program's window of that class, shown.
template <class W>
W& Abrir() {
    W& w = vb::Instance<W>();
    w.Show();
    return w;
}
