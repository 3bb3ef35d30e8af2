// The 3-D column chart reached through the X server as a user reaches it: the application
// opens a worksheet file of three positive series over six rows, a viewer shows over it, a
// real press on the third chart-type menu button pops its menu up and its seventh item,
// "3D Column, Pyramid, Area, Band, Prism", is chosen in the menu that shows; a real click
// in the palette's first list picks a series. Without a category label the Hints
// palette says what is missing, and stays open over the updates that follow; a real click
// on "Use Object Names as Categories" draws the columns with their legend. The windows as
// seen are saved after each step. Run on its own (the suite's name ends in
// "RealInputTest"): it moves the pointer and needs the focus.
#include "viewer/testing/RealInputViewer.h"

#include "app/documents/Documents.h"
#include "app/loop/EventLoop.h"
#include "app/main/Startup.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "foundation/collections/NamedObjectList.h"
#include "model/view/DataView.h"
#include "palettes/hints/ApplicationMessageListerPalette.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"
#include "platform/files/Files.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/SoftwareGL.h"
#include "tests/support/XTestPointer.h"
#include "viewer/records/ChartSettingCodes.h"
#include "worksheet/table/BXTableWindow.h"

#include <gdk/gdk.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Six rows of three positive series: a rises, b rises and falls, c falls.
std::vector<HeadlessColumn> BarColumns()
{
    return {HeadlessColumn{"a", kBXSubNumbers, {"1", "2", "3", "4", "5", "6"}},
            HeadlessColumn{"b", kBXSubNumbers, {"2", "3", "4", "3", "2", "1"}},
            HeadlessColumn{"c", kBXSubNumbers, {"6", "5", "4", "3", "2", "1"}}};
}

class ThreeDChartsRealInputTest : public realinputviewer::ViewerOnAWorksheetTest {
protected:
    void SetUp() override
    {
        gl = std::make_unique<SoftwareGLContext>();
        ASSERT_NE(gl->Get(), nullptr) << "no OpenGL: error " << gl->Error();
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(SetUpTheApplication());
        app->SetTheDisplayMessages(app->LoadAndCreateListOfDisplayMessages(const_cast<char*>("Bx_ErrorMessages.txt")));
        // Three positive series over six rows.
        ASSERT_NO_FATAL_FAILURE(OpenAViewerOnAWorksheet("Bars", BarColumns(), "Bars"));
        ShowThePageAtFullSize();
    }
    void TearDown() override
    {
        if (viewer) viewer->DeleteBXContext();
        ViewerOnAWorksheetTest::TearDown();
        gl.reset();
    }
    // A real press and release at a control's centre, in its own window.
    static bool ClickTheCentreOf(ControlRef control, WindowRef in, unsigned modifiers = 0)
    {
        Rect r{};
        GetControlBounds(control, &r);
        return SimulateRealClick(in, Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)}, 1, modifiers);
    }
    // A press and release on a row of one of the palette's lists.
    static bool ClickTheRow(NewVariableSelPallette* palette, int list, DataBrowserItemID row)
    {
        Rect r{};
        if (GetDataBrowserItemPartBounds(palette->GetBrowser(list), row, NewVariableSelPallette::kNameColumn,
                                         kDataBrowserPropertyContentPart, &r) != noErr)
            return false;
        const Point at{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
        return SimulateRealClick(palette->GetWindowPtr(), at, 1, 0);
    }
    long FirstListLength()
    {
        long count = 0;
        long* list = viewer->GetViewerToolsSelectionList(0, &count);
        delete[] list;
        return list ? count : 0;
    }
    // The newest text of the Hints palette while it shows one, open; else empty.
    std::string ShownHint()
    {
        ApplicationMessageListerPalette* hints = app->GetTheMessageListerPalette();
        if (!hints || !hints->IsShowingAMessage() || hints->IsCollapsed() || hints->GetHistory()->Howmany() < 1) return {};
        const char* text = hints->GetHistory()->GetPointerToTextAbsolutePos(hints->GetHistory()->Howmany() - 1);
        return text ? text : "";
    }
    void Pictures(const char* name)
    {
        std::vector<WindowRef> shown{window};
        NewVariableSelPallette* palette = app->GetTheVariableSelPallette();
        ApplicationMessageListerPalette* hints = app->GetTheMessageListerPalette();
        EXPECT_EQ(SaveWindowsAsSeenToPNG({window, palette ? palette->GetWindowPtr() : window,
                                          hints ? hints->GetWindowPtr() : window},
                                         ReviewPicturePath(name).c_str()),
                  1);
    }
    DriverAllocationsIgnored ignored;
    std::unique_ptr<SoftwareGLContext> gl;
};

