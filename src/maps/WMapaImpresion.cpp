#include "maps/WMapa.h"

void WMapa::ImprimirMapa(const QString&) {}
