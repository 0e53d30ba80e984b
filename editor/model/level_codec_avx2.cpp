#include "level_codec_avx2.h"

namespace mapsmith::avx2 {

#if MAPSMITH_HAS_AVX2_CODEC

bool available()
{
    __builtin_cpu_init();  // in case this runs before the library's own start-up code
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
}

#else

bool available()
{
    return false;
}

DecodeProgress decodeCells(const std::uint8_t* p, const std::uint8_t*, Map&)
{
    return {0, p};
}

std::uint8_t* encodeCells(const Map&, std::uint8_t* out)
{
    return out;
}

#endif

}  // namespace mapsmith::avx2
