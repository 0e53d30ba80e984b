#pragma once

#include "recovery_schedule.h"
#include "recovery_store.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace mapsmith {

class LevelDocument;

enum class RestoreAnswer { Restore, Discard, Later };

// The question about a copy left by an earlier session. The window asks it
// in a message box; tests script it.
class RecoveryQuestions {
public:
    virtual ~RecoveryQuestions() = default;
    // "Restore unsaved changes to NAME from TIME?"
    virtual RestoreAnswer askRestore(const QString& text) = 0;
};

// The question's text: NAME is the file the level was meant for, or the
// level's name when it had none; TIME the local date and time it was kept.
QString restoreQuestionText(const RecoveryCopy& copy, const QString& levelName);

// Keeps a recovery copy of every watched document while it has unsaved
// changes, and removes it once they are saved or discarded (New or Open
// without saving, undo back to the saved state). Each document has an id of
// its own, which names its copy in the store. A program that ends normally
// takes its copies with it (the store's end).
class RecoveryKeeper : public QObject {
    Q_OBJECT

public:
    explicit RecoveryKeeper(RecoveryStore& store, QObject* parent = nullptr,
                            std::chrono::milliseconds settleTime = RecoverySchedule::kSettleTime,
                            std::chrono::milliseconds longestWait = RecoverySchedule::kLongestWait);
    ~RecoveryKeeper() override;

    void watch(LevelDocument& document, int id);
    // The document is no longer kept; its copy goes.
    void unwatch(int id);
    // Writes the copy of a modified document at once, without waiting; true
    // when it was written.
    bool keepNow(int id);

    // Where a restored copy goes: a watched document with no unsaved
    // changes, and its id; nothing when no document can take this copy now.
    struct RestorePlace {
        LevelDocument* document = nullptr;
        int id = 0;
    };
    using FindRestorePlace = std::function<std::optional<RestorePlace>(const RecoveryCopy& copy)>;

    // Offers the copies left by programs that no longer run, oldest first,
    // each for the place `findPlace` gives it (the level of its own file).
    // Restore opens the level as it was, modified, under the file it was
    // meant for, keeps it here at once and only then removes the left copy;
    // Discard removes it; Later leaves it for the next start. A copy no
    // document can take now stays for later, unasked. Copies that cannot be
    // read are left alone.
    void offerLeftCopies(RecoveryQuestions& questions, const FindRestorePlace& findPlace);

signals:
    // A copy could not be written (a full disk, an unwritable state folder).
    void keepFailed(const QString& why);

private:
    struct Watched {
        LevelDocument* document = nullptr;
        // Made once the document first has unsaved changes.
        std::unique_ptr<RecoverySchedule> schedule;
        std::vector<QMetaObject::Connection> links;
    };

    void follow(int id);

    RecoveryStore& store_;
    std::chrono::milliseconds settleTime_;
    std::chrono::milliseconds longestWait_;
    std::map<int, Watched> watched_;
};

}  // namespace mapsmith
