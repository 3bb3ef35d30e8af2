// The General page of the Preferences window.
#include "prefs/pages/PreferencesDialog.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/StringHolders.h"
#include "palettes/pickers/ColorPaletteSelection.h"
#include "platform/draw/QuickDraw.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

#include <cstring>
#include <new>

namespace {

// Item numbers of the dialog resource. The pane buttons 3 to 8 pair with the labels 29 to 34 in
// order, so button 4 has label 30 and the units button 6 has label 32.
enum : short {
    kPreferencesDialogOKItem = 1,
    kPreferencesDialogCancelItem = 2,
    kFirstColourButton = 9,
    kLastColourButton = 17,
    kUnitsPaneButton = 6,
    kFirstButtonLabel = 29,
    kUnitsButtonLabel = 32,
    kLastButtonLabel = 34,
    kNewDatabaseItem = 36,
    kNewWorksheetItem = 35,
    kClickThroughItem = 37,
    kDecimalSeparatorItem = 81,
    kThousandsSeparatorItem = 82,
    kFirstStringItem = 85,
    kSetsItem = 140,
    kNewSetItem = 141,
    kDeleteSetItem = 142,
    kMultiplicationSignItem = 144,
    kUnitConversionItem = 145,
    kAnchorItem = 138,
    kNameEditItem = 4,
};
enum : short { kDecimalSeparatorMenu = 6665, kThousandsSeparatorMenu = 6666, kSetsMenu = 6667 };

constexpr int kColoursPane = 2;
constexpr int kUnitsPane = 3;
constexpr int kNumbersPane = 4;
constexpr long kAnimationStep = 24;
constexpr int kPane0Lift = 7000;
// The hidden items of the units pane go here.
constexpr short kOutOfSight = -5000;

// The panes: button icon, extra height and items (group box first).
struct PaneLayout {
    int icon;
    int extra;
    // The first entry has to be the group box, because RecordThePanes takes the place of the whole
    // pane from it. The other entries may stand in any order.
    std::initializer_list<short> items;
};

// The table is static since callers keep a reference into it and its item lists have to outlive
// the call. The index is not checked, so pane must be 0 to 5. Each list is copied into a row of
// paneItems, which holds 60 entries; the longest one, pane 5, uses 51 (132, 85 to 130 and 139 to
// 142).
const PaneLayout& Layout(int pane)
{
    static const PaneLayout layouts[kNumberOfGeneralPanes] = {
        {67, 0, {131, 35, 36}},
        {56, 0, {134, 37}},
        {57, 191, {133, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}},
        {58, 60, {136, 38, 145}},
        {53, 12, {135, 83, 81, 84, 82, 143, 144}},
        {54, 322, {132, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105,
                   106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124,
                   125, 126, 127, 128, 129, 130, 139, 140, 141, 142}},
    };
    return layouts[pane];
}

// The application's current text of string position p (0 to 39).
const char* ApplicationString(GlobalApplicationClass* app, int p)
{
    // The order of the 40 positions is 7 long days, 12 long months, 7 short days, 12 short months,
    // AM, PM. Position 12 is therefore long month 5 and position 30 is short month 4, both counted
    // from 0. The text fields follow the same order from item 85 on, so position 39 is item 124.
    if (p < 7) return app->GetPointerToLongDayString(p);
    if (p < 19) return app->GetPointerToLongMonthString(p - 7);
    if (p < 26) return app->GetPointerToShortDayString(p - 19);
    if (p < 38) return app->GetPointerToShortMonthString(p - 26);
    return p == 38 ? app->GetPointerToAMToken() : app->GetPointerToPMToken();
}

void DeleteTheSets(SearchableBxNamedObjectList* sets)
{
    if (!sets) return;
    // The inner lists hang on the outer one as plain data pointers, so they are deleted while the
    // outer list can still be asked for them. An entry without a list gives null, which delete
    // accepts.
    for (int32_t i = 0; i < sets->Howmany(); ++i)
        delete static_cast<SearchableBxNamedObjectList*>(sets->GetPointerToDataAbsolutePos(i));
    delete sets;
}

// A new list of 40 strings (null when memory fails).
SearchableBxNamedObjectList* NewStringSet(const char* const* strings)
{
    auto* set = new (std::nothrow) SearchableBxNamedObjectList;
    if (!set) return nullptr;
    for (int p = 0; p < kDateTimeStringsPerSet; ++p) {
        int ok = 0;
        // A null string goes in as an empty one, since later code addresses the strings by
        // position and a skipped entry would shift the ones after it. For the same reason one
        // failed insertion discards the whole set.
        set->Insert(strings[p] ? strings[p] : "", &ok);
        if (!ok) {
            delete set;
            return nullptr;
        }
    }
    return set;
}

} // namespace

