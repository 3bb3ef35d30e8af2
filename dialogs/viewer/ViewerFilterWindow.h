#pragma once
// The filter editor: a sheet over the window that opens it (a viewer, a worksheet, the
// database window or the data manipulator) in which the application's named filters and
// regions are kept, each filter built from criteria on variables or regions, and the
// parent's active chart told which filter it follows and whether it is active.
//
// Items: 1 Done; 3 the filter is active for the chart; 7 add the selected regions; 8 add
// the selected variables; 9 draw the matching regions; 10 a worksheet of the filtered data;
// 12 see-through; 13 new filter; 20 keep objects with missing values. The lists follow the
// resource's 20 items: 21 variables, 22 regions, 23 the selected filter's criteria, 24
// filters (one selection at most). There is no Cancel: changes stay made.
#include "dialogs/common/AttributeDialogBase.h"
#include "dialogs/filter/FilterEditorRecords.h"
#include "platform/appearance/Appearance.h"

#include <string>

class BXVirtualDataBase;
class FilterStore;

class ViewerFilterWindow : public AttributeDialogBase {
public:
    ViewerFilterWindow(BaseWindow* parent, char* title);
    ~ViewerFilterWindow() override;
    // Hides item 3 when first is non-zero and item 9 when second is.
    virtual void MakeItemsInvisible(int first, int second);

    void EnableDisableAsRequired();
    void CreateNewFilterCriteriumListInWindow();
    // Item 10: a new worksheet of the selected variables over the objects the selected filter
    // lets through (box 20 keeps objects with missing values).
    void BuildNewWorkSheetFromFiltered();
    void DeleteSelectedItemsIfInConditionOrRegionList(ControlRef list);
    // The name dialog over a region's or a filter's name (the lists' double click): an
    // empty name, or a filter name another filter has, is refused with a beep.
    void RenameRegionName(long position);
    void RenameFilterName(long position);
    void DoClearCommand() override;
    void HandleKeyDown(EventRecord& event) override;
    void AdjustMenus() override;

    // ---- for callers and tests
    enum List { kVariables = 0, kRegions = 1, kCriteria = 2, kFilters = 3 };
    ControlRef GetList(int which) const { return which >= 0 && which < 4 ? lists[which] : nullptr; }
    // The selected filter's position in the application's filter list, or -1.
    long GetSelectedFilter();
    // The Test and Value cells' texts of a criterion row (zero-based) of the selected filter.
    std::string CriterionCellText(long row, DataBrowserPropertyID property);

    // List callbacks: the editor from the control's reference value; none, nothing.
    static OSStatus MyGetSetItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                     DataBrowserItemDataRef data, Boolean set);
    static Boolean MyItemComparison(ControlRef browser, DataBrowserItemID one, DataBrowserItemID two,
                                    DataBrowserPropertyID property);
    static void MyItemNotification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message);

    // The Test cells: a pop-up button drawn by the editor; a click offers the criterion's tests.
    static void myCustomDrawProcedure(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                      DataBrowserItemState state, const Rect* cell, SInt16 depth, Boolean colour);
    static Boolean myCustomHitTestProcedure(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                            const Rect* cell, const Rect* mouse);
    static DataBrowserTrackingResult myCustomTrackingProcedure(ControlRef browser, DataBrowserItemID item,
                                                               DataBrowserPropertyID property, const Rect* cell,
                                                               Point start, EventModifiers modifiers);
    static void MyPopupButtonTextProcedure(const Rect* bounds, ThemeButtonKind kind, const ThemeButtonDrawInfo* info,
                                           URefCon userData, SInt16 depth, Boolean colour);

protected:
    int ApplyItemHit(short item) override;

private:
    OSStatus ItemDataRealThing(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                               DataBrowserItemDataRef data, Boolean set);
    bool BuildTheLists();
    // The application-modal name dialog over the editor; true with the typed name after OK.
    bool AskForAName(const char* title, const std::string& initial, std::string* name);
    void RefillList(int which);
    void RefillCriteria();
    std::vector<long> Selected(int which);
    void SelectFilter(long position);
    void TellTheParentWhenActive(long criterionRow);
    // Tells the parent the filter's criteria changed, as the active switch (item 3) does.
    void ReportTheActiveSwitch();
    void TypeAheadInTheVariables(char key);
    void DrawTheTestButton(const Rect& cell, bool pressed);

    BXVirtualDataBase* view = nullptr;
    FilterStore* store = nullptr;
    long chart = -1;
    short itemCount = 20;
    ControlRef lists[4] = {};
    filter_editor::TypeAhead typeAhead;
    MenuRef variableTests = nullptr, regionTests = nullptr;   // menus 3003 and 3005, ours
    long drawnCriterion = -1;                                 // the row whose Test cell is drawn
};
