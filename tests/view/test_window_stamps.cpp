// Stamps as the user meets them in the window: a selection saved under a
// name asked for, taken back from the Stamps panel by its name and placed
// as a paste, the panel following the folder as other programs change it,
// damaged files, removing and renaming from the keyboard, and the names a
// screen reader reads.
#include "block_json.h"
#include "edit_menu.h"
#include "main_window.h"
#include "scripted_dialogs.h"
#include "select_tool.h"
#include "stamp_commands.h"
#include "stamp_list_model.h"
#include "stamp_questions.h"
#include "stamps_panel.h"
#include "status_line.h"
#include "test_cells.h"
#include "test_files.h"
#include "tool_set.h"
#include "view_menu.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace mapsmith;
using test::makeButton;
using test::makeCell;

namespace {

// Drives a real window with synthetic key and mouse events and compares the outcome with the
// document, the stamps folder on disk and a log of the questions asked. The fixture gives the
// window a temporary data folder and question boxes that answer from a script. A test queues its
// replies before the command that asks, because the command runs to its end inside the key press
// or trigger. Keys go to whichever widget holds the focus, so the moves of focus between map and
// panel are part of what is tested.
constexpr auto centre = test::cellCentre;

// Answers from a script, in the order asked: a name for a name box
// ("cancel" cancels), "Yes" or "No" for a question.
class ScriptedStampQuestions : public StampQuestions {
public:
    // Keeps references to the caller's lists, so both must outlive this object. The test goes on
    // queuing replies and reading the log through its own members after handing the object over.
    explicit ScriptedStampQuestions(QStringList& script, QStringList& log) : script_(script), log_(log) {}

    std::optional<QString> askName(const QString& title, const QString&, const QString& initial) override
    {
        // Logs the title with the text the box opens with, so a second asking that offers the
        // refused name again shows up as "Save as Stamp [a:b]".
        log_ << QStringLiteral("%1 [%2]").arg(title, initial);
        const QString reply = next();
        if (reply == QLatin1String("cancel"))
            return std::nullopt;
        return reply;
    }
    bool confirm(const QString& text) override
    {
        log_ << QStringLiteral("confirm: ") + text;
        // Anything but "Yes" declines, including the "cancel" that next() gives once the script
        // has run out.
        return next() == QLatin1String("Yes");
    }
    // Takes no reply from the script, so a refusal needs no entry between two names.
    void showRefusal(const QString& text) override { log_ << QStringLiteral("refused: ") + text; }
    void openFolder(const QString& path) override { log_ << QStringLiteral("open: ") + path; }

private:
    // An unplanned question gets "cancel" instead of blocking the run, and still leaves its line
    // in the log, where the comparison finds it.
    QString next() { return script_.isEmpty() ? QStringLiteral("cancel") : script_.takeFirst(); }
    QStringList& script_;
    QStringList& log_;
};

// A Button switching a door inside the block (2, 2) .. (4, 3) and a cell
// outside it, and a Transporter outside that leads into the block.
void paintPlatform(LevelDocument& document)
{
    CellChanges changes;
    // Two links with different fates: (3, 2) lies inside the block and must move with it, (20, 10)
    // lies outside and must stay.
    changes.push_back({{2, 2}, {}, makeButton({{3, 2}, {20, 10}}, 9)});
    changes.push_back({{3, 2}, {}, makeCell(Tile::Brick, {0, 1, 0})});
    changes.push_back({{10, 10}, {}, makeCell(Tile::Transporter, {4, 3})});
    document.writeBlock(QStringLiteral("Setup"), changes);
}

}  // namespace

// Qt Test runs the private slots below as tests, except init() and cleanup(), which it calls
// before and after each one.
class TestWindowStamps : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveAsStampAndPlaceItInAnotherLevel();
    void refusedNamesAndNamesInUseAskAgain();
    void thePanelFollowsTheFolderAndShowsTheDamage();
    void removeAndRenameFromTheKeyboard();
    void lettersTypedInTheListFindNamesNotTools();
    void placedWithoutTheMouse();

private:
    // The focus widget is looked up anew at each press, so a key that moves the focus sends the
    // next one to the new widget.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    void typeText(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    // Goes through the shortcut, not a direct call. The key toggles: pressed while the list
    // already has the focus it would hide the panel, so call this with the focus on the map.
    StampsPanel& openPanel()
    {
        key(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        return *window_->stampCommands().panel();
    }
    static QString folderPath() { return stampsFolder(); }

    // Outlives cleanup(); the directory is deleted when the next init() replaces it or the fixture
    // ends.
    std::unique_ptr<QTemporaryDir> folder_;
    // Declared before script_ and log_, which would therefore be destroyed first. cleanup() resets
    // the window while the lists its questions refer to still exist.
    std::unique_ptr<MainWindow> window_;
    ScriptedDialogs* dialogs_ = nullptr;
    QStringList script_;
    QStringList log_;
};

