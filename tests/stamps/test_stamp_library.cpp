// The stamp library on a folder of the test's own: the name rules, a save
// read back as the clipboard's text, a listing of good, damaged and foreign
// files, and renaming and removing with what they refuse.
#include "block_json.h"
#include "stamp_library.h"
#include "stamp_name.h"
#include "test_cells.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace mapsmith;
using test::makeButton;
using test::makeCell;

namespace {

// A Button switching a door inside the block and a cell outside it, taken from (4, 5).
CellBlock doorBlock()
{
    // The rectangle names its first and last cell, both included: columns 4 to 6 and rows 5 to 6
    // make 3 x 2 = 6 cells, which the vector must match.
    CellBlock block{{4, 5, 6, 6}, std::vector<Cell>(6)};
    // Targets are level positions, not block positions. (6, 6) lies in the block at (6 - 4, 6 - 5)
    // = (2, 1), where the Brick is put next, while (20, 1) lies outside.
    block.at(0, 0) = makeButton({{6, 6}, {20, 1}}, 9);
    block.at(2, 1) = makeCell(Tile::Brick, {1, 1, 0});
    return block;
}

// The exact bytes a stamp file should hold, made by the same blockToJson() whose text the save is
// compared with.
QByteArray blockText(const CellBlock& block)
{
    return QByteArray::fromStdString(blockToJson(block));
}

// Files put into a folder ("name" -> bytes; a name ending in "/" is a folder).
using FolderFiles = QList<QPair<QString, QByteArray>>;

// The library takes paths and names as UTF-8 in std::string, so the tests turn each QString into
// that first.
std::string encoded(const QString& text)
{
    return text.toUtf8().toStdString();
}

}  // namespace

