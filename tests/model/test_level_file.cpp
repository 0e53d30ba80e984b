/*
 * Saves levels to disk, loads them back, and then checks the returned status, the bytes on disk
 * and what else lies in the folder. Each test function works in its own QTemporaryDir, so no case
 * sees the files of another. Where a function has a partner ending in _data, Qt Test runs the
 * partner first and then the function once per row, fetching the columns by name. The failure
 * cases put known bytes or an empty folder in place first, so that any change made by a refused
 * load or save shows up afterwards.
 */
#include "level_file.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace mapsmith;

namespace {
// Fills the first and the last editable cell, (0, 0) and (29, 17), so a level cut short or shifted
// by a cell cannot compare equal. Each call builds the same map anew, so a test can write one and
// compare with another.
Map sampleMap()
{
    Map map;
    map.putTile(0, 0, Tile::Dude);
    map.putTile(29, 17, Tile::BlindMonster);
    map.at(29, 17).setParam(Param::Direction, 1);
    map.at(29, 17).setParam(Param::Radius, 10);
    return map;
}
}  // namespace

class TestLevelFile : public QObject {
    Q_OBJECT

private slots:
    void writeThenRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("one.lvl"));
        const gridwright::Status<QString> written = writeLevelFile(path, QStringLiteral("First"), sampleMap());
        // The conditional calls error() only on failure, since QVERIFY2 may evaluate its message
        // even when the check passes.
        QVERIFY2(written.ok(), written.ok() ? "" : qPrintable(written.error()));
        // 32 bytes of name and one byte for each of the 30 * 18 = 540 cells make 572; the two
        // parameters of the BlindMonster add one byte each, and the Dude adds none.
        QCOMPARE(QFileInfo(path).size(), 572 + 2);

        const auto read = readLevelFile(path, Map{});
        QVERIFY2(read.ok(), read.ok() ? "" : qPrintable(read.error()));
        QCOMPARE(read->name, QStringLiteral("First"));
        QVERIFY(read->map == sampleMap());
        QVERIFY(QDir(dir.path()).entryList(QDir::Files) == QStringList{QStringLiteral("one.lvl")});
    }

    void savingOverALongerFileLeavesExactlyTheNewBytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.lvl"));
        // 9000 bytes is far more than a level without parameters needs, so a save that overwrote
        // the start without dropping the old tail would fail the size check.
        QVERIFY(test::writeFileBytes(path, QByteArray(9000, 'x')));
        QVERIFY(writeLevelFile(path, QStringLiteral("Short"), Map{}).ok());
        QCOMPARE(test::fileBytes(path).size(), 572);
    }

    void missingFileFailsAndCreatesNothing_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::newRow("missing file") << "absent.lvl";
        QTest::newRow("missing folder") << "nowhere/absent.lvl";
        QTest::newRow("empty path") << "";
    }
    void missingFileFailsAndCreatesNothing()
    {
        QFETCH(QString, relativePath);
        QTemporaryDir dir;
        // The empty path is passed on as it is, because joining it to the folder would give a path
        // that is not empty.
        const QString path = relativePath.isEmpty() ? QString() : dir.filePath(relativePath);
        const auto read = readLevelFile(path, sampleMap());
        QVERIFY(!read.ok());
        QVERIFY(!read.error().isEmpty());
        QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    void damagedFileFailsAndLeavesTheGrid_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("31 bytes") << QByteArray(31, '\0');
        // 500 bytes after the name are 40 fewer than the 540 cells need at one byte each.
        QTest::newRow("cut in the last row") << QByteArray(32 + 500, '\0');
    }
    void damagedFileFailsAndLeavesTheGrid()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("damaged.lvl"));
        QVERIFY(test::writeFileBytes(path, bytes));
        const auto read = readLevelFile(path, sampleMap());
        QVERIFY(!read.ok());
        // Matching the wording proves that the file was opened and found too short; a failure to
        // open it would not satisfy this check.
        QVERIFY(read.error().contains(QStringLiteral("ends before")));
        QCOMPARE(test::fileBytes(path), bytes);  // reading never writes
    }

    // Each failed save reports why and leaves the file that was there intact.
    void failedWritesKeepTheOldFile_data()
    {
        // The first three rows give a target that cannot be written as a file. The last aims at
        // old.lvl itself with Cyrillic letters, which Windows-1252 lacks, so the name has to be
        // refused before the old file is replaced.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("name");
        QTest::newRow("folder does not exist") << "missing/level.lvl" << "Name";
        QTest::newRow("parent is a file") << "old.lvl/level.lvl" << "Name";
        QTest::newRow("path is a folder") << "folder" << "Name";
        QTest::newRow("name the file cannot store") << "old.lvl" << QString::fromUtf8("Уровень");
    }
    void failedWritesKeepTheOldFile()
    {
        QFETCH(QString, target);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString oldPath = dir.filePath(QStringLiteral("old.lvl"));
        const QByteArray oldBytes("an older level");
        QVERIFY(test::writeFileBytes(oldPath, oldBytes));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));

        const gridwright::Status<QString> written = writeLevelFile(dir.filePath(target), name, sampleMap());
        QVERIFY(!written.ok());
        QVERIFY(!written.error().isEmpty());
        QCOMPARE(test::fileBytes(oldPath), oldBytes);
        // entryList sorts by name by default, so the order is fixed. The exact list also shows
        // that a failed save did not create the folder "missing".
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("folder"), QStringLiteral("old.lvl")}));
    }

    void readOnlyFolderRefusesTheWrite()
    {
        if (geteuid() == 0)
            QSKIP("running as root: folder permissions do not apply");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.lvl"));
        QVERIFY(test::writeFileBytes(path, QByteArray("kept")));
        // Without write permission on the folder no entry can be added or renamed in it, though
        // kept.lvl keeps its own permissions. The save must therefore fail on the folder, not on
        // the file.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const gridwright::Status<QString> written = writeLevelFile(path, QStringLiteral("New"), Map{});
        // Permissions come back before the checks, because a failing QVERIFY returns at once and
        // QTemporaryDir could not then delete the file inside.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!written.ok());
        QVERIFY(!written.error().isEmpty());
        QCOMPARE(test::fileBytes(path), QByteArray("kept"));
    }
};

QTEST_GUILESS_MAIN(TestLevelFile)
#include "test_level_file.moc"
