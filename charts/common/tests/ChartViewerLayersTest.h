#pragma once
// The set-up the chart drawer tests share: the application with the fixed menus and the
// symbols, and a 900 x 800 headless viewer over one worksheet of the test's columns, both
// deleted after each test with the menus put back. ChartViewerTestOf<Viewer> hands the
// viewer out as Viewer: here its highest layer, the chart families' services (with every
// layer below), for tests that call only the layers' members and so need no viewer-class
// header; ChartViewerTest.h hands out the whole class. The viewer is made and deleted out of
// line either way. The pixel helpers read the window's port, so they see the screen pass
// (and a print drawer run into the window) in window pixels.
#include "viewer/core/ViewerChartFamilies.h"

#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "foundation/collections/HitLists.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

template <class Viewer>
class ChartViewerTestOf : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        menutest::LoadTheFixedMenus();
        ASSERT_EQ(app->SetupTheSymbols(), 1);
    }
    void TearDown() override
    {
        ForgetTheViewer();
        delete source;
        source = nullptr;
        ResetMenusForTesting();
        ApplicationTest::TearDown();
    }
    // The viewer over a worksheet of the columns, in place of any made before (width 0: grown
    // to the work area, as a user's). Call it through ASSERT_NO_FATAL_FAILURE: a failure
    // leaves no viewer to draw with.
    void MakeTheViewer(const char* title, const std::vector<HeadlessColumn>& columns, int width = 900,
                       int height = 800)
    {
        ForgetTheViewer();
        delete source;
        source = new HeadlessWorksheet(title, columns);
        viewer = static_cast<Viewer*>(MakeHeadlessViewerLayers({source}, &status, width, height));
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1) << ReadLog();
    }
    // A pane message waiting with this key (the keys as the hints palette will read them).
    bool Posted(const std::string& key) const
    {
        for (auto& [pane, message] : viewer->paneMessages.pending)
            for (const std::string& k : message.keys)
                if (k == key) return true;
        return false;
    }
    // Every key of the pane messages waiting, in order.
    std::vector<std::string> PendingKeys() const
    {
        std::vector<std::string> keys;
        for (auto& [pane, message] : viewer->paneMessages.pending)
            keys.insert(keys.end(), message.keys.begin(), message.keys.end());
        return keys;
    }
    // The rectangles of the screen's hit list, in order.
    std::vector<Rect> Rects() const
    {
        std::vector<Rect> out;
        ShortXYVectorWithDataPointer* hits = viewer->window.hitList;
        for (int32_t i = 0; hits && i < hits->HowMany(); i++) {
            Rect r{};
            hits->GetRectAndData(i, &r);
            out.push_back(r);
        }
        return out;
    }
    // The points of the screen's hit list, h and v of each in turn.
    std::vector<int16_t> HitPoints() const
    {
        std::vector<int16_t> points;
        ShortXYVectorWithDataPointer* hits = viewer->window.hitList;
        for (int32_t i = 0; hits && i < hits->HowMany(); i++) {
            int16_t h = 0, v = 0;
            hits->GetXAndYAndData(i, &h, &v);
            points.insert(points.end(), {h, v});
        }
        return points;
    }
    // The screen pass with no pane message waiting from before, and the keys of the pane
    // condition it posted. Call it through ASSERT_NO_FATAL_FAILURE.
    void RunTheScreenPassForItsKeys(std::vector<std::string>* keys)
    {
        viewer->paneMessages.pending.clear();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        PostedPaneCondition(viewer, keys);
    }
    static bool HasKey(const std::vector<std::string>& keys, const std::string& key)
    {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }
    // The print pass of the chart type posts no pane message: output drawings say nothing.
    void ExpectThePrintPostsNothing(ChartTypeID type, const char* what = "")
    {
        viewer->paneMessages.pending.clear();
        viewer->RunTheChartFamilyPrint(ChartTypeRowOf(type)->print);
        EXPECT_TRUE(viewer->paneMessages.pending.empty()) << what;
    }
    // The operations a print drawer (or a page print wrapping one) draws, in order.
    std::vector<std::string> PrintOperations(void (*drawer)(ChartContext& context))
    {
        std::vector<std::string> operations;
        DrawTraceCapture trace;
        viewer->RunTheChartFamilyPrint(drawer);
        for (const auto& e : trace.Entries()) operations.push_back(e.operation);
        return operations;
    }
    // The type's screen entry called with no viewer writes the family's tag to the log.
    void ExpectTheEntryWritesItsTag(ChartTypeID type, const char* tag)
    {
        ChartTypeRowOf(type)->screen(32, 0, nullptr, 0);
        EXPECT_NE(ReadLog().find(tag), std::string::npos);
    }

    // The window pixel at (h, v) as 0xRRGGBB.
    uint32_t WindowPixel(int h, int v) const { return ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF; }
    // The window pixel of world point (x, y); 0 without a port.
    uint32_t At(double x, double y) const
    {
        int h = 0, v = 0;
        GraphicsPort* port = viewer->GetGraphicsPort();
        if (!port) return 0;
        port->GetIntegerCoordinates(x, y, &h, &v);
        return WindowPixel(h, v);
    }
    bool Inked(int h, int v) const { return WindowPixel(h, v) != 0xFFFFFFu; }
    static uint32_t Rgb(const RGBColor& c) { return uint32_t(c.red >> 8) << 16 | uint32_t(c.green >> 8) << 8 | (c.blue >> 8); }
    static uint32_t Rgb(uint32_t pixel) { return pixel & 0xFFFFFF; }
    // The chart's pane in window pixels: its frame moved by the global offset.
    longRect Pane() const
    {
        const longRect f = viewer->chart.frame;
        const int32_t dx = viewer->drawing.globalOffset[0], dy = viewer->drawing.globalOffset[1];
        return longRect{f.top + dy, f.bottom + dy, f.left + dx, f.right + dx};
    }
    // Cell j of a grid of `columns` over `rows` rows over the diagram area (window pixels,
    // unshrunk), filled row by row.
    longRect GridCell(long j, long columns, long rows) const
    {
        const longRect p = Pane();
        const DFPRect exact = viewer->mirrors.liveDiagramArea;
        const long w = static_cast<long>((exact.right - exact.left) / columns);
        const long h = static_cast<long>((exact.bottom - exact.top) / rows);
        const int32_t left = static_cast<int32_t>(p.left + (j % columns) * w), top = static_cast<int32_t>(p.top + (j / columns) * h);
        return longRect{top, static_cast<int32_t>(top + h), left, static_cast<int32_t>(left + w)};
    }
    // Inked pixels in the square of the radius around (h, v).
    int InkedAround(int h, int v, int radius) const
    {
        int n = 0;
        for (int dv = -radius; dv <= radius; dv++)
            for (int dh = -radius; dh <= radius; dh++) n += WindowPixel(h + dh, v + dv) != 0xFFFFFFu;
        return n;
    }
    // Inked pixels of the rectangle, every second one each way.
    long Inked(const longRect& r) const
    {
        long n = 0;
        for (int v = r.top; v < r.bottom; v += 2)
            for (int h = r.left; h < r.right; h += 2) n += WindowPixel(h, v) != 0xFFFFFFu;
        return n;
    }
    // The pixels of the rectangle holding exactly this colour, every second one each way.
    std::vector<Point> PixelsOf(const longRect& r, uint32_t colour) const
    {
        std::vector<Point> found;
        for (int v = r.top; v < r.bottom; v += 2)
            for (int h = r.left; h < r.right; h += 2)
                if (WindowPixel(h, v) == colour) found.push_back(Point{static_cast<int16_t>(v), static_cast<int16_t>(h)});
        return found;
    }

    HeadlessWorksheet* source = nullptr;
    Viewer* viewer = nullptr;
    int status = 0;

private:
    void ForgetTheViewer()
    {
        if (viewer) DeleteHeadlessViewer(viewer);
        viewer = nullptr;
    }
};

using ChartViewerLayersTest = ChartViewerTestOf<ViewerChartFamilies>;
