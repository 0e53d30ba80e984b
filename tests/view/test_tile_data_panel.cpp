/*
 * Checks the tile data panel from its layout and painted pixels up to its effect on a level.
 * Controls are looked up by object name; clicks on them leave the panel as controlClicked signals,
 * which ClickLog records in order. Presses elsewhere on the panel start a drag, which the tests
 * drive with hand-made mouse events because they need exact, even fractional, positions. The last
 * test connects the panel to a TunerController and reads the outcome from the document, so signal,
 * wiring and edit are covered together.
 */
#include "tile_data_panel.h"
#include "pixel_font.h"
#include "tile_data_text.h"
#include "level_document.h"
#include "tuner_controller.h"
#include "tool_test_view.h"
#include "tuner_panel_wiring.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

using namespace mapsmith;

namespace {

// Every controlClicked the panel emits, in order.
struct ClickLog {
    // The lambda keeps this log's address while the connection lasts as long as the panel. So a
    // log must not be copied or moved, and no control may be clicked once it is gone.
    explicit ClickLog(TileDataPanel& panel)
    {
        QObject::connect(&panel, &TileDataPanel::controlClicked, &panel,
                         [this](PanelControl control, bool checked) { clicks.push_back({control, checked}); });
    }
    std::vector<std::pair<PanelControl, bool>> clicks;
};

// A missing control ends the whole program through qFatal(), so callers may use the result without
// a null check.
QAbstractButton* button(TileDataPanel& panel, const char* name)
{
    auto* b = panel.findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!b)
        qFatal("no control %s", name);
    return b;
}

// The event goes straight to the target and is handled before the call returns, wherever the real
// pointer is. `button` is the one that changed and `held` the state afterwards: a press names it
// in both, a move has no changed button, and a release holds none.
void sendMouse(QWidget* target, QEvent::Type type, QPointF local, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

}  // namespace

// Each test builds its own panel, so there is no shared state and no init().
class TestTileDataPanel : public QObject {
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void panelLooks();
    void infoLinesArePaintedInThePixelFont();
    void eachControlEmitsItsOwnClick_data();
    void eachControlEmitsItsOwnClick();
    void invisibleReportsItsNewState();
    void onAndOffAreExclusive();
    void showCellSetsOptionsWithoutClicks();
    void parameterControlsShowExactlyTheNamedOnes();
    void modeButtonsShowTheirColour();
    void drag_data();
    void drag();
    void pressOnAControlDoesNotDrag();
    void wiringReachesTheController();
};

// Positions are relative to the panel. Neighbouring buttons overlap by one pixel on purpose of the
// expected layout: cmdTD_Minus covers x 0 to 16 and cmdTD_Plus starts at 16. The caption is
// compared only for buttons, so the label and Shape2 leave it empty.
void TestTileDataPanel::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("visibleAtStart");
    QTest::addColumn<QString>("caption");

    QTest::newRow("lblTD_Info") << "lblTD_Info" << QRect(2, 2, 93, 57) << true << "";
    QTest::newRow("chkTD_IV") << "chkTD_IV" << QRect(0, 22, 65, 11) << false << "INVISIBLE";
    QTest::newRow("cmdTD_Minus") << "cmdTD_Minus" << QRect(0, 35, 17, 17) << false << "-";
    QTest::newRow("cmdTD_Plus") << "cmdTD_Plus" << QRect(16, 35, 17, 17) << false << "+";
    QTest::newRow("cmdTD_Minus2") << "cmdTD_Minus2" << QRect(0, 51, 17, 17) << false << "-";
    QTest::newRow("cmdTD_Plus2") << "cmdTD_Plus2" << QRect(16, 51, 17, 17) << false << "+";
    QTest::newRow("optButton_ON") << "optButton_ON" << QRect(40, 38, 25, 12) << false << "on";
    QTest::newRow("optButton_OFF") << "optButton_OFF" << QRect(40, 54, 25, 12) << false << "off";
    QTest::newRow("cmdTD_Reset") << "cmdTD_Reset" << QRect(66, 16, 33, 13) << true << "Reset";
    QTest::newRow("cmdTD_Set") << "cmdTD_Set" << QRect(66, 32, 33, 13) << true << "Set";
    QTest::newRow("cmdTD_Copy") << "cmdTD_Copy" << QRect(66, 48, 33, 13) << true << "Copy";
    QTest::newRow("Shape2") << "Shape2" << QRect(60, 60, 41, 9) << true << "";
}

