// The event loop's dispatch tables, the idle tick and the animation timers, headless:
// windows are models the platform's FindWindow finds, each carrying a recording object.
#include "app/application/GlobalApplicationClass.h"
#include "app/loop/EventLoop.h"
#include "app/main/Startup.h"
#include "app/window/BaseWindow.h"
#include "platform/core/Time.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/events/PlatformInit.h"
#include "platform/events/Timers.h"
#include "platform/menus/MenuRenderer.h"
#include "platform/menus/Menus.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

namespace {

// Stands in for a real window: each override just notes its name, so a test can compare which
// window operations an event led to, and in what order. The resize steps are not overridden, so
// the real AnimatedResizeWindow changes the recorded sizes.
class LoopRecordingWindow : public BaseWindow {
public:
    std::vector<std::string> calls;
    void Note(const std::string& call) { calls.push_back(call); }
    std::string Joined() const
    {
        std::string all;
        for (const std::string& call : calls) all += (all.empty() ? "" : ",") + call;
        return all;
    }

    void HandleClick(EventRecord&) override { Note("HandleClick"); }
    void HandleMouseUp(EventRecord&) override { Note("HandleMouseUp"); }
    void HandleKeyDown(EventRecord&) override { Note("HandleKeyDown"); }
    void DoUndoCommand() override { Note("Undo"); }
    void DoCutCommand() override { Note("Cut"); }
    void DoCopyCommand() override { Note("Copy"); }
    void DoPasteCommand() override { Note("Paste"); }
    void DoHomeCommand() override { Note("Home"); }
    void DoPageUpCommand() override { Note("PageUp"); }
    void DoEndCommand() override { Note("End"); }
    void DoPageDownCommand() override { Note("PageDown"); }
    void DoDragClick(EventRecord*) override { Note("DoDragClick"); }
    void GrowTheWindow(Point) override { Note("GrowTheWindow"); }
    void ZoomWindow() override { Note("ZoomWindow"); }
    void ZoomWindowExtras() override { Note("ZoomWindowExtras"); }
    void ClickedInToolbarButton() override { Note("Toolbar"); }
    void Activate(EventRecord&) override { Note("Activate"); }
    void Deactivate(EventRecord&) override { Note("Deactivate"); }
    void Update(EventRecord&) override { Note("Update"); }
    void Idle() override { Note("Idle"); }
    void InvalidateDrawingArea() override { Note("Invalidate"); }
    // The animation timer passes 1 for a tick, StopAnimationTimer passes 0.
    void RespondToAnimationTimer(int on) override { Note(on ? "Tick" : "Stop"); }
    void PostYAnimationActions() override { Note("AnimationDone"); }

    // The resize state the timer reads.
    void SetResize(int32_t yStart, int32_t yTarget, int32_t yStep, int32_t xStart = 0, int32_t xTarget = 0,
                   int32_t xStep = 0)
    {
        // The order is that of the enumeration in WindowResizeSteps.cpp: start, current, step and
        // target of the height, then the same for the width. The current size begins at the start,
        // so SetResize(100, 125, 10) stores 100, 100, 10, 125 and four zeros.
        const int32_t values[8] = {yStart, yStart, yStep, yTarget, xStart, xStart, xStep, xTarget};
        for (int i = 0; i < 8; ++i) animationState[i] = values[i];
    }
    // Indices 1 and 5 are the current height and width in that enumeration and must change with
    // it.
    long CurrentHeight() const { return animationState[1]; }
    long CurrentWidth() const { return animationState[5]; }
};

// A window model at a global place with a recording object behind it, the way the window
// framework marks its windows (kind 2000, the object in the reference constant).
struct PlacedWindow {
    // The window's reference constant points at this member, so a PlacedWindow must stay where it
    // was built; the destructor disposes of the window while the object still exists.
    LoopRecordingWindow object;
    WindowRef window = nullptr;

