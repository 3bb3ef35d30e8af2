// Styled text views: the model's runs and paragraph records, and their tags on the GTK
// buffer (StyledTextTags.h); reading the view back walks the buffer's tag toggles.
#include "platform/controls/TextViewStyles.h"

#include "platform/controls/ControlRecord.h"
#include "platform/controls/StyledTextTags.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace controls_internal;

namespace {

// The control's runs and paragraphs put in their normal form over its text.
void NormaliseControlRuns(OpaqueControlRef* c)
{
    // Borrows the control's runs and paragraphs by swapping them into a temporary and back. The
    // text is only copied in for measuring against; c->text itself isn't changed.
    StyledText s;
    s.text = c->text;
    s.runs.swap(c->runs);
    s.paragraphs.swap(c->paragraphs);
    NormaliseStyledText(&s);
    c->runs.swap(s.runs);
    c->paragraphs.swap(s.paragraphs);
}

// Null for a control that is no longer live or is of another kind, which the public functions
// below turn into a result of 0.
OpaqueControlRef* TextView(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    return c && c->kind == kControlKindHITextView ? c : nullptr;
}

// Null when the control has no text view widget; the callers then work on the model alone.
GtkTextBuffer* BufferOf(OpaqueControlRef* c)
{
    return c->inner && GTK_IS_TEXT_VIEW(c->inner) ? gtk_text_view_get_buffer(GTK_TEXT_VIEW(c->inner)) : nullptr;
}

// What the user typed takes the style of the character before it (at the start, of the
// one after it).
void OnStyledInsert(GtkTextBuffer* buffer, GtkTextIter* end, gchar* text, gint length, gpointer data)
{
    OpaqueControlRef* c = Live(static_cast<OpaqueControlRef*>(data));
    // A raised syncing count marks a change the program itself is making, whose tags are applied
    // separately.
    if (!c || c->syncing || !c->styled) return;
    const glong chars = g_utf8_strlen(text, length);
    // The handler runs after the default one, so the text is already in and end lies behind it.
    // The length given is in bytes: a typed "é" has length 2, but the start is one character back.
    GtkTextIter start = *end;
    gtk_text_iter_backward_chars(&start, static_cast<gint>(chars));
    GtkTextIter from = start;
    StyledTextStyle style;
    // Stepping back fails only at the start of the buffer, where the character now following the
    // insertion is asked instead. In a buffer that was empty neither exists, and the new text
    // stays without a style tag.
    bool found = gtk_text_iter_backward_char(&from) ? StyledTextStyleAtIter(buffer, &from, &style)
                                                    : StyledTextStyleAtIter(buffer, end, &style);
    // Text inserted inside a tagged stretch already carries that tag, so it is cleared before the
    // chosen one goes on. Alignment tags are kept.
    RemoveStyledTextTags(buffer, &start, end, false);
    if (found) gtk_text_buffer_apply_tag(buffer, StyledTextTagForStyle(buffer, style), &start, end);
}

} // namespace

// The model's runs from the buffer, after the user's edits.
void controls_internal::PullTextViewStyles(OpaqueControlRef* c)
{
    // The text must come over first, since the byte offsets below are worked out on c->text.
    // Paragraph records aren't read from the buffer; the model's own are kept and normalised.
    // Without a widget the existing runs are normalised too.
    GtkPullText(c);
    GtkTextBuffer* buffer = BufferOf(c);
    if (buffer) {
        std::vector<StyledTextRun> runs;
        GtkTextIter at, end;
        gtk_text_buffer_get_bounds(buffer, &at, &end);
        StyledTextStyle last;
        while (!gtk_text_iter_equal(&at, &end)) {
            GtkTextIter next = at;
            // Moves to the next place where any tag starts or ends, or to the end of the buffer.
            // Alignment tags count too, so one style may come out as several adjacent runs.
            gtk_text_iter_forward_to_tag_toggle(&next, nullptr);
            // A stretch with no style tag takes the style of the stretch before it, because the
            // lookup leaves style alone when it finds nothing. At the very start that is the
            // default style.
            StyledTextStyle style = last;
            StyledTextStyleAtIter(buffer, &at, &style);
            const size_t a = StyledTextByteOffset(c->text, gtk_text_iter_get_offset(&at));
            const size_t b = StyledTextByteOffset(c->text, gtk_text_iter_get_offset(&next));
            // With "né!" and a toggle after character 2, the runs are {0, 3} and {3, 1} in bytes.
            if (b > a) runs.push_back({a, b - a, style});
            last = style;
            at = next;
        }
        c->runs.swap(runs);
    }
    NormaliseControlRuns(c);
}

// Must be called before the text changes, as it saves the text and selection as they stand. There
// is one level, so each call overwrites the last. A styled control gets no undo: the saved text
// has no runs to go with it.
void controls_internal::RememberTextForUndo(OpaqueControlRef* c)
{
    c->canUndo = !c->styled;
    if (!c->canUndo) return;
    c->undoText = c->text;
    c->undoSelStart = c->selStart;
    c->undoSelEnd = c->selEnd;
}

