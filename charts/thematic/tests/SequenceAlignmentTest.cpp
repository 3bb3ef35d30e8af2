// The sequence alignment diagram (chart 104): a band per target and row with its markers as
// hits, the single links of the line types, the sides swapped and mirrored, the stacking
// order deciding which band lies on top, the selection colour, the pane messages, and the
// print against the screen.

#include "charts/common/ChartTableDrawers.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/thematic/SequenceAlignment.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "foundation/records/ObjectParameters.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "platform/menus/Menus.h"
#include "viewer/drawing/ViewerChartServices.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class SequenceAlignmentTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ChartViewerLayersTest::SetUp();
        // Query and target ranges both span 0..100, so normalised positions are value / 100.
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer(
            "Mappings", {{"QS", kBXSubNumbers, {"0", "20", "60"}},
                         {"QE", kBXSubNumbers, {"10", "40", "100"}},
                         {"T1S", kBXSubNumbers, {"0", "40", "10"}},
                         {"T1E", kBXSubNumbers, {"20", "80", "30"}},
                         {"T2S", kBXSubNumbers, {"50", "80", "0"}},
                         {"T2E", kBXSubNumbers, {"60", "100", "10"}}}));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        SetChartTypeByID(viewer, bxSequenceToSequenceID);
        Targets({2, 4});
        SetVariablePicks(viewer, 0, 2);
        Settings(1, 1, 1, 1);
        viewer->chart.fillColour = RGBColor{0, 0xFFFF, 0};
    }
    void Targets(const std::vector<long>& list) { ASSERT_EQ(SetSelectionLists(viewer, {{}, list}), 1); }
    void Settings(int type, int target, int stack, int colour)
    {
        SetPaletteValues(viewer, {}, {}, {type, target, stack, colour});
    }
    void Pixel(double x, double y, int* h, int* v) { viewer->GetGraphicsPort()->GetIntegerCoordinates(x, y, h, v); }
    uint32_t At(double x, double y)
    {
        int h = 0, v = 0;
        Pixel(x, y, &h, &v);
        return ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF;
    }
    // The hit's pixel lies at the unit-square point (x, y).
    void ExpectHitAt(const HitListEntry& hit, double x, double y, const char* what)
    {
        int h = 0, v = 0;
        Pixel(x, y, &h, &v);
        EXPECT_NEAR(hit.h, h, 1) << what;
        EXPECT_NEAR(hit.v, v, 1) << what;
    }
};

TEST_F(SequenceAlignmentTest, BandsPerTargetWithMarkersAsHitsAndTheirAxes)
{
    const SeriesPrintAgreement a = DrawTheChartOnScreenAndInPrint(viewer, "sequence-alignment-bands");
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("sequence-alignment-bands.png").c_str());
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    // Two query markers and two per target for each of three rows, in drawing order.
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 18u);
    ExpectHitAt(hits[0], 0.0, 0.95, "query start");
    ExpectHitAt(hits[1], 0.1, 0.90, "query end, 0.05 below the start");
    ExpectHitAt(hits[2], 0.0, 0.05, "first target's start");
    ExpectHitAt(hits[3], 0.2, 0.05, "first target's end");
    ExpectHitAt(hits[4], 0.5, 0.05, "second target's start");
    ExpectHitAt(hits[5], 0.6, 0.05, "second target's end");
    EXPECT_EQ(hits[6].definedIndex, 1);
    // Row 1's second band alone covers (0.75, 0.3): the chart's green fill.
    EXPECT_EQ(At(0.75, 0.3), 0x00FF00u);
    // Targets along the bottom, the query along the top.
    AxisProperty* axes = viewer->drawing.currentAxis;
    ASSERT_NE(axes, nullptr);
    EXPECT_STREQ(axes->GetLowerXAxis()->GetPointerToTitle(), "Target");
    EXPECT_STREQ(axes->GetUpperXAxis()->GetPointerToTitle(), "Query");
    // The print draws the one target Y with the query markers both at 0.95, and leaves the
    // screen's hits alone.
    EXPECT_TRUE(a.hitListKept);
    EXPECT_GT(a.inked, 200);
}

TEST_F(SequenceAlignmentTest, LineTypesLinkTheFirstTargetOnlyAndTheOtherSideMirrors)
{
    struct Case {
        int type, target;
        double queryX, queryY, targetX, targetY;
    };
    // Row 0: query 0..10, first target 0..20.
    const Case cases[] = {
        {2, 1, 0.0, 0.95, 0.0, 0.05},  {3, 1, 0.1, 0.90, 0.2, 0.05},  {4, 1, 0.05, 0.95, 0.1, 0.05},
        {2, 2, 0.0, 0.05, 0.0, 0.95},  {3, 2, 0.1, 0.10, 0.2, 0.95},  {4, 2, 0.05, 0.05, 0.1, 0.95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " target " + std::to_string(c.target));
        Settings(c.type, c.target, 1, 1);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), 6u);
        ExpectHitAt(hits[0], c.queryX, c.queryY, "query marker");
        ExpectHitAt(hits[1], c.targetX, c.targetY, "first target's marker");
        AxisProperty* axes = viewer->drawing.currentAxis;
        ASSERT_NE(axes, nullptr);
        EXPECT_STREQ(axes->GetLowerXAxis()->GetPointerToTitle(), c.target == 1 ? "Target" : "Query");
    }
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("sequence-alignment-centres.png").c_str());
}

