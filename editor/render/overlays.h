#pragma once

#include "level_map.h"

class QImage;

namespace mapsmith {

class DigitFont;

// The link overlays, drawn into the view's surface image. Both only read the
// map. Figures may reach outside the image; the painter clips them.

// DrawSelectionOverlay: a Button's target frames, a Transporter's
// destination, a Blind Monster's direction and radius; nothing for other
// types. (selX, selY) must lie in the storage.
void drawSelectionOverlay(QImage& surface, const Map& map, int selX, int selY);

// DrawSummary: the figures of every cell of the edited area, column by
// column, drawn over whatever the surface holds.
void drawSummary(QImage& surface, const Map& map, const DigitFont& font);

}  // namespace mapsmith
