// ATSUI-style text layout over Pango at 72 dpi.
#include "platform/draw/ATSUI.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/KeptMeasures.h"
#include "platform/draw/KeptThemeTexts.h"
#include "platform/draw/QuartzInternal.h"
#include "platform/core/TextConversion.h"
#include "platform/core/Untraced.h"

#include <pango/pangocairo.h>
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace draw_internal;

struct OpaqueATSUStyle {
    ATSUFontID font = 0;
    double size = 12;
    RGBColor color{0, 0, 0};
    bool bold = false, italic = false, underline = false, condensed = false, extended = false;
    bool antialias = true;
};

struct OpaqueATSUTextLayout {
    std::u16string text;  // the layout's text (offset .. offset + length of the caller's array)
    std::vector<std::pair<size_t, OpaqueATSUStyle>> runs;  // run length in units, style copy
    CGContextRef context = nullptr;
    double rotation = 0;  // degrees
    double lineWidth = 0;
    bool transientMatching = false;
};

namespace {

// UTF-16 range [start, start + length) of the layout, clamped; false when it is outside.
bool Range(ATSUTextLayout layout, UniCharArrayOffset start, UniCharCount length, size_t* s, size_t* n) {
    size_t total = layout->text.size();
    size_t a = start == kATSUFromTextBeginning ? 0 : start;
    if (a > total) return false;
    size_t len = (length == kATSUToTextEnd) ? total - a : std::min<size_t>(length, total - a);
    *s = a;
    *n = len;
    return true;
}

std::string Family(ATSUFontID font) { return FontFamilyNameForNumber((int16_t)std::min<ATSUFontID>(font, 32767)); }

// A layout on `cr` is a passing one (drawn and let go before the next is made) unless it is
// to be kept.
PangoLayout* BuildLayout(ATSUTextLayout layout, cairo_t* cr, size_t start, size_t length, double alpha, bool passing = true) {
    std::u16string part = layout->text.substr(start, length);
    std::string utf8;
    if (!UTF16ToUTF8(part, &utf8)) {
        // Unpaired surrogates become replacement characters rather than dropping the text.
        for (char16_t& u : part)
            if (u >= 0xD800 && u <= 0xDFFF) u = 0xFFFD;
        UTF16ToUTF8(part, &utf8);
    }
    const OpaqueATSUStyle base = layout->runs.empty() ? OpaqueATSUStyle() : layout->runs.front().second;
    int face = (base.bold ? bold : 0) | (base.italic ? italic : 0) | (base.condensed ? condense : 0) | (base.extended ? extend : 0);
    PangoLayout* pl = MakeTextLayout(cr, Family(base.font), face, base.size, utf8, passing);
    PangoAttrList* attrs = pango_attr_list_new();
    // The whole text takes the first run's colour and the alpha; each run then adds only
    // what differs from the layout's own font and colour. Labels with thousands of style
    // changes made thousands of attributes per kind otherwise, and Pango copies the list
    // for every item it shapes.
    auto add = [attrs](PangoAttribute* a, guint b0, guint b1) {
        a->start_index = b0;
        a->end_index = b1;
        pango_attr_list_insert(attrs, a);
    };
    add(pango_attr_foreground_new(base.color.red, base.color.green, base.color.blue), 0, G_MAXUINT);
    if (alpha < 1)
        add(pango_attr_foreground_alpha_new((guint16)std::lround(std::clamp(alpha, 0.0, 1.0) * 65535)), 0, G_MAXUINT);
    const double baseSize = std::max(1.0, base.size);
    size_t unit = 0;
    for (const auto& run : layout->runs) {
        size_t runStart = std::max(unit, start), runEnd = std::min(unit + run.first, start + length);
        unit += run.first;
        if (runEnd <= runStart) continue;
        guint b0 = (guint)UTF16OffsetToUTF8Offset(utf8, runStart - start), b1 = (guint)UTF16OffsetToUTF8Offset(utf8, runEnd - start);
        const OpaqueATSUStyle& st = run.second;
        if (st.font != base.font) add(pango_attr_family_new(Family(st.font).c_str()), b0, b1);
        const double size = std::max(1.0, st.size);
        if (size != baseSize) add(pango_attr_size_new_absolute(SaturatingCast<int>(std::round(size * PANGO_SCALE))), b0, b1);
        if (st.bold != base.bold) add(pango_attr_weight_new(st.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL), b0, b1);
        if (st.italic != base.italic) add(pango_attr_style_new(st.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL), b0, b1);
        if (st.underline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), b0, b1);
        if (st.color.red != base.color.red || st.color.green != base.color.green || st.color.blue != base.color.blue)
            add(pango_attr_foreground_new(st.color.red, st.color.green, st.color.blue), b0, b1);
    }
    pango_layout_set_attributes(pl, attrs);
    pango_attr_list_unref(attrs);
    if (cr && !base.antialias) {
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
        pango_cairo_context_set_font_options(pango_layout_get_context(pl), options);
        cairo_font_options_destroy(options);
        pango_layout_context_changed(pl);
    }
    return pl;
}

