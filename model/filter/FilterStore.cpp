/*
 * Keeps the application's regions, criterion lists and plot objects, and runs one criterion list
 * over a view's rows to set or clear their filtered-out bit. A run resolves the active criteria to
 * view positions, gathers the worksheet columns they need, then folds the criteria of a row into
 * one RowState that decides the bit. Criteria point at regions without owning them, so once a
 * region is removed, EnsureAllRegionsPointedToInConditionsArePresentDeleteIfNot has to run before
 * the criteria are used again. Regions read from a file pass through StoreNewRegions, which drops
 * those already held.
 */
#include "model/filter/FilterStore.h"

#include "app/application/ApplicationDates.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/blockfile/BlockFile.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dates/DateStrings.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/DipValuesAndCategories.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/filter/FilterCriteria.h"
#include "model/filter/GlobalPlotObject.h"
#include "numerics/polygon/PlainPolygon.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/SheetVariableObject.h"
#include "model/worksheet/VariableDescription.h"

#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

// The entry name of the next insertion: the list's size plus one.
std::string NextEntryName(SearchableBxNamedObjectList* list)
{
    return std::to_string((long long)list->Howmany() + 1);
}

SearchableBxNamedObjectList* NewList()
{
    // Failed allocation gives null instead of throwing; the callers test for it.
    return new (std::nothrow) SearchableBxNamedObjectList();
}

// Indexed by action - 1, so action 8 takes entry 7, " Test: Or Value != ". Users must check that
// the action is 1..12 first.
const char* const kValueActionTexts[12] = {
    " Test: Value == ",    " Test: Value != ",    " Test: Value > ",     " Test: Value < ",
    " Test: Value >= ",    " Test: Value <= ",    " Test: Or Value == ", " Test: Or Value != ",
    " Test: Or Value > ",  " Test: Or Value < ",  " Test: Or Value >= ", " Test: Or Value <= "};
// Indexed by action - kFilterIncludes: action 15 takes entry 2, " Test: Or Includes".
const char* const kRegionActionTexts[4] = {" Test: Includes", " Test: Excludes", " Test: Or Includes",
                                           " Test: Or Excludes"};

// The view's position of a variable name, or -1.
long VariableOfView(BXVirtualDataBase* view, const char* name)
{
    SearchableBxNamedObjectList* list = view->GetVariableList();
    // A criterion without a name therefore resolves to -1, the same as a variable the view lacks.
    if (!list || !name) return -1;
    return list->DoesItExistReturnAbsolutePosBinarySearch(name);
}

// The comparison value of a date, time or angle criterion, read by the variable's type.
double DateTextCriterionValue(BXVirtualDataBase* view, long variable, VariableDescription* description,
                              double rowValue, char* text, const FilterCriterium* criterion)
{
    const int type = view->GetVariableMenuIntegerTypeNumFromVariableList(variable);
    if (type == kMenuDate) {
        int selector = 0;
        if (description->IsDateNewDateTimeFormat(&selector)) {
            if (!TheGlobalApplicationClass) return UNDEFINED_VALUE;
            // The row's own value is handed over as the default pattern before the text is
            // translated, so the result may depend on the row. That is why the text is translated
            // for each row and not once per run.
            if (rowValue != UNDEFINED_VALUE) TheApplicationDates()->SetDefaultBitPattern(rowValue);
            TheApplicationDates()->SetNewTranslationParameters(
                selector, description->GetPointerToExtendedDateCustomFormatString());
            return TheApplicationDates()->TranslateToBitpattern(text);
        }
        return GetDFPRepresentationOfDateString(text);
    }
    if (type == kMenuTime) return GetDFPRepresentationOfTimeString(text);
    if (type == kMenuDipPlunge) return GetInternalDipValueFromString(text);
    return criterion->GetDFPValue();
}

// The outcome of one comparison for one row: filter out (AND part), or mark the OR group.
struct RowState {
    // Goes only from false to true within a row, so the order of the criteria does not matter. An
    // undefined value or an empty text sets it too, even for an OR criterion, and no passed OR
    // test can undo that.
    bool filteredOut = false;
    // Tells "no OR criterion applied" from "OR criteria applied and none passed"; only the second
    // filters the row out.
    bool orTested = false;
    bool orPassed = false;
};

