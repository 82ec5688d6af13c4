#pragma once

#include <QString>

#include "radio/Contadores.h"
#include "radio/Locators.h"
#include "reports/Iniciales.h"
#include "reports/Resumen.h"

// What a summary judges of a contact's own locator: whether the own-locator
// filter lets the contact through, and the distances from that locator.
struct LocatorPropio {
    bool pasa = false;
    DistanciasDesde desde{QString()};
};

// The own locators of a summary's contacts (MiLocator trimmed, else the
// usual one) under the filter `filtro`, each stored text judged once.
class LocatoresPropios : public MemoriaDeTextos<LocatorPropio> {
public:
    explicit LocatoresPropios(const QString& filtro)
        : MemoriaDeTextos<LocatorPropio>([filtro](const QString& guardado) {
              const QString miLocator = MiLocatorOUsual(guardado);
              return LocatorPropio{PasaFiltroMiLocator(miLocator, filtro), DistanciasDesde(miLocator)};
          }) {}
};

// Whether a contact is complete (EsQSOCompleto), each stored answer judged
// once.
class CompletosDeResumen : public MemoriaDeTextos<bool> {
public:
    CompletosDeResumen() : MemoriaDeTextos<bool>([](const QString& completado) { return EsQSOCompleto(completado); }) {}
};
