#pragma once
// The method drawer on the statistics palette's right edge: a pop-up of the category views
// ("All" grouped by category, or one category), the list of methods, and the check box
// that lets analyses create viewer pages. A method row selected makes the palette install
// that method; the selection cleared makes it remove the installed one. Keyboard moves of
// the selection install the method only once the keys have rested for half a second.
//
// Item ids of the list: a category row of the "All" view is 1,000,000 + the category
// index (0-33, alphabetical); a method row is its position in the shown list plus one; a
// method listed under a category that is not its primary one (only in "All") is
// 2,000,001 + its position in "All" + 100,000 x k, k counting such rows under that
// category. Decoding takes the position back; a category row decodes to no method.
#include "app/window/WindowBases.h"
#include "platform/controls/Controls.h"

#include <cstdint>

class SearchableBxNamedObjectList;

inline constexpr DataBrowserItemID kStatDrawerCategoryRow = 1000000;
inline constexpr DataBrowserItemID kStatDrawerSecondaryRow = 2000001;

class MethodStatDrawerWindow : public BaseDrawerWindow {
public:
    MethodStatDrawerWindow(int windowType, BaseWindow* palette, unsigned long edge);
    ~MethodStatDrawerWindow() override;

    void ProvideMethodsList(SearchableBxNamedObjectList* lists);
    // The table value of the pop-up's item, and the decoded selected row or -1; true when
    // a method is selected.
    bool FillIntTheCategoryAndMethodSelections(long* listValue, long* method);
    long GetNumberOfAvailableMethods();
    long GetTheNumberOfMethodsInCurrentCategory();
    void FillInThisMenuWithCategoryNames(MenuRef menu);
    int ShouldWeAutocreatePages();
    int IsMouseHoveringOverStatisticsPallette() override;
    void Idle() override;
    void NewHandleClick(ControlRef control) override;
    void HandleKeyDown(EventRecord&) override {}
    // The controls keep their distances from the drawer's edges.
    void RespondToLiveResize(EventRef) override { PlaceTheControls(); }
    // After the list handled a navigation key: the method goes at once, the new one comes
    // after half a second of rest (Idle).
    void SelectionMovedByKey();

    // The position in the shown list an id stands for; -1 for a category row.
    static long DecodeMethodRow(DataBrowserItemID id);

    OSStatus MyGetSetItemDataRealThing(DataBrowserItemID item, DataBrowserPropertyID property,
                                       DataBrowserItemDataRef data, Boolean setValue);
    Boolean MyItemComparisonRealThing(DataBrowserItemID one, DataBrowserItemID two, DataBrowserPropertyID property);
    void MyItemNotificationRealThing(DataBrowserItemID item, DataBrowserItemNotification message);

    ControlRef categoryPopUp = nullptr;
    ControlRef methodList = nullptr;
    ControlRef autoPagesCheckBox = nullptr;

private:
    void PlaceTheControls();
    SearchableBxNamedObjectList* ShownList();
    SearchableBxNamedObjectList* AllList();
    void FillTheAllView();
    void OpenCategoryRow(DataBrowserItemID row);
    long SelectedRowMinusOne();
    void ReportTheSelection();

    SearchableBxNamedObjectList* methodLists = nullptr;
    int menuToListTable[45] = {};
    int shownList = -1;
    long selectedRow = -1;
    bool insertPending = false;
    uint32_t lastKeyTicks = 0;
};
