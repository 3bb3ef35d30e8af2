// QuickDraw raster rules probed pixel by pixel on small offscreen worlds.
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// The world's pixels as rows of '#' (not white) and '.' (white).
std::vector<std::string> Picture(GWorldPtr world) {
    Rect b;
    GetPortBounds(world, &b);
    CGrafPtr saved;
    GDHandle device;
    // The current port is saved here and put back before returning, because GetCPixel reads the
    // current port. A test can therefore take a picture halfway through and go on drawing where it
    // was.
    GetGWorld(&saved, &device);
    SetGWorld(world, nullptr);
    std::vector<std::string> rows;
    // Pixels are addressed in the port's own coordinates, starting at its bounds and not at 0, so
    // the first row is the top of the world whatever the origin is.
    for (int32_t v = b.top; v < b.bottom; ++v) {
        std::string row;
        for (int32_t h = b.left; h < b.right; ++h) {
            RGBColor c;
            GetCPixel(h, v, &c);
            // One channel a single step below 0xFFFF is enough for '#', so a faintly tinted edge
            // pixel counts as ink too.
            row += (c.red == 0xFFFF && c.green == 0xFFFF && c.blue == 0xFFFF) ? '.' : '#';
        }
        rows.push_back(row);
    }
    SetGWorld(saved, device);
    return rows;
}

// Makes a world filled with white and leaves it current, with black ink, a white background and a
// 1 x 1 pen. Callers draw straight away without SetGWorld, and they own the world: they make
// another port current and then call DisposeGWorld.
GWorldPtr WhiteWorld(int32_t width, int32_t height, int16_t depth = 32) {
    GWorldPtr world = nullptr;
    // Rect fields run top, left, bottom, right, so the height comes before the width.
    Rect bounds{0, 0, height, width};
    EXPECT_EQ(NewGWorld(&world, depth, &bounds, nullptr, nullptr, kNativeEndianPixMap), noErr);
    SetGWorld(world, nullptr);
    RGBColor white{0xFFFF, 0xFFFF, 0xFFFF}, black{0, 0, 0};
    // EraseRect fills with the background colour, so white has to be set first.
    RGBBackColor(&white);
    EraseRect(&bounds);
    RGBForeColor(&black);
    PenNormal();
    return world;
}

// One drawing and the picture it must give. The pen value is used for both pen width and pen
// height, and expected holds one string per row, each as long as the world is wide.
struct RasterCase {
    const char* name;
    int32_t width, height, pen;
    std::function<void()> draw;
    std::vector<std::string> expected;
};

