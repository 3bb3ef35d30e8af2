// The control chart 110 through the viewer: the store of a new viewer, the twelve kinds on
// screen and in print, the hit list, the subgroup order, the rule tables and their requests,
// the pane messages and the settings dialog's hand-back.

#include "charts/common/ChartTableDrawers.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "dialogs/common/tests/PaneLayout.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/qc/ControlChartRules.h"
#include "charts/qc/ControlCharts.h"
#include "charts/qc/QCPredefinedPropertiesDialog.h"
#include "foundation/collections/PointerList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "platform/testing/ScriptedAnswers.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/AddressSanitizer.h"
#if QUOREL_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace {

bool Greenish(uint32_t p) { return (p >> 8 & 255) > 100 && (p >> 16 & 255) < 80 && (p & 255) < 80; }
bool Reddish(uint32_t p) { return (p >> 16 & 255) > 140 && (p >> 8 & 255) < 90 && (p & 255) < 90; }

// Columns: 0 x (20 values in 4 subgroups of 5), 1 n (sample sizes), 2 g (subgroups 10, 2,
// 9, 4 by number), 3 t (the same as texts), 4 s (1 … 6, then the rest of the rows empty).
class ControlChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        std::vector<std::string> x, n, g, t, s;
        const char* groups[] = {"10", "2", "9", "4"};
        for (int i = 0; i < 20; i++) {
            x.push_back(std::to_string(10 + (i * 7) % 5 + (i / 5)));
            n.push_back(std::to_string(20 + (i % 3)));
            g.push_back(groups[i / 5]);
            t.push_back(std::string("grp") + groups[i / 5]);
            s.push_back(i < 6 ? std::to_string(i + 1) : "");
        }
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Control", {{"x", kBXSubNumbers, x},
                                                          {"n", kBXSubNumbers, n},
                                                          {"g", kBXSubNumbers, g},
                                                          {"t", kBXSubText, t},
                                                          {"s", kBXSubNumbers, s}}));
        SetChartTypeByID(viewer, bxQCChartFamilyChartID);
        ASSERT_EQ(viewer->chart.chartType, bxQCChartFamilyChartID);
        viewer->chart.lineColour[kCentre] = {0, 40000, 0};
        viewer->chart.lineWidth[kCentre] = 2;
        viewer->chart.lineType[kCentre] = 1;
        viewer->chart.lineColour[kLimits] = {50000, 0, 0};
        viewer->chart.lineWidth[kLimits] = 2;
        viewer->chart.lineType[kLimits] = 1;
    }
    // Kind, K Sigma, sort, show and the check boxes; picks X (data), Y (sizes), Z (labels or
    // subgroups); list 0 holds the data variable.
    void Choose(int kind, int32_t x, int32_t y, int32_t z, double k = 3, int sort = 1, int show = 1,
                std::initializer_list<int> boxes = {0, 0, 0, 0})
    {
        SetPaletteValues(viewer, {k}, boxes, {kind, sort, show});
        // Chart 110 has no grid cell, so a list is kept only when a cell is selected.
        (void)SetSelectionLists(viewer, {{x < 0 ? 0 : x}});
        SetVariablePicks(viewer, x, y, z);
    }
    void Pixel(double x, double y, int* h, int* v)
    {
        viewer->GetGraphicsPort()->GetIntegerCoordinates(x, y, h, v);
    }
    uint32_t At(double x, double y)
    {
        int h = 0, v = 0;
        Pixel(x, y, &h, &v);
        return ProbePortPixel(viewer->GetBaseWindowPort(), h + viewer->drawing.globalOffset[0],
                              v + viewer->drawing.globalOffset[1]) &
               0xFFFFFF;
    }
    // The rows from top to bottom of window column h (pane pixels) in the centre line's and
    // the limits' colours.
    void ColumnColours(int h, int top, int bottom, std::vector<int>* green, std::vector<int>* red)
    {
        for (int v = top; v <= bottom; v++) {
            const uint32_t p = ProbePortPixel(viewer->GetBaseWindowPort(), h + viewer->drawing.globalOffset[0],
                                              v + viewer->drawing.globalOffset[1]) &
                               0xFFFFFF;
            if (Greenish(p)) green->push_back(v);
            if (Reddish(p)) red->push_back(v);
        }
    }
    // The cell texts of the last queued table.
    std::vector<std::string> LastTable()
    {
        VoidPointerStack* tables = viewer->requests.newTables;
        if (!tables || tables->Howmany() == 0) return {};
        auto* t = static_cast<BXTableObjects*>(tables->GetItem(tables->Howmany() - 1));
        std::vector<std::string> cells;
        for (long r = 0; r < 3; r++)
            for (long c = 0; c < 2; c++) {
                const char* text = t->GetPointerToCellContent(c, r);
                cells.push_back(text ? text : "");
            }
        return cells;
    }
    int32_t Tables() { return viewer->requests.newTables ? viewer->requests.newTables->Howmany() : 0; }
    // The queued tables the idle tick would place, freed before the viewer goes.
    void FreeTheQueuedTables()
    {
        void* item = nullptr;
        while (viewer && viewer->requests.newTables && viewer->requests.newTables->Pop(&item))
            delete static_cast<BXTableObjects*>(item);
    }
    void TearDown() override
    {
        FreeTheQueuedTables();
        ChartViewerLayersTest::TearDown();
    }
    static constexpr int kCentre = 254, kLimits = 255;
};

}  // namespace

