#pragma once

namespace mapsmith {

class TilePanel;

// What the Tuner needs of the window besides the document: the tile data
// panel it fills, and a word that its overlay (highlight, figures) changed.
// The window implements it; tests use a recording one.
class TunerView {
public:
    virtual ~TunerView() = default;

    // The Tuner's overlay changed: the view shows it anew.
    virtual void overlayChanged() = 0;
    // picTileData.
    virtual TilePanel& panel() = 0;
};

}  // namespace mapsmith
