/*
 * Checks the character-code functions against fixed values: the Windows ANSI to Mac Roman bytes,
 * ASCII widened to UTF-16, sequence labels, and the conversion between floating-point numbers and
 * the 64-bit date word. The tests share only the constant table and can run in any order.
 */
#include "foundation/text/CharacterCodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// The Windows ANSI to Mac Roman table for the bytes 0x80 to 0xFF, row by row, written
// out apart from the code's own copy so that a slip in either shows.
const unsigned char kPublishedTable[128] = {
    0x80, 0x81, 0x82, 0xC4, 0x84, 0xC9, 0xA0, 0xE0, 0xF6, 0xE4, 0x8A, 0xDC, 0xCE, 0x8D, 0x8E, 0x8F,
    0x90, 0xD4, 0xD5, 0xD2, 0xD3, 0xA5, 0xD0, 0xD1, 0xF7, 0xAA, 0x9A, 0xDD, 0xCF, 0x9D, 0x9E, 0xD9,
    0xA0, 0xA1, 0xA2, 0xA3, 0xDB, 0xB4, 0xA6, 0xA4, 0xAC, 0xA9, 0xBB, 0xC7, 0xAC, 0xAD, 0xA8, 0xF8,
    0xA1, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xA6, 0xFA, 0xB8, 0xB9, 0xBC, 0xC8, 0xBC, 0xBD, 0xBE, 0xC0,
    0xCB, 0xE7, 0xE5, 0xCC, 0x80, 0x81, 0xAE, 0x82, 0xE9, 0x83, 0xE6, 0xE8, 0xED, 0xEA, 0xEB, 0xEC,
    0xD0, 0x84, 0xD2, 0xD3, 0xD4, 0xCD, 0x85, 0xD7, 0xAF, 0xF4, 0xF2, 0xF3, 0x86, 0xDD, 0xDE, 0xA7,
    0x88, 0x87, 0x89, 0x8B, 0x8A, 0x8C, 0xBE, 0x8D, 0x8F, 0x8E, 0x90, 0x91, 0x93, 0x92, 0x94, 0x95,
    0xF0, 0x96, 0x98, 0x97, 0x99, 0x9B, 0x9A, 0xD6, 0xBF, 0x9D, 0x9C, 0x9E, 0x9F, 0xFD, 0xFE, 0xD8,
};

}  // namespace

TEST(CharacterCodes, WindowsANSIToMacRoman)
{
    for (int b = 0; b < 0x80; ++b)
        EXPECT_EQ(GetMacRomanCodeFromWindowsANSI(static_cast<char>(b)), static_cast<char>(b));
    // The results are compared as unsigned char because plain char may be signed, which would make
    // codes from 0x80 up negative and unequal to the table's.
    for (int b = 0x80; b <= 0xFF; ++b)
        EXPECT_EQ(static_cast<unsigned char>(GetMacRomanCodeFromWindowsANSI(static_cast<char>(b))),
                  kPublishedTable[b - 0x80])
            << std::hex << b;
    // These two values stand apart from the table, so an error made alike in both copies would
    // still show: e-acute is 0x8E and a-acute 0x87.
    EXPECT_EQ(static_cast<unsigned char>(GetMacRomanCodeFromWindowsANSI('\xE9')), 0x8E);
    EXPECT_EQ(static_cast<unsigned char>(GetMacRomanCodeFromWindowsANSI('\xE1')), 0x87);
}

TEST(CharacterCodes, UTF16OfASCII)
{
    // Starting at -1 proves that the function itself writes the count, including the 0 for an
    // empty text.
    long bytes = -1;
    char* units = CreateUTF16VersionOfASCIIEncodedString("Hi", &bytes);
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(bytes, 4);
    // The units are big-endian without a byte-order mark. The data begins with a zero byte, so it
    // is compared with memcmp rather than as a string.
    EXPECT_EQ(std::memcmp(units, "\0H\0i", 4), 0);
    delete[] units;
    EXPECT_EQ(CreateUTF16VersionOfASCIIEncodedString("", &bytes), nullptr);
    EXPECT_EQ(bytes, 0);
    EXPECT_EQ(CreateUTF16VersionOfASCIIEncodedString(nullptr, &bytes), nullptr);
}

TEST(CharacterCodes, SequenceLabels)
{
    struct Case {
        long i;
        const char* label;
    };
    // The letter is i modulo 26 and the number i / 26, left out when 0: 701 is 26 x 26 + 25, hence
    // Z26. Negative positions count as 0.
    const Case cases[] = {{0, "A"}, {-5, "A"}, {25, "Z"}, {26, "A1"}, {27, "B1"}, {52, "A2"}, {701, "Z26"}};
    for (const Case& c : cases) {
        char label[kSequenceLabelMaximum];
        FillInCharCodeForSequence(c.i, label);
        EXPECT_STREQ(label, c.label) << c.i;
    }
    char label[kSequenceLabelMaximum];
    FillInCharCodeForSequence(std::numeric_limits<long>::max(), label);
    EXPECT_EQ(label[0], 'A' + std::numeric_limits<long>::max() % 26);
    // 520 is 20 x 26, so the full label is A20. It needs four bytes with its terminator, and three
    // bytes hold A2.
    char small[3];
    FillInCharCodeForSequence(52 * 10, small, sizeof small);
    EXPECT_STREQ(small, "A2");
}

TEST(CharacterCodes, DateWord)
{
    EXPECT_EQ(ConvertBxDateTimeToDFP(ConvertDFPToBXDateTime(7.9)), 7.0);
    EXPECT_EQ(ConvertDFPToBXDateTime(0.0), 0u);
    EXPECT_EQ(ConvertDFPToBXDateTime(-1.5), 0u);
    EXPECT_EQ(ConvertDFPToBXDateTime(-1e300), 0u);
    EXPECT_EQ(ConvertDFPToBXDateTime(std::nan("")), 0u);
    // 2 to the 63rd is the first value a signed 64-bit integer cannot hold, so a conversion
    // through one would fail here. The next value is the largest double below 2 to the 64th; from
    // that power on, the result stays at the maximum.
    EXPECT_EQ(ConvertDFPToBXDateTime(9223372036854775808.0), 9223372036854775808ull);
    EXPECT_EQ(ConvertDFPToBXDateTime(18446744073709549568.0), 18446744073709549568ull);
    EXPECT_EQ(ConvertDFPToBXDateTime(18446744073709551616.0), ~0ull);
    EXPECT_EQ(ConvertDFPToBXDateTime(HUGE_VAL), ~0ull);
    EXPECT_EQ(ConvertTextToBXDateTime("2020", 0, 0, 0, nullptr), 0);
    EXPECT_EQ(CreateTextRepresentationOfBXDateTime(1.0), nullptr);
    EXPECT_EQ(CreateTextRepresentationOfBXDateTime(1ull), nullptr);
}
