// The levels open in one window and the world they belong to, without a
// window: which document is edited, a world opened with a missing level,
// Save All, the build against stitchkit --batch, and what is taken for a
// build file.
#include "level_file.h"
#include "level_file_reads.h"
#include "new_world.h"
#include "named_level_file.h"
#include "open_levels.h"
#include "program_run.h"
#include "scripted_outside_changes.h"
#include "test_files.h"
#include "world_build.h"
#include "world_facts.h"
#include "world_session.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace mapsmith;
using mapsmith::test::fileBytes;
using mapsmith::test::namedLevelFile;
using mapsmith::test::writeFileBytes;

class TestWorldSession : public QObject {
    Q_OBJECT

private slots:
    void init();

    void currentDocumentStaysThroughInsertRemoveAndMove();
    void lastDocumentIsNeverClosed();
    void wholeArrangementsKeepTheShownLevel();
    void openLoadsEveryLevelAndKeepsWhyOneFailed();
    void failedOpenChangesNothing();
    void saveAllWritesOnlyWhatChanged();
    void saveAllKeepsAFailedLevelModified();
    void levelSavedUnderAnotherNameStaysInTheWorld();
    void closeLeavesOneFreshLevel();
    void findingsFollowTheCells();
    void buildWritesTheBytesOfStitchkitBatch();
    void failedBuildKeepsTheOldWorld();
    void takenForABuildFile_data();
    void takenForABuildFile();
    void openRefusesWhatIsNoBuildFile_data();
    void openRefusesWhatIsNoBuildFile();
    void saveAllGoesTheWayOfEverySave();
    void checksFollowEveryWorldEditAndSave();
    void aWorldWatchesWithinABudget();
    void bulkReadsAreReadsInTheirOrder();
    void anotherProgramChangesTheBuildFile_data();
    void anotherProgramChangesTheBuildFile();
    void newWorldIsOneStitchkitTakes();

private:
    QString path(const QString& name) const { return QDir(dir_->path()).filePath(name); }
    // A world of the levels one.lvl, two.lvl, three.lvl called One, Two, Three.
    QString writeWorld(const QString& output = QStringLiteral("w.dat"));

    std::unique_ptr<QTemporaryDir> dir_;
};

void TestWorldSession::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

QString TestWorldSession::writeWorld(const QString& output)
{
    namedLevelFile(dir_->path(), QStringLiteral("one.lvl"), QStringLiteral("One"));
    namedLevelFile(dir_->path(), QStringLiteral("two.lvl"), QStringLiteral("Two"));
    namedLevelFile(dir_->path(), QStringLiteral("three.lvl"), QStringLiteral("Three"));
    const QString buildFile = path(QStringLiteral("w.txt"));
    writeFileBytes(buildFile, QStringLiteral("name=Test\r\nauthor=Me\r\ndiff=3\r\nnlevels=3\r\noutput=%1\r\n[levels]\r\n"
                                             "one.lvl\r\ntwo.lvl\r\nthree.lvl\r\n")
                                  .arg(output)
                                  .toUtf8());
    return buildFile;
}

void TestWorldSession::currentDocumentStaysThroughInsertRemoveAndMove()
{
    OpenLevels levels;
    LevelDocument& first = levels.current();
    QSignalSpy changed(&levels, &OpenLevels::currentChanged);
    LevelDocument& before = levels.insert(0);
    LevelDocument& after = levels.insert(2);
    QCOMPARE(&levels.current(), &first);
    QCOMPARE(levels.currentIndex(), 1u);
    QVERIFY(levels.move(1, 2));
    QCOMPARE(&levels.current(), &first);
    QCOMPARE(levels.documents(), (std::vector<LevelDocument*>{&before, &after, &first}));
    QCOMPARE(changed.count(), 0);

    // Closing the edited level hands the window to its neighbour first.
    QSignalSpy removed(&levels, &OpenLevels::documentRemoved);
    QVERIFY(levels.remove(2));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(&levels.current(), &after);
    QCOMPARE(removed.count(), 1);
    levels.setCurrent(0);
    QCOMPARE(&levels.current(), &before);
    QCOMPARE(changed.count(), 2);
}

