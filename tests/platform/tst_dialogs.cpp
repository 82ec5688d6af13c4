/*
 * Checks the dialog, message-box and process calls of the platform layer mostly without showing
 * anything. Each test installs a responder through SetDialogResponder, SetMessageResponder or
 * SetProcessResponder. The responder records the request it receives and returns a chosen answer,
 * so the test can check both what each call passes along and how it turns the answer into its
 * result. cleanup clears all three responders after every test, so realProcesses, which installs
 * none, goes down the real road. filters checks QtFilter on its own, with no responder.
 */
#include <QtTest>

#include "platform/Dialogs.h"
#include "platform/MsgBox.h"
#include "platform/Process.h"

// QTest::addColumn<vb::DialogKind> and QFETCH need the enum registered as a metatype.
Q_DECLARE_METATYPE(vb::DialogKind)

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    // The responders capture locals of the test that set them by reference, so they must not
    // outlive it.
    void cleanup() {
        vb::SetDialogResponder({});
        vb::SetMessageResponder({});
        vb::SetProcessResponder({});
    }

    void filters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qt");
        QTest::newRow("one pair") << "Text (*.txt)|*.txt"
                                  << "Text (*.txt)";
        // The pairs are split on '|': ("ADIF (*.adi)", "*.adi") and ("All (*.*)", "*.*"). Both
        // descriptions already end in their own patterns, so they are kept as they are and joined
        // with ";;".
        QTest::newRow("two pairs") << "ADIF (*.adi)|*.adi|All (*.*)|*.*"
                                   << "ADIF (*.adi);;All (*.*)";
        // A description with no parentheses gets its patterns appended as " (*.txt)".
        QTest::newRow("description without patterns") << "Text files|*.txt"
                                                      << "Text files (*.txt)";
        // The ';' between patterns becomes a blank inside the parentheses.
        QTest::newRow("several patterns") << "Logs|*.dbf;*.DBF"
                                          << "Logs (*.dbf *.DBF)";
        // Qt takes the patterns from the last parentheses: a description
        // that writes them its own way would show them twice, cut.
        QTest::newRow("patterns written another way")
            << "ADIF (*.adi / *.adif / *.edi)|*.adi;*.adif;*.edi"
            << "ADIF (*.adi *.adif *.edi)";
        // Parentheses that do not hold the patterns count as part of the description, so the
        // patterns are still appended.
        QTest::newRow("words in parentheses") << "Log (old)|*.log"
                                              << "Log (old) (*.log)";
        QTest::newRow("empty") << ""
                               << "";
    }

    void filters() {
        QFETCH(QString, filter);
        QFETCH(QString, qt);
        QCOMPARE(vb::QtFilter(filter), qt);
    }

    void fileDialogs_data() {
        QTest::addColumn<vb::DialogKind>("kind");
        QTest::addColumn<bool>("accept");
        QTest::newRow("open") << vb::DialogKind::Open << true;
        QTest::newRow("open, cancelled") << vb::DialogKind::Open << false;
        QTest::newRow("save") << vb::DialogKind::Save << true;
        QTest::newRow("save, cancelled") << vb::DialogKind::Save << false;
    }

    void fileDialogs() {
        QFETCH(vb::DialogKind, kind);
        QFETCH(bool, accept);
        QList<vb::DialogRecord> asked;
        // accept is read by reference, so a single responder serves both the accepted and the
        // cancelled data rows.
        vb::SetDialogResponder([&](const vb::DialogRecord& r) {
            asked << r;
            return accept ? vb::DialogAnswer::Path(QStringLiteral("/tmp/log.adi")) : vb::DialogAnswer::Cancel();
        });
        vb::FileDialog dialog;
        dialog.DialogTitle = QStringLiteral("Export");
        dialog.Filter = QStringLiteral("ADIF (*.adi)|*.adi|All (*.*)|*.*");
        dialog.FilterIndex = 2;
        dialog.InitDir = QStringLiteral("/home/op");
        dialog.FileName = QStringLiteral("log.adi");
        dialog.OverwritePrompt = true;
        const QString chosen = kind == vb::DialogKind::Open ? dialog.ShowOpen() : dialog.ShowSave();
        // A cancelled open or save dialog comes back as an empty string.
        QCOMPARE(chosen, accept ? QStringLiteral("/tmp/log.adi") : QString());
        QCOMPARE(asked.size(), 1);
        const vb::DialogRecord& r = asked.first();
        QCOMPARE(r.kind, kind);
        QCOMPARE(r.title, QStringLiteral("Export"));
        QCOMPARE(r.filter, dialog.Filter);
        QCOMPARE(r.filterIndex, 2);
        QCOMPARE(r.initialFolder, QStringLiteral("/home/op"));
        QCOMPARE(r.fileName, QStringLiteral("log.adi"));
        QVERIFY(r.overwritePrompt);
        // Even for Open, these property settings leave fileMustExist false in the record.
        QVERIFY(!r.fileMustExist);
    }

    // A single responder answers all three kinds by switching on r.kind. Clearing accept halfway
    // through makes the same three calls return their cancelled results: an empty folder, no font
    // and an empty printer.
    void folderFontAndPrinter() {
        QList<vb::DialogKind> kinds;
        bool accept = true;
        vb::SetDialogResponder([&](const vb::DialogRecord& r) {
            kinds << r.kind;
            if (!accept) return vb::DialogAnswer::Cancel();
            switch (r.kind) {
                case vb::DialogKind::Folder:
                    // The answer is built from the record: "/home/op" + "/copias" shows that the
                    // initial folder reached the responder.
                    return vb::DialogAnswer::Path(r.initialFolder + QStringLiteral("/copias"));
                case vb::DialogKind::Font: {
                    QFont f = r.font;
                    f.setBold(true);
                    return vb::DialogAnswer::Font(f);
                }
                case vb::DialogKind::Printer:
                    // "Laser" becomes "Laser-2", which shows that the current printer name is
                    // passed in r.printer.
                    return vb::DialogAnswer::Printer(r.printer + QStringLiteral("-2"));
                default:
                    return vb::DialogAnswer::Cancel();
            }
        });
        QCOMPARE(vb::ChooseFolder(QStringLiteral("Backup"), QStringLiteral("/home/op")),
                 QStringLiteral("/home/op/copias"));
        const std::optional<QFont> font = vb::ChooseFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        QVERIFY(font.has_value());
        QVERIFY(font->bold());
        QCOMPARE(font->pointSize(), 12);
        QCOMPARE(vb::ChoosePrinter(QStringLiteral("Laser")), QStringLiteral("Laser-2"));
        accept = false;
        QCOMPARE(vb::ChooseFolder(QStringLiteral("Backup"), QStringLiteral("/home/op")), QString());
        QVERIFY(!vb::ChooseFont(QFont()).has_value());
        QCOMPARE(vb::ChoosePrinter(QStringLiteral("Laser")), QString());
        // Six requests in call order: each call asks the responder exactly once, whether it is
        // accepted or cancelled.
        QCOMPARE(kinds, (QList<vb::DialogKind>{vb::DialogKind::Folder, vb::DialogKind::Font, vb::DialogKind::Printer,
                                               vb::DialogKind::Folder, vb::DialogKind::Font, vb::DialogKind::Printer}));
    }

    void messageResponder() {
        QList<vb::MessageRecord> shown;
        vb::SetMessageResponder([&](const vb::MessageRecord& r) {
            shown << r;
            // MsgBox returns whatever int the responder returns.
            return int(vb::vbNo);
        });
        QVERIFY(vb::HasMessageResponder());
        const int answer = vb::MsgBox(QStringLiteral("DatosModificados"), vb::vbYesNoCancel | vb::vbQuestion,
                                      QStringLiteral("Atención"));
        QCOMPARE(answer, int(vb::vbNo));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().style, vb::vbYesNoCancel | vb::vbQuestion);
        QCOMPARE(shown.first().title, QStringLiteral("Atención"));
        // A box without a title gets the program's.
        vb::MsgBox(QStringLiteral("x"));
        // This second call adds a second record, so the title check reads shown.last().
        QCOMPARE(shown.last().title, QLatin1String(vb::kDefaultTitle));
    }

    void processesGoThroughTheResponder() {
        QList<vb::ProcessRecord> asked;
        vb::SetProcessResponder([&](const vb::ProcessRecord& r) {
            asked << r;
            // Run gets 3 as its exit code. Start and Open get 1, which StartProgram and
            // OpenDocument report as true.
            return r.kind == vb::ProcessRecord::Run ? 3 : 1;
        });
        // An argument with blanks and quotes stays one argument: no shell.
        const QStringList args{QStringLiteral("in put.bin"), QStringLiteral("a'b\";rm -rf")};
        QVERIFY(vb::StartProgram(QStringLiteral("/opt/conv"), args, QStringLiteral("/tmp")));
        // RunProgram passes the responder's value through as the exit code.
        QCOMPARE(vb::RunProgram(QStringLiteral("/opt/conv"), args, 5000), 3);
        QVERIFY(vb::OpenDocument(QUrl::fromLocalFile(QStringLiteral("/tmp/MarelWK.txt"))));
        QCOMPARE(asked.size(), 3);
        QCOMPARE(asked[0].kind, vb::ProcessRecord::Start);
        QCOMPARE(asked[0].arguments, args);
        QCOMPARE(asked[0].workingFolder, QStringLiteral("/tmp"));
        QCOMPARE(asked[1].kind, vb::ProcessRecord::Run);
        QCOMPARE(asked[1].timeoutMs, 5000);
        QCOMPARE(asked[2].kind, vb::ProcessRecord::Open);
        QCOMPARE(asked[2].url.toLocalFile(), QStringLiteral("/tmp/MarelWK.txt"));
    }

    // No responder is installed here, so these calls start real processes.
    void realProcesses() {
        // The real road, with programs every machine has.
        QCOMPARE(vb::RunProgram(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 4")}, 5000), 4);
        // sleep would run for 5 s but the limit is 100 ms, so RunProgram returns kTimedOut instead
        // of an exit code.
        QCOMPARE(vb::RunProgram(QStringLiteral("sleep"), {QStringLiteral("5")}, 100), vb::kTimedOut);
        QCOMPARE(vb::RunProgram(QStringLiteral("/nonexistent/program"), {}, 1000), vb::kNotStarted);
        QVERIFY(!vb::StartProgram(QStringLiteral("/nonexistent/program"), {}));
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
