/*
 * Keeps each string as UTF-8 and UTF-16 side by side and converts text between encodings through
 * UTF-8. The creating calls decode or check their input first and pass valid UTF-8 to Make, which
 * derives the UTF-16 form; the reading calls then pick whichever form suits them. Encoded input
 * and output go through PlatformConvertText, which uses the Mac Roman table or iconv on either
 * side of UTF-8. The converter calls at the end wrap that same function and add status codes and
 * byte counts.
 */
#include "platform/core/CFString.h"

#include "platform/core/System.h"
#include "platform/core/TextConversion.h"

#include <glib.h>
#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>

// --- Reference counting ----------------------------------------------------------------

CFTypeRef CFRetain(CFTypeRef cf)
{
    if (!cf) {
        PlatformLog("CFRetain of a null reference");
        return nullptr;
    }
    // The void pointer carries no type, so this cast holds only when PlatformCFObject sits at the
    // very address the reference names.
    auto* o = const_cast<PlatformCFObject*>(static_cast<const PlatformCFObject*>(cf));
    if (!o->constant) ++o->retainCount;
    return cf;
}

// Deletes the object when its count falls from 1 to 0; the virtual destructor lets the derived
// type free its own members. Constants return before the count is touched, so theirs stays at 1
// however often they are retained or released.
void CFRelease(CFTypeRef cf)
{
    if (!cf) {
        PlatformLog("CFRelease of a null reference");
        return;
    }
    auto* o = const_cast<PlatformCFObject*>(static_cast<const PlatformCFObject*>(cf));
    if (o->constant) return;
    if (--o->retainCount <= 0) delete o;
}

CFIndex CFGetRetainCount(CFTypeRef cf)
{
    if (!cf) return 0;
    return static_cast<const PlatformCFObject*>(cf)->retainCount;
}

// --- Strings ---------------------------------------------------------------------------

namespace {

// Expects valid UTF-8, which each caller ensures beforehand. The new object starts with one
// reference, which belongs to the caller and is given up with CFRelease.
const PlatformCFString* Make(std::string utf8)
{
    auto* s = new PlatformCFString;
    s->utf8 = std::move(utf8);
    UTF8ToUTF16(s->utf8, &s->utf16);
    return s;
}

// Text in an encoding to UTF-8; 0 when malformed or the encoding is unknown.
int DecodeToUTF8(const char* bytes, size_t n, CFStringEncoding encoding, std::string* out)
{
    return PlatformConvertText(encoding, kCFStringEncodingUTF8, std::string(bytes, n), out);
}

} // namespace

CFStringRef PlatformCFStringCreateWithUTF8(std::string utf8)
{
    if (!IsValidUTF8(utf8)) return nullptr;
    return Make(std::move(utf8));
}

CFStringRef CFStringCreateWithCString(CFAllocatorRef, const char* cStr, CFStringEncoding encoding)
{
    if (!cStr) return nullptr;
    std::string utf8;
    if (!DecodeToUTF8(cStr, strlen(cStr), encoding, &utf8)) return nullptr;
    return Make(std::move(utf8));
}

CFStringRef CFStringCreateWithBytes(CFAllocatorRef, const UInt8* bytes, CFIndex numBytes, CFStringEncoding encoding,
                                    Boolean)
{
    if (numBytes < 0 || (!bytes && numBytes > 0)) return nullptr;
    std::string utf8;
    if (!DecodeToUTF8((const char*)bytes, (size_t)numBytes, encoding, &utf8)) return nullptr;
    return Make(std::move(utf8));
}

// The stored UTF-16 is not the caller's array but is derived again from the UTF-8, so both forms
// agree: a lone 0xD800 reads back as 0xFFFD.
CFStringRef CFStringCreateWithCharacters(CFAllocatorRef, const UniChar* chars, CFIndex numChars)
{
    if (numChars < 0 || (!chars && numChars > 0)) return nullptr;
    std::u16string units(numChars, u'\0');
    for (CFIndex i = 0; i < numChars; ++i) units[i] = chars[i];
    std::string utf8;
    UTF16ToUTF8(units, &utf8); // an unpaired surrogate becomes U+FFFD
    return Make(std::move(utf8));
}

// Makes a separate object with its own count, so a copy of a constant string is an ordinary one
// that its last release frees.
CFStringRef CFStringCreateCopy(CFAllocatorRef, CFStringRef s)
{
    if (!s) return nullptr;
    return Make(s->utf8);
}

