#pragma once

#include <QColor>

class QPainter;
class QRect;

namespace mapsmith {

// The grid's colour, in the window and in mapsmith --render alike: a faint
// white laid over the map, so it shows on the black of empty cells and on
// tiles alike.
inline constexpr QColor kCellGridColour(255, 255, 255, 56);

// Paints 1-pixel lines between the cells of the edited area, on the first
// pixel column and row of every cell but those of column 0 and row 0. Only
// lines meeting `dirty` are drawn. A view aid painted over what the view
// shows; it never goes into the surface.
void paintCellGrid(QPainter& painter, const QRect& dirty);

}  // namespace mapsmith
