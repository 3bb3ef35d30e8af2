// The colour palette builder: construction, the palette operations, the output adjustment,
// the strip, the list of named palettes, the item hits and the hand-back.
#include "dialogs/palette/ColorPaletteBuild.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/dialogs/ProgressAndPanes.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/platform/WindowUtilities.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/NumberText.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/CFString.h"
#include "platform/core/Memory.h"
#include "platform/core/TextConversion.h"
#include "platform/core/System.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/resources/Resources.h"
#include "platform/windows/Windows.h"
#include "prefs/records/PreferenceRecords.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Item numbers of the dialog. The list gets 19 by being inserted after item 18, and numbers above
// the selector's 20 are passed on to the current pane.
constexpr short kPaletteOK = 1, kPaletteCancel = 2, kPaletteReverse = 3, kPaletteLightness = 4,
                kPaletteSaturation = 5, kPaletteStrip = 8, kPaletteUpperValue = 9, kPaletteLowerValue = 10,
                kPaletteUseSelected = 11, kPaletteStore = 12, kPalettePreview = 13, kPaletteReset = 14,
                kPaletteFactory = 15, kPaletteLevelsLabel = 16, kPaletteLevels = 17, kPaletteLevelsNote = 18,
                kPaletteList = 19, kPaletteSelector = 20;
constexpr DataBrowserPropertyID kPaletteNameColumn = 1025;
constexpr short kPaletteNameDialog = 3018, kPaletteNameText = 4;

// The browser's callbacks are static and receive only the control, so the dialog is found through
// the reference the constructor stored in it. The result is null for a null control or one without
// a reference.
ColorPaletteBuild* PaletteBuilderOf(ControlRef browser)
{
    return browser ? reinterpret_cast<ColorPaletteBuild*>(GetControlReference(browser)) : nullptr;
}

// Draws one palette entry as a horizontal line, both ends included, in whatever port is current.
// It leaves the foreground colour changed, so a caller that draws on must set its own.
void DrawAPaletteRow(const RGBColor& colour, int left, int right, int v)
{
    RGBForeColor(&colour);
    MoveTo(left, v);
    LineTo(right, v);
}

} // namespace

