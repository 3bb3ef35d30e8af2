// The dialog base: construction from a dialog record with Unicode edit fields, item hits
// handed to the parent, the keys and Edit commands of a dialog, the Edit menu for the
// focused field, sheets and the name editor.
#include "app/window/BaseDialog.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/KeptPopUpMenus.h"
#include "app/window/PortAndKindScopes.h"
#include "app/window/WindowServices.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/PortGeometry.h"
#include "foundation/text/CoreText.h"
#include "graphics/markers/SymbolMod.h"
#include "palettes/pickers/ColorPaletteSelection.h"
#include "palettes/pickers/MarkerPaletteSelection.h"
#include "palettes/pickers/PatternPaletteSelection.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/core/TextConversion.h"
#include "platform/menus/Menus.h"
#include "platform/resources/Resources.h"

#include <cstring>
#include <string>

namespace {

// The zoom of a window into or out of a rectangle.
constexpr WindowTransitionEffect kZoomTransitionEffect = 2;
// Text of a classic edit item kept when it becomes a Unicode field.
constexpr size_t kLongestClassicEditText = 1022;
// The Help key.
constexpr unsigned long kHelpKeyCode = 114;



MenuRef TheEditMenu()
{
    short file = 0, edit = 130;
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->GetFileMenuAndEditMenuID(&file, &edit);
    return GetMenuHandle(edit);
}

void SetItems(MenuRef menu, std::initializer_list<int> items, bool enable)
{
    for (int item : items) {
        if (enable) EnableMenuItem(menu, static_cast<MenuItemIndex>(item));
        else DisableMenuItem(menu, static_cast<MenuItemIndex>(item));
    }
}

} // namespace

// ---- construction ------------------------------------------------------------------------------------

BaseDialog::BaseDialog(short dialogID)
{
    uniqueID = dialogID;
    MakeTheDialog(dialogID);
}

BaseDialog::BaseDialog(short dialogID, BaseWindow* parent)
{
    parentWindow = parent;
    uniqueID = -1;
    MakeTheDialog(dialogID);
}

BaseDialog::BaseDialog()
{
    modality = kWindowModalityApplicationModal;
    uniqueID = -1;
}

void BaseDialog::MakeTheDialog(short dialogID)
{
    modality = kWindowModalityApplicationModal;
    dialogRecord = GetNewDialog(dialogID, nullptr, reinterpret_cast<WindowRef>(-1));
    if (!dialogRecord) {
        // The program carries on: the creator sees no window and deletes the object.
        SendCharMessage("Basedialog Constructor failed");
        AlertTheUserWithThisMessage("Basedialog Constructor failed", "A dialog of the application could not be made.");
        return;
    }
    platformWindow = GetDialogWindow(dialogRecord);
    windowPort = GetDialogPort(dialogRecord);
    SetWindowKind(platformWindow, kBaseWindowKind);
    SetWRefCon(platformWindow, reinterpret_cast<SRefCon>(this));
    SetThemeCursor(kThemeArrowCursor);
    SetAutomaticControlDragTrackingEnabledForWindow(platformWindow, true);
    ReplaceAllTextControlsWithUnicodeControls();
}

BaseDialog::~BaseDialog()
{
    // A child left open would be a window whose parent is gone.
    delete childDialog;
    childDialog = nullptr;
    if (!platformWindow) return;
    if (modality == kWindowModalitySheet) {
        if (parentWindow) parentWindow->ForgetYourSheetWindowReference();
        HideSheetWindow(platformWindow);
    }
    SetWRefCon(platformWindow, 0);
    WindowServiceRememberDeadWindow(platformWindow);
    {
        // The window goes with the dialog: the base part finds none left to dispose of.
        SetWindowKind(platformWindow, kDialogWindowKind);
        DisposeDialog(dialogRecord);
    }
    // The controls are gone with the dialog: nothing shows the menus made for them now.
    DisposeTheMenusKeptWithTheWindow(platformWindow);
    dialogRecord = nullptr;
    platformWindow = nullptr;
    windowPort = nullptr;
    if (MenuRef edit = TheEditMenu()) {
        EnableMenuItem(edit, 0);
        WindowServiceEnablePreferencesAndQuit(1);
    }
}

