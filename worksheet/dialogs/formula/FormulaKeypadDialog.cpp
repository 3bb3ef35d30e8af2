/*
 * Keeps a formula field, a variable list and a copy of the worksheet's scroll bar working
 * together. A keypad key, or a double-click in the list by way of HandleItemHit, reaches
 * InsertForKeypadItem, which combines the selected variables with the field's text and selection
 * and writes the result back. The saved selection links these paths: clicks and insertions refresh
 * it, so a key still finds its place when the focus is elsewhere. A derived dialog has to take the
 * data view before it builds the list.
 */
#include "worksheet/dialogs/formula/FormulaKeypadDialog.h"

#include "app/application/ApplicationMenus.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/view/DataView.h"
#include "platform/core/Geometry.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/events/Events.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

FormulaKeypadDialog::FormulaKeypadDialog(short dialogID, BaseWindow* parent, const char* title, FormulaKeypadKind kind)
    : DialogFrame(dialogID, parent, title, 1), keypadKind(kind)
{
    // Without a dialog record the field stays null, and the methods that use it test for that.
    if (dialogRecord) formulaField = UDialogUtils::GetItemControlHandle(dialogRecord, kFormulaFieldItem);
}

// Frees the key texts alone; the data view belongs to the worksheet window.
FormulaKeypadDialog::~FormulaKeypadDialog() { delete keyTexts; }

int FormulaKeypadDialog::InstallButtonText()
{
    // A second call starts from a fresh list instead of adding to the old one.
    delete keyTexts;
    keyTexts = new (std::nothrow) SearchableBxNamedObjectList();
    if (!keyTexts) return 0;
    for (const std::string& text : FormulaKeyTexts(keypadKind)) {
        int ok = 0;
        keyTexts->InsertIfNotExist(text.c_str(), &ok);
        if (!ok) {
            // One text that cannot be stored discards the whole list, so KeyText finds a complete
            // list or none.
            delete keyTexts;
            keyTexts = nullptr;
            return 0;
        }
    }
    return 1;
}

std::string FormulaKeypadDialog::KeyText(int position)
{
    if (!keyTexts || position < 0 || position >= keyTexts->Howmany()) return {};
    const char* text = keyTexts->GetPointerToTextAbsolutePos(position);
    return text ? text : "";
}

// ---- the variable list ------------------------------------------------------------------------

bool FormulaKeypadDialog::BuildTheVariableList(short bottomItem)
{
    if (!dialogRecord) return false;
    const Rect key = ItemBounds(kFormulaVariableNameKey), bottom = ItemBounds(bottomItem);
    // A Rect is written top, left, bottom, right, so the list spans 19 to 352 across.
    const Rect bounds = {static_cast<int16_t>(key.bottom + 6), 19, bottom.bottom, 352};
    ControlRef list = MakeDialogList(bounds, 8);
    if (!list) return false;
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = MyGetSetItemData;
    callbacks.u.v1.itemCompareCallback = MyItemComparison;
    callbacks.u.v1.itemNotificationCallback = FormulaListNotification;
    // From here on ok carries the first failure: the calls chained to it are skipped, and the
    // cleanup at the end serves them all.
    bool ok = SetDataBrowserCallbacks(list, &callbacks) == noErr;
    ok = ok && ::SetDataBrowserSelectionFlags(list, DataBrowserSelectionFlags{kDataBrowserDragSelect | kDataBrowserCmdTogglesSelection}) == noErr;
    ok = ok && AddDialogListColumn(list, {kFormulaListNameColumn, "Variable", 100, 250, 10});
    ok = ok && AddDialogListColumn(list, {kFormulaListTypeColumn, "Type", 70, 100, 0, kDataBrowserTextType, true});
    if (ok) {
        SetDataBrowserTableViewNamedColumnWidth(list, kFormulaListNameColumn, 240);
        SetDataBrowserTableViewNamedColumnWidth(list, kFormulaListTypeColumn, 80);
        SetDataBrowserListViewDisclosureColumn(list, kFormulaListNameColumn, false);
        // Set before the rows are added, because RebuildTheVariableListItems does nothing without
        // it and ListCellText refuses any other list.
        variableList = list;
        RebuildTheVariableListItems();
        SetDataBrowserSortProperty(list, kFormulaListNameColumn);
        SetDataBrowserSortOrder(list, kDataBrowserOrderIncreasing);
        ok = InsertDialogItem(dialogRecord, 90, kControlDialogItem, reinterpret_cast<Handle>(list), &bounds) == noErr;
    }
    if (!ok) {
        // Cleared along with the disposal, so that no later call uses a control that is gone.
        variableList = nullptr;
        DisposeControl(list);
    }
    return ok;
}