void TestWorldSession::lastDocumentIsNeverClosed()
{
    OpenLevels levels;
    QVERIFY(!levels.remove(0));
    QCOMPARE(levels.count(), 1u);
    levels.current().putTile(0, 0, 1);
    levels.closeAllButNew();
    QCOMPARE(levels.count(), 1u);
    QVERIFY(!levels.current().isModified());
}

void TestWorldSession::openLoadsEveryLevelAndKeepsWhyOneFailed()
{
    const QString buildFile = writeWorld();
    QFile::remove(path(QStringLiteral("two.lvl")));
    OpenLevels levels;
    WorldSession session(levels);
    QVERIFY(session.open(buildFile));
    QCOMPARE(session.levelCount(), 3u);
    QCOMPARE(levels.count(), 3u);
    QCOMPARE(&levels.current(), &session.document(0));
    QCOMPARE(session.document(0).levelName(), QStringLiteral("One"));
    QCOMPARE(session.document(2).levelName(), QStringLiteral("Three"));
    QVERIFY(!session.loadError(0));
    QVERIFY(session.loadError(1));
    // The missing level is named after its file, so that a save writes it.
    QCOMPARE(session.document(1).fileName(), path(QStringLiteral("two.lvl")));
    QVERIFY(session.findings(1).first().startsWith(QStringLiteral("error: ")));
    QVERIFY(session.unsavedNames().isEmpty());
}

void TestWorldSession::failedOpenChangesNothing()
{
    OpenLevels levels;
    LevelDocument& only = levels.current();
    only.putTile(1, 1, 1);
    WorldSession session(levels);
    const gridwright::Status<QString> opened = session.open(path(QStringLiteral("none.txt")));
    QVERIFY(!opened);
    QVERIFY(opened.error().startsWith(path(QStringLiteral("none.txt")) + QStringLiteral(": ")));
    QVERIFY(!session.isOpen());
    QCOMPARE(levels.count(), 1u);
    QCOMPARE(&levels.current(), &only);
    QVERIFY(only.isModified());
}

void TestWorldSession::saveAllWritesOnlyWhatChanged()
{
    const QString buildFile = writeWorld();
    const QByteArray buildBytes = fileBytes(buildFile);
    const QByteArray threeBytes = fileBytes(path(QStringLiteral("three.lvl")));
    OpenLevels levels;
    WorldSession session(levels);
    QVERIFY(session.open(buildFile));
    session.document(0).putTile(3, 4, 7);
    session.document(1).setLevelName(QStringLiteral("Second"));
    QCOMPARE(session.unsavedNames(), (QStringList{QStringLiteral("one.lvl"), QStringLiteral("two.lvl")}));

    const QStringList entriesBefore = mapsmith::test::folderEntries(dir_->path());
    QVERIFY(session.saveAll().isEmpty());
    QVERIFY(!session.hasUnsavedChanges());
    QCOMPARE(mapsmith::test::folderEntries(dir_->path()), entriesBefore);
    QCOMPARE(fileBytes(buildFile), buildBytes);
    QCOMPARE(fileBytes(path(QStringLiteral("three.lvl"))), threeBytes);

    LevelDocument reread;
    QVERIFY(reread.load(FilePath::fromText(path(QStringLiteral("one.lvl")))).ok());
    QCOMPARE(reread.cell(3, 4).type, TileType{7});
    QCOMPARE(reread.levelName(), QStringLiteral("One"));
    QVERIFY(reread.load(FilePath::fromText(path(QStringLiteral("two.lvl")))).ok());
    QCOMPARE(reread.levelName(), QStringLiteral("Second"));
}