// The steps depend on each other and stop at the first failure. Only the last line sets made, so a
// dialog that stopped early can be told from a complete one.
ColorPaletteBuild::ColorPaletteBuild(BaseWindow* parent, char* title, RGBColor* palette)
    : AttributeDialogBase(kColorPaletteBuildDialogID, parent, nullptr, kChartInstanceMode)
{
    if (!dialogRecord) return;
    // The level fields belong to the map data use and stay hidden until SetFlag asks for them.
    for (short item : {kPaletteLevelsLabel, kPaletteLevels, kPaletteLevelsNote})
        UDialogUtils::ShowDialogItem(dialogRecord, item, false);
    PortScope portScope(windowPort);
    inputPalette = palette;
    // The caller's array must hold a whole palette. One copy is edited, the other is kept for
    // Cancel and Reset, and the caller's own array is written to while the dialog is open.
    if (palette) {
        std::memcpy(changedPalette, palette, sizeof changedPalette);
        std::memcpy(originalPalette, palette, sizeof originalPalette);
    }
    // Each entry maps to itself at the start, in the working set and in the reference set that
    // Reset returns to.
    for (int i = 0; i < kPaletteEntries; ++i) mappings[i] = referenceMappings[i] = i;
    Rect strip{};
    UDialogUtils::GetItemRect(dialogRecord, kPaletteStrip, &strip);
    // The strip is 258 pixels high, which leaves 256 rows between the top and bottom lines of its
    // frame, and 24 pixels wide.
    stripRect = Rect{static_cast<int16_t>(strip.top + 30), static_cast<int16_t>(strip.left + 20),
                     static_cast<int16_t>(strip.top + 288), static_cast<int16_t>(strip.left + 44)};
    if (title) SetWTitle_Try_To_ConvertToSystemScript(platformWindow, title);
    SynchronizeTheWindowTitleAsUTF8FromCFWindowTitle();
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app || !app->GetColorPaletteUnion(&paletteList) || !paletteList) return;

    // The list of named palettes, inserted after item 18.
    const Rect bounds{32, 623, 350, 793};
    ControlRef browser = nullptr;
    if (CreateDataBrowserControl(platformWindow, &bounds, kDataBrowserListView, &browser) != noErr || !browser) return;
    // Stored before the callbacks are installed and items added, because the callbacks reach the
    // dialog only through this reference.
    SetControlReference(browser, reinterpret_cast<SRefCon>(this));
    app->SetControlFont(browser, 8);
    SetFrameAndFocusAndAdornmentsForDataBrowser(browser, 1);
    ::SetDataBrowserSelectionFlags(browser, kDataBrowserSelectOnlyOne);
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = MyGetSetItemData;
    callbacks.u.v1.itemCompareCallback = MyItemComparison;
    callbacks.u.v1.itemNotificationCallback = MyItemNotification;
    // Once a step fails the later ones are skipped, and the single check at the end disposes of
    // the browser for all of them.
    bool ok = SetDataBrowserCallbacks(browser, &callbacks) == noErr;
    ok = ok && AddDialogListColumnTo(browser, {kPaletteNameColumn, "Global Color Profiles", 120, 180, 10});
    ok = ok && SetDataBrowserSortProperty(browser, kPaletteNameColumn) == noErr;
    ok = ok && SetDataBrowserSortOrder(browser, kDataBrowserOrderIncreasing) == noErr;
    // With no id array the browser numbers the items from 1 to the count. This is why list
    // positions are item ids minus one throughout the class.
    if (ok && paletteList->Howmany() > 0)
        ok = AddDataBrowserItems(browser, kDataBrowserNoItem, static_cast<ItemCount>(paletteList->Howmany()), nullptr,
                                 kDataBrowserItemNoProperty) == noErr;
    // Until it is inserted, the browser does not belong to the dialog and has to be disposed of
    // here. listView is set only after success, so the other methods find either a working list or
    // null.
    if (!ok || InsertDialogItem(dialogRecord, 18, kControlDialogItem, reinterpret_cast<Handle>(browser), &bounds) != noErr) {
        DisposeControl(browser);
        return;
    }
    listView = browser;

    for (short item : {kPaletteUpperValue, kPaletteLowerValue}) {
        if (!UDialogUtils::GetItemControlHandle(dialogRecord, item)) {
            SendCharMessage("err");
            return;
        }
        UDialogUtils::EnableDialogItem(dialogRecord, item, false);
    }
    // The pane must exist before items 22 to 24 below are set, since items above 20 are the
    // pane's.
    SwitchPane(1);
    if (!currentPane) return;
    // The same 50 and 101 that PolCol uses when there is no dialog to read.
    UDialogUtils::SetItemValue(dialogRecord, kPaletteLightness, 50);
    UDialogUtils::SetItemValue(dialogRecord, kPaletteSaturation, 101);
    UDialogUtils::SetItemValue(dialogRecord, kPaletteSelector, 1);
    UDialogUtils::SetItemValue(dialogRecord, 22, 50);
    UDialogUtils::SetItemValue(dialogRecord, 23, 0);
    UDialogUtils::SetItemValue(dialogRecord, 24, 1);
    // Nothing is selected yet, so this leaves the Use Selected button disabled.
    HandleBrowserSelectionState();
    DrawRealUpperValue();
    DrawRealLowerValue();
    SetupHelpTagsForWindow();
    made = true;
}

void ColorPaletteBuild::SetupHelpTagsForWindow()
{
    constexpr int kFirstPaletteBuilderHelpTag = 60;
    // The order matters: the rectangles are pushed without their item numbers, so only their place
    // links them to the tags, which start at number 60 with the strip.
    static constexpr short kTaggedItems[] = {8, 20, 3, 4, 5, 11, 12, 14, 15, 13, 10, 9, 19};
    auto* areas = new (std::nothrow) RectStack;
    if (!areas || !dialogRecord) {
        delete areas;
        return;
    }
    for (short item : kTaggedItems) {
        Rect r{};
        UDialogUtils::GetItemRect(dialogRecord, item, &r);
        areas->Push(&r);
    }
    // The stack is handed over here and not deleted afterwards; only the early return above
    // deletes it.
    SetHelpTagRectangles(areas, kFirstPaletteBuilderHelpTag);
}

