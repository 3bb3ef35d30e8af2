// The Fry diagram (86), which no chart-type table reaches, by direct calls: the difference
// points without self points and with coincident objects at the centre, the worksheet
// request answered by a live drawing only, the 500-object limit and the collection cap,
// halos without object markers, and the page print around the print drawer.
#include "viewer/core/ViewerInteraction.h"

#include "charts/common/ChartTableDrawers.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/structural/FryDiagram.h"
#include "charts/structural/StructuralChartParts.h"
#include "charts/structural/tests/PagePrintCheck.h"
#include "foundation/collections/PointerList.h"
#include "model/view/DataView.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/core/ChartResultTables.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<HeadlessColumn> FryColumns(long n, bool coincident)
{
    HeadlessColumn x{"X", kBXSubNumbers, {}}, y{"Y", kBXSubNumbers, {}};
    for (long i = 0; i < n; ++i) {
        x.values.push_back(coincident ? "1" : std::to_string(i));
        y.values.push_back(coincident ? "2" : std::to_string((i * 7) % 17));
    }
    return {x, y};
}

class FryDiagramTest : public ChartViewerLayersTest {
protected:
    // X 0, 1, 2, 2, 4 and Y 0, 1, 0, 0, 2: rows 2 and 3 coincide; the centre is (2, 1).
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Fry", {{"X", kBXSubNumbers, {"0", "1", "2", "2", "4"}},
                                                      {"Y", kBXSubNumbers, {"0", "1", "0", "0", "2"}}}));
        Choose();
    }
    void Choose(std::initializer_list<int> boxes = {0, 0})
    {
        SetChartTypeByID(viewer, bxFryChartID);
        SetPaletteValues(viewer, {}, boxes, {});
        SetVariablePicks(viewer, 0, 1);
        viewer->chart.legendOn = 0;
    }
    // The screen drawer as the drawing loop would call it for the active chart.
    void DrawOnScreen()
    {
        ASSERT_EQ(RunTheScreenPass(viewer), 1);   // the page and the chart's frame
        viewer->paneMessages.pending.clear();
        GrafPtr previous = nullptr;
        GetPort(&previous);
        SetPort(viewer->GetBaseWindowPort());
        viewer->drawing.drawingActiveChart = 1;
        ChartTypeRowOf(bxFryChartID)->screen(32, 0, nullptr, reinterpret_cast<SRefCon>(viewer));
        viewer->drawing.drawingActiveChart = 0;
        SetPort(previous);
    }
    // The difference points the last live drawing queued (empty without a list).
    std::vector<FryPointRecord> Queued()
    {
        std::vector<FryPointRecord> out;
        VoidPointerStack* queue = viewer->requests.pendingWorksheets;
        if (!queue || queue->Howmany() != 1) return out;
        auto* list = static_cast<VoidPointerStack*>(queue->GetItem(0));
        for (int32_t i = 0; list && i < list->Howmany(); ++i) out.push_back(*static_cast<FryPointRecord*>(list->GetItem(i)));
        return out;
    }
};

}  // namespace

TEST_F(FryDiagramTest, DifferencePointsAreCollectedByALiveDrawingOnly)
{
    viewer->actionRequests.fryDiagram = 1;
    // A print keeps the request and the screen's hit list.
    DrawOnScreen();
    viewer->EmptyThePendingWorksheetQueue();
    viewer->actionRequests.fryDiagram = 1;
    const std::vector<HitListEntry> screen = ScreenHitList(viewer);
    ASSERT_EQ(screen.size(), 5u);
    viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxFryChartID)->print);
    EXPECT_EQ(viewer->actionRequests.fryDiagram, 1);
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(ScreenHitList(viewer).size(), screen.size());

    DrawOnScreen();
    EXPECT_EQ(viewer->actionRequests.fryDiagram, 0);
    EXPECT_EQ(viewer->requests.pendingWorksheetChartType, bxFryChartID);
    const std::vector<FryPointRecord> points = Queued();
    // No self points: the centre holds only the two coincident objects' differences.
    const double x[5] = {0, 1, 2, 2, 4}, y[5] = {0, 1, 0, 0, 2};
    int atCentre = 0;
    for (const FryPointRecord& p : points) {
        atCentre += p.x == 2 && p.y == 1;
        bool isADifference = false;
        for (int j = 0; j < 5; ++j)
            for (int k = 0; k < 5; ++k)
                isADifference = isADifference || (j != k && p.x == x[k] - x[j] + 2 && p.y == y[k] - y[j] + 1);
        EXPECT_TRUE(isADifference) << p.x << ", " << p.y;
    }
    EXPECT_EQ(atCentre, 2);
    // The twelve differences in the ranges 0..4 and 0..2 all pass, those on the four edges
    // of the ranges too: the pixel clip holds the pixels of the ranges' ends.
    std::vector<std::pair<double, double>> got;
    for (const FryPointRecord& p : points) got.push_back({p.x, p.y});
    std::sort(got.begin(), got.end());
    const std::vector<std::pair<double, double>> expected{{0, 1}, {0, 1}, {1, 0}, {1, 2}, {1, 2}, {2, 1},
                                                          {2, 1}, {3, 0}, {3, 0}, {3, 2}, {4, 1}, {4, 1}};
    EXPECT_EQ(got, expected);
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("structural-fry-86.png").c_str());
    cairo_surface_destroy(shown);
    // The worksheet the idle step makes from them.
    viewer->EmptyThePendingWorksheetQueue();
}