    PlacedWindow(int16_t left, int16_t top, WindowAttributes attributes = kWindowStandardDocumentAttributes)
    {
        // A Rect is top, left, bottom, right: 100, 100 gives a content area from h 100 to 400 and
        // v 100 to 300.
        Rect bounds = {top, left, static_cast<int16_t>(top + 200), static_cast<int16_t>(left + 300)};
        CreateNewWindow(kDocumentWindowClass, attributes, &bounds, &window);
        SetWindowKind(window, 2000);
        SetWRefCon(window, reinterpret_cast<SRefCon>(&object));
        ShowWindow(window);
        SelectWindow(window);
    }
    ~PlacedWindow()
    {
        if (IsValidWindowPtr(window)) DisposeWindow(window);
    }
    // Turns a place in the content into global coordinates. A Point is built with v first:
    // Global(50, 20) in a window at 100, 100 is v 120, h 150.
    Point Global(int16_t h, int16_t v) const
    {
        Rect bounds;
        GetWindowBounds(window, kWindowContentRgn, &bounds);
        return Point{static_cast<int16_t>(bounds.top + v), static_cast<int16_t>(bounds.left + h)};
    }
};

EventRecord MouseDownAt(Point where)
{
    EventRecord event = {};
    event.what = mouseDown;
    event.where = where;
    event.when = TickCount();
    return event;
}

EventRecord Key(uint32_t keyCode, uint8_t character, EventModifiers modifiers = 0)
{
    EventRecord event = {};
    event.what = keyDown;
    // Key code in the bits from 8 up, character in the low byte: code 8 with 'c' (0x63) gives
    // 0x0863. The code is stored in virtualKey as well.
    event.message = (static_cast<uintptr_t>(keyCode) << 8) | character;
    event.virtualKey = keyCode;
    event.modifiers = modifiers;
    return event;
}

class EventLoopTest : public ::testing::Test {
protected:
    // Platform and menus are reset before the application object is made, so that it starts on an
    // empty platform. The quit flags are cleared because the loop tests end with gQuit set.
    void SetUp() override
    {
        PrepareTestEnvironment();
        ResetPlatformForTest();
        ResetMenusForTesting();
        MenuRendererResetForTesting();
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        gQuit = 0;
        gQuitSessionInProgress = 0;
        AllowHeadlessAnswers();
    }
    void TearDown() override
    {
        DisposeTheHeadlessApplicationObject();
        ResetPlatformForTest();
        ClearModalScripts();
        gQuit = 0;
    }
};

// ---- keys -------------------------------------------------------------------------------------

TEST_F(EventLoopTest, KeyTableReachesTheFrontWindow)
{
    PlacedWindow front(100, 100);
    struct Case {
        uint32_t keyCode;
        uint8_t character;
        const char* expected;
    };
    // The function keys share one character code, so the loop must tell them apart by key code. F5
    // to F11 and Help must not reach the window, while F12 arrives as an ordinary key.
    const Case cases[] = {
        {kVK_F1, kFunctionKeyCharCode, "Undo"},      {kVK_F2, kFunctionKeyCharCode, "Cut"},
        {kVK_F3, kFunctionKeyCharCode, "Copy"},      {kVK_F4, kFunctionKeyCharCode, "Paste"},
        {kVK_F5, kFunctionKeyCharCode, ""},          {kVK_F6, kFunctionKeyCharCode, ""},
        {kVK_F7, kFunctionKeyCharCode, ""},          {kVK_F8, kFunctionKeyCharCode, ""},
        {kVK_F9, kFunctionKeyCharCode, ""},          {kVK_F10, kFunctionKeyCharCode, ""},
        {kVK_F11, kFunctionKeyCharCode, ""},         {kVK_F12, kFunctionKeyCharCode, "HandleKeyDown"},
        {kVK_Help, kHelpCharCode, ""},               {kVK_Home, kHomeCharCode, "Home"},
        {kVK_PageUp, kPageUpCharCode, "PageUp"},     {kVK_End, kEndCharCode, "End"},
        {kVK_PageDown, kPageDownCharCode, "PageDown"}, {0, 'a', "HandleKeyDown"},
        {kVK_Return, kReturnCharCode, "HandleKeyDown"},
    };
    for (const Case& c : cases) {
        front.object.calls.clear();
        EventRecord event = Key(c.keyCode, c.character);
        DispatchMainLoopEvent(&event);
        EXPECT_EQ(front.object.Joined(), c.expected) << "key code " << c.keyCode;
    }
}

TEST_F(EventLoopTest, KeysWithoutAFrontWindowDoNothingButHelp)
{
    // Only the Help key acts; nothing else may reach a window or fail.
    for (uint32_t key : {static_cast<uint32_t>(kVK_Help), static_cast<uint32_t>(kVK_F1),
                         static_cast<uint32_t>(kVK_Home)}) {
        // No window is placed in this test. It passes when each call returns; there is no object
        // whose notes could be compared.
        EventRecord event = Key(key, kFunctionKeyCharCode);
        DispatchMainLoopEvent(&event);
    }
    SUCCEED();
}

TEST_F(EventLoopTest, CommandKeysGoToTheMenusFirst)
{
    PlacedWindow front(100, 100);
    // A menu whose item carries Command-C and the copy command.
    MenuRef menu = nullptr;
    ASSERT_EQ(CreateNewMenu(300, 0, &menu), noErr);
    AppendMenuItemTextWithCFString(menu, PlatformConstantCFString("Copy"), 0, 'Bxco', nullptr);
    // The item carries a capital C and the event below a small one; the two have to match.
    SetItemCmd(menu, 1, 'C');
    InsertMenu(menu, 0);
    EventRecord event = Key(8, 'c', cmdKey);
    DispatchMainLoopEvent(&event);
    // Copy and not HandleKeyDown: the key went through the menu command to the front window.
    EXPECT_EQ(front.object.Joined(), "Copy");

    // A command key with no item bound reaches no window operation.
    front.object.calls.clear();
    event = Key(7, 'x', cmdKey);
    DispatchMainLoopEvent(&event);
    EXPECT_EQ(front.object.Joined(), "");
    DeleteMenu(300);
    DisposeMenu(menu);
}

// ---- mouse ------------------------------------------------------------------------------------

TEST_F(EventLoopTest, MouseDownTableByWindowPart)
{
    // The toolbar button attribute is needed for the Toolbar case; a standard document window has
    // no such button.
    PlacedWindow front(100, 100, kWindowStandardDocumentAttributes | kWindowToolbarButtonAttribute);
    Rect bounds;
    GetWindowBounds(front.window, kWindowContentRgn, &bounds);
    struct Case {
        Point where;
        const char* expected;
        int allowAdjust;
    };
    // With the content at h 100 to 400, v 100 to 300, the title bar points lie at v 95: the drag
    // at h 250, zoom at 152, toolbar at 390. The grow corner is hit at 397, 297, and 5, 5 lies
    // outside the window.
    const Case cases[] = {
        {front.Global(50, 50), "HandleClick", 1},
        {Point{static_cast<int16_t>(bounds.top - 5), static_cast<int16_t>(bounds.left + 150)}, "DoDragClick", 0},
        {Point{static_cast<int16_t>(bounds.bottom - 3), static_cast<int16_t>(bounds.right - 3)}, "GrowTheWindow", 0},
        {Point{static_cast<int16_t>(bounds.top - 5), static_cast<int16_t>(bounds.left + 52)},
         "ZoomWindow,ZoomWindowExtras", 1},
        {Point{static_cast<int16_t>(bounds.top - 5), static_cast<int16_t>(bounds.right - 10)}, "Toolbar", 1},
        {Point{5, 5}, "", 1},
    };
    for (const Case& c : cases) {
        front.object.calls.clear();
        AllowAdjustMenu = 1;
        EventRecord event = MouseDownAt(c.where);
        DispatchMainLoopEvent(&event);
        EXPECT_EQ(front.object.Joined(), c.expected) << c.where.h << "," << c.where.v;
        EXPECT_EQ(AllowAdjustMenu, c.allowAdjust) << c.expected;
    }
}

TEST_F(EventLoopTest, ClicksOnBackgroundWindowsFollowTheMovableModalState)
{
    // The two windows span h 100 to 400 and 600 to 900, so they do not overlap and the click
    // reaches the back one.
    PlacedWindow back(100, 100);
    PlacedWindow front(600, 100);
    ASSERT_EQ(FrontNonFloatingWindow(), front.window);
    EventRecord event = MouseDownAt(back.Global(20, 20));
    DispatchMainLoopEvent(&event);
    EXPECT_EQ(back.object.Joined(), "HandleClick");

    // With a movable modal dialog in front and no preferences window, the click is ignored.
    back.object.calls.clear();
    TheGlobalApplicationClass->AMovableModalDialogHasComeToFront();
    DispatchMainLoopEvent(&event);
    EXPECT_EQ(back.object.Joined(), "");
    // Ended here so that the click on the bare window is not judged under the modal dialog.
    TheGlobalApplicationClass->AMovableModalDialogIsClosingDown();

    // A background window without an object is brought to the front.
    Rect plain = {100, 1000, 300, 1300};
    WindowRef bare = nullptr;
    CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &plain, &bare);
    ShowWindow(bare);
    // Puts the bare window behind, otherwise the check below would hold without the click.
    SelectWindow(front.window);
    event = MouseDownAt(Point{150, 1100});
    DispatchMainLoopEvent(&event);
    EXPECT_EQ(FrontNonFloatingWindow(), bare);
    DisposeWindow(bare);
}

