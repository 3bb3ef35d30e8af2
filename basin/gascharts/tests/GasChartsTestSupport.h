#pragma once
// The gas chart tests' viewer: a 900 x 800 headless viewer over a well's gas samples, given
// out of depth order, and the ways to draw one chart on screen and into a PDF by calling
// its drawers directly (no chart table reaches the gas charts).
#include "viewer/core/ViewerChartFamilies.h"

#include "basin/gascharts/tests/GasPagePrint.h"
#include "charts/common/tests/ChartViewerLayersTest.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace gas_chart_test {

enum GasColumn { kDepth = 0, kC1, kC2, kC3, kC4, kC5, k13C1, kInverseCarbon, kEmpty };

inline std::vector<HeadlessColumn> GasSamples()
{
    return {{"Depth", kBXSubNumbers, {"1200", "1000", "1400", "1100", "1300"}},
            {"C1", kBXSubNumbers, {"80", "90", "60", "85", "70"}},
            {"C2", kBXSubNumbers, {"10", "5", "20", "8", "15"}},
            {"C3", kBXSubNumbers, {"4", "2", "9", "3", "6"}},
            {"C4", kBXSubNumbers, {"2", "1", "5", "1.5", "3"}},
            {"C5", kBXSubNumbers, {"1", "0.5", "2", "0.8", "1.5"}},
            {"13C1", kBXSubNumbers, {"-45", "-50", "-38", "-48", "-42"}},
            {"InvCN", kBXSubNumbers, {"1", "0.5", "0.2", "0.33", "0.25"}},
            {"Empty", kBXSubNumbers, {"", "", "", "", ""}}};
}

using GasScreenDrawer = void (ViewerChartFamilies::*)(int16_t, int16_t, GDHandle, int, long);

// A screen drawer called as an update runs it, with the window's port current.
inline void DrawOnTheScreen(ViewerChartFamilies* viewer, GasScreenDrawer drawer)
{
    GrafPtr previous = nullptr;
    GetPort(&previous);
    SetPort(viewer->GetBaseWindowPort());
    viewer->NewStartNewPlot(32, 0, nullptr, 0, -1);   // the page erased: no earlier drawing shows
    // The Quartz context an update draws through.
    viewer->BeginTheScreenQuartzContext();
    (viewer->*drawer)(32, 0, nullptr, 0, -1);
    if (viewer->drawing.screenContext) QDEndCGContext(viewer->GetBaseWindowPort(), &viewer->drawing.screenContext);
    viewer->drawing.screenContext = nullptr;
    SetPort(previous);
}

class GasChartViewerTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Well", GasSamples()));
    }
    // The chart type and its first, second and third variables, the label variable, axes on.
    void Choose(int32_t chartType, int32_t first, int32_t second, int32_t third = -1, int32_t label = -1)
    {
        viewer->chart.chartType = chartType;
        viewer->chart.picks[0] = first;
        viewer->chart.picks[1] = second;
        viewer->chart.picks[2] = third;
        viewer->chart.nameVariable = label;
        viewer->chart.axes2DDrawn = 1;
        viewer->chart.legendOn = 1;
        SetLocalMarkersInUse(viewer, 0);
    }
    // The screen drawer as an update runs it, with the window's port current.
    void OnScreen(GasScreenDrawer drawer) { DrawOnTheScreen(viewer, drawer); }
    // The screen as drawn, saved for review under the name.
    cairo_surface_t* Shown(const char* name)
    {
        cairo_surface_t* shown = ScreenPassImage(viewer);
        if (shown) (void)cairo_surface_write_to_png(shown, ReviewPicturePath(name).c_str());
        return shown;
    }
    // A page print drawn into a one-page PDF of the window's size; the page rasterised
    // (the caller destroys it).
    cairo_surface_t* Printed(const std::function<void()>& pagePrint, const char* name)
    {
        Rect b{};
        GetPortBounds(viewer->GetBaseWindowPort(), &b);
        const int32_t width = b.right, height = b.bottom;
        const std::string pdf = ReviewPicturePath((std::string(name) + ".pdf").c_str());
        cairo_surface_t* surface = cairo_pdf_surface_create(pdf.c_str(), width, height);
        (void)PrintTheGasChartPageInto(viewer, surface, width, height, pagePrint);
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
        cairo_surface_t* page = RasterisePDFPage(pdf.c_str(), 0, 1.0);
        if (page) (void)cairo_surface_write_to_png(page, ReviewPicturePath((std::string(name) + "-print.png").c_str()).c_str());
        return page;
    }
    // The pixel of a world point on the viewer's screen port.
    void PixelOf(double x, double y, int* h, int* v)
    {
        viewer->GetGraphicsPort()->GetIntegerCoordinates(x, y, h, v);
    }
};

// The pixel's channels (RGB24 image).
struct Pixel {
    int r = 255, g = 255, b = 255;
    bool Dark() const { return r + g + b < 3 * 160; }
};
inline Pixel PixelAt(cairo_surface_t* s, int x, int y)
{
    Pixel p;
    if (!s || x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) || y >= cairo_image_surface_get_height(s))
        return p;
    const uint32_t word =
        reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s))[x];
    p.r = static_cast<int>(word >> 16 & 255);
    p.g = static_cast<int>(word >> 8 & 255);
    p.b = static_cast<int>(word & 255);
    return p;
}

// Dark pixels of the print inside the pane, and those where the screen (moved by the
// viewer's scroll offset) is not dark within a pixel around.
struct InkAgreement {
    long inked = 0, missing = 0;
};
inline InkAgreement CompareTheInk(ViewerChartFamilies* viewer, cairo_surface_t* printed, cairo_surface_t* shown)
{
    InkAgreement out;
    const longRect f = viewer->chart.frame;
    const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
    for (int v = f.top + 2; v < f.bottom - 2; v++)
        for (int h = f.left + 2; h < f.right - 2; h++) {
            if (!PixelAt(printed, h, v).Dark()) continue;
            out.inked++;
            bool near = false;
            for (int dv = -1; dv <= 1 && !near; dv++)
                for (int dh = -1; dh <= 1 && !near; dh++) near = PixelAt(shown, h + gx + dh, v + gy + dv).Dark();
            out.missing += !near;
        }
    return out;
}

}   // namespace gas_chart_test
