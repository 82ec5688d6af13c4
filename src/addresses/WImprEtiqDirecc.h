#pragma once

#include "addresses/WEtiquetas.h"

// Address labels of one stored address: the station's own main or
// secondary address, or an address-book entry, as the hand-over variables
// say, as many as the count box asks.
class WImprEtiqDirecc : public direcc::WEtiquetas {
    Q_OBJECT
public:
    WImprEtiqDirecc();

    QString TextoIndicativo;

protected:
    void Form_Load() override;
    direcc::EntradaMuestra Entrada() const override;
    void Recargar() override;

private:
    // Reads the address, the label format, the type and the last-row rule;
    // false when the entry is gone (the window then closes).
    bool CargarEtiquetas();
};