OSStatus SetControls(ATSUTextLayout layout, ItemCount count, const ATSUAttributeTag tags[], const ByteCount sizes[], const ATSUAttributeValuePtr values[]) {
    if (!layout) return kATSUInvalidTextLayoutErr;
    if (count && (!tags || !sizes || !values)) return paramErr;
    for (ItemCount i = 0; i < count; ++i) {
        if (!values[i]) return kATSUInvalidAttributeValueErr;
        switch (tags[i]) {
            case kATSUCGContextTag:
                if (sizes[i] != sizeof(CGContextRef)) return kATSUInvalidAttributeSizeErr;
                std::memcpy(&layout->context, values[i], sizeof(CGContextRef));
                break;
            case kATSULineRotationTag: {
                if (sizes[i] != sizeof(Fixed)) return kATSUInvalidAttributeSizeErr;
                Fixed f;
                std::memcpy(&f, values[i], sizeof f);
                layout->rotation = Fix2X(f);
                break;
            }
            case kATSULineWidthTag: {
                if (sizes[i] != sizeof(Fixed)) return kATSUInvalidAttributeSizeErr;
                Fixed f;
                std::memcpy(&f, values[i], sizeof f);
                layout->lineWidth = Fix2X(f);
                break;
            }
            default:
                break;  // other line controls are accepted and have no effect here
        }
    }
    return noErr;
}

}  // namespace

OSStatus ATSUCreateStyle(ATSUStyle* style) {
    if (!style) return paramErr;
    *style = new OpaqueATSUStyle();
    return noErr;
}

OSStatus ATSUDisposeStyle(ATSUStyle style) {
    if (!style) return kATSUInvalidStyleErr;
    delete style;
    return noErr;
}

OSStatus ATSUSetAttributes(ATSUStyle style, ItemCount count, const ATSUAttributeTag tags[], const ByteCount sizes[], const ATSUAttributeValuePtr values[]) {
    if (!style) return kATSUInvalidStyleErr;
    if (count && (!tags || !sizes || !values)) return paramErr;
    for (ItemCount i = 0; i < count; ++i) {
        if (!values[i]) return kATSUInvalidAttributeValueErr;
        auto boolean = [&](bool* out) -> OSStatus {
            if (sizes[i] != sizeof(Boolean)) return kATSUInvalidAttributeSizeErr;
            *out = *(const Boolean*)values[i] != 0;
            return noErr;
        };
        OSStatus err = noErr;
        switch (tags[i]) {
            case kATSUFontTag:
                if (sizes[i] != sizeof(ATSUFontID)) return kATSUInvalidAttributeSizeErr;
                std::memcpy(&style->font, values[i], sizeof(ATSUFontID));
                if ((int)style->font >= FontRegistryCount()) return kATSUInvalidFontErr;
                break;
            case kATSUSizeTag: {
                if (sizes[i] != sizeof(Fixed)) return kATSUInvalidAttributeSizeErr;
                Fixed f;
                std::memcpy(&f, values[i], sizeof f);
                double size = Fix2X(f);
                if (!(size > 0 && size <= 4096)) return kATSUInvalidAttributeValueErr;
                style->size = size;
                break;
            }
            case kATSUColorTag:
                if (sizes[i] != sizeof(RGBColor)) return kATSUInvalidAttributeSizeErr;
                std::memcpy(&style->color, values[i], sizeof(RGBColor));
                break;
            case kATSUQDBoldfaceTag: err = boolean(&style->bold); break;
            case kATSUQDItalicTag: err = boolean(&style->italic); break;
            case kATSUQDUnderlineTag: err = boolean(&style->underline); break;
            case kATSUQDCondensedTag: err = boolean(&style->condensed); break;
            case kATSUQDExtendedTag: err = boolean(&style->extended); break;
            case kATSUStyleRenderingOptionsTag: {
                if (sizes[i] != sizeof(ATSStyleRenderingOptions)) return kATSUInvalidAttributeSizeErr;
                ATSStyleRenderingOptions o;
                std::memcpy(&o, values[i], sizeof o);
                style->antialias = !(o & kATSStyleNoAntiAliasing);
                break;
            }
            default:
                break;  // accepted, no effect
        }
        if (err != noErr) return err;
    }
    return noErr;
}

