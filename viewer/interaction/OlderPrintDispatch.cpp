// The two older forms of the print dispatch and page drawing, kept for callers written
// against them. The family form's per-sub-type wrappers each drew the loaded chart with
// its own drawer for print, which the table of drawers by chart type now does in one
// place; an unknown family draws nothing, as the empty wrapper did.
#include "viewer/core/ViewerInteraction.h"

namespace {

// Scatter, line, histogram, pie and spider, contour, stratigraphic, structural,
// distribution.
constexpr int kChartFamilies = 8;

} // namespace

void ViewerInteraction::ParsePrintPageCommand(PMRect, unsigned long, int family)
{
    if (family < 0 || family >= kChartFamilies) {
        PrintPageNoSelectedDiagram();
        return;
    }
    PrintPageLiveChartLayersVersion3_And_3PRO();
}

void ViewerInteraction::PrintPageNoSelectedDiagram() {}

void ViewerInteraction::ParsePrintPageCommandNew(PMRect pageRect, unsigned long page)
{
    ParsePrintPageCommandNewVersion2_0(pageRect, page);
}
