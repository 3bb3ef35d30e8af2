#pragma once
// What the analyser's fuzz targets share: worksheet cells and edit-field texts decoded from
// the input, and the check every result table must pass (each cell valid UTF-8).
#include <algorithm>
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

// A method's controls set from the input, in one order every target shares: each browser
// offers `objects` rows when it lists the view's objects and `variables` otherwise and takes
// the first eight of them by a mask (the first chosen alone when the mask is refused), then
// each pop-up a value from -2 to popUpSpan - 3, each check box 0 or 1, each edit field a
// fuzzed text.
template <class Method, class Controls>
void FuzzTheMethodsControls(FuzzBytes& in, Method* method, Controls& controls, long objects, long variables, int popUpSpan)
{
    for (size_t b = 0; b < controls.browsers.size(); ++b) {
        const bool objectBrowser = method->IsTheBrowserAStandardVariableBrowser((long)b) == 2;
        const long offered = objectBrowser ? objects : variables;
        controls.SetBrowserRowCount((long)b, offered);
        const uint8_t mask = in.Next<uint8_t>();
        std::vector<long> chosen;
        for (long v = 0; v < std::min<long>(offered, 8); ++v)
            if (mask & (1u << v)) chosen.push_back(v);
        if (!controls.SetSelectedRows((long)b, chosen) && !chosen.empty()) controls.SetSelectedRows((long)b, {chosen[0]});
    }
    for (size_t p = 0; p < controls.popUps.size(); ++p) controls.SetPopUpValue((int)p, (long)(in.Next<uint8_t>() % popUpSpan) - 2);
    for (size_t c = 0; c < controls.checkBoxes.size(); ++c) controls.SetCheckBoxValue((int)c, in.Next<uint8_t>() & 1);
    for (size_t e = 0; e < controls.editFields.size(); ++e) controls.SetEditText((int)e, FuzzedEditText(in).c_str());
}

// Stops the target on a chart request, from the first-th on, naming a position outside
// 0 .. bound - 1.
template <class Requests>
void TrapOnRequestsBeyond(const Requests& charts, size_t first, long bound)
{
    for (size_t r = first; r < charts.size(); ++r)
        for (const std::vector<long>& list : charts[r].boxes)
            for (long position : list)
                if (position < 0 || position >= bound) __builtin_trap();
}