PreferencesDialog::PreferencesDialog(BaseWindow* parent) : BaseDialog(kGeneralPreferencesDialogID, parent)
{
    // Without a window, dialog or application the items are left alone, and dateTimeSets stays
    // null, which the methods working on the sets test for.
    if (!WasWindowCreationSuccessful() || !dialogRecord || !TheGlobalApplicationClass) return;
    const PortScope port(windowPort);
    SetWindowTitle("General Preferences");
    SetWindowType(kWindowTypeMovableModal);
    {
        const DialogKindScope kind(platformWindow);
        SetDialogDefaultItem(dialogRecord, kPreferencesDialogOKItem);
    }
    // The menus have to be lent before FillTheItems, which selects entries in all three and
    // renames or appends entries in the sets menu. As a member, popups is destroyed after the
    // destructor's body but before the BaseDialog part.
    popups.Lend(dialogRecord, kDecimalSeparatorItem, kDecimalSeparatorMenu, 1);
    popups.Lend(dialogRecord, kThousandsSeparatorItem, kThousandsSeparatorMenu, 1);
    popups.Lend(dialogRecord, kSetsItem, kSetsMenu, 1);
    FillTheItems();
}

PreferencesDialog::~PreferencesDialog()
{
    if (TheGlobalApplicationClass && dialogRecord) TheGlobalApplicationClass->InvalidateAllWindows();
    // Once OK has handed the sets to the application, ownsTheSets is 0 and they must not be
    // deleted here. After Cancel it is still 1 and the edited copies go.
    if (ownsTheSets) DeleteTheSets(dateTimeSets);
    dateTimeSets = nullptr;
}

void PreferencesDialog::FillTheItems()
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    app->GetOpenFlags(&newWorksheetFlag, &newDatabaseFlag);
    UDialogUtils::SetItemValue(dialogRecord, kNewWorksheetItem, newWorksheetFlag ? 1 : 0);
    UDialogUtils::SetItemValue(dialogRecord, kNewDatabaseItem, newDatabaseFlag ? 1 : 0);
    clickThrough = app->ShouldWeUseClickThroughInAllWindows();
    UDialogUtils::SetItemValue(dialogRecord, kClickThroughItem, clickThrough ? 1 : 0);

    const GlobalApplicationFlags* flags = TheGlobalApplicationFlags;
    // Without the flags the page falls back to a decimal point and a grouping comma. A grouping
    // character other than comma or point selects entry 3, so a space, for example, is displayed
    // the same way as no separator.
    const char decimal = flags ? flags->decimalSeparator : '.';
    const char thousands = flags ? flags->groupingCharacter : ',';
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kDecimalSeparatorItem, decimal == '.' ? 1 : 2);
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kThousandsSeparatorItem,
                                             thousands == ',' ? 1 : thousands == '.' ? 2 : 3);

    // From here on the colour picker changes only these copies; CopyBackModifiedPreferences writes
    // them back as whole blocks.
    std::memcpy(palette, app->GetPointerToGlobalPreferenceColorPalette(), sizeof palette);
    std::memcpy(colourIndices, app->GetPointeToPrefColorIndex(), sizeof colourIndices);

    for (int pane = 0; pane < kNumberOfGeneralPanes; ++pane)
        if (IconRef icon = app->GetIconRef(Layout(pane).icon))
            UDialogUtils::SetIconRefForThisButton(dialogRecord, paneButtons[pane], icon);
    currentPane = 0;
    UDialogUtils::BevelButtomRadioGroupClicked(dialogRecord, 0, paneButtons, kNumberOfGeneralPanes);

    // This has to run while the panes are still where the resource puts them, because every later
    // move is computed from the places recorded here.
    RecordThePanes();
    // The buffer is zeroed and longer than the four bytes of a packed sign, so the text is
    // terminated even when all four are used.
    char sign[8] = {};
    FillInTheScientificFormatMultCharAs32BitFromLong(sign);
    UDialogUtils::SetItemTextWithCString(dialogRecord, kMultiplicationSignItem, sign);
    InstallColorsInColorButtons();
    BuildTheDateTimeSets();
    AfterEveryClick();
    UDialogUtils::SetItemValue(dialogRecord, kUnitConversionItem, flags && flags->defaultUnit ? 1 : 0);
    HideTheUnitsPaneAndSpreadTheButtons();
}

