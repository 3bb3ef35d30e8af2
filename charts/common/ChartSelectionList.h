#pragma once
// A selection list of the chart's palette as a drawing takes it: the variables of one of
// its boxes, owned by the drawing and freed on every exit.
#include "charts/common/ChartContext.h"

struct ChartSelectionList {
    long* items = nullptr;
    long count = 0;

    ChartSelectionList() = default;
    // The variables of box `box`, or none.
    ChartSelectionList(ChartServices& services, int box) { items = services.GetViewerToolsSelectionList(box, &count); }
    ~ChartSelectionList() { delete[] items; }
    ChartSelectionList(const ChartSelectionList&) = delete;
    ChartSelectionList& operator=(const ChartSelectionList&) = delete;
};
