// The sort-with-keys dialog: the reorderable list over the object names and the variables,
// with a pop-up cell per row for the direction of each key.
#include "worksheet/dialogs/SortWithKeysDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/platform/DrawingUtilities.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <memory>

namespace {

// Builds sort keys from the selected rows of a reorderable list: the rows' order from top to
// bottom is the order of the keys, and a second column holds a direction for each entry. The list
// is filled once, and that step also installs the custom-cell callbacks and loads the direction
// menu. The callbacks are static and reach the dialog through the list's reference. Drawing,
// clicking and reading the result all turn an item id into an entry through the order; directions
// are stored by entry, so a direction travels with its key when rows move.
constexpr short kSortWithKeysDialogOKItem = 1, kSortWithKeysDialogCancelItem = 2, kCaseItem = 3, kSortHeadingItem = 4, kNoteItem = 5, kListAfter = 5;
constexpr char kAscending = 1, kDescending = 2;

// The cell callbacks receive just the control, so its reference has to hold the dialog. The cast
// is unchecked: these callbacks may be installed on no list but one made by this dialog.
SortWithKeysDialog* SortWithKeysDialogDialogOfList(ControlRef browser)
{
    return browser ? reinterpret_cast<SortWithKeysDialog*>(GetControlReference(browser)) : nullptr;
}

int WindowSize(WindowRef window, bool width)
{
    Rect r;
    GetWindowPortBounds(window, &r);
    return width ? r.right - r.left : r.bottom - r.top;
}

} // namespace

// Point is {v, h}, so the smallest content size is 480 wide and 350 high. The 0 before it says
// that this dialog has no translucency slider.
SortWithKeysDialog::SortWithKeysDialog(BaseWindow* parent, char* title)
    : ReorderableListDialog(kSortWithKeysDialogID, parent, title, kListAfter, 0, Point{350, 480})
{
    // Without a dialog record there are no items to set up; the fill method checks the same field
    // and answers 0.
    if (!dialogRecord) return;
    InstallHeadingPane(kSortHeadingItem);
    UDialogUtils::SetItemValue(dialogRecord, kCaseItem, 1);
}

SortWithKeysDialog::~SortWithKeysDialog()
{
    // The menu exists only if filling got as far as loading it. It leaves the menu list only when
    // its id still finds this very menu, so another menu inserted under the same id stays; the
    // dialog's own menu is disposed of either way.
    if (sortOrderMenu) {
        if (GetMenuHandle(kSortOrderMenuID) == sortOrderMenu) DeleteMenu(kSortOrderMenuID);
        DisposeMenu(sortOrderMenu);
    }
}