// Actions 1..12 over a comparison: lt/eq/gt from the values, unordered when neither holds.
void ApplyComparison(int action, bool eq, bool gt, bool lt, bool unordered, RowState* s)
{
    // For v = 5 and k = 3 only gt holds, so ge is true and le false: action 6 (<=) filters the row
    // out and action 5 (>=) keeps it. An unordered pair, as with a NaN, is kept by actions 3 to 6
    // but filtered out by action 1, and among the OR actions it passes only action 8.
    const bool ge = gt || eq, le = lt || eq;
    switch (action) {
    case 1: if (!eq) s->filteredOut = true; break;
    case 2: if (eq) s->filteredOut = true; break;
    case 3: if (!unordered && !gt) s->filteredOut = true; break;
    case 4: if (!unordered && !lt) s->filteredOut = true; break;
    case 5: if (!unordered && !ge) s->filteredOut = true; break;
    case 6: if (!unordered && !le) s->filteredOut = true; break;
    case 7: s->orTested = true; if (eq) s->orPassed = true; break;
    case 8: s->orTested = true; if (!eq) s->orPassed = true; break;
    case 9: s->orTested = true; if (gt) s->orPassed = true; break;
    case 10: s->orTested = true; if (lt) s->orPassed = true; break;
    case 11: s->orTested = true; if (ge) s->orPassed = true; break;
    case 12: s->orTested = true; if (le) s->orPassed = true; break;
    default: break;
    }
}

// An active criterion with the view positions of its variables, looked up once per run
// rather than once per row: the criterion's variable, or a region's x and y variables
// (-1 where the view has no such variable).
struct ActiveCriterion {
    // Borrowed from the criterion list, which must not change while a run uses it.
    FilterCriterium* criterion;
    long variable;
    long x;
    long y;
};

// A region criterion whose region pointer is null keeps -1 in all three positions;
// ApplyRegionCriterion then ignores it.
ActiveCriterion ResolveCriterion(BXVirtualDataBase* view, FilterCriterium* c)
{
    ActiveCriterion a{c, -1, -1, -1};
    if (c->GetCriteriumType() != kCriteriumRegion) {
        // Every type but region comes this way, the undefined type included.
        a.variable = VariableOfView(view, c->GetPointerToname());
    } else if (RegionForFilter* region = c->GetPointerToRegion()) {
        a.x = VariableOfView(view, region->GetPointerToXVariable());
        a.y = VariableOfView(view, region->GetPointerToYVariable());
    }
    return a;
}

// The cells a run reads, found once per run: for each worksheet of the view (in the view's
// row order) the columns of the criteria's variables, so that a row's value is read from
// its column instead of through the view, which looks up the row's member and the
// variable's name in it for every cell. Rows of a database, and rows past the members,
// are read through the view as before. The rows are asked for in order.
// The name of the view's variable, as the view reads a cell by it (null for none).
const char* ViewVariableName(BXVirtualDataBase* view, long variable)
{
    SearchableBxNamedObjectList* list = view->GetVariableList();
    if (!list || variable < 0 || variable >= list->Howmany()) return nullptr;
    const char* name = list->GetPointerToTextAbsolutePos(static_cast<int32_t>(variable));
    // An empty name counts as none: its column stays null, and worksheet rows then read as
    // undefined.
    return name && *name ? name : nullptr;
}

// Holds borrowed pointers to the view, its sheets, their columns and the criteria's names, so an
// object serves one run and must not outlive a change to any of them. Reading moves the cursor
// `at`, so even a read changes its state.
class RowCells {
public:
    RowCells(BXVirtualDataBase* view, const std::vector<ActiveCriterion>& active)
        : view(view)
    {
        for (const ActiveCriterion& a : active) {
            if (a.criterion->GetCriteriumType() == kCriteriumRegion) {
                // A region needs number columns only; both coordinates are compared in default
                // units.
                Want(NumberKey(a.x), ViewVariableName(view, a.x));
                Want(NumberKey(a.y), ViewVariableName(view, a.y));
            } else {
                Want(NumberKey(a.variable), ViewVariableName(view, a.variable));
                // Texts are read by the criterion's own name, as the view reads them.
                Want(TextKey(a.variable), a.criterion->GetPointerToname());
            }
        }
        // Running row number of the view at which the next worksheet starts. Counted sheets of 100
        // and 50 rows get first = 0 and 100, and sheetRows ends as 150.
        long before = 0;
        int sheets = 0, databases = 0;
        view->GetNumberOfSheetsAndDatabases(&sheets, &databases);
        for (int i = 0; i < sheets; ++i) {
            // An uncounted sheet must not advance `before`, or the later sheets would be read at
            // shifted rows.
            if (!view->IsSheetCounted(i)) continue;
            BXDataSheet* sheet = view->GetDataSheet(i);
            Member m{sheet, before, sheet->GetNumObjects(), {}};
            // Pushes one entry for each wanted key, null included, so that columns[k] belongs to
            // wanted[k]. All Want calls must therefore come before this loop.
            for (const Wanted& w : wanted) m.columns.push_back(w.name ? sheet->GetVariableObject(w.name) : nullptr);
            before += m.rows;
            members.push_back(std::move(m));
        }
        sheetRows = before;
    }

