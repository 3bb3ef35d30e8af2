#pragma once
// Numbers as the user sees and types them: doubles and integers to text (general,
// fixed-decimal and scientific forms, p-values, ordinals) and typed text back to doubles,
// honouring the user's decimal separator and grouping character of
// TheGlobalApplicationFlags. The undefined value prints as the empty text, and every
// parser answers it for text that is not a number.
//
// Formatters write a full stop and then put the user's separator in its place when that
// is the comma or the apostrophe; they never write grouping. The forms without a size
// keep the signatures the rest of the system calls and write at most kNumberTextMaximum
// bytes with the NUL; the forms that take the buffer's size never write past it and are
// the ones our own code uses. A fixed form too long for the buffer (1e200 with 2
// decimals) is written in the scientific form instead.
//
// The general "%g" form realtostr(text, value) and inttostr are in CoreText.h.
#include "foundation/text/CoreText.h"

#include <cstddef>

inline constexpr size_t kNumberTextMaximum = 64;

// ---- formatting
// "%d" with each digit 0 to 9 turned into the letter A to J (a minus sign stays).
void inttostrreplacedigitswithletters(char* text, int value);
void inttostrreplacedigitswithletters(char* text, size_t size, int value);
// "%d" and, for n > 0, the English ordinal suffix (11th, 12th, 13th, 21st, 111st).
void EnumNumber(char* text, long n);
void EnumNumber(char* text, size_t size, long n);
// The undefined value: empty; decimals below 0: the "%6.6e" form; else the fixed form
// with that many decimals.
void realtostr(char* text, double value, int decimals);
void realtostr(char* text, size_t size, double value, int decimals);
// "%6.6e" and "%6.4e" (no undefined test).
void realtostrScientificDecimalpoint(char* text, double value);
void realtostrScientificDecimalpoint(char* text, size_t size, double value);
void realtostrScientificDecimalpoint4dec(char* text, double value);
void realtostrScientificDecimalpoint4dec(char* text, size_t size, double value);
// The general form without trailing zeros and a trailing separator.
// The shortest text that strtoreal reads back to the same double (shown numbers a user
// may accept unedited must survive the round trip); the empty text for the undefined value.
void realtostrShortestRoundTrip(char* text, size_t size, double value);
void realtostrCleanIfPossible(char* text, double value);
void realtostrCleanIfPossible(char* text, size_t size, double value);
// 100 or more: 0 decimals; 10 or more: 1; 1 or more: 2; else the general form.
void realtostr_NumDec_sizedependent(char* text, double value);
void realtostr_NumDec_sizedependent(char* text, size_t size, double value);
// The undefined value: empty; decimals below 0: "%6.6e"; below the threshold: the
// general form; else the fixed form.
void realtostrHonorIfLargerThen(char* text, double value, int decimals, double threshold);
void realtostrHonorIfLargerThen(char* text, size_t size, double value, int decimals, double threshold);
// p-values: "< 0.001", "> 0.5" or three decimals (realtostrP2: "< 0.0001", four).
void realtostrP(char* text, double p);
void realtostrP(char* text, size_t size, double p);
void realtostrP2(char* text, double p);
void realtostrP2(char* text, size_t size, double p);
// destination = prefix followed by realtostr(value, decimals); returns destination.
char* ConcatenateAndReturnPtrToBuf(const char* prefix, double value, long decimals, char* destination);
char* ConcatenateAndReturnPtrToBuf(const char* prefix, double value, long decimals, char* destination,
                                   size_t size);
// Exactly n digits after the separator: cut (no rounding) or padded with zeros; without
// a separator, the separator and n zeros are appended. The bounded form returns 0 and
// leaves the text as it was when the result would not fit.
int EnsureXDecimals(char* text, long n);
int EnsureXDecimals(char* text, size_t size, long n);
// Puts "0" in front of a text that begins with the separator.
int EnshureLeadingZero(char* text);
int EnshureLeadingZero(char* text, size_t size);
// In a text of digits and one separator only: drops trailing zeros, then a trailing
// separator (2.500 gives 2.5, 3.000 gives 3, -1.50 and 100 stay).
void RemoveTrailingZeroesAndDecimalPointInString(char* text);
// A number text whose digits before any exponent are all 0 loses its leading minus sign:
// a value that rounds to zero at the decimals shown reads as zero ("0.00", "0"), on
// whichever side of zero it fell, so a tick at zero or a range's midpoint computed as
// -1e-17 is not labelled "-0.00". Texts with another digit, or with letters ("-inf",
// "-nan"), stay as they are.
void DropTheSignOfAShownZero(char* text);
// Decimals needed to show a range (0.5 gives 1, 0.05 gives 2, 5 gives 0), or -1.
int DecimalsRequiredToReflectRange(double range);
// A copy of the text (cut to 255 bytes) in a buffer of its own, valid until the next
// call, whose one full stop, comma or apostrophe (if it has exactly one) becomes the
// user's separator.
char* LocalizedDecPointReplace(const char* text);

// ---- parsing
// 1 with the value when the text is a legal number in the user's settings; else 0. The
// value is set to the undefined value first, in every case.
int LegalFloatingPointValue(const char* text, double* value);
// The same with the full stop as separator and commas as grouping, whatever the user's
// settings.
int LegalFloatingPointValueAssumeDecimalPoint(const char* text, double* value);
// The number at the start of the text in the user's separator, or the undefined value.
double strtoreal(const char* text);
double strtorealAssumeDecimalPoint(const char* text);
// std::strtod's answer under the C library's numeric locale of the program (the full stop),
// value and end alike, found without the C library's multiple-precision scan where the
// number is plain decimal; hexadecimal, signed with '+', infinite, not-a-number and out of
// range texts go to std::strtod itself.
double StrtodFullStop(const char* text, char** end);
// 1 with StrtodFullStop's value when the whole of first .. last is a plain decimal number
// with the full stop: a minus sign at most, digits with or without a fraction (or a fraction
// alone), and an exponent of at least one digit; 0 (nothing set) for any other text, and
// for one out of range. Few digits and a small power of ten are read without a library
// call: the one product or quotient of two exact doubles is correctly rounded, as the
// library's reading is.
int PlainDecimalFullStop(const char* first, const char* last, double* value);
int strtoint(const char* text);               // 0 when no number is read
int strtoint(const char* text, int* ok);
// "a;b" of two legal numbers, or one legal number for both: 1; else 0.
int GetOneOrTwoFloatingPointValuesForAxisMinMax(const char* text, double* first, double* second);
int LegalCharForStartingNumericEditSession(const char* text);
int TheNumericASCIIStrippedOfSuperfluous(char* text);
