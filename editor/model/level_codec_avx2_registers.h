#pragma once

// What the encoder and the decoder in AVX2 registers share. Only their
// source files include this.
#include "level_codec_avx2.h"

#if MAPSMITH_HAS_AVX2_CODEC

#include <immintrin.h>

namespace mapsmith::avx2 {

// A cell's bytes: its type, then p1..p16, so that parameter k (Param::Timer
// and the like) is byte k.
inline constexpr int kCellBytes = sizeof(Cell);
static_assert(kCellBytes == 17, "a cell is its type byte and 16 parameter bytes");

// The 16 bytes of a table entry, such as a shuffle control.
template <typename T>
MAPSMITH_AVX2 inline __m128i load128(const T& array)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(array.data()));
}

}  // namespace mapsmith::avx2

#endif
