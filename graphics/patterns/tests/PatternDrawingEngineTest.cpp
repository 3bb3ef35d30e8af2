/*
 * Checks pattern drawing by filling small bitmaps, a PDF page and a QuickDraw world, then looking
 * at pixels or bytes. The fixture writes pattern text to a scratch file, reads it into its own
 * repository and puts that repository in the program's global pointer for the length of a test.
 * Tests then create an engine with a magnification, colour, opacity, context and pattern number,
 * and fill while it is alive. Engines mostly sit in an inner block so that they are gone before
 * the results are read. The last test compares the shipped definitions with the shipped QuickDraw
 * tiles.
 */
#include "graphics/patterns/PatternDrawingEngineForQuartz.h"

#include "graphics/patterns/QuartzPatternDefinitions.h"
#include "platform/draw/Quartz.h"
#include "platform/resources/Resources.h"
#include "tests/support/ScratchFolderTest.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A bitmap context over opaque white premultiplied BGRA pixels; y grows up from the bottom row.
struct Bitmap {
    // The context draws straight into this memory, so the vector must not be resized while the
    // context exists.
    std::vector<uint32_t> pixels;
    int width, height;
    CGContextRef context;
    Bitmap(int w, int h) : pixels((size_t)w * h, 0xFFFFFFFFu), width(w), height(h) {
        // Alpha first in little-endian 32-bit order makes each uint32_t read as 0xAARRGGBB, which
        // the masks and shifts in the tests rely on.
        context = CGBitmapContextCreate(pixels.data(), w, h, 8, (size_t)w * 4, nullptr, kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little);
    }
    ~Bitmap() { CGContextRelease(context); }
    // The pixel whose lower-left corner is (x, y) in the context's y-up space.
    uint32_t At(int x, int y) {
        // Drawing may still be queued, so it is flushed before memory is read. Rows are stored
        // from the top: in a bitmap 16 high, y = 0 is row 15.
        CGContextFlush(context);
        return pixels[(size_t)(height - 1 - y) * width + x];
    }
    // 0 for white, 255 for full ink (from the green channel).
    int Ink(int x, int y) { return 255 - (int)((At(x, y) >> 8) & 255); }
    // Fills with whatever fill the context has at the moment, so the result depends on whether an
    // engine is alive.
    void FillAll() {
        CGContextBeginPath(context);
        CGContextAddRect(context, CGRectMake(0, 0, width, height));
        CGContextFillPath(context);
    }
};

class PatternEngineTest : public ScratchFolderTest {
protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        // The tests give the engine a pattern number and no repository, so the global pointer is
        // switched to the fixture's own. It must be restored before the fixture, and the
        // repository in it, is destroyed.
        saved = TheGlobalCGpatternDefinitionRepository;
        TheGlobalCGpatternDefinitionRepository = &repository;
    }
    void TearDown() override {
        TheGlobalCGpatternDefinitionRepository = saved;
        ScratchFolderTest::TearDown();
    }
    // Works once per test, since a filled repository is refused; several patterns go into one
    // text. A failed ASSERT leaves this helper but not the test that called it.
    void Load(const std::string& text) { ASSERT_EQ(ReadQuartzPatternDefinitionFile(&repository, Make("defs", text).c_str()), 1); }
    // One pattern with one element.
    static std::string One(const char* cell, const char* thickness, const char* keyword, const char* points) {
        // LineCap 1 is stored as 0, a butt cap, in place of the round default, so strokes stop at
        // their end points. Joined results of this function are numbered 0, 1, 2 in order.
        return std::string("Pattern\n{\nCellDimensions\n{\n") + cell + "\n}\nLineThickness\n{\n" + thickness + "\n}\nLineCap\n{\n1\n}\n" + keyword +
               "\n{\n" + points + "\n}\n}\n";
    }

    CGpatternDefinitionRepository repository;
    CGpatternDefinitionRepository* saved = nullptr;
    RGBColor black{0, 0, 0};
};