// A new viewer's store is undefined in all 48 entries, so its first chart with both check
// boxes on draws the data's own limits, exactly as with them off.
TEST_F(ControlChartTest, ANewViewersStoreIsUndefinedAndItsFirstChartUsesTheData)
{
    for (const auto& values : viewer->mirrors.qualityControl)
        for (double v : values) EXPECT_EQ(v, UNDEFINED_VALUE);
    Choose(kQCIndividuals, 4, -1, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<HitListEntry> off = ScreenHitList(viewer);
    ASSERT_EQ(off.size(), 6u);
    Choose(kQCIndividuals, 4, -1, 0, 3, 1, 1, {0, 1, 1, 0});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<HitListEntry> on = ScreenHitList(viewer);
    ASSERT_EQ(on.size(), off.size());
    for (size_t i = 0; i < on.size(); i++) EXPECT_EQ(on[i].v, off[i].v) << i;
}

// The palette shows chart 110 without lists, and every report of its other controls says
// nothing is picked: the chart keeps the picks its record holds and still draws; a chart with
// a chart-type cell takes the palette's picks.
TEST_F(ControlChartTest, PaletteReportsWithoutListsLeaveTheChartsPicks)
{
    Choose(kQCIndividuals, 4, -1, 0);
    viewer->HereIsFistSelectedInVariableBoxes(-1, -1, -1, -1);
    EXPECT_EQ(viewer->chart.picks[0], 4);
    EXPECT_EQ(viewer->chart.picks[2], 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(ScreenHitList(viewer).size(), 6u);
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    SetVariablePicks(viewer, 0, 1);
    viewer->HereIsFistSelectedInVariableBoxes(2, 3, -1, -1);
    EXPECT_EQ(viewer->chart.picks[0], 2);
    EXPECT_EQ(viewer->chart.picks[1], 3);
}

// Rule tables queued for the next idle tick go with a viewer deleted before it: nothing of
// them is left unreachable (under the leak checker; without one the sanitizer's exit check
// catches the same).
TEST_F(ControlChartTest, AViewerDeletedWithTablesQueuedTakesThemWithIt)
{
    Choose(kQCIndividuals, 4, -1, 0);
    viewer->actionRequests.controlChart[0] = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    viewer->actionRequests.controlChart[0] = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_EQ(Tables(), 2);
    delete viewer;
    viewer = nullptr;
#if QUOREL_ADDRESS_SANITIZER
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

// 1 … 6 as individuals: one entry per value at (i + 1.5, x_i), the centre line at 3.5 and
// the upper limit at 3.5 + 2.66 in their slots' colours; a WECO request answers "Rule 3"
// once, and a print never answers it nor touches the screen's hit list.
TEST_F(ControlChartTest, IndividualsHitListLinesAndTheWecoRequest)
{
    Choose(kQCIndividuals, 4, -1, 0);
    viewer->chart.markersShown[0] = 0;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("qc-individuals.png").c_str());
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 6u);
    for (int i = 0; i < 6; i++) {
        int h = 0, v = 0;
        Pixel(i + 1.5, i + 1, &h, &v);
        EXPECT_EQ(hits[static_cast<size_t>(i)].h, h);
        EXPECT_EQ(hits[static_cast<size_t>(i)].v, v);
        EXPECT_EQ(hits[static_cast<size_t>(i)].definedIndex, i);
    }
    EXPECT_TRUE(Greenish(At(1.2, 3.5))) << std::hex << At(1.2, 3.5);
    EXPECT_TRUE(Reddish(At(1.2, 3.5 + 2.659574468085))) << std::hex << At(1.2, 3.5 + 2.659574468085);
    EXPECT_FALSE(Greenish(At(1.2, 4.5))) << "nothing between the lines";

    const int32_t before = Tables();
    viewer->actionRequests.controlChart[0] = 1;
    viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxQCChartFamilyChartID)->print);
    EXPECT_EQ(viewer->actionRequests.controlChart[0], 1) << "a print leaves the request";
    EXPECT_EQ(Tables(), before);
    EXPECT_EQ(ScreenHitList(viewer).size(), 6u);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->actionRequests.controlChart[0], 0);
    ASSERT_EQ(Tables(), before + 1);
    const std::vector<std::string> cells = LastTable();
    EXPECT_EQ(cells[0], "WECO Procedure Warning Rules");
    EXPECT_EQ(cells[4], "Run Rejected: 6 consecutive points steadily increasing or decreasing");
    EXPECT_EQ(cells[5], "Rule 3");
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(Tables(), before + 1) << "one table per request";
}

