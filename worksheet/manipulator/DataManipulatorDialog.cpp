// The data manipulator window: construction, its two lists, the keypad, the new variable,
// the message area, events, menus, commands and source messages. Runs, undo and reset are
// in ManipulatorRuns.cpp.
#include "worksheet/manipulator/DataManipulatorDialog.h"
#include "worksheet/table/NewWindows.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/viewer/PipelineDisplay.h"
#include "dialogs/viewer/ReorderPipelineMembersDialog.h"
#include "dialogs/viewer/ViewerFilterWindow.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/files/FileHeaders.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "model/view/Pipeline.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/System.h"
#include "platform/draw/Fonts.h"
#include "platform/events/Events.h"
#include "viewer/core/ViewerInteraction.h"
#include "worksheet/dialogs/ReorderColumnsOrRowsDialog.h"
#include "worksheet/dialogs/frame/DialogPlacement.h"
#include "worksheet/manipulator/ManipulatorKeypad.h"
#include "worksheet/manipulator/SelectPipelineFileMembersForDataManipulator.h"
#include "foundation/collections/PointerList.h"
#include "prefs/pages/DatabaseSettingsDialogs.h"
#include "platform/windows/WindowMenuBar.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace {
// Drives a window in which a formula is typed, or put together from keypad buttons, over the
// variables of a shared data view. Both lists show that view's variables, and a row's id is the
// variable's position plus one, so a changed variable list has to be followed by a refill. Button
// hits and list double-clicks meet in HandleItemHit, while menu commands open child dialogs, each
// kept in its own pointer. A hit in a child comes to MovableModalDialogWasHit, which applies a new
// order and schedules the close; CloseDownYourMovableModalDialog later deletes the children.
// Changes in the source sheets arrive through MessageFromSourceToUser, which also drops the undo
// copies when the rows no longer match them.
constexpr WindowTransitionEffect kZoomTransition = 2;
}

namespace {
constexpr DataBrowserPropertyID kNameColumn = 'vals';
constexpr DataBrowserPropertyID kTypeColumn = 'vtyp';

// The list callbacks have no dialog of their own to work on, so they find it in the control's
// reference, where MakeTheList put it. The result is null for a null control or an unset
// reference.
DataManipulatorDialog* DialogOf(ControlRef browser)
{
    return browser ? reinterpret_cast<DataManipulatorDialog*>(GetControlReference(browser)) : nullptr;
}

// The numbers left out between 8 and 84 are 59, 60, 64, 65, 80 and 82. A new key must be admitted
// here, or HandleItemHit never passes it to KeypadItem.
bool IsKeypadItem(short item)
{
    return (item >= 8 && item <= 58) || (item >= 61 && item <= 63) || (item >= 66 && item <= 79) || item == 81 ||
           item == 83 || item == 84;
}
} // namespace

// ---- construction and destruction -------------------------------------------------------------

DataManipulatorDialog::DataManipulatorDialog(char* name, BXVirtualDataBase* data, int* ok)
    : BaseDialog(kDataManipulatorDialogID)
{
    // A constructor can't return a status, so failure is assumed first and only the last line sets
    // 1. Each early return leaves a partly built object that the caller has to delete, together
    // with the view, as ownsView is still unset.
    if (ok) *ok = 0;
    if (!platformWindow || !dialogRecord) return;
    SetWindowType(kWindowTypeDataManipulator);
    menuID = kDataManipulatorMenuID;
    // A main window, not a dialog: its menu (the filter, the pipelines) is in the bar.
    SetDialogWindowCarriesTheMenuBar(platformWindow, true);
    char windowName[kWindowTitleSize] = {};
    CopyTextWithinSize(windowName, sizeof windowName, name ? name : "");
    if (!data) {
        SendCharMessage("Database nil on viewer window creation");
        return;
    }
    view = data;
    view->SetTheKindOfVirtualDataBase(kBXViewOfWindow);
    int sheets = 0, databases = 0;
    view->GetNumberOfSheetsAndDatabases(&sheets, &databases);
    memberSheets = sheets;
    memberDatabases = databases;
    if (sheets + databases <= 0) {
        SendCharMessage("view creation NumTables + NumBases) <= 0");
        return;
    }
    // A single source keeps the plain name. With more, the title tells the counts: "Manipulator"
    // over two sheets and one database becomes "Manipulator Worksheets(2) Databases(1)".
    if (sheets + databases > 1) {
        std::string more = windowName;
        if (sheets > 0) more += " Worksheets(" + std::to_string(sheets) + ")";
        if (databases > 0) more += " Databases(" + std::to_string(databases) + ")";
        CopyTextWithinSize(windowName, sizeof windowName, more.c_str());
    }
    BXPipeline* pipeline = view->GetPipeline();
    if (!pipeline) {
        SendCharMessage("No Pipeline !");
        return;
    }
    if (!pipeline->AddUser(windowName, this)) {
        SendCharMessage("Could not put ourself into the pipeline");
        return;
    }
    inPipeline = 1;
    SetWindowTitle(windowName);
    ApplicationCommands* app = TheApplicationCommands();
    // The title prepared for this new user has been taken; left pending, every later window
    // (the manipulator's own name, preferences and member dialogs) would take it too.
    if (app) app->KillTheWindowTitleForAUserWithOneSourceWithExistingFile();
    if (!app || !app->RegisterVirtualDataBaseUser(this, view)) {
        SendCharMessage("Could not register as a virtual databaseuser");
        return;
    }
    // Set only after the registration went through, because the destructor uses it to decide
    // whether there is anything to unregister.
    registeredUser = 1;

    formulaField = UDialogUtils::GetItemControlHandle(dialogRecord, 5);
    char first[512] = {};
    if (view->GetTheNumberOfVariables() > 0 && view->GetPointerToVariableName(0)) {
        // Two bytes of the buffer are kept free, as the next call may lengthen the name when it
        // has to be encapsulated.
        CopyTextWithinSize(first, sizeof first - 2, view->GetPointerToVariableName(0));
        EncapsulateVariableNameIfNecessary(first, sizeof first);
    }
    SetFormulaText(first);
    selectionStart = 0;
    // The whole suggested name is selected, so the first character the user types replaces it.
    selectionEnd = static_cast<int16_t>(std::strlen(first));
    if (formulaField) SetEditTextSelection(formulaField, selectionStart, selectionEnd);

    if (!InstallButtonText()) return;
    // The callbacks must be filled in before the lists are made: MakeTheList installs this
    // structure, and the rows get their texts through it.
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = MyGetSetItemData;
    callbacks.u.v1.itemCompareCallback = MyItemComparison;
    callbacks.u.v1.itemNotificationCallback = MyItemNotification;
    // The variable list allows several rows to be chosen, the target list below only one. The
    // numbers 85 and 86 place them behind the existing dialog items, so the keypad's item numbers
    // don't shift.
    variableList = MakeTheList(Rect{102, 17, 498, 364}, "Variable(s)", 1, 85);
    if (!variableList) return;
    targetList = MakeTheList(Rect{347, 372, 498, 958}, "Target Variable", 0, 86);
    if (!targetList) return;

    filterName[0] = 0;
    filterActive = 0;
    SetWindowHasUnsavedChanges(0);
    app->InsertDataManipulatorMenu();
    // Remembers that the menu was inserted, so that the destructor takes it out once, and not at
    // all for a window that failed earlier.
    menuReference = 1;
    ShowTheWindow();
    // From here on the view belongs to this window and is deleted with it. This has to stay behind
    // the last step that can fail, or the caller and the destructor would both delete the view.
    ownsView = 1;
    if (ok) *ok = 1;
}

