/*
 * Parses one JSON text by recursive descent into a tree of values. A single position moves forward
 * through the bytes; value calls object and array, which call value again for their contents.
 * Strings become UTF-16, with escapes and UTF-8 sequences decoded on the way. The first error
 * throws a Failure, which unwinds the recursion and becomes the message, line and column of the
 * result.
 */
#include "json_reader.h"

namespace mapsmith {

namespace {

// Bounds the recursion and with it the stack used. The outermost value has depth 0, so a value
// inside 64 nested arrays still passes and one level more fails.
constexpr int kMaxDepth = 64;
constexpr long long kIntegerLimit = 1'000'000'000'000'000LL;  // whole numbers beyond count as out of range anyway

struct Failure {
    std::string text;
    int line;
    int column;
};

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    JsonParse run()
    {
        JsonParse result;
        try {
            skipBlanks();
            result.value = value(0);
            skipBlanks();
            // The value is already stored when trailing text fails here, so a caller must check
            // ok() before using it.
            if (position_ < text_.size())
                fail("unexpected text after the end of the document");
        } catch (const Failure& failure) {
            result.error = failure.text;
            result.line = failure.line;
            result.column = failure.column;
        }
        return result;
    }

private:
    // The text must not be empty, because JsonParse::ok() takes an empty error for success.
    [[noreturn]] void fail(std::string text) const { throw Failure{std::move(text), line_, column()}; }

    int column() const { return static_cast<int>(position_ - lineStart_) + 1; }
    bool atEnd() const { return position_ >= text_.size(); }
    // '\0' stands for the end as well as for a NUL byte in the text; code that must tell them
    // apart also asks atEnd().
    char peek() const { return atEnd() ? '\0' : text_[position_]; }

    // Must not be called at the end of the text. The position moves nowhere else, which keeps line
    // and column right.
    void advance()
    {
        if (text_[position_] == '\n') {
            ++line_;
            lineStart_ = position_ + 1;
        }
        ++position_;
    }

    void skipBlanks()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            advance();
    }

    void expect(char wanted, const char* what)
    {
        if (peek() != wanted)
            fail(std::string("expected ") + what);
        advance();
    }

    void literal(std::string_view word)
    {
        // Compares the word alone; the x in `truex` is refused later, where a comma, a bracket or
        // the end is due.
        if (text_.substr(position_, word.size()) != word)
            fail("unexpected character");
        for (std::size_t i = 0; i < word.size(); ++i)
            advance();
    }

    JsonValue value(int depth)
    {
        if (depth > kMaxDepth)
            fail("the document nests deeper than " + std::to_string(kMaxDepth) + " levels");
        JsonValue result;
        result.line = line_;
        result.column = column();
        switch (peek()) {
        case '{':
            result.kind = JsonValue::Kind::Object;
            object(result, depth);
            break;
        case '[':
            result.kind = JsonValue::Kind::Array;
            array(result, depth);
            break;
        case '"':
            result.kind = JsonValue::Kind::String;
            result.text = string();
            break;
        case 't':
            literal("true");
            result.kind = JsonValue::Kind::Boolean;
            result.boolean = true;
            break;
        case 'f':
            literal("false");
            result.kind = JsonValue::Kind::Boolean;
            break;
        case 'n':
            literal("null");
            break;
        case '\0':
            if (atEnd())
                fail("the document ends where a value should be");
            fail("unexpected character");
        default:
            if (peek() == '-' || (peek() >= '0' && peek() <= '9')) {
                result.kind = JsonValue::Kind::Number;
                number(result);
                break;
            }
            fail("unexpected character");
        }
        return result;
    }

    void object(JsonValue& result, int depth)
    {
        advance();  // {
        skipBlanks();
        if (peek() == '}') {
            advance();
            return;
        }
        // After a comma another key must follow, so {"a":1,} fails at the closing brace.
        while (true) {
            skipBlanks();
            if (peek() != '"')
                fail("expected a key in double quotes");
            const int keyLine = line_;
            const int keyColumn = column();
            std::u16string key = string();
            for (const auto& member : result.members) {
                if (member.key == key)
                    throw Failure{"a key given twice in one object", keyLine, keyColumn};
            }
            skipBlanks();
            expect(':', "':' after the key");
            skipBlanks();
            result.members.push_back({std::move(key), value(depth + 1)});
            skipBlanks();
            if (peek() == ',') {
                advance();
                continue;
            }
            expect('}', "',' or '}'");
            return;
        }
    }

    void array(JsonValue& result, int depth)
    {
        advance();  // [
        skipBlanks();
        if (peek() == ']') {
            advance();
            return;
        }
        while (true) {
            skipBlanks();
            result.items.push_back(value(depth + 1));
            skipBlanks();
            if (peek() == ',') {
                advance();
                continue;
            }
            expect(']', "',' or ']'");
            return;
        }
    }