// The individuals chart with "Use User-Defined Mean & Std. Dev" on and the kind's mean and
// deviation stored draws the user's centre and limits, mean ± k·sd, and judges the run by
// them; before, it drew the data's own, which the range made for the user's values need not
// hold, so that they were drawn outside the pane. With only a mean stored, or the box off,
// the data's own stay. Column 4 holds 1 … 6: x̄ = 3.5, MR̄ = 1.
TEST_F(ControlChartTest, TheIndividualsChartDrawsTheUsersCentreAndLimits)
{
    const double kData = 2.659574468085 / 3;   // the data's half width per unit of K Sigma
    const struct {
        const char* what;
        double k, mean, sd;
        int box;
        double centre, ucl, lcl;
        const char* rule;
    } cases[] = {
        {"the user's", 4, 3, 0.25, 1, 3, 4, 2, "Rule 1"},
        {"a mean alone", 3, 3, UNDEFINED_VALUE, 1, 3.5, 3.5 + 3 * kData, 3.5 - 3 * kData, "Rule 3"},
        {"the box off", 3, 3, 0.25, 0, 3.5, 3.5 + 3 * kData, 3.5 - 3 * kData, "Rule 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        viewer->mirrors.qualityControl[0][kQCIndividuals - 1] = c.mean;
        viewer->mirrors.qualityControl[1][kQCIndividuals - 1] = c.sd;
        Choose(kQCIndividuals, 4, -1, 0, c.k, 1, 1, {0, c.box, 0, 0});
        viewer->chart.markersShown[0] = 0;
        viewer->actionRequests.controlChart[0] = 1;
        const int32_t before = Tables();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                ReviewPicturePath(("qc-individuals-user-" + std::to_string(&c - cases) + ".png").c_str()).c_str());
        // The column left of the first point, from far above the pane to far below it: the
        // centre's colour only at the centre, the limits' only at the two limits.
        int h = 0, centre = 0, upper = 0, lower = 0;
        Pixel(1.2, c.centre, &h, &centre);
        Pixel(1.2, c.ucl, &h, &upper);
        Pixel(1.2, c.lcl, &h, &lower);
        const int span = lower - upper;
        ASSERT_GT(span, 20);
        std::vector<int> green, red;
        ColumnColours(h, upper - 2 * span, lower + 2 * span, &green, &red);
        ASSERT_FALSE(green.empty());
        ASSERT_FALSE(red.empty());
        for (int v : green) EXPECT_LE(std::abs(v - centre), 2) << "a centre line at " << v << ", not " << centre;
        for (int v : red)
            EXPECT_LE(std::min(std::abs(v - upper), std::abs(v - lower)), 2)
                << "a limit at " << v << ", not " << upper << " or " << lower;
        EXPECT_TRUE(std::any_of(red.begin(), red.end(), [&](int v) { return std::abs(v - upper) <= 2; }));
        EXPECT_TRUE(std::any_of(red.begin(), red.end(), [&](int v) { return std::abs(v - lower) <= 2; }));
        // The run is judged by the lines drawn: 5 and 6 lie above the user's 4.
        ASSERT_EQ(Tables(), before + 1);
        EXPECT_EQ(LastTable()[5], c.rule);
    }
}

