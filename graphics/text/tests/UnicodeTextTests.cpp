// Unicode text objects: conversion to UTF-16 (Mac OS Roman fallback), the Greek letter
// table, fonts and measures of the objects.
#include "foundation/globals/GlobalFlags.h"
#include "graphics/text/UnicodeText.h"
#include "platform/draw/Fonts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The Greek letter table's defaults, letter by letter.
struct GreekRow {
    // The letter as typed, one that ConvertUniCodeCharsToGreekSubset takes as input.
    char latin;
    UniChar greek;
};
// J, V, j and v map to themselves, so the table also pins the letters that must come through
// unchanged. The brackets, backslash, caret, braces, bar and tilde stand for accented letters.
const GreekRow kGreek[] = {
    {'A', 0x391}, {'B', 0x392}, {'C', 0x3A7}, {'D', 0x394}, {'E', 0x395}, {'F', 0x3A6}, {'G', 0x393}, {'H', 0x397},
    {'I', 0x399}, {'J', 'J'},   {'K', 0x39A}, {'L', 0x39B}, {'M', 0x39C}, {'N', 0x39D}, {'O', 0x39F}, {'P', 0x3A0},
    {'Q', 0x398}, {'R', 0x3A1}, {'S', 0x3A3}, {'T', 0x3A4}, {'U', 0x3A5}, {'V', 'V'},   {'W', 0x3A9}, {'X', 0x39E},
    {'Y', 0x3A8}, {'Z', 0x396}, {'[', 0x3AC}, {'\\', 0x3AD}, {']', 0x3AE}, {'^', 0x3AF},
    {'a', 0x3B1}, {'b', 0x3B2}, {'c', 0x3C7}, {'d', 0x3B4}, {'e', 0x3B5}, {'f', 0x3C6}, {'g', 0x3B3}, {'h', 0x3B7},
    {'i', 0x3B9}, {'j', 'j'},   {'k', 0x3BA}, {'l', 0x3BB}, {'m', 0x3BC}, {'n', 0x3BD}, {'o', 0x3BF}, {'p', 0x3C0},
    {'q', 0x3B8}, {'r', 0x3C1}, {'s', 0x3C3}, {'t', 0x3C4}, {'u', 0x3C5}, {'v', 'v'},   {'w', 0x3C9}, {'x', 0x3BE},
    {'y', 0x3C8}, {'z', 0x3B6}, {'{', 0x3CB}, {'|', 0x3CC}, {'}', 0x3CD}, {'~', 0x3CE},
};

TEST(GreekLetters, EveryLetterOfTheTableConverts) {
    ASSERT_NE(TheGlobalApplicationFlags, nullptr);
    for (const GreekRow& row : kGreek) {
        // Going through unsigned char keeps the unit within 0 to 255 whether char is signed or
        // not. The conversion works in place, so u is both input and result: 'A' goes in as 0x41
        // and comes back as 0x391.
        UniChar u = (UniChar)(unsigned char)row.latin;
        ConvertUniCodeCharsToGreekSubset(&u, 1);
        EXPECT_EQ(u, row.greek) << row.latin;
    }
    // No row of kGreek yields 0x3B0, so the loop cannot reach this entry and it is read from the
    // table directly.
    EXPECT_EQ(TheGlobalApplicationFlags->greekLetterTable[61], 0x3B0);
    // Digits, punctuation, "_" and "`" stay.
    std::u16string rest = u"0123456789_`!;@ ";
    // The length leaves out the terminator, and the units are overwritten in place, so the same
    // string is compared afterwards.
    ConvertUniCodeCharsToGreekSubset(reinterpret_cast<UniChar*>(rest.data()), rest.size());
    EXPECT_EQ(rest, u"0123456789_`!;@ ");
}

TEST(UnicodeObject, ConvertsUTF8AndFallsBackToMacRoman) {
    struct Case {
        const char* text;
        std::u16string units;
        int greek;
    } cases[] = {
        {"abc", u"abc", 0},
        {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9", 0},
        {"\xA5 \x8E", u"\u2022 \u00E9", 0},  // not UTF-8: Mac OS Roman bullet and e acute
        {"ab1", u"\u03B1\u03B21", 1},
        {"", u"", 0},
    };
    for (const Case& c : cases) {
        // The second argument works both ways: it goes in as the request for Greek letters and
        // comes back as the success flag. It is therefore set afresh for each case, and 1 is
        // expected even where 0 went in.
        int ok = c.greek;
        BXUnicodeObject object(c.text, &ok);
        ASSERT_EQ(ok, 1) << c.text;
        // The text is rebuilt from pointer and length, so GetLength is tested along with the
        // units; the empty text must succeed with length 0.
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(object.GetText()), object.GetLength()), c.units) << c.text;
    }
}