DataManipulatorDialog::~DataManipulatorDialog()
{
    // The order matters. The child dialogs go first, since they were made with this window as
    // their parent and the reorder dialogs were given lists that come from the view. Unregistering
    // still needs the view, so the view is deleted last. Children that aren't open are null
    // pointers, which delete ignores.
    PurgeAllUndoStuff();
    delete filterEditor;
    delete pipelineDisplay;
    delete preferencesDialog;
    delete memberReorder;
    delete variableReorder;
    delete memberPicker;
    ApplicationCommands* app = TheApplicationCommands();
    if (registeredUser && app && !app->UnRegisterVirtualDataBaseUser(this, view))
        SendCharMessage("~DataManipulatorDialog");
    delete keypadTexts;
    if (menuReference && app) app->RemoveDataManipulatorMenu();
    // A manipulator that failed leaves its view to the caller.
    if (ownsView) delete view;
    view = nullptr;
}

// Collects the texts of the keypad items in keypadTexts, which the destructor deletes. Item
// numbers without a text are skipped. The result is 0 only when the list can't be allocated, and
// that ends the construction.
int DataManipulatorDialog::InstallButtonText()
{
    keypadTexts = new (std::nothrow) SearchableBxNamedObjectList();
    if (!keypadTexts) return 0;
    for (int item = 8; item <= 84; ++item) {
        const std::string text = KeypadText(item, false);
        if (text.empty()) continue;
        int ok = 0;
        keypadTexts->Insert(text.c_str(), &ok);
    }
    return 1;
}

