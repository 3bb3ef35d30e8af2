// Theme collections (the highlight colour), metrics and theme drawing.
#include "platform/appearance/Appearance.h"

#include "platform/core/System.h"
#include "platform/draw/Quartz.h"
#include "platform/draw/QuickDraw.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

// Stores tagged byte items in collections, answers control sizes from a fixed table, draws themed
// controls, and saves or sets a port's pen, colours and font. A drawing call gets a Cairo context
// from BeginThemeDrawing, draws through GTK style contexts or plain grey boxes, and hands the
// context back to EndThemeDrawing. The target is shared state: the context set with
// SetThemeDrawingContext, else the current port. Style contexts and rendered figures are cached
// for the run, so whatever changes a figure's look must be part of its cache key.
struct OpaqueCollection {
    struct Item {
        CollectionTag tag;
        int32_t id;
        std::vector<unsigned char> data;
    };
    uint32_t magic = 0x434F4C4C;  // 'COLL'
    std::vector<Item> items;
};

namespace {

OpaqueCollection* LiveCollection(Collection c)
{
    // Null and a wrong stamp both come out as null, so the public calls need just this one test.
    return (c && c->magic == 0x434F4C4C) ? c : nullptr;
}

// The platform's selection blue, for a theme that cannot be asked.
constexpr RGBColor kDefaultHighlight = {0x3535, 0x8484, 0xE4E4};

// Asks the theme for the background of a selected tree view row. The style context is built from a
// widget path alone, so no widget has to exist.
RGBColor ThemeHighlightColor()
{
    if (!PlatformHasDisplay()) return kDefaultHighlight;
    GtkWidgetPath* path = gtk_widget_path_new();
    gtk_widget_path_append_type(path, GTK_TYPE_TREE_VIEW);
    gtk_widget_path_iter_set_object_name(path, -1, "treeview");
    gtk_widget_path_iter_add_class(path, -1, "view");
    GtkStyleContext* ctx = gtk_style_context_new();
    gtk_style_context_set_path(ctx, path);
    gtk_widget_path_unref(path);
    gtk_style_context_set_state(ctx, GTK_STATE_FLAG_SELECTED);
    GdkRGBA* rgba = nullptr;
    gtk_style_context_get(ctx, GTK_STATE_FLAG_SELECTED, GTK_STYLE_PROPERTY_BACKGROUND_COLOR, &rgba, nullptr);
    RGBColor c = kDefaultHighlight;
    // A theme may leave the background colour fully transparent, for instance when it paints the
    // selection with an image; the default blue is kept then.
    if (rgba && rgba->alpha > 0) {
        // Widens 0..1 to 16 bits with rounding: 0.5 gives 32768 and 1.0 gives 65535. The clamp
        // comes first because a value above 1 would not fit in uint16_t.
        auto chan = [](double v) { return static_cast<uint16_t>(std::clamp(v, 0.0, 1.0) * 65535.0 + 0.5); };
        c = {chan(rgba->red), chan(rgba->green), chan(rgba->blue)};
    }
    // gtk_style_context_get hands out a copy of the colour, which is ours to free.
    if (rgba) gdk_rgba_free(rgba);
    g_object_unref(ctx);
    return c;
}

}  // namespace

// ---- Collections ---------------------------------------------------------------------------

Collection NewCollection()
{
    return new OpaqueCollection;
}

void DisposeCollection(Collection c)
{
    if (!LiveCollection(c)) return;
    c->magic = 0;
    delete c;
}

// Stores a copy of the bytes, so the caller keeps its buffer. An empty item may come with null
// data.
OSErr AddCollectionItem(Collection c, CollectionTag tag, int32_t id, int32_t itemSize, const void* itemData)
{
    if (!LiveCollection(c) || itemSize < 0 || (itemSize > 0 && !itemData)) return paramErr;
    auto bytes = static_cast<const unsigned char*>(itemData);
    std::vector<unsigned char> data(bytes, bytes + itemSize);
    for (auto& it : c->items) {
        // The same tag and id replace the data in place, so the item keeps its position among
        // those of its tag and the count does not grow.
        if (it.tag == tag && it.id == id) {
            it.data = std::move(data);
            return noErr;
        }
    }
    c->items.push_back({tag, id, std::move(data)});
    return noErr;
}

