/*
 * Checks the twips-to-pixels conversion both ways, at given dpi values and at the screen's own,
 * and that placing widgets and sizing forms go through the same conversion. QtTest runs each slot
 * once for every row its _data function adds. The expected pixels follow from 1440 twips to the
 * inch: pixels are twips × dpi / 1440, rounded to the nearest pixel, with half a pixel rounding
 * up.
 */
#include <QLabel>
#include <QtTest>

#include "platform/Form.h"
#include "platform/Twips.h"

class TestTwips : public QObject {
    Q_OBJECT

private slots:
    void twipsToPixels_data() {
        QTest::addColumn<double>("twips");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("pixels");
        QTest::newRow("one pixel at 96 dpi") << 15.0 << 96.0 << 1;
        QTest::newRow("an inch at 96 dpi") << 1440.0 << 96.0 << 96;
        // At 96 dpi a pixel is 1440 / 96 = 15 twips, so 1515 twips is 1515 / 15 = 101 pixels.
        QTest::newRow("button width at 96 dpi") << 1515.0 << 96.0 << 101;
        QTest::newRow("rounds to the nearest pixel") << 1545.0 << 96.0 << 103;
        // 7.5 twips is exactly half a pixel at 96 dpi and rounds up to 1, while 7 twips (0.47
        // pixel) gives 0.
        QTest::newRow("half a pixel rounds up") << 7.5 << 96.0 << 1;
        QTest::newRow("under half a pixel") << 7.0 << 96.0 << 0;
        QTest::newRow("120 dpi: 12 twips to the pixel") << 1500.0 << 120.0 << 125;
        // 1440 / 144 = 10 twips per pixel, and 6045 / 10 = 604.5, which the half-up rule takes to
        // 605.
        QTest::newRow("144 dpi: 10 twips to the pixel") << 6045.0 << 144.0 << 605;
        QTest::newRow("negative place") << -75000.0 << 96.0 << -5000;
    }

    void twipsToPixels() {
        QFETCH(double, twips);
        QFETCH(double, dpi);
        QFETCH(int, pixels);
        QCOMPARE(vb::TwipsToPixels(twips, dpi), pixels);
    }

    void pixelsToTwips_data() {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("twips");
        // The inverse multiplies by twips per pixel, so 101 × 15 = 1515 at 96 dpi and 125 × 12 =
        // 1500 at 120 dpi, the same pairs the twipsToPixels rows use.
        QTest::newRow("96 dpi") << 101 << 96.0 << 1515.0;
        QTest::newRow("120 dpi") << 125 << 120.0 << 1500.0;
    }

    void pixelsToTwips() {
        QFETCH(int, pixels);
        QFETCH(double, dpi);
        QFETCH(double, twips);
        QCOMPARE(vb::PixelsToTwips(pixels, dpi), twips);
    }

    void screenScale() {
        // Conversions without a dpi follow the screen's.
        const double dpi = vb::LogicalDpi();
        QVERIFY(dpi > 0);
        // An exact comparison, so the default scale must be 1440 divided by the logical dpi with
        // no rounding on the way.
        QCOMPARE(vb::TwipsPerPixel(), 1440.0 / dpi);
        QCOMPARE(vb::TwipsToPixels(2880), vb::TwipsToPixels(2880, dpi));
    }

    void placeAndRead() {
        QWidget parent;
        QLabel label(&parent);
        vb::Place(&label, 90, 495, 5880, 315);
        QCOMPARE(label.geometry(),
                 QRect(vb::TwipsToPixels(90), vb::TwipsToPixels(495), vb::TwipsToPixels(5880), vb::TwipsToPixels(315)));
        // Read back, a place is whole pixels in twips.
        QCOMPARE(vb::Left(&label), vb::PixelsToTwips(label.x()));
        vb::SetWidth(&label, 3000);
        // SetWidth changes only the width, and the left set by Place stays.
        QCOMPARE(label.width(), vb::TwipsToPixels(3000));
        QCOMPARE(label.x(), vb::TwipsToPixels(90));
        vb::SetTop(&label, 1000);
        QCOMPARE(label.y(), vb::TwipsToPixels(1000));
        QCOMPARE(label.height(), vb::TwipsToPixels(315));
    }

    void formSize() {
        vb::Form fixed(QStringLiteral("WFija"));
        fixed.SetSize(5370, 2895);
        QCOMPARE(fixed.size(), QSize(vb::TwipsToPixels(5370), vb::TwipsToPixels(2895)));
        // A fixed border keeps its size.
        QCOMPARE(fixed.minimumSize(), fixed.maximumSize());
        // ScaleHeight gives the height in twips after it has been rounded to pixels, so it equals
        // the round trip of 2895 rather than 2895 itself.
        QCOMPARE(fixed.ScaleHeight(), vb::PixelsToTwips(vb::TwipsToPixels(2895)));

        vb::Form sizable(QStringLiteral("WVariable"));
        sizable.SetBorderStyle(vb::Form::Border::Sizable);
        sizable.SetSize(9000, 6000);
        // A sizable border must leave the minimum and maximum sizes apart, so SetSize does not pin
        // the form.
        QVERIFY(sizable.minimumSize() != sizable.maximumSize());
        QCOMPARE(sizable.width(), vb::TwipsToPixels(9000));
    }

    void colours_data() {
        QTest::addColumn<unsigned int>("packed");
        QTest::addColumn<QColor>("color");
        // The packed value holds red in the low byte and blue in the third byte, so 0x00C0E0FF
        // unpacks to red FF, green E0 and blue C0.
        QTest::newRow("red &H000000FF&") << 0x000000FFu << QColor(255, 0, 0);
        QTest::newRow("blue &H00FF0000&") << 0x00FF0000u << QColor(0, 0, 255);
        QTest::newRow("peach") << 0x00C0E0FFu << QColor(255, 224, 192);
    }

    void colours() {
        QFETCH(unsigned int, packed);
        QFETCH(QColor, color);
        QCOMPARE(vb::PackedColor(packed), color);
    }
};

// QTEST_MAIN creates a full QApplication, which the widget and form tests need.
QTEST_MAIN(TestTwips)
#include "tst_twips.moc"
