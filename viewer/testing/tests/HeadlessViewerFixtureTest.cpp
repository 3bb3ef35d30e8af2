// The headless viewer fixture as chart and dialog tests use it: a populated viewer built in
// a few lines and read back through the record codec, the palette's selection reports and
// the drawers' table requests.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/PointerList.h"
#include "foundation/records/PaletteRecords.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <string>
#include <vector>

namespace {

using HeadlessFixtureTest = HeadlessViewerLayersTest;

constexpr size_t kChartTypeAt = 0x1A044, kButtonAt = 0x1A02C, kBrowsersAt = 0x1A03C, kLayoutAt = 0x1A040;
constexpr size_t kSelectionChangedAt = 0x1A518;   // then the four list-changed flags
// Item 4 of chart-type button 2; no cell holds chart type 20.
constexpr int kCellType = 106, kTypeWithoutCell = 20;

long ChartAnchors(ViewerInteraction* viewer)
{
    long n = 0;
    for (int32_t k = 0; k < viewer->pages.objects->Howmany(); ++k)
        n += static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(k))->GetState() == kPageObjectChartAnchor;
    return n;
}

TEST_F(HeadlessFixtureTest, TwoPagesThreeChartsAndAGroupInAFewLines)
{
    long column = 0, row = 0;
    ASSERT_EQ(viewer->GetCoordinatesForDiaID(kTypeWithoutCell, &column, &row), 0);
    EXPECT_EQ(AddChart(viewer, kCellType, "scatter"), 1) << ReadLog();
    EXPECT_EQ(AddChart(viewer, kTypeWithoutCell, "no cell"), 2);
    ASSERT_EQ(JoinCharts(viewer, {0, 2}), 1);
    EXPECT_EQ(AddPage(viewer), 1);
    char title[GlobalApplicationClass::kNewUserNameSize] = "Own";
    BXVirtualDataBase* view = MakeTheViewOverSources({source}, title);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(AddChart(viewer, kChartTypeNone, "own view", view), 1);
    EXPECT_EQ(viewer->chart.dataView, view);
    EXPECT_EQ(viewer->pages.groups, nullptr);   // the group stays with its page

    ASSERT_EQ(viewer->SetActivePage(0, 0), 1);
    EXPECT_EQ(viewer->GetNumberOfPages(), 2);
    ASSERT_EQ(viewer->HowmanyViewerLiveChartsInSwapSpace(), 3);
    EXPECT_EQ(ChartAnchors(viewer), 3);
    const struct {
        long index;
        const char* name;
        int32_t type, button, browsers, layout;
    } charts[] = {
        {0, "Untitled", kChartTypeNone, 255, 0, 0},
        {1, "scatter", kCellType, 2, 4, 9},
        {2, "no cell", kTypeWithoutCell, 255, 0, 0},   // the active chart, read from the loaded one
    };
    for (const auto& c : charts) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChartName(viewer, c.index), c.name);
        EXPECT_EQ(ChartInt32(viewer, c.index, kChartTypeAt), c.type);
        EXPECT_EQ(ChartBytes(viewer, c.index, kButtonAt, 1), std::vector<uint8_t>{static_cast<uint8_t>(c.button)});
        EXPECT_EQ(ChartInt32(viewer, c.index, kBrowsersAt), c.browsers);
        EXPECT_EQ(ChartInt32(viewer, c.index, kLayoutAt), c.layout);
    }
    EXPECT_EQ(ChartBytes(viewer, 1, kButtonAt + 1 + 2, 1), std::vector<uint8_t>{4});   // item 4 remembered
    int ok = 0;
    EXPECT_EQ(viewer->AreThesePArtOfTheSameGroup(viewer->GetUniqueIDForThisChart(0, &ok),
                                                 viewer->GetUniqueIDForThisChart(2, &ok)),
              1);
    EXPECT_EQ(JoinCharts(viewer, {1, 2}), 0);   // chart 2 is grouped already
    EXPECT_TRUE(ChartImage(viewer, 3).empty());
    EXPECT_EQ(ChartInt32(viewer, -1, kChartTypeAt), 0);
}

TEST_F(HeadlessFixtureTest, AMapAndAChartJoinAThematicGroupUnderTheMap)
{
    constexpr size_t kAxes2DDrawnAt = 0x1A404;
    constexpr int kPolygonMap = 95, kPieChart = 24;
    SetChartTypeByID(viewer, kPieChart);
    ASSERT_EQ(AddChart(viewer, kPolygonMap, "map"), 1);
    EXPECT_EQ(JoinChartsThematically(viewer, {0, 5}), 0);   // no chart 5
    ASSERT_EQ(JoinChartsThematically(viewer, {0, 1}), 1);
    EXPECT_EQ(viewer->IsThisChartAThematicMaster(1), 1);
    EXPECT_EQ(ChartInt32(viewer, 0, kAxes2DDrawnAt), 0);   // the members draw on the master's axes
    EXPECT_EQ(ChartInt32(viewer, 1, kAxes2DDrawnAt), 1);
    // Joined already: they stay in their one group.
    EXPECT_EQ(JoinCharts(viewer, {0, 1}), 1);
    EXPECT_EQ(viewer->pages.groups->Howmany(), 1);
}