void BaseDialog::ReplaceAllTextControlsWithUnicodeControls()
{
    if (!dialogRecord) return;
    const DialogItemIndex count = CountDITL(dialogRecord);
    for (DialogItemIndex item = 1; item <= count; ++item) {
        ControlRef control = nullptr;
        if (GetDialogItemAsControl(dialogRecord, item, &control) != noErr || !control) continue;
        ControlKind kind = {0, 0};
        if (GetControlKind(control, &kind) != noErr || kind.kind != kControlKindEditText) continue;
        if (!ShouldThisEditItemBeRecreatedAsUnicodeEditText(item)) continue;

        std::string text;
        GetControlTextUTF8(control, &text);
        text.resize(UTF8CutLength(text, kLongestClassicEditText));
        Rect bounds;
        GetControlBounds(control, &bounds);
        {
            DialogKindScope kindScope(platformWindow);
            RemoveDialogItems(dialogRecord, item, 1, true);
        }
        ControlFontStyleRec style = {};
        WindowServiceControlFontStyle(1, &style);
        ControlRef field = nullptr;
        CFStringRef empty = CFStringCreateWithCString(nullptr, "", kCFStringEncodingUTF8);
        const OSStatus made = CreateEditUnicodeTextControl(platformWindow, &bounds, empty, false, &style, &field);
        if (empty) CFRelease(empty);
        if (made != noErr || !field) {
            SendCharMessage("Unicode field not made");
            continue;
        }
        {
            DialogKindScope kindScope(platformWindow);
            InsertDialogItem(dialogRecord, static_cast<DialogItemIndex>(item - 1), kControlDialogItem,
                             reinterpret_cast<Handle>(field), &bounds);
        }
        AutoEmbedControl(field, platformWindow);
        SetControlTextUTF8(field, text);
        InstallEventHandlersForUnicodeEtcTextInputForControl(field);
    }
}

// ---- item hits --------------------------------------------------------------------------------------

void BaseDialog::HandleItemHit(short item)
{
    ReportItemHitToParent(this, parentWindow, item);
}

void BaseDialog::CheckForMouseUpEvent(EventRecord& event)
{
    mouseUpFlag = event.what == mouseUp ? 1 : 0;
}

void BaseDialog::PassTheEventToTheDialogManager(EventRecord& event)
{
    if (!dialogRecord) return;
    DialogRef hitDialog = nullptr;
    DialogItemIndex item = 0;
    Boolean hit;
    {
        DialogKindScope kindScope(platformWindow);
        hit = DialogSelect(&event, &hitDialog, &item);
    }
    if (hit && item > 0) HandleItemHit(item);
}

void BaseDialog::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    CheckForMouseUpEvent(event);
    PassTheEventToTheDialogManager(event);
}

void BaseDialog::HandleKeyDown(EventRecord& event)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    const char key = static_cast<char>(event.message & charCodeMask);
    if (key == 3 || key == 13) {
        // Return and Enter are OK, only while OK can be pressed.
        if (UDialogUtils::IsDialogItemActive(dialogRecord, 1)) {
            HandleItemHit(1);
            if (dialogRecord) UDialogUtils::FlashItem(dialogRecord, 1);
        }
        return;
    }
    if (key == 27) {
        if (const short item = EscapeItem()) HandleItemHit(item);
        return;
    }
    PassTheEventToTheDialogManager(event);
}

short BaseDialog::EscapeItem()
{
    if (!dialogRecord) return 0;
    // A dialog that names its cancel item backs out through it, wherever it stands.
    const DialogItemIndex count = CountDITL(dialogRecord);
    const DialogItemIndex cancel = GetDialogCancelItem(dialogRecord);
    if (cancel >= 1 && cancel <= count) return static_cast<short>(cancel);
    // Otherwise item 2 is the cancel item by convention, active or not; a dialog without
    // item 2 still hears 2 as cancel. But an item 2 that is no push button (a check box, a
    // field, a pop-up) cancels nothing: pressing it would change a setting the user meant
    // to leave, so Escape does nothing there.
    if (count < 2) return 2;
    ControlRef control = nullptr;
    ControlKind kind = {0, 0};
    if (GetDialogItemAsControl(dialogRecord, 2, &control) == noErr && control &&
        GetControlKind(control, &kind) == noErr && kind.kind == kControlKindPushButton)
        return 2;
    return 0;
}

