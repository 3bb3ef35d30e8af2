// The hidden boxes of the 3-D scatters: a dense cloud drawn without them gives the colour and
// depth of every pixel that drawing them all gives; which single boxes count as hidden; and
// the views and states in which none may be left out.
#include "charts/opengl3d/ThreeDHiddenBoxes.h"
#include "charts/opengl3d/ThreeDQuadBatch.h"
#include "charts/opengl3d/ThreeDScene.h"

#include "platform/gl/GLContext.h"
#include "tests/support/SoftwareGL.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hiddenboxestest {

// Not square: the window's x and y scales differ, as a chart pane's do.
constexpr int kWidth = 200, kHeight = 150;

struct Cube {
    double c[3], h, rgb[3];
    bool selected;
};

class ThreeDHiddenBoxesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gl = std::make_unique<SoftwareGLContext>();
        if (!gl->Get()) GTEST_SKIP() << "no OpenGL: error " << gl->Error();
        ASSERT_EQ(GLAttachOffscreen(gl->Get(), kWidth, kHeight), 1);
    }
    // The charts' lit, blended state, turned as the spinning scatter turns its scene.
    void BeginTheScene(double elevation = 30, double azimuth = 40)
    {
        glViewport(0, 0, kWidth, kHeight);
        BeginTheLitThreeDScene();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotated(-elevation, 1, 0, 0);
        glRotated(-azimuth, 0, 1, 0);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    struct Frame {
        std::vector<uint32_t> colour;
        std::vector<uint32_t> depth;
    };
    // The cubes (those `keep` accepts) and then a blended line through them.
    Frame Drawn(const std::vector<Cube>& cubes, const std::function<bool(const Cube&)>& keep, double elevation = 30,
                double azimuth = 40)
    {
        BeginTheScene(elevation, azimuth);
        {
            ThreeDQuadBatch quads;
            for (const Cube& k : cubes) {
                if (!keep(k)) continue;
                if (k.selected)
                    quads.SelectedBox(k.c[0], k.c[1], k.c[2], k.h, k.h, k.h, k.rgb[0], k.rgb[1], k.rgb[2], 1, 0, 0);
                else quads.Box(k.c[0], k.c[1], k.c[2], k.h, k.h, k.h, k.rgb[0], k.rgb[1], k.rgb[2]);
            }
        }
        glEnable(GL_LINE_SMOOTH);
        glColor4d(0.1, 0.2, 0.9, 0.6);
        glBegin(GL_LINES);
        glVertex3d(-0.6, -0.4, -0.5);
        glVertex3d(0.6, 0.5, 0.4);
        glEnd();
        glDisable(GL_LINE_SMOOTH);
        glFinish();
        Frame f{std::vector<uint32_t>(kWidth * kHeight), std::vector<uint32_t>(kWidth * kHeight)};
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, f.colour.data());
        glReadPixels(0, 0, kWidth, kHeight, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, f.depth.data());
        return f;
    }
    std::unique_ptr<SoftwareGLContext> gl;
};

std::vector<Cube> TheCloud(int n)
{
    uint32_t seed = 17;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1 << 24);
    };
    std::vector<Cube> cubes;
    for (int i = 0; i < n; ++i) {
        Cube k{{next() - 0.5, next() - 0.5, next() - 0.5}, 0.02 + 0.03 * next(), {next(), next(), next()}, i % 97 == 0};
        cubes.push_back(k);
        // Now and then the same place again in another colour: the first drawn wins the tie.
        if (i % 50 == 0) cubes.push_back(Cube{{k.c[0], k.c[1], k.c[2]}, k.h, {1 - k.rgb[0], k.rgb[2], 0.5}, false});
    }
    return cubes;
}

// In the charts' view and in views where faces stand edge-on or nearly so (their planes the
// steepest, their shadows the thinnest).
TEST_F(ThreeDHiddenBoxesTest, LeavingOutTheHiddenBoxesChangesNoPixelOrDepth)
{
    const std::vector<Cube> cubes = TheCloud(3000);
    const struct View {
        double elevation, azimuth;
    } views[] = {{30, 40}, {0, 0}, {0, 45}, {89.7, 10}, {-60, 200}, {45, 0.2}};
    for (const View& view : views) {
        const Frame all = Drawn(cubes, [](const Cube&) { return true; }, view.elevation, view.azimuth);
        BeginTheScene(view.elevation, view.azimuth);
        ThreeDHiddenBoxes hidden;
        ASSERT_TRUE(hidden.Usable());
        for (const Cube& k : cubes) hidden.Cover(k.c[0], k.c[1], k.c[2], k.h);
        std::vector<char> leftOut;
        for (const Cube& k : cubes) leftOut.push_back(!k.selected && hidden.Hidden(k.c[0], k.c[1], k.c[2], k.h));
        size_t i = 0, count = 0;
        const Frame some = Drawn(cubes, [&](const Cube&) { return !leftOut[i++]; }, view.elevation, view.azimuth);
        for (char out : leftOut) count += out;
        // Most of a cloud this dense lies behind its front.
        EXPECT_GT(count, cubes.size() / 2) << view.elevation << ", " << view.azimuth;
        long differing = 0, deeper = 0;
        for (size_t p = 0; p < all.colour.size(); ++p) {
            differing += all.colour[p] != some.colour[p];
            deeper += all.depth[p] != some.depth[p];
        }
        EXPECT_EQ(differing, 0) << view.elevation << ", " << view.azimuth;
        EXPECT_EQ(deeper, 0) << view.elevation << ", " << view.azimuth;
    }
}

