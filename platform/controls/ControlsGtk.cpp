// The GTK side of controls: one widget per control in its window's control layer (a
// GtkFixed over the canvas), placed at the control's bounds, following the model through
// the Gtk* hooks, and turning the user's clicks, toggles, choices and typing back into the
// model and into control events. Nothing here runs without a display.
#include "platform/controls/ControlRecord.h"

#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/events/KeyMap.h"
#include "platform/files/Bundle.h"
#include "platform/windows/Windows.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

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

struct Syncing {
    OpaqueControlRef* c;
    explicit Syncing(OpaqueControlRef* control) : c(control) { ++c->syncing; }
    ~Syncing() { --c->syncing; }
};

OpaqueControlRef* From(gpointer data)
{
    return Live(static_cast<OpaqueControlRef*>(data));
}

int Width(const OpaqueControlRef* c)
{
    return std::max(1, c->bounds.right - c->bounds.left);
}

int Height(const OpaqueControlRef* c)
{
    return std::max(1, c->bounds.bottom - c->bounds.top);
}

bool Vertical(const OpaqueControlRef* c)
{
    return Height(c) > Width(c);
}

// --- Signals ------------------------------------------------------------------------------

void OnClicked(GtkButton*, gpointer data)
{
    OpaqueControlRef* c = From(data);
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
    OpaqueControlRef* c = From(data);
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
    OpaqueControlRef* c = From(data);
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
    OpaqueControlRef* c = From(data);
    if (!c || ev->type != GDK_BUTTON_PRESS || ev->button != 1) return FALSE;
    if (!IsControlActive(c) || !IsControlEnabled(c)) return TRUE;
    ControlPartCode part =
        static_cast<ControlPartCode>(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(area), "quorel-part")));
    if (c->action) {
        c->action(c, part);
        if (!Live(c)) return TRUE;
    }
    SendControlHit(c, part);
    return TRUE;
}

gboolean OnArrowDraw(GtkWidget* area, cairo_t* cr, gpointer data)
{
    OpaqueControlRef* c = From(data);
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
    OpaqueControlRef* c = From(data);
    if (!c || c->syncing) return;
    int active = gtk_combo_box_get_active(combo);
    if (active < 0) return;
    WidgetValueChanged(c, active + 1, true, kControlMenuPart);
}

gboolean OnRangeChangeValue(GtkRange* range, GtkScrollType scroll, gdouble value, gpointer data)
{
    OpaqueControlRef* c = From(data);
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
        Syncing s(c);
        gtk_adjustment_set_value(adj, c->value);
    }
    SendControlHit(c, part);
    return TRUE;
}

void OnEntryChanged(GtkEditable* editable, gpointer data)
{
    OpaqueControlRef* c = From(data);
    if (!c || c->syncing) return;
    const char* text = gtk_entry_get_text(GTK_ENTRY(editable));
    WidgetTextChanged(c, text ? text : "");
}

void OnInsertText(GtkEditable* editable, const gchar* text, gint length, gint* position, gpointer data)
{
    OpaqueControlRef* c = From(data);
    if (!c || c->syncing || (!c->keyFilter && !c->singleLine)) return;
    std::string in(text, length < 0 ? strlen(text) : static_cast<size_t>(length));
    std::string out = FilterText(c, in);
    if (!Live(c) || out == in) return;
    g_signal_stop_emission_by_name(editable, "insert-text");
    if (out.empty()) return;
    Syncing s(c);
    gtk_editable_insert_text(editable, out.data(), static_cast<gint>(out.size()), position);
    const char* now = gtk_entry_get_text(GTK_ENTRY(editable));
    WidgetTextChanged(c, now ? now : "");
}

void OnBufferChanged(GtkTextBuffer* buffer, gpointer data)
{
    OpaqueControlRef* c = From(data);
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
    OpaqueControlRef* c = From(data);
    if (!c || c->syncing || (!c->keyFilter && !c->singleLine)) return;
    std::string in(text, length < 0 ? strlen(text) : static_cast<size_t>(length));
    std::string out = FilterText(c, in);
    if (!Live(c) || out == in) return;
    g_signal_stop_emission_by_name(buffer, "insert-text");
    if (out.empty()) return;
    Syncing s(c);
    gtk_text_buffer_insert(buffer, where, out.data(), static_cast<gint>(out.size()));
}