Boolean CFStringGetCString(CFStringRef s, char* buffer, CFIndex bufferSize, CFStringEncoding encoding)
{
    if (!buffer || bufferSize <= 0) return false;
    // Set before anything can fail, so each later false return leaves an empty string behind.
    buffer[0] = 0;
    if (!s) return false;
    std::string out;
    if (!PlatformConvertText(kCFStringEncodingUTF8, encoding, s->utf8, &out)) return false;
    // The terminator needs one byte more: 5 bytes of text fit a buffer of 6, not of 5.
    if ((CFIndex)out.size() + 1 > bufferSize) return false;
    memcpy(buffer, out.data(), out.size());
    buffer[out.size()] = 0;
    return true;
}

CFIndex CFStringGetLength(CFStringRef s)
{
    return s ? (CFIndex)s->utf16.size() : 0;
}

void CFStringGetCharacters(CFStringRef s, CFRange range, UniChar* buffer)
{
    if (!s || !buffer || range.location < 0 || range.length <= 0) return;
    CFIndex n = (CFIndex)s->utf16.size();
    if (range.location >= n) return;
    // Cuts the range at the end of the string: location 3 and length 10 on 5 units copy 2.
    // Subtracting from n avoids the overflow that location + length could give. No terminator is
    // written.
    CFIndex count = std::min(range.length, n - range.location);
    for (CFIndex i = 0; i < count; ++i) buffer[i] = s->utf16[range.location + i];
}

// Without the case, numeric or localized flag the UTF-16 units are compared. Otherwise the UTF-8
// is case-folded if asked, then compared through collation keys or, with the case flag alone, byte
// by byte. A null string compares as an empty one.
CFComparisonResult CFStringCompare(CFStringRef a, CFStringRef b, CFStringCompareFlags options)
{
    const char* x = PlatformCFStringUTF8(a);
    const char* y = PlatformCFStringUTF8(b);
    int c;
    if (options & (kCFCompareCaseInsensitive | kCFCompareNumerically | kCFCompareLocalized)) {
        std::string fx = x, fy = y;
        if (options & kCFCompareCaseInsensitive) {
            gchar* cx = g_utf8_casefold(x, -1);
            gchar* cy = g_utf8_casefold(y, -1);
            fx = cx;
            fy = cy;
            g_free(cx);
            g_free(cy);
        }
        if (options & (kCFCompareNumerically | kCFCompareLocalized)) {
            // The numeric flag wins when both are set; its key orders digit runs by value, so
            // "file2" comes before "file10".
            gchar* kx = (options & kCFCompareNumerically) ? g_utf8_collate_key_for_filename(fx.c_str(), -1)
                                                          : g_utf8_collate_key(fx.c_str(), -1);
            gchar* ky = (options & kCFCompareNumerically) ? g_utf8_collate_key_for_filename(fy.c_str(), -1)
                                                          : g_utf8_collate_key(fy.c_str(), -1);
            c = strcmp(kx, ky);
            g_free(kx);
            g_free(ky);
        } else {
            c = strcmp(fx.c_str(), fy.c_str());
        }
    } else {
        // Literal comparison in UTF-16 unit order, as the platform compared.
        std::u16string ux = a ? a->utf16 : u"", uy = b ? b->utf16 : u"";
        // Unit order differs from UTF-8 byte order above the surrogates: U+10000 starts with
        // 0xD800 and so sorts before U+FF5E, while its UTF-8 bytes sort after.
        c = ux.compare(uy);
    }
    return c < 0 ? kCFCompareLessThan : c > 0 ? kCFCompareGreaterThan : kCFCompareEqualTo;
}

CFStringEncoding CFStringGetSystemEncoding()
{
    return kCFStringEncodingUTF8;
}

CFIndex CFStringGetMaximumSizeForEncoding(CFIndex length, CFStringEncoding encoding)
{
    if (length < 0) return 0;
    // One UTF-16 unit takes at most 3 bytes, and a surrogate pair takes 4 for its two units. The
    // terminator is not counted, so 10 units give 30 and CFStringGetCString may need 31.
    if (encoding == kCFStringEncodingUTF8) return length * 3;
    if (GetTextEncodingBase(encoding) == kTextEncodingUnicodeDefault) return length * 4;
    return length;
}

