// Moving through a page taller than the window: Home, End, Page Up and Page Down on the
// bars and offsets, a page step near the end stopping exactly at it, nothing without an
// active bar, and the wheel's arrow and page steps (and the three-dimensional charts,
// which keep the wheel for themselves).

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "app/loop/EventLoop.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/draw/QuickDraw.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <vector>

namespace {

// Scrolls a headless viewer whose page is taller than its window and compares two records of the
// position after a move: the vertical bar's value and the page offset in drawing.globalOffset[1].
// They are opposites, so a bar at 40 goes with an offset of -40. SetUp sizes the window, checks
// that the bar is usable and derives the page step from its range. The tests then scroll by
// command, by key event, by a direct wheel call or through the application's wheel callback. Wheel
// tests place the mouse first, because the wheel acts according to what lies under the pointer.
class PageNavigationTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        SizeTheWindowAtFullScale(viewer, 700, 600);   // the page taller than the window
        // Fits the bars to the new window size, so it has to come before the range is read below.
        viewer->CheckScrollBarSettings();
        down = viewer->controls.verticalScrollBar;
        across = viewer->controls.horizontalScrollBar;
        // With an inactive bar the scroll commands do nothing, so a failure here stops the test
        // before its body runs.
        ASSERT_TRUE(IsControlActive(down));
        range = GetControl32BitMaximum(down) - GetControl32BitMinimum(down);
        // A range above 100 keeps the steps well away from zero: 101 gives a page step of 25 and
        // an arrow step of 5.
        ASSERT_GT(range, 100);
        // The page step is a quarter of the range, cut to a whole number: a range of 410 gives
        // 102. The tests compare exactly, so the rounding matters.
        quarter = static_cast<int32_t>(range * 0.25);
    }
    void MouseAt(Point local)
    {
        local = ViewerPointToGlobal(viewer, local);
        // The pointer's moves still queued from earlier tests are taken first, or the next
        // reading of the mouse would take them after this one.
        Point queued{};
        GetGlobalMouse(&queued);
        MoveMouseTo(local);
    }
    int32_t Offset() const { return viewer->drawing.globalOffset[1]; }
    // Borrowed from the viewer in SetUp; the fixture never disposes of them.
    ControlRef down = nullptr, across = nullptr;
    int32_t range = 0, quarter = 0;
};

TEST_F(PageNavigationTest, TheKeysMoveTheBarAndTheOffsetTogether)
{
    // With a quarter of 102 the offset runs 0, -102, -204 and back to -102.
    viewer->DoPageDownCommand();
    EXPECT_EQ(GetControl32BitValue(down), quarter);
    EXPECT_EQ(Offset(), -quarter);
    viewer->DoPageDownCommand();
    EXPECT_EQ(Offset(), -2 * quarter);
    viewer->DoPageUpCommand();
    EXPECT_EQ(Offset(), -quarter);
    viewer->DoEndCommand();
    EXPECT_EQ(GetControl32BitValue(down), GetControl32BitMaximum(down));
    EXPECT_EQ(Offset(), -GetControl32BitMaximum(down));
    // The horizontal offset never goes above zero: a maximum of 120 expects -120, while a maximum
    // of 0 or less expects 0.
    EXPECT_EQ(viewer->drawing.globalOffset[0], std::min(0, -GetControl32BitMaximum(across)));
    viewer->DoHomeCommand();
    EXPECT_EQ(GetControl32BitValue(down), 0);
    EXPECT_EQ(GetControl32BitValue(across), GetControl32BitMinimum(across));
    EXPECT_EQ(viewer->drawing.globalOffset[0], 0);
    EXPECT_EQ(Offset(), 0);
}

TEST_F(PageNavigationTest, APageStepNearAnEndStopsExactlyAtIt)
{
    const int32_t end = GetControl32BitMaximum(down);
    // Three short of the end is less than one page step, so a step that was not held back would
    // overshoot.
    SetControl32BitValue(down, end - 3);
    viewer->drawing.globalOffset[1] = -(end - 3);
    viewer->DoPageDownCommand();
    EXPECT_EQ(GetControl32BitValue(down), end);
    EXPECT_EQ(Offset(), -end);
    viewer->DoPageDownCommand();
    EXPECT_EQ(Offset(), -end) << "no further at the end";
    // The offset still stands at -end here, so reaching 0 shows that it follows the bar and is not
    // stepped by itself.
    SetControl32BitValue(down, 3);
    viewer->DoPageUpCommand();
    EXPECT_EQ(GetControl32BitValue(down), 0);
    EXPECT_EQ(Offset(), 0);
}

