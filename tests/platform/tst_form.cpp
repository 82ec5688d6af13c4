/*
 * Checks vb::Form: when it loads and unloads, how it routes Esc, Enter, F1 and key preview, how
 * its masked boxes work, how focus and change events fire, how controls are found by name, and who
 * owns which window. WPrueba counts the calls to each overridable Form_ handler and has flags that
 * make them cancel or unload. A test sets those flags, shows the window, drives it with QTest key
 * clicks or direct Unload calls, then reads the counters. ShowModal goes through SetModalHook,
 * whose callback runs where the modal wait would be, and F1 goes through SetHelpHook. cleanup
 * clears both hooks after every test.
 */
#include <QGroupBox>
#include <QMessageBox>
#include <QWindow>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <vector>

#include "platform/Controls.h"
#include "platform/Events.h"
#include "platform/Form.h"
#include "platform/Help.h"
#include "platform/MsgBox.h"
#include "platform/SSTab.h"

namespace {

// A dialog with the usual parts: a call-sign box, date and time boxes, an
// array of award boxes in a frame, a tab control, a timer and the Aceptar
// (default) and Cancelar (cancel) buttons.
class WPrueba : public vb::Form {
    Q_OBJECT
public:
    WPrueba() : vb::Form(QStringLiteral("WPrueba")) {
        SetSize(5370, 4500);
        TBIndicativo = Add<QLineEdit>(QStringLiteral("TBIndicativo"), 720, 120, 1500, 285);
        TBIndicativo->setMaxLength(15);
        MEFecha = Add<vb::MaskedBox>(QStringLiteral("MEFecha"), 720, 480, 1215, 285);
        MEFecha->SetMask(QStringLiteral("##/##/####"));
        MEHora = Add<vb::MaskedBox>(QStringLiteral("MEHora"), 2100, 480, 615, 285);
        MEHora->SetMask(QStringLiteral("##:##"));
        auto* frame = Add<QGroupBox>(QStringLiteral("FDiplomas"), 120, 900, 5000, 800);
        // ElementName makes the array names that Control finds as "TB(0)".."TB(2)"; the boxes are
        // children of the frame.
        for (int i = 0; i < 3; ++i)
            Add<QLineEdit>(vb::ElementName(QStringLiteral("TB"), i), 120 + 1500 * i, 300, 1200, 285, frame);
        SSTab1 = Add<vb::SSTab>(QStringLiteral("SSTab1"), 120, 1800, 5000, 1200);
        // Page 1 of the tab control is not the tab in front at start (Tab() is 0).
        Add<QLineEdit>(QStringLiteral("TBPagina1"), 300, 600, 1200, 285, SSTab1->Page(1));
        AddTimer(QStringLiteral("Timer1"), 1000, false);
        BAceptar = Add<QPushButton>(QStringLiteral("BAceptar"), 720, 3300, 1515, 675);
        BCancelar = Add<QPushButton>(QStringLiteral("BCancelar"), 3000, 3300, 1545, 660);
        // With these set, Enter clicks BAceptar and Esc clicks BCancelar, whose handler unloads
        // the window.
        SetDefaultButton(BAceptar);
        SetCancelButton(BCancelar);
        vb::OnClick(BAceptar, [this] { ++aceptar; });
        vb::OnClick(BCancelar, [this] {
            ++cancelar;
            Unload();
        });
        // helpKeyOpensTheWindowsContext expects F1 to report 88.
        SetHelpContextID(88);
    }

    QLineEdit* TBIndicativo;
    vb::MaskedBox* MEFecha;
    vb::MaskedBox* MEHora;
    vb::SSTab* SSTab1;
    QPushButton* BAceptar;
    QPushButton* BCancelar;

