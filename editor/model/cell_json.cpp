/*
 * Turns cells into the JSON lines of level and block texts and reads such lines back. Writing goes
 * from appendCellArray through appendCellJson to the string and number helpers, which append to
 * one string. Reading starts in readJsonDocument, which parses the text and runs the caller's
 * function; readCellLines then checks an array of cells and builds them with readCell. A broken
 * rule is thrown by refuseJson with a pointer to the value at fault, and readJsonDocument makes
 * the message from it. Writing and reading both take the parameters from cellFields, so the keys
 * written are the keys accepted.
 */
#include "cell_json.h"

#include "cell_fields.h"
#include "level_map.h"
#include "tile_type.h"
#include "utf8.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace mapsmith {

namespace {

void appendCharacter(std::string& out, char16_t c)
{
    if (c == u'"' || c == u'\\') {
        out += '\\';
        out += static_cast<char>(c);
    } else if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
        // Both control ranges lie below 0x100, so two zeros and two hex digits are enough: 0x1F
        // gives the digits 1 and f, 0x9F gives 9 and f.
        static constexpr char kHex[] = "0123456789abcdef";
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 15];
    } else {
        appendUtf8(out, c);
    }
}

void appendNumber(std::string& out, std::string_view key, int value)
{
    out += ", \"";
    out += key;
    out += "\": ";
    out += std::to_string(value);
}

// A given code decides, and a type beside it has to be that code's exact name. Without a code the
// type is looked up among the names of the known tiles.
TileType cellType(const JsonValue& entry)
{
    const JsonValue* code = entry.member(u"code");
    const JsonValue* type = entry.member(u"type");
    if (type && type->kind != JsonValue::Kind::String)
        refuseJson("\"type\" must be a string", *type);
    if (code) {
        const auto value = static_cast<TileType>(jsonWholeNumber(*code, "code", 0, 255));
        const std::string_view name = tileName(value);
        if (type && type->text != std::u16string(name.begin(), name.end()))
            refuseJson("code " + std::to_string(value) + " is \"" + std::string(name) + "\", not \"" +
                           jsonKeyText(type->text) + "\"",
                       *type);
        return value;
    }
    if (!type)
        refuseJson("the cell has neither \"code\" nor \"type\"", entry);
    std::optional<TileType> found;
    // The search runs on after a match, since two codes can share a name and the text alone would
    // not tell which is meant.
    for (int t = 0; t < kKnownTileTypes; ++t) {
        const std::string_view name = tileName(static_cast<TileType>(t));
        if (type->text != std::u16string(name.begin(), name.end()))
            continue;
        if (found)
            refuseJson(std::string(1, '"').append(name).append("\" names two codes: give the \"code\""), *type);
        found = static_cast<TileType>(t);
    }
    if (!found)
        refuseJson("unknown type name \"" + jsonKeyText(type->text) + "\"", *type);
    return *found;
}

void readTargets(const JsonValue& targets, Cell& cell)
{
    if (targets.kind != JsonValue::Kind::Array)
        refuseJson("\"targets\" must be an array of [x, y] pairs", targets);
    // Checked before the loop: the refusal can then point at the first pair too many, which is
    // sure to exist, and j stays below kMaxTargets in setTarget.
    if (targets.items.size() > static_cast<std::size_t>(kMaxTargets))
        refuseJson(std::string(kTooManyTargets), targets.items[kMaxTargets]);
    for (std::size_t j = 0; j < targets.items.size(); ++j) {
        const JsonValue& pair = targets.items[j];
        if (pair.kind != JsonValue::Kind::Array || pair.items.size() != 2)
            refuseJson("a target must be an [x, y] pair", pair);
        const int column = jsonWholeNumber(pair.items[0], kTargetColumn, 0, kMapColumns - 1);
        const int row = jsonWholeNumber(pair.items[1], kTargetRow, 0, kMapRows - 1);
        cell.setTarget(static_cast<int>(j), static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row));
    }
    cell.setParam(Param::TargetCount, static_cast<std::uint8_t>(targets.items.size()));
}

// The type is settled before any parameter, because it decides which keys are allowed and how high
// their values may go; the keys may therefore come in any order. A parameter that is not given
// keeps the value of a new Cell.
Cell readCell(const JsonValue& entry)
{
    Cell cell;
    cell.type = cellType(entry);
    const std::span<const CellField> params = cellFields(cell.type);
    for (const auto& [key, value] : entry.members) {
        if (key == u"x" || key == u"y" || key == u"code" || key == u"type")
            continue;
        if (cell.type == Tile::Button && key == u"targets") {
            readTargets(value, cell);
            continue;
        }
        const CellField* param = nullptr;
        for (const CellField& candidate : params) {
            // The sizes are compared first because std::equal with three iterators would read past
            // the end of a shorter candidate key.
            if (key.size() == candidate.key.size() && std::equal(key.begin(), key.end(), candidate.key.begin()))
                param = &candidate;
        }
        if (!param)
            refuseJson(tileTypeText(cell.type) + " has no parameter \"" + jsonKeyText(key) + "\"", value);
        // The range check runs before the cast to a byte, which would otherwise cut 300 down to
        // 44.
        cell.setParam(param->index, static_cast<std::uint8_t>(jsonWholeNumber(value, param->key, 0, param->highest)));
    }
    return cell;
}

}  // namespace

void appendJsonString(std::string& out, std::u16string_view text)
{
    out += '"';
    for (const char16_t c : text)
        appendCharacter(out, c);
    out += '"';
}