namespace {

// Layouts let go are kept for the next ones, with the room their text and runs had: a label
// makes a layout for each of its style runs and makes it again at each change of its font,
// so that text drawing allocated and freed three layouts a run. A kept layout is a fresh
// one in all but that room. Under the address sanitizer its controls are unreadable while it
// is kept, so that a layout used after it was disposed of is still caught (its text and runs
// stay readable: the leak checker follows no pointer in unreadable memory).
constexpr size_t kSpareLayouts = 8, kSpareLayoutUnits = 1024, kSpareLayoutRuns = 16;

struct SpareLayouts {
    OpaqueATSUTextLayout* kept[kSpareLayouts];
    size_t count = 0;
};

SpareLayouts& TheSpareLayouts() {
    static auto* spares = new SpareLayouts();
    return *spares;
}

// The controls: from the context to the end of the layout, which holds no pointer but that
// (null while kept).
void PoisonControls(OpaqueATSUTextLayout* l) {
    char* from = reinterpret_cast<char*>(&l->context);
    ASAN_POISON_MEMORY_REGION(from, reinterpret_cast<char*>(l + 1) - from);
}

void UnpoisonControls(OpaqueATSUTextLayout* l) {
    char* from = reinterpret_cast<char*>(&l->context);
    ASAN_UNPOISON_MEMORY_REGION(from, reinterpret_cast<char*>(l + 1) - from);
}

OpaqueATSUTextLayout* NewLayout() {
    SpareLayouts& spares = TheSpareLayouts();
    if (spares.count == 0) return new OpaqueATSUTextLayout();
    OpaqueATSUTextLayout* l = spares.kept[--spares.count];
    UnpoisonControls(l);
    return l;
}

void LetGoOfLayout(OpaqueATSUTextLayout* l) {
    SpareLayouts& spares = TheSpareLayouts();
    if (spares.count == kSpareLayouts || l->text.capacity() > kSpareLayoutUnits || l->runs.capacity() > kSpareLayoutRuns) {
        delete l;
        return;
    }
    l->text.clear();
    l->runs.clear();
    l->context = nullptr;
    l->rotation = 0;
    l->lineWidth = 0;
    l->transientMatching = false;
    // A layout disposed of twice is kept once (the sanitizer reports the second time, above).
    for (size_t i = 0; i < spares.count; ++i)
        if (spares.kept[i] == l) return;
    PoisonControls(l);
    spares.kept[spares.count++] = l;
}

}  // namespace

OSStatus ATSUCreateTextLayoutWithTextPtr(ConstUniCharArrayPtr text, UniCharArrayOffset offset, UniCharCount length, UniCharCount totalLength,
                                         ItemCount numberOfRuns, const UniCharCount runLengths[], ATSUStyle styles[], ATSUTextLayout* layout) {
    if (!layout) return paramErr;
    *layout = nullptr;
    if (!text && totalLength > 0) return paramErr;
    if (offset > totalLength || length > totalLength - offset) return kATSUInvalidTextRangeErr;
    if (numberOfRuns && (!runLengths || !styles)) return paramErr;
    OpaqueATSUTextLayout* l = NewLayout();
    if (length) l->text.assign((const char16_t*)text + offset, length);
    l->runs.reserve(std::clamp<ItemCount>(numberOfRuns, 1, kSpareLayoutRuns));
    size_t covered = 0;
    for (ItemCount i = 0; i < numberOfRuns; ++i) {
        if (!styles[i]) {
            LetGoOfLayout(l);
            return kATSUInvalidStyleErr;
        }
        size_t n = runLengths[i] == kATSUToTextEnd ? length - std::min<size_t>(covered, length) : std::min<size_t>(runLengths[i], length - std::min<size_t>(covered, length));
        l->runs.emplace_back(n, *styles[i]);
        covered += n;
    }
    if (l->runs.empty()) l->runs.emplace_back(length, OpaqueATSUStyle());
    else if (covered < length) l->runs.back().first += length - covered;
    *layout = l;
    return noErr;
}

OSStatus ATSUDisposeTextLayout(ATSUTextLayout layout) {
    if (!layout) return kATSUInvalidTextLayoutErr;
    LetGoOfLayout(layout);
    return noErr;
}

OSStatus ATSUSetLayoutControls(ATSUTextLayout layout, ItemCount count, const ATSUAttributeTag tags[], const ByteCount sizes[], const ATSUAttributeValuePtr values[]) {
    return SetControls(layout, count, tags, sizes, values);
}

OSStatus ATSUSetLineControls(ATSUTextLayout layout, UniCharArrayOffset, ItemCount count, const ATSUAttributeTag tags[], const ByteCount sizes[], const ATSUAttributeValuePtr values[]) {
    return SetControls(layout, count, tags, sizes, values);
}

namespace {
double DrawnBaseline(ATSUTextLayout layout, cairo_t* cr, size_t start, size_t length, PangoLayout* made, bool kept);
struct KeptDrawnLayout;
KeptDrawnLayout* FindDrawnLayoutSlot(ATSUTextLayout layout, size_t start, size_t length, double alpha, bool rounded, PangoLayout** found);
void KeepDrawnLayout(KeptDrawnLayout* slot, PangoLayout* made);

// Whether the matrix maps the baseline onto a row or a column of device pixels.
bool AlongTheDeviceGrid(const cairo_matrix_t& m) {
    constexpr double kNone = 1e-9;
    return (std::fabs(m.xy) < kNone && std::fabs(m.yx) < kNone) || (std::fabs(m.xx) < kNone && std::fabs(m.yy) < kNone);
}
}  // namespace

