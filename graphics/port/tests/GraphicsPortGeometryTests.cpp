// World and device mapping of the graphics port: linear, logarithmic, reversed, offset,
// magnified, both ways; dimensions, copies and the Quartz attachment of a copy.
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/port/GraphicsPort.h"

#include <gd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Takes the sides in SetRect order and rearranges them for longRect, whose members run top,
// bottom, left, right: Box(0, 0, 100, 50) becomes {0, 50, 0, 100}. Writing the braces directly
// with the sides in the usual order would swap them without a compile error.
longRect Box(int32_t left, int32_t top, int32_t right, int32_t bottom) { return longRect{top, bottom, left, right}; }

// One row of the mapping table: how the port is set up, the world point (x, y), and the integer
// device point (h, v) it must land on. v grows downwards, so world y = 0 is expected at v = 50
// unless Y is reversed.
struct MappingCase {
    const char* name;
    int logX, reverseX, reverseY, offsetH;
    double magnification;
    double x, y;
    int h, v;
};

// Port 0..100 x 0..50 unless said; world 0..1 both ways, or 1..1000 on a logarithmic X.
const MappingCase kCases[] = {
    {"origin maps to bottom left", 0, 0, 0, 0, 1, 0, 0, 0, 50},
    {"unit maps to top right", 0, 0, 0, 0, 1, 1, 1, 100, 0},
    {"middle rounds half up", 0, 0, 0, 0, 1, 0.505, 0.5, 51, 25},
    {"reversed X puts minimum right", 0, 1, 0, 0, 1, 0, 0, 100, 50},
    {"reversed X puts maximum left", 0, 1, 0, 0, 1, 1, 0, 0, 50},
    {"reversed Y puts minimum on top", 0, 0, 1, 0, 1, 0, 0, 0, 0},
    {"magnification leaves the mapping", 0, 0, 0, 0, 3, 0.25, 0.5, 25, 25},
    {"log decade", 1, 0, 0, 0, 1, 10, 0, 33, 50},
    {"log maximum", 1, 0, 0, 0, 1, 1000, 0, 100, 50},
    {"log zero clamps to minimum", 1, 0, 0, 0, 1, 0, 0, 0, 50},
    {"log negative clamps to minimum", 1, 0, 0, 0, 1, -5, 0, 0, 50},
    {"log reversed", 1, 1, 0, 0, 1, 100, 0, 33, 50},
};

class MappingTest : public ::testing::TestWithParam<MappingCase> {};

// Maps one world point to device coordinates in integer and exact form, then maps the integer
// result back. In the "log decade" row, x = 10 is one of the three decades between 1 and 1000, so
// it lands at 100 / 3, which is pixel 33. Reversed, x = 100 is two decades up and lands a third of
// the way from the left, again 33.
TEST_P(MappingTest, WorldToDeviceAndBack) {
    const MappingCase& c = GetParam();
    GraphicsPort port(Box(0, 0, 100, 50));
    if (c.logX) {
        // A refused log mode would leave the X axis linear and make the numbers below meaningless,
        // so the test stops here instead of reporting follow-on failures.
        ASSERT_EQ(port.SetGraphicsPortInLogarithmicModeForX(1, 1, 1000), 1);
        port.World(1, 0, 1000, 1);
    } else {
        port.World(0, 0, 1, 1);
    }
    port.AxisOrientation(c.reverseX, c.reverseY);
    port.SetPortMagnification(c.magnification);
    int h, v;
    port.GetIntegerCoordinates(c.x, c.y, &h, &v);
    EXPECT_EQ(h, c.h) << c.name;
    EXPECT_EQ(v, c.v) << c.name;
    // The exact forms differ from the integer ones by the truncation only.
    double eh, ev;
    port.GetExactFloatDeviceCoordinates(c.x, c.y, &eh, &ev);
    EXPECT_NEAR(eh, h - c.offsetH, 1.0) << c.name;
    EXPECT_NEAR(ev, v, 1.0) << c.name;
    // Device to world comes back within one pixel's worth of world (log: one pixel's ratio).
    double x, y;
    port.GetWorldCoordinates(h - c.offsetH, v, &x, &y);
    // Zero and negative x were clamped to the axis minimum on the way to the device, so the way
    // back can only give 1. Clamping the expectation too keeps log10 below away from values where
    // it is undefined.
    double clampedX = c.logX ? std::max(c.x, 1.0) : c.x;
    // On the log axis, three decades over 100 pixels make one pixel 0.03 in log10. On the linear
    // axis a pixel is 1 / 100 of the world, hence 0.011 with a little slack.
    if (c.logX)
        EXPECT_NEAR(std::log10(x), std::log10(clampedX), 3.0 / 100 + 1e-9) << c.name;
    else
        EXPECT_NEAR(x, clampedX, 0.011) << c.name;
    // The port is only 50 pixels high, so one pixel is 0.02 of the world in y, twice the step in
    // x.
    EXPECT_NEAR(y, c.y, 0.021) << c.name;
}

