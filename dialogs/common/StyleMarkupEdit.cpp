/*
 * Puts a style around a selection of marked-up text and reports where the styled text then stands.
 * The scan takes an enclosure as a start mark, a style token, at least one byte of text and an end
 * mark, from left to right and without nesting. ApplyStyleTokenToSelection moves both ends of the
 * selection to character starts, restyles the selection if one enclosure holds it, leaves the text
 * alone if it otherwise touches an enclosure, and else inserts new marks.
 */
#include "dialogs/common/StyleMarkupEdit.h"

#include "foundation/text/LabelTextCodes.h"

#include <algorithm>

namespace {
long MarkupCharacterStart(const std::string& text, long position)
{
    position = std::clamp(position, 0L, static_cast<long>(text.size()));
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so position 1 inside a leading
    // two-byte character moves to 0.
    while (position > 0 && position < static_cast<long>(text.size()) &&
           (static_cast<unsigned char>(text[position]) & 0xC0) == 0x80)
        --position;
    return position;
}

// Calls visit(opener, closer) for each enclosure in order until it answers true.
template <typename Visit>
void ForEachStyleEnclosure(const std::string& text, char startMark, char endMark, Visit visit)
{
    const long len = static_cast<long>(text.size());
    for (long j = 0; j + 3 < len; ++j) {
        if (text[j] != startMark || !OKInternalTextStyleToken(text[j + 1])) continue;
        const size_t h = text.find(endMark, static_cast<size_t>(j + 3));
        // With no end mark from here on, a later opener could not be closed either.
        if (h == std::string::npos) return;
        if (visit(j, static_cast<long>(h))) return;
        // The loop's increment then steps past the end mark, so start marks inside an enclosure
        // are not visited.
        j = static_cast<long>(h);
    }
}
} // namespace

int FindStyleEnclosureAroundSelection(const std::string& text, long selStart, long selEnd, char startMark,
                                      char endMark, long* opener, long* closer)
{
    if (selStart >= selEnd) return 0;
    int found = 0;
    ForEachStyleEnclosure(text, startMark, endMark, [&](long o, long c) {
        if (o > selStart) return true;
        if (selEnd - 1 <= c) {
            if (opener) *opener = o;
            if (closer) *closer = c;
            found = 1;
            return true;
        }
        return false;
    });
    return found;
}

StyleMarkupEditResult ApplyStyleTokenToSelection(const std::string& text, long selStart, long selEnd, char startMark,
                                                 char token, char endMark)
{
    StyleMarkupEditResult result;
    result.text = text;
    long s = MarkupCharacterStart(text, selStart);
    long e = MarkupCharacterStart(text, selEnd);
    if (s > e) std::swap(s, e);
    result.styledStart = s;
    result.styledEnd = e;
    const char opening[2] = {startMark, token};

    long o = 0, c = 0;
    if (FindStyleEnclosureAroundSelection(text, s, e, startMark, endMark, &o, &c)) {
        // This is read before the marks are erased; a found enclosure implies s < e, so e - 1 is a
        // valid index.
        const bool endedOnTheEndMark = text[e - 1] == endMark;
        std::string& t = result.text;
        // The end mark goes first so that o still points at the opener. With "[" and "]" as marks
        // and b and i as tokens, "[bhello]" with 3 to 6 selected becomes "h[iell]o": the text
        // outside the selection loses the old style.
        t.erase(static_cast<size_t>(c), 1);
        t.erase(static_cast<size_t>(o), 2);
        const long openAt = (s == o || s == o + 1) ? o : s - 2;
        t.insert(static_cast<size_t>(openAt), opening, 2);
        // Two opening bytes were taken out and two put back, so e still fits, less one when the
        // selection took in the old end mark.
        const long closeAt = std::clamp(endedOnTheEndMark ? e - 1 : e, openAt + 2, static_cast<long>(t.size()));
        t.insert(static_cast<size_t>(closeAt), 1, endMark);
        result.styledStart = openAt + 2;
        result.styledEnd = closeAt;
        result.changed = 1;
        return result;
    }

    // A selection reaching into an enclosure from outside would split its marks.
    bool straddles = false;
    ForEachStyleEnclosure(text, startMark, endMark, [&](long eo, long ec) {
        if (eo >= e) return true;   // this and every later enclosure lie after the selection
        straddles = s <= ec && (s != e || eo < s);
        return straddles;
    });
    if (straddles) return result;

    // The end mark goes in first, so the insertion at s cannot upset its position: "hello" with 1
    // to 4 selected becomes "h[iell]o", styled from 3 to 6.
    result.text.insert(static_cast<size_t>(e), 1, endMark);
    result.text.insert(static_cast<size_t>(s), opening, 2);
    result.styledStart = s + 2;
    result.styledEnd = e + 2;
    result.changed = 1;
    return result;
}
