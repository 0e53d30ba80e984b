// The Tuner inside the window, driven as the designer drives it: mouse
// presses on the map and on the panel's buttons, the panel dragged by its
// background, links saved and read back through the File menu's commands.
#include "link_jumps.h"
#include "main_window.h"
#include "scripted_dialogs.h"
#include "status_line.h"
#include "test_cells.h"
#include "test_files.h"
#include "tile_data_panel.h"
#include "tile_data_text.h"
#include "tile_palette.h"
#include "tool_set.h"
#include "tuner_controller.h"
#include "view_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QTemporaryDir>
#include <QTest>

using namespace mapsmith;

namespace {

constexpr auto centre = test::cellCentre;

constexpr QRgb kYellow = 0xffffff00;

}  // namespace

class TestWindowTuner : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void panelDraggedByItsBackground_data();
    void panelDraggedByItsBackground();
    void linkingSessionSavedAndLoaded();
    void undoShowsTheSelectedCellAsItNowIs();
    void linksFollowedBothWays();

private:
    QWidget* map() const { return window_->mapView(); }
    void clickMap(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(map(), button, {}, centre(x, y));
    }
    void clickPanel(const char* name)
    {
        auto* button = window_->tileDataPanel()->findChild<QAbstractButton*>(QString::fromLatin1(name));
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    std::unique_ptr<MainWindow> window_;
    ScriptedDialogs* dialogs_ = nullptr;
};

void TestWindowTuner::init()
{
    window_ = makeScriptedWindow(dialogs_);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestWindowTuner::cleanup()
{
    window_.reset();
}

void TestWindowTuner::panelDraggedByItsBackground_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("press");  // in the panel
    QTest::addColumn<QPoint>("release");
    QTest::newRow("left, on the background") << Qt::LeftButton << QPoint(100, 5) << QPoint(130, 45);
    QTest::newRow("right, on the text") << Qt::RightButton << QPoint(20, 8) << QPoint(-40, 250);
    QTest::newRow("left, on the hatched strip, dropped off the window") << Qt::LeftButton << QPoint(80, 64)
                                                                        << QPoint(600, -30);
}

void TestWindowTuner::panelDraggedByItsBackground()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    window_->chooseTool(Tool::Tuner);
    TileDataPanel* panel = window_->tileDataPanel();
    const MapView* view = window_->mapView();
    const QPoint start = panel->pos();
    const bool modified = window_->document().isModified();

    QTest::mousePress(panel, button, {}, press);
    QVERIFY(view->shape(ShapeId::ToolDrag).visible);
    QCOMPARE(view->shape(ShapeId::ToolDrag).rect, QRect(start, QSize(105, 73)));
    const QPoint halfway = (press + release) / 2;
    QTest::mouseMove(panel, halfway);
    QCOMPARE(view->shape(ShapeId::ToolDrag).rect.topLeft(), start + halfway - press);
    QCOMPARE(panel->pos(), start);  // only the outline moves during the drag
    QTest::mouseRelease(panel, button, {}, release);

    QCOMPARE(panel->pos(), start + release - press);
    QVERIFY(!view->shape(ShapeId::ToolDrag).visible);
    QCOMPARE(window_->document().isModified(), modified);
    // The place survives another tool and the Tuner's return, unless the
    // panel lies wholly off the map, where it could not be reached again.
    const QPoint dropped = start + release - press;
    const bool reachable = QRect(dropped, panel->size()).intersects(QRect(0, 0, 480, 288));
    window_->chooseTool(Tool::Brush);
    window_->chooseTool(Tool::Tuner);
    QCOMPARE(panel->pos(), reachable ? dropped : QPoint(8, 8));
}

void TestWindowTuner::linkingSessionSavedAndLoaded()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("links.lvl"));

    // Paint a Button with the Brush, picked in the palette.
    QTest::mouseClick(window_->tilePalette(), Qt::LeftButton, {}, QPoint(1 + 0 + 4, 1 + 9 + 4));
    QCOMPARE(window_->selectedTile(), Tile::Button);
    clickMap(9, 9);
    QTest::mouseClick(window_->toolButton(Tool::Tuner), Qt::LeftButton);
    QCOMPARE(window_->currentTool(), Tool::Tuner);

    clickMap(9, 9);
    QCOMPARE(window_->tunerState(), TunerState::CellSelected);
    QCOMPARE(window_->tileDataPanel()->infoText(), QStringLiteral("Button\r\nTimer: 0"));
    clickPanel("cmdTD_Set");
    QCOMPARE(window_->tunerState(), TunerState::SetMode);
    const QList<QPoint> targets{{12, 9}, {9, 9}, {20, 3}, {29, 17}};
    for (const QPoint& target : targets)
        clickMap(target.x(), target.y());
    QCOMPARE(window_->document().cell(9, 9).targetCount(), 4);

    dialogs_->script = QStringList{path};
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(dialogs_->log, QStringList{QStringLiteral("save")});
    QVERIFY(!window_->document().isModified());
    const Cell linked = window_->document().cell(9, 9);

    // A fifth target is refused, yet the press counts as an edit.
    clickMap(14, 14);
    QCOMPARE(window_->document().cell(9, 9), linked);
    QVERIFY(window_->document().isModified());
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - links.lvl*"));
    QCOMPARE(window_->tunerState(), TunerState::SetMode);

    // The overlay frames every target, hatched in yellow, and nothing else.
    const QImage& surface = window_->mapView()->canvas().surface();
    for (const QPoint& target : targets) {
        const QPoint corner(16 * target.x() - 1, 16 * target.y() - 1);
        if (surface.rect().contains(corner))
            QCOMPARE(surface.pixel(corner), kYellow);
        int hatched = 0;
        int clear = 0;
        for (int i = 2; i < 14; ++i)
            for (int j = 2; j < 14; ++j)
                (surface.pixel(16 * target.x() + i, 16 * target.y() + j) == kYellow ? hatched : clear) += 1;
        QVERIFY2(hatched > 0 && clear > 0, qPrintable(QStringLiteral("target %1, %2").arg(target.x()).arg(target.y())));
    }
    QVERIFY(surface.pixel(centre(14, 14)) != kYellow);

    // Saved through the command and read back: the Button's record as it
    // lies in the file, then as the loaded cell.
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    const QByteArray bytes = test::fileBytes(path);
    const QByteArray record("\x08" "\x0c\x89" "\x09\x89" "\x14\x83" "\x1d\x11" "\x00", 10);
    QCOMPARE(bytes.mid(32 + 9 * 30 + 9, record.size()), record);
    QCOMPARE(bytes.size(), 32 + 540 - 1 + record.size());

    window_->document().putTile(9, 9, Tile::Nothing);
    dialogs_->script = QStringList{path, QStringLiteral("No")};  // discard the edit
    QTest::keyClick(window_.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(window_->document().cell(9, 9), linked);
    QCOMPARE(window_->currentTool(), Tool::Summary);
}