OSStatus ATSUDrawText(ATSUTextLayout layout, UniCharArrayOffset lineOffset, UniCharCount lineLength, ATSUTextMeasurement x, ATSUTextMeasurement y) {
    if (!layout) return kATSUInvalidTextLayoutErr;
    size_t s, n;
    if (!Range(layout, lineOffset, lineLength, &s, &n)) return kATSUInvalidTextRangeErr;
    if (n == 0) return noErr;
    double px = Fix2X(x), py = Fix2X(y);
    double angle = layout->rotation * M_PI / 180.0;
    cairo_t* cr;
    bool yUp;
    GrafPtr port = nullptr;
    double alpha = 1;
    if (layout->context) {
        cr = QuartzCairo(layout->context);
        if (!cr) return paramErr;
        yUp = true;
        alpha = layout->context->state.alpha;
    } else {
        port = CurrentPort();
        cr = PortContext(port);
        FlushPortBatch(port);
        yUp = false;
    }
    // Glyphs placed at whole pixels along a turned baseline are put on whole device pixels
    // again as they are drawn, the two roundings adding up to a pixel here and there (a "0"
    // after a kerned "11" ran into the second "1"): a turned text keeps the font's advances,
    // rounded once, by the device. Text turned by quarter turns has the device's grid along
    // its baseline and keeps its whole-pixel places, as upright text does. The turn is the
    // one the placing below gives the context, made as the context makes it.
    cairo_matrix_t turn, step;
    cairo_get_matrix(cr, &turn);
    cairo_matrix_init_rotate(&step, yUp ? angle : -angle);
    cairo_matrix_multiply(&turn, &step, &turn);
    if (yUp) {
        cairo_matrix_init_scale(&step, 1, -1);
        cairo_matrix_multiply(&turn, &step, &turn);
    }
    const bool turned = !AlongTheDeviceGrid(turn);
    PangoLayout* kept = nullptr;
    KeptDrawnLayout* slot = FindDrawnLayoutSlot(layout, s, n, alpha, !turned, &kept);
    PangoLayout* pl = kept ? kept : BuildLayout(layout, cr, s, n, alpha, slot == nullptr);
    const double baseline = DrawnBaseline(layout, cr, s, n, pl, kept != nullptr);
    // The text is placed by a current point of its own, which would outlast the drawing:
    // a context's shapes never take the point (each makes its path anew), but the saving and
    // restoring of its state copied it each time.
    const bool hadPoint = cairo_has_current_point(cr);
    cairo_save(cr);
    cairo_translate(cr, px, py);
    if (yUp) {
        // Anticlockwise in the y-up space; glyphs are drawn top down, so turn them upright.
        cairo_rotate(cr, angle);
        cairo_scale(cr, 1, -1);
    } else {
        cairo_rotate(cr, -angle);
    }
    cairo_move_to(cr, 0, -baseline);
    // A kept layout's context is its own and stays as this sets it (its key holds the
    // rounding, so it is not set back and forth).
    PangoContext* placing = pango_layout_get_context(pl);
    if (turned) pango_context_set_round_glyph_positions(placing, FALSE);
    pango_cairo_update_layout(cr, pl);
    pango_cairo_show_layout(cr, pl);
    cairo_restore(cr);
    if (!hadPoint) cairo_new_path(cr);
    // The trace gives the text's extent too (its logical width, the baseline below the
    // top and the line height, in the context's units), so a test can tell where the text
    // lies without measuring it again.
    double args[6] = {px, py, layout->rotation, 0, baseline, 0};
    if (draw_internal::gTraceHook) {
        PangoRectangle logical;
        pango_layout_get_extents(pl, nullptr, &logical);
        args[3] = (double)logical.width / PANGO_SCALE;
        args[5] = (double)logical.height / PANGO_SCALE;
    }
    if (slot) {
        if (!kept) KeepDrawnLayout(slot, pl);
    } else {
        // The drawn texts' context is shared: the next text is placed at whole pixels again.
        if (turned) pango_context_set_round_glyph_positions(placing, TRUE);
        g_object_unref(pl);
    }
    DRAW_TRACE("ATSUDrawText", args, 6, nullptr, nullptr, alpha, 0);
    return noErr;
}

