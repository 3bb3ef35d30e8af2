// The three list dialogs: the reorder dialog over an opener's names, and the merge and
// recalculation-order dialogs over selected columns.
#include "worksheet/dialogs/MergeColumnsDialog.h"
#include "worksheet/dialogs/RecalculateColumnsDialog.h"
#include "worksheet/dialogs/ReorderColumnsOrRowsDialog.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "model/view/DataView.h"
#include "platform/controls/Controls.h"
#include "platform/windows/ResizeLimits.h"
#include "platform/windows/Windows.h"

#include <cstdint>
#include <new>

namespace {

// Item numbers that all three dialogs share. The base class relies on 3 being the reverse button.
constexpr short kReorderOKItem = 1, kCancelItem = 2, kReverseItem = 3;
// Type numbers as the entries carry them: the first decides whether the text options of a merge
// are enabled, the second which columns the recalculation list keeps.
constexpr int kTextType = 15, kFormulaType = 17;

int WindowWidth(WindowRef window)
{
    Rect r;
    GetWindowPortBounds(window, &r);
    return r.right - r.left;
}

int WindowHeight(WindowRef window)
{
    Rect r;
    GetWindowPortBounds(window, &r);
    return r.bottom - r.top;
}

} // namespace

// ---- the reorder dialog -----------------------------------------------------------------------

namespace {
// The list is not in the dialog's own items; it is inserted after item 6 and so becomes item 7.
constexpr short kReorderHeadingItem = 4, kReorderNoteItem = 5, kReorderSliderItem = 6, kReorderListAfter = 6;
}

ReorderColumnsOrRowsDialog::ReorderColumnsOrRowsDialog(BaseWindow* parent, char* title)
    : ReorderableListDialog(kReorderDialogID, parent, title, kReorderListAfter, kReorderSliderItem, Point{200, 360})
{
    if (dialogRecord) InstallHeadingPane(kReorderHeadingItem);
}

ReorderColumnsOrRowsDialog::~ReorderColumnsOrRowsDialog() = default;

// Works once per dialog: with a list already in place it returns 0. `shown` stays the caller's and
// is only read. The names are copied first, and the copy becomes the backup only after the list
// was built, so a failure leaves no backup behind.
int ReorderColumnsOrRowsDialog::ProvidePointerToTheSearchListToReorderOnlyAPointerList(SearchableBxNamedObjectList* shown)
{
    if (!shown || list || !dialogRecord) return 0;
    auto copy = std::make_unique<SearchableBxNamedObjectList>();
    int ok = 1;
    for (int32_t k = 0; k < shown->Howmany() && ok; ++k) copy->Insert(shown->GetPointerToTextAbsolutePos(k), &ok);
    if (!ok) return 0;
    // The heading is placed and sized before its bottom is read, as the list hangs 8 below it. In
    // a window 500 wide and 400 high with the heading ending at 60, the list gets top 68, left 9,
    // bottom 337 and right 493, which agrees with the sizes in LayOutForSize.
    const int w = WindowWidth(platformWindow), h = WindowHeight(platformWindow);
    Rect heading = ItemBounds(kReorderHeadingItem);
    PlaceItem(kReorderHeadingItem, 9, heading.top);
    SizeItem(kReorderHeadingItem, w - 16, heading.bottom - heading.top);
    heading = ItemBounds(kReorderHeadingItem);
    const Rect bounds = {static_cast<int16_t>(heading.bottom + 8), 9, static_cast<int16_t>(h - 63), static_cast<int16_t>(w - 7)};
    if (!BuildTheList(shown, bounds, {{kReorderNameColumn, "Drag and Drop to Reorder", 210, 520, 10}}, 8)) return 0;
    backup = std::move(copy);
    return 1;
}

// Only kind 5 changes the dialog: the reverse button gets another title and 70 more in width, so
// the smallest window width goes from 360 to 400 to make room. Other kinds are just remembered.
void ReorderColumnsOrRowsDialog::SetTypeToBeReordered(int kind)
{
    reorderKind = kind;
    if (kind != 5 || !dialogRecord) return;
    if (ControlRef reverse = UDialogUtils::GetItemControlHandle(dialogRecord, kReverseItem)) {
        SetControlTitleWithCFString(reverse, CFSTR("Delete History"));
        Rect r;
        GetControlBounds(reverse, &r);
        SizeControl(reverse, r.right - r.left + 70, r.bottom - r.top);
    }
    const Point minimum = {200, 400};
    SetWindowResizeLimits(platformWindow, &minimum, nullptr);
}