bool WindowTracksItsControls(const OpaqueControlRef* c)
{
    const WindowControls* wc = ControlsOf(c->window, false);
    return wc && wc->tracksItsControls;
}

// In a window that tracks its controls itself, a press or release on a control's widget is
// its canvas's: the canvas queues it as a content mouse-down or mouse-up with its global
// point and modifiers, and the widget never sees it (it would click on its own otherwise).
gboolean PassToTheContent(OpaqueControlRef* c, GdkEventButton* ev)
{
    if (!WindowTracksItsControls(c)) return FALSE;
    GtkWidget* canvas = GetWindowCanvas(c->window);
    if (canvas && gtk_widget_get_realized(canvas)) gtk_widget_event(canvas, reinterpret_cast<GdkEvent*>(ev));
    return TRUE;
}

// The control whose tracking handler runs from its press (compared only, never used: the
// handler may dispose of it).
const OpaqueControlRef* gControlTrackingItsPress = nullptr;

gboolean OnRelease(GtkWidget*, GdkEventButton* ev, gpointer data)
{
    OpaqueControlRef* c = From(data);
    if (!c || ev->type != GDK_BUTTON_RELEASE) return FALSE;
    if (c == gControlTrackingItsPress) {
        // The release that ends the tracking is the queue's mouse-up, as the canvas reports it.
        GtkWidget* canvas = GetWindowCanvas(c->window);
        if (canvas && gtk_widget_get_realized(canvas)) gtk_widget_event(canvas, reinterpret_cast<GdkEvent*>(ev));
        return TRUE;
    }
    return PassToTheContent(c, ev);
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

// A press on a control goes to the control's handlers (then its window's) as 'mous' 1
// before GTK's own handling; a handler that takes it keeps it from the widget.
gboolean OnPress(GtkWidget* widget, GdkEventButton* ev, gpointer data)
{
    OpaqueControlRef* c = From(data);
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
    c = From(data);
    if (!c) return FALSE;
    if (PassToTheContent(c, ev)) return TRUE;
    return TakeThePressAsTracking(c, ev);
}

// Typed text goes to the focused control's handlers as 'text' 2 first.
gboolean OnKeyPress(GtkWidget*, GdkEventKey* ev, gpointer data)
{
    OpaqueControlRef* c = From(data);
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
    OSStatus status = SendEventToEventTarget(event, GetControlEventTarget(c));
    ReleaseEvent(event);
    if (raw) ReleaseEvent(raw);
    return status == noErr;
}

gboolean OnWellPress(GtkWidget*, GdkEventButton* ev, gpointer data)
{
    OpaqueControlRef* c = From(data);
    if (!c || ev->type != GDK_BUTTON_PRESS || ev->button != 1) return FALSE;
    if (!IsControlActive(c) || !IsControlEnabled(c)) return TRUE;
    SendControlHit(c, kControlImageWellPart);
    return TRUE;
}

// Shows a bevel button's content area while it has content and its label while it has a
// title; the content area takes the width when there is no title.
void SyncBevelChildren(OpaqueControlRef* c, GtkWidget* box)
{
    if (!box || !GTK_IS_CONTAINER(box)) return;
    GList* kids = gtk_container_get_children(GTK_CONTAINER(box));
    for (GList* l = kids; l; l = l->next) {
        GtkWidget* kid = GTK_WIDGET(l->data);
        if (GTK_IS_DRAWING_AREA(kid)) {
            gtk_widget_set_no_show_all(kid, TRUE);
            gtk_widget_set_visible(kid, c->content.contentType != kControlNoContent);
            gtk_widget_set_hexpand(kid, c->title.empty());
        } else if (GTK_IS_LABEL(kid)) {
            gtk_widget_set_no_show_all(kid, TRUE);
            gtk_widget_set_visible(kid, !c->title.empty());
        }
    }
    g_list_free(kids);
}

gboolean OnContentDraw(GtkWidget* widget, cairo_t* cr, gpointer data)
{
    OpaqueControlRef* c = From(data);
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
    OpaqueControlRef* c = From(data);
    if (!c || !c->inner) return G_SOURCE_REMOVE;
    if (c->indeterminate) gtk_progress_bar_pulse(GTK_PROGRESS_BAR(c->inner));
    return G_SOURCE_CONTINUE;
}

void OnClockChanged(GtkEditable* editable, gpointer data)
{
    OpaqueControlRef* c = From(data);
    if (!c || c->syncing) return;
    const char* text = gtk_entry_get_text(GTK_ENTRY(editable));
    int a = 0, b = 0, d = 0;
    if (c->clockType == kControlClockTypeMonthDayYear || c->clockType == kControlClockTypeMonthYear) {
        if (sscanf(text, "%d-%d-%d", &a, &b, &d) >= 2 && a >= 1 && a <= 32767 && b >= 1 && b <= 12) {
            c->date[1] = static_cast<int16_t>(a);
            c->date[2] = static_cast<int16_t>(b);
            if (d >= 1 && d <= 31) c->date[3] = static_cast<int16_t>(d);
        }
    } else if (sscanf(text, "%d:%d:%d", &a, &b, &d) >= 2 && a >= 0 && a < 24 && b >= 0 && b < 60) {
        c->date[4] = static_cast<int16_t>(a);
        c->date[5] = static_cast<int16_t>(b);
        if (d >= 0 && d < 60) c->date[6] = static_cast<int16_t>(d);
        c->date[10] = static_cast<int16_t>(a > 12 || (a == 12 && (b > 0 || d > 0)));
    }
}

std::string ClockText(const OpaqueControlRef* c)
{
    char buffer[64];
    switch (c->clockType) {
    case kControlClockTypeMonthDayYear:
        snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", c->date[1], c->date[2], c->date[3]);
        break;
    case kControlClockTypeMonthYear:
        snprintf(buffer, sizeof buffer, "%04d-%02d", c->date[1], c->date[2]);
        break;
    case kControlClockTypeHourMinuteSecond:
        snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", c->date[4], c->date[5], c->date[6]);
        break;
    default:
        snprintf(buffer, sizeof buffer, "%02d:%02d", c->date[4], c->date[5]);
        break;
    }
    return buffer;
}

void FillCombo(OpaqueControlRef* c)
{
    GtkComboBoxText* combo = GTK_COMBO_BOX_TEXT(c->inner);
    Syncing s(c);
    gtk_combo_box_text_remove_all(combo);
    if (!c->menu) return;
    int n = CountMenuItems(c->menu);
    for (int i = 1; i <= n; ++i) {
        CFStringRef text = nullptr;
        std::string t;
        if (CopyMenuItemTextAsCFString(c->menu, static_cast<MenuItemIndex>(i), &text) == noErr && text) {
            t = PlatformCFStringUTF8(text);
            CFRelease(text);
        }
        gtk_combo_box_text_append_text(combo, t.c_str());
    }
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo), c->value - 1);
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

