// Fill edges: narrow world rectangles at fractional device positions, filled as polygons
// and as plain squares, with and without anti-aliasing, cover the same whole pixels in an
// image and in a PDF page rasterised back; and a stroke still runs through pixel centres,
// the strokes of a fixed cross each starting where its move lands.
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/tests/PdfBytes.h"
#include "graphics/port/tests/PortDrawingFixture.h"
#include "platform/testing/TestFixtures.h"

#include <cairo-pdf.h>
#include <gtest/gtest.h>
#include <poppler.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kFillEdgeWidth = 120, kFillEdgeHeight = 60;

// World x runs 0 … 37 over the 120 pixels (3.24 pixels a unit), so the rectangles' edges
// fall between pixel centres and boundaries alike.
struct FillEdgeCase {
    double x1, x2;   // world x of the two sides
    double y1, y2;   // world y of the bottom and the top (y grows upward, 0 … 20)
};
const FillEdgeCase kFillEdgeCases[] = {
    {1.10, 1.45, 2, 18},   // about one pixel wide
    {3.00, 3.40, 2, 18},
    {5.17, 5.93, 2, 18},   // two to three pixels
    {8.02, 8.61, 4, 15.3},
    {10.5, 10.8, 2, 18},
    {13.33, 14.91, 1.7, 9.9},
    {17.0, 17.62, 2, 18},  // a pair of abutting bars
    {17.62, 18.2, 2, 12},
    {21.48, 21.55, 2, 18}, // narrower than a pixel: no pixel, or one, the same in both
    {25.9, 27.45, 6.6, 6.95},
};

enum class FillForm { Polygon, Square };

// A port over a Quartz context on the surface (as the screen and the print hand theirs
// over), its world 0 … worldX by 0 … worldY, given to draw and then taken back.
template <class Draw>
void DrawThroughAPortOn(cairo_surface_t* surface, double worldX, double worldY, Draw draw)
{
    cairo_t* cr = cairo_create(surface);
    CGContextRef c = CGContextCreateForCairo(cr, kFillEdgeHeight, false);
    {
        GraphicsPort port(longRect{0, kFillEdgeHeight, 0, kFillEdgeWidth});
        longRect r{0, kFillEdgeHeight, 0, kFillEdgeWidth};
        port.ProvideCGContextForScreenDrawingOnlyForReference(c, &r);
        port.World(0, 0, worldX, worldY);
        const RGBColor black{0, 0, 0};
        port.RGBForeColor(&black);
        draw(port);
        port.FlushPort();
        port.ProvideCGContextForScreenDrawingOnlyForReference(nullptr, &r);
    }
    CGContextFlush(c);
    CGContextRelease(c);
    cairo_destroy(cr);
}

void DrawTheFillEdgeCases(cairo_surface_t* surface, FillForm form, bool antialias, std::vector<Rect>* boxes)
{
    DrawThroughAPortOn(surface, 37, 20, [&](GraphicsPort& port) {
        const RGBColor black{0, 0, 0};
        if (!antialias) port.SaveAndSetCGGraphicsStateToNoAntialias();
        if (boxes) boxes->clear();
        for (const FillEdgeCase& c : kFillEdgeCases) {
            if (form == FillForm::Polygon)
                port.FillSquare(c.x1, c.y1, c.x2, c.y2, &black, nullptr);
            else
                port.FillSquare(c.x1, c.y1, c.x2, c.y2);
            Rect box{};
            port.FillInSquareInRect(c.x1, c.y1, c.x2, c.y2, &box);
            if (boxes) boxes->push_back(box);
        }
        port.FlushPort();
        if (!antialias) port.RestoreCGGraphicsState();
    });
}

cairo_surface_t* WhiteFillEdgeImage()
{
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kFillEdgeWidth, kFillEdgeHeight);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    return image;
}

// The screen's way: a context over an image surface.
cairo_surface_t* FillEdgesIntoImage(FillForm form, bool antialias, std::vector<Rect>* boxes)
{
    cairo_surface_t* image = WhiteFillEdgeImage();
    DrawTheFillEdgeCases(image, form, antialias, boxes);
    cairo_surface_flush(image);
    return image;
}

