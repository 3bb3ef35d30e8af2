// The classic event defaults of a window, the loop in which a pop-up picker runs until the
// user has chosen, the window drag of a title-bar click, and the drop handlers.
#include "app/window/BaseWindow.h"

#include "app/window/WindowServices.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/WindowUtilities.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/Geometry.h"
#include "platform/core/System.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/menus/Menus.h"

// ---- classic event defaults

void BaseWindow::Update(EventRecord&)
{
    // The return has to come before BeginUpdate, which empties the update region. While drawing is
    // blocked, the damaged area stays recorded and can still be drawn later.
    if (blockDrawing || !platformWindow) return;
    GrafPtr previous = nullptr;
    GetPort(&previous);
    SetPort(windowPort);
    // BeginUpdate limits drawing to the damaged area and marks it as served, and EndUpdate
    // restores the full visible region, so the two must stay paired around Draw.
    BeginUpdate(platformWindow);
    InitializeTheGraphPort();
    Draw();
    EndUpdate(platformWindow);
    SetPort(previous);
}

void BaseWindow::Activate(EventRecord&)
{
    windowIsActive = 1;
    if (MenuRef menu = GetMyMenu()) {
        InsertMenu(menu, 0);
        DrawMenuBar();
    }
    InitializeTheGraphPort();
}

void BaseWindow::Deactivate(EventRecord&)
{
    if (MenuRef menu = GetMyMenu()) {
        // The menu leaves the menu bar but is not disposed of, so the next Activate can insert it
        // again.
        DeleteMenu(GetMenuID(menu));
        InvalMenuBar();
    }
    HidetheHelpTagOnDeActivateOrDestruction();
    windowIsActive = 0;
}

void BaseWindow::GrowTheWindow(Point start)
{
    if (!platformWindow) return;
    const Rect screens = Bx_GetTotalAvailableWindowPositioningRectAsZeroToMaxSize();
    // top and left hold the least height and width, bottom and right the largest.
    Rect limits = {80, 80, screens.bottom, screens.right};
    // A screen area under 80 would put the largest size below the least one. Raising it keeps the
    // limits in order.
    if (limits.bottom < 80) limits.bottom = 80;
    if (limits.right < 80) limits.right = 80;
    // GrowWindow follows the mouse until release and packs the new size in one long, height in the
    // high word and width in the low word: 0x012C0190 is 300 high and 400 wide. Zero means the
    // size did not change.
    const long size = GrowWindow(platformWindow, start, &limits);
    if (!size) return;
    short width = static_cast<short>(size & 0xFFFF);
    short height = static_cast<short>((size >> 16) & 0xFFFF);
    if (width < 80) width = 80;
    if (height < 80) height = 80;
    Resize(width, height);
}

void BaseWindow::Resize(short width, short height)
{
    // The last argument adds the newly exposed area to the update region, so its contents are
    // drawn by a later update event and not here.
    if (platformWindow) SizeWindow(platformWindow, width, height, true);
}

void BaseWindow::DoDragClick(EventRecord* event)
{
    if (!platformWindow || !event) return;
    // The path click is tested before DragWindow, which would otherwise take the same press as the
    // start of a drag.
    if (IsWindowPathSelectClick(platformWindow, event)) {
        WindowPathHasBeenClickedAction();
        return;
    }
    // A nonzero answer means the Option-click is used up. Zero lets it go on as an ordinary drag.
    if ((event->modifiers & optionKey) && AnyActionOnOptionDragClick()) return;
    const Rect bounds = Bx_GetTotalAvailableWindowPositioningRectAsZeroToMaxSize();
    // DragWindow returns when the button is released, so the flag is set for the whole drag and
    // code that runs meanwhile can test it.
    beingDragged = 1;
    DragWindow(platformWindow, event->where, &bounds);
    beingDragged = 0;
}

// ---- the modal picker loop

void BaseWindow::ModalMainEventLoop()
{
    // The loop ends once the handling of an event or of a mouse movement clears this flag. It is
    // tested between events, so the event in hand is finished first.
    modalLoopFlag = 1;
    while (modalLoopFlag) {
        EventRecord event = {};
        // The sleep of one tick keeps the idle branch running often. WaitNextEvent returns false
        // for a null event, and a button still held down then means the mouse may be dragging,
        // which sends no event of its own.
        if (WaitNextEvent(everyEvent, &event, 1, nullptr))
            HandleModalEvent(&event);
        else if (Button())
            TrackMouseDownMovementsIfRequired();
    }
}

