// Both programs' options, run as a user would: with no display in the
// environment, so nothing here may start the window.
#include "cli_runner.h"
#include "command_line.h"
#include "gridwright_version.h"

#include <QTest>

// Starts mapsmith and stitchkit with one argument list per row and compares the exit code and both
// output streams with the row's expectations. In the rows, 0 stands for success, 1 for a run that
// failed after its arguments were accepted, and 2 for a usage error. A second pair of functions
// starts no program: it hands argument lists straight to mapsmith's parser and checks that they
// still select the window.
class TestProgramOptions : public QObject {
    Q_OBJECT

private slots:
    // Each row gives program, arguments, exit code, start of standard output and a part of
    // standard error. An empty QByteArray in either of the last two means that the stream must be
    // empty, not that it goes unchecked.
    void options_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("outStart");  // standard output begins with this
        QTest::addColumn<QByteArray>("inErr");     // standard error holds this

        const QString mapsmith = QStringLiteral(MAPSMITH_EXECUTABLE);
        const QString stitchkit = QStringLiteral(STITCHKIT_EXECUTABLE);
        // The version comes from the shared header, so a new release needs no change in the rows
        // below.
        const QByteArray version(gridwright::kVersion);

        QTest::newRow("mapsmith --help") << mapsmith << QStringList{"--help"} << 0 << QByteArray("Usage: mapsmith")
                                         << QByteArray();
        // The newline belongs to the expected start: without it a longer version that merely
        // begins with this one would pass too.
        QTest::newRow("mapsmith --version") << mapsmith << QStringList{"--version"} << 0
                                            << "mapsmith " + version + "\n" << QByteArray();
        QTest::newRow("mapsmith unknown") << mapsmith << QStringList{"--frobnicate"} << 2 << QByteArray()
                                          << QByteArray("mapsmith: unknown option '--frobnicate'");
        // A surplus argument turns even --version into a usage error: nothing may reach standard
        // output, and the code is 2 instead of 0.
        QTest::newRow("mapsmith surplus") << mapsmith << QStringList{"--version", "x"} << 2 << QByteArray()
                                          << QByteArray("--version takes no arguments");

        // The commands' usage errors.
        QTest::newRow("render, one file") << mapsmith << QStringList{"--render", "a.lvl"} << 2 << QByteArray()
                                          << QByteArray("mapsmith: --render takes LEVEL.lvl OUT.png");
        // The files named in the rows with code 2 need not exist, as the arguments are rejected
        // first.
        QTest::newRow("check, no file") << mapsmith << QStringList{"--check"} << 2 << QByteArray()
                                        << QByteArray("mapsmith: --check takes FILE...");
        QTest::newRow("find, nothing to search") << mapsmith << QStringList{"--find", "Spike"} << 2 << QByteArray()
                                                 << QByteArray("mapsmith: --find takes WHAT FILE...");
        QTest::newRow("world, no build file") << mapsmith << QStringList{"--world"} << 2 << QByteArray()
                                              << QByteArray("mapsmith: --world takes BUILDFILE");
        // Two build files get the same message as none, so --world takes exactly one.
        QTest::newRow("world, two build files") << mapsmith << QStringList{"--world", "a.txt", "b.txt"} << 2
                                                << QByteArray() << QByteArray("mapsmith: --world takes BUILDFILE");
        // 9 is the first whole number above the allowed range of 1 to 8, and the message quotes
        // the value as typed.
        QTest::newRow("scale too large") << mapsmith << QStringList{"--render", "a", "b", "--scale", "9"} << 2
                                         << QByteArray() << QByteArray("--scale takes a whole number from 1 to 8, not '9'");
        QTest::newRow("scale without value") << mapsmith << QStringList{"--render", "a", "b", "--scale"} << 2
                                             << QByteArray() << QByteArray("--scale needs a value");
        // The option is known but belongs to another command, so the message names its owner
        // instead of calling it unknown.
        QTest::newRow("option of another command") << mapsmith << QStringList{"--check", "--summary", "a"} << 2
                                                   << QByteArray() << QByteArray("--summary is an option of --render");
        QTest::newRow("two commands") << mapsmith << QStringList{"--dump", "a", "--check", "b"} << 2 << QByteArray()
                                      << QByteArray("--dump and --check cannot be combined");
        // With no command given, --strict is still read as an option and not as the window's level
        // path.
        QTest::newRow("modifier alone") << mapsmith << QStringList{"--strict", "a"} << 2 << QByteArray()
                                        << QByteArray("--strict is an option of --check");
        // After "--" a file may be named like an option.
        QTest::newRow("file named like an option") << mapsmith << QStringList{"--check", "--", "--x.lvl"} << 1
                                                   << QByteArray("--x.lvl: error: No such file or directory\n")
                                                   << QByteArray();

