// The colour themes editor. The application's themes are edited in place while the dialog
// is open, so the viewer behind it can show every edit at once; the copy of all themes
// taken at opening is what Cancel puts back. The controls always show the working record,
// a copy of the selected theme that is written back after every click.
#include "dialogs/viewer/ViewerToolDialogs.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/pictures/PictureFiles.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/common/SmallDialogLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/core/System.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/core/Memory.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// Lets the user pick, edit, add, rename and delete colour themes, and reports the chosen one
// through GetActiveTheme. A new list selection reaches ThemeSelected, which stores the old theme's
// edits and loads the new record into the controls. A control hit goes through ApplyItemHit, which
// changes the working record between two calls of FollowTheListSelection; the second call stores
// the change. List rows count from 1 and themes from 0, with -1 for no theme. The list and header
// callbacks find the dialog through the control's reference value.
constexpr short kThemesDialogID = 517;
constexpr short kThemesOK = 1, kThemesCancel = 2, kThemesHeader = 3, kThemesSeeThrough = 4, kUseThemes = 6, kListTop = 7, kListBottom = 8,
                kBackgroundUse = 54, kBackgroundInPrint = 55, kNewTheme = 56, kBackgroundKind = 94,
                kLoadPicture = 95, kThemesLastItem = 95;
constexpr short kTableTextLabel = 33;
// Button 14 and box 46 are also slot 5 in the table below, so code that walks the slots has to
// step around these items.
constexpr short kShadowItems[3] = {14, 28, 46};   // the axis shadows' button, label and box
constexpr int kThemeBackgroundSlot = 13;
// The Data Browser keeps property numbers up to 1023 for itself, so a column of our own needs a
// higher one.
constexpr DataBrowserPropertyID kThemeNameColumn = 1025;

// The colour slots the dialog shows, with their button and use check box.
struct SlotItems {
    // Indexes both the colours and the switches of a theme record.
    int slot;
    short button, box;
};
// Up to slot 13 the items run in step (button 9 + slot, box 41 + slot), but from 14 on they do
// not: slot 14 has button 66 and box 65. Look items up here rather than computing them.
constexpr SlotItems kThemeSlots[] = {
    {0, 9, 41},   {1, 10, 42},  {2, 11, 43},  {3, 12, 44},  {4, 13, 45},  {5, 14, 46},  {6, 15, 47},  {7, 16, 48},
    {8, 17, 49},  {9, 18, 50},  {10, 19, 51}, {11, 20, 52}, {12, 21, 53}, {13, 22, 54}, {14, 66, 65}, {15, 69, 68},
    {16, 70, 75}, {17, 71, 76}, {18, 72, 77}, {19, 73, 78}, {20, 74, 79}, {21, 93, 92},
};

// The background's kinds in the record's switch of the background slot: bit 0 the check
// box, bit 1 the pop-up's picture.
constexpr uint8_t kThemeNoBackground = 0, kThemeColourBackground = 1, kPictureChosenButOff = 2, kThemePictureBackground = 3;

// New Theme (56) and Load Picture (95) fall outside these ranges on purpose: a theme can be made
// while none is selected, and Load Picture is switched separately.
bool IsEditingItem(short item)
{
    return (item >= 9 && item <= 55) || (item >= 63 && item <= 85) || (item >= 91 && item <= 94);
}

// Keeps the hidden shadow items out of the loops that enable items and set boxes; all three
// numbers lie within the editing range 9 to 55.
bool IsShadowItem(short item)
{
    return std::find(std::begin(kShadowItems), std::end(kShadowItems), item) != std::end(kShadowItems);
}

// Finds the slot whose box is a plain on/off switch. The background's box, 54, gives null because
// its switch also records the pop-up's choice and has its own case in ApplyItemHit.
const SlotItems* SlotOfBox(short item)
{
    for (const SlotItems& s : kThemeSlots)
        if (s.box == item && s.slot != kThemeBackgroundSlot) return &s;
    return nullptr;
}

// Works for a control whose reference value is this dialog, as the constructor sets it for the
// header and MakeTheThemeList passes it for the list. A zero reference comes back as null, which
// the callers test.
ViewerColorThemes* ThemesOf(ControlRef control)
{
    return control ? reinterpret_cast<ViewerColorThemes*>(GetControlReference(control)) : nullptr;
}

void DrawHeaderPane(ControlRef pane, ControlPartCode)
{
    if (ViewerColorThemes* d = ThemesOf(pane)) d->DrawHeaderWell(pane);
}