int32_t CountTaggedCollectionItems(Collection c, CollectionTag tag)
{
    if (!LiveCollection(c)) return 0;
    return static_cast<int32_t>(std::count_if(c->items.begin(), c->items.end(), [&](auto& it) { return it.tag == tag; }));
}

OSStatus GetTheme(Collection c)
{
    if (!LiveCollection(c)) return paramErr;
    RGBColor highlight = ThemeHighlightColor();
    // Stored under id 0, but GetTaggedCollectionItem goes by position, so it is item 1 of its tag
    // in a fresh collection. Calling GetTheme again refreshes that item rather than adding a
    // second.
    return AddCollectionItem(c, kThemeHighlightColorTag, 0, sizeof highlight, &highlight);
}

OSErr GetTaggedCollectionItem(Collection c, CollectionTag tag, int32_t whichItem, int32_t* itemSize, void* itemData)
{
    if (!LiveCollection(c)) return paramErr;
    int32_t n = 0;
    for (const auto& it : c->items) {
        // n goes up only for items with the right tag, so whichItem counts from 1 within the tag.
        // With tags A, B, A, item 2 of A is the third entry.
        if (it.tag != tag || ++n != whichItem) continue;
        auto size = static_cast<int32_t>(it.data.size());
        // With room for 4 bytes and an item of 6, 4 are copied and 6 is answered, so a caller can
        // ask for the size first. A negative size copies nothing, and neither does a null
        // itemSize, as the room is then unknown.
        if (itemData && itemSize) std::memcpy(itemData, it.data.data(), static_cast<size_t>(std::clamp(*itemSize, 0, size)));
        if (itemSize) *itemSize = size;
        return noErr;
    }
    // With n at 0 the tag is not there at all; otherwise whichItem was below 1 or past the last
    // one.
    return n == 0 ? collectionItemNotFoundErr : collectionIndexRangeErr;
}

// ---- Metrics ---------------------------------------------------------------------------------

OSStatus GetThemeMetric(ThemeMetric metric, int32_t* outMetric)
{
    // Indexed directly by the ThemeMetric value, so the entries must stay in the order of the
    // enum: kThemeMetricPushButtonHeight is 19 and reads the last entry of the second row, 20.
    static const int32_t kMetrics[] = {
        15, 11, 18, 18, 3, 1, 1, 4, 4, 0,      // 0 .. 9
        22, 12, 2, 0, 0, 17, 10, 21, 20, 20,   // 10 .. 19
        17, 14, 21, 14, 14, 13, 12, 22, 13, 7, // 20 .. 29
        20, 17, 16, 20, 17, 17, 14, 12, 3, 2,  // 30 .. 39
        1, 1, 20, 16, 7, 7, 1, 1, 14, 1,       // 40 .. 49
        13, 1, 16, 9, 20, 11, 10, 10, 13, 13,  // 50 .. 59
        15, 15, 15, 15, 6, 9, 17, 8, 2, 3,     // 60 .. 69
        14, 21,                                // 70 .. 71
    };
    if (!outMetric) return paramErr;
    // The metric is unsigned, so a negative number cast to it is large and ends here as well.
    if (metric >= std::size(kMetrics)) {
        *outMetric = 0;
        return themeInvalidMetricErr;
    }
    *outMetric = kMetrics[metric];
    return noErr;
}

// ---- Theme drawing ---------------------------------------------------------------------------

