// The paired X-Y lines (charts 54 and 55): the pair lists made from the picks, the data
// check, the pane conditions of a partner past the last variable and of a member without
// data, the hit list of objects x pairs in each pair's partner order, chart 55 mirroring
// 54, and the refit request left as it was.

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Y1, X1, Y2, X2 (Y2 missing in row 1), E (no value) and F.
class PairedLineChartTest : public ChartViewerLayersTest {
protected:
    // Variables are numbered from 0 in the order given, Y1 = 0 to F = 5, so the partner of a pick
    // p is p + 1. Y1 is ten times X1 in each row, and the rows are shuffled so that sorting by a
    // partner visibly changes their order.
    void SetUp() override
    {
        // A fatal assertion returns only from the function it stands in, so the wrapper is what
        // stops this SetUp from going on after the base one has failed.
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Pairs", {{"Y1", kBXSubNumbers, {"30", "10", "40", "20"}},
                                                         {"X1", kBXSubNumbers, {"3", "1", "4", "2"}},
                                                         {"Y2", kBXSubNumbers, {"1", "", "3", "4"}},
                                                         {"X2", kBXSubNumbers, {"2", "1", "4", "3"}},
                                                         {"E", kBXSubNumbers, {"", "", "", ""}},
                                                         {"F", kBXSubNumbers, {"1", "2", "3", "4"}}}));
    }
    // Chart 54 (item 11 of the second button) or 55 (item 12) over the picks.
    void Choose(int item, const std::vector<long>& picks, std::initializer_list<int> boxes = {0, 0, 0})
    {
        // `picks` must hold at least one variable, since its first entry also becomes the first
        // variable pick. The second pick stays at -1 because partners come from the pair list.
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 1, item), 1);
        ASSERT_EQ(viewer->chart.chartType, item == 11 ? 54 : 55);
        SetPaletteValues(viewer, {}, boxes, {});
        ASSERT_EQ(SetSelectionLists(viewer, {picks}), 1);
        SetVariablePicks(viewer, static_cast<int32_t>(picks[0]), -1);
        viewer->chart.legendOn = 0;
    }
};

// The result lists the first members, then their partners in the same order; `swap` puts the
// partners in front. A pick that is already the partner of the one before it starts no pair of its
// own: {2, 3, 4} gives firsts 2 and 4, then partners 3 and 5.
TEST_F(PairedLineChartTest, PicksBecomeFirstMembersAndPartners)
{
    struct Case {
        std::vector<long> picks;
        int swap;
        std::vector<long> pairs;
    } cases[] = {
        {{2, 3}, 0, {2, 3}},
        {{2, 3, 4}, 0, {2, 4, 3, 5}},
        {{3}, 0, {3, 4}},
        {{2, 4}, 1, {3, 5, 2, 4}},
    };
    for (const Case& c : cases) {
        long* list = new long[c.picks.size()];
        std::copy(c.picks.begin(), c.picks.end(), list);
        long count = static_cast<long>(c.picks.size());
        // List and count go in by address because the result can outgrow the input: {3} enters
        // with one element and leaves with two. The pointer that comes back is the one to delete.
        viewer->ReProcessVlistWhichWeMustDisposeForPairedDiagram(&list, &count, c.swap);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(std::vector<long>(list, list + count), c.pairs) << c.picks.size() << " " << c.swap;
        delete[] list;
    }
    // An empty selection stays a null list with a count of zero, and the data check turns a null
    // list down.
    long* none = nullptr;
    long zero = 0;
    viewer->ReProcessVlistWhichWeMustDisposeForPairedDiagram(&none, &zero, 0);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(viewer->OkDataForPairedCharts(nullptr, 1), 0);
}

TEST_F(PairedLineChartTest, EachPairListsItsRowsInItsPartnersOrder)
{
    for (int item : {11, 12}) {
        SCOPED_TRACE(item);
        Choose(item, {0, 2});
        // Cleared before the pass, so that a request found afterwards could only come from the
        // drawing.
        viewer->refitPending = 0;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        EXPECT_EQ(viewer->refitPending, 0);   // the per-pair refits leave the request as it was
        cairo_surface_t* shown = ScreenPassImage(viewer);
        ASSERT_NE(shown, nullptr);
        (void)cairo_surface_write_to_png(shown, ReviewPicturePath(item == 11 ? "paired-lines-x.png"
                                                                             : "paired-lines-y.png").c_str());
        cairo_surface_destroy(shown);
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), 8u);
        GraphicsPort* port = viewer->GetGraphicsPort();
        const double y1[4] = {30, 10, 40, 20}, x1[4] = {3, 1, 4, 2}, y2[4] = {1, 0, 3, 4}, x2[4] = {2, 1, 4, 3};
        // X1 is 3, 1, 4, 2, so its ascending order visits rows 1, 3, 0, 2. Each pair has its own
        // order, as X2 shows.
        const int rows[2][4] = {{1, 3, 0, 2}, {1, 0, 3, 2}};   // by X1, by X2
        for (int j = 0; j < 2; j++)
            for (int k = 0; k < 4; k++) {
                const HitListEntry& e = hits[static_cast<size_t>(j * 4 + k)];
                const int row = rows[j][k];
                EXPECT_EQ(e.objectIndex, row) << j << " " << k;
                // Y2 has no value in row 1, yet the row keeps its entry, the first of the second
                // pair (hits[4]). The 0 standing in y2 is never compared.
                if (j == 1 && row == 1) {
                    EXPECT_EQ(e.h, kOffTheChart);
                    continue;
                }
                const double first = j ? y2[row] : y1[row], partner = j ? x2[row] : x1[row];
                int h = 0, v = 0;
                // Chart 54 puts the partner along x and chart 55 along y: row 0 of the first pair
                // lies at (3, 30) in one and (30, 3) in the other.
                if (item == 11)
                    port->GetIntegerCoordinates(partner, first, &h, &v);
                else
                    port->GetIntegerCoordinates(first, partner, &h, &v);
                EXPECT_EQ(e.h, h) << j << " " << k;
                EXPECT_EQ(e.v, v) << j << " " << k;
            }
    }
}

TEST_F(PairedLineChartTest, ThePrintPassDrawsWhatTheScreenShows)
{
    for (int item : {11, 12}) {
        SCOPED_TRACE(item);
        Choose(item, {0, 2});
        // Set after Choose, which turns the legend off.
        viewer->chart.legendOn = 1;
        ExpectTheScreenAndPrintToAgree(viewer, item == 11 ? "paired-lines-x" : "paired-lines-y", 500);
    }
}

TEST_F(PairedLineChartTest, AMemberWithoutDataOrAPartnerPastTheLastVariableHasNoValidData)
{
    // Pick 4 is E, which has no values; pick 5 is F, whose partner would be variable 6, one past
    // the last.
    for (long pick : {4L, 5L}) {
        Choose(11, {pick});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::NoValidData) << pick;
    }
    Choose(11, {0});
    // The selection list still holds Y1, so the missing first pick alone brings up this condition.
    // It has to follow Choose, which sets that pick.
    SetVariablePicks(viewer, -1, -1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::InsufficientSelections);
}

}  // namespace