CFStringRef PlatformConstantCFString(const char* utf8)
{
    // Allocated and never deleted, so the strings outlive static destructors that may still use
    // them at exit.
    static std::map<std::string, std::unique_ptr<PlatformCFString>>* constants =
        new std::map<std::string, std::unique_ptr<PlatformCFString>>;
    std::string key = utf8 ? utf8 : "";
    auto found = constants->find(key);
    // Equal texts share one object, so repeated calls return the same pointer.
    if (found != constants->end()) return found->second.get();
    auto s = std::make_unique<PlatformCFString>();
    // Keeps CFRelease from deleting an object that the map owns.
    s->constant = 1;
    s->utf8 = key;
    UTF8ToUTF16(key, &s->utf16);
    // Taken before the move below, which leaves s null.
    CFStringRef r = s.get();
    constants->emplace(key, std::move(s));
    return r;
}

const char* PlatformCFStringUTF8(CFStringRef s)
{
    return s ? s->utf8.c_str() : "";
}

// --- Encodings -------------------------------------------------------------------------

TextEncoding CreateTextEncoding(TextEncodingBase base, TextEncodingVariant variant, TextEncodingFormat format)
{
    // For example base 0x0100 with format 2 gives 0x08000100, the value of kCFStringEncodingUTF8.
    // Bits beyond each field's width are masked off so that they cannot spill into the next field.
    return (base & 0xFFFF) | ((variant & 0x3FF) << 16) | ((format & 0x3F) << 26);
}

TextEncodingBase GetTextEncodingBase(TextEncoding encoding)
{
    return encoding & 0xFFFF;
}

TextEncodingFormat GetTextEncodingFormat(TextEncoding encoding)
{
    return (encoding >> 26) & 0x3F;
}

namespace {

// The iconv name of an encoding; Mac Roman is handled by our own table (empty name).
// Null when unknown.
const char* IconvName(TextEncoding e, bool* macRoman)
{
    *macRoman = false;
    // The variant bits play no part in the choice, and the format counts only for the Unicode
    // bases.
    switch (GetTextEncodingBase(e)) {
        case kTextEncodingMacRoman: *macRoman = true; return "";
        case kTextEncodingISOLatin1: return "ISO-8859-1";
        case kTextEncodingWindowsLatin1: return "CP1252";
        case kTextEncodingUS_ASCII: return "ASCII";
        case kTextEncodingUnicodeDefault:
        case kTextEncodingUnicodeV2_0:
            switch (GetTextEncodingFormat(e)) {
                // Naming the byte order keeps iconv from putting a byte-order mark in front of the
                // output.
                case kUnicode16BitFormat: return G_BYTE_ORDER == G_LITTLE_ENDIAN ? "UTF-16LE" : "UTF-16BE";
                case kUnicodeUTF7Format: return "UTF-7";
                case kUnicodeUTF8Format: return "UTF-8";
                case kUnicodeUTF32Format: return G_BYTE_ORDER == G_LITTLE_ENDIAN ? "UTF-32LE" : "UTF-32BE";
                case kUnicodeUTF16BEFormat: return "UTF-16BE";
                case kUnicodeUTF16LEFormat: return "UTF-16LE";
            }
            return nullptr;
    }
    return nullptr;
}

// -1 unknown encoding, 0 malformed or unmappable, 1 done.
int Iconv(const char* to, const char* from, const std::string& in, std::string* out)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == (iconv_t)-1) return -1;
    out->clear();
    // Four bytes for each input byte covers ASCII growing into UTF-32; 10 bytes of input get 56.
    // The loop enlarges the buffer if that is too little.
    std::string buffer(in.size() * 4 + 16, '\0');
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = buffer.data();
    size_t dstLeft = buffer.size();
    int ok = 1;
    while (srcLeft > 0) {
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        if (r == (size_t)-1) {
            if (errno == E2BIG) {
                // Worked out before the resize changes the size, and dst is set anew because the
                // storage may move. With 56 bytes and 3 left, 53 are used and the doubled buffer
                // has 59 free. iconv has already advanced src, so the next round carries on from
                // there.
                size_t used = buffer.size() - dstLeft;
                buffer.resize(buffer.size() * 2);
                dst = buffer.data() + used;
                dstLeft = buffer.size() - used;
                continue;
            }
            // Reached for an invalid sequence, for one cut off at the end of the input, and for a
            // character the target lacks.
            ok = 0;
            break;
        }
        if (r > 0) {
            ok = 0; // irreversible (lossy) conversions count as failures
            break;
        }
    }
    iconv_close(cd);
    if (ok) out->assign(buffer.data(), buffer.size() - dstLeft);
    return ok;
}

} // namespace

