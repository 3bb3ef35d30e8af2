// The font registry, QuickDraw text and theme text over Pango at 72 dpi.
#include "platform/draw/DrawInternal.h"
#include "platform/draw/QuartzInternal.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/KeptMeasures.h"
#include "platform/draw/KeptThemeTexts.h"
#include "platform/core/TextConversion.h"

#include <gdk/gdk.h>
#include <gtk/gtk.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

using namespace draw_internal;

namespace {

// The document font names the fontconfig file maps onto installed families.
const char* const kMappedNames[] = {"Helvetica", "Lucida Grande", "Geneva", "Monaco", "Times", "Courier", "Symbol"};

std::vector<std::string>& Registry() {
    static std::vector<std::string> names;
    if (names.empty()) {
        names.push_back("Lucida Grande");  // 0: system
        names.push_back("Geneva");         // 1: application
        std::vector<std::string> listed;
        PangoFontFamily** families = nullptr;
        int count = 0;
        pango_font_map_list_families(pango_cairo_font_map_get_default(), &families, &count);
        for (int i = 0; i < count; ++i) listed.push_back(pango_font_family_get_name(families[i]));
        g_free(families);
        for (const char* n : kMappedNames) listed.push_back(n);
        std::sort(listed.begin(), listed.end());
        listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
        names.insert(names.end(), listed.begin(), listed.end());
    }
    return names;
}

// Every text is measured and drawn with unhinted advances, so that it lays out alike on
// the screen, in print and in PDF, and with the font's own full hinting of its outlines: the
// light hinting most systems ask for by default, with those advances, snaps away horizontal
// strokes of small text (at 10 px the bar of a "T" and the top of a "5" vanish, so that a
// column named "Temp" reads "lemp" and "Var5" reads "Varb").
void UseTheTextFontOptions(cairo_font_options_t* options) {
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
}

// The options of UseTheTextFontOptions, made once.
const cairo_font_options_t* TheTextFontOptions() {
    static cairo_font_options_t* options = [] {
        cairo_font_options_t* made = cairo_font_options_create();
        UseTheTextFontOptions(made);
        return made;
    }();
    return options;
}

// A context of the default font map at 72 dpi.
PangoContext* NewContextAt72() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_cairo_context_set_resolution(context, 72);
    return context;
}

PangoContext* MeasureContext() {
    static PangoContext* context = [] {
        PangoContext* made = NewContextAt72();
        pango_cairo_context_set_font_options(made, TheTextFontOptions());
        return made;
    }();
    return context;
}

// The context of the layouts drawn and let go at once, set for each from its cairo context
// as a context made for it would be: making a context for every drawn text (its options,
// its matrix, its hold on the font map) took about ten allocations a text. Drawing happens
// on the main thread only.
PangoContext* PassingContext() {
    static PangoContext* context = NewContextAt72();
    return context;
}

bool gDescriptionCache = true;

PangoFontDescription* Description(const std::string& family, int face, double size) {
    // Descriptions are cached by family, face and size: text is measured far more often than fonts change.
    static std::map<std::tuple<std::string, int, double>, PangoFontDescription*> cache;
    static PangoFontDescription* uncached = nullptr;
    if (!gDescriptionCache && uncached) {
        pango_font_description_free(uncached);
        uncached = nullptr;
    }
    auto key = std::make_tuple(family, face, size);
    auto it = cache.find(key);
    if (gDescriptionCache && it != cache.end()) return it->second;
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, family.c_str());
    pango_font_description_set_absolute_size(d, std::max(1.0, size) * PANGO_SCALE);
    if (face & bold) pango_font_description_set_weight(d, PANGO_WEIGHT_BOLD);
    if (face & italic) pango_font_description_set_style(d, PANGO_STYLE_ITALIC);
    if (face & condense) pango_font_description_set_stretch(d, PANGO_STRETCH_CONDENSED);
    if (face & extend) pango_font_description_set_stretch(d, PANGO_STRETCH_EXPANDED);
    if (!gDescriptionCache) {
        uncached = d;  // freed at the next call; layouts copy what they are given
        return d;
    }
    if (cache.size() > 256) {
        for (auto& e : cache) pango_font_description_free(e.second);
        cache.clear();
    }
    cache.emplace(key, d);
    return d;
}

