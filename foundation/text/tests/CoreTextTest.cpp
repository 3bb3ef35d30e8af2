/*
 * Pins down the basic text helpers: number formatting, editing strings in place, case-blind search
 * and replace, and the mapping of old file names. Cases run from tables or as a chain on one
 * buffer, where each call starts from the text the last one left. The decimal separator is read
 * from the shared TheGlobalApplicationFlags, so a test that changes it has to put the full stop
 * back. Where a call takes a buffer size, the tests check what happens at its last byte.
 */
#include "foundation/text/CoreText.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The shown precision is six significant digits, as -1.79769e+308 shows. A blank separator falls
// back to the full stop, and the undefined value gives an empty text.
TEST(CoreText, NumberFormatters)
{
    char text[kRealToStrMaximum];
    inttostr(text, -12);
    EXPECT_STREQ(text, "-12");
    inttostr(text, sizeof text, INT32_MIN);
    EXPECT_STREQ(text, "-2147483648");
    struct Case {
        double value;
        char separator;
        const char* expected;
    };
    const Case cases[] = {
        {1.5, '.', "1.5"},    {1.5, ',', "1,5"},         {1.5, '\'', "1'5"},
        {1.5, ' ', "1.5"},    {UNDEFINED_VALUE, '.', ""}, {-1.7976931348623157e308, '.', "-1.79769e+308"},
        {1e200, ',', "1e+200"}, {0.000125, ',', "0,000125"},
    };
    for (const Case& c : cases) {
        TheGlobalApplicationFlags->decimalSeparator = c.separator;
        realtostr(text, c.value);
        EXPECT_STREQ(text, c.expected) << c.value;
    }
    TheGlobalApplicationFlags->decimalSeparator = '.';
    // Filled without a terminator, so the comparison below holds only if the formatter writes its
    // own. 12345 needs 6 bytes and 4 are there: three digits and the NUL.
    char small[4] = {'x', 'x', 'x', 'x'};
    realtostr(small, sizeof small, 12345.0);
    EXPECT_STREQ(small, "123"); // cut, never past the buffer
}

TEST(CoreText, InsertAndRemove)
{
    char text[16] = "abc";
    // Position 3 is the length of "abc", so inserting there appends.
    EXPECT_EQ(InsertStringAtPosition("XY", text, 3), 1);
    EXPECT_STREQ(text, "abcXY");
    EXPECT_EQ(InsertStringAtPosition("-", text, 0), 1);
    EXPECT_STREQ(text, "-abcXY");
    EXPECT_EQ(InsertStringAtPosition("", text, 0), 0);
    EXPECT_EQ(InsertStringAtPosition(nullptr, text, 0), 0);
    // The text now has 6 characters, so position 7 lies beyond its end and is refused; 6 would
    // still append.
    EXPECT_EQ(InsertStringAtPosition("z", text, 7), 0);
    EXPECT_EQ(InsertStringAtPosition("z", text, -1), 0);
    EXPECT_EQ(InsertStringAtPosition("1234567890", text, sizeof text, 0), 0); // 6 + 10 + NUL > 16
    EXPECT_EQ(InsertStringAtPosition("123456789", text, sizeof text, 0), 1);   // exactly fills 16
    EXPECT_STREQ(text, "123456789-abcXY");
    char other[] = "hello";
    // Index 5 is the terminator of "hello"; removing it would leave the text without an end.
    EXPECT_EQ(RemoveCharInString(other, 5), 0);
    EXPECT_EQ(RemoveCharInString(other, -1), 0);
    EXPECT_STREQ(other, "hello");
    EXPECT_EQ(RemoveCharInString(other, 4), 1);
    EXPECT_STREQ(other, "hell");
    EXPECT_EQ(RemoveAllOcurrencesOfCharInString(other, 'l'), 2);
    EXPECT_STREQ(other, "he");
}

