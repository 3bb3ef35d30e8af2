// The GTK side of controls, their signals: the user's clicks, toggles, choices, scrolling
// and typing on a control's widgets go into its model and out as control events; presses
// and keys reach the control's handlers first.
#include "platform/controls/ControlsGtk.h"

#include "platform/appearance/Appearance.h"
#include "platform/core/TextConversion.h"
#include "platform/events/KeyMap.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

using namespace controls_internal;

namespace {

// In a window that tracks its controls itself, a press or release on a control's widget is
// its canvas's: the canvas queues it as a content mouse-down or mouse-up with its global
// point and modifiers, and the widget never sees it (it would click on its own otherwise).
// A dialog's slider is the dialog's too (see TheDialogTracksThisSlider).
gboolean PassToTheContent(OpaqueControlRef* c, GdkEventButton* ev)
{
    if (!WindowTracksItsControls(c) && !TheDialogTracksThisSlider(c) && !TheWindowTracksThisScrollBar(c)) return FALSE;
    GtkWidget* canvas = GetWindowCanvas(c->window);
    if (canvas && gtk_widget_get_realized(canvas)) gtk_widget_event(canvas, reinterpret_cast<GdkEvent*>(ev));
    return TRUE;
}

// The scroll bar whose press went to its window's content: its release goes there too,
// whatever action the window's tracking gave the bar meanwhile.
const OpaqueControlRef* gScrollBarPressedForTheContent = nullptr;

// The scroll bar or slider whose widget drags its thumb itself (compared only, never used).
// The mouse button is down from its press to its release: the toolkit holds the pointer for
// the drag, so no motion of it reaches the window's pointer following, and Button() said
// up throughout. A dialog that ends its see-through slider once the button is up (the
// projection dialogs) then put the thumb back to 0 at every step, so it never moved.
const OpaqueControlRef* gRangeDraggedByItsWidget = nullptr;

}  // namespace

namespace controls_internal {

bool WindowTracksItsControls(const OpaqueControlRef* c)
{
    const WindowControls* wc = ControlsOf(c->window, false);
    return wc && wc->tracksItsControls;
}

bool TheWindowTracksThisScrollBar(const OpaqueControlRef* c)
{
    return c->kind == kControlKindScrollBar && !c->action && c->window;
}

gboolean OnScrollBarWheel(GtkWidget*, GdkEventScroll* ev, gpointer data)
{
    // The wheel over a bar its window tracks scrolls what the window scrolls: GTK would
    // move only the thumb.
    OpaqueControlRef* c = ControlFromSignal(data);
    if (!c || !TheWindowTracksThisScrollBar(c)) return FALSE;
    GtkWidget* canvas = GetWindowCanvas(c->window);
    if (canvas && gtk_widget_get_realized(canvas)) gtk_widget_event(canvas, reinterpret_cast<GdkEvent*>(ev));
    return TRUE;
}

bool TheDialogTracksThisSlider(const OpaqueControlRef* c)
{
    if (c->kind != kControlKindSlider) return false;
    const WindowControls* wc = ControlsOf(c->window, false);
    return wc && wc->tracksItsSliders;
}

void OnClicked(GtkButton*, gpointer data)
{
    OpaqueControlRef* c = ControlFromSignal(data);
    if (!c || c->syncing) return;
    if (c->kind == kControlKindBevelButton && c->menu) {
        // The menu of a bevel button pops up below it; its choice is the menu value.
        Point global{c->bounds.bottom, c->bounds.left};
        if (c->window) {
            Rect content{};
            GetWindowBounds(c->window, kWindowContentRgn, &content);
            global.v += content.top;
            global.h += content.left;
        }
        int32_t chosen = PopUpMenuSelect(c->menu, static_cast<int16_t>(global.v), static_cast<int16_t>(global.h),
                                         static_cast<int16_t>(c->menuValue));
        if (!Live(c)) return;
        int16_t item = static_cast<int16_t>(chosen & 0xFFFF);
        if (item > 0) {
            c->menuValue = static_cast<MenuItemIndex>(item);
            c->value = item;
            SendControlHit(c, kControlMenuPart);
        }
        return;
    }
    if (c->kind == kControlKindBevelButton && (c->behavior & (kControlBehaviorToggles | kControlBehaviorSticky))) return;
    SendControlHit(c, kControlButtonPart);
}

void OnToggled(GtkToggleButton* button, gpointer data)
{
    OpaqueControlRef* c = ControlFromSignal(data);
    if (!c || c->syncing) return;
    bool on = gtk_toggle_button_get_active(button);
    switch (c->kind) {
    case kControlKindCheckBox: {
        int32_t v = c->autoToggle ? (c->value == 1 ? 0 : 1) : c->value;
        if (!c->autoToggle) GtkSyncValue(c);  // the caller decides the new value
        WidgetValueChanged(c, v, true, kControlCheckBoxPart);
        return;
    }
    case kControlKindRadioButton: {
        if (!on) return;  // the dummy of its group took the press away
        bool grouped = c->parent && c->parent->kind == kControlKindRadioGroup;
        int32_t v = (c->autoToggle || grouped) ? 1 : c->value;
        if (!(c->autoToggle || grouped)) GtkSyncValue(c);
        WidgetValueChanged(c, v, true, kControlRadioButtonPart);
        return;
    }
    case kControlKindBevelButton: {
        int32_t v = (c->behavior & kControlBehaviorSticky) ? 1 : (on ? 1 : 0);
        WidgetValueChanged(c, v, true, kControlButtonPart);
        GtkSyncValue(c);
        return;
    }
    case kControlKindTabs:
        return;
    default:
        return;
    }
}

void OnTabClicked(GtkButton* button, gpointer data)
{
    OpaqueControlRef* c = ControlFromSignal(data);
    if (!c || c->syncing) return;
    int index = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(button), "quorel-tab"));
    if (index < 1 || static_cast<size_t>(index) > c->tabEnabled.size() || !c->tabEnabled[index - 1]) {
        GtkSyncValue(c);
        return;
    }
    WidgetValueChanged(c, index, true, static_cast<ControlPartCode>(index));
    if (Live(c)) GtkSyncValue(c);
}

