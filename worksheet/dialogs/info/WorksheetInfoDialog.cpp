/*
 * Shows a worksheet's information in a dialog: its file path or title, a sorted list of its
 * variables and an editable notebook text. The constructor opens the notebook pane and builds the
 * list; the opener then hands in the names and the notebook handle, and the list's callbacks read
 * the names on demand. OK swaps the notebook handle for a new one holding the edited text, while
 * Cancel leaves it alone, so the opener has to ask for the current handle afterwards. The paneOpen
 * flag guards the use of the notebook pane and its single closing.
 */
#include "worksheet/dialogs/InfoDialogForWorkSheet.h"

#include "app/application/ApplicationMenus.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/textpane/TextPane.h"
#include "model/view/DataView.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/Geometry.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/files/Files.h"
#include "platform/menus/Menus.h"

#include <cstring>
#include <string>
#include <vector>

namespace {
// Item numbers in the dialog's resource. Item 4 only supplies the lower limit of the variable
// list, and items 1 and 2, OK and Cancel, are written as plain numbers below.
constexpr short kNotebookItem = 3, kListBoundItem = 4, kPathPaneItem = 5;
constexpr DataBrowserPropertyID kWorksheetVariableColumn = 'VLws';
constexpr size_t kLongestPathShown = 254;
} // namespace

// Every later method has to cope with a half-built dialog: dialogRecord may be null, paneOpen
// false or the list absent, since each failure here is at most logged and never reported to the
// caller.
InfoDialogForWorkSheet::InfoDialogForWorkSheet(BaseWindow* parent, char* title)
    : DialogFrame(kWorksheetInfoDialogID, parent, title, 1)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (ControlRef pane = UDialogUtils::GetItemControlHandle(dialogRecord, kNotebookItem))
        paneOpen = mUPOpenControl(pane) == noErr;
    else
        SendCharMessage("Info dialog: no notebook item");
    SetDialogDefaultItem(dialogRecord, 1);

    // The list has no item of its own in the resource. Its rectangle runs from 6 pixels below
    // Cancel to 8 above the bound item, and from Cancel's left edge to the notebook's right edge.
    const Rect cancel = ItemBounds(2), pane = ItemBounds(kNotebookItem), bound = ItemBounds(kListBoundItem);
    const Rect bounds = {static_cast<int16_t>(cancel.bottom + 6), cancel.left, static_cast<int16_t>(bound.top - 8),
                         pane.right};
    ControlRef made = MakeDialogList(bounds, 8);
    bool ok = made != nullptr;
    if (ok) {
        DataBrowserCallbacks callbacks;
        InitDataBrowserCallbacks(&callbacks);
        callbacks.u.v1.itemDataCallback = MyGetSetItemData;
        callbacks.u.v1.itemCompareCallback = CompareTheNames;
        callbacks.u.v1.itemNotificationCallback = MyItemNotification;
        ok = SetDataBrowserCallbacks(made, &callbacks) == noErr;
    }
    const ListColumn column = {kWorksheetVariableColumn, "Variable", 200, 500, 10};
    ok = ok && AddDialogListColumn(made, column);
    // Inserting after item 5, the path pane, makes the list item 6 and leaves the numbers of the
    // items before it unchanged.
    ok = ok && InsertDialogItem(dialogRecord, kPathPaneItem, kControlDialogItem, reinterpret_cast<Handle>(made),
                                &bounds) == noErr;
    // The new control is not yet in the member here, so it is disposed of through the local
    // variable. The return also skips the path pane's set-up below.
    if (!ok) {
        if (made) DisposeControl(made);
        SendCharMessage("Info dialog: no variable list");
        return;
    }
    // Assigned only when every step has succeeded, so a non-null list is one with its callbacks,
    // its column and its place in the dialog.
    list = made;
    SetDataBrowserSortProperty(list, kWorksheetVariableColumn);
    SetDataBrowserSortOrder(list, kDataBrowserOrderIncreasing);
    if (ControlRef path = UDialogUtils::GetItemControlHandle(dialogRecord, kPathPaneItem)) {
        // The reference is stored as a DialogFrame pointer because the callbacks cast it back to
        // exactly that type before their dynamic_cast. Storing the derived pointer directly could
        // give a wrong address if the base is not at offset zero.
        SetControlReference(path, reinterpret_cast<SRefCon>(static_cast<DialogFrame*>(this)));
        ControlUserPaneDrawUPP proc = DrawThePathPane;
        SetControlData(path, kControlEntireControl, kControlUserPaneDrawProcTag, sizeof proc, &proc);
    }
}