TEST_F(EventLoopTest, MouseUpGoesToTheContentAndStopsMenuAdjustment)
{
    PlacedWindow front(100, 100);
    AllowAdjustMenu = 1;
    EventRecord event = MouseDownAt(front.Global(30, 30));
    event.what = mouseUp;
    DispatchMainLoopEvent(&event);
    EXPECT_EQ(front.object.Joined(), "HandleMouseUp");
    EXPECT_EQ(AllowAdjustMenu, 0);
}

TEST_F(EventLoopTest, ActivateAndUpdateEvents)
{
    PlacedWindow front(100, 100);
    EventRecord event = {};
    event.what = activateEvt;
    event.window = front.window;
    event.message = reinterpret_cast<uintptr_t>(front.window);
    // The active flag tells activation from deactivation; the same record with the flag cleared
    // has to give Deactivate.
    event.modifiers = activeFlag;
    DispatchMainLoopEvent(&event);
    event.modifiers = 0;
    DispatchMainLoopEvent(&event);
    event.what = updateEvt;
    DispatchMainLoopEvent(&event);
    EXPECT_EQ(front.object.Joined(), "Activate,Deactivate,Update");

    // A window that shows nothing is not drawn.
    front.object.calls.clear();
    // An empty visible region stands for a window wholly covered, for which Update must not be
    // called.
    RgnHandle nothing = NewRgn();
    SetPortVisibleRegion(GetWindowPort(front.window), nothing);
    DisposeRgn(nothing);
    DispatchMainLoopEvent(&event);
    EXPECT_EQ(front.object.Joined(), "");
}