ColorPaletteBuild::~ColorPaletteBuild()
{
    // The pane belongs to this dialog and is deleted. The palette list was obtained from the
    // application, so only the pointer is dropped.
    delete currentPane;
    currentPane = nullptr;
    paletteList = nullptr;
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) {
        // The application stops sending mouse moves and is given a null handler before this object
        // is gone.
        app->SuspendMouseMovedEventsForApp();
        app->LetTheGlobalApplicationHandleTheMouseMoveEvent(nullptr, 1);
    }
}

// ---- what the callers use ------------------------------------------------------------------------------

void ColorPaletteBuild::UpdateMappings()
{
    // Makes the present mappings and defined points the state that ResetColoursToStartPoint
    // returns to. The original colours are not touched, so Reset still brings back the palette the
    // dialog opened with.
    std::memcpy(referenceMappings, mappings, sizeof mappings);
    std::memcpy(referenceDefinedPoints, definedPoints, sizeof definedPoints);
    DrawRealUpperValue();
    DrawRealLowerValue();
}

// The flag also decides what OK does in HandleItemHit. Setting the map data flag shows the level
// fields; setting another value later does not hide them again.
void ColorPaletteBuild::SetFlag(long flag)
{
    modeFlag = flag;
    if (flag == kColorPaletteMapDataFlag && dialogRecord)
        for (short item : {kPaletteLevelsLabel, kPaletteLevels, kPaletteLevelsNote})
            UDialogUtils::ShowDialogItem(dialogRecord, item, true);
}

int ColorPaletteBuild::GetNumLevels2_256()
{
    // The text is whatever stands in the field, and it is empty when there is no dialog.
    // PaletteLevelCountFromText turns either into a count.
    return PaletteLevelCountFromText(dialogRecord ? FieldText(kPaletteLevels).c_str() : "");
}

// ---- palette operations -------------------------------------------------------------------------------

RGBColor ColorPaletteBuild::PolCol(const RGBColor& colour)
{
    // The two controls are read anew for every colour. The stored palette stays unadjusted, so
    // moving a control back and forth does not add one change on top of another.
    const int b = dialogRecord ? UDialogUtils::GetItemValue(dialogRecord, kPaletteLightness) : 50;
    const int s = dialogRecord ? UDialogUtils::GetItemValue(dialogRecord, kPaletteSaturation) : 101;
    // The result is also kept in outputColour, so each call replaces the one before.
    outputColour = AdjustPaletteColour(colour, b, s);
    return outputColour;
}

// Writes the adjusted colours into the caller's palette and leaves changedPalette as it is, so the
// call can be repeated after each change. Without a caller's palette it does nothing.
void ColorPaletteBuild::CopyChangedPaletteToInputPalette()
{
    if (!inputPalette) return;
    for (int i = 0; i < kPaletteEntries; ++i) inputPalette[i] = PolCol(changedPalette[i]);
}

// Undoes all that was written into the caller's palette while the dialog was open, without
// changing the palette being edited.
void ColorPaletteBuild::CopyOriginalPaletteToInputPalette()
{
    if (inputPalette) std::memcpy(inputPalette, originalPalette, sizeof originalPalette);
}

// The caller's palette is written first, so that the parent finds the new colours there when it is
// told of the change.
void ColorPaletteBuild::CopyAndNotify()
{
    CopyChangedPaletteToInputPalette();
    if (parentWindow) parentWindow->TheMainColorFillPaletteHasChanged();
}

// Only marks the strip and the two value fields for redrawing; the drawing itself comes with the
// next update.
void ColorPaletteBuild::InvalidateTheStrip()
{
    if (!dialogRecord) return;
    Rect r{};
    for (short item : {kPaletteStrip, kPaletteUpperValue, kPaletteLowerValue}) {
        UDialogUtils::GetItemRect(dialogRecord, item, &r);
        InvalWindowRect(platformWindow, &r);
    }
}