GlobalApplicationClass* ThemesApp() { return TheGlobalApplicationClass; }

}  // namespace

ViewerColorThemes::ViewerColorThemes(BaseWindow* parent, char* title_, long theme)
    : AttributeDialogBase(kThemesDialogID, parent, title_, kChartInstanceMode), title(title_ ? title_ : ""),
      current(theme), atOpening(theme)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    MakeDialogAWindowModalSheet();
    SetWindowKind(platformWindow, kDialogWindowKind);

    GlobalApplicationClass* app = ThemesApp();
    if (app) app->InitThisColorThemeRecord(&working);
    const bool given = theme != -1;
    // The record has to be loaded before ColorThemesAreActive and ShowTheWorkingTheme run, since
    // both read it. With no theme given, or none found, the freshly initialised record stays.
    if (given && app)
        if (ViewerColorThemeRecord* record = app->GetPointerToColorThemeNo(theme)) working = *record;
    UDialogUtils::SetItemValue(dialogRecord, kUseThemes, given ? 1 : 0);
    UDialogUtils::EnableDialogItem(dialogRecord, kUseThemes, given);
    UDialogUtils::EnableDialogItem(dialogRecord, kLoadPicture, given);
    ColorThemesAreActive(given ? 1 : 0);

    // Every colour button edits its slot of the working record; any press is an edit.
    for (const SlotItems& s : kThemeSlots) {
        if (!UDialogUtils::GetItemControlHandle(dialogRecord, s.button)) {
            SendCharMessage("Col Theme er 1");
            return;
        }
        // The button is given the address of a colour inside the working record. Loading another
        // theme must therefore assign into that record, as ThemeSelected does, and not replace it
        // with a different object.
        AddColourButton({s.button, &working.colours[s.slot], [this] { changed = true; }});
    }
    SetTransparencySlider(kThemesSeeThrough);
    ShowTheWorkingTheme();

    if (ControlRef header = UDialogUtils::GetItemControlHandle(dialogRecord, kThemesHeader)) {
        // Set before the draw procedure is installed, because DrawHeaderPane draws nothing until
        // it can get the dialog from this value.
        SetControlReference(header, reinterpret_cast<SRefCon>(this));
        ControlUserPaneDrawUPP drawer = DrawHeaderPane;
        SetControlData(header, kControlEntireControl, kControlUserPaneDrawProcTag, sizeof drawer, &drawer);
    }
    if (!MakeTheThemeList()) return;
    if (app && theme >= 0 && theme < app->GetTheNumberOfColorThemes()) SelectInTheList(theme);

    // From here on the dialog owns this copy, until Cancel hands it to the application or the
    // destructor disposes of it. Selecting the opening theme just above does not spoil it, as the
    // working record still equals that theme.
    if (app) backup = app->CreateACopyOfTheEntireColorThemeDepot();
    // Hides slot 5's button and box with their label. The colour button was still added above, so
    // the slot's colour stays part of the record.
    for (short item : kShadowItems) {
        UDialogUtils::EnableDialogItem(dialogRecord, item, false);
        UDialogUtils::ShowDialogItem(dialogRecord, item, false);
    }
    UDialogUtils::SetItemValue(dialogRecord, kShadowItems[2], 0);
    UDialogUtils::SetStaticItemTextWithCString(dialogRecord, kTableTextLabel, "Table Text/Borders:");
    SetWindowKind(platformWindow, kBaseWindowKind);
}

ViewerColorThemes::~ViewerColorThemes()
{
    // A copy is still held here unless Cancel has passed it on; in that case the pointer is
    // already null and nothing is disposed of twice.
    if (backup && ThemesApp()) ThemesApp()->KillThisColorThemeDepot(backup);
    backup = nullptr;
}

// After Cancel the answer is the theme the dialog was opened with, whatever was selected since.
// Otherwise an unticked Use box, or a dialog that was not created, gives -1.
long ViewerColorThemes::GetActiveTheme() const
{
    if (cancelled) return atOpening;
    if (!dialogRecord || !UDialogUtils::GetItemValue(dialogRecord, kUseThemes)) return -1;
    return current;
}

// ---- the list ----------------------------------------------------------------------------------------