namespace {

// A borrowed pointer: it is neither retained nor released here, so whoever sets it must keep the
// context alive until it sets another or null.
CGContextRef gThemeContext = nullptr;

// The Cairo context theme drawing goes into (null when there is none), its state saved.
cairo_t* BeginThemeDrawing()
{
    cairo_t* cr = nullptr;
    if (gThemeContext) {
        cr = CGContextGetCairo(gThemeContext);
    } else {
        GrafPtr port = nullptr;
        GetPort(&port);
        if (port) cr = GetPortCairoContext(port);
    }
    // The save is matched by the restore in EndThemeDrawing. A null result saved nothing, and
    // callers answer paramErr for it.
    if (cr) cairo_save(cr);
    return cr;
}

// Must be reached once for each context BeginThemeDrawing returned, or colours and line widths set
// by the figure leak into the caller's later drawing.
void EndThemeDrawing(cairo_t* cr)
{
    if (cr) cairo_restore(cr);
}

struct Box {
    double x, y, w, h;
};

// Turns edges into origin and size: left 10 and right 110 give x 10 and w 100. An inverted
// rectangle gives a negative size, which PlainBox does not frame and RenderThemeFigure does not
// cache.
Box BoxOf(const Rect* r)
{
    return {static_cast<double>(r->left), static_cast<double>(r->top), static_cast<double>(r->right - r->left),
            static_cast<double>(r->bottom - r->top)};
}

// A style context for a chain of CSS nodes, e.g. {"checkbutton", "check"}, with a reference
// for the caller, who sets the state it draws in. Contexts are kept per chain and screen: a
// new one resolves the theme's style sheet afresh and loads its images again (a check
// mark is an SVG parsed at each load), which made every themed figure cost milliseconds.
GtkStyleContext* StyleFor(std::initializer_list<const char*> nodes, const char* cssClass = nullptr)
{
    // Kept for the whole run and never destroyed, so they stay reachable at exit.
    static auto& kept = *new std::map<std::string, GtkStyleContext*>;
    static GdkScreen* keptFor = nullptr;
    // Contexts of a screen that has gone stay reachable here and are never touched again.
    static auto& retired = *new std::vector<GtkStyleContext*>;
    GdkScreen* screen = gdk_screen_get_default();
    // Style contexts belong to a screen, so a change of the default screen empties the cache and
    // the chains are built anew for the new one.
    if (screen != keptFor) {
        for (auto& entry : kept) retired.push_back(entry.second);
        kept.clear();
        keptFor = screen;
    }
    std::string key;
    // The slash after each node keeps chains apart: {"checkbutton", "check"} becomes
    // "checkbutton/check/".
    for (const char* n : nodes) key.append(n).push_back('/');
    if (cssClass) key.append(".").append(cssClass);
    // A reference to the map's slot, so the context made below is stored by assigning to it.
    GtkStyleContext*& ctx = kept[key];
    if (!ctx) {
        GtkWidgetPath* path = gtk_widget_path_new();
        for (const char* n : nodes) {
            // The nodes have no widget type; the style sheet matches them by the object name set
            // next.
            gtk_widget_path_append_type(path, G_TYPE_NONE);
            gtk_widget_path_iter_set_object_name(path, -1, n);
        }
        // The class goes on the last node of the chain, the one being drawn.
        if (cssClass) gtk_widget_path_iter_add_class(path, -1, cssClass);
        ctx = gtk_style_context_new();
        gtk_style_context_set_path(ctx, path);
        gtk_widget_path_unref(path);
    }
    // The map keeps its own reference, and the caller unrefs this one. The context is shared, so
    // it still carries the state of its last user: set the state before each rendering.
    return GTK_STYLE_CONTEXT(g_object_ref(ctx));
}

// Maps a theme state to GTK's flags. Pressed adds the hover flag to the active one, as a button
// held down also has the pointer over it. The active state falls to the default, no flags.
GtkStateFlags FlagsOf(ThemeDrawState state)
{
    switch (state) {
    case kThemeStateInactive: return GTK_STATE_FLAG_BACKDROP;
    case kThemeStatePressed: return GtkStateFlags(GTK_STATE_FLAG_ACTIVE | GTK_STATE_FLAG_PRELIGHT);
    case kThemeStateUnavailable: return GTK_STATE_FLAG_INSENSITIVE;
    case kThemeStateUnavailableInactive: return GtkStateFlags(GTK_STATE_FLAG_INSENSITIVE | GTK_STATE_FLAG_BACKDROP);
    default: return GTK_STATE_FLAG_NORMAL;
    }
}

bool UseGtk()
{
    return PlatformHasDisplay() && gdk_screen_get_default() != nullptr;
}

// Headless figures: a filled, framed box in greys.
void PlainBox(cairo_t* cr, Box b, double fill, double frame)
{
    // A negative grey leaves that part out, which is how callers ask for a frame alone or a fill
    // alone.
    if (fill >= 0) {
        cairo_set_source_rgb(cr, fill, fill, fill);
        cairo_rectangle(cr, b.x, b.y, b.w, b.h);
        cairo_fill(cr);
    }
    if (frame >= 0 && b.w >= 1 && b.h >= 1) {
        cairo_set_source_rgb(cr, frame, frame, frame);
        cairo_set_line_width(cr, 1);
        // A line of width 1 is centred on its path, so the half pixel puts it on whole pixels: x
        // 10 and w 100 run from 10.5 to 109.5 and cover columns 10 to 109 sharply.
        cairo_rectangle(cr, b.x + 0.5, b.y + 0.5, b.w - 1, b.h - 1);
        cairo_stroke(cr);
    }
}

void RenderBoxWith(cairo_t* cr, GtkStyleContext* ctx, Box b, bool background, bool frame)
{
    // Background first, so that it does not cover the frame.
    if (background) gtk_render_background(ctx, cr, b.x, b.y, b.w, b.h);
    if (frame) gtk_render_frame(ctx, cr, b.x, b.y, b.w, b.h);
}

// Draws a themed figure of the box b through render(context, box). A figure of one kind,
// state and size looks alike wherever it lands, and GTK takes long to render one (a button
// is a stack of gradients and shadows): while the context draws at unit scale and whole
// pixels, each figure is rendered once into an image, with a margin for what it draws
// past its box, and painted from there. key names everything but the size that the figure
// depends on.
template <typename Render>
void RenderThemeFigure(cairo_t* cr, const std::string& key, Box b, Render render)
{
    constexpr int kMargin = 8;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // An image fits pixel for pixel only without scaling, rotation or fractions. The size limits
    // keep very large figures out of the cache; those are rendered directly each time.
    const bool plain = m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 && m.x0 == std::floor(m.x0) &&
                       m.y0 == std::floor(m.y0) && b.x == std::floor(b.x) && b.y == std::floor(b.y) &&
                       b.w == std::floor(b.w) && b.h == std::floor(b.h) && b.w > 0 && b.h > 0 && b.w <= 1024 && b.h <= 256;
    if (!plain) {
        render(cr, b);
        return;
    }
    // Never destroyed, so the images stay reachable at exit rather than leak at the map's end.
    static auto& kept = *new std::map<std::string, cairo_surface_t*>;
    // Emptied as a whole once it has grown past 512 figures. This must come before the slot is
    // taken below, or the reference would point into a cleared map.
    if (kept.size() > 512) {
        for (auto& entry : kept) cairo_surface_destroy(entry.second);
        kept.clear();
    }
    char size[64];
    // The screen's address is part of the key, so figures rendered for one screen are not used for
    // another.
    std::snprintf(size, sizeof size, "|%p|%dx%d", static_cast<void*>(gdk_screen_get_default()), static_cast<int>(b.w),
                  static_cast<int>(b.h));
    cairo_surface_t*& figure = kept[key + size];
    if (!figure) {
        figure = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(b.w) + 2 * kMargin,
                                            static_cast<int>(b.h) + 2 * kMargin);
        cairo_t* c = cairo_create(figure);
        // The box starts at the margin inside the image, which leaves 8 pixels on each side for
        // shadows and focus rings.
        render(c, Box{kMargin, kMargin, b.w, b.h});
        cairo_destroy(c);
    }
    // Shifted back by the margin: for a box at x 20 the image goes to 12, and its inner box, 8
    // further in, lands on 20.
    cairo_set_source_surface(cr, figure, b.x - kMargin, b.y - kMargin);
    cairo_paint(cr);
}

