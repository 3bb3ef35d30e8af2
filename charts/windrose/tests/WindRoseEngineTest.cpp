// The wind-rose engine: the point mapping and the angle folding by table, and the rose's
// styles read back as pixels at known places of the unit disc (classes skipped where their
// frequency is 0, the calm circle and its absence on the polar stacked chart, the widening
// petals' spans, the stacked areas' detour through the centre), with one picture.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/structural/tests/StereoPictureCanvas.h"
#include "charts/windrose/WindRoseCharts.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/drawing/ViewerChartServices.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const RGBColor kCalm{0xFFFF, 0xFFFF, 0};
const RGBColor kFirst{0xFFFF, 0, 0};
const RGBColor kSecond{0, 0, 0xFFFF};
const RGBColor kOutline{0, 0, 0};

class WindRoseEngineTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Wind", SquaresColumns(4)));
        SetChartTypeByID(viewer, bxWindRoseFrequencyDiagram);
        const RGBColor fills[3] = {kCalm, kFirst, kSecond};
        for (int k = 0; k < 3; ++k) {
            viewer->chart.barFillColour[k] = fills[k];
            viewer->chart.barSeriesByte[k] = 0;
        }
    }
    // Rows: classes, then the columns' angles.
    void Draw(StereoPictureCanvas& canvas, std::vector<std::vector<double>> rows, long style, double petal,
              long compass = 0, double max = 10)
    {
        canvas.port->World(-1.35, -1.35, 1.35, 1.35);
        std::vector<double*> rose;
        for (auto& r : rows) rose.push_back(r.data());
        const long columns = static_cast<long>(rows[0].size());
        std::vector<double> work(columns, 0);
        std::vector<int32_t> order(columns, 0);
        RGBColor outline = kOutline;
        ViewerChartServices services(viewer);
        ChartContext context = services.ContextFor(ChartOutput::Print, 0);
        DrawWindRose(context, canvas.port, 0, max, rose.data(), static_cast<long>(rows.size()) - 1, columns,
                     work.data(), order.data(), 1, &outline, style, petal, compass);
    }
    // The colour at the point of (geometric degrees, radius of the unit disc).
    static bool Is(StereoPictureCanvas& c, double degrees, double r, const RGBColor& colour)
    {
        int rgb[3];
        c.PixelAt(r * std::cos(degrees * kDeg), r * std::sin(degrees * kDeg), rgb);
        return rgb[0] == colour.red / 257 && rgb[1] == colour.green / 257 && rgb[2] == colour.blue / 257;
    }
    static constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};
};

// Calms 1 in every column; class 1 of 3 only east, class 2 of 2 only north: east runs
// 1 … 4, north 1 … 3 (class 2 starts where the skipped class 1 would have).
std::vector<std::vector<double>> ThreeClasses()
{
    return {{1, 1, 1, 1}, {3, 0, 0, 0}, {0, 2, 0, 0}, {0, 90, 180, 270}};
}

}  // namespace

TEST_F(WindRoseEngineTest, PointsMapIntoTheUnitDisc)
{
    struct Case {
        double angle, value, min, max;
        int compass;
        double x, y;
    } cases[] = {
        {370, 5, 0, 10, 0, 0.5 * std::cos(10 * kDeg), 0.5 * std::sin(10 * kDeg)},
        {-30, 10, 0, 10, 0, std::cos(-30 * kDeg), std::sin(-30 * kDeg)},
        {0, 4, 2, 6, 1, 0, 0.5},      // compass north
        {90, 1, 0, 1, 1, 1, 0},       // compass east
        {180, 1, 0, 2, 1, 0, -0.5},   // compass south
        {135, 2, 0, 2, 0, -std::sqrt(0.5), std::sqrt(0.5)},
        {45, 0, 0, 2, 1, 0, 0},       // the minimum is the centre
    };
    for (const Case& c : cases) {
        double x = c.angle, y = c.value;
        ScaleTheDataForWind_Rose_StackedChart(&x, &y, c.min, c.max, c.compass);
        EXPECT_NEAR(x, c.x, 1e-12) << c.angle << " " << c.compass;
        EXPECT_NEAR(y, c.y, 1e-12) << c.angle << " " << c.compass;
    }
}

