/*
 * Edits and searches NUL-terminated byte strings in the caller's buffer and formats numbers into
 * it. Where an operation exists with and without a buffer size, the form without one forwards to
 * the other, passing a fixed limit or kUnknownSize, which switches the room check off. Replacing
 * is a loop over the search that edits in place; the file name mapping copies into its own buffer
 * first and replaces there. Letter case is folded for ASCII only, so the bytes of multi-byte UTF-8
 * characters must match exactly.
 */
#include "foundation/text/CoreText.h"

#include "platform/core/TextConversion.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"

#include <cstdio>
#include <cstring>

namespace {

inline unsigned char UpperAscii(unsigned char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

inline bool IsPosixSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Stands for "the caller's buffer is large enough" in the forms without a size.
constexpr size_t kUnknownSize = static_cast<size_t>(-1);

} // namespace

void inttostr(char* text, size_t size, int value)
{
    if (!text || size == 0) return;
    std::snprintf(text, size, "%d", value);
}

void inttostr(char* text, int value)
{
    inttostr(text, 12, value); // "-2147483648" and its NUL
}

void realtostr(char* text, size_t size, double value)
{
    if (!text || size == 0) return;
    // The undefined value is a marker held in an ordinary double, so it has to be caught before it
    // is printed as a number.
    if (value == UNDEFINED_VALUE) {
        text[0] = 0;
        return;
    }
    std::snprintf(text, size, "%g", value);
    // While no flags object is set the full stop stays. With a comma 2.5 becomes 2,5, and 1234567
    // becomes 1,23457e+06, since %g keeps six significant digits.
    char separator = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->decimalSeparator : '.';
    if (separator == ',' || separator == '\'') {
        for (char* p = text; *p; ++p)
            if (*p == '.') *p = separator;
    }
}

void realtostr(char* text, double value)
{
    realtostr(text, kRealToStrMaximum, value);
}

int InsertStringAtPosition(const char* insert, char* text, size_t size, int position)
{
    if (!text || !insert || !insert[0] || position < 0) return 0;
    size_t length = std::strlen(text);
    size_t at = static_cast<size_t>(position);
    if (at > length) return 0;
    size_t add = std::strlen(insert);
    // A sum equal to size is refused too, because the NUL needs a byte. The second test catches a
    // sum that wraps around.
    if (size != kUnknownSize && (length + add >= size || length + add < length)) return 0;
    // The tail moves first, together with its NUL, and by memmove because the ranges can overlap.
    // Inserting bc into ad at 1 moves d to place 3, then fills places 1 and 2.
    std::memmove(text + at + add, text + at, length - at + 1);
    std::memcpy(text + at, insert, add);
    return 1;
}

int InsertStringAtPosition(const char* insert, char* text, int position)
{
    return InsertStringAtPosition(insert, text, kUnknownSize, position);
}

int RemoveCharInString(char* text, int position)
{
    if (!text || position < 0) return 0;
    size_t length = std::strlen(text);
    size_t at = static_cast<size_t>(position);
    if (at >= length) return 0;
    // length - at counts the bytes behind the removed one plus the NUL, so removing the last byte
    // moves just the NUL.
    std::memmove(text + at, text + at + 1, length - at);
    return 1;
}

int RemoveAllOcurrencesOfCharInString(char* text, char c)
{
    if (!text || c == 0) return 0;
    int removed = 0;
    // Reading and writing share the buffer. The write position never gets ahead of the read
    // position, so no unread byte is overwritten.
    char* out = text;
    for (const char* in = text; *in; ++in) {
        if (*in == c)
            ++removed;
        else
            *out++ = *in;
    }
    *out = 0;
    return removed;
}

int IsSubstringInStringCompareUpperCaseFrom(const char* text, const char* pattern, int from, int* start,
                                            int* end, int* wholeWord)
{
    if (!text || !pattern || !pattern[0] || from < 0) return 0;
    size_t textLength = std::strlen(text);
    size_t patternLength = std::strlen(pattern);
    const unsigned char* t = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pattern);
    unsigned char first = UpperAscii(p[0]);
    unsigned char last = UpperAscii(p[patternLength - 1]);
    for (size_t i = static_cast<size_t>(from); i < textLength; ++i) {
        if (UpperAscii(t[i]) != first) continue;
        // Later starts leave even less room, so the whole search ends here. The check also keeps
        // the next line's read inside the text.
        if (patternLength > textLength - i) return 0; // the pattern would run past the end
        if (UpperAscii(t[i + patternLength - 1]) != last) continue;
        size_t k = 1;
        while (k < patternLength && UpperAscii(t[i + k]) == UpperAscii(p[k])) ++k;
        if (k != patternLength) continue;
        if (start) *start = static_cast<int>(i);
        // The end is the last matching byte, not the one after it: sum in "Total sum" gives 6 and
        // 8.
        if (end) *end = static_cast<int>(i + patternLength - 1);
        if (wholeWord) {
            bool before = i == 0 || IsPosixSpace(t[i - 1]);
            bool after = i + patternLength == textLength || IsPosixSpace(t[i + patternLength]);
            *wholeWord = before && after ? 1 : 0;
        }
        return 1;
    }
    return 0;
}

