// The application's periodic work on event-loop timers of the one thread: the idle timer,
// the generic animation timer and the window-resize animation with its follower window,
// and the mouse-moved region that makes the loop report mouse movement.
#include "app/application/GlobalApplicationClass.h"
#include "app/loop/EventLoop.h"
#include "app/window/BaseWindow.h"
#include "dialogs/viewer/NameOfNewGeochemicalSpiderPlotDialog.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/core/Time.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"

#include <cmath>
#include <new>
#include <cstdlib>

// ---- the mouse-moved region ---------------------------------------------------------------

GlobalApplicationState::OwnedRegion::~OwnedRegion()
{
    if (handle) DisposeRgn(handle);
}

// While mouse-moved events are suspended the caller gets null but the region itself stays, so it
// is back unchanged when the suspension ends.
RgnHandle ApplicationNamesAndClicks::GetTheMouseMoveRegion()
{
    return TheMouseMovedEventsAreSuspended ? nullptr : TheMouseMoveRegion.handle;
}

// The shape is copied into a region this object owns; the caller keeps its own handle and still
// has to dispose of it. A null region leaves the old shape in force rather than clearing it.
void ApplicationNamesAndClicks::SetTheMouseMoveRegion(RgnHandle region)
{
    if (!region) return;
    if (!TheMouseMoveRegion.handle) TheMouseMoveRegion.handle = NewRgn();
    if (TheMouseMoveRegion.handle) CopyRgn(region, TheMouseMoveRegion.handle);
}

void ApplicationNamesAndClicks::ChangeMouseMoveRadius(int radius)
{
    TheMouseMoveRadius = radius;
}

void ApplicationNamesAndClicks::RelocateMouseMoveRegion(Point where)
{
    if (!TheMouseMoveRegion.handle) TheMouseMoveRegion.handle = NewRgn();
    if (!TheMouseMoveRegion.handle) return;
    SetRectRgn(TheMouseMoveRegion.handle, where.h - TheMouseMoveRadius, where.v - TheMouseMoveRadius,
               where.h + TheMouseMoveRadius, where.v + TheMouseMoveRadius);
}

void ApplicationNamesAndClicks::LetTheGlobalApplicationHandleTheMouseMoveEvent(BaseWindow* window, int flag)
{
    TheApplicationHandlesMouseMoves = flag;
    TheMouseMovedWindow = flag == 0 ? window : nullptr;
}

// ---- the idle timer -------------------------------------------------------------------------

void MyIdleTimerCallback(EventLoopTimerRef, void* userData)
{
    GlobalApplicationClass* app = static_cast<GlobalApplicationClass*>(userData);
    // The pointer is compared with the current application object before it is used, so a firing
    // meant for an object that is gone or replaced does nothing.
    if (app && app == TheGlobalApplicationClass) app->RespondToIdleTimer();
}

namespace {

// The idle timer, first after a second, then once per caret blink (caretTime in ticks);
// 0, logged, when it cannot be installed.
int InstallIdleTimer(EventLoopTimerUPP* routine, uint32_t caretTime, void* application, EventLoopTimerRef* timer)
{
    if (!*routine) *routine = NewEventLoopTimerUPP(MyIdleTimerCallback);
    // The division is done in floating point: 30 ticks give 0.5 seconds. In whole numbers it would
    // give 0, and an interval of 0 means a single firing.
    OSStatus status = InstallEventLoopTimer(GetCurrentEventLoop(), 1.0 * kEventDurationSecond,
                                            caretTime / 60.0 * kEventDurationSecond, *routine, application, timer);
    if (status != noErr) {
        *timer = nullptr;
        SendCharMessage("Could not install Idle timer");
        return 0;
    }
    return 1;
}

}  // namespace

int ApplicationEventLoop::InstallTheIdleEventTimer()
{
    TheRememberedCaretTime = GetCaretTime();
    return InstallIdleTimer(&TheIdleTimerUPP, TheRememberedCaretTime, this, &TheIdleTimer);
}

