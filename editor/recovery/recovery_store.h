#pragma once

#include "recovery_copy.h"
#include "result.h"

#include "folder_lock.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace mapsmith {

// The recovery copies of one running mapsmith, in a folder of its own under
// the user's state folder, which it holds locked for as long as it runs: so
// two running programs never take each other's copies, and a folder whose
// lock is free was left by a program that ended without cleaning up (a
// crash, a kill). Copies are written whole or not at all.
class RecoveryStore {
public:
    // A copy left by a program that no longer runs.
    struct LeftCopy {
        QString path;
        RecoveryCopy copy;
    };

    // `root` holds one folder per running program; defaultRoot() is the user's.
    explicit RecoveryStore(QString root = defaultRoot());
    // A normal end: the session's copies go with it.
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // $XDG_STATE_HOME/gridwright/recovery, by default ~/.local/state/gridwright/recovery.
    static QString defaultRoot();

    // Keeps `copy` as the copy of document `documentId`, replacing the one
    // before; on failure, why.
    gridwright::Status<QString> keep(int documentId, const RecoveryCopy& copy);
    // The document was saved or its changes were discarded.
    void forget(int documentId);

    // The copies left by programs that ended without cleaning up, oldest
    // first. Their folders stay claimed by this store until it ends, so a
    // second program started meanwhile does not offer them too.
    std::vector<LeftCopy> claimLeftCopies();
    // A left copy was restored or discarded: it goes.
    void removeLeftCopy(const LeftCopy& left);

    const QString& sessionFolder() const { return session_; }

private:
    bool openSession();
    QString copyPath(int documentId) const;

    QString root_;
    QString session_;
    // Gives up the session folder while it holds no copy (a keep failed):
    // no empty folder is left behind, and the next keep makes it anew.
    void closeEmptySession();

    std::unique_ptr<FolderLock> sessionLock_;
    // The folders of ended programs this store holds while it offers their copies.
    std::vector<std::unique_ptr<FolderLock>> claimed_;
};

}  // namespace mapsmith
