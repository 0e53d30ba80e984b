/*
 * Runs the assembler window without a user: runAssembly works on build files in a temporary folder
 * and reports through a WindowRunHost, which passes log text and progress to the window and
 * message boxes to a ScriptedBoxes. The tests then compare the window's log and bar width with the
 * boxes recorded. The window and the boxes are created before the host that refers to them, and so
 * outlive it.
 */
#include "assembler_window.h"
#include "message_boxes.h"
#include "progress_strip.h"
#include "test_files.h"
#include "window_run_host.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace stitchkit;

namespace {

using mapsmith::test::writeFileBytes;

// Answers the run's message boxes at once and remembers them.
class ScriptedBoxes : public MessageBoxes {
public:
    // Entries stay in the order shown, so a test can check which box came first.
    QStringList shown;  // "kind: text"
    // Overwritten by each box, so after a run it holds the log as it stood at the last one.
    QString logWhenShown;
    // Optional; while it is null the recorded log is empty.
    AssemblerWindow* window = nullptr;

    void showUsage(const QString& text) override { record(QStringLiteral("usage: ") + text); }
    void showMissingParameters(const QString& text) override { record(QStringLiteral("missing: ") + text); }
    void showFailure(const QString& text) override { record(QStringLiteral("failure: ") + text); }

private:
    void record(const QString& entry)
    {
        shown << entry;
        logWhenShown = window ? window->logText() : QString();
    }
};

}  // namespace

class TestAssemblerWindow : public QObject {
    Q_OBJECT

private slots:
    void startsEmpty()
    {
        AssemblerWindow window;
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Stackwell"));
        QCOMPARE(window.size(), QSize(312, 216));
        // findChild gives null when either the type or the object name does not match, hence the
        // check before each use.
        const auto* info = window.findChild<QLabel*>(QStringLiteral("lblInfo"));
        QVERIFY(info);
        QCOMPARE(info->text(), QStringLiteral("Assembling..."));
        QCOMPARE(info->geometry(), QRect(8, 8, 297, 17));
        const auto* bar = window.findChild<ProgressStrip*>(QStringLiteral("shpProgress"));
        QVERIFY(bar);
        QCOMPARE(bar->geometry(), QRect(8, 32, 297, 17));
        // A new window starts with one pixel of bar, while a reported progress of zero brings it
        // to none.
        QCOMPARE(window.barWidth(), 1);
        const auto* log = window.findChild<QPlainTextEdit*>(QStringLiteral("txtResult"));
        QVERIFY(log);
        QCOMPARE(log->geometry(), QRect(8, 56, 297, 153));
        QVERIFY(log->isReadOnly());
        QVERIFY(log->toPlainText().isEmpty());
    }

    void smallWorldFillsLogAndBar()
    {
        QTemporaryDir dir;
        // The two levels take 700 + 90 = 790 bytes; the final size of 822 expected below leaves 32
        // bytes for what precedes them.
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("a.lvl")), QByteArray(700, 'a')));
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("b.lvl")), QByteArray(90, 'b')));
        const QString build = dir.filePath(QStringLiteral("w.txt"));
        QVERIFY(writeFileBytes(build, "name=N\r\nnlevels=2\r\ndiff=1\r\noutput=w.dat\r\n[levels]\r\na.lvl\r\nb.lvl\r\n"));

        AssemblerWindow window;
        window.show();
        ScriptedBoxes boxes;
        WindowRunHost host(window, boxes);
        QCOMPARE(runAssembly(build.toStdString(), host), RunOutcome::WorldWritten);
        // The comparisons below read the window after this repaint, when the bar stands at 89 *
        // 297 / 90 = 293 pixels in whole numbers, four short of the full frame.
        host.repaintNow();

        // The log ends with the path written, as in batch mode.
        QCOMPARE(window.logText(), QStringLiteral("Parsing Text...\nWriting Level0\nWriting Level1\nDone!\n"
                                                  "Final Size: 822 bytes.\nWrote ") +
                                       dir.filePath(QStringLiteral("w.dat")));
        // The last byte of the last level: 89 / 90 of the frame.
        QCOMPARE(window.barWidth(), 89 * 297 / 90);
        QVERIFY(boxes.shown.isEmpty());
    }

    void failureBoxComesAfterTheLog()
    {
        QTemporaryDir dir;
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("a.lvl")), QByteArray(10, 'a')));
        const QString build = dir.filePath(QStringLiteral("w.txt"));
        // Name and difficulty are left out, which brings up the first box but does not stop the
        // run. The second level file is never created, so the run fails there.
        QVERIFY(writeFileBytes(build, "nlevels=2\noutput=w.dat\n[levels]\na.lvl\nlost.lvl\n"));

        AssemblerWindow window;
        window.show();
        ScriptedBoxes boxes;
        // Lets the boxes copy the log at the moment they appear.
        boxes.window = &window;
        WindowRunHost host(window, boxes);
        QCOMPARE(runAssembly(build.toStdString(), host), RunOutcome::Failed);

        QCOMPARE(boxes.shown.size(), 2);
        QCOMPARE(boxes.shown[0], QStringLiteral("missing: Missing Parameter(s)!"));
        QVERIFY2(boxes.shown[1].startsWith(QStringLiteral("failure: ")), qPrintable(boxes.shown[1]));
        QVERIFY2(boxes.shown[1].contains(dir.filePath(QStringLiteral("lost.lvl"))), qPrintable(boxes.shown[1]));
        // The failure box was the last to record, so this is the log it saw: the line for the
        // level that failed is already there.
        QCOMPARE(boxes.logWhenShown, QStringLiteral("Parsing Text...\nWriting Level0\nWriting Level1"));
    }

    void usageBox()
    {
        AssemblerWindow window;
        window.show();
        ScriptedBoxes boxes;
        WindowRunHost host(window, boxes);
        QCOMPARE(runAssembly("", host), RunOutcome::Usage);
        QCOMPARE(boxes.shown, QStringList{QStringLiteral("usage: Usage:\r\n    stitchkit <buildfile>.txt")});
    }

    void barMovesOnlyWhenItsWidthChanges()
    {
        AssemblerWindow window;
        ScriptedBoxes boxes;
        WindowRunHost host(window, boxes);
        // Widths are cut down to whole pixels of a 297 pixel frame: 336 * 297 / 100000 is 0.998
        // and gives 0, and 50000 * 297 / 100000 is 148.5 and gives 148. A width set beyond the
        // frame is held to the frame.
        host.showProgress(0, 100000);
        QCOMPARE(window.barWidth(), 0);
        host.showProgress(336, 100000);  // still under one pixel
        QCOMPARE(window.barWidth(), 0);
        host.showProgress(50000, 100000);
        QCOMPARE(window.barWidth(), 148);
        window.setBarWidth(1000);
        QCOMPARE(window.barWidth(), ProgressStrip::kFrameWidth);
    }

    void cannotBeClosedWhileRunning()
    {
        AssemblerWindow window;
        window.show();
        window.setRunning(true);
        // close() returns false when the window refuses the close event; the window must then
        // still be visible.
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        window.setRunning(false);
        QVERIFY(window.close());
    }
};

QTEST_MAIN(TestAssemblerWindow)
#include "test_assembler_window.moc"