INSTANTIATE_TEST_SUITE_P(GraphicsPortMapping, MappingTest, ::testing::ValuesIn(kCases));

TEST(GraphicsPortMapping, LogTransformsClampAndInvert) {
    GraphicsPort port(Box(0, 0, 100, 100));
    ASSERT_EQ(port.SetGraphicsPortInLogarithmicModeForY(1, 1, 100), 1);
    // The minimum itself, zero, a negative value and a positive value below the minimum must all
    // come out as the lower limit, 1.
    for (double v : {1.0, 0.0, -3.0, 0.5}) {
        double t = v;
        EXPECT_EQ(port.Log10TransformY(&t), 1);
        EXPECT_DOUBLE_EQ(t, 1.0) << v;
    }
    // The transform gives a position on the axis's own scale, not a logarithm: log10(10) = 1 is
    // halfway from 0 to 2, and halfway from 1 to 100 is 1 + 99 / 2 = 50.5.
    double t = 10;
    port.Log10TransformY(&t);
    EXPECT_NEAR(t, 50.5, 1e-9);  // halfway between 1 and 100 in log10
    port.Log10InverseTransformY(&t);
    EXPECT_NEAR(t, 10, 1e-6);
    // A non-positive limit refuses the mode and leaves the axis linear.
    EXPECT_EQ(port.SetGraphicsPortInLogarithmicModeForX(1, 0, 10), 0);
    EXPECT_EQ(port.SetGraphicsPortInLogarithmicModeForX(1, 1, -1), 0);
    // The starting values 9 and 7 are none of the expected answers, so a result that was not
    // written shows up. One logarithmic axis is enough for a return of 1; the linear X then
    // reports flag 0 and an undefined limit.
    int lx = 9, ly = 9;
    double a = 7, b = 7, c = 7, d = 7;
    ASSERT_EQ(port.GetLogarithmicPropertiesForPort(&lx, &ly, &a, &b, &c, &d), 1);
    EXPECT_EQ(lx, 0);
    EXPECT_EQ(a, UNDEFINED_VALUE);
    EXPECT_EQ(ly, 1);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(d, 100);
}

TEST(GraphicsPortMapping, LinearPortReportsNoLogPropertiesAndLeavesOutputs) {
    GraphicsPort port(Box(0, 0, 10, 10));
    // With both axes linear the call returns 0 and must not touch its outputs, so callers cannot
    // rely on it to initialise them.
    int lx = 5, ly = 5;
    double a = 3, b = 3, c = 3, d = 3;
    EXPECT_EQ(port.GetLogarithmicPropertiesForPort(&lx, &ly, &a, &b, &c, &d), 0);
    EXPECT_EQ(lx, 5);
    EXPECT_EQ(a, 3);
}