gboolean OnArrowPress(GtkWidget* area, GdkEventButton* ev, gpointer data)
{
    OpaqueControlRef* c = ControlFromSignal(data);
    if (!c || ev->type != GDK_BUTTON_PRESS || ev->button != 1) return FALSE;
    if (!IsControlActive(c) || !IsControlEnabled(c)) return TRUE;
    ControlPartCode part =
        static_cast<ControlPartCode>(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(area), "quorel-part")));
    // The hit carries no point: the arrow is kept for whoever takes the hit.
    c->lastPressedPart = part;
    if (c->action) {
        c->action(c, part);
        if (!Live(c)) return TRUE;
    }
    SendControlHit(c, part);
    return TRUE;
}

gboolean OnArrowDraw(GtkWidget* area, cairo_t* cr, gpointer data)
{
    OpaqueControlRef* c = ControlFromSignal(data);
    if (!c) return FALSE;
    int w = gtk_widget_get_allocated_width(area), h = gtk_widget_get_allocated_height(area);
    bool up = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(area), "quorel-part")) == kControlUpButtonPart;
    GtkStyleContext* style = gtk_widget_get_style_context(area);
    gtk_render_background(style, cr, 0, 0, w, h);
    cairo_set_source_rgb(cr, 0.55, 0.55, 0.55);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 0.5, up ? 0.5 : -0.5, w - 1, h);
    cairo_stroke(cr);
    bool on = IsControlActive(c) && IsControlEnabled(c);
    cairo_set_source_rgb(cr, on ? 0.15 : 0.6, on ? 0.15 : 0.6, on ? 0.15 : 0.6);
    double cx = w / 2.0, cy = h / 2.0, s = std::min(w, h) / 3.5;
    cairo_move_to(cr, cx - s, up ? cy + s / 2 : cy - s / 2);
    cairo_line_to(cr, cx + s, up ? cy + s / 2 : cy - s / 2);
    cairo_line_to(cr, cx, up ? cy - s / 2 : cy + s / 2);
    cairo_close_path(cr);
    cairo_fill(cr);
    return TRUE;
}

