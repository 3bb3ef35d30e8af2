// The platform event handlers a window installs: each hands its event to an operation of
// the window object, a close is refused while changes are unsaved, keys of focused data
// browsers are routed, and help tags wait for the mouse to rest.
#include "app/application/ApplicationNamesAndClicks.h"
#include "app/application/HeadlessApplication.h"
#include "app/help/testing/UserGuideAnswers.h"
#include "app/window/BaseWindow.h"
#include "app/window/tests/WindowTestSupport.h"
#include "foundation/collections/TypedLists.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace window_tests;

// Runs without a display: events are built and sent by hand, and time comes from a fake clock that
// moves when a test advances it.
class WindowEventHandlers : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetPlatformForTest();
        UseFakeClock(0);
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    }
    void TearDown() override
    {
        DisposeTheHeadlessApplicationObject();
        ResetPlatformForTest();
    }
    ScopedWindowResources resources;

    // Sends one made-up event through the window's own event target, so it meets the handlers that
    // are really installed, and returns their status. The event is released here, so callers own
    // nothing.
    static OSStatus Send(WindowRef window, uint32_t eventClass, uint32_t kind, ControlRef control = nullptr)
    {
        EventRef event = nullptr;
        EXPECT_EQ(CreateEvent(nullptr, eventClass, kind, 0, 0, &event), noErr);
        // The parameter is left out when no control is given, which lets a test send a control
        // event that names no control.
        if (control) SetEventParameter(event, kEventParamDirectObject, typeControlRef, sizeof control, &control);
        OSStatus result = SendEventToEventTarget(event, GetWindowEventTarget(window));
        ReleaseEvent(event);
        return result;
    }
};

