/*
 * Lays out the fixed-size window that shows an assembly: a label, a progress strip and a read-only
 * log. Log lines arrive in batches through appendLogLines() and the strip's width through
 * setBarWidth(). Closing is refused while running_ is set.
 */
#include "assembler_window.h"

#include "assembly_run.h"
#include "progress_strip.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>

namespace stitchkit {

// Qt::CustomizeWindowHint drops the default title bar buttons, so only the hints listed here
// apply. The children get this window as parent, which deletes them with it.
AssemblerWindow::AssemblerWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      lblInfo_(new QLabel(QStringLiteral("Assembling..."), this)),
      progress_(new ProgressStrip(this)),
      txtResult_(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromLatin1(kTitle.data(), static_cast<qsizetype>(kTitle.size())));
    const QIcon icon(QStringLiteral(":/icons/stitchkit.xpm"));
    if (!icon.isNull()) {
        setWindowIcon(icon);
    }
    // The children are placed in pixels for this size, so changing it means moving them too. The
    // log ends at 8 + 297 = 305 across and 56 + 153 = 209 down, 7 pixels from either edge.
    setFixedSize(312, 216);

    lblInfo_->setObjectName(QStringLiteral("lblInfo"));
    lblInfo_->setGeometry(8, 8, 297, 17);

    progress_->setObjectName(QStringLiteral("shpProgress"));
    progress_->move(8, 32);

    txtResult_->setObjectName(QStringLiteral("txtResult"));
    txtResult_->setGeometry(8, 56, 297, 153);
    txtResult_->setReadOnly(true);
    txtResult_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtResult_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(10);
    font.setBold(true);
    txtResult_->setFont(font);
}

void AssemblerWindow::appendLogLines(const QStringList& lines)
{
    // appendPlainText() starts a new paragraph itself, so the joined lines need no final newline,
    // and an empty batch would add a blank line.
    if (!lines.isEmpty()) {
        txtResult_->appendPlainText(lines.join(QLatin1Char('\n')));
    }
}

QString AssemblerWindow::logText() const { return txtResult_->toPlainText(); }

int AssemblerWindow::barWidth() const { return progress_->barWidth(); }

void AssemblerWindow::setBarWidth(int width) { progress_->setBarWidth(width); }

void AssemblerWindow::closeEvent(QCloseEvent* event)
{
    if (running_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace stitchkit