namespace {

// Measurements of whole texts, kept by all that decides them: the text and each run's
// length, font, size and faces. A measuring layout has no context, and colours and alpha
// change no extent. Labels are measured for their width, then their ascent, then their
// descent, and again as they are placed: each measurement was a Pango layout of its own.
// Short texts of a few runs only, in a fixed table (nothing allocated), a new measurement
// taking its slot from the one there.
constexpr size_t kKeptUnits = 48, kKeptRuns = 4, kKeptSlots = 512;

struct MeasureKey {
    struct Run {
        uint32_t length;
        ATSUFontID font;
        double size;
        uint32_t faces;
    };
    uint32_t units;
    uint32_t runs;
    Run run[kKeptRuns];
    char16_t text[kKeptUnits];
};

struct KeptExtents {
    PangoRectangle ink, logical;
    double baseline;
};

KeptMeasures<MeasureKey, KeptExtents, kKeptSlots>& TheKeptExtents() {
    static auto* kept = new KeptMeasures<MeasureKey, KeptExtents, kKeptSlots>();
    return *kept;
}

// What of a run decides its extents; every byte set (the padding too), so runs compare as bytes.
MeasureKey::Run RunKeyOf(size_t runLength, const OpaqueATSUStyle& style) {
    MeasureKey::Run r;
    std::memset(&r, 0, sizeof r);
    r.length = (uint32_t)runLength;
    r.font = style.font;
    r.size = style.size;
    r.faces = (style.bold ? 1u : 0u) | (style.italic ? 2u : 0u) | (style.underline ? 4u : 0u) | (style.condensed ? 8u : 0u) |
              (style.extended ? 16u : 0u);
    return r;
}

// The key of the whole text of a layout, or false when it is too long or has too many runs
// to be kept. Every byte of the key is set (the padding too), so keys compare as bytes.
QUOREL_UNTRACED bool MeasureKeyOf(ATSUTextLayout layout, size_t start, size_t length, MeasureKey* key) {
    if (start != 0 || length != layout->text.size() || length > kKeptUnits || layout->runs.size() > kKeptRuns) return false;
    std::memset(key, 0, sizeof *key);
    key->units = (uint32_t)length;
    key->runs = (uint32_t)layout->runs.size();
    for (size_t i = 0; i < layout->runs.size(); ++i) {
        const auto& [runLength, style] = layout->runs[i];
        if (runLength > UINT32_MAX) return false;
        key->run[i] = RunKeyOf(runLength, style);
    }
    std::memcpy(key->text, layout->text.data(), length * sizeof(char16_t));
    return true;
}

// The last few measurements of texts too long or of too many runs for the table: a long
// label is measured for its ascent, its width (in pieces of a few hundred characters) and
// its descent one after another, and each was a Pango layout of the whole text.
constexpr size_t kLongMeasures = 8;

struct LongMeasure {
    bool valid = false;
    size_t start = 0, length = 0;
    std::u16string text;
    std::vector<MeasureKey::Run> runs;
    KeptExtents extents{};
};

struct LongMeasures {
    LongMeasure kept[kLongMeasures];
    size_t next = 0;  // the slot the next measurement takes
};

LongMeasures& TheLongMeasures() {
    static auto* kept = new LongMeasures();
    return *kept;
}

bool SameRuns(ATSUTextLayout layout, const std::vector<MeasureKey::Run>& runs) {
    if (runs.size() != layout->runs.size()) return false;
    for (size_t i = 0; i < runs.size(); ++i) {
        const MeasureKey::Run r = RunKeyOf(layout->runs[i].first, layout->runs[i].second);
        if (layout->runs[i].first > UINT32_MAX || std::memcmp(&r, &runs[i], sizeof r) != 0) return false;
    }
    return true;
}

// Long texts measured one after another mostly share their beginnings (an axis's labels
// with one long prefix, the pieces of one label): two texts are compared from their ends,
// where such texts differ, so that a text unlike the kept one is told in a few units.
bool SameText(const std::u16string& a, const std::u16string& b) {
    return a.size() == b.size() && std::equal(a.rbegin(), a.rend(), b.rbegin());
}

bool FindLongMeasure(ATSUTextLayout layout, size_t start, size_t length, KeptExtents* out) {
    for (const LongMeasure& m : TheLongMeasures().kept)
        if (m.valid && m.start == start && m.length == length && SameText(m.text, layout->text) && SameRuns(layout, m.runs)) {
            *out = m.extents;
            return true;
        }
    return false;
}

void KeepLongMeasure(ATSUTextLayout layout, size_t start, size_t length, const KeptExtents& extents) {
    for (const auto& run : layout->runs)
        if (run.first > UINT32_MAX) return;
    LongMeasures& all = TheLongMeasures();
    LongMeasure& m = all.kept[all.next];
    all.next = (all.next + 1) % kLongMeasures;
    m.start = start;
    m.length = length;
    m.text = layout->text;
    m.runs.clear();
    for (const auto& [runLength, style] : layout->runs) m.runs.push_back(RunKeyOf(runLength, style));
    m.extents = extents;
    m.valid = true;
}

// The baseline of a text drawn into a context, kept by all that decides it: the text and its
// runs, whether it is smoothed, and the context as the layout is made for it (its
// transformation but the offset, and its surface's font options). The layout is then turned
// and placed for drawing, which lays it out anew: asking it for its baseline first laid
// every drawn text out twice.
struct DrawnBaselineKey {
    MeasureKey text;
    double matrix[4];
    uint64_t options;
    uint32_t antialias;
    uint32_t unused;
};

KeptMeasures<DrawnBaselineKey, double, kKeptSlots>& TheKeptDrawnBaselines() {
    static auto* kept = new KeptMeasures<DrawnBaselineKey, double, kKeptSlots>();
    return *kept;
}

double DrawnBaseline(ATSUTextLayout layout, cairo_t* cr, size_t start, size_t length, PangoLayout* made, bool kept) {
    DrawnBaselineKey key;
    std::memset(&key, 0, sizeof key);
    const bool keyed = TextCachesEnabled() && MeasureKeyOf(layout, start, length, &key.text);
    if (keyed) {
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        key.matrix[0] = m.xx, key.matrix[1] = m.yx, key.matrix[2] = m.xy, key.matrix[3] = m.yy;
        // Drawing happens on the main thread only: one set of options serves every text.
        static cairo_font_options_t* surface = cairo_font_options_create();
        cairo_surface_get_font_options(cairo_get_target(cr), surface);
        key.options = cairo_font_options_hash(surface);
        key.antialias = layout->runs.empty() || layout->runs.front().second.antialias;
        double baseline = 0;
        if (TheKeptDrawnBaselines().Find(key, &baseline)) return baseline;
    }
    // A kept layout was last laid out as it was drawn (turned and placed, its glyphs at whole
    // pixels or not): it is laid out for the context as it stands and at whole pixels, as a
    // new one would be; drawing it turns and places it again.
    if (kept) {
        pango_context_set_round_glyph_positions(pango_layout_get_context(made), TRUE);
        pango_cairo_update_layout(cr, made);
    }
    const double baseline = (double)pango_layout_get_baseline(made) / PANGO_SCALE;
    if (keyed) TheKeptDrawnBaselines().Keep(key, baseline);
    return baseline;
}

// The layouts of drawn texts, laid out, kept by all that decides them: the text and each
// run's length, font, size, faces and colour, the alpha, the smoothing and whether its glyphs
// are placed at whole pixels (not so when it is turned off the device's grid). A kept layout
// has a context of its own; drawing it sets that context from the cairo context as a new
// layout's is set, and Pango lays it out again only when that changed it (another matrix or
// surface). A legend's or an axis's texts are drawn again and again alike, and laying each
// out anew (its items, shapes and lines) was most of drawing it. Short texts of a few runs
// only, on the thread that drew first. A text is kept the second time it is drawn, taking
// the slot from the one there: a layout to be kept is made with a context of its own, which
// costs more than the passing layout a text drawn once is made as.
constexpr size_t kKeptDrawnLayouts = 512;

struct DrawnLayoutKey {
    MeasureKey text;
    uint16_t colours[kKeptRuns][3];
    uint32_t alpha;  // as the layout's alpha attribute gives it; 65536 for none
    uint32_t antialias;
    uint32_t rounded;  // glyphs at whole pixels
};

struct KeptDrawnLayout {
    bool used = false;
    DrawnLayoutKey key;
    PangoLayout* layout = nullptr;
    bool seen = false;
    DrawnLayoutKey coming;  // the last text drawn through the slot and not kept
};

KeptDrawnLayout* TheKeptDrawnLayouts() {
    static auto* kept = new KeptDrawnLayout[kKeptDrawnLayouts]();
    return kept;
}

// The slot of the layout's drawing and, when the slot holds it, the kept layout; no slot when
// the layout is not to be kept (this time).
KeptDrawnLayout* FindDrawnLayoutSlot(ATSUTextLayout layout, size_t start, size_t length, double alpha, bool rounded, PangoLayout** found) {
    *found = nullptr;
    static const std::thread::id drawing = std::this_thread::get_id();
    if (!TextCachesEnabled() || std::this_thread::get_id() != drawing) return nullptr;
    DrawnLayoutKey key;
    std::memset(&key, 0, sizeof key);
    if (!MeasureKeyOf(layout, start, length, &key.text)) return nullptr;
    for (size_t i = 0; i < layout->runs.size(); ++i) {
        const RGBColor& c = layout->runs[i].second.color;
        key.colours[i][0] = c.red, key.colours[i][1] = c.green, key.colours[i][2] = c.blue;
    }
    key.alpha = alpha < 1 ? (uint32_t)std::lround(std::clamp(alpha, 0.0, 1.0) * 65535) : 65536u;
    key.antialias = layout->runs.empty() || layout->runs.front().second.antialias;
    key.rounded = rounded;
    KeptDrawnLayout* slot = &TheKeptDrawnLayouts()[KeptSlotOf(&key, sizeof key, kKeptDrawnLayouts)];
    if (slot->used && std::memcmp(&slot->key, &key, sizeof key) == 0) {
        *found = slot->layout;
        return slot;
    }
    if (slot->seen && std::memcmp(&slot->coming, &key, sizeof key) == 0) return slot;
    slot->coming = key;
    slot->seen = true;
    return nullptr;
}

void KeepDrawnLayout(KeptDrawnLayout* slot, PangoLayout* made) {
    if (slot->used) g_object_unref(slot->layout);
    slot->key = slot->coming;
    slot->layout = made;
    slot->used = true;
    slot->seen = false;
}

}  // namespace

