// The File menu's commands in the window: what the designer sees after a
// load, New while tuning, closing with unsaved changes, the command line,
// and the level-name box's characters.
#include "argument_text.h"
#include "digit_font.h"
#include "main_window.h"
#include "overlays.h"
#include "scripted_dialogs.h"
#include "test_files.h"
#include "tile_data_panel.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace mapsmith;

// Drives a real main window whose dialogs answer from a script, and checks the view, the dialog
// log and the files on disk. Each row gets a new window from init, and cleanup destroys it; the
// temporary folder belongs to the test object, so files in it outlive a row. A test puts its
// answers into dialogs_->script before it triggers a command, since the dialog runs inside that
// call, and afterwards compares dialogs_->log with the questions and reports it expects.
class TestWindowDocument : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadShowsTheSummary();
    void failedLoadReportsAndStartsAnew();
    void newWhileTuningRefreezesTheEmptyMap();
    void closeAsksAboutUnsavedChanges_data();
    void closeAsksAboutUnsavedChanges();
    void argumentTextFromArguments_data();
    void argumentTextFromArguments();
    void nameBoxTakesOnlyStorableCharacters_data();
    void nameBoxTakesOnlyStorableCharacters();

private:
    // A level with summary figures: a linked Button with a timer, a
    // Transporter and an invisible, switched-off Brick.
    void writeLevel(const QString& path);

    std::unique_ptr<MainWindow> window_;
    // makeScriptedWindow fills this in through a reference. It is never deleted here, so use it
    // only between init and cleanup.
    ScriptedDialogs* dialogs_ = nullptr;
    QTemporaryDir dir_;
};

