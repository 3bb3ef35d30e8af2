/*
 * Gathers the look of every legend entry into parallel lists, then measures and draws them on a
 * private copy of the port. The measuring pass gives the size of the legend rect, and the drawing
 * pass fills that rect. Add appends to all six lists at once, so one index means the same entry in
 * each, and it must run before the drawing.
 */
#include "charts/grouped/GroupedBoxLegend.h"

#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/legends/LegendPlacement.h"

#include <new>

void GroupedBoxLegendEntries::Add(const TheViewersSwapSpace& chart, long i, char* name)
{
    // Looks repeat from the start: entry kSeriesCount looks like entry 0.
    const auto s = static_cast<size_t>(i % kSeriesCount);
    // Only the pointer is kept, so the string must outlive the drawing.
    names.push_back(name);
    fills.push_back(chart.boxColour[s]);
    lines.push_back(chart.boxOutlineColour[s]);
    patterns.push_back(static_cast<unsigned short>(chart.boxFillPattern[s]));
    patternOn.push_back(chart.boxByte[s]);
    filled.push_back(chart.boxFlags[1][s]);
}

void DrawGroupedBoxLegend(ChartContext& context, GraphicsPort* port, GroupedBoxLegendEntries& entries)
{
    const long k = static_cast<long>(entries.names.size());
    if (k <= 0) return;
    auto* copy = new (std::nothrow) GraphicsPort(port);
    if (!copy) return;
    ViewerStandardLegendProperty& legend = context.chart.standardLegend;
    longRect& rect = context.chart.legendRect[0];
    // A provisional width for measuring; the measured size replaces it below.
    rect.right = rect.left + 80;
    long width = 0, height = 0, itemHeight = 0;
    DrawPieHistHeaderPreProcess(k, entries.names.data(), &width, &height, 500, 500, legend.fontName,
                                static_cast<BXFontStyle>(legend.textStyle), legend.textSize, &rect, context.services.GetWindowPtr(),
                                copy, &itemHeight);
    context.chart.legendItemSize[0] = static_cast<int32_t>(itemHeight);
    rect.right = rect.left + static_cast<int32_t>(width);
    rect.bottom = rect.top + static_cast<int32_t>(height);
    longRect shown = ShowTheLegendOnThePort(copy, rect, context.pass.globalOffset);
    RGBColor black{0, 0, 0};
    DrawBoxAndWiskerHeader(k, entries.names.data(), entries.fills.data(), entries.patterns.data(),
                           entries.patternOn.data(), entries.filled.data(), &black, entries.lines.data(), -1, &shown,
                           context.services.GetWindowPtr(), copy, &legend, 0);
    copy->EndDrawing();
    // The services must drop the copy before it is deleted.
    context.services.ForgetThePort(copy);
    delete copy;
    context.pass.legendDrawn[0] = 1;
}
