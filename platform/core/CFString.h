#pragma once
// Reference-counted immutable strings (CFStringRef) over UTF-8, and the base every
// reference-counted platform object (CFURLRef, bundles ...) derives from, so that
// CFRetain and CFRelease work on all of them. Text encodings and converters
// (CreateTextEncoding, TECConvertText) over iconv, with Mac Roman through the table in
// TextConversion.h.
#include "platform/core/MacTypes.h"

#include <string>

typedef long CFIndex;
typedef uint32_t CFStringEncoding;
typedef uint32_t CFOptionFlags;
typedef const void* CFTypeRef;
typedef const struct PlatformCFAllocator* CFAllocatorRef;
#define kCFAllocatorDefault ((CFAllocatorRef) nullptr)

struct CFRange {
    CFIndex location;
    CFIndex length;
};
inline CFRange CFRangeMake(CFIndex location, CFIndex length)
{
    return CFRange{location, length};
}

// Every reference-counted object starts with this: one reference when made, freed when
// the last CFRelease comes. Constants (CFSTR) are never freed.
struct PlatformCFObject {
    int retainCount = 1;
    int constant = 0;
    virtual ~PlatformCFObject() = default;
};

struct PlatformCFString : PlatformCFObject {
    std::string utf8;
    std::u16string utf16;
};
typedef const PlatformCFString* CFStringRef;
typedef PlatformCFString* CFMutableStringRef;

enum : CFStringEncoding {
    kCFStringEncodingMacRoman = 0,
    kCFStringEncodingWindowsLatin1 = 0x0500,
    kCFStringEncodingISOLatin1 = 0x0201,
    kCFStringEncodingASCII = 0x0600,
    kCFStringEncodingUnicode = 0x0100,
    kCFStringEncodingUTF8 = 0x08000100,
    kCFStringEncodingUTF16 = 0x0100,
    kCFStringEncodingUTF16BE = 0x10000100,
    kCFStringEncodingUTF16LE = 0x14000100,
    kCFStringEncodingInvalidId = 0xFFFFFFFFu,
};

typedef enum { kCFCompareLessThan = -1, kCFCompareEqualTo = 0, kCFCompareGreaterThan = 1 } CFComparisonResult;
enum : CFOptionFlags {
    kCFCompareCaseInsensitive = 1,
    kCFCompareBackwards = 4,
    kCFCompareAnchored = 8,
    kCFCompareNonliteral = 16,
    kCFCompareLocalized = 32,
    kCFCompareNumerically = 64,
};
typedef CFOptionFlags CFStringCompareFlags;

CFTypeRef CFRetain(CFTypeRef cf);
void CFRelease(CFTypeRef cf);
CFIndex CFGetRetainCount(CFTypeRef cf);

// Null when the bytes are not valid in the encoding (a caller wanting Mac Roman as the
// fall-back asks again with kCFStringEncodingMacRoman, which always succeeds).
CFStringRef CFStringCreateWithCString(CFAllocatorRef alloc, const char* cStr, CFStringEncoding encoding);
CFStringRef CFStringCreateWithCharacters(CFAllocatorRef alloc, const UniChar* chars, CFIndex numChars);
CFStringRef CFStringCreateWithBytes(CFAllocatorRef alloc, const UInt8* bytes, CFIndex numBytes,
                                    CFStringEncoding encoding, Boolean isExternalRepresentation);
CFStringRef CFStringCreateCopy(CFAllocatorRef alloc, CFStringRef s);
// Copies the text and its NUL into buffer; false when it does not fit or a character
// has no form in the encoding (the buffer then holds an empty string).
Boolean CFStringGetCString(CFStringRef s, char* buffer, CFIndex bufferSize, CFStringEncoding encoding);
// Length and characters in UTF-16 units.
CFIndex CFStringGetLength(CFStringRef s);
void CFStringGetCharacters(CFStringRef s, CFRange range, UniChar* buffer);
CFComparisonResult CFStringCompare(CFStringRef a, CFStringRef b, CFStringCompareFlags options);
CFStringEncoding CFStringGetSystemEncoding();
CFIndex CFStringGetMaximumSizeForEncoding(CFIndex length, CFStringEncoding encoding);

// A constant string made once per text and kept for the life of the program.
CFStringRef PlatformConstantCFString(const char* utf8);
#define CFSTR(text) PlatformConstantCFString("" text "")
// The UTF-8 text of a string ("" for null).
const char* PlatformCFStringUTF8(CFStringRef s);
CFStringRef PlatformCFStringCreateWithUTF8(std::string utf8);

// --- Text encodings and converters ----------------------------------------------------

typedef uint32_t TextEncodingBase;
typedef uint32_t TextEncodingVariant;
typedef uint32_t TextEncodingFormat;
typedef unsigned long ByteCount;
typedef const UInt8* ConstTextPtr;
typedef UInt8* TextPtr;
enum : uint32_t {
    kTextEncodingMacRoman = 0,
    kTextEncodingUnicodeDefault = 0x0100,
    kTextEncodingUnicodeV2_0 = 0x0103,
    kTextEncodingISOLatin1 = 0x0201,
    kTextEncodingWindowsLatin1 = 0x0500,
    kTextEncodingUS_ASCII = 0x0600,
    kTextEncodingDefaultVariant = 0,
    kTextEncodingDefaultFormat = 0,
    kUnicode16BitFormat = 0,
    kUnicodeUTF7Format = 1,
    kUnicodeUTF8Format = 2,
    kUnicodeUTF32Format = 3,
    kUnicodeUTF16BEFormat = 4,
    kUnicodeUTF16LEFormat = 5,
};
// base | variant << 16 | format << 26, the layout the CFString encodings share.
TextEncoding CreateTextEncoding(TextEncodingBase base, TextEncodingVariant variant, TextEncodingFormat format);
TextEncodingBase GetTextEncodingBase(TextEncoding encoding);
TextEncodingFormat GetTextEncodingFormat(TextEncoding encoding);

typedef struct PlatformTECObject* TECObjectRef;
// kTECNoConversionPathErr when iconv knows no path between the two.
OSStatus TECCreateConverter(TECObjectRef* newEncodingConverter, TextEncoding inputEncoding,
                            TextEncoding outputEncoding);
// Converts the whole input. When the output does not fit, nothing is written, the
// counts are 0 and the answer is kTECOutputBufferFullStatus; malformed input answers
// kTextMalformedInputErr and characters without a form in the output encoding
// kTextUndefinedElementErr. 16-bit Unicode without a byte-order format is native order.
OSStatus TECConvertText(TECObjectRef encodingConverter, ConstTextPtr inputBuffer, ByteCount inputBufferLength,
                        ByteCount* actualInputLength, TextPtr outputBuffer, ByteCount outputBufferLength,
                        ByteCount* actualOutputLength);
OSStatus TECFlushText(TECObjectRef encodingConverter, TextPtr outputBuffer, ByteCount outputBufferLength,
                      ByteCount* actualOutputLength);
OSStatus TECDisposeConverter(TECObjectRef encodingConverter);
// The same conversion on strings: 1, or 0 when the input is malformed or holds
// characters the output cannot hold.
int PlatformConvertText(TextEncoding from, TextEncoding to, const std::string& in, std::string* out);
