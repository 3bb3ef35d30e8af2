// The window model: list order, activation, geometry, update regions and properties.
// Everything here works headless; the GTK side (WindowsGtk.cpp) mirrors it on a display.
#include "platform/windows/WindowRecord.h"

#include "platform/core/FieldAccess.h"
#include "platform/core/Geometry.h"
#include "platform/core/System.h"
#include "platform/core/Tombstones.h"
#include "platform/core/TextConversion.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/EventHandlers.h"
#include "platform/windows/PortShowing.h"
#include "platform/windows/ResizeLimits.h"
#include "platform/windows/WindowMenuBar.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

using namespace windows_internal;

namespace {

struct WindowState {
    std::vector<WindowRef> order;  // front first
    std::set<WindowRef> live;
    TombstoneRing<OpaqueWindowPtr> tombstones;
    std::vector<WindowGroupRef> groups;
    WindowRef active = nullptr;
    WindowRef focus = nullptr;
    InputAdmissionHook admission = nullptr;
    RgnHandle grayRgn = nullptr;
    int cascade = 0;
};

WindowState& W()
{
    // Never destroyed: tombstones must outlive the references stored to them, even at exit.
    static WindowState* state = new WindowState;
    return *state;
}

// A desktop set by a test in place of the real screens (empty: the real ones).
std::vector<MonitorArea>& TestDesktop()
{
    static std::vector<MonitorArea>* desktop = new std::vector<MonitorArea>;
    return *desktop;
}

// Layers, back to front: documents (and plain, sheets, drawers), floating windows, modal
// windows, utility windows, help windows (pop-ups over everything, a movable-modal dialog
// that opened them included).
int LayerOfItsOwn(const OpaqueWindowPtr* w)
{
    // A dialog shown as a sheet stands with its window among the documents, whatever its
    // class: another document brought forward comes in front of both.
    if (w->sheetParent) return 0;
    switch (w->windowClass) {
    case kFloatingWindowClass:
        return 1;
    case kAlertWindowClass:
    case kMovableAlertWindowClass:
    case kModalWindowClass:
    case kMovableModalWindowClass:
        return 2;
    case kUtilityWindowClass:
        return 3;
    case kHelpWindowClass:
        return 4;
    default:
        return 0;
    }
}

int Layer(const OpaqueWindowPtr* w)
{
    // A drawer slides out of its window and stands with it: a floating palette's drawer
    // floats, and is no document in front of the others.
    if (w->windowClass == kDrawerWindowClass && w->drawerParent)
        if (const OpaqueWindowPtr* parent = Live(w->drawerParent)) return LayerOfItsOwn(parent);
    return LayerOfItsOwn(w);
}

// Height of the title bar above the content: the window manager draws it on a display;
// the model keeps its place so hit testing and positioning agree.
int32_t TitleBarHeight(const OpaqueWindowPtr* w)
{
    switch (w->windowClass) {
    case kDocumentWindowClass:
    case kMovableModalWindowClass:
    case kMovableAlertWindowClass:
        return 22;
    case kFloatingWindowClass:
    case kUtilityWindowClass:
        return 16;
    default:
        return 0;
    }
}

Rect StructureOf(const OpaqueWindowPtr* w)
{
    Rect r = w->bounds;
    r.top -= TitleBarHeight(w);
    return r;
}

bool Inside(Point p, const Rect& r)
{
    return p.h >= r.left && p.h < r.right && p.v >= r.top && p.v < r.bottom;
}

int32_t Width(const Rect& r)
{
    return r.right - r.left;
}

int32_t Height(const Rect& r)
{
    return r.bottom - r.top;
}

void RemoveFromOrder(WindowRef window)
{
    auto& o = W().order;
    o.erase(std::remove(o.begin(), o.end(), window), o.end());
}

// Puts the window at the front of its layer.
void PlaceAtFrontOfLayer(OpaqueWindowPtr* w)
{
    RemoveFromOrder(w);
    if (!w->inList) return;
    auto& o = W().order;
    auto it = o.begin();
    while (it != o.end() && Layer(*it) > Layer(w)) ++it;
    o.insert(it, w);
}

// Puts the window at the front of its layer with its sheets in front of it: the window
// manager keeps a sheet above its parent, so the parent coming forward (chosen, or focused
// by the window manager) must not put it behind the parent where it lies over it.
void PlaceAtFrontWithItsSheets(OpaqueWindowPtr* w)
{
    PlaceAtFrontOfLayer(w);
    std::vector<WindowRef> sheets;
    for (WindowRef other : W().order)
        if (other != w && other->sheetParent == w) sheets.push_back(other);
    for (auto it = sheets.rbegin(); it != sheets.rend(); ++it) PlaceAtFrontOfLayer(*it);
}

void PlaceAtBackOfLayer(OpaqueWindowPtr* w)
{
    RemoveFromOrder(w);
    if (!w->inList) return;
    auto& o = W().order;
    auto it = o.begin();
    while (it != o.end() && Layer(*it) >= Layer(w)) ++it;
    o.insert(it, w);
}

bool Shown(const OpaqueWindowPtr* w)
{
    return w->visible && !w->collapsed;
}

// The window a sheet or a document's drawer belongs to and comes forward with; null for
// any other window (a floating palette's drawer floats with its palette instead).
OpaqueWindowPtr* TheWindowItStandsWith(const OpaqueWindowPtr* w)
{
    if (OpaqueWindowPtr* parent = Live(w->sheetParent)) return parent;
    if (w->windowClass == kDrawerWindowClass && !IsFloating(w)) return Live(w->drawerParent);
    return nullptr;
}

// True when a document of the sheet's window's layer stands in front of that window, the
// window's own sheets left aside.
bool ItsWindowIsBehindAnother(const OpaqueWindowPtr* sheet)
{
    const OpaqueWindowPtr* parent = TheWindowItStandsWith(sheet);
    if (!parent) return false;
    for (WindowRef other : W().order) {
        if (other == parent) return false;
        if (other == sheet || other->sheetParent == parent || !Shown(other) || Layer(other) != Layer(parent)) continue;
        return true;
    }
    return false;
}

// A sheet chosen brings its window forward on the screen as it does in the order: raised
// alone, it came up over the document chosen before while its own window stayed behind that
// document, hidden until the sheet closed. The window and its other sheets come up without
// the keys; the sheet chosen is raised after them, keeping the keys it has or is given.
void RaiseTheWindowOfASheet(OpaqueWindowPtr* sheet)
{
    OpaqueWindowPtr* parent = TheWindowItStandsWith(sheet);
    if (!parent || !Shown(parent)) return;
    GtkRaiseKeepingTheFocus(parent);
    std::vector<WindowRef> others;
    for (WindowRef other : W().order)
        if (other != sheet && other->sheetParent == parent && Shown(other)) others.push_back(other);
    for (auto it = others.rbegin(); it != others.rend(); ++it) GtkRaiseKeepingTheFocus(*it);
    GtkRaiseKeepingTheFocus(sheet);
}

// Where a window goes when it is shown for the first time, and where it fits on its screen
// (the Screens section).
void PlaceOnFirstShow(OpaqueWindowPtr* w);
bool IsPlacedFreely(const OpaqueWindowPtr* w);
Rect FittedIntoTheWorkArea(const OpaqueWindowPtr* w, Rect b);
Rect WorkAreaFor(const Rect& r);

void PostActivate(OpaqueWindowPtr* w, bool activate)
{
    w->active = activate;
    w->hilited = activate;
    EventRecord e{};
    e.what = activateEvt;
    e.message = reinterpret_cast<uintptr_t>(w);
    e.window = w;
    e.modifiers = static_cast<EventModifiers>(GetCurrentKeyModifiers() & ~activeFlag);
    if (activate) e.modifiers |= activeFlag;
    PostEventRecord(e);
    SendWindowHandlerEvent(w, kEventClassWindow, activate ? kEventWindowActivated : kEventWindowDeactivated);
}

// The front non-floating window is the active one; floating windows never take that
// from it. Activate events go out whenever the active window changes.
bool SharesActivation(const OpaqueWindowPtr* a, const OpaqueWindowPtr* b)
{
    return a && b && a->group && a->group == b->group && (a->group->attributes & kWindowGroupAttrSharedActivation);
}

// Whether another document window stands in front of the sheet's window.
bool TheSheetsWindowIsBehindAnotherDocument(const OpaqueWindowPtr* sheet)
{
    for (WindowRef r : W().order) {
        if (r == sheet->sheetParent) return false;
        if (r->windowClass == kDocumentWindowClass && !r->sheetParent && Shown(r)) return true;
    }
    return false;
}

// A sheet is kept above the palettes, which would cover it under a window manager, while
// its window is in front. Behind another document it goes down with its window (the window
// manager still keeps it above that window, for which it is transient): kept above every
// window, the chart gallery of a viewer lay over the worksheet brought to the front.
void KeepOnlyTheSheetsOfTheFrontWindowAbove()
{
    for (WindowRef r : W().order)
        if (r->sheetParent) GtkKeepAbove(r, !TheSheetsWindowIsBehindAnotherDocument(r));
}

void UpdateActivation()
{
    KeepOnlyTheSheetsOfTheFrontWindowAbove();
    WindowRef next = nullptr;
    for (WindowRef r : W().order) {
        if (IsFloating(r) || !Shown(r) || (r->attributes & kWindowNoActivatesAttribute)) continue;
        next = r;
        break;
    }
    if (next == W().active) return;
    W().active = next;
    // Deactivations first, then the activation, as the callers expect them in the queue.
    // Windows of a group with shared activation stay active together.
    for (WindowRef r : std::vector<WindowRef>(W().order)) {
        if (r->active && !IsFloating(r) && r != next && !SharesActivation(r, next)) PostActivate(r, false);
    }
    // The group comes back active as a whole, its front window last so that it keeps the
    // keyboard: a viewer coming back to the front under the field that edits its text was
    // left inactive, without its palettes and menus, while only the field was activated.
    for (WindowRef r : std::vector<WindowRef>(W().order)) {
        if (r != next && Live(r) && !r->active && Shown(r) && !IsFloating(r) && SharesActivation(r, next))
            PostActivate(r, true);
    }
    if (next && Live(next) && !next->active) PostActivate(next, true);
}

RgnHandle RectRegion(const Rect& r)
{
    RgnHandle rgn = NewRgn();
    if (rgn) RectRgn(rgn, &r);
    return rgn;
}

void InvalidateAll(OpaqueWindowPtr* w)
{
    Rect r{0, 0, Height(w->bounds), Width(w->bounds)};
    InvalWindowRect(w, &r);
}

void SyncPortOrigin(OpaqueWindowPtr* w)
{
    if (w->port) SetPortGlobalOrigin(w->port, Point{w->bounds.top, w->bounds.left});
}

void SendBoundsChanged(OpaqueWindowPtr* w, const Rect& previous, uint32_t extraAttributes)
{
    uint32_t attributes = extraAttributes;
    if (Width(previous) != Width(w->bounds) || Height(previous) != Height(w->bounds)) {
        attributes |= kWindowBoundsChangeSizeChanged;
    }
    if (previous.left != w->bounds.left || previous.top != w->bounds.top) {
        attributes |= kWindowBoundsChangeOriginChanged;
    }
    if (!attributes) return;
    EventRef event = nullptr;
    CreateEvent(nullptr, kEventClassWindow, kEventWindowBoundsChanged, 0, 0, &event);
    WindowRef ref = w;
    SetEventParameter(event, kEventParamDirectObject, typeWindowRef, sizeof ref, &ref);
    SetEventParameter(event, kEventParamAttributes, typeUInt32, sizeof attributes, &attributes);
    SetEventParameter(event, kEventParamPreviousBounds, typeQDRectangle, sizeof previous, &previous);
    SetEventParameter(event, kEventParamOriginalBounds, typeQDRectangle, sizeof previous, &previous);
    SetEventParameter(event, kEventParamCurrentBounds, typeQDRectangle, sizeof w->bounds, &w->bounds);
    SendEventToEventTarget(event, GetWindowEventTarget(w));
    ReleaseEvent(event);
}

// Applies new global content bounds to the model, the port and the screen.
void ApplyBounds(OpaqueWindowPtr* w, const Rect& bounds, bool fromWindowManager, bool invalidate)
{
    Rect previous = w->bounds;
    Rect b = bounds;
    if (b.right < b.left + 1) b.right = b.left + 1;
    if (b.bottom < b.top + 1) b.bottom = b.top + 1;
    // The backing store has a sane limit; nothing larger than the largest screens.
    if (Width(b) > 16384) b.right = b.left + 16384;
    if (Height(b) > 16384) b.bottom = b.top + 16384;
    w->bounds = b;
    bool sized = Width(previous) != Width(b) || Height(previous) != Height(b);
    // A hidden window's pixels are seen by nobody, and when the whole window is invalidated
    // its next update redraws every one of them: its new store need not keep the old ones
    // (for a screen-sized store, copying them costs more than the rest of the resize).
    if (sized && w->port) ResizeWindowPort(w->port, Width(b), Height(b), w->visible || !invalidate);
    SyncPortOrigin(w);
    if (!fromWindowManager) GtkMoveResize(w);
    if (sized && invalidate) InvalidateAll(w);
    SendBoundsChanged(w, previous, fromWindowManager ? uint32_t{kWindowBoundsChangeUserResize} : uint32_t{0});
}

void MainScreen(Rect* screen, Rect* workArea)
{
    if (!TestDesktop().empty()) {
        *screen = TestDesktop()[0].screen;
        *workArea = TestDesktop()[0].work;
        return;
    }
    if (GtkMainScreen(screen, workArea)) return;
    // Headless: the virtual screen the tests run on.
    *screen = Rect{0, 0, 1200, 1600};
    *workArea = *screen;
}

WindowControlDataDisposer& ControlDataDisposer()
{
    static WindowControlDataDisposer disposer = nullptr;
    return disposer;
}

void Destroy(OpaqueWindowPtr* w)
{
    // Dead first: whatever the clean-up below sets off (hiding a sheet, activating the
    // next window) can no longer reach this window or put it back in the list.
    W().live.erase(w);
    w->magic = 0;
    w->disposed = true;
    if (W().focus == w) W().focus = nullptr;
    if (W().active == w) W().active = nullptr;
    RemoveFromOrder(w);
    for (WindowRef other : std::vector<WindowRef>(W().order)) {
        if (other->sheetParent == w) {
            other->sheetParent = nullptr;
            PlaceAtFrontOfLayer(other);
            GtkSetTransient(other, nullptr);
            HideWindow(other);
        }
        if (other->drawerParent == w) {
            other->drawerParent = nullptr;
            GtkSetTransient(other, nullptr);
            other->drawerState = kWindowDrawerClosed;
            HideWindow(other);
        }
    }
    for (WindowRef r : W().live) {
        if (r->host == w) GtkDetachChild(r);
    }
    RemoveQueuedEventsForWindow(w);
    if (w->controlData && ControlDataDisposer()) {
        void* data = w->controlData;
        w->controlData = nullptr;
        ControlDataDisposer()(w, data);
    }
    DisposeWindowEventTarget(w);
    GtkForgetFocus(w);
    GtkDestroy(w);
    if (w->port) {
        GrafPtr current = GetQDCurrentPort();
        if (current == w->port) SetPort(nullptr);
        DisposePort(w->port);
    }
    if (w->updateRgn) DisposeRgn(w->updateRgn);
    if (w->savedVisRgn) DisposeRgn(w->savedVisRgn);
    w->port = nullptr;
    w->updateRgn = nullptr;
    w->savedVisRgn = nullptr;
    std::string().swap(w->title);
    w->visible = false;
    // The record stays: references stored elsewhere may still be passed to us, and each
    // call must recognise them as dead rather than read freed memory.
    W().tombstones.Bury(w);
    UpdateActivation();
}

}  // namespace