// Names chain, class and state, for example "button/.flat#0" for a flat button with no flags. The
// size is added by RenderThemeFigure.
std::string StyleKey(std::initializer_list<const char*> nodes, const char* cssClass, unsigned flags)
{
    std::string key;
    for (const char* n : nodes) key.append(n).push_back('/');
    if (cssClass) key.append(".").append(cssClass);
    return key + "#" + std::to_string(flags);
}

// The common path of the simple figures. The nodes and class choose the GTK look, while plainFill
// and plainFrame are the greys used without a display, where -1 stands for a part that is not
// drawn.
OSStatus DrawBox(const Rect* bounds, ThemeDrawState state, std::initializer_list<const char*> nodes, const char* cssClass,
                 bool background, bool frame, double plainFill, double plainFrame)
{
    if (!bounds) return paramErr;
    cairo_t* cr = BeginThemeDrawing();
    if (!cr) return paramErr;
    Box b = BoxOf(bounds);
    if (UseGtk()) {
        GtkStyleContext* ctx = StyleFor(nodes, cssClass);
        // "b" and "f" keep figures of one style apart when they differ in which parts are drawn,
        // such as a filled and an unfilled well.
        const std::string key = StyleKey(nodes, cssClass, FlagsOf(state)) + (background ? "b" : "") + (frame ? "f" : "");
        // The lambda runs only when there is no kept image to paint, so the state is set inside
        // it, right before rendering.
        RenderThemeFigure(cr, key, b, [&](cairo_t* c, Box at) {
            gtk_style_context_set_state(ctx, FlagsOf(state));
            RenderBoxWith(c, ctx, at, background, frame);
        });
        g_object_unref(ctx);
    } else {
        PlainBox(cr, b, background ? plainFill : -1, frame ? plainFrame : -1);
    }
    EndThemeDrawing(cr);
    return noErr;
}

}  // namespace

