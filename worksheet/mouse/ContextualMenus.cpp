// The contextual menus of a control-click in the grid, chosen by what is selected (rows,
// one column with Option, columns, a cell range, nothing), the chart-selection actions
// they share, and the selection of rows by an attribute of their objects.
#include "worksheet/table/BXTableWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/records/ObjectParameters.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/menus/Menus.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Popup results carry the menu ID in the high 16 bits and the item in the low 16, so item 4 of
// menu 2605 comes back as 170721284. The handlers compare the high half with these constants, so
// each must equal the ID of the menu that was shown.
constexpr MenuID kRowsMenu = 2605;
constexpr MenuID kColumnsMenu = 2603;
constexpr MenuID kCellsMenu = 3073;
constexpr MenuID kNothingMenu = 3072;
constexpr MenuID kNameHistoryMenu = 24444;
constexpr MenuID kBlockStatisticMenu = 182;
constexpr MenuID kRowStatisticsMenu = 183;
constexpr MenuID kColumnStatisticsMenu = 184;
constexpr MenuID kColumnVectorMenu = 185;
constexpr MenuID kRowVectorMenu = 186;
// Compared with >=, so every larger value, infinity included, counts as undefined too.
constexpr double kUndefinedValue = 1.7976931348623158e307;

// A menu of the bundle inserted among the pop-up menus while it shows, with its submenus.
class ShownMenu {
public:
    // A menu that fails to load leaves menu_ null and nothing registered. Callers test Get() and
    // give up in that case.
    explicit ShownMenu(MenuID id) : menu_(GetMenu(id))
    {
        if (menu_) {
            SetMenuFont(menu_, 0, 12);
            InsertMenu(menu_, -1);
            ids_.push_back(id);
        }
    }
    // IDs are taken out of the menu list before any menu is disposed, since the list must not keep
    // a reference to a freed menu. The destructor runs on every early return of the click handler.
    ~ShownMenu()
    {
        for (MenuID id : ids_) DeleteMenu(id);
        for (MenuRef m : submenus_) DisposeMenu(m);
        if (menu_) DisposeMenu(menu_);
    }
    // Copies are barred because two owners would dispose of the same menus twice.
    ShownMenu(const ShownMenu&) = delete;
    ShownMenu& operator=(const ShownMenu&) = delete;
    MenuRef Get() const { return menu_; }
    // A submenu has to be in the menu list while its parent is tracked, or the parent item cannot
    // open it. This object keeps ownership; the returned reference is only for enabling items and
    // may be null.
    MenuRef AddSubmenu(MenuID id)
    {
        MenuRef m = GetMenu(id);
        if (!m) return nullptr;
        SetMenuFont(m, 0, 12);
        InsertMenu(m, -1);
        ids_.push_back(id);
        submenus_.push_back(m);
        return m;
    }
    void Enable(MenuRef m, int item, bool on)
    {
        // Accepts the null that AddSubmenu returns on failure, so callers need no test of their
        // own.
        if (!m) return;
        if (on) EnableMenuItem(m, static_cast<MenuItemIndex>(item));
        else DisableMenuItem(m, static_cast<MenuItemIndex>(item));
    }
    // The chosen (menu, item) at a global point; item 0 when nothing was chosen.
    int32_t Show(Point global)
    {
        if (!menu_) return 0;
        return PopUpMenuSelect(menu_, global.v, global.h, 0);
    }

private:
    MenuRef menu_ = nullptr;
    std::vector<MenuID> ids_;
    std::vector<MenuRef> submenus_;
};

void ContextualMenusEmptyTheUndoStore()
{
    if (GlobalApplicationClass* app = TheGlobalApplicationClass)
        if (InternalClipboard* undo = app->GetUndoClipboard()) undo->ClearStack();
}

// Despite its name this appends an enabled item; the caller greys the whole menu afterwards with
// DisableAllMenuItems.
void AppendDisabledItem(MenuRef menu, const std::string& text)
{
    CFStringRef s = PlatformCFStringCreateWithUTF8(text);
    // Text that cannot be converted is left out of the menu without an error.
    if (!s) return;
    MenuItemIndex item = 0;
    AppendMenuItemTextWithCFString(menu, s, 0, 0, &item);
    // The string came from a Create call, so it is released here once the menu item has been given
    // its text.
    CFRelease(s);
}

void AppendSeparator(MenuRef menu)
{
    MenuItemIndex item = 0;
    AppendMenuItemTextWithCFString(menu, nullptr, kMenuItemAttrSeparator, 0, &item);
}

} // namespace

