// A user's pies, in this process through the program's whole start-up: a worksheet file of
// eight rows opened with File > Open…, a new viewer over it, "Pie" from the fourth
// chart-type menu button, three variables picked in the palette's list as its own tracking
// selects rows; three pies in a grid with the object legend, saved as a PNG and probed for
// the slice colours inside each pie; File > Print…, File > Export All Pages as PDF… and the
// chart's print pass as PDF drawing what the fixture's print pass draws.
#include "viewer/testing/tests/UserPathFixture.h"

#include "app/application/GlobalApplicationClass.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

class PieUserPathTest : public ViewerUserPathTest {};

TEST_F(PieUserPathTest, AWorksheetOpensIntoThreePiesWithTheirLegendThatPrintAsPDF)
{
    const std::vector<double> a = {10, 20, 30, 40, 50, 60, 70, 80}, b = {1, 2, 3, 4, 5, 6, 7, 8},
                              c = {5, 5, 5, 5, 5, 5, 5, 5};
    BXGraphicsViewerWindow* viewer = OpenAViewerOver(WriteWorksheet("Shares", {{"a", a}, {"b", b}, {"c", c}}));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(ChooseFromTheChartTypeMenu(viewer, 3, 1), "Pie");
    ASSERT_EQ(viewer->chart.chartType, 13);
    NewVariableSelPallette* palette = TheGlobalApplicationClass->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    const DataBrowserItemID chosen[] = {1, 2, 3};
    SetDataBrowserSelectedItems(palette->GetBrowser(0), 3, chosen, kDataBrowserItemsAssign);
    for (int waited = 0; waited < 200; waited += 20) {
        PumpFor(20);
        EventRecord event = {};
        while (WaitNextEvent(everyEvent, &event, 0, nullptr)) DispatchMainLoopEvent(&event);
    }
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

} // namespace