void appendCellJson(std::string& out, const Cell& cell, int x, int y)
{
    out += "{\"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) + ", \"code\": " +
           std::to_string(cell.type) + ", \"type\": ";
    const std::string_view name = tileName(cell.type);
    appendJsonString(out, std::u16string(name.begin(), name.end()));
    if (cell.type == Tile::Button) {
        out += ", \"targets\": [";
        const int count = storedWithoutTargets(cell) ? 0 : cell.usedTargetCount();
        for (int j = 0; j < count; ++j) {
            if (j > 0)
                out += ", ";
            // Appended piece by piece: g++ 12 warns falsely on the chained form.
            out += '[';
            out += std::to_string(cell.targetColumn(j));
            out += ", ";
            out += std::to_string(cell.targetRow(j));
            out += ']';
        }
        out += "]";
    }
    for (const CellField& param : cellFields(cell.type))
        appendNumber(out, param.key, cell.param(param.index));
    out += "}";
}

void appendCellArray(std::string& out, int columns, int rows, const std::function<const Cell&(int x, int y)>& cellAt)
{
    out += "[\n";
    bool first = true;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const Cell& cell = cellAt(x, y);
            if (cell.type == Tile::Nothing)
                continue;
            // The separator goes before each cell but the first, as it is not known whether
            // another will follow. Two cells give two lines with one comma between them; an area
            // of Nothing alone gives just the brackets on two lines.
            if (!first)
                out += ",\n";
            first = false;
            appendCellJson(out, cell, x, y);
        }
    }
    if (!first)
        out += "\n";
    out += "]";
}

gridwright::Status<> readJsonDocument(std::string_view text,
                                      const std::function<void(const JsonValue& document, std::string& prefix)>& read)
{
    // A JsonRefusal holds a pointer into this result, so the result has to stay alive until the
    // handler below has made the message.
    const gridwright::Result<JsonValue, JsonError> parsed = parseJson(text);
    if (!parsed) {
        const JsonError& error = parsed.error();
        return gridwright::failure(std::to_string(error.line) + ":" + std::to_string(error.column) + ": " +
                                   jsonErrorText(error.code));
    }
    // Declared outside the try block so that the cell name `read` wrote last is still there in the
    // handler.
    std::string cellPrefix;
    try {
        read(*parsed, cellPrefix);
    } catch (const JsonRefusal& refusal) {
        return gridwright::failure(jsonRefusalMessage(refusal, cellPrefix));
    }
    return {};
}

void refuseJson(std::string text, const JsonValue& where)
{
    throw JsonRefusal{std::move(text), &where};
}

std::string jsonRefusalMessage(const JsonRefusal& refusal, std::string_view prefix)
{
    return std::to_string(refusal.where->line) + ":" + std::to_string(refusal.where->column) + ": " +
           std::string(prefix) + refusal.text;
}

int jsonWholeNumber(const JsonValue& value, std::string_view what, int lowest, int highest)
{
    if (value.kind != JsonValue::Kind::Number || !value.whole)
        refuseJson(std::string(what) + " must be a whole number", value);
    // The range is tested before the narrowing to int: with 0..29, a value of 30 is refused and 29
    // passes.
    if (std::optional<std::string> why = outsideRange(what, value.integer, lowest, highest))
        refuseJson(std::move(*why), value);
    return static_cast<int>(value.integer);
}

const JsonValue& jsonRequired(const JsonValue& object, std::u16string_view key, std::string_view what)
{
    const JsonValue* value = object.member(key);
    if (!value)
        refuseJson(std::string(what) + " has no \"" + jsonKeyText(key) + "\"", object);
    return *value;
}

std::string jsonKeyText(std::u16string_view key)
{
    std::string out;
    for (const char16_t c : key) {
        if (c < 0x80)
            out += static_cast<char>(c);
        else
            appendCharacter(out, c);  // outside ASCII only to name a key in a message
    }
    return out;
}

// Cells are handed over one at a time, so a refusal at cell 4 comes after cells 0 to 3 may already
// have reached `put`. On return `prefix` still names the last cell, and a later refusal by the
// caller would carry that name unless it is cleared.
void readCellLines(const JsonValue& cells, int columns, int rows,
                   const std::function<void(CellPos, const Cell&)>& put, std::string& prefix)
{
    std::vector<bool> given(static_cast<std::size_t>(columns * rows));
    for (std::size_t i = 0; i < cells.items.size(); ++i) {
        const JsonValue& entry = cells.items[i];
        prefix = "cell " + std::to_string(i) + ": ";
        if (entry.kind != JsonValue::Kind::Object)
            refuseJson("a cell must be an object", entry);
        const int x = jsonWholeNumber(jsonRequired(entry, u"x", "the cell"), "x", 0, columns - 1);
        const int y = jsonWholeNumber(jsonRequired(entry, u"y", "the cell"), "y", 0, rows - 1);
        prefix = "cell " + std::to_string(i) + " (" + std::to_string(x) + ", " + std::to_string(y) + "): ";
        // The index counts row by row: in an area 30 columns wide, (3, 2) is 2 * 30 + 3 = 63. The
        // checks on x and y keep it inside `given`.
        const auto at = static_cast<std::size_t>(y * columns + x);
        if (given[at])
            refuseJson("this cell is given twice", entry);
        given[at] = true;
        put({x, y}, readCell(entry));
    }
}

}  // namespace mapsmith
