// The main event loop and its dispatch tables: mouse-downs by window part, keys by the
// command key, the front window and the function and navigation keys.
#include "app/loop/EventLoop.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/commands/Commands.h"
#include "app/main/Startup.h"
#include "app/window/BaseWindow.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/WindowUtilities.h"
#include "foundation/textpane/TextPane.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/controls/Controls.h"
#include "platform/core/Time.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

int32_t TheGlobalSleepTime = 10;
int32_t AllowAdjustMenu = 1;

namespace {

uint64_t ThePassCount = 0;
void (*TheFirstWaitHook)() = nullptr;
bool TheMainLoopIsWaiting = false;

BaseWindow* ObjectOf(WindowRef window)
{
    BaseWindow* object = nullptr;
    if (!window || !TheGlobalApplicationClass) return nullptr;
    if (!TheGlobalApplicationClass->GetObjectFromWindow(window, &object)) return nullptr;
    return object;
}

BaseWindow* FrontObject()
{
    return ObjectOf(FrontNonFloatingWindow());
}

bool IsDialogWindow(WindowRef window)
{
    return window && GetWindowKind(window) == kDialogWindowKind;
}

void PassToDialogSelect(EventRecord* event)
{
    DialogRef dialog = nullptr;
    DialogItemIndex item = 0;
    DialogSelect(event, &dialog, &item);
}

// The screen area windows may be dragged and grown within.
Rect TotalScreenArea()
{
    return Bx_GetTotalAvailableWindowPositioningRectAsZeroToMaxSize();
}

void HandleUpdate(EventRecord* event)
{
    WindowRef window = event->window ? event->window : reinterpret_cast<WindowRef>(event->message);
    if (!window) return;
    if (IsDialogWindow(window)) {
        PassToDialogSelect(event);
        return;
    }
    if (BaseWindow* object = ObjectOf(window)) {
        // A window whose visible region is empty (collapsed, hidden, fully covered off
        // screen) is not drawn; its update stays pending until it shows.
        CGrafPtr port = GetWindowPort(window);
        RgnHandle visible = NewRgn();
        bool empty = true;
        if (visible && port) {
            GetPortVisibleRegion(port, visible);
            empty = EmptyRgn(visible);
        }
        if (visible) DisposeRgn(visible);
        if (!empty) {
            SetPort(GetWindowPort(window));
            object->Update(*event);
        }
        return;
    }
    BeginUpdate(window);
    EndUpdate(window);
}

// A window's update that reaches a dialog's or an alert's own loop is served as this loop
// serves it: a window made to draw just before an alert shows what it should while the
// alert is up and after it.
void ServeTheUpdateOfAnotherWindow(WindowRef window)
{
    // An alert raised while one of these updates draws leaves the others to its own loop.
    static bool serving = false;
    if (serving) return;
    serving = true;
    EventRecord event = {};
    event.what = updateEvt;
    event.message = reinterpret_cast<uintptr_t>(window);
    event.window = window;
    HandleUpdate(&event);
    serving = false;
}

void HandleActivate(EventRecord* event)
{
    WindowRef window = event->window ? event->window : reinterpret_cast<WindowRef>(event->message);
    if (!window) return;
    if (IsDialogWindow(window)) {
        PassToDialogSelect(event);
        return;
    }
    BaseWindow* object = ObjectOf(window);
    if (!object) return;
    if (event->modifiers & activeFlag) {
        object->Activate(*event);
        return;
    }
    object->Deactivate(*event);
    // The preferences window closes as soon as it leaves the front.
    if (TheGlobalApplicationClass && object == TheGlobalApplicationClass->GetPointerToTheMainTarnoPreferencesEngineWindow()) {
        object->OKToCloseTheWindow();
        TheGlobalApplicationClass->KillThisPreferenceWindow(object);
    }
}

void HandleMouseUp(EventRecord* event)
{
    AllowAdjustMenu = 0;
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->Mousewentup(event->when);
    WindowRef window = nullptr;
    if (FindWindow(event->where, &window) == inContent) {
        if (BaseWindow* object = ObjectOf(window)) object->HandleMouseUp(*event);
    }
}

void HandleContentClick(EventRecord* event, WindowRef window)
{
    BaseWindow* object = ObjectOf(window);
    if (window == FrontNonFloatingWindow()) {
        if (object) object->HandleClick(*event);
        return;
    }
    if (!object) {
        SelectWindow(window);
        return;
    }
    if (!TheGlobalApplicationClass->IsThereAMovableModalDialogAtFront()) {
        object->HandleClick(*event);
        return;
    }
    // A movable modal dialog is in front: only the preferences windows take clicks.
    WindowRef preferences = TheGlobalApplicationClass->AnyPreferencesDriverWindow();
    if (preferences && window == preferences) {
        object->HandleClick(*event);
    } else if (preferences) {
        SelectWindow(window);
        object->HandleClick(*event);
    } else {
        SendCharMessage("Click ignored behind a movable modal dialog");
    }
}

}  // namespace