// Closes the pane only if neither OK nor Cancel has done so; HandleItemHit clears paneOpen when it
// closes it.
InfoDialogForWorkSheet::~InfoDialogForWorkSheet()
{
    if (paneOpen)
        if (ControlRef pane = NotebookPane()) mUPCloseControl(pane);
}

ControlRef InfoDialogForWorkSheet::NotebookPane()
{
    return dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, kNotebookItem) : nullptr;
}

// Keeps the pointer, not a copy: cell texts and sorting read through it later, so the names must
// outlive their use by the list. Calling this twice adds the rows a second time.
void InfoDialogForWorkSheet::PovidingTheVariableNameList(SearchableBxNamedObjectList* variables)
{
    names = variables;
    if (list && names && names->Howmany() > 0) AddDialogListRows(list, names->Howmany());
}

void InfoDialogForWorkSheet::ProvideTheNotebookTextHandle(char** text)
{
    // Remembered before the early returns, so the opener gets its own handle back even when it is
    // null, empty or cannot be shown.
    notebook = text;
    ControlRef pane = NotebookPane();
    if (!text || !*text || !pane || !paneOpen) return;
    // Whole UTF-16 units only: an odd last byte is not a character.
    const Size size = GetHandleSize(text) & ~static_cast<Size>(1);
    if (size <= 0) return;
    // The text is passed as a bare pointer into a relocatable block, so the handle stays locked
    // while the pane reads it. The length is in bytes: a handle of 23 bytes passes 22, which is 11
    // characters of one unit each.
    HLock(text);
    mUPSetText(pane, reinterpret_cast<const UniChar*>(*text), static_cast<long>(size));
    HUnlock(text);
    mUPSetSelection(pane, 0, 0);
}

// After OK this may be a different handle from the one handed in, and the old one is then already
// disposed of. The caller must replace its own copy with this result.
void InfoDialogForWorkSheet::ProvideWhatTheTextHandleActuallyArePointingToNow(char*** text)
{
    if (text) *text = notebook;
}

void InfoDialogForWorkSheet::HandleItemHit(short item)
{
    if (dialogRecord && (item == 1 || item == 2)) {
        PortScope portScope(windowPort);
        // The focus leaves the notebook before its pane is closed below, so the window does not
        // keep a closed control as its focus.
        if (ClearKeyboardFocus(platformWindow) != noErr) SendCharMessage("Info dialog: focus not cleared");
        ControlRef pane = NotebookPane();
        if (pane && paneOpen) {
            if (item == 1) {
                Handle taken = nullptr;
                // Command 5 selects the whole text, the same one DoSelectAllCommand sends.
                mUPDoEditCommand(pane, 5);
                if (mUPGetText(pane, &taken) == noErr && taken) {
                    // The old handle is disposed of only once the new text is in hand, so a failed
                    // read leaves the notebook as it was. With no notebook before, the new handle
                    // simply becomes the first.
                    if (notebook) DisposeHandle(notebook);
                    notebook = taken;
                }
            }
            mUPCloseControl(pane);
            // Stops the destructor from closing the pane again and makes NotebookHasTheFocus
            // answer false from here on.
            paneOpen = false;
        }
    }
    // The base class sees the item last, when the notebook handle is settled and the pane closed.
    DialogFrame::HandleItemHit(item);
}

