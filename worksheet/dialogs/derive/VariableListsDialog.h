#pragma once
// The variable lists that the split, stack and cross-interpolation dialogs share: each a
// list of the data view's variables, one row per variable in the worksheet's order. A row
// reads "  7: Depth" (the item id, which is the variable's position plus 1, padded to three
// characters, then the name without its style tokens) beside the variable's type. A list
// may admit only text variables or none: the others are dimmed and cannot be selected.
//
// The variable list and its data view are borrowed from the parent and never freed. The
// lists only show values; a change of selection is seen at the next click or key.
#include "worksheet/dialogs/frame/DialogFrame.h"

#include <string>
#include <vector>

class BXVirtualDataBase;
class SearchableBxNamedObjectList;

class VariableListsDialog : public DialogFrame {
public:
    enum class Admits { kEveryVariable, kNoTextVariables, kOnlyTextVariables };
    static bool IsAdmitted(Admits admits, int type);

    ~VariableListsDialog() override;
    void AdjustMenus() override;
    // Only the last list built scrolls, while it has the focus and the pointer is inside.
    void HandleMouseWheelAxisY(int a, int b, int c, int d, int delta) override;
    void Resize(short width, short height) override;
    void RespondToLiveResize(EventRef event) override;

    // The type number the entry carries (a number when it carries none).
    int TypeOfVariable(long position);

protected:
    struct ListSpec {
        Rect bounds;
        const char* title;
        DataBrowserPropertyID nameColumn, typeColumn;
        bool several;        // several selections (drag selection, the Command key toggles)
        Admits admits;        // the variables it admits; the others dimmed, unselectable
        bool typeColumnFirst; // the type column is added before the items
    };
    // `slider`: the translucency slider's item, 0 for none; `minimum`: the smallest
    // content size (h width, v height).
    VariableListsDialog(short dialogID, BaseWindow* parent, const char* title, const char* heading, short headingPane,
                        short slider, Point minimum);
    // Builds the list and inserts it after the item `after`; null when a call fails (the
    // list is then neither kept nor inserted).
    ControlRef BuildVariableList(const ListSpec& spec, short after);
    // The three lists of the split and cross-interpolation dialogs, placed by their layout
    // marks up to OK's right edge: the first below item 4 down to item 3, the second below 3
    // down to 6, the last below 6 down to 8 above 7; inserted after `after` in turn, the last
    // taking the keyboard focus. The specs give the rest. False when a list cannot be made
    // (those made so far stay).
    bool BuildListsBetweenTheMarks(ListSpec specs[3], short after, ControlRef* made[3]);
    // Keeps the borrowed list and view; 0 when the list is null or the lists exist already.
    int TakeTheVariables(SearchableBxNamedObjectList* list, BXVirtualDataBase* data);
    // The position of the first selected variable, -1 for none.
    static int FirstSelectedPosition(ControlRef list);
    static bool HasSelection(ControlRef list) { return FirstSelectedPosition(list) >= 0; }
    // All selected positions, ascending, in a new array (delete[]); null with count 0 for none.
    static int* SelectedPositions(ControlRef list, long* count);
    // Selects the variable alone and scrolls it into view.
    static void SelectAndReveal(ControlRef list, long position);
    bool ListCellText(ControlRef list, DataBrowserItemID item, DataBrowserPropertyID property,
                      std::string* text) override;
    bool ListRowAdmitted(ControlRef list, DataBrowserItemID item) override;
    // The activation these dialogs share: active, port, arrow cursor, the event to the
    // Dialog Manager; unlike other dialogs they do not track the mouse's moves.
    void ActivateWithoutMouseTracking(EventRecord& event);
    // Places the items for a content size: Cancel at (width - 158, height - 40), OK at
    // (width - 68, height - 40), the bottom-left item (when set) at (9, height - 40), and
    // the heading items (when set) across the widest list; the lists keep their size.
    void LayOutForSize(int width, int height);
    // Set by dialogs whose bottom row has an item at its left and whose heading follows a list.
    short bottomLeftItem = 0;
    std::vector<short> headingItems;
    ControlRef headingList = nullptr;
    bool IsAnyOn(short first, short last);

    SearchableBxNamedObjectList* names = nullptr;
    BXVirtualDataBase* view = nullptr;
    std::vector<std::pair<ControlRef, ListSpec>> lists;
    short sliderItem;
    Point minimumSize;

private:
    const ListSpec* SpecOf(ControlRef list);
};
