#pragma once
// Small operations on the system's NUL-terminated byte strings (mostly UTF-8) that every
// part of the program uses: searching, cutting, inserting and removing characters,
// trimming, comparisons, splitting at separators, and the few operations that must
// respect UTF-8 when a selection comes from a text control counting UTF-16 units.
//
// Positions are byte indices from 0; ranges given as two positions include both ends.
// Only the ASCII letters change case. Comparisons compare unsigned bytes and answer a
// negative number, 0 or a positive number; -1000 means no comparison took place (a
// null text or no memory). Create... functions return arrays the caller frees with
// delete[]; everything else writes into the caller's buffers. The forms without a size
// keep the signatures the rest of the system calls and trust the caller's buffer (an
// output at least as large as the input text); the forms that take the buffer's size
// never write past it and are the ones our own code uses.
#include <cstddef>
#include <cstdint>

// ---- searching and testing
int FindPositionOfFirstOccurenceOfCharInString(const char* text, char c);
int FindPositionOfFirstOccurenceOfCharInString(const char* text, char c, long start);
int FindPositionOfLastOccurenceOfCharInString(const char* text, char c);
int CountNumberOfCharOccurrence(const char* text, char c);
int AllCharInStringIS(const char* text, char c);        // an empty text gives 1
int AreAllCharactersSpace(const char* text);             // blanks only; empty gives 1
// The first exact occurrence of the pattern: 1 with its first and last positions and the
// whole-word flag (the match begins the text or follows whitespace, and ends it or is
// followed by whitespace); 0 when not found or the pattern is empty (outputs untouched).
int IsSubstringInStringCaseSensitive(const char* text, const char* pattern, int* start, int* end,
                                     int* wholeWord);
int IsSubstringInStringUPPERCASEORCASESENISTIVE(const char* text, const char* pattern, int* start, int* end,
                                                int* wholeWord, int caseSensitive);
// From `from` on: the first `open` and the next `close` at least two places after it.
// 1: `out` holds what lies between, `first` and `last` its positions. -1: no closing
// char (out untouched). 0: no opening char. first and last are -1 on 0 and -1.
int GetSubstringEncapsulatedBy(const char* text, char open, char close, long from, char* out, long* first,
                               long* last);
// The blank-delimited word around the first at-sign (not first or last byte of the
// text, the word at least three bytes): 1, or 0 with `out` empty.
int ExtractEmailAddressFromString(const char* text, char* out);

// ---- comparing
int strcmpNullSafe(const char* a, const char* b);
int Bx_Match(const char* a, const char* b);
int strcmpCOMPAREUPPERCASEXCACT(const char* a, const char* b);
// Names with a trailing sign sort as x+, x, x- under a sort that swaps on positive
// results: when one text is the other plus one last byte, the answer is 1 or 0 by that
// sign; otherwise the byte-wise comparison.
int strcmpHonorPlussMinusIndices(const char* a, const char* b);

// ---- cutting, inserting and removing (in place)
// Copies the range first..last (clamped: last to the text, first beyond the end to two
// before it, negative first to 0); empty when last < first; out untouched for an empty
// text. The bounded form cuts the copy to `size` - 1 bytes.
void CopyToStringTheSubstring(char* out, const char* text, int first, int last);
void CopyToStringTheSubstring(char* out, size_t size, const char* text, int first, int last);
// 1, or 0 (nothing changed) for a position outside 0..length or no room.
int InsertCharAtPosition(char c, char* text, int position);
int InsertCharAtPosition(char c, char* text, size_t size, int position);
int RemoveThisNumberOfLeadingCharacters(char* text, int n);      // 0 when shorter than n
// Removes the LAST occurrence of the char (searched from the end); 1 when one was found.
int RemoveFirstOcurrenceOfCharInString(char* text, char c);
void RemoveAllDuplicatesOfThisCharacter(char* text, char c);    // runs collapse to one
int RemoveAnyNegativeOrLargerThen122(char* text);               // returns how many
void TextStripOff(char* text, char c);                          // ends before the first c
int StripOffAllCharsFromAndIncludingLastOccurenceOfCharInString(char* text, char c);
void RemoveMaxTwoCharCommentsFromString(char* text, const char* marker);
void RemoveLeadingAndTrailingSpacesInString(char* text);        // blanks only
void RemoveTrailingSpacesInString(char* text);
void ChangeStringToUppercase(char* text);
void TextReplaceCharWithChar(char* text, char from, char to);
void ChangeAllSeparatingSpacesToSingleTabRemoveLeadAdnTrailings(char* text);
// Removes `count` bytes at `position` and inserts `insert` there: 1, or 0 (nothing
// changed) when the removal falls outside the text or the result does not fit.
int ReplaceSubStringInStringWithSubstring(int position, int count, char* text, const char* insert);
int ReplaceSubStringInStringWithSubstring(int position, int count, char* text, size_t size,
                                          const char* insert);

