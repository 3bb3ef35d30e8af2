/*
 * Runs a gas chart's drawing callback inside a prepared chart context and port. Both the screen
 * and the print path get a context for their output, open a pane frame on it, check the chosen
 * variables and move the port onto the chart before the callback runs. The context is a local of
 * that call, so a callback must not keep a reference to it.
 */
#include "basin/gascharts/GasChartFrame.h"

#include "viewer/core/ViewerChartFamilies.h"

#include "foundation/log/ErrorLog.h"
#include "platform/appearance/Appearance.h"
#include "viewer/drawing/ViewerChartForms.h"
#include "viewer/drawing/ViewerChartServices.h"

namespace gascharts_detail {

namespace {

// A negative pick means not chosen; 0 is a valid variable index.
bool TheGasChartVariablesAreChosen(const TheViewersSwapSpace& c, bool needsThird)
{
    return c.dataView && c.picks[0] >= 0 && c.picks[1] >= 0 && (!needsThird || c.picks[2] >= 0);
}

}   // namespace

void DrawTheGasChartOnScreen(ViewerChartFamilies* viewer, int16_t depth, bool needsThird, const GasChartWork& work)
{
    if (!viewer) return;
    ViewerChartServices services(viewer);
    ChartContext context = services.ContextFor(ChartOutput::Screen, depth);
    ChartPaneFrame frame(context);
    if (!frame.Drawable() || !TheGasChartVariablesAreChosen(context.chart, needsThird)) return;
    services.DrawTheAxisRectWhicTriggeredTheAxisDialog(frame.Port());
    services.MoveThePortOntoTheChart(frame.Port(), ChartOutput::Screen);
    work(context, frame.Port());
}

void DrawTheGasChartForPrint(ViewerChartFamilies* viewer, bool keepTheTheme, const GasChartWork& work)
{
    if (!viewer) return;
    ViewerChartServices services(viewer);
    ChartContext context = services.ContextFor(ChartOutput::Print, 0);
    ChartPaneFrame frame(context);
    // Print never asks for the third variable: chart 28 keys its print on picks[1], and only its
    // screen passes use picks[2].
    if (!frame.Port() || !TheGasChartVariablesAreChosen(context.chart, false)) return;
    services.MoveThePortOntoTheChart(frame.Port(), ChartOutput::Print);
    ThemeDrawingState theme = nullptr;
    // A failed save leaves the handle null, which also skips the restore after the work.
    if (keepTheTheme && GetThemeDrawingState(&theme) != noErr) theme = nullptr;
    work(context, frame.Port());
    if (theme) SetThemeDrawingState(theme, true);
}

void PrintTheGasChartPage(ViewerChartFamilies* viewer, const std::function<void()>& printDrawer)
{
    if (!viewer) return;
    RunThePagePrintAroundTheChart(viewer, printDrawer);
}

void RebuildTheAxesOfAnEmptyGasChart(ChartContext& context)
{
    // These locals are discarded; the call matters for the axis description it builds. The log
    // ranges start at 1 because a logarithmic axis cannot hold 0.
    double xmin = 0, xmax = 1, xstep = 0.1, ymin = 0, ymax = 1, ystep = 0.1;
    double xLogMin = 1, xLogMax = 10, yLogMin = 1, yLogMax = 10;
    ChartServices& services = context.services;
    (void)services.GetNewAxisPropertyForBinaryAxis(&xmin, &xmax, &xstep, &ymin, &ymax, &ystep, &xLogMin, &xLogMax,
                                                   &yLogMin, &yLogMax, 0, 1, 0, 1, -1, -1, nullptr);
    services.ReleaseTheChartHitList(services.TheChartHitList(0, context.output));
}

// The cast is unchecked, so the reference passed in must be a ViewerChartFamilies pointer.
void EnterTheGasChart(SRefCon viewer, const char* missing, GasChartScreenDrawer draw, int16_t depth, int16_t flags,
                      GDHandle device)
{
    if (!viewer) {
        SendCharMessage(missing);
        return;
    }
    (reinterpret_cast<ViewerChartFamilies*>(viewer)->*draw)(depth, flags, device, 0, -1);
}

}   // namespace gascharts_detail