TEST_F(ThreeDHiddenBoxesTest, OnlyABoxWhollyBehindNearerBoxesIsHidden)
{
    BeginTheScene();
    ThreeDHiddenBoxes hidden;
    ASSERT_TRUE(hidden.Usable());
    // The scene directions of the window's x, y and depth (depth grows away from the
    // viewer): the model-view's rows.
    double m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    auto at = [&](double dx, double dy, double depth, double* p) {
        for (int k = 0; k < 3; ++k) p[k] = dx * m[k * 4] + dy * m[k * 4 + 1] + depth * m[k * 4 + 2];
    };
    // Two walls of large boxes at depth -0.3: one across the middle, one over the right
    // edge of the viewport.
    for (int a = -4; a <= 24; ++a) {
        if (a > 4 && a < 14) continue;
        for (int b = -4; b <= 4; ++b) {
            double p[3];
            at(0.05 * a, 0.05 * b, -0.3, p);
            hidden.Cover(p[0], p[1], p[2], 0.06);
        }
    }
    struct Case {
        const char* what;
        double dx, dy, depth, half;
        bool isHidden;
    } cases[] = {
        {"small, straight behind the wall", 0, 0, 0.3, 0.02, true},
        {"small, behind the wall over the edge", 0.85, 0.1, 0.3, 0.02, true},
        {"large, behind the wall but wider than it", 0, 0, 0.3, 0.4, false},
        {"in front of the wall", 0, 0, -0.6, 0.02, false},
        // The wall's boxes reach from about -0.4 to -0.2: their fronts lie nearer than any
        // point of a small box within them, though its nearest corner is nearer than their
        // centres.
        {"within the wall, behind its front", 0, 0, -0.31, 0.02, true},
        {"within the wall, reaching out of its front", 0, 0, -0.37, 0.03, false},
        {"behind, off to the side", 0, 0.5, 0.3, 0.02, false},
        {"behind the wall, at the viewport's edge", 0.985, 0, 0.3, 0.02, false},
    };
    for (const Case& c : cases) {
        double p[3];
        at(c.dx, c.dy, c.depth, p);
        EXPECT_EQ(hidden.Hidden(p[0], p[1], p[2], c.half), c.isHidden) << c.what;
    }
}

// A perspective, a depth test that lets later boxes win, blending that mixes an opaque box
// with what lies under it, a stencil, outlines: the nearest box alone no longer decides a
// pixel; feedback hands on every primitive.
TEST_F(ThreeDHiddenBoxesTest, NothingIsHiddenWhereTheNearestBoxMayNotDecide)
{
    const std::vector<std::pair<std::string, std::function<void()>>> states = {
        {"perspective", [] {
             glMatrixMode(GL_PROJECTION);
             glFrustum(-1, 1, -1, 1, 1, 10);
             glMatrixMode(GL_MODELVIEW);
         }},
        {"no depth test", [] { glDisable(GL_DEPTH_TEST); }},
        {"GL_GREATER", [] { glDepthFunc(GL_GREATER); }},
        {"no depth writes", [] { glDepthMask(GL_FALSE); }},
        {"additive blending", [] { glBlendFunc(GL_ONE, GL_ONE); }},
        {"stencil", [] { glEnable(GL_STENCIL_TEST); }},
        {"outlines", [] { glPolygonMode(GL_FRONT_AND_BACK, GL_LINE); }},
        {"feedback", [] {
             static GLfloat feedback[64];
             glFeedbackBuffer(64, GL_3D, feedback);
             glRenderMode(GL_FEEDBACK);
         }},
    };
    for (const auto& [name, change] : states) {
        BeginTheScene();
        change();
        ThreeDHiddenBoxes hidden;
        EXPECT_FALSE(hidden.Usable()) << name;
        hidden.Cover(0, 0, 0.2, 0.3);
        hidden.Cover(0, 0, -0.2, 0.3);
        EXPECT_FALSE(hidden.Hidden(0, 0, 0.2, 0.01)) << name;
        EXPECT_FALSE(hidden.Hidden(0, 0, -0.2, 0.01)) << name;
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LESS);
        glDisable(GL_STENCIL_TEST);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glRenderMode(GL_RENDER);
    }
}

}  // namespace hiddenboxestest
