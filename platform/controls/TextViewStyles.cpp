// Styled text views: the model's runs and paragraph records, and their tags on the GTK
// buffer. One tag per distinct style and one per alignment live in a record attached to
// the buffer; reading the view back walks the buffer's tag toggles.
#include "platform/controls/TextViewStyles.h"

#include "platform/controls/ControlRecord.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace controls_internal;

namespace {

OpaqueControlRef* TextView(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    return c && c->kind == kControlKindHITextView ? c : nullptr;
}

GtkTextBuffer* BufferOf(OpaqueControlRef* c)
{
    return c->inner && GTK_IS_TEXT_VIEW(c->inner) ? gtk_text_view_get_buffer(GTK_TEXT_VIEW(c->inner)) : nullptr;
}

struct BufferTags {
    std::vector<StyledTextStyle> styles;
    std::vector<GtkTextTag*> tags;   // owned by the buffer's tag table
    GtkTextTag* alignment[4] = {};
};

BufferTags* TagsOf(GtkTextBuffer* buffer)
{
    auto* tags = static_cast<BufferTags*>(g_object_get_data(G_OBJECT(buffer), "quorel-style-tags"));
    if (tags) return tags;
    tags = new BufferTags();
    g_object_set_data_full(G_OBJECT(buffer), "quorel-style-tags", tags,
                           [](gpointer p) { delete static_cast<BufferTags*>(p); });
    return tags;
}

GtkTextTag* TagForStyle(GtkTextBuffer* buffer, const StyledTextStyle& style)
{
    BufferTags* t = TagsOf(buffer);
    for (size_t k = 0; k < t->styles.size(); ++k)
        if (t->styles[k] == style) return t->tags[k];
    GtkTextTag* tag = gtk_text_buffer_create_tag(
        buffer, nullptr, "family", style.family.empty() ? kStyledTextDefaultFamily : style.family.c_str(),
        "size-points", style.halfPoints / 2.0, "weight", style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL,
        "style", style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL, "underline",
        style.underline ? PANGO_UNDERLINE_SINGLE : PANGO_UNDERLINE_NONE, "rise",
        static_cast<int>(style.riseHalfPoints * PANGO_SCALE / 2), nullptr);
    if (style.hasColour) {
        GdkRGBA rgba{style.colour.red / 65535.0, style.colour.green / 65535.0, style.colour.blue / 65535.0, 1.0};
        g_object_set(tag, "foreground-rgba", &rgba, nullptr);
    }
    t->styles.push_back(style);
    t->tags.push_back(tag);
    return tag;
}

GtkTextTag* TagForAlignment(GtkTextBuffer* buffer, int32_t alignment)
{
    BufferTags* t = TagsOf(buffer);
    const int k = alignment >= 0 && alignment <= 3 ? alignment : 0;
    if (!t->alignment[k]) {
        static const GtkJustification kJustify[4] = {GTK_JUSTIFY_LEFT, GTK_JUSTIFY_CENTER, GTK_JUSTIFY_FILL,
                                                     GTK_JUSTIFY_RIGHT};
        t->alignment[k] = gtk_text_buffer_create_tag(buffer, nullptr, "justification", kJustify[k], nullptr);
    }
    return t->alignment[k];
}

// Byte offsets of the model's text and character offsets of the buffer.
gint CharOffset(const std::string& text, size_t bytes)
{
    return static_cast<gint>(g_utf8_strlen(text.c_str(), static_cast<gssize>(std::min(bytes, text.size()))));
}

size_t ByteOffset(const std::string& text, gint chars)
{
    const char* start = text.c_str();
    const glong total = g_utf8_strlen(start, static_cast<gssize>(text.size()));
    if (chars >= total) return text.size();
    return static_cast<size_t>(g_utf8_offset_to_pointer(start, std::max(0, chars)) - start);
}

// The style one of our tags at the place stands for, if any.
bool StyleAtIter(GtkTextBuffer* buffer, const GtkTextIter* at, StyledTextStyle* style)
{
    BufferTags* t = TagsOf(buffer);
    GSList* tags = gtk_text_iter_get_tags(at);
    bool found = false;
    for (GSList* l = tags; l && !found; l = l->next) {
        for (size_t k = 0; k < t->tags.size(); ++k) {
            if (t->tags[k] != l->data) continue;
            *style = t->styles[k];
            found = true;
            break;
        }
    }
    g_slist_free(tags);
    return found;
}

// What the user typed takes the style of the character before it (at the start, of the
// one after it).
void OnStyledInsert(GtkTextBuffer* buffer, GtkTextIter* end, gchar* text, gint length, gpointer data)
{
    OpaqueControlRef* c = Live(static_cast<OpaqueControlRef*>(data));
    if (!c || c->syncing || !c->styled) return;
    const glong chars = g_utf8_strlen(text, length);
    GtkTextIter start = *end;
    gtk_text_iter_backward_chars(&start, static_cast<gint>(chars));
    GtkTextIter from = start;
    StyledTextStyle style;
    bool found = gtk_text_iter_backward_char(&from) ? StyleAtIter(buffer, &from, &style) : StyleAtIter(buffer, end, &style);
    BufferTags* t = TagsOf(buffer);
    for (GtkTextTag* tag : t->tags) gtk_text_buffer_remove_tag(buffer, tag, &start, end);
    if (found) gtk_text_buffer_apply_tag(buffer, TagForStyle(buffer, style), &start, end);
}

} // namespace

