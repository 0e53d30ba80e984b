// mapsmith --render draws what the window shows: compared with a grab of
// the offscreen window for the same level, zoomed, with the grid, with and
// without the summary.
#include "cli_runner.h"
#include "large_offscreen_screen.h"
#include "level_document.h"
#include "main_window.h"
#include "map_view.h"
#include "view_menu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace mapsmith;

namespace {

// Every kind of summary figure, some reaching past the map's edges.
void writeLevel(const QString& path)
{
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
    // Every tile type once, in row 12.
    for (int type = 0; type < kKnownTileTypes; ++type)
        level.putTile(type + 3, 12, static_cast<TileType>(type));
    level.setLevelName(QStringLiteral("Figures"));
    QVERIFY(level.writeFile(FilePath::fromText(path)).ok());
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

    // The window as the user sees it, zoomed, against --render at that scale.
    void equalsTheZoomedWindow_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("summary");
        QTest::addColumn<bool>("grid");
        for (const int zoom : {1, 2})
            for (const bool summary : {false, true})
                for (const bool grid : {false, true})
                    QTest::addRow("zoom %d%s%s", zoom, summary ? ", summary" : "", grid ? ", grid" : "")
                        << zoom << summary << grid;
    }

    void equalsTheZoomedWindow()
    {
        QFETCH(int, zoom);
        QFETCH(bool, summary);
        QFETCH(bool, grid);
        QStringList options{QStringLiteral("--scale=%1").arg(zoom)};
        if (summary)
            options << QStringLiteral("--summary");
        if (grid)
            options << QStringLiteral("--grid");
        const QImage rendered = render(dir_, options);
        QCOMPARE(rendered.size(), QSize(480, 288) * zoom);

        MainWindow window;
        window.commands().openFromCommandLine('"' + dir_.filePath(QStringLiteral("level.lvl")) + '"');
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (!summary) {
            window.chooseTool(Tool::Brush);
            window.mapView()->setShapeVisible(ShapeId::Draw, false);  // the pointer outline is not part of the map
        }
        window.viewMenu().setGridShown(grid);
        window.viewMenu().setZoom(zoom);
        QCOMPARE(window.viewMenu().zoom(), zoom);
        window.levelNameBox()->clearFocus();
        const QRect map(0, 0, 480 * zoom, 288 * zoom);
        // A zoomed client repaints through its scene once the event loop has run.
        QTRY_VERIFY(window.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(map) == rendered);
        window.viewMenu().setZoom(1);
        window.viewMenu().setGridShown(false);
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

    // The window's faint white grid, enlarged with the map as the zoomed
    // window shows it: two pixels wide at scale 2.
    void gridLiesBetweenTheCells()
    {
        const QImage plain = render(dir_, {"--scale=2"});
        const QImage grid = render(dir_, {"--scale=2", "--grid"});
        QCOMPARE(grid.pixel(32, 5), qRgb(56, 56, 56));
        QCOMPARE(grid.pixel(33, 5), qRgb(56, 56, 56));
        QCOMPARE(grid.pixel(5, 64), qRgb(56, 56, 56));
        QCOMPARE(grid.pixel(34, 34), plain.pixel(34, 34));
        QCOMPARE(grid.pixel(31, 5), plain.pixel(31, 5));
    }

private:
    // Shared by the tests: level.lvl is written once, out.png anew by each render().
    QTemporaryDir dir_;
};

int main(int argc, char* argv[])
{
    // Zoom 2 needs a screen larger than the offscreen platform's own.
    QTemporaryDir screen;
    if (!screen.isValid() || !test::useLargeOffscreenScreen(screen.path()))
        return 1;
    QApplication app(argc, argv);
    TestRenderCommand test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_render_command.moc"
