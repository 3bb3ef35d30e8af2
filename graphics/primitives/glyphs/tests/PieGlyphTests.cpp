// Slice angles of the pie drawers (rounding, the correction to 360 degrees, refusals), and
// the pie glyph drawn at a chart point: its square, radius and explosions, colours by index
// modulo 256, the extruded disc, names, values that are not numbers; the older window pie.
#include "graphics/primitives/glyphs/PieGlyphs.h"
#include "graphics/primitives/glyphs/SliceAngles.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using pie::FirstGap;
using pie::MakeSlices;
using pie::Slices;

std::vector<int> Sweeps(const std::vector<double>& values, FirstGap gap = FirstGap::kPie)
{
    Slices s;
    if (!MakeSlices(values, gap, &s)) return {};
    return std::vector<int>(s.sweep.begin(), s.sweep.end());
}

TEST(SliceAngles, RoundedAndCorrectedToAFullCircle)
{
    EXPECT_EQ(Sweeps({1, 1, 1}), (std::vector<int>{120, 120, 120}));
    EXPECT_EQ(Sweeps(std::vector<double>(7, 1)), (std::vector<int>{52, 52, 52, 51, 51, 51, 51}))
        << "51 each lacks 3 degrees: the first three of the stable order take them";
    EXPECT_EQ(Sweeps(std::vector<double>(7, 1), FirstGap::kGlyph), (std::vector<int>{52, 52, 52, 51, 51, 51, 51}));
    EXPECT_EQ(Sweeps({1, 1000000}), (std::vector<int>{0, 360}));
    EXPECT_EQ(Sweeps({-3, 1}), (std::vector<int>{270, 90})) << "a negative value counts by its magnitude";
    EXPECT_EQ(Sweeps({5}), (std::vector<int>{360}));
    EXPECT_EQ(Sweeps(std::vector<double>(360, 2)), std::vector<int>(360, 1));
    // Many slices take the long-gap sort: the sweeps still add up and equal values stay in order.
    std::vector<double> many(100, 1);
    many[40] = 7;
    for (FirstGap gap : {FirstGap::kPie, FirstGap::kGlyph}) {
        std::vector<int> s = Sweeps(many, gap);
        ASSERT_EQ(s.size(), 100u);
        int total = 0;
        for (int a : s) total += a;
        EXPECT_EQ(total, 360);
        EXPECT_EQ(s[40], 25) << "24 rounded, and first in line for the 39 missing degrees";
    }
    Slices s;
    ASSERT_TRUE(MakeSlices({1, 2, 3}, FirstGap::kPie, &s));
    EXPECT_EQ(std::vector<int>(s.start.begin(), s.start.end()), (std::vector<int>{0, 60, 180}));
    EXPECT_DOUBLE_EQ(s.total, 6);
}

TEST(SliceAngles, NothingForUnusableValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(Sweeps({}).empty());
    EXPECT_TRUE(Sweeps(std::vector<double>(361, 1)).empty());
    EXPECT_TRUE(Sweeps({0, 0}).empty());
    EXPECT_TRUE(Sweeps({1, nan}).empty());
    EXPECT_TRUE(Sweeps({1, inf}).empty());
    EXPECT_TRUE(Sweeps({1e308, 1e308}).empty()) << "a total that overflows";
}

class PieGlyph : public PrimitiveTest {
protected:
    void SetUp() override
    {
        PrimitiveTest::SetUp();
        for (int i = 0; i < 256; ++i) colours[i] = RGBColor{0, (uint16_t)(i * 200), 30000};
        colours[0] = kRed;
        colours[1] = kBlue;
    }
    // Draws the glyph into rect on a canvas placed on it (one world unit per pixel, y up).
    void Draw(PrimitiveCanvas& canvas, longRect rect, std::vector<double> values, std::vector<double> explosions = {},
              int threeD = 0, int nameMode = 0, char** names = nullptr)
    {
        if (explosions.empty()) explosions.assign(values.size(), 0);
        canvas.Place(rect);
        canvas.port->AxisOrientation(0, 0);
        DrawSimpleGeneralPieChart((long)values.size(), names, values.data(), explosions.data(), nameMode, colours,
                                  patternNumbers, patternFlags, &outline, &rect, canvas.port, threeD, &bottomFill,
                                  &bottomFrame, &side);
    }
    RGBColor colours[256];
    unsigned short patternNumbers[256] = {};
    unsigned char patternFlags[256] = {};
    RGBColor outline = kBlack, bottomFill = kYellow, bottomFrame = kBlack, side = kGreen;
};

TEST_F(PieGlyph, TheSquareAtTheLeftOfAWideRectangle)
{
    PrimitiveCanvas canvas(200, 100, false);
    Draw(canvas, longRect{0, 100, 0, 200}, {1, 1});
    // Centre (50, 50), radius 50: slice 0 the right half, slice 1 the left half.
    EXPECT_TRUE(canvas.Near(80, 50, kRed));
    EXPECT_TRUE(canvas.Near(20, 50, kBlue));
    EXPECT_TRUE(canvas.White(150, 50)) << "the pie keeps to the square of the height";
    EXPECT_TRUE(canvas.White(97, 5)) << "outside the circle";
}