TEST_F(ThreeDChartsRealInputTest, TheColumnsArePickedAndDrawnThroughThePaletteWithTheHintBetween)
{
    // The third chart-type menu button's seventh item.
    ASSERT_TRUE(ChooseTheChartTypeThroughItsMenu(2, 6, 10)) << "3D Column, Pyramid, Area, Band, Prism";
    NewVariableSelPallette* palette = app->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return palette->GetCheckBox(1) != nullptr; }, 2000)) << "the chart's palette";

    // A click on the series a (an item is its variable's number + 1).
    ASSERT_TRUE(ClickTheRow(palette, 0, 1));
    ASSERT_TRUE(PumpUntil([&] { return FirstListLength() == 1; }, 3000));
    EXPECT_EQ(viewer->chart.picks[0], 0);
    // No category label yet: the pane stays empty and the Hints palette says why, also
    // after the updates that follow the picks (each clears the palette before drawing).
    const std::string needs = "\"3-D Column, Pyramid, Area, Band, Prism\" cannot be drawn from the variables selected";
    for (int update = 0; update < 2; ++update) {
        SCOPED_TRACE(update);
        viewer->InvalidateDrawingArea();
        EXPECT_TRUE(PumpUntil([&] { return ShownHint().find(needs) != std::string::npos && viewer->paneMessages.drawn.empty(); }, 3000))
            << "shown: " << ShownHint();
    }
    Pictures("threed-real-hint.png");

    // Object names as categories, checked by a real click: the columns, their labels and
    // their legend are drawn, and no context outlives the drawing.
    ASSERT_TRUE(ClickTheCentreOf(palette->GetCheckBox(1), palette->GetWindowPtr()));
    ASSERT_TRUE(PumpUntil([&] { return viewer->chart.integerSettings[kObjectNamesAsCategoriesSetting] == 1; }, 3000));
    viewer->InvalidateDrawingArea();
    ASSERT_TRUE(PumpUntil([&] { return viewer->drawing.chartLegendDrawn[0] == 1 || viewer->chart.legendShown[0] == 1; }, 3000));
    EXPECT_EQ(viewer->openGL.state, 0);
    // Drawn columns: solid faces inside the chart's frame (this fixture's series colour is
    // black), far more than the floor's lines and the labels give.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    int solid = 0;
    const longRect f = viewer->chart.frame;
    for (int v = f.top; v < f.bottom; v += 2)
        for (int h = f.left; h < f.right; h += 2) {
            const uint32_t p = ProbePortPixel(viewer->GetBaseWindowPort(), h + viewer->drawing.globalOffset[0],
                                              v + viewer->drawing.globalOffset[1]) & 0xFFFFFF;
            solid += (p >> 16) < 0x30 && ((p >> 8) & 0xFF) < 0x30 && (p & 0xFF) < 0x30;
        }
    EXPECT_GT(solid, 400) << "the columns";
    EXPECT_EQ(ShownHint(), "") << "drawn, the chart leaves no hint";
    Pictures("threed-real-columns.png");
}

// The server's own pointer and button, played 40 ms apart on the GLib loop's timer so that
// they go on while the palette's slider tracks the press; `during` runs after each move
// made while the button is down.
struct SliderHand {
    struct Step {
        bool move;
        int h = 0, v = 0;
        bool down = false;
    };
    std::vector<Step> steps;
    size_t next = 0;
    bool held = false;
    std::function<void()> during;
    static gboolean Play(gpointer data)
    {
        auto* hand = static_cast<SliderHand*>(data);
        if (hand->next >= hand->steps.size()) return G_SOURCE_REMOVE;
        const Step& s = hand->steps[hand->next++];
        if (s.move) {
            if (hand->held && hand->during) hand->during();
            xtestpointer::MoveTo(s.h, s.v);
        } else {
            xtestpointer::Button(1, s.down);
            hand->held = s.down;
        }
        return hand->next < hand->steps.size() ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
    }
    bool Done() const { return next >= steps.size(); }
};

// The pane's pixels, every fourth each way.
std::vector<uint32_t> PanePixels(BXGraphicsViewerWindow* viewer)
{
    std::vector<uint32_t> out;
    const longRect f = viewer->chart.frame;
    for (int v = f.top + 2; v < f.bottom - 2; v += 4)
        for (int h = f.left + 2; h < f.right - 2; h += 4)
            out.push_back(ProbePortPixel(viewer->GetBaseWindowPort(), h + viewer->drawing.globalOffset[0],
                                         v + viewer->drawing.globalOffset[1]) & 0xFFFFFF);
    return out;
}

long Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    long n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
}

