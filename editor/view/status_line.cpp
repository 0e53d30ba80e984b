/*
 * Keeps a label in the status bar in step with the pointer, the document, the tool, the selection
 * and the zoom. Each source updates its own piece of state, if it has one, and then calls
 * refresh(), which builds the whole text anew through statusText(). The cell's position is stored
 * but its contents are read from the document each time, so an edit under a resting pointer shows
 * at once.
 */
#include "status_line.h"

#include "level_document.h"
#include "map_view.h"
#include "status_text.h"

#include <QEvent>
#include <QLabel>
#include <QStatusBar>

namespace mapsmith {

StatusLine::StatusLine(QStatusBar& bar, MapView& view, const LevelDocument& document,
                       std::function<QString()> activeToolName)
    : QObject(&bar), bar_(bar), document_(&document), activeToolName_(std::move(activeToolName))
{
    label_ = new QLabel(&bar);
    label_->setObjectName(QStringLiteral("lblStatus"));
    bar.addWidget(label_, 1);
    bar.setSizeGripEnabled(false);
    connect(&view, &MapView::mouseMoved, this, &StatusLine::pointerAt);
    connect(&view, &MapView::mousePressed, this, [this](Qt::MouseButton, QPointF position) { pointerAt(position); });
    connect(&view, &MapView::mouseReleased, this, [this](Qt::MouseButton, QPointF position) { pointerAt(position); });
    // The mouse signals do not tell when the pointer leaves the view; the filter catches that.
    view.installEventFilter(this);
    // A panel press, an undo or an open changes the cell under a resting pointer.
    documentLink_ = connect(&document, &LevelDocument::cellsChanged, this, &StatusLine::refresh);
    refresh();
}

void StatusLine::followDocument(const LevelDocument& document)
{
    // Without this the former document's edits would go on refreshing the line. The document is
    // held by pointer and not owned, so it must outlive its use here.
    disconnect(documentLink_);
    document_ = &document;
    documentLink_ = connect(&document, &LevelDocument::cellsChanged, this, &StatusLine::refresh);
    refresh();
}

void StatusLine::setZoom(int zoom)
{
    zoom_ = zoom;
    refresh();
}

void StatusLine::showNotice(const QString& message)
{
    // Long enough to read, short enough not to hide the cell for long.
    constexpr int kNoticeMilliseconds = 5000;
    // A temporary message hides widgets added with addWidget(), so the label returns by itself
    // with whatever refresh() has set meanwhile.
    bar_.showMessage(message, kNoticeMilliseconds);
}

void StatusLine::setSelection(const QString& text)
{
    if (text == selection_)
        return;
    selection_ = text;
    refresh();
}

void StatusLine::pointerAt(QPointF position)
{
    // The tool strip and anything a held button drags the pointer to beyond
    // the edited area show no cell.
    const CellPos cell = cellAt(position.x(), position.y());
    if (position.y() < kMapPixelHeight && inMap(cell.x, cell.y))
        cell_ = cell;
    else
        cell_.reset();
    refresh();
}

void StatusLine::cursorAt(CellPos cell)
{
    cell_ = cell;
    refresh();
}

void StatusLine::refresh()
{
    std::optional<CellUnderPointer> under;
    if (cell_)
        under = CellUnderPointer{cell_->x, cell_->y, document_->cell(cell_->x, cell_->y)};
    // The tool is asked for on each refresh, not stored. "Select" with "Selection 4 x 3" gives
    // "Select · Selection 4 x 3".
    const QString tool = selection_.isEmpty() ? activeToolName_() : activeToolName_() + QStringLiteral(" · ") + selection_;
    label_->setText(statusText(under, tool, zoom_));
}

QString StatusLine::text() const
{
    return label_->text();
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Leave) {
        cell_.reset();
        refresh();
    }
    // The event is only observed; passing it on lets the view handle it too.
    return QObject::eventFilter(watched, event);
}

}  // namespace mapsmith