TEST(GraphicsPortMapping, TemporaryLinearModeRestoresBoth) {
    GraphicsPort port(Box(0, 0, 100, 100));
    port.SetGraphicsPortInLogarithmicModeForX(1, 1, 100);
    port.SetPortTemporarilyIntoLinearMode();
    EXPECT_EQ(port.AreThereAnyLogarithmicAxisInvolved(), 0);
    port.SwitchOffTeporaryLinearMode();
    EXPECT_EQ(port.AreThereAnyLogarithmicAxisInvolved(), 1);
}

TEST(GraphicsPortMapping, CopyMapsAsItsSourceBothWays) {
    GraphicsPort source(Box(0, 0, 100, 100));
    source.World(0, 0, 100, 100);
    GraphicsPort copy(&source);
    int h, v;
    copy.GetIntegerCoordinates(40, 60, &h, &v);
    EXPECT_EQ(h, 40);
    // World y = 60 lies 60 pixels above the bottom of a port 100 high, which is 40 from the top.
    EXPECT_EQ(v, 40);
    double x, y;
    copy.GetWorldCoordinates(h, v, &x, &y);
    EXPECT_DOUBLE_EQ(x, 40);
    EXPECT_DOUBLE_EQ(y, 60);
}

TEST(GraphicsPortMapping, CopyOfLogarithmicPortDrawsLinearlyUntilToldAndKeepsRanges) {
    GraphicsPort source(Box(0, 0, 100, 100));
    source.SetGraphicsPortInLogarithmicModeForX(1, 1, 1000);
    source.World(1, 0, 1000, 1);
    source.AxisOrientation(1, 0);
    source.SetPortMagnification(2);
    GraphicsPort copy(&source);
    EXPECT_EQ(copy.AreThereAnyLogarithmicAxisInvolved(), 0);
    EXPECT_EQ(copy.GetPortMagnification(), 2);
    int rx, ry;
    copy.GetAxisOrientation(&rx, &ry);
    EXPECT_EQ(rx, 1);
    int h;
    // 500.5 is the middle of 1 to 1000, so a linear axis puts it at 50. Were the copy still
    // logarithmic, it would land near 10 on the reversed axis.
    copy.GetIntegerCoorX(500.5, &h);
    EXPECT_EQ(h, 50);  // linear and reversed
    // Its own log mode with the ranges it took over maps as the source does.
    copy.SetGraphicsPortInLogarithmicModeForX(1, 1, 1000);
    int hs, hc;
    source.GetIntegerCoorX(10, &hs);
    copy.GetIntegerCoorX(10, &hc);
    EXPECT_EQ(hs, hc);
}

TEST(GraphicsPortDimensions, ChangeAppliesToWorldToDeviceAtOnceAndToDeviceToWorldAfterWorld) {
    GraphicsPort port(Box(0, 0, 100, 100));
    port.World(0, 0, 1, 1);
    // Only the rectangle changes here. The world-to-device direction reads the new width at once,
    // so x = 1 goes to 200, while the other direction keeps 1 / 100 world unit per pixel and turns
    // pixel 200 into 2.0.
    port.ChangeGraphicsPortDimensions(Box(0, 0, 200, 100));
    int h;
    port.GetIntegerCoorX(1, &h);
    EXPECT_EQ(h, 200);
    double x;
    port.GetWorldCoorX(200, &x);
    EXPECT_DOUBLE_EQ(x, 2.0);  // old units per pixel
    // Setting the same world again recomputes the units per pixel as 1 / 200, and the two
    // directions agree once more.
    port.World(0, 0, 1, 1);
    port.GetWorldCoorX(200, &x);
    EXPECT_DOUBLE_EQ(x, 1.0);
}

