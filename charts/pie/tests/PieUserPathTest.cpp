// A user's pies, in this process through the program's whole start-up: a worksheet file of
// eight rows opened with File > Open…, a new viewer over it, "Pie" from the fourth
// chart-type menu button, three variables picked in the palette's list as its own tracking
// selects rows; three pies in a grid with the object legend, saved as a PNG and probed for
// the slice colours inside each pie; File > Print…, File > Export All Pages as PDF… and the
// chart's print pass as PDF drawing what the fixture's print pass draws.
#include "charts/common/tests/ChartUserPathTest.h"

#include "app/application/ApplicationMessageHub.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "foundation/records/PaletteRecords.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

class PieUserPathTest : public ChartUserPathTest {};

TEST_F(PieUserPathTest, AWorksheetOpensIntoThreePiesWithTheirLegendThatPrintAsPDF)
{
    const std::vector<double> a = {10, 20, 30, 40, 50, 60, 70, 80}, b = {1, 2, 3, 4, 5, 6, 7, 8},
                              c = {5, 5, 5, 5, 5, 5, 5, 5};
    BXGraphicsViewerWindow* viewer = OpenAViewerOver(WriteWorksheet("Shares", {{"a", a}, {"b", b}, {"c", c}}));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(ChooseFromTheChartTypeMenu(viewer, 3, 1), "Pie");
    ASSERT_EQ(viewer->chart.chartType, bxSimpleObjectPieID);
    ASSERT_NO_FATAL_FAILURE(PickInTheVariablePalette({1, 2, 3}));
    ASSERT_EQ(viewer->chart.picks[0], 0);
    viewer->chart.legendOn = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(SnapshotWindowToPNG(viewer->GetWindowPtr(), ReviewPicturePath("user-path-pie.png").c_str()), 1);
    EXPECT_TRUE(LegendDrawn(viewer, 0));
    // Each pie holds at least the slice colours of its largest objects.
    const longRect f = viewer->chart.frame;
    const int32_t dx = viewer->drawing.globalOffset[0], dy = viewer->drawing.globalOffset[1];
    const long w = (f.right - f.left) / 1, h = (f.bottom - f.top) / 3;   // one pie per row by default
    for (long j = 0; j < 3; j++) {
        SCOPED_TRACE(j);
        std::set<uint32_t> seen;
        for (int v = f.top + dy + static_cast<int>(j * h); v < f.top + dy + static_cast<int>((j + 1) * h); v += 3)
            for (int x = f.left + dx; x < f.left + dx + w; x += 3)
                seen.insert(ProbePortPixel(viewer->GetBaseWindowPort(), x, v) & 0xFFFFFF);
        for (int slot : {5, 6, 7}) {
            const RGBColor& s = viewer->chart.pieSliceColour[slot];
            const uint32_t rgb = uint32_t(s.red >> 8) << 16 | uint32_t(s.green >> 8) << 8 | (s.blue >> 8);
            EXPECT_TRUE(seen.count(rgb)) << "slot " << slot;
        }
    }
    PrintAndExportMatchThePrintPass(viewer, "pie");
}

// Chart 117, which no chart-type cell offers, saved in a viewer file over a worksheet file
// and opened with File > Open… in a fresh start of the program: it comes back with its
// type, its picks and its bar variables, and keeps them as its window comes to the front,
// goes behind and comes back, drawing its bars each time.
TEST_F(PieUserPathTest, AnOpenedScatterBarChartKeepsItsPicksAndVariables)
{
    // The files live outside the scratch folder, which the program's restart below renews.
    ASSERT_NO_FATAL_FAILURE(MakeTheFilesFolder("Bars"));
    ASSERT_EQ(std::rename(WriteWorksheet("Bars", {{"x", {1, 2, 3, 4}}, {"y", {2, 4, 6, 8}}, {"p", {1, 2, 3, 4}},
                                                  {"q", {4, 3, 2, 1}}, {"r", {2, 2, 2, 2}}})
                              .c_str(),
                          sheet.c_str()),
              0);
    BXGraphicsViewerWindow* viewer = OpenAViewerOver(sheet);
    ASSERT_NE(viewer, nullptr);
    // Chart 117 keeps its lists in the memory of the square pie's cell.
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 3, 7), 1);
    // Its palette is the square pie's: X, Y and the bar variables in the third box.
    SetChartTypeByID(viewer, bxBarScatterID, 3, 10);
    SetPaletteValues(viewer, {0, 1}, {0, 0, 0}, {1});
    ASSERT_EQ(SetSelectionLists(viewer, {{}, {}, {2, 3, 4}}), 1);
    SetVariablePicks(viewer, 0, 1, 2);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_EQ(ScreenHitList(viewer).size(), 4u);
    ASSERT_EQ(WriteTheViewerFile(viewer, path), 0);

    BXGraphicsViewerWindow* opened = OpenTheViewerFileAfterARestart();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->chart.chartType, bxBarScatterID);
    EXPECT_EQ(opened->chart.picks[0], 0);
    EXPECT_EQ(opened->chart.picks[1], 1);
    // The bar variables come back in the memory of the cell that holds them.
    DiagramSpecificParameters* memory = opened->PaletteMemoryOfCell(3, 6);
    ASSERT_NE(memory, nullptr);
    long* bars = memory->CreateAndReturnACopyOfTheSelectionList(2);
    const long n = memory->GetSizeOfSelectionList(2);
    EXPECT_EQ(bars ? std::vector<long>(bars, bars + n) : std::vector<long>{}, (std::vector<long>{2, 3, 4}));
    delete[] bars;

    EventRecord activate{}, deactivate{};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        opened->Activate(activate);
        EXPECT_EQ(opened->chart.chartType, bxBarScatterID);
        EXPECT_EQ(std::vector<int32_t>(opened->chart.picks, opened->chart.picks + 3), (std::vector<int32_t>{0, 1, 2}));
        ASSERT_EQ(RunTheScreenPass(opened), 1);
        EXPECT_EQ(PostedPaneCondition(opened), PostedPane::None);
        EXPECT_EQ(ScreenHitList(opened).size(), 4u) << "one bar glyph per row";
        if (round == 1)
            EXPECT_EQ(SnapshotWindowToPNG(opened->GetWindowPtr(), ReviewPicturePath("pie-bar-scatter-reopened.png").c_str()), 1);
        opened->Deactivate(deactivate);
    }
}

} // namespace