void Weak(GtkWidget** slot)
{
    if (*slot) g_object_add_weak_pointer(G_OBJECT(*slot), reinterpret_cast<gpointer*>(slot));
}

void Unweak(GtkWidget** slot)
{
    if (*slot) g_object_remove_weak_pointer(G_OBJECT(*slot), reinterpret_cast<gpointer*>(slot));
}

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
        gtk_widget_set_size_request(area, std::min(Height(c) - 4, Width(c) - 4), -1);
        Connect(area, "draw", G_CALLBACK(OnContentDraw), c);
        gtk_box_pack_start(GTK_BOX(box), area, TRUE, TRUE, 0);
        gtk_box_pack_start(GTK_BOX(box), gtk_label_new(title), TRUE, TRUE, 0);
        SyncBevelChildren(c, box);
        if (c->menu) gtk_box_pack_end(GTK_BOX(box), gtk_image_new_from_icon_name("pan-down-symbolic", GTK_ICON_SIZE_MENU), FALSE, FALSE, 0);
        gtk_container_add(GTK_CONTAINER(b), box);
        gtk_style_context_add_class(gtk_widget_get_style_context(b), "quorel-bevel");
        Connect(b, toggles ? "toggled" : "clicked", toggles ? G_CALLBACK(OnToggled) : G_CALLBACK(OnClicked), c);
        return c->inner = b;
    }
    case kControlKindPopupButton: {
        GtkWidget* combo = gtk_combo_box_text_new();
        c->inner = combo;
        FillCombo(c);
        Connect(combo, "changed", G_CALLBACK(OnComboChanged), c);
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
        GtkWidget* s = gtk_scrollbar_new(Vertical(c) ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL,
                                         AdjustmentFor(c));
        Connect(s, "change-value", G_CALLBACK(OnRangeChangeValue), c);
        return c->inner = s;
    }
    case kControlKindSlider: {
        GtkWidget* s = gtk_scale_new(Vertical(c) ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL,
                                     AdjustmentFor(c));
        gtk_scale_set_draw_value(GTK_SCALE(s), FALSE);
        if (c->increment > 1 && c->maximum > c->minimum) {
            for (int i = 0; i < c->increment; ++i) {
                double v = c->minimum + (static_cast<double>(c->maximum) - c->minimum) * i / (c->increment - 1);
                gtk_scale_add_mark(GTK_SCALE(s), v, Vertical(c) ? GTK_POS_LEFT : GTK_POS_BOTTOM, nullptr);
            }
        }
        Connect(s, "change-value", G_CALLBACK(OnRangeChangeValue), c);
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
        return c->inner = gtk_separator_new(Vertical(c) ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL);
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
        if (c->kind == kControlKindColorWell) {
            gtk_widget_add_events(area, GDK_BUTTON_PRESS_MASK);
            Connect(area, "button-press-event", G_CALLBACK(OnWellPress), c);
        }
        return c->inner = area;
    }
    case kControlKindClock: {
        GtkWidget* e = gtk_entry_new();
        gtk_entry_set_width_chars(GTK_ENTRY(e), 1);
        gtk_entry_set_text(GTK_ENTRY(e), ClockText(c).c_str());
        gtk_editable_set_editable(GTK_EDITABLE(e), !(c->clockFlags & kControlClockIsDisplayOnly));
        Connect(e, "changed", G_CALLBACK(OnClockChanged), c);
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
    // press (GDK drops it at a window that does not ask for it).
    gtk_widget_add_events(w, GDK_BUTTON_PRESS_MASK | (WindowTracksItsControls(c) ? GDK_BUTTON_RELEASE_MASK : 0));
    g_signal_connect(w, "button-press-event", G_CALLBACK(OnPress), c);
    g_signal_connect(w, "button-release-event", G_CALLBACK(OnRelease), c);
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
    gtk_widget_destroy(w);
}

