// Which kind of legend the loaded chart draws, by its chart type: the menus enable the legend
// items and the legend-entry commands from these answers. Three types (the two categorical
// histograms and the dot plot) draw no legend when their second pop-up is at its first item;
// every other type decides by its id alone, and ids that no table names draw a legend.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include <algorithm>
#include <iterator>

namespace {

// Types that draw no legend at all.
constexpr int32_t kTypesWithoutALegend[] = {11, 12, 19, 23, 45, 46, 47, 96, 104};
// Types that switch their legend off with the first item of pop-up 1.
constexpr int32_t kTypesWithASwitchableLegend[] = {80, 81, 127};
// Types whose legend is one scale or measure (colour scale, bubble sizes), not entries, and
// the empty panes that carry none.
constexpr int32_t kTypesWithAScaleLegend[] = {7, 15, 16, 17, 18, 20, 31, 43, 50, 94, 95, 129, 138, 139};

bool ChartTypeIsListedIn(const int32_t* first, const int32_t* last, int32_t type)
{
    return std::find(first, last, type) != last;
}

}  // namespace

int BXGraphicsViewerWindow::DoesTheActiveChartHasAnyKindOfLegend()
{
    const int32_t type = chart.chartType;
    if (ChartTypeIsListedIn(std::begin(kTypesWithoutALegend), std::end(kTypesWithoutALegend), type)) return 0;
    if (ChartTypeIsListedIn(std::begin(kTypesWithASwitchableLegend), std::end(kTypesWithASwitchableLegend), type))
        return GetPallettesPopupMenuValue(1) == 1 ? 0 : 1;
    return 1;
}

int BXGraphicsViewerWindow::DoesTheActiveChartHasALegendWithEntries()
{
    if (!DoesTheActiveChartHasAnyKindOfLegend()) return 0;
    return ChartTypeIsListedIn(std::begin(kTypesWithAScaleLegend), std::end(kTypesWithAScaleLegend), chart.chartType)
               ? 0
               : 1;
}