std::string PascalNameToUTF8(ConstStr255Param s) {
    if (!s) return std::string();
    return TextFromQuickDrawBytes(s + 1, s[0]);
}

void UTF8ToPascal(const std::string& utf8, Str255 out) {
    // Cut at a character boundary within 255 bytes.
    size_t n = UTF8CutLength(utf8, 255);
    out[0] = (unsigned char)n;
    std::memcpy(out + 1, utf8.data(), n);
}

std::string PortFamily(GrafPtr port) { return FontFamilyNameForNumber(port->txFont); }
double PortSize(GrafPtr port) { return port->txSize > 0 ? port->txSize : 12; }

int LayoutWidth(PangoLayout* layout) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return (int)std::lround((double)logical.width / PANGO_SCALE);
}

// The widths of short texts in a port's font, kept by font number, face, size and text: a
// label is measured as it is placed and again as it is drawn (the pen moves on by its
// width), each a Pango layout of its own. A fixed table, a new width taking its slot.
constexpr size_t kKeptWidthBytes = 64, kKeptWidthSlots = 512;

struct WidthKey {
    int32_t font;
    int32_t face;
    double size;
    uint32_t bytes;
    char text[kKeptWidthBytes];
};

KeptMeasures<WidthKey, int, kKeptWidthSlots>& TheKeptWidths() {
    static auto* kept = new KeptMeasures<WidthKey, int, kKeptWidthSlots>();
    return *kept;
}

// The logical width of the text in the port's font, as a measuring layout gives it.
int PortTextWidth(GrafPtr port, const std::string& text) {
    WidthKey key;
    const bool keyed = gDescriptionCache && text.size() <= kKeptWidthBytes;
    if (keyed) {
        std::memset(&key, 0, sizeof key);
        key.font = port->txFont;
        key.face = port->txFace;
        key.size = PortSize(port);
        key.bytes = (uint32_t)text.size();
        std::memcpy(key.text, text.data(), text.size());
        int width = 0;
        if (TheKeptWidths().Find(key, &width)) return width;
    }
    PangoLayout* layout = draw_internal::MakeTextLayout(nullptr, PortFamily(port), port->txFace, PortSize(port), text);
    const int width = LayoutWidth(layout);
    g_object_unref(layout);
    if (keyed) TheKeptWidths().Keep(key, width);
    return width;
}

}  // namespace

namespace draw_internal {
PangoLayout* MakeTextLayout(cairo_t* cr, const std::string& family, int face, double size, const std::string& utf8, bool passing) {
    PangoLayout* layout;
    // The shared context serves while no layout made on it is held (its own reference the
    // only one), so that no layout still in use sees another's options or matrix.
    PangoContext* shared = cr && passing ? PassingContext() : nullptr;
    if (shared && G_OBJECT(shared)->ref_count == 1) {
        pango_cairo_context_set_font_options(shared, TheTextFontOptions());
        pango_cairo_update_context(cr, shared);
        layout = pango_layout_new(shared);
    } else if (cr) {
        layout = pango_cairo_create_layout(cr);
        PangoContext* context = pango_layout_get_context(layout);
        pango_cairo_context_set_resolution(context, 72);
        pango_cairo_context_set_font_options(context, TheTextFontOptions());
        pango_layout_context_changed(layout);
    } else {
        layout = pango_layout_new(MeasureContext());
    }
    pango_layout_set_font_description(layout, Description(family, face, size));
    if (face & underline) {
        PangoAttrList* attrs = pango_attr_list_new();
        pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }
    pango_layout_set_text(layout, utf8.data(), (int)utf8.size());
    return layout;
}
bool TextCachesEnabled() { return gDescriptionCache; }
}  // namespace draw_internal

// ---------------------------------------------------------------------------------------
// Registry

std::string FontFamilyNameForNumber(int16_t familyID) {
    std::vector<std::string>& r = Registry();
    if (familyID < 0 || (size_t)familyID >= r.size()) return r[0];
    return r[(size_t)familyID];
}

