#include "recovery_keeper.h"

#include "level_document.h"
#include "level_file.h"

#include <QLocale>

namespace mapsmith {

QString restoreQuestionText(const RecoveryCopy& copy, const QString& levelName)
{
    const QString name = copy.fileName.isEmpty() ? levelName : copy.fileName.text();
    const QString time = QLocale::system().toString(copy.written.toLocalTime(), QLocale::ShortFormat);
    return QStringLiteral("Restore unsaved changes to %1 from %2?").arg(name, time);
}

RecoveryKeeper::RecoveryKeeper(RecoveryStore& store, QObject* parent, std::chrono::milliseconds settleTime,
                               std::chrono::milliseconds longestWait)
    : QObject(parent), store_(store), settleTime_(settleTime), longestWait_(longestWait)
{
}

RecoveryKeeper::~RecoveryKeeper() = default;

void RecoveryKeeper::watch(LevelDocument& document, int id)
{
    unwatch(id);
    Watched& watched = watched_[id];
    watched.document = &document;
    // The edits are followed only while the level has unsaved changes (see follow()).
    watched.links = {
        connect(&document, &LevelDocument::modifiedChanged, this, [this, id] { follow(id); }),
        connect(&document, &QObject::destroyed, this, [this, id] { unwatch(id); }),
    };
    follow(id);
}

void RecoveryKeeper::unwatch(int id)
{
    const auto found = watched_.find(id);
    if (found == watched_.end())
        return;
    for (const QMetaObject::Connection& link : found->second.links)
        disconnect(link);
    store_.forget(id);
    watched_.erase(found);
}

void RecoveryKeeper::follow(int id)
{
    Watched& watched = watched_.at(id);
    if (watched.document->isModified()) {
        // Made when the level is first edited: most levels of a world never are.
        if (!watched.schedule) {
            watched.schedule = std::make_unique<RecoverySchedule>(nullptr, settleTime_, longestWait_);
            // The schedule is the context: when it goes, so do these connections.
            RecoverySchedule* schedule = watched.schedule.get();
            const auto edited = [this, id] { follow(id); };
            connect(schedule, &RecoverySchedule::due, schedule, [this, id] { keepNow(id); });
            connect(watched.document, &LevelDocument::cellsChanged, schedule, edited);
            connect(watched.document, &LevelDocument::levelNameChanged, schedule, edited);
            // A modified level saved under another name is still meant for that file.
            connect(watched.document, &LevelDocument::fileNameChanged, schedule, edited);
        }
        watched.schedule->noteEdit();
        return;
    }
    // Saved, or back at the saved state, or replaced by New or Open. The
    // schedule stays (this may run from one of its own connections).
    if (watched.schedule)
        watched.schedule->cancel();
    store_.forget(id);
}

bool RecoveryKeeper::keepNow(int id)
{
    Watched& watched = watched_.at(id);
    if (watched.schedule)
        watched.schedule->cancel();
    const LevelDocument& document = *watched.document;
    if (!document.isModified())
        return false;
    const gridwright::Result<QByteArray, QString> bytes = levelFileBytes(document.levelName(), document.map());
    if (!bytes) {
        emit keepFailed(bytes.error());
        return false;
    }
    const gridwright::Status<QString> kept =
        store_.keep(id, RecoveryCopy{document.filePath(), *bytes, QDateTime::currentDateTimeUtc()});
    if (!kept) {
        emit keepFailed(kept.error());
        return false;
    }
    return true;
}

void RecoveryKeeper::offerLeftCopies(RecoveryQuestions& questions, const FindRestorePlace& findPlace)
{
    for (const RecoveryStore::LeftCopy& left : store_.claimLeftCopies()) {
        const std::optional<RestorePlace> place = findPlace(left.copy);
        if (!place || !place->document || place->document->isModified())
            continue;
        const gridwright::Result<LevelFileContent, QString> level = levelFromBytes(left.copy.levelBytes, place->document->map());
        if (!level)
            continue;
        switch (questions.askRestore(restoreQuestionText(left.copy, level->name))) {
        case RestoreAnswer::Restore:
            place->document->restore(level->map, level->name, left.copy.fileName);
            // The left copy goes only once this session holds the level.
            if (watched_.count(place->id) && keepNow(place->id))
                store_.removeLeftCopy(left);
            break;
        case RestoreAnswer::Discard:
            store_.removeLeftCopy(left);
            break;
        case RestoreAnswer::Later:
            break;
        }
    }
}

}  // namespace mapsmith