// The panel keeps showing the selected cell after a right press drops the
// selection; an undo of that cell's destination shows the cell as it now is,
// without the mouse moving.
void TestWindowTuner::undoShowsTheSelectedCellAsItNowIs()
{
    window_->putTile(2, 3, Tile::Transporter);
    window_->chooseTool(Tool::Tuner);
    clickMap(2, 3);
    clickPanel("cmdTD_Set");
    clickMap(7, 8);
    clickMap(0, 0, Qt::RightButton);
    QCOMPARE(window_->tunerState(), TunerState::NoSelection);
    const QString linked = tileDataText(window_->document().cell(2, 3));
    QCOMPARE(window_->tileDataPanel()->infoText(), linked);

    window_->mnuEditUndo()->trigger();
    QCOMPARE(window_->document().cell(2, 3).destX(), 0);
    QCOMPARE(window_->tileDataPanel()->infoText(), tileDataText(window_->document().cell(2, 3)));
    QVERIFY(window_->tileDataPanel()->infoText() != linked);
    window_->mnuEditRedo()->trigger();
    QCOMPARE(window_->tileDataPanel()->infoText(), linked);
}

// The status line names what links to the cell under the pointer; Ctrl+J
// and Ctrl+Shift+J put the cursor on the next linked cell, round to the
// first, and the selection stays.
void TestWindowTuner::linksFollowedBothWays()
{
    LevelDocument& document = window_->document();
    document.putTile(7, 7, Tile::Brick);
    document.putTile(5, 4, Tile::Button);
    document.setParams(5, 4, test::makeButton({{7, 7}, {8, 8}}).params);
    document.putTile(4, 6, Tile::Transporter);
    document.setParams(4, 6, test::makeCell(Tile::Transporter, {7, 7}).params);
    const auto status = [this] { return window_->viewMenu().statusLine().text(); };
    QTest::mouseMove(map(), centre(7, 7));
    QVERIFY2(status().contains(QStringLiteral("switched by the Button at 5, 4 · reached from the Transporter at 4, 6")),
             qPrintable(status()));

    window_->chooseTool(Tool::Tuner);
    clickMap(5, 4);
    QAction* next = window_->linkJumps().mnuToolsNextLink();
    QCOMPARE(next->shortcut(), QKeySequence(QStringLiteral("Ctrl+J")));
    QCOMPARE(window_->linkJumps().mnuToolsNextLinkHere()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+J")));
    QTest::keyClick(map(), Qt::Key_J, Qt::ControlModifier);
    QVERIFY2(status().startsWith(QStringLiteral("7, 7 ")), qPrintable(status()));
    QTest::keyClick(map(), Qt::Key_J, Qt::ControlModifier);
    QVERIFY2(status().startsWith(QStringLiteral("8, 8 ")), qPrintable(status()));
    // The map's cell cursor is there, for the keys that come next.
    QCOMPARE(window_->tools().keys().cursor(), (CellPos{8, 8}));
    QTest::keyClick(map(), Qt::Key_J, Qt::ControlModifier);
    QVERIFY2(status().startsWith(QStringLiteral("7, 7 ")), qPrintable(status()));
    QCOMPARE(window_->tuner().selX(), 5);
    QCOMPARE(window_->tuner().selY(), 4);

    clickMap(7, 7);
    QTest::keyClick(map(), Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY2(status().startsWith(QStringLiteral("5, 4 ")), qPrintable(status()));
    QTest::keyClick(map(), Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY2(status().startsWith(QStringLiteral("4, 6 ")), qPrintable(status()));
    QCOMPARE(window_->tunerState(), TunerState::CellSelected);
    QCOMPARE(window_->tuner().selX(), 7);
}

QTEST_MAIN(TestWindowTuner)
#include "test_window_tuner.moc"
