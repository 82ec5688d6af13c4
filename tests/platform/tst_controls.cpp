/*
 * Tests for the VB-style wrappers around Qt widgets: combo boxes, check boxes, option buttons, the
 * timer, the FlexGrid and the tabbed control. Each test builds its widget on its own, and several
 * pin down behaviour the windows depend on, such as code selection raising a click, grid indexing
 * by fixed rows, column widths rounded through pixels, and out-of-range cells throwing vb::Error.
 */
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/FlexGrid.h"
#include "platform/Names.h"
#include "platform/SSTab.h"
#include "platform/Twips.h"

class TestControls : public QObject {
    Q_OBJECT

private slots:
    void sortedComboWithItemData() {
        vb::ComboBox combo;
        combo.SetStyle(vb::ComboBox::DropdownList);
        combo.SetSorted(true);
        const struct {
            const char* text;
            int code;
        } entities[] = {{"Spain", 281}, {"andorra", 203}, {"France", 227}, {"Balearic Is.", 21}};
        // AddItem returns the index where the item ended up, so the data goes with the right entry
        // even after a sorted insert moves the others.
        for (const auto& e : entities) combo.SetItemData(combo.AddItem(QLatin1String(e.text)), e.code);
        QCOMPARE(combo.ListCount(), 4);
        // Sorted without regard to letter case; the data stays with its item.
        QStringList order;
        for (int i = 0; i < combo.ListCount(); ++i) order << combo.List(i);
        QCOMPARE(order, (QStringList{"andorra", "Balearic Is.", "France", "Spain"}));
        QCOMPARE(combo.ItemData(2), 227);
        QCOMPARE(combo.ItemData(3), 281);
        // Adding items selects none.
        QCOMPARE(combo.ListIndex(), -1);
        QCOMPARE(combo.Text(), QString());
        combo.SetListIndex(1);
        QCOMPARE(combo.Text(), QStringLiteral("Balearic Is."));
        QCOMPARE(combo.ItemData(combo.ListIndex()), 21);
        combo.SetListIndex(-1);
        QCOMPARE(combo.Text(), QString());
    }

    void addingKeepsTheSelection() {
        vb::ComboBox combo;
        combo.SetStyle(vb::ComboBox::DropdownList);
        combo.SetSorted(true);
        combo.AddItem(QStringLiteral("M"));
        combo.SetListIndex(0);
        combo.AddItem(QStringLiteral("A"));
        // "A" sorts before the selected "M", so the selection follows "M" from index 0 to index 1.
        QCOMPARE(combo.ListIndex(), 1);
        QCOMPARE(combo.Text(), QStringLiteral("M"));
        // Without sorting items go to the end, or to the index given.
        vb::ComboBox plain;
        plain.AddItem(QStringLiteral("SSB"));
        plain.AddItem(QStringLiteral("CW"));
        // Inserting at index 0 moves SSB to 1 and CW to 2.
        QCOMPARE(plain.AddItem(QStringLiteral("AM"), 0), 0);
        QCOMPARE(plain.List(2), QStringLiteral("CW"));
    }

    void comboText_data() {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::newRow("editable, an item") << true << "CW"
                                           << "CW" << 1;
        QTest::newRow("editable, an item in lower case") << true << "cw"
                                                         << "cw" << 1;
        QTest::newRow("editable, free text") << true << "PSK31"
                                             << "PSK31" << -1;
        QTest::newRow("editable, empty") << true << ""
                                         << "" << -1;
        QTest::newRow("list, an item") << false << "FM"
                                       << "FM" << 2;
        QTest::newRow("list, no such item") << false << "PSK31"
                                            << "" << -1;
        QTest::newRow("list, letter case counts") << false << "fm"
                                                  << "" << -1;
    }

    void comboText() {
        QFETCH(bool, editable);
        QFETCH(QString, set);
        QFETCH(QString, text);
        QFETCH(int, index);
        vb::ComboBox combo;
        combo.SetStyle(editable ? vb::ComboBox::DropdownCombo : vb::ComboBox::DropdownList);
        for (const char* mode : {"SSB", "CW", "FM"}) combo.AddItem(QLatin1String(mode));
        combo.SetListIndex(0);
        int changes = 0;
        int clicks = 0;
        vb::OnChange(&combo, [&] { ++changes; });
        vb::OnClick(&combo, [&] { ++clicks; });
        vb::SetText(&combo, set);
        QCOMPARE(combo.Text(), text);
        QCOMPARE(vb::Text(&combo), text);
        QCOMPARE(combo.ListIndex(), index);
        // The list starts on SSB at index 0. No row sets SSB again, so every row, including a
        // change to index -1, raises one click.
        QCOMPARE(clicks, index == 0 ? 0 : 1);
        // One change event for one change of text, from code too.
        QCOMPARE(changes, editable && text != QLatin1String("SSB") ? 1 : 0);
    }