// Each case draws into a world of its own, so pen, colours and pixels from one case cannot reach
// the next. Rects in the table are top, left, bottom, right, while MoveTo and LineTo take h before
// v.
TEST(QuickDrawRaster, CallsCoverTheExpectedPixels) {
    const std::vector<RasterCase> cases = {
        {"FrameRect pen 1", 8, 6, 1, [] { Rect r{1, 1, 5, 6}; FrameRect(&r); },
         {"........", ".#####..", ".#...#..", ".#...#..", ".#####..", "........"}},
        {"FrameRect pen 3", 8, 8, 3, [] { Rect r{0, 0, 8, 8}; FrameRect(&r); },
         {"########", "########", "########", "###..###", "###..###", "########", "########", "########"}},
        {"PaintRect covers [left, right) x [top, bottom)", 6, 4, 1, [] { Rect r{1, 2, 3, 5}; PaintRect(&r); },
         {"......", "..###.", "..###.", "......"}},
        {"PaintOval 5 x 4", 5, 4, 1, [] { Rect r{0, 0, 4, 5}; PaintOval(&r); },
         {".###.", "#####", "#####", ".###."}},
        {"one-point LineTo is one pixel", 5, 5, 1, [] { MoveTo(3, 2); LineTo(3, 2); },
         {".....", ".....", "...#.", ".....", "....."}},
        {"LineTo includes the end point, pen hangs right and down", 6, 4, 2, [] { MoveTo(1, 1); LineTo(3, 1); },
         {"......", ".####.", ".####.", "......"}},
        {"PaintArc 90 degrees from 12 o'clock", 8, 8, 1, [] { Rect r{0, 0, 8, 8}; PaintArc(&r, 0, 90); },
         {"....##..", "....###.", "....####", "....####", "........", "........", "........", "........"}},
        {"PaintArc negative angle turns anticlockwise", 8, 8, 1, [] { Rect r{0, 0, 8, 8}; PaintArc(&r, 0, -90); },
         {"..##....", ".###....", "####....", "####....", "........", "........", "........", "........"}},
        {"FramePoly draws the recorded lines", 5, 5, 1, [] {
             // Between OpenPoly and ClosePoly the lines are recorded and not drawn; FramePoly then
             // draws them. No line was recorded from (4, 4) back to (0, 0), so the expected
             // picture has no diagonal.
             PolyHandle p = OpenPoly();
             MoveTo(0, 0);
             LineTo(4, 0);
             LineTo(4, 4);
             ClosePoly();
             FramePoly(p);
             KillPoly(p);
         },
         {"#####", "....#", "....#", "....#", "....#"}},
        {"32-bit coordinates far outside are clipped, never wrapped", 6, 4, 1, [] {
             // Rows 1 and 2 from far left up to column 3, so columns 0 to 2 are inked. The width,
             // 2000000003, still fits in a signed 32-bit integer.
             Rect r{1, -2000000000, 3, 3};
             PaintRect(&r);
             Rect wrapped{0, 65536 + 4, 4, 65536 + 6};  // would land at 4..6 if truncated to 16 bits
             PaintRect(&wrapped);
         },
         {"......", "###...", "###...", "......"}},
    };
    for (const RasterCase& c : cases) {
        SCOPED_TRACE(c.name);
        GWorldPtr world = WhiteWorld(c.width, c.height);
        // Set after WhiteWorld, whose PenNormal would put the pen back to 1 x 1.
        PenSize(c.pen, c.pen);
        c.draw();
        EXPECT_EQ(Picture(world), c.expected);
        // The world is still current here, so another one is selected before it is freed.
        SetGWorld(nullptr, nullptr);
        DisposeGWorld(world);
    }
}

TEST(QuickDrawRaster, CopyBitsTransparentLeavesBackgroundColourOut) {
    // WhiteWorld leaves its new world current, so the two SetCPixel calls land in the source. They
    // must come before the destination is made, which takes over as current. The source row ends
    // up white, red, white, blue.
    GWorldPtr source = WhiteWorld(4, 1);
    RGBColor red{0xFFFF, 0, 0}, blue{0, 0, 0xFFFF};
    SetCPixel(1, 0, &red);
    SetCPixel(3, 0, &blue);
    GWorldPtr destination = WhiteWorld(4, 1);
    RGBColor green{0, 0xFFFF, 0};
    // Green differs from each source colour, so a pixel that the copy skips can be told from one
    // that it wrote.
    RGBForeColor(&green);
    Rect all{0, 0, 1, 4};
    PaintRect(&all);
    RGBColor black{0, 0, 0}, white{0xFFFF, 0xFFFF, 0xFFFF};
    // CopyBits tints with the current port's colours. Black on white leaves the source colours as
    // they are, and white becomes the background colour that transparent mode leaves out.
    RGBForeColor(&black);
    RGBBackColor(&white);
    CopyBits(GetPortBitMapForCopyBits(source), GetPortBitMapForCopyBits(destination), &all, &all, transparent, nullptr);
    RGBColor got[4];
    for (int h = 0; h < 4; ++h) GetCPixel(h, 0, &got[h]);
    // Source pixels 0 and 2 are white and must leave green showing. White has full green as well,
    // so the zero red is what proves that nothing was copied there.
    EXPECT_EQ(got[0].green, 0xFFFF);
    EXPECT_EQ(got[0].red, 0);
    EXPECT_EQ(got[1].red, 0xFFFF);
    EXPECT_EQ(got[1].green, 0);
    EXPECT_EQ(got[2].green, 0xFFFF);
    EXPECT_EQ(got[3].blue, 0xFFFF);
    EXPECT_EQ(got[3].green, 0);
    // A destination millions of pixels wide is cut to the port: the visible part shows source pixel 1.
    Rect far{0, -3000000, 1, 9000000};
    // Four source pixels are stretched over 12000000, which is 3000000 each. Port column 0 lies
    // 3000000 from the left edge of the destination, just where source pixel 1 starts, so columns
    // 0 to 3 all show red.
    CopyBits(GetPortBitMapForCopyBits(source), GetPortBitMapForCopyBits(destination), &all, &far, srcCopy, nullptr);
    for (int h = 0; h < 4; ++h) {
        GetCPixel(h, 0, &got[h]);
        EXPECT_EQ(got[h].red, 0xFFFF);
        EXPECT_EQ(got[h].green, 0);
    }
    // Copy mode replaces every pixel, white included.
    CopyBits(GetPortBitMapForCopyBits(source), GetPortBitMapForCopyBits(destination), &all, &all, srcCopy, nullptr);
    // Pixel 0 was red after the stretched copy, so its red channel was full already. The green
    // channel is the one that shows white has arrived.
    GetCPixel(0, 0, &got[0]);
    EXPECT_EQ(got[0].red, 0xFFFF);
    EXPECT_EQ(got[0].green, 0xFFFF);
    SetGWorld(nullptr, nullptr);
    DisposeGWorld(source);
    DisposeGWorld(destination);
}

