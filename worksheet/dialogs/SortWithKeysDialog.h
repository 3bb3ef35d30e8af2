#pragma once
// Sorting the worksheet's rows by several keys: the object names and the variables, each
// ascending or descending. The list shows "<Object Name>" (entry 0) and every variable
// (entry k for variable k - 1); the selected rows, from top to bottom, are the keys in their
// order of priority, which the user changes by dragging rows. Each row's direction is chosen
// in its "Sort Order" pop-up cell and stays with its entry when rows move.
#include "worksheet/dialogs/reorder/ReorderableListDialog.h"

#include <memory>
#include <vector>

inline constexpr short kSortWithKeysDialogID = 502;
inline constexpr short kSortOrderMenuID = 800;   // 1 ascending, 2 descending
inline constexpr DataBrowserPropertyID kSortOrderColumn = 'SiWo';

class SortWithKeysDialog : public ReorderableListDialog {
public:
    SortWithKeysDialog(BaseWindow* parent, char* title);
    ~SortWithKeysDialog() override;
    // Builds the dialog's own names over the variables' names (not kept), the directions
    // (all ascending) and the list; 0 for no variables, a second call, a list step failing
    // or menu 800 missing.
    int ProvidePointerToTheSearchListToReorderOnlyAPointerList(SearchableBxNamedObjectList* list);
    // The keys (0 object names, k variable k - 1) and directions (1 ascending, 2 descending)
    // of the selected rows from top to bottom, in two new arrays the caller deletes
    // (delete[]); 0, with nulls and count 0, when nothing is selected.
    int CreateKeySortDefinitions(long** keys, long* count, char** directions);
    // Item 3, "Compare texts case-sensitively": 1 when on (at the start), else 0.
    int GetCompareTextsCaseSensitively();
    // The direction of the entry, 0 for no such entry.
    int GetDirectionOfEntry(long entry);
    void HandleItemHit(short item) override;
    void LayOutForSize(int width, int height) override;

    // The sort-order cells: a pop-up button showing the entry's direction, whose click pops
    // up menu 800 at the cell. The dialog comes from the list's reference.
    static void myCustomDrawProcedure(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                      DataBrowserItemState state, const Rect* cell, SInt16 depth, Boolean colour);
    static Boolean myCustomHitTestProcedure(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                            const Rect* cell, const Rect* mouse);
    static DataBrowserTrackingResult myCustomTrackingProcedure(ControlRef browser, DataBrowserItemID item,
                                                               DataBrowserPropertyID property, const Rect* cell,
                                                               Point start, EventModifiers modifiers);
    // The button's label: the direction of the entry last drawn, in the small system font.
    static void MyPopupButtonTextProcedure(const Rect* bounds, ThemeButtonKind kind, const ThemeButtonDrawInfo* info,
                                           URefCon dialog, SInt16 depth, Boolean colour);

protected:
    // Item 3 is the check box, handed on like every item.
    bool ReverseIsForwarded() override { return true; }

private:
    void DrawTheSortOrderButton(const Rect& cell, int bottomOffset, bool pressed);
    long EntryOfItem(DataBrowserItemID item);

    std::unique_ptr<SearchableBxNamedObjectList> keyNames;
    std::vector<char> directions;
    MenuRef sortOrderMenu = nullptr;
    long drawnEntry = -1;
};
