/*
 * Converts text along two routes. Byte strings in an 8-bit or named encoding become a CFString
 * first and are then read back out as UTF-8, while UTF-16 is read into a string by ReadUTF16 and
 * converted directly. The CFString wrappers log their failures, and the functions built on them
 * only release what they hold and return null or 0. The one piece of shared state read here is the
 * global text-encoding record, which chooses the source encoding when a string is recoded in
 * place.
 */
#include "foundation/text/TextEncodings.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "platform/core/Memory.h"
#include "platform/core/TextConversion.h"

#include <cstring>
#include <langinfo.h>
#include <locale.h>
#include <new>
#include <string>
#include <strings.h>

namespace {

// UTF-16 units in the machine's order from possibly unaligned bytes; a leading
// byte-order mark is dropped, and a swapped one swaps every unit after it.
std::u16string ReadUTF16(const void* data, size_t units)
{
    std::u16string s(units, u'\0');
    if (units) std::memcpy(s.data(), data, units * 2);
    // 0xFFFE is the mark 0xFEFF read in the wrong byte order. The swap must come before the erase
    // below, because it turns the mark itself into 0xFEFF: the units FFFE 4800 become FEFF 0048,
    // and then just 0048, "H".
    if (!s.empty() && s[0] == 0xFFFE) {
        for (char16_t& u : s) u = static_cast<char16_t>((u >> 8) | (u << 8));
    }
    if (!s.empty() && s[0] == 0xFEFF) s.erase(0, 1);
    return s;
}

} // namespace

CFStringRef Bx_CreateCFStringFromCString(CFAllocatorRef allocator, const char* text, CFStringEncoding encoding)
{
    // A null text skips both attempts but is logged like a failed conversion.
    CFStringRef s = text ? CFStringCreateWithCString(allocator, text, encoding) : nullptr;
    if (!s && text) s = CFStringCreateWithCString(allocator, text, kCFStringEncodingMacRoman);
    if (!s) SendCharMessage("@ f123 op 1");
    return s;
}

CFStringRef Bx_CreateCFStringFromPascalString(CFAllocatorRef allocator, const unsigned char* text,
                                              CFStringEncoding encoding)
{
    CFStringRef s = nullptr;
    if (text) {
        // The first byte holds the length, so the text is 0 to 255 bytes from text + 1, and a zero
        // byte inside it does not end it.
        s = CFStringCreateWithBytes(allocator, text + 1, text[0], encoding, false);
        if (!s) s = CFStringCreateWithBytes(allocator, text + 1, text[0], kCFStringEncodingMacRoman, false);
    }
    if (!s) SendCharMessage("@ f123 op 1");
    return s;
}

int Bx_GetCStringFromCFString(CFStringRef string, char* buffer, long capacity, CFStringEncoding encoding)
{
    if (string && buffer && capacity > 0) {
        if (CFStringGetCString(string, buffer, capacity, encoding)) return 1;
        // The second attempt starts the buffer afresh. A result of 1 does not tell the caller
        // whether the buffer holds the requested encoding or UTF-8.
        if (CFStringGetCString(string, buffer, capacity, kCFStringEncodingUTF8)) return 1;
    }
    SendCharMessage("@ f123 op 3");
    return 0;
}

char* CreateUTF8NullTerminatedCharsFromCString(const char* text, CFStringEncoding encoding)
{
    CFStringRef s = Bx_CreateCFStringFromCString(kCFAllocatorDefault, text, encoding);
    if (!s) return nullptr;
    char scratch[2048];
    // The limit of 2046 includes the terminator, hence at most 2045 bytes of text. A longer form
    // is not cut: the call fails and logs.
    int ok = Bx_GetCStringFromCFString(s, scratch, 2046, kCFStringEncodingUTF8);
    CFRelease(s);
    if (!ok || !scratch[0]) return nullptr;
    size_t n = std::strlen(scratch);
    char* result = new (std::nothrow) char[n + 2];
    if (!result) return nullptr;
    std::memcpy(result, scratch, n + 1);
    return result;
}

int RecodeCStringFromCurrentTrueMachineEncodingToUTF8(char** text)
{
    if (!text || !*text || !(*text)[0]) return 0;
    // Without the global record the text is taken to be UTF-8 already, and only invalid text then
    // changes, through the Mac Roman fallback.
    CFStringEncoding encoding = TheGlobalApplicationTextEncodingFlags
                                    ? TheGlobalApplicationTextEncodingFlags->systemScriptEncoding
                                    : kCFStringEncodingUTF8;
    CFStringRef s = Bx_CreateCFStringFromCString(kCFAllocatorDefault, *text, encoding);
    if (!s) return 0;
    size_t length = std::strlen(*text);
    // A Mac Roman byte becomes at most three bytes of UTF-8, so four per byte leave room for the
    // terminator: 5 bytes of text get 22.
    long capacity = static_cast<long>(4 * length + 2);
    char* large = new (std::nothrow) char[static_cast<size_t>(capacity)];
    if (!large) {
        CFRelease(s);
        return 0;
    }
    int ok = Bx_GetCStringFromCFString(s, large, capacity, kCFStringEncodingUTF8);
    CFRelease(s);
    if (!ok) {
        delete[] large;
        return 0;
    }
    // The old array is freed only here, after the last step that can return 0, so a failure leaves
    // the caller's pointer valid.
    delete[] *text;
    size_t n = std::strlen(large);
    // This copy only trims the oversized array. If memory fails, the large array is handed over
    // instead; both come from new[], so the caller frees either in the same way.
    char* result = new (std::nothrow) char[n + 2];
    if (result) {
        std::memcpy(result, large, n + 1);
        delete[] large;
    } else {
        result = large;
    }
    *text = result;
    return 1;
}

