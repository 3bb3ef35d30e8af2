// The OpenGL primitives under an offscreen context: the faces, normals and vertices of a box,
// the 42 quads and two colour calls of a selected box, the line width against page scales
// and the implementation's range, and the sphere that makes no call without a quadric.
//
// The GL entry points the primitives call are recorded by a shim: this program defines them
// itself, notes each call while recording and hands it on to the driver's.
#include "viewer/services/OpenGLPrimitives.h"

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "platform/draw/QuickDraw.h"
#include "platform/gl/GLContext.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/SoftwareGL.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <dlfcn.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

struct GLCall {
    std::string name;
    std::vector<double> arguments;
};
bool recording = false;
std::vector<GLCall>& Calls()
{
    static std::vector<GLCall> calls;
    return calls;
}
void Note(const char* name, std::vector<double> arguments)
{
    if (recording) Calls().push_back({name, std::move(arguments)});
}
template <class F>
F Next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
long Count(const char* name)
{
    long n = 0;
    for (const GLCall& c : Calls()) n += c.name == name;
    return n;
}
const GLCall* First(const char* name, size_t skip = 0)
{
    for (const GLCall& c : Calls())
        if (c.name == name && skip-- == 0) return &c;
    return nullptr;
}

} // namespace

extern "C" {
void glColor3d(GLdouble r, GLdouble g, GLdouble b)
{
    Note("glColor3d", {r, g, b});
    static auto next = Next<void (*)(GLdouble, GLdouble, GLdouble)>("glColor3d");
    next(r, g, b);
}
void glNormal3d(GLdouble x, GLdouble y, GLdouble z)
{
    Note("glNormal3d", {x, y, z});
    static auto next = Next<void (*)(GLdouble, GLdouble, GLdouble)>("glNormal3d");
    next(x, y, z);
}
void glVertex3d(GLdouble x, GLdouble y, GLdouble z)
{
    Note("glVertex3d", {x, y, z});
    static auto next = Next<void (*)(GLdouble, GLdouble, GLdouble)>("glVertex3d");
    next(x, y, z);
}
void glBegin(GLenum mode)
{
    Note("glBegin", {static_cast<double>(mode)});
    static auto next = Next<void (*)(GLenum)>("glBegin");
    next(mode);
}
void glEnd()
{
    Note("glEnd", {});
    static auto next = Next<void (*)()>("glEnd");
    next();
}
void glLineWidth(GLfloat width)
{
    Note("glLineWidth", {width});
    static auto next = Next<void (*)(GLfloat)>("glLineWidth");
    next(width);
}
void gluSphere(GLUquadric* quadric, GLdouble radius, GLint slices, GLint stacks)
{
    Note("gluSphere", {radius, static_cast<double>(slices), static_cast<double>(stacks)});
    static auto next = Next<void (*)(GLUquadric*, GLdouble, GLint, GLint)>("gluSphere");
    next(quadric, radius, slices, stacks);
}
void gluQuadricDrawStyle(GLUquadric* quadric, GLenum style)
{
    Note("gluQuadricDrawStyle", {static_cast<double>(style)});
    static auto next = Next<void (*)(GLUquadric*, GLenum)>("gluQuadricDrawStyle");
    next(quadric, style);
}
}

namespace {

class OpenGLPrimitivesTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        gl = std::make_unique<SoftwareGLContext>();
        context = gl->Get();
        if (!context) GTEST_SKIP() << "no OpenGL: error " << gl->Error();
        ASSERT_EQ(GLAttachOffscreen(context, 64, 64), 1);
        Calls().clear();
    }
    void TearDown() override
    {
        recording = false;
        if (viewer && viewer->quadric) {
            gluDeleteQuadric(viewer->quadric);
            viewer->quadric = nullptr;
        }
        gl.reset();
        context = nullptr;
        HeadlessViewerLayersTest::TearDown();
    }
    static void Expect(const GLCall* call, std::vector<double> values)
    {
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->arguments, values) << call->name;
    }
    // Mesa's software rasteriser keeps buffers of immediate mode past the context's end;
    // they belong to the driver.
    DriverAllocationsIgnored ignored;
    std::unique_ptr<SoftwareGLContext> gl;
    GLContextRef context = nullptr;
};

