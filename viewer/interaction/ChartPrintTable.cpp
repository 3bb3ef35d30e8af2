// The drawer for print and pictures of each chart-type id, from the chart-type table, joining
// the page drawing to the chart families. Several ids share a drawer, which reads the id and
// the chart's settings from the loaded chart itself; an id without a drawer prints an empty
// pane. A family drawn through its chart context prints over the loaded chart's context.
#include "viewer/core/BXGraphicsViewerWindow.h"
#include "viewer/records/ChartTypeTable.h"

#include "viewer/interaction/PrintDispatchObserver.h"

namespace {
using V = BXGraphicsViewerWindow;

void (*printDispatchObserver)(BXGraphicsViewerWindow*) = nullptr;
} // namespace

void SetPrintDispatchObserver(void (*observer)(BXGraphicsViewerWindow* viewer)) { printDispatchObserver = observer; }

// The button the page drawing passes is not needed: the loaded chart knows its type.
void ViewerInteraction::PrintPageLiveChartLayers(int)
{
    PrintPageLiveChartLayersVersion3_And_3PRO();
}

void ViewerInteraction::PrintPageLiveChartLayersVersion3_And_3PRO()
{
    if (printDispatchObserver) printDispatchObserver(Self());
    const ChartTypeRow* row = ChartTypeRowOf(chart.chartType);
    if (row && row->print) RunTheChartFamilyPrint(row->print);
}
