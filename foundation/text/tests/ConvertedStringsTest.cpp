/*
 * Exercises the converting string class, the key map and the temporary RTF files. Most string
 * tests build an object from raw bytes and compare its state, length and text, the text being read
 * through one helper. Checks on logging note the size of the error log first and then look only at
 * what was added. The file tests create real files in the private temporary folder and turn their
 * records into URLs.
 */
#include "foundation/text/ConvertedStrings.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/log/tests/ErrorLogText.h"
#include "platform/core/TextConversion.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Builds the text from the stored length rather than the terminator, so a wrong length shows up as
// a wrong text. A null text stays distinct from an empty one.
std::string Text(const BxString& s)
{
    return s.text ? std::string(s.text, static_cast<size_t>(s.length)) : "<none>";
}

}  // namespace

TEST(ConvertedStrings, WindowsANSIConvertsStraightToUTF8)
{
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"\x48\xE9", "H\xC3\xA9"},
        {"\x80", "\xE2\x82\xAC"},            // euro sign (the Mac Roman route gave A-umlaut)
        {"\xA1\xB0", "\xC2\xA1\xC2\xB0"},    // inverted exclamation and degree stay apart
        {"\x81", "\xC3\x85"},                // undefined in 1252: its Mac Roman place
        {std::string("ab\0cd", 5), "ab"},    // a 0 byte ends the text
        {"", ""},
    };
    for (const Case& c : cases) {
        BxString s(c.in.data(), static_cast<long>(c.in.size()));
        EXPECT_EQ(s.state, BxString::kConverted);
        EXPECT_EQ(Text(s), c.out);
        EXPECT_EQ(s.length, static_cast<int32_t>(std::strlen(s.text)));
    }
    // Every byte converts to valid UTF-8.
    std::string all;
    // Starts at 1 because a 0 byte would end the text before the others were converted.
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    BxString every(all.data(), static_cast<long>(all.size()));
    EXPECT_TRUE(IsValidUTF8(Text(every)));
    BxString negative("x", -1);
    EXPECT_EQ(negative.state, BxString::kFailed);
    EXPECT_EQ(negative.text, nullptr);
    EXPECT_EQ(negative.length, 0);

    // The constructor without a length takes another path: it yields Mac Roman bytes, so 0xE9
    // becomes 0x8E and not a UTF-8 pair.
    BxString roman("\xE9t\xE9");
    EXPECT_EQ(roman.state, BxString::kMacRomanCopy);
    EXPECT_EQ(Text(roman), "\x8Et\x8E");
}

