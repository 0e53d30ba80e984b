// A stamp kept in the library and taken back is placed exactly as a paste:
// the Select tool's floating stamp over a document, without a window. Links
// inside the block follow it, links out of it keep their cell, a flip
// mirrors it and the level's edge clips it.
#include "cell_block.h"
#include "select_tool.h"
#include "stamp_library.h"
#include "test_cells.h"
#include "tool_test_view.h"

#include <QTemporaryDir>
#include <QTest>

using namespace mapsmith;
using test::makeButton;
using test::makeCell;

namespace {

Cell transporter(CellPos destination)
{
    return makeCell(Tile::Transporter, {destination.x, destination.y});
}

// The block (2, 2) .. (4, 3): a Button switching a door inside it and a cell
// outside it, and a Transporter leading to the door; outside the block a
// second Transporter leads into it.
Map sourceLevel()
{
    Map map;
    map.at(2, 2) = makeButton({{3, 2}, {10, 10}}, 9);
    map.at(3, 2) = makeCell(Tile::Brick, {0, 1, 0});
    map.at(4, 3) = transporter({3, 2});
    map.at(8, 8) = transporter({4, 3});
    return map;
}

MapMouse click(CellPos cell)
{
    return {MouseButton::Left, 16.0 * cell.x + 8, 16.0 * cell.y + 8, false};
}

using Cells = QList<QPair<QPoint, Cell>>;

}  // namespace

Q_DECLARE_METATYPE(Cells)

class TestStampPlacing : public QObject {
    Q_OBJECT

private slots:
    void aKeptStampPlacesAsAPaste_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("flipped");
        QTest::addColumn<Cells>("placed");  // every cell that is not Nothing afterwards
        QTest::newRow("at the corner, inner links moved")
            << QPoint(0, 0) << false
            << Cells{{{0, 0}, makeButton({{1, 0}, {10, 10}}, 9)},
                     {{1, 0}, makeCell(Tile::Brick, {0, 1, 0})},
                     {{2, 1}, transporter({1, 0})}};
        QTest::newRow("flipped left to right")
            << QPoint(0, 0) << true
            << Cells{{{2, 0}, makeButton({{1, 0}, {10, 10}}, 9)},
                     {{1, 0}, makeCell(Tile::Brick, {0, 1, 0})},
                     {{0, 1}, transporter({1, 0})}};
        QTest::newRow("wider and taller than the room left: clipped")
            << QPoint(28, 17) << false
            << Cells{{{28, 17}, makeButton({{29, 17}, {10, 10}}, 9)}, {{29, 17}, makeCell(Tile::Brick, {0, 1, 0})}};
    }
    void aKeptStampPlacesAsAPaste()
    {
        QFETCH(QPoint, at);
        QFETCH(bool, flipped);
        QFETCH(Cells, placed);
        QTemporaryDir folder;
        const StampLibrary library(folder.path().toStdString());
        QVERIFY(library.save("door", copyBlock(sourceLevel(), {2, 2, 4, 3}), StampLibrary::Existing::Keep));

        // Another level, empty: the stamp is read back from its file.
        test::ToolEditor editor;
        editor.tools.choose(Tool::Select);
        auto& select = static_cast<SelectTool&>(editor.tools.tool(Tool::Select));
        select.startStamp(library.read("door").value());
        if (flipped)
            select.flip(FlipAxis::LeftToRight);
        select.move(click({at.x(), at.y()}));
        select.press(click({at.x(), at.y()}));
        select.release(click({at.x(), at.y()}));

        Map expected;
        for (const auto& [pos, cell] : placed)
            expected.at(pos.x(), pos.y()) = cell;
        for (int y = 0; y < kMapRows; ++y)
            for (int x = 0; x < kMapColumns; ++x)
                QVERIFY2(editor.document.map().at(x, y) == expected.at(x, y), qPrintable(QStringLiteral("cell %1, %2").arg(x).arg(y)));
        // One Paste step, and the stamp stays for the next click.
        QCOMPARE(editor.document.history().count(), 1);
        QCOMPARE(editor.document.history().text(0), QStringLiteral("Paste"));
        QVERIFY(select.stamp().has_value());
        select.selectNone();
        QVERIFY(!select.stamp().has_value());
    }

    void withoutTheMouseTheArrowsMoveItAndEnterPlacesIt()
    {
        test::ToolEditor editor;
        editor.tools.choose(Tool::Select);
        auto& select = static_cast<SelectTool&>(editor.tools.tool(Tool::Select));
        select.startStamp(copyBlock(sourceLevel(), {2, 2, 4, 3}));
        // It floats where it was taken from; the level's edge stops it.
        QCOMPARE(select.overlay().floating->at, (CellPos{2, 2}));
        for (const CellPos step : {CellPos{-1, 0}, CellPos{-1, 0}, CellPos{-1, 0}, CellPos{0, -1}, CellPos{0, -1},
                                   CellPos{0, -1}, CellPos{1, 0}})
            select.moveSelection(step);
        QCOMPARE(select.overlay().floating->at, (CellPos{1, 0}));
        select.placeStamp();
        QCOMPARE(editor.document.map().at(1, 0), makeButton({{2, 0}, {10, 10}}, 9));
        QCOMPARE(editor.document.map().at(3, 1), transporter({2, 0}));
        QCOMPARE(editor.document.history().count(), 1);
        // Without a stamp, Enter places nothing.
        select.selectNone();
        select.placeStamp();
        QCOMPARE(editor.document.history().count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestStampPlacing)
#include "test_stamp_placing.moc"
