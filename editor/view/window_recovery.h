#pragma once

#include "recovery_keeper.h"
#include "recovery_store.h"

#include <QObject>

#include <map>
#include <memory>

namespace mapsmith {

class MainWindow;

// The window's recovery copies: the store of this session, the keeper of
// every level open in the window and the question about copies an ended program left.
// Made once the window exists; a normal end (this object's) removes the
// session's copies.
class WindowRecovery {
public:
    // `questions` default to message boxes over the window.
    explicit WindowRecovery(MainWindow& window, QString root = RecoveryStore::defaultRoot(),
                            std::unique_ptr<RecoveryQuestions> questions = nullptr);
    ~WindowRecovery();
    WindowRecovery(const WindowRecovery&) = delete;
    WindowRecovery& operator=(const WindowRecovery&) = delete;

    // At start, before the window shows: the copies left by programs that
    // no longer run, each offered for the open level of its own file (a
    // world's levels each take theirs); a one-level window's level takes a
    // copy of any file while it holds no unsaved changes. A copy no level
    // can take waits for the next start.
    void offerLeftCopies();

    RecoveryKeeper& keeper() { return keeper_; }
    RecoveryStore& store() { return store_; }

private:
    // The keeper's id of the level, which it follows from then on.
    int watch(LevelDocument& document);
    LevelDocument* restorePlace(const RecoveryCopy& copy) const;

    MainWindow& window_;
    // The context of its connections to the window: they end with this object.
    QObject links_;
    RecoveryStore store_;
    RecoveryKeeper keeper_;
    std::unique_ptr<RecoveryQuestions> questions_;
    // Only levels that were modified: most levels of a world never are.
    std::map<const LevelDocument*, int> ids_;
    int nextId_ = 0;
};

}  // namespace mapsmith
