// The screen drawing loop on a one-chart page: the page's margins, surround, edges and
// area in the window's backing store; the chart drawn through its screen entry only when
// visible; objects with handles under the selection tool; the pass's state afterwards.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include "foundation/collections/HitLists.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/PagePort.h"
#include "foundation/collections/PointerList.h"
#include "platform/controls/Controls.h"
#include "platform/printing/Printing.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/SourceFolder.h"

#include <cairo.h>

#include <cstdio>
#include <string>

namespace {

class ScreenDrawingLoopTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        ASSERT_NE(viewer->GetBaseWindowPort(), nullptr);
        // A window smaller than the page at 100 %: the page starts below the header.
        SizeTheWindowAtFullScale(viewer, 700, 600);
    }
    uint32_t Pixel(int h, int v) { return ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF; }
    static uint32_t Grey(uint32_t g) { return g << 16 | g << 8 | g; }
    void UseTool(int tool) { SetSelectedTool(viewer, tool); }
    // Pixels inked in the window's overlay, where XOR drawing lands, over an inclusive
    // range; none while there is no overlay (the first XOR drawing makes it).
    int OverlayInk(int h0, int h1, int v0, int v1)
    {
        cairo_surface_t* overlay = GetPortOverlaySurface(viewer->GetBaseWindowPort());
        if (!overlay) return 0;
        if (cairo_image_surface_get_format(overlay) != CAIRO_FORMAT_ARGB32) return -1;
        cairo_surface_flush(overlay);
        const unsigned char* data = cairo_image_surface_get_data(overlay);
        const int stride = cairo_image_surface_get_stride(overlay);
        int n = 0;
        for (int v = v0; v <= v1; ++v)
            for (int h = h0; h <= h1; ++h) n += reinterpret_cast<const uint32_t*>(data + v * stride)[h] != 0;
        return n;
    }
};

TEST_F(ScreenDrawingLoopTest, ThePagePassPaintsTheSurroundThePageAndItsFrameAndShadow)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const longRect frame = viewer->well.printableArea;
    const longRect area = viewer->well.livePrintableArea;
    ASSERT_EQ(frame.left, 51);
    ASSERT_EQ(frame.top, kViewerHeaderHeight + 15);
    const int v = 300;
    // The surround's four greys at its inner edges from the content's left, then white.
    EXPECT_EQ(Pixel(35, v), Grey(0x8F));
    EXPECT_EQ(Pixel(36, v), Grey(0xAF));
    EXPECT_EQ(Pixel(37, v), Grey(0xDF));
    EXPECT_EQ(Pixel(38, v), Grey(0xEF));
    EXPECT_EQ(Pixel(39, v), Grey(0xFF));
    EXPECT_EQ(Pixel(100, kViewerHeaderHeight - 1), Grey(0x8F));
    // The page's edge line and its area's frame in black, the page white inside.
    EXPECT_EQ(Pixel(frame.left, v), 0u);
    EXPECT_EQ(Pixel(100, frame.top), 0u);
    EXPECT_EQ(Pixel(area.left, v), 0u);
    EXPECT_EQ(Pixel(100, area.top), 0u);
    EXPECT_EQ(Pixel(area.left + 1, v), Grey(0xFF));
    EXPECT_EQ(Pixel(300, 300), Grey(0xFF));
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/viewer-page-pass.png").c_str());
}

TEST_F(ScreenDrawingLoopTest, APageSmallerThanTheWindowShowsItsShadowAtTheRightAndBottom)
{
    SetBevelButtonMenuValue(viewer->controls.magnification, 7);   // 50 %
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const longRect area = viewer->well.livePrintableArea;
    EXPECT_EQ(Pixel(area.right - 1, 300), 0u);               // the frame's right edge
    EXPECT_EQ(Pixel(area.right + 1, area.top + 3), Grey(0x8F));
    EXPECT_EQ(Pixel(area.right + 1, area.top + 1), Grey(0xFF));
    EXPECT_EQ(Pixel(area.left + 20, area.bottom + 2), Grey(0x8F));
    EXPECT_EQ(Pixel(area.left + 2, area.bottom + 2), Grey(0xFF));
    EXPECT_EQ(Pixel(area.right + 6, 300), Grey(0xFF));
}

