// The control chart's settings fields are typed by the user: four texts of any bytes (any
// separators, grouping characters, lengths past the fields' bound, invalid UTF-8), under
// any of the user's number formats, must give stored values or a refusal naming a field,
// never a read outside the texts. What passes the check is whole: each pair given or
// undefined, a deviation above 0, a UCL above the LCL, every value finite.
// Input: one byte of number format, then the four texts separated by NUL bytes.
#include "charts/qc/QCPredefinedPropertiesDialog.h"

#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade() || size < 1) return 0;
    SetTheFuzzedNumberSeparators(data[0]);
    // Each text in a buffer of exactly its length and NUL, so a read past it is caught.
    std::vector<char*> texts;
    size_t at = 1;
    for (int i = 0; i < 4; i++) {
        size_t end = at;
        while (end < size && data[end] != 0) end++;
        const size_t length = end - at;
        char* text = static_cast<char*>(std::malloc(length + 1));
        if (!text) std::abort();
        if (length) std::memcpy(text, data + at, length);
        text[length] = 0;
        texts.push_back(text);
        at = end < size ? end + 1 : size;
    }
    const char* fields[4] = {texts[0], texts[1], texts[2], texts[3]};
    double values[4] = {0, 0, 0, 0};
    const std::string refusal = CheckTheQualityControlFields(fields, values);
    if (refusal.empty()) {
        for (double v : values)
            if (v != UNDEFINED_VALUE && !std::isfinite(v)) std::abort();
        for (int pair = 0; pair < 2; pair++)
            if ((values[2 * pair] == UNDEFINED_VALUE) != (values[2 * pair + 1] == UNDEFINED_VALUE)) std::abort();
        if (values[1] != UNDEFINED_VALUE && !(values[1] > 0)) std::abort();
        if (values[2] != UNDEFINED_VALUE && !(values[2] > values[3])) std::abort();
    } else if (refusal.find(" field ") == std::string::npos) {
        std::abort();
    }
    for (char* text : texts) std::free(text);
    TheGlobalApplicationFlags->decimalSeparator = '.';
    TheGlobalApplicationFlags->groupingCharacter = ',';
    return 0;
}
