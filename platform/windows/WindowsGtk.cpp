// The GTK side of windows: a GtkWindow per window showing the port's backing surface,
// and GDK input turned into classic and handler events. Headless every hook does nothing.
#include "platform/windows/WindowRecord.h"
#include "platform/windows/WindowMenuBar.h"

#include "platform/core/Geometry.h"
#include "platform/core/System.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/KeyMap.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

using namespace windows_internal;

namespace {

// The window whose content a tracking loop holds the pointer for, or null.
OpaqueWindowPtr* gTracking = nullptr;

bool Admitted(OpaqueWindowPtr* w, EventKind what)
{
    InputAdmissionHook hook = GetInputAdmission();
    return !hook || hook(w, what);
}

Point GlobalOf(double xRoot, double yRoot)
{
    return Point{static_cast<int32_t>(std::floor(yRoot)), static_cast<int32_t>(std::floor(xRoot))};
}

// The menus module's hook for a window shown the first time (SetMenuBarBeforeFirstShowHook).
void (*gMenuBarBeforeFirstShow)(WindowRef) = nullptr;

void PostMouse(OpaqueWindowPtr* w, EventKind what, Point global, unsigned state, unsigned button)
{
    uint16_t mods = ClassicModifiersFromGdkState(state);
    if (button == 3) mods |= controlKey;  // the right button is a control-click
    SetCurrentKeyModifiersState(ClassicModifiersFromGdkState(state));
    SetCurrentMouseState(global, what == mouseDown);
    EventRecord e{};
    e.what = what;
    e.where = global;
    e.window = w;
    e.modifiers = mods;
    if (what == mouseUp) e.modifiers |= btnState;
    PostEventRecord(e);
}

gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer data)
{
    auto* w = static_cast<OpaqueWindowPtr*>(data);
    if (!Live(w) || !w->port) return FALSE;
    if (cairo_surface_t* s = GetPortSurface(w->port)) {
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
    }
    // What was drawn inverted shows as the inverse of what lies under it, as an inverting
    // pen shows on any background: painted over, white marks vanish on a white page.
    if (cairo_surface_t* o = GetPortOverlaySurface(w->port)) {
        cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
        cairo_set_source_surface(cr, o, 0, 0);
        cairo_paint(cr);
    }
    return TRUE;
}

// A press sent as an event (as a test or an assistive tool sends it) leaves no button held
// on the server, so the motion that follows it says the button is up: such a press stays
// down until its release arrives.
bool gSentPressHeld = false;

// The toolkit's event of the last press that became a mouse-down.
GdkEvent* gLastPress = nullptr;

void KeepThePress(const GdkEventButton* ev)
{
    if (gLastPress) gdk_event_free(gLastPress);
    gLastPress = gdk_event_copy(reinterpret_cast<const GdkEvent*>(ev));
}

gboolean OnButtonPress(GtkWidget*, GdkEventButton* ev, gpointer data)
{
    auto* w = static_cast<OpaqueWindowPtr*>(data);
    if (!Live(w) || ev->type != GDK_BUTTON_PRESS) return TRUE;  // double clicks are timed by the callers
    if (!Admitted(w, mouseDown)) return TRUE;
    gSentPressHeld = ev->send_event != 0;
    KeepThePress(ev);
    PostMouse(w, mouseDown, GlobalOf(ev->x_root, ev->y_root), ev->state, ev->button);
    return TRUE;
}

gboolean OnButtonRelease(GtkWidget*, GdkEventButton* ev, gpointer data)
{
    auto* w = static_cast<OpaqueWindowPtr*>(data);
    gSentPressHeld = false;
    if (!Live(w)) return TRUE;
    // A release always arrives, admitted or not, so no press stays down for ever.
    PostMouse(w, mouseUp, GlobalOf(ev->x_root, ev->y_root), ev->state, ev->button);
    return TRUE;
}

// Where the window system last told the pointer to be. A crossing at that same place comes
// from a window shown, hidden or restacked under a pointer that stood still: the pointer
// did not move, and neither does the mouse position (which may have been put elsewhere).
Point gPointerLastReported{INT16_MIN, INT16_MIN};

bool ThePointerMovedTo(Point global)
{
    const bool moved = global.h != gPointerLastReported.h || global.v != gPointerLastReported.v;
    gPointerLastReported = global;
    return moved;
}

void FollowThePointer(const GdkEventMotion* ev)
{
    bool down = (ev->state & (GDK_BUTTON1_MASK | GDK_BUTTON2_MASK | GDK_BUTTON3_MASK)) != 0;
    // While a tracking loop holds the pointer the release always arrives as its own event,
    // so the button stays down until then; so does a sent press's.
    if (!down && (IsMouseTrackingActive() || gSentPressHeld) && IsButtonDownState()) down = true;
    const Point global = GlobalOf(ev->x_root, ev->y_root);
    ThePointerMovedTo(global);
    SetCurrentMouseState(global, down);
    SetCurrentKeyModifiersState(ClassicModifiersFromGdkState(ev->state));
}

// The mouse is where the pointer is over any part of a window: its canvas, a control's
// widget or a window shown inside it. The toplevel follows every motion over it before the
// part under the pointer takes it (a control that handles its own motion keeps it from the
// parts above it), so the mouse-moved region, help tags and tracking loops see the pointer
// over the controls too, not only over the canvas.
void OnPointerMoved(GtkEventControllerMotion*, double, double, gpointer)
{
    GdkEvent* event = gtk_get_current_event();
    if (!event) return;
    if (event->type == GDK_MOTION_NOTIFY) FollowThePointer(&event->motion);
    gdk_event_free(event);
}

void FollowThePointerOver(GtkWidget* toplevel)
{
    gtk_widget_add_events(toplevel, GDK_POINTER_MOTION_MASK);
    GtkEventController* follower = gtk_event_controller_motion_new(toplevel);
    gtk_event_controller_set_propagation_phase(follower, GTK_PHASE_CAPTURE);
    g_signal_connect(follower, "motion", G_CALLBACK(OnPointerMoved), nullptr);
    g_object_set_data_full(G_OBJECT(toplevel), "quorel-pointer-follower", follower, g_object_unref);
}

// The pointer's place when the first window is made: crossings there are no moves.
void NoteWhereThePointerStands(GtkWidget* window)
{
    if (gPointerLastReported.h != INT16_MIN) return;
    GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(window));
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    if (!pointer) return;
    int x = 0, y = 0;
    gdk_device_get_position(pointer, nullptr, &x, &y);
    gPointerLastReported = GlobalOf(x, y);
}

// A crossing's own root position is worked out from where the toolkit last knew the window
// to be, which can be off while a move is on its way: the server says where the pointer is.
gboolean OnCrossing(GtkWidget*, GdkEventCrossing* ev, gpointer)
{
    GdkDevice* pointer = gdk_event_get_device(reinterpret_cast<GdkEvent*>(ev));
    if (!pointer || gdk_device_get_source(pointer) == GDK_SOURCE_KEYBOARD) return FALSE;
    int x = 0, y = 0;
    gdk_device_get_position(pointer, nullptr, &x, &y);
    const Point global = GlobalOf(x, y);
    if (ThePointerMovedTo(global)) SetCurrentMouseState(global, IsButtonDownState());
    return FALSE;
}