void FormulaKeypadDialog::RebuildTheVariableListItems()
{
    if (!variableList) return;
    // No parent item, a count of 0 and no item array together mean every row.
    RemoveDataBrowserItems(variableList, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
    const long n = view ? view->GetTheNumberOfVariables() : 0;
    if (n > 0) AddDialogListRows(variableList, static_cast<int32_t>(n));
}

bool FormulaKeypadDialog::ListCellText(ControlRef list, DataBrowserItemID item, DataBrowserPropertyID property,
                                       std::string* text)
{
    // Row IDs start at 1 and variables at 0: row 1 shows variable 0. ID 0, which stands for no
    // item, becomes -1 and is refused.
    const long position = static_cast<long>(item) - 1;
    if (list != variableList || !view || position < 0 || position >= view->GetTheNumberOfVariables()) return false;
    if (property == kFormulaListNameColumn) {
        const char* name = view->GetPointerToVariableName(position);
        std::vector<char> copy(name ? name : "", name ? name + std::strlen(name) + 1 : nullptr);
        if (copy.empty()) copy.push_back('\0');
        // Works on the copy, so the list shows a plain name while the data view keeps its codes.
        // InsertForKeypadItem reads the name from the view, codes included.
        RemoveSubAndSupercriptEtcControlCharsFromString(copy.data());
        *text = copy.data();
        return true;
    }
    if (property != kFormulaListTypeColumn) return false;
    char type[64] = {};
    GetVariableMainTypeTextFromPositionInMenuList(view->GetVariableMenuIntegerTypeNumFromVariableList(position), type);
    *text = type;
    return true;
}

// A double-click on a variable inserts its name, as the name key does.
void FormulaKeypadDialog::FormulaListNotification(ControlRef browser, DataBrowserItemID, DataBrowserItemNotification message)
{
    if (!browser || message != kDataBrowserItemDoubleClicked) return;
    // The callback is static and receives just the control, so the dialog is found through the
    // control's reference. The comparison below drops a notice from a list that the dialog has not
    // taken over or has given up.
    auto* dialog = reinterpret_cast<FormulaKeypadDialog*>(GetControlReference(browser));
    if (dialog && dialog->variableList == browser) dialog->HandleItemHit(kFormulaVariableNameKey);
}

void FormulaKeypadDialog::HandleMouseWheelAxisY(int, int, int, int, int delta)
{
    if (!variableList || !windowPort) return;
    // GetMouse answers in the coordinates of the current port, so the dialog's port must be set
    // first for the point to be comparable with the control's bounds.
    PortScope portScope(windowPort);
    Point mouse;
    GetMouse(&mouse);
    Rect bounds;
    GetControlBounds(variableList, &bounds);
    if (PtInRect(mouse, &bounds)) ScrollTheDataBrowser(variableList, delta, 0);
}

// ---- the formula field ------------------------------------------------------------------------

std::string FormulaKeypadDialog::FormulaText()
{
    if (!formulaField) return {};
    char text[kFormulaBufferSize] = {};
    // One byte is held back for the closing null, which is written again below in case the text
    // fills the buffer.
    GetEditTextCharText(formulaField, text, sizeof text - 1);
    text[sizeof text - 1] = 0;
    return text;
}

bool FormulaKeypadDialog::SetFormulaTextSelectingAll(const std::string& text)
{
    if (!formulaField) return false;
    // The cut falls between characters, since half of a multi-byte one would leave invalid UTF-8
    // in the field.
    const std::string cut = text.substr(0, UTF8CutLength(text, kFormulaBufferSize - 1));
    SetEditTextCharText(formulaField, cut.c_str(), true);
    savedStart = 0;
    // The field counts UTF-16 units, not bytes: "é+1" has 4 bytes but ends at 3.
    savedEnd = static_cast<int16_t>(UTF8OffsetToUTF16Offset(cut, cut.size()));
    return SetEditTextSelection(formulaField, savedStart, savedEnd) == noErr;
}

void FormulaKeypadDialog::HandleTheFormulaClick(EventRecord& event)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (!UDialogUtils::GetItemControlHandle(dialogRecord, kFormulaMirrorBarItem)) {
        SendCharMessage("Scrollbar err");
        return;
    }
    // Has to come before the click is handled, because the click may move the focus to the list,
    // and the selection is saved only while the field has the focus.
    SaveTheFieldSelectionIfFocused();
    HandleClickWithTranslucencySlider(event, kFormulaSliderItem);
}

bool FormulaKeypadDialog::TakeTheDataView(BXVirtualDataBase* data)
{
    // Stored even when null; the list then has no rows, and the methods that read the view test
    // for it.
    view = data;
    if (view) return true;
    SendCharMessage("Database nil on window creation");
    return false;
}

void FormulaKeypadDialog::SaveTheFieldSelectionIfFocused()
{
    ControlRef focus = nullptr;
    if (GetKeyboardFocus(platformWindow, &focus) != noErr) {
        SendCharMessage("Foc err");
        return;
    }
    // With the focus elsewhere the earlier saved selection stays in force, which is what a key
    // pressed from the list relies on.
    if (!focus || focus != formulaField) return;
    int16_t s = 0, e = 0;
    if (GetEditTextSelection(formulaField, &s, &e) != noErr) {
        SendCharMessage("get sel err");
        return;
    }
    savedStart = s;
    savedEnd = e;
}

