// Both programs replace their output through the atomic writer. Each fault
// is injected where it really happens (a preloaded shim failing write,
// fsync, rename; a tmpfs that is full), and each must leave the previous
// file byte for byte as it was, with no temporary file beside it and the
// reason in the report.
#include "program_run.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using mapsmith::test::fileBytes;
using mapsmith::test::folderEntries;
using mapsmith::test::ProgramResult;
using mapsmith::test::writeFileBytes;

// One program writing `target`: mapsmith's Save As of an edited level that
// was last saved as "earlier.lvl", or a stitchkit batch run whose build file
// (in `sources`) names it. The level files and the build
// file live in `sources`, so that only the target's folder sees the fault.
class Program {
public:
    Program(const QString& name, const QString& sources) : name_(name), sources_(sources) {}

    void prepare(const QString& target) const
    {
        if (name_ != QLatin1String("stitchkit"))
            return;
        writeFileBytes(sources_ + QStringLiteral("/a.lvl"), QByteArray(3000, 'a'));
        writeFileBytes(sources_ + QStringLiteral("/b.lvl"), QByteArray(5000, 'b'));
        // The output is named relative to the build file's folder.
        const QString output = QDir(sources_).relativeFilePath(target);
        writeFileBytes(sources_ + QStringLiteral("/w.txt"),
                       "name=N\nnlevels=2\ndiff=1\noutput=" + QFile::encodeName(output) + "\n[levels]\na.lvl\nb.lvl\n");
    }

    ProgramResult run(const QString& target, const QString& fault, const QString& faultDir) const
    {
        prepare(target);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!fault.isEmpty()) {
            environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(WRITE_FAULT_SHIM));
            environment.insert(QStringLiteral("GRIDWRIGHT_FAULT"), fault);
            environment.insert(QStringLiteral("GRIDWRIGHT_FAULT_DIR"), faultDir);
            // The sanitizer runtime would insist on being preloaded first.
            environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:verify_asan_link_order=0"));
        }
        if (name_ == QLatin1String("stitchkit"))
            return mapsmith::test::runProgram(QStringLiteral(STITCHKIT_EXECUTABLE),
                                              {QStringLiteral("--batch"), sources_ + QStringLiteral("/w.txt")},
                                              {QString(), environment});
        return mapsmith::test::runProgram(QStringLiteral(SAVE_LEVEL_PROBE), {target, QStringLiteral("earlier.lvl")},
                                          {QString(), environment});
    }

private:
    QString name_;
    QString sources_;
};

// What the mapsmith user sees after a failed save: the box with the file and
// the reason, the level still marked modified, its file name as before.
void checkFailedSave(const ProgramResult& result, const QString& target, const QByteArray& reason)
{
    QCOMPARE(result.err, "Could not save " + QFile::encodeName(target) + ":\n" + reason + "\n");
    QCOMPARE(result.out, QByteArray("modified=1 file=earlier.lvl\n"));
}

const QByteArray kOldBytes = "the previous file, which must survive";

}  // namespace

class TestReplacementFaults : public QObject {
    Q_OBJECT

private slots:
    void faults_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("reason");  // empty: the replacement succeeds
        struct Fault {
            const char* name;
            const char* shim;
            QByteArray reason;
        };
        const Fault faults[] = {
            {"ENOSPC on the first write", "write1", "No space left on device"},
            {"ENOSPC on the second write", "write2", "No space left on device"},
            {"short writes are retried", "short", {}},
            {"EIO on fsync", "fsync", "Input/output error"},
            {"EIO on rename", "rename", "Input/output error"},
            {"EIO on the folder's fsync", "dirsync", "Input/output error"},
        };
        for (const char* program : {"mapsmith", "stitchkit"}) {
            for (const Fault& fault : faults) {
                QTest::addRow("%s: %s", program, fault.name) << program << fault.shim << fault.reason;
            }
        }
    }
    void faults()
    {
        QFETCH(QString, program);
        QFETCH(QString, fault);
        QFETCH(QByteArray, reason);

        QTemporaryDir sources;
        QTemporaryDir reference;
        QTemporaryDir folder;
        const Program writer(program, sources.path());
        const ProgramResult clean = writer.run(reference.filePath(QStringLiteral("out")), {}, {});
        QCOMPARE(clean.exitCode, 0);
        const QByteArray newBytes = fileBytes(reference.filePath(QStringLiteral("out")));
        QVERIFY(newBytes.size() > 100);

        const QString target = folder.filePath(QStringLiteral("out"));
        QVERIFY(writeFileBytes(target, kOldBytes));
        const ProgramResult result = writer.run(target, fault, QFileInfo(folder.path()).canonicalFilePath());
        QVERIFY2(result.err.contains(reason), result.err.constData());
        QCOMPARE(folderEntries(folder.path()), QStringList{QStringLiteral("out")});
        const bool mapsmith = program == QLatin1String("mapsmith");
        if (reason.isEmpty()) {
            if (mapsmith)
                QCOMPARE(result.out, "modified=0 file=" + QFile::encodeName(target) + "\n");
            QCOMPARE(result.exitCode, 0);
            QVERIFY(fileBytes(target) == newBytes);
            return;
        }
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(fileBytes(target), kOldBytes);
        if (mapsmith)
            checkFailedSave(result, target, reason);
    }

    // A real full disk: a tmpfs of 64 KiB, filled up.
    void fullDisk_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("mapsmith") << QStringLiteral("mapsmith");
        QTest::newRow("stitchkit") << QStringLiteral("stitchkit");
    }
    void fullDisk()
    {
        QFETCH(QString, program);
        QTemporaryDir sources;
        QTemporaryDir mountPoint;
        QProcess mount;
        mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=64k"), QStringLiteral("tmpfs"), mountPoint.path()});
        if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
            QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs here: ") +
                             QString::fromLocal8Bit(mount.readAllStandardError()).trimmed()));
        const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {mountPoint.path()}); });

        const QString target = mountPoint.filePath(QStringLiteral("out"));
        QVERIFY(writeFileBytes(target, kOldBytes));
        {
            // Fill what is left, down to the last byte.
            QFile filler(mountPoint.filePath(QStringLiteral("filler")));
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size()) {
            }
            while (filler.write("f", 1) == 1) {
            }
        }
        const ProgramResult result = Program(program, sources.path()).run(target, {}, {});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains("No space left on device"), result.err.constData());
        QCOMPARE(fileBytes(target), kOldBytes);
        QCOMPARE(folderEntries(mountPoint.path()), (QStringList{QStringLiteral("filler"), QStringLiteral("out")}));
        if (program == QLatin1String("mapsmith"))
            checkFailedSave(result, target, "No space left on device");
    }
};

QTEST_GUILESS_MAIN(TestReplacementFaults)
#include "test_replacement_faults.moc"
