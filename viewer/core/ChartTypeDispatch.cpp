// The screen drawing procedure of each chart-type id: its family's entry procedure from the
// chart-type table, the empty pane for every id without a chart.
#include "viewer/core/ViewerInteraction.h"
#include "viewer/records/ChartTypeTable.h"

DeviceLoopDrawingProcPtr ViewerDrawingLoop::ScreenEntryForChartType(int32_t chartType)
{
    const ChartTypeRow* row = ChartTypeRowOf(chartType);
    return row && row->screen ? row->screen : &ViewerInteraction::NewEmptyPlatenEntry;
}

DeviceLoopDrawingUPP ViewerDrawingLoop::GetTheLiveChartUPPForCurrentLiveChartVersion3_0_And_3PRO()
{
    // In the menu-button mode this query also checks the selection; its answer is not used.
    int item = 0;
    GetSelectedPushButton(&item);
    return ScreenEntryForChartType(chart.chartType);
}

DeviceLoopDrawingUPP ViewerDrawingLoop::GetTheLiveChartUPPForCurrentLiveChart()
{
    return GetTheLiveChartUPPForCurrentLiveChartVersion3_0_And_3PRO();
}

