/*
 * Serves a world's levels as list rows, reading text and findings from the session at each request
 * and caching only pictures. A request that finds no current picture returns the old or a blank
 * one and queues the row; a zero-interval timer then draws the queue and emits dataChanged, which
 * makes views ask again. An edit holds its row back in a second set until a pause, after which the
 * same path redraws it. Pictures are keyed by document, not by row, so they survive a reload that
 * reorders the levels.
 */
#include "world_levels_model.h"

#include "level_document.h"
#include "level_picture.h"
#include "world_session.h"

#include <QApplication>
#include <QBrush>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QTimer>

#include <unordered_set>
#include <utility>

namespace mapsmith {

namespace {
// Changes at 0, 100 and 200 ms restart the wait each time and lead to one redraw at about 350 ms.
constexpr int kSettleMilliseconds = 150;
}  // namespace

WorldLevelsModel::WorldLevelsModel(WorldSession& session, QObject* parent)
    : QAbstractListModel(parent), session_(session), rows_(static_cast<int>(session.levelCount()))
{
    blank_ = QPixmap(kThumbnailWidth, kThumbnailHeight);
    blank_.fill(Qt::transparent);
    // As large as a thumbnail: the list takes one row's size for every row.
    cannotLoad_ = blank_;
    // Painting detaches the implicitly shared copy, so blank_ stays transparent.
    QPainter painter(&cannotLoad_);
    QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical).paint(&painter, cannotLoad_.rect());
    painter.end();
    drawSoon_ = new QTimer(this);
    drawSoon_->setSingleShot(true);
    // Fires once the pending events are handled, so all rows asked for during one paint are drawn
    // as one batch.
    drawSoon_->setInterval(0);
    connect(drawSoon_, &QTimer::timeout, this, &WorldLevelsModel::drawWanted);
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(kSettleMilliseconds);
    connect(settle_, &QTimer::timeout, this, &WorldLevelsModel::redrawSettled);

    connect(&session_, &WorldSession::listChanged, this, &WorldLevelsModel::reload);
    connect(&session_, &WorldSession::closed, this, &WorldLevelsModel::reload);
    connect(&session_, &WorldSession::levelChanged, this, &WorldLevelsModel::levelChanged);
    connect(&session_, &WorldSession::findingsChanged, this, &WorldLevelsModel::findingsChanged);
}

WorldLevelsModel::~WorldLevelsModel() = default;

int WorldLevelsModel::rowCount(const QModelIndex& parent) const
{
    // Gives the count the views were last told, not the session's live one, which may already
    // differ before reload() runs. A valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : rows_;
}

bool WorldLevelsModel::validRow(int row) const
{
    // The session changes its list before it says so: a row beyond it waits for the reload.
    return row >= 0 && row < rows_ && static_cast<std::size_t>(row) < session_.levelCount();
}

QString WorldLevelsModel::rowText(std::size_t index) const
{
    const LevelDocument& document = session_.document(index);
    // Index 2 of a modified level gives "3", two spaces, the session's line and "*", with the
    // level name on a second line.
    QString text = QStringLiteral("%1  %2").arg(index + 1).arg(session_.levelLine(index));
    if (document.isModified())
        text += u'*';
    if (session_.loadError(index))
        text += QStringLiteral("\n(cannot be loaded)");
    else
        text += u'\n' + document.levelName();
    return text;
}

QVariant WorldLevelsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !validRow(index.row()))
        return {};
    const auto level = static_cast<std::size_t>(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return rowText(level);
    case Qt::DecorationRole:
        return thumbnail(index.row());
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return session_.findings(level).join(u'\n');
    case Qt::ForegroundRole:
        // An invalid QVariant leaves the view's own text colour in use.
        return session_.findings(level).isEmpty() ? QVariant() : QVariant(QBrush(troubleColour()));
    case kTroubleRole:
        return !session_.findings(level).isEmpty();
    default:
        return {};
    }
}

Qt::ItemFlags WorldLevelsModel::flags(const QModelIndex& index) const
{
    // A row lands between rows, never on one.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return QAbstractListModel::flags(index) | Qt::ItemIsDragEnabled;
}

bool WorldLevelsModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                                const QModelIndex& destinationParent, int destinationChild)
{
    if (sourceParent.isValid() || destinationParent.isValid() || count != 1 || !validRow(sourceRow) ||
        destinationChild < 0 || destinationChild > rows_)
        return false;
    // `destinationChild` counts the rows as they are, the moved one among them.
    const int to = destinationChild > sourceRow ? destinationChild - 1 : destinationChild;
    // Row 2 dropped at 5 lands at 4. Dropped at 2 or 3 it lands at 2, where it already is, so no
    // move is asked for.
    if (to == sourceRow)
        return false;
    emit moveRequested(static_cast<std::size_t>(sourceRow), static_cast<std::size_t>(to));
    return true;
}

bool WorldLevelsModel::hasThumbnail(int row) const
{
    if (!validRow(row))
        return false;
    const LevelDocument& document = session_.document(static_cast<std::size_t>(row));
    const auto kept = thumbnailOf_.find(&document);
    // Looks in the map directly, since keptThumbnail() would mark the picture as lately used just
    // for being checked.
    return kept != thumbnailOf_.end() && kept->second->cellsRevision == document.cellsRevision();
}

