#pragma once
// What the analyser's fuzz targets share: worksheet cells and edit-field texts decoded from
// the input, and the check every result table must pass (each cell valid UTF-8).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzBytes.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/core/TextConversion.h"

class BaseWindow;
class StatisticsBaseClass;

// A number cell: undefined, the largest magnitudes, a constant, a factor's levels (and a
// value that rounds to one), or any value with one decimal.
inline std::string FuzzedStatisticsNumber(uint8_t code, uint8_t value)
{
    switch (code % 10) {
    case 0: return "";                       // undefined
    case 1: return "1.797e306";
    case 2: return "-1.797e306";
    case 3: return "5";                      // a constant
    case 4: case 5: case 6: return std::to_string(value % 4);   // a factor's levels
    case 7: return std::to_string(value % 3) + ".5";            // rounds to a level
    default: return std::to_string((int)value - 128) + "." + std::to_string(value % 10);
    }
}

// An edit field's text: now and then a long run of digits with a separator, else up to
// seven bytes of the input.
inline std::string FuzzedEditText(FuzzBytes& in)
{
    const uint8_t form = in.Next<uint8_t>();
    std::string text;
    if (form % 16 == 0) {   // a long text of digits and separators
        text.assign(200 + form, '9');
        text[1] = '.';
        return text;
    }
    const int length = form % 8;
    for (int i = 0; i < length; ++i) text.push_back((char)in.Next<uint8_t>());
    return text;
}

// Stops the target on a result cell that is not valid UTF-8.
inline void TrapOnCellsThatAreNotUTF8(BXTableObjects* table)
{
    for (long r = 0; r < table->GetNumRows(); ++r)
        for (long c = 0; c < table->GetNumColumns(); ++c)
            if (const char* text = table->GetPointerToCellContent(c, r))
                if (!IsValidUTF8(text)) __builtin_trap();
}

template <class Method>
void AddFuzzedMethod(std::vector<std::unique_ptr<StatisticsBaseClass>>& methods, BaseWindow* palette, long number = 0)
{
    methods.emplace_back(new Method(palette, number));
}
