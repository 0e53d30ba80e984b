#include "window_run_host.h"

#include "assembler_window.h"
#include "message_boxes.h"
#include "progress_strip.h"

#include <QCoreApplication>
#include <QScreen>

namespace stitchkit {

namespace {

// One frame of the window's screen: painting more often shows nothing new.
qint64 frameMilliseconds(const QWidget& window)
{
    const QScreen* screen = window.screen();
    const qreal hertz = screen ? screen->refreshRate() : 0;
    return hertz >= 1 ? qMax<qint64>(1, qRound64(1000 / hertz)) : 16;
}

QString fromBytes(std::string_view text) { return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

WindowRunHost::WindowRunHost(AssemblerWindow& window, MessageBoxes& boxes)
    : window_(window), boxes_(boxes), frameMilliseconds_(frameMilliseconds(window))
{
    sinceRepaint_.start();
}

void WindowRunHost::appendLog(std::string_view line)
{
    pendingLines_.append(fromBytes(line));
    repaintWhenDue();
}

void WindowRunHost::showProgress(std::uint64_t byteIndex, std::uint64_t length)
{
    // The strip repaints only when the width in pixels changes.
    window_.setBarWidth(progressBarWidth(byteIndex, length, ProgressStrip::kFrameWidth));
    repaintWhenDue();
}

void WindowRunHost::showUsage()
{
    repaintNow();
    boxes_.showUsage(fromBytes(kUsageText));
}

// The box keeps its one text; the names are for the batch mode.
void WindowRunHost::warnMissingParameters(const std::vector<std::string>&)
{
    repaintNow();
    boxes_.showMissingParameters(fromBytes(kMissingParametersText));
}

void WindowRunHost::reportFailure(const Failure& failure)
{
    repaintNow();
    boxes_.showFailure(fromBytes(failure.message));
}

void WindowRunHost::worldWritten(const std::string& path) { appendLog("Wrote " + path); }

void WindowRunHost::repaintNow()
{
    window_.appendLogLines(pendingLines_);
    pendingLines_.clear();
    // Paint only: the run keeps the thread, so clicks and keys wait until it is over.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceRepaint_.restart();
}

void WindowRunHost::repaintWhenDue()
{
    if (sinceRepaint_.elapsed() >= frameMilliseconds_) {
        repaintNow();
    }
}

}  // namespace stitchkit