    // Call counters for the handlers and the two buttons.
    int loads = 0;
    int unloads = 0;
    int aceptar = 0;
    int cancelar = 0;
    // The unload mode passed to each Form_QueryUnload call, and the key code seen by each
    // Form_KeyPress call, in order.
    QList<int> modes;
    QList<int> keys;
    // Switches the tests set before acting: each is copied into a cancel flag, or triggers an
    // Unload or swallows a key in the handlers below.
    bool cancelQuery = false;
    bool cancelUnload = false;
    bool unloadInLoad = false;
    bool escUnloads = false;
    bool swallowKeys = false;

protected:
    void Form_Load() override {
        ++loads;
        // Unloading from Form_Load leaves the window unloaded and never shown (unloadInLoad test).
        if (unloadInLoad) Unload();
    }
    // mode is vbFormControlMenu for the close box and vbFormCode for Unload, including the Unload
    // reached through Cancelar on Esc.
    void Form_QueryUnload(bool& cancel, int mode) override {
        modes << mode;
        cancel = cancelQuery;
    }
    void Form_Unload(bool& cancel) override {
        ++unloads;
        cancel = cancelUnload;
    }
    // key is passed by reference; setting it to 0 keeps the character out of the focused control.
    void Form_KeyPress(int& key) override {
        keys << key;
        if (key == 27 && escUnloads) Unload();
        if (swallowKeys) key = 0;
    }
};

// Selects the way closingRoad closes the window.
enum class Closing { CloseBox, Esc, Code };

}  // namespace

// Needed for QTest::addColumn<Closing>.
Q_DECLARE_METATYPE(Closing)

class TestForm : public QObject {
    Q_OBJECT

private:
    // Shows the window and puts the focus in a control, as a user finds it.
    static void ShowWithFocus(WPrueba& w, QWidget* focus) {
        w.Show();
        w.activateWindow();
        // A failing QVERIFY or QCOMPARE here returns only from this helper; the calling test goes
        // on, with the failure already recorded.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        focus->setFocus();
        QCOMPARE(w.focusWidget(), focus);
    }

private slots:
    void cleanup() {
        vb::SetModalHook({});
        vb::SetHelpHook({});
    }

    void closingRoad_data() {
        QTest::addColumn<Closing>("how");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("mode");
        QTest::newRow("close box") << Closing::CloseBox << false << int(vb::vbFormControlMenu);
        QTest::newRow("close box, cancelled") << Closing::CloseBox << true << int(vb::vbFormControlMenu);
        QTest::newRow("Esc presses Cancelar") << Closing::Esc << false << int(vb::vbFormCode);
        QTest::newRow("Esc, cancelled") << Closing::Esc << true << int(vb::vbFormCode);
        QTest::newRow("Unload") << Closing::Code << false << int(vb::vbFormCode);
        QTest::newRow("Unload, cancelled") << Closing::Code << true << int(vb::vbFormCode);
    }

    // A cancelled Form_QueryUnload stops the unload before Form_Unload, so unloads stays 0 and the
    // window stays loaded and visible.
    void closingRoad() {
        QFETCH(Closing, how);
        QFETCH(bool, cancel);
        QFETCH(int, mode);
        WPrueba w;
        w.cancelQuery = cancel;
        ShowWithFocus(w, w.TBIndicativo);
        bool unloaded = false;
        switch (how) {
            case Closing::CloseBox:
                w.close();
                break;
            case Closing::Esc:
                // Esc reaches the cancel button, and its click handler calls Unload.
                QTest::keyClick(w.TBIndicativo, Qt::Key_Escape);
                QCOMPARE(w.cancelar, 1);
                break;
            case Closing::Code:
                unloaded = w.Unload();
                QCOMPARE(unloaded, !cancel);
                break;
        }
        QCOMPARE(w.modes, QList<int>{mode});
        QCOMPARE(w.Loaded(), cancel);
        QCOMPARE(w.isVisible(), cancel);
        QCOMPARE(w.unloads, cancel ? 0 : 1);
    }

    void formUnloadCanCancel() {
        WPrueba w;
        w.cancelUnload = true;
        w.Show();
        // Form_Unload's cancel also keeps the window, but Form_QueryUnload has already run once,
        // so modes holds two entries after the second attempt.
        QVERIFY(!w.Unload());
        QVERIFY(w.Loaded());
        QVERIFY(w.isVisible());
        w.cancelUnload = false;
        QVERIFY(w.Unload());
        QCOMPARE(w.modes, (QList<int>{vb::vbFormCode, vb::vbFormCode}));
        // Unloading an unloaded window asks nothing.
        QVERIFY(w.Unload());
        QCOMPARE(w.modes.size(), 2);
    }