namespace windows_internal {

bool IsFloating(const OpaqueWindowPtr* w)
{
    return w && (Layer(w) == 1 || Layer(w) == 3);
}

OpaqueWindowPtr* Live(WindowRef window)
{
    if (!window) return nullptr;
    if (!W().live.count(window)) return nullptr;
    return window->magic == kLiveWindowMagic ? window : nullptr;
}

void SendWindowHandlerEvent(WindowRef window, uint32_t eventClass, uint32_t kind)
{
    EventTargetRef target = GetWindowEventTarget(window);
    if (!target) return;
    EventRef event = nullptr;
    CreateEvent(nullptr, eventClass, kind, 0, 0, &event);
    SetEventParameter(event, kEventParamDirectObject, typeWindowRef, sizeof window, &window);
    SendEventToEventTarget(event, target);
    ReleaseEvent(event);
}

void WindowManagerMoved(OpaqueWindowPtr* w, const Rect& newBounds)
{
    if (std::memcmp(&newBounds, &w->bounds, sizeof newBounds) == 0) return;
    // Windows shown inside this one move with it.
    for (WindowRef r : W().live) {
        if (r->host != w) continue;
        OffsetRect(&r->bounds, newBounds.left - w->bounds.left, newBounds.top - w->bounds.top);
        SyncPortOrigin(r);
    }
    ApplyBounds(w, newBounds, true, true);
}

Point CloseBoxPoint(const OpaqueWindowPtr* w)
{
    // The boxes are laid out from the left of the title bar (FindWindow).
    return Point{w->bounds.top - std::max<int32_t>(1, TitleBarHeight(w) / 2), w->bounds.left + 14};
}

void RefitToTheWorkArea(OpaqueWindowPtr* w)
{
    if (!w->placed || !IsPlacedFreely(w)) return;
    Rect b = FittedIntoTheWorkArea(w, w->bounds);
    if (!EqualRect(&b, &w->bounds)) ApplyBounds(w, b, false, true);
}

OpaqueWindowPtr* ChildHostFor(OpaqueWindowPtr* w)
{
    if (!w->group) return nullptr;
    for (WindowRef r : W().order) {
        if (r != w && r->group == w->group && !r->child && r->overlay && Live(r)) return r;
    }
    return nullptr;
}

void WindowManagerCollapsed(OpaqueWindowPtr* w, bool collapsed)
{
    if (w->collapsed == collapsed) return;
    w->collapsed = collapsed;
    SendWindowHandlerEvent(w, kEventClassWindow, collapsed ? kEventWindowCollapse : kEventWindowExpanded);
    UpdateActivation();
}

void WindowManagerHid(OpaqueWindowPtr* w)
{
    if (!w->visible) return;
    w->visible = false;
    PostOutsideClick();
    UpdateActivation();
}

void WindowManagerDestroyed(OpaqueWindowPtr* w)
{
    w->gtkWindow = nullptr;
    w->overlay = nullptr;
    w->canvas = nullptr;
    w->controlLayer = nullptr;
    PostOutsideClick();
    w->retainCount = 1;
    Destroy(w);
}

void WindowManagerFocused(OpaqueWindowPtr* w)
{
    if (!w->inList || W().order.empty() || W().order.front() == w) return;
    // The window manager raised it already; asking again would be a request of ours whose
    // answer comes back as one more focus change. A sheet's window it leaves behind another
    // document (a click on the chart gallery after one on the worksheet) comes up here.
    const bool itsWindowBehind = ItsWindowIsBehindAnother(w);
    SelectInOrder(w);
    if (itsWindowBehind) RaiseTheWindowOfASheet(w);
}

bool IsBehindAModalWindow(const OpaqueWindowPtr* w)
{
    for (WindowRef r : W().order) {
        if (r == w) return false;
        if (Shown(r) && Layer(r) == 2) return true;  // the alerts' and modal dialogs' layer
    }
    return false;
}

}  // namespace windows_internal

