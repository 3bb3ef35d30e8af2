// The RTF subset of rich-text frames: what each control word does to text, runs and
// paragraphs, the refusals, and a write-and-read round trip of styled text.
#include "foundation/text/RichTextFormat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

// A refused read leaves its output alone, so the caller then gets a default StyledText that looks
// like an empty document. Pass result wherever that difference matters; a null result simply drops
// the return code.
StyledText Read(const std::string& rtf, int* result = nullptr)
{
    StyledText out;
    int r = ReadRichTextFormat(rtf.data(), rtf.size(), &out);
    if (result) *result = r;
    return out;
}

// The style of the run holding byte `at`.
StyledTextStyle At(const StyledText& s, size_t at) { return StyledTextStyleAt(s, at); }

// One row of the table below. A null check means the row has no styles of its own to look at; its
// text, runs and paragraph count are still compared in the loop.
struct Case {
    const char* name;
    // Held as std::string because a document may contain a NUL and its length must survive. The
    // row with trailing garbage passes 17 bytes: 9 of document, the NUL and 7 letters after it.
    std::string rtf;
    std::string text;
    std::function<void(const StyledText&)> check;
};

} // namespace

TEST(RichTextFormat, ControlWordsOfTheSubset)
{
    // Number 0 is Helvetica and 1 is Times. The names and their semicolons belong to the table and
    // must not leak into the text of the cases that use it.
    const std::string fonts = "{\\fonttbl{\\f0\\fswiss Helvetica;}{\\f1\\froman Times;}}";
    // The first semicolon closes an empty entry, which takes number 0. That makes red number 1 and
    // blue number 2.
    const std::string colours = "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";
    const Case cases[] = {
        {"plain text", "{\\rtf1 Hello}", "Hello", nullptr},
        {"fonts by number and the default font", "{\\rtf1\\deff1" + fonts + "a\\f0 b}", "ab",
         [](const StyledText& s) {
             // No \f comes before the a, so \deff1 alone picks the font; the b then shows an
             // explicit \f0 overriding it.
             EXPECT_EQ(At(s, 0).family, "Times");
             EXPECT_EQ(At(s, 1).family, "Helvetica");
         }},
        {"a font table without inner groups", "{\\rtf1{\\fonttbl\\f0 Courier;\\f3 Symbol;}\\f3 x}", "x",
         [](const StyledText& s) { EXPECT_EQ(At(s, 0).family, "Symbol"); }},
        {"an unknown font number falls back", "{\\rtf1" + fonts + "\\f9 x}", "x",
         [](const StyledText& s) { EXPECT_EQ(At(s, 0).family, "Helvetica"); }},
        {"size in half points", "{\\rtf1\\fs36 a\\fs21 b}", "ab",
         [](const StyledText& s) {
             // Half points let an odd value such as 21, which is 10.5 points, stay a whole number.
             EXPECT_EQ(At(s, 0).halfPoints, 36);
             EXPECT_EQ(At(s, 1).halfPoints, 21);
         }},
        {"bold, italic and underline switch on and off", "{\\rtf1\\b a\\b0\\i b\\i0\\ul c\\ul0 d\\ul e\\ulnone f}",
         "abcdef",
         [](const StyledText& s) {
             EXPECT_TRUE(At(s, 0).bold);
             EXPECT_FALSE(At(s, 1).bold);
             EXPECT_TRUE(At(s, 1).italic);
             EXPECT_TRUE(At(s, 2).underline);
             EXPECT_FALSE(At(s, 3).underline);
             EXPECT_TRUE(At(s, 4).underline);
             EXPECT_FALSE(At(s, 5).underline);
         }},
        {"colour table: entry 0 is the default colour", "{\\rtf1" + colours + "a\\cf1 b\\cf2 c\\cf0 d\\cf7 e}", "abcde",
         [](const StyledText& s) {
             EXPECT_FALSE(At(s, 0).hasColour);
             ASSERT_TRUE(At(s, 1).hasColour);
             // RTF gives a channel 8 bits and RGBColor 16, so 255 is widened to 255 * 257 = 65535.
             EXPECT_EQ(At(s, 1).colour.red, 65535);
             EXPECT_EQ(At(s, 1).colour.blue, 0);
             EXPECT_EQ(At(s, 2).colour.blue, 65535);
             EXPECT_FALSE(At(s, 3).hasColour);
             // Number 7 lies past the table's last entry, 2. It must fall back to the default
             // colour, not keep the blue set earlier or index outside the table.
             EXPECT_FALSE(At(s, 4).hasColour);
         }},
        {"plain resets the character formatting", "{\\rtf1" + fonts + "\\f1\\fs40\\b\\i\\ul\\up4 a\\plain b}", "ab",
         [](const StyledText& s) { EXPECT_EQ(At(s, 1), StyledTextStyle{}); }},
        {"groups keep their formatting to themselves", "{\\rtf1 a{\\b b{\\i c}d}e}", "abcde",
         [](const StyledText& s) {
             EXPECT_FALSE(At(s, 0).bold);
             EXPECT_TRUE(At(s, 1).bold);
             EXPECT_TRUE(At(s, 2).bold && At(s, 2).italic);
             // Closing the inner group restores the state saved when it opened: bold, set in the
             // outer group, comes back, and italic is gone.
             EXPECT_TRUE(At(s, 3).bold && !At(s, 3).italic);
             EXPECT_FALSE(At(s, 4).bold);
         }},
        {"paragraphs, alignment and spacing", "{\\rtf1\\pard\\qc a\\par\\qr\\sl360 b\\par\\pard\\qj c\\par\\pard d}",
         "a\nb\nc\nd",
         [](const StyledText& s) {
             // Three \par words separate four paragraphs; the last one counts although no \par
             // ends it.
             ASSERT_EQ(s.paragraphs.size(), 4u);
             EXPECT_EQ(s.paragraphs[0].alignment, kStyledTextAlignCentre);
             EXPECT_EQ(s.paragraphs[1].alignment, kStyledTextAlignRight);
             EXPECT_EQ(s.paragraphs[1].lineSpacingTwips, 360);
             EXPECT_EQ(s.paragraphs[2].alignment, kStyledTextAlignFull);
             // The 360 set for the second paragraph would carry on into the third; \pard is what
             // clears it.
             EXPECT_EQ(s.paragraphs[2].lineSpacingTwips, 0);
             EXPECT_EQ(s.paragraphs[3].alignment, kStyledTextAlignLeft);
         }},
        {"line breaks and tabs", "{\\rtf1 a\\line b\\tab c}", "a\xE2\x80\xA8" "b\tc", nullptr},
        {"super, sub, up and down", "{\\rtf1\\fs24\\super a\\nosupersub b\\sub c\\up5 d\\dn3 e}", "abcde",
         [](const StyledText& s) {
             EXPECT_GT(At(s, 0).riseHalfPoints, 0);
             EXPECT_EQ(At(s, 1).riseHalfPoints, 0);
             EXPECT_LT(At(s, 2).riseHalfPoints, 0);
             EXPECT_EQ(At(s, 3).riseHalfPoints, 5);
             EXPECT_EQ(At(s, 4).riseHalfPoints, -3);
         }},
        {"hex bytes in code page 1252", "{\\rtf1\\ansi\\ansicpg1252 caf\\'e9 \\'80}", "caf\xC3\xA9 \xE2\x82\xAC", nullptr},
        {"hex bytes under mac are Mac Roman", "{\\rtf1\\mac caf\\'8e}", "caf\xC3\xA9", nullptr},
        {"unicode with its replacement skipped", "{\\rtf1\\uc1 \\u8364?x}", "\xE2\x82\xAC" "x", nullptr},
        {"uc2 skips two, a hex byte counting as one", "{\\rtf1\\uc2\\u8364\\'80?y}", "\xE2\x82\xAC" "y", nullptr},
        {"negative unicode and surrogate pairs", "{\\rtf1\\u-4064?\\u-10179?\\u-8704?}", "\xEF\x80\xA0\xF0\x9F\x98\x80",
         nullptr},
        {"control characters are no text", "{\\rtf1 a\\'1fb\\u1?c\\'09d}", "abc\td", nullptr},
        {"escaped braces and backslash", "{\\rtf1 \\{a\\}\\\\}", "{a}\\", nullptr},
        {"unknown words and destinations are skipped",
         "{\\rtf1{\\*\\generator Writer;}{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}\\viewkind4\\foo12 x"
         "{\\*\\shppict{\\pict ab}}}",
         "x", nullptr},
        {"line ends of the file are not text", "{\\rtf1 a\r\nb\n}", "ab", nullptr},
        {"text after the closing brace is ignored", std::string("{\\rtf1 a}\0garbage", 17), "a", nullptr},
        {"leading white space", "\r\n {\\rtf1 a}", "a", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int result = 0;
        StyledText s = Read(c.rtf, &result);
        // An ASSERT in the test body ends the whole test, so the rows after a refused one do not
        // run. One inside a check lambda leaves just that lambda.
        ASSERT_EQ(result, kRichTextFormatRead);
        EXPECT_EQ(s.text, c.text);
        // The runs cover the text, in order.
        size_t covered = 0;
        // Each run must begin where the one before ended, which rules out gaps and overlaps.
        // Offsets count bytes, not characters: the row with \line yields 7 bytes, three of them
        // for the line separator.
        for (const StyledTextRun& r : s.runs) {
            EXPECT_EQ(r.start, covered);
            covered += r.length;
        }
        EXPECT_EQ(covered, s.text.size());
        EXPECT_EQ(s.paragraphs.size(), StyledTextParagraphCount(s.text));
        if (c.check) c.check(s);
    }
}

TEST(RichTextFormat, MalformedDocumentsAreRefused)
{
    // The outer group counts too: 1 + 64 makes depth 65, one more than is accepted, and 1 + 63
    // below is the deepest document that still reads.
    const std::string deep = "{\\rtf1" + std::string(64, '{') + "x" + std::string(64, '}') + "}";
    const std::string deepEnough = "{\\rtf1" + std::string(63, '{') + "x" + std::string(63, '}') + "}";
    const struct {
        const char* name;
        std::string rtf;
        int result;
    } cases[] = {
        {"not RTF", "Hello", kRichTextFormatNotRTF},
        {"empty", "", kRichTextFormatNotRTF},
        {"no closing brace", "{\\rtf1 abc", kRichTextFormatUnbalanced},
        {"an inner group left open", "{\\rtf1 {\\b abc}", kRichTextFormatUnbalanced},
        {"cut inside a control word", "{\\rtf1 \\b", kRichTextFormatUnbalanced},
        {"cut inside a hex byte", "{\\rtf1 \\'e", kRichTextFormatUnbalanced},
        {"cut after a backslash", "{\\rtf1 \\", kRichTextFormatUnbalanced},
        {"depth 65", deep, kRichTextFormatTooDeep},
        {"depth 64 is read", deepEnough, kRichTextFormatRead},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StyledText out;
        // A marker that a refused read must leave in place, so a caller can read straight into a
        // live object without losing it on failure.
        out.text = "kept";
        EXPECT_EQ(ReadRichTextFormat(c.rtf.data(), c.rtf.size(), &out), c.result);
        if (c.result != kRichTextFormatRead) { EXPECT_EQ(out.text, "kept"); }
    }
}

TEST(RichTextFormat, ReadsNoByteBeyondTheLengthGiven)
{
    // The document is cut just before its closing brace: a reader looking past the length
    // would find it (and AddressSanitizer the overrun of the exact-size copy).
    const std::string whole = "{\\rtf1\\b bold\\u8364}";
    for (size_t n = 0; n < whole.size(); ++n) {
        std::unique_ptr<char[]> exact(new char[n ? n : 1]);
        std::memcpy(exact.get(), whole.data(), n);
        StyledText out;
        // The reason for refusal depends on the cut: a short prefix lacks the \rtf word, a longer
        // one the closing brace. Hence the test asks for anything but success.
        EXPECT_NE(ReadRichTextFormat(exact.get(), n, &out), kRichTextFormatRead) << n;
    }
    StyledText out;
    EXPECT_EQ(ReadRichTextFormat(whole.data(), whole.size(), &out), kRichTextFormatRead);
    EXPECT_EQ(out.text, "bold\xE2\x82\xAC");
}

TEST(RichTextFormat, StyledTextSurvivesAWriteAndARead)
{
    StyledText s;
    // Braces and the backslash need escaping, and the other characters take two, three and four
    // bytes in UTF-8. The final newline opens an empty fourth paragraph, which is why four
    // paragraph entries are set below.
    s.text = "Title\nBold red \xC3\xA9t\xC3\xA9 {braces} \\ and\ttab\xE2\x80\xA8next line\nx\xE2\x82\x82 and \xF0\x9F\x98\x80\n";
    StyledTextStyle title;
    title.family = "Times";
    title.halfPoints = 36;
    title.bold = 1;
    StyledTextStyle red;
    red.bold = 1;
    red.hasColour = 1;
    red.colour = RGBColor{65535, 0, 0};
    StyledTextStyle italic;
    italic.italic = 1;
    italic.underline = 1;
    italic.family = "Courier";
    italic.hasColour = 1;
    // A channel survives the 8-bit colour table only if it is a multiple of 257. 257 * 128 = 32896
    // is stored as 128 and widened back to 32896; a value in between would come back changed.
    italic.colour = RGBColor{0, 257 * 128, 65535};
    StyledTextStyle lowered;
    lowered.halfPoints = 16;
    lowered.riseHalfPoints = -4;
    StyledTextStyle raised;
    raised.riseHalfPoints = 6;
    // The byte after x is part of the search because a bare x would already be found in "next".
    const size_t second = s.text.find("Bold"), third = s.text.find("and\t"), x = s.text.find("x\xE2");
    // Runs must join without gaps and never split a character. The title run takes 6 bytes with
    // its newline, and the lowered run is 3 long because the subscript two is three bytes.
    s.runs = {{0, second, title},
              {second, third - second, red},
              {third, x - third, italic},
              {x, 1, StyledTextStyle{}},
              {x + 1, 3, lowered},
              {x + 4, s.text.size() - x - 4, raised}};
    s.paragraphs = {{kStyledTextAlignCentre, 0}, {kStyledTextAlignFull, 480}, {kStyledTextAlignRight, -300}, {}};
    // The checks below compare run by run, so both sides must divide the text in the same way; s
    // is therefore normalised before it is written.
    NormaliseStyledText(&s);

    const std::string rtf = WriteRichTextFormat(s);
    StyledText back;
    ASSERT_EQ(ReadRichTextFormat(rtf.data(), rtf.size(), &back), kRichTextFormatRead) << rtf;
    EXPECT_EQ(back.text, s.text);
    // Must stop the test on a mismatch, since the loop indexes back.runs by the size of s.runs.
    ASSERT_EQ(back.runs.size(), s.runs.size()) << rtf;
    for (size_t k = 0; k < s.runs.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(back.runs[k].start, s.runs[k].start);
        EXPECT_EQ(back.runs[k].length, s.runs[k].length);
        EXPECT_EQ(back.runs[k].style, s.runs[k].style);
    }
    ASSERT_EQ(back.paragraphs.size(), s.paragraphs.size());
    for (size_t k = 0; k < s.paragraphs.size(); ++k) EXPECT_EQ(back.paragraphs[k], s.paragraphs[k]) << k;
    // Only ASCII reaches the file: everything else is written as \uN?.
    for (unsigned char c : rtf) EXPECT_LT(c, 0x80);
    // A second pass writes the same bytes.
    EXPECT_EQ(WriteRichTextFormat(back), rtf);
}

TEST(RichTextFormat, EmptyTextWritesAValidDocument)
{
    const std::string rtf = WriteRichTextFormat(StyledText{});
    StyledText back;
    // Old content that a successful read has to replace, even when the new text is empty.
    back.text = "x";
    ASSERT_EQ(ReadRichTextFormat(rtf.data(), rtf.size(), &back), kRichTextFormatRead) << rtf;
    EXPECT_EQ(back.text, "");
    // Empty text still counts as one paragraph, so code that uses the first paragraph has one to
    // use.
    EXPECT_EQ(back.paragraphs.size(), 1u);
}
