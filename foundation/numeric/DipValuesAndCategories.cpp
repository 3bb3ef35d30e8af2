/*
 * Turns typed dips into single doubles and back, replaces texts or numbers by category codes, and
 * joins arrays. Text is stripped, split into letter and number, clamped and packed by
 * Stereo_TransformSymbolicToInternalRep; the text writers reverse this through
 * Stereo_TransformInternalRepToSymbolicRep, so the two must agree on the offsets. The coding
 * functions number distinct items by a linear search through those already met, so their cost
 * grows with the number of items times the number of distinct ones. Arrays come from new[] without
 * exceptions, and ownership differs by function.
 */
#include "foundation/numeric/DipValuesAndCategories.h"

#include "foundation/numeric/NumericVectors.h"
#include "foundation/text/NumberText.h"

#include <cctype>
#include <cstring>
#include <new>
#include <string>

// ---- dip values

int Stereo_TransformSymbolicToInternalRep(double angle, char letter, double* internal)
{
    // Written as a negated range so that a NaN, which fails each comparison, is refused as well.
    if (!(angle >= -90.0 && angle <= 90.0)) return 0;
    double offset;
    // toupper is undefined for negative values other than EOF, so a plain char is first made
    // unsigned.
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    case ' ': offset = 0; break;
    case 'N': offset = 101; break;
    case 'S': offset = 201; break;
    case 'E': offset = 301; break;
    case 'W': offset = 401; break;
    default: return 0;
    }
    *internal = angle + offset;
    return 1;
}

int Stereo_TransformInternalRepToSymbolicRep(double internal, double* angle, char* letter)
{
    // A NaN fails this test too. On a return of 0 neither output has been written.
    if (!(internal >= -90.0 && internal < 500.0)) return 0;
    if (internal < 100) {
        *angle = internal;
        *letter = ' ';
    } else if (internal < 200) {
        *angle = internal - 101;
        *letter = 'N';
    } else if (internal < 300) {
        *angle = internal - 201;
        *letter = 'S';
    } else if (internal < 400) {
        *angle = internal - 301;
        *letter = 'E';
    } else {
        *angle = internal - 401;
        *letter = 'W';
    }
    return 1;
}

double Stereo_TransformInternalRepOfDipTo0_90(double internal)
{
    // Compared first so that the undefined value comes back exactly, never reduced by a letter's
    // offset. The bands are then tested from the top down, so the first match is the right one:
    // 346 gives 45.
    if (internal == UNDEFINED_VALUE) return internal;
    if (internal >= 401) return internal - 401;
    if (internal >= 301) return internal - 301;
    if (internal >= 201) return internal - 201;
    if (internal >= 101) return internal - 101;
    return internal;
}

double GetInternalDipValueFromString(const char* text)
{
    return text ? GetInternalDipValueFromString(text, std::strlen(text)) : UNDEFINED_VALUE;
}

double GetInternalDipValueFromString(const char* text, size_t length)
{
    if (!text) return UNDEFINED_VALUE;
    std::string work;
    // Stops at the length or at a zero byte, whichever comes first. Just the blank character is
    // dropped, wherever it stands, so "4 5" reads as 45; a tab stays in the text.
    for (size_t k = 0; k < length && text[k]; k++)
        if (text[k] != ' ') work.push_back(text[k]);
    if (work.empty()) return UNDEFINED_VALUE;
    char letter = ' ';
    // The text is not empty here, which back() requires. A final E is taken as east and never as
    // part of an exponent: "30e" gives 331.
    char last = static_cast<char>(std::toupper(static_cast<unsigned char>(work.back())));
    if (last == 'E' || last == 'N' || last == 'S' || last == 'W') {
        letter = last;
        work.pop_back();
    }
    // A letter with no number before it, such as "N", is no dip.
    if (work.empty()) return UNDEFINED_VALUE;
    double angle = strtoreal(work.c_str());
    // Text that is no number is no dip, rather than the end of the range.
    if (angle == UNDEFINED_VALUE || angle != angle) return UNDEFINED_VALUE;
    // Clamping comes before packing because the packing refuses angles outside the range: "120s"
    // is held to 90 and gives 291.
    angle = dfpconstrain(-90.0, 90.0, angle);
    double internal;
    // internal is set just when the transform returns 1, so it must not be read otherwise.
    return Stereo_TransformSymbolicToInternalRep(angle, letter, &internal) ? internal : UNDEFINED_VALUE;
}