TEST(ConvertedStrings, NamedEncodings)
{
    const char le[] = {'H', 0, 'i', 0, 'X'};   // five bytes: two units
    BxString a(le, 5, "UTF16LittleEndian");
    EXPECT_EQ(a.state, BxString::kConverted);
    EXPECT_EQ(Text(a), "Hi");
    const char be[] = {0, 'H', 0x00, static_cast<char>(0xE9), 0x20, static_cast<char>(0xAC)};
    BxString b(be, 6, "UTF16BigEndian");
    EXPECT_EQ(Text(b), "H\xC3\xA9\xE2\x82\xAC");
    // Three units take 1, 2 and 3 bytes in UTF-8: H, e-acute and the euro sign.
    EXPECT_EQ(b.length, 6);
    // The units D83D and DE00 form the single character U+1F600, which takes four bytes. The z
    // after the zero unit must not appear.
    const char pair[] = {0x3D, static_cast<char>(0xD8), 0x00, static_cast<char>(0xDE), 0, 0, 'z', 0};
    BxString c(pair, 8, "UTF16LittleEndian");   // a surrogate pair, then a 0 unit ends it
    EXPECT_EQ(Text(c), "\xF0\x9F\x98\x80");
    BxString d("caf\xC3\xA9", 5, "UTF8");
    EXPECT_EQ(Text(d), "caf\xC3\xA9");

    // A copy of converted text holds all of it.
    BxString copy(&b);
    EXPECT_EQ(copy.state, BxString::kCopied);
    EXPECT_EQ(Text(copy), Text(b));
    EXPECT_EQ(copy.equals(&b), 1);
    // The cast picks the copying constructor; a bare null pointer would also match the one that
    // takes a text.
    BxString none(static_cast<const BxString*>(nullptr));
    EXPECT_EQ(none.state, BxString::kFailed);

    // Unknown names fail without a message; malformed text fails with one.
    size_t before = ErrorLogText().size();
    BxString other("abc", 3, "UTF-16");
    EXPECT_EQ(other.state, BxString::kFailed);
    EXPECT_EQ(other.text, nullptr);
    EXPECT_EQ(ErrorLogText().size(), before);
    // D800 is the first half of a surrogate pair, and the letter after it cannot complete it.
    const char lone[] = {0x00, static_cast<char>(0xD8), 'a', 0};
    BxString broken(lone, 4, "UTF16LittleEndian");
    EXPECT_EQ(broken.state, BxString::kFailed);
    EXPECT_EQ(broken.length, 0);
    // 0xC3 announces a two-byte character, but the parenthesis is no continuation byte.
    BxString badUTF8("\xC3(", 2, "UTF8");
    EXPECT_EQ(badUTF8.state, BxString::kFailed);
    // The search starts at the earlier log size, so a message left by a previous test cannot
    // satisfy it.
    EXPECT_NE(ErrorLogText().find("TECConvertText failed", before), std::string::npos);
    // Two failed strings do not count as equal, although neither has a text.
    EXPECT_EQ(none.equals(&other), 0);
}

TEST(ConvertedStrings, CutsKeepWholeCharacters)
{
    std::string text(253, 'a');
    text += "\xE2\x82\xAC";   // a three-byte character over bytes 253 to 255
    BxString s(text.data(), static_cast<long>(text.size()), "UTF8");
    ASSERT_EQ(s.length, 256);
    // The limit of 254 falls after the first byte of the euro sign, so the cut moves back to 253
    // and drops the whole character.
    s.EnforceMaximumGlyphsInObject(254);
    EXPECT_EQ(s.length, 253);
    EXPECT_TRUE(IsValidUTF8(Text(s)));
    EXPECT_EQ(s.length, static_cast<int32_t>(std::strlen(s.text)));

    std::string ascii(300, 'b');
    BxString t(ascii.data(), 300, "UTF8");
    t.EnforceMaximumGlyphsInObject(254);
    EXPECT_EQ(t.length, 254);
    // Repeating the same limit must change nothing.
    t.EnforceMaximumGlyphsInObject(254);
    EXPECT_EQ(t.length, 254);
    std::string exact = std::string(252, 'c') + "\xC3\xA9";   // ends exactly at 254
    BxString u(exact.data(), static_cast<long>(exact.size()), "UTF8");
    u.EnforceMaximumGlyphsInObject(254);
    EXPECT_EQ(u.length, 254);
    // The stored bytes are 0x8E, which in UTF-8 would be continuation bytes. A cut that stepped
    // back over them would leave nothing, so the state of the object has to decide how it is cut.
    BxString roman("\xE9\xE9\xE9");   // Mac Roman bytes are cut where the limit falls
    roman.EnforceMaximumGlyphsInObject(2);
    EXPECT_EQ(roman.length, 2);
    roman.EnforceMaximumGlyphsInObject(-4);
    EXPECT_EQ(roman.length, 0);
}

TEST(ConvertedStrings, Searching)
{
    BxString s("General Number", 14);
    EXPECT_EQ(s.indexOf(' '), 7);
    EXPECT_EQ(s.indexOf('x'), -1);
    // The text has a capital N, so the search for a string ignores ASCII case.
    EXPECT_EQ(s.indexOf("number"), 8);
    EXPECT_EQ(s.indexOf("nothing"), -1);
    // An unknown encoding name leaves the object without a text, and both searches must cope with
    // that.
    BxString none("x", 1, "bogus");
    EXPECT_EQ(none.indexOf('x'), -1);
    EXPECT_EQ(none.indexOf("x"), -1);
}