// ---- the idle tick --------------------------------------------------------------------------

TEST_F(EventLoopTest, IdleTickServesTheFrontWindowThenTheDelayedRedraw)
{
    UseFakeClock(1000);
    PlacedWindow viewer(100, 100);
    viewer.object.SetWindowType(1);
    // Requested at tick 1000. At 1060 only 60 ticks have passed, one short of the 61 needed; at
    // 1061 the redraw is due.
    TheGlobalApplicationClass->RequestSliderRedrawOnIdle();

    // Too early for the redraw: only the window's own idle work.
    AdvanceFakeTicks(60);
    TheGlobalApplicationClass->RespondToIdleTimer();
    EXPECT_EQ(viewer.object.Joined(), "Idle");

    viewer.object.calls.clear();
    AdvanceFakeTicks(1);
    TheGlobalApplicationClass->RespondToIdleTimer();
    EXPECT_EQ(viewer.object.Joined(), "Idle,Invalidate");

    // The redraw happens once.
    viewer.object.calls.clear();
    AdvanceFakeTicks(100);
    TheGlobalApplicationClass->RespondToIdleTimer();
    EXPECT_EQ(viewer.object.Joined(), "Idle");
}

TEST_F(EventLoopTest, IdleTimerFirstFiresAfterOneSecondThenAtTheCaretInterval)
{
    UseFakeClock(0);
    PlacedWindow front(100, 100);
    ASSERT_TRUE(TheGlobalApplicationClass->InstallTheIdleEventTimer());
    // One second is 60 ticks: nothing at 59, the first Idle at 60, the next after a further
    // GetCaretTime ticks.
    AdvanceFakeTicks(59);
    EXPECT_EQ(front.object.Joined(), "");
    AdvanceFakeTicks(1);
    EXPECT_EQ(front.object.Joined(), "Idle");
    front.object.calls.clear();
    AdvanceFakeTicks(GetCaretTime());
    EXPECT_EQ(front.object.Joined(), "Idle");
    TheGlobalApplicationClass->RemoveTheIdleEventTimer();
    front.object.calls.clear();
    AdvanceFakeTicks(600);
    EXPECT_EQ(front.object.Joined(), "");
}

