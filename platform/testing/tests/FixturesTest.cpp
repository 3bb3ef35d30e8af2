// The fixtures other tests rely on: probes, comparisons and the draw trace.
#include "platform/draw/QuickDraw.h"
#include "platform/testing/TestFixtures.h"

#include <gtest/gtest.h>

namespace {

// Checks the fixtures against drawing whose result is known to the pixel: two equal white worlds,
// one of which then gets a red spot.
TEST(FixturesTest, ProbesAndComparisonsSeeWhatWasDrawn)
{
    Rect bounds{0, 0, 10, 20};
    GWorldPtr a = nullptr, b = nullptr;
    ASSERT_EQ(NewGWorld(&a, 32, &bounds, nullptr, nullptr, 0), noErr);
    ASSERT_EQ(NewGWorld(&b, 32, &bounds, nullptr, nullptr, 0), noErr);
    for (GWorldPtr world : {a, b}) {
        SetGWorld(world, nullptr);
        RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
        RGBForeColor(&white);
        PaintRect(&bounds);
    }
    EXPECT_EQ(CompareSurfaces(GetPortSurface(a), GetPortSurface(b), 0), 0);

    // Starts after the white fills, so the entries can only come from the red spot.
    DrawTraceCapture trace;
    SetGWorld(b, nullptr);
    RGBColor red{0xFFFF, 0, 0};
    RGBForeColor(&red);
    Rect spot{2, 3, 4, 5};  // 2 x 2 pixels
    PaintRect(&spot);
    EXPECT_FALSE(trace.Entries().empty());
    EXPECT_EQ(ProbePortPixel(b, 3, 2), 0xFFFF0000u);
    // The right edge is exclusive: the spot covers columns 3 and 4, and 5 is still white.
    EXPECT_EQ(ProbePortPixel(b, 5, 2), 0xFFFFFFFFu);
    EXPECT_EQ(ProbePortPixel(b, 50, 2), 0u);  // outside
    EXPECT_EQ(CompareSurfaces(GetPortSurface(a), GetPortSurface(b), 0), 4);
    // Only differences above the tolerance count, and no channel can differ by more than 255.
    EXPECT_EQ(CompareSurfaces(GetPortSurface(a), GetPortSurface(b), 255), 0);

    Rect other{0, 0, 10, 21};
    GWorldPtr c = nullptr;
    ASSERT_EQ(NewGWorld(&c, 32, &other, nullptr, nullptr, 0), noErr);
    EXPECT_EQ(CompareSurfaces(GetPortSurface(a), GetPortSurface(c), 0), -1);
    // Leaves the worlds before they are disposed of, so none is still current.
    SetGWorld(nullptr, nullptr);
    DisposeGWorld(a);
    DisposeGWorld(b);
    DisposeGWorld(c);
}

}  // namespace