// The focus can be reported in three ways: as the pane itself, by the pane record's own fInFocus
// flag, or as the fTXNRec kept in that record. Comparing with the pane alone would miss the other
// two.
bool InfoDialogForWorkSheet::NotebookHasTheFocus()
{
    ControlRef pane = NotebookPane();
    if (!pane || !paneOpen) return false;
    ControlRef focus = nullptr;
    GetKeyboardFocus(platformWindow, &focus);
    if (focus == pane) return true;
    auto vars = reinterpret_cast<STPTextPaneHandle>(GetControlReference(pane));
    return vars && *vars && ((**vars).fInFocus || focus == (**vars).fTXNRec);
}

// All Edit commands come through here, so none of them touches the notebook while the focus is
// elsewhere, for instance in the variable list.
void InfoDialogForWorkSheet::EditTheNotebook(short command)
{
    if (NotebookHasTheFocus()) mUPDoEditCommand(NotebookPane(), command);
}

void InfoDialogForWorkSheet::DoUndoCommand() { EditTheNotebook(6); }
void InfoDialogForWorkSheet::DoCutCommand() { EditTheNotebook(1); }
void InfoDialogForWorkSheet::DoCopyCommand() { EditTheNotebook(2); }
void InfoDialogForWorkSheet::DoPasteCommand() { EditTheNotebook(3); }
void InfoDialogForWorkSheet::DoClearCommand() { EditTheNotebook(4); }
void InfoDialogForWorkSheet::DoSelectAllCommand() { EditTheNotebook(5); }

void InfoDialogForWorkSheet::AdjustMenus()
{
    // These menu numbers serve when there is no application object to ask.
    short fileID = 128, editID = 130;
    if (TheGlobalApplicationClass) TheApplicationMenus()->GetFileMenuAndEditMenuID(&fileID, &editID);
    if (MenuRef file = GetMenuHandle(fileID)) EnableMenuItem(file, 16);
    MenuRef edit = GetMenuHandle(editID);
    if (!edit) return;
    const bool focused = NotebookHasTheFocus();
    // These items follow the notebook's focus in both directions, so a later call turns them off
    // again once the focus has moved. Item 9 is disabled in either case.
    for (MenuItemIndex item : {1, 3, 4, 5, 6, 7}) {
        if (focused) EnableMenuItem(edit, item);
        else DisableMenuItem(edit, item);
    }
    DisableMenuItem(edit, 9);
}

void InfoDialogForWorkSheet::HandleMouseWheelAxisY(int, int, int, int, int delta)
{
    if (!dialogRecord || !list) return;
    ScrollListWithTheWheel(list, delta);
}

// Answers false only for another control or column. Row numbers start at 1 and names at 0, so item
// 1 reads name 0, and item 0 or one past the last name gets the placeholder text.
bool InfoDialogForWorkSheet::ListCellText(ControlRef control, DataBrowserItemID item, DataBrowserPropertyID property,
                                          std::string* text)
{
    if (control != list || property != kWorksheetVariableColumn) return false;
    const long position = static_cast<long>(item) - 1;
    const char* name = names && position >= 0 && position < names->Howmany()
                           ? names->GetPointerToTextAbsolutePos(static_cast<int32_t>(position))
                           : nullptr;
    if (!name) {
        *text = "puooe";
        return true;
    }
    // The control characters are removed in place, so this works on a copy, terminator included,
    // and leaves the worksheet's own name untouched.
    std::vector<char> plain(name, name + std::strlen(name) + 1);
    RemoveSubAndSupercriptEtcControlCharsFromString(plain.data());
    *text = plain.data();
    return true;
}

