// Styled text kept in line with its text: normalising runs and paragraph records, and
// replacing a range with the runs and paragraphs following their text.
#include "platform/core/StyledText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

StyledTextStyle Bold()
{
    StyledTextStyle s;
    s.bold = 1;
    return s;
}

std::string Faces(const StyledText& s)
{
    std::string out;
    for (size_t k = 0; k < s.text.size(); ++k) out.push_back(StyledTextStyleAt(s, k).bold ? 'B' : '.');
    return out;
}

} // namespace

TEST(StyledText, NormalisingCoversTheTextOnceAndCountsItsParagraphs)
{
    StyledText s;
    s.text = "ab\xC3\xA9" "cd\nef";
    // A gap, a run cut inside a character, equal neighbours and a run past the end.
    s.runs = {{1, 2, Bold()}, {3, 1, Bold()}, {6, 40, StyledTextStyle{}}};
    NormaliseStyledText(&s);
    size_t covered = 0;
    for (const StyledTextRun& r : s.runs) {
        EXPECT_EQ(r.start, covered);
        covered += r.length;
    }
    EXPECT_EQ(covered, s.text.size());
    EXPECT_EQ(Faces(s), ".BBBBB...");   // the gap takes the style before it
    EXPECT_EQ(s.paragraphs.size(), 2u);
}

TEST(StyledText, ReplacingARangeMovesRunsAndParagraphsWithTheirText)
{
    const struct {
        const char* name;
        size_t from, to;
        std::string insert, text, faces;
        size_t paragraphs;
    } cases[] = {
        {"typed inside the bold run", 3, 3, "xy", "aaBxyBBBcc\ndd", "..BBBBBB.....", 2},
        {"typed at the start takes the style after it", 0, 0, "x", "xaaBBBBcc\ndd", "...BBBB.....", 2},
        {"the bold run removed", 2, 6, "", "aacc\ndd", ".......", 2},
        {"a paragraph break typed", 4, 4, "\n", "aaBB\nBBcc\ndd", "..BBBBB.....", 3},
        {"a paragraph break removed", 8, 9, "", "aaBBBBccdd", "..BBBB....", 1},
        {"a range past the end", 11, 40, "", "aaBBBBcc\ndd", "..BBBB.....", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StyledText s;
        s.text = "aaBBBBcc\ndd";
        s.runs = {{0, 2, StyledTextStyle{}}, {2, 4, Bold()}, {6, 5, StyledTextStyle{}}};
        s.paragraphs = {{kStyledTextAlignCentre, 0}, {kStyledTextAlignRight, 0}};
        ReplaceStyledTextRange(&s, c.from, c.to, c.insert);
        EXPECT_EQ(s.text, c.text);
        EXPECT_EQ(Faces(s), c.faces);
        ASSERT_EQ(s.paragraphs.size(), c.paragraphs);
        EXPECT_EQ(s.paragraphs.front().alignment, kStyledTextAlignCentre);
        if (c.paragraphs > 1) EXPECT_EQ(s.paragraphs.back().alignment, kStyledTextAlignRight);
    }
}