TEST_F(ScreenDrawingLoopTest, RulersMarkEveryUnitFromThePageAreaAndTheGridGuideCrossesIt)
{
    viewer->drawing.rulersShown = 1;
    viewer->window.gridSettings.gridOn = 1;
    const double resolution = viewer->GetPagePort()->GetScreenResolution();
    ASSERT_GT(resolution, 0.0);
    const struct {
        Viewer_GridUnit unit;
        double perUnit;
    } units[] = {{kGridUnitInches, resolution}, {static_cast<Viewer_GridUnit>(2), resolution / 2.54}};
    for (const auto& c : units) {
        SCOPED_TRACE(c.perUnit);
        viewer->window.gridSettings.unit = c.unit;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const longRect frame = viewer->well.printableArea;
        const longRect area = viewer->well.livePrintableArea;
        const int32_t origin = frame.left + 1;
        ASSERT_EQ(origin, area.left);
        // A major tick 12 pixels tall at every unit, none just before it.
        for (int k = 1; k <= 3; ++k) {
            const int32_t x = static_cast<int32_t>(origin + k * c.perUnit);
            EXPECT_EQ(Pixel(x, frame.top - 11), 0u) << k;
            EXPECT_EQ(Pixel(x - 5, frame.top - 11), Grey(0xFF)) << k;
            const int32_t y = static_cast<int32_t>(frame.top + 1 + k * c.perUnit);
            EXPECT_EQ(Pixel(frame.left - 11, y), 0u) << k;
        }
        // The grid guide's first vertical line one unit into the page area, dotted.
        auto gridInColumn = [&](int32_t x) {
            int found = 0;
            for (int32_t v = area.top + 3; v < area.top + 40; ++v) found += Pixel(x, v) == 0x0072FFu;
            return found;
        };
        EXPECT_GT(gridInColumn(static_cast<int32_t>(area.left + c.perUnit)), 0);
        EXPECT_EQ(gridInColumn(static_cast<int32_t>(area.left + c.perUnit / 2)), 0);
    }
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/viewer-rulers.png").c_str());
}

TEST_F(ScreenDrawingLoopTest, RulerMarksFollowTheMouseAndTheNextMoveErasesTheOldOnes)
{
    viewer->drawing.rulersShown = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->window.rulerMarks[0], -1);
    const longRect frame = viewer->well.printableArea;
    auto xMark = [&](int h) { return OverlayInk(h, h, frame.top - 12, frame.top - 1); };
    auto yMark = [&](int v) { return OverlayInk(frame.left - 12, frame.left - 1, v, v); };
    GrafPtr previous = nullptr;
    GetPort(&previous);
    SetPort(viewer->GetBaseWindowPort());
    Point first{300, 200};
    viewer->DrawMousePositionInRuler(&first);
    EXPECT_EQ(viewer->window.rulerMarks[0], 200);
    EXPECT_EQ(viewer->window.rulerMarks[1], 300);
    EXPECT_GT(xMark(200), 0);
    EXPECT_GT(yMark(300), 0);
    Point next{321, 260};
    viewer->DrawMousePositionInRuler(&next);
    EXPECT_EQ(xMark(200), 0);
    EXPECT_EQ(yMark(300), 0);
    EXPECT_GT(xMark(260), 0);
    EXPECT_GT(yMark(321), 0);
    // Over the tool column the marks go away.
    Point outside{321, 10};
    viewer->DrawMousePositionInRuler(&outside);
    EXPECT_EQ(viewer->window.rulerMarks[0], -1);
    EXPECT_EQ(xMark(260), 0);
    EXPECT_EQ(yMark(321), 0);
    // Without rulers nothing is drawn.
    viewer->drawing.rulersShown = 0;
    viewer->DrawMousePositionInRuler(&first);
    EXPECT_EQ(xMark(200), 0);
    SetPort(previous);
}