char* CreateUTF8NULLterminatedCStringFromUTF16Chars(const void* utf16, unsigned long units)
{
    if (!utf16 && units) return nullptr;
    std::string utf8;
    if (!UTF16ToUTF8(ReadUTF16(utf16, units), &utf8)) return nullptr;
    // Each unit gives at most three bytes, so the text fits in 4 x units + 1.
    char* result = new (std::nothrow) char[4 * static_cast<size_t>(units) + 1];
    if (!result) return nullptr;
    std::memcpy(result, utf8.data(), utf8.size());
    result[utf8.size()] = 0;
    return result;
}

Handle CreateUTF8CharsFromUTF16Shorts(const void* utf16, unsigned long byteCount, unsigned long* producedBytes)
{
    // Cleared before the first return, so a caller that gets null also reads a count of 0.
    if (producedBytes) *producedBytes = 0;
    if (!utf16 && byteCount) return nullptr;
    std::string utf8;
    if (!UTF16ToUTF8(ReadUTF16(utf16, byteCount / 2), &utf8)) return nullptr;
    // Three bytes per unit is the most UTF-8 needs, so twice the byte count is enough: three euro
    // signs are 6 bytes in and 9 out, in a handle of 13. The cleared block leaves zeros after the
    // text.
    Handle h = NewHandleClear(static_cast<Size>(2 * static_cast<size_t>(byteCount) + 1));
    if (!h) return nullptr;
    if (!utf8.empty()) std::memcpy(*h, utf8.data(), utf8.size());
    if (producedBytes) *producedBytes = utf8.size();
    return h;
}

Handle CreateUTF16ShortsFromUTF8Handle(Handle utf8)
{
    if (!utf8) return nullptr;
    Size size = GetHandleSize(utf8);
    // An empty handle is valid input and gives an empty result; a negative size or a missing block
    // is refused.
    if (size < 0 || (size > 0 && !*utf8)) return nullptr;
    std::u16string units;
    if (!UTF8ToUTF16(std::string_view(*utf8, static_cast<size_t>(size)), &units)) return nullptr;
    Handle h = NewHandle(static_cast<Size>(2 * static_cast<size_t>(size)));
    if (!h) return nullptr;
    if (!units.empty()) std::memcpy(*h, units.data(), units.size() * 2);
    // The handle was sized for one unit per byte and shrinks to the units produced, so its size
    // tells the caller the length. A two-byte character starts with 4 bytes and ends with 2.
    if (static_cast<Size>(units.size() * 2) < size * 2) SetHandleSize(h, static_cast<Size>(units.size() * 2));
    return h;
}

UniChar* CreateUTF16CharsFromUTF8NULLterminatedCString(const char* utf8, unsigned long* units)
{
    if (units) *units = 0;
    if (!utf8) return nullptr;
    std::u16string s;
    if (!UTF8ToUTF16(utf8, &s)) return nullptr;
    // Room for twice the bytes plus six, as the callers expect; a byte never gives more
    // than one unit.
    size_t length = std::strlen(utf8);
    UniChar* result = new (std::nothrow) UniChar[length + 3];
    if (!result) return nullptr;
    if (!s.empty()) std::memcpy(result, s.data(), s.size() * 2);
    result[s.size()] = 0;
    if (units) *units = s.size();
    return result;
}

TextEncoding GetTheMachinesCurrentTextEncoding()
{
    // The user's locale stands for the system script and region of the old systems.
    locale_t user = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    // Creation fails when the environment names a locale that is not installed. The process's own
    // locale is not changed by this query.
    if (!user) return 0;
    // The codeset name is copied because the returned pointer may not outlive the locale freed on
    // the next line.
    std::string codeset = nl_langinfo_l(CODESET, user);
    freelocale(user);
    const char* c = codeset.c_str();
    if (!strcasecmp(c, "UTF-8") || !strcasecmp(c, "utf8"))
        return CreateTextEncoding(kTextEncodingUnicodeDefault, kTextEncodingDefaultVariant, kUnicodeUTF8Format);
    if (!strcasecmp(c, "ISO-8859-1") || !strcasecmp(c, "ISO8859-1")) return kTextEncodingISOLatin1;
    if (!strcasecmp(c, "CP1252") || !strcasecmp(c, "WINDOWS-1252")) return kTextEncodingWindowsLatin1;
    // ANSI_X3.4-1968 is the name glibc gives the codeset of the plain C locale.
    if (!strcasecmp(c, "ANSI_X3.4-1968") || !strcasecmp(c, "ASCII")) return kTextEncodingUS_ASCII;
    return 0;
}