void TestTileDataPanel::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(bool, visibleAtStart);
    QFETCH(QString, caption);

    TileDataPanel panel;
    QCOMPARE(panel.size(), QSize(105, 73));
    auto* control = panel.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), rect);
    // The panel is never shown here, so isVisible() would be false for all controls. isVisibleTo()
    // tells whether the control would appear together with the panel.
    QCOMPARE(control->isVisibleTo(&panel), visibleAtStart);
    // The cast gives null for the label and for Shape2, which have neither a caption nor a checked
    // state to compare.
    if (auto* b = qobject_cast<QAbstractButton*>(control)) {
        QCOMPARE(b->text(), caption);
        QVERIFY(!b->isChecked());  // neither option chosen at start
    }
}

void TestTileDataPanel::panelLooks()
{
    TileDataPanel panel;
    QCOMPARE(panel.objectName(), QStringLiteral("picTileData"));
    QCOMPARE(panel.cursor().shape(), Qt::ArrowCursor);
    // grab() paints the panel into a picture without showing it.
    const QImage image = panel.grab().toImage();
    QCOMPARE(image.pixelColor(50, 66), QColor(64, 64, 64));  // background
    QVERIFY(image.pixelColor(0, 0) != QColor(64, 64, 64));   // thin border
    // Shape2 carries white downward diagonals.
    int white = 0;
    // The comparison adds 1 for each white pixel among the 41 * 9 = 369 of Shape2. The low bound
    // asks for the presence of the pattern, not for its exact pixels.
    for (int x = 60; x < 101; ++x)
        for (int y = 60; y < 69; ++y)
            white += image.pixelColor(x, y) == QColor(255, 255, 255);
    QVERIFY(white > 20);

    // The label's text stays as given; lines break on CRLF.
    panel.setInfoText(QStringLiteral("Crumble Brick\r\nStrength: \r\n40"));
    // infoText() gives back the text with its CRLF, while the label holds plain line feeds.
    // Comparing a shown text with tileDataText() relies on the first.
    QCOMPARE(panel.infoText(), QStringLiteral("Crumble Brick\r\nStrength: \r\n40"));
    QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("lblTD_Info"))->text(),
             QStringLiteral("Crumble Brick\nStrength: \n40"));
    // The text is painted in white somewhere in the first line.
    const QImage withText = panel.grab().toImage();
    // The area is columns 2 to 59 and rows 2 to 8, inside the label and left of the Reset button.
    int textPixels = 0;
    for (int x = 2; x < 60; ++x)
        for (int y = 2; y < 9; ++y)
            textPixels += withText.pixelColor(x, y) == QColor(255, 255, 255);
    QVERIFY(textPixels > 10);
}

void TestTileDataPanel::infoLinesArePaintedInThePixelFont()
{
    // Line after line at the font's pitch from the label's corner, pixel
    // for pixel, and nothing else in the white of the text.
    const QString text = QStringLiteral("Brick\r\nButtons Needed: \r\n4");
    TileDataPanel panel;
    // With the parameter controls hidden, nothing lies over the label's lines.
    panel.setParameterControls({});
    panel.setInfoText(text);
    const QImage shown = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The expected picture is drawn with the same PixelFont on the same grey, starting at the
    // label's corner (2, 2), so a difference comes from how the panel places or paints the text.
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(QColor(64, 64, 64));
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&expected);
        PixelFont().drawText(painter, QPoint(2, 2), text, Qt::white);
    }
    // Rows 2..21 left of the Reset button hold only the label's text.
    const QRect area(2, 2, 63, 20);
    int white = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            QCOMPARE(shown.pixelColor(x, y), expected.pixelColor(x, y));
            // White is counted in the expected picture, so the test cannot pass by comparing two
            // areas without text.
            white += expected.pixelColor(x, y) == QColor(Qt::white);
        }
    }
    QVERIFY(white > 100);
}

