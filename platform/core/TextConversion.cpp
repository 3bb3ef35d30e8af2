// The one Mac Roman table and the Unicode transformations.
#include "platform/core/TextConversion.h"

#include <cstring>

namespace {

// Unicode code points of the Mac Roman bytes 0x80 to 0xFF.
const uint16_t kMacRomanHigh[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1,
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8,
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC,
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF,
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211,
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8,
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153,
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA,
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4,
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};

// The byte for a code point, or -1. Look-alikes typed on other keyboards (micro and
// Greek mu, Ohm and Omega, increment and Greek Delta) share one byte.
int MacRomanByteFor(uint32_t cp)
{
    // ASCII bytes equal their code points; the table covers just the upper half.
    if (cp < 0x80) return (int)cp;
    // The index in the table is the byte less 0x80: U+00E9 stands at index 14 and gives 0x8E.
    for (int i = 0; i < 128; ++i)
        if (kMacRomanHigh[i] == cp) return 0x80 + i;
    // Reached when the table has no exact match. These mappings do not survive a round trip:
    // U+03BC becomes 0xB5, which MacRomanToUTF8 turns into U+00B5.
    switch (cp) {
        case 0x03BC: return 0xB5;
        case 0x2126: return 0xBD;
        case 0x0394: return 0xC6;
    }
    return -1;
}

void AppendUTF8(std::string* out, uint32_t cp)
{
    // The size of the code point picks a length of one to four bytes; each continuation byte
    // carries six bits. U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, that is C3 A9. Surrogates and
    // values above U+10FFFF are not rejected here, so callers must replace them first, as
    // UTF16ToUTF8 does with lone surrogates.
    if (cp < 0x80) {
        out->push_back((char)cp);
    } else if (cp < 0x800) {
        out->push_back((char)(0xC0 | (cp >> 6)));
        out->push_back((char)(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out->push_back((char)(0xE0 | (cp >> 12)));
        out->push_back((char)(0x80 | ((cp >> 6) & 0x3F)));
        out->push_back((char)(0x80 | (cp & 0x3F)));
    } else {
        out->push_back((char)(0xF0 | (cp >> 18)));
        out->push_back((char)(0x80 | ((cp >> 12) & 0x3F)));
        out->push_back((char)(0x80 | ((cp >> 6) & 0x3F)));
        out->push_back((char)(0x80 | (cp & 0x3F)));
    }
}

// Decodes one character at *pos. Answers its code point and advances *pos; a malformed
// sequence answers -1 and advances by one byte.
int32_t DecodeUTF8(std::string_view s, size_t* pos)
{
    // *pos must be below s.size(), since the first byte is read without a test; the loops that
    // call this check it.
    size_t i = *pos;
    unsigned char c = (unsigned char)s[i];
    if (c < 0x80) {
        *pos = i + 1;
        return c;
    }
    int extra;
    uint32_t cp, minimum;
    // C0 and C1 are left out because they could start nothing but overlong forms, and lead bytes
    // above F4 would pass U+10FFFF. A continuation byte standing alone also ends in the last
    // branch.
    if (c >= 0xC2 && c <= 0xDF) {
        extra = 1; cp = c & 0x1F; minimum = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        extra = 2; cp = c & 0x0F; minimum = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        extra = 3; cp = c & 0x07; minimum = 0x10000;
    } else {
        *pos = i + 1;
        return -1;
    }
    // Because i is below the size, the subtraction cannot wrap. For the two bytes E2 80 at i = 0,
    // one byte remains where two are needed, so the sequence is malformed.
    if (s.size() - i - 1 < (size_t)extra) {
        *pos = i + 1;
        return -1;
    }
    for (int k = 1; k <= extra; ++k) {
        unsigned char d = (unsigned char)s[i + k];
        // Stepping over the lead byte alone keeps what follows it: E2 'a' 'b' yields -1, then 'a',
        // then 'b'.
        if ((d & 0xC0) != 0x80) {
            *pos = i + 1;
            return -1;
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    // The bit patterns can be right and the value still forbidden: E0 80 AF decodes to 0x2F, below
    // the minimum of 0x800, ED A0 80 to the surrogate 0xD800, and F4 90 80 80 to 0x110000.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        *pos = i + 1;
        return -1;
    }
    *pos = i + 1 + extra;
    return (int32_t)cp;
}

// Each code point of the UTF-8 text (-1 for bytes that start none) handed to `put`, which
// writes it to `out` and answers whether it could be written as it is: 1 when every one could.
template <class Out, class Put>
int ConvertEachCodePoint(std::string_view utf8, Out* out, Put put)
{
    // The output is emptied before the input is read, so utf8 must not be a view into *out. One
    // input byte yields at most one output unit with both callers, so this reservation is enough.
    out->clear();
    out->reserve(utf8.size());
    int ok = 1;
    size_t pos = 0;
    // A failed character clears ok but does not end the loop, so the output covers the whole text
    // even when the answer is 0.
    while (pos < utf8.size())
        if (!put(DecodeUTF8(utf8, &pos))) ok = 0;
    return ok;
}

} // namespace

std::string MacRomanToUTF8(std::string_view bytes)
{
    std::string out;
    // The extra quarter is an estimate: high bytes need two or three bytes in UTF-8, and the
    // string grows if there are many of them.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (unsigned char c : bytes) {
        if (c < 0x80) out.push_back((char)c);
        else AppendUTF8(&out, kMacRomanHigh[c - 0x80]);
    }
    return out;
}

int UTF8ToMacRoman(std::string_view utf8, std::string* out)
{
    return ConvertEachCodePoint(utf8, out, [out](int32_t cp) {
        // Undecodable bytes and characters outside Mac Roman both end as b = -1. The text "é☃"
        // gives 8E and '?', with the answer 0.
        int b = cp < 0 ? -1 : MacRomanByteFor((uint32_t)cp);
        out->push_back(b < 0 ? '?' : (char)b);
        return b >= 0;
    });
}

int IsValidUTF8(std::string_view bytes)
{
    size_t pos = 0;
    while (pos < bytes.size())
        if (DecodeUTF8(bytes, &pos) < 0) return 0;
    return 1;
}

int UTF8ToUTF16(std::string_view utf8, std::u16string* out)
{
    return ConvertEachCodePoint(utf8, out, [out](int32_t cp) {
        // Noted before cp is overwritten; otherwise the replacement character would pass for a
        // successful decode.
        const bool decoded = cp >= 0;
        if (!decoded) cp = 0xFFFD;
        if (cp >= 0x10000) {
            // For U+1F600 the remainder is 0xF600: its upper ten bits, 0x3D, give D83D and its
            // lower ten, 0x200, give DE00.
            cp -= 0x10000;
            out->push_back((char16_t)(0xD800 + (cp >> 10)));
            out->push_back((char16_t)(0xDC00 + (cp & 0x3FF)));
        } else {
            out->push_back((char16_t)cp);
        }
        return decoded;
    });
}

int UTF16ToUTF8(std::u16string_view units, std::string* out)
{
    out->clear();
    out->reserve(units.size());
    int ok = 1;
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t u = units[i];
        // The length is tested before the next unit is read, so a high surrogate at the very end
        // falls through to the unpaired case.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600; the index then skips the low
            // half, which has been used.
            u = 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            u = 0xFFFD;
            ok = 0;
        }
        AppendUTF8(out, u);
    }
    return ok;
}

