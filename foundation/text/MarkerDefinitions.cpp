/*
 * Turns an object record's marker look into a short text and reads such texts back. Writing runs
 * from WriteDefinition through the colour, 16-bit, byte and nibble helpers, each placing its
 * digits in the buffer its caller passes down. Reading goes through ReadStart, which checks fixed
 * positions and the colour, and then ReadMarkerAndSize, which searches for semicolons; the flags
 * are looked for only behind the size. The percentage and fraction conversions share one clamping
 * helper. Nothing is kept between calls, so the layout of the text is the contract joining writer
 * and reader.
 */
#include "foundation/text/MarkerDefinitions.h"

#include "foundation/text/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// -1 for anything but "0"-"9" and "A"-"F".
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The value of four hexadecimal characters at p (p holds at least four bytes).
int ReadFourHexDigits(const char* p, unsigned short* v)
{
    // The value is built from the left: "80FF" gives 8, 128, 2063 and then 33023. Four digits
    // reach at most 65535, so the cast below loses nothing, and *v is written only once all four
    // have read.
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
        int d = HexDigit(p[i]);
        if (d < 0) return 0;
        value = value * 16 + static_cast<unsigned>(d);
    }
    *v = static_cast<unsigned short>(value);
    return 1;
}

// A scaled component cut to an integer, kept inside 0..65535 (a cast of a value outside
// the range, or of NaN, would be undefined).
unsigned short Component(double scaled)
{
    // Written as a negated comparison so that NaN, which compares false with everything, also ends
    // here as 0.
    if (!(scaled > 0)) return 0;
    if (scaled >= 65535.0) return 65535;
    return static_cast<unsigned short>(scaled);
}

// Builds the whole text in a local buffer first and copies it only when it fits with its NUL. The
// output is emptied before anything else, so a null record or a short buffer leaves an empty text,
// not old content.
void WriteDefinition(const ObjectParameters* record, char* out, size_t size, bool flags)
{
    if (!out || size == 0) return;
    out[0] = 0;
    if (!record) return;
    char color[kHexColorTextSize];
    const RGBColor symbolColour = GetObjectSymbolColor(record);
    BuildHexRepOfRGBColor(&symbolColour, color, sizeof color);
    // The cast keeps the printed number within 0 to 65535; a symbol of -1 is written as M65535 and
    // has no minus sign to read back.
    unsigned marker = static_cast<uint16_t>(GetEditableSymbol(record));
    int markerSize = GetEditableSymbolSize(record);
    char text[kMarkerDefinitionMaximum];
    // The flags stand side by side without separators and are read back by position, so each must
    // print as one character.
    if (flags)
        std::snprintf(text, sizeof text, "C%s; M%u; S%d; F%d%d%d%d;", color, marker, markerSize, IsActive(record),
                      IsNameToBeDrawn(record), IsSelected(record), IsBelongsToZoomedSubsetBitOn(record));
    else
        std::snprintf(text, sizeof text, "C%s; M%u; S%d;", color, marker, markerSize);
    // A cut definition would read as a different marker: write all of it or nothing.
    if (std::strlen(text) < size) std::memcpy(out, text, std::strlen(text) + 1);
}

// The steps common to the readers: 1 when the text starts like a definition and its
// colour reads.
int ReadStart(const char* text, RGBColor* color)
{
    // The shortest full definition, with one digit each for marker and size, has 24 characters.
    // This test also covers the fixed positions read below and the null text, which
    // ReadMarkerAndSize doesn't test for itself.
    if (!text || std::strlen(text) < 24) return 0;
    if (text[0] != 'C' || text[15] != ';' || text[17] != 'M') return 0;
    char hex[kHexColorTextSize];
    // Exactly 14 characters are passed on, so the colour here must contain two commas; the
    // 12-digit form that the colour reader also takes can't occur.
    std::memcpy(hex, text + 1, 14);
    hex[14] = 0;
    return GetRGBColorFromHexRepOfRGBColor(hex, color);
}