// ---------------------------------------------------------------------------------------
// The standard handler: what a window does with the events nobody handled.

namespace {

OSStatus StandardHandler(WindowRef window, EventRef event)
{
    if (!Live(window)) return eventNotHandledErr;
    if (GetEventClass(event) != kEventClassWindow) return eventNotHandledErr;
    switch (GetEventKind(event)) {
    case kEventWindowClose:
        DisposeWindow(window);
        return noErr;
    case kEventWindowCollapse:
        if (!window->collapsed) CollapseWindow(window, true);
        return noErr;
    default:
        return eventNotHandledErr;
    }
}

struct StandardHandlerInstaller {
    StandardHandlerInstaller() { SetStandardWindowHandler(StandardHandler); }
} gInstaller;

}  // namespace

// ---------------------------------------------------------------------------------------
// Creation and disposal

OSStatus CreateNewWindow(WindowClass windowClass, WindowAttributes attributes, const Rect* contentBounds,
                         WindowRef* outWindow)
{
    if (outWindow) *outWindow = nullptr;
    if (!contentBounds || !outWindow) return paramErr;
    switch (windowClass) {
    case kAlertWindowClass:
    case kMovableAlertWindowClass:
    case kModalWindowClass:
    case kMovableModalWindowClass:
    case kFloatingWindowClass:
    case kDocumentWindowClass:
    case kUtilityWindowClass:
    case kHelpWindowClass:
    case kSheetWindowClass:
    case kToolbarWindowClass:
    case kPlainWindowClass:
    case kOverlayWindowClass:
    case kSheetAlertWindowClass:
    case kAltPlainWindowClass:
    case kSimpleWindowClass:
    case kDrawerWindowClass:
        break;
    default:
        return paramErr;
    }
    auto* w = new OpaqueWindowPtr;
    w->magic = kLiveWindowMagic;
    w->windowClass = windowClass;
    w->attributes = attributes;
    w->bounds = *contentBounds;
    if (Width(w->bounds) < 1) w->bounds.right = w->bounds.left + 1;
    if (Height(w->bounds) < 1) w->bounds.bottom = w->bounds.top + 1;
    if (Width(w->bounds) > 16384) w->bounds.right = w->bounds.left + 16384;
    if (Height(w->bounds) > 16384) w->bounds.bottom = w->bounds.top + 16384;
    w->userState = w->bounds;
    W().live.insert(w);
    GtkCreate(w);
    w->port = CreateWindowPort(Width(w->bounds), Height(w->bounds), WindowGtkScale(w));
    w->updateRgn = NewRgn();
    if (!w->port || !w->updateRgn) {
        Destroy(w);
        return memFullErr;
    }
    SetPortOwner(w->port, w);
    SyncPortOrigin(w);
    PlaceAtFrontOfLayer(w);
    InvalidateAll(w);
    *outWindow = w;
    return noErr;
}

OSStatus RetainWindow(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return errInvalidWindowRef;
    ++w->retainCount;
    return noErr;
}

OSStatus ReleaseWindow(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return errInvalidWindowRef;
    if (--w->retainCount == 0) Destroy(w);
    return noErr;
}

uint32_t GetWindowRetainCount(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    return w ? w->retainCount : 0;
}

void DisposeWindow(WindowRef window)
{
    ReleaseWindow(window);
}

bool IsValidWindowPtr(WindowRef window)
{
    return Live(window) != nullptr;
}

// ---------------------------------------------------------------------------------------
// Visibility, order and activation

namespace {

// The window's open drawers: they go out of sight with it and come back with it.
std::vector<WindowRef> OpenDrawersOf(const OpaqueWindowPtr* w)
{
    std::vector<WindowRef> drawers;
    for (WindowRef other : W().order)
        if (other != w && other->drawerParent == w && other->drawerState == kWindowDrawerOpen) drawers.push_back(other);
    return drawers;
}

}  // namespace

void ShowWindow(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w || w->visible) return;
    if (!w->placed) {
        w->placed = true;
        PlaceOnFirstShow(w);
    }
    w->visible = true;
    GtkShow(w, true);
    if (IsFloating(w)) {
        PostActivate(w, true);  // floating windows are active while the application is
    }
    for (WindowRef drawer : OpenDrawersOf(w)) ShowWindow(drawer);
    UpdateActivation();
}

void HideWindow(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w || !w->visible) return;
    w->visible = false;
    GtkShow(w, false);
    if (IsFloating(w)) {
        w->active = false;
        w->hilited = false;
    }
    for (WindowRef drawer : OpenDrawersOf(w)) HideWindow(drawer);
    UpdateActivation();
}

bool IsWindowVisible(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    return w && w->visible;
}

// The window's shown sheets are raised after it, so they stay above it on the screen too.
// A floating window comes forward without the keyboard: the keys stay with the document in
// front (a viewer bringing its layers palette back as it returns to the front handed the
// palette its arrow, delete and text keys, which then did nothing on the page). So does a
// window that stays behind a dialog or an alert: a click on a worksheet behind an open
// preferences dialog selected the worksheet and gave it the keys, which it takes none of
// while the dialog is up, and the dialog, still in front, went grey and got nothing typed.
void RaiseWithItsSheets(OpaqueWindowPtr* w)
{
    const bool keepTheFocus = IsFloating(w) || IsBehindAModalWindow(w);
    void (*raise)(OpaqueWindowPtr*) = keepTheFocus ? GtkRaiseKeepingTheFocus : GtkRaise;
    raise(w);
    for (WindowRef other : W().order)
        if (other != w && other->sheetParent == w && Shown(other)) raise(other);
}

void SelectWindow(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return;
    const bool itsWindowBehind = ItsWindowIsBehindAnother(w);
    SelectInOrder(w);
    if (itsWindowBehind) RaiseTheWindowOfASheet(w);
    RaiseWithItsSheets(w);
}

void windows_internal::SelectInOrder(OpaqueWindowPtr* w)
{
    // A sheet belongs to its window: chosen while another document stood in front (a click
    // on the chart gallery of a viewer after one on the worksheet), it brings its window
    // forward with it, as the window chosen brings its sheets. Chosen alone, it stood in
    // front of the other document with its window still behind that one, and when it closed
    // the other document stayed active and the window it belonged to inactive behind it.
    // A document's drawer chosen brings its window forward the same way.
    OpaqueWindowPtr* parent = TheWindowItStandsWith(w);
    OpaqueWindowPtr* chosen = parent ? parent : w;
    if (chosen->group && (chosen->group->attributes & kWindowGroupAttrLayerTogether)) {
        // The group comes forward as a whole, keeping its own order (a field stays above
        // the window it edits).
        std::vector<WindowRef> members;
        for (WindowRef other : W().order) {
            if (other->group == chosen->group) members.push_back(other);
        }
        for (auto it = members.rbegin(); it != members.rend(); ++it) PlaceAtFrontWithItsSheets(*it);
    } else {
        PlaceAtFrontWithItsSheets(chosen);
    }
    // The sheet chosen stands before any other sheet of its window.
    if (parent) PlaceAtFrontOfLayer(w);
    if (!IsFloating(w)) W().focus = w;
    UpdateActivation();
}

void BringToFront(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return;
    PlaceAtFrontWithItsSheets(w);
    RaiseWithItsSheets(w);
    UpdateActivation();
}

void SendBehind(WindowRef window, WindowRef behindWindow)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w || !w->inList) return;
    OpaqueWindowPtr* b = Live(behindWindow);
    if (!b || b == w || Layer(b) != Layer(w)) {
        PlaceAtBackOfLayer(w);
    } else {
        RemoveFromOrder(w);
        auto& o = W().order;
        o.insert(std::find(o.begin(), o.end(), b) + 1, w);
    }
    UpdateActivation();
}

OSStatus ActivateWindow(WindowRef window, Boolean activate)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return errInvalidWindowRef;
    if (w->active == (activate != 0)) return noErr;
    PostActivate(w, activate != 0);
    return noErr;
}

bool IsWindowActive(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    return w && w->active;
}

void HiliteWindow(WindowRef window, Boolean hilite)
{
    OpaqueWindowPtr* w = Live(window);
    if (w) w->hilited = hilite != 0;
}

bool IsWindowHilited(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    return w && w->hilited;
}

WindowRef FrontWindow()
{
    for (WindowRef r : W().order) {
        if (r->visible) return r;
    }
    return nullptr;
}

WindowRef FrontNonFloatingWindow()
{
    for (WindowRef r : W().order) {
        if (!r->visible || IsFloating(r)) continue;
        // A drawer stands with its window, which it slides out from behind: chosen, it keeps
        // the keyboard, but its window stays the front window that the idle tick, the
        // mouse-moved events and the menu commands are handed to.
        if (r->windowClass == kDrawerWindowClass)
            if (OpaqueWindowPtr* parent = Live(r->drawerParent)) return parent;
        return r;
    }
    return nullptr;
}

WindowRef GetFrontWindowOfClass(WindowClass windowClass, Boolean mustBeVisible)
{
    for (WindowRef r : W().order) {
        if (mustBeVisible && !r->visible) continue;
        if (windowClass == kAllWindowClasses || r->windowClass == windowClass) return r;
    }
    return nullptr;
}

WindowRef GetNextWindowOfClass(WindowRef inWindow, WindowClass windowClass, Boolean mustBeVisible)
{
    auto& o = W().order;
    auto it = std::find(o.begin(), o.end(), inWindow);
    if (it == o.end()) return nullptr;
    for (++it; it != o.end(); ++it) {
        if (mustBeVisible && !(*it)->visible) continue;
        if (windowClass == kAllWindowClasses || (*it)->windowClass == windowClass) return *it;
    }
    return nullptr;
}

