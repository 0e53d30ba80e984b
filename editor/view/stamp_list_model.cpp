/*
 * Turns a list of stamps into rows that a Qt view can ask for text, names and pictures.
 * setStamps() replaces the rows as a whole; data() answers from them, building text on each call
 * and going through thumbnail() for the picture. Each row caches its picture once drawn, and
 * setStamps() carries that cache over to equal entries, so a reload need not draw them again.
 */
#include "stamp_list_model.h"

#include "block_picture.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace mapsmith {

QString stampName(const StampEntry& stamp)
{
    return QString::fromUtf8(stamp.name.data(), static_cast<qsizetype>(stamp.name.size()));
}

QString stampSize(const StampEntry& stamp)
{
    if (stamp.isDamaged())
        return QStringLiteral("damaged");
    return QStringLiteral("%1 x %2").arg(stamp.block.width()).arg(stamp.block.height());
}

StampListModel::StampListModel(QObject* parent) : QAbstractListModel(parent) {}

void StampListModel::setStamps(std::vector<StampEntry> stamps)
{
    std::vector<Row> rows;
    rows.reserve(stamps.size());
    for (StampEntry& entry : stamps) {
        Row row{std::move(entry), std::nullopt};
        const auto kept = std::find_if(rows_.begin(), rows_.end(),
                                       [&row](const Row& old) { return old.entry == row.entry; });
        if (kept != rows_.end())
            row.thumbnail = kept->thumbnail;
        rows.push_back(std::move(row));
    }
    // The reset makes an attached view forget its current index, so a caller that wants to keep it
    // notes the stamp's name first, as StampsPanel::reload() does.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int StampListModel::rowOf(const std::string& name) const
{
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].entry.name == name)
            return static_cast<int>(i);
    return -1;
}

int StampListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant StampListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const StampEntry& entry = row.entry;
    switch (role) {
    case Qt::DisplayRole:
        // The name first, so that typing a name finds its row.
        return stampName(entry) + u'\n' + stampSize(entry);
    case Qt::AccessibleTextRole:
        return stampName(entry) + QStringLiteral(", ") + stampSize(entry);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return entry.isDamaged() ? QString::fromStdString(entry.damage) : QVariant();
    case Qt::DecorationRole:
        return thumbnail(row);
    case kNameRole:
        // Raw bytes, because the display text replaces bytes that are not valid UTF-8 and could
        // then no longer name the stamp.
        return QByteArray::fromStdString(entry.name);
    default:
        return {};
    }
}

// Fills the row's cache on the first call; the field is mutable because data() is const.
QPixmap StampListModel::thumbnail(const Row& row) const
{
    if (row.thumbnail)
        return *row.thumbnail;
    if (row.entry.isDamaged()) {
        row.thumbnail = QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32);
        return *row.thumbnail;
    }
    // A box of fixed size keeps pictures centred in line with each other. A 120 x 40 picture
    // shrinks by 0.75 to 90 x 30 and is drawn at 0, 12.
    QImage box(kThumbnailWidth, kThumbnailHeight, QImage::Format_ARGB32_Premultiplied);
    box.fill(Qt::transparent);
    QImage picture = blockPicture(row.entry.block, sheet_);
    // Small stamps keep their pixels; larger ones shrink to the box.
    if (picture.width() > kThumbnailWidth || picture.height() > kThumbnailHeight)
        picture = picture.scaled(kThumbnailWidth, kThumbnailHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&box);
    painter.drawImage((kThumbnailWidth - picture.width()) / 2, (kThumbnailHeight - picture.height()) / 2, picture);
    painter.end();
    row.thumbnail = QPixmap::fromImage(box);
    return *row.thumbnail;
}

}  // namespace mapsmith