TEST_F(WindRoseEngineTest, AnglesFoldIntoOneTurnOnlyWhenTheyLeaveIt)
{
    struct Case {
        std::vector<double> in, out;
    } cases[] = {
        {{0, 360, 10.5}, {0, 360, 10.5}},
        {{400, 720, 360, 0, 20}, {40, 0, 360, 0, 20}},
        {{-30, -360, -400, 360, 5}, {330, 0, 320, 360, 5}},
    };
    for (Case& c : cases) {
        double lo = c.in[0], hi = c.in[0];
        for (double a : c.in) lo = std::min(lo, a), hi = std::max(hi, a);
        TransformIfNecessaryTheAngleVector(c.in.data(), &lo, &hi, static_cast<long>(c.in.size()));
        for (size_t i = 0; i < c.in.size(); ++i) EXPECT_NEAR(c.in[i], c.out[i], 1e-12) << i;
    }
    // The caller's extremes decide: in range, nothing is touched.
    std::vector<double> v{400, -5};
    double lo = 0, hi = 360;
    TransformIfNecessaryTheAngleVector(v.data(), &lo, &hi, 2);
    EXPECT_EQ(v, (std::vector<double>{400, -5}));
}

TEST_F(WindRoseEngineTest, PetalsStackOverTheCalmCircleAndSkipEmptyClasses)
{
    struct Case {
        long compass;
        double east;   // where class 1's petal points (geometric degrees)
    } cases[] = {{0, 0}, {1, 90}};
    for (const Case& c : cases) {
        StereoPictureCanvas canvas(400);
        Draw(canvas, ThreeClasses(), 3, 30, c.compass);
        const double north = c.east + 90;   // column 90: north geometric, west by compass
        const double second = c.compass ? c.east - 90 : north;
        EXPECT_TRUE(Is(canvas, c.east, 0.25, kFirst)) << c.compass;
        EXPECT_TRUE(Is(canvas, c.east + 10, 0.35, kFirst)) << "within half the petal width";
        EXPECT_TRUE(Is(canvas, c.east + 20, 0.25, kWhite)) << "beyond half the petal width";
        EXPECT_TRUE(Is(canvas, c.east, 0.45, kWhite)) << "class 2 is 0 there";
        EXPECT_TRUE(Is(canvas, second, 0.2, kSecond)) << "class 2 stacks on the calm share";
        EXPECT_TRUE(Is(canvas, second, 0.05, kWhite)) << "the calm centre is not filled";
        EXPECT_TRUE(canvas.ColourNear(std::cos(45 * kDeg) * 0.1, std::sin(45 * kDeg) * 0.1, 1, kOutline))
            << "the calm circle";
        (void)north;
    }
}

TEST_F(WindRoseEngineTest, ThePolarStackedChartHasNoCalmCircleButWideningPetalsDo)
{
    struct Case {
        int chart;
        long style;
        bool calmCircle;
    } cases[] = {{122, 3, true}, {142, 3, false}, {142, 4, true}};
    for (const Case& c : cases) {
        SetChartTypeByID(viewer, c.chart);
        StereoPictureCanvas canvas(400);
        Draw(canvas, ThreeClasses(), c.style, 30);
        EXPECT_EQ(canvas.ColourNear(std::cos(45 * kDeg) * 0.1, std::sin(45 * kDeg) * 0.1, 1, kOutline),
                  c.calmCircle)
            << c.chart << " " << c.style;
        // Without the calm rule the first row stacks from the centre in its own fill.
        EXPECT_EQ(Is(canvas, 0, 0.05, kCalm), !c.calmCircle) << c.chart;
    }
}