void BaseDialog::KeyAcceptedIntoControl(ControlRef control, EventHandlerCallRef, EventRef)
{
    if (!dialogRecord || !control) return;
    const DialogItemIndex count = CountDITL(dialogRecord);
    for (DialogItemIndex item = 1; item <= count; ++item) {
        ControlRef itemControl = nullptr;
        if (GetDialogItemAsControl(dialogRecord, item, &itemControl) == noErr && itemControl == control) {
            HandleItemHit(item);
            return;
        }
    }
}

OSStatus BaseDialog::NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control, EventHandlerCallRef callRef,
                                                                 EventRef event, unsigned long keyCode)
{
    ControlKind kind = {0, 0};
    if (!control || GetControlKind(control, &kind) != noErr || kind.kind != kControlKindEditUnicodeText ||
        IsWindowBeingAnimated())
        return CallNextEventHandler(callRef, event);
    if (keyCode == kHelpKeyCode) {
        WindowServiceOpenUserGuide();
        return noErr;
    }
    const OSStatus result = CallNextEventHandler(callRef, event);
    HandleSelections();
    return result;
}

// ---- a dialog as the parent of its name editor ----------------------------------------------------------

void BaseDialog::MovableModalDialogWasHit(short item)
{
    if (childDialog && (item == 1 || item == 2) && TheGlobalApplicationClass)
        TheGlobalApplicationClass->ScheduleMovableModalDialogClosedown(this);
}

void BaseDialog::CloseDownYourMovableModalDialog()
{
    if (!childDialog) return;
    Rect own;
    GetWindowPortRectInGlobaCoordinates(&own);
    if (WindowRef child = childDialog->GetWindowPtr())
        TransitionWindow(child, kZoomTransitionEffect, kWindowHideTransitionAction, &own);
    delete childDialog;
    childDialog = nullptr;
}

void BaseDialog::EditThisNameString(char* name, char* newTitle)
{
    if (!dialogRecord || childDialog) return;
    auto* child = new (std::nothrow) BaseDialog(kNameEditorDialogID, this);
    if (!child) return;
    if (!child->WasWindowCreationSuccessful()) {
        delete child;
        return;
    }
    childDialog = child;
    child->PutInTheNameInNamebox(name);
    child->SetWindowTitle(newTitle ? newTitle : "");

    Rect own, editor;
    GetWindowPortRectInGlobaCoordinates(&own);
    child->GetWindowPortRectInGlobaCoordinates(&editor);
    const int ownWidth = own.right - own.left, ownHeight = own.bottom - own.top;
    const int editorWidth = editor.right - editor.left, editorHeight = editor.bottom - editor.top;
    const int left = own.left + ownWidth / 2 - editorWidth / 2;
    int top = own.top + ownHeight / 2 + 2 - editorHeight / 2;
    if (top < own.top + 2) top = own.top + 2;
    MoveWindow(child->GetWindowPtr(), left, top, true);
    TransitionWindow(child->GetWindowPtr(), kZoomTransitionEffect, kWindowShowTransitionAction, &own);
}

void BaseDialog::FillInTheName(char* name)
{
    FillInTheName(name, 256);
}

void BaseDialog::FillInTheName(char* name, size_t size)
{
    if (!name || size == 0) return;
    name[0] = 0;
    if (dialogRecord) UDialogUtils::GetItemTextAsCString(dialogRecord, 4, name, size);
}

void BaseDialog::PutInTheNameInNamebox(char* name)
{
    if (dialogRecord) UDialogUtils::SetItemTextWithCString(dialogRecord, 4, name ? name : "");
}

// ---- showing ---------------------------------------------------------------------------------------------

void BaseDialog::EnableDialogItemAndLock(long item, unsigned char on)
{
    if (dialogRecord) UDialogUtils::EnableDialogItem(dialogRecord, static_cast<int16_t>(item), on ? true : false);
}

void BaseDialog::ShowDialog()
{
    if (!platformWindow) return;
    ShowWindow(platformWindow);
    DrawControls(platformWindow);
}

void BaseDialog::HideDialog()
{
    if (platformWindow) HideWindow(platformWindow);
}

short BaseDialog::ModalDialog()
{
    if (!dialogRecord) return 0;
    DialogItemIndex item = 0;
    DialogKindScope kindScope(platformWindow);
    do {
        ::ModalDialog(nullptr, &item);
    } while (item != 1 && item != 2);
    return item;
}

