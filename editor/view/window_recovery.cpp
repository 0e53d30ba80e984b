#include "window_recovery.h"

#include "main_window.h"
#include "recovery_questions.h"
#include "status_line.h"
#include "view_menu.h"

namespace mapsmith {

WindowRecovery::WindowRecovery(MainWindow& window, QString root, std::unique_ptr<RecoveryQuestions> questions)
    : window_(window), store_(std::move(root)), keeper_(store_),
      questions_(questions ? std::move(questions) : std::make_unique<RecoveryMessageBox>(&window))
{
    // Every open level is covered, those of a world opened later too.
    for (LevelDocument* document : window_.openLevels().documents())
        watch(*document);
    QObject::connect(&window_.openLevels(), &OpenLevels::documentAdded, &window_,
                     [this](LevelDocument& document) { watch(document); });
    QObject::connect(&window_.openLevels(), &OpenLevels::documentRemoved, &window_, [this](LevelDocument& document) {
        if (const auto id = ids_.find(&document); id != ids_.end()) {
            keeper_.unwatch(id->second);
            ids_.erase(id);
        }
    });
    QObject::connect(&keeper_, &RecoveryKeeper::keepFailed, &window_, [this](const QString& why) {
        window_.viewMenu().statusLine().showNotice(QStringLiteral("No recovery copy could be kept: %1").arg(why));
    });
}

WindowRecovery::~WindowRecovery()
{
    for (const auto& [document, id] : ids_)
        keeper_.unwatch(id);
}

void WindowRecovery::watch(LevelDocument& document)
{
    const int id = nextId_++;
    ids_[&document] = id;
    keeper_.watch(document, id);
}

void WindowRecovery::offerLeftCopies()
{
    keeper_.offerLeftCopies(*questions_, [this]() -> std::optional<RecoveryKeeper::RestorePlace> {
        if (window_.document().isModified())
            return std::nullopt;
        return RecoveryKeeper::RestorePlace{&window_.document(), ids_.at(&window_.document())};
    });
}

}  // namespace mapsmith
