/*
 * Works on NUL-terminated text byte by byte: it searches, compares, cuts, edits in place, splits,
 * allocates copies and converts selections between UTF-16 units and UTF-8 bytes. Positions are
 * byte offsets unless a function takes UTF-16 ones, and a range given as first and last includes
 * both ends. Where a function has a form with a size and one without, the latter works out the
 * largest size it could need from the text lengths and passes it on, so the caller must really own
 * that room. Cutting and splitting go through CopyBytes, which adds the terminator. New strings
 * are built by NewCopy, are null when memory runs out, and belong to the caller, who frees them
 * with delete[].
 */
#include "foundation/text/StringUtilities.h"

#include "foundation/text/CoreText.h"
#include "platform/core/TextConversion.h"

#include <cstring>
#include <initializer_list>
#include <new>
#include <string>

namespace {

// Folds ASCII letters only, so the bytes of multibyte UTF-8 characters pass through unchanged and
// the locale plays no part.
inline unsigned char Upper(unsigned char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// Whitespace of the default locale.
inline bool IsWhite(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Copies n bytes of src into out and terminates it; the bounded form cuts the copy.
void CopyBytes(char* out, size_t size, const char* src, size_t n)
{
    // Without this test size - 1 below would wrap round to a huge limit, and there is no room even
    // for a terminator.
    if (size == 0) return;
    if (n > size - 1) n = size - 1;
    // memmove rather than memcpy, so out may overlap src.
    std::memmove(out, src, n);
    out[n] = 0;
}

// Copies a UTF-8 text into out, cut at a character boundary when it does not fit.
void CopyUTF8Bounded(char* out, size_t size, const std::string& text)
{
    CopyTextWithinSize(out, size, text.data(), text.size());
}

void SetEmpty(char* out)
{
    if (out) out[0] = 0;
}

// Joins up to three parts in one allocation; a null part counts as empty. Returns null when memory
// runs out.
char* NewCopy(const char* a, const char* b, const char* c)
{
    size_t la = a ? std::strlen(a) : 0, lb = b ? std::strlen(b) : 0, lc = c ? std::strlen(c) : 0;
    char* r = new (std::nothrow) char[la + lb + lc + 1];
    if (!r) return nullptr;
    // The length tests keep null parts away from memcpy, which may not be given a null pointer
    // even for zero bytes.
    if (la) std::memcpy(r, a, la);
    if (lb) std::memcpy(r + la, b, lb);
    if (lc) std::memcpy(r + la + lb, c, lc);
    r[la + lb + lc] = 0;
    return r;
}

} // namespace

// ---------------------------------------------------------------- searching and testing

int FindPositionOfFirstOccurenceOfCharInString(const char* text, char c)
{
    return FindPositionOfFirstOccurenceOfCharInString(text, c, 0);
}

// Returns the byte offset from the beginning of text, not from start. A negative start is taken as
// 0; one at or past the end gives -1.
int FindPositionOfFirstOccurenceOfCharInString(const char* text, char c, long start)
{
    if (!text) return -1;
    if (start < 0) start = 0;
    size_t len = std::strlen(text);
    if (static_cast<size_t>(start) >= len) return -1;
    // The searched stretch stops before the terminator, so looking for a c of 0 gives -1 instead
    // of the text's length.
    const void* p = std::memchr(text + start, static_cast<unsigned char>(c), len - static_cast<size_t>(start));
    return p ? static_cast<int>(static_cast<const char*>(p) - text) : -1;
}

int FindPositionOfLastOccurenceOfCharInString(const char* text, char c)
{
    // strrchr would find the terminator for a c of 0 and report the length as a position, hence
    // the test.
    if (!text || c == 0) return -1;
    const char* p = std::strrchr(text, c);
    return p ? static_cast<int>(p - text) : -1;
}

int CountNumberOfCharOccurrence(const char* text, char c)
{
    if (!text) return 0;
    int n = 0;
    for (const char* p = text; *p; ++p)
        if (*p == c) ++n;
    return n;
}

// An empty text counts as matching and gives 1, while null gives 0.
int AllCharInStringIS(const char* text, char c)
{
    if (!text) return 0;
    for (const char* p = text; *p; ++p)
        if (*p != c) return 0;
    return 1;
}

int AreAllCharactersSpace(const char* text)
{
    return AllCharInStringIS(text, ' ');
}

// Finds the first occurrence and fills start, end (the last matched byte) and wholeWord, each
// optional. They are written only on a match. The word test concerns that first occurrence alone:
// "cat" in "concat cat" gives start 3, end 5 and wholeWord 0, although a separate word follows.
int IsSubstringInStringCaseSensitive(const char* text, const char* pattern, int* start, int* end, int* wholeWord)
{
    if (!text || !pattern || !pattern[0]) return 0;
    size_t len = std::strlen(text), plen = std::strlen(pattern);
    if (plen > len) return 0;
    for (size_t i = 0; i + plen <= len; ++i) {
        // Comparing the first and last byte skips most positions cheaply before the full
        // comparison.
        if (text[i] != pattern[0] || text[i + plen - 1] != pattern[plen - 1]) continue;
        if (std::memcmp(text + i, pattern, plen) != 0) continue;
        if (start) *start = static_cast<int>(i);
        if (end) *end = static_cast<int>(i + plen - 1);
        if (wholeWord) {
            // A word is bounded by whitespace or the ends of the text; punctuation does not count,
            // so "cat" in "cat," is no whole word.
            bool before = i == 0 || IsWhite(static_cast<unsigned char>(text[i - 1]));
            bool after = i + plen == len || IsWhite(static_cast<unsigned char>(text[i + plen]));
            *wholeWord = before && after ? 1 : 0;
        }
        return 1;
    }
    return 0;
}

int IsSubstringInStringUPPERCASEORCASESENISTIVE(const char* text, const char* pattern, int* start, int* end,
                                                int* wholeWord, int caseSensitive)
{
    if (caseSensitive) return IsSubstringInStringCaseSensitive(text, pattern, start, end, wholeWord);
    return IsSubstringInStringCompareUpperCase(text, pattern, start, end, wholeWord);
}

// Returns 1 when both marks are found, 0 without an open mark and -1 when only the close mark is
// lacking. On 0 and -1, first and last hold -1 and out is not touched. On 1 they are the positions
// of the enclosed text's first and last byte, and out needs room for that text and its terminator.
int GetSubstringEncapsulatedBy(const char* text, char open, char close, long from, char* out, long* first,
                               long* last)
{
    if (first) *first = -1;
    if (last) *last = -1;
    if (!text) return 0;
    int o = FindPositionOfFirstOccurenceOfCharInString(text, open, from);
    if (o < 0) return 0;
    // The search begins two bytes after the open mark, so the enclosed text has at least one
    // character: "()a)" gives ")a" with first 1 and last 2.
    int c = FindPositionOfFirstOccurenceOfCharInString(text, close, static_cast<long>(o) + 2);
    if (c < 0) return -1;
    if (out) CopyBytes(out, static_cast<size_t>(c - o), text + o + 1, static_cast<size_t>(c - o - 1));
    if (first) *first = o + 1;
    if (last) *last = c - 1;
    return 1;
}

int ExtractEmailAddressFromString(const char* text, char* out)
{
    SetEmpty(out);
    if (!text) return 0;
    int at = FindPositionOfFirstOccurenceOfCharInString(text, '@');
    int len = static_cast<int>(std::strlen(text));
    if (at <= 0 || at >= len - 1) return 0;
    int b = at, e = at;
    while (b > 0 && text[b - 1] != ' ') --b;
    while (e < len - 1 && text[e + 1] != ' ') ++e;
    // An '@' with a space beside it can leave fewer than three bytes, as in "a@ b", which is
    // refused.
    if (e - b + 1 < 3) return 0;
    if (out) CopyBytes(out, static_cast<size_t>(e - b + 2), text + b, static_cast<size_t>(e - b + 1));
    return 1;
}

// ---------------------------------------------------------------- comparing

int strcmpNullSafe(const char* a, const char* b)
{
    // Two nulls also give -1000, so they do not compare equal; Bx_Match likewise answers 0 for
    // them.
    if (!a || !b) return -1000;
    return std::strcmp(a, b);
}

int Bx_Match(const char* a, const char* b)
{
    return a && b && std::strcmp(a, b) == 0 ? 1 : 0;
}

// Orders by the upper-case form: '_' (95) comes after both 'a' and 'A' (65). Bytes are read as
// unsigned, which places those from 128 upwards after ASCII whatever the sign of char.
int strcmpCOMPAREUPPERCASEXCACT(const char* a, const char* b)
{
    if (!a || !b) return -1000;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b);
    for (;; ++p, ++q) {
        int d = static_cast<int>(Upper(*p)) - static_cast<int>(Upper(*q));
        // Only a zero byte folds to zero, so a zero difference at the end of a means that b ends
        // here too.
        if (d != 0 || *p == 0) return d;
    }
}

// When the texts differ only by one '+' or '-' at the end of the longer one, the result is 1 if a
// belongs after b and 0 if not, which puts "X+" before "X" and "X" before "X-". So ("X", "X+")
// gives 1 and ("X+", "X") gives 0; a 0 does not prove the texts equal. Other pairs get strcmp's
// result.
int strcmpHonorPlussMinusIndices(const char* a, const char* b)
{
    if (!a || !b) return -1000;
    size_t la = std::strlen(a), lb = std::strlen(b);
    if (lb == la + 1 && std::strncmp(a, b, la) == 0) {
        if (b[la] == '+') return 1;
        if (b[la] == '-') return 0;
    } else if (la == lb + 1 && std::strncmp(a, b, lb) == 0) {
        if (a[lb] == '+') return 0;
        if (a[lb] == '-') return 1;
    }
    return std::strcmp(a, b);
}

// ---------------------------------------------------------------- cutting, inserting, removing

void CopyToStringTheSubstring(char* out, const char* text, int first, int last)
{
    if (!out || !text) return;
    // A cut is never longer than the text, so strlen + 1 bytes are enough for out.
    CopyToStringTheSubstring(out, std::strlen(text) + 1, text, first, last);
}

// Bounds outside the text are clamped rather than refused, except that last < first gives an empty
// out. An empty text leaves out unchanged.
void CopyToStringTheSubstring(char* out, size_t size, const char* text, int first, int last)
{
    if (!out || !text || size == 0) return;
    if (last < first) {
        out[0] = 0;
        return;
    }
    int len = static_cast<int>(std::strlen(text));
    if (len == 0) return;
    if (last > len - 1) last = len - 1;
    if (last < 0) last = 0;
    // A first past the end falls back to the second-to-last byte: 9 to 12 of "abcd" becomes 2 to 3
    // and gives "cd". A one-byte text makes this -1, which the next line raises to 0.
    if (first >= len) first = len - 2;
    if (first < 0) first = 0;
    if (last < first) {
        out[0] = 0;
        return;
    }
    CopyBytes(out, size, text + first, static_cast<size_t>(last - first + 1));
}

int InsertCharAtPosition(char c, char* text, int position)
{
    if (!text) return 0;
    // The buffer must hold one character more than it does now; the size passed on assumes so.
    return InsertCharAtPosition(c, text, std::strlen(text) + 2, position);
}

// A position equal to the length appends. A c of 0 is refused because it would cut the text.
// Returns 0 with the text unchanged when the result would not fit.
int InsertCharAtPosition(char c, char* text, size_t size, int position)
{
    if (!text || c == 0) return 0;
    size_t len = std::strlen(text);
    if (position < 0 || static_cast<size_t>(position) > len || len + 2 > size) return 0;
    // The count takes in the terminator: inserting 'X' at 1 of "abc" moves three bytes, 'b', 'c'
    // and the NUL, and gives "aXbc".
    std::memmove(text + position + 1, text + position, len - static_cast<size_t>(position) + 1);
    text[position] = c;
    return 1;
}

// An n equal to the length leaves an empty text; a larger one changes nothing and returns 0.
int RemoveThisNumberOfLeadingCharacters(char* text, int n)
{
    if (!text || n < 0) return 0;
    size_t len = std::strlen(text);
    if (static_cast<size_t>(n) > len) return 0;
    std::memmove(text, text + n, len - static_cast<size_t>(n) + 1);
    return 1;
}

// The position handed on is that of the last occurrence of c, not the first: for "a,b,c" and ','
// it is 3.
int RemoveFirstOcurrenceOfCharInString(char* text, char c)
{
    int p = FindPositionOfLastOccurenceOfCharInString(text, c);
    if (p < 0) return 0;
    return RemoveCharInString(text, p);
}

// Reduces each run of c to one, so "a,,,b" becomes "a,b"; a leading run also keeps one. The write
// pointer never passes the read pointer, which makes the work in place possible.
void RemoveAllDuplicatesOfThisCharacter(char* text, char c)
{
    if (!text || c == 0) return;
    char* w = text;
    for (const char* r = text; *r; ++r) {
        // Compares with the last byte written, not the last read; w > text keeps w[-1] inside the
        // buffer.
        if (*r == c && w > text && w[-1] == c) continue;
        *w++ = *r;
    }
    *w = 0;
}

// Drops every byte above 'z' (122): '{', '|', '}', '~', DEL and all bytes of multibyte UTF-8
// characters. The result counts bytes, so a dropped two-byte character adds 2.
int RemoveAnyNegativeOrLargerThen122(char* text)
{
    if (!text) return 0;
    int n = 0;
    char* w = text;
    for (const char* r = text; *r; ++r) {
        if (static_cast<unsigned char>(*r) > 122) {
            ++n;
            continue;
        }
        *w++ = *r;
    }
    *w = 0;
    return n;
}

void TextStripOff(char* text, char c)
{
    // A null text gives -1 here, so it needs no test of its own.
    int p = FindPositionOfFirstOccurenceOfCharInString(text, c);
    if (p >= 0) text[p] = 0;
}

int StripOffAllCharsFromAndIncludingLastOccurenceOfCharInString(char* text, char c)
{
    int p = FindPositionOfLastOccurenceOfCharInString(text, c);
    if (p < 0) return 0;
    text[p] = 0;
    return 1;
}

void RemoveMaxTwoCharCommentsFromString(char* text, const char* marker)
{
    if (!text || !marker || !marker[0]) return;
    // Only the first two bytes of marker count: "//x" acts as "//". Everything from the first
    // match on is cut, wherever it stands in the text.
    char m[3] = {marker[0], marker[1] ? marker[1] : '\0', 0};
    char* p = std::strstr(text, m);
    if (p) *p = 0;
}

// Strips the space character only; tabs and line ends stay. A text of spaces becomes empty, since
// b then reaches len.
void RemoveLeadingAndTrailingSpacesInString(char* text)
{
    if (!text) return;
    size_t len = std::strlen(text), b = 0;
    while (b < len && text[b] == ' ') ++b;
    while (len > b && text[len - 1] == ' ') --len;
    // The move leaves the old terminator behind, so the next line writes a new one at the
    // shortened length.
    std::memmove(text, text + b, len - b);
    text[len - b] = 0;
}

void RemoveTrailingSpacesInString(char* text)
{
    if (!text) return;
    size_t len = std::strlen(text);
    while (len > 0 && text[len - 1] == ' ') --len;
    text[len] = 0;
}

void ChangeStringToUppercase(char* text)
{
    if (!text) return;
    for (char* p = text; *p; ++p) *p = static_cast<char>(Upper(static_cast<unsigned char>(*p)));
}

void TextReplaceCharWithChar(char* text, char from, char to)
{
    // A from of 0 never occurs before the terminator, so there is nothing to replace.
    if (!text || from == 0) return;
    for (char* p = text; *p; ++p)
        if (*p == from) *p = to;
}

// The order matters: trimming first prevents tabs at the ends, and runs must shrink while they are
// still spaces. "  a   b " becomes "a", one tab, "b". Tabs already in the text are not merged.
void ChangeAllSeparatingSpacesToSingleTabRemoveLeadAdnTrailings(char* text)
{
    if (!text) return;
    RemoveLeadingAndTrailingSpacesInString(text);
    RemoveAllDuplicatesOfThisCharacter(text, ' ');
    TextReplaceCharWithChar(text, ' ', '\t');
}

int ReplaceSubStringInStringWithSubstring(int position, int count, char* text, const char* insert)
{
    if (!text) return 0;
    size_t len = std::strlen(text), ilen = insert ? std::strlen(insert) : 0;
    // The size is an upper bound that lets the fit test pass, so the caller must own room for the
    // real result: the text less count bytes, plus insert and the terminator.
    return ReplaceSubStringInStringWithSubstring(position, count, text, len + ilen + 1, insert);
}

// Replaces count bytes from position on; a null or empty insert just deletes them, and a count of
// 0 just inserts. On 0 the text is unchanged. insert must not point into text, whose bytes are
// moved before insert is read.
int ReplaceSubStringInStringWithSubstring(int position, int count, char* text, size_t size, const char* insert)
{
    if (!text || position < 0 || count < 0) return 0;
    size_t len = std::strlen(text), ilen = insert ? std::strlen(insert) : 0;
    size_t p = static_cast<size_t>(position), n = static_cast<size_t>(count);
    // p > len is tested first because len - p is unsigned and would wrap; comparing n with the
    // difference also avoids an overflowing p + n.
    if (p > len || n > len - p) return 0;
    if (len - n + ilen + 1 > size) return 0;
    // The tail must move before insert is written, or a longer insert would overwrite it. For
    // "abcd", position 1, count 2 and "XYZ", 'd' and the NUL move from 3 to 4, giving "aXYZd".
    std::memmove(text + p + ilen, text + p + n, len - p - n + 1);
    if (ilen) std::memcpy(text + p, insert, ilen);
    return 1;
}

// ---------------------------------------------------------------- splitting

int GetTwoSubstringsFromStringDelimitedByChar(const char* text, char separator, char* first, char* second)
{
    // The outputs are emptied before any test, so a failure leaves them empty; for the same reason
    // neither may share a buffer with text.
    SetEmpty(first);
    SetEmpty(second);
    if (!text || !first || !second) return 0;
    int len = static_cast<int>(std::strlen(text));
    if (len <= 2) return 0;
    int s = -1;
    // Neither the first nor the last byte is accepted as the separator, so both pieces have at
    // least one byte. In ",a,b" the split falls at 2 and first is ",a".
    for (int i = 1; i <= len - 2; ++i)
        if (text[i] == separator) {
            s = i;
            break;
        }
    if (s < 0) return 0;
    CopyBytes(first, static_cast<size_t>(s) + 1, text, static_cast<size_t>(s));
    // second takes all that follows, later separators included: "a,b,c" first puts "b,c" here,
    // which the next line then works on.
    CopyBytes(second, static_cast<size_t>(len - s), text + s + 1, static_cast<size_t>(len - s - 1));
    RemoveAllOcurrencesOfCharInString(second, separator);
    return 1;
}

namespace {

// Copies the bytes strictly between positions a and b.
void CopyBetween(char* out, const char* text, int a, int b)
{
    // Adjacent or equal positions have nothing between them; testing first keeps the unsigned
    // sizes below from wrapping.
    if (b <= a + 1) {
        out[0] = 0;
        return;
    }
    CopyBytes(out, static_cast<size_t>(b - a), text + a + 1, static_cast<size_t>(b - a - 1));
}

} // namespace

// Splits at the first and the last separator, so inner ones stay in second: "a,b,c,d" gives "a",
// "b,c" and "d". With a single separator only first is filled, yet the result is still 1, so
// callers must not take 1 to mean three pieces. A separator at position 0 is not counted.
int GetThreeSubstringsFromStringDelimitedByChar(const char* text, char separator, char* first, char* second,
                                                char* third)
{
    SetEmpty(first);
    SetEmpty(second);
    SetEmpty(third);
    if (!text || !first || !second || !third) return 0;
    int len = static_cast<int>(std::strlen(text));
    if (len <= 4) return 0;
    int s0 = -1, sl = -1, n = 0;
    for (int i = 1; i < len; ++i)
        if (text[i] == separator) {
            if (n++ == 0) s0 = i;
            sl = i;
        }
    // At least three bytes must follow the first separator, the length of the shortest rest that
    // holds two pieces, "b,c". So "ab,cd" gives 0.
    if (n == 0 || s0 > len - 4) return 0;
    CopyBytes(first, static_cast<size_t>(s0) + 1, text, static_cast<size_t>(s0));
    if (n >= 2) {
        CopyBetween(second, text, s0, sl);
        // Passing len as the right border makes the terminator act as a closing separator.
        CopyBetween(third, text, sl, len);
        RemoveAllOcurrencesOfCharInString(third, separator);
    }
    return 1;
}

// Splits at the first, the second-to-last and the last separator: "a,b,c,d,e" gives "a", "b,c",
// "d" and "e". With two separators second stays empty: "aa,bb,cc" gives "aa", "", "bb" and "cc".
// With one, only first is filled; the result is 1 in each of these cases.
int GetFourSubstringsFromStringDelimitedByChar(const char* text, char separator, char* first, char* second,
                                               char* third, char* fourth)
{
    SetEmpty(first);
    SetEmpty(second);
    SetEmpty(third);
    SetEmpty(fourth);
    if (!text || !first || !second || !third || !fourth) return 0;
    int len = static_cast<int>(std::strlen(text));
    if (len <= 6) return 0;
    int s0 = -1, sl = -1, sp = -1, n = 0;
    for (int i = 1; i < len; ++i)
        if (text[i] == separator) {
            if (n++ == 0) s0 = i;
            // sp takes the old sl before sl moves on, so after the loop they hold the last two
            // separators.
            sp = sl;
            sl = i;
        }
    if (n == 0 || s0 > len - 4) return 0;
    CopyBytes(first, static_cast<size_t>(s0) + 1, text, static_cast<size_t>(s0));
    if (n >= 2) {
        // The second-to-last separator of all; with two separators it is the first one.
        CopyBetween(second, text, s0, sp);
        CopyBetween(third, text, sp, sl);
        CopyBetween(fourth, text, sl, len);
        RemoveAllOcurrencesOfCharInString(fourth, separator);
    }
    return 1;
}

int SplitStringoAtFirstOccurenceOfSeparatorReturnFirst(const char* text, char separator, char* first)
{
    SetEmpty(first);
    if (!text || !first) return 0;
    int len = static_cast<int>(std::strlen(text));
    if (len <= 2) return 0;
    int s = FindPositionOfFirstOccurenceOfCharInString(text, separator);
    // A separator at position 0 is accepted and gives an empty first with result 1; one at the
    // very end is refused.
    if (s < 0 || s == len - 1) return 0;
    CopyBytes(first, static_cast<size_t>(s) + 1, text, static_cast<size_t>(s));
    return 1;
}

// Looks at the first separator only and fails when it stands at either end, where
// GetTwoSubstringsFromStringDelimitedByChar would look further on: ",a,b" gives 0. Later
// separators stay in second, so "a,b,c" gives "a" and "b,c".
int SplitStringInTwoAtFirstOccurenceOfSeparator(const char* text, char separator, char* first, char* second)
{
    SetEmpty(first);
    SetEmpty(second);
    if (!text || !first || !second) return 0;
    int len = static_cast<int>(std::strlen(text));
    if (len < 3) return 0;
    int s = FindPositionOfFirstOccurenceOfCharInString(text, separator);
    if (s <= 0 || s == len - 1) return 0;
    CopyBytes(first, static_cast<size_t>(s) + 1, text, static_cast<size_t>(s));
    CopyBytes(second, static_cast<size_t>(len - s), text + s + 1, static_cast<size_t>(len - s - 1));
    return 1;
}

// ---------------------------------------------------------------- allocating

char* CreateNewCharStringFromCharString(const char* text)
{
    if (!text) return nullptr;
    return NewCopy(text, nullptr, nullptr);
}

char* CreateNewCharStringFromCharStringAppendSecondString(const char* a, const char* b)
{
    // NewCopy would take a null as empty; here a null argument makes the whole result null.
    if (!a || !b) return nullptr;
    return NewCopy(a, b, nullptr);
}

char* CreateNewCharStringFromCharStrings(const char* a, const char* b, const char* c)
{
    if (!a || !b || !c) return nullptr;
    return NewCopy(a, b, c);
}

// Replaces *target by a longer copy and frees the old one, so *target must be null or come from
// new[], and other pointers to the old text become invalid. Nothing to append, or a null target,
// counts as success; 0 means no memory, with *target unchanged.
int AppendStringToString(char** target, const char* text)
{
    if (!target || !text || !text[0]) return 1;
    char* r = NewCopy(*target, text, nullptr);
    if (!r) return 0;
    // Freed only after the copy is made, so text may even point into the old *target.
    delete[] *target;
    *target = r;
    return 1;
}

char** CreateCharstrPtrList(long n)
{
    if (n <= 0) return nullptr;
    // The trailing () sets every entry to null, so a partly filled list can go to
    // KillCharstrPtrListAndContent.
    return new (std::nothrow) char*[static_cast<size_t>(n)]();
}

// n must not exceed the number of entries in the list. Null entries are harmless to delete[], and
// the caller's pointer is cleared, so a second call does nothing.
void KillCharstrPtrListAndContent(char*** list, long n)
{
    if (!list || !*list) return;
    for (long i = 0; i < n; ++i) delete[] (*list)[i];
    delete[] *list;
    *list = nullptr;
}

// ---------------------------------------------------------------- UTF-8 and UTF-16

int MapUTF16SelectionToUTF8Selection(const char* text, short* start, short* end)
{
    // Converts both offsets in place and returns 1 only for a non-empty selection; a caret is
    // converted too but gives 0. In "aéb", where 'é' takes two bytes, 2 to 3 becomes 3 to 4.
    if (!start || !end) return 0;
    size_t len = text ? std::strlen(text) : 0;
    // The byte length serves as the upper limit because a text never has more UTF-16 units than
    // UTF-8 bytes. Offsets between the two counts pass and map to the end.
    if (len == 0 || *start < 0 || *end < 0 || static_cast<size_t>(*start) > len ||
        static_cast<size_t>(*end) > len) {
        *start = 0;
        *end = 0;
        return 0;
    }
    // The byte position at which the character holding UTF-16 unit `u` begins; a unit
    // past the last character (or inside a surrogate pair's second half) maps after it.
    auto map = [&](int u) -> short {
        int units = 0;
        for (size_t i = 0; i < len; ++i) {
            unsigned char c = static_cast<unsigned char>(text[i]);
            if (c >= 0x80 && c < 0xC0) continue;  // continuation byte
            if (units >= u) return static_cast<short>(i);
            units += c >= 0xF0 ? 2 : 1;  // four-byte characters take a surrogate pair
        }
        return static_cast<short>(len);
    };
    if (*start == *end) {
        short p = map(*start);
        *start = p;
        *end = p;
        return 0;
    }
    short s = map(*start), e = map(*end);
    *start = s;
    *end = e;
    return 1;
}

namespace {

// The UTF-16 range first..last of the text, clamped as CopyToStringTheSubstring clamps;
// 0 when the text cannot be converted.
int UTF16Range(const char* text, std::u16string* units, int* first, int* last)
{
    // For a text without units the clamping ends at 0 to 0, which the substr and erase of the
    // callers accept on an empty string.
    if (!UTF8ToUTF16(text, units)) return 0;
    int n = static_cast<int>(units->size());
    if (*last > n - 1) *last = n - 1;
    if (*last < 0) *last = 0;
    if (*first >= n) *first = n - 2;
    if (*first < 0) *first = 0;
    return 1;
}

} // namespace

void CopyToStringTheSubstringSelAreUTF16WhileStrIsUTF8(char* out, const char* text, int first, int last)
{
    if (!out || !text) return;
    CopyToStringTheSubstringSelAreUTF16WhileStrIsUTF8(out, std::strlen(text) + 1, text, first, last);
}

void CopyToStringTheSubstringSelAreUTF16WhileStrIsUTF8(char* out, size_t size, const char* text, int first,
                                                       int last)
{
    if (!out || !text || size == 0) return;
    if (last < first) {
        out[0] = 0;
        return;
    }
    std::u16string units;
    std::string result;
    // The left side of || runs first, so substr sees clamped bounds. If either conversion fails,
    // out gets the whole text instead of the range.
    if (!UTF16Range(text, &units, &first, &last) ||
        !UTF16ToUTF8(std::u16string_view(units).substr(static_cast<size_t>(first),
                                                       first <= last ? static_cast<size_t>(last - first + 1) : 0),
                     &result))
        result = text;
    CopyUTF8Bounded(out, size, result);
}

void CopyToStringRemainsAfterClearingTheSubstringSelAreUTF16WhileStrIsUTF8(char* out, const char* text, int first,
                                                                          int last)
{
    if (!out || !text) return;
    CopyToStringRemainsAfterClearingTheSubstringSelAreUTF16WhileStrIsUTF8(out, std::strlen(text) + 1, text, first,
                                                                         last);
}

void CopyToStringRemainsAfterClearingTheSubstringSelAreUTF16WhileStrIsUTF8(char* out, size_t size,
                                                                          const char* text, int first, int last)
{
    if (!out || !text || size == 0) return;
    std::u16string units;
    std::string result;
    // A reversed range clears nothing and copies the whole text, whereas the extracting function
    // above gives an empty out for it.
    if (last < first || !UTF16Range(text, &units, &first, &last)) {
        CopyUTF8Bounded(out, size, text);
        return;
    }
    // The clamping applies here too: clearing 9 to 12 of "abcd" removes units 2 to 3 and leaves
    // "ab".
    if (first <= last) units.erase(static_cast<size_t>(first), static_cast<size_t>(last - first + 1));
    if (!UTF16ToUTF8(units, &result)) result = text;
    CopyUTF8Bounded(out, size, result);
}

// Counts UTF-16 units, so a character outside the basic plane counts as 2. A text that cannot be
// converted gives 0.
int GetUTF8NumSelectableChars(const char* text)
{
    if (!text) return 0;
    std::u16string units;
    if (!UTF8ToUTF16(text, &units)) return 0;
    return static_cast<int>(units.size());
}

void TextReplaceUTF8CharWithOneByteChar(char* text, unsigned char byte1, unsigned char byte2, char c)
{
    if (!text) return;
    char* w = text;
    for (const char* r = text; *r; ++r) {
        // The last test matters for a byte2 of 0: it would match the terminator, and the extra
        // step below would run past the end.
        if (static_cast<unsigned char>(r[0]) == byte1 && static_cast<unsigned char>(r[1]) == byte2 && r[1]) {
            *w++ = c;
            ++r;
            continue;
        }
        *w++ = *r;
    }
    *w = 0;
}

// Replaces each two-byte character by c and returns the positions of those replacements, in
// ascending order and counted in the shortened text: "a¶b¶c" with ';' becomes "a;b;c" and gives 1
// and 3. A match at the very start is left alone. Without a match or memory the result is null,
// count is 0 and the text is unchanged. The caller frees the array with delete[].
long* TextReplaceUTF8CharWithOneByteCharReturnListOfSplitLocations(char* text, unsigned char byte1,
                                                                   unsigned char byte2, char c, long* count)
{
    if (count) *count = 0;
    if (!text || !count) return nullptr;
    size_t len = std::strlen(text);
    if (len <= 2) return nullptr;
    long n = 0;
    // This pass must count exactly the matches that the rewriting loop finds, as it fixes the
    // array's size; both start at byte 1 and step over a whole pair.
    for (size_t i = 1; i + 1 < len; ++i)
        if (static_cast<unsigned char>(text[i]) == byte1 && static_cast<unsigned char>(text[i + 1]) == byte2) {
            ++n;
            ++i;
        }
    if (n == 0) return nullptr;
    long* positions = new (std::nothrow) long[static_cast<size_t>(n)];
    if (!positions) return nullptr;
    long k = 0;
    char* w = text + 1;
    for (const char* r = text + 1; *r; ++r) {
        if (static_cast<unsigned char>(r[0]) == byte1 && static_cast<unsigned char>(r[1]) == byte2 && r[1]) {
            positions[k++] = w - text;
            *w++ = c;
            ++r;
            continue;
        }
        *w++ = *r;
    }
    *w = 0;
    *count = k;
    return positions;
}

void RemoveSpecialMeaningCharactersInString(char* text)
{
    // C2 B6 is the UTF-8 form of the pilcrow sign; one space takes the place of its two bytes.
    TextReplaceUTF8CharWithOneByteChar(text, 0xC2, 0xB6, ' ');
}

int StringIsOneByteClean(const char* text)
{
    if (!text) return 0;
    for (const char* p = text; *p; ++p)
        if (static_cast<unsigned char>(*p) >= 128) return 0;
    return 1;
}

int CharCouldBePartOfMultibuteUTF8(char c)
{
    // In UTF-8 both lead and continuation bytes have the top bit set; this does not tell them
    // apart or check a sequence.
    return static_cast<unsigned char>(c) >= 128 ? 1 : 0;
}

// Compares single bytes without decoding, so a code above 255 gives -1, as does 0, because the
// loop ends at the terminator.
int FindPositionOfFirstOccurenceOfCharInStringUTF16(const char* text, uint16_t code)
{
    if (!text) return -1;
    for (int i = 0; text[i]; ++i)
        if (static_cast<unsigned char>(text[i]) == code) return i;
    return -1;
}

// The count includes the terminator: two units give 3 and an empty text 1. 0 means null or no
// terminator within the first 1024 units.
int us_strlen(const uint16_t* text)
{
    if (!text) return 0;
    for (int i = 0; i < 1024; ++i)
        if (text[i] == 0) return i + 1;
    return 0;
}

void utf8_char_cat(char* text, long a, long b, long c)
{
    if (!text) return;
    // Room for three more bytes and the terminator is assumed.
    utf8_char_cat(text, std::strlen(text) + 4, a, b, c);
}

void utf8_char_cat(char* text, size_t size, long a, long b, long c)
{
    if (!text) return;
    size_t len = std::strlen(text);
    for (long v : {a, b, c}) {
        // Negative values are allowed so that bytes held in a signed char work: -61 and 195 both
        // append C3. Zeros are skipped, which lets a shorter sequence fill the unused arguments
        // with 0.
        if (v < -255 || v > 255 || v == 0) continue;
        if (len + 2 > size) break;
        text[len++] = static_cast<char>(v);
        text[len] = 0;
    }
}

void StressMemoryPool() {}
void StressMemoryPool(char*) {}