void TestTileDataPanel::eachControlEmitsItsOwnClick_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("signal");
    // The order must be that of the PanelControl values, because the index of a name is compared
    // with the number of the control reported: chkTD_IV stands at index 6, so Invisible must be 6.
    // A new control has to be entered at its own value, and the count in the loop raised.
    const char* names[] = {"cmdTD_Plus",   "cmdTD_Minus", "cmdTD_Plus2", "cmdTD_Minus2", "optButton_ON",
                           "optButton_OFF", "chkTD_IV",   "cmdTD_Reset", "cmdTD_Set",    "cmdTD_Copy"};
    for (int i = 0; i < 10; ++i)
        QTest::newRow(names[i]) << QString::fromLatin1(names[i]) << i;
}

void TestTileDataPanel::eachControlEmitsItsOwnClick()
{
    QFETCH(QString, name);
    QFETCH(int, signal);
    TileDataPanel panel;
    // All four groups of parameter controls are switched on, since a hidden control cannot be
    // clicked.
    panel.setParameterControls({true, true, true, true});
    panel.show();
    ClickLog log(panel);
    QSignalSpy drags(&panel, &TileDataPanel::dragStarted);

    QTest::mouseClick(panel.findChild<QWidget*>(name), Qt::LeftButton);

    // Exactly one entry is asked for, so a control that reports twice fails as well as one that
    // stays silent.
    QCOMPARE(log.clicks.size(), std::size_t{1});
    QCOMPARE(static_cast<int>(log.clicks.front().first), signal);
    QCOMPARE(drags.count(), 0);
}

void TestTileDataPanel::invisibleReportsItsNewState()
{
    TileDataPanel panel;
    // The flags not named here stay false, so INVISIBLE is the only parameter control on show.
    panel.setParameterControls({.invisible = true});
    panel.show();
    ClickLog log(panel);
    QTest::mouseClick(button(panel, "chkTD_IV"), Qt::LeftButton);
    QTest::mouseClick(button(panel, "chkTD_IV"), Qt::LeftButton);
    QCOMPARE(log.clicks.size(), std::size_t{2});
    // The bool is the state after the click: the first click checks the box and reports true, the
    // second clears it and reports false.
    QCOMPARE(log.clicks.at(0), std::make_pair(PanelControl::Invisible, true));
    QCOMPARE(log.clicks.at(1), std::make_pair(PanelControl::Invisible, false));
}

void TestTileDataPanel::onAndOffAreExclusive()
{
    TileDataPanel panel;
    panel.setParameterControls({.onOff = true});
    panel.show();
    QTest::mouseClick(button(panel, "optButton_ON"), Qt::LeftButton);
    QVERIFY(button(panel, "optButton_ON")->isChecked());
    // Choosing OFF must also clear ON. Clicking ON again further down shows that the choice goes
    // both ways.
    QTest::mouseClick(button(panel, "optButton_OFF"), Qt::LeftButton);
    QVERIFY(button(panel, "optButton_OFF")->isChecked());
    QVERIFY(!button(panel, "optButton_ON")->isChecked());
    // INVISIBLE is not part of their group.
    QTest::mouseClick(button(panel, "optButton_ON"), Qt::LeftButton);
    QVERIFY(!button(panel, "chkTD_IV")->isChecked());
}