void SendWheel(OpaqueWindowPtr* w, uint16_t axis, int32_t delta, Point global, unsigned state)
{
    EventRef event = nullptr;
    CreateEvent(nullptr, kEventClassMouse, kEventMouseWheelMoved, 0, 0, &event);
    WindowRef ref = w;
    uint32_t mods = ClassicModifiersFromGdkState(state);
    SetEventParameter(event, kEventParamWindowRef, typeWindowRef, sizeof ref, &ref);
    SetEventParameter(event, kEventParamMouseWheelAxis, typeMouseWheelAxis, sizeof axis, &axis);
    SetEventParameter(event, kEventParamMouseWheelDelta, typeSInt32, sizeof delta, &delta);
    SetEventParameter(event, kEventParamMouseLocation, typeQDPoint, sizeof global, &global);
    SetEventParameter(event, kEventParamKeyModifiers, typeUInt32, sizeof mods, &mods);
    SendEventToEventTarget(event, GetWindowEventTarget(w));
    ReleaseEvent(event);
}

gboolean OnScroll(GtkWidget*, GdkEventScroll* ev, gpointer data)
{
    auto* w = static_cast<OpaqueWindowPtr*>(data);
    if (!Live(w) || !Admitted(w, mouseDown)) return TRUE;
    Point global = GlobalOf(ev->x_root, ev->y_root);
    switch (ev->direction) {
    case GDK_SCROLL_UP:
        SendWheel(w, kEventMouseWheelAxisY, 1, global, ev->state);
        break;
    case GDK_SCROLL_DOWN:
        SendWheel(w, kEventMouseWheelAxisY, -1, global, ev->state);
        break;
    case GDK_SCROLL_LEFT:
        SendWheel(w, kEventMouseWheelAxisX, 1, global, ev->state);
        break;
    case GDK_SCROLL_RIGHT:
        SendWheel(w, kEventMouseWheelAxisX, -1, global, ev->state);
        break;
    case GDK_SCROLL_SMOOTH: {
        // Smooth deltas are summed until they make whole steps.
        w->scrollX += ev->delta_x;
        w->scrollY += ev->delta_y;
        while (std::fabs(w->scrollY) >= 1.0 && Live(w)) {
            int step = w->scrollY > 0 ? 1 : -1;
            w->scrollY -= step;
            SendWheel(w, kEventMouseWheelAxisY, -step, global, ev->state);
        }
        while (Live(w) && std::fabs(w->scrollX) >= 1.0) {
            int step = w->scrollX > 0 ? 1 : -1;
            w->scrollX -= step;
            SendWheel(w, kEventMouseWheelAxisX, -step, global, ev->state);
        }
        break;
    }
    }
    return TRUE;
}

uint16_t ModifierMaskOfKey(uint32_t keyCode)
{
    switch (keyCode) {
    case kVK_Command:
        return cmdKey;
    case kVK_Shift:
        return shiftKey;
    case kVK_Option:
        return optionKey;
    case kVK_Control:
        return controlKey;
    default:
        return 0;
    }
}

void SendModifiersChanged(OpaqueWindowPtr* w, uint32_t modifiers)
{
    EventRef event = nullptr;
    CreateEvent(nullptr, kEventClassKeyboard, kEventRawKeyModifiersChanged, 0, 0, &event);
    SetEventParameter(event, kEventParamKeyModifiers, typeUInt32, sizeof modifiers, &modifiers);
    SendEventToEventTarget(event, GetWindowEventTarget(w));
    ReleaseEvent(event);
}

// Marks a window's control layer, so that a focused widget can be told apart from a canvas.
constexpr const char* kControlLayerMark = "quorel-control-layer";

// The toplevel's focused widget is a control: in this window's control layer or in that of
// a simple-class window shown inside it (the field that edits a worksheet cell or a chart
// text in place), whose keys arrive at this toplevel.
bool WidgetHasFocus(OpaqueWindowPtr* w)
{
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(w->gtkWindow));
    if (!focus || focus == w->canvas) return false;
    for (GtkWidget* up = gtk_widget_get_parent(focus); up; up = gtk_widget_get_parent(up))
        if (g_object_get_data(G_OBJECT(up), kControlLayerMark)) return true;
    return false;
}

// A text field being typed into keeps its own cut, copy, paste and select-all keys (Command
// with X, C, V or A alone) where the menus' edit commands would miss it: in a floating
// palette, whose commands act on the front document (Command-A in the layers palette's width
// selected every point of the chart under it), and in the editor of a list's cell, which the
// window's edit commands do not know (Command-A there left the caret where it was, and a
// filter's value "0" typed over with "5" became "05").
bool ATextFieldKeepsItsEditKey(OpaqueWindowPtr* w, const GdkEventKey* ev)
{
    if (!WidgetHasFocus(w)) return false;
    const guint modifiers = ev->state & (GDK_CONTROL_MASK | GDK_SHIFT_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK);
    if (modifiers != GDK_CONTROL_MASK) return false;
    const guint key = gdk_keyval_to_lower(ev->keyval);
    if (key != GDK_KEY_x && key != GDK_KEY_c && key != GDK_KEY_v && key != GDK_KEY_a) return false;
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(w->gtkWindow));
    const bool typedInto = GTK_IS_EDITABLE(focus)
                               ? gtk_editable_get_editable(GTK_EDITABLE(focus)) != 0
                               : GTK_IS_TEXT_VIEW(focus) && gtk_text_view_get_editable(GTK_TEXT_VIEW(focus));
    return typedInto && (IsFloating(w) || gtk_widget_get_ancestor(focus, GTK_TYPE_TREE_VIEW));
}

// A floating palette's canvas takes no keys of its own: Tab and Shift+Tab there step into
// the palette's controls, as they do between them. The toolkit's own step on from the last
// control comes round to the canvas, where Tab went to the palette's queue and did nothing:
// the keyboard stayed on a canvas that shows no focus and no control could be reached again.
bool TabStepsIntoThePalettesControls(OpaqueWindowPtr* w, const GdkEventKey* ev)
{
    if (!IsFloating(w) || WidgetHasFocus(w)) return false;
    if (ev->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK)) return false;
    return ev->keyval == GDK_KEY_Tab || ev->keyval == GDK_KEY_ISO_Left_Tab || ev->keyval == GDK_KEY_KP_Tab;
}

// The key as the window's own, in the queue.
void PostTheKey(OpaqueWindowPtr* w, const ClassicKey& k, EventKind what)
{
    if (!Admitted(w, what)) return;
    EventRecord e{};
    e.what = what;
    e.message = static_cast<uintptr_t>(k.charCode) | (static_cast<uintptr_t>(k.keyCode & 0xFF) << 8);
    e.window = w;
    e.modifiers = k.modifiers;
    e.virtualKey = k.keyCode;
    std::memcpy(e.text, k.text, sizeof e.text);
    e.where = CurrentMouseState();
    PostEventRecord(e);
}

