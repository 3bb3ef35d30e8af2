// Arrows of the viewer: the head corners of world arrows by their codes (held to the
// tables), connection arrows' insets, heads and centred shafts, the shared line geometry,
// and the 3-D end mark's matrix state in an offscreen OpenGL context.
#include "viewer/interaction/Arrows.h"

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "graphics/port/GraphicsPort.h"
#include "graphics/port/PDFContexts.h"
#include "platform/gl/GLContext.h"
#include "platform/testing/TestFixtures.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Device points, h across and v down. They are doubles so that whole pixels from the port and path
// arguments from the trace compare without conversion.
struct Pt {
    double h, v;
};

// A 200 x 200 port over a bitmap context whose world is its pixels (y up), without the
// half-pixel shift, so traced path points are the port's device points.
class ArrowPort {
public:
    // The context must exist before the port is pointed at it. A 200 by 200 world over a 200 by
    // 200 frame makes one world unit one pixel, so the offsets in the tests read directly as
    // lengths.
    ArrowPort()
    {
        context = BxCreateBitmapContext(200, 200, &memory);
        port = std::make_unique<GraphicsPort>(longRect{0, 200, 0, 200});
        port->World(0, 0, 200, 200);
        longRect whole{0, 200, 0, 200};
        port->ProvideCGContextForScreenDrawingOnlyForReference(context, &whole);
        port->SetCoreGraphicsFloatPixShift(0, 0);
    }
    ~ArrowPort()
    {
        // The order matters: the port lets go of the context before it is destroyed, the context
        // is released next, and the pixels it draws into are freed last.
        port->ProvideCGContextForScreenDrawingOnlyForReference(nullptr, nullptr);
        port.reset();
        CGContextRelease(context);
        std::free(memory);
    }
    // The device pixel of a world point.
    Pt Device(double x, double y)
    {
        // The port rounds to whole pixels here, which is why the tests compare head corners as
        // offsets from this tip and not from the world coordinates.
        int h = 0, v = 0;
        port->GetIntegerCoordinates(x, y, &h, &v);
        return Pt{static_cast<double>(h), static_cast<double>(v)};
    }
    void* memory = nullptr;
    CGContextRef context = nullptr;
    std::unique_ptr<GraphicsPort> port;
};

// The paths that reached the context, each with the operation that painted it.
struct Path {
    std::vector<Pt> points;
    std::string paint;
};

// Rebuilds the painted paths from the trace. A move starts a new point list, a line extends it,
// and a fill or stroke stores a copy. The list is kept after painting, so a stroke that follows a
// fill without a new move is stored as a second path with the same points. Painting without points
// adds nothing.
std::vector<Path> Paths(const DrawTraceCapture& trace)
{
    std::vector<Path> paths;
    Path open;
    for (const auto& e : trace.Entries()) {
        if (e.operation == "CGContextMoveToPoint") {
            open.points.clear();
            open.points.push_back({e.arguments[0], e.arguments[1]});
        } else if (e.operation == "CGContextAddLineToPoint") {
            open.points.push_back({e.arguments[0], e.arguments[1]});
        } else if ((e.operation == "fill" || e.operation == "stroke") && !open.points.empty()) {
            open.paint = e.operation;
            paths.push_back(open);
        }
    }
    return paths;
}

class ArrowsTest : public HeadlessViewerLayersTest {};

} // namespace

