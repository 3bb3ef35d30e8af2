// The rose (23) and lineament (47) charts in the viewer: the 0 … 360 check and the pane
// conditions, the marquee selecting exactly a petal's rows on the active chart's screen
// drawing (and never in print), the half-circle world, the lineament's lines by its
// palette, and the print drawing what the screen shows.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/line/tests/PrintAgreement.h"
#include "charts/structural/tests/StereoPictureCanvas.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartSettingCodes.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Directions 0; the same with one value out of range 1; its twin at the limits 2.
class RoseChartsTest : public ChartViewerLayersTest {
protected:
    // Gives each kind of input its own column, so a test chooses it by pick 0, 1 or 2. In the
    // first column 15 occurs twice and puts two rows into one 10 degree sector, while 5 and 185
    // are the two ends of one axis; the marquee test relies on both.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Directions", {{"Azimuth", kBXSubNumbers, {"5", "15", "15", "185"}},
                                                             {"Wide", kBXSubNumbers, {"5", "15", "-0.1", "185"}},
                                                             {"Edges", kBXSubNumbers, {"0", "15", "360", "185"}}}));
        SetChartTypeByID(viewer, bxStructuralRoseID);
        StructAxisProperty& record = viewer->chart.structuralAxis;
        record.fullCircleRose = 1;
        record.drawGreatCircles = 1;
        viewer->chart.binCounts[kRoseCountingIntervalBin] = 10;
        viewer->chart.familySwitches[kRoseAxialSwitch] = 0;
        // In the trace red 0x8000 is about 0.5 and blue 0xFFFF is 1, the values by which petal
        // fills are recognised.
        SetFillSettings(viewer, kFillWithColour, RGBColor{0x8000, 0xB000, 0xFFFF}, 0);
    }
    // Resets the palette to the same values and picks column x. The second pick stays at -1, none,
    // and an x of -1 leaves the chart without directions.
    void Pick(int32_t x)
    {
        SetPaletteValues(viewer, {}, {0}, {2, 1, 1, 1});
        SetVariablePicks(viewer, x, -1);
    }
    // Returns one entry for each of the four rows, 1 when selected, so that a comparison also
    // catches rows selected by mistake.
    std::vector<int> Selected()
    {
        std::vector<int> rows;
        for (long r = 0; r < 4; ++r) rows.push_back(IsSelected(viewer->chart.dataView->GetObject(r)));
        return rows;
    }
};

}  // namespace

TEST_F(RoseChartsTest, DirectionsMustLieWithinACircle)
{
    // The value -0.1 lies just below the circle. Both charts answer it with the same key, while a
    // missing pick has a key of its own for each chart.
    struct Case {
        int32_t chart, x;
        PostedPane pane;
        const char* key;
    } cases[] = {
        {23, 1, PostedPane::Other, "DrawDataOutOfRangeForRosdiagramMessage"},
        {47, 1, PostedPane::Other, "DrawDataOutOfRangeForRosdiagramMessage"},
        {23, -1, PostedPane::InsufficientSelections, "Bx_InsufficientSelections_Rose Diagrams"},
        {47, -1, PostedPane::InsufficientSelections, "Bx_InsufficientSelections_Structural Lineament Diagrams"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.chart << " pick " << c.x);
        // Pending messages are dropped first, or a key left by the case before could satisfy this
        // one.
        viewer->paneMessages.pending.clear();
        SetChartTypeByID(viewer, c.chart);
        Pick(c.x);
        // The pass returns 1 even when the chart ends in a message, so the refusal has to be read
        // from the posted condition.
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        std::vector<std::string> keys;
        EXPECT_EQ(PostedPaneCondition(viewer, &keys), c.pane);
        bool keyed = false;
        for (const std::string& k : keys) keyed = keyed || k == c.key;
        EXPECT_TRUE(keyed);
    }
    // 0 and 360 are directions: drawn.
    viewer->paneMessages.pending.clear();
    // The last case above left the lineament chart active.
    SetChartTypeByID(viewer, bxStructuralRoseID);
    Pick(2);
    DrawTraceCapture trace;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    int fills = 0;
    for (const auto& e : trace.Entries()) fills += e.operation == "fill" && e.fillColor[2] > 0.99 && e.fillColor[0] < 0.6;
    // 360 / 10 gives 36 fills, one per sector; four rows occupy four sectors at most, so empty
    // sectors are traced as well.
    EXPECT_EQ(fills, 36);
}

