#include "pixel_to_cell.h"

#include "level_map.h"

#include <cmath>

namespace mapsmith {

int roundHalfEven(double value)
{
    constexpr double kLimit = 1 << 30;
    if (std::isnan(value))
        return 0;
    if (value > kLimit)
        value = kLimit;
    if (value < -kLimit)
        value = -kLimit;
    // Rounding to nearest, ties to even, without relying on the current FP mode.
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return static_cast<int>(whole);
}

int pixelToCell(double pixel)
{
    return roundHalfEven(pixel) / kCellPixels;
}

}  // namespace mapsmith