void ApplicationEventLoop::RemoveTheIdleEventTimer()
{
    if (!TheIdleTimer) return;
    if (RemoveEventLoopTimer(TheIdleTimer) != noErr) SendCharMessage("Rem err");
    TheIdleTimer = nullptr;
}

void ApplicationEventLoop::ReInstallTheIdleEventTimer()
{
    // The old timer has to go first: installing overwrites TheIdleTimer, and a timer still running
    // behind it could no longer be removed. The one-second delay before the first firing starts
    // again.
    RemoveTheIdleEventTimer();
    InstallIdleTimer(&TheIdleTimerUPP, TheRememberedCaretTime, this, &TheIdleTimer);
}

void ApplicationEventLoop::RequestSliderRedrawOnIdle()
{
    // Each request restarts the wait, so a run of requests closer together than 61 ticks leads to
    // one redraw after the last of them.
    TheSliderRedrawPending = 1;
    TheSliderRedrawTime = TickCount();
}

// Requests wait in flags that are cleared once dealt with, so several requests between two ticks
// cost one piece of work.
void ApplicationCommands::RespondToIdleTimer()
{
    // 1. The front window's own idle work; the message lister opens once, with the first
    // viewer in front.
    BaseWindow* front = nullptr;
    if (GetObjectFromWindow(FrontNonFloatingWindow(), &front) && front) {
        // The request stays pending until a window of type 1 is in front. The call is a toggle, so
        // the flag must be cleared or the next tick would toggle again.
        if (TheMessageListerPending && front->GetWindowType() == 1) {
            ToggleTheApplicationMessageListerPalette();
            TheMessageListerPending = 0;
        }
        front->Idle();
    }
    // 2. A finished dock update: its timer and its stack go, so the next request starts anew.
    if (TheIdleDockUpdateFinished) {
        if (TheDockUpdateTimer && RemoveEventLoopTimer(TheDockUpdateTimer) != noErr) SendCharMessage("stus err");
        TheDockUpdateTimer = nullptr;
        DeleteTheDockUpdateStack();
        TheIdleDockUpdateFinished = 0;
    }
    // 3. The "Name of New Plot" dialog.
    if (TheIdleNameOfNewPlotRequested) {
        if (!TheApplicationDialogs[kSpiderPlotNameRow]) {
            char title[] = "Name of New Plot";
            NameOfNewGeochemicalSpiderPlotDialog* dialog = new (std::nothrow) NameOfNewGeochemicalSpiderPlotDialog(title);
            if (dialog && dialog->WasWindowCreationSuccessful()) {
                TheApplicationDialogs[kSpiderPlotNameRow] = dialog;
                if (WindowRef window = dialog->GetWindowPtr()) {
                    MoveWindow(window, TheNameOfNewPlotPosition.h, TheNameOfNewPlotPosition.v, true);
                    ShowWindow(window);
                }
            } else {
                delete dialog;
            }
        }
        // Cleared after a failure too, otherwise each idle tick would try to build the dialog
        // again.
        TheIdleNameOfNewPlotRequested = 0;
    }
    // 4. Changed spider-plot definitions.
    if (TheIdleSpiderDefinitionsChanged) {
        LoadUpGeoChemicalSpiderPlotDefinitionsFromUser();
        if (TheVariableSelPallette) TheVariableSelPallette->UpdateYourGeochemicalSpiderStuff();
        TheIdleSpiderDefinitionsChanged = 0;
    }
    // 5. The live demo's step ended: the next one is scheduled, or the demo stops.
    AdvanceTheLiveDemoAfterStep();
    // 6. A pending creator change of an exported file.
    RespondToPendingCreatorChange();
    // 7. The front window is redrawn a while after hardware drawing, once the command key
    // is up.
    if (TheSliderRedrawPending && !(GetCurrentKeyModifiers() & cmdKey) && TickCount() - TheSliderRedrawTime >= 61) {
        // A request made at tick 1000 is too early at 1060 and served at 1061 or later. With the
        // command key down it stays pending for a later tick.
        if (TheVariableSelPallette && TheGlobalPalletteShouldBeVisibleState)
            TheVariableSelPallette->HideAnyValueTagsOnDFPSliders();
        // The front window is looked up again, since the steps above may have changed which window
        // is in front.
        BaseWindow* object = nullptr;
        if (GetObjectFromWindow(FrontNonFloatingWindow(), &object) && object) object->InvalidateDrawingArea();
        TheSliderRedrawPending = 0;
        TheSliderRedrawTime = TickCount();
    }
}

