#pragma once

#include "assembly_run.h"

#include <QElapsedTimer>
#include <QStringList>

namespace stitchkit {

class AssemblerWindow;
class MessageBoxes;

// Shows a run in the window. Painting costs far more than copying a small
// level, so the log and the bar are repainted at most once a frame: log
// lines wait in a list until then, and the bar changes only when its width
// in pixels does.
class WindowRunHost : public RunHost {
public:
    WindowRunHost(AssemblerWindow& window, MessageBoxes& boxes);

    void appendLog(std::string_view line) override;
    void showProgress(std::uint64_t byteIndex, std::uint64_t length) override;
    void showUsage() override;
    void warnMissingParameters(const std::vector<std::string>& names) override;
    void reportFailure(const Failure& failure) override;
    // "Wrote PATH" ends the log, as in batch mode.
    void worldWritten(const std::string& path) override;

    // Puts everything waiting on the screen; called at the end of the run.
    void repaintNow();

private:
    void repaintWhenDue();

    AssemblerWindow& window_;
    MessageBoxes& boxes_;
    QStringList pendingLines_;
    const qint64 frameMilliseconds_;
    QElapsedTimer sinceRepaint_;
};

}  // namespace stitchkit