    // Serves number and region criteria. A null column can mean two things, which InSheets tells
    // apart: the row's worksheet lacks the variable, giving undefined, or the row lies beyond the
    // worksheets and the view has to read it.
    double ValueInDefaultUnit(long row, long variable)
    {
        long local = 0;
        if (BXSheetVariableObject* c = Column(row, NumberKey(variable), &local))
            return c->GetDFPValueInDefaultUnit(static_cast<int32_t>(local));
        return InSheets(row) ? UNDEFINED_VALUE : view->GetValueInDefaultUnit(row, variable);
    }
    // Same path as ValueInDefaultUnit but without the default unit; used for date, time and angle
    // texts.
    double Value(long row, long variable)
    {
        long local = 0;
        if (BXSheetVariableObject* c = Column(row, NumberKey(variable), &local))
            return c->GetDFPValue(static_cast<int32_t>(local));
        return InSheets(row) ? UNDEFINED_VALUE : view->GetValue(row, variable);
    }
    // Returns null for a worksheet row whose sheet lacks the column, which ApplyVariableCriterion
    // treats like an empty text.
    const char* Text(long row, long variable, const char* name)
    {
        long local = 0;
        if (!name) return view->GetPointerToTextValue(row, name);
        if (BXSheetVariableObject* c = Column(row, TextKey(variable), &local))
            return c->GetPointerToTextValue(static_cast<int32_t>(local));
        return InSheets(row) ? nullptr : view->GetPointerToTextValue(row, name);
    }

private:
    struct Wanted {
        long key;
        const char* name;
    };
    struct Member {
        BXDataSheet* sheet;
        // View row number of the sheet's first row; a row's place in the sheet is row - first.
        long first;
        long rows;
        std::vector<BXSheetVariableObject*> columns;   // by the place in `wanted`
    };
    // A variable's number column and its text column (found by the criterion's name) apart;
    // -1 for a variable the view lacks, which is never read.
    static long NumberKey(long variable) { return variable < 0 ? -1 : 2 * variable; }
    // Variable 7 has number key 14 and text key 15, so the two kinds never collide.
    static long TextKey(long variable) { return variable < 0 ? -1 : 2 * variable + 1; }
    // Criteria on the same variable share one column; the name given first for a key is the one
    // looked up.
    void Want(long key, const char* name)
    {
        if (key < 0) return;
        for (const Wanted& w : wanted)
            if (w.key == key) return;
        wanted.push_back({key, name});
    }
    // sheetRows is one past the last worksheet row. Column relies on this test to keep its search
    // within `members`.
    bool InSheets(long row) const { return row >= 0 && row < sheetRows; }
    // The column of the row's worksheet for key, and the row's place in it; null for a row
    // outside the worksheets or a worksheet without that column.
    BXSheetVariableObject* Column(long row, long key, long* local)
    {
        if (key < 0 || !InSheets(row)) return nullptr;
        // `at` remembers the sheet of the previous row, so rows asked for in order rarely search;
        // a lower row starts again from the first sheet. The loop below needs no bound of its own,
        // because row < sheetRows means some member holds it, and sheets without rows are stepped
        // over. With sheets of 100 and 50 rows, row 120 stops at the second and gives local 20.
        if (at >= members.size() || row < members[at].first) at = 0;
        while (row >= members[at].first + members[at].rows) ++at;
        const Member& m = members[at];
        *local = row - m.first;
        // Finding the key does not promise a column: the entry is null where this sheet lacks the
        // variable.
        for (size_t k = 0; k < wanted.size(); ++k)
            if (wanted[k].key == key) return m.columns[k];
        return nullptr;
    }

    BXVirtualDataBase* view;
    std::vector<Wanted> wanted;
    std::vector<Member> members;
    long sheetRows = 0;
    size_t at = 0;
};