    void editableComboAddsNothingOnEnter() {
        vb::ComboBox combo;
        combo.AddItem(QStringLiteral("SSB"));
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        combo.setFocus();
        // The combo keeps the style it was built with, which accepts typing.
        QTest::keyClicks(&combo, QStringLiteral("S"));
        // No completion from the list.
        QCOMPARE(combo.Text(), QStringLiteral("S"));
        QTest::keyClick(&combo, Qt::Key_Return);
        QCOMPARE(combo.ListCount(), 1);
    }

    void checkBoxValues() {
        vb::CheckBox box;
        int clicks = 0;
        vb::OnClick(&box, [&] { ++clicks; });
        QCOMPARE(box.Value(), 0);
        // 2 is the greyed state. Each SetValue that changes the value raises a click, so 0 to 2
        // and 2 to 1 give two.
        box.SetValue(2);
        QCOMPARE(box.Value(), 2);
        box.SetValue(1);
        QCOMPARE(box.Value(), 1);
        QCOMPARE(clicks, 2);
        // A click moves between clear and ticked only, greyed or not.
        box.SetValue(2);
        box.click();
        QCOMPARE(box.Value(), 1);
        box.click();
        QCOMPARE(box.Value(), 0);
        box.click();
        QCOMPARE(box.Value(), 1);
    }

    void optionButtons() {
        QWidget frame;
        QRadioButton spanish(&frame), english(&frame);
        int spanishClicks = 0;
        int englishClicks = 0;
        vb::OnClick(&spanish, [&] { ++spanishClicks; });
        vb::OnClick(&english, [&] { ++englishClicks; });
        // Selecting from code raises the click, as the windows rely on.
        spanish.setChecked(true);
        QCOMPARE(spanishClicks, 1);
        english.click();
        QVERIFY(!spanish.isChecked());
        QCOMPARE(englishClicks, 1);
        QCOMPARE(spanishClicks, 1);
    }

