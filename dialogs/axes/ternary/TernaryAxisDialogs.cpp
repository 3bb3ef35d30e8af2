// The ternary frame's dialogs: the viewer's defaults page (1085) and the chart's and
// preference pages' dialog with its three panes (1606, 1615). Both edit a record held by
// value; the controls they share (frame, grid and text) are filled and read by one pair of
// functions here.
#include "dialogs/axes/AxisPrefDialogs.h"
#include "dialogs/axes/TernaryAxisDialog.h"

#include "app/application/ApplicationAxisDefaults.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/axes2d/Axis2DSharedItems.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/windows/Windows.h"

#include <cstdio>
#include <functional>
#include <string>

namespace {

// The frame, grid and text controls of both dialogs from the record. `select` chooses a
// pop-up entry by its text (the kit's rule, adding an entry the menu lacks). A control
// that is missing is logged and skipped; the others are filled all the same.
void FillTernaryFrameAndTextControls(DialogRef d, const TernaryAxisProperty& r,
                                     const std::function<int(short, const char*)>& select)
{
    // A missing control ends this helper call, not the filling as a whole, so the later controls
    // still get their values.
    auto popup = [d](int16_t item, int entry) {
        if (!UDialogUtils::GetItemControlHandle(d, item)) {
            SendCharMessage("Axisdia get COntrol ", item);
            return;
        }
        // An entry of 0 or less leaves the pop-up on whatever it already shows instead of
        // selecting a position that does not exist.
        if (entry > 0) UDialogUtils::SetPopupMenuItemMenuSelect(d, item, static_cast<int16_t>(entry));
    };
    // Fonts and sizes go by text because the record holds a name or a number, not a menu position.
    // A result of 0 from `select` means that no entry could be chosen, and that is logged.
    auto text = [&select](int16_t item, const char* value) {
        if (!select(item, value)) SendCharMessage("Axisdia get pop menu ", item);
    };
    popup(4, ThicknessPopupItem(r.frameLineThickness));
    popup(12, ThicknessPopupItem(r.gridLineThickness));
    popup(9, GridTypePopupItem(r.gridStyle));
    text(17, r.axisNameFont);
    text(21, r.percentLabelFont);
    // The sizes are kept in bytes, so the longest text is three digits and a terminator, well
    // within the buffer.
    char size[16];
    std::snprintf(size, sizeof size, "%d", r.axisNameTextSize);
    text(18, size);
    std::snprintf(size, sizeof size, "%d", r.percentLabelTextSize);
    text(22, size);
    popup(19, StylePopupItem(r.axisNameFontStyle));
    popup(23, StylePopupItem(r.percentLabelFontStyle));
    popup(20, ShownPopupItem(r.showAxisNames));
    popup(24, ShownPopupItem(r.showPercentLabels));
}

// A hit of one of those controls into the record: true when the item was one of them.
bool ApplyTernaryFrameAndTextHit(DialogRef d, TernaryAxisProperty* r, short item)
{
    // This runs before the switch, so it is also called for items that are not pop-ups; the value
    // counts only in the cases that use it.
    const int entry = UDialogUtils::GetPopupMenuItemMenuSelect(d, item);
    // Reading the entry's text is put off until a font or size case asks for it.
    auto entryText = [d, item] { return PopupEntryText(d, item); };
    switch (item) {
    // The record keeps codes, not menu positions: entry 3 is stored as 2, and entry 1 as 255.
    // ThicknessPopupItem makes the way back when the control is filled.
    case 4: r->frameLineThickness = static_cast<uint8_t>(ThicknessFromPopupItem(entry)); return true;
    case 12: r->gridLineThickness = static_cast<uint8_t>(ThicknessFromPopupItem(entry)); return true;
    case 9: r->gridStyle = GridTypeFromPopupItem(entry); return true;
    case 17: CopyTextWithinSize(r->axisNameFont, sizeof r->axisNameFont, entryText().c_str()); return true;
    case 21: CopyTextWithinSize(r->percentLabelFont, sizeof r->percentLabelFont, entryText().c_str()); return true;
    case 18: case 22: {
        int size = 0;
        // Text that is no number, or a size outside 1 to 255, leaves the old size in place.
        // Without the upper limit the cast to a byte would turn 300 into 44.
        if (SizeFromPopupText(entryText().c_str(), &size) && size > 0 && size < 256)
            (item == 18 ? r->axisNameTextSize : r->percentLabelTextSize) = static_cast<uint8_t>(size);
        // The item counts as handled even when its text was rejected, so the caller does not try
        // it against its own items.
        return true;
    }
    case 19: r->axisNameFontStyle = StyleFromPopupItem(entry); return true;
    case 23: r->percentLabelFontStyle = StyleFromPopupItem(entry); return true;
    case 20: r->showAxisNames = static_cast<uint8_t>(ShownFromPopupItem(entry)); return true;
    case 24: r->showPercentLabels = static_cast<uint8_t>(ShownFromPopupItem(entry)); return true;
    // False lets TernaryAxisDialog go on to its own items, such as Cancel and the zoom pop-ups.
    default: return false;
    }
}

// Both dialogs start from this record. The application's defaults need the global application
// object; without one the factory values stand in, so the record is filled either way.
void InitialTernaryRecord(TernaryAxisProperty* r)
{
    if (TheGlobalApplicationClass) TheApplicationAxisDefaults()->InitializeTernaryAxisProperty(r);
    else SetTernaryAxisPropertyFactoryValues(r, {0, 0, 0}, {52428, 52428, 52428});
}

} // namespace