// The kinds of selection are tested in a fixed order and the first match shows its menu and
// returns. Selected rows therefore win over columns, and Option matters only when no row is
// selected and exactly one column is.
void BXTableWindow::HandleContextualMenuClick(Point where, int option, int shift)
{
    if (!dataView) return;
    Point global = where;
    {
        // LocalToGlobal converts from the current port, so the window's port is made current for
        // the call and the previous one is put back. PopUpMenuSelect needs the global point.
        GrafPtr saved = nullptr;
        GetPort(&saved);
        SetPort(windowPort);
        LocalToGlobal(&global);
        SetPort(saved);
    }
    const long selectedColumns = GetNumberOfVariableCellSelections();
    const bool chartSelections = AreThereAnyGraphSelections() != 0;

    // Rows selected.
    if (AreThereAnyObjectSelections()) {
        ShownMenu menu(kRowsMenu);
        if (!menu.Get()) return;
        for (int item : {4, 5, 8, 9}) menu.Enable(menu.Get(), item, chartSelections);
        // Action 11 copies from the first selected object, so here it is offered only when that
        // choice is unambiguous.
        menu.Enable(menu.Get(), 11, GetNumberOfObjectCellSelections() == 1);
        const int32_t choice = menu.Show(global);
        if ((choice >> 16) == kRowsMenu && (choice & 0xFFFF))
            HandleContextualMenuForOjectAndGraphSelections(choice & 0xFFFF, shift);
        return;
    }

    // One column with Option: its name history, to read only.
    if (selectedColumns == 1 && option) {
        const long column = FirstVariableSelected();
        // Selected columns are numbered from 1 while the data view counts from 0, so column 3 is
        // looked up as index 2. Column 0 has no variable behind it and shows no menu.
        if (column < 1) return;
        VariableDescription* description = dataView->GetVariableDescriptionForTableWindow(column - 1);
        const char* current = dataView->GetPointerToVariableName(column - 1);
        MenuRef menu = nullptr;
        // This menu is built in code and not through ShownMenu, so the removal and disposal below
        // must be done by hand, in that order.
        if (CreateNewMenu(kNameHistoryMenu, 0, &menu) != noErr || !menu) return;
        SetMenuFont(menu, 0, 12);
        const char* original = description ? description->GetPointerToOriginalName() : nullptr;
        if (original && original[0]) {
            AppendDisabledItem(menu, std::string("Cache: ") + original);
            AppendSeparator(menu);
        }
        bool any = false;
        if (description) {
            // Listed from fifth to second so that the current name ends the list. Empty or null
            // names are skipped, and the separator after them appears only if at least one was
            // added.
            const char* stacked[4] = {description->GetPointerToFifthName(), description->GetPointerToFourthName(),
                                      description->GetPointerToThirdName(), description->GetPointerToSecondName()};
            static const char* const kLabels[4] = {"Fifth: ", "Fourth: ", "Third: ", "Second: "};
            for (int k = 0; k < 4; ++k)
                if (stacked[k] && stacked[k][0]) {
                    AppendDisabledItem(menu, std::string(kLabels[k]) + stacked[k]);
                    any = true;
                }
        }
        if (any) AppendSeparator(menu);
        AppendDisabledItem(menu, std::string("Current: ") + (current ? current : ""));
        DisableAllMenuItems(menu);
        InsertMenu(menu, -1);
        // The result is ignored because every item is disabled.
        PopUpMenuSelect(menu, global.v, global.h, 0);
        DeleteMenu(kNameHistoryMenu);
        DisposeMenu(menu);
        return;
    }

    // Columns selected.
    if (AreThereAnyVariableSelections()) {
        ShownMenu menu(kColumnsMenu);
        MenuRef m = menu.Get();
        if (!m) return;
        const bool numeric = AreThereAnyNumericVariableSelections() != 0;
        const bool oneDataColumn = selectedColumns == 1 && FirstVariableSelected() >= 1;
        for (int item = 1; item <= 4; ++item) menu.Enable(m, item, numeric);
        menu.Enable(m, 6, oneDataColumn);
        menu.Enable(m, 7, oneDataColumn);
        for (int item : {9, 10, 12}) menu.Enable(m, item, chartSelections);
        menu.Enable(m, 14, oneDataColumn && !numeric);
        const int32_t choice = menu.Show(global);
        // Also covers a dismissed menu: the result is then 0, whose high half matches no menu.
        if ((choice >> 16) != kColumnsMenu) return;
        switch (choice & 0xFFFF) {
        case 1: case 2: case 3: case 4: DoWorkSheetSetSwapUndefZeroOfSelectedVariables(choice & 0xFFFF); break;
        case 6: DoWorkSheetMapFromDataToMarker(); break;
        case 7: DoWorkSheetMapFromMarkerToData(); break;
        // Item numbers of this menu differ from the action numbers of the shared handler: 9, 10
        // and 12 become 4, 5 and 8, while 11 stays 11.
        case 9: HandleContextualMenuForOjectAndGraphSelections(4, shift); break;
        case 10: HandleContextualMenuForOjectAndGraphSelections(5, shift); break;
        case 11: HandleContextualMenuForOjectAndGraphSelections(11, shift); break;
        case 12: HandleContextualMenuForOjectAndGraphSelections(8, shift); break;
        case 14: RemoveLinksFromDuplicates(); break;
        default: break;
        }
        return;
    }

    // A cell range.
    if (cellSelection.top >= 0 && cellSelection.left >= 0) {
        ShownMenu menu(kCellsMenu);
        MenuRef m = menu.Get();
        if (!m) return;
        menu.AddSubmenu(kBlockStatisticMenu);
        menu.AddSubmenu(kRowStatisticsMenu);
        menu.AddSubmenu(kColumnStatisticsMenu);
        MenuRef columnVectorMenu = menu.AddSubmenu(kColumnVectorMenu);
        menu.AddSubmenu(kRowVectorMenu);
        // Kept by value, because cellSelection is restored from it after the paste further down.
        const longRect block = cellSelection;
        const bool reachesNames = block.top < 1 || block.left < 1;
        for (int item : {1, 2, 3, 5, 6}) menu.Enable(m, item, !reachesNames);
        for (int item : {8, 9, 11}) menu.Enable(m, item, chartSelections);
        long count = 0;
        int isColumn = 1;
        // The clipboard is read before the menu shows, since its shape decides which vector items
        // are usable. The array is owned here until the chosen operation has finished.
        std::unique_ptr<double[]> vector(CreateDFPVectorFromClipboard(&count, &isColumn));
        if (vector)
            for (long k = 0; k < count; ++k)
                if (vector[k] >= kUndefinedValue) {
                    vector.reset();
                    break;
                }
        // With no vector the column branch is taken, which turns off both item 6 and the
        // column-vector items 8 to 13.
        if (!vector) isColumn = 1;
        const long rows = block.bottom - block.top + 1, columns = block.right - block.left + 1;
        // A vector must match the block's size. For rows 2 to 5 and columns 3 to 5, a row vector
        // needs 3 values to keep item 6, and a column vector needs 4 to keep items 8 to 13. These
        // tests only disable, so item 6 stays off when the block reaches row 0 or column 0.
        if (!isColumn) {
            for (int item = 8; item <= 13; ++item) menu.Enable(columnVectorMenu, item, false);
            if (count != columns) menu.Enable(m, 6, false);
        } else {
            menu.Enable(m, 6, false);
            if (!vector || count != rows)
                for (int item = 8; item <= 13; ++item) menu.Enable(columnVectorMenu, item, false);
        }
        const int32_t choice = menu.Show(global);
        const int id = choice >> 16, item = choice & 0xFFFF;
        if (!item) return;
        switch (id) {
        case kBlockStatisticMenu: CopyCellSelectionThingieToClipboard(item); break;
        case kRowStatisticsMenu: CopyCellSelectionRowThingieToClipboard(item); break;
        case kColumnStatisticsMenu: CopyCellSelectionColumnThingieToClipboard(item); break;
        case kColumnVectorMenu:
        case kRowVectorMenu:
            // The copy and paste onto itself records the undo and marks the window.
            CopyAnySelectionToClipboard();
            // The vector is already in its own array, so the copy just made cannot alter it. The
            // selection is put back before the operation so that it works on the original block.
            TryToPerformAPasteCommand();
            cellSelection = block;
            // The pointer may be null here: column-vector items outside 8 to 13 stay enabled
            // without a vector.
            if (id == kColumnVectorMenu) OperateOnMatrixAndColumnVector(item, vector.get());
            else OperateOnMatrixAndRowVector(item, vector.get());
            InvalidateDrawingArea();
            break;
        case kCellsMenu:
            // Items 8, 9 and 11 are translated to actions 4, 5 and 8.
            HandleContextualMenuForOjectAndGraphSelections(item == 8 ? 4 : item == 9 ? 5 : item == 11 ? 8 : item, shift);
            break;
        default: break;
        }
        return;
    }

    // Nothing selected.
    ShownMenu menu(kNothingMenu);
    MenuRef m = menu.Get();
    if (!m) return;
    for (int item : {10, 11, 13}) menu.Enable(m, item, chartSelections);
    const int32_t choice = menu.Show(global);
    if ((choice >> 16) != kNothingMenu) return;
    const int item = choice & 0xFFFF;
    // Items 1 to 8 serve directly as criterion numbers, so the order of the menu must match the
    // switch in SelectRowsByCriterium. Items 10, 11 and 13 become actions 4, 5 and 8.
    if (item >= 1 && item <= 8) SelectRowsByCriterium(item);
    else if (item == 10) HandleContextualMenuForOjectAndGraphSelections(4, shift);
    else if (item == 11) HandleContextualMenuForOjectAndGraphSelections(5, shift);
    else if (item == 13) HandleContextualMenuForOjectAndGraphSelections(8, shift);
    else if (item == 12 || item == 14 || item == 15) HandleContextualMenuForOjectAndGraphSelections(item, shift);
}