TEST(QuickDrawRaster, BitMapToRegionFromOneBitWorldAndHandMadeBits) {
    GWorldPtr world = WhiteWorld(8, 8, 1);
    // Rows 2 and 3, columns 3 to 5. The region's bounds must come back as the same four numbers,
    // with bottom and right one past the last inked pixel.
    Rect ink{2, 3, 4, 6};
    PaintRect(&ink);
    RgnHandle rgn = NewRgn();
    ASSERT_EQ(BitMapToRegion(rgn, GetPortBitMapForCopyBits(world)), noErr);
    Rect bounds;
    GetRegionBounds(rgn, &bounds);
    EXPECT_EQ(bounds.top, 2);
    EXPECT_EQ(bounds.left, 3);
    EXPECT_EQ(bounds.bottom, 4);
    EXPECT_EQ(bounds.right, 6);
    // Point takes v before h, so this is row 3, column 5, the last inked pixel. Row 4 is the
    // bottom edge and lies outside.
    EXPECT_TRUE(PtInRgn(Point{3, 5}, rgn));
    EXPECT_FALSE(PtInRgn(Point{4, 5}, rgn));

    // A hand-made bit map: bit 7 of each byte is the leftmost pixel.
    unsigned char bits[2] = {0x81, 0x40};
    // One byte per row covers the 8 columns from 20 to 27. In row 10, 0x81 sets columns 20 and 27;
    // in row 11, 0x40 sets column 21. The points below use these bounds, so the region has to be
    // placed at (10, 20) and not at the origin.
    BitMap map{(Ptr)bits, 1, Rect{10, 20, 12, 28}};
    ASSERT_EQ(BitMapToRegion(rgn, &map), noErr);
    EXPECT_TRUE(PtInRgn(Point{10, 20}, rgn));
    EXPECT_TRUE(PtInRgn(Point{10, 27}, rgn));
    EXPECT_TRUE(PtInRgn(Point{11, 21}, rgn));
    EXPECT_FALSE(PtInRgn(Point{11, 20}, rgn));

    // A 32-bit world has to be refused with an error, where the 1-bit world above was accepted.
    GWorldPtr deep = WhiteWorld(4, 4, 32);
    EXPECT_EQ(BitMapToRegion(rgn, GetPortBitMapForCopyBits(deep)), pixmapTooDeepErr);
    DisposeRgn(rgn);
    SetGWorld(nullptr, nullptr);
    DisposeGWorld(world);
    DisposeGWorld(deep);
}