void FillInStringValueFromInternalDipValue(double value, char* text, size_t size, int decimals)
{
    if (!text || size == 0) return;
    // Emptied before the checks, so each later early return leaves a valid empty string.
    text[0] = 0;
    double angle;
    char letter;
    if (value == UNDEFINED_VALUE || !Stereo_TransformInternalRepToSymbolicRep(value, &angle, &letter)) return;
    if (decimals < 0) decimals = 0;
    if (decimals > 12) decimals = 12;
    realtostr(text, size, angle, decimals);
    size_t length = std::strlen(text);
    // The letter needs room for itself and the terminator; in a tighter buffer the text ends after
    // the number.
    if (length + 1 < size) {
        text[length] = letter;
        text[length + 1] = 0;
    }
}

void FillInStringValueFromInternalDipValue(double value, char* text, int decimals)
{
    // This form has no size to go by, so the caller owes a buffer of kNumberTextMaximum bytes.
    FillInStringValueFromInternalDipValue(value, text, kNumberTextMaximum, decimals);
}

void FillInStringValueFromInternalDipValue(double value, char* text)
{
    FillInStringValueFromInternalDipValue(value, text, kNumberTextMaximum, 1);
}

void FillInPStringValueFromInternalDipValue(double value, unsigned char* text)
{
    if (!text) return;
    // Built in a local buffer first, so that the caller's text is touched only after the
    // conversion has worked.
    char plain[kNumberTextMaximum];
    FillInStringValueFromInternalDipValue(value, plain, sizeof plain, 1);
    if (!plain[0]) return;
    size_t length = std::strlen(plain);
    // The first byte is the length and no zero byte follows the characters. The caller needs room
    // for length + 1 bytes.
    text[0] = static_cast<unsigned char>(length);
    std::memcpy(text + 1, plain, length);
}

// ---- category codes

namespace {

bool SameText(const char* a, const char* b)
{
    // Null matches null alone, so null entries share a code of their own and strcmp never receives
    // one.
    if (!a || !b) return a == b;
    return std::strcmp(a, b) == 0;
}

// The code of every text and the first occurrence of each distinct one.
void CodeTexts(char** texts, int32_t n, int32_t* codes, char** firsts, int32_t* distinct)
{
    // firsts needs room for n pointers, since the texts may all differ. The texts b, a, b give
    // codes 0, 1, 0 and firsts b, a.
    int32_t kept = 0;
    for (int32_t k = 0; k < n; k++) {
        int32_t j = 0;
        while (j < kept && !SameText(firsts[j], texts[k])) j++;
        if (j == kept) firsts[kept++] = texts[k];
        codes[k] = j;
    }
    *distinct = kept;
}

}  // namespace

void StuffDFPArrWithUniqueIntIDsFromTextArray(char** texts, double* codes, int32_t n)
{
    int32_t unique = 0;
    char** firsts = StuffDFPArrWithUniqueIntIDsFromTextArrayReturnCreatedPointerToTextIDsAndNumUnique(texts, codes, n,
                                                                                                      &unique);
    // Frees the array of pointers, not the texts, which still belong to the input. After an empty
    // input or a failed allocation this is null, which delete[] accepts.
    delete[] firsts;
}

char** StuffDFPArrWithUniqueIntIDsFromTextArrayReturnCreatedPointerToTextIDsAndNumUnique(char** texts,
                                                                                         double* codes, int32_t n,
                                                                                         int32_t* numUnique)
{
    // numUnique is written on each path, so it must not be null.
    if (!texts || !codes || n <= 0) {
        *numUnique = 1;
        return nullptr;
    }
    *numUnique = 0;
    // A failed allocation leaves *numUnique at 0, which tells it apart from the 1 of an empty
    // input, though both return null.
    char** firsts = new (std::nothrow) char*[n];
    int32_t* intCodes = new (std::nothrow) int32_t[n];
    // One allocation may have worked while the other failed; deleting both frees whichever exists.
    if (!firsts || !intCodes) {
        delete[] firsts;
        delete[] intCodes;
        return nullptr;
    }
    int32_t distinct = 0;
    CodeTexts(texts, n, intCodes, firsts, &distinct);
    for (int32_t k = 0; k < n; k++) codes[k] = intCodes[k];
    delete[] intCodes;
    *numUnique = distinct;
    return firsts;
}

