/*
 * Turns the arguments after the program name into one CommandLine and holds the help and version
 * texts. A table gives each command's option, its value in Command and how many files it takes;
 * Parser walks the arguments once, collecting files and settings, and only then checks them
 * against the command found. That late check lets "--scale 2" stand before or after "--render".
 * The first error ends the walk, and the caller gets a result that carries that error and defaults
 * for everything else.
 */
#include "command_line.h"

#include "gridwright_version.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace mapsmith {

namespace {

// One row of the command table. Both file counts are inclusive, so equal counts ask for exactly
// that many.
struct CommandOption {
    std::string_view name;
    Command command;
    std::size_t leastFiles;
    std::size_t mostFiles;
    std::string_view files;  // how the usage error names them
};

// The largest std::size_t, so that "count > mostFiles" can never hold and the command has no upper
// limit.
constexpr std::size_t kAny = static_cast<std::size_t>(-1);

// The option's lookup, the name shown in errors and the check of the file count all read this
// table. For Find the search text counts as a file, hence at least 2: "--find Brick a.lvl" gives
// the files "Brick" and "a.lvl".
constexpr std::array kCommands{
    CommandOption{"--world", Command::World, 1, 1, "BUILDFILE"},
    CommandOption{"--help", Command::Help, 0, 0, ""},
    CommandOption{"--version", Command::Version, 0, 0, ""},
    CommandOption{"--render", Command::Render, 2, 2, "LEVEL.lvl OUT.png"},
    CommandOption{"--render-world", Command::RenderWorld, 2, 2, "WORLD.dat OUT.png"},
    CommandOption{"--check", Command::Check, 1, kAny, "FILE..."},
    CommandOption{"--find", Command::Find, 2, kAny, "WHAT FILE..."},
    CommandOption{"--dump", Command::Dump, 1, 1, "LEVEL.lvl"},
    CommandOption{"--from-json", Command::FromJson, 2, 2, "IN.json OUT.lvl"},
};

// True for a bare "--" too; a single dash, as in "-x", makes a file argument.
bool isOption(std::string_view argument) { return argument.starts_with("--"); }

// Reads the whole of `text` as a decimal number within both limits, or gives nothing. With 1 to 8,
// "8" gives 8, while "9", "8x", "+8", " 8" and an empty text are all turned down.
std::optional<int> wholeNumber(std::string_view text, int lowest, int highest)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character that is no digit, so the end must be
    // compared as well: "8x" parses as 8 but ends one character early. A number too large for an
    // int comes back as an error.
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// Holds the state of one parse. It keeps a reference to the arguments, which must outlive it, and
// run() is meant to be called once, since the files and settings it gathers are not cleared.
class Parser {
public:
    explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    CommandLine run()
    {
        // Without a leading option the result is the default one: the Window command with an empty
        // `files`. The arguments are not copied into it, so the caller has to take the path from
        // its own list.
        if (arguments_.empty() || !isOption(arguments_.front()))
            return {};
        bool optionsEnded = false;
        // `next_` is a member because value() moves it on when an option's value is the following
        // argument; the loop's own step then passes over that value.
        for (next_ = 0; next_ < arguments_.size() && result_.ok(); ++next_) {
            const std::string& argument = arguments_[next_];
            if (optionsEnded || !isOption(argument))
                result_.files.push_back(argument);
            else if (argument == "--")
                optionsEnded = true;
            else
                option(argument);
        }
        if (result_.ok())
            finish();
        // A refused line gives up all it had gathered, so the command reads Window again. Callers
        // must look at ok() before they act on the command.
        if (!result_.ok()) {
            CommandLine refused;
            refused.error = result_.error;
            return refused;
        }
        return result_;
    }

private:
    void refuse(std::string text)
    {
        // Only the first error is kept; a later one never replaces it.
        if (result_.ok())
            result_.error = std::move(text);
    }

    // "--name VALUE" or "--name=VALUE".
    std::optional<std::string> value(std::string_view name, std::string_view argument)
    {
        // The argument has passed named(), so a longer one has "=" right after the name:
        // "--scale=3" yields "3" and "--scale=" an empty text, which wholeNumber() then refuses.
        if (argument.size() > name.size())
            return std::string(argument.substr(name.size() + 1));
        if (next_ + 1 >= arguments_.size()) {
            refuse(std::string(name) + " needs a value");
            return std::nullopt;
        }
        // The next argument is taken whatever it looks like: in "--scale --grid" the value is
        // "--grid", which is then refused as a number.
        return arguments_[++next_];
    }

    // Matches the bare name or the name followed by "=", so "--scales" is not taken for "--scale".
    // The length is tested before the character at that position is read.
    static bool named(std::string_view argument, std::string_view name)
    {
        return argument == name || (argument.starts_with(name) && argument.size() > name.size() &&
                                    argument[name.size()] == '=');
    }

    // An option that belongs to one command; checked once the command is known.
    void modifier(std::string_view name, Command owner) { modifierOwners_.push_back({std::string(name), owner}); }