// ---- the chart-selection actions ---------------------------------------------------------------------

void BXTableWindow::HandleContextualMenuForOjectAndGraphSelections(int action, int shift)
{
    if (!dataView) return;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    switch (action) {
    case 1: TurnObjectSelectionsIntoGraphSelections(shift, 0); break;
    case 2: TurnObjectSelectionsIntoGraphSelections(shift, 1); break;
    case 4: TurnGraphSelectionsIntoObjectSelections(shift, 0); break;
    // Shift has no effect on this action; the first argument is fixed at 1, unlike action 4.
    case 5: TurnGraphSelectionsIntoObjectSelections(1, 1); break;
    case 7: ClearAllSelections(); break;
    case 8: ClearAllGraphSelections(); break;
    case 9:
        ClearAllGraphSelections();
        ClearAllSelections();
        break;
    case 11:
        // Actions 11 and 12 work as a pair through one application-wide store: 11 fills it from
        // the first selected object, 12 applies it to all selected ones. Selection flags are left
        // out of the copy.
        if (ObjectParameters* first = GetObjectParaMetersForFirstObjectSelected())
            if (app)
                if (ObjectParameters* store = app->GetTheObjectParametersUsedForGlobalCopyAndPaste())
                    CopyFirstToSecondWithoutTouchingSelectionFlags(first, store);
        break;
    case 12:
        if (app)
            if (ObjectParameters* store = app->GetTheObjectParametersUsedForGlobalCopyAndPaste()) {
                SetObjectParaMetersForAllObjectSelected(store);
                TellObjectUsers();
            }
        break;
    // An unknown action returns at once and so leaves the undo store intact.
    default: return;
    }
    // Only clearing the row selections or pasting parameters marks the window and redraws it from
    // here.
    if (action == 7 || action == 9 || action == 12) {
        dataView->MarkAllObjectsAsUnChanged();
        SetWindowHasUnsavedChanges(1);
        InvalidateDrawingArea();
    }
    // Reached by every recognised action, even one that found nothing to copy or paste.
    ContextualMenusEmptyTheUndoStore();
}