void GtkSyncValue(OpaqueControlRef* c)
{
    if (!c->inner) return;
    Syncing s(c);
    switch (c->kind) {
    case kControlKindCheckBox:
        gtk_toggle_button_set_inconsistent(GTK_TOGGLE_BUTTON(c->inner), c->value == 2);
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(c->inner), c->value == 1);
        break;
    case kControlKindRadioButton:
        gtk_toggle_button_set_inconsistent(GTK_TOGGLE_BUTTON(c->inner), c->value == 2);
        if (c->value == 1) {
            gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(c->inner), TRUE);
        } else if (auto* dummy = static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(c->inner), "quorel-dummy"))) {
            gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(dummy), TRUE);
        }
        break;
    case kControlKindBevelButton:
        if (GTK_IS_TOGGLE_BUTTON(c->inner)) gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(c->inner), c->value != 0);
        break;
    case kControlKindPopupButton:
        gtk_combo_box_set_active(GTK_COMBO_BOX(c->inner), c->value >= 1 && c->value <= c->maximum ? c->value - 1 : -1);
        break;
    case kControlKindScrollBar:
    case kControlKindSlider: {
        GtkAdjustment* adj = gtk_range_get_adjustment(GTK_RANGE(c->inner));
        double page = c->kind == kControlKindScrollBar ? std::max(0, c->viewSize) : 0;
        gtk_adjustment_configure(adj, c->value, c->minimum, static_cast<double>(c->maximum) + page, 1,
                                 std::max(1.0, page), page);
        break;
    }
    case kControlKindProgressBar:
        if (!c->indeterminate) {
            double range = static_cast<double>(c->maximum) - c->minimum;
            gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(c->inner),
                                          range > 0 ? (static_cast<double>(c->value) - c->minimum) / range : 0);
        }
        break;
    case kControlKindTabs: {
        GList* kids = gtk_container_get_children(GTK_CONTAINER(c->inner));
        int i = 1;
        for (GList* l = kids; l; l = l->next, ++i)
            gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(l->data), i == c->value);
        g_list_free(kids);
        break;
    }
    default:
        break;
    }
}