// The R, S, moving-range, Levey-Jennings and attribute charts with "Use User-Defined Mean &
// Std. Dev" on and the kind's mean and deviation stored draw the user's centre and constant
// limits, mean ± k·sd (the Levey-Jennings chart its thirds between them too), as the range is
// made for them; the data's own limits lay outside that pane. With the box off they keep the
// data's own. Column 0 in its four subgroups has R = 4 and s = √2.5 in each.
// The column through the first sample, from far above the pane to far below it: the centre's
// colour only at the centre, the limits' only at the limits, each limit drawn.
TEST_F(ControlChartTest, TheSingleSeriesChartsDrawTheUsersCentreAndLimits)
{
    const struct {
        int kind;
        int32_t x, y;
        double mean, sd;
        int box;
    } cases[] = {
        {kQCRange, 0, -1, 4.2, 0.2, 1},       {kQCRange, 0, -1, 4.2, 0.2, 0},
        {kQCStdDev, 0, -1, 1.7, 0.05, 1},     {kQCStdDev, 0, -1, 1.7, 0.05, 0},
        {kQCMovingRange, 4, -1, 1, 0.1, 1},  {kQCMovingRange, 4, -1, 1, 0.1, 0},
        {kQCLeveyJennings, 4, -1, 3.5, 0.5, 1}, {kQCLeveyJennings, 4, -1, 3.5, 0.5, 0},
        {kQCp, 0, 1, 0.65, 0.02, 1},          {kQCp, 0, 1, 0.65, 0.02, 0},
        {kQCnp, 0, 1, 13.5, 0.5, 1},          {kQCnp, 0, 1, 13.5, 0.5, 0},
        {kQCc, 0, 1, 13.5, 0.5, 1},           {kQCc, 0, 1, 13.5, 0.5, 0},
        {kQCu, 0, 1, 0.65, 0.02, 1},          {kQCu, 0, 1, 0.65, 0.02, 0},
    };
    const double k = 3;
    viewer->chart.lineColour[0] = {0, 0, 60000};
    // The fixture's columns 4 (s), 0 (x) and 1 (n).
    std::vector<double> s = {1, 2, 3, 4, 5, 6}, x, sizes;
    for (int i = 0; i < 20; i++) {
        x.push_back(10 + (i * 7) % 5 + (i / 5));
        sizes.push_back(20 + (i % 3));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.box ? " with the user's values" : " with the box off"));
        viewer->mirrors.qualityControl[0][c.kind - 1] = c.mean;
        viewer->mirrors.qualityControl[1][c.kind - 1] = c.sd;
        Choose(c.kind, c.x, c.y, c.x == 4 ? 0 : 2, k, 1, 1, {0, c.box, 0, 0});
        viewer->chart.markersShown[0] = 0;
        const int32_t before = Tables();
        if (c.kind == kQCLeveyJennings) viewer->actionRequests.controlChart[1] = 1;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        if (c.kind == kQCLeveyJennings) {
            // The Westgard rules judge the run by the lines drawn: 1 and 6 lie beyond the
            // user's 3 SD, 2.0 and 5.0, but within the data's.
            ASSERT_EQ(Tables(), before + 1);
            EXPECT_EQ(LastTable()[5] == "Rule 1(3s)", c.box == 1) << LastTable()[5];
        }
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                ReviewPicturePath(("qc-user-" + std::to_string(c.kind) + "-" +
                                                   std::to_string(c.box) + ".png").c_str()).c_str());
        // Where the lines belong: the user's, or the data's at the first sample.
        double centre = c.mean;
        std::vector<double> limits = {c.mean + k * c.sd, c.mean - k * c.sd};
        if (c.kind == kQCLeveyJennings)
            for (double m : {k / 3, 2 * k / 3}) limits.insert(limits.end(), {c.mean + m * c.sd, c.mean - m * c.sd});
        if (!c.box && (c.kind == kQCRange || c.kind == kQCStdDev)) {
            std::vector<const double*> arrays;
            const std::vector<long> lengths(4, 5);
            for (int g = 0; g < 4; g++) arrays.push_back(x.data() + 5 * g);
            const SubgroupChart l = SubgroupChartLimits(
                c.kind, SubgroupStatisticsOf(arrays.data(), 4, lengths.data()),
                GrandMeanOfSubgroups(arrays.data(), 4, lengths.data()), k, true, false, 0, 0);
            centre = l.centre;
            limits = {l.ucl, l.lcl};
        } else if (!c.box && c.kind == kQCMovingRange) {
            const CentreAndLimits l = MovingRangeChartLimits(s.data(), 6, k);
            centre = l.centre;
            limits = {l.ucl, l.lcl};
        } else if (!c.box && c.kind == kQCLeveyJennings) {
            const LeveyJenningsLines l = LeveyJenningsChartLines(s.data(), nullptr, 6, k, 0, 0);
            centre = l.mean;
            limits = {l.ucl, l.lcl, l.upperThird, l.lowerThird, l.upperTwoThirds, l.lowerTwoThirds};
        } else if (!c.box) {
            AttributeChart a;
            ASSERT_TRUE(AttributeChartLimits(c.kind, x.data(), sizes.data(), 20, k, false, &a));
            centre = a.centre;
            limits = {a.ucl[0], a.lcl[0]};
        }
        // The subgroups' series lies on the data's centre, so their column is left of it.
        const double column = c.kind == kQCRange || c.kind == kQCStdDev ? 1.2 : 1.5;
        int h = 0, at = 0;
        Pixel(column, centre, &h, &at);
        std::vector<int> places;
        for (double level : limits) {
            int v = 0;
            Pixel(column, level, &h, &v);
            places.push_back(v);
        }
        const int top = *std::min_element(places.begin(), places.end());
        const int bottom = *std::max_element(places.begin(), places.end());
        const int span = bottom - top;
        ASSERT_GT(span, 20);
        std::vector<int> green, red;
        ColumnColours(h, top - 2 * span, bottom + 2 * span, &green, &red);
        ASSERT_FALSE(green.empty());
        for (int v : green) EXPECT_LE(std::abs(v - at), 2) << "a centre line at " << v << ", not " << at;
        for (int v : red)
            EXPECT_TRUE(std::any_of(places.begin(), places.end(), [&](int p) { return std::abs(v - p) <= 2; }))
                << "a limit at " << v;
        for (int p : places)
            EXPECT_TRUE(std::any_of(red.begin(), red.end(), [&](int v) { return std::abs(v - p) <= 2; }))
                << "no limit at " << p;
    }
}

