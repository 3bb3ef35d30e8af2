// Charts set up by statistics methods, by direct calls: which curve-fit fields a fit record
// hands over in each request, the fixed look of the horizontal scatter preset, and where a
// chart that replaces an empty pane lands.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/geometry/PlaneGeometry.h"
#include "numerics/fit/CurveFitParameters.h"
#include "viewer/core/ViewerInteractionRecords.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/records/ViewerHeaderControls.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <tuple>

namespace {

constexpr size_t kCurveFitOffset = 0x1A060;

class StatisticsRequestsTest : public HeadlessViewerLayersTest {
protected:
    int SetCurrent(long chartType, void* data, int kind)
    {
        long x[] = {0}, y[] = {1};
        return viewer->SetCurrentChartInstanceToThisChartUsingTheseVariableSelectionsAndSettings(
            x, 1, y, 1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, chartType, data,
            static_cast<TypeOfDataPointerFromStat>(kind));
    }
    Curve_Fit_Parameters Fit()
    {
        Curve_Fit_Parameters fit;
        Initialize_Curve_Fit_Parameters(&fit);
        fit.curveFitOn = 1;
        fit.curveKind = 3;
        fit.polynomialDegree = 4;
        fit.savedValue52 = 5;
        fit.equationLabel = 2;
        return fit;
    }
};

TEST_F(StatisticsRequestsTest, AFitRecordHandsOverItsSwitchKindAndPopUpChoice)
{
    Curve_Fit_Parameters fit = Fit();
    ASSERT_EQ(SetCurrent(bxBinaryScatterID, &fit, 1), 1);
    const Curve_Fit_Parameters& loaded = viewer->chart.curveFit;
    EXPECT_EQ(loaded.curveFitOn, 1);
    EXPECT_EQ(loaded.curveKind, 3);
    EXPECT_EQ(loaded.polynomialDegree, 4);
    EXPECT_EQ(loaded.savedValue52, 5);
    EXPECT_EQ(loaded.equationLabel, 0);   // the rest of the record stays the chart's

    // A new chart over the viewer takes the same but its degree.
    long x[] = {0}, y[] = {1};
    ASSERT_EQ(viewer->CreateNewChartUsingThisViewerAndTheseVariableSelectionsAndSettings(
                  x, 1, y, 1, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, 24, &fit,
                  static_cast<TypeOfDataPointerFromStat>(1)),
              1);
    const long made = viewer->HowmanyViewerLiveChartsInSwapSpace() - 1;
    ASSERT_GE(made, 1);
    EXPECT_EQ(ChartInt32(viewer, made, kCurveFitOffset + 0), 1);
    EXPECT_EQ(ChartInt32(viewer, made, kCurveFitOffset + 4), 3);
    EXPECT_EQ(ChartInt32(viewer, made, kCurveFitOffset + 8), 2);   // the default degree
    EXPECT_EQ(ChartInt32(viewer, made, kCurveFitOffset + 52), 5);
}

TEST_F(StatisticsRequestsTest, TheHorizontalScatterPresetAppliesToItsChartAndKindOnly)
{
    struct Case {
        long chartType;
        int kind;
        bool preset;
    } cases[] = {
        {bxBinarySeriesHorisontal, 6, true}, {bxBinaryScatterID, 6, false}, {bxBinarySeriesHorisontal, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chartType << " kind " << c.kind);
        SwapSeriesSet& s = viewer->chart.crossScatter;
        s.lineType[1] = s.lineWidth[1] = s.markersShown[1] = 7;
        s.reserved[0] = 7;
        viewer->mirrors.markerTables[0][0] = 7;
        ASSERT_EQ(SetCurrent(c.chartType, nullptr, c.kind), 1);
        EXPECT_EQ(viewer->chart.chartType, c.chartType);
        EXPECT_EQ(s.lineType[1], c.preset ? 1 : 7);
        EXPECT_EQ(s.lineWidth[1], c.preset ? 2 : 7);
        EXPECT_EQ(s.markersShown[1], c.preset ? 0 : 7);
        EXPECT_EQ(s.reserved[0], c.preset ? 250 : 7);
        EXPECT_EQ(viewer->mirrors.markerTables[0][0], c.preset ? 159 : 7);
        EXPECT_EQ(s.lineType[0], 1);   // the first series keeps its line
    }
}

// A method that draws into the active chart and adds a chart of its own (a box plot, then
// a pie in a new pane) leaves the active chart loaded and the new one in the page's list
// without a pane: the next layout puts it where the page is free, not over the box plot.
TEST_F(StatisticsRequestsTest, AChartAMethodAddsBesideTheActiveOneGoesWhereThePageIsFree)
{
    longRect well{};
    viewer->GetImageWellRect(well);
    ASSERT_EQ(SetCurrent(bxBoxAndWhisker, nullptr, 255), 1);
    const longRect box = viewer->chart.frame;
    ASSERT_NE(box.left, -1);
    long x[] = {0, 1};
    ASSERT_EQ(viewer->CreateNewChartUsingThisViewerAndTheseVariableSelectionsAndSettings(
                  x, 2, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, bxSimpleObjectPieID,
                  nullptr, static_cast<TypeOfDataPointerFromStat>(255)),
              1);
    ASSERT_EQ(viewer->HowmanyViewerLiveChartsInSwapSpace(), 2);
    ASSERT_EQ(viewer->pages.activeChart, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const longRect pie = viewer->GetPointerToLiveCharsDataBlocktNo(1)->frame;
    ASSERT_NE(pie.left, -1);
    EXPECT_EQ(viewer->chart.frame.left, box.left);
    EXPECT_EQ(viewer->chart.frame.top, box.top);
    const bool overlap = pie.left < box.right && box.left < pie.right && pie.top < box.bottom && box.top < pie.bottom;
    EXPECT_FALSE(overlap) << pie.left << "," << pie.top << " on " << box.left << "," << box.top;
}

// Tables a method placed while the pane was empty lie in it (an empty pane is no obstacle to
// them); a chart then chosen for that pane (a later run's request to replace it, the
// header's chart type button, the gallery) moves it with its legends to a free place instead
// of being drawn over them. A pane nothing covers, or a page without room, keeps its place.
enum EmptyPaneTables { kOverThePane, kNone, kOverThePage };
enum ChartChosenBy { kByARequest, kByTheHeaderButton, kByTheGallery };

class EmptyPaneReplacedTest : public StatisticsRequestsTest,
                              public testing::WithParamInterface<std::tuple<EmptyPaneTables, ChartChosenBy>> {};

TEST_P(EmptyPaneReplacedTest, AChartChosenForAnEmptyPaneMovesItOffTheTablesInIt)
{
    const auto [tables, way] = GetParam();
    ASSERT_EQ(viewer->chart.chartType, kChartTypeNone);
    viewer->EnsureLiveDiagramAreaOfFirstChartOnPageHasSize();
    const longRect pane = viewer->chart.frame;
    ASSERT_NE(pane.left, -1);
    viewer->chart.legendRect[0] = longRect{pane.top, pane.top + 100, pane.right, pane.right + 80};
    viewer->chart.legendRect[1] = longRect{-1, -1, -1, -1};
    const longRect page = viewer->well.livePrintableArea;
    if (tables == kOverThePane)
        AddPageObject(viewer, kPageObjectTable, longRect{pane.top, pane.top + 120, pane.left, pane.left + 200});
    if (tables == kOverThePage) AddPageObject(viewer, kPageObjectTable, page);
    long column = -1, row = -1;
    switch (way) {
    case kByARequest:
        ASSERT_EQ(SetCurrent(bxFullKaplanMeyer, nullptr, 255), 1);
        ASSERT_EQ(viewer->chart.chartType, bxFullKaplanMeyer);
        break;
    case kByTheHeaderButton:
        ASSERT_EQ(FindTheChartTypeInTheGrid(bxBoxAndWhisker, &column, &row), 1);
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, static_cast<int>(column), static_cast<int>(row) + 1), 1);
        ASSERT_EQ(viewer->chart.chartType, bxBoxAndWhisker);
        break;
    case kByTheGallery:
        viewer->SetViewerToTheUniquePlotIDFromScript(bxBoxAndWhisker);
        ASSERT_EQ(viewer->chart.chartType, bxBoxAndWhisker);
        break;
    }
    longRect now = viewer->chart.frame;
    EXPECT_EQ(now.right - now.left, pane.right - pane.left);
    EXPECT_EQ(now.bottom - now.top, pane.bottom - pane.top);
    const int32_t dx = now.left - pane.left, dy = now.top - pane.top;
    if (tables != kOverThePane) {
        EXPECT_EQ(dx, 0);
        EXPECT_EQ(dy, 0);
    } else {
        EXPECT_TRUE(dx != 0 || dy != 0);
        viewerrecords::PlottableObjectIndex layers;
        viewer->IndexThePlottableObjects(&layers);
        for (BXOtherPlotObjects* object : layers.objects)
            if (object->GetState() != kPageObjectChartAnchor)
                EXPECT_FALSE(AnyOverlapBetweenTheTwoRects(&now, object->GetFrame()))
                    << now.left << "," << now.top << " " << now.right << "," << now.bottom;
        EXPECT_GE(now.left, page.left);
        EXPECT_LE(now.bottom, page.bottom);
    }
    EXPECT_EQ(viewer->chart.legendRect[0].left, pane.right + dx);
    EXPECT_EQ(viewer->chart.legendRect[0].top, pane.top + dy);
    EXPECT_EQ(viewer->chart.legendRect[1].left, -1);
}

INSTANTIATE_TEST_SUITE_P(Tables, EmptyPaneReplacedTest,
                         testing::Combine(testing::Values(kOverThePane, kNone, kOverThePage),
                                          testing::Values(kByARequest, kByTheHeaderButton, kByTheGallery)));

} // namespace
