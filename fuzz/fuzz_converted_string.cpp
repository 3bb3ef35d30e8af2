// Workbook texts are outside bytes: every constructor of the converted string must give
// either valid text whose length matches its terminator, or state 5 without text, and
// cutting must keep UTF-8 whole. The first byte picks the constructor and the encoding,
// the second the cut limit; the rest is the text, in a buffer of exactly its length so
// that the address sanitizer catches a read past it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "foundation/text/ConvertedStrings.h"
#include "platform/core/TextConversion.h"

namespace {

void Check(const BxString& s, bool utf8)
{
    if (s.state == BxString::kFailed) {
        if (s.text || s.length != 0) std::abort();
        return;
    }
    if (!s.text || s.length < 0 || std::strlen(s.text) != static_cast<size_t>(s.length)) std::abort();
    if (utf8 && !IsValidUTF8(std::string(s.text, static_cast<size_t>(s.length)))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade() || size < 2) return 0;
    static const char* const kNames[] = {"UTF16LittleEndian", "UTF16BigEndian", "UTF8", "UTF-16"};
    int choice = data[0] % 6;
    long limit = data[1];
    size_t length = size - 2;
    char* bytes = static_cast<char*>(std::malloc(length ? length : 1));
    if (!bytes) return 0;
    if (length) std::memcpy(bytes, data + 2, length);

    if (choice < 4) {
        BxString s(bytes, static_cast<long>(length), kNames[choice]);
        Check(s, true);
        if (choice == 3 && s.state != BxString::kFailed) std::abort();
        BxString copy(&s);
        Check(copy, true);
        if (s.text && !copy.equals(&s)) std::abort();
        s.EnforceMaximumGlyphsInObject(limit);
        Check(s, true);
        if (s.length > limit) std::abort();
    } else if (choice == 4) {
        BxString s(bytes, static_cast<long>(length));
        Check(s, true);
        s.EnforceMaximumGlyphsInObject(limit);
        Check(s, true);
    } else {
        std::string terminated(bytes, length);
        BxString s(terminated.c_str());
        Check(s, false);
        s.EnforceMaximumGlyphsInObject(limit);
        Check(s, false);
        if (s.text) {
            s.indexOf('a');
            s.indexOf("a");
        }
    }
    std::free(bytes);
    return 0;
}