TEST_F(WindRoseEngineTest, WideningPetalsSpanTheirShareOfThePetalWidth)
{
    // Class 1 of 3 spans (1 + 1) / 3 of the width (±20° of 60°), class 2 all of it.
    std::vector<std::vector<double>> rows{{1, 1}, {3, 0}, {0, 2}, {0, 90}};
    struct Case {
        long style;
        double degrees, r;
        RGBColor colour;
    } cases[] = {
        {4, 15, 0.25, kFirst}, {4, 25, 0.25, kWhite}, {3, 25, 0.25, kFirst},
        {4, 90 + 25, 0.2, kSecond}, {4, 90 - 25, 0.2, kSecond},
    };
    for (const Case& c : cases) {
        StereoPictureCanvas canvas(400);
        Draw(canvas, rows, c.style, 60);
        EXPECT_TRUE(Is(canvas, c.degrees, c.r, c.colour)) << c.style << " " << c.degrees;
    }
    // One class: triangles from the centre, none for a column of 0 or less.
    StereoPictureCanvas canvas(400);
    Draw(canvas, {{5, 0, -3}, {0, 90, 180}}, 4, 40);
    EXPECT_TRUE(Is(canvas, 0, 0.3, kCalm));
    EXPECT_TRUE(Is(canvas, 180, 0.1, kWhite));
    EXPECT_TRUE(Is(canvas, 90, 0.1, kWhite));
}

TEST_F(WindRoseEngineTest, StackedAreasRingTheClassesAndCloseThroughTheCentre)
{
    {
        // All round: class 0 fills the disc to 2, class 1 the ring 2 … 5.
        StereoPictureCanvas canvas(400);
        Draw(canvas, {{2, 2, 2, 2}, {3, 3, 3, 3}, {0, 90, 180, 270}}, 1, 0);
        EXPECT_TRUE(Is(canvas, 0, 0.1, kCalm));
        EXPECT_TRUE(Is(canvas, 180, 0.1, kCalm));
        EXPECT_TRUE(Is(canvas, 0, 0.35, kFirst));
        EXPECT_TRUE(Is(canvas, 270, 0.35, kFirst));
        EXPECT_TRUE(Is(canvas, 0, 0.6, kWhite));
    }
    {
        // A quarter turn: the ring closes through the centre, so the corner near it is
        // filled and the opposite side stays empty.
        StereoPictureCanvas canvas(400);
        Draw(canvas, {{5, 5}, {0, 90}}, 2, 0);
        EXPECT_TRUE(Is(canvas, 45, 0.05, kCalm));
        EXPECT_TRUE(Is(canvas, 45, 0.3, kCalm));
        EXPECT_TRUE(Is(canvas, 225, 0.1, kWhite));
        canvas.Save("windrose-engine-areas-quarter.png");
    }
    {
        // A gap above half a turn (0 to 200) goes through the centre: the ring then holds
        // the point just south of it, which the straight chord would leave out.
        StereoPictureCanvas canvas(400);
        Draw(canvas, {{5, 5, 5}, {0, 200, 220}}, 1, 0);
        EXPECT_TRUE(Is(canvas, 270, 0.03, kCalm));
        EXPECT_TRUE(Is(canvas, 90, 0.03, kWhite));
    }
    {
        // Any other style draws nothing.
        StereoPictureCanvas canvas(400);
        Draw(canvas, ThreeClasses(), 7, 30);
        EXPECT_TRUE(Is(canvas, 0, 0.25, kWhite));
        EXPECT_FALSE(canvas.ColourNear(std::cos(45 * kDeg) * 0.1, std::sin(45 * kDeg) * 0.1, 1, kOutline));
    }
    StereoPictureCanvas canvas(400);
    Draw(canvas, {{1, 1, 1, 1, 1, 1}, {3, 1, 0, 2, 4, 1}, {1, 2, 3, 0, 1, 2}, {0, 60, 120, 180, 240, 300}}, 3, 40);
    canvas.Save("windrose-engine-petals.png");
}