void PreferencesDialog::RecordThePanes()
{
    for (int pane = 0; pane < kNumberOfGeneralPanes; ++pane) {
        const PaneLayout& layout = Layout(pane);
        paneItemCount[pane] = 0;
        for (short item : layout.items) paneItems[pane][paneItemCount[pane]++] = item;
        Rect group;
        UDialogUtils::GetItemRect(dialogRecord, paneItems[pane][0], &group);
        paneLeft[pane] = group.left;
        // Pane 0 starts out at the anchor, so its recorded top is shifted to give it a waiting
        // place. With the anchor's bottom and the group's top both at 60, paneTop is 7060: putting
        // the pane away moves it by -(60 - 7060) = 7000 down, and showing it moves it 7000 up
        // again.
        paneTop[pane] = group.top + (pane == 0 ? kPane0Lift : 0);
        paneExtra[pane] = layout.extra;
    }
}

void PreferencesDialog::HideTheUnitsPaneAndSpreadTheButtons()
{
    // Check box 36 also remains in the list of pane 0, so MoveThePane still shifts it together
    // with that pane. It stays hidden throughout, as nothing on this page shows it again.
    for (short item : {kUnitsPaneButton, kUnitsButtonLabel, kNewDatabaseItem}) {
        UDialogUtils::ShowDialogItem(dialogRecord, item, false);
        UDialogUtils::MoveControlAbsolute(dialogRecord, item, kOutOfSight, kOutOfSight);
    }
    // Buttons 4, 5 and 7 (labels 30, 31, 33) spread evenly between buttons 3 and 8.
    Rect first, last;
    UDialogUtils::GetItemRect(dialogRecord, paneButtons[0], &first);
    UDialogUtils::GetItemRect(dialogRecord, paneButtons[5], &last);
    // Three buttons between two fixed ones make four gaps. With the outer buttons at 20 and 420
    // the step is 100, and buttons 4, 5 and 7 land at 120, 220 and 320.
    const int step = (last.left - first.left) / 4;
    const short moved[3][2] = {{4, 30}, {5, 31}, {7, 33}};
    for (int k = 0; k < 3; ++k) {
        Rect button, label;
        UDialogUtils::GetItemRect(dialogRecord, moved[k][0], &button);
        UDialogUtils::GetItemRect(dialogRecord, moved[k][1], &label);
        const int left = first.left + step * (k + 1);
        UDialogUtils::MoveControlAbsolute(dialogRecord, moved[k][0], static_cast<int16_t>(left), button.top);
        // The label keeps its distance from its button: if it began 10 pixels to the left of the
        // button, it still does after the move. Both rectangles were read before either item
        // moved.
        UDialogUtils::MoveControlAbsolute(dialogRecord, moved[k][1],
                                          static_cast<int16_t>(left + label.left - button.left), label.top);
    }
    // Each label is wider than its button and centred on it; its text is centred in it, or
    // it would stand from the label's left edge, left of the icon above it.
    ControlFontStyleRec centred = {};
    // Only the justification is flagged, so font, size and colour of the labels remain as they
    // are.
    centred.flags = kControlUseJustMask;
    centred.just = teCenter;
    for (short label = kFirstButtonLabel; label <= kLastButtonLabel; ++label) {
        ControlRef control = UDialogUtils::GetItemControlHandle(dialogRecord, label);
        if (control && label != kUnitsButtonLabel) SetControlFontStyle(control, &centred);
    }
}

