// Closing windows, quitting and process events on the virtual X server, with probe windows
// whose objects record what reaches them: a window closes only when its object agrees,
// a window not ours is left alone, quitting deletes every object, suspend and resume
// deactivate and activate the front object, and mouse moves reach it.
#include "app/application/GlobalApplicationClass.h"
#include "app/loop/EventLoop.h"
#include "app/main/Startup.h"
#include "app/window/BaseWindow.h"

#include "foundation/globals/GlobalFlags.h"
#include "model/view/DataView.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// An object over a plain platform window marked as ours, as a window class would make it.
class ProbeWindow : public BaseWindow {
public:
    ProbeWindow(int agreesToClose, int* deleted, std::string* log, WindowAttributes attributes = 0)
        : agrees(agreesToClose), deletedFlag(deleted), calls(log)
    {
        Rect bounds = {100, 100, 200, 300};
        if (CreateNewWindow(6, attributes, &bounds, &window) == noErr && window) {
            SetWindowKind(window, 2000);
            SetWRefCon(window, reinterpret_cast<SRefCon>(this));
            ShowWindow(window);
        }
    }
    ~ProbeWindow() override
    {
        if (window) DisposeWindow(window);
        if (deletedFlag) *deletedFlag = 1;
    }
    int OKToCloseTheWindow() override { return agrees; }
    void Activate(EventRecord&) override { *calls += "Activate;"; }
    void Deactivate(EventRecord&) override { *calls += "Deactivate;"; }
    void MouseMoved(EventRecord&) override { *calls += "MouseMoved;"; }

    using BaseWindow::platformWindow;
    WindowRef window = nullptr;
    int agrees;
    int* deletedFlag;
    std::string* calls;
};

class CloseAndEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
        ResetPlatformForTest();
        ASSERT_TRUE(CreateTheGlobalFlagRecords());
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        app = TheGlobalApplicationClass;
    }
    void TearDown() override
    {
        DisposeTheHeadlessApplicationObject();
        ResetPlatformForTest();
    }
    GlobalApplicationClass* app = nullptr;
};

// A probe that agrees to close, with a close box and the standard handler, once its window
// shows (a probe without a window comes back as it is).
ProbeWindow* NewShownClosableProbe(int* gone, std::string* calls)
{
    auto* probe = new ProbeWindow(1, gone, calls, kWindowCloseBoxAttribute | kWindowStandardHandlerAttribute);
    if (probe->window)
        PumpUntil([](void* w) { return IsWindowVisible(static_cast<WindowRef>(w)) != 0; }, probe->window, 2000);
    return probe;
}

// The window manager's close button pressed on the window, and the main loop served for up
// to that many turns or until the object has gone.
void CloseThroughTheWindowManager(WindowRef window, const int* gone, int turns)
{
    FlushEvents(everyEvent, 0);
    gtk_window_close(GTK_WINDOW(GetWindowGtkWindow(window)));
    for (int i = 0; i < turns && !*gone; ++i) {
        EventRecord e{};
        if (WaitNextEvent(everyEvent, &e, 1, nullptr)) DispatchMainLoopEvent(&e);
    }
}

} // namespace

TEST_F(CloseAndEvents, AWindowClosesOnlyWhenItsObjectAgrees)
{
    std::string calls;
    int refusedGone = 0, agreedGone = 0;
    auto* refusing = new ProbeWindow(0, &refusedGone, &calls);
    auto* agreeing = new ProbeWindow(1, &agreedGone, &calls);
    ASSERT_NE(refusing->window, nullptr);
    ASSERT_NE(agreeing->window, nullptr);

    EXPECT_FALSE(app->CloseAnyWindow(refusing->window));
    EXPECT_EQ(refusedGone, 0);
    EXPECT_TRUE(app->CloseAnyWindow(agreeing->window));
    EXPECT_EQ(agreedGone, 1);
    EXPECT_FALSE(app->CloseAnyWindow(nullptr));

    // A window that is not ours is left alone and counts as handled; one of ours without
    // an object goes.
    Rect bounds = {10, 10, 60, 60};
    WindowRef foreign = nullptr, orphan = nullptr;
    ASSERT_EQ(CreateNewWindow(6, 0, &bounds, &foreign), noErr);
    SetWindowKind(foreign, kForeignWindowKind);
    EXPECT_TRUE(app->CloseAnyWindow(foreign));
    EXPECT_TRUE(IsValidWindowPtr(foreign));
    ASSERT_EQ(CreateNewWindow(6, 0, &bounds, &orphan), noErr);
    EXPECT_TRUE(app->CloseAnyWindow(orphan));
    EXPECT_FALSE(IsValidWindowPtr(orphan));
    DisposeWindow(foreign);
    delete refusing;
}

