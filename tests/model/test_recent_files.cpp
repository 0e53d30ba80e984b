/*
 * Checks the recent files list at two levels: the functions that turn one list into another, and
 * the RecentFiles class that keeps such a list in QSettings under the key recentFiles. Lists run
 * from newest to oldest, hold absolute paths without duplicates and stop at eight entries. The
 * storage tests write to an INI file in a temporary directory, so the user's own settings stay
 * untouched.
 */
#include "recent_files.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace mapsmith;

class TestRecentFiles : public QObject {
    Q_OBJECT

private slots:
    void adding_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QStringList>("after");

        // A full list, with /l/1.lvl as the newest entry and /l/8.lvl as the oldest.
        QStringList eight;
        for (int i = 1; i <= 8; ++i)
            eight << QStringLiteral("/l/%1.lvl").arg(i);

        QTest::newRow("into an empty list") << QStringList{} << "/l/a.lvl" << QStringList{"/l/a.lvl"};
        QTest::newRow("newest first") << QStringList{"/l/a.lvl"} << "/l/b.lvl" << QStringList{"/l/b.lvl", "/l/a.lvl"};
        QTest::newRow("again: moves to the front, once")
            << QStringList{"/l/a.lvl", "/l/b.lvl", "/l/c.lvl"} << "/l/b.lvl"
            << QStringList{"/l/b.lvl", "/l/a.lvl", "/l/c.lvl"};
        QTest::newRow("a ninth drops the oldest")
            << eight << "/l/9.lvl" << (QStringList{"/l/9.lvl"} + eight.mid(0, 7));
        // The old entry has to go before the length is cut. Here /l/8.lvl moves to the front and 1
        // to 7 follow, so nothing is lost.
        QTest::newRow("one of eight again keeps all eight")
            << eight << "/l/8.lvl" << (QStringList{"/l/8.lvl"} + eight.mid(0, 7));
        // The path is cleaned before it is compared: /l/x/../b.lvl becomes /l/b.lvl and matches
        // the second entry.
        QTest::newRow("the same file spelt differently is one entry")
            << QStringList{"/l/a.lvl", "/l/b.lvl"} << "/l/x/../b.lvl" << QStringList{"/l/b.lvl", "/l/a.lvl"};
        // The expected path depends on the directory the test runs in, so it is worked out at run
        // time.
        QTest::newRow("a relative path is kept absolute")
            << QStringList{} << "rel.lvl" << QStringList{QDir::current().absoluteFilePath(QStringLiteral("rel.lvl"))};
        QTest::newRow("an empty path is not a file") << QStringList{"/l/a.lvl"} << "" << QStringList{"/l/a.lvl"};
    }

    void adding()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, added);
        QFETCH(QStringList, after);
        QCOMPARE(withRecentFile(before, added), after);
    }

    void removing()
    {
        const QStringList list{"/l/a.lvl", "/l/b.lvl"};
        QCOMPARE(withoutRecentFile(list, QStringLiteral("/l/a.lvl")), QStringList{"/l/b.lvl"});
        // Removing a path that isn't listed returns the list unchanged.
        QCOMPARE(withoutRecentFile(list, QStringLiteral("/l/c.lvl")), list);
    }

    // Kept in the settings file: a later reader (the next run, another
    // editor) sees every change, odd characters included.
    void storedInTheSettings()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("mapsmith.conf"));
        // Commas, semicolons, quotes and equals signs have a meaning in INI syntax, and é is
        // outside ASCII, so this path comes back intact only if it is escaped properly.
        const QString odd = QStringLiteral("/l/a, b; \"c\" & é=1.lvl");
        {
            // The inner block ends the life of this QSettings, whose destructor writes pending
            // changes to the file before it is opened again below.
            QSettings settings(file, QSettings::IniFormat);
            RecentFiles recent(settings);
            QCOMPARE(recent.paths(), QStringList{});
            recent.add(QStringLiteral("/l/one.lvl"));
            recent.add(odd);
            recent.add(QStringLiteral("/l/two.lvl"));
            recent.remove(QStringLiteral("/l/one.lvl"));
        }
        QSettings settings(file, QSettings::IniFormat);
        RecentFiles recent(settings);
        QCOMPARE(recent.paths(), (QStringList{"/l/two.lvl", odd}));
        recent.clear();
        const QSettings reread(file, QSettings::IniFormat);
        QCOMPARE(reread.value(QStringLiteral("recentFiles")).toStringList(), QStringList{});
    }

    void aHandEditedListIsTidied()
    {
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("mapsmith.conf")), QSettings::IniFormat);
        // Thirteen entries in all. Without the empty one and the repeated /l/a.lvl eleven remain,
        // still more than the limit, so the tidied list is also cut and begins with /l/a.lvl and
        // /l/1.lvl.
        QStringList stored{"/l/a.lvl", "", "/l/a.lvl"};
        for (int i = 1; i <= 10; ++i)
            stored << QStringLiteral("/l/%1.lvl").arg(i);
        settings.setValue(QStringLiteral("recentFiles"), stored);
        const QStringList paths = RecentFiles(settings).paths();
        QCOMPARE(paths.size(), kMaxRecentFiles);
        QCOMPARE(paths.mid(0, 2), (QStringList{"/l/a.lvl", "/l/1.lvl"}));
    }
};

QTEST_GUILESS_MAIN(TestRecentFiles)
#include "test_recent_files.moc"