void TestTileDataPanel::showCellSetsOptionsWithoutClicks()
{
    TileDataPanel panel;
    panel.setParameterControls({true, true, true, true});
    panel.show();
    // The log is connected before the first showCell() and has to be empty at the end, after four
    // cells were shown.
    ClickLog log(panel);

    Cell brick;
    brick.type = Tile::Brick;
    // For a brick the option comes from Param::Off, where 1 chooses OFF; for the button below it
    // comes from Param::On, where 1 chooses ON.
    brick.setParam(Param::Off, 1);
    brick.setParam(Param::Invisible, 1);
    panel.showCell(brick);
    QCOMPARE(panel.infoText(), tileDataText(brick));
    QVERIFY(button(panel, "optButton_OFF")->isChecked());
    QVERIFY(!button(panel, "optButton_ON")->isChecked());
    QVERIFY(button(panel, "chkTD_IV")->isChecked());

    Cell onButton;
    onButton.type = Tile::Button;
    onButton.setParam(Param::On, 1);
    panel.showCell(onButton);
    QVERIFY(button(panel, "optButton_ON")->isChecked());
    QVERIFY(!button(panel, "optButton_OFF")->isChecked());

    // A type without them leaves the option and the check as they were.
    Cell crumble;
    crumble.type = Tile::CrumbleBrick;
    panel.showCell(crumble);
    QVERIFY(button(panel, "optButton_ON")->isChecked());
    QVERIFY(button(panel, "chkTD_IV")->isChecked());

    // Both parameters go back to 0. The check must clear this time, because a brick does have
    // Invisible and 0 is a value to show.
    brick.setParam(Param::Off, 0);
    brick.setParam(Param::Invisible, 0);
    panel.showCell(brick);
    QVERIFY(!button(panel, "chkTD_IV")->isChecked());

    // Showing a cell sets the controls without controlClicked. Otherwise merely showing a cell
    // would reach a connected controller as if the user had clicked.
    QVERIFY(log.clicks.empty());
}

// A Button shows the second plus and minus pair and the on and off options, but neither the first
// pair nor INVISIBLE. The panel is not shown, so visibility is asked relative to it.
void TestTileDataPanel::parameterControlsShowExactlyTheNamedOnes()
{
    TileDataPanel panel;
    panel.setParameterControls(parameterControlsFor(Tile::Button));
    QCOMPARE(panel.parameterControls(), parameterControlsFor(Tile::Button));
    QVERIFY(!button(panel, "cmdTD_Plus")->isVisibleTo(&panel));
    QVERIFY(!button(panel, "cmdTD_Minus")->isVisibleTo(&panel));
    QVERIFY(button(panel, "cmdTD_Plus2")->isVisibleTo(&panel));
    QVERIFY(button(panel, "cmdTD_Minus2")->isVisibleTo(&panel));
    QVERIFY(button(panel, "optButton_ON")->isVisibleTo(&panel));
    QVERIFY(button(panel, "optButton_OFF")->isVisibleTo(&panel));
    QVERIFY(!button(panel, "chkTD_IV")->isVisibleTo(&panel));

    // Empty braces set all flags to false, which hides the parameter controls.
    panel.setParameterControls({});
    QCOMPARE(panel.parameterControls(), ParameterControls{});
    // Reset, Set and Copy are not parameter controls.
    QVERIFY(button(panel, "cmdTD_Reset")->isVisibleTo(&panel));
    QVERIFY(button(panel, "cmdTD_Set")->isVisibleTo(&panel));
    QVERIFY(button(panel, "cmdTD_Copy")->isVisibleTo(&panel));
}

void TestTileDataPanel::modeButtonsShowTheirColour()
{
    TileDataPanel panel;
    const QColor normal = button(panel, "cmdTD_Copy")->palette().color(QPalette::Button);
    QCOMPARE(panel.defaultButtonColor(), normal);
    // If the normal colour were already this green, the pixel checks below could not tell an
    // active button from an idle one.
    QVERIFY(normal != QColor(0, 255, 0));

    panel.setSetButtonActive(true);
    QImage image = panel.grab().toImage();
    // The sample lies 3 pixels inside the corner of the button, past its edge. Set starts at (66,
    // 32) and Copy at (66, 48), so each check reads its own button.
    QCOMPARE(image.pixelColor(66 + 3, 32 + 3), QColor(0, 255, 0));
    QCOMPARE(image.pixelColor(66 + 3, 48 + 3), normal);

    // The two colours are switched separately: making one button active does not reset the other,
    // so Set is turned off by its own call.
    panel.setSetButtonActive(false);
    panel.setCopyButtonActive(true);
    image = panel.grab().toImage();
    QCOMPARE(image.pixelColor(66 + 3, 32 + 3), normal);
    QCOMPARE(image.pixelColor(66 + 3, 48 + 3), QColor(0, 255, 0));
}

