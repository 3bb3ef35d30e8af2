// The GTK side of controls following their model: value, text, title, state, bounds,
// font, menu and selection go into the widgets (the signals they emit meanwhile are
// ignored), typed text and its selection come back, and a widget's own minimum size is
// measured.
#include "platform/controls/ControlsGtk.h"
#include "platform/controls/DataBrowserModel.h"
#include "platform/menus/MenuModel.h"

#include "platform/windows/PortShowing.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cstdio>
#include <string>

using namespace controls_internal;

namespace controls_internal {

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

std::string ControlClockText(const OpaqueControlRef* c)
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

namespace {

bool IsClockLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

ClockTimeTextReader gClockTimeTextReader = nullptr;

int DaysInClockMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsClockLeapYear(year) ? 29 : days[month - 1];
}

// The fields of a text written as numbers between the separator, blanks round it allowed:
// 1 to `most` of them, and nothing else.
int ReadClockFields(const char* text, char separator, int most, int* fields)
{
    int count = 0;
    const char* p = text;
    while (*p == ' ') ++p;
    while (count < most) {
        if (*p < '0' || *p > '9') return 0;
        long v = 0;
        for (; *p >= '0' && *p <= '9'; ++p)
            if ((v = v * 10 + (*p - '0')) > 99999) return 0;
        fields[count++] = static_cast<int>(v);
        if (*p != separator) break;
        ++p;
    }
    while (*p == ' ') ++p;
    return *p ? 0 : count;
}

// The clock takes the date or time its field shows only when the whole text is one, read
// when its value is asked for: a text that is none (a thirteenth month, 30 February, 25
// o'clock, a letter after the digits) leaves the value it had, as a clock's own fields let no
// such date be set; a time goes through the application's reader of time texts when it gave
// one. Taken while typed, any part that read (2021-1 of 2021-13-45) became the value, and so
// did a day the month does not have.
// True when the text was taken.
bool ReadClockText(OpaqueControlRef* c, const char* text)
{
    int f[3] = {};
    if (c->clockType == kControlClockTypeMonthDayYear || c->clockType == kControlClockTypeMonthYear) {
        const int wanted = c->clockType == kControlClockTypeMonthDayYear ? 3 : 2;
        if (ReadClockFields(text, '-', wanted, f) != wanted) return false;
        if (f[0] < 1 || f[0] > 32767 || f[1] < 1 || f[1] > 12) return false;
        if (wanted == 3 && (f[2] < 1 || f[2] > DaysInClockMonth(f[0], f[1]))) return false;
        c->date[1] = static_cast<int16_t>(f[0]);
        c->date[2] = static_cast<int16_t>(f[1]);
        if (wanted == 3) c->date[3] = static_cast<int16_t>(f[2]);
        else c->date[3] = static_cast<int16_t>(std::clamp<int>(c->date[3], 1, DaysInClockMonth(f[0], f[1])));
        return true;
    }
    if (gClockTimeTextReader) {
        if (!gClockTimeTextReader(text, &f[0], &f[1], &f[2])) return false;
        if (f[0] < 0 || f[0] > 23 || f[1] < 0 || f[1] > 59 || f[2] < 0 || f[2] > 59) return false;
    } else {
        const int count = ReadClockFields(text, ':', 3, f);
        if (count < 2 || f[0] > 23 || f[1] > 59 || f[2] > 59) return false;
    }
    c->date[4] = static_cast<int16_t>(f[0]);
    c->date[5] = static_cast<int16_t>(f[1]);
    c->date[6] = static_cast<int16_t>(f[2]);
    c->date[10] = static_cast<int16_t>(f[0] > 12 || (f[0] == 12 && (f[1] > 0 || f[2] > 0)));
    return true;
}

}  // namespace