int16_t FontNumberForFamilyName(const char* name) {
    if (!name) return -1;
    std::vector<std::string>& r = Registry();
    // Slots 0 and 1 are the system and application fonts; a family listed under its own
    // number answers that number, as it does on the Mac, so that its font ID is never 0
    // (which text layout reads as "no font").
    for (size_t i = 2; i < r.size(); ++i)
        if (g_ascii_strcasecmp(r[i].c_str(), name) == 0) return (int16_t)i;
    for (size_t i = 0; i < 2 && i < r.size(); ++i)
        if (g_ascii_strcasecmp(r[i].c_str(), name) == 0) return (int16_t)i;
    return -1;
}

int FontRegistryCount() { return (int)Registry().size(); }

void SetFontDescriptionCacheEnabled(bool enabled) { gDescriptionCache = enabled; }
bool FontDescriptionCacheEnabled() { return gDescriptionCache; }

namespace {

// The last family names looked up, by their bytes: every drawn text looks its family up by
// name (its own, then the fallback's), and each lookup converted the name and compared it
// with every registered family's. The registry never changes once it is made.
constexpr size_t kKeptFamilyNames = 8;

struct KeptFamilyName {
    bool valid;
    int16_t number;
    unsigned char name[256];
};

struct KeptFamilyNames {
    KeptFamilyName kept[kKeptFamilyNames];
    size_t next;
};

thread_local KeptFamilyNames keptFamilyNames;

// The number of the family a Pascal name names, -1 when none is registered.
int16_t FamilyNumberOfPascalName(ConstStr255Param name) {
    if (!name || !gDescriptionCache) return FontNumberForFamilyName(PascalNameToUTF8(name).c_str());
    const size_t bytes = (size_t)name[0] + 1;
    KeptFamilyNames& all = keptFamilyNames;
    for (const KeptFamilyName& k : all.kept)
        if (k.valid && std::memcmp(k.name, name, bytes) == 0) return k.number;
    const int16_t n = FontNumberForFamilyName(PascalNameToUTF8(name).c_str());
    KeptFamilyName& k = all.kept[all.next];
    all.next = (all.next + 1) % kKeptFamilyNames;
    std::memcpy(k.name, name, bytes);
    k.number = n;
    k.valid = true;
    return n;
}

}  // namespace

void GetFNum(ConstStr255Param name, int16_t* familyID) {
    if (!familyID) return;
    int16_t n = FamilyNumberOfPascalName(name);
    *familyID = n < 0 ? 0 : n;
}

void GetFontName(int16_t familyID, Str255 name) {
    if (!name) return;
    std::vector<std::string>& r = Registry();
    if (familyID < 0 || (size_t)familyID >= r.size()) {
        name[0] = 0;
        return;
    }
    UTF8ToPascal(r[(size_t)familyID], name);
}

FMFontFamily FMGetFontFamilyFromName(ConstStr255Param name) {
    int16_t n = FamilyNumberOfPascalName(name);
    return n < 0 ? (FMFontFamily)kInvalidFontFamily : n;
}

OSStatus FMGetFontFamilyName(FMFontFamily family, Str255 name) {
    std::vector<std::string>& r = Registry();
    if (!name) return paramErr;
    if (family < 0 || (size_t)family >= r.size()) {
        name[0] = 0;
        return kFMInvalidFontFamilyErr;
    }
    UTF8ToPascal(r[(size_t)family], name);
    return noErr;
}

// ---------------------------------------------------------------------------------------
// QuickDraw text

void TextFont(int16_t family) { CurrentPort()->txFont = family; }
void TextFace(Style face) { CurrentPort()->txFace = face; }
void TextSize(int16_t size) { CurrentPort()->txSize = size; }
void TextMode(int16_t mode) { CurrentPort()->txMode = mode; }

static void DrawUTF8(const std::string& text) {
    GrafPtr port = CurrentPort();
    if (text.empty()) return;
    const int width = PortTextWidth(port, text);
    if (!RecordingRegion()) {
        cairo_t* cr = PortContext(port);
        FlushPortBatch(port);
        CountPictureOp(port, kCountText);
        PangoLayout* layout = MakeTextLayout(cr, PortFamily(port), port->txFace, PortSize(port), text, true);
        cairo_save(cr);
        SetSourceColor(cr, port->foreColor, port->depth);
        double baseline = (double)pango_layout_get_baseline(layout) / PANGO_SCALE;
        cairo_move_to(cr, port->pen.pnLoc.h, port->pen.pnLoc.v - baseline);
        pango_cairo_show_layout(cr, layout);
        cairo_restore(cr);
        g_object_unref(layout);
        double args[2] = {(double)port->pen.pnLoc.h, (double)port->pen.pnLoc.v};
        double fill[4] = {Channel(port->foreColor.red), Channel(port->foreColor.green), Channel(port->foreColor.blue), 1};
        DRAW_TRACE("DrawString", args, 2, fill, nullptr, 1, 0);
    }
    port->pen.pnLoc.h += width;
}