TEST(GraphicsPortDimensions, ShrinkMovesOnlySidesWithPositiveFractions) {
    GraphicsPort port(Box(0, 0, 100, 50));
    // Fractions are of the port's own size: the left side moves in by 0.1 x 100 = 10 and the
    // bottom rises by 0.2 x 50 = 10, from 50 to 40.
    port.ShrinkGraphicsPortDimensions(0.1, 0, 0, 0.2);
    const longRect* r = port.GetGraphicsPortlongRect();
    EXPECT_EQ(r->left, 10);
    EXPECT_EQ(r->right, 100);
    EXPECT_EQ(r->top, 0);
    EXPECT_EQ(r->bottom, 40);
}

TEST(GraphicsPortDimensions, SetRectOrderConstructorAndThirtyTwoBitDevice) {
    GraphicsPort port(5L, 6L, 105L, 206L);
    const longRect* r = port.GetGraphicsPortlongRect();
    EXPECT_EQ(r->left, 5);
    EXPECT_EQ(r->top, 6);
    EXPECT_EQ(r->right, 105);
    EXPECT_EQ(r->bottom, 206);
    // Large zoomed or printed output keeps its coordinates: nothing wraps at 16 bits.
    GraphicsPort big(Box(0, 0, 200000, 100000));
    int h, v;
    // 0.7 x 200000 = 140000, and 0.25 up from the bottom is 0.75 x 100000 = 75000 from the top.
    // Both exceed what a signed 16-bit coordinate can hold.
    big.GetIntegerCoordinates(0.7, 0.25, &h, &v);
    EXPECT_EQ(h, 140000);
    EXPECT_EQ(v, 75000);
}

TEST(GraphicsPortOffscreen, RefusesUnanchoredRectangleAndMakesWorld) {
    int ok = 7;
    // The left side is 1 rather than 0, so no offscreen world is made. The flag starts at 7 to
    // show that the constructor itself writes the 0.
    GraphicsPort refused(Box(1, 0, 10, 10), 32, &ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(refused.GetOffscreenGWorld(), nullptr);
    GraphicsPort made(Box(0, 0, 10, 10), 32, &ok);
    EXPECT_EQ(ok, 1);
    ASSERT_NE(made.GetOffscreenGWorld(), nullptr);
    // GetCPixel takes no port argument and reads the current one, so the pixel must be read
    // between BeginDrawing and EndDrawing.
    made.BeginDrawing(nullptr, 1);
    RGBColor c;
    GetCPixel(3, 3, &c);
    EXPECT_EQ(c.red, 65535);  // painted white
    made.EndDrawing();
    // Ownership passes to the caller: the port gives up its pointer, and the test must dispose of
    // the world itself.
    OpaqueGrafPtr* w = made.GiveMeYourGWorldAndLetMeTakeOverOwnership();
    EXPECT_EQ(made.GetOffscreenGWorld(), nullptr);
    DisposeGWorld(w);
}

TEST(GraphicsPortQuartz, CopyGivenAContextConfiguresItWithItsOwnSpace) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 20);
    cairo_t* cr = cairo_create(s);
    CGContextRef ctx = CGContextCreateForCairo(cr, 20, false);
    GraphicsPort source(Box(0, 0, 20, 20));
    longRect ref = Box(0, 0, 20, 20);
    source.ProvideCGContextForScreenDrawingOnlyForReference(ctx, &ref);
    EXPECT_EQ(source.IsPortInQuickDrawState(), 0);
    {
        // The inner scope destroys the copy before the pixels are read and before the context is
        // released, while the source still refers to that context.
        GraphicsPort copy(&source);
        EXPECT_EQ(copy.GetCGContextForPort(), ctx);
        // The copy makes its own space and configures the context; drawing works after it.
        copy.ProvideCGContextForScreenDrawingOnlyForReference(ctx, &ref);
        RGBColor red{65535, 0, 0};
        copy.RGBForeColor(&red);
        copy.PenThickness(4, 4);
        copy.DrawLineInDeviceCoordinates(0, 10, 19, 10);
    }
    // Cairo requires a flush before the surface memory is read directly, since drawing may still
    // be pending.
    cairo_surface_flush(s);
    // The stride is in bytes, so dividing by 4 gives the row length in 32-bit pixels. Row 10,
    // column 10 lies in the middle of the four-pixel-thick line; ARGB32 holds opaque red as
    // 0xFFFF0000.
    uint32_t p = ((uint32_t*)cairo_image_surface_get_data(s))[10 * (cairo_image_surface_get_stride(s) / 4) + 10];
    EXPECT_EQ(p, 0xFFFF0000u);
    // A null context returns the port to the QuickDraw state. It comes before the release because
    // the source outlives ctx in this test.
    source.ProvideCGContextForScreenDrawingOnlyForReference(nullptr, &ref);
    EXPECT_EQ(source.IsPortInQuickDrawState(), 1);
    CGContextRelease(ctx);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

