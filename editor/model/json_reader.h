#pragma once

#include "result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mapsmith {

struct JsonMember;

// A JSON value with the place in the text where it starts, so that a reader
// of a document can say where a bad value stands.
struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    Kind kind = Kind::Null;
    int line = 1;    // 1-based
    int column = 1;  // 1-based, in bytes
    bool boolean = false;
    // Numbers: whole numbers without fraction or exponent are exact up to
    // the size of `integer`; any other number is not `whole`.
    bool whole = false;
    long long integer = 0;
    std::u16string text;  // strings, escapes decoded
    std::vector<JsonValue> items;
    std::vector<JsonMember> members;  // in input order

    // The member of an object named `key`, or nullptr.
    const JsonValue* member(std::u16string_view key) const;
};

struct JsonMember {
    std::u16string key;
    JsonValue value;
};

// Why a text is no JSON, as the reader's own code: each has one message
// (jsonErrorText), whichever parser found the fault.
enum class JsonErrorCode {
    UnexpectedCharacter,
    EndsWhereAValueShouldBe,
    TextAfterTheEnd,
    KeyExpected,
    ColonExpected,
    CommaOrBraceExpected,
    CommaOrBracketExpected,
    NotUtf8,
    EndsInsideAString,
    ControlCharacter,
    UnknownEscape,
    HexDigitsExpected,
    HalfSurrogatePair,
    DigitExpected,
    DigitAfterPointExpected,
    ExponentDigitExpected,
    LeadingZero,
    NumberTooLarge,
    KeyTwice,
    TooDeep,
    TooManyValues,
};

// The message of a code, as the user reads it.
std::string jsonErrorText(JsonErrorCode code);

// Why a text is no JSON, and where in it.
struct JsonError {
    JsonErrorCode code = JsonErrorCode::UnexpectedCharacter;
    int line = 0;    // 1-based
    int column = 0;  // 1-based, in bytes
};

// The most values a document may hold: ten times what the largest level
// or block can (each of 540 cells is an object of at most 20 values), so
// that a huge text is refused before its tree takes much memory.
inline constexpr std::size_t kMostJsonValues = 100'000;

// Parses one JSON text (UTF-8, RFC 8259) with RapidJSON. Objects with a key
// given twice, nesting deeper than a sane limit and more than
// kMostJsonValues values are refused; every error says where it stands, at
// the byte where the parser found it.
gridwright::Result<JsonValue, JsonError> parseJson(std::string_view text);

}  // namespace mapsmith