TEST_F(FryDiagramTest, ObjectMarkersLabelsLegendAndHalos)
{
    // Row 1 at (1, 1), where no difference point falls: white without a marker or a halo.
    struct Case {
        int objectMarkers;
        bool selected, inked;
    } cases[] = {{0, false, false}, {0, true, true}, {1, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.objectMarkers << c.selected);
        SetSelectedRows(viewer, c.selected ? std::vector<long>{1} : std::vector<long>{});
        Choose({c.objectMarkers, 0});
        viewer->chart.legendOn = 1;
        DrawOnScreen();
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), 5u);
        EXPECT_EQ(viewer->drawing.chartLegendDrawn[0] != 0, c.objectMarkers == 1);
        const uint32_t pixel = ProbePortPixel(viewer->GetBaseWindowPort(), hits[1].h, hits[1].v) & 0xFFFFFF;
        EXPECT_EQ(pixel != 0xFFFFFF, c.inked) << std::hex << pixel;
    }
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("structural-fry-86-markers.png").c_str());
    cairo_surface_destroy(shown);

    ExpectThePagePrintToWrapThePrintDrawer(viewer, ChartTypeRowOf(bxFryChartID)->print, &ChartPagePrintOf<bxFryChartID>);
}

TEST_F(FryDiagramTest, MissingPicksAndTheLargeDataSetLimit)
{
    SetVariablePicks(viewer, 0, -1);
    DrawOnScreen();
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::InsufficientSelections);

    // 500 objects draw their differences; 501 only with the large data set allowed.
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Fry 501", FryColumns(501, false)));
    ASSERT_EQ(FilterOutRowsWhere(viewer, "Not the last", "X", 500), 1);
    struct Case {
        bool filtered, large, blocked;
    } cases[] = {{true, false, false}, {false, false, true}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.filtered << c.large);
        Choose({0, c.large ? 1 : 0});
        viewer->SetTheFilterActiveState(viewer->pages.activeChart, c.filtered ? 1 : 0);
        viewer->actionRequests.fryDiagram = 1;
        DrawOnScreen();
        EXPECT_EQ(Posted("DrawLargeDataSetBlockedMessage"), c.blocked);
        EXPECT_EQ(Queued().empty(), c.blocked);
        viewer->EmptyThePendingWorksheetQueue();
        if (c.filtered) {
            cairo_surface_t* shown = ScreenPassImage(viewer);
            ASSERT_NE(shown, nullptr);
            (void)cairo_surface_write_to_png(shown, ReviewPicturePath("structural-fry-86-500.png").c_str());
            cairo_surface_destroy(shown);
        }
    }
}

TEST_F(FryDiagramTest, AtMostAMillionPointsAreCollected)
{
    // 1,001 coincident objects: 1,001,000 differences, all at the centre.
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Fry cap", FryColumns(1001, true)));
    Choose({0, 1});
    viewer->actionRequests.fryDiagram = 1;
    DrawOnScreen();
    EXPECT_EQ(Queued().size(), static_cast<size_t>(kFryMostCollectedPoints));
    EXPECT_EQ(viewer->actionRequests.fryDiagram, 0);
    viewer->EmptyThePendingWorksheetQueue();
}
