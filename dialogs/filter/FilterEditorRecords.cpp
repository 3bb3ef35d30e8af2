/*
 * Carries out the edits behind a filter editor on the records of a FilterStore: naming, adding and
 * deleting filters, criteria and regions, translating between menu items and actions, and finding
 * list rows from typed keys. The functions keep no state of their own and address records by
 * position from 0, so a position holds only until the next deletion. Criteria are created here and
 * pass to the store's lists once inserted; the deleting functions free the records as well as
 * their list entries. Bad input is answered with 0, -1, false or null, and refused names also
 * beep.
 */
#include "dialogs/filter/FilterEditorRecords.h"

#include "app/window/BaseWindow.h"
#include "foundation/collections/NamedObjectList.h"
#include "model/filter/FilterCriteria.h"
#include "model/filter/FilterStore.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/System.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace filter_editor {

namespace {

// Indexed by action minus 1: actions 1 to 12 compare variables, 13 to 16 test regions.
const char* const kActionTexts[16] = {"  ==",     "  !=",     "  >",     "  <",       "  >=",        "  <=",
                                      "  Or ==",  "  Or !=",  "  Or >",  "  Or <",    "  Or >=",     "  Or <=",
                                      "Includes", "Excludes", "Or Includes", "Or Excludes"};

constexpr int kRegionActionOffset = 12;
constexpr size_t kTypeAheadMaximum = 63;
constexpr unsigned long kTypeAheadTicks = 40;

SearchableBxNamedObjectList* FilterList(FilterStore& store, long filter)
{
    return store.GetPointerToFilterCriteriumnList(filter);
}

// Positions sorted from the last down, each once, so that deleting keeps the rest valid.
void LastFirst(std::vector<long>& positions)
{
    // Sorting has to come first, because unique drops only neighbouring duplicates: {2, 5, 2}
    // becomes {5, 2, 2} and then {5, 2}.
    std::sort(positions.begin(), positions.end(), std::greater<long>());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
}

}   // namespace

const char* ActionText(int action) { return action >= 1 && action <= 16 ? kActionTexts[action - 1] : ""; }

int ActionFromMenuItem(int criterionType, int item)
{
    // The region menu has its own items 1 to 4, which are shifted past the variable actions: item
    // 2 becomes action 14, "Excludes". An item outside the menu gives 0, which is no action.
    if (criterionType == kCriteriumRegion) return item >= 1 && item <= 4 ? item + kRegionActionOffset : 0;
    return item >= 1 && item <= 12 ? item : 0;
}

// The inverse of ActionFromMenuItem. An action of the other criterion type gives 0: 14 is item 2
// for a region but no item for a variable.
int MenuItemOfAction(int criterionType, int action)
{
    if (criterionType == kCriteriumRegion)
        return action >= 13 && action <= 16 ? action - kRegionActionOffset : 0;
    return action >= 1 && action <= 12 ? action : 0;
}

short TestsMenuOf(int criterionType) { return criterionType == kCriteriumRegion ? kRegionTestsMenu : kVariableTestsMenu; }

std::string ProposeNewFilterName(FilterStore& store)
{
    for (long n = 1;; ++n) {
        std::string name = "Untitled_" + std::to_string(n);
        // A negative index means the name is free. The lowest free number wins, so with Untitled_1
        // and Untitled_3 present the proposal is Untitled_2.
        if (store.GetIndexOfFilterCriteriumnList(name.c_str()) < 0) return name;
    }
}

bool FilterNameIsTaken(FilterStore& store, const char* name, long except)
{
    const int count = store.GetNumberOfFilterCriteriaLists();
    SearchableBxNamedObjectList probe;
    int ok = 0;
    // The filter list's own comparison decides what counts as the same name.
    for (long i = 0; i < count; ++i) {
        // A filter being renamed is left out, so its own present name does not count as taken.
        if (i == except) continue;
        const char* other = store.GetPointerTonNameOfFilterCriteriumList(i);
        if (!other) continue;
        probe.Insert(other, &ok);
    }
    // A null name is reported as not taken, so callers have to reject null themselves.
    return name && probe.DoesItExistReturnAbsolutePos(name) >= 0;
}