void OnComboChanged(GtkComboBox* combo, gpointer data)
{
    OpaqueControlRef* c = ControlFromSignal(data);
    if (!c || c->syncing) return;
    int active = gtk_combo_box_get_active(combo);
    if (active < 0) return;
    WidgetValueChanged(c, active + 1, true, kControlMenuPart);
}

gboolean IsPopupSeparatorRow(GtkTreeModel* model, GtkTreeIter* row, gpointer combo)
{
    gchar* id = nullptr;
    gtk_tree_model_get(model, row, gtk_combo_box_get_id_column(GTK_COMBO_BOX(combo)), &id, -1);
    const bool separator = id && strcmp(id, kPopupSeparatorRowId) == 0;
    g_free(id);
    return separator;
}

void PopupItemSensitivity(GtkCellLayout*, GtkCellRenderer* cell, GtkTreeModel* model, GtkTreeIter* row, gpointer data)
{
    OpaqueControlRef* c = ControlFromSignal(data);
    bool enabled = true;
    if (c && c->menu) {
        GtkTreePath* path = gtk_tree_model_get_path(model, row);
        const int index = path ? gtk_tree_path_get_indices(path)[0] : -1;
        if (path) gtk_tree_path_free(path);
        if (index >= 0) enabled = IsMenuItemEnabled(c->menu, static_cast<MenuItemIndex>(index + 1));
    }
    g_object_set(cell, "sensitive", enabled ? TRUE : FALSE, nullptr);
}

namespace {

// The item a pop-up showed when its menu opened: the toolkit reports no change when that item
// is chosen again, while a pop-up reports every choice as a hit (a formula column reopens its
// editor by choosing Formula once more).
constexpr const char* kShownAtOpenKey = "quorel-popup-shown-at-open";
constexpr const char* kItemIndexKey = "quorel-popup-item-index";

void OnPopupItemActivated(GtkMenuItem* item, gpointer data)
{
    OpaqueControlRef* c = ControlFromSignal(data);
    if (!c || c->syncing || !c->inner) return;
    const int index = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(item), kItemIndexKey)) - 1;
    const int shown = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(c->inner), kShownAtOpenKey)) - 1;
    if (index >= 0 && index == shown) WidgetValueChanged(c, index + 1, true, kControlMenuPart);
}

} // namespace

void OnComboPopupShown(GObject* combo, GParamSpec*, gpointer data)
{
    OpaqueControlRef* c = ControlFromSignal(data);
    if (!c) return;
    gboolean shown = FALSE;
    g_object_get(combo, "popup-shown", &shown, nullptr);
    if (!shown) return;
    HMHideTag();  // the tag of the pop-up itself would hide the items below it
    g_object_set_data(combo, kShownAtOpenKey, GINT_TO_POINTER(gtk_combo_box_get_active(GTK_COMBO_BOX(combo)) + 1));
    // The menu's items are the model's rows in order; each is watched once.
    AtkObject* accessible = gtk_combo_box_get_popup_accessible(GTK_COMBO_BOX(combo));
    GtkWidget* menu = accessible && GTK_IS_ACCESSIBLE(accessible) ? gtk_accessible_get_widget(GTK_ACCESSIBLE(accessible)) : nullptr;
    if (!menu || !GTK_IS_MENU(menu)) return;
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    int index = 0;
    for (GList* l = items; l; l = l->next, ++index) {
        GObject* item = G_OBJECT(l->data);
        if (!GTK_IS_MENU_ITEM(item) || g_object_get_data(item, kItemIndexKey)) continue;
        g_object_set_data(item, kItemIndexKey, GINT_TO_POINTER(index + 1));
        g_signal_connect(item, "activate", G_CALLBACK(OnPopupItemActivated), c);
    }
    g_list_free(items);
}

