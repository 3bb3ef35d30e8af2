// The RGBA bit image and its drawing, upright in the port; 256-colour bars.
#include "graphics/port/tests/PortDrawingFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

TEST(BitImage, CreationAndPixelsCountedFromTheBottom) {
    GraphicsPort port(longRect{0, 10, 0, 10});
    EXPECT_EQ(port.CreateTarnoImage(0, 5), nullptr);
    EXPECT_EQ(port.CreateTarnoImage(3, -1), nullptr);
    uint16_t* image = (uint16_t*)port.CreateTarnoImage(2, 2);
    ASSERT_NE(image, nullptr);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(image[4 * i], 0);
        EXPECT_EQ(image[4 * i + 1], 65535);
        EXPECT_EQ(image[4 * i + 3], 65535);
    }
    port.SetPortOpaqueness(1, 0.5f, 1);
    RGBColor red{65535, 0, 0};
    port.SetPixelValueInTarnoImage(image, 2, 2, 1, 0, &red);  // bottom row, right
    EXPECT_EQ(image[4 * 3], 32767);
    EXPECT_EQ(image[4 * 3 + 2], 0);
    // Outside the image: ignored, nothing written past the block.
    port.SetPixelValueInTarnoImage(image, 2, 2, 2, 0, &red);
    port.SetPixelValueInTarnoImage(image, 2, 2, 0, 2, &red);
    port.SetPixelValueInTarnoImage(image, 2, 2, -1, -1, &red);
    EXPECT_EQ(image[0], 0);
    std::free(image);
}

TEST(BitImage, RemapStopsAboveAMillionPixels) {
    GraphicsPort port(longRect{0, 2000, 0, 2000});
    port.World(0, 0, 2000, 2000);
    long w = 2, h = 2;
    void* image = port.CreateTarnoImage(w, h);
    void* before = image;
    EXPECT_EQ(port.RemapTarnoImageSizeIfNewAreaExpanded(&image, &w, &h, 0, 0, 1000, 999), 1);  // 1001 x 1000
    EXPECT_EQ(image, before);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(port.RemapTarnoImageSizeIfNewAreaExpanded(&image, &w, &h, 0, 0, 999, 999), 1);  // 1000 x 1000
    EXPECT_EQ(w, 1000);
    EXPECT_EQ(h, 1000);
    std::free(image);
}

TEST(BitImage, DrawsUprightAndTakesTheBlock) {
    PortDrawing d(40, 40, true);
    long w = 2, h = 2;
    uint16_t* image = (uint16_t*)d.port->CreateTarnoImage(w, h);
    RGBColor red{65535, 0, 0}, blue{0, 0, 65535};
    d.port->SetPixelValueInTarnoImage(image, w, h, 0, 1, &red);   // top row
    d.port->SetPixelValueInTarnoImage(image, w, h, 1, 1, &red);
    d.port->SetPixelValueInTarnoImage(image, w, h, 0, 0, &blue);  // bottom row
    d.port->SetPixelValueInTarnoImage(image, w, h, 1, 0, &blue);
    // World = device with y up: world (10, 10)-(29, 29) is device rows 11..30 (widened by one).
    d.port->FillRectangleWithTarnoBitImageCallerLooseOwnership(image, w, h, 10, 10, 29, 29);
    RGBColor top = d.Colour(20, 14), bottom = d.Colour(20, 27);
    EXPECT_GT(top.red, 60000);
    EXPECT_LT(top.blue, 5000);
    EXPECT_GT(bottom.blue, 60000);
    EXPECT_LT(bottom.red, 5000);
    // A rectangle whose corners meet still covers one pixel.
    uint16_t* dot = (uint16_t*)d.port->CreateTarnoImage(1, 1);
    d.port->SetPixelValueInTarnoImage(dot, 1, 1, 0, 0, &red);
    d.port->FillRectangleWithTarnoBitImageCallerLooseOwnership(dot, 1, 1, 5, 35, 5, 35);
    EXPECT_GT(d.Colour(5, 5).red, 60000);
    EXPECT_LT(d.Colour(5, 5).green, 5000);
}