// A request made while a p chart shows stays pending until a chart that answers it draws;
// a single value answers with the unavailable title (its moving range is 0/0).
TEST_F(ControlChartTest, RequestsWaitForAChartThatAnswersThem)
{
    Choose(kQCp, 0, 1, 0);
    viewer->actionRequests.controlChart[0] = 1;
    viewer->actionRequests.controlChart[1] = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->actionRequests.controlChart[0], 1);
    EXPECT_EQ(viewer->actionRequests.controlChart[1], 1);
    const int32_t before = Tables();
    Choose(kQCLeveyJennings, 4, -1, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(Tables(), before + 2) << "Westgard, then WECO";
    EXPECT_EQ(viewer->actionRequests.controlChart[0], 0);
    EXPECT_EQ(viewer->actionRequests.controlChart[1], 0);
    EXPECT_EQ(LastTable()[0], "WECO Procedure Warning Rules");

    // One value: the individuals chart draws its point and centre, and the request gets the
    // unavailable title.
    FreeTheQueuedTables();
    MakeTheViewer("One", {{"v", kBXSubNumbers, {"4"}}, {"l", kBXSubNumbers, {"1"}}});
    SetChartTypeByID(viewer, bxQCChartFamilyChartID);
    Choose(kQCIndividuals, 0, -1, 1);
    viewer->actionRequests.controlChart[0] = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(ScreenHitList(viewer).size(), 1u);
    EXPECT_EQ(LastTable()[0], "WECO Procedure Unavailable (No Stats)");
    EXPECT_EQ(viewer->actionRequests.controlChart[0], 0);
    // A moving-range chart of one value draws nothing and posts nothing.
    Choose(kQCMovingRange, 0, -1, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(ScreenHitList(viewer).empty());
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
}

// Every kind draws on screen what it prints (PDF rasterised at the screen's scale), leaves
// the screen's hit list through the print, and puts as many entries in it as it plots.
TEST_F(ControlChartTest, EveryKindOnScreenAndInPrint)
{
    struct Case {
        int kind;
        int32_t x, y, z;
        size_t entries;
        int show;
    } cases[] = {
        {kQCXBarR, 0, -1, 2, 20, 2}, {kQCXBarS, 0, -1, 2, 20, 1}, {kQCRange, 0, -1, 2, 20, 1},
        {kQCStdDev, 0, -1, 2, 20, 1}, {kQCLeveyJennings, 0, -1, 2, 20, 3}, {kQCIndividuals, 0, -1, 2, 20, 2},
        {kQCMovingRange, 0, -1, 2, 19, 2}, {kQCp, 0, 1, 2, 20, 1}, {kQCnp, 0, 1, 2, 20, 2},
        {kQCc, 0, 1, 2, 20, 1}, {kQCu, 0, 1, 2, 20, 1}, {kQCLag, 0, -1, -1, 19, 1},
    };
    viewer->chart.legendOn = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Choose(c.kind, c.x, c.y, c.z, 3, 1, c.show);
        const std::string name = "qc-kind-" + std::to_string(c.kind);
        const SeriesPrintAgreement a = DrawTheChartOnScreenAndInPrint(viewer, name.c_str());
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath((name + ".png").c_str()).c_str());
        EXPECT_EQ(ScreenHitList(viewer).size(), c.entries);
        EXPECT_TRUE(a.hitListKept);
        EXPECT_GT(a.inked, 500);
        EXPECT_LT(a.differing, a.inked / 5);
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        EXPECT_TRUE(LegendDrawn(viewer, 0));
    }
}

// Subgroups 10, 2, 9, 4: in data order, by name (10, 2, 4, 9), by value (2, 4, 9, 10) and
// descending; a text subgroup variable asked to sort by value sorts by name.
TEST_F(ControlChartTest, TheSubgroupOrder)
{
    auto order = [&]() {
        // The subgroup of each entry's row, by its pixel column.
        std::map<int, int> byColumn;
        const char* groups[] = {"10", "2", "9", "4"};
        for (const HitListEntry& e : ScreenHitList(viewer)) byColumn[e.h] = std::stoi(groups[e.definedIndex / 5]);
        std::vector<int> out;
        for (const auto& [h, g] : byColumn) out.push_back(g);
        return out;
    };
    struct Case {
        int32_t subgroup;
        int sort;
        std::vector<int> order;
    } cases[] = {
        {2, 1, {10, 2, 9, 4}}, {2, 2, {10, 2, 4, 9}}, {2, 3, {9, 4, 2, 10}},
        {2, 4, {2, 4, 9, 10}}, {2, 5, {10, 9, 4, 2}}, {3, 4, {10, 2, 4, 9}},
    };
    for (const Case& c : cases) {
        Choose(kQCXBarR, 0, -1, c.subgroup, 3, c.sort);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(order(), c.order) << c.subgroup << " sort " << c.sort;
    }
    // The generated titles: the variable's name with the statistic, the subgroup variable.
    AxisProperty* axes = viewer->drawing.currentAxis;
    ASSERT_NE(axes, nullptr);
    EXPECT_STREQ(axes->GetLeftYAxis()->GetPointerToTitle(), "x Mean");
    EXPECT_STREQ(axes->GetLowerXAxis()->GetPointerToTitle(), "t");
    Choose(kQCStdDev, 0, -1, 2);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_NE(viewer->drawing.currentAxis, nullptr);
    EXPECT_STREQ(viewer->drawing.currentAxis->GetLeftYAxis()->GetPointerToTitle(), "x Std. Dev.");
}