gboolean OnKey(GtkWidget*, GdkEventKey* ev, gpointer data)
{
    auto* w = static_cast<OpaqueWindowPtr*>(data);
    if (!Live(w)) return FALSE;
    bool press = ev->type == GDK_KEY_PRESS;
    ClassicKey k;
    int ok = TranslateGdkKey(ev->keyval, ev->state, &k);
    uint32_t modifierKey = ModifierKeyCodeForGdkKey(ev->keyval);
    if (modifierKey) {
        // GDK's state is the one before this key; the new state includes it.
        uint16_t mods = k.modifiers;
        uint16_t mask = ModifierMaskOfKey(modifierKey);
        mods = press ? (mods | mask) : (mods & ~mask);
        if (modifierKey == kVK_CapsLock) mods ^= alphaLock;
        SetKeyPressedState(modifierKey, press);
        SetCurrentKeyModifiersState(mods);
        SendModifiersChanged(w, mods);
        return FALSE;
    }
    SetCurrentKeyModifiersState(k.modifiers);
    if (!ok) return FALSE;
    if (ATextFieldKeepsItsEditKey(w, ev) || TabStepsIntoThePalettesControls(w, ev)) {
        SetKeyPressedState(k.keyCode, press);
        return FALSE;
    }
    // Command keys and function keys reach the queue before any focused widget (the menus
    // and the front window get them first); other keys go to a focused widget.
    if (!KeyGoesToQueueFirst(k) && WidgetHasFocus(w)) {
        SetKeyPressedState(k.keyCode, press);
        return FALSE;
    }
    const EventKind what = press ? (IsKeyPressedState(k.keyCode) ? autoKey : keyDown) : keyUp;
    SetKeyPressedState(k.keyCode, press);
    PostTheKey(w, k, what);
    return TRUE;
}

// The window manager's close button is the window's close box. A window whose object
// takes the close event itself gets that; any other gets the click in its close box that
// its owner handles (the application closes it as its own close box would: asking to save,
// letting the object go). Only the standard handler would otherwise answer, disposing of
// the window under an object that lives on. A window with an owner (its reference constant
// set) and no close box, such as a document asking what to do with its file, has nothing
// to click: the close does nothing to it (and the window manager offers no close button on
// it, GtkOfferTheClose).
gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data)
{
    auto* w = static_cast<OpaqueWindowPtr*>(data);
    if (!Live(w) || !Admitted(w, mouseDown)) return TRUE;
    const bool takesTheClose = EventTargetHasHandlerFor(GetWindowEventTarget(w), kEventClassWindow, kEventWindowClose);
    const bool hasACloseBox = (w->attributes & kWindowCloseBoxAttribute) != 0;
    if (takesTheClose || (!hasACloseBox && !w->refCon)) {
        SendWindowHandlerEvent(w, kEventClassWindow, kEventWindowClose);
    } else if (hasACloseBox) {
        // The click lands on this window's close box. The press names its window, since the
        // box can still lie under a floating window or the menu bar, or off the screen: the
        // close event sent for such a window went to the standard handler, which disposed of
        // the window and left its object, still registered, to outlive the quit.
        PostCloseBoxPress(w);
    }
    // An owned window without a close box is left to its owner, which closes it when it can.
    return TRUE;  // closing is ours to decide
}

// The window system reports each size of a toplevel late: the sizes we asked for, and the
// size it still had for a move asked for together with a resize. A report of a size the
// window had or was asked for before the newest request is stale: taking it would size the
// window back and set off a resize the program never made. The sizes are the toplevel's own,
// its menu bar included: a bar that comes after the window is shown grows the window, and
// the report of the old size that follows would otherwise read as a content shorter by the
// bar, a size nobody asked for. A size nobody asked for is the user's or the window
// manager's and is always taken.
void NoteTheSizeAsked(OpaqueWindowPtr* w, int width, int height)
{
    auto& sizes = w->requestedSizes;
    if (!sizes.empty() && sizes.back() == std::make_pair(width, height)) return;
    if (sizes.size() >= 8) sizes.erase(sizes.begin());
    sizes.emplace_back(width, height);
}

// The least content size the window manager is given: the window's limit, never above the
// window's present size.
Point HintedMinimum(const OpaqueWindowPtr* w)
{
    return Point{std::min<int32_t>(w->minimumSize.v, w->bounds.bottom - w->bounds.top),
                 std::min<int32_t>(w->minimumSize.h, w->bounds.right - w->bounds.left)};
}

bool IsStaleSizeReport(OpaqueWindowPtr* w, int width, int height)
{
    auto& sizes = w->requestedSizes;
    const auto match = std::find(sizes.begin(), sizes.end(), std::make_pair(width, height));
    if (match != sizes.end() && match + 1 != sizes.end()) {
        // Older than this one cannot come any more; this one may be reported again.
        sizes.erase(sizes.begin(), match);
        return true;
    }
    // The window has this size now: a late report of it is stale once more is asked.
    sizes.assign(1, std::make_pair(width, height));
    return false;
}

gboolean OnConfigure(GtkWidget*, GdkEventConfigure* ev, gpointer data)
{
    auto* w = static_cast<OpaqueWindowPtr*>(data);
    if (!Live(w) || !w->canvas) return FALSE;
    GdkWindow* gw = gtk_widget_get_window(w->gtkWindow);
    if (!gw) return FALSE;
    int x = 0, y = 0;
    gdk_window_get_origin(gw, &x, &y);
    Rect b{y + w->menuBarHeight, x, y + ev->height, x + ev->width};
    if (IsStaleSizeReport(w, ev->width, ev->height)) return FALSE;
    WindowManagerMoved(w, b);
    if (Live(w) && (w->minimumSize.h > 0 || w->minimumSize.v > 0)) {
        const Point wanted = HintedMinimum(w);
        if (wanted.h != w->hintedMinimum.h || wanted.v != w->hintedMinimum.v) GtkSetResizeLimits(w);
    }
    return FALSE;
}

