#pragma once

#include <thread>
#include <vector>

namespace mapsmith {

// Work Qt does on the window's way to the screen that needs neither the
// window nor the main thread, begun early on threads of its own so that it is
// done by the time the window gets there. Each step is the call Qt makes
// itself, so what the window shows is the same; only the order changes.
//  - The fontconfig configuration, which the first font reads (some
//    milliseconds of files), while QApplication connects to the display.
//  - The session bus, which the accessibility bridge joins as the first
//    child widget shows and the menu bar asks for a global menu, and the
//    image format plugins, which QImageReader loads for the menu bar's
//    extension icon: both while the window builds its controls.
// The threads end before the object does.
class StartWarmUp {
public:
    // Before QApplication is made.
    StartWarmUp();
    ~StartWarmUp();
    StartWarmUp(const StartWarmUp&) = delete;
    StartWarmUp& operator=(const StartWarmUp&) = delete;

    // Once QApplication exists, before the window is made: waits for the
    // font configuration, so that Qt does not read it a second time, and
    // begins the rest.
    void applicationMade();

private:
    void start(void (*step)());
    void joinAll();

    std::vector<std::thread> threads_;
};

}  // namespace mapsmith