TEST_F(PieGlyph, TheSquareAtTheTopOfATallRectangle)
{
    // World y grows upwards: the square from bottom - width to bottom is the top on screen.
    PrimitiveCanvas canvas(100, 200, false);
    Draw(canvas, longRect{0, 200, 0, 100}, {1, 1});
    EXPECT_TRUE(canvas.Near(80, 50, kRed));
    EXPECT_TRUE(canvas.White(50, 150));
}

TEST_F(PieGlyph, ExplosionsShrinkTheRadius)
{
    PrimitiveCanvas canvas(100, 100, false);
    Draw(canvas, longRect{0, 100, 0, 100}, {1, 1}, {0, 0.5});
    // R = trunc(50 / 1.5) = 33; slice 1 is pushed 16.5 to the left.
    EXPECT_TRUE(canvas.Near(50 + 30, 50, kRed));
    EXPECT_TRUE(canvas.White(50 + 37, 50)) << "beyond the shrunk radius";
    EXPECT_TRUE(canvas.Near(50 - 16 - 30, 50, kBlue));
    EXPECT_TRUE(canvas.White(50 - 8, 45)) << "the gap the pushed slice leaves";
}

TEST_F(PieGlyph, ColoursRepeatEvery256Slices)
{
    PrimitiveCanvas canvas(200, 200, true);
    DrawTraceCapture trace;
    Draw(canvas, longRect{0, 200, 0, 200}, std::vector<double>(300, 1));
    int red = 0;
    for (const auto& e : trace.Entries())
        red += e.operation == "fill" && e.fillColor[0] > 0.99 && e.fillColor[1] < 0.01 && e.fillColor[2] < 0.01;
    EXPECT_EQ(red, 2) << "slices 0 and 256";
}

TEST_F(PieGlyph, ExtrudedDisc)
{
    // The bottom face lies side/20 = 5 to the left of and (world y up) 5 above the top face:
    // outside the top face's rim at the upper left the side wall or the bottom shows.
    uint32_t flatInside = 0;
    {
        PrimitiveCanvas flat(100, 100, false);
        Draw(flat, longRect{0, 100, 0, 100}, {1, 3});
        EXPECT_TRUE(flat.White(10, 10));
        flatInside = flat.Pixel(30, 30);
    }
    PrimitiveCanvas disc(100, 100, false);
    Draw(disc, longRect{0, 100, 0, 100}, {1, 3}, {}, 1);
    EXPECT_TRUE(disc.Near(10, 10, kGreen) || disc.Near(10, 10, kYellow));
    EXPECT_TRUE(disc.White(90, 90)) << "nothing below and right of the top face";
    EXPECT_EQ(disc.Pixel(30, 30), flatInside) << "the top faces cover what lies under them";
    EXPECT_TRUE(disc.Near(50, 2, kRed));
}

TEST_F(PieGlyph, NamesOnlyAboveMode10)
{
    char a[] = "Alpha", b[] = "Beta";
    char* names[] = {a, b};
    auto texts = [&](int mode) {
        PrimitiveCanvas canvas(100, 100, true);
        DrawTraceCapture trace;
        Draw(canvas, longRect{0, 100, 0, 100}, {1, 1}, {}, 0, mode, names);
        int n = 0;
        for (const auto& e : trace.Entries()) n += e.operation == "ATSUDrawText" || e.operation == "DrawString";
        return n;
    };
    EXPECT_EQ(texts(0), 0);
    EXPECT_EQ(texts(10), 0);
    EXPECT_EQ(texts(11), 2);
}

TEST_F(PieGlyph, UnusableValuesDrawNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const std::vector<double>& values :
         {std::vector<double>{1, nan}, std::vector<double>{0, 0}, std::vector<double>(361, 1)}) {
        PrimitiveCanvas canvas(100, 100, true);
        DrawTraceCapture trace;
        Draw(canvas, longRect{0, 100, 0, 100}, values, {}, 1);
        EXPECT_TRUE(trace.Entries().empty()) << values.size();
    }
    // An explosion that is not a number counts as none.
    PrimitiveCanvas canvas(100, 100, false);
    Draw(canvas, longRect{0, 100, 0, 100}, {1, 1}, {nan, 0});
    EXPECT_TRUE(canvas.Near(95, 50, kRed));
}

TEST_F(PieGlyph, TheOlderWindowPieTakesTheActiveObjects)
{
    PrimitiveCanvas canvas(100, 100, false);
    std::vector<ObjectParameters> records(3);
    ClearObjectBits(&records[1], kObjectActiveBit);   // the middle object makes no slice
    SetObjectSymbolColor(&records[0], kBlue);
    SetObjectSymbolColor(&records[2], kRed);
    ObjectParameters* objects[] = {&records[0], &records[1], &records[2]};
    double values[] = {1, 5, 1}, explosions[] = {0, 0, 0};
    longRect rect{0, 100, 0, 100};
    canvas.Place(rect);
    DrawSimplePieChart(3, nullptr, 1, values, explosions, objects, 7, colours, patternNumbers, patternFlags, &outline, 1, 0,
                       &rect, nullptr, canvas.port);
    EXPECT_TRUE(canvas.Near(80, 50, kBlue)) << "object 0, the right half, in its marker colour";
    EXPECT_TRUE(canvas.Near(20, 50, kRed)) << "object 2";
}

} // namespace
