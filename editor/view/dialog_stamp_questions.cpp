/*
 * Puts the stamp questions to the user through Qt's ready-made modal boxes. An answer counts only
 * when it was given outright: a cancelled name or anything but Yes comes back as a refusal.
 */
#include "dialog_stamp_questions.h"

#include <QDesktopServices>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

namespace mapsmith {

namespace {
const QString kTitle = QStringLiteral("Gridwright");
}  // namespace

std::optional<QString> DialogStampQuestions::askName(const QString& title, const QString& label, const QString& initial)
{
    bool accepted = false;
    const QString name = QInputDialog::getText(parent_, title, label, QLineEdit::Normal, initial, &accepted);
    if (!accepted)
        return std::nullopt;
    // An accepted but empty box gives an engaged optional with an empty string; only cancelling
    // gives nullopt, so callers must check the text themselves.
    return name;
}

bool DialogStampQuestions::confirm(const QString& text)
{
    // Both questions would lose a stamp file: No is the default.
    return QMessageBox::warning(parent_, kTitle, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

void DialogStampQuestions::showRefusal(const QString& text)
{
    QMessageBox::warning(parent_, kTitle, text);
}

void DialogStampQuestions::openFolder(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace mapsmith
