// The filter editor's "new worksheet" button: the variables selected in the editor, over
// the objects of the parent's data view that the selected filter lets through, copied into
// a new worksheet window. Number columns come first, text columns after them, each in the
// order of the variables list; dates, times and dip/plunge columns keep their types.
#include "dialogs/viewer/ViewerFilterWindow.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "model/filter/FilterStore.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/VariableDescription.h"
#include "worksheet/table/BXTableWindow.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr short kFilterActiveBox = 3, kKeepMissingBox = 20;

// Types that the copy keeps; every other number type arrives as a plain number.
bool KeepsItsType(int menuType)
{
    return menuType == kMenuDipPlunge || menuType == kMenuDate || menuType == kMenuTime;
}

// Gives column `column` of the new sheet the type of `source`'s variable: a date in the
// new date-time style keeps its format number and custom format, any other date becomes
// an old-style date of format 1.
void KeepTheType(BXTableWindow* sheet, long column, BXVirtualDataBase* source, long variable, int menuType)
{
    BXVirtualDataBase* target = sheet->GetVirtualDataBase();
    VariableDescription* description = source->GetVariableDescriptionForTableWindow(variable);
    if (!target || !description) return;
    int extended = 0, selector = 1;
    char* custom = nullptr;
    if (menuType == kMenuDate && description->IsDateNewDateTimeFormat(&selector)) {
        extended = 1;
        custom = description->GetPointerToExtendedDateCustomFormatString();
    } else {
        selector = 1;
    }
    target->TryToChangeVariableTypeWithoutAsking(column, menuType, extended, selector, custom);
    sheet->ChangeTheMainVariableTypeCopy(column, description->GetVariableMainType(), extended, selector, custom);
}

void AppendTextColumns(BXTableWindow* sheet, BXVirtualDataBase* source, const int32_t* texts, long count)
{
    for (long t = 0; t < count; ++t) sheet->ExecuteAppendColumns(1, source->GetPointerToVariableName(texts[t]), kMenuText);
}

}   // namespace

