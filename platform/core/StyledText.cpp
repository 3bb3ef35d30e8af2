/*
 * Keeps style runs and paragraph records in step with UTF-8 text as it is edited. Normalising
 * rebuilds the runs from the first byte to the last and makes the paragraph records match the line
 * feeds. A replacement normalises its input, assembles the new text, runs and records in a
 * separate value, then normalises that before moving it over the old one.
 */
#include "platform/core/StyledText.h"

#include "platform/core/TextConversion.h"

#include <algorithm>

namespace {

// The boundary at or before a byte that is not inside a UTF-8 character.
size_t CharacterStart(const std::string& text, size_t at) { return UTF8CutLength(text, std::min(at, text.size())); }

} // namespace

size_t StyledTextParagraphCount(const std::string& text)
{
    // An empty text has one paragraph, and "a\n" has two, the second of them empty.
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

void NormaliseStyledText(StyledText* styled)
{
    if (!styled) return;
    const std::string& text = styled->text;
    std::vector<StyledTextRun> runs;
    size_t covered = 0;
    StyledTextStyle last;
    for (const StyledTextRun& r : styled->runs) {
        if (covered >= text.size()) break;
        size_t start = r.start > text.size() ? text.size() : r.start;
        // Comparing with the room left avoids overflow in start + length when a run carries a huge
        // length.
        size_t end = r.length > text.size() - start ? text.size() : start + r.length;
        start = CharacterStart(text, start);
        end = CharacterStart(text, end);
        if (end <= covered) {
            // A run that adds no bytes is dropped, but its style still fills a gap that follows
            // it.
            last = r.style;
            continue;
        }
        if (start > covered) runs.push_back({covered, start - covered, last});   // a gap keeps the style before it
        // Where runs overlap, the earlier one keeps the shared bytes.
        start = std::max(start, covered);
        if (!runs.empty() && runs.back().style == r.style) {
            runs.back().length = end - runs.back().start;
        } else {
            runs.push_back({start, end - start, r.style});
        }
        covered = end;
        last = r.style;
    }
    if (covered < text.size()) {
        if (!runs.empty() && runs.back().style == last)
            runs.back().length = text.size() - runs.back().start;
        else
            runs.push_back({covered, text.size() - covered, last});
    }
    styled->runs.swap(runs);

    const size_t count = StyledTextParagraphCount(text);
    StyledParagraph fill = styled->paragraphs.empty() ? StyledParagraph{} : styled->paragraphs.back();
    styled->paragraphs.resize(count, fill);
}

StyledTextStyle StyledTextStyleAt(const StyledText& styled, size_t at)
{
    if (styled.runs.empty()) return StyledTextStyle{};
    for (const StyledTextRun& r : styled.runs)
        if (at >= r.start && at < r.start + r.length) return r.style;
    // Reached when no run holds the byte, as at the end of the text.
    return at == 0 ? styled.runs.front().style : styled.runs.back().style;
}

void ReplaceStyledTextRange(StyledText* styled, size_t from, size_t to, const std::string& insert)
{
    if (!styled) return;
    NormaliseStyledText(styled);
    const std::string& text = styled->text;
    size_t a = CharacterStart(text, std::min(from, text.size()));
    // A range given backwards becomes an insertion at its start.
    size_t b = CharacterStart(text, std::min(std::max(from, to), text.size()));
    if (b < a) b = a;
    StyledText result;
    result.text = text.substr(0, a) + insert + text.substr(b);
    // Byte a - 1 may lie inside a character, but normalised runs never split one, so it finds the
    // right style.
    const StyledTextStyle inserted = StyledTextStyleAt(*styled, a > 0 ? a - 1 : a);
    for (const StyledTextRun& r : styled->runs)
        if (r.start < a) result.runs.push_back({r.start, std::min(r.start + r.length, a) - r.start, r.style});
    result.runs.push_back({a, insert.size(), inserted});
    for (const StyledTextRun& r : styled->runs) {
        const size_t start = std::max(r.start, b), end = r.start + r.length;
        // With [3, 5) replaced by 4 bytes, a run over 4 to 9 keeps its last 4 bytes and starts at
        // 5 - 5 + 3 + 4 = 7.
        if (end > start) result.runs.push_back({start - b + a + insert.size(), end - start, r.style});
    }
    // Paragraph records: those before the range, the one it starts in copied for each
    // paragraph the insert starts, then those after the range.
    const size_t first = StyledTextParagraphCount(text.substr(0, a)) - 1;
    // Replacing bytes 1 to 4 of "a\nb\nc" by "X" gives first 0, removed 2, added 0: only the first
    // record stays, for "aXc".
    const size_t removed = StyledTextParagraphCount(text.substr(a, b - a)) - 1;
    const size_t added = StyledTextParagraphCount(insert) - 1;
    const std::vector<StyledParagraph>& p = styled->paragraphs;
    result.paragraphs.assign(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(std::min(first + 1, p.size())));
    result.paragraphs.insert(result.paragraphs.end(), added,
                             result.paragraphs.empty() ? StyledParagraph{} : result.paragraphs.back());
    if (first + removed + 1 < p.size())
        result.paragraphs.insert(result.paragraphs.end(), p.begin() + static_cast<std::ptrdiff_t>(first + removed + 1),
                                 p.end());
    // Drops the empty run left by an empty insert and joins the inserted run to neighbours of
    // equal style.
    NormaliseStyledText(&result);
    *styled = std::move(result);
}