// Goes from the source encoding to UTF-8 and from there to the target, so each encoding needs only
// a path to and from UTF-8. An unknown encoding also answers 0.
int PlatformConvertText(TextEncoding from, TextEncoding to, const std::string& in, std::string* out)
{
    bool fromRoman, toRoman;
    const char* fromName = IconvName(from, &fromRoman);
    const char* toName = IconvName(to, &toRoman);
    if (!fromName || !toName || !out) return 0;
    std::string utf8;
    if (fromRoman) {
        utf8 = MacRomanToUTF8(in);
    } else if (!strcmp(fromName, "UTF-8")) {
        // UTF-8 input skips iconv, so this is its only check when the target is UTF-8 as well.
        if (!IsValidUTF8(in)) return 0;
        utf8 = in;
    } else if (Iconv("UTF-8", fromName, in, &utf8) != 1) {
        return 0;
    }
    if (toRoman) return UTF8ToMacRoman(utf8, out);
    if (!strcmp(toName, "UTF-8")) {
        *out = std::move(utf8);
        return 1;
    }
    return Iconv(toName, "UTF-8", utf8, out) == 1;
}

// Holds just the two encodings; iconv descriptors are opened and closed within each conversion, so
// no state carries over between calls.
struct PlatformTECObject {
    TextEncoding from;
    TextEncoding to;
};

OSStatus TECCreateConverter(TECObjectRef* newEncodingConverter, TextEncoding inputEncoding, TextEncoding outputEncoding)
{
    if (!newEncodingConverter) return paramErr;
    *newEncodingConverter = nullptr;
    bool r1, r2;
    const char* a = IconvName(inputEncoding, &r1);
    const char* b = IconvName(outputEncoding, &r2);
    if (!a || !b) return kTECNoConversionPathErr;
    for (const char* name : {a, b}) {
        // Mac Roman has the empty name and is converted by the table, so there is nothing to ask
        // iconv.
        if (!*name) continue;
        iconv_t cd = iconv_open("UTF-8", name);
        if (cd == (iconv_t)-1) return kTECNoConversionPathErr;
        iconv_close(cd);
    }
    *newEncodingConverter = new PlatformTECObject{inputEncoding, outputEncoding};
    return noErr;
}

OSStatus TECConvertText(TECObjectRef converter, ConstTextPtr inputBuffer, ByteCount inputBufferLength,
                        ByteCount* actualInputLength, TextPtr outputBuffer, ByteCount outputBufferLength,
                        ByteCount* actualOutputLength)
{
    if (actualInputLength) *actualInputLength = 0;
    if (actualOutputLength) *actualOutputLength = 0;
    if (!converter || (!inputBuffer && inputBufferLength > 0) || (!outputBuffer && outputBufferLength > 0))
        return paramErr;
    std::string in((const char*)inputBuffer, inputBufferLength), out;
    if (!PlatformConvertText(converter->from, converter->to, in, &out)) {
        // Tell malformed input from characters the output cannot hold.
        std::string utf8;
        // Decoding to UTF-8 alone shows which half failed: if it succeeds, the input was well
        // formed and the output encoding lacks a character.
        bool decodes = PlatformConvertText(converter->from, CreateTextEncoding(kTextEncodingUnicodeDefault, 0,
                                                                               kUnicodeUTF8Format),
                                           in, &utf8);
        return decodes ? kTextUndefinedElementErr : kTextMalformedInputErr;
    }
    // The whole result is built before its size is checked, so 10 bytes for an 8-byte buffer leave
    // the buffer untouched and both counts at 0.
    if (out.size() > outputBufferLength) return kTECOutputBufferFullStatus;
    memcpy(outputBuffer, out.data(), out.size());
    if (actualInputLength) *actualInputLength = inputBufferLength;
    if (actualOutputLength) *actualOutputLength = out.size();
    return noErr;
}

// TECConvertText holds nothing back between calls, so there is never pending output and the count
// is 0.
OSStatus TECFlushText(TECObjectRef converter, TextPtr, ByteCount, ByteCount* actualOutputLength)
{
    if (actualOutputLength) *actualOutputLength = 0;
    return converter ? noErr : paramErr;
}

// Converters are not reference counted: they go back through this call, not CFRelease.
OSStatus TECDisposeConverter(TECObjectRef converter)
{
    if (!converter) return paramErr;
    delete converter;
    return noErr;
}