// Missing picks post the chart's insufficient-selections message; a p chart with a size of 0
// leaves the pane empty through the driver.
TEST_F(ControlChartTest, PaneMessages)
{
    struct Case {
        int kind;
        int32_t x, y, z;
        PostedPane pane;
    } cases[] = {
        {kQCXBarR, -1, -1, 2, PostedPane::InsufficientSelections},
        {kQCIndividuals, 0, -1, -1, PostedPane::InsufficientSelections},
        {kQCp, 0, -1, 2, PostedPane::InsufficientSelections},
        {kQCXBarR, 0, -1, -1, PostedPane::NoValidData},
    };
    for (const Case& c : cases) {
        Choose(c.kind, c.x, c.y, c.z);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<std::string> keys;
        EXPECT_EQ(PostedPaneCondition(viewer, &keys), c.pane) << c.kind;
        if (c.pane == PostedPane::InsufficientSelections)
            EXPECT_TRUE(Posted("Bx_InsufficientSelections_QC Charts")) << c.kind;
    }
    MakeTheViewer("Sizes", {{"d", kBXSubNumbers, {"1", "2", "3"}}, {"n", kBXSubNumbers, {"10", "0", "10"}}});
    SetChartTypeByID(viewer, bxQCChartFamilyChartID);
    Choose(kQCp, 0, 1, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(ScreenHitList(viewer).empty());
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);

    // A missing sample size takes the one above it; rows before the first take the first.
    MakeTheViewer("Carried", {{"d", kBXSubNumbers, {"1", "2", "3", "4"}}, {"n", kBXSubNumbers, {"", "10", "", "20"}}});
    SetChartTypeByID(viewer, bxQCChartFamilyChartID);
    Choose(kQCp, 0, 1, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 4u);
    const double fractions[] = {0.1, 0.2, 0.3, 0.2};
    for (int i = 0; i < 4; i++) {
        int h = 0, v = 0;
        Pixel(i + 1.5, fractions[i], &h, &v);
        EXPECT_EQ(hits[static_cast<size_t>(i)].v, v) << i;
    }
}

// The settings dialog: OK stores the fields under the kind shown and, with check box 1, the
// X-bar chart centres on the mean with limits mean ± k·SD; a half pair is refused with an
// alert naming the field and the dialog stays; Cancel stores nothing.
TEST_F(ControlChartTest, TheSettingsDialogStoresWhatOKTakes)
{
    Choose(kQCXBarR, 0, -1, 2);
    viewer->ReportToViewerActionButtonClicked(0, 0);
    auto* dialog = dynamic_cast<QCPredefinedPropertiesDialog*>(viewer->dialogSlots.qualityControl);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->GetWindowPtr(), nullptr);
    char text[64] = {};
    UDialogUtils::GetItemTextAsCString(dialog->GetfDialogPtr(), 4, text, sizeof text);
    EXPECT_STREQ(text, "") << "an undefined value shows as an empty field";
    ExpectItemsInsideAndApart(*dialog, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "5510", true);

    UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), 4, "50");
    ScriptStandardAlert(1);
    dialog->HandleItemHit(1);
    EXPECT_EQ(viewer->dialogSlots.qualityControl, dialog) << "refused: the dialog stays";
    ASSERT_FALSE(ModalTranscript().empty());
    const std::string alert = ModalTranscript().back().title + " " + ModalTranscript().back().message;
    EXPECT_NE(alert.find("Std. Dev."), std::string::npos) << alert;
    EXPECT_EQ(viewer->mirrors.qualityControl[0][0], UNDEFINED_VALUE);

    UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), 5, "2");
    dialog->HandleItemHit(1);
    viewer->CloseDownYourMovableModalDialog();
    EXPECT_EQ(viewer->dialogSlots.qualityControl, nullptr);
    EXPECT_EQ(viewer->mirrors.qualityControl[0][0], 50);
    EXPECT_EQ(viewer->mirrors.qualityControl[1][0], 2);
    EXPECT_EQ(viewer->mirrors.qualityControl[2][0], UNDEFINED_VALUE);

    Choose(kQCXBarR, 0, -1, 2, 3, 1, 1, {0, 1, 0, 0});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("qc-xbar-predefined.png").c_str());
    EXPECT_TRUE(Greenish(At(1.2, 50))) << std::hex << At(1.2, 50);
    EXPECT_TRUE(Reddish(At(1.2, 56))) << std::hex << At(1.2, 56);
    EXPECT_TRUE(Reddish(At(1.2, 44))) << std::hex << At(1.2, 44);

    // Cancel leaves the store as it was, edited fields or not; the kind shown at OK decides
    // where the values go.
    viewer->ReportToViewerActionButtonClicked(0, 0);
    dialog = dynamic_cast<QCPredefinedPropertiesDialog*>(viewer->dialogSlots.qualityControl);
    ASSERT_NE(dialog, nullptr);
    UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), 4, "70");
    dialog->HandleItemHit(2);
    viewer->CloseDownYourMovableModalDialog();
    EXPECT_EQ(viewer->mirrors.qualityControl[0][0], 50);
    viewer->ReportToViewerActionButtonClicked(0, 0);
    dialog = dynamic_cast<QCPredefinedPropertiesDialog*>(viewer->dialogSlots.qualityControl);
    ASSERT_NE(dialog, nullptr);
    UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), 9, "9");
    UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), 10, "1");
    SetPaletteValues(viewer, {3}, {0, 0, 0, 0}, {kQCp, 1, 1});
    dialog->HandleItemHit(1);
    viewer->CloseDownYourMovableModalDialog();
    EXPECT_EQ(viewer->mirrors.qualityControl[2][kQCp - 1], 9);
    EXPECT_EQ(viewer->mirrors.qualityControl[3][kQCp - 1], 1);
    EXPECT_EQ(viewer->mirrors.qualityControl[0][kQCp - 1], 50) << "the fields as the dialog showed them";
    ClearModalScripts();
}

