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
#include <cstring>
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

namespace {

// The counting as the plain formula has it: every node of each datum's window visited, the
// distance by acos of the direct cosine. The counting drawn by the chart must give the same
// grid bit for bit.
void CountPlainly(const double* az, const double* col, long total, long n, std::vector<std::vector<double>>& grid)
{
    const int rows = static_cast<int>(grid.size()) - 1, columns = static_cast<int>(grid[1].size()) - 1;
    const double step = std::acos(0.0) * 4 / (rows - 1) * 0.25;
    const double taper = step / 2 + 1e-5, radius = 0.1415394733;
    for (long i = 1; i <= total; ++i) {
        const double a = az[i], c = col[i];
        if (!std::isfinite(a) || !std::isfinite(c) || std::fabs(a) > 100 || std::fabs(c) > 100) continue;
        const int f = (int)std::trunc(c / step + 1);
        int firstColumn = 1, lastColumn = columns;
        if (f >= 16) {
            const int w = f < 31 ? 36 : f < 61 ? 18 : 12;
            firstColumn = (int)std::trunc(a / step - w - 2);
            if (firstColumn <= 1) firstColumn -= 1;
            lastColumn = (int)std::trunc(a / step + w + 2);
            if (lastColumn >= columns) lastColumn += 1;
        }
        for (int r = std::max(1, f - 10); r <= std::min(rows, f + 11); ++r) {
            const double theta = (r - 1) * step;
            for (int k = firstColumn; k <= lastColumn; ++k) {
                int column = k;
                while (column <= 0) column += columns;
                while (column > columns) column -= columns;
                double cosD = std::sin(theta) * std::sin(c) * std::cos(a - (column - 1) * step) +
                              std::cos(theta) * std::cos(c);
                cosD = cosD > 1 ? 1 : cosD < -1 ? -1 : cosD;
                const double d = std::acos(cosD);
                if (d <= radius - taper)
                    grid[r][column] += 100.0 / n;
                else if (d <= radius + taper)
                    grid[r][column] += (radius + taper - d) / taper * 0.5 * (100.0 / n);
            }
        }
    }
}

}  // namespace

TEST(StereoContoursTest, TheCountingGivesThePlainFormulasGridBitForBit)
{
    // Seeded data over the hemisphere, with the centre, the primitive and its reflections,
    // the seam at 0 and 2 pi, nodes exactly on the counting circle's edges, azimuths below 0
    // and far beyond a turn, and values the counting passes over.
    std::vector<double> az{0}, col{0};
    uint32_t seed = 21;
    auto next = [&] { return (seed = seed * 1664525u + 1013904223u) / 4294967296.0; };
    for (int i = 0; i < 400; ++i) {
        az.push_back(next() * 2 * M_PI);
        col.push_back(next() * M_PI / 2);
    }
    const double step = M_PI / 180;
    for (double c : {0.0, 1e-12, step, 45 * step, 0.1415394733, M_PI / 2, M_PI / 2 - 1e-9, 89.5 * step})
        for (double a : {0.0, 2 * M_PI, 2 * M_PI - 1e-12, -0.3, 30 * step, 99.0, -99.0}) {
            az.push_back(a);
            col.push_back(c);
        }
    for (double bad : {double(NAN), double(INFINITY), 101.0}) {
        az.push_back(bad);
        col.push_back(0.5);
    }
    const long n = static_cast<long>(az.size()) - 1;
    // The reflected copies of the data near the primitive, as the chart makes them.
    long total = n;
    for (long i = 1; i <= n; ++i)
        if (col[static_cast<size_t>(i)] > 2 * M_PI / 4.5) {
            az.push_back(az[static_cast<size_t>(i)] >= M_PI ? az[static_cast<size_t>(i)] - M_PI : az[static_cast<size_t>(i)] + M_PI);
            col.push_back(M_PI - col[static_cast<size_t>(i)]);
            ++total;
        }
    std::vector<std::vector<double>> plain(92, std::vector<double>(362, 0.0)), counted = plain;
    CountPlainly(az.data(), col.data(), total, n, plain);
    std::vector<double*> rows(92);
    for (size_t r = 0; r < rows.size(); ++r) rows[r] = counted[r].data();
    CountStereogramDensity(az.data(), col.data(), total, n, rows.data(), 91, 361);
    long nonZero = 0, differing = 0;
    for (int r = 1; r <= 91; ++r)
        for (int c = 1; c <= 361; ++c) {
            nonZero += plain[r][c] != 0;
            differing += std::memcmp(&plain[r][c], &counted[r][c], sizeof(double)) != 0;
        }
    EXPECT_GT(nonZero, 20000);
    EXPECT_EQ(differing, 0);
}
