// Projected pen commands: the replay's fills, strokes, colours and pens as a table of
// records, a clipped point recorded as nothing, the reduction factors in a recorded
// position, and the CPU projection agreeing with feedback over rotations and pane sizes.
#include "charts/opengl3d/tests/ThreeDTestSupport.h"

#include "foundation/collections/TypedLists.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/port/tests/PortDrawingFixture.h"

#include <GL/gl.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct PenItem {
    double x, y, z, v;
    int32_t code;
};

class ThreeDRecordingTest : public ThreeDChartTest {
protected:
    void SetUp() override
    {
        ThreeDChartTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Pen", {{"a", kBXSubNumbers, {"1", "2"}}}));
    }
    // Replays the items on a fresh Quartz port and keeps what reached the surface.
    std::vector<DrawTraceRecord> Replay(const std::vector<PenItem>& items)
    {
        XYZV_Code_FloatStack stack;
        for (const PenItem& i : items) stack.Push(i.x, i.y, i.z, i.v, i.code);
        PortDrawing page(100, 100, true);
        TraceRecorder trace;
        viewer->RenderStacked3d2dDrawing(page.port, &stack);
        page.port->FlushPort();
        std::vector<DrawTraceRecord> kept;
        for (const DrawTraceRecord& r : TraceRecorder::Records()) {
            const std::string op = r.operation;
            if (op == "fill" || op == "stroke") kept.push_back(r);
        }
        return kept;
    }
    // A pane of width x height with an offscreen context on it, projecting as the charts do.
    void Build(int32_t width, int32_t height)
    {
        viewer->drawing.renderingOutput = 1;
        viewer->chart.frame = longRect{0, height, 40, 40 + width};
        ASSERT_EQ(viewer->CheckIfWeNeedToInitializeContext(2, nullptr), 1) << ReadLog();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
};

const double U = UNDEFINED_VALUE;
const std::vector<PenItem> kTriangle = {{10, 10, U, 0, 0}, {90, 10, U, 0, 1}, {10, 90, U, 0, 1}, {10, 10, U, 0, 1}};

std::vector<PenItem> With(std::vector<PenItem> head, const std::vector<PenItem>& middle, std::vector<PenItem> tail)
{
    head.insert(head.end(), middle.begin(), middle.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

void ExpectColour(const double* colour, double r, double g, double b, double a)
{
    EXPECT_NEAR(colour[0], r, 1e-4);
    EXPECT_NEAR(colour[1], g, 1e-4);
    EXPECT_NEAR(colour[2], b, 1e-4);
    EXPECT_NEAR(colour[3], a, 1e-4);
}

TEST_F(ThreeDRecordingTest, TheReplayFillsStrokesAndColoursAsItsCodesSay)
{
    EXPECT_TRUE(Replay({}).empty());
    // A filled triangle takes the last colour set, whichever code set it.
    auto fills = Replay(With({{0, 1, 0, 1, 2}, {0, 0, 1, 0.5, 3}}, kTriangle, {{0, 0, 0, 0, 6}}));
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_STREQ(fills[0].operation, "fill");
    ExpectColour(fills[0].fillColor, 0, 0, 1, 0.5);
    // Code 7 fills red and strokes in the remembered grey 0.2 at code 2's opacity.
    auto outlined = Replay(With({{0.2, 0.2, 0.2, 0.6, 2}, {1, 0, 0, 1, 3}}, kTriangle, {{0, 0, 0, 0, 7}}));
    ASSERT_EQ(outlined.size(), 2u);
    EXPECT_STREQ(outlined[0].operation, "fill");
    ExpectColour(outlined[0].fillColor, 1, 0, 0, 1);
    EXPECT_STREQ(outlined[1].operation, "stroke");
    const double grey = std::trunc(0.2f * 100 / 100 * 65535) / 65535;
    ExpectColour(outlined[1].strokeColor, grey, grey, grey, 0.6);
    // A new start discards the open outline: only the second triangle is filled.
    auto restarted = Replay(With({{1, 0, 0, 1, 3}, {50, 50, U, 0, 0}, {60, 50, U, 0, 1}}, kTriangle, {{0, 0, 0, 0, 6}}));
    ASSERT_EQ(restarted.size(), 1u);
    // Code 5 strokes the open polyline; codes outside 0 to 7 and items that are not
    // finite change nothing.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto stroked = Replay({{0, 0, 1, 1, 3}, {10, 10, U, 0, 0}, {nan, 10, U, 0, 1}, {90, 90, U, 0, 1},
                           {1, 0, 0, 1, 9}, {nan, 0, 0, 1, 3}, {0, 0, 0, 0, 5}, {0, 0, 0, 0, -3}});
    ASSERT_EQ(stroked.size(), 1u);
    EXPECT_STREQ(stroked[0].operation, "stroke");
    ExpectColour(stroked[0].strokeColor, 0, 0, 1, 1);
}

TEST_F(ThreeDRecordingTest, PenCodeFourSetsTheThicknessAnd255TheThinnestPen)
{
    auto wide = Replay(With({{0, 0, 0, 1, 3}, {3, 3, 0, 1, 4}}, kTriangle, {{0, 0, 0, 0, 5}}));
    auto thin = Replay(With({{0, 0, 0, 1, 3}, {255, 255, 0, 1, 4}}, kTriangle, {{0, 0, 0, 0, 5}}));
    ASSERT_EQ(wide.size(), 1u);
    ASSERT_EQ(thin.size(), 1u);
    EXPECT_NEAR(wide[0].lineWidth, 3, 1e-9);
    EXPECT_LT(thin[0].lineWidth, 1);
}

TEST_F(ThreeDRecordingTest, AnOutlineBeforeAnyColourIsStrokedInOpaqueBlack)
{
    // A fresh viewer has remembered no outline colour yet.
    auto outlined = Replay(With({{1, 0, 0, 1, 3}}, kTriangle, {{0, 0, 0, 0, 7}}));
    ASSERT_EQ(outlined.size(), 2u);
    ExpectColour(outlined[1].strokeColor, 0, 0, 0, 1);
}

TEST_F(ThreeDRecordingTest, RecordedPointsTakeTheReductionFactorsAndClippedPointsAreLeftOut)
{
    ASSERT_NO_FATAL_FAILURE(Build(200, 100));
    XYZV_Code_FloatStack stack;
    // Identity matrices: x = 0 lies at the buffer's centre column, 100.
    viewer->openGL.reduction[0] = 2.0;
    viewer->ThreeDPen(0, 0, 0, 0, 0, &viewer->chart.frame, &stack);
    viewer->ThreeDPen(1, 5, 0, 0, 0, &viewer->chart.frame, &stack);   // outside the view volume
    viewer->ThreeDPen(3, 0.5, 0.25, 1, 0.7, &viewer->chart.frame, &stack);
    viewer->ThreeDPen(1, 0, 0, 0, 0, nullptr, nullptr);
    // Points of no number or at infinity are left out, as clipped ones are.
    const double none = std::numeric_limits<double>::quiet_NaN(), far = std::numeric_limits<double>::infinity();
    for (const double bad : {none, far, -far}) {
        viewer->ThreeDPen(1, bad, 0, 0, 0, &viewer->chart.frame, &stack);
        viewer->ThreeDPen(1, 0, bad, 0, 0, &viewer->chart.frame, &stack);
        viewer->ThreeDPen(1, 0, 0, bad, 0, &viewer->chart.frame, &stack);
    }
    ASSERT_EQ(stack.Howmany(), 2);
    double x = 0, y = 0, z = 0, v = 0;
    int32_t code = -1;
    ASSERT_EQ(stack.GetItem(0, &x, &y, &z, &v, &code), 1);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(x, 240);  // trunc(100 x 2) + pane left 40
    EXPECT_EQ(y, 50);   // pane bottom 100 - trunc(50)
    EXPECT_EQ(z, UNDEFINED_VALUE);
    ASSERT_EQ(stack.GetItem(1, &x, &y, &z, &v, &code), 1);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(x, 0.5);
    EXPECT_EQ(v, 0.7);
}

TEST_F(ThreeDRecordingTest, TheCPUProjectionAgreesWithFeedbackWithinAPixel)
{
    struct Case {
        int32_t width, height;
        double elevation, azimuth, roll;
    };
    const Case cases[] = {{400, 300, 0, 0, 0},   {400, 300, 45, 45, 0}, {300, 400, 20, 80, 0},
                          {800, 200, 10, 300, 15}, {3000, 500, 30, 120, 0}, {500, 2600, 60, 10, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.elevation << ", " << c.azimuth);
        ASSERT_NO_FATAL_FAILURE(Build(c.width, c.height));
        glRotated(-c.elevation, 1, 0, 0);
        glRotated(-(270 + c.azimuth), 0, 1, 0);
        glRotated(-c.roll, 0, 0, 1);
        int compared = 0;
        for (double x : {-0.5, -0.1, 0.3, 0.5})
            for (double y : {-0.5, 0.0, 0.45})
                for (double z : {-0.5, 0.2, 0.5}) {
                    int32_t fh = 0, fv = 0, ch = 0, cv = 0;
                    const bool fed = viewer->ProjectThreeDPointIntoPort(x, y, z, &viewer->chart.frame, &fh, &fv);
                    const bool cpu = viewer->ProjectThreeDPointIntoPortOnCPU(x, y, z, &viewer->chart.frame, &ch, &cv);
                    ASSERT_EQ(fed, cpu) << x << " " << y << " " << z;
                    if (!fed) continue;
                    ++compared;
                    EXPECT_LE(std::abs(fh - ch), 1);
                    EXPECT_LE(std::abs(fv - cv), 1);
                }
        EXPECT_GT(compared, 20);
        viewer->DeleteBXContext();
    }
}

}  // namespace