// The region d takes the result of each operation in turn, so every check refers to the latest
// call. The shapes recorded later need a current port, which is why a world is made halfway
// through.
TEST(Regions, OperationsInsetAndShapes) {
    RgnHandle a = NewRgn(), b = NewRgn(), d = NewRgn();
    SetRectRgn(a, 0, 0, 10, 10);
    SetRectRgn(b, 5, 5, 15, 15);
    // The squares cover 0 to 10 and 5 to 15 in both directions, so they share 5 to 10.
    SectRgn(a, b, d);
    Rect r;
    GetRegionBounds(d, &r);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.bottom, 10);
    UnionRgn(a, b, d);
    EXPECT_TRUE(PtInRgn(Point{12, 12}, d));
    // Row 12, column 2 is inside the union's bounding box but in neither square, so a union that
    // kept just its bounds would fail here.
    EXPECT_FALSE(PtInRgn(Point{12, 2}, d));
    DiffRgn(a, b, d);
    // Row 7, column 7 lies in the overlap, which both difference and exclusive or must leave out.
    EXPECT_FALSE(PtInRgn(Point{7, 7}, d));
    XorRgn(a, b, d);
    EXPECT_FALSE(PtInRgn(Point{7, 7}, d));
    EXPECT_TRUE(PtInRgn(Point{12, 12}, d));
    // Inset of an L shape keeps the L (the hole is not filled in).
    UnionRgn(a, b, d);
    // Each edge moves in by 2: (3, 3) is deep enough to stay and (1, 1) is not. Row 3, column 12
    // sits in the notch beside the first square and was not in the union to begin with.
    InsetRgn(d, 2, 2);
    EXPECT_TRUE(PtInRgn(Point{3, 3}, d));
    EXPECT_FALSE(PtInRgn(Point{1, 1}, d));
    EXPECT_FALSE(PtInRgn(Point{3, 12}, d));
    // A negative inset grows the region, which brings (1, 1) back.
    InsetRgn(d, -2, -2);
    EXPECT_TRUE(PtInRgn(Point{1, 1}, d));
    // An oval region answers hit tests from its outline.
    GWorldPtr world = WhiteWorld(20, 20);
    // From here to CloseRgn the framing calls add to an outline and put no ink in the world.
    // CloseRgn stores the enclosed area in d, replacing what it held.
    OpenRgn();
    Rect oval{0, 0, 20, 20};
    FrameOval(&oval);
    CloseRgn(d);
    EXPECT_TRUE(PtInRgn(Point{10, 10}, d));
    // The corner of the oval's box is outside the curve, so a region made from the box alone would
    // fail.
    EXPECT_FALSE(PtInRgn(Point{0, 0}, d));
    EXPECT_TRUE(RectInRgn(&oval, d));
    Rect outside{30, 30, 40, 40};
    EXPECT_FALSE(RectInRgn(&outside, d));
    // Frames and lines away from the origin outline their regions too.
    OpenRgn();
    Rect square{6, 8, 12, 16};
    FrameRect(&square);
    CloseRgn(d);
    Rect bounds;
    GetRegionBounds(d, &bounds);
    // The region must match the framed rect exactly, with nothing added for the width of the pen.
    EXPECT_TRUE(EqualRect(&bounds, &square));
    EXPECT_TRUE(PtInRgn(Point{9, 10}, d));
    EXPECT_FALSE(PtInRgn(Point{5, 10}, d));
    OpenRgn();
    // The corners, as h and v, are (10, 5), (18, 5) and (18, 13), and the last LineTo closes the
    // outline. On the slanted side h is v + 5. Row 8 crosses it at 13, so column 16 is inside; row
    // 12 crosses it at 17, so column 11 is outside.
    MoveTo(10, 5);
    LineTo(18, 5);
    LineTo(18, 13);
    LineTo(10, 5);
    CloseRgn(d);
    EXPECT_TRUE(PtInRgn(Point{8, 16}, d));   // inside the triangle
    EXPECT_FALSE(PtInRgn(Point{12, 11}, d)); // beyond its diagonal
    // Nothing was drawn while the regions were open.
    for (const std::string& row : Picture(world)) EXPECT_EQ(row, std::string(20, '.'));
    SetEmptyRgn(d);
    EXPECT_TRUE(EmptyRgn(d));
    // The source comes first, so d becomes a copy of the 10 x 10 square.
    CopyRgn(a, d);
    EXPECT_TRUE(EqualRgn(a, d));
    SetGWorld(nullptr, nullptr);
    DisposeGWorld(world);
    DisposeRgn(a);
    DisposeRgn(b);
    DisposeRgn(d);
}