WindowRef GetNextWindow(WindowRef window)
{
    auto& o = W().order;
    auto it = std::find(o.begin(), o.end(), window);
    if (it == o.end() || ++it == o.end()) return nullptr;
    return *it;
}

WindowRef GetPreviousWindow(WindowRef window)
{
    auto& o = W().order;
    auto it = std::find(o.begin(), o.end(), window);
    if (it == o.end() || it == o.begin()) return nullptr;
    return *(it - 1);
}

OSStatus SetWindowActivationScope(WindowRef window, WindowActivationScope scope)
{
    return StoreField(Live(window), &OpaqueWindowPtr::activationScope, scope, errInvalidWindowRef);
}

OSStatus SetUserFocusWindow(WindowRef window)
{
    if (window && !Live(window)) return errInvalidWindowRef;
    W().focus = window;
    return noErr;
}

WindowRef GetUserFocusWindow()
{
    if (W().focus && Live(W().focus)) return W().focus;
    WindowRef front = FrontNonFloatingWindow();
    return front;
}

// ---------------------------------------------------------------------------------------
// Geometry

void MoveWindow(WindowRef window, int32_t h, int32_t v, Boolean front)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return;
    int32_t dh = h - w->bounds.left;
    int32_t dv = v - w->bounds.top;
    Rect b = w->bounds;
    OffsetRect(&b, dh, dv);
    ApplyBounds(w, b, false, false);
    if (w->group && (w->group->attributes & kWindowGroupAttrMoveTogether)) {
        for (WindowRef other : std::vector<WindowRef>(W().order)) {
            if (other == w || other->group != w->group) continue;
            Rect ob = other->bounds;
            OffsetRect(&ob, dh, dv);
            ApplyBounds(other, ob, false, false);
        }
    }
    if (front) SelectWindow(w);
}

void SizeWindow(WindowRef window, int32_t width, int32_t height, Boolean update)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w || width <= 0 || height <= 0) return;
    Rect b = w->bounds;
    b.right = b.left + width;
    b.bottom = b.top + height;
    ApplyBounds(w, b, false, update != 0);
}

void DragWindow(WindowRef window, Point startPoint, const Rect*)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return;
    SelectWindow(w);
    GtkBeginDrag(w, startPoint, false);
}

long GrowWindow(WindowRef window, Point startPoint, const Rect*)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return 0;
    GtkBeginDrag(w, startPoint, true);
    return 0;
}

namespace {

Rect StandardState(OpaqueWindowPtr* w, const Point* idealSize)
{
    Rect screen, work;
    MainScreen(&screen, &work);
    Rect s{work.top + TitleBarHeight(w) + 4, work.left + 4, work.bottom - 4, work.right - 4};
    if (idealSize) {
        Rect ideal{w->bounds.top, w->bounds.left, w->bounds.top + idealSize->v, w->bounds.left + idealSize->h};
        // Keep the ideal size, but on the screen.
        if (ideal.right > s.right) OffsetRect(&ideal, s.right - ideal.right, 0);
        if (ideal.bottom > s.bottom) OffsetRect(&ideal, 0, s.bottom - ideal.bottom);
        if (ideal.left < s.left) OffsetRect(&ideal, s.left - ideal.left, 0);
        if (ideal.top < s.top) OffsetRect(&ideal, 0, s.top - ideal.top);
        SectRect(&ideal, &s, &s);
    }
    return s;
}

}  // namespace

void ZoomWindow(WindowRef window, WindowPartCode partCode, Boolean front)
{
    ZoomWindowIdeal(window, partCode, nullptr);
    if (front) SelectWindow(window);
}

OSStatus ZoomWindowIdeal(WindowRef window, WindowPartCode partCode, Point* ioIdealSize)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return errInvalidWindowRef;
    if (partCode == inZoomOut) {
        if (!w->zoomed) w->userState = w->bounds;
        w->zoomed = true;
        ApplyBounds(w, StandardState(w, ioIdealSize), false, true);
    } else if (partCode == inZoomIn) {
        w->zoomed = false;
        ApplyBounds(w, w->userState, false, true);
    } else {
        return paramErr;
    }
    return noErr;
}

bool IsWindowInStandardState(WindowRef window, Point* idealSize, Rect* idealStandardState)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return false;
    Rect s = StandardState(w, idealSize);
    if (idealStandardState) *idealStandardState = s;
    return w->zoomed && EqualRect(&s, &w->bounds);
}

OSStatus CollapseWindow(WindowRef window, Boolean collapse)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return errInvalidWindowRef;
    bool c = collapse != 0;
    if (w->collapsed == c) return noErr;
    w->collapsed = c;
    GtkIconify(w, c);
    if (w->group && (w->group->attributes & kWindowGroupAttrHideOnCollapse)) {
        for (WindowRef other : std::vector<WindowRef>(W().order)) {
            if (other != w && other->group == w->group) GtkShow(other, !c && other->visible);
        }
    }
    SendWindowHandlerEvent(w, kEventClassWindow, c ? kEventWindowCollapse : kEventWindowExpanded);
    UpdateActivation();
    return noErr;
}

bool IsWindowCollapsed(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    return w && w->collapsed;
}

OSStatus GetWindowBounds(WindowRef window, WindowRegionCode regionCode, Rect* globalBounds)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w || !globalBounds) return errInvalidWindowRef;
    switch (regionCode) {
    case kWindowStructureRgn:
        *globalBounds = StructureOf(w);
        return noErr;
    case kWindowTitleBarRgn:
    case kWindowDragRgn:
        *globalBounds = Rect{w->bounds.top - TitleBarHeight(w), w->bounds.left, w->bounds.top, w->bounds.right};
        return noErr;
    case kWindowContentRgn:
    case kWindowGlobalPortRgn:
    case kWindowOpaqueRgn:
        *globalBounds = w->bounds;
        return noErr;
    case kWindowUpdateRgn: {
        Rect r;
        GetRegionBounds(w->updateRgn, &r);
        OffsetRect(&r, w->bounds.left, w->bounds.top);
        *globalBounds = r;
        return noErr;
    }
    default:
        return paramErr;
    }
}

OSStatus SetWindowBounds(WindowRef window, WindowRegionCode regionCode, const Rect* globalBounds)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w || !globalBounds) return errInvalidWindowRef;
    Rect b = *globalBounds;
    if (regionCode == kWindowStructureRgn) b.top += TitleBarHeight(w);
    else if (regionCode != kWindowContentRgn && regionCode != kWindowGlobalPortRgn) return paramErr;
    ApplyBounds(w, b, false, true);
    return noErr;
}

Rect* GetWindowPortBounds(WindowRef window, Rect* bounds)
{
    if (!bounds) return bounds;
    OpaqueWindowPtr* w = Live(window);
    if (!w || !w->port) {
        *bounds = Rect{0, 0, 0, 0};
        return bounds;
    }
    return GetPortBounds(w->port, bounds);
}

OSStatus RepositionWindow(WindowRef window, WindowRef parentWindow, WindowPositionMethod method)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return errInvalidWindowRef;
    OpaqueWindowPtr* parent = Live(parentWindow);
    Rect screen, work;
    MainScreen(&screen, &work);
    Rect s = StructureOf(w);
    int32_t width = Width(s), height = Height(s);
    Rect area = work;
    bool onParent = method == kWindowCenterOnParentWindow || method == kWindowCascadeOnParentWindow ||
                    method == kWindowAlertPositionOnParentWindow;
    if (onParent) {
        if (!parent) return paramErr;
        area = StructureOf(parent);
    }
    int32_t left = area.left + (Width(area) - width) / 2;
    int32_t top = area.top + (Height(area) - height) / 2;
    switch (method) {
    case kWindowCenterOnMainScreen:
    case kWindowCenterOnParentWindow:
    case kWindowCenterOnParentWindowScreen:
        break;
    case kWindowAlertPositionOnMainScreen:
    case kWindowAlertPositionOnParentWindow:
    case kWindowAlertPositionOnParentWindowScreen:
        // Alert position: centred across, a fifth of the free height above.
        top = area.top + (Height(area) - height) / 5;
        break;
    case kWindowCascadeOnMainScreen:
    case kWindowCascadeOnParentWindowScreen:
    case kWindowCascadeStartAtParentWindowScreen:
        W().cascade = (W().cascade + 1) % 10;
        left = area.left + 20 * W().cascade;
        top = area.top + 20 * W().cascade;
        break;
    case kWindowCascadeOnParentWindow:
        left = area.left + 20;
        top = area.top + 20;
        break;
    default:
        return paramErr;
    }
    // Never above the work area: the title bar stays reachable.
    if (top < work.top) top = work.top;
    if (left < work.left) left = work.left;
    MoveWindow(w, left, top + TitleBarHeight(w), false);
    return noErr;
}

OSStatus ZoomRects(const Rect*, const Rect*, short, short) { return noErr; }

OSStatus TransitionWindow(WindowRef window, WindowTransitionEffect, WindowTransitionAction action, const Rect*)
{
    if (!Live(window)) return errInvalidWindowRef;
    if (action == kWindowShowTransitionAction) {
        ShowWindow(window);
    } else if (action == kWindowHideTransitionAction) {
        HideWindow(window);
    } else {
        return paramErr;
    }
    return noErr;
}

OSStatus SetWindowAlpha(WindowRef window, float alpha)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return errInvalidWindowRef;
    if (!(alpha >= 0)) alpha = 0;  // NaN too
    w->alpha = alpha > 1 ? 1 : alpha;
    GtkSetAlpha(w);
    return noErr;
}

OSStatus SetWindowResizeLimits(WindowRef window, const Point* minimum, const Point* maximum)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return errInvalidWindowRef;
    if (minimum) w->minimumSize = *minimum;
    if (maximum) w->maximumSize = *maximum;
    GtkSetResizeLimits(w);
    return noErr;
}