// Needs a <= b <= the text's size, in bytes and on character boundaries. Only the model changes;
// the caller sets the selection and updates the widget.
void controls_internal::ReplaceControlText(OpaqueControlRef* c, size_t a, size_t b, const std::string& insert)
{
    if (!c->styled) {
        c->text.replace(a, b - a, insert);
        return;
    }
    // Text, runs and paragraphs are moved out together and edited as one, so that the runs and
    // paragraphs follow the new text. Until the swaps back, the control's own fields are empty.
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

// Takes one attribute bit at a time. An unknown bit counts as equal, so it never breaks
// continuity.
bool Continuous(const StyledTextStyle& a, const StyledTextStyle& b, uint32_t attribute)
{
    switch (attribute) {
    case kTextViewStyleFamily: return a.family == b.family;
    case kTextViewStyleSize: return a.halfPoints == b.halfPoints;
    case kTextViewStyleBold: return a.bold == b.bold;
    case kTextViewStyleItalic: return a.italic == b.italic;
    case kTextViewStyleUnderline: return a.underline == b.underline;
    case kTextViewStyleColour:
        // Two styles without a colour match whatever their colour fields hold.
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
    // The flag travels with the value, so a source style without a colour takes the colour away.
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
    // The mark on the buffer keeps the handler from being connected again at every call.
    // Connecting it "after" is what lets it find the typed text already in place.
    if (!g_object_get_data(G_OBJECT(buffer), "quorel-styled-insert")) {
        g_signal_connect_after(buffer, "insert-text", G_CALLBACK(OnStyledInsert), c);
        g_object_set_data(G_OBJECT(buffer), "quorel-styled-insert", c);
    }
    ApplyStyledTextTags(buffer, c->text, c->runs, c->paragraphs);
    --c->syncing;
}

} // namespace controls_internal

int PlatformSetTextViewStyledText(ControlRef control, const StyledText& styled)
{
    OpaqueControlRef* c = TextView(control);
    if (!c) return 0;
    // Works on a copy, because normalising changes its argument and the caller's text is const.
    StyledText s = styled;
    NormaliseStyledText(&s);
    c->styled = true;
    c->text = s.text;
    c->runs = s.runs;
    c->paragraphs = s.paragraphs;
    c->selStart = c->selEnd = 0;
    // The text goes to the widget before the tags, which are laid over characters that must
    // already be there.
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
    // Takes in what the user has typed since the last pull. The model's runs later replace all
    // style tags in the buffer, so edits not read back first would lose their styles.
    PullTextViewStyles(c);
    const size_t a = std::min(c->selStart, c->selEnd), b = std::min(std::max(c->selStart, c->selEnd), c->text.size());
    // A bare caret has no text to restyle; that counts as success and changes nothing.
    if (a >= b) return 1;
    std::vector<StyledTextRun> runs;
    for (const StyledTextRun& r : c->runs) {
        const size_t start = r.start, end = r.start + r.length;
        // The parts of the run before, inside and after the selection.
        const size_t cut[4] = {start, std::clamp(a, start, end), std::clamp(b, start, end), end};
        // Clamping both selection ends to the run makes parts that don't apply empty. A run 0 to
        // 10 with selection 3 to 6 is cut at 0, 3, 6, 10, and only 3 to 6 is changed. A run 8 to
        // 10 gives 8, 8, 8, 10, so it passes through whole as the last part.
        for (int k = 0; k < 3; ++k) {
            if (cut[k + 1] <= cut[k]) continue;
            StyledTextRun part{cut[k], cut[k + 1] - cut[k], r.style};
            if (k == 1) Change(&part.style, style, which);
            runs.push_back(part);
        }
    }
    c->runs.swap(runs);
    // From here on a plain view counts as styled, so later edits keep runs and are no longer
    // remembered for undo.
    c->styled = true;
    NormaliseControlRuns(c);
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
    // A selection is judged by its first character. A caret at 5 takes the style of the character
    // at 4, the same side typed text takes it from, and a caret at 0 looks at position 0.
    const StyledTextStyle first = StyledTextStyleAt(s, a < b ? a : (a > 0 ? a - 1 : 0));
    uint32_t mask = kTextViewStyleAll;
    for (const StyledTextRun& r : c->runs) {
        // Runs that only touch the selection's edge don't count. With a selection 3 to 6, a run
        // ending at 3 or starting at 6 is skipped.
        if (r.start + r.length <= a || r.start >= b) continue;
        // Walks up from the lowest bit and stops at the first one outside the full mask. Each
        // attribute in which some run differs from the first style loses its bit.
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
    // Sets every paragraph, whatever the selection. A value outside 0 to 3 is stored as 0.
    for (StyledParagraph& p : c->paragraphs) p.alignment = alignment >= 0 && alignment <= 3 ? alignment : 0;
    GtkApplyTextViewStyles(c);
    return 1;
}