TEST(GraphicsPortQuartz, PatternMagnificationStaysOneWhilePrinting) {
    GraphicsPort port(Box(0, 0, 10, 10));
    port.SetPortMagnification(3);
    EXPECT_EQ(port.GetPortMagnificationForQuartzPatterns(), 3);
    // A PDF export of 300 dpi pixels: its cells are laid out in points, 3 x 72 / 300 of them
    // per pixel of the pattern; a copy draws into the same context. No scale or a bad one
    // leaves the pixels.
    port.SetPortBaseUnitsPerPixelForQuartzPatterns(72.0 / 300.0);
    EXPECT_DOUBLE_EQ(port.GetPortMagnificationForQuartzPatterns(), 3 * 72.0 / 300.0);
    GraphicsPort copy(&port);
    EXPECT_DOUBLE_EQ(copy.GetPortMagnificationForQuartzPatterns(), 3 * 72.0 / 300.0);
    // Each bad scale must bring the result back to the plain magnification, 3, and not keep the
    // 0.72 set before. NaN needs its own case because ordinary comparisons with it are false.
    for (double bad : {0.0, -1.0, std::nan("")}) {
        port.SetPortBaseUnitsPerPixelForQuartzPatterns(bad);
        EXPECT_EQ(port.GetPortMagnificationForQuartzPatterns(), 3) << bad;
    }
    // A valid scale is set again so that the final 1 shows printing overriding both the
    // magnification and the scale, which would otherwise give 0.72.
    port.SetPortBaseUnitsPerPixelForQuartzPatterns(72.0 / 300.0);
    port.ProvideTheGraphicsPortWithGreekSubSuperscriptPropertiesAndPrintingStuff(80, 80, 50, 60, "Symbol", nullptr,
                                                                                 (OpaquePMPrintSession*)&port);
    EXPECT_EQ(port.GetPortMagnificationForQuartzPatterns(), 1);
}

}  // namespace

TEST(GraphicsPortGif, ImageFollowsTheDeviceSizeAndSaves)
{
    GraphicsPort port(0L, 0L, 40L, 30L);
    char missing[] = "/nonexistent-folder/x.gif";
    EXPECT_EQ(port.SaveGifImage(missing), 0); // no image yet
    ASSERT_EQ(port.CreateGifImageInMemory(), 1);
    gdImage* image = port.GetGifImagePointer();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(gdImageSX(image), 40);
    EXPECT_EQ(gdImageSY(image), 30);
    EXPECT_EQ(gdImageColorsTotal(image), 2);
    EXPECT_EQ(gdImageRed(image, 0), 255); // white first, then black
    EXPECT_EQ(gdImageRed(image, 1), 0);

    ASSERT_EQ(port.ModifyPortDimensions(0, 0, 64, 16), 1);
    // The resize gives an image of the new size, so the pointer is fetched again instead of
    // reusing the one from before.
    image = port.GetGifImagePointer();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(gdImageSX(image), 64);
    EXPECT_EQ(gdImageSY(image), 16);

    // mkdtemp replaces the X characters in place, so the template has to be a writable array, not
    // a string literal.
    char folder[] = "/tmp/quorel-gif-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string path = std::string(folder) + "/port.gif";
    // Success is reported as 2 here, against 0 for the attempt without an image, so callers should
    // not compare with 1.
    EXPECT_EQ(port.SaveGifImage(path.data()), 2);
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    char head[4] = {};
    // "GIF8" is the part shared by the GIF87a and GIF89a signatures, so the check accepts either.
    // The four bytes have no terminator, hence the explicit length when the string is built.
    EXPECT_EQ(std::fread(head, 1, 4, file), 4u);
    std::fclose(file);
    EXPECT_EQ(std::string(head, 4), "GIF8");
    // rmdir removes only an empty folder, so the file has to go first.
    std::remove(path.c_str());
    rmdir(folder);
}