bool ViewerColorThemes::MakeTheThemeList()
{
    Rect top{}, bottom{};
    UDialogUtils::GetItemRect(dialogRecord, kListTop, &top);
    UDialogUtils::GetItemRect(dialogRecord, kListBottom, &bottom);
    // The list fills the gap between two marker items: from the bottom edge of item 7 to the top
    // edge of item 8, with the left and right edges of item 7.
    Rect bounds{top.bottom, top.left, bottom.top, top.right};
    const DataBrowserSelectionFlags selection = kDataBrowserSelectOnlyOne;
    bool ok = false;
    ControlRef made = MakeASmallDialogList(platformWindow, bounds, this, MyGetSetItemData, MyItemComparison,
                                           MyItemNotification, &selection, &ok);
    if (!made) return false;
    // Each step runs only if the ones before it worked, so a single test at the end decides
    // whether the control is kept or disposed of.
    ok = ok && AddDialogListColumnTo(made, {kThemeNameColumn, "Global Color Themes", 160, 220, 0, kDataBrowserTextType,
                                            false, false, false, kThemeSmallSystemFont});
    ok = ok && AddDataBrowserRowsOneToN(made, ThemesApp() ? ThemesApp()->GetTheNumberOfColorThemes() : 0);
    // Inserted behind item 95, the last in the resource, so the existing item numbers do not
    // shift.
    ok = ok && InsertDialogItem(dialogRecord, kThemesLastItem, kControlDialogItem, reinterpret_cast<Handle>(made),
                                &bounds) == noErr;
    if (!ok) {
        DisposeControl(made);
        return false;
    }
    // Set only once the list is complete; the other methods take a null list to mean there is
    // nothing to update or select.
    list = made;
    return true;
}

void ViewerColorThemes::RefillTheList()
{
    if (!list) return;
    // A count of 0 with no array removes all rows under the root.
    if (const OSStatus s = RemoveDataBrowserItems(list, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
        s != noErr) {
        SendCharMessage("@ uuuua", static_cast<long>(s));
        return;
    }
    if (!AddDataBrowserRowsOneToN(list, ThemesApp() ? ThemesApp()->GetTheNumberOfColorThemes() : 0))
        SendCharMessage("@ uuuQQua");
}

void ViewerColorThemes::SelectInTheList(long theme)
{
    if (!list) return;
    // Theme 0 is row 1, because the Data Browser reserves item 0 for "no item".
    const DataBrowserItemID id = static_cast<DataBrowserItemID>(theme + 1);
    SetDataBrowserSelectedItems(list, 1, &id, kDataBrowserItemsAssign);
    RevealDataBrowserItem(list, id, kThemeNameColumn, kDataBrowserRevealOnly);
}

long ViewerColorThemes::SelectedInTheList()
{
    if (!list) return -1;
    int32_t count = 0;
    int32_t* rows = GetSelectionList(list, &count);
    // GetSelectionList's rows are used here as zero-based positions, so no 1 is taken off. The
    // array belongs to this method and is freed below.
    const long chosen = count > 0 && rows ? rows[0] : -1;
    delete[] rows;
    const long themes = ThemesApp() ? ThemesApp()->GetTheNumberOfColorThemes() : 0;
    // A row beyond the present number of themes counts as no selection, so callers can use any
    // result other than -1 as a theme position.
    return chosen >= 0 && chosen < themes ? chosen : -1;
}

OSStatus ViewerColorThemes::MyGetSetItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                             DataBrowserItemDataRef data, Boolean set)
{
    OSStatus standing = noErr;
    // The list also asks for properties of the row itself, not just column text; those are
    // answered first, before the test below turns down everything but the name.
    if (AnswerTheRowStandingProperty(property, data, &standing)) return standing;
    if (set || property != kThemeNameColumn || !ThemesOf(browser)) return errDataBrowserPropertyNotSupported;
    // The test for item 1 or above comes before the subtraction, as row 0 would otherwise become
    // theme -1.
    const char* name = ThemesApp() && item >= 1 ? ThemesApp()->GetPointerToColorThemeNameNo(static_cast<long>(item) - 1) : nullptr;
    return SetDataBrowserItemDataUTF8(data, name ? name : "A");
}

// The list keeps the themes in the order the application holds them.
Boolean ViewerColorThemes::MyItemComparison(ControlRef, DataBrowserItemID a, DataBrowserItemID b, DataBrowserPropertyID)
{
    // Row numbers are theme positions plus one, so comparing them gives the application's order,
    // and a newly added theme sorts last.
    return a < b;
}

