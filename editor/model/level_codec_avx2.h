#pragma once

#include "level_map.h"

#include <cstdint>

// The cell records done many at a time in AVX2 registers. Only level_codec.cpp
// calls these, after checking that the processor has AVX2 and BMI2.

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define MAPSMITH_HAS_AVX2_CODEC 1
// Only these functions use the instructions, so the program still starts on
// processors without them.
#define MAPSMITH_AVX2 __attribute__((target("avx2,bmi,bmi2")))
#else
#define MAPSMITH_HAS_AVX2_CODEC 0
#endif

namespace mapsmith::avx2 {

// False where the processor or the build lacks the instructions; the other
// functions are then never called.
bool available();

struct DecodeProgress {
    int cellsDone = 0;                   // cells 0..cellsDone-1, counted row by row, are decoded
    const std::uint8_t* next = nullptr;  // where the record of the next cell starts
};

// Decodes the leading records of the cell stream at `p` for as long as that
// is plain going; the portable decoder does the rest and reports any error.
// Cells of the edited area past those decoded may be overwritten; the spare
// columns are not touched.
DecodeProgress decodeCells(const std::uint8_t* p, const std::uint8_t* end, Map& map);

// Writes the 540 records and returns the end of the last one. May write up to
// kEncodeSlackBytes past that end.
std::uint8_t* encodeCells(const Map& map, std::uint8_t* out);

}  // namespace mapsmith::avx2