// Its line names the new file from then on, also in the world an undo or a
// redo puts back, and the build file is unsaved until Save All writes it.
void TestWorldSession::levelSavedUnderAnotherNameStaysInTheWorld()
{
    const QString buildFile = writeWorld();
    OpenLevels levels;
    WorldSession session(levels);
    QVERIFY(session.open(buildFile));
    QVERIFY(session.removeLevel(2));
    QVERIFY(session.saveAll().isEmpty());

    LevelDocument& second = session.document(1);
    const QString savedAs = path(QStringLiteral("variants/two-b.lvl"));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("variants")));
    QVERIFY(second.writeFile(FilePath::fromText(savedAs)));
    second.setFilePath(FilePath::fromText(savedAs));
    QCOMPARE(session.levelLine(1), QStringLiteral("variants/two-b.lvl"));
    QCOMPARE(session.levelPath(1), savedAs);
    QCOMPARE(session.unsavedNames(), QStringList{QStringLiteral("w.txt")});

    session.undo();
    QCOMPARE(session.levelCount(), 3u);
    QCOMPARE(session.levelLine(1), QStringLiteral("variants/two-b.lvl"));
    QCOMPARE(session.levelLine(2), QStringLiteral("three.lvl"));
    session.redo();
    QCOMPARE(session.levelLine(1), QStringLiteral("variants/two-b.lvl"));
    QVERIFY(session.isBuildFileModified());

    QVERIFY(session.saveAll().isEmpty());
    QVERIFY(!session.hasUnsavedChanges());
    QCOMPARE(fileBytes(buildFile), QByteArray("name=Test\r\nauthor=Me\r\ndiff=3\r\nnlevels=2\r\noutput=w.dat\r\n"
                                              "[levels]\r\none.lvl\r\nvariants/two-b.lvl\r\n"));
    // A step back from what was saved is unsaved again, and still names the new file.
    session.undo();
    QVERIFY(session.isBuildFileModified());
    QCOMPARE(session.levelLine(1), QStringLiteral("variants/two-b.lvl"));
}

void TestWorldSession::saveAllKeepsAFailedLevelModified()
{
    const QString buildFile = writeWorld();
    OpenLevels levels;
    WorldSession session(levels);
    QVERIFY(session.open(buildFile));
    session.document(0).putTile(0, 0, 1);
    session.document(2).putTile(0, 0, 1);
    // A folder where the file was: its write fails, the other's goes through.
    QVERIFY(QFile::remove(path(QStringLiteral("one.lvl"))));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("one.lvl")));
    const QStringList failures = session.saveAll();
    QCOMPARE(failures.size(), 1);
    QVERIFY(failures.first().startsWith(path(QStringLiteral("one.lvl")) + QStringLiteral(": ")));
    QVERIFY(session.document(0).isModified());
    QVERIFY(!session.document(2).isModified());
}

void TestWorldSession::closeLeavesOneFreshLevel()
{
    OpenLevels levels;
    WorldSession session(levels);
    QVERIFY(session.open(writeWorld()));
    QSignalSpy changed(&levels, &OpenLevels::currentChanged);
    session.document(1).putTile(0, 0, 1);
    session.close();
    QVERIFY(!session.isOpen());
    QCOMPARE(levels.count(), 1u);
    QVERIFY(levels.current().fileName().isEmpty());
    QVERIFY(!levels.current().isModified());
    QCOMPARE(changed.count(), 1);
}

void TestWorldSession::findingsFollowTheCells()
{
    OpenLevels levels;
    WorldSession session(levels);
    QVERIFY(session.open(writeWorld()));
    QVERIFY(session.findings(0).isEmpty());
    QSignalSpy changed(&session, &WorldSession::levelChanged);
    // A Transporter's destination outside the level is what --check warns of.
    session.document(0).putTile(2, 2, Tile::Transporter);
    session.document(0).setParam(2, 2, Param::DestX, 200);
    QVERIFY(changed.count() >= 1);
    QCOMPARE(changed.first().first().value<std::size_t>(), 0u);
    QCOMPARE(session.findings(0).size(), 1);
    QVERIFY(session.findings(0).first().startsWith(QStringLiteral("warning: 2, 2: ")));
}

void TestWorldSession::buildWritesTheBytesOfStitchkitBatch()
{
    const QString buildFile = writeWorld(QStringLiteral("mine.dat"));
    const WorldBuild built = buildWorld(buildFile.toStdString());
    QVERIFY2(built.written, built.log.c_str());
    QCOMPARE(built.worldPath, path(QStringLiteral("mine.dat")).toStdString());
    QVERIFY(QString::fromStdString(built.log).endsWith(QStringLiteral("Wrote ") + path(QStringLiteral("mine.dat")) + u'\n'));

    QByteArray text = fileBytes(buildFile);
    text.replace("output=mine.dat", "output=theirs.dat");
    QVERIFY(writeFileBytes(path(QStringLiteral("theirs.txt")), text));
    const mapsmith::test::ProgramResult batch =
        mapsmith::test::runProgram(QStringLiteral(STITCHKIT_EXECUTABLE),
                                   {QStringLiteral("--batch"), path(QStringLiteral("theirs.txt"))});
    QCOMPARE(batch.exitCode, 0);
    QCOMPARE(fileBytes(path(QStringLiteral("mine.dat"))), fileBytes(path(QStringLiteral("theirs.dat"))));
    QVERIFY(fileBytes(path(QStringLiteral("mine.dat"))).size() > 32);
    // The same log as batch mode, but for the path it names.
    QCOMPARE(QString::fromStdString(built.log).section(u'\n', 0, -3),
             QString::fromUtf8(batch.out).section(u'\n', 0, -3));
}

