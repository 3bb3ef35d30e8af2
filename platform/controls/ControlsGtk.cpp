// The GTK side of controls: one widget per control in its window's control layer (a
// GtkFixed over the canvas), placed at the control's bounds. This file makes and destroys
// the widgets; ControlSignalsGtk.cpp turns the user's clicks, toggles, choices and typing
// back into the model and into control events, ControlSyncGtk.cpp follows the model through
// the Gtk* hooks. Nothing here runs without a display.
#include "platform/controls/ControlsGtk.h"

#include "platform/core/System.h"
#include "platform/events/Events.h"
#include "platform/events/KeyMap.h"
#include "platform/files/Bundle.h"
#include "platform/windows/WindowRecord.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <string>

using namespace controls_internal;

namespace {

void LoadStyleSheet()
{
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    std::string folder = PlatformResourcesFolderPath();
    if (folder.empty()) return;
    std::string path = folder + "/gtk/quorel.css";
    GtkCssProvider* provider = gtk_css_provider_new();
    GError* error = nullptr;
    if (!gtk_css_provider_load_from_path(provider, path.c_str(), &error)) {
        std::string line = "Controls: the style sheet " + path + " could not be read";
        if (error) line += std::string(": ") + error->message;
        PlatformLog(line.c_str());
        if (error) g_error_free(error);
        g_object_unref(provider);
        return;
    }
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
}

GtkAdjustment* AdjustmentFor(OpaqueControlRef* c)
{
    double page = c->kind == kControlKindScrollBar ? std::max(0, c->viewSize) : 0;
    return gtk_adjustment_new(c->value, c->minimum, static_cast<double>(c->maximum) + page, 1,
                              std::max(1.0, page), page);
}

void Connect(GtkWidget* w, const char* signal, GCallback cb, OpaqueControlRef* c)
{
    g_signal_connect(w, signal, cb, c);
}

// The keys that move in a list: the arrows, Home, End, the page keys, and Help beside them.
bool MovesInAList(guint keyval, guint state)
{
    ClassicKey key;
    if (!TranslateGdkKey(keyval, state, &key)) return false;
    switch (key.keyCode) {
    case kVK_LeftArrow: case kVK_RightArrow: case kVK_UpArrow: case kVK_DownArrow:
    case kVK_Home: case kVK_End: case kVK_PageUp: case kVK_PageDown: case kVK_Help:
        return true;
    default:
        return false;
    }
}

// A list takes typed text as the other text-taking controls do: as text input to its
// handlers, which select the row whose name starts with it. The keys that move in it go to
// its handlers first too, as every key does: an owner that steps through its own things at
// them takes them (the page drawer makes the next page the active one at Down), and only
// one its handlers leave moves the list's cursor. Other keys that type nothing (Return,
// Tab) and command keys keep the list's own handling.
gboolean OnListTypedKey(GtkWidget* widget, GdkEventKey* ev, gpointer data)
{
    if (ev->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK)) return FALSE;
    const gunichar typed = gdk_keyval_to_unicode(ev->keyval);
    // The delete keys are the window's too (a database's Delete removes the rows picked);
    // the toolkit's list would take Backspace to its parent row.
    const bool erases = ev->keyval == GDK_KEY_BackSpace || ev->keyval == GDK_KEY_Delete || ev->keyval == GDK_KEY_KP_Delete;
    const bool moves = MovesInAList(ev->keyval, ev->state);
    if (!erases && !moves && (typed == 0 || g_unichar_iscntrl(typed))) return FALSE;
    // The key goes to the window's keyboard focus, which a press on the list's rows
    // (the toolkit's own) did not move: it reached the list focused before.
    auto* c = static_cast<OpaqueControlRef*>(data);
    if (c && c->window) SetKeyboardFocus(c->window, c, kControlFocusNextPart);
    if (OnKeyPress(widget, ev, data)) return TRUE;
    // A delete key no handler took is the window's key press, as it is where no control
    // has the focus.
    if (erases && c && c->window) return windows_internal::GtkPostTheKeyAControlLeft(c->window, ev);
    return FALSE;
}

