#include "window_recovery.h"

#include "main_window.h"
#include "world_menu.h"
#include "world_session.h"
#include "recovery_questions.h"
#include "status_line.h"
#include "view_menu.h"

namespace mapsmith {

WindowRecovery::WindowRecovery(MainWindow& window, QString root, std::unique_ptr<RecoveryQuestions> questions)
    : window_(window), store_(std::move(root)), keeper_(store_),
      questions_(questions ? std::move(questions) : std::make_unique<RecoveryMessageBox>(&window))
{
    // Every open level is covered once it has unsaved changes, those of a
    // world opened later too.
    for (LevelDocument* document : window_.openLevels().modified())
        watch(*document);
    QObject::connect(&window_.openLevels(), &OpenLevels::documentAdded, &links_, [this](LevelDocument& document) {
        if (document.isModified())
            watch(document);
    });
    QObject::connect(&window_.openLevels().events(), &LevelEvents::modifiedChanged, &links_,
                     [this](LevelDocument& document, bool modified) {
                         if (modified)
                             watch(document);
                     });
    QObject::connect(&window_.openLevels(), &OpenLevels::documentRemoved, &links_, [this](LevelDocument& document) {
        if (const auto id = ids_.find(&document); id != ids_.end()) {
            keeper_.unwatch(id->second);
            ids_.erase(id);
        }
    });
    QObject::connect(&keeper_, &RecoveryKeeper::keepFailed, &links_, [this](const QString& why) {
        window_.viewMenu().statusLine().showNotice(QStringLiteral("No recovery copy could be kept: %1").arg(why));
    });
}

WindowRecovery::~WindowRecovery()
{
    for (const auto& [document, id] : ids_)
        keeper_.unwatch(id);
}

int WindowRecovery::watch(LevelDocument& document)
{
    if (const auto known = ids_.find(&document); known != ids_.end())
        return known->second;
    const int id = nextId_++;
    ids_[&document] = id;
    keeper_.watch(document, id);
    return id;
}

void WindowRecovery::offerLeftCopies()
{
    keeper_.offerLeftCopies(*questions_, [this](const RecoveryCopy& copy) -> std::optional<RecoveryKeeper::RestorePlace> {
        LevelDocument* const place = restorePlace(copy);
        if (!place)
            return std::nullopt;
        return RecoveryKeeper::RestorePlace{place, watch(*place)};
    });
}

LevelDocument* WindowRecovery::restorePlace(const RecoveryCopy& copy) const
{
    // The level of the copy's own file, wherever it stands among the open ones.
    if (!copy.fileName.isEmpty()) {
        for (LevelDocument* document : window_.openLevels().documents()) {
            if (isSameFile(document->filePath(), copy.fileName))
                return document;
        }
    }
    // Other copies go into the one level of a one-level window; a world's
    // level list stays as it is, so they wait until their own level is open.
    if (window_.worldMenu().session().isOpen() || window_.openLevels().count() != 1)
        return nullptr;
    return &window_.openLevels().current();
}

}  // namespace mapsmith
