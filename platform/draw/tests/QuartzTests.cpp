// Quartz-style contexts: the trace of what reaches Cairo, agreement with QuickDraw, upright
// images, pictures and text, PDF out and in, and fill batching.
#include "platform/draw/ATSUI.h"
#include "platform/draw/DrawInternal.h"
#include "platform/draw/DrawTrace.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/KeptThemeTexts.h"
#include "platform/draw/Quartz.h"
#include "platform/draw/QuartzInternal.h"
#include "platform/files/Files.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/SourceFolder.h"

#include <cairo-pdf.h>
#include <poppler.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<DrawTraceRecord> gTrace;
void Record(const DrawTraceRecord& r, void*) { gTrace.push_back(r); }

const DrawTraceRecord* Find(const char* op) {
    for (const DrawTraceRecord& r : gTrace)
        if (std::string(r.operation) == op) return &r;
    return nullptr;
}

uint32_t Pixel(cairo_surface_t* s, int x, int y) {
    cairo_surface_flush(s);
    return ((const uint32_t*)(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s)))[x];
}

// A bitmap context over our own ARGB32 pixels, cleared to opaque white.
struct Bitmap {
    std::vector<uint32_t> pixels;
    int width, height;
    CGContextRef context;
    Bitmap(int w, int h) : pixels((size_t)w * h, 0xFFFFFFFFu), width(w), height(h) {
        context = CGBitmapContextCreate(pixels.data(), w, h, 8, (size_t)w * 4, nullptr, kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little);
    }
    ~Bitmap() { CGContextRelease(context); }
    uint32_t At(int x, int y) {
        CGContextFlush(context);
        return pixels[(size_t)y * width + x];
    }
};

bool IsDark(uint32_t p) { return ((p >> 16) & 255) < 128 && ((p >> 8) & 255) < 128 && (p & 255) < 128 && (p >> 24) > 128; }

TEST(QuartzTrace, ArcDirectionQuadraticControlPointsAndSeparateColours) {
    gTrace.clear();
    SetDrawTraceHook(Record, nullptr);
    Bitmap bitmap(100, 100);
    CGContextRef c = bitmap.context;
    CGContextBeginPath(c);
    CGContextAddArc(c, 50, 50, 20, 0, M_PI / 2, 0);
    CGContextAddArc(c, 50, 50, 20, 0, M_PI / 2, 1);
    const DrawTraceRecord* forward = Find("cairo_arc");
    const DrawTraceRecord* backward = Find("cairo_arc_negative");
    ASSERT_NE(forward, nullptr);
    ASSERT_NE(backward, nullptr);
    EXPECT_EQ(forward->arguments[2], 20);
    EXPECT_DOUBLE_EQ(backward->arguments[4], M_PI / 2);

    // A context over a plain Cairo context keeps user space = device space, so the control points read directly.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
    cairo_t* cr = cairo_create(s);
    CGContextRef plain = CGContextCreateForCairo(cr, 100, false);
    CGContextMoveToPoint(plain, 0, 0);
    CGContextAddQuadCurveToPoint(plain, 30, 60, 90, 0);
    const DrawTraceRecord* curve = Find("cairo_curve_to");
    ASSERT_NE(curve, nullptr);
    EXPECT_DOUBLE_EQ(curve->arguments[0], 20);
    EXPECT_DOUBLE_EQ(curve->arguments[1], 40);
    EXPECT_DOUBLE_EQ(curve->arguments[2], 50);
    EXPECT_DOUBLE_EQ(curve->arguments[3], 40);
    EXPECT_DOUBLE_EQ(curve->arguments[4], 90);
    EXPECT_DOUBLE_EQ(curve->arguments[5], 0);
    CGContextRelease(plain);
    cairo_destroy(cr);
    cairo_surface_destroy(s);

    // Fill and stroke colours stay apart, each set before its paint.
    gTrace.clear();
    CGContextSetRGBFillColor(c, 1, 0, 0, 1);
    CGContextSetRGBStrokeColor(c, 0, 0, 1, 1);
    CGContextSetLineWidth(c, 4);
    CGContextBeginPath(c);
    CGContextAddRect(c, CGRectMake(20, 20, 60, 60));
    CGContextDrawPath(c, kCGPathFillStroke);
    const DrawTraceRecord* fill = Find("fill");
    const DrawTraceRecord* stroke = Find("stroke");
    ASSERT_NE(fill, nullptr);
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(fill->fillColor[0], 1);
    EXPECT_EQ(fill->fillColor[2], 0);
    EXPECT_EQ(stroke->strokeColor[2], 1);
    EXPECT_EQ(stroke->strokeColor[0], 0);
    EXPECT_EQ(stroke->lineWidth, 4);
    EXPECT_EQ(bitmap.At(50, 50), 0xFFFF0000u);  // inside: red
    EXPECT_EQ(bitmap.At(20, 50), 0xFF0000FFu);  // on the edge: blue
    SetDrawTraceHook(nullptr, nullptr);
    // Flag 0 turns with increasing angle: in the y-up bitmap, from 3 o'clock up to 12 o'clock.
    Bitmap arc(40, 40);
    CGContextSetRGBFillColor(arc.context, 0, 0, 0, 1);
    CGContextMoveToPoint(arc.context, 20, 20);
    CGContextAddArc(arc.context, 20, 20, 15, 0, M_PI / 2, 0);
    CGContextFillPath(arc.context);
    EXPECT_TRUE(IsDark(arc.At(26, 14)));   // upper right quadrant (device y down)
    EXPECT_FALSE(IsDark(arc.At(26, 26)));
    CGContextMoveToPoint(arc.context, 20, 20);
    CGContextAddArc(arc.context, 20, 20, 15, 0, M_PI / 2, 1);
    CGContextFillPath(arc.context);
    EXPECT_TRUE(IsDark(arc.At(26, 26)));   // the long way round covers the lower right too
}

TEST(QuartzAndQuickDraw, SameFigureAgrees) {
    Rect bounds{0, 0, 60, 80};
    GWorldPtr qd = nullptr, cg = nullptr;
    ASSERT_EQ(NewGWorld(&qd, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap), noErr);
    ASSERT_EQ(NewGWorld(&cg, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap), noErr);
    RGBColor white{0xFFFF, 0xFFFF, 0xFFFF}, black{0, 0, 0};
    for (GWorldPtr w : {qd, cg}) {
        SetGWorld(w, nullptr);
        RGBBackColor(&white);
        EraseRect(&bounds);
    }
    SetGWorld(qd, nullptr);
    RGBForeColor(&black);
    Rect oval{10, 10, 50, 70};
    PaintOval(&oval);
    Rect box{5, 2, 55, 8};
    PaintRect(&box);

    CGContextRef c = nullptr;
    ASSERT_EQ(CreateCGContextForPort(cg, &c), noErr);
    // Flipped as the windows flip their contexts: y down, the origin at the top left.
    CGContextTranslateCTM(c, 0, 60);
    CGContextScaleCTM(c, 1, -1);
    CGContextSetShouldAntialias(c, false);
    CGContextSetRGBFillColor(c, 0, 0, 0, 1);
    CGContextFillEllipseInRect(c, CGRectMake(10, 10, 60, 40));
    CGContextFillRect(c, CGRectMake(2, 5, 6, 50));
    CGContextRelease(c);

    int differ = 0, inked = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            RGBColor a, b;
            SetGWorld(qd, nullptr);
            GetCPixel(x, y, &a);
            SetGWorld(cg, nullptr);
            GetCPixel(x, y, &b);
            inked += a.red == 0;
            differ += (a.red == 0) != (b.red == 0);
        }
    EXPECT_GT(inked, 1800);
    EXPECT_LE(differ, inked / 50);  // edge pixels at most
    SetGWorld(nullptr, nullptr);
    DisposeGWorld(qd);
    DisposeGWorld(cg);
}

TEST(QuartzImages, ImageStandsUprightThroughTheWindowAndImageFrames) {
    // Two rows: red on top, blue below.
    uint32_t data[4] = {0xFFFF0000u, 0xFFFF0000u, 0xFF0000FFu, 0xFF0000FFu};
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, data, sizeof data, nullptr);
    CGImageRef image = CGImageCreate(2, 2, 8, 32, 8, nullptr, kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little, provider, nullptr, false, 0);
    ASSERT_NE(image, nullptr);
    Rect bounds{0, 0, 20, 20};
    GWorldPtr world = nullptr;
    ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap), noErr);
    CGContextRef c = nullptr;
    ASSERT_EQ(CreateCGContextForPort(world, &c), noErr);
    // The window's flip: y down.
    CGContextTranslateCTM(c, 0, 20);
    CGContextScaleCTM(c, 1, -1);
    // The image frame of the port: flip back, then undo the vertical translation.
    CGContextSaveGState(c);
    CGContextScaleCTM(c, 1, -1);
    CGAffineTransform m = CGContextGetCTM(c);
    CGContextTranslateCTM(c, 0, -m.ty / m.d);
    // QuickDraw rectangle (top 0, left 0, bottom 10, right 10) with the reference bottom 20.
    CGContextDrawImage(c, CGRectMake(0, 20 - 10, 10, 10), image);
    CGContextRestoreGState(c);
    CGContextRelease(c);
    cairo_surface_t* s = GetPortSurface(world);
    EXPECT_EQ(Pixel(s, 5, 2), 0xFFFF0000u);
    EXPECT_EQ(Pixel(s, 5, 7), 0xFF0000FFu);
    EXPECT_EQ(Pixel(s, 5, 15), 0u);
    // In the plain y-up context of a bitmap, the image is upright as well.
    Bitmap bitmap(10, 10);
    CGContextDrawImage(bitmap.context, CGRectMake(0, 0, 10, 10), image);
    EXPECT_EQ(bitmap.At(5, 1), 0xFFFF0000u);
    EXPECT_EQ(bitmap.At(5, 8), 0xFF0000FFu);
    CGImageRelease(image);
    CGDataProviderRelease(provider);
    DisposeGWorld(world);
}

TEST(QuickDrawPictures, ReplayEqualsDirectDrawing) {
    Rect bounds{0, 0, 40, 40};
    GWorldPtr direct = nullptr, replay = nullptr;
    ASSERT_EQ(NewGWorld(&direct, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap), noErr);
    ASSERT_EQ(NewGWorld(&replay, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap), noErr);
    RGBColor red{0xFFFF, 0, 0}, blue{0, 0, 0xFFFF};
    auto draw = [&] {
        RGBForeColor(&red);
        Rect r{5, 5, 25, 30};
        PaintOval(&r);
        RGBForeColor(&blue);
        PenSize(2, 2);
        MoveTo(0, 39);
        LineTo(39, 0);
        PenNormal();
    };
    SetGWorld(direct, nullptr);
    draw();
    SetGWorld(replay, nullptr);
    PicHandle pic = OpenPicture(&bounds);
    ASSERT_NE(pic, nullptr);
    EXPECT_TRUE(IsPortPictureBeingDefined(replay));
    draw();
    ClosePicture();
    EXPECT_EQ(Pixel(GetPortSurface(replay), 15, 15), 0u);  // recording drew nothing
    PictInfo info;
    ASSERT_EQ(GetPictInfo(pic, &info, 0, 0, 0, 0), noErr);
    EXPECT_EQ(info.ovalCount, 1);
    EXPECT_EQ(info.lineCount, 1);
    EXPECT_EQ(info.sourceRect.right, 40);
    DrawPicture(pic, &bounds);
    cairo_surface_t* a = GetPortSurface(direct);
    cairo_surface_t* b = GetPortSurface(replay);
    int differ = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) differ += Pixel(a, x, y) != Pixel(b, x, y);
    EXPECT_EQ(differ, 0);

    // The same record drawn into a Quartz context through a provider over its handle's bytes.
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, *pic, sizeof(Picture), nullptr);
    QDPictRef qdpict = QDPictCreateWithProvider(provider);
    ASSERT_NE(qdpict, nullptr);
    Bitmap bitmap(40, 40);
    EXPECT_EQ(QDPictDrawToCGContext(bitmap.context, CGRectMake(0, 0, 40, 40), qdpict), noErr);
    EXPECT_EQ(bitmap.At(15, 15), Pixel(a, 15, 15));  // upright: the oval's middle
    EXPECT_EQ(bitmap.At(38, 1), Pixel(a, 38, 1));
    QDPictRelease(qdpict);
    CGDataProviderRelease(provider);
    // Bytes that are not a picture record give no picture.
    char junk[64] = {};
    CGDataProviderRef bad = CGDataProviderCreateWithData(nullptr, junk, sizeof junk, nullptr);
    EXPECT_EQ(QDPictCreateWithProvider(bad), nullptr);
    CGDataProviderRelease(bad);
    KillPicture(pic);
    SetGWorld(nullptr, nullptr);
    DisposeGWorld(direct);
    DisposeGWorld(replay);
}

// Dark pixels above and below a device row.
void InkAroundRow(Bitmap& b, int row, int* above, int* below) {
    *above = *below = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (IsDark(b.At(x, y))) (y < row ? *above : *below) += 1;
}

ATSUTextLayout MakeLayout(const std::u16string& text, ATSUStyle* style, int points = 20) {
    ATSUCreateStyle(style);
    ATSUFontID font = 0;
    EXPECT_EQ(ATSUFindFontFromName("Helvetica", 9, kFontFamilyName, kFontNoPlatformCode, kFontNoScriptCode, kFontNoLanguageCode, &font), noErr);
    Fixed size = Long2Fix(points);
    ATSUAttributeTag tags[] = {kATSUFontTag, kATSUSizeTag};
    ByteCount sizes[] = {sizeof font, sizeof size};
    ATSUAttributeValuePtr values[] = {&font, &size};
    EXPECT_EQ(ATSUSetAttributes(*style, 2, tags, sizes, values), noErr);
    ATSUTextLayout layout = nullptr;
    UniCharCount run = text.size();
    EXPECT_EQ(ATSUCreateTextLayoutWithTextPtr((const UniChar*)text.data(), 0, text.size(), text.size(), 1, &run, style, &layout), noErr);
    return layout;
}

