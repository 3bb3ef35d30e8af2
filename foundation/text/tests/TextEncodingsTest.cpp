/*
 * Checks conversions between C strings, Pascal strings, CFStrings and UTF-16, above all what
 * happens when the bytes do not fit the encoding asked for. Some functions then fall back to
 * another encoding, others return null, and the tests fix which does which. Results come back as
 * CFStrings, new[] arrays or Handles, each released in its own way, and two tests also read the
 * error log.
 */
#include "foundation/log/ErrorLog.h"
#include "foundation/log/tests/ErrorLogText.h"
#include "foundation/text/TextEncodings.h"
#include "platform/core/Memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// UTF-16 bytes of units in little- or big-endian order.
std::vector<unsigned char> Bytes(const std::u16string& units, bool bigEndian)
{
    std::vector<unsigned char> b;
    for (char16_t u : units) {
        unsigned char lo = static_cast<unsigned char>(u & 0xFF), hi = static_cast<unsigned char>(u >> 8);
        b.push_back(bigEndian ? hi : lo);
        b.push_back(bigEndian ? lo : hi);
    }
    return b;
}

} // namespace

TEST(TextEncodings, InvalidUTF8FallsBackToMacRoman)
{
    // The log length is taken first so that a silent fallback can be told from a logged one. A
    // lone 0xE9 is an unfinished UTF-8 sequence, so it is read as Mac Roman instead.
    size_t before = ErrorLogText().size();
    CFStringRef s = Bx_CreateCFStringFromCString(kCFAllocatorDefault, "\xE9", kCFStringEncodingUTF8);
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(PlatformCFStringUTF8(s), "\xC3\x88");  // capital E with grave accent
    CFRelease(s);
    EXPECT_EQ(ErrorLogText().size(), before);  // no message for the fallback

    char* utf8 = CreateUTF8NullTerminatedCharsFromCString("caf\x8E", kCFStringEncodingUTF8);
    ASSERT_NE(utf8, nullptr);
    EXPECT_STREQ(utf8, "caf\xC3\xA9");
    delete[] utf8;
    utf8 = CreateUTF8NullTerminatedCharsFromCString("caf\xC3\xA9", kCFStringEncodingUTF8);
    ASSERT_NE(utf8, nullptr);
    EXPECT_STREQ(utf8, "caf\xC3\xA9");  // valid UTF-8 stays as it is
    delete[] utf8;
    // Empty input gives null as well, so null alone does not prove a conversion error.
    EXPECT_EQ(CreateUTF8NullTerminatedCharsFromCString("", kCFStringEncodingUTF8), nullptr);

    const unsigned char pascal[] = {3, 'a', 0x8A, 'b'};
    s = Bx_CreateCFStringFromPascalString(kCFAllocatorDefault, pascal, kCFStringEncodingUTF8);
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(PlatformCFStringUTF8(s), "a\xC3\xA4" "b");
    CFRelease(s);

    // The name must come from new[] because its address is passed and the buffer may be replaced:
    // the degree sign grows from one byte to two. The test frees whatever name points to
    // afterwards.
    char* name = new char[8];
    std::strcpy(name, "Tiefe\xA1");  // a degree sign in Mac Roman, from an older file
    EXPECT_EQ(RecodeCStringFromCurrentTrueMachineEncodingToUTF8(&name), 1);
    EXPECT_STREQ(name, "Tiefe\xC2\xB0");
    delete[] name;
    char* empty = nullptr;
    EXPECT_EQ(RecodeCStringFromCurrentTrueMachineEncodingToUTF8(&empty), 0);
}

TEST(TextEncodings, CopyOutFailsInBothEncodingsAndLogs)
{
    CFStringRef s = Bx_CreateCFStringFromCString(kCFAllocatorDefault, "0123456789", kCFStringEncodingUTF8);
    ASSERT_NE(s, nullptr);
    char buffer[16];
    // Ten characters and the zero need 11 bytes, so 5 are too few in either encoding.
    EXPECT_EQ(Bx_GetCStringFromCFString(s, buffer, 5, kCFStringEncodingUTF8), 0);
    EXPECT_NE(ErrorLogText().find("@ f123 op 3"), std::string::npos);
    EXPECT_EQ(Bx_GetCStringFromCFString(s, buffer, sizeof buffer, kCFStringEncodingMacRoman), 1);
    EXPECT_STREQ(buffer, "0123456789");
    CFRelease(s);

    // A text with no Mac Roman form comes out in UTF-8.
    s = Bx_CreateCFStringFromCString(kCFAllocatorDefault, "\xE2\x88\x9E\xE2\x82\xAC\xC4\x80", kCFStringEncodingUTF8);
    ASSERT_NE(s, nullptr);
    // One character outside Mac Roman, here the last, sends the whole text to UTF-8. The result is
    // still 1, so it does not tell the caller which encoding was used.
    EXPECT_EQ(Bx_GetCStringFromCFString(s, buffer, sizeof buffer, kCFStringEncodingMacRoman), 1);
    EXPECT_STREQ(buffer, "\xE2\x88\x9E\xE2\x82\xAC\xC4\x80");
    CFRelease(s);
    EXPECT_EQ(Bx_GetCStringFromCFString(nullptr, buffer, sizeof buffer, kCFStringEncodingUTF8), 0);
}