void TestWindowDocument::init()
{
    QVERIFY(dir_.isValid());
    window_ = makeScriptedWindow(dialogs_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestWindowDocument::cleanup()
{
    window_.reset();
}

void TestWindowDocument::writeLevel(const QString& path)
{
    // A document of its own, apart from the window's, so the window knows nothing of this level
    // until it loads the file.
    LevelDocument level;
    level.putTile(4, 4, Tile::Button);
    // A target takes two parameters, column and then row. The link from (4, 4) to (4, 12)
    // therefore runs straight down one column, which the pixel check in loadShowsTheSummary relies
    // on.
    level.setParam(4, 4, Param::FirstTarget, 4);
    level.setParam(4, 4, Param::FirstTarget + 1, 12);
    level.setParam(4, 4, Param::TargetCount, 1);
    level.setParam(4, 4, Param::Timer, 42);
    level.putTile(20, 5, Tile::Transporter);
    level.setParam(20, 5, Param::DestX, 25);
    level.setParam(20, 5, Param::DestY, 15);
    level.putTile(7, 16, Tile::Brick);
    level.setParam(7, 16, Param::Invisible, 1);
    level.setParam(7, 16, Param::Off, 1);
    level.setLevelName(QStringLiteral("Figures"));
    QVERIFY(level.writeFile(FilePath::fromText(path)).ok());
}

void TestWindowDocument::loadShowsTheSummary()
{
    const QString path = dir_.filePath(QStringLiteral("figures.lvl"));
    writeLevel(path);
    // Loaded from the middle of a Tuner selection.
    window_->chooseTool(Tool::Tuner);
    // Pixel 200 / 16 gives cell (12, 12), which is empty in a new level; the Tuner selects empty
    // cells too.
    QTest::mouseClick(window_->mapView(), Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(window_->tunerState(), TunerState::CellSelected);

    dialogs_->script = QStringList{path};
    window_->mnuFileLoad()->trigger();
    // The open dialog is the only entry: the untouched level brings no question about saving, and
    // the load reports no error.
    QCOMPARE(dialogs_->log, QStringList{QStringLiteral("open")});
    QVERIFY(window_->toolButton(Tool::Summary)->isChecked());
    QCOMPARE(window_->tunerState(), TunerState::NoSelection);
    QVERIFY(!window_->tileDataPanel()->isVisible());
    QVERIFY(!window_->mapView()->shape(ShapeId::Highlight).visible);
    QVERIFY(!window_->mapView()->canvas().hasBackground());
    QCOMPARE(window_->levelNameBox()->text(), QStringLiteral("Figures"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - figures.lvl"));

    // The map with the summary over it, and the summary is really there.
    QImage expected(MapView::kWidth, MapView::kHeight, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before the tiles go on. Size and format
    // must match the canvas as well, because QImage's comparison takes both into account.
    expected.fill(Qt::black);
    QImage mapOnly = expected;
    const MapView* view = window_->mapView();
    for (int x = 0; x < kMapColumns; ++x)
        for (int y = 0; y < kMapRows; ++y) {
            view->canvas().tileSheet().drawDoubled(expected, 16 * x, 16 * y, window_->document().cell(x, y).type);
            view->canvas().tileSheet().drawDoubled(mapOnly, 16 * x, 16 * y, window_->document().cell(x, y).type);
        }
    drawSummary(expected, window_->document().map(), DigitFont());
    // Without this check, a drawSummary that painted nothing would leave both images alike, and a
    // view showing the bare map would pass the comparison below.
    QVERIFY(expected != mapOnly);
    QCOMPARE(view->canvas().surface(), expected);
    // The Button's centre is pixel (72, 72) and its target's is (72, 200), so (72, 96), at the top
    // edge of row 6, lies on the link. The colour is written out here and does not depend on
    // drawSummary.
    QCOMPARE(view->canvas().surface().pixel(16 * 4 + 8, 16 * 6), qRgb(255, 0, 0));  // the Button's red link
}

void TestWindowDocument::failedLoadReportsAndStartsAnew()
{
    const QString path = dir_.filePath(QStringLiteral("short.lvl"));
    QVERIFY(test::writeFileBytes(path, "too short"));
    // The Ladder is there to show that the old level goes. The modified mark is cleared after it,
    // or a question about saving could join the two log entries compared below.
    window_->document().putTile(3, 3, Tile::Ladder);
    window_->document().setModified(false);

    window_->commands().openFromCommandLine(mapsmith::argumentText({path}));
    const QString reason = QStringLiteral("the file ends before all 540 cells are read");
    // One failure is reported twice, in this order: a single line on stderr, then an error message
    // with path and reason on separate lines.
    QCOMPARE(dialogs_->log, (QStringList{QStringLiteral("stderr: mapsmith: cannot load %1: %2").arg(path, reason),
                                         QStringLiteral("error: Error Loading File! | %1\n%2").arg(path, reason)}));
    // A failed load leaves an empty Untitled level, neither the old one nor a half-read one.
    QCOMPARE(window_->document().cell(3, 3).type, Tile::Nothing);
    QCOMPARE(window_->levelNameBox()->text(), QStringLiteral("Untitled"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gridwright - Untitled"));
}

void TestWindowDocument::newWhileTuningRefreezesTheEmptyMap()
{
    // Placed before the Tuner is chosen, so that the background the Tuner freezes contains the
    // Brick.
    window_->document().putTile(5, 5, Tile::Brick);
    window_->chooseTool(Tool::Tuner);
    QTest::mouseClick(window_->mapView(), Qt::LeftButton, {}, QPoint(16 * 5 + 8, 16 * 5 + 8));
    const MapView* view = window_->mapView();
    // Pixel (81, 81) is just inside the Brick's cell. If it were black already, the all-black
    // comparison after New would prove nothing.
    QVERIFY(view->canvas().background()->pixel(16 * 5 + 1, 16 * 5 + 1) != qRgb(0, 0, 0));
    dialogs_->script = QStringList{QStringLiteral("No")};  // do not save the brick

    window_->mnuFileClear()->trigger();
    QCOMPARE(dialogs_->log, QStringList{QStringLiteral("ask: Save changes to Untitled?")});
    QCOMPARE(window_->document().cell(5, 5).type, Tile::Nothing);
    QVERIFY(view->canvas().hasBackground());
    QImage black(view->canvas().surface().size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    QCOMPARE(*view->canvas().background(), black);
    // The tool, the selection, its highlight and the panel stay as they were.
    QCOMPARE(window_->currentTool(), Tool::Tuner);
    // Unlike a load, which ends in NoSelection and hides the panel, New leaves the tuning going.
    QCOMPARE(window_->tunerState(), TunerState::CellSelected);
    QVERIFY(view->shape(ShapeId::Highlight).visible);
    QVERIFY(window_->tileDataPanel()->isVisible());
    QVERIFY(!window_->document().isModified());
}

void TestWindowDocument::closeAsksAboutUnsavedChanges_data()
{
    QTest::addColumn<bool>("viaExit");  // the menu's Exit, or the close box
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("close box, Cancel") << false << QStringList{"Cancel"} << false << false;
    QTest::newRow("close box, No") << false << QStringList{"No"} << true << false;
    // Cancelling the save dialog cancels the close as well: the window stays and the level is
    // still modified.
    QTest::newRow("close box, Yes, save dialog cancelled") << false << QStringList{"Yes", "cancel"} << false << false;
    // SAVE is replaced by the real path in the test, so the script becomes "Yes" followed by that
    // path, the answer to the save dialog.
    QTest::newRow("Exit, Yes and saved") << true << QStringList{"Yes", "SAVE"} << true << true;
    QTest::newRow("Exit, Cancel") << true << QStringList{"Cancel"} << false << false;
}

void TestWindowDocument::closeAsksAboutUnsavedChanges()
{
    QFETCH(bool, viaExit);
    QFETCH(QStringList, script);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    const QString path = dir_.filePath(QStringLiteral("closing.lvl"));
    // The folder is shared by the rows. Without this, the file saved by "Exit, Yes and saved"
    // would still exist in "Exit, Cancel", which expects none.
    QFile::remove(path);
    window_->document().putTile(1, 1, Tile::Ring);
    dialogs_->script = script.replaceInStrings(QStringLiteral("SAVE"), path);

    if (viaExit)
        window_->mnuFileClose()->trigger();
    else
        window_->close();
    // value(0) gives an empty string for an empty log, so a question that was never asked fails
    // the comparison instead of reading past the end.
    QCOMPARE(dialogs_->log.value(0), QStringLiteral("ask: Save changes to Untitled?"));
    QCOMPARE(window_->isVisible(), !closes);
    QCOMPARE(QFile::exists(path), saved);
    // The mark follows the save, not the close: after No the window is gone from view, yet its
    // document still counts as modified.
    QCOMPARE(window_->document().isModified(), !saved);
}

void TestWindowDocument::argumentTextFromArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("one path") << QStringList{"a.lvl"} << "\"a.lvl\"";
    QTest::newRow("a path with a blank, quoted by the shell") << QStringList{"my level.lvl"} << "\"my level.lvl\"";
    // Two arguments are joined with one blank and quoted once as a whole, so this row and the one
    // before give the same text.
    QTest::newRow("the same path unquoted") << QStringList{"my", "level.lvl"} << "\"my level.lvl\"";
    // An empty argument still gets its quotes, which sets it apart from no arguments at all.
    QTest::newRow("an empty argument") << QStringList{""} << "\"\"";
}

void TestWindowDocument::argumentTextFromArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, text);
    QCOMPARE(mapsmith::argumentText(arguments), text);
}

void TestWindowDocument::nameBoxTakesOnlyStorableCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Latin-1 letters") << QStringLiteral("Höhle") << QStringLiteral("Höhle");
    // None of these three characters is in Latin-1, but Windows code page 1252 has them.
    QTest::newRow("code page extras") << QStringLiteral("€ – Œ") << QStringLiteral("€ – Œ");
    QTest::newRow("Greek") << QStringLiteral("Ω") << QString();
    QTest::newRow("emoji") << QStringLiteral("\U0001F600") << QString();
    QTest::newRow("mixed paste, refused whole") << QStringLiteral("Cave Ω") << QString();
}

void TestWindowDocument::nameBoxTakesOnlyStorableCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QLineEdit* box = window_->levelNameBox();
    box->clear();
    // Cleared only after the box is emptied, since that can itself rename the level. From here on,
    // only the insert can set the mark, and a refused one must not.
    window_->document().setModified(false);
    // QLineEdit checks inserted text against its validator as it does typing; setText would skip
    // that.
    box->insert(typed);  // as typed or pasted
    QCOMPARE(box->text(), shown);
    QCOMPARE(window_->document().levelName(), shown);
    QCOMPARE(window_->document().isModified(), !shown.isEmpty());
}

QTEST_MAIN(TestWindowDocument)
#include "test_window_document.moc"