// The model's runs from the buffer, after the user's edits.
void controls_internal::PullTextViewStyles(OpaqueControlRef* c)
{
    GtkPullText(c);
    GtkTextBuffer* buffer = BufferOf(c);
    if (buffer) {
        std::vector<StyledTextRun> runs;
        GtkTextIter at, end;
        gtk_text_buffer_get_bounds(buffer, &at, &end);
        StyledTextStyle last;
        while (!gtk_text_iter_equal(&at, &end)) {
            GtkTextIter next = at;
            gtk_text_iter_forward_to_tag_toggle(&next, nullptr);
            StyledTextStyle style = last;
            StyleAtIter(buffer, &at, &style);
            const size_t a = ByteOffset(c->text, gtk_text_iter_get_offset(&at));
            const size_t b = ByteOffset(c->text, gtk_text_iter_get_offset(&next));
            if (b > a) runs.push_back({a, b - a, style});
            last = style;
            at = next;
        }
        c->runs.swap(runs);
    }
    StyledText s;
    s.text = c->text;
    s.runs.swap(c->runs);
    s.paragraphs.swap(c->paragraphs);
    NormaliseStyledText(&s);
    c->runs.swap(s.runs);
    c->paragraphs.swap(s.paragraphs);
}

void controls_internal::ReplaceControlText(OpaqueControlRef* c, size_t a, size_t b, const std::string& insert)
{
    if (!c->styled) {
        c->text.replace(a, b - a, insert);
        return;
    }
    StyledText s;
    s.text.swap(c->text);
    s.runs.swap(c->runs);
    s.paragraphs.swap(c->paragraphs);
    ReplaceStyledTextRange(&s, a, b, insert);
    c->text.swap(s.text);
    c->runs.swap(s.runs);
    c->paragraphs.swap(s.paragraphs);
}

namespace {

bool Continuous(const StyledTextStyle& a, const StyledTextStyle& b, uint32_t attribute)
{
    switch (attribute) {
    case kTextViewStyleFamily: return a.family == b.family;
    case kTextViewStyleSize: return a.halfPoints == b.halfPoints;
    case kTextViewStyleBold: return a.bold == b.bold;
    case kTextViewStyleItalic: return a.italic == b.italic;
    case kTextViewStyleUnderline: return a.underline == b.underline;
    case kTextViewStyleColour:
        return a.hasColour == b.hasColour && (!a.hasColour || (a.colour.red == b.colour.red &&
                                                               a.colour.green == b.colour.green &&
                                                               a.colour.blue == b.colour.blue));
    case kTextViewStyleRise: return a.riseHalfPoints == b.riseHalfPoints;
    default: return true;
    }
}

void Change(StyledTextStyle* to, const StyledTextStyle& from, uint32_t which)
{
    if (which & kTextViewStyleFamily) to->family = from.family;
    if (which & kTextViewStyleSize) to->halfPoints = from.halfPoints;
    if (which & kTextViewStyleBold) to->bold = from.bold;
    if (which & kTextViewStyleItalic) to->italic = from.italic;
    if (which & kTextViewStyleUnderline) to->underline = from.underline;
    if (which & kTextViewStyleColour) {
        to->hasColour = from.hasColour;
        to->colour = from.colour;
    }
    if (which & kTextViewStyleRise) to->riseHalfPoints = from.riseHalfPoints;
}

} // namespace

