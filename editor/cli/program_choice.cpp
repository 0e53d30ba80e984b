/*
 * Maps a parsed command line to the program that runs it.
 */
#include "program_choice.h"

namespace mapsmith {

Program programFor(const CommandLine& commandLine)
{
    if (!commandLine.ok())
        return Program::Launcher;
    switch (commandLine.command) {
    case Command::Window:
    case Command::World:
        return Program::Window;
    case Command::Render:
    case Command::RenderWorld:
        return Program::Pictures;
    // Named instead of left to a default, so that a compiler can warn about a Command added
    // without a choice.
    case Command::Help:
    case Command::Version:
    case Command::Check:
    case Command::Find:
    case Command::Dump:
    case Command::FromJson:
        break;
    }
    return Program::Launcher;
}

}  // namespace mapsmith