    void number(JsonValue& result)
    {
        bool negative = false;
        if (peek() == '-') {
            negative = true;
            advance();
        }
        if (!(peek() >= '0' && peek() <= '9'))
            fail("expected a digit");
        const bool leadingZero = peek() == '0';
        long long magnitude = 0;
        int digits = 0;
        while (peek() >= '0' && peek() <= '9') {
            // Once the magnitude reaches the limit, further digits are dropped, so the product
            // cannot overflow: the largest result is 999999999999999 * 10 + 9, well inside long
            // long.
            if (magnitude < kIntegerLimit)
                magnitude = magnitude * 10 + (peek() - '0');
            ++digits;
            advance();
        }
        // Lets 0, -0 and 0.5 through and refuses 01.
        if (leadingZero && digits > 1)
            fail("a number may not start with 0");
        // A fraction or exponent is checked for form only: 2.5 leaves integer 2 and 1e3 leaves
        // integer 1, so integer is the number's value only when whole is true.
        bool whole = true;
        if (peek() == '.') {
            whole = false;
            advance();
            if (!(peek() >= '0' && peek() <= '9'))
                fail("expected a digit after '.'");
            while (peek() >= '0' && peek() <= '9')
                advance();
        }
        if (peek() == 'e' || peek() == 'E') {
            whole = false;
            advance();
            if (peek() == '+' || peek() == '-')
                advance();
            if (!(peek() >= '0' && peek() <= '9'))
                fail("expected a digit in the exponent");
            while (peek() >= '0' && peek() <= '9')
                advance();
        }
        result.whole = whole;
        result.integer = negative ? -magnitude : magnitude;
    }

    unsigned hexDigits()
    {
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = peek();
            unsigned digit = 0;
            if (c >= '0' && c <= '9')
                digit = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                digit = static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                digit = static_cast<unsigned>(c - 'A' + 10);
            else
                fail("expected four hexadecimal digits after \\u");
            // 00e9 gives 0, 0, 14 and then 14 * 16 + 9 = 233.
            value = value * 16 + digit;
            advance();
        }
        return value;
    }

    void escape(std::u16string& out)
    {
        advance();  // backslash
        const char c = peek();
        if (atEnd())
            fail("the document ends inside a string");
        switch (c) {
        case '"': out += u'"'; break;
        case '\\': out += u'\\'; break;
        case '/': out += u'/'; break;
        case 'b': out += u'\b'; break;
        case 'f': out += u'\f'; break;
        case 'n': out += u'\n'; break;
        case 'r': out += u'\r'; break;
        case 't': out += u'\t'; break;
        case 'u':
            advance();
            // One escape gives one UTF-16 unit, so a character above U+FFFF takes two, high
            // surrogate first. hexDigits has already passed the last digit; the advance after the
            // switch would skip one character too many.
            out += static_cast<char16_t>(hexDigits());
            return;
        default:
            fail("unknown escape in a string");
        }
        advance();
    }

    // One UTF-8 sequence as UTF-16.
    void utf8(std::u16string& out)
    {
        const auto lead = static_cast<unsigned char>(peek());
        int length = 0;
        char32_t code = 0;
        // C0 and C1 could only start overlong two-byte forms, and bytes above F4 only codes beyond
        // U+10FFFF, so none of them counts as a lead.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            fail("the text is not UTF-8");
        }
        advance();
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(peek());
            if (atEnd() || (next & 0xC0) != 0x80)
                fail("the text is not UTF-8");
            code = (code << 6) | (next & 0x3F);
            advance();
        }
        // Catches what the lead byte alone cannot show, such as E0 80 AF, which spells 2F in three
        // bytes.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            fail("the text is not UTF-8");
        if (code >= 0x10000) {
            // F0 9F 98 80 decodes to 1F600; less 10000 that is F600, whose upper bits 3D give D83D
            // and whose lower ten bits 200 give DE00.
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }

    std::u16string string()
    {
        advance();  // opening quote
        std::u16string out;
        while (true) {
            if (atEnd())
                fail("the document ends inside a string");
            // Unsigned, because a plain char may be negative from 80 up and would then pass for a
            // control character.
            const auto c = static_cast<unsigned char>(peek());
            if (c == '"') {
                advance();
                return out;
            }
            if (c == '\\')
                escape(out);
            else if (c < 0x20)
                fail("a control character inside a string");
            else if (c < 0x80) {
                out += static_cast<char16_t>(c);
                advance();
            } else
                utf8(out);
        }
    }

    std::string_view text_;
    std::size_t position_ = 0;
    std::size_t lineStart_ = 0;
    int line_ = 1;
};

}  // namespace

const JsonValue* JsonValue::member(std::u16string_view key) const
{
    // For a value that is not an object the list is empty and the result nullptr. Parsed objects
    // hold no key twice, so the first match is the only one.
    for (const auto& entry : members) {
        if (entry.key == key)
            return &entry.value;
    }
    return nullptr;
}

// The parser lives for this call only and the values own their strings, so the text may go once it
// returns.
JsonParse parseJson(std::string_view text) { return Parser(text).run(); }

}  // namespace mapsmith
