// Typed and imported numbers are outside text: any bytes, under any of the user's number
// formats, must give a value or a clean refusal, never a read or write outside the
// buffers. The first byte picks the separator and grouping character, the rest is the
// text. A legal number must read back as itself once printed.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade() || size < 1) return 0;
    SetTheFuzzedNumberSeparators(data[0]);
    // The text sits in a buffer of exactly its length and NUL, so the address sanitizer
    // catches a read past it.
    size_t length = size - 1;
    char* text = static_cast<char*>(std::malloc(length + 1));
    if (!text) return 0;
    std::memcpy(text, data + 1, length);
    text[length] = 0;

    double value = 0;
    int legal = LegalFloatingPointValue(text, &value);
    if (legal && (value == UNDEFINED_VALUE || !std::isfinite(value))) std::abort();
    if (!legal && value != UNDEFINED_VALUE) std::abort();
    double read = strtoreal(text);
    // The validator reads what strtoreal reads, except that it takes "D" for "E".
    if (legal && !std::strchr(text, 'D') && read != value) std::abort();
    LegalFloatingPointValueAssumeDecimalPoint(text, &value);
    strtorealAssumeDecimalPoint(text);
    double first = 0, second = 0;
    GetOneOrTwoFloatingPointValuesForAxisMinMax(text, &first, &second);
    strtoint(text);

    // The well log's fast reading is std::strtod's to the bit and to the byte where it stops.
    char* expectedEnd = nullptr;
    char* fastEnd = nullptr;
    const double expected = std::strtod(text, &expectedEnd);
    const double fast = StrtodFullStop(text, &fastEnd);
    if (fastEnd != expectedEnd) std::abort();
    if (std::isnan(expected) ? !std::isnan(fast) : std::memcmp(&fast, &expected, sizeof fast) != 0) std::abort();

    // Printing with every form stays inside a buffer of the stated size.
    char out[kNumberTextMaximum];
    int decimals = static_cast<int>(data[0] % 20) - 2;
    realtostr(out, sizeof out, read, decimals);
    if (std::strlen(out) >= sizeof out) std::abort();
    realtostrHonorIfLargerThen(out, sizeof out, read, decimals, 1.0);
    realtostrP(out, sizeof out, read);
    char small[8];
    realtostr(small, sizeof small, read, decimals);
    if (std::strlen(small) >= sizeof small) std::abort();
    if (legal) {
        // The general form of a legal value reads back as a legal value.
        TheGlobalApplicationFlags->groupingCharacter = 0;
        realtostr(out, sizeof out, value);
        double again = 0;
        if (out[0] && TheGlobalApplicationFlags->decimalSeparator != ' ' && !LegalFloatingPointValue(out, &again))
            std::abort();
    }
    // LocalizedDecPointReplace cuts long texts to its buffer.
    if (std::strlen(LocalizedDecPointReplace(text)) > 255) std::abort();
    std::string copy(text);
    copy.resize(copy.size() + 2 + 20, '\0');
    EnsureXDecimals(copy.data(), copy.size(), data[0] % 20);
    std::free(text);
    return 0;
}
