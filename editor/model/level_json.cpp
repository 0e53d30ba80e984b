/*
 * Turns a level into JSON text and back. Writing walks the map row by row and puts out one object
 * for each cell that is not Nothing. Reading first parses the text into a tree of values, then
 * checks that tree against the level format while filling a map. Both directions take parameter
 * keys from the same tables, so a key added there is written and accepted alike. The first fault
 * ends the reading: it is thrown as a Refusal, caught in one place and turned into a message with
 * line and column.
 */
#include "level_json.h"

#include "json_reader.h"
#include "level_codec.h"
#include "utf8.h"
#include "windows1252.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace mapsmith {

namespace {

// One past the last column, so no target inside the level can be mistaken for the placeholder pair
// of a Button without targets.
constexpr std::uint8_t kNoTargetColumn = kMapColumns;

// A named parameter: its JSON key, its place among p1..p16 and the highest
// value its field in the level file holds (a destination must lie in the level).
struct NamedParam {
    std::string_view key;
    int index;
    // Inclusive; the lowest value accepted is 0 for all parameters.
    int highest;
};

// The order of entries in these tables is the order in which the writer puts out the keys; the
// reader takes them in any order.
constexpr std::array kBrickParams{NamedParam{"buttonsNeeded", Param::ButtonsNeeded, kMaxButtonsNeeded},
                                  NamedParam{"off", Param::Off, 1}, NamedParam{"invisible", Param::Invisible, 1}};
constexpr std::array kStrengthParams{NamedParam{"strength", Param::Strength, 255}};
constexpr std::array kSpeedParams{NamedParam{"speed", Param::Speed, 255}};
constexpr std::array kIntervalParams{NamedParam{"startInterval", Param::StartInterval, 255}};
constexpr std::array kButtonParams{NamedParam{"timer", Param::Timer, kMaxTimer}, NamedParam{"on", Param::On, 1}};
constexpr std::array kTransporterParams{NamedParam{"destX", Param::DestX, kMapColumns - 1},
                                        NamedParam{"destY", Param::DestY, kMapRows - 1}};
constexpr std::array kMonsterParams{NamedParam{"direction", Param::Direction, 1},
                                    NamedParam{"radius", Param::Radius, kMaxRadius}};

// Types not listed get an empty span: the writer then adds no numbers, and the reader refuses any
// key beyond position, code and type. A Button's targets are pairs, not single numbers, so they
// are handled apart from this table.
std::span<const NamedParam> namedParams(TileType type)
{
    switch (type) {
    case Tile::Brick: return kBrickParams;
    case Tile::CrumbleBrick: return kStrengthParams;
    case Tile::TreadmillRight:
    case Tile::TreadmillLeft: return kSpeedParams;
    case Tile::PhaseBrick: return kIntervalParams;
    case Tile::Button: return kButtonParams;
    case Tile::Transporter: return kTransporterParams;
    case Tile::BlindMonster: return kMonsterParams;
    default: return {};
    }
}

// --- Writing.

void appendCharacter(std::string& out, char16_t c)
{
    // A bare quote would end the JSON string and a bare backslash would start an escape.
    if (c == u'"' || c == u'\\') {
        out += '\\';
        out += static_cast<char>(c);
    } else if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
        static constexpr char kHex[] = "0123456789abcdef";
        // Units in this branch are at most 0x9F, so two hex digits after the zeros are enough:
        // 0x0A gives the digits 000a.
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 15];
    } else {
        appendUtf8(out, c);
    }
}

void appendString(std::string& out, std::u16string_view text)
{
    out += '"';
    for (const char16_t c : text)
        appendCharacter(out, c);
    out += '"';
}

// Starts with a comma, so it must follow another member of the same object. The key is written
// without escaping, which suits the plain ASCII keys of the tables.
void appendNumber(std::string& out, std::string_view key, int value)
{
    out += ", \"";
    out += key;
    out += "\": ";
    out += std::to_string(value);
}

