/*
 * Sorts the command line into a start mode and supplies the texts that go with it. startMode()
 * judges the first argument alone; batchArguments() and argumentText() then gather what follows it
 * into one string. Nothing here prints or exits: the help, version and error texts are returned
 * with their final newline already in them. Only windowCanOpen() looks beyond the arguments, at
 * the environment.
 */
#include "command_line.h"

#include "gridwright_version.h"

#include <cstdlib>
#include <string_view>

namespace stitchkit {

namespace {

// A variable that is set but empty counts as not set, so "DISPLAY=" does not pass for a display.
bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

}  // namespace

StartMode startMode(int argc, const char* const* argv)
{
    // Without this, argv[1] would be the null pointer that ends the vector, and a string_view must
    // not be built from one.
    if (argc < 2)
        return StartMode::Window;
    const std::string_view first = argv[1];
    if (first == "--batch")
        return StartMode::Batch;
    if (first == "--list")
        return StartMode::List;
    if (first == "--extract")
        return StartMode::Extract;
    if (first == "--help")
        return StartMode::Help;
    if (first == "--version")
        return StartMode::Version;
    // Has to come after the exact matches, which also start with two dashes. "--Batch",
    // "--batch=x" and a bare "--" end up here, while "-platform" has a single dash and goes on to
    // the window.
    if (first.starts_with("--"))
        return StartMode::UnknownOption;
    return StartMode::Window;
}

bool isBatchMode(int argc, const char* const* argv) { return startMode(argc, argv) == StartMode::Batch; }

BatchArguments batchArguments(int argc, const char* const* argv)
{
    // "--check" counts only directly after "--batch". "--batch --check my world.txt" gives true
    // and "my world.txt" (from index 3), but "--batch my.txt --check" gives false and the path
    // "my.txt --check".
    const bool check = argc > 2 && std::string_view(argv[2]) == "--check";
    return {check, argumentText(argc, argv, check ? 3 : 2)};
}

std::string argumentText(int argc, const char* const* argv, int first)
{
    std::string text;
    // With `first` at or past argc the loop does not run and the text is empty, which is how a
    // missing path shows.
    for (int i = first; i < argc; ++i) {
        if (i > first) {
            text += ' ';
        }
        text += argv[i];
    }
    return text;
}

std::string helpText()
{
    return "Usage: stitchkit BUILDFILE\n"
           "       stitchkit --batch [--check] BUILDFILE\n"
           "       stitchkit --list WORLDFILE\n"
           "       stitchkit --extract WORLDFILE DIR\n"
           "       stitchkit --help | --version\n"
           "\n"
           "Stitches the level files that a build file lists into one world file.\n"
           "\n"
           "  BUILDFILE          run in a window that logs each step; the arguments are\n"
           "                     joined by single blanks into the build file's path\n"
           "  --batch BUILDFILE  the same run without a window or display: the log on\n"
           "                     standard output, warnings and errors on standard error\n"
           "  --check            with --batch: check every listed level first; a level\n"
           "                     that cannot be loaded, or whose length disagrees with\n"
           "                     its stream length field, stops the run before anything\n"
           "                     is written; other findings are warnings\n"
           "  --list WORLDFILE   print a world file's header and, for each level, its\n"
           "                     index, name and size in bytes, separated by tabs\n"
           "  --extract WORLDFILE DIR\n"
           "                     write each level of the world as DIR/001.lvl, 002.lvl, ...\n"
           "                     and a build file DIR/world.txt that stitches them into\n"
           "                     the same world (DIR/world.dat); DIR must be new or empty,\n"
           "                     and a damaged world leaves nothing behind\n"
           "  --help             print this text and exit\n"
           "  --version          print the version and exit\n"
           "\n"
           "Exit status: 0 on success, 1 on a failure, 2 for a usage error.\n";
}

std::string versionText() { return std::string("stitchkit ") + gridwright::kVersion + "\n"; }

std::string unknownOptionText(const std::string& option)
{
    return "stitchkit: unknown option '" + option + "' (see stitchkit --help)\n";
}

bool windowCanOpen(int argc, const char* const* argv)
{
    // One of these is enough; whether the display it names can be reached is not tried.
    if (isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"))
        return true;
    // Qt takes its platform option with one dash or two.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform")
            return true;
    }
    return false;
}

std::string noDisplayText()
{
    return "stitchkit: no display to open the window on; run 'stitchkit --batch BUILDFILE' to stitch without one\n";
}

}  // namespace stitchkit
