/*
 * Turns a line of words into a test for cells or into a change to make to them. The text is cut
 * into words, the longest tile name at the front is taken, and the rest is matched piece by piece
 * against the phrases of that tile. Each phrase yields conditions on parameter bytes. Both public
 * parsers share this path; the one for settings adds tighter limits. The resulting CellQuery
 * checks the conditions against a cell, while CellSetting writes bytes that fulfil them.
 */
#include "cell_query.h"

#include "level_map.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace mapsmith {

namespace {

// A query's words: "·" dropped, "," and the arrow words of their own; in
// lower case to be compared, or as written to be quoted.
std::vector<std::string> tokens(std::string_view text, bool lowerCase = true)
{
    std::vector<std::string> words;
    std::string word;
    const auto endWord = [&] {
        if (!word.empty())
            words.push_back(std::move(word));
        // A moved-from string has no specified content, so it is cleared before the next word is
        // collected.
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Separators of several bytes are recognised by looking at the text from here on, not at
        // the single char.
        const std::string_view rest = text.substr(i);
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            endWord();
        } else if (rest.starts_with("\u00b7")) {
            endWord();
            // The loop's own ++i steps over the last byte of the separator, hence the - 1 here and
            // for the arrows.
            i += std::string_view("\u00b7").size() - 1;
        } else if (rest.starts_with("\u2192") || rest.starts_with("->")) {
            endWord();
            words.emplace_back("->");
            i += (rest.starts_with("->") ? 2 : std::string_view("\u2192").size()) - 1;
        } else if (c == ',') {
            endWord();
            // A comma is a word even without blanks around it: "12,5" gives "12", "," and "5", as
            // the pattern "# , #" needs.
            words.emplace_back(",");
        } else {
            // Only ASCII letters are lowered; the bytes of other UTF-8 characters pass unchanged.
            word += (lowerCase && c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    endWord();
    return words;
}

// Takes digits only, so a sign is refused, and at most four of them: "0012" is 12, "00012" is no
// number. Whether the value fits a byte is for the caller to check.
std::optional<int> number(std::string_view word)
{
    // Three digits are more than any byte; more could only overflow.
    if (word.empty() || word.size() > 4 || !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    for (const char c : word)
        value = value * 10 + (c - '0');
    return value;
}

// How the status line words one parameter: a pattern of words ("#" a
// number, "a|b" either word, "->?" an arrow that may be left out), the bytes
// its numbers give, or for a pattern without numbers the condition it means.
struct Phrase {
    // Compared with lowered words, so it must be in lower case, with single blanks between its
    // words.
    std::string_view pattern;
    std::array<int, 2> params{};  // the parameter bytes of the numbers, in order
    // A brick that "needs 3 buttons" holds the byte 2, so its phrase has 1 here.
    int shownOver = 0;            // how much more the words show than the byte holds
    // Counted as the words show it, before `shownOver` is taken off.
    std::array<int, 2> highest{};  // the largest values the editor keeps
    // Used when the pattern has no "#"; otherwise the conditions are built from the numbers read.
    ParamCondition fixed;
    bool findOnly = false;
};

constexpr int kByte = 255;

// The tables are static, so the reference returned, and pointers to its phrases, stay valid.
// parse() takes the first phrase that fits, so the order would matter if two could start with the
// same words.
const std::vector<Phrase>& phrasesOf(TileType type)
{
    static const std::vector<Phrase> none;
    // A brick stores Off and a button On, so their "on" and "off" test opposite ways. Brick "off"
    // holds for any Off byte but 0, and a setting writes 1 for it.
    static const std::vector<Phrase> brick{
        {"needs # button|buttons", {Param::ButtonsNeeded}, 1, {kMaxButtonsNeeded + 1}, {}, false},
        {"on", {}, 0, {}, {Param::Off, true, 0}, false},
        {"off", {}, 0, {}, {Param::Off, false, 0}, false},
        {"invisible", {}, 0, {}, {Param::Invisible, false, 0}, false},
        {"visible", {}, 0, {}, {Param::Invisible, true, 0}, false},
    };
    static const std::vector<Phrase> crumble{{"strength #", {Param::Strength}, 0, {kByte}, {}, false}};
    static const std::vector<Phrase> treadmill{{"speed #", {Param::Speed}, 0, {kByte}, {}, false}};
    static const std::vector<Phrase> phase{{"start interval #", {Param::StartInterval}, 0, {kMaxStartInterval}, {}, false}};
    static const std::vector<Phrase> button{
        {"timer #", {Param::Timer}, 0, {kMaxTimer}, {}, false},
        {"on", {}, 0, {}, {Param::On, false, 0}, false},
        {"off", {}, 0, {}, {Param::On, true, 0}, false},
        {"# target|targets", {Param::TargetCount}, 0, {kMaxTargets}, {}, true},
    };
    static const std::vector<Phrase> transporter{
        {"->? # , #", {Param::DestX, Param::DestY}, 0, {kMapColumns - 1, kMapRows - 1}, {}, false},
    };
    // "faces left" holds for any Direction but 1; byteThatHolds() turns that into 0 when setting.
    static const std::vector<Phrase> blindMonster{
        {"faces right", {}, 0, {}, {Param::Direction, true, 1}, false},
        {"faces left", {}, 0, {}, {Param::Direction, false, 1}, false},
        {"radius #", {Param::Radius}, 0, {kMaxRadius}, {}, false},
    };
    switch (type) {
    case Tile::Brick:
        return brick;
    case Tile::CrumbleBrick:
        return crumble;
    case Tile::TreadmillRight:
    case Tile::TreadmillLeft:
        return treadmill;
    case Tile::PhaseBrick:
        return phase;
    case Tile::Button:
        return button;
    case Tile::Transporter:
        return transporter;
    case Tile::BlindMonster:
        return blindMonster;
    // A tile without phrases can still be named, but any further word is then refused by parse().
    default:
        return none;
    }
}

// Gives one part more than there are separators, so a word without "|" comes back as a single
// part. The parts are views into `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

struct Read {
    std::size_t end = 0;           // one past the last word the phrase took
    std::vector<int> numbers;      // as written
};

// The phrase read at `words[at]`, if it stands there.
std::optional<Read> readPhrase(const Phrase& phrase, const std::vector<std::string>& words, std::size_t at)
{
    // Progress is kept in this local result, so a phrase that fails halfway leaves the caller's
    // position alone and the next one starts from the same word.
    Read read{at, {}};
    for (const std::string_view want : split(phrase.pattern, ' ')) {
        const bool hasWord = read.end < words.size();
        // Handled before the check for a missing word, because an absent arrow is no failure and
        // takes no word.
        if (want == "->?") {
            if (hasWord && words[read.end] == "->")
                ++read.end;
            continue;
        }
        // The words ran out inside the phrase, as in "button timer" without its number.
        if (!hasWord)
            return std::nullopt;
        const std::string& word = words[read.end];
        if (want == "#") {
            const std::optional<int> value = number(word);
            if (!value)
                return std::nullopt;
            read.numbers.push_back(*value);
        } else {
            const std::vector<std::string_view> either = split(want, '|');
            if (std::find(either.begin(), either.end(), word) == either.end())
                return std::nullopt;
        }
        ++read.end;
    }
    return read;
}

// Quotes the words from `from` up to but not including `to`. A comma joins the word before it, and
// "->" is shown as the arrow sign.
std::string joinedWords(const std::vector<std::string>& words, std::size_t from, std::size_t to)
{
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        if (!text.empty() && words[i] != ",")
            text += ' ';
        text += words[i] == "->" ? std::string("\u2192") : words[i];
    }
    return text;
}

// Holds several types when the catalogue gives one name to more than one code.
struct Named {
    std::vector<TileType> types;
    std::size_t end = 0;  // one past the name's words
    std::string name;     // as the catalogue spells it
};

// The tile the words begin with: the longest name of the catalogue, or "tile N".
std::optional<Named> readName(const std::vector<std::string>& words)
{
    std::optional<Named> best;
    for (int type = 0; type < kKnownTileTypes; ++type) {
        const std::string_view name = tileName(static_cast<TileType>(type));
        // The name is split by the same rules as the query, so case and separators cannot make
        // them differ.
        const std::vector<std::string> nameWords = tokens(name);
        // The size is compared first because std::equal reads as many entries of `words` as the
        // name has.
        if (nameWords.size() > words.size() || !std::equal(nameWords.begin(), nameWords.end(), words.begin()))
            continue;
        // The same name under a further code joins the match; otherwise only a name with more
        // words replaces it.
        if (best && best->end == nameWords.size() && best->name == name)
            best->types.push_back(static_cast<TileType>(type));
        else if (!best || nameWords.size() > best->end)
            best = Named{{static_cast<TileType>(type)}, nameWords.size(), std::string(name)};
    }
    // Tried after the names, and the way to reach codes the catalogue does not know, up to 255.
    if (!best && words.size() >= 2 && words[0] == "tile") {
        if (const std::optional<int> code = number(words[1]); code && *code <= kByte)
            best = Named{{static_cast<TileType>(*code)}, 2, "tile " + words[1]};
    }
    return best;
}

// "a Button", "an Exit Up".
std::string withArticle(const std::string& name)
{
    const bool vowel = !name.empty() && std::string_view("AEIOU").find(name.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + name;
}

struct Parsed {
    Named named;
    std::vector<ParamCondition> conditions;
};

// The tile and parameter words of `text`; when `forSetting`, only what a
// replace may set, within the editor's ranges.
gridwright::Result<Parsed> parse(std::string_view text, bool forSetting)
{
    const std::vector<std::string> words = tokens(text);
    // Lowering case does not change where words split, so an index into `words` finds the same
    // word here, as the user typed it.
    const std::vector<std::string> written = tokens(text, false);
    if (words.empty())
        return gridwright::failure("nothing to look for");
    std::optional<Named> named = readName(words);
    if (!named)
        return gridwright::failure("no tile is named \"" + joinedWords(written, 0, written.size()) + "\"");
    if (forSetting && !isKnownTileType(named->types.front()))
        return gridwright::failure("the editor does not place " + named->name);
    Parsed parsed{*named, {}};
    // Where a name covers several types, the phrases of the first serve for all of them.
    const std::vector<Phrase>& phrases = phrasesOf(named->types.front());
    // Every pattern has at least one word that must be present, so `at` grows each round and the
    // loop ends. Repeated phrases are all kept: "timer 1 timer 2" matches no cell, and as a
    // setting the later value wins.
    for (std::size_t at = named->end; at < words.size();) {
        const Phrase* found = nullptr;
        std::optional<Read> read;
        for (const Phrase& phrase : phrases) {
            if ((read = readPhrase(phrase, words, at))) {
                found = &phrase;
                break;
            }
        }
        if (!found)
            return gridwright::failure(withArticle(named->name) + " has no \"" + joinedWords(written, at, written.size()) + "\"");
        const std::string said = joinedWords(written, at, read->end);
        if (forSetting && found->findOnly)
            return gridwright::failure("\"" + said + "\" is set with the Tuner, not by a replace");
        if (read->numbers.empty())
            parsed.conditions.push_back(found->fixed);
        for (std::size_t i = 0; i < read->numbers.size(); ++i) {
            const int byte = read->numbers[i] - found->shownOver;
            // A search may ask for any byte value, even one above the editor's limit.
            const int highest = forSetting ? found->highest[i] - found->shownOver : kByte;
            // For a brick, "needs 3 buttons" becomes 2, while "needs 0 buttons" becomes -1 and is
            // refused here.
            if (byte < 0 || byte > highest)
                return gridwright::failure("\"" + said + "\" is more than " + withArticle(named->name) + " holds");
            parsed.conditions.push_back({found->params[i], true, static_cast<std::uint8_t>(byte)});
        }
        at = read->end;
    }
    return parsed;
}

}  // namespace

bool CellQuery::matches(const Cell& cell) const
{
    // Without conditions all_of is true, so a bare tile name matches every cell of its types.
    return std::find(types.begin(), types.end(), cell.type) != types.end() &&
           std::all_of(conditions.begin(), conditions.end(), [&](const ParamCondition& c) { return c.holdsFor(cell); });
}

gridwright::Result<CellQuery> parseCellQuery(std::string_view text)
{
    gridwright::Result<Parsed> parsed = parse(text, false);
    if (!parsed)
        return gridwright::failure(parsed.error());
    return CellQuery{parsed->named.types, parsed->conditions};
}

Cell CellSetting::appliedTo(const Cell& cell) const
{
    Cell result = cell;
    if (result.type != type) {
        // The old bytes meant something for the old tile, so they are cleared before the new
        // values go in.
        result.type = type;
        result.clearParams();
    }
    for (const ParamCondition& value : values)
        result.setParam(value.param, value.byteThatHolds());
    return result;
}

gridwright::Result<CellSetting> parseCellSetting(std::string_view text)
{
    gridwright::Result<Parsed> parsed = parse(text, true);
    if (!parsed)
        return gridwright::failure(parsed.error());
    // readName() goes through the codes upwards, so the front is the lowest code that has the
    // name.
    return CellSetting{parsed->named.types.front(), parsed->conditions};
}

}  // namespace mapsmith
