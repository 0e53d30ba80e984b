#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

namespace mapsmith {

// When to write a recovery copy: once the edits have settled for a moment,
// and no later than a longer while after the first edit not yet kept, so
// that a long run of edits is kept too.
class RecoverySchedule : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kSettleTime{2000};
    static constexpr std::chrono::milliseconds kLongestWait{30000};

    explicit RecoverySchedule(QObject* parent = nullptr, std::chrono::milliseconds settleTime = kSettleTime,
                              std::chrono::milliseconds longestWait = kLongestWait);

    // An edit was made: a copy is due after it settles.
    void noteEdit();
    // Nothing is due any more (the level was saved or its edits discarded).
    void cancel();
    bool isPending() const { return settle_.isActive() || longest_.isActive(); }

signals:
    void due();

private:
    void fire();

    QTimer settle_;
    QTimer longest_;
};

}  // namespace mapsmith
