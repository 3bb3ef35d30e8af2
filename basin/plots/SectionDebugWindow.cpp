// The debugging picture of a source rock's intermediate properties: for each property a row
// of colour columns (the upper carrier, the source rock, the lower carrier), each row's
// vectors scaled together onto 0 … 1, with a header and a colour scale. With a display it is
// shown in a window of its own until a mouse button is pressed in it; without one it is
// written as a PNG into the private temporary folder, whose path goes to the error log.
#include "basin/section/Section.h"
#include "foundation/text/CoreText.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/port/DXFFile.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/core/System.h"
#include "platform/draw/Quartz.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/files/Files.h"
#include "platform/windows/Windows.h"

#include <cairo.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kDebugPictureWidth = 650, kDebugPictureHeight = 460;
// A group larger than this is no debugging picture: nothing is drawn.
constexpr int kDebugGroupLimit = 100000;

// One row of the picture: its x, label, and the vectors (1 … 32, 0 for none; 33 is the
// difference of vectors 30 and 29) of the upper, middle and lower groups, with whether they
// hold one value more than their group has cells.
struct DebugRow {
    double x;
    const char* label;
    int upper, middle, lower;
    bool plusOne;
};

constexpr DebugRow kDebugRows[] = {
    {1, "Por", 0, 20, 0, false},    {2.5, "P.P", 1, 21, 10, false},  {4, "P.W", 3, 0, 12, false},
    {5.5, "S.P", 2, 0, 11, false},  {7, "S.W", 4, 0, 13, false},     {8.5, "D.P", 5, 22, 14, false},
    {10, "D.W", 6, 0, 15, false},   {11.5, "D.M", 0, 23, 0, false},  {13, "M.P", 7, 26, 16, false},
    {14.5, "M.W", 8, 0, 17, false}, {16, "H.K", 9, 32, 18, true},    {17.5, "Tr", 0, 24, 0, false},
    {19, "M.R", 0, 25, 0, false},   {20.5, "B.V", 0, 27, 0, false},  {22, "S.V", 0, 28, 0, false},
    {23.5, "Pvel", 0, 29, 0, true}, {25, "Mvel", 0, 30, 0, true},    {26.5, "RelV", 0, 33, 0, true},
    {28, "S.R", 0, 31, 0, true},
};

}  // namespace

void Section::DrawIntermediateProperties(GraphicsPort* port, double time, const char* message, int id1, int id2, int U,
                                         int L, int M, double* const* vectors)
{
    const double h0 = U + L + M + 7, a = h0 / 15, h = h0 + a;
    port->World(0, 0, 35, h + 3);
    port->AxisOrientation(0, 1);
    port->ApplicationTextSetup();
    RGBColMod black(0, 0, 0);
    port->RGBPencolor(&black);
    char number[64];
    realtostr(number, sizeof number, time);
    const std::string header = std::string("Time: ") + number + " Message: " + (message ? message : "") +
                               " ID1: " + std::to_string(id1) + " ID2: " + std::to_string(id2) +
                               " Comm calls: " + std::to_string(callCounter_);
    callCounter_ = 0;
    port->PortMoveto(1, h + 2.5);
    port->DrawCharStr(header.c_str());
    for (const DebugRow& row : kDebugRows) {
        port->RGBPencolor(&black);
        port->PortMoveto(row.x, a);
        port->DrawCharStr(row.label);
        // The row's vectors, copied, each of its group's length (one more when marked).
        struct Part {
            std::vector<double> values;
            double y0;
        };
        std::vector<Part> parts;
        auto take = [&](int index, int cells, double y0) {
            if (index == 0) return;
            const int n = cells + (row.plusOne ? 1 : 0);
            Part p{std::vector<double>(n), y0};
            for (int i = 0; i < n; ++i)
                p.values[i] = index == 33 ? vectors[29][i] - vectors[28][i] : vectors[index - 1][i];
            parts.push_back(std::move(p));
        };
        take(row.upper, U, row.plusOne ? a + 1 : a + 2);
        take(row.middle, M, row.plusOne ? a + U + 3 : a + U + 3.5);
        take(row.lower, L, a + U + M + 5);
        if (parts.size() == 1) NormalizeVector(parts[0].values.data(), (int)parts[0].values.size());
        if (parts.size() == 2)
            NormalizeVector(parts[0].values.data(), (int)parts[0].values.size(), parts[1].values.data(),
                            (int)parts[1].values.size());
        if (parts.size() == 3)
            NormalizeVector(parts[0].values.data(), (int)parts[0].values.size(), parts[1].values.data(),
                            (int)parts[1].values.size(), parts[2].values.data(), (int)parts[2].values.size());
        for (Part& p : parts) PlotColorColumn(port, p.y0, row.x, p.values.data(), (int)p.values.size());
    }
    double lo, hi;
    port->DrawColorScale(0, 1, 30.5, 31.5, 2, h - 2, 1, &lo, &hi);
    port->SystemTextSetup();
    port->FlushPort();
}