void FillPopupCombo(OpaqueControlRef* c)
{
    GtkComboBoxText* combo = GTK_COMBO_BOX_TEXT(c->inner);
    ControlSyncing s(c);
    gtk_combo_box_text_remove_all(combo);
    c->shownMenuRevision = 0;
    if (!c->menu) return;
    if (const OpaqueMenuRef* m = menu_model::Live(c->menu)) c->shownMenuRevision = m->revision;
    int n = CountMenuItems(c->menu);
    for (int i = 1; i <= n; ++i) {
        CFStringRef text = nullptr;
        std::string t;
        MenuItemAttributes attributes = 0;
        GetMenuItemAttributes(c->menu, static_cast<MenuItemIndex>(i), &attributes);
        if (attributes & kMenuItemAttrSeparator) {
            // A separator keeps its row, so that row i stays item i, and draws as a line.
            gtk_combo_box_text_append(combo, kPopupSeparatorRowId, "");
            continue;
        }
        if (CopyMenuItemTextAsCFString(c->menu, static_cast<MenuItemIndex>(i), &text) == noErr && text) {
            t = PlatformCFStringUTF8(text);
            CFRelease(text);
        }
        gtk_combo_box_text_append(combo, nullptr, t.c_str());
    }
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo), c->value - 1);
}

void GtkSyncValue(OpaqueControlRef* c)
{
    if (!c->inner) return;
    ControlSyncing s(c);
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
        if (GTK_IS_TOGGLE_BUTTON(c->inner)) {
            gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(c->inner), c->value != 0);
        } else if (!c->menu) {
            // A push-button bevel whose owner sets its value (a tool of a column, the chosen
            // one of a row of buttons) shows it pressed in while the value is on; a menu
            // button's value is its menu's choice.
            GtkStyleContext* style = gtk_widget_get_style_context(c->inner);
            if (c->value != 0)
                gtk_style_context_add_class(style, "quorel-on");
            else
                gtk_style_context_remove_class(style, "quorel-on");
        }
        break;
    case kControlKindPopupButton: {
        // Items added to or taken from the menu since its rows were made (a new named set
        // appended to a pop-up of sets) are shown before the value picks one of them.
        const OpaqueMenuRef* m = c->menu ? menu_model::Live(c->menu) : nullptr;
        if (m && m->revision != c->shownMenuRevision) FillPopupCombo(c);
        gtk_combo_box_set_active(GTK_COMBO_BOX(c->inner), c->value >= 1 && c->value <= c->maximum ? c->value - 1 : -1);
        break;
    }
    case kControlKindScrollBar:
    case kControlKindSlider: {
        GtkAdjustment* adj = gtk_range_get_adjustment(GTK_RANGE(c->inner));
        double page = c->kind == kControlKindScrollBar ? std::max(0, c->viewSize) : 0;
        gtk_adjustment_configure(adj, c->value, c->minimum, static_cast<double>(c->maximum) + page, 1,
                                 std::max(1.0, page), page);
        g_object_set_data(G_OBJECT(c->inner), kThumbMovedKey, GINT_TO_POINTER(1));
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
    ControlSyncing s(c);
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
        gtk_entry_set_text(GTK_ENTRY(c->inner), ControlClockText(c).c_str());
        break;
    default:
        break;
    }
}

void GtkSyncTitle(OpaqueControlRef* c)
{
    if (!c->inner) return;
    ControlSyncing s(c);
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
    ControlSyncing s(c);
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
    gtk_widget_set_size_request(c->widget, ControlWidth(c) + 2 * o, ControlHeight(c) + 2 * o);
}

namespace {

// The toolkit takes an overridden font into the widget's text context only at its next
// style pass, on the frame clock; until then the widget measured itself in the font it had,
// so a field made in a 48-point font and sized at once asked for a 12-point line and cut
// the text it then showed. The context takes the font now, as that pass will give it.
void MeasureInTheNewFontAtOnce(GtkWidget* widget, const PangoFontDescription* font)
{
    PangoContext* context = gtk_widget_get_pango_context(widget);
    if (!context) return;
    PangoFontDescription* merged = pango_font_description_copy(pango_context_get_font_description(context));
    pango_font_description_merge(merged, font, TRUE);
    pango_context_set_font_description(context, merged);
    pango_font_description_free(merged);
    gtk_widget_queue_resize(widget);
}

}  // namespace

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
    MeasureInTheNewFontAtOnce(target, desc);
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
    if (c->kind == kControlKindPopupButton) FillPopupCombo(c);
}

