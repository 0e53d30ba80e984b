/*
 * Runs the atomic writer on real files in temporary folders and looks at what is left on disk:
 * bytes, mode, links and the folder's listing. The first three tests go through put(), one
 * writeFileAtomically() call; the last drives an AtomicFile by hand through open, write and an end
 * without a commit. The listings matter as much as the bytes, because a temporary file left behind
 * shows only there. Each test makes its own folder, so no state passes between them.
 */
#include "atomic_file.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using file_access::AtomicFile;
using file_access::writeFileAtomically;

namespace {

using mapsmith::test::fileBytes;
using mapsmith::test::folderEntries;
using mapsmith::test::writeFileBytes;

std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }

gridwright::Status<file_access::WriteError> put(const QString& path, const QByteArray& data)
{
    return writeFileAtomically(local(path), data.constData(), static_cast<std::size_t>(data.size()));
}

// Gives the permission bits without the file type: a regular file's 0100640 comes out as 0640.
// stat() follows links, and a failed call gives 0, which cannot pass for the mode expected below.
mode_t modeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

}  // namespace

class TestAtomicFile : public QObject {
    Q_OBJECT

private slots:
    void replacesAndCreates()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f"));
        QVERIFY(put(path, "first, and longer"));
        // Shorter than the 17 bytes before it: written in place without truncation, the file would
        // read "second and longer".
        QVERIFY(put(path, "second"));
        QCOMPARE(fileBytes(path), QByteArray("second"));
        QCOMPARE(folderEntries(dir.path()), QStringList{QStringLiteral("f")});
    }

    // The replacement keeps the link and the mode of the file it replaces.
    void keepsLinksAndPermissions()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
        const QString real = dir.filePath(QStringLiteral("real/level"));
        QVERIFY(writeFileBytes(real, "old"));
        // 0400 + 0200 + 0040 makes the 0640 expected below. A new file under the common umask 022
        // would get 0644, so a mode that was not carried over shows.
        QVERIFY(QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        const QString link = dir.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(QStringLiteral("real/level"), link));  // relative to the link's folder
        const QString chain = dir.filePath(QStringLiteral("chain"));
        QVERIFY(QFile::link(link, chain));

        QVERIFY(put(chain, "new"));
        // symLinkTarget() goes one step, so both links are checked on their own. Had the new file
        // been renamed onto the chain itself, it would no longer be a link and this would be
        // empty.
        QCOMPARE(QFileInfo(chain).symLinkTarget(), link);
        QCOMPARE(QFileInfo(link).symLinkTarget(), real);
        QCOMPARE(fileBytes(real), QByteArray("new"));
        QCOMPARE(modeOf(real), mode_t(0640));
        QCOMPARE(folderEntries(dir.filePath(QStringLiteral("real"))), QStringList{QStringLiteral("level")});

        // A dangling link gets the file it names.
        const QString dangling = dir.filePath(QStringLiteral("dangling"));
        QVERIFY(QFile::link(QStringLiteral("real/made"), dangling));
        QVERIFY(put(dangling, "made"));
        QCOMPARE(fileBytes(dir.filePath(QStringLiteral("real/made"))), QByteArray("made"));
    }

    // Whatever is not a regular file is refused from its metadata: opening a
    // pipe for writing would block, a device would take the bytes.
    void refusesWhatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("folder") << QStringLiteral("folder") << QByteArray("it is a folder");
        QTest::newRow("named pipe") << QStringLiteral("pipe") << QByteArray("it is not a regular file");
        QTest::newRow("device through a link") << QStringLiteral("device") << QByteArray("it is not a regular file");
        // The path lies one level below a folder that does not exist. A missing file in an
        // existing folder would not do here, as that one is created.
        QTest::newRow("missing folder") << QStringLiteral("missing") << QByteArray("No such file or directory");
    }
    void refusesWhatIsNoRegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, reason);
        QTemporaryDir dir;
        QString path = dir.filePath(kind);
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir(kind));
        else if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
        else
            path = dir.filePath(QStringLiteral("missing/f"));
        // Taken once the obstacle is in place, so that any difference afterwards comes from the
        // refused write.
        const QStringList before = folderEntries(dir.path());
        const gridwright::Status<file_access::WriteError> written = put(path, "bytes");
        QVERIFY(!written);
        QVERIFY2(QByteArray::fromStdString(written.error().text()).contains(reason), written.error().text().c_str());
        QCOMPARE(folderEntries(dir.path()), before);
    }

    // Without a commit the target stays as it was and the temporary file goes.
    void uncommittedWritesLeaveNoTrace()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f"));
        QVERIFY(writeFileBytes(path, "old"));
        {
            AtomicFile file;
            QVERIFY(file.open(local(path)));
            QVERIFY(file.write("new", 3));
            // The target and the temporary file: the listing does show an unfinished write, which
            // gives the one-entry checks their meaning. The closing brace then destroys the file
            // uncommitted.
            QCOMPARE(folderEntries(dir.path()).size(), 2);
        }
        QCOMPARE(fileBytes(path), QByteArray("old"));
        QCOMPARE(folderEntries(dir.path()), QStringList{QStringLiteral("f")});

        AtomicFile file;
        QVERIFY(file.open(local(path)));
        // This object lives until the test ends, so the checks below see the cleanup done by
        // discard(), not by the destructor. A commit after it has to fail and leave the old bytes.
        file.discard();
        QVERIFY(!file.commit());
        QCOMPARE(fileBytes(path), QByteArray("old"));
        QCOMPARE(folderEntries(dir.path()), QStringList{QStringLiteral("f")});
    }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "test_atomic_file.moc"