// Tests one row's point against the criterion's region. A criterion without a region has no effect
// on the row.
void ApplyRegionCriterion(RowCells& cells, long row, const ActiveCriterion& a, RowState* s)
{
    FilterCriterium* c = a.criterion;
    RegionForFilter* region = c->GetPointerToRegion();
    if (!region) return;
    const int action = c->GetFilterAction();
    const double x = cells.ValueInDefaultUnit(row, a.x);
    const double y = cells.ValueInDefaultUnit(row, a.y);
    // Must come before the action is looked at: IsInside gives 0 for an undefined coordinate, so
    // Excludes would otherwise keep the row. It applies to the OR actions as well. A worksheet row
    // also ends here when the view lacks one of the region's variables, unlike a variable
    // criterion, which is then ignored.
    if (x == UNDEFINED_VALUE || y == UNDEFINED_VALUE) {
        s->filteredOut = true;
        return;
    }
    switch (action) {
    case kFilterIncludes: if (!region->IsInside(x, y)) s->filteredOut = true; break;
    case kFilterExcludes: if (region->IsInside(x, y)) s->filteredOut = true; break;
    // orTested is set whatever the outcome, so that a failed test still counts when the OR group
    // is judged at the end of the row.
    case kFilterOrIncludes: s->orTested = true; if (region->IsInside(x, y)) s->orPassed = true; break;
    case kFilterOrExcludes: s->orTested = true; if (!region->IsInside(x, y)) s->orPassed = true; break;
    default: break;
    }
}

// Tests one row against a number, a date-like text or a plain text, and records the outcome in the
// row's state.
void ApplyVariableCriterion(BXVirtualDataBase* view, RowCells& cells, long row, const ActiveCriterion& a, RowState* s)
{
    FilterCriterium* c = a.criterion;
    const char* name = c->GetPointerToname();
    const long variable = a.variable;
    // A variable the view lacks leaves the row alone. An OR criterion does not even set orTested
    // here, so it cannot make the OR group fail by itself.
    if (variable < 0) return;
    const int action = c->GetFilterAction();
    const int valueType = c->GetValueType();
    if (valueType == kCriteriumValueNumber || valueType == kCriteriumValueDateText) {
        double v, k;
        if (valueType == kCriteriumValueNumber) {
            // The criterion's number is used as stored, so it has to be in the variable's default
            // unit, like the row's value.
            k = c->GetDFPValue();
            v = cells.ValueInDefaultUnit(row, variable);
        } else {
            char* text = c->GetPointerToTextValue();
            VariableDescription* description = view->GetVariableDescriptionForTableWindow(name);
            v = cells.Value(row, variable);
            // Without a text or a description there is nothing to compare with, and the row is
            // filtered out whatever the action.
            if (!text || !description) {
                s->filteredOut = true;
                return;
            }
            if (v == UNDEFINED_VALUE) {
                s->filteredOut = true;
                return;
            }
            k = DateTextCriterionValue(view, variable, description, v, text, c);
        }
        // The undefined value is an ordinary marker that would otherwise take part in > and < as
        // if it were data.
        if (v == UNDEFINED_VALUE) {
            s->filteredOut = true;
            return;
        }
        // Region actions 13 to 16 on a variable criterion have no effect, but a row with an
        // undefined value has already been filtered out above.
        if (action < 1 || action > 12) return;
        const bool eq = v == k, gt = v > k, lt = v < k;
        ApplyComparison(action, eq, gt, lt, !eq && !gt && !lt, s);
    } else if (valueType == kCriteriumValueText) {
        const char* r = cells.Text(row, variable, name);
        const char* t = c->GetPointerToTextValue();
        // An empty cell is filtered out under every action, so "!=" does not keep rows without a
        // text.
        if (!r || !t || !r[0] || !t[0]) {
            s->filteredOut = true;
            return;
        }
        if (action < 1 || action > 12) return;
        const int order = strcmpUpper(r, t);
        // Only the sign of the order counts. Texts always compare as less, equal or greater, so
        // unordered is false.
        ApplyComparison(action, order == 0, order > 0, order < 0, false, s);
    }
}

} // namespace

FilterStore::FilterStore(int* ok)
{
    regions = NewList();
    criterionLists = NewList();
    plotObjects = NewList();
    // ok is 1 only when all three lists were made. After a failure the lists that exist stay, and
    // the methods test the one they use for null.
    if (ok) *ok = regions && criterionLists && plotObjects;
}

