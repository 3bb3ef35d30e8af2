// The application's Carbon responders: modifier changes reach the front window as one
// press and then changes in the number of keys, the wheel is sped up by Option alone and a
// sideways wheel arrives as Shift, and the Dock tiles of collapsed windows share one timer
// and never touch a window that went away.
#include "app/responders/tests/RespondingWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

namespace {

class CarbonResponders : public RespondingApplicationTest {
protected:
    void SetUp() override
    {
        RespondingApplicationTest::SetUp();
        UseFakeClock(600);
    }
    // The modifier event as the platform sends it, with the keys now down.
    void Modifiers(uint32_t modifiers)
    {
        SetCurrentKeyModifiersState(modifiers);
        EventRef event = nullptr;
        ASSERT_EQ(CreateEvent(nullptr, kEventClassKeyboard, kEventRawKeyModifiersChanged, 0, 0, &event), noErr);
        EXPECT_EQ(MyModifierEventCallback(nullptr, event, app), noErr);
        ReleaseEvent(event);
    }
    void Wheel(uint16_t axis, int32_t delta, uint32_t modifiers)
    {
        EventRef event = nullptr;
        ASSERT_EQ(CreateEvent(nullptr, kEventClassMouse, kEventMouseWheelMoved, 0, 0, &event), noErr);
        SetEventParameter(event, kEventParamMouseWheelAxis, typeMouseWheelAxis, sizeof axis, &axis);
        SetEventParameter(event, kEventParamMouseWheelDelta, typeSInt32, sizeof delta, &delta);
        SetEventParameter(event, kEventParamKeyModifiers, typeUInt32, sizeof modifiers, &modifiers);
        EXPECT_EQ(MyMouseWheelEventCallback(nullptr, event, app), noErr);
        ReleaseEvent(event);
    }
    int Waiting() { return app->GetNumberOfWindowsWaitingForDockUpdate(); }

};

} // namespace

TEST_F(CarbonResponders, ModifierChangesGiveOnePressThenKeyCountChanges)
{
    RespondingWindow* window = front.Put(2);
    Modifiers(shiftKey);
    Modifiers(shiftKey | cmdKey);
    Modifiers(0);
    // The modifiers are the platform's whole state, the mouse button's "up" bit included.
    EXPECT_EQ(Joined(window->calls), "ModifierKeyPressed(" + std::to_string(shiftKey | btnState) +
                                         ");ModifierKeyPressedNumKeysChanged(0);ModifierKeyPressed(" +
                                         std::to_string(btnState) + ")");
    EXPECT_EQ(app->GetTheCurrentKeyModifiers(), btnState);
    EXPECT_EQ(app->AreTheModifierKeysDown(), 0);

    // Caps Lock is none of the four keys.
    window->calls.clear();
    Modifiers(alphaLock);
    EXPECT_EQ(Joined(window->calls), "ModifierKeyPressedNumKeysChanged(1)");
    EXPECT_EQ(app->GetTheCurrentKeyModifiers(), alphaLock | btnState);
}

TEST_F(CarbonResponders, WithoutAWindowModifiersAreOnlyRecorded)
{
    Modifiers(cmdKey);
    EXPECT_EQ(app->GetTheCurrentKeyModifiers(), cmdKey | btnState);
    EXPECT_EQ(app->AreTheModifierKeysDown(), 0);
}

TEST_F(CarbonResponders, TheWheelReachesTheFrontWindow)
{
    RespondingWindow* window = front.Put(1);
    Wheel(kEventMouseWheelAxisY, 2, 0);
    Wheel(kEventMouseWheelAxisY, -1, optionKey);             // Option alone: four times as far
    Wheel(kEventMouseWheelAxisY, 1, optionKey | cmdKey);     // not with Command
    Wheel(kEventMouseWheelAxisX, 3, 0);                      // sideways arrives as Shift
    Wheel(kEventMouseWheelAxisY, 1, controlKey | shiftKey);
    Wheel(7, 1, 0);                                          // other axes are ignored
    EXPECT_EQ(Joined(window->calls),
              "Wheel(0000,2);Wheel(0100,-4);Wheel(0110,1);Wheel(1000,3);Wheel(1001,1)");
}

TEST_F(CarbonResponders, AWheelEventWithoutItsParametersIsIgnored)
{
    RespondingWindow* window = front.Put(1);
    EventRef event = nullptr;
    ASSERT_EQ(CreateEvent(nullptr, kEventClassMouse, kEventMouseWheelMoved, 0, 0, &event), noErr);
    EXPECT_EQ(MyMouseWheelEventCallback(nullptr, event, app), noErr);
    ReleaseEvent(event);
    EXPECT_TRUE(window->calls.empty());
}

TEST_F(CarbonResponders, CollapsedWindowsOfOneSecondShareOneTimer)
{
    Rect bounds = {100, 100, 300, 300};
    WindowRef windows[3] = {};
    for (WindowRef& w : windows) ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &bounds, &w), noErr);
    app->ScheduleWindowUpdateInDock(windows[0]);
    EventLoopTimerRef timer = app->GetTheDockUpdateTimer();
    ASSERT_NE(timer, nullptr);
    AdvanceFakeTicks(20);
    app->ScheduleWindowUpdateInDock(windows[1]);
    app->ScheduleWindowUpdateInDock(windows[2]);
    app->ScheduleWindowUpdateInDock(windows[2]);   // each request is served
    EXPECT_EQ(app->GetTheDockUpdateTimer(), timer);
    EXPECT_EQ(Waiting(), 4);

    AdvanceFakeTicks(40);   // the second after the first request
    EXPECT_EQ(Waiting(), 0);
    EXPECT_NE(app->GetTheDockUpdateTimer(), nullptr);
    app->RespondToIdleTimer();   // the idle turn after the update clears both
    EXPECT_EQ(Waiting(), -1);
    EXPECT_EQ(app->GetTheDockUpdateTimer(), nullptr);

    // The next request starts a timer of its own.
    app->ScheduleWindowUpdateInDock(windows[0]);
    EXPECT_NE(app->GetTheDockUpdateTimer(), nullptr);
    for (WindowRef w : windows) DisposeWindow(w);
    AdvanceFakeTicks(60);
    EXPECT_EQ(TakeLog().find("Could not update"), std::string::npos);
}

TEST_F(CarbonResponders, AWindowClosedWhileQueuedIsNotTouched)
{
    // A window object that goes takes its window off the stack; a bare platform window
    // that goes is skipped when the timer fires.
    Rect bounds = {100, 100, 300, 300};
    WindowRef owned = nullptr, bare = nullptr;
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &bounds, &owned), noErr);
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &bounds, &bare), noErr);
    BaseWindow* object = new BaseWindow(owned);
    ASSERT_EQ(object->GetWindowPtr(), owned);
    app->ScheduleWindowUpdateInDock(owned);
    app->ScheduleWindowUpdateInDock(bare);
    app->ScheduleWindowUpdateInDock(owned);
    ASSERT_EQ(Waiting(), 3);
    delete object;
    EXPECT_EQ(Waiting(), 1);
    DisposeWindow(bare);
    AdvanceFakeSeconds(1.1);
    EXPECT_EQ(Waiting(), 0);
    EXPECT_EQ(TakeLog().find("Could not update"), std::string::npos);
}

TEST_F(CarbonResponders, TheTimerWithoutAStackHasNothingToDo)
{
    EXPECT_EQ(app->RespondToWindowUpdateInDock(), noErr);
    EXPECT_NE(TakeLog().find("Nothing to do"), std::string::npos);
}