void PreferencesDialog::BuildTheDateTimeSets()
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    dateTimeSets = new (std::nothrow) SearchableBxNamedObjectList;
    if (!dateTimeSets) return;
    // From this point the destructor is responsible for the list and for the sets put into it.
    ownsTheSets = 1;
    // The pop-up's first entry stands for the first set; the others follow.
    MenuRef menu = GetControlPopupMenuHandle(UDialogUtils::GetItemControlHandle(dialogRecord, kSetsItem));
    int ok = 0;
    // An empty repository gets a single set built from the strings the application uses now.
    // Otherwise each set is cloned, so that typing in the fields doesn't touch the application's
    // own sets before OK.
    if (app->HowmanyDateTimeObjectsInRepository() < 1) {
        const char* strings[kDateTimeStringsPerSet];
        for (int p = 0; p < kDateTimeStringsPerSet; ++p) strings[p] = ApplicationString(app, p);
        if (SearchableBxNamedObjectList* english = NewStringSet(strings)) {
            // The outer list takes the set over only when the insertion succeeds; after a failure
            // nobody else refers to it, so it is deleted here.
            dateTimeSets->Insert("English", english, &ok);
            if (!ok) delete english;
        }
        dateTimeSets->SetActiveItem(0);
        if (menu) SetMenuItemTextWithCFString(menu, 1, CFSTR("English"));
    } else {
        const int count = app->HowmanyDateTimeObjectsInRepository();
        for (int n = 0; n < count; ++n) {
            SearchableBxNamedObjectList* theirs = app->GetPointerToDateTimeTokenList(n);
            SearchableBxNamedObjectList* copy = theirs ? theirs->CreateCloneNameListIgnoreAssociatedData() : nullptr;
            const char* name = app->GetPointerToNameOfDateTimeToken(n);
            dateTimeSets->Insert(name ? name : "", copy, &ok);
            if (!ok) {
                // Skipping the menu as well keeps list and pop-up in step: the set at position n
                // is always entry n + 1, and selection and deletion both count on that.
                delete copy;
                continue;
            }
            // The count is tested rather than n, because an earlier insertion may have failed. The
            // first set that really goes in renames the existing entry, and each later one appends
            // its own.
            if (dateTimeSets->Howmany() == 1) {
                CFStringRef text = CFStringCreateWithCString(nullptr, name ? name : "", kCFStringEncodingUTF8);
                // The text is null when the name is not valid UTF-8; the entry then keeps the
                // wording it had. A string that was created has to be released here, hence the
                // separate test below.
                if (menu && text) SetMenuItemTextWithCFString(menu, 1, text);
                if (text) CFRelease(text);
            } else {
                UDialogUtils::AppendMenuToPopupMenu(dialogRecord, kSetsItem, name ? name : "");
            }
        }
        int active = app->GetActiveIndexForTheDateTimeRepository();
        // An active index outside the copied sets falls back to the first one.
        if (active < 0 || active >= dateTimeSets->Howmany()) active = 0;
        dateTimeSets->SetActiveItem(static_cast<uint32_t>(active));
    }
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kSetsItem, static_cast<int16_t>(ActiveSet() + 1));
    ShowTheStringsOfTheActiveSet();
}

int PreferencesDialog::ActiveSet() const
{
    // Gives -1 when there is no list. List positions count from 0 and menu entries from 1, so
    // callers add 1 before they select an entry.
    return dateTimeSets ? static_cast<int>(dateTimeSets->GetActiveItem()) : -1;
}

// Writes the 40 text fields into the active set. It has to be called before the active set
// changes, or the fields of one set would overwrite the strings of another.
void PreferencesDialog::StoreTheStringsIntoTheActiveSet()
{
    if (!dateTimeSets) return;
    auto* set = static_cast<SearchableBxNamedObjectList*>(dateTimeSets->GetPointerToDataAbsolutePos(ActiveSet()));
    if (!set) return;
    char text[1024];
    for (int p = 0; p < kDateTimeStringsPerSet; ++p) {
        UDialogUtils::GetItemTextAsCString(dialogRecord, static_cast<int16_t>(kFirstStringItem + p), text, sizeof text);
        // The text is replaced in place without sorting, since the position in the list is what
        // tells which day, month or token a string is.
        set->ChangeTextAbsolutePosNoResort(p, text);
    }
}

void PreferencesDialog::ShowTheStringsOfTheActiveSet()
{
    if (!dateTimeSets) return;
    auto* set = static_cast<SearchableBxNamedObjectList*>(dateTimeSets->GetPointerToDataAbsolutePos(ActiveSet()));
    // A list entry may carry no set, when the application had none to clone. The fields then go on
    // showing the earlier strings.
    if (!set) return;
    for (int p = 0; p < kDateTimeStringsPerSet; ++p)
        UDialogUtils::SetItemTextWithCString(dialogRecord, static_cast<int16_t>(kFirstStringItem + p),
                                             set->ChangeNULLToPointerToEmpty(set->GetPointerToTextAbsolutePos(p)));
}

