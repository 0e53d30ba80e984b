// The real window driven from the keyboard on the offscreen platform: the
// Tab chain, the cell cursor drawn only while the map has the keys, the
// tile keys outside the name box, the palette's own keys, and the tile data
// panel's controls reached with Tab and pressed with Space.
#include "main_window.h"
#include "scripted_dialogs.h"
#include "status_line.h"
#include "tile_data_panel.h"
#include "tile_palette.h"
#include "tuner_controller.h"
#include "view_menu.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

using namespace mapsmith;

class TestWindowKeyboard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { window_.reset(); }

    void tabGoesRoundTheControls();
    void cursorShowsOnlyWhileTheMapHasTheKeys();
    void bracketsPickTilesButInTheNameBox();
    void paletteMovesItsChoiceAndPicks();
    void panelControlsTakeTabAndSpace();

private:
    QWidget* focused() const { return QApplication::focusWidget(); }

    std::unique_ptr<MainWindow> window_;
    ScriptedDialogs* dialogs_ = nullptr;
};

void TestWindowKeyboard::init()
{
    window_ = makeScriptedWindow(dialogs_);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTRY_VERIFY(window_->mapView()->hasFocus());
}

void TestWindowKeyboard::tabGoesRoundTheControls()
{
    QList<QWidget*> expected{window_->levelNameBox()};
    for (const Tool tool : {Tool::Brush, Tool::Line, Tool::Tuner, Tool::Summary})
        expected << window_->toolButton(tool);
    expected << window_->tilePalette() << window_->mapView();
    for (QWidget* next : expected) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), next);
    }
    // Escape in the name box gives the map the keys.
    window_->levelNameBox()->setFocus();
    QTest::keyClick(window_->levelNameBox(), Qt::Key_Escape);
    QCOMPARE(focused(), window_->mapView());
}

void TestWindowKeyboard::cursorShowsOnlyWhileTheMapHasTheKeys()
{
    MapView& map = *window_->mapView();
    // The window's start and a click leave the map's pixels as they were.
    QVERIFY(!map.shape(ShapeId::KeyCursor).visible);
    QTest::mouseClick(&map, Qt::MiddleButton, {}, QPoint(100, 100));
    QVERIFY(!map.shape(ShapeId::KeyCursor).visible);
    QTest::keyClick(&map, Qt::Key_Right);
    QTest::keyClick(&map, Qt::Key_Down);
    QVERIFY(map.shape(ShapeId::KeyCursor).visible);
    QCOMPARE(map.shape(ShapeId::KeyCursor).rect, QRect(16, 16, 16, 16));
    QVERIFY(window_->viewMenu().statusLine().text().startsWith(QStringLiteral("1, 1 ")));

    // Away from the map, not one of its pixels differs from a window that never had the cursor.
    const QImage withCursor = map.composed();
    window_->levelNameBox()->setFocus();
    QTRY_VERIFY(!map.shape(ShapeId::KeyCursor).visible);
    const QImage away = map.composed();
    QVERIFY(away != withCursor);
    auto fresh = makeScriptedWindow(dialogs_);
    QCOMPARE(away, fresh->mapView()->composed());
    // Back again by Tab, where it was, also across a tool change.
    map.setFocus(Qt::TabFocusReason);
    window_->chooseTool(Tool::Line);
    QTRY_COMPARE(map.composed(), withCursor);
}

void TestWindowKeyboard::bracketsPickTilesButInTheNameBox()
{
    TilePalette& palette = *window_->tilePalette();
    QTest::keyClick(window_->mapView(), Qt::Key_BracketLeft);
    QCOMPARE(palette.selectedTile(), TileType(Tile::BlindMonster));
    QTest::keyClick(window_->mapView(), Qt::Key_BracketRight);
    QTest::keyClick(window_->mapView(), Qt::Key_BracketRight);
    QCOMPARE(palette.selectedTile(), TileType(Tile::Brick));

    QLineEdit& box = *window_->levelNameBox();
    box.setFocus();
    box.setText(QString());
    QTest::keyClick(&box, Qt::Key_BracketRight);
    QCOMPARE(box.text(), QStringLiteral("]"));
    QCOMPARE(palette.selectedTile(), TileType(Tile::Brick));
}

void TestWindowKeyboard::paletteMovesItsChoiceAndPicks()
{
    TilePalette& palette = *window_->tilePalette();
    palette.setFocus();
    QTRY_VERIFY(palette.hasFocus());
    QTest::keyClick(&palette, Qt::Key_Down);
    QTest::keyClick(&palette, Qt::Key_Right);
    QCOMPARE(palette.selectedTile(), TileType(Tile::Nothing));
    QTest::keyClick(&palette, Qt::Key_Space);
    QCOMPARE(palette.selectedTile(), TileType(9));
    QTest::keyClick(&palette, Qt::Key_Up);
    QTest::keyClick(&palette, Qt::Key_Return);
    QCOMPARE(palette.selectedTile(), TileType(1));
    QTest::keyClick(&palette, Qt::Key_Escape);
    QCOMPARE(focused(), window_->mapView());
}

void TestWindowKeyboard::panelControlsTakeTabAndSpace()
{
    MapView& map = *window_->mapView();
    window_->tilePalette()->selectTile(Tile::Button);
    QTest::keyClick(&map, Qt::Key_Space);  // a Button at (0, 0)
    window_->chooseTool(Tool::Tuner);
    QTest::keyClick(&map, Qt::Key_Space);
    QCOMPARE(window_->tunerState(), TunerState::CellSelected);
    TileDataPanel& panel = *window_->tileDataPanel();
    QVERIFY(panel.isVisible());

    // Tab from the map reaches the panel's shown controls first.
    QTest::keyClick(&map, Qt::Key_Tab);
    QVERIFY(panel.isAncestorOf(focused()));
    auto* plus2 = panel.findChild<QAbstractButton*>(QStringLiteral("cmdTD_Plus2"));
    while (focused() != plus2 && panel.isAncestorOf(focused()))
        QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focused(), plus2);
    QCOMPARE(plus2->accessibleName(), QStringLiteral("Timer, one more"));
    QTest::keyClick(plus2, Qt::Key_Space);
    QCOMPARE(window_->document().cell(0, 0).timer(), 1);
    QTest::keyClick(plus2, Qt::Key_Escape);
    QCOMPARE(focused(), &map);
    // Enter is Set, a second Enter ends Set mode.
    QTest::keyClick(&map, Qt::Key_Return);
    QCOMPARE(window_->tunerState(), TunerState::SetMode);
    QTest::keyClick(&map, Qt::Key_Return);
    QCOMPARE(window_->tunerState(), TunerState::CellSelected);
}

QTEST_MAIN(TestWindowKeyboard)
#include "test_window_keyboard.moc"