FilterStore::~FilterStore()
{
    // Criteria go before the regions they point at. The lists hold untyped pointers, so each entry
    // is cast back to its own type and deleted before its list.
    if (criterionLists) {
        for (int32_t i = 0; i < criterionLists->Howmany(); ++i) {
            auto* list = static_cast<SearchableBxNamedObjectList*>(criterionLists->GetPointerToDataAbsolutePos(i));
            if (!list) continue;
            for (int32_t j = 0; j < list->Howmany(); ++j)
                delete static_cast<FilterCriterium*>(list->GetPointerToDataAbsolutePos(j));
            delete list;
        }
        delete criterionLists;
    }
    if (regions) {
        for (int32_t i = 0; i < regions->Howmany(); ++i)
            delete static_cast<RegionForFilter*>(regions->GetPointerToDataAbsolutePos(i));
        delete regions;
    }
    if (plotObjects) {
        // The objects still on the list are the application's to free.
        for (int32_t i = 0; i < plotObjects->Howmany(); ++i)
            delete static_cast<GlobalPlotObject*>(plotObjects->GetPointerToDataAbsolutePos(i));
        delete plotObjects;
    }
}

// On 1 the store owns the object and its destructor will delete it; on 0 the object remains the
// caller's.
int FilterStore::InsertNewGlobalPlotObjectInList(GlobalPlotObject* object)
{
    if (!plotObjects || !object) {
        SendCharMessage("@ gpo 1");
        return 0;
    }
    int ok = 0;
    plotObjects->Insert(NextEntryName(plotObjects).c_str(), object, &ok);
    if (!ok) {
        SendCharMessage("@ gpo 2");
        return 0;
    }
    return 1;
}

// ================= regions

int FilterStore::InsertNewRegionForFilter(RegionForFilter* region)
{
    if (!regions) {
        SendCharMessage("@ 23%%");
        return 0;
    }
    // As with plot objects, a region that could not be inserted is not deleted here and remains
    // the caller's.
    int ok = 0;
    regions->Insert(NextEntryName(regions).c_str(), region, &ok);
    if (!ok) {
        SendCharMessage("@ 49@");
        return 0;
    }
    return 1;
}

// Searches by the region's own name, since the list's entry names are just running numbers. The
// match is exact, case included, and the first of several equal names wins.
RegionForFilter* FilterStore::ResolveRegionNameToPointer(const char* name)
{
    if (!regions || !name) return nullptr;
    for (int32_t i = 0; i < regions->Howmany(); ++i) {
        auto* region = static_cast<RegionForFilter*>(regions->GetPointerToDataAbsolutePos(i));
        if (region && region->GetPointerToName() && std::strcmp(region->GetPointerToName(), name) == 0)
            return region;
    }
    return nullptr;
}

void FilterStore::DrawTheFilterIfVariablesMatch(GraphicsPort* port, const char* xName, const char* yName,
                                                const char* zName)
{
    if (!regions) return;
    for (int32_t i = 0; i < regions->Howmany(); ++i) {
        auto* region = static_cast<RegionForFilter*>(regions->GetPointerToDataAbsolutePos(i));
        // Each region decides by itself whether the chart shows its variables, so no choice is
        // made here.
        if (region) region->DrawTheFilterIfVariablesMatch(port, xName, yName, zName);
    }
}

int FilterStore::SaveRegionsIfVariablesPresentInThisList(BxFile_Handler* handler,
                                                        SearchableBxNamedObjectList* names)
{
    if (!handler) return 0;
    // The count is written ahead of the regions, so the choice has to be complete before anything
    // goes to the file.
    std::vector<RegionForFilter*> chosen;
    if (regions && names) {
        for (int32_t i = 0; i < regions->Howmany(); ++i) {
            auto* region = static_cast<RegionForFilter*>(regions->GetPointerToDataAbsolutePos(i));
            if (!region || !region->GetPolygon() || region->GetPolygon()->HowManyPoints() <= 0) continue;
            if (!region->GetPointerToXVariable() || !region->GetPointerToYVariable()) continue;
            // Both variables must be in the list; a region with only one of them is left out.
            if (names->DoesItExistReturnAbsolutePos(region->GetPointerToXVariable()) < 0
                || names->DoesItExistReturnAbsolutePos(region->GetPointerToYVariable()) < 0)
                continue;
            chosen.push_back(region);
        }
    }
    const int32_t n = (int32_t)chosen.size();
    // The block is written even for a count of 0, as when `names` is null, because
    // ReadRegionsAndStoreNew requires it to be there.
    if (!handler->writeStartOfBlock("Regions") || !handler->writeblock(nullptr, &n, kBlock_i_32, 1)) return 0;
    for (RegionForFilter* region : chosen)
        if (!region->SaveTheRegion(handler)) return 0;
    return handler->writeEndOfBlock("Regions");
}

