#include "basin/gascharts/GasChartFrame.h"

#include "platform/appearance/Appearance.h"
#include "viewer/core/BXGraphicsViewerWindow.h"

namespace gascharts_detail {

namespace {

bool TheGasChartVariablesAreChosen(BXGraphicsViewerWindow* v, bool needsThird)
{
    const TheViewersSwapSpace& c = v->chart;
    return c.dataView && c.picks[0] >= 0 && c.picks[1] >= 0 && (!needsThird || c.picks[2] >= 0);
}

}   // namespace

void DrawTheGasChartOnScreen(BXGraphicsViewerWindow* viewer, int16_t depth, bool needsThird, const GasChartWork& work)
{
    if (!viewer) return;
    ChartScreenFrame frame(viewer, depth);
    if (!frame.Drawable() || !TheGasChartVariablesAreChosen(viewer, needsThird)) return;
    viewer->DrawTheAxisRectWhicTriggeredTheAxisDialog(frame.Port());
    MoveThePortOntoTheChart(viewer, frame.Port(), ChartOutput::Screen);
    work(frame.Port(), ChartOutput::Screen);
}

void DrawTheGasChartForPrint(BXGraphicsViewerWindow* viewer, bool keepTheTheme, const GasChartWork& work)
{
    if (!viewer) return;
    ChartPrintFrame frame(viewer);
    if (!frame.Port() || !TheGasChartVariablesAreChosen(viewer, false)) return;
    MoveThePortOntoTheChart(viewer, frame.Port(), ChartOutput::Print);
    ThemeDrawingState theme = nullptr;
    if (keepTheTheme && GetThemeDrawingState(&theme) != noErr) theme = nullptr;
    work(frame.Port(), ChartOutput::Print);
    if (theme) SetThemeDrawingState(theme, true);
}

void PrintTheGasChartPage(BXGraphicsViewerWindow* viewer, const std::function<void()>& printDrawer)
{
    if (!viewer) return;
    viewer->drawingObjectsBelowChart = 1;
    viewer->DrawRemainingPlotObjectsForPrintOrPict();
    printDrawer();
    viewer->drawingObjectsBelowChart = 0;
    viewer->DrawRemainingPlotObjectsForPrintOrPict();
}

}   // namespace gascharts_detail
