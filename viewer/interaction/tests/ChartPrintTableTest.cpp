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
        {43, &XYTriContour3DPrintOrPict},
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
        {21, &NewDrawStereoGramContourPrintOrPict},
        {22, &NewDrawStereoGramScatterPrintOrPict},
        {23, &NewDrawStereoRose1PrintOrPict},
        {47, &NewDrawStereoLineamentPrintOrPict},
        {42, &NewPolarPrintOrPict},
        {141, &NewPolarPrintOrPict},
        {45, &NewVectorMatrixPrintOrPict},
        {46, &NewXYVectorScatterPrintOrPict},
        {86, &NewFryDiagramPrintOrPict},
        {96, &NewThematicPolyLineChartPrintOrPict},
        {103, &NewThematicPointsInPolygonChartPrintOrPict},
        {122, &NewWind_Rose_FreqPrintOrPict},
        {123, &NewWind_Rose_StackedPrintOrPict},
        {142, &NewWind_Rose_StackedPrintOrPict},
        {133, &NewWaterFallChartPrintOrPict},
        {140, &NewWaterFallChartPrintOrPict},
        {144, &NewWaterFallChartPrintOrPict},
        {128, &NewHorizontalMultiLineMultiVarChartPrintOrPict},
        {104, &NewSequenceToSequenceMappingsPrintOrPict},
        {19, &NewNewStratigraphicDiagramPrintOrPict},
        {97, &NewHorizontalCategoryLineChartPrintOrPict},
        {99, &NewHorizontalCategoryLineChartPrintOrPict},
        {98, &NewVerticalCategoryLineChartPrintOrPict},
        {100, &NewVerticalCategoryLineChartPrintOrPict},
        {2, &HorizontalValueHistChartPrintOrPict},
        {3, &VerticalValueHistChartPrintOrPict},
        {8, &NewHorizontalStackedHistChartPrintOrPict},
        {9, &NewVerticalStackedHistChartPrintOrPict},
        {105, &NewHorizontalStackedHistAndLineComboChartPrintOrPict},
        {106, &NewVerticalStackedHistAndLineComboChartPrintOrPict},
        {107, &NewHorizontalStackedAreaAndLineComboChartPrintOrPict},
        {108, &NewVerticalStackedAreaAndLineComboChartPrintOrPict},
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
        {15, &DrawXYContourBasicPrintOrPict},
        {4, &NewTernaryScatterPrintOrPict},
        {17, &NewContourTernaryPrintOrPict},
        {16, &NewMatrixWithColorPalettePrintOrPict},
        {139, &NewMatrixWithColorPalettePrintOrPict},
        {91, &NewGridderDiagramPrintOrPict},
        {82, &DrawXYVoronoiDiagramPrintOrPict},
        {110, &NewQC_ANALYSISByGroupEtcPrintOrPict},
        {111, &NewBubbleMatrixPrintOrPict},
        {24, &NewBinaryScatterPrintOrPict},
        {44, &NewMatrixScatterPrintOrPict},
        {94, &NewMatrixMosaicPrintOrPict},
        {0, &NewHorizontalLineChartPrintOrPict},
        {1, &NewVerticalLineChartPrintOrPict},
        {33, &NewHorisonalScatterSeriesChartPrintOrPict},
        {34, &NewVerticalScatterSeriesChartPrintOrPict},
        {39, &NewMultiVarLinePrintOrPict},
        {54, &NewHorizontalLinePairChartPrintOrPict},
        {55, &NewVerticalLinePairChartPrintOrPict},
        {88, &NewHorizontalHighLowChartPrintOrPict},
        {89, &NewVerticalHighLowChartPrintOrPict},
        {92, &NewHorizontalCategoryHighLowChartPrintOrPict},
        {93, &NewVerticalCategoryHighLowChartPrintOrPict},
        {40, &NewSurvivalPrintOrPict},
        {51, &NewKaplanMeyerSurvivalPrintOrPict},
        {129, &NewDrawHeatMapWithColorPalettePrintOrPict},
        {31, &NewClusterDiagramChartPrintOrPict},
        {78, &DrawBlandAndAltmanPrintOrPict},
        {115, &NewLogisticRegressionChartPrintOrPict},
        {116, &DrawROCPrintOrPict},
    };
    for (const auto& f : families) {
        EXPECT_EQ(ChartTypeRowOf(f.id)->print, f.drawer) << f.id;
        drawn.insert(f.id);
    }
    // Every other id of the table, and every id beyond it, has none.
    for (int id = -1; id <= 256; ++id)
        if (!drawn.count(id)) {
            const ChartTypeRow* row = ChartTypeRowOf(id);
            if (row) EXPECT_EQ(row->print, nullptr) << id;
        }
    EXPECT_EQ(drawn.size(), 102u);
}

} // namespace