int FilterStore::ReadRegionsAndStoreNew(BxFile_Handler* handler)
{
    if (!handler) return 0;
    int32_t n = 0;
    if (!handler->ReadEncapsulatorStartRequireMatch("Regions")
        || !handler->readblockrequirematch(nullptr, &n, kBlock_i_32, 1))
        return 0;
    std::vector<RegionForFilter*> read;
    // Kept apart from the result of storing: the return below calls StoreNewRegions first, so a
    // read failure gives 0 without skipping the store.
    int good = 1;
    // Nothing is allocated from n in advance, so a count larger than the file's content ends at
    // the first region that fails to read. A count of 0 or less reads none.
    for (int32_t k = 0; k < n && good; ++k) {
        int ok = 0;
        auto* region = new (std::nothrow) RegionForFilter(handler, &ok);
        if (!region || !ok) {
            delete region;
            good = 0;
            break;
        }
        read.push_back(region);
    }
    // What was read before a damaged region is kept, as it always was.
    return StoreNewRegions(&read) && good;
}

// Takes over every region in `read`: each ends up either in the list or deleted, and its entry is
// set to null, on failure too. Dropping a duplicate is not a failure and still returns 1.
int FilterStore::StoreNewRegions(std::vector<RegionForFilter*>* read)
{
    if (!read) return 0;
    if (!regions && !(regions = NewList())) {
        for (RegionForFilter*& region : *read) {
            delete region;
            region = nullptr;
        }
        return 0;
    }
    int good = 1;
    for (RegionForFilter*& entry : *read) {
        RegionForFilter* region = entry;
        entry = nullptr;
        if (!region) continue;
        // After a failure the remaining regions are only freed; those inserted before it stay in
        // the list.
        if (!good) {
            delete region;
            continue;
        }
        // Each region read is compared on its own with the whole list, so that a block
        // never brings a copy of a region already held.
        int identical = 0;
        for (int32_t i = 0; i < regions->Howmany() && !identical; ++i) {
            auto* held = static_cast<RegionForFilter*>(regions->GetPointerToDataAbsolutePos(i));
            if (!held) {
                SendCharMessage("@ uIIuu8::");
                good = 0;
                break;
            }
            // The comparison covers variables and points, not names, so a region with a new name
            // but an outline already held is dropped. Regions inserted earlier in this loop are
            // compared as well.
            identical = held->IsThisRegionIdentical(region);
        }
        if (!good || identical) {
            delete region;
            continue;
        }
        int ok = 0;
        regions->Insert(NextEntryName(regions).c_str(), region, &ok);
        if (!ok) {
            SendCharMessage("@ WWuu8::");
            delete region;
            good = 0;
        }
    }
    return good;
}

// ================= criterion lists

int FilterStore::GetNumberOfFilterCriteriaLists()
{
    return criterionLists ? criterionLists->Howmany() : 0;
}

SearchableBxNamedObjectList* FilterStore::GetPointerToFilterCriteriumnList(long index)
{
    // The range is checked while the index is still a long, so the cast to int32_t cannot turn a
    // large index into a valid one.
    if (!criterionLists || index < 0 || index >= criterionLists->Howmany()) return nullptr;
    return static_cast<SearchableBxNamedObjectList*>(criterionLists->GetPointerToDataAbsolutePos((int32_t)index));
}

SearchableBxNamedObjectList* FilterStore::GetPointerToFilterCriteriumnList(const char* name)
{
    // An unknown name gives index -1, which the index form answers with null.
    return GetPointerToFilterCriteriumnList(GetIndexOfFilterCriteriumnList(name));
}

char* FilterStore::GetPointerTonNameOfFilterCriteriumList(long index)
{
    if (!criterionLists || index < 0 || index >= criterionLists->Howmany()) return nullptr;
    return criterionLists->GetPointerToTextAbsolutePos((int32_t)index);
}

std::string FilterStore::KeptFilterName(const char* name)
{
    // Cuts the name to kKeptFilterNameSize bytes, terminator included; null becomes an empty name.
    // Creating and renaming both pass through here, so a list is always stored under the kept
    // form.
    char kept[kKeptFilterNameSize] = {};
    CopyTextWithinSize(kept, sizeof kept, name ? name : "");
    return kept;
}

int FilterStore::ChangeNameOfFilterCriteriumList(long index, const char* name)
{
    if (!criterionLists || !name || index < 0 || index >= criterionLists->Howmany()) return 0;
    return criterionLists->ChangeTextAbsolutePos((int32_t)index, KeptFilterName(name).c_str());
}