// The window object an update or activate event is for.
static BaseWindow* EventWindowObject(BaseWindow* picker, const EventRecord* event)
{
    // Update and activate events carry their window in the message field, used here when the
    // window field is empty. An event with neither counts as the picker's; a null result means a
    // window that has no object.
    WindowRef window = event->window ? event->window : reinterpret_cast<WindowRef>(event->message);
    if (!window || window == picker->GetWindowPtr()) return picker;
    return WindowServiceObjectOfWindow(window);
}

void BaseWindow::HandleModalEvent(EventRecord* event)
{
    if (!event) return;
    switch (event->what) {
    case mouseDown:
        // The application gets the time of the press first, because handling the click can last
        // until the button is released, as a window drag does.
        WindowServiceMouseWentDown(event);
        HandleModalMouseDown(event);
        break;
    case mouseUp:
        WindowServiceMouseWentUp(event);
        HandleModalMouseUp(event);
        break;
    case keyDown:
    case autoKey:
        HandleKeyDown(*event);
        break;
    case keyUp:
        break;
    case updateEvt:
    case activateEvt:
        ServeUpdateOrActivateEvent(event);
        break;
    case diskEvt:
        break;   // the application's disk-insert handler does nothing
    case osEvt:
        SendCharMessage("@ Qu8814f");
        WindowServiceHandleOSEvent(event);
        break;
    case kHighLevelEvent:
        SendCharMessage("@ uu884f");
        AEProcessAppleEvent(event);
        break;
    default:
        // Null events from the modal loop do not get here, since WaitNextEvent returns false for
        // them, so idling does not beep.
        SysBeep(10);
        break;
    }
}

void BaseWindow::ServeUpdateOrActivateEvent(EventRecord* event)
{
    if (!event) return;
    BaseWindow* target = EventWindowObject(this, event);
    if (event->what == activateEvt) {
        // An activate event without an object can simply be dropped: unlike an update, it is not
        // sent again.
        if (!target) return;
        if (event->modifiers & activeFlag)
            target->Activate(*event);
        else
            target->Deactivate(*event);
        return;
    }
    if (event->what != updateEvt) return;
    // An update of another window is drawn by that window, or cleared when it has no
    // object: left pending it would come back at once and the windows behind would never
    // be drawn.
    WindowRef window = event->window ? event->window : reinterpret_cast<WindowRef>(event->message);
    if (target)
        target->Update(*event);
    else if (window) {
        BeginUpdate(window);
        EndUpdate(window);
    }
}

void BaseWindow::HandleModalMouseDown(EventRecord* event)
{
    if (!event) return;
    WindowRef window = nullptr;
    const WindowPartCode part = FindWindow(event->where, &window);
    if (part == inContent && window && window == platformWindow) {
        HandleClick(*event);
    } else if (part == inDrag && window && window == platformWindow) {
        const Rect bounds = Bx_GetTotalAvailableWindowPositioningRectAsZeroToMaxSize();
        // This drag bypasses DoDragClick, so the title path and the Option action are not offered
        // while the picker runs, and beingDragged stays as it was.
        DragWindow(platformWindow, event->where, &bounds);
    } else if (part == inDrag) {
        // Another window's title bar: the picker keeps the user.
    } else {
        // Clicks in the menu bar, on the desktop, in another window's content and in the picker's
        // own remaining parts all end here.
        HandleOutsideContentClick(*event);
    }
}

void BaseWindow::HandleModalMouseUp(EventRecord* event)
{
    if (!event) return;
    WindowRef window = nullptr;
    if (FindWindow(event->where, &window) == inContent && window && window == platformWindow)
        ModalMouseUpInContent(*event);
}

// ---- drag and drop

