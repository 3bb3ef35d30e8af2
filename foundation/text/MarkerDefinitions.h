#pragma once
// Marker looks (colour, marker number and size, and optionally the active, name-shown,
// selected and zoomed-subset flags) travel as short texts: in the category-to-marker
// mapping, in text variables that carry object records and in the object-state records
// of a data view. Here are that text, the hexadecimal forms of 16-bit values and colours
// it is made of, and colours given as percentages or fractions.
//
//   CFFFF,0000,0000; M3; S8;          the short form: colour, marker number, size
//   CFFFF,0000,0000; M3; S8; F1001;   the long form: and the four flags, "1" or "0"
//
// Hexadecimal digits are "0" to "9" and upper-case "A" to "F", most significant first;
// lower-case digits do not read. Readers return 0 on a malformed text and keep what they
// had already written to their outputs. The forms without a size keep the signatures
// the rest of the system calls and trust the caller's buffer; the forms that take the
// size never write past it and are the ones our own code uses.
#include "foundation/records/ObjectParameters.h"
#include "platform/core/MacTypes.h"

#include <cstddef>

// A colour as three fractions from 0 to 1.
struct float_RGBColor {
    float red;
    float green;
    float blue;
};

// Buffer sizes of the forms, with the terminating NUL.
inline constexpr size_t kHexColorTextSize = 15;          // FFFF,8000,0000
inline constexpr size_t kMarkerDefinitionMaximum = 64;   // the long form needs at most 41

// One hexadecimal character of the low four bits of n, with a NUL; returns the character.
char GetHexRepOfNibble(unsigned char n, char* out);
void GetHexRepOfByte(unsigned char b, char* out);                       // 2 characters
void BuildHexRepresentationOfUnsignedShortInt(unsigned short v, char* out);   // 4 characters
// Red, green and blue joined by commas: 14 characters.
void BuildHexRepOfRGBColor(const RGBColor* color, char* out);
void BuildHexRepOfRGBColor(const RGBColor* color, char* out, size_t size);
// 1 and the value when the text is exactly four hexadecimal characters; else 0.
int GetUnsignedShortFromHexRepOfShort(const char* text, unsigned short* v);
// 1 and the colour when the text is 12 hexadecimal characters, or 14 characters that
// leave 12 once every comma is removed; else 0. Red, green and blue are read in turn,
// and those read before a failing group keep their new values.
int GetRGBColorFromHexRepOfRGBColor(const char* text, RGBColor* color);

// Each component = percentage / 100 x 65535 (or fraction x 65535), cut to an integer;
// values below 0 or NaN give 0 and values above the full scale give 65535.
void SetRGBColorFromPercentData(RGBColor* color, double red, double green, double blue);
RGBColor GetRGBColorFromPercentData(double red, double green, double blue);
RGBColor GetRGBColorFrom_float_RGBColorData(const float_RGBColor* color);

// The short and long definition texts of a record's marker; a null record gives the
// empty text.
void FillInSymbolicRepresentationForMarker(const ObjectParameters* record, char* out);
void FillInSymbolicRepresentationForMarker(const ObjectParameters* record, char* out, size_t size);
void FillInSymbolicRepresentationForMarkerIncludingFlags(const ObjectParameters* record, char* out);
void FillInSymbolicRepresentationForMarkerIncludingFlags(const ObjectParameters* record, char* out, size_t size);

// 1 when the text starts like a definition ("C" at 0, ";" at 15, "M" at 17, at least 24
// characters) and its colour reads.
int ManagedToConvertSymbolicMarkerDef(const char* text);
// Reads colour, marker number and size.
int ManagedToConvertSymbolicMarkerDef(const char* text, RGBColor* color, int* marker, int* size);
// Reads colour, marker number, size and the flags; a definition without flags succeeds
// with the defaults: active 1, name shown 0, selected 0, zoomed 1.
int ManagedToConvertSymbolicMarkerDefAndFlags(const char* text, RGBColor* color, int* marker, int* size,
                                              int* active, int* nameShown, int* selected, int* zoomed);