// ---- animations on the fake clock -----------------------------------------------------------

TEST_F(EventLoopTest, GenericAnimationTicksAndStops)
{
    UseFakeClock(0);
    LoopRecordingWindow window;
    GlobalApplicationClass* app = TheGlobalApplicationClass;

    // Less than a sixtieth: interval 0, one firing.
    app->StartAnimationTimer(&window, 0.01);
    EXPECT_TRUE(app->IsAnAnimationRunning());
    AdvanceFakeTicks(30);
    EXPECT_EQ(window.Joined(), "Tick");
    app->StopAnimationTimer();
    // The stop is reported although the single firing is long past, because the window stays
    // recorded until StopAnimationTimer.
    EXPECT_EQ(window.Joined(), "Tick,Stop");
    EXPECT_FALSE(app->IsAnAnimationRunning());

    // Six sixtieths: first at once, then every tenth of a second; a second start does nothing.
    window.calls.clear();
    LoopRecordingWindow other;
    app->StartAnimationTimer(&window, 0.1);
    app->StartAnimationTimer(&other, 0.1);
    // With the first tick at once and 6 ticks between them, 13 ticks hold three; the fourth is due
    // after that.
    AdvanceFakeTicks(13);
    EXPECT_EQ(window.Joined(), "Tick,Tick,Tick");
    EXPECT_EQ(other.Joined(), "");
    // Both objects end with the test, so the timer must not keep a pointer to one of them.
    app->StopAnimationTimer();
}

TEST_F(EventLoopTest, ResizeAnimationLandsOnItsTarget)
{
    UseFakeClock(0);
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    struct Case {
        long start, target, step;
        std::vector<long> heights;
    };
    const Case cases[] = {
        {100, 125, 10, {110, 120, 125}},  // the step that would pass the target lands on it
        {100, 80, -10, {90, 80}},         // shrinking, exactly on the target
        {100, 130, 0, {130}},             // a zero step would never arrive: it lands at once
    };
    for (const Case& c : cases) {
        LoopRecordingWindow window;
        window.SetResize(c.start, c.target, c.step);
        app->StartYWindowResizeAnimation(&window);
        ASSERT_EQ(app->GetResizeAnimationMode(), 1);
        std::vector<long> heights;
        // Each turn makes one step by a direct call, without the clock. The limit of 20 turns
        // keeps an animation that never arrives from hanging the test.
        for (int tick = 0; tick < 20 && app->GetResizeAnimationMode() != 0; ++tick) {
            app->RespondToResizeAnimationTimer();
            // Works without a platform window, since AnimatedResizeWindow records the size even
            // when there is nothing to size.
            heights.push_back(window.CurrentHeight());
        }
        EXPECT_EQ(heights, c.heights) << c.start << " to " << c.target;
        EXPECT_EQ(app->GetResizeAnimationMode(), 0);
        EXPECT_NE(std::find(window.calls.begin(), window.calls.end(), "AnimationDone"), window.calls.end());
    }
}

