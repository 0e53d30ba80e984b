#pragma once

namespace mapsmith {

struct CellPos {
    int x = 0;
    int y = 0;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};

// Rounds a coordinate to the nearest whole number, halves to the even one.
// Values far outside any screen are clamped so the result always fits an int.
int roundHalfEven(double value);

// The cell coordinate of a pixel coordinate: round half to even, then divide
// by 16 truncating toward zero, so -15..-1 give 0 and -16..-31 give -1.
int pixelToCell(double pixel);

inline CellPos cellAt(double px, double py) { return {pixelToCell(px), pixelToCell(py)}; }

}  // namespace mapsmith