// A clock takes none of the keys that end or leave it (Return, Enter, Escape, Tab): they are
// its window's key presses, which close a worksheet cell's date editor. What else is typed
// goes into the clock's field.
gboolean OnClockKey(GtkWidget*, GdkEventKey* ev, gpointer data)
{
    if (ev->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK)) return FALSE;
    switch (ev->keyval) {
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter:
    case GDK_KEY_Escape:
    case GDK_KEY_Tab:
    case GDK_KEY_ISO_Left_Tab: break;
    default: return FALSE;
    }
    auto* c = static_cast<OpaqueControlRef*>(data);
    return c && c->window && windows_internal::GtkPostTheKeyAControlLeft(c->window, ev);
}

// The toolkit's own Tab step passes over a control moved wholly out of its window (the items
// of a dialog pane not shown), as the window's Tab order does: a field reached there would
// take the keys typed next unseen.
gboolean OnFocusStep(GtkWidget* widget, GtkDirectionType, gpointer data)
{
    auto* c = static_cast<OpaqueControlRef*>(data);
    if (!c || IsControlInsideItsWindow(c)) return FALSE;
    g_signal_stop_emission_by_name(widget, "focus");
    return FALSE;
}

gboolean OnWidgetFocusIn(GtkWidget*, GdkEventFocus*, gpointer data)
{
    WidgetTookTheFocus(static_cast<OpaqueControlRef*>(data));
    return FALSE;
}

void Weak(GtkWidget** slot)
{
    if (*slot) g_object_add_weak_pointer(G_OBJECT(*slot), reinterpret_cast<gpointer*>(slot));
}

void Unweak(GtkWidget** slot)
{
    if (*slot) g_object_remove_weak_pointer(G_OBJECT(*slot), reinterpret_cast<gpointer*>(slot));
}

// The widget and every widget inside it take no keyboard focus from a click.
void TakeNoFocusFromAClick(GtkWidget* widget, gpointer = nullptr)
{
    gtk_widget_set_focus_on_click(widget, FALSE);
    if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), TakeNoFocusFromAClick, nullptr);
}

// The window's control whose widget (or a widget inside it) holds the toolkit's focus.
OpaqueControlRef* ControlHoldingTheFocus(WindowRef window, GtkWidget* layer, GtkWidget* focus)
{
    WindowControls* wc = ControlsOf(window, false);
    if (!wc) return nullptr;
    for (GtkWidget* up = focus; up && up != layer; up = gtk_widget_get_parent(up))
        for (OpaqueControlRef* c : wc->all)
            if (c->inner == up || c->widget == up) return c;
    return nullptr;
}

// Tab and Shift+Tab step through a window's controls in the window's own focus order, the
// order its AdvanceKeyboardFocus and ReverseKeyboardFocus take when its canvas has the keys:
// the fields and lists in the order of their controls, round from the last to the first.
// Left to the toolkit, the steps went by place on the screen, over pop-ups, check boxes and
// buttons as well, and on from the last control to the canvas, where nothing showed the
// focus while the keys went to the field the window named: Shift+Tab reached controls Tab
// passed over, and no order was the reverse of the other. The arrow keys, which the toolkit
// takes for steps to the neighbouring control where a field or list does not use them,
// leave the keys where they are. A step taken with nothing focused at all (as a window is
// shown) is left to the toolkit.
gboolean OnLayerFocusStep(GtkWidget* layer, GtkDirectionType direction, gpointer data)
{
    auto* window = static_cast<WindowRef>(data);
    if (!IsValidWindowPtr(window)) return FALSE;
    GtkWidget* top = gtk_widget_get_toplevel(layer);
    GtkWidget* focus = GTK_IS_WINDOW(top) ? gtk_window_get_focus(GTK_WINDOW(top)) : nullptr;
    const bool inside = focus && gtk_widget_is_ancestor(focus, layer);
    if (direction != GTK_DIR_TAB_FORWARD && direction != GTK_DIR_TAB_BACKWARD) return inside;
    if (!focus) return FALSE;
    OpaqueControlRef* from = inside ? ControlHoldingTheFocus(window, layer, focus) : nullptr;
    return StepTheKeyboardFocusFrom(from, window, direction == GTK_DIR_TAB_FORWARD ? 1 : -1);
}

constexpr const char* kLayerStepsByTheFocusOrder = "quorel-steps-by-the-focus-order";