void TestTileDataPanel::drag_data()
{
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<QPointF>("move");
    QTest::addColumn<QPointF>("release");
    QTest::addColumn<QPoint>("outline");
    QTest::addColumn<QPoint>("finalPos");

    // The panel starts at (8, 8).
    QTest::newRow("left on the background") << Qt::LeftButton << QPointF(50, 68) << QPointF(150, 100)
                                            << QPointF(152, 101) << QPoint(108, 40) << QPoint(110, 41);
    QTest::newRow("right drags the same way") << Qt::RightButton << QPointF(50, 68) << QPointF(150, 100)
                                              << QPointF(150, 100) << QPoint(108, 40) << QPoint(108, 40);
    // Nothing holds the panel inside the window: 8 - 500 - 10 = -502 and 8 - 300 - 5 = -297.
    QTest::newRow("on the text, ends outside the window")
        << Qt::LeftButton << QPointF(10, 5) << QPointF(-20, -30) << QPointF(-500, -300) << QPoint(-22, -27)
        << QPoint(-502, -297);
    // Each point is rounded before the difference is taken: 20.5 becomes 20 and 30.5 becomes 30,
    // 40.5 becomes 40 and 41.5 becomes 42. That gives 8 + 30 - 20 = 18 and 8 + 42 - 40 = 10;
    // rounding halves up would give 9 for y. The press falls where cmdTD_Plus lies when shown.
    QTest::newRow("on a hidden control's place, half pixels round to even")
        << Qt::LeftButton << QPointF(20.5, 40.5) << QPointF(30.5, 41.5) << QPointF(30.5, 41.5) << QPoint(18, 10)
        << QPoint(18, 10);
}

void TestTileDataPanel::drag()
{
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(QPointF, press);
    QFETCH(QPointF, move);
    QFETCH(QPointF, release);
    QFETCH(QPoint, outline);
    QFETCH(QPoint, finalPos);

    QWidget window;
    window.resize(480, 333);
    // The window is the parent and deletes the panel, so the bare pointer needs no delete.
    auto* panel = new TileDataPanel(&window);
    panel->move(8, 8);
    window.show();
    QSignalSpy started(panel, &TileDataPanel::dragStarted);
    QSignalSpy moved(panel, &TileDataPanel::dragMoved);
    QSignalSpy finished(panel, &TileDataPanel::dragFinished);

    sendMouse(panel, QEvent::MouseButtonPress, press, mouseButton, mouseButton);
    QCOMPARE(started.count(), 1);
    // dragStarted carries the panel's position, not the point that was pressed.
    QCOMPARE(started.at(0).at(0).toPoint(), QPoint(8, 8));
    QVERIFY(panel->isDragging());
    QCOMPARE(panel->pos(), QPoint(8, 8));  // the panel itself stays while dragging

    sendMouse(panel, QEvent::MouseMove, move, Qt::NoButton, mouseButton);
    // dragMoved carries the place for an outline. As the panel stays put, the local positions of
    // all events keep the same origin until the release.
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toPoint(), outline);
    QCOMPARE(panel->pos(), QPoint(8, 8));

    // The release alone moves the panel, to the place worked out from its own position and not
    // from the last move.
    sendMouse(panel, QEvent::MouseButtonRelease, release, mouseButton, Qt::NoButton);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(panel->pos(), finalPos);
    QVERIFY(!panel->isDragging());

    // A move after the release is no drag.
    sendMouse(panel, QEvent::MouseMove, move, Qt::NoButton, Qt::NoButton);
    QCOMPARE(moved.count(), 1);
}

