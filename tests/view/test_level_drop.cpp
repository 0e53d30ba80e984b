// Dropping a level file on the window: which drops are taken, and that the
// drop opens the file as Open does, the unsaved-changes question included.
#include "level_drop_filter.h"
#include "main_window.h"
#include "named_level_file.h"
#include "scripted_dialogs.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace mapsmith;

namespace {

// What a file manager or a browser would offer: "file:" and "http:" entries
// become urls, "text:" plain text; "" gives no data at all.
std::unique_ptr<QMimeData> offered(const QStringList& items)
{
    // The caller owns the result and must keep it alive while an event uses it, because a drag or
    // drop event holds only a pointer to the data.
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& item : items) {
        // Both prefixes are five characters long, hence mid(5) in either branch. fromLocalFile
        // takes the rest as a plain path, so "file:/l/my level.lvl" keeps its blank.
        if (item.startsWith(QLatin1String("text:")))
            data->setText(item.mid(5));
        else if (item.startsWith(QLatin1String("file:")))
            urls << QUrl::fromLocalFile(item.mid(5));
        else
            urls << QUrl(item);
    }
    // Without this test a text-only offer would also be given an url list, though an empty one.
    if (!urls.isEmpty())
        data->setUrls(urls);
    return data;
}

}  // namespace

// Qt Test runs init before and cleanup after each data row, so a row starts with a new window. The
// directory lasts as long as the test object, and rows write their files into it again under the
// same names.
class TestLevelDrop : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void whichDropsAreLevels_data();
    void whichDropsAreLevels();
    void theWindowRefusesOtherDrops_data();
    void theWindowRefusesOtherDrops();
    void aDroppedLevelOpensAsOpenDoes_data();
    void aDroppedLevelOpensAsOpenDoes();
    void theNameBoxTakesALevelAndKeepsItsTextDrops();

private:
    // Drags `data` onto `target` and drops it there; true when both the
    // enter and the drop were accepted.
    bool dragAndDrop(QWidget* target, const QMimeData& data);

    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> window_;
    ScriptedDialogs* dialogs_ = nullptr;
};

void TestLevelDrop::init()
{
    window_ = makeScriptedWindow(dialogs_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestLevelDrop::cleanup()
{
    // Destroys the window now. Otherwise it would live until the assignment in the next init, when
    // the new window already exists.
    window_.reset();
}

bool TestLevelDrop::dragAndDrop(QWidget* target, const QMimeData& data)
{
    // In the target's own coordinates. The point lies outside the small name box, which doesn't
    // matter because sendEvent goes straight to the widget without looking for what is under the
    // point.
    const QPoint where(200, 100);
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The enter must come first: Qt gives a drop to a widget that has accepted the drag.
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();  // the open runs once the drop is over
    return enter.isAccepted() && drop.isAccepted();
}

// The rows name paths that the test doesn't create, so the filter has to decide from the offered
// data alone. An accepted path comes back with its letter case unchanged.
void TestLevelDrop::whichDropsAreLevels_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("level");  // "" refused

    QTest::newRow("one level file") << QStringList{"file:/l/one.lvl"} << "/l/one.lvl";
    QTest::newRow("upper-case suffix") << QStringList{"file:/l/ONE.LVL"} << "/l/ONE.LVL";
    QTest::newRow("a blank in the name") << QStringList{"file:/l/my level.lvl"} << "/l/my level.lvl";
    QTest::newRow("with text beside the url") << QStringList{"file:/l/one.lvl", "text:/l/one.lvl"} << "/l/one.lvl";
    // Two levels are refused together; the first isn't picked out.
    QTest::newRow("two level files") << QStringList{"file:/l/one.lvl", "file:/l/two.lvl"} << "";
    QTest::newRow("another suffix") << QStringList{"file:/l/world.txt"} << "";
    // Only the last suffix counts, here "bak".
    QTest::newRow("lvl inside the name only") << QStringList{"file:/l/one.lvl.bak"} << "";
    QTest::newRow("no suffix") << QStringList{"file:/l/lvl"} << "";
    QTest::newRow("a web address") << QStringList{"https://example.org/one.lvl"} << "";
    QTest::newRow("plain text naming a level") << QStringList{"text:/l/one.lvl"} << "";
    QTest::newRow("nothing") << QStringList{} << "";
}

void TestLevelDrop::whichDropsAreLevels()
{
    QFETCH(QStringList, items);
    QFETCH(QString, level);
    // A refusal becomes an empty string, which compares equal to the "" in the rows.
    const std::optional<QString> path = droppedLevelPath(*offered(items));
    QCOMPARE(path.value_or(QString()), level);
}

void TestLevelDrop::theWindowRefusesOtherDrops_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::newRow("two level files") << QStringList{"file:%DIR%/a.lvl", "file:%DIR%/b.lvl"};
    QTest::newRow("another suffix") << QStringList{"file:%DIR%/a.txt"};
    QTest::newRow("plain text") << QStringList{"text:%DIR%/a.lvl"};
}