void TestWorldSession::failedBuildKeepsTheOldWorld()
{
    const QString buildFile = writeWorld();
    QVERIFY(writeFileBytes(path(QStringLiteral("w.dat")), "old world"));
    QFile::remove(path(QStringLiteral("three.lvl")));
    const WorldBuild built = buildWorld(buildFile.toStdString());
    QVERIFY(!built.written);
    QVERIFY(QString::fromStdString(built.log).contains(QStringLiteral("error: Cannot open the level file")));
    QCOMPARE(fileBytes(path(QStringLiteral("w.dat"))), QByteArray("old world"));
}

void TestWorldSession::takenForABuildFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("world");
    QTest::newRow("build file") << QByteArray("nlevels=1\n[levels]\na.lvl\n") << true;
    QTest::newRow("list marker last") << QByteArray("name=x\r\n[levels]") << true;
    QTest::newRow("no list") << QByteArray("name=x\nnlevels=1\n") << false;
    QTest::newRow("marker with a blank") << QByteArray("[levels] \na.lvl\n") << false;
    // 32 + its stream length field (bytes 20..23, here 12): a level's length.
    QByteArray levelLike(44, '\0');
    levelLike[20] = 12;
    levelLike.replace(32, 10, "\n[levels]\n");
    QTest::newRow("length of a level") << levelLike << false;
}

void TestWorldSession::takenForABuildFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, world);
    QVERIFY(writeFileBytes(path(QStringLiteral("file")), bytes));
    QCOMPARE(looksLikeBuildFile(path(QStringLiteral("file")).toStdString()), world);
    QVERIFY(!looksLikeBuildFile(path(QStringLiteral("missing")).toStdString()));
}

void TestWorldSession::openRefusesWhatIsNoBuildFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");  // the reason after "PATH: "; empty when it opens
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\xe0", 20)
                               << "not a build file: it holds binary data (a NUL byte), where a build file is text";
    QByteArray noise;
    for (int i = 0; i < 600; ++i)
        noise += static_cast<char>((i * 73 + 11) % 256);
    QTest::newRow("random bytes") << noise
                                  << "not a build file: it holds binary data (a NUL byte), where a build file is text";
    const QString noList = QStringLiteral("not a build file: it has no line \"[levels]\" and gives no setting "
                                          "(name=, author=, diff=, nlevels=, output=)");
    QTest::newRow("other text") << QByteArray("Dear diary,\ntoday I\n") << noList;
    QTest::newRow("empty") << QByteArray() << noList;
    QTest::newRow("settings only") << QByteArray("name=x\nauthor=me\n") << QString();
    QTest::newRow("an empty list") << QByteArray("[levels]\n") << QString();
}

void TestWorldSession::openRefusesWhatIsNoBuildFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QVERIFY(writeFileBytes(path(QStringLiteral("w.txt")), bytes));
    OpenLevels levels;
    WorldSession session(levels);
    const gridwright::Status<QString> opened = session.open(path(QStringLiteral("w.txt")));
    QCOMPARE(opened ? QString() : opened.error(), error.isEmpty() ? QString() : path(QStringLiteral("w.txt")) + QStringLiteral(": ") + error);
    QCOMPARE(session.isOpen(), error.isEmpty());
}

