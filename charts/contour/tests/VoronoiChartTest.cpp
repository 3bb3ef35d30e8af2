// The Voronoi chart: its kinds with and without Z, the pane messages (X as Y, Z missing, a
// slanted line), the points drawn when no diagram is possible, the area request served by
// the active chart on screen (a duplicate's area undefined) and kept through a print, and
// the worksheet made of the areas at idle.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/contour/VoronoiChart.h"
#include "charts/line/tests/PrintAgreement.h"
#include "foundation/collections/PointerList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "viewer/core/ChartResultTables.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/table/BXTableWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace voronoi_chart_test {

HeadlessColumn Numbers(const char* name, const std::vector<std::string>& values)
{
    return HeadlessColumn{name, kBXSubNumbers, values};
}

// A 4 x 4 grid of points jittered by a fixed pattern, a duplicate of the first, Z = x + y
// (one Z missing).
std::vector<HeadlessColumn> Sites()
{
    std::vector<std::string> x, y, z;
    for (int i = 0; i < 16; ++i) {
        const double a = (i % 4) * 10 + (i * 7 % 5), b = (i / 4) * 10 + (i * 3 % 4);
        x.push_back(std::to_string(a));
        y.push_back(std::to_string(b));
        z.push_back(i == 9 ? "" : std::to_string(a + b));
    }
    x.push_back(x[0]);
    y.push_back(y[0]);
    z.push_back(z[0]);
    return {Numbers("X", x), Numbers("Y", y), Numbers("Z", z)};
}

class VoronoiChartTest : public ChartViewerLayersTest {
protected:
    void Make(const std::vector<HeadlessColumn>& columns, int32_t x = 0, int32_t y = 1, int32_t z = 2)
    {
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Sites", columns));
        SetChartTypeByID(viewer, bxVoronoiDiagramID);
        ASSERT_EQ(viewer->chart.chartType, bxVoronoiDiagramID);
        SetVariablePicks(viewer, x, y, z);
        for (int i = 0; i < 256; i++)
            viewer->chart.zMapColours[i] = RGBColor{static_cast<uint16_t>(i * 257), 0, static_cast<uint16_t>((255 - i) * 257)};
        viewer->chart.legendOn = 1;
        viewer->chart.legendRect[0] = longRect{40, 0, 760, 0};
        viewer->chart.colorLegend.kind = 1;
    }
    void Snapshot(const char* name) { (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath(name).c_str()); }
};

TEST_F(VoronoiChartTest, KindsDrawTheirCellsAndColourBars)
{
    ASSERT_NO_FATAL_FAILURE(Make(Sites()));
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        SetPaletteValues(viewer, {}, {1, 0}, {kind, 1});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        Snapshot(("voronoi-kind" + std::to_string(kind) + ".png").c_str());
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        // Kinds 1 and 2 ask only for X and Y: the row without Z takes part.
        EXPECT_EQ(ScreenHitList(viewer).size(), kind <= 2 ? 17u : 16u);
        EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], kind == 1 ? 0 : 1);
    }
    const SeriesPrintAgreement agreement = DrawTheChartOnScreenAndInPrint(viewer, "voronoi-print");
    EXPECT_TRUE(agreement.hitListKept);
    EXPECT_GT(agreement.inked, 500);
    EXPECT_LT(agreement.differing, agreement.inked / 10);
}

TEST_F(VoronoiChartTest, PaneMessages)
{
    struct Case {
        const char* what;
        std::vector<HeadlessColumn> columns;
        int32_t x, y, z;
        int kind;
        const char* key;
        size_t hits;
    };
    const Case cases[] = {
        {"X as Y", Sites(), 0, 0, 2, 1, "DrawXEqualYVariableSelectionsMessage", 0},
        {"no Z for kind 3", Sites(), 0, 1, -1, 3, "Bx_InsufficientSelections_Voronoi", 0},
        {"a slanted line", {Numbers("X", {"1", "2", "3"}), Numbers("Y", {"2", "4", "6"}), Numbers("Z", {"1", "2", "3"})},
         0, 1, 2, 2, "NoVoronoiPossibleMessage", 3},
        {"two points", {Numbers("X", {"1", "2"}), Numbers("Y", {"2", "5"}), Numbers("Z", {"1", "2"})}, 0, 1, 2, 1,
         "Bx_InsufficientSelections_Voronoi", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Make(c.columns, c.x, c.y, c.z));
        SetPaletteValues(viewer, {}, {1, 0}, {c.kind, 1});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<std::string> keys;
        EXPECT_NE(PostedPaneCondition(viewer, &keys), PostedPane::None);
        EXPECT_NE(std::find(keys.begin(), keys.end(), c.key), keys.end());
        // Without a diagram the points are still there to click.
        if (c.hits) EXPECT_EQ(ScreenHitList(viewer).size(), c.hits);
        ExpectThePrintPostsNothing(bxVoronoiDiagramID);
    }
}

// The area request: kept through a print, dropped by the edges kind, served by the area
// kind with one record per point (the duplicate's area undefined), and made into a
// worksheet at idle.
TEST_F(VoronoiChartTest, TheAreasBecomeAWorksheetOnRequest)
{
    ASSERT_NO_FATAL_FAILURE(Make(Sites()));
    SetPaletteValues(viewer, {}, {0, 0}, {1, 1});
    viewer->actionRequests.voronoiWorksheet = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->actionRequests.voronoiWorksheet, 0);
    EXPECT_EQ(viewer->requests.pendingWorksheets->Howmany(), 0);

    SetPaletteValues(viewer, {}, {0, 0}, {2, 1});
    viewer->actionRequests.voronoiWorksheet = 1;
    viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxVoronoiDiagramID)->print);
    EXPECT_EQ(viewer->actionRequests.voronoiWorksheet, 1);
    EXPECT_EQ(viewer->requests.pendingWorksheets->Howmany(), 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->actionRequests.voronoiWorksheet, 0);
    ASSERT_EQ(viewer->requests.pendingWorksheets->Howmany(), 1);
    EXPECT_EQ(viewer->requests.pendingWorksheetChartType, bxVoronoiDiagramID);
    auto* list = static_cast<VoidPointerStack*>(viewer->requests.pendingWorksheets->GetItem(0));
    ASSERT_EQ(list->Howmany(), 17);
    const auto* duplicate = static_cast<const VoronoiAreaRecord*>(list->GetItem(16));
    EXPECT_EQ(duplicate->area, UNDEFINED_VALUE);
    EXPECT_EQ(duplicate->percentOfTotal, UNDEFINED_VALUE);
    double percent = 0;
    for (int i = 0; i < 17; ++i) {
        const auto* r = static_cast<const VoronoiAreaRecord*>(list->GetItem(i));
        if (r->percentOfTotal != UNDEFINED_VALUE) percent += r->percentOfTotal;
    }
    EXPECT_NEAR(percent, 100, 1e-9);
    std::unique_ptr<BXTableWindow> w(viewer->CreateThePendingWorksheetForVoronoiDiagram());
    ASSERT_NE(w, nullptr);
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    EXPECT_EQ(view->GetTheNumberOfObjects(), 17);
    EXPECT_STREQ(view->GetPointerToVariableName(3), "Area: As % of Total");
    EXPECT_EQ(viewer->requests.pendingWorksheets->Howmany(), 0);
}

}  // namespace voronoi_chart_test
