/*
 * Converts single characters, sequence places and date words by plain arithmetic and one lookup
 * table, keeping no state between calls. The byte mapper uses the table for the upper half of the
 * code page only, and the label writer without a size passes on to the bounded one. Memory is
 * allocated only by the two-byte text builder, whose caller owns the array.
 */
#include "foundation/text/CharacterCodes.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

// Mac Roman places of the Windows ANSI bytes 0x80 to 0xFF.
const unsigned char kWindowsANSIToMacRoman[128] = {
    0x80, 0x81, 0x82, 0xC4, 0x84, 0xC9, 0xA0, 0xE0, 0xF6, 0xE4, 0x8A, 0xDC, 0xCE, 0x8D, 0x8E, 0x8F,  // 80
    0x90, 0xD4, 0xD5, 0xD2, 0xD3, 0xA5, 0xD0, 0xD1, 0xF7, 0xAA, 0x9A, 0xDD, 0xCF, 0x9D, 0x9E, 0xD9,  // 90
    0xA0, 0xA1, 0xA2, 0xA3, 0xDB, 0xB4, 0xA6, 0xA4, 0xAC, 0xA9, 0xBB, 0xC7, 0xAC, 0xAD, 0xA8, 0xF8,  // A0
    0xA1, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xA6, 0xFA, 0xB8, 0xB9, 0xBC, 0xC8, 0xBC, 0xBD, 0xBE, 0xC0,  // B0
    0xCB, 0xE7, 0xE5, 0xCC, 0x80, 0x81, 0xAE, 0x82, 0xE9, 0x83, 0xE6, 0xE8, 0xED, 0xEA, 0xEB, 0xEC,  // C0
    0xD0, 0x84, 0xD2, 0xD3, 0xD4, 0xCD, 0x85, 0xD7, 0xAF, 0xF4, 0xF2, 0xF3, 0x86, 0xDD, 0xDE, 0xA7,  // D0
    0x88, 0x87, 0x89, 0x8B, 0x8A, 0x8C, 0xBE, 0x8D, 0x8F, 0x8E, 0x90, 0x91, 0x93, 0x92, 0x94, 0x95,  // E0
    0xF0, 0x96, 0x98, 0x97, 0x99, 0x9B, 0x9A, 0xD6, 0xBF, 0x9D, 0x9C, 0x9E, 0x9F, 0xFD, 0xFE, 0xD8,  // F0
};

}  // namespace

char GetMacRomanCodeFromWindowsANSI(char c)
{
    unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x80) return c;
    // The table starts at byte 0x80, so that offset is taken off first: 0xC4 reads entry 0x44 and
    // gives 0x80.
    return static_cast<char>(kWindowsANSIToMacRoman[b - 0x80]);
}

char* CreateUTF16VersionOfASCIIEncodedString(const char* text, long* bytes)
{
    if (bytes) *bytes = 0;
    if (!text || !text[0]) return nullptr;
    size_t length = std::strlen(text);
    // The trailing parentheses zero the whole array. The loop below writes the odd places only and
    // relies on the even, high bytes being 0 already.
    char* units = new (std::nothrow) char[2 * length + 8]();
    if (!units) return nullptr;
    for (size_t i = 0; i < length; ++i) units[2 * i + 1] = text[i];
    if (bytes) *bytes = static_cast<long>(2 * length);
    return units;
}

void FillInCharCodeForSequence(long i, char* label)
{
    FillInCharCodeForSequence(i, label, kSequenceLabelMaximum);
}

void FillInCharCodeForSequence(long i, char* label, size_t size)
{
    if (!label || size == 0) return;
    if (i < 0) i = 0;
    // One letter, at most 18 digits for a 64-bit long and the NUL make 20 bytes, so the label is
    // whole here and only the final copy can cut it. Place 700 gives Y26.
    char text[kSequenceLabelMaximum];
    if (i <= 25) std::snprintf(text, sizeof text, "%c", static_cast<char>('A' + i));
    else std::snprintf(text, sizeof text, "%c%ld", static_cast<char>('A' + i % 26), i / 26);
    std::snprintf(label, size, "%s", text);
}

unsigned long long ConvertDFPToBXDateTime(double x)
{
    // Casting a negative, NaN or too large double is undefined, so those are settled first.
    if (!(x > 0)) return 0;
    // 2^64 is exact as a double, whereas the largest 64-bit integer would round up to it.
    if (x >= 18446744073709551616.0) return ~0ULL;
    return static_cast<unsigned long long>(x);
}

double ConvertBxDateTimeToDFP(unsigned long long w)
{
    return static_cast<double>(w);
}

int ConvertTextToBXDateTime(const char*, TextToDateTimeConversionMethod, unsigned long long, int, char*)
{
    return 0;
}

char* CreateTextRepresentationOfBXDateTime(unsigned long long)
{
    return nullptr;
}

char* CreateTextRepresentationOfBXDateTime(double)
{
    return nullptr;
}