void Section::DebugIntermediateProperties(double time, char* message, int id1, int id2, int U, int L, int M,
                                          double* v1, double* v2, double* v3, double* v4, double* v5, double* v6,
                                          double* v7, double* v8, double* v9, double* v10, double* v11, double* v12,
                                          double* v13, double* v14, double* v15, double* v16, double* v17,
                                          double* v18, double* v19, double* v20, double* v21, double* v22,
                                          double* v23, double* v24, double* v25, double* v26, double* v27,
                                          double* v28, double* v29, double* v30, double* v31, double* v32)
{
    double* const vectors[32] = {v1,  v2,  v3,  v4,  v5,  v6,  v7,  v8,  v9,  v10, v11, v12, v13, v14, v15, v16,
                                 v17, v18, v19, v20, v21, v22, v23, v24, v25, v26, v27, v28, v29, v30, v31, v32};
    if (U < 0 || L < 0 || M < 0 || U > kDebugGroupLimit || L > kDebugGroupLimit || M > kDebugGroupLimit) return;
    // Every vector a row reads must be there (19 is not used).
    for (int i = 0; i < 32; ++i)
        if (i != 18 && !vectors[i]) return;
    SectionCallStatistics();
    if (!PlatformHasDisplay()) {
        // No screen to wait on: the same picture as a file, and the call returns at once.
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kDebugPictureWidth, kDebugPictureHeight);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        CGContextRef context = CGContextCreateForCairo(cr, kDebugPictureHeight, false);
        {
            GraphicsPort port(longRect{0, kDebugPictureHeight, 0, kDebugPictureWidth});
            longRect r{0, kDebugPictureHeight, 0, kDebugPictureWidth};
            port.ProvideCGContextForScreenDrawingOnlyForReference(context, &r);
            DrawIntermediateProperties(&port, time, message, id1, id2, U, L, M, vectors);
            longRect none{0, 0, 0, 0};
            port.ProvideCGContextForScreenDrawingOnlyForReference(nullptr, &none);
        }
        CGContextRelease(context);
        cairo_destroy(cr);
        std::string path = PlatformPrivateTemporaryFolderPath() + "/section-debug-XXXXXX.png";
        const int fd = mkstemps(path.data(), 4);
        if (fd >= 0) {
            ::close(fd);
            if (cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS)
                SendCharMessage(("Debugging picture written to: " + path + "#").c_str());
            else
                ::unlink(path.c_str());
        }
        cairo_surface_destroy(surface);
        return;
    }
    GraphicsDevice device(1, 0, 40, kDebugPictureWidth, 500);
    WindowRef window = device.GetWindowPtr();
    if (!window) return;
    // The port draws into the current QuickDraw port: the window's, while it draws.
    auto draw = [&] {
        CGrafPtr saved = nullptr;
        GetPort(&saved);
        SetPort(GetWindowPort(window));
        {
            GraphicsPort port(0, 0, kDebugPictureWidth, kDebugPictureHeight);
            port.BeginDrawing(window, 1);
            DrawIntermediateProperties(&port, time, message, id1, id2, U, L, M, vectors);
            port.EndDrawing();
        }
        SetPort(saved);
    };
    draw();
    // Wait in the event loop (it sleeps between events) for a button pressed in the window,
    // drawing the picture again whenever the window asks for it.
    for (;;) {
        EventRecord event;
        if (!WaitNextEvent(mDownMask | updateMask, &event, kEventSleepForever, nullptr)) continue;
        if (event.what == updateEvt) {
            if (reinterpret_cast<WindowRef>(event.message) == window) {
                BeginUpdate(window);
                draw();
                EndUpdate(window);
            }
            continue;
        }
        if (event.what != mouseDown) continue;
        WindowRef hit = nullptr;
        if (FindWindow(event.where, &hit) != inDesk && hit == window) break;
    }
}
