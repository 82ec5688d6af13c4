#pragma once

#include <QPixmap>
#include <QVector>

#include "platform/Form.h"

class QLabel;

namespace vb {
class Timer;
}

// The splash window, the program's first: its load opens and upgrades the
// databases; its one-shot timer loads the rest and shows the main window.
class WArranque : public vb::Form {
    Q_OBJECT
public:
    WArranque();

    QLabel* ImagenFondo;
    QLabel* Label1;
    QLabel* TextoArranque;
    QLabel* picIcon;
    QVector<QPixmap> Image1;  // the eight frames of the icon animation
    vb::Timer* Timer1;
    vb::Timer* Timer2;

    int FrameActual() const { return siguienteFrame_; }

protected:
    void Form_Load() override;

private:
    void Timer1_Timer();
    void Timer2_Timer();

    int siguienteFrame_ = 0;
};
