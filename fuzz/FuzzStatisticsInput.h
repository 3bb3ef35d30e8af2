#pragma once
// What the analyser's fuzz targets share: worksheet cells and edit-field texts decoded from
// the input, the worksheet of mixed columns most of them build, a stretch of methods run
// through the recording palette, and the checks every result must pass (each table cell
// valid UTF-8, each chart request naming positions the view has).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzBytes.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/core/TextConversion.h"
#include "statistics/framework/base/StatisticsBaseClass.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"
#include "statistics/framework/testing/StatisticsTestViews.h"
#include "viewer/testing/HeadlessViewerCalls.h"

class BaseWindow;
class BXVirtualDataBase;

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

// The worksheet of mixed columns: `count` columns named prefix0, prefix1 …, the last two of
// texts (the last one's name holding "!" and ";"), the number column just before them one
// row long (empty when `rows` is 0) and every other `rows` long. Each cell takes two bytes,
// decoded by number(code, value) or text(code).
template <class Number, class Text>
std::vector<HeadlessColumn> FuzzedMixedColumns(FuzzBytes& in, int rows, int count, const char* prefix, Number number,
                                               Text text)
{
    std::vector<HeadlessColumn> columns;
    for (int c = 0; c < count; ++c) {
        const bool isText = c >= count - 2;
        HeadlessColumn column{prefix + std::to_string(c) + (c == count - 1 ? "!;" : ""),
                              isText ? kBXSubText : kBXSubNumbers, {}};
        const int length = c == count - 3 ? std::min(rows, 1) : rows;   // a one-row column
        for (int r = 0; r < length; ++r) {
            const uint8_t code = in.Next<uint8_t>(), value = in.Next<uint8_t>();
            column.values.push_back(isText ? text(code) : number(code, value));
        }
        columns.push_back(column);
    }
    return columns;
}

// One input's run: the worksheet of its columns and that worksheet's view (null when it could
// not be made), the recording viewer and palette the methods report through, and the methods;
// all released in the reverse order.
struct FuzzedMethodsRun {
    explicit FuzzedMethodsRun(const std::vector<HeadlessColumn>& columns) : view(sheets.AddWorksheet("Fuzz", columns)) {}
    StatisticsTestViews sheets;
    BXVirtualDataBase* const view;
    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette{&viewer};
    std::vector<std::unique_ptr<StatisticsBaseClass>> methods;
};

// Runs a stretch of the run's methods on its view of `rows` objects and `columns` variables,
// so that one input stays fast: which stretch and how long (1 to `longest` methods) come from
// the input. Each method that installs its controls has them set from the input and is
// computed; the chart requests it makes must name positions below the larger of the two
// counts, and at the end every table made must hold valid UTF-8.
inline void RunAFuzzedStretchOfMethods(FuzzBytes& in, FuzzedMethodsRun& run, long rows, long columns, int longest)
{
    const std::vector<std::unique_ptr<StatisticsBaseClass>>& methods = run.methods;
    const size_t first = in.Next<uint8_t>() % methods.size();
    const size_t count = 1 + in.Next<uint8_t>() % longest;
    const long bound = std::max(columns, rows);
    for (size_t m = 0; m < count; ++m) {
        StatisticsBaseClass* method = methods[(first + m) % methods.size()].get();
        if (method->InstallYourControls(run.view, nullptr) != 1) continue;
        // A browser of the view's objects offers its rows, every other one the variables.
        FuzzTheMethodsControls(in, method, run.palette.controls, rows, columns, 40);
        method->CanYouExecuteAndEnableDisableYourNonExecuteControls();
        const size_t requestsBefore = run.viewer.charts.size();
        RunCompute(method, &run.palette, run.view);
        TrapOnRequestsBeyond(run.viewer.charts, requestsBefore, bound);
        if (run.palette.text.size() > (1u << 20)) run.palette.text.clear();
    }
    for (BXTableObjects* table : run.viewer.tables) TrapOnCellsThatAreNotUTF8(table);
}
