// Markers stamped on an image: every Quartz marker number drawn at mixed sizes,
// places within the pixel and opacities, over each other and across a clip edge, with the
// platform's raster stamps (each look repainted from its first drawing) and as paths, must
// give the same picture, on a port's image, on an image whose device space is moved and on
// an image drawn through a view of it.
#include "graphics/markers/tests/MarkerCanvas.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// A fixed sequence of marker placements (number, place, size step, colour) drawn through `c`
// under a 1.5 scale, so that places fall at every position within a device pixel; again,
// in the state the last drawing of it left, when not `setUp`.
void DrawTheStampedMarkerSet(CGContextRef c, bool stamped, int perNumber = 12, bool setUp = true)
{
    if (setUp) {
        CGContextSetStamping(c, stamped);
        CGContextScaleCTM(c, 1.5, 1.5);
        CGContextClipToRect(c, CGRectMake(20, 16, 280, 200));  // whole device pixels
    }
    SymbolMod m;
    m.ProvideTheCGRefForDrawing(c);
    uint32_t seed = 7;
    auto next = [&seed](uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    RGBColor colours[3] = {kMarkerGreen, {65535, 0, 0}, {0, 0, 0}};
    for (int n = 0; n < 176; ++n) {
        m.SetDefaultSymbolNumber(n);
        m.SetColouredFillAndOutlineOpaqueness(n % 3 == 0 ? 0.6f : 1.0f);
        for (int k = 0; k < perNumber; ++k) {
            const int size = k < perNumber / 2 ? 0 : static_cast<int>(next(21)) - 10;
            // y before x, each in a statement of its own: the order in which a call's arguments
            // are evaluated is the compiler's choice, and every build must draw the same set.
            const int y = static_cast<int>(next(240));
            const int x = static_cast<int>(next(320));
            m.DrawSymbol(x, y, size, &colours[k / 4 % 3]);
        }
    }
    CGContextFlush(c);
}

uint32_t ProbeSurfacePixelForStamps(cairo_surface_t* s, int x, int y)
{
    cairo_surface_flush(s);
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s))[x];
}

// The stamped picture (images[1]) against the one drawn as paths (images[0]) of a 480 x 360
// image: much inked, the same to the rounding of a composite but for a few cut edges.
void ExpectTheStampedPictureMatchesThePaths(cairo_surface_t* const images[2])
{
    long inked = 0;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 480; ++x)
            inked += ProbeSurfacePixelForStamps(images[0], x, y) != 0;
    EXPECT_GT(inked, 2000);
    EXPECT_LE(CompareSurfaces(images[0], images[1], 2), inked / 1000);
    EXPECT_EQ(CompareSurfaces(images[0], images[1], 12), 0);
}

}  // namespace

TEST(MarkerStamps, EveryMarkerNumberStampedMatchesItsPaths)
{
    MarkerCanvas paths(480, 360, true), stamps(480, 360, true);
    DrawTheStampedMarkerSet(paths.context, false);
    DrawTheStampedMarkerSet(stamps.context, true);
    EXPECT_EQ(CGContextGetRasterStampCount(paths.context), 0);
    EXPECT_EQ(CGContextGetLookCount(paths.context), 0);
    EXPECT_GT(CGContextGetRasterStampCount(stamps.context), 176);
    EXPECT_GT(CGContextGetLookCount(stamps.context), 176);
    cairo_surface_t* a = GetPortSurface(paths.world);
    cairo_surface_t* b = GetPortSurface(stamps.world);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int stride = cairo_image_surface_get_stride(a);
    ASSERT_EQ(stride, cairo_image_surface_get_stride(b));
    long differing = 0, inked = 0, outside = 0;
    int worst = 0;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 480; ++x) {
            const uint32_t pa = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(a) + y * stride)[x];
            const uint32_t pb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(b) + y * stride)[x];
            int d = 0;
            for (int shift = 0; shift < 24; shift += 8)
                d = std::max(d, std::abs(static_cast<int>((pa >> shift) & 255) - static_cast<int>((pb >> shift) & 255)));
            worst = std::max(worst, d);
            differing += d > 2;
            const bool insideClip = x >= 30 && x < 450 && y >= 24 && y < 324;
            if ((pa & 0xffffff) != 0x808080) (insideClip ? inked : outside) += 1;
        }
    // Both pictures inked much of the clipped area and nothing beyond it. They agree to the
    // rounding of a composite, but for a few edge pixels of markers cut by the clip or the
    // image's edge, whose paths Cairo rasterises after cutting them (a few levels at most).
    EXPECT_GT(inked, 420 * 300 / 8);
    EXPECT_EQ(outside, 0);
    EXPECT_LE(differing, inked / 1000) << "worst channel difference " << worst;
    EXPECT_LE(worst, 12);
}