// ---- splitting (outputs are parts of the text, so buffers as large as it suffice)
int GetTwoSubstringsFromStringDelimitedByChar(const char* text, char separator, char* first, char* second);
int GetThreeSubstringsFromStringDelimitedByChar(const char* text, char separator, char* first, char* second,
                                                char* third);
int GetFourSubstringsFromStringDelimitedByChar(const char* text, char separator, char* first, char* second,
                                               char* third, char* fourth);
int SplitStringoAtFirstOccurenceOfSeparatorReturnFirst(const char* text, char separator, char* first);
int SplitStringInTwoAtFirstOccurenceOfSeparator(const char* text, char separator, char* first, char* second);

// ---- allocating
char* CreateNewCharStringFromCharString(const char* text);
char* CreateNewCharStringFromCharStringAppendSecondString(const char* a, const char* b);
char* CreateNewCharStringFromCharStrings(const char* a, const char* b, const char* c);
// Replaces *target by a new text of the old target followed by `text`; nothing for a null
// or empty text. Returns 1, or 0 when memory fails (target unchanged).
int AppendStringToString(char** target, const char* text);
char** CreateCharstrPtrList(long n);
void KillCharstrPtrListAndContent(char*** list, long n);

// ---- UTF-8 and UTF-16
// Turns a selection counted in UTF-16 units into byte positions of the UTF-8 text:
// 1 for a range, 0 for a caret or an invalid selection (both 0 then).
int MapUTF16SelectionToUTF8Selection(const char* text, short* start, short* end);
// The characters first..last (UTF-16 positions) as UTF-8; empty when last < first. When
// a conversion fails, out gets a plain copy of the text.
void CopyToStringTheSubstringSelAreUTF16WhileStrIsUTF8(char* out, const char* text, int first, int last);
void CopyToStringTheSubstringSelAreUTF16WhileStrIsUTF8(char* out, size_t size, const char* text, int first,
                                                       int last);
// The text without the characters first..last (UTF-16 positions).
void CopyToStringRemainsAfterClearingTheSubstringSelAreUTF16WhileStrIsUTF8(char* out, const char* text, int first,
                                                                          int last);
void CopyToStringRemainsAfterClearingTheSubstringSelAreUTF16WhileStrIsUTF8(char* out, size_t size,
                                                                          const char* text, int first, int last);
int GetUTF8NumSelectableChars(const char* text);                 // UTF-16 units; 0 if invalid
void TextReplaceUTF8CharWithOneByteChar(char* text, unsigned char byte1, unsigned char byte2, char c);
// The same from the second byte on; a new array of the positions of the replacements
// (count set), or null and count 0 when there was none or the text has up to 2 bytes.
long* TextReplaceUTF8CharWithOneByteCharReturnListOfSplitLocations(char* text, unsigned char byte1,
                                                                   unsigned char byte2, char c, long* count);
void RemoveSpecialMeaningCharactersInString(char* text);        // pilcrow to blank
int StringIsOneByteClean(const char* text);
int CharCouldBePartOfMultibuteUTF8(char c);
int FindPositionOfFirstOccurenceOfCharInStringUTF16(const char* text, uint16_t code);
int us_strlen(const uint16_t* text);
void utf8_char_cat(char* text, long a, long b, long c);
void utf8_char_cat(char* text, size_t size, long a, long b, long c);

// Places where a developer can exercise the allocator; they do nothing.
void StressMemoryPool();
void StressMemoryPool(char* text);