// GTK asks for the range's repaint when its value changes and places the thumb only when it
// lays the range out after. A window that shows its drawing at once in between (a palette
// writing in its canvas and flushing it) has that repaint done with the thumb at its old
// place, and nothing paints it again: the thumb stayed behind its value until the pointer
// passed over it. The range laid out after a value its owner set is repainted once more.
void RangeLaidOut(GtkWidget* range, GdkRectangle*, gpointer)
{
    if (!g_object_get_data(G_OBJECT(range), kThumbMovedKey)) return;
    g_object_set_data(G_OBJECT(range), kThumbMovedKey, nullptr);
    gtk_widget_queue_draw(range);
}

gboolean OnRangeChangeValue(GtkRange* range, GtkScrollType scroll, gdouble value, gpointer data)
{
    OpaqueControlRef* c = ControlFromSignal(data);
    if (!c || c->syncing) return FALSE;
    ControlPartCode part = kControlIndicatorPart;
    switch (scroll) {
    case GTK_SCROLL_STEP_BACKWARD:
    case GTK_SCROLL_STEP_UP:
    case GTK_SCROLL_STEP_LEFT:
        part = kControlUpButtonPart;
        break;
    case GTK_SCROLL_STEP_FORWARD:
    case GTK_SCROLL_STEP_DOWN:
    case GTK_SCROLL_STEP_RIGHT:
        part = kControlDownButtonPart;
        break;
    case GTK_SCROLL_PAGE_BACKWARD:
    case GTK_SCROLL_PAGE_UP:
    case GTK_SCROLL_PAGE_LEFT:
        part = kControlPageUpPart;
        break;
    case GTK_SCROLL_PAGE_FORWARD:
    case GTK_SCROLL_PAGE_DOWN:
    case GTK_SCROLL_PAGE_RIGHT:
        part = kControlPageDownPart;
        break;
    default:
        break;
    }
    if (c->kind == kControlKindScrollBar && part != kControlIndicatorPart && c->action) {
        // The arrows and the track belong to the action procedure, which moves the value.
        c->action(c, part);
        if (Live(c)) {
            SendControlTrack(c, part);
            if (Live(c)) SendControlHit(c, part);
        }
        return TRUE;
    }
    GtkAdjustment* adj = gtk_range_get_adjustment(range);
    double upper = gtk_adjustment_get_upper(adj) - gtk_adjustment_get_page_size(adj);
    int32_t v = static_cast<int32_t>(std::clamp(value, gtk_adjustment_get_lower(adj), upper) + 0.5);
    c->value = Clamp(c, v);
    if (c->liveTracking && c->action) {
        c->action(c, kControlIndicatorPart);
        if (!Live(c)) return TRUE;
    }
    SendControlTrack(c, part);
    if (!Live(c)) return TRUE;
    {
        ControlSyncing s(c);
        gtk_adjustment_set_value(adj, c->value);
    }
    SendControlHit(c, part);
    return TRUE;
}

void OnEntryChanged(GtkEditable* editable, gpointer data)
{
    OpaqueControlRef* c = ControlFromSignal(data);
    if (!c || c->syncing) return;
    const char* text = gtk_entry_get_text(GTK_ENTRY(editable));
    WidgetTextChanged(c, text ? text : "");
}

void OnInsertText(GtkEditable* editable, const gchar* text, gint length, gint* position, gpointer data)
{
    OpaqueControlRef* c = ControlFromSignal(data);
    if (!c || c->syncing || (!c->keyFilter && !c->singleLine)) return;
    std::string in(text, length < 0 ? strlen(text) : static_cast<size_t>(length));
    std::string out = FilterText(c, in);
    if (!Live(c) || out == in) return;
    g_signal_stop_emission_by_name(editable, "insert-text");
    if (out.empty()) return;
    ControlSyncing s(c);
    gtk_editable_insert_text(editable, out.data(), static_cast<gint>(out.size()), position);
    const char* now = gtk_entry_get_text(GTK_ENTRY(editable));
    WidgetTextChanged(c, now ? now : "");
}

void OnBufferChanged(GtkTextBuffer* buffer, gpointer data)
{
    OpaqueControlRef* c = ControlFromSignal(data);
    if (!c || c->syncing) return;
    RememberTextForUndo(c);   // the model still holds the text before the user's change
    GtkTextIter a, b;
    gtk_text_buffer_get_bounds(buffer, &a, &b);
    gchar* text = gtk_text_buffer_get_text(buffer, &a, &b, FALSE);
    WidgetTextChanged(c, text ? text : "");
    g_free(text);
}