QVariant WorldLevelsModel::thumbnail(int row) const
{
    const auto level = static_cast<std::size_t>(row);
    if (session_.loadError(level))
        return QIcon(cannotLoad_);
    const LevelDocument& document = session_.document(level);
    const Thumbnail* kept = keptThumbnail(document);
    if (kept && kept->cellsRevision == document.cellsRevision())
        return QIcon(kept->picture);
    // Drawn on the next pass, if the row is still on screen then; a level
    // being edited keeps its old picture until the edits pause.
    if (settling_.count(row) == 0) {
        // The set folds repeated requests for a row into one, and a timer already running is left
        // to fire for them all.
        wanted_.insert(row);
        if (!drawSoon_->isActive())
            drawSoon_->start();
    }
    return QIcon(kept ? kept->picture : blank_);
}

void WorldLevelsModel::drawWanted()
{
    // The set is emptied before the loop: dataChanged below can make a view ask for more rows, and
    // those must go into a fresh set, not the one being walked.
    for (const int row : std::exchange(wanted_, {})) {
        if (!validRow(row) || settling_.count(row) != 0 || (onScreen_ && !onScreen_(row)))
            continue;
        const auto level = static_cast<std::size_t>(row);
        // The row may have been drawn, or its level may have failed to load, since it was queued.
        if (session_.loadError(level) || hasThumbnail(row))
            continue;
        LevelDocument& document = session_.document(level);
        // The lambda ends the read as soon as the picture is made, before views are told of it.
        const QImage picture = [&] {
            const BriefRead read(document);
            return levelPicture(read.map(), LevelPictureOptions{}, sheet_, nullptr);
        }();
        keep({&document,
              QPixmap::fromImage(picture.scaled(kThumbnailWidth, kThumbnailHeight, Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation)),
              document.cellsRevision()});
        emit dataChanged(index(row), index(row), {Qt::DecorationRole});
    }
}

void WorldLevelsModel::levelChanged(std::size_t index)
{
    const int row = static_cast<int>(index);
    if (!validRow(row))
        return;
    // Only new cells make a new picture; a rename, a save or the mark do not.
    const LevelDocument& document = session_.document(index);
    // A level with no kept picture is not held back: the next request for its row simply queues
    // it.
    if (const auto kept = thumbnailOf_.find(&document);
        kept != thumbnailOf_.end() && kept->second->cellsRevision != document.cellsRevision()) {
        settling_.insert(row);
        settle_->start();
    }
    // No roles are named, so views refresh the whole row: the name and the "*" may have changed as
    // well as the cells.
    emit dataChanged(this->index(row), this->index(row));
}

// Empties the set before signalling, because thumbnail() refuses to queue a row that is still in
// it.
void WorldLevelsModel::redrawSettled()
{
    // The view asks again for the rows it shows, and those are drawn.
    for (const int row : std::exchange(settling_, {})) {
        if (validRow(row))
            emit dataChanged(index(row), index(row), {Qt::DecorationRole});
    }
}

void WorldLevelsModel::findingsChanged()
{
    // With no rows, index(rows_ - 1) would be index(-1), which is no valid end of a range.
    if (rows_ > 0)
        emit dataChanged(index(0), index(rows_ - 1),
                         {Qt::ToolTipRole, Qt::AccessibleDescriptionRole, Qt::ForegroundRole, kTroubleRole});
}

void WorldLevelsModel::reload()
{
    beginResetModel();
    rows_ = static_cast<int>(session_.levelCount());
    // Both sets hold row numbers, which may stand for other levels after the reset.
    wanted_.clear();
    settling_.clear();
    forgetGoneDocuments();
    endResetModel();
}

void WorldLevelsModel::forgetGoneDocuments()
{
    // Starts with every document that has a picture and strikes out those the session still holds;
    // what remains is dropped. The pointers are only compared here, never followed.
    std::unordered_set<const LevelDocument*> gone;
    for (const Thumbnail& thumbnail : thumbnails_)
        gone.insert(thumbnail.document);
    for (std::size_t i = 0; i < session_.levelCount() && !gone.empty(); ++i)
        gone.erase(&session_.document(i));
    for (const LevelDocument* document : gone) {
        const auto kept = thumbnailOf_.find(document);
        thumbnails_.erase(kept->second);
        thumbnailOf_.erase(kept);
    }
}

const WorldLevelsModel::Thumbnail* WorldLevelsModel::keptThumbnail(const LevelDocument& document) const
{
    const auto kept = thumbnailOf_.find(&document);
    if (kept == thumbnailOf_.end())
        return nullptr;
    // Splicing moves the entry to the front without invalidating its iterator, so the map needs no
    // update.
    thumbnails_.splice(thumbnails_.begin(), thumbnails_, kept->second);
    return &*kept->second;
}

void WorldLevelsModel::keep(Thumbnail thumbnail)
{
    // The old entry goes first, so that a document has one picture in the list and the map points
    // at it.
    if (const auto old = thumbnailOf_.find(thumbnail.document); old != thumbnailOf_.end()) {
        thumbnails_.erase(old->second);
        thumbnailOf_.erase(old);
    }
    thumbnails_.push_front(std::move(thumbnail));
    thumbnailOf_[thumbnails_.front().document] = thumbnails_.begin();
    // The new picture is already in, so the 257th pushes out the one at the back. Its map entry
    // goes first, because the key is read from that element.
    if (thumbnails_.size() > static_cast<std::size_t>(kThumbnailsKept)) {
        thumbnailOf_.erase(thumbnails_.back().document);
        thumbnails_.pop_back();
    }
}

}  // namespace mapsmith
