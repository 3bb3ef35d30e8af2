// Stereographics' density contours: the counting grid (the counting circle, the reflection
// of near-horizontal data, the seam at 0°), the number of levels for each interval, the
// traced contours against the counting circle, the cut at the primitive and a picture.
#include "charts/structural/Stereographics.h"

#include "charts/structural/tests/StereoPictureCanvas.h"
#include "charts/structural/tests/oracle/StructuralStatistics.inc"
#include "foundation/collections/NamedObjectList.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/contouring/tests/ContourTraceCanvas.h"
#include "platform/testing/TestFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Lines (trend, plunge) as a stereogram object, with their arrays kept alive beside it.
struct Lines {
    std::vector<double> first, second;
    std::unique_ptr<Stereographics> s;
    Lines(std::vector<double> trends, std::vector<double> plunges) : first(std::move(trends)), second(std::move(plunges))
    {
        int kindAndOk = kStereoLineKind0;
        s = std::make_unique<Stereographics>(first.data(), second.data(), (long)first.size(), &kindAndOk);
    }
};

// Level k in blue for even k and red for odd k, or a ramp from blue to red by 32 steps.
std::vector<RGBColor> Ramp(bool alternating = false)
{
    std::vector<RGBColor> palette(256);
    for (int k = 0; k < 256; ++k) {
        const int t = alternating ? (k % 2) * 255 : std::min(255, k * 32);
        palette[k] = RGBColor{(uint16_t)(t * 257), 0, (uint16_t)((255 - t) * 257)};
    }
    return palette;
}

// The angular distance in radians between the equal-area point (x, y) and a direction.
double DistanceFrom(double x, double y, double azimuth, double colatitude)
{
    const double c = 2 * std::asin(std::min(1.0, std::hypot(x, y) / std::sqrt(2.0))), a = std::atan2(x, y);
    const double cosD = std::sin(c) * std::sin(colatitude) * std::cos(a - azimuth) + std::cos(c) * std::cos(colatitude);
    return std::acos(std::max(-1.0, std::min(1.0, cosD)));
}

}  // namespace

TEST(StereoContoursTest, CountingGridAndLevels)
{
    ContourTraceCanvas canvas(200, -1.2, -1.2, 1.2, 1.2);
    RGBColor black{0, 0, 0};
    std::vector<RGBColor> palette = Ramp();
    {
        // One line at colatitude 45: 100 % around it, nothing far away; CI 2 gives
        // 0.501, 2.501, … 98.501.
        Lines one({30}, {45});
        EXPECT_EQ(one.s->DrawContouredStructureDiagram(canvas.port, nullptr, 2, 0, 12, palette.data(), 0, &black, &black), 50);
        EXPECT_NEAR(one.s->GetDensityNode(46, 31), 100, 1e-9);
        EXPECT_NEAR(one.s->GetDensityNode(46, 211), 0, 1e-12);
        EXPECT_NEAR(one.s->GetDensityNode(1, 1), 0, 1e-12);
        // Inside the taper band: between 0 and 100.
        const double band = one.s->GetDensityNode(46 + 8, 31);
        EXPECT_GT(band, 0);
        EXPECT_LT(band, 100);
    }
    {
        Lines ten(std::vector<double>(10, 200), std::vector<double>(10, 30));
        EXPECT_EQ(ten.s->DrawContouredStructureDiagram(canvas.port, nullptr, 10, 0, 12, palette.data(), 0, &black, &black), 10);
        EXPECT_NEAR(ten.s->GetDensityNode(61, 201), 100, 1e-9);
    }
    {
        // Near the primitive a datum also counts at the opposite border.
        Lines low({0}, {5});
        low.s->DrawContouredStructureDiagram(canvas.port, nullptr, 10, 0, 12, palette.data(), 0, &black, &black);
        EXPECT_GT(low.s->GetDensityNode(91, 1), 0);
        EXPECT_NEAR(low.s->GetDensityNode(89, 181), 100, 1e-9);
        EXPECT_NEAR(low.s->GetDensityNode(91, 181), low.s->GetDensityNode(91, 1), 1e-9);
    }
    {
        // Across the seam: azimuth 2 reaches column 360 (359°); columns 1 and 361 agree.
        Lines seam({2}, {30});
        seam.s->DrawContouredStructureDiagram(canvas.port, nullptr, 10, 0, 12, palette.data(), 0, &black, &black);
        EXPECT_NEAR(seam.s->GetDensityNode(61, 360), 100, 1e-9);
        EXPECT_NEAR(seam.s->GetDensityNode(61, 361), seam.s->GetDensityNode(61, 1), 1e-9);
    }
    // Intervals that would never end the levels draw none; so does no datum.
    for (double interval : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        Lines one({30}, {45});
        DrawTraceCapture trace;
        EXPECT_EQ(one.s->DrawContouredStructureDiagram(canvas.port, nullptr, interval, 1, 12, palette.data(), 0, &black, &black), 0);
        EXPECT_TRUE(canvas.Strokes(trace).empty());
    }
    Lines none({}, {});
    EXPECT_EQ(none.s->DrawContouredStructureDiagram(canvas.port, nullptr, 2, 0, 12, palette.data(), 0, &black, &black), 0);
}

