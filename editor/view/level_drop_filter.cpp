/*
 * Watches drag and drop events and picks out those that carry a single level file. While the drag
 * moves, only the path's form is checked; on the drop the exact file name is taken and the open is
 * queued. Other drops are refused on the parent window but passed on to any other watched control.
 */
#include "level_drop_filter.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace mapsmith {

std::optional<QString> droppedLevelPath(const QMimeData& data)
{
    if (!data.hasUrls())
        return std::nullopt;
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return std::nullopt;
    const QString path = urls.constFirst().toLocalFile();
    // Only the last suffix counts, in any case: "a.b.LVL" passes, "a.lvl.bak" does not.
    if (QFileInfo(path).suffix().compare(QLatin1String("lvl"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return path;
}

std::optional<FilePath> droppedLevelFile(const QMimeData& data)
{
    if (!droppedLevelPath(data))
        return std::nullopt;
    const QUrl url = data.urls().constFirst();
    // The fully encoded path is plain ASCII, so toLatin1 loses nothing, and decoding restores the
    // raw bytes: "%E9" becomes the single byte E9, which a QString could not carry as a UTF-8
    // name.
    return FilePath::fromNative(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

LevelDropFilter::LevelDropFilter(QObject* parent, std::function<void(const FilePath& path)> open)
    : QObject(parent), open_(std::move(open))
{
}

bool LevelDropFilter::takesOtherDrops(const QObject* watched) const
{
    return watched != parent();
}

bool LevelDropFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // DragMove is answered like DragEnter, so the accepted state holds while the pointer
        // moves.
        if (drag->mimeData() && droppedLevelPath(*drag->mimeData())) {
            drag->acceptProposedAction();
            return true;
        }
        if (!takesOtherDrops(watched)) {
            drag->ignore();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const std::optional<FilePath> path = drop->mimeData() ? droppedLevelFile(*drop->mimeData()) : std::nullopt;
        if (!path) {
            if (takesOtherDrops(watched))
                break;
            // Returning true stops the event here, so the window's own handling cannot accept what
            // was refused.
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // The open may ask about unsaved changes; the dragging program should
        // not wait for that answer.
        QMetaObject::invokeMethod(
            this, [this, opened = *path] { open_(opened); }, Qt::QueuedConnection);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace mapsmith
