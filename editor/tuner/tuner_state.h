#pragma once

namespace mapsmith {

// TunerState: what a left press on the map means to the Tuner.
enum class TunerState { NoSelection = 0, CellSelected, SetMode, CopyMode };

}  // namespace mapsmith
