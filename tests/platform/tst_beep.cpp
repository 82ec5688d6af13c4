/*
 * Table-driven test of the beep rule: the SenyalAcustica level decides which buttons beep, with
 * DebePitar as the predicate and Pitido sounding through a counting hook; plain Beep always
 * sounds.
 */
#include <QtTest>

#include "core/Globales.h"
#include "platform/Beep.h"

// Needed so that vb::Boton can be a column type for QFETCH.
Q_DECLARE_METATYPE(vb::Boton)

class TestBeep : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        // The hook and the global level are reset so that one row's setting does not leak into the
        // next.
        vb::SetBeepHook({});
        SenyalAcustica = 0;
    }

    void rule_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<vb::Boton>("button");
        QTest::addColumn<int>("beeps");
        const struct {
            const char* name;
            vb::Boton button;
        } buttons[] = {{"Aceptar", vb::Boton::Aceptar}, {"Cancelar", vb::Boton::Cancelar}, {"other", vb::Boton::Otro}};
        // Rows: levels 0 (every button) to 3 (never).
        const int expected[4][3] = {{1, 1, 1}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}};
        for (int level = 0; level < 4; ++level)
            for (int b = 0; b < 3; ++b)
                QTest::addRow("level %d, %s", level, buttons[b].name)
                    << level << buttons[b].button << expected[level][b];
    }

    void rule() {
        QFETCH(int, level);
        QFETCH(vb::Boton, button);
        QFETCH(int, beeps);
        int count = 0;
        vb::SetBeepHook([&] { ++count; });
        SenyalAcustica = level;
        // Level 2, for example, beeps for Aceptar but not for Cancelar.
        QCOMPARE(vb::DebePitar(level, button), beeps == 1);
        vb::Pitido(button);
        QCOMPARE(count, beeps);
    }

    void beepAlwaysSounds() {
        int count = 0;
        vb::SetBeepHook([&] { ++count; });
        // Level 3 silences every button, yet Beep still sounds once.
        SenyalAcustica = 3;
        vb::Beep();
        QCOMPARE(count, 1);
    }
};

QTEST_MAIN(TestBeep)
#include "tst_beep.moc"