void TestWindowStamps::init()
{
    // Each test function has a data folder of its own.
    folder_ = std::make_unique<QTemporaryDir>();
    // Set before the window is built, so that nothing it reads at start comes from the user's own
    // data folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder_->path()));
    // Stops the test before it can write into a real stamps folder. The added slash keeps a
    // sibling that merely begins with the same name from passing.
    QVERIFY(stampsFolder().startsWith(folder_->path() + u'/'));
    window_ = makeScriptedWindow(dialogs_);
    window_->stampCommands().setQuestions(std::make_unique<ScriptedStampQuestions>(script_, log_));
    window_->show();
    window_->activateWindow();
    // Without an active window there is no reliable focus widget, and key() would have no proper
    // target.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    window_->mapView()->setFocus();
    // One fixture object serves the whole run, so replies left by a test that failed halfway would
    // otherwise answer the next one's questions.
    script_.clear();
    log_.clear();
}

void TestWindowStamps::cleanup()
{
    window_.reset();
}

void TestWindowStamps::saveAsStampAndPlaceItInAnotherLevel()
{
    paintPlatform(window_->document());
    // Nothing is selected yet, so there is nothing to save.
    QVERIFY(!window_->stampCommands().mnuEditSaveAsStamp()->isEnabled());
    key(Qt::Key_M);
    QTest::mousePress(window_->mapView(), Qt::LeftButton, {}, centre(2, 2));
    QTest::mouseMove(window_->mapView(), centre(4, 3));
    QTest::mouseRelease(window_->mapView(), Qt::LeftButton, {}, centre(4, 3));
    QVERIFY(window_->stampCommands().mnuEditSaveAsStamp()->isEnabled());
    script_ << QStringLiteral("door");
    key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(log_, QStringList{QStringLiteral("Save as Stamp []")});
    // The corners are inclusive: columns 2 to 4 and rows 2 to 3 give the 3 x 2 that the status
    // line reports. The file must match the block's JSON byte for byte.
    const CellBlock block = copyBlock(window_->document().map(), {2, 2, 4, 3});
    QCOMPARE(test::fileBytes(folderPath() + QStringLiteral("/door.json")), QByteArray::fromStdString(blockToJson(block)));
    QVERIFY(window_->statusBar()->currentMessage().contains(QStringLiteral("Saved stamp \"door\" (3 x 2)")));

    // A new run on an empty level: the panel by its key, the stamp by its name.
    window_.reset();
    // The old window is gone and the folder stays, so the stamp can come only from disk. Scripted
    // questions are not installed again, as nothing from here on asks.
    window_ = makeScriptedWindow(dialogs_);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    window_->mapView()->setFocus();
    StampsPanel& panel = openPanel();
    QVERIFY(panel.isVisible());
    QVERIFY(panel.list()->hasFocus());
    QVERIFY(window_->stampCommands().mnuViewStamps()->isChecked());
    typeText(QStringLiteral("door"));
    QCOMPARE(panel.currentName(), std::string("door"));
    // Return in the list does three things at once: takes the stamp, chooses Select and hands the
    // keyboard to the map, ready for placing.
    key(Qt::Key_Return);
    QCOMPARE(window_->currentTool(), Tool::Select);
    QVERIFY(window_->mapView()->hasFocus());
    QTest::mouseMove(window_->mapView(), centre(0, 0));
    QTest::mouseClick(window_->mapView(), Qt::LeftButton, {}, centre(0, 0));
    key(Qt::Key_Escape);
    QVERIFY(!static_cast<SelectTool&>(window_->tools().tool(Tool::Select)).stamp());
    QCOMPARE(window_->document().history().undoText(), QStringLiteral("Paste"));
    // The inner link follows the block; the outer one keeps its cell.
    QCOMPARE(window_->document().cell(0, 0), makeButton({{1, 0}, {20, 10}}, 9));
    QCOMPARE(window_->document().cell(1, 0), makeCell(Tile::Brick, {0, 1, 0}));
    QCOMPARE(window_->document().cell(10, 10), Cell{});

    // The same key hides the panel from its list, and the map has the keyboard again.
    key(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(panel.list()->hasFocus());
    key(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(panel.isHidden());
    QVERIFY(window_->mapView()->hasFocus());
    QVERIFY(!window_->stampCommands().mnuViewStamps()->isChecked());
}

void TestWindowStamps::refusedNamesAndNamesInUseAskAgain()
{
    paintPlatform(window_->document());
    window_->chooseTool(Tool::Select);
    // Selects without a drag. Columns 2 to 3 of one row make a block 2 wide, which the read at the
    // end checks.
    static_cast<SelectTool&>(window_->tools().tool(Tool::Select)).select({2, 2, 3, 2});
    QVERIFY(QDir().mkpath(folderPath()));
    // Not a stamp at all, so a later successful read proves that the file was replaced.
    QVERIFY(test::writeFileBytes(folderPath() + QStringLiteral("/door.json"), QByteArray("kept")));
    // Five replies in order: "a:b" is refused and asked again, "door" is taken and "No" returns to
    // the name box, then "door" and "Yes" replace the file.
    script_ << QStringLiteral("a:b") << QStringLiteral("door") << QStringLiteral("No") << QStringLiteral("door")
            << QStringLiteral("Yes");
    window_->stampCommands().mnuEditSaveAsStamp()->trigger();
    QCOMPARE(log_, (QStringList{
                       QStringLiteral("Save as Stamp []"),
                       QStringLiteral("refused: \"a:b\" cannot name a stamp: a name may not hold \":\"."),
                       QStringLiteral("Save as Stamp [a:b]"),
                       QStringLiteral("confirm: There is a stamp \"door\" already. Replace it?"),
                       QStringLiteral("Save as Stamp [door]"),
                       QStringLiteral("confirm: There is a stamp \"door\" already. Replace it?"),
                   }));
    QCOMPARE(window_->stampCommands().library().read("door")->width(), 2);

    // Cancelling writes nothing.
    log_.clear();
    script_ << QStringLiteral("cancel");
    window_->stampCommands().mnuEditSaveAsStamp()->trigger();
    QCOMPARE(test::folderEntries(folderPath()), QStringList{QStringLiteral("door.json")});
}

void TestWindowStamps::thePanelFollowsTheFolderAndShowsTheDamage()
{
    const StampLibrary& library = window_->stampCommands().library();
    // One Ring and one empty cell: the empty cell counts towards the size, hence "2 x 1".
    QVERIFY(library.save("key", CellBlock{{0, 0, 1, 0}, {makeCell(Tile::Ring), Cell{}}}, StampLibrary::Existing::Keep));
    StampsPanel& panel = openPanel();
    StampListModel& model = panel.model();
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("key, 2 x 1"));
    QCOMPARE(model.index(0).data(Qt::DisplayRole).toString(), QStringLiteral("key\n2 x 1"));
    QVERIFY(!model.index(0).data(Qt::DecorationRole).value<QPixmap>().isNull());
    QCOMPARE(panel.accessibleName(), QStringLiteral("Stamps"));
    QCOMPARE(panel.list()->accessibleName(), QStringLiteral("Stamps"));

    // Another program writes a good file and a damaged one: both are listed, by name.
    QVERIFY(test::writeFileBytes(folderPath() + QStringLiteral("/Arch.json"),
                                 QByteArray::fromStdString(blockToJson(CellBlock{{3, 3, 3, 3}, {makeCell(Tile::Ladder)}}))));
    // The JSON breaks off before its closing brace, so the file cannot be parsed but must still
    // get a row.
    QVERIFY(test::writeFileBytes(folderPath() + QStringLiteral("/broken.json"), QByteArray("{\"format\": 3")));
    // News of the folder arrives through the event loop, so the count is polled instead of
    // compared at once.
    QTRY_COMPARE(model.rowCount(), 3);
    QCOMPARE(model.index(0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("Arch, 1 x 1"));
    QCOMPARE(model.index(1).data(Qt::AccessibleTextRole).toString(), QStringLiteral("broken, damaged"));
    QVERIFY(model.index(1).data(Qt::ToolTipRole).toString().startsWith(QStringLiteral("1:")));
    // Taking a damaged stamp says why, and floats nothing.
    window_->stampCommands().take("broken");
    QVERIFY(window_->statusBar()->currentMessage().contains(QStringLiteral("Stamp \"broken\" cannot be read: 1:")));
    QVERIFY(!static_cast<SelectTool&>(window_->tools().tool(Tool::Select)).stamp());

    QVERIFY(QFile::remove(folderPath() + QStringLiteral("/key.json")));
    QTRY_COMPARE(model.rowCount(), 2);
}

void TestWindowStamps::removeAndRenameFromTheKeyboard()
{
    const StampLibrary& library = window_->stampCommands().library();
    const CellBlock ring{{0, 0, 0, 0}, {makeCell(Tile::Ring)}};
    for (const char* name : {"arch", "door", "key"})
        QVERIFY(library.save(name, ring, StampLibrary::Existing::Keep));
    StampsPanel& panel = openPanel();
    typeText(QStringLiteral("door"));
    // One reply for each of the two Delete presses: the first leaves three files, the second
    // removes one.
    script_ << QStringLiteral("No") << QStringLiteral("Yes");
    key(Qt::Key_Delete);
    QCOMPARE(test::folderEntries(folderPath()).size(), 3);
    key(Qt::Key_Delete);
    QCOMPARE(log_.last(), QStringLiteral("confirm: Remove the stamp \"door\"? Its file is deleted."));
    QCOMPARE(test::folderEntries(folderPath()), (QStringList{"arch.json", "key.json"}));
    // Delete in the list is the panel's, never the Edit menu's.
    QCOMPARE(window_->document().history().count(), 0);
    // The selection passes to the row that followed the removed one: arch, door, key becomes arch,
    // key.
    QCOMPARE(panel.currentName(), std::string("key"));

    // The context menu by its key, then Rename.
    log_.clear();
    script_ << QStringLiteral("gate");
    key(Qt::Key_Menu);
    QTRY_VERIFY(panel.contextMenu()->isVisible());
    for (QAction* action : panel.contextMenu()->actions())
        if (action->objectName() == QLatin1String("mnuStampsRename"))
            action->trigger();
    panel.contextMenu()->hide();
    QCOMPARE(log_, QStringList{QStringLiteral("Rename Stamp [key]")});
    QCOMPARE(test::folderEntries(folderPath()), (QStringList{"arch.json", "gate.json"}));
    QCOMPARE(panel.currentName(), std::string("gate"));

    for (QAction* action : panel.contextMenu()->actions())
        if (action->objectName() == QLatin1String("mnuStampsOpenFolder"))
            action->trigger();
    QCOMPARE(log_.last(), QStringLiteral("open: ") + folderPath());
}

void TestWindowStamps::lettersTypedInTheListFindNamesNotTools()
{
    const CellBlock ring{{0, 0, 0, 0}, {makeCell(Tile::Ring)}};
    for (const char* name : {"bridge", "ramp", "xylo"})
        QVERIFY(window_->stampCommands().library().save(name, ring, StampLibrary::Existing::Keep));
    const Tool before = window_->currentTool();
    StampsPanel& panel = openPanel();
    // Letters typed in quick succession form one search text, here "ra".
    typeText(QStringLiteral("ra"));
    QCOMPARE(panel.currentName(), std::string("ramp"));
    // Waits out the list's search interval so that "x" starts a new search. Otherwise the text
    // would be "rax", which matches no name.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    typeText(QStringLiteral("x"));
    QCOMPARE(panel.currentName(), std::string("xylo"));
    // R, M and X stayed letters: no tool was chosen and nothing flipped.
    QCOMPARE(window_->currentTool(), before);
    QCOMPARE(window_->document().history().count(), 0);
}

void TestWindowStamps::placedWithoutTheMouse()
{
    // Puts the pointer outside the window, so the stamp has no cell under it to float at.
    QCursor::setPos(window_->mapToGlobal(QPoint(-50, -50)));
    QVERIFY(window_->stampCommands().library().save("ring", CellBlock{{5, 5, 5, 5}, {makeCell(Tile::Ring)}},
                                                    StampLibrary::Existing::Keep));
    StampsPanel& panel = openPanel();
    QCOMPARE(panel.currentName(), std::string("ring"));
    key(Qt::Key_Return);
    QVERIFY(window_->mapView()->hasFocus());
    // Floating where it was taken from, as the pointer rests off the map.
    QCOMPARE(window_->tools().tool(Tool::Select).overlay().floating->at, (CellPos{5, 5}));
    // One cell left and one down take the stamp from (5, 5) to (4, 6).
    key(Qt::Key_Left);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    QCOMPARE(window_->document().cell(4, 6).type, Tile::Ring);
    key(Qt::Key_Escape);
    QVERIFY(!static_cast<SelectTool&>(window_->tools().tool(Tool::Select)).stamp());
    // Enter without a stamp places nothing.
    key(Qt::Key_Return);
    // The single step is the first Return's paste; the Return after Escape added none.
    QCOMPARE(window_->document().history().count(), 1);
    // In the list, the arrows walk the rows, not the map.
    QVERIFY(window_->stampCommands().library().save("arch", CellBlock{{0, 0, 0, 0}, {makeCell(Tile::Ladder)}},
                                                    StampLibrary::Existing::Keep));
    QTRY_COMPARE(panel.model().rowCount(), 2);
    key(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    // The rows are now arch, ring. Down ends on ring, the last row, whichever of the two was
    // current.
    key(Qt::Key_Down);
    QCOMPARE(panel.currentName(), std::string("ring"));
    key(Qt::Key_Up);
    QCOMPARE(panel.currentName(), std::string("arch"));
}

// The moc include below belongs to this source: a Q_OBJECT class declared in a .cpp file needs its
// generated code there, and Qt Test finds the test slots through it.
QTEST_MAIN(TestWindowStamps)
#include "test_window_stamps.moc"