TEST(ColourBars, VerticalAndHorizontalRamps) {
    RGBColor ramp[256];
    for (int i = 0; i < 256; ++i) ramp[i] = RGBColor{(uint16_t)(i * 257), 0, (uint16_t)(65535 - i * 257)};
    PortDrawing d(100, 300, true);
    d.port->DrawQuartzVertical256ColorColorBar(10, 20, 20, 276, ramp);  // device rows 24..280
    EXPECT_GT(d.Colour(15, 30).red, 60000);   // colour 255 on top
    EXPECT_GT(d.Colour(15, 275).blue, 60000);  // colour 0 at the bottom
    int w, h;
    d.port->GetPenSize(&w, &h);
    EXPECT_EQ(w, 1);
    PortDrawing e(300, 40, true);
    e.port->DrawQuartzHorizontal256ColorColorBar(10, 10, 266, 30, ramp);
    EXPECT_GT(e.Colour(12, 20).blue, 60000);   // colour 0 on the left
    EXPECT_GT(e.Colour(264, 20).red, 60000);  // colour 255 on the right
    // A bar that maps to one device column draws nothing.
    PortDrawing f(100, 300, true);
    f.port->DrawQuartzVertical256ColorColorBar(10, 20, 10.2, 276, ramp);
    EXPECT_EQ(f.Grey(10, 100), 65535);
}

// A bar drawn again after bars of other colours, widths, directions and opacities has the
// pixels of its first drawing, and each of those others its own colours.
TEST(ColourBars, ABarDrawnAgainAfterOthersHasItsFirstPixels) {
    RGBColor ramp[256], other[256];
    for (int i = 0; i < 256; ++i) {
        ramp[i] = RGBColor{(uint16_t)(i * 257), 0, (uint16_t)(65535 - i * 257)};
        other[i] = RGBColor{0, (uint16_t)(i * 257), 0};
    }
    auto pixels = [](PortDrawing& d) {
        std::vector<uint16_t> all;
        for (int v = 18; v < 284; ++v)
            for (int h = 6; h < 26; ++h) {
                const RGBColor c = d.Colour(h, v);
                all.insert(all.end(), {c.red, c.green, c.blue});
            }
        return all;
    };
    PortDrawing first(100, 300, true);
    first.port->DrawQuartzVertical256ColorColorBar(10, 20, 20, 276, ramp);
    const std::vector<uint16_t> firstPixels = pixels(first);

    PortDrawing green(100, 300, true);
    green.port->DrawQuartzVertical256ColorColorBar(10, 20, 20, 276, other);
    EXPECT_GT(green.Colour(15, 30).green, 60000);
    EXPECT_LT(green.Colour(15, 30).red, 5000);
    other[255] = RGBColor{65535, 65535, 0};  // one colour changed in place
    PortDrawing changed(100, 300, true);
    changed.port->DrawQuartzVertical256ColorColorBar(10, 20, 20, 276, other);
    EXPECT_GT(changed.Colour(15, 24).red, 60000);
    PortDrawing wider(100, 300, true);
    wider.port->DrawQuartzVertical256ColorColorBar(10, 20, 30, 276, ramp);
    EXPECT_GT(wider.Colour(28, 30).red, 60000);
    PortDrawing across(300, 40, true);
    across.port->DrawQuartzHorizontal256ColorColorBar(10, 10, 266, 30, ramp);
    EXPECT_GT(across.Colour(264, 20).red, 60000);
    PortDrawing faint(100, 300, true);
    faint.port->SetPortOpaqueness(1, 0.5f, 1);
    faint.port->DrawQuartzVertical256ColorColorBar(10, 20, 20, 276, ramp);
    const RGBColor half = faint.Colour(15, 30);
    EXPECT_GT(half.red, 60000);
    EXPECT_GT(half.blue, 25000);  // white shows through
    EXPECT_LT(half.blue, 40000);

    PortDrawing again(100, 300, true);
    again.port->DrawQuartzVertical256ColorColorBar(10, 20, 20, 276, ramp);
    EXPECT_EQ(pixels(again), firstPixels);
    PortDrawing twice(100, 300, true);
    twice.port->DrawQuartzVertical256ColorColorBar(10, 20, 20, 276, ramp);
    EXPECT_EQ(pixels(twice), firstPixels);
}

}  // namespace
