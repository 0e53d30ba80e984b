/*
 * Asks the user in a modal box what to do with a recovery copy and turns the button clicked into a
 * RestoreAnswer.
 */
#include "recovery_questions.h"

#include <QMessageBox>
#include <QPushButton>

namespace mapsmith {

RestoreAnswer RecoveryMessageBox::askRestore(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Gridwright"), text, QMessageBox::NoButton, parent_);
    box.setObjectName(QStringLiteral("recoveryQuestion"));
    // One role for all three, so that every platform shows them in this order.
    QPushButton* restore = box.addButton(QStringLiteral("&Restore"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("&Discard"), QMessageBox::AcceptRole);
    QPushButton* later = box.addButton(QStringLiteral("&Later"), QMessageBox::AcceptRole);
    box.setDefaultButton(restore);
    box.setEscapeButton(later);
    box.exec();
    // The buttons share one role, so the role cannot tell them apart and the clicked button itself
    // is compared. Whatever is neither Restore nor Discard falls through to Later.
    if (box.clickedButton() == restore)
        return RestoreAnswer::Restore;
    if (box.clickedButton() == discard)
        return RestoreAnswer::Discard;
    return RestoreAnswer::Later;
}

}  // namespace mapsmith