int IsSubstringInStringCompareUpperCase(const char* text, const char* pattern, int* start, int* end,
                                        int* wholeWord)
{
    return IsSubstringInStringCompareUpperCaseFrom(text, pattern, 0, start, end, wholeWord);
}

int ReplaceAllOccurencesOfSubStringWithSubStringCompareUpperCase(char* text, size_t size, const char* pattern,
                                                                 const char* replacement)
{
    if (!text || !pattern || !pattern[0]) return 0;
    if (!replacement) replacement = "";
    size_t patternLength = std::strlen(pattern);
    size_t replacementLength = std::strlen(replacement);
    size_t length = std::strlen(text);
    int count = 0;
    int from = 0;
    int start = 0, end = 0;
    // Each round searches the text as already edited, from behind the last replacement, so
    // replacing a by aa still comes to an end.
    while (IsSubstringInStringCompareUpperCaseFrom(text, pattern, from, &start, &end, nullptr)) {
        size_t at = static_cast<size_t>(start);
        // A match lies inside the text, so length is at least patternLength and the subtraction
        // cannot wrap.
        size_t newLength = length - patternLength + replacementLength;
        if (size != kUnknownSize && newLength >= size) break; // no room: keep the text whole
        // The tail goes to its new place before the replacement is written; in the other order a
        // longer replacement would overwrite bytes not yet moved.
        std::memmove(text + at + replacementLength, text + at + patternLength, length - at - patternLength + 1);
        std::memcpy(text + at, replacement, replacementLength);
        length = newLength;
        ++count;
        size_t next = at + replacementLength;
        // The search takes its starting place as an int, so a place beyond that range ends the
        // work with the count reached so far.
        if (next > static_cast<size_t>(INT32_MAX)) break;
        from = static_cast<int>(next);
    }
    return count;
}

int ReplaceAllOccurencesOfSubStringWithSubStringCompareUpperCase(char* text, const char* pattern,
                                                                 const char* replacement)
{
    return ReplaceAllOccurencesOfSubStringWithSubStringCompareUpperCase(text, kUnknownSize, pattern,
                                                                        replacement);
}

uint32_t GetAppCreator() { return 'BXq2'; }
uint32_t GetFileTypeForWorksheet() { return 'BQWS'; }
uint32_t GetFileTypeForViewer() { return 'BXQv'; }
uint32_t GetFileTypeForDatabase() { return 'BXDB'; }

char* MapLegacyProductFileName(const char* name)
{
    thread_local char buffer[256];
    buffer[0] = 0;
    if (!name) return buffer;
    CopyTextWithinSize(buffer, sizeof buffer, name);
    ReplaceAllOccurencesOfSubStringWithSubStringCompareUpperCase(buffer, sizeof buffer, "Tarno", "Quorel");
    return buffer;
}

int CopyTextWithinSize(char* dst, size_t size, const char* src, size_t srcLength)
{
    if (!dst || size == 0) return 0;
    if (!src) srcLength = 0;
    // One byte is held back for the NUL. A null src has length 0 by now, which makes n 0 and keeps
    // the null pointer away from memcpy.
    size_t n = UTF8CutLength(std::string_view(src ? src : "", srcLength), size - 1);
    if (n) std::memcpy(dst, src, n);
    dst[n] = 0;
    return 1;
}

// Measuring up to size bytes, one more than can be copied, lets the other form see that a text is
// too long without reading a long src to its end.
int CopyTextWithinSize(char* dst, size_t size, const char* src)
{
    if (!src) src = "";
    // strnlen keeps a huge trusted size from reading past the text.
    return CopyTextWithinSize(dst, size, src, size == SIZE_MAX ? std::strlen(src) : strnlen(src, size));
}
