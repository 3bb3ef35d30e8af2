// Chart-type questions shared by the viewer and the chart drawers.
#include "viewer/interaction/ChartTypeTests.h"

#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/ChartIdSets.h"

namespace {
// The chart types whose axes are clicked as four separate rectangles.
const ChartIdSet& BinaryAxisTypes()
{
    // Each pair gives the first and last id of a range, and a pair repeating one id, such as
    // bxBinaryScatterID, stands for that type alone. A new chart type numbered inside a range
    // therefore joins the set without an edit here. The set is built on the first call and then
    // shared.
    static const ChartIdSet types{{bxHorizontalLineID, bxYValueHistID},
                                  {bxBubbleScatterID, bxBarAreaLineCat_X_Value_Y_Cat_ID},
                                  {bxUnivariateHistHorisontalID, bxUnivariateHistverticalID},
                                  {bxPieScatterID, bxContourMapID},
                                  {bxBinaryScatterID, bxBinaryScatterID},
                                  {bxBinarySeriesHorisontal, bxBoxAndWhisker},
                                  {bxTheFirstVectorPlotID, bxTheSecondScatterVectorPlotID},
                                  {bxFullKaplanMeyer, bxBinarySeriesVerticalDoubleXDoubleY},
                                  {bxTheDensitycatterID, bxTheDensitycatterID},
                                  {bxTheBlandAltmanScatterID, bxTheBlandAltmanScatterID},
                                  {bxUnivariateCategoricalHistHorisontalID, bxProbabilityChartByGroupID},
                                  {bxHorizontalHighLowChartID, bxVerticalHighLowChartID},
                                  {bxGridder, bxVerticalHighLowCategoryChartID},
                                  {bxThematicPolygonChart, bxLineCat_X_Val_Y_Cat_Line_ID},
                                  {bxPointFrequencyInPolygonID, bxAreaLineCombinationCat_X_Value_Y_Cat_ID},
                                  {bxQCChartFamilyChartID, bxSquarePieScatterID},
                                  {bxLogisticRegressionChart, bxLineCat_2X_Val_Y_Cat_Line_ID},
                                  {bxWindRoseOverlappedScatterDiagram, bxDotPlotDiagram},
                                  {bxHeatMapDiagram, bxMatrixEplorationDiagram},
                                  {bx_WaterFallLineSeriesDiagram, bx_WaterFallLineSeriesDiagram},
                                  {bx_2Way_Split_BW_BarEtc_Diagram, bx_2Way_Split_BW_BarEtc_Diagram},
                                  {bxContourMapID_Thematic, bx_WaterFallAreaSeriesDiagram},
                                  {bx_WaterFallPseudoSurfaceDiagram, bx_3_Way_MeanBarChart}};
    return types;
}
} // namespace

// UsesBinaryAxisClicks passes this answer on, and HandleClickInDrawingArea uses it to bar point
// selection over hover regions 1 to 4.
int IsChartTypeWithBinaryAxisClicks(long chartType) { return BinaryAxisTypes().Has(chartType) ? 1 : 0; }

int ShouldAllowAutoSelection(long)
{
    return 0;
}

// Both ends are needed to find the width, so if either pointer is null neither value changes.
void ExpandExtremal(double* min, double* max, double fraction)
{
    if (!min || !max) return;
    // The width is taken once, before either end moves: 10 to 20 with fraction 0.1 becomes 9 to
    // 21. Taking it again after min had moved would push max to 21.1. Equal ends stay as they are,
    // and a negative fraction narrows the range.
    const double widen = fraction * (*max - *min);
    *min -= widen;
    *max += widen;
}
