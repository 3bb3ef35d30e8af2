// Labels, axis titles and names come from stored documents and imported files: the
// style-token routines must cope with any bytes, never reading or writing outside the
// text, and the name comparison must stay a consistent comparison. The first byte
// picks selection positions, the rest is the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "foundation/text/LabelTextCodes.h"

namespace {

int Sign(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade() || size < 1) return 0;
    size_t length = size - 1;
    char* text = static_cast<char*>(std::malloc(length + 1));
    if (!text) return 0;
    std::memcpy(text, data + 1, length);
    text[length] = 0;
    size_t textLength = std::strlen(text);
    long s = data[0] % (textLength + 1), e = (data[0] / 16) % (textLength + 1) + s;

    long start = 0, end = 0;
    FindInternalStyleEnclosure(text, s, &start, &end);
    FindInternalStyleEnclosureForThisSelection(text, s, e, &start, &end);
    IsThisAValidSelectionForSubSuperGreekEtc(text, static_cast<int>(s), static_cast<int>(e));
    OKInternalTextStyleTokenStart(text, s);

    // The same on 16-bit units (at most 1024 of them).
    std::vector<uint16_t> units(textLength + 1, 0);
    for (size_t i = 0; i < textLength; ++i) units[i] = static_cast<unsigned char>(text[i]);
    FindInternalStyleEnclosureForThisSelectionUTF16(units.data(), s, e, &start, &end);
    OKInternalTextStyleTokenStartUTF16(units.data(), s);

    char* cleaned = static_cast<char*>(std::malloc(length + 1));
    if (cleaned) {
        std::memcpy(cleaned, text, length + 1);
        RemoveSubAndSupercriptEtcControlCharsFromString(cleaned);
        if (std::strlen(cleaned) > textLength) std::abort();
        // A text equals itself and the comparison is antisymmetric. (A text and its
        // cleaned form may differ: removing a token can join bytes into new markup.)
        if (strcmpUpper(text, text) != 0) std::abort();
        const char* other = "depth !Sm;";
        if (Sign(strcmpUpper(text, other)) != -Sign(strcmpUpper(other, text))) std::abort();
        std::free(cleaned);
    }

    // Name brackets within a buffer of the stated size.
    char* name = static_cast<char*>(std::malloc(length + 2));
    if (name) {
        std::memcpy(name, text, length + 1);
        EncapsulateVariableNameIfNecessary(name, length + 2);
        if (std::strlen(name) > length + 1) std::abort();
        RemoveAllOcurrencesOfCharInStringIfNotEncapsulated(name, ' ');
        DoAReplaceOfCalcRelevantCharsToSafeInternal(name);
        DoAReplaceOfSafeInternalToCalcRelevantChars(name, 0, static_cast<long>(std::strlen(name)));
        std::free(name);
    }
    std::vector<char> a(length + 1), op(length + 1), b(length + 1), c(length + 1), d(length + 1);
    ValideBooleanExpression(text, a.data(), op.data(), b.data(), c.data(), d.data());
    FindPositionOfClosingRightBracket(text, s);
    std::free(text);
    return 0;
}