    void escapeWithoutCancelButton() {
        WPrueba w;
        w.SetCancelButton(nullptr);
        ShowWithFocus(w, w.TBIndicativo);
        // With no cancel button and no key preview, Esc does nothing and Form_KeyPress is not
        // called.
        QTest::keyClick(w.TBIndicativo, Qt::Key_Escape);
        QVERIFY(w.Loaded());
        QVERIFY(w.keys.isEmpty());

        // A window that closes on Esc does it from its key preview.
        w.SetKeyPreview(true);
        w.escUnloads = true;
        QTest::keyClick(w.TBIndicativo, Qt::Key_Escape);
        QCOMPARE(w.keys, QList<int>{27});
        QVERIFY(!w.Loaded());
        QCOMPARE(w.modes, QList<int>{vb::vbFormCode});
    }

    void enterPressesOneButtonOnce() {
        WPrueba w;
        // The preview is on, so 13 in keys would show that Enter reached it as well.
        w.SetKeyPreview(true);
        ShowWithFocus(w, w.TBIndicativo);
        QTest::keyClick(w.TBIndicativo, Qt::Key_Return);
        QCOMPARE(w.aceptar, 1);
        // The default button took the key; the preview does not run it again.
        QVERIFY(!w.keys.contains(13));

        // A button with the focus answers Enter itself.
        w.BCancelar->setFocus();
        QTest::keyClick(w.BCancelar, Qt::Key_Return);
        QCOMPARE(w.cancelar, 1);
        QCOMPARE(w.aceptar, 1);

        // Without a default button Enter reaches the preview.
        WPrueba v;
        v.SetDefaultButton(nullptr);
        v.SetKeyPreview(true);
        ShowWithFocus(v, v.TBIndicativo);
        // Key_Enter is also delivered as 13.
        QTest::keyClick(v.TBIndicativo, Qt::Key_Enter);
        QCOMPARE(v.keys, QList<int>{13});
        QCOMPARE(v.aceptar, 0);

        // A disabled default button does not answer.
        v.SetDefaultButton(v.BAceptar);
        v.BAceptar->setEnabled(false);
        QTest::keyClick(v.TBIndicativo, Qt::Key_Return);
        QCOMPARE(v.aceptar, 0);
    }

    void keyPreviewSeesKeysFirst() {
        WPrueba w;
        w.SetKeyPreview(true);
        ShowWithFocus(w, w.TBIndicativo);
        QTest::keyClicks(w.TBIndicativo, QStringLiteral("ea"));
        // The preview sees each character before the box does; the box still receives them.
        QCOMPARE(w.keys, (QList<int>{'e', 'a'}));
        QCOMPARE(w.TBIndicativo->text(), QStringLiteral("ea"));
        w.swallowKeys = true;
        QTest::keyClicks(w.TBIndicativo, QStringLiteral("x"));
        QCOMPARE(w.TBIndicativo->text(), QStringLiteral("ea"));
        // Keys without a character (arrows) do not reach the preview.
        QTest::keyClick(w.TBIndicativo, Qt::Key_Left);
        // 'e', 'a' and the swallowed 'x' make 3; the arrow adds nothing.
        QCOMPARE(w.keys.size(), 3);
    }

    void modalShowReturnsAfterUnload() {
        WPrueba w;
        int seen = 0;
        // The hook runs in place of the modal wait, while the window is visible and Modal() is
        // true. ShowModal returns once the hook returns.
        vb::SetModalHook([&](vb::Form& f) {
            ++seen;
            QVERIFY(f.isVisible());
            QVERIFY(f.Modal());
            // A cancelled unload keeps the window open and the caller waiting.
            w.cancelQuery = true;
            QVERIFY(!f.Unload());
            QVERIFY(f.isVisible());
            w.cancelQuery = false;
            QVERIFY(f.Unload());
        });
        w.ShowModal();
        QCOMPARE(seen, 1);
        QVERIFY(!w.Loaded());
        QVERIFY(!w.isVisible());
        QCOMPARE(w.loads, 1);
        // One cancelled and one completed query.
        QCOMPARE(w.modes.size(), 2);

        // Shown again after its unload, the window loads again.
        w.ShowModal();
        QCOMPARE(seen, 2);
        QCOMPARE(w.loads, 2);
    }

