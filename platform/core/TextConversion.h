#pragma once
// Text conversions of the whole system: the one Mac Roman table (stored documents and
// resources written by older versions hold Mac Roman bytes), UTF-8 <-> UTF-16 for text
// fields that count in UTF-16 units, and Pascal <-> C string copies.
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <string>
#include <string_view>

// Every byte mapped through the Mac Roman table; ASCII stays as it is.
std::string MacRomanToUTF8(std::string_view bytes);

// 1; 0 if a character has no Mac Roman form ('?' is put in its place) or the input is
// not valid UTF-8 (each bad byte also becomes '?').
int UTF8ToMacRoman(std::string_view utf8, std::string* out);

// 1 when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values
// above U+10FFFF).
int IsValidUTF8(std::string_view bytes);
// The length of the longest start of `text` that is at most `limit` bytes and does not
// end inside a UTF-8 character; the whole length when it already fits.
size_t UTF8CutLength(std::string_view text, size_t limit);

// 0 on invalid UTF-8; each bad byte becomes U+FFFD in the output.
int UTF8ToUTF16(std::string_view utf8, std::u16string* out);

// 0 on an unpaired surrogate, which becomes U+FFFD in the output.
int UTF16ToUTF8(std::u16string_view units, std::string* out);

// Selection offsets: a UTF-16 unit count to the byte offset of the same place in the
// UTF-8 text, and back. An offset inside a character moves to that character's start;
// offsets beyond the end give the end.
size_t UTF16OffsetToUTF8Offset(std::string_view utf8, size_t units);
size_t UTF8OffsetToUTF16Offset(std::string_view utf8, size_t bytes);

// Pascal string copies. The Pascal side holds at most 255 bytes; a longer C string is
// cut, at a character boundary when it is UTF-8. The C side must hold 256 bytes; the
// size-taking form bounds the copy to dstSize bytes including the NUL.
void CopyCStringToPascal(const char* src, Str255 dst);
void CopyPascalStringToC(ConstStr255Param src, char* dst);
void CopyPascalStringToCBounded(ConstStr255Param src, char* dst, size_t dstSize);