// The encoder stores a Button without targets as one pair at column kMapColumns, row 0. Written
// out as a target, that pair would have an x that readTargets refuses, so it has to become an
// empty list.
bool storedWithoutTargets(const Cell& cell)
{
    return cell.targetCount() == 1 && cell.targetColumn(0) == kNoTargetColumn && cell.targetRow(0) == 0;
}

void appendCell(std::string& out, const Cell& cell, int x, int y)
{
    // Both code and type are written: the code alone decides the tile on reading, since a name may
    // belong to two codes, and the name is for the human reader.
    out += "{\"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) + ", \"code\": " +
           std::to_string(cell.type) + ", \"type\": ";
    // Empty for a code without a name; cellType compares against the same empty name, so such a
    // cell still reads back by its code.
    const std::string_view name = tileName(cell.type);
    appendString(out, std::u16string(name.begin(), name.end()));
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
    for (const NamedParam& param : namedParams(cell.type))
        appendNumber(out, param.key, cell.param(param.index));
    out += "}";
}

// --- Reading.

struct Refusal {
    std::string text;
    // Points into the document handed to LevelReader::read, so it must be used while that document
    // is alive, as the catch there does.
    const JsonValue* where;
};

// For messages, not for JSON: ASCII goes out unchanged, even quotes and backslashes.
std::string utf8(std::u16string_view text)
{
    std::string out;
    for (const char16_t c : text) {
        if (c < 0x80)
            out += static_cast<char>(c);
        else
            appendCharacter(out, c);  // outside ASCII only to name a key in a message
    }
    return out;
}

// Meant for one document each: cellPrefix_ keeps the last cell's text, so a second read with the
// same reader could name a wrong cell.
class LevelReader {
public:
    LevelFromJson read(const JsonValue& document)
    {
        LevelFromJson result;
        try {
            readDocument(document, result);
        } catch (const Refusal& refusal) {
            // The result is filled in place, so after a refusal it may still hold the name and the
            // cells read so far; callers must look at the error before using the map.
            result.error = std::to_string(refusal.where->line) + ":" + std::to_string(refusal.where->column) + ": " +
                           cellPrefix_ + refusal.text;
        }
        return result;
    }

private:
    // Does not return, which lets callers use a value straight after its check, as required does
    // with its pointer.
    [[noreturn]] static void refuse(std::string text, const JsonValue& where) { throw Refusal{std::move(text), &where}; }

    // Both bounds are inclusive. The range is checked before the value is narrowed, so 256 for a
    // one-byte field is refused instead of wrapping to 0.
    static int wholeNumber(const JsonValue& value, std::string_view what, int lowest, int highest)
    {
        if (value.kind != JsonValue::Kind::Number || !value.whole)
            refuse(std::string(what) + " must be a whole number", value);
        if (value.integer < lowest || value.integer > highest)
            refuse(std::string(what) + " " + std::to_string(value.integer) + " is outside " + std::to_string(lowest) +
                       ".." + std::to_string(highest),
                   value);
        return static_cast<int>(value.integer);
    }

    static const JsonValue& required(const JsonValue& object, std::u16string_view key, std::string_view what)
    {
        const JsonValue* value = object.member(key);
        // There is no value to point at, so the position reported is that of the enclosing object.
        if (!value)
            refuse(std::string(what) + " has no \"" + utf8(key) + "\"", object);
        return *value;
    }

