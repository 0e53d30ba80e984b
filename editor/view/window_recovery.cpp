#include "window_recovery.h"

#include "main_window.h"
#include "recovery_questions.h"
#include "status_line.h"
#include "view_menu.h"

namespace mapsmith {

namespace {
constexpr int kWindowDocumentId = 0;
}

WindowRecovery::WindowRecovery(MainWindow& window, QString root, std::unique_ptr<RecoveryQuestions> questions)
    : window_(window), store_(std::move(root)), keeper_(store_),
      questions_(questions ? std::move(questions) : std::make_unique<RecoveryMessageBox>(&window))
{
    keeper_.watch(window_.document(), kWindowDocumentId);
    QObject::connect(&keeper_, &RecoveryKeeper::keepFailed, &window_, [this](const QString& why) {
        window_.viewMenu().statusLine().showNotice(QStringLiteral("No recovery copy could be kept: %1").arg(why));
    });
}

WindowRecovery::~WindowRecovery()
{
    keeper_.unwatch(kWindowDocumentId);
}

void WindowRecovery::offerLeftCopies()
{
    keeper_.offerLeftCopies(*questions_, [this]() -> std::optional<RecoveryKeeper::RestorePlace> {
        if (window_.document().isModified())
            return std::nullopt;
        return RecoveryKeeper::RestorePlace{&window_.document(), kWindowDocumentId};
    });
}

}  // namespace mapsmith
