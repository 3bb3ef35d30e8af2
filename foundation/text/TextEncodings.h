#pragma once
// The conversions through which text crosses into and out of the system's one text
// encoding, UTF-8: the two wrappers between NUL-terminated strings and CFStrings (each
// falling back to Mac Roman, or to UTF-8, when the first attempt fails), conversions
// between UTF-8 and UTF-16 for the clipboard, edit-field selections, plug-in messages
// and older files, and the machine's current text encoding asked once at start-up.
//
// UTF-16 here is 16-bit units in the machine's byte order; a leading byte-order mark
// is honoured (a swapped mark means the other order) and dropped. Results are new and
// owned by the caller: arrays are freed with delete[], handles with DisposeHandle.
#include "platform/core/CFString.h"
#include "platform/core/MacTypes.h"

// A new CFString of the text in the encoding; text that is not valid in it is read as
// Mac Roman. Null (and "@ f123 op 1" in the error log) when neither works.
CFStringRef Bx_CreateCFStringFromCString(CFAllocatorRef allocator, const char* text, CFStringEncoding encoding);
// The same for a length-prefixed string.
CFStringRef Bx_CreateCFStringFromPascalString(CFAllocatorRef allocator, const unsigned char* text,
                                              CFStringEncoding encoding);
// Writes the terminated text into the buffer of `capacity` bytes in the encoding, or in
// UTF-8 when that fails. 1, or 0 (and "@ f123 op 3" in the error log).
int Bx_GetCStringFromCFString(CFStringRef string, char* buffer, long capacity, CFStringEncoding encoding);

// A UTF-8 copy of a text in the encoding (invalid text read as Mac Roman); null for an
// empty result, a failure or a UTF-8 form of more than 2045 bytes.
char* CreateUTF8NullTerminatedCharsFromCString(const char* text, CFStringEncoding encoding);
// Replaces *text, read in the system script encoding (or as Mac Roman when not valid in
// it), by its UTF-8 form: 1, or 0 with the caller's string untouched. *text is an array
// made with new[].
int RecodeCStringFromCurrentTrueMachineEncodingToUTF8(char** text);
// A terminated UTF-8 string from `units` UTF-16 units, or null (unpaired surrogate).
char* CreateUTF8NULLterminatedCStringFromUTF16Chars(const void* utf16, unsigned long units);
// A handle of 2 x byteCount + 1 bytes whose first *producedBytes bytes are the UTF-8
// form (no terminator) of byteCount bytes of UTF-16 (an odd last byte is ignored).
Handle CreateUTF8CharsFromUTF16Shorts(const void* utf16, unsigned long byteCount, unsigned long* producedBytes);
// A handle of the UTF-16 units of all bytes of a UTF-8 handle, or null when invalid.
Handle CreateUTF16ShortsFromUTF8Handle(Handle utf8);
// An array of UTF-16 units ended by a zero unit; *units gets the count without it.
UniChar* CreateUTF16CharsFromUTF8NULLterminatedCString(const char* utf8, unsigned long* units);

// True for the UTF-16 encodings (either byte order): text in them cannot be split into
// fields or lines byte by byte, so readers of outside files decode it whole first.
inline bool IsUTF16Encoding(CFStringEncoding encoding)
{
    return encoding == kCFStringEncodingUTF16 || encoding == kCFStringEncodingUTF16BE ||
           encoding == kCFStringEncodingUTF16LE;
}

// The text encoding of the user's locale (UTF-8, ISO Latin 1, Windows Latin 1 or ASCII),
// or 0 when it is none of them; start-up stores it in the text-encoding record.
TextEncoding GetTheMachinesCurrentTextEncoding();
