// Markers written to a PDF page: the drawers set the same fill and stroke colours before
// every marker, and that must not end the platform's fill batch.
#include "graphics/markers/SymbolMod.h"
#include "platform/draw/Quartz.h"

#include <cairo-pdf.h>
#include <gtest/gtest.h>

namespace {

cairo_status_t Discard(void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; }

// Painted batches after 900 markers of one number, on a grid whose spacing keeps them apart
// in the batcher's 16-pixel cells as well.
int BatchesFor(int marker) {
    cairo_surface_t* s = cairo_pdf_surface_create_for_stream(Discard, nullptr, 1000, 1000);
    cairo_t* cr = cairo_create(s);
    CGContextRef c = CGContextCreateForCairo(cr, 1000, true);
    SymbolMod m;
    m.ProvideTheCGRefForDrawing(c);
    m.SetDefaultSymbolNumber(marker);
    RGBColor colour{52000, 6000, 6000};
    for (int i = 0; i < 900; ++i) m.DrawSymbol(16 + (i % 30) * 32, 16 + (i / 30) * 32, 0, &colour);
    CGContextFlush(c);
    const int batches = CGContextGetBatchFlushCount(c);
    m.ProvideTheCGRefForDrawing(nullptr);
    CGContextRelease(c);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return batches;
}

TEST(MarkerPDF, RepeatedColoursKeepOneBatch) {
    for (int marker : {0, 1, 5, 14, 50, 52, 54, 61, 76, 91, 112, 158, 172}) EXPECT_LE(BatchesFor(marker), 40) << marker;  // 900 if every marker ended the batch
}

}  // namespace
