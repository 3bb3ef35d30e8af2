/*
 * Pins down how CFString creates, reads, compares and counts references to strings, and how the
 * text encoding converter reports sizes and errors. Strings from the Create calls are released by
 * the test, while CFSTR constants stay usable after a release. The converter cases reuse one
 * variable, disposing of each converter before the next is made.
 */
#include "platform/core/CFString.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(CFString, CreationEncodingsAndFallback)
{
    // Mac Roman bytes are not UTF-8: the caller's fall-back asks again in Mac Roman.
    EXPECT_EQ(CFStringCreateWithCString(nullptr, "caf\x8E", kCFStringEncodingUTF8), nullptr);
    // 8E is é in Mac Roman. The length below is 4 because it counts UTF-16 units, though the UTF-8
    // form has 5 bytes.
    CFStringRef s = CFStringCreateWithCString(nullptr, "caf\x8E", kCFStringEncodingMacRoman);
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(PlatformCFStringUTF8(s), "caf\xC3\xA9");
    EXPECT_EQ(CFStringGetLength(s), 4);

    char buffer[16];
    EXPECT_TRUE(CFStringGetCString(s, buffer, sizeof buffer, kCFStringEncodingMacRoman));
    EXPECT_STREQ(buffer, "caf\x8E");
    EXPECT_FALSE(CFStringGetCString(s, buffer, 5, kCFStringEncodingUTF8)); // 5 bytes + NUL
    // ASCII has no é, so the call must fail although the buffer is large enough.
    EXPECT_FALSE(CFStringGetCString(s, buffer, sizeof buffer, kCFStringEncodingASCII));
    EXPECT_TRUE(CFStringGetCString(s, buffer, sizeof buffer, kCFStringEncodingWindowsLatin1));
    EXPECT_STREQ(buffer, "caf\xE9");

    // The last two units are the surrogate pair of U+1F600, so two characters have a length of 3.
    UniChar chars[] = {'a', 0xD83D, 0xDE00};
    CFStringRef wide = CFStringCreateWithCharacters(nullptr, chars, 3);
    EXPECT_EQ(CFStringGetLength(wide), 3);
    UniChar back[3] = {};
    // Five units are asked for from index 1, but two remain. Without the clipping the copy would
    // run past the three units of back.
    CFStringGetCharacters(wide, CFRangeMake(1, 5), back); // clipped to the string
    EXPECT_EQ(back[0], 0xD83D);
    EXPECT_EQ(back[1], 0xDE00);
    // A character the encoding lacks makes the call fail, unlike UTF8ToMacRoman, which puts '?' in
    // its place.
    EXPECT_FALSE(CFStringGetCString(wide, buffer, sizeof buffer, kCFStringEncodingMacRoman));

    // The added reference brings the count to 2, so two releases are needed: one for this retain
    // and one for the creation.
    CFRetain(s);
    EXPECT_EQ(CFGetRetainCount(s), 2);
    CFRelease(s);
    CFRelease(s);
    CFRelease(wide);
    EXPECT_EQ(CFStringGetSystemEncoding(), kCFStringEncodingUTF8);
}

TEST(CFString, CompareAndConstants)
{
    CFStringRef a = CFSTR("File10"), b = CFSTR("file9");
    EXPECT_EQ(CFSTR("File10"), a); // one constant per text
    CFRelease(a);                  // constants outlive every release
    EXPECT_STREQ(PlatformCFStringUTF8(a), "File10");
    EXPECT_EQ(CFStringCompare(a, b, 0), kCFCompareLessThan); // 'F' < 'f'
    EXPECT_EQ(CFStringCompare(a, b, kCFCompareCaseInsensitive), kCFCompareLessThan); // "1" < "9"
    // With numeric comparison the digits are read as whole numbers, and 10 is greater than 9; the
    // plain comparison above stops at '1' against '9'.
    EXPECT_EQ(CFStringCompare(a, b, kCFCompareCaseInsensitive | kCFCompareNumerically), kCFCompareGreaterThan);
    EXPECT_EQ(CFStringCompare(CFSTR("ABC"), CFSTR("abc"), kCFCompareCaseInsensitive), kCFCompareEqualTo);
}

TEST(CFString, TextEncodingConverter)
{
    TextEncoding utf8 = CreateTextEncoding(kTextEncodingUnicodeDefault, kTextEncodingDefaultVariant, kUnicodeUTF8Format);
    EXPECT_EQ(utf8, (TextEncoding)kCFStringEncodingUTF8);
    TextEncoding utf16 = CreateTextEncoding(kTextEncodingUnicodeDefault, 0, kUnicode16BitFormat);
    TECObjectRef tec = nullptr;
    ASSERT_EQ(TECCreateConverter(&tec, utf8, utf16), noErr);
    // Three bytes of UTF-8 hold two characters, which become two UTF-16 units, or 4 bytes. The
    // converter's sizes count bytes, not characters.
    const char* text = "a\xC3\xA9";
    UInt8 out[16];
    ByteCount used = 0, made = 0;
    EXPECT_EQ(TECConvertText(tec, (ConstTextPtr)text, 3, &used, out, sizeof out, &made), noErr);
    EXPECT_EQ(used, 3u);
    ASSERT_EQ(made, 4u);
    UniChar units[2];
    // Copied out because a byte array need not be aligned for UniChar. Finding é in units[1] also
    // shows that no byte order mark comes first and that the units are in the machine's own order.
    memcpy(units, out, 4);
    EXPECT_EQ(units[1], 0xE9);
    // Three bytes would hold the 'a', yet made must be 0: no partial result is reported.
    EXPECT_EQ(TECConvertText(tec, (ConstTextPtr)text, 3, &used, out, 3, &made), kTECOutputBufferFullStatus);
    EXPECT_EQ(made, 0u);
    // FF cannot occur anywhere in well-formed UTF-8.
    EXPECT_EQ(TECConvertText(tec, (ConstTextPtr) "\xFF", 1, &used, out, sizeof out, &made), kTextMalformedInputErr);
    EXPECT_EQ(TECDisposeConverter(tec), noErr);

    ASSERT_EQ(TECCreateConverter(&tec, kTextEncodingMacRoman, utf8), noErr);
    // Mac Roman A5 is U+2022, which takes three bytes in UTF-8.
    EXPECT_EQ(TECConvertText(tec, (ConstTextPtr) "\xA5", 1, &used, out, sizeof out, &made), noErr);
    EXPECT_EQ(std::string((char*)out, made), "\xE2\x80\xA2"); // the bullet
    TECDisposeConverter(tec);
    EXPECT_EQ(TECCreateConverter(&tec, 0x7777, utf8), kTECNoConversionPathErr);
}