TEST_F(EventLoopTest, WidthThenHeightAnimation)
{
    UseFakeClock(0);
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    LoopRecordingWindow window;
    window.SetResize(100, 120, 10, 200, 215, 10);
    app->StartWindowResizeAnimation(&window);
    std::vector<std::pair<long, long>> sizes;
    for (int tick = 0; tick < 20 && app->GetResizeAnimationMode() != 0; ++tick) {
        app->RespondToResizeAnimationTimer();
        sizes.emplace_back(window.CurrentWidth(), window.CurrentHeight());
    }
    // The width goes 210, then 215 instead of 220; its arrival does not end the animation, and the
    // height follows with 110 and 120. The two never change in the same step.
    std::vector<std::pair<long, long>> expected = {{210, 100}, {215, 100}, {215, 110}, {215, 120}};
    EXPECT_EQ(sizes, expected);
}

// A window deleted in the middle of an animation takes the animation with it: no later
// tick reaches the deleted object, and the next animation can start.
TEST_F(EventLoopTest, DeletingAWindowEndsItsAnimations)
{
    UseFakeClock(0);
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    struct Case {
        const char* name;
        // Lambdas without captures convert to plain function pointers, so each kind of animation
        // brings its own start and its own running test in one row.
        void (*start)(GlobalApplicationClass*, BaseWindow*);
        bool (*running)(GlobalApplicationClass*);
    };
    const Case cases[] = {
        {"generic", [](GlobalApplicationClass* a, BaseWindow* w) { a->StartAnimationTimer(w, 0.1); },
         [](GlobalApplicationClass* a) { return a->IsAnAnimationRunning() != 0; }},
        {"height", [](GlobalApplicationClass* a, BaseWindow* w) { a->StartYWindowResizeAnimation(w); },
         [](GlobalApplicationClass* a) { return a->GetResizeAnimationMode() != 0; }},
        {"width and height", [](GlobalApplicationClass* a, BaseWindow* w) { a->StartWindowResizeAnimation(w); },
         [](GlobalApplicationClass* a) { return a->GetResizeAnimationMode() != 0; }},
    };
    for (const Case& c : cases) {
        auto window = std::make_unique<LoopRecordingWindow>();
        // Far targets: 200 in steps of 10 takes 20 ticks for the height alone, so after one tick
        // the animation is still under way.
        window->SetResize(100, 300, 10, 200, 400, 10);
        c.start(app, window.get());
        ASSERT_TRUE(c.running(app)) << c.name;
        AdvanceFakeTicks(1);
        // Deleting the window must lead the application to clear what
        // ForgetTheAnimationsOfTheWindow clears; nothing else here ends the animation.
        window.reset();
        EXPECT_FALSE(c.running(app)) << c.name;
        // Under the address checker a tick that reached the deleted window fails here.
        AdvanceFakeTicks(30);
        // Called directly too, since with the timers removed the clock alone would not reach these
        // routines. Both must return at once without a window.
        app->RespondToAnimationTimer();
        app->RespondToResizeAnimationTimer();

        LoopRecordingWindow next;
        next.SetResize(100, 300, 10, 200, 400, 10);
        // A start is refused while an old window or timer is still recorded, so this also proves
        // the fields were cleared.
        c.start(app, &next);
        EXPECT_TRUE(c.running(app)) << c.name;
        // Both kinds are run out before next goes out of scope: the longest takes 20 width and 20
        // height steps, well under the 100 allowed.
        app->StopAnimationTimer();
        for (int tick = 0; tick < 100 && app->GetResizeAnimationMode() != 0; ++tick)
            app->RespondToResizeAnimationTimer();
    }
}

// ---- ending the loop ------------------------------------------------------------------------

bool TheGuardFired = false;
void Guard(EventLoopTimerRef, void*)
{
    // gQuit is 1 after a proper quit as well; this flag is what lets a test tell the guard from
    // the quit it expects.
    TheGuardFired = true;
    gQuit = 1;
    PostEvent(diskEvt, 0);  // wakes the loop so that it sees the flag
}

// Runs the loop with a guard that ends it after ten seconds should nothing else.
void RunLoopGuarded()
{
    TheGuardFired = false;
    EventLoopTimerRef guard = nullptr;
    InstallEventLoopTimer(GetMainEventLoop(), 10.0, 0, NewEventLoopTimerUPP(Guard), nullptr, &guard);
    MainEventLoop();
    // Removed in any case, so that a guard that did not fire cannot set gQuit in a later test.
    RemoveEventLoopTimer(guard);
}

