/*
 * Runs two single-shot timers that both end in fire(): each edit restarts the first but not the
 * second.
 */
#include "recovery_schedule.h"

namespace mapsmith {

RecoverySchedule::RecoverySchedule(QObject* parent, std::chrono::milliseconds settleTime,
                                   std::chrono::milliseconds longestWait)
    : QObject(parent)
{
    settle_.setSingleShot(true);
    settle_.setInterval(settleTime);
    longest_.setSingleShot(true);
    longest_.setInterval(longestWait);
    connect(&settle_, &QTimer::timeout, this, &RecoverySchedule::fire);
    connect(&longest_, &QTimer::timeout, this, &RecoverySchedule::fire);
}

void RecoverySchedule::noteEdit()
{
    settle_.start();
    // With the default times, an edit every second keeps pushing settle_ back, yet longest_ fires
    // 30 seconds after the first.
    if (!longest_.isActive())
        longest_.start();
}

void RecoverySchedule::cancel()
{
    settle_.stop();
    longest_.stop();
}

void RecoverySchedule::fire()
{
    // Stops the other timer, so one run of edits gives one signal.
    cancel();
    emit due();
}

}  // namespace mapsmith