void BaseDialog::MakeDialogAWindowModalSheet()
{
    if (!parentWindow) return;
    TurnIntoASheet();
    parentWindow->ProvidingReferenceToYourSheet(this);
}

void BaseDialog::MoveDialogTo(short h, short v)
{
    if (platformWindow) MoveWindow(platformWindow, h, v, false);
}

OSStatus BaseDialog::ShowTheDialogAsSheet(BaseWindow* parent)
{
    parentWindow = parent;
    if (!parent || !platformWindow) return paramErr;
    TurnIntoASheet();
    parent->ProvidingReferenceToYourSheet(this);
    beingDragged = 1;
    const OSStatus shown = ShowSheetWindow(platformWindow, parent->GetWindowPtr());
    beingDragged = 0;
    return shown;
}

void BaseDialog::MovePaneControls(long pane, long dh, long dv, unsigned char* items, long count, long rowLength)
{
    if (!dialogRecord || !items || count <= 0 || pane < 0 || rowLength <= 0) return;
    const unsigned char* row = items + pane * rowLength;
    for (long i = 0; i < count; ++i)
        UDialogUtils::MoveControlRelative(dialogRecord, row[i], static_cast<int16_t>(dh), static_cast<int16_t>(dv));
}

// ---- the picker buttons ---------------------------------------------------------------------------------

// The bottom-left corner of the button in global coordinates, where its picker opens.
Point BaseDialog::PickerCorner(ControlRef control)
{
    Rect bounds{};
    GetControlBounds(control, &bounds);
    Point corner{bounds.bottom, bounds.left};
    PortScope port(windowPort);
    LocalToGlobal(&corner);
    return corner;
}

// A picker's end enables Preferences and Quit again; a movable-modal dialog (not a sheet)
// keeps them disabled while it is open.
void BaseDialog::KeepTheMenusOfAMovableModalDialog()
{
    if (windowType == kWindowTypeMovableModal && modality != kWindowModalitySheet)
        WindowServiceEnablePreferencesAndQuit(0);
}

void BaseDialog::RunColourPicker(ControlRef control, RGBColor* colour, RGBColor* table, long start)
{
    if (!platformWindow || !control || !colour || !table) return;
    long status = start;
    auto* picker = new (std::nothrow) ColorPaletteSelection(0, PickerCorner(control), table, &status);
    if (!picker) return;
    if (status) {
        picker->ModalMainEventLoop();
        picker->GetACopyOfTheWindowColor(colour);
        PortScope port(windowPort);
        UDialogUtils::ChangePictBevelButtonColorPict(control, colour, 1);
    }
    delete picker;
    KeepTheMenusOfAMovableModalDialog();
}

void BaseDialog::HandleDialogItemBevelButtonAsColorSelPallette(ControlRef control, RGBColor* colour)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app || !colour) return;
    RunColourPicker(control, colour, app->GetPointerToAxisColorPalette(), app->FindBestMatchIngAxisColorPalette(colour));
}

void BaseDialog::HandleDialogItemBevelButtonAsColorSelPalletteWSContext(ControlRef control, RGBColor* colour)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app || !colour) return;
    RunColourPicker(control, colour, app->GetPointerToTablesColorPalette(),
                    app->FindBestMatchInWSTablesMarkerColorPalette(colour));
}

void BaseDialog::HandleDialogItemBevelButtonAsColorSelPalletteViewerContext(ControlRef control, RGBColor* colour)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app || !colour) return;
    RunColourPicker(control, colour, app->GetPointerToViewersMarkerColorPalette(),
                    app->FindBestMatchInViewersMarkerColorPalette(colour));
}

void BaseDialog::HandleDialogItemBevelButtonAsMarkerSelPallette(ControlRef control)
{
    if (!platformWindow || !control) return;
    long status = GetWindowMarkerNum();
    auto* picker = new (std::nothrow) MarkerPaletteSelection(PickerCorner(control), &status);
    if (!picker) return;
    if (status) {
        picker->ModalMainEventLoop();
        markerNumber = static_cast<int32_t>(picker->GetSelectedMarkerNum());
        if (TheGlobalApplicationClass) {
            PortScope port(windowPort);
            UDialogUtils::ChangePictBevelButtonSymbolPict(control, TheGlobalApplicationClass->GetSymbol(markerNumber), 1);
        }
    }
    delete picker;
    KeepTheMenusOfAMovableModalDialog();
}

