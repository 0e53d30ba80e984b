#include "json_reader.h"

#include <rapidjson/error/error.h>
#include <rapidjson/reader.h>

#include <cstdint>
#include <optional>
#include <unordered_set>

namespace mapsmith {

namespace {

// Bounds the recursion and with it the stack used. The outermost value has depth 0, so a value
// inside 64 nested arrays still passes and one level more fails.
constexpr int kMaxDepth = 64;
constexpr long long kIntegerLimit = 1'000'000'000'000'000LL;  // whole numbers beyond count as out of range anyway

// In place, so that every string and number the parser hands over points at
// where it stands in the text; numbers as their text, so that a whole
// number keeps its exact value whatever its size.
constexpr unsigned kParseFlags =
    rapidjson::kParseInsituFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;

// The UTF-8 of a string the parser has checked, as UTF-16; false for a
// surrogate code point, which only a \u escape of half a pair gives.
bool toUtf16(const char* text, std::size_t size, std::u16string& out)
{
    out.clear();
    for (std::size_t i = 0; i < size;) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        i += static_cast<std::size_t>(length);
        if (code >= 0xD800 && code <= 0xDFFF)
            return false;
        if (code >= 0x10000) {
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return true;
}

// Line and column of byte offsets into a text. Places are mostly asked for
// in the order of the text, so the count of lines goes on from the last one.
class TextPlaces {
public:
    explicit TextPlaces(std::string_view text) : text_(text) {}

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

private:
    std::string_view text_;
    std::size_t counted_ = 0;  // bytes whose line breaks are counted in line_
    std::size_t lineStart_ = 0;
    int line_ = 1;
};

// Builds the value tree from the parser's events, each value placed where
// the parser found it: strings and numbers by where they lie in the parsed
// buffer, the others by the parser's offset just after their token.
class TreeBuilder {
public:
    using Ch = char;

    TreeBuilder(std::string_view text, const std::string& buffer, rapidjson::InsituStringStream& stream)
        : text_(text), places_(text), buffer_(buffer), stream_(stream)
    {
    }

    bool Null() { return target(JsonValue::Kind::Null, stream_.Tell() - 4) != nullptr; }
    bool Bool(bool value)
    {
        JsonValue* target = this->target(JsonValue::Kind::Boolean, stream_.Tell() - (value ? 4 : 5));
        if (target)
            target->boolean = value;
        return target != nullptr;
    }
    // Not called: numbers come as their text (RawNumber).
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(std::int64_t) { return false; }
    bool Uint64(std::uint64_t) { return false; }
    bool Double(double) { return false; }

    bool RawNumber(const char* text, rapidjson::SizeType length, bool)
    {
        JsonValue* value = target(JsonValue::Kind::Number, offsetOf(text));
        if (!value)
            return false;
        const std::string_view number(text, length);
        value->whole = number.find_first_of(".eE") == std::string_view::npos;
        long long magnitude = 0;
        for (const char c : number.substr(0, number.find_first_of(".eE"))) {
            if (c != '-' && magnitude < kIntegerLimit)
                magnitude = magnitude * 10 + (c - '0');
        }
        value->integer = number.starts_with('-') ? -magnitude : magnitude;
        lastNumberEnd_ = offsetOf(text) + length;
        lastNumberIsZero_ = number == "0" || number == "-0";
        return true;
    }

    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        const std::size_t start = offsetOf(text) - 1;  // the opening quote
        JsonValue* value = target(JsonValue::Kind::String, start);
        if (value && !toUtf16(text, length, value->text))
            return fail(JsonErrorCode::HalfSurrogatePair, start);
        return value != nullptr;
    }

    bool StartObject() { return open(JsonValue::Kind::Object); }
    bool StartArray() { return open(JsonValue::Kind::Array); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        const std::size_t start = offsetOf(text) - 1;
        std::u16string key;
        if (!toUtf16(text, length, key))
            return fail(JsonErrorCode::HalfSurrogatePair, start);
        Frame& frame = stack_.back();
        if (!frame.keys.insert(key).second)
            return fail(JsonErrorCode::KeyTwice, start);
        frame.value->members.push_back({std::move(key), {}});
        return true;
    }

    // The error that stopped the handler, if it was the handler.
    const std::optional<JsonError>& error() const { return error_; }

    JsonError errorAt(JsonErrorCode code, std::size_t at)
    {
        JsonError error{code};
        places_.place(at, error.line, error.column);
        return error;
    }

    // Whether the parser stopped right after a number 0 at a digit: the
    // number went on with a leading zero.
    bool afterLeadingZero(std::size_t at) const
    {
        return lastNumberIsZero_ && lastNumberEnd_ == at && at < text_.size() && text_[at] >= '0' && text_[at] <= '9';
    }

    JsonValue takeRoot() { return std::move(root_); }

private:
    struct Frame {
        JsonValue* value;
        std::unordered_set<std::u16string> keys;  // of an object
    };

    std::size_t offsetOf(const char* text) const { return static_cast<std::size_t>(text - buffer_.data()); }

    bool fail(JsonErrorCode code, std::size_t at)
    {
        if (!error_)
            error_ = errorAt(code, at);
        return false;
    }

    // The value that the event at `start` fills: the root, the next item of
    // an array, or the value of the key just read.
    JsonValue* target(JsonValue::Kind kind, std::size_t start)
    {
        if (static_cast<int>(stack_.size()) > kMaxDepth) {
            fail(JsonErrorCode::TooDeep, start);
            return nullptr;
        }
        if (++values_ > kMostJsonValues) {
            fail(JsonErrorCode::TooManyValues, start);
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
        places_.place(start, value->line, value->column);
        return value;
    }

    bool open(JsonValue::Kind kind)
    {
        JsonValue* value = target(kind, stream_.Tell() - 1);
        if (!value)
            return false;
        stack_.push_back({value, {}});
        return true;
    }

    bool close()
    {
        stack_.pop_back();
        return true;
    }

    std::string_view text_;
    TextPlaces places_;
    const std::string& buffer_;  // the text as the parser reads it, strings decoded in place
    rapidjson::InsituStringStream& stream_;  // where the parser is
    JsonValue root_;
    std::vector<Frame> stack_;
    std::size_t values_ = 0;
    std::size_t lastNumberEnd_ = 0;
    bool lastNumberIsZero_ = false;
    std::optional<JsonError> error_;
};

// What the parser's error code at byte `at` means here. The parser read the
// first `parsed` bytes of `text`; when they are fewer, a NUL byte follows,
// which the parser takes for the end of the text.
JsonErrorCode errorCode(rapidjson::ParseErrorCode code, std::size_t at, std::string_view text, std::size_t parsed,
                        const TreeBuilder& builder)
{
    const bool cutShort = parsed < text.size();
    const bool atEnd = at >= parsed;
    const bool atNul = atEnd && cutShort;
    switch (code) {
    case rapidjson::kParseErrorDocumentEmpty:
        return atNul ? JsonErrorCode::UnexpectedCharacter : JsonErrorCode::EndsWhereAValueShouldBe;
    case rapidjson::kParseErrorDocumentRootNotSingular:
        return builder.afterLeadingZero(at) ? JsonErrorCode::LeadingZero : JsonErrorCode::TextAfterTheEnd;
    case rapidjson::kParseErrorValueInvalid:
        if (at > 0 && text[at - 1] == '-')
            return JsonErrorCode::DigitExpected;  // the parser stops right after a minus with no digit
        if (atNul)
            return JsonErrorCode::UnexpectedCharacter;
        return atEnd ? JsonErrorCode::EndsWhereAValueShouldBe : JsonErrorCode::UnexpectedCharacter;
    case rapidjson::kParseErrorObjectMissName: return JsonErrorCode::KeyExpected;
    case rapidjson::kParseErrorObjectMissColon: return JsonErrorCode::ColonExpected;
    case rapidjson::kParseErrorObjectMissCommaOrCurlyBracket:
        return builder.afterLeadingZero(at) ? JsonErrorCode::LeadingZero : JsonErrorCode::CommaOrBraceExpected;
    case rapidjson::kParseErrorArrayMissCommaOrSquareBracket:
        return builder.afterLeadingZero(at) ? JsonErrorCode::LeadingZero : JsonErrorCode::CommaOrBracketExpected;
    case rapidjson::kParseErrorStringUnicodeEscapeInvalidHex: return JsonErrorCode::HexDigitsExpected;
    case rapidjson::kParseErrorStringUnicodeSurrogateInvalid: return JsonErrorCode::HalfSurrogatePair;
    case rapidjson::kParseErrorStringEscapeInvalid:
        // The parser gives this one code for a bad escape, placed at its
        // backslash, and for a control character, placed at the character.
        if (atEnd || text[at] != '\\')
            return JsonErrorCode::ControlCharacter;
        return at + 1 == text.size() ? JsonErrorCode::EndsInsideAString : JsonErrorCode::UnknownEscape;
    case rapidjson::kParseErrorStringMissQuotationMark:
        return atNul ? JsonErrorCode::ControlCharacter : JsonErrorCode::EndsInsideAString;
    case rapidjson::kParseErrorStringInvalidEncoding: return JsonErrorCode::NotUtf8;
    case rapidjson::kParseErrorNumberTooBig: return JsonErrorCode::NumberTooLarge;
    case rapidjson::kParseErrorNumberMissFraction: return JsonErrorCode::DigitAfterPointExpected;
    case rapidjson::kParseErrorNumberMissExponent: return JsonErrorCode::ExponentDigitExpected;
    default: return JsonErrorCode::UnexpectedCharacter;
    }
}

}  // namespace

std::string jsonErrorText(JsonErrorCode code)
{
    switch (code) {
    case JsonErrorCode::UnexpectedCharacter: return "unexpected character";
    case JsonErrorCode::EndsWhereAValueShouldBe: return "the document ends where a value should be";
    case JsonErrorCode::TextAfterTheEnd: return "unexpected text after the end of the document";
    case JsonErrorCode::KeyExpected: return "expected a key in double quotes";
    case JsonErrorCode::ColonExpected: return "expected ':' after the key";
    case JsonErrorCode::CommaOrBraceExpected: return "expected ',' or '}'";
    case JsonErrorCode::CommaOrBracketExpected: return "expected ',' or ']'";
    case JsonErrorCode::NotUtf8: return "the text is not UTF-8";
    case JsonErrorCode::EndsInsideAString: return "the document ends inside a string";
    case JsonErrorCode::ControlCharacter: return "a control character inside a string";
    case JsonErrorCode::UnknownEscape: return "unknown escape in a string";
    case JsonErrorCode::HexDigitsExpected: return "expected four hexadecimal digits after \\u";
    case JsonErrorCode::HalfSurrogatePair: return "a \\u escape holds half of a surrogate pair";
    case JsonErrorCode::DigitExpected: return "expected a digit";
    case JsonErrorCode::DigitAfterPointExpected: return "expected a digit after '.'";
    case JsonErrorCode::ExponentDigitExpected: return "expected a digit in the exponent";
    case JsonErrorCode::LeadingZero: return "a number may not start with 0";
    case JsonErrorCode::NumberTooLarge: return "the number is too large";
    case JsonErrorCode::KeyTwice: return "a key given twice in one object";
    case JsonErrorCode::TooDeep: return "the document nests deeper than " + std::to_string(kMaxDepth) + " levels";
    case JsonErrorCode::TooManyValues:
        return "the document holds more than " + std::to_string(kMostJsonValues) + " values";
    }
    return {};
}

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

gridwright::Result<JsonValue, JsonError> parseJson(std::string_view text)
{
    // The parser ends the text at a NUL byte, which JSON has nowhere: parse
    // up to the first one and say what stands there.
    const std::size_t nul = text.find('\0');
    const bool cutShort = nul != std::string_view::npos;
    std::string buffer(text.substr(0, nul));
    const std::size_t parsedSize = buffer.size();
    // The parser takes the continuation bytes of a UTF-8 sequence before it
    // checks them, so a sequence cut short by the end reads up to three bytes
    // past the terminator.
    buffer.append(3, '\0');
    rapidjson::InsituStringStream stream(buffer.data());
    TreeBuilder builder(text, buffer, stream);
    rapidjson::Reader reader;
    const rapidjson::ParseResult parsed = reader.Parse<kParseFlags>(stream, builder);
    if (parsed.IsError()) {
        if (builder.error())
            return gridwright::failure(*builder.error());
        const std::size_t at = parsed.Offset();
        return gridwright::failure(builder.errorAt(errorCode(parsed.Code(), at, text, parsedSize, builder), at));
    }
    if (cutShort)
        return gridwright::failure(builder.errorAt(JsonErrorCode::TextAfterTheEnd, nul));
    return builder.takeRoot();
}

}  // namespace mapsmith