void GtkSyncSelection(OpaqueControlRef* c)
{
    if (!c->inner) return;
    ControlSyncing s(c);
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

void GtkTypeIntoClock(OpaqueControlRef* c, int charCode)
{
    if (!c->inner || !GTK_IS_ENTRY(c->inner) || charCode < 32 || charCode > 126) return;
    GtkEditable* field = GTK_EDITABLE(c->inner);
    if (!gtk_editable_get_editable(field)) return;
    gtk_editable_delete_selection(field);
    // Ended, as the toolkit's own handlers copy the text whole.
    const char typed[2] = {static_cast<char>(charCode), 0};
    gint at = gtk_editable_get_position(field);
    gtk_editable_insert_text(field, typed, 1, &at);
    gtk_editable_set_position(field, at);
}

void GtkPullText(OpaqueControlRef* c)
{
    if (!c->inner) return;
    if (c->kind == kControlKindClock) {
        if (GTK_IS_ENTRY(c->inner)) ReadClockText(c, gtk_entry_get_text(GTK_ENTRY(c->inner)));
        return;
    }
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
    ControlSyncing s(c);
    if (DataBrowserModel* m = c->browser; m && m->tree == c->inner) {
        // The toolkit's tree view puts its cursor on the first row as it takes the focus and,
        // in a list of single picks, selects that row: the owner would take it for the user's
        // pick (a viewer's variable palette marked the new viewer changed). The list keeps
        // the selection it had.
        ++m->syncing;
        gtk_widget_grab_focus(c->inner);
        --m->syncing;
        controls_internal::SelectionToWidget(m);
        return;
    }
    gtk_widget_grab_focus(c->inner);
    // A clock's date or time is picked whole, so that what is typed replaces it, as a typed
    // number replaces the picked part of a clock; other fields keep their own selection.
    if (c->kind == kControlKindClock && GTK_IS_EDITABLE(c->inner))
        gtk_editable_select_region(GTK_EDITABLE(c->inner), 0, -1);
    else
        GtkSyncSelection(c);
}

void GtkDropFocus(OpaqueControlRef* c)
{
    if (!c || !c->inner) return;
    GtkWidget* top = gtk_widget_get_toplevel(c->inner);
    if (!GTK_IS_WINDOW(top)) return;
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(top));
    if (focus && (focus == c->inner || gtk_widget_is_ancestor(focus, c->inner))) {
        ControlSyncing s(c);
        gtk_window_set_focus(GTK_WINDOW(top), nullptr);
    }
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
        // The procedure drew into the backing store; outside an update nothing else tells
        // the screen, which kept showing the pane as it was (a gallery's pictures after
        // its category changed).
        if (Live(c) && c->window) ShowWindowPortArea(c->window, &c->bounds);
        return;
    }
    if (c->kind == kControlKindBevelButton && c->inner) SyncBevelChildren(c, gtk_bin_get_child(GTK_BIN(c->inner)));
    if (c->widget) gtk_widget_queue_draw(c->widget);
}

bool GtkMinimumSize(OpaqueControlRef* c, int* width, int* height, int* baseline, bool wholeTitle)
{
    if (!c->widget) return false;
    GtkRequisition minimum{0, 0}, natural{0, 0};
    // The size the widget needs, without the size request we set from the rectangle.
    int rw = 0, rh = 0;
    gtk_widget_get_size_request(c->widget, &rw, &rh);
    gtk_widget_set_size_request(c->widget, -1, -1);
    gtk_widget_get_preferred_size(c->widget, &minimum, &natural);
    gtk_widget_set_size_request(c->widget, rw, rh);
    // A button's title ends in an ellipsis where its rectangle is too narrow: the width that
    // shows it whole is the widget's natural one.
    if (wholeTitle) minimum.width = std::max(minimum.width, natural.width);
    int o = FrameOutset(c);
    *width = std::max(0, minimum.width - 2 * o);
    *height = std::max(0, minimum.height - 2 * o);
    *baseline = 0;
    if (c->kind == kControlKindStaticText && c->inner) {
        // A wrapping label needs its height at the control's width.
        int mh = 0, nh = 0;
        gtk_widget_get_preferred_height_for_width(c->inner, ControlWidth(c), &mh, &nh);
        *height = mh;
        *width = std::min(*width, ControlWidth(c));
    }
    return true;
}

}  // namespace controls_internal

void SetClockTimeTextReader(ClockTimeTextReader reader) { gClockTimeTextReader = reader; }

Boolean IsClockControlTextADateOrTime(ControlRef control)
{
    if (!control || control->kind != kControlKindClock || !control->inner || !GTK_IS_ENTRY(control->inner)) return true;
    return ReadClockText(control, gtk_entry_get_text(GTK_ENTRY(control->inner)));
}
