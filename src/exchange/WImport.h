#pragma once

#include "platform/Form.h"

class QLabel;

// The import dialog of the contest and logging programs whose files are
// chosen by their folder: the caller names the program in `Programa`
// ("CLog", "HamIII", ...) and shows the window modeless.
class WImport : public vb::Form {
    Q_OBJECT
public:
    WImport();

    QString Programa;

    QLabel* LSeleccione;

protected:
    void Form_Load() override;
};