void DrawString(ConstStr255Param text) {
    if (text) DrawUTF8(TextFromQuickDrawBytes(text + 1, text[0]));
}

void DrawText(const void* textBuffer, int16_t firstByte, int16_t byteCount) {
    if (!textBuffer || firstByte < 0 || byteCount <= 0) return;
    DrawUTF8(TextFromQuickDrawBytes((const unsigned char*)textBuffer + firstByte, (size_t)byteCount));
}

void DrawChar(int16_t character) {
    unsigned char c = (unsigned char)character;
    DrawUTF8(TextFromQuickDrawBytes(&c, 1));
}

static int16_t MeasureUTF8(const std::string& text) {
    if (text.empty()) return 0;
    return (int16_t)std::min(PortTextWidth(CurrentPort(), text), 32767);
}

int16_t StringWidth(ConstStr255Param text) { return text ? MeasureUTF8(TextFromQuickDrawBytes(text + 1, text[0])) : 0; }

int16_t TextWidth(const void* textBuffer, int16_t firstByte, int16_t byteCount) {
    if (!textBuffer || firstByte < 0 || byteCount <= 0) return 0;
    return MeasureUTF8(TextFromQuickDrawBytes((const unsigned char*)textBuffer + firstByte, (size_t)byteCount));
}

int16_t CharWidth(int16_t character) {
    unsigned char c = (unsigned char)character;
    return MeasureUTF8(TextFromQuickDrawBytes(&c, 1));
}

void GetFontInfo(FontInfo* info) {
    if (!info) return;
    GrafPtr port = CurrentPort();
    // A font's metrics are kept by font number, face and size: Pango loads the font and
    // shapes a sample text for every metrics request, and labels ask for them one by one
    // (a rotated label's image is sized from them each time it is drawn).
    static std::map<std::tuple<int16_t, int16_t, double>, FontInfo> kept;
    const auto key = std::make_tuple(port->txFont, (int16_t)port->txFace, PortSize(port));
    if (gDescriptionCache) {
        auto it = kept.find(key);
        if (it != kept.end()) {
            *info = it->second;
            return;
        }
    }
    PangoFontDescription* d = Description(PortFamily(port), port->txFace, PortSize(port));
    PangoFontMetrics* m = pango_context_get_metrics(MeasureContext(), d, nullptr);
    int ascent = (int)std::ceil((double)pango_font_metrics_get_ascent(m) / PANGO_SCALE);
    int descent = (int)std::ceil((double)pango_font_metrics_get_descent(m) / PANGO_SCALE);
    int height = (int)std::ceil((double)pango_font_metrics_get_height(m) / PANGO_SCALE);
    pango_font_metrics_unref(m);
    info->ascent = (int16_t)ascent;
    info->descent = (int16_t)descent;
    info->leading = (int16_t)std::max(0, height - ascent - descent);
    info->widMax = MeasureUTF8("W");
    if (!gDescriptionCache) return;
    if (kept.size() > 256) kept.clear();
    kept.emplace(key, *info);
}

// ---------------------------------------------------------------------------------------
// Theme text

namespace {
std::string SystemFamily() {
    // The desktop's font when a display is open, the mapped system family otherwise.
    static std::string family;
    if (!family.empty()) return family;
    family = "Lucida Grande";
    if (gdk_display_get_default()) {
        GtkSettings* settings = gtk_settings_get_default();
        gchar* name = nullptr;
        if (settings) g_object_get(settings, "gtk-font-name", &name, nullptr);
        if (name) {
            PangoFontDescription* d = pango_font_description_from_string(name);
            const char* f = pango_font_description_get_family(d);
            if (f && *f) family = f;
            pango_font_description_free(d);
            g_free(name);
        }
    }
    return family;
}

void ThemeFontSpec(ThemeFontID id, std::string* family, double* size, int* face) {
    *family = SystemFamily();
    *face = 0;
    switch (id) {
        case kThemeSmallSystemFont: *size = 11; break;
        case kThemeSmallEmphasizedSystemFont: *size = 11; *face = bold; break;
        case kThemeViewsFont: *size = 12; break;
        case kThemeApplicationFont: *size = 12; break;
        case kThemeLabelFont: *size = 10; break;
        default: *size = 13; break;
    }
}

std::string CFText(CFStringRef s) { return s ? s->utf8 : std::string(); }
}  // namespace

