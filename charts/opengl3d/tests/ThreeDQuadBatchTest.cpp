// The vertex-array batch of the 3-D scatter charts against the immediate-mode boxes it
// replaces: the same pixels, bit for bit, for plain, selected, overlapping and coincident
// boxes and wall squares in a lit, rotated scene, also when a batch outgrows one draw; and
// the current colour and normal it leaves for the lines drawn after it.
#include "charts/opengl3d/ThreeDQuadBatch.h"
#include "charts/opengl3d/ThreeDScene.h"

#include "platform/gl/GLContext.h"
#include "tests/support/SoftwareGL.h"
#include "viewer/services/OpenGLPrimitives.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kSide = 96;

class ThreeDQuadBatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gl = std::make_unique<SoftwareGLContext>();
        if (!gl->Get()) GTEST_SKIP() << "no OpenGL: error " << gl->Error();
        ASSERT_EQ(GLAttachOffscreen(gl->Get(), kSide, kSide), 1);
    }
    // The scene drawn by `draw` in the charts' lit state, seen from elevation 30 and
    // azimuth 40 unless told otherwise, culling as told.
    std::vector<uint32_t> Drawn(const std::function<void()>& draw, double elevation = 30, double azimuth = 40,
                                GLenum frontFace = GL_CCW, GLenum culled = GL_BACK)
    {
        glViewport(0, 0, kSide, kSide);
        BeginTheLitThreeDScene();
        glFrontFace(frontFace);
        glCullFace(culled);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-1, 1, -1, 1, -10, 10);
        glRotated(elevation, 1, 0, 0);
        glRotated(azimuth, 0, 1, 0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        draw();
        glFinish();
        std::vector<uint32_t> pixels(kSide * kSide);
        glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
    std::unique_ptr<SoftwareGLContext> gl;
};

struct Cube {
    double c[3], h, rgb[3];
    bool selected;
};

TEST_F(ThreeDQuadBatchTest, BatchedBoxesDrawTheImmediateModePixels)
{
    // Overlapping boxes, a coincident pair in two colours (the first drawn must win under
    // GL_LESS), selected boxes with their handles, a box through the near plane, odd
    // fractions that round differently in single precision.
    const std::vector<Cube> cubes = {
        {{0, 0, 0}, 0.3, {0.8, 0.1, 0.1}, false},
        {{0.1, 0.1, 0.1}, 0.25, {0.1, 0.8, 0.1}, false},
        {{-0.5, 0.4, 0.2}, 0.15, {0.2, 0.3, 0.9}, false},
        {{-0.5, 0.4, 0.2}, 0.15, {0.9, 0.9, 0.1}, false},
        {{0.5, -0.5, -0.3}, 0.2, {0.4, 0.4, 0.4}, true},
        {{-0.4, -0.45, 0.5}, 0.1, {1.0 / 3, 2.0 / 7, 5.0 / 9}, true},
        {{0.7, 0.6, 9.95}, 0.2, {0.0, 0.6, 0.6}, false},
    };
    const double mark[3] = {1, 0, 0};
    const std::vector<uint32_t> immediate = Drawn([&] {
        for (const Cube& k : cubes) {
            if (k.selected)
                DrawBoxOpenGLSelected(k.c[0], k.c[1], k.c[2], k.h, k.h, k.h, k.rgb[0], k.rgb[1], k.rgb[2], mark[0],
                                      mark[1], mark[2]);
            else DrawBoxOpenGL(k.c[0], k.c[1], k.c[2], k.h, k.h, k.h, k.rgb[0], k.rgb[1], k.rgb[2]);
        }
        // A wall square in the last box's colour after the boxes.
        glBegin(GL_QUADS);
        glNormal3d(0, 1, 0);
        glVertex3d(-0.2, -0.5, -0.2);
        glVertex3d(0.2, -0.5, -0.2);
        glVertex3d(0.2, -0.5, 0.2);
        glVertex3d(-0.2, -0.5, 0.2);
        glEnd();
    });
    // In one batch (array draws), and flushed after every box as the vector form does
    // (small batches go out in immediate mode).
    for (const bool eachBox : {false, true}) {
        const std::vector<uint32_t> batched = Drawn([&] {
            ThreeDQuadBatch quads;
            for (const Cube& k : cubes) {
                if (k.selected)
                    quads.SelectedBox(k.c[0], k.c[1], k.c[2], k.h, k.h, k.h, k.rgb[0], k.rgb[1], k.rgb[2], mark[0],
                                      mark[1], mark[2]);
                else quads.Box(k.c[0], k.c[1], k.c[2], k.h, k.h, k.h, k.rgb[0], k.rgb[1], k.rgb[2]);
                if (eachBox) quads.Flush();
            }
            quads.Normal(0, 1, 0);
            quads.Vertex(-0.2, -0.5, -0.2);
            quads.Vertex(0.2, -0.5, -0.2);
            quads.Vertex(0.2, -0.5, 0.2);
            quads.Vertex(-0.2, -0.5, 0.2);
        });
        long inked = 0, differing = 0;
        for (size_t i = 0; i < immediate.size(); ++i) {
            inked += immediate[i] != immediate[0];
            differing += immediate[i] != batched[i];
        }
        EXPECT_GT(inked, kSide * kSide / 10);
        EXPECT_EQ(differing, 0) << eachBox;
    }
}

