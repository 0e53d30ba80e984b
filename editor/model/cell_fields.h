#pragma once

#include "cell.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mapsmith {

// What a level file keeps of a cell: the named parameters of each tile type,
// each with the highest value its field holds (a destination must lie in the
// level), and a Button's targets. Every reader of cells from outside (the
// JSON texts, the clipboard's block bytes) refuses by these rules, so that
// what is pasted or read is what a save writes.

struct CellField {
    std::string_view key;  // its name in the JSON texts
    int index;             // among p1..p16
    int highest;
};

// The named parameters of `type` in the order the JSON lists them; a
// Button's targets are not among them.
std::span<const CellField> cellFields(TileType type);

// The type's name for a message: "tile of code 200" for a code the editor
// does not know.
std::string tileTypeText(TileType type);

// "WHAT VALUE is outside LOWEST..HIGHEST", or nothing for a value in range.
std::optional<std::string> outsideRange(std::string_view what, long long value, int lowest, int highest);

// Whether a Button holds the lone (30, 0) target by which a file stores a
// Button without targets.
bool storedWithoutTargets(const Cell& cell);

inline constexpr std::string_view kTooManyTargets = "a Button has at most four targets";
inline constexpr std::string_view kTargetColumn = "a target's x";
inline constexpr std::string_view kTargetRow = "a target's y";

// Why a level file would not keep `cell` as it is, in the words of the JSON
// reader: a value beyond its field, a link outside the level, a parameter
// byte that the type's record has no room for and that is not 0. Nothing for
// a cell that is saved as it is; a Button's lone (30, 0) target, the file's
// way of storing no targets, is such a cell.
std::optional<std::string> whyNotStorable(const Cell& cell);

}  // namespace mapsmith