QUOREL_UNTRACED void ForgetTheKeptDrawnTextLayouts() {
    KeptDrawnLayout* kept = TheKeptDrawnLayouts();
    for (size_t i = 0; i < kKeptDrawnLayouts; ++i) {
        if (kept[i].used) g_object_unref(kept[i].layout);
        kept[i] = KeptDrawnLayout();
    }
}

static OSStatus Bounds(ATSUTextLayout layout, UniCharArrayOffset start, UniCharCount length, bool ink, PangoRectangle* rect, double* baseline) {
    if (!layout) return kATSUInvalidTextLayoutErr;
    size_t s, n;
    if (!Range(layout, start, length, &s, &n)) return kATSUInvalidTextRangeErr;
    MeasureKey key;
    const bool keyed = TextCachesEnabled() && MeasureKeyOf(layout, s, n, &key);
    const bool tooLongToKeep = TextCachesEnabled() && !keyed;
    KeptExtents kept;
    if ((keyed && TheKeptExtents().Find(key, &kept)) || (tooLongToKeep && FindLongMeasure(layout, s, n, &kept))) {
        *rect = ink ? kept.ink : kept.logical;
        *baseline = kept.baseline;
        return noErr;
    }
    PangoLayout* pl = BuildLayout(layout, nullptr, s, n, 1);
    PangoRectangle inkRect, logical;
    pango_layout_get_extents(pl, &inkRect, &logical);
    *rect = ink ? inkRect : logical;
    *baseline = (double)pango_layout_get_baseline(pl) / PANGO_SCALE;
    g_object_unref(pl);
    if (keyed) TheKeptExtents().Keep(key, KeptExtents{inkRect, logical, *baseline});
    if (tooLongToKeep) KeepLongMeasure(layout, s, n, KeptExtents{inkRect, logical, *baseline});
    return noErr;
}