TEST(ATSUIText, UprightInYUpContextAndUpsideDownAfterFlip) {
    std::u16string text = u"TTT";
    ATSUStyle style;
    ATSUTextLayout layout = MakeLayout(text, &style);
    for (int flipped = 0; flipped < 2; ++flipped) {
        Bitmap b(80, 60);
        CGContextRef c = b.context;
        if (flipped) {
            CGContextTranslateCTM(c, 0, 60);
            CGContextScaleCTM(c, 1, -1);
        }
        ATSUAttributeTag tag = kATSUCGContextTag;
        ByteCount size = sizeof(CGContextRef);
        ATSUAttributeValuePtr value = &c;
        ASSERT_EQ(ATSUSetLayoutControls(layout, 1, &tag, &size, &value), noErr);
        // The baseline at device row 30 in both cases.
        ASSERT_EQ(ATSUDrawText(layout, kATSUFromTextBeginning, kATSUToTextEnd, Long2Fix(5), Long2Fix(30)), noErr);
        int above, below;
        InkAroundRow(b, 30, &above, &below);
        if (!flipped) {
            EXPECT_GT(above, 50);
            EXPECT_LT(below, above / 10);
        } else {
            EXPECT_GT(below, 50);
            EXPECT_LT(above, below / 10);
        }
        // The crossbar of a T is at the top of the glyph: upright, it lies in the highest inked rows.
        int firstRow = -1, firstWidth = 0, lastWidth = 0;
        for (int y = 0; y < 60; ++y) {
            int n = 0;
            for (int x = 0; x < 80; ++x) n += IsDark(b.At(x, y));
            if (n && firstRow < 0) { firstRow = y; firstWidth = n; }
            if (n) lastWidth = n;
        }
        ASSERT_GE(firstRow, 0);
        if (!flipped) EXPECT_GT(firstWidth, lastWidth);
        else EXPECT_GT(lastWidth, firstWidth);
    }
    ATSUTextMeasurement before, after, ascent, descent;
    ASSERT_EQ(ATSUGetUnjustifiedBounds(layout, kATSUFromTextBeginning, kATSUToTextEnd, &before, &after, &ascent, &descent), noErr);
    EXPECT_GT(Fix2X(after) - Fix2X(before), 20);
    EXPECT_GT(Fix2X(ascent), 10);
    EXPECT_GT(Fix2X(descent), 0);
    Rect ink;
    ASSERT_EQ(ATSUMeasureTextImage(layout, kATSUFromTextBeginning, kATSUToTextEnd, 0, 0, &ink), noErr);
    EXPECT_LT(ink.top, 0);
    EXPECT_LE(ink.bottom, 1);
    ATSUDisposeTextLayout(layout);
    ATSUDisposeStyle(style);
}

namespace {

// Each case measured with the text caches off, then with them on forwards, backwards and
// forwards again: each case's key differs from the others in one thing, so a kept answer
// handed to the wrong case shows as a difference. The fresh answers, for the cases' own
// checks.
template <class Case, class Measure>
auto ExpectKeptAnswersAsFresh(const std::vector<Case>& cases, Measure measure) {
    SetFontDescriptionCacheEnabled(false);
    std::vector<decltype(measure(cases[0]))> fresh;
    for (const Case& c : cases) fresh.push_back(measure(c));
    SetFontDescriptionCacheEnabled(true);
    for (int pass = 0; pass < 3; ++pass)
        for (size_t k = 0; k < cases.size(); ++k) {
            const size_t i = pass == 1 ? cases.size() - 1 - k : k;
            EXPECT_TRUE(measure(cases[i]) == fresh[i]) << "case " << i << ", pass " << pass;
        }
    return fresh;
}

}  // namespace

// Measurements are kept by the text and each run's font, size and faces: whatever was
// measured before, in whatever order, each layout measures as a fresh layout of its own does,
// its ink box too. Texts past the kept length and layouts of many runs are kept among the
// last few such measurements, by the same things.
TEST(ATSUIText, KeptMeasurementsAnswerAsFreshOnes) {
    struct RunSpec {
        size_t length;   // kATSUToTextEnd: the rest
        const char* family;
        int size;
        bool bold, italic, underline;
    };
    struct Case {
        std::u16string text;
        std::vector<RunSpec> runs;
    };
    const std::u16string long48(48, u'W'), long49(49, u'W');
    const std::vector<Case> cases = {
        {u"12.50", {{kATSUToTextEnd, "Helvetica", 20, false, false, false}}},
        {u"12.50", {{kATSUToTextEnd, "Helvetica", 21, false, false, false}}},
        {u"12.50", {{kATSUToTextEnd, "Helvetica", 20, true, false, false}}},
        {u"12.50", {{kATSUToTextEnd, "Helvetica", 20, false, true, false}}},
        {u"12.50", {{kATSUToTextEnd, "Helvetica", 20, false, false, true}}},
        {u"12.50", {{kATSUToTextEnd, "Courier", 20, false, false, false}}},
        {u"12.5", {{kATSUToTextEnd, "Helvetica", 20, false, false, false}}},
        {u"Depth m\U0001F600", {{kATSUToTextEnd, "Helvetica", 14, false, false, false}}},
        {u"Depth m", {{5, "Helvetica", 14, false, false, false}, {kATSUToTextEnd, "Helvetica", 9, false, false, false}}},
        {u"Depth m", {{5, "Helvetica", 14, false, false, false}, {kATSUToTextEnd, "Helvetica", 14, true, false, false}}},
        {u"Depth m", {{5, "Helvetica", 14, false, false, false}, {kATSUToTextEnd, "Courier", 14, false, false, false}}},
        {u"Depth m", {{6, "Helvetica", 14, false, false, false}, {kATSUToTextEnd, "Helvetica", 9, false, false, false}}},
        {u"abcde", {{1, "Helvetica", 10, false, false, false}, {1, "Helvetica", 11, false, false, false},
                    {1, "Helvetica", 12, false, false, false}, {1, "Helvetica", 13, false, false, false},
                    {kATSUToTextEnd, "Helvetica", 14, false, false, false}}},
        {long48, {{kATSUToTextEnd, "Helvetica", 12, false, false, false}}},
        {long49, {{kATSUToTextEnd, "Helvetica", 12, false, false, false}}},
        {long49, {{kATSUToTextEnd, "Helvetica", 13, false, false, false}}},
        {long49, {{kATSUToTextEnd, "Courier", 12, false, false, false}}},
        {long49, {{kATSUToTextEnd, "Helvetica", 12, false, true, false}}},
        {long49, {{10, "Helvetica", 12, false, false, false}, {kATSUToTextEnd, "Helvetica", 14, false, false, false}}},
        {long49, {{11, "Helvetica", 12, false, false, false}, {kATSUToTextEnd, "Helvetica", 14, false, false, false}}},
        {long48 + u'V', {{kATSUToTextEnd, "Helvetica", 12, false, false, false}}},
        {u"abcde", {{1, "Helvetica", 10, false, false, false}, {1, "Helvetica", 11, false, false, false},
                    {1, "Helvetica", 12, false, false, false}, {1, "Helvetica", 13, false, false, false},
                    {kATSUToTextEnd, "Helvetica", 24, false, false, false}}},
    };
    struct Measured {
        ATSUTextMeasurement before, after, ascent, descent;
        Rect ink;
        bool operator==(const Measured& o) const {
            return before == o.before && after == o.after && ascent == o.ascent && descent == o.descent &&
                   ink.top == o.ink.top && ink.left == o.ink.left && ink.bottom == o.ink.bottom && ink.right == o.ink.right;
        }
    };
    auto measure = [](const Case& c) {
        std::vector<ATSUStyle> styles;
        std::vector<UniCharCount> lengths;
        for (const RunSpec& r : c.runs) {
            ATSUStyle style = nullptr;
            EXPECT_EQ(ATSUCreateStyle(&style), noErr);
            ATSUFontID font = 0;
            EXPECT_EQ(ATSUFindFontFromName(r.family, std::strlen(r.family), kFontFamilyName, kFontNoPlatformCode, kFontNoScriptCode,
                                           kFontNoLanguageCode, &font), noErr);
            Fixed size = Long2Fix(r.size);
            Boolean bold = r.bold, italic = r.italic, underline = r.underline;
            ATSUAttributeTag tags[] = {kATSUFontTag, kATSUSizeTag, kATSUQDBoldfaceTag, kATSUQDItalicTag, kATSUQDUnderlineTag};
            ByteCount sizes[] = {sizeof font, sizeof size, sizeof bold, sizeof italic, sizeof underline};
            ATSUAttributeValuePtr values[] = {&font, &size, &bold, &italic, &underline};
            EXPECT_EQ(ATSUSetAttributes(style, 5, tags, sizes, values), noErr);
            styles.push_back(style);
            lengths.push_back(r.length);
        }
        ATSUTextLayout layout = nullptr;
        EXPECT_EQ(ATSUCreateTextLayoutWithTextPtr((const UniChar*)c.text.data(), 0, c.text.size(), c.text.size(), styles.size(),
                                                  lengths.data(), styles.data(), &layout), noErr);
        Measured m{};
        EXPECT_EQ(ATSUGetUnjustifiedBounds(layout, kATSUFromTextBeginning, kATSUToTextEnd, &m.before, &m.after, &m.ascent, &m.descent), noErr);
        EXPECT_EQ(ATSUMeasureTextImage(layout, kATSUFromTextBeginning, kATSUToTextEnd, 0, 0, &m.ink), noErr);
        ATSUDisposeTextLayout(layout);
        for (ATSUStyle s : styles) ATSUDisposeStyle(s);
        return m;
    };
    const std::vector<Measured> fresh = ExpectKeptAnswersAsFresh(cases, measure);
    // The cases measure apart where they should: size, font and runs all count (bold digits
    // keep their width in these fonts).
    EXPECT_NE(fresh[0].after, fresh[1].after);
    EXPECT_NE(fresh[0].after, fresh[5].after);
    EXPECT_NE(fresh[8].after, fresh[11].after);
    for (size_t i = 15; i < cases.size() - 1; ++i) EXPECT_FALSE(fresh[14] == fresh[i]) << "case " << i;
    EXPECT_NE(fresh[12].after, fresh.back().after);
}

TEST(ATSUIText, FontLookupsAndMatching) {
    ATSUFontID id;
    EXPECT_EQ(ATSUFindFontFromName("No Such Family", 14, kFontFamilyName, 0, 0, 0, &id), kATSUInvalidFontErr);
    ASSERT_EQ(ATSUFindFontFromName("Courier", 7, kFontFamilyName, 0, 0, 0, &id), noErr);
    Str255 name;
    ASSERT_EQ(FMGetFontFamilyName((FMFontFamily)id, name), noErr);
    EXPECT_EQ(std::string((const char*)name + 1, name[0]), "Courier");
    unsigned char pascal[] = "\x07" "Courier";
    int16_t number = -1;
    GetFNum(pascal, &number);
    EXPECT_EQ((ATSUFontID)number, id);
    EXPECT_EQ(FMGetFontFamilyFromName((const unsigned char*)"\x03" "Zzz"), kInvalidFontFamily);
    // Looked up again and again, more names than are kept, in turn: each answers its own
    // family, a name's first letters are not the name, and a name rewritten in place is the
    // new name.
    const char* names[] = {"Courier", "Helvetica", "Times", "Monaco", "Geneva", "Symbol", "Lucida Grande", "Cour", "Zzz", "Courier2"};
    std::vector<int16_t> first;
    for (const char* n : names) first.push_back(FontNumberForFamilyName(n));
    EXPECT_EQ(first[7], -1);
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < std::size(names); ++i) {
            Str255 p;
            p[0] = (unsigned char)std::strlen(names[i]);
            std::memcpy(p + 1, names[i], p[0]);
            EXPECT_EQ(FMGetFontFamilyFromName(p), first[i] < 0 ? (FMFontFamily)kInvalidFontFamily : first[i]) << names[i];
            int16_t n = -1;
            GetFNum(p, &n);
            EXPECT_EQ(n, first[i] < 0 ? 0 : first[i]) << names[i];
        }
    EXPECT_EQ(FMGetFontFamilyFromName(pascal), (FMFontFamily)id);
    pascal[7] = 'X';
    EXPECT_EQ(FMGetFontFamilyFromName(pascal), kInvalidFontFamily);
    ATSUStyle style;
    ATSUTextLayout layout = MakeLayout(u"ab", &style);
    UniCharArrayOffset offset;
    UniCharCount length;
    EXPECT_EQ(ATSUMatchFontsToText(layout, kATSUFromTextBeginning, kATSUToTextEnd, &id, &offset, &length), noErr);
    EXPECT_EQ(ATSUMatchFontsToText(layout, 5, 1, &id, &offset, &length), kATSUInvalidTextRangeErr);
    ATSUDisposeTextLayout(layout);
    ATSUDisposeStyle(style);
}

