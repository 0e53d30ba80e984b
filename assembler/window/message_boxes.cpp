#include "message_boxes.h"

#include "assembly_run.h"

#include <QMessageBox>

namespace stitchkit {

namespace {

void showBox(QWidget* parent, QMessageBox::Icon icon, QString text)
{
    // A CR LF line break is the Windows spelling of a new line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(icon, QString::fromLatin1(kTitle.data(), static_cast<qsizetype>(kTitle.size())), text,
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void QtMessageBoxes::showUsage(const QString& text) { showBox(parent_, QMessageBox::Information, text); }

void QtMessageBoxes::showMissingParameters(const QString& text) { showBox(parent_, QMessageBox::Critical, text); }

void QtMessageBoxes::showFailure(const QString& text) { showBox(parent_, QMessageBox::Critical, text); }

}  // namespace stitchkit
