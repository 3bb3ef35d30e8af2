#pragma once
// The system's own in-band markup inside texts, and the name comparisons that ignore it:
// - style tokens in chart labels and axis titles: the start mark, one token letter, at
//   least one character of text, the end mark (marks from TheGlobalApplicationFlags,
//   "!" and ";" by default); tokens do not nest;
// - name brackets around variable names that hold operator characters ("[" and "]");
// - a reversible mapping of formula characters to control codes, so that names and
//   literals survive the tokenizing of a formula.
// Positions are byte positions in UTF-8 text. The forms without a size keep the
// signatures the rest of the system calls and trust the caller's buffer; the forms that
// take the buffer's size never write past it and are the ones our own code uses.
#include <cstddef>
#include <cstdint>
#include <string>

// Font style codes (their places in the font-style menu are the graphics utilities').
enum BXFontStyle : int {
    kBXPlain = 0,
    kBXItalic = 1,
    kBXBold = 2,
    kBXUnderline = 3,
    kBXBoldItalic = 4,
    kBXItalicUnderline = 5,
    kBXBoldItalicUnderline = 6,
    kBXBoldUnderline = 7,
    kBXNoStyle = 8,
    kBXDrawnPlain9 = 9,
    kBXDrawnPlain10 = 10
};

// ---- style tokens
// The token letter for a style (0 to 7) and a script kind (0 to 5); "P" otherwise.
char GetFormatTokenFromStyleAndSuperSubEtc(BXFontStyle style, int kind);
int OKInternalTextStyleToken(char c);
int OKInternalTextStyleTokenStart(const char* text, long position);
int OKInternalTextStyleTokenUTF16(uint16_t c);
int OKInternalTextStyleTokenStartUTF16(const uint16_t* text, long position);  // at most 1024 units
int FindInternalStyleEnclosureForThisSelectionUTF16(const uint16_t* text, long selStart, long selEnd, long* start,
                                                    long* end);
// 1 with the positions of the start and end marks of the first complete token at or
// after `from`; 0 when there is none.
int FindInternalStyleEnclosure(const char* text, long from, long* start, long* end);
// 1 when a token encloses the selection (its marks in start and end).
int FindInternalStyleEnclosureForThisSelection(const char* text, long selStart, long selEnd, long* start,
                                               long* end);
// 1 when a new token may be put around the selection: not empty and not straddling the
// start of an existing token.
int IsThisAValidSelectionForSubSuperGreekEtc(const char* text, int selStart, int selEnd);
// Removes every token's markup in place, keeping the enclosed text, and turns every
// pilcrow into a blank.
void RemoveSubAndSupercriptEtcControlCharsFromString(char* text);

// ---- comparisons that ignore style tokens and letter case (-1000: null or no memory)
int strcmpUpper(const char* a, const char* b);
int strcmpUpper(const char* a, const char* b, long n);   // the first n bytes
int strcmpUpperHonorPlussMinusIndices(const char* a, const char* b);
int strcmpUpperOrCaseSensitive(const char* a, const char* b, char caseSensitive);
// The text as strcmpUpper sees it (style markup removed, letters upper-cased), appended
// to out with its terminating NUL: strcmp of two such keys orders as strcmpUpper of the
// texts. Sorts that compare a text many times make its key once. False when memory fails.
bool AppendUpperCaseComparisonKey(const char* text, std::string* out);
// 1 when b is shorter than a's range first..last, -1 when longer, else strcmpUpper of
// that range with b; -1000 for a null text or a range outside a.
int strcmpUpperCompareIndexedFirstWithEntireSecond(const char* a, long first, long last, const char* b);
int FirstIsEqualSecond_Sep_Third_CompareUpper(const char* name, const char* a, char separator, const char* b);
int FirstIsEqualSecond_Sep_Third(const char* name, const char* a, char separator, const char* b);

// ---- names and formulas
// Puts the name between the name brackets when it holds a blank, one of ( ) * + , - . / ^
// or a byte of 128 or more. 1 when bracketed, 0 when left as it is, and (bounded form)
// -1 with the name unchanged when the bracketed name would not fit in `size` bytes.
// The unbounded form needs two more bytes in the caller's buffer.
int EncapsulateVariableNameIfNecessary(char* name);
int EncapsulateVariableNameIfNecessary(char* name, size_t size);
// Removes the char wherever it stands outside name brackets; returns how many.
int RemoveAllOcurrencesOfCharInStringIfNotEncapsulated(char* text, char c);
void DoAReplaceOfCalcRelevantCharsToSafeInternal(char* text);
void DoAReplaceOfCalcRelevantCharsToSafeInternal(char* text, long first, long last);
void DoAReplaceOfSafeInternalToCalcRelevantChars(char* text);
void DoAReplaceOfSafeInternalToCalcRelevantChars(char* text, long first, long last);
// The position of the bracket closing the "(", "[" or "{" at `position`, counting nesting
// of that kind only; -1 when there is none.
long FindPositionOfClosingRightBracket(const char* text, long position);
// 1 ">", 2 "<", 3 ">=", 4 "<=", 5 "==", 6 "!="; 0 for anything else.
int WhichBooleanOperator(const char* text);
// Whether a op b holds for an operator numbered as WhichBooleanOperator numbers them; false
// for any other number.
bool BooleanOperatorHolds(int op, double a, double b);
// Checks the conditional form if(A)op(B):(C):(D) and returns 1 with its parts (each out
// needs as many bytes as the text), else 0.
int ValideBooleanExpression(const char* text, char* a, char* op, char* b, char* c, char* d);