    void readDocument(const JsonValue& document, LevelFromJson& result)
    {
        if (document.kind != JsonValue::Kind::Object)
            refuse("the document is not an object", document);
        // Done before the required keys are looked up, so that a misspelt "cells" is reported as
        // the unknown key it is and not as a missing one.
        for (const auto& [key, value] : document.members) {
            if (key != u"format" && key != u"version" && key != u"name" && key != u"cells")
                refuse("unknown key \"" + utf8(key) + "\"", value);
        }
        const JsonValue& format = required(document, u"format", "the document");
        if (format.kind != JsonValue::Kind::String || format.text != u"mapsmith-level")
            refuse("\"format\" must be \"mapsmith-level\"", format);
        const JsonValue& version = required(document, u"version", "the document");
        if (version.kind != JsonValue::Kind::Number || !version.whole || version.integer != 1)
            refuse("this mapsmith reads \"version\": 1 only", version);
        // The name may be left out; the result then keeps the name it started with.
        if (const JsonValue* name = document.member(u"name")) {
            if (name->kind != JsonValue::Kind::String)
                refuse("\"name\" must be a string", *name);
            // Counts UTF-16 units. Windows-1252 takes one byte a character, so the count is also
            // the number of bytes needed in the level file.
            if (name->text.size() > kLevelNameBytes)
                refuse("the name is longer than 20 characters", *name);
            for (const char16_t c : name->text) {
                if (c == 0 || !toWindows1252(c))
                    refuse("the name holds a character that a level file cannot store", *name);
            }
            result.name = name->text;
        }
        const JsonValue& cells = required(document, u"cells", "the document");
        if (cells.kind != JsonValue::Kind::Array)
            refuse("\"cells\" must be an array", cells);
        // One flag for each cell of the level, row by row, all false at first. Cells that are not
        // listed keep what result.map started with.
        std::array<bool, kMapColumns * kMapRows> given{};
        for (std::size_t i = 0; i < cells.items.size(); ++i)
            readCell(cells.items[i], i, given, result.map);
    }

    void readCell(const JsonValue& entry, std::size_t index, std::array<bool, kMapColumns * kMapRows>& given, Map& map)
    {
        // Until x and y have been checked, a message can name the cell only by its place in the
        // array, counted from 0; the coordinates are added below.
        cellPrefix_ = "cell " + std::to_string(index) + ": ";
        if (entry.kind != JsonValue::Kind::Object)
            refuse("a cell must be an object", entry);
        const int x = wholeNumber(required(entry, u"x", "the cell"), "x", 0, kMapColumns - 1);
        const int y = wholeNumber(required(entry, u"y", "the cell"), "y", 0, kMapRows - 1);
        cellPrefix_ = "cell " + std::to_string(index) + " (" + std::to_string(x) + ", " + std::to_string(y) + "): ";
        // A reference, so that setting it marks the cell for later entries: x 3, y 2 is flag 2 *
        // kMapColumns + 3.
        bool& seen = given[static_cast<std::size_t>(y * kMapColumns + x)];
        if (seen)
            refuse("this cell is given twice", entry);
        seen = true;

        Cell& cell = map.at(x, y);
        // The type must be known before the other members are read, as it decides which keys are
        // allowed. It is looked up by key, so the order of members in the JSON does not matter.
        cell.type = cellType(entry);
        const std::span<const NamedParam> params = namedParams(cell.type);
        for (const auto& [key, value] : entry.members) {
            if (key == u"x" || key == u"y" || key == u"code" || key == u"type")
                continue;
            // For other types the key falls through to the lookup below and is refused like an
            // unknown parameter.
            if (cell.type == Tile::Button && key == u"targets") {
                readTargets(value, cell);
                continue;
            }
            const NamedParam* param = nullptr;
            for (const NamedParam& candidate : params) {
                // The document's keys are UTF-16 and the table's are narrow, so they are compared
                // unit by unit. The sizes must be equal first, or std::equal could run past the
                // shorter key.
                if (key.size() == candidate.key.size() && std::equal(key.begin(), key.end(), candidate.key.begin()))
                    param = &candidate;
            }
            if (!param)
                refuse(typeText(cell.type) + " has no parameter \"" + utf8(key) + "\"", value);
            cell.setParam(param->index, static_cast<std::uint8_t>(wholeNumber(value, param->key, 0, param->highest)));
        }
    }

    static std::string typeText(TileType type)
    {
        const std::string_view name = tileName(type);
        return name.empty() ? "tile of code " + std::to_string(type) : std::string(name);
    }

