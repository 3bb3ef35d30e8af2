#include "foundation/text/ConvertedStrings.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CharacterCodes.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/StringHolders.h"
#include "foundation/text/StringUtilities.h"
#include "platform/core/CFString.h"
#include "platform/core/TextConversion.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace {

// The longest text a 32-bit length holds once every input unit has grown to four bytes.
constexpr long kMaximumInputCount = (INT32_MAX - 2) / 4;

TextEncoding UTF8Encoding()
{
    return CreateTextEncoding(kTextEncodingUnicodeDefault, kTextEncodingDefaultVariant, kUnicodeUTF8Format);
}

// The UTF-8 form of each Windows ANSI byte from 0x80 up, by iconv; the bytes code page
// 1252 leaves undefined take their Mac Roman places.
const std::string* UpperHalfOfWindowsANSI()
{
    static const std::string* table = [] {
        auto* t = new std::string[128];
        TextEncoding from = CreateTextEncoding(kTextEncodingWindowsLatin1, kTextEncodingDefaultVariant,
                                               kTextEncodingDefaultFormat);
        for (int b = 0x80; b <= 0xFF; ++b) {
            std::string one(1, static_cast<char>(b));
            if (!PlatformConvertText(from, UTF8Encoding(), one, &t[b - 0x80]))
                t[b - 0x80] = MacRomanToUTF8(std::string(1, GetMacRomanCodeFromWindowsANSI(static_cast<char>(b))));
        }
        return t;
    }();
    return table;
}

