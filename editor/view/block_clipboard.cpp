#include "block_clipboard.h"

#include "block_bytes.h"
#include "block_json.h"

#include <QMimeData>

namespace mapsmith {

std::unique_ptr<QMimeData> blockMimeData(const CellBlock& block)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(kBlockMimeType), QByteArray::fromStdString(blockToBytes(block)));
    data->setText(QString::fromStdString(blockToJson(block)));
    return data;
}

gridwright::Result<CellBlock, QString> blockFromMimeData(const QMimeData* data)
{
    if (!data)
        return gridwright::failure(QStringLiteral("the clipboard is empty"));
    const QString type = QString::fromLatin1(kBlockMimeType);
    if (data->hasFormat(type)) {
        const QByteArray bytes = data->data(type);
        if (std::optional<CellBlock> block = blockFromBytes(std::string_view(bytes.constData(), bytes.size())))
            return std::move(*block);
    }
    if (!data->hasText())
        return gridwright::failure(QStringLiteral("the clipboard holds no block of cells"));
    const QByteArray text = data->text().toUtf8();
    gridwright::Result<CellBlock> parsed = blockFromJson(std::string_view(text.constData(), text.size()));
    if (!parsed)
        return gridwright::failure(QStringLiteral("the clipboard's text is not a block of cells (%1)")
                                       .arg(QString::fromStdString(parsed.error())));
    return std::move(parsed).value();
}

bool mayHoldBlock(const QMimeData* data)
{
    return data && (data->hasFormat(QString::fromLatin1(kBlockMimeType)) || data->hasText());
}

}  // namespace mapsmith