void ViewerColorThemes::MyItemNotification(ControlRef browser, DataBrowserItemID item,
                                           DataBrowserItemNotification message)
{
    ViewerColorThemes* d = ThemesOf(browser);
    if (!d || !d->dialogRecord) return;
    if (message == kDataBrowserItemSelected) d->ThemeSelected(static_cast<long>(item) - 1);
    else if (message == kDataBrowserItemDoubleClicked) d->RenameColorTheme(static_cast<long>(item) - 1);
}

void ViewerColorThemes::ThemeSelected(long theme)
{
    GlobalApplicationClass* app = ThemesApp();
    if (!app) return;
    // Must come before current changes: the working record still holds the previous theme, and
    // writing it back later would overwrite the newly selected one.
    WriteBackTheWorkingTheme();
    ViewerColorThemeRecord* record = app->GetPointerToColorThemeNo(theme);
    // If the theme cannot be found, current and the working record both stay on the previous
    // theme, so they still match.
    if (!record) return;
    current = theme;
    working = *record;
    ShowTheWorkingTheme();
    DrawControls(platformWindow);
}

void ViewerColorThemes::WriteBackTheWorkingTheme()
{
    if (!ThemesApp()) return;
    if (ViewerColorThemeRecord* record = ThemesApp()->GetPointerToColorThemeNo(current)) *record = working;
}

// ---- the controls -------------------------------------------------------------------------------------

void ViewerColorThemes::ShowTheWorkingTheme()
{
    if (!dialogRecord) return;
    PaintColourButtons();
    for (const SlotItems& s : kThemeSlots)
        if (s.slot != kThemeBackgroundSlot && !IsShadowItem(s.box))
            UDialogUtils::SetItemValue(dialogRecord, s.box, working.switches[s.slot] ? 1 : 0);
    const uint8_t kind = working.switches[kThemeBackgroundSlot];
    // Kinds 1 and 3 have the check box bit set; kind 2 remembers a picture that is switched off,
    // so it shows as unticked.
    const bool on = kind == kThemeColourBackground || kind == kThemePictureBackground;
    UDialogUtils::SetItemValue(dialogRecord, kBackgroundUse, on ? 1 : 0);
    if (on)
        UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kBackgroundKind,
                                    kind == kThemeColourBackground || working.backgroundPictureID < 1 ? 1 : 2);
    UDialogUtils::SetItemValue(dialogRecord, kBackgroundInPrint, working.backgroundOn ? 1 : 0);
}

void ViewerColorThemes::ColorThemesAreActive(int on)
{
    if (!dialogRecord) return;
    for (short item = 9; item <= 94; ++item)
        if (IsEditingItem(item) && !IsShadowItem(item)) UDialogUtils::EnableDialogItem(dialogRecord, item, on != 0);
    if (!on) return;
    // Without a stored picture there is nothing to choose between, so the pop-up that the loop has
    // just enabled is turned off again.
    if (working.backgroundPictureID < 1) {
        UDialogUtils::EnableDialogItem(dialogRecord, kBackgroundKind, false);
    } else {
        UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kBackgroundKind,
                                    working.switches[kThemeBackgroundSlot] == kThemePictureBackground ? 2 : 1);
    }
}

// After every hit the editing controls follow the list: a selected theme takes the edits.
void ViewerColorThemes::FollowTheListSelection(short item)
{
    // Callers rely on current being refreshed here, as the write-back below goes to whichever
    // theme it names.
    current = SelectedInTheList();
    const bool any = current != -1;
    if (any) WriteBackTheWorkingTheme();
    UDialogUtils::EnableDialogItem(dialogRecord, kUseThemes, any);
    UDialogUtils::EnableDialogItem(dialogRecord, kLoadPicture, any);
    // The pop-up's own hit is left out because ColorThemesAreActive sets the pop-up from the
    // record. With switch 1 and entry 2 just chosen, it would go back to entry 1 before
    // ApplyItemHit could read the choice.
    if (!any) ColorThemesAreActive(0);
    else if (item != kBackgroundKind) ColorThemesAreActive(1);
}

