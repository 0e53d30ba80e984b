#include "cell_grid.h"

#include "level_map.h"

#include <QPainter>
#include <QRect>

namespace mapsmith {

void paintCellGrid(QPainter& painter, const QRect& dirty)
{
    const QRect map(0, 0, kMapPixelWidth, kMapPixelHeight);
    const QRect area = dirty & map;
    if (area.isEmpty())
        return;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (int column = 1; column < kMapColumns; ++column) {
        const QRect line(column * kCellPixels, 0, 1, kMapPixelHeight);
        if (line.intersects(area))
            painter.fillRect(line & area, kCellGridColour);
    }
    // The rows leave out the crossings the columns already covered, so the
    // faint colour is laid once on every pixel.
    for (int row = 1; row < kMapRows; ++row) {
        for (int column = 0; column < kMapColumns; ++column) {
            const QRect piece(column * kCellPixels + (column == 0 ? 0 : 1), row * kCellPixels,
                              kCellPixels - (column == 0 ? 0 : 1), 1);
            if (piece.intersects(area))
                painter.fillRect(piece & area, kCellGridColour);
        }
    }
}

}  // namespace mapsmith
