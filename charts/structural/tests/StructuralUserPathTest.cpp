// A user's polar chart and X-Y vector chart, in this process through the program's whole
// start-up: a worksheet file opened with File > Open…, a new viewer over it, the chart chosen
// from its chart-type menu button ("Polar" from the seventh, "X-Y Vector" from the first),
// the variables picked in the palette's lists; the window drawn; a click on a point selects
// its row in the chart and in the worksheet window; File > Print…, File > Export All Pages
// as PDF… and the chart's print pass as PDF draw what the fixture's print pass draws.
#include "viewer/testing/tests/UserPathFixture.h"

#include "charts/common/tests/UserPathSteps.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "model/view/DataView.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/table/BXTableWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <vector>

namespace {

class StructuralUserPathTest : public ViewerUserPathTest {
protected:
    // The colour of window pixel (h, v) as 0xRRGGBB.
    static uint32_t PixelAt(BXGraphicsViewerWindow* viewer, int h, int v)
    {
        return ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFFu;
    }
    // Some pixel within a pixel of (h, v) is plainly blue (the series line may be blended).
    static bool BlueNear(BXGraphicsViewerWindow* viewer, int h, int v)
    {
        for (int dv = -1; dv <= 1; ++dv)
            for (int dh = -1; dh <= 1; ++dh) {
                const uint32_t p = PixelAt(viewer, h + dh, v + dv);
                const int r = static_cast<int>(p >> 16 & 255), g = static_cast<int>(p >> 8 & 255), b = static_cast<int>(p & 255);
                if (b > r + 100 && b > g + 100) return true;
            }
        return false;
    }
    void AnglesAndRadiiOpenIntoAPolarChart()
    {
        // Eight angles round the turn, 370 and -30 among them; two radius columns.
        const std::vector<double> angle{0, 45, 90, 135, 180, 225, 370, -30};
        std::vector<double> r1, r2;
        for (int i = 0; i < 8; ++i) {
            r1.push_back(2 + i);
            r2.push_back(10 - i);
        }
        BXGraphicsViewerWindow* viewer =
            OpenAViewerOver(WriteWorksheet("Directions", {{"Angle", angle}, {"R1", r1}, {"R2", r2}}));
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(ChooseFromTheChartTypeMenu(viewer, 6, 2), "Polar");
        ASSERT_EQ(viewer->chart.chartType, bxPolarDiagram);
        // The radius variables in the first list, the angle in the second.
        ASSERT_NO_FATAL_FAILURE(PickInThePalettesLists({{2, 3}, {1}}));
        LetThePaletteReport();
        ASSERT_EQ(viewer->chart.picks[1], 0) << "the angle";
        viewer->chart.legendOn = 1;
        viewer->chart.lineColour[1] = RGBColor{0, 0, 65535};  // the second series in blue
        ASSERT_NO_FATAL_FAILURE(DrawTheChartWithNoCondition(viewer, "user-path-polar.png"));
        EXPECT_STREQ(viewer->chart.polarExtras.radialTitle, "Radius");
        EXPECT_TRUE(LegendDrawn(viewer, 0)) << "the series legend";

        // A point a row and radius variable, each series in angle order (-30 first, 370 last),
        // the second series' points on its blue line.
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), 16u);
        for (size_t s = 0; s < 2; ++s) {
            EXPECT_EQ(hits[s * 8].objectIndex, 7) << "series " << s;
            EXPECT_EQ(hits[s * 8 + 7].objectIndex, 6) << "series " << s;
        }
        EXPECT_TRUE(BlueNear(viewer, hits[8 + 3].h, hits[8 + 3].v)) << std::hex << PixelAt(viewer, hits[8 + 3].h, hits[8 + 3].v);
        // Compass angles of the second series: 0 (radius 10) straight above the first series'
        // centre point (radius 2, the range's minimum), 90 (radius 8) to its right.
        const HitListEntry& centre = hits[1];
        const HitListEntry& north = hits[8 + 1];
        const HitListEntry& east = hits[8 + 3];
        ASSERT_EQ(centre.objectIndex, 0);
        ASSERT_EQ(north.objectIndex, 0);
        ASSERT_EQ(east.objectIndex, 2);
        EXPECT_NEAR(north.h, centre.h, 1);
        EXPECT_LT(north.v, centre.v - 50);
        EXPECT_NEAR(east.v, centre.v, 1);
        EXPECT_GT(east.h, centre.h + 50);

