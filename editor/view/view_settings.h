#pragma once

namespace mapsmith {

// What the View menu remembers between runs. A fresh user gets the defaults.
struct ViewSettings {
    int zoom = 1;
    bool grid = false;
    bool statusBar = true;

    friend bool operator==(const ViewSettings&, const ViewSettings&) = default;
};

// Read from and written to the user's settings of mapsmith (QSettings). A
// stored zoom outside 1 .. maxZoom, or no number at all, reads as 1.
ViewSettings loadViewSettings(int maxZoom);
void saveViewSettings(const ViewSettings& settings);

}  // namespace mapsmith