void OnBufferInsert(GtkTextBuffer* buffer, GtkTextIter* where, gchar* text, gint length, gpointer data)
{
    OpaqueControlRef* c = ControlFromSignal(data);
    if (!c || c->syncing || (!c->keyFilter && !c->singleLine)) return;
    std::string in(text, length < 0 ? strlen(text) : static_cast<size_t>(length));
    std::string out = FilterText(c, in);
    if (!Live(c) || out == in) return;
    g_signal_stop_emission_by_name(buffer, "insert-text");
    if (out.empty()) return;
    ControlSyncing s(c);
    gtk_text_buffer_insert(buffer, where, out.data(), static_cast<gint>(out.size()));
}

// The control whose tracking handler runs from its press (compared only, never used: the
// handler may dispose of it).
const OpaqueControlRef* gControlTrackingItsPress = nullptr;

gboolean OnRelease(GtkWidget*, GdkEventButton* ev, gpointer data)
{
    OpaqueControlRef* c = ControlFromSignal(data);
    if (!c || ev->type != GDK_BUTTON_RELEASE) return FALSE;
    if (c == gControlTrackingItsPress) {
        // The release that ends the tracking is the queue's mouse-up, as the canvas reports it.
        GtkWidget* canvas = GetWindowCanvas(c->window);
        if (canvas && gtk_widget_get_realized(canvas)) gtk_widget_event(canvas, reinterpret_cast<GdkEvent*>(ev));
        return TRUE;
    }
    if (c == gRangeDraggedByItsWidget) {
        gRangeDraggedByItsWidget = nullptr;
        SetCurrentMouseState(Point{static_cast<int32_t>(ev->y_root), static_cast<int32_t>(ev->x_root)}, false);
        return FALSE;  // the widget ends its drag
    }
    if (c == gScrollBarPressedForTheContent) {
        gScrollBarPressedForTheContent = nullptr;
        GtkWidget* canvas = GetWindowCanvas(c->window);
        if (canvas && gtk_widget_get_realized(canvas)) gtk_widget_event(canvas, reinterpret_cast<GdkEvent*>(ev));
        return TRUE;
    }
    if (PassToTheContent(c, ev)) return TRUE;
    // An icon or picture that tracks is clicked as a button is: released over it, it is hit.
    if (!c->clickable || ev->button != 1 || !c->inner || !IsControlActive(c) || !IsControlEnabled(c)) return FALSE;
    GtkAllocation area;
    gtk_widget_get_allocation(c->inner, &area);
    if (ev->x < 0 || ev->y < 0 || ev->x >= area.width || ev->y >= area.height) return FALSE;
    SendControlHit(c, c->kind == kControlKindPicture ? kControlPicturePart : kControlIconPart);
    return TRUE;
}

// A control with a tracking handler of its own (a splitter, a well that pops up its menu)
// tracks the mouse from the press, as 'cntl' 51: a button widget would report it only once
// released. A handler that answers noErr did the tracking, so the widget never sees the
// press and no hit follows.
gboolean TakeThePressAsTracking(OpaqueControlRef* c, GdkEventButton* ev)
{
    if (ev->button != 1 || !EventTargetItselfHasHandlerFor(GetControlEventTarget(c), kEventClassControl,
                                                           kEventControlTrack))
        return FALSE;
    if (!IsControlActive(c) || !IsControlEnabled(c)) return TRUE;
    // The tracker counts from a held button at the press.
    const bool wasDown = IsButtonDownState();
    const Point global{static_cast<int32_t>(ev->y_root), static_cast<int32_t>(ev->x_root)};
    SetCurrentMouseState(global, true);
    const OpaqueControlRef* outer = gControlTrackingItsPress;
    gControlTrackingItsPress = c;
    const bool taken = SendControlTrack(c, kControlButtonPart) == noErr;
    gControlTrackingItsPress = outer;
    if (!taken) SetCurrentMouseState(global, wasDown);
    return taken;
}

