#pragma once

#include "map_tool.h"

namespace mapsmith {

class ToolHost;

// SUM: the map with every link and parameter drawn over it. The mouse does
// nothing on the map, and the cursor outline stays hidden.
class SummaryTool : public MapTool {
public:
    explicit SummaryTool(ToolHost& host) : host_(host) {}

    QString name() const override { return QStringLiteral("Summary"); }
    // The SUM action; choosing the tool again draws it afresh.
    void activate() override;
    void press(const MapMouse&) override {}
    void move(const MapMouse&) override {}
    void release(const MapMouse&) override {}
    void showEdit(const CellChanges& changes) override;
    void showAfterHistory(const CellChanges& changes) override;
    void redrawMap() override;

private:
    ToolHost& host_;
};

}  // namespace mapsmith
