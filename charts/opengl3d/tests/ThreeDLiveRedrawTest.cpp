// The live redraw of a slider drag: the 3-D bar chart drawn straight into a window context
// (plain boxes for the solid forms, ribbons with their transparency, nothing for all
// negative data), the reports that store and draw nothing, and the control chart's "K Sigma"
// tail probabilities.
#include "charts/opengl3d/tests/ThreeDTestSupport.h"

#include "charts/opengl3d/ThreeDScatterWallsPass.h"
#include "viewer/records/ChartTypeTable.h"

#include <GL/gl.h>
#include <cairo.h>

#include <cstdlib>
#include <functional>
#include <utility>
#include <string>

namespace {

class ThreeDLiveRedrawTest : public ThreeDChartTest {
protected:
    void SetUp() override
    {
        ThreeDChartTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer(
            "Live", {ThreeDNumbers("a", {"1", "2", "3", "4", "5", "6"}), ThreeDNumbers("b", {"2", "1", "4", "3", "2", "1"}),
                     ThreeDNumbers("c", {"6", "5", "4", "3", "2", "1"}),
                     ThreeDNumbers("negative", {"-3", "-2", "-1", "-4", "-5", "-1"})}));
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, 7), 1);
        ASSERT_EQ(viewer->chart.chartType, bx3DHistogramID);
        Series({0, 1, 2});
        Form(1);
        viewer->SetThreeDViewValue(kThreeDElevation, 45);
        viewer->SetThreeDViewValue(kThreeDAzimuth, 45);
        const RGBColor colours[3] = {{65535, 0, 0}, {0, 65535, 0}, {0, 0, 65535}};
        for (int j = 0; j < 3; ++j) viewer->chart.barFillColour[j] = colours[j];
        // A full drawing places the pane.
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
    }
    void Series(std::vector<long> variables)
    {
        ASSERT_EQ(SetSelectionLists(viewer, {variables}), 1);
        viewer->chart.picks[0] = static_cast<int32_t>(variables[0]);
        viewer->chart.picks[1] = -1;
    }
    void Form(int popUp) { SetPaletteValues(viewer, {45, 45, 12.5, 0.15}, {0, 0, 0, 0}, {popUp}); }
    // The pane of the window as the live frame left it.
    cairo_surface_t* Frame(const char* png)
    {
        viewer->ImmediateActionSliderValueChanged(1, 30.5);
        EXPECT_EQ(viewer->openGL.state, 1);
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath(png).c_str());
        return ScreenPassImage(viewer);
    }
    Rect Pane() const
    {
        const longRect f = viewer->chart.frame;
        const int dx = viewer->drawing.globalOffset[0], dy = viewer->drawing.globalOffset[1];
        return Rect{static_cast<int16_t>(f.top + dy + 2), static_cast<int16_t>(f.left + dx + 2),
                    static_cast<int16_t>(f.bottom + dy - 2), static_cast<int16_t>(f.right + dx - 2)};
    }
    // Where the live frame put a scene point: elevation 45, azimuth 30.5, on the model-view matrix.
    bool Projected(double x, double y, double z, int32_t* h, int32_t* v)
    {
        return ProjectedWithTheView(viewer, false, 45, 270 + 30.5, x, y, z, h, v);
    }
    uint32_t Pixel(int h, int v) { return ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF; }
};

TEST_F(ThreeDLiveRedrawTest, TheBarChartTurnsInTheWindowAsPlainBoxesForEverySolidForm)
{
    // The top of the front series' tallest column (6 categories: dx = 1/8; 3 series:
    // dz = 1/5 from -0.5) in its red, lit.
    int32_t h = 0, v = 0;
    ASSERT_TRUE(Projected(1.0 / 8 * 6 - 0.5 + 1.0 / 16, 0.5, -0.5 + 0.2 + 0.1, &h, &v));
    cairo_surface_t* columns = Frame("/build/threed-live-columns.png");
    EXPECT_EQ(viewer->GetThreeDViewValue(kThreeDAzimuth), 30.5);
    // One window context serves every report of the drag.
    GLContextRecord* context = viewer->openGL.context;
    const uint32_t top = Pixel(h, v);
    EXPECT_GT(static_cast<int>(top >> 16), 100) << std::hex << top;
    EXPECT_LT(static_cast<int>((top >> 8) & 0xFF), 40) << std::hex << top;
    // A crystal and a capped column are dragged as the same plain boxes.
    for (int form : {9, 5}) {
        SCOPED_TRACE(form);
        Form(form);
        cairo_surface_t* other = Frame("/build/threed-live-crystals.png");
        EXPECT_EQ(viewer->openGL.context, context);
        EXPECT_EQ(CompareSurfacesWithin(columns, other, Pane(), 0), 0);
        cairo_surface_destroy(other);
    }
    // Releasing the slider draws the recorded chart again: the context goes.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->openGL.state, 0);
    cairo_surface_destroy(columns);
}