TEST_F(PatternEngineTest, EmptyRepositoryDrawsDiagonalsInMagnifiedCells) {
    for (double magnification : {1.0, 2.0}) {
        Bitmap bitmap(64, 64);
        {
            PatternDrawingEngineForQuartz engine(magnification, &black, 1.0f, bitmap.context, 0);
            EXPECT_EQ(engine.cellWidth, (float)(16 * magnification));
            bitmap.FillAll();
        }
        int cell = (int)(16 * magnification);
        EXPECT_GT(bitmap.Ink(5, 5), 100) << magnification;
        EXPECT_GT(bitmap.Ink(cell + 5, 5), 100) << magnification;   // the next cell starts its own diagonal
        EXPECT_EQ(bitmap.Ink(12, 3), 0) << magnification;
        // Pixel (21, 5) lies on the second cell's diagonal when cells are 16 wide. At
        // magnification 2 it is still inside the first, 32 wide cell and far from its diagonal, so
        // it must be white.
        EXPECT_EQ(bitmap.Ink(16 + 5, 5) > 100, magnification == 1.0);
    }
}

TEST_F(PatternEngineTest, CellSizeFromTheDefinitionOrSixteenForAnUndefinedNumber) {
    Load(One("8 8", "1.5", "PolyLine", "0 0.5\n1 0.5"));
    Bitmap bitmap(8, 8);
    struct Case {
        double magnification;
        long number;
        float cell;
    } cases[] = {{2, 0, 16}, {1, 0, 8}, {3, 1, 48}, {1, -1, 16}, {0, 0, 8}, {-2, 7, 16}};
    for (const Case& c : cases) {
        PatternDrawingEngineForQuartz engine(c.magnification, &black, 1.0f, bitmap.context, c.number);
        EXPECT_EQ(engine.cellWidth, c.cell);
        EXPECT_EQ(engine.cellHeight, c.cell);
    }
}

TEST_F(PatternEngineTest, StrokedLineScalesWithMagnificationAndUsesTheColour) {
    // A line at half height, 1.5 wide: at magnification 2 the cell is 16 and the line 3 wide.
    Load(One("8 8", "1.5", "PolyLine", "-1 0.5\n2 0.5"));
    Bitmap bitmap(32, 32);
    RGBColor red{65535, 0, 0};
    {
        PatternDrawingEngineForQuartz engine(2.0, &red, 1.0f, bitmap.context, 0);
        bitmap.FillAll();
    }
    // The line is centred at 8 and covers 6.5 to 9.5, so rows 7 and 8 are full and 6 and 9 are
    // half covered. The next cell repeats this 16 higher, at 22.5 to 25.5.
    for (int y : {7, 8, 23, 24}) EXPECT_EQ(bitmap.At(3, y), 0xFFFF0000u) << y;  // opaque red
    for (int y : {6, 9, 22, 25}) {
        uint32_t p = bitmap.At(3, y);
        EXPECT_GT((p >> 8) & 255, 64u) << y;  // half covered
        EXPECT_LT((p >> 8) & 255, 192u) << y;
    }
    for (int y : {0, 4, 12, 15}) EXPECT_EQ(bitmap.At(3, y), 0xFFFFFFFFu) << y;
}

