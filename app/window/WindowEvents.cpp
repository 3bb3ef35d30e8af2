// Platform event handlers of a window: the generic window and control handlers with their
// preset event groups, the key routing of edit controls and data browsers, live resize,
// the toolbar button and help tags over hot rectangles. Every handler gets the window
// object as its user data and hands the event to one of its operations, so a subclass
// changes behaviour by overriding operations only.
#include "app/window/BaseWindow.h"

#include "app/application/GlobalApplicationClass.h"

#include "app/window/NavigationKeys.h"
#include "app/window/WindowServices.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/PortGeometry.h"
#include "foundation/platform/HelpTags.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/core/System.h"
#include "platform/core/Time.h"

#include <cstdlib>
#include <memory>

namespace {

enum : uint32_t { kWindowEventsHelpKeyCode = 114, kDeleteKeyCode = 51 };

// The raw keyboard event a text-input event carries.
EventRef RawKeyboardEvent(EventRef event)
{
    EventRef raw = nullptr;
    if (GetEventParameter(event, kEventParamTextInputSendKeyboardEvent, typeEventRef, nullptr, sizeof raw, nullptr,
                          &raw) != noErr)
        return nullptr;
    return raw;
}

bool ReadKeyCode(EventRef event, uint32_t* keyCode)
{
    EventRef raw = RawKeyboardEvent(event);
    if (!raw) return false;
    return GetEventParameter(raw, kEventParamKeyCode, typeUInt32, nullptr, sizeof *keyCode, nullptr, keyCode) == noErr;
}

ControlRef DirectObjectControl(EventRef event)
{
    ControlRef control = nullptr;
    if (GetEventParameter(event, kEventParamDirectObject, typeControlRef, nullptr, sizeof control, nullptr, &control) !=
        noErr)
        return nullptr;
    return control;
}

OSStatus GenericWindowCallback(EventHandlerCallRef callRef, EventRef event, void* userData)
{
    auto* window = static_cast<BaseWindow*>(userData);
    return window ? window->RespondToWindowGenericCarbonEvent(callRef, event) : eventNotHandledErr;
}

OSStatus GenericControlCallback(EventHandlerCallRef callRef, EventRef event, void* userData)
{
    auto* window = static_cast<BaseWindow*>(userData);
    return window ? window->RespondToControlGenericCarbonEvent(callRef, event) : eventNotHandledErr;
}

OSStatus LiveResizeCallback(EventHandlerCallRef callRef, EventRef event, void* userData)
{
    OSStatus result = CallNextEventHandler(callRef, event);
    auto* window = static_cast<BaseWindow*>(userData);
    uint32_t attributes = 0;
    if (window && GetEventParameter(event, kEventParamAttributes, typeUInt32, nullptr, sizeof attributes, nullptr,
                                    &attributes) == noErr &&
        (attributes & kWindowBoundsChangeSizeChanged))
        window->RespondToLiveResize(event);
    return result;
}

OSStatus ToolbarButtonCallback(EventHandlerCallRef, EventRef event, void* userData)
{
    auto* window = static_cast<BaseWindow*>(userData);
    if (window) window->RespondToToobarButtonClickedEvent(event);
    return noErr;
}

struct EventGroup {
    int code;
    int count;
    EventTypeSpec events[5];
};

const EventGroup kWindowGroups[] = {
    {kBxWindowDrawContent, 1, {{kEventClassWindow, kEventWindowDrawContent}}},
    {kBxControlHit, 1, {{kEventClassControl, kEventControlHit}}},
    {kBxBoundsChanged, 1, {{kEventClassWindow, kEventWindowBoundsChanged}}},
    {kBxBoundsAndHit, 2, {{kEventClassWindow, kEventWindowBoundsChanged}, {kEventClassControl, kEventControlHit}}},
    {kBxBoundsCloseAndHit,
     3,
     {{kEventClassWindow, kEventWindowBoundsChanged},
      {kEventClassWindow, kEventWindowClose},
      {kEventClassControl, kEventControlHit}}},
    {kBxFloatingPaletteEvents,
     5,
     {{kEventClassWindow, kEventWindowBoundsChanged},
      {kEventClassWindow, kEventWindowClose},
      {kEventClassWindow, kEventWindowGetMinimumSize},
      {kEventClassControl, kEventControlHit},
      {kEventClassTextInput, kEventTextInputUnicodeForKeyEvent}}},
    {kBxCloseHitTrackMouseBounds,
     5,
     {{kEventClassWindow, kEventWindowClose},
      {kEventClassControl, kEventControlHit},
      {kEventClassControl, kEventControlTrack},
      {kEventClassMouse, kEventMouseDown},
      {kEventClassWindow, kEventWindowBoundsChanged}}},
    {kBxDrawerEvents,
     3,
     {{kEventClassWindow, kEventWindowBoundsChanged},
      {kEventClassWindow, kEventWindowDrawerClosed},
      {kEventClassControl, kEventControlHit}}},
    {kBxModalWindowEvents,
     4,
     {{kEventClassControl, kEventControlHit},
      {kEventClassControl, kEventControlTrack},
      {kEventClassMouse, kEventMouseDown},
      {kEventClassWindow, kEventWindowGetMinimumSize}}},
    {kBxUnicodeForKey, 1, {{kEventClassTextInput, kEventTextInputUnicodeForKeyEvent}}},
    {kBxPseudoControlEvents,
     3,
     {{kEventClassControl, kEventControlHit},
      {kEventClassControl, kEventControlTrack},
      {kEventClassMouse, kEventMouseDown}}},
};

const EventGroup kControlGroups[] = {
    {kBxControlTrack, 1, {{kEventClassControl, kEventControlTrack}}},
    {kBxControlDrag,
     4,
     {{kEventClassControl, kEventControlDragEnter},
      {kEventClassControl, kEventControlDragWithin},
      {kEventClassControl, kEventControlDragLeave},
      {kEventClassControl, kEventControlDragReceive}}},
    {kBxControlTrackAndDrag,
     5,
     {{kEventClassControl, kEventControlTrack},
      {kEventClassControl, kEventControlDragEnter},
      {kEventClassControl, kEventControlDragWithin},
      {kEventClassControl, kEventControlDragLeave},
      {kEventClassControl, kEventControlDragReceive}}},
};

template <size_t N> const EventGroup* FindGroup(const EventGroup (&groups)[N], int code)
{
    for (const EventGroup& group : groups)
        if (group.code == code) return &group;
    return nullptr;
}

} // namespace