TEST_F(HeadlessFixtureTest, SelectionListsGoToTheSelectedCellWithTheirChangedFlags)
{
    EXPECT_EQ(SetSelectionLists(viewer, {{0}}), 0);   // no chart-type button chosen yet
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, 4), 1);
    SetChangedFlags(viewer, {}, {});
    ASSERT_EQ(SetSelectionLists(viewer, {{0, 1}, {1}, {}, {}, {}, {}, {}, {1, 0}}), 1);
    DiagramSpecificParameters* cell = viewer->chart.paletteMemory[2 + 9 * 3];
    EXPECT_EQ(cell->GetSizeOfSelectionList(0), 2);
    EXPECT_EQ(cell->GetSizeOfSelectionList(1), 1);
    EXPECT_EQ(cell->GetSizeOfSelectionList(2), 0);
    EXPECT_EQ(cell->GetSizeOfSelectionList(7), 2);
    EXPECT_EQ(viewer->chart.paletteMemory[2]->GetSizeOfSelectionList(0), 0);   // item 1 of the same button
    // An empty list always counts as changed.
    EXPECT_EQ(LoadedChartBytes(viewer, kSelectionChangedAt, 8), (std::vector<uint8_t>{1, 1, 0, 0, 1, 1, 1, 1}));
    // The same report again changes no list; a shorter list marks its selection changed.
    SetChangedFlags(viewer, {}, {});
    SetSelectionLists(viewer, {{0, 1}, {1}, {}, {}, {}, {}, {}, {1, 0}});
    EXPECT_EQ(LoadedChartBytes(viewer, kSelectionChangedAt, 8), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 1, 1}));
    SetSelectionLists(viewer, {{0}, {1}});
    EXPECT_EQ(LoadedChartBytes(viewer, kSelectionChangedAt, 8), (std::vector<uint8_t>{1, 0, 0, 0, 1, 0, 1, 1}));
    EXPECT_EQ(cell->GetSizeOfSelectionList(7), 0);
    SetChangedFlags(viewer, {0, 1, 0, 1}, {1, 0, 1});
    EXPECT_EQ(LoadedChartBytes(viewer, kSelectionChangedAt, 8), (std::vector<uint8_t>{0, 1, 0, 1, 1, 0, 1, 0}));
}

TEST_F(HeadlessFixtureTest, EachTableRequestHasItsOwnMember)
{
    const TableRequest all[] = {TableRequest::LifeTable,
                                TableRequest::LogRankTable,
                                TableRequest::LogRankStatistics,
                                TableRequest::PairwiseLogRank,
                                TableRequest::StructuralTable,
                                TableRequest::VectorSummaryTable,
                                TableRequest::UnivariateHistogramTable,
                                TableRequest::CategoricalHistogramTable,
                                TableRequest::BlandAltmanTable};
    for (TableRequest r : all) EXPECT_EQ(GetTableRequest(viewer, r), 0);   // none when the viewer is made
    int32_t value = 0;
    for (TableRequest r : all) SetTableRequest(viewer, r, ++value);
    value = 0;
    for (TableRequest r : all) EXPECT_EQ(GetTableRequest(viewer, r), ++value);
    EXPECT_EQ(viewer->requests.lifeTableRequest, 1);
    EXPECT_EQ(viewer->requests.pairwiseLogRank, 4);
    EXPECT_EQ(viewer->requests.blandAltmanTableRequest, 9);
}

// A page made beside a one-chart page reads that chart's view: closing the viewer on either
// page frees the view once (AddressSanitizer reports a second free).
TEST_F(HeadlessFixtureTest, ClosingAViewerWhoseOtherPageSharesTheLoadedChartsViewFreesItOnce)
{
    for (long back : {-1L, 0L}) {
        SCOPED_TRACE(back);
        ASSERT_EQ(AddPage(viewer), 1);
        if (back >= 0) ASSERT_EQ(viewer->SetActivePage(back, 0), 1);
        ASSERT_EQ(viewer->pages.chartList, nullptr);
        ASSERT_NE(viewer->chart.dataView, nullptr);
        delete viewer;
        viewer = MakeHeadlessViewerLayers({source}, &status);
        ASSERT_NE(viewer, nullptr);
    }
}

} // namespace

// A legend hit set through the fixture waits for the drawers of the next pass, which
// consumes it whether or not a drawer took it.
TEST_F(HeadlessFixtureTest, APendingLegendHitWaitsForTheNextPassAndGoesWithIt)
{
    SetPendingLegendHit(viewer, 0, {2, 5, -1, 7});
    EXPECT_EQ(viewer->drawing.pendingHitChart, 0);
    EXPECT_EQ(viewer->drawing.pendingLegendHit[1], 5);
    EXPECT_EQ(viewer->drawing.pendingLegendHit[3], 7);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    for (int32_t field : viewer->drawing.pendingLegendHit) EXPECT_EQ(field, -1);
}