OSStatus GetWindowResizeLimits(WindowRef window, Point* minimum, Point* maximum)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return errInvalidWindowRef;
    if (minimum) *minimum = w->minimumSize;
    if (maximum) *maximum = w->maximumSize;
    return noErr;
}

OSStatus GetWindowAlpha(WindowRef window, float* alpha)
{
    return CopyFieldOut(Live(window), &OpaqueWindowPtr::alpha, alpha, errInvalidWindowRef);
}

OSStatus SetWindowShape(WindowRef window, RgnHandle region)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return errInvalidWindowRef;
    GtkSetShape(w, region);
    return noErr;
}

// ---------------------------------------------------------------------------------------
// Hit testing

WindowPartCode FindWindow(Point p, WindowRef* window)
{
    if (window) *window = nullptr;
    if (PointIsInMenuBar(p)) return inMenuBar;  // an item chosen in a menu bar
    for (WindowRef r : W().order) {
        if (!Shown(r)) continue;
        Rect s = StructureOf(r);
        if (!Inside(p, s)) continue;
        if (window) *window = r;
        if (Inside(p, r->bounds)) {
            bool grow = (r->attributes & kWindowResizableAttribute) && r->windowClass == kDocumentWindowClass &&
                        p.h >= r->bounds.right - 15 && p.v >= r->bounds.bottom - 15;
            return grow ? inGrow : inContent;
        }
        // The title bar: close, collapse and zoom boxes from the left, then the drag region.
        int32_t x = p.h - r->bounds.left;
        if ((r->attributes & kWindowCloseBoxAttribute) && x >= 8 && x < 20) return inGoAway;
        if ((r->attributes & kWindowCollapseBoxAttribute) && x >= 28 && x < 40) return inCollapseBox;
        if ((r->attributes & kWindowFullZoomAttribute) && x >= 48 && x < 60) return r->zoomed ? inZoomIn : inZoomOut;
        if ((r->attributes & kWindowToolbarButtonAttribute) && p.h >= r->bounds.right - 30) return inToolbarButton;
        return inDrag;
    }
    return inDesk;
}

WindowPartCode FindWindowOfPress(const EventRecord& press, WindowRef* window)
{
    if (press.what != mouseDown || press.message != kCloseBoxPressMessage) return FindWindow(press.where, window);
    WindowRef target = Live(press.window) ? press.window : nullptr;
    if (window) *window = target;
    return target ? inGoAway : inDesk;
}

bool PostCloseBoxPress(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w || !(w->attributes & kWindowCloseBoxAttribute)) return false;
    SelectInOrder(w);
    EventRecord e{};
    e.what = mouseDown;
    e.message = kCloseBoxPressMessage;
    e.where = CloseBoxPoint(w);
    e.window = w;
    e.modifiers = static_cast<EventModifiers>(GetCurrentKeyModifiers() & ~btnState);
    PostEventRecord(e);
    return true;
}

bool TrackGoAway(WindowRef window, Point)
{
    return Live(window) != nullptr;  // the window manager tracked the click already
}

bool TrackBox(WindowRef window, Point, WindowPartCode)
{
    return Live(window) != nullptr;
}

bool IsWindowPathSelectClick(WindowRef, const EventRecord*)
{
    return false;
}

OSStatus UpdateCollapsedWindowDockTile(WindowRef window)
{
    return Live(window) ? OSStatus{noErr} : OSStatus{errInvalidWindowRef};
}

// ---------------------------------------------------------------------------------------
// Properties

int16_t GetWindowKind(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    return w ? w->kind : 0;
}

void SetWindowKind(WindowRef window, int16_t kind)
{
    OpaqueWindowPtr* w = Live(window);
    if (w) w->kind = kind;
}

void SetDialogWindowCarriesTheMenuBar(WindowRef window, bool carries)
{
    OpaqueWindowPtr* w = Live(window);
    if (w) w->dialogCarriesMenuBar = carries;
}

bool DoesTheDialogWindowCarryTheMenuBar(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    return w && w->dialogCarriesMenuBar;
}

SRefCon GetWRefCon(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    return w ? w->refCon : 0;
}

void SetWRefCon(WindowRef window, SRefCon refCon)
{
    OpaqueWindowPtr* w = Live(window);
    if (w) w->refCon = refCon;
}

OSStatus SetWindowModified(WindowRef window, Boolean modified)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return errInvalidWindowRef;
    w->modified = modified != 0;
    GtkSetTitle(w);
    return noErr;
}

bool IsWindowModified(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    return w && w->modified;
}

void SetWTitle(WindowRef window, ConstStr255Param title)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w || !title) return;
    std::string bytes(reinterpret_cast<const char*>(title + 1), title[0]);
    w->title = IsValidUTF8(bytes) ? bytes : MacRomanToUTF8(bytes);
    GtkSetTitle(w);
}

void GetWTitle(WindowRef window, Str255 title)
{
    if (!title) return;
    title[0] = 0;
    OpaqueWindowPtr* w = Live(window);
    if (!w) return;
    size_t n = std::min<size_t>(w->title.size(), 255);
    // Cut at a character boundary: never leave half a UTF-8 sequence.
    while (n > 0 && n < w->title.size() && (static_cast<unsigned char>(w->title[n]) & 0xC0) == 0x80) --n;
    std::memcpy(title + 1, w->title.data(), n);
    title[0] = static_cast<unsigned char>(n);
}

const char* GetWindowTitleUTF8(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    return w ? w->title.c_str() : nullptr;
}

OSStatus GetWindowClass(WindowRef window, WindowClass* windowClass)
{
    return CopyFieldOut(Live(window), &OpaqueWindowPtr::windowClass, windowClass, errInvalidWindowRef);
}

OSStatus GetWindowAttributes(WindowRef window, WindowAttributes* attributes)
{
    return CopyFieldOut(Live(window), &OpaqueWindowPtr::attributes, attributes, errInvalidWindowRef);
}

OSStatus ChangeWindowAttributes(WindowRef window, WindowAttributes setThese, WindowAttributes clearThese)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return errInvalidWindowRef;
    const WindowAttributes before = w->attributes;
    w->attributes = (w->attributes | setThese) & ~clearThese;
    // A document asking what to do with its file loses its close box while it asks.
    if ((before ^ w->attributes) & kWindowCloseBoxAttribute) GtkOfferTheClose(w);
    return noErr;
}

OSStatus SetWindowAnswersTheClose(WindowRef window, bool answers)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return errInvalidWindowRef;
    if (w->closeAnswered == answers) return noErr;
    w->closeAnswered = answers;
    GtkOfferTheClose(w);
    return noErr;
}

bool WindowHasStandardHandler(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    return w && (w->attributes & kWindowStandardHandlerAttribute);
}

CGrafPtr GetWindowPort(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    return w ? w->port : nullptr;
}

WindowRef GetWindowFromPort(CGrafPtr port)
{
    if (!port) return nullptr;
    auto* w = static_cast<OpaqueWindowPtr*>(GetPortOwner(port));
    return Live(w);
}

// ---------------------------------------------------------------------------------------
// Groups, sheets and drawers

OSStatus CreateWindowGroup(WindowGroupAttributes attributes, WindowGroupRef* outGroup)
{
    if (!outGroup) return paramErr;
    *outGroup = new OpaqueWindowGroupRef;
    W().groups.push_back(*outGroup);
    (*outGroup)->attributes = attributes;
    return noErr;
}

OSStatus SetWindowGroup(WindowRef window, WindowGroupRef group)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return errInvalidWindowRef;
    if (group && group->released) return paramErr;
    w->group = group;
    return noErr;
}

OSStatus SetWindowGroupParent(WindowGroupRef group, WindowGroupRef parent)
{
    if (!group || group == parent || group->released || (parent && parent->released)) return paramErr;
    group->parent = parent;
    return noErr;
}

WindowGroupRef GetWindowGroup(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return nullptr;
    return w->group ? w->group : GetWindowGroupOfClass(w->windowClass);
}

WindowGroupRef GetWindowGroupOfClass(WindowClass windowClass)
{
    static std::vector<std::pair<WindowClass, WindowGroupRef>> classGroups;
    for (auto& g : classGroups) {
        if (g.first == windowClass) return g.second;
    }
    WindowGroupRef group = nullptr;
    CreateWindowGroup(0, &group);
    classGroups.emplace_back(windowClass, group);
    return group;
}

OSStatus GetWindowGroupAttributes(WindowGroupRef group, WindowGroupAttributes* attributes)
{
    if (!group || !attributes || group->released) return paramErr;
    *attributes = group->attributes;
    return noErr;
}

OSStatus ReleaseWindowGroup(WindowGroupRef group)
{
    if (!group || group->released) return paramErr;
    group->released = true;
    for (WindowRef r : W().live) {
        if (r->group == group) r->group = nullptr;
    }
    for (WindowGroupRef g : W().groups) {
        if (g->parent == group) g->parent = nullptr;
    }
    return noErr;
}

OSStatus SendWindowGroupBehind(WindowGroupRef group, WindowGroupRef)
{
    if (!group || group->released) return paramErr;
    for (WindowRef r : std::vector<WindowRef>(W().order)) {
        if (r->group == group) PlaceAtBackOfLayer(r);
    }
    UpdateActivation();
    return noErr;
}

OSStatus SetWindowModality(WindowRef window, WindowModality modality, WindowRef parentWindow)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w || modality > kWindowModalityWindowModal) return paramErr;
    if (modality == kWindowModalityWindowModal && !Live(parentWindow)) return paramErr;
    w->modality = modality;
    w->modalParent = modality == kWindowModalityWindowModal ? parentWindow : nullptr;
    return noErr;
}