// Many points mapped in one call land where each lands alone, on every kind of axis and for
// values that saturate (infinities, NaN, far outside the world) or sit on half pixels. The
// count is odd, so both the pairs and the one left over are mapped.
TEST(GraphicsPortMapping, ManyPointsLandWhereEachLandsAlone) {
    // Points are paired by index, and n is taken from xs alone, so both arrays must keep the same
    // length, now 15. Adding a single point would make the count even and lose the left-over case.
    const double xs[] = {0, 1, 0.505, 0.495, 0.5, -0.25, 1e300, -1e300, INFINITY, -INFINITY, NAN, 3e7, 7.77, 0.0049999, -0.0};
    const double ys[] = {0, 1, 0.5, 0.51, -1e300, 1e300, NAN, 0.25, -INFINITY, INFINITY, 0.75, -3e7, 0.01, 0.99, 0.0625};
    constexpr long n = sizeof xs / sizeof xs[0];
    struct Axes {
        const char* name;
        int logX, logY, reverseX, reverseY;
        int32_t offsetH;
    };
    const Axes kinds[] = {{"plain", 0, 0, 0, 0, 0}, {"plain, offset", 0, 0, 0, 0, 7}, {"reversed X", 0, 0, 1, 0, 0},
                          {"reversed Y", 0, 0, 0, 1, 0}, {"logarithmic X", 1, 0, 0, 0, 0}, {"logarithmic both", 1, 1, 1, 1, 3}};
    for (const Axes& a : kinds) {
        SCOPED_TRACE(a.name);
        // The odd sizes create the half pixels: with the world from -0.1 to 1.1, the value 0.5 is
        // exactly in the middle, at 1601 / 2 = 800.5 across and 1199 / 2 = 599.5 down.
        GraphicsPort port(Box(a.offsetH, 0, a.offsetH + 1601, 1199));
        if (a.logX) ASSERT_EQ(port.SetGraphicsPortInLogarithmicModeForX(1, 0.001, 1), 1);
        if (a.logY) ASSERT_EQ(port.SetGraphicsPortInLogarithmicModeForY(1, 0.001, 1), 1);
        // A logarithmic axis cannot start at -0.1, so its world begins at the lower log limit,
        // 0.001.
        port.World(a.logX ? 0.001 : -0.1, a.logY ? 0.001 : -0.1, 1.1, 1.1);
        port.AxisOrientation(a.reverseX, a.reverseY);
        int h[n], v[n];
        port.GetIntegerCoordinatesOfPoints(xs, ys, n, h, v);
        for (long i = 0; i < n; i++) {
            int eh = 0, ev = 0;
            // The single-point call is the reference, so no pixel numbers are fixed here. A change
            // to rounding or saturation must reach both calls alike.
            port.GetIntegerCoordinates(xs[i], ys[i], &eh, &ev);
            EXPECT_EQ(h[i], eh) << "point " << i;
            EXPECT_EQ(v[i], ev) << "point " << i;
        }
    }
}