// Returns the item number hit, or 0 when the user declines to cancel. Items without a case, such
// as the plain slot boxes handled ahead of the switch, still pass through both selection checks.
int ViewerColorThemes::ApplyItemHit(short item)
{
    if (!dialogRecord) return item;
    FollowTheListSelection(item);
    int code = item;
    if (const SlotItems* s = SlotOfBox(item)) {
        working.switches[s->slot] = static_cast<uint8_t>(UDialogUtils::ToggleCheckBox(dialogRecord, item));
        changed = true;
    }
    switch (item) {
    case kThemesOK:
        WriteBackTheWorkingTheme();
        break;
    case kThemesCancel:
        // The question is asked only if a change was noted and there is a copy to go back to;
        // declining leaves the dialog and its edits as they are.
        if (backup && changed &&
            !ShallWeProceedWithThisOperation("Are you sure you want to revert all changes ?", " "))
            return 0;
        cancelled = true;
        if (backup && ThemesApp()) {
            ThemesApp()->ReplaceTheColorThemeDepotWithThis(backup);
            // The application has taken over the copy, so it is forgotten here to keep the
            // destructor from disposing of themes now in use.
            backup = nullptr;
        }
        break;
    case kUseThemes:
        // The box is not part of the theme record; GetActiveTheme reads it straight from the
        // control.
        UDialogUtils::ToggleCheckBox(dialogRecord, item);
        break;
    case kBackgroundUse:
        UDialogUtils::ToggleCheckBox(dialogRecord, item);
        working.switches[kThemeBackgroundSlot] = BackgroundKindFromTheControls();
        changed = true;
        break;
    case kBackgroundInPrint:
        working.backgroundOn = static_cast<uint8_t>(UDialogUtils::ToggleCheckBox(dialogRecord, item));
        changed = true;
        break;
    case kNewTheme:
        StoreCurrentThemeInNewGlobal();
        changed = true;
        break;
    case kBackgroundKind:
        working.switches[kThemeBackgroundSlot] =
            UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kBackgroundKind) == 2 ? kThemePictureBackground : kThemeColourBackground;
        break;
    case kLoadPicture:
        if (current != -1) LoadBackgroundImage();
        break;
    default:
        break;
    }
    // Stores what the switch above changed and brings the enabled items up to date, for example
    // the background pop-up after a picture is loaded. Skipped after Cancel, where it would write
    // the discarded edits into the restored themes.
    if (!cancelled) FollowTheListSelection(item);
    return code;
}

// Joins the box and the pop-up into one kind. With a stored picture and entry 2 chosen, a ticked
// box gives 3 and an unticked one gives 2; with entry 1 the results are 1 and 0.
uint8_t ViewerColorThemes::BackgroundKindFromTheControls()
{
    const bool box = UDialogUtils::GetItemValue(dialogRecord, kBackgroundUse) != 0;
    const bool picture = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kBackgroundKind) == 2;
    if (picture && working.backgroundPictureID > 0) return box ? kThemePictureBackground : kPictureChosenButOff;
    // A picture chosen without one to show falls back to the colour.
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kBackgroundKind, 1);
    return box ? kThemeColourBackground : kThemeNoBackground;
}

// ---- themes made, renamed and deleted ----------------------------------------------------------------

void ViewerColorThemes::StoreCurrentThemeInNewGlobal()
{
    std::string name;
    if (!AskForANameInTheNameEditor("Name of New Color Theme", "", &name)) return;
    // An empty name is replaced here, whereas RenameColorTheme refuses it, since there the theme
    // already has a name to keep.
    if (name.empty()) name = "No Name Given";
    GlobalApplicationClass* app = ThemesApp();
    if (!app || !app->TakeACopyAndStoreNewColorTheme(&working, name.data())) {
        SendCharMessage("@ qlps691j");
        Core_Sys_Beep(1);
        return;
    }
    if (list) {
        // The new theme is the last one, so the count is also its row number: with five themes
        // after adding, it is row 5, theme 4. The selection does not move to it.
        const DataBrowserItemID id = static_cast<DataBrowserItemID>(app->GetTheNumberOfColorThemes());
        AddDataBrowserItems(list, kDataBrowserNoItem, 1, &id, kDataBrowserItemNoProperty);
    }
}

void ViewerColorThemes::RenameColorTheme(long theme)
{
    GlobalApplicationClass* app = ThemesApp();
    const char* old = app ? app->GetPointerToColorThemeNameNo(theme) : nullptr;
    if (!old) return;
    std::string name;
    if (!AskForANameInTheNameEditor("Change the Name of the Color Theme", old, &name)) return;
    if (name.empty()) {
        Core_Sys_Beep(1);
        return;
    }
    app->ChangeColorThemeNameNo(theme, name.data());
    // A count of 0 with no array redraws the name column for all rows; the rows themselves stay,
    // so the selection is kept.
    if (list) UpdateDataBrowserItems(list, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty, kThemeNameColumn);
}

