// A pop-up picker in its modal loop until the user chooses or leaves it, the classic
// event defaults it relies on, and a drop onto a window with drop handlers.
#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/BaseWindow.h"
#include "app/window/tests/WindowTestSupport.h"
#include "platform/events/Timers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace window_tests;

// A picker window of type 4: ends its loop on a click outside its content and on Escape,
// as the pickers of the system do.
class PickerWindow : public BaseWindow {
public:
    // Rect fields run top, left, bottom, right, so the content is 60 pixels high and 100 wide with
    // its left edge at 600. If the window cannot be made the constructor returns before any
    // set-up, which is why the first test asserts that GetWindowPtr is not null.
    PickerWindow()
    {
        Rect bounds = {200, 600, 260, 700};
        if (CreateNewWindow(kPlainWindowClass, 0, &bounds, &platformWindow) != noErr) return;
        windowPort = GetWindowPort(platformWindow);
        SetWindowKind(platformWindow, kBaseWindowKind);
        // The reference constant ties the platform window back to this object, and it is set
        // before ShowWindow so that the link already exists when the window appears.
        SetWRefCon(platformWindow, reinterpret_cast<SRefCon>(this));
        ShowWindow(platformWindow);
        SetWindowType(kWindowTypePicker);
    }
    std::vector<std::string> calls;
    // The click, key and draw overrides record their name without calling the base class, so the
    // tests compare the routing of events alone. Activate and Deactivate do call it, because
    // IsWindowActive is read afterwards.
    void HandleClick(EventRecord&) override { calls.push_back("HandleClick"); }
    void HandleOutsideContentClick(EventRecord&) override
    {
        calls.push_back("HandleOutsideContentClick");
        EndModalLoop();
    }
    void HandleKeyDown(EventRecord& event) override
    {
        calls.push_back("HandleKeyDown");
        // The low byte of the message holds the character, and 27 is Escape. Another key is
        // recorded but leaves the loop running.
        if ((event.message & charCodeMask) == 27) EndModalLoop();
    }
    void Activate(EventRecord& event) override
    {
        calls.push_back("Activate");
        BaseWindow::Activate(event);
    }
    void Deactivate(EventRecord& event) override
    {
        calls.push_back("Deactivate");
        BaseWindow::Deactivate(event);
    }
    void Draw() override { calls.push_back("Draw"); }
};

// Ends a loop that the picker failed to end, so a broken picker fails instead of hanging.
void GiveUp(EventLoopTimerRef, void* data)
{
    auto* picker = static_cast<PickerWindow*>(data);
    // The extra entry makes the exact comparison of the call list fail, so a loop ended by the
    // timer cannot pass for one the picker ended.
    picker->calls.push_back("timed out");
    picker->EndModalLoop();
}

class PickerLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp here, before the application object exists, yet TearDown
        // still runs; hence its check of the global pointer before disposing.
        if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
        ResetPlatformForTest();
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    }
    void TearDown() override
    {
        if (TheGlobalApplicationClass) DisposeTheHeadlessApplicationObject();
        ResetPlatformForTest();
    }
    // Runs the picker's loop with a time limit of a few seconds.
    static void Run(PickerWindow* picker)
    {
        EventLoopTimerRef timer = nullptr;
        // An interval of 0 makes the timer fire once, five seconds after it is installed. It has
        // to be installed before the modal call, which does not return until the loop ends.
        InstallEventLoopTimer(GetMainEventLoop(), 5.0, 0, NewEventLoopTimerUPP(GiveUp), picker, &timer);
        picker->ModalMainEventLoop();
        // The timer holds a bare pointer to a picker on the test's stack, so it must be gone
        // before the picker is.
        RemoveEventLoopTimer(timer);
    }
    // Drops what showing the windows queued; updates are made from the windows' invalid
    // regions, so they are cleared rather than taken.
    static void DrainQueue()
    {
        EventRecord event;
        while (GetNextEvent(everyEvent & ~updateMask, &event)) {}
        while (WindowRef window = PlatformNextWindowNeedingUpdate()) {
            // The BeginUpdate and EndUpdate pair empties the window's invalid region. Without it
            // the same window would be found again and this loop would not finish.
            BeginUpdate(window);
            EndUpdate(window);
        }
    }
    ScopedWindowResources resources;
};

TEST_F(PickerLoop, AClickOutsideThePickerEndsItsLoop)
{
    TestDocumentWindow document;
    ShowWindow(document.GetWindowPtr());
    PickerWindow picker;
    ASSERT_NE(picker.GetWindowPtr(), nullptr);
    // Quit is expected to be disabled as soon as the picker is made, before its loop has run.
    EXPECT_TRUE(TheApplicationCommands()->IsQuitMenuDisabled());
    PumpFor(50);
    DrainQueue();

    // Point takes the vertical value first. The click is posted before Run, so it already waits in
    // the queue when the loop starts.
    PostMouseDown(document.GetWindowPtr(), Point{40, 40}, 0);
    Run(&picker);
    EXPECT_FALSE(picker.IsInModalLoop());
    // The comparison is exact: a stray Draw, a second click or a time-out entry would each fail
    // it.
    EXPECT_EQ(picker.calls, std::vector<std::string>{"HandleOutsideContentClick"});
    EXPECT_NE(TheApplicationNamesAndClicks()->WhenDidMouseGoDown(), 0u);
}