OSStatus GetWindowModality(WindowRef window, WindowModality* modality, WindowRef* parentWindow)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return errInvalidWindowRef;
    if (modality) *modality = w->modality;
    if (parentWindow) *parentWindow = Live(w->modalParent);
    return noErr;
}

OSStatus ShowSheetWindow(WindowRef sheet, WindowRef parent)
{
    OpaqueWindowPtr* s = Live(sheet);
    OpaqueWindowPtr* p = Live(parent);
    if (!s || !p) return errInvalidWindowRef;
    s->sheetParent = p;
    GtkSetTransient(s, p);
    // A sheet hangs from the parent's title bar, centred across it, and inside the work area:
    // a window manager would push it there anyway, and the model must stand where it shows.
    // A sheet larger than its parent (the import settings over the small kind chooser)
    // would hang out past the parent's frame with no frame of its own: it is shown as a
    // dialog instead, framed, with its title bar a third of the way down the parent.
    Rect b = s->bounds;
    const bool fits = Width(b) <= Width(p->bounds) && Height(b) <= Height(p->bounds);
    GtkFrameTheSheet(s, !fits);
    const int32_t top = fits ? p->bounds.top : p->bounds.top + std::max<int32_t>(0, (Height(p->bounds) - Height(b)) / 3);
    OffsetRect(&b, p->bounds.left + (Width(p->bounds) - Width(b)) / 2 - b.left, top - b.top);
    b = FittedIntoTheWorkArea(s, b);
    ApplyBounds(s, b, false, false);
    PlaceAtFrontOfLayer(s);
    ShowWindow(s);
    SelectWindow(s);
    return noErr;
}

OSStatus HideSheetWindow(WindowRef sheet)
{
    OpaqueWindowPtr* s = Live(sheet);
    if (!s || !s->sheetParent) return errInvalidWindowRef;
    WindowRef parent = s->sheetParent;
    // The parent is selected again only where it was the front window, its sheets apart: a
    // window the program brought forward while the sheet was up (the worksheet a summary
    // sheet made) stays in front, where selecting the parent sent it behind.
    bool parentInFront = false;
    for (WindowRef r : W().order) {
        if (IsFloating(r) || !Shown(r) || r->sheetParent == parent) continue;
        parentInFront = r == parent;
        break;
    }
    s->sheetParent = nullptr;
    // Back to the layer of its class, where the order keeps it.
    PlaceAtFrontOfLayer(s);
    GtkSetTransient(s, nullptr);
    HideWindow(s);
    if (Live(parent) && parentInFront) SelectWindow(parent);
    return noErr;
}

OSStatus GetSheetWindowParent(WindowRef sheet, WindowRef* parent)
{
    OpaqueWindowPtr* s = Live(sheet);
    if (!s || !parent) return errInvalidWindowRef;
    *parent = Live(s->sheetParent);
    return noErr;
}

OSStatus SetDrawerParent(WindowRef drawer, WindowRef parent)
{
    OpaqueWindowPtr* d = Live(drawer);
    if (!d || (parent && !Live(parent))) return errInvalidWindowRef;
    d->drawerParent = parent;
    return noErr;
}

WindowRef GetDrawerParent(WindowRef drawer)
{
    OpaqueWindowPtr* d = Live(drawer);
    return d ? Live(d->drawerParent) : nullptr;
}

OSStatus SetDrawerOffsets(WindowRef drawer, float leadingOffset, float trailingOffset)
{
    OpaqueWindowPtr* d = Live(drawer);
    if (!d) return errInvalidWindowRef;
    d->drawerLeading = leadingOffset;
    d->drawerTrailing = trailingOffset;
    return noErr;
}

OSStatus SetDrawerPreferredEdge(WindowRef drawer, OptionBits edge)
{
    return StoreField(Live(drawer), &OpaqueWindowPtr::drawerEdge, edge, errInvalidWindowRef);
}

namespace {

// The area two rectangles share.
int64_t OverlapOf(const Rect& a, const Rect& b)
{
    const int64_t across = std::min<int64_t>(a.right, b.right) - std::max<int64_t>(a.left, b.left);
    const int64_t down = std::min<int64_t>(a.bottom, b.bottom) - std::max<int64_t>(a.top, b.top);
    return across > 0 && down > 0 ? across * down : 0;
}

// Floating windows float above every document and its drawers, so one that stands where a
// drawer slid out would hide the drawer's controls (the variable palette is placed beside a
// viewer's right edge, where the page drawer opens). Each such window moves out past the
// drawer's outer edge, fitted into the work area, when less of the drawer lies under it
// there; the drawer's own parent and windows that go with another stay where they are.
void MoveTheFloatingWindowsOffTheDrawer(const OpaqueWindowPtr* d, OptionBits side)
{
    const Rect drawer = StructureOf(d);
    for (WindowRef r : std::vector<WindowRef>(W().order)) {
        if (r == d || r == d->drawerParent || !Live(r) || !IsFloating(r) || !Shown(r) || !IsPlacedFreely(r)) continue;
        const Rect frame = StructureOf(r);
        const int64_t under = OverlapOf(frame, drawer);
        if (under == 0) continue;
        Rect b = r->bounds;
        if (side == kWindowEdgeRight) OffsetRect(&b, drawer.right - frame.left, 0);
        else if (side == kWindowEdgeLeft) OffsetRect(&b, drawer.left - frame.right, 0);
        else if (side == kWindowEdgeBottom) OffsetRect(&b, 0, drawer.bottom - frame.top);
        else OffsetRect(&b, 0, drawer.top - frame.bottom);
        b = FittedIntoTheWorkArea(r, b);
        Rect moved = b;
        moved.top -= TitleBarHeight(r);
        if (OverlapOf(moved, drawer) < under) ApplyBounds(r, b, false, false);
    }
}

}  // namespace

OSStatus OpenDrawer(WindowRef drawer, OptionBits edge, Boolean)
{
    OpaqueWindowPtr* d = Live(drawer);
    if (!d) return errInvalidWindowRef;
    OpaqueWindowPtr* p = Live(d->drawerParent);
    if (!p) return paramErr;
    if (edge == kWindowEdgeDefault) edge = d->drawerEdge == kWindowEdgeDefault ? kWindowEdgeRight : d->drawerEdge;
    // The drawer slides out beside the parent along the edge, inset by its offsets.
    const int32_t w = Width(d->bounds), h = Height(d->bounds);
    const int32_t lead = static_cast<int32_t>(d->drawerLeading), trail = static_cast<int32_t>(d->drawerTrailing);
    auto along = [&](OptionBits side) {
        Rect b = d->bounds;
        if (side == kWindowEdgeLeft || side == kWindowEdgeRight) {
            b.top = p->bounds.top + lead;
            b.bottom = std::max(b.top + 1, p->bounds.bottom - trail);
            b.left = side == kWindowEdgeRight ? p->bounds.right : p->bounds.left - w;
            b.right = b.left + w;
        } else {
            b.left = p->bounds.left + lead;
            b.right = std::max(b.left + 1, p->bounds.right - trail);
            b.top = side == kWindowEdgeBottom ? p->bounds.bottom : p->bounds.top - TitleBarHeight(p) - h;
            b.bottom = b.top + h;
        }
        return b;
    };
    // A drawer without room on its edge of the parent's screen opens on the opposite edge
    // when more of it shows there, so that it does not slide out where the user cannot
    // reach it.
    const Rect work = WorkAreaFor(p->bounds);
    OptionBits side = edge;
    Rect b = along(side);
    if (OverlapOf(b, work) < static_cast<int64_t>(Width(b)) * Height(b)) {
        const OptionBits opposite = edge == kWindowEdgeRight  ? kWindowEdgeLeft
                                    : edge == kWindowEdgeLeft ? kWindowEdgeRight
                                    : edge == kWindowEdgeTop  ? kWindowEdgeBottom
                                                              : kWindowEdgeTop;
        const Rect other = along(opposite);
        if (OverlapOf(other, work) > OverlapOf(b, work)) {
            b = other;
            side = opposite;
        }
    }
    ApplyBounds(d, b, false, true);
    GtkSetTransient(d, p);
    d->drawerState = kWindowDrawerOpen;
    ShowWindow(d);
    MoveTheFloatingWindowsOffTheDrawer(d, side);
    return noErr;
}

OSStatus CloseDrawer(WindowRef drawer, Boolean)
{
    OpaqueWindowPtr* d = Live(drawer);
    if (!d) return errInvalidWindowRef;
    if (d->drawerState == kWindowDrawerClosed) return noErr;
    d->drawerState = kWindowDrawerClosed;
    HideWindow(d);
    SendWindowHandlerEvent(d, kEventClassWindow, kEventWindowDrawerClosed);
    return noErr;
}

OSStatus ToggleDrawer(WindowRef drawer)
{
    OpaqueWindowPtr* d = Live(drawer);
    if (!d) return errInvalidWindowRef;
    return d->drawerState == kWindowDrawerOpen ? CloseDrawer(d, false) : OpenDrawer(d, kWindowEdgeDefault, false);
}

WindowDrawerState GetDrawerState(WindowRef drawer)
{
    OpaqueWindowPtr* d = Live(drawer);
    return d ? d->drawerState : kWindowDrawerClosed;
}

// ---------------------------------------------------------------------------------------
// Update regions

namespace {

// The update region grows by what is invalidated and shrinks by what is validated; the
// region and rectangle forms of both differ only in that operation.
using UpdateRegionChange = void (*)(RgnHandle, RgnHandle, RgnHandle);

OSStatus ChangeUpdateRegion(WindowRef window, RgnHandle region, UpdateRegionChange change)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w || !region) return errInvalidWindowRef;
    change(w->updateRgn, region, w->updateRgn);
    return noErr;
}

