#pragma once
// Number formatting in the Toolbox's number-format syntax, and the international
// utilities that go with it. A format text has up to three parts separated by ";": for
// positive, negative and zero values. In a part, "#" is a digit shown only when
// significant, "0" a digit always shown, "^" a digit or the padding character; the
// decimal and thousands characters are those of the number-parts table; "E+" starts an
// exponent that always shows its sign and "E-" one that shows only a minus; "%"
// multiplies by 100; "+" and "-" stand for themselves; text in the table's quote
// characters, or after its escape character, is literal. Literal text may come before
// and after the digits of a part, not between them. A value with no negative part is
// written with the positive part after a minus sign; with no zero part, zero is written
// with the positive part.
#include "platform/core/MacTypes.h"

// The 80-bit extended type of the conversions: long double, which is the x87 80-bit
// format on the machines we build for.
typedef long double extended80;
void dtox80(const double* x, extended80* x80);
double x80tod(const extended80* x80);

// --- The number-parts table (172 bytes in the Mac layout) ---------------------------------

struct WideChar {
    char a[2]; // the character in a[0], 0 in a[1]
};
struct WideCharArr {
    int16_t size; // number of characters minus one
    WideChar data[10];
};
struct NumberParts {
    int16_t version;
    WideChar data[31]; // token n is data[n - 1]
    WideCharArr pePlus;
    WideCharArr peMinus;
    WideCharArr peMinusPlus;
    WideCharArr altNumTable;
    char reserved[20];
};
static_assert(sizeof(NumberParts) == 172, "the number-parts table is 172 bytes");

enum {
    tokLeftQuote = 1,
    tokRightQuote = 2,
    tokLeadPlacer = 3,
    tokLeader = 4,
    tokNonLeader = 5,
    tokZeroLead = 6,
    tokPercent = 7,
    tokPlusSign = 8,
    tokMinusSign = 9,
    tokThousands = 10,
    tokReserved = 11,
    tokSeparator = 12,
    tokEscape = 13,
    tokDecPoint = 14,
    tokEPlus = 15,
    tokEMinus = 16,
    tokMaxSymbols = 31,
    curNumberPartsVersion = 1,
};

// --- Format records -------------------------------------------------------------------------

// A checked format, kept as its text (opaque to callers).
struct NumFormatString {
    UInt8 fLength;
    UInt8 fVersion;
    char data[254];
};

typedef int16_t FormatStatus;
enum : int16_t {
    fFormatOK = 0,
    fBestGuess = 1,
    fOutOfSynch = 2,
    fSpuriousChars = 3,
    fMissingDelimiter = 4,
    fExtraDecimal = 5,
    fMissingLiteral = 6,
    fExtraExp = 7,
    fFormatOverflow = 8,
    fFormStrIsNAN = 9,
    fBadPartsTable = 10,
    fExtraPercent = 11,
    fExtraSeparator = 12,
    fEmptyFormatString = 13,
};

struct FVector {
    int16_t start;
    int16_t length;
};
typedef FVector TripleInt[3];

// Checks a format text against the parts table; fFormatOK and the record, or the
// reason it is refused (fBadPartsTable when the table itself is unusable: no decimal
// character, a character used for two tokens, or exponent marks out of range).
FormatStatus StringToFormatRec(ConstStr255Param inString, const NumberParts* partsTable, NumFormatString* outString);
// The format text of a record and where its three parts start and how long they are.
FormatStatus FormatRecToString(const NumFormatString* myCanonical, const NumberParts* partsTable, Str255 outString,
                               TripleInt positions);
// The text of a value; fFormatOverflow when the integer digits do not fit the format
// or the text would pass 255 bytes, fFormStrIsNAN for NaN and infinities.
FormatStatus ExtendedToString(const extended80* x, const NumFormatString* myCanonical, const NumberParts* partsTable,
                              Str255 outString);
// Reads a value written in the format (thousands characters and literal text skipped).
FormatStatus StringToExtended(ConstStr255Param source, const NumFormatString* myCanonical,
                              const NumberParts* partsTable, extended80* x);

// --- International utilities ------------------------------------------------------------------

enum { smSystemScript = -1, smCurrentScript = -2, smRoman = 0 };
enum { smWordSelectTable = 0, smWordWrapTable = 1, smNumberPartsTable = 2, smUnTokenTable = 3, smWhiteSpaceList = 4 };

// The number-parts table as a handle of 172 bytes (offset 0, length 172), filled from
// the C library's locale of the environment: decimal and grouping characters (a
// multi-byte grouping character such as a no-break space becomes a blank; the plain "C"
// locale keeps the default full stop and comma), minus, plus,
// exponent letters. The handle belongs to the system: callers copy it and never dispose
// of it. Other tables answer resNotFound.
void GetIntlResourceTable(ScriptCode script, short tableCode, Handle* itlHandle, long* offset, long* length);
// The table for given decimal and thousands characters (0 for no grouping).
void PlatformFillNumberParts(NumberParts* parts, char decimal, char thousands);

struct DateCacheRecord {
    int16_t hidden[256];
};
typedef DateCacheRecord* DateCachePtr;
// noErr: nothing our date code needs is cached.
OSErr InitDateCache(DateCachePtr theCache);