GtkWidget* MakeWidget(OpaqueControlRef* c)
{
    const char* title = c->title.c_str();
    switch (c->kind) {
    case kControlKindPushButton: {
        GtkWidget* b = gtk_button_new_with_label(title);
        Connect(b, "clicked", G_CALLBACK(OnClicked), c);
        return c->inner = b;
    }
    case kControlKindCheckBox: {
        GtkWidget* b = gtk_check_button_new_with_label(title);
        Connect(b, "toggled", G_CALLBACK(OnToggled), c);
        return c->inner = b;
    }
    case kControlKindRadioButton: {
        GtkWidget* b = gtk_radio_button_new_with_label(nullptr, title);
        // A hidden partner in its group lets the model switch the button off.
        GtkWidget* dummy = gtk_radio_button_new_from_widget(GTK_RADIO_BUTTON(b));
        g_object_ref_sink(dummy);
        g_object_set_data_full(G_OBJECT(b), "quorel-dummy", dummy, [](gpointer p) {
            gtk_widget_destroy(GTK_WIDGET(p));
            g_object_unref(p);
        });
        Connect(b, "toggled", G_CALLBACK(OnToggled), c);
        return c->inner = b;
    }
    case kControlKindBevelButton: {
        bool toggles = (c->behavior & (kControlBehaviorToggles | kControlBehaviorSticky)) && !c->menu;
        GtkWidget* b = toggles ? gtk_toggle_button_new() : gtk_button_new();
        GtkWidget* box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 2);
        // Both the content and the title have their child from the start, each shown only
        // while it has something to show: a swatch button made empty gets its picture or
        // its glyph title later.
        GtkWidget* area = gtk_drawing_area_new();
        // The content, the menu's arrow (and the box's spacing) and the frame (4) within the
        // button's rectangle: a wider button overlapped its neighbour (the worksheet's
        // Return-key and Tab-key buttons), and a taller one the row below it, as the arrow
        // at the menu size made the button 20 high whatever its rectangle. The arrow is as
        // high as the rectangle leaves room for, 16 at most.
        const int arrowSize = std::clamp(ControlHeight(c) - 4, 6, 16);
        const int arrow = c->menu ? arrowSize + 2 : 0;
        gtk_widget_set_size_request(area, std::max(4, std::min(ControlHeight(c) - 4, ControlWidth(c) - 4 - arrow)), -1);
        Connect(area, "draw", G_CALLBACK(OnContentDraw), c);
        gtk_box_pack_start(GTK_BOX(box), area, TRUE, TRUE, 0);
        // A push button's title longer than the rectangle ends in an ellipsis: whole, it
        // widened the button past its rectangle and over its neighbours (a palette's long
        // button ran past the palette's edge). A menu's button keeps its title's height.
        GtkWidget* label = gtk_label_new(title);
        if (!c->menu) gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_END);
        gtk_box_pack_start(GTK_BOX(box), label, TRUE, TRUE, 0);
        SyncBevelChildren(c, box);
        if (c->menu) {
            GtkWidget* arrowImage = gtk_image_new_from_icon_name("pan-down-symbolic", GTK_ICON_SIZE_MENU);
            gtk_image_set_pixel_size(GTK_IMAGE(arrowImage), arrowSize);
            gtk_box_pack_end(GTK_BOX(box), arrowImage, FALSE, FALSE, 0);
        }
        gtk_container_add(GTK_CONTAINER(b), box);
        gtk_style_context_add_class(gtk_widget_get_style_context(b), "quorel-bevel");
        // A bevel button (a tool, a chart type, a swatch) takes no keyboard focus from a click:
        // the keys stay with the window or the field that had them, or a viewer's arrow and
        // delete keys went to the tool button last clicked and did nothing.
        gtk_widget_set_focus_on_click(b, FALSE);
        Connect(b, toggles ? "toggled" : "clicked", toggles ? G_CALLBACK(OnToggled) : G_CALLBACK(OnClicked), c);
        return c->inner = b;
    }
    case kControlKindPopupButton: {
        GtkWidget* combo = gtk_combo_box_text_new();
        c->inner = combo;
        // Long item texts (font names) would make the pop-up wider than its rectangle, and it
        // would be drawn over its neighbours: the shown item ends in an ellipsis there, while
        // the open menu still shows every item whole.
        GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(combo));
        for (GList* l = cells; l; l = l->next)
            if (GTK_IS_CELL_RENDERER_TEXT(l->data)) {
                g_object_set(l->data, "ellipsize", PANGO_ELLIPSIZE_END, nullptr);
                // A disabled menu item is shown, and offered, as disabled.
                gtk_cell_layout_set_cell_data_func(GTK_CELL_LAYOUT(combo), GTK_CELL_RENDERER(l->data),
                                                   PopupItemSensitivity, c, nullptr);
            }
        g_list_free(cells);
        gtk_combo_box_set_row_separator_func(GTK_COMBO_BOX(combo), IsPopupSeparatorRow, combo, nullptr);
        FillPopupCombo(c);
        // Like a bevel button, a pop-up takes no keyboard focus from a click: the keys stay
        // with the window or the field that had them, or the arrow keys pressed after a
        // choice in a worksheet column's type pop-up went on changing that column's type.
        gtk_widget_set_focus_on_click(combo, FALSE);
        Connect(combo, "changed", G_CALLBACK(OnComboChanged), c);
        Connect(combo, "notify::popup-shown", G_CALLBACK(OnComboPopupShown), c);
        if (c->title.empty()) return combo;
        GtkWidget* box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4);
        gtk_box_pack_start(GTK_BOX(box), gtk_label_new(title), FALSE, FALSE, 0);
        gtk_box_pack_start(GTK_BOX(box), combo, TRUE, TRUE, 0);
        return box;
    }
    case kControlKindStaticText: {
        GtkWidget* l = gtk_label_new(c->text.c_str());
        gtk_label_set_xalign(GTK_LABEL(l), 0);
        gtk_label_set_yalign(GTK_LABEL(l), 0);
        gtk_label_set_line_wrap(GTK_LABEL(l), TRUE);
        gtk_label_set_line_wrap_mode(GTK_LABEL(l), PANGO_WRAP_WORD_CHAR);
        gtk_label_set_max_width_chars(GTK_LABEL(l), 1);  // wrap at the rectangle, not a natural width
        return c->inner = l;
    }
    case kControlKindEditText:
    case kControlKindEditUnicodeText: {
        GtkWidget* e = gtk_entry_new();
        gtk_entry_set_text(GTK_ENTRY(e), c->text.c_str());
        gtk_entry_set_visibility(GTK_ENTRY(e), !c->password);
        gtk_entry_set_width_chars(GTK_ENTRY(e), 1);
        gtk_entry_set_has_frame(GTK_ENTRY(e), TRUE);
        Connect(e, "changed", G_CALLBACK(OnEntryChanged), c);
        Connect(e, "insert-text", G_CALLBACK(OnInsertText), c);
        Connect(e, "key-press-event", G_CALLBACK(OnKeyPress), c);
        return c->inner = e;
    }
    case kControlKindHITextView: {
        GtkWidget* t = gtk_text_view_new();
        gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(t), GTK_WRAP_WORD_CHAR);
        gtk_text_view_set_accepts_tab(GTK_TEXT_VIEW(t), FALSE);  // Tab moves the focus
        gtk_text_view_set_editable(GTK_TEXT_VIEW(t), !c->locked);
        GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(t));
        gtk_text_buffer_set_text(buffer, c->text.c_str(), -1);
        Connect(GTK_WIDGET(t), "key-press-event", G_CALLBACK(OnKeyPress), c);
        g_signal_connect(buffer, "changed", G_CALLBACK(OnBufferChanged), c);
        g_signal_connect(buffer, "insert-text", G_CALLBACK(OnBufferInsert), c);
        GtkKeepTextViewAtItsEnd(t);
        c->inner = t;
        if (c->parent && c->parent->kind == kControlKindHIScrollView) return t;
        GtkWidget* sw = gtk_scrolled_window_new(nullptr, nullptr);
        gtk_container_add(GTK_CONTAINER(sw), t);
        return sw;
    }
    case kControlKindHIScrollView: {
        GtkWidget* sw = gtk_scrolled_window_new(nullptr, nullptr);
        gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(sw), GTK_SHADOW_IN);
        return c->inner = sw;
    }
    case kControlKindDataBrowser: {
        GtkWidget* sw = gtk_scrolled_window_new(nullptr, nullptr);
        gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(sw), GTK_SHADOW_IN);
        GtkWidget* tree = DataBrowserMakeWidget(c);
        gtk_container_add(GTK_CONTAINER(sw), tree);
        if (tree) Connect(tree, "key-press-event", G_CALLBACK(OnListTypedKey), c);
        DataBrowserScrollbarsToWidget(c, sw);
        c->inner = tree;
        return sw;
    }
    case kControlKindListBox: {
        GtkWidget* sw = gtk_scrolled_window_new(nullptr, nullptr);
        gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(sw), GTK_SHADOW_IN);
        GtkWidget* tree = ListBoxMakeWidget(c);
        if (tree) gtk_container_add(GTK_CONTAINER(sw), tree);
        c->inner = tree;
        return sw;
    }
    case kControlKindScrollBar: {
        GtkWidget* s = gtk_scrollbar_new(ControlIsVertical(c) ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL,
                                         AdjustmentFor(c));
        Connect(s, "change-value", G_CALLBACK(OnRangeChangeValue), c);
        g_signal_connect_after(s, "size-allocate", G_CALLBACK(RangeLaidOut), nullptr);
        return c->inner = s;
    }
    case kControlKindSlider: {
        GtkWidget* s = gtk_scale_new(ControlIsVertical(c) ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL,
                                     AdjustmentFor(c));
        gtk_scale_set_draw_value(GTK_SCALE(s), FALSE);
        // Tick marks need room beside the thumb: in a rectangle too narrow for both (the
        // Preferences window's small transparency slider, 14 high) the thumb was cut in half
        // and the ticks ran over the line below, so such a slider goes without its ticks.
        constexpr int kRoomForThumbAndTicks = 20;
        const int across = ControlIsVertical(c) ? ControlWidth(c) : ControlHeight(c);
        if (c->increment > 1 && c->maximum > c->minimum && across >= kRoomForThumbAndTicks) {
            for (int i = 0; i < c->increment; ++i) {
                double v = c->minimum + (static_cast<double>(c->maximum) - c->minimum) * i / (c->increment - 1);
                gtk_scale_add_mark(GTK_SCALE(s), v, ControlIsVertical(c) ? GTK_POS_LEFT : GTK_POS_BOTTOM, nullptr);
            }
        }
        Connect(s, "change-value", G_CALLBACK(OnRangeChangeValue), c);
        g_signal_connect_after(s, "size-allocate", G_CALLBACK(RangeLaidOut), nullptr);
        return c->inner = s;
    }
    case kControlKindProgressBar: {
        GtkWidget* p = gtk_progress_bar_new();
        c->inner = p;
        guint source = g_timeout_add(100, OnProgressPulse, c);
        g_object_set_data_full(G_OBJECT(p), "quorel-pulse", GUINT_TO_POINTER(source),
                               [](gpointer s) { g_source_remove(GPOINTER_TO_UINT(s)); });
        return p;
    }
    case kControlKindPlacard: {
        GtkWidget* f = gtk_frame_new(nullptr);
        gtk_frame_set_shadow_type(GTK_FRAME(f), GTK_SHADOW_OUT);
        return c->inner = f;
    }
    case kControlKindWindowHeader: {
        GtkWidget* f = gtk_frame_new(nullptr);
        gtk_frame_set_shadow_type(GTK_FRAME(f), GTK_SHADOW_ETCHED_OUT);
        gtk_style_context_add_class(gtk_widget_get_style_context(f), "quorel-window-header");
        return c->inner = f;
    }
    case kControlKindSeparator:
        return c->inner = gtk_separator_new(ControlIsVertical(c) ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL);
    case kControlKindPrimaryGroupBox:
    case kControlKindSecondaryGroupBox: {
        GtkWidget* f = gtk_frame_new(c->title.empty() ? nullptr : title);
        gtk_frame_set_shadow_type(GTK_FRAME(f), c->kind == kControlKindPrimaryGroupBox ? GTK_SHADOW_ETCHED_IN
                                                                                       : GTK_SHADOW_IN);
        return c->inner = f;
    }
    case kControlKindTabs: {
        GtkWidget* box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
        gtk_widget_set_valign(box, GTK_ALIGN_START);
        gtk_style_context_add_class(gtk_widget_get_style_context(box), "linked");
        gtk_style_context_add_class(gtk_widget_get_style_context(box), "quorel-tabs");
        for (size_t i = 0; i < c->tabNames.size(); ++i) {
            GtkWidget* b = gtk_toggle_button_new_with_label(c->tabNames[i].c_str());
            g_object_set_data(G_OBJECT(b), "quorel-tab", GINT_TO_POINTER(static_cast<int>(i + 1)));
            Connect(b, "clicked", G_CALLBACK(OnTabClicked), c);
            gtk_box_pack_start(GTK_BOX(box), b, TRUE, TRUE, 0);
        }
        return c->inner = box;
    }
    case kControlKindLittleArrows: {
        // Two halves drawn small enough for the 13 by 23 rectangles of our resources.
        GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
        gtk_style_context_add_class(gtk_widget_get_style_context(box), "quorel-arrows");
        ControlPartCode parts[2] = {kControlUpButtonPart, kControlDownButtonPart};
        for (int i = 0; i < 2; ++i) {
            GtkWidget* area = gtk_drawing_area_new();
            g_object_set_data(G_OBJECT(area), "quorel-part", GINT_TO_POINTER(parts[i]));
            gtk_widget_add_events(area, GDK_BUTTON_PRESS_MASK);
            gtk_widget_set_vexpand(area, TRUE);
            Connect(area, "draw", G_CALLBACK(OnArrowDraw), c);
            Connect(area, "button-press-event", G_CALLBACK(OnArrowPress), c);
            gtk_box_pack_start(GTK_BOX(box), area, TRUE, TRUE, 0);
        }
        return c->inner = box;
    }
    case kControlKindIcon:
    case kControlKindPicture:
    case kControlKindColorWell: {
        GtkWidget* area = gtk_drawing_area_new();
        Connect(area, "draw", G_CALLBACK(OnContentDraw), c);
        // A drawing area asks for no presses: one that tracks gets its press and release.
        if (c->clickable) gtk_widget_add_events(area, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
        if (c->kind == kControlKindColorWell) {
            gtk_widget_add_events(area, GDK_BUTTON_PRESS_MASK);
            Connect(area, "button-press-event", G_CALLBACK(OnWellPress), c);
        }
        return c->inner = area;
    }
    case kControlKindClock: {
        GtkWidget* e = gtk_entry_new();
        gtk_entry_set_width_chars(GTK_ENTRY(e), 1);
        gtk_entry_set_text(GTK_ENTRY(e), ControlClockText(c).c_str());
        gtk_editable_set_editable(GTK_EDITABLE(e), !(c->clockFlags & kControlClockIsDisplayOnly));
        Connect(e, "key-press-event", G_CALLBACK(OnClockKey), c);
        return c->inner = e;
    }
    default:
        return nullptr;  // user panes and the root draw into the window's port
    }
}

}  // namespace

