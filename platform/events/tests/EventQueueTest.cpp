// The event queue: masks, update and mouse-moved events, flushing, the mouse state.
#include "platform/core/Time.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

class EventQueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetPlatformForTest();
        UseFakeClock(0);
    }
    void TearDown() override { ResetPlatformForTest(); }

    static void PostKind(EventKind what, uintptr_t message = 0)
    {
        EventRecord e{};
        e.what = what;
        e.message = message;
        PostEventRecord(e);
    }
};

TEST_F(EventQueueTest, MasksPickTheFirstMatchingEventAndLeaveTheRest)
{
    PostKind(keyDown, 'a');
    PostKind(mouseDown);
    PostKind(keyUp, 'a');
    PostKind(mouseUp);

    EventRecord e;
    ASSERT_TRUE(EventAvail(mDownMask | mUpMask, &e));
    EXPECT_EQ(e.what, mouseDown);
    ASSERT_TRUE(GetNextEvent(mUpMask, &e));  // skips past the others
    EXPECT_EQ(e.what, mouseUp);
    EXPECT_FALSE(GetNextEvent(autoKeyMask | diskMask, &e));
    EXPECT_EQ(e.what, nullEvent);

    const EventKind expected[] = {keyDown, mouseDown, keyUp};
    for (EventKind kind : expected) {
        ASSERT_TRUE(WaitNextEvent(everyEvent, &e, 0, nullptr));
        EXPECT_EQ(e.what, kind);
    }
    EXPECT_FALSE(WaitNextEvent(everyEvent, &e, 0, nullptr));
}

TEST_F(EventQueueTest, PostEventRefusesKindsOnlyTheSystemMakes)
{
    EXPECT_EQ(PostEvent(updateEvt, 0), paramErr);
    EXPECT_EQ(PostEvent(nullEvent, 0), paramErr);
    EXPECT_EQ(PostEvent(keyDown, 'x' | (0x07 << 8)), noErr);
    EventRecord e;
    ASSERT_TRUE(GetNextEvent(keyDownMask, &e));
    EXPECT_EQ(e.message & charCodeMask, uintptr_t{'x'});
    EXPECT_EQ((e.message & keyCodeMask) >> 8, uintptr_t{0x07});
}

TEST_F(EventQueueTest, ACancelRequestIsEscapeOrCommandPeriodAndOnlyItIsTaken)
{
    PostKind(mouseDown);
    PostKind(keyDown, '.');
    EXPECT_EQ(CheckEventQueueForUserCancel(), 0) << "a full stop alone";
    EventRecord commandPeriod{};
    commandPeriod.what = keyDown;
    commandPeriod.message = '.';
    commandPeriod.modifiers = cmdKey;
    PostEventRecord(commandPeriod);
    EXPECT_EQ(CheckEventQueueForUserCancel(), 1);
    EXPECT_EQ(CheckEventQueueForUserCancel(), 0) << "taken from the queue";
    PostKind(keyDown, kEscapeCharCode);
    EXPECT_EQ(CheckEventQueueForUserCancel(), 1);
    EventRecord e{};
    ASSERT_TRUE(GetNextEvent(everyEvent, &e));
    EXPECT_EQ(e.what, mouseDown);
    ASSERT_TRUE(GetNextEvent(everyEvent, &e));
    EXPECT_EQ(e.what, keyDown);
    EXPECT_EQ(e.message & charCodeMask, static_cast<uintptr_t>('.'));
}

TEST_F(EventQueueTest, FlushEventsStopsAtTheFirstEventOfTheStopMask)
{
    PostKind(keyDown, '1');
    PostKind(mouseDown);
    PostKind(keyDown, '2');
    FlushEvents(keyDownMask, mDownMask);
    EventRecord e;
    ASSERT_TRUE(GetNextEvent(everyEvent, &e));
    EXPECT_EQ(e.what, mouseDown);
    ASSERT_TRUE(GetNextEvent(everyEvent, &e));
    EXPECT_EQ(e.message, uintptr_t{'2'});

    PostKind(keyDown);
    PostKind(mouseUp);
    FlushEvents(everyEvent, 0);
    EXPECT_FALSE(GetNextEvent(everyEvent, &e));
}

TEST_F(EventQueueTest, AFloodKeepsTheNewestEventsAndBoundedMemory)
{
    for (int i = 0; i < 5000; ++i) PostKind(keyDown, static_cast<uintptr_t>(i));
    EventRecord e;
    int count = 0;
    uintptr_t last = 0;
    while (GetNextEvent(keyDownMask, &e)) {
        ++count;
        last = e.message;
    }
    EXPECT_LE(count, 1024);
    EXPECT_GT(count, 0);
    EXPECT_EQ(last, uintptr_t{4999});
}