// Makes one browser list with a name and a type column, fills it with the view's variables and
// inserts it in the dialog after the given item. A failure clears `ok`, which skips the remaining
// steps and leads to the one place where the control is disposed of; the caller then gets null.
ControlRef DataManipulatorDialog::MakeTheList(const Rect& bounds, const char* title, int several, short after)
{
    DialogKindScope kind(platformWindow);
    PortScope port(windowPort);
    ControlRef list = nullptr;
    if (CreateDataBrowserControl(platformWindow, &bounds, kDataBrowserListView, &list) != noErr || !list) return nullptr;
    MakeControlASmallVersion(list);
    if (TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(list, 8);
    // Must come before the callbacks and the rows: without the reference DialogOf finds no dialog,
    // and the data callback would refuse to supply any text.
    SetControlReference(list, reinterpret_cast<SRefCon>(this));
    ::SetDataBrowserSelectionFlags(list, several ? DataBrowserSelectionFlags{kDataBrowserDragSelect |
                                                                               kDataBrowserCmdTogglesSelection}
                                                 : DataBrowserSelectionFlags{kDataBrowserSelectOnlyOne});
    SetDataBrowserCallbacks(list, &callbacks);
    bool ok = true;
    for (int pass = 0; pass < 2 && ok; ++pass) {
        DataBrowserListViewColumnDesc column = {};
        column.propertyDesc.propertyID = pass == 0 ? kNameColumn : kTypeColumn;
        column.propertyDesc.propertyType = kDataBrowserTextType;
        column.propertyDesc.propertyFlags =
            kDataBrowserListViewSelectionColumn | kDataBrowserListViewMovableColumn | kDataBrowserListViewSortableColumn;
        column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
        column.headerBtnDesc.minimumWidth = pass == 0 ? 120 : 70;
        column.headerBtnDesc.maximumWidth = pass == 0 ? 250 : 90;
        column.headerBtnDesc.titleOffset = pass == 0 ? 10 : 0;
        // Released below in the same pass, whether or not the column could be added. The null test
        // there is needed because CFRelease doesn't accept null.
        column.headerBtnDesc.titleString = CFStringCreateWithCString(nullptr, pass == 0 ? title : "Type", kCFStringEncodingUTF8);
        column.headerBtnDesc.initialOrder = kDataBrowserOrderIncreasing;
        column.headerBtnDesc.btnFontStyle.flags = kControlUseThemeFontIDMask;
        column.headerBtnDesc.btnFontStyle.font = kThemeViewsFont;
        ok = AddDataBrowserListViewColumn(list, &column, kDataBrowserListViewAppendColumn) == noErr;
        if (column.headerBtnDesc.titleString) CFRelease(column.headerBtnDesc.titleString);
    }
    const int n = view ? view->GetTheNumberOfVariables() : 0;
    if (ok && n > 0) {
        std::vector<DataBrowserItemID> ids(static_cast<size_t>(n));
        // Ids start at 1 because 0 is kDataBrowserNoItem, the root. Three variables get 1, 2 and
        // 3, and the callback turns id 3 back into position 2.
        for (int k = 0; k < n; ++k) ids[static_cast<size_t>(k)] = static_cast<DataBrowserItemID>(k + 1);
        ok = AddDataBrowserItems(list, kDataBrowserNoItem, ids.size(), ids.data(), kDataBrowserItemNoProperty) == noErr;
    }
    if (ok) {
        // What the type column and the edges leave goes to the name, within the column's limits of
        // 120 and 250. The variable list is 364 - 17 = 347 wide and gets 237; the target list is
        // 586 wide, and its 476 is cut to 250.
        SetDataBrowserTableViewNamedColumnWidth(list, kNameColumn, static_cast<uint16_t>(std::clamp(bounds.right - bounds.left - 110, 120, 250)));
        SetDataBrowserTableViewNamedColumnWidth(list, kTypeColumn, 80);
        SetDataBrowserSortProperty(list, kNameColumn);
        SetDataBrowserSortOrder(list, kDataBrowserOrderIncreasing);
        // Inserted in the dialog as the last step, so a list that failed earlier can be disposed
        // of without the dialog knowing the control.
        ok = InsertDialogItem(dialogRecord, after, kControlDialogItem, reinterpret_cast<Handle>(list), &bounds) == noErr;
    }
    if (!ok) {
        DisposeControl(list);
        return nullptr;
    }
    return list;
}

// Rebuilds the rows of both lists from the current number of variables. Call it after the view's
// variable list has been rebuilt, since the count is read from there. With no view or no variables
// the lists stay empty.
void DataManipulatorDialog::RefillTheLists()
{
    const int n = view ? view->GetTheNumberOfVariables() : 0;
    for (ControlRef list : {variableList, targetList}) {
        if (!list) continue;
        // A null array with a count of 0 under the root means all rows. Taking them out also drops
        // the selection, which would otherwise stay with an id that may now stand for another
        // variable.
        RemoveDataBrowserItems(list, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
        if (n <= 0) continue;
        std::vector<DataBrowserItemID> ids(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) ids[static_cast<size_t>(k)] = static_cast<DataBrowserItemID>(k + 1);
        AddDataBrowserItems(list, kDataBrowserNoItem, ids.size(), ids.data(), kDataBrowserItemNoProperty);
    }
}

// ---- the lists' callbacks ----------------------------------------------------------------------

OSStatus DataManipulatorDialog::MyGetSetItemData(ControlRef browser, DataBrowserItemID item,
                                                 DataBrowserPropertyID property, DataBrowserItemDataRef data,
                                                 Boolean set)
{
    DataManipulatorDialog* d = DialogOf(browser);
    // Requests to store a text are turned down as well, so the rows can't be edited in place.
    if (!d || set) return errDataBrowserPropertyNotSupported;
    const long position = static_cast<long>(item) - 1;
    std::string text;
    if (property == kNameColumn) {
        const char* name = d->view ? d->view->GetPointerToVariableName(position) : nullptr;
        if (name) {
            // The control characters for subscripts and the like are removed from a copy; the name
            // in the view keeps them.
            char shown[512] = {};
            CopyTextWithinSize(shown, sizeof shown, name);
            RemoveSubAndSupercriptEtcControlCharsFromString(shown);
            text = shown;
        } else {
            text = "puooe";
        }
    } else if (property == kTypeColumn) {
        const int n = d->view ? d->view->GetTheNumberOfVariables() : 0;
        // Remains the shown type when the row's position is outside the view's list.
        char type[32] = "Number";
        if (position >= 0 && position < n)
            GetVariableMainTypeTextFromPositionInMenuList(d->view->GetVariableMenuIntegerTypeNumFromVariableList(position),
                                                          type);
        text = type;
    } else {
        return errDataBrowserPropertyNotSupported;
    }
    CFStringRef string = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingUTF8);
    // Null when the text isn't valid UTF-8; the cell then simply gets no text.
    if (string) {
        SetDataBrowserItemDataText(data, string);
        CFRelease(string);
    }
    return noErr;
}

Boolean DataManipulatorDialog::MyItemComparison(ControlRef, DataBrowserItemID a, DataBrowserItemID b,
                                                DataBrowserPropertyID property)
{
    // Rows stay in the view's order; the type column keeps insertion order too.
    if (property == kNameColumn) return a < b;
    return a < b;
}

void DataManipulatorDialog::MyItemNotification(ControlRef browser, DataBrowserItemID, DataBrowserItemNotification message)
{
    DataManipulatorDialog* d = DialogOf(browser);
    // A double-click in either list acts as a press of item 58. KeypadItem takes the chosen rows
    // from the variable list, whichever list was clicked.
    if (d && message == kDataBrowserItemDoubleClicked) d->HandleItemHit(58);
}

// ---- the formula field and the keypad ---------------------------------------------------------

std::string DataManipulatorDialog::GetFormulaText()
{
    if (!formulaField) return "";
    char text[kFormulaBufferSize] = {};
    // A missing field and a failed read both give an empty string, so a caller can't tell them
    // from an empty formula.
    if (GetEditTextCharText(formulaField, text, sizeof text) != noErr) return "";
    return text;
}

void DataManipulatorDialog::SetFormulaText(const char* text)
{
    if (formulaField) SetEditTextCharText(formulaField, text ? text : "", true);
}

void DataManipulatorDialog::SecureTheFormulaField()
{
    // Settles where the next keypad text goes. If the formula field has the focus, its live
    // selection is taken over; if the focus is elsewhere, for instance in a list, selectionStart
    // and selectionEnd keep their last known values and the field is asked to take the focus.
    ControlRef focus = nullptr;
    if (GetKeyboardFocus(platformWindow, &focus) != noErr) return;
    if (focus == formulaField && formulaField) {
        int16_t s = 0, e = 0;
        if (GetUTF8EditTextSelection(formulaField, &s, &e) == noErr) {
            selectionStart = s;
            selectionEnd = e;
        }
    } else if (formulaField && SetKeyboardFocus(platformWindow, formulaField, kControlFocusNextPart) != noErr) {
        SetEditTextSelection(formulaField, selectionStart, selectionEnd);
    }
}

// Reads the formula and its selection, lets ApplyKeypadItem change that copy, and writes the
// result back. The field is touched only after the change succeeded, so a refused key leaves the
// formula as it was.
void DataManipulatorDialog::KeypadItem(short item)
{
    if (!formulaField) return;
    // Has to run before the selection is copied below, as it is what brings selectionStart and
    // selectionEnd up to date.
    SecureTheFormulaField();
    KeypadEdit edit;
    edit.text = GetFormulaText();
    edit.start = selectionStart;
    edit.end = selectionEnd;
    std::string firstName;
    const std::vector<int32_t> positions = SelectedRowsOf(variableList);
    if (!positions.empty() && view && view->GetPointerToVariableName(positions[0]))
        firstName = view->GetPointerToVariableName(positions[0]);
    const bool shift = (GetCurrentKeyModifiers() & shiftKey) != 0;
    if (!ApplyKeypadItem(&edit, item, shift, firstName, positions)) {
        // A key with nothing to insert, or one that would overflow the formula, does nothing.
        if (item != 58 && !(item >= 66 && item <= 71)) SysBeep(1);
        return;
    }
    SetFormulaText(edit.text.c_str());
    // Both ends take edit.start, which leaves a caret and no selection, so the next key inserts
    // instead of replacing. The values are kept as well because the field may have lost the focus
    // by then.
    selectionStart = selectionEnd = static_cast<int16_t>(edit.start);
    SetEditTextSelection(formulaField, selectionStart, selectionEnd);
}

// ---- items ------------------------------------------------------------------------------------

void DataManipulatorDialog::HandleItemHit(short item)
{
    // The keypad numbers are tested first. Of the rest only 1, 3 and 4 do something here, and
    // other items are ignored.
    if (IsKeypadItem(item)) {
        KeypadItem(item);
        return;
    }
    switch (item) {
    case 1:
        NewVariable();
        break;
    case 3:
        RunItem();
        break;
    case 4:
        // The reset throws calculations away, so it runs only after the user has confirmed it.
        if (OKToResetTheManipulator()) DoResetCommand();
        break;
    default:
        break;
    }
}

// Asks for a name in a small modal dialog. The result is 1 with a non-empty name, or 0 with an
// empty one when the dialog failed or was left by anything but item 1.
int DataManipulatorDialog::GetNewVariableName(char* name, size_t size)
{
    if (!name || size == 0) return 0;
    name[0] = 0;
    BaseDialog dialog(kNameEditorDialogID);
    if (!dialog.WasWindowCreationSuccessful()) return 0;
    dialog.SetWindowTitle("Name of New Variable");
    // Centred on the manipulator, in front: the modal loop serves the front dialog.
    if (platformWindow && dialog.GetWindowPtr()) {
        // Half of the spare room goes on either side. With the manipulator from 100 to 1100 and an
        // editor 300 wide, the left edge is 100 + (1000 - 300) / 2 = 450.
        Rect own, editor;
        GetWindowBounds(platformWindow, kWindowStructureRgn, &own);
        GetWindowBounds(dialog.GetWindowPtr(), kWindowStructureRgn, &editor);
        MoveWindow(dialog.GetWindowPtr(),
                   static_cast<short>(own.left + (own.right - own.left - (editor.right - editor.left)) / 2),
                   static_cast<short>(own.top + (own.bottom - own.top - (editor.bottom - editor.top)) / 2), false);
        ShowWindow(dialog.GetWindowPtr());
        SelectWindow(dialog.GetWindowPtr());
    }
    for (;;) {
        const short hit = dialog.ModalDialog();
        if (hit != 1) return 0;
        dialog.FillInTheName(name, size);
        // An empty name isn't accepted: the loop beeps and asks again in the same dialog, so the
        // user can leave only with a name or by cancelling.
        if (name[0]) return 1;
        SysBeep(1);
    }
}

// Adds the variable to the member windows and not to this view. The lists here change when a
// source reports back with a message that refills them, so nothing is refilled in this method.
void DataManipulatorDialog::NewVariable()
{
    char name[256] = {};
    if (!GetNewVariableName(name, sizeof name) || !view || !view->GetVariableList()) return;
    // The search gives the position of the name, or a negative number when it isn't there;
    // position 0 is therefore a duplicate too.
    if (view->GetVariableList()->DoesItExistReturnAbsolutePosBinarySearch(name) >= 0) {
        StoreAndShow("Error: New Variable Name Already in Use in Pipeline", 1);
        return;
    }
    long count = 0;
    void** members = view->CreateListOfVoidBaseWindowPointersForMembers(&count);
    for (long i = 0; i < count; ++i)
        if (members && members[i]) static_cast<BaseWindow*>(members[i])->ExecuteAppendColumns(1, name);
    // Frees only the array made for this call. The windows it points to belong to others.
    delete[] members;
}

void DataManipulatorDialog::StoreAndShow(const char* text, int beep)
{
    // The text is kept in `message` because Activate, Deactivate, Update and Draw paint it from
    // there. A text passed to FormulaMessage alone would be gone at the next redraw.
    if (beep) SysBeep(1);
    CopyTextWithinSize(message, sizeof message, text ? text : "");
    FormulaMessage(message);
}

// Paints the text directly into the rectangle of dialog item 7. No control holds it, which is why
// the event methods call this again after the base class has drawn.
void DataManipulatorDialog::FormulaMessage(const char* text)
{
    if (!dialogRecord || !windowPort) return;
    PortScope port(windowPort);
    Rect area = {0, 0, 0, 0};
    DialogItemType type = 0;
    Handle handle = nullptr;
    GetDialogItem(dialogRecord, 7, &type, &handle, &area);
    RGBColor light = {0xEFFF, 0xEFFF, 0xEFFF}, mid = {0x8FFF, 0x8FFF, 0x8FFF}, black = {0, 0, 0};
    // Filling the area first wipes the previous message, which would otherwise show through a
    // shorter one.
    RGBForeColor(&light);
    PaintRect(&area);
    RGBForeColor(&mid);
    FrameRect(&area);
    // Back to black before the text is drawn, so that neither the message nor later drawing in
    // this port comes out grey.
    RGBForeColor(&black);
    // Two pixels on each side keep the text clear of the frame.
    Rect inside = {static_cast<short>(area.top + 2), static_cast<short>(area.left + 2),
                   static_cast<short>(area.bottom - 2), static_cast<short>(area.right - 2)};
    CFStringRef string = CFStringCreateWithCString(nullptr, text ? text : "", kCFStringEncodingUTF8);
    if (string) {
        DrawThemeTextBox(string, kThemeLabelFont, kThemeStateActive, false, &inside, teFlushLeft, nullptr);
        CFRelease(string);
    }
    // A run or a key shows its message between updates: the area is shown at once, not left
    // for the next cover and uncover of the window to reveal.
    FlushPortBufferForRect(&area);
}

int DataManipulatorDialog::OKToResetTheManipulator()
{
    return AlertTheUserWithThisMessageAltCancelMessage("Reset will cancel all calculations you have performed!",
                                                      "Do you still want to go ahead and \"OK\" the reset, or do you "
                                                      "want to \"Cancel\" ?",
                                                      "Cancel") == 1;
}

int DataManipulatorDialog::OKToCloseTheWindow()
{
    // Without a reset store there is nothing that could still be undone, so the window closes
    // without a question.
    if (!resetStore) return 1;
    // Brought to the front first, so the user sees which window the question is about.
    if (platformWindow) SelectWindow(platformWindow);
    return AlertTheUserWithThisMessageAltCancelMessage("You can still reset and void the calculations!",
                                                      "If you confirm that it is OK to close the data manipulator, the "
                                                      "calculations can not be undone !",
                                                      "Cancel") == 1;
}

// ---- events -----------------------------------------------------------------------------------

void DataManipulatorDialog::Activate(EventRecord& event)
{
    // HandleClick looks at this flag to tell a click that only activates the window from one meant
    // for its contents.
    windowIsActive = 1;
    SetShouldWeUseQuartzForGraphics(0);
    BaseDialog::Activate(event);
    ApplicationCommands* app = TheApplicationCommands();
    if (app) {
        app->AMainTypeWindowHasBeenActivated(this);
        // Four of the five entries change between 1 here and 0 in Deactivate; the second is -1 in
        // both. The two arrays need to be kept in step when the menu changes.
        int states[5] = {1, -1, 1, 1, 1};
        app->AdjustTheseMenus(kDataManipulatorMenuID, 5, states);
    }
    FormulaMessage(message);
}

void DataManipulatorDialog::Deactivate(EventRecord& event)
{
    BaseDialog::Deactivate(event);
    ApplicationCommands* app = TheApplicationCommands();
    if (app) {
        app->AMainTypeWindowHasBeenDeactivated(this);
        int states[5] = {0, -1, 0, 0, 0};
        app->AdjustTheseMenus(kDataManipulatorMenuID, 5, states);
    }
    FormulaMessage(message);
    HidetheHelpTagOnDeActivateOrDestruction();
    windowIsActive = 0;
}

void DataManipulatorDialog::Update(EventRecord& event)
{
    if (IsUpdateOrDrawBlocked()) return;
    BaseDialog::Update(event);
    // After the base class, whose redraw of the dialog would otherwise cover the painted message.
    FormulaMessage(message);
}

void DataManipulatorDialog::Draw() { FormulaMessage(message); }

void DataManipulatorDialog::HandleClick(EventRecord& event)
{
    // A first click on an inactive window only brings it forward; it presses no button and chooses
    // no row.
    if (!windowIsActive) {
        if (platformWindow) SelectWindow(platformWindow);
        return;
    }
    ControlRef focus = nullptr;
    if (GetKeyboardFocus(platformWindow, &focus) == noErr) {
        if (focus && focus == formulaField) {
            // Saved before the base class handles the click, because that may move the focus to a
            // list. KeypadItem then still knows where in the formula to insert.
            int16_t s = 0, e = 0;
            if (GetUTF8EditTextSelection(formulaField, &s, &e) == noErr) {
                selectionStart = s;
                selectionEnd = e;
            } else {
                SendCharMessage("get sel err");
            }
        }
    } else {
        SendCharMessage("Foc err");
    }
    BaseDialog::HandleClick(event);
    // A click that chose a target row leaves the focus in that list; the formula field is asked to
    // take it back, so that typing goes on in the formula.
    if (GetKeyboardFocus(platformWindow, &focus) == noErr && focus == targetList && formulaField)
        if (SetKeyboardFocus(platformWindow, formulaField, kControlFocusNextPart) != noErr)
            SetEditTextSelection(formulaField, selectionStart, selectionEnd);
}

void DataManipulatorDialog::HandleKeyDown(EventRecord& event)
{
    // The Return key, character 13, stops here: the base class never sees it, so it neither
    // reaches the formula nor triggers a dialog item. The Enter key has another code, 3, and
    // passes.
    if ((event.message & charCodeMask) == 13) return;
    BaseDialog::HandleKeyDown(event);
}

void DataManipulatorDialog::AdjustMenus()
{
    BaseDialog::AdjustMenus();
    ApplicationCommands* app = TheApplicationCommands();
    if (!app) return;
    short fileID = 0, editID = 0;
    app->GetFileMenuAndEditMenuID(&fileID, &editID);
    if (MenuRef file = GetMenuHandle(fileID))
        for (int item : {13, 14, 16, 18, 19}) DisableMenuItem(file, static_cast<MenuItemIndex>(item));
    MenuRef edit = GetMenuHandle(editID);
    if (!edit) return;
    DisableMenuItem(edit, 9);
    // Undo follows undoAvailable each time the menus are adjusted, so code that changes the flag
    // need not touch the menu.
    if (undoAvailable) EnableMenuItem(edit, 1);
    else DisableMenuItem(edit, 1);
}

int DataManipulatorDialog::HandleMenuSelection(short, short, unsigned long command)
{
    // Only the command code counts; the menu and item numbers are ignored, so entries can move
    // within the menu. The result 0 tells the caller that the command wasn't handled here.
    switch (command) {
    case 'Dopp':
        DoDataManipulatorDuplicateAsDPPipeline();
        return 1;
    case 'dmFI':
        DoOpenViewerFilter();
        return 1;
    case 'DoVP':
        DoDataManipulatorDuplicateAsVisPipeline();
        return 1;
    case 'DoRM':
        DoReorderPipelineMembers();
        return 1;
    case 'DoRV':
        DoReorderPipelineVariables();
        return 1;
    default:
        return 0;
    }
}

// ---- commands ----------------------------------------------------------------------------------

void DataManipulatorDialog::DoDataManipulatorDuplicateAsDPPipeline()
{
    ApplicationCommands* app = TheApplicationCommands();
    if (!app) return;
    char name[ApplicationCommands::kNewUserNameSize] = "Manipulator";
    BXVirtualDataBase* copy = app->GetAppropriateVirtualDataBaseForUser(this, name);
    // A null copy is logged but not returned on: the constructor accepts it, leaves `ok` at 0, and
    // the clean-up below then runs with a null view, which delete ignores.
    if (!copy) SendCharMessage("Could not Create virtual database");
    int ok = 0;
    auto* other = new (std::nothrow) DataManipulatorDialog(name, copy, &ok);
    if (!other) {
        SendCharMessage("Could not Create Manip");
        delete copy;
        return;
    }
    // The failed window never took over the view, so both are deleted here. The window goes first
    // because its destructor may still unregister itself with that view. After success neither is
    // deleted, as the new window owns the copy.
    if (!ok) {
        SendCharMessage("Could not Create manips window and port");
        delete other;
        delete copy;
    }
}

// The same new viewer as a viewer's own duplicate command makes.
void DataManipulatorDialog::DoDataManipulatorDuplicateAsVisPipeline()
{
    ViewerInteraction::MakeAViewerOverTheSourcesOf(this);
}

void DataManipulatorDialog::DoOpenViewerFilter()
{
    // Only one filter window at a time. The pointer is cleared in CloseDownYourMovableModalDialog,
    // and until then the command does nothing.
    if (filterEditor) return;
    char title[] = "Manipulator Data Filter";
    auto* editor = MadeWholeOrDeleted(new (std::nothrow) ViewerFilterWindow(this, title));
    if (!editor) return;
    editor->MakeItemsInvisible(0, 1);
    editor->ShowTheDialogAsSheet(this);
    // Stored only once the editor is complete and shown, so a failed one leaves no pointer behind.
    filterEditor = editor;
}

int DataManipulatorDialog::AnyActionOnOptionDragClick()
{
    // An open display is the one case that answers 0; a display that couldn't be allocated still
    // counts as handled.
    if (pipelineDisplay) {
        SendCharMessage("Piplinedisp not NULL");
        return 0;
    }
    const std::string title = std::string("Pipeline For: ") + (GetPointerToWindowTitle() ? GetPointerToWindowTitle() : "");
    auto* display = new (std::nothrow) PipelineDisplay(this, title.c_str());
    if (!display) return 1;
    pipelineDisplay = display;
    OpenOverTheManipulator(display);
    return 1;
}

void DataManipulatorDialog::MovableModalDialogWasHit(short item)
{
    ApplicationCommands* app = TheApplicationCommands();
    if (!app) return;
    // The close-down is the manipulator's: the application calls its
    // CloseDownYourMovableModalDialog, which deletes the child.
    bool close = (pipelineDisplay && item == 1) || (preferencesDialog && (item == 1 || item == 2)) ||
                 (filterEditor && item == 1) || memberPicker;
    // Both OK (1) and Cancel (2) close the dialog, but only OK reaches the view. On Cancel the
    // condition below stops at its first part, so no reordering is tried and the undo copies stay.
    if (memberReorder && (item == 1 || item == 2)) {
        // The undo copy and the reset store hold values row by row in the view's order: with
        // the rows in another order they would be written into the wrong rows, so they go,
        // as when a member's rows are sorted. An OK without a new order keeps them.
        const int32_t* sheetOrder = memberReorder->GetPointerToTheLongListWithTheNewOrder();
        const int32_t* databaseOrder = memberReorder->GetPointerToTheLongListWithTheNewOrder2();
        if (item == 1 && view &&
            view->ReOrderSheetsAndDataBases(sheetOrder, memberReorder->GetLengthOfPointerArray(), databaseOrder,
                                            memberReorder->GetLengthOfPointerArray2()) &&
            (sheetOrder || databaseOrder))
            PurgeAllUndoStuff();
        close = true;
    }
    if (variableReorder && (item == 1 || item == 2)) {
        // On Cancel the order stays null, so the view and the lists are left alone and the dialog
        // just closes.
        const int32_t* order = item == 1 ? variableReorder->GetPointerToTheLongListWithTheNewOrder() : nullptr;
        if (order && view) {
            view->ReorderVariableNameListForGraphicViewerAccordingToIndexList(order,
                                                                              variableReorder->GetLengthOfPointerArray());
            // The lists' rows stand for positions in the view's list: shown again, they name
            // the variables in their new places, and no row chosen before names another
            // variable as the target now.
            RefillTheLists();
        }
        close = true;
    }
    // Only scheduled, since the child that reports the hit is still in the middle of handling it;
    // deleting it here would pull the object away from under its own method.
    if (close) app->ScheduleMovableModalDialogClosedown(this);
}

void DataManipulatorDialog::DoReorderPipelineMembers()
{
    if (memberReorder || !view) return;
    SearchableBxNamedObjectList *sheetNames = nullptr, *databaseNames = nullptr;
    view->GetPointersToSheetnamesAndDataBaseNames(&sheetNames, &databaseNames);
    char title[] = "Reorder Pipeline Members";
    auto* dialog = new (std::nothrow) ReorderPipelineMembersDialog(this, title);
    if (!dialog) {
        SendCharMessage("Mem Err");
        return;
    }
    // The dialog needs both its window and the names to sort. If either is missing it is deleted
    // before memberReorder is set, so the command can be tried again.
    if (!dialog->WasWindowCreationSuccessful() ||
        !dialog->ProvidePointerToTheSearchListToReorderOnlyAPointerList(sheetNames, databaseNames)) {
        delete dialog;
        return;
    }
    memberReorder = dialog;
    OpenOverTheManipulator(dialog);
}

void DataManipulatorDialog::DoReorderPipelineVariables()
{
    if (variableReorder || !view) return;
    char title[] = "Reorder Pipeline Variables";
    auto* sheet = new (std::nothrow) ReorderColumnsOrRowsDialog(this, title);
    if (!sheet) {
        SendCharMessage("Mem Err zxra");
        return;
    }
    // The dialog is given the view's own variable list. The new order is read from the dialog and
    // applied only when OK is hit.
    if (!sheet->WasWindowCreationSuccessful() ||
        !sheet->ProvidePointerToTheSearchListToReorderOnlyAPointerList(view->GetVariableList())) {
        delete sheet;
        return;
    }
    variableReorder = sheet;
    sheet->ShowTheDialogAsSheet(this);
}

BaseWindow* DataManipulatorDialog::GetMemberPicker() const { return memberPicker; }

// A child opened over the manipulator: centred below its top and zoomed open from its bounds.
void DataManipulatorDialog::OpenOverTheManipulator(BaseWindow* child)
{
    WindowRef window = child ? child->GetWindowPtr() : nullptr;
    if (!window || !platformWindow) return;
    // Placed while still hidden, so the zoom ends where the window will stay.
    PlaceDialogCentredBelowTheTopOf(platformWindow, window);
    Rect from;
    GetWindowBounds(platformWindow, kWindowStructureRgn, &from);
    TransitionWindow(window, kZoomTransition, kWindowShowTransitionAction, &from);
    // Has no effect on a window the transition has already shown; if the transition failed, the
    // child still appears.
    ShowWindow(window);
}

void DataManipulatorDialog::CloseWithZoomTransition(BaseWindow* child)
{
    // A null child is allowed, so the close-down can call this without testing its pointers. It
    // must be called before the child is deleted, because it needs the child's window.
    WindowRef window = child ? child->GetWindowPtr() : nullptr;
    if (!window || !platformWindow) return;
    Rect to;
    GetWindowBounds(platformWindow, kWindowStructureRgn, &to);
    TransitionWindow(window, kZoomTransition, kWindowHideTransitionAction, &to);
}

void DataManipulatorDialog::DoDataManipulatorPreferences()
{
    if (preferencesDialog) return;
    char title[] = "DataManipulator Preferences";
    auto* dialog = MadeWholeOrDeleted(new (std::nothrow) DataManipPrefDialog(this, title));
    if (!dialog) return;
    preferencesDialog = dialog;
    OpenOverTheManipulator(dialog);
}

void DataManipulatorDialog::DoOpenFileSelecter()
{
    if (memberPicker || !view) return;
    long count = 0;
    // The array is freed when the method ends; the window pointers in it are copied to the list
    // handed to the picker.
    std::unique_ptr<void*[]> members(view->CreateListOfVoidBaseWindowPointersForMembers(&count));
    auto* windows = new (std::nothrow) VoidPointerStack();
    if (!windows) {
        SendCharMessage("Mem Err");
        return;
    }
    for (long k = 0; k < count; ++k)
        if (members && members[k]) windows->Push(members[k]);
    char training[] = "Select Training File", prediction[] = "Select Prediction File";
    // trainingPick chooses the title here and, when the picker closes, which of the two file names
    // is set. It must not change while the picker is open.
    auto* picker = new (std::nothrow) SelectPipelineFileMembersForDataManipulator(trainingPick ? training : prediction,
                                                                                  this, windows);
    if (!picker) {
        delete windows;
        SendCharMessage("Mem Err");
        return;
    }
    if (!picker->WasWindowCreationSuccessful()) {
        delete picker;
        return;
    }
    memberPicker = picker;
    OpenOverTheManipulator(picker);
}

void DataManipulatorDialog::CloseDownYourMovableModalDialog()
{
    // Closes whichever children are open; those that aren't are null and pass through without
    // effect. Setting a pointer back to null matters, because the opening commands test it and
    // would refuse to open the dialog again.
    delete pipelineDisplay;
    pipelineDisplay = nullptr;
    CloseWithZoomTransition(preferencesDialog);
    delete preferencesDialog;
    preferencesDialog = nullptr;
    delete filterEditor;
    filterEditor = nullptr;
    if (memberReorder) {
        CloseWithZoomTransition(memberReorder);
        // The dialog goes before the name lists are killed below, as it was given pointers to
        // those lists.
        delete memberReorder;
        memberReorder = nullptr;
        // The names are made again, in the new order, when the dialog opens next.
        if (view) view->KillSheetAndDbNameLists();
        InvalidateDrawingArea();
    }
    if (variableReorder) {
        delete variableReorder;
        variableReorder = nullptr;
        InvalidateDrawingArea();
    }
    if (memberPicker) {
        long count = 0;
        std::unique_ptr<BaseWindow*[]> chosen(memberPicker->CreateAndGiveMeAListOfAllTheSelectedWindows(&count));
        // Cancel keeps the names as they were; only OK (or a double-click) names a file.
        if (memberPicker->DidTheUserClickOK() && count > 0 && chosen && chosen[0]) {
            const char* title = chosen[0]->GetPointerToWindowTitle();
            char* target = trainingPick ? trainingFileName : predictionFileName;
            CopyTextWithinSize(target, sizeof trainingFileName, title ? title : "");
            // The training choice holds for one pick: the next one sets the prediction file unless
            // the flag is raised again.
            trainingPick = 0;
            FormulaMessage(message);
        }
        CloseWithZoomTransition(memberPicker);
        delete memberPicker;
        memberPicker = nullptr;
    }
}

int DataManipulatorDialog::GetNameOfLiveChart(long, char* name)
{
    if (!name) return 0;
    // The caller's buffer must hold at least 17 bytes, 16 characters and the closing zero.
    std::strcpy(name, "Data Manipulator");
    return 1;
}

int DataManipulatorDialog::GetNameOfFilterSubscribedByLiveChart(long, char* name)
{
    if (!name) return 0;
    // The copy is limited by the size of filterName and not by that of the caller's buffer, which
    // must be at least as large.
    CopyTextWithinSize(name, sizeof filterName, filterName);
    return 1;
}

int DataManipulatorDialog::SetNameOfFilterSubscribedByLiveChart(long, char* name)
{
    // A null name clears the filter name.
    CopyTextWithinSize(filterName, sizeof filterName, name ? name : "");
    return 1;
}

// ---- source messages ----------------------------------------------------------------------------

void DataManipulatorDialog::MessageFromSourceToUser(SourceUserMessage m, BaseWindow* sender, void*)
{
    // A missing or own sender is only logged; the message is handled all the same.
    if (!sender || sender == this) SendCharMessage("@ 13567y34");
    switch (static_cast<int>(m)) {
    case 0:
    case 4:
    // A changed object name: the lists show variables only, so there is nothing to renew.
    case 15:
        return;
    case 2:
    case 5:
        if (view) view->BuildTheVariableList();
        InvalidateDrawingArea();
        return;
    // A new or renamed variable. The view's list is rebuilt before the refill, which counts and
    // names its rows from it. The sheet's rows are unchanged, so the undo copies still fit and
    // stay.
    case 10:
    case 14:
        if (view) view->BuildTheVariableList();
        RefillTheLists();
        InvalidateDrawingArea();
        return;
    // New variables and new objects together, so the work of cases 10 and 11 is both done.
    case 12:
        if (view) view->BuildTheVariableList();
        RefillTheLists();
        PurgeAllUndoStuff();
        InvalidateDrawingArea();
        return;
    // The number of objects has changed. The undo copies hold values row by row and would no
    // longer fit, so they go; the variable lists aren't affected.
    case 11:
        PurgeAllUndoStuff();
        InvalidateDrawingArea();
        return;
    // A changed value needs a redraw only; names, types and rows are as before.
    case 13:
        InvalidateDrawingArea();
        return;
    default:
        SendCharMessage("undef message bbb");
        return;
    }
}