TEST(QuickDrawRaster, ClipOriginAndXorOverlay) {
    GWorldPtr world = WhiteWorld(6, 6);
    // The whole world is painted, but ink may appear just in the top-left 3 x 3 pixels.
    Rect clip{0, 0, 3, 3};
    ClipRect(&clip);
    Rect all{0, 0, 6, 6};
    PaintRect(&all);
    std::vector<std::string> rows = Picture(world);
    EXPECT_EQ(rows[0], "###...");
    EXPECT_EQ(rows[4], "......");
    // The clip is in local coordinates. Left at 0 to 3, it would cut off the rect painted at (10,
    // 10) after the origin moves, so it is opened wide first.
    Rect wide{-100000, -100000, 100000, 100000};
    ClipRect(&wide);
    SetOrigin(10, 10);  // local (10, 10) is now the top-left pixel
    Rect local{10, 10, 11, 11};
    RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    // White over a pixel that is already inked shows where the paint landed: the first '#' of the
    // top row turns into '.'.
    RGBForeColor(&white);
    PaintRect(&local);
    // The origin goes back so that the picture is again read from (0, 0).
    SetOrigin(0, 0);
    EXPECT_EQ(Picture(world)[0], ".##...");
    SetGWorld(nullptr, nullptr);
    DisposeGWorld(world);

    // Patterned XOR on a window port goes to the overlay; twice removes it.
    CGrafPtr port = CreateWindowPort(10, 10, 1.0);
    SetPort(port);
    PenMode(patXor);
    Rect box{2, 2, 6, 6};
    PaintRect(&box);
    cairo_surface_t* overlay = GetPortOverlaySurface(port);
    // A null overlay has to stop the test here, since its pixels are read directly below.
    ASSERT_NE(overlay, nullptr);
    // Cairo may hold back drawing, so a surface is flushed before its memory is read.
    cairo_surface_flush(overlay);
    // The stride counts bytes, so it is added to the byte pointer before the cast to 32-bit
    // pixels. The top 8 bits of a pixel are its alpha.
    auto alphaAt = [&](int x, int y) {
        return ((const uint32_t*)(cairo_image_surface_get_data(overlay) + y * cairo_image_surface_get_stride(overlay)))[x] >> 24;
    };
    EXPECT_EQ(alphaAt(3, 3), 255u);
    // The same box in the same mode cancels the first one, so alpha goes from 255 back to 0.
    PaintRect(&box);
    cairo_surface_flush(overlay);
    EXPECT_EQ(alphaAt(3, 3), 0u);
    // The backing store itself never saw it.
    cairo_surface_t* backing = GetPortSurface(port);
    cairo_surface_flush(backing);
    EXPECT_EQ(((const uint32_t*)(cairo_image_surface_get_data(backing) + 3 * cairo_image_surface_get_stride(backing)))[3], 0u);
    // The port is deselected before it is disposed of, so the current port does not refer to freed
    // memory.
    SetPort(nullptr);
    DisposePort(port);
}

// Black, white and grey have no hue and a channel spread of zero, the case in which a conversion
// could divide by zero. The tolerance of 2 out of 65535 allows for rounding in both directions.
TEST(QuickDrawColour, HSLRoundTrip) {
    const RGBColor colours[] = {{0, 0, 0}, {0xFFFF, 0xFFFF, 0xFFFF}, {0xFFFF, 0, 0}, {0x1234, 0x8000, 0xC000}, {0x4000, 0x4000, 0x4000}};
    for (const RGBColor& c : colours) {
        HSLColor hsl;
        RGB2HSL(&c, &hsl);
        RGBColor back;
        HSL2RGB(&hsl, &back);
        EXPECT_NEAR(back.red, c.red, 2);
        EXPECT_NEAR(back.green, c.green, 2);
        EXPECT_NEAR(back.blue, c.blue, 2);
    }
    RGBColor red{0xFFFF, 0, 0};
    HSLColor hsl;
    RGB2HSL(&red, &hsl);
    EXPECT_EQ(hsl.hue, 0);
    EXPECT_EQ(hsl.saturation, 0xFFFF);
    // Lightness is halfway between the largest and smallest channel: 65535 / 2 is 32767.5, which
    // rounds up to 0x8000.
    EXPECT_EQ(hsl.lightness, 0x8000);
}