// Save All asks what Save asks, tells the file watch what it wrote, and
// leaves each level's history as it was.
void TestWorldSession::saveAllGoesTheWayOfEverySave()
{
    const QString buildFile = writeWorld();
    OpenLevels levels;
    test::ScriptedOutsideChanges changes;
    levels.watchFiles(changes);
    WorldSession session(levels);
    QVERIFY(session.open(buildFile).ok());
    LevelDocument& one = session.document(0);
    LevelDocument& two = session.document(1);
    one.putTile(1, 1, Tile::Ring);
    two.putTile(2, 2, Tile::Ring);

    // Another program writes two.lvl; the user keeps their own edits.
    const QString twoPath = path(QStringLiteral("two.lvl"));
    QVERIFY(writeLevelFile(twoPath, QStringLiteral("Outside"), Map{}).ok());
    QTRY_COMPARE(changes.log, QStringList{QStringLiteral("reload? ") + twoPath});
    const QByteArray outside = fileBytes(twoPath);

    // Save All asks before it replaces that file; No leaves it and the level as they are.
    QVERIFY(session.saveAll().isEmpty());
    QCOMPARE(changes.log.size(), 2);
    QCOMPARE(changes.log.last(), QStringLiteral("replace? ") + twoPath);
    QCOMPARE(fileBytes(twoPath), outside);
    QVERIFY(two.isModified());
    QVERIFY(!one.isModified());
    QCOMPARE(readLevelFile(path(QStringLiteral("one.lvl")), Map{})->map.at(1, 1).type, Tile::Ring);

    changes.replace = true;
    QVERIFY(session.saveAll().isEmpty());
    QCOMPARE(readLevelFile(twoPath, Map{})->map.at(2, 2).type, Tile::Ring);
    QVERIFY(!two.isModified());
    // Its own writes are no other program's: nothing is reloaded, and undo still reaches the edits.
    QTest::qWait(300);
    QCOMPARE(changes.log.size(), 3);
    QVERIFY(one.history().canUndo());
    QVERIFY(two.history().canUndo());
    QCOMPARE(two.cell(2, 2).type, Tile::Ring);
}

void TestWorldSession::checksFollowEveryWorldEditAndSave()
{
    QVERIFY(writeFileBytes(path(QStringLiteral("w.txt")), "name=x\nnlevels=0\n[levels]\n"));
    OpenLevels levels;
    WorldSession session(levels);
    QVERIFY(session.open(path(QStringLiteral("w.txt"))).ok());
    QCOMPARE(session.worldFindings(), QStringList());
    for (const char* name : {"a.lvl", "b.lvl", "c.lvl"})
        QVERIFY(session.addNewLevel(session.levelCount(), path(QLatin1String(name))).ok());
    // The file on disk still says 0, and lists none.
    QVERIFY(session.isBuildFileModified());
    QVERIFY(session.saveAll().isEmpty());
    QVERIFY(fileBytes(path(QStringLiteral("w.txt"))).contains("nlevels=3\n"));
    QCOMPARE(session.worldFindings(), QStringList());

    // A level file that may not be one says so in its row.
    QVERIFY(writeFileBytes(path(QStringLiteral("b.lvl")), fileBytes(path(QStringLiteral("b.lvl"))) + "xx"));
    QVERIFY(session.replaceLevel(1, path(QStringLiteral("b.lvl"))));
    QVERIFY2(session.findings(1).join(u'\n').startsWith(QStringLiteral("warning: may not be a level file: it is 574 bytes long")),
             qPrintable(session.findings(1).join(u'\n')));
}