TEST_F(EventLoopTest, QuitEventEndsTheLoop)
{
    ASSERT_EQ(AEInstallEventHandler(kCoreEventClass, kAEQuitApplication, NewAEEventHandlerUPP(QuitAppleEventHandler), 0, false), noErr);
    // Posted before the loop runs, so it waits in the queue and must be handled by the loop
    // itself.
    ASSERT_EQ(PostAppleEventToSelf(kCoreEventClass, kAEQuitApplication, {}), noErr);
    RunLoopGuarded();
    EXPECT_FALSE(TheGuardFired);
    EXPECT_EQ(gQuit, 1);
}

TEST_F(EventLoopTest, TerminationSignalEndsTheLoop)
{
    ASSERT_EQ(AEInstallEventHandler(kCoreEventClass, kAEQuitApplication, NewAEEventHandlerUPP(QuitAppleEventHandler), 0, false), noErr);
    // Must come before the signal is raised: by default SIGTERM would end the test program.
    PostQuitEventOnSignal();
    // The handler has run by the time raise returns, so the loop starts with the request already
    // made.
    std::raise(SIGTERM);
    RunLoopGuarded();
    EXPECT_FALSE(TheGuardFired);
    EXPECT_EQ(gQuit, 1);
}

// What a timer of the main loop's wait sees of the loop, and what a timer inside the wait of
// an alert that the first timer put up sees: only the first is the main loop waiting, so a
// signal that comes during the alert ends the program from there rather than asking a loop
// that cannot return to close every window.
std::vector<bool> TheLoopWaitingAsTimersSawIt;
void SeeTheLoop(EventLoopTimerRef, void*)
{
    TheLoopWaitingAsTimersSawIt.push_back(IsTheMainEventLoopWaiting());
}
void RunALoopOfItsOwn(EventLoopTimerRef, void*)
{
    // The first entry, made while the main loop waits; the second comes from SeeTheLoop inside the
    // wait below.
    TheLoopWaitingAsTimersSawIt.push_back(IsTheMainEventLoopWaiting());
    EventLoopTimerRef inner = nullptr;
    InstallEventLoopTimer(GetMainEventLoop(), 0.01, 0, NewEventLoopTimerUPP(SeeTheLoop), nullptr, &inner);
    // Ends with the second entry, or after 100 turns of at most 2 ticks, some 3.3 seconds and so
    // before the guard.
    for (int turn = 0; turn < 100 && TheLoopWaitingAsTimersSawIt.size() < 2; ++turn) {
        EventRecord event = {};
        WaitNextEvent(everyEvent, &event, 2, nullptr);
    }
    RemoveEventLoopTimer(inner);
    gQuit = 1;
    PostEvent(diskEvt, 0);
}

TEST_F(EventLoopTest, ALoopThatATimerRunsIsNotTheMainLoopWaiting)
{
    TheLoopWaitingAsTimersSawIt.clear();
    EventLoopTimerRef outer = nullptr;
    InstallEventLoopTimer(GetMainEventLoop(), 0.01, 0, NewEventLoopTimerUPP(RunALoopOfItsOwn), nullptr, &outer);
    RunLoopGuarded();
    RemoveEventLoopTimer(outer);
    EXPECT_FALSE(TheGuardFired);
    EXPECT_EQ(TheLoopWaitingAsTimersSawIt, (std::vector<bool>{true, false}));
    // After the loop has ended it is not waiting either, so the state must have been put back.
    EXPECT_FALSE(IsTheMainEventLoopWaiting());
}

TEST_F(EventLoopTest, LoopWithoutApplicationObjectEnds)
{
    DisposeTheHeadlessApplicationObject();
    // Without an application object nothing here asks for a quit, so the loop must set gQuit by
    // itself before the guard does.
    RunLoopGuarded();
    EXPECT_FALSE(TheGuardFired);
    EXPECT_EQ(gQuit, 1);
    // TearDown disposes of an application object, so one is made again.
    ASSERT_TRUE(CreateTheHeadlessApplicationObject());
}

}  // namespace
