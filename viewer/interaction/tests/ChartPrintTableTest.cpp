// The drawer for print and pictures of every chart-type id: ids that share a drawer, ids
// without one, and ids out of the table.
#include "charts/business/MultiLineCharts.h"
#include "charts/scatter/ScatterCharts.h"
#include "charts/line/LineCharts.h"
#include "charts/business/Pie3DChart.h"
#include "charts/business/WaterfallCharts.h"
#include "charts/contour/GridderChart.h"
#include "charts/contour/MatrixWithColorPalette.h"
#include "charts/contour/SurfaceChart.h"
#include "charts/contour/TernaryCharts.h"
#include "charts/contour/VoronoiChart.h"
#include "charts/distribution/BoxWhiskerCharts.h"
#include "charts/distribution/HistogramCharts.h"
#include "charts/distribution/ProbabilityCharts.h"
#include "charts/grouped/DotPlotCharts.h"
#include "charts/grouped/GroupedCharts.h"
#include "charts/contour/XYZContourChart.h"
#include "charts/category_line/CategoryLineCharts.h"
#include "charts/category_line/DoubleAxisCategoryLineCharts.h"
#include "charts/category_line/ValueHistograms.h"
#include "charts/double_axis/DoubleAxisCharts.h"
#include "charts/heatmap/HeatMap.h"
#include "charts/opengl3d/ThreeDCharts.h"
#include "charts/pie/BubbleChart.h"
#include "charts/pie/MultipleSeriesCharts.h"
#include "charts/pie/PieGridCharts.h"
#include "charts/pie/SpiderChart.h"
#include "charts/pie/XYGlyphCharts.h"
#include "charts/qc/ControlCharts.h"
#include "charts/stacked/StackedCharts.h"
#include "charts/statcharts/StatisticsCharts.h"
#include "charts/survival/SurvivalCharts.h"
#include "charts/structural/FryDiagram.h"
#include "charts/structural/PolarChart.h"
#include "charts/structural/RoseCharts.h"
#include "charts/structural/StereogramCharts.h"
#include "charts/structural/VectorCharts.h"
#include "charts/thematic/SequenceAlignment.h"
#include "charts/thematic/StratigraphicDiagram.h"
#include "charts/thematic/ThematicPointsInPolygon.h"
#include "charts/thematic/ThematicPolygonMap.h"
#include "charts/thematic/ThematicPolylineMap.h"
#include "charts/windrose/WindRoseCharts.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

