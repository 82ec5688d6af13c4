#pragma once

#include <array>

#include "platform/Form.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace vb {
class Timer;
}

// The about window: the program's title and version, what it is, who makes
// it and how to reach them, a small antenna animation, and a button that
// starts the desktop's system-information program.
class WAcercaDe : public vb::Form {
    Q_OBJECT
public:
    WAcercaDe();

    QLabel* ImagenFondo;
    QLabel* picIcon;
    std::array<QLabel*, 8> Image1;
    QLabel* Label1;
    QLabel* LDescripcion;
    QLabel* LAutor;
    QLabel* LFecha;
    std::array<QFrame*, 2> Line1;
    QGroupBox* Frame1;
    QLabel* LLeyenda;
    QLabel* LDireccion;
    QLabel* LCorreoE;
    QLabel* LPaginaWeb;
    QPushButton* BSystemInfo;
    QPushButton* BAceptar;
    vb::Timer* Timer1;

    // The frame the next tick shows.
    int SiguienteFrame() const { return frame_; }

    void Timer1_Timer();
    void BAceptar_Click();
    void BSystemInfo_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    int frame_ = 0;
};

// Starts the desktop's system-information program, or says that there is
// none.
void StartSysInfo();