long CreateFilter(FilterStore& store, const char* typed)
{
    // Two long names that differ only past what the store keeps would become one name.
    const std::string kept = FilterStore::KeptFilterName(typed);
    // The pointer refers to the text in kept, which must live as long as name is used. It stays
    // null for null input, so the test below refuses it.
    const char* name = typed ? kept.c_str() : nullptr;
    // Creation comes last in the chain, so the store is changed only after the name has passed the
    // other tests.
    if (!name || !name[0] || FilterNameIsTaken(store, name) || !store.CreateNewFilterCriteriumList(name)) {
        SysBeep(1);
        return -1;
    }
    // Takes the new filter to be the last one in the store.
    return store.GetNumberOfFilterCriteriaLists() - 1;
}

int RenameFilter(FilterStore& store, long filter, const char* typed, BaseWindow* parent)
{
    const std::string kept = FilterStore::KeptFilterName(typed);
    const char* name = typed ? kept.c_str() : nullptr;
    const char* old = store.GetPointerTonNameOfFilterCriteriumList(filter);
    if (!old || !name || !name[0] || FilterNameIsTaken(store, name, filter)) {
        SysBeep(1);
        return 0;
    }
    // The old name is copied before the change, because the pointer leads to the store's own text,
    // which the renaming may overwrite or free.
    const std::string oldName = old;
    if (!store.ChangeNameOfFilterCriteriumList(filter, name)) {
        SysBeep(1);
        return 0;
    }
    if (parent) {
        const long chart = parent->GetActiveChartPos();
        // The buffer starts zeroed and its last byte is cleared again after the call, so the
        // comparison always meets an end of string.
        char subscribed[256] = {};
        parent->GetNameOfFilterSubscribedByLiveChart(chart, subscribed);
        subscribed[sizeof subscribed - 1] = 0;
        // A chart refers to its filter by name, so the parent's active chart is given the new name
        // if it used the old one; otherwise its subscription would name a filter that is gone.
        if (subscribed[0] && oldName == subscribed) {
            std::string copy = name;
            parent->SetNameOfFilterSubscribedByLiveChart(chart, copy.data());
        }
    }
    return 1;
}

int RenameRegion(FilterStore& store, long region, const char* name)
{
    SearchableBxNamedObjectList* regions = store.GetPointerToRegionList();
    // Both ends of the range are tested before the position is narrowed to 32 bits.
    auto* record = regions && region >= 0 && region < regions->Howmany()
                       ? static_cast<RegionForFilter*>(regions->GetPointerToDataAbsolutePos((int32_t)region))
                       : nullptr;
    if (!record || !name || !name[0] || !record->ChangeName(name)) {
        SysBeep(1);
        return 0;
    }
    return 1;
}

int CriterionValueKindOfType(int menuType)
{
    if (menuType == kMenuDipPlunge || menuType == kMenuDate || menuType == kMenuTime) return 2;
    return menuType == kMenuText ? 0 : 1;
}

int AddVariableCriteria(FilterStore& store, long filter, const std::vector<std::pair<std::string, int>>& variables)
{
    if (!FilterList(store, filter)) return 0;
    int added = 0;
    for (const auto& [name, type] : variables) {
        auto* criterion = new FilterCriterium();
        // Until the insertion succeeds the criterion belongs to this function, so either failure
        // deletes it and goes on with the next variable. The returned count can therefore be lower
        // than the number asked for.
        if (!criterion->DefineCriteriumAsVariable(name.c_str(), CriterionValueKindOfType(type)) ||
            !store.InsertNewFilterCriteriumInListr(criterion, filter)) {
            delete criterion;
            continue;
        }
        // The list now owns the criterion, but the pointer still serves to set it up. It starts as
        // an inactive "equal" test.
        criterion->SetFilterAction(kFilterEqual);
        criterion->SetFilterActive(0);
        ++added;
    }
    return added;
}

int AddRegionCriteria(FilterStore& store, long filter, const std::vector<long>& regions)
{
    SearchableBxNamedObjectList* list = store.GetPointerToRegionList();
    if (!FilterList(store, filter) || !list) return 0;
    int added = 0;
    for (long position : regions) {
        if (position < 0 || position >= list->Howmany()) continue;
        auto* region = static_cast<RegionForFilter*>(list->GetPointerToDataAbsolutePos((int32_t)position));
        if (!region) continue;
        auto* criterion = new FilterCriterium();
        // The criterion refers to the region's record instead of copying it, which is why
        // DeleteRegions has to remove such criteria before it frees a region.
        criterion->DefineCriteriumAsregion(region);
        criterion->SetFilterActive(0);
        if (!store.InsertNewFilterCriteriumInListr(criterion, filter)) {
            delete criterion;
            continue;
        }
        ++added;
    }
    return added;
}

