// The screen drawing procedure of each chart-type id: a fixed table of the families' entry
// procedures, the empty pane for every id without a chart.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

#include <array>

namespace {
using V = BXGraphicsViewerWindow;

const std::array<DeviceLoopDrawingProcPtr, kChartTypeCount>& ScreenTable()
{
    static const std::array<DeviceLoopDrawingProcPtr, kChartTypeCount> table = [] {
        std::array<DeviceLoopDrawingProcPtr, kChartTypeCount> t;
        t.fill(&V::NewEmptyPlatenEntry);
        const std::pair<int, DeviceLoopDrawingProcPtr> entries[] = {
            {0, &V::NewHorizontalLineChartEntry},
            {1, &V::NewVerticalLineChartEntry},
            {2, &V::HorizontalValueHistChartEntry},
            {3, &V::VerticalValueHistChartEntry},
            {4, &V::NewTernaryScatterEntry},
            {5, &V::ThreedSpinWallsEntry},
            {6, &V::ThreedSpinStandEntry},
            {7, &V::NewBubbleChartEntry},
            {8, &V::HorizontalStackedHistChartEntry},
            {9, &V::VerticalStackedHistChartEntry},
            {10, &V::ThreedHistogramStandEntry},
            {11, &V::NewDrawUnivariateDistributionVertEntry},
            {12, &V::NewDrawUnivariateDistributionHoriEntry},
            {13, &V::NewDrawBasicPieDiagramEntry},
            {14, &V::ScatterPieChartEntry},
            {15, &V::DrawXYContourBasicEntry},
            {16, &V::NewDrawMatrixWithColorPaletteEntry},
            {17, &V::NewTernaryContourEntry},
            {18, &V::ThreedSurfaceNewModelEntry},
            {19, &V::NewStratigraphicDiagramEntry},
            {21, &V::NewDrawStereoGramContourEntry},
            {22, &V::NewDrawStereoGramScatterEntry},
            {23, &V::NewDrawStereoRose1Entry},
            {24, &V::NewBinaryScatterEntry},
            {31, &V::NewClusterDiagramChartEntry},
            {32, &V::NewDrawSpiderChartDiagramEntry},
            {33, &V::NewHorisonalScatterSeriesChartEntry},
            {34, &V::NewVerticalScatterSeriesChartEntry},
            {35, &V::NewHorisonalScatterDoubleYSeriesChartEntry},
            {36, &V::NewVerticalScatterSeriesDoubleXChartEntry},
            {37, &V::NewHorisonalLineDoubleYChartEntry},
            {38, &V::NewVerticalLineDoubleXChartEntry},
            {39, &V::NewMultiVarLineEntry},
            {40, &V::NewSurvivalEntry},
            {41, &V::NewBoxWhiskerEtcEntry},
            {42, &V::NewPolarEntry},
            {43, &V::XYTriThreedSurfaceNewModelEntry},
            {44, &V::NewMatrixScatterEntry},
            {45, &V::NewDrawVectorMatrixEntry},
            {46, &V::NewXYVectorScatterEntry},
            {47, &V::NewDrawStereoLineamentEntry},
            {51, &V::NewKaplanMeyerSurvivalEntry},
            {52, &V::NewHorisonalLineDoubleYDoubleXChartEntry},
            {53, &V::NewVerticalLineDoubleXDoubleYChartEntry},
            {54, &V::NewHorizontalLinePairChartEntry},
            {55, &V::NewVerticalLinePairChartEntry},
            {56, &V::NewHorisonalScatterDoubleYDoubleXSeriesChartEntry},
            {57, &V::NewVerticalScatterSeriesDoubleXDoubleYChartEntry},
            {75, &V::ExplodedPieSeriesChartEntry},
            {78, &V::DrawBlandAndAltmanEntry},
            {79, &V::ExplodedPieSeriesChartVerticalEntry},
            {80, &V::NewDrawUnivariateCategoryDistributionHoriEntry},
            {81, &V::NewDrawUnivariateCategoryDistributionVertEntry},
            {82, &V::DrawXYVoronoiDiagramEntry},
            {83, &V::NewProbabilityChartEntry},
            {84, &V::NewBoxWhiskerByGroupEtcEntry},
            {88, &V::NewHorizontalHighLowChartEntry},
            {89, &V::NewVerticalHighLowChartEntry},
            {91, &V::NewGridderDiagramEntry},
            {92, &V::NewHorizontalCategoryHighLowChartEntry},
            {93, &V::NewVerticalCategoryHighLowChartEntry},
            {94, &V::NewMatrixMosaicEntry},
            {95, &V::NewThematicPolygonChartEntry},
            {96, &V::NewThematicPolyLineChartEntry},
            {97, &V::HorizontalCategoryLineChartEntry},
            {98, &V::VerticalCategoryLineChartEntry},
            {99, &V::HorizontalCategoryLineChartEntry},
            {100, &V::VerticalCategoryLineChartEntry},
            {101, &V::NewDrawBasicTrianglePieDiagramEntry},
            {102, &V::NewDrawBasicSquarePieDiagramEntry},
            {103, &V::NewThematicPointsInPolygonChartEntry},
            {104, &V::NewSequenceToSequenceMappingsEntry},
            {105, &V::HorizontalStackedHistAndLineComboChartEntry},
            {106, &V::VerticalStackedHistAndLineComboChartEntry},
            {107, &V::HorizontalStackedAreaAndLineComboChartEntry},
            {108, &V::VerticalStackedAreaAndLineComboChartEntry},
            {110, &V::NewQC_ANALYSISByGroupEtcEntry},
            {111, &V::NewDrawBubbleMatrixEntry},
            {112, &V::ScatterTrianglePieChartEntry},
            {113, &V::ScatterSquarePieChartEntry},
            {115, &V::NewLogisticRegressionChartEntry},
            {116, &V::DrawROCEntry},
            {117, &V::ScatterBarChartEntry},
            {118, &V::HorizontalDoubleYCatXLineChartEntry},
            {119, &V::VerticalDoubleXCatYLineChartEntry},
            {120, &V::NewDrawBasic3DPieDiagramEntry},
            {122, &V::NewWind_Rose_FreqEntry},
            {123, &V::NewWind_Rose_StackedEntry},
            {127, &V::NewDrawDotPlotEntry},
            {128, &V::NewHorizontalMultiLineMultiVarChartEntry},
            {129, &V::NewDrawHeatMapWithColorPaletteEntry},
            {133, &V::NewWaterFallChartEntry},
            {135, &V::NewBoxWhiskerByDoupleSplitGroupEtcEntry},
            {137, &V::NewMultiComparisonFreescale_Dot_CombinationChartEntry},
            {139, &V::NewDrawMatrixWithColorPaletteEntry},
            {140, &V::NewWaterFallChartEntry},
            {141, &V::NewPolarEntry},
            {142, &V::NewWind_Rose_StackedEntry},
            {143, &V::NewMultiComparisonIndependent_Dot_CombinationChartEntry},
            {144, &V::NewWaterFallChartEntry},
            {145, &V::New3_WAY_MeanBarChartEntry},
        };
        for (const auto& [id, entry] : entries) t[static_cast<size_t>(id)] = entry;
        return t;
    }();
    return table;
}
} // namespace

DeviceLoopDrawingProcPtr BXGraphicsViewerWindow::ScreenEntryForChartType(int32_t chartType)
{
    const uint32_t id = static_cast<uint32_t>(chartType);
    return id < kChartTypeCount ? ScreenTable()[id] : &V::NewEmptyPlatenEntry;
}

DeviceLoopDrawingUPP BXGraphicsViewerWindow::GetTheLiveChartUPPForCurrentLiveChartVersion3_0_And_3PRO()
{
    // In the menu-button mode this query also checks the selection; its answer is not used.
    int item = 0;
    GetSelectedPushButton(&item);
    return ScreenEntryForChartType(chart.chartType);
}

DeviceLoopDrawingUPP BXGraphicsViewerWindow::GetTheLiveChartUPPForCurrentLiveChart()
{
    return GetTheLiveChartUPPForCurrentLiveChartVersion3_0_And_3PRO();
}

