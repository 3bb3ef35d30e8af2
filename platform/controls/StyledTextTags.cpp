/*
 * Keeps a record on each GTK text buffer that pairs styles with the tags standing for them, so
 * that a style met again reuses its tag. Applying styled text first strips the recorded tags from
 * the whole buffer, then lays one tag over each run and one over each paragraph's line. Reading
 * goes the other way and finds the style by looking the tag up in the same record. Runs are
 * counted in bytes and buffer positions in characters, so offsets pass through the two converters
 * at the end.
 */
#include "platform/controls/StyledTextTags.h"

#include <algorithm>
#include <memory>

namespace {

// styles[k] is what tags[k] stands for, so the two vectors must grow together and in the same
// order. The alignment tags are kept apart, with null for one not needed yet.
struct StyledBufferTags {
    std::vector<StyledTextStyle> styles;
    std::vector<GtkTextTag*> tags;   // owned by the buffer's tag table
    GtkTextTag* alignment[4] = {};
};

StyledBufferTags* StyledTagsOf(GtkTextBuffer* buffer)
{
    auto* tags = static_cast<StyledBufferTags*>(g_object_get_data(G_OBJECT(buffer), "quorel-style-tags"));
    if (tags) return tags;
    tags = new StyledBufferTags();
    // The buffer now owns the record and deletes it when the buffer itself is finalised, so
    // callers must not free it or keep it longer than the buffer.
    g_object_set_data_full(G_OBJECT(buffer), "quorel-style-tags", tags,
                           [](gpointer p) { delete static_cast<StyledBufferTags*>(p); });
    return tags;
}

} // namespace

GtkTextTag* StyledTextTagForStyle(GtkTextBuffer* buffer, const StyledTextStyle& style)
{
    StyledBufferTags* t = StyledTagsOf(buffer);
    for (size_t k = 0; k < t->styles.size(); ++k)
        if (t->styles[k] == style) return t->tags[k];
    // The tag has no name, so it can't clash with another in the table. Sizes and rises come in
    // half points: halfPoints 25 gives 12.5 points, and riseHalfPoints 3 gives 3 * 1024 / 2 = 1536
    // Pango units, or 1.5 points.
    GtkTextTag* tag = gtk_text_buffer_create_tag(
        buffer, nullptr, "family", style.family.empty() ? kStyledTextDefaultFamily : style.family.c_str(),
        "size-points", style.halfPoints / 2.0, "weight", style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL,
        "style", style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL, "underline",
        style.underline ? PANGO_UNDERLINE_SINGLE : PANGO_UNDERLINE_NONE, "rise",
        static_cast<int>(style.riseHalfPoints * PANGO_SCALE / 2), nullptr);
    // Without a colour the tag leaves the foreground unset, and the view's own text colour shows
    // through. Channels are 16 bits wide, so 65535 becomes 1.0.
    if (style.hasColour) {
        GdkRGBA rgba{style.colour.red / 65535.0, style.colour.green / 65535.0, style.colour.blue / 65535.0, 1.0};
        g_object_set(tag, "foreground-rgba", &rgba, nullptr);
    }
    t->styles.push_back(style);
    t->tags.push_back(tag);
    return tag;
}

GtkTextTag* StyledTextTagForAlignment(GtkTextBuffer* buffer, int32_t alignment)
{
    StyledBufferTags* t = StyledTagsOf(buffer);
    // A value outside 0 to 3 counts as 0, left. Note the order in the table below: 2 is justified
    // and 3 is right.
    const int k = alignment >= 0 && alignment <= 3 ? alignment : 0;
    if (!t->alignment[k]) {
        static const GtkJustification kJustify[4] = {GTK_JUSTIFY_LEFT, GTK_JUSTIFY_CENTER, GTK_JUSTIFY_FILL,
                                                     GTK_JUSTIFY_RIGHT};
        t->alignment[k] = gtk_text_buffer_create_tag(buffer, nullptr, "justification", kJustify[k], nullptr);
    }
    return t->alignment[k];
}

// Compares tag pointers with the record, so alignment tags and tags made elsewhere are passed
// over. When nothing matches, *style is left untouched, which lets a caller put a fallback there
// first.
bool StyledTextStyleAtIter(GtkTextBuffer* buffer, const GtkTextIter* at, StyledTextStyle* style)
{
    StyledBufferTags* t = StyledTagsOf(buffer);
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
    // Only the list belongs to the caller; the tags in it stay with the tag table.
    g_slist_free(tags);
    return found;
}

void RemoveStyledTextTags(GtkTextBuffer* buffer, const GtkTextIter* from, const GtkTextIter* to, bool alignments)
{
    StyledBufferTags* t = StyledTagsOf(buffer);
    for (GtkTextTag* tag : t->tags) gtk_text_buffer_remove_tag(buffer, tag, from, to);
    if (!alignments) return;
    for (GtkTextTag* tag : t->alignment)
        if (tag) gtk_text_buffer_remove_tag(buffer, tag, from, to);
}

void ApplyStyledTextTags(GtkTextBuffer* buffer, const std::string& text, const std::vector<StyledTextRun>& runs,
                         const std::vector<StyledParagraph>& paragraphs)
{
    GtkTextIter a, b;
    gtk_text_buffer_get_bounds(buffer, &a, &b);
    // Old tags go first, because applying a tag doesn't take off another one already lying on the
    // same text.
    RemoveStyledTextTags(buffer, &a, &b, true);
    for (const StyledTextRun& r : runs) {
        GtkTextIter from, to;
        // For the text "né!" a run with start 1 and length 2 covers bytes 1 to 3, which are
        // characters 1 to 2 of the buffer.
        gtk_text_buffer_get_iter_at_offset(buffer, &from, StyledTextCharOffset(text, r.start));
        gtk_text_buffer_get_iter_at_offset(buffer, &to, StyledTextCharOffset(text, r.start + r.length));
        gtk_text_buffer_apply_tag(buffer, StyledTextTagForStyle(buffer, r.style), &from, &to);
    }
    for (size_t k = 0; k < paragraphs.size(); ++k) {
        GtkTextIter from, to;
        gtk_text_buffer_get_iter_at_line(buffer, &from, static_cast<gint>(k));
        // GTK doesn't fail on a line past the last one but hands back another place, so surplus
        // paragraphs would otherwise realign text that isn't theirs.
        if (gtk_text_iter_get_line(&from) != static_cast<gint>(k)) break;
        to = from;
        // The last line has no following line to move to, so its tag runs to the end of the
        // buffer.
        if (!gtk_text_iter_forward_line(&to)) gtk_text_buffer_get_end_iter(buffer, &to);
        gtk_text_buffer_apply_tag(buffer, StyledTextTagForAlignment(buffer, paragraphs[k].alignment), &from, &to);
    }
}

// A byte count past the end is taken as the whole text, and a character cut short by the count
// isn't included.
gint StyledTextCharOffset(const std::string& text, size_t bytes)
{
    return static_cast<gint>(g_utf8_strlen(text.c_str(), static_cast<gssize>(std::min(bytes, text.size()))));
}

size_t StyledTextByteOffset(const std::string& text, gint chars)
{
    const char* start = text.c_str();
    const glong total = g_utf8_strlen(start, static_cast<gssize>(text.size()));
    // g_utf8_offset_to_pointer does no bounds check, so offsets at or past the end are answered
    // here and negative ones become 0. In "né!" character 2 gives byte 3.
    if (chars >= total) return text.size();
    return static_cast<size_t>(g_utf8_offset_to_pointer(start, std::max(0, chars)) - start);
}
