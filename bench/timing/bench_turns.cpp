// Times commands in turns (turns.h), each from its start to its end, and
// prints each one's median in seconds, one a line, in the order given. The
// commands start directly, not through a shell, so that no shell's start is
// part of any time.
//
//   bench_turns RUNS COMMAND [:: COMMAND]...
//   COMMAND: [--stdin FILE] [--stdout FILE] PROGRAM [ARGUMENT]...
//
// A command reads /dev/null and writes to /dev/null unless told otherwise
// (--stdout truncates its file at each run); its errors stay on stderr. A
// command that fails ends the timing.
#include "turns.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Command {
    std::string input = "/dev/null";
    std::string output = "/dev/null";
    std::vector<char*> arguments;  // ends with a null pointer
};

// Splits the arguments at each "::"; false, with a message, when a command is empty.
bool readCommands(int argc, char* argv[], std::vector<Command>& commands)
{
    Command command;
    for (int i = 0; i <= argc; ++i) {
        const bool ends = i == argc || std::strcmp(argv[i], "::") == 0;
        if (!ends) {
            const bool option = command.arguments.empty() && i + 1 < argc;
            if (option && std::strcmp(argv[i], "--stdin") == 0) {
                command.input = argv[++i];
            } else if (option && std::strcmp(argv[i], "--stdout") == 0) {
                command.output = argv[++i];
            } else {
                command.arguments.push_back(argv[i]);
            }
            continue;
        }
        if (command.arguments.empty()) {
            std::fputs("bench_turns: a command names no program\n", stderr);
            return false;
        }
        command.arguments.push_back(nullptr);
        commands.push_back(std::move(command));
        command = Command{};
    }
    return true;
}

// Seconds the command took, or a negative number when it failed.
double timeOnce(const Command& command)
{
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, command.input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, command.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const auto start = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, command.arguments[0], &files, nullptr, command.arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        std::fprintf(stderr, "bench_turns: %s could not start: %s\n", command.arguments[0], std::strerror(spawned));
        return -1;
    }
    int status = 0;
    pid_t ended = 0;
    do {
        ended = waitpid(child, &status, 0);
    } while (ended < 0 && errno == EINTR);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (ended < 0) {
        std::fprintf(stderr, "bench_turns: %s could not be waited for: %s\n", command.arguments[0], std::strerror(errno));
        return -1;
    }
    if (WIFSIGNALED(status)) {
        std::fprintf(stderr, "bench_turns: %s ended by signal %d\n", command.arguments[0], WTERMSIG(status));
        return -1;
    }
    if (WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_turns: %s failed with exit status %d\n", command.arguments[0], WEXITSTATUS(status));
        return -1;
    }
    return seconds;
}

}  // namespace

int main(int argc, char* argv[])
{
    std::vector<Command> commands;
    if (argc < 3 || !readCommands(argc - 2, argv + 2, commands)) {
        std::fputs("usage: bench_turns RUNS [--stdin FILE] [--stdout FILE] PROGRAM [ARGUMENT]... [:: ...]\n", stderr);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const auto medians =
        bench::mediansInTurns(runs, commands.size(), [&commands](std::size_t i) { return timeOnce(commands[i]); });
    if (!medians)
        return 1;
    for (const double seconds : *medians)
        std::printf("%.6f\n", seconds);
    return 0;
}