TEST_F(ArrowsTest, WorldArrowHeadsFollowTheirCodes)
{
    // The length code picks a fraction of the shaft and the width code the half-width as a
    // fraction of that length. On a shaft of 100, length code 1 gives 50 and code 6 gives 14.
    // Width code 4 takes a quarter, 50 / 4 = 12.5, which lands on whole pixels as 13 on one side
    // and 12 on the other. In the downward case the shaft is 150 long: code 2 gives a third, 50,
    // and width code 3 half of that, 25.
    const struct {
        const char* name;
        double tailX, tailY, tipX, tipY;
        int lengthCode, widthCode;
        Pt first, second;   // back corners, offsets from the tip in device pixels
    } cases[] = {
        {"right, codes 1 and 1", 50, 100, 150, 100, 1, 1, {-50, 50}, {-50, -50}},
        {"right, width code 4", 50, 100, 150, 100, 1, 4, {-50, 13}, {-50, -12}},
        {"right, length code 6 is 0.14", 50, 100, 150, 100, 6, 1, {-14, 14}, {-14, -14}},
        {"length code 0 is held to 1", 50, 100, 150, 100, 0, 1, {-50, 50}, {-50, -50}},
        {"length code 12 is held to 9", 50, 100, 150, 100, 12, 1, {-10, 10}, {-10, -10}},
        {"width code 7 is held to 4, -3 to 1", 50, 100, 150, 100, 1, 7, {-50, 13}, {-50, -12}},
        {"width code -3 is held to 1", 50, 100, 150, 100, 1, -3, {-50, 50}, {-50, -50}},
        // World y grows up: a tip below its tail points down the screen.
        {"down, codes 2 and 3", 100, 160, 100, 10, 2, 3, {-25, -50}, {25, -50}},
        {"tip on the tail: no head", 80, 80, 80, 80, 1, 1, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArrowPort arrow;
        const Pt tip = arrow.Device(c.tipX, c.tipY);
        DrawTraceCapture trace;
        // The tip is passed before the tail, the reverse of the table's columns. The last
        // argument, 1, asks for a filled head; 0 gives the open one.
        viewer->DrawArrowNew(arrow.port.get(), c.tipX, c.tipY, c.tailX, c.tailY, c.lengthCode, c.widthCode, 1);
        std::vector<Path> paths = Paths(trace);
        // The shaft, then the head filled and outlined.
        ASSERT_GE(paths.size(), 3u);
        // The shaft's end may be off by half a pixel, while the head's corners below must match
        // exactly.
        const Path& shaft = paths[0];
        ASSERT_EQ(shaft.paint, "stroke");
        EXPECT_NEAR(shaft.points.back().h, tip.h, 0.5);
        EXPECT_NEAR(shaft.points.back().v, tip.v, 0.5);
        const Path& head = paths[1];
        ASSERT_EQ(head.paint, "fill");
        // Four zero offsets mark the case where tip and tail coincide. The number of points is not
        // checked there, since it may vary.
        if (c.first.h == 0 && c.first.v == 0 && c.second.h == 0 && c.second.v == 0) {
            // Repeated points may be dropped; every one left lies on the tip.
            for (const Pt& p : head.points) {
                EXPECT_DOUBLE_EQ(p.h, tip.h);
                EXPECT_DOUBLE_EQ(p.v, tip.v);
            }
        } else {
            // Tip, two back corners and the tip again. The count is asserted first because the
            // lines below index all four points.
            ASSERT_EQ(head.points.size(), 4u);
            EXPECT_DOUBLE_EQ(head.points[0].h, tip.h);
            EXPECT_DOUBLE_EQ(head.points[0].v, tip.v);
            EXPECT_DOUBLE_EQ(head.points[1].h - tip.h, c.first.h);
            EXPECT_DOUBLE_EQ(head.points[1].v - tip.v, c.first.v);
            EXPECT_DOUBLE_EQ(head.points[2].h - tip.h, c.second.h);
            EXPECT_DOUBLE_EQ(head.points[2].v - tip.v, c.second.v);
            EXPECT_DOUBLE_EQ(head.points[3].h, tip.h);   // closed at the tip
        }
        EXPECT_EQ(paths[2].paint, "stroke");           // the outline
    }
}

// With the same codes, 1 and 1, the back corners are those of the filled head. Here each side is a
// path of its own that starts at the tip, so three strokes arrive in all: the shaft and the two
// sides.
TEST_F(ArrowsTest, AnOpenHeadIsTwoStrokesFromTheTip)
{
    ArrowPort arrow;
    const Pt tip = arrow.Device(150, 100);
    DrawTraceCapture trace;
    viewer->DrawArrowNew(arrow.port.get(), 150, 100, 50, 100, 1, 1, 0);
    std::vector<Path> paths = Paths(trace);
    ASSERT_EQ(paths.size(), 3u);
    for (const Path& p : paths) EXPECT_EQ(p.paint, "stroke");
    const Pt expected[2] = {{-50, 50}, {-50, -50}};
    for (int k = 0; k < 2; ++k) {
        const Path& stroke = paths[1 + k];
        ASSERT_EQ(stroke.points.size(), 2u);
        EXPECT_DOUBLE_EQ(stroke.points[0].h, tip.h);
        EXPECT_DOUBLE_EQ(stroke.points[0].v, tip.v);
        EXPECT_DOUBLE_EQ(stroke.points[1].h - tip.h, expected[k].h);
        EXPECT_DOUBLE_EQ(stroke.points[1].v - tip.v, expected[k].v);
    }
}

TEST_F(ArrowsTest, LineGeometry)
{
    // Both ends move towards each other by d along the line, in whole pixels. On the diagonal to
    // (10, 10), d = 3 is 2.12 each way, so the ends become 2 and 8. When both points coincide the
    // direction counts as angle 0, and the ends pass each other: 5 + 3 = 8 and 5 - 3 = 2.
    const struct {
        int h1, v1, h2, v2, d;
        int out[4];
    } insets[] = {
        {0, 0, 10, 0, 3, {3, 0, 7, 0}},
        {0, 0, 10, 10, 3, {2, 2, 8, 8}},
        {0, 0, 0, -10, 3, {0, -3, 0, -7}},
        {10, 0, 0, 0, 3, {7, 0, 3, 0}},
        {5, 5, 5, 5, 3, {8, 5, 2, 5}},   // no direction: angle 0
    };
    for (const auto& c : insets) {
        int out[4] = {};
        viewer->InsetLine(c.h1, c.v1, c.h2, c.v2, &out[0], &out[1], &out[2], &out[3], c.d);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(out[k], c.out[k]) << c.h2 << "," << c.v2 << " [" << k << "]";
    }

    // Degrees run from 0 up to 360, counted from the positive x axis towards positive y. A line to
    // (0, -5) is therefore 270 and not -90, and a line without length answers 0.
    const struct {
        double x2, y2, angle;
    } angles[] = {{-1, -1, 225}, {0, 0, 0}, {0, -5, 270}, {0, 5, 90}, {-3, 0, 180}, {3, -3, 315}, {2, 0, 0}};
    for (const auto& c : angles) EXPECT_NEAR(viewer->GetAngleFromLine(0, 0, c.x2, c.y2), c.angle, 1e-9) << c.x2 << "," << c.y2;

    double xs[3], ys[3];
    // The last two numbers are the half-width and the length of the head. For a tip at (10, 0) the
    // back lies at 10 - 4 = 6, with corners 2 to either side. The tip comes first, then the corner
    // on the right of the direction of travel with y up, then the left one; the upward arrow below
    // holds the same order.
    viewer->GetArrowCoordinates(0, 0, 10, 0, 2, 4, xs, ys);
    const double along[3][2] = {{10, 0}, {6, -2}, {6, 2}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(xs[k], along[k][0], 1e-9);
        EXPECT_NEAR(ys[k], along[k][1], 1e-9);
    }
    viewer->GetArrowCoordinates(0, 0, 0, 10, 2, 4, xs, ys);
    const double up[3][2] = {{0, 10}, {2, 6}, {-2, 6}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(xs[k], up[k][0], 1e-9);
        EXPECT_NEAR(ys[k], up[k][1], 1e-9);
    }
}

TEST_F(ArrowsTest, ConnectionArrowsInsetTheirEndsAndCentreTheShaft)
{
    // The type works as two bits: 1 for a head at the start, 2 for one at the end, 3 for both. An
    // end with a head is pulled in by thickness + 3 + 2, so thickness 1 moves 120 to 114.
    // Thickness 255 counts as 1. Thickness 5 first shifts the line by 5 / 2 = 2 up and left, then
    // insets by 10: 120 - 2 - 10 = 108. Magnification 2 doubles the inset of 6 to 12.
    const struct {
        const char* name;
        int type, thickness;
        double magnification;
        size_t heads;
        Pt shaftStart, shaftEnd;
    } cases[] = {
        {"no head: the line between the points", 0, 1, 1, 0, {20, 50}, {120, 50}},
        {"head at the end", 2, 1, 1, 1, {20, 50}, {114, 50}},
        {"head at the start", 1, 1, 1, 1, {26, 50}, {120, 50}},
        {"heads at both ends", 3, 1, 1, 2, {26, 50}, {114, 50}},
        {"the thinnest pen: no offset, inset by 1 + c + 2", 2, 255, 1, 1, {20, 50}, {114, 50}},
        {"a thick pen is centred and insets further", 2, 5, 1, 1, {18, 48}, {108, 48}},
        {"magnified inset", 2, 1, 2, 1, {20, 50}, {108, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArrowPort arrow;
        arrow.port->SetPortMagnification(c.magnification);
        DrawTraceCapture trace;
        viewer->DrawConnectionArrow(arrow.port.get(), 20, 50, 120, 50, c.type, c.thickness);
        std::vector<Path> paths = Paths(trace);
        // Unlike the world arrow, the heads are painted first and the shaft last, so the shaft is
        // taken from the back of the list.
        ASSERT_EQ(paths.size(), c.heads + 1);
        for (size_t k = 0; k < c.heads; ++k) EXPECT_EQ(paths[k].paint, "fill");
        const Path& shaft = paths.back();
        ASSERT_EQ(shaft.paint, "stroke");
        ASSERT_EQ(shaft.points.size(), 2u);
        EXPECT_DOUBLE_EQ(shaft.points[0].h, c.shaftStart.h);
        EXPECT_DOUBLE_EQ(shaft.points[0].v, c.shaftStart.v);
        EXPECT_DOUBLE_EQ(shaft.points[1].h, c.shaftEnd.h);
        EXPECT_DOUBLE_EQ(shaft.points[1].v, c.shaftEnd.v);
    }
    // Above 3 nothing is drawn.
    ArrowPort arrow;
    DrawTraceCapture trace;
    viewer->DrawConnectionArrow(arrow.port.get(), 20, 50, 120, 50, 4, 1);
    EXPECT_TRUE(Paths(trace).empty());
}

TEST_F(ArrowsTest, TheShortConnectionArrowIsTheLongOneWithHeadsOfThree)
{
    // Each form gets a port and a capture of its own, so the second drawing cannot inherit pen or
    // path state from the first. The arguments of every traced operation are kept in order.
    auto draw = [&](bool shortForm) {
        ArrowPort arrow;
        DrawTraceCapture trace;
        if (shortForm)
            viewer->DrawConnectionArrow(arrow.port.get(), 30, 170, 160, 40, 3, 2);
        else
            viewer->DrawConnectionArrow(arrow.port.get(), 30, 170, 160, 40, 3, 2, 3, 3, 3);
        std::vector<std::vector<double>> all;
        for (const auto& e : trace.Entries()) all.push_back(e.arguments);
        return all;
    };
    const auto shortForm = draw(true), longForm = draw(false);
    // Two empty traces would also compare equal, so the drawing is first shown to have happened.
    EXPECT_FALSE(shortForm.empty());
    EXPECT_EQ(shortForm, longForm);
}

TEST_F(ArrowsTest, TheThreeDimensionalEndMarkLeavesTheMatrixStacksAsTheyWere)
{
    // A machine without OpenGL skips the test instead of failing it.
    GLContextRef gl = GLCreateContext(kGLContextOffscreen);
    if (!gl) GTEST_SKIP() << "no OpenGL here: " << GLErrorName(GLGetError());
    ASSERT_TRUE(GLAttachOffscreen(gl, 64, 64));
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // The translation makes the modelview matrix differ from the identity, and texture mode
    // differs from the mode expected afterwards. Without these two steps the checks below could
    // pass even if the call had touched neither.
    glTranslated(1, 2, 3);
    glMatrixMode(GL_TEXTURE);
    GLint before[3] = {};
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &before[0]);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &before[1]);
    glGetIntegerv(GL_TEXTURE_STACK_DEPTH, &before[2]);

    viewer->Draw3DArrowAtEnd(0, 0, 0, 0.5, 0.25, -0.5, 0.009, 0);

    GLint mode = 0, after[3] = {};
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    // The stack depths come back unchanged, but the mode and the top matrix do not: the call ends
    // in modelview mode with the identity loaded, and the translation by (1, 2, 3) is gone. A
    // caller that needs its own matrix has to push it before the call and pop it after.
    EXPECT_EQ(mode, GL_MODELVIEW);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after[0]);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &after[1]);
    glGetIntegerv(GL_TEXTURE_STACK_DEPTH, &after[2]);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(after[k], before[k]) << k;
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    // In a 4 by 4 matrix stored as 16 numbers the diagonal sits at 0, 5, 10 and 15.
    for (int k = 0; k < 16; ++k) EXPECT_EQ(m[k], k % 5 == 0 ? 1.0 : 0.0) << k;
    // A push or pop beyond the limits of a stack would be reported here even if the depths
    // happened to agree.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // The two matrices pushed above are not popped; their stacks go with the context.
    GLDestroyContext(gl);
}