// Works once: a list already in place makes a further call answer 0, and so does a null argument
// or a missing dialog record.
int SortWithKeysDialog::ProvidePointerToTheSearchListToReorderOnlyAPointerList(SearchableBxNamedObjectList* variables)
{
    if (!variables || list || !dialogRecord) return 0;
    auto own = std::make_unique<SearchableBxNamedObjectList>();
    int ok = 1;
    // The object name takes entry 0, so variable k becomes entry k + 1: with Depth and Age the
    // entries are 0 <Object Name>, 1 Depth, 2 Age. The keys handed out later use this numbering.
    own->Insert("<Object Name>", &ok);
    for (int32_t k = 0; k < variables->Howmany() && ok; ++k) own->Insert(variables->GetPointerToTextAbsolutePos(k), &ok);
    if (!ok) return 0;
    const int w = WindowSize(platformWindow, true), h = WindowSize(platformWindow, false);
    const Rect heading = ItemBounds(kSortHeadingItem);
    // Rect is {top, left, bottom, right}. The list is w - 16 wide and ends 63 above the window's
    // bottom, the same figures LayOutForSize uses, so the first layout and later ones agree.
    const Rect bounds = {static_cast<int16_t>(heading.bottom + 8), 9, static_cast<int16_t>(h - 63),
                         static_cast<int16_t>(w - 7)};
    // The custom type is what makes the list call the draw, hit-test and tracking callbacks for
    // this column.
    ListColumn sortOrder = {kSortOrderColumn, "Sort Order", 120, 120, 0, kDataBrowserCustomType, true, true};
    if (!BuildTheList(own.get(), bounds,
                      {{kReorderNameColumn, "Define Sort Key Order and Select Key Variables", 210, 520, 10}, sortOrder},
                      8))
        return 0;
    keyNames = std::move(own);
    // Indexed by entry, not by row, so a drop or a reverse needs no change here. Every key starts
    // ascending.
    directions.assign(static_cast<size_t>(keyNames->Howmany()), kAscending);
    // The name column takes what the sort-order column leaves, within its limits.
    const int nameWidth = std::clamp(bounds.right - bounds.left - 120 - 18, 210, 520);
    // In a window 480 wide the list is 464 wide and the name column gets 464 - 120 - 18 = 326;
    // from a list width of 658 on it stays at 520.
    SetDataBrowserTableViewNamedColumnWidth(list, kReorderNameColumn, static_cast<UInt16>(nameWidth));
    DataBrowserCustomCallbacks custom;
    InitDataBrowserCustomCallbacks(&custom);
    custom.u.v1.drawItemCallback = myCustomDrawProcedure;
    custom.u.v1.hitTestCallback = myCustomHitTestProcedure;
    custom.u.v1.trackingCallback = myCustomTrackingProcedure;
    if (SetDataBrowserCustomCallbacks(list, &custom) != noErr) return 0;
    sortOrderMenu = GetMenu(kSortOrderMenuID);
    if (!sortOrderMenu) return 0;
    // The pop-up menu has to be in the menu list to be tracked; this position puts it there
    // without a title in the menu bar.
    InsertMenu(sortOrderMenu, kInsertHierarchicalMenu);
    SetMenuFont(sortOrderMenu, 0, 11);
    return 1;
}

// Item ids count rows from 1. With the order {2, 0, 1}, item 1 gives entry 2; item 0 and ids past
// the last row give -1.
long SortWithKeysDialog::EntryOfItem(DataBrowserItemID item)
{
    return item >= 1 && item <= order.size() ? order[item - 1] : -1;
}

// 0 means no such entry, -1 from EntryOfItem included; the text and tracking callbacks stop on it.
int SortWithKeysDialog::GetDirectionOfEntry(long entry)
{
    return entry >= 0 && static_cast<size_t>(entry) < directions.size() ? directions[static_cast<size_t>(entry)] : 0;
}

int SortWithKeysDialog::GetCompareTextsCaseSensitively() { return ItemIsOn(kCaseItem); }

// On success the caller owns both arrays, made with new[]; entry k of one belongs to entry k of
// the other. An empty selection answers 0.
int SortWithKeysDialog::CreateKeySortDefinitions(long** keys, long* count, char** keyDirections)
{
    // Cleared before any check, so a caller that gets 0 finds null and zero in whatever outputs it
    // passed.
    if (keys) *keys = nullptr;
    if (count) *count = 0;
    if (keyDirections) *keyDirections = nullptr;
    if (!list || !keys || !count || !keyDirections) return 0;
    int32_t n = 0;
    std::unique_ptr<int32_t[]> rows(GetSelectionList(list, &n));
    if (!rows || n <= 0) return 0;
    // Row order decides key priority. With the order {2, 0, 1} and rows 0 and 2 selected, the keys
    // are {2, 1}.
    std::sort(rows.get(), rows.get() + n);
    auto madeKeys = std::make_unique<long[]>(static_cast<size_t>(n));
    auto madeDirections = std::make_unique<char[]>(static_cast<size_t>(n));
    long made = 0;
    for (int32_t k = 0; k < n; ++k) {
        const long entry = EntryOfItem(static_cast<DataBrowserItemID>(rows[k] + 1));
        // A skipped row leaves no gap, because made counts the keys written and not the rows read.
        if (entry < 0) continue;
        madeKeys[static_cast<size_t>(made)] = entry;
        madeDirections[static_cast<size_t>(made)] = static_cast<char>(GetDirectionOfEntry(entry));
        ++made;
    }
    if (made == 0) return 0;
    *keys = madeKeys.release();
    *keyDirections = madeDirections.release();
    *count = made;
    return 1;
}

