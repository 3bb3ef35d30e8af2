#pragma once
// The few text operations everything else stands on: the two basic number formatters,
// five in-place operations on NUL-terminated byte strings, the application's file codes
// and the mapping that gives the per-user files their current names.
//
// Texts are NUL-terminated byte arrays (mostly UTF-8) in the caller's buffer. The forms
// without a size keep the signatures the rest of the system calls and trust the caller's
// buffer; the forms that take the buffer's size never write past it and are the ones
// our own code uses.
#include <cstddef>
#include <cstdint>

// "%d" of the value.
void inttostr(char* text, int value);
void inttostr(char* text, size_t size, int value);
// "%g" of the value with the user's decimal separator (comma or apostrophe replace the
// full stop; any other separator leaves it); the undefined value gives the empty text.
// The unbounded form writes at most kRealToStrMaximum bytes including the NUL.
inline constexpr size_t kRealToStrMaximum = 32;
void realtostr(char* text, double value);
void realtostr(char* text, size_t size, double value);

// Inserts `insert` at byte `position` (0 to the text's length). Returns 1, or 0 and
// changes nothing for a null text, a null or empty insert, a position out of range, or
// (bounded form) a result that would not fit in `size` bytes with its NUL.
int InsertStringAtPosition(const char* insert, char* text, int position);
int InsertStringAtPosition(const char* insert, char* text, size_t size, int position);
// Removes the byte at `position`; 1, or 0 when the position is not inside the text.
int RemoveCharInString(char* text, int position);
// Removes every occurrence of the byte; returns how many were removed.
int RemoveAllOcurrencesOfCharInString(char* text, char c);
// The first case-insensitive (ASCII letters only) occurrence of `pattern` in `text`:
// 1 with its first and last byte positions and whether it stands as a whole word (begins
// the text or follows whitespace, and ends the text or is followed by whitespace); 0
// when not found, the pattern is empty or either text is null. Null outputs are skipped.
int IsSubstringInStringCompareUpperCase(const char* text, const char* pattern, int* start, int* end,
                                        int* wholeWord);
// The same search beginning at byte `from`.
int IsSubstringInStringCompareUpperCaseFrom(const char* text, const char* pattern, int from, int* start,
                                            int* end, int* wholeWord);
// Replaces every case-insensitive occurrence of `pattern` by `replacement`, scanning on
// after each inserted replacement (so a replacement that holds the pattern is not
// replaced again). Returns how many were replaced. The bounded form stops, with the
// text still whole, at the first replacement that would not fit in `size` bytes.
int ReplaceAllOccurencesOfSubStringWithSubStringCompareUpperCase(char* text, const char* pattern,
                                                                 const char* replacement);
int ReplaceAllOccurencesOfSubStringWithSubStringCompareUpperCase(char* text, size_t size, const char* pattern,
                                                                 const char* replacement);

// The application's creator code and its document file types.
uint32_t GetAppCreator();            // 'BXq2'
uint32_t GetFileTypeForWorksheet();  // 'BQWS'
uint32_t GetFileTypeForViewer();     // 'BXQv'
uint32_t GetFileTypeForDatabase();   // 'BXDB'

// The per-user file names are written with the older product word; this gives them the
// current one ("Tarno_ips.pre" becomes "Quorel_ips.pre", in any letter case). The result
// lives in a buffer of 256 bytes owned by the function, overwritten by the next call on
// the same thread; a result longer than 255 bytes is cut. A null name gives "".
char* MapLegacyProductFileName(const char* name);

// Copies src (a null src is the empty text) into dst of size bytes, cut at a UTF-8
// character boundary to fit with its NUL; SIZE_MAX trusts the buffer. 1, or 0 for no
// buffer. The second form copies the first srcLength bytes of src.
int CopyTextWithinSize(char* dst, size_t size, const char* src);
int CopyTextWithinSize(char* dst, size_t size, const char* src, size_t srcLength);