void SetThemeDrawingContext(CGContextRef context)
{
    gThemeContext = context;
}

CGContextRef GetThemeDrawingContext()
{
    return gThemeContext;
}

// Draws the final state and then calls the label procedure; the previous info and the erase
// procedure are not used. The check box and radio kinds draw an indicator, and the other kinds
// share the button look, with an arrow for pop-up and arrow buttons.
OSStatus DrawThemeButton(const Rect* bounds, ThemeButtonKind kind, const ThemeButtonDrawInfo* newInfo,
                         const ThemeButtonDrawInfo*, ThemeEraseUPP, ThemeButtonDrawUPP labelProc, URefCon userData)
{
    if (!bounds || !newInfo) return paramErr;
    cairo_t* cr = BeginThemeDrawing();
    if (!cr) return paramErr;
    Box b = BoxOf(bounds);
    bool check = kind == kThemeCheckBox || kind == kThemeSmallCheckBox || kind == kThemeMiniCheckBox;
    bool radio = kind == kThemeRadioButton || kind == kThemeSmallRadioButton || kind == kThemeMiniRadioButton;
    bool on = newInfo->value == kThemeButtonOn, mixed = newInfo->value == kThemeButtonMixed;
    if (UseGtk()) {
        GtkStyleContext* ctx = check   ? StyleFor({"checkbutton", "check"})
                               : radio ? StyleFor({"radiobutton", "radio"})
                                       : StyleFor({"button"}, (newInfo->adornment & kThemeAdornmentDefault)
                                                                  ? "default"
                                                                  : nullptr);
        unsigned flags = FlagsOf(newInfo->state);
        if (on) flags |= GTK_STATE_FLAG_CHECKED;
        if (mixed) flags |= GTK_STATE_FLAG_INCONSISTENT;
        if (newInfo->adornment & kThemeAdornmentFocus) flags |= GTK_STATE_FLAG_FOCUSED;
        const bool arrow = !check && !radio && (kind == kThemeArrowButton || kind == kThemePopupButton);
        const bool focus = (newInfo->adornment & kThemeAdornmentFocus) != 0;
        // Must name whatever the lambda below depends on, or one button would be painted with
        // another's image. Value and focus need no part of their own, because they are in the
        // flags.
        const std::string key = std::string(check ? "check" : radio ? "radio" : arrow ? "arrow" : "button") +
                                ((newInfo->adornment & kThemeAdornmentDefault) ? ".default" : "") + "#" +
                                std::to_string(flags);
        RenderThemeFigure(cr, key, b, [&](cairo_t* c, Box at) {
            gtk_style_context_set_state(ctx, GtkStateFlags(flags));
            if (check || radio) {
                // The indicator alone, square, at the left of the bounds.
                double s = std::min(at.w, at.h);
                // Centred vertically: bounds of 10 by 20 give a square of 10, placed 5 below the
                // top.
                Box ind{at.x, at.y + (at.h - s) / 2, s, s};
                RenderBoxWith(c, ctx, ind, true, true);
                if (check) gtk_render_check(ctx, c, ind.x, ind.y, ind.w, ind.h);
                else gtk_render_option(ctx, c, ind.x, ind.y, ind.w, ind.h);
            } else {
                RenderBoxWith(c, ctx, at, true, true);
                if (arrow) {
                    // Half the height, at most 8. In a button of 100 by 20 the arrow is 8 wide and
                    // starts at x 88, leaving 4 at the right; the angle G_PI points it down.
                    double s = std::min(at.h, 16.0) * 0.5;
                    gtk_render_arrow(ctx, c, G_PI, at.x + at.w - s - 4, at.y + (at.h - s) / 2, s);
                }
            }
            if (focus) gtk_render_focus(ctx, c, at.x, at.y, at.w, at.h);
        });
        g_object_unref(ctx);
    } else {
        double fill = newInfo->state == kThemeStatePressed ? 0.75 : 0.93;
        if (check || radio) {
            double s = std::min(b.w, b.h);
            Box ind{b.x, b.y + (b.h - s) / 2, s, s};
            PlainBox(cr, ind, 1.0, 0.4);
            if (on || mixed) {
                cairo_set_source_rgb(cr, 0, 0, 0);
                // With s at 16, on is a square of 8 set in by 4, and mixed is a bar 8 wide and 1.6
                // high near the middle.
                cairo_rectangle(cr, ind.x + s / 4, ind.y + (mixed ? s * 0.45 : s / 4), s / 2, mixed ? s * 0.1 : s / 2);
                cairo_fill(cr);
            }
        } else {
            PlainBox(cr, b, fill, (newInfo->adornment & kThemeAdornmentDefault) ? 0.0 : 0.5);
        }
    }
    // Restored before the label procedure runs, so the label is drawn with the caller's own Cairo
    // state and not with what the button left behind.
    EndThemeDrawing(cr);
    if (labelProc) {
        // The label sits inside the frame, left of the arrow of a pop-up or arrow button.
        const bool arrow = kind == kThemeArrowButton || kind == kThemePopupButton;
        // Bounds from 100 to 200 give a label from 106 to 194, or to 180 when an arrow needs the
        // room.
        const Rect label = {bounds->top, static_cast<int16_t>(bounds->left + 6), bounds->bottom,
                            static_cast<int16_t>(bounds->right - (arrow ? 20 : 6))};
        // The pointer arrives untyped, so it must really be a ThemeButtonDrawProcPtr. Depth and
        // colour are fixed at 32 bits and true.
        reinterpret_cast<ThemeButtonDrawProcPtr>(labelProc)(&label, kind, newInfo, userData, 32, true);
    }
    return noErr;
}