void PreferencesDialog::AfterEveryClick()
{
    ControlRef sets = UDialogUtils::GetItemControlHandle(dialogRecord, kSetsItem);
    MenuRef menu = sets ? GetControlPopupMenuHandle(sets) : nullptr;
    // The last remaining set can't be deleted, so the button is live only with two or more
    // entries. DeleteCurrentDatTimeSet checks the list itself as well.
    UDialogUtils::EnableDialogItem(dialogRecord, kDeleteSetItem, menu && CountMenuItems(menu) > 1);
}

void PreferencesDialog::InstallColorsInColorButtons()
{
    for (int k = 0; k < 9; ++k) {
        ControlRef button = UDialogUtils::GetItemControlHandle(dialogRecord, static_cast<int16_t>(kFirstColourButton + k));
        if (!button) {
            SendCharMessage("PreferencesDialog err no colour button");
            continue;
        }
        // An index outside the palette is drawn as colour 0, which avoids reading past the 256
        // entries. The stored index is not changed by this.
        const int index = colourIndices[k] >= 0 && colourIndices[k] < 256 ? colourIndices[k] : 0;
        UDialogUtils::ChangePictBevelButtonColorPict(button, &palette[index], 1);
    }
}

// ---- panes ------------------------------------------------------------------------------------------

void PreferencesDialog::MoveThePane(int pane, int sign)
{
    Rect anchor;
    UDialogUtils::GetItemRect(dialogRecord, kAnchorItem, &anchor);
    // The distance runs from the pane's recorded place to the anchor; sign 1 brings the pane in
    // and -1 takes it back by the same amount. With the anchor's right edge at 20 and a pane
    // recorded at left 3020, dh is -3000 on the way in and 3000 on the way out. The two moves
    // cancel out only if the anchor stays where it is and the calls alternate.
    const int dh = sign * (anchor.right - paneLeft[pane]);
    const int dv = sign * (anchor.bottom - paneTop[pane]);
    for (int i = 0; i < paneItemCount[pane]; ++i)
        UDialogUtils::MoveControlRelative(dialogRecord, paneItems[pane][i], static_cast<int16_t>(dh),
                                          static_cast<int16_t>(dv));
}

void PreferencesDialog::SwitchToPane(int pane)
{
    // A second switch during the animation would move panes whose items are still on their way, so
    // it is refused. Setting the button group to currentPane again undoes the highlight of the
    // button just clicked.
    if (IsWindowBeingAnimated() || pane == currentPane) {
        UDialogUtils::BevelButtomRadioGroupClicked(dialogRecord, static_cast<int16_t>(currentPane), paneButtons,
                                                   kNumberOfGeneralPanes);
        return;
    }
    MoveThePane(currentPane, -1);
    for (short item : {kPreferencesDialogOKItem, kPreferencesDialogCancelItem}) {
        UDialogUtils::ShowDialogItem(dialogRecord, item, false);
        // Hiding OK and Cancel and moving them up by the old pane's extra height brings them to
        // their base position. The new window height is worked out from there, and they are not
        // visible while the window resizes.
        UDialogUtils::MoveControlRelative(dialogRecord, item, 0, static_cast<int16_t>(-paneExtra[currentPane]));
    }
    // The new pane is recorded before the animation starts, because PostYAnimationActions uses
    // currentPane to decide what to bring in.
    currentPane = pane;
    UDialogUtils::BevelButtomRadioGroupClicked(dialogRecord, static_cast<int16_t>(pane), paneButtons,
                                               kNumberOfGeneralPanes);
    Rect ok;
    UDialogUtils::GetItemRect(dialogRecord, kPreferencesDialogOKItem, &ok);
    // Going from pane 2 to pane 5 with the base bottom of OK at 300, the window gets 300 + 322 +
    // 10 = 632. PostYAnimationActions later moves OK down by 322, so its bottom is at 622 with a
    // margin of 10.
    StartYResizeAnimation(ok.bottom + paneExtra[pane] + 10, kAnimationStep);
}

void PreferencesDialog::PostYAnimationActions()
{
    if (!dialogRecord) return;
    // The second half of SwitchToPane: the old pane is already away and the window has its new
    // height, so the items of the new pane and the two buttons can take their places.
    MoveThePane(currentPane, 1);
    for (short item : {kPreferencesDialogOKItem, kPreferencesDialogCancelItem}) {
        UDialogUtils::MoveControlRelative(dialogRecord, item, 0, static_cast<int16_t>(paneExtra[currentPane]));
        UDialogUtils::ShowDialogItem(dialogRecord, item, true);
    }
}

