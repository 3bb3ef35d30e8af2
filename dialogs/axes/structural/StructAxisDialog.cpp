// The structural and polar axis dialog: the text and line controls of the default pages on
// two panes, the polar chart's radial scale on a third, the backup that Cancel returns to.
#include "dialogs/axes/StructAxisDialog.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/axes2d/Axis2DSharedItems.h"
#include "dialogs/common/AxisRangeTexts.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/text/CoreText.h"
#include "platform/dialogs/Dialogs.h"

#include <string>

// Runs one dialog over four resources: 1607 and 1621 are structural, 1608 and 1616 polar. The
// shorter constructors delegate here, where the base class has already filled the shared controls
// from working and the item numbers are sorted into panes. ApplyItemHit keeps the polar chart's
// own items and hands the rest to the base. backup follows working at each install and is what
// item 2 restores, while extras has no such copy. A number can stand for different items by form:
// 42 is in the bottom row when structural but a text field when polar.
StructAxisDialog::StructAxisDialog(short dialogID, BaseWindow* parent, const char* title, bool polar_, int mode_,
                                   int kind)
    : StructAxisPrefDialogBase(dialogID, parent, title, polar_,
                               mode_ == 2 ? kDefaultsWithRetainMode : (mode_ == 1 ? kDefaultsMode : kChartInstanceMode),
                               false, polar_ && dialogID == 1608)
{
    backup = working;
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->InitializeStructAxisPropertyExtrasForPolar(&extras);
    if (!GetfDialogPtr()) return;
    PortScope portScope(windowPort);
    DialogRef d = dialogRecord;
    const int16_t retain = polar ? 67 : 53;
    if (mode != kChartInstanceMode) SetRetainOverridesItem(retain);
    if (GlobalApplicationClass* app = TheGlobalApplicationClass)
        if (ControlRef c = UDialogUtils::GetItemControlHandle(d, 3)) app->SetControlFont(c, 2);
    // Polar forms use item 60 here because 49 is in their bottom row.
    if (dialogID != 1621) SetTransparencySlider(polar ? 60 : 49);

    std::vector<int16_t> buttons;
    std::vector<std::vector<uint8_t>> panes;
    std::vector<int> heights;
    std::vector<int16_t> bottom;
    // Shared by the line pane of every form; linesAfter puts the form's own first item ahead of
    // it, 44 when structural and 53 when polar.
    const std::vector<uint8_t> lines = {3, 6, 4, 7, 5, 8, 9, 11, 10, 12, 29, 30, 32, 31, 33, 34, 35, 37, 36, 38, 39, 40};
    auto linesAfter = [&lines](uint8_t first) {
        std::vector<uint8_t> pane = {first};
        pane.insert(pane.end(), lines.begin(), lines.end());
        return pane;
    };
    if (!polar) {
        // buttons, panes and heights run in parallel, entry k of each describing pane k. Here item
        // 45 opens pane 1, which is 30 taller than pane 0.
        buttons = {47, 45};
        panes = {{13, 14, 15, 16, 17, 18, 24, 28, 27, 26, 20, 21, 22, 25, 23, 51, 52}, linesAfter(44)};
        heights = {0, 30};
        bottom = {1, 2, 41, 42};
        if (mode == kDefaultsWithRetainMode) bottom.push_back(53);
    } else if (dialogID == 1608) {
        buttons = {58, 54, 56};
        panes = {{13, 50, 14, 16, 17, 18, 24, 19, 26, 15, 28, 51, 27, 20, 21, 22, 25, 23, 62, 63, 48, 67, 55},
                 linesAfter(53),
                 {41, 45, 42, 46, 43, 47, 44, 64, 65, 66, 68, 69, 70, 71, 72}};
        heights = {0, 0, -20};
        // Item 48 is one of the text pane's items here, so it stays out of the bottom row.
        bottom = {1, 2, 49};
    } else {
        buttons = {58, 54, 56};
        panes = {{13, 50, 14, 16, 17, 18, 24, 19, 62, 63, 28, 51, 27, 20, 21, 22, 25, 23, 26},
                 linesAfter(53),
                 {41, 45, 42, 46, 43, 47, 44, 64, 65, 66}};
        heights = {0, 18, -20};
        bottom = {1, 2, 48, 49};
        // The retain box joins the bottom row only in this mode; in mode 1 item 67 is in no pane
        // and not in the row.
        if (mode == kDefaultsWithRetainMode) bottom.push_back(67);
    }
    SetUpPanes(buttons, panes, heights, polar ? 52 : 43, 0, bottom, 6);
    {
        // kind is tested before the resource, so a 1608 dialog of kind 100 takes pictures 207 to
        // 209 in place of 127 to 129.
        std::vector<std::pair<int16_t, int>> icons;
        if (!polar) icons = {{45, 125}, {47, 126}};
        else if (kind == 100) icons = {{54, 207}, {56, 208}, {58, 209}};
        else if (dialogID == 1608) icons = {{54, 127}, {56, 128}, {58, 129}};
        else icons = {{54, 127}, {58, 129}};
        for (auto [item, icon] : icons) PutViewerIconOnPaneButton(d, item, icon);
    }
    if (polar) InstallAxisPropertyExtrasForPolar(&extras);
}

