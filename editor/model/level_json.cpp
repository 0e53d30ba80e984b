/*
 * Turns a level into JSON text and back. Writing joins a fixed header, the name and the cell
 * array; reading has readJsonDocument call readDocument, which checks the whole header before it
 * fills a cell. Both directions cover the edited area only, so the spare columns are neither
 * written nor read.
 */
#include "level_json.h"

#include "cell_json.h"
#include "json_reader.h"
#include "level_codec.h"
#include "windows1252.h"

namespace mapsmith {

namespace {

void readDocument(const JsonValue& document, JsonLevel& level, std::string& cellPrefix)
{
    if (document.kind != JsonValue::Kind::Object)
        refuseJson("the document is not an object", document);
    // Runs before the required keys are looked up, so a document with "cell" for "cells" is
    // refused for the unknown key, not for the missing one.
    for (const auto& [key, value] : document.members) {
        if (key != u"format" && key != u"version" && key != u"name" && key != u"cells")
            refuseJson("unknown key \"" + jsonKeyText(key) + "\"", value);
    }
    const JsonValue& format = jsonRequired(document, u"format", "the document");
    if (format.kind != JsonValue::Kind::String || format.text != u"mapsmith-level")
        refuseJson("\"format\" must be \"mapsmith-level\"", format);
    const JsonValue& version = jsonRequired(document, u"version", "the document");
    if (version.kind != JsonValue::Kind::Number || !version.whole || version.integer != 1)
        refuseJson("this mapsmith reads \"version\": 1 only", version);
    // The name is optional; without it level.name stays empty.
    if (const JsonValue* name = document.member(u"name")) {
        if (name->kind != JsonValue::Kind::String)
            refuseJson("\"name\" must be a string", *name);
        // Counts UTF-16 units, which match stored bytes because Windows-1252 keeps each character
        // in one byte.
        if (name->text.size() > kLevelNameBytes)
            refuseJson("the name is longer than 20 characters", *name);
        for (const char16_t c : name->text) {
            if (c == 0 || !toWindows1252(c))
                refuseJson("the name holds a character that a level file cannot store", *name);
        }
        level.name = name->text;
    }
    const JsonValue& cells = jsonRequired(document, u"cells", "the document");
    if (cells.kind != JsonValue::Kind::Array)
        refuseJson("\"cells\" must be an array", cells);
    // Cells that the array leaves out keep the Nothing they start with.
    readCellLines(
        cells, kMapColumns, kMapRows, [&level](CellPos pos, const Cell& cell) { level.map.at(pos.x, pos.y) = cell; },
        cellPrefix);
}

}  // namespace

std::string levelToJson(std::u16string_view name, const Map& map)
{
    std::string out = "{\"format\": \"mapsmith-level\", \"version\": 1, \"name\": ";
    appendJsonString(out, name);
    out += ", \"cells\": ";
    // Without the spelled-out return type the lambda would return a copy of each Cell.
    appendCellArray(out, kMapColumns, kMapRows, [&map](int x, int y) -> const Cell& { return map.at(x, y); });
    out += "}\n";
    return out;
}

gridwright::Result<JsonLevel> levelFromJson(std::string_view text)
{
    JsonLevel level;
    const gridwright::Status<> read = readJsonDocument(
        text, [&level](const JsonValue& document, std::string& prefix) { readDocument(document, level, prefix); });
    // By now the level may be partly filled; on failure it is dropped with this call.
    if (!read)
        return gridwright::failure(read.error());
    return level;
}

}  // namespace mapsmith