TEST(StereoContoursTest, ATinyIntervalStopsAtTheLevelLimit)
{
    ContourTraceCanvas canvas(200, -1.2, -1.2, 1.2, 1.2);
    RGBColor black{0, 0, 0};
    Lines one({30}, {45});
    EXPECT_EQ(one.s->DrawContouredStructureDiagram(canvas.port, nullptr, 1e-9, 0, 12, nullptr, 1, &black, &black), 1000);
}

TEST(StereoContoursTest, ContoursFollowTheCountingCircleInTheirLevelsColours)
{
    ContourTraceCanvas canvas(800, -1.2, -1.2, 1.2, 1.2);
    std::vector<RGBColor> palette = Ramp(true);
    RGBColor black{0, 0, 0};
    char solid[65];
    std::fill(solid, solid + 64, 'x');
    solid[64] = 0;
    Lines one({30}, {45});
    one.s->ProvidingPointerToTheCharArrayWhichDefinesTheCountourLineType(solid);
    const double azimuth = 30 * kDeg, colatitude = 45 * kDeg;
    DrawTraceCapture trace;
    // CI 50: levels 0.501 and 50.501, both within half a grid step of the circle's edge.
    ASSERT_EQ(one.s->DrawContouredStructureDiagram(canvas.port, nullptr, 50, 0, 12, palette.data(), 0, &black, &black), 2);
    int points = 0;
    bool first = false, second = false;
    for (const TracedPath& p : canvas.Paths(trace)) {
        if (p.operation != "stroke") continue;
        first = first || (p.colour[2] > 0.9 && p.colour[0] < 0.1);    // level 0: palette[0]
        second = second || (p.colour[0] > 0.9 && p.colour[2] < 0.1);  // level 1: palette[1]
        for (const auto& q : p.points) {
            // Within the taper and one grid step (the crossing is interpolated between nodes).
            EXPECT_NEAR(DistanceFrom(q.first, q.second, azimuth, colatitude), 0.1415394733, 1.5 * kDeg + 0.005);
            points++;
        }
    }
    EXPECT_GT(points, 100);
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);

    // A datum on the primitive: its contours stop at the circle.
    Lines edge({120}, {1});
    edge.s->ProvidingPointerToTheCharArrayWhichDefinesTheCountourLineType(solid);
    trace.Clear();
    ASSERT_GT(edge.s->DrawContouredStructureDiagram(canvas.port, nullptr, 20, 1, 12, palette.data(), 1, &black, &black), 0);
    int strokes = 0;
    for (const WorldPoints& line : canvas.Strokes(trace)) {
        strokes++;
        for (const auto& q : line) EXPECT_LE(std::hypot(q.first, q.second), 1 + 1.5 * canvas.Resolution());
    }
    EXPECT_GT(strokes, 0);

    // Without a line type only the labels are drawn.
    trace.Clear();
    Lines labelsOnly({30}, {45});
    labelsOnly.s->DrawContouredStructureDiagram(canvas.port, nullptr, 50, 1, 12, palette.data(), 0, &black, &black);
    EXPECT_TRUE(canvas.Strokes(trace).empty());
    int labels = 0;
    for (const auto& e : trace.Entries()) labels += e.operation == "ATSUDrawText";
    EXPECT_GE(labels, 2);
}

TEST(StereoContoursTest, PictureOfAContouredStereogram)
{
    StereoPictureCanvas canvas(480);
    std::vector<double> first(kLineFirst, kLineFirst + std::size(kLineFirst));
    std::vector<double> second(kLineSecond, kLineSecond + std::size(kLineSecond));
    int kindAndOk = kStereoLineKind0;
    Stereographics s(first.data(), second.data(), (long)first.size(), &kindAndOk);
    StructAxisProperty settings{};
    SetStructAxisPropertyFactoryValues(&settings, RGBColor{0, 0, 0}, RGBColor{0x8000, 0x8000, 0x8000},
                                       RGBColor{0xC000, 0xC000, 0xC000});
    std::unique_ptr<SearchableBxNamedObjectList> list(
        s.DrawCircleWithAnnotation(canvas.port, &settings, 0, 1, nullptr, 0, 5, 0));
    char solid[65];
    std::fill(solid, solid + 64, 'x');
    solid[64] = 0;
    s.ProvidingPointerToTheCharArrayWhichDefinesTheCountourLineType(solid);
    std::vector<RGBColor> palette = Ramp();
    RGBColor black{0, 0, 0};
    const int levels = s.DrawContouredStructureDiagram(canvas.port, &settings, 5, 1, 12, palette.data(), 0, &black, &black);
    EXPECT_GT(levels, 3);
    s.DrawMainCircleOnly(canvas.port, &settings);
    canvas.Save("structural-contoured-stereogram.png");
}