TEST_F(ScreenDrawingLoopTest, RulerMarksGoWhenTheRulersAreDrawnAfreshOrHidden)
{
    viewer->drawing.rulersShown = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const longRect frame = viewer->well.printableArea;
    // Every mark in the two bands, from the page's corner to the window's right and bottom.
    auto marks = [&] {
        return OverlayInk(frame.left, 690, frame.top - 12, frame.top) +
               OverlayInk(frame.left - 12, frame.left, frame.top, 590);
    };
    GrafPtr previous = nullptr;
    GetPort(&previous);
    SetPort(viewer->GetBaseWindowPort());
    // A drag's last marks: the object's two corners and the mouse.
    Point corner{250, 150}, opposite{320, 260}, mouse{300, 200};
    viewer->DrawMousePositionInRuler(&corner, &opposite);
    viewer->DrawMousePositionInRuler(&mouse);
    ASSERT_GT(marks(), 0);
    // The page drawn again after the drop: the rulers start with no marks, on the screen too.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->window.rulerMarks[0], -1);
    EXPECT_EQ(viewer->window.rulerMarks[2], -1);
    EXPECT_EQ(marks(), 0);
    // The next move shows its own marks only, and hiding the rulers takes them away.
    viewer->DrawMousePositionInRuler(&mouse);
    EXPECT_EQ(OverlayInk(frame.left, 690, frame.top - 12, frame.top), OverlayInk(200, 200, frame.top - 12, frame.top));
    viewer->DoVieweToggleRulerState();
    EXPECT_EQ(viewer->drawing.rulersShown, 0);
    EXPECT_EQ(marks(), 0);
    // A resized window starts an overlay without the marks: the pass has none to erase.
    viewer->DoVieweToggleRulerState();
    viewer->DrawMousePositionInRuler(&mouse);
    ASSERT_GT(marks(), 0);
    SizeTheWindowAtFullScale(viewer, 720, 620);
    SetPort(viewer->GetBaseWindowPort());
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(marks(), 0);
    SetPort(previous);
}

TEST_F(ScreenDrawingLoopTest, TheOnlyChartDrawsWhenVisibleAndThePassLeavesTheWindowAtRest)
{
    viewer->drawing.pendingHitChart = 5;
    viewer->drawing.pendingLegendHit[0] = 2;
    viewer->window.curveFitRefresh = 1;
    viewer->chart.chartShown = 0;
    delete viewer->GetGraphicsPort();
    viewer->SetGraphicsPort(nullptr);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    // An invisible chart is not drawn: the empty pane never made the viewer's port.
    EXPECT_EQ(viewer->GetGraphicsPort(), nullptr);
    EXPECT_EQ(viewer->drawing.pendingHitChart, 0);

    viewer->chart.chartShown = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_NE(viewer->GetGraphicsPort(), nullptr);
    EXPECT_EQ(viewer->pages.chartList, nullptr);
    EXPECT_EQ(viewer->pages.chartBeingDrawn, -1);
    EXPECT_EQ(viewer->drawing.chartDrawing, 0);
    EXPECT_EQ(viewer->drawing.interactiveChart, 1);
    EXPECT_EQ(viewer->drawing.drawingActiveChart, 0);
    EXPECT_EQ(viewer->drawing.screenContext, nullptr);
    EXPECT_EQ(viewer->drawing.handedPort, nullptr);
    EXPECT_EQ(viewer->drawing.pendingLegendHit[0], -1);
    EXPECT_EQ(viewer->window.curveFitRefresh, 0);
    EXPECT_EQ(viewer->drawing.chartsLayer, 1);
    EXPECT_EQ(viewer->drawing.passes, 2);
}

