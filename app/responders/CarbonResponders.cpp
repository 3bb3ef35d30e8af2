// The application's own Carbon handlers and timers: modifier keys and the mouse wheel go to
// the front non-floating window's object, the Help command opens the user guide, collapsed
// windows have their Dock tiles redrawn a second after they drew, and the palette's decimal
// sliders show their value tags. Each callback gets the application object as user data.
#include "app/application/GlobalApplicationClass.h"
#include "app/window/BaseWindow.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/windows/Windows.h"

#include <new>

namespace {

constexpr uint32_t kHelpCommandKind = 'ahlp';

// The object of the front non-floating window, or null.
BaseWindow* FrontObject(GlobalApplicationClass* app)
{
    BaseWindow* object = nullptr;
    if (!app->GetObjectFromWindow(FrontNonFloatingWindow(), &object)) return nullptr;
    return object;
}

VoidPointerStack* DockStack(void* queue) { return static_cast<VoidPointerStack*>(queue); }

} // namespace

// ---- modifier keys and the wheel ------------------------------------------------------------

OSStatus GlobalApplicationClass::RespondToModifierKeyStateChanged(EventRef)
{
    // The state of the keys now, not the event's copy of it: several changes may have queued.
    const uint32_t modifiers = GetCurrentKeyModifiers();
    TheModifierState[0] = static_cast<int32_t>(modifiers);
    BaseWindow* object = FrontObject(this);
    if (!object) return noErr;
    int32_t& keysAreDown = TheModifierState[1];
    if (modifiers & (cmdKey | shiftKey | optionKey | controlKey)) {
        if (!keysAreDown) {
            keysAreDown = 1;
            object->ModifierKeyPressed(modifiers);
        } else {
            object->ModifierKeyPressedNumKeysChanged(0);
        }
    } else if (keysAreDown) {
        keysAreDown = 0;
        object->ModifierKeyPressed(modifiers);
    } else {
        object->ModifierKeyPressedNumKeysChanged(1);
    }
    return noErr;
}

OSStatus GlobalApplicationClass::RespondToMouseWheelMoved(EventRef event)
{
    if (GetEventKind(event) != kEventMouseWheelMoved) return noErr;
    uint32_t modifiers = 0;
    uint16_t axis = 0;
    int32_t delta = 0;
    if (GetEventParameter(event, kEventParamKeyModifiers, typeUInt32, nullptr, sizeof modifiers, nullptr, &modifiers) !=
            noErr ||
        GetEventParameter(event, kEventParamMouseWheelAxis, typeMouseWheelAxis, nullptr, sizeof axis, nullptr, &axis) !=
            noErr ||
        GetEventParameter(event, kEventParamMouseWheelDelta, typeSInt32, nullptr, sizeof delta, nullptr, &delta) != noErr)
        return noErr;
    // Option alone makes the wheel fast; with Command it means something else to the window.
    if ((modifiers & optionKey) && !(modifiers & cmdKey)) delta *= 4;
    BaseWindow* object = FrontObject(this);
    if (!object) return noErr;
    const int option = modifiers & optionKey, command = modifiers & cmdKey, control = modifiers & controlKey;
    if (axis == kEventMouseWheelAxisY) {
        object->HandleMouseWheelAxisY(modifiers & shiftKey, option, command, control, delta);
    } else if (axis == kEventMouseWheelAxisX) {
        // Sideways movement acts as Shift with the vertical wheel, which windows read as
        // horizontal scrolling.
        object->HandleMouseWheelAxisY(1, option, command, control, delta);
    }
    return noErr;
}

OSStatus GlobalApplicationClass::RespondToCarbonCommandEvent(EventRef event)
{
    if (GetEventKind(event) == kHelpCommandKind) ProvideTarnoHelpinAdobeAcrobatReader();
    return noErr;
}

// ---- Dock tiles of collapsed windows ----------------------------------------------------------