// ---- the generic animation timer --------------------------------------------------------------

void MyWindowGenericAnimationTimerCallback(EventLoopTimerRef, void* userData)
{
    GlobalApplicationClass* app = static_cast<GlobalApplicationClass*>(userData);
    if (app && app == TheGlobalApplicationClass) app->RespondToAnimationTimer();
}

// One animation at a time: a call during another is dropped without a message. The window is held
// by plain pointer, so ForgetTheAnimationsOfTheWindow must be called before it is deleted.
void ApplicationEventLoop::StartAnimationTimer(BaseWindow* window, double seconds)
{
    if (TheAnimationWindow || TheGenericAnimationTimer) return;
    if (!TheGenericAnimationTimerUPP)
        TheGenericAnimationTimerUPP = NewEventLoopTimerUPP(MyWindowGenericAnimationTimerCallback);
    // Whole sixtieths of a second: anything under one sixtieth gives interval 0, one firing.
    double sixtieths = std::floor(seconds * 60.0);
    // Written as a negated test so that it catches NaN as well as a negative duration; both become
    // 0.
    if (!(sixtieths >= 0)) sixtieths = 0;
    EventTimerInterval interval = sixtieths / 60.0;
    if (InstallEventLoopTimer(GetCurrentEventLoop(), 0, interval, TheGenericAnimationTimerUPP, this,
                              &TheGenericAnimationTimer) != noErr) {
        TheGenericAnimationTimer = nullptr;
        SendCharMessage("Could not install g Anim timer");
        return;
    }
    TheAnimationWindow = window;
}

// The window hears 0 while it is still recorded, then timer and window are cleared. A timer that
// fired once needs this call too: until then its window stays recorded and StartAnimationTimer
// refuses a new one.
void ApplicationEventLoop::StopAnimationTimer()
{
    if (TheAnimationWindow) TheAnimationWindow->RespondToAnimationTimer(0);
    if (TheGenericAnimationTimer && RemoveEventLoopTimer(TheGenericAnimationTimer) != noErr)
        SendCharMessage("stus err v");
    TheGenericAnimationTimer = nullptr;
    TheAnimationWindow = nullptr;
}

void ApplicationEventLoop::RespondToAnimationTimer()
{
    if (TheAnimationWindow) TheAnimationWindow->RespondToAnimationTimer(1);
}

void ApplicationCommands::ForgetTheAnimationsOfTheWindow(BaseWindow* window)
{
    if (!window) return;
    if (TheAnimationWindow == window) {
        // Cleared before the stop, because StopAnimationTimer would otherwise call
        // RespondToAnimationTimer(0) on the window being given up.
        TheAnimationWindow = nullptr;
        StopAnimationTimer();
    }
    if (TheResizedWindow == window) EndResizeAnimation();
    // Without a follower the resize animation still runs to its end, or ends at the next tick if
    // the follower was already moving.
    if (TheFollowerWindow && TheFollowerWindow == window->GetWindowPtr()) TheFollowerWindow = nullptr;
}

// ---- the window-resize animation --------------------------------------------------------------

void MyWindowResizeAnimationTimerCallback(EventLoopTimerRef, void* userData)
{
    GlobalApplicationClass* app = static_cast<GlobalApplicationClass*>(userData);
    if (app && app == TheGlobalApplicationClass) app->RespondToResizeAnimationTimer();
}