TEST(ChartPrintTable, EveryChartTypeReachesItsFamilysDrawer)
{
    std::set<int> drawn;
    // Every family is drawn through its chart context: the table's print entry is the
    // family's own drawer.
    const struct {
        int id;
        ChartContextDrawer drawer;
    } families[] = {
        {7, &NewBubbleChartPrintOrPict},
        {5, &ThreedSpinWallsPrintOrPict},
        {6, &The3DSpinningScatterPrintOrPict},
        {10, &Histogram3DPrintOrPict},
        {18, &Contour3DPrintOrPict},
        {41, &NewBoxWhiskerEtcPrintOrPict},
        {83, &NewProbabilityChartPrintOrPict},
        {11, &NewUnivariateDistributionVertPrintOrPict},
        {12, &NewUnivariateDistributionHoriPrintOrPict},
        {80, &NewUnivariateCategoryDistributionHoriPrintOrPict},
        {81, &NewUnivariateCategoryDistributionVertPrintOrPict},
        {84, &NewBoxWhiskerByGroupEtcPrintOrPict},
        {127, &NewDotPlotPrintOrPict},
        {135, &NewBoxWhiskerByDoupleSplitGroupEtcPrintOrPict},
        {145, &New3_WAY_MeanBarChartPrintOrPict},
        {137, &NewMultiComparisonFreescale_Dot_CombinationChartPrintOrPict},
        {143, &NewMultiComparisonIndependent_Dot_CombinationChartPrintOrPict},
        {13, &NewDrawBasicPieDiagramPrintOrPict},
        {14, &ScatterPieChartPrintOrPict},
        {101, &NewDrawBasicTrianglePieDiagramPrintOrPict},
        {102, &NewDrawBasicSquarePieDiagramPrintOrPict},
        {112, &ScatterTrianglePieChartPrintOrPict},
        {113, &ScatterSquarePieChartPrintOrPict},
        {117, &ScatterBarChartPrintOrPict},
        {32, &NewDrawBasicSpiderChartPrintOrPict},
        {75, &NewExplodedPieSeriesChartPrintOrPict},
        {79, &NewExplodedPieSeriesChartVerticalPrintOrPict},
        {120, &NewDrawBasic3DPieDiagramPrintOrPict},
        {45, &NewVectorMatrixPrintOrPict},
        {96, &NewThematicPolyLineChartPrintOrPict},
        {103, &NewThematicPointsInPolygonChartPrintOrPict},
        {122, &NewWind_Rose_FreqPrintOrPict},
        {123, &NewWind_Rose_StackedPrintOrPict},
        {142, &NewWind_Rose_StackedPrintOrPict},
        {133, &NewWaterFallChartPrintOrPict},
        {140, &NewWaterFallChartPrintOrPict},
        {144, &NewWaterFallChartPrintOrPict},
        {97, &NewHorizontalCategoryLineChartPrintOrPict},
        {99, &NewHorizontalCategoryLineChartPrintOrPict},
        {98, &NewVerticalCategoryLineChartPrintOrPict},
        {100, &NewVerticalCategoryLineChartPrintOrPict},
        {2, &HorizontalValueHistChartPrintOrPict},
        {3, &VerticalValueHistChartPrintOrPict},
        {95, &NewThematicPolygonChartPrintOrPict},
        {35, &NewHorisonalScatterDoubleYSeriesChartPrintOrPict},
        {36, &NewVerticalScatterSeriesDoubleXChartPrintOrPict},
        {37, &NewHorisonalLineDoubleYChartPrintOrPict},
        {38, &NewVerticalLineDoubleXChartPrintOrPict},
        {52, &NewHorisonalLineDoubleYDoubleXChartPrintOrPict},
        {53, &NewVerticalLineDoubleXDoubleYChartPrintOrPict},
        {56, &NewHorisonalScatterDoubleYDoubleXSeriesChartPrintOrPict},
        {57, &NewVerticalScatterSeriesDoubleXDoubleYChartPrintOrPict},
        {118, &NewHorizontalDoubleYCatXLineChartPrintOrPict},
        {119, &NewVerticalDoubleXCatYLineChartPrintOrPict},
        {24, &NewBinaryScatterPrintOrPict},
        {44, &NewMatrixScatterPrintOrPict},
        {94, &NewMatrixMosaicPrintOrPict},
        {0, &NewHorizontalLineChartPrintOrPict},
        {1, &NewVerticalLineChartPrintOrPict},
        {33, &NewHorisonalScatterSeriesChartPrintOrPict},
        {34, &NewVerticalScatterSeriesChartPrintOrPict},
        {54, &NewHorizontalLinePairChartPrintOrPict},
        {55, &NewVerticalLinePairChartPrintOrPict},
        {40, &NewSurvivalPrintOrPict},
    };
    for (const auto& f : families) {
        EXPECT_EQ(ChartTypeRowOf(f.id)->print, f.drawer) << f.id;
        drawn.insert(f.id);
    }
    // The rows that name their family's drawing with the form they draw: a drawer each, and
    // one drawer for the ids that share a form.
    for (int id : {4, 8, 9, 15, 16, 17, 19, 21, 22, 23, 31, 39, 42, 43, 46, 47, 51, 78, 82, 86, 88, 89, 91, 92, 93, 104, 105, 106, 107, 108, 110, 111, 115, 116, 128, 129, 139, 141}) {
        EXPECT_NE(ChartTypeRowOf(id)->print, nullptr) << id;
        drawn.insert(id);
    }
    std::set<ChartContextDrawer> drawers;
    for (int id : drawn) drawers.insert(ChartTypeRowOf(id)->print);
    EXPECT_EQ(drawers.size(), 95u);
    // Every other id of the table, and every id beyond it, has none.
    for (int id = -1; id <= 256; ++id)
        if (!drawn.count(id)) {
            const ChartTypeRow* row = ChartTypeRowOf(id);
            if (row) EXPECT_EQ(row->print, nullptr) << id;
        }
    EXPECT_EQ(drawn.size(), 102u);
}

} // namespace