TEST_F(PickerLoop, EscapeEndsTheLoopAndOtherTitleBarsAreIgnored)
{
    TestDocumentWindow document;
    ShowWindow(document.GetWindowPtr());
    PickerWindow picker;
    PumpFor(50);
    DrainQueue();

    PostMouseDown(document.GetWindowPtr(), Point{-5, 60}, 0);   // the document's title bar
    PostMouseDown(picker.GetWindowPtr(), Point{10, 10}, 0);     // the picker's own content
    PostKey(53, 27, 0);
    Run(&picker);
    EXPECT_FALSE(picker.IsInModalLoop());
    // Three events were posted but two calls are expected, in posting order. The title-bar click
    // leaves no trace, and it does not end the loop either, or the later events would go
    // unrecorded.
    EXPECT_EQ(picker.calls, (std::vector<std::string>{"HandleClick", "HandleKeyDown"}));
}

TEST_F(PickerLoop, ActivateEventsFollowTheirFlagAndBlockedUpdatesStayPending)
{
    PickerWindow picker;
    DrainQueue();
    EventRecord event = {};
    event.what = activateEvt;
    event.message = reinterpret_cast<uintptr_t>(picker.GetWindowPtr());
    event.window = picker.GetWindowPtr();
    event.modifiers = 0;
    // The event is handed over directly, without a loop, so its fields alone decide the outcome.
    // Modifiers of 0 lack activeFlag and mean Deactivate; the same event with the flag set means
    // Activate.
    picker.HandleModalEvent(&event);
    event.modifiers = activeFlag;
    picker.HandleModalEvent(&event);
    EXPECT_EQ(picker.calls, (std::vector<std::string>{"Deactivate", "Activate"}));
    EXPECT_TRUE(picker.IsWindowActive());

    picker.calls.clear();
    picker.BlockAnyUpdateOrDraw(1);
    picker.InvalidateDrawingArea();
    event.what = updateEvt;
    picker.HandleModalEvent(&event);
    EXPECT_TRUE(picker.calls.empty());
    // A blocked update must neither draw nor clear the invalid region. Were the region cleared,
    // the area would stay undrawn after the block is lifted, and the second delivery of this event
    // would have nothing to show.
    EXPECT_TRUE(WindowHasPendingUpdate(picker.GetWindowPtr()));
    picker.BlockAnyUpdateOrDraw(0);
    picker.HandleModalEvent(&event);
    EXPECT_EQ(picker.calls, std::vector<std::string>{"Draw"});
    EXPECT_FALSE(WindowHasPendingUpdate(picker.GetWindowPtr()));
}

TEST_F(PickerLoop, AnUpdateOfAnotherWindowDrawsThatWindow)
{
    TestDocumentWindow document;
    ShowWindow(document.GetWindowPtr());
    PickerWindow picker;
    DrainQueue();
    document.InvalidateDrawingArea();
    EventRecord event = {};
    event.what = updateEvt;
    event.message = reinterpret_cast<uintptr_t>(document.GetWindowPtr());
    event.window = document.GetWindowPtr();
    picker.HandleModalEvent(&event);
    // The picker handles the event but must not draw itself: the window named in the event is the
    // one whose Draw runs and whose pending update is cleared.
    EXPECT_TRUE(picker.calls.empty());
    EXPECT_EQ(document.calls, std::vector<std::string>{"Draw"});
    EXPECT_FALSE(WindowHasPendingUpdate(document.GetWindowPtr()));
}

class DropWindows : public ::testing::Test {
protected:
    void SetUp() override { ResetPlatformForTest(); }
    void TearDown() override { ResetPlatformForTest(); }
    ScopedWindowResources resources;
};

TEST_F(DropWindows, ADropReachesTheReceiveOperationOnlyWhileTheHandlersAreInstalled)
{
    TestDocumentWindow window;
    WindowRef ref = window.GetWindowPtr();
    ASSERT_NE(ref, nullptr);
    ShowWindow(ref);
    const std::vector<std::pair<std::string, std::string>> text = {{"text/plain;charset=utf-8", "12.5\t3"}};

    // Before any handlers are installed the drop is refused with an error and the window hears
    // nothing, the same outcome expected again after they are removed.
    EXPECT_EQ(PlatformDeliverDrop(ref, Point{50, 50}, text), dragNotAcceptedErr);
    EXPECT_TRUE(window.calls.empty());

    ASSERT_EQ(window.InstallDragAndDropHandlersForTheWindow(), 1);
    EXPECT_EQ(PlatformDeliverDrop(ref, Point{50, 50}, text), noErr);
    EXPECT_EQ(window.calls, std::vector<std::string>{"RespondToMyDragReceiveHandler"});
    EXPECT_TRUE(window.InsideDrawingArea(Point{50, 50}));
    EXPECT_FALSE(window.InsideDrawingArea(Point{0, 50}));

    // Installing again replaces the handlers rather than doubling them.
    ASSERT_EQ(window.InstallDragAndDropHandlersForTheWindow(), 1);
    // Cleared after the second installation, so the count of 1 belongs to the next drop alone;
    // handlers installed twice would give 2.
    window.calls.clear();
    EXPECT_EQ(PlatformDeliverDrop(ref, Point{50, 50}, text), noErr);
    EXPECT_EQ(window.calls.size(), 1u);

    EXPECT_EQ(window.RemoveDragAndDropHandlersForTheWindow(), 1);
    window.calls.clear();
    EXPECT_EQ(PlatformDeliverDrop(ref, Point{50, 50}, text), dragNotAcceptedErr);
    EXPECT_TRUE(window.calls.empty());
    // Removing handlers that are already gone still answers 1, so a caller may remove them without
    // tracking whether they are installed.
    EXPECT_EQ(window.RemoveDragAndDropHandlersForTheWindow(), 1);
}

} // namespace