TEST_F(PatternEngineTest, OvalsAndQuarters) {
    // Points 0 0 and 1 1 give an oval that fills the 16 pixel cell, with radius 8 around (8, 8).
    // The corner pixels lie more than 10 from the centre and stay white.
    Load(One("16 16", "1", "FilledOval", "0 0\n1 1") + One("16 16", "1", "NorthEastQuarterFilledOval", "0 0\n1 1") +
         One("16 16", "1", "Oval", "0.5 0.5"));
    struct Case {
        long number;
        std::vector<std::pair<int, int>> inked, clear;
    } cases[] = {
        {0, {{8, 8}, {2, 8}, {8, 13}}, {{0, 0}, {15, 15}, {0, 15}}},
        {1, {{11, 11}, {9, 14}}, {{4, 4}, {4, 11}, {11, 4}, {15, 15}}},
        {2, {}, {{8, 8}, {0, 0}, {4, 12}}},  // an oval of one point draws nothing
    };
    for (const Case& c : cases) {
        Bitmap bitmap(16, 16);
        {
            PatternDrawingEngineForQuartz engine(1.0, &black, 1.0f, bitmap.context, c.number);
            bitmap.FillAll();
        }
        for (auto [x, y] : c.inked) EXPECT_EQ(bitmap.Ink(x, y), 255) << c.number << ": " << x << "," << y;
        for (auto [x, y] : c.clear) EXPECT_EQ(bitmap.Ink(x, y), 0) << c.number << ": " << x << "," << y;
    }
}

TEST_F(PatternEngineTest, AfterTheEngineThePlainFillHasThePatternColourAndOpacity) {
    Bitmap bitmap(4, 4);
    RGBColor green{0, 65535, 0};
    { PatternDrawingEngineForQuartz engine(1.0, &green, 0.5f, bitmap.context, 3); }
    bitmap.FillAll();
    uint32_t p = bitmap.At(1, 1);
    EXPECT_EQ(p >> 24, 255u);
    // Half opacity green over white leaves red at about 127.5, hence the tolerance, while green
    // stays 255.
    EXPECT_NEAR((int)((p >> 16) & 255), 128, 2);  // white half showing through
    EXPECT_EQ((p >> 8) & 255, 255u);
}

TEST_F(PatternEngineTest, PatternFillInPdfStaysVector) {
    Load(One("8 8", "1", "PolyLine", "0 0\n1 1"));
    std::string path = PathOf("fill.pdf");
    CFStringRef name = CFStringCreateWithCString(nullptr, path.c_str(), kCFStringEncodingUTF8);
    CFURLRef url = CFURLCreateWithFileSystemPath(nullptr, name, kCFURLPOSIXPathStyle, false);
    CGDataConsumerRef consumer = CGDataConsumerCreateWithURL(url);
    CFRelease(url);
    CFRelease(name);
    ASSERT_NE(consumer, nullptr);
    CGRect box = CGRectMake(0, 0, 100, 100);
    CGContextRef pdf = CGPDFContextCreate(consumer, &box, nullptr);
    ASSERT_NE(pdf, nullptr);
    CGContextBeginPage(pdf, &box);
    {
        PatternDrawingEngineForQuartz engine(1.0, &black, 1.0f, pdf, 0);
        CGContextBeginPath(pdf);
        CGContextAddRect(pdf, CGRectMake(10, 10, 80, 80));
        CGContextFillPath(pdf);
    }
    CGContextEndPage(pdf);
    // The PDF is completed when its context is released, so the file is read after this.
    CGContextRelease(pdf);
    CGDataConsumerRelease(consumer);
    std::string bytes = Read(path);
    // A pattern entry without any image object shows that the cells were kept as drawing commands
    // instead of being turned into pixels.
    EXPECT_NE(bytes.find("/Pattern"), std::string::npos);
    EXPECT_EQ(bytes.find("/Subtype /Image"), std::string::npos);
}