// The faces the batch leaves out before sending are those the culling would drop, in either
// winding and culled side, also where faces lie edge-on or nearly so and for boxes cut by
// the window's edge or the near plane, and flat boxes.
TEST_F(ThreeDQuadBatchTest, LeavingOutCulledFacesKeepsThePixelsInEveryView)
{
    const std::vector<Cube> cubes = {
        {{0, 0, 0}, 0.3, {0.8, 0.1, 0.1}, false},     {{0.35, 0.3, 0.2}, 0.2, {0.1, 0.8, 0.1}, true},
        {{-0.6, -0.5, 0.3}, 0.004, {0.2, 0.2, 0.9}, false}, {{0.95, -0.2, 0}, 0.15, {0.9, 0.6, 0.1}, false},
        {{-0.3, 0.6, 9.9}, 0.2, {0.0, 0.6, 0.6}, false},
    };
    struct View {
        double elevation, azimuth;
        GLenum frontFace, culled;
    };
    const View views[] = {
        {30, 40, GL_CCW, GL_BACK}, {0, 0, GL_CCW, GL_BACK},      {90, 0, GL_CW, GL_BACK},     {0, 90, GL_CCW, GL_FRONT},
        {1e-4, 45, GL_CW, GL_FRONT}, {-60, 200, GL_CCW, GL_BACK}, {45, 1e-3, GL_CCW, GL_BACK},
    };
    auto flat = [](auto&& box) { box(-0.2, -0.6, -0.2, 0.4, 0.001, 0.3); };
    for (const View& view : views) {
        const std::vector<uint32_t> immediate = Drawn(
            [&] {
                for (const Cube& k : cubes) {
                    if (k.selected)
                        DrawBoxOpenGLSelected(k.c[0], k.c[1], k.c[2], k.h, k.h, k.h, k.rgb[0], k.rgb[1], k.rgb[2], 1, 0, 0);
                    else DrawBoxOpenGL(k.c[0], k.c[1], k.c[2], k.h, k.h, k.h, k.rgb[0], k.rgb[1], k.rgb[2]);
                }
                flat([](double x, double y, double z, double hx, double hy, double hz) {
                    DrawBoxOpenGL(x, y, z, hx, hy, hz, 0.5, 0.5, 0.5);
                });
            },
            view.elevation, view.azimuth, view.frontFace, view.culled);
        const std::vector<uint32_t> batched = Drawn(
            [&] {
                ThreeDQuadBatch quads;
                for (const Cube& k : cubes) {
                    if (k.selected)
                        quads.SelectedBox(k.c[0], k.c[1], k.c[2], k.h, k.h, k.h, k.rgb[0], k.rgb[1], k.rgb[2], 1, 0, 0);
                    else quads.Box(k.c[0], k.c[1], k.c[2], k.h, k.h, k.h, k.rgb[0], k.rgb[1], k.rgb[2]);
                }
                flat([&](double x, double y, double z, double hx, double hy, double hz) {
                    quads.Box(x, y, z, hx, hy, hz, 0.5, 0.5, 0.5);
                });
            },
            view.elevation, view.azimuth, view.frontFace, view.culled);
        long inked = 0, differing = 0;
        for (size_t i = 0; i < immediate.size(); ++i) {
            inked += immediate[i] != immediate[0];
            differing += immediate[i] != batched[i];
        }
        EXPECT_GT(inked, kSide * kSide / 20) << view.elevation << " " << view.azimuth;
        EXPECT_EQ(differing, 0) << view.elevation << " " << view.azimuth << " " << view.frontFace << " " << view.culled;
    }
}