// ---- the viewer's defaults page ----------------------------------------------------------------------

TernaryAxisPrefDialog::TernaryAxisPrefDialog(BaseWindow* parent, char* title)
    : AttributeDialogBase(1085, parent, title, kChartInstanceMode)
{
    // The record is filled before the window is checked, so GetAxisProperty hands out usable
    // values even when no window could be made.
    InitialTernaryRecord(&working);
    if (!GetfDialogPtr()) return;
    PortScope portScope(windowPort);
    // Both font menus are set up before the install below, because selecting a font by its text
    // may add an entry to the menu.
    GiveFontPopupItsOwnMenu(17);
    GiveFontPopupItsOwnMenu(21);
    // The buttons keep the addresses of fields inside `working`. The record must therefore stay
    // where it is; an install copies into it and never replaces it with another object.
    AddColourButton({5, &working.frameColour, nullptr});
    AddColourButton({13, &working.gridColour, nullptr});
    AddColourButton({25, &working.axisNameColour, nullptr});
    AddColourButton({26, &working.percentLabelColour, nullptr});
    // Passing the dialog's own record skips the copy and just shows the initial values in the
    // controls.
    InstallAxisProperty(&working);
    // Item 30 passes its hit on to the parent, so the page hides it when it has none.
    if (!parent) HideDialogItem(dialogRecord, 30);
}

TernaryAxisPrefDialog::~TernaryAxisPrefDialog() = default;

// A null pointer, or the address of `working` itself, means "show the present record again". The
// copy is made even without a window, so a later GetAxisProperty still returns the installed
// values.
void TernaryAxisPrefDialog::InstallAxisProperty(TernaryAxisProperty* record)
{
    if (record && record != &working) working = *record;
    if (!GetfDialogPtr()) return;
    PortScope portScope(windowPort);
    DialogKindScope kindScope(GetWindowPtr());
    PaintColourButtons();
    FillTernaryFrameAndTextControls(dialogRecord, working,
                                    [this](short item, const char* text) { return SelectPopupText(item, text); });
}

// No control is read here: each hit has already put its value into `working`, and the colour
// buttons were given its fields directly.
void TernaryAxisPrefDialog::GetAxisProperty(TernaryAxisProperty* record)
{
    if (record) *record = working;
}

// The item number is returned in every case. Item 30 changes nothing in the record; it just asks
// for the window to be redrawn.
int TernaryAxisPrefDialog::ApplyItemHit(short item)
{
    if (!dialogRecord) return item;
    if (ApplyTernaryFrameAndTextHit(dialogRecord, &working, item)) return item;
    if (item == 30 && GetWindowPtr()) InvalWindowRect(GetWindowPtr(), nullptr);
    return item;
}

// ---- the chart's dialog and the preference pages --------------------------------------------------------