OSStatus ATSUGetUnjustifiedBounds(ATSUTextLayout layout, UniCharArrayOffset lineStart, UniCharCount lineLength, ATSUTextMeasurement* before,
                                  ATSUTextMeasurement* after, ATSUTextMeasurement* ascent, ATSUTextMeasurement* descent) {
    PangoRectangle r;
    double baseline;
    OSStatus err = Bounds(layout, lineStart, lineLength, false, &r, &baseline);
    if (err != noErr) return err;
    if (before) *before = X2Fix((double)r.x / PANGO_SCALE);
    if (after) *after = X2Fix((double)(r.x + r.width) / PANGO_SCALE);
    if (ascent) *ascent = X2Fix(baseline - (double)r.y / PANGO_SCALE);
    if (descent) *descent = X2Fix((double)(r.y + r.height) / PANGO_SCALE - baseline);
    return noErr;
}

OSStatus ATSUMeasureText(ATSUTextLayout layout, UniCharArrayOffset lineStart, UniCharCount lineLength, ATSUTextMeasurement* before, ATSUTextMeasurement* after,
                         ATSUTextMeasurement* ascent, ATSUTextMeasurement* descent) {
    return ATSUGetUnjustifiedBounds(layout, lineStart, lineLength, before, after, ascent, descent);
}

OSStatus ATSUMeasureTextImage(ATSUTextLayout layout, UniCharArrayOffset lineOffset, UniCharCount lineLength, ATSUTextMeasurement x, ATSUTextMeasurement y, Rect* textImageRect) {
    if (!textImageRect) return paramErr;
    PangoRectangle r;
    double baseline;
    OSStatus err = Bounds(layout, lineOffset, lineLength, true, &r, &baseline);
    if (err != noErr) return err;
    double px = Fix2X(x), py = Fix2X(y);
    double left = px + (double)r.x / PANGO_SCALE, right = px + (double)(r.x + r.width) / PANGO_SCALE;
    double top = py + (double)r.y / PANGO_SCALE - baseline, bottom = py + (double)(r.y + r.height) / PANGO_SCALE - baseline;
    *textImageRect = Rect{SaturatingCast<int32_t>(std::floor(top)), SaturatingCast<int32_t>(std::floor(left)),
                          SaturatingCast<int32_t>(std::ceil(bottom)), SaturatingCast<int32_t>(std::ceil(right))};
    return noErr;
}