// The print's way: the same drawing into a PDF page, rasterised by the PDF library at one
// pixel a point (it anti-aliases whatever the page asked for).
template <class DrawOn>
cairo_surface_t* ThroughPDF(DrawOn drawOn)
{
    std::string bytes;
    cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(Append, &bytes, kFillEdgeWidth, kFillEdgeHeight);
    drawOn(pdf);
    cairo_surface_finish(pdf);
    cairo_surface_destroy(pdf);

    cairo_surface_t* image = WhiteFillEdgeImage();
    GBytes* data = g_bytes_new(bytes.data(), bytes.size());
    PopplerDocument* document = poppler_document_new_from_bytes(data, nullptr, nullptr);
    g_bytes_unref(data);
    EXPECT_NE(document, nullptr);
    if (!document) return image;
    if (PopplerPage* page = poppler_document_get_page(document, 0)) {
        cairo_t* into = cairo_create(image);
        poppler_page_render(page, into);
        cairo_destroy(into);
        g_object_unref(page);
    }
    g_object_unref(document);
    cairo_surface_flush(image);
    return image;
}

cairo_surface_t* FillEdgesThroughPDF(FillForm form, bool antialias)
{
    return ThroughPDF([&](cairo_surface_t* pdf) { DrawTheFillEdgeCases(pdf, form, antialias, nullptr); });
}

int FillEdgeGrey(cairo_surface_t* s, int h, int v)
{
    if (h < 0 || v < 0 || h >= kFillEdgeWidth || v >= kFillEdgeHeight) return 255;
    const uint32_t p = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                         v * cairo_image_surface_get_stride(s))[h];
    return static_cast<int>(((p >> 16 & 255) + (p >> 8 & 255) + (p & 255)) / 3);
}

TEST(PortFillEdges, NarrowRectanglesCoverTheSameWholePixelsInAnImageAndInAPDF)
{
    for (FillForm form : {FillForm::Polygon, FillForm::Square})
        for (bool antialias : {true, false}) {
            SCOPED_TRACE(std::string(form == FillForm::Polygon ? "polygon" : "square") +
                         (antialias ? ", anti-aliased" : ", aliased"));
            std::vector<Rect> boxes;
            cairo_surface_t* image = FillEdgesIntoImage(form, antialias, &boxes);
            cairo_surface_t* pdf = FillEdgesThroughPDF(form, antialias);
            // Each rectangle covers its pixel box, left up to right excluded, top up to
            // bottom excluded, fully; the pixels beside it stay white.
            for (size_t k = 0; k < boxes.size(); k++) {
                const Rect& b = boxes[k];
                SCOPED_TRACE(k);
                for (cairo_surface_t* s : {image, pdf}) {
                    SCOPED_TRACE(s == image ? "image" : "pdf");
                    const int v = (b.top + b.bottom) / 2;
                    for (int h = b.left; h < b.right; h++) EXPECT_LT(FillEdgeGrey(s, h, v), 24) << h;
                    if (b.right > b.left) {
                        const int h = b.left;
                        for (int y = b.top; y < b.bottom; y++) EXPECT_LT(FillEdgeGrey(s, h, y), 24) << y;
                        EXPECT_GT(FillEdgeGrey(s, h, b.top - 1), 231);
                        EXPECT_GT(FillEdgeGrey(s, h, b.bottom), 231);
                    }
                    // The abutting pair's shared side is the next bar's first column.
                    if (k != 7) {
                        EXPECT_GT(FillEdgeGrey(s, b.left - 1, v), 231);
                    }
                    if (k != 6) {
                        EXPECT_GT(FillEdgeGrey(s, b.right, v), 231);
                    }
                }
            }
            // And the two agree everywhere, pixel by pixel.
            long differing = 0;
            for (int v = 0; v < kFillEdgeHeight; v++)
                for (int h = 0; h < kFillEdgeWidth; h++)
                    differing += std::abs(FillEdgeGrey(image, h, v) - FillEdgeGrey(pdf, h, v)) > 24;
            EXPECT_EQ(differing, 0);
            cairo_surface_destroy(image);
            cairo_surface_destroy(pdf);
        }
}

