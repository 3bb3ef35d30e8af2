// The user's first chart, in this process through the program's whole start-up: a worksheet
// file opened with File > Open…, a new viewer over it with File > New Visualization &
// Statistics Pipeline…, "X-Y Binary Scatter" from the first chart-type menu button, X and Y picked
// as the palette reports them; the window drawn, saved as a PNG and probed at every
// marker; File > Print… to a PDF file and File > Export All Pages as PDF…, each page drawn
// as the fixture's print pass draws it; and the chart's print pass written as PDF matching
// the same pass drawn into an image.
#include "viewer/testing/tests/UserPathFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ScatterUserPathTest : public ViewerUserPathTest {};

TEST_F(ScatterUserPathTest, AWorksheetOpensIntoAScatterThatPrintsAsPDF)
{
    // x 1 … 10 and y = x², y left empty in the fourth row.
    std::vector<double> xs, ys;
    for (int i = 1; i <= 10; ++i) {
        xs.push_back(i);
        ys.push_back(i == 4 ? UNDEFINED_VALUE : static_cast<double>(i * i));
    }
    BXGraphicsViewerWindow* viewer = OpenAViewerOver(WriteWorksheet("Squares", {{"x", xs}, {"y", ys}}));
    ASSERT_NE(viewer, nullptr);
    EventRecord activate{};

    // The new viewer comes up with the first chart type, "X-Y Binary Scatter", chosen again
    // from the menu the first chart-type menu button pops up.
    ASSERT_EQ(viewer->chart.chartType, 24);
    EXPECT_EQ(ChooseFromTheChartTypeMenu(viewer, 0, 1), "X-Y Binary Scatter");
    ASSERT_EQ(viewer->chart.chartType, 24);
    EXPECT_EQ(GetControl32BitValue(viewer->controls.chartTypeButtons[0]), 1);
    // X and Y as the palette reports its browsers' picks.
    TheGlobalApplicationClass->NewVariableSelectionOccurred(0, 1, -1, -1, 0);
    ASSERT_EQ(viewer->chart.picks[0], 0);
    ASSERT_EQ(viewer->chart.picks[1], 1);
    // Going behind another window and coming back keeps them: the activation reads them
    // back from the palette, which shows what the chart's cell remembered.
    EventRecord deactivate{};
    viewer->Deactivate(deactivate);
    viewer->Activate(activate);
    ASSERT_EQ(viewer->chart.picks[0], 0);
    ASSERT_EQ(viewer->chart.picks[1], 1);

    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(SnapshotWindowToPNG(viewer->GetWindowPtr(), ReviewPicturePath("user-path-scatter.png").c_str()), 1);
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 9u);
    GraphicsPort* port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    size_t k = 0;
    for (int x = 1; x <= 10; ++x) {
        if (x == 4) continue;
        SCOPED_TRACE(x);
        int h = 0, v = 0;
        port->GetIntegerCoordinates(x, x * x, &h, &v);
        EXPECT_EQ(hits[k].h, h);
        EXPECT_EQ(hits[k].v, v);
        int inked = 0;
        for (int dv = -4; dv <= 4; ++dv)
            for (int dh = -4; dh <= 4; ++dh)
                inked += (ProbePortPixel(viewer->GetBaseWindowPort(), h + dh, v + dv) & 0xFFFFFF) != 0xFFFFFFu;
        EXPECT_GT(inked, 6);
        ++k;
    }

    // File > Print…, File > Export All Pages as PDF… and the chart's print pass as PDF.
    PrintAndExportMatchThePrintPass(viewer, "scatter");
    // The print left the screen's hit list as it was.
    EXPECT_EQ(ScreenHitList(viewer).size(), 9u);
}

} // namespace