// The subgroup kinds take the first variable of list 0 when the chart has a list, whatever
// the X pick; a check box whose stored pair is incomplete counts as off and beeps once for
// each change of the settings, not at every redraw.
TEST_F(ControlChartTest, TheSubgroupVariableAndTheMissingValuesBeep)
{
    // A chart-type cell selected first gives the chart a palette memory and so a list.
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 7, 7), 1);
    SetChartTypeByID(viewer, bxQCChartFamilyChartID);
    SetPaletteValues(viewer, {3}, {0, 0, 0, 0}, {kQCXBarR, 1, 1});
    ASSERT_EQ(SetSelectionLists(viewer, {{1, 0}}), 1);
    SetVariablePicks(viewer, 0, -1, 2);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 20u);
    int h = 0, v = 0;
    Pixel(1.5, 20.8, &h, &v);   // the first subgroup's mean of n (20, 21, 22, 20, 21), not of x
    EXPECT_EQ(hits[0].v, v);
    // A subgroup without a value of the listed variable (s is empty past row 6): no
    // statistics, so the pane's no-data message.
    ASSERT_EQ(SetSelectionLists(viewer, {{4}}), 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::NoValidData);
    ASSERT_EQ(SetSelectionLists(viewer, {{0}}), 1);

    viewer->mirrors.qualityControl[0][0] = 12;   // a mean without its deviation
    SetPaletteValues(viewer, {3}, {0, 1, 0, 0}, {kQCXBarR, 1, 1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const uint64_t beeped = viewer->qualityControlBeepKey;
    EXPECT_NE(beeped, 0u);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->qualityControlBeepKey, beeped) << "a redraw does not beep again";
    viewer->mirrors.qualityControl[1][0] = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->qualityControlBeepKey, 0u) << "the pair is whole: nothing to beep";
}

// The page wrapper draws the page objects behind the chart, the chart as its print drawer
// does and the objects in front, and leaves the layer flag cleared.
TEST_F(ControlChartTest, ThePageWrapperDrawsWhatThePrintDrawerDraws)
{
    Choose(kQCIndividuals, 4, -1, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<std::string> direct = PrintOperations(ChartTypeRowOf(bxQCChartFamilyChartID)->print);
    const std::vector<std::string> wrapped = PrintOperations(&ChartPagePrintOf<bxQCChartFamilyChartID>);
    EXPECT_FALSE(direct.empty());
    EXPECT_EQ(wrapped, direct);
    EXPECT_EQ(viewer->drawingObjectsBelowChart, 0);
    EXPECT_EQ(ScreenHitList(viewer).size(), 6u) << "the screen's hit list stays";
}

namespace {

// 10^5 measurements in 2 × 10^4 subgroups of 5: a split that kept an array over every row
// for each subgroup would ask for 16 GB and 2 × 10^9 steps.
class ManySubgroupsControlChartTest : public ChartViewerLayersTest {
protected:
    static constexpr int kRows = 100000, kSize = 5;
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        std::vector<std::string> x, g;
        x.reserve(kRows);
        g.reserve(kRows);
        for (int i = 0; i < kRows; i++) {
            // Subgroup j holds 10 … 14 shifted by j mod 3: mean 12 + j mod 3, range 4.
            x.push_back(std::to_string(10 + i % kSize + (i / kSize) % 3));
            g.push_back(std::to_string(i / kSize));
        }
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Many", {{"x", kBXSubNumbers, x}, {"g", kBXSubNumbers, g}}));
        SetChartTypeByID(viewer, bxQCChartFamilyChartID);
    }
};

}  // namespace

