#pragma once

#include <string>

namespace stitchkit {

// What the first argument asks for. Anything that is not an option ("--...")
// starts the window with the arguments as the build file's path.
enum class StartMode {
    Window,
    Batch,          // "--batch": the run without a window
    List,           // "--list": what a world file holds
    Extract,        // "--extract": a world file taken apart into level files and a build file
    Help,           // "--help"
    Version,        // "--version"
    UnknownOption,  // any other "--..." first argument
};

StartMode startMode(int argc, const char* const* argv);

// "--batch" as the first argument runs the assembly without a window.
bool isBatchMode(int argc, const char* const* argv);

// What follows "--batch": "--check" first asks for the level check; the
// rest is the argument text.
struct BatchArguments {
    bool checkLevels = false;
    std::string buildFile;
};
BatchArguments batchArguments(int argc, const char* const* argv);

// The argument text: the arguments from `first` on, joined by single
// blanks, so that a path with blanks may be given unquoted. No quotes are
// removed and nothing else is changed.
std::string argumentText(int argc, const char* const* argv, int first);

// The texts printed on standard output for "--help" and "--version".
std::string helpText();
std::string versionText();

// The one-line report of an option the program does not know.
std::string unknownOptionText(const std::string& option);

// Whether the window has somewhere to appear: a display in the environment,
// a platform chosen by the user (QT_QPA_PLATFORM or -platform), so that
// starting Qt without one would not abort with its own obscure message.
bool windowCanOpen(int argc, const char* const* argv);

// The report when it cannot, pointing to the batch mode.
std::string noDisplayText();

}  // namespace stitchkit