OSStatus ChangeUpdateRegionByRect(WindowRef window, const Rect* bounds, UpdateRegionChange change)
{
    if (!Live(window) || !bounds) return errInvalidWindowRef;
    RgnHandle r = RectRegion(*bounds);
    if (!r) return memFullErr;
    OSStatus status = ChangeUpdateRegion(window, r, change);
    DisposeRgn(r);
    return status;
}

}  // namespace

OSStatus InvalWindowRect(WindowRef window, const Rect* bounds)
{
    return ChangeUpdateRegionByRect(window, bounds, UnionRgn);
}

OSStatus InvalWindowRgn(WindowRef window, RgnHandle region)
{
    return ChangeUpdateRegion(window, region, UnionRgn);
}

OSStatus ValidWindowRect(WindowRef window, const Rect* bounds)
{
    return ChangeUpdateRegionByRect(window, bounds, DiffRgn);
}

OSStatus ValidWindowRgn(WindowRef window, RgnHandle region)
{
    return ChangeUpdateRegion(window, region, DiffRgn);
}

void BeginUpdate(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return;
    if (w->updateDepth++ > 0) return;
    // Drawing is limited to what was invalid; the update region is then empty.
    w->savedVisRgn = NewRgn();
    RgnHandle vis = NewRgn();
    if (w->savedVisRgn && vis) {
        GetPortVisibleRegion(w->port, w->savedVisRgn);
        SectRgn(w->savedVisRgn, w->updateRgn, vis);
        SetPortVisibleRegion(w->port, vis);
    }
    if (vis) DisposeRgn(vis);
    SetEmptyRgn(w->updateRgn);
}

void EndUpdate(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w || w->updateDepth == 0) return;
    if (--w->updateDepth > 0) return;
    // Only what the update could draw is shown again.
    RgnHandle drawn = nullptr;
    if (w->savedVisRgn) {
        drawn = NewRgn();
        if (drawn) GetPortVisibleRegion(w->port, drawn);
        SetPortVisibleRegion(w->port, w->savedVisRgn);
        DisposeRgn(w->savedVisRgn);
        w->savedVisRgn = nullptr;
    }
    GtkRedraw(w, drawn);
    if (drawn) DisposeRgn(drawn);
}

bool WindowHasPendingUpdate(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    return w && w->updateRgn && !EmptyRgn(w->updateRgn);
}

void ShowWindowPortArea(WindowRef window, const Rect* area)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w || !area) return;
    RgnHandle r = RectRegion(*area);
    if (!r) return;
    GtkRedraw(w, r);
    DisposeRgn(r);
}

OSStatus GetThemeBrushAsColor(ThemeBrush brush, int16_t, Boolean, RGBColor* color)
{
    if (!color) return paramErr;
    *color = ThemeBrushColor(brush);
    return noErr;
}

OSStatus ScrollWindowRect(WindowRef window, const Rect* scrollRect, int16_t dh, int16_t dv, ScrollWindowOptions options,
                          RgnHandle exposedRgn)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return errInvalidWindowRef;
    if (!scrollRect) return paramErr;
    RgnHandle exposed = NewRgn();
    RgnHandle savedClip = NewRgn();
    if (!exposed || !savedClip) {
        if (exposed) DisposeRgn(exposed);
        if (savedClip) DisposeRgn(savedClip);
        return memFullErr;
    }
    GrafPtr savedPort = GetQDCurrentPort();
    SetPort(w->port);
    GetClip(savedClip);
    Rect portBounds;
    GetPortBounds(w->port, &portBounds);
    ClipRect(&portBounds);
    // The rectangle names the pixels that move; they may land beyond it, so the move runs
    // over the rectangle together with where it goes.
    Rect reach = *scrollRect;
    OffsetRect(&reach, dh, dv);
    UnionRect(&reach, scrollRect, &reach);
    ScrollPortPixels(&reach, dh, dv, (options & kScrollWindowEraseToPortBackground) != 0, exposed);
    SetClip(savedClip);
    SetPort(savedPort);
    if (options & kScrollWindowInvalidate) UnionRgn(w->updateRgn, exposed, w->updateRgn);
    if (exposedRgn) CopyRgn(exposed, exposedRgn);
    DisposeRgn(exposed);
    DisposeRgn(savedClip);
    // The pixels moved within the rectangle and where it went; nothing else changed.
    RgnHandle moved = RectRegion(reach);
    GtkRedraw(w, moved);
    if (moved) DisposeRgn(moved);
    return noErr;
}

OSStatus SetThemeWindowBackground(WindowRef window, ThemeBrush brush, Boolean update)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return errInvalidWindowRef;
    RGBColor color = ThemeBrushColor(brush);
    GrafPtr saved = GetQDCurrentPort();
    SetPort(w->port);
    RGBBackColor(&color);
    SetPort(saved);
    if (update) InvalidateAll(w);
    return noErr;
}

// ---------------------------------------------------------------------------------------
// Screens

namespace {

// The screens as the placement code sees them: on a display GDK's monitors (the primary
// first), headless the one virtual screen of the tests, or the desktop a test set.
std::vector<MonitorArea> Monitors()
{
    if (!TestDesktop().empty()) return TestDesktop();
    std::vector<MonitorArea> monitors;
    if (GtkMonitors(&monitors) && !monitors.empty()) return monitors;
    Rect screen, work;
    MainScreen(&screen, &work);
    return {MonitorArea{screen, work}};
}

// Device records for the screens after the first (the first is the main device of the
// drawing module). Fixed storage, so that a handle stays valid while a caller walks the
// list even when the screens change under it.
constexpr int kMaximumDevices = 16;
GDevice gOtherDevices[kMaximumDevices - 1];
GDPtr gOtherDevicePointers[kMaximumDevices - 1];
int gDeviceCount = 1;

// Refreshes the device records from the screens; answers the screens.
std::vector<MonitorArea> RefreshDevices()
{
    std::vector<MonitorArea> monitors = Monitors();
    if (monitors.size() > static_cast<size_t>(kMaximumDevices)) monitors.resize(kMaximumDevices);
    QDSetMainDeviceBounds(&monitors[0].screen);
    GDHandle main = QDMainDevice();
    for (size_t i = 1; i < monitors.size(); ++i) {
        GDevice& d = gOtherDevices[i - 1];
        d = **main;
        d.gdRect = monitors[i].screen;
        gOtherDevicePointers[i - 1] = &d;
    }
    gDeviceCount = static_cast<int>(monitors.size());
    return monitors;
}

// The index of a device handle in the list, or -1.
int DeviceIndex(GDHandle device)
{
    if (!device) return -1;
    if (device == QDMainDevice()) return 0;
    for (int i = 1; i < gDeviceCount; ++i)
        if (device == &gOtherDevicePointers[i - 1]) return i;
    return -1;
}

GDHandle DeviceAt(int index)
{
    if (index == 0) return QDMainDevice();
    if (index < 1 || index >= gDeviceCount) return nullptr;
    return &gOtherDevicePointers[index - 1];
}

// The work area of the screen that shows the most of a rectangle (the main one when none
// shows any of it).
Rect WorkAreaFor(const Rect& r)
{
    std::vector<MonitorArea> monitors = Monitors();
    size_t best = 0;
    int64_t bestArea = 0;
    for (size_t i = 0; i < monitors.size(); ++i) {
        const Rect& a = monitors[i].work;
        int64_t w = std::min<int64_t>(r.right, a.right) - std::max<int64_t>(r.left, a.left);
        int64_t h = std::min<int64_t>(r.bottom, a.bottom) - std::max<int64_t>(r.top, a.top);
        if (w > 0 && h > 0 && w * h > bestArea) {
            bestArea = w * h;
            best = i;
        }
    }
    return monitors[best].work;
}

bool IsPlacedFreely(const OpaqueWindowPtr* w)
{
    if (w->child || w->foreign || w->sheetParent || w->drawerParent || !w->inList) return false;
    switch (w->windowClass) {
    case kDocumentWindowClass:
    case kMovableModalWindowClass:
    case kModalWindowClass:
    case kMovableAlertWindowClass:
    case kAlertWindowClass:
    case kFloatingWindowClass:
    case kUtilityWindowClass:
        return true;
    default:
        return false;  // pop-ups, help tags, sheets and drawers stand where they are put
    }
}

// Another document window on screen whose content starts where this one's does.
bool CoversAnotherDocument(const OpaqueWindowPtr* w, const Rect& b)
{
    for (WindowRef r : W().order) {
        if (r == w || r->windowClass != kDocumentWindowClass || !Shown(r)) continue;
        if (std::abs(r->bounds.left - b.left) < 4 && std::abs(r->bounds.top - b.top) < 4) return true;
    }
    return false;
}

// How much of a window lies above its content: the window manager's frame (the model's
// title bar, with room for the taller title bars some window managers draw) and the menu
// bar of the window.
int32_t HeightAboveContent(const OpaqueWindowPtr* w)
{
    constexpr int32_t kTallerTitleBars = 10;
    const int32_t title = TitleBarHeight(w);
    return (title > 0 ? title + kTallerTitleBars : 0) + w->menuBarHeight;
}

// A dialog or an alert is answered through its content: the program may lay it over the
// top of its parent window, its title bar above the screen's edge, as long as its content
// begins on the work area. Every other window keeps its title bar on the work area, where
// the user can take it.
bool OnlyTheContentMustBeReached(const OpaqueWindowPtr* w)
{
    switch (w->windowClass) {
    case kMovableModalWindowClass:
    case kModalWindowClass:
    case kMovableAlertWindowClass:
    case kAlertWindowClass:
        return true;
    default:
        return false;
    }
}

// The bounds moved, and for a resizable window made smaller, so that the window lies inside
// the work area of its screen with its title bar on it (for a dialog, its content; a dialog
// whose content would begin above the work area comes down with its title bar on it too).
Rect FittedIntoTheWorkArea(const OpaqueWindowPtr* w, Rect b)
{
    const int32_t above = HeightAboveContent(w);
    const Rect work = WorkAreaFor(Rect{b.top - above, b.left, b.bottom, b.right});
    if (w->attributes & kWindowResizableAttribute) {
        if (Width(b) > Width(work)) b.right = b.left + Width(work);
        if (Height(b) + above > Height(work)) b.bottom = b.top + std::max<int32_t>(80, Height(work) - above);
    }
    if (b.right > work.right) OffsetRect(&b, work.right - b.right, 0);
    if (b.left < work.left) OffsetRect(&b, work.left - b.left, 0);
    if (b.bottom > work.bottom) OffsetRect(&b, 0, work.bottom - b.bottom);
    const bool titleBarOff = OnlyTheContentMustBeReached(w) ? b.top < work.top : b.top - above < work.top;
    if (titleBarOff) OffsetRect(&b, 0, work.top + above - b.top);
    return b;
}

// A window shown for the first time comes up where a user can reach it (fitted into the
// work area), and a document window that would lie exactly over another moves down and to
// the right by a title bar, as often as it takes, so that every new document can be seen
// and picked.
void PlaceOnFirstShow(OpaqueWindowPtr* w)
{
    if (!IsPlacedFreely(w)) return;
    Rect b = FittedIntoTheWorkArea(w, w->bounds);
    if (w->windowClass == kDocumentWindowClass) {
        constexpr int32_t kStep = 22;
        const Rect work = WorkAreaFor(b);
        for (int tries = 0; tries < 40 && CoversAnotherDocument(w, b); ++tries) {
            Rect next = b;
            OffsetRect(&next, kStep, kStep);
            // At the edge of the work area the cascade starts again near its top left.
            if (next.right > work.right || next.bottom > work.bottom)
                OffsetRect(&next, work.left + kStep * (tries % 5) - next.left,
                           work.top + HeightAboveContent(w) - next.top);
            b = FittedIntoTheWorkArea(w, next);
        }
    }
    if (!EqualRect(&b, &w->bounds)) ApplyBounds(w, b, false, true);
}

} // namespace

