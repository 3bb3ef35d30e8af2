// Offscreen worlds, pictures and PDF pages drawn into the port.
#include "foundation/platform/GWorldHelpers.h"
#include "graphics/port/tests/PortDrawingFixture.h"
#include "platform/core/Memory.h"
#include "graphics/port/tests/PdfBytes.h"

#include <cairo-pdf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A 100 x 100 point page: white, with a red square at (20, 20)-(60, 60) from the top left.
Handle PictureAndPDFTestsMakePDF() {
    const std::string bytes = DrawnPDFBytes(100, 100, [](cairo_t* cr) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_rectangle(cr, 20, 20, 40, 40);
        cairo_fill(cr);
    });
    Handle h = NewHandle((Size)bytes.size());
    std::memcpy(*h, bytes.data(), bytes.size());
    return h;
}

TEST(PortPDF, PageDrawsUprightInBothModesAndWhiteStaysOutInQuickDraw) {
    Handle pdf = PictureAndPDFTestsMakePDF();
    for (bool quartz : {false, true}) {
        PortDrawing d(100, 100, quartz);
        RGBColor green{0, 65535, 0};
        Rect all{0, 0, 100, 100};
        d.MakeCurrent();
        ::RGBForeColor(&green);
        ::PaintRect(&all);
        Rect dest{0, 0, 100, 100};
        d.port->DrawUnlockedPDFInGraphicsPort(pdf, &dest);
        RGBColor square = d.Colour(40, 30), outside = d.Colour(80, 80);
        EXPECT_GT(square.red, 60000) << quartz;
        EXPECT_LT(square.green, 5000) << quartz;
        if (!quartz) EXPECT_GT(outside.green, 60000);  // white left out
        EXPECT_GT(d.Colour(40, 80).green, 60000) << quartz;  // the square sits in the upper part
    }
    DisposeHandle(pdf);
}

// A print that hands the port its session but no printing port of its own still gets the
// page in the port current now, as the screen does.
TEST(PortPDF, APrintWithoutAPrintingPortDrawsIntoTheCurrentPort) {
    Handle pdf = PictureAndPDFTestsMakePDF();
    PortDrawing d(100, 100, false);
    d.port->ProvideTheGraphicsPortWithGreekSubSuperscriptPropertiesAndPrintingStuff(0.7, 0.7, 0.3, 0.3, "Symbol", nullptr,
                                                                                     (OpaquePMPrintSession*)d.port);
    d.MakeCurrent();
    Rect dest{0, 0, 100, 100};
    d.port->DrawUnlockedPDFInGraphicsPort(pdf, &dest);
    EXPECT_GT(d.Colour(40, 30).red, 60000);
    EXPECT_LT(d.Colour(40, 30).green, 5000);
    DisposeHandle(pdf);
}

// Data that is no PDF document draws nothing and says so.
TEST(PortPDF, LoadIntoPictAnswersZeroWithoutADocument) {
    PortDrawing d(50, 50, false);
    Handle junk = NewHandle(10);
    std::memcpy(*junk, "not a pdf!", 10);
    Rect r{0, 0, 50, 50};
    EXPECT_EQ(LoadPDFDataIntoPict(junk, &r, d.port->GetOffscreenGWorld()), 0);
    DisposeHandle(junk);
    Handle pdf = PictureAndPDFTestsMakePDF();
    EXPECT_EQ(LoadPDFDataIntoPict(pdf, &r, d.port->GetOffscreenGWorld()), 1);
    EXPECT_GT(d.Colour(20, 15).red, 60000);
    DisposeHandle(pdf);
}

TEST(PortPDF, PictureFromPDFMovesTheFrameToTheOrigin) {
    PortDrawing d(400, 400, false);
    Handle pdf = PictureAndPDFTestsMakePDF();
    OpenCPicParams params{};
    params.srcRect = Rect{100, 200, 300, 500};
    params.hRes = params.vRes = 72 << 16;
    params.version = -2;
    PicHandle picture = CreateUnlockedPictBitImageFromPDF(&params, pdf, d.port->GetOffscreenGWorld());
    EXPECT_EQ(params.srcRect.top, 0);
    EXPECT_EQ(params.srcRect.left, 0);
    EXPECT_EQ(params.srcRect.bottom, 200);
    EXPECT_EQ(params.srcRect.right, 300);
    ASSERT_NE(picture, nullptr);
    KillPicture(picture);
    DisposeHandle(pdf);
}

TEST(PortWorlds, WorldsDrawUprightAndAHandedOverWorldIsTaken) {
    PortDrawing d(60, 60, true);
    Rect bounds{0, 0, 10, 10};
    GWorldPtr kept = nullptr, given = nullptr;
    ASSERT_EQ(NewGWorld(&kept, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap), noErr);
    ASSERT_EQ(NewGWorld(&given, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap), noErr);
    RGBColor red{65535, 0, 0}, blue{0, 0, 65535};
    CGrafPtr saved;
    GDHandle device;
    GetGWorld(&saved, &device);
    SetGWorld(kept, nullptr);
    ::RGBForeColor(&red);
    ::PaintRect(&bounds);
    SetGWorld(given, nullptr);
    ::RGBForeColor(&blue);
    ::PaintRect(&bounds);
    SetGWorld(saved, device);
    Rect a{5, 5, 15, 15}, b{30, 30, 50, 50};
    d.port->DrawUnlockedGWorldInGraphicsPort(kept, &a);
    d.port->DrawAndLockGWorldInGraphicsPortSetItUpForCallbackRelease(given, &b);
    EXPECT_GT(d.Colour(10, 10).red, 60000);
    EXPECT_GT(d.Colour(45, 45).blue, 60000);  // scaled to the 20-pixel rectangle
    DisposeGWorld(kept);                   // ours; the other one the drawing ended
}

}  // namespace