// Marker and size; *after is the position behind the size's ";".
int ReadMarkerAndSize(const char* text, int* marker, int* size, size_t* after)
{
    size_t length = std::strlen(text);
    const char* semi = std::strchr(text + 17, ';');
    if (!semi) return 0;
    *marker = strtoint(std::string(text + 18, static_cast<size_t>(semi - (text + 18))).c_str());
    // In "CFFFF,0000,0000; M3; S8;" the first semicolon found is at 19, so the size starts at 22
    // and *after becomes 24. The two characters stepped over are not compared with anything.
    size_t rest = static_cast<size_t>(semi - text) + 3;   // past the ";", the blank and the "S"
    // Keeps the next search from starting behind the NUL when the text ends right after the
    // marker's semicolon.
    if (rest > length) return 0;
    const char* end = std::strchr(text + rest, ';');
    if (!end) return 0;
    *size = strtoint(std::string(text + rest, static_cast<size_t>(end - (text + rest))).c_str());
    *after = static_cast<size_t>(end - text) + 1;
    return 1;
}

}  // namespace

char GetHexRepOfNibble(unsigned char n, char* out)
{
    n &= 0x0F;
    // 48 is the code of "0", and 55 is that of "A" less 10, so 11 gives 66, "B".
    char c = static_cast<char>(n <= 9 ? n + 48 : n + 55);
    if (out) {
        out[0] = c;
        out[1] = 0;
    }
    return c;
}

void GetHexRepOfByte(unsigned char b, char* out)
{
    if (!out) return;
    out[0] = GetHexRepOfNibble(static_cast<unsigned char>(b >> 4), nullptr);
    // The whole byte can be passed because GetHexRepOfNibble masks off the upper four bits.
    out[1] = GetHexRepOfNibble(b, nullptr);
    out[2] = 0;
}

void BuildHexRepresentationOfUnsignedShortInt(unsigned short v, char* out)
{
    if (!out) return;
    // High byte first: this call puts a NUL at out[2], which the second call overwrites with its
    // first digit. In the other order that NUL would wipe out the third digit.
    GetHexRepOfByte(static_cast<unsigned char>(v >> 8), out);
    GetHexRepOfByte(static_cast<unsigned char>(v & 0xFF), out + 2);
}

void BuildHexRepOfRGBColor(const RGBColor* color, char* out)
{
    BuildHexRepOfRGBColor(color, out, kHexColorTextSize);
}

void BuildHexRepOfRGBColor(const RGBColor* color, char* out, size_t size)
{
    if (!out || size == 0) return;
    out[0] = 0;
    if (!color || size < kHexColorTextSize) return;
    // Each group ends with a NUL where the next comma goes, so the parts must be written from left
    // to right; the last group's NUL at out[14] ends the text.
    BuildHexRepresentationOfUnsignedShortInt(color->red, out);
    out[4] = ',';
    BuildHexRepresentationOfUnsignedShortInt(color->green, out + 5);
    out[9] = ',';
    BuildHexRepresentationOfUnsignedShortInt(color->blue, out + 10);
}

int GetUnsignedShortFromHexRepOfShort(const char* text, unsigned short* v)
{
    // Looking at five bytes is enough to tell four characters from more, without scanning a long
    // text to its end.
    if (!text || !v || strnlen(text, 5) != 4) return 0;
    return ReadFourHexDigits(text, v);
}

int GetRGBColorFromHexRepOfRGBColor(const char* text, RGBColor* color)
{
    if (!text || !color) return 0;
    size_t length = strnlen(text, 15);
    if (length != 12 && length != 14) return 0;
    char digits[13];
    size_t n = 0;
    // Commas are dropped wherever they stand, so "FFFF8000,0000," reads like "FFFF,8000,0000".
    // Fourteen characters with fewer than two commas stop at the test for 12, before digits can
    // overflow; with more than two, too few digits remain and the test after the loop fails.
    for (size_t i = 0; i < length; ++i) {
        if (text[i] == ',') continue;
        if (n == 12) return 0;
        digits[n++] = text[i];
    }
    if (n != 12) return 0;
    unsigned short v;
    if (!ReadFourHexDigits(digits, &v)) return 0;
    color->red = v;
    if (!ReadFourHexDigits(digits + 4, &v)) return 0;
    color->green = v;
    if (!ReadFourHexDigits(digits + 8, &v)) return 0;
    color->blue = v;
    return 1;
}