long FilterStore::GetIndexOfFilterCriteriumnList(const char* name)
{
    if (!criterionLists || !name) return -1;
    // The name is looked up as given, not shortened, so a name that was cut on storing has to be
    // passed in its kept form.
    return criterionLists->DoesItExistReturnAbsolutePos(name);
}

int FilterStore::CreateNewFilterCriteriumList(const char* name)
{
    if (!criterionLists || !name) return 0;
    SearchableBxNamedObjectList* list = NewList();
    if (!list) return 0;
    int ok = 0;
    criterionLists->Insert(KeptFilterName(name).c_str(), list, &ok);
    // The new list was not taken over, so it is freed here.
    if (!ok) {
        delete list;
        return 0;
    }
    return 1;
}

// On 1 the criterion belongs to the list; on 0, for a bad index or a failed insertion, it remains
// the caller's.
int FilterStore::InsertNewFilterCriteriumInListr(FilterCriterium* criterion, long index)
{
    SearchableBxNamedObjectList* list = GetPointerToFilterCriteriumnList(index);
    if (!list) return 0;
    int ok = 0;
    list->Insert(NextEntryName(list).c_str(), criterion, &ok);
    if (!ok) {
        SendCharMessage("@ 49zx@");
        return 0;
    }
    return 1;
}

void FilterStore::EnsureAllRegionsPointedToInConditionsArePresentDeleteIfNot()
{
    if (!criterionLists) return;
    for (int32_t i = 0; i < criterionLists->Howmany(); ++i) {
        auto* list = static_cast<SearchableBxNamedObjectList*>(criterionLists->GetPointerToDataAbsolutePos(i));
        if (!list) continue;
        // Runs from the end so that removing entry j does not disturb the places still to be
        // visited.
        for (int32_t j = list->Howmany() - 1; j >= 0; --j) {
            auto* criterion = static_cast<FilterCriterium*>(list->GetPointerToDataAbsolutePos(j));
            if (!criterion || criterion->GetCriteriumType() != kCriteriumRegion) continue;
            // The region may already be deleted, so its address is only compared with those on the
            // list and never followed. If the region list itself is missing, every region
            // criterion is removed.
            RegionForFilter* region = criterion->GetPointerToRegion();
            bool present = false;
            for (int32_t r = 0; regions && r < regions->Howmany() && !present; ++r)
                present = regions->GetPointerToDataAbsolutePos(r) == region;
            if (present) continue;
            // The criterion is freed and its entry removed together, leaving no entry that points
            // at a freed criterion.
            delete criterion;
            list->DeleteObjectAbsolutePos(j);
        }
    }
}

// Frees the list and its entry but not the criteria, which the caller must have dealt with before.
// Their pointers may be invalid by then, so none is read.
void FilterStore::DeleteFilterCriteriumnListAnyDataHasBeenDeletedAndIsInvalidPointers(long index)
{
    SearchableBxNamedObjectList* list = GetPointerToFilterCriteriumnList(index);
    if (!list) return;
    delete list;
    criterionLists->DeleteObjectAbsolutePos((int32_t)index);
}

// ================= running the filter

void FilterStore::ExecuteTheViewerFilter(int on, BXVirtualDataBase* view, const char* name)
{
    long index = GetIndexOfFilterCriteriumnList(name);
    // An unknown name runs as "off" and clears the bits, so no earlier filter stays in force.
    ExecuteTheViewerFilter(index < 0 ? 0 : on, view, index);
}