// More boxes than one draw takes, ten coincident stacks of them in changing colours: the
// first box of each stack wins the depth ties, so the draws must keep the boxes' order.
// Faces of different boxes that are merely coplanar tie on depths rounded in the
// rasteriser's own way: there a few pixels may differ (3 of these 9,216; quads sent as
// GL_QUADS arrays made 70).
TEST_F(ThreeDQuadBatchTest, ABatchLargerThanOneDrawKeepsItsOrder)
{
    const int n = 5000;
    auto colour = [](int i, int k) { return ((i * (k + 3)) % 11) / 10.0; };
    auto stacks = [&](auto&& box) {
        for (int i = 0; i < n; ++i) box(-0.7 + 0.35 * (i % 5), -0.3 + 0.6 * (i % 10 / 5), 0, 0.1, colour(i, 0), colour(i, 1), colour(i, 2));
    };
    const std::vector<uint32_t> immediate = Drawn([&] {
        stacks([](double x, double y, double z, double h, double r, double g, double b) { DrawBoxOpenGL(x, y, z, h, h, h, r, g, b); });
    });
    const std::vector<uint32_t> batched = Drawn([&] {
        ThreeDQuadBatch quads;
        stacks([&](double x, double y, double z, double h, double r, double g, double b) { quads.Box(x, y, z, h, h, h, r, g, b); });
    });
    EXPECT_EQ(immediate, batched);
    // Coplanar front and back faces along a diagonal.
    auto place = [](int i) { return -0.8 + 1.6 * i / 100; };
    const std::vector<uint32_t> diagonalImmediate = Drawn([&] {
        for (int i = 0; i < 100; ++i) DrawBoxOpenGL(place(i), place(i), 0, 0.05, 0.05, 0.05, (i % 7) / 6.0, (i % 3) / 2.0, 0.5);
    });
    const std::vector<uint32_t> diagonalBatched = Drawn([&] {
        ThreeDQuadBatch quads;
        for (int i = 0; i < 100; ++i) quads.Box(place(i), place(i), 0, 0.05, 0.05, 0.05, (i % 7) / 6.0, (i % 3) / 2.0, 0.5);
    });
    long differing = 0;
    for (size_t i = 0; i < diagonalImmediate.size(); ++i) differing += diagonalImmediate[i] != diagonalBatched[i];
    EXPECT_LE(differing, 10);
}

// What follows a flush (a vector's line, a drop line, an arrow) takes the last quad's
// colour and normal, as after immediate mode; an empty batch changes nothing.
TEST_F(ThreeDQuadBatchTest, AFlushLeavesTheLastColourAndNormalCurrent)
{
    glColor3d(0.25, 0.5, 0.75);
    glNormal3d(0, 0, 1);
    {
        ThreeDQuadBatch unused;
    }
    GLfloat colour[4] = {}, normal[3] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[0], 0.25f);
    EXPECT_FLOAT_EQ(colour[2], 0.75f);
    ThreeDQuadBatch quads;
    quads.SelectedBox(0, 0, 0, 0.1, 0.1, 0.1, 0.2, 0.4, 0.6, 1, 0, 0.5);
    quads.Flush();
    glGetFloatv(GL_CURRENT_COLOR, colour);
    glGetFloatv(GL_CURRENT_NORMAL, normal);
    EXPECT_FLOAT_EQ(colour[0], 1);
    EXPECT_FLOAT_EQ(colour[1], 0);
    EXPECT_FLOAT_EQ(colour[2], 0.5f);
    EXPECT_FLOAT_EQ(colour[3], 1);
    // The shared box's last face faces -z.
    EXPECT_FLOAT_EQ(normal[2], -1);
}

}  // namespace