// The text-input routine of the window's edit controls and data browsers.
OSStatus BaseWindowTextInputCallback(EventHandlerCallRef callRef, EventRef event, void* userData)
{
    auto* window = static_cast<BaseWindow*>(userData);
    if (window && GetEventKind(event) == kEventTextInputUnicodeForKeyEvent && window->GetWindowPtr()) {
        ControlRef focus = nullptr;
        if (GetKeyboardFocus(window->GetWindowPtr(), &focus) == noErr && focus)
            return window->ServicekEventTextInputUnicodeForKeyEventForControl(focus, callRef, event);
    }
    return CallNextEventHandler(callRef, event);
}

// ---- installing

void BaseWindow::BXInstallWindowEventHandler(BxTypeOfEvent group)
{
    const EventGroup* events = FindGroup(kWindowGroups, group);
    if (!events || !platformWindow) return;
    EventHandlerUPP callback = NewEventHandlerUPP(GenericWindowCallback);
    // The handler goes with the platform window.
    if (InstallWindowEventHandler(platformWindow, callback, static_cast<uint32_t>(events->count), events->events, this,
                                  nullptr) != noErr)
        SendCharMessage("C@ g4bb");
}

void BaseWindow::BXInstallControlEventHandler(BxTypeOfEvent group, ControlRef control)
{
    const EventGroup* events = FindGroup(kControlGroups, group);
    if (!events || !control) return;
    if (group == kBxControlDrag || group == kBxControlTrackAndDrag) SetControlDragTrackingEnabled(control, true);
    EventHandlerUPP callback = NewEventHandlerUPP(GenericControlCallback);
    if (InstallControlEventHandler(control, callback, static_cast<uint32_t>(events->count), events->events, this,
                                   nullptr) != noErr)
        SendCharMessage("C@ g4bb");
}

void BaseWindow::InstallEventHandlersForUnicodeEtcTextInputForControl(ControlRef control)
{
    const EventTypeSpec events[] = {{kEventClassTextInput, kEventTextInputUpdateActiveInputArea},
                                    {kEventClassTextInput, kEventTextInputUnicodeForKeyEvent}};
    if (!control || !textInputCallback ||
        InstallControlEventHandler(control, textInputCallback, 2, events, this, nullptr) != noErr)
        SendCharMessage("Could not install utec event handler");
}