void GtkSyncText(OpaqueControlRef* c)
{
    if (!c->inner) return;
    Syncing s(c);
    switch (c->kind) {
    case kControlKindStaticText:
        gtk_label_set_text(GTK_LABEL(c->inner), c->text.c_str());
        break;
    case kControlKindEditText:
    case kControlKindEditUnicodeText:
        gtk_entry_set_text(GTK_ENTRY(c->inner), c->text.c_str());
        break;
    case kControlKindHITextView:
        gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(c->inner)), c->text.c_str(), -1);
        break;
    case kControlKindClock:
        gtk_entry_set_text(GTK_ENTRY(c->inner), ClockText(c).c_str());
        break;
    default:
        break;
    }
}

void GtkSyncTitle(OpaqueControlRef* c)
{
    if (!c->inner) return;
    Syncing s(c);
    switch (c->kind) {
    case kControlKindPushButton:
    case kControlKindCheckBox:
    case kControlKindRadioButton:
        gtk_button_set_label(GTK_BUTTON(c->inner), c->title.c_str());
        break;
    case kControlKindPrimaryGroupBox:
    case kControlKindSecondaryGroupBox:
        gtk_frame_set_label(GTK_FRAME(c->inner), c->title.empty() ? nullptr : c->title.c_str());
        break;
    case kControlKindTabs: {
        GList* kids = gtk_container_get_children(GTK_CONTAINER(c->inner));
        size_t i = 0;
        for (GList* l = kids; l && i < c->tabNames.size(); l = l->next, ++i) {
            gtk_button_set_label(GTK_BUTTON(l->data), c->tabNames[i].c_str());
            gtk_widget_set_sensitive(GTK_WIDGET(l->data), c->tabEnabled[i]);
        }
        g_list_free(kids);
        break;
    }
    case kControlKindBevelButton: {
        GtkWidget* box = gtk_bin_get_child(GTK_BIN(c->inner));
        SyncBevelChildren(c, box);
        GList* kids = box ? gtk_container_get_children(GTK_CONTAINER(box)) : nullptr;
        for (GList* l = kids; l; l = l->next) {
            if (!GTK_IS_LABEL(l->data)) continue;
            gtk_label_set_text(GTK_LABEL(l->data), c->title.c_str());
            float x = c->textAlign == kControlBevelButtonAlignTextFlushLeft    ? 0.0f
                      : c->textAlign == kControlBevelButtonAlignTextFlushRight ? 1.0f
                                                                               : 0.5f;
            gtk_label_set_xalign(GTK_LABEL(l->data), x);
        }
        g_list_free(kids);
        break;
    }
    default:
        break;
    }
}

void GtkSyncState(OpaqueControlRef* c)
{
    if (!c->widget) return;
    Syncing s(c);
    bool visible = IsControlVisible(c);
    gtk_widget_set_visible(c->widget, visible);
    gtk_widget_set_sensitive(c->widget, IsControlActive(c) && IsControlEnabled(c));
    if (c->kind == kControlKindPushButton && c->inner) {
        GtkStyleContext* style = gtk_widget_get_style_context(c->inner);
        if (c->isDefault) gtk_style_context_add_class(style, "default");
        else gtk_style_context_remove_class(style, "default");
        if (c->hilite > 0 && c->hilite < kControlDisabledPart) gtk_style_context_add_class(style, "quorel-pressed");
        else gtk_style_context_remove_class(style, "quorel-pressed");
    }
    if (IsEditKind(c->kind) && c->inner) {
        if (GTK_IS_ENTRY(c->inner)) gtk_editable_set_editable(GTK_EDITABLE(c->inner), !c->locked);
        if (GTK_IS_TEXT_VIEW(c->inner)) gtk_text_view_set_editable(GTK_TEXT_VIEW(c->inner), !c->locked);
    }
}

// Edit fields and clocks keep their frame outside the rectangle, 3 pixels each side.
int FrameOutset(const OpaqueControlRef* c)
{
    return c->kind == kControlKindEditText || c->kind == kControlKindEditUnicodeText || c->kind == kControlKindClock
               ? 3
               : 0;
}

void GtkSyncBounds(OpaqueControlRef* c)
{
    if (!c->widget) return;
    GtkWidget* parent = gtk_widget_get_parent(c->widget);
    if (!parent || !GTK_IS_FIXED(parent)) return;
    int o = FrameOutset(c);
    gtk_fixed_move(GTK_FIXED(parent), c->widget, c->bounds.left - o, c->bounds.top - o);
    gtk_widget_set_size_request(c->widget, Width(c) + 2 * o, Height(c) + 2 * o);
}