// The first slider's thumb pressed and dragged to the right by the server's pointer: each
// report of the drag draws a live frame straight into the window through one window
// context, and the release redraws the recorded chart at the whole-degree angle.
TEST_F(ThreeDChartsRealInputTest, ARealDragOfTheFirstSliderTurnsTheColumnsLive)
{
    if (!xtestpointer::Available()) GTEST_SKIP() << "no XTEST";
    ASSERT_TRUE(ChooseTheChartTypeThroughItsMenu(2, 6, 10));
    NewVariableSelPallette* palette = app->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return palette->GetCheckBox(1) != nullptr && palette->GetSlider(0) != nullptr; }, 2000));
    ASSERT_TRUE(ClickTheRow(palette, 0, 1));
    ASSERT_TRUE(PumpUntil([&] { return FirstListLength() == 1; }, 3000));
    ASSERT_TRUE(ClickTheCentreOf(palette->GetCheckBox(1), palette->GetWindowPtr()));
    ASSERT_TRUE(PumpUntil([&] { return viewer->chart.integerSettings[kObjectNamesAsCategoriesSetting] == 1; }, 3000));
    viewer->InvalidateDrawingArea();
    ASSERT_TRUE(PumpUntil([&] { return viewer->drawing.chartLegendDrawn[0] == 1; }, 3000));
    PumpUntil([] { return false; }, 200);
    const std::vector<uint32_t> before = PanePixels(viewer);
    const double angleBefore = viewer->GetThreeDViewValue(kThreeDElevation);
    (void)SnapshotWindowToPNG(window, ReviewPicturePath("threed-real-drag-before.png").c_str());

    // The thumb's centre in root pixels: a 12-pixel thumb travels the slider's width less
    // its own.
    ControlRef slider = palette->GetSlider(0);
    Rect bounds{}, content{};
    GetControlBounds(slider, &bounds);
    GetWindowBounds(palette->GetWindowPtr(), kWindowContentRgn, &content);
    const int32_t low = GetControl32BitMinimum(slider), high = GetControl32BitMaximum(slider),
                  value = GetControl32BitValue(slider);
    ASSERT_GT(high, low);
    const int travel = bounds.right - bounds.left - 12;
    const int thumb = bounds.left + 6 + static_cast<int>(static_cast<int64_t>(value - low) * travel / (high - low));
    const int row = content.top + (bounds.top + bounds.bottom) / 2;
    SliderHand hand;
    hand.steps.push_back({true, content.left + thumb, row});
    hand.steps.push_back({false, 0, 0, true});
    for (int k = 1; k <= 4; ++k) hand.steps.push_back({true, content.left + thumb + 12 * k, row});
    hand.steps.push_back({true, content.left + thumb + 48, row});
    hand.steps.push_back({false, 0, 0, false});
    // What each live report left: the context's state and handle and the pane.
    std::vector<GLContextRecord*> contexts;
    std::vector<int32_t> states;
    long changed = 0;
    hand.during = [&] {
        states.push_back(viewer->openGL.state);
        contexts.push_back(viewer->openGL.context);
        changed = std::max(changed, Differing(before, PanePixels(viewer)));
        if (contexts.size() == 3)
            (void)SnapshotWindowToPNG(window, ReviewPicturePath("threed-real-drag-during.png").c_str());
    };
    const guint source = g_timeout_add(40, SliderHand::Play, &hand);
    const bool done = PumpUntil([&] { return hand.Done(); }, 5000);
    if (!hand.Done()) g_source_remove(source);
    xtestpointer::Button(1, false);
    ASSERT_TRUE(done) << "the hand did not finish";
    // The moves after the first one with the button held each followed a live frame.
    ASSERT_GE(states.size(), 3u);
    for (size_t i = 1; i < states.size(); ++i) {
        EXPECT_EQ(states[i], BXGraphicsViewerWindow::kBXWindowContext) << i;
        EXPECT_EQ(contexts[i], contexts[1]) << i;
    }
    EXPECT_NE(contexts[1], nullptr);
    EXPECT_GT(changed, 100) << "the live frames turned the columns";
    // The release: the recorded chart again, at the whole-degree angle of the slider.
    ASSERT_TRUE(PumpUntil([&] { return viewer->GetThreeDViewValue(kThreeDElevation) != angleBefore; }, 3000));
    viewer->InvalidateDrawingArea();
    ASSERT_TRUE(PumpUntil([&] { return viewer->openGL.state == 0 && viewer->drawing.chartLegendDrawn[0] == 1; }, 3000));
    const double angle = viewer->GetThreeDViewValue(kThreeDElevation);
    EXPECT_EQ(angle, std::trunc(angle));
    EXPECT_GT(angle, angleBefore);
    (void)SnapshotWindowToPNG(window, ReviewPicturePath("threed-real-drag-after.png").c_str());
    EXPECT_GT(Differing(before, PanePixels(viewer)), 100);
}

}  // namespace
