// Help tags: our own borderless pop-up beside the hot rectangle, not GTK tooltips, whose own
// delay would add to the timing the callers keep. Headless the tag is the same model (its
// text and frame) with nothing on screen.
#include "platform/appearance/Appearance.h"

#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"

#include <gtk/gtk.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <string>

namespace {

constexpr int kTagPadding = 4;
constexpr int kTagMaxTextWidth = 300;
constexpr int kTagGap = 2;  // between the hot rectangle and the tag

struct TagState {
    bool shown = false;
    std::string text;
    Rect frame = {0, 0, 0, 0};
    Rect hot = {0, 0, 0, 0};   // the control's area the tag belongs to, global
    Point shownAt = {0, 0};    // where the pointer was when the tag came
    WindowRef owner = nullptr; // the window under the hot rectangle, and its content then
    Rect ownerBounds = {0, 0, 0, 0};
    guint watch = 0;           // the check that the mouse is still over it
    GtkWidget* popup = nullptr;
    GtkWidget* area = nullptr;
};

TagState& T()
{
    static TagState s;
    return s;
}

std::string ContentText(const HMHelpContent& c)
{
    switch (c.contentType) {
    case kHMCFStringContent: {
        const char* t = c.tagCFString ? PlatformCFStringUTF8(c.tagCFString) : nullptr;
        return t ? t : "";
    }
    case kHMPascalStrContent: {
        std::string_view bytes(reinterpret_cast<const char*>(c.tagString + 1), c.tagString[0]);
        return IsValidUTF8(bytes) ? std::string(bytes) : MacRomanToUTF8(bytes);
    }
    default: return {};
    }
}

PangoLayout* TagLayout(cairo_t* cr, const std::string& text)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    Str255 family;
    int16_t size = 11;
    Style style = 0;
    std::string familyName = "Sans";
    if (GetThemeFont(kThemeSmallSystemFont, 0, family, &size, &style) == noErr && family[0] > 0) {
        familyName.assign(reinterpret_cast<const char*>(family + 1), family[0]);
    }
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, familyName.c_str());
    // Sizes are points at 72 dpi: one point is one pixel.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_width(layout, kTagMaxTextWidth * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

void MeasureTag(const std::string& text, int* width, int* height)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = TagLayout(cr, text);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    *width = w + 2 * kTagPadding;
    *height = h + 2 * kTagPadding;
}

gboolean OnTagDraw(GtkWidget* widget, cairo_t* cr, gpointer)
{
    int w = gtk_widget_get_allocated_width(widget), h = gtk_widget_get_allocated_height(widget);
    cairo_set_source_rgb(cr, 1.0, 1.0, 0.78);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.45, 0.45, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    cairo_stroke(cr);
    PangoLayout* layout = TagLayout(cr, T().text);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, kTagPadding, kTagPadding);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    return TRUE;
}

// A tag belongs to its control's area: it goes once the mouse is out of that area, wherever
// the mouse went (over another window, off all of ours), whoever would otherwise have had to
// notice.
// Where the pointer is on the screen (the mouse state the events keep, without a display).
Point PointerNow()
{
    Point mouse = CurrentMouseState();
    GdkDisplay* display = PlatformHasDisplay() ? gdk_display_get_default() : nullptr;
    GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
    if (GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr) {
        int x = 0, y = 0;
        gdk_device_get_position(pointer, nullptr, &x, &y);
        mouse = Point{static_cast<int32_t>(y), static_cast<int32_t>(x)};
    }
    return mouse;
}

// The hot rectangle is global: once its window has moved (by the keyboard, or by the program,
// with the pointer at rest), been resized, hidden or closed, the tag would point at nothing.
bool OwnerHasChanged(const TagState& s)
{
    if (!s.owner) return false;
    Rect now;
    if (!IsValidWindowPtr(s.owner) || !IsWindowVisible(s.owner) ||
        GetWindowBounds(s.owner, kWindowContentRgn, &now) != noErr)
        return true;
    return now.top != s.ownerBounds.top || now.left != s.ownerBounds.left || now.bottom != s.ownerBounds.bottom ||
           now.right != s.ownerBounds.right;
}

gboolean WatchTheMouse(gpointer)
{
    TagState& s = T();
    const Point mouse = PointerNow();
    const bool still = mouse.h == s.shownAt.h && mouse.v == s.shownAt.v;
    const bool over = mouse.h >= s.hot.left && mouse.h < s.hot.right && mouse.v >= s.hot.top && mouse.v < s.hot.bottom;
    if (s.shown && (still || over) && !OwnerHasChanged(s)) return G_SOURCE_CONTINUE;
    s.watch = 0;
    if (s.shown) HMHideTag();
    return G_SOURCE_REMOVE;
}

void ShowPopup(TagState& s)
{
    if (!PlatformHasDisplay()) return;
    if (!s.popup) {
        s.popup = gtk_window_new(GTK_WINDOW_POPUP);
        gtk_window_set_type_hint(GTK_WINDOW(s.popup), GDK_WINDOW_TYPE_HINT_TOOLTIP);
        gtk_window_set_decorated(GTK_WINDOW(s.popup), FALSE);
        gtk_window_set_accept_focus(GTK_WINDOW(s.popup), FALSE);
        s.area = gtk_drawing_area_new();
        g_signal_connect(s.area, "draw", G_CALLBACK(OnTagDraw), nullptr);
        gtk_container_add(GTK_CONTAINER(s.popup), s.area);
        g_signal_connect(s.popup, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer) {
                             T().popup = nullptr;
                             T().area = nullptr;
                         }),
                         nullptr);
    }
    int w = s.frame.right - s.frame.left, h = s.frame.bottom - s.frame.top;
    gtk_widget_set_size_request(s.area, w, h);
    gtk_window_resize(GTK_WINDOW(s.popup), w, h);
    gtk_window_move(GTK_WINDOW(s.popup), s.frame.left, s.frame.top);
    gtk_widget_show_all(s.popup);
    gtk_widget_queue_draw(s.area);
    if (!s.watch) s.watch = g_timeout_add(100, WatchTheMouse, nullptr);
}

}  // namespace