void BaseDialog::HandleDialogItemBevelButtonAsPatternSelPallette(ControlRef control)
{
    if (!platformWindow || !control) return;
    long status = GetWindowPatternNum();
    auto* picker = new (std::nothrow) PatternPaletteSelection(PickerCorner(control), &status);
    if (!picker) return;
    if (status) {
        picker->ModalMainEventLoop();
        patternNumber = static_cast<int32_t>(picker->GetSelectedPatternNum());
        PortScope port(windowPort);
        UDialogUtils::ChangePictBevelButtonPatternPict(control, patternNumber, 1);
    }
    delete picker;
    KeepTheMenusOfAMovableModalDialog();
}

void BaseDialog::HandleDialogItemBevelButtonAsPatternSelPallette(ControlRef control, int quartz)
{
    if (!platformWindow || !control) return;
    long status = quartz ? ~static_cast<long>(GetWindowPatternNum()) : GetWindowPatternNum();
    auto* picker = new (std::nothrow) PatternPaletteSelection(PickerCorner(control), &status, &windowColour);
    if (!picker) return;
    if (status) {
        picker->ModalMainEventLoop();
        patternNumber = static_cast<int32_t>(picker->GetSelectedPatternNum());
        picker->GetACopyOfTheWindowColor(&windowColour);
        PortScope port(windowPort);
        UDialogUtils::ChangePictBevelButtonPatternPict(control, quartz ? ~patternNumber : patternNumber, 1, &windowColour);
    }
    delete picker;
    KeepTheMenusOfAMovableModalDialog();
}

// ---- activation, drawing and idle --------------------------------------------------------------------------

void BaseDialog::Activate(EventRecord& event)
{
    if (!dialogRecord) return;
    windowIsActive = 1;
    InitializeTheGraphPort();
    SetThemeCursor(kThemeArrowCursor);
    {
        DialogRef hitDialog = nullptr;
        DialogItemIndex item = 0;
        DialogKindScope kindScope(platformWindow);
        DialogSelect(&event, &hitDialog, &item);
    }
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) {
        app->ResumeMouseMovedEventsForApp();
        app->LetTheGlobalApplicationHandleTheMouseMoveEvent(this, 0);
        app->ChangeMouseMoveRadius(1);
        Point mouse;
        GetGlobalMouse(&mouse);
        app->RelocateMouseMoveRegion(mouse);
    }
    HandleSelections();
}

void BaseDialog::Deactivate(EventRecord& event)
{
    if (!dialogRecord) return;
    {
        DialogRef hitDialog = nullptr;
        DialogItemIndex item = 0;
        DialogKindScope kindScope(platformWindow);
        DialogSelect(&event, &hitDialog, &item);
    }
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) {
        app->SuspendMouseMovedEventsForApp();
        app->LetTheGlobalApplicationHandleTheMouseMoveEvent(nullptr, 1);
    }
    HidetheHelpTagOnDeActivateOrDestruction();
    SetThemeCursor(kThemeArrowCursor);
    windowIsActive = 0;
}

void BaseDialog::MouseMoved(EventRecord& event)
{
    if (!platformWindow) return;
    PortScope portScope(windowPort);
    ControlRef focus = nullptr;
    ThemeCursor cursor = kThemeArrowCursor;
    Point local = event.where;
    GlobalToLocal(&local);
    if (GetKeyboardFocus(platformWindow, &focus) == noErr && focus) {
        Rect bounds;
        GetControlBounds(focus, &bounds);
        if (PtInRect(local, &bounds)) cursor = kThemeIBeamCursor;
    }
    SetThemeCursor(cursor);
    // The help tags of a dialog that registered its tagged areas (nothing for the others).
    HandleMouseMovedHelpTagsForWindow(local);
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->RelocateMouseMoveRegion(event.where);
}

void BaseDialog::Update(EventRecord& event)
{
    if (!dialogRecord || IsUpdateOrDrawBlocked()) return;
    InitializeTheGraphPort();
    DialogRef hitDialog = nullptr;
    DialogItemIndex item = 0;
    DialogKindScope kindScope(platformWindow);
    DialogSelect(&event, &hitDialog, &item);
}