size_t UTF16OffsetToUTF8Offset(std::string_view utf8, size_t units)
{
    size_t pos = 0, counted = 0;
    while (pos < utf8.size()) {
        size_t next = pos;
        int32_t cp = DecodeUTF8(utf8, &next);
        // A malformed byte (-1) counts as one unit, matching the single U+FFFD that UTF8ToUTF16
        // writes for it, so offsets agree with the converted text.
        size_t width = cp >= 0x10000 ? 2 : 1;
        // In "a😀b", 2 units point into the surrogate pair: after 'a' the count is 1, adding 2
        // passes the limit, and byte offset 1 is returned.
        if (counted + width > units) return pos;
        counted += width;
        pos = next;
    }
    return utf8.size();
}

size_t UTF8OffsetToUTF16Offset(std::string_view utf8, size_t bytes)
{
    size_t pos = 0, counted = 0;
    while (pos < utf8.size()) {
        size_t next = pos;
        int32_t cp = DecodeUTF8(utf8, &next);
        // A character counts once all its bytes lie before the offset: in "aéb", byte 2 is inside
        // the é, so the answer is 1 unit.
        if (next > bytes) break;
        counted += cp >= 0x10000 ? 2 : 1;
        pos = next;
    }
    return counted;
}

void CopyCStringToPascal(const char* src, Str255 dst)
{
    if (!dst) return;
    if (!src) {
        dst[0] = 0;
        return;
    }
    size_t n = strlen(src);
    // 254 ASCII letters followed by é make 256 bytes and are cut to 254. Text that is not valid
    // UTF-8 is cut at exactly 255 bytes.
    if (n > 255) {
        // Never end a UTF-8 text in the middle of a character.
        n = IsValidUTF8(std::string_view(src, n)) ? UTF8CutLength(std::string_view(src, n), 255) : 255;
    }
    // The bytes move before the length is stored, so converting in place works: with src and dst
    // the same buffer, writing dst[0] first would destroy the first character. memmove permits the
    // overlap.
    memmove(dst + 1, src, n);
    dst[0] = (unsigned char)n;
}

void CopyPascalStringToCBounded(ConstStr255Param src, char* dst, size_t dstSize)
{
    // A size of 0 must leave here, or dstSize - 1 below would wrap to a huge limit.
    if (!dst || dstSize == 0) return;
    if (!src) {
        dst[0] = 0;
        return;
    }
    size_t n = src[0];
    if (n > dstSize - 1) {
        std::string_view text((const char*)src + 1, n);
        n = IsValidUTF8(text) ? UTF8CutLength(text, dstSize - 1) : dstSize - 1;
    }
    // Also works in place: n has already been read, and memmove shifts the text down over the
    // length byte.
    memmove(dst, src + 1, n);
    dst[n] = 0;
}

void CopyPascalStringToC(ConstStr255Param src, char* dst)
{
    // 255 bytes and the NUL fill 256, so this form does not cut a string.
    CopyPascalStringToCBounded(src, dst, 256);
}

size_t UTF8CutLength(std::string_view text, size_t limit)
{
    // Past this test limit is below the size, which keeps text[cut] in range.
    if (text.size() <= limit) return text.size();
    // The cut moves back while the first byte left out is a continuation byte. For "aé" with limit
    // 2, text[2] is A9, so cut becomes 1, where C3 starts a character. Text made wholly of
    // continuation bytes ends at 0.
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return cut;
}