// ---- clicks, the colour buttons and the item hits -------------------------------------------------------

void PreferencesDialog::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    // Starting each click at 0 lets HandleItemHit open one colour picker for it. AfterEveryClick
    // runs only if the dialog still exists after the base class has handled the click.
    clickCounter = 0;
    BaseDialog::HandleClick(event);
    if (dialogRecord) AfterEveryClick();
}

void PreferencesDialog::HandleDialogItemBevelButtonAsColorSelPallette(ControlRef control, RGBColor*)
{
    if (!control || !platformWindow) return;
    // The parameters don't say which of the nine colours is meant, so HandleItemHit has to set
    // editedColourButton before calling.
    const int k = editedColourButton;
    long status = colourIndices[k];
    Rect bounds{};
    GetControlBounds(control, &bounds);
    // A Point holds the vertical coordinate first, so this is the bottom left corner of the
    // button. It is local to the window, and LocalToGlobal converts by the current port, which is
    // why the port is set around that call.
    Point corner{bounds.bottom, bounds.left};
    {
        const PortScope port(windowPort);
        LocalToGlobal(&corner);
    }
    auto* picker = new (std::nothrow) ColorPaletteSelection(0, corner, palette, &status);
    if (!picker) {
        SendCharMessage("Mem err");
        return;
    }
    // The variable goes in holding the current colour index and is read here as the picker's
    // result; with 0 the picker's event loop is not run.
    if (status) {
        picker->ModalMainEventLoop();
        const long picked = picker->GetSelectedColorNum();
        // A number outside the palette leaves the button's index and the palette copy as they
        // were. Otherwise the picker's colour is also stored in that palette entry, so other
        // buttons using the same index refer to the changed colour too.
        if (picked >= 0 && picked < 256) {
            colourIndices[k] = static_cast<int16_t>(picked);
            picker->GetACopyOfTheWindowColor(&palette[picked]);
        }
        const PortScope port(windowPort);
        UDialogUtils::ChangePictBevelButtonColorPict(control, &palette[colourIndices[k]], 1);
    }
    delete picker;
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) {
        app->EnablePreferencesMenu(0);
        app->EnableQuitMenu(0);
    }
}

void PreferencesDialog::SeparatorsChanged()
{
    // Set even if the user ends up back at the first choice. CopyBackModifiedPreferences leaves
    // the application's separators alone as long as this is 0.
    separatorsChanged = 1;
    const int decimal = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kDecimalSeparatorItem);
    const int thousands = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kThousandsSeparatorItem);
    // The two menus list the characters in opposite order: decimal entry 1 is the point and 2 the
    // comma, thousands entry 1 is the comma and 2 the point. Unequal numbers among 1 and 2
    // therefore mean the same character twice, and the thousands separator goes to entry 3, none.
    if ((decimal == 1 && thousands == 2) || (decimal == 2 && thousands == 1)) {
        Core_Sys_Beep(100);
        UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kThousandsSeparatorItem, 3);
    }
}

void PreferencesDialog::HandleItemHit(short item)
{
    if (!dialogRecord) return;
    for (int pane = 0; pane < kNumberOfGeneralPanes; ++pane) {
        if (item != paneButtons[pane]) continue;
        SwitchToPane(pane);
        return;
    }
    if (item >= kFirstColourButton && item <= kLastColourButton) {
        // One picker per click, however often the button reports it.
        if (currentPane == kColoursPane && clickCounter++ == 0) {
            editedColourButton = item - kFirstColourButton;
            if (ControlRef button = UDialogUtils::GetItemControlHandle(dialogRecord, item))
                HandleDialogItemBevelButtonAsColorSelPallette(button, &palette[colourIndices[editedColourButton]]);
            else SendCharMessage("PreferencesDialog err AsColorSelPal");
        }
        return;
    }
    switch (item) {
    case kNewWorksheetItem:
    case kClickThroughItem:
    case kUnitConversionItem:
        UDialogUtils::ToggleCheckBox(dialogRecord, item);
        if (item == kNewWorksheetItem) newWorksheetFlag = UDialogUtils::GetItemValue(dialogRecord, item);
        if (item == kClickThroughItem) clickThrough = UDialogUtils::GetItemValue(dialogRecord, item);
        break;
    case kDecimalSeparatorItem:
    case kThousandsSeparatorItem:
        SeparatorsChanged();
        break;
    case kSetsItem: {
        // The fields belong to the set that is still active, so they are stored before the
        // pop-up's new choice takes effect. Reversed, the old texts would replace the strings of
        // the newly chosen set.
        StoreTheStringsIntoTheActiveSet();
        const int chosen = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kSetsItem) - 1;
        if (dateTimeSets && chosen >= 0 && chosen < dateTimeSets->Howmany())
            dateTimeSets->SetActiveItem(static_cast<uint32_t>(chosen));
        ShowTheStringsOfTheActiveSet();
        break;
    }
    case kNewSetItem:
        CreateNewDatTimeSet();
        break;
    case kDeleteSetItem:
        DeleteCurrentDatTimeSet();
        break;
    case kPreferencesDialogOKItem:
        // A refused sign leaves before the parent hears of the hit and before anything is copied,
        // so all edits are still there to be corrected.
        if (!TheMultiplicationSignFits()) break;
        ownsTheSets = 0;
        if (parentWindow) parentWindow->MovableModalDialogWasHit(kPreferencesDialogOKItem);
        CopyBackModifiedPreferences();
        break;
    case kPreferencesDialogCancelItem:
        if (parentWindow) parentWindow->MovableModalDialogWasHit(kPreferencesDialogCancelItem);
        break;
    default:
        break;
    }
    AfterEveryClick();
}