// A strict order: equal names give false both ways round. A row without a name compares as an
// empty string, and without a name list the rows keep their numeric order.
bool InfoDialogForWorkSheet::RowSortsBefore(DataBrowserItemID one, DataBrowserItemID two)
{
    if (!names) return one < two;
    auto nameOf = [&](DataBrowserItemID id) -> const char* {
        const long position = static_cast<long>(id) - 1;
        const char* name = position >= 0 && position < names->Howmany()
                               ? names->GetPointerToTextAbsolutePos(static_cast<int32_t>(position))
                               : nullptr;
        return name ? name : "";
    };
    return strcmpUpper(nameOf(one), nameOf(two)) < 0;
}

// The list calls this without an object, so the dialog is recovered from the control's reference.
// If that yields none, the item numbers decide, which is still a consistent order.
Boolean InfoDialogForWorkSheet::CompareTheNames(ControlRef browser, DataBrowserItemID one, DataBrowserItemID two,
                                                DataBrowserPropertyID)
{
    auto* frame = browser ? reinterpret_cast<DialogFrame*>(GetControlReference(browser)) : nullptr;
    auto* dialog = dynamic_cast<InfoDialogForWorkSheet*>(frame);
    return dialog ? dialog->RowSortsBefore(one, two) : one < two;
}

// The path is used only when the view has a file and the path is not empty; otherwise the window's
// title serves, or an empty string without a parent window.
std::string InfoDialogForWorkSheet::PathPaneText()
{
    std::string title;
    if (parentWindow)
        if (const char* own = parentWindow->GetPointerToWindowTitle()) title = own;
    BXVirtualDataBase* view = parentWindow ? parentWindow->GetVirtualDataBase() : nullptr;
    if (!view || !view->HaveYouGotAnAssociatedFile()) return title;
    const FSSpec* spec = view->GetSheetsFFSpec();
    if (!spec || !spec->path[0]) return title;
    // The length is bounded by the field's size, so a path that fills the array without a
    // terminator is not read past its end.
    const std::string path(spec->path, strnlen(spec->path, sizeof spec->path));
    return path;
}

void InfoDialogForWorkSheet::DrawThePathPane(ControlRef control, ControlPartCode)
{
    auto* frame = control ? reinterpret_cast<DialogFrame*>(GetControlReference(control)) : nullptr;
    if (auto* dialog = dynamic_cast<InfoDialogForWorkSheet*>(frame)) dialog->DrawPath(control);
}

void InfoDialogForWorkSheet::DrawPath(ControlRef pane)
{
    Rect bounds;
    GetControlBounds(pane, &bounds);
    DrawThemeGenericWell(&bounds, kThemeStateActive, true);
    const Rect inside = ClearTheWellInside(bounds, 1);
    BXVirtualDataBase* view = parentWindow ? parentWindow->GetVirtualDataBase() : nullptr;
    const bool stored = view && view->HaveYouGotAnAssociatedFile();
    const std::string text = PathPaneText();
    // The limit is in bytes of UTF-8, 254 * 4 = 1016. A longer text is drawn on one line below,
    // like a title.
    if (stored && text.size() <= kLongestPathShown * 4) {
        // The file's path wraps inside the pane.
        Rect box = inside;
        InsetRect(&box, 2, 4);
        // Creation gives null for bytes that are not valid UTF-8; the well then stays empty. The
        // created string is ours to release.
        if (CFStringRef s = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingUTF8)) {
            DrawThemeTextBox(s, kThemeViewsFont, kThemeStateActive, true, &box, teFlushLeft, nullptr);
            CFRelease(s);
        }
        return;
    }
    // The window's title on one line.
    Rect line = inside;
    line.left = static_cast<int16_t>(inside.left + 6);
    line.top = static_cast<int16_t>(inside.top + 4);
    if (CFStringRef s = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingUTF8)) {
        DrawThemeTextBox(s, kThemeViewsFont, kThemeStateActive, false, &line, teFlushLeft, nullptr);
        CFRelease(s);
    }
}