gboolean OnWindowState(GtkWidget*, GdkEventWindowState* ev, gpointer data)
{
    auto* w = static_cast<OpaqueWindowPtr*>(data);
    if (!Live(w)) return FALSE;
    if (ev->changed_mask & GDK_WINDOW_STATE_ICONIFIED) {
        WindowManagerCollapsed(w, (ev->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0);
    }
    return FALSE;
}

gboolean OnMap(GtkWidget*, GdkEvent*, gpointer data)
{
    auto* w = static_cast<OpaqueWindowPtr*>(data);
    if (!Live(w)) return FALSE;
    w->hidingByUs = false;
    // The last position report can come from before the toolkit placed the window for its
    // mapping, with none after it: the window is where the server shows it now, so the
    // points of the first click on it are taken from there. Its size is left to the reports,
    // which know which sizes are still to come.
    if (GdkWindow* gw = w->canvas && !w->host ? gtk_widget_get_window(w->gtkWindow) : nullptr) {
        int x = 0, y = 0;
        gdk_window_get_origin(gw, &x, &y);
        Rect b = w->bounds;
        OffsetRect(&b, x - b.left, y + w->menuBarHeight - b.top);
        WindowManagerMoved(w, b);
    }
    SendWindowHandlerEvent(w, kEventClassWindow, kEventWindowShown);
    return FALSE;
}

gboolean OnUnmap(GtkWidget*, GdkEvent*, gpointer data)
{
    auto* w = static_cast<OpaqueWindowPtr*>(data);
    if (!Live(w) || w->hidingByUs) return FALSE;
    // The window manager unmaps a window it minimises or keeps on a desktop not shown, and
    // maps it again when it comes back: the window is still shown as far as the program is
    // concerned, and a modal dialog taken for hidden would end its loop or ignore every
    // click and key once it is back. Only a window that was withdrawn on our side (hidden
    // through the toolkit by someone else) is gone.
    GdkWindow* gw = gtk_widget_get_window(w->gtkWindow);
    if (gw && gtk_widget_get_visible(w->gtkWindow) && gdk_window_is_visible(gw)) return FALSE;
    WindowManagerHid(w);
    return FALSE;
}

void OnDestroy(GtkWidget*, gpointer data)
{
    auto* w = static_cast<OpaqueWindowPtr*>(data);
    if (!Live(w) || w->destroyingByUs) return;
    WindowManagerDestroyed(w);
}

gboolean OnGrabBroken(GtkWidget*, GdkEventGrabBroken*, gpointer data)
{
    if (gTracking == data) {
        // Another client took the pointer: the tracking ends as an outside click.
        gTracking = nullptr;
        SetCurrentMouseState(CurrentMouseState(), false);
        PostOutsideClick();
    }
    return FALSE;
}

// The smallest size the window manager may give the window: what the window's 'wind' 81
// handler answers, else 80 x 80.
void SetMinimumSizeHint(OpaqueWindowPtr* w)
{
    if (!(w->attributes & kWindowResizableAttribute)) return;  // only the user's resizing has a floor
    // Limits the program set replace the handler's floor.
    if (w->minimumSize.h > 0 || w->minimumSize.v > 0 || w->maximumSize.h > 0 || w->maximumSize.v > 0) {
        GtkSetResizeLimits(w);
        return;
    }
    Point minimum{80, 80};
    EventRef event = nullptr;
    CreateEvent(nullptr, kEventClassWindow, kEventWindowGetMinimumSize, 0, 0, &event);
    WindowRef ref = w;
    SetEventParameter(event, kEventParamDirectObject, typeWindowRef, sizeof ref, &ref);
    if (SendEventToEventTarget(event, GetWindowEventTarget(w)) == noErr) {
        Point answered;
        if (GetEventParameter(event, kEventParamDimensions, typeQDPoint, nullptr, sizeof answered, nullptr, &answered) ==
                noErr &&
            answered.h > 0 && answered.v > 0) {
            minimum = answered;
        }
    }
    ReleaseEvent(event);
    if (!Live(w) || !w->gtkWindow) return;
    // Never larger than the window already is: the hint limits the user, not the program.
    GdkGeometry geometry{};
    geometry.min_width = std::min(minimum.h, w->bounds.right - w->bounds.left);
    geometry.min_height = std::min(minimum.v, w->bounds.bottom - w->bounds.top) + w->menuBarHeight;
    gtk_window_set_geometry_hints(GTK_WINDOW(w->gtkWindow), nullptr, &geometry, GDK_HINT_MIN_SIZE);
}

// Only the given part of the canvas is shown again (all of it for no region). The canvas
// shows the backing surface from its top left corner, so a region in the port's local
// coordinates moves by the port's origin. Redrawing all of a large window costs more than
// drawing a cell: GTK paints every control over it too.
void QueueCanvasDraw(OpaqueWindowPtr* w, RgnHandle region)
{
    const cairo_region_t* r = region ? GetRegionCairoRegion(region) : nullptr;
    if (!r || !w->port) {
        gtk_widget_queue_draw(w->canvas);
        return;
    }
    if (cairo_region_is_empty(r)) return;
    Rect bounds;
    GetPortBounds(w->port, &bounds);
    cairo_region_t* shown = cairo_region_copy(r);
    cairo_region_translate(shown, -bounds.left, -bounds.top);
    gtk_widget_queue_draw_region(w->canvas, shown);
    cairo_region_destroy(shown);
}

void FlushPort(CGrafPtr port, RgnHandle region)
{
    OpaqueWindowPtr* w = Live(GetWindowFromPort(port));
    if (!w || !w->canvas) return;
    QueueCanvasDraw(w, region);
    if (GdkWindow* gw = gtk_widget_get_window(w->canvas)) {
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        gdk_window_process_updates(gw, TRUE);
        G_GNUC_END_IGNORE_DEPRECATIONS
    }
    gdk_display_flush(gdk_display_get_default());
}

// GTK's overlay shows each of its layers' windows again whenever it lays them out (to keep
// their order), and showing a window repaints all of it: any control asking for a new
// size or place repainted the whole window. The control layer paints nothing of its own
// (each control invalidates its own place when it changes), so that one repaint of the
// whole layer is dropped. A marker layer laid out just before it says when it comes: the
// overlay lays out its layers in order, each shown and then placed.
constexpr const char* kRelayingMark = "quorel-relaying";
constexpr const char* kLayerOfWindow = "quorel-layer-of-window";

gboolean MarkerPlaced(GtkOverlay*, GtkWidget* layer, GdkRectangle*, gpointer data)
{
    auto* controlLayer = static_cast<GtkWidget*>(data);
    g_object_set_data(G_OBJECT(controlLayer), kRelayingMark,
                      GINT_TO_POINTER(layer != controlLayer && g_object_get_data(G_OBJECT(layer), kRelayingMark)));
    return FALSE;
}

void KeepLayerShowing(GdkWindow* window, cairo_region_t* region)
{
    auto* layer = static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(window), kLayerOfWindow));
    if (!layer || !g_object_get_data(G_OBJECT(layer), kRelayingMark)) return;
    const cairo_rectangle_int_t whole = {0, 0, gdk_window_get_width(window), gdk_window_get_height(window)};
    if (cairo_region_contains_rectangle(region, &whole) == CAIRO_REGION_OVERLAP_IN) {
        cairo_region_t* empty = cairo_region_create();
        cairo_region_intersect(region, empty);
        cairo_region_destroy(empty);
    }
}

// The control layer lies over the whole canvas, yet takes the pointer only over its
// controls: everywhere else presses, motion and the wheel reach the canvas below. GDK's
// pass-through windows would say the same, but GDK looks for the window under the pointer
// below a pass-through window with the point still in the pass-through window's own
// coordinates: the window of a control found there is right, its child windows are then
// searched at the control's offset, so a press on a list's rows reached the list's frame
// (a scrolled window) instead of its rows wherever the list lay away from the window's top
// left corner. The layer is an ordinary window instead, whose input shape is the union of
// its controls' windows, renewed whenever the layer has laid its controls out (every
// move, resize, show and hide of a control lays the layer out again).
void ShapeTheLayerInput(GtkWidget* layer, GdkRectangle*, gpointer)
{
    GdkWindow* window = gtk_widget_get_window(layer);
    if (!window || !gtk_widget_get_realized(layer)) return;
    cairo_region_t* input = cairo_region_create();
    for (GList* child = gdk_window_peek_children(window); child; child = child->next) {
        auto* control = static_cast<GdkWindow*>(child->data);
        if (!gdk_window_is_visible(control)) continue;
        cairo_rectangle_int_t place;
        gdk_window_get_geometry(control, &place.x, &place.y, &place.width, &place.height);
        cairo_region_union_rectangle(input, &place);
    }
    gdk_window_input_shape_combine_region(window, input, 0, 0);
    cairo_region_destroy(input);
}

