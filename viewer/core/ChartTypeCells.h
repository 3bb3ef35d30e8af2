#pragma once
// Whether a chart type has a cell on the viewer's chart-type grid. A type the grid does not
// offer (as a viewer file or an analysis request brings) borrows the palette of another
// cell, which may show fewer browsers and other controls than the chart reads, so its own
// record holds its picks, lists and options.
#include "viewer/core/BXGraphicsViewerWindow.h"
#include "viewer/core/ViewersSwapSpace.h"

inline bool IsAChartTypeWithoutACell(BXGraphicsViewerWindow* viewer, long chartType)
{
    return chartType != kChartTypeNone && chartType != -1 && !viewer->GetCoordinatesForDiaID(chartType, nullptr, nullptr);
}
