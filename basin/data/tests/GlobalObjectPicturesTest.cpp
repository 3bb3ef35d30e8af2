// What the global basin data draws: the three histories of the test area by their Plot
// operations, and the palette strip of its named colours and the ramp, each on an image
// port, saved for review and probed at known pixels.
#include "basin/data/GlobalObjectDataBase.h"

#include "basin/testing/GlobalProjectFixture.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/port/tests/PortDrawingFixture.h"
#include "platform/draw/QuickDraw.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class GlobalObjectPicturesTest : public ScratchFolderTest {
protected:
    // 0xRRGGBB of a pixel of the drawing.
    static uint32_t PixelOf(PortDrawing& d, int h, int v)
    {
        d.port->FlushPort();
        return ProbePortPixel(d.port->GetOffscreenGWorld(), h, v) & 0xFFFFFFu;
    }
    static bool NearColour(uint32_t p, int red, int green, int blue, int tolerance)
    {
        return std::abs((int)(p >> 16 & 255) - red) <= tolerance && std::abs((int)(p >> 8 & 255) - green) <= tolerance &&
               std::abs((int)(p & 255) - blue) <= tolerance;
    }
    // Whether any pixel within two of (h, v) has the colour.
    static bool InkedNear(PortDrawing& d, int h, int v, int red, int green, int blue)
    {
        for (int dv = -2; dv <= 2; dv++)
            for (int dh = -2; dh <= 2; dh++)
                if (NearColour(PixelOf(d, h + dh, v + dv), red, green, blue, 40)) return true;
        return false;
    }
    static void PaintWhite(PortDrawing& d)
    {
        d.MakeCurrent();
        Rect all{0, 0, (int16_t)d.height, (int16_t)d.width};
        const RGBColor white{65535, 65535, 65535};
        ::RGBForeColor(&white);
        ::PaintRect(&all);
    }
};

// Each history in a band of its own: water depth at the top, heat flow in the middle,
// surface temperature at the bottom, time 0 to 100 Ma across.
TEST_F(GlobalObjectPicturesTest, TheThreeHistoriesAreDrawnInTheirBands)
{
    int code = 1;
    auto db = basin_testing::ReadGlobalProjectFixture(&code);
    ASSERT_EQ(code, 0);
    TimeDependentObjects* west = db->GetTimeDependentObject(0);
    PortDrawing d(600, 400, false);
    PaintWhite(d);
    struct Band {
        int index;   // 0 the bottom band
        double low, high;
        int red, green, blue;
    };
    const Band water{2, 0, 500, 0, 0, 255}, heat{1, 50, 80, 255, 0, 0}, surface{0, 0, 25, 0, 160, 0};
    auto place = [&d](const Band& b) {
        const double r = b.high - b.low;
        d.port->World(0, b.low - b.index * r, 100, b.low + (3 - b.index) * r);
        RGBColMod pen(0, 0, 0);
        pen.ChangeColor0_255(b.red, b.green, b.blue);
        d.port->RGBPencolor(&pen);
    };
    place(water);
    west->GetWaterDepth()->Plot(d.port, 0, 100);
    place(heat);
    west->GetHeatFlux()->Plot(d.port);
    place(surface);
    west->GetSurfaceTemperature()->Plot(d.port);
    d.port->FlushPort();
    EXPECT_EQ(SnapshotPortToPNG(d.port->GetOffscreenGWorld(), ReviewPicturePath("basin_histories.png").c_str()), 1);

    // The pixel of (time, value) in a band.
    auto at = [](const Band& b, double t, double value, int* h, int* v) {
        *h = (int)(t / 100 * 600);
        const double fraction = (value - b.low) / (b.high - b.low);   // within the band, upward
        *v = (int)(400 - (b.index + fraction) * 400 / 3);
    };
    int h = 0, v = 0;
    at(water, 10, 300, &h, &v);   // the water-depth peak
    EXPECT_TRUE(InkedNear(d, h, v, 0, 0, 255)) << h << " " << v;
    at(water, 15, 250, &h, &v);
    EXPECT_TRUE(InkedNear(d, h, v, 0, 0, 255)) << h << " " << v;
    at(water, 60, 200, &h, &v);   // the history ends at 20 Ma
    EXPECT_FALSE(InkedNear(d, h, v, 0, 0, 255));
    at(heat, 50, 65, &h, &v);
    EXPECT_TRUE(InkedNear(d, h, v, 255, 0, 0)) << h << " " << v;
    at(heat, 75, 67.5, &h, &v);
    EXPECT_TRUE(InkedNear(d, h, v, 255, 0, 0)) << h << " " << v;
    at(surface, 50, 15, &h, &v);
    EXPECT_TRUE(InkedNear(d, h, v, 0, 160, 0)) << h << " " << v;
    EXPECT_EQ(PixelOf(d, 300, 10), 0xFFFFFFu);
}

// The strip of 254 swatches across the box's middle fifth, leaving the last swatch width.
TEST_F(GlobalObjectPicturesTest, ThePaletteStripShowsEveryEntry)
{
    int code = 1;
    auto db = basin_testing::ReadGlobalProjectFixture(&code);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(db->InitializeApplicationForColor(), 1);
    PortDrawing d(765, 100, false);
    PaintWhite(d);
    d.port->World(0, 0, 765, 100);
    db->DrawColorPallette(d.port, 0, 0, 765, 100);
    d.port->FlushPort();
    EXPECT_EQ(SnapshotPortToPNG(d.port->GetOffscreenGWorld(), ReviewPicturePath("basin_palette_strip.png").c_str()), 1);
    const int n = db->GetNumberOfColorsInPallette();
    const double w = 765.0 / (n + 1);   // 3 pixels
    for (int i = 0; i < n; i++) {
        int red, green, blue;
        db->GetPalletteRGBNum(i, &red, &green, &blue);
        EXPECT_TRUE(NearColour(PixelOf(d, (int)((i + 0.5) * w), 50), red, green, blue, 2)) << i;
    }
    EXPECT_EQ(PixelOf(d, (int)((n + 0.5) * w), 50), 0xFFFFFFu);   // the last swatch width stays empty
    EXPECT_EQ(PixelOf(d, 100, 30), 0xFFFFFFu);                    // outside the strip's fifth
    EXPECT_EQ(PixelOf(d, 100, 70), 0xFFFFFFu);
}

} // namespace