OSStatus GetThemeFont(ThemeFontID fontID, ScriptCode, Str255 outFontName, int16_t* outFontSize, Style* outStyle) {
    std::string family;
    double size;
    int face;
    ThemeFontSpec(fontID, &family, &size, &face);
    if (outFontName) UTF8ToPascal(family, outFontName);
    if (outFontSize) *outFontSize = (int16_t)size;
    if (outStyle) *outStyle = (Style)face;
    return noErr;
}

// Theme texts come back again and again with the same words, font and box (cell contents
// at every redraw of a grid, row numbers on placards), and laying one out costs far more
// than drawing it: laid-out texts and measures are kept, for a bounded number of texts. A
// kept layout is brought up to date when the context it is drawn into has another
// transformation or surface than the last time.
namespace {

// A theme font's family, size and face follow from its ID alone, so the ID stands for them.
// One entry per text and font holds its measures and layouts: the measure and the drawing
// of a cell text look up the same entry, which the second finds at hand.
struct ThemeTextKey {
    ThemeFontID font;
    std::string text;
};

// What a lookup brings: the text as the caller holds it, not copied.
struct ThemeTextProbe {
    ThemeFontID font;
    std::string_view text;
};

// Looked up twice for every cell of a grid at every redraw: hashed, not ordered.
struct ThemeTextKeyHash {
    using is_transparent = void;
    size_t operator()(const ThemeTextProbe& k) const {
        return std::hash<std::string_view>()(k.text) ^ (static_cast<size_t>(k.font) * 0x9E3779B97F4A7C15ull);
    }
    size_t operator()(const ThemeTextKey& k) const { return (*this)(ThemeTextProbe{k.font, k.text}); }
};

struct ThemeTextKeyEqual {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
        return a.font == b.font && std::string_view(a.text) == std::string_view(b.text);
    }
};

constexpr size_t kKeptThemeTexts = 4096;

ThemeTextProbe ThemeTextProbeFor(CFStringRef text, ThemeFontID fontID) {
    return ThemeTextProbe{fontID, std::string_view(text->utf8)};
}

// A kept layout with what it was last brought up to date for: bringing it up to date again
// for the same transformation and kind of surface changes nothing but still makes Pango
// lay the text out again (the context's matrix is set anew), which is most of a redraw.
struct KeptThemeLayout {
    PangoLayout* layout;
    cairo_matrix_t matrix;
    cairo_surface_t* target;
    cairo_surface_type_t targetType;
    // The layout's glyphs as Pango's renderer hands them to Cairo, for a plain one-line
    // text: drawn again without the renderer's walk over lines, runs and attributes. Null
    // when the text needs the renderer (attributes, several lines, glyphs it draws itself).
    struct Glyphs* glyphs = nullptr;
};

// One run's font and glyphs, positions in Pango units from the layout's origin, as the
// renderer computes them (x: the line's start plus the run's offset; dx: the glyph's place
// in the run plus its offset).
struct GlyphRun {
    cairo_scaled_font_t* font;
    int x, y;
    std::vector<std::pair<unsigned long, int>> glyphs;  // index, dx
};
struct Glyphs {
    std::vector<GlyphRun> runs;
    ~Glyphs() {
        for (GlyphRun& run : runs) cairo_scaled_font_destroy(run.font);
    }
};