// The round trip alone would pass if both conversions shared the same mistake, so the second loop
// also checks RGB2HSV against fixed values.
TEST(QuickDrawColour, HSVRoundTripAndPrimaries) {
    const RGBColor colours[] = {{0, 0, 0}, {0xFFFF, 0xFFFF, 0xFFFF}, {0xFFFF, 0, 0}, {0x1234, 0x8000, 0xC000},
                                {0x4000, 0x4000, 0x4000}, {0xC000, 0x2000, 0x9000}, {0x3000, 0xF000, 0x1000}};
    for (const RGBColor& c : colours) {
        HSVColor hsv;
        RGB2HSV(&c, &hsv);
        RGBColor back;
        HSV2RGB(&hsv, &back);
        EXPECT_NEAR(back.red, c.red, 2);
        EXPECT_NEAR(back.green, c.green, 2);
        EXPECT_NEAR(back.blue, c.blue, 2);
    }
    struct Case {
        RGBColor rgb;
        HSVColor hsv;
    };
    // Green is a third of the way round the hue circle: 65535 / 3 is 21845. Grey has no saturation
    // and gets hue 0. For the pale red, the spread is 65535 - 32768 = 32767 against a maximum of
    // 65535, so saturation is 32767.
    for (const Case& c : {Case{{0xFFFF, 0, 0}, {0, 0xFFFF, 0xFFFF}}, Case{{0, 0xFFFF, 0}, {21845, 0xFFFF, 0xFFFF}},
                          Case{{0x8000, 0x8000, 0x8000}, {0, 0, 0x8000}}, Case{{0xFFFF, 0x8000, 0x8000}, {0, 32767, 0xFFFF}}}) {
        HSVColor hsv;
        RGB2HSV(&c.rgb, &hsv);
        EXPECT_EQ(hsv.hue, c.hsv.hue);
        // Saturation comes from a division and may be off by one. Value is simply the largest
        // channel, so it has to match exactly.
        EXPECT_NEAR(hsv.saturation, c.hsv.saturation, 1);
        EXPECT_EQ(hsv.value, c.hsv.value);
    }
}

}  // namespace

namespace {

TEST(QuickDrawRaster, ScrollRectMovesPixelsAndReportsTheExposedStrip) {
    GWorldPtr world = WhiteWorld(6, 4);
    Rect dot{1, 1, 2, 2};
    PaintRect(&dot);
    Rect all{0, 0, 4, 6};
    RgnHandle update = NewRgn();
    // The shift is 2 right and 1 down, so the dot at column 1, row 1 arrives at column 3, row 2.
    ScrollRect(&all, 2, 1, update);
    EXPECT_EQ(Picture(world), (std::vector<std::string>{"......", "......", "...#..", "......"}));
    Rect exposed;
    GetRegionBounds(update, &exposed);
    // The exposed part is an L: the top row and the two left columns. Its bounds are therefore the
    // whole rect, and the point checks below are what tell the L from a full rectangle.
    EXPECT_EQ(exposed.left, 0);
    EXPECT_EQ(exposed.top, 0);
    EXPECT_EQ(exposed.right, 6);
    EXPECT_EQ(exposed.bottom, 4);
    EXPECT_FALSE(PtInRgn(Point{2, 3}, update));
    EXPECT_TRUE(PtInRgn(Point{0, 5}, update));
    EXPECT_TRUE(PtInRgn(Point{3, 1}, update));
    DisposeRgn(update);
    SetGWorld(nullptr, nullptr);
    DisposeGWorld(world);
}

}  // namespace