void SetDesktopForTesting(const std::vector<Rect>& workAreas)
{
    TestDesktop().clear();
    for (const Rect& r : workAreas) TestDesktop().push_back(MonitorArea{r, r});
    RefreshDevices();
}

RgnHandle GetGrayRgn()
{
    // The union of every screen's work area: a region, not their bounding box, so that the
    // gaps between screens of different sizes are off the desktop. The screens are read on
    // every call; the region is made again only when they changed.
    static std::vector<MonitorArea>* madeFrom = new std::vector<MonitorArea>;
    if (!W().grayRgn) W().grayRgn = NewRgn();
    if (!W().grayRgn) return nullptr;
    std::vector<MonitorArea> monitors = RefreshDevices();
    auto same = [](const MonitorArea& a, const MonitorArea& b) { return EqualRect(&a.work, &b.work); };
    if (monitors.size() == madeFrom->size() && std::equal(monitors.begin(), monitors.end(), madeFrom->begin(), same))
        return W().grayRgn;
    SetEmptyRgn(W().grayRgn);
    RgnHandle one = NewRgn();
    if (!one) {
        madeFrom->clear();
        return W().grayRgn;
    }
    for (const MonitorArea& m : monitors) {
        RectRgn(one, &m.work);
        UnionRgn(W().grayRgn, one, W().grayRgn);
    }
    DisposeRgn(one);
    *madeFrom = monitors;
    return W().grayRgn;
}

OSStatus GetAvailableWindowPositioningBounds(GDHandle device, Rect* bounds)
{
    if (!bounds) return paramErr;
    std::vector<MonitorArea> monitors = RefreshDevices();
    int index = DeviceIndex(device);
    *bounds = monitors[index < 0 ? 0 : index].work;
    return noErr;
}

GDHandle GetMainDevice()
{
    RefreshDevices();
    return QDMainDevice();
}

GDHandle GetNextDevice(GDHandle device)
{
    int index = DeviceIndex(device);
    return index < 0 ? nullptr : DeviceAt(index + 1);
}

GDHandle GetDeviceList()
{
    return GetMainDevice();
}

OSStatus GetWindowGreatestAreaDevice(WindowRef window, WindowRegionCode region, GDHandle* device, Rect* deviceRect)
{
    if (!Live(window)) return errInvalidWindowRef;
    Rect bounds{0, 0, 0, 0};
    GetWindowBounds(window, region, &bounds);
    std::vector<MonitorArea> monitors = RefreshDevices();
    // The screen that shows the most of the window; the main screen when none shows any.
    int best = 0;
    int64_t bestArea = 0;
    for (size_t i = 0; i < monitors.size(); ++i) {
        const Rect& s = monitors[i].screen;
        int64_t w = std::min<int64_t>(bounds.right, s.right) - std::max<int64_t>(bounds.left, s.left);
        int64_t h = std::min<int64_t>(bounds.bottom, s.bottom) - std::max<int64_t>(bounds.top, s.top);
        if (w <= 0 || h <= 0) continue;
        if (w * h > bestArea) {
            bestArea = w * h;
            best = static_cast<int>(i);
        }
    }
    if (device) *device = DeviceAt(best);
    if (deviceRect) *deviceRect = monitors[best].screen;
    return noErr;
}

// ---------------------------------------------------------------------------------------
// GTK side access and the hooks for other modules

GtkWidget* GetWindowGtkWindow(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    return w ? w->gtkWindow : nullptr;
}

GtkWidget* GetWindowCanvas(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    return w ? w->canvas : nullptr;
}

GtkWidget* GetWindowControlLayer(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    return w ? w->controlLayer : nullptr;
}

void SetWindowControlData(WindowRef window, void* data)
{
    OpaqueWindowPtr* w = Live(window);
    if (w) w->controlData = data;
}

void SetWindowControlDataDisposer(WindowControlDataDisposer disposer)
{
    ControlDataDisposer() = disposer;
}

void* GetWindowControlData(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    return w ? w->controlData : nullptr;
}

void SetInputAdmissionHook(InputAdmissionHook hook)
{
    W().admission = hook;
}

InputAdmissionHook windows_internal::GetInputAdmission()
{
    return W().admission;
}

WindowRef RegisterForeignWindow(GtkWidget* gtkWindow)
{
    auto* w = new OpaqueWindowPtr;
    w->magic = kLiveWindowMagic;
    w->foreign = true;
    w->kind = kForeignWindowKind;
    w->windowClass = kMovableModalWindowClass;
    w->gtkWindow = gtkWindow;
    w->visible = true;
    w->updateRgn = NewRgn();
    W().live.insert(w);
    PlaceAtFrontOfLayer(w);
    UpdateActivation();
    return w;
}

void UnregisterForeignWindow(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w || !w->foreign) return;
    w->gtkWindow = nullptr;  // GTK owns it; never destroy it here
    Destroy(w);
}

namespace {
gboolean CloseOnEscape(GtkWidget* dialog, GdkEventKey* ev, gpointer)
{
    if (ev->keyval != GDK_KEY_Escape) return FALSE;
    g_signal_emit_by_name(dialog, "close");
    return TRUE;
}
} // namespace

void CloseOnEscapeWithAnyModifiers(GtkWidget* dialog)
{
    if (GTK_IS_DIALOG(dialog)) g_signal_connect(dialog, "key-press-event", G_CALLBACK(CloseOnEscape), nullptr);
}

void ExcludeWindowFromList(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return;
    w->inList = false;
    RemoveFromOrder(w);
    UpdateActivation();
}

WindowRef PlatformNextWindowNeedingUpdate()
{
    for (WindowRef r : std::vector<WindowRef>(W().order)) {
        if (!Live(r) || !Shown(r) || r->foreign || r->updateDepth > 0 || EmptyRgn(r->updateRgn)) continue;
        // A window that draws through its handler ('wind' 2) is painted here; the others
        // get an update event.
        EventRef event = nullptr;
        CreateEvent(nullptr, kEventClassWindow, kEventWindowDrawContent, 0, 0, &event);
        WindowRef ref = r;
        SetEventParameter(event, kEventParamDirectObject, typeWindowRef, sizeof ref, &ref);
        RgnHandle invalid = NewRgn();
        if (invalid) CopyRgn(r->updateRgn, invalid);
        BeginUpdate(r);
        GrafPtr saved = GetQDCurrentPort();
        SetPort(r->port);
        OSStatus status = SendEventToEventTarget(event, GetWindowEventTarget(r));
        SetPort(saved);
        ReleaseEvent(event);
        if (status == eventNotHandledErr && Live(r)) {
            // Nobody drew: put everything back for the update event.
            if (r->savedVisRgn) {
                SetPortVisibleRegion(r->port, r->savedVisRgn);
                DisposeRgn(r->savedVisRgn);
                r->savedVisRgn = nullptr;
            }
            r->updateDepth = 0;
            if (invalid) {
                UnionRgn(r->updateRgn, invalid, r->updateRgn);
                DisposeRgn(invalid);
            }
            return r;
        }
        if (invalid) DisposeRgn(invalid);
        EndUpdate(r);
    }
    return nullptr;
}

bool PlatformPointInRegion(Point point, RgnHandle region)
{
    return region && PtInRgn(point, region);
}

void PlatformGlobalToCurrentPortLocal(Point* point)
{
    if (!point) return;
    if (GetQDCurrentPort()) GlobalToLocal(point);
}

void DisposeAllWindowsForTesting()
{
    for (WindowRef r : std::vector<WindowRef>(W().live.begin(), W().live.end())) {
        if (Live(r)) {
            r->retainCount = 1;
            if (r->foreign) r->gtkWindow = nullptr;
            Destroy(r);
        }
    }
    W().active = nullptr;
    W().focus = nullptr;
    GtkForgetFocus(nullptr);
}
