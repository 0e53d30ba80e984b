#include "json_reader.h"

#include <nlohmann/json.hpp>

#include <unordered_set>

namespace mapsmith {

namespace {

constexpr int kMaxDepth = 64;
constexpr long long kIntegerLimit = 1'000'000'000'000'000LL;  // whole numbers beyond count as out of range anyway
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

using Json = nlohmann::json;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The UTF-8 of a string the library has checked, as UTF-16.
std::u16string utf16(const std::string& text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        i += static_cast<std::size_t>(length);
        if (code >= 0x10000) {
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

// The library's lexer error for a string or a number, in this reader's
// words. Its message ends with the token as read, which is the user's text:
// only the part before it is looked at.
std::string lexerMessage(std::string_view library)
{
    if (const std::size_t dash = library.find(" - "); dash != std::string_view::npos)
        library.remove_prefix(dash + 3);
    library = library.substr(0, library.find("; last read"));
    const std::pair<std::string_view, std::string_view> kMessages[] = {
        {"UTF-8", "the text is not UTF-8"},
        {"missing closing quote", "the document ends inside a string"},
        {"control character", "a control character inside a string"},
        {"after backslash", "unknown escape in a string"},
        {"4 hex digits", "expected four hexadecimal digits after \\u"},
        {"surrogate", "a \\u escape holds half of a surrogate pair"},
        {"digit after '-'", "expected a digit"},
        {"digit after '.'", "expected a digit after '.'"},
        {"exponent", "expected a digit in the exponent"},
    };
    for (const auto& [part, message] : kMessages) {
        if (library.find(part) != std::string_view::npos)
            return std::string(message);
    }
    return "unexpected character";
}

// Builds the value tree from the library's events. The events carry no
// places, so the handler follows the text itself: every event ends one
// token, and the next token starts at the first byte after it that is no
// blank and no separator. A syntax error is reported at the byte that breaks
// what was expected there, in the words of what was expected.
class TreeBuilder : public nlohmann::json_sax<Json> {
public:
    explicit TreeBuilder(std::string_view text) : text_(text) {}

    gridwright::Result<JsonValue, JsonError> parse()
    {
        // The library would skip a byte order mark; a level's JSON has none.
        if (text_.starts_with(kByteOrderMark))
            fail("unexpected character", 0);
        else
            Json::sax_parse(text_.begin(), text_.end(), this);
        if (!error_.empty()) {
            JsonError failed{error_};
            place(errorAt_, failed.line, failed.column);
            return gridwright::failure(std::move(failed));
        }
        return std::move(root_);
    }

    bool null() override { return scalar(JsonValue::Kind::Null, 4); }
    bool boolean(bool value) override
    {
        JsonValue* target = scalarTarget(JsonValue::Kind::Boolean, value ? 4 : 5);
        if (target)
            target->boolean = value;
        return target != nullptr;
    }
    bool number_integer(number_integer_t) override { return number(); }
    bool number_unsigned(number_unsigned_t) override { return number(); }
    bool number_float(number_float_t, const string_t&) override { return number(); }
    bool string(string_t& value) override
    {
        JsonValue* target = scalarTarget(JsonValue::Kind::String, stringLength(nextToken()));
        if (target)
            target->text = utf16(value);
        return target != nullptr;
    }
    bool binary(binary_t&) override { return fail("unexpected character", nextToken()); }  // not in JSON text

    bool start_object(std::size_t) override { return open(JsonValue::Kind::Object); }
    bool start_array(std::size_t) override { return open(JsonValue::Kind::Array); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& text) override
    {
        const std::size_t start = nextToken();
        std::u16string key = utf16(text);
        Frame& frame = stack_.back();
        if (!frame.keys.insert(key).second)
            return fail("a key given twice in one object", start);
        frame.value->members.push_back({std::move(key), {}});
        end_ = start + stringLength(start);
        state_ = State::AfterKey;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override
    {
        syntaxError(position > 0 ? position - 1 : 0, error.what());
        return false;
    }

private:
    enum class State { ExpectValue, ObjectStart, AfterKey, AfterValue, Done };

    struct Frame {
        JsonValue* value;
        std::unordered_set<std::u16string> keys;  // of an object
    };

    bool fail(std::string text, std::size_t at)
    {
        if (error_.empty()) {
            error_ = std::move(text);
            errorAt_ = at;
        }
        return false;
    }

    // Line and column of a byte. Places are asked for in the order of the
    // text, so the count of lines goes on from the last one asked for.
    void place(std::size_t at, int& line, int& column)
    {
        if (at < counted_) {
            counted_ = 0;
            lineStart_ = 0;
            line_ = 1;
        }
        for (; counted_ < at && counted_ < text_.size(); ++counted_) {
            if (text_[counted_] == '\n') {
                ++line_;
                lineStart_ = counted_ + 1;
            }
        }
        line = line_;
        column = static_cast<int>(at - lineStart_) + 1;
    }

    char at(std::size_t i) const { return i < text_.size() ? text_[i] : '\0'; }

    std::size_t skipBlanks(std::size_t i) const
    {
        while (i < text_.size() && isBlank(text_[i]))
            ++i;
        return i;
    }

    // Where the token of the current event starts.
    std::size_t nextToken() const
    {
        std::size_t i = end_;
        while (i < text_.size() && (isBlank(text_[i]) || text_[i] == ',' || text_[i] == ':'))
            ++i;
        return i;
    }

    // The bytes of the string token at `start`, both quotes included.
    std::size_t stringLength(std::size_t start) const
    {
        std::size_t i = start + 1;
        while (i < text_.size() && text_[i] != '"')
            i += text_[i] == '\\' ? 2 : 1;
        return i + 1 - start;
    }

    // The value that the event at `start` fills: the root, the next item of
    // an array, or the value of the key just read.
    JsonValue* target(JsonValue::Kind kind, std::size_t start)
    {
        const int depth = static_cast<int>(stack_.size());
        if (depth > kMaxDepth) {
            fail("the document nests deeper than " + std::to_string(kMaxDepth) + " levels", start);
            return nullptr;
        }
        JsonValue* value = &root_;
        if (!stack_.empty()) {
            JsonValue& container = *stack_.back().value;
            if (container.kind == JsonValue::Kind::Array)
                value = &container.items.emplace_back();
            else
                value = &container.members.back().value;
        }
        value->kind = kind;
        place(start, value->line, value->column);
        return value;
    }

    JsonValue* scalarTarget(JsonValue::Kind kind, std::size_t length)
    {
        const std::size_t start = nextToken();
        JsonValue* value = target(kind, start);
        end_ = start + length;
        state_ = stack_.empty() ? State::Done : State::AfterValue;
        return value;
    }

    bool scalar(JsonValue::Kind kind, std::size_t length) { return scalarTarget(kind, length) != nullptr; }

    // Read from the text as the number grammar has it, so that a whole
    // number keeps its exact value up to kIntegerLimit whatever its size.
    bool number()
    {
        const std::size_t start = nextToken();
        std::size_t i = start;
        const bool negative = at(i) == '-';
        i += negative ? 1 : 0;
        long long magnitude = 0;
        const std::size_t digits = i;
        while (isDigit(at(i)) && !(at(digits) == '0' && i > digits)) {
            if (magnitude < kIntegerLimit)
                magnitude = magnitude * 10 + (at(i) - '0');
            ++i;
        }
        bool whole = true;
        if (at(i) == '.') {
            whole = false;
            for (++i; isDigit(at(i));)
                ++i;
        }
        if (at(i) == 'e' || at(i) == 'E') {
            whole = false;
            i += at(i + 1) == '+' || at(i + 1) == '-' ? 2 : 1;
            while (isDigit(at(i)))
                ++i;
        }
        JsonValue* value = scalarTarget(JsonValue::Kind::Number, i - start);
        if (!value)
            return false;
        value->whole = whole;
        value->integer = negative ? -magnitude : magnitude;
        zeroEnd_ = at(digits) == '0' ? digits + 1 : 0;
        return true;
    }

    bool open(JsonValue::Kind kind)
    {
        const std::size_t start = nextToken();
        JsonValue* value = target(kind, start);
        if (!value)
            return false;
        stack_.push_back({value, {}});
        end_ = start + 1;
        state_ = kind == JsonValue::Kind::Object ? State::ObjectStart : State::ExpectValue;
        return true;
    }

    bool close()
    {
        end_ = skipBlanks(end_) + 1;
        stack_.pop_back();
        state_ = stack_.empty() ? State::Done : State::AfterValue;
        return true;
    }

    // What was expected where the library stopped, with `failed` the byte at
    // which its lexer gave up on a token.
    void syntaxError(std::size_t failed, std::string_view library)
    {
        std::size_t i = skipBlanks(end_);
        const bool inObject = !stack_.empty() && stack_.back().value->kind == JsonValue::Kind::Object;
        switch (state_) {
        case State::Done:
            fail("unexpected text after the end of the document", i);
            return;
        case State::AfterKey:
            if (at(i) != ':') {
                fail("expected ':' after the key", i);
                return;
            }
            valueError(skipBlanks(i + 1), failed, library);
            return;
        case State::AfterValue:
            if (zeroEnd_ == end_ && isDigit(at(end_))) {
                for (i = end_; isDigit(at(i));)
                    ++i;
                fail("a number may not start with 0", i);
                return;
            }
            if (at(i) != ',') {
                fail(inObject ? "expected ',' or '}'" : "expected ',' or ']'", i);
                return;
            }
            i = skipBlanks(i + 1);
            if (inObject)
                keyError(i, failed, library);
            else
                valueError(i, failed, library);
            return;
        case State::ObjectStart:
            keyError(i, failed, library);
            return;
        case State::ExpectValue:
            valueError(i, failed, library);
            return;
        }
    }

    // A string or number token that the library's lexer refused.
    void tokenError(std::size_t failed, std::string_view library)
    {
        // A backslash that ends the text is a string cut short, not an escape.
        const std::string message = lexerMessage(library);
        if (failed >= text_.size() && message == "unknown escape in a string")
            fail("the document ends inside a string", failed);
        else
            fail(message, failed);
    }

    void keyError(std::size_t i, std::size_t failed, std::string_view library)
    {
        if (at(i) == '"' && i < text_.size())
            tokenError(failed, library);
        else
            fail("expected a key in double quotes", i);
    }

    void valueError(std::size_t i, std::size_t failed, std::string_view library)
    {
        if (i >= text_.size())
            fail("the document ends where a value should be", i);
        else if (at(i) == '"' || at(i) == '-' || isDigit(at(i)))
            tokenError(failed, library);
        else
            fail("unexpected character", i);
    }

    std::string_view text_;
    JsonValue root_;
    std::vector<Frame> stack_;
    State state_ = State::ExpectValue;
    std::size_t end_ = 0;      // where the token of the last event ends
    std::size_t zeroEnd_ = 0;  // where a number's leading 0 ends, when the last event was one
    std::string error_;
    std::size_t errorAt_ = 0;
    std::size_t counted_ = 0;  // bytes whose line breaks are counted in line_
    std::size_t lineStart_ = 0;
    int line_ = 1;
};

}  // namespace

const JsonValue* JsonValue::member(std::u16string_view key) const
{
    for (const auto& entry : members) {
        if (entry.key == key)
            return &entry.value;
    }
    return nullptr;
}

gridwright::Result<JsonValue, JsonError> parseJson(std::string_view text) { return TreeBuilder(text).parse(); }

}  // namespace mapsmith