TEST_F(ScreenDrawingLoopTest, APrintHandsItsSessionToTheChartPortSoPatternsKeepTheirPageSize)
{
    // The page is drawn at the printer's scale while Quartz patterns tile in the page's own
    // points: without the session the pattern cells grew by the output scale on paper.
    GraphicsPort port(longRect{0, 100, 0, 100});
    port.SetPortMagnification(3);
    viewer->ProvideCGContextToSubSystemsForScreenDrawing(&port);
    EXPECT_EQ(port.GetPortMagnificationForQuartzPatterns(), 3);
    // A PDF export or copy has no session: its context takes the page port's 300 dpi pixels
    // in points, and the cells are laid out in those points.
    viewer->drawing.contextPointsPerPixel = 72.0 / 300.0;
    viewer->ProvideCGContextToSubSystemsForScreenDrawing(&port);
    EXPECT_DOUBLE_EQ(port.GetPortMagnificationForQuartzPatterns(), 3 * 72.0 / 300.0);
    PMPrintSession session = nullptr;
    ASSERT_EQ(PMCreateSession(&session), noErr);
    viewer->SetPrintSessionForDrawing(session);
    viewer->ProvideCGContextToSubSystemsForScreenDrawing(&port);
    EXPECT_EQ(port.GetPortMagnificationForQuartzPatterns(), 1);
    viewer->SetPrintSessionForDrawing(nullptr);
    viewer->drawing.contextPointsPerPixel = 1.0;
    viewer->ProvideCGContextToSubSystemsForScreenDrawing(&port);
    EXPECT_EQ(port.GetPortMagnificationForQuartzPatterns(), 3) << "the screen again";
    viewer->ProvideCGContextToSubSystemsForScreenDrawing(nullptr);
    PMRelease(session);
}

TEST_F(ScreenDrawingLoopTest, ADelayedRequestOfTheOnlyChartIsHandedOnAndCleared)
{
    viewer->drawing.delayedActionRequest = 2;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->drawing.delayedActionRequest, 0);
    EXPECT_EQ(viewer->drawing.delayedAction, 2);
    // The delayed redraw reports it and clears it.
    viewer->DelayedRedrawMessage();
    EXPECT_EQ(viewer->drawing.delayedAction, 0);
}

TEST_F(ScreenDrawingLoopTest, OtherObjectsGetHandlesOnlyUnderTheSelectionTool)
{
    auto* text = new BXOtherPlotObjects(viewer);
    text->SetState(1);
    ASSERT_TRUE(viewer->pages.objects->Push(text));
    auto* hidden = new BXOtherPlotObjects(viewer);
    hidden->SetState(1000);   // not a plottable object: never drawn
    ASSERT_TRUE(viewer->pages.objects->Push(hidden));
    EXPECT_EQ(viewer->HowmanyPlottableGraphicObjectsOfThisType(0), 2);

    const struct {
        int tool;
        int handles;
    } cases[] = {{3, 1}, {0, 0}, {4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        UseTool(c.tool);
        ASSERT_EQ(viewer->GetSelectedActionSelButton(), c.tool);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(text->GetHandleState(), c.handles);
        EXPECT_EQ(hidden->GetHandleState(), 0);
        // The frames pass rebuilds the handle stacks.
        for (RectStack* stack : viewer->window.frameStacks) EXPECT_EQ(stack, nullptr);
    }
    // The anchor of the chart is chart 0; anything else is not a chart.
    EXPECT_EQ(viewer->GetTheLiveChartNumberWhichCorrepondToThis(viewer->GetPlottableObjectNumber(0)), 0);
    long positions[2] = {0, 1};
    EXPECT_EQ(viewer->AreAllSelectionsInThisALL_ListLiveCharts(positions, 1), 1);
    EXPECT_EQ(viewer->AreAllSelectionsInThisALL_ListLiveCharts(positions, 2), 0);
    EXPECT_EQ(viewer->RemapAllListToLiveChartList(positions, 2), 0);
    EXPECT_EQ(positions[1], 1);
}

} // namespace