TEST_F(OpenGLPrimitivesTest, ABoxStartsOnItsHighXFaceWithAnInwardNormal)
{
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 40, 0, 40, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    recording = true;
    DrawBoxOpenGL(10, 20, 30, 1, 2, 4, 1, 0, 0);
    recording = false;
    EXPECT_EQ(Count("glColor3d"), 1);
    EXPECT_EQ(Count("glBegin"), 6);
    EXPECT_EQ(Count("glEnd"), 6);
    EXPECT_EQ(Count("glNormal3d"), 6);
    EXPECT_EQ(Count("glVertex3d"), 24);
    Expect(First("glBegin"), {GL_QUADS});
    Expect(First("glNormal3d"), {-1, 0, 0});
    Expect(First("glVertex3d"), {11, 18, 26});
    Expect(First("glNormal3d", 5), {0, 0, -1});
    Expect(First("glVertex3d", 20), {9, 22, 34});
    // Each face's vertices turn counter-clockwise seen from inside: the quad's normal by
    // the right-hand rule points with the given, inward normal.
    for (size_t f = 0; f < 6; ++f) {
        const auto& a = First("glVertex3d", 4 * f)->arguments;
        const auto& b = First("glVertex3d", 4 * f + 1)->arguments;
        const auto& c = First("glVertex3d", 4 * f + 2)->arguments;
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {c[0] - b[0], c[1] - b[1], c[2] - b[2]};
        const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        const auto& given = First("glNormal3d", f)->arguments;
        EXPECT_GT(n[0] * given[0] + n[1] * given[1] + n[2] * given[2], 0) << f;
    }
    // The box reaches the framebuffer: red where it lies, white beside it.
    glFinish();
    GWorldPtr world = nullptr;
    Rect bounds{0, 0, 64, 64};
    ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
    ASSERT_EQ(GLReadIntoGWorld(context, world), 1);
    const uint32_t inside = ProbePortPixel(world, 16, 64 - 32), outside = ProbePortPixel(world, 40, 10);
    SnapshotPortToPNG(world, "opengl_box.png");
    DisposeGWorld(world);
    EXPECT_EQ(inside & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(outside & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(OpenGLPrimitivesTest, ASelectedBoxIs42QuadsWithTwoColourCalls)
{
    recording = true;
    DrawBoxOpenGLSelected(10, 20, 30, 1, 2, 4, 0.2, 0.4, 0.6, 1, 1, 0);
    recording = false;
    EXPECT_EQ(Count("glBegin"), 42);
    EXPECT_EQ(Count("glColor3d"), 2);
    Expect(First("glColor3d"), {0.2, 0.4, 0.6});
    Expect(First("glColor3d", 1), {1, 1, 0});
    // The first mark: centred on (11, 20, 30), half-extents (0.5, 1, 2), x from 10.5 to 11.5.
    Expect(First("glVertex3d", 24), {11.5, 19, 28});
    Expect(First("glVertex3d", 28), {10.5, 21, 28});
    // The second colour call comes after the box's six quads, before the first mark.
    size_t colour = 0, begins = 0;
    for (const GLCall& c : Calls()) {
        if (c.name == "glBegin") ++begins;
        if (c.name == "glColor3d" && ++colour == 2) break;
    }
    EXPECT_EQ(begins, 6u);
}

TEST_F(OpenGLPrimitivesTest, TheLineWidthFollowsThePageScaleWithinTheImplementationsRange)
{
    GLfloat range[2];
    glGetFloatv(GL_LINE_WIDTH_RANGE, range);
    ASSERT_GT(range[1], 4.0f);
    struct Case {
        int item;       // the scale pop-up's item: 7 is 50 %, 19 is 150 %, 0 no scale
        double scale;
        int width;
        GLfloat expected;
    } cases[] = {
        {13, 1.0, 0, 1.0f}, {13, 1.0, -3, 1.0f}, {7, 0.5, 1, 1.0f}, {19, 1.5, 3, 4.0f},
        {0, 0.0, 2, 2.0f},  {13, 1.0, 100000, range[1]},
    };
    for (const Case& c : cases) {
        SetBevelButtonMenuValue(viewer->controls.magnification, static_cast<MenuItemIndex>(c.item));
        ASSERT_DOUBLE_EQ(viewer->GetImageWellScaling(), c.scale) << c.item;
        viewer->BXglSetLineWidth(c.width);
        GLfloat width = 0;
        glGetFloatv(GL_LINE_WIDTH, &width);
        EXPECT_EQ(width, std::max(c.expected, range[0])) << c.width << " at " << c.scale;
    }
}

TEST_F(OpenGLPrimitivesTest, TheWireSphereNeedsTheViewersQuadric)
{
    recording = true;
    viewer->OPENGL_WireSphere(2, 20, 10);
    recording = false;
    EXPECT_TRUE(Calls().empty());

    viewer->quadric = gluNewQuadric();
    ASSERT_NE(viewer->quadric, nullptr);
    recording = true;
    viewer->OPENGL_WireSphere(2, 20, 10);
    recording = false;
    Expect(First("gluQuadricDrawStyle"), {GLU_LINE});
    Expect(First("gluSphere"), {2, 20, 10});
}

} // namespace
