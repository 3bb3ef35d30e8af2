#include "platform/core/StyledText.h"

#include <algorithm>

namespace {

bool InsideCharacter(const std::string& text, size_t at)
{
    return at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

// The boundary at or before a byte that is not inside a UTF-8 character.
size_t CharacterStart(const std::string& text, size_t at)
{
    at = std::min(at, text.size());
    while (InsideCharacter(text, at)) --at;
    return at;
}

} // namespace

size_t StyledTextParagraphCount(const std::string& text)
{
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
        size_t end = r.length > text.size() - start ? text.size() : start + r.length;
        start = CharacterStart(text, start);
        end = CharacterStart(text, end);
        if (end <= covered) {
            last = r.style;
            continue;
        }
        if (start > covered) runs.push_back({covered, start - covered, last});   // a gap keeps the style before it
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
    return at == 0 ? styled.runs.front().style : styled.runs.back().style;
}
