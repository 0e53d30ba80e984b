// Times each program given from its start to its first window mapped on the
// X server at $DISPLAY: it starts the program and waits for the server to
// announce the map of a new top-level window, then ends the program. The
// programs take turns (bench/timing/turns.h). Prints each program's median
// and each one's ratio to the first's.
//
//   bench_start RUNS ANCHOR PROGRAM...
#include "turns.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// How long a program may take to show a window before it counts as showing none.
constexpr auto kLongestStart = std::chrono::seconds(10);

// Milliseconds from the start of `program` to the map of its first window;
// negative when it ended first, could not start, or showed no window in time.
double startToWindow(xcb_connection_t* connection, const char* program)
{
    char* const argv[] = {const_cast<char*>(program), nullptr};
    const auto start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program, nullptr, nullptr, argv, environ) != 0)
        return -1;
    double elapsed = -1;
    int status = 0;
    bool ended = false;
    pollfd server{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (!ended && Clock::now() - start < kLongestStart) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection))
                break;
            // Short waits, so that a program that ends without a window is seen.
            poll(&server, 1, 5);
            ended = waitpid(child, &status, WNOHANG) == child;
            continue;
        }
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        std::free(event);
        if (mapped) {
            elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
    }
    if (!ended) {
        kill(child, SIGTERM);
        waitpid(child, &status, 0);
    }
    // Whatever the ending program's windows announce belongs to no run.
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
        std::free(event);
    return elapsed;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fputs("usage: bench_start RUNS ANCHOR PROGRAM...\n", stderr);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("bench_start: no X server at $DISPLAY\n", stderr);
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection);

    char** const programs = argv + 2;
    const auto medians = bench::mediansInTurns(runs, static_cast<std::size_t>(argc - 2), [&](std::size_t i) {
        const double time = startToWindow(connection, programs[i]);
        if (time < 0)
            std::fprintf(stderr, "bench_start: %s showed no window (it ended, or took over %lld s)\n", programs[i],
                         static_cast<long long>(kLongestStart.count()));
        return time;
    });
    if (!medians)
        return 1;
    for (std::size_t i = 0; i < medians->size(); ++i)
        std::printf("%s\t%.3f\t%.3f\n", programs[i], (*medians)[i], (*medians)[i] / medians->front());
    xcb_disconnect(connection);
    return 0;
}