// Goes back to the opening colours and to the reference mappings and points. The lightness and
// saturation controls keep their settings, so the strip shows the opening colours as adjusted by
// them.
void ColorPaletteBuild::ResetColoursToStartPoint()
{
    std::memcpy(changedPalette, originalPalette, sizeof changedPalette);
    std::memcpy(mappings, referenceMappings, sizeof mappings);
    std::memcpy(definedPoints, referenceDefinedPoints, sizeof definedPoints);
    DrawRealUpperValue();
    DrawRealLowerValue();
    InvalidateTheStrip();
}

// The flag pieBarBuilder chooses which factory palette is loaded. Without an application object
// the mappings are reset and the colours stay as they were.
void ColorPaletteBuild::FactoryColoursToChangedPalette()
{
    for (int i = 0; i < kPaletteEntries; ++i) mappings[i] = i;
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) {
        if (pieBarBuilder) app->FactoryPaletteForTheHistPiePrefColorTable(changedPalette);
        else app->FactoryPalette(changedPalette);
    }
    DrawRealUpperValue();
    DrawRealLowerValue();
    InvalidateTheStrip();
}

// Works on the stored, unadjusted colours; the adjustment is applied afterwards, when they are
// drawn or copied out.
void ColorPaletteBuild::ReverseColorDirection()
{
    ReversePaletteEntries(changedPalette);
    InvalidateTheStrip();
}

void ColorPaletteBuild::CopyTheSelectedPaletteFromBrowserToCurrent()
{
    // The selection is an item id counted from 1, with -1 for none. Id 3 needs at least three
    // palettes in the list and reads position 2.
    if (selectedListItem == -1 || !paletteList || paletteList->Howmany() < selectedListItem) return;
    auto* record = static_cast<ColorPaletteRecord*>(paletteList->GetPointerToDataAbsolutePos(
        static_cast<int32_t>(selectedListItem - 1)));
    // The copy below takes a whole palette, so a record with fewer entries is refused and the
    // current colours stay.
    if (!record || !record->colours || record->count < kPaletteEntries) return;
    std::memcpy(changedPalette, record->colours, sizeof changedPalette);
    InvalidateTheStrip();
}

void ColorPaletteBuild::DrawTheMainChangedColorPalett()
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    Rect item{};
    UDialogUtils::GetItemRect(dialogRecord, kPaletteStrip, &item);
    // The item is cleared to white two pixels inside its edge, which also removes markers drawn at
    // earlier positions.
    InsetRect(&item, 2, 2);
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF}, black{0, 0, 0};
    RGBForeColor(&white);
    PaintRect(&item);
    RGBForeColor(&black);
    PenNormal();
    FrameRect(&stripRect);
    // Row i is drawn at top + 1 + i, just inside the frame. FrameRect draws its right line at
    // right - 1, so right - 2 is the last column the colours may use.
    for (int i = 0; i < kPaletteEntries; ++i)
        DrawAPaletteRow(PolCol(changedPalette[i]), stripRect.left + 1, stripRect.right - 2, stripRect.top + 1 + i);
    // The last row's colour is still set, and the markers are to be black.
    RGBForeColor(&black);
    DrawAMarker(1, upperIndex);
    DrawAMarker(2, lowerIndex);
}

// Shows the stored colours of the selected palette without the lightness and saturation
// adjustment. It sets no port of its own, so the caller must have made the dialog's port current.
void ColorPaletteBuild::DrawTheListPreview()
{
    if (selectedListItem == -1 || !paletteList || paletteList->Howmany() < selectedListItem) return;
    auto* record = static_cast<ColorPaletteRecord*>(paletteList->GetPointerToDataAbsolutePos(
        static_cast<int32_t>(selectedListItem - 1)));
    if (!record || !record->colours || record->count < kPaletteEntries) return;
    Rect item{};
    UDialogUtils::GetItemRect(dialogRecord, kPalettePreview, &item);
    for (int j = 0; j < kPaletteEntries; ++j)
        DrawAPaletteRow(record->colours[j], item.left + 1, item.right - 2, item.top + 1 + j);
}

// ---- the palette list ------------------------------------------------------------------------------------

