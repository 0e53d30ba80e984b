// mapsmith --render draws what the window shows: compared with a grab of
// the offscreen window's map view for the same level.
#include "cli_runner.h"
#include "level_document.h"
#include "main_window.h"
#include "map_view.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTest>

using namespace mapsmith;

namespace {

// Every kind of summary figure, some reaching past the map's edges.
void writeLevel(const QString& path)
{
    // The map is 30 by 18 cells, so the Button's target at 29, 17 is the bottom right cell. The
    // monster's radius of 127 is far wider than the map, which makes its figure run over the edges
    // that the command and the window must both clip alike.
    LevelDocument level;
    level.putTile(4, 4, Tile::Button);
    level.setParam(4, 4, Param::FirstTarget, 29);
    level.setParam(4, 4, Param::FirstTarget + 1, 17);
    level.setParam(4, 4, Param::TargetCount, 1);
    level.setParam(4, 4, Param::Timer, 42);
    level.putTile(20, 5, Tile::Transporter);
    level.setParam(20, 5, Param::DestX, 25);
    level.setParam(20, 5, Param::DestY, 15);
    level.putTile(7, 16, Tile::Brick);
    level.setParam(7, 16, Param::Invisible, 1);
    level.setParam(7, 16, Param::Off, 1);
    level.putTile(2, 17, Tile::BlindMonster);
    level.setParam(2, 17, Param::Direction, 1);
    level.setParam(2, 17, Param::Radius, 127);
    level.putTile(10, 9, Tile::PhaseBrick);
    level.setParam(10, 9, Param::StartInterval, 5);
    level.putTile(0, 0, Tile::Ladder);
    level.setLevelName(QStringLiteral("Figures"));
    // A failure here leaves just this helper, but it still marks initTestCase() as failed, and Qt
    // Test then skips the tests that need the file.
    QVERIFY(level.writeFile(path, nullptr));
}

QImage render(const QTemporaryDir& dir, const QStringList& options)
{
    const QString out = dir.filePath(QStringLiteral("out.png"));
    // Without this, a run that writes nothing would hand back the picture of the call before it.
    QFile::remove(out);
    const CliResult result = runWithoutDisplay(QStringLiteral(MAPSMITH_EXECUTABLE),
                                               QStringList{"--render", dir.filePath(QStringLiteral("level.lvl")), out} + options);
    if (result.exitCode != 0 || !result.err.isEmpty())
        qWarning("mapsmith --render: %d %s", result.exitCode, result.err.constData());
    // QImage's comparison also looks at the pixel format, so both this image and the window's
    // grabs are brought to RGB32.
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestRenderCommand : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        writeLevel(dir_.filePath(QStringLiteral("level.lvl")));
    }

    void equalsTheWindowsMap()
    {
        MainWindow window;
        // openFromCommandLine() drops the first and last character, so the path has to come in
        // quotes.
        window.commands().openFromCommandLine('"' + dir_.filePath(QStringLiteral("level.lvl")) + '"');
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // 30 by 18 cells of 16 pixels; anything the view shows beyond them is left out of the
        // comparison.
        const QRect map(0, 0, 480, 288);

        // Opening a level shows it in the SUM view.
        const QImage summary = window.mapView()->grab(map).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(render(dir_, {"--summary"}), summary);

        window.toolButton(Tool::Brush)->click();
        window.mapView()->setShapeVisible(ShapeId::Draw, false);  // the pointer outline is not part of the map
        const QImage plain = window.mapView()->grab(map).toImage().convertToFormat(QImage::Format_RGB32);
        // Makes sure the click really left the SUM view; otherwise the last check would repeat the
        // first.
        QVERIFY(plain != summary);
        QCOMPARE(render(dir_, {}), plain);
    }

    void scaleEnlargesEachPixel()
    {
        const QImage one = render(dir_, {"--summary"});
        const QImage three = render(dir_, {"--summary", "--scale", "3"});
        QCOMPARE(three.size(), QSize(1440, 864));
        // The fast transformation takes the nearest pixel without blending, so one pixel must
        // become an even block of 3 by 3.
        QCOMPARE(three, one.scaled(1440, 864, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    void gridLiesBetweenTheCells()
    {
        const QImage plain = render(dir_, {"--scale=2"});
        const QImage grid = render(dir_, {"--scale=2", "--grid"});
        // At scale 2 a cell is 32 pixels wide, so x = 32 is the first column of the second cell
        // and y = 64 the first row of the third. Pixel 33, 33 lies just inside a cell and must
        // stay as it is without the grid.
        QCOMPARE(grid.pixel(32, 5), qRgb(128, 128, 128));
        QCOMPARE(grid.pixel(5, 64), qRgb(128, 128, 128));
        QCOMPARE(grid.pixel(33, 33), plain.pixel(33, 33));
    }

private:
    // Shared by the tests: level.lvl is written once, out.png anew by each render().
    QTemporaryDir dir_;
};

QTEST_MAIN(TestRenderCommand)
#include "test_render_command.moc"