// A port's text widths are kept by font, face, size and text, and its font's metrics by
// font, face and size: in whatever order they are asked for, each is what a fresh
// measurement gives, and a drawn text moves the pen by its width. Texts past the kept length
// are measured afresh.
TEST(QuickDrawText, KeptWidthsAndMetricsAnswerAsFreshOnes) {
    Rect bounds{0, 0, 30, 400};
    GWorldPtr world = nullptr;
    ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap), noErr);
    SetGWorld(world, nullptr);
    unsigned char helvetica[] = "\x09" "Helvetica", courier[] = "\x07" "Courier";
    int16_t sans = 0, mono = 0;
    GetFNum(helvetica, &sans);
    GetFNum(courier, &mono);
    struct Case {
        int16_t font;
        Style face;
        int16_t size;
        std::string text;
    };
    const std::vector<Case> cases = {
        {sans, normal, 12, "Depth (m)"}, {sans, normal, 13, "Depth (m)"},     {sans, bold, 12, "Depth (m)"},
        {sans, italic, 12, "Depth (m)"}, {mono, normal, 12, "Depth (m)"},     {sans, normal, 12, "Depth (m"},
        {sans, normal, 12, ""},          {sans, normal, 12, std::string(64, 'W')}, {sans, normal, 12, std::string(65, 'W')},
    };
    auto width = [](const Case& c) {
        TextFont(c.font);
        TextFace(c.face);
        TextSize(c.size);
        const int16_t measured = TextWidth(c.text.data(), 0, static_cast<int16_t>(c.text.size()));
        MoveTo(0, 20);
        DrawText(c.text.data(), 0, static_cast<int16_t>(c.text.size()));
        Point pen;
        GetPen(&pen);
        EXPECT_EQ(pen.h, c.text.empty() ? 0 : measured) << c.text;
        return measured;
    };
    const std::vector<int16_t> fresh = ExpectKeptAnswersAsFresh(cases, width);
    EXPECT_NE(fresh[0], fresh[1]);
    EXPECT_NE(fresh[0], fresh[2]);
    EXPECT_NE(fresh[0], fresh[4]);
    EXPECT_NE(fresh[0], fresh[5]);
    auto info = [](const Case& c) {
        TextFont(c.font);
        TextFace(c.face);
        TextSize(c.size);
        FontInfo f{};
        GetFontInfo(&f);
        return std::vector<int>{f.ascent, f.descent, f.leading, f.widMax};
    };
    const std::vector<std::vector<int>> metrics = ExpectKeptAnswersAsFresh(cases, info);
    // Size and font count (a bold or italic face keeps these metrics in these fonts).
    EXPECT_NE(metrics[0], metrics[1]);
    EXPECT_NE(metrics[0], metrics[4]);
    TextFont(0);
    TextFace(normal);
    TextSize(12);
    SetGWorld(nullptr, nullptr);
    DisposeGWorld(world);
}

TEST(QuickDrawText, MeasuresAndDrawsAtThePen) {
    Rect bounds{0, 0, 30, 100};
    GWorldPtr world = nullptr;
    ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap), noErr);
    SetGWorld(world, nullptr);
    unsigned char helvetica[] = "\x09" "Helvetica";
    int16_t family;
    GetFNum(helvetica, &family);
    TextFont(family);
    TextSize(12);
    unsigned char text[] = "\x05" "Hello";
    int16_t width = StringWidth(text);
    EXPECT_GT(width, 20);
    EXPECT_LT(width, 40);
    TextFace(bold);
    EXPECT_GE(StringWidth(text), width);
    TextFace(normal);
    FontInfo info;
    GetFontInfo(&info);
    EXPECT_GE(info.ascent, 8);
    EXPECT_GE(info.descent, 2);
    MoveTo(10, 20);
    DrawString(text);
    Point pen;
    GetPen(&pen);
    EXPECT_EQ(pen.h, 10 + width);
    int inkAbove = 0, inkBelow = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 100; ++x) {
            RGBColor c;
            GetCPixel(x, y, &c);
            if (c.red < 0x8000) (y < 20 ? inkAbove : inkBelow) += 1;
        }
    EXPECT_GT(inkAbove, 20);
    EXPECT_LT(inkBelow, 3);
    SetGWorld(nullptr, nullptr);
    DisposeGWorld(world);
}

// Small text keeps its horizontal strokes: with the unhinted advances text is laid out with,
// the system's light hinting dropped the bar of the "T" of a 10-pixel "Temp" (it read "lemp")
// and the top of the "5" of "Var5". The bar is the top row of the text's ink.
TEST(QuickDrawText, SmallTextKeepsTheBarOfItsT) {
    for (const char* family : {"\x09" "Helvetica", "\x0D" "Lucida Grande"}) {
        for (int size : {9, 10, 11, 12}) {
            SCOPED_TRACE(std::string(family + 1) + " " + std::to_string(size));
            Rect bounds{0, 0, 30, 60};
            GWorldPtr world = nullptr;
            ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap), noErr);
            SetGWorld(world, nullptr);
            int16_t number;
            GetFNum(reinterpret_cast<const unsigned char*>(family), &number);
            TextFont(number);
            TextSize(size);
            MoveTo(5, 20);
            unsigned char text[] = "\x04" "Temp";
            DrawString(text);
            auto dark = [](int x, int y) {
                RGBColor c;
                GetCPixel(x, y, &c);
                return c.red < 0x8000;
            };
            int top = -1;
            for (int y = 0; y < 30 && top < 0; ++y)
                for (int x = 0; x < 60; ++x)
                    if (dark(x, y)) top = y;
            ASSERT_GE(top, 0) << "no ink";
            int widest = 0, run = 0;
            for (int x = 0; x < 60; ++x) {
                run = dark(x, top) ? run + 1 : 0;
                widest = std::max(widest, run);
            }
            EXPECT_GE(widest, 4) << "the top row of ink, row " << top << ", holds no bar";
            SetGWorld(nullptr, nullptr);
            DisposeGWorld(world);
        }
    }
}

TEST(ThemeText, FontsDimensionsAndTruncation) {
    Str255 name;
    int16_t size;
    Style style;
    ASSERT_EQ(GetThemeFont(kThemeSmallEmphasizedSystemFont, 0, name, &size, &style), noErr);
    EXPECT_EQ(size, 11);
    EXPECT_EQ(style, bold);
    GetThemeFont(kThemeLabelFont, 0, name, &size, &style);
    EXPECT_EQ(size, 10);
    CFStringRef s = CFStringCreateWithCString(nullptr, "A fairly long label text", kCFStringEncodingUTF8);
    Point dims{0, 0};
    int16_t baseline;
    ASSERT_EQ(GetThemeTextDimensions(s, kThemeSystemFont, kThemeStateActive, false, &dims, &baseline), noErr);
    EXPECT_GT(dims.h, 60);
    EXPECT_GT(dims.v, 10);
    CFMutableStringRef m = const_cast<CFMutableStringRef>(s);
    Boolean truncated = 0;
    ASSERT_EQ(TruncateThemeText(m, kThemeSystemFont, kThemeStateActive, 60, truncEnd, &truncated), noErr);
    EXPECT_TRUE(truncated);
    EXPECT_EQ(m->utf8.substr(m->utf8.size() - 3), "\xE2\x80\xA6");
    Point after{0, 0};
    GetThemeTextDimensions(m, kThemeSystemFont, kThemeStateActive, false, &after, &baseline);
    EXPECT_LE(after.h, 60);
    CFRelease(s);
}

// A text drawn in a box without wrapping is one line however narrow the box: a label wider
// than the room before its control was broken at its space, and its second word drawn
// under the first. Wrapped, the same text takes two lines. A right-justified line that fits
// ends at the box's right.
TEST(ThemeText, AnUnwrappedTextIsOneLineAndAWrappedOneBreaks) {
    CFStringRef s = CFStringCreateWithCString(nullptr, "Header Size:", kCFStringEncodingUTF8);
    Point one{0, 0};
    ASSERT_EQ(GetThemeTextDimensions(s, kThemeSmallSystemFont, kThemeStateActive, false, &one, nullptr), noErr);
    auto inkRows = [&](Boolean wrap, int16_t just, int width, int* right) {
        Bitmap b(160, 60);
        CGContextTranslateCTM(b.context, 0, b.height);
        CGContextScaleCTM(b.context, 1, -1);
        CGContextSetRGBFillColor(b.context, 0, 0, 0, 1);
        const Rect box{2, 4, 58, static_cast<int16_t>(4 + width)};
        EXPECT_EQ(DrawThemeTextBox(s, kThemeSmallSystemFont, kThemeStateActive, wrap, &box, just, b.context), noErr);
        int lowest = -1;
        *right = -1;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                if (IsDark(b.At(x, y))) {
                    lowest = std::max(lowest, y);
                    *right = std::max(*right, x);
                }
        return lowest;
    };
    int right = 0;
    const int narrow = one.h / 2;
    EXPECT_LT(inkRows(false, teFlushLeft, narrow, &right), 2 + one.v) << "the unwrapped text took a second line";
    EXPECT_GT(inkRows(true, teFlushLeft, narrow, &right), 2 + one.v) << "the wrapped text kept one line";
    inkRows(false, teFlushRight, one.h + 40, &right);
    EXPECT_GE(right, 4 + one.h + 40 - 4);
    EXPECT_LT(right, 4 + one.h + 40);
    CFRelease(s);
}

// Laid-out texts are kept between draws; what they draw must not depend on that, nor on
// the transformation the context had the last time one was drawn.
TEST(ThemeText, KeptTextsDrawAsFreshOnesWhateverTheContextDrewBefore) {
    const char* const texts[] = {"1,234.50", "site A2", "-0.25"};
    auto clear = [](Bitmap& b) {
        CGContextSetRGBFillColor(b.context, 1, 1, 1, 1);
        CGContextFillRect(b.context, CGRectMake(0, 0, b.width, b.height));
        CGContextSetRGBFillColor(b.context, 0, 0, 0, 1);
    };
    auto draw = [&](Bitmap& b, double scale) {
        clear(b);
        CGContextSaveGState(b.context);
        CGContextScaleCTM(b.context, scale, scale);
        int16_t top = 2;
        for (const char* t : texts) {
            CFStringRef s = CFStringCreateWithCString(nullptr, t, kCFStringEncodingUTF8);
            const Rect box{top, 3, static_cast<int16_t>(top + 16), 80};
            EXPECT_EQ(DrawThemeTextBox(s, kThemeSmallSystemFont, kThemeStateActive, false, &box, teFlushRight, b.context), noErr);
            CFRelease(s);
            top = static_cast<int16_t>(top + 18);
        }
        CGContextRestoreGState(b.context);
        CGContextFlush(b.context);
        return b.pixels;
    };
    SetFontDescriptionCacheEnabled(false);
    Bitmap fresh(180, 120);
    const std::vector<uint32_t> plain = draw(fresh, 1), doubled = draw(fresh, 2);
    SetFontDescriptionCacheEnabled(true);
    Bitmap kept(180, 120);
    EXPECT_EQ(draw(kept, 1), plain) << "laid out and kept";
    EXPECT_EQ(draw(kept, 1), plain) << "kept, in the same context";
    EXPECT_EQ(draw(kept, 2), doubled) << "kept, after the context's scale changed";
    EXPECT_EQ(draw(kept, 1), plain) << "kept, scale changed back";
    EXPECT_NE(plain, doubled);
}

// Drawn texts keep their baselines and their laid-out layouts by all that decides them:
// whatever was drawn before, in whatever order, each draws as a fresh layout does (its pixels
// and the extent its trace gives), on any scale, either way up, turned by a quarter turn or
// less (its glyphs then off whole pixels, which shows in the width though the pixels of an
// upright text may not show it), smoothed or not, in another size, text, colour or alpha,
// and in two runs of their own colours.
TEST(ATSUIText, KeptBaselinesAndLayoutsDrawAsFreshOnes) {
    struct Case {
        double scale;
        bool flipped;
        double turn;
        bool smooth;
        int size;
        std::u16string text;
        RGBColor colour = {0, 0, 0};
        double alpha = 1;
        bool twoRuns = false;
    };
    const RGBColor red = {0xFFFF, 0, 0};
    const std::vector<Case> cases = {{1, false, 0, true, 20, u"Tg"}, {2, false, 0, true, 20, u"Tg"},
                                     {1, true, 0, true, 20, u"Tg"},  {1, false, 90, true, 20, u"Tg"},
                                     {1, false, 0, false, 20, u"Tg"}, {1, false, 0, true, 12, u"Tg"},
                                     {1, false, 0, true, 20, u"gT"},  {1, false, 0, true, 20, u"Tg", red},
                                     {1, false, 0, true, 20, u"Tg", {0, 0, 0}, 0.5},
                                     {1, false, 0, true, 20, u"Tg", red, 1, true},
                                     {1, false, 30, true, 20, u"Tg"},  {1, false, -20, true, 10, u"1101"},
                                     {1, false, -20, false, 10, u"1101"}, {1, false, 0, false, 10, u"1101"}};
    auto draw = [](const Case& k) {
        ATSUStyle style, second;
        ATSUTextLayout layout = MakeLayout(k.text, &style);
        ATSUDisposeTextLayout(layout);
        ATSStyleRenderingOptions options = k.smooth ? kATSStyleNoOptions : kATSStyleNoAntiAliasing;
        Fixed size = Long2Fix(k.size);
        RGBColor colour = k.colour;
        ATSUAttributeTag styleTags[] = {kATSUStyleRenderingOptionsTag, kATSUSizeTag, kATSUColorTag};
        ByteCount styleSizes[] = {sizeof options, sizeof size, sizeof colour};
        ATSUAttributeValuePtr styleValues[] = {&options, &size, &colour};
        EXPECT_EQ(ATSUSetAttributes(style, 3, styleTags, styleSizes, styleValues), noErr);
        // The second run: the first's style in blue.
        ATSUCreateStyle(&second);
        ATSUFontID font = 0;
        EXPECT_EQ(ATSUFindFontFromName("Helvetica", 9, kFontFamilyName, kFontNoPlatformCode, kFontNoScriptCode, kFontNoLanguageCode, &font),
                  noErr);
        RGBColor blue = {0, 0, 0xFFFF};
        ATSUAttributeTag secondTags[] = {kATSUFontTag, kATSUStyleRenderingOptionsTag, kATSUSizeTag, kATSUColorTag};
        ByteCount secondSizes[] = {sizeof font, sizeof options, sizeof size, sizeof blue};
        ATSUAttributeValuePtr secondValues[] = {&font, &options, &size, &blue};
        EXPECT_EQ(ATSUSetAttributes(second, 4, secondTags, secondSizes, secondValues), noErr);
        ATSUStyle styles[] = {style, second};
        UniCharCount runs[] = {k.twoRuns ? 1 : k.text.size(), k.text.size() - 1};
        EXPECT_EQ(ATSUCreateTextLayoutWithTextPtr((const UniChar*)k.text.data(), 0, k.text.size(), k.text.size(), k.twoRuns ? 2 : 1,
                                                  runs, styles, &layout),
                  noErr);
        Bitmap b(120, 120);
        if (k.flipped) {
            CGContextTranslateCTM(b.context, 0, 120);
            CGContextScaleCTM(b.context, 1, -1);
        }
        CGContextScaleCTM(b.context, k.scale, k.scale);
        CGContextSetAlpha(b.context, k.alpha);
        gTrace.clear();
        SetDrawTraceHook(Record, nullptr);
        CGContextRef c = b.context;
        Fixed turn = X2Fix(k.turn);
        ATSUAttributeTag tags[] = {kATSUCGContextTag, kATSULineRotationTag};
        ByteCount sizes[] = {sizeof(CGContextRef), sizeof turn};
        ATSUAttributeValuePtr values[] = {&c, &turn};
        EXPECT_EQ(ATSUSetLayoutControls(layout, 2, tags, sizes, values), noErr);
        EXPECT_EQ(ATSUDrawText(layout, kATSUFromTextBeginning, kATSUToTextEnd, Long2Fix(30), Long2Fix(40)), noErr);
        SetDrawTraceHook(nullptr, nullptr);
        const DrawTraceRecord* drawn = Find("ATSUDrawText");
        CGContextFlush(b.context);
        ATSUDisposeTextLayout(layout);
        ATSUDisposeStyle(style);
        ATSUDisposeStyle(second);
        std::array<double, 3> extent{};
        if (drawn) extent = {drawn->arguments[3], drawn->arguments[4], drawn->arguments[5]};
        return std::make_pair(b.pixels, extent);
    };
    const auto fresh = ExpectKeptAnswersAsFresh(cases, draw);
    for (size_t i = 1; i < fresh.size(); ++i) EXPECT_NE(fresh[i].first, fresh[0].first) << "case " << i << " draws as the first";
    EXPECT_NE(fresh[9].first, fresh[7].first);
    EXPECT_NE(fresh[12].second[0], fresh[13].second[0]) << "the turned text's glyphs are off whole pixels";
    // Kept layouts let go (as a fuzz target's input ends) are made again as they were.
    ForgetTheKeptDrawnTextLayouts();
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < cases.size(); ++i) EXPECT_TRUE(draw(cases[i]) == fresh[i]) << "case " << i << " after the kept ones went";
}