OSStatus ColorPaletteBuild::MyGetSetItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                             DataBrowserItemDataRef itemData, Boolean setValue)
{
    // Names are not edited in the list, so requests to set data, and those for another column, are
    // accepted without doing anything.
    if (setValue || property != kPaletteNameColumn) return noErr;
    ColorPaletteBuild* d = PaletteBuilderOf(browser);
    // Shown when the dialog, the list or the name cannot be found, so the row still has text.
    const char* name = "A";
    if (d && d->paletteList && item >= 1 && item <= static_cast<DataBrowserItemID>(d->paletteList->Howmany()))
        if (const char* n = d->paletteList->GetPointerToTextAbsolutePos(static_cast<int32_t>(item - 1))) name = n;
    // Gives null for text that is not valid UTF-8, and the row then gets no text. Otherwise the
    // string was created here and has to be released here.
    CFStringRef text = CFStringCreateWithCString(nullptr, name, kCFStringEncodingUTF8);
    if (!text) return noErr;
    SetDataBrowserItemDataText(itemData, text);
    CFRelease(text);
    return noErr;
}

Boolean ColorPaletteBuild::MyItemComparison(ControlRef browser, DataBrowserItemID one, DataBrowserItemID two,
                                            DataBrowserPropertyID)
{
    ColorPaletteBuild* d = PaletteBuilderOf(browser);
    // Without a list there are no names to compare, so the rows are ordered by id.
    if (!d || !d->paletteList) return one < two;
    const int32_t n = d->paletteList->Howmany();
    // An id outside the list counts as an empty name and not as an error. Equal names give false
    // in both directions, as an ordering must.
    auto name = [&](DataBrowserItemID id) -> const char* {
        const char* text = id >= 1 && id <= static_cast<DataBrowserItemID>(n)
                               ? d->paletteList->GetPointerToTextAbsolutePos(static_cast<int32_t>(id - 1))
                               : nullptr;
        return text ? text : "";
    };
    return strcmpUpper(name(one), name(two)) < 0;
}

void ColorPaletteBuild::MyItemNotification(ControlRef browser, DataBrowserItemID item,
                                           DataBrowserItemNotification message)
{
    ColorPaletteBuild* d = PaletteBuilderOf(browser);
    if (!d || !d->dialogRecord) return;
    if (message == kDataBrowserItemSelected) {
        // Keeps the id as it comes, counted from 1. The preview is redrawn for the new choice, and
        // the button state is brought up to date.
        d->selectedListItem = static_cast<long>(item);
        Rect preview{};
        UDialogUtils::GetItemRect(d->dialogRecord, kPalettePreview, &preview);
        InvalWindowRect(d->platformWindow, &preview);
        d->HandleBrowserSelectionState();
    } else if (message == kDataBrowserItemDoubleClicked) {
        // RenamePallette takes a position counted from 0, hence the minus one.
        d->RenamePallette(static_cast<long>(item) - 1);
    }
}

void ColorPaletteBuild::HandleBrowserSelectionState()
{
    if (!dialogRecord) return;
    ItemCount selected = 0;
    // Asks the browser itself and not selectedListItem, so the button follows what is really
    // selected. Without a list the count stays 0 and the button is disabled.
    if (listView) GetDataBrowserItemCount(listView, kDataBrowserNoItem, false, kDataBrowserItemIsSelected, &selected);
    UDialogUtils::EnableDialogItem(dialogRecord, kPaletteUseSelected, selected > 0);
}

void ColorPaletteBuild::RenamePallette(long position)
{
    if (!paletteList || position < 0 || position >= paletteList->Howmany()) return;
    const char* name = paletteList->GetPointerToTextAbsolutePos(static_cast<int32_t>(position));
    if (!name) return;
    // The name dialog is answered later, in MovableModalDialogWasHit, which needs this position to
    // know which palette to rename.
    renameIndex = position;
    // A copy is handed to the editor, so the list's own text stays unchanged until OK, and a
    // longer name is cut to fit.
    char text[256];
    CopyTextWithinSize(text, sizeof text, name);
    char title[] = "Change the Name of the Color Pallette";
    EditThisNameString(text, title);
}

