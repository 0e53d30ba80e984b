#pragma once

#include "stamp_entry.h"
#include "tile_sheet.h"

#include <QAbstractListModel>
#include <QPixmap>

#include <optional>
#include <vector>

namespace mapsmith {

// The rows of the Stamps panel: each stamp's thumbnail, name and size, in
// the library's order; a damaged file shows as such, with its reason. A
// thumbnail is drawn when its row is first shown and kept while the
// stamp's cells stay the same.
class StampListModel : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int kThumbnailWidth = 90;
    static constexpr int kThumbnailHeight = 54;
    // The stamp's name as its own bytes (QByteArray).
    static constexpr int kNameRole = Qt::UserRole;

    explicit StampListModel(QObject* parent = nullptr);

    // The stamps afresh, keeping the thumbnails of those that did not change.
    void setStamps(std::vector<StampEntry> stamps);
    const StampEntry& stamp(int row) const { return rows_[static_cast<std::size_t>(row)].entry; }
    // The row of the stamp named `name`, or -1.
    int rowOf(const std::string& name) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Row {
        StampEntry entry;
        mutable std::optional<QPixmap> thumbnail;
    };

    QPixmap thumbnail(const Row& row) const;

    TileSheet sheet_{tileSheetPicture()};
    std::vector<Row> rows_;
};

// "door", its size "3 x 2", and a row's text for a screen reader.
QString stampName(const StampEntry& stamp);
QString stampSize(const StampEntry& stamp);

}  // namespace mapsmith