// A drawn text leaves the context's path as it found it, though its layout is placed by a
// current point: with none before, none after; a path begun before is kept. The drawn texts'
// layouts share a context, but not with a layout still held: that one keeps the options and
// matrix it was made with while another is laid out.
TEST(ATSUIText, DrawnTextLeavesThePathAsItWasAndAHeldLayoutItsContext) {
    Bitmap b(80, 40);
    CGContextRef c = b.context;
    cairo_t* cr = CGContextGetCairo(c);
    ATSUStyle style;
    ATSUTextLayout layout = MakeLayout(u"Tg", &style);
    ATSUAttributeTag tag = kATSUCGContextTag;
    ByteCount size = sizeof c;
    ATSUAttributeValuePtr value = &c;
    ASSERT_EQ(ATSUSetLayoutControls(layout, 1, &tag, &size, &value), noErr);
    ASSERT_FALSE(cairo_has_current_point(cr));
    EXPECT_EQ(ATSUDrawText(layout, kATSUFromTextBeginning, kATSUToTextEnd, Long2Fix(5), Long2Fix(10)), noErr);
    EXPECT_FALSE(cairo_has_current_point(cr));
    cairo_move_to(cr, 7, 9);
    EXPECT_EQ(ATSUDrawText(layout, kATSUFromTextBeginning, kATSUToTextEnd, Long2Fix(5), Long2Fix(10)), noErr);
    EXPECT_TRUE(cairo_has_current_point(cr));
    cairo_new_path(cr);
    ATSUDisposeTextLayout(layout);
    ATSUDisposeStyle(style);

    PangoLayout* held = draw_internal::MakeTextLayout(cr, "Helvetica", 0, 12, "held", true);
    PangoContext* heldContext = pango_layout_get_context(held);
    const double heldScale = pango_context_get_matrix(heldContext)->xx;
    cairo_save(cr);
    cairo_scale(cr, 3, 3);
    PangoLayout* next = draw_internal::MakeTextLayout(cr, "Helvetica", 0, 12, "next", true);
    cairo_restore(cr);
    EXPECT_NE(pango_layout_get_context(next), heldContext);
    EXPECT_EQ(pango_context_get_matrix(heldContext)->xx, heldScale);
    EXPECT_EQ(pango_context_get_matrix(pango_layout_get_context(next))->xx, 3 * heldScale);
    g_object_unref(next);
    g_object_unref(held);
}

// The ink of a layout drawn at `degrees` from (x, y) of a bitmap: its first and last dark
// points along the baseline, from pixel centres.
void InkAlongTheBaseline(const std::u16string& text, int points, double degrees, int side, double* first, double* last) {
    Bitmap b(side, side);
    CGContextRef c = b.context;
    ATSUStyle style;
    ATSUTextLayout layout = MakeLayout(text, &style, points);
    ATSUAttributeTag tags[] = {kATSUCGContextTag, kATSULineRotationTag};
    Fixed turn = X2Fix(degrees);
    ByteCount sizes[] = {sizeof c, sizeof turn};
    ATSUAttributeValuePtr values[] = {&c, &turn};
    ASSERT_EQ(ATSUSetLayoutControls(layout, 2, tags, sizes, values), noErr);
    const double x = side / 8.0, y = side / 2.0;
    ASSERT_EQ(ATSUDrawText(layout, kATSUFromTextBeginning, kATSUToTextEnd, X2Fix(x), X2Fix(y)), noErr);
    ATSUDisposeTextLayout(layout);
    ATSUDisposeStyle(style);
    // The bitmap's rows run down from its top; the layout's angle turns anticlockwise.
    const double along[2] = {std::cos(degrees * M_PI / 180), std::sin(degrees * M_PI / 180)};
    *first = 1e9;
    *last = -1e9;
    for (int v = 0; v < side; ++v)
        for (int h = 0; h < side; ++h) {
            if (!IsDark(b.At(h, v))) continue;
            const double u = (h + 0.5 - x) * along[0] + ((side - y) - (v + 0.5)) * along[1];
            *first = std::min(*first, u);
            *last = std::max(*last, u);
        }
}

// A turned label's glyphs stand at the font's advances along its baseline, as the upright
// label's do drawn eight times larger: placed at whole pixels along the turned baseline and
// then at whole device pixels again, ten digits of ten points (advances of 5.56 pixels) ran
// four pixels long and a "0" after a kerned "11" ran into the second "1".
TEST(ATSUIText, ATurnedLabelKeepsTheFontsAdvances) {
    const std::u16string digits = u"0000000000";
    double first = 0, last = 0;
    InkAlongTheBaseline(digits, 80, 0, 1000, &first, &last);
    const double upright = (last - first) / 8;
    ASSERT_GT(upright, 50);
    double smallFirst = 0, smallLast = 0;
    InkAlongTheBaseline(digits, 10, 0, 160, &smallFirst, &smallLast);
    for (double degrees : {20.0, 35.0, -20.0, 340.0}) {
        SCOPED_TRACE(degrees);
        InkAlongTheBaseline(digits, 10, degrees, 160, &first, &last);
        EXPECT_NEAR(last - first, upright, 1.5);
    }
    // Upright and quarter-turned text keeps its glyphs at whole pixels, before a turned text
    // and after it.
    InkAlongTheBaseline(digits, 10, 0, 160, &first, &last);
    EXPECT_EQ(first, smallFirst);
    EXPECT_EQ(last, smallLast);
    InkAlongTheBaseline(digits, 10, 90, 160, &first, &last);
    EXPECT_NEAR(last - first, smallLast - smallFirst, 0.01);
    EXPECT_GT(smallLast - smallFirst, upright + 2);
}

std::string TemporaryPDF() {
    FSSpec spec;
    EXPECT_EQ(CreatePrivateTemporaryFile("draw", ".pdf", &spec), noErr);
    return spec.path;
}

std::vector<char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::vector<char> bytes((size_t)in.tellg());
    in.seekg(0);
    in.read(bytes.data(), (std::streamsize)bytes.size());
    bytes.resize((size_t)in.gcount());
    return bytes;
}

CGContextRef MakePDF(const std::string& path, CGRect box) {
    CFStringRef p = CFStringCreateWithCString(nullptr, path.c_str(), kCFStringEncodingUTF8);
    CFURLRef url = CFURLCreateWithFileSystemPath(nullptr, p, kCFURLPOSIXPathStyle, false);
    CGDataConsumerRef consumer = CGDataConsumerCreateWithURL(url);
    CGContextRef c = CGPDFContextCreate(consumer, &box, nullptr);
    CGDataConsumerRelease(consumer);
    CFRelease(url);
    CFRelease(p);
    return c;
}

TEST(QuartzPDF, ThreePagesWrittenAndReadBackPagesOutsideRefused) {
    std::string path = TemporaryPDF();
    CGRect box = CGRectMake(0, 0, 200, 100);
    CGContextRef c = MakePDF(path, box);
    ASSERT_NE(c, nullptr);
    for (int page = 1; page <= 3; ++page) {
        CGRect pageBox = CGRectMake(0, 0, 100.0 * page, 100);
        CGContextBeginPage(c, &pageBox);
        CGContextSetRGBFillColor(c, 1, 0, 0, 1);
        CGContextFillRect(c, CGRectMake(0, 0, 50, 20));  // bottom left in Quartz space
        CGContextEndPage(c);
    }
    CGContextRelease(c);  // completes the file
    std::vector<char> bytes = ReadAll(path);
    ASSERT_GT(bytes.size(), 100u);
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, bytes.data(), bytes.size(), nullptr);
    CGPDFDocumentRef doc = CGPDFDocumentCreateWithProvider(provider);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(CGPDFDocumentGetNumberOfPages(doc), 3u);
    for (int page = 1; page <= 3; ++page) {
        CGRect media = CGPDFDocumentGetMediaBox(doc, page);
        EXPECT_NEAR(media.size.width, 100.0 * page, 0.01);
        EXPECT_NEAR(media.size.height, 100, 0.01);
    }
    for (int refused : {0, 4, -1}) {
        CGRect media = CGPDFDocumentGetMediaBox(doc, refused);
        EXPECT_EQ(media.size.width, 0);
    }
    // Page 1 drawn upright and stretched into a bitmap; a refused page draws nothing.
    Bitmap b(100, 100);
    CGContextDrawPDFDocument(b.context, CGRectMake(0, 0, 100, 100), doc, 1);
    EXPECT_EQ(b.At(10, 95) & 0xFFFFFFu, 0xFF0000u);  // the red bar at the bottom left
    EXPECT_EQ(b.At(10, 10), 0xFFFFFFFFu);
    Bitmap untouched(20, 20);
    CGContextDrawPDFDocument(untouched.context, CGRectMake(0, 0, 20, 20), doc, 0);
    CGContextDrawPDFDocument(untouched.context, CGRectMake(0, 0, 20, 20), doc, 4);
    for (uint32_t p : untouched.pixels) EXPECT_EQ(p, 0xFFFFFFFFu);
    CGPDFDocumentRelease(doc);
    CGDataProviderRelease(provider);
    // Bytes that are not a PDF give no document.
    const char junk[] = "%PDF-1.4 truncated";
    CGDataProviderRef bad = CGDataProviderCreateWithData(nullptr, junk, sizeof junk, nullptr);
    EXPECT_EQ(CGPDFDocumentCreateWithProvider(bad), nullptr);
    CGDataProviderRelease(bad);
    std::remove(path.c_str());
}

// The first page of the PDF at `path`, drawn by poppler into a square of `side` pixels; the
// file is removed and its size given.
std::vector<uint32_t> RasteriseAndRemove(const std::string& path, int side, size_t* bytes) {
    std::vector<char> pdf = ReadAll(path);
    std::remove(path.c_str());
    if (bytes) *bytes = pdf.size();
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, pdf.data(), pdf.size(), nullptr);
    CGPDFDocumentRef doc = CGPDFDocumentCreateWithProvider(provider);
    EXPECT_NE(doc, nullptr);
    Bitmap b(side, side);
    if (doc) CGContextDrawPDFDocument(b.context, CGRectMake(0, 0, side, side), doc, 1);
    CGContextFlush(b.context);
    std::vector<uint32_t> pixels = b.pixels;
    if (doc) CGPDFDocumentRelease(doc);
    CGDataProviderRelease(provider);
    return pixels;
}

// A page whose drawing fails (its damaged Type 3 font) draws nothing and leaves the context
// it was drawn on sound: a Cairo context in error ignores every later drawing, so one bad
// placed picture would have blanked the rest of the window. The page is tried once, however
// often it is drawn and reopened from its bytes.
TEST(QuartzPDF, APageThatCannotBeDrawnLeavesTheContextSound) {
    std::vector<char> bytes = ReadAll(QuorelSourcePath("/fuzz/corpus/image_import/page_with_a_broken_font.pdf"));
    ASSERT_FALSE(bytes.empty());
    const unsigned trialsBefore = PDFPageTrialCount();
    for (double alpha : {1.0, 0.5, 1.0}) {
        SCOPED_TRACE(alpha);
        CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, bytes.data(), bytes.size(), nullptr);
        CGPDFDocumentRef doc = CGPDFDocumentCreateWithProvider(provider);
        ASSERT_NE(doc, nullptr);
        Bitmap b(40, 40);
        CGContextSetAlpha(b.context, alpha);
        EXPECT_FALSE(CGContextDrawPDFPage(b.context, CGRectMake(0, 0, 40, 40), doc, 1));
        CGContextDrawPDFDocument(b.context, CGRectMake(0, 0, 40, 40), doc, 1);
        EXPECT_EQ(cairo_status(CGContextGetCairo(b.context)), CAIRO_STATUS_SUCCESS);
        for (uint32_t p : b.pixels) ASSERT_EQ(p, 0xFFFFFFFFu);
        // Later drawing still reaches the pixels.
        CGContextSetAlpha(b.context, 1);
        CGContextSetRGBFillColor(b.context, 0, 0, 1, 1);
        CGContextFillRect(b.context, CGRectMake(0, 0, 10, 10));
        EXPECT_EQ(b.At(5, 35), 0xFF0000FFu);
        CGPDFDocumentRelease(doc);
        CGDataProviderRelease(provider);
    }
    EXPECT_LE(PDFPageTrialCount() - trialsBefore, 1u);
    // A PDF being written stays sound too, and the file it completes can be read.
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, bytes.data(), bytes.size(), nullptr);
    CGPDFDocumentRef doc = CGPDFDocumentCreateWithProvider(provider);
    ASSERT_NE(doc, nullptr);
    std::string path = TemporaryPDF();
    CGRect box = CGRectMake(0, 0, 40, 40);
    CGContextRef pdf = MakePDF(path, box);
    ASSERT_NE(pdf, nullptr);
    CGContextBeginPage(pdf, &box);
    CGContextDrawPDFDocument(pdf, box, doc, 1);
    EXPECT_EQ(cairo_status(CGContextGetCairo(pdf)), CAIRO_STATUS_SUCCESS);
    CGContextEndPage(pdf);
    CGContextRelease(pdf);
    size_t written = 0;
    RasteriseAndRemove(path, 20, &written);
    EXPECT_GT(written, 100u);
    CGPDFDocumentRelease(doc);
    CGDataProviderRelease(provider);
}