void GtkSyncFont(OpaqueControlRef* c)
{
    if (!c->widget) return;
    GtkWidget* target = c->inner ? c->inner : c->widget;
    GtkStyleContext* style = gtk_widget_get_style_context(c->widget);
    gtk_style_context_remove_class(style, "quorel-small");
    gtk_style_context_remove_class(style, "quorel-mini");
    if (c->size == kControlSizeSmall) gtk_style_context_add_class(style, "quorel-small");
    if (c->size == kControlSizeMini) gtk_style_context_add_class(style, "quorel-mini");
    const ControlFontStyleRec& f = c->font;
    if (!(f.flags & (kControlUseFontMask | kControlUseSizeMask | kControlUseFaceMask | kControlUseThemeFontIDMask |
                     kControlUseForeColorMask | kControlUseJustMask)))
        return;
    // The font style becomes Pango attributes at 72 dpi: a point is a pixel.
    PangoFontDescription* desc = pango_font_description_new();
    std::string family;
    int size = 0;
    Style face = 0;
    if (f.flags & kControlUseThemeFontIDMask) {
        Str255 name;
        int16_t themeSize = 0;
        if (GetThemeFont(static_cast<ThemeFontID>(f.font), 0, name, &themeSize, &face) == noErr) {
            family.assign(reinterpret_cast<const char*>(name + 1), name[0]);
            size = themeSize;
        }
    } else if (f.flags & kControlUseFontMask) {
        Str255 name;
        GetFontName(f.font, name);
        family.assign(reinterpret_cast<const char*>(name + 1), name[0]);
    }
    if (f.flags & kControlUseSizeMask) size = (f.flags & kControlAddFontSizeMask) ? size + f.size : f.size;
    if (f.flags & kControlUseFaceMask) face = f.style;
    if (!family.empty()) pango_font_description_set_family(desc, family.c_str());
    if (size > 0) pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
    if (face & 1) pango_font_description_set_weight(desc, PANGO_WEIGHT_BOLD);
    if (face & 2) pango_font_description_set_style(desc, PANGO_STYLE_ITALIC);
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_widget_override_font(target, desc);
    if (GTK_IS_BIN(target) && gtk_bin_get_child(GTK_BIN(target))) gtk_widget_override_font(gtk_bin_get_child(GTK_BIN(target)), desc);
    if (f.flags & kControlUseForeColorMask) {
        GdkRGBA rgba{f.foreColor.red / 65535.0, f.foreColor.green / 65535.0, f.foreColor.blue / 65535.0, 1.0};
        gtk_widget_override_color(target, GTK_STATE_FLAG_NORMAL, &rgba);
    }
    G_GNUC_END_IGNORE_DEPRECATIONS
    pango_font_description_free(desc);
    if ((f.flags & kControlUseJustMask) && GTK_IS_LABEL(target)) {
        float x = f.just == teCenter ? 0.5f : f.just == teFlushRight ? 1.0f : 0.0f;
        gtk_label_set_xalign(GTK_LABEL(target), x);
        gtk_label_set_justify(GTK_LABEL(target), f.just == teCenter ? GTK_JUSTIFY_CENTER
                                                 : f.just == teFlushRight ? GTK_JUSTIFY_RIGHT
                                                                          : GTK_JUSTIFY_LEFT);
    }
    if ((f.flags & kControlUseJustMask) && GTK_IS_ENTRY(target)) {
        gtk_entry_set_alignment(GTK_ENTRY(target), f.just == teCenter ? 0.5f : f.just == teFlushRight ? 1.0f : 0.0f);
    }
}

void GtkSyncMenu(OpaqueControlRef* c)
{
    if (!c->inner) return;
    if (c->kind == kControlKindPopupButton) FillCombo(c);
}