FilterCriterium* CriterionAt(FilterStore& store, long filter, long position)
{
    SearchableBxNamedObjectList* list = FilterList(store, filter);
    if (!list || position < 0 || position >= list->Howmany()) return nullptr;
    return static_cast<FilterCriterium*>(list->GetPointerToDataAbsolutePos((int32_t)position));
}

int SetCriterionValue(FilterCriterium* criterion, const char* text)
{
    // Only variable criteria hold a value to compare with; a region criterion is refused.
    if (!criterion || criterion->GetCriteriumType() != kCriteriumVariable) return 0;
    return criterion->SetTextValue(text);
}

void DeleteFilter(FilterStore& store, long filter)
{
    SearchableBxNamedObjectList* list = FilterList(store, filter);
    if (!list) return;
    // The records are freed while the list can still be walked. Afterwards its pointers are stale,
    // so the store must drop the list at once, with nothing reading it in between.
    for (int32_t i = 0; i < list->Howmany(); ++i) delete static_cast<FilterCriterium*>(list->GetPointerToDataAbsolutePos(i));
    store.DeleteFilterCriteriumnListAnyDataHasBeenDeletedAndIsInvalidPointers(filter);
}

void DeleteCriteria(FilterStore& store, long filter, std::vector<long> positions)
{
    SearchableBxNamedObjectList* list = FilterList(store, filter);
    if (!list) return;
    // The vector came by value, so sorting leaves the caller's order alone. For {1, 3}, position 3
    // goes first and 1 still names the same criterion; the other way round, 3 would have moved to
    // 2.
    LastFirst(positions);
    for (long position : positions) {
        if (position < 0 || position >= list->Howmany()) continue;
        delete static_cast<FilterCriterium*>(list->GetPointerToDataAbsolutePos((int32_t)position));
        list->DeleteObjectAbsolutePos((int32_t)position);
    }
}

bool DeleteRegions(FilterStore& store, std::vector<long> positions, long selectedFilter)
{
    SearchableBxNamedObjectList* regions = store.GetPointerToRegionList();
    if (!regions) return false;
    SearchableBxNamedObjectList* selected = FilterList(store, selectedFilter);
    // The count before the deletions is compared at the end, so the result tells whether the
    // selected filter lost criteria, not whether a region was deleted.
    const long before = selected ? selected->Howmany() : 0;
    LastFirst(positions);
    for (long position : positions) {
        if (position < 0 || position >= regions->Howmany()) continue;
        auto* region = static_cast<RegionForFilter*>(regions->GetPointerToDataAbsolutePos((int32_t)position));
        // The region leaves the list first, since the check that follows drops the criteria whose
        // region is no longer in it.
        regions->DeleteObjectAbsolutePos((int32_t)position);
        // Every filter loses the criteria that used the region, not only the selected one.
        store.EnsureAllRegionsPointedToInConditionsArePresentDeleteIfNot();
        // Freed last, because criteria may point to the record until the check has removed them.
        delete region;
    }
    return selected && selected->Howmany() != before;
}

const std::string& TypeAhead::Key(char c, unsigned long tick)
{
    // The flag keeps the first key from being measured against a time that no key set. The
    // unsigned difference stays right when the tick counter wraps.
    const bool quick = typed && tick - lastTick < kTypeAheadTicks;
    // Keys less than 40 ticks apart build one prefix: a at 100 and b at 130 give "ab", while c at
    // 170 starts again with "c". A key that finds 63 characters also starts anew.
    if (quick && !buffer.empty() && buffer.size() < kTypeAheadMaximum)
        buffer.push_back(c);
    else
        buffer.assign(1, c);
    typed = true;
    lastTick = tick;
    return buffer;
}

long FindByPrefix(const std::vector<std::string>& names, long selected, const std::string& prefix)
{
    const long n = static_cast<long>(names.size());
    if (prefix.empty() || n == 0) return -1;
    auto begins = [&](const std::string& name) {
        if (name.size() < prefix.size()) return false;
        // The casts matter because toupper is undefined for negative values, which a plain char
        // above 127 can be.
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::toupper((unsigned char)name[i]) != std::toupper((unsigned char)prefix[i])) return false;
        return true;
    };
    // The search begins after the selected row and wraps, reaching that row last. With 3 names and
    // row 2 selected it tries 0, 1, 2, so repeating a letter steps through its matches.
    const long start = selected >= 0 && selected < n ? selected + 1 : 0;
    for (long k = 0; k < n; ++k) {
        const long i = (start + k) % n;
        if (begins(names[static_cast<size_t>(i)])) return i;
    }
    return -1;
}

}   // namespace filter_editor
