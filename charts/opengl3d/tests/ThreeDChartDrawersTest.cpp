// The OpenGL charts' drawers: the entries' tags without a viewer, the surface matrix's
// hints on screen and its print path, and no context left alive after any drawing.
#include "charts/opengl3d/tests/ThreeDTestSupport.h"

#include "charts/opengl3d/ThreeDCharts.h"
#include "viewer/records/ChartTypeTable.h"

#include <cairo.h>

#include <string>

namespace {

class ThreeDChartDrawersTest : public ThreeDChartTest {};

TEST_F(ThreeDChartDrawersTest, EntriesWithoutAViewerLogTheirTags)
{
    ChartTypeRowOf(bx3DScatterID)->screen(32, 0, nullptr, 0);
    ChartTypeRowOf(bx3DSpinningScatterID)->screen(32, 0, nullptr, 0);
    ChartTypeRowOf(bx3DHistogramID)->screen(32, 0, nullptr, 0);
    ThreedSurfaceNewModelEntry(32, 0, nullptr, 0);
    const std::string log = ReadLog();
    for (const char* tag : {"@ ajlsdfhlasdfhlsdhlhlsfiuqeiru9874568v nmu708m", "@ LLLK676769jkasn UIWR",
                            "@ maltsdnioertunNNs5012546Gh", "@ dfgdfgghjASDASDASDe45f546grtd"})
        EXPECT_NE(log.find(tag), std::string::npos) << tag;
}

TEST_F(ThreeDChartDrawersTest, TheSurfaceMatrixDrawerChecksItsSelectionAndLeavesNoContext)
{
    ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Surface", {ThreeDNumbers("a", {"1"}), ThreeDNumbers("b", {"2"})}));
    // The surface matrix has no chart button: the lists live in a button's memory, and
    // the chart type is set over it.
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, 7), 1);
    viewer->chart.chartType = bxContour3DID;
    viewer->chart.paletteLayout = 3;
    // One variable: the insufficient-selections hint.
    ASSERT_EQ(SetSelectionLists(viewer, {{0}}), 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(Posted("Bx_InsufficientSelections_3-D Contour Matrix (3-D Surface)"));
    EXPECT_EQ(viewer->openGL.state, 0);
    // Two variables over one object: too few objects on screen; printed, the core runs.
    ASSERT_EQ(SetSelectionLists(viewer, {{0, 1}}), 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(Posted("DrawInsufficientObjectsMessage"));
    EXPECT_EQ(viewer->openGL.state, 0);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 300, 300);
    EXPECT_EQ(RunThePrintPass(viewer, image, 300, 300), 1);
    cairo_surface_destroy(image);
    EXPECT_EQ(viewer->openGL.state, 0);
}

}  // namespace