TEST_F(EventQueueTest, UpdateEventsComeAfterEveryOtherQueuedEvent)
{
    Rect bounds{100, 100, 200, 300};
    WindowRef window = nullptr;
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &bounds, &window), noErr);
    ShowWindow(window);
    PostKind(keyDown, 'k');

    EventRecord e;
    ASSERT_TRUE(WaitNextEvent(everyEvent, &e, 0, nullptr));
    EXPECT_EQ(e.what, activateEvt);
    ASSERT_TRUE(WaitNextEvent(everyEvent, &e, 0, nullptr));
    EXPECT_EQ(e.what, keyDown);
    ASSERT_TRUE(WaitNextEvent(everyEvent, &e, 0, nullptr));
    ASSERT_EQ(e.what, updateEvt);
    EXPECT_EQ(reinterpret_cast<WindowRef>(e.message), window);
    // Ignored, the update comes back; drawn, it is gone.
    ASSERT_TRUE(WaitNextEvent(everyEvent, &e, 0, nullptr));
    EXPECT_EQ(e.what, updateEvt);
    BeginUpdate(window);
    EndUpdate(window);
    EXPECT_FALSE(WaitNextEvent(everyEvent, &e, 0, nullptr));
    // A mask without updates never sees one.
    InvalWindowRect(window, &bounds);
    EXPECT_FALSE(WaitNextEvent(everyEvent & ~updateMask, &e, 0, nullptr));
}

TEST_F(EventQueueTest, LeavingTheMouseRegionMakesAMouseMovedEvent)
{
    RgnHandle region = NewRgn();
    Rect square{0, 0, 20, 20};
    RectRgn(region, &square);
    MoveMouseTo(Point{10, 10});
    EventRecord e;
    EXPECT_FALSE(WaitNextEvent(everyEvent, &e, 2, region));
    EXPECT_FALSE(WaitNextEvent(everyEvent, &e, 2, nullptr));

    MoveMouseTo(Point{30, 10});
    ASSERT_TRUE(WaitNextEvent(everyEvent, &e, 2, region));
    EXPECT_EQ(e.what, osEvt);
    EXPECT_EQ((e.message >> 24) & 0xFF, uintptr_t{mouseMovedMessage});
    EXPECT_EQ(e.where.h, 10);
    EXPECT_EQ(e.where.v, 30);
    // Without the operating-system mask, or without a region, nothing is reported.
    EXPECT_FALSE(WaitNextEvent(everyEvent & ~osMask, &e, 2, region));
    EXPECT_FALSE(WaitNextEvent(everyEvent, &e, 2, nullptr));
    DisposeRgn(region);
}

TEST_F(EventQueueTest, WaitingOnTheFakeClockAdvancesItBySleep)
{
    uint32_t before = TickCount();
    EventRecord e;
    EXPECT_FALSE(WaitNextEvent(everyEvent, &e, 30, nullptr));
    EXPECT_EQ(TickCount() - before, 30u);
    EXPECT_EQ(e.what, nullEvent);
    // An unbounded sleep with nothing that could ever arrive returns instead of hanging.
    EXPECT_FALSE(WaitNextEvent(everyEvent, &e, kEventSleepForever, nullptr));
}

TEST_F(EventQueueTest, StillDownEndsWhenAReleaseIsWaiting)
{
    Rect bounds{50, 60, 150, 260};
    WindowRef window = nullptr;
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &bounds, &window), noErr);
    FlushEvents(everyEvent, 0);

    PostMouseDown(window, Point{5, 7}, shiftKey);
    EventRecord e;
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    EXPECT_EQ(e.where.v, 55);
    EXPECT_EQ(e.where.h, 67);
    EXPECT_EQ(e.modifiers & (shiftKey | btnState), shiftKey);  // btnState is set while the button is up
    EXPECT_TRUE(StillDown());
    EXPECT_TRUE(Button());
    EXPECT_EQ(GetCurrentKeyModifiers() & shiftKey, uint32_t{shiftKey});

    PostMouseUp(window, Point{9, 9}, 0);
    EXPECT_FALSE(StillDown());
    EXPECT_FALSE(WaitMouseUp());  // takes the release
    EXPECT_FALSE(GetNextEvent(mUpMask, &e));

    SetPort(GetWindowPort(window));
    Point local;
    GetMouse(&local);
    EXPECT_EQ(local.v, 9);
    EXPECT_EQ(local.h, 9);
}

TEST_F(EventQueueTest, TrackMouseLocationReportsDragsAndTheReleaseInThePortsCoordinates)
{
    Rect bounds{10, 20, 110, 120};
    WindowRef window = nullptr;
    ASSERT_EQ(CreateNewWindow(kPlainWindowClass, 0, &bounds, &window), noErr);
    PostMouseDown(window, Point{1, 1}, 0);
    EventRecord e;
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    SetPort(nullptr);

    MoveMouseTo(Point{14, 26});
    Point where;
    MouseTrackingResult result = 0;
    TrackMouseLocation(GetWindowPort(window), &where, &result);
    EXPECT_EQ(result, kMouseTrackingMouseDragged);
    EXPECT_EQ(where.v, 4);
    EXPECT_EQ(where.h, 6);

    PostMouseUp(window, Point{8, 8}, 0);
    TrackMouseLocation(GetWindowPort(window), &where, &result);
    EXPECT_EQ(result, kMouseTrackingMouseUp);
    EXPECT_EQ(where.v, 8);
    EXPECT_EQ(GetQDCurrentPort(), nullptr);  // the caller's port is left alone
}