namespace {
// The world's pixels exactly, for comparing two drawings.
std::vector<uint32_t> RasterTestsPixels(GWorldPtr world, int32_t width, int32_t height) {
    std::vector<uint32_t> out;
    // Unlike Picture, this leaves the world current, so the caller has to select another one
    // before disposing of it.
    SetGWorld(world, nullptr);
    for (int32_t v = 0; v < height; ++v)
        for (int32_t h = 0; h < width; ++h) {
            RGBColor c;
            GetCPixel(h, v, &c);
            // Each channel keeps its high 8 bits, packed as 0xRRGGBB: the red used below, {0xFFFF,
            // 0x1234, 0}, gives 0xFF1200.
            out.push_back((uint32_t)(c.red >> 8) << 16 | (uint32_t)(c.green >> 8) << 8 | (c.blue >> 8));
        }
    return out;
}
}  // namespace

// Pixels set in one batch are those SetCPixel sets one at a time, under a rectangular clip,
// an oval one, and with points outside the world, at each depth.
TEST(QuickDrawRaster, BatchedPixelsAreThePixelsSetOneByOne) {
    std::vector<int32_t> hs, vs;
    // From i = 0 on, h runs from -3 to 41 and v is -2, 9 or 20, so points fall left of, right of
    // and above the 40 x 30 world. The negative i go further out, as remainders keep their sign: i
    // = -5 gives (-8, -24). Points also repeat every 45 steps, which covers duplicates.
    for (int32_t i = -5; i < 400; ++i) {
        hs.push_back((i * 37) % 45 - 3);
        vs.push_back((i * 11) % 33 - 2);
    }
    // The smallest 32-bit value, from which nothing can be subtracted without overflow. It has to
    // be dropped like other points outside.
    hs.push_back(INT32_MIN);
    vs.push_back(4);
    RGBColor red{0xFFFF, 0x1234, 0};
    for (int16_t depth : {int16_t(32), int16_t(16), int16_t(1)}) {
        for (int clip = 0; clip < 3; ++clip) {
            SCOPED_TRACE(testing::Message() << "depth " << depth << ", clip " << clip);
            // Draws the same points under the same clip into a fresh world, in one batch or
            // singly, and returns the pixels, so the two results differ just by the way the points
            // were set.
            auto draw = [&](bool batched) {
                GWorldPtr world = WhiteWorld(40, 30, depth);
                RgnHandle region = NewRgn();
                Rect r{5, 4, 26, 33};
                if (clip == 1) RectRgn(region, &r);
                if (clip == 2) {
                    // Recording an outline needs a current port, which WhiteWorld has just
                    // provided.
                    OpenRgn();
                    FrameOval(&r);
                    CloseRgn(region);
                }
                // With clip 0 the region is still empty, and setting it would shut out every
                // pixel.
                if (clip) SetClip(region);
                if (batched) SetCPixels(hs.data(), vs.data(), (long)hs.size(), &red);
                else
                    for (size_t i = 0; i < hs.size(); ++i) SetCPixel(hs[i], vs[i], &red);
                DisposeRgn(region);
                std::vector<uint32_t> pixels = RasterTestsPixels(world, 40, 30);
                SetGWorld(nullptr, nullptr);
                DisposeGWorld(world);
                return pixels;
            };
            const std::vector<uint32_t> single = draw(false), batch = draw(true);
            EXPECT_TRUE(single == batch);
            // Two untouched worlds would also compare equal, so some pixel has to differ from the
            // top-left one.
            EXPECT_NE(std::count(single.begin(), single.end(), single[0]), (long)single.size()) << "something was drawn";
        }
    }
}