TEST_F(WindowEventHandlers, TheGenericWindowHandlerForwardsToTheWindowsOperations)
{
    TestDocumentWindow window;
    ASSERT_TRUE(window.WasWindowCreationSuccessful());
    WindowRef ref = window.GetWindowPtr();
    // Two groups are installed on purpose. They overlap in some events, so a single hit on the
    // button is expected to reach NewHandleClick twice.
    window.BXInstallWindowEventHandler(kBxFloatingPaletteEvents);
    window.BXInstallWindowEventHandler(kBxDrawerEvents);

    Rect bounds = {10, 10, 30, 90};
    ControlRef button = nullptr;
    ASSERT_EQ(CreatePushButtonControl(ref, &bounds, CFSTR("OK"), &button), noErr);

    struct Case {
        uint32_t eventClass, kind;
        ControlRef control;
        std::vector<std::string> calls;
    };
    // A control hit that carries no control must call nothing, although both handlers are
    // registered for that kind of event.
    const Case cases[] = {
        // Both groups take control hits and bounds changes: each handler passes the event
        // on to the other before it acts.
        {kEventClassControl, kEventControlHit, button, {"NewHandleClick", "NewHandleClick"}},
        {kEventClassControl, kEventControlHit, nullptr, {}},
        {kEventClassWindow, kEventWindowBoundsChanged, nullptr, {"RespondToLiveResize", "RespondToLiveResize"}},
        {kEventClassWindow, kEventWindowGetMinimumSize, nullptr, {"GetMinimumWindowSize"}},
        {kEventClassWindow, kEventWindowDrawerClosed, nullptr, {"TheDrawerhasClosed(this)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each case starts with an empty list, so a call left from the one before cannot satisfy
        // or spoil its comparison.
        window.calls.clear();
        Send(ref, c.eventClass, c.kind, c.control);
        EXPECT_EQ(window.calls, c.calls);
    }
    // Handled or not as the routine answers.
    window.calls.clear();
    // The base routine answers that it did not handle the event even when given no event at all.
    EXPECT_EQ(window.RespondToWindowGenericCarbonEvent(nullptr, nullptr), eventNotHandledErr);
}

TEST_F(WindowEventHandlers, ACloseRequestWithUnsavedChangesIsRefused)
{
    const bool display = TestDisplayAvailable();
    if (display) ResetPlatformForTest();
    TestDocumentWindow window;
    WindowRef ref = window.GetWindowPtr();
    ASSERT_NE(ref, nullptr);
    window.BXInstallWindowEventHandler(kBxBoundsCloseAndHit);
    // This flag decides the outcome: while it is 1 the close request is refused, and once it is
    // set to 0 below the same request closes the window.
    window.SetWindowHasUnsavedChanges(1);

    // The user closes the window: on a display through its title-bar button.
    if (display && GetWindowGtkWindow(ref)) {
        ShowWindow(ref);
        gtk_window_close(GTK_WINDOW(GetWindowGtkWindow(ref)));
        PumpFor(50);
    } else {
        // noErr means the handler took the event, and that is what keeps the standard handler from
        // closing the window. Without a display there is no title-bar button, so the event is sent
        // directly.
        EXPECT_EQ(Send(ref, kEventClassWindow, kEventWindowClose), noErr);
    }
    EXPECT_TRUE(IsValidWindowPtr(ref));
    // One entry shows that the window was asked a single time for the request.
    EXPECT_EQ(window.calls, std::vector<std::string>{"OKToClose"});

    // Saved, the standard handler closes it.
    window.SetWindowHasUnsavedChanges(0);
    Send(ref, kEventClassWindow, kEventWindowClose);
    // The window is gone by now, so its old reference serves here for nothing but the validity
    // check.
    EXPECT_FALSE(IsValidWindowPtr(ref));
}

TEST_F(WindowEventHandlers, TheControlHandlerGoesToTheControlsClickOnlyForTrackingAndDrags)
{
    // The override answers noErr, so that status coming back from the control's target shows that
    // the event arrived here.
    struct ControlWindow : TestDocumentWindow {
        OSStatus NewHandleControlSpecificClick(ControlRef, EventHandlerCallRef, EventRef) override
        {
            calls.push_back("NewHandleControlSpecificClick");
            return noErr;
        }
    } window;
    Rect bounds = {10, 10, 30, 90};
    ControlRef button = nullptr;
    ASSERT_EQ(CreatePushButtonControl(window.GetWindowPtr(), &bounds, CFSTR("OK"), &button), noErr);
    window.BXInstallControlEventHandler(kBxControlTrackAndDrag, button);
    // A group meant for windows should add nothing to a control, so the three events below still
    // give exactly three calls.
    window.BXInstallControlEventHandler(kBxFloatingPaletteEvents, button);   // not a control group

    for (uint32_t kind : {kEventControlTrack, kEventControlDragEnter, kEventControlDragReceive}) {
        EventRef event = nullptr;
        CreateEvent(nullptr, kEventClassControl, kind, 0, 0, &event);
        SetEventParameter(event, kEventParamDirectObject, typeControlRef, sizeof button, &button);
        EXPECT_EQ(SendEventToEventTarget(event, GetControlEventTarget(button)), noErr);
        ReleaseEvent(event);
    }
    EXPECT_EQ(window.calls.size(), 3u);
    BaseWindow plain;
    // The base class leaves the event unhandled; a window that wants tracking or drags has to
    // override this method.
    EXPECT_EQ(plain.NewHandleControlSpecificClick(button, nullptr, nullptr), eventNotHandledErr);
}

TEST_F(WindowEventHandlers, KeysOfAFocusedDataBrowserAreRoutedByKind)
{
    struct BrowserWindow : TestDocumentWindow {
        std::u16string text;
        // Starts at -1, a length no real text has, so a missing call cannot look like an empty
        // text.
        long bytes = -1;
        OSStatus TheFollowingUnicodeWasPreparedForTheDataBrowser(ControlRef, unsigned short* t, long n) override
        {
            calls.push_back("Unicode");
            // The length arrives in bytes while UTF-16 units take two each, so it is halved: the
            // letter "a" comes as 2 bytes and makes one unit.
            text.assign(reinterpret_cast<const char16_t*>(t), static_cast<size_t>(n / 2));
            bytes = n;
            return noErr;
        }
        OSStatus NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef, EventHandlerCallRef, EventRef,
                                                             unsigned long key) override
        {
            calls.push_back("Navigation " + std::to_string(key));
            return noErr;
        }
    } window;
    Rect bounds = {10, 10, 100, 200};
    ControlRef browser = nullptr;
    ASSERT_EQ(CreateDataBrowserControl(window.GetWindowPtr(), &bounds, 'lstv', &browser), noErr);

    KeyTextEvent letter(0, u"a");
    EXPECT_EQ(window.ServicekEventTextInputUnicodeForKeyEventForControl(browser, nullptr, letter), noErr);
    EXPECT_EQ(window.text, u"a");
    EXPECT_EQ(window.bytes, 2);
    // Delete and the down arrow both carry a control character as text, yet they must go to
    // navigation with their key codes, 51 and 125, and not be typed as Unicode.
    KeyTextEvent remove(51, u"\x08");
    EXPECT_EQ(window.ServicekEventTextInputUnicodeForKeyEventForControl(browser, nullptr, remove), noErr);
    KeyTextEvent down(125, u"\x1f");
    window.ServicekEventTextInputUnicodeForKeyEventForControl(browser, nullptr, down);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"Unicode", "Navigation 51", "Navigation 125"}));
}