namespace controls_internal {

void GtkCreateControl(OpaqueControlRef* c)
{
    if (!PlatformHasDisplay() || c->widget || !c->window) return;
    GtkWidget* layer = GetWindowControlLayer(c->window);
    if (!layer) return;
    LoadStyleSheet();
    GtkWidget* w = MakeWidget(c);
    if (!w) return;
    c->widget = w;
    // The keys stay where the window's focus rules put them: only a control that can hold
    // the window's keyboard focus takes it from a click. The toolkit's buttons, check boxes,
    // tabs and sliders took its focus from a click that the window never heard of: after OK
    // was clicked, the window still named its field while the keys went to the button, and
    // the field given the focus again (once an alert had refused what it held) never got it
    // back, so what the user typed next went nowhere.
    if (!KindTakesTheKeyboardFocus(c->kind)) TakeNoFocusFromAClick(w);
    // Nor does one take it from a step by Tab: the layer steps by the window's own order.
    if (!g_object_get_data(G_OBJECT(layer), kLayerStepsByTheFocusOrder)) {
        g_object_set_data(G_OBJECT(layer), kLayerStepsByTheFocusOrder, c->window);
        g_signal_connect(layer, "focus", G_CALLBACK(OnLayerFocusStep), c->window);
    }
    // Both slots empty themselves if GTK destroys the widgets first (the window manager
    // destroyed the window).
    Weak(&c->widget);
    Weak(&c->inner);
    GtkStyleContext* style = gtk_widget_get_style_context(w);
    gtk_style_context_add_class(style, "quorel-control");
    OpaqueControlRef* scroll = c->parent && c->parent->kind == kControlKindHIScrollView ? c->parent : nullptr;
    if (scroll && scroll->inner && c->kind == kControlKindHITextView) {
        gtk_container_add(GTK_CONTAINER(scroll->inner), w);
    } else {
        gtk_fixed_put(GTK_FIXED(layer), w, c->bounds.left, c->bounds.top);  // GtkSyncBounds places it
    }
    // Where the window tracks its controls, the release must reach the widget that took the
    // press (GDK drops it at a window that does not ask for it); a slider may be a dialog's.
    const bool releases =
        WindowTracksItsControls(c) || c->kind == kControlKindSlider || c->kind == kControlKindScrollBar;
    gtk_widget_add_events(w, GDK_BUTTON_PRESS_MASK | (releases ? GDK_BUTTON_RELEASE_MASK : 0));
    g_signal_connect(w, "button-press-event", G_CALLBACK(OnPress), c);
    g_signal_connect(w, "button-release-event", G_CALLBACK(OnRelease), c);
    if (c->kind == kControlKindScrollBar) g_signal_connect(w, "scroll-event", G_CALLBACK(OnScrollBarWheel), c);
    g_signal_connect(w, "focus", G_CALLBACK(OnFocusStep), c);
    // The toolkit steps its focus on by Tab from a focused widget, past the window's record of
    // its keyboard focus; left behind, the record made the window's own Tab (from a control
    // the toolkit cannot step on from, round past the last button) go on from the control
    // the user had left, so the first fields were never reached again.
    if (KindTakesTheKeyboardFocus(c->kind) && c->inner)
        g_signal_connect(c->inner, "focus-in-event", G_CALLBACK(OnWidgetFocusIn), c);
    if (c->inner && c->inner != w) {
        g_signal_connect(c->inner, "button-press-event", G_CALLBACK(OnPress), c);
        g_signal_connect(c->inner, "button-release-event", G_CALLBACK(OnRelease), c);
    }
    gtk_widget_show_all(w);
    GtkSyncBounds(c);
    GtkSyncFont(c);
    GtkSyncValue(c);
    GtkSyncState(c);
    if (c->kind == kControlKindDataBrowser) DataBrowserAfterRealize(c);
    if (c->kind == kControlKindHITextView && c->styled) GtkApplyTextViewStyles(c);
}

void GtkDestroyControl(OpaqueControlRef* c)
{
    if (!c->widget) {
        c->inner = nullptr;
        return;
    }
    GtkWidget* w = c->widget;
    GtkWidget* inner = c->inner;
    Unweak(&c->widget);
    Unweak(&c->inner);
    c->widget = nullptr;
    c->inner = nullptr;
    g_signal_handlers_disconnect_by_data(w, c);
    if (inner && inner != w) g_signal_handlers_disconnect_by_data(inner, c);
    if (inner && GTK_IS_TEXT_VIEW(inner))
        g_signal_handlers_disconnect_by_data(gtk_text_view_get_buffer(GTK_TEXT_VIEW(inner)), c);
    if (inner && GTK_IS_TREE_VIEW(inner)) {
        g_signal_handlers_disconnect_by_data(gtk_tree_view_get_selection(GTK_TREE_VIEW(inner)), c->browser);
        g_signal_handlers_disconnect_by_data(inner, c->browser);
        if (c->list) {
            g_signal_handlers_disconnect_by_data(gtk_tree_view_get_selection(GTK_TREE_VIEW(inner)), c->list);
            g_signal_handlers_disconnect_by_data(inner, c->list);
        }
    }
    // A pop-up's open menu is closed first. The toolkit lets go of the menu of a combo box
    // being destroyed before it would close it: the menu, taken out of its window but still
    // open, kept its hold on the input, and every later click and key went to it and was lost.
    if (inner && GTK_IS_COMBO_BOX(inner)) gtk_combo_box_popdown(GTK_COMBO_BOX(inner));
    gtk_widget_destroy(w);
}

}  // namespace controls_internal
