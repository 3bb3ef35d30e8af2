// The earlier screen loop draws a one-chart page with an object in front of the chart as the
// current loop does, pixel for pixel, and leaves the window's state as it found it.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "viewer/core/tests/HeadlessViewerTest.h"

#include "platform/draw/QuickDraw.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"

#include <cairo.h>

namespace {

// Runs the earlier drawing loop and compares its result with that of the current screen pass on
// the same page. The setup makes a scatter chart with a red box in front. One test draws the page
// through both loops and compares the images and the state around the call; the other adds a
// second chart and checks that the active one is loaded again at the end.
class OlderScreenLoopTest : public HeadlessViewerTest {
protected:
    void SetUp() override
    {
        HeadlessViewerTest::SetUp();
        SizeWindow(viewer->GetWindowPtr(), 700, 600, false);
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        SetChartTypeByID(viewer, bxBinaryScatterID);
        SetVariablePicks(viewer, 0, 1);
        auto* box = new BXOtherPlotObjects(viewer);
        box->SetState(kPageObjectFilledRectangle);
        // The order is top, bottom, left, right, so the box is 60 pixels high and 120 wide.
        longRect frame{120, 180, 140, 260};
        box->SetFrame(&frame);
        RGBColor red{0xFFFF, 0, 0};
        box->SetFillColor(&red);
        // Pushed last, the box lies in front of the chart's anchor.
        viewer->pages.objects->Push(box);
    }
    // The window's surface painted over, so a pass that misses a pixel shows it.
    void Smear()
    {
        cairo_t* cr = cairo_create(GetPortSurface(viewer->GetBaseWindowPort()));
        cairo_set_source_rgb(cr, 1, 0, 1);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
};

TEST_F(OlderScreenLoopTest, AOneChartPageLooksTheSameThroughEitherLoop)
{
    Smear();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    cairo_surface_t* current = ScreenPassImage(viewer);
    ASSERT_NE(current, nullptr);
    SnapshotWindowToPNG(viewer->GetWindowPtr(), ReviewPicturePath("OlderScreenLoop-current.png").c_str());

    // Without this second smear, a pixel the older loop fails to paint would still hold the
    // current loop's colour and compare as equal.
    Smear();
    GrafPtr previous = nullptr;
    GetPort(&previous);
    // The state is noted after the first pass and just before the older loop, so a difference
    // found below belongs to that loop alone.
    const int32_t offset[2] = {viewer->drawing.globalOffset[0], viewer->drawing.globalOffset[1]};
    const int32_t chartType = viewer->chart.chartType;
    EXPECT_EQ(viewer->DrawTheDiagramStuff(), 1);
    cairo_surface_t* older = ScreenPassImage(viewer);
    ASSERT_NE(older, nullptr);
    SnapshotWindowToPNG(viewer->GetWindowPtr(), ReviewPicturePath("OlderScreenLoop-older.png").c_str());

    // The tolerance is 0, so a single differing colour step counts.
    EXPECT_EQ(CompareSurfaces(current, older, 0), 0);
    GrafPtr after = nullptr;
    GetPort(&after);
    EXPECT_EQ(after, previous);
    EXPECT_EQ(viewer->drawing.globalOffset[0], offset[0]);
    EXPECT_EQ(viewer->drawing.globalOffset[1], offset[1]);
    EXPECT_EQ(viewer->chart.chartType, chartType);
    EXPECT_EQ(viewer->drawing.screenContext, nullptr);
    EXPECT_EQ(viewer->drawing.chartDrawing, 0);
    cairo_surface_destroy(current);
    cairo_surface_destroy(older);
}

TEST_F(OlderScreenLoopTest, TheListedChartsAreDrawnAndTheActiveOneLoadedAgain)
{
    ASSERT_GE(AddChart(viewer, 24, "second"), 0);
    const long active = viewer->pages.activeChart;
    // A copy is needed, because the loop loads other charts into the same record; a pointer to the
    // name would be compared with itself.
    const std::string name = viewer->chart.name;
    EXPECT_EQ(viewer->DrawTheDiagramStuff(), 1);
    EXPECT_EQ(viewer->pages.activeChart, active);
    EXPECT_EQ(name, viewer->chart.name);
    // Back to -1 and null, the marks that no chart is being drawn and no hit list is set aside.
    EXPECT_EQ(viewer->pages.chartBeingDrawn, -1);
    EXPECT_EQ(viewer->drawing.parkedHitList, nullptr);
    SnapshotWindowToPNG(viewer->GetWindowPtr(), ReviewPicturePath("OlderScreenLoop-two-charts.png").c_str());
}

} // namespace