namespace {

// One step towards the target. A step that would pass the target lands on it, and so does
// a zero step (which would otherwise never arrive).
long StepTowards(long current, long step, long start, long target, bool* arrived)
{
    // A step of zero, or one that points away from the target, or a size already on its
    // target would never arrive: such an animation lands on the target at once.
    bool growing = start < target;
    bool towards = current != target && (target > current ? step > 0 : step < 0);
    long next = current + step;
    bool continues = towards && (growing ? next < target : next > target);
    *arrived = !continues;
    return continues ? next : target;
}

}  // namespace

void ApplicationCommands::StartYWindowResizeAnimation(BaseWindow* window)
{
    // Mode 1 changes the height alone; mode 2 below takes the width to its target first and then
    // the height.
    StartResizeAnimation(window, 1);
}

void ApplicationCommands::StartWindowResizeAnimation(BaseWindow* window)
{
    StartResizeAnimation(window, 2);
}

// Sizes, steps and targets are read from the window at each tick, so they must be in place before
// the first firing. A start during a running animation is ignored.
void ApplicationCommands::StartResizeAnimation(BaseWindow* window, uint8_t mode)
{
    if (TheResizeAnimationTimer) return;
    if (!TheResizeAnimationTimerUPP)
        TheResizeAnimationTimerUPP = NewEventLoopTimerUPP(MyWindowResizeAnimationTimerCallback);
    TheResizeAnimationMode = mode;
    if (InstallEventLoopTimer(GetCurrentEventLoop(), 0, kEventDurationSecond / 60.0, TheResizeAnimationTimerUPP, this,
                              &TheResizeAnimationTimer) != noErr) {
        TheResizeAnimationTimer = nullptr;
        TheResizeAnimationMode = 0;
        SendCharMessage("Could not install Anim timer");
        return;
    }
    TheResizedWindow = window;
    // A new animation starts without a follower, so
    // AnimateThisWindowToThisPositionAfterMainAnimation has to be called after the start.
    TheFollowerWindow = nullptr;
}

void ApplicationCommands::EndResizeAnimation()
{
    if (TheResizeAnimationTimer && RemoveEventLoopTimer(TheResizeAnimationTimer) != noErr)
        SendCharMessage("stus err");
    TheResizeAnimationTimer = nullptr;
    TheResizedWindow = nullptr;
    TheFollowerWindow = nullptr;
    TheResizeAnimationMode = 0;
}

void ApplicationEventLoop::AnimateThisWindowToThisPositionAfterMainAnimation(WindowRef window, long h, long v)
{
    // Just noted here: the follower moves once the resized window has reached its size. The target
    // is the top left corner of the follower's content.
    TheFollowerWindow = window;
    TheFollowerTargetH = static_cast<int32_t>(h);
    TheFollowerTargetV = static_cast<int32_t>(v);
}