    void timer() {
        QObject owner;
        vb::Timer timer(&owner);
        QSignalSpy ticks(&timer, &vb::Timer::Elapsed);
        timer.SetInterval(20);
        // The interval is set but the timer is not enabled, so 60 ms pass with no tick.
        QTest::qWait(60);
        QCOMPARE(ticks.count(), 0);  // not enabled
        timer.SetEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 2000);
        timer.SetEnabled(false);
        const int stopped = ticks.count();
        QTest::qWait(60);
        QCOMPARE(ticks.count(), stopped);
        // Enabled with no interval: nothing.
        timer.SetInterval(0);
        timer.SetEnabled(true);
        QTest::qWait(60);
        QCOMPARE(ticks.count(), stopped);
        QVERIFY(timer.Enabled());
        timer.SetInterval(10);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() > stopped, 2000);
    }

    void gridHeaderBecomesFixed() {
        vb::FlexGrid grid;
        QCOMPARE(grid.Rows(), 0);
        grid.SetCols(4);
        grid.AddItem(QStringLiteral("Indicativo\tLocator\tNombre\tDatos"));
        grid.AddItem(QStringLiteral("DL1ABC\tJO31AA\tHans\tEME"));
        grid.SetFixedRows(1);
        // An empty field between tabs leaves column 2 empty; row 2 is added after the header was
        // already fixed.
        grid.AddItem(QStringLiteral("DL1XYZ\tJO40\t\tSAT\textra"));
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(grid.FixedRows(), 1);
        QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("Indicativo"));
        QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("JO31AA"));
        QCOMPARE(grid.TextMatrix(2, 2), QString());
        QCOMPARE(grid.TextMatrix(2, 3), QStringLiteral("SAT"));
        // Row-major index: Cols * row + col.
        QCOMPARE(grid.TextArray(4 * 2 + 0), QStringLiteral("DL1XYZ"));
        grid.SetTextMatrix(0, 3, QStringLiteral("Actividad"));
        QCOMPARE(grid.TextMatrix(0, 3), QStringLiteral("Actividad"));
        grid.SetCellAlignment(0, 3, Qt::AlignCenter);
        QCOMPARE(grid.CellAlignment(0, 3), Qt::Alignment(Qt::AlignCenter));

        // Emptied as the windows do: fixed rows first, then rows.
        grid.SetFixedRows(0);
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(grid.TextMatrix(0, 3), QStringLiteral("Actividad"));
        grid.SetRows(0);
        QCOMPARE(grid.Rows(), 0);
        // Once no rows are left, asking for a fixed row throws.
        QVERIFY_THROWS_EXCEPTION(vb::Error, grid.SetFixedRows(1));
    }

    void gridCellsOutsideThrow_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::newRow("row past the end") << 2 << 0;
        QTest::newRow("column past the end") << 0 << 2;
        QTest::newRow("negative row") << -1 << 0;
    }

    void gridCellsOutsideThrow() {
        QFETCH(int, row);
        QFETCH(int, col);
        vb::FlexGrid grid;
        grid.SetCols(2);
        // A 2 by 2 grid takes indices 0 and 1 only, so each row below is outside it.
        grid.SetRows(2);
        QVERIFY_THROWS_EXCEPTION(vb::Error, grid.TextMatrix(row, col));
        QVERIFY_THROWS_EXCEPTION(vb::Error, grid.SetTextMatrix(row, col, QStringLiteral("x")));
    }

    void gridRowsBelowFixed() {
        vb::FlexGrid grid;
        grid.SetCols(2);
        grid.SetRows(2);
        grid.SetFixedRows(1);
        // Shrinking below the fixed rows lowers FixedRows with it.
        grid.SetRows(0);
        QCOMPARE(grid.FixedRows(), 0);
        QCOMPARE(grid.Rows(), 0);
    }

    void gridColumnWidthsInTwips() {
        vb::FlexGrid grid;
        grid.SetCols(4);
        const double widths[] = {1500, 1000, 1000, 4050};
        for (int c = 0; c < 4; ++c) grid.SetColWidth(c, widths[c]);
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(grid.columnWidth(c), vb::TwipsToPixels(widths[c]));
            // Widths are kept in pixels, so reading back gives the twips value rounded through
            // pixels, not the number that was set.
            QCOMPARE(grid.ColWidth(c), vb::PixelsToTwips(vb::TwipsToPixels(widths[c])));
        }
    }

    void gridSelection() {
        vb::FlexGrid grid;
        grid.SetCols(4);
        grid.SetRows(3);
        grid.SetFixedRows(1);
        // With one fixed row the current row starts on the first entry row.
        QCOMPARE(grid.Row(), 1);  // the first entry row
        // Select the first entry row across all columns.
        grid.SetRow(1);
        grid.SetCol(0);
        grid.SetRowSel(1);
        grid.SetColSel(3);
        QCOMPARE(grid.Row(), 1);
        QCOMPARE(grid.Col(), 0);
        QCOMPARE(grid.RowSel(), 1);
        QCOMPARE(grid.ColSel(), 3);
        QCOMPARE(grid.selectedRanges().size(), 1);
        QCOMPARE(grid.selectedRanges().first().columnCount(), 4);
        // Setting the row again collapses the selection to the cell.
        grid.SetTextMatrix(2, 1, QStringLiteral("EA3XYZ"));
        grid.SetRow(2);
        grid.SetCol(1);
        QCOMPARE(grid.Text(), QStringLiteral("EA3XYZ"));
        QCOMPARE(grid.RowSel(), 2);
        QCOMPARE(grid.ColSel(), 1);
        // Row 0 is fixed and cannot become the current row.
        QVERIFY_THROWS_EXCEPTION(vb::Error, grid.SetRow(0));
    }

    void gridDoubleClick() {
        vb::FlexGrid grid;
        grid.SetCols(2);
        grid.AddItem(QStringLiteral("a\tb"));
        grid.AddItem(QStringLiteral("c\td"));
        grid.SetFixedRows(1);
        grid.resize(400, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        int doubleClicks = 0;
        vb::OnDblClick(&grid, [&] { ++doubleClicks; });
        // Model row 0, column 1 is the cell showing "d", which is grid row 1, so the fixed row is
        // not counted among the model's rows.
        const QRect cell = grid.visualRect(grid.model()->index(0, 1));
        // A double click is a click and a second press that Qt reports as double.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(doubleClicks, 1);
        QCOMPARE(grid.Row(), 1);
        QCOMPARE(grid.Col(), 1);
        QCOMPARE(grid.Text(), QStringLiteral("d"));
    }

    void tabs() {
        vb::SSTab tab(nullptr, 5);
        tab.resize(400, 200);
        QCOMPARE(tab.Tabs(), 5);
        tab.SetTabCaption(1, QStringLiteral("DXCC"));
        QCOMPARE(tab.TabCaption(1), QStringLiteral("DXCC"));
        QList<int> previous;
        // Click carries the tab that was in front before the change.
        QObject::connect(&tab, &vb::SSTab::Click, &tab, [&](int p) { previous << p; });
        tab.SetTab(3);
        tab.SetTab(3);  // no change, no click
        tab.SetTab(1);
        // 0 to 3 reports 0, the repeated 3 reports nothing, and 3 to 1 reports 3.
        QCOMPARE(previous, (QList<int>{0, 3}));
        QCOMPARE(tab.Tab(), 1);
        // The page in front covers the control; the others wait out of sight.
        QCOMPARE(tab.Page(1)->geometry(), tab.rect());
        QVERIFY(!tab.rect().intersects(tab.Page(3)->geometry()));
        // Tabs are numbered 0 to 4, so 5 throws.
        QVERIFY_THROWS_EXCEPTION(vb::Error, tab.SetTab(5));
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