TEST_F(WindowEventHandlers, AnEditFieldDropsKeysItsWindowRefusesAndReportsAcceptedOnes)
{
    struct EditWindow : TestDocumentWindow {
        // Set to 0 by the test to make the window refuse a key.
        int letThrough = 1;
        int CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef, EventHandlerCallRef, EventRef) override
        {
            calls.push_back("CanWeLet");
            return letThrough;
        }
        void KeyAcceptedIntoControl(ControlRef, EventHandlerCallRef, EventRef) override
        {
            calls.push_back("KeyAccepted");
        }
        OSStatus NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef, EventHandlerCallRef, EventRef,
                                                             unsigned long key) override
        {
            calls.push_back("Navigation " + std::to_string(key));
            return noErr;
        }
    } window;
    Rect bounds = {10, 10, 30, 150};
    ControlRef field = nullptr;
    ASSERT_EQ(window.CreateUTF8EdititControl(const_cast<char*>("12"), &bounds, &field, 0), noErr);
    ASSERT_NE(field, nullptr);
    // The field is given the keyboard focus before keys are sent to it, as it would have when a
    // user types.
    SetKeyboardFocus(window.GetWindowPtr(), field, kControlFocusNextPart);

    // Through the handler the field was given: Tab moves on, a refused key is dropped.
    KeyTextEvent tab(48, u"\t");
    // Tab goes straight to navigation: the recorded calls show no CanWeLet question for it.
    EXPECT_EQ(SendEventToEventTarget(tab, GetControlEventTarget(field)), noErr);
    window.letThrough = 0;
    KeyTextEvent letter(0, u"x");
    // A refused key still gives noErr. The event counts as handled, so no later handler types the
    // letter, and the missing KeyAccepted entry shows that it was not reported as accepted.
    EXPECT_EQ(SendEventToEventTarget(letter, GetControlEventTarget(field)), noErr);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"Navigation 48", "CanWeLet"}));
}

TEST_F(WindowEventHandlers, TheHelpKeyIsTakenOnlyWithoutTheCommandKey)
{
    BaseWindow window;
    // Stands in for the user guide while the test runs, since the Help key is expected to be
    // taken.
    ScopedUserGuideAnswers guide;
    KeyTextEvent help(114, u"");
    EXPECT_EQ(window.HandleNewKeyPressedBase(nullptr, help), noErr);
    KeyTextEvent commandHelp(114, u"", cmdKey);
    // With the Command key held, the same key code 114 is left unhandled, so other handlers can
    // still act on the combination.
    EXPECT_EQ(window.HandleNewKeyPressedBase(nullptr, commandHelp), eventNotHandledErr);
    KeyTextEvent letter(0, u"a");
    EXPECT_EQ(window.HandleNewKeyPressedBase(nullptr, letter), eventNotHandledErr);
}

