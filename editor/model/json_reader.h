#pragma once

#include "result.h"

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

// Why a text is no JSON, and where in it.
struct JsonError {
    std::string reason;
    int line = 0;    // 1-based
    int column = 0;  // 1-based, in bytes
};

// Parses one JSON text (UTF-8, RFC 8259) with nlohmann-json. Objects with a
// key given twice and nesting deeper than a sane limit are refused; every
// error says where it stands.
gridwright::Result<JsonValue, JsonError> parseJson(std::string_view text);

}  // namespace mapsmith
