#pragma once

#include "level_codec.h"

namespace mapsmith {

// The implementations of the level codec. Every path gives the same bytes and
// cells; the functions in level_codec.h take the fastest one this processor
// runs, and the tests hold the paths against each other.
enum class CodecPath {
    Portable,
    Avx2,  // x86-64 processors with AVX2 and BMI2
};

bool codecPathAvailable(CodecPath path);
CodecPath fastestCodecPath();

// encodeLevelInto and decodeLevel of level_codec.h on the given path, which
// must be available.
std::size_t encodeLevelInto(const std::array<std::uint8_t, kLevelNameBytes>& nameBytes, const Map& map,
                            LevelBuffer& out, CodecPath path);
LevelDecoding decodeLevel(std::span<const std::uint8_t> bytes, Map& map, CodecPath path);

}  // namespace mapsmith
