#pragma once
// The canvas of the chart primitive tests: a 32-bit offscreen world painted white, with a
// graphics port drawing on it in QuickDraw mode (the world current) or in Quartz mode (a
// context over the world, flipped so y grows down), as a window's port draws. Many
// primitives can be drawn on one canvas (the port does not own the world, so beginning a
// drawing does not clear it): the sheets kept as PNG files for review are made this way.
// Pixels are read back as 0xRRGGBB; the headless application object and a private error
// log exist for each test.
#include "app/application/ApplicationUserData.h"
#include "app/application/HeadlessApplication.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/draw/Quartz.h"
#include "platform/draw/QuickDraw.h"
#include "platform/testing/PortPixelProbe.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/ScratchFolderTest.h"
#include "tests/support/TestColours.h"

#include <cairo-pdf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

struct PrimitiveCanvas {
    int width, height;
    GWorldPtr world = nullptr;
    CGContextRef context = nullptr;
    GraphicsPort* port = nullptr;

    PrimitiveCanvas(int w, int h, bool quartz) : width(w), height(h)
    {
        Rect bounds{0, 0, h, w};
        EXPECT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap), noErr);
        SetGWorld(world, nullptr);
        const RGBColor white{65535, 65535, 65535}, black{0, 0, 0};
        ::RGBForeColor(&white);
        ::PaintRect(&bounds);
        ::RGBForeColor(&black);
        port = new GraphicsPort(longRect{0, h, 0, w});
        port->SetPortATSUMode(1);   // the primitives measure and draw text as Unicode layouts
        if (quartz) {
            EXPECT_EQ(CreateCGContextForPort(world, &context), noErr);
            CGContextTranslateCTM(context, 0, h);
            CGContextScaleCTM(context, 1, -1);
            longRect r{0, h, 0, w};
            port->ProvideCGContextForScreenDrawingOnlyForReference(context, &r);
        }
    }
    ~PrimitiveCanvas()
    {
        delete port;
        if (context) CGContextRelease(context);
        SetGWorld(nullptr, nullptr);
        DisposeGWorld(world);
    }
    PrimitiveCanvas(const PrimitiveCanvas&) = delete;
    PrimitiveCanvas& operator=(const PrimitiveCanvas&) = delete;

    // The chart gives the port the rectangle it draws a primitive into.
    void Place(const longRect& r) { port->ChangeGraphicsPortDimensions(r); }
    void Flush()
    {
        port->FlushPort();
        if (context) CGContextFlush(context);
    }
    // 0xRRGGBB of a pixel.
    uint32_t Pixel(int h, int v)
    {
        Flush();
        return ProbePortPixel(world, h, v) & 0xFFFFFFu;
    }
    // Whether a pixel is near the colour (8-bit channels within the tolerance).
    bool Near(int h, int v, const RGBColor& c, int tolerance = 24)
    {
        const uint32_t p = Pixel(h, v);
        auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
        return close((int)(p >> 16) & 255, c.red >> 8) && close((int)(p >> 8) & 255, c.green >> 8) &&
               close((int)p & 255, c.blue >> 8);
    }
    bool White(int h, int v) { return Pixel(h, v) == 0xFFFFFFu; }
    // Every pixel as 0xRRGGBB, row after row, as Pixel reads it, after one flush: for checks
    // of a whole canvas, for which Pixel would flush and find the world's surface once for
    // each pixel.
    std::vector<uint32_t> Pixels()
    {
        Flush();
        const PortPixelProbe read(world);
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
        for (int v = 0; v < height; ++v)
            for (int h = 0; h < width; ++h) pixels[static_cast<size_t>(v) * width + h] = read.At(h, v) & 0xFFFFFFu;
        return pixels;
    }
    void Snapshot(const char* name)
    {
        Flush();
        EXPECT_EQ(SnapshotPortToPNG(world, name), 1) << name;
    }
};

// The same drawings on a PDF page (y down, as a print page is): a sheet drawn here must
// come out as one page without error.
struct PrimitivePdf {
    std::string bytes;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    CGContextRef context = nullptr;
    GraphicsPort* port = nullptr;

    PrimitivePdf(int w, int h)
    {
        surface = cairo_pdf_surface_create_for_stream(Append, &bytes, w, h);
        cr = cairo_create(surface);
        context = CGContextCreateForCairo(cr, h, true);
        port = new GraphicsPort(longRect{0, h, 0, w});
        port->SetPortATSUMode(1);
        longRect r{0, h, 0, w};
        port->ProvideCGContextForScreenDrawingOnlyForReference(context, &r);
    }
    ~PrimitivePdf() { Close(); }
    PrimitivePdf(const PrimitivePdf&) = delete;
    PrimitivePdf& operator=(const PrimitivePdf&) = delete;
    void Place(const longRect& r) { port->ChangeGraphicsPortDimensions(r); }
    // Ends the page and the document: the number of pages read back, or -1 on an error.
    long Finish()
    {
        int status = Close();
        if (status != CAIRO_STATUS_SUCCESS) return -1;
        CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, bytes.data(), bytes.size(), nullptr);
        CGPDFDocumentRef document = CGPDFDocumentCreateWithProvider(provider);
        const long pages = document ? (long)CGPDFDocumentGetNumberOfPages(document) : -1;
        if (document) CGPDFDocumentRelease(document);
        CGDataProviderRelease(provider);
        return pages;
    }

private:
    static cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length)
    {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    }
    int Close()
    {
        if (!surface) return CAIRO_STATUS_SUCCESS;
        port->FlushPort();
        longRect r{0, 0, 0, 0};
        port->ProvideCGContextForScreenDrawingOnlyForReference(nullptr, &r);
        delete port;
        port = nullptr;
        CGContextRelease(context);
        cairo_show_page(cr);
        int status = cairo_status(cr);
        cairo_destroy(cr);
        cairo_surface_finish(surface);
        if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
        cairo_surface_destroy(surface);
        surface = nullptr;
        return status;
    }
};

// Each test: a private Preferences folder and log, and the headless application object
// with its markers and patterns.
class PrimitiveTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        TheApplicationUserData()->SetupTheSymbols();
        TheApplicationDrawingResources()->LoadThePatterns();
    }
    void TearDown() override
    {
        DisposeTheHeadlessApplicationObject();
        ScratchFolderTest::TearDown();
    }
};

// A review sheet drawn by `draw` on the screen and kept as pictures (in QuickDraw mode first
// when that picture is named, then in Quartz mode), and drawn again on a PDF page that must
// come out whole.
template <class Draw>
void DrawReviewSheetOnScreenAndPdf(int width, int height, const char* quickDrawPicture, const char* quartzPicture,
                                   Draw draw)
{
    for (int quartz = quickDrawPicture ? 0 : 1; quartz < 2; ++quartz) {
        PrimitiveCanvas canvas(width, height, quartz);
        draw(canvas);
        canvas.Snapshot(quartz ? quartzPicture : quickDrawPicture);
    }
    PrimitivePdf pdf(width, height);
    draw(pdf);
    EXPECT_EQ(pdf.Finish(), 1);
}
