#pragma once

#include "addresses/WSobre.h"

// The envelope of one stored address: the station's own main or secondary
// address, or an address-book entry, as the hand-over variables say.
class WImprDirecc : public direcc::WSobre {
    Q_OBJECT
public:
    WImprDirecc();

    QString TextoIndicativo;

protected:
    void Form_Load() override;
    direcc::EntradaMuestra Entrada() const override;
    void Recargar() override;

private:
    // Reads the address and the envelope format; false when the entry is
    // gone (the window then closes).
    bool CargarSobre();
};
