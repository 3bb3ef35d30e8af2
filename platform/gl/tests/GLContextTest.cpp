// Offscreen OpenGL on the software rasteriser, read back into an offscreen world.
#include "platform/draw/QuickDraw.h"
#include "platform/gl/GLContext.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/SoftwareGL.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Mesa's software rasteriser keeps the buffers of immediate and feedback mode past the end
// of the context: drawing tests do not count them (DriverAllocationsIgnored). Context
// creation, framebuffers and read-back stay checked by the other tests.
class GLContextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gl_ = std::make_unique<SoftwareGLContext>();
        context_ = gl_->Get();
        if (!context_) GTEST_SKIP() << "no OpenGL: error " << gl_->Error();
    }
    void TearDown() override { gl_.reset(); }
    std::unique_ptr<SoftwareGLContext> gl_;
    GLContextRef context_ = nullptr;
};

TEST_F(GLContextTest, ATriangleArrivesInTheGWorldTopRowFirst)
{
    DriverAllocationsIgnored ignored;
    ASSERT_EQ(GLAttachOffscreen(context_, 64, 64), 1);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 64, 0, 64, -1, 1);  // y up: row 0 of OpenGL is the bottom
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glBegin(GL_TRIANGLES);
    glColor3f(1, 0, 0);
    glVertex2f(0, 0);
    glVertex2f(64, 0);
    glVertex2f(0, 32);  // covers the bottom-left corner only
    glEnd();
    glColor3f(0, 0, 1);
    glRectf(48, 56, 64, 64);  // the top-right corner
    ASSERT_EQ(GLFinish(context_), 1);

    GWorldPtr world = nullptr;
    Rect bounds{0, 0, 64, 64};
    ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
    ASSERT_EQ(GLReadIntoGWorld(context_, world), 1);
    EXPECT_EQ(ProbePortPixel(world, 2, 61), 0xFFFF0000u);   // bottom left: red
    EXPECT_EQ(ProbePortPixel(world, 60, 2), 0xFF0000FFu);   // top right: blue
    EXPECT_EQ(ProbePortPixel(world, 2, 2), 0xFFFFFFFFu);    // top left: background
    EXPECT_EQ(ProbePortPixel(world, 60, 61), 0xFFFFFFFFu);  // bottom right: background
    DisposeGWorld(world);
}

