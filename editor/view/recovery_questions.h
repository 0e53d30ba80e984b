#pragma once

#include "recovery_keeper.h"

class QWidget;

namespace mapsmith {

// The question about a recovery copy as a message box titled "Gridwright":
// Restore (the default), Discard and Later (also the Escape key).
class RecoveryMessageBox : public RecoveryQuestions {
public:
    explicit RecoveryMessageBox(QWidget* parent) : parent_(parent) {}

    RestoreAnswer askRestore(const QString& text) override;

private:
    QWidget* parent_;
};

}  // namespace mapsmith
