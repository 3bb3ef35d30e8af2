// Marker attributes as data: a group number per distinct marker (number, size step and
// colour) or a text spelling the marker out, written into a selected, an inserted or an
// appended column; the dialog that maps data categories back to markers; and the
// deactivation of objects whose text repeats in a text variable.
#include "worksheet/commands/CommandSupport.h"
#include "worksheet/table/BXTableWindow.h"
#include "worksheet/table/NewWindows.h"

#include "app/application/ApplicationClipboards.h"
#include "app/application/HeadlessApplication.h"
#include "dialogs/attributes/MapCategoryToMarkerDialog.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/text/MarkerDefinitions.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/VariableDescription.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// The first selected selection column, or -1 without a column selection.
long FirstSelectedColumn(BXTableWindow* window)
{
    // The selections are numbered by sheet column, in which 0 is the object-name column, so
    // callers subtract 1 to get a variable index: column 3 is variable 2. A null list and an empty
    // one both give -1.
    long count = 0;
    std::unique_ptr<long[]> columns(window->CreateSortedListOfAllVariableSelections(&count));
    return columns && count > 0 ? columns[0] : -1;
}

// Null when there is no global application object; the caller then writes its column without
// recording an undo.
InternalClipboard* UndoStore()
{
    return TheGlobalApplicationClass ? TheApplicationClipboards()->GetUndoClipboard() : nullptr;
}

} // namespace

// The plain command is mode 1: group numbers written over the first selected column.
void BXTableWindow::DoWorkSheetMapMarkerGroupsToCategoryGroups()
{
    DoWorkSheetMapMarkerGroupsToCategoryGroupsFromDialog(1, 0);
}

// Modes 1 to 3 write group numbers and 4 to 6 marker texts; within each three the target is the
// selected, an inserted or an appended column. Mode 5, for instance, inserts a text column. The
// second argument is ignored.
void BXTableWindow::DoWorkSheetMapMarkerGroupsToCategoryGroupsFromDialog(int mode, long)
{
    if (mode < 1 || mode > 6 || !dataView) return;
    const bool groupNumbers = mode <= 3;
    const bool appended = mode == 3 || mode == 6;
    const bool inserted = mode == 2 || mode == 5;

    long target = -1;
    if (!appended) {
        if (!AreThereAnyVariableSelections() || IsVariableCellVariableSelected(0)) return;
        const long column = FirstSelectedColumn(this);
        if (column < 1) return;
        target = column - 1;
    }

    long groupCount = 0;
    std::unique_ptr<int32_t[]> groups;
    if (groupNumbers) {
        // Fetched before any column is inserted or appended, so a failure here leaves the sheet as
        // it was.
        groups.reset(dataView->GetUniqueGroupIdListFromCurrentObjectParameters(&groupCount));
        if (!groups) return;
    }

    char name[] = "GroupVa";
    const int typeNumber = groupNumbers ? kMenuNumber : kMenuText;
    if (inserted) {
        // The new column takes the place of the selected one, so it is the target.
        if (!ExecuteInsertColumns(-1, 1, name, typeNumber)) return;
    } else if (appended) {
        // Success of the append is judged by the variable count alone. Growing from 5 to 6 makes
        // the target 5, the last index; an unchanged count ends the command.
        const long before = dataView->GetTheNumberOfVariables();
        ExecuteAppendColumns(1, name, typeNumber);
        const long after = dataView->GetTheNumberOfVariables();
        if (after <= before) return;
        target = after - 1;
    }
    if (target < 0 || target >= dataView->GetTheNumberOfVariables()) return;

    const long objects = dataView->GetTheNumberOfObjects();
    if (InternalClipboard* undo = UndoStore()) {
        if (appended) {
            // A new column has nothing Undo could put back.
            undo->ClearStack();
        } else if (objects > 0) {
            // Bounds are inclusive and zero-based: 10 objects give rows 0 to 9 of the single
            // target column. The area has to be stored before the loop below overwrites it.
            longRect area = {0, static_cast<int32_t>(objects - 1), static_cast<int32_t>(target),
                             static_cast<int32_t>(target)};
            PutAreaOntoUndoClipboard(&area);
            undo->SetUndoObjectType(kUndoPastedArea);
        }
    }

    for (long o = objects - 1; o >= 0; --o) {
        if (groupNumbers) {
            // Group ids are shifted by one, so id 0 appears as 1 in the sheet. Objects beyond the
            // end of the group list keep the cell they have.
            if (o < groupCount) dataView->SetValue(o, target, static_cast<double>(groups[o]) + 1.0);
            continue;
        }
        ObjectParameters* record = dataView->GetObject(o);
        if (!record) continue;
        char text[256];
        FillInSymbolicRepresentationForMarker(record, text, sizeof text);
        dataView->SetTextValue(o, target, text);
    }
    if (groupNumbers)
        if (VariableDescription* description = GetVariableDescriptionForTableWindowCreateIfNotExist(target))
            description->SetNumericFormat(0, 0);

    TellTheUsersOfTheSheet(kSourceVariablesChanged, nullptr, 1);
    InvalidateDrawingArea();
    // The column holds new values, which the worksheet file has to keep.
    SetWindowHasUnsavedChanges(1);
}