// A window closed while it is the active one is deactivated before its object goes, as a
// window leaving the front is: no deactivate event reaches a window whose object is gone, so
// the menu items it had enabled stayed enabled under the window that came forward. A window
// already in the back is not deactivated again, and one that refuses to close stays active.
TEST_F(CloseAndEvents, AWindowClosedWhileActiveIsDeactivatedBeforeItGoes)
{
    struct Case {
        bool active;
        int agrees;
        const char* calls;
    };
    for (const Case& c : {Case{true, 1, "Deactivate;gone;"}, Case{false, 1, "gone;"}, Case{true, 0, ""}}) {
        SCOPED_TRACE(std::string(c.active ? "active" : "inactive") + (c.agrees ? ", agrees" : ", refuses"));
        struct ActiveProbe : ProbeWindow {
            using ProbeWindow::ProbeWindow;
            ~ActiveProbe() override { *calls += "gone;"; }
            void TakeTheFront(bool front) { windowIsActive = front ? 1 : 0; }
            void Deactivate(EventRecord& event) override
            {
                ProbeWindow::Deactivate(event);
                windowIsActive = 0;
            }
        };
        std::string calls;
        int gone = 0;
        auto* probe = new ActiveProbe(c.agrees, &gone, &calls);
        ASSERT_NE(probe->window, nullptr);
        probe->TakeTheFront(c.active);
        EXPECT_EQ(app->CloseAnyWindow(probe->window), c.agrees);
        EXPECT_EQ(calls, c.calls);
        if (!c.agrees) {
            EXPECT_EQ(probe->IsWindowActive(), 1);
            delete probe;
        }
    }
}

// The window manager's close button closes a window as its close box does: its object is
// asked and goes with the window, so nothing is left behind that keeps the program from
// quitting or a window from opening again. So too where the window's close box cannot be
// clicked: under a floating window, or the window hidden. There the close went to the
// standard handler, which disposed of the window alone; the object lived on, registered,
// and the quit, which reaches objects through their windows, never deleted it.
TEST_F(CloseAndEvents, TheWindowManagersCloseButtonClosesTheWindowThroughItsObject)
{
    enum Box { kFree, kUnderAFloatingWindow, kHidden };
    for (Box box : {kFree, kUnderAFloatingWindow, kHidden}) {
        SCOPED_TRACE(box);
        std::string calls;
        int gone = 0;
        auto* probe = NewShownClosableProbe(&gone, &calls);
        ASSERT_NE(probe->window, nullptr);
        WindowRef window = probe->window;
        WindowRef floating = nullptr;
        if (box == kUnderAFloatingWindow) {
            const Rect over = {40, 40, 160, 400};   // the probe's title bar and more
            ASSERT_EQ(CreateNewWindow(kFloatingWindowClass, 0, &over, &floating), noErr);
            ShowWindow(floating);
            PumpUntil([](void* w) { return IsWindowVisible(static_cast<WindowRef>(w)) != 0; }, floating, 2000);
            WindowRef hit = nullptr;
            FindWindow(Point{90, 114}, &hit);
            ASSERT_EQ(hit, floating) << "the floating window must cover the close box";
        } else if (box == kHidden) {
            HideWindow(window);
        }
        CloseThroughTheWindowManager(window, &gone, 300);
        EXPECT_EQ(gone, 1) << "the window went and its object stayed, or neither went";
        if (!gone) {
            EXPECT_TRUE(IsValidWindowPtr(window)) << "the window was disposed of under its object";
            delete probe;
        }
        if (floating) DisposeWindow(floating);
    }
    EXPECT_TRUE(app->TryToCloseDownTheApplication());
    gQuit = 0;
}