    static TileType cellType(const JsonValue& entry)
    {
        const JsonValue* code = entry.member(u"code");
        const JsonValue* type = entry.member(u"type");
        if (type && type->kind != JsonValue::Kind::String)
            refuse("\"type\" must be a string", *type);
        if (code) {
            // Codes without a name are accepted too. When a type is given as well, it only has to
            // agree with the code.
            const auto value = static_cast<TileType>(wholeNumber(*code, "code", 0, 255));
            const std::string_view name = tileName(value);
            if (type && type->text != std::u16string(name.begin(), name.end()))
                refuse("code " + std::to_string(value) + " is \"" + std::string(name) + "\", not \"" +
                           utf8(type->text) + "\"",
                       *type);
            return value;
        }
        if (!type)
            refuse("the cell has neither \"code\" nor \"type\"", entry);
        std::optional<TileType> found;
        // Goes on after a match, so that a name shared by two codes is refused rather than taken
        // for the lower one.
        for (int t = 0; t < kKnownTileTypes; ++t) {
            const std::string_view name = tileName(static_cast<TileType>(t));
            if (type->text != std::u16string(name.begin(), name.end()))
                continue;
            if (found)
                refuse(std::string(1, '"').append(name).append("\" names two codes: give the \"code\""), *type);
            found = static_cast<TileType>(t);
        }
        if (!found)
            refuse("unknown type name \"" + utf8(type->text) + "\"", *type);
        return *found;
    }

    static void readTargets(const JsonValue& targets, Cell& cell)
    {
        if (targets.kind != JsonValue::Kind::Array)
            refuse("\"targets\" must be an array of [x, y] pairs", targets);
        // Checked before any target is set, so j stays within the cell's slots. The item pointed
        // at is the first one too many, which exists here.
        if (targets.items.size() > static_cast<std::size_t>(kMaxTargets))
            refuse("a Button has at most four targets", targets.items[kMaxTargets]);
        for (std::size_t j = 0; j < targets.items.size(); ++j) {
            const JsonValue& pair = targets.items[j];
            if (pair.kind != JsonValue::Kind::Array || pair.items.size() != 2)
                refuse("a target must be an [x, y] pair", pair);
            const int column = wholeNumber(pair.items[0], "a target's x", 0, kMapColumns - 1);
            const int row = wholeNumber(pair.items[1], "a target's y", 0, kMapRows - 1);
            cell.setTarget(static_cast<int>(j), static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row));
        }
        // [[3, 4], [5, 6]] fills slots 0 and 1 and sets the count to 2. An empty array sets 0,
        // which the encoder stores as the placeholder pair.
        cell.setParam(Param::TargetCount, static_cast<std::uint8_t>(targets.items.size()));
    }

    std::string cellPrefix_;
};

}  // namespace

std::string levelToJson(std::u16string_view name, const Map& map)
{
    std::string out = "{\"format\": \"mapsmith-level\", \"version\": 1, \"name\": ";
    appendString(out, name);
    out += ", \"cells\": [\n";
    bool first = true;
    for (int y = 0; y < kMapRows; ++y) {
        for (int x = 0; x < kMapColumns; ++x) {
            const Cell& cell = map.at(x, y);
            if (cell.type == Tile::Nothing)
                continue;
            // The separator goes before each cell but the first, since JSON allows no comma after
            // the last.
            if (!first)
                out += ",\n";
            first = false;
            appendCell(out, cell, x, y);
        }
    }
    // Ends the last cell's line, so that the closing bracket starts a line of its own with or
    // without cells.
    if (!first)
        out += "\n";
    out += "]}\n";
    return out;
}

LevelFromJson levelFromJson(std::string_view text)
{
    const JsonParse parse = parseJson(text);
    if (!parse.ok()) {
        LevelFromJson result;
        result.error = std::to_string(parse.line) + ":" + std::to_string(parse.column) + ": " + parse.error;
        return result;
    }
    // The tree in parse must outlive this call, as a Refusal points into it; the result holds the
    // finished message text instead.
    return LevelReader().read(parse.value);
}

}  // namespace mapsmith
