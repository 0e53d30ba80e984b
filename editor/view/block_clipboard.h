#pragma once

#include "cell_block.h"
#include "result.h"

#include <QString>

#include <memory>

class QMimeData;

namespace mapsmith {

// The clipboard's private type for a block: its bytes (block_bytes.h), for
// an exact paste into another mapsmith window or run.
inline constexpr char kBlockMimeType[] = "application/x-mapsmith-block";

// A copied block as the clipboard holds it: the private bytes and, as text,
// the block's JSON (block_json.h) for a text editor.
std::unique_ptr<QMimeData> blockMimeData(const CellBlock& block);

// The block on the clipboard: from the private bytes when they are there,
// else from the text read as block JSON. Nothing at all to read is an error
// too; the error says why the clipboard holds no block, or why the block it
// holds is refused.
gridwright::Result<CellBlock, QString> blockFromMimeData(const QMimeData* data);

// Whether Paste may find something: the private type or any text.
bool mayHoldBlock(const QMimeData* data);

}  // namespace mapsmith
