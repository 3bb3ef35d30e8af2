// Where a chart type sits in the viewer's chart-type grid.
#include "viewer/core/BXGraphicsViewerWindow.h"

// Searches column by column, each from row 0 down, so a type held by two cells reports the
// leftmost. Both outputs stay -1 when 0 is returned.
int BXGraphicsViewerWindow::GetCoordinatesForDiaID(long chartType, long* column, long* row)
{
    if (column) *column = -1;
    if (row) *row = -1;
    if (chartType == -1 || chartType == kChartTypeNone) return 0;
    for (int c = 0; c < kChartTypeButtonCount; ++c)
        for (int r = 0; r < kChartTypeGridRows; ++r)
            if (grid.chartType[r * kChartTypeButtonCount + c] == chartType) {
                if (column) *column = c;
                if (row) *row = r;
                return 1;
            }
    return 0;
}
