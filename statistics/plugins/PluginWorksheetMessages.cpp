// The worksheet messages of the plug-in callback: hidden worksheet windows made, given
// columns, rows and values, and killed by id; message 23 shows one behind the viewer. Every
// count and position is checked before the window is reached.
#include "statistics/plugins/PluginMethod.h"

#include "app/application/ApplicationNamesAndClicks.h"
#include "app/application/HeadlessApplication.h"
#include "model/view/DataView.h"
#include "platform/core/TextConversion.h"
#include "platform/windows/Windows.h"
#include "statistics/framework/base/ResultWorksheets.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstring>
#include <new>
#include <string>


// Finds the record by id even after its window was killed or shown; the window pointer is null
// from then on, and callers must test it.
Statistics_Bx_Plugin::WorksheetRecord* Statistics_Bx_Plugin::GetBXWorksheetObjectAndID_Rec_FromID(long id)
{
    for (WorksheetRecord& record : worksheets)
        if (record.id == id) return &record;
    return nullptr;
}

int Statistics_Bx_Plugin::HandleWorksheetMessage(long number, TransportStructure* t)
{
    if (number == 89) {
        if (!TheGlobalApplicationClass) return 0;
        const long id = TheApplicationSharedValues()->GetNewUniqueID();
        char name[256] = {};
        TheApplicationNamesAndClicks()->GetNewSheetName(name);
        // The value goes in as a request and comes back as the result, with 1 for success. If the
        // allocation fails no constructor runs, and the plug-in reads -1000.
        int status = -1000;   // made hidden
        auto* window = new (std::nothrow) BXTableWindow(name, &status);
        if (t->list0) *reinterpret_cast<int32_t*>(t->list0) = status;
        if (!window) return 0;
        if (status != 1) {
            delete window;
            return 0;
        }
        worksheets.push_back({window, id});
        return static_cast<int>(id);
    }
    WorksheetRecord* record = GetBXWorksheetObjectAndID_Rec_FromID(t->int0);
    if (!record || !record->window) return 0;
    // The cast holds because message 89 stores nothing but a BXTableWindow; a record with another
    // kind of window would break it.
    auto* window = static_cast<BXTableWindow*>(record->window);
    std::string name;
    switch (number) {
    case 90:
        delete window;
        record->window = nullptr;
        return 1;
    case 91:
        // The count is tested first, so a refused count never has its text read.
        if (t->int1 < 0 || t->int1 > kStatsPluginMaximumTableGrowth || !ReadPluginText(t->text0, kStatsPluginTitleBound, &name))
            return 0;
        window->ExecuteAppendColumns(t->int1, name.data(), t->int2);
        return 1;
    case 92:
        if (t->int1 < 0 || t->int1 > kStatsPluginMaximumTableGrowth || !ReadPluginText(t->text0, kStatsPluginTitleBound, &name))
            return 0;
        window->ExecuteAppendRows(t->int1, name.data());
        return 1;
    case 93: {
        BXVirtualDataBase* sheetView = window->GetVirtualDataBase();
        const long column = t->int1, first = t->int2, count = t->int3;
        // The end of the run must stay below 2 to the power 31: first 2147483647 with count 1
        // gives 2147483648 and is refused. Both are 32-bit fields widened to long, so the sum
        // itself cannot overflow. A null data pointer is accepted with count 0, where nothing is
        // read.
        if (!sheetView || column < 0 || column >= sheetView->GetTheNumberOfVariables() || first < 0 || count < 0 ||
            count > kStatsPluginMaximumValuesSet || first + count >= (1L << 31) || (count > 0 && !t->data))
            return 0;
        if (t->int4 == 1) {
            const double* values = static_cast<const double*>(t->data);
            for (long j = 0; j < count; ++j) sheetView->SetValue(first + j, column, values[j]);
        } else if (t->int4 == 2) {
            // For kind 2, data is an array of count text pointers, not one block of characters.
            char* const* texts = static_cast<char* const*>(t->data);
            std::string text;
            // A text that cannot be read leaves its cell as it was and the loop goes on, so one
            // bad entry does not shift or stop the others.
            for (long j = 0; j < count; ++j)
                if (ReadPluginText(texts[j], kStatsPluginTextBound, &text))
                    sheetView->SetTextValue(first + j, column, text.data());
        }
        return 1;
    }
    default: return 0;
    }
}

int Statistics_Bx_Plugin::ShowWorksheetOfID(long id)
{
    WorksheetRecord* record = GetBXWorksheetObjectAndID_Rec_FromID(id);
    if (!record || !record->window) return 0;
    auto* window = static_cast<BXTableWindow*>(record->window);
    // Cleared before the hand-over, so that the id reaches nothing from here on and a second call
    // answers 0 instead of showing the window twice.
    record->window = nullptr;   // the application has it now
    ShowResultWorksheetBehindViewer(window, parent ? parent->GetPointerToBaseWindowsParent() : nullptr, 0);
    return 1;
}