// A one-pixel pen along a device column covers that column alone: strokes keep running
// through pixel centres, so an outline drawn over a filled box lands on its edge pixels.
TEST(PortFillEdges, AOnePixelStrokeCoversItsOwnColumn)
{
    cairo_surface_t* image = WhiteFillEdgeImage();
    DrawThroughAPortOn(image, kFillEdgeWidth, kFillEdgeHeight, [](GraphicsPort& port) {
        port.PenThickness(1, 1);
        Rect frame{10, 20, 40, 50};
        port.FrameRect(&frame);
    });
    cairo_surface_flush(image);
    EXPECT_LT(FillEdgeGrey(image, 20, 25), 24);
    EXPECT_GT(FillEdgeGrey(image, 19, 25), 231);
    EXPECT_GT(FillEdgeGrey(image, 21, 25), 231);
    EXPECT_LT(FillEdgeGrey(image, 35, 10), 24);
    EXPECT_GT(FillEdgeGrey(image, 35, 9), 231);
    cairo_surface_destroy(image);
}

// The fixed crosses drawn where a polyline is open (a move to a world point opens one):
// each stroke starts where the move before it lands, so a plus keeps its four arms rather
// than turning into a hook, and neither the line before a mark nor the one after it joins
// the mark's strokes. The same pixels on a QuickDraw world, an image and a PDF page.
struct CrossCase {
    int symbol;       // Symbol(symbol) when not negative, else Symbol(type, s)
    SymbolType type;
    int s;            // half-size, in pixels
    int h, v;         // the centre, in device pixels
};
const CrossCase kCrossCases[] = {
    {0, 0, 4, 12, 15},   // upright cross
    {1, 0, 4, 32, 15},   // diagonal cross
    {2, 0, 4, 52, 15},   // both
    {-1, 1, 2, 72, 15},  // the smallest upright cross
    {-1, 0, 3, 92, 15},
    {-1, 6, 7, 14, 44},
    {-1, 1, 12, 44, 44},
    {-1, 0, 9, 76, 44},
};
// A line into the last mark's centre before it and one out of it after it.
constexpr int kLineInH = 96, kLineInV = 56, kLineOutH = 116, kLineOutV = 40;

struct Stroke {
    double h1, v1, h2, v2;
};

std::vector<Stroke> CrossStrokes()
{
    std::vector<Stroke> strokes;
    for (const CrossCase& c : kCrossCases) {
        const int type = c.symbol == 0 ? 1 : c.symbol == 1 ? 0 : c.symbol == 2 ? 6 : c.type;
        const double h = c.h, v = c.v, s = c.s;
        if (type == 1 || type == 6) {
            strokes.push_back({h - s, v, h + s, v});
            strokes.push_back({h, v + s, h, v - s});
        }
        if (type == 0 || type == 6) {
            strokes.push_back({h - s, v - s, h + s, v + s});
            strokes.push_back({h + s, v - s, h - s, v + s});
        }
    }
    const CrossCase& last = kCrossCases[std::size(kCrossCases) - 1];
    strokes.push_back({kLineInH, kLineInV, (double)last.h, (double)last.v});
    strokes.push_back({(double)last.h, (double)last.v, kLineOutH, kLineOutV});
    return strokes;
}

void DrawTheCrosses(GraphicsPort& port)
{
    const std::size_t n = std::size(kCrossCases);
    for (std::size_t k = 0; k < n; ++k) {
        const CrossCase& c = kCrossCases[k];
        if (k + 1 == n) {
            port.PortMoveto(kLineInH, kFillEdgeHeight - kLineInV);
            port.Drawto(c.h, kFillEdgeHeight - c.v);
        } else {
            port.PortMoveto(c.h, kFillEdgeHeight - c.v);
        }
        if (c.symbol >= 0)
            port.Symbol(c.symbol);
        else
            port.Symbol(c.type, c.s);
    }
    port.Drawto(kLineOutH, kFillEdgeHeight - kLineOutV);
    port.FlushPort();
}

