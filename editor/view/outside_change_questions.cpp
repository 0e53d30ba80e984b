/*
 * Puts yes-or-no questions about a file to the user and waits for the answer. Each public question
 * only supplies its text and two captions; ask() shows the box and returns true for the first
 * caption alone.
 */
#include "outside_change_questions.h"

#include <QMessageBox>
#include <QPushButton>

namespace mapsmith {

namespace {

const QString kTitle = QStringLiteral("Gridwright");

// True when the user chose `yes`.
bool ask(QWidget* parent, const QString& text, const QString& yes, const QString& no)
{
    QMessageBox box(QMessageBox::Warning, kTitle, text, QMessageBox::NoButton, parent);
    QPushButton* yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton* noButton = box.addButton(no, QMessageBox::RejectRole);
    box.setDefaultButton(noButton);
    // With this and the default button, Enter and Escape both land on the refusing answer, so
    // dismissing the box returns false.
    box.setEscapeButton(noButton);
    box.exec();
    return box.clickedButton() == yesButton;
}

}  // namespace

// `parent` is not owned and must live as long as questions may be asked. `showNotice` must be
// callable, as it is later called without a test.
OutsideChangeQuestions::OutsideChangeQuestions(QWidget* parent, std::function<void(const QString&)> showNotice)
    : parent_(parent), showNotice_(std::move(showNotice))
{
}

bool OutsideChangeQuestions::askReloadChanged(const QString& fileName)
{
    return ask(parent_,
               QStringLiteral("%1 was changed by another program.\nReload it and lose your changes?").arg(fileName),
               QStringLiteral("&Reload"), QStringLiteral("&Keep Mine"));
}

bool OutsideChangeQuestions::askReplaceChanged(const QString& fileName, Replacement with)
{
    const QString what =
        with == Replacement::World ? QStringLiteral("the world as it is here") : QStringLiteral("this level");
    // Both values go in through one arg() call, so a file name that itself holds "%2" is not taken
    // for the second placeholder.
    return ask(parent_,
               QStringLiteral("%1 was changed by another program since it was opened or saved here.\n"
                              "Replace it with %2?")
                   .arg(fileName, what),
               QStringLiteral("&Save"), QStringLiteral("Cancel"));
}

bool OutsideChangeQuestions::askReplaceNotLevel(const QString& fileName)
{
    return ask(parent_, QStringLiteral("%1 does not look like a level file. Replace it?").arg(fileName),
               QStringLiteral("&Yes"), QStringLiteral("&No"));
}

}  // namespace mapsmith
