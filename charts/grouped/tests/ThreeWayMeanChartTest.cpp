// The three-way mean bar chart, chart 145: bars of each cell where the three-level layout
// puts them (w = 8/13 for two variables and two factors of two with both gaps 1), a gap for
// a cell without rows, no hit list, its conditions, the legend, and printing.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace three_way_mean_chart_test {
namespace {

// A and B by f (p, q) and s (u, v): p-u A 1 3, B 2 4; q-u A 5 7, B 6 8; p-v A 4, B 5 (one
// value each); q-v has no rows. t is a text column.
class ThreeWayMeanChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        HeadlessColumn a{"A", kBXSubNumbers, {"1", "3", "5", "7", "4"}};
        HeadlessColumn b{"B", kBXSubNumbers, {"2", "4", "6", "8", "5"}};
        HeadlessColumn f{"f", kBXSubText, {"p", "p", "q", "q", "p"}};
        HeadlessColumn s{"s", kBXSubText, {"u", "u", "u", "u", "v"}};
        HeadlessColumn t{"t", kBXSubText, {"a", "b", "c", "d", "e"}};
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Three way", {a, b, f, s, t}));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 7, 6), 1);
        SetChartTypeByID(viewer, bx_3_Way_MeanBarChart);
        viewer->chart.boxColour[0] = RGBColor{52000, 56000, 65535};
        viewer->chart.boxColour[1] = RGBColor{65535, 52000, 40000};
        for (int i = 0; i < 2; i++) viewer->chart.boxFlags[1][i] = 1, viewer->chart.boxByte[i] = 0;
        viewer->chart.legendOn = 0;
    }
    void Choose(std::vector<long> dependents, int dots, int kind)
    {
        SetPaletteValues(viewer, {1.0, 1.0, 1.0}, {}, {dots, kind});
        ASSERT_EQ(SetSelectionLists(viewer, {dependents}), 1);
        SetVariablePicks(viewer, 0, 2, 3);
    }
};

constexpr uint32_t kWhite = 0xFFFFFF, kA = 0xCBDAFF, kB = 0xFFCB9C;

}  // namespace

TEST_F(ThreeWayMeanChartTest, BarsStandWhereTheLayoutPutsThem)
{
    Choose({0, 1}, 1, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("three-way-bars.png").c_str());
    EXPECT_EQ(ReadLog().find("stub:"), std::string::npos);
    const double w = 8.0 / 13;
    struct Probe {
        double x, y;
        uint32_t colour;
        const char* what;
    } probes[] = {
        {1.5 * w, 1.0, kA, "A at p-u, mean 2"},
        {1.5 * w, 2.5, kWhite, "above it"},
        {2.5 * w, 2.5, kB, "B at p-u, mean 3"},
        {3.5 * w, 1.0, kWhite, "the group gap"},
        {4.5 * w, 5.0, kA, "A at q-u, mean 6"},
        {7.5 * w, 3.0, kA, "A at p-v, mean 4"},
        {8.5 * w, 4.5, kB, "B at p-v, mean 5"},
        {10.5 * w, 1.0, kWhite, "q-v has no rows"},
        {11.5 * w, 1.0, kWhite, "nor for B"},
    };
    for (const Probe& p : probes) EXPECT_EQ(At(p.x, p.y), p.colour) << p.what;
    EXPECT_TRUE(ScreenHitList(viewer).empty()) << "no hit list";

    viewer->chart.legendOn = 1;
    const SeriesPrintAgreement a = DrawTheChartOnScreenAndInPrint(viewer, "three-way-bars");
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
    EXPECT_GT(a.inked, 200);
    EXPECT_LT(a.differing, a.inked / 5);

    // Dots with standard errors: the one-value cells of p-v get no error bar but still a dot.
    Choose({0, 1}, 2, 2);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("three-way-dots.png").c_str());
    EXPECT_NE(At(7.5 * w, 4.0), kWhite) << "the dot of A at p-v";
    EXPECT_EQ(At(7.5 * w, 4.9), kWhite) << "no error bar above it";
    EXPECT_NE(At(1.5 * w, 2.9), kWhite) << "A at p-u: 2 ± 1 reaches 2.9";
}

// Picks missing or alike, and a text dependent variable, stop the chart with their
// conditions.
TEST_F(ThreeWayMeanChartTest, ConditionsStopTheChart)
{
    struct Case {
        std::vector<long> dependents;
        int32_t x, y, z;
        const char* key;
    } cases[] = {
        {{0, 1}, 0, -1, 3, "No_Selections"},
        {{0, 1}, 0, 2, 2, "AllSelectionsMustBeDifferentSelectionsMessage"},
        {{0, 4}, 0, 2, 3, "UnUsableDateOrTimeOrTextData"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Choose(c.dependents, 1, 1);
        SetVariablePicks(viewer, c.x, c.y, c.z);
        viewer->paneMessages.pending.clear();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_TRUE(Posted(c.key));
    }
}

}  // namespace three_way_mean_chart_test
