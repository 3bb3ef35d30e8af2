// A worksheet file's window-state record reaches the worksheet window unchecked: whatever
// its variation, size, rectangle and range lists (negative, inverted, far past the sheet,
// overlapping), taking it, every selection query, the sorted lists and a full draw end
// without overrun, undefined behaviour or a list of billions of entries.
//
// One window serves the whole run (RecycledWorksheet.h): a sheet of 15 variables (every third
// one text) and 63 objects, cut by the window's own delete commands to the input's size; after
// the input the columns and rows it cut are put back and the window gets its first look again
// (the whole sheet is made again only when that does not reach the first state).
//
// Input: one byte of variables (0 to 15) and one of objects (0 to 63) of the sheet; then
// 32-bit variation, width, height, colour and marker, the four sides of the rectangle,
// one byte each of object and variable range counts (up to 64 each) and their first and
// last; missing bytes read 0.
#include "fuzz/FuzzBytes.h"
#include "fuzz/RecycledWorksheet.h"
#include "foundation/collections/PointerList.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr long kStateSheetVariables = 15;
constexpr long kStateSheetObjects = 63;

VoidPointerStack* WindowStateRanges(FuzzBytes& in)
{
    const int count = in.Next<uint8_t>() % 65;
    if (count == 0) return nullptr;
    auto* list = new VoidPointerStack();
    for (int i = 0; i < count; ++i) {
        char* item = new char[12]();
        const int32_t first = in.Next<int32_t>(), last = in.Next<int32_t>();
        std::memcpy(item, &first, 4);
        std::memcpy(item + 4, &last, 4);
        list->Push(item);
    }
    return list;
}

RecycledWorksheet& WindowStateSheet()
{
    static RecycledWorksheet* const sheet = [] {
        static std::vector<std::string> names;
        std::vector<RecycledColumn> columns;
        for (long j = 0; j < kStateSheetVariables; ++j) names.push_back("V" + std::to_string(j));
        for (long j = 0; j < kStateSheetVariables; ++j)
            columns.push_back({names[static_cast<size_t>(j)].c_str(), j % 3 == 2 ? kMenuText : kMenuNumber});
        auto* made = new RecycledWorksheet(columns, kStateSheetObjects);
        made->Reset();
        return made;
    }();
    return *sheet;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!HeadlessWorksheetApplicationReady()) return 0;
    FuzzBytes in{data, size};
    const long variables = in.Next<uint8_t>() % 16;
    const long objects = in.Next<uint8_t>() % 64;
    RecycledWorksheet& sheet = WindowStateSheet();
    const RecycledWorksheet::PutBackAtEnd putBack{sheet};
    BXTableWindow* window = sheet.window;
    // Selection ranges count from 1.
    if (variables < kStateSheetVariables) {
        window->SetVariableRangeCellSelection(variables + 1, kStateSheetVariables, 0);
        window->ExecuteDeleteColumns();
    }
    if (objects < kStateSheetObjects) {
        window->SetObjectRangeCellSelection(objects + 1, kStateSheetObjects, 0);
        window->ExecuteDeleteRows();
    }
    if (sheet.view->GetTheNumberOfVariables() != variables || sheet.view->GetTheNumberOfObjects() != objects)
        __builtin_trap();

    ComRecordBetweenWindowAndData record;
    InitComRecord(&record);
    record.fontSizeChoice = in.Next<int32_t>();
    record.width = in.Next<int32_t>();
    record.height = in.Next<int32_t>();
    record.colorIndex = in.Next<int32_t>();
    record.markerNumber = in.Next<int32_t>();
    for (int32_t& side : record.cellSelection) side = in.Next<int32_t>();
    record.objectRanges = WindowStateRanges(in);
    record.variableRanges = WindowStateRanges(in);
    window->InsertComRecordBetweenWindowAndDataInWindow(&record);
    DisposeComRecordContents(&record);

    long count = 0;
    window->AreThereAnySelections();
    window->GetNumberOfObjectCellSelections();
    window->GetNumberOfVariableCellSelections();
    window->FirstObjectSelected();
    window->LastObjectSelected();
    window->FirstVariableSelected();
    window->LastVariableSelected();
    delete[] window->CreateSortedListOfAllObjectSelections(&count);
    delete[] window->CreateSortedListOfAllVariableSelections(&count);
    longRect covering;
    window->FillInRectCoveringAllSelections(&covering);
    for (long row = -1; row <= objects + 1; row += 3)
        for (long column = -1; column <= variables + 1; ++column) {
            window->IsCellSelected(row, column);
            window->IsCellAlertSelected(row, column);
        }
    window->CalculateSpreadsheetSize();
    window->Draw();
    return 0;
}