TEST(TextEncodings, UTF16RoundTrips)
{
    const char* text = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // A, e-acute, euro, an emoji
    unsigned long units = 0;
    UniChar* u = CreateUTF16CharsFromUTF8NULLterminatedCString(text, &units);
    ASSERT_NE(u, nullptr);
    // The emoji takes two units and the other three characters one each. The zero at index 5 is
    // not counted.
    EXPECT_EQ(units, 5u);
    EXPECT_EQ(u[0], 0x41);
    EXPECT_EQ(u[1], 0xE9);
    EXPECT_EQ(u[2], 0x20AC);
    EXPECT_EQ(u[5], 0);
    char* back = CreateUTF8NULLterminatedCStringFromUTF16Chars(u, units);
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back, text);
    delete[] back;

    unsigned long two = 0;
    UniChar* ae = CreateUTF16CharsFromUTF8NULLterminatedCString("A\xC3\xA9", &two);
    ASSERT_NE(ae, nullptr);
    EXPECT_EQ(two, 2u);
    EXPECT_EQ(ae[2], 0);
    delete[] ae;

    // Little-endian bytes (this machine's order) and big-endian bytes with their
    // byte-order marks both come back as the same text.
    std::u16string s(reinterpret_cast<const char16_t*>(u), units);
    delete[] u;
    for (bool bigEndian : {false, true}) {
        std::vector<unsigned char> withMark = Bytes(u"\uFEFF" + s, bigEndian);
        unsigned long produced = 0;
        Handle h = CreateUTF8CharsFromUTF16Shorts(withMark.data(), withMark.size(), &produced);
        ASSERT_NE(h, nullptr);
        // The handle is sized for the worst case, not the text: mark and text are 6 units or 12
        // bytes, giving 25, while only 10 bytes are text. The produced count is therefore the
        // length to use.
        EXPECT_EQ(GetHandleSize(h), static_cast<Size>(2 * withMark.size() + 1));
        EXPECT_EQ(std::string(*h, produced), text) << (bigEndian ? "big-endian" : "little-endian");
        Handle again = CreateUTF16ShortsFromUTF8Handle(h);  // the whole handle, zeros included
        ASSERT_NE(again, nullptr);
        // Only the first 10 bytes are compared, since the zeros after the text were converted too.
        EXPECT_EQ(std::memcmp(*again, Bytes(s, false).data(), s.size() * 2), 0);
        DisposeHandle(again);
        DisposeHandle(h);
        char* c = CreateUTF8NULLterminatedCStringFromUTF16Chars(withMark.data(), withMark.size() / 2);
        ASSERT_NE(c, nullptr);
        EXPECT_STREQ(c, text);
        delete[] c;
    }

    std::vector<unsigned char> six = Bytes(u"abc", false);
    unsigned long produced = 0;
    Handle h = CreateUTF8CharsFromUTF16Shorts(six.data(), six.size(), &produced);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GetHandleSize(h), 13);
    EXPECT_EQ(produced, 3u);
    EXPECT_EQ(std::string(*h, produced), "abc");
    DisposeHandle(h);

    Handle utf8 = NewHandle(3);
    std::memcpy(*utf8, "ab\xFF", 3);
    EXPECT_EQ(CreateUTF16ShortsFromUTF8Handle(utf8), nullptr);  // invalid UTF-8
    DisposeHandle(utf8);
    const UniChar lone[] = {0xD800, 'a'};
    EXPECT_EQ(CreateUTF8NULLterminatedCStringFromUTF16Chars(lone, 2), nullptr);
    // A two-byte sequence cut short gives null; there is no Mac Roman fallback on this path.
    EXPECT_EQ(CreateUTF16CharsFromUTF8NULLterminatedCString("\xC3", &units), nullptr);
}

TEST(TextEncodings, MachineEncodingFollowsTheUserLocale)
{
    const char* old = std::getenv("LC_ALL");
    // The value is copied before setenv, which may invalidate the pointer from getenv. Later old
    // only tells whether the variable was set at all, so that an unset one is unset again.
    std::string saved = old ? old : "";
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(GetTheMachinesCurrentTextEncoding(), static_cast<TextEncoding>(kTextEncodingUS_ASCII));
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(GetTheMachinesCurrentTextEncoding(), 0x08000100u);
    if (old) setenv("LC_ALL", saved.c_str(), 1);
    else unsetenv("LC_ALL");
}
