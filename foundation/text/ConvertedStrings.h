#pragma once
// Texts taken out of workbooks and other outside sources, converted on construction
// into the system's text encoding, UTF-8: from Windows ANSI (code page 1252), from
// UTF-16 in either byte order, or from UTF-8. Beside them the small map from an integer
// key to an unowned pointer that keeps a workbook's number formats by their index, and
// the two file calls through which the rich-text editor loads RTF text.
#include "foundation/collections/PointerList.h"
#include "platform/files/Bundle.h"
#include "platform/files/Files.h"

#include <cstdint>

class BxString {
public:
    enum : int { kConverted = 1, kMacRomanCopy = 2, kFailed = 5, kCopied = 6 };

    // count bytes of Windows ANSI text (a 0 byte ends it), converted to UTF-8 with iconv.
    // The few bytes code page 1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) take
    // their Mac Roman places, as older files were read.
    BxString(const char* bytes, long count);
    // count bytes in the encoding named "UTF16LittleEndian", "UTF16BigEndian" (an odd last
    // byte is ignored, a 0 unit ends the text) or "UTF8" (a 0 byte ends it). Any other
    // name, malformed input or a count beyond what a 32-bit length holds gives state 5.
    BxString(const char* bytes, long count, const char* encodingName);
    // A copy (state 6); state 5 when other is null or has no text.
    explicit BxString(const BxString* other);
    // A zero-terminated Windows ANSI text mapped byte by byte to Mac Roman (state 2) and
    // not converted further.
    explicit BxString(const char* cString);
    BxString(const BxString&) = delete;
    BxString& operator=(const BxString&) = delete;
    ~BxString();

    // Shortens the text to at most maxBytes bytes (a negative limit counts as 0). UTF-8
    // text is cut before a character that would straddle the limit, so it stays valid;
    // Mac Roman text (state 2) is cut at the byte.
    void EnforceMaximumGlyphsInObject(long maxBytes);
    int indexOf(char character) const;       // first position of the byte, or -1
    int indexOf(const char* pattern) const;  // first position, letter case ignored, or -1
    int equals(const BxString* other) const; // 1 when both have text and it is the same

    int state = kFailed;
    int32_t length = 0;      // bytes of text before its terminator
    char* text = nullptr;    // owned, NUL-terminated; null in state 5
};

// A map from a 32-bit key to an unowned pointer, searched linearly in the order of
// putting (it serves small maps such as one workbook's number formats).
class BxHashMap {
public:
    BxHashMap() = default;
    BxHashMap(const BxHashMap&) = delete;
    BxHashMap& operator=(const BxHashMap&) = delete;
    ~BxHashMap();   // frees the entries, never the values

    // The value stored under the key (possibly null), or null.
    void* get(long key);
    // Stores the value: 1; 0 when the key already holds a non-null value, lies outside
    // 32 bits or memory runs out. A key that holds null takes the new value in its entry.
    int put(long key, void* value);

private:
    struct Entry {
        void* value;
        int32_t key;
    };
    Entry* Find(int32_t key);

    VoidPointerStack entries;
};

// A new file URL of the specified existing file (release with CFRelease), or null.
CFURLRef CreateCFURLRefFromFSSpec(const FSSpec* spec);
// Creates a new empty RTF file, exclusively and under a name no other call gives, in the
// private temporary folder, and fills in its specification: 1, or 0 without a message.
// An existing file is never replaced or deleted.
int CreateTemporaryFileForRTF(FSSpec* spec, const char* baseName);
