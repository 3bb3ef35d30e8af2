// Which charts draw a legend, and which legends are lists of entries the user may edit one
// by one. Both answers depend on the loaded chart's type alone, except for the categorical
// histograms and the dot plot, whose second pop-up at its first item switches the legend off.
// Ids beyond the table (and empty panes) answer as charts with an entry legend do, so the
// menus never hide a legend command for a chart they do not know.
#include "viewer/core/ViewerDrawingLoop.h"

#include "viewer/records/ChartTypeTable.h"

namespace {

// The second pop-up's first item: no legend for the three charts that offer the choice.
bool LegendTablesPopUpHidesTheLegend(ViewerDrawingLoop* v) { return v->GetPallettesPopupMenuValue(1) == 1; }

}  // namespace

int ViewerDrawingLoop::DoesTheActiveChartHasAnyKindOfLegend()
{
    switch (chart.chartType) {
    case bxUnivariateHistHorisontalID:
    case bxUnivariateHistverticalID:
    case bxStratigraphic1ID:
    case bxStructuralRoseID:
    case bxTheFirstVectorPlotID:
    case bxTheSecondScatterVectorPlotID:
    case bxStereoLineamentID:
    case bxThematicPolylineChart:
    case bxSequenceToSequenceID: return 0;
    case bxUnivariateCategoricalHistHorisontalID:
    case bxUnivariateCategoricalHistverticalID:
    case bxDotPlotDiagram: return LegendTablesPopUpHidesTheLegend(this) ? 0 : 1;
    default: return 1;
    }
}

int ViewerDrawingLoop::DoesTheActiveChartHasALegendWithEntries()
{
    if (!DoesTheActiveChartHasAnyKindOfLegend()) return 0;
    switch (chart.chartType) {
    // a single scale (bubble sizes, colour bars, cluster tree) or an empty pane
    case bxBubbleScatterID:
    case bxContourXYID:
    case bxContourMapID:
    case bxContourTernaryID:
    case bxContour3DID:
    case bxStratigraphic2ID:
    case bxHierClusterID:
    case bxContour3DIDXY:
    case bxBackToBackDistributionHists:
    case bxMosaicMatrixChart:
    case bxThematicPolygonChart:
    case bxHeatMapDiagram:
    case bxContourXYID_Thematic:
    case bxContourMapID_Thematic: return 0;
    default: return 1;
    }
}