void SortWithKeysDialog::HandleItemHit(short item)
{
    // The box is flipped before the base class handles the hit, so whatever that leads to already
    // reads the new value.
    if (item == kCaseItem && dialogRecord) UDialogUtils::ToggleCheckBox(dialogRecord, kCaseItem);
    ReorderableListDialog::HandleItemHit(item);
}

void SortWithKeysDialog::LayOutForSize(int w, int h)
{
    // Checked before anything moves, so a missing item leaves the layout as it was and not half
    // changed.
    if (!HasItems({kSortWithKeysDialogCancelItem, kSortWithKeysDialogOKItem, kCaseItem, kNoteItem, listItem})) return;
    PlaceItem(kSortWithKeysDialogCancelItem, w - 158, h - 40);
    PlaceItem(kSortWithKeysDialogOKItem, w - 68, h - 40);
    PlaceItem(kCaseItem, 12, h - 54);
    // Needs the check box in its new place first, since the note starts 12 to the right of it.
    PlaceItem(kNoteItem, ItemBounds(kCaseItem).right + 12, h - 54);   // level with the check box
    const Rect listBounds = ItemBounds(listItem);
    // The top stays and the bottom lands at h - 63: with a top of 40 and h = 350 the height is 247
    // and the bottom 287, 9 above the check box.
    SizeItem(listItem, w - 16, h - listBounds.top - 63);
    const Rect heading = ItemBounds(kSortHeadingItem);
    SizeItem(kSortHeadingItem, w - 16, heading.bottom - heading.top);
}

// ---- the sort-order cells ----------------------------------------------------------------------

void SortWithKeysDialog::DrawTheSortOrderButton(const Rect& cell, int bottomOffset, bool pressed)
{
    // Callers set drawnEntry first, because the label procedure reads it. For a cell top of 100
    // the button spans 101 to 116 with offset 16, and 101 to 117 with 17.
    const Rect button = {static_cast<int16_t>(cell.top + 1), cell.left, static_cast<int16_t>(cell.top + bottomOffset),
                         cell.right};
    const ThemeButtonDrawInfo info = {pressed ? ThemeDrawState{kThemeStatePressed} : ThemeDrawState{kThemeStateActive},
                                      pressed ? ThemeButtonValue{kThemeButtonOn} : ThemeButtonValue{kThemeButtonOff},
                                      kThemeAdornmentNone};
    DrawThemeButton(&button, kThemePopupButton, &info, nullptr, nullptr,
                    reinterpret_cast<ThemeButtonDrawUPP>(&MyPopupButtonTextProcedure), reinterpret_cast<URefCon>(this));
}

void SortWithKeysDialog::myCustomDrawProcedure(ControlRef browser, DataBrowserItemID item,
                                               DataBrowserPropertyID property, DataBrowserItemState, const Rect* cell,
                                               SInt16, Boolean)
{
    SortWithKeysDialog* dialog = SortWithKeysDialogDialogOfList(browser);
    if (!dialog || !cell || property != kSortOrderColumn) return;
    dialog->drawnEntry = dialog->EntryOfItem(item);
    dialog->DrawTheSortOrderButton(*cell, 16, false);
}