void BaseDialog::Idle()
{
    BaseWindow::Idle();
    if (!platformWindow) return;
    ControlRef focus = nullptr;
    if (GetKeyboardFocus(platformWindow, &focus) == noErr && focus) IdleControls(platformWindow);
    HandleHelpTagsOnIdle();
}

void BaseDialog::HandleSelections()
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->HandleTextMenuSettingsForEditTextControlSelection(1, ' ');
}

// ---- the Edit commands ------------------------------------------------------------------------------------

// An edit call on the focused field, with the dialog's port current and the dialog kind.
void BaseDialog::RunTheEditCall(void (*call)(DialogRef))
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    DialogKindScope kindScope(platformWindow);
    call(dialogRecord);
}

void BaseDialog::DoCopyCommand() { RunTheEditCall(DialogCopy); }
void BaseDialog::DoCutCommand() { RunTheEditCall(DialogCut); }
void BaseDialog::DoPasteCommand() { RunTheEditCall(DialogPaste); }
void BaseDialog::DoClearCommand() { RunTheEditCall(DialogDelete); }

void BaseDialog::DoSelectAllCommand()
{
    if (!platformWindow) return;
    PortScope portScope(windowPort);
    ControlRef focus = nullptr;
    if (GetKeyboardFocus(platformWindow, &focus) != noErr || !focus) return;
    CFStringRef text = nullptr;
    if (GetControlData(focus, kControlEditTextPart, kControlEditTextCFStringTag, sizeof text, &text, nullptr) != noErr ||
        !text)
        return;
    // The whole text, counted in UTF-16 units; past what a selection record holds, to the end.
    const CFIndex length = CFStringGetLength(text);
    CFRelease(text);
    ControlEditTextSelectionRec selection = {0, static_cast<int16_t>(length > INT16_MAX ? -1 : length)};
    SetControlData(focus, kControlEditTextPart, kControlEditTextSelectionTag, sizeof selection, &selection);
}

void BaseDialog::AdjustMenus()
{
    MenuRef edit = TheEditMenu();
    if (!edit || !platformWindow) return;
    ControlRef focus = nullptr;
    ControlEditTextSelectionRec selection = {0, 0};
    if (GetKeyboardFocus(platformWindow, &focus) != noErr || !focus || !IsControlActive(focus) ||
        GetControlData(focus, kControlEditTextPart, kControlEditTextSelectionTag, sizeof selection, &selection,
                       nullptr) != noErr) {
        SetItems(edit, {0, 1, 3, 4, 5, 6, 7, 9}, false);
        return;
    }
    std::string text;
    if (!GetControlTextUTF8(focus, &text)) {
        SetItems(edit, {9}, false);
        return;
    }
    const bool empty = selection.selStart == selection.selEnd;
    SetItems(edit, {0}, true);
    SetItems(edit, {1, 9}, false);
    SetItems(edit, {3, 4, 6}, !empty);
    SetItems(edit, {5, 7}, true);
}

bool AskForANameInTheNameEditor(WindowRef over, const char* title, const std::string& initial, std::string* name)
{
    DialogRef dialog = GetNewDialog(kNameEditorDialogID, nullptr, reinterpret_cast<WindowRef>(-1));
    if (ResError() != noErr) SendCharMessage("Res err code:", static_cast<long>(ResError()));
    if (!dialog) return false;
    WindowRef window = GetDialogWindow(dialog);
    Str255 pascal;
    CopyCStringToPascal(title ? title : "", pascal);
    SetWTitle(window, pascal);
    UDialogUtils::SetItemTextWithCString(dialog, 4, initial.c_str());
    if (over) {
        Rect own{}, small{};
        GetWindowBounds(over, kWindowContentRgn, &own);
        GetWindowBounds(window, kWindowContentRgn, &small);
        MoveWindow(window, static_cast<short>((own.left + own.right) / 2 - (small.right - small.left) / 2),
                   static_cast<short>((own.top + own.bottom) / 2 - (small.bottom - small.top) / 2), true);
    }
    ShowWindow(window);
    DialogItemIndex item = 0;
    do {
        ::ModalDialog(nullptr, &item);
    } while (item != 1 && item != 2 && item > 0);
    if (item == 1 && name) {
        char text[1024] = {};
        UDialogUtils::GetItemTextAsCString(dialog, 4, text, sizeof text);
        *name = text;
    }
    DisposeDialog(dialog);
    return item == 1;
}
