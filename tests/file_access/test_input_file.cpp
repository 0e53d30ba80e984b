/*
 * Checks readFileBytes() from two sides: paths it must refuse, compared with the exact reason, and
 * regular files whose bytes it returns up to a limit together with their full size. The rows come
 * from the _data functions, and each row builds its file or obstacle in a fresh temporary folder.
 * The refusals also compare the folder's listing before and after, since reading must change
 * nothing there.
 */
#include "input_file.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using file_access::FileBytes;
using file_access::readFileBytes;

namespace {

std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

// The one reader of both programs: what it refuses, and how it cuts a file
// at the limit while still telling its whole length.
class TestInputFile : public QObject {
    Q_OBJECT

private slots:
    void refusesWhatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("folder") << QStringLiteral("folder") << QByteArray("it is a folder");
        // Opening a pipe for reading normally blocks until a writer comes, and none does here: a
        // reader that simply opened it would hang the test.
        QTest::newRow("named pipe, never waited for") << QStringLiteral("pipe") << QByteArray("it is not a regular file");
        // The link leads to /dev/zero, which never ends. A reader relying on the limit alone would
        // return 100 zero bytes instead of an error.
        QTest::newRow("device through a link") << QStringLiteral("device") << QByteArray("it is not a regular file");
        QTest::newRow("missing") << QStringLiteral("missing") << QByteArray("No such file or directory");
        QTest::newRow("empty path") << QString() << QByteArray("No such file or directory");
    }
    void refusesWhatIsNoRegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, reason);
        QTemporaryDir dir;
        // The empty path has to bypass filePath(), which would turn an empty name into the
        // temporary folder itself and so test the folder case again.
        const QString path = kind.isEmpty() ? QString() : dir.filePath(kind);
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir(kind));
        else if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        const QStringList before = mapsmith::test::folderEntries(dir.path());
        const gridwright::Result<FileBytes> read = readFileBytes(local(path), 100);
        QVERIFY(!read);
        QCOMPARE(QByteArray::fromStdString(read.error()), reason);
        QCOMPARE(mapsmith::test::folderEntries(dir.path()), before);
    }

    void zeroByteInPathIsRefused()
    {
        // The length is given because the literal would otherwise end at its zero byte: 13
        // characters of path, the zero and the x make 15. Cut at the zero, the path would name a
        // different file, one that many systems have.
        const gridwright::Result<FileBytes> read = readFileBytes(std::string("/etc/hostname\0x", 15), 100);
        QVERIFY(!read);
        QCOMPARE(QByteArray::fromStdString(read.error()), QByteArray("the name contains a zero byte"));
    }

    void readsUpToTheLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("limit");
        QTest::newRow("empty") << 0 << 100;
        QTest::newRow("below the limit") << 99 << 100;
        QTest::newRow("at the limit") << 100 << 100;
        // One byte more than the row above: 100 bytes come back, but fileSize says 101, which is
        // how a caller can tell that the file was cut.
        QTest::newRow("cut at the limit") << 101 << 100;
        QTest::newRow("larger than the first chunk") << 20000 << 30000;
        QTest::newRow("cut far beyond the first chunk") << 50000 << 30000;
    }
    void readsUpToTheLimit()
    {
        QFETCH(int, size);
        QFETCH(int, limit);
        QTemporaryDir dir;
        QByteArray bytes(size, '\0');
        // The values wrap at 256: i = 36 stores 252, i = 37 gives 259 and stores 3. As 7 is odd,
        // all 256 byte values occur before the pattern repeats, zero among them.
        for (int i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(i * 7);
        const QString path = dir.filePath(QStringLiteral("f"));
        QVERIFY(mapsmith::test::writeFileBytes(path, bytes));
        const gridwright::Result<FileBytes> read = readFileBytes(local(path), static_cast<std::uint64_t>(limit));
        QVERIFY(read);
        QCOMPARE(read->fileSize, static_cast<std::uint64_t>(size));
        // left() returns everything when the limit exceeds the size, so one comparison serves both
        // whole and cut files.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(read->bytes.data()), static_cast<qsizetype>(read->bytes.size())),
                 bytes.left(limit));
    }
};

QTEST_GUILESS_MAIN(TestInputFile)
#include "test_input_file.moc"
