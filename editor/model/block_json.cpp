/*
 * Writes a block as JSON text and reads it back. For reading, blockFromJson checks the length,
 * readJsonDocument parses the text, and readDocument checks the members of the tree and fills the
 * block. What is refused on the way comes back as the error of the status.
 */
#include "block_json.h"

#include "cell_json.h"
#include "json_reader.h"

namespace mapsmith {

namespace {

void readDocument(const JsonValue& document, CellBlock& block, std::string& cellPrefix)
{
    if (document.kind != JsonValue::Kind::Object)
        refuseJson("the document is not an object", document);
    for (const auto& [key, value] : document.members) {
        // Unknown keys are looked for first, so a misspelt "widht" is reported itself, at its own
        // place, and not as a missing "width".
        if (key != u"format" && key != u"version" && key != u"left" && key != u"top" && key != u"width" &&
            key != u"height" && key != u"cells")
            refuseJson("unknown key \"" + jsonKeyText(key) + "\"", value);
    }
    const JsonValue& format = jsonRequired(document, u"format", "the document");
    if (format.kind != JsonValue::Kind::String || format.text != u"mapsmith-block")
        refuseJson("\"format\" must be \"mapsmith-block\"", format);
    const JsonValue& version = jsonRequired(document, u"version", "the document");
    if (version.kind != JsonValue::Kind::Number || !version.whole || version.integer != 1)
        refuseJson("this mapsmith reads \"version\": 1 only", version);
    const int left = jsonWholeNumber(jsonRequired(document, u"left", "the document"), "left", 0, kMapColumns - 1);
    const int top = jsonWholeNumber(jsonRequired(document, u"top", "the document"), "top", 0, kMapRows - 1);
    // The upper limit depends on the left read before it: left 28 allows widths 1 and 2. Together
    // with the same limit on height this keeps the rectangle inside the level and the cell count
    // at 540 or less.
    const int width =
        jsonWholeNumber(jsonRequired(document, u"width", "the document"), "width", 1, kMapColumns - left);
    const int height = jsonWholeNumber(jsonRequired(document, u"height", "the document"), "height", 1, kMapRows - top);
    const JsonValue& cells = jsonRequired(document, u"cells", "the document");
    if (cells.kind != JsonValue::Kind::Array)
        refuseJson("\"cells\" must be an array", cells);
    // Set before the cells are read, because block.at() takes the row length from source. The
    // edges are inclusive: left 2 and width 3 give right 4.
    block.source = {left, top, left + width - 1, top + height - 1};
    // Starts every cell as Nothing, which is what a cell missing from the list means.
    block.cells.assign(static_cast<std::size_t>(width * height), Cell{});
    readCellLines(
        cells, width, height, [&block](CellPos pos, const Cell& cell) { block.at(pos.x, pos.y) = cell; }, cellPrefix);
}

}  // namespace

std::string blockToJson(const CellBlock& block)
{
    std::string out = "{\"format\": \"mapsmith-block\", \"version\": 1";
    for (const auto& [key, value] : {std::pair{"left", block.source.left}, std::pair{"top", block.source.top},
                                     std::pair{"width", block.width()}, std::pair{"height", block.height()}}) {
        out += ", \"";
        out += key;
        out += "\": ";
        out += std::to_string(value);
    }
    out += ", \"cells\": ";
    appendCellArray(out, block.width(), block.height(), [&block](int x, int y) -> const Cell& { return block.at(x, y); });
    out += "}\n";
    return out;
}

gridwright::Result<CellBlock> blockFromJson(std::string_view text)
{
    // The limit comes to 8 * 130 * 30 * 18 = 561600 bytes; a text of exactly that length is still
    // parsed.
    if (text.size() > kMostBlockJsonBytes)
        return gridwright::failure("the text is " + std::to_string(text.size()) +
                                   " bytes long; a block of cells takes at most " +
                                   std::to_string(kMostBlockJsonBytes));
    CellBlock block;
    const gridwright::Status<> read = readJsonDocument(
        text, [&block](const JsonValue& document, std::string& prefix) { readDocument(document, block, prefix); });
    // A failed read may leave the block partly filled, so it is returned only after this check.
    if (!read)
        return gridwright::failure(read.error());
    return block;
}

}  // namespace mapsmith