// Both key handlers and the Clear command end up here. Nothing is deleted without a selected theme
// or if the user cancels.
void ViewerColorThemes::DeleteSelectedTheme()
{
    const long theme = SelectedInTheList();
    GlobalApplicationClass* app = ThemesApp();
    if (theme < 0 || !app || !DeleteItemsInListOrCancel()) return;
    if (!app->DeleteTheColorThemeNo(theme)) SendCharMessage("@ uuuu");
    // Rows stand for positions, and deleting theme 2 turns theme 3 into theme 2, so the list is
    // rebuilt rather than losing one row.
    RefillTheList();
    // The working record still holds the deleted theme; leaving current as it was would let the
    // next write-back put it over the theme that moved into that position.
    current = -1;
    UDialogUtils::EnableDialogItem(dialogRecord, kUseThemes, false);
    UDialogUtils::EnableDialogItem(dialogRecord, kLoadPicture, false);
    ColorThemesAreActive(0);
}

void ViewerColorThemes::LoadBackgroundImage()
{
    PicHandle picture = nullptr;
    char** pdf = nullptr;
    long id = -1;
    // An ID of 1 or more means the picture was stored. A failed open, an empty result and a
    // refused store all stay below 1 and share the clean-up that follows.
    if (DoOpenGraphicsDocument(&picture, &pdf) == noErr && (picture || pdf) && ThemesApp())
        id = ThemesApp()->SaveThemeBackground(picture, pdf);
    if (id < 1) {
        // The application keeps the handles only of a picture it stored.
        if (picture) KillPicture(picture);
        if (pdf) DisposeHandle(reinterpret_cast<Handle>(pdf));
        id = -1;
    }
    // Only the working record is changed here; the second selection check in ApplyItemHit copies
    // it to the theme.
    working.backgroundPictureID = static_cast<int32_t>(id);
}

// ---- keys, the header ----------------------------------------------------------------------------------

void ViewerColorThemes::HandleKeyDown(EventRecord& event)
{
    const char key = static_cast<char>(event.message & charCodeMask);
    if (key == kBackspaceCharCode || key == kDeleteCharCode) {
        DeleteSelectedTheme();
        return;
    }
    AttributeDialogBase::HandleKeyDown(event);
}

OSStatus ViewerColorThemes::NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control, EventHandlerCallRef callRef,
                                                                        EventRef event, unsigned long keyCode)
{
    // 51 is the backspace key, 117 the forward delete.
    if (keyCode == 51 || keyCode == 117) {
        DeleteSelectedTheme();
        // Reports the key as handled, so that it is not passed on and acted on again.
        return noErr;
    }
    return AttributeDialogBase::NewHandleKeyDownForNavigationKeysAndCREnter(control, callRef, event, keyCode);
}

void ViewerColorThemes::DoClearCommand()
{
    // Clear needs a focused item in the dialog; with none it does nothing, even if a theme is
    // selected.
    if (FocusedItem() > 0) DeleteSelectedTheme();
}

void ViewerColorThemes::DrawHeaderWell(ControlRef pane)
{
    if (!dialogRecord || !pane) return;
    PortScope portScope(windowPort);
    Rect well{};
    GetControlBounds(pane, &well);
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF}, black{0, 0, 0};
    RGBForeColor(&white);
    PaintRect(&well);
    RGBForeColor(&black);
    DrawThemeGenericWell(&well, kThemeStateActive, false);
    CFStringRef text = CFStringCreateWithCString(nullptr, title.c_str(), kCFStringEncodingUTF8);
    // Creating the string fails if the title is not valid UTF-8; the well is then left empty. Past
    // this point the string is ours and is released at the end.
    if (!text) return;
    Point size{};
    SInt16 baseline = 0;
    GetThemeTextDimensions(text, kThemeViewsFont, kThemeStateActive, false, &size, &baseline);
    // Centres the text vertically: in a well from 10 to 40 with text 14 high, top is (10 + 40 -
    // 14) / 2 = 18, and the box runs from 18 to 34 with its 2 spare pixels.
    const int top = (well.top + well.bottom - size.v) / 2;
    const Rect box{static_cast<int16_t>(top), static_cast<int16_t>(well.left + 4), static_cast<int16_t>(top + size.v + 2),
                   static_cast<int16_t>(well.right - 4)};
    DrawThemeTextBox(text, kThemeViewsFont, kThemeStateActive, false, &box, teCenter, nullptr);
    CFRelease(text);
}
