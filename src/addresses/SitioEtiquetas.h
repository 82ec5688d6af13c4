#pragma once

#include <QList>

class QLabel;
class QWidget;

// The address windows were drawn for a narrower font than ours: a column of
// captions may not fit before the boxes beside it. When the widest caption
// needs more room than the design gives (up to `izquierdaCajas`, in twips),
// the boxes `seMueven` move right by what is missing and the boxes
// `seEstrechan` move their left edge alone, keeping their right edge; the
// captions then span the room before the boxes. Every call starts from the
// design places, so a window that loads again in another language is laid
// out anew.
void HacerSitioAEtiquetas(const QList<QLabel*>& etiquetas, double izquierdaCajas, const QList<QWidget*>& seMueven,
                          const QList<QWidget*>& seEstrechan);
