/*
 * Checks the WEstado progress window: its layout in twips, the order an operation drives it in
 * (Show, then label and optional count, Advance and Refresh, then Unload), the limits put on its
 * bar, and that it is closed when an operation throws. WEstado is one shared instance reached
 * through Instancia. cleanup clears the observer and frees the instances after each test. The
 * observer set with SetObserver is called on every Refresh in protocol, which lets the test record
 * what was on screen at each one.
 */
#include <QtTest>

#include "core/WEstado.h"
#include "platform/Controls.h"

namespace {

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        // Returning false lets each event go on to the widget. The filter only counts.
        return false;
    }
};

// A copy of what the observer saw at one Refresh, taken because the widgets go on changing
// afterwards.
struct Seen {
    QString text;
    bool barVisible;
    int maximum;
    int value;
};

}  // namespace

class TestWEstado : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        WEstado::SetObserver({});
        vb::FreeInstances();
    }

    void layout() {
        WEstado& e = WEstado::Instancia();
        QCOMPARE(e.Name(), QStringLiteral("WEstado"));
        QCOMPARE(e.size(), QSize(vb::TwipsToPixels(6045), vb::TwipsToPixels(1560)));
        QCOMPARE(e.Label1->geometry(),
                 QRect(vb::TwipsToPixels(90), vb::TwipsToPixels(495), vb::TwipsToPixels(5880), vb::TwipsToPixels(315)));
        QCOMPARE(e.ProgressBar1->geometry(), QRect(vb::TwipsToPixels(210), vb::TwipsToPixels(1020),
                                                   vb::TwipsToPixels(5670), vb::TwipsToPixels(285)));
        // The background is the peach of packed colour 0x00C0E0FF.
        QCOMPARE(e.palette().color(QPalette::Window), QColor(255, 224, 192));
        QVERIFY(e.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(e.Label1->font().bold());
        QCOMPARE(e.Label1->alignment(), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(e.ProgressBar1->minimum(), 0);
        QCOMPARE(&e, &WEstado::Instancia());
    }

    void protocol() {
        QList<Seen> seen;
        WEstado::SetObserver([&](const WEstado& e) {
            seen << Seen{e.Label1->text(), vb::Visible(e.ProgressBar1), e.ProgressBar1->maximum(),
                         e.ProgressBar1->value()};
        });
        WEstado& e = WEstado::Instancia();
        e.Show();
        QVERIFY(e.isVisible());
        QVERIFY(!vb::Visible(e.ProgressBar1));
        // A phase without a count.
        e.SetLabel1(QStringLiteral("Reparando"));
        e.Refresh();
        // A phase that counts three items.
        e.SetLabel1(QStringLiteral("Compactando"));
        e.SetMaximum(3);
        e.Refresh();
        // Each Advance moves the value by one, so three steps reach the maximum of 3, as the third
        // snapshot shows.
        for (int i = 0; i < 3; ++i) e.Advance();
        e.Refresh();
        QCOMPARE(seen.size(), 3);
        QCOMPARE(seen[0].text, QStringLiteral("Reparando"));
        // A phase with no SetMaximum keeps the bar hidden, and SetMaximum shows it.
        QVERIFY(!seen[0].barVisible);
        QCOMPARE(seen[1].text, QStringLiteral("Compactando"));
        QVERIFY(seen[1].barVisible);
        QCOMPARE(seen[1].maximum, 3);
        QCOMPARE(seen[1].value, 0);
        QCOMPARE(seen[2].value, 3);

        // Unload returns true and hides the window. Showing it again starts with the bar hidden.
        QVERIFY(e.Unload());
        QVERIFY(!e.isVisible());
        // The next operation finds the bar hidden again.
        e.Show();
        QVERIFY(!vb::Visible(e.ProgressBar1));
        e.Unload();
    }

    void barLimits_data() {
        QTest::addColumn<double>("items");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("shown");
        QTest::newRow("within") << 10.0 << 4.0 << 10 << 4;
        // A zero count would leave minimum equal to maximum, which QProgressBar draws as a busy
        // bar, so the maximum becomes 1.
        QTest::newRow("no items: an empty bar, not a busy one") << 0.0 << 0.0 << 1 << 0;
        QTest::newRow("one past the count") << 10.0 << 11.0 << 10 << 10;
        // Values are clamped into 0..maximum, not refused: 11 shows as 10 and -1 as 0.
        QTest::newRow("below zero") << 10.0 << -1.0 << 10 << 0;
        // A fractional count rounds to the nearest whole number, so 2.6 gives 3.
        QTest::newRow("single-precision count") << 2.6 << 1.0 << 3 << 1;
    }

    void barLimits() {
        QFETCH(double, items);
        QFETCH(double, value);
        QFETCH(int, maximum);
        QFETCH(int, shown);
        WEstado& e = WEstado::Instancia();
        e.Show();
        e.SetMaximum(items);
        e.SetValue(value);
        QCOMPARE(e.ProgressBar1->maximum(), maximum);
        QCOMPARE(e.ProgressBar1->value(), shown);
        QVERIFY(e.ProgressBar1->maximum() > e.ProgressBar1->minimum());
        e.Unload();
    }

    void refreshPaintsButRunsNoTimer() {
        WEstado& e = WEstado::Instancia();
        e.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        PaintCounter counter(e.Label1);
        vb::Timer timer;
        int ticks = 0;
        QObject::connect(&timer, &vb::Timer::Elapsed, [&] { ++ticks; });
        timer.SetInterval(1);
        timer.SetEnabled(true);
        // The sleep lets the 1 ms timer fall due, so a Refresh that ran pending timer events would
        // raise ticks.
        QThread::msleep(20);
        e.SetLabel1(QStringLiteral("Importando"));
        e.Refresh();
        QVERIFY(counter.paints > 0);
        // The operation is still running: no other event of the program may
        // run inside its refreshes.
        QCOMPARE(ticks, 0);
        e.Unload();
    }

    void closedWhenAnOperationFails() {
        try {
            // When the exception leaves this scope, destroying CierreEstado unloads the window.
            CierreEstado cierre;
            WEstado::Instancia().Show();
            throw std::runtime_error("import failed");
        } catch (const std::runtime_error&) {
        }
        QVERIFY(!WEstado::Instancia().Loaded());
        QVERIFY(!WEstado::Instancia().isVisible());
    }
};

QTEST_MAIN(TestWEstado)
#include "tst_westado.moc"