OSStatus BaseWindow::CreateUTF8EdititControl(char* utf8, Rect* bounds, ControlRef* out, int font)
{
    if (out) *out = nullptr;
    if (!platformWindow || !bounds || !out) return paramErr;
    ControlFontStyleRec style = {};
    WindowServiceControlFontStyle(font, &style);
    CFStringRef text = CFStringCreateWithCString(nullptr, utf8 ? utf8 : "", kCFStringEncodingUTF8);
    OSStatus status = CreateEditUnicodeTextControl(platformWindow, bounds, text, false, &style, out);
    if (text) CFRelease(text);
    if (status == noErr && *out) {
        SetUnicodeEditTextSingleLineOnly(*out);
        InstallEventHandlersForUnicodeEtcTextInputForControl(*out);
    }
    return status;
}

void BaseWindow::PrepareWindowForLiveResize()
{
    if (!platformWindow || !WindowServiceRunningSystemX()) return;
    ChangeWindowAttributes(platformWindow, kWindowLiveResizeAttribute | kWindowResizableAttribute, 0);
    if (!liveResizeCallback) liveResizeCallback = NewEventHandlerUPP(LiveResizeCallback);
    if (!liveResizeCallback) {
        SendCharMessage("asa err");
        return;
    }
    if (liveResizeHandler) return;   // one live-resize handler per window
    const EventTypeSpec bounds = {kEventClassWindow, kEventWindowBoundsChanged};
    if (InstallWindowEventHandler(platformWindow, liveResizeCallback, 1, &bounds, this, &liveResizeHandler) != noErr)
        SendCharMessage("C@ g4bb");
}

void BaseWindow::PrepareWindowForHavingAToolbarButton()
{
    if (!platformWindow || !WindowServiceRunningSystemX()) return;
    ChangeWindowAttributes(platformWindow, kWindowToolbarButtonAttribute, 0);
    const EventTypeSpec button = {kEventClassWindow, kEventWindowToolbarButtonClicked};
    if (InstallWindowEventHandler(platformWindow, NewEventHandlerUPP(ToolbarButtonCallback), 1, &button, this,
                                  nullptr) != noErr)
        SendCharMessage("C@ g4bb");
}

// ---- the generic routines

OSStatus BaseWindow::RespondToWindowGenericCarbonEvent(EventHandlerCallRef callRef, EventRef event)
{
    // Only the kind tells the events of the groups apart.
    switch (GetEventKind(event)) {
    case kEventControlHit:
    case kEventControlTrack: {
        ControlRef control = DirectObjectControl(event);
        OSStatus result = CallNextEventHandler(callRef, event);
        if (control) NewHandleClick(control);
        return result;
    }
    case kEventWindowDrawContent:   // kind 2: the Unicode-for-key event of the text class
        return HandleNewKeyPressedBase(callRef, event);
    case kEventWindowBoundsChanged:
        RespondToLiveResize(event);
        return eventNotHandledErr;
    case kEventWindowClose:
        return OKToCloseTheWindow() ? eventNotHandledErr : noErr;
    case kEventWindowGetMinimumSize:
        return GetMinimumWindowSize(event);
    case kEventWindowDrawerClosed:
        TheDrawerhasClosed(this);
        return eventNotHandledErr;
    default:
        return eventNotHandledErr;
    }
}

OSStatus BaseWindow::HandleNewKeyPressedBase(EventHandlerCallRef, EventRef event)
{
    EventRef raw = RawKeyboardEvent(event);
    if (!raw) return eventNotHandledErr;
    uint32_t keyCode = 0, modifiers = 0;
    if (GetEventParameter(raw, kEventParamKeyCode, typeUInt32, nullptr, sizeof keyCode, nullptr, &keyCode) != noErr)
        return eventNotHandledErr;
    if (GetEventParameter(raw, kEventParamKeyModifiers, typeUInt32, nullptr, sizeof modifiers, nullptr, &modifiers) !=
        noErr)
        modifiers = GetCurrentKeyModifiers();
    if (keyCode == kWindowEventsHelpKeyCode && !(modifiers & cmdKey)) {
        WindowServiceOpenUserGuide();
        return noErr;
    }
    return eventNotHandledErr;
}