TEST(ConvertedStrings, KeyMap)
{
    int p = 1, q = 2;
    BxHashMap map;
    EXPECT_EQ(map.get(7), nullptr);
    EXPECT_EQ(map.put(7, &q), 1);
    // An existing value is kept: put answers 0 and the first pointer stays.
    EXPECT_EQ(map.put(7, &p), 0);
    EXPECT_EQ(map.get(7), &q);
    EXPECT_EQ(map.put(8, nullptr), 1);
    // A stored null reads the same as a missing key; only the result of put tells them apart.
    EXPECT_EQ(map.get(8), nullptr);
    EXPECT_EQ(map.put(8, &p), 1);   // the null entry takes the value
    EXPECT_EQ(map.get(8), &p);
    EXPECT_EQ(map.put(8, &q), 0);
    EXPECT_EQ(map.put(-3, &p), 1);
    EXPECT_EQ(map.get(-3), &p);
    // The key needs more than 32 bits and is refused. Cut to 32 bits it would become key 0 and
    // could collide with a real one.
    EXPECT_EQ(map.put(1L << 40, &p), 0);
    EXPECT_EQ(map.get(1L << 40), nullptr);
}

TEST(ConvertedStrings, TemporaryRTFFiles)
{
    FSSpec a, b;
    ASSERT_EQ(CreateTemporaryFileForRTF(&a, "Text box"), 1);
    ASSERT_EQ(CreateTemporaryFileForRTF(&b, "Text box"), 1);
    // The same name asked for twice must give two different files.
    EXPECT_STRNE(a.path, b.path);
    std::string folder = PlatformPrivateTemporaryFolderPath();
    // Searching backwards from position 0 can match only at the start, so this tests that the path
    // begins with the folder.
    EXPECT_EQ(std::string(a.path).rfind(folder + "/", 0), 0u);
    EXPECT_STREQ(a.path + std::strlen(a.path) - 4, ".rtf");
    struct stat st;
    ASSERT_EQ(stat(a.path, &st), 0);
    EXPECT_EQ(st.st_size, 0);
    // The mask 077 covers the permissions of group and others, so only the owner may have access.
    EXPECT_EQ(st.st_mode & 077, 0u);
    EXPECT_EQ(CreateTemporaryFileForRTF(&a, "no/slash"), 0);
    // 400 characters exceed the 255 bytes that common file systems allow for a name, so creation
    // succeeds only if the name is shortened.
    std::string longName(400, 'n');
    ASSERT_EQ(CreateTemporaryFileForRTF(&b, longName.c_str()), 1);

    CFURLRef url = CreateCFURLRefFromFSSpec(&b);
    ASSERT_NE(url, nullptr);
    EXPECT_STREQ(PlatformCFURLPath(url), b.path);
    CFRelease(url);
    // The altered path names no existing file, and such a record gives no URL.
    FSSpec missing = b;
    std::strcat(missing.path, "-gone");
    EXPECT_EQ(CreateCFURLRefFromFSSpec(&missing), nullptr);

    // The URL's file URI is percent-encoded.
    FSSpec odd;
    ASSERT_EQ(CreateTemporaryFileForRTF(&odd, "caf\xC3\xA9 %"), 1);
    url = CreateCFURLRefFromFSSpec(&odd);
    ASSERT_NE(url, nullptr);
    // The path itself is unescaped; the URI form turns e-acute into %C3%A9, the blank into %20 and
    // the percent sign into %25. GLib allocates the result, hence g_free.
    gchar* uri = g_filename_to_uri(PlatformCFURLPath(url), nullptr, nullptr);
    ASSERT_NE(uri, nullptr);
    EXPECT_NE(std::strstr(uri, "caf%C3%A9%20%25"), nullptr) << uri;
    g_free(uri);
    CFRelease(url);
}
