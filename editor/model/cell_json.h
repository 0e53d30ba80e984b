#pragma once

#include "cell.h"
#include "json_reader.h"
#include "pixel_to_cell.h"
#include "result.h"

#include <functional>
#include <string>
#include <string_view>

namespace mapsmith {

// The cell lines that the level and block JSON texts share, one cell per line:
//   {"x": 3, "y": 0, "code": 8, "type": "Button", "targets": [[1, 2]], "timer": 30, "on": 1}
// Parameters are named after the tile catalogue; a Button lists its targets,
// and the lone (30, 0) target by which a file stores a Button without
// targets is listed as none. A code the editor does not know has an empty
// type and no parameters. Targets and destinations are cells of the level.

// `text` as a JSON string, quotes included.
void appendJsonString(std::string& out, std::u16string_view text);
// One cell line, without a line break.
void appendCellJson(std::string& out, const Cell& cell, int x, int y);
// The "cells" array of a columns x rows area, row by row, one line for each
// cell that is not Nothing; `cellAt` gives the cell at (x, y) of the area.
void appendCellArray(std::string& out, int columns, int rows, const std::function<const Cell&(int x, int y)>& cellAt);

// --- Reading. A reader refuses by throwing a JsonRefusal naming the value
// at fault; jsonRefusalMessage makes "LINE:COLUMN: reason" of it.
struct JsonRefusal {
    std::string text;
    const JsonValue* where;
};

[[noreturn]] void refuseJson(std::string text, const JsonValue& where);
std::string jsonRefusalMessage(const JsonRefusal& refusal, std::string_view prefix = {});
// Parses `text` and hands the document to `read`, which fills what it reads
// and may refuse; `prefix` is read's cell naming for the message. Fails
// with the parse error or refusal as "LINE:COLUMN: reason".
gridwright::Status<> readJsonDocument(std::string_view text,
                                      const std::function<void(const JsonValue& document, std::string& prefix)>& read);
// A whole number in lowest..highest, or a refusal naming `what`.
int jsonWholeNumber(const JsonValue& value, std::string_view what, int lowest, int highest);
// The member `key` of `object`, or a refusal saying that `what` has none.
const JsonValue& jsonRequired(const JsonValue& object, std::u16string_view key, std::string_view what);
// A key as ASCII text for a message.
std::string jsonKeyText(std::u16string_view key);

// Reads the entries of the array `cells`, each a cell line at x in
// 0..columns-1 and y in 0..rows-1 given at most once, and hands each cell
// to `put`. Refuses what a level file could not hold faithfully: unknown
// type names, a code and type that disagree, values outside what their
// field stores, links outside the level, more than four targets, unknown
// keys. While it reads, `prefix` names the cell ("cell 4 (1, 2): ") for the
// message of a refusal.
void readCellLines(const JsonValue& cells, int columns, int rows,
                   const std::function<void(CellPos, const Cell&)>& put, std::string& prefix);

}  // namespace mapsmith