void TestTileDataPanel::pressOnAControlDoesNotDrag()
{
    QWidget window;
    window.resize(480, 333);
    auto* panel = new TileDataPanel(&window);
    window.show();
    QSignalSpy started(panel, &TileDataPanel::dragStarted);
    // A brick shows the first plus button, the options and INVISIBLE, so the four controls pressed
    // below are all visible.
    panel->setParameterControls(parameterControlsFor(Tile::Brick));
    const QPoint start = panel->pos();
    // No button of the mouse starts a drag on a control, nor moves the panel.
    for (const Qt::MouseButton mouse : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        for (const char* name : {"cmdTD_Reset", "cmdTD_Plus", "optButton_ON", "chkTD_IV"}) {
            QTest::mousePress(button(*panel, name), mouse);
            // The move goes to the panel's bare background at (100, 70), where it would be taken
            // up if the press had started a drag.
            QTest::mouseMove(panel, QPoint(100, 70));
            QTest::mouseRelease(button(*panel, name), mouse);
        }
    }
    QCOMPARE(started.count(), 0);
    QVERIFY(!panel->isDragging());
    QCOMPARE(panel->pos(), start);
}

void TestTileDataPanel::wiringReachesTheController()
{
    test::ToolEditor editor;
    LevelDocument& doc = editor.document;
    TunerController& tuner = editor.tuner();
    TileDataPanel panel;
    // From here on a click travels from controlClicked through the wiring to the tuner, and the
    // tuner changes the document.
    connectPanelToTuner(panel, tuner);
    panel.setParameterControls({true, true, true, true});
    panel.show();
    doc.putTile(1, 1, Tile::Brick);
    // The tuner needs a chosen cell to work on, so the mode is entered first and cell (1, 1)
    // pressed next.
    tuner.enterTunerMode();
    tuner.press(Qt::LeftButton, 1, 1);

    QTest::mouseClick(button(panel, "cmdTD_Plus"), Qt::LeftButton);
    QTest::mouseClick(button(panel, "optButton_OFF"), Qt::LeftButton);
    QTest::mouseClick(button(panel, "chkTD_IV"), Qt::LeftButton);
    // Plus, OFF and INVISIBLE have each set one parameter to 1. Minus and ON then bring two of
    // them back to 0, and the third stays because INVISIBLE is not clicked again.
    QCOMPARE(doc.cell(1, 1).params, (ParamBlock{1, 1, 1}));
    QTest::mouseClick(button(panel, "cmdTD_Minus"), Qt::LeftButton);
    QTest::mouseClick(button(panel, "optButton_ON"), Qt::LeftButton);
    QCOMPARE(doc.cell(1, 1).params, (ParamBlock{0, 0, 1}));
    QTest::mouseClick(button(panel, "cmdTD_Copy"), Qt::LeftButton);
    QCOMPARE(tuner.state(), TunerState::CopyMode);
    // Reset does two things here: it clears the parameters and it ends copy mode, leaving the cell
    // selected.
    QTest::mouseClick(button(panel, "cmdTD_Reset"), Qt::LeftButton);
    QCOMPARE(tuner.state(), TunerState::CellSelected);
    QCOMPARE(doc.cell(1, 1).params, ParamBlock{});

    // Only the type under the selection changes; the cell is not pressed again, and the clicks
    // below still reach it.
    doc.putTile(1, 1, Tile::Button);
    QTest::mouseClick(button(panel, "cmdTD_Set"), Qt::LeftButton);
    QCOMPARE(tuner.state(), TunerState::SetMode);
    // The second pair steps the timer of a Button, and it works while set mode is on.
    QTest::mouseClick(button(panel, "cmdTD_Plus2"), Qt::LeftButton);
    QCOMPARE(doc.cell(1, 1).timer(), 1);
    QTest::mouseClick(button(panel, "cmdTD_Minus2"), Qt::LeftButton);
    QCOMPARE(doc.cell(1, 1).timer(), 0);
}

// Showing panels and sending them mouse events needs the QApplication that this main creates.
QTEST_MAIN(TestTileDataPanel)
#include "test_tile_data_panel.moc"