namespace {

// A page of three charts made by hand over the viewer's view, the second active.
class ListedChartsLoopTest : public ScreenDrawingLoopTest {
protected:
    void SetUp() override
    {
        ScreenDrawingLoopTest::SetUp();
        MakeTheList(1);
    }
    void MakeTheList(long active)
    {
        view = viewer->chart.dataView;
        owns = viewer->chart.ownsDataView;
        DeleteTheChartsDynamicStorage(&viewer->chart, 1);
        viewer->KillAndNULLViewersErrorBarParameters();   // the owners bring their own
        viewer->pages.chartList = new VoidPointerStack;
        for (int i = 0; i < 3; ++i) {
            int result = kSwapSpaceBorrowedView;
            auto* owner = new TheViewersSwapSpaceClass(viewer, nullptr, &result, nullptr, nullptr);
            TheViewersSwapSpace* r = owner->GetPointerToViewerSwapSpace();
            std::snprintf(r->name, sizeof r->name, "c%d", i);
            r->frame = longRect{100 + 10 * i, 200 + 10 * i, 100, 300};
            viewer->pages.chartList->Push(owner);
            if (i > 0) {
                auto* anchor = new BXOtherPlotObjects(viewer);
                anchor->SetState(100);
                viewer->pages.objects->Push(anchor);
            }
        }
        viewer->pages.activeChart = active;
        viewer->ShuffleInThisChartFromChartList(active);
    }
    void TearDown() override
    {
        // The view goes back to the window's loaded chart, which frees it.
        viewer->chart.dataView = view;
        viewer->chart.ownsDataView = owns;
        ScreenDrawingLoopTest::TearDown();
    }
    BXVirtualDataBase* view = nullptr;
    int32_t owns = 0;
};

TEST_F(ListedChartsLoopTest, TheActiveChartIsLoadedAgainWithItsHitListAndItsRequestKept)
{
    int32_t size = 4;
    auto* hits = new ShortXYVectorWithDataPointer(&size);
    viewer->window.hitList = hits;
    viewer->drawing.delayedActionRequest = 2;
    viewer->GetPointerToLiveCharsDataBlocktNo(2)->chartShown = 0;   // the third chart is hidden
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_STREQ(viewer->chart.name, "c1");
    EXPECT_EQ(viewer->window.hitList, hits);
    EXPECT_EQ(viewer->drawing.parkedHitList, nullptr);
    EXPECT_EQ(viewer->pages.chartBeingDrawn, -1);
    EXPECT_EQ(viewer->drawing.interactiveChart, 1);
    EXPECT_EQ(viewer->drawing.drawingActiveChart, 0);
    // The other charts went back to their places in the list.
    EXPECT_STREQ(viewer->GetPointerToLiveCharsDataBlocktNo(0)->name, "c0");
    EXPECT_STREQ(viewer->GetPointerToLiveCharsDataBlocktNo(2)->name, "c2");
    // Only the active chart's pane reports.
    ASSERT_EQ(viewer->paneMessages.drawn.size(), 1u);
    int known = 0;
    EXPECT_EQ(viewer->paneMessages.drawn[0], static_cast<int64_t>(viewer->GetUniqueIDForThisChart(1, &known)));
    EXPECT_EQ(known, 1);
    // With another chart than the first active the request stays for the delayed redraw,
    // which clears it.
    EXPECT_EQ(viewer->drawing.delayedAction, 2);
    EXPECT_EQ(viewer->drawing.delayedActionRequest, 2);
    viewer->DelayedRedrawMessage();
    EXPECT_EQ(viewer->drawing.delayedActionRequest, 0);
    EXPECT_EQ(viewer->drawing.delayedAction, 0);
}

// The same list with its first chart active and loaded, closed before any drawing: every
// owner, its storage and the loaded chart's borrowed lists go once.
class FirstListedChartTest : public ListedChartsLoopTest {
protected:
    void SetUp() override
    {
        ScreenDrawingLoopTest::SetUp();
        MakeTheList(0);
    }
};

TEST_F(FirstListedChartTest, AViewerClosedWithItsFirstChartActiveAndNothingDrawnFreesItsChartsOnce)
{
    EXPECT_STREQ(viewer->chart.name, "c0");
    EXPECT_EQ(viewer->HowmanyViewerLiveChartsInSwapSpace(), 3);
}

} // namespace