// A sound page is tried once, when first drawn, and afterwards drawn straight onto each
// target: redrawing a window, or opening the same bytes again as a placed picture is on
// each redraw, tries it no more.
TEST(QuartzPDF, ASoundPageIsTriedOnceAndDrawnOnEachRedraw) {
    std::string path = TemporaryPDF();
    CGRect box = CGRectMake(0, 0, 60, 60);
    CGContextRef c = MakePDF(path, box);
    ASSERT_NE(c, nullptr);
    CGContextBeginPage(c, &box);
    CGContextSetRGBFillColor(c, 0, 0.5, 0, 1);
    CGContextFillRect(c, CGRectMake(0, 0, 30, 17));  // bottom left in Quartz space
    CGContextEndPage(c);
    CGContextRelease(c);
    std::vector<char> bytes = ReadAll(path);
    std::remove(path.c_str());
    ASSERT_GT(bytes.size(), 100u);
    const unsigned trialsBefore = PDFPageTrialCount();
    for (int opening = 0; opening < 2; ++opening) {
        CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, bytes.data(), bytes.size(), nullptr);
        CGPDFDocumentRef doc = CGPDFDocumentCreateWithProvider(provider);
        ASSERT_NE(doc, nullptr);
        for (int redraw = 0; redraw < 3; ++redraw) {
            SCOPED_TRACE(testing::Message() << "opening " << opening << ", redraw " << redraw);
            Bitmap b(60, 60);
            EXPECT_TRUE(CGContextDrawPDFPage(b.context, box, doc, 1));
            EXPECT_EQ(b.At(5, 55) & 0xFFFFFFu, 0x008000u);
            EXPECT_EQ(b.At(5, 5), 0xFFFFFFFFu);
            EXPECT_EQ(PDFPageTrialCount() - trialsBefore, 1u);
        }
        CGPDFDocumentRelease(doc);
        CGDataProviderRelease(provider);
    }
}

// The first page of the PDF at `path` as poppler renders it for printing into a white square
// of `side` pixels (the same pixel layout as Bitmap); the file is removed and its size given.
// A render for the screen also gathers the page's text for selection, and coalescing the
// placements of thousands of stamped glyphs into lines took more time than the rest of the
// markers' case; the pixels are the same.
std::vector<uint32_t> PrintRasteriseAndRemove(const std::string& path, int side, size_t* bytes) {
    std::vector<char> pdf = ReadAll(path);
    std::remove(path.c_str());
    if (bytes) *bytes = pdf.size();
    std::vector<uint32_t> pixels((size_t)side * side, 0xFFFFFFFFu);
    GBytes* data = g_bytes_new(pdf.data(), pdf.size());
    PopplerDocument* doc = poppler_document_new_from_bytes(data, nullptr, nullptr);
    g_bytes_unref(data);
    EXPECT_NE(doc, nullptr);
    if (!doc) return pixels;
    PopplerPage* page = poppler_document_get_page(doc, 0);
    double w = 0, h = 0;
    poppler_page_get_size(page, &w, &h);
    cairo_surface_t* surface = cairo_image_surface_create_for_data((unsigned char*)pixels.data(), CAIRO_FORMAT_ARGB32, side, side, side * 4);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, side / w, side / h);
    poppler_page_render_for_printing(page, cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    g_object_unref(page);
    g_object_unref(doc);
    return pixels;
}

// 10,000 overlapping, translucent and fill-and-stroke shapes written to a PDF.
std::vector<uint32_t> RasterisedShapes(bool batched, int* flushes) {
    std::string path = TemporaryPDF();
    CGRect box = CGRectMake(0, 0, 200, 200);
    CGContextRef c = MakePDF(path, box);
    EXPECT_NE(c, nullptr);
    CGContextSetBatching(c, batched);
    CGContextBeginPage(c, &box);
    unsigned seed = 12345;
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return (double)((seed >> 8) & 0xFFFF) / 65535.0;
    };
    for (int i = 0; i < 10000; ++i) {
        double x = next() * 190, y = next() * 190, r = 1 + next() * 5;
        // Runs of one style, so that batches can form; every kind of shape overlaps others.
        int kind = (i / 100) % 4;
        double alpha = kind == 1 ? 0.5 : 1.0;
        CGContextSetRGBFillColor(c, ((i / 300) % 3) / 2.0, 0.3, 0.6, alpha);
        CGContextSetRGBStrokeColor(c, 0, 0, 0, 1);
        CGContextSetLineWidth(c, 0.5);
        CGContextBeginPath(c);
        CGContextAddEllipseInRect(c, CGRectMake(x, y, 2 * r, 2 * r));
        CGContextDrawPath(c, kind == 2 ? kCGPathFillStroke : kind == 3 ? kCGPathStroke : kCGPathFill);
    }
    CGContextEndPage(c);
    *flushes = CGContextGetBatchFlushCount(c);
    CGContextRelease(c);
    return RasteriseAndRemove(path, 200, nullptr);
}

TEST(QuartzBatching, BatchedAndUnbatchedPDFRasteriseAlike) {
    int batchedFlushes = 0, plainFlushes = 0;
    std::vector<uint32_t> batched = RasterisedShapes(true, &batchedFlushes);
    std::vector<uint32_t> plain = RasterisedShapes(false, &plainFlushes);
    ASSERT_EQ(batched.size(), plain.size());
    EXPECT_GT(batchedFlushes, 0);
    EXPECT_LT(batchedFlushes, 10000);  // shapes were gathered
    EXPECT_EQ(plainFlushes, 0);
    // Where anti-aliased edges of shapes in one path meet, coverage composites once instead of
    // twice: a few edge pixels differ slightly; anything wrong in a batch shows as whole shapes.
    int differ = 0;
    for (size_t i = 0; i < batched.size(); ++i) {
        uint32_t a = batched[i], b = plain[i];
        for (int shift = 0; shift < 32; shift += 8)
            if (std::abs((int)((a >> shift) & 255) - (int)((b >> shift) & 255)) > 48) {
                ++differ;
                break;
            }
    }
    EXPECT_LE(differ, (int)batched.size() / 200);
}

// Markers of four outlines (circles, squares, triangles, even-odd stars) in runs of colours,
// filled or (translucent) stroked, partly under a clip, written with recurring shapes stamped
// as glyphs or as paths, and
// rasterised by poppler at four times the page's size. Poppler places glyphs on whole pixels:
// markers on a quarter-point grid land where their paths do; elsewhere they move by less
// than a pixel.
std::vector<uint32_t> RasterisedMarkers(bool stamped, bool onGrid, size_t* bytes, bool outlines = false, int count = 12000) {
    std::string path = TemporaryPDF();
    CGRect box = CGRectMake(0, 0, 200, 200);
    CGContextRef c = MakePDF(path, box);
    EXPECT_NE(c, nullptr);
    CGContextSetStamping(c, stamped);
    CGContextBeginPage(c, &box);
    unsigned seed = 4711;
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return (double)((seed >> 8) & 0xFFFF) / 65535.0;
    };
    for (int i = 0; i < count; ++i) {
        if (i == count * 3 / 4) {
            CGContextSaveGState(c);
            CGContextClipToRect(c, CGRectMake(40.5, 30.25, 100, 90));
        }
        double x = 5 + next() * 185, y = 5 + next() * 185;
        if (onGrid) {
            x = std::round(x * 4) / 4;
            y = std::round(y * 4) / 4;
        }
        CGContextSetRGBFillColor(c, ((i / 500) % 3) / 2.0, 0.25, ((i / 700) % 2) * 0.8, 1);
        CGContextSetRGBStrokeColor(c, ((i / 500) % 3) / 2.0, 0.25, ((i / 700) % 2) * 0.8, 0.7);
        CGContextSetLineWidth(c, 0.5 + ((i / 600) % 4) * 0.25);
        CGContextBeginPath(c);
        int kind = (i / 250) % 4;
        if (kind == 0) {
            CGContextAddEllipseInRect(c, CGRectMake(x, y, 5, 5));
        } else if (kind == 1) {
            CGContextAddRect(c, CGRectMake(x, y, 3.5, 3.5));
        } else if (kind == 2) {
            CGContextMoveToPoint(c, x, y);
            CGContextAddLineToPoint(c, x + 6, y + 1);
            CGContextAddLineToPoint(c, x + 2, y + 5);
            CGContextClosePath(c);
        } else {
            for (int k = 0; k < 5; ++k) {
                double a = M_PI / 2 + k * 4 * M_PI / 5;
                if (k == 0)
                    CGContextMoveToPoint(c, x + 4 * std::cos(a), y + 4 * std::sin(a));
                else
                    CGContextAddLineToPoint(c, x + 4 * std::cos(a), y + 4 * std::sin(a));
            }
            CGContextClosePath(c);
        }
        if (outlines)
            CGContextStrokePath(c);
        else if (kind == 3)
            CGContextEOFillPath(c);
        else
            CGContextFillPath(c);
    }
    CGContextRestoreGState(c);
    CGContextEndPage(c);
    CGContextRelease(c);
    return PrintRasteriseAndRemove(path, 800, bytes);
}

// Pixels of `a` with a channel outside the range that channel spans in `b` at the same place
// or, with a `reach` of 1, over the 3 x 3 block around it, widened by `tolerance`: a shape
// moved by under a pixel keeps every pixel, edges included, within the range its
// neighbourhood spans.
int Unmatched(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int side, int reach, int tolerance) {
    // The block's range is taken along rows, then along columns of those row ranges, each
    // channel in a plane of its own, walked by pointer.
    const size_t n = (size_t)side * side;
    std::vector<uint8_t> planes(4 * 4 * n);
    uint8_t* const rowLow = planes.data();
    uint8_t* const rowHigh = rowLow + 4 * n;
    uint8_t* const low = rowHigh + 4 * n;
    uint8_t* const high = low + 4 * n;
    const uint32_t* const pb = b.data();
    for (int k = 0; k < 4; ++k) {
        const int shift = 8 * k;
        uint8_t* const rl = rowLow + k * n;
        uint8_t* const rh = rowHigh + k * n;
        for (int y = 0; y < side; ++y) {
            const uint32_t* const row = pb + (size_t)y * side;
            for (int x = 0; x < side; ++x) {
                const int from = x - reach < 0 ? 0 : x - reach, to = x + reach < side ? x + reach : side - 1;
                uint8_t lo = 255, hi = 0;
                for (int u = from; u <= to; ++u) {
                    const uint8_t c = (uint8_t)(row[u] >> shift);
                    if (c < lo) lo = c;
                    if (c > hi) hi = c;
                }
                rl[(size_t)y * side + x] = lo;
                rh[(size_t)y * side + x] = hi;
            }
        }
        uint8_t* const l = low + k * n;
        uint8_t* const h = high + k * n;
        for (int y = 0; y < side; ++y) {
            const int from = y - reach < 0 ? 0 : y - reach, to = y + reach < side ? y + reach : side - 1;
            for (int x = 0; x < side; ++x) {
                uint8_t lo = 255, hi = 0;
                for (int v = from; v <= to; ++v) {
                    const size_t at = (size_t)v * side + x;
                    if (rl[at] < lo) lo = rl[at];
                    if (rh[at] > hi) hi = rh[at];
                }
                l[(size_t)y * side + x] = lo;
                h[(size_t)y * side + x] = hi;
            }
        }
    }
    const uint32_t* const pa = a.data();
    int unmatched = 0;
    for (size_t i = 0; i < n; ++i) {
        bool outside = false;
        for (int k = 0; k < 4 && !outside; ++k) {
            const int c = (uint8_t)(pa[i] >> (8 * k));
            outside = c < low[k * n + i] - tolerance || c > high[k * n + i] + tolerance;
        }
        unmatched += outside;
    }
    return unmatched;
}

TEST(QuartzBatching, StampedMarkersRasteriseAsTheirPaths) {
    // Fills on and off the grid; translucent outlines (fewer: they are painted one by one)
    // on the grid, where markers recur.
    for (auto [outlines, onGrid] : {std::pair{false, true}, {false, false}, {true, true}}) {
        SCOPED_TRACE(onGrid ? "on the grid" : "anywhere");
        SCOPED_TRACE(outlines ? "translucent outlines" : "fills");
        const int count = outlines ? 6000 : 12000;
        size_t stampedBytes = 0, pathBytes = 0;
        std::vector<uint32_t> stamped = RasterisedMarkers(true, onGrid, &stampedBytes, outlines, count);
        std::vector<uint32_t> paths = RasterisedMarkers(false, onGrid, &pathBytes, outlines, count);
        ASSERT_EQ(stamped.size(), paths.size());
        // A misplaced, mis-filled, unclipped or lost marker differs over whole marker areas;
        // on the grid only anti-aliasing at a few edges differs, elsewhere every pixel finds
        // its like within one pixel.
        const int reach = onGrid ? 0 : 1;
        const int allowed = onGrid ? 800 * 800 / 5000 : 800 * 800 / 100;
        EXPECT_LE(Unmatched(stamped, paths, 800, reach, 24), allowed);
        EXPECT_LE(Unmatched(paths, stamped, 800, reach, 24), allowed);
        // Each outline is written once: the page shrinks to a fraction (to under two thirds
        // for outlines).
        EXPECT_LT(stampedBytes * 3, pathBytes * (outlines ? 2 : 1));
    }
}