TEST_F(PatternEngineTest, QuickDrawCellInsideItsRectangle) {
    Load(One("8 8", "1", "PolyLine", "0 0.5\n2 0.5") + One("8 8", "1", "FilledOval", "0 0\n1 1"));
    GWorldPtr world = nullptr;
    Rect bounds{0, 0, 16, 16};
    ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap), noErr);
    CGrafPtr savedPort;
    GDHandle savedDevice;
    // The current port is global state. It is saved here and put back before the world is disposed
    // of, so that no later drawing goes to a dead port.
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(world, nullptr);
    RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBBackColor(&white);
    EraseRect(&bounds);
    RGBForeColor(&black);
    PenNormal();
    // Rect is top, left, bottom, right, so the second cell lies diagonally below the first and
    // shares just a corner with it.
    Rect left{0, 0, 8, 8}, right{8, 8, 16, 16};
    DrawThePatternCellWithQuickDraw(0, &left);   // y counts up from the cell's bottom: row 4
    DrawThePatternCellWithQuickDraw(1, &right);
    DrawThePatternCellWithQuickDraw(9, &right);  // no definition: nothing
    // GetCPixel reads the current port, so this must be called while world is set.
    auto dark = [](int32_t h, int32_t v) {
        RGBColor c;
        GetCPixel(h, v, &c);
        return c.red < 0x8000;
    };
    EXPECT_TRUE(dark(0, 4));
    EXPECT_TRUE(dark(7, 4));
    // The line runs to x = 2, which is 16 pixels, so without clipping it would darken this pixel.
    EXPECT_FALSE(dark(9, 4));  // clipped to the cell
    EXPECT_FALSE(dark(3, 3));
    EXPECT_TRUE(dark(12, 12));
    EXPECT_FALSE(dark(8, 8));
    // The caller's clip comes back.
    Rect all = bounds;
    PaintRect(&all);
    // This pixel lies outside both cells, so it turns dark only if the clip no longer confines
    // drawing to a cell.
    EXPECT_TRUE(dark(15, 0));
    SetGWorld(savedPort, savedDevice);
    DisposeGWorld(world);
}

// Pattern number n looks alike in both modes: the shipped QuickDraw tile 992 + n against
// the Quartz cell drawn by the engine, grey level by grey level.
TEST_F(PatternEngineTest, ShippedTilesMatchTheQuartzCells) {
    ASSERT_EQ(LoadTheQuartzPatternDefinitions(&repository), 1);
    for (int n = 0; n < repository.count; ++n) {
        CGpatternDefinition* d = repository.GetDefinition(n);
        int w = (int)d->cellWidth, h = (int)d->cellHeight;
        Bitmap bitmap(w, h);
        {
            PatternDrawingEngineForQuartz engine(1.0, &black, 1.0f, bitmap.context, n);
            bitmap.FillAll();
        }
        cairo_surface_t* tile = cairo_image_surface_create_from_png(GetResourceFilePath('ppat', (short)(992 + n)).c_str());
        // On a failed load cairo returns a surface in an error state, not null, so the status has
        // to be asked.
        ASSERT_EQ(cairo_surface_status(tile), CAIRO_STATUS_SUCCESS) << n;
        ASSERT_EQ(cairo_image_surface_get_width(tile), w) << n;
        ASSERT_EQ(cairo_image_surface_get_height(tile), h) << n;
        cairo_surface_flush(tile);
        const unsigned char* data = cairo_image_surface_get_data(tile);
        int stride = cairo_image_surface_get_stride(tile);
        // The summed difference relative to the ink of the cell: small for the same figure
        // (anti-aliasing differs), near 1 or above for a missing or misplaced one.
        double difference = 0, ink = 0;
        for (int row = 0; row < h; ++row)
            for (int x = 0; x < w; ++x) {
                // The stride is in bytes, so the row is found on the byte pointer before the cast
                // to 32-bit pixels.
                int tileInk = 255 - (int)((((const uint32_t*)(data + row * stride))[x] >> 8) & 255);
                // Tile rows run down from the top while Ink counts y up, hence h - 1 - row. A
                // blank tile gives a ratio of 1; the same figure moved clear of itself gives 2.
                difference += std::abs(tileInk - bitmap.Ink(x, h - 1 - row));
                ink += bitmap.Ink(x, h - 1 - row);
            }
        // Guards the division below and also catches a definition that draws nothing.
        ASSERT_GT(ink, 0) << n;
        EXPECT_LT(difference / ink, 0.4) << "pattern " << n;
        cairo_surface_destroy(tile);
    }
}

}  // namespace
