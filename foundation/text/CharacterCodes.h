#pragma once
// Free conversions between character codes and labels: the Mac Roman place of a Windows
// ANSI (code page 1252) byte, big-endian two-byte text of an ASCII string, the
// alphabetic labels of table rows and chart categories (A ... Z, A1 ... Z1, A2 ...), and
// the 64-bit word in which extended date-time values travel.
#include <cstddef>
#include <cstdint>

// Below 0x80 the byte itself; from 0x80 up its Mac Roman place (bytes without one keep
// their value, a few map to a near character).
char GetMacRomanCodeFromWindowsANSI(char c);

// A new array (delete[]) of, for each byte of text, a zero byte and that byte, with
// room for 8 more bytes and no terminator; *bytes = 2 x the text's length. Null and
// *bytes = 0 for a null or empty text.
char* CreateUTF16VersionOfASCIIEncodedString(const char* text, long* bytes);

// The label of place i of a sequence: A to Z for 0 to 25; above that the letter of
// i modulo 26 and i / 26 in decimal (26 gives A1, 52 gives A2); A for a negative i.
// The unbounded form needs kSequenceLabelMaximum bytes.
inline constexpr size_t kSequenceLabelMaximum = 24;
void FillInCharCodeForSequence(long i, char* label);
void FillInCharCodeForSequence(long i, char* label, size_t size);

// A double truncated toward zero to the unsigned 64-bit date word. A negative value or
// NaN gives 0 and a value of 2^64 or more gives 2^64 - 1, so every double converts.
unsigned long long ConvertDFPToBXDateTime(double x);
double ConvertBxDateTimeToDFP(unsigned long long w);

// Text conversions of the date word are not offered: the method code is kept for the
// callers' signatures, the reader gives 0 and reads nothing, the writers give null.
typedef int32_t TextToDateTimeConversionMethod;
int ConvertTextToBXDateTime(const char* text, TextToDateTimeConversionMethod method, unsigned long long word,
                            int flags, char* format);
char* CreateTextRepresentationOfBXDateTime(unsigned long long word);
char* CreateTextRepresentationOfBXDateTime(double value);
