// A new worksheet of the objects selected in the chart just drawn: one row per selected
// object (a chart that draws an object several times, as a matrix scatter does per cell,
// still gives it one row), with every variable of the chart's data view as a column.
// Coordinates and formulas arrive as plain numbers, dates keep their format.
#include "viewer/core/ViewerDrawingLoop.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/CoreText.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/VariableDescription.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr int kNumberType = 1, kWorksheetFromSelectionDateType = 12, kWorksheetFromSelectionTextType = 15, kFormulaType = 17;

// Types 3 to 6 and formulas (17) become plain number columns: 5 and 17 both give 1, while 12 and
// 15 come back unchanged. The copying loop still goes by the source type, not by this result.
int TypeInTheNewSheet(int type)
{
    return (type >= 3 && type <= 6) || type == kFormulaType ? kNumberType : type;
}

} // namespace

// Nothing is opened until the hit list has been cut down to at least one row, so the early returns
// leave no window behind. A hit list built here stays in window.hitList after the call.
void ViewerDrawingLoop::CreateNewWorksheetForAllSelectedNotXZoomAndNotFiltered()
{
    BXVirtualDataBase* view = chart.dataView;
    // An empty list has to go, pointer included: the block below builds a list only when the
    // pointer is null.
    if (window.hitList && window.hitList->HowMany() == 0) {
        delete window.hitList;
        window.hitList = nullptr;
    }
    if (!window.hitList) {
        if (!view) return;
        ObjectParameters** objects = nullptr;
        int32_t* rows = nullptr;
        long count = 0;
        char filter[kFilterNameSize];
        CopyTextWithinSize(filter, sizeof filter, mirrors.filterName);
        view->BuilObjectAndArrayIndexlistForVisibleData(&objects, &rows, &count, mirrors.filterActive, filter,
                                                        chart.xZoomAllowed);
        if (count > 0 && objects && rows) {
            int32_t room = static_cast<int32_t>(count);
            // If the allocation fails the pointer is null, the filling loop does not start, and
            // the return comes only after both index arrays are freed.
            window.hitList = new (std::nothrow) ShortXYVectorWithDataPointer(&room);
            for (long j = 0; window.hitList && j < count; ++j)
                if (!window.hitList->AddNewPair(-32000, -32000, static_cast<int32_t>(j), rows[j], objects[j]))
                    SendCharMessage("c not ad pr tt2");
        }
        delete[] objects;
        delete[] rows;
        if (!window.hitList) return;
    }
    ShortXYVectorWithDataPointer* hits = window.hitList;
    // The list hands out its data untyped and insists on coordinates, which are dropped here. The
    // result may be null, so callers test it.
    auto objectOf = [hits](int32_t i) {
        int16_t x = 0, y = 0;
        return static_cast<ObjectParameters*>(hits->GetXAndYAndData(i, &x, &y));
    };
    const int32_t m = hits->HowMany();
    const long v = view ? view->GetTheNumberOfVariables() : 0;
    // A missing view counts as zero variables, so this return also guards the unchecked uses of
    // view further down.
    if (m == 0 || v <= 0) return;

    // One entry per data-view row: the first of each run of equal rows, in hit-list order.
    std::vector<int32_t> rowOf(static_cast<size_t>(m)), order(static_cast<size_t>(m));
    for (int32_t i = 0; i < m; ++i) rowOf[i] = hits->GetObjectIndex(i), order[i] = i;
    // Only order is to be rearranged; rowOf must stay indexed by hit, because the next loop reads
    // it through order.
    SortlongVectorIndex(rowOf.data(), order.data(), m);
    std::vector<uint8_t> keep(static_cast<size_t>(m), 0);
    // Sorting has brought equal rows together, so a hit is marked where the row differs from its
    // neighbour's. Rows 7, 3, 7 sort to 3, 7, 7, and one hit is marked for each of 3 and 7.
    for (int32_t k = 0; k < m; ++k)
        if (k == 0 || rowOf[order[k]] != rowOf[order[k - 1]]) keep[order[k]] = 1;
    std::vector<int32_t> kept;
    // Walking the hits by i instead of through order puts the sheet's rows in hit-list order. A
    // hit without an object is kept; one with an object must be selected, which matters when the
    // list was filled from all visible data.
    for (int32_t i = 0; i < m; ++i) {
        if (!keep[i]) continue;
        ObjectParameters* object = objectOf(i);
        if (object && !IsSelected(object)) continue;
        kept.push_back(i);
    }
    if (kept.empty()) return;
    const long k = static_cast<long>(kept.size());

    // Making the sheet and drawing in it can change the current port, so both ways out from here
    // set this one again.
    GrafPtr previous = nullptr;
    GetPort(&previous);
    char name[ApplicationCommands::kNewUserNameSize] = "WS From Selections";
    if (TheGlobalApplicationClass) TheApplicationNamesAndClicks()->GetNewSheetNameUseName(name, sizeof name);
    int status = 0;
    // The sheet counts as made only if the constructor also sets status, which starts at 0.
    auto* sheet = new (std::nothrow) BXTableWindow(name, &status);
    if (!sheet || !status) {
        delete sheet;
        SetPort(previous);
        return;
    }
    if (GetBaseWindowPort()) SetPort(GetBaseWindowPort());
    sheet->EnsureSufficientCellDimensionDef(k, v);
    BXVirtualDataBase* target = sheet->GetVirtualDataBase();
    // Columns are appended in view order, so that c means the same variable in the view and in the
    // sheet when the values are copied.
    for (long c = 0; c < v; ++c) {
        const int type = view->GetVariableMenuIntegerTypeNumFromVariableList(c);
        sheet->ExecuteAppendColumns(1, view->GetPointerToVariableName(c), TypeInTheNewSheet(type));
        VariableDescription* description = view->GetVariableDescriptionForTableWindow(c);
        if (type == kWorksheetFromSelectionDateType && description && target) {
            int selector = 1;
            char* custom = nullptr;
            int extended = 0;
            if (description->IsDateNewDateTimeFormat(&selector)) {
                extended = 1;
                custom = description->GetPointerToExtendedDateCustomFormatString();
            } else {
                // The failed query may have written to selector, so the default is put back.
                selector = 1;
            }
            // The values are copied as stored, and the format says what a stored date means
            // (system seconds or the extended form): the new column takes the source's.
            if (target->TryToChangeVariableTypeWithoutAsking(c, kWorksheetFromSelectionDateType, extended, selector,
                                                             custom))
                sheet->ChangeTheMainVariableTypeCopy(c, description->GetVariableMainType(), extended, selector, custom);
        }
    }
    // Sheet row r belongs to hit kept[r]; the values and object parameters below rely on the same
    // pairing.
    for (long r = 0; r < k; ++r) sheet->ExecuteAppendRows(1, view->GetPointerToObjectName(hits->GetObjectIndex(kept[r])));
    if (target) {
        for (long c = 0; c < v; ++c) {
            const int type = view->GetVariableMenuIntegerTypeNumFromVariableList(c);
            for (long r = 0; r < k; ++r) {
                const long row = hits->GetObjectIndex(kept[r]);
                if (type == kWorksheetFromSelectionTextType) {
                    // A null text leaves the cell as the new row made it.
                    if (const char* text = view->GetPointerToTextValue(row, c)) target->SetTextValue(r, c, text);
                } else if (type == kNumberType || type == kFormulaType) {
                    // Numbers and formulas are read in the default unit. The last branch takes the
                    // other types, dates and types 3 to 6 among them, through GetValue.
                    target->SetValue(r, c, view->GetValueInDefaultUnit(row, c));
                } else {
                    target->SetValue(r, c, view->GetValue(row, c));
                }
            }
        }
        for (long r = 0; r < k; ++r) {
            // The parameters go into the object the new row already has; a row lacking either
            // object is skipped.
            ObjectParameters* object = objectOf(kept[r]);
            ObjectParameters* copy = target->GetObject(r);
            if (object && copy) CopyFirstToSecondWithoutTouchingSelectionFlags(object, copy);
        }
    }
    long width = 0, height = 0;
    if (sheet->CalculateMinimumSpreadsheetSize(&width, &height))
        sheet->Resize(static_cast<short>(width), static_cast<short>(height));
    SetPort(previous);
}