// However many levels, the world watches its folder, its build file and the
// files of the levels shown or edited; a change to another level's file is noticed when
// the level is next shown.
void TestWorldSession::aWorldWatchesWithinABudget()
{
    QByteArray buildFile = "nlevels=300\n[levels]\n";
    for (int i = 0; i < 300; ++i) {
        const QString name = QStringLiteral("%1.lvl").arg(i);
        namedLevelFile(dir_->path(), name, name);
        buildFile += name.toUtf8() + '\n';
    }
    QVERIFY(writeFileBytes(path(QStringLiteral("w.txt")), buildFile));
    OpenLevels levels;
    test::ScriptedOutsideChanges changes;
    levels.watchFiles(changes);
    WorldSession session(levels);
    QVERIFY(session.open(path(QStringLiteral("w.txt"))).ok());
    QCOMPARE(levels.watcher().watchedPaths(), 3);  // the folder, the build file and the shown level
    // Only the shown level has a guard; the others sleep with their file's bytes.
    QCOMPARE(levels.guardedCount(), 1u);
    QVERIFY(session.document(7).isAsleep());
    session.document(5).putTile(1, 1, Tile::Ring);
    QCOMPARE(levels.watcher().watchedPaths(), 4);
    QCOMPARE(levels.guardedCount(), 2u);

    QVERIFY(writeLevelFile(path(QStringLiteral("7.lvl")), QStringLiteral("Outside"), Map{}).ok());
    QTest::qWait(200);
    QCOMPARE(session.document(7).levelName(), QStringLiteral("7.lvl"));
    QCOMPARE(session.document(0).map().at(0, 0), Cell{});  // shown, the window reads it
    QVERIFY(!session.document(0).isAsleep());
    levels.setCurrent(levels.indexOf(session.document(7)));
    QCOMPARE(session.document(7).levelName(), QStringLiteral("Outside"));
    // The level shown before sleeps again; the edited one keeps its grid.
    QVERIFY(session.document(0).isAsleep());
    levels.setCurrent(levels.indexOf(session.document(5)));
    levels.setCurrent(levels.indexOf(session.document(7)));
    QVERIFY(!session.document(5).isAsleep());
    QCOMPARE(changes.log, QStringList{QStringLiteral("notice: Reloaded %1: it changed on disk").arg(path(QStringLiteral("7.lvl")))});
    QCOMPARE(levels.watcher().watchedPaths(), 4);
    // The level shown and the one edited: a hidden level without edits gives its guard back.
    QCOMPARE(levels.guardedCount(), 2u);

    // A level never shown is compared with what was read when it is saved.
    QVERIFY(writeLevelFile(path(QStringLiteral("9.lvl")), QStringLiteral("Outside"), Map{}).ok());
    session.document(9).putTile(2, 2, Tile::Ring);
    QVERIFY(session.saveAll().isEmpty());
    QCOMPARE(changes.log.mid(1), QStringList{QStringLiteral("replace? ") + path(QStringLiteral("9.lvl"))});
    QVERIFY(session.document(9).isModified());

    // A level saved, hidden and shown again knows its file as it wrote it:
    // its own save is not taken for another program's change.
    changes.log.clear();
    levels.setCurrent(levels.indexOf(session.document(5)));
    levels.setCurrent(levels.indexOf(session.document(7)));
    QCOMPARE(levels.guardedCount(), 2u);  // 7 shown, 9 edited
    levels.setCurrent(levels.indexOf(session.document(5)));
    QCOMPARE(changes.log, QStringList());
    QCOMPARE(session.document(5).history().count(), 1);
}

// A world's files are read on a few threads; each result is the one a read
// of that file alone gives, in its place, failures too.
void TestWorldSession::bulkReadsAreReadsInTheirOrder()
{
    std::vector<FilePath> paths;
    for (int i = 0; i < 1000; ++i) {
        const QString name = QStringLiteral("%1.lvl").arg(i);
        // Written plainly: a save's sync for each of a thousand files is slow.
        if (i % 7 != 3)
            QVERIFY(writeFileBytes(path(name), levelFileBytes(QStringLiteral("L%1").arg(i), Map{}).value()));
        paths.push_back(FilePath::fromText(path(name)));
    }
    paths.push_back(FilePath::fromText(dir_->path()));  // a folder
    const std::vector<gridwright::Result<LevelFileBytes, QString>> read = readLevelFilesInBulk(paths);
    QCOMPARE(read.size(), paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const gridwright::Result<LevelFileBytes, QString> alone = readLevelFileBytes(paths[i]);
        QCOMPARE(read[i].ok(), alone.ok());
        if (!alone) {
            QCOMPARE(read[i].error(), alone.error());
            continue;
        }
        QCOMPARE(read[i]->name, QStringLiteral("L%1").arg(i));
        QVERIFY(read[i]->file.sameContentAs(alone->file));
    }
    QVERIFY(readLevelFilesInBulk({}).empty());
}

