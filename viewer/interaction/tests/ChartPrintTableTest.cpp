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
        {7, ChartTypeRowOf(bxBubbleScatterID)->print},
        {5, ChartTypeRowOf(bx3DScatterID)->print},
        {6, ChartTypeRowOf(bx3DSpinningScatterID)->print},
        {10, ChartTypeRowOf(bx3DHistogramID)->print},
        {18, &Contour3DPrintOrPict},
        {41, ChartTypeRowOf(bxBoxAndWhisker)->print},
        {83, ChartTypeRowOf(bxProbabilityChartID)->print},
        {11, ChartTypeRowOf(bxUnivariateHistHorisontalID)->print},
        {12, ChartTypeRowOf(bxUnivariateHistverticalID)->print},
        {80, ChartTypeRowOf(bxUnivariateCategoricalHistHorisontalID)->print},
        {81, ChartTypeRowOf(bxUnivariateCategoricalHistverticalID)->print},
        {84, ChartTypeRowOf(bxBoxAndWhiskerByGroup)->print},
        {127, ChartTypeRowOf(bxDotPlotDiagram)->print},
        {135, ChartTypeRowOf(bx_2Way_Split_BW_BarEtc_Diagram)->print},
        {145, ChartTypeRowOf(bx_3_Way_MeanBarChart)->print},
        {137, ChartTypeRowOf(bx_MultiComparisonFreescale_TimeSeries)->print},
        {143, ChartTypeRowOf(bx_MultiComparisonIndependentFreescale_TimeSeries)->print},
        {13, ChartTypeRowOf(bxSimpleObjectPieID)->print},
        {14, ChartTypeRowOf(bxPieScatterID)->print},
        {101, ChartTypeRowOf(bxSimpleObjectTrianglePieID)->print},
        {102, ChartTypeRowOf(bxSimpleObjectSquarePieID)->print},
        {112, ChartTypeRowOf(bxTrianglePieScatterID)->print},
        {113, ChartTypeRowOf(bxSquarePieScatterID)->print},
        {117, ChartTypeRowOf(bxBarScatterID)->print},
        {32, ChartTypeRowOf(bxSpiderID)->print},
        {75, ChartTypeRowOf(bxNormalizedBarSeries)->print},
        {79, ChartTypeRowOf(bxNormalizedBarSeriesVerticalVersion)->print},
        {120, ChartTypeRowOf(bxPieNew3D_BS_ID)->print},
        {45, &NewVectorMatrixPrintOrPict},
        {96, ChartTypeRowOf(bxThematicPolylineChart)->print},
        {103, ChartTypeRowOf(bxPointFrequencyInPolygonID)->print},
        {122, ChartTypeRowOf(bxWindRoseFrequencyDiagram)->print},
        {123, ChartTypeRowOf(bxPolarStackedAreaDiagram)->print},
        {142, ChartTypeRowOf(bxPolarStackedAreaDiagram)->print},
        {133, ChartTypeRowOf(bx_WaterFallPseudoSurfaceDiagram)->print},
        {140, ChartTypeRowOf(bx_WaterFallPseudoSurfaceDiagram)->print},
        {144, ChartTypeRowOf(bx_WaterFallPseudoSurfaceDiagram)->print},
        {97, ChartTypeRowOf(bxLineCat_Y_Val_X_Cat_Line_ID)->print},
        {99, ChartTypeRowOf(bxLineCat_Y_Val_X_Cat_Line_ID)->print},
        {98, ChartTypeRowOf(bxLineCat_X_Val_Y_Cat_Line_ID)->print},
        {100, ChartTypeRowOf(bxLineCat_X_Val_Y_Cat_Line_ID)->print},
        {2, ChartTypeRowOf(bxXValueHistID)->print},
        {3, ChartTypeRowOf(bxYValueHistID)->print},
        {95, ChartTypeRowOf(bxThematicPolygonChart)->print},
        {35, ChartTypeRowOf(bxBinarySeriesHorizontalDoubleY)->print},
        {36, ChartTypeRowOf(bxBinarySeriesVerticalDoubleX)->print},
        {37, ChartTypeRowOf(bxHorizontalLineDiaDoubleY)->print},
        {38, ChartTypeRowOf(bxVerticalLineDiaDoubleX)->print},
        {52, ChartTypeRowOf(bxHorizontalLineDiaDoubleYDoubleX)->print},
        {53, ChartTypeRowOf(bxVerticalLineDiaDoubleXDoubleY)->print},
        {56, ChartTypeRowOf(bxBinarySeriesHorizontalDoubleYDoubleX)->print},
        {57, ChartTypeRowOf(bxBinarySeriesVerticalDoubleXDoubleY)->print},
        {118, ChartTypeRowOf(bxLineCat_2Y_Val_X_Cat_Line_ID)->print},
        {119, ChartTypeRowOf(bxLineCat_2X_Val_Y_Cat_Line_ID)->print},
        {24, &NewBinaryScatterPrintOrPict},
        {44, &NewMatrixScatterPrintOrPict},
        {94, &NewMatrixMosaicPrintOrPict},
        {0, ChartTypeRowOf(bxHorizontalLineID)->print},
        {1, ChartTypeRowOf(bxVerticalLineID)->print},
        {33, ChartTypeRowOf(bxBinarySeriesHorisontal)->print},
        {34, ChartTypeRowOf(bxBinarySeriesVertical)->print},
        {54, ChartTypeRowOf(bxHorizontalPairedLine)->print},
        {55, ChartTypeRowOf(bxVerticalPairedLine)->print},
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