    void modalShowReturnsWhenHidden() {
        WPrueba w;
        // Hiding ends the modal show without unloading: no Form_QueryUnload, the window stays
        // loaded and Modal() turns false.
        vb::SetModalHook([](vb::Form& f) { f.Hide(); });
        w.ShowModal();
        QVERIFY(w.Loaded());
        QVERIFY(w.modes.isEmpty());
        QVERIFY(!w.Modal());
        // Loaded still: showing it again does not load it again.
        w.Show();
        QCOMPARE(w.loads, 1);
        QVERIFY(w.isVisible());
        w.Show();
        QCOMPARE(w.loads, 1);
    }

    void unloadDuringLoadShowsNothing() {
        WPrueba w;
        w.unloadInLoad = true;
        w.Show();
        QVERIFY(!w.Loaded());
        QVERIFY(!w.isVisible());
        bool ran = false;
        vb::SetModalHook([&](vb::Form&) { ran = true; });
        // unloadInLoad is still true, so ShowModal loads, unloads inside Form_Load and never
        // reaches the hook.
        w.ShowModal();
        QVERIFY(!ran);
    }

    void helpKeyOpensTheWindowsContext() {
        QList<int> contexts;
        vb::SetHelpHook([&](int context) { contexts << context; });
        WPrueba w;
        ShowWithFocus(w, w.TBIndicativo);
        QTest::keyClick(w.TBIndicativo, Qt::Key_F1);
        QCOMPARE(contexts, QList<int>{88});
        // A context of 0 makes F1 call no hook.
        w.SetHelpContextID(0);
        QTest::keyClick(w.TBIndicativo, Qt::Key_F1);
        QCOMPARE(contexts, QList<int>{88});
    }

