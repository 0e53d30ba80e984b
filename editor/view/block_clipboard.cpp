/*
 * Puts a block of cells on the clipboard in two forms, private bytes and JSON text, and reads it
 * back from whichever is there, bytes first. Parser errors are wrapped in a sentence for the user.
 */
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
    // The private bytes decide when they are there: pasting the text instead
    // of a refused block would place something other than what was copied.
    if (data->hasFormat(type)) {
        // Needs a name of its own: the string_view only points into it, so it must live until
        // blockFromBytes returns.
        const QByteArray bytes = data->data(type);
        gridwright::Result<CellBlock> block = blockFromBytes(std::string_view(bytes.constData(), bytes.size()));
        if (!block)
            return gridwright::failure(QStringLiteral("the clipboard's block of cells cannot be pasted (%1)")
                                           .arg(QString::fromStdString(block.error())));
        return std::move(block).value();
    }
    if (!data->hasText())
        return gridwright::failure(QStringLiteral("the clipboard holds no block of cells"));
    const QByteArray text = data->text().toUtf8();
    gridwright::Result<CellBlock> parsed = blockFromJson(std::string_view(text.constData(), text.size()));
    if (!parsed)
        return gridwright::failure(QStringLiteral("the clipboard's text is not a block of cells (%1)")
                                       .arg(QString::fromStdString(parsed.error())));
    // The named result is moved from, which spares a copy of the block.
    return std::move(parsed).value();
}

bool mayHoldBlock(const QMimeData* data)
{
    // Looks only at which formats are offered and parses nothing, so any plain text gives true and
    // blockFromMimeData may still refuse it.
    return data && (data->hasFormat(QString::fromLatin1(kBlockMimeType)) || data->hasText());
}

}  // namespace mapsmith