// ---- the date-time sets ---------------------------------------------------------------------------------

void PreferencesDialog::CreateNewDatTimeSet()
{
    // Asks for a name in a small modal dialog, then makes a set that starts with the strings now
    // in the fields and activates it. Until the name is confirmed neither list nor pop-up has
    // changed, so backing out needs no undoing.
    if (!dateTimeSets) return;
    auto* nameDialog = new (std::nothrow) BaseDialog(kNameEditorDialogID);
    if (!nameDialog) return;
    if (!nameDialog->WasWindowCreationSuccessful()) {
        SendCharMessage("Res err code:", static_cast<long>(-192));
        delete nameDialog;
        return;
    }
    nameDialog->SetWindowTitle("Name of New Date & Time String Set");
    // Centred on the page.
    Rect page, dialog;
    GetWindowBounds(platformWindow, kWindowContentRgn, &page);
    GetWindowBounds(nameDialog->GetWindowPtr(), kWindowContentRgn, &dialog);
    MoveWindow(nameDialog->GetWindowPtr(),
               (page.left + page.right - (dialog.right - dialog.left)) / 2,
               (page.top + page.bottom - (dialog.bottom - dialog.top)) / 2, true);
    UDialogUtils::SetItemTextWithCString(nameDialog->GetfDialogPtr(), kNameEditItem, "");
    nameDialog->ShowDialog();
    const short hit = nameDialog->ModalDialog();
    char name[256] = {};
    // The name is fetched before the dialog that holds it is deleted.
    nameDialog->FillInTheName(name, sizeof name);
    delete nameDialog;
    if (hit != kPreferencesDialogOKItem) return;
    if (!name[0]) std::strcpy(name, "No Name Given");

    // The edits made so far belong to the set that was active, so they are saved there before the
    // new set takes over the fields.
    StoreTheStringsIntoTheActiveSet();
    // NewStringSet takes an array of pointers, so all 40 texts must exist at the same time. That
    // is 40 * 256 = 10240 bytes on the stack, and each field gets a 256 byte buffer here.
    char texts[kDateTimeStringsPerSet][256];
    const char* strings[kDateTimeStringsPerSet];
    for (int p = 0; p < kDateTimeStringsPerSet; ++p) {
        UDialogUtils::GetItemTextAsCString(dialogRecord, static_cast<int16_t>(kFirstStringItem + p), texts[p],
                                           sizeof texts[p]);
        strings[p] = texts[p];
    }
    SearchableBxNamedObjectList* set = NewStringSet(strings);
    if (!set) return;
    int ok = 0;
    dateTimeSets->Insert(name, set, &ok);
    if (!ok) {
        delete set;
        return;
    }
    // This counts on the new set being the last in the list. With three sets afterwards the active
    // position is 2 and the pop-up entry is 3.
    dateTimeSets->SetActiveItem(static_cast<uint32_t>(dateTimeSets->Howmany() - 1));
    // The new set is the active one: the pop-up shows it, so the name shown, the strings
    // shown and the set Delete removes are the same.
    UDialogUtils::AppendMenuToPopupMenu(dialogRecord, kSetsItem, name);
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kSetsItem, static_cast<int16_t>(dateTimeSets->Howmany()));
}