TEST_F(PageNavigationTest, NothingMovesWhileTheVerticalBarIsInactive)
{
    // The range is above 100, so 40 lies at neither end and a move by any of the four commands
    // would show.
    SetControl32BitValue(down, 40);
    viewer->drawing.globalOffset[1] = -40;
    DeactivateControl(down);
    for (void (ViewerInteraction::*command)() :
         {&ViewerInteraction::DoHomeCommand, &ViewerInteraction::DoEndCommand,
          &ViewerInteraction::DoPageUpCommand, &ViewerInteraction::DoPageDownCommand}) {
        (viewer->*command)();
        EXPECT_EQ(GetControl32BitValue(down), 40);
        EXPECT_EQ(Offset(), -40);
    }
}

TEST_F(PageNavigationTest, TheWheelTakesArrowStepsAndPageStepsWithOption)
{
    // An arrow step is a twentieth of the range: 20 for a range of 410, against a page step of
    // 102.
    const int32_t line = static_cast<int32_t>(range * 0.05);
    MouseAt(Point{300, 300});
    const struct {
        const char* name;
        // A negative delta moves down the page. The option rows use 4 and still expect a single
        // page step, so the size of delta does not multiply the step.
        int horizontal, option, delta;
        int32_t start, offset;
    } cases[] = {
        {"down", 0, 0, -1, 0, -line},
        {"up", 0, 0, 1, 2 * line, -line},
        {"page down with option", 0, 1, -4, 0, -quarter},
        {"page up with option", 0, 1, 4, 2 * quarter, -quarter},
        {"up at the top", 0, 0, 1, 0, 0},
        {"sideways: that bar is off", 1, 0, -1, 2 * line, -2 * line},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetControl32BitValue(down, c.start);
        viewer->drawing.globalOffset[1] = -c.start;
        viewer->HandleMouseWheelAxisY(c.horizontal, c.option, 0, 0, c.delta);
        EXPECT_EQ(Offset(), c.offset);
        EXPECT_EQ(GetControl32BitValue(down), -c.offset);
    }
}

namespace {
// Global because the flush handler is a plain function with no place for a context; the test
// clears it before use.
std::vector<CGrafPtr> gFlushedPorts;
PortFlushHandler gScreensFlush = nullptr;
// Records the port and then passes the flush on to the handler that was installed before, if there
// was one.
void NoteTheFlush(CGrafPtr port, RgnHandle region)
{
    gFlushedPorts.push_back(port);
    if (gScreensFlush) gScreensFlush(port, region);
}
} // namespace

// A wheel step redraws the page outside an update event: the redrawn page reaches the
// screen only when the window's port is flushed.
TEST_F(PageNavigationTest, AWheelStepShowsTheMovedPageOnTheScreen)
{
    MouseAt(Point{300, 300});
    gFlushedPorts.clear();
    gScreensFlush = SetPortFlushHandler(NoteTheFlush);
    viewer->HandleMouseWheelAxisY(0, 0, 0, 0, -1);
    // Put back before the checks, or later tests in the same process would go on flushing through
    // the recorder.
    SetPortFlushHandler(gScreensFlush);
    EXPECT_LT(Offset(), 0);
    EXPECT_NE(std::find(gFlushedPorts.begin(), gFlushedPorts.end(), viewer->GetBaseWindowPort()), gFlushedPorts.end())
        << "the step drew the page where the screen never shows it";
}

TEST_F(PageNavigationTest, TheWheelOutsideTheWindowOrOverAThreeDimensionalChartLeavesThePage)
{
    // Taken before the wheel calls, so that a drawn step would show as a higher count.
    const int passes = viewer->drawing.passes;
    MouseAt(Point{-40, -40});
    viewer->HandleMouseWheelAxisY(0, 0, 0, 0, -1);
    EXPECT_EQ(Offset(), 0);
    MouseAt(Point{300, 300});
    for (int32_t type : {5, 6, 10, 18, 43}) {
        SetChartTypeByID(viewer, type);
        viewer->HandleMouseWheelAxisY(0, 0, 0, 0, -1);
        EXPECT_EQ(Offset(), 0) << type;
        EXPECT_EQ(GetControl32BitValue(down), 0) << type;
    }
    EXPECT_EQ(viewer->drawing.passes, passes) << "no scroll step was drawn";
    // The same wheel step does scroll here, which shows that the zeros above come from the chart
    // type and not from a wheel that does nothing.
    SetChartTypeByID(viewer, bxBinaryScatterID);
    viewer->HandleMouseWheelAxisY(0, 0, 0, 0, -1);
    EXPECT_LT(Offset(), 0);
}