// A small state machine, one step a tick: modes 1 and 2 size the window; when it has landed, mode
// 5 or 10 moves the follower, if there is one.
void ApplicationCommands::RespondToResizeAnimationTimer()
{
    BaseWindow* window = TheResizedWindow;
    if (!window) return;
    long yStep = 0, yCurrent = 0, yStart = 0, yTarget = 0;
    long xStep = 0, xCurrent = 0, xStart = 0, xTarget = 0;
    window->GetWindowResizeYInfo(&yStep, &yCurrent, &yStart, &yTarget);
    window->GetWindowResizeXInfo(&xStep, &xCurrent, &xStart, &xTarget);

    if (TheResizeAnimationMode == 1 || TheResizeAnimationMode == 2) {
        bool last = false;
        uint8_t nextMode = 5;
        if (TheResizeAnimationMode == 1) {
            long height = StepTowards(yCurrent, yStep, yStart, yTarget, &last);
            window->AnimatedYResizeWindow(height);
        } else {
            nextMode = 10;
            if (xCurrent != xTarget) {
                // Reaching the width does not end the animation, so its arrival goes into a
                // variable of its own and last stays false; the next tick begins with the height.
                bool widthDone = false;
                long width = StepTowards(xCurrent, xStep, xStart, xTarget, &widthDone);
                window->AnimatedResizeWindow(width, yCurrent);
            } else {
                long height = StepTowards(yCurrent, yStep, yStart, yTarget, &last);
                window->AnimatedResizeWindow(xCurrent, height);
            }
        }
        if (!last) return;
        if (TheFollowerWindow) {
            TheResizeAnimationMode = nextMode;
            window->RedrawWindowAfterYAnimationFinnished();
            return;
        }
        // Ended before the window is told, so that code it runs finds no animation in progress and
        // may start one; the local pointer is needed because TheResizedWindow is null by then.
        EndResizeAnimation();
        window->RedrawWindowAfterYAnimationFinnished();
        return;
    }

    if (TheResizeAnimationMode != 5 && TheResizeAnimationMode != 10) return;
    // Moving the follower window towards its target.
    Rect bounds = {0, 0, 0, 0};
    if (!TheFollowerWindow || GetWindowBounds(TheFollowerWindow, kWindowContentRgn, &bounds) != noErr) {
        EndResizeAnimation();
        return;
    }
    long dx = TheFollowerTargetH - bounds.left;
    long dy = TheFollowerTargetV - bounds.top;
    // A shrinking animation has negative steps; here just their size counts, and the direction
    // comes from dx and dy. Mode 5 had no width animation, so the height step serves both
    // directions.
    long hStep = std::labs(TheResizeAnimationMode == 10 ? xStep : yStep);
    long vStep = std::labs(yStep);
    bool vertical = std::labs(dx) <= std::labs(dy);
    long dominantDistance = vertical ? std::labs(dy) : std::labs(dx);
    long dominantStep = vertical ? vStep : hStep;
    // The longer distance decides the landing. With dx 50, dy 30 and steps of 10, four moves leave
    // dx 10 and dy 10, and the fifth tick puts the window exactly on the target.
    if (dominantDistance <= dominantStep) {
        MoveWindow(TheFollowerWindow, TheFollowerTargetH, TheFollowerTargetV, false);
        EndResizeAnimation();
        return;
    }
    long h = bounds.left;
    long v = bounds.top;
    // A direction within one step of its target waits for that landing instead of overshooting.
    if (std::labs(dx) > hStep) h += dx > 0 ? hStep : -hStep;
    if (std::labs(dy) > vStep) v += dy > 0 ? vStep : -vStep;
    MoveWindow(TheFollowerWindow, static_cast<int32_t>(h), static_cast<int32_t>(v), false);
}

// ---- axis properties from the axis dialogs -----------------------------------------------------

void ApplicationEventLoop::PropageAxisPropertiesDownTheChain(AxisProperty* property, BaseWindow* window, int target)
{
    // Target 1 passes nothing on, 2 writes the chart defaults, and any other value hands the
    // property to the window.
    if (target == 1) return;
    if (target == 2) {
        // The defaults of two-dimensional charts take everything but the scale.
        AxisProperty* defaults = GetPointerToTheDefault2DAxisProperty();
        if (!property || !defaults) return;
        struct Pair {
            AxisPropertyItem* to;
            AxisPropertyItem* from;
        };
        const Pair pairs[] = {{defaults->GetLowerXAxis(), property->GetLowerXAxis()},
                              {defaults->GetLeftYAxis(), property->GetLeftYAxis()},
                              {defaults->GetUpperXAxis(), property->GetUpperXAxis()},
                              {defaults->GetRightYAxis(), property->GetRightYAxis()}};
        for (const Pair& pair : pairs) {
            if (pair.to && pair.from) pair.to->CloneFromThisExceptScale(pair.from);
        }
        return;
    }
    if (window) window->NewPropertiesForWindowAxisPreferences(property);
}