        QTest::newRow("stitchkit --help") << stitchkit << QStringList{"--help"} << 0
                                          << QByteArray("Usage: stitchkit") << QByteArray();
        QTest::newRow("stitchkit --version") << stitchkit << QStringList{"--version"} << 0
                                             << "stitchkit " + version + "\n" << QByteArray();
        // An unknown option that begins with a known one is not taken for it: --help-me gives code
        // 2, not the help text.
        QTest::newRow("stitchkit unknown") << stitchkit << QStringList{"--help-me"} << 2 << QByteArray()
                                           << QByteArray("stitchkit: unknown option '--help-me'");
        // Without an option the window is wanted, and there is no display for it.
        QTest::newRow("stitchkit window, no display") << stitchkit << QStringList{"world.txt"} << 1 << QByteArray()
                                                      << QByteArray("--batch");
        // An empty argument list also asks for the window, so it ends like the row above: code 1
        // and a message that mentions --batch.
        QTest::newRow("stitchkit no argument, no display") << stitchkit << QStringList{} << 1 << QByteArray()
                                                           << QByteArray("--batch");
        // Batch mode is untouched: its argument text is still the build file's path.
        QTest::newRow("stitchkit --batch") << stitchkit << QStringList{"--batch", "--help"} << 1
                                           << QByteArray("Parsing Text...\n") << QByteArray("--help");
    }
    // Checks the exit code first, then standard output, then standard error; a failed check ends
    // the row, and the stream checks print what the program really wrote.
    void options()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, outStart);
        QFETCH(QByteArray, inErr);

        const CliResult result = runWithoutDisplay(program, arguments);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.out.startsWith(outStart), result.out.constData());
        // Every array starts with an empty one, so the check above passes for any output when
        // outStart is empty. This one then demands silence; inErr is handled the same way below.
        if (outStart.isEmpty())
            QCOMPARE(result.out, QByteArray());
        QVERIFY2(result.err.contains(inErr), result.err.constData());
        if (inErr.isEmpty())
            QCOMPARE(result.err, QByteArray());
        // Counting newlines also catches a message without its final newline, which would give 0,
        // and a usage text printed after the message, which would give more than 1.
        if (exitCode == 2)  // a usage error is one line
            QCOMPARE(result.err.count('\n'), 1);
    }

    // Only a first argument that is an option leaves the window's rules.
    void windowKeepsItsArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("path") << QStringList{"level.lvl"};
        // The first argument, "my", is no option, so the later --help does not ask for help and
        // the command stays Window.
        QTest::newRow("option after a path") << QStringList{"my", "--help"};
        QTest::newRow("Qt option first") << QStringList{"-platform", "offscreen", "a.lvl"};
    }
    // Calls the parser directly, since starting the program with these arguments would try to open
    // the window. It checks the chosen command, not what becomes of the arguments.
    void windowKeepsItsArguments()
    {
        QFETCH(QStringList, arguments);
        std::vector<std::string> args;
        for (const QString& argument : arguments)
            args.push_back(argument.toStdString());
        const mapsmith::CommandLine commandLine = mapsmith::parseCommandLine(args);
        QVERIFY(commandLine.ok());
        QCOMPARE(commandLine.command, mapsmith::Command::Window);
    }
};

// The guiless main creates no GUI application, so the test itself needs no display either. The moc
// include has to follow the class, because Q_OBJECT is used in a source file.
QTEST_GUILESS_MAIN(TestProgramOptions)
#include "test_program_options.moc"