TernaryAxisDialog::TernaryAxisDialog(short dialogID, BaseWindow* parent, const char* title, int mode_)
    : AttributeDialogBase(dialogID, parent, title,
                          mode_ == 2 ? kDefaultsWithRetainMode : (mode_ == 1 ? kDefaultsMode : kChartInstanceMode)),
      resource(dialogID)
{
    // `restore` starts equal to `working`, so Cancel has a valid record to go back to from the
    // beginning.
    InitialTernaryRecord(&working);
    restore = working;
    if (!GetfDialogPtr()) return;
    PortScope portScope(windowPort);
    GiveFontPopupItsOwnMenu(17);
    GiveFontPopupItsOwnMenu(21);
    // Resource 1606 has the three title fields 33 to 35. The other form lacks them, and each use
    // of those items depends on this test or on `resource`.
    const bool chart = dialogID == 1606;
    // The lists stand in the order of the pane buttons 47, 49 and 51: frame and grid, zoom, then
    // texts. Item numbers are held in bytes here, so none may exceed 255. The layout test repeats
    // these lists and has to change with them.
    std::vector<std::vector<uint8_t>> panes = {
        {3, 6, 4, 7, 5, 8, 10, 12, 11, 13, 9, 55, 56, 57, 58},
        {36, 37, 40, 38, 41, 39, 42, 59, 60, 61},
        chart ? std::vector<uint8_t>{14, 15, 16, 17, 18, 19, 25, 20, 29, 28, 27, 21, 22, 23, 26, 24, 30, 32, 35, 31, 34,
                                     45, 33, 62, 63, 64, 65}
              : std::vector<uint8_t>{14, 15, 16, 17, 18, 19, 25, 20, 29, 28, 27, 21, 22, 23, 26, 24, 62, 63, 64}};
    // The items of the bottom row belong to no pane. The retain box 66 joins them in the retain
    // mode alone; in mode 1 it stays out of reach.
    std::vector<int16_t> bottom = {1, 2, 43, 44};
    if (mode == kDefaultsWithRetainMode) bottom.push_back(66);
    // The heights are differences from the first pane: the zoom pane is 50 lower, while the text
    // pane is 50 higher with title fields and 44 lower without them.
    SetUpPanes({47, 49, 51}, panes, {0, -50, chart ? 50 : -44}, 46, 0, bottom, 12);
    if (mode != kChartInstanceMode) SetRetainOverridesItem(66);
    SetTransparencySlider(53);
    AddColourButton({5, &working.frameColour, nullptr});
    AddColourButton({13, &working.gridColour, nullptr});
    AddColourButton({25, &working.axisNameColour, nullptr});
    AddColourButton({26, &working.percentLabelColour, nullptr});
    if (chart) {
        // These pointers lead into `working` and are kept by the field callbacks. All three are
        // written with the size of the first title, so the three arrays must stay equally long.
        char* titles[3] = {working.firstAxisTitle, working.secondAxisTitle, working.thirdAxisTitle};
        // Title k belongs to item 33 + k, the same pairing that InstallAxisProperty and
        // GetAxisProperty use.
        for (int k = 0; k < 3; ++k)
            AddStyledField({static_cast<int16_t>(33 + k), [title = titles[k]](const char* text) {
                                CopyTextWithinSize(title, sizeof(TernaryAxisProperty::firstAxisTitle), text);
                            }});
    }
    for (auto [item, icon] : {std::pair<int16_t, int>{47, 122}, {49, 124}, {51, 123}})
        if (item != 49 || chart) PutViewerIconOnPaneButton(dialogRecord, item, icon);
    InstallAxisProperty(&working);
}

TernaryAxisDialog::TernaryAxisDialog(BaseWindow* parent, char* title, int mode_)
    : TernaryAxisDialog(1615, parent, title, mode_)
{
}

TernaryAxisDialog::TernaryAxisDialog(BaseWindow* parent, char* title) : TernaryAxisDialog(1606, parent, title, 0) {}

TernaryAxisDialog::~TernaryAxisDialog() = default;

void TernaryAxisDialog::InstallAxisProperty(TernaryAxisProperty* record)
{
    // The colour buttons and title callbacks point into `working`, so the new record is copied
    // over it. Null or the own address keeps the present values.
    if (record && record != &working) working = *record;
    // Each install sets a new point of return: Cancel goes back to the record installed last, not
    // to the one the constructor made.
    restore = working;
    cancelled = false;
    if (!GetfDialogPtr()) return;
    PortScope portScope(windowPort);
    {
        // The inner block ends this scope before the zoom hit below is sent.
        DialogKindScope kindScope(GetWindowPtr());
        PaintColourButtons();
        FillTernaryFrameAndTextControls(dialogRecord, working,
                                        [this](short item, const char* text) { return SelectPopupText(item, text); });
        if (resource == 1606) {
            SetFieldText(33, working.firstAxisTitle);
            SetFieldText(34, working.secondAxisTitle);
            SetFieldText(35, working.thirdAxisTitle);
        }
        // The zoom values need no coding: the record stores the pop-up entry itself, 1 to 10.
        UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, 40, working.zoomFirstFrom);
        UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, 41, working.zoomFirstTo);
        UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, 42, working.zoomSecondTo);
    }
    // The entries of the second component follow the installed range (the hit also reaches
    // the parent, which does nothing with it).
    HandleItemHit(40);
}