OSStatus DrawThemePlacard(const Rect* bounds, ThemeDrawState state)
{
    return DrawBox(bounds, state, {"button"}, "flat", true, true, 0.9, 0.6);
}

// Without fillCenter only the frame is drawn, and what is already inside stays.
OSStatus DrawThemeGenericWell(const Rect* bounds, ThemeDrawState state, Boolean fillCenter)
{
    return DrawBox(bounds, state, {"frame", "border"}, nullptr, fillCenter != 0, true, 1.0, 0.5);
}

OSStatus DrawThemeFocusRect(const Rect* bounds, Boolean hasFocus)
{
    if (!bounds) return paramErr;
    if (!hasFocus) return noErr;  // nothing to take away: the callers redraw what was under it
    cairo_t* cr = BeginThemeDrawing();
    if (!cr) return paramErr;
    Box b = BoxOf(bounds);
    if (UseGtk()) {
        GtkStyleContext* ctx = StyleFor({"entry"});
        gtk_style_context_set_state(ctx, GTK_STATE_FLAG_FOCUSED);
        gtk_render_focus(ctx, cr, b.x - 2, b.y - 2, b.w + 4, b.h + 4);
        g_object_unref(ctx);
        // Themes that draw focus as a colour of the entry show nothing above: ring it too.
        RGBColor h = ThemeHighlightColor();
        cairo_set_source_rgba(cr, h.red / 65535.0, h.green / 65535.0, h.blue / 65535.0, 0.8);
    } else {
        cairo_set_source_rgba(cr, kDefaultHighlight.red / 65535.0, kDefaultHighlight.green / 65535.0,
                              kDefaultHighlight.blue / 65535.0, 0.8);
    }
    cairo_set_line_width(cr, 2);
    // The line is 2 wide and centred 1 outside the bounds. For a left edge at 10 it covers 8 to
    // 10, so the ring touches the control without covering its content.
    cairo_rectangle(cr, b.x - 1, b.y - 1, b.w + 2, b.h + 2);
    cairo_stroke(cr);
    EndThemeDrawing(cr);
    return noErr;
}