// Translucent outlines of one pen, stamped: outlines apart share runs of glyphs, and outlines
// that meet are painted in runs of their own (in one text object they would knock each other
// out where they meet), the runs of many outlines painted together. Circles
// of 5 points under a mitred pen 9 points apart are apart: the pen's miters reach nowhere on
// a curve; 2 points apart each meets its neighbours; stacked, every one meets every other.
// The picture is the paths' picture either way.
TEST(QuartzBatching, TranslucentOutlinesApartShareARunAndOverlappingOnesDoNot) {
    auto draw = [](bool stamped, double step, int* flushes, int* runs) {
        std::string path = TemporaryPDF();
        CGRect box = CGRectMake(0, 0, 200, 200);
        CGContextRef c = MakePDF(path, box);
        EXPECT_NE(c, nullptr);
        CGContextSetStamping(c, stamped);
        CGContextBeginPage(c, &box);
        CGContextSetRGBStrokeColor(c, 0.1, 0.2, 0.6, 0.5);
        CGContextSetLineWidth(c, 1);
        for (int i = 0; i < 100; ++i) {
            const double x = 10.25 + step * (i % 10), y = 10.25 + step * (i / 10);
            CGContextBeginPath(c);
            CGContextAddEllipseInRect(c, CGRectMake(x, y, 5, 5));
            CGContextStrokePath(c);
        }
        CGContextEndPage(c);
        *flushes = CGContextGetBatchFlushCount(c);
        *runs = CGContextGetGlyphRunCount(c);
        CGContextRelease(c);
        return RasteriseAndRemove(path, 400, nullptr);
    };
    struct Case {
        double step;
        int runsAtLeast, runsAtMost, flushesAtMost;
    } cases[] = {
        {9.0, 1, 8, 3},     // the first outline as a path, then a few runs (neighbours share cells of the grid they are told apart in)
        {2.0, 9, 99, 10},   // a row's ten circles meet in turn: runs of their own, painted a few sets at a time
        {0.0, 99, 99, 6},   // each outline after the first alone in its run, 32 runs a set
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.step);
        int stampedFlushes = 0, pathFlushes = 0, runs = 0, pathRuns = 0;
        const std::vector<uint32_t> stamped = draw(true, k.step, &stampedFlushes, &runs),
                                    paths = draw(false, k.step, &pathFlushes, &pathRuns);
        ASSERT_EQ(stamped.size(), paths.size());
        EXPECT_LE(Unmatched(stamped, paths, 400, 0, 24), 400 * 400 / 5000);
        EXPECT_LE(Unmatched(paths, stamped, 400, 0, 24), 400 * 400 / 5000);
        EXPECT_GE(runs, k.runsAtLeast);
        EXPECT_LE(runs, k.runsAtMost);
        EXPECT_LE(stampedFlushes, k.flushesAtMost);
        EXPECT_EQ(pathRuns, 0);
    }
}

// Translucent markers, each a fill then an outline in one paint, as a box plot's outliers are
// drawn: stacked many deep at a few places a point apart, so each meets its neighbours. Their
// fills and outlines are stamped and painted in runs of shapes that do not meet, and the
// picture is the paths' picture. Markers of another paint drawn among them (red ones beside
// the black) keep their order against the others: a run mixing paints would paint the red
// in the black's colour, or under the black where they meet. Translucent fills alone are
// stamped in runs the same way. Two stacks apart (a box plot's outliers below and above its
// box) share text objects, each stack's markers needing a run apiece whether the stacks are
// drawn one after the other or in turn; every pixel is painted in the order its shapes were
// drawn, so both orders give the same pixels, to the bit.
TEST(QuartzBatching, TranslucentFilledAndOutlinedMarkersAreStampedInRuns) {
    enum Places { kOneStack, kStacksInTurn, kStacksOneAfterTheOther };
    auto draw = [](bool stamped, bool secondPaint, CGPathDrawingMode mode, Places places, int* runs) {
        std::string path = TemporaryPDF();
        CGRect box = CGRectMake(0, 0, 100, 100);
        CGContextRef c = MakePDF(path, box);
        EXPECT_NE(c, nullptr);
        CGContextSetStamping(c, stamped);
        CGContextBeginPage(c, &box);
        CGContextSetLineWidth(c, 1);
        for (int i = 0; i < 600; ++i) {
            const bool red = secondPaint && i % 3 == 1;
            const double a = red ? 0.5 : 0.8;
            CGContextSetRGBFillColor(c, red ? 0.9 : 0, 0.1, 0.1, a);
            CGContextSetRGBStrokeColor(c, red ? 0.9 : 0, 0.1, 0.1, a);
            double x = 40.5 + (red ? 1 : 0), y = 20.5 + (i * 7 % 9);
            if (places != kOneStack) {
                const int stack = places == kStacksInTurn ? i % 2 : i / 300, k = places == kStacksInTurn ? i / 2 : i % 300;
                x = stack ? 70.5 : 20.5;
                y = x + k * 7 % 3;
            }
            CGContextBeginPath(c);
            CGContextAddArc(c, x, y, 1.3, 0, 2 * M_PI, 0);
            CGContextDrawPath(c, mode);
        }
        CGContextEndPage(c);
        *runs = CGContextGetGlyphRunCount(c);
        CGContextRelease(c);
        return RasteriseAndRemove(path, 300, nullptr);
    };
    struct Case {
        const char* name;
        bool secondPaint;
        CGPathDrawingMode mode;
        Places places;
    } cases[] = {
        {"filled and outlined in one paint", false, kCGPathFillStroke, kOneStack},
        {"two paints interleaved", true, kCGPathFillStroke, kOneStack},
        {"translucent fills", false, kCGPathFill, kOneStack},
        {"two stacks in turn", false, kCGPathFillStroke, kStacksInTurn},
        {"two stacks one after the other", false, kCGPathFillStroke, kStacksOneAfterTheOther},
    };
    std::vector<uint32_t> stacks[2];
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        int runs = 0, pathRuns = 0;
        const std::vector<uint32_t> stamped = draw(true, k.secondPaint, k.mode, k.places, &runs),
                                    paths = draw(false, k.secondPaint, k.mode, k.places, &pathRuns);
        ASSERT_EQ(stamped.size(), paths.size());
        EXPECT_LE(Unmatched(stamped, paths, 300, 0, 24), 300 * 300 / 5000);
        EXPECT_LE(Unmatched(paths, stamped, 300, 0, 24), 300 * 300 / 5000);
        EXPECT_GT(runs, 100);  // stacked markers meet: many runs
        EXPECT_EQ(pathRuns, 0);
        if (k.places != kOneStack) {
            // A fill and an outline for each of a stack's 300 markers (the first ones paths).
            EXPECT_LE(runs, 600);
            EXPECT_GE(runs, 590);
            stacks[k.places == kStacksInTurn ? 0 : 1] = stamped;
        }
    }
    EXPECT_TRUE(stacks[0] == stacks[1]);
}


// Dots as the graphics port draws markers, centred on pixel centres, recurring at whole-pixel
// steps, stamped and as paths, rasterised at the page's own size (one pixel a point) by a
// rasteriser that places glyphs on whole pixels: each dot covers the pixels its path covers,
// not a pixel beside them.
TEST(QuartzBatching, StampedDotsOnPixelCentresRasteriseOnTheirPathsPixels) {
    auto rasterised = [](bool stamped) {
        std::string path = TemporaryPDF();
        CGRect box = CGRectMake(0, 0, 200, 200);
        CGContextRef c = MakePDF(path, box);
        EXPECT_NE(c, nullptr);
        CGContextSetStamping(c, stamped);
        CGContextBeginPage(c, &box);
        CGContextSetRGBFillColor(c, 0, 0, 0, 1);
        for (int i = 0; i < 600; ++i) {
            const double x = 4.5 + (i * 7) % 190, y = 4.5 + (i * 13) % 190, d = i % 2 ? 3 : 5;
            CGContextBeginPath(c);
            CGContextAddArc(c, x, y, d / 2, 0, 2 * M_PI, 0);
            CGContextFillPath(c);
        }
        CGContextEndPage(c);
        CGContextRelease(c);
        return RasteriseAndRemove(path, 200, nullptr);
    };
    const std::vector<uint32_t> stamped = rasterised(true), paths = rasterised(false);
    ASSERT_EQ(stamped.size(), paths.size());
    // The ink's centre: a dot placed half a pixel off moves it by a sizeable part of that.
    auto centre = [](const std::vector<uint32_t>& pixels) {
        double x = 0, y = 0, ink = 0;
        for (size_t i = 0; i < pixels.size(); ++i) {
            const double a = 255 - (double)((pixels[i] >> 8) & 255);
            x += a * (double)(i % 200);
            y += a * (double)(i / 200);
            ink += a;
        }
        return std::pair{x / ink, y / ink};
    };
    const auto [sx, sy] = centre(stamped);
    const auto [px, py] = centre(paths);
    EXPECT_NEAR(sx, px, 0.05);
    EXPECT_NEAR(sy, py, 0.05);
}

}  // namespace

namespace {

TEST(QuartzBitmaps, LayoutsCairoCannotDrawAreConvertedIntoTheCallersBytes) {
    // Alpha last, big-endian bytes: R, G, B, A in memory.
    std::vector<unsigned char> bytes(4 * 4 * 4, 0);
    CGContextRef c = CGBitmapContextCreate(bytes.data(), 4, 4, 8, 16, nullptr, kCGImageAlphaPremultipliedLast);
    ASSERT_NE(c, nullptr);
    CGContextSetRGBFillColor(c, 1, 0.5, 0, 1);
    CGContextFillRect(c, CGRectMake(0, 0, 4, 4));
    unsigned char* data = (unsigned char*)CGBitmapContextGetData(c);
    EXPECT_EQ(data, bytes.data());
    EXPECT_EQ(bytes[0], 255);
    EXPECT_NEAR(bytes[1], 128, 1);
    EXPECT_EQ(bytes[2], 0);
    EXPECT_EQ(bytes[3], 255);
    CGContextRelease(c);
    // Rows shorter than the width are refused.
    EXPECT_EQ(CGBitmapContextCreate(bytes.data(), 4, 4, 8, 8, nullptr, kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little), nullptr);
    // A 16-bit image whose rows do not fit the provider's bytes is refused.
    CGDataProviderRef small = CGDataProviderCreateWithData(nullptr, bytes.data(), 16, nullptr);
    EXPECT_EQ(CGImageCreate(4, 4, 16, 64, 32, nullptr, kCGImageAlphaFirst | kCGBitmapByteOrder16Little, small, nullptr, false, 0), nullptr);
    CGDataProviderRelease(small);
}

TEST(QuickDrawOnPages, FillsOnAPrinterPortAreBatchedAndPaintTheSame) {
    std::string path = TemporaryPDF();
    cairo_surface_t* pdf = cairo_pdf_surface_create(path.c_str(), 100, 100);
    CGrafPtr port = CreatePortForSurface(pdf, 100, 100, kPortKindPrinter);
    cairo_surface_destroy(pdf);
    ASSERT_NE(port, nullptr);
    SetPort(port);
    RGBColor red{0xFFFF, 0, 0};
    RGBForeColor(&red);
    for (int i = 0; i < 50; ++i) {
        Rect r{i, i, i + 10, i + 10};
        PaintOval(&r);
    }
    EXPECT_EQ(GetPortCairoContext(port) != nullptr, true);
    SetPort(nullptr);
    DisposePort(port);  // paints what is pending and completes the page
    std::vector<char> bytes = ReadAll(path);
    std::remove(path.c_str());
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, bytes.data(), bytes.size(), nullptr);
    CGPDFDocumentRef doc = CGPDFDocumentCreateWithProvider(provider);
    ASSERT_NE(doc, nullptr);
    Bitmap b(100, 100);
    CGContextDrawPDFDocument(b.context, CGRectMake(0, 0, 100, 100), doc, 1);
    EXPECT_EQ(b.At(5, 5) & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(b.At(55, 55) & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(b.At(90, 5), 0xFFFFFFFFu);
    CGPDFDocumentRelease(doc);
    CGDataProviderRelease(provider);
}

TEST(ATSUIText, BreakLineFindsTheNextLineStart) {
    ATSUStyle style;
    std::u16string text = u"one two three four five six";
    ATSUTextLayout layout = MakeLayout(text, &style);
    UniCharArrayOffset next = 0;
    ASSERT_EQ(ATSUBreakLine(layout, 0, Long2Fix(80), true, &next), noErr);
    EXPECT_GT(next, 0u);
    EXPECT_LT(next, text.size());
    EXPECT_TRUE(next == 0 || text[next - 1] == u' ');
    ASSERT_EQ(ATSUBreakLine(layout, 0, Long2Fix(5000), true, &next), noErr);
    EXPECT_EQ(next, text.size());
    ATSUDisposeTextLayout(layout);
    ATSUDisposeStyle(style);
}

}  // namespace

namespace {

void DrawQuarterCell(void*, CGContextRef c) { CGContextFillRect(c, CGRectMake(0, 0, 2, 2)); }

TEST(QuartzPatterns, UncolouredPatternTilesInTheGivenColour) {
    CGPatternCallbacks callbacks{0, DrawQuarterCell, nullptr};
    CGPatternRef pattern = CGPatternCreate(nullptr, CGRectMake(0, 0, 4, 4), CGAffineTransformMake(1, 0, 0, 1, 0, 0), 4, 4, kCGPatternTilingConstantSpacing, false, &callbacks);
    ASSERT_NE(pattern, nullptr);
    Bitmap b(16, 16);
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGColorSpaceRef space = CGColorSpaceCreatePattern(rgb);
    CGContextSetFillColorSpace(b.context, space);
    CGFloat red[4] = {1, 0, 0, 1};
    CGContextSetFillPattern(b.context, pattern, red);
    CGContextSetShouldAntialias(b.context, false);
    CGContextFillRect(b.context, CGRectMake(0, 0, 16, 16));
    int inked = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            uint32_t p = b.At(x, y);
            EXPECT_TRUE(p == 0xFFFF0000u || p == 0xFFFFFFFFu) << x << "," << y;
            inked += p == 0xFFFF0000u;
            if (x + 4 < 16) {
                EXPECT_EQ(p, b.At(x + 4, y));  // the cell repeats every 4 pixels
            }
            if (y + 4 < 16) {
                EXPECT_EQ(p, b.At(x, y + 4));
            }
        }
    EXPECT_EQ(inked, 64);
    CGColorSpaceRelease(space);
    CGColorSpaceRelease(rgb);
    CGPatternRelease(pattern);
}

// A shadow has the shape of what is painted: a stroked outline casts the outline, offset right
// and down, and leaves its inside clear; a fill casts its whole area; fill and stroke cast both.
TEST(QuartzShadows, StrokesCastTheirOutlineAndFillsTheirArea) {
    const CGFloat blue[4] = {0, 0, 1, 1};
    const uint32_t kWhite = 0xFFFFFFFFu, kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu;
    for (CGPathDrawingMode mode : {kCGPathStroke, kCGPathFill, kCGPathFillStroke}) {
        SCOPED_TRACE((int)mode);
        Bitmap b(100, 100);
        CGContextRef c = b.context;
        CGContextSetShouldAntialias(c, false);
        CGContextSetRGBStrokeColor(c, 1, 0, 0, 1);
        CGContextSetRGBFillColor(c, 1, 0, 0, 1);
        CGContextSetLineWidth(c, 2);
        CGContextSetShadowWithColor(c, CGSizeMake(5, -5), 0, blue);
        CGContextBeginPath(c);
        CGContextAddRect(c, CGRectMake(20, 20, 60, 60));
        CGContextDrawPath(c, mode);
        const bool fills = mode != kCGPathStroke, strokes = mode != kCGPathFill;
        // The outline's shadow along the left, bottom and right edges, 5 px right and down.
        for (auto [x, y] : {std::pair{25, 50}, std::pair{50, 84}, std::pair{84, 50}})
            EXPECT_EQ(b.At(x, y), fills && x < 80 && y < 80 ? kRed : kBlue) << x << "," << y;
        // Inside the outline and inside its shadow: the fill's colour, or clear for a stroke.
        EXPECT_EQ(b.At(50, 50), fills ? kRed : kWhite);
        EXPECT_EQ(b.At(60, 65), fills ? kRed : kWhite);
        EXPECT_EQ(b.At(82, 82), fills ? kBlue : kWhite);  // the corner beyond the figure
        if (strokes) EXPECT_EQ(b.At(20, 50), kRed);        // the stroke itself over its shadow
        EXPECT_EQ(b.At(50, 15), kWhite);                  // nothing above: the shadow goes down
        EXPECT_EQ(b.At(15, 50), kWhite);
    }
    // A translucent shadow of fill and stroke is one layer: no darker where the two overlap.
    Bitmap b(100, 100);
    const CGFloat half[4] = {0, 0, 1, 0.5};
    CGContextSetShouldAntialias(b.context, false);
    CGContextSetLineWidth(b.context, 2);
    CGContextSetShadowWithColor(b.context, CGSizeMake(5, -5), 0, half);
    CGContextAddRect(b.context, CGRectMake(20, 20, 60, 60));
    CGContextDrawPath(b.context, kCGPathFillStroke);
    EXPECT_NE(b.At(82, 82), kWhite);
    EXPECT_EQ(b.At(82, 82), b.At(84, 60));
}

}  // namespace