TEST_F(SequenceAlignmentTest, TheStackDecidesTheTopBandAndSelectionColoursOnlyBands)
{
    // (0.45, 0.475) lies in row 1's first band and in both bands of row 2.
    SetSelectedFlag(viewer->chart.dataView->GetObject(1));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(At(0.45, 0.475), 0x00FF00u) << "data order: row 2 on top";
    Settings(1, 1, 4, 1);   // by the first target's start: 0, 10, 40, so row 1 last
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const RGBColor s = ViewerChartServices(viewer).SeriesSelectionColour();
    const uint32_t selection = (s.red >> 8) << 16 | (s.green >> 8) << 8 | (s.blue >> 8);
    EXPECT_EQ(At(0.45, 0.475), selection) << "row 1, selected, on top";
    // A cycle colour by drawing position, not data order: (0.75, 0.3) lies in row 1's
    // second band alone.
    ClearSelectedFlag(viewer->chart.dataView->GetObject(1));
    Settings(1, 1, 2, 2);   // by query start: row 1 drawn second
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(At(0.75, 0.3), 0x56D256u);
    Settings(1, 1, 4, 2);   // row 1 drawn third
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(At(0.75, 0.3), 0x0060FFu);
}

TEST_F(SequenceAlignmentTest, PaneMessagesForMissingPicksAndTargetsWithoutAnEnd)
{
    struct Case {
        int32_t x, y;
        std::vector<long> targets;
        PostedPane expected;
    };
    const Case cases[] = {
        {-1, 2, {2}, PostedPane::InsufficientSelections},
        {0, -1, {2}, PostedPane::InsufficientSelections},
        {0, 2, {}, PostedPane::NoValidData},
        {0, 2, {2, 5}, PostedPane::NoValidData},   // the last column has no end after it
        {5, 2, {2}, PostedPane::NoValidData},      // nor has the query's start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("x " + std::to_string(c.x) + " y " + std::to_string(c.y));
        Targets(c.targets);
        SetVariablePicks(viewer, c.x, c.y);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), c.expected);
        EXPECT_TRUE(ScreenHitList(viewer).empty());
    }
}

TEST_F(SequenceAlignmentTest, RowColoursLabelsAtEveryMarkerAndAQueryOfNoWidth)
{
    // "Color:" 3: each row's own marker colour fills its bands.
    SetObjectSymbolColor(viewer->chart.dataView->GetObject(1), RGBColor{0xFFFF, 0, 0xFFFF});
    Settings(1, 1, 1, 3);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(At(0.75, 0.3), 0xFF00FFu);
    // A shown label puts ink beside each of the row's markers.
    auto inkNear = [&](const HitListEntry& hit) {
        long ink = 0;
        for (int v = hit.v - 16; v <= hit.v + 16; v += 2)
            for (int h = hit.h - 32; h <= hit.h + 32; h += 2)
                ink += (ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF) != 0xFFFFFFu;
        return ink;
    };
    Settings(2, 1, 1, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 6u);
    const long plainQuery = inkNear(hits[4]), plainTarget = inkNear(hits[5]);
    SetNameToBeDrawnFlag(viewer->chart.dataView->GetObject(2));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 6u);
    EXPECT_GT(inkNear(hits[4]), plainQuery + 4);
    EXPECT_GT(inkNear(hits[5]), plainTarget + 4);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("sequence-alignment-labels.png").c_str());

    // Every query position equal: the query range has no width and its markers sit at the
    // middle; the targets keep their own range.
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Flat", {{"QS", kBXSubNumbers, {"5", "5"}},
                                                   {"QE", kBXSubNumbers, {"5", "5"}},
                                                   {"TS", kBXSubNumbers, {"0", "50"}},
                                                   {"TE", kBXSubNumbers, {"50", "100"}}}));
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    SetChartTypeByID(viewer, bxSequenceToSequenceID);
    Targets({2});
    SetVariablePicks(viewer, 0, 2);
    Settings(1, 1, 1, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 8u);
    ExpectHitAt(hits[0], 0.5, 0.95, "query start");
    ExpectHitAt(hits[1], 0.5, 0.90, "query end");
    ExpectHitAt(hits[7], 1.0, 0.05, "second row's target end");
}

TEST_F(SequenceAlignmentTest, ThePageWrapperPrintsIntoAScratchHitList)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<HitListEntry> before = ScreenHitList(viewer);
    ASSERT_EQ(before.size(), 18u);
    viewer->RunTheChartFamilyPrint(&ChartPagePrintOf<bxSequenceToSequenceID>);
    EXPECT_EQ(ScreenHitList(viewer).size(), before.size());
}

TEST_F(SequenceAlignmentTest, ThePalettesMenusHoldEveryChoice)
{
    struct Case {
        int16_t menu;
        int16_t items;
    };
    // Type: bands and three links; Target: two sides; Stack: five orders; Color: three.
    for (const Case& c : {Case{801, 4}, Case{802, 2}, Case{803, 5}, Case{804, 3}}) {
        MenuRef m = GetMenu(c.menu);
        ASSERT_NE(m, nullptr) << c.menu;
        EXPECT_EQ(CountMenuItems(m), c.items) << c.menu;
        DisposeMenu(m);
    }
}

}  // namespace
