// The checks across the levels of a world, as a table of worlds and findings.
#include "world_check.h"

#include <QTest>

using world::FileKey;
using world::ListedLevel;
using world::WorldFacts;
using world::WorldFinding;

// Lets WorldFacts be the type of a test table column. The macro specialises a Qt template, so it
// has to stand outside any namespace.
Q_DECLARE_METATYPE(WorldFacts)

namespace {

// Builds a world whose stated and listed counts both match its levels, so a row that tests the
// counts changes just one of them. The sizes are read before the vector is moved from.
WorldFacts facts(std::vector<ListedLevel> levels, std::string name = "Green Hills", std::string author = "Anon")
{
    WorldFacts world;
    world.name = std::move(name);
    world.author = std::move(author);
    world.statedLevelCount = static_cast<std::int32_t>(levels.size());
    world.listedLevels = levels.size();
    world.levels = std::move(levels);
    return world;
}

// The first part of the key is the same for all, so two levels are one file exactly when their
// inodes match. A name can be empty or, with nullopt, not known at all.
ListedLevel level(std::uint64_t inode, std::optional<std::string> name)
{
    return {FileKey{1, inode}, std::move(name)};
}

// Puts the level's index before the text, or "-" for a finding about the whole world, so one
// string comparison covers both.
QStringList texts(const std::vector<WorldFinding>& findings)
{
    QStringList shown;
    for (const WorldFinding& finding : findings)
        shown << (finding.level ? QString::number(*finding.level) : QStringLiteral("-")) + QStringLiteral(": ") +
                     QString::fromStdString(finding.text);
    return shown;
}

}  // namespace

class TestWorldCheck : public QObject {
    Q_OBJECT

private slots:
    void findings_data()
    {
        QTest::addColumn<WorldFacts>("world");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("sound") << facts({level(1, "One"), level(2, "Two"), level(3, "")}) << QStringList();
        // Exactly 20 and 7 bytes are still whole; the next row goes over both limits.
        QTest::newRow("name and author just fit") << facts({}, std::string(20, 'n'), std::string(7, 'a')) << QStringList();
        QTest::newRow("name and author too long")
            << facts({}, std::string(21, 'n'), std::string(10, 'a'))
            << QStringList{"-: the name is 21 bytes long; the world file keeps its first 20",
                           "-: the author is 10 bytes long; the world file keeps its first 7"};
        // Only the listed count changes; the world still holds one level, so the finding must come
        // from the two counts.
        WorldFacts more = facts({level(1, "One")});
        more.listedLevels = 3;
        QTest::newRow("more listed than nlevels")
            << more << QStringList{"-: nlevels is 1, but the level list holds 3; the world is written as nlevels says"};
        WorldFacts fewer = facts({level(1, "One")});
        fewer.statedLevelCount = 2;
        QTest::newRow("fewer listed than nlevels")
            << fewer << QStringList{"-: nlevels is 2, but the level list holds 1; the world is written as nlevels says"};
        // The count is signed and has to appear as -1, not as a huge unsigned number.
        WorldFacts negative = facts({});
        negative.statedLevelCount = -1;
        QTest::newRow("negative nlevels") << negative << QStringList{"-: nlevels is -1, but the level list holds 0; the world is written as nlevels says"};
        // Each repeat points to the first use, so Level3 names Level0 and not Level2. Their equal
        // names give no second finding.
        QTest::newRow("a file listed twice, and once more")
            << facts({level(1, "One"), level(2, "Two"), level(1, "One"), level(1, "One")})
            << QStringList{"2: Level2 is the same file as Level0", "3: Level3 is the same file as Level0"};
        QTest::newRow("two files, one level name")
            << facts({level(1, "One"), level(2, "Two"), level(3, "One")})
            << QStringList{"2: Level2 has the level name \"One\" of Level0"};
        // Neither two empty names nor two missing file keys count as a match.
        QTest::newRow("unnamed levels, and levels that cannot be read")
            << facts({level(1, ""), level(2, ""), {std::nullopt, std::nullopt}, {std::nullopt, std::nullopt}, level(3, std::nullopt)})
            << QStringList();
        // Level2 is another file with the same name, and it is set against Level0, not against the
        // repeat at Level1.
        QTest::newRow("a second name after a file listed twice")
            << facts({level(1, "One"), level(1, "One"), level(2, "One")})
            << QStringList{"1: Level1 is the same file as Level0", "2: Level2 has the level name \"One\" of Level0"};
    }
    void findings()
    {
        QFETCH(WorldFacts, world);
        QFETCH(QStringList, expected);
        // Comparing whole lists checks the order of the findings too, and that there are no extra
        // ones.
        QCOMPARE(texts(world::checkWorld(world)), expected);
    }
};

QTEST_GUILESS_MAIN(TestWorldCheck)
#include "test_world_check.moc"