void PreferencesDialog::DeleteCurrentDatTimeSet()
{
    if (!dateTimeSets || dateTimeSets->Howmany() < 2) return;
    const int active = ActiveSet();
    // The set is deleted while its list entry can still supply the pointer. Removing the menu
    // entry and the list entry right after keeps both numberings in step.
    delete static_cast<SearchableBxNamedObjectList*>(dateTimeSets->GetPointerToDataAbsolutePos(active));
    UDialogUtils::DeleteMenuItemInPopupMenu(dialogRecord, kSetsItem, static_cast<int16_t>(active + 1));
    dateTimeSets->DeleteObjectAbsolutePos(active);
    // The set before the deleted one becomes active: deleting position 2 activates 1, which is
    // entry 2. Deleting position 0 leaves 0, where the former second set now stands.
    const int now = active > 0 ? active - 1 : 0;
    dateTimeSets->SetActiveItem(static_cast<uint32_t>(now));
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kSetsItem, static_cast<int16_t>(now + 1));
    // The fields are only refilled, not stored first, since they still hold the strings of the
    // deleted set and would overwrite its neighbour.
    ShowTheStringsOfTheActiveSet();
}

// ---- OK -----------------------------------------------------------------------------------------------------

bool PreferencesDialog::TheMultiplicationSignFits()
{
    // The stored sign has room for 3 bytes; a longer text would be dropped and the labels
    // would fall back to "*", so OK is refused and the page stays open with the old sign kept.
    char sign[1024];
    UDialogUtils::GetItemTextAsCString(dialogRecord, kMultiplicationSignItem, sign, sizeof sign);
    // The length counts bytes, not characters: a UTF-8 multiplication sign has 2 and passes, while
    // a character of 4 bytes is refused. An empty field passes too and leaves the current sign in
    // use.
    if (std::strlen(sign) < 4) return true;
    // The field has to be on the shown pane before it can usefully get the keyboard focus.
    if (currentPane != kNumbersPane) SwitchToPane(kNumbersPane);
    AlertTheUserWithThisMessage("The multiplication sign cannot be used.",
                                "Type one character of at most 3 bytes, such as \xC3\x97 or *, or leave the field "
                                "empty to keep the sign in use.");
    UDialogUtils::SetKeyboardFocus(dialogRecord, kMultiplicationSignItem);
    return false;
}

void PreferencesDialog::CopyBackModifiedPreferences()
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app || !dialogRecord) return;
    // The worksheet flag comes from its check box, while the database flag goes back as it was
    // read because its box is hidden.
    app->PutOpenFlags(UDialogUtils::GetItemValue(dialogRecord, kNewWorksheetItem), newDatabaseFlag);
    app->SetShouldWeUseClickThroughInAllWindowsFlag(UDialogUtils::GetItemValue(dialogRecord, kClickThroughItem));

    // Written only after a change, since the pop-ups can't express every value. A space as
    // grouping character shows as entry 3 and would otherwise be replaced by 0 on a plain OK.
    if (separatorsChanged) {
        const char decimal = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kDecimalSeparatorItem) == 1 ? '.' : ',';
        const int thousandsItem = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kThousandsSeparatorItem);
        char thousands = thousandsItem == 1 ? ',' : thousandsItem == 2 ? '.' : 0;
        // Keeps the two separators different whatever the pop-ups say; 0 stands for no grouping.
        if (thousands == decimal) thousands = 0;
        app->SetNewDecimalcharAndThousandToken(decimal, thousands);
    }

    char sign[1024];
    UDialogUtils::GetItemTextAsCString(dialogRecord, kMultiplicationSignItem, sign, sizeof sign);
    if (sign[0]) PackTheScientificFormatMultCharAs32BitLong(sign);

    std::memcpy(app->GetPointerToGlobalPreferenceColorPalette(), palette, sizeof palette);
    std::memcpy(app->GetPointeToPrefColorIndex(), colourIndices, sizeof colourIndices);
    // The units pane is never shown: the units and their multipliers stay as they are.

    StoreTheStringsIntoTheActiveSet();
    if (dateTimeSets) {
        app->ReplaceDateTimeTokenListRepository(dateTimeSets);
        // The application now holds this very list, not a copy, so the destructor must leave it
        // alone.
        ownsTheSets = 0;
    }
    // Comes after the palette and the indices have been copied, so that the update finds the new
    // values.
    app->UpdateAllGlobalPreferenceColors();
}