void TernaryAxisDialog::GetAxisProperty(TernaryAxisProperty* record)
{
    if (!record) return;
    // The page resource has no title fields: its titles are the record's.
    if (!cancelled && resource == 1606 && GetfDialogPtr()) {
        // The fields are read once more at hand-over, so the record has what they show now. After
        // Cancel this is skipped, since they may still show the text that was given up.
        CopyTextWithinSize(working.firstAxisTitle, sizeof working.firstAxisTitle, FieldText(33).c_str());
        CopyTextWithinSize(working.secondAxisTitle, sizeof working.secondAxisTitle, FieldText(34).c_str());
        CopyTextWithinSize(working.thirdAxisTitle, sizeof working.thirdAxisTitle, FieldText(35).c_str());
    }
    *record = working;
}

int TernaryAxisDialog::ShouldWeRetainOverides() { return AttributeDialogBase::ShouldWeRetainOverides(); }

// Keeps the second component's end consistent with the first component's range, in the record, the
// pop-up's selection and its enabled entries. It must run after each change of either end of the
// first range.
void TernaryAxisDialog::ApplySecondComponentRange()
{
    DialogRef d = dialogRecord;
    // With the first range 2 to 4, low is 4 - 2 + 1 = 3 and high is 11 - 2 = 9, so entries 3 to 9
    // remain. With 1 to 10 both limits are 10 and one entry is left. As long as the first range
    // ends at 10 or below, low cannot exceed high.
    const int low = working.zoomFirstTo - working.zoomFirstFrom + 1;
    const int high = 11 - working.zoomFirstFrom;
    // The record and the pop-up are changed together; otherwise the dialog would show one value
    // and hand over another.
    if (working.zoomSecondTo < low) {
        working.zoomSecondTo = static_cast<uint8_t>(low);
        UDialogUtils::SetPopupMenuItemMenuSelect(d, 42, static_cast<int16_t>(low));
    }
    if (working.zoomSecondTo > high) {
        working.zoomSecondTo = static_cast<uint8_t>(high);
        UDialogUtils::SetPopupMenuItemMenuSelect(d, 42, static_cast<int16_t>(high));
    }
    // The limits above have been applied by now, so a missing pop-up costs the greying of entries
    // but not a valid record.
    ControlRef popup = UDialogUtils::GetItemControlHandle(d, 42);
    MenuRef menu = popup ? GetControlPopupMenuHandle(popup) : nullptr;
    if (!menu) return;
    // Every entry is set one way or the other, because an earlier range may have disabled entries
    // that are allowed again.
    for (int entry = 1; entry <= 10; ++entry) {
        if (entry >= low && entry <= high) EnableMenuItem(menu, static_cast<MenuItemIndex>(entry));
        else DisableMenuItem(menu, static_cast<MenuItemIndex>(entry));
    }
}

int TernaryAxisDialog::ApplyItemHit(short item)
{
    DialogRef d = dialogRecord;
    if (!d) return item;
    if (ApplyTernaryFrameAndTextHit(d, &working, item)) return item;
    const int entry = UDialogUtils::GetPopupMenuItemMenuSelect(d, item);
    switch (item) {
    case 2:
        // The controls are not refilled. The flag set below keeps GetAxisProperty from copying the
        // title fields over the restored titles.
        working = restore;
        cancelled = true;
        break;
    case 40:
        working.zoomFirstFrom = static_cast<uint8_t>(entry);
        // A start beyond the end pulls the end along: with 1 to 4 shown, choosing 6 as the start
        // gives 6 to 6.
        if (working.zoomFirstTo < entry) {
            working.zoomFirstTo = static_cast<uint8_t>(entry);
            UDialogUtils::SetPopupMenuItemMenuSelect(d, 41, static_cast<int16_t>(entry));
        }
        ApplySecondComponentRange();
        break;
    case 41:
        working.zoomFirstTo = static_cast<uint8_t>(entry);
        // The mirror case: with 5 to 6 shown, choosing 2 as the end gives 2 to 2.
        if (entry < working.zoomFirstFrom) {
            working.zoomFirstFrom = static_cast<uint8_t>(entry);
            UDialogUtils::SetPopupMenuItemMenuSelect(d, 40, static_cast<int16_t>(entry));
        }
        ApplySecondComponentRange();
        break;
    // The entry is taken without a check, since ApplySecondComponentRange has disabled those
    // outside the allowed range.
    case 42: working.zoomSecondTo = static_cast<uint8_t>(entry); break;
    default: break;
    }
    return item;
}
