#pragma once
// The legend of the grouped box charts: one swatch per entry in its series' box look, then
// its name, drawn on a copy of the chart's port at the chart's first legend rect (the
// chart's port stays on the chart, where the clicks after a drawing convert their points).
#include "charts/common/ChartContext.h"
#include "viewer/core/ViewersSwapSpace.h"

#include <vector>

class GraphicsPort;

struct GroupedBoxLegendEntries {
    std::vector<char*> names;
    std::vector<RGBColor> fills, lines;
    std::vector<unsigned short> patterns;
    std::vector<unsigned char> patternOn, filled;
    // Entry `i` named `name`, in the look of series i mod kSeriesCount.
    void Add(const TheViewersSwapSpace& chart, long i, char* name);
};

// Sizes the legend rect to the entries, keeps the entry height
// and marks the legend drawn; nothing without entries or when the copy cannot be made.
void DrawGroupedBoxLegend(ChartContext& context, GraphicsPort* port, GroupedBoxLegendEntries& entries);