// Another program rewrites or deletes the build file while the world is
// open: the list is read again unless that would lose unsaved changes, in
// which case the user is asked; a level still listed keeps its document.
void TestWorldSession::anotherProgramChangesTheBuildFile_data()
{
    QTest::addColumn<QString>("edit");      // made first: "", "move", "paint one", "paint two"
    QTest::addColumn<QString>("outside");   // "delete", "garbage", else rewritten to list three.lvl, two.lvl
    QTest::addColumn<bool>("reload");       // the answer, if asked
    QTest::addColumn<QStringList>("asked"); // the questions and notices, PATH the build file
    QTest::addColumn<QStringList>("lines"); // the world's lines then

    const QString reloaded = QStringLiteral("notice: Reloaded PATH: it changed on disk");
    const QStringList relisted{QStringLiteral("three.lvl"), QStringLiteral("two.lvl")};
    const QStringList before{QStringLiteral("one.lvl"), QStringLiteral("two.lvl"), QStringLiteral("three.lvl")};
    QTest::newRow("nothing unsaved: read again") << "" << "" << false << QStringList{reloaded} << relisted;
    QTest::newRow("a listed level's edits: read again, the edits kept")
        << "paint two" << "" << false << QStringList{reloaded} << relisted;
    QTest::newRow("a world edit: asked, read again")
        << "move" << "" << true << QStringList{QStringLiteral("reload? PATH"), reloaded} << relisted;
    QTest::newRow("a world edit: asked, kept")
        << "move" << "" << false << QStringList{QStringLiteral("reload? PATH")}
        << QStringList{QStringLiteral("two.lvl"), QStringLiteral("one.lvl"), QStringLiteral("three.lvl")};
    QTest::newRow("edits of a level no longer listed: asked, kept")
        << "paint one" << "" << false << QStringList{QStringLiteral("reload? PATH")} << before;
    QTest::newRow("deleted") << "" << "delete" << false
                             << QStringList{QStringLiteral("notice: PATH was deleted on disk; saving writes it again")}
                             << before;
    QTest::newRow("not a build file now") << "" << "garbage" << false
                                          << QStringList{QStringLiteral("notice: PATH changed on disk and cannot be read: "
                                                                        "not a build file: it holds binary data (a NUL byte), where a build file is text")}
                                          << before;
}

void TestWorldSession::anotherProgramChangesTheBuildFile()
{
    QFETCH(QString, edit);
    QFETCH(QString, outside);
    const bool deleted = outside == QLatin1String("delete");
    QFETCH(bool, reload);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, lines);
    const QString buildFile = writeWorld();
    OpenLevels levels;
    test::ScriptedOutsideChanges changes;
    changes.reload = reload;
    levels.watchFiles(changes);
    WorldSession session(levels);
    QVERIFY(session.open(buildFile).ok());
    LevelDocument& two = session.document(1);
    if (edit == QLatin1String("move"))
        QVERIFY(session.moveLevel(0, 1));
    else if (edit == QLatin1String("paint one"))
        session.document(0).putTile(1, 1, Tile::Ring);
    else if (edit == QLatin1String("paint two"))
        two.putTile(1, 1, Tile::Ring);

    const QByteArray theirs = "name=Test\r\nnlevels=2\r\n[levels]\r\nthree.lvl\r\ntwo.lvl\r\n";
    const QByteArray garbage("[levels]\0one.lvl\n", 17);
    QVERIFY(deleted ? QFile::remove(buildFile) : writeFileBytes(buildFile, outside.isEmpty() ? theirs : garbage));
    QTRY_COMPARE(changes.log.replaceInStrings(buildFile, QStringLiteral("PATH")), asked);
    QStringList listed;
    for (std::size_t i = 0; i < session.levelCount(); ++i)
        listed << session.levelLine(i);
    QCOMPARE(listed, lines);
    QCOMPARE(&session.document(std::size_t(lines.indexOf(QStringLiteral("two.lvl")))), &two);
    QCOMPARE(two.isModified(), edit == QLatin1String("paint two"));

    // What the world holds unsaved is written only where the user wants it.
    QCOMPARE(session.isBuildFileModified(), deleted || (asked.size() == 1 && asked.front().startsWith(u'r')));
    changes.log.clear();
    QVERIFY(session.saveAll().isEmpty());
    if (deleted) {
        QVERIFY(fileBytes(buildFile).contains("one.lvl"));
    } else if (session.isBuildFileModified()) {
        QCOMPARE(changes.log, QStringList{QStringLiteral("replace? ") + buildFile});
        QCOMPARE(fileBytes(buildFile), theirs);
    } else {
        QCOMPARE(changes.log, QStringList());
    }
}