// Targets other than a port's image: one whose device space is moved against its pixels
// (as a group or a window's part of a larger image is), and an image drawn through a view of
// it at its corner or inside it (as a page printed into an image is): the stamps land where
// the paths do. An image whose device space is scaled against its pixels takes paths.
TEST(MarkerStamps, OtherImageTargetsKeepThePlaces)
{
    struct Case {
        const char* name;
        int offsetX, offsetY;  // the device offset of the image
        int viewX, viewY;      // the view's corner in the image; -1: no view
        double scale;          // the device scale of the image: stamps only at 1
    };
    const Case cases[] = {{"moved device space", -13, 7, -1, -1, 1},
                          {"view at the corner", 0, 0, 0, 0, 1},
                          {"view inside", 0, 0, 9, 5, 1},
                          {"scaled device space", 0, 0, -1, -1, 0.75}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        cairo_surface_t* images[2];
        for (int pass = 0; pass < 2; ++pass) {
            images[pass] = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 480, 360);
            cairo_surface_set_device_offset(images[pass], k.offsetX, k.offsetY);
            cairo_surface_set_device_scale(images[pass], k.scale, k.scale);
            cairo_surface_t* target = k.viewX < 0 ? cairo_surface_reference(images[pass])
                                                  : cairo_surface_create_for_rectangle(images[pass], k.viewX, k.viewY, 460, 350);
            cairo_t* cr = cairo_create(target);
            CGContextRef c = CGContextCreateForCairo(cr, 350, true);
            ASSERT_NE(c, nullptr);
            DrawTheStampedMarkerSet(c, pass == 1, 2);
            EXPECT_EQ(CGContextGetRasterStampCount(c) > 0, pass == 1 && k.scale == 1);
            EXPECT_EQ(CGContextGetLookCount(c) > 0, pass == 1 && k.scale == 1);
            CGContextRelease(c);
            cairo_destroy(cr);
            cairo_surface_destroy(target);
            cairo_surface_set_device_offset(images[pass], 0, 0);
            cairo_surface_set_device_scale(images[pass], 1, 1);
        }
        // As on a port's image.
        ExpectTheStampedPictureMatchesThePaths(images);
        cairo_surface_destroy(images[0]);
        cairo_surface_destroy(images[1]);
    }
}

// Drawings one after another on one image, each through a view of its own (as pages printed
// into one image are), the second's view made once the first's drawing ended and at another
// corner: the stamps of each land where its paths do.
TEST(MarkerStamps, DrawingsOneAfterAnotherThroughViewsOfOneImage)
{
    cairo_surface_t* images[2];
    for (int pass = 0; pass < 2; ++pass) {
        images[pass] = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 480, 360);
        for (int drawing = 0; drawing < 2; ++drawing) {
            cairo_surface_t* view =
                cairo_surface_create_for_rectangle(images[pass], 11 * drawing, 7 * drawing, 460, 350);
            cairo_t* cr = cairo_create(view);
            CGContextRef c = CGContextCreateForCairo(cr, 350, true);
            ASSERT_NE(c, nullptr);
            DrawTheStampedMarkerSet(c, pass == 1, 2);
            EXPECT_EQ(CGContextGetLookCount(c) > 0, pass == 1);
            CGContextRelease(c);
            cairo_destroy(cr);
            cairo_surface_destroy(view);
        }
    }
    ExpectTheStampedPictureMatchesThePaths(images);
    cairo_surface_destroy(images[0]);
    cairo_surface_destroy(images[1]);
}

// A view finished while a context still draws through it (its port disposed of) no longer
// shows the image: the markers drawn after that, repainted looks too, leave the image as it was.
TEST(MarkerStamps, AFinishedViewTakesNoMoreStamps)
{
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 480, 360);
    cairo_surface_t* view = cairo_surface_create_for_rectangle(image, 0, 0, 460, 350);
    cairo_t* cr = cairo_create(view);
    CGContextRef c = CGContextCreateForCairo(cr, 350, true);
    ASSERT_NE(c, nullptr);
    DrawTheStampedMarkerSet(c, true, 2);
    ASSERT_GT(CGContextGetLookCount(c), 0);
    cairo_surface_flush(image);
    const unsigned char* pixels = cairo_image_surface_get_data(image);
    const size_t bytes = static_cast<size_t>(cairo_image_surface_get_stride(image)) * 360;
    const std::vector<unsigned char> before(pixels, pixels + bytes);
    ASSERT_NE(std::count(before.begin(), before.end(), 0), static_cast<long>(bytes));
    cairo_surface_finish(view);
    DrawTheStampedMarkerSet(c, true, 2, false);
    CGContextRelease(c);
    cairo_destroy(cr);
    cairo_surface_destroy(view);
    cairo_surface_flush(image);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), cairo_image_surface_get_data(image)));
    cairo_surface_destroy(image);
}
