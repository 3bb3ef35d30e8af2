// A user's contour of scattered points, in this process through the program's whole
// start-up: a worksheet file of X, Y and Z opened with File > Open…, a new viewer over it,
// "X-Y-Z Contour" from the fifth chart-type menu button, X, Y and Z picked in the palette;
// the window drawn with colour-filled bands over the axes and a colour bar, every point
// where the hit list puts it; a click on a point selects its row in the chart and in the
// worksheet window; File > Print…, File > Export All Pages as PDF… and the chart's print
// pass as PDF draw what the fixture's print pass draws.
#include "viewer/testing/tests/UserPathFixture.h"

#include "charts/common/tests/UserPathSteps.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/core/Time.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/table/BXTableWindow.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

class ContourUserPathTest : public ViewerUserPathTest {};

TEST_F(ContourUserPathTest, ScatteredPointsOpenIntoColouredBandsWhosePointsSelectTheirRowsAndPrintAsPDF)
{
    // Points scattered over [0, 10] x [0, 10] on the plane z = 2x + 3y.
    std::vector<double> x, y, z;
    for (int i = 0; i < 30; ++i) {
        x.push_back((i * 7) % 11 + 0.25 * (i % 3));
        y.push_back((i * 5) % 11 + 0.3 * (i % 4));
        z.push_back(2 * x.back() + 3 * y.back());
    }
    BXGraphicsViewerWindow* viewer = OpenAViewerOver(WriteWorksheet("Scattered", {{"X", x}, {"Y", y}, {"Z", z}}));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(ChooseFromTheChartTypeMenu(viewer, 4, 1), "X-Y-Z Contour");
    ASSERT_EQ(viewer->chart.chartType, bxContourXYID);
    ASSERT_NO_FATAL_FAILURE(PickInThePalettesLists({{1}, {2}, {3}}));
    LetThePaletteReport();
    ASSERT_EQ(viewer->chart.picks[0], 0);
    ASSERT_EQ(viewer->chart.picks[1], 1);
    ASSERT_EQ(viewer->chart.picks[2], 2);
    viewer->chart.legendOn = 1;
    ASSERT_NO_FATAL_FAILURE(DrawTheChartWithNoCondition(viewer, "user-path-contour.png"));
    EXPECT_TRUE(LegendDrawn(viewer, 0)) << "the colour bar";
    // Every point is where the hit list puts it, with its row; inside the points' hull the
    // bands are filled, lower values in other colours than higher ones.
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 30u);
    std::set<int32_t> rows;
    for (const HitListEntry& e : hits) {
        int h = 0, v = 0;
        viewer->GetGraphicsPort()->GetIntegerCoordinates(x[(size_t)e.definedIndex], y[(size_t)e.definedIndex], &h, &v);
        EXPECT_EQ(e.h, h);
        EXPECT_EQ(e.v, v);
        EXPECT_EQ(e.objectIndex, e.definedIndex);
        rows.insert(e.objectIndex);
    }
    EXPECT_EQ(rows.size(), 30u);
    auto band = [&](double wx, double wy) {
        int h = 0, v = 0;
        viewer->GetGraphicsPort()->GetIntegerCoordinates(wx, wy, &h, &v);
        return ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF;
    };
    const uint32_t low = band(1.5, 1.2), high = band(8.5, 5.5);
    EXPECT_NE(low, 0xFFFFFFu);
    EXPECT_NE(high, 0xFFFFFFu);
    EXPECT_NE(low, high);

    // A click on a point selects its row, in the worksheet too.
    const HitListEntry& picked = hits[7];
    const Point at{static_cast<int16_t>(picked.v), static_cast<int16_t>(picked.h)};
    ASSERT_TRUE(ClickThroughTheClickEngine(viewer, at));
    ASSERT_NO_FATAL_FAILURE(ExpectTheRowsSelected(viewer, 30, std::set<int>{picked.objectIndex}));

    // The bands are triangles filled edge to edge: a PDF's raster blends each shared edge
    // with the paper, a hairline seam the direct drawing has not, so more pixels differ.
    PrintAndExportMatchThePrintPass(viewer, "contour", 4);
}

}  // namespace