// The distance from a pixel's centre to the stroke, and how far along it the nearest point
// lies from its nearer end.
void DistanceToStroke(const Stroke& k, double h, double v, double* distance, double* fromEnd)
{
    const double dh = k.h2 - k.h1, dv = k.v2 - k.v1, length = std::hypot(dh, dv);
    const double t = std::clamp(((h - k.h1) * dh + (v - k.v1) * dv) / (length * length), 0.0, 1.0);
    *distance = std::hypot(h - (k.h1 + t * dh), v - (k.v1 + t * dv));
    *fromEnd = std::min(t, 1 - t) * length;
}

// Pixels on a stroke, a pixel or more from its ends, are inked; pixels a pixel and a half
// or more from every stroke are white. Answers the count of pixels that break the rule.
template <class GreyAt>
int CrossPixelsAmiss(const char* where, GreyAt grey)
{
    const std::vector<Stroke> strokes = CrossStrokes();
    int amiss = 0;
    for (int v = 0; v < kFillEdgeHeight; ++v)
        for (int h = 0; h < kFillEdgeWidth; ++h) {
            bool on = false;
            double nearest = 1e9;
            for (const Stroke& k : strokes) {
                double d, e;
                DistanceToStroke(k, h, v, &d, &e);
                nearest = std::min(nearest, d);
                on = on || (d < 1e-9 && e >= 1);
            }
            const int g = grey(h, v);
            const bool wrong = on ? g >= 64 : nearest >= 1.5 && g <= 231;
            if (wrong && ++amiss <= 8) ADD_FAILURE() << where << ": pixel (" << h << ", " << v << ") grey " << g << (on ? " on a stroke" : " off the strokes");
        }
    return amiss;
}

TEST(PortCrosses, EveryStrokeStartsWhereItsMoveLandsOnScreenAndInAPDF)
{
    {
        PortDrawing quickDraw(kFillEdgeWidth, kFillEdgeHeight, false);
        DrawTheCrosses(*quickDraw.port);
        SnapshotPortToPNG(quickDraw.port->GetOffscreenGWorld(), ReviewPicturePath("port_crosses_quickdraw.png").c_str());
        EXPECT_EQ(CrossPixelsAmiss("QuickDraw", [&](int h, int v) { return quickDraw.Grey(h, v) / 257; }), 0);
    }
    auto drawOn = [](cairo_surface_t* surface) {
        DrawThroughAPortOn(surface, kFillEdgeWidth, kFillEdgeHeight, [](GraphicsPort& port) { DrawTheCrosses(port); });
    };
    cairo_surface_t* image = WhiteFillEdgeImage();
    drawOn(image);
    cairo_surface_flush(image);
    cairo_surface_t* pdf = ThroughPDF(drawOn);
    cairo_surface_write_to_png(image, ReviewPicturePath("port_crosses_image.png").c_str());
    cairo_surface_write_to_png(pdf, ReviewPicturePath("port_crosses_pdf.png").c_str());
    EXPECT_EQ(CrossPixelsAmiss("image", [&](int h, int v) { return FillEdgeGrey(image, h, v); }), 0);
    EXPECT_EQ(CrossPixelsAmiss("PDF", [&](int h, int v) { return FillEdgeGrey(pdf, h, v); }), 0);
    long differing = 0;
    for (int v = 0; v < kFillEdgeHeight; v++)
        for (int h = 0; h < kFillEdgeWidth; h++) differing += std::abs(FillEdgeGrey(image, h, v) - FillEdgeGrey(pdf, h, v)) > 24;
    EXPECT_EQ(differing, 0);
    cairo_surface_destroy(image);
    cairo_surface_destroy(pdf);
}

}  // namespace