int32_t StuffDFPArrWithUniqueIntIDsFromTheProvidedDFPArrayNearestIntWillBeUsedReturnNumLevels(double* values,
                                                                                             int32_t n)
{
    if (!values || n <= 0) return 0;
    int32_t* levels = new (std::nothrow) int32_t[n];
    int32_t* codes = new (std::nothrow) int32_t[n];
    if (!levels || !codes) {
        delete[] levels;
        delete[] codes;
        return 0;
    }
    int32_t kept = 0;
    // The values 2.6, 7 and 3.1 round to 3, 7 and 3, become codes 0, 1 and 0, and the result is 2.
    for (int32_t k = 0; k < n; k++) {
        int32_t v = NearestInteger(values[k]);
        int32_t j = 0;
        while (j < kept && levels[j] != v) j++;
        if (j == kept) levels[kept++] = v;
        codes[k] = j;
    }
    // The original numbers are overwritten here, after both allocations have succeeded; a caller
    // that still needs them must keep a copy.
    for (int32_t k = 0; k < n; k++) values[k] = codes[k];
    delete[] levels;
    delete[] codes;
    return kept;
}

// ---- vectors

double* CreateConcatenatedVectorAlwaysDeleteSources(double* a, int32_t na, double* b, int32_t nb, int32_t* count)
{
    *count = 0;
    if (na < 0) na = 0;
    if (nb < 0) nb = 0;
    // Added in 64 bits so that a sum beyond the int32_t range is seen instead of overflowing.
    int64_t total = static_cast<int64_t>(na) + nb;
    double* joined = (total > 0 && total <= INT32_MAX) ? new (std::nothrow) double[total] : nullptr;
    if (joined) {
        if (na) std::memcpy(joined, a, sizeof(double) * na);
        if (nb) std::memcpy(joined + na, b, sizeof(double) * nb);
        *count = static_cast<int32_t>(total);
    }
    // Outside the test above, so the inputs are gone even when the join failed. They must be
    // separate arrays from new[], or one block would be freed twice.
    delete[] a;
    delete[] b;
    return joined;
}

int AppendVectorToVector(const double* source, int32_t n, double** vector, int32_t* count)
{
    if (!source || n <= 0) return 0;
    int32_t old = *count > 0 ? *count : 0;
    int64_t total = static_cast<int64_t>(old) + n;
    if (total > INT32_MAX) return 0;
    double* grown = new (std::nothrow) double[total];
    if (!grown) return 0;   // the caller keeps its vector and count
    for (int64_t k = 0; k < total; k++) grown[k] = UNDEFINED_VALUE;
    // Old values and source are both copied before the old vector is deleted, so source may point
    // into *vector. With a count of 0 or less the old pointer is neither read nor freed.
    if (old) std::memcpy(grown, *vector, sizeof(double) * old);
    std::memcpy(grown + old, source, sizeof(double) * n);
    if (*count > 0) delete[] *vector;
    *vector = grown;
    *count = static_cast<int32_t>(total);
    return 1;
}

int IsThisValuePowerOfTwo(uint32_t value)
{
    // Subtracting 1 and masking clears the lowest set bit: 12 & 11 leaves 8, so 12 is no power of
    // two, while 8 & 7 leaves 0.
    return (value & (value - 1)) == 0 ? 1 : 0;
}

uint32_t GiveMeNextPowerOf2(uint32_t value)
{
    // The upper limit also makes the loop end: beyond 2^31 the shift would push the bit out and p
    // would stay 0. A value of 5 steps through 1, 2, 4 and 8; a value of 8 gives 8 itself.
    if (value == 0 || value > 0x80000000u) return 0;
    uint32_t p = 1;
    while (p < value) p <<= 1;
    return p;
}