// GTK moves a scroll bar's value from an arrow only by fractions of a step while the arrow
// is held, and not at all for a quick click; the bar keeps whole values, so each fraction
// came back to the value it had, and the arrows of a bar whose own action moves it (a
// dialog's bar that scrolls the worksheet behind it) never stepped. Such a bar's arrows are
// tracked here instead: the action steps at the press and repeats while the arrow is held,
// and the release that ends the tracking is the queue's mouse-up.
gboolean TakeTheArrowPress(OpaqueControlRef* c, GdkEventButton* ev)
{
    if (ev->button != 1 || c->kind != kControlKindScrollBar || !c->action || !c->window) return FALSE;
    Rect content{};
    GetWindowBounds(c->window, kWindowContentRgn, &content);
    const Point global{static_cast<int32_t>(ev->y_root), static_cast<int32_t>(ev->x_root)};
    const Point local{global.v - content.top, global.h - content.left};
    ControlRef found = nullptr;
    const ControlPartCode part = FindControl(local, c->window, &found);
    if (found != c || (part != kControlUpButtonPart && part != kControlDownButtonPart)) return FALSE;
    if (!IsControlActive(c) || !IsControlEnabled(c)) return TRUE;
    SetCurrentMouseState(global, true);
    const OpaqueControlRef* outer = gControlTrackingItsPress;
    gControlTrackingItsPress = c;
    const ControlPartCode hit = TrackControl(c, local, nullptr);
    gControlTrackingItsPress = outer;
    if (!Live(c)) return TRUE;
    // A release still to come puts the button up when it reaches the bar.
    if (IsButtonDownState()) gRangeDraggedByItsWidget = c;
    if (hit != kControlNoPart) SendControlHit(c, hit);
    return TRUE;
}

// A press on a control goes to the control's handlers (then its window's) as 'mous' 1
// before GTK's own handling; a handler that takes it keeps it from the widget.
gboolean OnPress(GtkWidget* widget, GdkEventButton* ev, gpointer data)
{
    OpaqueControlRef* c = ControlFromSignal(data);
    if (!c) return FALSE;
    if (ev->type != GDK_BUTTON_PRESS) return PassToTheContent(c, ev);  // double clicks are timed by the tracker
    if (c->inner && c->inner != c->widget && widget != c->inner) {
        // A press on the inner widget bubbling up was offered there already. (The event's
        // address and time cannot tell: sent events all carry time 0 and addresses recur.)
        GtkWidget* target = gtk_get_event_widget(reinterpret_cast<GdkEvent*>(ev));
        if (target && (target == c->inner || gtk_widget_is_ancestor(target, c->inner))) return FALSE;
    }
    EventRef event = nullptr;
    if (CreateEvent(nullptr, kEventClassMouse, kEventMouseDown, 0, 0, &event) != noErr) return FALSE;
    Point global{static_cast<int32_t>(ev->y_root), static_cast<int32_t>(ev->x_root)};
    WindowRef window = c->window;
    ControlRef ref = c;
    uint32_t mods = ClassicModifiersFromGdkState(ev->state);
    uint16_t button = static_cast<uint16_t>(ev->button == 3 ? kEventMouseButtonSecondary
                                                            : ev->button == 2 ? kEventMouseButtonTertiary
                                                                              : kEventMouseButtonPrimary);
    uint32_t clicks = 1;
    SetEventParameter(event, kEventParamMouseLocation, typeQDPoint, sizeof global, &global);
    SetEventParameter(event, kEventParamWindowRef, typeWindowRef, sizeof window, &window);
    SetEventParameter(event, kEventParamControlRef, typeControlRef, sizeof ref, &ref);
    SetEventParameter(event, kEventParamKeyModifiers, typeUInt32, sizeof mods, &mods);
    SetEventParameter(event, kEventParamMouseButton, typeMouseButton, sizeof button, &button);
    SetEventParameter(event, kEventParamClickCount, typeUInt32, sizeof clicks, &clicks);
    OSStatus status = SendEventToEventTarget(event, GetControlEventTarget(c));
    ReleaseEvent(event);
    if (status == noErr) return TRUE;
    c = ControlFromSignal(data);
    if (!c) return FALSE;
    if (TheWindowTracksThisScrollBar(c) && !WindowTracksItsControls(c)) gScrollBarPressedForTheContent = c;
    if (PassToTheContent(c, ev)) return TRUE;
    if (TakeThePressAsTracking(c, ev)) return TRUE;
    if (TakeTheArrowPress(c, ev)) return TRUE;
    // The widget handles the press itself (the caret goes where it landed), but the
    // window's keyboard focus is ours: without it the typed keys, Return among them, would
    // go to the field that had the focus before, or to the window as its default button's.
    if (ev->button == 1 && IsEditKind(c->kind) && c->window) SetKeyboardFocus(c->window, c, kControlEditTextPart);
    if (ev->button == 1 && (c->kind == kControlKindScrollBar || c->kind == kControlKindSlider)) {
        gRangeDraggedByItsWidget = c;
        SetCurrentMouseState(global, true);
    }
    return FALSE;
}

