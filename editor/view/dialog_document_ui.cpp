#include "dialog_document_ui.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>

#include <algorithm>
#include <cstdio>

namespace mapsmith {

namespace {

const QString kTitle = QStringLiteral("Gridwright");
const QString kLevelFilter = QStringLiteral("Trevarn Level (*.lvl)");
constexpr int kWidestDetails = 600;  // pixels; a longer path wraps

// Message texts break lines with CR LF; a Qt label wants a plain line feed.
QString displayText(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

Answer toAnswer(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

int ask(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::Warning, kTitle, displayText(text), buttons, parent);
    box.setDefaultButton(QMessageBox::Yes);  // the first button
    return box.exec();
}

std::optional<QString> choosePath(QWidget* parent, const QString& startPath, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent);
    dialog.setNameFilter(kLevelFilter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The commands ask about existing files themselves, and a name typed
    // without an extension is used as typed.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(QString());
    if (!startPath.isEmpty())
        dialog.selectFile(startPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

DialogDocumentUi::DialogDocumentUi(QWidget* parent, ViewEffects effects) : parent_(parent), effects_(std::move(effects)) {}

std::optional<QString> DialogDocumentUi::chooseOpenPath(const QString& startPath)
{
    return choosePath(parent_, startPath, QFileDialog::AcceptOpen);
}

std::optional<QString> DialogDocumentUi::chooseSavePath(const QString& startPath)
{
    return choosePath(parent_, startPath, QFileDialog::AcceptSave);
}

Answer DialogDocumentUi::askYesNoCancel(const QString& text)
{
    return toAnswer(ask(parent_, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
}

Answer DialogDocumentUi::askYesNo(const QString& text)
{
    return toAnswer(ask(parent_, text, QMessageBox::Yes | QMessageBox::No));
}

void DialogDocumentUi::showError(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, kTitle, displayText(text), QMessageBox::Ok, parent_);
    box.exec();
}

void DialogDocumentUi::showWarning(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, kTitle, displayText(text), QMessageBox::Ok, parent_);
    box.exec();
}

void DialogDocumentUi::showErrorDetails(const QString& text, const QString& details)
{
    QMessageBox box(QMessageBox::Critical, kTitle, displayText(text), QMessageBox::Ok, parent_);
    box.setInformativeText(displayText(details));
    // The box sizes itself to the short main text and would wrap a path at
    // every slash; give the details their width, up to a sane limit.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
        int widest = 0;
        for (const QString& line : label->text().split(u'\n'))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        label->setMinimumWidth(std::min(widest, kWidestDetails));
    }
    box.exec();
}

void DialogDocumentUi::printError(const QString& line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

}  // namespace mapsmith