OSStatus DrawThemeEditTextFrame(const Rect* bounds, ThemeDrawState state)
{
    // The frame lies just outside the bounds, as the text inside it is drawn by the caller.
    if (!bounds) return paramErr;
    Rect outer{bounds->top - 1, bounds->left - 1, bounds->bottom + 1, bounds->right + 1};
    // Background off, so text already drawn inside is not painted over.
    return DrawBox(&outer, state, {"entry"}, nullptr, false, true, -1, 0.45);
}

OSStatus DrawThemePrimaryGroup(const Rect* bounds, ThemeDrawState state)
{
    return DrawBox(bounds, state, {"frame", "border"}, nullptr, false, true, -1, 0.6);
}

OSStatus DrawThemeSeparator(const Rect* bounds, ThemeDrawState state)
{
    if (!bounds) return paramErr;
    // A line along the longer side, through the middle of the bounds.
    Rect line = *bounds;
    // A square counts as horizontal. Bounds from top 10 to bottom 20 give a line from 15 to 16.
    if (bounds->right - bounds->left >= bounds->bottom - bounds->top) {
        line.top = (bounds->top + bounds->bottom) / 2;
        line.bottom = line.top + 1;
    } else {
        line.left = (bounds->left + bounds->right) / 2;
        line.right = line.left + 1;
    }
    return DrawBox(&line, state, {"separator"}, nullptr, true, false, 0.6, -1);
}

// Direction and label procedure are not used, so a tab looks the same on each side and the caller
// draws its title.
OSStatus DrawThemeTab(const Rect* bounds, ThemeTabStyle style, ThemeTabDirection, void*, URefCon)
{
    bool front = style == kThemeTabFront || style == kThemeTabFrontInactive || style == kThemeTabFrontUnavailable;
    ThemeDrawState state = kThemeStateActive;
    // Each style matches at most one of these three tests, so their order does not matter; the
    // styles left over stay active.
    if (style == kThemeTabNonFrontInactive || style == kThemeTabFrontInactive) state = kThemeStateInactive;
    if (style == kThemeTabNonFrontUnavailable || style == kThemeTabFrontUnavailable) state = kThemeStateUnavailable;
    if (style == kThemeTabNonFrontPressed) state = kThemeStatePressed;
    if (!bounds) return paramErr;
    cairo_t* cr = BeginThemeDrawing();
    if (!cr) return paramErr;
    Box b = BoxOf(bounds);
    if (UseGtk()) {
        GtkStyleContext* ctx = StyleFor({"notebook", "header", "tabs", "tab"});
        unsigned flags = FlagsOf(state);
        // GTK themes mark the current tab with the checked state, so this is what sets the front
        // tab apart.
        if (front) flags |= GTK_STATE_FLAG_CHECKED;
        gtk_style_context_set_state(ctx, GtkStateFlags(flags));
        RenderBoxWith(cr, ctx, b, true, true);
        g_object_unref(ctx);
    } else {
        PlainBox(cr, b, front ? 1.0 : 0.85, 0.5);
    }
    EndThemeDrawing(cr);
    return noErr;
}