// Each test works on real files in a temporary folder. It saves or writes files there, calls a
// StampLibrary made for that folder, and then compares both the answer and what the folder holds,
// so that a refusal is also shown to have changed nothing.
class TestStampLibrary : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and again before each data row. Every row
    // therefore starts with an empty folder, and replacing the pointer deletes the one before.
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    void namesThatMakeFilesEverywhere_data()
    {
        // The names are bytes and not QString because some rows are not valid UTF-8, which a
        // QString could not carry unchanged.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("refusal");  // empty: a good name
        QTest::newRow("plain") << QByteArray("door") << QString();
        QTest::newRow("blanks and dots inside") << QByteArray("locked door v2.1") << QString();
        QTest::newRow("letters beyond ASCII") << QByteArray("Tür ☃") << QString();
        // "con" is a device on Windows, but the rule looks at the whole name and not at how it
        // begins.
        QTest::newRow("a device's name inside a longer one") << QByteArray("console") << QString();
        QTest::newRow("empty") << QByteArray() << QStringLiteral("needs a name");
        QTest::newRow("a folder") << QByteArray("a/b") << QStringLiteral("may not hold \"/\"");
        QTest::newRow("backslash") << QByteArray("a\\b") << QStringLiteral("may not hold \"\\\"");
        QTest::newRow("colon") << QByteArray("a:b") << QStringLiteral("may not hold \":\"");
        QTest::newRow("question mark") << QByteArray("door?") << QStringLiteral("may not hold \"?\"");
        QTest::newRow("tab") << QByteArray("a\tb") << QStringLiteral("control character");
        QTest::newRow("hidden") << QByteArray(".door") << QStringLiteral("begin with a dot");
        // The rule against a leading dot also covers "..", which would otherwise name the parent
        // folder.
        QTest::newRow("dot dot") << QByteArray("..") << QStringLiteral("begin with a dot");
        QTest::newRow("leading blank") << QByteArray(" door") << QStringLiteral("blank");
        QTest::newRow("trailing blank") << QByteArray("door ") << QStringLiteral("blank");
        QTest::newRow("trailing dot") << QByteArray("door.") << QStringLiteral("end with a dot");
        QTest::newRow("device") << QByteArray("nul") << QStringLiteral("names a device on Windows");
        // Windows reserves device names with an extension as well, so the part before the dot is
        // what counts. Case is ignored, as "nul" above shows.
        QTest::newRow("device with extension") << QByteArray("COM3.txt") << QStringLiteral("names a device");
        QTest::newRow("not UTF-8") << QByteArray("d\xf6or") << QStringLiteral("not UTF-8");
        // These two bytes are an overlong form of "/". A lenient decoder would turn them into a
        // slash after the check for one had passed, so the form itself is refused.
        QTest::newRow("overlong UTF-8") << QByteArray("\xc0\xaf") << QStringLiteral("not UTF-8");
        // With ".json" added, 250 bytes make a file name of 255, the longest that many file
        // systems take. The next row is one byte over.
        QTest::newRow("longest") << QByteArray(250, 'a') << QString();
        QTest::newRow("too long") << QByteArray(251, 'a') << QStringLiteral("251 bytes long");
    }
    void namesThatMakeFilesEverywhere()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, refusal);
        // An empty optional means the name is good. Otherwise it holds the reason, of which a row
        // gives only a part.
        const std::optional<std::string> why = whyNotStampName(name.toStdString());
        if (refusal.isEmpty()) {
            QVERIFY2(!why, why ? why->c_str() : "");
            return;
        }
        QVERIFY(why);
        QVERIFY2(QString::fromStdString(*why).contains(refusal), why->c_str());
        // A refused name writes nothing.
        const StampLibrary library(encoded(folder_->path()));
        // Replace is passed so that the refusal can only come from the name, not from a stamp that
        // is already there.
        QVERIFY(!library.save(name.toStdString(), doorBlock(), StampLibrary::Existing::Replace));
        QCOMPARE(test::folderEntries(folder_->path()), QStringList());
    }

    void saveWritesTheClipboardTextAndReadsItBack()
    {
        // The folder is made by the first save.
        const QString folder = folder_->filePath(QStringLiteral("data/stamps"));
        // Neither "data" nor "stamps" exists yet, and making the library object does not need
        // them.
        const StampLibrary library(encoded(folder));
        // A folder that is not there counts as an empty library and not as an error. Compare
        // aFolderThatCannotBeReadFails(), where a file stands in its place.
        QVERIFY(library.list()->empty());
        QVERIFY(library.save("door", doorBlock(), StampLibrary::Existing::Keep));
        QCOMPARE(test::folderEntries(folder), QStringList{QStringLiteral("door.json")});
        // The file is the clipboard text byte for byte, with nothing added around it.
        QCOMPARE(test::fileBytes(folder + QStringLiteral("/door.json")), blockText(doorBlock()));
        QCOMPARE(library.read("door").value(), doorBlock());

        // A name in use is kept unless replacing was asked for.
        CellBlock other = doorBlock();
        // One changed cell is enough to tell which of the two blocks is in the file later on.
        other.at(1, 0) = makeCell(Tile::Ladder);
        const gridwright::Status<> kept = library.save("door", other, StampLibrary::Existing::Keep);
        QVERIFY(!kept);
        QCOMPARE(QString::fromStdString(kept.error()), QStringLiteral("there is a stamp \"door\" already"));
        // A refused save must leave the old stamp readable and unchanged, so the file is read
        // again and not just the error checked.
        QCOMPARE(library.read("door").value(), doorBlock());
        QVERIFY(library.save("door", other, StampLibrary::Existing::Replace));
        QCOMPARE(library.read("door").value(), other);
        QCOMPARE(test::folderEntries(folder), QStringList{QStringLiteral("door.json")});
    }

    void saveIntoAFolderThatCannotBeMadeSaysWhy()
    {
        // A plain file named "file" blocks the path: no folder "stamps" can be made beneath it.
        QVERIFY(test::writeFileBytes(folder_->filePath(QStringLiteral("file")), "x"));
        const StampLibrary library(encoded(folder_->filePath(QStringLiteral("file/stamps"))));
        const gridwright::Status<> saved = library.save("door", doorBlock(), StampLibrary::Existing::Keep);
        QVERIFY(!saved);
        QVERIFY2(QString::fromStdString(saved.error()).contains(QStringLiteral("making the folder")), saved.error().c_str());
    }

    void listingSortsAndNamesTheDamage_data()
    {
        QTest::addColumn<FolderFiles>("files");
        // What the listing shows: "name" for a good stamp, "name: damage" for a damaged one.
        QTest::addColumn<QStringList>("listed");
        const QByteArray good = blockText(doorBlock());
        // Plain byte order would put "Bridge" and "Door" before "arch". Ignoring case gives arch,
        // Bridge, door, and names that differ only in case then go with the capital first.
        QTest::newRow("sorted by name, letters without case")
            << FolderFiles{{"door.json", good}, {"Bridge.json", good},
                                                 {"arch.json", good}, {"Door.json", good}}
            << QStringList{"arch", "Bridge", "Door", "door"};
        // A stamp file ends in ".json" and does not begin with a dot. That leaves out ".json"
        // itself, which has no name before the ending, and "door.json.bak", which ends otherwise.
        QTest::newRow("other files and hidden ones are not stamps")
            << FolderFiles{{"README", "stamps"},         {".door.json.tmp-1", good},
                                                 {".hidden.json", good},      {"door.json.bak", good},
                                                 {".json", good},             {"key.json", good}}
            << QStringList{"key"};
        // Reasons begin with line and column. The first file is cut after its first line break, so
        // its text ends at 2:1. In the last one the wrong value starts at column 12, after the
        // brace, the quoted "format", the colon and a blank.
        QTest::newRow("damaged files listed with their reason, the rest still read")
            << FolderFiles{{"cut short.json", good.left(good.indexOf('\n') + 1)},
                                                 {"empty.json", ""},
                                                 {"picture.json", QByteArray("\x89PNG\r\n\x1a\n", 8)},
                                                 {"wrong form.json", R"({"format": "mapsmith-level"})"},
                                                 {"key.json", good}}
            << QStringList{"cut short: 2:1: ", "empty: 1:1: ", "key", "picture: 1:1: ",
                           "wrong form: 1:12: \"format\" must be \"mapsmith-block\""};
        // Both end in ".json", so they are listed with a reason and not passed over. Some systems
        // allow a colon in a file name, but whyNotStampName() refuses it.
        QTest::newRow("a folder and a foreign name")
            << FolderFiles{{"box.json/", ""}, {"a:b.json", good}}
            << QStringList{"a:b: its name cannot be a stamp's: a name may not hold \":\"", "box: it is a folder"};
        // One byte over the limit. The file holds only blanks, yet the reason is its length and
        // not a place in the text.
        QTest::newRow("longer than any block")
            << FolderFiles{
                   {"huge.json", QByteArray(static_cast<qsizetype>(kMostBlockJsonBytes) + 1, ' ')}}
            << QStringList{QStringLiteral("huge: the file is %1 bytes long; a block of cells takes at most %2")
                               .arg(kMostBlockJsonBytes + 1)
                               .arg(kMostBlockJsonBytes)};
    }
    void listingSortsAndNamesTheDamage()
    {
        QFETCH(FolderFiles, files);
        QFETCH(QStringList, listed);
        for (const auto& [name, bytes] : files) {
            // The slash only marks a folder in the row and is cut off before the folder is made.
            if (name.endsWith(u'/'))
                QVERIFY(QDir(folder_->path()).mkdir(name.chopped(1)));
            else
                QVERIFY(test::writeFileBytes(folder_->filePath(name), bytes));
        }
        const gridwright::Result<std::vector<StampEntry>> stamps = StampLibrary(encoded(folder_->path())).list();
        QVERIFY(stamps);
        QStringList shown;
        for (const StampEntry& stamp : *stamps) {
            // Block and damage exclude each other: a damaged entry has an empty block, and a good
            // one never does.
            QCOMPARE(stamp.block.isEmpty(), stamp.isDamaged());
            if (!stamp.isDamaged())
                QCOMPARE(stamp.block, doorBlock());
            shown << QString::fromStdString(stamp.name + (stamp.isDamaged() ? ": " + stamp.damage : ""));
        }
        // A damage's text is checked as far as the row gives it.
        QCOMPARE(shown.size(), listed.size());
        // The sizes were compared first, so the index stays within both lists. Only the beginning
        // is compared, which lets a row stop at "2:1: " and leave the parser's wording open.
        for (qsizetype i = 0; i < shown.size(); ++i)
            QVERIFY2(shown[i].startsWith(listed[i]), qPrintable(shown[i] + QStringLiteral(" | ") + listed[i]));
    }

    void aFolderThatCannotBeReadFails()
    {
        // A file stands where the folder should be, so the listing as a whole fails. A single bad
        // stamp, by contrast, only marks its own entry.
        QVERIFY(test::writeFileBytes(folder_->filePath(QStringLiteral("stamps")), "not a folder"));
        const auto stamps = StampLibrary(encoded(folder_->filePath(QStringLiteral("stamps")))).list();
        QVERIFY(!stamps);
        QVERIFY2(QString::fromStdString(stamps.error()).startsWith(QStringLiteral("reading the folder")),
                 stamps.error().c_str());
    }

    void renameAndRemove_data()
    {
        QTest::addColumn<QString>("operation");  // "rename FROM TO" or "remove NAME"
        QTest::addColumn<QString>("error");      // empty: it succeeds
        QTest::addColumn<QStringList>("after");  // the folder's files afterwards
        const QStringList both{"door.json", "key.json"};
        QTest::newRow("rename") << "rename door gate" << QString() << QStringList{"gate.json", "key.json"};
        // The target name is in use here too, but by the stamp itself, so this succeeds and
        // changes nothing.
        QTest::newRow("rename to itself") << "rename door door" << QString() << both;
        // A rename never replaces: there is no choice like the one save() offers, and both files
        // must remain.
        QTest::newRow("rename onto another stamp")
            << "rename door key" << "there is a stamp \"key\" already" << both;
        QTest::newRow("rename to a refused name") << "rename door a:b" << "a name may not hold \":\"" << both;
        QTest::newRow("rename a missing stamp") << "rename gate arch" << "there is no stamp \"gate\"" << both;
        QTest::newRow("remove") << "remove door" << QString() << QStringList{"key.json"};
        QTest::newRow("remove a missing stamp") << "remove gate" << "there is no stamp \"gate\"" << both;
        // A name with a path in it gets the same answer as a name that is not there, and the files
        // in the folder stay.
        QTest::newRow("remove outside the folder") << "remove ../door" << "there is no stamp \"../door\"" << both;
    }
    void renameAndRemove()
    {
        QFETCH(QString, operation);
        QFETCH(QString, error);
        QFETCH(QStringList, after);
        const StampLibrary library(encoded(folder_->path()));
        QVERIFY(library.save("door", doorBlock(), StampLibrary::Existing::Keep));
        QVERIFY(library.save("key", doorBlock(), StampLibrary::Existing::Keep));
        // The row is split at blanks, so the stamp names used in these rows cannot hold any.
        const QStringList words = operation.split(u' ');
        const gridwright::Status<> done = words[0] == QLatin1String("rename")
                                              ? library.rename(encoded(words[1]), encoded(words[2]))
                                              : library.remove(encoded(words[1]));
        // error() is asked only after a failure. Success is written as an empty text, to fit the
        // rows.
        QCOMPARE(done ? QString() : QString::fromStdString(done.error()), error);
        QCOMPARE(test::folderEntries(folder_->path()), after);
        // The file list shows only the new name, so reading the stamp by that name proves that its
        // content came along.
        if (words[0] == QLatin1String("rename") && error.isEmpty())
            QCOMPARE(library.read(encoded(words[2])).value(), doorBlock());
    }

private:
    // Held by pointer so that init() can put a new folder in its place. The QTemporaryDir removes
    // its folder from disk when it is destroyed.
    std::unique_ptr<QTemporaryDir> folder_;
};

// Runs the tests with a QCoreApplication and without a GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestStampLibrary)
#include "test_stamp_library.moc"