// While a window may not go, the window manager's close leaves it; once it may, the same
// close goes through. Behind a movable modal dialog a window keeps its close box, as it keeps
// its content: a source chooser holds the windows it lists, and one closed behind it was read
// again, deleted, at the chooser's next redraw. While a window asks what to do with its file
// its close box is taken away: the close went to the standard handler, which disposed of the
// window under its object and left the object, still registered, where the quit, which
// reaches objects through their windows, never found it.
TEST_F(CloseAndEvents, WhileAWindowMayNotGoTheCloseButtonLeavesIt)
{
    enum State { kBehindAMovableModalDialog, kAskingWhatToDoWithItsFile };
    for (State state : {kBehindAMovableModalDialog, kAskingWhatToDoWithItsFile}) {
        SCOPED_TRACE(state);
        std::string calls;
        int gone = 0;
        auto* probe = NewShownClosableProbe(&gone, &calls);
        ASSERT_NE(probe->window, nullptr);
        WindowRef window = probe->window;
        auto enterOrLeave = [&](bool enter) {
            if (state == kBehindAMovableModalDialog) {
                enter ? app->AMovableModalDialogHasComeToFront() : app->AMovableModalDialogIsClosingDown();
                return;
            }
            // The state changes the object's own window.
            probe->platformWindow = window;
            enter ? probe->SetApplicationInModalWhatToDoState() : probe->ReleaseApplicationInModalWhatToDoState();
            probe->platformWindow = nullptr;
        };
        enterOrLeave(true);
        CloseThroughTheWindowManager(window, &gone, 60);
        EXPECT_EQ(gone, 0);
        ASSERT_TRUE(IsValidWindowPtr(window)) << "the window was disposed of under its object";
        enterOrLeave(false);
        CloseThroughTheWindowManager(window, &gone, 300);
        EXPECT_EQ(gone, 1);
        if (!gone) delete probe;
    }
}

TEST_F(CloseAndEvents, QuittingDeletesEveryWindowObject)
{
    std::string calls;
    int gone[3] = {0, 0, 0};
    new ProbeWindow(1, &gone[0], &calls);
    new ProbeWindow(0, &gone[1], &calls); // nothing is unsaved as far as the registry knows
    new ProbeWindow(1, &gone[2], &calls);
    EXPECT_TRUE(app->TryToCloseDownTheApplication());
    EXPECT_EQ(gone[0] + gone[1] + gone[2], 3);
    EXPECT_EQ(app->IsQuitInProgress(), 1);
    EXPECT_EQ(gQuit, 1);
    gQuit = 0;
}

TEST_F(CloseAndEvents, SuspendResumeAndMouseMovesReachTheFrontObject)
{
    std::string calls;
    int gone = 0;
    auto* front = new ProbeWindow(1, &gone, &calls);
    ASSERT_NE(front->window, nullptr);
    SelectWindow(front->window);
    ASSERT_EQ(FrontNonFloatingWindow(), front->window);

    EventRecord event = {};
    event.what = osEvt;
    event.message = (uintptr_t)suspendResumeMessage << 24; // suspend
    app->HandleOSEvent(&event);
    EXPECT_EQ(app->IsTheApplicationInBackground(), 1);
    event.message = ((uintptr_t)suspendResumeMessage << 24) | resumeFlag;
    app->HandleOSEvent(&event);
    EXPECT_EQ(app->IsTheApplicationInBackground(), 0);
    event.message = (uintptr_t)mouseMovedMessage << 24;
    app->HandleOSEvent(&event);
    EXPECT_EQ(calls, "Deactivate;Activate;MouseMoved;");
    app->HandleOSEvent(nullptr);
    delete front;
}

// A window taken down while it has the mouse moves lets go of them without serving the
// toolkit's events: they would reach its half-gone widgets.
TEST_F(CloseAndEvents, AClosingWindowLetsGoOfTheMouseMovesWithoutServingEvents)
{
    std::string calls;
    int gone = 0;
    auto* probe = new ProbeWindow(1, &gone, &calls);
    ASSERT_NE(probe->window, nullptr);
    auto* view = new BXVirtualDataBase();
    app->RegisterVirtualDataBaseUser(probe, view);
    app->LetTheGlobalApplicationHandleTheMouseMoveEvent(probe, 0);
    ASSERT_EQ(app->GetTheMouseMovedWindow(), probe);

    bool served = false;
    const guint idle = g_idle_add(
        [](gpointer flag) {
            *static_cast<bool*>(flag) = true;
            return G_SOURCE_REMOVE;
        },
        &served);
    app->UnRegisterVirtualDataBaseUser(probe, view);
    EXPECT_FALSE(served);
    EXPECT_EQ(app->GetTheMouseMovedWindow(), nullptr);
    if (!served) g_source_remove(idle);
    delete view;
    delete probe;
}
