// The viewer's OpenGL context: offscreen buffers reduced above 2047 pixels and stretched
// back, the window context's centred area and reuse, the clip guard in every state, the
// copy's opacity and white key, the null port, and failures logged by name and step.
#include "charts/opengl3d/tests/ThreeDTestSupport.h"

#include "graphics/port/tests/PortDrawingFixture.h"
#include "platform/draw/QuickDraw.h"
#include "platform/gl/GLContext.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/SourceFolder.h"

#include <GL/gl.h>
#include <cairo.h>

#include <cmath>
#include <string>

namespace {

class OpenGLContextTest : public ThreeDChartTest {
protected:
    void SetUp() override
    {
        ThreeDChartTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Context", {{"a", kBXSubNumbers, {"1", "2"}}}));
    }
    // The pane (page pixels) with the global offset and the clip the drawers pass.
    void Pane(int32_t width, int32_t height, int32_t dx = 0, int32_t dy = 0)
    {
        viewer->chart.frame = longRect{0, height, 0, width};
        viewer->drawing.globalOffset[0] = dx;
        viewer->drawing.globalOffset[1] = dy;
    }
    longRect wide{-20000, 20000, -20000, 20000};
};

TEST_F(OpenGLContextTest, OffscreenBuffersAreReducedFrom2048PixelsAndStretchedBackByTheCopy)
{
    struct Case {
        int32_t width, height, bufferWidth, bufferHeight;
    };
    const Case cases[] = {{3000, 500, 2047, 500}, {2047, 300, 2047, 300}, {2048, 300, 2047, 300}, {200, 2500, 200, 2047}};
    viewer->drawing.renderingOutput = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        Pane(c.width, c.height);
        ASSERT_EQ(viewer->CheckIfWeNeedToInitializeContext(2, &wide), 1) << ReadLog();
        EXPECT_EQ(viewer->openGL.state, 2);
        int32_t w = 0, h = 0;
        GLGetOffscreenSize(viewer->openGL.context, &w, &h);
        EXPECT_EQ(w, c.bufferWidth);
        EXPECT_EQ(h, c.bufferHeight);
        EXPECT_EQ(viewer->openGL.offscreenBounds.right - viewer->openGL.offscreenBounds.left, c.bufferWidth);
        EXPECT_DOUBLE_EQ(viewer->openGL.reduction[0], c.width > 2047 ? c.width / 2047.0 : 1.0);
        EXPECT_DOUBLE_EQ(viewer->openGL.reduction[1], c.height > 2047 ? c.height / 2047.0 : 1.0);
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[2], c.bufferWidth);
        EXPECT_EQ(viewport[3], c.bufferHeight);
        EXPECT_EQ(viewer->DeleteBXContext(), 1);
    }
    // The reduced drawing fills the whole pane again: the buffer's right half is red.
    Pane(3000, 500);
    ASSERT_EQ(viewer->CheckIfWeNeedToInitializeContext(2, &wide), 1);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(1024, 0, 1023, 500);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    {
        PortDrawing page(3000, 500, true);
        viewer->CopyOffscreenWorldIntoPortAndKillContextAndOffScreen(&viewer->chart.frame, page.port);
        page.port->FlushPort();
        CGContextFlush(page.context);
        EXPECT_EQ(Rgb(ProbePortPixel(page.port->GetOffscreenGWorld(), 2990, 250)), 0xFF0000u);
        EXPECT_EQ(Rgb(ProbePortPixel(page.port->GetOffscreenGWorld(), 1600, 250)), 0xFF0000u);
        EXPECT_EQ(Rgb(ProbePortPixel(page.port->GetOffscreenGWorld(), 1400, 250)), 0x0000FFu);
    }
    EXPECT_EQ(viewer->openGL.state, 0);
    EXPECT_EQ(viewer->openGL.context, nullptr);
    EXPECT_EQ(viewer->openGL.offscreen, nullptr);
}

TEST_F(OpenGLContextTest, AWindowContextDrawsACentredReducedAreaAndIsKeptUntilAnOffscreenBuild)
{
    // 4000 x 1000 shrinks to 2047 x 511 about its centre: (976, 244) to (3023, 755), moved
    // into the window by the offset.
    Pane(4000, 1000, -900, -200);
    ASSERT_EQ(viewer->CheckIfWeNeedToInitializeContext(1, &wide), 1) << ReadLog();
    EXPECT_EQ(viewer->openGL.state, 1);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 0);
    EXPECT_EQ(viewport[2], 2047);
    EXPECT_EQ(viewport[3], 511);
    GLContextRecord* first = viewer->openGL.context;
    ASSERT_EQ(viewer->CheckIfWeNeedToInitializeContext(1, &wide), 1);
    EXPECT_EQ(viewer->openGL.context, first);
    EXPECT_EQ(viewer->openGL.state, 1);
    // An offscreen build deletes the window context first.
    ASSERT_EQ(viewer->CheckIfWeNeedToInitializeContext(2, &wide), 1);
    EXPECT_EQ(viewer->openGL.state, 2);
    EXPECT_NE(viewer->openGL.offscreen, nullptr);
}