namespace {

OSStatus ControlPressToTheLoop(EventHandlerCallRef, EventRef event, void*)
{
    EventRecord down{};
    down.what = mouseDown;
    down.when = TickCount();
    uint32_t modifiers = 0;
    if (GetEventParameter(event, kEventParamMouseLocation, typeQDPoint, nullptr, sizeof down.where, nullptr,
                          &down.where) != noErr)
        return eventNotHandledErr;
    GetEventParameter(event, kEventParamKeyModifiers, typeUInt32, nullptr, sizeof modifiers, nullptr, &modifiers);
    down.modifiers = static_cast<EventModifiers>(modifiers);
    HandleMainLoopMouseDown(&down);
    return noErr;
}

} // namespace

void PassThePressesOfTheControlToTheLoop(ControlRef control)
{
    static const EventTypeSpec press = {kEventClassMouse, kEventMouseDown};
    if (control) InstallControlEventHandler(control, ControlPressToTheLoop, 1, &press, nullptr, nullptr);
}

EventRecord PressAtTheCentreOfTheControl(ControlRef control)
{
    EventRecord event{};
    event.what = mouseDown;
    event.when = TickCount();
    event.modifiers = static_cast<EventModifiers>(GetCurrentKeyModifiers());
    Rect bounds{};
    if (control) GetControlBounds(control, &bounds);
    event.where = Point{(bounds.top + bounds.bottom) / 2, (bounds.left + bounds.right) / 2};
    return event;
}

void HandleMainLoopMouseDown(EventRecord* event)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app) return;
    app->Mousewentdown(event->when);
    WindowRef window = nullptr;
    WindowPartCode part = FindWindowOfPress(*event, &window);
    switch (part) {
    case inMenuBar:
        app->AdjustMenus();
        HandleMenuCommand(MenuSelect(event->where), event);
        break;
    case inContent:
        HandleContentClick(event, window);
        break;
    case inDrag: {
        AllowAdjustMenu = 0;
        BaseWindow* object = ObjectOf(window);
        if (object && GetWindowKind(window) == 2000) {
            object->DoDragClick(event);
        } else {
            Rect area = TotalScreenArea();
            DragWindow(window, event->where, &area);
        }
        break;
    }
    case inGrow: {
        AllowAdjustMenu = 0;
        if (BaseWindow* object = ObjectOf(window)) {
            object->GrowTheWindow(event->where);
        } else {
            Rect area = TotalScreenArea();
            Rect limits = {80, 80, static_cast<int16_t>(area.bottom), static_cast<int16_t>(area.right)};
            long size = GrowWindow(window, event->where, &limits);
            if (size) SizeWindow(window, size & 0xFFFF, (size >> 16) & 0xFFFF, true);
        }
        break;
    }
    case inGoAway: {
        // Behind a movable modal dialog a window keeps its close box to itself, as it keeps
        // its content: the dialog can hold the window (a source chooser lists its sources and
        // read a closed one's title at its next redraw). The dialogs themselves and the
        // preferences window close.
        BaseWindow* object = ObjectOf(window);
        if (app->IsThereAMovableModalDialogAtFront() && object && object->GetWindowType() != kWindowTypeMovableModal &&
            window != app->AnyPreferencesDriverWindow()) {
            SendCharMessage("Close ignored behind a movable modal dialog");
            break;
        }
        if (TrackGoAway(window, event->where)) app->CloseAnyWindow(window);
        break;
    }
    case inZoomIn:
    case inZoomOut:
        if (TrackBox(window, event->where, part)) {
            SetPort(GetWindowPort(window));
            if (BaseWindow* object = ObjectOf(window)) {
                object->ZoomWindow();
                object->ZoomWindowExtras();
            }
            Rect bounds;
            GetWindowPortBounds(window, &bounds);
            InvalWindowRect(window, &bounds);
        }
        break;
    case inToolbarButton:
        if (BaseWindow* object = ObjectOf(window)) object->ClickedInToolbarButton();
        break;
    default:
        break;
    }
}