// The unnamed int arguments are ignored, and the number of arguments picks the resource: two give
// 1607, three 1608, four 1621 and five 1616. The mode comes last in the longer two.
StructAxisDialog::StructAxisDialog(BaseWindow* parent, char* title, int, int mode_)
    : StructAxisDialog(1621, parent, title, false, mode_, 0)
{
}

StructAxisDialog::StructAxisDialog(BaseWindow* parent, char* title, int, int, int mode_)
    : StructAxisDialog(1616, parent, title, true, mode_, 0)
{
}

StructAxisDialog::StructAxisDialog(BaseWindow* parent, char* title) : StructAxisDialog(1607, parent, title, false, 0, 0)
{
}

StructAxisDialog::StructAxisDialog(BaseWindow* parent, char* title, int polarKind)
    : StructAxisDialog(1608, parent, title, true, 0, polarKind)
{
}

StructAxisDialog::~StructAxisDialog() = default;

void StructAxisDialog::InstallAxisProperty(StructAxisProperty* record)
{
    // The base has to copy into working first, since backup is taken from it. A null record leaves
    // working alone, so the edits made so far become what Cancel returns to.
    StructAxisPrefDialogBase::InstallAxisProperty(record);
    backup = working;
}

void StructAxisDialog::EnableTheNumberFormat()
{
    for (int16_t item = 68; item <= 71; ++item)
        UDialogUtils::EnableDialogItem(dialogRecord, item, extras.useVariableFormat == 0);
}

void StructAxisDialog::InstallAxisPropertyExtrasForPolar(StructAxisPropertyExtraStuffWhenUsedForPolar* record)
{
    // The copy comes before the checks, so the values are kept even without a window. Passing the
    // dialog's own extras, as the constructor does, only refills the controls.
    if (record && record != &extras) extras = *record;
    if (!polar || !GetfDialogPtr()) return;
    PortScope portScope(windowPort);
    DialogRef d = dialogRecord;
    SetFieldText(42, AxisRangeNumberText(extras.radialMinimum));
    SetFieldText(43, AxisRangeNumberText(extras.radialMaximum));
    SetFieldText(44, AxisRangeNumberText(extras.radialStep));
    if (angleLabels) SetFieldText(15, extras.radialTitle);
    if (extras.numberFormatKind > 0) UDialogUtils::SetPopupMenuItemMenuSelect(d, 69, static_cast<int16_t>(extras.numberFormatKind));
    // Entries count from 1 and decimals from 0: 2 decimals select entry 3, and
    // GetAxisPropertyExtrasForPolar takes the 1 off again.
    UDialogUtils::SetPopupMenuItemMenuSelect(d, 71, static_cast<int16_t>(extras.decimals + 1));
    UDialogUtils::SetItemValue(d, 72, extras.useVariableFormat ? 1 : 0);
    EnableTheNumberFormat();
}

void StructAxisDialog::GetAxisPropertyExtrasForPolar(StructAxisPropertyExtraStuffWhenUsedForPolar* record)
{
    // Pop-ups 69 and 71 have no case in ApplyItemHit, so their choices enter extras only here,
    // before it is copied out. A form without item 72 keeps the format values it was given.
    if (polar && GetfDialogPtr() && UDialogUtils::GetItemControlHandle(dialogRecord, 72)) {
        extras.numberFormatKind = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, 69);
        extras.decimals = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, 71) - 1;
        extras.useVariableFormat = UDialogUtils::GetItemValue(dialogRecord, 72);
    }
    if (record) *record = extras;
}

int StructAxisDialog::ShouldWeRetainOverides() { return AttributeDialogBase::ShouldWeRetainOverides(); }

int StructAxisDialog::ApplyItemHit(short item)
{
    DialogRef d = dialogRecord;
    if (!d) return item;
    if (item == 2) {
        // Apply does not move backup, so this returns to the last installed record even after an
        // Apply.
        working = backup;
        ApplyTheCircleRule();
        return item;
    }
    if (polar) {
        switch (item) {
        case 15:
            if (angleLabels) {
                CopyTextWithinSize(extras.radialTitle, sizeof extras.radialTitle, FieldText(15).c_str());
                extras.titleSetByUser = 1;
            }
            return item;
        case 42: case 43: case 44: {
            // A number applies at once; other text is left for the user to correct.
            double v = 0;
            // Typing "abc" in field 42 leaves radialMinimum and rangeSetByUser as they were; "5"
            // stores 5 and marks the range as the user's.
            if (!ReadNumericFieldText(FieldText(item).c_str(), &v)) return item;
            (item == 42 ? extras.radialMinimum : (item == 43 ? extras.radialMaximum : extras.radialStep)) = v;
            extras.rangeSetByUser = 1;
            return item;
        }
        case 72:
            extras.useVariableFormat = UDialogUtils::ToggleCheckBox(d, 72);
            EnableTheNumberFormat();
            return item;
        default: break;
        }
    }
    return StructAxisPrefDialogBase::ApplyItemHit(item);
}