void GtkSyncSelection(OpaqueControlRef* c)
{
    if (!c->inner) return;
    Syncing s(c);
    if (GTK_IS_ENTRY(c->inner)) {
        // GTK counts characters.
        glong a = g_utf8_strlen(c->text.c_str(), static_cast<gssize>(std::min(c->selStart, c->text.size())));
        glong b = g_utf8_strlen(c->text.c_str(), static_cast<gssize>(std::min(c->selEnd, c->text.size())));
        gtk_editable_select_region(GTK_EDITABLE(c->inner), static_cast<gint>(a), static_cast<gint>(b));
    } else if (GTK_IS_TEXT_VIEW(c->inner)) {
        GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(c->inner));
        glong a = g_utf8_strlen(c->text.c_str(), static_cast<gssize>(std::min(c->selStart, c->text.size())));
        glong b = g_utf8_strlen(c->text.c_str(), static_cast<gssize>(std::min(c->selEnd, c->text.size())));
        GtkTextIter ia, ib;
        gtk_text_buffer_get_iter_at_offset(buffer, &ia, static_cast<gint>(a));
        gtk_text_buffer_get_iter_at_offset(buffer, &ib, static_cast<gint>(b));
        gtk_text_buffer_select_range(buffer, &ib, &ia);
    }
}

void GtkPullText(OpaqueControlRef* c)
{
    if (!c->inner) return;
    auto toBytes = [&](gint chars) -> size_t {
        const char* start = c->text.c_str();
        glong total = g_utf8_strlen(start, static_cast<gssize>(c->text.size()));
        if (chars >= total) return c->text.size();
        return static_cast<size_t>(g_utf8_offset_to_pointer(start, std::max(0, chars)) - start);
    };
    if (GTK_IS_ENTRY(c->inner) && IsEditKind(c->kind)) {
        const char* text = gtk_entry_get_text(GTK_ENTRY(c->inner));
        c->text = text ? text : "";
        gint a = 0, b = 0;
        if (gtk_editable_get_selection_bounds(GTK_EDITABLE(c->inner), &a, &b)) {
            c->selStart = toBytes(std::min(a, b));
            c->selEnd = toBytes(std::max(a, b));
        } else {
            c->selStart = c->selEnd = toBytes(gtk_editable_get_position(GTK_EDITABLE(c->inner)));
        }
    } else if (GTK_IS_TEXT_VIEW(c->inner)) {
        GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(c->inner));
        GtkTextIter a, b;
        gtk_text_buffer_get_bounds(buffer, &a, &b);
        gchar* text = gtk_text_buffer_get_text(buffer, &a, &b, FALSE);
        c->text = text ? text : "";
        g_free(text);
        gtk_text_buffer_get_selection_bounds(buffer, &a, &b);
        c->selStart = toBytes(gtk_text_iter_get_offset(&a));
        c->selEnd = toBytes(gtk_text_iter_get_offset(&b));
    }
}

void GtkSetFocus(OpaqueControlRef* c)
{
    if (!c || !c->inner) return;
    Syncing s(c);
    gtk_widget_grab_focus(c->inner);
    GtkSyncSelection(c);
}

void GtkRedraw(OpaqueControlRef* c)
{
    if (c->kind == kControlKindUserPane) {
        // User panes draw into the window's port, as the caller's procedure expects.
        if (!c->drawProc || !c->window) return;
        GrafPtr saved = nullptr;
        GetPort(&saved);
        SetPort(GetWindowPort(c->window));
        c->drawProc(c, kControlNoPart);
        SetPort(saved);
        return;
    }
    if (c->kind == kControlKindBevelButton && c->inner) SyncBevelChildren(c, gtk_bin_get_child(GTK_BIN(c->inner)));
    if (c->widget) gtk_widget_queue_draw(c->widget);
}

bool GtkMinimumSize(OpaqueControlRef* c, int* width, int* height, int* baseline)
{
    if (!c->widget) return false;
    GtkRequisition minimum{0, 0};
    // The size the widget needs, without the size request we set from the rectangle.
    int rw = 0, rh = 0;
    gtk_widget_get_size_request(c->widget, &rw, &rh);
    gtk_widget_set_size_request(c->widget, -1, -1);
    gtk_widget_get_preferred_size(c->widget, &minimum, nullptr);
    gtk_widget_set_size_request(c->widget, rw, rh);
    int o = FrameOutset(c);
    *width = std::max(0, minimum.width - 2 * o);
    *height = std::max(0, minimum.height - 2 * o);
    *baseline = 0;
    if (c->kind == kControlKindStaticText && c->inner) {
        // A wrapping label needs its height at the control's width.
        int mh = 0, nh = 0;
        gtk_widget_get_preferred_height_for_width(c->inner, Width(c), &mh, &nh);
        *height = mh;
        *width = std::min(*width, Width(c));
    }
    return true;
}

}  // namespace controls_internal
