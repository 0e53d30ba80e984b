// mapsmith: the commands that need no Qt run here; the window and the
// pictures are programs of their own (main.cpp, render_main.cpp), started in
// this process's place with the arguments unchanged.
#include "command_line.h"
#include "helper_program.h"
#include "program_choice.h"
#include "run_command.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    using namespace mapsmith;
    const CommandLine commandLine = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    const Program program = programFor(commandLine);
    if (program == Program::Launcher)
        return runCommand(commandLine, stdout, stderr);
    const char* helper = program == Program::Window ? kWindowProgramName : kPictureProgramName;
    std::fprintf(stderr, "mapsmith: %s\n", gridwright::startHelperProgram(helper, argv).text().c_str());
    return 1;
}
