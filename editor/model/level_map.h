#pragma once

#include "cell.h"

#include <array>

namespace mapsmith {

inline constexpr int kMapColumns = 30;      // the edited area
inline constexpr int kMapRows = 18;
inline constexpr int kStorageColumns = 38;  // columns 30..37 are spare storage, never shown or saved
inline constexpr int kCellPixels = 16;
inline constexpr int kMapPixelWidth = kMapColumns * kCellPixels;  // 480
inline constexpr int kMapPixelHeight = kMapRows * kCellPixels;    // 288

// True inside the edited area, columns 0..29 and rows 0..17.
constexpr bool inMap(int x, int y) { return x >= 0 && x < kMapColumns && y >= 0 && y < kMapRows; }

// True inside the whole storage, columns 0..37 and rows 0..17.
constexpr bool inStorage(int x, int y) { return x >= 0 && x < kStorageColumns && y >= 0 && y < kMapRows; }

// The level grid: 38 by 18 cells of storage, all "Nothing" at start.
class Map {
public:
    // Callers check inStorage() first; out-of-range access is a programming error.
    const Cell& at(int x, int y) const { return cells_[index(x, y)]; }
    Cell& at(int x, int y) { return cells_[index(x, y)]; }

    // Sets a cell's type and clears its parameters, even when the type is
    // unchanged. Returns false, changing nothing, outside the storage.
    bool putTile(int x, int y, TileType type);

    // Sets every byte of the edited area to zero; the spare columns stay.
    void clearEditedArea();

    friend bool operator==(const Map&, const Map&) = default;

private:
    static std::size_t index(int x, int y) { return static_cast<std::size_t>(y * kStorageColumns + x); }

    std::array<Cell, kStorageColumns * kMapRows> cells_{};
};

}  // namespace mapsmith
