#pragma once

#include "tile_sheet.h"

#include <QAbstractListModel>
#include <QColor>
#include <QPixmap>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <set>
#include <unordered_map>
#include <utility>

class QTimer;

namespace mapsmith {

class LevelDocument;
class WorldSession;

// The rows of the world panel, one per level in world order, each worked
// out from the session when a view asks for it: nothing is kept per row but
// the thumbnails of the rows lately shown. A thumbnail is drawn on the next
// pass of the event loop after a view first asks for it, only while its row
// is on screen, and again once edits of its level have settled; until then
// the row shows the picture it had, or a blank one.
//
// A row moved by a view (a drag) is not moved here: the model asks for the
// move, and the world, once it moved the level, gives the rows afresh.
class WorldLevelsModel : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int kThumbnailWidth = 120;
    static constexpr int kThumbnailHeight = 72;
    // Whether a check finds something in the level (bool).
    static constexpr int kTroubleRole = Qt::UserRole;
    // Thumbnails kept (about 35 KB each): many screens of rows.
    static constexpr int kThumbnailsKept = 256;

    // The text colour of a row, and of the world's own findings, when a check finds something.
    static QColor troubleColour() { return {190, 40, 30}; }

    explicit WorldLevelsModel(WorldSession& session, QObject* parent = nullptr);
    ~WorldLevelsModel() override;

    // Whether `row` is on screen now, so that its thumbnail is worth drawing;
    // every row is, until a view says otherwise.
    void setOnScreen(std::function<bool(int row)> onScreen) { onScreen_ = std::move(onScreen); }
    // Whether the row's thumbnail is drawn and shows the level as it is.
    bool hasThumbnail(int row) const;
    // How many thumbnails are kept now.
    int thumbnailCount() const { return static_cast<int>(thumbnails_.size()); }
    // The row's text: "N  line[*]" and the level name, or why it cannot be loaded.
    QString rowText(std::size_t index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    // Asks for the move (moveRequested) and leaves the rows as they are.
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override;

signals:
    // A view moved the row at `from` so that it lands at `to`.
    void moveRequested(std::size_t from, std::size_t to);

private:
    struct Thumbnail {
        const LevelDocument* document = nullptr;
        QPixmap picture;
        std::uint64_t cellsRevision = 0;  // of the cells it was drawn from
    };

    // The rows afresh from the session (levels added, removed, moved, or
    // the world opened or closed).
    void reload();
    void levelChanged(std::size_t index);
    void findingsChanged();
    QVariant thumbnail(int row) const;
    // Draws the thumbnails asked for whose rows are still on screen.
    void drawWanted();
    // The thumbnails of rows whose levels changed are drawn again now that
    // the edits have paused.
    void redrawSettled();
    // Drops the thumbnails of documents no longer in the world.
    void forgetGoneDocuments();
    // The thumbnail kept for `document`, now the most lately used; none when not kept.
    const Thumbnail* keptThumbnail(const LevelDocument& document) const;
    // Keeps `thumbnail` in place of its document's old one, dropping the least lately used beyond the limit.
    void keep(Thumbnail thumbnail);
    bool validRow(int row) const;

    WorldSession& session_;
    TileSheet sheet_{tileSheetPicture()};
    // The session's levels as the views were last told.
    int rows_ = 0;
    std::function<bool(int)> onScreen_;
    QPixmap blank_;
    QPixmap cannotLoad_;
    // The thumbnails lately used first, found by document, so that a moved
    // level keeps its picture.
    mutable std::list<Thumbnail> thumbnails_;
    std::unordered_map<const LevelDocument*, std::list<Thumbnail>::iterator> thumbnailOf_;
    // Rows a view asked for whose thumbnails are not drawn yet.
    mutable std::set<int> wanted_;
    QTimer* drawSoon_ = nullptr;
    // Rows whose levels changed lately: drawn again once edits pause, not per cell.
    std::set<int> settling_;
    QTimer* settle_ = nullptr;
};

}  // namespace mapsmith