namespace {

OSErr DragTrackingCallback(DragTrackingMessage message, WindowRef window, void* refCon, DragRef drag)
{
    // The refCon is the object pointer given at installation, so the object must outlive the
    // installed handlers.
    auto* object = static_cast<BaseWindow*>(refCon);
    if (!object) return dragNotAcceptedErr;
    return object->RespondToMyDragTrackingHandler(message, window, drag);
}

OSErr DragReceiveCallback(WindowRef window, void* refCon, DragRef drag)
{
    auto* object = static_cast<BaseWindow*>(refCon);
    if (!object) return dragNotAcceptedErr;
    return object->RespondToMyDragReceiveHandler(window, drag);
}

} // namespace

int BaseWindow::InstallDragAndDropHandlersForTheWindow()
{
    // Installing twice first removes the earlier pair, so one window does not answer a drag twice.
    if (dragTrackingCallback || dragReceiveCallback) RemoveDragAndDropHandlersForTheWindow();
    dragTrackingCallback = NewDragTrackingHandlerUPP(DragTrackingCallback);
    dragReceiveCallback = NewDragReceiveHandlerUPP(DragReceiveCallback);
    if (!dragTrackingCallback || !dragReceiveCallback || !platformWindow) {
        if (dragTrackingCallback) DisposeDragTrackingHandlerUPP(dragTrackingCallback);
        if (dragReceiveCallback) DisposeDragReceiveHandlerUPP(dragReceiveCallback);
        dragTrackingCallback = nullptr;
        dragReceiveCallback = nullptr;
        return 0;
    }
    OSErr status = InstallTrackingHandler(dragTrackingCallback, platformWindow, this);
    if (status == noErr) {
        status = InstallReceiveHandler(dragReceiveCallback, platformWindow, this);
        // The two handlers are installed together or not at all. The tracking handler must come
        // off the window before its callback is disposed of below.
        if (status != noErr) RemoveTrackingHandler(dragTrackingCallback, platformWindow);
    }
    if (status != noErr) {
        DisposeDragTrackingHandlerUPP(dragTrackingCallback);
        DisposeDragReceiveHandlerUPP(dragReceiveCallback);
        dragTrackingCallback = nullptr;
        dragReceiveCallback = nullptr;
        return 0;
    }
    return 1;
}

int BaseWindow::RemoveDragAndDropHandlersForTheWindow()
{
    if (dragTrackingCallback && dragReceiveCallback) {
        // Without a platform window there is nothing to unregister, but the callbacks still have
        // to be disposed of.
        if (platformWindow) {
            RemoveTrackingHandler(dragTrackingCallback, platformWindow);
            RemoveReceiveHandler(dragReceiveCallback, platformWindow);
        }
        DisposeDragTrackingHandlerUPP(dragTrackingCallback);
        DisposeDragReceiveHandlerUPP(dragReceiveCallback);
        dragTrackingCallback = nullptr;
        dragReceiveCallback = nullptr;
    }
    return 1;
}

int BaseWindow::InsideDrawingArea(Point point)
{
    if (!windowPort) return 0;
    Rect bounds;
    GetPortBounds(windowPort, &bounds);
    // The edges themselves count as outside: with bounds from 0 to 100, 1 to 99 is inside, while 0
    // and 100 are not.
    return point.h > bounds.left && point.h < bounds.right && point.v > bounds.top && point.v < bounds.bottom ? 1 : 0;
}

OSErr BaseWindow::RespondToMyDragTrackingHandler(short, WindowRef, DragRef drag)
{
    if (!windowPort) return noErr;
    GrafPtr previous = nullptr;
    GetPort(&previous);
    SetPort(windowPort);
    Point mouse = {0, 0}, pinned = {0, 0};
    // The drag mouse comes in global coordinates, and GlobalToLocal converts by the current port,
    // which is why the window's port is set first.
    GetDragMouse(drag, &mouse, &pinned);
    GlobalToLocal(&mouse);
    SetThemeCursor(InsideDrawingArea(mouse) ? kThemeCopyArrowCursor : kThemeArrowCursor);
    SetPort(previous);
    return noErr;
}

OSErr BaseWindow::RespondToMyDragReceiveHandler(WindowRef, DragRef)
{
    // This undoes the copy cursor that tracking may have left. The data of the drag is not read
    // here.
    SetThemeCursor(kThemeArrowCursor);
    return noErr;
}