TEST_F(OpenGLContextTest, APaneClippedToFourPixelsDeletesTheContextAndAnswersZeroInEveryState)
{
    Pane(300, 200);
    longRect sliver{10, 14, 10, 300};
    for (int state : {0, 1, 2}) {
        SCOPED_TRACE(state);
        if (state) {
            ASSERT_EQ(viewer->CheckIfWeNeedToInitializeContext(state, &wide), 1);
        }
        ASSERT_EQ(viewer->openGL.state, state);
        for (int kind : {1, 2}) {
            EXPECT_EQ(viewer->CheckIfWeNeedToInitializeContext(kind, &sliver), 0);
            EXPECT_EQ(viewer->openGL.state, 0);
            EXPECT_EQ(viewer->openGL.context, nullptr);
            if (state) {
                ASSERT_EQ(viewer->CheckIfWeNeedToInitializeContext(state, &wide), 1);
            }
        }
        viewer->DeleteBXContext();
    }
    // Five pixels are enough.
    longRect five{10, 15, 10, 15};
    EXPECT_EQ(viewer->CheckIfWeNeedToInitializeContext(1, &five), 1);
}

TEST_F(OpenGLContextTest, TheCopyKeysWhiteOutAndGivesTheRestTheChartsThreeDOpacity)
{
    viewer->mirrors.opacities[4] = 0.8f;
    Pane(100, 100);
    ASSERT_EQ(viewer->CheckIfWeNeedToInitializeContext(2, &wide), 1);
    // The charts clear to a transparent white, which must still read as white.
    glClearColor(1, 1, 1, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 100, 50);  // the lower half, rows 50 to 99 of the pane
    glClearColor(1, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    PortDrawing page(100, 100, true);
    cairo_t* cr = cairo_create(GetPortSurface(page.port->GetOffscreenGWorld()));
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    viewer->CopyOffscreenWorldIntoPortAndKillContextAndOffScreen(&viewer->chart.frame, page.port);
    page.port->FlushPort();
    CGContextFlush(page.context);
    CGrafPtr world = page.port->GetOffscreenGWorld();
    (void)SnapshotPortToPNG(world, QuorelSourcePath("/build/opengl-copy-opacity.png").c_str());
    // Red at alpha 204 over blue; the white half is not drawn at all.
    const uint32_t red = Rgb(ProbePortPixel(world, 50, 75));
    EXPECT_NEAR(static_cast<int>(red >> 16), 204, 1);
    EXPECT_NEAR(static_cast<int>(red & 0xFF), 51, 1);
    EXPECT_EQ(Rgb(ProbePortPixel(world, 50, 25)), 0x0000FFu);
    EXPECT_EQ(viewer->openGL.state, 0);
}

TEST_F(OpenGLContextTest, ACopyWithoutAPortBeepsLogsAndStillDeletes)
{
    Pane(100, 100);
    ASSERT_EQ(viewer->CheckIfWeNeedToInitializeContext(2, &wide), 1);
    viewer->CopyOffscreenWorldIntoPortAndKillContextAndOffScreen(&viewer->chart.frame, nullptr);
    EXPECT_NE(ReadLog().find("@sd io89"), std::string::npos);
    EXPECT_EQ(viewer->openGL.state, 0);
    EXPECT_EQ(viewer->openGL.context, nullptr);
    EXPECT_EQ(viewer->openGL.offscreen, nullptr);
    EXPECT_EQ(viewer->DeleteBXContext(), 0);
}

TEST_F(OpenGLContextTest, AFailedStepLogsItsErrorByNameAndItsTag)
{
    // A pane without width has no buffer: the build logs it and leaves nothing behind.
    viewer->drawing.renderingOutput = 1;
    Pane(0, 100);
    EXPECT_EQ(viewer->CheckIfWeNeedToInitializeContext(2, &wide), 0);
    EXPECT_EQ(viewer->openGL.state, 0);
    EXPECT_EQ(viewer->openGL.context, nullptr);
    EXPECT_EQ(viewer->openGL.offscreen, nullptr);
    EXPECT_NE(ReadLog().find("Offscreen mem err dfdd"), std::string::npos);
    // The platform's error by name, then the step.
    EXPECT_EQ(GLAttachOffscreen(nullptr, 10, 10), 0);
    EXPECT_EQ(viewer->ReturnZeroReportAGLError(17), 0);
    const std::string log = ReadLog();
    const size_t name = log.find("AGL_BAD_CONTEXT");
    ASSERT_NE(name, std::string::npos) << log;
    const size_t step = log.find("Called in by: ", name);
    ASSERT_NE(step, std::string::npos) << log;
    EXPECT_NE(log.find("17", step), std::string::npos) << log;
    EXPECT_EQ(viewer->ReturnZeroReportAGLError(3), 0);
    EXPECT_NE(ReadLog().find("AGL_NO_ERROR"), std::string::npos);
}

}  // namespace