void SortWithKeysDialog::MyPopupButtonTextProcedure(const Rect* bounds, ThemeButtonKind, const ThemeButtonDrawInfo*,
                                                    URefCon userData, SInt16, Boolean)
{
    auto* dialog = reinterpret_cast<SortWithKeysDialog*>(userData);
    if (!dialog || !bounds) return;
    const int direction = dialog->GetDirectionOfEntry(dialog->drawnEntry);
    // Leaves the button without a label for an entry that has no direction.
    if (direction != kAscending && direction != kDescending) return;
    CFStringRef text = direction == kAscending ? CFSTR("Ascending") : CFSTR("Descending");
    // The text's baseline at the label's bottom - 2, starting 2 pixels in.
    Point size = {0, 0};
    int16_t baseline = 0;
    GetThemeTextDimensions(text, kThemeSmallSystemFont, kThemeStateActive, false, &size, &baseline);
    // The baseline answer is the text's depth below its baseline.
    const int depth = baseline < 0 ? -baseline : baseline;
    // With a height of 14, a depth of 3 and a bottom of 116, the top is 116 - 2 - 11 = 103, which
    // puts the baseline at 114.
    const int top = bounds->bottom - 2 - (size.v - depth);
    const Rect box = {static_cast<int16_t>(top), static_cast<int16_t>(bounds->left + 2),
                      static_cast<int16_t>(top + size.v), bounds->right};
    DrawThemeTextBox(text, kThemeSmallSystemFont, kThemeStateActive, false, &box, teFlushLeft, GetThemeDrawingContext());
}

// Shared edges count as inside; a null rectangle is a miss.
Boolean SortWithKeysDialog::myCustomHitTestProcedure(ControlRef, DataBrowserItemID, DataBrowserPropertyID,
                                                     const Rect* cell, const Rect* mouse)
{
    // Only a mouse rectangle wholly inside the cell counts.
    return cell && mouse && mouse->top >= cell->top && mouse->left >= cell->left && mouse->bottom <= cell->bottom &&
           mouse->right <= cell->right;
}

// Runs the whole click itself: pressed button, menu, new direction, released button. Each path
// stops the tracking, as nothing is left for the list to follow.
DataBrowserTrackingResult SortWithKeysDialog::myCustomTrackingProcedure(ControlRef browser, DataBrowserItemID item,
                                                                        DataBrowserPropertyID property,
                                                                        const Rect* cell, Point, EventModifiers)
{
    SortWithKeysDialog* dialog = SortWithKeysDialogDialogOfList(browser);
    if (!dialog || !cell || property != kSortOrderColumn || !dialog->sortOrderMenu) return kDataBrowserStopTracking;
    const long entry = dialog->EntryOfItem(item);
    const int direction = dialog->GetDirectionOfEntry(entry);
    if (!direction) return kDataBrowserStopTracking;
    // LocalToGlobal and the button drawing work on the current port, so it has to be the dialog's.
    PortScope portScope(dialog->windowPort);
    dialog->drawnEntry = entry;
    dialog->DrawTheSortOrderButton(*cell, 17, true);
    Point where = {static_cast<int32_t>(cell->top + 2), static_cast<int32_t>(cell->left + 1)};
    LocalToGlobal(&where);
    CheckMenuItem(dialog->sortOrderMenu, kAscending, direction == kAscending);
    CheckMenuItem(dialog->sortOrderMenu, kDescending, direction == kDescending);
    // The low word is the chosen item's number, and items 1 and 2 are numbered like the two
    // directions. No choice gives 0 and keeps the old direction.
    const int32_t chosen =
        bx_PopUpMenuSelect(dialog->sortOrderMenu, static_cast<short>(where.v), static_cast<short>(where.h),
                           static_cast<short>(direction)) & 0xFFFF;
    // The index is in range, since a non-zero direction was read for this entry above.
    if (chosen == kAscending || chosen == kDescending) dialog->directions[static_cast<size_t>(entry)] = static_cast<char>(chosen);
    // Set again because a cell drawn while the menu was up would have put its own entry here.
    dialog->drawnEntry = entry;
    dialog->DrawTheSortOrderButton(*cell, 16, false);
    Rect dirty = *cell;
    // A negative inset grows the rectangle by 4 on each side, which takes in the extra pixel row
    // of the pressed button.
    InsetRect(&dirty, -4, -4);
    InvalWindowRect(dialog->platformWindow, &dirty);
    return kDataBrowserStopTracking;
}
