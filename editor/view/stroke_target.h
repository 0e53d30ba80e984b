#pragma once

#include "tile_type.h"

#include <QString>

namespace mapsmith {

// What the Brush and Line strokes need from the window: painting one cell,
// grouping a stroke's cells into one undo step, and the rubber band
// `lnDraw`. Points are client pixels.
class StrokeTarget {
public:
    virtual ~StrokeTarget() = default;

    // PutTile: sets the cell, which is then drawn; ignores cells outside the storage.
    virtual void putTile(int x, int y, TileType type) = 0;
    // Everything painted between the two is one undo step named `name`.
    virtual void beginEditStep(const QString& name) = 0;
    virtual void endEditStep() = 0;
    virtual void setBand(int x1, int y1, int x2, int y2) = 0;
    virtual void setBandVisible(bool visible) = 0;
};

}  // namespace mapsmith