// The glyphs of a layout Pango would draw as plain glyphs, or null.
Glyphs* PlainGlyphsOf(PangoLayout* layout) {
    if (pango_layout_get_line_count(layout) != 1 || pango_layout_get_attributes(layout)) return nullptr;
    auto made = std::make_unique<Glyphs>();
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    PangoRectangle line;
    pango_layout_iter_get_line_extents(iter, nullptr, &line);
    const int baseline = pango_layout_iter_get_baseline(iter);
    PangoLayoutLine* only = pango_layout_iter_get_line_readonly(iter);
    pango_layout_iter_free(iter);
    int offset = 0;
    for (GSList* l = only ? only->runs : nullptr; l; l = l->next) {
        const PangoGlyphItem* run = static_cast<const PangoGlyphItem*>(l->data);
        if (run->y_offset || run->start_x_offset || run->end_x_offset || !run->item || !run->item->analysis.font ||
            !PANGO_IS_CAIRO_FONT(run->item->analysis.font))
            return nullptr;
        cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(run->item->analysis.font));
        if (!font || cairo_scaled_font_status(font) != CAIRO_STATUS_SUCCESS) return nullptr;
        GlyphRun out{cairo_scaled_font_reference(font), line.x + offset, baseline, {}};
        int position = 0;
        for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& g = run->glyphs->glyphs[i];
            if (g.geometry.y_offset || (g.glyph & PANGO_GLYPH_UNKNOWN_FLAG)) {
                made->runs.push_back(out);
                return nullptr;
            }
            if (g.glyph != PANGO_GLYPH_EMPTY) out.glyphs.emplace_back(g.glyph, position + g.geometry.x_offset);
            position += g.geometry.width;
        }
        made->runs.push_back(out);
        offset += pango_glyph_string_get_width(run->glyphs);
    }
    return made.release();
}

// Draws kept glyphs at the current point in the current source, as Pango's renderer does.
void ShowGlyphs(cairo_t* cr, const Glyphs& glyphs) {
    double x0 = 0, y0 = 0;
    cairo_get_current_point(cr, &x0, &y0);
    // Drawing happens on the main thread only: one buffer serves every text.
    static std::vector<cairo_glyph_t> out;
    for (const GlyphRun& run : glyphs.runs) {
        const double baseX = x0 + (double)run.x / PANGO_SCALE;
        const double baseY = y0 + (double)run.y / PANGO_SCALE;
        out.clear();
        for (const auto& g : run.glyphs) out.push_back(cairo_glyph_t{g.first, baseX + (double)g.second / PANGO_SCALE, baseY});
        cairo_save(cr);
        cairo_set_scaled_font(cr, run.font);
        cairo_show_glyphs(cr, out.data(), (int)out.size());
        cairo_restore(cr);
    }
    cairo_move_to(cr, x0, y0);
}

void ForgetKeptLayout(KeptThemeLayout& kept) {
    g_object_unref(kept.layout);
    delete kept.glyphs;
    kept.glyphs = nullptr;
}

void NoteLayoutContext(KeptThemeLayout& kept, cairo_t* cr) {
    cairo_get_matrix(cr, &kept.matrix);
    kept.target = cairo_get_target(cr);
    kept.targetType = cairo_surface_get_type(kept.target);
}

bool SameLayoutContext(const KeptThemeLayout& kept, cairo_t* cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_surface_t* target = cairo_get_target(cr);
    return target == kept.target && cairo_surface_get_type(target) == kept.targetType && m.xx == kept.matrix.xx &&
           m.yx == kept.matrix.yx && m.xy == kept.matrix.xy && m.yy == kept.matrix.yy && m.x0 == kept.matrix.x0 &&
           m.y0 == kept.matrix.y0;
}

struct ThemeTextMeasure {
    int16_t h, v, baseline;
};

// A text's measures by (wrap, width) and its layouts by (wrap, width, justification).
struct KeptThemeText {
    struct Measure {
        bool wrap;
        int width;
        ThemeTextMeasure measure;
    };
    struct Layout {
        bool wrap;
        int width;
        int16_t just;
        KeptThemeLayout kept;
    };
    std::vector<Measure> measures;
    std::vector<Layout> layouts;
};

using KeptThemeTextMap = std::unordered_map<ThemeTextKey, KeptThemeText, ThemeTextKeyHash, ThemeTextKeyEqual>;

// Kept for the program's life and never destroyed: what it holds stays reachable, and no
// exit-time destructor runs after Pango and Cairo may have gone.
KeptThemeTextMap& KeptThemeTexts() {
    static auto* kept = new KeptThemeTextMap();
    return *kept;
}