std::string WindowsANSIToUTF8(const char* bytes, size_t count)
{
    std::string in(bytes, count), out;
    // Plain ASCII is its own UTF-8; workbooks hand over a million such texts at a time.
    if (std::all_of(in.begin(), in.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return in;
    TextEncoding from =
        CreateTextEncoding(kTextEncodingWindowsLatin1, kTextEncodingDefaultVariant, kTextEncodingDefaultFormat);
    if (PlatformConvertText(from, UTF8Encoding(), in, &out)) return out;
    // An undefined byte stops iconv; convert byte by byte instead.
    const std::string* upper = UpperHalfOfWindowsANSI();
    out.clear();
    for (unsigned char b : in) {
        if (b < 0x80) out.push_back(static_cast<char>(b));
        else out += upper[b - 0x80];
    }
    return out;
}

// A new terminated copy of the bytes, or null.
char* NewText(const char* bytes, size_t count)
{
    char* t = new (std::nothrow) char[count + 2];
    if (!t) return nullptr;
    if (count) std::memcpy(t, bytes, count);
    t[count] = 0;
    t[count + 1] = 0;
    return t;
}

}  // namespace

// ---------------------------------------------------------------- BxString

BxString::BxString(const char* bytes, long count)
{
    if (count < 0 || count > kMaximumInputCount || (!bytes && count > 0)) return;
    size_t n = count > 0 ? strnlen(bytes, static_cast<size_t>(count)) : 0;
    std::string utf8 = WindowsANSIToUTF8(bytes, n);
    text = NewText(utf8.data(), utf8.size());
    if (!text) return;
    state = kConverted;
    length = static_cast<int32_t>(utf8.size());
}

BxString::BxString(const char* bytes, long count, const char* encodingName)
{
    if (count < 0 || count > kMaximumInputCount || (!bytes && count > 0) || !encodingName) return;
    TextEncoding source;
    size_t inputBytes;
    if (!std::strcmp(encodingName, "UTF16LittleEndian") || !std::strcmp(encodingName, "UTF16BigEndian")) {
        bool little = encodingName[5] == 'L';
        source = CreateTextEncoding(kTextEncodingUnicodeDefault, kTextEncodingDefaultVariant,
                                    little ? kUnicodeUTF16LEFormat : kUnicodeUTF16BEFormat);
        size_t units = static_cast<size_t>(count) / 2;
        size_t u = 0;
        while (u < units && (bytes[2 * u] || bytes[2 * u + 1])) ++u;
        inputBytes = 2 * u;
    } else if (!std::strcmp(encodingName, "UTF8")) {
        source = UTF8Encoding();
        inputBytes = count > 0 ? strnlen(bytes, static_cast<size_t>(count)) : 0;
    } else {
        return;
    }
    TECObjectRef converter = nullptr;
    if (TECCreateConverter(&converter, source, TheGlobalApplicationTextEncodingFlags->applicationTextEncoding)
        != noErr)
        return;
    // Four output bytes for every input unit (a UTF-16 unit gives at most three, a pair
    // of them four; UTF-8 stays as long as it is).
    size_t capacity = 4 * inputBytes + 2;
    char* output = new (std::nothrow) char[capacity];
    int failed = 0;
    ByteCount produced = 0;
    if (!output) {
        SendCharMessage("Buffer in BuildUni failed");
        failed = 1;
    } else {
        ByteCount used = 0;
        OSStatus status = TECConvertText(converter, reinterpret_cast<ConstTextPtr>(bytes), inputBytes, &used,
                                         reinterpret_cast<TextPtr>(output), capacity - 2, &produced);
        if (status != noErr) {
            SendCharMessage("TECConvertText failed");
            failed = 1;
        }
    }
    if (TECDisposeConverter(converter) != noErr && !failed) {
        SendCharMessage("TECDisposeConverter failed");
        failed = 1;
    }
    if (failed) {
        delete[] output;
        return;
    }
    output[produced] = 0;
    output[produced + 1] = 0;
    text = output;
    state = kConverted;
    length = static_cast<int32_t>(std::strlen(output));
}

BxString::BxString(const BxString* other)
{
    if (!other || !other->text) return;
    size_t n = std::strlen(other->text);
    text = NewText(other->text, n);
    if (!text) return;
    state = kCopied;
    length = static_cast<int32_t>(n);
}

BxString::BxString(const char* cString)
{
    if (!cString) return;
    size_t n = std::strlen(cString);
    if (n > static_cast<size_t>(INT32_MAX - 2)) return;
    text = NewText(cString, n);
    if (!text) return;
    for (size_t i = 0; i < n; ++i) text[i] = GetMacRomanCodeFromWindowsANSI(text[i]);
    state = kMacRomanCopy;
    length = static_cast<int32_t>(n);
}

BxString::~BxString()
{
    delete[] text;
}

void BxString::EnforceMaximumGlyphsInObject(long maxBytes)
{
    if (!text) return;
    if (maxBytes < 0) maxBytes = 0;
    if (length <= maxBytes) return;
    int32_t cut = static_cast<int32_t>(maxBytes);
    if (state != kMacRomanCopy) {
        // Find the start of the character holding the byte at the limit; when that
        // character began before the limit, cut before it.
        const unsigned char* u = reinterpret_cast<const unsigned char*>(text);
        int32_t start = cut;
        while (start > 0 && cut - start < 3 && (u[start] & 0xC0) == 0x80) --start;
        if (start < cut && (u[start] & 0xC0) == 0xC0) {
            int32_t bytes = u[start] >= 0xF0 ? 4 : (u[start] >= 0xE0 ? 3 : 2);
            if (start + bytes > cut) cut = start;
        }
    }
    text[cut] = 0;
    length = cut;
}

int BxString::indexOf(char character) const
{
    if (!text) return -1;
    return FindPositionOfFirstOccurenceOfCharInString(text, character);
}

int BxString::indexOf(const char* pattern) const
{
    if (!text || !pattern) return -1;
    int start = -1;
    if (!IsSubstringInStringCompareUpperCase(text, pattern, &start, nullptr, nullptr)) return -1;
    return start;
}

int BxString::equals(const BxString* other) const
{
    if (!other || !text || !other->text) return 0;
    return length == other->length && std::memcmp(text, other->text, static_cast<size_t>(length)) == 0;
}

// ---------------------------------------------------------------- BxHashMap

BxHashMap::~BxHashMap()
{
    for (void* p = entries.GetFirst(); p; p = entries.GetNext()) delete static_cast<Entry*>(p);
}

BxHashMap::Entry* BxHashMap::Find(int32_t key)
{
    for (void* p = entries.GetFirst(); p; p = entries.GetNext()) {
        Entry* e = static_cast<Entry*>(p);
        if (e->key == key) return e;
    }
    return nullptr;
}

void* BxHashMap::get(long key)
{
    if (key < INT32_MIN || key > INT32_MAX) return nullptr;
    Entry* e = Find(static_cast<int32_t>(key));
    return e ? e->value : nullptr;
}

int BxHashMap::put(long key, void* value)
{
    if (key < INT32_MIN || key > INT32_MAX) return 0;
    Entry* e = Find(static_cast<int32_t>(key));
    if (e) {
        if (e->value) return 0;
        // The key's entry holds null: it takes the value, so that get finds it.
        e->value = value;
        return 1;
    }
    e = new (std::nothrow) Entry{value, static_cast<int32_t>(key)};
    if (!e) return 0;
    if (!entries.Push(e)) {
        delete e;
        return 0;
    }
    return 1;
}

// ---------------------------------------------------------------- RTF files

CFURLRef CreateCFURLRefFromFSSpec(const FSSpec* spec)
{
    if (!spec) return nullptr;
    FSRef ref;
    if (FSpMakeFSRef(spec, &ref) != noErr) return nullptr;
    return CFURLCreateFromFSRef(kCFAllocatorDefault, &ref);
}

int CreateTemporaryFileForRTF(FSSpec* spec, const char* baseName)
{
    if (!spec) return 0;
    // The base name, tick count and counter keep names apart between calls; the platform
    // adds its own random part and creates the file exclusively. 200 bytes leave room for
    // those parts within a file name's 255.
    char prefix[200];
    FillInUniqueFileNameStartingWithThis(baseName, "", prefix, sizeof prefix);
    FSSpec made;
    if (CreatePrivateTemporaryFile(prefix, ".rtf", &made) != noErr) return 0;
    PlatformSetFileTypeAndCreator(made.path, 'RTF ', 'BXa0');
    FSRef ref;
    if (FSpMakeFSRef(&made, &ref) != noErr) return 0;
    *spec = made;
    return 1;
}