void BXTableWindow::DoWorkSheetMapCategoryToMarker()
{
    // A dialog that is already recorded blocks a second one.
    if (!dataView || categoryToMarkerDialog) return;
    if (!AreThereAnyVariableSelections() || IsVariableCellVariableSelected(0)) return;
    const long column = FirstSelectedColumn(this);
    if (column < 1) return;

    ReleaseMarkerDrawingContext(this);
    char title[] = "Map From Data to Markers";
    auto* dialog =
        MadeWholeOrLogged(new (std::nothrow) MapCategoryToMarkerDialog(this, title, column - 1), "Mem Err mctm");
    // The member is set only for a dialog that was really made, so after a failed allocation the
    // command can be tried again.
    if (!dialog) return;
    categoryToMarkerDialog = dialog;
    dialog->ShowTheDialogAsSheet(this);
}

// Deactivates repeats rather than deleting them: rows and texts stay, and no flag is ever switched
// back on. With the object-name column selected, variable is -1, so no object changes, yet users
// are still notified and the window redrawn.
void BXTableWindow::RemoveLinksFromDuplicates()
{
    if (!dataView) return;
    const long column = FirstSelectedColumn(this);
    if (column < 0) return;
    const long variable = column - 1;
    if (variable >= 0) GetVariableDescriptionForTableWindowCreateIfNotExist(variable);

    const long objects = dataView->GetTheNumberOfObjects();
    bool changed = false;
    if (variable >= 0 && objects >= 2 &&
        dataView->GetVariableMenuIntegerTypeNumFromVariableList(variable) == kMenuText) {
        static const char kEmpty[] = "";
        std::vector<const char*> texts(static_cast<size_t>(objects));
        for (long o = 0; o < objects; ++o) {
            const char* text = dataView->GetPointerToTextValue(o, variable);
            // A missing text becomes an empty string, so the sort and strcmp always get a valid
            // pointer.
            texts[static_cast<size_t>(o)] = text ? text : kEmpty;
        }
        // Receives object indexes in text order. For the texts b, a, b it starts with 1, followed
        // by 0 and 2, and the later of those two is deactivated.
        std::vector<int32_t> order(static_cast<size_t>(objects));
        SortCharStringVectorIndexCaseSensitive(texts.data(), order.data(), static_cast<int32_t>(objects));
        // Within every run of equal texts only the object first in the sorted order stays
        // active.
        for (size_t k = 1; k < order.size(); ++k) {
            const char* text = texts[static_cast<size_t>(order[k])];
            // Sorting puts equal texts side by side, so comparing with the predecessor finds every
            // repeat. Case counts, and empty texts are never treated as duplicates.
            if (!*text || std::strcmp(text, texts[static_cast<size_t>(order[k - 1])]) != 0) continue;
            if (ObjectParameters* record = dataView->GetObject(order[k])) {
                ClearActiveFlag(record);
                changed = true;
            }
        }
    }
    TellTheUsersOfTheSheet(kSourceVariablesChanged, nullptr, 1);
    InvalidateDrawingArea();
    if (changed) SetWindowHasUnsavedChanges(1);
}