// A resized window port keeps the pixels that still fit and is 0 elsewhere, whether it was
// drawn into or never was, at device scales 1 and 2 (only the inked part is copied), in small
// stores (Cairo's own) and larger ones (pages of their own).
TEST(QuickDrawPorts, AResizedPortKeepsWhatFitsAndIsBlankElsewhere) {
    // Takes device pixels, not port units, and asks for the surface on each call, so it stays
    // usable after a resize. The raw value includes alpha, so 0 means nothing was drawn there.
    auto pixel = [](CGrafPtr port, int x, int y) {
        cairo_surface_t* s = GetPortSurface(port);
        cairo_surface_flush(s);
        return ((const uint32_t*)(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s)))[x];
    };
    for (int f : {1, 20})
    for (int scale : {1, 2})
        for (bool drawn : {false, true}) {
            // Sizes are in port units and the store is larger by the scale: f = 20 at scale 2
            // gives 200 units and 400 pixels a side.
            CGrafPtr port = CreateWindowPort(10 * f, 10 * f, scale);
            ASSERT_NE(port, nullptr);
            SetPort(port);
            if (drawn) {
                RGBColor red{0xFFFF, 0, 0};
                RGBForeColor(&red);
                Rect box{int16_t(2 * f), int16_t(2 * f), int16_t(6 * f), int16_t(6 * f)};   // top, left, bottom, right
                PaintRect(&box);
                // Further left and lower than the box: one inked rectangle holds both.
                Rect corner{int16_t(8 * f), 0, int16_t(9 * f), int16_t(f)};
                PaintRect(&corner);
            }
            // In device pixels, 3f is inside the box and survives both resizes, 1f is above and
            // left of the box, and 25f exists only after the port has grown from 10f to 30f wide.
            const int at = 3 * f * scale, blank = 1 * f * scale, far = 25 * f * scale;
            // Read before the resize, so the later checks compare with the real earlier value,
            // whether ink or 0.
            const uint32_t corner = pixel(port, 0, 8 * f * scale);
            EXPECT_EQ(corner != 0, drawn);
            const uint32_t inside = pixel(port, at, at);
            EXPECT_EQ(inside != 0, drawn);
            ASSERT_EQ(ResizeWindowPort(port, 30 * f, 20 * f), 1);
            cairo_surface_t* s = GetPortSurface(port);
            EXPECT_EQ(cairo_image_surface_get_width(s), 30 * f * scale);
            EXPECT_EQ(cairo_image_surface_get_height(s), 20 * f * scale);
            EXPECT_EQ(pixel(port, at, at), inside) << f << scale << drawn;
            EXPECT_EQ(pixel(port, 5 * f * scale, 5 * f * scale), inside) << f << scale << drawn;
            // Right and bottom edges are excluded, so 6f is the first blank pixel beyond the box's
            // corner, while 5f is still inked.
            EXPECT_EQ(pixel(port, 6 * f * scale, 6 * f * scale), 0u) << f << scale << drawn;
            EXPECT_EQ(pixel(port, far, 15 * f * scale), 0u) << f << scale << drawn;
            EXPECT_EQ(pixel(port, 0, 8 * f * scale), corner) << f << scale << drawn;
            // This point is inside the single rectangle that holds both shapes but in neither of
            // them, so copying that rectangle must bring its blank parts along.
            EXPECT_EQ(pixel(port, 0, 3 * f * scale), 0u) << f << scale << drawn;
            // The last pixel of the grown store is blank and takes ink.
            EXPECT_EQ(pixel(port, 30 * f * scale - 1, 20 * f * scale - 1), 0u) << f << scale << drawn;
            // One port unit at the far corner, which at scale 2 is 2 x 2 device pixels including
            // the very last one. The port is still current after the resize.
            Rect last{int16_t(20 * f - 1), int16_t(30 * f - 1), int16_t(20 * f), int16_t(30 * f)};
            PaintRect(&last);
            EXPECT_NE(pixel(port, 30 * f * scale - 1, 20 * f * scale - 1), 0u) << f << scale << drawn;
            // Shrinking to 4f cuts through the box, which spans 2f to 6f: 3f keeps its ink and 1f
            // stays blank.
            ASSERT_EQ(ResizeWindowPort(port, 4 * f, 4 * f), 1);
            EXPECT_EQ(pixel(port, at, at), inside) << f << scale << drawn;
            EXPECT_EQ(pixel(port, blank, blank), 0u) << f << scale << drawn;
            SetPort(nullptr);
            DisposePort(port);
        }
}