void FilterStore::ExecuteTheViewerFilter(int on, BXVirtualDataBase* view, long index)
{
    if (!view) return;
    SearchableBxNamedObjectList* list = on ? GetPointerToFilterCriteriumnList(index) : nullptr;
    // Off, no such list, or a list without criteria: no row is filtered out.
    if (!list || list->Howmany() == 0) {
        view->ClearFilteredOutBitForAllObjects();
        return;
    }
    long count = 0;
    // The array is this method's to free, but the records it points at are not.
    ObjectParameters** records = view->CreateListOfPointersToObjectParameters(&count);
    if (!records) {
        view->ClearFilteredOutBitForAllObjects();
        return;
    }
    // If no criterion is active this stays empty, and the loop below just clears every record's
    // bit.
    std::vector<ActiveCriterion> active;
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        auto* c = static_cast<FilterCriterium*>(list->GetPointerToDataAbsolutePos(i));
        if (c && c->IsFilterActive()) active.push_back(ResolveCriterion(view, c));
    }
    // Built after `active` is complete, because the columns it looks up come from those criteria.
    RowCells cells(view, active);
    int missingLogged = 0;
    for (long row = 0; row < count; ++row) {
        ObjectParameters* record = records[row];
        if (!record) {
            // A row without a record is skipped; the others still get this run's flags.
            if (!missingLogged) SendCharMessage("@#--(:");
            missingLogged = 1;
            continue;
        }
        // Starts the row afresh; without it a row filtered out by an earlier run would stay so.
        ClearFilteredOutBit(record);
        RowState state;
        for (const ActiveCriterion& a : active) {
            if (a.criterion->GetCriteriumType() == kCriteriumRegion)
                ApplyRegionCriterion(cells, row, a, &state);
            else
                ApplyVariableCriterion(view, cells, row, a, &state);
        }
        // The AND criteria must all hold, and at least one of the OR criteria, wherever they stand
        // in the list. With A joined by AND, and B and C by OR, a row that passes A and C but not
        // B is kept; one that passes only A is filtered out. A single OR criterion therefore acts
        // like an AND one.
        if (state.orTested && !state.orPassed) state.filteredOut = true;
        if (state.filteredOut) SetFilteredOutBitOn(record);
    }
    delete[] records;
}

// Describes each active criterion of the named list in one line of text. The caller frees each
// text and then the array with delete[]. Null with a count of 0 means an unknown list, no view, no
// active criterion or no memory.
char** FilterStore::CreateListOfAllTheActiveFilterCriteria(BXVirtualDataBase* view, const char* name,
                                                           long* count)
{
    if (count) *count = 0;
    SearchableBxNamedObjectList* list = GetPointerToFilterCriteriumnList(name);
    if (!list || !view) return nullptr;
    std::vector<std::string> texts;
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        auto* c = static_cast<FilterCriterium*>(list->GetPointerToDataAbsolutePos(i));
        if (!c || !c->IsFilterActive()) continue;
        std::string s = "FilterCriterium: ";
        const char* criterionName = c->GetPointerToname();
        if (criterionName) s += criterionName;
        const int action = c->GetFilterAction();
        if (c->GetCriteriumType() == kCriteriumRegion) {
            s += " Type: Region";
            RegionForFilter* region = c->GetPointerToRegion();
            if (region && region->GetPointerToXVariable() && region->GetPointerToYVariable()) {
                s += " X variable: ";
                s += region->GetPointerToXVariable();
                s += " Y variable: ";
                s += region->GetPointerToYVariable();
            }
            // The range test protects the index into the four region texts.
            if (region && action >= kFilterIncludes && action <= kFilterOrExcludes)
                s += kRegionActionTexts[action - kFilterIncludes];
        } else if (VariableOfView(view, criterionName) >= 0) {
            s += " Type: Variable";
            // Guards the index into the twelve value texts. Action 1 on variable "Name" with text
            // "abc" gives "FilterCriterium: Name Type: Variable Test: Value == abc".
            const bool valueAction = action >= 1 && action <= 12;
            const char* text = c->GetPointerToTextValue();
            if (c->GetValueType() == kCriteriumValueNumber && valueAction) {
                char number[256];
                // The application's number format is used only when the application object exists;
                // otherwise the plain conversion does the work.
                if (TheGlobalApplicationClass)
                    TheApplicationNumberFormat()->realtostr(number, sizeof number, c->GetDFPValue());
                else
                    realtostr(number, sizeof number, c->GetDFPValue());
                s += kValueActionTexts[action - 1];
                s += number;
            } else if ((c->GetValueType() == kCriteriumValueText || c->GetValueType() == kCriteriumValueDateText)
                       && text && text[0] && valueAction) {
                s += kValueActionTexts[action - 1];
                s += text;
            }
        }
        texts.push_back(std::move(s));
    }
    if (texts.empty()) return nullptr;
    char** out = new (std::nothrow) char*[texts.size()];
    if (!out) return nullptr;
    for (size_t i = 0; i < texts.size(); ++i) {
        out[i] = new (std::nothrow) char[texts[i].size() + 1];
        if (!out[i]) {
            // Frees the texts made so far, 0 to i - 1, so the caller never gets a partly filled
            // list.
            for (size_t j = 0; j < i; ++j) delete[] out[j];
            delete[] out;
            return nullptr;
        }
        std::memcpy(out[i], texts[i].c_str(), texts[i].size() + 1);
    }
    // Set only once every text is made, so every failing path leaves the count at 0.
    if (count) *count = (long)texts.size();
    return out;
}