Rect PlaceHelpTag(const Rect& hot, HMTagDisplaySide side, int width, int height, const Rect& screen)
{
    enum { kBelow, kAbove, kLeft, kRight } where = kBelow;
    switch (side) {
    case kHMOutsideTopScriptAligned:
    case kHMOutsideTopLeftAligned:
    case kHMOutsideTopRightAligned: where = kAbove; break;
    case kHMOutsideLeftCenterAligned:
    case kHMOutsideLeftTopAligned:
    case kHMOutsideLeftBottomAligned: where = kLeft; break;
    case kHMOutsideRightCenterAligned:
    case kHMOutsideRightTopAligned:
    case kHMOutsideRightBottomAligned: where = kRight; break;
    default: where = kBelow; break;
    }
    auto place = [&](int w) {
        Rect r;
        switch (w) {
        case kAbove: r.top = hot.top - kTagGap - height; r.left = hot.left; break;
        case kLeft: r.top = (hot.top + hot.bottom - height) / 2; r.left = hot.left - kTagGap - width; break;
        case kRight: r.top = (hot.top + hot.bottom - height) / 2; r.left = hot.right + kTagGap; break;
        default: r.top = hot.bottom + kTagGap; r.left = hot.left; break;
        }
        if (side == kHMOutsideTopRightAligned || side == kHMOutsideBottomRightAligned) r.left = hot.right - width;
        r.bottom = r.top + height;
        r.right = r.left + width;
        return r;
    };
    auto fits = [&](const Rect& r) {
        return r.top >= screen.top && r.bottom <= screen.bottom && r.left >= screen.left && r.right <= screen.right;
    };
    auto shift = [&](const Rect& r) {
        int d = 0;
        if (r.right > screen.right) d += r.right - screen.right;
        if (r.left < screen.left) d += screen.left - r.left;
        if (r.bottom > screen.bottom) d += r.bottom - screen.bottom;
        if (r.top < screen.top) d += screen.top - r.top;
        return d;
    };
    Rect r = place(where);
    // Off screen on its side: the opposite side when the tag fits there, or needs less
    // moving to fit.
    if (!fits(r)) {
        int opposite = where == kBelow ? kAbove : where == kAbove ? kBelow : where == kLeft ? kRight : kLeft;
        Rect o = place(opposite);
        if (fits(o) || shift(o) < shift(r)) r = o;
    }
    // Then kept on screen.
    int dx = 0, dy = 0;
    if (r.right > screen.right) dx = screen.right - r.right;
    if (r.left + dx < screen.left) dx = screen.left - r.left;
    if (r.bottom > screen.bottom) dy = screen.bottom - r.bottom;
    if (r.top + dy < screen.top) dy = screen.top - r.top;
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
    return r;
}

OSStatus HMDisplayTag(const HMHelpContentRec* content)
{
    if (!content) return paramErr;
    std::string text = ContentText(content->content[kHMMinimumContentIndex]);
    // The extended text while the command key is held, when there is one.
    if (GetCurrentKeyModifiers() & cmdKey) {
        std::string extended = ContentText(content->content[kHMMaximumContentIndex]);
        if (!extended.empty()) text = std::move(extended);
    }
    if (text.empty()) return HMHideTag();
    // An open menu (a pop-up's, a contextual one) holds the toolkit's grab: a tag would be
    // drawn over its items.
    if (GtkWidget* grab = gtk_grab_get_current(); grab && GTK_IS_MENU_SHELL(grab)) return noErr;
    TagState& s = T();
    int width = 0, height = 0;
    MeasureTag(text, &width, &height);
    Rect screen{0, 0, 1200, 1600};
    GetAvailableWindowPositioningBounds(GetMainDevice(), &screen);
    s.text = std::move(text);
    s.frame = PlaceHelpTag(content->absHotRect, content->tagSide, width, height, screen);
    s.hot = content->absHotRect;
    const Point centre{static_cast<int32_t>((s.hot.top + s.hot.bottom) / 2),
                       static_cast<int32_t>((s.hot.left + s.hot.right) / 2)};
    s.owner = nullptr;
    FindWindow(centre, &s.owner);
    if (s.owner && GetWindowBounds(s.owner, kWindowContentRgn, &s.ownerBounds) != noErr) s.owner = nullptr;
    s.shownAt = PointerNow();
    s.shown = true;
    ShowPopup(s);
    return noErr;
}

OSStatus HMHideTag()
{
    TagState& s = T();
    s.shown = false;
    s.text.clear();
    s.owner = nullptr;
    if (s.watch) g_source_remove(s.watch);
    s.watch = 0;
    if (s.popup) gtk_widget_hide(s.popup);
    return noErr;
}

int GetDisplayedHelpTag(Rect* frame, std::string* text)
{
    TagState& s = T();
    if (!s.shown) return 0;
    if (frame) *frame = s.frame;
    if (text) *text = s.text;
    return 1;
}
