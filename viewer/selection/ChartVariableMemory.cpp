// Where a chart type sits in the viewer's chart-type grid, and the variable lists the
// selected cell remembers, which the chart drawers read.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/records/PaletteRecords.h"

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

long* BXGraphicsViewerWindow::GetViewerToolsSelectionList(int list, long* size)
{
    if (size) *size = 0;
    int item = -1;
    if (GetSelectedPushButton(&item) < 0) return nullptr;
    DiagramSpecificParameters* memory = SelectedPaletteMemory();
    if (!memory) {
        SendCharMessage("@ nvtsl@memory");
        return nullptr;
    }
    long* copy = memory->CreateAndReturnACopyOfTheSelectionList(list);
    if (copy && size) *size = memory->GetSizeOfSelectionList(list);
    return copy;
}