// GTK sets the input shape of the layer's window again between its realize and its map:
// the layer's shape is made once it is mapped.
void LayerMapped(GtkWidget* layer, gpointer)
{
    ShapeTheLayerInput(layer, nullptr, nullptr);
}

void LayerRealized(GtkWidget* layer, gpointer)
{
    if (GdkWindow* window = gtk_widget_get_window(layer)) {
        g_object_set_data(G_OBJECT(window), kLayerOfWindow, layer);
        gdk_window_set_invalidate_handler(window, KeepLayerShowing);
    }
}

}  // namespace

namespace windows_internal {

// The canvas and control layer every window shows, in an overlay of their own.
void MakeContent(OpaqueWindowPtr* w)
{
    w->overlay = gtk_overlay_new();
    w->canvas = gtk_drawing_area_new();
    w->controlLayer = gtk_fixed_new();
    g_object_set_data(G_OBJECT(w->controlLayer), kControlLayerMark, w);
    gtk_widget_set_size_request(w->canvas, 1, 1);
    gtk_container_add(GTK_CONTAINER(w->overlay), w->canvas);
    GtkWidget* marker = gtk_fixed_new();
    g_object_set_data(G_OBJECT(marker), kRelayingMark, GINT_TO_POINTER(1));
    gtk_widget_set_halign(marker, GTK_ALIGN_START);
    gtk_widget_set_valign(marker, GTK_ALIGN_START);
    gtk_overlay_add_overlay(GTK_OVERLAY(w->overlay), marker);
    gtk_overlay_set_overlay_pass_through(GTK_OVERLAY(w->overlay), marker, TRUE);
    gtk_overlay_add_overlay(GTK_OVERLAY(w->overlay), w->controlLayer);
    g_signal_connect(w->overlay, "get-child-position", G_CALLBACK(MarkerPlaced), w->controlLayer);
    g_signal_connect_after(w->controlLayer, "realize", G_CALLBACK(LayerRealized), nullptr);
    g_signal_connect_after(w->controlLayer, "size-allocate", G_CALLBACK(ShapeTheLayerInput), nullptr);
    g_signal_connect_after(w->controlLayer, "map", G_CALLBACK(LayerMapped), nullptr);
    gtk_widget_add_events(w->canvas, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                         GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK);
    gtk_widget_set_can_focus(w->canvas, TRUE);
    g_signal_connect(w->canvas, "draw", G_CALLBACK(OnDraw), w);
    g_signal_connect(w->canvas, "button-press-event", G_CALLBACK(OnButtonPress), w);
    g_signal_connect(w->canvas, "button-release-event", G_CALLBACK(OnButtonRelease), w);
    g_signal_connect(w->canvas, "scroll-event", G_CALLBACK(OnScroll), w);
    g_signal_connect(w->canvas, "grab-broken-event", G_CALLBACK(OnGrabBroken), w);
}

// A simple-class window sits in its host's overlay at its place in the host's content.
void PlaceChild(OpaqueWindowPtr* w)
{
    OpaqueWindowPtr* h = w->host;
    if (!h || !w->overlay) return;
    gtk_widget_set_margin_start(w->overlay, std::max(0, w->bounds.left - h->bounds.left));
    gtk_widget_set_margin_top(w->overlay, std::max(0, w->bounds.top - h->bounds.top));
    gtk_widget_set_size_request(w->overlay, w->bounds.right - w->bounds.left, w->bounds.bottom - w->bounds.top);
}

// GTK redraws the whole of a parent that gains a shown child (it lays the parent out
// afresh), though on the screen only the child's place changes: in a large window that
// redraw costs more than all the drawing the child's owner does. While a child joins its
// host, the host's invalidations are kept to the child's place.
namespace {
cairo_rectangle_int_t gJoiningPlace;

void KeepToJoiningPlace(GdkWindow*, cairo_region_t* region)
{
    cairo_region_intersect_rectangle(region, &gJoiningPlace);
}
}  // namespace

void AttachShownChild(OpaqueWindowPtr* w)
{
    OpaqueWindowPtr* h = w->host;
    GdkWindow* shown = gtk_widget_get_realized(h->overlay) ? gtk_widget_get_window(h->overlay) : nullptr;
    if (shown) {
        GtkAllocation host;
        gtk_widget_get_allocation(h->overlay, &host);
        gJoiningPlace = {host.x + std::max(0, w->bounds.left - h->bounds.left),
                         host.y + std::max(0, w->bounds.top - h->bounds.top), w->bounds.right - w->bounds.left,
                         w->bounds.bottom - w->bounds.top};
        gdk_window_set_invalidate_handler(shown, KeepToJoiningPlace);
    }
    gtk_overlay_add_overlay(GTK_OVERLAY(h->overlay), w->overlay);
    if (shown) gdk_window_set_invalidate_handler(shown, nullptr);
}

void ShowChild(OpaqueWindowPtr* w, bool show)
{
    if (!show) {
        if (w->overlay) gtk_widget_hide(w->overlay);
        return;
    }
    OpaqueWindowPtr* host = ChildHostFor(w);
    if (host != w->host) {
        GtkDetachChild(w);
        if (!host) return;  // nothing to show it in yet
        w->host = host;
        gtk_widget_set_halign(w->overlay, GTK_ALIGN_START);
        gtk_widget_set_valign(w->overlay, GTK_ALIGN_START);
        PlaceChild(w);
        gtk_widget_show_all(w->overlay);
        AttachShownChild(w);
        return;
    }
    PlaceChild(w);
    gtk_widget_show_all(w->overlay);
}

void GtkCreate(OpaqueWindowPtr* w)
{
    if (!PlatformHasDisplay()) return;
    if (w->windowClass == kSimpleWindowClass) {
        // No toplevel of its own: shown inside the window of its group (the field that
        // edits text in place over a chart).
        w->child = true;
        MakeContent(w);
        g_object_ref_sink(w->overlay);
        return;
    }
    GtkWidget* win = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* gwin = GTK_WINDOW(win);
    gtk_window_set_gravity(gwin, GDK_GRAVITY_STATIC);  // positions are the content's
    switch (w->windowClass) {
    case kFloatingWindowClass:
    case kUtilityWindowClass:
        gtk_window_set_type_hint(gwin, GDK_WINDOW_TYPE_HINT_UTILITY);
        gtk_window_set_keep_above(gwin, TRUE);
        gtk_window_set_skip_taskbar_hint(gwin, TRUE);
        break;
    case kAlertWindowClass:
    case kMovableAlertWindowClass:
        // An alert comes above the floating palettes, as the file dialogs do.
        gtk_window_set_keep_above(gwin, TRUE);
        gtk_window_set_type_hint(gwin, GDK_WINDOW_TYPE_HINT_DIALOG);
        break;
    case kModalWindowClass:
    case kMovableModalWindowClass:
        // Modal dialogs come above the floating palettes too (the palettes are kept above
        // the document windows), or a palette would cover a dialog's title or buttons.
        gtk_window_set_keep_above(gwin, TRUE);
        gtk_window_set_type_hint(gwin, GDK_WINDOW_TYPE_HINT_DIALOG);
        break;
    case kDocumentWindowClass:
        break;
    case kHelpWindowClass:
        // Pop-ups over everything: the pickers a movable-modal dialog opens come above that
        // dialog, which the window manager keeps above the other windows.
        gtk_window_set_keep_above(gwin, TRUE);
        gtk_window_set_decorated(gwin, FALSE);
        gtk_window_set_type_hint(gwin, GDK_WINDOW_TYPE_HINT_DIALOG);
        break;
    case kSheetWindowClass:
    case kSheetAlertWindowClass:
        gtk_window_set_keep_above(gwin, TRUE);
        w->keptAbove = true;
        gtk_window_set_decorated(gwin, FALSE);
        gtk_window_set_type_hint(gwin, GDK_WINDOW_TYPE_HINT_DIALOG);
        break;
    default:
        gtk_window_set_decorated(gwin, FALSE);
        gtk_window_set_type_hint(gwin, GDK_WINDOW_TYPE_HINT_DIALOG);
        break;
    }
    gtk_window_set_resizable(gwin, (w->attributes & kWindowResizableAttribute) != 0);
    w->gtkWindow = win;
    GtkOfferTheClose(w);
    gtk_window_set_default_size(gwin, w->bounds.right - w->bounds.left, w->bounds.bottom - w->bounds.top);
    NoteTheSizeAsked(w, w->bounds.right - w->bounds.left, w->bounds.bottom - w->bounds.top);
    gtk_window_move(gwin, w->bounds.left, w->bounds.top);
    gtk_window_set_title(gwin, w->title.c_str());

    MakeContent(w);
    gtk_container_add(GTK_CONTAINER(win), w->overlay);
    g_signal_connect(win, "key-press-event", G_CALLBACK(OnKey), w);
    g_signal_connect(win, "key-release-event", G_CALLBACK(OnKey), w);
    g_signal_connect(win, "delete-event", G_CALLBACK(OnDelete), w);
    g_signal_connect(win, "configure-event", G_CALLBACK(OnConfigure), w);
    g_signal_connect(win, "window-state-event", G_CALLBACK(OnWindowState), w);
    g_signal_connect(win, "map-event", G_CALLBACK(OnMap), w);
    g_signal_connect(win, "unmap-event", G_CALLBACK(OnUnmap), w);
    g_signal_connect(win, "destroy", G_CALLBACK(OnDestroy), w);
    g_signal_connect(win, "focus-in-event", G_CALLBACK(GtkFocusIn), w);
    NoteWhereThePointerStands(win);
    FollowThePointerOver(win);
    gtk_widget_add_events(win, GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK);
    g_signal_connect(win, "enter-notify-event", G_CALLBACK(OnCrossing), w);
    g_signal_connect(win, "leave-notify-event", G_CALLBACK(OnCrossing), w);
    gtk_widget_show_all(w->overlay);
}

void GtkDetachChild(OpaqueWindowPtr* w)
{
    if (!w->child || !w->host || !w->overlay) return;
    // Our own reference keeps the content alive out of the host.
    if (w->host->overlay) gtk_container_remove(GTK_CONTAINER(w->host->overlay), w->overlay);
    w->host = nullptr;
}

namespace {

// A bar that is active (a menu of it open, or reached by the keyboard) deactivates itself
// when it is destroyed, and then sets the mnemonics of its toplevel; destroyed with its
// window or on its own, it is by then out of the window, and the toolkit takes the box or
// the bar itself for a window. Deactivated first, it finds its window.
void DeactivateTheMenuBar(OpaqueWindowPtr* w)
{
    if (w->menuBar && GTK_IS_MENU_SHELL(w->menuBar)) gtk_menu_shell_deactivate(GTK_MENU_SHELL(w->menuBar));
}

}  // namespace

void GtkDestroy(OpaqueWindowPtr* w)
{
    if (gTracking == w) EndMouseTracking();
    if (w->child) {
        if (!w->overlay) return;
        g_signal_handlers_disconnect_by_data(w->canvas, w);
        GtkDetachChild(w);
        gtk_widget_destroy(w->overlay);
        g_object_unref(w->overlay);
        w->overlay = w->canvas = w->controlLayer = nullptr;
        return;
    }
    if (!w->gtkWindow) return;
    w->destroyingByUs = true;
    g_signal_handlers_disconnect_by_data(w->gtkWindow, w);
    if (w->canvas) g_signal_handlers_disconnect_by_data(w->canvas, w);
    DeactivateTheMenuBar(w);
    gtk_widget_destroy(w->gtkWindow);
    w->gtkWindow = nullptr;
    w->overlay = nullptr;
    w->canvas = nullptr;
    w->controlLayer = nullptr;
    w->contentBox = nullptr;
    w->menuBar = nullptr;
    w->menuBarHeight = 0;
}

void GtkShow(OpaqueWindowPtr* w, bool show)
{
    if (w->child) {
        ShowChild(w, show);
        return;
    }
    if (!w->gtkWindow) return;
    if (show) {
        // The bar first: the window then comes up at the size it keeps.
        bool barBeforeShow = false;
        if (!w->menuBar && gMenuBarBeforeFirstShow && !gtk_widget_get_visible(w->gtkWindow)) {
            gMenuBarBeforeFirstShow(w);
            if (!Live(w) || !w->gtkWindow) return;
            barBeforeShow = w->menuBar != nullptr;
        }
        SetMinimumSizeHint(w);
        if (!w->gtkWindow) return;
        gtk_window_move(GTK_WINDOW(w->gtkWindow), w->bounds.left, w->bounds.top - w->menuBarHeight);
        // A window manager focuses the windows it maps.
        if (!gtk_widget_get_visible(w->gtkWindow)) GtkNoteFocusRequest(w);
        gtk_widget_show(w->gtkWindow);
        // Shown, the toolkit focuses the first widget that takes the focus: a control laid
        // over the content would then eat the keys the window's own handler takes. A window
        // whose bar came later had no focus widget (moving its content under the bar undid
        // the toolkit's choice), and keeps none.
        if (barBeforeShow && Live(w) && w->gtkWindow) gtk_window_set_focus(GTK_WINDOW(w->gtkWindow), nullptr);
    } else {
        // The server's notices of this unmapping come with the events served later, maybe
        // after the window was shown again: until it is mapped anew, an unmapping is ours.
        w->hidingByUs = true;
        gtk_widget_hide(w->gtkWindow);
    }
}

void GtkMoveResize(OpaqueWindowPtr* w)
{
    if (w->child) {
        PlaceChild(w);
        return;
    }
    if (!w->gtkWindow) return;
    GtkWindow* gwin = GTK_WINDOW(w->gtkWindow);
    int width = w->bounds.right - w->bounds.left, height = w->bounds.bottom - w->bounds.top;
    gtk_window_move(gwin, w->bounds.left, w->bounds.top - w->menuBarHeight);
    NoteTheSizeAsked(w, width, height + w->menuBarHeight);
    gtk_window_resize(gwin, width, height + w->menuBarHeight);
    if (!gtk_window_get_resizable(gwin)) {
        // GTK sizes a window that cannot be resized by its request and never below its
        // default size: both follow, or a window made taller and then shortened (the
        // Export sheet without its spare rows) keeps its first height on the screen.
        gtk_window_set_default_size(gwin, width, height + w->menuBarHeight);
        gtk_widget_set_size_request(w->canvas, width, height);
    }
}

void GtkRaise(OpaqueWindowPtr* w)
{
    if (!w->gtkWindow || !gtk_widget_get_visible(w->gtkWindow)) return;
    GtkNoteFocusRequest(w);
    gtk_window_present(GTK_WINDOW(w->gtkWindow));
}

void GtkRaiseKeepingTheFocus(OpaqueWindowPtr* w)
{
    if (!w->gtkWindow || !gtk_widget_get_visible(w->gtkWindow)) return;
    if (GdkWindow* gw = gtk_widget_get_window(w->gtkWindow)) gdk_window_raise(gw);
}

void GtkSetTitle(OpaqueWindowPtr* w)
{
    if (w->gtkWindow) gtk_window_set_title(GTK_WINDOW(w->gtkWindow), w->title.c_str());
}

void GtkSetAlpha(OpaqueWindowPtr* w)
{
    if (w->gtkWindow) gtk_widget_set_opacity(w->gtkWindow, w->alpha);
}

void GtkSetResizeLimits(OpaqueWindowPtr* w)
{
    if (!w->gtkWindow) return;
    GdkGeometry geometry{};
    int hints = 0;
    if (w->minimumSize.h > 0 || w->minimumSize.v > 0) {
        // Never larger than the window already is: the hint limits the user, not the program.
        // A least size above the present one has the window manager grow the window to it, a
        // size the program never asked for that comes back as the user's resize.
        // It rises to the limit once the window has grown (OnConfigure).
        w->hintedMinimum = HintedMinimum(w);
        geometry.min_width = w->hintedMinimum.h;
        geometry.min_height = w->hintedMinimum.v + w->menuBarHeight;
        hints |= GDK_HINT_MIN_SIZE;
    } else {
        w->hintedMinimum = Point{0, 0};
    }
    if (w->maximumSize.h > 0 || w->maximumSize.v > 0) {
        geometry.max_width = w->maximumSize.h > 0 ? w->maximumSize.h : G_MAXSHORT;
        geometry.max_height = w->maximumSize.v > 0 ? w->maximumSize.v + w->menuBarHeight : G_MAXSHORT;
        hints |= GDK_HINT_MAX_SIZE;
    }
    gtk_window_set_geometry_hints(GTK_WINDOW(w->gtkWindow), nullptr, &geometry, static_cast<GdkWindowHints>(hints));
}

void GtkSetShape(OpaqueWindowPtr* w, RgnHandle region)
{
    if (!w->gtkWindow) return;
    if (!region) {
        gtk_widget_shape_combine_region(w->gtkWindow, nullptr);
        gtk_widget_input_shape_combine_region(w->gtkWindow, nullptr);
        return;
    }
    gtk_window_set_decorated(GTK_WINDOW(w->gtkWindow), FALSE);
    const cairo_region_t* r = GetRegionCairoRegion(region);
    cairo_region_t* copy = cairo_region_copy(r);
    gtk_widget_shape_combine_region(w->gtkWindow, copy);
    gtk_widget_input_shape_combine_region(w->gtkWindow, copy);
    cairo_region_destroy(copy);
}

void GtkRedraw(OpaqueWindowPtr* w, RgnHandle region)
{
    if (w->canvas) QueueCanvasDraw(w, region);
}

void GtkBeginDrag(OpaqueWindowPtr* w, Point start, bool resize)
{
    if (!w->gtkWindow) return;
    if (resize) {
        gtk_window_begin_resize_drag(GTK_WINDOW(w->gtkWindow), GDK_WINDOW_EDGE_SOUTH_EAST, 1, start.h, start.v,
                                     GDK_CURRENT_TIME);
    } else {
        gtk_window_begin_move_drag(GTK_WINDOW(w->gtkWindow), 1, start.h, start.v, GDK_CURRENT_TIME);
    }
    // The window manager takes the press; its release never reaches us.
    SetCurrentMouseState(CurrentMouseState(), false);
}

void GtkIconify(OpaqueWindowPtr* w, bool iconify)
{
    if (!w->gtkWindow) return;
    if (iconify) {
        gtk_window_iconify(GTK_WINDOW(w->gtkWindow));
    } else {
        gtk_window_deiconify(GTK_WINDOW(w->gtkWindow));
    }
}

void GtkSetTransient(OpaqueWindowPtr* w, OpaqueWindowPtr* parent)
{
    if (!w->gtkWindow) return;
    GtkWindow* p = parent && parent->gtkWindow ? GTK_WINDOW(parent->gtkWindow) : nullptr;
    gtk_window_set_transient_for(GTK_WINDOW(w->gtkWindow), p);
}

void GtkKeepAbove(OpaqueWindowPtr* w, bool above)
{
    if (!w->gtkWindow || w->keptAbove == above) return;
    w->keptAbove = above;
    gtk_window_set_keep_above(GTK_WINDOW(w->gtkWindow), above ? TRUE : FALSE);
}

// Asked before the window is first shown, so the window manager never draws a button that
// goes again; asked later (the close box taken away while a document asks what to do with
// its file), the window manager redraws the title bar.
void GtkOfferTheClose(OpaqueWindowPtr* w)
{
    if (!w->gtkWindow) return;
    const gboolean offered = (w->attributes & kWindowCloseBoxAttribute) || w->closeAnswered;
    GtkWindow* gwin = GTK_WINDOW(w->gtkWindow);
    if (gtk_window_get_deletable(gwin) != offered) gtk_window_set_deletable(gwin, offered);
}

void GtkFrameTheSheet(OpaqueWindowPtr* w, bool framed)
{
    if (!w->gtkWindow) return;
    GtkWindow* gwin = GTK_WINDOW(w->gtkWindow);
    if (gtk_window_get_decorated(gwin) != (framed ? TRUE : FALSE)) gtk_window_set_decorated(gwin, framed);
}

bool GtkMonitors(std::vector<MonitorArea>* monitors)
{
    if (!PlatformHasDisplay()) return false;
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return false;
    int n = gdk_display_get_n_monitors(display);
    if (n <= 0) return false;
    GdkMonitor* primary = gdk_display_get_primary_monitor(display);
    monitors->clear();
    for (int i = 0; i < n; ++i) {
        GdkMonitor* m = gdk_display_get_monitor(display, i);
        GdkRectangle g, a;
        gdk_monitor_get_geometry(m, &g);
        gdk_monitor_get_workarea(m, &a);
        MonitorArea area{Rect{g.y, g.x, g.y + g.height, g.x + g.width}, Rect{a.y, a.x, a.y + a.height, a.x + a.width}};
        if (m == primary)
            monitors->insert(monitors->begin(), area);
        else
            monitors->push_back(area);
    }
    return true;
}

bool GtkMainScreen(Rect* screen, Rect* workArea)
{
    if (!PlatformHasDisplay()) return false;
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return false;
    GdkMonitor* m = gdk_display_get_primary_monitor(display);
    if (!m && gdk_display_get_n_monitors(display) > 0) m = gdk_display_get_monitor(display, 0);
    if (!m) return false;
    GdkRectangle g, a;
    gdk_monitor_get_geometry(m, &g);
    gdk_monitor_get_workarea(m, &a);
    *screen = Rect{g.y, g.x, g.y + g.height, g.x + g.width};
    *workArea = Rect{a.y, a.x, a.y + a.height, a.x + a.width};
    return true;
}

double WindowGtkScale(OpaqueWindowPtr* w)
{
    if (!w->gtkWindow) return 1.0;
    return gtk_widget_get_scale_factor(w->gtkWindow);
}

RGBColor ThemeBrushColor(ThemeBrush brush)
{
    // Window backgrounds are the theme's background, the list background its base colour
    // and the highlights its selection colour; headless, the usual light grey, white and
    // light blue.
    if (brush == kThemeBrushBlack) return RGBColor{0, 0, 0};
    if (brush == kThemeBrushWhite) return RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
    const char* name = "theme_bg_color";
    RGBColor color{0xECEC, 0xECEC, 0xECEC};
    if (brush == kThemeBrushListViewBackground) {
        name = "theme_base_color";
        color = RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
    } else if (brush == kThemeBrushPrimaryHighlightColor || brush == kThemeBrushAlternatePrimaryHighlightColor) {
        name = "theme_selected_bg_color";
        color = RGBColor{0xB5B5, 0xD5D5, 0xFFFF};
    }
    if (!PlatformHasDisplay()) return color;
    GtkWidget* probe = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GdkRGBA rgba;
    if (gtk_style_context_lookup_color(gtk_widget_get_style_context(probe), name, &rgba)) {
        color.red = static_cast<uint16_t>(std::lround(rgba.red * 65535));
        color.green = static_cast<uint16_t>(std::lround(rgba.green * 65535));
        color.blue = static_cast<uint16_t>(std::lround(rgba.blue * 65535));
    }
    gtk_widget_destroy(probe);
    return color;
}

// A key that a focused control and the handlers it was offered to left untaken: the window's
// own, in the queue, as the key of a window without a focused control is.
bool GtkPostTheKeyAControlLeft(OpaqueWindowPtr* w, const GdkEventKey* ev)
{
    ClassicKey k;
    if (!Live(w) || !TranslateGdkKey(ev->keyval, ev->state, &k)) return false;
    // The toplevel noted the key held as it passed it to the control, so a held key's
    // repeats cannot be told from its first press here: each is a key press.
    PostTheKey(w, k, ev->type == GDK_KEY_PRESS ? keyDown : keyUp);
    return true;
}

}  // namespace windows_internal