    // Handles one argument that starts with "--": first as a command, then as a setting. Command
    // names must match exactly, so "--world=FILE" ends up as an unknown option. A setting given
    // twice keeps its last value.
    void option(const std::string& argument)
    {
        for (const CommandOption& candidate : kCommands) {
            if (argument != candidate.name)
                continue;
            // One command per line, even when the same one is repeated.
            if (command_) {
                refuse(std::string(command_->name) + " and " + argument + " cannot be combined");
                return;
            }
            // The pointer goes into the constant table, so it stays valid for the whole parse.
            command_ = &candidate;
            result_.command = candidate.command;
            return;
        }
        if (named(argument, "--scale")) {
            modifier("--scale", Command::Render);
            if (const auto text = value("--scale", argument)) {
                const auto scale = wholeNumber(*text, 1, kMaxScale);
                if (!scale)
                    refuse("--scale takes a whole number from 1 to " + std::to_string(kMaxScale) + ", not '" + *text +
                           "'");
                else
                    result_.scale = *scale;
            }
        } else if (named(argument, "--columns")) {
            modifier("--columns", Command::RenderWorld);
            if (const auto text = value("--columns", argument)) {
                const auto columns = wholeNumber(*text, 1, kMaxColumns);
                if (!columns)
                    refuse("--columns takes a whole number from 1 to " + std::to_string(kMaxColumns) + ", not '" +
                           *text + "'");
                else
                    result_.columns = *columns;
            }
        } else if (argument == "--summary") {
            modifier("--summary", Command::Render);
            result_.summary = true;
        } else if (argument == "--grid") {
            modifier("--grid", Command::Render);
            result_.grid = true;
        } else if (argument == "--strict") {
            modifier("--strict", Command::Check);
            result_.strict = true;
        } else {
            refuse("unknown option '" + argument + "'");
        }
    }

    // Finds the option text for a command. Window has no row and gives an empty text, so a
    // setting's owner must be a command from the table.
    static std::string_view commandName(Command command)
    {
        for (const CommandOption& candidate : kCommands) {
            if (candidate.command == command)
                return candidate.name;
        }
        return {};
    }

    // The checks that need the whole line. Settings come before the missing command, so "--scale
    // 2" alone reports that --scale is an option of --render, which says more than "no command
    // given".
    void finish()
    {
        for (const auto& [name, owner] : modifierOwners_) {
            if (result_.command != owner) {
                refuse(name + " is an option of " + std::string(commandName(owner)));
                return;
            }
        }
        if (!command_) {
            refuse("no command given");
            return;
        }
        const std::size_t count = result_.files.size();
        if (count < command_->leastFiles || count > command_->mostFiles) {
            // A command without files has an empty `files` text in the table, so it needs a
            // wording of its own.
            if (command_->mostFiles == 0)
                refuse(std::string(command_->name) + " takes no arguments");
            else
                refuse(std::string(command_->name) + " takes " + std::string(command_->files));
        }
    }

    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
    CommandLine result_;
    const CommandOption* command_ = nullptr;
    std::vector<std::pair<std::string, Command>> modifierOwners_;
};

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) { return Parser(arguments).run(); }

std::string helpText()
{
    // The ranges, defaults and exit statuses are written out by hand here. A change to kMaxScale,
    // kMaxColumns, a default in CommandLine or the command table must be repeated in this text.
    return "Usage: mapsmith [FILE]\n"
           "       mapsmith --world BUILDFILE\n"
           "       mapsmith --render LEVEL.lvl OUT.png [--scale N] [--summary] [--grid]\n"
           "       mapsmith --render-world WORLD.dat OUT.png [--columns C]\n"
           "       mapsmith --check [--strict] FILE...\n"
           "       mapsmith --find WHAT FILE...\n"
           "       mapsmith --dump LEVEL.lvl\n"
           "       mapsmith --from-json IN.json OUT.lvl\n"
           "       mapsmith --help | --version\n"
           "\n"
           "Edits one level of the game: a grid of 30 by 18 tiles in a fixed window.\n"
           "Without an option the window opens, with FILE when one is given; the\n"
           "arguments are joined by single blanks into its path; a FILE that holds\n"
           "the line \"[levels]\" and is no level file opens as a world. The commands\n"
           "below need no display.\n"
           "\n"
           "  --world BUILDFILE           open the window with every level the build\n"
           "                              file lists, and the world panel\n"
           "  --render LEVEL.lvl OUT.png  draw the 480 x 288 map as the window shows it\n"
           "      --scale N               each pixel an N x N block (1 to 8, default 1)\n"
           "      --summary               add the link overlays of the SUM view\n"
           "      --grid                  draw lines between the cells\n"
           "  --render-world WORLD.dat OUT.png\n"
           "                              draw every level of a world file, each with\n"
           "                              its index and name under it\n"
           "      --columns C             levels in each row (1 to 64, default 4)\n"
           "  --check FILE...             report each level that cannot be loaded or\n"
           "                              whose length is not 32 + its stream length\n"
           "                              field (FILE: error: REASON), or that holds\n"
           "                              what the editor never writes (FILE: warning:\n"
           "                              X, Y: PROBLEM)\n"
           "      --strict                count warnings as errors\n"
           "  --find WHAT FILE...         print FILE:X:Y: DESCRIPTION for each cell that\n"
           "                              WHAT names: a tile (\"Blind Monster\") and any\n"
           "                              of its parameters as the status line words\n"
           "                              them (\"Button timer 0\", \"Brick off\"); a\n"
           "                              build file's levels as it lists them\n"
           "  --dump LEVEL.lvl            print the level as JSON, one cell per line;\n"
           "                              a Button saved without targets has \"targets\": []\n"
           "  --from-json IN.json OUT.lvl write the level that the JSON describes\n"
           "  --help                      print this text and exit\n"
           "  --version                   print the version and exit\n"
           "\n"
           "An output that is the command's own input (also through a link) is\n"
           "refused and left unchanged.\n"
           "\n"
           "Exit status: 0 on success, 1 on a failure (for --check: a file has an\n"
           "error), 2 for a usage error; --find gives 0 when it found something,\n"
           "1 when nothing, 2 on an error.\n";
}

std::string versionText() { return std::string("mapsmith ") + gridwright::kVersion + "\n"; }

}  // namespace mapsmith
