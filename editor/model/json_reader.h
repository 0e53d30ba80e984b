#pragma once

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

struct JsonParse {
    JsonValue value;
    std::string error;  // empty on success
    int line = 0;       // where the error stands
    int column = 0;
    bool ok() const { return error.empty(); }
};

// Parses one JSON text (UTF-8, RFC 8259) with nlohmann-json. Objects with a
// key given twice and nesting deeper than a sane limit are refused; every
// error says where it stands.
JsonParse parseJson(std::string_view text);

}  // namespace mapsmith