TEST_F(WindowEventHandlers, AHelpTagShowsOnlyAfterTheMouseRestsAndWhileTagsAreOn)
{
    TestDocumentWindow window;
    WindowRef ref = window.GetWindowPtr();
    ShowWindow(ref);
    auto* hot = new RectStack;
    Rect first = {10, 10, 40, 60}, second = {50, 10, 80, 60};
    hot->Push(&first);
    hot->Push(&second);
    // The number 80 is the base for tag numbers. A rectangle's tag is the base plus its place
    // counted from 0, so the second one pushed has tag 81.
    window.SetHelpTagRectangles(hot, 80);
    Rect content;
    GetWindowBounds(ref, kWindowContentRgn, &content);
    auto moveTo = [&](Point local) {
        // The global mouse position is the content's corner plus the local point. Both are kept in
        // step, because the window is told the local point while the mouse itself is placed on the
        // screen.
        MoveMouseTo(Point{static_cast<int16_t>(content.top + local.v), static_cast<int16_t>(content.left + local.h)});
        window.HandleMouseMovedHelpTagsForWindow(local);
    };

    moveTo(Point{60, 20});   // in the second rectangle
    EXPECT_TRUE(window.IsHelpTagPending());
    // Time moves by hand: after 20 ticks the tag must still wait, and after 15 more, 35 in all, it
    // must show. Idle handling has to run after each advance, since the clock alone shows nothing.
    AdvanceFakeTicks(20);
    window.HandleHelpTagsOnIdle();
    // The value -1 means that no tag is shown.
    EXPECT_EQ(window.GetShownHelpTag(), -1);   // not rested long enough
    AdvanceFakeTicks(15);
    window.HandleHelpTagsOnIdle();
    EXPECT_EQ(window.GetShownHelpTag(), 81);
    EXPECT_FALSE(window.IsHelpTagPending());
    // The tag stands just below its rectangle, where that lies on the screen.
    Rect frame;
    ASSERT_TRUE(GetDisplayedHelpTag(&frame, nullptr));
    EXPECT_EQ(frame.left, content.left + second.left);
    EXPECT_GE(frame.top, content.top + second.bottom);
    EXPECT_LT(frame.top, content.top + second.bottom + 20);

    // Moving more than 8 pixels away hides it.
    moveTo(Point{60, 20});
    // The move is 10 pixels down and 20 across but stays inside the second rectangle, so the tag
    // hides because of the distance and not because the mouse left its area.
    moveTo(Point{70, 40});
    EXPECT_EQ(window.GetShownHelpTag(), -1);

    // With help tags off nothing is watched.
    window.HidetheHelpTagOnDeActivateOrDestruction();
    TheApplicationNamesAndClicks()->SetHelpTagsOn(0);
    // This point lies in the first rectangle, so with tags on it would start a wait; the check
    // therefore proves that the setting stops it.
    moveTo(Point{20, 20});
    EXPECT_FALSE(window.IsHelpTagPending());
    TheApplicationNamesAndClicks()->SetHelpTagsOn(1);
}

TEST(WindowCollapse, ACollapsedDocumentWindowIsDeactivatedAndADialogIsNot)
{
    ResetPlatformForTest();
    ScopedWindowResources resources;
    // Differs from the document window in this one answer alone, so a different outcome below can
    // come from nothing else.
    struct Dialog : TestDocumentWindow {
        int AreYouADialogWindow() override { return 1; }
    };
    {
        // The inner block destroys both windows before the platform is reset at the end of the
        // test.
        TestDocumentWindow document;
        Dialog dialog;
        ShowWindow(document.GetWindowPtr());
        ShowWindow(dialog.GetWindowPtr());
        CollapseWindow(document.GetWindowPtr(), true);
        CollapseWindow(dialog.GetWindowPtr(), true);
        EXPECT_TRUE(IsWindowCollapsed(document.GetWindowPtr()));
        // The exact list also shows that showing the window recorded nothing, so the single
        // Deactivate comes from collapsing it.
        EXPECT_EQ(document.calls, std::vector<std::string>{"Deactivate"});
        EXPECT_TRUE(dialog.calls.empty());
    }
    ResetPlatformForTest();
}

} // namespace
