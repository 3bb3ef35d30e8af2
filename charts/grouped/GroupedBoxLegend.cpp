#include "charts/grouped/GroupedBoxLegend.h"

#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/legends/LegendPlacement.h"

#include <new>

void GroupedBoxLegendEntries::Add(const BXGraphicsViewerWindow* v, long i, char* name)
{
    const auto s = static_cast<size_t>(i % kSeriesCount);
    names.push_back(name);
    fills.push_back(v->chart.boxColour[s]);
    lines.push_back(v->chart.boxOutlineColour[s]);
    patterns.push_back(static_cast<unsigned short>(v->chart.boxFillPattern[s]));
    patternOn.push_back(v->chart.boxByte[s]);
    filled.push_back(v->chart.boxFlags[1][s]);
}

void DrawGroupedBoxLegend(BXGraphicsViewerWindow* v, GraphicsPort* port, GroupedBoxLegendEntries& entries)
{
    const long k = static_cast<long>(entries.names.size());
    if (k <= 0) return;
    auto* copy = new (std::nothrow) GraphicsPort(port);
    if (!copy) return;
    ViewerStandardLegendProperty& legend = v->chart.standardLegend;
    longRect& rect = v->chart.legendRect[0];
    rect.right = rect.left + 80;
    long width = 0, height = 0, itemHeight = 0;
    DrawPieHistHeaderPreProcess(k, entries.names.data(), &width, &height, 500, 500, legend.fontName,
                                static_cast<BXFontStyle>(legend.textStyle), legend.textSize, &rect, v->GetWindowPtr(),
                                copy, &itemHeight);
    v->chart.legendItemSize[0] = static_cast<int32_t>(itemHeight);
    rect.right = rect.left + static_cast<int32_t>(width);
    rect.bottom = rect.top + static_cast<int32_t>(height);
    longRect shown = ShowTheLegendOnThePort(copy, rect, v->drawing.globalOffset);
    RGBColor black{0, 0, 0};
    DrawBoxAndWiskerHeader(k, entries.names.data(), entries.fills.data(), entries.patterns.data(),
                           entries.patternOn.data(), entries.filled.data(), &black, entries.lines.data(), -1, &shown,
                           v->GetWindowPtr(), copy, &legend, 0);
    copy->EndDrawing();
    if (v->drawing.handedPort == copy) v->drawing.handedPort = nullptr;
    delete copy;
    v->drawing.chartLegendDrawn[0] = 1;
}