// The real key being offered to a control's handlers, for PlatformLetTheControlTakeTheKey.
struct OfferedKey {
    OpaqueControlRef* control = nullptr;
    GtkWidget* widget = nullptr;
    GdkEventKey* event = nullptr;
    bool taken = false;
};
thread_local OfferedKey* gOfferedKey = nullptr;

// Typed text goes to the focused control's handlers as 'text' 2 first.
gboolean OnKeyPress(GtkWidget* widget, GdkEventKey* ev, gpointer data)
{
    OpaqueControlRef* c = ControlFromSignal(data);
    if (!c) return FALSE;
    ClassicKey key;
    if (!TranslateGdkKey(ev->keyval, ev->state, &key)) return FALSE;
    if (key.modifiers & cmdKey) return FALSE;  // menu keys belong to the queue
    std::u16string units;
    if (key.text[0]) {
        UTF8ToUTF16(key.text, &units);
    } else {
        units.push_back(key.charCode);
    }
    EventRef event = nullptr;
    if (CreateEvent(nullptr, kEventClassTextInput, kEventTextInputUnicodeForKeyEvent, 0, 0, &event) != noErr)
        return FALSE;
    EventRef raw = nullptr;
    if (CreateEvent(nullptr, kEventClassKeyboard, kEventRawKeyDown, 0, 0, &raw) == noErr) {
        char mac = static_cast<char>(key.charCode);
        uint32_t mods = key.modifiers;
        SetEventParameter(raw, kEventParamKeyMacCharCodes, typeChar, 1, &mac);
        SetEventParameter(raw, kEventParamKeyCode, typeUInt32, sizeof key.keyCode, &key.keyCode);
        SetEventParameter(raw, kEventParamKeyModifiers, typeUInt32, sizeof mods, &mods);
        SetEventParameter(event, kEventParamTextInputSendKeyboardEvent, typeEventRef, sizeof raw, &raw);
    }
    SetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, units.size() * sizeof(char16_t),
                      units.data());
    OfferedKey offered{c, widget, ev, false};
    OfferedKey* outer = gOfferedKey;
    gOfferedKey = &offered;
    OSStatus status = SendEventToEventTarget(event, GetControlEventTarget(c));
    gOfferedKey = outer;
    ReleaseEvent(event);
    if (raw) ReleaseEvent(raw);
    // A key the widget took already must not reach its handling a second time.
    return status == noErr || offered.taken;
}

gboolean OnWellPress(GtkWidget*, GdkEventButton* ev, gpointer data)
{
    OpaqueControlRef* c = ControlFromSignal(data);
    if (!c || ev->type != GDK_BUTTON_PRESS || ev->button != 1) return FALSE;
    if (!IsControlActive(c) || !IsControlEnabled(c)) return TRUE;
    SendControlHit(c, kControlImageWellPart);
    return TRUE;
}