namespace {

// A PDF page drawn into an offscreen world through a bitmap context over its pixels, then
// copied into a port leaving white out: the way PDF data reaches QuickDraw ports.
TEST(QuartzPDF, PageThroughOffscreenPixelsIntoAPortLeavesWhiteOut) {
    std::string path = TemporaryPDF();
    CGRect box = CGRectMake(0, 0, 40, 40);
    CGContextRef pdf = MakePDF(path, box);
    CGContextBeginPage(pdf, &box);
    CGContextSetRGBFillColor(pdf, 1, 1, 1, 1);
    CGContextFillRect(pdf, box);
    CGContextSetRGBFillColor(pdf, 0, 0, 1, 1);
    CGContextFillRect(pdf, CGRectMake(0, 20, 20, 20));  // the top left quarter
    CGContextEndPage(pdf);
    CGContextRelease(pdf);
    std::vector<char> bytes = ReadAll(path);
    std::remove(path.c_str());
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, bytes.data(), bytes.size(), nullptr);
    CGPDFDocumentRef doc = CGPDFDocumentCreateWithProvider(provider);
    ASSERT_NE(doc, nullptr);

    Rect bounds{0, 0, 40, 40};
    GWorldPtr offscreen = nullptr, target = nullptr;
    ASSERT_EQ(NewGWorld(&offscreen, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap), noErr);
    ASSERT_EQ(NewGWorld(&target, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap), noErr);
    SetGWorld(target, nullptr);
    RGBColor green{0, 0xFFFF, 0}, white{0xFFFF, 0xFFFF, 0xFFFF}, black{0, 0, 0};
    RGBForeColor(&green);
    PaintRect(&bounds);
    SetGWorld(offscreen, nullptr);
    RGBForeColor(&white);
    PaintRect(&bounds);
    PixMapHandle pm = GetGWorldPixMap(offscreen);
    ASSERT_TRUE(LockPixels(pm));
    CGContextRef bitmap = CGBitmapContextCreate(GetPixBaseAddr(pm), 40, 40, 8, GetPixRowBytes(pm), nullptr, kCGImageAlphaNoneSkipFirst | kCGBitmapByteOrder32Little);
    ASSERT_NE(bitmap, nullptr);
    CGContextDrawPDFDocument(bitmap, CGRectMake(0, 0, 40, 40), doc, 1);
    CGContextRelease(bitmap);
    UnlockPixels(pm);
    SetGWorld(target, nullptr);
    RGBForeColor(&black);
    RGBBackColor(&white);
    CopyBits(GetPortBitMapForCopyBits(offscreen), GetPortBitMapForCopyBits(target), &bounds, &bounds, transparent, nullptr);
    RGBColor c;
    GetCPixel(5, 5, &c);
    EXPECT_EQ(c.blue, 0xFFFF);
    EXPECT_EQ(c.green, 0);
    GetCPixel(30, 30, &c);
    EXPECT_EQ(c.green, 0xFFFF);  // white was not copied
    EXPECT_EQ(c.red, 0);
    SetGWorld(nullptr, nullptr);
    DisposeGWorld(offscreen);
    DisposeGWorld(target);
    CGPDFDocumentRelease(doc);
    CGDataProviderRelease(provider);
}

}  // namespace

TEST(QuartzPDF, AnInMemoryConsumerHoldsTheDocumentAndOutlivesItsRelease) {
    CGDataConsumerRef consumer = CGDataConsumerCreateInMemory();
    ASSERT_NE(consumer, nullptr);
    CGRect box = CGRectMake(0, 0, 120, 40);
    CGContextRef c = CGPDFContextCreate(consumer, &box, nullptr);
    ASSERT_NE(c, nullptr);
    // The context keeps the consumer: the caller may let go of it first.
    CFRetain(consumer);
    CGDataConsumerRelease(consumer);
    CGContextBeginPage(c, &box);
    CGContextSetRGBFillColor(c, 0, 0, 1, 1);
    CGContextFillRect(c, CGRectMake(0, 0, 60, 40));
    CGContextEndPage(c);
    CGContextRelease(c);  // completes the document
    size_t length = 0;
    const char* bytes = static_cast<const char*>(CGDataConsumerGetBytes(consumer, &length));
    ASSERT_GT(length, 100u);
    EXPECT_EQ(std::string(bytes, 5), "%PDF-");
    EXPECT_NE(std::string(bytes, length).find("%%EOF"), std::string::npos);
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, bytes, length, nullptr);
    CGPDFDocumentRef doc = CGPDFDocumentCreateWithProvider(provider);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(CGPDFDocumentGetNumberOfPages(doc), 1u);
    EXPECT_NEAR(CGPDFDocumentGetMediaBox(doc, 1).size.width, 120, 0.01);
    EXPECT_NEAR(CGPDFDocumentGetMediaBox(doc, 1).size.height, 40, 0.01);
    CGPDFDocumentRelease(doc);
    CGDataProviderRelease(provider);
    CGDataConsumerRelease(consumer);
    // A file consumer holds no bytes.
    EXPECT_EQ(CGDataConsumerGetBytes(nullptr, &length), nullptr);
    EXPECT_EQ(length, 0u);
}

namespace {

// A look of two shapes: a red disc outlined in translucent blue around (x, y).
void DrawTheTwoShapeLook(CGContextRef c, double x, double y) {
    const CGFloat red[4] = {1, 0, 0, 1}, blue[4] = {0, 0, 1, 0.7};
    CGContextSetFillColor(c, red);
    CGContextSetStrokeColor(c, blue);
    CGContextBeginPath(c);
    CGContextAddArc(c, x + 0.5, y + 0.5, 4, 0, 6.28, 0);
    CGContextDrawPath(c, kCGPathFillStroke);
}

void DrawTheTraceNothing(const DrawTraceRecord&, void*) {}

// The look drawn twice at (x, y) in the colours set alike before each: never repainted.
void DrawTheLookTwiceUnkept(CGContextRef c, const int& key, double x, double y) {
    const CGFloat green[4] = {0, 1, 0, 1}, black[4] = {0, 0, 0, 1};
    for (int k = 0; k < 2; ++k) {
        CGContextSetFillColor(c, green);
        CGContextSetStrokeColor(c, black);
        EXPECT_FALSE(CGContextBeginLook(c, &key, sizeof key, x, y));
        DrawTheTwoShapeLook(c, x, y);
        CGContextEndLook(c);
    }
}

}  // namespace

// A look is painted once and repainted from what that drawing painted: the picture is the
// one its drawing gives, and the colours it leaves are those its drawing leaves. The anchor's
// place within the pixel makes another look. Nothing is kept where a shape of the look was
// not stamped (a clip of no rectangles), on a PDF page, or while a trace watches the calls.
// Crisp shapes (no anti-aliasing) on an image: one met once is painted as its path and leaves
// no stamp; one that recurs at whole-pixel steps is stamped once, and every copy has the
// pixels its path gives, over a background of many colours: opaque fills with translucent
// outlines, a translucent fill alone, and an opaque fill stroked translucent in one paint.
// An anti-aliased shape is stamped as before, from its first sighting.
TEST(QuartzRasterStamps, CrispShapesAreStampedOnlyWhenTheyRecurAndPaintTheirPathsPixels) {
    auto draw = [](Bitmap& b, bool stamped) {
        CGContextRef c = b.context;
        CGContextSetStamping(c, stamped);
        for (int i = 0; i < 20; ++i) {
            CGContextSetRGBFillColor(c, i % 3 / 2.0, i % 5 / 4.0, i % 7 / 6.0, 1);
            CGContextFillRect(c, CGRectMake(i * 10, 0, 10, 120));
        }
        CGContextSetShouldAntialias(c, false);
        auto triangle = [c](double x, double y) {
            CGContextBeginPath(c);
            CGContextMoveToPoint(c, x, y);
            CGContextAddLineToPoint(c, x + 9.3, y + 1.7);
            CGContextAddLineToPoint(c, x + 2.6, y + 8.1);
            CGContextClosePath(c);
        };
        CGContextSetRGBStrokeColor(c, 0.2, 0.4, 0.9, 0.7);
        for (int i = 0; i < 30; ++i) {
            const double x = 4 + i * 6.13, y = 6 + (i % 4) * 7.37;
            CGContextSetRGBFillColor(c, 0.1 * (i % 10), 0.5, 0.3, 1);
            triangle(x, y);
            CGContextFillPath(c);
            triangle(x, y);
            CGContextStrokePath(c);
        }
        const int met = CGContextGetRasterStampCount(c);
        for (int i = 0; i < 4; ++i) {
            CGContextSetRGBFillColor(c, 0.9, 0.8, 0.1, 0.45);
            triangle(7.25 + 37 * i, 60.5);
            CGContextFillPath(c);
            CGContextSetRGBFillColor(c, 0.3, 0.7, 0.2, 1);
            triangle(11.75 + 41 * i, 85.25);
            CGContextDrawPath(c, kCGPathFillStroke);
        }
        const int recurring = CGContextGetRasterStampCount(c) - met;
        CGContextSetShouldAntialias(c, true);
        triangle(150.5, 100.25);
        CGContextFillPath(c);
        const int smooth = CGContextGetRasterStampCount(c) - met - recurring;
        CGContextFlush(c);
        return std::array<int, 3>{met, recurring, smooth};
    };
    Bitmap stamped(200, 120), paths(200, 120);
    const std::array<int, 3> counts = draw(stamped, true);
    draw(paths, false);
    EXPECT_EQ(counts[0], 0) << "shapes met once";
    EXPECT_EQ(counts[1], 2) << "one stamp for each recurring shape";
    EXPECT_EQ(counts[2], 1) << "an anti-aliased shape";
    size_t differing = 0;
    for (size_t i = 0; i < stamped.pixels.size(); ++i) differing += stamped.pixels[i] != paths.pixels[i];
    EXPECT_EQ(differing, 0u);
}