void ViewerFilterWindow::BuildNewWorkSheetFromFiltered()
{
    if (!view || !dialogRecord) return;
    const int active = UDialogUtils::GetItemValue(dialogRecord, kFilterActiveBox) != 0;
    const int keepMissing = UDialogUtils::GetItemValue(dialogRecord, kKeepMissingBox) != 0;
    // The data view follows the selected filter; without one it keeps its state.
    std::string name;
    const long filter = GetSelectedFilter();
    if (filter >= 0 && store) {
        const char* stored = store->GetPointerTonNameOfFilterCriteriumList(filter);
        if (stored && *stored) {
            name = stored;
            view->SetVirtualDatabaseFilterState(active, name.c_str());
        } else {
            view->SetVirtualDatabaseFilterState(0, "");
        }
    }
    const bool filterCounts = filter >= 0 && active;

    const std::vector<long> chosen = Selected(kVariables);
    if (chosen.empty()) return;
    std::vector<int32_t> variables(chosen.begin(), chosen.end());
    int32_t* numbers = nullptr;
    int32_t* texts = nullptr;
    long numberCount = 0, textCount = 0;
    if (!view->SplitVariableIndexListIntoNumericAndTextLists(variables.data(), static_cast<long>(variables.size()),
                                                             &numbers, &numberCount, &texts, &textCount)) {
        delete[] numbers;
        delete[] texts;
        return;
    }
    std::unique_ptr<int32_t[]> ownNumbers(numbers), ownTexts(texts);

    GrafPtr previous = nullptr;
    GetPort(&previous);
    char sheetName[ApplicationCommands::kNewUserNameSize] = "Filtered Data";
    if (TheGlobalApplicationClass) TheApplicationNamesAndClicks()->GetNewSheetNameUseName(sheetName, sizeof sheetName);
    int status = 0;
    auto* sheet = new (std::nothrow) BXTableWindow(sheetName, &status);
    if (!sheet || !status) {
        delete sheet;
        SetPort(previous);
        return;
    }
    BXVirtualDataBase* target = sheet->GetVirtualDataBase();

    std::unique_ptr<DefinedDataArrays> arrays;
    if (numberCount > 0)
        arrays.reset(view->BuildDefinedDFPArrays(nullptr, -1, numbers, numberCount, keepMissing ? 0 : 1, 1, -1));
    if (arrays && target) {
        // The numbers arrive in the data view's own order of the chosen variables.
        const long n = arrays->GetNumberOfDefinedObjects();
        double** values = arrays->GetDefinedDFPArrays();
        ObjectParameters** objects = arrays->GetTheObjectList();
        char** objectNames = arrays->GetDefinedObjectNames();
        int32_t* rows = arrays->GetDefinedArrayIndex();
        sheet->EnsureSufficientCellDimensionDef(n, numberCount + textCount);
        for (long c = 0; c < numberCount; ++c)
            sheet->ExecuteAppendColumns(1, view->GetPointerToVariableName(numbers[c]), kMenuNumber);
        for (long r = 0; r < n; ++r)
            sheet->ExecuteAppendRows(1, objectNames && objectNames[r] ? objectNames[r]
                                        : rows                       ? view->GetPointerToObjectName(rows[r])
                                                                     : nullptr);
        for (long r = 0; r < n; ++r) {
            ObjectParameters* copy = target->GetObject(r);
            if (objects && objects[r] && copy) CopyFirstToSecondWithoutTouchingSelectionFlags(objects[r], copy);
        }
        for (long c = 0; c < numberCount; ++c)
            for (long r = 0; values && values[c] && r < n; ++r) target->SetValue(r, c, values[c][r]);
        for (long c = 0; c < numberCount; ++c) {
            const int type = view->GetVariableMenuIntegerTypeNumFromVariableList(numbers[c]);
            if (KeepsItsType(type)) KeepTheType(sheet, c, view, numbers[c], type);
        }
        AppendTextColumns(sheet, view, texts, textCount);
        for (long t = 0; rows && t < textCount; ++t)
            for (long r = 0; r < n; ++r)
                if (const char* text = view->GetPointerToTextValue(rows[r], texts[t]))
                    target->SetTextValue(r, numberCount + t, text);
    } else if (textCount > 0 && target) {
        // Without numbers the filter marks the objects itself; an object is copied when it
        // passes, active or not, and unless missing texts are kept, has every text.
        if (store) store->ExecuteTheViewerFilter(filterCounts ? 1 : 0, view, name.c_str());
        std::vector<long> copied;
        const long objects = view->GetTheNumberOfObjects();
        for (long j = 0; j < objects; ++j) {
            ObjectParameters* object = view->GetObject(j);
            if (!object || IsFilteredOutBitOn(object)) continue;
            bool complete = true;
            for (long t = 0; complete && t < textCount; ++t) {
                const char* text = view->GetPointerToTextValue(j, texts[t]);
                complete = text && *text;
            }
            if (complete || keepMissing) copied.push_back(j);
        }
        if (!copied.empty()) {
            sheet->EnsureSufficientCellDimensionDef(static_cast<long>(copied.size()), textCount);
            AppendTextColumns(sheet, view, texts, textCount);
            for (long t = 0; t < textCount; ++t)
                for (size_t r = 0; r < copied.size(); ++r)
                    if (const char* text = view->GetPointerToTextValue(copied[r], texts[t]))
                        target->SetTextValue(static_cast<long>(r), t, text);
        }
    }
    arrays.reset();

    sheet->MakeShureThePopoupControlsReflectTheTrueTypeSetting();
    sheet->SetupVerticalScrollBarValues(1);
    sheet->SetupHorizontalScrollBarValues(1);
    long width = 0, height = 0;
    if (sheet->CalculateMinimumSpreadsheetSize(&width, &height))
        sheet->Resize(static_cast<short>(width), static_cast<short>(height));
    char blank[] = " ";
    sheet->AppendStringToWorksheetsInfoWindow(blank);
    if (active) {
        char line[] = "This Worksheet created from the filterwindow with an active filter.";
        sheet->AppendStringToWorksheetsInfoWindow(line);
        long count = 0;
        char** criteria = view->CreateListOfAllTheActiveFilterCriteria(&count);
        for (long i = 0; criteria && i < count; ++i) {
            if (criteria[i]) sheet->AppendStringToWorksheetsInfoWindow(criteria[i]);
            delete[] criteria[i];
        }
        delete[] criteria;
    } else {
        char line[] = "This Worksheet created from the filterwindow with an inactive filter.";
        sheet->AppendStringToWorksheetsInfoWindow(line);
    }
    SetPort(previous);
}