void SetRGBColorFromPercentData(RGBColor* color, double red, double green, double blue)
{
    if (!color) return;
    *color = GetRGBColorFromPercentData(red, green, blue);
}

RGBColor GetRGBColorFromPercentData(double red, double green, double blue)
{
    // Fractions are cut, not rounded: 50 percent is 32767.5 and becomes 32767, written as 7FFF.
    return RGBColor{Component(red / 100.0 * 65535.0), Component(green / 100.0 * 65535.0),
                    Component(blue / 100.0 * 65535.0)};
}

RGBColor GetRGBColorFrom_float_RGBColorData(const float_RGBColor* color)
{
    if (!color) return RGBColor{0, 0, 0};
    return RGBColor{Component(static_cast<double>(color->red) * 65535.0),
                    Component(static_cast<double>(color->green) * 65535.0),
                    Component(static_cast<double>(color->blue) * 65535.0)};
}

void FillInSymbolicRepresentationForMarker(const ObjectParameters* record, char* out)
{
    WriteDefinition(record, out, kMarkerDefinitionMaximum, false);
}

void FillInSymbolicRepresentationForMarker(const ObjectParameters* record, char* out, size_t size)
{
    WriteDefinition(record, out, size, false);
}

void FillInSymbolicRepresentationForMarkerIncludingFlags(const ObjectParameters* record, char* out)
{
    WriteDefinition(record, out, kMarkerDefinitionMaximum, true);
}

void FillInSymbolicRepresentationForMarkerIncludingFlags(const ObjectParameters* record, char* out, size_t size)
{
    WriteDefinition(record, out, size, true);
}

int ManagedToConvertSymbolicMarkerDef(const char* text)
{
    // Checks the start and the colour only; a 1 here doesn't promise that the marker number and
    // size can be read.
    RGBColor color;
    return ReadStart(text, &color);
}

namespace {

// The colour, marker and size at the start of a definition (any of them may be null, then not
// written) and where the text after them begins; 0 when they cannot be read.
int ReadColourMarkerAndSize(const char* text, RGBColor* color, int* marker, int* size, size_t* after)
{
    RGBColor dummyColor;
    int dummyMarker, dummySize;
    if (!color) color = &dummyColor;
    if (!marker) marker = &dummyMarker;
    if (!size) size = &dummySize;
    if (!ReadStart(text, color)) return 0;
    return ReadMarkerAndSize(text, marker, size, after);
}

}  // namespace

int ManagedToConvertSymbolicMarkerDef(const char* text, RGBColor* color, int* marker, int* size)
{
    size_t after;
    return ReadColourMarkerAndSize(text, color, marker, size, &after);
}

int ManagedToConvertSymbolicMarkerDefAndFlags(const char* text, RGBColor* color, int* marker, int* size,
                                              int* active, int* nameShown, int* selected, int* zoomed)
{
    int dummy[4];
    if (!active) active = &dummy[0];
    if (!nameShown) nameShown = &dummy[1];
    if (!selected) selected = &dummy[2];
    if (!zoomed) zoomed = &dummy[3];
    *active = 1;
    *nameShown = 0;
    *selected = 0;
    *zoomed = 1;
    size_t after;
    // The flag defaults are already stored at this point, so a failed read leaves them in the
    // outputs, not the caller's earlier values.
    if (!ReadColourMarkerAndSize(text, color, marker, size, &after)) return 0;
    // The search starts behind the size because the colour's own digits may include an "F".
    const char* f = std::strchr(text + after, 'F');
    if (!f) return 1;
    // The four characters after the "F"; those missing at the end of the text read as 0.
    int* flags[4] = {active, nameShown, selected, zoomed};
    const char* p = f + 1;
    for (int i = 0; i < 4; ++i) {
        *flags[i] = *p == '1';
        // The pointer stays on the NUL once it gets there, so a short text is not overrun. After
        // "F1" the zoomed flag is therefore 0, although its default without any "F" is 1.
        if (*p) ++p;
    }
    return 1;
}