OSStatus BeginMouseTracking(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return errInvalidWindowRef;
    if (!w->canvas) {
        gTracking = w;
        return noErr;
    }
    GdkWindow* gw = gtk_widget_get_window(w->canvas);
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    if (!gw || !seat) {
        gTracking = w;
        return noErr;
    }
    // A window out of sight (minimized, hidden) cannot hold the pointer: a key that stands for
    // a click there tracks without a grab. A refused grab leaves no tracking behind either,
    // since a caller told of the failure never ends it.
    if (!gdk_window_is_viewable(gw)) return paramErr;
    GdkGrabStatus status = gdk_seat_grab(seat, gw, GDK_SEAT_CAPABILITY_ALL_POINTING, FALSE, nullptr, nullptr,
                                         nullptr, nullptr);
    if (status != GDK_GRAB_SUCCESS) return paramErr;
    gTracking = w;
    return noErr;
}

void EndMouseTracking()
{
    OpaqueWindowPtr* w = gTracking;
    gTracking = nullptr;
    if (!PlatformHasDisplay() || !w) return;
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    if (seat) gdk_seat_ungrab(seat);
}

bool IsMouseTrackingActive()
{
    return gTracking != nullptr;
}

GdkEvent* CopyTheToolkitPressBeingHandled()
{
    // The press itself, or its release that a tracking loop took before the handler was done.
    const EventRecord* last = GetLastReturnedEvent();
    if (!gLastPress || !last || (last->what != mouseDown && last->what != mouseUp)) return nullptr;
    return gdk_event_copy(gLastPress);
}