// The keys as the user presses them: through the event loop's key table to the front viewer.
TEST_F(PageNavigationTest, TheNavigationKeysReachTheFrontViewerThroughTheKeyTable)
{
    ShowWindow(viewer->GetWindowPtr());
    SelectWindow(viewer->GetWindowPtr());
    auto press = [](uint32_t keyCode, uint8_t character) {
        EventRecord event = {};
        event.what = keyDown;
        // The key code sits above the character's byte: code 0x79 with character 0x0C gives
        // 0x790C.
        event.message = (static_cast<uintptr_t>(keyCode) << 8) | character;
        event.virtualKey = keyCode;
        DispatchMainLoopEvent(&event);
    };
    press(kVK_PageDown, kPageDownCharCode);
    EXPECT_EQ(Offset(), -quarter);
    press(kVK_End, kEndCharCode);
    EXPECT_EQ(Offset(), -GetControl32BitMaximum(down));
    press(kVK_PageUp, kPageUpCharCode);
    // Page Up starts from the maximum left by End, so the step is taken back from there.
    EXPECT_EQ(Offset(), -(GetControl32BitMaximum(down) - quarter));
    press(kVK_Home, kHomeCharCode);
    EXPECT_EQ(Offset(), 0);
}

} // namespace

namespace {

// Over a three-dimensional chart the wheel turns the palette's first slider instead.
TEST_F(PageNavigationTest, TheWheelOverAThreeDimensionalChartGoesToThePalette)
{
    long column = -1, row = -1;
    int32_t type = -1;
    // Once a type is found the test on type stops further lookups, so column and row stay those of
    // the chosen type.
    for (int32_t t : {5, 6, 10, 18, 43})
        if (type < 0 && viewer->GetCoordinatesForDiaID(t, &column, &row) == 1) type = t;
    ASSERT_GE(type, 0) << "no three-dimensional chart type has a cell";
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, static_cast<int>(column), static_cast<int>(row) + 1), 1);
    ASSERT_EQ(viewer->chart.chartType, type);
    // Slider 0 is looked up only after the palette has taken over this viewer's chart.
    viewer->ShowTheLoadedChartInThePaletteOnComingToFront();
    NewVariableSelPallette* palette = TheApplicationMessageHub()->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    ControlRef slider = palette->GetSlider(0);
    if (!slider) GTEST_SKIP() << "the palette shows no slider for this chart type";
    const int32_t before = GetControl32BitValue(slider);
    MouseAt(Point{300, 300});
    viewer->HandleMouseWheelAxisY(0, 0, 0, 0, -1);
    EXPECT_NE(GetControl32BitValue(slider), before);
    EXPECT_EQ(Offset(), 0);
}

// The wheel as the application's responder hands it to the front viewer: with Option a
// page step, else an arrow step.
TEST_F(PageNavigationTest, TheApplicationsWheelResponderScrollsTheFrontViewer)
{
    ShowWindow(viewer->GetWindowPtr());
    SelectWindow(viewer->GetWindowPtr());
    MouseAt(Point{300, 300});
    // Builds a wheel event with its axis, delta and modifiers, hands it straight to the callback
    // and releases it. A failed ASSERT leaves only this lambda, not the test.
    auto wheel = [](int32_t delta, uint32_t modifiers) {
        EventRef event = nullptr;
        ASSERT_EQ(CreateEvent(nullptr, kEventClassMouse, kEventMouseWheelMoved, 0, 0, &event), noErr);
        uint16_t axis = kEventMouseWheelAxisY;
        SetEventParameter(event, kEventParamMouseWheelAxis, typeMouseWheelAxis, sizeof axis, &axis);
        SetEventParameter(event, kEventParamMouseWheelDelta, typeSInt32, sizeof delta, &delta);
        SetEventParameter(event, kEventParamKeyModifiers, typeUInt32, sizeof modifiers, &modifiers);
        EXPECT_EQ(MyMouseWheelEventCallback(nullptr, event, TheGlobalApplicationClass), noErr);
        ReleaseEvent(event);
    };
    const int32_t line = static_cast<int32_t>(range * 0.05);
    // With a line of 20 and a quarter of 102 the offset goes -20, -122, -20, 0.
    wheel(-1, 0);
    EXPECT_EQ(Offset(), -line);
    wheel(-1, optionKey);
    EXPECT_EQ(Offset(), -line - quarter);
    wheel(1, optionKey);
    EXPECT_EQ(Offset(), -line);
    wheel(1, 0);
    EXPECT_EQ(Offset(), 0);
    EXPECT_EQ(GetControl32BitValue(down), 0);
}

} // namespace