OSStatus BaseWindow::RespondToControlGenericCarbonEvent(EventHandlerCallRef callRef, EventRef event)
{
    const uint32_t kind = GetEventKind(event);
    if (kind == kEventControlTrack || (kind >= kEventControlDragEnter && kind <= kEventControlDragReceive)) {
        ControlRef control = DirectObjectControl(event);
        if (control) return NewHandleControlSpecificClick(control, callRef, event);
    }
    return eventNotHandledErr;
}

OSStatus BaseWindow::NewHandleControlSpecificClick(ControlRef, EventHandlerCallRef, EventRef)
{
    SysBeep(100);
    return eventNotHandledErr;
}

OSStatus BaseWindow::RespondToToobarButtonClickedEvent(EventRef)
{
    SysBeep(100);
    return noErr;
}

OSStatus BaseWindow::ProcessCommandEvent(EventHandlerCallRef callRef, EventRef event)
{
    // A command no window serves goes to the application, which answers for all of them.
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) return app->HandleCommandWindowDidNotService(callRef, event);
    SysBeep(100);
    return eventNotHandledErr;
}

OSStatus BaseWindow::NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef, EventHandlerCallRef callRef, EventRef event,
                                                                 unsigned long)
{
    return CallNextEventHandler(callRef, event);
}

OSStatus BaseWindow::HandleKeyDownForUnicodeEditControl(ControlRef, EventHandlerCallRef callRef, EventRef event,
                                                        EventRecord&)
{
    return CallNextEventHandler(callRef, event);
}

// ---- key routing of a focused control

OSStatus BaseWindow::ServicekEventTextInputUnicodeForKeyEventForControl(ControlRef control, EventHandlerCallRef callRef,
                                                                       EventRef event)
{
    ControlKind kind = {0, 0};
    GetControlKind(control, &kind);
    // The key goes to the control's own handling; an accepted key is reported. When no
    // handler after this one takes it, an edit control's own handling takes it here, so
    // the report comes with the typed text in place (else keys typed into the toolkit's
    // fields were never reported: a dialog heard nothing until the field was committed).
    auto passOn = [&]() {
        OSStatus result = CallNextEventHandler(callRef, event);
        if (result == eventNotHandledErr && (kind.kind == kControlKindEditUnicodeText || kind.kind == kControlKindEditText))
            result = PlatformLetTheControlTakeTheKey(control);
        if (result == noErr) KeyAcceptedIntoControl(control, callRef, event);
        return result;
    };
    uint32_t keyCode = 0;
    const bool haveKey = ReadKeyCode(event, &keyCode);

    if (kind.kind == kControlKindEditUnicodeText) {
        if (haveKey && IsNavigationKey(keyCode))
            return NewHandleKeyDownForNavigationKeysAndCREnter(control, callRef, event, keyCode);
        if (haveKey && !CanWeLetTheDefaultHandlerHandleThisEvent(control, callRef, event)) return noErr;
        return passOn();
    }
    if (kind.kind == kControlKindDataBrowser) {
        if (haveKey && (IsNavigationKey(keyCode) || keyCode == kDeleteKeyCode))
            return NewHandleKeyDownForNavigationKeysAndCREnter(control, callRef, event, keyCode);
        size_t size = 0;
        if (GetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, nullptr, 0, &size, nullptr) !=
            noErr)
            return 1;
        if (size < 2) return eventNotHandledErr;
        std::unique_ptr<unsigned short[]> text(new (std::nothrow) unsigned short[size / 2 + 1]());
        if (!text) return eventNotHandledErr;
        OSStatus result = GetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, nullptr, size,
                                            nullptr, text.get());
        if (result == noErr)
            result = TheFollowingUnicodeWasPreparedForTheDataBrowser(control, text.get(), static_cast<long>(size));
        if (result == noErr) return noErr;
        return passOn();
    }
    if (kind.kind == kControlKindHITextView && haveKey) {
        if (IsNavigationKey(keyCode))
            return NewHandleKeyDownForNavigationKeysAndCREnter(control, callRef, event, keyCode);
        if (!CanWeLetTheDefaultHandlerHandleThisEvent(control, callRef, event)) return noErr;
        return CallNextEventHandler(callRef, event);
    }
    return passOn();
}

// ---- help tags

void BaseWindow::SetHelpTagRectangles(RectStack* rectangles, int first)
{
    HidetheHelpTagOnDeActivateOrDestruction();
    if (rectangles != helpTagRectangles) delete helpTagRectangles;
    helpTagRectangles = rectangles;
    firstTagNumber = first;
}