gboolean OnContentDraw(GtkWidget* widget, cairo_t* cr, gpointer data)
{
    OpaqueControlRef* c = ControlFromSignal(data);
    if (!c) return FALSE;
    int w = gtk_widget_get_allocated_width(widget), h = gtk_widget_get_allocated_height(widget);
    if (c->kind == kControlKindColorWell) {
        GtkStyleContext* style = gtk_widget_get_style_context(widget);
        gtk_render_frame(style, cr, 0, 0, w, h);
        cairo_rectangle(cr, 3, 3, std::max(0, w - 6), std::max(0, h - 6));
        cairo_set_source_rgb(cr, c->color.red / 65535.0, c->color.green / 65535.0, c->color.blue / 65535.0);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        return TRUE;
    }
    const ControlButtonContentInfo& content = c->content;
    CGRect rect{{0, 0}, {static_cast<double>(w), static_cast<double>(h)}};
    switch (content.contentType) {
    case kControlContentIconRef:
        if (content.u.iconRef) {
            CGContextRef ctx = CGContextCreateForCairo(cr, h, true);
            if (ctx) {
                IconTransformType transform = c->iconTransform;
                if (!IsControlActive(c) || !IsControlEnabled(c)) transform |= kTransformDisabled;
                PlotIconRefInContext(ctx, &rect, c->iconAlignment ? c->iconAlignment : static_cast<IconAlignmentType>(kAlignAbsoluteCenter),
                                     transform, nullptr, kPlotIconRefNormalFlags, content.u.iconRef);
                CGContextRelease(ctx);
            }
        }
        break;
    case kControlContentCIconHandle:
        if (content.u.cIconHandle) {
            if (GdkPixbuf* pixbuf = CopyCIconPixbuf(content.u.cIconHandle)) {
                int pw = gdk_pixbuf_get_width(pixbuf), ph = gdk_pixbuf_get_height(pixbuf);
                gdk_cairo_set_source_pixbuf(cr, pixbuf, (w - pw) / 2.0, (h - ph) / 2.0);
                cairo_paint_with_alpha(cr, IsControlActive(c) && IsControlEnabled(c) ? 1.0 : 0.5);
                g_object_unref(pixbuf);
            }
        }
        break;
    case kControlContentCGImageRef:
        if (content.u.imageRef) {
            CGContextRef ctx = CGContextCreateForCairo(cr, h, true);
            if (ctx) {
                CGContextDrawImage(ctx, rect, content.u.imageRef);
                CGContextRelease(ctx);
            }
        }
        break;
    case kControlContentPictHandle:
        if (content.u.picture && *content.u.picture) {
            cairo_surface_t* s = GetPictureRecordingSurface(content.u.picture);
            const Rect& f = (*content.u.picture)->picFrame;
            double fw = std::max(1, f.right - f.left), fh = std::max(1, f.bottom - f.top);
            if (s) {
                cairo_save(cr);
                cairo_scale(cr, w / fw, h / fh);
                cairo_set_source_surface(cr, s, -f.left, -f.top);
                cairo_paint(cr);
                cairo_restore(cr);
            }
        }
        break;
    default:
        break;
    }
    return FALSE;
}

gboolean OnProgressPulse(gpointer data)
{
    OpaqueControlRef* c = ControlFromSignal(data);
    if (!c || !c->inner) return G_SOURCE_REMOVE;
    if (c->indeterminate) gtk_progress_bar_pulse(GTK_PROGRESS_BAR(c->inner));
    return G_SOURCE_CONTINUE;
}

}  // namespace controls_internal

OSStatus PlatformLetTheControlTakeTheKey(ControlRef control)
{
    OfferedKey* offered = gOfferedKey;
    if (!offered || offered->taken || !control || control != offered->control) return eventNotHandledErr;
    GtkWidget* widget = offered->widget;
    GtkWidgetClass* type = widget ? GTK_WIDGET_GET_CLASS(widget) : nullptr;
    if (!type || !type->key_press_event) return eventNotHandledErr;
    // The class's own handler, not the signal: the signal would offer the key to the
    // control's handlers again.
    offered->taken = type->key_press_event(widget, offered->event) != FALSE;
    return offered->taken ? noErr : eventNotHandledErr;
}