    void helpPages_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("page");
        // The page is folder + "/ayuda/" + language code + "/" + context + ".html". Language 3
        // uses "es", and context 0 gives index.html, as in "/p" 2 0 → "/p/ayuda/en/index.html".
        QTest::newRow("Spanish") << 1 << 88 << "/p/ayuda/es/88.html";
        QTest::newRow("English") << 2 << 126 << "/p/ayuda/en/126.html";
        QTest::newRow("Catalan reads Spanish") << 3 << 127 << "/p/ayuda/es/127.html";
        QTest::newRow("contents") << 2 << 0 << "/p/ayuda/en/index.html";
    }

    void helpPages() {
        QFETCH(int, language);
        QFETCH(int, context);
        QFETCH(QString, page);
        QCOMPARE(vb::HelpPage(QStringLiteral("/p"), language, context), page);
    }

    void maskedBoxes_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        // In the mask, '#' and '9' take digits and each empty place shows '_'.
        QTest::newRow("empty date") << "##/##/####"
                                    << ""
                                    << "__/__/____";
        QTest::newRow("empty time") << "99:99"
                                    << ""
                                    << "__:__";
        QTest::newRow("date") << "##/##/####"
                              << "05061999"
                              << "05/06/1999";
        QTest::newRow("two-digit year") << "##/##/####"
                                        << "050698"
                                        << "05/06/98__";
        // The letters are refused, so 1 and 2 fill the first two places: "12/__/____".
        QTest::newRow("letters refused") << "##/##/####"
                                         << "a1b2"
                                         << "12/__/____";
        QTest::newRow("time") << "99:99"
                              << "1234"
                              << "12:34";
    }

    void maskedBoxes() {
        QFETCH(QString, mask);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        WPrueba w;
        w.MEFecha->SetMask(mask);
        ShowWithFocus(w, w.MEFecha);
        // Moves the cursor to the first place so the typing fills the mask from its start.
        w.MEFecha->home(false);
        QTest::keyClicks(w.MEFecha, typed);
        QCOMPARE(w.MEFecha->Text(), text);
        QCOMPARE(vb::Text(w.MEFecha), text);
    }

    void maskedBoxTextFromCode_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("text");
        QTest::newRow("date") << "##/##/####"
                              << "05/06/1999"
                              << "05/06/1999";
        QTest::newRow("prompts empty the box") << "##/##/####"
                                               << "__/__/____"
                                               << "__/__/____";
        QTest::newRow("prompts keep their places") << "##/##/####"
                                                   << "__/06/1999"
                                                   << "__/06/1999";
        QTest::newRow("short text") << "##:##"
                                    << "12:3"
                                    << "12:3_";
        QTest::newRow("empty") << "##:##"
                               << ""
                               << "__:__";
    }

    void maskedBoxTextFromCode() {
        QFETCH(QString, mask);
        QFETCH(QString, set);
        QFETCH(QString, text);
        vb::MaskedBox box;
        box.SetMask(mask);
        // The box starts full, so each row shows what SetText replaces, including clearing it with
        // an empty string.
        box.SetText(QStringLiteral("99/99/9999"));
        vb::SetText(&box, set);
        QCOMPARE(box.Text(), text);
    }

    void changeFiresWhenCodeSetsText() {
        WPrueba w;
        int changes = 0;
        // Change fires on setText from code as well as on typing, but not when the text stays the
        // same.
        vb::OnChange(w.TBIndicativo, [&] { ++changes; });
        w.TBIndicativo->setText(QStringLiteral("EA3"));
        QCOMPARE(changes, 1);
        vb::SetText(w.TBIndicativo, QStringLiteral("EA3ABC"));
        QCOMPARE(changes, 2);
        // The same text again is no change.
        w.TBIndicativo->setText(QStringLiteral("EA3ABC"));
        QCOMPARE(changes, 2);

        int dateChanges = 0;
        vb::OnChange(w.MEFecha, [&] { ++dateChanges; });
        vb::SetText(w.MEFecha, QStringLiteral("05/06/1999"));
        QCOMPARE(dateChanges, 1);

        // And typing, of course.
        ShowWithFocus(w, w.TBIndicativo);
        QTest::keyClicks(w.TBIndicativo, QStringLiteral("/P"));
        // The two typed characters add 2 to the earlier 2.
        QCOMPARE(changes, 4);
    }

    void focusEventsStayInsideTheWindow() {
        WPrueba w;
        int got = 0;
        int lost = 0;
        vb::OnGotFocus(w.MEFecha, [&] { ++got; });
        vb::OnLostFocus(w.TBIndicativo, [&] { ++lost; });
        ShowWithFocus(w, w.TBIndicativo);
        // Moving the focus inside the window fires lost on the old control and got on the new one,
        // once each.
        w.MEFecha->setFocus(Qt::TabFocusReason);
        QCOMPARE(lost, 1);
        QCOMPARE(got, 1);
        w.TBIndicativo->setFocus();
        // Another window coming to the front and going again moves no focus
        // inside this one (a message box over a validation, for example).
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.focusWidget(), w.TBIndicativo);
        QCOMPARE(lost, 1);
    }

    // A window destroyed with the focus in a box whose lost-focus handler
    // uses the window's members: Qt moves the focus while it takes the
    // controls down, after those members are gone. The handler must not run.
    void noLostFocusWhileTheWindowIsDestroyed() {
        struct ConMiembros : WPrueba {
            std::vector<QString> vistos;
            int* llamadas = nullptr;
        };
        int llamadas = 0;
        auto w = std::make_unique<ConMiembros>();
        w->llamadas = &llamadas;
        ConMiembros* ventana = w.get();
        vb::OnLostFocus(w->MEFecha, [ventana] {
            ++*ventana->llamadas;
            ventana->vistos.push_back(ventana->MEFecha->Text());
        });
        ShowWithFocus(*w, w->MEFecha);
        // This fires the handler once; the focus then goes back to MEFecha, so only the
        // destruction would move it again.
        w->TBIndicativo->setFocus(Qt::TabFocusReason);
        QCOMPARE(llamadas, 1);
        w->MEFecha->setFocus(Qt::TabFocusReason);
        QVERIFY(!vb::IsBeingDestroyed(w->MEFecha));
        w.reset();
        QCOMPARE(llamadas, 1);
    }

    // A state the window sets while it loads (maximised) is the state it
    // shows in; placing it on the screen must not clear it.
    void windowStateSetAtLoadIsKept_data() {
        QTest::addColumn<int>("estado");
        QTest::newRow("maximised") << int(Qt::WindowMaximized);
        QTest::newRow("full screen") << int(Qt::WindowFullScreen);
        QTest::newRow("normal") << int(Qt::WindowNoState);
    }
    void windowStateSetAtLoadIsKept() {
        QFETCH(int, estado);
        class AlCargar : public vb::Form {
        public:
            explicit AlCargar(Qt::WindowStates e) : vb::Form(QStringLiteral("AlCargar")), estado_(e) {
                SetBorderStyle(Border::Sizable);
                SetStartUpPosition(StartUp::CenterScreen);
                SetSize(3000, 2000);
            }

        protected:
            // The state is set inside Form_Load, before the window is placed at the centre of the
            // screen and shown.
            void Form_Load() override { setWindowState(estado_); }

        private:
            Qt::WindowStates estado_;
        };
        AlCargar w{Qt::WindowStates(estado)};
        w.Show();
        QCOMPARE(int(w.windowState()), estado);
        QVERIFY(w.isVisible());
    }

    void controlsByName() {
        WPrueba w;
        QCOMPARE(w.Control<QLineEdit>(QStringLiteral("TBIndicativo")), w.TBIndicativo);
        QCOMPARE(vb::Control<vb::MaskedBox>(w, QStringLiteral("MEHora")), w.MEHora);
        // Controls inside frames and on tab pages, and the timer.
        QLineEdit* tb1 = w.Control<QLineEdit>(QStringLiteral("TB"), 1);
        QCOMPARE(tb1, w.Control<QLineEdit>(QStringLiteral("TB(1)")));
        QCOMPARE(vb::Index(tb1), 1);
        QCOMPARE(vb::ArrayName(tb1), QStringLiteral("TB"));
        // A control outside any array has index -1.
        QCOMPARE(vb::Index(w.TBIndicativo), -1);
        QVERIFY(w.Control<QLineEdit>(QStringLiteral("TBPagina1")));
        QVERIFY(w.Control<vb::Timer>(QStringLiteral("Timer1")));
        // A masked box is a text box too.
        QCOMPARE(w.Control<QLineEdit>(QStringLiteral("MEFecha")), w.MEFecha);

        QVERIFY_THROWS_EXCEPTION(vb::ControlNotFound, w.Control<QLineEdit>(QStringLiteral("TBNada")));
        // A control found by name but of another type also throws ControlNotFound, as does an
        // index past the array's last element.
        QVERIFY_THROWS_EXCEPTION(vb::ControlNotFound, w.Control<vb::MaskedBox>(QStringLiteral("TBIndicativo")));
        QVERIFY_THROWS_EXCEPTION(vb::ControlNotFound, w.Control<QLineEdit>(QStringLiteral("TB"), 3));
    }

    void controlArrays() {
        WPrueba w;
        const vb::ControlArray<QLineEdit> tb = w.Array<QLineEdit>(QStringLiteral("TB"));
        QCOMPARE(tb.Count(), 3);
        QCOMPARE(tb.LBound(), 0);
        QCOMPARE(tb.UBound(), 2);
        QVERIFY(tb.Contains(2));
        QVERIFY(!tb.Contains(3));
        QCOMPARE(tb(2), w.Control<QLineEdit>(QStringLiteral("TB(2)")));
        QList<int> order;
        // Iteration yields (index, control) pairs in ascending index order.
        for (const auto& [index, box] : tb) {
            order << index;
            QCOMPARE(vb::Index(box), index);
        }
        QCOMPARE(order, (QList<int>{0, 1, 2}));
        QVERIFY_THROWS_EXCEPTION(vb::ControlNotFound, tb(5));
        QVERIFY_THROWS_EXCEPTION(vb::ControlNotFound, w.Array<QLineEdit>(QStringLiteral("LP")));
    }

    void visibilityIsTheControlsOwn() {
        WPrueba w;
        auto* onPage1 = w.Control<QLineEdit>(QStringLiteral("TBPagina1"));
        // On a window not shown yet.
        QVERIFY(vb::Visible(onPage1));
        QVERIFY(vb::Visible(w.Control<QLineEdit>(QStringLiteral("TB(0)"))));
        ShowWithFocus(w, w.TBIndicativo);
        // On a tab that is not in front: still visible, and it takes the
        // focus without bringing its tab forward.
        QCOMPARE(w.SSTab1->Tab(), 0);
        QVERIFY(vb::Visible(onPage1));
        onPage1->setFocus();
        QCOMPARE(w.focusWidget(), onPage1);
        QCOMPARE(w.SSTab1->Tab(), 0);
        onPage1->hide();
        QVERIFY(!vb::Visible(onPage1));
        // Hiding the frame leaves its boxes their own setting.
        w.Control<QGroupBox>(QStringLiteral("FDiplomas"))->hide();
        QVERIFY(vb::Visible(w.Control<QLineEdit>(QStringLiteral("TB(0)"))));
    }

    // Under a window manager a window or box stays above the window it is
    // transient for: each one gets the window that opened it, the modal
    // one on top before any other, and a sizable window shown modally
    // becomes a dialog so that its owner holds.
    void windowsAndBoxesBelongToTheirOpener() {
        class Principal : public vb::Form {
        public:
            Principal() : vb::Form(QStringLiteral("WPrincipalPrueba")) { SetBorderStyle(Border::Sizable); }
        } principal;
        class Mapa : public vb::Form {
        public:
            Mapa() : vb::Form(QStringLiteral("WMapaPrueba")) { SetBorderStyle(Border::Sizable); }
        } mapa;
        WPrueba dialogo;
        principal.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&principal));
        QCOMPARE(principal.windowHandle()->transientParent(), nullptr);
        QCOMPARE(principal.windowType(), Qt::Window);

        QWindow* duenyoDialogo = nullptr;
        QWidget* duenyoCaja = nullptr;
        QStringList botones;
        // The hook runs for mapa first. Inside it, dialogo.ShowModal runs the hook again through
        // the else branch, which records dialogo's transient parent and unloads it. The map then
        // opens a message box and unloads itself.
        vb::SetModalHook([&](vb::Form& f) {
            if (&f == &mapa) {
                QCOMPARE(mapa.windowType(), Qt::Dialog);
                QCOMPARE(mapa.windowHandle()->transientParent(), principal.windowHandle());
                dialogo.ShowModal();
                // The box the map opens, found while it waits for an answer.
                QTimer::singleShot(50, [&] {
                    auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    QVERIFY(caja);
                    duenyoCaja = caja->parentWidget();
                    for (QAbstractButton* b : caja->buttons()) botones << b->text();
                    caja->reject();
                });
                vb::MsgBox(QStringLiteral("?"), vb::vbYesNoCancel);
                mapa.Unload();
            } else {
                duenyoDialogo = f.windowHandle()->transientParent();
                f.Unload();
            }
        });
        mapa.ShowModal();
        QCOMPARE(duenyoDialogo, mapa.windowHandle());
        QCOMPARE(duenyoCaja, &mapa);
        // vbYesNoCancel gives three buttons.
        QCOMPARE(botones.size(), 3);

        // Shown modeless again, the sizable window stands alone.
        vb::SetModalHook({});
        mapa.Show();
        // A modeless show turns the window back into a plain Qt::Window with no transient parent.
        QCOMPARE(mapa.windowType(), Qt::Window);
        QCOMPARE(mapa.windowHandle()->transientParent(), nullptr);
    }

    void resizeEventOfSizableWindow() {
        class Sizable : public vb::Form {
        public:
            Sizable() : vb::Form(QStringLiteral("WSizable")) { SetBorderStyle(Border::Sizable); }
            int resizes = 0;

        protected:
            void Form_Resize() override { ++resizes; }
        } w;
        // SetSize before load does not call Form_Resize.
        w.SetSize(6000, 4500);
        QCOMPARE(w.resizes, 0);  // not loaded yet
        w.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int shown = w.resizes;
        QVERIFY(shown >= 1);
        w.SetSize(9000, 6000);
        // Once loaded, each SetSize calls Form_Resize once.
        QCOMPARE(w.resizes, shown + 1);
        // The size is given in twips and goes through pixels, so ScaleWidth is 9000 rounded by
        // that round trip.
        QCOMPARE(w.ScaleWidth(), vb::PixelsToTwips(vb::TwipsToPixels(9000)));
    }
};

QTEST_MAIN(TestForm)
#include "tst_form.moc"
