// The colour bar of a value range, as the contour family and the charts coloured by height
// draw it over their chart context: the legend's data range and its 255 colours set, the
// bar's box sized by its text and placed at the chart's legend rectangle (offset by the
// page on screen), the stripe's rectangle kept on screen for the legend's clicks.
#include "charts/contour/ContourChartParts.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "viewer/core/ViewerStateRecords.h"

#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/ColourBars.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "model/view/DataView.h"

#include <algorithm>
#include <memory>
#include <new>

// Widens a value range by the legend's typed limits, and draws the colour bar for a range. The
// overload with a title fills a ContourColourBar, and the one taking that record does the
// measuring and drawing. Both work on the chart's shared state: legendRect[0] keeps its top left
// corner and gets a newly measured size, and legendDrawn[0] becomes 1 only once the bar is drawn.
bool WidenTheRangeByTheTypedLegend(ChartContext& context, double* zmin, double* zmax, int* kind, int* logarithmic)
{
    double legendMin = 0, legendMax = 0;
    const int found = GetMinMaxAndLegendTypeOfViewerColorLegendProperty(
        &context.chart.colorLegend, &context.mirrors.colourLegendExtras, &legendMin, &legendMax, kind, logarithmic);
    // Any other kind leaves the range as it came. With typed limits 0 and 5, a range of 2 to 8
    // becomes 0 to 8: typed limits widen it but do not narrow it.
    if (!found || (*kind != 2 && *kind != 3)) return false;
    *zmin = std::min(*zmin, legendMin);
    *zmax = std::max(*zmax, legendMax);
    return true;
}

void DrawTheContourColourBar(ChartContext& c, GraphicsPort* port, double zmin, double zmax, int logarithmic,
                             const char* title, long formatVariable)
{
    ContourColourBar bar;
    bar.valueMin = bar.rangeMin = zmin;
    bar.valueMax = bar.rangeMax = zmax;
    bar.logarithmic = logarithmic;
    bar.header = bar.sizing = title;
    bar.formatVariable = formatVariable;
    DrawTheContourColourBar(c, port, bar);
}

void DrawTheContourColourBar(ChartContext& c, GraphicsPort* port, const ContourColourBar& bar)
{
    const bool screen = c.output == ChartOutput::Screen;
    ColourBarEnds ends = TheColourBarEnds(bar.valueMin, bar.valueMax);
    // Comes before the port is copied, so the legend has its range even when the copy fails and no
    // bar is drawn.
    TellTheLegendTheColourRange(c, bar.rangeMin, bar.rangeMax, bar.logarithmic);
    if (c.chart.dataView && bar.formatVariable >= 0) c.chart.dataView->SetDFPFormatForVariable(bar.formatVariable);
    std::unique_ptr<GraphicsPort> copy(new (std::nothrow) GraphicsPort(port));
    if (!copy) return;
    char empty[1] = {0};
    const char* name = bar.header ? bar.header : empty;
    const char* sizing = bar.sizing ? bar.sizing : empty;
    WindowRef window = c.services.GetWindowPtr();
    longRect& rect = c.chart.legendRect[0];
    // 80 is a provisional width for measuring the height; the width is then measured with that
    // height in place and replaces it.
    rect.right = rect.left + 80;
    rect.bottom = rect.top + static_cast<int32_t>(GetColorBarHeaderHeight(sizing, &rect, window, copy.get(),
                                                                          &c.chart.colorLegend,
                                                                          &c.mirrors.colourLegendExtras));
    rect.right = rect.left + static_cast<int32_t>(GetColorBarHeaderWidth(&rect, window, copy.get(), sizing, ends.values,
                                                                         ends.shown, &c.chart.colorLegend,
                                                                         &c.mirrors.colourLegendExtras));
    longRect where = ShowTheLegendInThePass(copy.get(), rect, screen, c.pass.globalOffset);
    // Output other than the screen writes its stripe here, so the rectangle kept for clicks still
    // describes the window.
    Rect scratchStripe{};
    DrawColorBarHeader(name, ends.values, ends.shown, c.chart.zMapColours, &where, window, copy.get(),
                       screen ? &c.chart.colourScaleLegendRect : &scratchStripe, &c.chart.colorLegend, 1,
                       &c.mirrors.colourLegendExtras);
    c.pass.legendDrawn[0] = 1;
}