// Swaps the rows for a new set of names and starts again from the unchanged order. The backup is
// left as it was, so it still holds the names of the first list.
void ReorderColumnsOrRowsDialog::ReInsertSearchList(SearchableBxNamedObjectList* shown)
{
    if (!list || !shown) return;
    RemoveDataBrowserItems(list, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
    ShowTheNames(shown);
    const int32_t n = shown->Howmany();
    // Names and order must both be in place before the rows are added, because ListCellText looks
    // up each row through them.
    order.assign(static_cast<size_t>(n > 0 ? n : 0), 0);
    std::vector<DataBrowserItemID> ids(order.size());
    for (int32_t k = 0; k < n; ++k) {
        order[static_cast<size_t>(k)] = k;
        // Row IDs start at 1, since 0 is kDataBrowserNoItem.
        ids[static_cast<size_t>(k)] = static_cast<DataBrowserItemID>(k + 1);
    }
    if (n > 0) AddDataBrowserItems(list, kDataBrowserNoItem, static_cast<ItemCount>(n), ids.data(), kDataBrowserItemNoProperty);
}

// The caller must delete what it gets. A second call returns null, as does a call before a list
// was built.
SearchableBxNamedObjectList* ReorderColumnsOrRowsDialog::GetOriginalBackupGiveUpOwnership()
{
    return backup.release();
}

void ReorderColumnsOrRowsDialog::LayOutForSize(int w, int h)
{
    // Tested before the first move, so a missing item leaves the whole layout untouched and not
    // half shifted.
    if (!HasItems({kCancelItem, kReorderOKItem, kReverseItem, kReorderNoteItem, kReorderSliderItem, listItem})) return;
    PlaceItem(kCancelItem, w - 158, h - 40);
    PlaceItem(kReorderOKItem, w - 68, h - 40);
    PlaceItem(kReverseItem, 12, h - 54);
    PlaceItem(kReorderNoteItem, 12, h - 25);
    PlaceItem(kReorderSliderItem, 127, h - 33);
    const Rect listBounds = ItemBounds(listItem);
    SizeItem(listItem, w - 16, h - listBounds.top - 63);
    const Rect heading = ItemBounds(kReorderHeadingItem);
    SizeItem(kReorderHeadingItem, w - 16, heading.bottom - heading.top);
}

// ---- lists over columns -----------------------------------------------------------------------

ColumnListDialog::~ColumnListDialog() = default;

// `entry` is a position in ownedNames, as stored in `order`, not a row on screen. The type number
// is kept in the data pointer itself, so that pointer must never be followed or freed.
int ColumnListDialog::TypeOfEntry(int32_t entry)
{
    SearchableBxNamedObjectList* all = ownedNames.get();
    return all ? static_cast<int>(reinterpret_cast<intptr_t>(all->GetPointerToDataAbsolutePos(entry))) : 0;
}

std::string ColumnListDialog::ColumnText(DataBrowserPropertyID property, int32_t entry)
{
    if (property != kReorderTypeColumn) return {};
    char text[64] = {};
    GetVariableMainTypeTextFromPositionInMenuList(TypeOfEntry(entry), text);
    return text;
}

// Both arguments belong to the dialog from the first two lines on, so every early return deletes
// them as well. `variables` must come from new[]; it may be null, and then no column indices are
// kept. A null `keep` keeps all entries.
int ColumnListDialog::TakeTheColumns(SearchableBxNamedObjectList* given, long* variables, bool (*keep)(int type),
                                     const char* nameTitle, int top, int bottomMargin, int fontKind)
{
    std::unique_ptr<SearchableBxNamedObjectList> taken(given);
    std::unique_ptr<long[]> indices(variables);
    if (!given || list || !dialogRecord) return 0;
    const int32_t n = given->Howmany();
    // Entries that are not kept go, and their column indices with them.
    std::vector<long> kept;
    std::vector<bool> keepEntry(static_cast<size_t>(n > 0 ? n : 0), true);
    // With types 15, 17, 17, indices 4, 6, 9 and only 17 kept, `kept` becomes 6, 9. Names and
    // indices have to lose the same entries, because `order` later addresses both by the same
    // position.
    for (int32_t k = 0; k < n; ++k) {
        const int type = static_cast<int>(reinterpret_cast<intptr_t>(given->GetPointerToDataAbsolutePos(k)));
        keepEntry[static_cast<size_t>(k)] = !keep || keep(type);
        if (keepEntry[static_cast<size_t>(k)] && indices) kept.push_back(indices[static_cast<size_t>(k)]);
    }
    // Runs from the end, so that a deletion doesn't shift the positions still to be checked.
    for (int32_t k = n - 1; k >= 0; --k)
        if (!keepEntry[static_cast<size_t>(k)]) given->DeleteObjectAbsolutePos(k);
    // Set before the list is built, as the texts of the type column are read through ownedNames.
    ownedNames = std::move(taken);
    columns = kept;
    const int w = WindowWidth(platformWindow), h = WindowHeight(platformWindow);
    const Rect bounds = {static_cast<int16_t>(top), 9, static_cast<int16_t>(h - bottomMargin), static_cast<int16_t>(w - 7)};
    if (!BuildTheList(ownedNames.get(), bounds,
                      {{kReorderNameColumn, nameTitle, 180, 520, 10}, {kReorderTypeColumn, "Type", 60, 120, 0}}, fontKind)) {
        ownedNames.reset();
        return 0;
    }
    return 1;
}

// Rebuilt from the current order on each call, so the pointer holds only until the next call or
// the end of the dialog. With columns 4, 6, 9 and the order 2, 0, 1 the result is 9, 4, 6. An
// empty result gives null and a count of 0.
long* ColumnListDialog::GetPointerToListTheDialogOwnForVarInVirtCoordinates(long* count)
{
    orderedColumns.clear();
    for (int32_t entry : order)
        if (entry >= 0 && static_cast<size_t>(entry) < columns.size()) orderedColumns.push_back(columns[static_cast<size_t>(entry)]);
    if (count) *count = static_cast<long>(orderedColumns.size());
    return orderedColumns.empty() ? nullptr : orderedColumns.data();
}

// ---- merge ------------------------------------------------------------------------------------

namespace {
// The list becomes item 11. Item 8 is used for the place where the list begins.
constexpr short kMergeHeadingItem = 4, kMergeNameItem = 6, kMergeModeItem = 7, kMergeListTopItem = 8,
                kMergeGlyphsLabel = 9, kMergeGlyphsItem = 10, kMergeListAfter = 10;
}

MergeColumnsDialog::MergeColumnsDialog(BaseWindow* parent, char* title)
    : ColumnListDialog(kMergeColumnsDialogID, parent, title, kMergeListAfter, 0, Point{300, 340})
{
    if (dialogRecord) InstallHeadingPane(kMergeHeadingItem);
}

MergeColumnsDialog::~MergeColumnsDialog() = default;

int MergeColumnsDialog::ProvidePointerToTheSearchListWhichDialogShoulddelete(SearchableBxNamedObjectList* given,
                                                                             long* variables)
{
    const int top = dialogRecord ? ItemBounds(kMergeListTopItem).bottom : 0;
    if (!TakeTheColumns(given, variables, nullptr, "Drag and Drop to Reorder the Priority", top, 45, 1)) return 0;
    // Read from `order`, which TakeTheColumns has just filled. An empty list counts as not all
    // text, so the options stay disabled for it.
    bool allText = !order.empty();
    for (int32_t entry : order) allText = allText && TypeOfEntry(entry) == kTextType;
    // Switched off before it may be disabled; a box left on could not be unticked, and
    // HowShouldWeMerge would go on returning 2.
    UDialogUtils::SetItemValue(dialogRecord, kMergeModeItem, 0);
    for (short item : {kMergeModeItem, kMergeGlyphsLabel, kMergeGlyphsItem}) EnableItem(item, allText);
    return 1;
}

// Reads the field anew on each call. The pointer leads into a member, so it must not be freed and
// its text changes with the next call.
char* MergeColumnsDialog::GetPointerToNewVariableName()
{
    newName = ItemText(kMergeNameItem);
    return newName.data();
}

char* MergeColumnsDialog::GetPointerToMergeGlyphs()
{
    glyphs = ItemText(kMergeGlyphsItem);
    return glyphs.data();
}

int MergeColumnsDialog::HowShouldWeMerge()
{
    return ItemIsOn(kMergeModeItem) ? 2 : 1;
}

void MergeColumnsDialog::HandleItemHit(short item)
{
    // After the toggle the hit still goes on to the base class at the end.
    if (item == kMergeModeItem && dialogRecord) UDialogUtils::ToggleCheckBox(dialogRecord, kMergeModeItem);
    if (item == kReorderOKItem && !order.empty()) {
        // Columns of different types would merge nothing while the worksheet is marked
        // changed: refuse them here.
        const int first = TypeOfEntry(order[0]);
        for (int32_t entry : order)
            if (TypeOfEntry(entry) != first) {
                AlertTheUserWithThisMessage("Columns of different types cannot be merged.", "Choose columns of one type.");
                return;
            }
    }
    ReorderableListDialog::HandleItemHit(item);
}

void MergeColumnsDialog::LayOutForSize(int w, int h)
{
    if (!PlaceItem(kCancelItem, w - 164, h - 30)) return;
    PlaceItem(kReorderOKItem, w - 74, h - 30);
    PlaceItem(kReverseItem, 12, h - 30);
    const Rect listBounds = ItemBounds(listItem);
    // The 45 left free below the list is the bottom margin given to TakeTheColumns; the two must
    // change together, or the list jumps at the first resize.
    SizeItem(listItem, w - 16, h - listBounds.top - 45);
    const Rect heading = ItemBounds(kMergeHeadingItem);
    SizeItem(kMergeHeadingItem, w - 16, heading.bottom - heading.top);
}

// ---- recalculation order ----------------------------------------------------------------------

namespace {
constexpr short kRecalculateHeadingItem = 4, kRecalculateListAfter = 4;
}

RecalculateColumnsDialog::RecalculateColumnsDialog(BaseWindow* parent, char* title)
    : ColumnListDialog(kRecalculateColumnsDialogID, parent, title, kRecalculateListAfter, 0, Point{300, 300})
{
    if (dialogRecord) InstallHeadingPane(kRecalculateHeadingItem);
}

RecalculateColumnsDialog::~RecalculateColumnsDialog() = default;

// Columns of other types are dropped from the list together with their indices, so the parent gets
// back formula columns only.
int RecalculateColumnsDialog::ProvidePointerToTheSearchListWhichDialogShoulddelete(SearchableBxNamedObjectList* given,
                                                                                   long* variables)
{
    const int top = dialogRecord ? ItemBounds(kRecalculateHeadingItem).bottom + 8 : 0;
    return TakeTheColumns(given, variables, [](int type) { return type == kFormulaType; },
                          "Drag and Drop to Define Calculation Order", top, 63, 8);
}

void RecalculateColumnsDialog::HandleItemHit(short item)
{
    if (item == kReorderOKItem) {
        // The parent recalculates now; its progress reports fill this sheet's heading.
        RunTheLongOperation([&] {
            // Goes past ReorderableListDialog on purpose of nothing lost: that class treats only
            // item 3 in a special way.
            BaseDialog::HandleItemHit(item);
            return 0;
        });
        return;
    }
    ReorderableListDialog::HandleItemHit(item);
}

void RecalculateColumnsDialog::LayOutForSize(int w, int h)
{
    const Rect ok = ItemBounds(kReorderOKItem), cancel = ItemBounds(kCancelItem);
    // Placed from the right edge by the buttons' real widths: in a window 400 wide, an OK button
    // of 70 starts at 318 and a cancel button of 80 at 226.
    const int okLeft = w - 12 - (ok.right - ok.left);
    if (!PlaceItem(kReorderOKItem, okLeft, h - 32)) return;
    PlaceItem(kCancelItem, okLeft - 12 - (cancel.right - cancel.left), h - 32);
    PlaceItem(kReverseItem, 12, h - 32);
    const Rect listBounds = ItemBounds(listItem);
    SizeItem(listItem, w - 16, h - listBounds.top - 63);
    const Rect heading = ItemBounds(kRecalculateHeadingItem);
    SizeItem(kRecalculateHeadingItem, w - 16, heading.bottom - heading.top);
}
