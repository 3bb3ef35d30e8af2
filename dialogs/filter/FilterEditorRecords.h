#pragma once
// What the filter editor does to the application's filters, regions and criteria, kept
// apart from its window so that every rule can be run over a plain filter store: the
// names of new filters, the criteria that variables and regions give, the Test column's
// actions and menus, renaming, deleting, and the variables list's type-ahead.
//
// Filters are addressed by their position in the store's filter list, criteria and
// regions by their position in their own lists (the lists keep insertion order).
#include <string>
#include <vector>

class BaseWindow;
class FilterCriterium;
class FilterStore;
class RegionForFilter;

namespace filter_editor {

// The Test column's text of an action, blanks included; empty outside 1 to 16.
const char* ActionText(int action);
// The action that item n of the criterion's operator menu gives (3003 for criteria on
// variables: n; 3005 for criteria on regions: n + 12), or 0 when n is not an item of it.
int ActionFromMenuItem(int criterionType, int item);
// The menu item that shows the criterion's current action (0 when none does).
int MenuItemOfAction(int criterionType, int action);
// The operator menu a criterion's Test cell offers.
inline constexpr short kVariableTestsMenu = 3003;
inline constexpr short kRegionTestsMenu = 3005;
short TestsMenuOf(int criterionType);

// "Untitled_" followed by the smallest number from 1 up that no filter is named.
std::string ProposeNewFilterName(FilterStore& store);
// Whether a filter other than the one at `except` (-1: none) has the name, compared as
// the filter list compares names.
bool FilterNameIsTaken(FilterStore& store, const char* name, long except = -1);
// Appends an empty filter of that name; its position, or -1 (with a beep) when the name
// is empty or taken, or the filter cannot be made.
long CreateFilter(FilterStore& store, const char* name);
// Renames the filter; an empty or taken name is refused with a beep (0). When the
// parent's active chart subscribed to the old name it follows the rename; other charts
// keep the old name.
int RenameFilter(FilterStore& store, long filter, const char* name, BaseWindow* parent);
// Renames a region; an empty name is refused with a beep (0).
int RenameRegion(FilterStore& store, long region, const char* name);

// The value kind a variable of the menu type gives its criterion: 2 date-like (Dip/Plunge,
// Date, Time), 0 text (Text), 1 number (every other type).
int CriterionValueKindOfType(int menuType);
// Appends to the filter one inactive "  ==" criterion per variable (name, menu type).
// The number appended.
int AddVariableCriteria(FilterStore& store, long filter,
                        const std::vector<std::pair<std::string, int>>& variables);
// Appends to the filter one inactive "Includes" criterion per region position.
int AddRegionCriteria(FilterStore& store, long filter, const std::vector<long>& regions);

// The criterion at a position of the filter, or null.
FilterCriterium* CriterionAt(FilterStore& store, long filter, long position);
// A typed value for a criterion on a variable: an empty text is refused, a number
// criterion keeps its value unless the text is a number. 1 when stored.
int SetCriterionValue(FilterCriterium* criterion, const char* text);

// Destroys the filter's criteria, then the filter.
void DeleteFilter(FilterStore& store, long filter);
// Destroys the criteria at the positions of the filter.
void DeleteCriteria(FilterStore& store, long filter, std::vector<long> positions);
// Destroys the regions at the positions and every criterion, in any filter, that used
// one of them. Whether a criterion of `selectedFilter` was removed.
bool DeleteRegions(FilterStore& store, std::vector<long> positions, long selectedFilter);

// The variables list's type-ahead: keys closer than 40 ticks extend the buffer (at most
// 63 characters), a later key starts it again.
class TypeAhead {
public:
    // Takes a key typed at the tick; the buffer to search for.
    const std::string& Key(char c, unsigned long tick);
    const std::string& Buffer() const { return buffer; }

private:
    std::string buffer;
    unsigned long lastTick = 0;
    bool typed = false;
};
// The first name, searching behind `selected` (-1: from the start) to the end and then
// from the start up to `selected`, that begins with the prefix, letters compared without
// regard to case; -1 when none does.
long FindByPrefix(const std::vector<std::string>& names, long selected, const std::string& prefix);

}   // namespace filter_editor
