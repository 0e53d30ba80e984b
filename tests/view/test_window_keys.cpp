// Keys the window sees before its focused control: Ctrl+D draws the summary
// and Shift makes the panel's steps ten, also while the level-name box has
// the focus.
#include "digit_font.h"
#include "main_window.h"
#include "overlays.h"
#include "scripted_dialogs.h"
#include "tile_data_panel.h"
#include "tuner_controller.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

using namespace mapsmith;

// Runs a fresh window for each test and sends it keys while the level-name box holds the focus, so
// a key counts as the window's own only if it works from there. One test takes its rows from the
// matching _data function and compares the map's canvas with a summary it draws itself. The other
// holds Shift down across mouse clicks and reads the result from the document. Both need init to
// have made the window active, or the box could not take the focus. The metatype declaration lets
// Tool travel through the test table.
Q_DECLARE_METATYPE(Tool)

class TestWindowKeys : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ctrlDDrawsTheSummary_data();
    void ctrlDDrawsTheSummary();
    void shiftMakesStepsOfTen();

private:
    QLineEdit* focusNameBox();

    std::unique_ptr<MainWindow> window_;
    ScriptedDialogs* dialogs_ = nullptr;
};

void TestWindowKeys::init()
{
    // The call also fills dialogs_, which this class reads but does not delete.
    window_ = makeScriptedWindow(dialogs_);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestWindowKeys::cleanup()
{
    window_.reset();
}

QLineEdit* TestWindowKeys::focusNameBox()
{
    QLineEdit* box = window_->levelNameBox();
    box->setFocus();
    // QTRY_VERIFY returns without a value when it fails, which won't compile in a function that
    // returns a pointer, hence the lambda. A failure leaves only the lambda: the test is marked
    // failed, yet the box is still returned.
    [&] { QTRY_VERIFY(box->hasFocus()); }();
    box->setCursorPosition(0);  // an editing Ctrl+D would delete the "U"
    return box;
}

void TestWindowKeys::ctrlDDrawsTheSummary_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("draws");
    // The column holds KeyboardModifiers, so a lone modifier is wrapped in that type; two joined
    // with | have it already.
    QTest::newRow("Ctrl+D, Brush") << Tool::Brush << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+D, Line") << Tool::Line << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+D, Tuner") << Tool::Tuner << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+D, SUM: drawn again") << Tool::Summary << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+Shift+D") << Tool::Brush << (Qt::ControlModifier | Qt::ShiftModifier) << false;
    QTest::newRow("Alt+D") << Tool::Brush << Qt::KeyboardModifiers(Qt::AltModifier) << false;
    QTest::newRow("Ctrl+Alt+D") << Tool::Tuner << (Qt::ControlModifier | Qt::AltModifier) << false;
}

void TestWindowKeys::ctrlDDrawsTheSummary()
{
    QFETCH(Tool, tool);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, draws);
    LevelDocument& document = window_->document();
    // These cells give the summary something to draw; without them the expected picture would
    // equal the one before for every tool.
    document.putTile(6, 6, Tile::BlindMonster);
    document.setParam(6, 6, Param::Radius, 5);
    document.putTile(20, 10, Tile::Transporter);
    window_->chooseTool(tool);
    QLineEdit* box = focusNameBox();
    const QImage before = window_->mapView()->canvas().surface();
    QImage expected = before;
    drawSummary(expected, document.map(), DigitFont());
    // SUM shows the summary already; drawn again it looks the same.
    QCOMPARE(expected == before, tool == Tool::Summary);

    // The window claims Ctrl+D before the box, so no shortcut can take it.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_D, modifiers);
    // This event only asks who wants the key, so the canvas must stay unchanged until the key
    // click below.
    QApplication::sendEvent(box, &override);
    if (draws)
        QVERIFY(override.isAccepted());
    QCOMPARE(window_->mapView()->canvas().surface(), before);

    QTest::keyClick(box, Qt::Key_D, modifiers);
    QCOMPARE(window_->mapView()->canvas().surface(), draws ? expected : before);
    // Ctrl+D is the window's, not an editing key of the box.
    if (draws)
        QCOMPARE(box->text(), QStringLiteral("Untitled"));
    QCOMPARE(window_->currentTool(), tool);
    QVERIFY(dialogs_->log.isEmpty());
}

void TestWindowKeys::shiftMakesStepsOfTen()
{
    window_->document().putTile(12, 12, Tile::CrumbleBrick);
    window_->chooseTool(Tool::Tuner);
    QTest::mouseClick(window_->mapView(), Qt::LeftButton, {}, QPoint(16 * 12 + 8, 16 * 12 + 8));
    auto* plus = window_->tileDataPanel()->findChild<QAbstractButton*>(QStringLiteral("cmdTD_Plus"));
    QVERIFY(plus && plus->isVisible());
    QLineEdit* box = focusNameBox();

    // Shift stays down until the release below, so two clicks take the strength from 0 to 20, and
    // one click after the release makes it 21.
    QTest::keyPress(box, Qt::Key_Shift, Qt::ShiftModifier);
    QCOMPARE(window_->tuner().step(), 10);
    QTest::mouseClick(plus, Qt::LeftButton, Qt::ShiftModifier);
    QTest::mouseClick(plus, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(window_->document().cell(12, 12).strength(), 20);
    QVERIFY(box->hasFocus());  // the panel's buttons leave the focus where it was
    QCOMPARE(box->text(), QStringLiteral("Untitled"));

    QTest::keyRelease(box, Qt::Key_Shift, Qt::NoModifier);
    QCOMPARE(window_->tuner().step(), 1);
    QTest::mouseClick(plus, Qt::LeftButton);
    QCOMPARE(window_->document().cell(12, 12).strength(), 21);
    QCOMPARE(window_->tileDataPanel()->infoText(), QStringLiteral("Crumble Brick\r\nStrength: \r\n21"));
}

QTEST_MAIN(TestWindowKeys)
#include "test_window_keys.moc"
