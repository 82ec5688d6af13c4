#pragma once

#include <QLabel>
#include <QProgressBar>

#include <functional>

#include "platform/Form.h"

// The progress window of every long operation. The operation shows it
// without waiting, puts its status text in Label1, sets the bar's maximum
// where it counts items, refreshes the window (nothing else redraws it while
// the operation runs), advances the bar per item and unloads the window at
// the end:
//
//   WEstado& estado = WEstado::Instancia();
//   estado.Show();
//   estado.SetLabel1(ObtenerTexto("ReparandoLog"));
//   estado.SetMaximum(n);
//   estado.Refresh();
//   for (...) { ...; estado.Advance(); }
//   estado.Unload();
//
// Each load hides the bar, so the next operation starts without it.
class WEstado : public vb::Form {
    Q_OBJECT
public:
    WEstado();
    static WEstado& Instancia();

    QLabel* const Label1;
    QProgressBar* const ProgressBar1;

    void SetLabel1(const QString& text);
    // Maximum, value 0 and the bar shown. No items gives an empty bar.
    void SetMaximum(double items);
    // Kept within 0 and the maximum.
    void SetValue(double value);
    double Value() const { return ProgressBar1->value(); }
    void Advance() { SetValue(Value() + 1); }
    void SetBarVisible(bool visible) { ProgressBar1->setVisible(visible); }

    // Redraws the window now.
    void Refresh();

    // Tests see the window at every refresh, as the user would see it.
    using Observer = std::function<void(const WEstado&)>;
    static void SetObserver(Observer observer);

protected:
    void Form_Load() override;
    void paintEvent(QPaintEvent* event) override;
};

// Unloads the progress window when an operation leaves its scope, error or
// not, so that a failed operation does not leave it on the screen.
class CierreEstado {
public:
    CierreEstado() = default;
    CierreEstado(const CierreEstado&) = delete;
    CierreEstado& operator=(const CierreEstado&) = delete;
    ~CierreEstado();
};