// The entry of a text, made when missing; a full table is emptied first.
KeptThemeText& KeptThemeTextFor(CFStringRef text, ThemeFontID fontID) {
    KeptThemeTextMap& kept = KeptThemeTexts();
    const ThemeTextProbe probe = ThemeTextProbeFor(text, fontID);
    auto it = kept.find(probe);
    if (it != kept.end()) return it->second;
    if (kept.size() >= kKeptThemeTexts) ForgetTheKeptThemeTexts();
    return kept.emplace(ThemeTextKey{fontID, std::string(probe.text)}, KeptThemeText{}).first->second;
}

}  // namespace

void ForgetTheKeptThemeTexts() {
    KeptThemeTextMap& kept = KeptThemeTexts();
    for (auto& entry : kept)
        for (auto& layout : entry.second.layouts) ForgetKeptLayout(layout.kept);
    kept.clear();
}

static PangoLayout* ThemeLayout(cairo_t* cr, CFStringRef text, ThemeFontID fontID, Boolean wrap, int width, int16_t just) {
    std::string family;
    double size;
    int face;
    ThemeFontSpec(fontID, &family, &size, &face);
    PangoLayout* layout = MakeTextLayout(cr, family, face, size, CFText(text));
    // A text not wrapped to the width is one line however wide: Pango breaks a layout of a
    // width into lines, so only a wrapped one gets it, and the drawing places a line by
    // its justification itself.
    if (wrap && width > 0) {
        pango_layout_set_width(layout, width * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout, just == teCenter ? PANGO_ALIGN_CENTER : just == teFlushRight ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
    }
    return layout;
}

// Where a line not wrapped to its box starts, after the box's left: its justification in
// the box's width (a line wider than the box starts at the left for left justification).
static double UnwrappedLineOffset(PangoLayout* layout, Boolean wrap, int width, int16_t just) {
    if (wrap || width <= 0 || (just != teCenter && just != teFlushRight)) return 0;
    // In Pango's units and with its rounding, as its own alignment of a line in a width.
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const int boxWidth = width * PANGO_SCALE;
    int offset = boxWidth - logical.width;
    if (just == teCenter) {
        offset = (boxWidth - logical.width) / 2;
        if (((boxWidth | logical.width) & (PANGO_SCALE - 1)) == 0) offset = PANGO_UNITS_ROUND(offset);
    }
    return (double)offset / PANGO_SCALE;
}

OSStatus DrawThemeTextBox(CFStringRef text, ThemeFontID fontID, ThemeDrawState state, Boolean wrapToWidth, const Rect* bounds, int16_t just, CGContextRef context) {
    if (!text || !bounds) return paramErr;
    cairo_t* cr;
    GrafPtr port = nullptr;
    if (context) {
        cr = QuartzCairo(context);
        if (!cr) return paramErr;
    } else {
        port = CurrentPort();
        cr = PortContext(port);
        FlushPortBatch(port);
    }
    int width = bounds->right - bounds->left;
    PangoLayout* layout = nullptr;
    const Glyphs* glyphs = nullptr;
    if (gDescriptionCache) {
        KeptThemeText& entry = KeptThemeTextFor(text, fontID);
        KeptThemeLayout* found = nullptr;
        for (auto& l : entry.layouts)
            if (l.wrap == (wrapToWidth != 0) && l.width == width && l.just == just) {
                found = &l.kept;
                break;
            }
        if (found) {
            layout = found->layout;
            if (!SameLayoutContext(*found, cr)) {
                pango_cairo_update_layout(cr, layout);
                NoteLayoutContext(*found, cr);
                delete found->glyphs;
                found->glyphs = PlainGlyphsOf(layout);
            }
        } else {
            layout = ThemeLayout(cr, text, fontID, wrapToWidth, width, just);
            entry.layouts.push_back({wrapToWidth != 0, width, just, KeptThemeLayout{layout, {}, nullptr, CAIRO_SURFACE_TYPE_IMAGE}});
            found = &entry.layouts.back().kept;
            NoteLayoutContext(*found, cr);
            found->glyphs = PlainGlyphsOf(layout);
        }
        glyphs = found->glyphs;
        // Surfaces that keep the text with its glyphs (PDF) get it from Pango's renderer.
        if (glyphs && cairo_surface_has_show_text_glyphs(cairo_get_target(cr))) glyphs = nullptr;
        g_object_ref(layout);
    } else {
        layout = ThemeLayout(cr, text, fontID, wrapToWidth, width, just);
    }
    cairo_save(cr);
    cairo_rectangle(cr, bounds->left, bounds->top, width, (double)bounds->bottom - bounds->top);
    cairo_clip(cr);
    if (port) {
        SetSourceColor(cr, port->foreColor, port->depth);
        if (state == kThemeStateInactive) cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
    } else {
        ApplyFillSource(context);  // in a Quartz context the text takes the fill colour
    }
    cairo_move_to(cr, bounds->left + UnwrappedLineOffset(layout, wrapToWidth, width, just), bounds->top);
    if (glyphs)
        ShowGlyphs(cr, *glyphs);
    else
        pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    g_object_unref(layout);
    const double box[5] = {(double)bounds->left, (double)bounds->top, (double)bounds->right, (double)bounds->bottom,
                           (double)just};
    DRAW_TRACE("DrawThemeTextBox", box, 5, nullptr, nullptr, 1, 0);
    return noErr;
}

OSStatus GetThemeTextDimensions(CFStringRef text, ThemeFontID fontID, ThemeDrawState, Boolean wrapToWidth, Point* ioBounds, int16_t* outBaseline) {
    if (!text || !ioBounds) return paramErr;
    const int width = wrapToWidth ? ioBounds->h : 0;
    KeptThemeText* entry = gDescriptionCache ? &KeptThemeTextFor(text, fontID) : nullptr;
    if (entry) {
        for (const auto& m : entry->measures)
            if (m.wrap == (wrapToWidth != 0) && m.width == width) {
                ioBounds->h = m.measure.h;
                ioBounds->v = m.measure.v;
                if (outBaseline) *outBaseline = m.measure.baseline;
                return noErr;
            }
    }
    PangoLayout* layout = ThemeLayout(nullptr, text, fontID, wrapToWidth, width, teFlushDefault);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    const ThemeTextMeasure measure{(int16_t)logical.width, (int16_t)logical.height,
                                   (int16_t)(-(pango_layout_get_baseline(layout) / PANGO_SCALE) + logical.height)};
    g_object_unref(layout);
    ioBounds->h = measure.h;
    ioBounds->v = measure.v;
    if (outBaseline) *outBaseline = measure.baseline;
    if (entry) entry->measures.push_back({wrapToWidth != 0, width, measure});
    return noErr;
}

OSStatus TruncateThemeText(CFMutableStringRef text, ThemeFontID fontID, ThemeDrawState, int16_t pixelWidthLimit, TruncCode truncWhere, Boolean* truncated) {
    if (truncated) *truncated = 0;
    if (!text) return paramErr;
    std::string family;
    double size;
    int face;
    ThemeFontSpec(fontID, &family, &size, &face);
    auto width = [&](const std::string& s) {
        PangoLayout* l = MakeTextLayout(nullptr, family, face, size, s);
        int w = LayoutWidth(l);
        g_object_unref(l);
        return w;
    };
    const std::string& full = text->utf8;
    if (width(full) <= pixelWidthLimit) return noErr;
    // Character boundaries of the UTF-8 text.
    std::vector<size_t> marks;
    for (size_t i = 0; i < full.size(); ++i)
        if (((unsigned char)full[i] & 0xC0) != 0x80) marks.push_back(i);
    marks.push_back(full.size());
    const std::string ellipsis = "\xE2\x80\xA6";
    std::string best = ellipsis;
    size_t chars = marks.size() - 1;
    // The longest cut that fits, found by bisection on the number of kept characters.
    size_t lo = 0, hi = chars;
    while (lo < hi) {
        size_t keep = (lo + hi + 1) / 2;
        std::string candidate;
        if (truncWhere == truncMiddle) {
            size_t head = (keep + 1) / 2, tail = keep / 2;
            candidate = full.substr(0, marks[head]) + ellipsis + full.substr(marks[chars - tail]);
        } else {
            candidate = full.substr(0, marks[keep]) + ellipsis;
        }
        if (width(candidate) <= pixelWidthLimit) {
            lo = keep;
            best = candidate;
        } else {
            hi = keep - 1;
        }
    }
    text->utf8 = best;
    std::u16string units;
    UTF8ToUTF16(best, &units);
    text->utf16 = units;
    if (truncated) *truncated = 1;
    return noErr;
}