TEST_F(RoseChartsTest, MarqueeSelectsExactlyThePetalsRows)
{
    // Sector 1 spans 10 to 20 and holds both rows of 15. With axial on, 5 and 185 count together,
    // so sector 18, from 180 to 190, must select rows 0 and 3.
    struct Case {
        int axial;
        int sector;
        std::vector<int> selected;
    } cases[] = {{0, 1, {0, 1, 1, 0}}, {1, 18, {1, 0, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axial);
        viewer->chart.familySwitches[kRoseAxialSwitch] = c.axial;
        Pick(0);
        // Drops the selection left by the previous case.
        SetSelectedRows(viewer, {});
        // This pass comes before the conversion below, which uses the port's world as the drawing
        // left it.
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        GraphicsPort* port = viewer->GetGraphicsPort();
        // The middle of the sector, clockwise from the top, hence sine for x and cosine for y: 15
        // degrees for sector 1 and 185 for sector 18. Both petals hold two rows, the largest count
        // in their case, so a point 0.8 out lies inside them.
        const double mid = (c.sector * 10 + 5) * kDeg;
        int h, v;
        port->GetIntegerCoordinates(0.8 * std::sin(mid), 0.8 * std::cos(mid), &h, &v);
        // The marquee in page pixels, as the click engine leaves it.
        const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
        const longRect marquee{v - gy - 2, v - gy + 2, h - gx - 2, h - gx + 2};
        viewer->mosaic.selectionRect = marquee;
        viewer->redrawAgain = 0;
        // A print leaves the marquee pending and the selection as it was.
        Rect b{};
        GetPortBounds(viewer->GetBaseWindowPort(), &b);
        const std::string pdf = ReviewPicturePath("structural-rose-marquee.pdf");
        // The print has to run before the screen pass, which takes the marquee and sets its left
        // to -1; afterwards nothing would be pending for the print to ignore.
        ASSERT_EQ(RunThePrintPassIntoPDF(viewer, pdf.c_str(), b.right, b.bottom), 1);
        EXPECT_EQ(Selected(), (std::vector<int>{0, 0, 0, 0}));
        EXPECT_EQ(viewer->mosaic.selectionRect.left, marquee.left);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(viewer->mosaic.selectionRect.left, -1);
        EXPECT_EQ(viewer->redrawAgain, 1);
    }
    // The picture shows the axial case, the last one run, with its two rows selected.
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("structural-rose-23.png").c_str());
    cairo_surface_destroy(shown);
}

TEST_F(RoseChartsTest, HalfCircleWorldKeepsUnitsEqual)
{
    struct Case {
        longRect frame;   // top, bottom, left, right
        bool wider;       // the x range grows (else the y range)
    } cases[] = {{{0, 100, 0, 300}, true}, {{0, 200, 0, 200}, false}};
    for (const Case& c : cases) {
        viewer->chart.frame = c.frame;
        const int w = c.frame.right - c.frame.left, hgt = c.frame.bottom - c.frame.top;
        // The port is new for each case and as large as the viewer's frame, so w and hgt are the
        // pixel spans of both.
        GraphicsPort port(longRect{0, hgt, 0, w});
        // The requested range is 2.4 by 1.44. At 300 by 100 the x length becomes 2.4 · 0.6 · 3 =
        // 4.32, and 4.32 / 300 equals 1.44 / 100. At 200 by 200 the y length becomes 1.44 · 1.666…
        // = 2.4, the same as x.
        viewer->SetWorldForHalfCircleRoseDiagram(&port, -1.2, -0.24, 1.2, 1.2);
        double x0, y0, x1, y1;
        // Pixel rows count downwards, so (0, hgt) is the lower left corner and (w, 0) the upper
        // right.
        port.GetWorldCoordinates(0, hgt, &x0, &y0);
        port.GetWorldCoordinates(w, 0, &x1, &y1);
        if (c.wider) {
            EXPECT_LT(x0, -1.2 - 0.1);
            EXPECT_NEAR(y0, -0.24, 0.02);
        } else {
            EXPECT_NEAR(x0, -1.2, 0.02);
            EXPECT_LT(y0, -0.24 - 0.1);
        }
        // The x grows by 0.6 W/H of its length, the y by 1.666… H/W: the units stay nearly
        // equal (to the two factors' rounding).
        EXPECT_NEAR((x1 - x0) / w, (y1 - y0) / hgt, 0.02 * (x1 - x0) / w);
    }
    // A frame one pixel high does not get the requested world: its right edge reads 1, not 1.2,
    // and the x range is not stretched by 0.6 · 100.
    viewer->chart.frame = longRect{0, 1, 0, 100};
    GraphicsPort flat(longRect{0, 1, 0, 100});
    viewer->SetWorldForHalfCircleRoseDiagram(&flat, -1.2, -0.24, 1.2, 1.2);
    double x, y;
    flat.GetWorldCoordinates(100, 0, &x, &y);
    EXPECT_NEAR(x, 1, 1e-9);
}

TEST_F(RoseChartsTest, LineamentLinesFollowItsPalette)
{
    SetChartTypeByID(viewer, bxStereoLineamentID);
    // 40000 of 65535 is 0.61, inside the window of 0.55 to 0.7 that picks out the lineament
    // strokes below.
    viewer->chart.lineColour[0] = RGBColor{0, 40000, 0};
    viewer->chart.lineWidth[0] = 1;
    struct Case {
        int type, circle;
        // Type 1 draws one line per row and type 2 draws two; the repeated 15 is drawn for each of
        // its rows. With type 1, circle 2 leaves the count at four.
        int lines;
    } cases[] = {{1, 1, 4}, {2, 1, 8}, {1, 2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " circle " << c.circle);
        SetPaletteValues(viewer, {}, {0}, {c.type, c.circle});
        SetVariablePicks(viewer, 0, -1);
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        int strokes = 0;
        for (const auto& e : trace.Entries())
            strokes += e.operation == "stroke" && e.strokeColor[1] > 0.55 && e.strokeColor[1] < 0.7 && e.strokeColor[0] < 0.05;
        EXPECT_EQ(strokes, c.lines);
    }
    SetPaletteValues(viewer, {}, {1}, {2, 1});
    SetVariablePicks(viewer, 0, -1);
    ExpectTheScreenAndPrintToAgree(viewer, "structural-lineament-47");
}

TEST_F(RoseChartsTest, RosePrintDrawsWhatTheScreenShows)
{
    Pick(0);
    // The mean direction is switched on so that the comparison covers it too.
    viewer->chart.structuralAxis.meanDirection = 1;
    ExpectTheScreenAndPrintToAgree(viewer, "structural-rose-23");
}
