#pragma once
// The charts over three picked variables (a value or dependent and two grouping ones)
// need all three picked and all different; on screen the pane says which is missing.
#include "charts/common/ChartContext.h"
#include "viewer/core/ViewersSwapSpace.h"

#include <cstdint>

// False, with the pane's message on screen, unless picks 0, 1 and 2 are set and differ.
inline bool ThreeDifferentPicks(ChartContext& c, GraphicsPort* port, bool screen)
{
    const int32_t x = c.chart.picks[0], y = c.chart.picks[1], z = c.chart.picks[2];
    if (x == -1 || y == -1 || z == -1) {
        if (screen) c.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        return false;
    }
    if (x == y || x == z || y == z) {
        if (screen) c.services.DrawViewerGraphPaneTips(PaneSelectionsMustDiffer, port);
        return false;
    }
    return true;
}