// Each subgroup kind draws every row as a hit at its subgroup's point, in display order,
// from one entry per row.
TEST_F(ManySubgroupsControlChartTest, TenToTheFiveRowsInSubgroupsOfFive)
{
    int32_t value = 0;
    std::unique_ptr<DefinedDataArrays> compact(
        viewer->chart.dataView->BuildDefinedDFPArraysSplitByVariableCompact(&value, 1, 1, -1));
    ASSERT_TRUE(compact);
    EXPECT_EQ(compact->GetNumberOfDefinedVariables(), 1);
    EXPECT_EQ(compact->GetNumberOfDefinedObjects(), kRows);
    EXPECT_EQ(compact->GetNumberOfCategories(), kRows / kSize);
    compact.reset();

    struct Case {
        int kind;
        double first, second;   // the plotted statistic of subgroups 0 and 1
    };
    const Case cases[] = {{kQCXBarR, 12, 13}, {kQCXBarS, 12, 13}, {kQCRange, 4, 4},
                          {kQCStdDev, std::sqrt(2.5), std::sqrt(2.5)}};
    for (const Case& c : cases) {
        SetPaletteValues(viewer, {3}, {0, 0, 0, 0}, {c.kind, 1, 1});
        (void)SetSelectionLists(viewer, {{0}});
        SetVariablePicks(viewer, 0, -1, 1);
        // Without axes: 2 × 10^4 subgroup labels would be most of the time.
        viewer->chart.axes2DDrawn = 0;
        ASSERT_EQ(RunTheScreenPass(viewer), 1) << c.kind;
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None) << c.kind;
        if (c.kind == kQCXBarR)
            (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("qc-many-subgroups.png").c_str());
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), static_cast<size_t>(kRows)) << c.kind;
        int h = 0, v = 0, h2 = 0, v2 = 0;
        viewer->GetGraphicsPort()->GetIntegerCoordinates(1.5, c.first, &h, &v);
        viewer->GetGraphicsPort()->GetIntegerCoordinates(2.5, c.second, &h2, &v2);
        for (int i = 0; i < 2 * kSize; i++) {
            EXPECT_EQ(hits[i].definedIndex, i) << c.kind;
            EXPECT_EQ(hits[i].h, i < kSize ? h : h2) << c.kind << " " << i;
            EXPECT_EQ(hits[i].v, i < kSize ? v : v2) << c.kind << " " << i;
        }
        EXPECT_EQ(hits.back().definedIndex, kRows - 1) << c.kind;
    }
}

// One row per subgroup: every range is 0, so the limits fall on the centre line. The labels
// right of the chart (Avg, UCL, LCL) then stand apart, each clear of the others by about its
// height; before, all three were written on one row.
TEST_F(ControlChartTest, LabelsOfCoincidentLinesStandApart)
{
    for (const int kind : {kQCXBarR, kQCRange}) {
        SCOPED_TRACE(kind);
        // Column 4 holds 1 … 6 in its first rows: as data and as its own subgroups, one row each.
        Choose(kind, 4, -1, 4);
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                ReviewPicturePath(("qc-coincident-" + std::to_string(kind) + ".png").c_str()).c_str());
        int rightmost = 0;
        for (const HitListEntry& hit : ScreenHitList(viewer)) rightmost = std::max<int>(rightmost, hit.h);
        ASSERT_GT(rightmost, 0);
        // The level texts: written flat, right of the last point. Each is (x, y, angle, width,
        // baseline, height).
        std::vector<std::vector<double>> labels;
        for (const DrawTraceCapture::Entry& e : trace.Entries())
            if (e.operation == "ATSUDrawText" && e.arguments.size() == 6 && e.arguments[2] == 0 &&
                e.arguments[0] > rightmost)
                labels.push_back(e.arguments);
        ASSERT_GE(labels.size(), 3u);
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j) {
                const std::vector<double>&a = labels[i], &b = labels[j];
                const bool sideBySide = a[0] + a[3] <= b[0] || b[0] + b[3] <= a[0];
                if (sideBySide) continue;
                EXPECT_GE(std::abs(a[1] - b[1]), 0.9 * std::max(a[5], b[5])) << i << " and " << j << " overprint";
            }
    }
}

// Subgroups far outnumber the pixel columns: each subgroup kind paints the marker of each
// pixel the points fall on exactly once (a pixel that has one is not painted again, none is
// left out). Before, the subgroup charts painted 2 × 10^4 markers onto a few hundred pixels,
// which a PDF keeps one by one.
TEST_F(ManySubgroupsControlChartTest, EachPixelsMarkerIsPaintedOnce)
{
    for (const int kind : {kQCXBarR, kQCXBarS, kQCRange, kQCStdDev}) {
        SCOPED_TRACE(kind);
        SetPaletteValues(viewer, {3}, {0, 0, 0, 0}, {kind, 1, 1});
        (void)SetSelectionLists(viewer, {{0}});
        SetVariablePicks(viewer, 0, -1, 1);
        viewer->chart.axes2DDrawn = 0;
        viewer->chart.markersShown[0] = 1;
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        // A marker is a circle centred on its pixel's centre.
        std::map<std::pair<int, int>, int> painted;
        for (const DrawTraceCapture::Entry& e : trace.Entries())
            if (e.operation == "cairo_arc" && e.arguments.size() >= 2)
                painted[{static_cast<int>(std::floor(e.arguments[0])), static_cast<int>(std::floor(e.arguments[1]))}]++;
        std::set<std::pair<int, int>> pixels;
        for (const HitListEntry& hit : ScreenHitList(viewer)) pixels.insert({hit.h, hit.v});
        ASSERT_GT(pixels.size(), 100u);
        ASSERT_LT(pixels.size(), static_cast<size_t>(kRows / kSize / 4));
        for (const std::pair<int, int>& p : pixels) EXPECT_EQ(painted[p], 1) << p.first << ", " << p.second;
    }
}