TEST_F(GLContextTest, AnOpaqueReadTakesTheColourWhateverAlphaTheDrawingLeft)
{
    ASSERT_EQ(GLAttachOffscreen(context_, 8, 8), 1);
    glClearColor(1, 1, 1, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    GWorldPtr world = nullptr;
    Rect bounds{0, 0, 8, 8};
    ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
    ASSERT_EQ(GLReadIntoGWorld(context_, world), 1);
    EXPECT_EQ(ProbePortPixel(world, 4, 4) >> 24, 0u);  // premultiplied: transparent
    ASSERT_EQ(GLReadIntoGWorldOpaque(context_, world), 1);
    EXPECT_EQ(ProbePortPixel(world, 4, 4), 0xFFFFFFFFu);
    DisposeGWorld(world);
    // Each component in its place, in frames of other sizes read one after another (the
    // read-back storage is kept from frame to frame).
    struct Case {
        int16_t width, height;
        float rgba[4];
        uint32_t opaque;
    };
    const Case cases[] = {{16, 4, {0.2f, 0.4f, 0.6f, 0.5f}, 0xFF336699u},
                          {4, 12, {1, 0, 0.8f, 0}, 0xFFFF00CCu},
                          {16, 4, {0, 0.2f, 1, 1}, 0xFF0033FFu}};
    for (const Case& k : cases) {
        ASSERT_EQ(GLAttachOffscreen(context_, k.width, k.height), 1);
        glClearColor(k.rgba[0], k.rgba[1], k.rgba[2], k.rgba[3]);
        glClear(GL_COLOR_BUFFER_BIT);
        Rect frame{0, 0, k.height, k.width};
        ASSERT_EQ(NewGWorld(&world, 32, &frame, nullptr, nullptr, 0), noErr);
        ASSERT_EQ(GLReadIntoGWorldOpaque(context_, world), 1);
        EXPECT_EQ(ProbePortPixel(world, 0, 0), k.opaque);
        EXPECT_EQ(ProbePortPixel(world, k.width - 1, k.height - 1), k.opaque);
        DisposeGWorld(world);
    }
}

TEST_F(GLContextTest, FeedbackModeReturnsTheProjectedVertices)
{
    DriverAllocationsIgnored ignored;
    ASSERT_EQ(GLAttachOffscreen(context_, 100, 100), 1);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-100, 100, -100, 100, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    GLfloat buffer[64];
    glFeedbackBuffer(64, GL_2D, buffer);
    glRenderMode(GL_FEEDBACK);
    glBegin(GL_POINTS);
    glVertex2f(0, 0);
    glVertex2f(50, -100);
    glEnd();
    GLint values = glRenderMode(GL_RENDER);
    ASSERT_EQ(values, 6);
    EXPECT_EQ(buffer[0], GL_POINT_TOKEN);
    EXPECT_FLOAT_EQ(buffer[1], 50);  // the centre of the 100-pixel viewport
    EXPECT_FLOAT_EQ(buffer[2], 50);
    EXPECT_EQ(buffer[3], GL_POINT_TOKEN);
    EXPECT_FLOAT_EQ(buffer[4], 75);
    EXPECT_FLOAT_EQ(buffer[5], 0);
}

TEST_F(GLContextTest, QuadricsLink)
{
    // The charts' spheres and cylinders come from the GLU of the same OpenGL.
    GLUquadric* quadric = gluNewQuadric();
    ASSERT_NE(quadric, nullptr);
    gluQuadricNormals(quadric, GLU_SMOOTH);
    gluDeleteQuadric(quadric);
}

TEST_F(GLContextTest, OversizedAndBadRequestsFailWithTheirErrorNumbers)
{
    EXPECT_EQ(GLAttachOffscreen(context_, 4096, 64), 0);
    EXPECT_EQ(GLGetError(), AGL_BAD_VALUE);
    EXPECT_EQ(GLGetError(), AGL_NO_ERROR);  // reading clears it
    EXPECT_EQ(GLAttachOffscreen(context_, 2047, 1), 1);
    EXPECT_EQ(GLAttachOffscreen(context_, 0, 10), 0);
    EXPECT_EQ(GLGetError(), AGL_BAD_VALUE);
    EXPECT_EQ(GLAttachOffscreen(nullptr, 10, 10), 0);
    EXPECT_EQ(GLGetError(), AGL_BAD_CONTEXT);
    EXPECT_EQ(GLCreateContext(7), nullptr);
    EXPECT_EQ(GLGetError(), AGL_BAD_VALUE);
    EXPECT_STREQ(GLErrorName(AGL_BAD_VALUE), "AGL_BAD_VALUE");
    EXPECT_STREQ(GLErrorName(AGL_NO_ERROR), "AGL_NO_ERROR");
    EXPECT_STREQ(GLErrorName(AGL_BAD_ALLOC), "AGL_BAD_ALLOC");
    EXPECT_EQ(GLErrorName(10017), nullptr);
    EXPECT_EQ(GLErrorName(-1), nullptr);
}

TEST_F(GLContextTest, AWindowContextPutsItsFrameIntoThePort)
{
    GLContextRef window = GLCreateContext(kGLContextInWindow);
    ASSERT_NE(window, nullptr);
    GWorldPtr port = nullptr;
    Rect bounds{0, 0, 40, 40};
    ASSERT_EQ(NewGWorld(&port, 32, &bounds, nullptr, nullptr, 0), noErr);
    Rect buffer{10, 20, 30, 40};  // 20 x 20 at (20, 10)
    ASSERT_EQ(GLSetDrawable(window, port, &buffer), 1);
    int32_t w = 0, h = 0;
    GLGetOffscreenSize(window, &w, &h);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 20);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_EQ(GLFinish(window), 1);
    EXPECT_EQ(ProbePortPixel(port, 25, 15), 0xFF00FF00u);
    EXPECT_NE(ProbePortPixel(port, 5, 5), 0xFF00FF00u);
    GLDestroyContext(window);
    DisposeGWorld(port);
}

}  // namespace

// The cases of a program share its process: the software set-up leaves the environment as
// it found it, a variable that was set keeping its value and one that was not staying unset.
TEST(SoftwareGLContextTest, PutsTheEnvironmentBackAsItFoundIt)
{
    const char* kept = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    const std::string before = kept ? kept : "";
    const bool wasSet = kept != nullptr;
    setenv("LP_NUM_THREADS", "3", 1);
    unsetenv("EGL_PLATFORM");
    {
        SoftwareGLContext gl;
        EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "0");
        EXPECT_STREQ(std::getenv("EGL_PLATFORM"), "surfaceless");
    }
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "3");
    EXPECT_EQ(std::getenv("EGL_PLATFORM"), nullptr);
    EXPECT_EQ(std::getenv("LIBGL_ALWAYS_SOFTWARE") != nullptr, wasSet);
    if (wasSet) EXPECT_EQ(std::getenv("LIBGL_ALWAYS_SOFTWARE"), before);
    unsetenv("LP_NUM_THREADS");
}