void ApplicationCommands::ScheduleWindowUpdateInDock(WindowRef window)
{
    if (!AreWeRunningSystemXPluss()) {
        SendCharMessage("@ BS");
        return;
    }
    VoidPointerStack* stack = DockStack(TheDockUpdateQueue);
    if (!stack) {
        if (TheDockUpdateTimer) {
            // A timer without its stack (the stack could not be made last time) would fire
            // for nothing; it goes before the new one is armed.
            SendCharMessage("TheS x r");
            RemoveEventLoopTimer(TheDockUpdateTimer);
            TheDockUpdateTimer = nullptr;
        }
        EventLoopTimerUPP routine = TheDockUpdateTimerUPP ? TheDockUpdateTimerUPP : MyUpdateDockEventCallback;
        if (InstallEventLoopTimer(GetCurrentEventLoop(), 1.0 * kEventDurationSecond, 0, routine, this,
                                  &TheDockUpdateTimer) != noErr) {
            TheDockUpdateTimer = nullptr;
            SendCharMessage("sta er");
            return;
        }
        stack = new (std::nothrow) VoidPointerStack;
        if (!stack) {
            SendCharMessage("TheStackOfCollapsedWindowsWhichNeedsDockUpdate err");
            return;
        }
        TheDockUpdateQueue = stack;
    }
    // A null window would end the stack's searches early; it would be skipped anyway.
    if (!window) return;
    if (!stack->Push(window)) SendCharMessage("Could not push");
}

OSStatus ApplicationEventLoop::RespondToWindowUpdateInDock()
{
    VoidPointerStack* stack = DockStack(TheDockUpdateQueue);
    if (!stack) {
        SendCharMessage("Nothing to do");
        return noErr;
    }
    const int32_t waiting = stack->Howmany();
    for (int32_t i = 0; i < waiting; ++i) {
        void* item = nullptr;
        if (!stack->Pop(&item)) break;
        // Closed windows leave the stack as they go; the check keeps any other dead
        // reference from being used.
        WindowRef window = static_cast<WindowRef>(item);
        if (window && IsValidWindowPtr(window) && UpdateCollapsedWindowDockTile(window) != noErr)
            SendCharMessage("Could not update collapsed window");
    }
    RequestDockUpdateFinishedOnIdle();
    return noErr;
}

void ApplicationCloseDown::ForgetWindowWaitingForDockUpdate(WindowRef window)
{
    VoidPointerStack* stack = DockStack(TheDockUpdateQueue);
    if (!stack || !window) return;
    while (stack->DeleteItem(window)) {
    }
}

int ApplicationEventLoop::GetNumberOfWindowsWaitingForDockUpdate() const
{
    VoidPointerStack* stack = DockStack(TheDockUpdateQueue);
    return stack ? stack->Howmany() : -1;
}

void ApplicationEventLoop::DeleteTheDockUpdateStack()
{
    VoidPointerStack* stack = DockStack(TheDockUpdateQueue);
    if (!stack) {
        SendCharMessage("stack null already at del time");
        return;
    }
    if (stack->Howmany()) SendCharMessage("Still stuff on stack");
    delete stack;
    TheDockUpdateQueue = nullptr;
}

// ---- the value tags of the palette's sliders --------------------------------------------------

void ApplicationEventLoop::ShowDFPSliderRealWorldValue(int slider, char* text)
{
    if (!TheSliderRedrawPending && slider >= 0) return;
    if (TheVariableSelPallette && TheGlobalPalletteShouldBeVisibleState)
        TheVariableSelPallette->ShowDFPSliderRealWorldValue(slider, text);
}

// ---- the callbacks ------------------------------------------------------------------------------

OSStatus MyModifierEventCallback(EventHandlerCallRef, EventRef event, void* application)
{
    auto* app = static_cast<GlobalApplicationClass*>(application);
    return app ? app->RespondToModifierKeyStateChanged(event) : eventNotHandledErr;
}

OSStatus MyMouseWheelEventCallback(EventHandlerCallRef, EventRef event, void* application)
{
    auto* app = static_cast<GlobalApplicationClass*>(application);
    return app ? app->RespondToMouseWheelMoved(event) : eventNotHandledErr;
}

OSStatus MyCommandEventCallback(EventHandlerCallRef, EventRef event, void* application)
{
    auto* app = static_cast<GlobalApplicationClass*>(application);
    return app ? app->RespondToCarbonCommandEvent(event) : eventNotHandledErr;
}

void MyUpdateDockEventCallback(EventLoopTimerRef, void* application)
{
    auto* app = static_cast<GlobalApplicationClass*>(application);
    if (app) app->RespondToWindowUpdateInDock();
}

OSStatus MyScrapPromiseKeeperCallBack(ScrapRef scrap, ScrapFlavorType flavour, void* application)
{
    auto* app = static_cast<GlobalApplicationClass*>(application);
    if (!app) return scrapPromiseNotKeptErr;
    return app->MyScrapPromiseKeeperRealThing(scrap, flavour);
}