void HandleMainLoopKeyDown(EventRecord* event)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app) return;
    uint32_t keyCode = static_cast<uint32_t>((event->message & keyCodeMask) >> 8);
    uint8_t charCode = static_cast<uint8_t>(event->message & charCodeMask);

    // Command-key combinations go to the menus first, whatever window is in front.
    if (event->modifiers & cmdKey) {
        app->AdjustMenus();
        HandleMenuCommand(MenuEvent(event), event);
        return;
    }
    BaseWindow* front = FrontObject();
    // A key typed in the front window's drawer is the drawer's: the window stays the front
    // window (the menus and their command keys are its), but the keyboard is the drawer's, and
    // a Delete pressed in a viewer's page list must not delete what the page has selected.
    if (WindowRef parent = GetDrawerParent(event->window); parent && parent == FrontNonFloatingWindow())
        if (BaseWindow* drawer = ObjectOf(event->window)) front = drawer;
    if (!front) {
        if (keyCode == kVK_Help) app->ProvideTarnoHelpinAdobeAcrobatReader();
        return;
    }
    // While a preferences window exists the key goes to the window with the keyboard focus,
    // else to the preferences window.
    if (WindowRef preferences = app->AnyPreferencesDriverWindow()) {
        BaseWindow* target = front;
        if (!front->HaveYouGotAnyControlsWithKeyboardFocus()) {
            if (BaseWindow* object = ObjectOf(preferences)) target = object;
        }
        target->HandleKeyDown(*event);
        return;
    }
    if (charCode == kFunctionKeyCharCode) {
        switch (keyCode) {
        case kVK_F1: front->DoUndoCommand(); return;
        case kVK_F2: front->DoCutCommand(); return;
        case kVK_F3: front->DoCopyCommand(); return;
        case kVK_F4: front->DoPasteCommand(); return;
        case kVK_F5:
        case kVK_F6:
        case kVK_F7:
        case kVK_F8:
        case kVK_F9:
        case kVK_F10:
        case kVK_F11:
            // Menu items that carry these keys fire; without one nothing happens.
            HandleMenuCommand(MenuEvent(event), event);
            return;
        default:
            break;
        }
        front->HandleKeyDown(*event);
        return;
    }
    switch (keyCode) {
    case kVK_Help: app->ProvideTarnoHelpinAdobeAcrobatReader(); return;
    case kVK_Home: front->DoHomeCommand(); return;
    case kVK_PageUp: front->DoPageUpCommand(); return;
    case kVK_End: front->DoEndCommand(); return;
    case kVK_PageDown: front->DoPageDownCommand(); return;
    default: front->HandleKeyDown(*event); return;
    }
}