// Runs in three steps: leave if there is nothing to insert, settle the focus and the selection,
// then edit a copy of the text and write it back. With several variables selected, the name key
// uses the first and the row statistics use them all.
void FormulaKeypadDialog::InsertForKeypadItem(short item)
{
    if (!formulaField) return;
    std::string name;
    const std::vector<int32_t> positions = SelectedRowsOf(variableList);
    if (!positions.empty() && view && view->GetPointerToVariableName(positions[0]))
        name = view->GetPointerToVariableName(positions[0]);
    // These two exits come before the focus is touched. They also keep an empty selection from
    // ending in the beep below, which is meant for a formula that would grow too long.
    if (item == kFormulaVariableNameKey && name.empty()) return;
    if (item >= 66 && item <= 71 && RowList(positions).empty()) return;

    ControlRef focus = nullptr;
    if (GetKeyboardFocus(platformWindow, &focus) != noErr) return;
    // A focused field may have been changed by typing since the last save, so its live selection
    // is read. Otherwise the field is given the focus and the saved selection counts.
    if (focus == formulaField) {
        int16_t s = 0, e = 0;
        if (GetEditTextSelection(formulaField, &s, &e) != noErr) return;
        savedStart = s;
        savedEnd = e;
    } else if (SetKeyboardFocus(platformWindow, formulaField, kControlFocusNextPart) != noErr) {
        SetEditTextSelection(formulaField, savedStart, savedEnd);
        return;
    }
    std::string text = FormulaText();
    // Copies, so that after a refusal the saved pair still holds the old selection and can be set
    // again.
    int16_t start = savedStart, end = savedEnd;
    const bool shift = (GetCurrentKeyModifiers() & shiftKey) != 0;
    if (!ApplyFormulaKeyToField(&text, &start, &end, keypadKind, item, shift, name, positions)) {
        // Only an edit past the formula's length is refused here; the field keeps its selection.
        SysBeep(1);
        SetEditTextSelection(formulaField, savedStart, savedEnd);
        return;
    }
    // The text goes in first: the new offsets count in the new text and may lie past the end of
    // the old one.
    SetEditTextCharText(formulaField, text.c_str(), true);
    savedStart = start;
    savedEnd = end;
    SetEditTextSelection(formulaField, savedStart, savedEnd);
}

// ---- the mirrored scroll bar ------------------------------------------------------------------

bool FormulaKeypadDialog::MirrorTheWorksheetScrollBar()
{
    ControlRef mirror = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, kFormulaMirrorBarItem) : nullptr;
    if (!mirror) return false;
    CGrafPtr port = nullptr;
    ControlRef bar = nullptr;
    if (parentWindow) parentWindow->GetInformationForFormulaDialog(&port, &bar);
    if (bar) {
        // The limits are set before the value, since a control holds its value within its present
        // range: 500 set while the maximum is still 100 would end as 100. Without a worksheet bar
        // the mirror is left alone, and the answer is still true.
        SetControl32BitMinimum(mirror, GetControl32BitMinimum(bar));
        SetControl32BitMaximum(mirror, GetControl32BitMaximum(bar));
        SetControl32BitValue(mirror, GetControl32BitValue(bar));
    }
    return true;
}

void FormulaKeypadDialog::FollowTheMirroredScrollBar()
{
    ControlRef mirror = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, kFormulaMirrorBarItem) : nullptr;
    if (!mirror || !parentWindow) return;
    CGrafPtr port = nullptr;
    ControlRef bar = nullptr;
    parentWindow->GetInformationForFormulaDialog(&port, &bar);
    const int32_t value = GetControl32BitValue(mirror);
    // Equal values mean that the worksheet already stands there, so it is not scrolled again.
    // Without a bar to compare with, the scroll is always requested.
    if (bar && GetControl32BitValue(bar) == value) return;
    parentWindow->ScrollTableViewToThisObjectAtTop(value);
}

// ---- menus ------------------------------------------------------------------------------------

void FormulaKeypadDialog::AdjustMenus()
{
    // 130 is the Edit menu's ID when there is no application object to ask.
    short file = 0, edit = 130;
    if (TheGlobalApplicationClass) TheApplicationMenus()->GetFileMenuAndEditMenuID(&file, &edit);
    MenuRef menu = GetMenuHandle(edit);
    if (!menu) return;
    DisableMenuItem(menu, 1);
    DisableMenuItem(menu, 9);
    ControlRef focus = nullptr;
    // With no focus at all, items 3 to 7 keep the state they had; items 1 and 9 are already off.
    if (GetKeyboardFocus(platformWindow, &focus) != noErr || !focus) return;
    if (focus != formulaField) {
        for (MenuItemIndex item = 3; item <= 7; ++item) DisableMenuItem(menu, item);
        return;
    }
    int16_t s = 0, e = 0;
    GetEditTextSelection(formulaField, &s, &e);
    // These three need a selection that is not empty, while 5 and 7 below go on with a bare caret
    // too. If the selection cannot be read, both ends stay 0 and the three are disabled.
    for (MenuItemIndex item : {3, 4, 6}) {
        if (s != e) EnableMenuItem(menu, item);
        else DisableMenuItem(menu, item);
    }
    EnableMenuItem(menu, 5);
    EnableMenuItem(menu, 7);
}