        // A click on the point of row 2 of the second series selects its row, in the worksheet too.
        const HitListEntry& picked = hits[8 + 3];
        ASSERT_EQ(picked.objectIndex, 2);
        ASSERT_TRUE(ClickThroughTheClickEngine(viewer, Point{static_cast<int16_t>(picked.v), static_cast<int16_t>(picked.h)}));
        ASSERT_NO_FATAL_FAILURE(ExpectTheRowsSelected(viewer, 8, std::set<int>{2}));

        PrintAndExportMatchThePrintPass(viewer, "polar");
    }
    void PositionsAndAnglesOpenIntoVectorArrows()
    {
        // A 3 x 3 grid of positions, each with its own direction and length.
        std::vector<double> x, y, a, l;
        for (int i = 0; i < 9; ++i) {
            x.push_back(i % 3 * 10);
            y.push_back(i / 3 * 10);
            a.push_back(i * 40);
            l.push_back(1 + i % 4);
        }
        BXGraphicsViewerWindow* viewer =
            OpenAViewerOver(WriteWorksheet("Vectors", {{"X", x}, {"Y", y}, {"Angle", a}, {"Length", l}}));
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(ChooseFromTheChartTypeMenu(viewer, 0, 13), "X-Y Vector");
        ASSERT_EQ(viewer->chart.chartType, bxTheSecondScatterVectorPlotID);
        ASSERT_NO_FATAL_FAILURE(PickInThePalettesLists({{1}, {2}, {3}}));
        LetThePaletteReport();
        ASSERT_EQ(viewer->chart.picks[0], 0);
        ASSERT_EQ(viewer->chart.picks[1], 1);
        ASSERT_EQ(viewer->chart.picks[2], 2) << "the angle";
        ASSERT_NO_FATAL_FAILURE(DrawTheChartWithNoCondition(viewer, "user-path-xy-vector.png"));

        // A hit a row, at its position.
        const std::vector<HitListEntry> hits = ScreenHitList(viewer);
        ASSERT_EQ(hits.size(), 9u);
        std::set<int32_t> rows;
        for (const HitListEntry& e : hits) {
            int h = 0, v = 0;
            viewer->GetGraphicsPort()->GetIntegerCoordinates(x[(size_t)e.objectIndex], y[(size_t)e.objectIndex], &h, &v);
            EXPECT_NEAR(e.h, h, 3) << e.objectIndex;
            EXPECT_NEAR(e.v, v, 3) << e.objectIndex;
            rows.insert(e.objectIndex);
        }
        EXPECT_EQ(rows.size(), 9u);

        const HitListEntry& picked = hits[4];
        ASSERT_TRUE(ClickThroughTheClickEngine(viewer, Point{static_cast<int16_t>(picked.v), static_cast<int16_t>(picked.h)}));
        ASSERT_NO_FATAL_FAILURE(ExpectTheRowsSelected(viewer, 9, std::set<int>{picked.objectIndex}));

        PrintAndExportMatchThePrintPass(viewer, "xy-vector");
    }
};

// Both charts in one start-up of the program, each over its own worksheet and viewer.
TEST_F(StructuralUserPathTest, PolarAndVectorChartsSelectTheirRowsFromAClickAndPrintAsPDF)
{
    {
        SCOPED_TRACE("polar");
        AnglesAndRadiiOpenIntoAPolarChart();
    }
    for (BXGraphicsViewerWindow* v : ViewerWindows()) v->SetWindowHasUnsavedChanges(0);
    DeleteViewerWindows();
    DeleteWorksheetWindows();
    SCOPED_TRACE("X-Y vector");
    PositionsAndAnglesOpenIntoVectorArrows();
}


}  // namespace