OSStatus DrawThemeTabPane(const Rect* bounds, ThemeDrawState state)
{
    return DrawBox(bounds, state, {"notebook"}, "frame", true, true, 0.97, 0.6);
}

OSStatus DrawThemeWindowHeader(const Rect* bounds, ThemeDrawState state)
{
    return DrawBox(bounds, state, {"headerbar"}, "titlebar", true, true, 0.91, 0.7);
}

// ---- Theme pen and drawing state -------------------------------------------------------------

OSStatus SetThemePen(ThemeBrush brush, int16_t depth, Boolean isColorDevice)
{
    RGBColor color;
    OSStatus status = GetThemeBrushAsColor(brush, depth, isColorDevice, &color);
    // Leaves before the port is touched, so on failure the old pen and colour stay.
    if (status != noErr) return status;
    Pattern solid;
    // A black pattern paints every pixel of the pen in the foreground colour, so any pattern left
    // in the pen cannot break up the lines.
    PenPat(GetQDGlobalsBlack(&solid));
    RGBForeColor(&color);
    return noErr;
}

// A snapshot of a port's settings on the heap. The caller owns it from GetThemeDrawingState until
// it is disposed of, by either of the two calls that do so.
struct OpaqueThemeDrawingState {
    uint32_t magic = 0x54445354;  // 'TDST'
    PortDrawingState port;
};

OSStatus GetThemeDrawingState(ThemeDrawingState* state)
{
    if (!state) return paramErr;
    auto* saved = new OpaqueThemeDrawingState;
    GetPortDrawingState(&saved->port);
    *state = saved;
    return noErr;
}

OSStatus SetThemeDrawingState(ThemeDrawingState state, Boolean disposeNow)
{
    if (!state || state->magic != 0x54445354) return paramErr;
    // Restored before the disposal, which frees the settings being read here. They go into the
    // port that is current now, so a caller that switched ports must switch back first.
    SetPortDrawingState(&state->port);
    if (disposeNow) DisposeThemeDrawingState(state);
    return noErr;
}

OSStatus DisposeThemeDrawingState(ThemeDrawingState state)
{
    if (!state || state->magic != 0x54445354) return paramErr;
    state->magic = 0;
    delete state;
    return noErr;
}

OSStatus SetThemeBackground(ThemeBrush brush, int16_t depth, Boolean isColorDevice)
{
    RGBColor color{};
    OSStatus status = GetThemeBrushAsColor(brush, depth, isColorDevice, &color);
    if (status != noErr) return status;
    // Sets the colour only and paints nothing; on a failed lookup the port keeps its old
    // background colour.
    RGBBackColor(&color);
    return noErr;
}

OSStatus UseThemeFont(ThemeFontID fontID, ScriptCode script)
{
    Str255 name{};
    int16_t size = 0;
    Style style = 0;
    OSStatus status = GetThemeFont(fontID, script, name, &size, &style);
    if (status != noErr) return status;
    int16_t family = 0;
    // The theme gives the family by name, while TextFont takes a number. The port is changed only
    // after the theme font was found, so an error leaves its text settings whole.
    GetFNum(name, &family);
    TextFont(family);
    TextSize(size);
    TextFace(style);
    return noErr;
}
