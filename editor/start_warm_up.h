#pragma once

#include <latch>
#include <thread>
#include <vector>

namespace mapsmith {

// Work Qt does on the window's way to the screen that needs neither the
// window nor the main thread, taken in advance on threads of its own so that
// it is done by the time the window gets there. Each step is the call Qt
// makes itself, so what the window shows is the same; only the order changes.
//  - The fontconfig configuration, which the first font reads (some
//    milliseconds of files), while QApplication connects to the display.
//  - Once QApplication exists, while the window builds its controls: the
//    session bus, which the accessibility bridge joins at the first change of
//    a control and the menu bar asks for a global menu, and the image format
//    plugins, which QImageReader loads for the menu bar's extension icon.
// The threads begin at once, so that they are running when the application
// is made; they end before the object does.
class StartWarmUp {
public:
    // Before QApplication is made.
    StartWarmUp();
    ~StartWarmUp();
    StartWarmUp(const StartWarmUp&) = delete;
    StartWarmUp& operator=(const StartWarmUp&) = delete;

    // Once QApplication exists, before the window is made: lets the second
    // steps go, and returns once the font configuration is read, so that Qt
    // does not read it a second time.
    void applicationMade();

private:
    // False when no thread could be made: Qt then takes the steps itself.
    template <typename Steps>
    bool start(Steps steps);
    // Lets the waiting threads go, to their second steps or, without an
    // application, to their end.
    void release(bool withApplication);

    std::latch fontsRead_{1};
    std::latch released_{1};
    bool isReleased_ = false;
    // Written before the release, read by the threads after it.
    bool withApplication_ = false;
    bool joinsSessionBus_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace mapsmith
