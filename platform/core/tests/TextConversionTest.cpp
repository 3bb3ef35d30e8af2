/*
 * Checks the conversions between Mac Roman, UTF-8, UTF-16 and Pascal strings. The converters
 * return 1 when nothing was lost and 0 when something was replaced, and the output is complete in
 * both cases. Offsets and bounded copies are held to whole characters.
 */
#include "platform/core/TextConversion.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(TextConversion, MacRomanRoundTripsEveryByte)
{
    std::string all;
    // The loop starts at 1, so the zero byte is left out and 255 bytes make the round trip.
    for (int i = 1; i < 256; ++i) all.push_back((char)i);
    std::string utf8 = MacRomanToUTF8(all);
    EXPECT_TRUE(IsValidUTF8(utf8));
    std::string back;
    EXPECT_EQ(UTF8ToMacRoman(utf8, &back), 1);
    EXPECT_EQ(back, all);
    // Spot checks of the table: the euro sign, pi, the "fi" ligature and the apple.
    EXPECT_EQ(MacRomanToUTF8("\xDB"), "\u20AC");
    EXPECT_EQ(MacRomanToUTF8("\xB9"), "\u03C0");
    EXPECT_EQ(MacRomanToUTF8("\xDE"), "\uFB01");
    EXPECT_EQ(MacRomanToUTF8("\xF0"), "\uF8FF");
}

TEST(TextConversion, UnmappableAndMalformedBecomeQuestionMarks)
{
    std::string out;
    EXPECT_EQ(UTF8ToMacRoman("a\u4E2Db", &out), 0);
    EXPECT_EQ(out, "a?b");
    EXPECT_EQ(UTF8ToMacRoman("x\xC3", &out), 0); // truncated sequence
    EXPECT_EQ(out, "x?");
    EXPECT_EQ(UTF8ToMacRoman("\u03BC\u2126", &out), 1); // look-alikes share a byte
    EXPECT_EQ(out, "\xB5\xBD");
}

TEST(TextConversion, ValidUTF8)
{
    struct Case {
        const char* bytes;
        int valid;
    } cases[] = {
        {"plain", 1}, {"\xC3\xA9", 1}, {"\xF0\x9F\x98\x80", 1}, {"\xC0\xAF", 0}, // overlong
        {"\xED\xA0\x80", 0},                                                   // surrogate
        {"\xF4\x90\x80\x80", 0},                                               // above U+10FFFF
        {"\xE2\x82", 0}, {"\x80", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidUTF8(c.bytes), c.valid) << c.bytes;
}

TEST(TextConversion, UTF16BothWaysAndOffsets)
{
    const std::string text = "a\xC3\xA9\xF0\x9F\x98\x80z"; // a é 😀 z
    std::u16string units;
    ASSERT_EQ(UTF8ToUTF16(text, &units), 1);
    // The units are 1 for a, 1 for é, 2 for the surrogate pair and 1 for z; in UTF-8 the same text
    // takes 1 + 2 + 4 + 1 = 8 bytes.
    ASSERT_EQ(units.size(), 5u);
    std::string back;
    EXPECT_EQ(UTF16ToUTF8(units, &back), 1);
    EXPECT_EQ(back, text);

    // (UTF-16 offset, UTF-8 offset); an offset inside the surrogate pair stays before it.
    size_t table[][2] = {{0, 0}, {1, 1}, {2, 3}, {3, 3}, {4, 7}, {5, 8}, {99, 8}};
    for (auto& row : table) EXPECT_EQ(UTF16OffsetToUTF8Offset(text, row[0]), row[1]) << row[0];
    // A byte offset inside a character goes back to that character's start: byte 2 is inside é and
    // gives unit 1, byte 5 is inside the emoji and gives 2. Offsets past the end give the length.
    size_t reverse[][2] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {5, 2}, {7, 4}, {8, 5}, {99, 5}};
    for (auto& row : reverse) EXPECT_EQ(UTF8OffsetToUTF16Offset(text, row[0]), row[1]) << row[0];

    // The literal is split because a b straight after the hex escape would be read as one more hex
    // digit.
    EXPECT_EQ(UTF16ToUTF8(u"a\xD800" "b", &back), 0);
    EXPECT_EQ(back, "a\uFFFDb");
    EXPECT_EQ(UTF8ToUTF16("a\xFF", &units), 0);
    EXPECT_EQ(units, u"a\uFFFD");
}

TEST(TextConversion, PascalCopiesAreBoundedAtCharacterBoundaries)
{
    std::string longText(254, 'x');
    longText += "\xC3\xA9\xC3\xA9"; // the cut at 255 would split the first é
    Str255 p;
    CopyCStringToPascal(longText.c_str(), p);
    EXPECT_EQ(p[0], 254);
    char c[256];
    CopyPascalStringToC(p, c);
    EXPECT_EQ(strlen(c), 254u);
    char small[4];
    CopyCStringToPascal("ab\xC3\xA9", p);
    // Four bytes hold three characters and the terminator. The third would be the first half of é,
    // so the copy stops at "ab".
    CopyPascalStringToCBounded(p, small, sizeof small);
    EXPECT_STREQ(small, "ab");
}