OSStatus ATSUSetTransientFontMatching(ATSUTextLayout layout, Boolean on) {
    if (!layout) return kATSUInvalidTextLayoutErr;
    layout->transientMatching = on != 0;
    return noErr;
}

static bool FamilyCovers(const std::string& family, gunichar ch) {
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(map);
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, family.c_str());
    pango_font_description_set_absolute_size(d, 12 * PANGO_SCALE);
    PangoFont* font = pango_font_map_load_font(map, context, d);
    bool covers = font && pango_font_has_char(font, ch);
    if (font) g_object_unref(font);
    pango_font_description_free(d);
    g_object_unref(context);
    return covers;
}

OSStatus ATSUMatchFontsToText(ATSUTextLayout layout, UniCharArrayOffset start, UniCharCount length, ATSUFontID* fontID, UniCharArrayOffset* changedOffset,
                              UniCharCount* changedLength) {
    if (!layout) return kATSUInvalidTextLayoutErr;
    size_t s, n;
    if (!Range(layout, start, length, &s, &n)) return kATSUInvalidTextRangeErr;
    // The style font of each unit's run.
    auto fontAt = [&](size_t unit) {
        size_t acc = 0;
        for (const auto& r : layout->runs) {
            if (unit < acc + r.first) return r.second.font;
            acc += r.first;
        }
        return layout->runs.empty() ? 0u : layout->runs.back().second.font;
    };
    for (size_t i = s; i < s + n; ++i) {
        gunichar ch = layout->text[i];
        size_t units = 1;
        if (ch >= 0xD800 && ch <= 0xDBFF && i + 1 < s + n && layout->text[i + 1] >= 0xDC00 && layout->text[i + 1] <= 0xDFFF) {
            ch = 0x10000 + ((ch - 0xD800) << 10) + (layout->text[i + 1] - 0xDC00);
            units = 2;
        }
        if (ch < 0x20 || FamilyCovers(Family(fontAt(i)), ch)) {
            i += units - 1;
            continue;
        }
        if (changedOffset) *changedOffset = (UniCharArrayOffset)i;
        if (changedLength) *changedLength = units;
        for (int f = 0; f < FontRegistryCount(); ++f) {
            if (FamilyCovers(FontFamilyNameForNumber((int16_t)f), ch)) {
                if (fontID) *fontID = (ATSUFontID)f;
                return kATSUFontsMatched;
            }
        }
        if (fontID) *fontID = 0;
        return kATSUFontsNotMatched;
    }
    if (changedOffset) *changedOffset = (UniCharArrayOffset)(s + n);
    if (changedLength) *changedLength = 0;
    return noErr;
}

OSStatus ATSUFindFontFromName(const void* name, ByteCount nameLength, FontNameCode, FontPlatformCode, FontScriptCode, FontLanguageCode, ATSUFontID* fontID) {
    if (!name || !fontID || nameLength == 0 || nameLength > 255) return paramErr;
    std::string n((const char*)name, nameLength);
    int16_t number = FontNumberForFamilyName(n.c_str());
    if (number < 0) return kATSUInvalidFontErr;
    *fontID = (ATSUFontID)number;
    return noErr;
}

OSStatus ATSUFONDtoFontID(int16_t fontFamily, int16_t, ATSUFontID* fontID) {
    if (!fontID) return paramErr;
    if (fontFamily < 0 || fontFamily >= FontRegistryCount()) return kATSUInvalidFontErr;
    *fontID = (ATSUFontID)fontFamily;
    return noErr;
}

OSStatus ATSUBreakLine(ATSUTextLayout layout, UniCharArrayOffset lineStart, ATSUTextMeasurement lineWidth, Boolean, UniCharArrayOffset* nextLineStart) {
    if (!layout) return kATSUInvalidTextLayoutErr;
    size_t s, n;
    if (!Range(layout, lineStart, kATSUToTextEnd, &s, &n)) return kATSUInvalidTextRangeErr;
    double width = Fix2X(lineWidth);
    if (width <= 0) width = layout->lineWidth;
    PangoLayout* pl = BuildLayout(layout, nullptr, s, n, 1);
    size_t next = s + n;
    if (width > 0) {
        pango_layout_set_width(pl, SaturatingCast<int>(std::round(width * PANGO_SCALE)));
        pango_layout_set_wrap(pl, PANGO_WRAP_WORD_CHAR);
        if (pango_layout_get_line_count(pl) > 1) {
            PangoLayoutLine* second = pango_layout_get_line_readonly(pl, 1);
            const char* utf8 = pango_layout_get_text(pl);
            next = s + UTF8OffsetToUTF16Offset(std::string_view(utf8), (size_t)second->start_index);
        }
    }
    g_object_unref(pl);
    if (nextLineStart) *nextLineStart = (UniCharArrayOffset)next;
    return noErr;
}