// Takes the answer of the name dialog opened by RenamePallette. Items 1 and 2 close it; any other
// item returns early and leaves it open.
void ColorPaletteBuild::MovableModalDialogWasHit(short item)
{
    if (!childDialog) return;
    if (item == 1) {
        if (renameIndex != -1 && paletteList) {
            char name[256] = "";
            childDialog->FillInTheName(name, sizeof name);
            // An empty name is refused with a beep and the old one kept, but the dialog closes all
            // the same.
            if (name[0]) {
                paletteList->ChangeTextAbsolutePos(static_cast<int32_t>(renameIndex), name);
                ResetTheList();
            } else {
                Core_Sys_Beep(1);
            }
        }
        renameIndex = -1;
    } else if (item != 2) {
        return;
    }
    // The application is asked to close the dialog later, because its hit is still being handled
    // at this point.
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) app->ScheduleMovableModalDialogClosedown(this);
}

// Removes and adds all rows so that the ids run from 1 to the count again and match the list's
// positions after a palette was added, renamed or deleted. Errors are logged and the refill is
// still tried.
void ColorPaletteBuild::ResetTheList()
{
    if (!listView) return;
    OSStatus status = RemoveDataBrowserItems(listView, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
    if (status != noErr) SendCharMessage("Remove items err", static_cast<long>(status));
    if (paletteList && paletteList->Howmany() > 0) {
        status = AddDataBrowserItems(listView, kDataBrowserNoItem, static_cast<ItemCount>(paletteList->Howmany()), nullptr,
                                     kDataBrowserItemNoProperty);
        if (status != noErr) SendCharMessage("Add items err", static_cast<long>(status));
    }
}

// Asks for a name in a modal dialog of its own, which runs here until it is answered, unlike
// renaming, whose answer arrives later.
void ColorPaletteBuild::StoreCurrentPalletteInGlobal()
{
    DialogRef dialog = GetNewDialog(kPaletteNameDialog, nullptr, reinterpret_cast<WindowRef>(-1));
    if (!dialog) {
        SendCharMessage("Res err code:", static_cast<long>(ResError()));
        return;
    }
    WindowRef window = GetDialogWindow(dialog);
    Str255 title;
    CopyCStringToPascal("Name of New Color Pallette", title);
    SetWTitle(window, title);
    RepositionWindow(window, platformWindow, kWindowCenterOnParentWindow);
    UDialogUtils::SetItemTextWithCString(dialog, kPaletteNameText, "");
    ShowWindow(window);
    DialogItemIndex item = 0;
    // The item is set to 0 before each call, so a call that returns without one ends the loop like
    // Cancel and cannot repeat for ever.
    do {
        item = 0;
        ::ModalDialog(nullptr, &item);
    } while (item != 1 && item != 2 && item > 0);
    if (item == 1) {
        char name[256] = "";
        UDialogUtils::GetItemTextAsCString(dialog, kPaletteNameText, name, sizeof name);
        // An empty name gets a default here, whereas renaming refuses it.
        if (!name[0]) std::strcpy(name, "No Name Given");
        GlobalApplicationClass* app = TheGlobalApplicationClass;
        // What is stored is changedPalette, the colours before the lightness and saturation
        // adjustment.
        if (app && app->TakeACopyAndStoreNewPalletteFrom256RGBColorVector(changedPalette, name)) {
            ResetTheList();
        } else {
            SendCharMessage("Store palette failed");
            Core_Sys_Beep(1);
        }
    }
    // Reached after OK, Cancel and a failed store alike, so the dialog is disposed of on each of
    // these paths.
    DisposeDialog(dialog);
}

void ColorPaletteBuild::DeleteSelectedPalletteItems()
{
    if (!DeleteItemsInListOrCancel()) return;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (listView && app) {
        // The browser fills the handle with the selected ids, so their number follows from its
        // size. They are copied out for sorting, and the handle is disposed of whether or not the
        // call succeeded.
        Handle items = NewHandle(0);
        if (items && GetDataBrowserItems(listView, kDataBrowserNoItem, false, kDataBrowserItemIsSelected, items) == noErr) {
            const size_t count = static_cast<size_t>(GetHandleSize(items)) / sizeof(DataBrowserItemID);
            std::vector<DataBrowserItemID> ids(count);
            if (count) std::memcpy(ids.data(), *items, count * sizeof(DataBrowserItemID));
            // From the last position down, so the earlier positions stay where they are.
            std::sort(ids.rbegin(), ids.rend());
            // With ids 2 and 5, position 4 is deleted first and then position 1. The loop stops at
            // the first failure, and deletions already made stand.
            for (DataBrowserItemID id : ids)
                if (!app->DeleteTheColorPalletteNo(static_cast<long>(id) - 1)) {
                    SendCharMessage("Delete palette failed", static_cast<long>(id));
                    break;
                }
        }
        if (items) DisposeHandle(items);
    }
    // Done even after a failure, since some palettes may already be gone and the old ids would no
    // longer match.
    ResetTheList();
    // The preview shows no palette that may be gone.
    selectedListItem = -1;
    HandleBrowserSelectionState();
    if (dialogRecord) {
        Rect preview{};
        UDialogUtils::GetItemRect(dialogRecord, kPalettePreview, &preview);
        InvalWindowRect(platformWindow, &preview);
    }
}

// ---- item hits and the hand-back -------------------------------------------------------------------

void ColorPaletteBuild::HandleItemHit(short item)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    switch (item) {
    case kPaletteOK:
        // For map data the adjusted colours become the edited palette itself and the caller's
        // palette gets its opening colours back. Otherwise the adjusted colours go into the
        // caller's palette. The adjustment must be applied only once, because here it changes the
        // stored colours.
        if (modeFlag == kColorPaletteMapDataFlag) {
            for (RGBColor& c : changedPalette) c = PolCol(c);
            CopyOriginalPaletteToInputPalette();
        } else {
            CopyChangedPaletteToInputPalette();
        }
        break;
    case kPaletteCancel: CopyOriginalPaletteToInputPalette(); break;
    case kPaletteReverse:
        ReverseColorDirection();
        CopyAndNotify();
        break;
    // No colour is computed here: the copy and the strip's redraw both read the controls again
    // through PolCol.
    case kPaletteLightness:
    case kPaletteSaturation: {
        Rect r{};
        UDialogUtils::GetItemRect(dialogRecord, item, &r);
        InvalWindowRect(platformWindow, &r);
        InvalidateTheStrip();
        CopyAndNotify();
        break;
    }
    case kPaletteUpperValue:
    case kPaletteLowerValue: {
        // A typed value is taken when the other field is hit.
        const short other = item == kPaletteUpperValue ? kPaletteLowerValue : kPaletteUpperValue;
        // Both controls are needed to tell which field was being typed in. The returns on a
        // missing one also skip the hand-back at the end.
        ControlRef hit = UDialogUtils::GetItemControlHandle(dialogRecord, item);
        ControlRef typed = UDialogUtils::GetItemControlHandle(dialogRecord, other);
        if (!hit) {
            SendCharMessage("err");
            return;
        }
        if (!typed) {
            SendCharMessage("err2");
            return;
        }
        // The hit on one field is the moment the other loses the focus. If the lower field is hit
        // after typing in the upper one, the upper text is read and applied at upperIndex.
        if (savedFocus == typed) {
            double value = 0;
            // Text that is not a legal number is ignored, and the palette stays as it was.
            if (LegalFloatingPointValue(FieldText(other).c_str(), &value)) {
                TryToModifyDFPpaletteScaling(other == kPaletteUpperValue ? upperIndex : lowerIndex, value);
                // Drawn at once and not left to the next update.
                DrawTheMainChangedColorPalett();
                CopyChangedPaletteToInputPalette();
            }
        }
        break;
    }
    case kPaletteUseSelected:
        // Without a usable selection this changes nothing, and the next call sends the present
        // colours once more.
        CopyTheSelectedPaletteFromBrowserToCurrent();
        CopyAndNotify();
        break;
    case kPaletteStore: StoreCurrentPalletteInGlobal(); break;
    case kPaletteReset:
        ResetColoursToStartPoint();
        CopyAndNotify();
        break;
    case kPaletteFactory:
        FactoryColoursToChangedPalette();
        CopyAndNotify();
        break;
    default:
        // The selector and all higher numbers concern the panes; other items without a case do
        // nothing here and are still handed back below.
        if (item == kPaletteSelector || item > kPaletteSelector) HandlePaneItemHit(item);
        break;
    }
    // Checked again because handling the item may have taken the dialog away.
    if (!dialogRecord) return;
    HandBack(item);
}