// A scripted pointer path reaches a tracking loop one point per step of the fake clock,
// the modifiers held all along, and a resting mouse times the loop out instead of holding it.
TEST_F(EventQueueTest, APointerPathPlaysIntoATrackingLoopOnTheFakeClock)
{
    Rect bounds{10, 20, 110, 120};
    WindowRef window = nullptr;
    ASSERT_EQ(CreateNewWindow(kPlainWindowClass, 0, &bounds, &window), noErr);
    ScriptPointerPath(window, {Point{5, 5}, Point{6, 9}, Point{6, 9}, Point{20, 30}}, shiftKey, 2);
    EventRecord e;
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    EXPECT_EQ(e.where.h, 25);
    EXPECT_TRUE(StillDown());

    struct Report {
        MouseTrackingResult result;
        Point where;
        uint32_t tick;
    };
    std::vector<Report> reports;
    MouseTrackingResult result = 0;
    Point where{0, 0};
    uint32_t start = TickCount();
    while (result != kMouseTrackingMouseUp && reports.size() < 20) {
        TrackMouseLocationWithOptions(GetWindowPort(window), 0, 1.0 / 60, &where, nullptr, &result);
        reports.push_back({result, where, TickCount() - start});
        if (result != kMouseTrackingMouseUp) EXPECT_EQ(GetCurrentKeyModifiers() & shiftKey, shiftKey);
    }
    // Ticks 2: (6, 9); 4: the same point held (the loop times out each tick); 6: (20, 30);
    // 8: the release there.
    std::vector<std::tuple<int, int, int>> dragged;
    for (const Report& r : reports)
        if (r.result == kMouseTrackingMouseDragged) dragged.emplace_back(r.where.h, r.where.v, r.tick);
    EXPECT_EQ(dragged, (std::vector<std::tuple<int, int, int>>{{9, 6, 2}, {30, 20, 6}}));
    EXPECT_EQ(reports.back().result, kMouseTrackingMouseUp);
    EXPECT_EQ(reports.back().tick, 8u);
    EXPECT_EQ(reports.back().where.h, 30);
    EXPECT_GE(std::count_if(reports.begin(), reports.end(), [](const Report& r) { return r.result == kMouseTrackingTimedOut; }), 4);
    EXPECT_FALSE(PointerPathPlaying());
    EXPECT_FALSE(StillDown());
}

// A wait that must not take the release (a press held still for a moment) reports it and
// leaves it for the tracking loop that follows.
TEST_F(EventQueueTest, AWaitCanReportTheReleaseWithoutTakingIt)
{
    Rect bounds{10, 20, 110, 120};
    WindowRef window = nullptr;
    ASSERT_EQ(CreateNewWindow(kPlainWindowClass, 0, &bounds, &window), noErr);
    ScriptPointerPath(window, {Point{5, 5}}, 0, 10);
    EventRecord e;
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    MouseTrackingResult result = 0;
    Point where{0, 0};
    const uint32_t start = TickCount();
    TrackMouseLocationWithOptions(GetWindowPort(window), kTrackMouseLocationOptionDontConsumeMouseUp, 1.0, &where,
                                  nullptr, &result);
    EXPECT_EQ(result, kMouseTrackingMouseUp);
    EXPECT_EQ(TickCount() - start, 10u);
    EXPECT_TRUE(EventAvail(mUpMask, &e));
    TrackMouseLocationWithOptions(GetWindowPort(window), 0, 1.0, &where, nullptr, &result);
    EXPECT_EQ(result, kMouseTrackingMouseUp);
    EXPECT_FALSE(EventAvail(mUpMask, &e));
}

TEST_F(EventQueueTest, GetKeysReportsTheKeysHeldDown)
{
    SetKeyPressedState(kVK_Command, true);
    SetKeyPressedState(kVK_Escape, true);
    KeyMap keys;
    GetKeys(keys);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(keys);
    EXPECT_TRUE(bytes[kVK_Command >> 3] & (1 << (kVK_Command & 7)));
    EXPECT_TRUE(bytes[kVK_Escape >> 3] & (1 << (kVK_Escape & 7)));
    EXPECT_FALSE(bytes[kVK_Return >> 3] & (1 << (kVK_Return & 7)));
    SetKeyPressedState(kVK_Escape, false);
    GetKeys(keys);
    EXPECT_FALSE(bytes[kVK_Escape >> 3] & (1 << (kVK_Escape & 7)));
}

}  // namespace