void TestLevelDrop::theWindowRefusesOtherDrops()
{
    QFETCH(QStringList, items);
    // The offered files really exist, so a refusal can't come from a missing file.
    test::namedLevelFile(dir_.path(), QStringLiteral("a.lvl"), QStringLiteral("A"));
    test::namedLevelFile(dir_.path(), QStringLiteral("b.lvl"), QStringLiteral("B"));
    test::namedLevelFile(dir_.path(), QStringLiteral("a.txt"), QStringLiteral("Text"));
    // With unsaved changes, an attempt to open would ask a question and show up in the dialog log.
    window_->document().setModified(true);

    QVERIFY(!dragAndDrop(window_.get(), *offered(items.replaceInStrings(QStringLiteral("%DIR%"), dir_.path()))));
    QCOMPARE(dialogs_->log, QStringList{});
    QCOMPARE(window_->levelNameBox()->text(), QStringLiteral("Untitled"));
    QVERIFY(window_->document().isModified());
}

void TestLevelDrop::aDroppedLevelOpensAsOpenDoes_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expectedName");

    QTest::newRow("not modified: no question") << false << "" << "Dropped";
    QTest::newRow("modified, No") << true << "No" << "Dropped";
    QTest::newRow("modified, Cancel: nothing loaded") << true << "Cancel" << "Mine";
}

void TestLevelDrop::aDroppedLevelOpensAsOpenDoes()
{
    QFETCH(bool, modified);
    QFETCH(QString, answer);
    QFETCH(QString, expectedName);
    const QString path = test::namedLevelFile(dir_.path(), QStringLiteral("dropped.lvl"), QStringLiteral("Dropped"));
    // The name goes in before the flag is set, so the row alone decides whether the document
    // counts as modified.
    window_->levelNameBox()->setText(QStringLiteral("Mine"));
    window_->document().setModified(modified);
    if (!answer.isEmpty())
        dialogs_->script = QStringList{answer};

    QVERIFY(dragAndDrop(window_.get(), *offered({QStringLiteral("file:") + path})));
    // The question names the document's file, still Untitled, and not the level name "Mine".
    QCOMPARE(dialogs_->log,
             modified ? QStringList{QStringLiteral("ask: Save changes to Untitled?")} : QStringList{});
    QCOMPARE(window_->levelNameBox()->text(), expectedName);
    // After Cancel the document has no file name and stays modified; after a load it has the
    // dropped path and is unmodified.
    QCOMPARE(window_->document().fileName(), expectedName == QLatin1String("Dropped") ? path : QString());
    QCOMPARE(window_->document().isModified(), expectedName != QLatin1String("Dropped"));
}

void TestLevelDrop::theNameBoxTakesALevelAndKeepsItsTextDrops()
{
    QVERIFY(window_->acceptDrops());
    const QString path = test::namedLevelFile(dir_.path(), QStringLiteral("named.lvl"), QStringLiteral("Named"));
    // The drop goes to the box itself, yet must open the level and not insert the path as text.
    QVERIFY(dragAndDrop(window_->levelNameBox(), *offered({QStringLiteral("file:") + path})));
    QCOMPARE(window_->levelNameBox()->text(), QStringLiteral("Named"));
    QCOMPARE(window_->document().fileName(), path);

    // Text is the box's own business: it may take it.
    const std::unique_ptr<QMimeData> text = offered({QStringLiteral("text:x")});
    // Only the enter is sent, with no drop after it, so the box's text isn't changed here.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, text.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window_->levelNameBox(), &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(window_->document().fileName(), path);
}

QTEST_MAIN(TestLevelDrop)
#include "test_level_drop.moc"