TEST(UnicodeObject, MeasuresFollowTheRoundingRules) {
    int ok = 0;
    BXUnicodeObject object("Wide text", &ok);
    ASSERT_EQ(ok, 1);
    RGBColor black{0, 0, 0};
    // A Pascal string: the first byte is the length, here 9 for the nine letters of the name.
    const unsigned char helvetica[] = "\x09Helvetica";
    ASSERT_EQ(object.SetFont(kBXPlain, 20, &black, helvetica), 1);
    ASSERT_EQ(object.SetRotationAngle(45.9), 1);
    Fixed before, after, ascent, descent;
    // Without a layout the call must report the error; the four measures passed to it are not read
    // afterwards.
    ASSERT_EQ(ATSUGetUnjustifiedBounds(nullptr, 0, 0, &before, &after, &ascent, &descent), kATSUInvalidTextLayoutErr);
    int width = object.MeasureUniCodeStringWidth();
    int height = object.MeasureUniCodeStringHeight();
    int a = object.MeasureUniCodeStringAscent(), d = object.MeasureUniCodeStringDescent();
    EXPECT_GT(width, 50);
    EXPECT_EQ(height, a + d);  // both carry the one extra unit of height and descent
    EXPECT_GT(a, 10);
    Rect image;
    ASSERT_EQ(object.MeasureUniCodeStringWidthAndHeight(&image), 1);
    // The image rectangle encloses the drawn glyphs, so it may be narrower than the measured width
    // but not wider.
    EXPECT_LE(image.right - image.left, width);
    // Vertical coordinates grow downwards from the baseline, so glyphs standing on it have a
    // negative top.
    EXPECT_LT(image.top, 0);

    // Bold is wider; a size of 0 is refused.
    int boldOk = 0;
    // A second object with the same text and size, so that only the style can account for the
    // difference in width.
    BXUnicodeObject bold("Wide text", &boldOk);
    ASSERT_EQ(bold.SetFont(kBXBold, 20, &black, helvetica), 1);
    EXPECT_GT(bold.MeasureUniCodeStringWidth(), width);
    EXPECT_EQ(bold.SetFont(kBXPlain, 0, &black, helvetica), 0);
    // An unknown family falls back to the default family.
    const unsigned char unknown[] = "\x07Nowhere";
    EXPECT_EQ(bold.TryToSetFontTo(unknown), 1);
    EXPECT_EQ(bold.SetFont(kBXPlain, 20, &black, 0ul), 0);
}

TEST(UnicodeObject, GlyphFontLookUp) {
    // Starts at a value that is neither a failure nor the expected font, so the check for
    // 0xFFFFFFFF proves that the failing call wrote it.
    unsigned long id = 7;
    const unsigned char helvetica[] = "\x09Helvetica";
    EXPECT_EQ(GetValidATSUIFontIDForGlyph("", helvetica, &id), 0);
    EXPECT_EQ(id, 0xFFFFFFFFul);
    EXPECT_EQ(GetValidATSUIFontIDForGlyph(nullptr, helvetica, &id), 0);
    ASSERT_EQ(GetValidATSUIFontIDForGlyph("A", helvetica, &id), 1);
    // Helvetica has an "A" itself, so the font found must be the one asked for and no substitute.
    EXPECT_EQ(id, (unsigned long)FontNumberForFamilyName("Helvetica"));
    // A character no installed font has.
    EXPECT_EQ(GetValidATSUIFontIDForGlyph("\xF3\xA0\x80\x81", helvetica, &id), 0);
}

TEST(UnicodeFacility, StylesMeasuresAndLineBreaks) {
    ATSUStyle style = nullptr;
    const unsigned char helvetica[] = "\x09Helvetica";
    // Sizes and widths are 16.16 fixed-point numbers, so 12 is passed as 12 * 65536.
    ASSERT_EQ(MakeSimpleATSUIStyle(helvetica, Long2Fix(12), 0, nullptr, &style), noErr);
    std::u16string text = u"one two three four five six";
    const UniChar* units = reinterpret_cast<const UniChar*>(text.data());
    Rect line, broken;
    // A width of 0 means no line breaking, which gives the height of a single line to compare with
    // below.
    ASSERT_EQ(MeasureUnicodeString(units, text.size(), style, 0, &line), noErr);
    EXPECT_LT(line.top, 0);
    EXPECT_GT(line.right, 100);
    ASSERT_EQ(MeasureUnicodeString(units, text.size(), style, Long2Fix(60), &broken), noErr);
    EXPECT_LE(broken.right, 60);
    // The first line rises above 0, so a bottom edge lower than one full line height can only come
    // from further lines.
    EXPECT_GT(broken.bottom, line.bottom - line.top);  // several lines
    // A null text with a length of 3 is a parameter error, while a length of 0 is accepted as
    // nothing to draw.
    EXPECT_EQ(RenderUnicodeString(nullptr, 3, style, 0, 0, 0), -50);
    EXPECT_EQ(RenderUnicodeString(units, 0, style, 0, 0, 0), noErr);
    ATSUDisposeStyle(style);
    const unsigned char unknown[] = "\x07Nowhere";
    // The old style is disposed of by now, so the variable can be reused. A failed call is
    // expected to leave nothing to dispose of.
    EXPECT_NE(MakeSimpleATSUIStyle(unknown, Long2Fix(12), 0, nullptr, &style), noErr);
    ASSERT_EQ(MakeThemeATSUIStyle(kThemeSmallSystemFont, &style), noErr);
    ATSUDisposeStyle(style);

    // The result is a new array that the caller frees with delete[]. The bytes come back
    // unchanged, so the machine encoding is UTF-8 here.
    char* machine = CreateMachineEncodedStringFromUTF8String("\xC3\xA9t\xC3\xA9");
    ASSERT_NE(machine, nullptr);
    EXPECT_STREQ(machine, "\xC3\xA9t\xC3\xA9");
    delete[] machine;
    // The byte 0xFF cannot occur in UTF-8, so there is no string to return.
    EXPECT_EQ(CreateMachineEncodedStringFromUTF8String("\xFF"), nullptr);
    char buffer[16];
    MyStrCpy(buffer, "ab");
    MyStrCat(buffer, "cd");
    EXPECT_EQ(MyStrLen(buffer), 4);
}

}  // namespace