// ---- rows by criterion --------------------------------------------------------------------------------

void BXTableWindow::SelectRowsByCriterium(int criterion)
{
    if (!dataView || criterion < 1 || criterion > 8) return;
    // The result replaces the earlier selection and never extends it. An out-of-range criterion
    // has already returned, leaving that selection untouched.
    ClearAllSelections();
    const long objects = dataView->GetTheNumberOfObjects();
    for (long i = 0; i < objects; ++i) {
        ObjectParameters* record = dataView->GetObject(i);
        // Skipped records match neither a criterion nor its opposite.
        if (!record) continue;
        bool match = false;
        const RGBColor colour = GetObjectSymbolColor(record);
        // Criteria come in pairs, each even one negating the odd one before it: colour, symbol,
        // drawn name, active state. Both colour tests must share the same tolerance, or a row
        // could fall in both groups or in neither.
        switch (criterion) {
        case 1: match = EqualColor_AccuracyFraction(&colour, &windowColour, 0.015) != 0; break;
        case 2: match = EqualColor_AccuracyFraction(&colour, &windowColour, 0.015) == 0; break;
        case 3: match = GetEditableSymbol(record) == GetWindowMarkerNum(); break;
        case 4: match = GetEditableSymbol(record) != GetWindowMarkerNum(); break;
        case 5: match = IsNameToBeDrawn(record) != 0; break;
        case 6: match = IsNameToBeDrawn(record) == 0; break;
        case 7: match = IsActive(record) != 0; break;
        case 8: match = IsActive(record) == 0; break;
        }
        // Rows are numbered from 1, so object 0 is selected as the range 1 to 1.
        if (match) SetObjectRangeCellSelection(i + 1, i + 1, 1);
    }
    // Done once after the loop, not per row, and also when no row matched, since the old selection
    // was cleared anyway.
    TellObjectUsers();
    dataView->MarkAllObjectsAsUnChanged();
    SetWindowHasUnsavedChanges(1);
    InvalidateDrawingArea();
}