// More recurring crisp shapes than a few thousand (the small pieces of a contour chart's
// bands and outlines): every one keeps its stamp, and stamps of one size rendered one after
// another each hold only their own shape, so the picture is the paths' picture.
TEST(QuartzRasterStamps, ThousandsOfRecurringShapesKeepTheirStampsAndTheirPathsPixels) {
    constexpr int kShapes = 6000;
    auto draw = [](Bitmap& b, bool stamped) {
        CGContextRef c = b.context;
        CGContextSetStamping(c, stamped);
        CGContextSetShouldAntialias(c, false);
        CGContextSetRGBStrokeColor(c, 0.2, 0.4, 0.9, 0.7);
        for (int pass = 0; pass < 3; ++pass)
            for (int i = 0; i < kShapes; ++i) {
                // Distinct shapes of a few sizes: corners at sixty-fourths of a pixel.
                const double x = 2 + (i * 7 + pass * 3) % 180, y = 2 + (i / 26 * 5 + pass * 11) % 100;
                CGContextSetRGBFillColor(c, (i % 3) / 2.0, (i % 5) / 4.0, 0.5, 1);
                CGContextBeginPath(c);
                CGContextMoveToPoint(c, x + (i % 64) / 64.0, y);
                CGContextAddLineToPoint(c, x + 6.5, y + (i / 64 % 64) / 64.0 + 1);
                CGContextAddLineToPoint(c, x + 2.25, y + 5 + i % 3);
                CGContextClosePath(c);
                CGContextDrawPath(c, i % 2 ? kCGPathFill : kCGPathStroke);
            }
        CGContextFlush(c);
        return CGContextGetRasterStampCount(c);
    };
    Bitmap stamped(200, 120), paths(200, 120);
    EXPECT_EQ(draw(stamped, true), kShapes);
    draw(paths, false);
    size_t differing = 0;
    for (size_t i = 0; i < stamped.pixels.size(); ++i) differing += stamped.pixels[i] != paths.pixels[i];
    EXPECT_EQ(differing, 0u);
}

// Crisp shapes recurring everywhere under an anti-aliased clip: a convex polygon cutting the
// rectangles (a ternary chart's triangle), the same with a rectangle cut after it, and a
// concave arrowhead. Stamps go only where the clip covers every pixel of theirs, so the
// picture is the paths' under the clip, at the polygon's edges and in the arrowhead's notch.
TEST(QuartzRasterStamps, CrispShapesUnderAClipPathPaintAsThePathsUnderIt) {
    struct Case {
        const char* name;
        std::vector<CGPoint> clip;
        bool rectangleAfter;
        bool stamps;  // the shapes wholly inside the triangle are stamped
    };
    const Case cases[] = {
        {"triangle", {{10.3, 150.6}, {190.7, 140.2}, {97.45, 8.8}}, false, true},
        {"triangle, then a rectangle", {{10.3, 150.6}, {190.7, 140.2}, {97.45, 8.8}}, true, false},
        {"arrowhead", {{10.5, 150.25}, {100.5, 100.75}, {190.25, 150.5}, {100.25, 9.5}}, false, false},
    };
    for (const Case& k : cases) {
        auto draw = [&k](Bitmap& b, bool stamped) {
            CGContextRef c = b.context;
            CGContextSetStamping(c, stamped);
            for (int i = 0; i < 20; ++i) {
                CGContextSetRGBFillColor(c, i % 3 / 2.0, i % 5 / 4.0, i % 7 / 6.0, 1);
                CGContextFillRect(c, CGRectMake(i * 10, 0, 10, 160));
            }
            CGContextSaveGState(c);
            CGContextClipToRect(c, CGRectMake(4, 3, 190, 152));
            CGContextBeginPath(c);
            CGContextMoveToPoint(c, k.clip[0].x, k.clip[0].y);
            for (size_t i = 1; i < k.clip.size(); ++i) CGContextAddLineToPoint(c, k.clip[i].x, k.clip[i].y);
            CGContextClosePath(c);
            CGContextClip(c);
            if (k.rectangleAfter) CGContextClipToRect(c, CGRectMake(6, 5, 185, 148));
            CGContextSetShouldAntialias(c, false);
            CGContextSetLineJoin(c, kCGLineJoinRound);
            // Three passes over a grid of band-like pieces, shifted by whole pixels, so that
            // each shape recurs; half the outlines translucent.
            for (int pass = 0; pass < 3; ++pass)
                for (int i = 0; i < 1200; ++i) {
                    const double x = (i * 7 + pass * 2) % 196, y = (i / 28 * 4 + pass * 3) % 158;
                    const double dx = (i % 4) * 0.25, dy = (i / 4 % 4) * 0.25;
                    CGContextBeginPath(c);
                    CGContextMoveToPoint(c, x + dx, y + dy);
                    CGContextAddLineToPoint(c, x + 5 + dy, y + 1);
                    CGContextAddLineToPoint(c, x + 2, y + 4 + dx);
                    if (i % 3 == 0) CGContextAddLineToPoint(c, x - 1, y + 2);
                    CGContextClosePath(c);
                    const bool outline = i % 2;
                    if (outline)
                        CGContextSetRGBStrokeColor(c, 0.2, 0.1 * (i % 8), 0.9, i % 4 == 1 ? 0.6 : 1);
                    else
                        CGContextSetRGBFillColor(c, 0.1 * (i % 10), 0.5, 0.3, 1);
                    CGContextDrawPath(c, outline ? kCGPathStroke : kCGPathFill);
                }
            CGContextRestoreGState(c);
            CGContextFlush(c);
            return CGContextGetRasterStampCount(c);
        };
        Bitmap stamped(200, 160), paths(200, 160);
        const int stamps = draw(stamped, true);
        draw(paths, false);
        EXPECT_EQ(stamps > 0, k.stamps) << k.name;
        size_t differing = 0;
        for (size_t i = 0; i < stamped.pixels.size(); ++i) differing += stamped.pixels[i] != paths.pixels[i];
        EXPECT_EQ(differing, 0u) << k.name;
    }
}

TEST(QuartzLooks, ARepaintedLookIsWhatItsDrawingPaints) {
    // The colours in force before a look are part of it (a drawing might paint with them):
    // set alike before each.
    const CGFloat green[4] = {0, 1, 0, 1}, black[4] = {0, 0, 0, 1};
    const int key = 7;
    cairo_surface_t* images[2];
    for (int pass = 0; pass < 2; ++pass) {
        images[pass] = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 120, 80);
        cairo_t* cr = cairo_create(images[pass]);
        CGContextRef c = CGContextCreateForCairo(cr, 80, true);
        const int places[4][2] = {{20, 20}, {40, 30}, {60, 20}, {80, 50}};
        int repainted = 0;
        for (const auto& p : places) {
            CGContextSetFillColor(c, green);
            CGContextSetStrokeColor(c, black);
            if (pass == 0) {
                DrawTheTwoShapeLook(c, p[0], p[1]);
            } else if (CGContextBeginLook(c, &key, sizeof key, p[0], p[1])) {
                ++repainted;
            } else {
                DrawTheTwoShapeLook(c, p[0], p[1]);
                CGContextEndLook(c);
            }
            // Drawn in the colour the look left.
            CGContextFillRect(c, CGRectMake(p[0] + 8, p[1], 2, 2));
        }
        EXPECT_EQ(repainted, pass == 1 ? 3 : 0);
        EXPECT_EQ(CGContextGetLookCount(c), pass == 1 ? 1 : 0);
        CGContextRelease(c);
        cairo_destroy(cr);
    }
    // The first pass had the platform's raster stamps without looks: the same stamps.
    EXPECT_EQ(CompareSurfaces(images[0], images[1], 0), 0);
    cairo_surface_flush(images[1]);
    const uint32_t left = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(images[1]) +
                                                            (80 - 31) * cairo_image_surface_get_stride(images[1]))[48];
    EXPECT_EQ(left, 0xffff0000u) << "the rectangle after a repainted look is red";
    cairo_surface_destroy(images[0]);
    cairo_surface_destroy(images[1]);

    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 120, 80);
    cairo_t* scaled = cairo_create(image);
    CGContextRef c = CGContextCreateForCairo(scaled, 80, true);
    CGContextScaleCTM(c, 1.5, 1.5);
    for (int x : {20, 22, 21}) {
        // 30 and 33 device pixels, then 31.5: another place within the pixel.
        CGContextSetFillColor(c, green);
        CGContextSetStrokeColor(c, black);
        EXPECT_EQ(CGContextBeginLook(c, &key, sizeof key, x, 20), x == 22);
        if (x != 22) {
            DrawTheTwoShapeLook(c, x, 20);
            CGContextEndLook(c);
        }
    }
    EXPECT_EQ(CGContextGetLookCount(c), 2);
    // A clip of no rectangles: the disc is not stamped, so the look is not kept.
    CGContextBeginPath(c);
    CGContextAddArc(c, 50, 30, 12, 0, 6.28, 0);
    CGContextClip(c);
    DrawTheLookTwiceUnkept(c, key, 50, 31);
    EXPECT_EQ(CGContextGetLookCount(c), 2);
    CGContextRelease(c);
    cairo_destroy(scaled);
    cairo_surface_destroy(image);

    CGDataConsumerRef consumer = CGDataConsumerCreateInMemory();
    CGRect box = CGRectMake(0, 0, 120, 80);
    CGContextRef pdf = CGPDFContextCreate(consumer, &box, nullptr);
    CGDataConsumerRelease(consumer);
    CGContextBeginPage(pdf, &box);
    DrawTheLookTwiceUnkept(pdf, key, 20, 20);
    EXPECT_EQ(CGContextGetLookCount(pdf), 0);
    CGContextEndPage(pdf);
    CGContextRelease(pdf);

    cairo_surface_t* traced = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40);
    cairo_t* cr = cairo_create(traced);
    c = CGContextCreateForCairo(cr, 40, true);
    DrawTraceHook previous = SetDrawTraceHook(DrawTheTraceNothing, nullptr);
    DrawTheLookTwiceUnkept(c, key, 20, 20);
    SetDrawTraceHook(previous, nullptr);
    EXPECT_EQ(CGContextGetLookCount(c), 0);
    CGContextRelease(c);
    cairo_destroy(cr);
    cairo_surface_destroy(traced);
}

// A look asked for many times at one anchor paints what that many repaints one after another
// paint: a translucent disc (one stamp, its pixels darkening towards their limit), the disc
// outlined (two stamps over each other), on an image with and without its own alpha, under a
// clip of two rectangles across the look. Before it is kept, the look is drawn once and the
// rest asked for again.
TEST(QuartzLooks, ALookAskedForManyTimesPaintsAsThatManyRepaints) {
    const CGFloat paleRed[4] = {0.9, 0.1, 0.2, 0.3}, blue[4] = {0, 0, 1, 0.7};
    auto disc = [](CGContextRef c, double x, double y) {
        CGContextBeginPath(c);
        CGContextAddArc(c, x + 0.3, y + 0.6, 3.2, 0, 6.28, 0);
        CGContextFillPath(c);
    };
    auto outlined = [](CGContextRef c, double x, double y) {
        CGContextBeginPath(c);
        CGContextAddArc(c, x + 0.3, y + 0.6, 3.2, 0, 6.28, 0);
        CGContextDrawPath(c, kCGPathFillStroke);
    };
    using Draw = void (*)(CGContextRef, double, double);
    const Draw looks[2] = {disc, outlined};
    for (cairo_format_t format : {CAIRO_FORMAT_ARGB32, CAIRO_FORMAT_RGB24})
        for (int shape = 0; shape < 2; ++shape)
            for (long times : {1L, 2L, 3L, 7L, 40L}) {
                SCOPED_TRACE(testing::Message() << "format " << format << ", look " << shape << ", " << times << " times");
                cairo_surface_t* images[2];
                for (int pass = 0; pass < 2; ++pass) {
                    images[pass] = cairo_image_surface_create(format, 60, 40);
                    cairo_t* cr = cairo_create(images[pass]);
                    cairo_set_source_rgb(cr, 0.2, 0.6, 0.4);
                    cairo_rectangle(cr, 0, 0, 30, 40);
                    cairo_fill(cr);
                    CGContextRef c = CGContextCreateForCairo(cr, 40, true);
                    const CGRect halves[2] = {CGRectMake(0, 0, 19, 40), CGRectMake(21, 0, 39, 40)};
                    CGContextBeginPath(c);
                    CGContextAddRects(c, halves, 2);
                    CGContextClip(c);
                    const int key = 11 + shape;
                    for (double x : {20.0, 40.0}) {
                        CGContextSetFillColor(c, paleRed);
                        CGContextSetStrokeColor(c, blue);
                        long left = times;
                        if (pass == 0) {
                            // Each drawing on its own: the first draws, the others repaint.
                            for (; left > 0; --left)
                                if (!CGContextBeginLook(c, &key, sizeof key, x, 20)) {
                                    looks[shape](c, x, 20);
                                    CGContextEndLook(c);
                                }
                            continue;
                        }
                        for (; left > 0; --left) {
                            if (CGContextBeginLook(c, &key, sizeof key, x, 20, left)) break;
                            looks[shape](c, x, 20);
                            CGContextEndLook(c);
                        }
                        EXPECT_EQ(left, x == 20.0 ? times - 1 : times) << "the rest in one repaint";
                    }
                    CGContextRelease(c);
                    cairo_destroy(cr);
                }
                EXPECT_EQ(CompareSurfaces(images[0], images[1], 0), 0);
                cairo_surface_destroy(images[0]);
                cairo_surface_destroy(images[1]);
            }
    // The repaints add up: forty translucent discs are not one.
    cairo_surface_t* images[2];
    for (int pass = 0; pass < 2; ++pass) {
        images[pass] = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40);
        cairo_t* cr = cairo_create(images[pass]);
        CGContextRef c = CGContextCreateForCairo(cr, 40, true);
        const int key = 13;
        CGContextSetFillColor(c, paleRed);
        disc(c, 20, 20);
        CGContextSetFillColor(c, paleRed);
        if (!CGContextBeginLook(c, &key, sizeof key, 20, 20)) {
            disc(c, 20, 20);
            CGContextEndLook(c);
        }
        EXPECT_EQ(CGContextBeginLook(c, &key, sizeof key, 20, 20, pass == 0 ? 1 : 40), true);
        CGContextRelease(c);
        cairo_destroy(cr);
    }
    EXPECT_GT(CompareSurfaces(images[0], images[1], 0), 0);
    cairo_surface_destroy(images[0]);
    cairo_surface_destroy(images[1]);
}