// The first hot rectangle holding the local point: its tag number, or -1.
static int FindHotRectangle(RectStack* rectangles, int first, Point local, Rect* hot)
{
    if (!rectangles) return -1;
    const int32_t count = rectangles->Howmany();
    for (int32_t i = 0; i < count; ++i) {
        Rect* r = rectangles->GetItem(i);
        if (r && PtInRect(local, r)) {
            *hot = *r;
            return first + i;
        }
    }
    return -1;
}

// The local rectangle in global coordinates of the window's port.
static Rect GlobalRectOfPort(CGrafPtr port, Rect rect)
{
    GrafPtr previous = nullptr;
    GetPort(&previous);
    SetPort(port);
    LocalToGlobalRect(&rect);
    SetPort(previous);
    return rect;
}

void BaseWindow::HandleMouseMovedHelpTagsForWindow(Point local)
{
    if (!helpTagRectangles || !windowPort || !WindowServiceHelpTagsOn()) return;
    Rect bounds;
    GetPortBounds(windowPort, &bounds);
    if (!PtInRect(local, &bounds)) return;

    Rect hot;
    const int tag = FindHotRectangle(helpTagRectangles, firstTagNumber, local, &hot);
    if (tag >= 0) {
        if (!tagPending) {
            tagPending = 1;
            candidateTag = tag;
            candidateRect = GlobalRectOfPort(windowPort, hot);
            candidateTime = TickCount();
            lastMousePoint = local;
        } else if (shownTag >= 0) {
            if (std::abs(local.h - lastMousePoint.h) > 8 || std::abs(local.v - lastMousePoint.v) > 8) {
                HMHideTag();
                shownTag = -1;
                tagPending = 0;
            }
        } else if (std::abs(local.h - lastMousePoint.h) > 2 || std::abs(local.v - lastMousePoint.v) > 2) {
            if (tag != candidateTag) candidateTime = TickCount();
            candidateTag = tag;
            candidateRect = GlobalRectOfPort(windowPort, hot);
            lastMousePoint = local;
        }
    } else if (shownTag >= 0) {
        HMHideTag();
        shownTag = -1;
        tagPending = 0;
    }
    if (shownTag == -2) shownTag = -1;
}

void BaseWindow::HandleHelpTagsOnIdle()
{
    if (!helpTagRectangles || !windowPort || !WindowServiceHelpTagsOn() || !tagPending) return;
    Point global, local;
    GetGlobalMouse(&global);
    GrafPtr previous = nullptr;
    GetPort(&previous);
    SetPort(windowPort);
    local = global;
    GlobalToLocal(&local);
    SetPort(previous);

    if (std::abs(local.h - lastMousePoint.h) > 2 || std::abs(local.v - lastMousePoint.v) > 2) {
        tagPending = 0;
        Rect hot;
        const int tag = FindHotRectangle(helpTagRectangles, firstTagNumber, local, &hot);
        if (tag >= 0) {
            tagPending = 1;
            candidateTag = tag;
            candidateRect = GlobalRectOfPort(windowPort, hot);
            candidateTime = TickCount();
            lastMousePoint = local;
        }
        return;
    }
    if (TickCount() - candidateTime <= 30) return;
    if (shownTag >= 0) HMHideTag();
    Rect shown = candidateRect;
    if (windowType == kWindowTypeWorksheet || windowType == kWindowTypeDataBase) {
        // Table cells are wide: the tag stays near the mouse.
        if (shown.left < global.h - 15) shown.left = static_cast<int16_t>(global.h - 15);
        if (shown.right > global.h + 15) shown.right = static_cast<int16_t>(global.h + 15);
        if (shown.top < global.v - 15) shown.top = static_cast<int16_t>(global.v - 15);
        if (shown.bottom > global.v + 15) shown.bottom = static_cast<int16_t>(global.v + 15);
    }
    DisplayTheHelpTag(candidateTag, &shown);
    shownTag = candidateTag;
    tagPending = 0;
}

void BaseWindow::HidetheHelpTagOnDeActivateOrDestruction()
{
    if (shownTag >= 0) HMHideTag();
    shownTag = -1;
    tagPending = 0;
}

bool IsNavigationKey(uint32_t keyCode)
{
    switch (keyCode) {
    case 123: case 124: case 126: case 125:   // arrows
    case 36: case 76: case 48: case 53:       // return, enter, tab, escape
    case 116: case 121: case 115: case 119:   // page up, page down, home, end
    case 114:                                 // help
        return true;
    default:
        return false;
    }
}