namespace controls_internal {

void GtkApplyTextViewStyles(OpaqueControlRef* c)
{
    GtkTextBuffer* buffer = BufferOf(c);
    if (!buffer) return;
    ++c->syncing;
    if (!g_object_get_data(G_OBJECT(buffer), "quorel-styled-insert")) {
        g_signal_connect_after(buffer, "insert-text", G_CALLBACK(OnStyledInsert), c);
        g_object_set_data(G_OBJECT(buffer), "quorel-styled-insert", c);
    }
    GtkTextIter a, b;
    gtk_text_buffer_get_bounds(buffer, &a, &b);
    BufferTags* t = TagsOf(buffer);
    for (GtkTextTag* tag : t->tags) gtk_text_buffer_remove_tag(buffer, tag, &a, &b);
    for (GtkTextTag* tag : t->alignment)
        if (tag) gtk_text_buffer_remove_tag(buffer, tag, &a, &b);
    for (const StyledTextRun& r : c->runs) {
        GtkTextIter from, to;
        gtk_text_buffer_get_iter_at_offset(buffer, &from, CharOffset(c->text, r.start));
        gtk_text_buffer_get_iter_at_offset(buffer, &to, CharOffset(c->text, r.start + r.length));
        gtk_text_buffer_apply_tag(buffer, TagForStyle(buffer, r.style), &from, &to);
    }
    for (size_t k = 0; k < c->paragraphs.size(); ++k) {
        GtkTextIter from, to;
        gtk_text_buffer_get_iter_at_line(buffer, &from, static_cast<gint>(k));
        if (gtk_text_iter_get_line(&from) != static_cast<gint>(k)) break;
        to = from;
        if (!gtk_text_iter_forward_line(&to)) gtk_text_buffer_get_end_iter(buffer, &to);
        gtk_text_buffer_apply_tag(buffer, TagForAlignment(buffer, c->paragraphs[k].alignment), &from, &to);
    }
    --c->syncing;
}

} // namespace controls_internal

int PlatformSetTextViewStyledText(ControlRef control, const StyledText& styled)
{
    OpaqueControlRef* c = TextView(control);
    if (!c) return 0;
    StyledText s = styled;
    NormaliseStyledText(&s);
    c->styled = true;
    c->text = s.text;
    c->runs = s.runs;
    c->paragraphs = s.paragraphs;
    c->selStart = c->selEnd = 0;
    GtkSyncText(c);
    GtkSyncSelection(c);
    GtkApplyTextViewStyles(c);
    return 1;
}

int PlatformGetTextViewStyledText(ControlRef control, StyledText* styled)
{
    OpaqueControlRef* c = TextView(control);
    if (!c || !styled) return 0;
    PullTextViewStyles(c);
    styled->text = c->text;
    styled->runs = c->runs;
    styled->paragraphs = c->paragraphs;
    return 1;
}

int PlatformSetTextViewSelectionStyle(ControlRef control, const StyledTextStyle& style, uint32_t which)
{
    OpaqueControlRef* c = TextView(control);
    if (!c) return 0;
    PullTextViewStyles(c);
    const size_t a = std::min(c->selStart, c->selEnd), b = std::min(std::max(c->selStart, c->selEnd), c->text.size());
    if (a >= b) return 1;
    std::vector<StyledTextRun> runs;
    for (const StyledTextRun& r : c->runs) {
        const size_t start = r.start, end = r.start + r.length;
        // The parts of the run before, inside and after the selection.
        const size_t cut[4] = {start, std::clamp(a, start, end), std::clamp(b, start, end), end};
        for (int k = 0; k < 3; ++k) {
            if (cut[k + 1] <= cut[k]) continue;
            StyledTextRun part{cut[k], cut[k + 1] - cut[k], r.style};
            if (k == 1) Change(&part.style, style, which);
            runs.push_back(part);
        }
    }
    c->runs.swap(runs);
    c->styled = true;
    StyledText s;
    s.text = c->text;
    s.runs.swap(c->runs);
    s.paragraphs.swap(c->paragraphs);
    NormaliseStyledText(&s);
    c->runs.swap(s.runs);
    c->paragraphs.swap(s.paragraphs);
    GtkApplyTextViewStyles(c);
    return 1;
}

int PlatformGetTextViewSelectionStyle(ControlRef control, StyledTextStyle* style, uint32_t* continuous)
{
    OpaqueControlRef* c = TextView(control);
    if (!c) return 0;
    PullTextViewStyles(c);
    const size_t a = std::min(c->selStart, c->selEnd), b = std::min(std::max(c->selStart, c->selEnd), c->text.size());
    StyledText s;
    s.text = c->text;
    s.runs = c->runs;
    const StyledTextStyle first = StyledTextStyleAt(s, a < b ? a : (a > 0 ? a - 1 : 0));
    uint32_t mask = kTextViewStyleAll;
    for (const StyledTextRun& r : c->runs) {
        if (r.start + r.length <= a || r.start >= b) continue;
        for (uint32_t bit = 1; bit & kTextViewStyleAll; bit <<= 1)
            if (!Continuous(first, r.style, bit)) mask &= ~bit;
    }
    if (style) *style = first;
    if (continuous) *continuous = mask;
    return 1;
}

int PlatformSetTextViewAlignment(ControlRef control, int32_t alignment)
{
    OpaqueControlRef* c = TextView(control);
    if (!c) return 0;
    PullTextViewStyles(c);
    c->styled = true;
    for (StyledParagraph& p : c->paragraphs) p.alignment = alignment >= 0 && alignment <= 3 ? alignment : 0;
    GtkApplyTextViewStyles(c);
    return 1;
}
