// Which charts draw a legend, and which legends are lists of entries the user may edit one
// by one. Both answers depend on the loaded chart's type alone, except for the categorical
// histograms and the dot plot, whose second pop-up at its first item switches the legend off.
// Ids beyond the table (and empty panes) answer as charts with an entry legend do, so the
// menus never hide a legend command for a chart they do not know.
#include "viewer/core/BXGraphicsViewerWindow.h"

namespace {

// The second pop-up's first item: no legend for the three charts that offer the choice.
bool LegendTablesPopUpHidesTheLegend(BXGraphicsViewerWindow* v) { return v->GetPallettesPopupMenuValue(1) == 1; }

}  // namespace

int BXGraphicsViewerWindow::DoesTheActiveChartHasAnyKindOfLegend()
{
    switch (chart.chartType) {
    case 11: case 12: case 19: case 23: case 45: case 46: case 47: case 96: case 104: return 0;
    case 80: case 81: case 127: return LegendTablesPopUpHidesTheLegend(this) ? 0 : 1;
    default: return 1;
    }
}

int BXGraphicsViewerWindow::DoesTheActiveChartHasALegendWithEntries()
{
    if (!DoesTheActiveChartHasAnyKindOfLegend()) return 0;
    switch (chart.chartType) {
    // a single scale (bubble sizes, colour bars, cluster tree) or an empty pane
    case 7: case 15: case 16: case 17: case 18: case 20: case 31: case 43: case 50: case 94: case 95: case 129:
    case 138: case 139: return 0;
    default: return 1;
    }
}
