#pragma once
// One chart drawn by the screen pass and by the print pass into a PDF, rasterised at one
// pixel a point and compared over the chart's pane; the print must leave the screen's hit
// list as it was. Shared by the series chart tests.
#include "viewer/core/ViewerInteraction.h"

#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

// Pixels darker than mid-grey in the print (inked) and those whose darkness differs
// between print and screen over the pane.
struct SeriesPrintAgreement {
    long inked = -1, differing = -1;
    bool hitListKept = false;
};

inline SeriesPrintAgreement DrawTheChartOnScreenAndInPrint(ViewerInteraction* viewer, const char* name)
{
    SeriesPrintAgreement out;
    if (RunTheScreenPass(viewer) != 1) return out;
    const std::vector<HitListEntry> before = ScreenHitList(viewer);
    cairo_surface_t* shown = ScreenPassImage(viewer);
    if (!shown) return out;
    Rect b{};
    GetPortBounds(viewer->GetBaseWindowPort(), &b);
    const std::string pdf = ReviewPicturePath((std::string(name) + ".pdf").c_str());
    std::remove(pdf.c_str());
    cairo_surface_t* printed = RunThePrintPassIntoPDF(viewer, pdf.c_str(), b.right, b.bottom) == 1
                                   ? RasterisePDFPage(pdf.c_str(), 0, 1.0)
                                   : nullptr;
    if (!printed) {
        cairo_surface_destroy(shown);
        return out;
    }
    (void)cairo_surface_write_to_png(printed, ReviewPicturePath((std::string(name) + "-print.png").c_str()).c_str());
    const std::vector<HitListEntry> after = ScreenHitList(viewer);
    out.hitListKept = after.size() == before.size();
    for (size_t k = 0; out.hitListKept && k < after.size(); k++)
        out.hitListKept = after[k].h == before[k].h && after[k].v == before[k].v && after[k].data == before[k].data;
    auto dark = [](cairo_surface_t* s, int x, int y) {
        if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) || y >= cairo_image_surface_get_height(s))
            return false;
        const uint32_t p =
            reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s))[x];
        return ((p >> 16 & 255) + (p >> 8 & 255) + (p & 255)) < 3 * 160;
    };
    const longRect f = viewer->chart.frame;
    const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
    out.inked = out.differing = 0;
    for (int v = f.top + 2; v < f.bottom - 2; v++)
        for (int h = f.left + 2; h < f.right - 2; h++) {
            const bool a = dark(printed, h, v), c = dark(shown, h + gx, v + gy);
            out.inked += a;
            out.differing += a != c;
        }
    cairo_surface_destroy(printed);
    cairo_surface_destroy(shown);
    return out;
}

// The agreement most chart tests ask of DrawTheChartOnScreenAndInPrint: the print inks more
// than `minimumInk` pixels of the pane, differs from the screen in under a fifth of them and
// leaves the screen's hit list.
inline SeriesPrintAgreement ExpectTheScreenAndPrintToAgree(ViewerInteraction* viewer, const std::string& name,
                                                           long minimumInk = 300)
{
    const SeriesPrintAgreement a = DrawTheChartOnScreenAndInPrint(viewer, name.c_str());
    EXPECT_TRUE(a.hitListKept);
    EXPECT_GT(a.inked, minimumInk);
    EXPECT_LT(a.differing, a.inked / 5);
    return a;
}