TEST_F(ThreeDLiveRedrawTest, RibbonsTakeTheSeriesTransparencyWhileSolidsStayOpaque)
{
    // The middle of the front series' area top between categories 3 and 4 (a = 3, 4).
    const double dx = 1.0 / 8, xa = 1.5 * dx + 2 * dx - 0.5, xb = xa + dx;
    int32_t h = 0, v = 0;
    ASSERT_TRUE(Projected((xa + xb) / 2, (3.5 / 6) - 0.5, -0.5 + 0.2 + 0.1, &h, &v));
    Form(3);
    cairo_surface_destroy(Frame("/build/threed-live-area.png"));
    const uint32_t opaque = Pixel(h, v);
    EXPECT_GT(static_cast<int>(opaque >> 16) - static_cast<int>((opaque >> 8) & 0xFF), 60) << std::hex << opaque;
    for (int j = 0; j < 3; ++j) viewer->handOver.seriesTransparency[j] = 100;
    cairo_surface_destroy(Frame("/build/threed-live-area-clear.png"));
    const uint32_t clear = Pixel(h, v);
    EXPECT_LT(std::abs(static_cast<int>(clear >> 16) - static_cast<int>((clear >> 8) & 0xFF)), 20) << std::hex << clear;
    // The solids ignore it.
    Form(1);
    cairo_surface_destroy(Frame("/build/threed-live-columns-clear.png"));
    ASSERT_TRUE(Projected(1.0 / 8 * 6 - 0.5 + 1.0 / 16, 0.5, -0.5 + 0.2 + 0.1, &h, &v));
    EXPECT_GT(static_cast<int>(Pixel(h, v) >> 16), 100);
}

TEST_F(ThreeDLiveRedrawTest, AllNegativeDataLeaveOnlyTheClearedPane)
{
    Series({3});
    cairo_surface_t* frame = Frame("/build/threed-live-negative.png");
    cairo_surface_t* white = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(frame),
                                                        cairo_image_surface_get_height(frame));
    cairo_t* cr = cairo_create(white);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    EXPECT_EQ(CompareSurfacesWithin(frame, white, Pane(), 2), 0);
    cairo_surface_destroy(white);
    cairo_surface_destroy(frame);
}

TEST_F(ThreeDLiveRedrawTest, ReportsWithoutALiveEffectStoreAndDrawNothing)
{
    struct Case {
        int32_t chartType;
        int slider;
    };
    // The bar chart's sliders from 2 on, a chart type without a live frame, the control
    // chart's sliders but "K Sigma".
    for (const Case& k : {Case{bx3DHistogramID, 2}, Case{bx3DHistogramID, 4}, Case{bxVerticalLineID, 0},
                          Case{bxQCChartFamilyChartID, 1}}) {
        SCOPED_TRACE(k.chartType * 10 + k.slider);
        viewer->chart.chartType = k.chartType;
        const double before[3] = {viewer->GetThreeDViewValue(0), viewer->GetThreeDViewValue(1),
                                  viewer->GetThreeDViewValue(3)};
        viewer->ImmediateActionSliderValueChanged(k.slider, 77);
        EXPECT_EQ(viewer->openGL.state, 0);
        EXPECT_EQ(viewer->GetThreeDViewValue(0), before[0]);
        EXPECT_EQ(viewer->GetThreeDViewValue(1), before[1]);
        EXPECT_EQ(viewer->GetThreeDViewValue(3), before[2]);
    }
    // "K Sigma" at 3.0.
    char text[256];
    KSigmaTailProbabilitiesText(3.0, text, sizeof text);
    EXPECT_STREQ(text, "P(one-tail): 0.0013  P(two-tail): 0.0027");
    viewer->chart.chartType = bxQCChartFamilyChartID;
    viewer->ImmediateActionSliderValueChanged(0, 3.0);
    EXPECT_EQ(viewer->openGL.state, 0);
}

// The window context lives from one live frame to the next, and goes when the variables
// palette is rebuilt, when the window changes its size and when no chart is left.
TEST_F(ThreeDLiveRedrawTest, TheWindowContextGoesWithThePaletteTheWindowSizeAndTheChart)
{
    Rect bounds{};
    GetPortBounds(viewer->GetBaseWindowPort(), &bounds);
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"palette", [&] { viewer->DeleteOldAndCreateNewVariableSelPalette(); }},
        {"resize", [&] { viewer->Resize(bounds.right - bounds.left, bounds.bottom - bounds.top); }},
        {"live resize", [&] { viewer->RespondToLiveResize(nullptr); }},
        {"no chart", [&] {
             viewer->chart.chartType = kChartTypeNone;
             viewer->ReturnToTheChartBeforeTheRequest(viewer->pages.activeChart);
         }}};
    for (const auto& [name, ending] : endings) {
        SCOPED_TRACE(name);
        viewer->chart.chartType = bx3DHistogramID;
        viewer->ImmediateActionSliderValueChanged(1, 30.5);
        ASSERT_EQ(viewer->openGL.state, ViewerChartFamilies::kBXWindowContext);
        GLContextRecord* const context = viewer->openGL.context;
        viewer->ImmediateActionSliderValueChanged(1, 31.5);
        EXPECT_EQ(viewer->openGL.context, context);
        ending();
        EXPECT_EQ(viewer->openGL.state, 0);
        EXPECT_EQ(viewer->openGL.context, nullptr);
    }
}

}  // namespace
