#include "map_accessibility.h"

#include "map_view.h"

namespace mapsmith {

void announceMapCell(MapView&, CellPos) {}

}  // namespace mapsmith