void DispatchMainLoopEvent(EventRecord* event)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    switch (event->what) {
    case mouseDown:
        HandleMainLoopMouseDown(event);
        break;
    case mouseUp:
        HandleMouseUp(event);
        break;
    case keyDown:
    case autoKey:
        HandleMainLoopKeyDown(event);
        break;
    case updateEvt:
        HandleUpdate(event);
        break;
    case diskEvt:
        if (app) app->HandleDiskInsert(event);
        break;
    case activateEvt:
        HandleActivate(event);
        break;
    case osEvt:
        if (app) app->HandleOSEvent(event);
        break;
    case kHighLevelEvent:
        AEProcessAppleEvent(event);
        break;
    default:
        break;
    }
}

void MainEventLoop()
{
    SetOtherWindowUpdateProc(ServeTheUpdateOfAnotherWindow);
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->SuspendMouseMovedEventsForApp();
    // The copy of the mouse-moved region handed to each wait: one region for the whole run.
    RgnHandle region = NewRgn();
    if (!region) {
        gQuit = 1;
        return;
    }
    bool firstPass = true;
    do {
        AllowAdjustMenu = 1;
        RgnHandle passed = nullptr;
        if (TheGlobalApplicationClass) {
            if (RgnHandle mouseRegion = TheGlobalApplicationClass->GetTheMouseMoveRegion()) {
                CopyRgn(mouseRegion, region);
                passed = region;
            }
            TheGlobalSleepTime = static_cast<int32_t>(TheGlobalApplicationClass->GetTheSleepTime());
        } else {
            TheGlobalSleepTime = 10;
        }
        if (firstPass && TheFirstWaitHook) TheFirstWaitHook();
        firstPass = false;
        ++ThePassCount;
        EventRecord event = {};
        TheMainLoopIsWaiting = true;
        bool got = WaitNextEvent(everyEvent, &event, static_cast<uint32_t>(TheGlobalSleepTime), passed);
        TheMainLoopIsWaiting = false;
        if (!TheGlobalApplicationClass) {
            gQuit = 1;
            break;
        }
        if (gQuit) break;
        if (got) {
            SetCurrentEventRecord(&event);
            TheGlobalApplicationClass->SetEventIsBeingProcessed(1);
            DispatchMainLoopEvent(&event);
            if (TheGlobalApplicationClass) {
                TheGlobalApplicationClass->SetEventIsBeingProcessed(0);
                bool mouseMoved = event.what == osEvt &&
                                  ((event.message & osEvtMessageMask) >> 24) == mouseMovedMessage;
                if (event.what != updateEvt && !mouseMoved && AllowAdjustMenu)
                    TheGlobalApplicationClass->AdjustMenus();
            }
            SetCurrentEventRecord(nullptr);
        }
    } while (!gQuit);
    DisposeRgn(region);
}

void HandleEventsFromWithinThreads()
{
    constexpr EventMask kMask = mDownMask | mUpMask | updateMask | activMask;  // 0x146
    EventRecord event = {};
    if (!EventAvail(kMask, &event)) return;
    if (!WaitNextEvent(kMask, &event, 1, nullptr)) return;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    switch (event.what) {
    case mouseDown: {
        if (app) app->Mousewentdown(event.when);
        WindowRef window = nullptr;
        if (FindWindow(event.where, &window) == inDrag) {
            Rect area = TotalScreenArea();
            DragWindow(window, event.where, &area);
        }
        break;
    }
    case mouseUp:
        if (app) app->Mousewentup(event.when);
        break;
    case updateEvt:
        HandleUpdate(&event);
        break;
    case activateEvt:
        HandleActivate(&event);
        break;
    default:
        break;
    }
}

bool IsTheMainEventLoopWaiting()
{
    // A timer or a handler that the wait dispatched may run a dialog's or an alert's loop:
    // the main loop's wait is then not what waits.
    return TheMainLoopIsWaiting && WaitNextEventNesting() <= 1;
}

uint64_t MainEventLoopPassCount()
{
    return ThePassCount;
}

void SetMainEventLoopFirstWaitHook(void (*hook)())
{
    TheFirstWaitHook = hook;
}