void PlatformInitialiseWindows()
{
    SetPortFlushHandler(FlushPort);
    GetMainDevice();
    GtkWatchFocus();
}

// ---- The menu bar above the content ---------------------------------------------------------

namespace {
bool (*gMenuBarHitTest)(Point) = nullptr;
}  // namespace

void SetMenuBarBeforeFirstShowHook(void (*attach)(WindowRef window)) { gMenuBarBeforeFirstShow = attach; }

void SetWindowMenuBarWidget(WindowRef window, GtkWidget* bar)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w || !w->gtkWindow || !w->overlay) return;
    if (w->menuBar) {
        DeactivateTheMenuBar(w);
        gtk_widget_destroy(w->menuBar);
        w->menuBar = nullptr;
        w->menuBarHeight = 0;
    }
    if (bar) {
        if (!w->contentBox) {
            // The overlay moves into a box under the bar; the window keeps its own size.
            g_object_ref(w->overlay);
            gtk_container_remove(GTK_CONTAINER(w->gtkWindow), w->overlay);
            w->contentBox = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
            gtk_box_pack_end(GTK_BOX(w->contentBox), w->overlay, TRUE, TRUE, 0);
            g_object_unref(w->overlay);
            gtk_container_add(GTK_CONTAINER(w->gtkWindow), w->contentBox);
            gtk_widget_show(w->contentBox);
        }
        gtk_box_pack_start(GTK_BOX(w->contentBox), bar, FALSE, FALSE, 0);
        gtk_widget_show_all(bar);
        int minimum = 0, natural = 0;
        gtk_widget_get_preferred_height(bar, &minimum, &natural);
        w->menuBar = bar;
        w->menuBarHeight = std::max(minimum, natural);
    }
    GtkMoveResize(w);
    // The bar grows the window above its content, maybe off the screen.
    RefitToTheWorkArea(w);
}

GtkWidget* GetWindowMenuBarWidget(WindowRef window)
{
    OpaqueWindowPtr* w = Live(window);
    return w ? w->menuBar : nullptr;
}

void SetMenuBarHitTest(bool (*hit)(Point globalPoint))
{
    gMenuBarHitTest = hit;
}

bool PointIsInMenuBar(Point globalPoint)
{
    return gMenuBarHitTest && gMenuBarHitTest(globalPoint);
}