// A world's list changed at once (opened, a world edit done or undone):
// one announcement, and the shown level stays or gives way to its neighbour.
void TestWorldSession::wholeArrangementsKeepTheShownLevel()
{
    OpenLevels levels;
    std::vector<std::unique_ptr<LevelDocument>> made;
    for (int i = 0; i < 4; ++i)
        made.push_back(std::make_unique<LevelDocument>());
    std::vector<LevelDocument*> docs{&levels.current()};
    for (const auto& document : made)
        docs.push_back(document.get());
    QSignalSpy listed(&levels, &OpenLevels::listChanged);
    levels.append(std::move(made));
    QCOMPARE(listed.count(), 1);
    QCOMPARE(levels.documents(), docs);
    levels.setCurrent(2);

    levels.arrange({docs[4], docs[3], docs[2], docs[1], docs[0]});
    QCOMPARE(listed.count(), 2);
    QCOMPARE(&levels.current(), docs[2]);
    QCOMPARE(levels.currentIndex(), 2u);
    // An order that does not name every open level once changes nothing.
    levels.arrange({docs[4], docs[4], docs[2], docs[1], docs[0]});
    QCOMPARE(&levels.at(1), docs[3]);

    // The shown one goes: the next kept one is shown (docs[1] here), and only the kept stay.
    std::vector<std::unique_ptr<LevelDocument>> gone = levels.takeAllBut({docs[4], docs[1]});
    QCOMPARE(gone.size(), 3u);
    QCOMPARE(levels.documents(), (std::vector<LevelDocument*>{docs[4], docs[1]}));
    QCOMPARE(&levels.current(), docs[1]);
    // The last kept one goes: the one before is shown.
    gone = levels.takeAllBut({docs[4]});
    QCOMPARE(&levels.current(), docs[4]);
    // None kept: a fresh untitled level stays.
    gone = levels.takeAllBut({});
    QCOMPARE(levels.count(), 1u);
    QVERIFY(levels.current().fileName().isEmpty());
    QCOMPARE(gone.front().get(), docs[4]);
}

// A new world is a build file stitchkit takes as it is, and again once its
// first level is added and saved; a file already there stays as it was.
void TestWorldSession::newWorldIsOneStitchkitTakes()
{
    const QString buildFile = path(QStringLiteral("my.hills.txt"));
    QVERIFY(writeNewWorld(buildFile).ok());
    QCOMPARE(fileBytes(buildFile), QByteArray("name=my.hills\nauthor=\ndiff=1\nnlevels=0\noutput=my.hills.dat\n[levels]\n"));
    const auto batch = [buildFile] {
        return mapsmith::test::runProgram(QStringLiteral(STITCHKIT_EXECUTABLE), {QStringLiteral("--batch"), buildFile});
    };
    const mapsmith::test::ProgramResult empty = batch();
    QCOMPARE(empty.exitCode, 0);
    QCOMPARE(empty.err, QByteArray());

    OpenLevels levels;
    WorldSession session(levels);
    QVERIFY(session.open(buildFile).ok());
    QCOMPARE(session.levelCount(), 0u);
    QVERIFY(session.addNewLevel(0, path(QStringLiteral("one.lvl"))).ok());
    QVERIFY(session.saveAll().isEmpty());
    QVERIFY(fileBytes(buildFile).contains("nlevels=1\noutput=my.hills.dat\n[levels]\none.lvl\n"));
    const mapsmith::test::ProgramResult one = batch();
    QCOMPARE(one.exitCode, 0);
    QCOMPARE(one.err, QByteArray());
    QVERIFY(fileBytes(path(QStringLiteral("my.hills.dat"))).size() > 32);

    // Long names are cut to what a world holds; the output keeps the whole name.
    const QString longName = path(QStringLiteral("a-name-of-thirty-characters-x.txt"));
    QVERIFY(writeNewWorld(longName).ok());
    QVERIFY(fileBytes(longName).startsWith("name=a-name-of-thirty-cha\n"));
    QVERIFY(fileBytes(longName).contains("output=a-name-of-thirty-characters-x.dat\n"));

    const gridwright::Status<QString> again = writeNewWorld(buildFile);
    QCOMPARE(again.error(), buildFile + QStringLiteral(": the file already exists"));
    QVERIFY(fileBytes(buildFile).contains("one.lvl"));
}

QTEST_GUILESS_MAIN(TestWorldSession)
#include "test_world_session.moc"