// Start and end are byte positions, both inclusive: "cat" in "concatenate" is 3 to 5. The last
// flag tells whether the match stands as a word of its own. In the final row the two-byte letters
// put "t" at byte 2 and count as part of the word, so the flag is 0.
TEST(CoreText, CaseInsensitiveSearch)
{
    struct Case {
        const char* text;
        const char* pattern;
        int found, start, end, whole;
    };
    const Case cases[] = {
        {"Cat", "CAT", 1, 0, 2, 1},
        {"concatenate", "cat", 1, 3, 5, 0},
        {"a cat\tsat", "CAT", 1, 2, 4, 1},
        {"abc", "", 0, -9, -9, -9},
        {"ab", "abc", 0, -9, -9, -9},
        {"xxa", "ab", 0, -9, -9, -9},
        {"\xC3\xA9t\xC3\xA9", "T", 1, 2, 2, 0},
    };
    for (const Case& c : cases) {
        // The value -9 is no possible result, so it shows that a failed search leaves the three
        // outputs untouched.
        int start = -9, end = -9, whole = -9;
        EXPECT_EQ(IsSubstringInStringCompareUpperCase(c.text, c.pattern, &start, &end, &whole), c.found) << c.text;
        EXPECT_EQ(start, c.start) << c.text;
        EXPECT_EQ(end, c.end) << c.text;
        EXPECT_EQ(whole, c.whole) << c.text;
    }
}

TEST(CoreText, ReplaceAllContinuesAfterEachReplacement)
{
    struct Case {
        const char* text;
        const char* pattern;
        const char* replacement;
        int count;
        const char* expected;
    };
    const Case cases[] = {
        {"xabyab", "ab", "", 2, "xy"},
        {"aXa", "a", "aa", 2, "aaXaa"}, // the replacement holds the pattern: no endless growth
        {"Tarno tarno", "TARNO", "Quorel", 2, "Quorel Quorel"},
        {"aaaa", "aa", "b", 2, "bb"},
        {"nothing", "zz", "y", 0, "nothing"},
    };
    for (const Case& c : cases) {
        char text[64];
        std::strcpy(text, c.text);
        EXPECT_EQ(ReplaceAllOccurencesOfSubStringWithSubStringCompareUpperCase(text, c.pattern, c.replacement), c.count)
            << c.text;
        EXPECT_STREQ(text, c.expected);
    }
    char small[7] = "ab ab";
    EXPECT_EQ(ReplaceAllOccurencesOfSubStringWithSubStringCompareUpperCase(small, sizeof small, "ab", "xyz"), 1);
    EXPECT_STREQ(small, "xyz ab"); // the second would need 7 bytes plus the NUL
}

TEST(CoreText, FileCodesAndLegacyNames)
{
    EXPECT_EQ(GetAppCreator(), 0x42587132u);
    EXPECT_EQ(GetFileTypeForWorksheet(), 0x42515753u);
    EXPECT_EQ(GetFileTypeForViewer(), 0x42585176u);
    EXPECT_EQ(GetFileTypeForDatabase(), 0x42584442u);
    EXPECT_STREQ(MapLegacyProductFileName("Tarno_ips.pre"), "Quorel_ips.pre");
    EXPECT_STREQ(MapLegacyProductFileName(":Brennix:TARNO prefs"), ":Brennix:Quorel prefs");
    EXPECT_STREQ(MapLegacyProductFileName("tarno"), "Quorel");
    EXPECT_STREQ(MapLegacyProductFileName("Other"), "Other");
    EXPECT_STREQ(MapLegacyProductFileName(nullptr), "");
    // The result holds at most 255 characters. A long name is cut there, and sixty replaced words
    // of five letters, which would grow from 300 to 360 characters, must stop there too.
    std::string longName(300, 'n');
    EXPECT_EQ(std::strlen(MapLegacyProductFileName(longName.c_str())), 255u);
    std::string manyWords;
    for (int i = 0; i < 60; ++i) manyWords += "Tarno";
    EXPECT_LE(std::strlen(MapLegacyProductFileName(manyWords.c_str())), 255u); // never past its buffer
}

} // namespace
